// The Layers dialog: filling the list from the host's layers, and the clicks that switch them.
#include "ui/layer_settings.h"

#include <algorithm>
#include <array>
#include <string>

#include "framework/data_exchange.h"
#include "framework/resource_module.h"
#include "shell/host/argument_blocks.h"
#include "shell/host/qeldll_dialogs.h"
#include "shell/host/qeldll_view.h"

namespace {

// The list's control id, also the source of the click notifications the message map routes to
// OnListClick.
constexpr int kListId = 5064;
// The on/off image sits in subitem 2 of each row, so only clicks there switch a layer.
constexpr int kStateColumn = 2;
// A row's state image is its table value plus one: a value of 0 shows image 1 (off), a value of 1
// shows image 2 (on).
constexpr int kOffImage = 1;
constexpr int kOnImage = 2;
// Layers the host keeps for itself: never listed, never changed here.
constexpr int kHiddenLayers[] = {215, 218};
// The detail-level layers: listed, but "all on" leaves them to the camera's detail level.
constexpr int kDetailLayers[] = {200, 203, 206, 209, 212};
constexpr UINT kUsedLayersIcon = 5049;
constexpr UINT kAllLayersIcon = 5048;

// A linear search, enough for the short constant arrays above.
bool OneOf(int layer, const auto& layers) { return std::ranges::find(layers, layer) != std::end(layers); }

}  // namespace

BEGIN_MESSAGE_MAP(LayerSettings, CDialog)
ON_NOTIFY(NM_CLICK, kListId, OnListClick)
ON_BN_CLICKED(5065, OnForceAllOn)
ON_BN_CLICKED(5066, OnToggleUsedOnly)
END_MESSAGE_MAP()

LayerSettings::LayerSettings(CWnd* parent) : CDialog(IDD, parent) {}

void LayerSettings::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kListId, list_);
  DDX_Control(dx, 5065, forceOnButton_);
  DDX_Control(dx, 5066, usedOnlyButton_);
}

BOOL LayerSettings::OnInitDialog() {
  CDialog::OnInitDialog();
  // The strip of bitmap 5052 is cut into 15-pixel images, with magenta as the transparent colour.
  stateImages_.Create(5052U, 15, 1, RGB(255, 0, 255));
  list_.SetImageList(&stateImages_);
  tips_.Create(this);
  tips_.AddTool(&forceOnButton_, 74);
  tips_.AddTool(&usedOnlyButton_, 72);
  list_.InsertColumn(0, AfxLoadString(39), LVCFMT_LEFT, 40);
  list_.InsertColumn(1, AfxLoadString(40), LVCFMT_LEFT, 130);
  list_.InsertColumn(2, AfxLoadString(41), LVCFMT_LEFT, 60);
  forceOnButton_.SetIcon(5050U);
  usedOnlyButton_.SetIcon(kUsedLayersIcon);
  // Each opening starts with only the used layers listed, whatever was chosen the last time.
  usedOnly_ = 1;
  return TRUE;
}

// Shown or hidden alike, the list is read again.
void LayerSettings::OnShowWindow(BOOL show, UINT status) {
  CDialog::OnShowWindow(show, status);
  FillList();
}

// The used layers are asked for once a filling: the host's answer cannot change meanwhile.
void LayerSettings::FillList() {
  list_.DeleteAllItems();
  std::array<std::uint8_t, HRCamera::kLayerCount> used;
  // Every entry starts as 0xFF, which never equals 1, so the used-only test below skips a layer
  // unless the host marked it with 1.
  used.fill(0xFF);
  if (usedOnly_ == 1) hdl_test_used_layers(db.layerTable, used.data(), 1);
  const host::LayerTableHandle layers = HDL_Main();
  for (int n = 0; n < HRCamera::kLayerCount; ++n) {
    if (OneOf(n, kHiddenLayers)) continue;
    if (usedOnly_ == 1 && used[static_cast<std::size_t>(n)] != 1) continue;
    const int row = list_.InsertItem(list_.GetItemCount(), std::to_string(n));
    const char* name = HDL_Get_LayerName(layers, n);
    list_.SetItemText(row, 1, name != nullptr ? name : "");
    // With table values 0 or 1, this gives image 1 or 2 as described at kOffImage.
    list_.SetItemImage(row, kStateColumn, table_[static_cast<std::size_t>(n)] + 1);
    // Hidden and unused layers are skipped, so a row number is not the layer number; the click
    // handler reads the layer back from here.
    list_.SetItemData(row, static_cast<DWORD_PTR>(n));
  }
}

void LayerSettings::OnListClick(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<NMITEMACTIVATE*>(header);
  if (click->iItem < 0 || click->iSubItem != kStateColumn) return;
  const auto layer = static_cast<std::size_t>(list_.GetItemData(click->iItem));
  if (layer >= table_.size() || OneOf(static_cast<int>(layer), kHiddenLayers)) return;
  // The state is read from the image, and the table and the image are flipped together, which
  // keeps them in step.
  const bool wasOff = list_.GetItemImage(click->iItem, kStateColumn) == kOffImage;
  table_[layer] = wasOff ? 1 : 0;
  list_.SetItemImage(click->iItem, kStateColumn, wasOff ? kOnImage : kOffImage);
}

void LayerSettings::OnForceAllOn() {
  for (int n = 0; n < HRCamera::kLayerCount; ++n) {
    // Detail-level layers keep whatever state they had.
    if (!OneOf(n, kHiddenLayers) && !OneOf(n, kDetailLayers)) table_[static_cast<std::size_t>(n)] = 1;
  }
  // The list is rebuilt so that the new on images show.
  FillList();
}

void LayerSettings::OnToggleUsedOnly() {
  // While the list is disabled, the filter stays as it is.
  if (!list_.IsWindowEnabled()) return;
  usedOnly_ = usedOnly_ == 1 ? 0 : 1;
  usedOnlyButton_.SetIcon(usedOnly_ == 1 ? kUsedLayersIcon : kAllLayersIcon);
  FillList();
}

// The camera settings dialog: showing a camera's record, the toggles and menus that change it,
// and taking it back on OK.
#include "ui/camera_setting.h"

#include <cmath>
#include <iterator>
#include <string>

#include "framework/data_exchange.h"
#include "framework/menu.h"
#include "framework/resource_module.h"
#include "framework/toolkit/image_menu.h"
#include "resources/string_table.h"
#include "shell/display_units.h"
#include "shell/host/qeldll_view.h"
#include "ui/layer_settings.h"
#include "views/hr_camera.h"

namespace {

// Index of the layers icon in the image list created in OnInitDialog.
constexpr int kLayersImage = 11;
// This count bounds both the icon index and the string lookup in DisplayModeName.
constexpr int kDisplayModeCount = 11;  // codes 0 (Geometric) to 10 (Render)
// Combo item i shows the text i + 1; the record keeps the item index, not the text.
constexpr int kLayerChoices = 255;     // "1" to "255"

// Scale-mode characters in the order of the combo's items; no item stands for any other.
constexpr char kScaleModes[] = {'a', 'f', 'o'};
// One past the three listed modes: an unknown character such as 'x' maps to index 3, and index 3
// maps back to ' ' in ScaleModeOf.
constexpr int kNoScaleItem = 3;

int ScaleIndexOf(char mode) {
  for (int i = 0; i < static_cast<int>(std::size(kScaleModes)); ++i) {
    if (kScaleModes[i] == mode) return i;
  }
  return kNoScaleItem;
}

char ScaleModeOf(int index) {
  // Any index outside 0 to 2, including the -1 of a combo with no selection, gives ' '.
  return index >= 0 && index < static_cast<int>(std::size(kScaleModes)) ? kScaleModes[index] : ' ';
}

// The five host layers that stand for the detail levels, in the order they are tested.
struct DetailLevel {
  // Index into the record's layer flags.
  int layer;
  UINT name;  // string id
};
constexpr DetailLevel kDetailLevels[] = {{200, 34}, {203, 35}, {206, 36}, {209, 37}, {212, 38}};
// Index into kDetailLevels, which selects layer 203.
constexpr int kDefaultDetail = 1;  // "Level 10"

// A camera looks straight down when eye and target differ by less than this in x and in y.
constexpr float kStraightDown = 0.0001F;

std::string DisplayModeName(int code) {
  // A code outside 0 to 10 gets a built name such as "Display mode 12"; the others load
  // consecutive string ids starting at kIdsFirstDisplayMode.
  if (code < 0 || code >= kDisplayModeCount) return "Display mode " + std::to_string(code);
  return std::string(resources::LoadString(resources::kIdsFirstDisplayMode + code));
}

// Lengths are converted to display units before they are formatted.
std::string Shown(float length) { return FormatNumber(ToDisplayLength(length)); }

// The word of a coordinate line, padded to 15 characters.
std::string Padded(std::string word) {
  // A word longer than 15 characters is kept whole, not cut.
  if (word.size() < 15) word.resize(15, ' ');
  return word;
}

}  // namespace

// All four preserve check boxes share one handler.
BEGIN_MESSAGE_MAP(CCameraSetting, CDialog)
ON_BN_CLICKED(5030, OnToggle2D)
ON_BN_CLICKED(5031, OnToggleProjection)
ON_BN_CLICKED(5061, OnTogglePatterns)
ON_BN_CLICKED(5032, OnDisplayModeMenu)
ON_BN_CLICKED(5033, OnLayers)
ON_BN_CLICKED(5062, OnDetailMenu)
ON_BN_CLICKED(5082, OnPreserveClicked)
ON_BN_CLICKED(5083, OnPreserveClicked)
ON_BN_CLICKED(5084, OnPreserveClicked)
ON_BN_CLICKED(5085, OnPreserveClicked)
END_MESSAGE_MAP()

// The view window is the host's until the caller's record replaces it.
CCameraSetting::CCameraSetting(CWnd* parent) : CDialog(IDD, parent) { wn3_inq_view_rect(record_.viewWindow); }

void CCameraSetting::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, 5030, twoDButton_);
  DDX_Control(dx, 5031, projectionButton_);
  DDX_Control(dx, 5061, patternsButton_);
  DDX_Control(dx, 5032, displayModeButton_);
  DDX_Control(dx, 5033, layersButton_);
  DDX_Control(dx, 5062, detailButton_);
  DDX_Control(dx, 5079, scaleList_);
  DDX_Control(dx, 5086, layerList_);
  DDX_CBIndex(dx, 5079, scaleIndex_);
  DDX_Check(dx, 5082, preserveWalls_);
  DDX_Check(dx, 5083, preserveDimensions_);
  DDX_Check(dx, 5084, preserveText_);
  DDX_Check(dx, 5085, preserveLayer_);
  DDX_CBIndex(dx, 5086, layerIndex_);
}

// The image list supplies the display mode icons (index = mode code) and the layers icon, with
// magenta as the transparent colour; the layer list is filled once here.
BOOL CCameraSetting::OnInitDialog() {
  CDialog::OnInitDialog();
  images_.Create(5027U, 16, 1, RGB(255, 0, 255));
  tips_.Create(this);
  tips_.AddTool(&twoDButton_, 64);
  tips_.AddTool(&projectionButton_, 67);
  tips_.AddTool(&patternsButton_, 68);
  tips_.AddTool(&displayModeButton_, 70);
  tips_.AddTool(&layersButton_, 71);
  layersButton_.SetIcon(images_.ExtractIcon(kLayersImage));
  for (int layer = 1; layer <= kLayerChoices; ++layer) layerList_.AddString(std::to_string(layer));
  return TRUE;
}

void CCameraSetting::ValuesToControls() {
  scaleIndex_ = ScaleIndexOf(scaleChar_);
  UpdateData(FALSE);
}

// If validation fails, the members stay as they were and scaleChar_ is not recomputed.
bool CCameraSetting::ControlsToValues() {
  if (!UpdateData(TRUE)) return false;
  scaleChar_ = ScaleModeOf(scaleIndex_);
  return true;
}

// Shown or hidden alike, the controls are loaded from the record.
void CCameraSetting::OnShowWindow(BOOL show, UINT status) {
  CDialog::OnShowWindow(show, status);
  ShowDisplayMode();
  ShowViewMode();
  ShowCoordinates();
  SetDlgItemText(5035, record_.comment);
  ShowPatterns();
  ShowDetailLevel();
  // A section camera cannot show sections, so its box is unchecked and disabled, and OnOK then
  // records 0 for it.
  if (sectionCamera_ == 0) {
    CheckDlgButton(5063, record_.showSections == 1 ? BST_CHECKED : BST_UNCHECKED);
  } else {
    CheckDlgButton(5063, BST_UNCHECKED);
    GetDlgItem(5063)->EnableWindow(FALSE);
  }
  CheckDlgButton(5077, record_.autoClip != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(5078, record_.overwrite2D != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(5081, record_.removeCoincident != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(5080, record_.lineMerge != 0 ? BST_CHECKED : BST_UNCHECKED);
  // The preserve flags are copied from the record first, then ApplyPreserveAvailability may clear
  // them and ApplyScaleRule may change the scale; only after both are the values pushed to the
  // controls.
  scaleChar_ = record_.scaleMode;
  preserveDimensions_ = record_.preserveDimensions;
  preserveText_ = record_.preserveText;
  preserveWalls_ = record_.preserveWalls;
  preserveLayer_ = record_.preserveLayer;
  layerIndex_ = record_.preserveLayerIndex;
  ApplyPreserveAvailability();
  ApplyScaleRule();
  ValuesToControls();
}

void CCameraSetting::ShowDisplayMode() {
  const int code = record_.displayMode;
  if (code >= 0 && code < kDisplayModeCount) {
    displayModeButton_.SetIcon(images_.ExtractIcon(code));
  } else {
    // A mode without an icon has its icon removed by passing a null icon to the base class.
    displayModeButton_.CButton::SetIcon(HICON());
  }
  displayModeButton_.SetWindowText(DisplayModeName(code));
}

void CCameraSetting::ShowViewMode() {
  switch (record_.viewMode) {
    case HRCamera::k2DParallel: is2D_ = 1, isParallel_ = 1; break;
    case HRCamera::k2DPerspective: is2D_ = 1, isParallel_ = 0; break;
    case HRCamera::k3DParallel: is2D_ = 0, isParallel_ = 1; break;
    case HRCamera::k3DPerspective: is2D_ = 0, isParallel_ = 0; break;
    // An unknown view mode leaves is2D_ and isParallel_ as they were, and OnOK then writes back
    // one of the four valid modes built from them.
    default: return;  // marks and icons stay as they are
  }
  twoDButton_.SetIcon(is2D_ == 1 ? 5014U : 5015U);
  projectionButton_.SetIcon(isParallel_ == 1 ? 5016U : 5017U);
}

void CCameraSetting::ShowCoordinates() {
  const auto& r = record_;
  SetDlgItemText(5057, Padded(AfxLoadString(32)) + " :  " + Shown(r.eye[0]) + " - " + Shown(r.eye[1]) + " - " +
                           Shown(r.eye[2]));
  SetDlgItemText(5058, Padded(AfxLoadString(31)) + ":  " + Shown(r.target[0]) + " - " + Shown(r.target[1]) + " - " +
                           Shown(r.target[2]));
  SetDlgItemText(5059, Padded(AfxLoadString(33)) + ":  " + Shown(r.cone));
}

// Hatch patterns are a matter of the Geometric display only.
void CCameraSetting::ShowPatterns() {
  if (record_.displayMode == 0) {
    patternsButton_.SetIcon(record_.patterns == 1 ? 5043U : 5045U);
    patternsButton_.EnableWindow(TRUE);
  } else {
    // For other modes the button is disabled and its icon is left as it was.
    patternsButton_.EnableWindow(FALSE);
  }
}

// A camera with none of the level layers on gets "Level 10".
void CCameraSetting::ShowDetailLevel() {
  const DetailLevel* level = nullptr;
  // The first level whose layer is on wins; later levels that are also on are ignored.
  for (const DetailLevel& candidate : kDetailLevels) {
    if (record_.layers[static_cast<std::size_t>(candidate.layer)] == 1) {
      level = &candidate;
      break;
    }
  }
  if (level == nullptr) {
    level = &kDetailLevels[kDefaultDetail];
    // The default is written into the record, so OnOK returns layer 203 turned on even if the user
    // changes nothing.
    record_.layers[static_cast<std::size_t>(level->layer)] = 1;
  }
  detailButton_.SetWindowText(AfxLoadString(level->name));
}

void CCameraSetting::ApplyPreserveAvailability() {
  // For example, eye (10, 5, 30) and target (10.00005, 5, 0) differ by 0.00005 in x and 0 in y, so
  // the camera counts as straight down.
  const bool straightDown = std::fabs(record_.eye[0] - record_.target[0]) < kStraightDown &&
                            std::fabs(record_.eye[1] - record_.target[1]) < kStraightDown;
  const bool available = record_.displayMode == 0 && straightDown;
  for (const int id : {5082, 5083, 5084, 5085}) GetDlgItem(id)->EnableWindow(available ? TRUE : FALSE);
  // When preserving is not available, the flags are cleared so OnOK writes 0 for all four.
  if (!available) preserveWalls_ = preserveText_ = preserveLayer_ = preserveDimensions_ = 0;
}

void CCameraSetting::ApplyScaleRule() {
  // A fixed scale cannot be kept while dimensions, text or walls are preserved, so 'f' becomes
  // 'a'; preserving the layer alone does not force this.
  if ((preserveDimensions_ != 0 || preserveText_ != 0 || preserveWalls_ != 0) && scaleChar_ == 'f') scaleChar_ = 'a';
}

void CCameraSetting::OnPreserveClicked() {
  // The controls are read first so that the click's new check state is in the members before the
  // rule is applied and the result is shown again.
  ControlsToValues();
  ApplyScaleRule();
  ValuesToControls();
}

void CCameraSetting::OnToggle2D() {
  // Any value other than 1 becomes 1, and 1 becomes 0.
  is2D_ = is2D_ != 1 ? 1 : 0;
  twoDButton_.SetIcon(is2D_ == 1 ? 5014U : 5015U);
}

void CCameraSetting::OnToggleProjection() {
  isParallel_ = isParallel_ != 1 ? 1 : 0;
  projectionButton_.SetIcon(isParallel_ == 1 ? 5016U : 5017U);
}

void CCameraSetting::OnTogglePatterns() {
  record_.patterns = record_.patterns != 0 ? 0 : 1;
  patternsButton_.SetIcon(record_.patterns != 0 ? 5043U : 5045U);
}

// Cameras of sections and plans show a cut: neither plain geometry nor a rendering can show it.
void CCameraSetting::OnDisplayModeMenu() {
  // The controls are read first so that edits not yet saved survive the ValuesToControls call at
  // the end.
  ControlsToValues();
  const bool ownedCamera = sectionCamera_ != 0 || planCamera_ != 0;
  CImageMenu menu;
  menu.Create(images_);
  for (int item = 1; item <= kDisplayModeCount; ++item) {
    // Menu ids 1 to 11 stand for codes 0 to 10; section and plan cameras skip id 1 (Geometric) and
    // id 11 (Render).
    if (ownedCamera && (item == 1 || item == kDisplayModeCount)) continue;
    menu.AddItem(static_cast<UINT>(item), DisplayModeName(item - 1), item - 1);
  }
  // The menu opens where the cursor was for the message that triggered the click.
  const DWORD position = ::GetMessagePos();
  const UINT chosen = menu.Track(this, CPoint(GET_X_LPARAM(position), GET_Y_LPARAM(position)));
  // A dismissed menu returns 0, which leaves the mode unchanged.
  if (chosen >= 1 && chosen <= static_cast<UINT>(kDisplayModeCount)) {
    record_.displayMode = static_cast<std::int16_t>(chosen - 1);
    ShowDisplayMode();
    patternsButton_.EnableWindow(record_.displayMode == 0 ? TRUE : FALSE);
    // A new mode may disable preserving and clear its flags, which the final ValuesToControls then
    // shows.
    ApplyPreserveAvailability();
  }
  ValuesToControls();
}

// Every change made in the Layers dialog counts, however it was closed.
void CCameraSetting::OnLayers() {
  LayerSettings layers(nullptr);
  layers.SetLayers(record_.layers);
  layers.DoModal();
  // The layers are copied back whether the Layers dialog returned OK or was cancelled.
  layers.GetLayers(record_.layers);
}

void CCameraSetting::OnDetailMenu() {
  CMenu menu;
  menu.CreatePopupMenu();
  for (std::size_t i = 0; i < std::size(kDetailLevels); ++i) {
    // Commands start at 1 so that a return of 0 means the menu was dismissed.
    menu.AppendMenu(MF_STRING, i + 1, AfxLoadString(kDetailLevels[i].name));
  }
  const DWORD position = ::GetMessagePos();
  const int chosen = menu.TrackPopupMenu(TPM_CENTERALIGN | TPM_VCENTERALIGN | TPM_RETURNCMD, GET_X_LPARAM(position),
                                         GET_Y_LPARAM(position), this);
  if (chosen < 1 || chosen > static_cast<int>(std::size(kDetailLevels))) return;
  for (std::size_t i = 0; i < std::size(kDetailLevels); ++i) {
    // Exactly one level layer ends up on: choosing 3 turns layer 206 on and layers 200, 203, 209
    // and 212 off.
    record_.layers[static_cast<std::size_t>(kDetailLevels[i].layer)] = static_cast<int>(i) + 1 == chosen ? 1 : 0;
  }
  detailButton_.SetWindowText(AfxLoadString(kDetailLevels[chosen - 1].name));
}

// A preserved layer the list cannot show (an index out of its range) is kept as it was.
void CCameraSetting::OnOK() {
  // If validation fails, the dialog stays open with nothing taken.
  if (!ControlsToValues()) return;
  record_.viewMode = static_cast<std::int16_t>(is2D_ == 1 && isParallel_ == 1 ? HRCamera::k2DParallel
                                               : is2D_ == 1                   ? HRCamera::k2DPerspective
                                               : isParallel_ == 1             ? HRCamera::k3DParallel
                                                                              : HRCamera::k3DPerspective);
  record_.comment = GetDlgItemText(5035);
  const auto checked = [this](int id) { return static_cast<std::uint8_t>(IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0); };
  record_.showSections = checked(5063);
  record_.autoClip = checked(5077);
  record_.overwrite2D = checked(5078);
  record_.removeCoincident = checked(5081);
  record_.lineMerge = checked(5080);
  record_.scaleMode = scaleChar_;
  record_.preserveDimensions = preserveDimensions_ != 0 ? 1 : 0;
  record_.preserveText = preserveText_ != 0 ? 1 : 0;
  record_.preserveWalls = preserveWalls_ != 0 ? 1 : 0;
  record_.preserveLayer = preserveLayer_ != 0 ? 1 : 0;
  // A layer list with no selection gives -1, which leaves the stored index unchanged.
  if (layerIndex_ >= 0) record_.preserveLayerIndex = static_cast<std::int16_t>(layerIndex_);
  EndDialog(IDOK);
}

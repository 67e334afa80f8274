// The colour list of the section settings: the host's recent colours, each drawn as a swatch
// beside its colour number, and last "Select color", which opens the host's colour picker. The
// recent colours come from the host's colour library, loaded by name; without it the list is
// empty.
#pragma once

#include <cstdint>

#include "framework/controls/combo_box.h"

class CComboLineColor : public CComboBox {
 public:
  static constexpr const char* kSelectColor = "Select color";

  // Refills the list from the host's recent colours and selects the current colour's item.
  void Fill();
  // Selects the item of a colour and makes it current; false (nothing changes) when the list
  // has no such item.
  bool SelectColor(std::int32_t color);
  // The colour of the selected item; -1 when none is selected or it is no colour.
  std::int32_t GetSelectedColor() const;
  std::int32_t CurrentColor() const { return current_; }

  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
  void MeasureItem(LPMEASUREITEMSTRUCT measureItem) override;

 protected:
  void OnSelectionChange();

  DECLARE_MESSAGE_MAP()

 private:
  std::int32_t current_ = 1;
};

// Names of the window classes the framework registers; dialog templates name their controls by them.
#pragma once

#include <string_view>

namespace framework {

// Each name is an inline constexpr view of a string literal, so every translation unit shares one
// definition and the characters live in static storage for the whole run.
inline constexpr std::string_view kDialogClass = "#32770";
inline constexpr std::string_view kButtonClass = "Button";
inline constexpr std::string_view kStaticClass = "Static";
inline constexpr std::string_view kEditClass = "Edit";
inline constexpr std::string_view kTreeViewClass = "SysTreeView32";
inline constexpr std::string_view kTabControlClass = "SysTabControl32";
inline constexpr std::string_view kToolTipClass = "tooltips_class32";
inline constexpr std::string_view kListViewClass = "SysListView32";
inline constexpr std::string_view kComboBoxClass = "ComboBox";
inline constexpr std::string_view kComboBoxExClass = "ComboBoxEx32";
inline constexpr std::string_view kComboListClass = "ComboLBox";
inline constexpr std::string_view kHeaderClass = "SysHeader32";
inline constexpr std::string_view kScrollBarClass = "ScrollBar";
inline constexpr std::string_view kProgressClass = "msctls_progress32";
// kPopupMenuClass and kDialogClass start with '#' rather than a word, unlike the control classes;
// a template naming them must carry these same characters.
inline constexpr std::string_view kPopupMenuClass = "#32768";

}  // namespace framework

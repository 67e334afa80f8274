// Command ids, flags and codes of the window layer, with the values the host's window system
// gives them.
#pragma once

#include "framework/win_types.h"

// Dialog command ids and message-box answers.
constexpr int IDOK = 1;
// These ids are both the command ids of the matching dialog buttons and the values a message box
// returns when that button closes it, so AnswerNextWithButton(IDNO) names the No button of a
// yes-no box.
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
// Several static controls can carry this one id, so a search by id cannot tell them apart;
// FindByText reaches them by their text.
constexpr int IDC_STATIC = -1;

// Message-box buttons and icons.
constexpr UINT MB_OK = 0x00;
// The button set fills the low four bits and the icon the next four, so a style ORs one of each:
// MB_YESNO | MB_ICONQUESTION is 0x24, and 0x24 & MB_TYPEMASK gives back MB_YESNO while 0x24 &
// MB_ICONMASK gives MB_ICONQUESTION.
constexpr UINT MB_OKCANCEL = 0x01;
constexpr UINT MB_ABORTRETRYIGNORE = 0x02;
constexpr UINT MB_YESNOCANCEL = 0x03;
constexpr UINT MB_YESNO = 0x04;
constexpr UINT MB_RETRYCANCEL = 0x05;
constexpr UINT MB_TYPEMASK = 0x0F;
constexpr UINT MB_ICONHAND = 0x10;
// Aliases take the value of the icon they name, so a masked style cannot tell MB_ICONSTOP from
// MB_ICONERROR.
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x40;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0xF0;

// System icons (the message-box pictures).
constexpr int IDI_HAND = 32513;
// Their order follows the MB_ICON values 0x10 to 0x40: (0x30 >> 4) - 1 + IDI_HAND is 32515,
// IDI_EXCLAMATION.
constexpr int IDI_QUESTION = 32514;
constexpr int IDI_EXCLAMATION = 32515;
constexpr int IDI_ASTERISK = 32516;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_SHOWNA = 8;

// WM_SIZE kinds.
constexpr WPARAM SIZE_RESTORED = 0;

// SetWindowPos flags and z-order places.
constexpr UINT SWP_NOSIZE = 0x0001;
// Bits to OR together: SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER is 0x0007, which leaves size, place
// and z-order alone, so adding SWP_SHOWWINDOW only shows the window.
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

// RedrawWindow flags.
constexpr UINT RDW_INVALIDATE = 0x0001;
// Bits to OR together: RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW is 0x0185,
// which marks a window and its children for repaint and paints them before the call returns.
constexpr UINT RDW_INTERNALPAINT = 0x0002;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_NOERASE = 0x0020;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_FRAME = 0x0400;

// GetWindow relations.
constexpr UINT GW_HWNDFIRST = 0;
// Not bits: each call asks for one relation, and GW_CHILD with GW_HWNDNEXT are the pair a
// depth-first walk below a window needs.
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// Virtual keys.
constexpr UINT VK_BACK = 0x08;
// Key codes of WM_KEYDOWN and WM_KEYUP; letters and digits are not listed because their codes are
// their uppercase ASCII codes.
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_PRIOR = 0x21;
constexpr UINT VK_NEXT = 0x22;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_F2 = 0x71;
constexpr UINT VK_F4 = 0x73;
constexpr UINT VK_MENU = 0x12;  // Alt

// Mouse key-state bits of mouse messages.
constexpr WPARAM MK_LBUTTON = 0x0001;
// Bits of a mouse message's wParam naming what is held at that moment: a click with Shift down
// sends WM_LBUTTONDOWN with MK_LBUTTON | MK_SHIFT, 0x0005.
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// WM_GETDLGCODE answers.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
// A control ORs these into its WM_GETDLGCODE answer to keep keys the dialog would otherwise take:
// an edit field answering DLGC_WANTCHARS | DLGC_HASSETSEL (0x0088) gets typed characters and has
// its text selected when Tab moves focus into it.
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// WM_NCHITTEST answers.
constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;
constexpr LRESULT HTBORDER = 18;

// Button check states.
constexpr int BST_UNCHECKED = 0;
// BST_UNCHECKED to BST_INDETERMINATE are what BM_GETCHECK returns; BST_PUSHED and BST_FOCUS are
// bits BM_GETSTATE adds, so a checked button held down reads 5.
constexpr int BST_CHECKED = 1;
constexpr int BST_INDETERMINATE = 2;
constexpr int BST_PUSHED = 4;
constexpr int BST_FOCUS = 8;

// The state image of a tree or list item (its check box: 1 unchecked, 2 checked) as state bits.
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index) { return index << 12; }

// Image kinds of BM_SETIMAGE.
constexpr WPARAM IMAGE_BITMAP = 0;
constexpr WPARAM IMAGE_ICON = 1;

// System colours.
constexpr int COLOR_WINDOW = 5;
// Indices for GetSysColor, not colour values.
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;

// System metrics.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;

// DrawText formats.
constexpr UINT DT_LEFT = 0x0000;
// DT_LEFT is zero, so a format without DT_CENTER or DT_RIGHT aligns left; DT_VCENTER and DT_BOTTOM
// take effect only with DT_SINGLELINE.
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOPREFIX = 0x0800;
// With DT_CALCRECT the call draws nothing and sets the rectangle to the size the text needs.
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// DrawState flags.
constexpr UINT DST_ICON = 0x0003;
constexpr UINT DSS_NORMAL = 0x0000;
constexpr UINT DSS_DISABLED = 0x0020;

// Owner-draw kinds, actions and states.
constexpr UINT ODT_MENU = 1;
// WM_DRAWITEM names the kind of control drawn with one of these; the two common-control kinds sit
// at 101 and 102, apart from the run 1 to 5.
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_STATIC = 5;
constexpr UINT ODT_TAB = 101;
constexpr UINT ODT_LISTVIEW = 102;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
// State bits ORed together: a selected item with the focus carries ODS_SELECTED | ODS_FOCUS,
// 0x0011.
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;  // the selection field of a combo box, not its list

// The dialog object: template lookup, modeless creation, the modal run and OK/Cancel.
#include "framework/cdialog.h"

#include "framework/cwinapp.h"
#include "framework/resource_module.h"

// WM_INITDIALOG reaches the virtual OnInitDialog through HandleInitDialog. The IDOK and IDCANCEL
// commands go to OnOK and OnCancel.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_pParentWnd(parent), templateId_(templateId) {}

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent)
    : m_pParentWnd(parent), template_(&dialogTemplate) {}

// A template given by reference takes precedence; the id is looked up only when none was given.
const DialogTemplate* CDialog::FindTemplate() const {
  return template_ != nullptr ? template_ : AfxFindDialogTemplate(templateId_);
}

BOOL CDialog::CreateFrom(const DialogTemplate& dialogTemplate, HWND parentOrOwner) {
  // A dialog that already has a window is not created a second time.
  if (m_hWnd) return FALSE;
  return framework::CreateDialogWindow(dialogTemplate, parentOrOwner, this) ? TRUE : FALSE;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  // Clearing `template_` makes FindTemplate use the new id, even if a template was given earlier.
  templateId_ = templateId;
  template_ = nullptr;
  m_pParentWnd = parent;
  const DialogTemplate* found = FindTemplate();
  return found != nullptr ? CreateFrom(*found, parent != nullptr ? parent->m_hWnd : HWND()) : FALSE;
}

BOOL CDialog::CreateIndirect(const DialogTemplate& dialogTemplate, CWnd* parent) {
  template_ = &dialogTemplate;
  m_pParentWnd = parent;
  return CreateFrom(dialogTemplate, parent != nullptr ? parent->m_hWnd : HWND());
}

INT_PTR CDialog::DoModal() {
  const DialogTemplate* found = FindTemplate();
  // The call returns -1 when there is no template or when the dialog already has a window.
  if (found == nullptr || m_hWnd) return -1;
  // The owner is the top-level window of the parent. Without a parent it is the window the
  // user works in (a dialog that opens a dialog stays behind it, disabled), else the main window.
  HWND owner;
  const HWND active = ::GetActiveWindow();
  if (m_pParentWnd != nullptr) {
    owner = framework::GetTopLevelWindow(m_pParentWnd->m_hWnd);
  } else if (::IsWindowVisible(active) && ::IsWindowEnabled(active)) {
    owner = active;
  } else if (CWnd* main = AfxGetMainWnd()) {
    owner = framework::GetTopLevelWindow(main->m_hWnd);
  }
  const HWND focusBefore = ::GetFocus();
  // The owner is disabled only if it was enabled, and is re-enabled only in that case. An owner
  // already disabled by an outer modal dialog stays disabled.
  const bool disableOwner = ::IsWindow(owner) && ::IsWindowEnabled(owner);
  if (disableOwner) ::EnableWindow(owner, FALSE);

  modal_ = true;
  continueModal_ = true;
  modalResult_ = -1;
  DialogTemplate modalTemplate = *found;
  modalTemplate.style &= ~WS_CHILD;  // a modal dialog is a window of its own
  if (CreateFrom(modalTemplate, owner)) {
    // EndDialog may already have been called while the window was created, for example from
    // OnInitDialog. In that case the loop is skipped and the result set there stands.
    if (continueModal_) {
      ShowWindow(SW_SHOWNORMAL);
      const HWND self = m_hWnd;
      const bool answered =
          framework::RunModalLoop(self, [this, self] { return !continueModal_ || !::IsWindow(self); });
      // A false return from the loop, with no EndDialog call, counts as IDCANCEL.
      if (!answered && continueModal_) modalResult_ = IDCANCEL;
    }
    // Teardown runs in this order: hide the dialog, re-enable and reactivate the owner, destroy
    // the window, then give the focus back to the window that had it, if that window still exists.
    if (::IsWindow(m_hWnd)) ShowWindow(SW_HIDE);
  }
  if (disableOwner) ::EnableWindow(owner, TRUE);
  // The owner is activated only when nothing is active or the dialog itself still is. A window the
  // user activated meanwhile keeps the activation.
  if (::IsWindow(owner) && (!::GetActiveWindow() || ::GetActiveWindow() == m_hWnd)) ::SetActiveWindow(owner);
  if (::IsWindow(m_hWnd)) DestroyWindow();
  if (::IsWindow(focusBefore)) ::SetFocus(focusBefore);
  modal_ = false;
  return modalResult_;
}

void CDialog::EndDialog(int result) {
  // A modal dialog only records the result and stops the loop; DoModal destroys the window
  // afterwards. A modeless dialog is just hidden, and its window stays.
  if (modal_) {
    modalResult_ = result;
    continueModal_ = false;
  } else if (m_hWnd) {
    ShowWindow(SW_HIDE);
  }
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CDialog::OnInitDialog() {
  // Copies the member data into the controls. Returning TRUE leaves the focus choice to the
  // dialog.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // If copying the data back out of the controls fails, the dialog stays open.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  // Only key messages go through dialog navigation; mouse and other messages pass on untouched.
  const bool keyboard = msg->message == WM_KEYDOWN || msg->message == WM_KEYUP || msg->message == WM_CHAR;
  return keyboard && ::IsDialogMessage(m_hWnd, msg);
}

// WM_NEXTDLGCTL with wParam 0 moves to the next control and with 1 to the previous one. With
// lParam TRUE, as in GotoDlgCtrl, wParam is the target control's handle.
void CDialog::NextDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0); }

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control != nullptr) ::SendMessage(m_hWnd, WM_NEXTDLGCTL, control->m_hWnd.ToWParam(), TRUE);
}

DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0)); }
void CDialog::SetDefID(UINT id) { ::SendMessage(m_hWnd, DM_SETDEFID, id, 0); }

// The dialog: a window built from its template (platform/core/dialog_template.h)
// with the framework's shape, so a dialog class reads as its design says:
// the constructor names the template, OnInitDialog fills the controls,
// DoDataExchange moves values between members and controls, OnOK and
// OnCancel end it, and handlers are bound to (control id, notification).
// The dialog itself draws nothing: the desktop backend shows it
// (platform/qt), the headless backend lets a test drive it (dialog_driver.h).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/controls.h"
#include "platform/core/dialog_template.h"
#include "platform/core/window.h"

using INT_PTR = std::intptr_t;

inline WPARAM MAKEWPARAM(UINT low, UINT high) { return static_cast<WPARAM>((low & 0xFFFF) | ((high & 0xFFFF) << 16)); }
inline UINT LOWORD(WPARAM w) { return static_cast<UINT>(w & 0xFFFF); }
inline UINT HIWORD(WPARAM w) { return static_cast<UINT>((w >> 16) & 0xFFFF); }

// Sizing messages of a dialog the user may size.
enum : UINT { WM_SIZE = 0x0005, WM_GETMINMAXINFO = 0x0024, WM_SIZING = 0x0214 };
struct MINMAXINFO {
  CPoint ptReserved, ptMaxSize, ptMaxPosition, ptMinTrackSize, ptMaxTrackSize;
};

class CDialog;

// The direction and state of one data exchange.
class CDataExchange {
 public:
  CDataExchange(CDialog* dlg, BOOL saveAndValidate) : m_pDlgWnd(dlg), m_bSaveAndValidate(saveAndValidate) {}
  // Marks the exchange failed: the focus goes to the control last exchanged.
  void Fail() { failed_ = true; }
  bool Failed() const { return failed_; }
  CDialog* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
  int m_idLastControl = 0;

 private:
  bool failed_ = false;
};

// The exchanges the dialogs use. Text and numbers go through an edit's text
// (a numeric edit's value for doubles), a check is 0/1, a radio group's value
// is the index of its checked button from the first (-1 for none), a combo's
// or list's the index of its selection (-1 for none).
void DDX_Text(CDataExchange* pDX, int id, CString& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Check(CDataExchange* pDX, int id, int& value);
void DDX_Radio(CDataExchange* pDX, int firstId, int& value);
void DDX_CBIndex(CDataExchange* pDX, int id, int& value);
void DDX_CBString(CDataExchange* pDX, int id, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int id, int& value);
// Binds a member control object to the template's control (subclassing).
void DDX_Control(CDataExchange* pDX, int id, CControl& control);
// Range checks of the framework: out of range shows the message and fails.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int lo, int hi);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double lo, double hi);

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // Runs the dialog modally through the desktop backend: IDOK, IDCANCEL or
  // what EndDialog was given; -1 when the template is missing.
  virtual INT_PTR DoModal();
  // Creates the dialog modeless (shown when its template is not hidden).
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  BOOL DestroyWindow();
  bool IsModeless() const { return modeless_; }
  // The modeless dialogs created and not destroyed yet, oldest first (the
  // pages inside other dialogs among them).
  static const std::vector<CDialog*>& ModelessWindows();
  bool IsCreated() const { return created_; }

  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* pDX) {}
  virtual void OnOK();
  virtual void OnCancel();
  // Enter in a control: by default a push button is pressed, else the default
  // button (OK). Dialogs that move on with Enter override it.
  virtual void OnEnterKey(CWnd* focus);
  // A key pressed in a control (a VK_ code) before the control takes it:
  // true when the dialog used it and the control must not see it.
  virtual bool OnControlKey(CWnd* focus, UINT vk) { return false; }
  // The person presses Enter, or a key in a control (the backends' widgets
  // and the test driver come here): OnEnterKey and OnControlKey, unless a
  // long work refuses them (a key refused counts as used).
  void UserEnterKey();
  bool UserControlKey(CWnd* focus, UINT vk);
  // Called when a modeless dialog's window is destroyed.
  virtual void PostNcDestroy() {}
  void EndDialog(int result);
  bool HasEnded() const { return ended_; }
  int Result() const { return result_; }
  UINT GetTemplateId() const { return templateId_; }
  const DialogTemplate* GetTemplate() const { return template_; }

  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  // The person sizes the dialog to width x height: the size is held within
  // the limits the dialog answers to WM_GETMINMAXINFO, the dialog gets
  // WM_SIZING with the proposed window rectangle, then takes the size and
  // gets WM_SIZE. Returns the size taken.
  CSize UserResize(int width, int height);
  // The tracking limits the dialog answers (no limits: 0 and a large size).
  MINMAXINFO GetMinMaxInfo();

  CWnd* GetDlgItem(int id) const;
  // The control of the id as its class (null when missing or of another class).
  template <class T>
  T* Item(int id) const {
    return dynamic_cast<T*>(GetDlgItem(id));
  }
  void SetDlgItemText(int id, const CString& text);
  CString GetDlgItemText(int id) const;
  void GetDlgItemText(int id, CString& text) const { text = GetDlgItemText(id); }
  void SetDlgItemInt(int id, int value);
  int GetDlgItemInt(int id, BOOL* ok = nullptr) const;
  void CheckDlgButton(int id, int check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int firstId, int lastId, int checkId);
  int GetCheckedRadioButton(int firstId, int lastId) const;
  // The radio buttons of the group that starts with firstId, in template order.
  std::vector<CButton*> RadioGroup(int firstId) const;
  // Every control, in template order (tab order).
  const std::vector<CControl*>& Controls() const { return order_; }
  CWnd* GetFocus() const { return focus_; }
  CWnd* FocusChild(CWnd* child) override;
  // Moves the focus to the next (or previous) enabled, visible control that can take it.
  void NextDlgCtrl(bool previous = false);
  // The button Enter presses: the template's default push button, else OK.
  int DefaultButtonId() const;

  // The mouse moves over the dialog's own client area, not over one of its
  // controls: WM_MOUSEMOVE with the client point in lParam.
  enum : UINT { WM_MOUSEMOVE = 0x0200 };

  // Handlers: a notification of a control, a range of ids, a message.
  void On(UINT code, int id, std::function<void()> handler);
  void OnRange(UINT code, int firstId, int lastId, std::function<void(UINT id)> handler);
  void OnMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler);
  bool HandlesMessage(UINT message) const { return messageHandlers_.count(message) != 0; }
  template <class D>
  void On(UINT code, int id, void (D::*fn)()) {
    On(code, id, [this, fn] { (static_cast<D*>(this)->*fn)(); });
  }
  template <class D>
  void OnMessage(UINT message, LRESULT (D::*fn)(WPARAM, LPARAM)) {
    OnMessage(message, [this, fn](WPARAM w, LPARAM l) { return (static_cast<D*>(this)->*fn)(w, l); });
  }
  // Dispatches WM_COMMAND to the bound handlers (IDOK and IDCANCEL clicks to
  // OnOK and OnCancel) and other messages to theirs; records every message.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;

  // Makes the controls from the template (the backends call it before OnInitDialog).
  bool CreateControls();
  // Replaces the control of the id by a member object (subclassing).
  bool AdoptControl(int id, CControl* member);
  // Child dialogs (tab pages) shown inside this one, for the backends; a
  // child's parent window is this dialog or the control it lies in.
  const std::vector<CDialog*>& Children() const { return children_; }
  // The dialog a page lies in (null for a dialog of its own).
  CDialog* OwnerDialog() const { return owner_; }
  // Draws an owner-drawn control through the device context: the dialog's
  // OnDrawItem, which by default lets the control draw itself.
  void DrawControl(CControl& ctl, CDC* dc);
  virtual void OnDrawItem(int id, LPDRAWITEMSTRUCT dis);
  // The background of the dialog (ctl null) or of one of its controls:
  // true with the colour to paint, false for the desktop's own colours.
  virtual bool OnCtlColor(CWnd* ctl, COLORREF* background) { return false; }

  // The desktop backend's state for this dialog (its window), if any.
  void SetBackendData(std::shared_ptr<void> data) { backend_ = std::move(data); }
  const std::shared_ptr<void>& BackendData() const { return backend_; }

 protected:
  CWnd* m_pParentWnd;
  // False for a dialog that Escape does not end: the key's Cancel command
  // (sent without a control) is dropped, while the Cancel button still works.
  bool m_bEscapeCloses = true;

 private:
  void RemoveChild(CDialog* child);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  // The button Enter presses with the focus where it is.
  int EnterButtonId(CWnd* focus) const;
  UINT templateId_;
  const DialogTemplate* template_ = nullptr;
  std::vector<std::unique_ptr<CControl>> owned_;
  std::vector<CControl*> order_;
  std::map<int, CControl*> byId_;
  std::map<std::pair<UINT, int>, std::function<void()>> handlers_;
  struct RangeHandler {
    UINT code;
    int first, last;
    std::function<void(UINT)> fn;
  };
  std::vector<RangeHandler> ranges_;
  std::map<UINT, std::function<LRESULT(WPARAM, LPARAM)>> messageHandlers_;
  std::vector<CDialog*> children_;
  CDialog* owner_ = nullptr;
  CWnd* focus_ = nullptr;
  bool created_ = false;
  bool modeless_ = false;
  bool ended_ = false;
  int result_ = 0;
  std::shared_ptr<void> backend_;
};

// The controls of a dialog as windows without a display: each keeps its value
// and tells its dialog of changes through the notification codes the dialogs
// bind their handlers to. The User* operations are what a person does to the
// control (typing, clicking, choosing); the desktop backend's widgets call
// them, and so does the test driver, so both take the same path.
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/dialog_template.h"
#include "platform/core/no_value.h"
#include "platform/core/window.h"

class CDC;

// Notification codes (the high word of WM_COMMAND's wParam).
enum : UINT {
  BN_CLICKED = 0, BN_DOUBLECLICKED = 5,
  EN_SETFOCUS = 0x100, EN_KILLFOCUS = 0x200, EN_CHANGE = 0x300,
  CBN_SELCHANGE = 1, CBN_DBLCLK = 2, CBN_SETFOCUS = 3, CBN_KILLFOCUS = 4, CBN_EDITCHANGE = 5,
  LBN_SELCHANGE = 1, LBN_DBLCLK = 2,
  TCN_SELCHANGE = 0xFDD9, UDN_DELTAPOS = 0xFD2E,
};
enum { BST_UNCHECKED = 0, BST_CHECKED = 1 };
enum { CB_ERR = -1, LB_ERR = -1 };

// What an owner-drawn control gets to draw itself.
enum : UINT { ODS_SELECTED = 0x1, ODS_DISABLED = 0x4, ODS_FOCUS = 0x10 };
enum : UINT { ODA_DRAWENTIRE = 0x1, ODA_SELECT = 0x2, ODA_FOCUS = 0x4 };
struct DRAWITEMSTRUCT {
  UINT CtlID = 0;
  UINT itemAction = ODA_DRAWENTIRE;
  UINT itemState = 0;
  CDC* pDC = nullptr;
  CRect rcItem;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// A picture the dialog helpers gave a control (ChangePic, PaintPic,
// ChangePicHighLight): the control draws it at every paint of its own.
struct ControlPicture {
  int bitmapId = 0;        // 0: no picture
  int frameBitmapId = -1;  // -1: none; else drawn first, showing as a border of `border` pixels
  int margin = 0;          // inset on every side
  int border = 0;
  bool dimmed = false;     // a picture button that is not selected
  bool fill = false;       // PaintPic: the client area in one colour
  COLORREF fillColour = 0;
};

// The part common to every control.
class CControl : public CWnd {
 public:
  CtlKind Kind() const { return kind_; }
  UINT GetStyle() const { return style_; }
  void ModifyStyle(UINT remove, UINT add) { style_ = (style_ & ~remove) | add; }
  // Takes the place of the dialog's control id (the framework's subclassing):
  // this object takes over its state and receives its notifications from now on.
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  // Draws an owner-drawn control (buttons, pictures); the base draws the
  // picture the dialog helpers gave it, if any.
  virtual void DrawItem(LPDRAWITEMSTRUCT dis);
  void SetPicture(const ControlPicture& picture);
  const ControlPicture& Picture() const { return picture_; }
  virtual bool IsOwnerDrawn() const { return false; }
  // Copies the value part of another control of the same kind (subclassing).
  virtual void TakeValueFrom(const CControl& other) {}
  void OnSetFocus() override { NotifyParent(FocusCode(true)); }
  void OnKillFocus() override { NotifyParent(FocusCode(false)); }
  // The template entry made this control (kind, id, style).
  void InitFromTemplate(const ControlItem& item);
  // Sends the notification to the dialog (WM_COMMAND with the id and the
  // code), unless the control handles it itself (OnReflect returns true).
  void NotifyParent(UINT code);
  virtual bool OnReflect(UINT code) { return false; }

 protected:
  explicit CControl(CtlKind kind) : kind_(kind) {}
  // What the person does to the control while a long work lets the events
  // through is refused, unless the control is the work's stop: the person is
  // told, the control stays as it was (its widget shown its value again),
  // and the User* operation answers false.
  bool RefusedDuringLongWork();
  friend class CDialog;
  virtual UINT FocusCode(bool gained) const { return 0xFFFF; }  // none
  CtlKind kind_;
  UINT style_ = 0;

 private:
  ControlPicture picture_;
};

class CStatic : public CControl {
 public:
  CStatic() : CControl(CtlKind::Static) {}
  // A picture frame is a static the dialog draws into.
  bool IsOwnerDrawn() const override { return kind_ == CtlKind::Picture; }
};

// A text edit. Its value goes to files as CP932, so a typed character CP932
// cannot hold is replaced by "？" and the edit shows the replacement.
class CEdit : public CControl {
 public:
  CEdit() : CControl(CtlKind::Edit) {}
  void SetReadOnly(BOOL ro = TRUE) { ModifyStyle(ro ? 0u : UINT{ES_READONLY}, ro ? UINT{ES_READONLY} : 0u); }
  void SetLimitText(int maxChars) { limit_ = maxChars; }
  void SetSel(int, int) {}
  // Typing: the whole text as the person leaves it. False when refused (read-only, disabled).
  bool UserType(const CString& text);
  // Whether the last typed text lost characters to the CP932 rule.
  bool LastTypingReplaced() const { return replaced_; }

 protected:
  UINT FocusCode(bool gained) const override { return gained ? EN_SETFOCUS : EN_KILLFOCUS; }

 private:
  int limit_ = 0;
  bool replaced_ = false;
};

// The text with every character CP932 cannot hold replaced by "？"; replaced
// tells whether any was.
CString KeepCp932(const CString& text, bool* replaced = nullptr);

class CButton : public CControl {
 public:
  CButton() : CControl(CtlKind::PushButton) {}
  int GetCheck() const { return check_; }
  void SetCheck(int check);
  bool IsOwnerDrawn() const override { return kind_ == CtlKind::OwnerButton || ownerDraw_; }
  void SetOwnerDraw(bool on) { ownerDraw_ = on; }
  // Pressed (held down) state of a push button, as an owner-drawn button draws it.
  bool IsPressed() const { return pressed_; }
  void SetPressed(bool on);
  // A click: a check box toggles, a radio button is checked and the others of
  // its group cleared; then BN_CLICKED. False when disabled or hidden.
  bool UserClick();
  void TakeValueFrom(const CControl& other) override;

 private:
  int check_ = BST_UNCHECKED;
  bool pressed_ = false;
  bool ownerDraw_ = false;
};

// The item list that combo and list boxes share: texts with a number each
// and the selection (-1 for none).
class CItemListCtrl : public CControl {
 public:
  int AddString(const CString& s) { return InsertString(-1, s); }
  // index -1 (or past the end) appends.
  int InsertString(int index, const CString& s);
  // Returns the count left, or -1 when index is out of range.
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const { return static_cast<int>(items_.size()); }
  int GetCurSel() const { return sel_; }
  // Returns the index, or -1 (and no selection) when it is out of range.
  virtual int SetCurSel(int index);
  CString ItemText(int index) const;
  int FindStringExact(int start, const CString& s) const;
  void SetItemData(int index, DWORD data);
  DWORD GetItemData(int index) const;
  void TakeValueFrom(const CControl& other) override;

 protected:
  explicit CItemListCtrl(CtlKind kind) : CControl(kind) {}
  bool Has(int index) const { return index >= 0 && index < GetCount(); }

 private:
  struct Item {
    CString text;
    DWORD data = 0;
  };
  std::vector<Item> items_;
  int sel_ = -1;
};

class CComboBox : public CItemListCtrl {
 public:
  CComboBox() : CItemListCtrl(CtlKind::ComboList) {}
  int SetCurSel(int index) override;
  void GetLBText(int index, CString& s) const { s = ItemText(index); }
  CString GetLBText(int index) const { return ItemText(index); }
  int SelectString(int start, const CString& s);
  // The person chooses an item (CBN_SELCHANGE) or types into an editable combo (CBN_EDITCHANGE).
  bool UserSelect(int index);
  bool UserType(const CString& text);

 protected:
  UINT FocusCode(bool gained) const override { return gained ? CBN_SETFOCUS : CBN_KILLFOCUS; }
};

class CListBox : public CItemListCtrl {
 public:
  CListBox() : CItemListCtrl(CtlKind::ListBox) {}
  void GetText(int index, CString& s) const { s = ItemText(index); }
  CString GetText(int index) const { return ItemText(index); }
  bool UserSelect(int index);
  bool UserDoubleClick(int index);
};

class CDialog;

// A tab control: the tab texts and the chosen one; the dialog shows the page
// that belongs to the chosen tab (pages are child dialogs).
class CTabCtrl : public CControl {
 public:
  CTabCtrl() : CControl(CtlKind::Tab) {}
  int InsertItem(int index, const CString& text);
  int GetItemCount() const { return static_cast<int>(items_.size()); }
  CString GetItemText(int index) const;
  int GetCurSel() const { return sel_; }
  int SetCurSel(int index);
  // The page area inside the control, in its own client coordinates.
  void AdjustRect(BOOL larger, CRect* rc) const;
  bool UserSelect(int index);
  void TakeValueFrom(const CControl& other) override;

 private:
  std::vector<CString> items_;
  int sel_ = -1;
};

class CSpinButtonCtrl : public CControl {
 public:
  CSpinButtonCtrl() : CControl(CtlKind::Spin) {}
  void SetRange32(int lower, int upper) { lower_ = lower; upper_ = upper; }
  void GetRange32(int& lower, int& upper) const { lower = lower_; upper = upper_; }
  int SetPos32(int pos);
  int GetPos32() const { return pos_; }
  void SetBuddy(CWnd* buddy) { buddy_ = buddy; }
  CWnd* GetBuddy() const { return buddy_; }
  // One step up (+1) or down (-1): the position moves inside the range,
  // the buddy shows it, and the dialog gets UDN_DELTAPOS.
  bool UserStep(int delta);
  void TakeValueFrom(const CControl& other) override;

 private:
  int lower_ = 0, upper_ = 100, pos_ = 0;
  CWnd* buddy_ = nullptr;
};

class CProgressBar : public CControl {
 public:
  CProgressBar() : CControl(CtlKind::Progress) {}
  void SetRange32(int lower, int upper);
  int SetPos(int pos);
  int GetPos() const { return pos_; }
  void GetRange(int& lower, int& upper) const { lower = lower_; upper = upper_; }
  void TakeValueFrom(const CControl& other) override;

 private:
  int lower_ = 0, upper_ = 100, pos_ = 0;
};

// The numeric edit: a double with NO_VALUE shown empty, the decimals and the
// range of its template (a value outside it cannot be entered), or a free
// text in text mode. Typing changes the value and sends EN_CHANGE ("value
// changed"); leaving it sends EN_KILLFOCUS ("lost focus"): two events.
class CZ_Edit : public CControl {
 public:
  CZ_Edit() : CControl(CtlKind::NumEdit) {}
  double GetValue() const { return value_; }
  // Shows the value with the edit's decimals (NO_VALUE: empty). No event.
  void SetValue(double v);
  int GetDecimals() const { return num_.decimals; }
  void SetDecimals(int d);
  void SetRange(double lo, double hi) { num_.lo = lo; num_.hi = hi; }
  double GetMin() const { return num_.lo; }
  double GetMax() const { return num_.hi; }
  void SetTextMode(bool on) { num_.textMode = on; }
  bool IsTextMode() const { return num_.textMode; }
  // The text (what is shown; in text mode the value itself).
  CString GetText() const { return GetWindowText(); }
  void SetText(const CString& s);
  const NumSettings& Settings() const { return num_; }
  void SetNumSettings(const NumSettings& n) { num_ = n; }
  // Typing: empty gives NO_VALUE; a number outside the range, or not a
  // number, is refused and the edit keeps its value (returns false).
  bool UserType(const CString& text);
  // Why UserType refuses a text: 0 it does not (or only for the edit's
  // state), GRID_ERR_NOT_NUMBER, GRID_ERR_RANGE (the grid's codes).
  short RefusalOf(const CString& text) const;
  // The text of a value with the edit's decimals ("" for NO_VALUE).
  CString Format(double v) const;
  void TakeValueFrom(const CControl& other) override;

 protected:
  UINT FocusCode(bool gained) const override { return gained ? EN_SETFOCUS : EN_KILLFOCUS; }

 private:
  NumSettings num_;
  double value_ = NO_VALUE;
};

// One run of a label's text: plain, subscript or superscript.
struct LabelRun {
  enum class Pos { Normal, Sub, Sup };
  CString text;
  Pos pos = Pos::Normal;
  bool operator==(const LabelRun&) const = default;
};
// "(kN/m{^2})" gives "(kN/m", "2" raised, ")"; "γ{_sat}" gives "γ", "sat" lowered.
// A brace without its marker, or one not closed, is plain text.
std::vector<LabelRun> ParseLabelMarkup(const CString& caption);

// The label: a caption with markup and a text colour.
class CZ_Label : public CControl {
 public:
  CZ_Label() : CControl(CtlKind::Label) {}
  void SetCaption(const CString& s) { SetWindowText(s); }
  CString GetCaption() const { return GetWindowText(); }
  void SetForeColor(COLORREF c);
  COLORREF GetForeColor() const { return fore_; }
  std::vector<LabelRun> Runs() const { return ParseLabelMarkup(GetWindowText()); }
  // The caption without markup ("(kN/m2)").
  CString PlainText() const;
  void TakeValueFrom(const CControl& other) override;

 private:
  COLORREF fore_ = RGB(0, 0, 0);
};

// Tooltips of a dialog's controls.
class CToolTipCtrl {
 public:
  BOOL Create(CWnd*) { return TRUE; }
  BOOL AddTool(CWnd* wnd, const CString& text) {
    if (!wnd) return FALSE;
    wnd->SetToolTipText(text);
    return TRUE;
  }
  void Activate(BOOL) {}
};

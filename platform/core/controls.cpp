/*
 * Changes the state of the dialog controls and reports each change two ways. Notify, with a kind
 * of change, tells the control's window peer to refresh, and NotifyParent sends a notification
 * code to the dialog. The setters called by program code use only the first. The User* operations
 * first check that the control is usable and that no long work refuses input, then store the new
 * state, and send the code last, so a handler reads the new value. TakeValueFrom copies state from
 * the control being replaced and reports nothing.
 */
#include "platform/core/controls.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/cp932.h"
#include "platform/core/dialog.h"
#include "platform/core/dc.h"
#include "platform/core/fixed_text.h"
#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/core/long_work.h"
#include "platform/core/num_edit_typing.h"
#include "platform/core/picture_standin.h"

// ---- CControl ----

void CControl::InitFromTemplate(const ControlItem& item) {
  // The template's kind replaces the constructor's, so one class can serve several kinds: a
  // CButton starts as PushButton but may become CheckBox or RadioButton, which UserClick then
  // branches on.
  kind_ = item.kind;
  style_ = item.style;
  SetDlgCtrlID(item.id);
  SetWindowText(item.text);
  MoveWindow(plat::DluToPixelX(item.x), plat::DluToPixelY(item.y), plat::DluToPixelX(item.cx),
             plat::DluToPixelY(item.cy), FALSE);
  if (item.style & WS_DISABLED) EnableWindow(FALSE);
  if (item.style & WS_HIDDEN) ShowWindow(SW_HIDE);
}

void CControl::SetPicture(const ControlPicture& picture) {
  picture_ = picture;
  Invalidate();
}

// A fill wins over any picture. With a frame, margin and border add up: margin 2 and border 3 put
// the picture 5 pixels inside the item. Without a frame the border is ignored and the inset is 2.
void CControl::DrawItem(LPDRAWITEMSTRUCT dis) {
  const ControlPicture& p = picture_;
  if (!dis || !dis->pDC) return;
  CRect rc = dis->rcItem;
  if (p.fill) {
    dis->pDC->FillSolidRect(&rc, p.fillColour);
    return;
  }
  if (p.bitmapId == 0) return;
  rc.DeflateRect(p.margin, p.margin);
  if (p.frameBitmapId != -1) {
    plat::DrawPicture(dis->pDC, rc, p.frameBitmapId);
    rc.DeflateRect(p.border, p.border);
  }
  plat::DrawPicture(dis->pDC, rc, p.bitmapId, false, p.dimmed);
}

// A null parent, or one that is not a CDialog, fails the cast and gives FALSE.
BOOL CControl::SubclassDlgItem(UINT id, CWnd* parent) {
  auto* dlg = dynamic_cast<CDialog*>(parent);
  return dlg && dlg->AdoptControl(static_cast<int>(id), this) ? TRUE : FALSE;
}

// 0xFFFF is the base FocusCode's "no notification". OnReflect comes next, and a true answer keeps
// the code from the dialog. Id 1001 with EN_CHANGE travels as wParam 0x030003E9: the code in the
// high word, the id in the low one.
void CControl::NotifyParent(UINT code) {
  if (code == 0xFFFF || OnReflect(code)) return;
  if (CWnd* p = GetParent())
    p->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(GetDlgCtrlID()), code), reinterpret_cast<LPARAM>(this));
}

// Has a side effect, so callers test it last in their conditions: a disabled control or a bad
// index is turned away before this can run. The Value notification makes the widget drop what the
// person did and show the stored state.
bool CControl::RefusedDuringLongWork() {
  if (!plat::RefuseInputDuringLongWork(GetParent(), GetDlgCtrlID())) return false;
  Notify(WindowPeer::Change::Value);
  return true;
}

namespace {
bool Usable(const CWnd& w) { return w.IsWindowEnabled() && w.IsWindowVisible(); }
}  // namespace

// ---- CEdit ----

CString KeepCp932(const CString& text, bool* replaced) {
  std::string out;
  bool any = false;
  const std::string_view s = text.str();
  for (size_t i = 0; i < s.size();) {
    const size_t start = i;
    const char32_t cp = NextCodePoint(s, i);
    const std::string_view one = s.substr(start, i - start);
    // A character that does not survive the trip to CP932 and back is replaced visibly.
    const bool ok = cp != 0xFFFD && Cp932ToUtf8(Utf8ToCp932(one)) == one;
    // U+FFFD is replaced without trying the conversion. Each refused code point gives exactly one
    // mark, so the number of code points stays the same.
    if (ok) {
      out.append(one);
    } else {
      out.append("？");
      any = true;
    }
  }
  if (replaced) *replaced = any;
  return CString(std::move(out));
}

// The replacement runs before the limit, because the limit must be measured on the text that is
// really kept. A limit of 0 means none. Text equal to the current one counts as accepted but sends
// no EN_CHANGE, though replaced_ is already updated by then.
bool CEdit::UserType(const CString& text) {
  if (!Usable(*this) || (GetStyle() & ES_READONLY) || RefusedDuringLongWork()) return false;
  CString kept = KeepCp932(text, &replaced_);
  if (limit_ > 0 && SjisLength(kept.str()) > limit_) kept = CString(SjisLeft(kept.str(), limit_));
  if (kept == GetWindowText()) return true;
  SetWindowText(kept);
  NotifyParent(EN_CHANGE);
  return true;
}

// ---- CButton ----

void CButton::SetCheck(int check) {
  if (check_ == check) return;
  check_ = check;
  Notify(WindowPeer::Change::Value);
}

void CButton::SetPressed(bool on) {
  if (pressed_ == on) return;
  pressed_ = on;
  Invalidate();
}

bool CButton::UserClick() {
  if (!Usable(*this) || RefusedDuringLongWork()) return false;
  if (kind_ == CtlKind::CheckBox) {
    SetCheck(check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  } else if (kind_ == CtlKind::RadioButton) {
    if (auto* dlg = dynamic_cast<CDialog*>(GetParent())) {
      // Clear the others of the group that holds this button.
      const auto& all = dlg->Controls();
      size_t me = 0;
      while (me < all.size() && all[me] != this) ++me;
      size_t first = me;
      // A group starts at a button with WS_GROUP and ends before the next one that has it, or
      // before any other kind of control. With radio buttons A (WS_GROUP), B, C and D (WS_GROUP),
      // a click on C walks back to A, clears A and B, and stops at D.
      while (first > 0 && !(all[first]->GetStyle() & WS_GROUP) && all[first - 1]->Kind() == CtlKind::RadioButton)
        --first;
      for (size_t i = first; i < all.size(); ++i) {
        if (i > first && ((all[i]->GetStyle() & WS_GROUP) || all[i]->Kind() != CtlKind::RadioButton)) break;
        // The cast relies on each control of kind RadioButton being a CButton.
        if (all[i] != this) static_cast<CButton*>(all[i])->SetCheck(BST_UNCHECKED);
      }
    }
    SetCheck(BST_CHECKED);
  }
  NotifyParent(BN_CLICKED);
  return true;
}

// A plain CButton put in place of a check box or radio button takes over that kind too; otherwise
// UserClick would treat it as a push button and never change its check.
void CButton::TakeValueFrom(const CControl& other) {
  if (auto* o = dynamic_cast<const CButton*>(&other)) {
    check_ = o->check_;
    if (kind_ == CtlKind::PushButton && o->Kind() != CtlKind::PushButton) kind_ = o->Kind();
  }
}

// ---- Item lists ----

int CItemListCtrl::InsertString(int index, const CString& s) {
  if (index < 0 || index > GetCount()) index = GetCount();
  items_.insert(items_.begin() + index, Item{s, 0});
  // Keeps the same item selected: with item 2 selected, inserting at 1 moves the selection to 3.
  // No selection (-1) is below any index and stays.
  if (sel_ >= index) ++sel_;
  Notify(WindowPeer::Change::Items);
  return index;
}

int CItemListCtrl::DeleteString(int index) {
  if (!Has(index)) return -1;
  items_.erase(items_.begin() + index);
  // Deleting the selected item leaves no selection; deleting an earlier one shifts it, so
  // selection 3 becomes 2 after item 1 goes.
  if (sel_ == index) sel_ = -1;
  else if (sel_ > index) --sel_;
  Notify(WindowPeer::Change::Items);
  return GetCount();
}

void CItemListCtrl::ResetContent() {
  items_.clear();
  sel_ = -1;
  Notify(WindowPeer::Change::Items);
}

int CItemListCtrl::SetCurSel(int index) {
  sel_ = Has(index) ? index : -1;
  Notify(WindowPeer::Change::Value);
  return sel_;
}

CString CItemListCtrl::ItemText(int index) const { return Has(index) ? items_[static_cast<size_t>(index)].text : CString(); }

// The search begins after start, so -1 covers the whole list and 2 begins at item 3. It does not
// wrap round to the beginning.
int CItemListCtrl::FindStringExact(int start, const CString& s) const {
  for (int i = start < 0 ? 0 : start + 1; i < GetCount(); ++i)
    if (items_[static_cast<size_t>(i)].text == s) return i;
  return -1;
}

void CItemListCtrl::SetItemData(int index, DWORD data) {
  if (Has(index)) items_[static_cast<size_t>(index)].data = data;
}

DWORD CItemListCtrl::GetItemData(int index) const { return Has(index) ? items_[static_cast<size_t>(index)].data : 0; }

void CItemListCtrl::TakeValueFrom(const CControl& other) {
  if (auto* o = dynamic_cast<const CItemListCtrl*>(&other)) {
    items_ = o->items_;
    sel_ = o->sel_;
    // The kind comes along because a CComboBox is built as ComboList, and UserType works only when
    // it is ComboEdit.
    kind_ = o->Kind();
  }
}

// ---- CComboBox ----

int CComboBox::SetCurSel(int index) {
  // Without a valid selection a ComboList shows nothing, while an editable combo keeps its text,
  // which need not be one of the items.
  const int sel = CItemListCtrl::SetCurSel(index);
  if (sel >= 0) SetWindowText(ItemText(sel));
  else if (kind_ == CtlKind::ComboList) SetWindowText("");
  return sel;
}

// Matches by prefix and case, taking the first hit after start: "10" selects "100" if that comes
// before "10". An empty string matches the first item tried.
int CComboBox::SelectString(int start, const CString& s) {
  for (int i = start < 0 ? 0 : start + 1; i < GetCount(); ++i)
    if (ItemText(i).str().rfind(s.str(), 0) == 0) return SetCurSel(i);
  return CB_ERR;
}

bool CComboBox::UserSelect(int index) {
  if (!Usable(*this) || !Has(index) || RefusedDuringLongWork()) return false;
  SetCurSel(index);
  NotifyParent(CBN_SELCHANGE);
  return true;
}

bool CComboBox::UserType(const CString& text) {
  if (!Usable(*this) || kind_ != CtlKind::ComboEdit || RefusedDuringLongWork()) return false;
  const CString kept = KeepCp932(text);
  // Typed text equal to an item selects that item; anything else clears the selection while the
  // text itself stays.
  CItemListCtrl::SetCurSel(FindStringExact(-1, kept));
  SetWindowText(kept);
  NotifyParent(CBN_EDITCHANGE);
  return true;
}

// ---- CListBox ----

bool CListBox::UserSelect(int index) {
  if (!Usable(*this) || !Has(index) || RefusedDuringLongWork()) return false;
  SetCurSel(index);
  NotifyParent(LBN_SELCHANGE);
  return true;
}

// The dialog gets LBN_SELCHANGE before LBN_DBLCLK, so the selection is current when the double
// click is handled. A refused selection sends neither.
bool CListBox::UserDoubleClick(int index) {
  if (!UserSelect(index)) return false;
  NotifyParent(LBN_DBLCLK);
  return true;
}

// ---- CTabCtrl ----

int CTabCtrl::InsertItem(int index, const CString& text) {
  if (index < 0 || index > GetItemCount()) index = GetItemCount();
  items_.insert(items_.begin() + index, text);
  if (sel_ < 0) sel_ = 0;
  Notify(WindowPeer::Change::Items);
  return index;
}

CString CTabCtrl::GetItemText(int index) const {
  return index >= 0 && index < GetItemCount() ? items_[static_cast<size_t>(index)] : CString();
}

// Returns the previous tab, unlike the item lists, which return the new index. An index out of
// range keeps the chosen tab instead of clearing it.
int CTabCtrl::SetCurSel(int index) {
  const int old = sel_;
  if (index >= 0 && index < GetItemCount()) sel_ = index;
  Notify(WindowPeer::Change::Value);
  return old;
}

// The two directions undo each other. With a tab row of 20, the control (0,0,100,80) gives the
// page (2,22,98,78), and larger turns that page back into the control.
void CTabCtrl::AdjustRect(BOOL larger, CRect* rc) const {
  // The tabs take a row at the top (plat::TabRowHeight) and a border of 2 around the page.
  if (larger) {
    rc->InflateRect(2, 2);
    rc->top -= plat::TabRowHeight();
  } else {
    rc->DeflateRect(2, 2);
    rc->top += plat::TabRowHeight();
  }
}

bool CTabCtrl::UserSelect(int index) {
  if (!Usable(*this) || index < 0 || index >= GetItemCount() || RefusedDuringLongWork()) return false;
  SetCurSel(index);
  NotifyParent(TCN_SELCHANGE);
  return true;
}

void CTabCtrl::TakeValueFrom(const CControl& other) {
  if (auto* o = dynamic_cast<const CTabCtrl*>(&other)) {
    items_ = o->items_;
    sel_ = o->sel_;
  }
}

// ---- CSpinButtonCtrl ----

int CSpinButtonCtrl::SetPos32(int pos) {
  const int old = pos_;
  // The range may be given upside down, so the bounds are sorted before clamping: with lower 10
  // and upper 0, position 12 becomes 10.
  const int lo = lower_ < upper_ ? lower_ : upper_, hi = lower_ < upper_ ? upper_ : lower_;
  pos_ = pos < lo ? lo : pos > hi ? hi : pos;
  if (buddy_) buddy_->SetWindowText(Format("%d", pos_));
  Notify(WindowPeer::Change::Value);
  return old;
}

bool CSpinButtonCtrl::UserStep(int delta) {
  if (!Usable(*this) || RefusedDuringLongWork()) return false;
  // A step up always heads for upper_. With the range 100 to 0, +1 at position 50 gives 49.
  // SetPos32 clamps at the ends, and UDN_DELTAPOS follows even when the position could not move.
  SetPos32(pos_ + (lower_ <= upper_ ? delta : -delta));
  NotifyParent(UDN_DELTAPOS);
  return true;
}

void CSpinButtonCtrl::TakeValueFrom(const CControl& other) {
  if (auto* o = dynamic_cast<const CSpinButtonCtrl*>(&other)) {
    lower_ = o->lower_;
    upper_ = o->upper_;
    pos_ = o->pos_;
    // The buddy is a borrowed pointer that this class never deletes; it must stay valid as long as
    // SetPos32 can write to it.
    buddy_ = o->buddy_;
  }
}

// ---- CProgressBar ----

void CProgressBar::SetRange32(int lower, int upper) {
  lower_ = lower;
  upper_ = upper;
  Notify(WindowPeer::Change::Value);
}

int CProgressBar::SetPos(int pos) {
  const int old = pos_;
  pos_ = pos;
  Notify(WindowPeer::Change::Value);
  return old;
}

void CProgressBar::TakeValueFrom(const CControl& other) {
  if (auto* o = dynamic_cast<const CProgressBar*>(&other)) {
    lower_ = o->lower_;
    upper_ = o->upper_;
    pos_ = o->pos_;
  }
}

// ---- CZ_Edit ----

CString CZ_Edit::Format(double v) const {
  // NO_VALUE is itself a double, so it must be caught before any formatting. Integers round halves
  // away from zero (2.5 gives "3"), and negative decimals count as 0. The global function needs
  // its :: because this member hides it.
  if (v == NO_VALUE) return CString();
  if (num_.integer) return ::Format("%d", static_cast<int>(std::lround(v)));
  return CString(FixedText(v, num_.decimals < 0 ? 0 : num_.decimals));
}

// Only the text is rounded: 1.23456 with 2 decimals shows "1.23", yet GetValue still returns
// 1.23456. A typed value, by contrast, is rounded itself in UserType.
void CZ_Edit::SetValue(double v) {
  value_ = v;
  SetWindowText(Format(v));
  Notify(WindowPeer::Change::Value);
}

void CZ_Edit::SetDecimals(int d) {
  num_.decimals = d;
  // Formats from value_ and not from the shown text, so raising the decimals brings back digits
  // that were hidden before.
  if (!num_.textMode) SetWindowText(Format(value_));
}

void CZ_Edit::SetText(const CString& s) {
  if (num_.textMode) {
    SetWindowText(s);
    return;
  }
  CString t = s;
  t.Trim();
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // Anything left after the number makes the whole text NO_VALUE, so "12abc" does not become 12.
  // strtod also takes forms that typing refuses, such as "1e3", and the range is not checked here.
  SetValue(t.IsEmpty() || !end || *end ? NO_VALUE : v);
}

namespace {
// A number in the C locale: optional sign, digits, one point. Full-width
// digits are taken as their ASCII forms, since a Japanese input method types them.
bool ParseNumber(const CString& text, bool integer, double* out) {
  std::string s;
  const std::string_view in = text.str();
  for (size_t i = 0; i < in.size();) {
    const char32_t cp = NextCodePoint(in, i);
    // Maps to ASCII first, so the checks below see one form: "１２．５" becomes "12.5". Any other
    // character outside ASCII refuses the text.
    if (cp >= U'０' && cp <= U'９') s += static_cast<char>('0' + (cp - U'０'));
    else if (cp == U'．') s += '.';
    else if (cp == U'－' || cp == U'−') s += '-';
    else if (cp == U'＋') s += '+';
    else if (cp < 0x80) s += static_cast<char>(cp);
    else return false;
  }
  size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  if (a == std::string::npos) return false;
  s = s.substr(a, b - a + 1);
  size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  bool digits = false, point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') digits = true;
    else if (s[i] == '.' && !point && !integer) point = true;
    else return false;
  }
  // Catches "-", "." and "+.", which pass the loop without a single digit.
  if (!digits) return false;
  *out = std::strtod(s.c_str(), nullptr);
  // A digit string too long for a double becomes infinity and is refused here, after *out has been
  // written.
  return std::isfinite(*out);
}
}  // namespace

bool CZ_Edit::UserType(const CString& text) {
  if (!Usable(*this) || (GetStyle() & ES_READONLY) || RefusedDuringLongWork()) return false;
  if (num_.textMode) {
    SetWindowText(KeepCp932(text));
    NotifyParent(EN_CHANGE);
    return true;
  }
  CString t = text;
  t.Trim();
  double v = NO_VALUE;
  if (!t.IsEmpty()) {
    if (!ParseNumber(t, num_.integer, &v)) return false;
    // Every refusal returns before value_ or the text is touched, so the edit keeps its old state.
    if ((num_.lo != NO_VALUE && v < num_.lo) || (num_.hi != NO_VALUE && v > num_.hi)) return false;
    // The value is what the edit can show: its decimals.
    if (!num_.integer && num_.decimals >= 0) {
      // With 3 decimals, 1.2346 becomes 1234.6, rounds to 1235 and is stored as 1.235.
      const double f = std::pow(10.0, num_.decimals);
      v = std::round(v * f) / f;
    }
    // "-0" (or a small negative that rounds away) is zero, never a negative zero shown "-0.000".
    if (v == 0) v = 0.0;
  }
  const bool changed = v != value_;
  value_ = v;
  // The text stays as typed, apart from the trimmed spaces, and is not reformatted. Typing "1.0"
  // over "1" therefore changes the text but sends no EN_CHANGE, since the value is the same.
  SetWindowText(t);
  Notify(WindowPeer::Change::Value);
  if (changed) NotifyParent(EN_CHANGE);
  return true;
}

// Repeats the checks of UserType without changing anything, so the two must be kept in step. In a
// range of 0 to 10, "-" is judged as -1 and gives GRID_ERR_RANGE; in -5 to 5 it gives
// GRID_ERR_NOT_NUMBER. "abc" fails even with a digit added.
short CZ_Edit::RefusalOf(const CString& text) const {
  if (num_.textMode) return 0;
  CString t = text;
  t.Trim();
  if (t.IsEmpty()) return 0;
  double v = NO_VALUE;
  const bool number = ParseNumber(t, num_.integer, &v);
  // A sign or point without digits ("-" of -1) is judged by the number it
  // begins: outside the range it is told so; inside, it is still no number
  // ("+" or "." left in the edit gives back the value, and says why).
  if (!number && !ParseNumber(t + "1", num_.integer, &v)) return GRID_ERR_NOT_NUMBER;
  if ((num_.lo != NO_VALUE && v < num_.lo) || (num_.hi != NO_VALUE && v > num_.hi)) return GRID_ERR_RANGE;
  return number ? 0 : GRID_ERR_NOT_NUMBER;
}

// Tells whether more typing could still lead to an accepted number; a number already in range also
// answers true. In 100 to 200, "1" may grow into 150, but "300" is lost. In -20 to -10, "-1" lies
// above the upper bound yet may become "-15".
bool IsUnfinishedNumber(const CZ_Edit& edit, const CString& text) {
  const NumSettings& num = edit.Settings();
  if (num.textMode) return false;
  CString t = text;
  t.Trim();
  if (t.IsEmpty()) return false;
  double v = NO_VALUE;
  if (ParseNumber(t, num.integer, &v)) {
    // Typing more digits only moves a number away from zero: past the upper
    // bound on the positive side, or below the lower one on the negative
    // side, it can never come back into the range.
    if (num.hi != NO_VALUE && v > num.hi && v >= 0) return false;
    if (num.lo != NO_VALUE && v < num.lo && v < 0) return false;
    return true;
  }
  // A sign and a point with no digits yet.
  std::string s;
  const std::string_view in = t.str();
  for (size_t i = 0; i < in.size();) {
    const char32_t cp = NextCodePoint(in, i);
    if (cp == U'－' || cp == U'−' || cp == '-') s += '-';
    else if (cp == U'＋' || cp == '+') s += '+';
    else if (cp == U'．' || cp == '.') s += '.';
    else return false;
  }
  // A minus makes sense only if the range reaches below zero; a plus is always a possible start.
  if (s == "-" || s == "+") return num.lo == NO_VALUE || num.lo < 0 || s == "+";
  if (num.integer) return false;
  return s == "." || s == "-." || s == "+.";
}

void CZ_Edit::TakeValueFrom(const CControl& other) {
  if (auto* o = dynamic_cast<const CZ_Edit*>(&other)) {
    // The settings carry the decimals, range and text mode, so the new object checks typing by the
    // same rules as the old one.
    num_ = o->num_;
    value_ = o->value_;
  }
}

// ---- CZ_Label ----

std::vector<LabelRun> ParseLabelMarkup(const CString& caption) {
  std::vector<LabelRun> runs;
  const std::string& s = caption.str();
  std::string plain;
  auto flush = [&] {
    if (!plain.empty()) runs.push_back({CString(plain), LabelRun::Pos::Normal});
    plain.clear();
  };
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '{' && i + 1 < s.size() && (s[i + 1] == '_' || s[i + 1] == '^')) {
      // The first closing brace ends the run, so markup does not nest: "{_a{^b}}" gives "a{^b"
      // lowered and then a plain "}". An empty "{_}" still adds a run, whereas empty plain text is
      // dropped by flush.
      const size_t close = s.find('}', i + 2);
      if (close != std::string::npos) {
        flush();
        runs.push_back({CString(s.substr(i + 2, close - i - 2)), s[i + 1] == '_' ? LabelRun::Pos::Sub : LabelRun::Pos::Sup});
        i = close + 1;
        continue;
      }
    }
    // Copying byte by byte keeps UTF-8 characters whole, because the ASCII markers never occur
    // inside a multi-byte sequence.
    plain += s[i++];
  }
  flush();
  return runs;
}

void CZ_Label::SetForeColor(COLORREF c) {
  fore_ = c;
  Notify(WindowPeer::Change::Redraw);
}

CString CZ_Label::PlainText() const {
  std::string out;
  for (const LabelRun& r : Runs()) out += r.text.str();
  return CString(out);
}

void CZ_Label::TakeValueFrom(const CControl& other) {
  // Only the colour is copied; the caption is the window text, which this method leaves alone.
  if (auto* o = dynamic_cast<const CZ_Label*>(&other)) fore_ = o->fore_;
}

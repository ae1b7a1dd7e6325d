/*
 * Builds dialogs from templates registered by id, runs them modally or modeless through the
 * desktop backend, and moves values between their controls and the members of derived classes.
 * CreateControls must come first: it fills order_ (tab order), byId_ (lookup) and owned_
 * (lifetime), and OnInitDialog and the backend work on what it made. Input arrives as messages:
 * SendMessage records and filters them, then Dispatch finds the bound handler. UpdateData runs
 * DoDataExchange over the DDX and DDV functions, which share one CDataExchange and stop working
 * once it has failed. Controls taken in by AdoptControl are not owned here, so order_ and byId_
 * may point to objects that belong to a derived class.
 */
#include "platform/core/dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/desktop.h"
#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/core/long_work.h"
#include "platform/core/popup_menu.h"
#include "platform/core/scroll_bar.h"
#include "platform/core/ui.h"

// ---- Template registry ----

namespace {
// The map is built on the first call, so a template may register from a static initializer
// whatever the order in which source files are initialized.
std::map<UINT, const DialogTemplate*>& Registry() {
  static std::map<UINT, const DialogTemplate*> r;
  return r;
}
}  // namespace

namespace plat {
namespace {
DialogBaseUnits g_dialogBaseUnits;
}  // namespace

DialogBaseUnits GetDialogBaseUnits() { return g_dialogBaseUnits; }

void SetDialogBaseUnits(DialogBaseUnits units) {
  // Both units must be positive; otherwise the pair is ignored as a whole and the former units
  // stay.
  if (units.cx > 0 && units.cy > 0) g_dialogBaseUnits = units;
}

DialogBaseUnits BaseUnitsOfFont(int widthOfLetters, int charHeight) {
  // The average over 26 letter pairs, rounded to the nearest pixel.
  return DialogBaseUnits{(widthOfLetters / 26 + 1) / 2, charHeight};
}

void RegisterDialogTemplate(const DialogTemplate* t) {
  // The registry keeps the pointer, not a copy, so the template must outlive its use. A second
  // template with the same id replaces the first.
  if (t) Registry()[t->id] = t;
}
const DialogTemplate* FindDialogTemplate(UINT id) {
  auto it = Registry().find(id);
  return it == Registry().end() ? nullptr : it->second;
}
std::vector<const DialogTemplate*> DialogTemplates() {
  // The result is in ascending order of id, as the map holds them, not in order of registration.
  std::vector<const DialogTemplate*> out;
  for (const auto& [id, t] : Registry()) out.push_back(t);
  return out;
}
}  // namespace plat

// ---- CDialog ----

namespace {
std::vector<CDialog*>& OpenModeless() {
  static std::vector<CDialog*> open;
  return open;
}
void ForgetModeless(CDialog* dlg) {
  auto& open = OpenModeless();
  // Does nothing for a dialog that is not listed, so callers need not know whether it was
  // modeless.
  open.erase(std::remove(open.begin(), open.end(), dlg), open.end());
}
}  // namespace

const std::vector<CDialog*>& CDialog::ModelessWindows() { return OpenModeless(); }

CDialog::CDialog(UINT templateId, CWnd* parent) : m_pParentWnd(parent), templateId_(templateId) {}

CDialog::~CDialog() {
  // Member controls of the derived class are gone by now: forget every
  // control before the window goes, and touch only the ones owned here.
  order_.clear();
  byId_.clear();
  focus_ = nullptr;
  ForgetModeless(this);
  // The backend is told if it still holds a window, or if a modeless dialog was not closed by
  // DestroyWindow, which clears created_.
  if (BackendData() || (created_ && modeless_)) plat::Desktop().DestroyModeless(*this);
  backend_.reset();
  if (owner_) owner_->RemoveChild(this);
  // Child dialogs are not owned here and may live on; clearing both links keeps their destructors
  // from calling RemoveChild on a dead owner.
  for (CDialog* c : children_) {
    c->SetParent(nullptr);
    c->owner_ = nullptr;
  }
  // The owned controls are deleted after this body ends, so they are parted from their peers while
  // they still exist.
  for (auto& c : owned_) c->SetPeer(nullptr);
}

namespace {
std::unique_ptr<CControl> MakeControl(CtlKind kind) {
  switch (kind) {
    case CtlKind::Static:
    case CtlKind::Picture: return std::make_unique<CStatic>();
    case CtlKind::Edit: return std::make_unique<CEdit>();
    case CtlKind::ComboList:
    case CtlKind::ComboEdit: return std::make_unique<CComboBox>();
    case CtlKind::ListBox: return std::make_unique<CListBox>();
    case CtlKind::Tab: return std::make_unique<CTabCtrl>();
    case CtlKind::Spin: return std::make_unique<CSpinButtonCtrl>();
    case CtlKind::Progress: return std::make_unique<CProgressBar>();
    case CtlKind::NumEdit: return std::make_unique<CZ_Edit>();
    case CtlKind::Label: return std::make_unique<CZ_Label>();
    case CtlKind::Grid: return std::make_unique<CSpreadSheet60>();
    case CtlKind::ScrollBar: return std::make_unique<CScrollBar>();
    // The button kinds, and a kind not listed above, become a CButton; Kind() then tells them
    // apart.
    default: return std::make_unique<CButton>();
  }
}
}  // namespace

bool CDialog::CreateControls() {
  template_ = plat::FindDialogTemplate(templateId_);
  if (!template_) return false;
  // This loop has to run before owned_ is cleared: order_ points into owned_ as well as to adopted
  // members, and the members would otherwise keep peers from the former run.
  for (CControl* c : order_) c->SetPeer(nullptr);
  owned_.clear();
  order_.clear();
  byId_.clear();
  focus_ = nullptr;
  // A dialog object can be run again, so the end and the result of the last run must not carry
  // over.
  ended_ = false;
  result_ = 0;
  SetWindowText(template_->caption);
  CRect me;
  GetWindowRect(&me);
  // Keeps the present position and takes only the size from the template, converted from dialog
  // units to pixels.
  MoveWindow(me.left, me.top, plat::DluToPixelX(template_->cx), plat::DluToPixelY(template_->cy), FALSE);
  for (const ControlItem& item : template_->controls) {
    auto ctl = MakeControl(item.kind);
    ctl->SetParent(this);
    ctl->InitFromTemplate(item);
    if (auto* z = dynamic_cast<CZ_Edit*>(ctl.get())) {
      z->SetNumSettings(item.num);
      // A numeric edit starts without a value; the template's text is used only for one in text
      // mode.
      z->SetValue(NO_VALUE);
      if (item.num.textMode) z->SetText(item.text);
    }
    if (auto* g = dynamic_cast<CSpreadSheet60*>(ctl.get()); g && item.grid) g->ApplyDesign(*item.grid);
    order_.push_back(ctl.get());
    // With duplicate ids the first control in the template is the one GetDlgItem finds. Controls
    // with an id of zero or less can be reached through order_ alone.
    if (item.id > 0 && !byId_.count(item.id)) byId_[item.id] = ctl.get();
    owned_.push_back(std::move(ctl));
  }
  created_ = true;
  return true;
}

// Lets a member object take the place of a template control: it copies the old control's state,
// takes its peer and then its slots in order_, byId_ and focus_. Returns false for an unknown id
// or a null member.
bool CDialog::AdoptControl(int id, CControl* member) {
  auto it = byId_.find(id);
  if (it == byId_.end() || !member) return false;
  CControl* old = it->second;
  // Already bound: going on would copy the control onto itself and then clear its own peer.
  if (old == member) return true;
  member->kind_ = old->kind_;
  member->style_ = old->style_;
  member->SetParent(this);
  member->SetDlgCtrlID(id);
  member->SetWindowText(old->GetWindowText());
  CRect rc;
  old->GetWindowRect(&rc);
  // The rectangle was read in screen coordinates, but MoveWindow places a child relative to the
  // dialog.
  ScreenToClient(&rc);
  member->MoveWindow(rc, FALSE);
  member->EnableWindow(old->IsWindowEnabled());
  member->ShowWindow(old->IsWindowVisible() ? SW_SHOW : SW_HIDE);
  member->SetToolTipText(old->GetToolTipText());
  member->TakeValueFrom(*old);
  member->SetPeer(old->GetPeer());
  // The peer now serves the member, so the old control must let go of it before it is destroyed
  // below.
  old->SetPeer(nullptr);
  std::replace(order_.begin(), order_.end(), old, member);
  it->second = member;
  if (focus_ == old) focus_ = member;
  // This deletes the old control, so everything must have been read from it by now, and pointers
  // to it from an earlier GetDlgItem become invalid. If the old one was itself an adopted member,
  // nothing matches and its owner keeps it.
  owned_.erase(std::remove_if(owned_.begin(), owned_.end(), [old](const auto& p) { return p.get() == old; }),
               owned_.end());
  if (WindowPeer* peer = member->GetPeer()) peer->Changed(*member, WindowPeer::Change::Redraw);
  return true;
}

INT_PTR CDialog::DoModal() {
  // A dialog asked for through a long work's events (a request that got
  // past its window) never opens: the person is told, as of any request.
  if (plat::RefuseDuringLongWork()) return IDCANCEL;
  if (!CreateControls()) return -1;
  modeless_ = false;
  ForgetModeless(this);
  // OnInitDialog returns TRUE to leave the focus to the framework, but a focus it has already set
  // is respected.
  if (OnInitDialog() && !focus_) NextDlgCtrl();
  // OnInitDialog may call EndDialog; the dialog then never opens and its result is returned at
  // once.
  if (!ended_) plat::Desktop().RunModal(*this);
  // The controls themselves stay after the run, so the caller can still read them; only their ties
  // to the backend are cut.
  for (CControl* c : order_) c->SetPeer(nullptr);
  SetPeer(nullptr);
  SetBackendData(nullptr);
  return result_;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  templateId_ = templateId;
  if (!CreateControls()) return FALSE;
  modeless_ = true;
  // Create may be called again on the same object, which must not be listed twice.
  if (std::find(OpenModeless().begin(), OpenModeless().end(), this) == OpenModeless().end())
    OpenModeless().push_back(this);
  // A null parent leaves the one given to the constructor in place.
  if (parent) m_pParentWnd = parent;
  // A page lies in its owner dialog, or in a control of it (a frame it scrolls in).
  auto* owner = dynamic_cast<CDialog*>(parent);
  if (auto* ctl = dynamic_cast<CControl*>(parent); ctl && !owner) owner = dynamic_cast<CDialog*>(ctl->GetParent());
  // Only a template with DS_CHILD becomes a page of its owner; any other dialog keeps a window of
  // its own even when its parent is a dialog.
  if (owner && (template_->style & DS_CHILD)) {
    SetParent(parent);
    owner_ = owner;
    owner->children_.push_back(this);
  }
  if (OnInitDialog() && !focus_) NextDlgCtrl();
  // A hidden template holds back only a dialog without a parent window; a page goes to the backend
  // either way.
  if (!(template_->style & WS_HIDDEN) || GetParent()) plat::Desktop().ShowModeless(*this);
  return TRUE;
}

BOOL CDialog::DestroyWindow() {
  if (!created_) return FALSE;
  ForgetModeless(this);
  if (modeless_) plat::Desktop().DestroyModeless(*this);
  if (owner_) owner_->RemoveChild(this);
  owner_ = nullptr;
  SetParent(nullptr);
  created_ = false;
  // Must stay the last step that touches the object, since an override may delete it. By now the
  // dialog is out of the modeless list and its owner's children.
  PostNcDestroy();
  return TRUE;
}

void CDialog::RemoveChild(CDialog* child) {
  // Removes only the owner's side of the link; owner_ in the child is left to the caller.
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A failed exchange leaves the dialog open, with the focus on the control that was refused.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) {
  // Sets the state that HasEnded and DoModal read; the object and its controls remain.
  ended_ = true;
  result_ = result;
  Notify(WindowPeer::Change::Show);
}

int CDialog::EnterButtonId(CWnd* focus) const {
  auto* b = dynamic_cast<CButton*>(focus);
  // The same test as in OnEnterKey, and the two must agree: the long work check judges the id
  // found here, while OnEnterKey does the pressing. A focused check box or radio button does not
  // count, so Enter goes to the default button.
  if (b && (b->Kind() == CtlKind::PushButton || b->Kind() == CtlKind::DefPushButton || b->Kind() == CtlKind::OwnerButton))
    return b->GetDlgCtrlID();
  return DefaultButtonId();
}

void CDialog::UserEnterKey() {
  // Enter presses a button: refused during a long work unless it is the
  // work's stop (a dialog that moves on with Enter changes what it shows).
  if (plat::RefuseInputDuringLongWork(this, EnterButtonId(GetFocus()))) return;
  OnEnterKey(GetFocus());
}

bool CDialog::UserControlKey(CWnd* focus, UINT vk) {
  if (plat::RefuseInputDuringLongWork(this, 0)) return true;
  return OnControlKey(focus, vk);
}

void CDialog::OnEnterKey(CWnd* focus) {
  auto* b = dynamic_cast<CButton*>(focus);
  if (b && (b->Kind() == CtlKind::PushButton || b->Kind() == CtlKind::DefPushButton || b->Kind() == CtlKind::OwnerButton)) {
    b->UserClick();
    return;
  }
  const int id = DefaultButtonId();
  auto* def = Item<CButton>(id);
  if (def) {
    // A disabled default button swallows Enter; it does not fall through to the command below.
    if (def->IsWindowEnabled()) def->UserClick();
    return;
  }
  // Without a button of that id the command is sent directly, so Enter still reaches OnOK in a
  // dialog that has no OK button.
  SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), BN_CLICKED), 0);
}

int CDialog::DefaultButtonId() const {
  for (CControl* c : order_)
    if (c->Kind() == CtlKind::DefPushButton) return c->GetDlgCtrlID();
  return IDOK;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  if (dx.Failed()) {
    // The control to blame is the last one exchanged, so a check has to follow the exchange of its
    // own control in DoDataExchange. Members exchanged before the failure keep their new values.
    if (CWnd* w = GetDlgItem(dx.m_idLastControl)) w->SetFocus();
    return FALSE;
  }
  return TRUE;
}

MINMAXINFO CDialog::GetMinMaxInfo() {
  MINMAXINFO mmi{};
  // The limits are filled in first, so a dialog without a handler, or one that sets a single
  // field, still answers usable values.
  mmi.ptMinTrackSize = {0, 0};
  mmi.ptMaxTrackSize = {100000, 100000};
  SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  return mmi;
}

CSize CDialog::UserResize(int width, int height) {
  const MINMAXINFO mmi = GetMinMaxInfo();
  // The upper limit is raised to the lower one where needed, because std::clamp requires low <=
  // high. With a minimum of 400 and a maximum of 300, a request for 350 gives 400.
  width = std::clamp(width, mmi.ptMinTrackSize.x, std::max(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x));
  height = std::clamp(height, mmi.ptMinTrackSize.y, std::max(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y));
  CRect rc;
  GetWindowRect(&rc);
  CRect proposed(rc.left, rc.top, rc.left + width, rc.top + height);
  // The handler may change the rectangle through the pointer, for instance to keep a ratio; what
  // it leaves is taken without another check against the limits.
  SendMessage(WM_SIZING, 8 /* WMSZ_BOTTOMRIGHT */, reinterpret_cast<LPARAM>(&proposed));
  MoveWindow(proposed.left, proposed.top, proposed.Width(), proposed.Height(), TRUE);
  // Width goes in the low 16 bits and height in the next 16: 640 x 480 is sent as 0x01E00280.
  SendMessage(WM_SIZE, 0, static_cast<LPARAM>((proposed.Width() & 0xFFFF) | ((proposed.Height() & 0xFFFF) << 16)));
  return proposed.Size();
}

CWnd* CDialog::GetDlgItem(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

void CDialog::SetDlgItemText(int id, const CString& text) {
  CWnd* w = GetDlgItem(id);
  // A numeric edit takes text through its own SetText, the others through the window text.
  if (auto* z = dynamic_cast<CZ_Edit*>(w)) z->SetText(text);
  else if (w) w->SetWindowText(text);
}

CString CDialog::GetDlgItemText(int id) const {
  CWnd* w = GetDlgItem(id);
  return w ? w->GetWindowText() : CString();
}

void CDialog::SetDlgItemInt(int id, int value) { SetDlgItemText(id, Format("%d", value)); }

int CDialog::GetDlgItemInt(int id, BOOL* ok) const {
  CString s = GetDlgItemText(id);
  s.Trim();
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  // The whole trimmed text must be a number: " 12 " gives 12, while "12a" and an empty text give 0
  // with ok set to FALSE. Only ok tells a failure from a typed 0.
  const bool good = !s.IsEmpty() && end && *end == '\0';
  if (ok) *ok = good ? TRUE : FALSE;
  return good ? static_cast<int>(v) : 0;
}

void CDialog::CheckDlgButton(int id, int check) {
  if (auto* b = Item<CButton>(id)) b->SetCheck(check);
}

UINT CDialog::IsDlgButtonChecked(int id) const {
  auto* b = Item<CButton>(id);
  return b ? static_cast<UINT>(b->GetCheck()) : 0;
}

void CDialog::CheckRadioButton(int firstId, int lastId, int checkId) {
  // Walks the ids, not the template order, so the group needs consecutive ids. Ids without a
  // button are skipped, and a checkId outside the range clears them all.
  for (int id = firstId; id <= lastId; ++id)
    if (auto* b = Item<CButton>(id)) b->SetCheck(id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int CDialog::GetCheckedRadioButton(int firstId, int lastId) const {
  for (int id = firstId; id <= lastId; ++id)
    if (auto* b = Item<CButton>(id); b && b->GetCheck() == BST_CHECKED) return id;
  // 0 stands for no checked button, so it cannot be told from a button whose id is 0.
  return 0;
}

std::vector<CButton*> CDialog::RadioGroup(int firstId) const {
  std::vector<CButton*> out;
  // The group follows template order, so its ids need not be consecutive. The result is empty when
  // firstId is missing or is not a radio button.
  auto it = std::find_if(order_.begin(), order_.end(), [firstId](CControl* c) { return c->GetDlgCtrlID() == firstId; });
  for (; it != order_.end(); ++it) {
    if ((*it)->Kind() != CtlKind::RadioButton) break;
    // WS_GROUP on a later button starts the next group; on the first button it marks this one and
    // must not end the walk.
    if (!out.empty() && ((*it)->GetStyle() & WS_GROUP)) break;
    // The cast relies on the kind alone. AdoptControl copies the kind to the member, so an object
    // bound to a radio button has to be a CButton.
    out.push_back(static_cast<CButton*>(*it));
  }
  return out;
}

CWnd* CDialog::FocusChild(CWnd* child) {
  CWnd* old = focus_;
  if (old == child) return old;
  // Set before the notifications, so OnKillFocus and OnSetFocus handlers already see the new
  // focus. A null child just clears it.
  focus_ = child;
  if (old) old->OnKillFocus();
  if (child) {
    child->OnSetFocus();
    if (WindowPeer* p = child->GetPeer()) p->Changed(*child, WindowPeer::Change::Focus);
  }
  return old;
}

namespace {
bool TakesFocus(const CControl& c) {
  switch (c.Kind()) {
    case CtlKind::Static:
    case CtlKind::GroupBox:
    case CtlKind::Label:
    case CtlKind::Picture:
    case CtlKind::Progress: return false;
    // A control that could take the focus is still passed over while it is disabled or hidden.
    default: return c.IsWindowEnabled() && c.IsWindowVisible();
  }
}
}  // namespace

void CDialog::NextDlgCtrl(bool previous) {
  const int n = static_cast<int>(order_.size());
  if (n == 0) return;
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (order_[static_cast<size_t>(i)] == focus_) at = i;
  for (int step = 1; step <= n; ++step) {
    // Without a focus the walk starts at the first control, or at the last when going back.
    // Otherwise it wraps: with n = 5, forward from 4 gives 5 % 5 = 0, and back from 0 gives (-1 %
    // 5 + 5) % 5 = 4. The added n is needed because % keeps the negative sign. Step n comes back
    // to the present control, so a sole candidate keeps the focus.
    int i = at < 0 ? (previous ? n - step : step - 1) : ((at + (previous ? -step : step)) % n + n) % n;
    if (TakesFocus(*order_[static_cast<size_t>(i)])) {
      order_[static_cast<size_t>(i)]->SetFocus();
      return;
    }
  }
}

// One handler per pair of code and id: binding again replaces the former one, while ranges pile up
// and the first that matches wins.
void CDialog::On(UINT code, int id, std::function<void()> handler) { handlers_[{code, id}] = std::move(handler); }

void CDialog::OnRange(UINT code, int firstId, int lastId, std::function<void(UINT)> handler) {
  ranges_.push_back({code, firstId, lastId, std::move(handler)});
}

void CDialog::OnMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler) {
  messageHandlers_[message] = std::move(handler);
}

namespace {
// What reaches a dialog as the person's request: a command or a control's
// notification (not the focus moving), the close box, the context menu.
// Sizing, scrolling, the mouse moving and the program's own messages are not.
bool IsRequest(UINT message, WPARAM wParam) {
  if (message == WM_CLOSE || message == WM_CONTEXTMENU) return true;
  if (message != WM_COMMAND) return false;
  switch (HIWORD(wParam)) {
    case EN_SETFOCUS: case EN_KILLFOCUS: case CBN_SETFOCUS: case CBN_KILLFOCUS: return false;
    default: return true;
  }
}
}  // namespace

LRESULT CDialog::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Recorded before any filter, so the record also holds messages that are dropped or refused
  // below.
  messages_.push_back({message, wParam, lParam, false});
  // Escape in a dialog it does not end: the Cancel command without a
  // control is dropped (the Cancel button still works).
  if (!m_bEscapeCloses && message == WM_COMMAND && LOWORD(wParam) == IDCANCEL && HIWORD(wParam) == BN_CLICKED &&
      lParam == 0)
    return 0;
  if (plat::InLongWorkEvents() && IsRequest(message, wParam)) {
    // While a long work lets the events through, the person's requests are
    // refused here, for every dialog and modeless window alike; the work's
    // stop runs as the work's own code (what it asks is answered).
    const int id = message == WM_COMMAND ? static_cast<int>(LOWORD(wParam)) : 0;
    if (plat::RefuseInputDuringLongWork(this, id)) return 0;
    // Named so that it lives until Dispatch has returned; a temporary would be gone before the
    // handler ran.
    const plat::LongWorkOwnCode own;
    return Dispatch(message, wParam, lParam);
  }
  return Dispatch(message, wParam, lParam);
}

LRESULT CDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    const int id = static_cast<int>(LOWORD(wParam));
    const UINT code = HIWORD(wParam);
    // An exact binding wins over a range, and both win over the defaults: a handler bound to the
    // IDOK click replaces OnOK, which it must call itself if wanted.
    if (auto it = handlers_.find({code, id}); it != handlers_.end()) {
      auto fn = it->second;  // a handler may rebind handlers
      fn();
      return 0;
    }
    for (const RangeHandler& r : ranges_)
      if (r.code == code && id >= r.first && id <= r.last) {
        // Copied because the handler may call OnRange, which can move the vector's storage;
        // returning right after it also keeps the loop off a stale iterator.
        auto fn = r.fn;
        fn(static_cast<UINT>(id));
        return 0;
      }
    if (code == BN_CLICKED && id == IDOK) OnOK();
    else if (code == BN_CLICKED && id == IDCANCEL) OnCancel();
    // Commands end here, bound or not, so a handler given to OnMessage for WM_COMMAND is not
    // called.
    return 0;
  }
  if (auto it = messageHandlers_.find(message); it != messageHandlers_.end()) {
    auto fn = it->second;
    return fn(wParam, lParam);
  }
  return 0;
}

void CDialog::DrawControl(CControl& ctl, CDC* dc) {
  DRAWITEMSTRUCT dis;
  dis.CtlID = static_cast<UINT>(ctl.GetDlgCtrlID());
  dis.pDC = dc;
  ctl.GetClientRect(&dis.rcItem);
  if (!ctl.IsWindowEnabled()) dis.itemState |= ODS_DISABLED;
  if (focus_ == &ctl) dis.itemState |= ODS_FOCUS;
  if (auto* b = dynamic_cast<CButton*>(&ctl); b && b->IsPressed()) dis.itemState |= ODS_SELECTED;
  OnDrawItem(ctl.GetDlgCtrlID(), &dis);
}

void CDialog::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (auto* c = dynamic_cast<CControl*>(GetDlgItem(id))) c->DrawItem(dis);
}

// ---- Data exchange ----

namespace {
CWnd* Exchanged(CDataExchange* pDX, int id) {
  // Noted even when the control does not exist, since UpdateData uses this id to place the focus
  // after a failure.
  pDX->m_idLastControl = id;
  return pDX->m_pDlgWnd->GetDlgItem(id);
}

void FailWith(CDataExchange* pDX, const CString& message) {
  // The message comes first; the focus moves later, when DoDataExchange has returned to
  // UpdateData.
  AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
  pDX->Fail();
}
}  // namespace

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  if (pDX->Failed()) return;
  CWnd* w = Exchanged(pDX, id);
  if (!w) return;
  if (pDX->m_bSaveAndValidate) value = w->GetWindowText();
  else if (auto* z = dynamic_cast<CZ_Edit*>(w)) z->SetText(value);
  else w->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
  if (pDX->Failed()) return;
  CWnd* w = Exchanged(pDX, id);
  if (!w) return;
  if (auto* z = dynamic_cast<CZ_Edit*>(w)) {
    // An integer numeric edit: empty reads back as -1.
    if (pDX->m_bSaveAndValidate) value = z->GetValue() == NO_VALUE ? -1 : static_cast<int>(std::lround(z->GetValue()));
    else z->SetValue(value == -1 ? NO_VALUE : value);
    return;
  }
  if (!pDX->m_bSaveAndValidate) {
    w->SetWindowText(Format("%d", value));
    return;
  }
  BOOL ok = FALSE;
  const int v = pDX->m_pDlgWnd->GetDlgItemInt(id, &ok);
  // On failure the member keeps its former value.
  if (!ok) return FailWith(pDX, "整数を入力してください。");
  value = v;
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
  if (pDX->Failed()) return;
  CWnd* w = Exchanged(pDX, id);
  if (!w) return;
  if (auto* z = dynamic_cast<CZ_Edit*>(w)) {
    if (pDX->m_bSaveAndValidate) value = z->GetValue();
    else z->SetValue(value);
    return;
  }
  if (!pDX->m_bSaveAndValidate) {
    // Fifteen digits show 0.1 as 0.1; seventeen would show 0.10000000000000001.
    w->SetWindowText(value == NO_VALUE ? CString() : Format("%.15g", value));
    return;
  }
  CString s = w->GetWindowText();
  s.Trim();
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // strtod also accepts words such as "inf" and "nan", and gives infinity on overflow; isfinite
  // turns these down.
  if (s.IsEmpty() || !end || *end || !std::isfinite(v)) return FailWith(pDX, "数値を入力してください。");
  value = v;
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
  if (pDX->Failed()) return;
  auto* b = dynamic_cast<CButton*>(Exchanged(pDX, id));
  if (!b) return;
  if (pDX->m_bSaveAndValidate) value = b->GetCheck();
  else b->SetCheck(value);
}

void DDX_Radio(CDataExchange* pDX, int firstId, int& value) {
  if (pDX->Failed()) return;
  // Called just to note the id for the focus; the buttons come from RadioGroup.
  Exchanged(pDX, firstId);
  auto group = pDX->m_pDlgWnd->RadioGroup(firstId);
  if (pDX->m_bSaveAndValidate) {
    value = -1;
    for (size_t i = 0; i < group.size(); ++i)
      if (group[i]->GetCheck() == BST_CHECKED) value = static_cast<int>(i);
  } else {
    for (size_t i = 0; i < group.size(); ++i)
      group[i]->SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
  }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& value) {
  if (pDX->Failed()) return;
  auto* c = dynamic_cast<CComboBox*>(Exchanged(pDX, id));
  if (!c) return;
  if (pDX->m_bSaveAndValidate) value = c->GetCurSel();
  else c->SetCurSel(value);
}

void DDX_CBString(CDataExchange* pDX, int id, CString& value) {
  if (pDX->Failed()) return;
  auto* c = dynamic_cast<CComboBox*>(Exchanged(pDX, id));
  if (!c) return;
  if (pDX->m_bSaveAndValidate) {
    value = c->GetWindowText();
  } else {
    // The search for the exact string starts at the top of the list. A value that is not in the
    // list is put in as text instead.
    const int i = c->FindStringExact(-1, value);
    if (i >= 0) c->SetCurSel(i);
    else c->SetWindowText(value);
  }
}

void DDX_LBIndex(CDataExchange* pDX, int id, int& value) {
  if (pDX->Failed()) return;
  auto* l = dynamic_cast<CListBox*>(Exchanged(pDX, id));
  if (!l) return;
  if (pDX->m_bSaveAndValidate) value = l->GetCurSel();
  else l->SetCurSel(value);
}

void DDX_Control(CDataExchange* pDX, int id, CControl& control) {
  // Runs in both directions and after a failure as well. The comparison makes it bind once, so
  // each later UpdateData passes over it.
  if (pDX->m_pDlgWnd->GetDlgItem(id) != &control) pDX->m_pDlgWnd->AdoptControl(id, &control);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int lo, int hi) {
  if (pDX->Failed() || !pDX->m_bSaveAndValidate) return;
  // Both bounds are allowed: with 1 to 10, 10 passes and 11 fails. The exchange before it has
  // already stored the value, so the member holds the refused number.
  if (value < lo || value > hi) FailWith(pDX, Format("%d から %d までの整数を入力してください。", lo, hi));
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double lo, double hi) {
  if (pDX->Failed() || !pDX->m_bSaveAndValidate) return;
  // Bounds are inclusive here too, and the check is skipped when values go to the controls, so a
  // member out of range can still be shown.
  if (value < lo || value > hi) FailWith(pDX, Format("%g から %g までの数値を入力してください。", lo, hi));
}

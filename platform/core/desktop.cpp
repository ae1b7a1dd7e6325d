/*
 * Answers dialogs without a screen and lets code act on a dialog's controls as a person would.
 * Callers go through the plat functions to whichever DesktopServices is installed, or to a
 * process-wide headless one when none is. The common dialog classes hand that service a copy of
 * their settings and take the answer over when it accepts. The headless service serves its answers
 * from queues filled beforehand, so they must be scripted in the order the dialogs will ask. For a
 * modal dialog it runs a queued script, which works the controls through a DialogDriver.
 */
#include "platform/core/desktop.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/common_dialogs.h"
#include "platform/core/dialog.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file_proposal.h"
#include "platform/core/format.h"
#include "platform/core/grid_refusal.h"
#include "platform/core/recording_dc.h"
#include "platform/core/scroll_bar.h"
#include "platform/core/ui.h"

// ---- Headless desktop ----

void HeadlessDesktop::ScriptDialog(UINT templateId, Script script) { scripts_.emplace_back(templateId, std::move(script)); }

void HeadlessDesktop::RunModal(CDialog& dlg) {
  // The earliest match in the queue wins, and an entry with id 0 matches as well as an exact one:
  // with (0, A) queued before (5, B), dialog 5 runs A and B stays for later.
  auto it = std::find_if(scripts_.begin(), scripts_.end(),
                         [&](const auto& s) { return s.first == dlg.GetTemplateId() || s.first == 0; });
  bool scripted = false;
  if (it != scripts_.end()) {
    // The script leaves the queue before it runs. A script that opens another dialog comes back
    // into this method, which may erase entries and would otherwise find this same script again.
    Script script = std::move(it->second);
    scripts_.erase(it);
    scripted = true;
    DialogDriver driver(dlg);
    script(driver);
  }
  if (!dlg.HasEnded()) dlg.EndDialog(IDCANCEL);
  // Recorded after the script has returned, so a dialog opened from inside a script is listed
  // before the one that opened it.
  dialogs_.push_back({dlg.GetTemplateId(), dlg.GetWindowText(), dlg.Result(), scripted});
}

void HeadlessDesktop::ShowModeless(CDialog& dlg) {
  // The list holds plain pointers it does not own, each once however often the dialog is shown.
  // DestroyModeless has to run before the dialog goes away, or OpenModeless hands out a dangling
  // pointer.
  if (std::find(modeless_.begin(), modeless_.end(), &dlg) == modeless_.end()) modeless_.push_back(&dlg);
}

void HeadlessDesktop::DestroyModeless(CDialog& dlg) {
  modeless_.erase(std::remove(modeless_.begin(), modeless_.end(), &dlg), modeless_.end());
}

bool HeadlessDesktop::ChooseFile(FileChoice& choice) {
  // The request is recorded before an answer is looked for, so one that finds the queue empty
  // still shows up in FileChoices. The answer is filled into the record further down.
  fileChoices_.push_back(choice);
  if (files_.empty()) return false;
  choice.path = files_.front();
  files_.pop_front();
  fileChoices_.back().path = choice.path;
  return !choice.path.IsEmpty();
}

bool HeadlessDesktop::ChooseColor(COLORREF& color) {
  if (colors_.empty()) return false;
  // Held in the wider signed type so that a negative cancel mark stays distinct from every 32-bit
  // colour. A cancel uses up its entry and leaves the caller's colour alone.
  const long long c = colors_.front();
  colors_.pop_front();
  if (c < 0) return false;
  color = static_cast<COLORREF>(c);
  return true;
}

bool HeadlessDesktop::ChoosePrintSetup(PrintSetup& setup) {
  if (setups_.empty()) return false;
  setup = setups_.front();
  setups_.pop_front();
  return true;
}

namespace {
// The recording context over a blank picture.
class RecordedImage : public ImageSurface {
 public:
  RecordedImage(int w, int h, COLORREF fill) : bmp_(w, h, fill) {}
  CDC& DC() override { return dc_; }
  CBitmap Bitmap() override { return bmp_; }

 private:
  CRecordingDC dc_;
  CBitmap bmp_;
};
}  // namespace

std::unique_ptr<ImageSurface> DesktopServices::CreateImage(int width, int height, COLORREF fill) {
  return std::make_unique<RecordedImage>(width, height, fill);
}

namespace {
// Not owned: whoever installs a service keeps it alive until another is set. Null selects the
// default instance.
DesktopServices* g_desktop = nullptr;
HeadlessDesktop& DefaultDesktop() {
  // Built on first use and kept for the whole process, so scripts and records left in it carry
  // over to later users.
  static HeadlessDesktop d;
  return d;
}
}  // namespace

namespace plat {
DesktopServices& Desktop() { return g_desktop ? *g_desktop : DefaultDesktop(); }
void SetDesktop(DesktopServices* d) { g_desktop = d; }
bool OpenWithDefaultProgram(const CString& pathOrUrl) { return Desktop().OpenDocument(pathOrUrl); }
bool StartDetached(const CString& program, const std::vector<CString>& args) {
  return Desktop().StartDetached(program, args);
}
std::unique_ptr<ImageSurface> CreateImage(int width, int height, COLORREF fill) {
  return Desktop().CreateImage(width, height, fill);
}
}  // namespace plat

// ---- Common dialogs ----

std::vector<std::pair<CString, CString>> ParseFileFilter(const CString& filter) {
  std::vector<std::pair<CString, CString>> out;
  std::vector<std::string> parts;
  std::string cur;
  for (char ch : filter.str()) {
    if (ch == '|') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  // Parts are taken in twos, name then pattern. "A|*.a|B|*.b||" splits into A, *.a, B, *.b and an
  // empty part, giving two pairs; a last part without a partner is dropped.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty()) break;
    out.emplace_back(CString(parts[i]), CString(parts[i + 1]));
  }
  return out;
}

CString OverwriteQuestion(const CString& path) {
  return Format("%s は既に存在します。\n上書きしますか？", std::filesystem::path(path.str()).filename().string());
}

CFileDialog::CFileDialog(BOOL openFileDialog, const CString& defExt, const CString& fileName, DWORD flags,
                         const CString& filter, CWnd*)
    : m_ofnFlags(flags) {
  choice_.open = openFileDialog != FALSE;
  choice_.defaultExt = defExt;
  choice_.initialPath = fileName;
  choice_.filter = filter;
}

// As the system's open dialog takes a name without its extension (the
// catalogue editors propose "tlZai" for "tlZai.kkk").
CString OpenProposal(const CString& initialPath, const CString& defaultExt) {
  const std::filesystem::path p(initialPath.str());
  // Anything after a last dot counts as an extension, so "v1.2" is left as it is. A file that
  // exists under the exact name also wins over the completed one.
  if (defaultExt.IsEmpty() || p.empty() || p.has_extension()) return initialPath;
  std::error_code ec;
  if (std::filesystem::exists(p, ec)) return initialPath;
  const std::string withExt = initialPath.str() + "." + defaultExt.str();
  return std::filesystem::is_regular_file(withExt, ec) ? CString(withExt) : initialPath;
}

INT_PTR CFileDialog::DoModal() {
  for (;;) {
    // Each round starts from the stored settings, so after a declined overwrite the dialog
    // proposes the original name again. With the headless service each round takes another queued
    // path, and an empty queue ends the loop as a cancel.
    FileChoice c = choice_;
    c.path.Empty();
    c.initialPath = plat::ProposedFilePath(c.initialPath, c.defaultExt, c.open);
    if (c.open) c.initialPath = OpenProposal(c.initialPath, c.defaultExt);
    if (!plat::Desktop().ChooseFile(c)) return IDCANCEL;
    std::filesystem::path p(c.path.str());
    // Done before the existence test, so that the overwrite question concerns the name actually
    // returned: "plan" with default "txt" is checked as "plan.txt".
    if (!c.open && !choice_.defaultExt.IsEmpty() && !p.has_extension())
      c.path = CString(c.path.str() + "." + choice_.defaultExt.str());
    std::error_code ec;
    if (!c.open && (m_ofnFlags & OFN_OVERWRITEPROMPT) && std::filesystem::exists(c.path.str(), ec)) {
      if (AfxMessageBox(OverwriteQuestion(c.path), MB_YESNO | MB_ICONWARNING) != IDYES) continue;
    }
    // Stored on acceptance alone; a cancelled run leaves the path of an earlier one for the
    // GetFile methods.
    choice_.path = c.path;
    plat::RememberChosenFolder(c.path, choice_.defaultExt);
    return IDOK;
  }
}

CString CFileDialog::GetFileName() const { return CString(std::filesystem::path(choice_.path.str()).filename().string()); }
CString CFileDialog::GetFileExt() const {
  std::string e = std::filesystem::path(choice_.path.str()).extension().string();
  // The library's extension includes the dot, which is cut off here: "a.tar.gz" gives "gz", and
  // GetFileTitle gives "a.tar".
  return CString(e.empty() ? e : e.substr(1));
}
CString CFileDialog::GetFileTitle() const { return CString(std::filesystem::path(choice_.path.str()).stem().string()); }

INT_PTR CColorDialog::DoModal() {
  // The service works on a copy, so a cancel keeps the former colour.
  COLORREF c = color_;
  if (!plat::Desktop().ChooseColor(c)) return IDCANCEL;
  color_ = c;
  return IDOK;
}

INT_PTR CPrintDialog::DoModal() { return plat::Desktop().ChoosePrintSetup(setup_) ? IDOK : IDCANCEL; }

// ---- Driver ----

CControl* DialogDriver::Usable(int id) const {
  // Gives null for a missing id, another kind of window, or a disabled or hidden control. The
  // casts in the callers pass null through, so those cases all end in false.
  auto* c = dynamic_cast<CControl*>(dlg_.GetDlgItem(id));
  return c && c->IsWindowEnabled() && c->IsWindowVisible() ? c : nullptr;
}

bool DialogDriver::Focus(int id) {
  CControl* c = Usable(id);
  if (!c) return false;
  c->SetFocus();
  return true;
}

bool DialogDriver::Type(int id, const CString& text) {
  CControl* c = Usable(id);
  if (!c) return false;
  c->SetFocus();
  if (auto* z = dynamic_cast<CZ_Edit*>(c)) {
    // Refused as the desktop refuses it, with the reason told.
    if (z->UserType(text)) return true;
    plat::TellRefusedNumber(*z, text);
    return false;
  }
  if (auto* e = dynamic_cast<CEdit*>(c)) return e->UserType(text);
  if (auto* cb = dynamic_cast<CComboBox*>(c)) return cb->UserType(text);
  return false;
}

void DialogDriver::Leave(int id) {
  // Focus must be on this control first, because NextDlgCtrl moves on from wherever the focus is.
  if (dlg_.GetFocus() != dlg_.GetDlgItem(id)) Focus(id);
  dlg_.NextDlgCtrl();
}

bool DialogDriver::Click(int id) {
  auto* b = dynamic_cast<CButton*>(Usable(id));
  if (!b) return false;
  b->SetFocus();
  return b->UserClick();
}

bool DialogDriver::Select(int id, int index) {
  CControl* c = Usable(id);
  if (!c) return false;
  c->SetFocus();
  if (auto* cb = dynamic_cast<CComboBox*>(c)) return cb->UserSelect(index);
  if (auto* l = dynamic_cast<CListBox*>(c)) return l->UserSelect(index);
  if (auto* t = dynamic_cast<CTabCtrl*>(c)) return t->UserSelect(index);
  return false;
}

bool DialogDriver::DoubleClick(int id, int index) {
  auto* l = dynamic_cast<CListBox*>(Usable(id));
  return l && l->UserDoubleClick(index);
}

bool DialogDriver::Spin(int id, int delta) {
  auto* s = dynamic_cast<CSpinButtonCtrl*>(Usable(id));
  return s && s->UserStep(delta);
}

bool DialogDriver::Scroll(int id, UINT code, int thumb) {
  auto* s = dynamic_cast<CScrollBar*>(Usable(id));
  return s && s->UserScroll(code, thumb);
}

void DialogDriver::Wheel(short delta, CPoint at) {
  // The point comes in client coordinates, while WM_MOUSEWHEEL carries screen coordinates.
  dlg_.ClientToScreen(&at);
  // Going through unsigned short keeps the sign bits within the high word: -120 becomes 0xFF88.
  dlg_.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<UINT>(static_cast<unsigned short>(delta))), MAKELPARAM(at.x, at.y));
}

void DialogDriver::Enter() { dlg_.UserEnterKey(); }

bool DialogDriver::Key(int id, UINT vk) {
  // Takes any window of the dialog, not just a CControl, so the checks of Usable are repeated
  // here.
  CWnd* w = dlg_.GetDlgItem(id);
  if (!w || !w->IsWindowEnabled() || !w->IsWindowVisible()) return false;
  w->SetFocus();
  return dlg_.UserControlKey(w, vk);
}

void DialogDriver::Cancel() {
  // Escape: the Cancel button when there is one, else the dialog's OnCancel.
  if (!Click(IDCANCEL)) dlg_.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

// Sends the command directly, without focusing or clicking the Cancel button as Cancel tries
// first.
void DialogDriver::Escape() { dlg_.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

CString DialogDriver::Text(int id) const {
  // Unlike the actions above, the queries also read disabled and hidden controls.
  CWnd* w = dlg_.GetDlgItem(id);
  return w ? w->GetWindowText() : CString();
}

double DialogDriver::Value(int id) const {
  auto* z = dlg_.Item<CZ_Edit>(id);
  return z ? z->GetValue() : NO_VALUE;
}

int DialogDriver::Check(int id) const {
  auto* b = dlg_.Item<CButton>(id);
  // -1 marks a missing button, apart from 0 for an unchecked one.
  return b ? b->GetCheck() : -1;
}

int DialogDriver::Selection(int id) const {
  CWnd* w = dlg_.GetDlgItem(id);
  if (auto* cb = dynamic_cast<CComboBox*>(w)) return cb->GetCurSel();
  if (auto* l = dynamic_cast<CListBox*>(w)) return l->GetCurSel();
  if (auto* t = dynamic_cast<CTabCtrl*>(w)) return t->GetCurSel();
  return -1;
}

bool DialogDriver::Enabled(int id) const {
  CWnd* w = dlg_.GetDlgItem(id);
  // False for a missing control too, so a false answer does not prove that the control exists.
  return w && w->IsWindowEnabled();
}

bool DialogDriver::Visible(int id) const {
  CWnd* w = dlg_.GetDlgItem(id);
  return w && w->IsWindowVisible();
}

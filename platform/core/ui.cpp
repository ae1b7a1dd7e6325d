#include "platform/core/ui.h"

namespace {
UiServices* g_ui = nullptr;

HeadlessUi& DefaultUi() {
  static HeadlessUi ui;
  return ui;
}

// The button Enter would press: the default button the type names
// (MB_DEFBUTTON2, MB_DEFBUTTON3), else the first.
int DefaultButton(UINT type) {
  static const int kButtons[][3] = {
      {IDOK, 0, 0},           {IDOK, IDCANCEL, 0}, {IDABORT, IDRETRY, IDIGNORE},
      {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, 0},    {IDRETRY, IDCANCEL, 0}};
  const UINT kind = type & MB_TYPEMASK;
  if (kind >= sizeof kButtons / sizeof kButtons[0]) return IDOK;
  const UINT index = (type & MB_DEFMASK) >> 8;
  if (index < 3 && kButtons[kind][index] != 0) return kButtons[kind][index];
  return kButtons[kind][0];
}
}  // namespace

int HeadlessUi::MessageBox(const CString& text, const CString& caption, UINT type) {
  MessageBoxCall call{text, caption, type, 0};
  if (!answers_.empty()) {
    call.answer = answers_.front();
    answers_.pop_front();
  } else if (answerer_) {
    call.answer = answerer_(call);
  } else {
    call.answer = DefaultButton(type);
  }
  shown_.push_back(call);
  return call.answer;
}

void HeadlessUi::PumpMessages() {
  ++pumps_;
  size_t n = events_.size();
  for (size_t i = 0; i < n && !events_.empty(); ++i) {
    auto ev = std::move(events_.front());
    events_.pop_front();
    if (ev) ev();
  }
}

namespace plat {
UiServices& Ui() { return g_ui ? *g_ui : DefaultUi(); }
void SetUi(UiServices* ui) { g_ui = ui; }
}  // namespace plat

int AfxMessageBox(const CString& text, UINT type, UINT) {
  auto& ui = plat::Ui();
  return ui.MessageBox(text, ui.AppTitle(), type);
}

CWnd* AfxGetMainWnd() { return plat::Ui().MainWindow(); }

#include "platform/core/ui.h"

namespace {
UiServices* g_ui = nullptr;

HeadlessUi& DefaultUi() {
  static HeadlessUi ui;
  return ui;
}

int FirstButton(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDYES;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
  }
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
    call.answer = FirstButton(type);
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

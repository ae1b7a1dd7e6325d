// The case a window keeps beyond one call: it reads as the case pointer it
// was given (null for none) until that case's data is about to go (the case
// cleared, copied over, read over or deleted), then as null; the window
// hears of it through the function it gave, which gets the case while it is
// still whole.
#pragma once

#include <functional>
#include <utility>

#include "core/case/case_holder.h"
#include "platform/core/dialog.h"
#include "platform/core/ui.h"

class CCase;

class CKeptCase : public CCaseHolder {
 public:
  CKeptCase() = default;
  CKeptCase& operator=(CCase* c) {
    m_case = c;
    return *this;
  }
  operator CCase*() const { return m_case; }
  CCase* operator->() const { return m_case; }
  CCase* get() const { return m_case; }
  // What the window does once the kept case is let go of.
  void WhenLetGo(std::function<void(CCase*)> then) { m_then = std::move(then); }
  // A modal window over the case ends as cancelled then: nothing it shows
  // or would write is the case's any more.
  void EndsDialog(CDialog& dlg) {
    WhenLetGo([&dlg](CCase*) {
      if (dlg.IsCreated()) dlg.EndDialog(IDCANCEL);
    });
  }

  void LetGoOf(CCase* c) override {
    if (!m_case || c != m_case) return;
    m_case = nullptr;
    if (m_then) m_then(c);
  }

 private:
  CCase* m_case = nullptr;
  std::function<void(CCase*)> m_then;
};

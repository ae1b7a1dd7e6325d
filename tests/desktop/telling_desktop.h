// The desktop for a test: the Qt backend with an interface whose message
// boxes are recorded, not shown, holding the person's input as the program
// does during a work; the program's interface is put back at its end.
#pragma once

#include <string>
#include <vector>

#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"

namespace desktoptest {

struct TellingUi : plat::qt::QtUi {
  explicit TellingUi(plat::qt::Backend& backend) { SetWorkInput(&backend.Input()); }
  std::vector<std::string> told;
  int MessageBox(const CString& text, const CString&, UINT) override {
    told.push_back(text.str());
    return IDOK;
  }
};

struct Desktop {
  int argc = 0;
  plat::qt::Backend backend{argc, nullptr};
  TellingUi ui{backend};
  Desktop() { plat::SetUi(&ui); }
  ~Desktop() { plat::SetUi(&backend.Ui()); }
};

}  // namespace desktoptest

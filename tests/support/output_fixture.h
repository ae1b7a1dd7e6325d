// The example project opened in the shell with every item of its stage-1
// report ticked, for the tests of long outputs from the window: the
// messages told, and a person who presses 中止 of a progress window as soon
// as it shows a page.
#pragma once

#include <string>
#include <vector>

#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"
#include "tests/support/print_items.h"
#include "tests/support/shell_fixture.h"

namespace outputtest {

class OutputFixture : public shelltest::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    CStageManage::ResetPrintSettings();
    OpenExample();
    printitems::TickEvery(*Manager(), 1);
    ui_->ClearShown();
  }
  void TearDown() override {
    CStageManage::ResetPrintSettings();
    ShellFixture::TearDown();
  }

  // The person presses 中止 of the newest progress window captioned caption
  // as soon as its page text starts with page: the check runs at every pump
  // of the events until then.
  void PressStopAt(const std::string& caption, const std::string& page) {
    stopCaption_ = caption;
    stopPage_ = page;
    stopped_ = false;
    ui_->PostEvent([this] { CheckStop(); });
  }
  void CheckStop() {
    if (stopped_) return;
    for (int i = ui_->ProgressCount() - 1; i >= 0; --i) {
      const ProgressRecord& r = ui_->Progress(i);
      if (r.caption.str() != stopCaption_ || r.destroyed) continue;
      if (r.timeText.str().rfind(stopPage_, 0) == 0) {
        stopped_ = ui_->PressProgressCancel();
        return;
      }
      break;
    }
    ui_->PostEvent([this] { CheckStop(); });
  }
  // The texts of the message boxes shown, in order.
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const auto& m : ui_->Shown()) out.push_back(m.text.str());
    return out;
  }

  std::string stopCaption_;
  std::string stopPage_;
  bool stopped_ = false;
};

}  // namespace outputtest

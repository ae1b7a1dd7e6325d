// The program's shell on a copy of the example project in the scratch folder
// (a save that gets through must not reach the source), with its
// specification file beside it, every item of the stage-1 report ticked, and
// every question answered as the person who means the request.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "stage/controller/stage_manage.h"
#include "tests/support/print_items.h"
#include "tests/support/shell_fixture.h"

namespace shelltest {

class CopiedExampleFixture : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    CStageManage::ResetPrintSettings();
    project_ = scratch_.File("example.tl13");
    std::filesystem::copy_file(exampletest::ProjectPath(), project_);
    if (std::filesystem::exists(exampletest::SpecPath()))
      std::filesystem::copy_file(exampletest::SpecPath(), scratch_.File("example.kkk"));
    app_->SetProjectModified(0);
    ASSERT_TRUE(app_->OpenProjectPath(project_.c_str()));
    printitems::TickEvery(*Manager(), 1);
    ui_->SetAnswerer([](const MessageBoxCall& m) {
      const UINT kind = m.type & MB_TYPEMASK;
      return kind == MB_YESNO || kind == MB_YESNOCANCEL ? IDYES : IDOK;
    });
    ui_->ClearShown();
  }
  void TearDown() override {
    CStageManage::ResetPrintSettings();
    ShellFixture::TearDown();
  }
  bool Told(const std::string& text) {
    return std::any_of(ui_->Shown().begin(), ui_->Shown().end(), [&](const MessageBoxCall& m) { return m.text == text; });
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const MessageBoxCall& m : ui_->Shown()) out.push_back(m.text.str());
    return out;
  }

  std::string project_;
};

}  // namespace shelltest

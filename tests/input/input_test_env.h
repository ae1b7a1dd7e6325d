// What the input dialogs' tests share: headless user interface and desktop,
// the messages the dialogs sent to the main window, and the rounding digits
// of cohesion and friction angle set for the test and put back after it.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "platform/core/desktop.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"

namespace inputtest {

class InputEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two decimals for C, one for φ, half up.
    CUnitFilter::SetValidC(2);
    CUnitFilter::SetValidFAI(1);
    CUnitFilter::EnableRoundValue(1);
    CUnitFilter::SetRoundType(CUnitFilter::ROUND_HALF_UP);
    case_.ClearData();
  }
  void TearDown() override {
    CUnitFilter::SetValidC(savedC_);
    CUnitFilter::SetValidFAI(savedFai_);
    CUnitFilter::EnableRoundValue(savedRound_);
    CUnitFilter::SetRoundType(savedType_);
  }
  // The messages of one kind the main window received, with their wParam.
  std::vector<WPARAM> Sent(UINT message) {
    std::vector<WPARAM> out;
    for (const WindowMessage& m : ui_->MainWindow()->Messages())
      if (m.message == message && !m.posted) out.push_back(m.wParam);
    return out;
  }
  int Modified() { return static_cast<int>(Sent(UM_SET_MODIFIED).size()); }
  int Redraws() {
    int n = 0;
    for (WPARAM w : Sent(WM_COMMAND)) n += w == ID_REDRAW_VIEW ? 1 : 0;
    return n;
  }
  void ClearSent() { ui_->MainWindow()->ClearMessages(); }
  void SetPairs(double c1, double fai1, double c2, double fai2) {
    case_.GetFixCF(0)->C = c1;
    case_.GetFixCF(0)->Fai = fai1;
    case_.GetFixCF(1)->C = c2;
    case_.GetFixCF(1)->Fai = fai2;
  }

  plat::ScopedHeadlessUi ui_;
  plat::ScopedHeadlessDesktop desktop_;
  CCase case_;

 private:
  int savedC_ = CUnitFilter::ValidDigit(3);
  int savedFai_ = CUnitFilter::ValidDigit(10);
  int savedRound_ = CUnitFilter::IsEnableRoundValue();
  int savedType_ = CUnitFilter::GetRoundType();
};

}  // namespace inputtest

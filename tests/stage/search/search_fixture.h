// What the tests of the search-range windows share: a case of three strata
// examined by repeated slip circles, its stage objects, the headless desktop
// and message boxes, and the circle range window opened by the stage's
// command the way the view opens it.
#pragma once

#include <gtest/gtest.h>

#include "core/case/case.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/rep_engine.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"
#include "stage/search/arc_set_page.h"
#include "stage/search/enko_keijou_dlg.h"
#include "stage/search/line_keijou_dlg.h"
#include "core/stability/arc_set_line.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace search_test {

struct RangeEnv {
  cond_test::Env env;
  slope_test::SlopeCase slope{cond_test::ThreeStrata()};
  CStageManage manage;

  RangeEnv() {
    slope->SetRepeatCase(1);
    slope->SetRepeatStyleCase(0);
    manage.SetCasePtr(slope.get());
  }
  CCase* Case() { return slope.get(); }
  CStage1* Stage(int stage) { return dynamic_cast<CStage1*>(manage.GetStageObject(stage)); }
  // The stage's search engine of the circle range window.
  CRepEngine* Engine(int stage) {
    return stage == 3 ? Case()->GetStg3RepEng() : stage == 4 ? Case()->GetStg4RepEng() : Case()->GetStg1RepEng();
  }
  // Runs the range command of the stage (stage 1 command 3, stage 3
  // command 1, stage 4 command 2) and answers the open window.
  CStage1_EnkoKeijouDlg* Open(int stage = 1) {
    const int command = stage == 1 ? 3 : stage == 3 ? 1 : 2;
    manage.SetComid(stage, command);
    manage.DoCommand(nullptr);
    return Stage(stage)->GetEnkoKeijouDlg();
  }
  int Modified() {
    int n = 0;
    for (const auto& m : env.ui->MainWindow()->Messages()) n += m.message == UM_SET_MODIFIED ? 1 : 0;
    return n;
  }
};

// The page of a search kind.
inline CStage1_ArcSetPage* PageOf(CStage1_EnkoKeijouDlg* dlg, int kind) {
  return dlg->GetPage(CStage1_EnkoKeijouDlg::KindToTab(kind));
}

// The same case examined by repeated straight lines, and its straight-line
// range window.
struct LineEnv : RangeEnv {
  LineEnv() { slope->SetRepeatStyleCase(1); }
  CStage1_LineKeijouDlg* OpenLine(int stage = 1) {
    Open(stage);
    return Stage(stage)->GetLineKeijouDlg();
  }
  CArcSetLine1* Set(int stage = 1) { return dynamic_cast<CArcSetLine1*>(Engine(stage)->GetArcSet(6)); }
  void Click(int stage, double x, double y) {
    CDPoint p(x, y);
    Stage(stage)->OnLButtonDown(nullptr, &p);
  }
};

// A trial set ending at (x, y), swept from 20° to 40° by 5°.
inline CLineRepeatSet EndAt(double x, double y) {
  CLineRepeatSet s;
  s.m_ptLast = CDPoint(x, y);
  s.m_dAngleFrom = 20;
  s.m_dAngleTo = 40;
  s.m_dAnglePitch = 5;
  return s;
}

}  // namespace search_test

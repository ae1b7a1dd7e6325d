// The member adjustment table (11099) on the hand-worked reinforced slope of
// reinforced_slope_fixture.h: three rows of 6 m at the heads (11, 9),
// (13, 7), (15, 5), SH 1.5, decided as the case's arrangement; slope area 0
// of the stage-2 engine runs 6 m down the face from (10, 10).
#pragma once

#include <cmath>
#include <functional>

#include "core/case/case.h"
#include "core/reinforcement/kikaku.h"
#include "core/stages/hokyo_area.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/ui.h"
#include "stage/results/syousai_dlg.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

namespace syousai_test {

struct AdjustCase {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  reinforced::ReinforcedSlope s;
  CKikaku catalogue;
  AdjustCase() {
    c()->SetHkPattern(s.p.release(), true);
    CHokyoArea& a = c()->GetStg2EnginePtr()->Area[0];
    const double h = 6.0 / std::sqrt(2.0);
    a.UpperPt.SetData(10.0, 10.0, 0);
    a.LowerPt.SetData(10.0 + h, 10.0 - h, 0);
    a.LineType = CHokyoArea::LINE_STRAIGHT;
    a.NoriLength = 6.0;
    a.Priority = 1;
  }
  CCase* c() { return s.get(); }
  CHokyoPattern* Decided() { return c()->GetHkPattern(3); }
  int Run(std::function<void(DialogDriver&)> script, int stage = 2) {
    desk->ScriptDialog(CStage2_SyousaiDlg::IDD, std::move(script));
    CStage2_SyousaiDlg dlg;
    dlg.SetDataPtr(c(), 0, stage, &catalogue, nullptr);
    return static_cast<int>(dlg.DoModal());
  }
  CString Box(size_t i) { return i < ui->Shown().size() ? ui->Shown()[i].text : CString("(none)"); }
};

}  // namespace syousai_test

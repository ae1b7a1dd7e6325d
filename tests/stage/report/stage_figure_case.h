// A reinforced slope at stages 2 to 4 for the report figures: the stage
// objects bound to the case, a stage-3 slip and a selected stage-4 step,
// each with slices that number differently from the case's own slip.
#pragma once

#include <initializer_list>

#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage3.h"
#include "stage/controller/stage4.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

namespace stage_figures {

inline const CRect kFrame(1134, -2000, 9000, -8000);  // page twips

inline CSpSuberi* Slip(std::initializer_list<slope_test::XY> pts) {
  auto* s = new CSpSuberi;
  for (const auto& p : pts) s->Add(p.x, p.y);
  for (int i = 0; i < s->GetSize(); ++i) s->SetStrengthType(i, 2);
  return s;
}

// The reinforced slope of the member tests (ground (0,10)-(10,10)-(20,0)-
// (30,0), specified slip (4,10)-(16,4), three member rows numbered 1-3) as
// the decided arrangement, with
// - the stage-3 slip (2,10)-(13,3)-(19,-1)-(23,0): slice boundaries at the
//   ground's vertices 10 and 20 and the slip's vertices 13 and 19, so 5
//   slices (the specified slip has 2: boundary 10 only);
// - one stage-4 step, selected, whose working slip (2,10)-(6,6)-(10,4)-(14,2)-
//   (18,-1)-(23,0) lies under the step's ground, the planned ground (and its
//   stratum) with an extra vertex at (8,10): boundaries 6, 8, 10, 14, 18,
//   20, so 7 slices (6 on the planned ground); its members are rows 1-2 less
//   row 1 (index 0).
struct StageCase {
  reinforced::ReinforcedSlope slope;
  CCase* c = slope.get();
  CStage2 st2;
  CStage3 st3;
  CStage4 st4;
  CStg4DanInfo* dan = new CStg4DanInfo;

  StageCase() {
    CStageManage::ResetPrintSettings();
    c->SetHkPattern(slope.p.release(), true);
    c->SetArea(0, 30, 30, -10);
    c->SetAutoRange(0);  // the figures keep the rectangle their positions are worked on
    for (CStageBase* s : {static_cast<CStageBase*>(&st2), static_cast<CStageBase*>(&st3), static_cast<CStageBase*>(&st4)})
      s->SetCasePtr(c);
    c->SetSuberiST3(3, Slip({{2, 10}, {13, 3}, {19, -1}, {23, 0}}));

    auto* ground = static_cast<CSpTikei*>(c->GetActiveShape(SHAPE_PLANNED_GROUND)->Copy());
    // The shapes own their vertices; the step's stratum gets the vertex too.
    ground->InsertAt(1, new CDPoint(8, 10));
    ground->GetPolyArray()->GetAt(0)->InsertAt(1, new CDPoint(8, 10));
    dan->Tikei = ground;
    auto* work = new CSpSuberiWork;
    for (slope_test::XY p : std::initializer_list<slope_test::XY>{{2, 10}, {6, 6}, {10, 4}, {14, 2}, {18, -1}, {23, 0}})
      work->AddNewPoint(CDPoint(p.x, p.y), nullptr, 2);
    dan->MinSlip = work;
    dan->HkCount = 2;
    dan->ExcludeHk.Add(0);
    CStg4Engine* e = c->GetStg4EnginePtr();
    e->AddDanInfo(e->GetCurSyousa(), dan);
    e->SetSelDanInfoPtr(dan, 0);
  }
  ~StageCase() { CStageManage::ResetPrintSettings(); }

  // A stage-3 job of one slice page (the slice figure's page), ended; on a
  // landscape page, as the report sets its slice summary (on a portrait
  // one its table ran over the paper's edge).
  void PrintSlicePage(CInsAll3& job) {
    job.BeginPrinting();
    st3.SetInsAll(&job);
    st3.SetInsatu();
    st3.NewPage(0, 0, true);
    st3.PrintSliceInfo(-1, 0, 0);
    job.SetEnd();
  }
};

}  // namespace stage_figures

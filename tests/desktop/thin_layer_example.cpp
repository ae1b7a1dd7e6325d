/*
 * Changes the example's case in place, so that tests can use it with another section and another
 * arrangement. One function redraws a stratum boundary, has the polygons made again and gives them
 * their soils. The other two are alternatives that leave four rows in pattern 3: one writes the
 * rows directly, the other runs the stage-2 calculation and decides through its result dialog.
 * Failures are reported to the running test, and the returned bool tells the caller whether to go
 * on. The case is left changed.
 */
#include "tests/desktop/thin_layer_example.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/reinforcement/kikaku.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "stage/controller/stage_manage.h"
#include "stage/results/kekka_dlg.h"
#include "tests/desktop/example_app.h"
#include "tests/support/example_project.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "tests/core/reinforcement/row_case_fixture.h"

namespace thinlayer {

bool MoveSecondBoundary(CCase* c) {
  if (!c) return false;
  // The boundary to where 12.8 m meets the existing ground (1:1.5 from
  // (30, 20)).
  CShape* second = c->GetSpArray(SHAPE_STRATUM_LINE)->GetAt(1);
  EXPECT_NE(second, nullptr) << "the example has no second stratum boundary";
  if (!second) return false;
  second->DeleteAll();
  second->Add(0, 12.8);
  // From 20 down to 12.8 is 7.2 m, which at 1:1.5 takes 10.8 m across, so x is 30 + 10.8 = 40.8.
  // Another height needs another x.
  second->Add(40.8, 12.8);
  int polygons = 0, named = 0;
  const bool made = c->CreateTisoPolyProc(polygons, named);
  EXPECT_TRUE(made);
  EXPECT_EQ(polygons, 3);
  if (!made || polygons != 3) return false;
  for (CShape* poly : *static_cast<CSpTikei*>(c->GetShape(SHAPE_EXISTING_GROUND, 0))->GetPolyArray()) {
    auto* stratum = dynamic_cast<CSpTisoPoly*>(poly);
    if (!stratum) continue;
    // A point inside the polygon tells which layer it is: at 13.4, not above 14 but above 12.8, it
    // is the middle one. The limits must follow the boundary's height set above.
    const double y = stratum->GetInnerPoint().y;
    CTisoProp& prop = *stratum->GetPropPtr();
    prop.m_name = y > 14 ? "表土" : y > 12.8 ? "風化砂岩" : "砂岩";
    prop.m_gammaT = y > 14 ? 18 : y > 12.8 ? 19 : 21;
    prop.m_c = prop.m_c0 = y > 14 ? 5 : y > 12.8 ? 15 : 60;
    prop.m_phi = y > 14 ? 25 : y > 12.8 ? 30 : 35;
  }
  // Comes last, so that the copy carries the names and soils just set.
  c->CopyTisoPropToPlan();
  return true;
}

bool DecideFourRows(CCase* c) {
  CHokyoPattern* decided = c ? c->GetHkPattern(3) : nullptr;
  EXPECT_NE(decided, nullptr) << "the example has no decided arrangement";
  if (!decided || decided->GetSize() == 0) return false;
  // Along the upper face (1:1.5 from (15, 20) down to the berm at (27, 12))
  // from the first row's head.
  const CDPoint first = decided->GetHokyozaiPtr(0)->GetTopPoint();
  // The face's length, the root of 144 + 64, about 14.42 m; dividing by it below turns a distance
  // along the face into x and y.
  const double face = std::hypot(12.0, 8.0);
  // Measured before the loop deletes the rows, since the new ones start from the old first head.
  const double from = std::hypot(first.x - 15, first.y - 20);
  KikakuPac pack;
  rowfix::SetTestSpec(pack);
  for (CHokyoPattern* p : {decided, c->GetHkPattern(2)}) {
    if (!p || (p != decided && p->GetSize() == 4)) continue;  // the same pattern, done
    while (p->GetSize() > 0) p->DeleteHk(p->GetSize() - 1, c);
    // Each row is inserted at the front, so they go in from the last to the first and end up in
    // order down the face. One step of 1.5 m moves about 1.25 across and 0.83 down.
    for (int i = 3; i >= 0; --i) {
      const double t = from + 1.5 * i;
      p->InsertHk(0, c, 0, CDPoint(15 + 12 * t / face, 20 - 8 * t / face), 2.0, 5.3, 15.0, 65.0);
    }
    p->SetCalcParam(c, &pack, 1.0);
    p->SetUseFlag(4, nullptr);
  }
  return true;
}

// The example must be open already, as its first document is used without a check.
bool DecideByTheRun(desktop_test::ExampleApp& example) {
  CCase* c = example.app.GetDocument(0)->GetCase();
  CStageManage* manager = example.app.GetDocument(0)->GetStageManage();
  CKikaku spec;
  spec.m_strFilePath = exampletest::SpecPath();
  EXPECT_EQ(spec.ReadKikaku(), 1);
  CStg2Engine* e = c->GetStg2EnginePtr();
  // From and to are equal in each range, so the run has one row count, one spacing and one length
  // to try.
  e->DanFrom = e->DanTo = 4;
  e->KankakuNini = 0;
  e->KankakuFrom = e->KankakuTo = 1.5;
  e->LFrom = e->LTo = 5.3;
  EXPECT_TRUE(e->IsValidSetting(c, &spec));
  // The run as the result list's 実行 makes it.
  c->EmptyAllResult(3);
  c->DefKouhouInit();
  e->CalcLoop(nullptr, c, &spec, &example.app.GetParts());
  EXPECT_GT(e->GetResultCount(), 0) << "the run lists no arrangement";
  if (e->GetResultCount() == 0) return false;
  using KD = CStage2_KekkaDlg;
  bool decided = false;
  HeadlessDesktop list;
  list.ScriptDialog(KD::IDD, [&](DialogDriver& d) {
    // A click toggles the box, so it is clicked only when ticked.
    if (d.Dialog().IsDlgButtonChecked(KD::IDC_HIDE_FS)) d.Click(KD::IDC_HIDE_FS);
    EXPECT_TRUE(GridDriver(d.Dialog(), KD::IDC_GRID).Click(KD::COL_MARK, 1));
    d.Click(KD::IDC_DECIDE);
    decided = d.Ended();
    // If deciding did not end the dialog, it is cancelled so that the command can return.
    if (!decided) d.Cancel();
  });
  DesktopServices* before = &plat::Desktop();
  const int stage = manager->GetStage();
  // The scripted desktop is a local object, so the former one must be put back before this
  // function returns; there is no return in between.
  plat::SetDesktop(&list);
  manager->SetStage(2);
  manager->SetComid(2, 7);
  manager->DoCommand(nullptr);
  manager->SetStage(stage);
  plat::SetDesktop(before);
  const CHokyoPattern* p = c->GetHkPattern(3);
  EXPECT_TRUE(decided && p) << "nothing decided";
  if (!decided || !p) return false;
  // These checks report a difference but do not change the returned true.
  EXPECT_EQ(p->GetSize(), 4);
  EXPECT_DOUBLE_EQ(p->GetSuiheiKankaku(), 1.5);
  EXPECT_DOUBLE_EQ(p->GetLength(0), 5.3);
  return true;
}

}  // namespace thinlayer

// Stratum recognition of the design case on small hand-made sections, the
// numbering of the strata, the drawing points of the loads and the
// automatic view rectangle.
#include <gtest/gtest.h>

#include <memory>

#include "core/case/case.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/stratum_poly.h"
#include "core/stability/rep_engine.h"
#include "platform/core/ui.h"
#include "tests/core/case/case_builders.h"
#include "tests/support/section_test_util.h"

namespace {

using case_test::BasicCase;
using case_test::SetPoints;
using section_test::XY;

const char* const kFailExisting = "地層認識に失敗しました。\n原地形が正しく入力されているか確認してください。";
const char* const kFailPlanned = "地層認識に失敗しました。\n計画地形が正しく入力されているか確認してください。";

using casefix::Existing;
using casefix::Planned;

CSpTisoPoly* PolyAt(CShapeArray* a, int i) { return static_cast<CSpTisoPoly*>(a->GetAt(i)); }

// Ground y = 10 over 0..20 with one stratum line y = 5: two strata, the
// upper first.
std::unique_ptr<CCase> LayeredCase() {
  auto c = BasicCase();
  SetPoints(Planned(*c), {{0, 10}, {20, 10}});
  SetPoints(c->GetShape(2, 0), {{0, 5}, {20, 5}});
  return c;
}

void ExpectPosts(CWnd* main) {
  const auto& m = main->Messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].message, static_cast<UINT>(WM_USER + 0x6F));
  EXPECT_EQ(m[0].wParam, static_cast<WPARAM>(1));
  EXPECT_EQ(m[0].lParam, static_cast<LPARAM>(0));
  EXPECT_TRUE(m[0].posted);
  EXPECT_EQ(m[1].message, static_cast<UINT>(WM_COMMAND));
  EXPECT_EQ(m[1].wParam, static_cast<WPARAM>(1126));
  EXPECT_TRUE(m[1].posted);
}

TEST(CaseRecognition, PlannedGroundAloneNamesAndNumbersItsStrata) {
  plat::ScopedHeadlessUi ui;
  auto c = LayeredCase();
  int count = -1, named = -1;
  ASSERT_TRUE(c->CreateTisoPolyProc(count, named));
  EXPECT_TRUE(ui->Shown().empty());
  EXPECT_EQ(count, 2);
  EXPECT_EQ(named, 2);
  CShapeArray* polys = Planned(*c)->GetPolyArray();
  ASSERT_NE(polys, nullptr);
  ASSERT_EQ(polys->GetSize(), 2);
  EXPECT_EQ(PolyAt(polys, 0)->m_prop.m_name, CString("地層1"));
  EXPECT_EQ(PolyAt(polys, 1)->m_prop.m_name, CString("地層2"));
  EXPECT_EQ(PolyAt(polys, 0)->m_tisoId, 1);
  EXPECT_EQ(PolyAt(polys, 1)->m_tisoId, 2);
  EXPECT_EQ(c->GetStg1EnginePtr()->SouGyaku.GetSize(), 2);
  ExpectPosts(ui->MainWindow());

  // Again after the user named and described the strata: the constants
  // stay and nothing is newly named.
  PolyAt(polys, 0)->m_prop.m_name = "粘土";
  PolyAt(polys, 1)->m_prop.m_name = "砂";
  PolyAt(polys, 1)->m_prop.m_gammaT = 19;
  ASSERT_TRUE(c->CreateTisoPolyProc(count, named));
  polys = Planned(*c)->GetPolyArray();
  EXPECT_EQ(count, 2);
  EXPECT_EQ(named, 0);
  EXPECT_EQ(PolyAt(polys, 0)->m_prop.m_name, CString("粘土"));
  EXPECT_EQ(PolyAt(polys, 1)->m_prop.m_name, CString("砂"));
  EXPECT_EQ(PolyAt(polys, 1)->m_prop.m_gammaT, 19);
}

TEST(CaseRecognition, ExistingGroundDrawnAloneBecomesThePlannedGround) {
  plat::ScopedHeadlessUi ui;
  auto c = BasicCase();
  SetPoints(Existing(*c), {{0, 10}, {20, 10}});
  SetPoints(c->GetShape(2, 0), {{0, 5}, {20, 5}});
  c->SetEnableHaraTikei(1);
  int count = 0, named = 0;
  ASSERT_TRUE(c->CreateTisoPolyProc(count, named));
  EXPECT_EQ(c->IsEnableHaraTikei(), 0);
  EXPECT_EQ(section_test::Coords(*Planned(*c)), section_test::Coords({{0, 10}, {20, 10}}));
  ASSERT_NE(Planned(*c)->GetPolyArray(), nullptr);  // recognised on the planned ground
  EXPECT_EQ(Existing(*c)->GetPolyArray(), nullptr);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(named, 2);
}

TEST(CaseRecognition, IdenticalGroundsSwitchTheExistingGroundOff) {
  plat::ScopedHeadlessUi ui;
  auto c = LayeredCase();
  SetPoints(Existing(*c), {{0, 10}, {20, 10}});
  auto* old = new CShapeArray;
  old->Add(new CSpTisoPoly);
  Existing(*c)->SetPolyArray(old);
  c->SetEnableHaraTikei(1);
  int count = 0, named = 0;
  ASSERT_TRUE(c->CreateTisoPolyProc(count, named));
  EXPECT_EQ(c->IsEnableHaraTikei(), 0);
  EXPECT_EQ(Existing(*c)->GetPolyArray(), nullptr);  // emptied with the switch off
  EXPECT_EQ(count, 2);
}

TEST(CaseRecognition, PlannedGroundAloneWithTheSwitchOnTurnsItOff) {
  plat::ScopedHeadlessUi ui;
  auto c = LayeredCase();
  c->SetEnableHaraTikei(1);
  int count = 0, named = 0;
  ASSERT_TRUE(c->CreateTisoPolyProc(count, named));
  EXPECT_EQ(c->IsEnableHaraTikei(), 0);
  EXPECT_EQ(count, 2);
}

// Existing ground y = 10 with the stratum line y = 5; the planned ground
// cuts down to y = 3 on the right.
TEST(CaseRecognition, ExcavationCutsThePlannedStrataFromTheExistingOnes) {
  plat::ScopedHeadlessUi ui;
  auto c = BasicCase();
  SetPoints(Existing(*c), {{0, 10}, {20, 10}});
  SetPoints(Planned(*c), {{0, 10}, {5, 10}, {15, 3}, {20, 3}});
  SetPoints(c->GetShape(2, 0), {{0, 5}, {20, 5}});
  c->SetEnableHaraTikei(1);
  int count = 0, named = 0;
  ASSERT_TRUE(c->CreateTisoPolyProc(count, named));
  EXPECT_TRUE(ui->Shown().empty());
  EXPECT_EQ(c->IsEnableHaraTikei(), 1);
  CShapeArray* base = Existing(*c)->GetPolyArray();
  CShapeArray* plan = Planned(*c)->GetPolyArray();
  ASSERT_NE(base, nullptr);
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(count, 2);  // of the existing ground
  EXPECT_EQ(named, 2);
  ASSERT_EQ(plan->GetSize(), 2);
  EXPECT_EQ(PolyAt(base, 0)->m_prop.m_name, CString("地層1"));
  EXPECT_EQ(PolyAt(base, 1)->m_prop.m_name, CString("地層2"));
  // The planned polygons were cut before the existing strata were named:
  // they take the numbers now and the constants when they are copied over.
  EXPECT_EQ(PolyAt(plan, 0)->m_prop.m_name, CString(""));
  EXPECT_EQ(PolyAt(plan, 0)->m_tisoId, 1);
  EXPECT_EQ(PolyAt(plan, 1)->m_tisoId, 2);
  c->CopyTisoPropToPlan();
  EXPECT_EQ(PolyAt(plan, 0)->m_prop.m_name, CString("地層1"));
  EXPECT_EQ(PolyAt(plan, 1)->m_prop.m_name, CString("地層2"));
  ExpectPosts(ui->MainWindow());
}

TEST(CaseRecognition, FillAboveTheExistingGroundMakesAnErrorStratum) {
  plat::ScopedHeadlessUi ui;
  auto c = BasicCase();
  SetPoints(Existing(*c), {{0, 10}, {20, 10}});
  SetPoints(Planned(*c), {{0, 10}, {5, 10}, {10, 12}, {15, 10}, {20, 10}});
  SetPoints(c->GetShape(2, 0), {{0, 5}, {20, 5}});
  c->SetEnableHaraTikei(1);
  int count = 0, named = 0;
  EXPECT_FALSE(c->CreateTisoPolyProc(count, named));
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_EQ(ui->Shown()[0].text,
            CString("計画地形が現地形をはみ出してるため計算ができません。(エラー地層が作成されています)\n"
                    "計画地形を修正してください。"));
  CShapeArray* plan = Planned(*c)->GetPolyArray();
  ASSERT_NE(plan, nullptr);
  ASSERT_EQ(plan->GetSize(), 3);
  EXPECT_EQ(PolyAt(plan, 0)->m_prop.m_name, CString("※エラー地層※"));  // the fill
  EXPECT_EQ(PolyAt(plan, 1)->m_tisoId, 1);
  EXPECT_EQ(count, 2);
  ExpectPosts(ui->MainWindow());  // posted before the check
}

TEST(CaseRecognition, FailuresShowTheirMessageAndKeepThePolygons) {
  {
    // Nothing drawn at all.
    plat::ScopedHeadlessUi ui;
    auto c = BasicCase();
    int count = 7, named = 7;
    EXPECT_FALSE(c->CreateTisoPolyProc(count, named));
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(ui->Shown()[0].text, CString(kFailPlanned));
    EXPECT_TRUE(ui->MainWindow()->Messages().empty());
    EXPECT_EQ(count, 7);
  }
  {
    // An existing ground of two equal points gives no polygon; the planned
    // ground keeps the polygons it had.
    plat::ScopedHeadlessUi ui;
    auto c = LayeredCase();
    int count = 0, named = 0;
    ASSERT_TRUE(c->CreateTisoPolyProc(count, named));
    CShapeArray* before = Planned(*c)->GetPolyArray();
    SetPoints(Existing(*c), {{0, 10}, {0, 10}});
    c->SetEnableHaraTikei(1);
    ui->ClearShown();
    ui->MainWindow()->ClearMessages();
    EXPECT_FALSE(c->CreateTisoPolyProc(count, named));
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(ui->Shown()[0].text, CString(kFailExisting));
    EXPECT_TRUE(ui->MainWindow()->Messages().empty());
    EXPECT_EQ(Planned(*c)->GetPolyArray(), before);
    EXPECT_EQ(Existing(*c)->GetPolyArray(), nullptr);
  }
}

TEST(CaseRecognition, CreateTisoPolyClosesAtTheViewBottom) {
  auto c = LayeredCase();
  c->SetAreaBottom(-4);
  EXPECT_EQ(c->CreateTisoPoly(1), 2);
  CShapeArray* polys = Planned(*c)->GetPolyArray();
  double l, r, t, b;
  ASSERT_TRUE(polys->GetAt(1)->RangeRect(l, r, t, b));
  EXPECT_EQ(b, -4);
  EXPECT_EQ(c->CreateTisoPoly(0), 0);  // no existing ground
  EXPECT_EQ(c->CreatePlanPoly(), 0);   // and so no polygons to cut
}

TEST(CaseRecognition, SoilConstantsCopyTowardsTheRecognisedGround) {
  auto c = BasicCase();
  auto make = [](const char* name) {
    auto* a = new CShapeArray;
    auto* p = new CSpTisoPoly;
    SetPoints(p, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    p->CalcInnerPoint();
    p->m_prop.m_name = name;
    a->Add(p);
    return a;
  };
  Existing(*c)->SetPolyArray(make("原"));
  Planned(*c)->SetPolyArray(make("計画"));
  c->SetEnableHaraTikei(0);
  c->CopyTisoPropToPlan();
  EXPECT_EQ(PolyAt(Existing(*c)->GetPolyArray(), 0)->m_prop.m_name, CString("計画"));
  PolyAt(Existing(*c)->GetPolyArray(), 0)->m_prop.m_name = "原";
  c->SetEnableHaraTikei(1);
  c->CopyTisoPropToPlan();
  EXPECT_EQ(PolyAt(Planned(*c)->GetPolyArray(), 0)->m_prop.m_name, CString("原"));
}

// A cut slope: the existing ground y = 10 over 0..30, the planned ground cut
// from (10, 10) down to (20, 4) and on at y = 4; the stratum lines y = 7 and
// y = 2 run from edge to edge, so they bound the strata under both grounds
// (y = 7 meets the cut at x = 15). Recognised first on the planned ground
// alone, the engineer names the strata and types their constants; then the
// existing ground is switched on (as stage 4 needs) and recognised again.
TEST(CaseRecognition, SwitchingTheExistingGroundOnKeepsTheSoilConstants) {
  struct Stratum {
    const char* name;
    double gammaT, gammaSat, c, phi;
  };
  const Stratum typed[] = {{"表土", 16, 17, 5, 20}, {"砂質土", 18, 19, 10, 30}, {"岩盤", 21, 22, 50, 35}};
  struct Case {
    const char* what;
    bool lowerLineKept;      // false: the line y = 2 is deleted before the second recognition
    int strata, newlyNamed;  // of the existing ground
    std::vector<const char*> names;
  };
  const Case cases[] = {
      {"the same stratum lines", true, 3, 0, {"表土", "砂質土", "岩盤"}},
      // Without the line y = 2 the lower polygon holds parts of two strata:
      // it is another stratum and asks for its constants.
      {"the lower line deleted", false, 2, 1, {"表土", "地層2"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    plat::ScopedHeadlessUi ui;
    auto c = BasicCase();
    SetPoints(Planned(*c), {{0, 10}, {10, 10}, {20, 4}, {30, 4}});
    SetPoints(c->GetShape(2, 0), {{0, 7}, {30, 7}});
    CShapeArray* lines = c->GetSpArray(SHAPE_STRATUM_LINE);
    const int lower = c->AddShape(SHAPE_STRATUM_LINE, "地層線2");
    SetPoints(lines->GetAt(lower), {{0, 2}, {30, 2}});
    int count = 0, named = 0;
    ASSERT_TRUE(c->CreateTisoPolyProc(count, named));
    ASSERT_EQ(count, 3);
    CShapeArray* plan = Planned(*c)->GetPolyArray();
    for (int i = 0; i < 3; ++i) {
      CTisoProp& p = PolyAt(plan, i)->m_prop;
      p.m_name = typed[i].name;
      p.m_gammaT = typed[i].gammaT;
      p.m_gammaSat = typed[i].gammaSat;
      p.m_c = typed[i].c;
      p.m_phi = typed[i].phi;
    }

    SetPoints(Existing(*c), {{0, 10}, {30, 10}});
    if (!k.lowerLineKept) {
      delete lines->GetAt(lower);
      lines->RemoveAt(lower);
      lines->SetActiveShapeId(0);
    }
    c->SetEnableHaraTikei(1);
    ASSERT_TRUE(c->CreateTisoPolyProc(count, named));
    EXPECT_TRUE(ui->Shown().empty());
    ASSERT_EQ(c->IsEnableHaraTikei(), 1);
    EXPECT_EQ(count, k.strata);
    EXPECT_EQ(named, k.newlyNamed);
    CShapeArray* base = Existing(*c)->GetPolyArray();
    ASSERT_EQ(base->GetSize(), static_cast<int>(k.names.size()));
    for (int i = 0; i < base->GetSize(); ++i) {
      SCOPED_TRACE(i);
      const CTisoProp& p = PolyAt(base, i)->m_prop;
      EXPECT_EQ(p.m_name, CString(k.names[static_cast<size_t>(i)]));
      const bool carried = p.m_name == CString(typed[i].name);
      EXPECT_EQ(p.m_gammaT, carried ? typed[i].gammaT : NO_VALUE);
      EXPECT_EQ(p.m_gammaSat, carried ? typed[i].gammaSat : NO_VALUE);
      EXPECT_EQ(p.m_c, carried ? typed[i].c : NO_VALUE);
      EXPECT_EQ(p.m_phi, carried ? typed[i].phi : NO_VALUE);
    }
    // The soil table's OK copies the existing ground's strata onto the
    // planned ground: the planned strata keep what the engineer typed.
    c->CopyTisoPropToPlan();
    plan = Planned(*c)->GetPolyArray();
    if (k.lowerLineKept) {
      ASSERT_EQ(plan->GetSize(), 3);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(PolyAt(plan, i)->m_prop.m_name, CString(typed[i].name));
        EXPECT_EQ(PolyAt(plan, i)->m_prop.m_phi, typed[i].phi);
      }
    }
  }
}

// ---- Loads ----

TEST(CaseRecognition, LoadDrawingFollowsTheGroundItStandsOn) {
  auto c = BasicCase();
  SetPoints(Existing(*c), {{0, 20}, {40, 20}});
  SetPoints(Planned(*c), {{0, 10}, {20, 10}});
  CShapeArray* loads = c->GetSpArray(5);
  loads->DeleteAll();
  auto load = [](double x) {
    auto* k = new CSpKaju;
    k->m_type = CSpKaju::TYPE_SYUTYU;
    k->m_q1 = 10;
    k->m_x1 = x;
    return k;
  };
  CSpKaju* onPlanned = load(5);
  CSpKaju* onExisting = load(30);  // beyond the planned ground
  CSpKaju* nowhere = load(50);
  loads->Add(onPlanned);
  loads->Add(onExisting);
  loads->Add(nowhere);
  nowhere->Add(50, 0);

  c->SetEnableHaraTikei(1);
  c->UpdateKajuDrawing(0);
  ASSERT_GT(onPlanned->GetSize(), 0);
  EXPECT_EQ(onPlanned->GetAt(0)->y, 10);
  ASSERT_GT(onExisting->GetSize(), 0);
  EXPECT_EQ(onExisting->GetAt(0)->y, 20);
  EXPECT_EQ(nowhere->GetSize(), 0);

  c->UpdateKajuDrawing(1);  // the existing ground counts only at stage 0
  EXPECT_GT(onPlanned->GetSize(), 0);
  EXPECT_EQ(onExisting->GetSize(), 0);
  c->SetEnableHaraTikei(0);
  c->UpdateKajuDrawing(0);
  EXPECT_EQ(onExisting->GetSize(), 0);
}

// ---- View rectangle ----

TEST(CaseViewAutoRange, RoundsOutwardToThePitches) {
  struct Case {
    const char* what;
    std::vector<XY> planned;
    double pitchX, pitchY, margin;
    double left, right, bottom, top;
  } cases[] = {
      // A single vertical line at x = 3: no width, so one pitch wide.
      {"vertical line", {{3, 2}, {3, 8}}, 10, 10, 10, 0, 10, -10, 10},
      {"flat line", {{-3, 5}, {12, 5}}, 10, 10, 10, -10, 20, -10, 10},
      {"slope", {{1, 12}, {7, 12}, {17, 3}, {23, 3}}, 5, 4, 2, 0, 25, 0, 12},
      {"negative pitch multiples", {{-12, -3}, {-1, -1}}, 5, 5, 10, -15, 0, -15, 0},
  };
  for (const Case& k : cases) {
    auto c = BasicCase();
    CShape* g = Planned(*c);
    for (const XY& p : k.planned) g->Add(p.x, p.y);
    c->SetGrid(k.pitchX, k.pitchY, 10, 10);
    c->SetAutoRangeMargin(k.margin);
    c->SetViewAutoRange();
    EXPECT_EQ(c->GetAreaLeft(), k.left) << k.what;
    EXPECT_EQ(c->GetAreaRight(), k.right) << k.what;
    EXPECT_EQ(c->GetAreaBottom(), k.bottom) << k.what;
    EXPECT_EQ(c->GetAreaTop(), k.top) << k.what;
  }
}

TEST(CaseViewAutoRange, TakesEveryLineOfTheSection) {
  auto c = BasicCase();
  SetPoints(Planned(*c), {{0, 10}, {20, 10}});
  SetPoints(Existing(*c), {{-7, 12}, {20, 12}});
  SetPoints(c->GetShape(2, 0), {{0, 5}, {26, 5}});
  c->SetViewAutoRange();
  EXPECT_EQ(c->GetAreaLeft(), -10);
  EXPECT_EQ(c->GetAreaRight(), 30);
  EXPECT_EQ(c->GetAreaBottom(), -10);
  EXPECT_EQ(c->GetAreaTop(), 20);
  SetPoints(c->GetShape(4, 0), {{0, 31}, {5, 31}});  // water line
  c->SetViewAutoRange();
  EXPECT_EQ(c->GetAreaTop(), 40);
}

TEST(CaseViewAutoRange, NothingChangesWithoutTheFlagOrWithoutLines) {
  auto c = BasicCase();
  c->SetArea(1, 2, 3, 4);
  c->SetViewAutoRange();  // no line drawn
  EXPECT_EQ(c->GetAreaLeft(), 1);
  EXPECT_EQ(c->GetAreaTop(), 3);
  SetPoints(Planned(*c), {{0, 10}, {20, 10}});
  c->SetAutoRange(0);
  c->SetViewAutoRange();
  EXPECT_EQ(c->GetAreaRight(), 2);
  EXPECT_EQ(c->GetAreaBottom(), 4);
}

}  // namespace

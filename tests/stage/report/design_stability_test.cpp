// The front of chapter 4 of the design-method report read from its page
// model: the stability before reinforcement on the specified slip surface
// (recomputed: the hand-worked straight slip) and on the registered
// surfaces of a repeated search, the back-calculation pages and the page of
// the arrangement conditions; the order of the whole chapter and the kind of
// its closing facing section.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stages/kikaku_hani.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_manager.h"
#include "platform/core/print_job.h"
#include "tests/stage/report/stage0_job.h"

namespace {

using stage0_test::Stage0Job;

void PrintChapter4(Stage0Job& t) {
  t.Open();
  t.stage.PrintSekkei();
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
}

// Registers slip surfaces of stage 1 (0 A, 1 B, 2 C): the straight slip of
// the slope each time.
void RegisterSlips(Stage0Job& t, std::initializer_list<int> arcs) {
  CStg1Engine* e = t.c->GetStg1EnginePtr();
  e->SetRepeat(1);
  e->SetRepeatStyle(0);
  for (int arc : arcs) {
    auto* slip = new CSpSuberi;
    slip->Add(4, 10);
    slip->Add(16, 4);
    for (int i = 0; i < 2; ++i) slip->SetStrengthType(i, 2);  // the strata's constants
    t.c->SetSuberi(arc, slip);
  }
}

// The specified slip surface (4,10)-(16,4) of the slope, worked by hand:
// two slices, ΣT = 2 · 72.45 = 144.90, ΣS = 2 · 150.74 = 301.48, Σl = 13.416,
// ΣA = 18; Fs = 301.48 / 144.90 = 2.080. No earthquake: block "5".
TEST(DesignStability, SpecifiedSlipRecomputed) {
  Stage0Job t;
  PrintChapter4(t);
  EXPECT_EQ(t.Names("PlanAccount8.gfm"), (std::vector<std::string>{"0", "5"}));
  const PlacedBlock* b = t.Blocks("PlanAccount8.gfm", "5")[0];
  EXPECT_EQ(stage0_test::Trim(b->SlotText(161)), "2.080");
  EXPECT_EQ(stage0_test::Trim(b->SlotText(164)), "301.48");
  EXPECT_EQ(stage0_test::Trim(b->SlotText(165)), "144.90");
  EXPECT_EQ(stage0_test::Trim(b->SlotText(169)), "18.00");
  EXPECT_EQ(b->SlotText(171), "常時");
  EXPECT_FALSE(b->SlotText(170).IsEmpty());
  // No back-calculated part: no back-calculation pages although a quantity is set.
  EXPECT_TRUE(t.Blocks("PlanAccount8_CFai.gfm").empty());
  // The arrangement page follows.
  EXPECT_FALSE(t.Blocks("PlanAccount9.gfm", "14").empty());
}

// Earthquake check on a permanent slope: both states in block "6" with Kh;
// a temporary slope prints its own state name and Fsp of index 2.
TEST(DesignStability, SpecifiedSlipStates) {
  {
    Stage0Job t;
    t.c->GetStg1EnginePtr()->Quake = 1;
    t.c->GetStg1EnginePtr()->Kh = 0.15;
    PrintChapter4(t);
    auto b = t.Blocks("PlanAccount8.gfm", "6");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_FALSE(b[0]->SlotText(172).IsEmpty());
    EXPECT_NE(b[0]->SlotText(178).Find("0.15"), -1);
  }
  {
    Stage0Job t;
    CStg1Engine* e = t.c->GetStg1EnginePtr();
    e->Quake = 1;
    e->Model = 1;
    e->PFs[2] = 1.05;
    PrintChapter4(t);
    auto b = t.Blocks("PlanAccount8.gfm", "5");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->SlotText(171), "仮設");
    EXPECT_EQ(stage0_test::Trim(b[0]->SlotText(162)), "1.050");
  }
}

// A repeated search with A and C registered: two columns (A in column 0,
// C in column 1) and table "3" (normal) and "13" (earthquake).
TEST(DesignStability, RegisteredSurfacesAandC) {
  Stage0Job t;
  RegisterSlips(t, {0, 2});
  t.c->GetStg1EnginePtr()->Quake = 1;
  PrintChapter4(t);
  EXPECT_EQ(t.Names("PlanAccount8.gfm"), (std::vector<std::string>{"0", "10", "3", "11", "13"}));
  const PlacedBlock* normal = t.Blocks("PlanAccount8.gfm", "3")[0];
  EXPECT_EQ(normal->SlotText(113), "円弧A");
  EXPECT_EQ(normal->SlotText(133), "円弧C");
  // Both columns hold the hand-worked slip: Fs 2.080, ΣS 301.48.
  EXPECT_EQ(stage0_test::Trim(normal->SlotText(101)), "2.080");
  EXPECT_EQ(stage0_test::Trim(normal->SlotText(121)), "2.080");
  EXPECT_EQ(stage0_test::Trim(normal->SlotText(127)), "301.48");
  EXPECT_EQ(t.Blocks("PlanAccount8.gfm", "10")[0]->SlotText(100), "常時");
  EXPECT_EQ(t.Blocks("PlanAccount8.gfm", "11")[0]->SlotText(100), "地震時");
  // No back-calculation after a repeated search.
  EXPECT_TRUE(t.Blocks("PlanAccount8_CFai.gfm").empty());
}

// SERAC: A on the normal page, B on the earthquake page; without B only the
// normal page. A temporary slope names its page "仮設".
TEST(DesignStability, SeracPagesBySurface) {
  struct {
    std::initializer_list<int> arcs;
    int model;
    std::vector<std::string> blocks;
  } cases[] = {
      {{0, 1}, 0, {"0", "10", "2", "11", "12"}},
      {{0, 2}, 0, {"0", "10", "2"}},
      {{1}, 0, {"0", "11", "12"}},
      {{0, 1}, 1, {"0", "10", "2"}},
  };
  for (const auto& k : cases) {
    Stage0Job t;
    t.c->SetKohoType(3);
    RegisterSlips(t, k.arcs);
    t.c->GetStg1EnginePtr()->Quake = 1;
    t.c->GetStg1EnginePtr()->Model = k.model;
    t.Open();
    t.stage.PrintSekkeiEnko();
    t.job.SetEnd();
    EXPECT_EQ(t.Names("PlanAccount8.gfm"), k.blocks) << k.model;
    auto head = t.Blocks("PlanAccount8.gfm", "10");
    if (!head.empty()) {
      EXPECT_EQ(head[0]->SlotText(100), k.model == 1 ? "仮設" : "常時");
    }
  }
}

// Straight lines without a selected result: the line places are dashes and
// the point values blank; the table is still the one-line block.
TEST(DesignStability, LineWithoutSelectedResult) {
  Stage0Job t;
  RegisterSlips(t, {1});
  t.c->GetStg1EnginePtr()->SetRepeatStyle(1);
  PrintChapter4(t);
  auto b = t.Blocks("PlanAccount8_Line.gfm", "2");
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0]->SlotText(113), "直線B");
  EXPECT_EQ(b[0]->SlotText(104), "");
  EXPECT_EQ(b[0]->SlotText(115), "     -");
  EXPECT_EQ(b[0]->SlotText(119), "     -");
}

// A registered result of two lines: the bend in XM, YM (slots 115, 116), the
// head, the end of the record, in XH, YH (117, 118) and the head line's
// angle in rAH (119), not the average layer thickness.
TEST(DesignStability, TwoLineResultPlacesBendHeadAndHeadAngle) {
  Stage0Job t;
  RegisterSlips(t, {0});
  t.c->GetStg1EnginePtr()->SetRepeatStyle(1);
  CRepEngine* rep = t.c->GetStg1RepEng();
  ASSERT_NE(rep, nullptr);
  auto* mesh = new CRepMesh(1, 1);
  auto* node = new CRepPoint;
  auto* p = new CRepPoint;
  p->SetPoint(CDPoint(20, 0));
  p->m_radius = 30;
  p->m_depth = 2.5;
  p->m_Fs[0] = 1.2;
  p->m_lineInfo.m_pt1 = CDPoint(20, 0);
  p->m_lineInfo.m_pt2 = CDPoint(4, 10);   // end: the head
  p->m_lineInfo.m_pt3 = CDPoint(12, 4);   // bend
  p->m_lineInfo.m_angle1 = 30;
  p->m_lineInfo.m_angle2 = 60;
  p->SetABC(0);
  node->AddChild(p);
  mesh->SetRepPoint(0, 0, node);
  rep->DeleteResultAll();
  rep->SetResultMesh(mesh);
  rep->GetSerial(true);
  ASSERT_EQ(rep->GetSelectABCpt(0), p);
  PrintChapter4(t);
  std::vector<const PlacedBlock*> blocks;
  for (const PlacedBlock* b : t.Blocks("PlanAccount8_Line.gfm"))
    if (b->SlotText(113) == "直線A") blocks.push_back(b);
  ASSERT_EQ(blocks.size(), 1u);
  const PlacedBlock* b = blocks[0];
  EXPECT_EQ(stage0_test::Trim(b->SlotText(115)), "12.000");
  EXPECT_EQ(stage0_test::Trim(b->SlotText(116)), "4.000");
  EXPECT_EQ(stage0_test::Trim(b->SlotText(117)), "4.000");
  EXPECT_EQ(stage0_test::Trim(b->SlotText(118)), "10.000");
  EXPECT_EQ(stage0_test::Trim(b->SlotText(119)), "60.00");
}

// The arrangement conditions: tiers as one number or a range, the
// inclination by mode, the listed spacings, the length mode and the τc/Fsa
// block by the states checked.
TEST(DesignArrangement, ConditionTexts) {
  struct {
    int from, to;
    const char* tiers;
    int list;
    const char* spacing;
    int perpendicular;
    const char* first;
    int quake, model;
    const char* values;
  } cases[] = {
      {3, 3, "3 (段)", 1, "1.50、2.00 (m)", 0, "1", 0, 0, "10"},
      {2, 5, "2 ～ 5 (段)", 0, "1.00 ～ 2.00 (m)", 1, "2", 1, 0, "11"},
      {2, 5, "2 ～ 5 (段)", 0, "1.00 ～ 2.00 (m)", 0, "1", 1, 1, "12"},
  };
  for (const auto& k : cases) {
    Stage0Job t;
    CStg2Engine* e = t.c->GetStg2EnginePtr();
    e->DanFrom = k.from;
    e->DanTo = k.to;
    e->KankakuNini = k.list;
    e->KankakuList[0] = 1.5;
    e->KankakuList[1] = 2;
    for (int i = 2; i < 5; ++i) e->KankakuList[i] = NO_VALUE;
    e->KankakuFrom = 1;
    e->KankakuTo = 2;
    e->KakudoChokkaku = k.perpendicular;
    e->KakudoFrom = e->KakudoTo = 15;
    e->NagasaMode = 0;
    e->LFrom = 3;
    e->LTo = 5;
    e->AddMatName("異形棒鋼", "SD345", "D19", "D25");
    t.c->GetStg1EnginePtr()->Quake = k.quake;
    t.c->GetStg1EnginePtr()->Model = k.model;
    t.Open();
    t.stage.PrintSekkeiHaitiJouken();
    t.job.SetEnd();
    EXPECT_EQ(t.Names("PlanAccount9.gfm"),
              (std::vector<std::string>{"0", k.first, "3", "7", "9", k.values, "14"}))
        << k.from << k.to;
    const PlacedBlock* head = t.Blocks("PlanAccount9.gfm", "0")[0];
    EXPECT_EQ(head->SlotText(211), k.tiers);
    EXPECT_EQ(head->SlotText(213), k.spacing);
    const PlacedBlock* incline = t.Blocks("PlanAccount9.gfm", k.first)[0];
    EXPECT_EQ(incline->SlotText(212), k.perpendicular ? "のり面に直角 (水平から10°より小さくなる場合は10°とする)" : "15.00 (°)");
    EXPECT_EQ(t.Blocks("PlanAccount9.gfm", "3")[0]->SlotText(214), "挿入長を3.00 ～ 5.00(m) で検討する。");
    EXPECT_EQ(t.Blocks("PlanAccount9.gfm", "7")[0]->SlotText(215), "SD345 D19 ～ D25 を使用する。");
    // The fixture's τc 1.6/2.4/2.4 and Fsa 2.0/1.5/1.5 by state index.
    const PlacedBlock* values = t.Blocks("PlanAccount9.gfm", k.values)[0];
    EXPECT_EQ(stage0_test::Trim(values->SlotText(217)), k.model == 1 ? "2.4" : "1.6");
    EXPECT_EQ(stage0_test::Trim(values->SlotText(219)), k.model == 1 ? "1.50" : "2.00");
  }
}

// Methods with their own spacing candidates: the unit net's smallest and
// largest candidate in use; none in use leaves the text empty; the
// effective anchorage length mode; the upward inclination of the unit net.
TEST(DesignArrangement, MethodSpacingsAndModes) {
  Stage0Job t;
  t.c->SetKohoType(8);
  CStg2Engine* e = t.c->GetStg2EnginePtr();
  CStg2Incident* inc = e->GetIncident();
  e->HaitiKousei = 1;
  for (int k = 0; k < 5; ++k) inc->PatternUTN[k] = CDPoint(1.0 + 0.5 * k, 1.0);
  inc->PatternUTN[0].flag = 0;
  inc->PatternUTN[1].flag = 1;  // 1.50
  inc->PatternUTN[2].flag = 1;  // 2.00
  e->KakudoChokkaku = 1;
  e->UtnKatamuki = 1;
  e->UtnKatamukiKakudo = 5;
  e->UtnKakudoMin = 10;
  e->NagasaMode = 1;
  e->L2From = e->L2To = 2;
  t.Open();
  t.stage.PrintSekkeiHaitiJouken();
  EXPECT_EQ(t.stage.GetPrintValue(213), "1.50、2.00 (m)");
  EXPECT_EQ(t.stage.GetPrintValue(212), "地表面に対して直角から上向きに5.00(°) (ただしα≧10.00°)");
  EXPECT_EQ(t.stage.GetPrintValue(214), "不動地山への有効定着長を2.00(m) で検討する。");
  inc->PatternUTN[1].flag = inc->PatternUTN[2].flag = 0;
  t.stage.PrintSekkeiHaitiJouken();
  t.job.SetEnd();
  EXPECT_EQ(t.stage.GetPrintValue(213), "");
  EXPECT_EQ(t.Names("PlanAccount9.gfm")[1], "1");
  EXPECT_FALSE(t.Blocks("PlanAccount9.gfm", "4").empty());
}

}  // namespace

namespace {

using stage0_test::Stage0Job;

// The back-calculation on the specified slip: the whole surface or a part
// of it back-calculated, the quantity, the earthquake page. The sums of the
// hand-worked slip (two slices): Σ(T) = 144.90, Σl = 13.416, Σ(N − U) =
// 2 · 144.90 = 289.80; with one slice of known strength ΣS of it = 150.74.
TEST(DesignBackCalculation, BlocksAndSums) {
  struct {
    int known;  // segments of known strength (0: the whole surface back-calculated)
    int quantity, quake;
    std::vector<std::string> first, result, quakeBlocks;
  } cases[] = {
      {0, 2, 0, {"1", "9"}, {"0", "2", "7"}, {}},
      {0, 1, 1, {"2", "9"}, {"0", "2", "7"}, {"2", "11", "15"}},
      {1, 2, 0, {"3", "9"}, {"0", "3", "7", "10"}, {}},
  };
  for (const auto& k : cases) {
    Stage0Job t;
    auto* slip = dynamic_cast<CSpSuberi*>(t.c->GetActiveShape(3));
    ASSERT_NE(slip, nullptr);
    // Three vertices: two segments, the second of known strength when asked.
    slip->DeleteAll();
    slip->Add(4, 10);
    slip->Add(10, 7);
    slip->Add(16, 4);
    for (int i = 0; i < 3; ++i) slip->SetStrengthType(i, i >= 1 && k.known ? 2 : 0);
    CStg1Engine* e = t.c->GetStg1EnginePtr();
    e->GyakuType = k.quantity;
    e->Quake = k.quake;
    e->SiteiFs0 = 1.0;
    t.Open();
    t.stage.PrintSekkeiGyaku();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    EXPECT_EQ(t.Names("PlanAccount8_CFai.gfm"), k.first) << k.known << k.quantity;
    EXPECT_EQ(t.Names("PlanAccount8_2_CFai.gfm"), k.result) << k.known << k.quantity;
    EXPECT_EQ(t.Names("PlanAccount8_CFai_Quake.gfm"), k.quakeBlocks);
    const PlacedBlock* b = t.Blocks("PlanAccount8_CFai.gfm", k.first[0].c_str())[0];
    EXPECT_EQ(stage0_test::Trim(b->SlotText(183)), "144.90");
    if (k.known) {
      EXPECT_EQ(stage0_test::Trim(b->SlotText(184)), "6.708");
      EXPECT_EQ(stage0_test::Trim(b->SlotText(185)), "144.90");
      EXPECT_EQ(stage0_test::Trim(b->SlotText(187)), "150.74");
    } else {
      EXPECT_EQ(stage0_test::Trim(b->SlotText(184)), "13.416");
      EXPECT_EQ(stage0_test::Trim(b->SlotText(185)), "289.80");
    }
  }
  // No back-calculated quantity: nothing although the surface has such parts.
  Stage0Job t;
  auto* slip = dynamic_cast<CSpSuberi*>(t.c->GetActiveShape(3));
  for (int i = 0; i < slip->GetSize(); ++i) slip->SetStrengthType(i, 0);
  t.c->GetStg1EnginePtr()->GyakuType = 0;
  t.Open();
  t.stage.PrintSekkeiGyaku();
  t.job.SetEnd();
  EXPECT_TRUE(t.Blocks("PlanAccount8_CFai.gfm").empty());
}

}  // namespace

namespace {

// Unset arrangement settings print blanks, never the no-value number.
TEST(DesignArrangement, UnsetValuesAreBlank) {
  stage0_test::Stage0Job t;
  CStg2Engine* e = t.c->GetStg2EnginePtr();
  e->DanFrom = e->DanTo = -1;
  e->KankakuNini = 0;
  e->KankakuFrom = e->KankakuTo = NO_VALUE;
  e->KakudoChokkaku = 0;
  e->KakudoFrom = e->KakudoTo = NO_VALUE;
  e->NagasaMode = 0;
  e->LFrom = e->LTo = NO_VALUE;
  t.Open();
  t.stage.PrintSekkeiHaitiJouken();
  t.job.SetEnd();
  EXPECT_EQ(t.stage.GetPrintValue(211), " (段)");
  EXPECT_EQ(t.stage.GetPrintValue(213), " (m)");
  EXPECT_EQ(t.stage.GetPrintValue(212), " (°)");
  EXPECT_EQ(t.stage.GetPrintValue(214), "挿入長を(m) で検討する。");
}

}  // namespace

// The whole chapter in its order: the stability before reinforcement, the
// arrangement conditions, the list of trials, the safety after the
// arrangement, the members and one member.
TEST(DesignStability, ChapterOrder) {
  Stage0Job t;
  PrintChapter4(t);
  std::vector<std::string> order;
  for (const PrintPage& p : t.job.GetPages())
    for (const PlacedBlock& b : p.blocks)
      if (order.empty() || order.back() != b.templateName.str()) order.push_back(b.templateName.str());
  auto at = [&](const char* form) { return std::find(order.begin(), order.end(), form) - order.begin(); };
  const std::vector<const char*> forms = {"PlanAccount8.gfm", "PlanAccount9.gfm", "PlanAccount10.gfm",
                                          "PlanAccount11.gfm", "PlanAccount12.gfm", "PlanAccount13.gfm"};
  for (size_t i = 0; i < forms.size(); ++i) {
    ASSERT_LT(at(forms[i]), static_cast<long>(order.size())) << forms[i];
    if (i > 0) { EXPECT_LT(at(forms[i - 1]), at(forms[i])) << forms[i]; }
  }
}

// The facing design closing the chapter takes the simplified section of the
// family the facing results were computed with; the trapezoid frame is asked
// for before the plain frame, the RT frame after the secondary products.
TEST(DesignStability, FacingSectionKind) {
  const struct {
    int kindHan, kind;
  } cases[] = {{0, 11}, {17, 13}, {22, 14}, {24, 16}, {37, 17}, {23, 15}};
  for (const auto& k : cases) {
    Stage0Job t;
    t.c->GetHanManager()->m_JoukenCalc.m_nKindHan = k.kindHan;
    EXPECT_EQ(t.stage.SekkeiHanKind(), k.kind) << k.kindHan;
  }
}

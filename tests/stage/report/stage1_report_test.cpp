// The stage-1 report read from its page model: the frame-load report against
// hand calculations, the search conditions, the stability account and its
// evaluation pages, the input chapters and the result lists, and cases with
// missing data that print what they have.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/section/crack.h"
#include "core/section/load.h"
#include "core/stability/arc_limit.h"
#include "core/stability/arc_set.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/recording_dc.h"
#include "tests/stage/report/report_case.h"

namespace {
using namespace report_test;

// ---- Frame loads ----

struct FrameLoadJob {
  // Declared first so that it is constructed before the case, the stage and the job and destroyed
  // after them; the destructor body's EndPrinting also runs while it is still alive.
  SettingsGuard guard;
  SlopeCase c{Straight()};
  CStage1 stage;
  CInsAll3 job;
  CSpKaju* load;
  // Builds a case with one distributed load from x = 2 to x = 8, a span of 6, whose frame data
  // match the hand calculation of the tests. The print settings are reset before anything else, so
  // choices made by an earlier test cannot reach this one.
  FrameLoadJob() {
    CStageManage::ResetPrintSettings();
    stage.SetCasePtr(c.get());
    load = c.AddLoad();
    load->m_x1 = 2;
    load->m_x2 = 8;
    load->m_q1 = load->m_q2 = 1;
    load->SetName("枠荷重");
    sWakuInpKaju& w = load->m_waku;
    // The section is given in millimetres and the spans in metres: 200 enters the hand calculation
    // as 0.2, and the filling thickness of 100 as 0.1.
    w.B = w.H = 200;
    w.spanX = w.spanY = 2.0;
    w.gamma = 24;
    w.gammaE = 18;
    w.He = 100;
    w.bInfill = 0;
    // This is the L of the q' formula: 0.912 · 7.5 / 6 = 1.14.
    w.work = 7.5;
    // The form prints the active load of shape array 5, so the last entry of the array is made
    // active. Setting the id to -1 gives the form without values.
    c->GetSpArray(5)->SetActiveShapeId(c->GetSpArray(5)->GetSize() - 1);
    job.BeginPrinting();
  }
  ~FrameLoadJob() { job.EndPrinting(); }
  // Returns the first load block of that name on any page, or nullptr if none was placed. It
  // points into the job's own pages, so fetch it after the printing call, not before.
  const PlacedBlock* Block(const char* name) const {
    for (const PrintPage& p : job.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == "st0_Kajyu.gfm" && b.name == name) return &b;
    return nullptr;
  }
};

// W = b·h·(lx + ly − b)·γc = 0.2 · 0.2 · 3.8 · 24 = 3.648; q = W / (lx·ly) =
// 0.912; with 100 mm of filling at 18: + 1.8 · 1.8 · 0.1 · 18 = 5.832, W =
// 9.480, q = 2.370. q' = q · L / span = 0.912 · 7.5 / 6 = 1.14.
TEST(Stage1FrameLoads, WeightAndLoadByHand) {
  // The job is handed straight to PrintWakuKaju instead of being set on the stage. Afterwards the
  // job must be closed and the stage must hold no job, so the call has to undo whatever it
  // attached.
  FrameLoadJob f;
  f.stage.PrintWakuKaju(&f.job);
  ASSERT_TRUE(f.job.GetErrors().empty()) << f.job.GetErrors()[0].str();
  EXPECT_FALSE(f.job.IsJobOpen());
  EXPECT_EQ(f.stage.GetInsAll(), nullptr);
  ASSERT_GE(f.job.GetPageCount(), 1);
  const PrintPage* page = f.job.GetPage(1);
  bool title = false;
  for (const PlacedBlock& b : page->blocks)
    if (b.templateName == "CaseMemoT.gfm" && b.name == "1") title = b.SlotText(1) == CString("のり枠荷重計算書");
  EXPECT_TRUE(title);
  // Blocks 12 and 13 are alternatives: 13 stands for a frame without filling, 12 for one with
  // filling. Exactly one of them may appear, always together with the closing block 14.
  ASSERT_NE(f.Block("13"), nullptr);
  EXPECT_EQ(f.Block("12"), nullptr);
  const PlacedBlock* last = f.Block("14");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(Trimmed(f.Block("13")->SlotText(15)), CString("3.648"));
  EXPECT_EQ(Trimmed(last->SlotText(16)), CString("0.912"));
  // Not trimmed, unlike the numbers around it: the dash of a value that does not apply is compared
  // with its leading blanks. Slot 27 carries the filling thickness when there is a filling.
  EXPECT_EQ(f.Block("13")->SlotText(27), CString("  -"));
  EXPECT_EQ(f.Block("13")->SlotText(11), CString("  -"));
  EXPECT_EQ(Trimmed(last->SlotText(17)), CString("1.14"));
  EXPECT_EQ(f.Block("11")->SlotText(20), CString("枠荷重"));
}

// Covers the branch with filling, where the clear opening is 2.0 − 0.2 = 1.8 each way: 3.648 +
// 5.832 = 9.480, and 9.480 / (2.0 · 2.0) = 2.370. Both are independent of the load's span, so they
// still print when that span is zero.
TEST(Stage1FrameLoads, FillingAndZeroSpan) {
  FrameLoadJob f;
  f.load->m_waku.bInfill = 1;
  f.load->m_x2 = f.load->m_x1;  // no span: q' has no value
  f.stage.PrintWakuKaju(&f.job);
  ASSERT_NE(f.Block("12"), nullptr);
  EXPECT_EQ(f.Block("13"), nullptr);
  const PlacedBlock* last = f.Block("14");
  EXPECT_EQ(Trimmed(f.Block("12")->SlotText(15)), CString("9.480"));
  EXPECT_EQ(Trimmed(last->SlotText(16)), CString("2.370"));
  EXPECT_EQ(Trimmed(f.Block("12")->SlotText(27)), CString("100"));
  // A division by the zero span must leave the slot blank; no infinity or zero may be printed as
  // q'.
  EXPECT_EQ(Trimmed(last->SlotText(17)), CString(""));
}

// The load stays in the array and only the selection is taken away. The form must still come out,
// in its variant without filling, with the weight left blank.
TEST(Stage1FrameLoads, WithoutALoadPrintsTheBareForm) {
  FrameLoadJob f;
  f.c->GetSpArray(5)->SetActiveShapeId(-1);
  f.stage.PrintWakuKaju(&f.job);
  ASSERT_NE(f.Block("14"), nullptr);
  EXPECT_EQ(Trimmed(f.Block("13")->SlotText(15)), CString(""));
}

// ---- Search conditions ----

CRepEngine* Engine(ReportJob& r) { return r.c->GetStg1RepEng(); }

// The caller passes the circle title in both cases; with m_bAveH set, the stage itself turns 円弧
// into 直線 and uses the line template. The second check makes sure that the circle template's title
// block is not placed as well.
TEST(Stage1Conditions, StraightLineKeyPrintsTheLinePages) {
  ReportJob r(Straight());
  Engine(r)->GetRepKey()->m_bAveH = 1;
  r.stage.PrintEnkoJouken(0, "繰り返し円弧計算条件", 0);
  EXPECT_EQ(r.Slot("Enko_Syousa_Line.gfm", "0", 0, 0), CString("繰り返し直線計算条件"));
  EXPECT_TRUE(r.Blocks("Enko_Syousa_Ichran.gfm", "0").empty());
}

// With the earthquake the planned safety factor of the earthquake and Kh
// stand under "(5) 計画安全率", above "(6) 計算式", on the circle and the
// line pages alike.
TEST(Stage1Conditions, EarthquakePlannedFactorUnderItsHeading) {
  for (int line : {0, 1}) {
    for (int choice : {1, 2}) {
      ReportJob r(Straight());
      Engine(r)->GetRepKey()->m_bAveH = line;
      r.stage.m_nQuakePrn = choice;
      r.stage.PrintEnkoJouken(1, "繰り返し円弧計算条件", 0);
      // The job is ended before its page is drawn, and the drawn texts are read instead of the
      // slots, because only the drawing tells where the headings stand relative to each other.
      r.End();
      CRecordingDC dc;
      dc.SetPrinting(true);
      r.job.DrawPage(&dc, 1, r.job.GetPageCount());
      // Zero means "not found", which the assertions below rely on. As y falls down the page, a
      // text that stands higher has the greater y, so each EXPECT_GT reads "stands above".
      int planned = 0, quake = 0, formula = 0, strength = 0;  // MM_TWIPS: y falls down the page
      for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
        const std::string s = op.text.str();
        // rfind with position 0 is a prefix test: it accepts only texts that begin with the
        // heading. The earthquake factor is looked for anywhere in the text, since its label need
        // not come first.
        if (s.rfind("(5) 計画安全率", 0) == 0) planned = op.pts[0].y;
        if (s.find("計画安全率(地震時)") != std::string::npos) quake = op.pts[0].y;
        if (s.rfind("(6) 計算式", 0) == 0) formula = op.pts[0].y;
        if (s.rfind("(7) すべり面の強度", 0) == 0) strength = op.pts[0].y;
      }
      ASSERT_NE(quake, 0) << line << choice;
      ASSERT_NE(planned, 0) << line << choice;
      ASSERT_NE(formula, 0) << line << choice;
      EXPECT_GT(planned, quake) << line << choice;
      EXPECT_GT(quake, formula) << line << choice;
      EXPECT_GT(formula, strength) << line << choice;
    }
  }
}

// The items of the conditions are numbered in a row, (1) to (8), with or
// without a range of the slip surfaces (without one, "(3) 通過させない地層"
// was followed by "(5) 計画安全率": the range's item (4) says "なし"), on
// the circle and the straight-line pages alike (the line page went from
// "(1) 探索方法" to "(3)": its shapes are item (2)).
TEST(Stage1Conditions, ItemsNumberedInARowWithOrWithoutARange) {
  for (int page = 0; page < 4; ++page) {
    // The four runs are the pairs of both switches: page 0 is no range on circles, 1 a range on
    // circles, 2 no range on lines and 3 a range on lines.
    const int range = page % 2, line = page / 2;
    SCOPED_TRACE(testing::Message() << "range " << range << " line " << line);
    ReportJob r(Straight());
    Engine(r)->GetRepKey()->m_bAveH = line;
    CArcLimit& lim = Engine(r)->m_Limit;
    lim.m_bUseX = range;
    lim.m_dXMin = 2;
    lim.m_dXMax = 8;
    r.stage.PrintEnkoJouken(0, "繰り返し円弧計算条件", 0);
    r.End();
    CRecordingDC dc;
    dc.SetPrinting(true);
    r.job.DrawPage(&dc, 1, r.job.GetPageCount());
    std::vector<int> items;
    std::string rangeItem;
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
      const std::string t = op.text.str();
      // Collects the digit of each text that starts with a bracketed single digit, in drawing
      // order. Comparing the whole vector with 1 to 8 catches a gap, a repeated number and a wrong
      // order at once.
      if (t.size() >= 3 && t[0] == '(' && t[1] >= '1' && t[1] <= '9' && t[2] == ')') items.push_back(t[1] - '0');
      if (t.rfind("(4)", 0) == 0) rangeItem = t;
    }
    const std::vector<int> inARow = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(items, inARow);
    EXPECT_EQ(rangeItem, range ? "(4) すべり面の範囲" : "(4) すべり面の範囲 : なし");
  }
}

// The table pairs the half-pitch mesh with the outer tracing count: 0 means no tracing, -1 tracing
// without a limit, and a positive number that many rounds. When both are on, their texts are
// joined by 、 and when both are off the slot reads なし.
TEST(Stage1Conditions, SecondaryTracingTexts) {
  struct {
    int half, count;
    const char* text;
  } cases[] = {
      {0, 0, "なし"},
      {1, 0, "ピッチ1/2のメッシュ作成"},
      {1, -1, "ピッチ1/2のメッシュ作成、外周追跡する(回数制限なし)"},
      {0, 3, "外周追跡する(3回)"},
  };
  for (const auto& k : cases) {
    ReportJob r(Straight());
    CRepEngine* e = Engine(r);
    // The conditions describe the selected arc set, so the set that is changed next has to be the
    // selected one; both use index 0.
    e->SetSelArcSet(0);
    e->GetArcSet(0)->m_bInnerMesh = k.half;
    e->GetArcSet(0)->m_nOuterCount = k.count;
    r.stage.PrintEnkoJouken(0, "繰り返し円弧計算条件", 0);
    EXPECT_EQ(r.Slot("Enko_Syousa_Ichran.gfm", "1", 0, 15), CString(k.text)) << k.text;
  }
}

// Three points go in a row, so seven need three rows and the last row holds one point. Point i is
// (i + 1, 10 + i): the seventh is (7, 16) in slots 10 and 11, and slots 12 to 15, the two free
// pairs, show dashes.
TEST(Stage1Conditions, SevenPassingPointsInThreeRows) {
  ReportJob r(Straight());
  CRepEngine* e = Engine(r);
  e->SetSelArcSet(5);
  auto* set = static_cast<CArcSetPass4*>(e->GetArcSet(5));
  // Clears whatever points the set starts with, so that the row count depends on the seven points
  // added here alone.
  set->m_PassPoints.DeleteAll();
  for (int i = 0; i < 7; ++i) set->m_PassPoints.Add(i + 1.0, 10.0 + i);
  r.stage.PrintEnkoJouken(0, "繰り返し円弧計算条件", 0);
  ASSERT_EQ(r.Blocks("Enko_Syousa_Ichran.gfm", "14").size(), 3u);
  EXPECT_EQ(Trimmed(r.Slot("Enko_Syousa_Ichran.gfm", "14", 2, 10)), CString("7.000"));
  EXPECT_EQ(Trimmed(r.Slot("Enko_Syousa_Ichran.gfm", "14", 2, 11)), CString("16.000"));
  for (int slot = 12; slot <= 15; ++slot)
    EXPECT_EQ(r.Slot("Enko_Syousa_Ichran.gfm", "14", 2, slot), CString("   －")) << slot;
  // Slot 15 is the last y of a full row: the second row ends with the sixth point, (6, 15).
  EXPECT_EQ(Trimmed(r.Slot("Enko_Syousa_Ichran.gfm", "14", 1, 15)), CString("15.000"));
}

// A crack of a strength kind without a text empties the slot a previous
// chapter filled.
TEST(Stage1Conditions, CrackOfAnotherStrengthLeavesNoOldText) {
  ReportJob r(Straight());
  auto* crack = static_cast<CSpKiretu*>(r.c->GetShape(6, 0));
  ASSERT_NE(crack, nullptr);
  crack->m_top = CDPoint(8, 10);
  crack->m_angle = 90;
  crack->m_depth = 2;
  crack->m_bUse = 1;
  // Called after the top, the angle and the depth are set, since the bottom point is worked out
  // from them; changing one of them later would need another call.
  crack->CalcBottomPos(0);
  r.c->GetSpArray(6)->SetActiveShapeId(0);
  // Plants a text in slot 42 as an earlier chapter would. Without it an untouched slot would be
  // empty anyway and the test would prove nothing.
  r.stage.SetPrintStr(42, "古い文字");
  crack->m_strengthType = 2;
  r.stage.PrintJoukenTail(Engine(r), 0, 0, "Enko_Syousa_Ichran.gfm", "7", "8");
  ASSERT_EQ(r.Blocks("Enko_Syousa_Ichran2.gfm", "9").size(), 1u);
  EXPECT_EQ(r.Slot("Enko_Syousa_Ichran2.gfm", "9", 0, 42), CString(""));
  crack->m_strengthType = 3;
  r.stage.PrintJoukenTail(Engine(r), 0, 0, "Enko_Syousa_Ichran.gfm", "7", "8");
  // The second print adds a block to the same job, so its text is read at index 1. It shows that
  // the slot is filled again for a kind that does have a text.
  EXPECT_EQ(r.Slot("Enko_Syousa_Ichran2.gfm", "9", 1, 42), CString("地層値 C = 0.0"));
}

// ---- Stability account ----

TEST(Stage1Account, PlannedSafetyFactorSentence) {
  // 1.2 is the limit itself and must count as reached, giving sentence block 5; 1.19 lies just
  // under it and gives block 6. The two blocks exclude each other.
  for (double fsp : {1.2, 1.19}) {
    ReportJob r(Straight());
    r.c->GetStg1EnginePtr()->PFs[0] = fsp;
    r.stage.PrintSentei(1);
    EXPECT_EQ(r.Blocks("ST1_Account1.gfm", "5").size(), fsp >= 1.2 ? 1u : 0u) << fsp;
    EXPECT_EQ(r.Blocks("ST1_Account1.gfm", "6").size(), fsp >= 1.2 ? 0u : 1u) << fsp;
    EXPECT_EQ(r.Slot("ST1_Account1.gfm", "2", 0, 0), CString("永久"));
  }
}

// Index 0 of the result arrays belongs to the permanent case and index 2 to the temporary one. The
// two are given clearly different values, for example 9 against 1.05, so a value taken from the
// wrong index shows up in the print.
TEST(Stage1Account, TemporaryCaseTakesTheTemporaryValues) {
  ReportJob r(Straight());
  CStg1Engine* e = r.c->GetStg1EnginePtr();
  e->Model = 1;
  e->PFs[0] = 1.5;
  e->PFs[2] = 1.1;
  e->SiteiFs[0] = 9;
  e->SiteiFs[2] = 1.05;
  e->SiteiPr[0] = 99;
  e->SiteiPr[2] = 3.2;
  // The qualified call runs the base class's SetInsatu and not the one of CStage1, which would
  // print the whole report. The model must be set before it, as the print state is prepared from
  // the case.
  r.stage.CStageBase::SetInsatu();
  r.stage.PrintSentei(1);
  EXPECT_EQ(r.Slot("ST1_Account1.gfm", "2", 0, 0), CString("仮設"));
  EXPECT_EQ(Trimmed(r.Slot("ST1_Account1.gfm", "6", 0, 0)), CString("1.100"));
  EXPECT_EQ(r.Slot("ST1_Shitei.gfm", "4", 0, 0), CString("仮設"));
  EXPECT_EQ(Trimmed(r.Slot("ST1_Shitei.gfm", "4", 0, 1)), CString("1.050"));
  EXPECT_EQ(Trimmed(r.Slot("ST1_Shitei.gfm", "4", 0, 3)), CString("3.2"));
}

// The loop fills the page until less than 600 + 1260 = 1860 is left. The table head still fits
// there but the soil row does not, so the head is closed by a foot on the old page and repeated on
// the next one, above the row.
TEST(Stage1Account, SoilRowWithoutRoomGetsFootBreakAndHead) {
  ReportJob r(Straight());
  while (r.stage.GetPrintRemainSpace() - 600 >= 1260) r.stage.PrintGyokan(1);
  // Taken after the filling and before the table, so it names the page on which the first head
  // must stand.
  const int before = r.job.GetPageCount();
  r.stage.PrintTisoTable("ST1_Account2.gfm");
  auto heads = r.Blocks("ST1_Account2.gfm", "2");
  auto foots = r.Blocks("ST1_Account2.gfm", "4");
  auto rows = r.Blocks("ST1_Account2.gfm", "3");
  ASSERT_EQ(heads.size(), 2u);
  ASSERT_EQ(foots.size(), 2u);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(heads[0].page, before);
  EXPECT_EQ(foots[0].page, before);
  EXPECT_EQ(heads[1].page, before + 1);
  EXPECT_EQ(rows[0].page, before + 1);
}

// ---- Evaluation pages ----

Section TwoSoils() {
  // Cuts the slope at y = 8 into a fill above and the default soil below. The point (12, 8) lies
  // on the face y = 20 − x, so both strata follow the ground line and share the boundary from (0,
  // 8) to (12, 8).
  Section s = Straight();
  Soil fill;
  fill.name = "盛土層";
  fill.c = 5;
  s.strata = {{{{0, 10}, {10, 10}, {12, 8}, {0, 8}}, fill},
              {{{0, 8}, {12, 8}, {20, 0}, {30, 0}, {30, -10}, {0, -10}}, Soil()}};
  return s;
}

// Writes the results directly into the engine, so the evaluation pages can be printed without a
// calculation. All three models get the same Fs and force, while planned factors are set for index
// 0 (1.2) and index 1 (1.0) only.
void SetSpecifiedResults(CCase* c) {
  CStg1Engine* e = c->GetStg1EnginePtr();
  e->PFs[0] = 1.2;
  e->PFs[1] = 1.0;
  for (int m = 0; m < 3; ++m) {
    e->SiteiFs[m] = 1.1;
    e->SiteiPr[m] = 5.5;
  }
}

// The evaluation block depends on the strata alone, 8 for one soil and 9 for several, while the
// restraining force block depends on the strata and the denominator setting. Two soils with
// setting 1 therefore give blocks 9 and 4.
TEST(Stage1Evaluation, ExpandedOrSumsFormByTheStrata) {
  struct {
    Section s;
    int bunbo;
    const char* eval;
    const char* force;
  } cases[] = {
      {Straight(), 0, "8", "1"},
      {Straight(), 1, "8", "3"},
      {TwoSoils(), 0, "9", "2"},
      {TwoSoils(), 1, "9", "4"},
  };
  for (auto& k : cases) {
    ReportJob r(k.s);
    CCase::SetSikiBunbo(k.bunbo);
    SetSpecifiedResults(r.c.get());
    // The counter is passed by reference and holds the number of the next heading. Each of the two
    // chapters prints one heading and adds one, hence 2 becomes 4.
    int counter = 2;
    r.stage.PrintAnteiHyouka(1, 0, counter, -1, 1);
    r.stage.PrintYokusi(1, 0, counter, -1, 1);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(r.Blocks("ST1_Antei.gfm", k.eval).size(), 1u) << k.eval;
    EXPECT_EQ(r.Blocks("ST1_Antei2.gfm", k.force).size(), 1u) << k.force;
  }
}

// One soil, φ = 30°: tanφ printed from tan(30 / 180 × 3.1415926536).
TEST(Stage1Evaluation, TanPhiOfTheUniformSlip) {
  ReportJob r(Straight());
  SetSpecifiedResults(r.c.get());
  int counter = 2;
  r.stage.PrintAnteiHyouka(1, 0, counter, -1, 1);
  EXPECT_EQ(Trimmed(r.Slot("ST1_Antei.gfm", "8", 0, 2)), CString("0.577350"));
  EXPECT_EQ(Trimmed(r.Slot("ST1_Antei.gfm", "8", 0, 6)), CString("1.100"));
}

// Without a planned factor there is no force to work out. The chapter must then leave the counter
// at 2 as well, or the next heading would skip a number.
TEST(Stage1Evaluation, NoPlannedSafetyFactorNoRestrainingForcePage) {
  ReportJob r(Straight());
  SetSpecifiedResults(r.c.get());
  r.c->GetStg1EnginePtr()->PFs[0] = NO_VALUE;
  int counter = 2;
  r.stage.PrintYokusi(1, 0, counter, -1, 1);
  EXPECT_EQ(counter, 2);
  EXPECT_TRUE(r.Blocks("ST1_Antei2.gfm", "0").empty());
}

TEST(Stage1Evaluation, HeadingsOfBothModels) {
  ReportJob r(Straight());
  r.c->SetQuake(1);
  SetSpecifiedResults(r.c.get());
  // Must follow SetQuake: it is this call that derives the model choice, and the assertion after
  // it confirms that both models are selected.
  r.stage.CStageBase::SetInsatu();
  ASSERT_EQ(r.stage.m_nQuakePrn, 2);
  r.stage.PrintAnteiShitei(1);
  // Numbers run on through both models, evaluation then force for the normal case and the same
  // pair for the earthquake, from (2) to (5). The model label in brackets appears because both
  // models are printed.
  EXPECT_EQ(r.Slot("ST1_Antei.gfm", "0", 0, 0), CString("(2) 安定性の評価(常時)"));
  EXPECT_EQ(r.Slot("ST1_Antei2.gfm", "0", 0, 0), CString("(3) 必要抑止力の計算(常時)"));
  EXPECT_EQ(r.Slot("ST1_Antei_Zisin.gfm", "0", 0, 0), CString("(4) 安定性の評価(地震時)"));
  EXPECT_EQ(r.Slot("ST1_Antei_Zisin2.gfm", "0", 0, 0), CString("(5) 必要抑止力の計算(地震時)"));
}

TEST(Stage1Evaluation, SeriesOfRegisteredSurfacesNumbersOnlyTheFirst) {
  ReportJob r(Straight());
  r.c->SetRepeatCase(1);
  SetListPoints(Engine(r), {{0, 1.1, 1, 100}, {1, 1.2, 1, 100}, {2, 1.3, 1, 100}});
  CStg1Engine* e = r.c->GetStg1EnginePtr();
  for (int s = 0; s < 3; ++s) e->RegFs[0][s] = 1.1 + 0.1 * s;
  int counter = 2;
  // Only the first surface passes 1 as the last argument, which prints the chapter heading and
  // advances the counter. The others add their evaluation under the same heading, so three
  // surfaces use up one number.
  for (int s = 0; s < 3; ++s) r.stage.PrintAnteiHyouka(1, 0, counter, s, s == 0 ? 1 : 0);
  EXPECT_EQ(counter, 3);
  EXPECT_EQ(r.Blocks("ST1_Antei.gfm", "0").size(), 1u);
  ASSERT_EQ(r.Blocks("ST1_Antei.gfm", "1").size(), 3u);
  EXPECT_EQ(r.Slot("ST1_Antei.gfm", "1", 2, 0), CString("<円弧C>"));
}

// ---- Input chapters ----

TEST(Stage1Inputs, NineStratumLinesInGroupsOfFour) {
  // Nine lines split into groups of 4, 4 and 1. The two full groups use head 9 and rows 10, the
  // remainder head 0 and rows 1. Each line has two points, so there are 2 · 2 = 4 rows of the
  // first kind and 1 · 2 = 2 of the second.
  ReportJob r(Straight());
  CShapeArray* lines = r.c->GetSpArray(2);
  for (int i = 0; i < 9; ++i) {
    // Lines that the section already brought along are reused and only the missing ones are added,
    // so the total is nine however many existed.
    CShape* l = i < lines->GetSize() ? lines->GetAt(i) : nullptr;
    if (!l) {
      r.c->AddShape(2, ::Format("層%d", i + 1));
      l = lines->GetAt(lines->GetSize() - 1);
    }
    SetPoints(l, {{12.3456, 5.0 - i}, {30, 4.0 - i}});
  }
  ASSERT_EQ(lines->GetSize(), 9);
  r.stage.PrintInpTisLine();
  EXPECT_EQ(r.Blocks("st0_TisLine.gfm", "9").size(), 2u);
  EXPECT_EQ(r.Blocks("st0_TisLine.gfm", "0").size(), 1u);
  EXPECT_EQ(r.Blocks("st0_TisLine.gfm", "10").size(), 4u);
  EXPECT_EQ(r.Blocks("st0_TisLine.gfm", "1").size(), 2u);
  EXPECT_EQ(Trimmed(r.Slot("st0_TisLine.gfm", "10", 0, 2)), CString("12.345"));  // cut
}

TEST(Stage1Inputs, CoordinatesRoundHalfUpAndNameEveryStrength) {
  Section s = Straight();
  // 12.3456 must read 12.346 here, which tells rounding from cutting; cutting would give 12.345.
  s.ground = {{0, 10}, {12.3456, 10}, {20, 0}, {30, 0}};
  s.slip = {{4, 10}, {10, 7}, {16, 4}};
  ReportJob r(s);
  auto* slip = static_cast<CSpSuberi*>(r.c->GetShape(3, 0));
  // The strengths belong to the two segments between the three slip points. The text of segment 0
  // is expected on row 1 and that of segment 1 on row 2, the rows of the points where the segments
  // end.
  slip->SetStrengthType(0, 6);
  slip->SetStrengthType(1, 7);
  r.stage.PrintInpZahyo();
  bool found = false;
  // Searches every row, so the check does not depend on where the coordinate table puts the crest
  // point.
  for (size_t i = 0; i < r.Blocks("st0_Zahyo.gfm", "1").size(); ++i)
    found = found || Trimmed(r.Slot("st0_Zahyo.gfm", "1", static_cast<int>(i), 4)) == CString("12.346");
  EXPECT_TRUE(found);
  EXPECT_EQ(r.Slot("st0_Zahyo.gfm", "1", 1, 10), CString("指定ﾘｽﾄ"));
  EXPECT_EQ(r.Slot("st0_Zahyo.gfm", "1", 2, 10), CString("指定C=0"));
}

// One concentrated and one distributed load are used in each half, because the two types go to
// separate tables. The first case checks the angle text and the model label, the second the set of
// tables of a temporary case.
TEST(Stage1Inputs, LoadsOfEachModel) {
  ReportJob r(Straight());
  CSpKaju* a = r.c.AddLoad();
  a->m_type = CSpKaju::TYPE_SYUTYU;
  a->m_x1 = 5;
  a->m_q1 = 10;
  a->m_dirType = CSpKaju::DIR_ANGLE;
  a->m_angle = 30;
  CSpKaju* b = r.c.AddLoad();
  b->m_x1 = 2;
  b->m_x2 = 8;
  b->m_q1 = b->m_q2 = 10;
  r.stage.PrintInpKajyu();
  EXPECT_EQ(r.Slot("st0_Kajyu.gfm", "8", 0, 3), CString("30.0°"));
  EXPECT_EQ(r.Slot("st0_Kajyu.gfm", "0", 0, 10), CString("(常時)"));
  // A temporary case: only the two temporary tables, with an empty label.
  ReportJob t(Straight());
  t.c->SetModel(1);
  CSpKaju* c = t.c.AddLoad();
  c->m_x1 = 2;
  c->m_x2 = 8;
  c->m_q1 = c->m_q2 = 10;
  CSpKaju* d = t.c.AddLoad();
  d->m_type = CSpKaju::TYPE_SYUTYU;
  d->m_x1 = 5;
  d->m_q1 = 10;
  // Run after the model and the loads are set, so that the load chapter sees a temporary case.
  t.stage.CStageBase::SetInsatu();
  t.stage.PrintInpKajyu();
  EXPECT_EQ(t.Blocks("st0_Kajyu.gfm", "0").size(), 1u);
  EXPECT_EQ(t.Blocks("st0_Kajyu.gfm", "7").size(), 1u);
  EXPECT_EQ(t.Slot("st0_Kajyu.gfm", "0", 0, 10), CString(""));
}

// The loads' intensities in three decimals, rounded half up (2.3456 gives
// 2.346), as the page draws them.
TEST(Stage1Inputs, LoadIntensitiesInThreeDecimals) {
  ReportJob r(Straight());
  CSpKaju* spread = r.c.AddLoad();
  spread->m_x1 = 2;
  spread->m_x2 = 8;
  spread->m_q1 = 10;
  // Differs from m_q1 so that the two ends of the load can be told apart, and has a fourth decimal
  // that rounds up: cutting would print 2.345.
  spread->m_q2 = 2.3456;
  CSpKaju* point = r.c.AddLoad();
  point->m_type = CSpKaju::TYPE_SYUTYU;
  point->m_x1 = 5;
  point->m_q1 = 7.25;
  r.stage.PrintInpKajyu();
  r.End();
  EXPECT_EQ(Trimmed(r.Slot("st0_Kajyu.gfm", "1", 0, 3)), CString("10.000"));
  EXPECT_EQ(Trimmed(r.Slot("st0_Kajyu.gfm", "1", 0, 4)), CString("2.346"));
  EXPECT_EQ(Trimmed(r.Slot("st0_Kajyu.gfm", "8", 0, 4)), CString("7.250"));
  CRecordingDC dc;
  dc.SetPrinting(true);
  r.job.DrawPage(&dc, 1, r.job.GetPageCount());
  // The slot holds the text handed to the template; the page is drawn as well, because the drawing
  // could format the number again. Texts are trimmed before they are compared, as alignment may
  // pad them.
  std::vector<std::string> drawn;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) drawn.push_back(Trimmed(op.text).str());
  for (const char* q : {"10.000", "2.346", "7.250"})
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), std::string(q)), drawn.end()) << q;
}

// ---- Result lists ----

TEST(Stage1Lists, BothModelsValuesAndMarks) {
  ReportJob r(Straight());
  r.c->SetRepeatCase(1);
  r.c->SetQuake(1);
  // The first number is the registered slip (0 for A, -1 for none), followed by the normal and the
  // earthquake Fs. The rows cover a tie for the smallest normal Fs, a value too long for its
  // column (123456.7 becomes 1.23E5) and 9e32, which stands for no value and prints a dash.
  SetListPoints(Engine(r), {{0, 1.1, 0.9, 9e32}, {-1, 1.1, 1.0, 100}, {-1, 123456.7, 1.2, 100}, {-1, 9e32, 1.3, 100}});
  r.stage.CStageBase::SetInsatu();
  r.stage.PrintEnkoKekkaItiran();
  ASSERT_TRUE(r.job.GetErrors().empty()) << r.job.GetErrors()[0].str();
  auto titles = r.Blocks("Enko_Syousa_Ichran.gfm", "0");
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[0].block->SlotText(0), CString("繰り返し円弧計算結果一覧 (常時)"));
  EXPECT_EQ(titles[1].block->SlotText(0), CString("繰り返し円弧計算結果一覧 (地震時)"));
  EXPECT_GT(titles[1].page, titles[0].page);
  const char* f = "Enko_Kekka1.gfm";
  // Four rows for each of the two models, so rows 0 to 3 belong to the normal list.
  ASSERT_EQ(r.Blocks(f, "1").size(), 8u);
  EXPECT_EQ(r.Slot(f, "1", 2, 18), CString("   1.23E5"));
  EXPECT_EQ(r.Slot(f, "1", 3, 18), CString("    －"));
  EXPECT_EQ(r.Slot(f, "1", 0, 23), CString(""));
  EXPECT_EQ(r.Slot(f, "1", 0, 24), CString("A"));
  // Two rows share the smallest normal Fs; one row has the smallest earthquake Fs.
  EXPECT_EQ(r.Blocks(f, "3").size(), 3u);
}

// A list of more than ten thousand rows: the rows from 10,000 on are
// numbered whole (10000, 10001, ...) as the page draws them, as those below
// are in their four places; none falls back to the exponent form ("1.00E4").
TEST(Stage1Lists, RowsFromTenThousandOnAreNumberedWhole) {
  // Two rows past 10,000, so that the change from four to five digits falls inside the list.
  // Indices count from 0: index 9998 is row 9999 and index 9999 is row 10000.
  constexpr int kRows = 10002;
  ReportJob r(Straight());
  r.c->SetRepeatCase(1);
  SetListPoints(Engine(r), std::vector<ListPoint>(kRows, ListPoint{-1, 1.2, 1.0, 100}));
  r.stage.CStageBase::SetInsatu();
  r.stage.PrintEnkoKekkaItiran();
  ASSERT_TRUE(r.job.GetErrors().empty()) << r.job.GetErrors()[0].str();
  const char* f = "Enko_Kekka1.gfm";
  const auto rows = r.Blocks(f, "1");
  ASSERT_EQ(rows.size(), size_t(kRows));
  EXPECT_EQ(r.Slot(f, "1", 0, 14), CString("   1"));
  EXPECT_EQ(r.Slot(f, "1", 9998, 14), CString("9999"));
  EXPECT_EQ(r.Slot(f, "1", 9999, 14), CString("10000"));
  EXPECT_EQ(r.Slot(f, "1", kRows - 1, 14), CString("10002"));
  r.End();
  // The texts the pages of the last rows draw.
  std::vector<std::string> drawn;
  // Starts at the page that holds row 9999, so only the end of the list is drawn and not every
  // page of ten thousand rows.
  for (int page = rows[9998].page; page <= r.job.GetPageCount(); ++page) {
    CRecordingDC dc;
    dc.SetPrinting(true);
    r.job.DrawPage(&dc, page, r.job.GetPageCount());
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) drawn.push_back(Trimmed(op.text).str());
  }
  for (const char* n : {"9999", "10000", "10001", "10002"})
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), std::string(n)), drawn.end()) << n;
  // Looks at every text of these pages, so an exponent form in any column would fail, not only one
  // in the number column.
  for (const std::string& t : drawn) EXPECT_EQ(t.find("E4"), std::string::npos) << t;
}

// A cancelled search says so in the title of its list: its least Fs is not
// the search's. The mark lives with the meshes, as a cancel leaves them.
TEST(Stage1Lists, ACancelledSearchSaysSoInTheTitle) {
  for (bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled);
    ReportJob r(Straight());
    r.c->SetRepeatCase(1);
    SetListPoints(Engine(r), {{0, 1.1, 0.9, 100}, {-1, 1.2, 1.0, 100}});
    // Set after SetListPoints, because the mark is kept on the result mesh which must already be
    // in place.
    Engine(r)->GetResultMesh()->SetInterrupt(cancelled);
    r.stage.CStageBase::SetInsatu();
    r.stage.PrintEnkoKekkaItiran();
    ASSERT_TRUE(r.job.GetErrors().empty()) << r.job.GetErrors()[0].str();
    auto titles = r.Blocks("Enko_Syousa_Ichran.gfm", "0");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].block->SlotText(0), cancelled ? CString("繰り返し円弧計算結果一覧 (常時)  ※計算中断：途中までの結果")
                                                      : CString("繰り返し円弧計算結果一覧 (常時)"));
  }
}

// ---- Missing data ----

TEST(Stage1Report, EmptyCaseWithEveryItemPrintsWithoutFault) {
  // Runs a case without any section twice, as a specified slip and as a repeated search, with all
  // items 0 to 16 switched on. Only the absence of errors and a closed job are required, not any
  // particular page.
  for (int repeat : {0, 1}) {
    SettingsGuard guard;
    CCase c;
    int stageNo = 1;
    c.AttachCurStage(&stageNo);
    c.SetRepeatCase(repeat);
    CStage1 stage;
    stage.SetCasePtr(&c);
    CInsAll3 job;
    job.BeginPrinting();
    stage.SetInsAll(&job);
    // Comes before the loop that switches the items on; the other way round it would take those
    // choices back.
    CStageManage::ResetPrintSettings();
    for (int item = 0; item <= 16; ++item) CStageManage::SetPrnForm(1, item, 1);
    stage.SetInsatu();
    EXPECT_TRUE(job.GetErrors().empty());
    EXPECT_FALSE(job.IsJobOpen());
    job.EndPrinting();
    // The print choices are set on the class, not on this stage object, so they would last beyond
    // the loop pass.
    CStageManage::ResetPrintSettings();
  }
}

TEST(Stage1Report, RegisteredSurfaceWithoutAListedResultPrintsBlanks) {
  ReportJob r(Straight());
  r.c->SetRepeatCase(1);
  SetListPoints(Engine(r), {{-1, 1.1, 1, 100}});
  // An old value is planted so that the test can tell a slot that was emptied from one that was
  // never written. Slip 0 is asked for, but the only listed point has -1 and matches no registered
  // slip.
  r.stage.SetPrintStr(1, "古い値");
  r.stage.PrintEnkoDataSet(0, 0);
  EXPECT_EQ(r.stage.GetPrintValue(1), CString(""));
}

}  // namespace

namespace {

// A repeated search of one listed circle, the section's slip registered as
// slip A, and items 3 (co-ordinates) and 4 (summary) asked for.
void ListSlipAWithItsSliceItems(ReportJob& r) {
  r.c->SetRepeatCase(1);
  SetListPoints(Engine(r), {{0, 1.1, 1, 100}});
  // A copy is registered as slip A, so the engine does not share the object that the section's
  // shape array holds.
  auto* slip = static_cast<CSpSuberi*>(r.c->GetShape(3, 0)->Copy());
  r.c->GetStg1EnginePtr()->SetEnkoABC(0, slip, true);
  CStageManage::SetPrnForm(1, 3, 1);
  CStageManage::SetPrnForm(1, 4, 1);
}

// Items 3 (co-ordinates) and 4 (summary) of a repeated search with slip A:
// the summary prints first.
TEST(Stage1Report, SliceSummaryPrintsBeforeTheCoordinates) {
  ReportJob r(Straight());
  ListSlipAWithItsSliceItems(r);
  // Both items must be printable first; otherwise a missing chapter would look like a wrong order
  // further down.
  ASSERT_EQ(r.stage.CanPrint(3), 1);
  ASSERT_EQ(r.stage.CanPrint(4), 1);
  r.stage.SetInsatu();
  ASSERT_TRUE(r.job.GetErrors().empty()) << r.job.GetErrors()[0].str();
  auto summary = r.Blocks("Slice_Syuukei_Top.gfm", "3");
  auto coords = r.Blocks("Slice_Zahyo.gfm", "0");
  ASSERT_FALSE(summary.empty());
  ASSERT_FALSE(coords.empty());
  EXPECT_LT(summary[0].page, coords[0].page);
}

// The ends of a slip section are the first and the last boundary of its
// slices: the summary prints them as the co-ordinate list does, rounded half
// up. The slip from (4.0006, 10) on the crest to (16.0006, 3.9994) on the
// face (y = 20 - x): x 4.0006 reads 4.001 and 16.0006 reads 16.001 in both
// (the summary cut them to 4.000 and 16.000, two pages before 4.001).
TEST(Stage1Report, SliceSummaryPrintsTheSectionEndsAsTheCoordinatesDo) {
  Section section = Straight();
  // 16.0006 + 3.9994 = 20, so the lower end lies exactly on the face. The end y reads 3.999
  // whether it is cut or rounded, and only the two x values tell the two ways apart.
  section.slip = {{4.0006, 10}, {16.0006, 3.9994}};
  ReportJob r(section);
  ListSlipAWithItsSliceItems(r);
  r.stage.SetInsatu();
  ASSERT_TRUE(r.job.GetErrors().empty()) << r.job.GetErrors()[0].str();
  auto summary = r.Blocks("Slice_Syuukei_Top.gfm", "4");
  auto rows = r.Blocks("Slice_Zahyo.gfm", "1");
  ASSERT_FALSE(summary.empty());
  ASSERT_GE(rows.size(), 2u);
  const PlacedBlock* first = rows.front().block;
  const PlacedBlock* last = rows.back().block;
  EXPECT_EQ(Trimmed(summary[0].block->SlotText(0)), CString("4.001"));
  EXPECT_EQ(Trimmed(summary[0].block->SlotText(2)), CString("16.001"));
  EXPECT_EQ(Trimmed(summary[0].block->SlotText(3)), CString("3.999"));
  // Slots 0 to 3 of the summary are x and y of the first end, then x and y of the last. The
  // coordinate rows hold x in slot 1 and y in slot 4, so the first and the last row are compared
  // crosswise with them.
  EXPECT_EQ(Trimmed(summary[0].block->SlotText(0)), Trimmed(first->SlotText(1)));
  EXPECT_EQ(Trimmed(summary[0].block->SlotText(1)), Trimmed(first->SlotText(4)));
  EXPECT_EQ(Trimmed(summary[0].block->SlotText(2)), Trimmed(last->SlotText(1)));
  EXPECT_EQ(Trimmed(summary[0].block->SlotText(3)), Trimmed(last->SlotText(4)));
}

// A specified slip with a back-analysis part: the back-calculation pages
// come first and the evaluation headings count on from 3.
TEST(Stage1Evaluation, CountingStartsAtThreeAfterBackCalculation) {
  Section s = Straight();
  s.strength = 0;  // back-analysis on the whole slip
  ReportJob r(s);
  SetSpecifiedResults(r.c.get());
  CStg1Engine* e = r.c->GetStg1EnginePtr();
  e->GyakuType = 1;
  e->SiteiFs0 = 1.0;
  ASSERT_TRUE(r.c->IsIncludeRev());
  r.stage.PrintAnteiShitei(1);
  EXPECT_EQ(r.Blocks("ST1_Gyakusan.gfm", "0").size(), 1u);
  EXPECT_EQ(r.Blocks("ST1_Gyakusan.gfm", "2").size(), 1u);  // mode 1, permanent
  EXPECT_EQ(r.Slot("ST1_Antei.gfm", "0", 0, 0), CString("(3) 安定性の評価"));
  EXPECT_EQ(r.Slot("ST1_Antei2.gfm", "0", 0, 0), CString("(4) 必要抑止力の計算"));
}

}  // namespace

namespace {

// The back-analysis chapters of a temporary case: its calculation block
// "3", "(仮設)" beside Fs0, and the C-tanφ check of the governing point.
TEST(Stage1BackAnalysis, TemporaryCaseChapters) {
  // Builds the result of a back-analysis by hand instead of running the search: one mesh point
  // with two circles that differ only in the sum of T.
  ReportJob r(Straight());
  r.c->SetRepeatCase(1);
  r.c->SetModel(1);
  CStg1Engine* e = r.c->GetStg1EnginePtr();
  e->GyakuRepeat = 1;
  e->GyakuRepNQK = 2;
  e->GyakuRepFs = 1.0;
  e->GyakuKotei = 2;
  e->GyakuInC = 10;
  e->GyakuInFai = 30;
  e->GyakuInTanFai = 0.577;
  auto* mesh = new CRepMesh(1, 1);
  auto* node = new CRepPointGyaku;
  // With T = 80 the factor is 265.4 / 80 = 3.318, above the 2.654 of T = 100. The governing circle
  // is therefore the first one added, which is why the id expected below is 0.
  for (double t : {100.0, 80.0}) {
    auto* p = new CRepPointGyaku;
    p->SetPoint(CDPoint(12, 20));
    p->m_radius = 12;
    p->m_C0 = 20;
    p->m_TanFai0 = 0.5;
    p->m_Fai0 = 26.565;
    p->m_SumSFixed = 50;
    p->m_SumL = 10;
    p->m_SumNU = 200;
    p->m_SumT = t;
    node->AddChild(p);
  }
  mesh->SetRepPoint(0, 0, node);
  // The order matters: old results are dropped, the new mesh is put in, its points are listed by
  // GetSerial, and only then can CalcGyakuCFai work out an Fs for each and find the smallest.
  e->GetGyakuEngine()->DeleteResultAll();
  e->GetGyakuEngine()->SetResultMesh(mesh);
  e->GetGyakuEngine()->GetSerial(true);
  e->CalcGyakuCFai();
  // Fs = (50 + 200 · 0.577 + 10 · 10) / 100 = 2.654 for the larger T.
  ASSERT_EQ(e->GetGyakuMinFsID(), 0);
  ASSERT_EQ(r.stage.CanPrint(6), 1);
  ASSERT_EQ(r.stage.CanPrint(7), 1);
  CStageManage::SetPrnForm(1, 6, 1);
  CStageManage::SetPrnForm(1, 7, 1);
  r.stage.SetInsatu();
  ASSERT_TRUE(r.job.GetErrors().empty()) << r.job.GetErrors()[0].str();
  EXPECT_EQ(r.Blocks("Enko_Gyaku_Keisan1.gfm", "3").size(), 1u);
  EXPECT_EQ(r.Slot("Enko_Gyaku_Keisan1.gfm", "13", 0, 8), CString("(仮設)"));
  EXPECT_EQ(Trimmed(r.Slot("Enko_Gyaku_Keisan2.gfm", "1", 0, 0)), CString("10.00"));
  // Exactly one evaluation block is wanted, in either the expanded form (8) or the form with sums
  // (9); the test leaves open which.
  EXPECT_EQ(r.Blocks("ST1_Antei.gfm", "8").size() + r.Blocks("ST1_Antei.gfm", "9").size(), 1u);
  EXPECT_EQ(r.Blocks("Enko_Kekka5.gfm", "1").size(), 2u);
  EXPECT_EQ(r.Slot("Enko_Syousa_Ichran.gfm", "0", 1, 0), CString("繰り返し円弧によるC、φ逆算の結果一覧"));
}

}  // namespace

namespace {

// Which items a specified-slip case can print, with its own values or with
// values from an analysis made elsewhere, and nothing of stage 1 from a
// result dialog of another stage.
TEST(Stage1Report, PrintableItems) {
  ReportJob r(Straight());
  // Gives one character for each item, so the position in the string is the item number. In the
  // first expected string items 0, 11, 12, 14, 15 and 16 are printable; with an analysis made
  // elsewhere 14 to 16 drop out.
  auto items = [&] {
    std::string out;
    for (int item = 0; item <= 16; ++item) out += r.stage.CanPrint(item) ? '1' : '0';
    return out;
  };
  //                 0         1
  //                 01234567890123456
  EXPECT_EQ(items(), "10000000000110111");
  r.c->SetInpKaiseki(1);
  EXPECT_EQ(items(), "10000000000110000");
  r.c->SetInpKaiseki(0);
  r.c->SetRepeatCase(1);  // no results: only the cover and the input data
  EXPECT_EQ(items(), "10000000000100000");
  r.c->SetRepeatCase(0);
  // Both conditions are needed for the last check: the current stage is 3 and printing was started
  // from a result dialog. Even the cover, item 0, is then refused.
  r.c.stage = 3;
  CStageManage::SetPrintFromDlg(1);
  EXPECT_EQ(items(), "00000000000000000");
  // The dialog flag is set on the class and would otherwise still be on for tests that follow.
  CStageManage::SetPrintFromDlg(0);
}

}  // namespace

namespace {

// Pass lines: the line's name on its first row; the closing rule between
// lines ("11") and after the last ("10"); a one-point line prints one row.
TEST(Stage1Conditions, PassLineRows) {
  ReportJob r(Straight());
  CRepEngine* e = Engine(r);
  e->m_PassLine.m_nAllMode = 1;
  // Two points in the first line and one in the second give three rows. The second row leaves the
  // name blank and carries the point number 2, and the third starts again with No.2.
  auto* a = new CShape;
  a->Add(1, 2);
  a->Add(3, 4);
  auto* b = new CShape;
  b->Add(5, 6);
  e->m_PassLine.m_Lines.Add(a);
  e->m_PassLine.m_Lines.Add(b);
  r.stage.PrintEnkoJouken(0, "繰り返し円弧計算条件", 0);
  const char* f = "Enko_Syousa_Ichran3.gfm";
  EXPECT_EQ(r.Slot(f, "7", 0, 1), CString("(条件：全て通過したすべりのみ採用)"));
  ASSERT_EQ(r.Blocks(f, "9").size(), 3u);
  EXPECT_EQ(r.Slot(f, "9", 0, 0), CString("No.1"));
  EXPECT_EQ(r.Slot(f, "9", 1, 0), CString(""));
  EXPECT_EQ(r.Slot(f, "9", 1, 1), CString("2"));
  EXPECT_EQ(r.Slot(f, "9", 2, 0), CString("No.2"));
  EXPECT_EQ(Trimmed(r.Slot(f, "9", 2, 18)), CString("6.000"));
  EXPECT_EQ(r.Blocks(f, "11").size(), 1u);
  EXPECT_EQ(r.Blocks(f, "10").size(), 1u);
  EXPECT_EQ(r.Slot(f, "4", 0, 25), CString("なし"));
}

// Straight-line sets: lower ends and inclinations, and the shapes of the
// two-line sets.
TEST(Stage1Conditions, StraightLineSets) {
  ReportJob r(Straight());
  CRepEngine* e = Engine(r);
  e->GetRepKey()->m_bAveH = 1;
  auto* line = static_cast<CArcSetLine1*>(e->GetArcSet(6));
  ASSERT_NE(line, nullptr);
  auto* one = new CLineRepeatSet;
  one->m_ptLast = CDPoint(16, 4);
  one->m_dAngleFrom = 20;
  one->m_dAngleTo = 40;
  one->m_dAnglePitch = 5;
  auto* two = new CLineRepeatSet;
  two->m_ptLast = CDPoint(18, 2);
  two->m_dAngleFrom = 10;
  two->m_dAngleTo = 30;
  two->m_dAnglePitch = 5;
  // This set has a line type and a head point of its own, so its shape row shows the head's x,
  // 4.000. The first set keeps the default type and shows a dash in the same slot.
  two->m_nLineType = 2;
  two->m_ptHead = CDPoint(4, 10);
  line->m_aryLine.Add(one);
  line->m_aryLine.Add(two);
  r.stage.PrintEnkoJouken(0, "繰り返し円弧計算条件", 0);
  const char* f = "Enko_Syousa_Line.gfm";
  ASSERT_EQ(r.Blocks(f, "3").size(), 2u);
  EXPECT_EQ(r.Slot(f, "3", 0, 3), CString(" 20.00 ～ 40.00"));
  EXPECT_EQ(Trimmed(r.Slot(f, "3", 1, 1)), CString("18.000"));
  ASSERT_EQ(r.Blocks(f, "5").size(), 2u);
  EXPECT_EQ(r.Slot(f, "5", 0, 2), CString("-   "));
  EXPECT_EQ(Trimmed(r.Slot(f, "5", 1, 2)), CString("4.000"));
  EXPECT_TRUE(r.Blocks(f, "6").empty());
}

}  // namespace

namespace {

// The SERAC method with both models: slip A's summary in the normal model,
// then on a new page slip B's in the earthquake model; the model choice is
// put back afterwards.
TEST(Stage1Report, SeracSummaryOfAAndB) {
  ReportJob r(Straight());
  r.c->SetRepeatCase(1);
  r.c->SetQuake(1);
  r.c->SetKh(0.1);
  r.c->SetKohoType(3);
  // Slip A has the smaller normal Fs (1.1) and slip B the smaller earthquake Fs (0.9), so each
  // model has its own governing slip.
  SetListPoints(Engine(r), {{0, 1.1, 1, 100}, {1, 1.2, 0.9, 100}});
  for (int s = 0; s < 2; ++s)
    r.c->GetStg1EnginePtr()->SetEnkoABC(s, static_cast<CSpSuberi*>(r.c->GetShape(3, 0)->Copy()), true);
  CStageManage::SetCommonPrnFlag(4, 2);
  CStageManage::SetPrnForm(1, 4, 1);
  r.stage.SetInsatu();
  ASSERT_TRUE(r.job.GetErrors().empty()) << r.job.GetErrors()[0].str();
  // Each summary is printed for one model only, so the choice changes on the way; it must be 2,
  // both models, again at the end for the chapters that follow.
  EXPECT_EQ(r.stage.m_nQuakePrn, 2);
  auto normal = r.Blocks("Slice_Syuukei_Info.gfm", "1");
  auto quake = r.Blocks("Slice_Syuukei_Info.gfm", "7");
  ASSERT_FALSE(normal.empty());
  ASSERT_FALSE(quake.empty());
  // Compares the last normal page with the first earthquake page, so the two summaries may not
  // share a page even if each runs over several.
  EXPECT_LT(normal.back().page, quake.front().page);
  EXPECT_TRUE(r.Blocks("Slice_Syuukei_Info.gfm", "5").empty());
}

}  // namespace

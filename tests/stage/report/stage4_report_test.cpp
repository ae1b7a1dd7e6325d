// The stage-4 report read from its page model: which items can print, the
// chapter order, the result table of each check mode, the cross-section of
// every excavation step, and the search results and slice tables of the
// selected step (the case is left as it was).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "tests/core/stages/stg4_fixtures.h"
#include "tests/stage/report/stage_figure_case.h"

namespace {

class ReportStage4 : public CStage4 {
 public:
  using CStage4::SetInsatu4_1_a;
  using CStage4::SetInsatu4_1_c;
  using CStage4::SetInsatu4_5;
  using CStage4::SetInsatu4_6;
  using CStage4::SetInsatu4_7;
  using CStage4::SetInsatu4_8;
};

// The reinforced slope of the figure tests with its selected stage-4 step
// (index 0 of the simple check), a report stage on it and a print job.
struct Stage4Job {
  stage_figures::StageCase sc;
  CCase* c = sc.c;
  CStg4Engine* e = c->GetStg4EnginePtr();
  ReportStage4 stage;
  CInsAll3 job;
  int curStage = 4;
  Stage4Job() {
    c->AttachCurStage(&curStage);
    stage.SetCasePtr(c);
    job.BeginPrinting();
    stage.SetInsAll(&job);
    e->SetPfs(1.2);
  }
  ~Stage4Job() {
    job.EndPrinting();
    c->AttachCurStage(nullptr);
    CStageManage::SetPrintFromDlg(0);
    CStageManage::SetPrnStartID(-1);
    CStageManage::SetPrnEndID(-1);
  }
  static void Tick(std::initializer_list<int> items) {
    for (int i = 0; i <= 9; ++i) CStageManage::SetPrnForm(4, i, 0);
    for (int i : items) CStageManage::SetPrnForm(4, i, 1);
  }
  // A step with its result (or none when fs is no value) added to a mode.
  CStg4DanInfo* AddStep(int mode, double h, double fs, int rows = 0, int hide = 0) {
    auto* d = new CStg4DanInfo;
    d->Hyoukou = h;
    d->MinFs = fs;
    if (fs != NO_VALUE) d->CenterX = 5, d->CenterY = 20, d->Radius = 12.5;
    d->HkCount = rows;
    d->Hide = hide;
    d->DigStage = 1;
    e->AddDanInfo(mode, d);
    return d;
  }
  // The report's chapter alone on a fresh portrait page, the job ended.
  template <class F>
  void Chapter(F print) {
    stage.CStageBase::SetInsatu();
    stage.NewPage(0, 0, false);
    print();
    job.SetEnd();
    ASSERT_TRUE(job.GetErrors().empty()) << job.GetErrors()[0].str();
  }
  // Every placed block of a template, in order.
  std::vector<const PlacedBlock*> Blocks(const char* form) const {
    std::vector<const PlacedBlock*> out;
    for (const PrintPage& p : job.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == form) out.push_back(&b);
    return out;
  }
  std::vector<std::string> Names(const char* form) const {
    std::vector<std::string> out;
    for (const PlacedBlock* b : Blocks(form)) out.push_back(b->name.str());
    return out;
  }
};

TEST(Stage4CanPrint, ByModeStepsMeshAndDialog) {
  Stage4Job t;
  CStg4DanInfo* first = t.sc.dan;
  struct {
    int item;
    int bare, withMeshAndDialog;
  } cases[] = {
      {0, 1, 1}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 1}, {5, 0, 1},
      {6, 0, 1}, {7, 0, 1}, {8, 1, 1}, {9, 0, 1}, {12, 1, 1},
  };
  for (const auto& k : cases) EXPECT_EQ(t.stage.CanPrint(k.item), k.bare) << k.item;
  first->ResultMesh = stg4_test::SekouMesh({stg4_test::SekouNode(0, 0, {1.3})});
  t.e->SetShowDlg(1);
  for (const auto& k : cases) EXPECT_EQ(t.stage.CanPrint(k.item), k.withMeshAndDialog) << k.item;
  // The mesh alone: the cross-sections, not the chapters of the shown step.
  t.e->SetShowDlg(0);
  EXPECT_EQ(t.stage.CanPrint(4), 0);
  EXPECT_EQ(t.stage.CanPrint(9), 1);
  // Another mode without steps offers neither its table nor anything of steps.
  t.e->SetCurSyousa(3);
  for (int item : {0, 3, 4, 9}) EXPECT_EQ(t.stage.CanPrint(item), 0) << item;
  EXPECT_EQ(t.stage.CanPrint(8), 1);
  // Printing from a dialog of another stage offers nothing.
  t.e->SetCurSyousa(0);
  CStageManage::SetPrintFromDlg(1);
  t.curStage = 3;
  for (int item : {0, 8, 9, 12}) EXPECT_EQ(t.stage.CanPrint(item), 0) << item;
  t.curStage = 4;
  EXPECT_EQ(t.stage.CanPrint(0), 1);
}

// The title, the condition blocks and the setting line of each mode.
TEST(Stage4Report, ModeTableHeads) {
  struct {
    int mode, kasetu, kussaku, lineSearch;
    const char* title;
    std::vector<std::string> heads;
    const char* slot13;
    const char* slot51;
  } cases[] = {
      {0, 0, 0, 0, "（ 簡易照査 ）", {"0", "1", "5", "14"}, "比高  1.50m", "繰り返し円弧計算"},
      {1, 1, 1, 1, "（ 基本照査 ）", {"0", "3", "6", "15"}, "斜長  2.25m", "繰り返し直線計算"},
      {2, 0, 0, 0, "（マニュアルモード）", {"0", "1", "7", "14"}, "", ""},
      {3, 1, 0, 0, "（自動モード）", {"0", "3", "8", "14"}, "", ""},
      // The mode's height difference not set: a dash, not the no-value number.
      {0, 0, 0, 0, "（ 簡易照査 ）", {"0", "1", "5", "14"}, "比高     -m", "繰り返し円弧計算"},
  };
  for (const auto& k : cases) {
    Stage4Job t;
    t.e->SetKasetu(k.kasetu);
    t.c->GetStg1EnginePtr()->SetRepeatStyle(k.lineSearch);
    const bool unset = std::string(k.slot13).find('-') != std::string::npos;
    if (k.mode <= 2 && !unset) {
      t.e->SetTypeKussaku(k.mode, k.kussaku);
      t.e->SetHikou(k.mode, 1.5);
      t.e->SetSyanaga(k.mode, 2.25);
    }
    t.Chapter([&] {
      if (k.mode == 3)
        t.stage.SetInsatu4_1_c(3);
      else
        t.stage.SetInsatu4_1_a(k.mode);
    });
    EXPECT_EQ(t.Names("st4_01.gfm"), k.heads) << k.mode;
    const PrintPage& page = t.job.GetPages()[0];
    const PlacedBlock* mode = page.FindBlock(k.heads[2].c_str(), "st4_01.gfm");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->SlotText(0), CString(k.title));
    if (k.mode <= 1) {
      EXPECT_EQ(mode->SlotText(13), CString(k.slot13));
      EXPECT_EQ(mode->SlotText(51), CString(k.slot51));
      EXPECT_EQ(mode->SlotText(50), CString("補強材と掘削底面の比高の設定"));
    } else if (k.mode == 3) {
      EXPECT_EQ(mode->SlotText(50), CString("照査ピッチの設定"));
    }
    // The one step of the fixture has no result; the table closes with "15"
    // ("8", the note on "※", in the automatic mode).
    const std::vector<std::string> rows = t.Names("st4_01_2.gfm");
    const size_t steps = k.mode == 0 ? 1 : 0;
    ASSERT_EQ(rows.size(), steps + 1);
    EXPECT_EQ(rows.back(), k.mode == 3 ? "8" : "15");
  }
}

// Rows: OK at Fs = Fsp (1.2), OUT below, dashes for a hidden step and a step
// without result; installed rows from GetHokyozaiID (1-based), "－" at both
// ends of a step with none installed.
TEST(Stage4Report, ModeTableRows) {
  Stage4Job t;
  t.e->EmptyDanInfo(0);
  t.AddStep(0, 10, 1.2, 2);                       // rows 1-2 installed
  t.AddStep(0, 8, 1.19, 3)->ExcludeHk.Add(0);     // rows 2-3
  CStg4DanInfo* none = t.AddStep(0, 6, 1.5, 1);   // row 1 left out: none installed
  none->ExcludeHk.Add(0);
  t.AddStep(0, 4, 0.9, 0, 1);                     // hidden
  t.AddStep(0, 2, NO_VALUE, 0);                   // no result
  t.Chapter([&] { t.stage.SetInsatu4_1_a(0); });
  const auto rows = t.Blocks("st4_01_2.gfm");
  ASSERT_EQ(rows.size(), 6u);
  struct {
    const char *fs, *x, *judge, *low, *high, *count;
  } want[] = {
      {"1.200", "5.000", "OK", " 1", " 2", " 2"},
      {"1.190", "5.000", "OUT", " 2", " 3", " 2"},
      {"1.500", "5.000", "OK", "－", "－", "－"},
      {"    －", "    －", "－", "－", "－", "－"},
      {"    －", "    －", "－", "－", "－", "－"},
  };
  for (size_t i = 0; i < 5; ++i) {
    const PlacedBlock* r = rows[i];
    EXPECT_EQ(r->name, CString("14"));
    EXPECT_EQ(r->SlotText(35).Trim(), CString(want[i].fs).Trim()) << i;
    EXPECT_EQ(r->SlotText(32).Trim(), CString(want[i].x).Trim()) << i;
    EXPECT_EQ(r->SlotText(40), CString(want[i].judge)) << i;
    EXPECT_EQ(r->SlotText(36), CString(want[i].low)) << i;
    EXPECT_EQ(r->SlotText(37), CString(want[i].high)) << i;
    EXPECT_EQ(r->SlotText(39), CString(want[i].count)) << i;
    EXPECT_EQ(r->SlotText(38), CString(" 1段目掘削")) << i;
    EXPECT_EQ(r->SlotText(41), CString()) << i;
  }
  EXPECT_EQ(rows[3]->SlotText(35), CString("    －"));
  EXPECT_EQ(rows[5]->name, CString("15"));
}

// Automatic mode: a step at the elevation of the step before gets "※" (the
// first step never); the foot block carries Fsp.
TEST(Stage4Report, AutomaticModeMarksRepeatedElevations) {
  Stage4Job t;
  t.e->SetCurSyousa(3);
  for (double h : {10.0, 10.0, 8.0, 8.0, 8.0, 6.0}) t.AddStep(3, h, 1.3);
  t.Chapter([&] { t.stage.SetInsatu4_1_c(3); });
  const auto rows = t.Blocks("st4_01_2.gfm");
  ASSERT_EQ(rows.size(), 7u);
  const char* marks[] = {"", "※", "", "※", "※", ""};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(rows[i]->SlotText(41), CString(marks[i])) << i;
  EXPECT_EQ(rows[6]->name, CString("8"));
  EXPECT_EQ(rows[6]->SlotText(39).Trim(), CString("1.200"));
}

// A long table: before a row that does not fit, the table closes ("15"), a
// new page gets the page head and the table head again; every step prints
// once, in order.
TEST(Stage4Report, ModeTableGoesOnAfterAPageBreak) {
  Stage4Job t;
  t.e->EmptyDanInfo(0);
  for (int i = 0; i < 80; ++i) t.AddStep(0, 100 - i, 1.3);
  t.Chapter([&] { t.stage.SetInsatu4_1_a(0); });
  ASSERT_GE(t.job.GetPageCount(), 2);
  int number = 0;
  for (const PrintPage& p : t.job.GetPages()) {
    EXPECT_NE(p.FindBlock("0", "CaseMemoT.gfm"), nullptr) << p.number;
    EXPECT_NE(p.FindBlock("14", "st4_01.gfm"), nullptr) << p.number;
    for (const PlacedBlock& b : p.blocks)
      if (b.templateName == "st4_01_2.gfm" && b.name == "14") { EXPECT_EQ(b.SlotText(30).Trim(), CString(std::to_string(++number).c_str())); }
    EXPECT_EQ(p.blocks.back().name, CString("15")) << p.number;
  }
  EXPECT_EQ(number, 80);
}

// Cross-sections: every step of the range on its own landscape page (the
// chapter's own page head first, then KaiPage(true)), the frame named after
// the step's index.
TEST(Stage4Report, CrossSectionsOfTheRange) {
  struct {
    int start, end;
    std::vector<int> steps;
  } cases[] = {{-1, -1, {0, 1, 2}}, {1, -1, {1, 2}}, {0, 1, {0, 1}}, {2, 40, {2}}, {5, 9, {}}};
  for (const auto& k : cases) {
    Stage4Job t;
    t.sc.dan->ResultMesh = stg4_test::SekouMesh({stg4_test::SekouNode(0, 0, {1.3})});
    t.sc.dan->Hyoukou = 7.5;
    t.sc.dan->MinFs = 1.25;
    t.sc.dan->DigStage = 1;
    t.AddStep(0, 5, 1.1, 3, 1)->DigStage = 2;  // hidden, rows 1-3
    t.AddStep(0, 3, 1.0, 0)->DigStage = 3;     // no rows
    Stage4Job::Tick({9});
    CStageManage::SetPrnStartID(k.start);
    CStageManage::SetPrnEndID(k.end);
    t.stage.SetInsatu();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    const auto& pages = t.job.GetPages();
    ASSERT_EQ(pages.size(), std::max<size_t>(k.steps.size(), 1)) << k.start << k.end;
    const auto blocks = t.Blocks("Picture_Yoko.gfm");
    ASSERT_EQ(blocks.size(), k.steps.size());
    for (size_t n = 0; n < k.steps.size(); ++n) {
      const int i = k.steps[n];
      const PrintPage& p = pages[n];
      EXPECT_TRUE(p.landscape);
      EXPECT_NE(p.FindBlock("0", "CaseMemoY.gfm"), nullptr);
      ASSERT_EQ(p.frames.size(), 1u);
      EXPECT_EQ(p.frames[0].name, CString("第４断面図") + CString(std::to_string(i).c_str()));
      const PlacedBlock* b = blocks[n];
      EXPECT_EQ(b->SlotText(0), CString(std::to_string(i + 1).c_str()));
      EXPECT_EQ(b->SlotText(1), CString((std::to_string(i + 1) + " 段目掘削").c_str()));
      static const char* const kFs[] = {"1.250", "-", "1.000"};
      static const char* const kRows[] = {"2 ～ 2", "1 ～ 3", "   -"};
      static const char* const kCount[] = {"1", "3", "- "};
      EXPECT_EQ(b->SlotText(3), CString(kFs[i])) << i;
      EXPECT_EQ(b->SlotText(4), CString(kRows[i])) << i;
      EXPECT_EQ(b->SlotText(5), CString(kCount[i])) << i;
    }
  }
}

// The search results of the selected step: both rows at the step's minimum
// Fs carry the mark, the later one gives the straight line's details; the
// step keeps its meshes and the case's search engine holds none.
TEST(Stage4Report, StepSearchResults) {
  for (int lineSearch : {0, 1}) {
    Stage4Job t;
    t.c->GetStg1EnginePtr()->SetRepeatStyle(lineSearch);
    CStg4DanInfo* dan = t.sc.dan;
    dan->MinFs = 1.1;
    CRepPoint* later = stg4_test::SekouNode(4, 0, {1.1});
    CRepMesh* mesh = stg4_test::SekouMesh({stg4_test::SekouNode(0, 0, {1.1}), stg4_test::SekouNode(2, 0, {1.4}), later});
    dan->ResultMesh = mesh;
    // The later result is of two lines: end (the head) (4, 10), bend (12, 4).
    CSuberiLineInfo& li = later->GetChild(0)->m_lineInfo;
    li.m_pt2 = CDPoint(4, 10);
    li.m_pt3 = CDPoint(12, 4);
    li.m_angle2 = 60;
    t.Chapter([&] { t.stage.SetInsatu4_5(); });
    EXPECT_EQ(dan->ResultMesh, mesh);
    EXPECT_EQ(t.c->GetStg4RepEng()->GetResultMesh(), nullptr);
    const PlacedBlock* title = t.job.GetPages().back().FindBlock("0", "Enko_Syousa_Ichran.gfm");
    const auto titles = t.Blocks("Enko_Syousa_Ichran.gfm");
    ASSERT_FALSE(titles.empty());
    // The conditions take the search's own kind; the list the case's.
    if (!lineSearch) { EXPECT_EQ(titles.front()->SlotText(0), CString("繰り返し円弧計算条件（施工時）")); }
    (void)title;
    EXPECT_EQ(titles.back()->SlotText(0),
              CString(lineSearch ? "繰り返し直線計算結果一覧表（施工時）" : "繰り返し円弧計算結果一覧表（施工時）"));
    const auto list = t.Blocks("Enko_kekka4.gfm");
    std::vector<std::string> names;
    for (const PlacedBlock* b : list) names.push_back(b->name.str());
    std::vector<std::string> want = {lineSearch ? "10" : "0", "1", "3", "1", "1", "3", "2"};
    if (lineSearch) want.push_back("12");
    EXPECT_EQ(names, want);
    EXPECT_EQ(list[1]->SlotText(22).Trim(), CString("1.100"));
    EXPECT_EQ(list[3]->SlotText(22).Trim(), CString("1.400"));
    if (lineSearch) {
      // The later of the two: base point x = 4.
      EXPECT_EQ(list.back()->SlotText(11).Trim(), CString("4.000"));
      // XM, YM the bend; XH, YH the head; rAH the head line's angle.
      const char* const bendHead[] = {"12.000", "4.000", "4.000", "10.000", "60.00"};
      for (int slot = 14; slot <= 18; ++slot)
        EXPECT_EQ(list.back()->SlotText(slot).Trim(), CString(bendHead[slot - 14])) << slot;
    }
  }
}

// A selected step without mesh or working slip, or no selected step: the
// step chapters print no body, and the case keeps its ground.
TEST(Stage4Report, StepChaptersWithoutResults) {
  Stage4Job t;
  CShape* ground = t.c->GetActiveShape(SHAPE_PLANNED_GROUND);
  delete t.sc.dan->MinSlip;
  t.sc.dan->MinSlip = nullptr;
  t.Chapter([&] {
    t.stage.SetInsatu4_5();  // no result mesh
    t.stage.SetInsatu4_6();  // no working slip
    t.stage.SetInsatu4_7();
    t.stage.SetInsatu4_8();
    t.e->SetSelDanInfoPtr(nullptr, 0);
    t.sc.dan->ResultMesh = stg4_test::SekouMesh({stg4_test::SekouNode(0, 0, {1.3})});
    t.stage.SetInsatu4_5();  // no selected step
    t.stage.SetInsatu4_8();
  });
  ASSERT_EQ(t.job.GetPageCount(), 1);
  for (const PlacedBlock& b : t.job.GetPages()[0].blocks) EXPECT_EQ(b.templateName, CString("CaseMemoT.gfm"));
  EXPECT_EQ(t.c->GetActiveShape(SHAPE_PLANNED_GROUND), ground);
}

// The whole report: cover, table, cross-sections, then the shown step's
// list, its summary after a bare page break, its co-ordinates and details.
// The dialog's step becomes the selected one; the case's ground, water line
// and representative slip are its own again afterwards.
TEST(Stage4Report, ChapterOrderAndTheCaseLeftAsItWas) {
  Stage4Job t;
  CStg4DanInfo* shown = t.sc.dan;
  shown->ResultMesh = stg4_test::SekouMesh({stg4_test::SekouNode(0, 0, {1.3})});
  shown->MinFs = 1.3;
  t.e->SetSelDanInfoPtr(nullptr, 0);
  t.e->SetDlgDanInfoPtr(shown, 0);
  t.e->SetShowDlg(1);
  CShape* ground = t.c->GetActiveShape(SHAPE_PLANNED_GROUND);
  CShape* water = t.c->GetActiveShape(SHAPE_WATER);
  CSpSuberi* rep = t.c->GetSuberiRep();
  Stage4Job::Tick({0, 4, 5, 6, 7, 8, 9});
  t.stage.SetInsatu();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  EXPECT_EQ(t.e->GetSelDanInfoPtr(), shown);
  EXPECT_EQ(t.c->GetActiveShape(SHAPE_PLANNED_GROUND), ground);
  EXPECT_EQ(t.c->GetActiveShape(SHAPE_WATER), water);
  EXPECT_EQ(t.c->GetSuberiRep(), rep);
  // The first template of each page, the page heads left out.
  std::vector<std::string> firsts;
  std::vector<bool> heads;
  for (const PrintPage& p : t.job.GetPages()) {
    bool head = false;
    for (const PlacedBlock& b : p.blocks) {
      const std::string n = b.templateName.str();
      if (n == "CaseMemoT.gfm") head = true;
      if (n == "CaseMemoT.gfm" || n == "CaseMemoY.gfm") continue;
      if (n == "Gyokan.gfm") continue;
      firsts.push_back(n);
      break;
    }
    heads.push_back(head);
  }
  ASSERT_GE(firsts.size(), 6u);
  EXPECT_EQ(firsts[0], "PlanAccount1.gfm");
  EXPECT_EQ(firsts[1], "st4_01.gfm");
  EXPECT_EQ(firsts[2], "Picture_Yoko.gfm");
  EXPECT_EQ(firsts[3], "Enko_Syousa_Ichran.gfm");
  // The summary (item 6) before the co-ordinates (item 5), after a bare page
  // break (only its own landscape head, no portrait page head); the
  // co-ordinates and the details each on a new page with the page head.
  size_t summary = 0, zahyo = 0, detail = 0;
  for (size_t i = 0; i < firsts.size(); ++i) {
    if (!summary && firsts[i].rfind("Slice_Syuukei", 0) == 0) summary = i;
    if (!zahyo && firsts[i] == "Slice_Zahyo.gfm") zahyo = i;
    if (!detail && firsts[i] == "Slice_Detail.gfm") detail = i;
  }
  ASSERT_TRUE(summary && zahyo && detail);
  EXPECT_LT(summary, zahyo);
  EXPECT_LT(zahyo, detail);
  EXPECT_FALSE(heads[summary]);
  EXPECT_TRUE(heads[zahyo]);
  EXPECT_TRUE(heads[detail]);
}

}  // namespace

// The stage-3 report read from its page model: which items can print, the
// model passes and slip surfaces of its chapters, the chapter order, the
// allowable-force graphs, the choice of the facing report and the slice
// chapters, which leave the case's representative slip as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_manager.h"
#include "platform/core/format.h"
#include "tests/stage/report/stage_figure_case.h"
#include "tests/support/stage3_list_mesh.h"

namespace {

class ReportStage3 : public CStage3 {
 public:
  using CStage3::HanReportKind3;
  using CStage3::ModelPasses;
  using CStage3::PassSlip;
  using CStage3::MemberSections3;
  using CStage3::SetInsatu3_1;
  using CStage3::SetInsatu3_18;
  using CStage3::SetInsatu3_4;
  using CStage3::SetInsatu3_5;
  using CStage3::SetInsatu3_6;
  using CStage3::SetInsatu3_7;
  using CStage3::SetInsatu3_8;
  using CStage3::SetInsatu3_2;
  using CStage3::SetInsatu3_3;
  using CStageBase::m_nQuakePrn;
};

// The reinforced slope of the figure tests (its own pattern, stage-3 slip
// 3), a report stage on it and a print job.
struct Stage3Job {
  stage_figures::StageCase sc;
  CCase* c = sc.c;
  ReportStage3 stage;
  CInsAll3 job;
  int curStage = 3;
  Stage3Job() {
    c->AttachCurStage(&curStage);
    stage.SetCasePtr(c);
    job.BeginPrinting();
    stage.SetInsAll(&job);
  }
  ~Stage3Job() {
    job.EndPrinting();
    c->AttachCurStage(nullptr);
    CStageManage::SetPrintFromDlg(0);
  }
  static void Tick(std::initializer_list<int> items) {
    for (int i = 0; i <= 20; ++i) CStageManage::SetPrnForm(3, i, 0);
    for (int i : items) CStageManage::SetPrnForm(3, i, 1);
  }
  // "template:block" of every page's first block but the heads and gaps,
  // with whether the page has the portrait page head.
  struct PageStart {
    std::string first;
    bool head;
    bool landscape;
  };
  std::vector<PageStart> Pages() const {
    std::vector<PageStart> out;
    for (const PrintPage& p : job.GetPages()) {
      PageStart s{"", false, p.landscape};
      for (const PlacedBlock& b : p.blocks) {
        const std::string t = b.templateName.str();
        if (t == "CaseMemoT.gfm") s.head = true;
        if (t == "CaseMemoT.gfm" || t == "CaseMemoY.gfm" || t == "Gyokan.gfm") continue;
        if (s.first.empty()) s.first = t;
      }
      out.push_back(s);
    }
    return out;
  }
  // The blocks of a template in print order (of one name when given).
  std::vector<const PlacedBlock*> Blocks(const char* form, const char* name = nullptr) const {
    std::vector<const PlacedBlock*> out;
    for (const PrintPage& p : job.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == form && (!name || b.name == name)) out.push_back(&b);
    return out;
  }
  std::vector<std::string> Names(const char* form) const {
    std::vector<std::string> out;
    for (const PlacedBlock* b : Blocks(form)) out.push_back(b->name.str());
    return out;
  }
  // Sets the report up (model choice) and opens its first page.
  void Open(int choice) {
    // As the print job does: the members cut by every slip surface.
    if (CHokyoPattern* p = c->GetHkPattern(3)) p->MakeHkKukanAll(c);
    stage.CStageBase::SetInsatu();
    stage.m_nQuakePrn = choice;
    stage.NewPage(0, 0, false);
  }
};

TEST(Stage3CanPrint, FromTheCaseAndFromADialog) {
  Stage3Job t;
  t.c->GetHkPattern(3)->SetTypeSendan(0);
  struct {
    int item;
    int withSlip, withoutSlip;
  } cases[] = {
      {0, 1, 0}, {1, 1, 1},  {2, 1, 0},  {6, 1, 0},  {7, 0, 0},  {8, 1, 0},  {9, 1, 0},
      {10, 1, 0}, {11, 1, 1}, {14, 0, 0}, {15, 0, 0}, {17, 1, 1}, {18, 1, 0},
  };
  for (const auto& k : cases) EXPECT_EQ(t.stage.CanPrint(k.item), k.withSlip) << k.item;
  t.c->GetHkPattern(3)->SetTypeSendan(1);
  EXPECT_EQ(t.stage.CanPrint(6), 0);
  // The SERAC method needs its own slip 4.
  t.c->SetKohoType(3);
  for (const auto& k : cases) EXPECT_EQ(t.stage.CanPrint(k.item), k.withoutSlip) << k.item;
  t.c->SetKohoType(0);
  // From a dialog: nothing at another stage; without results only the items
  // that need none.
  CStageManage::SetPrintFromDlg(1);
  t.curStage = 2;
  for (int item : {0, 1, 17}) EXPECT_EQ(t.stage.CanPrint(item), 0) << item;
  t.curStage = 3;
  for (int item : {0, 2, 7, 8, 18}) EXPECT_EQ(t.stage.CanPrint(item), 0) << item;
  EXPECT_EQ(t.stage.CanPrint(1), 1);
}

// The passes by examination model and model choice, and the slip of each.
TEST(Stage3Report, ModelPassesAndSlips) {
  struct {
    int quake, temporary, choice;
    std::vector<std::pair<int, int>> passes;  // index, model
  } cases[] = {
      {0, 0, 2, {{0, 0}}},          {1, 0, 0, {{0, 0}}}, {1, 0, 1, {{1, 1}}},
      {1, 0, 2, {{0, 0}, {1, 1}}}, {0, 1, 2, {{0, 2}}}, {1, 1, 1, {{0, 2}}},
  };
  for (const auto& k : cases) {
    Stage3Job t;
    t.c->GetStg1EnginePtr()->Quake = k.quake;
    t.c->SetModel(k.temporary);
    t.stage.m_nQuakePrn = k.choice;
    std::vector<std::pair<int, int>> got;
    for (const auto& p : t.stage.ModelPasses()) got.emplace_back(p.index, p.model);
    EXPECT_EQ(got, k.passes) << k.quake << k.temporary << k.choice;
  }
  Stage3Job t;
  EXPECT_EQ(t.stage.PassSlip(0), 3);
  EXPECT_EQ(t.stage.PassSlip(1), 3);
  // SERAC: slip 4, and 5 for the earthquake pass only when the case has it.
  t.c->SetKohoType(3);
  EXPECT_EQ(t.stage.PassSlip(0), 4);
  EXPECT_EQ(t.stage.PassSlip(1), 4);
  t.c->SetSuberiST3(5, stage_figures::Slip({{2, 10}, {13, 3}, {23, 0}}));
  EXPECT_EQ(t.stage.PassSlip(0), 4);
  EXPECT_EQ(t.stage.PassSlip(1), 5);
  CStageManage::SetPrintFromDlg(1);
  EXPECT_EQ(t.stage.PassSlip(1), 6);
}

// One graph per pass, each on its own landscape page, labelled with the
// model ("直線" for a straight-line search); SERAC takes blocks "3"-"5".
TEST(Stage3Report, AllowableForceGraphs) {
  struct {
    int quake, temporary, choice, koho, line;
    std::vector<std::string> blocks;
    std::vector<const char*> labels;
  } cases[] = {
      {0, 0, -1, 0, 0, {"0"}, {"選択円弧(常時)"}},
      {1, 0, 1, 0, 0, {"1"}, {"選択円弧(地震時)"}},
      {1, 0, 2, 0, 1, {"0", "1"}, {"選択直線(常時)", "選択直線(地震時)"}},
      {0, 1, -1, 0, 0, {"2"}, {"選択円弧(仮設)"}},
      {1, 0, 2, 3, 0, {"3", "4"}, {"選択円弧(常時)", "選択円弧(地震時)"}},
  };
  for (const auto& k : cases) {
    Stage3Job t;
    t.c->GetStg1EnginePtr()->Quake = k.quake;
    t.c->GetStg1EnginePtr()->SetRepeatStyle(k.line);
    t.c->SetModel(k.temporary);
    t.c->SetKohoType(k.koho);
    t.stage.CStageBase::SetInsatu();
    t.stage.m_nQuakePrn = k.choice;
    t.stage.NewPage(0, 0, true);
    t.stage.SetInsatu3_18();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    std::vector<std::string> blocks;
    std::vector<CString> labels;
    for (const PrintPage& p : t.job.GetPages()) {
      EXPECT_TRUE(p.landscape);
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == "st3_Tpa.gfm") {
          blocks.push_back(b.name.str());
          labels.push_back(b.SlotText(0));
        }
    }
    EXPECT_EQ(blocks, k.blocks) << k.quake << k.choice << k.koho;
    ASSERT_EQ(labels.size(), k.labels.size());
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i], CString(k.labels[i]));
    EXPECT_EQ(t.job.GetPageCount(), static_cast<int>(k.blocks.size()));
  }
}

// The facing report follows the computed facing: a SERAC panel asks kind 8,
// variant 3 with the model choice; the power net kind 9 with model 0.
TEST(Stage3Report, FacingReportKind) {
  struct {
    int kindHan;
    int kind, variant, model;
  } cases[] = {
      {0, 4, 2, 0}, {17, 6, 2, 0}, {23, 7, 2, 0}, {22, 8, 3, 2}, {24, 9, 3, 0}, {37, 10, 3, 2},
  };
  for (const auto& k : cases) {
    Stage3Job t;
    t.stage.m_nQuakePrn = 2;
    t.c->GetHanManager()->m_JoukenCalc.m_nKindHan = k.kindHan;
    int variant = -5, model = -5;
    EXPECT_EQ(t.stage.HanReportKind3(&variant, &model), k.kind) << k.kindHan;
    EXPECT_EQ(variant, k.variant) << k.kindHan;
    EXPECT_EQ(model, k.model) << k.kindHan;
  }
}

// The order: the arrangement, the graphs (landscape), the slice summary
// after a bare page break without the page head, then the co-ordinates and
// the details on new pages; the case's representative slip is none again.
TEST(Stage3Report, ChapterOrder) {
  {
    Stage3Job t;
    Stage3Job::Tick({1, 18, 8, 9, 10});
    t.stage.SetInsatu();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    EXPECT_EQ(t.c->GetSuberiRep(), nullptr);
    const auto pages = t.Pages();
    ASSERT_GE(pages.size(), 5u);
    EXPECT_EQ(pages[0].first, "st0_01a.gfm");
    EXPECT_TRUE(pages[0].head);
    size_t graph = 0, summary = 0, zahyo = 0, detail = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
      if (!graph && pages[i].first == "st3_Tpa.gfm") graph = i;
      if (!summary && pages[i].first.rfind("Slice_Syuukei", 0) == 0) summary = i;
      if (!zahyo && pages[i].first == "Slice_Zahyo.gfm") zahyo = i;
      if (!detail && pages[i].first == "Slice_Detail.gfm") detail = i;
    }
    ASSERT_TRUE(graph && summary && zahyo && detail);
    EXPECT_TRUE(pages[graph].landscape);
    EXPECT_LT(graph, summary);
    EXPECT_LT(summary, zahyo);
    EXPECT_LT(zahyo, detail);
    EXPECT_FALSE(pages[summary].head);
    EXPECT_TRUE(pages[zahyo].head);
    EXPECT_TRUE(pages[detail].head);
  }
  {
    // The summary first: no page break before it, no empty page.
    Stage3Job t;
    Stage3Job::Tick({9});
    t.stage.SetInsatu();
    const auto pages = t.Pages();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0].first.rfind("Slice_Syuukei", 0), 0u);
  }
}

// The list of check results: "－" for both safety factors where T = 0,
// every row at an extreme carries its mark, "Td なし" without a facing force
// ("To なし" for the power net), the judgement of the facing check, "○" on
// the stage-3 slip's row; the list follows the conditions on landscape pages.
TEST(Stage3Report, CheckList) {
  for (int koho : {0, 9}) {
    Stage3Job t;
    t.c->SetKohoType(koho);
    t.c->GetHanManager()->m_JoukenCalc.m_bCalc = 1;
    CRepEngine* engine = t.c->GetStg3RepEng();
    engine->SetResultMesh(Stage3ListMesh({
        {1.0, 50, 1.25, 10, NO_VALUE, -1, 3},
        {1.4, 0, 1.6, 20, 5, 0, -1},
        {1.2, 40, 1.25, 20, 8, 1, -1},
    }));
    engine->GetSerial(true);
    ASSERT_EQ(engine->GetSerialSize(), 3);
    EXPECT_EQ(t.stage.CanPrint(7), 1);
    t.stage.CStageBase::SetInsatu();
    t.stage.m_nQuakePrn = -1;
    t.stage.NewPage(0, 0, false);
    t.stage.SetInsatu3_8();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    const char* form = koho == 9 ? "Enko_kekka3_Pwn.gfm" : "Enko_kekka3.gfm";
    std::vector<std::string> names;
    std::vector<const PlacedBlock*> rows;
    const PlacedBlock* title = nullptr;
    bool landscape = false;
    for (const PrintPage& p : t.job.GetPages())
      for (const PlacedBlock& b : p.blocks) {
        if (b.templateName == "Enko_kekka3.gfm" && b.name == "7") {
          title = &b;
          landscape = p.landscape;
        }
        if (b.templateName != form) continue;
        names.push_back(b.name.str());
        if (b.name == "1") rows.push_back(&b);
      }
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(landscape);
    EXPECT_EQ(title->SlotText(0), CString("補強後の安全率照査結果一覧 (常時)"));
    // The title block "7" is of Enko_kekka3.gfm for both.
    // Marks before each row: least Fs 1.0 (row 1), least Fs after 1.25 (rows
    // 1 and 3), greatest Td 20 (rows 2 and 3) or greatest To 8 (row 3).
    const std::vector<std::string> want =
        koho == 9 ? std::vector<std::string>{"0", "3", "4", "1", "1", "4", "5", "1", "2"}
                  : std::vector<std::string>{"7", "0", "3", "4", "1", "5", "1", "4", "5", "1", "2"};
    EXPECT_EQ(names, want) << koho;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->SlotText(0), CString("   1"));
    EXPECT_EQ(rows[0]->SlotText(8).Trim(), CString("1.000"));
    EXPECT_EQ(rows[0]->SlotText(9).Trim(), CString("1.250"));
    EXPECT_EQ(rows[0]->SlotText(10), CString("－"));
    EXPECT_EQ(rows[0]->SlotText(11), CString(koho == 9 ? "To なし" : "Td なし"));
    EXPECT_EQ(rows[0]->SlotText(12), CString("○"));
    EXPECT_EQ(rows[1]->SlotText(8), CString("－"));
    EXPECT_EQ(rows[1]->SlotText(9), CString("－"));
    EXPECT_EQ(rows[1]->SlotText(11), CString("OK"));
    EXPECT_EQ(rows[1]->SlotText(12), CString());
    EXPECT_EQ(rows[2]->SlotText(11), CString("OUT"));
    EXPECT_EQ(rows[2]->SlotText(13).Trim(), CString("20.000"));
    // From the result dialog with results: the list and the member chapters
    // are offered, the facing report and the bar list never.
    CStageManage::SetPrintFromDlg(1);
    for (int item : {0, 2, 7, 8, 18}) EXPECT_EQ(t.stage.CanPrint(item), 1) << item;
    for (int item : {15, 16}) EXPECT_EQ(t.stage.CanPrint(item), 0) << item;
  }
}

// A mark of the list stands beside a value printed in its column, never
// beside a "－": a row without a driving sum (both Fs "－") carries no mark
// of the least Fs, and in the earthquake pass of the power net, where To
// reads "－", no row is marked as the greatest To.
TEST(Stage3Report, CheckListMarksNoDash) {
  for (int koho : {0, 9}) {
    // Model choice 0 the normal pass alone, 1 the earthquake pass alone.
    for (int choice : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << "koho " << koho << " choice " << choice);
      Stage3Job t;
      t.c->SetKohoType(koho);
      t.c->GetHanManager()->m_JoukenCalc.m_bCalc = 1;
      t.c->GetStg1EnginePtr()->Quake = 1;
      ASSERT_EQ(t.c->GetKentouNQK(3), 1);
      CRepEngine* engine = t.c->GetStg3RepEng();
      engine->SetResultMesh(Stage3ListMesh({
          {1.0, 0, 1.25, 10, 4, 0, -1},
          {1.2, 40, 1.3, 20, 8, 0, -1},
      }));
      Stage3ListQuakeAsNormal(engine);
      engine->GetSerial(true);
      ASSERT_EQ(engine->GetSerialSize(), 2);
      t.stage.CStageBase::SetInsatu();
      t.stage.m_nQuakePrn = choice;
      t.stage.NewPage(0, 0, false);
      t.stage.SetInsatu3_8();
      t.job.SetEnd();
      ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
      std::vector<std::string> names;
      for (const PlacedBlock* b : t.Blocks(koho == 9 ? "Enko_kekka3_Pwn.gfm" : "Enko_kekka3.gfm"))
        if (b->name != "0" && b->name != "7" && b->name != "2") names.push_back(b->name.str());
      // Row 1 (T = 0): no "3", no "4"; row 2: its Td 20 the greatest ("5"),
      // for the power net its To 8 the greatest, in the normal pass only.
      std::vector<std::string> want = {"1"};
      if (koho == 0 || choice == 0) want.push_back("5");
      want.push_back("1");
      EXPECT_EQ(names, want);
    }
  }
}

// The chapters shared with stage 2 print the stage-3 pattern: the head
// points in fields of 9 (stage 2: 8), and the reduced-friction block "13"
// whenever a member has its skin friction reduced (stage 2: SERAC only).
TEST(Stage3Report, ArrangementAndResistanceMethod) {
  for (int teigen : {0, 1}) {
    Stage3Job t;
    t.c->GetHkPattern(3)->GetHokyozaiPtr(0)->SetTeigen(teigen);
    t.stage.CStageBase::SetInsatu();
    t.stage.NewPage(0, 0, false);
    t.stage.SetInsatu3_2();
    t.stage.KaiPage(false);
    t.stage.SetInsatu3_3();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    std::vector<const PlacedBlock*> members;
    std::string firstMethod;
    for (const PrintPage& p : t.job.GetPages())
      for (const PlacedBlock& b : p.blocks) {
        if (b.templateName == "st2_05.gfm" && b.name == "4") members.push_back(&b);
        if (b.templateName == "st2_07.gfm" && firstMethod.empty()) firstMethod = b.name.str();
      }
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0]->SlotText(9).GetLength(), 9);
    EXPECT_EQ(members[0]->SlotText(7), CString("[1]"));
    EXPECT_EQ(firstMethod, teigen ? "13" : "0");
  }
}

// The slice co-ordinates of the SERAC method: with slip 5 and both models
// one table per slip under its model's title; one model by the choice; without
// slip 5 one table on slip 4, its title by the choice. The slip lent as the
// representative one is taken back.
TEST(Stage3Report, SeracSliceTablesByModel) {
  struct {
    bool slip5;
    int choice;
    std::vector<std::string> titles;
  } cases[] = {
      {true, 2, {"スライス座標一覧 (常時 - 安全率照査)", "スライス座標一覧 (地震時 - 安全率照査)"}},
      {true, 1, {"スライス座標一覧 (地震時 - 安全率照査)"}},
      {false, 2, {"スライス座標一覧 (安全率照査)"}},
      {false, 0, {"スライス座標一覧 (常時 - 安全率照査)"}},
  };
  for (const auto& k : cases) {
    Stage3Job t;
    t.c->SetKohoType(3);
    t.c->GetStg1EnginePtr()->Quake = 1;
    CStageManage::SetCommonPrnFlag(4, k.choice);
    t.c->SetSuberiST3(4, stage_figures::Slip({{2, 10}, {13, 3}, {19, -1}, {23, 0}}));
    if (k.slip5) t.c->SetSuberiST3(5, stage_figures::Slip({{3, 10}, {12, 3}, {23, 0}}));
    Stage3Job::Tick({8});
    t.stage.SetInsatu();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    EXPECT_EQ(t.c->GetSuberiRep(), nullptr);
    std::vector<std::string> titles;
    for (const PrintPage& p : t.job.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == "CaseMemoT.gfm" && b.name == "1") titles.push_back(b.SlotText(1).str());
    // A table longer than a page repeats its title: keep the first of each run.
    titles.erase(std::unique(titles.begin(), titles.end()), titles.end());
    EXPECT_EQ(titles, k.titles) << k.slip5 << k.choice;
  }
}

// The stage-3 spec table over a page break: its foot, then its column head
// ("6") on the next page, every spec once and in order (no repeat of the
// row before the break).
TEST(Stage3Report, SpecTableAfterAPageBreak) {
  Stage3Job t;
  CHokyoPattern* pattern = t.c->GetHkPattern(3);
  for (int j = 1; j < 60; ++j) pattern->m_aryKikakuPac.Add(new KikakuPac(*pattern->GetKikakuPacPtr(0)));
  t.stage.CStageBase::SetInsatu();
  t.stage.NewPage(0, 0, false);
  t.stage.SetInsatu3_2();
  t.job.SetEnd();
  std::vector<std::string> names;
  std::vector<CString> specs;
  for (const PrintPage& p : t.job.GetPages())
    for (const PlacedBlock& b : p.blocks)
      if (b.templateName == "st2_05.gfm") {
        names.push_back(b.name.str());
        if (b.name == "1") specs.push_back(b.SlotText(0));
      }
  ASSERT_EQ(specs.size(), 60u);
  for (size_t j = 0; j < specs.size(); ++j) EXPECT_EQ(specs[j], ::Format("材-%d", static_cast<int>(j + 1)));
  const auto six = std::find(names.begin(), names.end(), "6");
  ASSERT_NE(six, names.end());
  EXPECT_EQ(*(six - 1), "2");
}

}  // namespace

namespace {

double St3Num(const CString& s) { return atof(s.c_str()); }

// The check results: one page per pass with the site and the stage-3
// cross-section ("1" normal, "2" earthquake), the values of the result point
// on the stage-3 slip, then the summary block by the model choice ("6" one
// model, "8"/"9" one of an earthquake case, "7" both).
TEST(Stage3Report, CheckResultsAndSummary) {
  struct {
    int quake, temporary, choice;
    std::vector<std::string> heads;
    const char* label;
    const char* summary;
  } cases[] = {
      {0, 0, 2, {"1"}, "数値(常時)", "6"},
      {1, 0, 2, {"1", "2"}, "数値(常時)", "7"},
      {1, 0, 1, {"2"}, "数値(地震時)", "9"},
      {1, 0, 0, {"1"}, "数値(常時)", "8"},
      {0, 1, 2, {"1"}, "数値(仮設)", "6"},
  };
  for (const auto& k : cases) {
    Stage3Job t;
    t.c->GetStg1EnginePtr()->Quake = k.quake;
    t.c->SetModel(k.temporary);
    for (int m = 0; m < 3; ++m) t.c->SetPFs(1.2 + 0.1 * m, m);
    t.Open(k.choice);
    t.stage.SetInsatu3_1();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    EXPECT_EQ(t.Names("st0_01a.gfm"), k.heads) << k.quake << k.choice;
    auto results = t.Blocks("st3_01.gfm", "0");
    ASSERT_EQ(results.size(), k.heads.size());
    const PlacedBlock* r = results[0];
    EXPECT_EQ(r->SlotText(33), CString(k.label));
    EXPECT_EQ(r->SlotText(6), CString("     ―"));
    const double before = St3Num(r->SlotText(3)), after = St3Num(r->SlotText(11));
    // Fs0 = ΣS / ΣT before reinforcement; the three members add their force.
    EXPECT_NEAR(before, St3Num(r->SlotText(4)) / St3Num(r->SlotText(5)), 0.01);
    if (!k.temporary && k.heads[0] == "1") { EXPECT_GT(after, before); }
    // Fsp of the pass's model: 1.2 normal, 1.3 earthquake, 1.4 temporary.
    EXPECT_NEAR(St3Num(r->SlotText(10)), k.temporary ? 1.4 : k.heads[0] == "2" ? 1.3 : 1.2, 1e-9);
    auto summary = t.Blocks("st2_07.gfm", k.summary);
    ASSERT_EQ(summary.size(), 1u) << k.summary;
    // The summary's Fs of the pass printed: slot 5 normal, 10 earthquake.
    const int fsSlot = std::string(k.summary) == "9" ? 10 : 5;
    EXPECT_NEAR(St3Num(summary[0]->SlotText(fsSlot)), after, 1e-9);
    EXPECT_EQ(summary[0]->SlotText(11), CString());
  }
}

// A straight-line search prints the line block; from a dialog without a
// chosen point every value is blank and nothing breaks.
TEST(Stage3Report, CheckResultsLineAndNoPoint) {
  Stage3Job t;
  t.c->GetStg1EnginePtr()->SetRepeatStyle(1);
  CStageManage::SetPrintFromDlg(1);
  t.Open(-1);
  t.stage.SetInsatu3_1();
  t.stage.SetInsatu3_7();
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  auto line = t.Blocks("st3_01.gfm", "1");
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0]->SlotText(11), CString());
  EXPECT_EQ(line[0]->SlotText(25), CString("     -"));
  EXPECT_EQ(t.Names("st2_12.gfm"), (std::vector<std::string>{"0", "7", "12"}));
  const PlacedBlock* row = t.Blocks("st2_12.gfm", "12").at(0);
  EXPECT_EQ(row->SlotText(23), CString("直線すべり"));
  EXPECT_EQ(row->SlotText(6), CString());
}

// The shear check on the stage-3 slip: the minimum's name, no judgement
// without a Pr, the circle blocks "2,6".
TEST(Stage3Report, ShearCheck) {
  Stage3Job t;
  t.Open(-1);
  t.stage.SetInsatu3_7();
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  EXPECT_EQ(t.Names("st2_12.gfm"), (std::vector<std::string>{"0", "2", "6"}));
  const PlacedBlock* head = t.Blocks("st2_12.gfm", "0")[0];
  EXPECT_EQ(head->SlotText(0), CString("円弧すべり"));
  EXPECT_EQ(head->SlotText(1), CString("(常時)"));
  const PlacedBlock* row = t.Blocks("st2_12.gfm", "6").at(0);
  EXPECT_EQ(row->SlotText(23), CString("補強後最小安全率円弧"));
  const double tau = St3Num(row->SlotText(7));
  // The slip's point holds no Pr here: Στ is judged against nothing, so the
  // check states neither OK nor OUT.
  ASSERT_EQ(CString(row->SlotText(6)).Trim(), CString());
  EXPECT_GT(tau, 0);
  EXPECT_EQ(row->SlotText(8), CString());
}

// The member chapters on the stage-3 slip: pull-out type 1 leaves T1pa out
// everywhere (its note, the T2pa/Tsa comparison, a dash in the table);
// resistance type 1 dashes Ss and ΣSs, type 2 Sh and ΣSh.
TEST(Stage3Report, MemberChaptersByType) {
  struct {
    int hikinuki, teiko;
    const char* note;
    const char* shNote;
  } cases[] = {
      {1, 1, "ここで、T1paは考慮しないものとする。", "ただし、ここでは引き止め力 Sh のみ考慮する。"},
      {0, 2, "ここで、μ=1.00 より T1paは計算しない。", "ただし、ここでは締め付け力 Ss のみ考慮する。"},
  };
  for (const auto& k : cases) {
    Stage3Job t;
    CStg2Engine* e = t.c->GetStg2EnginePtr();
    e->SetHikinukiType(k.hikinuki);
    e->SetTeikoType(k.teiko);
    t.Open(-1);
    t.stage.SetInsatu3_4();
    t.stage.SetInsatu3_5();
    t.stage.SetInsatu3_6();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    auto one = t.Names("st2_08.gfm");
    // The first member crosses the slip: T1pa left out ("2"), the resisting
    // force of the fixture's holding type ("4").
    EXPECT_EQ(one, (std::vector<std::string>{"0", "2", "4"}));
    ASSERT_EQ(one.size(), 3u);
    const PlacedBlock* worked = t.Blocks("st2_08.gfm")[1];
    EXPECT_EQ(t.Blocks("st2_08.gfm", "0")[0]->SlotText(30), CString("(常時)"));
    EXPECT_EQ(worked->SlotText(22), CString(k.note));
    EXPECT_EQ(t.Blocks("st2_08.gfm")[2]->SlotText(31), CString(k.shNote));
    const double t2 = St3Num(worked->SlotText(17)), ts = St3Num(worked->SlotText(20));
    EXPECT_EQ(worked->SlotText(21), CString(t2 < ts ? "よって Tpa は、T2pa < Tsa より T2pa とする。"
                                                    : "よって Tpa は、Tsa < T2pa より Tsa とする。"));
    const auto table = t.Names("st2_09.gfm");
    ASSERT_GE(table.size(), 2u);
    EXPECT_EQ(table[1], "7");
    EXPECT_EQ(t.Blocks("st2_09.gfm", "7").at(0)->SlotText(6), CString("補強後最小安全率の円弧"));
    auto rows = t.Blocks("ST2_ItiranKobetu.gfm");
    ASSERT_EQ(rows.size(), 3u);
    const int dashed = k.teiko == 1 ? 16 : 15;
    for (const PlacedBlock* r : rows) {
      EXPECT_EQ(r->SlotText(9), CString("    －"));
      EXPECT_EQ(r->SlotText(dashed), CString("    －"));
    }
    const PlacedBlock* sums = t.Blocks("st2_09.gfm", "3")[0];
    EXPECT_EQ(sums->SlotText(k.teiko == 1 ? 18 : 17), CString("    －"));
    EXPECT_NE(sums->SlotText(k.teiko == 1 ? 17 : 18), CString("    －"));
    EXPECT_EQ(t.Blocks("st2_10.gfm", "0")[0]->SlotText(0), CString("(常時)"));
    EXPECT_EQ(t.Blocks("st2_10.gfm", "3").size(), 3u);
  }
}

// The member sections: one per pass on its stage-3 slip, the SERAC earthquake
// pass on slip 5; from the result dialog every section on its slip 6.
TEST(Stage3Report, MemberSectionsBySlip) {
  Stage3Job t;
  t.c->GetStg1EnginePtr()->Quake = 1;
  t.stage.m_nQuakePrn = 2;
  static const char* const kHeads[2] = {"0,7", "0,8"};
  auto slips = [&] {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& s : t.stage.MemberSections3(kHeads)) out.emplace_back(s.slip, s.head.str());
    return out;
  };
  using V = std::vector<std::pair<int, std::string>>;
  EXPECT_EQ(slips(), (V{{3, "0,7"}, {3, "0,8"}}));
  t.c->SetKohoType(3);
  t.c->SetSuberiST3(5, stage_figures::Slip({{2, 10}, {13, 3}, {23, 0}}));
  EXPECT_EQ(slips(), (V{{4, "0,7"}, {5, "0,8"}}));
  CStageManage::SetPrintFromDlg(1);
  EXPECT_EQ(slips(), (V{{6, "0,7"}, {6, "0,8"}}));
}

// Bad input: a member chosen outside the pattern ends the pass after its
// label; without a pattern the member chapters print nothing.
TEST(Stage3Report, MemberChaptersBadInput) {
  {
    Stage3Job t;
    CStageManage::SetPrnSiteiZai(1, 1);
    CStageManage::SetPrnZai(1, 7);
    t.Open(2);
    t.c->GetStg1EnginePtr()->Quake = 1;
    t.stage.SetInsatu3_4();
    t.job.SetEnd();
    EXPECT_EQ(t.Names("st2_08.gfm"), (std::vector<std::string>{"0", "0"}));
  }
  {
    Stage3Job t;
    t.c->SetHkPattern(nullptr, true);
    ASSERT_EQ(t.c->GetHkPattern(3), nullptr);
    t.Open(-1);
    t.stage.SetInsatu3_4();
    t.stage.SetInsatu3_5();
    t.stage.SetInsatu3_6();
    t.job.SetEnd();
    EXPECT_TRUE(t.Blocks("st2_08.gfm").empty());
    EXPECT_TRUE(t.Blocks("st2_09.gfm").empty());
    EXPECT_TRUE(t.Blocks("st2_10.gfm").empty());
  }
}

// The chapters in their places: check results first, the members, the
// graphs between the resisting forces and the insertion lengths, the shear.
TEST(Stage3Report, MemberChapterOrder) {
  Stage3Job t;
  t.c->GetHkPattern(3)->SetTypeSendan(0);
  Stage3Job::Tick({0, 3, 4, 5, 6, 18});
  t.stage.SetInsatu();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  std::vector<std::string> firsts;
  for (const auto& p : t.Pages())
    if (firsts.empty() || firsts.back() != p.first) firsts.push_back(p.first);
  const std::vector<std::string> want = {"st0_01a.gfm", "st2_08.gfm", "st2_09.gfm", "st3_Tpa.gfm", "st2_10.gfm",
                                         "st2_12.gfm"};
  // The summary of 3_1 opens its own page.
  std::vector<std::string> got;
  for (const auto& f : firsts)
    if (f != "st2_07.gfm") got.push_back(f);
  EXPECT_EQ(got, want);
}

}  // namespace

#include "stage/report/print_case_guard.h"

namespace {

// The resisting forces make the stage-3 slip the case's current one for
// their sums; the print job's guard gives the case its current arc back.
TEST(Stage3Report, PrintGuardPutsBackTheCurrentArc) {
  Stage3Job t;
  t.c->SetCurABC(1);
  Stage3Job::Tick({4});
  {
    CPrintCaseGuard guard(t.c);
    t.stage.SetInsatu();
    EXPECT_EQ(t.c->GetCurABC(), 3);
  }
  EXPECT_EQ(t.c->GetCurABC(), 1);
  EXPECT_EQ(t.Blocks("ST2_ItiranKobetu.gfm").size(), 3u);
}

}  // namespace

// The stage-0 report read from its page model: which items can print, the
// flow chart before the design-method report, the section names and enable
// rules of the contents, the contents, chapters 1 and 2, and the flow chart's
// head and member text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/load.h"
#include "core/section/suberi.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "facing/check/han_manager.h"
#include "platform/core/print_job.h"
#include "platform/core/print_template.h"
#include "platform/core/ui.h"
#include "stage/controller/stage0.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/stage/report/stage0_job.h"

namespace {

using stage0_test::Stage0Job;

TEST(Stage0CanPrint, NeedsEveryStageResult) {
  {
    Stage0Job t;
    for (int item : {0, 1, 2, 3}) EXPECT_EQ(t.stage.CanPrint(item), 1) << item;
    CStageManage::SetPrintFromDlg(1);  // a result dialog prints no stage-0 item
    for (int item : {0, 1, 2, 5}) EXPECT_EQ(t.stage.CanPrint(item), 0) << item;
  }
  {
    Stage0Job t;
    t.c->SetSiteiPr(NO_VALUE, 0);  // no stage-1 result
    EXPECT_EQ(t.stage.CanPrint(1), 0);
    EXPECT_EQ(t.stage.CanPrint(3), 1);
  }
  {
    Stage0Job t;
    t.c->GetStg2EnginePtr()->ResultArray->DeleteItemAll();  // no arrangement result
    EXPECT_EQ(t.stage.CanPrint(0), 0);
  }
  {
    Stage0Job t;
    t.c->GetStg1EnginePtr()->SetRepeat(1);  // a repeated search without results
    EXPECT_EQ(t.stage.CanPrint(2), 0);
  }
}

TEST(Stage0Contents, NamesAndEnableRules) {
  Stage0Job t;
  CStage0& s = t.stage;
  EXPECT_EQ(s.GetMokujiName(2, 0), "土質条件");
  EXPECT_EQ(s.GetMokujiName(2, 11), "設計水平震度");
  EXPECT_EQ(s.GetMokujiName(3, 7), "のり面工の設計");
  EXPECT_EQ(s.GetMokujiName(3, 8), "");
  EXPECT_EQ(s.GetMokujiName(4, 1), "検討結果");
  EXPECT_EQ(s.GetMokujiName(5, 0), "");
  EXPECT_EQ(s.IsEnable(5, 0), 1);
  t.c->GetStg1EnginePtr()->Quake = 1;
  t.c->GetStg1EnginePtr()->Model = 0;
  EXPECT_EQ(s.IsEnable(2, 11), 1);
  t.c->GetStg1EnginePtr()->Model = 1;  // earthquake with the temporary model
  EXPECT_EQ(s.IsEnable(2, 11), 0);
  // No stage-4 results: chapter 5 is off, item 1 answers as item 0.
  EXPECT_EQ(s.IsEnable(4, 0), 0);
  EXPECT_EQ(s.IsEnable(4, 1), 0);
}

// Both items: the flow chart on the first page under the empty stage-0 head,
// the report after a page break; the cover and the flow title.
TEST(Stage0Report, FlowChartThenReport) {
  Stage0Job t;
  Stage0Job::Tick({0, 1});
  t.stage.SetInsatu();
  EXPECT_FALSE(t.job.IsJobOpen());
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  const PrintPage* first = t.job.GetPage(1);
  ASSERT_NE(first, nullptr);
  // The stage-0 page head has an empty block name and places nothing: the
  // flow chart's head opens the page.
  ASSERT_GE(first->blocks.size(), 2u);
  EXPECT_EQ(first->blocks[0].templateName, "Koho_Flow.gfm");
  EXPECT_EQ(first->blocks[0].name, "0");
  EXPECT_EQ(first->blocks[0].SlotText(0), "切土補強土工法設計フロー");
  auto cover = t.Blocks("PlanAccount1.gfm", "0");
  ASSERT_EQ(cover.size(), 1u);
  EXPECT_EQ(cover[0]->SlotText(0), "切土補強土工法 報告書");
  EXPECT_EQ(t.job.GetPageCount() >= 2, true);
  for (const PlacedBlock& b : first->blocks) EXPECT_NE(b.templateName, "PlanAccount1.gfm");
}

TEST(Stage0Report, NothingTickedNothingPrinted) {
  Stage0Job t;
  Stage0Job::Tick({2});
  t.stage.SetInsatu();
  EXPECT_EQ(t.job.GetPageCount(), 0);
  EXPECT_FALSE(t.job.IsJobOpen());
}

// The contents with every optional section off, then with a valid load and
// the earthquake check; with the contents option off there is none.
TEST(Stage0Report, ContentsEntries) {
  const std::vector<std::string> base3 = {"3.1 土質条件",
                                          "3.2 補強斜面の計画安全率",
                                          "3.3 補強材",
                                          "3.4 極限周面摩擦抵抗と安全率",
                                          "3.5 補強材と注入材の許容付着応力",
                                          "3.6 補強材の引張り力の低減係数",
                                          "3.7 補強材の配置間隔、配置密度",
                                          "3.8 補強材の許容補強材力",
                                          "3.9 のり面工の低減係数",
                                          "3.10 削孔径"};
  const std::vector<std::string> base4 = {"4.1 補強前斜面の安全性評価", "4.2 切土補強土工法の配置検討",
                                          "4.3 補強材配置後の安全性評価", "4.4 補強材の配置仕様と各補強材の抵抗力",
                                          "4.5 補強材の計算"};
  {
    Stage0Job t;
    Stage0Job::Tick({0});
    CStageManage::SetCommonPrnFlag(0, 1);
    t.c->GetStg2EnginePtr()->TypeSendan = 1;
    t.stage.SetInsatu();
    std::vector<std::string> want = base3;
    want.insert(want.end(), base4.begin(), base4.end());
    EXPECT_EQ(t.Contents(), want);
    EXPECT_TRUE(t.Blocks("PlanAccount1.gfm", "6").empty());
    EXPECT_EQ(t.Blocks("PlanAccount1.gfm", "4").size(), 1u);
  }
  {
    Stage0Job t;
    Stage0Job::Tick({0});
    CStageManage::SetCommonPrnFlag(0, 1);
    t.c->GetStg2EnginePtr()->TypeSendan = 0;
    t.c->GetStg1EnginePtr()->Quake = 1;
    CSpKaju* load = t.slope.c.AddLoad();
    load->m_x1 = 2;
    load->m_x2 = 8;
    load->m_q1 = load->m_q2 = 1;
    t.stage.SetInsatu();
    std::vector<std::string> want = base3;
    want.push_back("3.11 設計に考慮する荷重");
    want.push_back("3.12 設計水平震度");
    want.insert(want.end(), base4.begin(), base4.end());
    want.push_back("4.6 せん断に対する検討");
    EXPECT_EQ(t.Contents(), want);
  }
  {
    // Stage-4 results of the current check mode add chapter 5.
    Stage0Job t;
    Stage0Job::Tick({0});
    CStageManage::SetCommonPrnFlag(0, 1);
    t.c->GetStg2EnginePtr()->TypeSendan = 1;
    CStg4Engine* e4 = t.c->GetStg4EnginePtr();
    e4->SetCurSyousa(1);
    e4->AddDanInfo(1, new CStg4DanInfo);
    t.stage.SetInsatu();
    const std::vector<std::string> got = t.Contents();
    ASSERT_EQ(got.size(), base3.size() + base4.size() + 2);
    EXPECT_EQ(got[got.size() - 2], "5.1 検討条件");
    EXPECT_EQ(got.back(), "5.2 検討結果");
    EXPECT_EQ(t.Blocks("PlanAccount1.gfm", "6").size(), 1u);
  }
  {
    Stage0Job t;
    Stage0Job::Tick({0});
    CStageManage::SetCommonPrnFlag(0, 0);
    t.stage.SetInsatu();
    EXPECT_TRUE(t.Contents().empty());
    EXPECT_TRUE(t.Blocks("PlanAccount1.gfm", "2").empty());
  }
}

// Chapter 1: the analysis approach and the page with or without the
// software line.
TEST(Stage0Report, Chapter1Approach) {
  struct {
    int repeat, line, gyaku, software;
    const char* search;
    const char* constants;
    const char* block;
  } cases[] = {
      {0, 0, 0, 0, "既知のすべり面で検討する。", "既知の土質定数を用いる。", "12"},
      {1, 0, 1, 1, "繰返し円弧で検討する。", "逆算法で土質定数を決定する。", "11"},
      {1, 1, 0, 0, "繰返し直線で検討する。", "既知の土質定数を用いる。", "12"},
  };
  for (const auto& k : cases) {
    Stage0Job t;
    CStg1Engine* e = t.c->GetStg1EnginePtr();
    e->SetRepeat(k.repeat);
    e->RepeatStyle = k.line;
    e->GyakuRepeat = k.gyaku;
    CStageManage::SetPrnForm(0, 2, k.software);
    t.c->SetGenba("現場X");
    t.c->SetComment(3, "所見");
    t.Open();
    t.stage.PrintSekkeiHouhou();
    t.job.SetEnd();
    auto page = t.Blocks("PlanAccount1.gfm", k.block);
    ASSERT_EQ(page.size(), 1u) << k.block;
    EXPECT_EQ(page[0]->SlotText(4), k.search);
    EXPECT_EQ(page[0]->SlotText(5), k.constants);
    EXPECT_EQ(page[0]->SlotText(1), "現場X");
    EXPECT_EQ(page[0]->SlotText(24), "所見");
    EXPECT_EQ(page[0]->SlotText(6).IsEmpty(), k.software == 0);
  }
}

// Chapter 2: one outline block by method type; type 6 only breaks the page.
TEST(Stage0Report, Chapter2OutlineByMethod) {
  struct {
    int koho;
    std::vector<std::string> blocks;
  } cases[] = {
      {0, {"0"}},  {1, {"5"}},  {2, {"2"}},  {3, {"3"}},  {4, {"1"}},   {5, {"4"}},   {6, {}},  {7, {"6"}},
      {8, {"8"}},  {9, {"10"}}, {10, {"11"}}, {11, {"12"}}, {12, {"13"}}, {13, {"14"}}, {14, {"15"}}, {15, {}},
  };
  for (const auto& k : cases) {
    Stage0Job t;
    t.c->SetKohoType(k.koho);
    t.Open();
    t.stage.PrintGaiyo();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    EXPECT_EQ(t.Names("PlanAccount1_Koho.gfm"), k.blocks) << k.koho;
  }
}

// The member text: the first spec, the length (the largest of mixed
// lengths), the spacings and the rows; SERAC without the horizontal text.
TEST(Stage0Flow, MemberText) {
  Stage0Job t;
  t.pattern->SetTateKankaku(1.5);
  t.pattern->SetDansuu(4);
  const CString spec = t.pattern->GetKikakuPacPtr(0)->Zai.m_strName + t.pattern->GetKikakuPacPtr(0)->Kei.m_strName;
  EXPECT_EQ(t.stage.KohoFlowMemberText(),
            "[" + spec + "、全長 6.000m、縦間隔 1.50m、水平間隔 1.50m、施工段数4段]");
  t.c->SetKohoType(3);
  EXPECT_EQ(t.stage.KohoFlowMemberText(), "[" + spec + "、全長 6.000m、縦間隔 1.50m、施工段数4段]");
  // An unset spacing prints blank; members of different lengths print the largest.
  t.c->SetKohoType(0);
  t.pattern->SetTateKankaku(NO_VALUE);
  t.pattern->InsertHk(0, t.c, 0, CDPoint(9, 11), 1.5, 7.25, reinforced::kSita, 65.0);  // a fourth, longer row
  EXPECT_EQ(t.stage.KohoFlowMemberText(),
            "[" + spec + "、全長(最大値) 7.250m、縦間隔 m、水平間隔 1.50m、施工段数5段]");  // the insert counts a row
}

// The specified slip: the head decisions and block "9" with one model.
TEST(Stage0Flow, SpecifiedSlipHeadAndBlock) {
  Stage0Job t;
  t.Open();
  t.stage.PrintKohoFlow();
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  const std::vector<std::string> names = t.Names("Koho_Flow.gfm");
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0], "0");
  EXPECT_EQ(names[1], "9");
  auto head = t.Blocks("Koho_Flow.gfm", "0");
  EXPECT_EQ(head[0]->SlotText(4), "既知のすべり面で検討する。");
  EXPECT_EQ(t.stage.GetPrintValue(99), "円弧");  // the case's search style is circles
  auto body = t.Blocks("Koho_Flow.gfm", "9");
  // Fs of the specified slip as stored: 1.05.
  EXPECT_NE(body[0]->SlotText(15).Find("1.05"), -1) << body[0]->SlotText(15).str();
  EXPECT_FALSE(body[0]->SlotText(41).IsEmpty());
}

}  // namespace

namespace {

// Registered slips A and C of a repeated circle search, normal and
// earthquake models: two rows named A and C, table block "3"; SERAC takes
// one row per model from A (normal) and B (earthquake): without B only the
// normal row, the block still "3" (two slips, two models).
TEST(Stage0Flow, RegisteredSlipRows) {
  struct {
    int koho, model;
    const char* block;
    std::vector<std::string> rows;
  } cases[] = {
      {0, 0, "3", {"円弧A", "円弧C"}},
      {3, 0, "3", {"常時  (円弧A)", ""}},
      // A temporary slope has one model (code 2): one row, block "5" (A registered).
      {3, 1, "5", {"仮設  (円弧A)", ""}},
      {0, 1, "6", {"円弧A", "円弧C"}},
  };
  for (const auto& k : cases) {
    Stage0Job t;
    t.c->SetKohoType(k.koho);
    CStg1Engine* e = t.c->GetStg1EnginePtr();
    e->SetRepeat(1);
    e->SetRepeatStyle(0);
    e->Quake = 1;
    e->Model = k.model;
    for (int arc : {0, 2}) {
      auto* slip = new CSpSuberi;
      slip->Add(4, 10);
      slip->Add(16, 4);
      t.c->SetSuberi(arc, slip);
    }
    t.Open();
    t.stage.PrintKohoFlow();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    const char* form = k.koho == 3 ? "Koho_Flow_Svl.gfm" : "Koho_Flow.gfm";
    auto body = t.Blocks(form, k.block);
    ASSERT_EQ(body.size(), 1u) << k.koho << k.model;
    for (size_t r = 0; r < k.rows.size(); ++r) EXPECT_EQ(body[0]->SlotText(42 + static_cast<int>(r)), k.rows[r]);
    EXPECT_EQ(t.stage.GetPrintValue(4), "繰返し円弧で検討する。");
    // The case keeps the last row's slip as its current one.
    EXPECT_EQ(t.c->GetCurABC(), k.koho == 3 ? 0 : 2);
  }
}

// Printing through the stage manager leaves the case's current registered
// slip as it was, although the flow chart sets it to the specified slip's 0.
// The chart's lines and boxes stay inside its width (0 to 9600 twips): the
// head of a case with a stage-3 slip drew a line beside the soil-constant box
// at 9700 that joined nothing.
TEST(Stage0Flow, EveryLineStaysInsideTheChart) {
  for (const char* name : {"Koho_Flow.gfm", "Koho_Flow_Svl.gfm", "Koho_Flow2.gfm"}) {
    CString error;
    auto t = LoadPrintTemplate(CCase::GetPrintFormPath(), name, &error);
    ASSERT_NE(t, nullptr) << error.str();
    for (const PrintTemplateBlock& b : t->blocks)
      for (const PrintTemplateItem& it : b.items) {
        if (it.kind != PrintTemplateItem::LINE && it.kind != PrintTemplateItem::BOX) continue;
        for (int x : {it.x1, it.x2}) EXPECT_TRUE(x >= 0 && x <= 9600) << name << " block " << b.name.str() << ": " << x;
      }
  }
}

TEST(Stage0Report, PrintKeepsTheCurrentSlip) {
  Stage0Job t;
  plat::ScopedHeadlessUi ui;
  Stage0Job::Tick({1});
  CStageManage manage;
  manage.SetCasePtr(t.c);
  t.c->SetCurABC(1);
  CStageManage::SetPrnStage(0);
  CInsAll3 job;
  job.BeginPrinting();
  manage.SetInsatu(&job);
  EXPECT_GE(job.GetPageCount(), 1);
  EXPECT_EQ(t.c->GetCurABC(), 1);
  job.EndPrinting();
}

}  // namespace

namespace {

// The slope-face part: it follows the facing check; SERAC describes its
// panels by spacing ("配置無し" for a spacing without rows); the power net
// takes its part from its own template and shows To only.
TEST(Stage0Flow, SlopeFacePart) {
  struct {
    int koho;
    double rowSpacing;
    const char* form;
    const char* block;
  } cases[] = {
      {3, 1.8, "Koho_Flow_Svl.gfm", "12"},
      {9, 1.5, "Koho_Flow2.gfm", "12"},
      {0, 1.5, "Koho_Flow.gfm", "12"},
  };
  for (const auto& k : cases) {
    Stage0Job t;
    t.c->SetKohoType(k.koho);
    for (int i = 0; i < 3; ++i) t.pattern->GetHokyozaiPtr(i)->SetSuiheiKankaku(k.rowSpacing);
    CHanJouken& j = t.c->GetHanManager()->m_JoukenCalc;
    j.m_bCalc = 1;
    j.m_bToTd = 0;
    j.m_dMyu = 0.7;
    t.Open();
    t.stage.PrintKohoFlow();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    auto part = t.Blocks(k.form, k.block);
    ASSERT_EQ(part.size(), 1u) << k.koho;
    if (k.koho == 3) {
      // Three rows at 1.8 m, none at 0.9 m.
      EXPECT_EQ(part[0]->SlotText(84).Find("配置3段、水平間隔1.8m、("), 0) << part[0]->SlotText(84).str();
      EXPECT_EQ(part[0]->SlotText(85).Find("配置無し、水平間隔0.9m、("), 0) << part[0]->SlotText(85).str();
    }
    if (k.koho == 9) {
      EXPECT_EQ(t.stage.GetPrintValue(81), "");
    } else {
      EXPECT_NE(t.stage.GetPrintValue(83).Find("0.70"), -1) << t.stage.GetPrintValue(83).str();
    }
  }
  // Without a facing check there is no slope-face part.
  Stage0Job t;
  t.Open();
  t.stage.PrintKohoFlow();
  t.job.SetEnd();
  EXPECT_TRUE(t.Blocks("Koho_Flow.gfm", "12").empty());
  EXPECT_TRUE(t.Blocks("Koho_Flow.gfm", "14").empty());
}

// The slope-face lines as they print: with To set equal to Td, μ enters
// nothing beside them and is not shown ("To=Td= 17.682 kN μ=0.70" read as
// To = 0.70 × 17.682); with To = μ·Td it stands beside To. SERAC with two
// slips (normal and earthquake) prints one line for each.
TEST(Stage0Flow, ReductionShownOnlyWhereItEntersTo) {
  struct {
    int koho;
    bool twoSlips;
    int toTd;
    const char* to;  // the text before To on each line
    bool myu;        // "μ=" and 0.70 on each line
  } cases[] = {
      {0, false, 1, "To=Td=", false}, {3, false, 1, "To=Td=", false}, {0, false, 0, "To=", true},
      {3, false, 0, "To=", true},     {3, true, 1, "To=Td=", false},  {3, true, 0, "To=", true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.koho << " " << k.twoSlips << " " << k.toTd);
    Stage0Job t;
    t.c->SetKohoType(k.koho);
    for (int i = 0; i < 3; ++i) t.pattern->GetHokyozaiPtr(i)->SetSuiheiKankaku(1.8);
    if (k.twoSlips) {
      CStg1Engine* e = t.c->GetStg1EnginePtr();
      e->SetRepeat(1);
      e->SetRepeatStyle(0);
      e->Quake = 1;
      for (int arc : {0, 1}) {
        auto* slip = new CSpSuberi;
        slip->Add(4, 10);
        slip->Add(16, 4);
        t.c->SetSuberi(arc, slip);
      }
    }
    CHanJouken& j = t.c->GetHanManager()->m_JoukenCalc;
    j.m_bCalc = 1;
    j.m_bToTd = k.toTd;
    j.m_dMyu = 0.7;
    t.Open();
    t.stage.PrintKohoFlow();
    t.job.SetEnd();
    ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
    std::vector<std::string> lines;
    for (const PrintPage& page : t.job.GetPages()) {
      std::istringstream text(page.Text().str());
      for (std::string line; std::getline(text, line);)
        if (line.find("Td=") != std::string::npos && line.find("kN") != std::string::npos) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), k.twoSlips ? 2u : 1u);
    if (k.twoSlips) {
      EXPECT_NE(lines[0].find("常時"), std::string::npos) << lines[0];
      EXPECT_NE(lines[1].find("地震時"), std::string::npos) << lines[1];
    }
    for (const std::string& line : lines) {
      EXPECT_NE(line.find(k.to), std::string::npos) << line;
      EXPECT_EQ(line.find("μ") != std::string::npos, k.myu) << line;
      EXPECT_EQ(line.find("0.70") != std::string::npos, k.myu) << line;
    }
  }
}

}  // namespace

namespace {

// The facing line of chapter 1: the full facing name for the methods 0 and
// 4 only.
TEST(Stage0Report, Chapter1FacingName) {
  for (int koho : {0, 4, 2, 9}) {
    Stage0Job t;
    t.c->SetKohoType(koho);
    t.Open();
    t.stage.PrintSekkeiHouhou();
    t.job.SetEnd();
    const CString want = koho == 0 || koho == 4 ? t.c->GetHanManager()->m_JoukenCalc.GetHanNameFull() : CString();
    EXPECT_EQ(t.stage.GetPrintValue(3), want) << koho;
    EXPECT_EQ(t.stage.GetPrintValue(2), t.c->GetKohoName()) << koho;
  }
}

}  // namespace

namespace {

// A stage-3 slip surface: the head drawn to continue ("1"), the part after
// reinforcement with one model ("11") and the member text again in slot 73.
TEST(Stage0Flow, PartAfterReinforcement) {
  Stage0Job t;
  t.c->GetStg3RepEng()->SetCasePtr(t.c);
  auto* slip = new CSpSuberi;
  slip->Add(4, 10);
  slip->Add(16, 4);
  t.c->SetSuberiST3(3, slip);
  t.Open();
  t.stage.PrintKohoFlow();
  t.job.SetEnd();
  ASSERT_TRUE(t.job.GetErrors().empty()) << t.job.GetErrors()[0].str();
  EXPECT_EQ(t.Names("Koho_Flow.gfm"), (std::vector<std::string>{"1", "9", "11"}));
  auto part = t.Blocks("Koho_Flow.gfm", "11");
  ASSERT_EQ(part.size(), 1u);
  EXPECT_EQ(part[0]->SlotText(73), t.stage.KohoFlowMemberText());
}

}  // namespace

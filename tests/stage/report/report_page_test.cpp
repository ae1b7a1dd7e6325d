// The page engine of the reports: the base set-up, the number texts of the
// value slots, titles and small headings, the page head by the common print
// flags, the cover, the chapter start and the contour-map block.
#include <gtest/gtest.h>

#include "platform/core/no_value.h"
#include "stage/controller/stage0.h"
#include "tests/stage/report/report_case.h"

namespace {
using namespace report_test;

const char* const kTitleT = "CaseMemoT.gfm";

TEST(ReportPage, SetUpTakesTheCaseSettings) {
  ReportJob r(Straight());
  EXPECT_EQ(r.stage.m_strUnit, CString("kN"));
  EXPECT_EQ(r.stage.m_strPrnPath.Right(9), CString("PrnFiles/"));
  EXPECT_EQ(r.stage.m_nKeisanSiki, 0);
  // Not checked for earthquake: no model to print.
  EXPECT_EQ(r.stage.m_bQuake, 0);
  EXPECT_EQ(r.stage.m_nQuakePrn, -1);
  // Earthquake: the model to print is common flag 4; a temporary slope is
  // never printed for earthquake.
  r.c->SetQuake(1);
  CStageManage::SetCommonPrnFlag(4, 2);
  r.stage.CStageBase::SetInsatu();
  EXPECT_EQ(r.stage.m_bQuake, 1);
  EXPECT_EQ(r.stage.m_nQuakePrn, 2);
  r.c->GetStg1EnginePtr()->Model = 1;  // a temporary slope
  r.stage.CStageBase::SetInsatu();
  EXPECT_EQ(r.stage.m_bQuake, 0);
  EXPECT_EQ(r.stage.m_nQuakePrn, -1);
}

// The number texts of the report fields: width, unit kind (its decimals),
// rounding half up, blanks for no value and a value wider than its field.
TEST(ReportPage, NumberTexts) {
  ReportJob r(Straight());
  struct Case {
    double value;
    int digits;
    int mode;
    const char* text;
  } cases[] = {
      {NO_VALUE, 9, 63, ""},            // no value: a blank field
      {9e32, 9, 63, "         "},       // the high value: an empty exponent form padded to the width
      {1.26, 5, 62, "  1.3"},           // kind 62: one decimal, 1.26 → 1.3
      {2.5, 5, 0, "   3"},              // kind 0: "    3." half up, its point removed
      {123456.7, 5, 64, "123456.70"},   // does not fit in 5: written whole, longer than the width
      {-1.2345, 9, 63, "   -1.235"},    // negatives go half away from zero at 0.001
      {12.3454, 9, 63, "   12.345"},    // three decimals of kind 63
      {0.125, 6, 64, "  0.13"},         // 0.125 at two decimals → 0.13
  };
  int slot = 3;
  for (const Case& c : cases) {
    r.stage.SetPrintValue(slot, c.value, c.digits, c.mode);
    EXPECT_EQ(r.stage.GetPrintValue(slot), CString(c.text)) << c.value << " " << c.digits << " " << c.mode;
    ++slot;
  }
  // The slots grow to the one written; the integer and text forms.
  r.stage.SetPrintValueInt(40, 7, 3, 0);
  EXPECT_EQ(r.stage.GetPrintValue(40), CString("  7"));
  r.stage.SetPrintStr(41, "文字");
  EXPECT_EQ(r.stage.GetPrintValue(41), CString("文字"));
  EXPECT_EQ(r.stage.GetPrintValue(42), CString(""));
}

TEST(ReportPage, TitleHeadingAndGaps) {
  ReportJob r(Straight());
  r.stage.m_strMidasi = "スライス座標一覧";
  r.stage.PrintTitle(false);
  r.stage.PrintKomidasi(3, "常時の必要抑止力計算", "・");
  r.End();
  EXPECT_EQ(r.Slot(kTitleT, "1", 0, 1), CString("スライス座標一覧"));
  EXPECT_EQ(r.Slot("Komidasi.gfm", "0", 0, 0), CString("   ・常時の必要抑止力計算"));
  // The title sits between the gaps of 5 and 0 lines.
  const PrintPage* p = r.job.GetPage(1);
  ASSERT_NE(p, nullptr);
  std::vector<CString> order;
  for (const PlacedBlock& b : p->blocks) order.push_back(b.templateName + ":" + b.name);
  std::vector<CString> expected = {"CaseMemoT.gfm:0", "Gyokan.gfm:5", "CaseMemoT.gfm:1", "Gyokan.gfm:0", "Komidasi.gfm:0"};
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(r.job.GetErrors().empty());
}

// The page head by the flags 2 (case name) and 3 (stage name); slots 0 and 1
// are put back after it.
TEST(ReportPage, PageHeadByTheCommonFlags) {
  struct Case {
    int caseFlag, stageFlag;
    const char* block;
    const char* slot0;
    const char* slot1;
  } cases[] = {
      {0, 0, "0", "", nullptr},
      {1, 0, "0", "ケース1", nullptr},
      {0, 1, "0", "安定解析", nullptr},
      {1, 1, "2", "ケース1", "安定解析"},
  };
  for (const Case& c : cases) {
    ReportJob r(Straight());
    r.c->SetName("ケース1");
    r.stage.SetPrintStr(0, "前0");
    r.stage.SetPrintStr(1, "前1");
    CStageManage::SetCommonPrnFlag(2, c.caseFlag);
    CStageManage::SetCommonPrnFlag(3, c.stageFlag);
    r.stage.KaiPage(true);
    r.End();
    ASSERT_EQ(r.job.GetPageCount(), 2);
    const PrintPage* p = r.job.GetPage(2);
    EXPECT_TRUE(p->landscape);
    const PlacedBlock* head = p->FindBlock(c.block, "CaseMemoY.gfm");
    ASSERT_NE(head, nullptr) << c.caseFlag << c.stageFlag;
    EXPECT_EQ(head->SlotText(0), CString(c.slot0));
    if (c.slot1) {
      EXPECT_EQ(head->SlotText(1), CString(c.slot1));
    }
    EXPECT_EQ(r.stage.GetPrintValue(0), CString("前0"));
    EXPECT_EQ(r.stage.GetPrintValue(1), CString("前1"));
  }
}

// The common-information stage prints the empty block name: nothing is
// placed and its slots stay.
TEST(ReportPage, StageZeroHeadPlacesNothing) {
  SettingsGuard guard;
  SlopeCase c(Straight());
  CStage0 stage;
  stage.SetCasePtr(c.get());
  CInsAll3 job;
  job.BeginPrinting();
  stage.SetInsAll(&job);
  stage.SetInsatu();
  stage.NewPage(0, 0, false);
  stage.SetPrintStr(0, "そのまま");
  stage.PrintPageHead(false);
  stage.PrintGyokan(1);
  job.SetEnd();
  ASSERT_EQ(job.GetPageCount(), 1);
  EXPECT_EQ(job.GetPage(1)->FindBlock("0", "CaseMemoT.gfm"), nullptr);
  EXPECT_EQ(stage.GetPrintValue(0), CString("そのまま"));
  job.EndPrinting();
}

// The first chapter binds the slots again without a page break; later
// chapters break the page. The cover shows the stage name and leaves slot 0.
TEST(ReportPage, ChapterStartsAndCover) {
  ReportJob r(Straight());
  r.stage.NewPage(0, 0, false);
  EXPECT_EQ(r.job.GetPageCount(), 1);
  r.stage.SetPrintStr(0, "本文");
  r.stage.PrintHyousi();
  EXPECT_EQ(r.stage.GetPrintValue(0), CString("本文"));
  r.stage.NewPage(1, 600, false);
  r.End();
  EXPECT_EQ(r.job.GetPageCount(), 2);
  EXPECT_EQ(r.Slot("PlanAccount1.gfm", "15", 0, 0), CString("安定解析"));
}

// The contour block: with 10000 twips or more left it follows after a gap of
// 2 lines; with less it starts a new page after a gap of 5.
TEST(ReportPage, ContourBlockByTheSpaceLeft) {
  ReportJob r(Straight());
  r.stage.PrintToukouZu(nullptr, 0);
  EXPECT_EQ(r.job.GetPageCount(), 1);
  r.stage.KaiPage(false);
  // A portrait page has 15138 twips; after 15 lines of 360 (5400) 9738 are
  // left, less than 10000: the next block starts page 3.
  r.stage.PrintGyokan(15);
  EXPECT_EQ(r.stage.GetPrintRemainSpace(), 15138 - 5400);
  EXPECT_TRUE(r.stage.CheckPrintBottomOver(10000));
  r.stage.PrintToukouZu(nullptr, 1);
  r.stage.PrintToukouZu(nullptr, 2);
  r.End();
  EXPECT_EQ(r.Slot("Enko_Kekka1.gfm", "6", 0, 40), CString("解析断面図(常時)"));
  EXPECT_EQ(r.Slot("Enko_Kekka1.gfm", "7", 0, 40), CString("解析断面図(地震時)"));
  EXPECT_EQ(r.Slot("Enko_Kekka1.gfm", "8", 0, 40), CString("解析断面図(仮設)"));
  auto six = r.Blocks("Enko_Kekka1.gfm", "6");
  auto seven = r.Blocks("Enko_Kekka1.gfm", "7");
  auto eight = r.Blocks("Enko_Kekka1.gfm", "8");
  EXPECT_EQ(six[0].page, 1);
  EXPECT_EQ(seven[0].page, 3);
  EXPECT_EQ(eight[0].page, 4);
  EXPECT_NE(r.job.GetPage(3)->FindBlock("5", "Gyokan.gfm"), nullptr);
  EXPECT_NE(r.job.GetPage(1)->FindBlock("2", "Gyokan.gfm"), nullptr);
  // Each block carries its picture frame.
  EXPECT_EQ(r.job.GetPage(1)->frames.size(), 1u);
  EXPECT_EQ(r.job.GetPage(1)->frames[0].name, CString("画面表示第１常時"));
}

}  // namespace

// The fa-μ report read from its page model: the conditions of both chart
// types, the list of rows 35 to a page with its heads and feet, and a chart
// without rows; and the head of a stage-2 chapter page.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/calc_fa_mu.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/stability/slope_case.h"

namespace {

using namespace slope_test;

struct FaMuJob {
  SettingsGuard guard;
  SlopeCase c{Straight()};
  CStage2 stage;
  CInsAll3 job;
  CCalcFaMu* chart;
  FaMuJob() {
    CStageManage::ResetPrintSettings();
    stage.SetCasePtr(c.get());
    stage.MakeFaMu();
    chart = stage.GetFaMuPointer();
    job.BeginPrinting();
  }
  ~FaMuJob() { job.EndPrinting(); }
  // n rows of the varied value first + i·step, fa as given by fa(i), μ from fa.
  template <class Fa>
  void Rows(long n, double first, double step, Fa fa) {
    chart->NewDataArrayMemory(n);
    chart->SetCalcCount(n);
    for (long i = 0; i < n; ++i) {
      chart->GetValueArray()[i] = first + i * step;
      chart->GetFaArray()[i] = fa(i);
      chart->GetMuArray()[i] = CCalcFaMu::MuOfFa(fa(i));
    }
  }
  void Print() {
    stage.FaMuPrint(&job);
    ASSERT_TRUE(job.GetErrors().empty()) << job.GetErrors()[0].str();
    EXPECT_FALSE(job.IsJobOpen());
  }
  // The blocks of the report, page by page: "page:block" in job order.
  std::vector<std::string> Sequence() const {
    std::vector<std::string> out;
    for (const PrintPage& p : job.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == "Han_11_keisuu.gfm") out.push_back(std::to_string(p.number) + ":" + b.name.str());
    return out;
  }
  std::vector<const PlacedBlock*> Blocks(const char* name) const {
    std::vector<const PlacedBlock*> out;
    for (const PrintPage& p : job.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == "Han_11_keisuu.gfm" && b.name == name) out.push_back(&b);
    return out;
  }
};

// Type 0: S fixed at 1.50, A 1.0, L from 3.0 to 5.0 by 1.0. The rows' fa are
// those of the chart page (L²/(A·S): 9/1.5 = 6, 16/1.5 = 10.6667, 25/1.5 =
// 16.6667); μ = 1.401 − 0.45503·log10(fa):
//   fa 6:       log10 = 0.778151, μ = 1.401 − 0.354083 = 1.046917 → " 1.0469"
//   fa 10.6667: log10 = 1.028029, μ = 1.401 − 0.467785 = 0.933215 → " 0.9332"
//   fa 16.6667: log10 = 1.221849, μ = 1.401 − 0.555978 = 0.845022 → " 0.8450"
TEST(FaMuReport, LengthsVariedConditionsAndRows) {
  FaMuJob f;
  f.chart->SetCalcType(0);
  f.chart->SetArea(1.0);
  f.chart->SetLRange(3.0, 5.0, 1.0);
  f.chart->SetSRange(1.5, 1.5, 0.0);
  f.Rows(3, 3.0, 1.0, [](long i) { return (3.0 + i) * (3.0 + i) / 1.5; });
  f.Print();
  EXPECT_EQ(f.Sequence(), (std::vector<std::string>{"1:0", "1:2", "2:3", "2:4", "2:4", "2:4", "2:7"}));
  const PlacedBlock* cond = f.Blocks("0").at(0);
  EXPECT_EQ(cond->SlotText(220), CString(" 3.0"));
  EXPECT_EQ(cond->SlotText(221), CString(" 5.0"));
  EXPECT_EQ(cond->SlotText(222), CString(" 1.0"));
  EXPECT_EQ(cond->SlotText(223), CString(" 1.000"));
  EXPECT_EQ(cond->SlotText(224), CString(" 1.50"));
  const char* const expected[3][4] = {
      {" 1", " 3.0", " 6.0000", " 1.0469"},
      {" 2", " 4.0", "10.6667", " 0.9332"},
      {" 3", " 5.0", "16.6667", " 0.8450"},
  };
  auto rows = f.Blocks("4");
  ASSERT_EQ(rows.size(), 3u);
  for (size_t r = 0; r < 3; ++r)
    for (int s = 0; s < 4; ++s) EXPECT_EQ(rows[r]->SlotText(230 + s), CString(expected[r][s])) << r << " " << s;
  // The chart's frame is on the first page, under the conditions.
  bool framed = false;
  for (const CInsGraphItem& frame : f.job.GetPage(1)->frames) framed = framed || frame.name == "のり面工の低減係数";
  EXPECT_TRUE(framed);
}

// Type 1: L fixed at 4.0, S 1.00 to 2.00 by 0.50; S goes to slot 234 and the
// rows have no slot 231.
TEST(FaMuReport, SpacingsVariedPrintSInItsOwnSlot) {
  FaMuJob f;
  f.chart->SetCalcType(1);
  f.chart->SetArea(2.5);
  f.chart->SetLRange(4.0, 4.0, 0.0);
  f.chart->SetSRange(1.0, 2.0, 0.5);
  f.Rows(3, 1.0, 0.5, [](long i) { return 16.0 / (2.5 * (1.0 + 0.5 * i)); });
  f.Print();
  EXPECT_EQ(f.Sequence(), (std::vector<std::string>{"1:1", "1:2", "2:5", "2:6", "2:6", "2:6", "2:7"}));
  const PlacedBlock* cond = f.Blocks("1").at(0);
  EXPECT_EQ(cond->SlotText(220), CString(" 4.0"));
  EXPECT_EQ(cond->SlotText(223), CString(" 2.500"));
  EXPECT_EQ(cond->SlotText(224), CString(" 1.00"));
  EXPECT_EQ(cond->SlotText(225), CString(" 2.00"));
  EXPECT_EQ(cond->SlotText(226), CString(" 0.50"));
  auto rows = f.Blocks("6");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(rows[0]->HasSlot(231));
  EXPECT_EQ(rows[1]->SlotText(234), CString(" 1.50"));
  // fa = 16 / (2.5·1.5) = 4.266667
  EXPECT_EQ(rows[1]->SlotText(232), CString(" 4.2667"));
}

// 35 rows fill one page of the list and print one foot; the 36th starts a
// new page under a new head. Rows are numbered on across the pages.
TEST(FaMuReport, ThirtyFiveRowsToAPage) {
  struct {
    long rows;
    int heads, feet, lastPageRows;
  } cases[] = {{35, 1, 1, 35}, {36, 2, 2, 1}, {70, 2, 2, 35}, {71, 3, 3, 1}};
  for (const auto& k : cases) {
    FaMuJob f;
    f.chart->SetCalcType(0);
    f.chart->SetArea(1.0);
    f.chart->SetLRange(1.0, 1.0 + 0.1 * (k.rows - 1), 0.1);
    f.chart->SetSRange(1.0, 1.0, 0.0);
    f.Rows(k.rows, 1.0, 0.1, [](long i) { return 1.0 + i; });
    f.Print();
    EXPECT_EQ(f.Blocks("3").size(), static_cast<size_t>(k.heads)) << k.rows;
    EXPECT_EQ(f.Blocks("7").size(), static_cast<size_t>(k.feet)) << k.rows;
    const PrintPage& last = f.job.GetPages().back();
    int rows = 0;
    for (const PlacedBlock& b : last.blocks) rows += b.name == "4" ? 1 : 0;
    EXPECT_EQ(rows, k.lastPageRows) << k.rows;
    EXPECT_EQ(last.blocks.front().name, CString("3")) << k.rows;
    EXPECT_EQ(last.blocks.back().name, CString("7")) << k.rows;
    EXPECT_EQ(f.Blocks("4").back()->SlotText(230), ::Format("%2d", static_cast<int>(k.rows))) << k.rows;
  }
}

// A chart without rows prints its conditions and chart and no list; an
// unknown type prints the chart alone; a row count beyond the arrays prints
// only the rows held; an unset value prints blank.
TEST(FaMuReport, ChartsWithoutRowsOrValues) {
  {
    FaMuJob f;
    f.chart->SetCalcType(0);
    f.Print();
    EXPECT_EQ(f.Sequence(), (std::vector<std::string>{"1:0", "1:2"}));
  }
  {
    FaMuJob f;
    f.chart->SetCalcType(2);
    f.Rows(2, 1.0, 1.0, [](long) { return 2.0; });
    f.Print();
    EXPECT_EQ(f.Sequence(), (std::vector<std::string>{"1:2"}));
  }
  {
    FaMuJob f;
    f.chart->SetCalcType(0);
    f.Rows(2, 1.0, 1.0, [](long) { return 2.0; });
    f.chart->SetCalcCount(5);
    f.chart->GetMuArray()[1] = NO_VALUE;
    f.Print();
    auto rows = f.Blocks("4");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->SlotText(233), CString());
    EXPECT_EQ(rows[1]->SlotText(232), CString(" 2.0000"));
  }
}

// ---- Section head of a stage-2 chapter ----

class HeadStage : public CStage2 {
 public:
  using CStage2::PrintGenbaDanmenST2;
};

// Kind 1 shows the model before the arrangement, kind 11 after it; the head
// lines come first every time. Selector 3 of kind 11 and any other kind place
// no cross-section.
TEST(Stage2SectionHead, BlockByKindAndSelector) {
  struct {
    int selector, kind;
    const char* block;  // "" no cross-section
    const char* frame;
  } cases[] = {
      {0, 1, "4", "画面表示第２常時"},       {1, 1, "5", "画面表示第２地震時"},
      {2, 1, "6", "画面表示第２仮設"},       {3, 1, "7", "画面表示第２併用"},
      {0, 11, "8", "画面表示第２常時配置後"}, {1, 11, "9", "画面表示第２地震時配置後"},
      {2, 11, "10", "画面表示第２仮設配置後"}, {3, 11, "", ""},
      {0, 2, "", ""},                      {4, 1, "", ""},
  };
  for (const auto& k : cases) {
    SettingsGuard guard;
    SlopeCase c{Straight()};
    c->SetGenba("山田地区");
    c->SetName("ケース1");
    HeadStage stage;
    stage.SetCasePtr(c.get());
    CInsAll3 job;
    job.BeginPrinting();
    stage.SetInsAll(&job);
    stage.CStageBase::SetInsatu();
    stage.NewPage(0, 0, false);
    stage.PrintGenbaDanmenST2(k.selector, k.kind);
    job.SetEnd();
    ASSERT_TRUE(job.GetErrors().empty()) << job.GetErrors()[0].str();
    std::vector<CString> placed;
    std::vector<CString> frames;
    for (const PrintPage& p : job.GetPages()) {
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == "st0_01a.gfm") placed.push_back(b.name);
      for (const CInsGraphItem& f : p.frames) frames.push_back(f.name);
    }
    ASSERT_GE(placed.size(), 1u) << k.selector << " " << k.kind;
    EXPECT_EQ(placed[0], CString("3"));
    const PlacedBlock* head = job.GetPage(1)->FindBlock("3", "st0_01a.gfm");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->SlotText(0), CString("山田地区"));
    EXPECT_EQ(head->SlotText(1), CString("ケース1"));
    if (*k.block) {
      ASSERT_EQ(placed.size(), 2u) << k.selector << " " << k.kind;
      EXPECT_EQ(placed[1], CString(k.block));
      EXPECT_EQ(frames, std::vector<CString>{CString(k.frame)});
    } else {
      EXPECT_EQ(placed.size(), 1u) << k.selector << " " << k.kind;
      EXPECT_TRUE(frames.empty());
    }
    job.EndPrinting();
  }
}

}  // namespace

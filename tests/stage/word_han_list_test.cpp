// The facing chapters of the Word reports: which arrays are reported under
// which slip names, the dispatch by facing family, the facing report alone
// and the result lists with their page fitting, on recorded runs checked
// against the template sources, and documents written and taken apart (the
// frames' lists beside the printed ones, each naming the layout it shows).
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_fuki.h"
#include "facing/check/han_result_niji.h"
#include "facing/check/han_result_rtf.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/data_waku.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/desktop.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "platform/core/word_docx.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/facing/han_print_lines.h"
#include "tests/stage/word_han_report.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"
#include "tests/support/word_template_tags.h"

namespace {

const CString kHanTitle = "ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＴＩＴＬＥ";
const CString kHanHead = "ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＨＥＡＤ";
const CString kHanData1 = "ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ１";
const CString kHanData2 = "ＺＰ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ２";
const CString kHanPortrait = "ＺＰ＿ＳＥＣＴＩＯＮ＿ＰＯＲＴＲＡＩＴ";

using wordtags::ExpectAllInTemplate;
using wordtags::TemplateFolder;

// A case with a pattern whose three facing-result arrays report the
// manager's calculation conditions, on a recording module.
struct HanCase {
  plat::ScopedHeadlessUi ui;
  ScopedWordRecorder rec;
  CWordOutModule word;
  CCase c;
  CHanDBWaku dbWaku;
  CHanDBNiji dbNiji;
  CHokyoPattern* pattern = new CHokyoPattern;
  CStagePrintWord writer;

  explicit HanCase(int kind) {
    EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    writer.m_pWord = &word;
    writer.SetCase(&c);
    c.SetHkPattern(pattern, true);
    CHanManager* han = c.GetHanManager();
    han->m_pDBWaku = &dbWaku;
    han->m_pDBNiji = &dbNiji;
    CHanJouken& j = han->m_JoukenCalc;
    j.m_bCalc = 1;
    j.m_nKindHan = kind;
    j.m_bToTd = 1;
    if (kind == 0) {
      j.m_Waku.m_nKeisan = 1;
      j.m_Waku.m_Ouryoku = dbWaku.m_Ouryoku[0][1];
    }
    for (int k = 0; k < 3; ++k) {
      CHanResultArray* a = Array(k);
      a->m_pJouken = &j;
      a->m_pDBWaku = &dbWaku;
      a->m_pDBNiji = &dbNiji;
      a->m_dTdMax = 30.0;
      a->m_dTdMaxQuake = 40.0;
    }
  }
  ~HanCase() { writer.m_pWord = nullptr; }
  CHanJouken* Conditions() { return &c.GetHanManager()->m_JoukenCalc; }
  CHanResultArray* Array(int k) { return pattern->GetHanResultArray(k); }

  // A result of the conditions' kind in the next range of array k.
  template <class Result>
  Result* AddRange(int k, int rows) {
    CHanResult* r = CHanResult::CreateHanResult(Conditions()->GetHanType());
    r->SetData(Conditions(), &dbWaku, &dbNiji, nullptr, nullptr, nullptr);
    r->m_nHokyoNum = rows;
    r->m_nAreaNo = Array(k)->GetSize();
    Array(k)->Add(r);
    return dynamic_cast<Result*>(r);
  }
  // A cast frame laid out in 3 spans of 2.0 m both ways.
  CHanResultWaku* AddFrame(int k, int rows) {
    CHanResultWaku* r = AddRange<CHanResultWaku>(k, rows);
    CHanResWaku& g = r->m_ResWaku;
    g.SetDataWaku(&Conditions()->m_Waku.m_AryWaku, 2);
    for (int i = 0; i < 2; ++i) {
      g.m_nSpan[i] = 3;
      g.m_dSpan[i] = 2.0;
      g.m_dLa[i] = g.m_dLb[i] = 0.0;
    }
    g.m_nCompSpan = 3;
    g.m_dCompLa = g.m_dCompLb = 0.0;
    return r;
  }
  // Member rows of range `range` in array k, 1.5 m apart down the slope.
  void AddRows(int k, int range, int count, double sh = 1.5, const char* material = "SD345") {
    for (int i = 0; i < count; ++i) {
      auto* h = new CHanHokyo;
      h->m_strZaisitu = material;
      h->m_strKei = "D25";
      h->m_dAreaPos = 0.75 + 1.5 * i;
      h->m_dSuihei = sh;
      h->m_dTd = 10.0 + i;
      h->m_dTdQuake = 20.0 + i;
      h->m_nAreaNo = range;
      Array(k)->m_aHokyo.Add(h);
    }
  }
  std::vector<CString> Blocks() const { return rec.log.Blocks(); }
  CString At(size_t block, const char* field) const { return rec.log.FieldAtBlock(block, field); }
};

std::vector<CString> HanRepeat(const CString& s, int n) { return std::vector<CString>(static_cast<size_t>(n), s); }

void HanAppend(std::vector<CString>& to, const std::vector<CString>& more) { to.insert(to.end(), more.begin(), more.end()); }

// ---- Result selection and slip names ----

TEST(WordHanSelection, SlipNamesOfTheReportedArrays) {
  struct Case {
    int repeat;
    int style;  // 0 circles, 1 straight lines
    bool three;
    std::vector<CString> names;
  };
  const Case cases[] = {
      {0, 0, false, {"指定すべり面"}},
      {0, 0, true, {"指定すべり面"}},  // specified slips: one array, also from a dialog
      {1, 0, true, {"円弧A", "円弧B", "円弧C"}},
      {1, 1, true, {"直線A", "直線B", "直線C"}},
      {1, 0, false, {"円弧すべり"}},
      {1, 1, false, {"直線すべり"}},
  };
  for (const Case& k : cases) {
    HanCase h(0);
    h.c.SetRepeatCase(k.repeat);
    h.c.SetRepeatStyleCase(k.style);
    h.writer.m_pHanRes[0] = h.Array(0);
    if (k.three) h.writer.m_pHanRes[1] = h.writer.m_pHanRes[2] = h.Array(1);
    CString names[3];
    const int n = h.writer.PreHanUseSlideName(names);
    ASSERT_EQ(n, static_cast<int>(k.names.size())) << k.repeat << k.style << k.three;
    for (int i = 0; i < n; ++i) EXPECT_EQ(names[i], k.names[i]);
  }
}

TEST(WordHanSelection, StageTwoFromTheResultDialogReportsAllThreeAsTheyStand) {
  HanCase h(0);
  h.c.SetRepeatCase(1);
  h.writer.m_nStage = 2;
  h.writer.m_bDlgSt2 = 1;
  for (int k = 0; k < 3; ++k) h.AddFrame(k, 0);
  h.writer.PreHanResultArray();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(h.writer.m_pHanRes[k], h.Array(k));

  // Each list on a page of its own, the first on the page it finds.
  h.writer.m_nOrient = 2;
  h.writer.WordHanList();
  std::vector<CString> expected;
  for (int k = 0; k < 3; ++k) {
    if (k) expected.push_back("ＳｅｔＲｅｔｕｒｎ");
    HanAppend(expected, {kHanTitle, kHanHead, kHanData2});
  }
  EXPECT_EQ(h.Blocks(), expected);
  EXPECT_EQ(h.At(1, "Ｓｌｉｄｅ"), "円弧A");
  EXPECT_EQ(h.At(5, "Ｓｌｉｄｅ"), "円弧B");
  EXPECT_EQ(h.At(9, "Ｓｌｉｄｅ"), "円弧C");
  ExpectAllInTemplate(h.rec.log, "TAL_WAKU");
}

TEST(WordHanSelection, ArraysNullOrWithoutRangesArePassedOver) {
  HanCase h(0);
  h.c.SetRepeatCase(1);
  h.writer.m_nStage = 2;
  h.writer.m_bDlgSt2 = 1;
  h.AddFrame(1, 0);  // A and C empty
  h.writer.PreHanResultArray();
  h.writer.m_nLine = 5;  // the chapter before left lines on the page
  h.writer.WordHanList();
  EXPECT_EQ(h.Blocks(), (std::vector<CString>{"ＳｅｔＲｅｔｕｒｎ", kHanTitle, kHanHead, kHanData2}));
  EXPECT_EQ(h.At(2, "Ｓｌｉｄｅ"), "円弧B");
}

TEST(WordHanSelection, NoPatternOrNoCaseReportsNothing) {
  HanCase h(0);
  h.c.SetHkPattern(nullptr, true);
  h.pattern = nullptr;
  for (int stage : {2, 3}) {
    h.writer.m_nStage = stage;
    h.writer.PreHanResultArray();
    EXPECT_EQ(h.writer.m_pHanRes[0], nullptr);
    h.writer.WordHanList();
  }
  h.writer.SetCase(nullptr);
  h.writer.PreHanResultArray();
  h.writer.WordHanList();
  h.writer.WordHanReport();
  h.writer.WordHanBarList();
  EXPECT_TRUE(h.Blocks().empty());
}

// ---- The facing report alone ----

TEST(WordHanDirect, PartsAndTheirClosingBlocks) {
  struct Case {
    int part;
    std::vector<CString> blocks;
    int notices;
  };
  const Case cases[] = {
      {0, {kHanTitle, kHanHead, kHanData2, kHanPortrait, "Ｅｎｄ"}, 0},
      {1, {kHanTitle, kHanHead, kHanData2, kHanPortrait, "Ｅｎｄ"}, 0},
      {2, {"Ｅｎｄ"}, 0},
      {8, {"Ｅｎｄ"}, 0},
      {-1, {"Ｅｎｄ"}, 0},
      {6, {"Ｅｎｄ"}, 0},  // the trapezoid-frame report of a range that is no trapezoid frame
  };
  for (const Case& k : cases) {
    HanCase h(0);
    h.writer.m_nStage = 2;
    h.writer.m_bDlgSt2 = 1;
    h.writer.SetPath("/prn/");
    h.AddFrame(0, 0);
    h.writer.WordHanDirect(k.part);
    EXPECT_EQ(h.Blocks(), k.blocks) << k.part;
    const auto opened = h.rec.log.Of(WordCall::OpenTemplate);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, "/prn/TAL_WAKU.docx");
    EXPECT_EQ(static_cast<int>(h.ui->Shown().size()), k.notices) << k.part;
    EXPECT_EQ(h.writer.m_nOrient, 1);
  }
}

TEST(WordHanDirect, TemplateByFamilyAndKindsOutsideEveryFamily) {
  struct Case {
    int kind;
    const char* tpl;
  };
  const Case cases[] = {{0, "TAL_WAKU.docx"},  {17, "TAL_WAKU.docx"}, {23, "TAL_WAKU.docx"},
                        {12, "TAL_WAKU.docx"}, {33, "TAL_WAKU.docx"}, {35, "TAL_WAKU.docx"},
                        {37, "TAL_NIJI.docx"}, {1, "TAL_NIJI.docx"},  {99, "TAL_NIJI.docx"}};
  for (const Case& k : cases) {
    HanCase h(k.kind);
    h.writer.m_nStage = 3;
    h.writer.m_bDlgSt3 = 0;
    h.writer.WordHanDirect(0);
    const auto opened = h.rec.log.Of(WordCall::OpenTemplate);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, k.tpl) << k.kind;
    if (k.kind == 99) {
      // Nothing for it; the document still closes.
      EXPECT_EQ(h.Blocks(), (std::vector<CString>{kHanPortrait, "Ｅｎｄ"}));
    }
  }
}

// A facing report asked for from a dialog takes the print model and the
// dialog flags of this request, not those the last stage report left.
TEST(WordHanDirect, TypeFiveTakesTheRequestsFlags) {
  struct PrintReset {
    PrintReset() { CStageManage::ResetPrintSettings(); }
    ~PrintReset() {
      CStageManage::ResetPrintSettings();
      CStageManage::SetPrintFromDlg(0);
    }
  } reset;
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
  testutil::ScratchDir dir;
  ScopedWordRecorder rec;
  CCase c;
  CStagePrintWord writer;
  writer.SetCase(&c);
  c.GetStg1EnginePtr()->Quake = 1;
  struct Case {
    int printModel;
    int fromDialog;
  };
  for (const Case& k : {Case{2, 1}, Case{1, 0}, Case{0, 1}}) {
    writer.m_nModel = 7;
    writer.m_bDlgSt2 = writer.m_bDlgSt3 = 5;
    CStageManage::SetCommonPrnFlag(4, k.printModel);
    CStageManage::SetPrintFromDlg(k.fromDialog);
    desktop->ScriptFile(dir.File("a.docx").c_str());
    EXPECT_EQ(writer.WordStart(3, 5, 2), 1);
    EXPECT_EQ(writer.m_nPrnType, k.printModel);
    EXPECT_EQ(writer.m_bDlgSt2, k.fromDialog);
    EXPECT_EQ(writer.m_bDlgSt3, k.fromDialog);
    EXPECT_EQ(writer.m_nStage, 3);
  }
  EXPECT_TRUE(CStagePrintWord::IsWriterBuilt(3, 5));
}

// ---- Frame lists ----

TEST(WordHanFrameList, ThirtyRowsRunOverThePage) {
  HanCase h(0);
  h.AddFrame(0, 30);
  h.AddRows(0, 0, 30);
  h.writer.WordHanListFrameSub(h.Array(0), "円弧すべり");
  std::vector<CString> expected = {kHanTitle, kHanHead};
  HanAppend(expected, HanRepeat(kHanData1, 23));
  expected.push_back(kHanData2);  // row 24 at 29 lines closes the page
  HanAppend(expected, {"ＳｅｔＲｅｔｕｒｎ", kHanHead});
  HanAppend(expected, HanRepeat(kHanData1, 5));
  expected.push_back(kHanData2);  // row 30, the range's last
  ASSERT_EQ(h.Blocks(), expected);
  EXPECT_EQ(h.writer.m_nLine, 9);
  // The range's columns on its first row and again after the page break.
  for (size_t at : {size_t{2}, size_t{28}}) {
    EXPECT_EQ(h.At(at, "Ｒｎｇ"), "1") << at;
    EXPECT_EQ(h.At(at, "ｎ１"), "3") << at;
    EXPECT_EQ(h.At(at, "ｌ１"), "2.000") << at;
  }
  EXPECT_EQ(h.At(3, "Ｒｎｇ"), "");
  EXPECT_EQ(h.At(25, "Ｒｎｇ"), "");
  EXPECT_EQ(h.At(28, "Ｎｏ"), "[25]");
  // Row 25 is 1.5 m below row 24.
  EXPECT_EQ(h.At(28, "ＳＶ"), "1.500");
  EXPECT_EQ(h.At(2, "ＳＶ"), "0.750");  // the first row: its own distance
  EXPECT_EQ(h.At(2, "Ｔｄ"), "10.000");
  ExpectAllInTemplate(h.rec.log, "TAL_WAKU");
}

TEST(WordHanFrameList, AFrameWithoutMembersAndJudgements) {
  HanCase h(0);
  h.AddFrame(0, 0);
  CHanResultWaku* second = h.AddFrame(0, 1);
  h.AddRows(0, 1, 1);
  h.writer.WordHanListFrameSub(h.Array(0), "指定すべり面");
  ASSERT_EQ(h.Blocks(), (std::vector<CString>{kHanTitle, kHanHead, kHanData2, kHanData2}));
  EXPECT_EQ(h.At(2, "Ｅｖａ"), "枠のみ");
  for (const char* f : {"ｎ１", "ｌａ", "ｌｂ", "Ｄ", "ｎ", "Ｄｗ", "ｓ", "Ｎｏ", "ｂａｒＭ", "ｂａｒＤ", "ＳＨ", "ＳＶ", "Ｔｄ"})
    EXPECT_EQ(h.At(2, f), "-") << f;
  EXPECT_EQ(h.At(2, "ｎ２"), "3");
  EXPECT_EQ(h.At(2, "ｂ"), h.At(3, "ｂ"));
  // The second range's one row closes its group and carries every column;
  // without stirrups "-" stands in their columns.
  EXPECT_EQ(h.At(3, "Ｒｎｇ"), "2");
  EXPECT_EQ(h.At(3, "ｎ１"), "3");
  EXPECT_EQ(h.At(3, "Ｄｗ"), "-");
  EXPECT_EQ(h.At(3, "ｓ"), "-");
  EXPECT_EQ(h.At(3, "Ｎｏ"), "[1]");
  EXPECT_EQ(h.At(1, "Ｔｏ"), CStagePrintWord::SetWordDbl(h.Conditions()->CalcTo(h.Conditions()->CalcTd_Dash(30.0)), 63));
  (void)second;

  // Without a design force no range is judged and To is blank.
  HanCase none(0);
  none.AddFrame(0, 1);
  none.AddRows(0, 0, 1);
  none.Array(0)->m_dTdMax = NO_VALUE;
  none.writer.WordHanListFrameSub(none.Array(0), "指定すべり面");
  EXPECT_EQ(none.At(1, "Ｔｏ"), "");
  EXPECT_EQ(none.At(2, "Ｅｖａ"), "-");
}

// A member that does not reach the slip surface has no design force: its Td
// reads "－" as on the printed list, not blank; the rows beside it keep theirs.
TEST(WordHanFrameList, AMemberWithoutTdReadsADash) {
  HanCase h(0);
  h.AddFrame(0, 3);
  h.AddRows(0, 0, 3);
  h.Array(0)->m_aHokyo[1]->m_dTd = NO_VALUE;
  h.writer.WordHanListFrameSub(h.Array(0), "指定すべり面");
  ASSERT_EQ(h.Blocks(), (std::vector<CString>{kHanTitle, kHanHead, kHanData1, kHanData1, kHanData2}));
  EXPECT_EQ(h.At(2, "Ｔｄ"), "10.000");
  EXPECT_EQ(h.At(3, "Ｎｏ"), "[2]");
  EXPECT_EQ(h.At(3, "Ｔｄ"), "－");
  EXPECT_EQ(h.At(4, "Ｔｄ"), "12.000");
  ExpectAllInTemplate(h.rec.log, "TAL_WAKU");
}

TEST(WordHanFrameList, RangesLeftOutAndRowsOfNoRange) {
  HanCase h(0);
  CHanResultWaku* unlaid = h.AddFrame(0, 1);
  unlaid->m_ResWaku.m_nCompSpan = -1;  // no layout computed
  h.Array(0)->Add(nullptr);            // a range not in use
  h.AddFrame(0, 1);
  h.AddRows(0, 2, 1);
  h.AddRows(0, -1, 1);  // of no range
  h.AddRows(0, 12, 1);  // beyond the ten lists
  h.writer.WordHanListFrameSub(h.Array(0), "指定すべり面");
  ASSERT_EQ(h.Blocks(), (std::vector<CString>{kHanTitle, kHanHead, kHanData2}));
  EXPECT_EQ(h.At(2, "Ｒｎｇ"), "3");
}

// ---- Sprayed lists ----

TEST(WordHanSprayList, ThicknessInCentimetresAndEscapedNames) {
  struct Case {
    int kind;
    double atusaCm;
    const char* h;
  };
  for (const Case& k : {Case{35, 7.5, "7.5"}, Case{12, 10.0, "10"}, Case{33, 12.0, "12"}}) {
    HanCase h(k.kind);
    CHanResult* r = h.AddRange<CHanResult>(0, 31);
    if (auto* b = dynamic_cast<CHanResultBask*>(r)) {
      b->m_Res.Data.Atusa = k.atusaCm;
      b->m_Res.Data.KikakuName = "<t=75>&";
    } else if (auto* f = dynamic_cast<CHanResultFuki*>(r)) {
      f->m_Res.Data.Atusa = k.atusaCm;
      f->m_Res.Data.KikakuName = "<t=75>&";
    } else if (auto* cj = dynamic_cast<CHanResultCjm*>(r)) {
      cj->m_Res.Data.Atusa = k.atusaCm;
      cj->m_Res.Data.KikakuName = "<t=75>&";
    } else {
      FAIL() << k.kind;
    }
    h.AddRows(0, 0, 31);
    h.writer.m_pHanRes[0] = h.Array(0);
    h.writer.m_nOrient = 2;
    h.writer.WordHanList();
    const std::vector<CString> blocks = h.Blocks();
    ASSERT_EQ(blocks.size(), 35u) << k.kind;
    EXPECT_EQ(blocks[1], "ＺＰ＿ＳＰＲＡＹ＿ＬＩＳＴ＿ＨＥＡＤ");
    EXPECT_EQ(blocks[25], "ＺＰ＿ＳＰＲＡＹ＿ＬＩＳＴ＿ＤＡＴＡ２");
    EXPECT_EQ(blocks[26], "ＳｅｔＲｅｔｕｒｎ");
    for (size_t at : {size_t{2}, size_t{28}}) {
      EXPECT_EQ(h.At(at, "ｈ"), k.h) << k.kind;
      EXPECT_EQ(h.At(at, "ＦｒｍＴｙｐｅ"), "&lt;t=75&gt;&amp;") << k.kind;
      EXPECT_EQ(h.At(at, "ｎ"), "31");
    }
    EXPECT_EQ(h.At(3, "ＦｒｍＴｙｐｅ"), "");
    ExpectAllInTemplate(h.rec.log, "TAL_WAKU");
  }
}

TEST(WordHanSprayList, ARangeWithoutMembers) {
  HanCase h(12);
  h.AddRange<CHanResultFuki>(0, 0);
  h.writer.WordHanListSpraySub(h.Array(0), "指定すべり面");
  ASSERT_EQ(h.Blocks(), (std::vector<CString>{kHanTitle, "ＺＰ＿ＳＰＲＡＹ＿ＬＩＳＴ＿ＨＥＡＤ", "ＺＰ＿ＳＰＲＡＹ＿ＬＩＳＴ＿ＤＡＴＡ２"}));
  EXPECT_EQ(h.At(2, "ｎ"), "0");
  for (const char* f : {"Ｎｏ", "ｂａｒＭ", "ｂａｒＤ", "ＳＨ", "ＳＶ", "Ｔｄ"}) EXPECT_EQ(h.At(2, f), "-") << f;
}

// ---- Secondary-product lists ----

TEST(WordHanPanelList, HaluModelsFollowTheLoadCaseSelection) {
  struct Case {
    int prnType;
    std::vector<CString> models;
  };
  const Case cases[] = {{0, {"常時"}}, {1, {"地震時"}}, {2, {"常時", "地震時"}}, {3, {"常時", "地震時"}}};
  for (const Case& k : cases) {
    HanCase h(37);
    h.AddRange<CHanResultNiji>(0, 1);
    h.AddRows(0, 0, 1);
    h.writer.m_nPrnType = k.prnType;
    h.writer.m_pHanRes[0] = h.Array(0);
    h.writer.WordHanList();
    std::vector<CString> models;
    const std::vector<CString> blocks = h.Blocks();
    for (size_t i = 0; i < blocks.size(); ++i)
      if (blocks[i] == "ＺＰ＿ＨＡＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＴＩＴＬＥ") models.push_back(h.At(i, "Ｍｏｄｅｌ"));
    EXPECT_EQ(models, k.models) << k.prnType;
    ExpectAllInTemplate(h.rec.log, "TAL_NIJI");
  }
}

TEST(WordHanPanelList, HaluPanelTypeBySpacingAndTheModelsForces) {
  HanCase h(37);
  h.AddRange<CHanResultNiji>(0, 2);
  h.AddRows(0, 0, 1, 1.8);
  h.AddRows(0, 0, 1, 2.0);
  const CDataNiji first = h.dbNiji.GetNijiData(37, 0);
  const CDataNiji second = h.dbNiji.GetNijiData(37, 1);
  for (int model : {0, 1}) {
    h.writer.WordHanListHalSub(h.Array(0), "指定すべり面", model);
    const size_t base = model == 0 ? 0 : 4;
    EXPECT_EQ(h.At(base + 2, "ＦｒｍＴｙｐｅ"), CStagePrintWord::SetWordStr(first.KikakuName));
    EXPECT_EQ(h.At(base + 2, "ＴＡ"), CStagePrintWord::SetWordDbl(first.TA[model], 62));
    EXPECT_EQ(h.At(base + 3, "ＦｒｍＴｙｐｅ"), CStagePrintWord::SetWordStr(second.KikakuName));
    EXPECT_EQ(h.At(base + 3, "Ｌ１"), CStagePrintWord::SetWordDbl(second.Tate, 61));
    EXPECT_EQ(h.At(base + 2, "Ｔｄ"), model == 0 ? "10.000" : "20.000");
    const CString eva = h.At(base + 2, "Ｅｖａ");
    EXPECT_TRUE(eva == "OK" || eva == "OUT" || eva == "配置×") << eva.str();
  }
  EXPECT_NE(first.KikakuName, second.KikakuName);
}

TEST(WordHanPanelList, SpiderNetSpacingAndGtfFrameOnly) {
  HanCase net(9);
  net.AddRange<CHanResultNiji>(0, 3);
  net.AddRows(0, 0, 3);
  net.writer.WordHanListPanelSub(net.Array(0), "指定すべり面");
  EXPECT_EQ(net.At(2, "ＳＶ"), "-");
  EXPECT_EQ(net.At(3, "ＳＶ"), "3.000");  // twice the 1.5 m between the rows
  ExpectAllInTemplate(net.rec.log, "TAL_NIJI");

  HanCase ll(8);
  ll.AddRange<CHanResultNiji>(0, 1);
  ll.AddRows(0, 0, 1);
  ll.writer.WordHanListPanelSub(ll.Array(0), "指定すべり面");
  EXPECT_EQ(ll.Blocks()[1], "ＺＰ＿ＬＬＨ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＨＥＡＤ");

  HanCase gtf(25);
  gtf.AddRange<CHanResultNiji>(0, 0);
  gtf.writer.WordHanListPanelSub(gtf.Array(0), "指定すべり面");
  ASSERT_EQ(gtf.Blocks(), (std::vector<CString>{kHanTitle, kHanHead, kHanData2}));
  EXPECT_EQ(gtf.At(2, "Ｅｖａ"), "枠のみ");
  for (const char* f : {"ｎ", "Ｎｏ", "ＳＨ", "Ｔｄ"}) EXPECT_EQ(gtf.At(2, f), "-") << f;

  // A range of another secondary kind without members gives no row.
  HanCase plate(1);
  plate.AddRange<CHanResultNiji>(0, 0);
  plate.writer.WordHanListPanelSub(plate.Array(0), "指定すべり面");
  EXPECT_EQ(plate.Blocks(), (std::vector<CString>{kHanTitle, kHanHead}));
}

// ---- A document written and taken apart ----

TEST(WordHanDocument, TheListOfEachFamilyInALandscapeSection) {
  struct Case {
    int kind;
    const char* tpl;
  };
  for (const Case& k : {Case{0, "TAL_WAKU"}, Case{12, "TAL_WAKU"}, Case{37, "TAL_NIJI"}, Case{1, "TAL_NIJI"}}) {
    testutil::ScratchDir dir;
    worddocs::PackTemplate(TemplateFolder(k.tpl), dir.File(std::string(k.tpl) + ".docx"));
    HanCase h(k.kind);
    plat::ScopedWordOutput builtIn{[] { return std::unique_ptr<WordOutput>(new DocxWordOutput()); }};
    CWordOutModule word;
    ASSERT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    h.writer.m_pWord = &word;
    h.writer.SetPath((dir.Path().string() + "/").c_str());
    if (k.kind == 0) {
      h.AddFrame(0, 2);
    } else {
      h.AddRange<CHanResult>(0, 2);
    }
    h.AddRows(0, 0, 2, 1.5, "<鋼>&");
    h.writer.m_nStage = 2;
    h.writer.m_bDlgSt2 = 1;
    h.writer.m_nPrnType = 0;
    h.writer.WordHanDirect(0);
    const std::string out = dir.File("list.docx");
    ASSERT_EQ(word.SaveAs(out.c_str()), 1) << k.kind;
    EXPECT_TRUE(h.ui->Shown().empty()) << (h.ui->Shown().empty() ? "" : h.ui->Shown()[0].text.str());
    worddocs::Package p = worddocs::ReadPackage(out);
    pugi::xml_document doc;
    ASSERT_TRUE(worddocs::LoadXml(doc, p.Part("word/document.xml")->data));
    const std::vector<std::string> texts = worddocs::ParagraphTexts(doc);
    std::string all;
    for (const std::string& t : texts) all += t + "\n";
    EXPECT_NE(all.find("<鋼>&"), std::string::npos) << all;
    EXPECT_EQ(all.find("&lt;"), std::string::npos) << all;  // escaped once only
    EXPECT_NE(all.find("[1]"), std::string::npos) << all;
    EXPECT_LT(all.find("[1]"), all.find("[2]")) << all;
    // The list's section is landscape and the document's last: the portrait
    // section asked for at the end would hold nothing and is left out (it
    // printed an empty page).
    const pugi::xpath_node_set sections = doc.select_nodes("//w:sectPr");
    ASSERT_EQ(sections.size(), 1u) << k.kind;
    EXPECT_STREQ(sections[0].node().parent().name(), "w:body") << k.kind;
    EXPECT_STREQ(sections[0].node().child("w:pgSz").attribute("w:orient").value(), "landscape") << k.kind;
    h.writer.m_pWord = nullptr;
  }
}

}  // namespace

namespace {

// ---- The frame bar list ----

struct BarListCase : HanCase {
  explicit BarListCase(int method) : HanCase(0) {
    Conditions()->m_Waku.m_nKeisan = method;
    CHanResultWaku* r = AddFrame(0, 3);
    AddRows(0, 0, 3);
    Array(0)->m_nSelect = 0;
    writer.m_pHanRes[0] = Array(0);
    result = r;
  }
  CHanResultWaku* result = nullptr;
};

TEST(WordHanBarList, EveryBarSizeTriedInOrder) {
  for (int method : {0, 1}) {
    BarListCase h(method);
    h.c.SetName("法面<A>&1");
    h.writer.WordHanBarList();
    const std::vector<CString> blocks = h.Blocks();
    const int sizes = h.result->GetAryTekkinSize();
    // One candidate a bar size of the section's range, whatever size was selected.
    const CDataWaku& section = h.result->m_ResWaku.m_Waku;
    ASSERT_EQ(sizes, section.m_nTekkinMax - section.m_nTekkinMin + 1) << method;
    ASSERT_GE(sizes, 2) << method;
    const CString data = method == 0 ? "ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＤＡＴＡ" : "ＺＰ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＤＡＴＡ";
    std::vector<CString> names;
    for (size_t i = 0; i < blocks.size(); ++i)
      if (blocks[i] == data) names.push_back(h.At(i, "Ｄ"));
    ASSERT_EQ(static_cast<int>(names.size()), sizes) << method;
    for (int i = 0; i < sizes; ++i) {
      EXPECT_EQ(names[i], h.result->GetResTekkin(i)->GetTekkinName(&h.dbWaku)) << i;
      EXPECT_EQ(h.result->GetResTekkin(i)->m_nTekkin, section.m_nTekkinMin + i) << i;  // in size order
    }
    EXPECT_EQ(std::set<CString>(names.begin(), names.end()).size(), names.size());  // one line a size
    EXPECT_EQ(blocks[0], "ＺＰ＿ＴＩＴＬＥ");
    EXPECT_EQ(blocks[1], "ＺＰ＿ＴＩＴＬＥ＿ＣＡＳＥ");
    EXPECT_EQ(h.At(1, "Ｃａｓｅ"), "法面&lt;A&gt;&amp;1");
    EXPECT_EQ(blocks[2], "ＺＰ＿ＣＡＬＣ＿ＩＮＰ");
    EXPECT_EQ(blocks[3], method == 0 ? "ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＩＮＰ" : "ＺＰ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＩＮＰ");
    if (method == 0) {
      EXPECT_EQ(blocks.back(), "ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＦＯＯＴ");
    }
    ExpectAllInTemplate(h.rec.log, "TAL_WAKU");
  }
}

TEST(WordHanBarList, NothingWithoutASelectedResultOrForOtherFamilies) {
  BarListCase h(1);
  h.Array(0)->m_nSelect = -1;
  h.writer.WordHanBarList();
  EXPECT_TRUE(h.Blocks().empty());

  HanCase spray(12);
  spray.AddRange<CHanResult>(0, 1);
  spray.writer.m_pHanRes[0] = spray.Array(0);
  spray.writer.WordHanBarList();
  spray.writer.WordHanReport();  // the sprayed families have no design report
  EXPECT_TRUE(spray.Blocks().empty());
  EXPECT_TRUE(spray.ui->Shown().empty());
}

}  // namespace

namespace {

// ---- The cast-frame report ----

bool HanHas(const std::vector<CString>& blocks, const char* name) {
  return std::find(blocks.begin(), blocks.end(), CString(name)) != blocks.end();
}

size_t HanIndexOf(const std::vector<CString>& blocks, const char* name) {
  return static_cast<size_t>(std::find(blocks.begin(), blocks.end(), CString(name)) - blocks.begin());
}

// The ground, bearing and plate checks of the cast frame on or off.
void CastFrameChecks(BarListCase& h, int on) {
  CHanResWaku& g = h.result->m_ResWaku;
  g.m_bJiban = g.m_bSiatu = g.m_bPlate = on;
  g.m_dQa = 200;
  g.m_dPlateU = 200;
  g.m_dPlateT = 16;
  g.m_dPlateSigma = 140;
  g.m_dPlateD1 = 50;
}

TEST(WordHanFrameReport, ChaptersOfEachDesignMethod) {
  for (int method : {0, 1}) {
    for (int checks : {0, 1}) {
      BarListCase h(method);
      CastFrameChecks(h, checks);
      h.writer.SetPath("/prn/");
      h.writer.WordHanDirect(4);
      const std::vector<CString> b = h.Blocks();
      const bool limit = method == 0;
      EXPECT_EQ(HanHas(b, "ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＩＮＰ"), limit);
      EXPECT_EQ(HanHas(b, "ＺＰ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＩＮＰ"), !limit);
      EXPECT_EQ(HanHas(b, "ＺＰ＿ＡＲＲＯＷ"), !limit);  // the allowable stresses after the frame shape
      EXPECT_EQ(HanHas(b, "ＺＰ＿ＬＩＭＩＴ＿ＳＰＥＣ"), limit);
      EXPECT_EQ(HanHas(b, "ＺＰ＿ＡＬＬＯＷ＿ＳＴＲＥＳＳ"), !limit);
      EXPECT_EQ(HanHas(b, "ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ"), limit);
      EXPECT_EQ(HanHas(b, "ＺＰ＿ＪＯＩＮＴ＿ＡＬＬＯＷ"), !limit);
      EXPECT_EQ(HanHas(b, "ＺＰ＿ＧＲＯＵＮＤ"), checks == 1);
      EXPECT_EQ(HanHas(b, "ＺＰ＿ＢＥＡＲＩＮＧ"), checks == 1);
      EXPECT_EQ(HanHas(b, limit ? "ＺＰ＿ＢＥＡＲＩＮＧ＿ＬＩＭＩＴ" : "ＺＰ＿ＢＥＡＲＩＮＧ＿ＡＬＬＯＷ"), checks == 1);
      EXPECT_EQ(HanHas(b, "ＺＰ＿ＰＬＡＴＥ"), checks == 1);
      // The summary continues the page; the policy, design, work-load,
      // vertical-frame and maxima chapters each open a page.
      ASSERT_GE(b.size(), 4u);
      EXPECT_EQ(b[0], "ＺＰ＿ＴＩＴＬＥ");
      for (const char* chapter : {"ＺＰ＿ＭＯＤＥＬ", "ＺＰ＿ＤＥＳＩＧＮ", "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ", "ＺＰ＿ＭＳ＿ＶＥＲＴ", "ＺＰ＿ＭＳ＿ＭＡＸ"}) {
        const size_t at = HanIndexOf(b, chapter);
        ASSERT_LT(at, b.size()) << chapter;
        ASSERT_GT(at, 0u);
        EXPECT_EQ(b[at - 1], "ＳｅｔＲｅｔｕｒｎ") << chapter;
      }
      EXPECT_EQ(b.back(), "Ｅｎｄ");  // a portrait report needs no section block
      EXPECT_FALSE(HanHas(b, kHanPortrait.c_str()));
      EXPECT_TRUE(h.ui->Shown().empty());
      ExpectAllInTemplate(h.rec.log, "TAL_WAKU");
    }
  }
}

TEST(WordHanFrameReport, LimitValuesAndBarFigures) {
  BarListCase h(0);
  CHanResultWaku* r = h.result;
  auto* bars = dynamic_cast<CHanResTekkinSeinou*>(r->GetResTekkin(-1));
  ASSERT_NE(bars, nullptr);
  // α0 = 0.75 is held at 0.68.
  r->m_Judge.m_dAlpha = 0.75;
  h.writer.WordHanReportFrameLimitCheckPb();
  std::vector<CString> b = h.Blocks();
  size_t at = HanIndexOf(b, "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿α＿ＯＵＴ");
  ASSERT_LT(at, b.size());
  EXPECT_EQ(h.At(at, "α０"), "0.75");
  EXPECT_EQ(h.At(at, "α"), "0.68");
  r->m_Judge.m_dAlpha = 0.60;
  h.writer.WordHanReportFrameLimitCheckPb();
  b = h.Blocks();
  at = HanIndexOf(b, "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿α＿ＯＫ");
  ASSERT_LT(at, b.size());
  EXPECT_EQ(h.At(at, "α"), "0.60");

  // A computed bond strength of 3.5 is used as 3.2.
  bars->m_dFbod = 3.5;
  h.writer.WordHanReportFrameJointLimit();
  b = h.Blocks();
  at = HanIndexOf(b, "ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＦＢＯＤ＿ＯＵＴ");
  ASSERT_LT(at, b.size());
  EXPECT_EQ(h.At(at, "ｆｍｏｄ０"), "3.500");
  EXPECT_EQ(h.At(at, "ｆｍｏｄ"), "3.200");
  if (!r->m_ResWaku.IsUseStirrup()) {
    EXPECT_TRUE(HanHas(b, "ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＫＣ＿ＮＯＴ"));
  }
  ExpectAllInTemplate(h.rec.log, "TAL_WAKU");
}

TEST(WordHanFrameReport, AllowableFiguresAndRoundPlates) {
  BarListCase h(1);
  CHanResultWaku* r = h.result;
  auto* bars = dynamic_cast<CHanResTekkinKyoyou*>(r->GetResTekkin(-1));
  ASSERT_NE(bars, nullptr);
  bars->m_nTekkin = 1;  // D13: one bar of 1.267 cm2
  h.writer.WordHanReportFrameAllowFrame();
  h.writer.WordHanReportFrameAllowRatio();
  std::vector<CString> b = h.Blocks();
  size_t at = HanIndexOf(b, "ＺＰ＿ＡＬＬＯＷ＿ＦＲＡＭＥ");
  ASSERT_LT(at, b.size());
  EXPECT_EQ(h.At(at, "ａｓ"), "126.70");
  EXPECT_EQ(h.At(at, "ｎｒ"), "15");
  EXPECT_EQ(h.At(HanIndexOf(b, "ＺＰ＿ＡＬＬＯＷ＿ＲＡＩＴＯ"), "ｎｒ"), "15");

  // A stress equal to its allowable value holds.
  const CHanJoukenFrm* f = h.Conditions()->GetJoukenFrm();
  bars->m_dSigmaS = f->m_Ouryoku.m_dSigmaSa;
  bars->m_dTau = f->m_Ouryoku.m_dTauCa + 0.1;  // needs shear reinforcement
  bars->m_dTauO = 0.0;
  h.writer.WordHanReportFrameAllowStress();
  b = h.Blocks();
  at = HanIndexOf(b, "ＺＰ＿ＡＬＬＯＷ＿ＴＥＮＳＩＬＥ");
  EXPECT_EQ(h.At(at, "≦"), "≦");
  EXPECT_EQ(h.At(at, "Ｅｖａ"), "OK");
  EXPECT_TRUE(HanHas(b, "ＺＰ＿ＡＬＬＯＷ＿ＳＨＥＡＲ＿Ｓ"));
  EXPECT_TRUE(HanHas(b, "ＺＰ＿ＡＬＬＯＷ＿ＡＤＨＥＳＩＶＥ＿Ｓ"));  // even though the bond holds

  // A round plate and a box-out.
  CHanResWaku& g = r->m_ResWaku;
  g.m_bSiatu = g.m_bPlate = 1;
  g.m_nPlateShape = 1;
  g.m_bHakonukiKoujo = 1;
  h.writer.WordHanReportFrameBearingAllow();
  h.writer.WordHanReportFramePlate();
  b = h.Blocks();
  at = HanIndexOf(b, "ＺＰ＿ＢＥＡＲＩＮＧ");
  ASSERT_LT(at, b.size());
  EXPECT_EQ(h.At(at, "ＰｌａｔｅＴｙｐｅ"), "径");
  for (const char* name : {"ＺＰ＿ＢＥＡＲＩＮＧ＿ＡＤ", "ＺＰ＿ＢＥＡＲＩＮＧ＿ＡＡ＿ＦＬＡＴ", "ＺＰ＿ＢＥＡＲＩＮＧ＿ＰＩＣ＿ＦＬＡＴ", "ＺＰ＿ＰＬＡＴＥ＿ＣＩＲＣＬＥ"})
    EXPECT_TRUE(HanHas(b, name)) << name;
  EXPECT_FALSE(HanHas(b, "ＺＰ＿ＰＬＡＴＥ＿ＳＱＵＡＲＥ"));
  ExpectAllInTemplate(h.rec.log, "TAL_WAKU");
}

TEST(WordHanFrameReport, MemberForceBlocksBySpanCount) {
  BarListCase h(1);
  CHanJoukenFrm* f = h.Conditions()->GetJoukenFrm();
  CHanResultWaku* r = h.result;
  r->m_MV.m_dX = 0.0;
  struct Case {
    int spans;
    int overhangs;
    double x;
    std::vector<CString> blocks;
  };
  const Case cases[] = {
      {3, 1, 0.0, {"ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＭＳ＿ＶＥＲＴ", "ＺＰ＿ＭＳ＿ＶＥＲＴ３＿Ｈ", "ＺＰ＿Ｍ＿ＶＥＲＴ３",
                   "ＺＰ＿Ｍ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ２", "ＺＰ＿Ｍ＿ＶＥＲＴ３＿Ｈ", "ＺＰ＿Ｍ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ＿Ｈ",
                   "ＺＰ＿Ｓ＿ＶＥＲＴ３", "ＺＰ＿Ｓ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ２", "ＺＰ＿Ｓ＿ＶＥＲＴ３＿Ｈ",
                   "ＺＰ＿Ｓ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ＿Ｈ", "ＳｅｔＲｅｔｕｒｎ"}},
      {1, 1, 0.5, {"ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＭＳ＿ＶＥＲＴ", "ＺＰ＿ＭＳ＿ＶＥＲＴ１＿Ｈ", "ＺＰ＿Ｍ＿ＶＥＲＴ１",
                   "ＺＰ＿Ｍ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ１＿Ｈ", "ＺＰ＿Ｍ＿ＶＥＲＴ１＿Ｈ", "ＺＰ＿Ｍ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ＿Ｈ",
                   "ＺＰ＿Ｓ＿ＶＥＲＴ＿Ｘ", "ＺＰ＿Ｓ＿ＶＥＲＴ１", "ＺＰ＿Ｓ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ１＿Ｈ＿Ｘ",
                   "ＺＰ＿Ｓ＿ＶＥＲＴ１＿Ｈ", "ＺＰ＿Ｓ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ＿Ｈ＿Ｘ", "ＳｅｔＲｅｔｕｒｎ"}},
      {0, 1, 0.0, {"ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＭＳ＿ＶＥＲＴ", "ＺＰ＿ＭＳ＿ＶＥＲＴ０", "ＺＰ＿Ｍ＿ＶＥＲＴ０",
                   "ＺＰ＿Ｍ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ０", "ＺＰ＿Ｓ＿ＶＥＲＴ０", "ＺＰ＿Ｓ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ０",
                   "ＳｐａｃｅＬｉｎｅ２"}},
      {6, 0, 0.0, {"ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＭＳ＿ＶＥＲＴ", "ＺＰ＿ＭＳ＿ＶＥＲＴ４", "ＺＰ＿Ｍ＿ＶＥＲＴ４",
                   "ＺＰ＿Ｍ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ２", "ＺＰ＿Ｓ＿ＶＥＲＴ４", "ＺＰ＿Ｓ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ２",
                   "ＳｐａｃｅＬｉｎｅ２"}},
  };
  for (const Case& k : cases) {
    ScopedWordRecorder rec;
    CWordOutModule word;
    ASSERT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    h.writer.m_pWord = &word;
    h.writer.m_nLine = 3;
    r->m_ResWaku.m_nCompSpan = k.spans;
    // No span: a cantilever of 0.5 m (with no overhang either the vertical
    // frame carries nothing and gets its own block).
    r->m_ResWaku.m_dCompLa = k.spans == 0 ? 0.5 : 0.0;
    f->m_bHaridasi = k.overhangs;
    r->m_MV.m_dX = k.x;
    h.writer.WordHanReportFrameMSVert();
    EXPECT_EQ(rec.log.Blocks(), k.blocks) << k.spans;
    if (k.spans == 0) {
      EXPECT_EQ(rec.log.FieldAtBlock(2, "Ｍｍａｘ１ｈ"), "-");
    }
    ExpectAllInTemplate(rec.log, "TAL_WAKU");
  }
  h.writer.m_pWord = &h.word;
}

TEST(WordHanFrameReport, MaximaPositionsAndDesignForce) {
  BarListCase h(1);
  CHanResultWaku* r = h.result;
  struct Case {
    int spans;
    const char* pos;
    const char* posH;
  };
  for (const Case& k : {Case{0, "補強材支点位置", "-"}, Case{1, "支間中央、支点位置", "補強材支点位置(張出し側)"},
                        Case{5, "第一内部支点", "張出し部"}}) {
    r->m_ResWaku.m_nCompSpan = k.spans;
    r->m_ResWaku.m_dCompLa = k.spans == 0 ? 0.5 : 0.0;  // no span: a cantilever
    h.writer.WordHanReportFrameMSMax();
    const std::vector<CString> b = h.Blocks();
    const size_t at = b.size() - 2;
    ASSERT_EQ(b[at], "ＺＰ＿ＭＳ＿ＭＡＸ");
    EXPECT_EQ(h.At(at, "ＰｏｓＭ１"), k.pos);
    EXPECT_EQ(h.At(at, "ＰｏｓＭ１ｈ"), k.posH);
  }
  // An entered design force names no member.
  h.Conditions()->m_nSenTd3 = 1;
  h.Array(0)->m_nStage = 3;
  h.Array(0)->m_dTdAny = 25.0;
  h.writer.WordHanReportFrameDesignTd();
  const std::vector<CString> b = h.Blocks();
  const size_t at = HanIndexOf(b, "ＺＰ＿ＤＥＳＩＧＮ＿ＴＤ＿ＶＡＬＵＥ");
  ASSERT_LT(at, b.size());
  EXPECT_EQ(h.At(at, "Ｎｏ"), "");
  EXPECT_EQ(h.At(at, "Ｔｄ"), "25.000");
  ExpectAllInTemplate(h.rec.log, "TAL_WAKU");
}

// The cast-frame report written from the packed template reads as a
// calculation sheet: each check with its formula, both numbers and its
// judgement. The documents are kept in word_out/ to be opened by hand.
std::string WriteCastFrameReport(BarListCase& h, const testutil::ScratchDir& dir, const char* name) {
  // Mortar of f'ck 18 N/mm2 with SD345 bars, the factory's safety factors
  // and allowable stresses.
  CHanJoukenWaku& w = h.Conditions()->m_Waku;
  w.m_Anzen = h.dbWaku.m_Anzen[0];
  w.m_Ouryoku = h.dbWaku.m_Ouryoku[0][1];
  w.m_Tokusei.SetData(18.0, 22.0, "SD345", 345.0, 200.0, "", NO_VALUE);
  // Two D13 bars (size 1 of the bar table) selected.
  h.result->m_TekkinSeinou.InitData(1);
  h.result->m_TekkinSeinou.m_nHonsu = 2;
  h.result->m_TekkinKyoyou.InitData(1);
  h.result->m_TekkinKyoyou.m_nHonsu = 2;
  CastFrameChecks(h, 1);
  h.result->m_ResWaku.m_dHakonukiD = 48;
  const std::string out = hanreport::Write(h.writer, dir, 4, "TAL_WAKU", name, name);
  EXPECT_TRUE(h.ui->Shown().empty());
  std::string all;
  for (const std::string& t : worddocs::DocumentParagraphs(out)) all += t + "\n";
  return all;
}

std::string Decimals(double v, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  return text;
}

TEST(WordHanFrameSheet, TheCastFrameReportReadsAsACalculationSheet) {
  for (int method : {0, 1}) {
    testutil::ScratchDir dir;
    BarListCase h(method);
    const std::string all =
        WriteCastFrameReport(h, dir, method == 0 ? "cast_frame_limit.docx" : "cast_frame_allow.docx");
    const auto has = [&](const std::string& text) { return all.find(text) != std::string::npos; };
    // No block's name and no field's name is left on the page.
    for (const char* name : {"ＣＨＥＣＫ", "ＦＯＲＭＵＬＡ", "ＬＯＡＤ", "ｆｃｋ"}) EXPECT_FALSE(has(name)) << name << all;
    // The ground: A = 0.300 × (2.000 + 2.000 − 0.300) = 1.110 m2 and
    // q = To / A = 30.000 / 1.110 = 27.03, rounded up to 28 kN/m2 ≦ 200.
    EXPECT_TRUE(has("　　＝ 0.300 × (2.000 ＋ 2.000 － 0.300) ＝ 1.110 m2")) << all;
    EXPECT_TRUE(has("　地盤反力度　q ＝ To／A ＝ 30.000／1.110\n　　＝ 28 kN/m2　≦　qa ＝ 200 kN/m2　・・・ OK")) << all;
    // The load shared with the crossing: w = 30.000 / (2.000 + 2.000 − 0.300)
    // = 8.108, 8.11 kN/m; the vertical frame of 3 spans carries
    // M = 1/10 × 8.11 × 2.000² = 3.244, 3.24 kN·m and S = 3/5 × 8.11 × 2.000
    // = 9.732, 9.73 kN.
    EXPECT_TRUE(has("　　w1 ＝ w2 ＝ To／(lh ＋ lw － b) ＝ 30.000／(2.000 ＋ 2.000 － 0.300)\n　　　w1 ＝ 8.11 kN/m")) << all;
    EXPECT_TRUE(has("　　M ＝ 1／10・w1・l1² ＝ 1／10 × 8.11 × 2.000²\n　　　＝ 3.24 kN・m")) << all;
    EXPECT_TRUE(has("　　S ＝ 3／5・w1・l1 ＝ 3／5 × 8.11 × 2.000\n　　　＝ 9.73 kN")) << all;
    if (method == 0) {
      // The reinforcement ratio against 0.75 pb: both numbers, the sign and
      // the judgement that follows from them.
      const auto* bars = dynamic_cast<const CHanResTekkinSeinou*>(h.result->GetResTekkin(-1));
      ASSERT_NE(bars, nullptr);
      const double p = bars->m_M.Get_p(0);
      const double pa = h.result->m_Judge.Get_075pb();
      ASSERT_TRUE(p > 0.0 && pa > 0.0) << p << " " << pa;
      const bool ok = bars->IsJudge_p(&h.result->m_Judge);
      EXPECT_EQ(ok, p <= pa);
      const std::string check = "　　p ＝ " + Decimals(p, 5) + (ok ? "　≦　" : "　＞　") + "0.75・pb ＝ " + Decimals(pa, 5) +
                                (ok ? "\n　　引張鉄筋が先に降伏することになる。　・・・ OK"
                                    : "\n　　モルタルの圧縮破壊が先行し、ぜい性的な破壊となる。　・・・ OUT");
      EXPECT_TRUE(has(check)) << check << "\n" << all;
      // Two D13 bars: As = 2 × 126.7 = 253.4 mm2, p = 253.4 / (300 × 235)
      // = 0.00359; f'cd = 18 / 1.30 = 13.85, fyd = 345 / 1.00 = 345 and
      // pb = 0.68 × 0.0035 / (0.0035 + 345 / 200000) × 13.85 / 345 = 0.01829,
      // 0.75 pb = 0.01372: p ≦ 0.75 pb holds.
      EXPECT_TRUE(has("　　鉄筋比　p ＝ As／(b・d) ＝ 253.4／(300 × 235) ＝ 0.00359")) << all;
      EXPECT_TRUE(has("　　　＝ 0.01829　　0.75・pb ＝ 0.01372")) << all;
      EXPECT_TRUE(has("　　p ＝ 0.00359　≦　0.75・pb ＝ 0.01372\n　　引張鉄筋が先に降伏することになる。　・・・ OK")) << all;
      // Mu = 300 × 235² × 0.00359 × 345 × (1 − 0.4 / (0.85 × 0.8) × 0.00359 × 345
      // / 13.85) / 10⁶ = 19.44 kN·m, Mud = 19.44 / 1.15 = 16.90; Md = 1.0 × 1.2
      // × 3.24 = 3.89 and γi·Md/Mud = 1.20 × 3.89 / 16.90 = 0.276, up to 0.28.
      EXPECT_TRUE(has("　　　＝ 19.44 kN・m\n　　Mud ＝ Mu／γb1 ＝ 19.44／1.15 ＝ 16.90 kN・m")) << all;
      EXPECT_TRUE(has("　　γi・Md／Mud ＝ 1.20 × 3.89／16.90\n　　　＝ 0.28　≦　1.00　・・・ OK")) << all;
      // α0 = 0.88 − 0.004 × 18 = 0.808, 0.81 > 0.68: α is held at 0.68.
      EXPECT_TRUE(has("　　α ＝ 0.88 － 0.004 × 18 ＝ 0.81\n　　　0.81 ＞ 0.68 より、α ＝ 0.68（上限値）")) << all;
      // εcu0 = (155 − 18) / 30000 = 0.00457, above 0.0035: εcu is 0.0035.
      EXPECT_TRUE(has("　　εcu ＝ (155 － 18)／30000 ＝ 0.0046")) << all;
      EXPECT_TRUE(has("εcu ＝ 0.0035")) << all;
      if (ok) {
        EXPECT_TRUE(has("　　γi・Md／Mud ＝ ")) << all;
      } else {
        EXPECT_TRUE(has("　　p ＞ 0.75・pb のため、曲げ耐力の照査は行わない")) << all;
      }
      EXPECT_TRUE(has("　　　γi・Vd／Vyd ＝ ")) << all;
    } else {
      // The summary's bar table heads the bar area in mm2 over the area of
      // two D13 bars: As = 2 × 126.7 = 253.4 mm2.
      EXPECT_TRUE(has("|As|σs|σc|τc|τo||ｽﾀｰﾗｯﾌﾟ|s|判定|||(mm2)|(N/mm2)|")) << all;
      EXPECT_TRUE(has("|2|253.4|")) << all;
      // The bar stress by M / (As・j・d) with Mmax 3.24 kN·m, then its judgement.
      EXPECT_TRUE(has("　　　σs ＝ M／(As・j・d) ＝ 3.24 × 10⁶／(")) << all;
      const auto* bars = dynamic_cast<const CHanResTekkinKyoyou*>(h.result->GetResTekkin(-1));
      ASSERT_NE(bars, nullptr);
      const bool ok = bars->m_dSigmaS <= h.Conditions()->m_Waku.m_Ouryoku.m_dSigmaSa;
      EXPECT_TRUE(has("＝ " + Decimals(bars->m_dSigmaS, 1) + " N/mm2　" + (ok ? "≦" : "＞") + "　σsa ＝ 176 N/mm2　・・・ " +
                      (ok ? "OK" : "OUT")))
          << all;
    }
  }
}

// Every page of the report holds no more than a page holds, whatever the
// method and the optional chapters.
TEST(WordHanFrameReport, EveryPageFitsThePage) {
  const worddocs::TemplateBlocks tpl("TAL_WAKU");
  for (int method : {0, 1}) {
    for (int checks : {0, 1}) {
      BarListCase h(method);
      CastFrameChecks(h, checks);
      hanreport::RunFromDialog(h.writer, 4);
      worddocs::ExpectPagesFit(h.rec.log, tpl, "method " + std::to_string(method) + " checks " + std::to_string(checks));
    }
  }
}

// The chapters are numbered as they are written: without the ground,
// bearing and plate checks the work load is chapter 4 and the joints
// chapter 9; with them 5 and 12.
TEST(WordHanFrameReport, ChapterNumbersRunWithoutGaps) {
  for (int method : {0, 1}) {
    for (int checks : {0, 1}) {
      BarListCase h(method);
      CastFrameChecks(h, checks);
      hanreport::RunFromDialog(h.writer, 4);
      hanreport::ExpectChaptersNumbered(h.rec.log, checks ? 12 : 9,
                                        "method " + std::to_string(method) + " checks " + std::to_string(checks));
      const std::vector<CString> b = h.Blocks();
      EXPECT_EQ(h.At(HanIndexOf(b, "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ"), "Ｃｈａｐｔｅｒ"), checks ? "5" : "4");
      EXPECT_EQ(h.At(HanIndexOf(b, method == 0 ? "ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ" : "ＺＰ＿ＪＯＩＮＴ＿ＡＬＬＯＷ"), "Ｃｈａｐｔｅｒ"),
                checks ? "12" : "9");
      // The bar list opens with the case chapter, number 1 again.
      h.writer.WordHanBarList();
      EXPECT_EQ(h.At(h.Blocks().size() - 1, "Ｃｈａｐｔｅｒ"), "1");
    }
  }
}

// The governing member row's number of the design force: shown when the
// row is known, nothing (never "No.-1") when the largest Td was stored
// without its row.
TEST(WordHanFrameReport, TheGoverningRowNumberOnlyWhenKnown) {
  for (int row : {-1, 0, 2}) {
    BarListCase h(1);
    h.Array(0)->m_nNoTdMax = row;
    hanreport::RunFromDialog(h.writer, 4);  // the array as it stands
    const std::vector<CString> b = h.Blocks();
    const size_t at = HanIndexOf(b, "ＺＰ＿ＤＥＳＩＧＮ＿ＴＤ＿ＭＡＸ");
    ASSERT_LT(at, b.size()) << row;
    EXPECT_EQ(h.At(at, "Ｎｏ"), row == 2 ? "[ 補強材 No.2 ]" : "") << row;
  }
  testutil::ScratchDir dir;
  BarListCase h(0);
  const std::string all = WriteCastFrameReport(h, dir, "cast_frame_limit.docx");
  EXPECT_EQ(all.find("No.-1"), std::string::npos) << all;
  EXPECT_NE(all.find("最大引張力となる"), std::string::npos) << all;
}

// The written report's chapter headings in order, and the report as a word
// processor lays it out: exactly the pages the writer breaks (where
// LibreOffice is installed and asked for).
TEST(WordHanFrameSheet, NumberedChaptersLaidOutOnThePagesTheWriterBreaks) {
  for (int method : {0, 1}) {
    testutil::ScratchDir dir;
    BarListCase h(method);
    const std::string name = method == 0 ? "cast_frame_limit.docx" : "cast_frame_allow.docx";
    const std::string all = WriteCastFrameReport(h, dir, name.c_str());
    size_t last = 0;
    for (const char* heading : {"1. 概要", "2. 設計方針", "3. 設計条件", "4. 地盤の支持力", "5. 作用荷重", "6. 縦枠の断面力",
                                "7. 横枠の断面力", "8. 断面力の最大値", "9. 部材の照査", "10. 支圧応力度の照査", "11. 支圧板の照査",
                                "12. 鉄筋の継手長"}) {
      const size_t at = all.find(heading, last);
      ASSERT_NE(at, std::string::npos) << heading << "\n" << all;
      last = at;
    }
    // All portrait: no section closes the report, leaving a blank page.
    EXPECT_EQ(worddocs::CountInDocument(dir.File(name), "//w:p/w:pPr/w:sectPr"), 0) << method;
    const int pages = worddocs::LaidOutPages(dir.File(name));
    if (pages == 0) GTEST_SKIP() << "LibreOffice checks not asked for (TALUSK_LIBREOFFICE=1) or not installed";
    EXPECT_EQ(pages, worddocs::AskedPages(dir.File(name))) << method;
  }
}

}  // namespace

namespace {

// The chapters follow the conditions the results were computed with (the
// manager's calculation copy), not conditions edited since.
TEST(WordHanSelection, TheConditionsOfTheResultsGovern) {
  BarListCase h(1);
  CHanJouken& edited = h.c.GetHanManager()->m_Jouken;
  edited.m_nKindHan = 12;  // changed to a sprayed facing after the check
  edited.m_Waku.m_nKeisan = 0;
  h.writer.SetPath("/prn/");
  h.writer.WordHanDirect(3);
  EXPECT_EQ(h.rec.log.Of(WordCall::OpenTemplate)[0].name, "/prn/TAL_WAKU.docx");
  const std::vector<CString> b = h.Blocks();
  EXPECT_TRUE(HanHas(b, "ＺＰ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＨＥＡＤ"));  // the allowable stresses of the check
  EXPECT_FALSE(HanHas(b, "ＺＰ＿ＳＰＲＡＹ＿ＬＩＳＴ＿ＨＥＡＤ"));
}

}  // namespace

namespace {

// ---- The two layouts of a frame in the two lists ----
//
// A frame carries two layouts down the slope: the frame as it stands over
// the range (its spans extended to the range's ends) and the beam model of
// the member forces (the spans between the members, overhangs only where the
// design takes them). The printed range list shows the first, the Word list
// the second; under the same column titles each list says which it shows,
// and each shows the values of the layout it names.

// What each list says its n1, la and lb are.
const char* const kPrintedLayout = "n1・la・lb：縦枠の配置（縦枠の長さ ＝ la ＋ n1・l1 ＋ lb）";
const char* const kWordModel = "n1・la・lb：縦枠の梁の計算モデル（M・S算出用）";

// One range of the family: its member rows SV apart down the slope, the
// first `top` m below the range's top and the last `foot` m above its foot,
// in a frame `width` mm wide.
struct Range {
  int members;
  double sv, top, foot;
  double width;
};

// n1, la and lb of a layout.
struct Layout {
  int n1;
  double la, lb;
};

double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }

// The frame over the whole range: half the frame width stays at either end
// and every whole spacing left beyond the outer members adds a span, so that
// la + n1·SV + lb is the range's length.
Layout Standing(const Range& r) {
  const double half = r.width / 2000.0;
  const double up = r.top - half;
  const double down = r.foot - half;
  const int above = static_cast<int>(std::floor(up / r.sv + 1e-9));
  const int below = static_cast<int>(std::floor(down / r.sv + 1e-9));
  return {r.members - 1 + above + below, Round3(half + up - above * r.sv), Round3(half + down - below * r.sv)};
}

// The beam model: the spans between the members, and the distances to the
// range's ends as overhangs only where the design takes the overhangs.
Layout Model(const Range& r, bool overhangs) {
  return {r.members - 1, overhangs ? r.top : 0.0, overhangs ? r.foot : 0.0};
}

// Eight ranges of one to five members, spacings of 1.5 and 2.0 m, the outer
// members 0.6 to 4.1 m from the range's ends, frames 200 and 300 mm wide.
std::vector<Range> Family() {
  static const int kMembers[] = {1, 2, 3, 5};
  std::vector<Range> out;
  for (int i = 0; i < 8; ++i)
    out.push_back({kMembers[i % 4], i / 4 % 2 ? 2.0 : 1.5, 0.6 + 1.75 * (i % 3), 0.5 + 1.8 * ((i + 1) % 3),
                   i / 2 % 2 ? 300.0 : 200.0});
  return out;
}

// Range `r` laid out in array A of the case as the arrangement lays it, with
// its member rows.
void AddLaid(HanCase& h, const Range& r, bool overhangs) {
  CHanJouken& j = *h.Conditions();
  CHanResult* result = h.AddRange<CHanResult>(0, r.members);
  const int area = result->m_nAreaNo;
  auto* frame = dynamic_cast<CHanResultFrame*>(result);
  ASSERT_NE(frame, nullptr);
  CHanResFrame& g = *frame->Frame();
  if (auto* w = dynamic_cast<CHanResultWaku*>(result)) {
    w->m_ResWaku.SetDataWaku(&j.m_Waku.m_AryWaku, 2);
    w->m_ResWaku.m_Waku.m_dB = r.width;
  } else if (auto* d = dynamic_cast<CHanResultDaik*>(result)) {
    d->m_ResDaik.SetDataDaik(&j.m_Daik.m_AryDaik, 2);
    d->m_ResDaik.m_Daik.m_dTateHaba = r.width;
  } else if (auto* t = dynamic_cast<CHanResultRtf*>(result)) {
    t->m_ResRtf.SetDataRtf(&j.m_Rtf.m_AryRtf, 0);
  }
  const Range laid{r.members, r.sv, r.top, r.foot, g.Get_b()};
  const Layout standing = Standing(laid);
  const Layout model = Model(laid, overhangs);
  g.m_nSpan[0] = standing.n1;
  g.m_dSpan[0] = r.sv;
  g.m_dLa[0] = standing.la;
  g.m_dLb[0] = standing.lb;
  g.m_nCompSpan = r.members == 0 ? 0 : model.n1;
  g.m_dCompLa = model.la;
  g.m_dCompLb = model.lb;
  g.m_nSpan[1] = 4;
  g.m_dSpan[1] = 2.0;
  g.m_dLa[1] = g.m_dLb[1] = 0.0;
  for (int i = 0; i < r.members; ++i) {
    auto* m = new CHanHokyo;
    m->m_strZaisitu = "SD345";
    m->m_strKei = "D19";
    m->m_dAreaPos = r.top + r.sv * i;
    m->m_dSuihei = 2.0;
    m->m_dTd = 10.0 + i;
    m->m_nAreaNo = area;
    h.Array(0)->m_aHokyo.Add(m);
  }
}

// A case of the facing kind whose array A holds the family, then a range
// without members.
void LayFamily(HanCase& h, bool overhangs) {
  h.Conditions()->GetJoukenFrm()->m_bHaridasi = overhangs ? 1 : 0;
  for (const Range& r : Family()) AddLaid(h, r, overhangs);
  AddLaid(h, {0, 2.0, 3.0, 3.0, 200.0}, overhangs);
}

// The range summary's table rows as printed: per range its n1, la and lb,
// and the lines of the pages.
struct Printed {
  std::vector<Layout> rows;
  std::vector<std::string> lines;
  std::vector<std::string> texts;  // n1, la, lb as printed, per range
};

Printed PrintList(HanCase& k, int kind) {
  CStringArray list;
  list.SetSize(550);
  CInsAll3 print;
  print.SetStart(&list, plat::ExecutableFolder() + "PrnFiles/");
  CHanManager* han = k.c.GetHanManager();
  const char* form = "Han_Hanibetu.gfm";
  const char* left = "2";
  if (kind == 0) {
    han->PrintHaniWaku(&print, &list, k.Array(0));
  } else if (kind == 17) {
    han->PrintHaniDaik(&print, &list, k.Array(0));
    left = "11";
  } else {
    han->PrintHaniRtf(&print, &list, k.Array(0));
    form = "Han_Hanibetu2.gfm";
  }
  print.SetEnd();
  for (const CString& e : print.GetErrors()) ADD_FAILURE() << e.str();
  Printed out;
  out.lines = hanprinttest::PrintedLines(print);
  for (const PrintPage& p : print.GetPages())
    for (const PlacedBlock& b : p.blocks) {
      if (b.templateName != form || b.name != left) continue;
      out.texts.push_back(b.SlotText(13).str() + " " + b.SlotText(17).str() + " " + b.SlotText(18).str());
    }
  return out;
}

// The Word list's rows as written, n1, la and lb per range, and the text of
// the paragraphs.
Printed WriteList(HanCase& k, int kind) {
  testutil::ScratchDir dir;
  worddocs::PackTemplate(TemplateFolder("TAL_WAKU"), dir.File("TAL_WAKU.docx"));
  plat::ScopedWordOutput builtIn{[] { return std::unique_ptr<WordOutput>(new DocxWordOutput()); }};
  CWordOutModule word;
  EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
  CStagePrintWord& writer = k.writer;
  writer.m_pWord = &word;
  writer.SetPath((dir.Path().string() + "/").c_str());
  writer.m_nStage = 2;
  writer.m_bDlgSt2 = 1;
  writer.m_nPrnType = 0;
  writer.WordHanDirect(0);
  const std::string out = dir.File("list.docx");
  EXPECT_EQ(word.SaveAs(out.c_str()), 1) << kind;
  writer.m_pWord = &k.word;
  Printed written;
  const worddocs::Package p = worddocs::ReadPackage(out);
  const plat::ZipEntry* part = p.Part("word/document.xml");
  EXPECT_NE(part, nullptr);
  if (!part) return written;
  pugi::xml_document doc;
  EXPECT_TRUE(worddocs::LoadXml(doc, std::string(part->data.begin(), part->data.end())));
  written.lines = worddocs::ParagraphTexts(doc);
  const worddocs::HeadedRows rows = worddocs::ReadHeadedRows(doc, "区間");
  auto column = [&](const char* head) {
    for (size_t i = 0; i < rows.over.size(); ++i)
      if (rows.over[i] == head) return i;
    ADD_FAILURE() << "no column " << head;
    return size_t{0};
  };
  const size_t n1 = column("n1"), la = column("la"), lb = column("lb");
  for (const auto& row : rows.rows)
    if (row.size() > lb) written.texts.push_back(row[n1] + " " + row[la] + " " + row[lb]);
  return written;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

std::string Shown(const Layout& l) { return Format("%d %.3f %.3f", l.n1, l.la, l.lb).str(); }

// Hand values of two of the ranges at 1.5 m: 1 member 0.6 m below the top and
// 2.3 m above the foot in a frame 200 mm wide: n1 = 0 + 0 + 1 = 1, la = 0.1 +
// 0.5 = 0.600, lb = 0.1 + (2.2 − 1.5) = 0.800 (0.600 + 1.5 + 0.800 = 2.9 m,
// the range's length); 3 members 4.1 m and 0.5 m from the ends in a frame
// 300 mm wide: n1 = 2 + 2 + 0 = 4, la = 0.15 + (3.95 − 3.0) = 1.100, lb =
// 0.500, and its beam model 2 spans with la = lb = 0, or the distances 4.100
// and 0.500 where the design takes the overhangs.
TEST(HanListLayouts, EachListShowsTheLayoutItNames) {
  const std::vector<Range> family = Family();
  EXPECT_EQ(Shown(Standing(family[0])), "1 0.600 0.800");
  EXPECT_EQ(Shown(Standing(family[2])), "4 1.100 0.500");
  EXPECT_EQ(Shown(Model(family[2], false)), "2 0.000 0.000");
  EXPECT_EQ(Shown(Model(family[2], true)), "2 4.100 0.500");
  for (int kind : {0, 17, 23}) {
    for (bool overhangs : {false, true}) {
      SCOPED_TRACE(Format("kind %d, overhangs %d", kind, overhangs ? 1 : 0).str());
      HanCase k(kind);
      LayFamily(k, overhangs);
      const Printed printed = PrintList(k, kind);
      const Printed written = WriteList(k, kind);
      ASSERT_EQ(printed.texts.size(), family.size() + 1);
      ASSERT_EQ(written.texts.size(), family.size() + 1);
      bool differ = false;
      for (size_t i = 0; i < family.size(); ++i) {
        const CHanResFrame& g = *dynamic_cast<CHanResultFrame*>(k.Array(0)->GetAt(static_cast<int>(i)))->Frame();
        const Range laid{family[i].members, family[i].sv, family[i].top, family[i].foot, g.Get_b()};
        const Layout standing = Standing(laid);
        EXPECT_NEAR(standing.la + standing.n1 * laid.sv + standing.lb,
                    laid.top + (laid.members - 1) * laid.sv + laid.foot, 0.0015)
            << i;
        EXPECT_EQ(printed.texts[i], Shown(standing)) << "printed range " << i + 1;
        EXPECT_EQ(written.texts[i], Shown(Model(laid, overhangs))) << "Word range " << i + 1;
        differ = differ || printed.texts[i] != written.texts[i];
      }
      // The range without members: no layout in either list.
      EXPECT_EQ(printed.texts.back(), "－ － －");
      EXPECT_EQ(written.texts.back(), "- - -");
      // Two layouts under the same titles: each list names its own.
      EXPECT_TRUE(differ);
      EXPECT_TRUE(HasLine(printed.lines, kPrintedLayout));
      EXPECT_FALSE(HasLine(printed.lines, kWordModel));
      EXPECT_TRUE(HasLine(written.lines, kWordModel));
      EXPECT_FALSE(HasLine(written.lines, kPrintedLayout));
    }
  }
}

}  // namespace

// The RT-frame report and bar list in Word: chapter order and page breaks on
// recorded runs checked against the template source, the values of the
// chapters against hand working, and one report written and taken apart.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_rtf.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/desktop.h"
#include "platform/core/ui.h"
#include "platform/core/word_docx.h"
#include "platform/core/word_recording.h"
#include "stage/word/stage_print_word.h"
#include "tests/stage/word_han_report.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace {

// The template's blocks with their heights, and every tag.
struct RtfTemplate : worddocs::TemplateBlocks {
  RtfTemplate() : TemplateBlocks("TAL_WAKU") {}
};

// The selected RT range of a case on row `row` of the factory table (0
// without stirrups, 4 with stirrups), 3 spans of 2.0 m both ways without
// overhangs; the design force Td 30 kN, To = Td'.
struct RtfWordCase {
  plat::ScopedHeadlessUi ui;
  ScopedWordRecorder rec;
  CWordOutModule word;
  CCase c;
  CHanDBWaku dbWaku;
  CHanDBNiji dbNiji;
  CHokyoPattern* pattern = new CHokyoPattern;
  CStagePrintWord writer;
  CHanResultRtf* r = nullptr;

  explicit RtfWordCase(int row, int method = 0) {
    EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    writer.m_pWord = &word;
    writer.SetCase(&c);
    c.SetHkPattern(pattern, true);
    CHanManager* han = c.GetHanManager();
    han->m_pDBWaku = &dbWaku;
    han->m_pDBNiji = &dbNiji;
    CHanJouken& j = han->m_JoukenCalc;
    j.m_bCalc = 1;
    j.m_nKindHan = 23;
    j.m_bToTd = 1;
    j.m_Rtf.m_nKeisan = method;
    CHanResultArray* a = pattern->GetHanResultArray(0);
    a->m_pJouken = &j;
    a->m_pDBWaku = &dbWaku;
    a->m_pDBNiji = &dbNiji;
    a->m_dTdMax = 30.0;
    CHanResult* res = CHanResult::CreateHanResult(j.GetHanType());
    res->SetData(&j, &dbWaku, &dbNiji, nullptr, nullptr, nullptr);
    res->m_nHokyoNum = 3;
    res->m_nAreaNo = 0;
    a->Add(res);
    r = dynamic_cast<CHanResultRtf*>(res);
    EXPECT_NE(r, nullptr);
    CHanResRtf& g = r->m_ResRtf;
    g.SetDataRtf(&j.m_Rtf.m_AryRtf, row);
    for (int i = 0; i < 2; ++i) {
      g.m_nSpan[i] = 3;
      g.m_dSpan[i] = 2.0;
      g.m_dLa[i] = g.m_dLb[i] = 0.0;
    }
    g.m_nCompSpan = 3;
    g.m_dCompLa = g.m_dCompLb = 0.0;
    a->m_nSelect = 0;
    writer.m_pHanRes[0] = a;
  }
  ~RtfWordCase() { writer.m_pWord = nullptr; }
  CHanJoukenRtf& Rtf() { return c.GetHanManager()->m_JoukenCalc.m_Rtf; }
  std::vector<CString> Blocks() const { return rec.log.Blocks(); }
  CString At(size_t block, const char* field) const { return rec.log.FieldAtBlock(block, field); }
  // The index of a block (Blocks().size() when absent).
  size_t Find(const char* name) const {
    const std::vector<CString> b = Blocks();
    return static_cast<size_t>(std::find(b.begin(), b.end(), CString(name)) - b.begin());
  }
  bool Has(const char* name) const { return Find(name) < Blocks().size(); }
  // The recorded blocks and fields all exist in the template source.
  void ExpectInTemplate(const RtfTemplate& t) const {
    static const std::set<std::string> kModuleOwn = {"ＳｅｔＲｅｔｕｒｎ", "ＳｐａｃｅＬｉｎｅ２", "Ｅｎｄ"};
    for (const WordCall& call : rec.log.calls) {
      if (call.kind != WordCall::InsertBlock && call.kind != WordCall::SetField) continue;
      if (call.kind == WordCall::InsertBlock && kModuleOwn.count(call.name.str())) continue;
      EXPECT_TRUE(t.tags.count(call.name.str())) << "TAL_WAKU lacks " << call.name.str();
    }
  }
};

TEST(WordHanRtfReport, ChaptersAndPageBreaksWhateverTheMethodAsked) {
  const RtfTemplate tpl;
  for (int method : {0, 1}) {
    for (int checks : {0, 1}) {
      RtfWordCase h(4, method);
      CHanResRtf& g = h.r->m_ResRtf;
      g.m_bSiatu = g.m_bPlate = checks;
      g.m_dPlateU = 150;
      g.m_dHakonukiD = 48;
      g.m_dPlateT = 12;
      g.m_dPlateSigma = 140;
      g.m_dPlateD1 = 100;
      h.writer.SetPath("/prn/");
      h.writer.WordHanDirect(7);
      const std::vector<CString> b = h.Blocks();
      const std::string label = "method " + std::to_string(method) + " checks " + std::to_string(checks);
      // The opening page, in order, with the one bar line.
      const std::vector<CString> opening = {"ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＴＩＴＬＥ＿ＣＡＳＥ", "ＺＰ＿ＣＡＬＣ＿ＩＮＰ",
                                            "ＺＰ＿ＲＴＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＩＮＰ", "ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＲＥＳ",
                                            "ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＨＥＡＤ", "ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＤＡＴＡ",
                                            "ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＦＯＯＴ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＭＯＤＥＬ"};
      ASSERT_GE(b.size(), opening.size()) << label;
      EXPECT_EQ(std::vector<CString>(b.begin(), b.begin() + static_cast<long>(opening.size())), opening) << label;
      // Always limit states: no allowable-stress block, no ground chapter.
      EXPECT_TRUE(h.Has("ＺＰ＿ＳＡＦＥＴＹ＿ＣＨＥＣＫ＿ＬＩＭＩＴ")) << label;
      EXPECT_TRUE(h.writer.m_bSeinou);
      EXPECT_FALSE(h.writer.m_bKyoyou);
      for (const CString& name : b) {
        EXPECT_EQ(name.Find("ＡＬＬＯＷ"), -1) << label << " " << name.str();
        EXPECT_EQ(name.Find("ＧＲＯＵＮＤ"), -1) << label << " " << name.str();
        // No overhang variant: no name ending in "＿Ｈ" or holding "＿Ｈ＿".
        const std::string plain = name.str();
        const std::string h_ = "＿Ｈ";
        const bool overhang = (plain.size() >= h_.size() && plain.compare(plain.size() - h_.size(), h_.size(), h_) == 0) ||
                              plain.find(h_ + "＿") != std::string::npos;
        EXPECT_FALSE(overhang) << label << " " << plain;
      }
      EXPECT_EQ(h.Has("ＺＰ＿ＲＴＦ＿ＳＨＡＰＥ"), true) << label;
      EXPECT_EQ(h.Has("ＺＰ＿ＢＥＡＲＩＮＧ"), checks == 1) << label;
      EXPECT_EQ(h.Has("ＺＰ＿ＰＬＡＴＥ"), checks == 1) << label;
      // Each of these chapters opens a page.
      std::vector<const char*> pages = {"ＺＰ＿ＭＯＤＥＬ", "ＺＰ＿ＤＥＳＩＧＮ", "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ", "ＺＰ＿ＭＳ＿ＶＥＲＴ",
                                        "ＺＰ＿ＭＳ＿ＭＡＸ", "ＺＰ＿ＬＩＭＩＴ＿ＳＰＥＣ", "ＺＰ＿ＬＩＭＩＴ＿ＰＡＲＴＩＡＬ",
                                        "ＺＰ＿ＬＩＭＩＴ＿ＤＥＳＩＧＮ", "ＺＰ＿ＬＩＭＩＴ＿ＰＥＲＦＯＲＭＡＮＣＥ", "ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ"};
      if (checks) pages.insert(pages.end(), {"ＺＰ＿ＢＥＡＲＩＮＧ", "ＺＰ＿ＰＬＡＴＥ"});
      for (const char* chapter : pages) {
        const size_t at = h.Find(chapter);
        ASSERT_LT(at, b.size()) << label << " " << chapter;
        EXPECT_EQ(b[at - 1], "ＳｅｔＲｅｔｕｒｎ") << label << " " << chapter;
      }
      // The horizontal frame continues the vertical frame's page.
      const size_t horz = h.Find("ＺＰ＿ＭＳ＿ＨＯＲＺ");
      ASSERT_LT(horz, b.size());
      EXPECT_EQ(b[horz - 1], "ＳｐａｃｅＬｉｎｅ２") << label;
      // Without bearing and plate the joints follow the shear result.
      if (!checks) {
        EXPECT_EQ(b[h.Find("ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ") - 2].Find("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＹＤ＿ＲＥＳ"), 0) << label;
      }
      EXPECT_EQ(b.back(), "Ｅｎｄ");
      EXPECT_TRUE(h.ui->Shown().empty()) << label;
      h.ExpectInTemplate(tpl);
    }
  }
}

TEST(WordHanRtfReport, BarListIsTheOpeningWithOneBarLine) {
  RtfWordCase h(0, 1);
  h.writer.WordHanBarList();
  const std::vector<CString> expected = {"ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＴＩＴＬＥ＿ＣＡＳＥ", "ＺＰ＿ＣＡＬＣ＿ＩＮＰ",
                                         "ＺＰ＿ＲＴＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＩＮＰ", "ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＲＥＳ",
                                         "ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＨＥＡＤ", "ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＤＡＴＡ",
                                         "ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＦＯＯＴ"};
  EXPECT_EQ(h.Blocks(), expected);
  // Lines: title 2 + case 5 + input 11 + limit input 16 + result 5 + bar line 3 + 1 + 1.
  EXPECT_EQ(h.writer.m_nLine, 44);

  RtfWordCase none(0);
  none.writer.m_pHanRes[0]->m_nSelect = -1;
  none.writer.WordHanBarList();
  none.writer.WordHanReport();
  EXPECT_TRUE(none.Blocks().empty());
  EXPECT_TRUE(none.ui->Shown().empty());
}

TEST(WordHanRtfReport, StirrupFieldsOfTheSummary) {
  struct Row {
    int row;
    bool stirrups;
  };
  for (const Row& k : {Row{0, false}, Row{4, true}}) {
    RtfWordCase h(k.row);
    h.writer.WordHanReport();
    const std::vector<CString> b = h.Blocks();
    const size_t inp = h.Find("ＺＰ＿ＲＴＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＩＮＰ");
    const size_t data = h.Find("ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＤＡＴＡ");
    const size_t foot = h.Find("ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＦＯＯＴ");
    ASSERT_LT(foot, b.size());
    EXPECT_EQ(h.At(inp, "ＦｒｍＴｙｐｅ"), h.r->m_ResRtf.m_Rtf.m_strName);
    EXPECT_EQ(h.At(2, "μ"), "-");  // To equals Td'
    EXPECT_EQ(h.At(2, "Ｔｄ"), "30.000");
    EXPECT_EQ(h.At(2, "Ｔｏ"), CStagePrintWord::SetWordDbl(h.c.GetHanManager()->m_JoukenCalc.CalcTd_Dash(30.0), 63));
    for (const char* f : {"ｆｗｙｋ", "γｂ３", "γｂ４"}) EXPECT_EQ(h.At(inp, f) == "-", !k.stirrups) << k.row << f;
    for (const char* f : {"Ｄｗ", "ｓ", "Ｖｙｄ"}) EXPECT_EQ(h.At(data, f) == "-", !k.stirrups) << k.row << f;
    EXPECT_EQ(h.At(foot, "Ｖｗｃｄ") == "-", !k.stirrups) << k.row;
    EXPECT_NE(h.At(data, "γＶ"), "-") << k.row;  // the shear ratio shows without stirrups
    EXPECT_EQ(h.At(foot, "γＭａ"), "≦1.00");
    EXPECT_EQ(h.At(foot, "ｐａ").Find("≦"), 0);
  }
  // Stirrups that could not be placed; p above 0.75 pb hides the bending ratio.
  RtfWordCase h(4);
  h.writer.WordHanReportFrameCalcInpRtf();
  h.r->m_TekkinSeinou.m_bStirrup = 0;
  h.r->m_Judge.m_dPb = 0.00001;  // 0.75 pb = 0.00001 after rounding, below any p
  const int before = h.writer.m_nLine;
  h.writer.WordHanReportFrameCalcLimitBarRtf();
  EXPECT_EQ(h.writer.m_nLine - before, 5);  // head 3, data 1, foot 1
  const size_t data = h.Find("ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＤＡＴＡ");
  EXPECT_EQ(h.At(data, "ｓ"), "配置不可");
  EXPECT_EQ(h.At(data, "γＭ"), "-");
}

TEST(WordHanRtfReport, SectionNameWidthsAndWorkLoad) {
  RtfWordCase h(0);
  CDataRtf& row = h.r->m_ResRtf.m_Rtf;
  row.m_strName = "N<1>";
  row.m_dJoumen = 150.4;  // b1, printed in whole millimetres
  row.m_dKamen = 200;
  row.m_dYukouHaba = 300;
  h.writer.WordHanReportFrameLimitSpecifRtf();
  h.writer.WordHanReportFrameDesignShapeRtf();
  size_t at = h.Find("ＺＰ＿ＲＴＦ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＦＲＡＭＥ");
  ASSERT_LT(at, h.Blocks().size());
  EXPECT_EQ(h.At(at, "ＦｒｍＴｙｐｅ"), "N<1>(150-200)");
  at = h.Find("ＺＰ＿ＲＴＦ＿ＳＨＡＰＥ");
  EXPECT_EQ(h.At(at, "ＦｒｍＴｙｐｅ"), "N&lt;1&gt;");
  EXPECT_EQ(h.At(at, "ｂ１"), "150");
  EXPECT_EQ(h.At(at, "ｂ２"), "200");
  EXPECT_EQ(h.At(at, "ｂ"), "300");

  // The distribution kinds: block and lines (work load 6 + two spans 4 + 4 + the kind's).
  struct Kind {
    int kind;
    const char* block;
    int lines;
  };
  for (const Kind& k : {Kind{0, "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＣＲＯＳＳ", 5}, Kind{1, "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＣＲＯＳＳ＿Ｂ", 5},
                        Kind{2, "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＬＩＮＥ", 9}, Kind{3, "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＬＩＮＥ＿ＨＡＬＦ", 9},
                        Kind{7, nullptr, 0}}) {
    RtfWordCase w(0);
    w.r->m_ResRtf.m_Rtf.m_dYukouHaba = 300;
    w.Rtf().m_nToubunpu = k.kind;
    w.Rtf().m_nBunpuTate = 0;  // the spans' blocks whatever the flags say
    w.writer.WordHanReportFrameWorkLoadRtf();
    const std::vector<CString> b = w.Blocks();
    std::vector<CString> expected = {"ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ", "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＬＨ＿ＳＰＡＮ",
                                     "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＬＷ＿ＳＰＡＮ"};
    if (k.block) expected.push_back(k.block);
    EXPECT_EQ(b, expected) << k.kind;
    EXPECT_EQ(w.writer.m_nLine, 14 + k.lines) << k.kind;
    if (k.block) {
      EXPECT_EQ(w.At(b.size() - 1, "ｂ"), "0.300") << k.kind;  // 300 mm in metres
    }
  }
}

// A vertical frame that carries nothing (no span, no overhang) takes no share
// of To, whichever load model the conditions name: the page says so and
// works out w2 = To/lw alone (it wrote w1 = w2 = To/(lh + lw − b) with w1
// left empty).
TEST(WordHanRtfReport, WorkLoadOfAFrameOnlyRange) {
  const RtfTemplate tpl;
  for (int kind : {0, 1, 2, 3}) {
    SCOPED_TRACE(kind);
    RtfWordCase w(0);
    w.Rtf().m_nToubunpu = kind;
    CHanResMV& mv = w.r->m_MV;
    mv.m_dL[0] = mv.m_dL[1] = 2.0;
    mv.m_dW[0] = NO_VALUE;
    mv.m_dW[1] = 8.84;  // 17.682/2.000
    w.writer.WordHanReportFrameWorkLoadRtf();
    const std::vector<CString> b = w.Blocks();
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.back(), "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＹＯＫＯ");
    EXPECT_EQ(w.At(b.size() - 1, "ｗ２"), "8.84");
    EXPECT_EQ(w.At(b.size() - 1, "ｌｗ"), "2.000");
    EXPECT_EQ(w.writer.m_nLine, 14 + 8);
    w.ExpectInTemplate(tpl);
  }
}

TEST(WordHanRtfReport, MemberForceBlocksBySpanCountAndShearPosition) {
  struct Case {
    int spans;
    double x;
    std::vector<CString> blocks;
  };
  const std::vector<Case> cases = {
      {1, 0.0, {"ＺＰ＿ＭＳ＿ＶＥＲＴ", "ＺＰ＿ＭＳ＿ＶＥＲＴ１", "ＺＰ＿Ｍ＿ＶＥＲＴ１", "ＺＰ＿Ｍ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ１",
                "ＺＰ＿Ｓ＿ＶＥＲＴ１", "ＺＰ＿Ｓ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ１", "ＳｐａｃｅＬｉｎｅ２"}},
      // An unset shear position counts as 0: no position blocks.
      {3, NO_VALUE, {"ＺＰ＿ＭＳ＿ＶＥＲＴ", "ＺＰ＿ＭＳ＿ＶＥＲＴ３", "ＺＰ＿Ｍ＿ＶＥＲＴ３", "ＺＰ＿Ｍ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ２",
                     "ＺＰ＿Ｓ＿ＶＥＲＴ３", "ＺＰ＿Ｓ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ２", "ＳｐａｃｅＬｉｎｅ２"}},
      {7, 0.5, {"ＺＰ＿ＭＳ＿ＶＥＲＴ", "ＺＰ＿ＭＳ＿ＶＥＲＴ４", "ＺＰ＿Ｍ＿ＶＥＲＴ４", "ＺＰ＿Ｍ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ２",
                "ＺＰ＿Ｓ＿ＶＥＲＴ＿Ｘ", "ＺＰ＿Ｓ＿ＶＥＲＴ４", "ＺＰ＿Ｓ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ２＿Ｘ", "ＳｐａｃｅＬｉｎｅ２"}},
  };
  for (const Case& k : cases) {
    RtfWordCase h(0);
    h.writer.m_nLine = 3;  // a page already begun
    h.r->m_ResRtf.m_nSpan[0] = h.r->m_ResRtf.m_nCompSpan = k.spans;  // the vertical beam model's count
    h.r->m_MV.m_dX = k.x;
    h.writer.WordHanReportFrameMSVertRtf();
    std::vector<CString> expected = {"ＳｅｔＲｅｔｕｒｎ"};
    expected.insert(expected.end(), k.blocks.begin(), k.blocks.end());
    EXPECT_EQ(h.Blocks(), expected) << k.spans;
    // 2 + 6 + 1 + 6 (+1 position) + 1 + 4 + 1
    EXPECT_EQ(h.writer.m_nLine, 21 + (k.x == 0.5 ? 1 : 0)) << k.spans;
    const size_t m = h.Find("ＺＰ＿Ｍ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ２");
    if (k.x == 0.5) {
      EXPECT_EQ(h.At(h.Find("ＺＰ＿Ｓ＿ＶＥＲＴ＿Ｘ"), "ｘ"), "0.500");
    }
    if (m < h.Blocks().size()) {
      EXPECT_EQ(h.At(m, "ｍｘ"), "A");  // equal ends choose A
    }
  }
  // The horizontal frame follows without a page return, from the same x.
  RtfWordCase h(0);
  h.r->m_ResRtf.m_nSpan[1] = 2;
  h.r->m_MV.m_dX = 0.5;
  h.r->m_ResRtf.m_dLb[1] = 0.4;
  h.writer.WordHanReportFrameMSHorzRtf();
  const std::vector<CString> horz = {"ＺＰ＿ＭＳ＿ＨＯＲＺ", "ＺＰ＿ＭＳ＿ＨＯＲＺ２", "ＺＰ＿Ｍ＿ＨＯＲＺ２", "ＺＰ＿Ｍ＿ＨＯＲＺ＿ＦＯＲＭＵＬＡ２",
                                     "ＺＰ＿Ｓ＿ＨＯＲＺ＿Ｘ", "ＺＰ＿Ｓ＿ＨＯＲＺ２", "ＺＰ＿Ｓ＿ＨＯＲＺ＿ＦＯＲＭＵＬＡ２＿Ｘ"};
  EXPECT_EQ(h.Blocks(), horz);
  EXPECT_EQ(h.At(2, "ｍｘ"), "B");  // lb 0.4 > la 0
  EXPECT_EQ(h.At(2, "ｌ２ｍｘ"), "0.400");
}

// An RT range whose vertical frame has neither a span nor an overhang rests
// on one support with nothing either side: its report works out no force for
// it (it wrote a cantilever of length 0) but says why and with whose force
// the frame is checked, and its n1, l1a, l1b and the vertical maxima read
// "－"; so with a member of its own and no overhang. A real cantilever (an
// overhang of 0.5 m) is worked out.
TEST(WordHanRtfReport, VerticalFrameOfARangeWithoutMembers) {
  const std::vector<CString> bareBlocks = {"ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＭＳ＿ＶＥＲＴ＿ＮＯＮＥ"};
  const struct {
    int members;
    double overhang;
    std::vector<CString> vertical;
    const char* n1;
    const char* why;
  } cases[] = {
      {0, 0.0, bareBlocks, "－",
       "この範囲 1 には補強材がないため、縦枠には補強材の支点も張出しもなく、縦枠の断面力は算定しない。"},
      {1, 0.0, bareBlocks, "－", "縦枠には支間も張出しもなく、縦枠の断面力は算定しない。"},
      {1,
       0.5,
       {"ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＭＳ＿ＶＥＲＴ", "ＺＰ＿ＭＳ＿ＶＥＲＴ０", "ＺＰ＿Ｍ＿ＶＥＲＴ０", "ＺＰ＿Ｍ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ０",
        "ＺＰ＿Ｓ＿ＶＥＲＴ０", "ＺＰ＿Ｓ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ０", "ＳｐａｃｅＬｉｎｅ２"},
       "0", nullptr},
  };
  const RtfTemplate tpl;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.members);
    SCOPED_TRACE(k.overhang);
    RtfWordCase h(0);
    CHanResRtf& g = h.r->m_ResRtf;
    g.m_nSpan[0] = g.m_nCompSpan = 0;
    g.m_dLa[0] = g.m_dLb[0] = g.m_dCompLa = g.m_dCompLb = k.overhang;
    h.r->m_nHokyoNum = k.members;
    CHanResMV& mv = h.r->m_MV;
    mv.m_dX = 0.0;
    mv.m_dM1[0] = mv.m_dS1[0] = mv.m_dM2[0] = mv.m_dS2[0] = 0.0;
    mv.m_dM1[1] = 1.99;
    mv.m_dS1[1] = 5.65;
    h.writer.m_nLine = 3;
    h.writer.WordHanReportFrameMSVertRtf();
    EXPECT_EQ(h.Blocks(), k.vertical);
    const bool bare = k.why != nullptr;
    if (bare) {
      EXPECT_EQ(h.At(1, "ＢａｒｅＷｈｙ"), k.why);
      EXPECT_EQ(h.At(1, "ＢａｒｅＣｈｅｃｋ"), "枠は、横枠の断面力で照査する。");
    }
    h.writer.WordHanReportFrameDesignShapeRtf();
    const size_t shape = h.Find("ＺＰ＿ＲＴＦ＿ＳＨＡＰＥ");
    ASSERT_LT(shape, h.Blocks().size());
    EXPECT_EQ(h.At(shape, "ｎ１"), k.n1);
    for (const char* f : {"ｌ１ａ", "ｌ１ｂ"}) EXPECT_EQ(h.At(shape, f), bare ? "－" : "0.500") << f;
    EXPECT_EQ(h.At(shape, "ｌ１"), "2.000");  // the span length the loads take
    h.writer.WordHanReportFrameMSMaxRtf();
    const size_t max = h.Find("ＺＰ＿ＭＳ＿ＭＡＸ");
    ASSERT_LT(max, h.Blocks().size());
    EXPECT_EQ(h.At(max, "ＰｏｓＭ１"), bare ? "－" : "補強材支点位置");
    EXPECT_EQ(h.At(max, "Ｍｍａｘ１ｓ") == "－", bare);
    EXPECT_EQ(h.At(max, "Ｓｍａｘ１ｓ") == "－", bare);
    EXPECT_EQ(h.At(max, "Ｍｍａｘ２ｓ"), "1.99");
    h.ExpectInTemplate(tpl);
  }
}

TEST(WordHanRtfReport, MaximaPositionsWithoutOverhangs) {
  struct Case {
    int n1, n2;
    const char *pos1, *pos1h, *pos2, *pos2h;
  };
  for (const Case& k : {Case{1, 3, "支間中央、支点位置", "補強材支点位置(張出し側)", "第一内部支点", "張出し部"},
                        Case{0, 2, "補強材支点位置", "-", "第一内部支点", "張出し部"}, Case{-1, 9, "-", "-", "第一内部支点", "張出し部"}}) {
    RtfWordCase h(0);
    h.r->m_ResRtf.m_nSpan[0] = h.r->m_ResRtf.m_nCompSpan = k.n1;
    h.r->m_ResRtf.m_nSpan[1] = k.n2;
    h.r->m_ResRtf.m_dCompLa = k.n1 == 0 ? 0.5 : 0.0;  // no span: a cantilever
    h.writer.WordHanReportFrameMSMaxRtf();
    const size_t at = h.Find("ＺＰ＿ＭＳ＿ＭＡＸ");
    ASSERT_LT(at, h.Blocks().size());
    EXPECT_EQ(h.At(at, "ＰｏｓＭ１"), k.pos1) << k.n1;
    EXPECT_EQ(h.At(at, "ＰｏｓＭ１ｈ"), k.pos1h) << k.n1;
    EXPECT_EQ(h.At(at, "ＰｏｓＭ２"), k.pos2) << k.n2;
    EXPECT_EQ(h.At(at, "ＰｏｓＭ２ｈ"), k.pos2h) << k.n2;
    for (const char* f : {"Ｍｍａｘ１ｈ", "Ｓｍａｘ１ｈ", "Ｍｍａｘ２ｈ", "Ｓｍａｘ２ｈ"}) EXPECT_EQ(h.At(at, f), "-") << f;
    EXPECT_EQ(h.Blocks().back(), "ＺＰ＿ＭＳ＿ＭＡＸ＿ＲＥＳ");
  }
}

TEST(WordHanRtfReport, LimitsOfAlphaAndBondStrength) {
  // α0 = 0.88 − 0.004 f'ck: 30 gives 0.76, held at 0.68; 60 gives 0.64.
  struct Case {
    double fck;
    const char *alpha0, *alpha, *block;
  };
  for (const Case& k : {Case{30, "0.76", "0.68", "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿α＿ＯＵＴ"},
                        Case{60, "0.64", "0.64", "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿α＿ＯＫ"}}) {
    RtfWordCase h(0);
    h.Rtf().m_Tokusei.m_dFck = k.fck;
    h.writer.WordHanReportFrameCalcInpRtf();  // recomputes the judgement values
    h.writer.WordHanReportFrameLimitCheckPbRtf();
    const size_t at = h.Find(k.block);
    ASSERT_LT(at, h.Blocks().size()) << k.fck;
    EXPECT_EQ(h.At(at, "α０"), k.alpha0);
    EXPECT_EQ(h.At(at, "α"), k.alpha);
  }
  // A bond strength of 3.5 is used as 3.2.
  RtfWordCase h(4);
  h.writer.WordHanReportFrameCalcInpRtf();
  h.r->m_TekkinSeinou.m_dFbod = 3.5;
  h.writer.WordHanReportFrameJointLimitRtf();
  const size_t at = h.Find("ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＦＢＯＤ＿ＯＵＴ");
  ASSERT_LT(at, h.Blocks().size());
  EXPECT_EQ(h.At(at, "ｆｍｏｄ０"), "3.500");
  EXPECT_EQ(h.At(at, "ｆｍｏｄ"), "3.200");
  EXPECT_EQ(h.At(at, "ｃｃ"), h.At(at, "ｃ"));
  EXPECT_TRUE(h.Has("ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＳＴＩＲＲＵＰ"));
  // A bar size outside the bar table shows "-" for its diameter.
  h.r->m_TekkinSeinou.m_nTekkin = 99;
  h.writer.WordHanReportFrameJointLimitRtf();
  EXPECT_EQ(h.At(h.Blocks().size() - 1, "φ"), "-");
}

TEST(WordHanRtfReport, BearingBlocksByPlateAndDeduction) {
  struct Case {
    int shape, deduct;
    const char *area, *aa, *pic;
  };
  for (const Case& k : {Case{0, 0, "ＺＰ＿ＲＴＦ＿ＢＥＡＲＩＮＧ＿Ａ", "ＺＰ＿ＢＥＡＲＩＮＧ＿ＡＡ", "ＺＰ＿ＢＥＡＲＩＮＧ＿ＰＩＣ"},
                        Case{1, 1, "ＺＰ＿ＲＴＦ＿ＢＥＡＲＩＮＧ＿ＡＤ", "ＺＰ＿ＢＥＡＲＩＮＧ＿ＡＡ＿ＦＬＡＴ", "ＺＰ＿ＢＥＡＲＩＮＧ＿ＰＩＣ＿ＦＬＡＴ"}}) {
    RtfWordCase h(0);
    CHanResRtf& g = h.r->m_ResRtf;
    g.m_bSiatu = 1;
    g.m_nPlateShape = k.shape;
    g.m_bHakonukiKoujo = k.deduct;
    g.m_dPlateU = 150;
    g.m_Rtf.m_dJoumen = 250;
    h.writer.m_nLine = 1;
    h.writer.WordHanReportFrameBearingLimitRtf();
    const std::vector<CString> expected = {"ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＢＥＡＲＩＮＧ", "ＺＰ＿ＢＥＡＲＩＮＧ＿ＬＩＭＩＴ",
                                           "ＺＰ＿ＲＴＦ＿ＢＥＡＲＩＮＧ＿Ｕ", k.area, k.aa, "ＺＰ＿ＢＥＡＲＩＮＧ＿ＣＡＬＣ＿ＬＩＭＩＴ",
                                           "ＺＰ＿ＢＥＡＲＩＮＧ＿ＣＡＬＣ", k.pic};
    EXPECT_EQ(h.Blocks(), expected) << k.shape;
    EXPECT_EQ(h.At(1, "ＰｌａｔｅＴｙｐｅ"), k.shape == 1 ? "径" : "幅");
    EXPECT_EQ(h.At(1, "ｂ１"), "250");
    EXPECT_EQ(h.writer.m_nLine, 6 + 1 + 3 + 2 + 2 + 3 + 3 + 8);
  }
  RtfWordCase off(0);
  off.writer.m_nLine = 1;
  off.writer.WordHanReportFrameBearingLimitRtf();
  EXPECT_TRUE(off.Blocks().empty());
  EXPECT_EQ(off.writer.m_nLine, 1);
}

TEST(WordHanRtfTemplate, BlocksAsHighAsTheyCount) {
  const RtfTemplate tpl;
  const std::map<std::string, int> heights = {
      {"ＺＰ＿ＲＴＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＩＮＰ", 16}, {"ＺＰ＿ＲＴＦ＿ＳＨＡＰＥ", 19},
      {"ＺＰ＿ＲＴＦ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＦＲＡＭＥ", 17}, {"ＺＰ＿ＲＴＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿ＩＭＡＧＥ", 10},
      {"ＺＰ＿ＲＴＦ＿ＢＥＡＲＩＮＧ＿Ｕ", 3}, {"ＺＰ＿ＲＴＦ＿ＢＥＡＲＩＮＧ＿Ａ", 2},
      {"ＺＰ＿ＲＴＦ＿ＢＥＡＲＩＮＧ＿ＡＤ", 2}, {"ＺＰ＿ＲＴＦ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＩＮＰ", 5},
      {"ＺＰ＿ＭＳ＿ＶＥＲＴ＿ＮＯＮＥ", 6}, {"ＺＰ＿ＤＥＳＩＧＮ＿ＯＴＨＥＲ＿ＲＡＮＧＥ", 1}};
  for (const auto& [name, lines] : heights) {
    ASSERT_TRUE(tpl.blockLines.count(name)) << name;
    EXPECT_EQ(tpl.blockLines.at(name), lines) << name;
  }
}

// The report of a case written from the packed template, kept in
// word_out/; the document's path.
std::string WriteRtfReport(RtfWordCase& h, const testutil::ScratchDir& dir) {
  return hanreport::Write(h.writer, dir, 7, "TAL_WAKU", "rtf.docx", "rt_frame.docx");
}

TEST(WordHanRtfDocument, AReportUnzipsWithItsTextsInBlockOrder) {
  testutil::ScratchDir dir;
  RtfWordCase h(4);
  h.r->m_ResRtf.m_Rtf.m_strName = "RT<&>";
  const std::string out = WriteRtfReport(h, dir);
  EXPECT_TRUE(h.ui->Shown().empty()) << (h.ui->Shown().empty() ? "" : h.ui->Shown()[0].text.str());
  worddocs::Package p = worddocs::ReadPackage(out);
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, p.Part("word/document.xml")->data));
  std::string all;
  for (const std::string& t : worddocs::ParagraphTexts(doc)) all += t + "\n";
  const size_t shape = all.find("RTフレーム　RT<&>");
  ASSERT_NE(shape, std::string::npos) << all;
  EXPECT_EQ(all.find("&lt;"), std::string::npos);  // escaped once only
  // The limit input, the frame shape, the section with its widths, the joints: in that order.
  const size_t spec = all.find("RT<&>(");
  const size_t joint = all.find("鉄筋の設計引張降伏強度");
  EXPECT_LT(shape, spec);
  EXPECT_LT(spec, joint);
  EXPECT_NE(joint, std::string::npos);
  EXPECT_EQ(all.find("ＣＨＥＣＫ"), std::string::npos);
  // The ratio against 0.75 pb with both numbers and its judgement.
  const auto* bars = dynamic_cast<const CHanResTekkinRtfSeinou*>(h.r->GetResTekkin(-1));
  ASSERT_NE(bars, nullptr);
  worddocs::ExpectRatioCheck(all, bars->m_M.Get_p(0), h.r->m_Judge.Get_075pb(), bars->IsJudge_p(&h.r->m_Judge));
  // The 3-span vertical frame's moment with its coefficient and values.
  EXPECT_NE(all.find("　　M ＝ 1／10・w1・l1² ＝ 1／10 × "), std::string::npos) << all;
  h.writer.m_pWord = nullptr;
}

// The RT frame's bearing and plate checks on or off.
void RtfChecks(RtfWordCase& h, int on) {
  CHanResRtf& g = h.r->m_ResRtf;
  g.m_bSiatu = g.m_bPlate = on;
  g.m_dPlateU = 150;
  g.m_dPlateSigma = 140;
  g.m_dPlateT = 12;
  g.m_dPlateD1 = 100;
  g.m_Rtf.m_dJoumen = 250;
}

// Every page of the report holds no more than a page holds, with and
// without the bearing and plate chapters.
TEST(WordHanRtfReport, EveryPageFitsThePage) {
  const RtfTemplate tpl;
  for (int checks : {0, 1}) {
    RtfWordCase h(4);
    RtfChecks(h, checks);
    hanreport::RunFromDialog(h.writer, 7);
    worddocs::ExpectPagesFit(h.rec.log, tpl, "checks " + std::to_string(checks));
  }
}

// An RT frame has no ground chapter: the work load is chapter 4 and the
// chapters after it follow on, the bearing and plate chapters counted only
// when written.
TEST(WordHanRtfReport, ChapterNumbersRunWithoutGaps) {
  for (int checks : {0, 1}) {
    RtfWordCase h(4);
    RtfChecks(h, checks);
    hanreport::RunFromDialog(h.writer, 7);
    hanreport::ExpectChaptersNumbered(h.rec.log, checks ? 11 : 9, "checks " + std::to_string(checks));
    EXPECT_EQ(h.At(h.Find("ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ"), "Ｃｈａｐｔｅｒ"), "4");
    EXPECT_EQ(h.At(h.Find("ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ"), "Ｃｈａｐｔｅｒ"), checks ? "11" : "9");
  }
}

// The written report's chapter headings, and the report as a word
// processor lays it out: exactly the pages the writer breaks (where
// LibreOffice is installed and asked for).
TEST(WordHanRtfDocument, NumberedChaptersLaidOutOnThePagesTheWriterBreaks) {
  testutil::ScratchDir dir;
  RtfWordCase h(4);
  RtfChecks(h, 1);
  const std::string out = WriteRtfReport(h, dir);
  // Without a ground chapter the work load is chapter 4.
  std::string all;
  for (const std::string& t : worddocs::DocumentParagraphs(out)) all += t + "\n";
  EXPECT_NE(all.find("4. 作用荷重"), std::string::npos) << all;
  EXPECT_NE(all.find("11. 鉄筋の継手長"), std::string::npos) << all;
  // All portrait: no section closes the report, leaving a blank page.
  EXPECT_EQ(worddocs::CountInDocument(out, "//w:p/w:pPr/w:sectPr"), 0);
  const int pages = worddocs::LaidOutPages(out);
  if (pages == 0) GTEST_SKIP() << "LibreOffice checks not asked for (TALUSK_LIBREOFFICE=1) or not installed";
  EXPECT_EQ(pages, worddocs::AskedPages(out));
}

}  // namespace

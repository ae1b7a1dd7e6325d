// The trapezoid-frame report and bar list in Word: chapter sets and page
// breaks on recorded runs checked against the template source, the values of
// both members against hand working, and one report written and taken apart.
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
#include "facing/check/han_result_daik.h"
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
struct DkfTemplate : worddocs::TemplateBlocks {
  DkfTemplate() : TemplateBlocks("TAL_WAKU") {}
};

// The selected trapezoid range of a case: section row 2 of the factory table
// (b 300, b1 200, b2 400, h 300, d 235, bars D13-D16), 3 spans of 2.0 m with
// 0.5 m overhangs both ways; the design force Td 40 kN, To = Td'.
struct DkfWordCase {
  plat::ScopedHeadlessUi ui;
  ScopedWordRecorder rec;
  CWordOutModule word;
  CCase c;
  CHanDBWaku dbWaku;
  CHanDBNiji dbNiji;
  CHokyoPattern* pattern = new CHokyoPattern;
  CStagePrintWord writer;
  CHanResultDaik* r = nullptr;

  explicit DkfWordCase(int method = 0) {
    EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    writer.m_pWord = &word;
    writer.SetCase(&c);
    c.SetHkPattern(pattern, true);
    CHanManager* han = c.GetHanManager();
    han->m_pDBWaku = &dbWaku;
    han->m_pDBNiji = &dbNiji;
    CHanJouken& j = han->m_JoukenCalc;
    j.m_bCalc = 1;
    j.m_nKindHan = 17;
    j.m_bToTd = 1;
    j.m_dMyu = 1.0;
    CHanJoukenDaik& d = j.m_Daik;
    d.m_bHaridasi = 1;
    d.m_nKeisan = method;
    d.m_Ouryoku = dbWaku.m_Ouryoku[0][1];
    d.m_Anzen = dbWaku.m_Anzen[0];
    d.m_Tokusei.SetData(18.0, 22.0, "SD345", 345.0, 200.0, "", NO_VALUE);
    CHanResultArray* a = pattern->GetHanResultArray(0);
    a->m_pJouken = &j;
    a->m_pDBWaku = &dbWaku;
    a->m_pDBNiji = &dbNiji;
    a->m_dTdMax = 40.0;
    CHanResult* res = CHanResult::CreateHanResult(j.GetHanType());
    res->SetData(&j, &dbWaku, &dbNiji, nullptr, nullptr, nullptr);
    res->m_nHokyoNum = 1;
    res->m_nAreaNo = 0;
    a->Add(res);
    r = dynamic_cast<CHanResultDaik*>(res);
    EXPECT_NE(r, nullptr);
    CHanResDaik& g = r->m_ResDaik;
    g.SetDataDaik(&d.m_AryDaik, 2);
    g.m_dHakonukiD = 48.0;
    for (int i = 0; i < 2; ++i) {
      g.m_nSpan[i] = 3;
      g.m_dSpan[i] = 2.0;
      g.m_dLa[i] = g.m_dLb[i] = 0.5;
    }
    g.m_nCompSpan = 3;
    g.m_dCompLa = g.m_dCompLb = 0.5;
    r->m_TekkinSeinou.InitData(1);
    r->m_TekkinSeinou.m_nHonsu = 2;
    r->m_TekkinKyoyou.InitData(1);
    r->m_TekkinKyoyou.m_nHonsu = 2;
    a->m_nSelect = 0;
    writer.m_pHanRes[0] = a;
  }
  ~DkfWordCase() { writer.m_pWord = nullptr; }
  CHanJoukenDaik& Daik() { return c.GetHanManager()->m_JoukenCalc.m_Daik; }
  // Ground, bearing and plate checks on or off.
  void Checks(int on) {
    CHanResDaik& g = r->m_ResDaik;
    g.m_bJiban = g.m_bSiatu = g.m_bPlate = on;
    g.m_dQa = 200.0;
    g.m_dPlateU = 150.0;
    g.m_dPlateSigma = 140.0;
    g.m_dPlateT = 12.0;
    g.m_dPlateD1 = 100.0;
  }
  std::vector<CString> Blocks() const { return rec.log.Blocks(); }
  CString At(size_t block, const char* field) const { return rec.log.FieldAtBlock(block, field); }
  size_t Find(const char* name, size_t from = 0) const {
    const std::vector<CString> b = Blocks();
    return static_cast<size_t>(std::find(b.begin() + static_cast<long>(std::min(from, b.size())), b.end(), CString(name)) -
                               b.begin());
  }
  bool Has(const char* name) const { return Find(name) < Blocks().size(); }
  size_t Count(const char* name) const {
    const std::vector<CString> b = Blocks();
    return static_cast<size_t>(std::count(b.begin(), b.end(), CString(name)));
  }
  void ExpectInTemplate(const DkfTemplate& t) const {
    static const std::set<std::string> kModuleOwn = {"ＳｅｔＲｅｔｕｒｎ", "ＳｐａｃｅＬｉｎｅ２", "Ｅｎｄ"};
    for (const WordCall& call : rec.log.calls) {
      if (call.kind != WordCall::InsertBlock && call.kind != WordCall::SetField) continue;
      if (call.kind == WordCall::InsertBlock && kModuleOwn.count(call.name.str())) continue;
      EXPECT_TRUE(t.tags.count(call.name.str())) << "TAL_WAKU lacks " << call.name.str();
    }
  }
};

TEST(WordHanDkfReport, ChapterSetsAndPageBreaksOfBothMethods) {
  const DkfTemplate tpl;
  for (int method : {0, 1}) {
    for (int checks : {0, 1}) {
      DkfWordCase h(method);
      h.Checks(checks);
      h.writer.SetPath("/prn/");
      h.writer.m_nStage = 2;  // the arrays as the result dialog left them
      h.writer.m_bDlgSt2 = 1;
      h.writer.WordHanDirect(6);
      const std::vector<CString> b = h.Blocks();
      const std::string label = "method " + std::to_string(method) + " checks " + std::to_string(checks);
      const bool limit = method == 0;
      EXPECT_EQ(h.writer.m_bSeinou, limit);
      const std::vector<CString> opening =
          limit ? std::vector<CString>{"ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＴＩＴＬＥ＿ＣＡＳＥ", "ＺＰ＿ＣＡＬＣ＿ＩＮＰ",
                                       "ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＩＮＰ", "ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＲＥＳ",
                                       "ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＨＥＡＤ", "ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＤＡＴＡ",
                                       "ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＦＯＯＴ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＭＯＤＥＬ"}
                : std::vector<CString>{"ＺＰ＿ＴＩＴＬＥ", "ＺＰ＿ＴＩＴＬＥ＿ＣＡＳＥ", "ＺＰ＿ＣＡＬＣ＿ＩＮＰ",
                                       "ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＩＮＰ", "ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＲＥＳ",
                                       "ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＨＥＡＤ", "ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＤＡＴＡ",
                                       "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＭＯＤＥＬ"};
      ASSERT_GE(b.size(), opening.size()) << label;
      EXPECT_EQ(std::vector<CString>(b.begin(), b.begin() + static_cast<long>(opening.size())), opening) << label;
      EXPECT_EQ(h.At(0, "Ｆｒａｍｅ"), "台形フレーム(フリーフレーム)");
      EXPECT_EQ(h.At(2, "Ｔｄ"), "40.000") << label;
      EXPECT_FALSE(h.At(b.size() - 1, "ｌｄ").IsEmpty()) << label;  // the joints of the recomputed bars
      EXPECT_TRUE(h.Has(limit ? "ＺＰ＿ＳＡＦＥＴＹ＿ＣＨＥＣＫ＿ＬＩＭＩＴ" : "ＺＰ＿ＳＡＦＥＴＹ＿ＣＨＥＣＫ＿ＡＬＬＯＷ")) << label;
      // No allowable-stress table in the design chapter, the trapezoid's own shape.
      EXPECT_FALSE(h.Has("ＺＰ＿ＡＲＲＯＷ")) << label;
      EXPECT_TRUE(h.Has("ＺＰ＿ＤＫＦ＿ＳＨＡＰＥ")) << label;
      EXPECT_EQ(h.Has("ＺＰ＿ＤＫＦ＿ＧＲＯＵＮＤ"), checks == 1) << label;
      EXPECT_EQ(h.Has("ＺＰ＿ＢＥＡＲＩＮＧ"), checks == 1) << label;
      EXPECT_EQ(h.Has("ＺＰ＿ＰＬＡＴＥ"), checks == 1) << label;
      EXPECT_TRUE(h.Has("ＺＰ＿ＤＫＦ＿ＭＳ＿ＭＡＸ＿ＲＥＳ")) << label;
      // Each check is written once per member.
      if (limit) {
        EXPECT_EQ(h.Count("ＺＰ＿ＬＩＭＩＴ＿ＰＥＲＦＯＲＭＡＮＣＥ"), 2u) << label;
        EXPECT_EQ(h.Count("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＹＤ"), 2u) << label;
        EXPECT_EQ(h.Count("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＣＤ＿ＣＡＬＣ"), 2u) << label;
        EXPECT_TRUE(h.Has("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿Ｋ")) << label;
        EXPECT_TRUE(h.Has("ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＫＣ＿ＮＯＴ")) << label;
        EXPECT_FALSE(h.Has("ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＦＲＡＭＥ")) << label;
      } else {
        EXPECT_TRUE(h.Has("ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＦＲＡＭＥ")) << label;
        EXPECT_TRUE(h.Has("ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＡＤＨＥＳＩＶＥ")) << label;
        EXPECT_TRUE(h.Has("ＺＰ＿ＪＯＩＮＴ＿ＡＬＬＯＷ")) << label;
        EXPECT_FALSE(h.Has("ＺＰ＿ＬＩＭＩＴ＿ＳＰＥＣ")) << label;
      }
      // Each of these chapters opens a page.
      std::vector<const char*> pages = {"ＺＰ＿ＭＯＤＥＬ", "ＺＰ＿ＤＥＳＩＧＮ", "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ", "ＺＰ＿ＭＳ＿ＶＥＲＴ",
                                        "ＺＰ＿ＭＳ＿ＭＡＸ"};
      if (limit) {
        pages.insert(pages.end(), {"ＺＰ＿ＬＩＭＩＴ＿ＳＰＥＣ", "ＺＰ＿ＬＩＭＩＴ＿ＰＡＲＴＩＡＬ", "ＺＰ＿ＬＩＭＩＴ＿ＤＥＳＩＧＮ",
                                   "ＺＰ＿ＬＩＭＩＴ＿ＰＥＲＦＯＲＭＡＮＣＥ", "ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ"});
      } else {
        pages.insert(pages.end(), {"ＺＰ＿ＡＬＬＯＷ＿ＳＴＲＥＳＳ", "ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＦＥ", "ＺＰ＿ＪＯＩＮＴ＿ＡＬＬＯＷ"});
      }
      if (checks) pages.insert(pages.end(), {"ＺＰ＿ＤＫＦ＿ＧＲＯＵＮＤ", "ＺＰ＿ＢＥＡＲＩＮＧ", "ＺＰ＿ＰＬＡＴＥ"});
      for (const char* chapter : pages) {
        const size_t at = h.Find(chapter);
        ASSERT_LT(at, b.size()) << label << " " << chapter;
        EXPECT_EQ(b[at - 1], "ＳｅｔＲｅｔｕｒｎ") << label << " " << chapter;
      }
      // Overhangs on both members: the horizontal forces begin a page of their own.
      const size_t horz = h.Find("ＺＰ＿ＭＳ＿ＨＯＲＺ");
      ASSERT_LT(horz, b.size());
      EXPECT_EQ(b[horz - 1], "ＳｅｔＲｅｔｕｒｎ") << label;
      EXPECT_EQ(b.back(), "Ｅｎｄ");
      EXPECT_TRUE(h.ui->Shown().empty()) << label;
      h.ExpectInTemplate(tpl);
    }
  }
}

TEST(WordHanDkfReport, NoSelectedResultWritesNothing) {
  for (int method : {0, 1}) {
    DkfWordCase h(method);
    h.writer.m_pHanRes[0]->m_nSelect = -1;
    h.writer.WordHanReport();
    h.writer.WordHanBarList();
    EXPECT_TRUE(h.Blocks().empty());
    EXPECT_TRUE(h.ui->Shown().empty());
  }
  // The facing report alone still closes its document.
  DkfWordCase h;
  h.writer.m_pHanRes[0]->m_nSelect = -1;
  h.writer.WordHanDirect(6);
  EXPECT_EQ(h.Blocks().back(), "Ｅｎｄ");
}

TEST(WordHanDkfReport, SummaryOfBothMembers) {
  DkfWordCase h;
  h.writer.m_bSeinou = true;
  h.writer.WordHanReportFrameSummaryDkf();
  const size_t inp = h.Find("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＩＮＰ");
  ASSERT_LT(inp, h.Blocks().size());
  EXPECT_EQ(h.At(2, "μ"), "-");
  EXPECT_EQ(h.At(2, "Ｔｄ"), "40.000");
  EXPECT_EQ(h.At(inp, "ｂ"), "300");
  EXPECT_EQ(h.At(inp, "ｂ１"), "200");
  EXPECT_EQ(h.At(inp, "ｂ２"), "400");
  const size_t res = h.Find("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＲＥＳ");
  EXPECT_EQ(h.At(res, "Ｍｄ１"), CStagePrintWord::SetWordDbl(h.r->m_MV.GetMd(0), 64));
  EXPECT_EQ(h.At(res, "Ｖｄ２"), CStagePrintWord::SetWordDbl(h.r->m_MV.GetVd(1), 64));
  const size_t data = h.Find("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＤＡＴＡ");
  const size_t foot = h.Find("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＦＯＯＴ");
  ASSERT_LT(foot, h.Blocks().size());
  EXPECT_FALSE(h.At(data, "ｐ１").IsEmpty());
  EXPECT_FALSE(h.At(data, "ｐ２").IsEmpty());
  // 0.75 pb belongs to the section: both members show one text.
  EXPECT_EQ(h.At(foot, "ｐａ１").Find("≦"), 0);
  EXPECT_EQ(h.At(foot, "ｐａ１"), h.At(foot, "ｐａ２"));
  EXPECT_EQ(h.At(foot, "γＶａ２"), "≦1.00");
  // Lines: title 2 + case 5 + input 11 + limit input 11 + result 5 + bar line 3 + 1 + 1.
  EXPECT_EQ(h.writer.m_nLine, 39);

  // By allowable stresses: head and data, no foot.
  DkfWordCase a(1);
  a.writer.m_bSeinou = false;
  a.writer.WordHanReportFrameSummaryDkf();
  EXPECT_EQ(a.Blocks().back(), "ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＤＡＴＡ");
  // title 2 + case 5 + input 11 + allowable input 9 + result 5 + head 3 + data 1
  EXPECT_EQ(a.writer.m_nLine, 36);
  const size_t ares = a.Find("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＲＥＳ");
  EXPECT_EQ(a.At(ares, "Ｍｍａｘ２"), CStagePrintWord::SetWordDbl(a.r->m_MV.GetMmax(1), 64));
}

TEST(WordHanDkfBarList, EveryBarSizeTriedInSizeOrder) {
  for (int method : {0, 1}) {
    DkfWordCase h(method);
    h.r->m_ResDaik.m_Daik.m_nTekkinMin = 0;  // D10 to D22: five sizes
    h.r->m_ResDaik.m_Daik.m_nTekkinMax = 4;
    h.r->m_ResDaik.m_Daik.m_nHonsu = 0;
    h.writer.WordHanBarList();
    const bool limit = method == 0;
    const char* data = limit ? "ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＤＡＴＡ" : "ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＤＡＴＡ";
    EXPECT_EQ(h.Count(data), 5u) << method;
    std::vector<CString> names;
    const std::vector<CString> b = h.Blocks();
    for (size_t i = 0; i < b.size(); ++i)
      if (b[i] == data) names.push_back(h.At(i, "Ｄ"));
    EXPECT_EQ(names, (std::vector<CString>{"D10", "D13", "D16", "D19", "D22"})) << method;
    EXPECT_EQ(b.back(), limit ? "ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＦＯＯＴ" : data) << method;
    // The opening's lines, head 3, five lines and the limit-state foot.
    EXPECT_EQ(h.writer.m_nLine, (limit ? 2 + 5 + 11 + 11 + 5 + 3 + 5 + 1 : 2 + 5 + 11 + 9 + 5 + 3 + 5)) << method;
  }
  // A horizontal member above 0.75 pb shows "-" in its bending ratio only.
  DkfWordCase h;
  h.writer.WordHanReportFrameCalcInpDkf();
  ASSERT_GT(h.r->GetAryTekkinSize(), 0);
  auto* first = dynamic_cast<CHanResTekkinDaikSeinou*>(h.r->GetResTekkin(0));
  ASSERT_NE(first, nullptr);
  first->m_M.m_dP[0] = 0.00100;
  first->m_M.m_dSyousaMud[0] = 0.5;
  first->m_M.m_dP[1] = 1.0;  // far above any 0.75 pb
  h.writer.WordHanBarListFrameCalcLimitBarDkf();
  const size_t at = h.Find("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＤＡＴＡ");
  ASSERT_LT(at, h.Blocks().size());
  EXPECT_EQ(h.At(at, "γＭ２"), "-");
  EXPECT_EQ(h.At(at, "γＭ１"), "0.50");
  EXPECT_EQ(h.At(at, "ｐ２"), "1.00000");
}

TEST(WordHanDkfReport, SectionWidthsInMetresAndMillimetres) {
  DkfWordCase h;
  h.Checks(1);
  h.r->m_ResDaik.m_Daik.m_dKamen = 500;  // b2
  struct Verdict {
    int judge;
    const char *sign, *eva;
  };
  for (const Verdict& v : {Verdict{1, "≦", "OK"}, Verdict{0, "＞", "OUT"}}) {
    h.r->m_Jiban.m_nJudge = v.judge;
    h.writer.WordHanReportFrameGroundDkf();
    const size_t at = h.Blocks().size() - 1;
    EXPECT_EQ(h.Blocks()[at], "ＺＰ＿ＤＫＦ＿ＧＲＯＵＮＤ");
    EXPECT_EQ(h.At(at, "ｂ"), "0.300");
    EXPECT_EQ(h.At(at, "ｂ２"), "0.500");
    EXPECT_EQ(h.At(at, "Ｔｄ"), "40.000");  // the design force, not To
    EXPECT_EQ(h.At(at, "≦"), v.sign);
    EXPECT_EQ(h.At(at, "Ｅｖａ"), v.eva);
  }
  h.writer.WordHanReportFrameDesignShapeDkf();
  const size_t at = h.Blocks().size() - 1;
  EXPECT_EQ(h.Blocks()[at], "ＺＰ＿ＤＫＦ＿ＳＨＡＰＥ");
  EXPECT_EQ(h.At(at, "ｂ"), "300");
  EXPECT_EQ(h.At(at, "ｂ２"), "500");
  EXPECT_EQ(h.At(at, "ｎ１"), "3");
  EXPECT_EQ(h.At(at, "ｌ１ａ"), "0.500");
}

TEST(WordHanDkfReport, MaximaOfEachMember) {
  struct Case {
    int n1, n2;
    bool overhangs;
    const char *pos1, *pos1h, *pos2, *pos2h;
  };
  for (const Case& k : {Case{1, 3, true, "支間中央、支点位置", "補強材支点位置(張出し側)", "第一内部支点", "張出し部"},
                        Case{1, 3, false, "支間中央、支点位置", "補強材支点位置(張出し側)", "第一内部支点", "張出し部"},
                        Case{0, 7, true, "補強材支点位置", "-", "第一内部支点", "張出し部"},
                        // An unset count takes the texts of 0 spans.
                        Case{-1, 2, true, "補強材支点位置", "-", "第一内部支点", "張出し部"}}) {
    DkfWordCase h;
    h.Daik().m_bHaridasi = k.overhangs;
    CHanResDaik& g = h.r->m_ResDaik;
    g.m_nSpan[0] = g.m_nCompSpan = k.n1;
    g.m_nSpan[1] = k.n2;
    CHanResMV& mv = h.r->m_MV;
    mv.m_dM2[0] = 1.25;
    mv.m_dM2[1] = 2.5;
    h.writer.WordHanReportFrameMSMaxDkf();
    const std::string label = std::to_string(k.n1) + "/" + std::to_string(k.n2) + (k.overhangs ? " overhangs" : "");
    const size_t at = h.Find("ＺＰ＿ＭＳ＿ＭＡＸ");
    ASSERT_LT(at, h.Blocks().size()) << label;
    EXPECT_EQ(h.At(at, "ＰｏｓＭ１"), k.pos1) << label;
    EXPECT_EQ(h.At(at, "ＰｏｓＭ１ｈ"), k.pos1h) << label;
    EXPECT_EQ(h.At(at, "ＰｏｓＭ２"), k.pos2) << label;
    EXPECT_EQ(h.At(at, "ＰｏｓＭ２ｈ"), k.pos2h) << label;
    // Overhang values only with the overhangs considered and spans to carry them.
    EXPECT_EQ(h.At(at, "Ｍｍａｘ１ｈ"), k.overhangs && k.n1 > 0 ? "1.25" : "-") << label;
    EXPECT_EQ(h.At(at, "Ｍｍａｘ２ｈ"), k.overhangs ? "2.50" : "-") << label;
    EXPECT_EQ(h.Blocks().back(), "ＺＰ＿ＤＫＦ＿ＭＳ＿ＭＡＸ＿ＲＥＳ");
    EXPECT_EQ(h.writer.m_nLine, 20) << label;
  }
}

TEST(WordHanDkfReport, MemberForcesOfAnUnsetSpanCount) {
  // The blocks of 4 spans stand; their fractions show "-" instead of 4 spans' coefficients.
  DkfWordCase h;
  h.Daik().m_bHaridasi = 0;
  h.r->m_ResDaik.m_nSpan[0] = h.r->m_ResDaik.m_nCompSpan = -1;
  h.r->m_MV.m_dX = NO_VALUE;  // an unset shear position counts as 0
  h.writer.WordHanReportFrameMSVertDkf();
  const std::vector<CString> expected = {"ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＭＳ＿ＶＥＲＴ", "ＺＰ＿ＭＳ＿ＶＥＲＴ４", "ＺＰ＿Ｍ＿ＶＥＲＴ４",
                                         "ＺＰ＿Ｍ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ２", "ＺＰ＿Ｓ＿ＶＥＲＴ４", "ＺＰ＿Ｓ＿ＶＥＲＴ＿ＦＯＲＭＵＬＡ２",
                                         "ＳｐａｃｅＬｉｎｅ２"};
  EXPECT_EQ(h.Blocks(), expected);
  for (const char* f : {"Ｍｂｓ", "Ｍｂｂ", "Ｓｂｓ", "Ｓｂｂ"}) EXPECT_EQ(h.At(3, f), "-") << f;
  // A counted member keeps its coefficients.
  DkfWordCase c;
  c.writer.WordHanReportFrameMSHorzDkf();
  const size_t at = c.Find("ＺＰ＿Ｍ＿ＨＯＲＺ３");
  ASSERT_LT(at, c.Blocks().size());
  EXPECT_NE(c.At(at, "Ｍｂｓ"), "-");
  EXPECT_FALSE(c.At(at, "Ｍｂｓ").IsEmpty());
}

// A limit-state run whose bar result is then set by hand.
struct DkfLimitCase : DkfWordCase {
  CHanResTekkinDaikSeinou* bars = nullptr;
  DkfLimitCase() : DkfWordCase(0) {
    writer.WordHanReportFrameCalcInpDkf();
    bars = dynamic_cast<CHanResTekkinDaikSeinou*>(r->GetResTekkin(-1));
    EXPECT_NE(bars, nullptr);
  }
};

TEST(WordHanDkfLimit, AFailingVerticalAndAPassingHorizontalMember) {
  DkfLimitCase h;
  ASSERT_NE(h.bars, nullptr);
  const double pa = h.r->m_Judge.Get_075pb();
  ASSERT_GT(pa, 0.0);
  h.bars->m_M.m_dP[0] = pa + 0.001;  // above 0.75 pb
  h.bars->m_M.m_dP[1] = pa / 2.0;
  h.bars->m_M.m_dSyousaMud[1] = 1.25;  // γM above 1.00
  h.bars->m_Syousa.m_P = 1.234;        // E
  h.writer.WordHanReportFrameLimitCheckPbVertDkf();
  h.writer.WordHanReportFrameLimitCheckMudVertDkf();
  h.writer.WordHanReportFrameLimitCheckVydVertDkf();
  h.writer.WordHanReportFrameLimitCheckPbHorzDkf();
  h.writer.WordHanReportFrameLimitCheckMudHorzDkf();
  h.writer.WordHanReportFrameLimitCheckVydHorzDkf();
  const std::vector<CString> b = h.Blocks();
  const size_t vertPb = h.Find("ＺＰ＿ＬＩＭＩＴ＿ＰＥＲＦＯＲＭＡＮＣＥ");
  const size_t horzPb = h.Find("ＺＰ＿ＬＩＭＩＴ＿ＰＥＲＦＯＲＭＡＮＣＥ", vertPb + 1);
  ASSERT_LT(horzPb, b.size());
  EXPECT_EQ(h.At(vertPb, "ＦｒｍＳｉｄｅ"), "(縦枠)");
  EXPECT_EQ(h.At(horzPb, "ＦｒｍＳｉｄｅ"), "(横枠)");
  EXPECT_EQ(h.At(horzPb, "ｑ"), "1.000");
  // The vertical verdict fails, the horizontal one passes, in that order.
  const size_t out = h.Find("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ＯＵＴ");
  const size_t ok = h.Find("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ＯＫ");
  ASSERT_LT(ok, b.size());
  EXPECT_LT(out, horzPb);
  EXPECT_GT(ok, horzPb);
  // The vertical bending is not checked, the horizontal one fails on its own.
  EXPECT_LT(h.Find("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿ＲＥＳ＿ＮＯＴ"), horzPb);
  const size_t mudRes = h.Find("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿ＲＥＳ");
  ASSERT_LT(mudRes, b.size());
  EXPECT_GT(mudRes, horzPb);
  EXPECT_EQ(h.At(mudRes, "γＭ"), "1.25");
  EXPECT_EQ(h.At(mudRes, "≦"), "＞");
  EXPECT_EQ(h.At(mudRes, "Ｅｖａ"), "OUT");
  // The horizontal ratio shows bd: b1 + (b2 − b1)(h − d)/h = 200 + 200 × 65/300 = 243.3 → 243.
  const size_t fcd = h.Find("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ＦＣＤ");
  EXPECT_EQ(h.At(fcd, "ｂｄ"), "243");
  // The derivation of k on one page, the capacities on the next.
  const size_t mudK = h.Find("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿Ｋ");
  ASSERT_LT(mudK + 2, b.size());
  EXPECT_EQ(b[mudK + 1], "ＳｅｔＲｅｔｕｒｎ");
  EXPECT_EQ(b[mudK + 2], "ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿ＣＡＬＣ");
  EXPECT_EQ(h.At(mudK, "－Ｅ"), "-1.234");
  EXPECT_EQ(h.At(h.Find("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ"), "Ｅ"), "1.234");
  // The shear chapter of each member in full, without shear reinforcement.
  EXPECT_EQ(h.Count("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＳＤ＿ＮＯＴ"), 2u);
  EXPECT_EQ(h.Count("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＷＣＤ＿ＮＯＴ"), 2u);
  const size_t vyd2 = h.Find("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＹＤ＿ＲＥＳ", horzPb);
  ASSERT_LT(vyd2, b.size());
  EXPECT_EQ(h.At(vyd2, "Ｖｄ"), CStagePrintWord::SetWordDbl(h.r->m_MV.GetVd(1), 64));
  EXPECT_EQ(h.At(vyd2, "γＶ"), CStagePrintWord::SetWordDbl(h.bars->m_V.Get_syousaVyd(1), 64));
}

TEST(WordHanDkfLimit, SpecificationsAndJoints) {
  DkfLimitCase h;
  ASSERT_NE(h.bars, nullptr);
  h.writer.WordHanReportFrameLimitSpecifDkf();
  const std::vector<CString> spec = {"ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＬＩＭＩＴ＿ＳＰＥＣ", "ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＦＲＡＭＥ",
                                     "ＺＰ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＳＨＥＡＲ＿ＮＯＴ", "ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＡＲＲＡＮＧＥ"};
  const std::vector<CString> all = h.Blocks();
  ASSERT_GE(all.size(), spec.size());
  EXPECT_EQ(std::vector<CString>(all.end() - static_cast<long>(spec.size()), all.end()), spec);
  const size_t frame = h.Find("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＦＲＡＭＥ");
  EXPECT_EQ(h.At(frame, "Ｅｃ"), "22.0");
  EXPECT_EQ(h.At(frame, "Ｄｂ"), "48");
  // c = h − d − φ/2 = 300 − 235 − 6.5 = 58.5 → 59 for D13 (half up).
  ASSERT_EQ(h.bars->m_nTekkin, 1);  // D13, the smallest size of the section's range that holds
  EXPECT_EQ(h.At(frame + 2, "ｃ"), "59");
  // cs = l − φ and a = cs − φ.
  EXPECT_EQ(h.At(frame + 2, "ｃｓ"), CStagePrintWord::SetWordDbl(h.bars->m_dA1, 61));
  EXPECT_EQ(h.At(frame + 2, "ａ"), CStagePrintWord::SetWordDbl(h.bars->m_dA2, 61));

  // A bond strength of 3.5 is used as 3.2; the frame has no stirrups.
  h.bars->m_dFbod = 3.5;
  h.writer.WordHanReportFrameJointLimitDkf();
  const size_t at = h.Find("ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＦＢＯＤ＿ＯＵＴ");
  ASSERT_LT(at, h.Blocks().size());
  EXPECT_EQ(h.At(at, "ｆｍｏｄ０"), "3.500");
  EXPECT_EQ(h.At(at, "ｆｍｏｄ"), "3.200");
  EXPECT_TRUE(h.Has("ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＫＣ＿ＮＯＴ"));
  EXPECT_FALSE(h.Has("ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＳＴＩＲＲＵＰ"));
  // A bar size outside the bar table shows "-" for its diameter.
  h.bars->m_nTekkin = 99;
  h.writer.WordHanReportFrameJointLimitDkf();
  EXPECT_EQ(h.At(h.Blocks().size() - 1, "φ"), "-");
  h.writer.WordHanReportFrameLimitSpecifDkf();
  EXPECT_EQ(h.At(h.Find("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＦＲＡＭＥ", at), "φ"), "-");
}

TEST(WordHanDkfAllow, BondPerimetersAndTheOrderOfTheStressChecks) {
  DkfWordCase h(1);
  h.writer.WordHanReportFrameCalcInpDkf();
  auto* bars = dynamic_cast<CHanResTekkinDaikKyoyou*>(h.r->GetResTekkin(-1));
  ASSERT_NE(bars, nullptr);
  bars->m_nTekkin = 1;  // D13: perimeter 4.0 cm
  bars->m_nHonsu = 3;
  // A stress equal to its allowable value holds.
  const CDataOuryoku& a = h.Daik().m_Ouryoku;
  bars->m_dSigmaS[0] = a.m_dSigmaSa;
  bars->m_dSigmaC[1] = a.m_dSigmaCa + 0.01;
  h.writer.m_nLine = 0;
  h.writer.WordHanReportFrameAllowDkf();
  const std::vector<CString> b = h.Blocks();
  const std::vector<CString> expected = {
      "ＺＰ＿ＣＡＬＣ＿ＩＮＰ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＡＬＬＯＷ＿ＳＴＲＥＳＳ", "ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＦＲＡＭＥ", "ＺＰ＿ＡＬＬＯＷ＿ＲＡＩＴＯ",
      "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＡＬＬＯＷ＿ＴＥＮＳＩＬＥ", "ＺＰ＿ＡＬＬＯＷ＿ＣＯＭＰＲＥＳＳ", "ＺＰ＿ＡＬＬＯＷ＿ＳＨＥＡＲ＿Ｊ",
      "ＺＰ＿ＡＬＬＯＷ＿ＡＤＨＥＳＩＶＥ", "ＳｐａｃｅＬｉｎｅ２", "ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＲＡＩＴＯ", "ＳｅｔＲｅｔｕｒｎ",
      "ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＦＥ", "ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿Ｋ", "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＣＯＭＰＲＥＳＳ",
      "ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＴＥＮＳＩＬＥ", "ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＳＨＥＡＲ", "ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＡＤＨＥＳＩＶＥ"};
  EXPECT_EQ(b, expected);
  // One bar's perimeter 40 mm for the vertical member, all three bars' 120 mm for the horizontal one.
  EXPECT_EQ(h.At(3, "Ｕ"), "40");
  EXPECT_EQ(h.At(3, "Ｕｎ"), "120");
  EXPECT_EQ(h.At(3, "ａｓ"), "126.70");  // 1.267 cm²
  EXPECT_EQ(h.At(6, "Ｕ"), "40");
  EXPECT_EQ(h.At(19, "Ｕ"), "120");
  EXPECT_EQ(h.At(4, "ＦｒｍＳｉｄｅ"), "(縦枠)");
  EXPECT_EQ(h.At(11, "ＦｒｍＳｉｄｅ"), "(横枠)");
  EXPECT_EQ(h.At(11, "ｂｄ"), "243");
  EXPECT_EQ(h.At(6, "≦"), "≦");
  EXPECT_EQ(h.At(6, "Ｅｖａ"), "OK");
  EXPECT_EQ(h.At(16, "≦"), "＞");
  EXPECT_EQ(h.At(16, "Ｅｖａ"), "OUT");
  EXPECT_EQ(h.At(16, "ｂｄｂ１"), "43");  // 243 − 200
  EXPECT_EQ(h.At(13, "ｑ"), "1.000");
  EXPECT_EQ(h.At(14, "－Ｅ"), CStagePrintWord::SetWordDbl(-bars->m_Syousa.m_P, 63));
  // 4 + 12 + 22 | 28 | 1 + 14 | 25 + 20 | 11 + 7 + 12 + 14
  EXPECT_EQ(h.writer.m_nLine, 44);
}

TEST(WordHanDkfAllow, TheTrapezoidSectionAgainstHandWorking) {
  // D13 × 2: As = 2 × 126.7 = 253.4 mm²; bd = 200 + 200 × 65/300 = 243.3 → 243 mm.
  DkfWordCase h(1);
  h.Checks(1);
  h.writer.WordHanReportFrameCalcInpDkf();
  h.writer.WordHanReportFrameAllowRatioHorzDkf();
  const size_t ratio = h.Find("ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＲＡＩＴＯ");
  ASSERT_LT(ratio, h.Blocks().size());
  EXPECT_EQ(h.At(ratio, "Ａｓ"), "253.4");
  EXPECT_EQ(h.At(ratio, "ｂｄ"), "243");
  EXPECT_EQ(h.At(ratio, "ｐ"), "0.00444");  // 253.4 / (243 × 235) = 0.004437
  const size_t fe = h.Find("ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＦＥ");
  EXPECT_EQ(h.At(fe, "β"), "1.646");  // 400 / 243
  EXPECT_EQ(h.At(fe, "ｒ"), "-7.644");  // 3 × 1.646 / (1 − 1.646)
  // Bearing on b·b1 = 300 × 200 = 60000 mm² under a 150 mm square plate less
  // the 48 mm box-out: Aa = 22500 − 1809.6 = 20690 mm²; σb = 40000 / 20690 = 1.93.
  h.writer.WordHanReportFrameBearingAllowDkf();
  const size_t calc = h.Find("ＺＰ＿ＢＥＡＲＩＮＧ＿ＣＡＬＣ＿ＡＬＬＯＷ");
  ASSERT_LT(calc, h.Blocks().size());
  EXPECT_EQ(h.At(calc, "Ａ"), "60000");
  EXPECT_EQ(h.At(calc, "Ａａ"), "20690");
  EXPECT_EQ(h.At(calc, "σｂ"), "1.93");
  // Lap length σsa·φ/(4·τoa) = 176 × 13 / 5.6 = 408.6 → 409 mm.
  h.writer.WordHanReportFrameJointAllowDkf();
  EXPECT_EQ(h.At(h.Blocks().size() - 1, "ｌｄ"), "409");
}

TEST(WordHanDkfReport, BearingOnTheTrapezoid) {
  struct Case {
    int shape, deduct;
    const char *area, *aa, *pic, *type;
  };
  for (const Case& k : {Case{0, 0, "ＺＰ＿ＤＫＦ＿ＢＥＡＲＩＮＧ＿Ａ", "ＺＰ＿ＢＥＡＲＩＮＧ＿ＡＡ", "ＺＰ＿ＢＥＡＲＩＮＧ＿ＰＩＣ", "幅"},
                        Case{1, 1, "ＺＰ＿ＤＫＦ＿ＢＥＡＲＩＮＧ＿ＡＤ", "ＺＰ＿ＢＥＡＲＩＮＧ＿ＡＡ＿ＦＬＡＴ", "ＺＰ＿ＢＥＡＲＩＮＧ＿ＰＩＣ＿ＦＬＡＴ",
                             "径"}}) {
    for (int method : {0, 1}) {
      DkfWordCase h(method);
      h.Checks(1);
      h.r->m_ResDaik.m_nPlateShape = k.shape;
      h.r->m_ResDaik.m_bHakonukiKoujo = k.deduct;
      h.writer.m_nLine = 1;
      if (method == 0) {
        h.writer.WordHanReportFrameBearingLimitDkf();
      } else {
        h.writer.WordHanReportFrameBearingAllowDkf();
      }
      const std::vector<CString> expected = {
          "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＢＥＡＲＩＮＧ", method == 0 ? "ＺＰ＿ＢＥＡＲＩＮＧ＿ＬＩＭＩＴ" : "ＺＰ＿ＢＥＡＲＩＮＧ＿ＡＬＬＯＷ",
          "ＺＰ＿ＤＫＦ＿ＢＥＡＲＩＮＧ＿Ｕ", k.area, k.aa,
          method == 0 ? "ＺＰ＿ＢＥＡＲＩＮＧ＿ＣＡＬＣ＿ＬＩＭＩＴ" : "ＺＰ＿ＢＥＡＲＩＮＧ＿ＣＡＬＣ＿ＡＬＬＯＷ", "ＺＰ＿ＢＥＡＲＩＮＧ＿ＣＡＬＣ", k.pic};
      EXPECT_EQ(h.Blocks(), expected) << k.shape << method;
      EXPECT_EQ(h.At(1, "ＰｌａｔｅＴｙｐｅ"), k.type);
      EXPECT_EQ(h.At(3, "ｂ"), "300");
      EXPECT_EQ(h.At(3, "ｂ１"), "200");
      EXPECT_EQ(h.writer.m_nLine, 6 + 1 + 3 + 2 + 2 + 3 + 3 + 8);
    }
  }
}

TEST(WordHanDkfTemplate, BlocksAsHighAsTheyCount) {
  const DkfTemplate tpl;
  const std::map<std::string, int> heights = {
      {"ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＩＮＰ", 11}, {"ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＲＥＳ", 5},
      {"ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＨＥＡＤ", 3}, {"ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＤＡＴＡ", 1},
      {"ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＦＯＯＴ", 1}, {"ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＩＮＰ", 9},
      {"ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＲＥＳ", 5}, {"ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＨＥＡＤ", 3},
      {"ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＤＡＴＡ", 1}, {"ＺＰ＿ＤＫＦ＿ＳＨＡＰＥ", 19},
      {"ＺＰ＿ＤＫＦ＿ＧＲＯＵＮＤ", 21}, {"ＺＰ＿ＤＫＦ＿ＭＳ＿ＭＡＸ＿ＲＥＳ", 10},
      {"ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＦＲＡＭＥ", 17}, {"ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＡＲＲＡＮＧＥ", 8},
      {"ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＰＡＲＴＩＡＬ＿ＣＯＥＦ", 7}, {"ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＤＥＳＩＧＮ＿ＦＯＲＣＥ", 15},
      {"ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＣＤ＿ＣＡＬＣ", 5}, {"ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ＦＣＤ", 17},
      {"ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿Ｐ", 5}, {"ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ", 27},
      {"ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿Ｋ", 19}, {"ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿ＣＡＬＣ", 22},
      {"ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＦＲＡＭＥ", 12}, {"ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＲＡＩＴＯ", 14},
      {"ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＦＥ", 25}, {"ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿Ｋ", 20},
      {"ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＣＯＭＰＲＥＳＳ", 11}, {"ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＴＥＮＳＩＬＥ", 7},
      {"ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＳＨＥＡＲ", 12}, {"ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＡＤＨＥＳＩＶＥ", 14},
      {"ＺＰ＿ＤＫＦ＿ＢＥＡＲＩＮＧ＿Ｕ", 3}, {"ＺＰ＿ＤＫＦ＿ＢＥＡＲＩＮＧ＿Ａ", 2},
      {"ＺＰ＿ＤＫＦ＿ＢＥＡＲＩＮＧ＿ＡＤ", 2}};
  for (const auto& [name, lines] : heights) {
    ASSERT_TRUE(tpl.blockLines.count(name)) << name;
    EXPECT_EQ(tpl.blockLines.at(name), lines) << name;
  }
}

// The report of a case written from the packed template (Td 40 kN), kept
// in word_out/; the document's path.
std::string WriteDkfReport(DkfWordCase& h, const testutil::ScratchDir& dir, int method) {
  return hanreport::Write(h.writer, dir, 6, "TAL_WAKU", "dkf.docx",
                          method == 0 ? "trapezoid_frame_limit.docx" : "trapezoid_frame_allow.docx");
}

TEST(WordHanDkfDocument, AReportUnzipsWithItsTextsInBlockOrder) {
  for (int method : {0, 1}) {
    testutil::ScratchDir dir;
    DkfWordCase h(method);
    h.Checks(1);
    const std::string out = WriteDkfReport(h, dir, method);
    EXPECT_TRUE(h.ui->Shown().empty()) << (h.ui->Shown().empty() ? "" : h.ui->Shown()[0].text.str());
    worddocs::Package p = worddocs::ReadPackage(out);
    pugi::xml_document doc;
    ASSERT_TRUE(worddocs::LoadXml(doc, p.Part("word/document.xml")->data));
    std::string all;
    for (const std::string& t : worddocs::ParagraphTexts(doc)) all += t + "\n";
    // The title, the shape, the ground, the member checks and the joints: in that order.
    const size_t title = all.find("台形フレーム(フリーフレーム)");
    const size_t shape = all.find("上幅 b1 ＝ 200 mm　下幅 b2 ＝ 400 mm");
    const size_t ground = all.find("支持面積 A ＝ b・l1");
    const size_t cubic = all.find("k³ ＋ r・k² ＋ s・k ＋ t ＝ 0");
    const size_t joint = all.find("鉄筋の継手長");
    ASSERT_NE(title, std::string::npos) << all;
    EXPECT_LT(title, shape) << method;
    EXPECT_LT(shape, ground) << method;
    EXPECT_LT(ground, cubic) << method;
    EXPECT_NE(joint, std::string::npos) << method;
    EXPECT_LT(cubic, joint) << method;
    EXPECT_NE(all.find(method == 0 ? "(縦枠)" : "(横枠)"), std::string::npos) << method;
    EXPECT_NE(all.find("40.000"), std::string::npos) << method;
    // Every field is filled in: no field name is left in the text.
    EXPECT_EQ(all.find("ｐａ１"), std::string::npos) << method;
    EXPECT_EQ(all.find("ＣＨＥＣＫ"), std::string::npos) << method;
    if (method == 0) {
      // Each member's ratio against 0.75 pb, with both numbers and its judgement.
      const auto* bars = dynamic_cast<const CHanResTekkinDaikSeinou*>(h.r->GetResTekkin(-1));
      ASSERT_NE(bars, nullptr);
      for (int i : {0, 1})
        worddocs::ExpectRatioCheck(all, bars->m_M.Get_p(i), h.r->m_Judge.Get_075pb(), bars->IsJudge_p(&h.r->m_Judge, i));
      // The ground pressure is the head force over the area (To = Td here).
      EXPECT_NE(all.find("　地盤反力度 q ＝ To ／ A ＝ 40.000 ／ "), std::string::npos) << all;
    }
    h.writer.m_pWord = nullptr;
  }
}

// Every page of the report holds no more than a page holds, so no chapter
// runs over onto a page of its own, whatever the method and the optional
// chapters; the horizontal member's ratio chapter (5 + 7 + 2 + 3 + 17 + 5 +
// 6 + 3 = 48 lines) breaks its page before the ratio's own lines.
TEST(WordHanDkfReport, EveryPageFitsThePage) {
  const DkfTemplate tpl;
  for (int method : {0, 1}) {
    for (int checks : {0, 1}) {
      DkfWordCase h(method);
      h.Checks(checks);
      hanreport::RunFromDialog(h.writer, 6);
      worddocs::ExpectPagesFit(h.rec.log, tpl, "method " + std::to_string(method) + " checks " + std::to_string(checks));
    }
  }
  DkfLimitCase h;
  h.writer.m_nLine = 0;
  h.writer.WordHanReportFrameLimitCheckPbHorzDkf();
  const std::vector<CString> b = h.Blocks();
  const size_t p = h.Find("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿Ｐ");
  ASSERT_LT(p, b.size());
  EXPECT_EQ(b[p - 1], "ＳｅｔＲｅｔｕｒｎ");
  EXPECT_EQ(b[p - 2], "ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ＦＣＤ");
  EXPECT_EQ(h.writer.m_nLine, 5 + 6 + 3);
}

// The chapters are numbered in the order they are written: without the
// ground, bearing and plate checks the work load is chapter 4 and the
// joints chapter 9, with them 5 and 12.
TEST(WordHanDkfReport, ChapterNumbersRunWithoutGaps) {
  for (int checks : {0, 1}) {
    DkfWordCase h(0);
    h.Checks(checks);
    hanreport::RunFromDialog(h.writer, 6);
    hanreport::ExpectChaptersNumbered(h.rec.log, checks ? 12 : 9, "checks " + std::to_string(checks));
    EXPECT_EQ(h.At(h.Find("ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ"), "Ｃｈａｐｔｅｒ"), checks ? "5" : "4");
    EXPECT_EQ(h.At(h.Find("ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ"), "Ｃｈａｐｔｅｒ"), checks ? "12" : "9");
  }
}

// The written report is one portrait section, and a word processor lays
// it out on exactly the pages the writer breaks (where LibreOffice is
// installed and asked for).
TEST(WordHanDkfDocument, OneSectionLaidOutOnThePagesTheWriterBreaks) {
  for (int method : {0, 1}) {
    testutil::ScratchDir dir;
    DkfWordCase h(method);
    h.Checks(1);
    const std::string out = WriteDkfReport(h, dir, method);
    // All portrait: no section closes the report, leaving a blank page.
    EXPECT_EQ(worddocs::CountInDocument(out, "//w:p/w:pPr/w:sectPr"), 0) << method;
    const int pages = worddocs::LaidOutPages(out);
    if (pages == 0) GTEST_SKIP() << "LibreOffice checks not asked for (TALUSK_LIBREOFFICE=1) or not installed";
    EXPECT_EQ(pages, worddocs::AskedPages(out)) << method;
  }
}

}  // namespace

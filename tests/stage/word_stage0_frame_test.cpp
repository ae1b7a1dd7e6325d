// The facing chapter of the complete Word report: whether it is written, the
// member chosen by the facing kind of the calculation conditions, the walk
// over the facing ranges, and the pressure-plate members (generic product,
// unit net, ES net), on the reinforced slope of reinforced_slope_fixture.h
// with hand-set facing results.
//
// Hand values: Td of arc A = 30.0 kN (arcs B and C carry 40 and 50, which are
// never reported); μ = 0.7 gives To = 0.7 × 30.0 = 21.000 kN; under
// "To ＝ Td" To = Td = 30.000 kN.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_hokyo.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_res_gtf.h"
#include "facing/check/han_res_psn.h"
#include "facing/check/han_res_pwn.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_rtf.h"
#include "facing/check/han_result_waku.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/desktop.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "platform/core/word_docx.h"
#include "platform/core/word_module.h"
#include "platform/core/word_recording.h"
#include "stage/controller/stage0.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/facing/han_print_fixture.h"
#include "tests/facing/han_print_lines.h"
#include "tests/stage/word_stage0_fixture.h"
#include "tests/support/test_util.h"
#include "tests/support/word_docs.h"

namespace {

// The reinforced slope with its pattern decided, both condition sets of the
// facing manager at one kind, and a writer recording one chapter.
struct FacingChapterCase {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  testutil::ScratchDir dir;
  CHanDBWaku dbWaku;
  CHanDBNiji dbNiji;
  reinforced::ReinforcedSlope slope;
  CCase* c = slope.get();
  CHokyoPattern* pattern = nullptr;
  CStagePrintWord writer;
  ScopedWordRecorder rec;
  CWordOutModule word;

  explicit FacingChapterCase(int kind, int toTd = 0) {
    pattern = slope.p.release();
    c->SetHkPattern(pattern, true);
    CHanManager* han = c->GetHanManager();
    han->m_pDBWaku = &dbWaku;
    han->m_pDBNiji = &dbNiji;
    han->m_Jouken.m_nKindHan = kind;
    CHanJouken& j = Calc();
    j.m_bCalc = 1;
    j.m_nKindHan = kind;
    j.m_bToTd = toTd;
    j.m_dMyu = 0.7;
    for (int k = 0; k < 3; ++k) {
      CHanResultArray* a = pattern->GetHanResultArray(k);
      a->m_pJouken = &j;
      a->m_pDBWaku = &dbWaku;
      a->m_pDBNiji = &dbNiji;
      a->m_nStage = 2;
      a->m_dTdMax = 30.0 + 10.0 * k;
      a->m_nNoTdMax = 4 + k;
      a->m_dTdAny = 25.0;
    }
    writer.SetCase(c);
    writer.SetPath((dir.Path() / "").string());
    EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    writer.m_pWord = &word;
    writer.m_nStage = 0;
    writer.m_nLine = 0;
  }
  ~FacingChapterCase() {
    writer.m_pWord = nullptr;
    CHanManager* han = c->GetHanManager();
    han->m_pDBWaku = nullptr;
    han->m_pDBNiji = nullptr;
  }
  CHanJouken& Calc() { return c->GetHanManager()->m_JoukenCalc; }
  // A range result of the calculation kind with the given member-row count,
  // appended to array k.
  template <class Result = CHanResult>
  Result* AddRange(int k, int rows = 1) {
    CHanResult* r = CHanResult::CreateHanResult(Calc().GetHanType());
    r->SetData(&Calc(), &dbWaku, &dbNiji, nullptr, nullptr, nullptr);
    r->m_nHokyoNum = rows;
    r->m_nAreaNo = pattern->GetHanResultArray(k)->GetSize();
    pattern->GetHanResultArray(k)->Add(r);
    return dynamic_cast<Result*>(r);
  }
  // A product range that passes its checks: plate 1000 × 1000, TA 50 kN,
  // A 0.5 m2, W 12.5 kg.
  CHanResultNiji* AddPlate(int k, int rows = 1) {
    CHanResultNiji* n = AddRange<CHanResultNiji>(k, rows);
    CDataNiji& p = n->m_Res.Niji;
    p.HanName = "支圧板";
    p.KikakuName = "KP-10";
    p.Keijou = 2;
    p.Tate = 1000;
    p.Yoko = 1000;
    p.A = 0.5;
    p.TA[0] = 50.0;
    p.TA[1] = 75.0;
    p.W = 12.5;
    n->m_Res.Judge = 1;
    n->m_Res.JibanOk = 1;
    return n;
  }
  void Run() { writer.WordStage0Frame(); }
  std::vector<CString> Blocks() const { return rec.log.Blocks(); }
  // The blocks without the page breaks.
  std::vector<CString> Content() const {
    std::vector<CString> out;
    for (const CString& b : Blocks())
      if (b != "ＳｅｔＲｅｔｕｒｎ") out.push_back(b);
    return out;
  }
  size_t Index(const char* block, int nth = 0) const {
    const std::vector<CString> b = Blocks();
    for (size_t i = 0; i < b.size(); ++i)
      if (b[i] == block && nth-- == 0) return i;
    ADD_FAILURE() << "no " << block;
    return 0;
  }
  CString At(const char* block, const char* field, int nth = 0) const {
    return rec.log.FieldAtBlock(Index(block, nth), field);
  }
  bool Set(const char* field) const {
    return std::any_of(rec.log.calls.begin(), rec.log.calls.end(),
                       [&](const WordCall& k) { return k.kind == WordCall::SetField && k.name == field; });
  }
  int Count(const char* block) const {
    const std::vector<CString> b = Blocks();
    return static_cast<int>(std::count(b.begin(), b.end(), CString(block)));
  }
};

const std::vector<CString> kPlateRangeGround = {
    "ＺＰ＿ＰＡＮＥＬ",
    "ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ＿ＧＲＯＵＮＤ",
    "ＺＰ＿ＰＡＮＥＬ＿ＴＹＰＥ",
    "ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＴＤ",
    "ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＴＤ＿ＭＡＸ",
    "ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ",
    "ＺＰ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ＿ＴＯ",
    "ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ",
};

// ---- Whether the chapter is written, and by which member ----

// Every facing kind 0-37 with a range result and a Td: the sprayed (12-14),
// long-life (33, 34) and Bask (35) facings write nothing; every other kind
// writes the heading after a page break and reaches its member, which writes
// its range without a message.
TEST(WordStage0FrameChapter, EveryFacingKind) {
  const std::vector<int> skipped = {12, 13, 14, 33, 34, 35};
  const std::map<int, const char*> plateType = {{20, "ＺＰ＿ＵＴＮ＿ＰＡＮＥＬ＿ＴＹＰＥ"},
                                                {28, "ＺＰ＿ＥＳＮ＿ＰＡＮＥＬ＿ＴＹＰＥ"},
                                                {8, "ＺＰ＿ＬＬＨ＿ＰＡＮＥＬ＿ＴＹＰＥ"}};
  for (int kind = 0; kind <= 37; ++kind) {
    FacingChapterCase w(kind);
    w.AddRange(0);
    w.Run();
    const std::vector<CString> blocks = w.Blocks();
    if (std::find(skipped.begin(), skipped.end(), kind) != skipped.end()) {
      EXPECT_TRUE(blocks.empty()) << kind;
      EXPECT_TRUE(w.ui->Shown().empty()) << kind;
      continue;
    }
    ASSERT_GE(blocks.size(), 2u) << kind;
    EXPECT_EQ(blocks[0], CString("ＳｅｔＲｅｔｕｒｎ")) << kind;
    EXPECT_EQ(blocks[1], CString("ＺＰ＿ＦＲＡＭＥ")) << kind;
    EXPECT_TRUE(w.ui->Shown().empty()) << kind;
    worddocs::ExpectAllInTemplate(w.rec.log, "TAL_HOUKOKU");
    if (kind == 37) {
      EXPECT_EQ(w.Count("ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ"), 1);
      continue;
    }
    if (kind == 0 || kind == 23) {  // limit states by default
      EXPECT_EQ(w.Count("ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ"), 1) << kind;
      continue;
    }
    if (kind == 17) {
      EXPECT_EQ(w.Count("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ"), 1) << kind;
      continue;
    }
    if (kind == 22) {
      EXPECT_EQ(w.Count("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿μ"), 1) << kind;
      continue;
    }
    if (kind == 24) {
      EXPECT_EQ(w.Count("ＺＰ＿ＰＷＮ＿ＣＨＥＣＫ＿ＢＡＲ"), 1) << kind;
      continue;
    }
    if (kind == 19) {
      EXPECT_EQ(w.Count("ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＢＡＲ"), 1) << kind;
      continue;
    }
    if (kind == 25) {
      EXPECT_EQ(w.Count("ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＩＮＰ"), 1) << kind;
      continue;
    }
    if (kind == 9 || kind == 18) {
      EXPECT_EQ(w.Count(kind == 9 ? "ＺＰ＿ＫＭＮ＿ＰＡＮＥＬ＿ＳＨＡＬＬＯＷ" : "ＺＰ＿ＨＤＮ＿ＰＡＮＥＬ＿ＳＨＡＬＬＯＷ"), 1) << kind;
      continue;
    }
    const char* type = plateType.count(kind) ? plateType.at(kind) : "ＺＰ＿ＰＡＮＥＬ＿ＴＹＰＥ";
    EXPECT_EQ(w.Count(type), 1) << kind;
    EXPECT_EQ(w.Count("ＺＰ＿ＰＡＮＥＬ"), 1) << kind;
  }
}

// Nothing at all without a facing result carrying a Td: no range results, or
// ranges but no normal-condition Td in any array.
TEST(WordStage0FrameChapter, NoFacingResultWritesNothing) {
  {
    FacingChapterCase w(2);
    w.Run();
    EXPECT_TRUE(w.Blocks().empty());
  }
  FacingChapterCase w(2);
  w.AddPlate(0);
  for (int k = 0; k < 3; ++k) w.pattern->GetHanResultArray(k)->m_dTdMax = NO_VALUE;
  w.Run();
  EXPECT_TRUE(w.Blocks().empty());
  EXPECT_EQ(w.writer.m_nLine, 0);
}

// The results in the pattern belong to the calculation conditions: after the
// kind is changed in the conditions and before a new calculation, the chapter
// follows the kind the results were computed for, in its skip tests and in its
// choice of member alike.
TEST(WordStage0FrameChapter, FollowsTheCalculatedKind) {
  {
    FacingChapterCase w(2);
    w.AddPlate(0);
    w.c->GetHanManager()->m_Jouken.m_nKindHan = 12;  // now sprayed, not yet computed
    w.Run();
    EXPECT_EQ(w.Count("ＺＰ＿ＰＡＮＥＬ＿ＴＹＰＥ"), 1);
  }
  {
    FacingChapterCase w(12);
    w.AddRange(0);
    w.c->GetHanManager()->m_Jouken.m_nKindHan = 2;  // now a plate, not yet computed
    w.Run();
    EXPECT_TRUE(w.Blocks().empty());
  }
  FacingChapterCase w(2);
  w.AddPlate(0);
  w.c->GetHanManager()->m_Jouken.m_nKindHan = 20;  // now the unit net
  w.Run();
  EXPECT_EQ(w.Count("ＺＰ＿ＰＡＮＥＬ＿ＴＹＰＥ"), 1);
  EXPECT_EQ(w.Count("ＺＰ＿ＵＴＮ＿ＰＡＮＥＬ＿ＴＹＰＥ"), 0);
}

// ---- The range walk ----

// Four ranges, the second without member rows: three written ranges numbered
// (1)-(3) with their own range numbers 1, 3, 4, two page breaks between them
// besides the one before the heading; only arc A's Td (30) is reported
// although arc B carries more.
TEST(WordStage0FrameChapter, RangeWalk) {
  FacingChapterCase w(2);
  w.AddPlate(0);
  w.AddPlate(0, 0);
  w.AddPlate(0);
  w.AddPlate(0);
  w.AddPlate(1);
  w.AddPlate(1);
  w.Run();
  EXPECT_EQ(w.Count("ＳｅｔＲｅｔｕｒｎ"), 3);
  EXPECT_EQ(w.Count("ＺＰ＿ＰＡＮＥＬ"), 3);
  const char* expected[] = {"(1) のり面工範囲 1の検討", "(2) のり面工範囲 3の検討", "(3) のり面工範囲 4の検討"};
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(w.At("ＺＰ＿ＰＡＮＥＬ", "Ｓｕｂｓｅｃｔｉｏｎ", n), CString(expected[n]));
    EXPECT_EQ(w.At("ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ", "Ｔｄ", n), CString("30.000"));
    // The break comes right before every range after the first.
    if (n > 0) {
      EXPECT_EQ(w.Blocks()[w.Index("ＺＰ＿ＰＡＮＥＬ", n) - 1], CString("ＳｅｔＲｅｔｕｒｎ"));
    }
  }
  // After the last break: one range without ground check, 30 lines.
  EXPECT_EQ(w.writer.m_nLine, 30);
}

// One written range: no break after the heading; heading 2 + range 37 lines
// with the ground check.
TEST(WordStage0FrameChapter, OneRangeNoBreakAfterHeading) {
  FacingChapterCase w(2);
  CHanResultNiji* n = w.AddPlate(0);
  n->m_bJiban = 1;
  n->m_dQa = 200.0;
  n->m_Res.JibanQ = 42.0;
  w.Run();
  std::vector<CString> expected = {"ＺＰ＿ＦＲＡＭＥ"};
  expected.insert(expected.end(), kPlateRangeGround.begin(), kPlateRangeGround.end());
  EXPECT_EQ(w.Content(), expected);
  EXPECT_EQ(w.Count("ＳｅｔＲｅｔｕｒｎ"), 1);
  EXPECT_EQ(w.writer.m_nLine, 2 + 37);
  const worddocs::TemplateBlocks tpl("TAL_HOUKOKU");
  int lines = 0;
  for (const CString& b : w.Content()) lines += tpl.blockLines.at(b.str());
  EXPECT_EQ(lines, 2 + 37);  // the template's blocks are as high as counted
}

// ---- The generic pressure plate ----

// The fields of a range by the checks' outcome, the μ option and the
// designated Td.
TEST(WordStage0FramePlate, FieldsByCase) {
  struct Row {
    const char* what;
    int toTd;
    bool designated;
    bool ground;
    int judge;    // load check
    int jibanOk;  // ground check
    bool misfit;  // the plate does not fit the spacing
    double w;
    std::map<std::string, std::string> fields;  // block|field -> text
    std::vector<CString> present;
  };
  const Row rows[] = {
      {"passes with μ", 0, false, true, 1, 1, false, 12.5,
       {{"ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ＿ＧＲＯＵＮＤ|μ", "0.70"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ＿ＧＲＯＵＮＤ|Ｔｏ", "21.000"},  // 0.7 × 30
        {"ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ＿ＧＲＯＵＮＤ|ｑａ", "200"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＴＹＰＥ|ＴＡ", "50.0"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＴＹＰＥ|Ａ", "0.500"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＴＹＰＥ|Ｗ", "12.5"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＴＤ＿ＭＡＸ|Ｎｏ", "[ 補強材 No.4 ]"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ|≦", "≦"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ|Ｅｖａ", "OK"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ＿ＴＯ|ｑ", "42"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ＿ＴＯ|≦", "≦"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ|Ｒｅｓｕｌｔ", "したがって、支圧板　KP-10　を採用する。"}},
       {"ＺＰ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ＿ＴＯ"}},
      // To ＝ Td with a designated Td of 25: To = 25.000, "Ｎｏ" empty.
      {"designated, To = Td, load fails", 1, true, false, 0, 1, false, 0.0,
       {{"ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ|μ", "-"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ|Ｔｄ", "25.000"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ|Ｔｏ", "25.000"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＴＹＰＥ|Ｗ", "-"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＴＤ＿ＶＡＬＵＥ|Ｎｏ", ""},
        {"ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ|≦", "＞"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ|Ｅｖａ", "OUT"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ|Ｒｅｓｕｌｔ", "したがって、支圧板　KP-10　は採用できない。"}},
       {"ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＴＤ＿ＶＡＬＵＥ", "ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ"}},
      {"ground fails", 0, false, true, 1, 0, false, 12.5,
       {{"ＺＰ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ＿ＴＯ|≦", "＞"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ＿ＴＯ|Ｅｖａ", "OUT"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ|Ｒｅｓｕｌｔ", "したがって、支圧板　KP-10　は採用できない。"}},
       {}},
      // Both checks pass but the 1.0 m plate does not fit 0.5 m spacing.
      {"does not fit", 0, false, false, 1, 1, true, 12.5,
       {{"ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ|Ｒｅｓｕｌｔ", "ただし、支圧板　KP-10　の寸法ではのり面に配置できない。"}},
       {}},
  };
  for (const Row& r : rows) {
    FacingChapterCase w(2, r.toTd);
    if (r.designated) w.Calc().SetSenTd(1, 2, 0);
    CHanResultNiji* n = w.AddPlate(0);
    n->m_bJiban = r.ground ? 1 : 0;
    n->m_dQa = 200.0;
    n->m_Res.JibanQ = r.ground ? 42.0 : NO_VALUE;
    n->m_Res.Judge = r.judge;
    n->m_Res.JibanOk = r.jibanOk;
    n->m_Res.Niji.W = r.w;
    if (r.misfit) {
      n->m_dAreaL = 5.0;
      n->m_dHariU = 1.0;
      n->m_dHariD = 1.0;
      n->m_dTateKankaku = 0.5;
      n->m_dSuiheiKankaku = 2.0;
    }
    w.Run();
    for (const auto& [key, text] : r.fields) {
      const size_t bar = key.find('|');
      EXPECT_EQ(w.At(key.substr(0, bar).c_str(), key.substr(bar + 1).c_str()), CString(text)) << r.what << " " << key;
    }
    for (const CString& b : r.present) EXPECT_EQ(w.Count(b.c_str()), 1) << r.what << " " << b.str();
    EXPECT_EQ(w.writer.m_nLine, 2 + (r.ground ? 37 : 30)) << r.what;
    worddocs::ExpectAllInTemplate(w.rec.log, "TAL_HOUKOKU");
  }
}

// Product names are escaped once, in their own fields and inside the
// sentence; values never computed print empty.
TEST(WordStage0FramePlate, EscapedNamesAndUnsetValues) {
  FacingChapterCase w(2);
  CHanResultNiji* n = w.AddPlate(0);
  n->m_Res.Niji.HanName = "板<A&B>";
  n->m_Res.Niji.A = NO_VALUE;
  n->m_Res.Niji.TA[0] = NO_VALUE;
  w.Run();
  EXPECT_EQ(w.At("ＺＰ＿ＰＡＮＥＬ", "Ｆｒａｍｅ"), CString("板&lt;A&amp;B&gt;"));
  EXPECT_EQ(w.At("ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ", "Ｒｅｓｕｌｔ"),
            CString("したがって、板&lt;A&amp;B&gt;　KP-10　を採用する。"));
  EXPECT_EQ(w.At("ＺＰ＿ＰＡＮＥＬ＿ＴＹＰＥ", "Ａ"), CString());
  EXPECT_EQ(w.At("ＺＰ＿ＰＡＮＥＬ＿ＴＹＰＥ", "ＴＡ"), CString());
}

// ---- The unit net and the ES net ----

// The unit net: TA and A from the range's spacings, the spans in mm in the
// order l1, l2, its cross-section block after the formula and its own ground
// block; 37 + 10 lines with the ground check.
TEST(WordStage0FramePlate, UnitNet) {
  FacingChapterCase w(20);
  CHanResultNiji* n = w.AddPlate(0);
  n->m_dTateKankaku = 1.5;
  n->m_dSuiheiKankaku = 2.0;
  n->m_bJiban = 1;
  n->m_dQa = 150.0;
  n->m_Res.JibanQ = 9.0;
  n->m_Res.Niji.TUN = 40.0;
  n->m_Res.UtnTA = 60.0;
  n->m_Res.UtnA = 3.0;
  w.Run();
  const std::vector<CString> expected = {
      "ＺＰ＿ＦＲＡＭＥ",
      "ＺＰ＿ＰＡＮＥＬ",
      "ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ＿ＧＲＯＵＮＤ",
      "ＺＰ＿ＵＴＮ＿ＰＡＮＥＬ＿ＴＹＰＥ",
      "ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＴＤ",
      "ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＴＤ＿ＭＡＸ",
      "ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ",
      "ＺＰ＿ＵＴＮ＿ＰＡＮＥＬ＿ＣＲＯＳＳ",
      "ＺＰ＿ＵＴＮ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ＿ＴＯ",
      "ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ",
  };
  EXPECT_EQ(w.Content(), expected);
  EXPECT_EQ(w.At("ＺＰ＿ＵＴＮ＿ＰＡＮＥＬ＿ＴＹＰＥ", "ＦｒｍＳｐａｎ"), CString("1500×2000"));
  EXPECT_EQ(w.At("ＺＰ＿ＵＴＮ＿ＰＡＮＥＬ＿ＴＹＰＥ", "ＴＵＮ"), CString("40.0"));
  EXPECT_EQ(w.At("ＺＰ＿ＵＴＮ＿ＰＡＮＥＬ＿ＴＹＰＥ", "ＴＡ"), CString("60.0"));
  EXPECT_EQ(w.At("ＺＰ＿ＵＴＮ＿ＰＡＮＥＬ＿ＴＹＰＥ", "Ａ"), CString("3.000"));
  EXPECT_EQ(w.writer.m_nLine, 2 + 47);
  worddocs::ExpectAllInTemplate(w.rec.log, "TAL_HOUKOKU");
}

// The ES net: the plate's two dimensions and the net's size value twice.
TEST(WordStage0FramePlate, EsNet) {
  FacingChapterCase w(28);
  CHanResultNiji* n = w.AddPlate(0);
  n->m_Res.Niji.Tate = 500;
  n->m_Res.Niji.Yoko = 700;
  n->m_Res.Niji.IntPrm = 300;
  w.Run();
  EXPECT_EQ(w.At("ＺＰ＿ＥＳＮ＿ＰＡＮＥＬ＿ＴＹＰＥ", "ＦｒｍＳｐａｎ"), CString("500×700"));
  EXPECT_EQ(w.At("ＺＰ＿ＥＳＮ＿ＰＡＮＥＬ＿ＴＹＰＥ", "ＦｒｍＳｉｚｅ"), CString("300×300"));
  EXPECT_EQ(w.Count("ＺＰ＿ＰＡＮＥＬ＿ＴＹＰＥ"), 0);
  EXPECT_EQ(w.writer.m_nLine, 2 + 30);
  worddocs::ExpectAllInTemplate(w.rec.log, "TAL_HOUKOKU");
}

// The LL plate: its type block with SH and the bar, its own ground block;
// with the ground check off a plate that passes its load check but does not
// fit gets the "ただし、" sentence.
TEST(WordStage0FramePlate, LlPlate) {
  {
    FacingChapterCase w(8);
    CHanResultNiji* n = w.AddPlate(0);
    n->m_Res.Niji.Phi = 1.3;
    n->m_Res.Niji.TekkinKikaku = "D19";
    n->m_bJiban = 1;
    n->m_dQa = 100.0;
    n->m_Res.JibanQ = 21.0;
    w.Run();
    EXPECT_EQ(w.At("ＺＰ＿ＬＬＨ＿ＰＡＮＥＬ＿ＴＹＰＥ", "ＳＨ"), CString("1.30"));
    EXPECT_EQ(w.At("ＺＰ＿ＬＬＨ＿ＰＡＮＥＬ＿ＴＹＰＥ", "Ｂａｒ"), CString("D19"));
    EXPECT_EQ(w.Count("ＺＰ＿ＬＬＨ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ＿ＴＯ"), 1);
    EXPECT_EQ(w.Count("ＺＰ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ＿ＴＯ"), 0);
    EXPECT_EQ(w.writer.m_nLine, 2 + 37);
    worddocs::ExpectAllInTemplate(w.rec.log, "TAL_HOUKOKU");
  }
  FacingChapterCase w(8);
  CHanResultNiji* n = w.AddPlate(0);
  n->m_dAreaL = 5.0;
  n->m_dHariU = 1.0;
  n->m_dHariD = 1.0;
  n->m_Res.Niji.Keijou = 1;  // an LL beam fits its own span and bar only
  n->m_Res.Niji.Phi = 1.3;
  n->m_dSuiheiKankaku = 1.5;
  n->m_Res.JibanOk = 0;  // left over; the ground is not checked here
  w.Run();
  EXPECT_EQ(w.At("ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ", "Ｒｅｓｕｌｔ"), CString("ただし、支圧板　KP-10　の寸法ではのり面に配置できない。"));
}

// ---- The HALU panel ----

// HALU products of the factory table: both types TA 90 kN (normal) and
// 135 kN (earthquake); standard A 2.16 m2, W 773 kg; half A 1.08 m2.
// To = 0.7 × Td: Td 30 → 21.0, Td 40 → 28.0, Td 200 → 140.0.
TEST(WordStage0FrameHalu, ConditionsAndTypes) {
  struct Row {
    const char* what;
    int toTd;
    double tdNormal;
    double tdQuake;
    double spacing;  // of the range's one member row; 0 for none
    std::vector<CString> blocks;
    int breaks;  // page breaks in all
    int lines;   // after the last break
    std::map<std::string, std::string> fields;  // block#nth|field -> text
  };
  const std::vector<CString> noRows = {"ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ２", "ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ",
                                       "ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿Ｎ", "ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿Ｈ",
                                       "ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ"};
  auto seq = [&](const char* standard, const char* half) {
    std::vector<CString> b = noRows;
    b.push_back(standard);
    b.push_back(half);
    b.push_back("ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＲＥＳＵＬＴ");
    return b;
  };
  const char* non = "ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿ＮＯＮ";
  const char* withMu = "ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ";
  auto join = [](std::vector<CString> a, const std::vector<CString>& b) {
    a.push_back("ＳｅｔＲｅｔｕｒｎ");
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Row rows[] = {
      {"normal only, no members", 0, 30.0, NO_VALUE, 0.0, seq(non, non), 1, 2 + 2 + 39,
       {{"ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ２#0|Ｍｏｄｅｌ", "常時"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ#0|Ｔｏ", "21.000"},
        {"ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿Ｎ#0|ＴＡ", "90.0"},
        {"ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿Ｎ#0|Ａ", "2.160"},
        {"ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿Ｎ#0|Ｗ", "773.0"},
        {"ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿Ｈ#0|Ａ", "1.080"},
        {"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿ＮＯＮ#0|Ｒｎｇ", "1"},
        {"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿ＮＯＮ#0|ＭｏｄｅＴｙｐｅ", "標準タイプ"},
        {"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿ＮＯＮ#1|ＭｏｄｅＴｙｐｅ", "ハーフタイプ"},
        {"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＲＥＳＵＬＴ#0|Ｒｅｓｕｌｔ", "安全である。"}}},
      // Both conditions: the earthquake part on a new page; members at 1.80 m
      // check the standard type, the half type has none.
      {"both conditions", 0, 30.0, 40.0, 1.8, join(seq(withMu, non), seq(withMu, non)), 2, 39,
       {{"ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ２#1|Ｍｏｄｅｌ", "地震時"},
        {"ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ#1|Ｔｏ", "28.000"},
        {"ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿Ｎ#1|ＴＡ", "135.0"},
        {"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ#1|ＴＡ", "135.0"},
        {"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ#1|≦", "≦"},
        {"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿ＮＯＮ#1|ＭｏｄｅＴｙｐｅ", "ハーフタイプ"},
        {"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＲＥＳＵＬＴ#1|Ｒｅｓｕｌｔ", "安全である。"}}},
      // To ＝ Td = 90 = TA: passes.
      {"To equal to TA", 1, 90.0, NO_VALUE, 1.8, seq("ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ", non), 1, 43,
       {{"ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ#0|μ", "-"},
        {"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ#0|≦", "≦"},
        {"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ#0|Ｅｖａ", "OK"}}},
      // To 140 over the half type's 90 at 0.90 m.
      {"half type fails", 0, 200.0, NO_VALUE, 0.9, seq(non, withMu), 1, 43,
       {{"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ#0|ＭｏｄｅＴｙｐｅ", "ハーフタイプ"},
        {"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ#0|≦", "＞"},
        {"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ#0|Ｅｖａ", "OUT"},
        {"ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＲＥＳＵＬＴ#0|Ｒｅｓｕｌｔ", "不安定である。"}}},
  };
  for (const Row& r : rows) {
    FacingChapterCase w(37, r.toTd);
    CHanResultArray* a = w.pattern->GetHanResultArray(0);
    a->m_dTdMax = r.tdNormal;
    a->m_dTdMaxQuake = r.tdQuake;
    w.AddRange<CHanResultNiji>(0);
    if (r.spacing > 0.0) {
      auto* h = new CHanHokyo;
      h->m_nAreaNo = 0;
      h->m_dSuihei = r.spacing;
      a->m_aHokyo.Add(h);
    }
    w.Run();
    std::vector<CString> expected = {"ＺＰ＿ＦＲＡＭＥ", "ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ"};
    for (const CString& b : r.blocks)
      if (b != "ＳｅｔＲｅｔｕｒｎ") expected.push_back(b);
    EXPECT_EQ(w.Content(), expected) << r.what;
    EXPECT_EQ(w.Count("ＳｅｔＲｅｔｕｒｎ"), r.breaks) << r.what;
    EXPECT_EQ(w.writer.m_nLine, r.lines) << r.what;
    for (const auto& [key, text] : r.fields) {
      const size_t hash = key.find('#'), bar = key.find('|');
      const int nth = std::stoi(key.substr(hash + 1, bar - hash - 1));
      EXPECT_EQ(w.At(key.substr(0, hash).c_str(), key.substr(bar + 1).c_str(), nth), CString(text))
          << r.what << " " << key;
    }
    worddocs::ExpectAllInTemplate(w.rec.log, "TAL_HOUKOKU");
  }
}

// ---- The cast frame and the RT frame ----

// By limit states: the six blocks, mortar for any material code but 1, "-"
// for the stirrup factors and the stirrup without stirrups and the block
// without the Vwcd check; the ratios' limits print "1.00". With stirrups at
// 150 mm: 12 + 6 + 8 + 7 + 7 + 7 = 47 lines, without 44.
TEST(WordStage0FrameCast, LimitStates) {
  struct Row {
    const char* what;
    int kind;
    int material;
    bool stirrups;
    const char* frameM;
    const char* vwcd;
    int lines;
  };
  const Row rows[] = {
      {"concrete with stirrups", 0, 1, true, "コンクリート", "ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＶＷＣＤ", 47},
      {"mortar code 0", 0, 0, false, "モルタル", "ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＶＷＣＤ＿ＮＯＴ", 44},
      {"code 2 counts as mortar", 0, 2, false, "モルタル", "ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＶＷＣＤ＿ＮＯＴ", 44},
      {"RT frame", 23, 1, true, "コンクリート", "ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＶＷＣＤ", 47},
  };
  for (const Row& r : rows) {
    FacingChapterCase w(r.kind);
    CHanJoukenFrm* f = w.Calc().GetJoukenFrm();
    f->m_nKeisan = 0;
    f->m_nZairyou = r.material;
    f->m_Anzen.m_dGammaBVsd = 1.1;
    f->m_Tokusei.m_dFck = 18.0;
    CHanResult* range = w.AddRange(0);
    CHanResTekkin* bars = nullptr;
    if (auto* waku = dynamic_cast<CHanResultWaku*>(range)) {
      waku->m_ResWaku.m_Waku.m_Stirrup.m_bUse = r.stirrups;
      waku->m_ResWaku.m_Waku.m_dH = 300;
      waku->m_ResWaku.m_Waku.m_dB = 300;
      bars = &waku->m_TekkinSeinou;
      bars->m_dKankaku = 150;
    } else if (auto* rtf = dynamic_cast<CHanResultRtf*>(range)) {
      rtf->m_ResRtf.m_Rtf.m_Stirrup.m_bUse = r.stirrups;
      rtf->m_TekkinSeinou.m_dKankaku = 150;
    }
    ASSERT_TRUE(range) << r.what;
    if (bars) bars->m_nHonsu = 4;
    w.Run();
    const std::vector<CString> expected = {"ＺＰ＿ＦＲＡＭＥ",
                                           "ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ",
                                           "ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＰＢ",
                                           "ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＭＵＤ",
                                           r.vwcd,
                                           "ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＶＹＤ",
                                           "ＺＰ＿ＦＲＡＭＥ＿ＲＥＳ"};
    EXPECT_EQ(w.Content(), expected) << r.what;
    EXPECT_EQ(w.writer.m_nLine, 2 + r.lines) << r.what;
    EXPECT_EQ(w.At("ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ", "ＦｒａｍｅＭ"), CString(r.frameM)) << r.what;
    EXPECT_EQ(w.At("ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ", "γｂ３"), CString(r.stirrups ? "1.10" : "-")) << r.what;
    EXPECT_EQ(w.At("ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＭＵＤ", "γＭａ"), CString("1.00")) << r.what;
    EXPECT_EQ(w.At("ＺＰ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＶＹＤ", "γＶａ"), CString("1.00")) << r.what;
    const CString stirrup = w.At("ＺＰ＿ＦＲＡＭＥ＿ＲＥＳ", "Ｓｔｉｒｒｕｐ");
    if (r.stirrups) {
      EXPECT_EQ(stirrup.str().rfind("150 － ", 0), 0u) << r.what << stirrup.str();
    } else {
      EXPECT_EQ(stirrup, CString("-")) << r.what;
    }
    EXPECT_EQ(w.At("ＺＰ＿ＦＲＡＭＥ＿ＲＥＳ", "Ｒｅｓｕｌｔ"),
              CString(r.kind == 23 ? "RTフレーム工法　設計計算結果" : "設計計算結果"))
        << r.what;
    EXPECT_EQ(w.At("ＺＰ＿ＦＲＡＭＥ＿ＲＥＳ", "σｃｋ"), CString("18")) << r.what;
    if (r.kind == 0) {
      EXPECT_EQ(w.At("ＺＰ＿ＦＲＡＭＥ＿ＲＥＳ", "ｈ"), CString("300")) << r.what;
    }
    worddocs::ExpectAllInTemplate(w.rec.log, "TAL_HOUKOKU");
  }
}

// The frame conditions by allowable stresses: σsa 160, σca 8.0, τca 0.39,
// τoa 1.6 and σck 18 N/mm2.
void ByAllowableStresses(FacingChapterCase& w) {
  CHanJoukenFrm* f = w.Calc().GetJoukenFrm();
  f->m_nKeisan = 1;
  f->m_Ouryoku.m_dSigmaSa = 160.0;
  f->m_Ouryoku.m_dSigmaCa = 8.0;
  f->m_Ouryoku.m_dTauCa = 0.39;
  f->m_Ouryoku.m_dTauOa = 1.6;
  f->m_Ouryoku.m_dSigmaCk = 18.0;
}

// By allowable stresses: a stress equal to its allowable value passes, one
// above it fails; 10 + 4 × 4 + 7 = 33 lines.
TEST(WordStage0FrameCast, AllowableStresses) {
  FacingChapterCase w(0);
  ByAllowableStresses(w);
  auto* r = w.AddRange<CHanResultWaku>(0);
  ASSERT_TRUE(r);
  CHanResTekkinKyoyou& bars = r->m_TekkinKyoyou;
  bars.m_dSigmaS = 160.0;  // equal: passes
  bars.m_dSigmaC = 8.5;    // above: fails
  bars.m_dTau = 0.2;
  bars.m_dTauO = 1.0;
  w.Run();
  const std::vector<CString> expected = {"ＺＰ＿ＦＲＡＭＥ",
                                         "ＺＰ＿ＦＲＡＭＥ＿ＡＬＬＯＷ",
                                         "ＺＰ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＣＯＭＰＲＥＳＳ",
                                         "ＺＰ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＴＥＮＳＩＬＥ",
                                         "ＺＰ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＳＨＥＡＲ",
                                         "ＺＰ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＡＤＨＥＳＩＶＥ",
                                         "ＺＰ＿ＦＲＡＭＥ＿ＲＥＳ"};
  EXPECT_EQ(w.Content(), expected);
  EXPECT_EQ(w.writer.m_nLine, 2 + 33);
  EXPECT_EQ(w.At("ＺＰ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＣＯＭＰＲＥＳＳ", "σｓ"), CString("160.0"));
  EXPECT_EQ(w.At("ＺＰ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＣＯＭＰＲＥＳＳ", "Ｅｖａ"), CString("OK"));
  EXPECT_EQ(w.At("ＺＰ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＴＥＮＳＩＬＥ", "≦"), CString("＞"));
  EXPECT_EQ(w.At("ＺＰ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＴＥＮＳＩＬＥ", "Ｅｖａ"), CString("OUT"));
  EXPECT_EQ(w.At("ＺＰ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＳＨＥＡＲ", "Ｅｖａ"), CString("OK"));
  EXPECT_EQ(w.At("ＺＰ＿ＦＲＡＭＥ＿ＲＥＳ", "σｃｋ"), CString("18"));
  EXPECT_EQ(w.At("ＺＰ＿ＦＲＡＭＥ＿ＲＥＳ", "Ｓｔｉｒｒｕｐ"), CString("-"));
  worddocs::ExpectAllInTemplate(w.rec.log, "TAL_HOUKOKU");
}

// An RT frame under allowable stresses writes no block for its ranges, yet
// each counts: the second range still comes after a page break, as (2).
TEST(WordStage0FrameCast, RtFrameAllowableCountsSilently) {
  FacingChapterCase w(23);
  w.Calc().GetJoukenFrm()->m_nKeisan = 1;
  w.AddRange(0);
  w.AddRange(0);
  w.Run();
  EXPECT_EQ(w.Content(), std::vector<CString>{"ＺＰ＿ＦＲＡＭＥ"});
  EXPECT_EQ(w.Count("ＳｅｔＲｅｔｕｒｎ"), 2);
  EXPECT_EQ(w.writer.m_nLine, 0);
  EXPECT_EQ(w.rec.log.Of(WordCall::SetField).back().text, CString("モルタル"));
}

// ---- The trapezoid frame ----

// By limit states, the two members side by side: with pb 0.02 the ratio limit
// is 0.75 × 0.02 = 0.015; member 1 (p 0.010) passes, member 2 (p 0.020)
// fails, and so does its moment pair although γM 0.50 ≤ 1.0.
// 10 + 7 + 8 + 8 + 7 = 40 lines.
TEST(WordStage0FrameTrapezoid, LimitStates) {
  FacingChapterCase w(17);
  CHanJoukenFrm* f = w.Calc().GetJoukenFrm();
  f->m_nKeisan = 0;
  f->m_nZairyou = 1;
  f->m_Tokusei.m_dFck = 24.0;
  auto* r = w.AddRange<CHanResultDaik>(0);
  ASSERT_TRUE(r);
  r->m_Judge.m_dPb = 0.02;
  CHanResTekkinDaikSeinou& bars = r->m_TekkinSeinou;
  bars.m_nHonsu = 2;
  bars.m_M.m_dP[0] = 0.010;
  bars.m_M.m_dP[1] = 0.020;
  bars.m_M.m_dSyousaMud[0] = 0.5;
  bars.m_M.m_dSyousaMud[1] = 0.5;
  w.Run();
  const std::vector<CString> expected = {"ＺＰ＿ＦＲＡＭＥ",
                                         "ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ",
                                         "ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＰＢ",
                                         "ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＭＵＤ",
                                         "ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＶＹＤ",
                                         "ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＲＥＳ"};
  EXPECT_EQ(w.Content(), expected);
  EXPECT_EQ(w.writer.m_nLine, 2 + 40);
  EXPECT_EQ(w.At("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ", "ＦｒａｍｅＭ"), CString("コンクリート"));
  EXPECT_EQ(w.At("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＰＢ", "ｐａ１"), CString("0.01500"));
  EXPECT_EQ(w.At("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＰＢ", "Ｅｖａ１"), CString("OK"));
  EXPECT_EQ(w.At("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＰＢ", "≦２"), CString("＞"));
  EXPECT_EQ(w.At("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＭＵＤ", "γＭ２"), CString("0.50"));
  EXPECT_EQ(w.At("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＭＵＤ", "Ｅｖａ１"), CString("OK"));
  EXPECT_EQ(w.At("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＬＩＭＩＴ＿ＭＵＤ", "Ｅｖａ２"), CString("OUT"));
  EXPECT_EQ(w.At("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＲＥＳ", "σｃｋ"), CString("24"));
  EXPECT_EQ(w.At("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＲＥＳ", "ｎ"), CString("2"));
  for (const char* none : {"Ｒｅｓｕｌｔ", "Ｓｔｉｒｒｕｐ", "ｐｂ", "γＭａ", "γＶａ", "Ｖｗｃｄ", "γｂ３"})
    EXPECT_TRUE(w.rec.log.FieldAtBlock(w.Index("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＲＥＳ"), none).IsEmpty()) << none;
  worddocs::ExpectAllInTemplate(w.rec.log, "TAL_HOUKOKU");
}

// By allowable stresses: member 1 at its allowable steel stress passes,
// member 2 above it fails; 8 + 4 × 7 + 7 = 43 lines.
TEST(WordStage0FrameTrapezoid, AllowableStresses) {
  FacingChapterCase w(17);
  CHanJoukenFrm* f = w.Calc().GetJoukenFrm();
  f->m_nKeisan = 1;
  f->m_Ouryoku.m_dSigmaSa = 160.0;
  f->m_Ouryoku.m_dSigmaCk = 18.0;
  auto* r = w.AddRange<CHanResultDaik>(0);
  ASSERT_TRUE(r);
  r->m_TekkinKyoyou.m_dSigmaS[0] = 160.0;
  r->m_TekkinKyoyou.m_dSigmaS[1] = 170.0;
  w.Run();
  EXPECT_EQ(w.Count("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＡＬＬＯＷ"), 1);
  EXPECT_EQ(w.writer.m_nLine, 2 + 43);
  const char* block = "ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＡＬＬＯＷ＿ＣＯＭＰＲＥＳＳ";
  EXPECT_EQ(w.At(block, "σｓ１"), CString("160.0"));
  EXPECT_EQ(w.At(block, "Ｅｖａ１"), CString("OK"));
  EXPECT_EQ(w.At(block, "σｓ２"), CString("170.0"));
  EXPECT_EQ(w.At(block, "≦２"), CString("＞"));
  EXPECT_EQ(w.At(block, "Ｅｖａ２"), CString("OUT"));
  EXPECT_EQ(w.At("ＺＰ＿ＤＫＦ＿ＦＲＡＭＥ＿ＲＥＳ", "σｃｋ"), CString("18"));
  worddocs::ExpectAllInTemplate(w.rec.log, "TAL_HOUKOKU");
}

// ---- The spider net and the HD net ----

// A plate that fails To ≤ TA, and a collapse check that cannot hold (the
// range has no spacings, so no collapse case is found): each net its own
// texts; the collapse block is written all the same. 7 + 5 + 2 + 14 = 28
// lines.
TEST(WordStage0FrameNets, FailingChecksKeepTheirWording) {
  struct Row {
    int kind;
    bool loadOk;
    const char* input;
    const char* shallow;
    const char* result;
    const char* collapse;
  };
  const Row rows[] = {
      {9, false, "ＺＰ＿ＫＭＮ＿ＰＡＮＥＬ＿ＩＮＰ", "ＺＰ＿ＫＭＮ＿ＰＡＮＥＬ＿ＳＨＡＬＬＯＷ",
       "クモの巣ネット工法で当計画に適用する規格が存在しない。", "期待でない。"},
      {18, false, "ＺＰ＿ＨＤＮ＿ＰＡＮＥＬ＿ＩＮＰ", "ＺＰ＿ＨＤＮ＿ＰＡＮＥＬ＿ＳＨＡＬＬＯＷ",
       "HDネット工法で当計画に適用する規格が存在しない。", "期待できない。"},
      {9, true, "ＺＰ＿ＫＭＮ＿ＰＡＮＥＬ＿ＩＮＰ", "ＺＰ＿ＫＭＮ＿ＰＡＮＥＬ＿ＳＨＡＬＬＯＷ",
       "したがって、支圧板(クモ用プレ－ト)KP-10を採用する。", "期待でない。"},
      {18, true, "ＺＰ＿ＨＤＮ＿ＰＡＮＥＬ＿ＩＮＰ", "ＺＰ＿ＨＤＮ＿ＰＡＮＥＬ＿ＳＨＡＬＬＯＷ",
       "したがって、支圧板(HDプレ－ト)KP-10を採用する。", "期待できない。"},
  };
  for (const Row& r : rows) {
    FacingChapterCase w(r.kind);
    CHanResultNiji* n = w.AddPlate(0);
    n->m_Res.Judge = r.loadOk ? 1 : 0;
    w.Run();
    const std::vector<CString> expected = {"ＺＰ＿ＦＲＡＭＥ", r.input, "ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ",
                                           "ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ", r.shallow};
    EXPECT_EQ(w.Content(), expected) << r.kind;
    EXPECT_EQ(w.writer.m_nLine, 2 + 28) << r.kind;
    EXPECT_EQ(w.At(r.input, "Ｓｕｂｓｅｃｔｉｏｎ"), CString("(1) のり面工範囲 1の検討")) << r.kind;
    EXPECT_EQ(w.At(r.input, "ＴＡ"), CString("50.0")) << r.kind;
    const char* formula = "ＺＰ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ";
    EXPECT_EQ(w.At(formula, "Ｔｏ"), CString("21.000")) << r.kind;
    EXPECT_EQ(w.At(formula, "≦"), CString(r.loadOk ? "≦" : "＞")) << r.kind;
    EXPECT_EQ(w.At(formula, "Ｅｖａ"), CString(r.loadOk ? "OK" : "OUT")) << r.kind;
    EXPECT_EQ(w.At("ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ", "Ｒｅｓｕｌｔ"), CString(r.result)) << r.kind;
    EXPECT_EQ(w.At(r.shallow, "≧"), CString("＜")) << r.kind;
    EXPECT_EQ(w.At(r.shallow, "Ｅｖａ"), CString("OUT")) << r.kind;
    EXPECT_EQ(w.At(r.shallow, "Ｒｅｓｕｌｔ"), CString(r.collapse)) << r.kind;
    EXPECT_EQ(w.At(r.shallow, "Ｆｓ"), CString()) << r.kind;
    worddocs::ExpectAllInTemplate(w.rec.log, "TAL_HOUKOKU");
  }
}

// ---- The GTF pressure plate ----

// Without the ground check: none of "Ａ", "ｑａ", "ｑ"; To in three decimals
// on the "＿ＴＯ" block; μ in two decimals; 7 + 2 + 4 + 2 = 15 lines. With
// it: a plate passing To ≤ TA but failing q ≤ qa is not adopted;
// 9 + 2 + 4 + 4 + 2 = 21 lines. The collapse check, asked for by the plate's
// data, cannot hold without the range's spacings: "期待できない。", γPa
// "1.00"; 18 lines more.
TEST(WordStage0FrameGtf, GroundAndCollapse) {
  struct Row {
    const char* what;
    bool ground;
    int jibanOk;
    bool collapse;
    std::vector<CString> blocks;
    int lines;
    const char* result;
  };
  const Row rows[] = {
      {"no ground check", false, 1, false,
       {"ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＩＮＰ", "ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＴＯ",
        "ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ", "ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ"},
       15, "したがって、ＧＴＦ受圧板　KP-10　を採用する。"},
      {"ground fails", true, 0, false,
       {"ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＩＮＰ＿ＧＲＯＵＮＤ", "ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＴＯＱ",
        "ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ", "ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ＿ＴＯ",
        "ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ"},
       21, "したがって、ＧＴＦ受圧板　KP-10　は採用できない。"},
      {"collapse check", false, 1, true,
       {"ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＩＮＰ", "ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＴＯ",
        "ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ", "ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ",
        "ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＳＨＡＬＬＯＷ"},
       33, "したがって、ＧＴＦ受圧板　KP-10　を採用する。"},
  };
  for (const Row& r : rows) {
    FacingChapterCase w(25);
    CHanResultNiji* n = w.AddPlate(0);
    n->m_bJiban = r.ground ? 1 : 0;
    n->m_dQa = 100.0;
    n->m_Res.JibanQ = 120.0;
    n->m_Res.JibanOk = r.jibanOk;
    if (!n->m_pResGtf) n->m_pResGtf = new CHanResGtf;
    n->m_pResGtf->GtfRow.NakanukeOn = r.collapse ? 1 : 0;
    w.Run();
    std::vector<CString> expected = {"ＺＰ＿ＦＲＡＭＥ"};
    expected.insert(expected.end(), r.blocks.begin(), r.blocks.end());
    EXPECT_EQ(w.Content(), expected) << r.what;
    EXPECT_EQ(w.writer.m_nLine, 2 + r.lines) << r.what;
    EXPECT_EQ(w.At("ＺＰ＿ＰＡＮＥＬ＿ＲＥＳＵＬＴ", "Ｒｅｓｕｌｔ"), CString(r.result)) << r.what;
    EXPECT_EQ(w.At(r.blocks[0].c_str(), "μ"), CString("0.70")) << r.what;
    EXPECT_EQ(w.At(r.blocks[1].c_str(), "Ｔｏ"), CString("21.000")) << r.what;
    EXPECT_EQ(w.Set("Ａ"), r.ground) << r.what;
    EXPECT_EQ(w.Set("ｑａ"), r.ground) << r.what;
    EXPECT_EQ(w.Set("ｑ"), r.ground) << r.what;
    if (r.ground) {
      EXPECT_EQ(w.At("ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ＿ＴＯ", "≦"), CString("＞")) << r.what;
    }
    if (r.collapse) {
      const char* block = "ＺＰ＿ＧＴＦ＿ＰＡＮＥＬ＿ＳＨＡＬＬＯＷ";
      EXPECT_EQ(w.At(block, "γＰａ"), CString("1.00"));
      EXPECT_EQ(w.At(block, "γｉ"), CString("1.20"));  // the data's default
      EXPECT_EQ(w.At(block, "Ｅｖａ１"), CString("OUT"));
      EXPECT_EQ(w.At(block, "Ｅｖａ２"), CString("OUT"));
      EXPECT_EQ(w.At(block, "Ｐｄ"), CString());
      EXPECT_EQ(w.At(block, "Ｒｅｓｕｌｔ"), CString("期待できない。"));
    }
    worddocs::ExpectAllInTemplate(w.rec.log, "TAL_HOUKOKU");
  }
}

// ---- The prest net ----

// The connection by the spec name: a wire ("WRφ") never shows the ground
// block; "□" makes a square plate; "SNR" always names φ14.5(SNR490). Lines:
// wire 4 + 4 + 10 + 9 = 27, bar with the ground check 4 + 9 + 10 + 9 = 32.
TEST(WordStage0FramePsn, ConnectionBySpecName) {
  struct Row {
    const char* spec;
    bool barOk;
    bool pinOk;
    std::vector<CString> blocks;
    int lines;
    std::map<std::string, std::string> fields;  // block|field -> text
  };
  const Row rows[] = {
      {"WRφ10-500", true, false,
       {"ＺＰ＿ＰＡＮＥＬ", "ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＴＹＰＥ", "ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＷＩＲＥ", "ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＷＩＲＥ＿ＰＩＮ"},
       27,
       {{"ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＴＹＰＥ|Ｐｌａｔｅ", "φ500"},
        {"ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＷＩＲＥ|Ｒｅｓｕｌｔ", "よって、連結ワイヤーはφ16を用いる。"},
        {"ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＷＩＲＥ＿ＰＩＮ|Ｅｖａ", "OUT"},
        {"ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＷＩＲＥ＿ＰＩＮ|Ｒｅｓｕｌｔ", "以上より、ワイヤー留めピンはせん断に対して不安定である。"}}},
      {"□SNR-500", true, true,
       {"ＺＰ＿ＰＡＮＥＬ", "ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ", "ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＢＡＲ", "ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＰＩＮ"},
       32,
       {{"ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ|Ｒｅｓｕｌｔ", "よって、受圧板は□500を用いる。"},
        {"ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ|ｑｊ", "42.00"},
        {"ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＢＡＲ|Ｒｅｓｕｌｔ", "よって、連結鋼棒はφ14.5(SNR490)を用いる。"},
        {"ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＰＩＮ|Ｒｅｓｕｌｔ", "よって、鋼棒留めピンはせん断に対して安全である。"}}},
      {"P-500", false, true,
       {"ＺＰ＿ＰＡＮＥＬ", "ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＧＲＯＵＮＤ", "ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＢＡＲ", "ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＰＩＮ"},
       32,
       {{"ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＢＡＲ|≦", "＞"},
        {"ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＢＡＲ|Ｒｅｓｕｌｔ", "以上より、連結鋼棒に作用する引張り力を満足する連結鋼棒は存在しない。"},
        {"ＺＰ＿ＰＳＮ＿ＰＡＮＥＬ＿ＢＡＲ|Ｔｔ", "12.50"}}},
  };
  for (const Row& r : rows) {
    FacingChapterCase w(19);
    CHanResultNiji* n = w.AddPlate(0);
    n->m_Res.Niji.KikakuName = r.spec;
    n->m_Res.Niji.Tate = 500;
    n->m_bJiban = 1;
    n->m_dQa = 100.0;
    n->m_Res.JibanQ = 42.0;
    if (!n->m_pResPsn) n->m_pResPsn = new CHanResPsn;
    n->m_pResPsn->BarPhi = 16.0;
    n->m_pResPsn->Pc = 12.5;
    n->m_pResPsn->BarOk = r.barOk;
    n->m_pResPsn->PinOk = r.pinOk;
    w.Run();
    std::vector<CString> expected = {"ＺＰ＿ＦＲＡＭＥ"};
    expected.insert(expected.end(), r.blocks.begin(), r.blocks.end());
    EXPECT_EQ(w.Content(), expected) << r.spec;
    EXPECT_EQ(w.writer.m_nLine, 2 + r.lines) << r.spec;
    EXPECT_EQ(w.At("ＺＰ＿ＰＡＮＥＬ", "Ｆｒａｍｅ"), CString("プレストネット工法の規格")) << r.spec;
    for (const auto& [key, text] : r.fields) {
      const size_t bar = key.find('|');
      EXPECT_EQ(w.At(key.substr(0, bar).c_str(), key.substr(bar + 1).c_str()), CString(text)) << r.spec << " " << key;
    }
    EXPECT_FALSE(w.Set("Ｔｄ"));
    EXPECT_FALSE(w.Set("μ"));
    worddocs::ExpectAllInTemplate(w.rec.log, "TAL_HOUKOKU");
  }
}

// ---- The power net ----

// The first range only, without sub-heading or page break, whatever the
// ranges; Pmax is the larger of cases A (7.25) and B (8.5); the judgements as
// stored. 5 + 11 + 8 + 4 + 11 + 8 = 47 lines.
TEST(WordStage0FramePwn, FirstRangeOnly) {
  FacingChapterCase w(24);
  CHanResultArray* a = w.pattern->GetHanResultArray(0);
  a->m_dTsaMin = 30.0;
  a->m_dTpaMin = 20.0;
  CHanResultNiji* n = w.AddPlate(0);
  w.AddPlate(0);
  if (!n->m_pResPwn) n->m_pResPwn = new CHanResPwn;
  CHanResPwn& pwn = *n->m_pResPwn;
  pwn.PAMax = 7.25;
  pwn.PBMax = 8.5;
  pwn.JudgeTsa = true;
  pwn.JudgePR = false;
  pwn.JudgeTpa = true;
  pwn.PwnRow.m_Ami.DROk = true;
  w.Run();
  const std::vector<CString> expected = {"ＳｅｔＲｅｔｕｒｎ",
                                         "ＺＰ＿ＦＲＡＭＥ",
                                         "ＺＰ＿ＰＷＮ＿ＰＡＮＥＬ＿ＴＹＰＥ",
                                         "ＺＰ＿ＰＷＮ＿ＰＡＮＥＬ＿ＮＥＴ",
                                         "ＺＰ＿ＰＷＮ＿ＰＡＮＥＬ＿ＢＡＲ",
                                         "ＺＰ＿ＰＷＮ＿ＣＨＥＣＫ",
                                         "ＺＰ＿ＰＷＮ＿ＣＨＥＣＫ＿ＮＥＴ",
                                         "ＺＰ＿ＰＷＮ＿ＣＨＥＣＫ＿ＢＡＲ"};
  EXPECT_EQ(w.Blocks(), expected);
  EXPECT_EQ(w.writer.m_nLine, 2 + 47);
  EXPECT_FALSE(w.Set("Ｓｕｂｓｅｃｔｉｏｎ"));
  EXPECT_FALSE(w.Set("Ｔｄ"));
  EXPECT_EQ(w.At("ＺＰ＿ＰＷＮ＿ＰＡＮＥＬ＿ＮＥＴ", "ＤＲ"), CString("180"));  // the data's defaults
  EXPECT_EQ(w.At("ＺＰ＿ＰＷＮ＿ＰＡＮＥＬ＿ＮＥＴ", "γＲ"), CString("1.5"));
  EXPECT_EQ(w.At("ＺＰ＿ＰＷＮ＿ＰＡＮＥＬ＿ＮＥＴ", "Ｒｅｓｕｌｔ"), CString("安全である。"));
  EXPECT_EQ(w.At("ＺＰ＿ＰＷＮ＿ＰＡＮＥＬ＿ＢＡＲ", "Ｔｓａ"), CString("30.000"));
  EXPECT_EQ(w.At("ＺＰ＿ＰＷＮ＿ＣＨＥＣＫ＿ＮＥＴ", "Ｐｍａｘ"), CString("8.500"));
  EXPECT_EQ(w.At("ＺＰ＿ＰＷＮ＿ＣＨＥＣＫ＿ＮＥＴ", "≦"), CString("＞"));
  EXPECT_EQ(w.At("ＺＰ＿ＰＷＮ＿ＣＨＥＣＫ＿ＮＥＴ", "Ｒｅｓｕｌｔ"), CString("不安定である。"));
  EXPECT_EQ(w.At("ＺＰ＿ＰＷＮ＿ＣＨＥＣＫ＿ＢＡＲ", "Ｔｐａ"), CString("20.000"));
  EXPECT_EQ(w.At("ＺＰ＿ＰＷＮ＿ＣＨＥＣＫ＿ＢＡＲ", "Ｅｖａ"), CString("OK"));
  worddocs::ExpectAllInTemplate(w.rec.log, "TAL_HOUKOKU");
}

// ---- The SERAC panels ----

// One list line per member row of slip A: the range named on its first line,
// the last line of a range and of the list in the second data block; the
// panels' member counts 1 and 2. 2 + 20 + 1 + 3 + 3 = 29 lines.
TEST(WordStage0FrameSvl, ListByRange) {
  FacingChapterCase w(22);
  CHanResultArray* a = w.pattern->GetHanResultArray(0);
  for (int area : {0, 0, 1}) {
    auto* h = new CHanHokyo;
    h->m_nAreaNo = area;
    a->m_aHokyo.Add(h);
  }
  w.AddRange<CHanResultNiji>(0);
  w.Run();
  const std::vector<CString> expected = {"ＺＰ＿ＦＲＡＭＥ",
                                         "ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿μ",
                                         "ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＴＩＴＬＥ",
                                         "ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＨＥＡＤ",
                                         "ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＤＡＴＡ１",
                                         "ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＤＡＴＡ２",
                                         "ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＤＡＴＡ２"};
  EXPECT_EQ(w.Content(), expected);
  EXPECT_EQ(w.writer.m_nLine, 29);
  EXPECT_EQ(w.At("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿μ", "ｎＳ"), CString("1"));
  EXPECT_EQ(w.At("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＴＹＰＥ＿μ", "ｎＤ"), CString("2"));
  EXPECT_EQ(w.At("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＤＡＴＡ１", "Ｒｎｇ"), CString("範囲 1"));
  EXPECT_EQ(w.At("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＤＡＴＡ２", "Ｒｎｇ", 0), CString(" "));
  EXPECT_EQ(w.At("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＤＡＴＡ２", "Ｒｎｇ", 1), CString("範囲 2"));
  EXPECT_EQ(w.At("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＤＡＴＡ２", "Ｎｏ", 1), CString("3段目"));
  EXPECT_EQ(w.At("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＤＡＴＡ１", "ＴｏＮ"), CString("-"));  // no force
  worddocs::ExpectAllInTemplate(w.rec.log, "TAL_HOUKOKU");
}

// Thirty lines in one range: the page (46 lines) holds the heading (2), the
// type block (20), the title (1), the head (3) and 20 lines, the 20th in the
// second data block; then a break, the head again and the range named again.
TEST(WordStage0FrameSvl, PageFitting) {
  FacingChapterCase w(22);
  CHanResultArray* a = w.pattern->GetHanResultArray(0);
  for (int k = 0; k < 30; ++k) {
    auto* h = new CHanHokyo;
    h->m_nAreaNo = 0;
    a->m_aHokyo.Add(h);
  }
  w.AddRange<CHanResultNiji>(0);
  w.Run();
  EXPECT_EQ(w.Count("ＳｅｔＲｅｔｕｒｎ"), 2);
  EXPECT_EQ(w.Count("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＨＥＡＤ"), 2);
  EXPECT_EQ(w.Count("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＤＡＴＡ２"), 2);
  const size_t head2 = w.Index("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＨＥＡＤ", 1);
  EXPECT_EQ(w.Blocks()[head2 - 1], CString("ＳｅｔＲｅｔｕｒｎ"));
  EXPECT_EQ(w.Blocks()[head2 - 2], CString("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＤＡＴＡ２"));
  EXPECT_EQ(w.At("ＺＰ＿ＳＶＬ＿ＰＡＮＥＬ＿ＬＩＳＴ＿ＤＡＴＡ２", "Ｎｏ", 0), CString("20段目"));
  EXPECT_EQ(w.rec.log.FieldAtBlock(head2 + 1, "Ｒｎｇ"), CString("範囲 1"));
  EXPECT_EQ(w.rec.log.FieldAtBlock(head2 + 1, "Ｎｏ"), CString("21段目"));
  EXPECT_EQ(w.writer.m_nLine, 3 + 10);
}

// ---- The chapter in a written report ----

using FacingReportStage0 = word_stage0_fixture::Stage0WithResults;

// A complete report (報告書) of a facing family written from the packed
// template: the paragraph texts of document.xml, one a line.
std::string FacingReportTexts(FacingChapterCase& w) {
  word_stage0_fixture::PrintSettingsReset reset;
  FacingReportStage0 stage;
  stage.SetCasePtr(w.c);
  w.writer.SetStage(&stage, nullptr, nullptr, nullptr, nullptr);
  CStageManage::SetPrnForm(0, 0, 1);
  plat::ScopedWordOutput builtIn{[] { return std::unique_ptr<WordOutput>(new DocxWordOutput()); }};
  worddocs::PackTemplate(worddocs::TemplateFolder("TAL_HOUKOKU"), w.dir.File("TAL_HOUKOKU.docx"));
  w.desk->ScriptFile(w.dir.File("report.docx").c_str());
  const int written = w.writer.WordStart(0, 0, 0);
  w.writer.SetStage(nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(written, 1);
  if (written != 1) return {};
  worddocs::Package p = worddocs::ReadPackage(w.dir.File("report.docx"));
  const plat::ZipEntry* part = p.Part("word/document.xml");
  pugi::xml_document doc;
  EXPECT_TRUE(part && worddocs::LoadXml(doc, std::string(part->data.begin(), part->data.end())));
  std::string all;
  for (const std::string& t : worddocs::ParagraphTexts(doc)) all += t + "\n";
  return all;
}

// The bar checks by allowable stresses in a written report, cast and
// trapezoid frame: each stress on its line with the allowable value it is
// judged against, symbol and number (σsa 160, σca 8.0, τca 0.39, τoa 1.6
// N/mm2): "σs ＝ 160.0 N/mm2 ≦ σsa ＝ 160 N/mm2　…　OK", σc 8.50 ＞ 8.0 OUT,
// τc 0.200 ≦ 0.39, τo 1.00 ≦ 1.6; the trapezoid's second member σs 170.0 ＞
// 160 OUT. They read "≦ σsa　…　OK", the number only on the line above, and
// the trapezoid's members "部材1　160.0 N/mm2", without the stress's symbol.
TEST(WordStage0FrameChapter, StressChecksCarryTheirAllowableValues) {
  struct Expected {
    const char* stress;
    double value, limit;
  };
  for (int kind : {0, 17}) {
    SCOPED_TRACE(kind);
    FacingChapterCase w(kind);
    ByAllowableStresses(w);
    std::vector<Expected> expected;
    if (kind == 0) {
      CHanResTekkinKyoyou& bars = w.AddRange<CHanResultWaku>(0)->m_TekkinKyoyou;
      bars.m_dSigmaS = 160.0;
      bars.m_dSigmaC = 8.5;
      bars.m_dTau = 0.2;
      bars.m_dTauO = 1.0;
      expected = {{"σs", 160.0, 160}, {"σc", 8.5, 8.0}, {"τc", 0.2, 0.39}, {"τo", 1.0, 1.6}};
    } else {
      hanprinttest::SetDaikStresses(w.AddRange<CHanResultDaik>(0)->m_TekkinKyoyou, {160.0, 8.5, 0.2, 1.0},
                                    {170.0, 2.4, 0.25, 1.2});
      expected = {{"σs", 160.0, 160}, {"σs", 170.0, 160}, {"σc", 8.5, 8.0},  {"σc", 2.4, 8.0},
                  {"τc", 0.2, 0.39},  {"τc", 0.25, 0.39}, {"τo", 1.0, 1.6}, {"τo", 1.2, 1.6}};
    }
    const std::vector<std::string> lines = hanprinttest::LinesOfPage(FacingReportTexts(w));
    const std::vector<hanprinttest::StressCheck> checks = hanprinttest::ExpectStressChecksWhole(lines, "Word");
    ASSERT_EQ(checks.size(), expected.size());
    for (size_t i = 0; i < checks.size(); ++i) {
      EXPECT_EQ(checks[i].stress, expected[i].stress) << i;
      EXPECT_DOUBLE_EQ(checks[i].value, expected[i].value) << i;
      EXPECT_DOUBLE_EQ(checks[i].limit, expected[i].limit) << i;
    }
  }
}

// A report per facing family unzips with the facing chapter after the
// reinforcement chapter's sections, and each family's member texts after the
// chapter heading, all in block order. The members that write a section per
// range open it with "(1) のり面工範囲 1の検討"; the SERAC panels list their
// rows instead, naming the range on its first row "範囲 1".
// Hand values: Td of arc A 30.0 kN, μ 0.7, To = 0.7 × 30.0 = 21.000 kN.
TEST(WordStage0FrameChapter, AReportPerFamilyUnzipsInBlockOrder) {
  struct Family {
    const char* what;
    int kind;
    std::vector<const char*> member;  // the member's texts, in order
  };
  const char* const range1 = "(1) のり面工範囲 1の検討";
  const std::vector<Family> families = {
      {"cast frame", 0, {range1, "1) 限界状態設計法による照査", "2) 鉄筋比の照査"}},
      {"pressure plate", 2, {range1, "設計引張り力　Td ＝ 30.000 kN", "のり面工に作用する力　To ＝ 21.000 kN",
                             "2) 使用製品", "KP-10"}},
      {"unit net", 20, {range1, "設計引張り力　Td ＝ 30.000 kN", "2) 使用製品", "補強材の間隔　l1×l2 ＝ "}},
      {"SERAC panels", 22, {"セラックパネルの照査", "1) パネルの種類", "　To ＝ μ・Td（μ ＝ 0.70）",
                            "3) 各段の照査", "範囲 1　1段目"}},
      {"HALU", 37, {range1, "【常時】", "のり面工に作用する力　To ＝ 21.000 kN", "2) 使用製品（標準タイプ）",
                   "2) 使用製品（ハーフタイプ）", "3) 許容荷重の照査"}},
  };
  for (const Family& f : families) {
    FacingChapterCase w(f.kind);
    if (f.kind == 2) {
      w.AddPlate(0);
    } else {
      if (f.kind == 22) {
        auto* h = new CHanHokyo;
        h->m_nAreaNo = 0;
        w.pattern->GetHanResultArray(0)->m_aHokyo.Add(h);
      }
      w.AddRange(0);
    }
    const std::string all = FacingReportTexts(w);
    std::vector<const char*> wanted = {"4. 補強材の設計", "4.1 補強前斜面の安全性評価", "4.5 補強材の計算",
                                       "のり面工の検討"};
    wanted.insert(wanted.end(), f.member.begin(), f.member.end());
    size_t at = 0;
    for (const char* text : wanted) {
      const size_t found = all.find(text, at);
      ASSERT_NE(found, std::string::npos) << f.what << ": missing or out of order: " << text << "\n" << all;
      at = found;
    }
    // One range: no second sub-heading; the chapter is written once.
    EXPECT_EQ(all.find("(2) のり面工範囲"), std::string::npos) << f.what;
    EXPECT_EQ(all.find("のり面工の検討", all.find("のり面工の検討") + 1), std::string::npos) << f.what;
  }
}

}  // namespace

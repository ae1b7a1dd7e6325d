// The secondary-product report of the Word facing chapters: the dispatch by
// construction method, the common chapters with their fields and line
// counts, the type chapters of the families, the concluding sentence, on
// recorded runs checked against the template source, and one document
// written and taken apart.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_res_gtf.h"
#include "facing/check/han_res_net.h"
#include "facing/check/han_res_psn.h"
#include "facing/check/han_res_pwn.h"
#include "facing/check/han_result_niji.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/ui.h"
#include "platform/core/word_docx.h"
#include "platform/core/word_recording.h"
#include "stage/word/stage_print_word.h"
#include "tests/support/test_util.h"
#include "tests/stage/word_han_report.h"
#include "tests/support/word_docs.h"
#include "tests/support/word_template_tags.h"

namespace {

// A case of construction method `method` whose first array has one selected
// range covered by a product of facing kind `kind`: a 400 mm square plate,
// TA 50 kN, A 0.16 m2, W 12.5 kg; Td 30 kN from member row No. 3; two member
// rows 1.5 m apart in the range.
struct PanelCase {
  // Members are destroyed in reverse order, so the writer goes before the case, the databases and
  // the Word module that it points to. Keep the writer declared after them.
  plat::ScopedHeadlessUi ui;
  ScopedWordRecorder rec;
  CWordOutModule word;
  CCase c;
  CHanDBWaku dbWaku;
  CHanDBNiji dbNiji;
  // Held as a plain pointer because the constructor hands it to the case and Array() keeps reading
  // the result array through it.
  CHokyoPattern* pattern = new CHokyoPattern;
  CStagePrintWord writer;
  // Borrowed view of the one result in Array(), set by the constructor. Tests change the figures
  // through it, and the report then reads the same object.
  CHanResultNiji* r = nullptr;

  // Builds the smallest state from which the panel chapters can be written: case, conditions, one
  // result array and one selected result. `method` goes to the case and decides the dispatch,
  // while `kind` decides which result object is created. The two are independent, so method 0 can
  // be run with the HD net's kind 18. `kind` must be one whose result is a CHanResultNiji, because
  // the product data is filled in through that type.
  PanelCase(int method, int kind) {
    EXPECT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
    writer.m_pWord = &word;
    writer.SetCase(&c);
    c.SetKohoType(method);
    c.SetHkPattern(pattern, true);
    c.SetGenba("現場A");
    c.SetName("ケース1");
    CHanManager* han = c.GetHanManager();
    han->m_pDBWaku = &dbWaku;
    han->m_pDBNiji = &dbNiji;
    CHanJouken& j = Conditions();
    j.m_bCalc = 1;
    j.m_nKindHan = kind;
    // With 1 the design force To equals Td and the report prints μ as "-". Tests that set 0 get To
    // = μ × Td, here 0.7 × 30 = 21 kN.
    j.m_bToTd = 1;
    j.m_dMyu = 0.7;
    CHanResultArray* a = Array();
    a->m_pJouken = &j;
    a->m_pDBWaku = &dbWaku;
    a->m_pDBNiji = &dbNiji;
    a->m_nStage = 3;
    // The largest Td and the member it belongs to are stored figures, not worked out from the rows
    // below, so a test can name a member that has no row.
    a->m_dTdMax = 30.0;
    a->m_nNoTdMax = 3;
    CHanResult* res = CHanResult::CreateHanResult(j.GetHanType());
    res->SetData(&j, &dbWaku, &dbNiji, nullptr, nullptr, nullptr);
    res->m_nHokyoNum = 2;
    res->m_nAreaNo = 0;
    a->Add(res);
    // Index into the results just added, so 0 selects `res`. With -1 nothing is selected and the
    // report writes nothing.
    a->m_nSelect = 0;
    r = dynamic_cast<CHanResultNiji*>(res);
    EXPECT_NE(r, nullptr) << kind;
    CDataNiji& p = r->m_Res.Niji;
    p.HanName = "受圧板";
    p.KikakuName = "P-400";
    p.Tate = p.Yoko = 400.0;
    // Agrees with the plate sides: 0.4 m × 0.4 m = 0.16 m2. It is entered separately, so a test
    // that changes the sides does not change the area.
    p.A = 0.16;
    p.TA[0] = 50.0;
    p.W = 12.5;
    // Both verdicts start as passed. The concluding sentence adopts the product only while both
    // stay 1.
    r->m_Res.Judge = 1;
    r->m_Res.JibanOk = 1;
    // Set for all cases, but the ground block is written only after Ground() has switched the
    // check on.
    r->m_dQa = 300.0;
    // Rows at 0.75 m and 2.25 m, both with area number 0 like the result above, whose member count
    // of 2 they match.
    for (int i = 0; i < 2; ++i) {
      auto* h = new CHanHokyo;
      h->m_strKei = "D25";
      h->m_dAreaPos = 0.75 + 1.5 * i;
      h->m_dSuihei = 1.5;
      h->m_nAreaNo = 0;
      a->m_aHokyo.Add(h);
    }
    // The report starts from this slot. It is the same array that Array() returns, so changes made
    // after construction still reach the report.
    writer.m_pHanRes[0] = a;
  }
  // Takes back the borrowed module before the members are destroyed. `word` belongs to this
  // fixture and ends with it, so the writer must not still point to it.
  ~PanelCase() { writer.m_pWord = nullptr; }
  // These are the conditions the calculation ran with. The entered conditions are a separate
  // object, m_Jouken, which the custom SERAC panel test has to change instead.
  CHanJouken& Conditions() { return c.GetHanManager()->m_JoukenCalc; }
  CHanResultArray* Array() { return pattern->GetHanResultArray(0); }
  // The ground check with q = 188 kN/m2 against qa = 300.
  void Ground() {
    // Switches the ground check on and gives it a q to print. The verdict is JibanOk, which is
    // left alone: a test that wants a failed check sets that flag itself.
    r->m_bJiban = 1;
    r->m_Res.JibanQ = 188.0;
  }
  std::vector<CString> Blocks() const { return rec.log.Blocks(); }
  CString At(size_t block, const char* field) const { return rec.log.FieldAtBlock(block, field); }
  // Position of the first block with exactly this name, or Blocks().size() when there is none.
  // Tests use that second result both ways: less than the size means written, equal to the size
  // means left out. In a report of several passes it finds the first pass only.
  size_t IndexOf(const char* block) const {
    const std::vector<CString> b = Blocks();
    return static_cast<size_t>(std::find(b.begin(), b.end(), CString(block)) - b.begin());
  }
};

// Block names shared by several tests. They are in full-width characters and are compared exactly,
// so a half-width letter or underscore would make IndexOf report the block as absent.
const CString kPanelTitle = "ＺＰ＿ＴＩＴＬＥ";
const CString kPanelCase = "ＺＰ＿ＴＩＴＬＥ＿ＣＡＳＥ";
const CString kPanelInp = "ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ";
// Takes the place of the plain input block when the ground check is on and is one line longer, 7
// against 6.
const CString kPanelInpGround = "ＺＰ＿ＰＡＮＥＬ＿ＩＮＰ＿ＧＲＯＵＮＤ";
const CString kPanelType = "ＺＰ＿ＰＡＮＥＬ＿ＴＹＰＥ";
const CString kPanelTd = "ＺＰ＿ＤＥＳＩＧＮ＿ＴＤ";
const CString kPanelTdMax = "ＺＰ＿ＤＥＳＩＧＮ＿ＴＤ＿ＭＡＸ";
const CString kPanelFormula = "ＺＰ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ";
// Takes the place of the plain formula block when To is reduced by μ.
const CString kPanelFormulaMu = "ＺＰ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿μ";
const CString kPanelGround = "ＺＰ＿ＧＲＯＵＮＤ＿ＴＯ";
const CString kPanelResult = "ＺＰ＿ＦＲＡＭＥ＿ＲＥＳＵＬＴ";

// Runs the whole report for one method and kind at a time and compares both the order of the
// blocks and the line counter. The counter matters as much as the blocks, since page breaks are
// decided from it.
TEST(WordHanPanelReport, ChaptersByConstructionMethod) {
  struct Case {
    int method, kind;
    bool ground;
    std::vector<CString> blocks;
    // Value of the line counter at the end, starting from 0. Where a chapter opens a new page it
    // counts that page alone.
    int lines;  // what the chapters add
  };
  // The sums run in block order: title 3, case 5, input 6 or 7, type 8, design force 2, largest Td
  // 1, formula 5, ground 6 where checked, conclusion 2.
  const Case cases[] = {
      // Method 0 with the HD net as its facing: the common chapters only.
      // 3 + 5 + 6 + 8 + 2 + 1 + 5 + 2 = 32
      {0, 18, false, {kPanelTitle, kPanelCase, kPanelInp, kPanelType, kPanelTd, kPanelTdMax, kPanelFormula, kPanelResult}, 32},
      // 3 + 5 + 7 + 8 + 2 + 1 + 5 + 6 + 2 = 39
      {0, 18, true,
       {kPanelTitle, kPanelCase, kPanelInpGround, kPanelType, kPanelTd, kPanelTdMax, kPanelFormula, kPanelGround, kPanelResult},
       39},
      {6, 21, false, {kPanelTitle, kPanelCase, kPanelInp, kPanelType, kPanelTd, kPanelTdMax, kPanelFormula, kPanelResult}, 32},
      {12, 31, false, {kPanelTitle, kPanelCase, kPanelInp, kPanelType, kPanelTd, kPanelTdMax, kPanelFormula, kPanelResult}, 32},
      {13, 32, false, {kPanelTitle, kPanelCase, kPanelInp, kPanelType, kPanelTd, kPanelTdMax, kPanelFormula, kPanelResult}, 32},
      // The LL type chapter is 9 lines: 3 + 5 + 7 + 9 + 2 + 1 + 5 + 6 + 2 = 40
      {2, 8, true,
       {kPanelTitle, kPanelCase, kPanelInpGround, "ＺＰ＿ＬＬＨ＿ＦＲＡＭＥ＿ＴＹＰＥ", kPanelTd, kPanelTdMax, kPanelFormula,
        "ＺＰ＿ＬＬＨ＿ＧＲＯＵＮＤ＿ＴＯ", kPanelResult},
       40},
      {11, 28, true,
       {kPanelTitle, kPanelCase, kPanelInpGround, "ＺＰ＿ＥＳＮ＿ＦＲＡＭＥ＿ＴＹＰＥ", kPanelTd, kPanelTdMax, kPanelFormula,
        kPanelGround, kPanelResult},
       39},
      // The unit net's calculation opens a page of its own: 35 lines on it.
      {8, 20, true,
       {kPanelTitle, kPanelCase, kPanelInpGround, "ＺＰ＿ＵＴＮ＿ＦＲＡＭＥ＿ＴＹＰＥ", kPanelTd, kPanelTdMax, kPanelFormula,
        "ＺＰ＿ＵＴＮ＿ＣＲＯＳＳ", kPanelGround, kPanelResult, "ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＵＴＮ＿ＣＡＬＣ"},
       35},
  };
  for (const Case& k : cases) {
    PanelCase h(k.method, k.kind);
    if (k.ground) h.Ground();
    // The expected counts are sums from zero, so the counter must not carry any starting value of
    // the writer.
    h.writer.m_nLine = 0;
    h.writer.WordHanReportPanel();
    EXPECT_EQ(h.Blocks(), k.blocks) << k.method;
    EXPECT_EQ(h.writer.m_nLine, k.lines) << k.method;
    // Nothing may be shown to the user on the way: a message would mean the report gave up or
    // complained, even if the blocks happened to agree.
    EXPECT_TRUE(h.ui->Shown().empty()) << k.method;
    // Compares the recorded names with the template source. A name misspelt in both the writer and
    // the list above would pass the comparison with the list but is caught here.
    wordtags::ExpectAllInTemplate(h.rec.log, "TAL_NIJI");
  }
}

// Two separate ways of having nothing to report: an array without a selected result, and no array
// at all. Both must end without a block, and the first also without a message.
TEST(WordHanPanelReport, NoSelectedRangeWritesNothing) {
  PanelCase h(0, 18);
  h.Array()->m_nSelect = -1;
  h.writer.WordHanReportPanel();
  EXPECT_TRUE(h.Blocks().empty());
  EXPECT_TRUE(h.ui->Shown().empty());
  PanelCase none(0, 18);
  none.writer.m_pHanRes[0] = nullptr;
  none.writer.WordHanReportPanel();
  EXPECT_TRUE(none.Blocks().empty());
}

// Checks where the printed figures come from and how they are rounded: forces to three decimals, μ
// to two, TA and W to one, A to three, and qa and q to whole numbers.
TEST(WordHanPanelReport, DesignForceFieldsAndFormula) {
  // μ = 0.7: To = 0.7 × 30 = 21.000 kN ≦ TA = 50.0 kN.
  PanelCase h(0, 18);
  // Switches To from Td to μ × Td, which also changes the formula block to the μ form looked up
  // below.
  h.Conditions().m_bToTd = 0;
  h.Ground();
  h.writer.WordHanReportPanel();
  size_t at = h.IndexOf(kPanelInpGround.c_str());
  EXPECT_EQ(h.At(at, "Ｔｄ"), "30.000");
  EXPECT_EQ(h.At(at, "μ"), "0.70");
  EXPECT_EQ(h.At(at, "Ｔｏ"), "21.000");
  EXPECT_EQ(h.At(at, "ｑａ"), "300");
  at = h.IndexOf(kPanelType.c_str());
  EXPECT_EQ(h.At(at, "ＦｒｍＴｙｐｅ"), "P-400");
  EXPECT_EQ(h.At(at, "ＴＡ"), "50.0");
  EXPECT_EQ(h.At(at, "Ａ"), "0.160");
  EXPECT_EQ(h.At(at, "Ｗ"), "12.5");
  at = h.IndexOf(kPanelTdMax.c_str());
  EXPECT_EQ(h.At(at, "Ｎｏ"), "[ 補強材 No.3 ]");
  at = h.IndexOf(kPanelFormulaMu.c_str());
  // The index must be known to be valid before fields are read at it. ASSERT stops the test here,
  // where EXPECT would go on with an index past the end.
  ASSERT_LT(at, h.Blocks().size());
  EXPECT_EQ(h.At(at, "≦"), "≦");
  EXPECT_EQ(h.At(at, "Ｅｖａ"), "OK");
  at = h.IndexOf(kPanelGround.c_str());
  EXPECT_EQ(h.At(at, "ｑ"), "188");
  EXPECT_EQ(h.At(at, "Ｅｖａ"), "OK");

  // To equal to Td: μ "-" and the plain formula; an entered Td names no
  // member; a weight of 0 "-"; a failing check "＞" "OUT"; no Td at all
  // prints empty.
  PanelCase e(0, 18);
  // Marks Td as entered rather than found from the members, so the Td line uses the block whose
  // member field stays empty.
  e.Conditions().m_nSenTd3 = 1;
  // The entered Td is made absent while m_dTdMax is still 30. The empty Td and To below therefore
  // show that the entered value is read and that there is no falling back to the largest member
  // force.
  e.Array()->m_dTdAny = NO_VALUE;
  e.r->m_Res.Niji.W = 0.0;
  // The comparison sign follows this flag. To is empty in this case, so "＞" cannot come from
  // comparing printed numbers.
  e.r->m_Res.Judge = 0;
  e.writer.WordHanReportPanel();
  at = e.IndexOf(kPanelInp.c_str());
  EXPECT_EQ(e.At(at, "μ"), "-");
  EXPECT_EQ(e.At(at, "Ｔｄ"), "");
  EXPECT_EQ(e.At(at, "Ｔｏ"), "");
  EXPECT_EQ(e.At(e.IndexOf(kPanelType.c_str()), "Ｗ"), "-");
  at = e.IndexOf("ＺＰ＿ＤＥＳＩＧＮ＿ＴＤ＿ＶＡＬＵＥ");
  ASSERT_LT(at, e.Blocks().size());
  EXPECT_EQ(e.At(at, "Ｎｏ"), "");
  at = e.IndexOf(kPanelFormula.c_str());
  ASSERT_LT(at, e.Blocks().size());
  EXPECT_EQ(e.At(at, "≦"), "＞");
  EXPECT_EQ(e.At(at, "Ｅｖａ"), "OUT");
}

// Three conditions lead to the three sentences: the force check, the ground check and whether the
// plate fits between the members. Failing either check gives the refusal. When both pass but the
// plate does not fit, the sentence says that it cannot be laid out on the slope.
TEST(WordHanPanelReport, ConcludingSentence) {
  struct Case {
    int method;
    int judge, ground;
    bool fits;
    const char* sentence;
  };
  const Case cases[] = {
      {0, 1, 1, true, "したがって、受圧板　P-400　を採用する。"},
      {0, 1, 1, false, "ただし、受圧板　P-400　の寸法ではのり面に配置できない。"},
      {0, 0, 1, true, "したがって、受圧板　P-400　は採用できない。"},
      {0, 1, 0, true, "したがって、受圧板　P-400　は採用できない。"},
      {13, 1, 1, true, "したがって、受圧板　P-400　を採用する。"},
  };
  for (const Case& k : cases) {
    PanelCase h(k.method, 21);
    h.Ground();
    // Overrides the passed verdicts from the constructor. q and qa stay at 188 and 300 throughout,
    // so the refusal in the fourth case comes from the flag and not from those figures.
    h.r->m_Res.Judge = k.judge;
    h.r->m_Res.JibanOk = k.ground;
    if (!k.fits) {
      // A 2000 mm plate between rows 1.5 m apart does not fit.
      h.r->m_Res.Niji.Tate = 2000.0;
      // Lengths that agree with the fixture's rows at 0.75 m and 2.25 m: 0.75 + 1.5 + 0.75 = 3.0
      // m. Between them 1.5 m is free, less than the 2.0 m plate needs.
      h.r->m_dAreaL = 3.0;
      h.r->m_dHariU = h.r->m_dHariD = 0.75;
    }
    h.writer.WordHanReportPanel();
    EXPECT_EQ(h.At(h.IndexOf(kPanelResult.c_str()), "Ｒｅｓｕｌｔ"), k.sentence) << k.judge << k.ground << k.fits;
  }
}

TEST(WordHanPanelReport, NetPlatesAreNamedAsSuch) {
  // The HD and spider nets name their bearing plates, not the product.
  for (int method : {1, 5}) {
    // Calls the conclusion directly, so its block is number 0 in the log and the other chapters
    // are not needed.
    PanelCase h(method, method == 1 ? 18 : 9);
    // The net holds against the in-between collapse.
    if (h.r->m_pResHdn) h.r->m_pResHdn->MinNakanuke.Fs = 1.5;
    // The guards let one loop body serve both nets. The in-between result has to hold here,
    // because the sentence adopts the plate only if the net's own check does not refuse it.
    if (h.r->m_pResKmn) h.r->m_pResKmn->MinNakanuke.Fs = 1.5;
    h.writer.WordHanReportPanelResult();
    const CString expected = method == 1 ? "したがって、支圧板（HDプレート）　P-400　を採用する。"
                                         : "したがって、支圧板（クモ用プレート）　P-400　を採用する。";
    EXPECT_EQ(h.At(0, "Ｒｅｓｕｌｔ"), expected);
  }
}

// Calls the type chapters directly, without the dispatch, so block numbers follow the order of the
// calls. The cases change a few product figures and check which of them each family prints, under
// which field and in which unit.
TEST(WordHanPanelReport, TypeChaptersOfTheFamilies) {
  // ES net: n1 = 3 reads "3×3", the plan 2000 × 1000 mm.
  PanelCase esn(11, 28);
  // One product field with two readings: the ES net prints 3 as "3×3", while the HD net further
  // down prints 4 as a plain n1.
  esn.r->m_Res.Niji.IntPrm = 3;
  esn.r->m_Res.Niji.Tate = 2000.0;
  esn.r->m_Res.Niji.Yoko = 1000.0;
  esn.writer.WordHanReportPanelTypeEsn();
  EXPECT_EQ(esn.At(0, "ＦｒｍＳｉｚｅ"), "3×3");
  EXPECT_EQ(esn.At(0, "ＦｒｍＳｐａｎ"), "2000×1000");

  // Unit net: lx 1.5 m, ly 2.0 m read "2000×1500"; TA and A are the layout's.
  PanelCase utn(8, 20);
  // Entered in metres and printed in millimetres with the spacing along the slope first: 2.0 and
  // 1.5 become "2000×1500".
  utn.r->m_dSuiheiKankaku = 1.5;
  utn.r->m_dTateKankaku = 2.0;
  // Chosen to differ from the product's own TA of 50.0 and A of 0.16, so the printed 66.3 and
  // 3.000 prove that the layout's values are taken.
  utn.r->m_Res.UtnTA = 66.34;
  utn.r->m_Res.UtnA = 3.0;
  utn.r->m_Res.Niji.TUN = 29.4;
  utn.writer.WordHanReportPanelTypeUtn();
  EXPECT_EQ(utn.At(0, "ＦｒｍＳｐａｎ"), "2000×1500");
  EXPECT_EQ(utn.At(0, "ＴＡ"), "66.3");
  EXPECT_EQ(utn.At(0, "Ａ"), "3.000");
  EXPECT_EQ(utn.At(0, "ＴＵＮ"), "29.4");

  // LL beam: SH and the bar, no weight.
  PanelCase llh(2, 8);
  llh.r->m_Res.Niji.Phi = 1.5;
  llh.r->m_Res.Niji.TekkinKikaku = "D19";
  llh.writer.WordHanReportPanelTypeLlh();
  EXPECT_EQ(llh.At(0, "ＳＨ"), "1.50");
  EXPECT_EQ(llh.At(0, "Ｂａｒ"), "D19");
  // The fixture gives the product a weight of 12.5, so an empty field means that this chapter does
  // not write it, not that the value was absent.
  EXPECT_EQ(llh.At(0, "Ｗ"), "");

  // HD net and spider net: n1 in place of A; a weight below 0 "-".
  PanelCase hdn(1, 18);
  // One case serves three families here, since the chapters print product figures that the fixture
  // has already filled. Blocks 0, 1 and 2 are the HD net, the spider net and the GTF chapter, in
  // the order of the calls.
  hdn.r->m_Res.Niji.IntPrm = 4;
  hdn.r->m_Res.Niji.W = -1.0;
  hdn.writer.WordHanReportPanelTypeHdn();
  hdn.writer.WordHanReportPanelTypeKmn();
  hdn.writer.WordHanReportPanelTypeGtf();
  EXPECT_EQ(hdn.Blocks(), (std::vector<CString>{"ＺＰ＿ＨＤＮ＿ＦＲＡＭＥ＿ＴＹＰＥ", "ＺＰ＿ＫＭＮ＿ＦＲＡＭＥ＿ＴＹＰＥ",
                                                "ＺＰ＿ＧＴＦ＿ＦＲＡＭＥ＿ＴＹＰＥ"}));
  EXPECT_EQ(hdn.At(0, "ｎ１"), "4");
  EXPECT_EQ(hdn.At(0, "Ａ"), "");
  EXPECT_EQ(hdn.At(0, "Ｗ"), "-");
  EXPECT_EQ(hdn.At(2, "Ａ"), "0.160");
  for (PanelCase* h : {&esn, &utn, &llh, &hdn}) wordtags::ExpectAllInTemplate(h->rec.log, "TAL_NIJI");
}

// With the in-between check off the report ends at the conclusion: no page break and no
// calculation chapter may follow.
TEST(WordHanPanelGtf, CommonChaptersOnlyWithoutTheInBetweenCheck) {
  PanelCase h(10, 25);
  ASSERT_NE(h.r->m_pResGtf, nullptr);
  // Set explicitly so the test does not depend on what the product row starts with.
  h.r->m_pResGtf->GtfRow.NakanukeOn = 0;
  h.writer.WordHanReportPanel();
  EXPECT_EQ(h.Blocks(), (std::vector<CString>{kPanelTitle, kPanelCase, kPanelInp, "ＺＰ＿ＧＴＦ＿ＦＲＡＭＥ＿ＴＹＰＥ", kPanelTd,
                                              kPanelTdMax, kPanelFormula, kPanelResult}));
}

// Switching the check on adds five pages after the conclusion. The figures are put straight into
// the result, so the test covers how they are printed and leaves the calculation out.
TEST(WordHanPanelGtf, InBetweenChaptersAndTheirFields) {
  PanelCase h(10, 25);
  ASSERT_NE(h.r->m_pResGtf, nullptr);
  CHanResGtf& gtf = *h.r->m_pResGtf;
  gtf.GtfRow.NakanukeOn = 1;
  gtf.GtfRow.FrameB = 0.5;
  gtf.GtfRow.GridName = "G<1>";
  h.r->m_dSuiheiKankaku = 2.0;
  h.r->m_dTateKankaku = 2.5;
  CDataGtfNakanuke& n = gtf.GtfNakanuke;
  n.SoilWt = 10.0;
  n.FrameWt = 2.0;
  n.BaseWt = 0.5;
  n.RatioSR = 1.2;
  n.Lreq = 1.5;
  // The verdicts are entered to agree with the figures: a ratio of 1.2 exceeds the allowed 1.00,
  // while the length check passes. One failing and one passing check show that the two are worded
  // independently.
  gtf.JudgeRatio = false;
  gtf.JudgeLreq = true;
  h.writer.WordHanReportPanel();
  const std::vector<CString> b = h.Blocks();
  const size_t result = h.IndexOf(kPanelResult.c_str());
  ASSERT_LT(result, b.size());
  // Drops the conclusion itself and what comes before it. The assertion above is needed first,
  // since stepping one past a block that was not found would run beyond the end of the list.
  const std::vector<CString> after(b.begin() + static_cast<long>(result) + 1, b.end());
  const CString br = "ＳｅｔＲｅｔｕｒｎ";
  // Compared as a whole, page breaks included, because a break in the wrong place would leave a
  // chapter split or a page nearly empty without changing any field.
  EXPECT_EQ(after, (std::vector<CString>{br, "ＺＰ＿ＧＴＦ＿ＰＯＬＩＣＹ", "ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＦＲＡＭＥ",
                                         "ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＮＥＴ", "ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＳＬＯＰＥ", br,
                                         "ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＳＯＩＬ", "ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＳＡＦＥ",
                                         "ＺＰ＿ＧＴＦ＿ＬＯＡＤ＿Ｗ１", br, "ＺＰ＿ＧＴＦ＿ＬＯＡＤ＿Ｗ２", "ＺＰ＿ＧＴＦ＿ＬＯＡＤ＿Ｗ３",
                                         "ＺＰ＿ＧＴＦ＿ＬＯＡＤ", "ＺＰ＿ＧＴＦ＿ＷＯＲＫ＿ＬＯＡＤ", br, "ＺＰ＿ＧＴＦ＿ＣＨＥＣＫ",
                                         "ＺＰ＿ＧＴＦ＿ＣＨＥＣＫ＿Ｐ", br, "ＺＰ＿ＧＴＦ＿ＣＨＥＣＫ＿ＬＥＮ"}));
  EXPECT_EQ(h.writer.m_nLine, 28);  // the length check's page
  size_t at = h.IndexOf("ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＳＬＯＰＥ");
  EXPECT_EQ(h.At(at, "Ｌｘ"), "1.50");  // lx − b = 2.0 − 0.5
  EXPECT_EQ(h.At(at, "Ｌ"), "2.50");
  EXPECT_EQ(h.At(at, "Ｎｘ"), "1");
  // Angle brackets in a product name have to go through the writer's text conversion. The expected
  // value uses the same conversion, so the test requires that it is applied and leaves its form
  // open.
  EXPECT_EQ(h.At(h.IndexOf("ＺＰ＿ＧＴＦ＿ＤＥＳＩＧＮ＿ＮＥＴ"), "ＮｅｔＮａｍｅ"),
            CStagePrintWord::SetWordStr("(G<1>)"));
  EXPECT_EQ(h.At(h.IndexOf("ＺＰ＿ＧＴＦ＿ＬＯＡＤ"), "Ｗ"), "12.50");  // 10.0 + 2.0 + 0.5
  at = h.IndexOf("ＺＰ＿ＧＴＦ＿ＣＨＥＣＫ＿Ｐ");
  EXPECT_EQ(h.At(at, "γＰａ"), "1.00");
  EXPECT_EQ(h.At(at, "γＰ"), "1.200");
  EXPECT_EQ(h.At(at, "≦"), "＞");
  EXPECT_EQ(h.At(at, "Ｅｖａ"), "OUT");
  EXPECT_EQ(h.At(at, "Ｔｕｄ"), "");  // not computed
  at = h.IndexOf("ＺＰ＿ＧＴＦ＿ＣＨＥＣＫ＿ＬＥＮ");
  EXPECT_EQ(h.At(at, "Ｌｅ"), "1.50");
  EXPECT_EQ(h.At(at, "≦"), "≦");
  EXPECT_EQ(h.At(at, "Ｅｖａ"), "OK");
  wordtags::ExpectAllInTemplate(h.rec.log, "TAL_NIJI");
}

// A net case whose trials run from 1° to 60° by 1° on a slope of 61°, with the
// members 1.5 m apart across and 2.0 m along the slope.
struct NetCase : PanelCase {
  // Spider net: method 5 with kind 9. HD net: method 1 with kind 18. The switches for vegetation
  // and net weight start at 0, so tests that want those chapters turn them on.
  explicit NetCase(bool spider) : PanelCase(spider ? 5 : 1, spider ? 9 : 18) {
    r->m_dSuiheiKankaku = 1.5;
    r->m_dTateKankaku = 2.0;
    r->m_Res.Niji.IntPrm = 4;
    CDataNet& n = Net();
    n.KoubaiType = 1;  // the slope as an angle
    n.KoubaiTheta = 61.0;
    // Both ends are included: (60 − 1) / 1 + 1 = 60 trials.
    n.AlphaStart = 1.0;
    n.AlphaEnd = 60.0;
    n.AlphaPitch = 1.0;
    n.Shokusei = 0;
    Ami().WeightOn = 0;
    writer.m_nLine = 0;
  }
  // The two families keep their data in different result objects. This returns a reference into
  // whichever one the case has, so a change made through it is seen by the report. Ami() and
  // Governing() work the same way.
  CDataNet& Net() { return r->m_pResKmn ? static_cast<CDataNet&>(r->m_pResKmn->NetRow) : r->m_pResHdn->NetRow; }
  CDataNetAmi& Ami() {
    return r->m_pResKmn ? static_cast<CDataNetAmi&>(r->m_pResKmn->NetRow.m_Ami) : r->m_pResHdn->NetRow.m_Ami;
  }
  CDataNetNakanuke& Governing() {
    return r->m_pResKmn ? static_cast<CDataNetNakanuke&>(r->m_pResKmn->MinNakanuke) : r->m_pResHdn->MinNakanuke;
  }
  // Number of trials currently held by the result. It is 0 again once the list has been written.
  int Trials() const { return r->m_pResKmn ? r->m_pResKmn->GetResSize() : r->m_pResHdn->GetResSize(); }
};

// Both nets share the same page layout but differ in the block prefix and in the first design
// page. With vegetation and net weight off, the sliding force uses the blocks ending in NOT.
TEST(WordHanPanelNets, ChaptersWithoutNetWeightAndVegetation) {
  for (bool spider : {false, true}) {
    NetCase h(spider);
    ASSERT_TRUE(spider ? h.r->m_pResKmn != nullptr : h.r->m_pResHdn != nullptr);
    h.writer.WordHanReportPanel();
    const std::vector<CString> b = h.Blocks();
    const CString br = "ＳｅｔＲｅｔｕｒｎ";
    const CString x = spider ? "ＺＰ＿ＫＭＮ＿" : "ＺＰ＿ＨＤＮ＿";
    std::vector<CString> expected = {kPanelTitle, kPanelCase, kPanelInp, x + "ＦＲＡＭＥ＿ＴＹＰＥ", kPanelTd, kPanelTdMax,
                                     kPanelFormula, kPanelResult, br};
    if (spider) {
      for (const char* s : {"ＤＥＳＩＧＮ", "ＤＥＳＩＧＮ＿ＩＮＰ", "ＤＥＳＩＧＮ＿ＳＯＩＬ"}) expected.push_back(x + s);
    } else {
      for (const char* s : {"ＰＯＬＩＣＹ", "ＤＥＳＩＧＮ＿ＩＮＰ"}) expected.push_back(x + s);
    }
    expected.push_back(br);
    for (const char* s : {"ＮＥＴ＿ＷＩＲＥ", "ＮＥＴ＿ＷＩＲＥ＿ＳＡＦＥ", "ＮＥＴ＿ＦＯＲＭ"}) expected.push_back(x + s);
    expected.push_back(br);
    for (const char* s : {"ＳＬＩＤＥ＿ＷＳ", "ＳＬＩＤＥ＿ＷＴ＿ＮＯＴ", "ＳＬＩＤＥ＿ＷＣ＿ＮＯＴ", "ＳＬＩＤＥ", "ＲＥＳＩＳＴ", "ＣＨＥＣＫ"})
      expected.push_back(x + s);
    expected.push_back(br);
    expected.push_back(x + "ＬＩＳＴ＿ＴＩＴＬＥ");
    // Cuts the report after the list title, as the rows are covered by the next test. The minimum
    // keeps the iterator in range when the report is too short, so that case fails as a plain
    // mismatch.
    const std::vector<CString> head(b.begin(), b.begin() + static_cast<long>(std::min(b.size(), expected.size())));
    EXPECT_EQ(head, expected) << spider;
    // Names are matched in full, so this finds the sum block and not the blocks for Ws, Wt and Wc
    // that begin with the same characters. The weights left out still enter the sum, as 0.000.
    size_t at = h.IndexOf((x + "ＳＬＩＤＥ").c_str());
    EXPECT_EQ(h.At(at, "Ｗｔ"), "0.000");
    EXPECT_EQ(h.At(at, "Ｗｃ"), "0.000");
    // The slope as an angle: θ1 is the angle, θ2 "(°)".
    at = h.IndexOf((x + "ＤＥＳＩＧＮ＿ＩＮＰ").c_str());
    EXPECT_EQ(h.At(at, "θ１"), "61.0");
    EXPECT_EQ(h.At(at, "θ２"), "(°)");
    // No governing trial kept: the check fails as the report words it.
    at = h.IndexOf((x + "ＣＨＥＣＫ").c_str());
    EXPECT_EQ(h.At(at, "Ｆｓ"), "");
    EXPECT_EQ(h.At(at, "≧"), "＜");
    EXPECT_EQ(h.At(at, "Ｅｖａ"), "OUT");
    EXPECT_EQ(h.At(at, "Ｒｅｓｕｌｔ"), "期待でない。");
    wordtags::ExpectAllInTemplate(h.rec.log, "TAL_NIJI");
  }
}

// Checks three things at once: the page break within the list, the release of the trials after
// writing, and that a second call works them out again.
TEST(WordHanPanelNets, SixtyTrialsRunOverAPageAndAreReleased) {
  NetCase h(false);
  h.writer.WordHanReportPanelListHdn();
  // Title 2 + header 4 = 6 lines: rows 1-40 fill the 46 lines, the 41st
  // opens a page with the header again.
  std::vector<CString> expected = {"ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＨＤＮ＿ＬＩＳＴ＿ＴＩＴＬＥ", "ＺＰ＿ＨＤＮ＿ＬＩＳＴ＿ＨＥＡＤ"};
  for (int i = 0; i < 40; ++i) expected.push_back("ＺＰ＿ＨＤＮ＿ＬＩＳＴ＿ＤＡＴＡ");
  expected.push_back("ＳｅｔＲｅｔｕｒｎ");
  expected.push_back("ＺＰ＿ＨＤＮ＿ＬＩＳＴ＿ＨＥＡＤ");
  for (int i = 0; i < 20; ++i) expected.push_back("ＺＰ＿ＨＤＮ＿ＬＩＳＴ＿ＤＡＴＡ");
  const std::vector<CString> first = h.Blocks();
  EXPECT_EQ(first, expected);
  // Index 45 is row 41: break, title and header are 0 to 2, rows 1 to 40 are 3 to 42, then the
  // second break and header are 43 and 44. Its angle is 1 + 40 × 1 = 41.0.
  EXPECT_EQ(h.At(45, "Ｎｏ"), "41");
  EXPECT_EQ(h.At(45, "α"), "41.0");
  EXPECT_EQ(h.writer.m_nLine, 24);  // header 4 + 20 rows
  EXPECT_EQ(h.Trials(), 0);
  // Written again, the same list.
  std::vector<CString> texts;
  // Starts after the first break, title and header. The second break and header fall inside the
  // range too, but they have neither field and compare equal in both runs.
  for (size_t i = 3; i < first.size(); ++i) texts.push_back(h.At(i, "Ｓ") + "/" + h.At(i, "Ｆｓ"));
  h.writer.m_nLine = 0;
  h.writer.WordHanReportPanelListHdn();
  const std::vector<CString> again = h.Blocks();
  // The log keeps growing, so the second list begins at first.size(). Exactly double the size
  // means that the trials were neither missing nor added to the earlier ones.
  ASSERT_EQ(again.size(), 2 * first.size());
  for (size_t i = 3; i < first.size(); ++i)
    EXPECT_EQ(h.At(first.size() + i, "Ｓ") + "/" + h.At(first.size() + i, "Ｆｓ"), texts[i - 3]) << i;
}

// The remark goes to the trials close to the governing angle, not just to an exact match. The step
// of 0.08° puts one neighbour inside the limit, 10.08, and the next one outside, 10.16.
TEST(WordHanPanelNets, RowsNearTheGoverningAngleAreMarked) {
  NetCase h(true);
  h.Net().AlphaStart = 10.0;
  h.Net().AlphaEnd = 10.24;
  h.Net().AlphaPitch = 0.08;
  h.Governing().Alpha = 10.0;
  h.writer.WordHanReportPanelListKmn();
  const std::vector<CString> b = h.Blocks();
  // (10.24 − 10.00) / 0.08 = 3 steps give 4 rows. The last angle must not be lost to rounding when
  // the steps are added up.
  ASSERT_EQ(b.size(), 7u);  // break, title, header, 10.00, 10.08, 10.16, 10.24
  EXPECT_EQ(h.At(3, "Ｒｅｍａｒｋｓ"), "最小安全率");
  EXPECT_EQ(h.At(4, "Ｒｅｍａｒｋｓ"), "最小安全率");
  EXPECT_EQ(h.At(5, "Ｒｅｍａｒｋｓ"), "");
  EXPECT_EQ(h.At(6, "Ｒｅｍａｒｋｓ"), "");

  // No trials: title and header only.
  NetCase none(true);
  // A step of 0 must give an empty list and must not keep the trial loop running.
  none.Net().AlphaPitch = 0.0;
  none.writer.WordHanReportPanelListKmn();
  EXPECT_EQ(none.Blocks(), (std::vector<CString>{"ＳｅｔＲｅｔｕｒｎ", "ＺＰ＿ＫＭＮ＿ＬＩＳＴ＿ＴＩＴＬＥ", "ＺＰ＿ＫＭＮ＿ＬＩＳＴ＿ＨＥＡＤ"}));
}

// The counterpart of the case without weights: with both switches on, the vegetation, wire load,
// Wt and Wc blocks must all appear.
TEST(WordHanPanelNets, SpiderNetDesignWithWeightsAndNetName) {
  for (const char* name : {"", "X"}) {
    NetCase h(true);
    h.Net().Shokusei = 1;
    h.Net().KoubaiType = 0;
    // The slope is now entered as a ratio, so θ1 prints "1:0.60". θ2 prints the stored angle,
    // still 61.0 from NetCase. It is not worked out from the ratio, which would give about 59.0°.
    h.Net().KoubaiN = 0.6;
    h.Net().Teigen = 0.5;
    h.Ami().WeightOn = 1;
    h.Ami().AmiName = name;
    h.Ami().MeshA = 120.0;
    h.writer.WordHanReportPanel();
    size_t at = h.IndexOf("ＺＰ＿ＫＭＮ＿ＤＥＳＩＧＮ＿ＩＮＰ");
    EXPECT_EQ(h.At(at, "θ１"), "1:0.60");
    EXPECT_EQ(h.At(at, "θ２"), "(61.0°)");
    // The field ａ means something different in each block: here it is Teigen, 0.5, and in the net
    // form block it is the mesh size, 120. It must be read from the right block.
    EXPECT_EQ(h.At(h.IndexOf("ＺＰ＿ＫＭＮ＿ＤＥＳＩＧＮ＿ＳＯＩＬ"), "ａ"), "0.5");
    at = h.IndexOf("ＺＰ＿ＫＭＮ＿ＮＥＴ＿ＷＩＲＥ");
    EXPECT_EQ(h.At(at, "ＮｅｔＮａｍｅ"), *name ? "(X)" : "");
    EXPECT_EQ(h.At(h.IndexOf("ＺＰ＿ＫＭＮ＿ＮＥＴ＿ＦＯＲＭ"), "ａ"), "120");
    for (const char* block : {"ＺＰ＿ＫＭＮ＿ＶＥＧＥＴＡＴＩＯＮ", "ＺＰ＿ＫＭＮ＿ＮＥＴ＿ＷＩＲＥ＿ＬＯＡＤ", "ＺＰ＿ＫＭＮ＿ＳＬＩＤＥ＿ＷＴ",
                              "ＺＰ＿ＫＭＮ＿ＳＬＩＤＥ＿ＷＣ"})
      EXPECT_LT(h.IndexOf(block), h.Blocks().size()) << block;
    // Looks for the plate's name only, since the rest of the sentence depends on the verdict of
    // the trials worked out during the report.
    EXPECT_GE(h.At(h.IndexOf(kPanelResult.c_str()), "Ｒｅｓｕｌｔ").Find("支圧板（クモ用プレート）"), 0);
    wordtags::ExpectAllInTemplate(h.rec.log, "TAL_NIJI");
  }
}

// The written net reports give the vegetation's thickness in the unit it is
// entered and worked in, cm.
TEST(WordHanPanelNets, VegetationThicknessInCentimetres) {
  // The two nets use different symbols for the same quantities, γ２ and Ｄ１ against γ３ and ｔ, so
  // each has its own expected line.
  struct Case {
    bool spider;
    const char* line;
  } cases[] = {{true, "　植生工　単位体積重量　γ２ ＝ 15.0 kN/m3　厚さ　Ｄ１ ＝ 3 cm"},
               {false, "　植生工　単位体積重量　γ３ ＝ 15.0 kN/m3　厚さ　ｔ ＝ 3 cm"}};
  for (const Case& c : cases) {
    testutil::ScratchDir dir;
    NetCase h(c.spider);
    h.Net().Shokusei = 1;
    h.Net().ShokuseiGamma = 15.0;
    h.Net().ShokuseiAtusa = 3.0;
    const std::string name = c.spider ? "spider_net.docx" : "hd_net.docx";
    const std::string out = hanreport::Write(h.writer, dir, 5, "TAL_NIJI", name, name);
    const std::vector<std::string> paragraphs = worddocs::DocumentParagraphs(out);
    // Compares whole paragraphs of the saved document, so the unit, the spacing and the rounding
    // must all agree: 3.0 entered is printed as "3 cm" with no conversion.
    EXPECT_NE(std::find(paragraphs.begin(), paragraphs.end(), c.line), paragraphs.end()) << c.line;
  }
}

// A prest net of type `type` (300 mm plate), To = Td = 30 kN, a bar of 13 mm.
struct PsnCase : PanelCase {
  // The type name is more than a label: the tests below get a square or round plate, and a bar, an
  // SNR bar or a wire rope, from the text given here.
  explicit PsnCase(const char* type) : PanelCase(7, 19) {
    r->m_Res.Niji.KikakuName = type;
    r->m_Res.Niji.Tate = r->m_Res.Niji.Yoko = 300.0;
    Psn().PsnRow.Seal = 0;
    // Bar and pin verdicts are entered directly, one passed and one failed, so the closing
    // sentences for both outcomes can be checked in one report.
    Psn().BarPhi = 13.0;
    Psn().BarOk = true;
    Psn().PinOk = false;
  }
  CHanResPsn& Psn() { return *r->m_pResPsn; }
};

// Three choices shape this report: the plate's form, the kind of connection, and whether the net
// is sealed. The blocks below cover bar without seal, wire rope, and bar with seal on both sides
// of the pre-tension.
TEST(WordHanPanelPsn, ChaptersBySealPlateAndConnection) {
  const CString br = "ＳｅｔＲｅｔｕｒｎ";
  {
    // A square plate with a bar and the ground check.
    PsnCase h("□300-D13");
    h.Ground();
    h.writer.WordHanReportPanel();
    EXPECT_EQ(h.Blocks(), (std::vector<CString>{kPanelTitle, kPanelCase, "ＺＰ＿ＰＳＮ＿ＣＡＬＣ＿ＩＮＰ", "ＺＰ＿ＰＳＮ＿ＦＲＡＭＥ＿ＴＹＰＥ", br,
                                                "ＺＰ＿ＰＳＮ＿ＰＬＡＴＥ＿ＳＱＵＡＲＥ", "ＺＰ＿ＰＳＮ＿ＳＴＲＥＳＳ", br, "ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ",
                                                "ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ", "ＺＰ＿ＰＳＮ＿ＧＲＯＵＮＤ＿ＴＯ",
                                                "ＺＰ＿ＰＳＮ＿ＧＲＯＵＮＤ＿ＳＱＵＡＲＥ＿ＴＯ", "ＺＰ＿ＰＳＮ＿ＧＲＯＵＮＤ＿ＲＥＳＵＬＴ", br,
                                                "ＺＰ＿ＰＳＮ＿ＢＡＲ", "ＺＰ＿ＰＳＮ＿ＢＡＲ＿ＴＯ", "ＺＰ＿ＰＳＮ＿ＢＡＲ＿ＲＥＳ", "ＺＰ＿ＰＳＮ＿ＰＩＮ"}));
    size_t at = h.IndexOf("ＺＰ＿ＰＳＮ＿ＧＲＯＵＮＤ＿ＴＯ");
    EXPECT_EQ(h.At(at, "Ｐｌａｔｅ"), "□300");
    EXPECT_EQ(h.At(at, "ｌ１"), "0.300");
    EXPECT_EQ(h.At(h.IndexOf("ＺＰ＿ＰＳＮ＿ＧＲＯＵＮＤ＿ＲＥＳＵＬＴ"), "Ｒｅｓｕｌｔ"), "よって受圧板は□300を用いる。");
    at = h.IndexOf("ＺＰ＿ＰＳＮ＿ＳＴＲＥＳＳ");
    EXPECT_EQ(h.At(at, "σｒａ４９０Ｑ"), "277.5");
    EXPECT_EQ(h.At(at, "τａＱ"), "120");
    at = h.IndexOf("ＺＰ＿ＰＳＮ＿ＢＡＲ＿ＲＥＳ");
    EXPECT_EQ(h.At(at, "Ｂａｒ"), "φ13.0(SS400)");
    EXPECT_EQ(h.At(at, "Ｒｅｓｕｌｔ"), "よって、連結鋼棒はφ13.0(SS400)を用いる。");
    at = h.IndexOf("ＺＰ＿ＰＳＮ＿ＰＩＮ");
    EXPECT_EQ(h.At(at, "Ｅｖａ"), "OUT");
    EXPECT_EQ(h.At(at, "Ｒｅｓｕｌｔ"), "以上より、鋼棒留めピンはせん断に対して不安定である。");
    // Hand count: 3 + 5 + 6 + 6 | 28 + 10 | 4 + 4 + 5 + 3 + 6 | 5 + 3 + 16 + 22 = 46 on the last page.
    EXPECT_EQ(h.writer.m_nLine, 46);
    wordtags::ExpectAllInTemplate(h.rec.log, "TAL_NIJI");
  }
  {
    // A wire rope leaves out the seal and the ground check whatever the flags say.
    PsnCase h("WRφ12-○300");
    // Ground check and seal are both switched on although a wire rope uses neither. Their blocks
    // must still be missing from the report, as the second loop checks.
    h.Ground();
    h.Psn().PsnRow.Seal = 1;
    h.Psn().BarPhi = 12.0;
    h.writer.WordHanReportPanel();
    const std::vector<CString> b = h.Blocks();
    for (const char* block : {"ＺＰ＿ＰＳＮ＿ＣＡＬＣ＿ＩＮＰ", "ＺＰ＿ＰＳＮ＿ＰＬＡＴＥ＿ＷＩＲＥ＿ＣＩＲＣＬＥ", "ＺＰ＿ＰＳＮ＿ＳＴＲＥＳＳ＿ＷＩＲＥ",
                              "ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ", "ＺＰ＿ＰＳＮ＿ＧＲＯＵＮＤ", "ＺＰ＿ＰＳＮ＿ＷＩＲＥ", "ＺＰ＿ＰＳＮ＿ＷＩＲＥ＿ＴＯ",
                              "ＺＰ＿ＰＳＮ＿ＷＩＲＥ＿ＲＥＳ", "ＺＰ＿ＰＳＮ＿ＷＩＲＥ＿ＰＩＮ"})
      EXPECT_LT(h.IndexOf(block), b.size()) << block;
    for (const char* block : {"ＺＰ＿ＰＳＮ＿ＣＡＬＣ＿ＩＮＰ＿ＳＥＡＬ", "ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＲＥＳ", "ＺＰ＿ＰＳＮ＿ＧＲＯＵＮＤ＿ＴＯ",
                              "ＺＰ＿ＰＳＮ＿ＢＡＲ"})
      EXPECT_EQ(h.IndexOf(block), b.size()) << block;
    // A round plate is named by its diameter, where the square one above reads "□300".
    EXPECT_EQ(h.At(h.IndexOf("ＺＰ＿ＰＳＮ＿ＧＲＯＵＮＤ"), "Ｐｌａｔｅ"), "φ300");
    size_t at = h.IndexOf("ＺＰ＿ＰＳＮ＿ＷＩＲＥ＿ＲＥＳ");
    EXPECT_EQ(h.At(at, "Ｗｉｒｅ"), "φ12(ワイヤーロープ=JIS G 3525 6×24 φ12)");
    EXPECT_EQ(h.At(at, "Ｒｅｓｕｌｔ"), "よって、ワイヤーロープは上記のφ12を用いる。");
    EXPECT_EQ(h.At(h.IndexOf("ＺＰ＿ＰＳＮ＿ＳＴＲＥＳＳ＿ＷＩＲＥ"), "σｒａ４９０Ｑ"), "98.85");
    wordtags::ExpectAllInTemplate(h.rec.log, "TAL_NIJI");
  }
  {
    // Sealed, To = 30 kN below Tpr = 40 kN: the pre-tension governs; SNR bar.
    PsnCase h("□300-SNR");
    h.Psn().PsnRow.Seal = 1;
    // The larger of To and Tpr governs. To equals Td, 30 kN, so 30 < 40 gives "＜" and the blocks
    // for the pre-tension. The second case has 30 ≥ 20 and takes the blocks for To.
    h.Psn().PsnRow.Tpr = 40.0;
    h.writer.WordHanReportPanel();
    const std::vector<CString> b = h.Blocks();
    for (const char* block : {"ＺＰ＿ＰＳＮ＿ＣＡＬＣ＿ＩＮＰ＿ＳＥＡＬ", "ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＭＡＸ", "ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＲＥＳ＿ＴＰＲ",
                              "ＺＰ＿ＰＳＮ＿ＢＡＲ＿ＴＰＲ"})
      EXPECT_LT(h.IndexOf(block), b.size()) << block;
    EXPECT_EQ(h.At(h.IndexOf("ＺＰ＿ＰＳＮ＿ＣＡＬＣ＿ＩＮＰ＿ＳＥＡＬ"), "Ｔｐｒ"), "40.0");
    EXPECT_EQ(h.At(h.IndexOf("ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＲＥＳ"), "≧"), "＜");
    // The SNR bar prints 14.5 although the case sets BarPhi to 13.0, so this diameter does not
    // come from that field.
    EXPECT_EQ(h.At(h.IndexOf("ＺＰ＿ＰＳＮ＿ＢＡＲ＿ＲＥＳ"), "Ｂａｒ"), "φ14.5(SNR490)");
    // Tpr = 20 kN: To governs.
    PsnCase to("□300");
    to.Psn().PsnRow.Seal = 1;
    to.Psn().PsnRow.Tpr = 20.0;
    to.writer.WordHanReportPanel();
    EXPECT_EQ(to.At(to.IndexOf("ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＲＥＳ"), "≧"), "≧");
    EXPECT_LT(to.IndexOf("ＺＰ＿ＰＳＮ＿ＤＥＳＩＧＮ＿ＲＥＳ＿ＴＯ"), to.Blocks().size());
    EXPECT_LT(to.IndexOf("ＺＰ＿ＰＳＮ＿ＢＡＲ＿ＴＯ"), to.Blocks().size());
  }
}

// A SERAC case of stage 2 without the repeated search: rows 1 and 2 in range
// 1, row 3 in range 2, with Td 10, 11 and 12 kN (earthquake 20, 21, 22).
struct PanelSvlCase : PanelCase {
  // Adds a third row to the two of the fixture. Area numbers count from 0 while the printed range
  // counts from 1, so rows with area 0 read "範囲 1" and the new one reads "範囲 2".
  PanelSvlCase() : PanelCase(3, 22) {
    writer.m_nStage = 2;
    c.GetStg1EnginePtr()->Repeat = 0;
    auto* h = new CHanHokyo;
    h->m_nAreaNo = 1;
    Array()->m_aHokyo.Add(h);
    for (int i = 0; i < 3; ++i) {
      // Different values per row and per load case, so a figure taken from the wrong row or column
      // would not go unnoticed in the report.
      Array()->m_aHokyo[i]->m_dTd = 10.0 + i;
      Array()->m_aHokyo[i]->m_dTdQuake = 20.0 + i;
    }
  }
};

TEST(WordHanPanelSvl, ColumnsByLoadCaseAndRangeLabels) {
  // Load model 0 fills the normal columns only, 1 the earthquake columns only, and 2 and 3 fill
  // both. A column that does not apply shows "-".
  for (int model : {0, 1, 2, 3}) {
    PanelSvlCase h;
    h.writer.m_nPrnType = model;
    h.writer.m_nLine = 0;
    h.writer.WordHanReportPanel();
    EXPECT_EQ(h.Blocks(), (std::vector<CString>{kPanelTitle, "ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＴＹＰＥ", "ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＴＩＴＬＥ",
                                                "ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＨＥＡＤ", "ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ１",
                                                "ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ２", "ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＬＩＳＴ＿ＤＡＴＡ２"}));
    // Title 3, type chapter 21, list title 2, header 3 and one line for each of the three rows: 32
    // lines.
    EXPECT_EQ(h.writer.m_nLine, 3 + 21 + 2 + 3 + 3);
    EXPECT_EQ(h.At(4, "Ｒｎｇ"), "範囲 1");
    // The range is named on its first row only. Row 2 is in the same range as row 1 and gets a
    // single space.
    EXPECT_EQ(h.At(5, "Ｒｎｇ"), " ");
    EXPECT_EQ(h.At(6, "Ｒｎｇ"), "範囲 2");
    EXPECT_EQ(h.At(6, "Ｎｏ"), "3段目");
    for (size_t row = 4; row < 7; ++row) {
      const bool normal = model != 1;
      const bool quake = model != 0;
      // Comparing two truth values checks both directions: "-" must appear where the load case is
      // left out, and must not appear where it is included.
      EXPECT_EQ(h.At(row, "ＴｏＮ") == "-", !normal) << model;
      EXPECT_EQ(h.At(row, "ＰｎｉＮ") == "-", !normal) << model;
      EXPECT_EQ(h.At(row, "ＴｏＱ") == "-", !quake) << model;
      EXPECT_EQ(h.At(row, "ＰｎｉＱ") == "-", !quake) << model;
      EXPECT_NE(h.At(row, "ＦｒｍＴｙｐｅ"), "");
    }
    wordtags::ExpectAllInTemplate(h.rec.log, "TAL_NIJI");
  }
}

TEST(WordHanPanelSvl, RecheckBeyondTheDTypeAndTheCustomPanel) {
  PanelSvlCase h;
  h.writer.m_nPrnType = 0;
  // A force far above what the listed panel types can carry. The row then asks for a new study in
  // place of a type name, and its verdict is OUT.
  h.Array()->m_aHokyo[0]->m_dTd = 1.0e4;
  h.writer.WordHanReportPanel();
  EXPECT_EQ(h.At(4, "ＦｒｍＴｙｐｅ"), "再検討");
  EXPECT_EQ(h.At(4, "Ｅｖａ"), "OUT");

  PanelSvlCase c;
  // The custom panel is read from the entered conditions, whereas the μ switch below is read from
  // the calculation's conditions. Setting the panel in the wrong one would leave this chapter
  // unchanged.
  CDataSvl& custom = c.c.GetHanManager()->m_Jouken.m_Niji.m_Svl;
  custom.Custom = 1;
  custom.KikakuName = "C<1>";
  custom.AnaSu = 3;
  c.Conditions().m_bToTd = 0;
  c.writer.m_nLine = 0;
  c.writer.WordHanReportPanelTypeSvl();
  EXPECT_EQ(c.Blocks(), (std::vector<CString>{"ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＴＹＰＥ＿ＣＵＳＴＯＭ＿μ"}));
  // One line more than the 21 of the standard type chapter.
  EXPECT_EQ(c.writer.m_nLine, 22);
  EXPECT_EQ(c.At(0, "ＮａｍｅＣ"), CStagePrintWord::SetWordStr("C<1>"));
  EXPECT_EQ(c.At(0, "ｎＣ"), "3");
  EXPECT_EQ(c.At(0, "ｎＤ"), "2");
  EXPECT_EQ(c.At(0, "μ"), "0.70");
  wordtags::ExpectAllInTemplate(c.rec.log, "TAL_NIJI");

  // No member rows: the panel types only.
  PanelCase none(3, 22);
  // The array holds plain pointers. The rows are freed first and the array is emptied before the
  // report runs, so it never meets a deleted row.
  for (CHanHokyo* row : none.Array()->m_aHokyo) delete row;
  none.Array()->m_aHokyo.RemoveAll();
  none.writer.WordHanReportPanel();
  EXPECT_EQ(none.Blocks(), (std::vector<CString>{kPanelTitle, "ＺＰ＿ＳＶＬ＿ＦＲＡＭＥ＿ＴＹＰＥ"}));
}

// A HALU case whose selected range is index 2 with both rows at 1.8 m; the
// largest Td is row 3's normally and row 5's in earthquake.
struct PanelHalCase : PanelCase {
  PanelHalCase() : PanelCase(14, 37) {
    // The result and its rows must carry the same area number to belong together. Index 2 is
    // printed as range 3.
    r->m_nAreaNo = 2;
    for (CHanHokyo* h : Array()->m_aHokyo) {
      h->m_nAreaNo = 2;
      h->m_dSuihei = 1.8;
    }
    // The earthquake has its own largest force and its own member number, both different from the
    // normal 30 kN and No. 3, so a mix-up between the passes shows in the report.
    Array()->m_dTdMaxQuake = 40.0;
    Array()->m_nNoTdMaxQuake = 5;
  }
};

// Models 0 and 1 write one pass, 2 and 3 write the normal pass followed by the earthquake pass.
TEST(WordHanPanelHal, OnePassPerLoadModelEachFromAFreshPage) {
  struct Case {
    int model;
    std::vector<CString> passes;
  };
  const Case cases[] = {{0, {"常時"}}, {1, {"地震時"}}, {2, {"常時", "地震時"}}, {3, {"常時", "地震時"}}};
  for (const Case& k : cases) {
    PanelHalCase h;
    h.writer.m_nPrnType = k.model;
    // With lines already on the page the first pass must open a new one as well. In the next test
    // the page has not been begun, and there the first title has no break before it.
    h.writer.m_nLine = 10;  // a page already begun
    h.writer.WordHanReportPanel();
    const std::vector<CString> b = h.Blocks();
    std::vector<CString> models;
    for (size_t i = 0; i < b.size(); ++i) {
      if (b[i] != "ＺＰ＿ＨＡＬ＿ＴＩＴＬＥ") continue;
      // Keeps b[i - 1] within the list if the title comes first.
      ASSERT_GT(i, 0u);
      EXPECT_EQ(b[i - 1], "ＳｅｔＲｅｔｕｒｎ") << k.model;
      models.push_back(h.At(i, "Ｍｏｄｅｌ"));
    }
    EXPECT_EQ(models, k.passes) << k.model;
    wordtags::ExpectAllInTemplate(h.rec.log, "TAL_NIJI");
  }
}

TEST(WordHanPanelHal, TypesUsedInTheRangeAndTheMemberOfEachModel) {
  PanelHalCase h;
  h.writer.m_nPrnType = 2;
  h.writer.WordHanReportPanel();
  const std::vector<CString> b = h.Blocks();
  // Per pass: title, case, input, 2 types, design force, Td, standard check,
  // half type not used, conclusion.
  const std::vector<CString> pass = {"ＺＰ＿ＨＡＬ＿ＴＩＴＬＥ", kPanelCase, kPanelInp, "ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ＿ＴＹＰＥ",
                                     "ＺＰ＿ＨＡＬ＿ＰＡＮＥＬ＿ＴＹＰＥ", kPanelTd, kPanelTdMax, "ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ",
                                     "ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＦＯＲＭＵＬＡ＿ＮＯＮ", "ＺＰ＿ＨＡＬ＿ＤＥＳＩＧＮ＿ＲＥＳＵＬＴ"};
  std::vector<CString> expected = pass;
  expected.push_back("ＳｅｔＲｅｔｕｒｎ");
  expected.insert(expected.end(), pass.begin(), pass.end());
  // Stops on a mismatch, because the checks below use fixed block numbers. One pass is 10 blocks
  // and the break is number 10, so the second pass starts at 11: its input is 13 and its largest
  // Td is 17.
  ASSERT_EQ(b, expected);
  EXPECT_EQ(h.At(3, "ＭｏｄｅＴｙｐｅ"), "標準タイプ");
  EXPECT_EQ(h.At(4, "ＭｏｄｅＴｙｐｅ"), "ハーフタイプ");
  EXPECT_EQ(h.At(8, "ＭｏｄｅＴｙｐｅ"), "ハーフタイプ");
  EXPECT_EQ(h.At(8, "Ｒｎｇ"), "3");
  EXPECT_EQ(h.At(2, "Ｔｄ"), "30.000");
  EXPECT_EQ(h.At(6, "Ｎｏ"), "[ 補強材 No.3 ]");
  EXPECT_EQ(h.At(13, "Ｔｄ"), "40.000");
  EXPECT_EQ(h.At(17, "Ｎｏ"), "[ 補強材 No.5 ]");  // the earthquake's own member
  const CString verdict = h.At(9, "Ｒｅｓｕｌｔ");
  // The verdict depends on the panel check worked out during the report, so the test requires one
  // of the two valid wordings and leaves open which one.
  EXPECT_TRUE(verdict == "安全である。" || verdict == "不安定である。") << verdict.str();
}

// A power net with six member rows; row 3 has the largest TRd.
struct PwnCase : PanelCase {
  PwnCase() : PanelCase(9, 24) {
    // Together with the fixture's two rows this makes six, enough for the table to cross a page.
    for (int i = 0; i < 4; ++i) Array()->m_aHokyo.Add(new CHanHokyo);
    for (int i = 0; i < 6; ++i) {
      CHanHokyo* h = Array()->m_aHokyo[i];
      // The angle rises by 1° per row, so the printed angle identifies the row: 34° is row 5 and
      // 32° is row 3.
      h->m_dBeta = 30.0 + i;
      h->m_dFaiCross = 35.0;
      h->m_dSuihei = 2.0;
      h->m_dTRd = i == 2 ? 50.0 : 20.0;
    }
  }
  CHanResPwn& Pwn() { return *r->m_pResPwn; }
};

// Starts low on the page so that the table has to break between rows. The header must be repeated
// after the break, and the foot and parameter blocks must follow the last row.
TEST(WordHanPanelPwn, ResistanceTableRunsOverThePage) {
  PwnCase h;
  ASSERT_NE(h.r->m_pResPwn, nullptr);
  h.writer.m_nLine = 38;
  h.writer.WordHanReportPanelResistListPwn();
  // Header to line 41; rows 1-4 reach line 45; row 5 finds one line left.
  const CString d = "ＺＰ＿ＰＷＮ＿ＲＥＳＩＳＴＡＮＣＥ＿ＤＡＴＡ";
  const CString head = "ＺＰ＿ＰＷＮ＿ＲＥＳＩＳＴＡＮＣＥ＿ＨＥＡＤ";
  // The forces block of a restraint unless Sh is left out.
  const CString force = h.c.GetStg2TeikoType() != 2 && h.c.GetHikitomeType() != 0 ? "ＺＰ＿ＰＷＮ＿ＰＡＲＡＭ＿ＦＯＲＣＥ＿ＺＥＲＯ"
                                                                                  : "ＺＰ＿ＰＷＮ＿ＰＡＲＡＭ＿ＦＯＲＣＥ";
  EXPECT_EQ(h.Blocks(), (std::vector<CString>{head, d, d, d, d, "ＳｅｔＲｅｔｕｒｎ", head, d, d, "ＺＰ＿ＰＷＮ＿ＲＥＳＩＳＴＡＮＣＥ＿ＦＯＯＴ",
                                              "ＺＰ＿ＰＷＮ＿ＰＡＲＡＭ＿ＡＮＧＬＥ", force, "ＺＰ＿ＰＷＮ＿ＰＡＲＡＭ＿Ｔ"}));
  // Block 7 is the first row after the break: header, four rows, break and second header come
  // before it. The numbering goes on and does not start again on the new page.
  EXPECT_EQ(h.At(7, "Ｎｏ"), "[5]");
  EXPECT_EQ(h.At(7, "ｃｏｓαδ"), "0.8290");  // row 5: αδ = 34°, cos 34° = 0.82904
  EXPECT_EQ(h.At(7, "ｓｉｎαδ"), "0.5592");  // sin 34° = 0.55919

  // A parameter block with 11 lines or fewer left starts a page: 30 + 3 + 6 + 1 = 40.
  PwnCase low;
  low.writer.m_nLine = 30;
  low.writer.WordHanReportPanelResistListPwn();
  const std::vector<CString> b = low.Blocks();
  const size_t at = low.IndexOf("ＺＰ＿ＰＷＮ＿ＰＡＲＡＭ＿ＡＮＧＬＥ");
  ASSERT_LT(at, b.size());
  EXPECT_EQ(b[at - 1], "ＳｅｔＲｅｔｕｒｎ");
  wordtags::ExpectAllInTemplate(h.rec.log, "TAL_NIJI");
}

TEST(WordHanPanelPwn, GroundFormulaOfTheLargestTRdAndSlopeAreaBlocks) {
  PwnCase h;
  h.writer.WordHanReportPanelResistListPwn();
  h.writer.WordHanReportPanelGroundPwn();
  size_t at = h.IndexOf("ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ＿ＴＲＤ＿ＦＯＲＭＵＬＡ");
  // Row 3 has the largest TRd, 50 against 20, and its angle is 30 + 2 = 32. The table is written
  // before this chapter in both cases here; keep that order.
  EXPECT_EQ(h.At(at, "αδ"), "32.00");
  EXPECT_EQ(h.At(at, "Ｂ"), "2.000");

  // No member row with a TRd: the formula shows "-", not the last row's values.
  PwnCase none;
  // NO_VALUE marks a force that was not computed. It must be left out of the search for the
  // largest, as it belongs to no row.
  for (CHanHokyo* row : none.Array()->m_aHokyo) row->m_dTRd = NO_VALUE;
  none.writer.WordHanReportPanelResistListPwn();
  none.writer.WordHanReportPanelGroundPwn();
  at = none.IndexOf("ＺＰ＿ＰＷＮ＿ＧＲＯＵＮＤ＿ＴＲＤ＿ＦＯＲＭＵＬＡ");
  ASSERT_LT(at, none.Blocks().size());
  for (const char* f : {"αδ", "φ", "Ｂ"}) EXPECT_EQ(none.At(at, f), "-") << f;

  // δ1 = 90° takes the five-line area block, any other δ1 the six-line one.
  for (double delta1 : {90.0, 75.0}) {
    PwnCase d;
    d.Pwn().PwnRow.Delta1 = delta1;
    d.writer.WordHanReportPanelDesignPwn();
    EXPECT_LT(d.IndexOf(delta1 == 90.0 ? "ＺＰ＿ＰＷＮ＿ＳＬＯＰＥ＿ＡＲＥＡ＿ＦＯＭＵＲＡ２" : "ＺＰ＿ＰＷＮ＿ＳＬＯＰＥ＿ＡＲＥＡ＿ＦＯＭＵＲＡ１"),
              d.Blocks().size());
    // Models not computed print "-".
    at = d.IndexOf("ＺＰ＿ＰＷＮ＿ＮＥＴ");
    EXPECT_EQ(d.At(at, "ＰＡ"), "-");
    EXPECT_EQ(d.At(at, "ＰＢ"), "-");
    wordtags::ExpectAllInTemplate(d.rec.log, "TAL_NIJI");
  }
  wordtags::ExpectAllInTemplate(h.rec.log, "TAL_NIJI");
}

TEST(WordHanPanelPwn, TheWholeReportUsesTheTemplatesBlocks) {
  PwnCase h;
  h.writer.WordHanReportPanel();
  const std::vector<CString> b = h.Blocks();
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b[0], kPanelTitle);
  EXPECT_LT(h.IndexOf("ＺＰ＿ＰＷＮ＿ＣＨＥＣＫ＿ＢＡＲ"), b.size());
  // Any model list written has its title, header and parameter block.
  for (const char* m : {"Ａ", "Ｂ"}) {
    // Which model lists appear depends on the calculation, so neither is required. What must hold
    // is that the title and the parameter block are written together or not at all.
    const CString title = CString("ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿") + m + "＿ＴＩＴＬＥ";
    const bool listed = h.IndexOf(title.c_str()) < b.size();
    EXPECT_EQ(h.IndexOf((CString("ＺＰ＿ＰＷＮ＿ＭＯＤＥＬ＿") + m + "＿ＰＡＲＡＭ").c_str()) < b.size(), listed) << m;
  }
  wordtags::ExpectAllInTemplate(h.rec.log, "TAL_NIJI");
}

// Goes the whole way: packs the template, writes through the real document output, saves, and
// reads the text back. The recorder cannot show whether the saved file can be opened and keeps the
// order of the chapters.
TEST(WordHanPanelReport, ADocumentWithTheChaptersInOrder) {
  testutil::ScratchDir dir;
  worddocs::PackTemplate(wordtags::TemplateFolder("TAL_NIJI"), dir.File("TAL_NIJI.docx"));
  PanelCase h(0, 21);
  h.Ground();
  // Contains all of the characters that XML must escape in text, so a missing or doubled escape
  // changes the sentence looked for below.
  h.r->m_Res.Niji.HanName = "板<A>&B";
  // Must be in place before CreateDispatch below, so that the new module writes a document. The
  // fixture's own module was created under the recorder, which is why a second one is needed.
  plat::ScopedWordOutput builtIn{[] { return std::unique_ptr<WordOutput>(new DocxWordOutput()); }};
  CWordOutModule word;
  ASSERT_TRUE(word.CreateDispatch(plat::kWordModuleProgId));
  h.writer.m_pWord = &word;
  h.writer.SetPath((dir.Path().string() + "/").c_str());
  // The stage is set on the writer here and on the result array below. The two have to agree for
  // the panel report to find its results.
  h.writer.m_nStage = 2;
  h.writer.m_bDlgSt2 = 1;
  h.pattern->GetHanResultArray(0)->m_nStage = 2;
  h.writer.WordHanDirect(5);
  const std::string out = dir.File("panel.docx");
  ASSERT_EQ(word.SaveAs(out.c_str()), 1);
  EXPECT_TRUE(h.ui->Shown().empty()) << (h.ui->Shown().empty() ? "" : h.ui->Shown()[0].text.str());
  worddocs::Package p = worddocs::ReadPackage(out);
  pugi::xml_document doc;
  ASSERT_TRUE(worddocs::LoadXml(doc, p.Part("word/document.xml")->data));
  std::string all;
  for (const std::string& t : worddocs::ParagraphTexts(doc)) all += t + "\n";
  // Each search starts where the previous text was found, so the texts must appear in this order
  // and not merely somewhere in the document.
  size_t at = 0;
  for (const char* text : {"1. 概要", "ケース1", "30.000", "P-400", "[ 補強材 No.3 ]", "188",
                           "したがって、板<A>&B　P-400　を採用する。"}) {
    const size_t found = all.find(text, at);
    ASSERT_NE(found, std::string::npos) << text << "\n" << all;
    at = found;
  }
  EXPECT_EQ(all.find("&lt;"), std::string::npos);  // escaped once only
  // This module is declared after the fixture and is destroyed before it, so the writer has to let
  // go of it while it still exists.
  h.writer.m_pWord = nullptr;
}

}  // namespace

// The cast-frame report: its driver and chapter order, the design policy,
// design force, frame shape and ground bearing, and the work load with the
// member forces of the vertical and horizontal frames (written for the
// trapezoid frame's result too).
#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_print_frame.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"
#include "stage/word/word_han_spans.h"

namespace {

// Handed to SetWordInt together with each count as its second argument. It is the lowest 32-bit
// int, spelled as a subtraction because 2147483648 alone does not fit an int.
constexpr int kDesignNoInt = -2147483647 - 1;
// The text for a load spread over the whole frame length. Both directions fall back to it, so a
// change of wording reaches LoadV and LoadH alike.
constexpr const char* kEvenOverFrame = "全荷重をのり枠長で均等配分する。";

}  // namespace

// Runs the rectangular frame's report from front to back. Without a frame result or frame
// conditions it returns before the first page and leaves both mode flags as they were.
void CStagePrintWord::WordHanReportFrame() {
  CHanResultWaku* r = HanFrameResult();
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  if (!r || !f) return;
  // Both flags must be set before the first chapter: the policy chapter reads m_bSeinou and the
  // design chapter reads m_bKyoyou, so a later assignment would print them for the previous
  // report's mode.
  m_bSeinou = f->IsCalcSeinou();
  m_bKyoyou = f->IsCalcKyoyou();
  WordHanReportFrameSummary();
  WordHanReportFramePolicy();
  WordHanReportFrameDesign();
  // The ground chapter opens its own page and so does the work load after it, so leaving it out
  // needs no change to the page flow.
  if (r->m_ResWaku.m_bJiban) WordHanReportFrameGround();
  WordHanReportFrameMS();
  // m_bSeinou alone decides here. With both flags true the limit-state chapters are printed and
  // the allowable-stress ones are not; with both false the allowable-stress chapters are printed.
  if (m_bSeinou) {
    WordHanReportFrameLimit();
    WordHanReportFrameBearingLimit();
    WordHanReportFramePlate();
    WordHanReportFrameJointLimit();
  } else {
    WordHanReportFrameAllow();
    WordHanReportFrameBearingAllow();
    WordHanReportFramePlate();
    WordHanReportFrameJointAllow();
  }
}

void CStagePrintWord::WordHanReportFrameSummary() { WordHanReportFrameOpening(false); }

void CStagePrintWord::WordHanReportFrameDesign() {
  PageReturn();
  WordHanReportFrameDesignTd();
  WordHanReportFrameDesignShape();
  // Tests m_bKyoyou, not m_bSeinou. With both flags true the allowable stresses therefore stand
  // here, although the driver goes on with the limit-state checks.
  if (m_bKyoyou) WordHanReportFrameDesignAllow();
}

// The order carries the page flow: the work load and the vertical member open pages, the
// horizontal member may continue the vertical one's page, and the maxima start a page again.
void CStagePrintWord::WordHanReportFrameMS() {
  WordHanReportFrameWorkLoad();
  WordHanReportFrameMSVert();
  WordHanReportFrameMSHorz();
  WordHanReportFrameMSMax();
}

void CStagePrintWord::WordHanReportFrameLimit() {
  WordHanReportFrameLimitSpecif();
  WordHanReportFrameLimitPartical();
  WordHanReportFrameLimitDesign();
  WordHanReportFrameLimitCheckPb();
  WordHanReportFrameLimitCheckMud();
  WordHanReportFrameLimitCheckVyd();
}

void CStagePrintWord::WordHanReportFrameAllow() {
  WordHanReportFrameAllowFrame();
  WordHanReportFrameAllowRatio();
  WordHanReportFrameAllowStress();
  WordHanReportFrameAllowStirrup();
}

// Needs the conditions and m_bSeinou but no calculated result, which is why the trapezoid report
// can call it unchanged. The calling driver must have set the flag first.
void CStagePrintWord::WordHanReportFramePolicy() {
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  if (!f) return;
  PageReturn();
  HanChapterBlock("ＺＰ＿ＭＯＤＥＬ", 11);
  HanBlock("ＺＰ＿ＬＯＡＤ", 2);
  // Any nonzero value selects the per-span sentence and zero the whole-length one. The two
  // directions are chosen independently, and WordHanReportFrameWorkLoadOf tests the same two
  // values to pick its blocks.
  HanField("ＬｏａｄＶ", f->m_nBunpuTate ? "縦枠にかかる荷重は連続梁と考え、補強材1本の荷重をスパン長で均等配分する。" : kEvenOverFrame);
  HanField("ＬｏａｄＨ", f->m_nBunpuYoko ? "横枠にかかる荷重は連続梁と考え、補強材1本の荷重をスパン長で均等配分する。" : kEvenOverFrame);
  // One block for each of the values 0 to 3. Any other value inserts nothing and the chapter goes
  // straight on to the safety check.
  switch (f->m_nToubunpu) {
    case 0: HanBlock("ＺＰ＿ＬＯＡＤ＿ＣＲＯＳＳ", 17); break;
    case 1: HanBlock("ＺＰ＿ＬＯＡＤ＿ＣＲＯＳＳ＿Ｂ", 17); break;
    case 2: HanBlock("ＺＰ＿ＬＯＡＤ＿ＬＩＮＥ", 6); break;
    case 3: HanBlock("ＺＰ＿ＬＯＡＤ＿ＬＩＮＥ＿ＨＡＬＦ", 6); break;
    default: break;
  }
  HanBlock("ＺＰ＿ＳＡＦＥＴＹ＿ＣＨＥＣＫ", 2);
  if (m_bSeinou) {
    HanBlock("ＺＰ＿ＳＡＦＥＴＹ＿ＣＨＥＣＫ＿ＬＩＭＩＴ", 10);
  } else {
    HanBlock("ＺＰ＿ＳＡＦＥＴＹ＿ＣＨＥＣＫ＿ＡＬＬＯＷ", 8);
  }
}

// Works from the conditions and the first result array, not from a frame result, so both frame
// reports share it. It opens no page; the caller has done so.
void CStagePrintWord::WordHanReportFrameDesignTd() {
  const CHanJouken* j = HanConditions();
  const CHanResultArray* a = m_pHanRes[0];
  if (!j || !a) return;
  HanChapterBlock("ＺＰ＿ＤＥＳＩＧＮ", 4);
  const double td = a->GetTd(0);
  // The force passes through two steps, Td to CalcTd_Dash and that result to CalcTo. NO_VALUE is
  // caught before each step, so neither calculation receives the marker as if it were a force.
  const double tdDash = td == NO_VALUE ? NO_VALUE : j->CalcTd_Dash(td);
  const double to = tdDash == NO_VALUE ? NO_VALUE : j->CalcTo(tdDash);
  HanField("Ｎｏ", a->GetNo("[ 補強材 No.%d ]", 0));
  HanField("Ｔｄ", SetWordDbl(td, 63));
  // Filled whichever formula block follows. The trapezoid report's opening page differs: it shows
  // "-" for μ when m_bToTd is set.
  HanField("μ", SetWordDbl(j->m_dMyu, 64));
  HanField("Ｔｏ", SetWordDbl(to, 63));
  HanBlock(j->GetSenTd(a->m_nStage, 0) == 0 ? "ＺＰ＿ＤＥＳＩＧＮ＿ＴＤ＿ＭＡＸ" : "ＺＰ＿ＤＥＳＩＧＮ＿ＴＤ＿ＶＡＬＵＥ", 1);
  // A range without members is checked with the governing member's force
  // from another range: the page says so.
  const CString frameOnly = hanprint::FrameOnlyNote(*a);
  if (!frameOnly.IsEmpty()) {
    HanField("ＦｒａｍｅＯｎｌｙ", frameOnly);
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＯＴＨＥＲ＿ＲＡＮＧＥ", 2);
  }
  HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＴＯ", 2);
  // With IsHosei true the chapter ends here and neither formula block is inserted. Anything added
  // below this line would be missing in that case too.
  if (j->IsHosei()) return;
  if (j->m_bToTd) {
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＴＯ＿ＦＯＲＭＵＬＡ", 3);
  } else {
    HanBlock("ＺＰ＿ＤＥＳＩＧＮ＿ＴＯ＿ＦＯＲＭＵＬＡ＿μ", 5);
  }
}

// The layout call is also told whether the vertical member is bare, the same test that later swaps
// the vertical force chapter for HanBareVerticalChapter.
void CStagePrintWord::WordHanReportFrameDesignShape() {
  CHanResultWaku* r = HanFrameResult();
  if (!r) return;
  const CHanResWaku& g = r->m_ResWaku;
  HanFrameLayout(g, HanBareVertical(r));
  HanField("ｂ", SetWordDbl(g.Get_b(), 61));
  HanField("ｈ", SetWordDbl(g.Get_h(), 61));
  HanField("ｄ", SetWordDbl(g.Get_d(), 61));
  HanBlock("ＺＰ＿ＳＨＡＰＥ", 19);
}

void CStagePrintWord::WordHanReportFrameDesignAllow() {
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  // f is not used beyond this test. It keeps the block from being inserted when there are no frame
  // conditions to fill it from.
  if (!f) return;
  HanFrameMaterial();
  HanFrameAllowStresses();
  HanBlock("ＺＰ＿ＡＲＲＯＷ", 7);
}

void CStagePrintWord::WordHanReportFrameGround() {
  CHanResultWaku* r = HanFrameResult();
  if (!r || !m_pHanRes[0]) return;
  PageReturn();
  const CHanResWaku& g = r->m_ResWaku;
  // The width is held in mm while the spans beside it are in metres, so it is divided by 1000
  // below: 300 becomes 0.3. NO_VALUE is tested first because the quotient would no longer compare
  // equal to the marker.
  const double b = g.Get_b();
  HanField("ｑａ", SetWordDbl(g.m_dQa, 61));
  HanField("ｌ１", SetWordDbl(g.m_dSpan[0], 63));
  HanField("ｌ２", SetWordDbl(g.m_dSpan[1], 63));
  HanField("ｂ", SetWordDbl(b == NO_VALUE ? NO_VALUE : b / 1000.0, 63));
  HanField("Ａ", SetWordDbl(r->m_Jiban.m_dA, 63));
  HanField("Ｔｄ", SetWordDbl(m_pHanRes[0]->GetTd(0), 47));
  HanField("ｑ", SetWordDbl(r->m_Jiban.m_dQ, 61));
  HanJudge(r->m_Jiban.m_nJudge != 0);
  HanChapterBlock("ＺＰ＿ＧＲＯＵＮＤ", 20);
}

void CStagePrintWord::WordHanReportFrameWorkLoad() { WordHanReportFrameWorkLoadOf(HanFrameResult()); }

// Takes the base type so that the rectangular and the trapezoid result go through the same code.
// Frame() supplies the geometry and may be null, in which case no page is opened.
void CStagePrintWord::WordHanReportFrameWorkLoadOf(CHanResultFrame* r) {
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  if (!r || !r->Frame() || !f) return;
  PageReturn();
  HanChapterBlock("ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ", 6);
  const CHanResFrame& g = *r->Frame();
  const CHanResMV& mv = r->m_MV;
  const double b = g.Get_b();
  // Half the frame width in metres, taken from a width in mm: 300 / 2000 = 0.15. It has to be in
  // metres because it is compared with the overhang lengths below.
  const double half = b == NO_VALUE ? NO_VALUE : b / 2000.0;
  HanField("ｌｈ", SetWordDbl(mv.m_dL[0], 63));
  HanField("ｌｗ", SetWordDbl(mv.m_dL[1], 63));
  // One row of texts per direction, so that a single loop writes both. bySpan nonzero selects the
  // short per-span block; the remaining names serve the whole-length block.
  struct Dir {
    int bySpan;
    const char* spanBlock;
    const char* fullBlock;
    const char* n;
    const char* l;
    const char* la;
    const char* lb;
  };
  // The row order is fixed: row 0 is vertical and row 1 horizontal, because the row number also
  // indexes m_dSpan, GetSpan, Getla and Getlb.
  const Dir dirs[2] = {
      {f->m_nBunpuTate, "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＬＨ＿ＳＰＡＮ", "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＬＨ＿ＦＵＬＬ", "ｎ１", "ｌ１", "ｌ１ａ", "ｌ１ｂ"},
      {f->m_nBunpuYoko, "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＬＷ＿ＳＰＡＮ", "ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＬＷ＿ＦＵＬＬ", "ｎ２", "ｌ２", "ｌ２ａ", "ｌ２ｂ"}};
  for (int d = 0; d < 2; ++d) {
    const Dir& dir = dirs[d];
    if (dir.bySpan) {
      // The per-span case ends here, so none of the count, span or overhang fields are set for
      // this direction.
      HanBlock(dir.spanBlock, 4);
      continue;
    }
    // An overhang shorter than half the frame width counts as half the width.
    CString note;
    // Local copies, so raising them changes the printed figures and not the result. With half =
    // 0.15, an overhang of 0.10 is shown as 0.15 with the note, while one of exactly 0.15 stays as
    // it is without a note.
    double la = g.Getla(d);
    double lb = g.Getlb(d);
    if (half != NO_VALUE && la < half) {
      la = half;
      note = "（張出し長＜b/2の場合、b/2とする）";
    }
    if (half != NO_VALUE && lb < half) {
      lb = half;
      note = "（張出し長＜b/2の場合、b/2とする）";
    }
    // Set on each pass that reaches it, even when the note is empty; otherwise a note from the
    // vertical direction would still stand in the horizontal block.
    HanField("Ｐｒｏｊｅｃｔｉｏｎ", note);
    HanField(dir.n, SetWordInt(g.GetSpan(d), kDesignNoInt));
    HanField(dir.l, SetWordDbl(g.m_dSpan[d], 63));
    HanField(dir.la, SetWordDbl(la, 63));
    HanField(dir.lb, SetWordDbl(lb, 63));
    HanBlock(dir.fullBlock, 7);
  }
  const CHanResultArray* a = m_pHanRes[0];
  // A missing result array gives NO_VALUE and the chapter goes on, unlike
  // WordHanReportFrameDesignTd, which ends without it.
  const double td = a ? a->GetTd(0) : NO_VALUE;
  HanWorkLoadSpread(*f, td == NO_VALUE ? NO_VALUE : j->CalcTo(j->CalcTd_Dash(td)), b, mv);
}

void CStagePrintWord::WordHanReportFrameMSVert() { WordHanReportFrameMSDirOf(HanFrameResult(), 0); }

void CStagePrintWord::WordHanReportFrameMSHorz() { WordHanReportFrameMSDirOf(HanFrameResult(), 1); }

// dir is 0 for the vertical and 1 for the horizontal member and indexes the forces directly, so no
// other value may be passed.
void CStagePrintWord::WordHanReportFrameMSDirOf(CHanResultFrame* r, int dir) {
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  if (!r || !r->Frame() || !f) return;
  const bool vert = dir == 0;
  // The trapezoid frame's report keeps its vertical frame as worked out.
  if (vert && r == HanFrameResult() && HanBareVertical(r)) {
    HanBareVerticalChapter();
    return;
  }
  const CHanResFrame& g = *r->Frame();
  const CHanResMV& mv = r->m_MV;
  // The span count is turned into name endings and an index k. The endings select the blocks, and
  // k selects the coefficients from the conditions.
  const hanword::SpanSuffixes sfx = hanword::SpanSuffixesOf(g.GetSpan(dir));
  // Overhang forces need both the setting in the conditions and a k other than 0. Without either,
  // the shorter set of blocks at the end of this method is used.
  const bool overhangs = f->m_bHaridasi && sfx.k != 0;
  // The vertical member starts a page. The horizontal one without overhangs continues below it,
  // and with overhangs it asks for a page check first.
  if (vert) {
    PageReturn();
  } else if (overhangs) {
    CheckPageReturn(0, 1);
  }
  const CString side = vert ? "ＶＥＲＴ" : "ＨＯＲＺ";
  const CString digit = vert ? "１" : "２";
  auto block = [&](const CString& name, int lines) { HanBlock(name.c_str(), lines); };
  HanChapterBlock(("ＺＰ＿ＭＳ＿" + side).c_str(), 2);
  HanSpanEndFields(g, mv, dir);
  HanField(("Ｍｍａｘ" + digit + "ｓ").c_str(), SetWordDbl(mv.m_dM1[dir], 64));
  HanField(("Ｓｍａｘ" + digit + "ｓ").c_str(), SetWordDbl(mv.m_dS1[dir], 64));
  // An unset (negative) span count has no coefficients: the blocks of 4
  // spans stand with "-" in their fractions.
  const bool counted = g.GetSpan(dir) >= 0;
  // The getter in the argument still runs for an unset count, with the k that SpanSuffixesOf
  // returned; only its result is replaced by "-".
  auto coefficient = [&](int v) { return counted ? SetWordInt(v, kDesignNoInt) : CString("-"); };
  HanField("Ｍｂｓ", coefficient(f->GetMmaxBunsi(sfx.k)));
  HanField("Ｍｂｂ", coefficient(f->GetMmaxBunbo(sfx.k)));
  HanField("Ｓｂｓ", coefficient(f->GetSmaxBunsi(sfx.k)));
  HanField("Ｓｂｂ", coefficient(f->GetSmaxBunbo(sfx.k)));
  CString x;
  // Does two things when a position exists: it inserts the position line and sets x, which the
  // shear formula names below append. It must therefore run before those names are built. With
  // m_dX at 0 or NO_VALUE, x stays empty and the plain formula blocks are used.
  auto shearPosition = [&] {
    if (mv.m_dX == 0.0 || mv.m_dX == NO_VALUE) return;
    HanField("ｘ", SetWordDbl(mv.m_dX, 63));
    block("ＺＰ＿Ｓ＿" + side + "＿Ｘ", 1);
    x = "＿Ｘ";
  };
  if (overhangs) {
    const CString b = "＿Ｈ";
    // Only k = 1 has a separate support formula for frames with overhangs, ending in "＿Ｈ". For
    // other k the support formula is the one used without overhangs, while the overhang's own
    // formula carries the ending in each case.
    const CString a = sfx.k == 1 ? "＿Ｈ" : "";
    HanField(("Ｍｍａｘ" + digit + "ｈ").c_str(), SetWordDbl(mv.m_dM2[dir], 64));
    HanField(("Ｓｍａｘ" + digit + "ｈ").c_str(), SetWordDbl(mv.m_dS2[dir], 64));
    block("ＺＰ＿ＭＳ＿" + side + sfx.m + b, 6);
    block("ＺＰ＿Ｍ＿" + side + sfx.m, 1);
    block("ＺＰ＿Ｍ＿" + side + "＿ＦＯＲＭＵＬＡ" + sfx.n + a, 6);
    block("ＺＰ＿Ｍ＿" + side + sfx.m + b, 1);
    block("ＺＰ＿Ｍ＿" + side + "＿ＦＯＲＭＵＬＡ＿Ｈ", 6);
    shearPosition();
    block("ＺＰ＿Ｓ＿" + side + sfx.m, 1);
    block("ＺＰ＿Ｓ＿" + side + "＿ＦＯＲＭＵＬＡ" + sfx.n + a + x, vert ? 5 : 6);
    block("ＺＰ＿Ｓ＿" + side + sfx.m + b, 1);
    block("ＺＰ＿Ｓ＿" + side + "＿ＦＯＲＭＵＬＡ＿Ｈ" + x, vert ? 4 : 6);
    // Closes the vertical member's page, so that the horizontal chapter begins on a fresh one.
    if (vert) PageReturn();
    return;
  }
  // m_dM2 and m_dS2 are not read in this case; the overhang fields get "-" instead.
  HanField(("Ｍｍａｘ" + digit + "ｈ").c_str(), "-");
  HanField(("Ｓｍａｘ" + digit + "ｈ").c_str(), "-");
  block("ＺＰ＿ＭＳ＿" + side + sfx.m, 6);
  block("ＺＰ＿Ｍ＿" + side + sfx.m, 1);
  block("ＺＰ＿Ｍ＿" + side + "＿ＦＯＲＭＵＬＡ" + sfx.n, 6);
  shearPosition();
  block("ＺＰ＿Ｓ＿" + side + sfx.m, 1);
  block("ＺＰ＿Ｓ＿" + side + "＿ＦＯＲＭＵＬＡ" + sfx.n + x, 4);
  // Leaves a gap because the horizontal member may follow on this same page.
  if (vert) m_pWord->InsertBlock("ＳｐａｃｅＬｉｎｅ２");
}

void CStagePrintWord::WordHanReportFrameMSMax() {
  CHanResultWaku* r = HanFrameResult();
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  if (!r || !f) return;
  PageReturn();
  static const char* const kPos[] = {"補強材支点位置", "支間中央、支点位置", "第一内部支点"};
  static const char* const kPosH[] = {"-", "補強材支点位置(張出し側)", "張出し部"};
  const CHanResWaku& g = r->m_ResWaku;
  const CHanResMV& mv = r->m_MV;
  for (int dir = 0; dir < 2; ++dir) {
    const int spans = g.GetSpan(dir);
    // Counts 0, 1 and 2 are used as they are and everything else becomes 2, so 5 and an unset -1
    // both give 2. The trapezoid report maps a negative count to 0 instead.
    const int k = spans >= 0 && spans <= 2 ? spans : 2;
    const CString digit = dir == 0 ? "１" : "２";
    HanField(("ＰｏｓＭ" + digit).c_str(), kPos[k]);
    HanField(("ＰｏｓＭ" + digit + "ｈ").c_str(), kPosH[k]);
    HanField(("Ｍｍａｘ" + digit + "ｓ").c_str(), SetWordDbl(mv.m_dM1[dir], 64));
    HanField(("Ｓｍａｘ" + digit + "ｓ").c_str(), SetWordDbl(mv.m_dS1[dir], 64));
    const bool overhangs = f->m_bHaridasi && k != 0;
    HanField(("Ｍｍａｘ" + digit + "ｈ").c_str(), overhangs ? SetWordDbl(mv.m_dM2[dir], 64) : CString("-"));
    HanField(("Ｓｍａｘ" + digit + "ｈ").c_str(), overhangs ? SetWordDbl(mv.m_dS2[dir], 64) : CString("-"));
  }
  // Must stay after the loop, which writes both members' fields whether or not the vertical one is
  // bare and would overwrite anything set earlier.
  if (HanBareVertical(r)) HanBareVerticalMaxima();
  HanField("Ｍｍａｘ", SetWordDbl(mv.GetMmax(0), 64));
  HanField("Ｓｍａｘ", SetWordDbl(mv.GetSmax(0), 64));
  HanChapterBlock("ＺＰ＿ＭＳ＿ＭＡＸ", 10);
  HanBlock("ＺＰ＿ＭＳ＿ＭＡＸ＿ＲＥＳ", 6);
}

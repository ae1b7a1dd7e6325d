// The RT-frame report: a ready-made section of the RT table, checked by
// limit states whatever the frame conditions ask. Its driver and chapter
// order, the opening pages with the one bar line of the selected result, the
// bar list (the opening pages alone), the frame shape, the work load and the
// member forces, which have no overhang variants.
#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_rtf.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"
#include "stage/word/word_han_spans.h"

namespace {

// The smallest int as a marker for a missing number, so that a coefficient or count of 0 can still
// be shown as 0.
constexpr int kRtfNoInt = -2147483647 - 1;

// Null when there is no result or when its bars are not RT limit-state bars; the bar line is then
// skipped.
const CHanResTekkinRtfSeinou* RtfSelectedBars(CHanResultRtf* r) {
  return r ? dynamic_cast<const CHanResTekkinRtfSeinou*>(r->GetResTekkin(-1)) : nullptr;
}

const CHanJoukenFrm* RtfFrameConditions(const CHanJouken* j) { return j ? j->GetJoukenFrm() : nullptr; }

// To of the design force of the reported array, as the checks take it.
double RtfHeadForce(const CHanJouken* j, const CHanResultArray* a) {
  // Stays NO_VALUE when the array or its force is missing, so an unset marker is never converted
  // as if it were a force.
  const double td = a ? a->GetTd(0) : NO_VALUE;
  if (!j || td == NO_VALUE) return NO_VALUE;
  return j->CalcTo(j->CalcTd_Dash(td));
}

}  // namespace

// Null both when nothing is reported and when the selected result is of another frame type. The
// chapters ask for it afresh instead of sharing a pointer. The pointer is not const, because
// WordHanReportFrameCalcInpRtf recalculates the result through it.
CHanResultRtf* CStagePrintWord::HanRtfResult() const {
  if (!m_pHanRes[0]) return nullptr;
  return dynamic_cast<CHanResultRtf*>(m_pHanRes[0]->GetSelectResult());
}

// ---- Driver and chapter order ----

void CStagePrintWord::WordHanReportFrameRtf() {
  CHanResultRtf* r = HanRtfResult();
  if (!r) return;
  // An RT section is checked by limit states only.
  m_bSeinou = true;
  // Both flags are members that outlive this call, so they are set as a pair before the first
  // chapter runs.
  m_bKyoyou = false;
  // The summary has to come first: it recalculates the result for the design force, and the
  // chapters after it read the forces and judgements left by that run.
  WordHanReportFrameSummaryRtf();
  WordHanReportFramePolicyRtf();
  WordHanReportFrameDesignRtf();
  WordHanReportFrameMSRtf();
  WordHanReportFrameLimitRtf();
  WordHanReportFrameBearingLimitRtf();
  // The plate switch is tested here, before the call, so the chapter isn't entered at all for a
  // section without a plate check.
  if (r->m_ResRtf.m_bPlate) WordHanReportFramePlateRtf();
  WordHanReportFrameJointLimitRtf();
}

// The input page must precede the result and bar pages, because it runs the calculation whose
// moments, shears and judgements they print.
void CStagePrintWord::WordHanReportFrameSummaryRtf() {
  WordHanReportFrameTitleRtf();
  WordHanReportFrameCaseRtf();
  WordHanReportFrameCalcInpRtf();
  WordHanReportFrameCalcLimitInpRtf();
  WordHanReportFrameCalcLimitResRtf();
  WordHanReportFrameCalcLimitBarRtf();
}

void CStagePrintWord::WordHanReportFrameTitleRtf() { WordHanReportFrameTitle(); }

void CStagePrintWord::WordHanReportFrameCaseRtf() { WordHanReportFrameCase(); }

void CStagePrintWord::WordHanReportFramePolicyRtf() { WordHanReportFramePolicy(); }

void CStagePrintWord::WordHanReportFrameDesignRtf() {
  // One page turn serves both parts; the shape chapter starts no page of its own and follows the
  // design force.
  PageReturn();
  WordHanReportFrameDesignTdRtf();
  WordHanReportFrameDesignShapeRtf();
}

void CStagePrintWord::WordHanReportFrameDesignTdRtf() { WordHanReportFrameDesignTd(); }

// The vertical frame goes before the horizontal one, which continues its page, and the maxima come
// last, gathering both directions.
void CStagePrintWord::WordHanReportFrameMSRtf() {
  WordHanReportFrameWorkLoadRtf();
  WordHanReportFrameMSVertRtf();
  WordHanReportFrameMSHorzRtf();
  WordHanReportFrameMSMaxRtf();
}

void CStagePrintWord::WordHanReportFrameLimitRtf() {
  WordHanReportFrameLimitSpecifRtf();
  WordHanReportFrameLimitParticalRtf();
  WordHanReportFrameLimitDesignRtf();
  WordHanReportFrameLimitCheckPbRtf();
  WordHanReportFrameLimitCheckMudRtf();
  WordHanReportFrameLimitCheckVydRtf();
}

// ---- The bar list: the opening pages with the selected result's bar line ----

void CStagePrintWord::WordHanBarListFrameRtf() {
  // The bar list is an entry point of its own and doesn't pass through the report driver, so it
  // repeats the type test and sets the same flags itself.
  if (!HanRtfResult()) return;
  m_bSeinou = true;
  m_bKyoyou = false;
  WordHanReportFrameTitleRtf();
  WordHanReportFrameCaseRtf();
  WordHanReportFrameCalcInpRtf();
  WordHanReportFrameCalcLimitInpRtf();
  WordHanReportFrameCalcLimitResRtf();
  WordHanBarListFrameCalcLimitRtf();
}

void CStagePrintWord::WordHanBarListFrameCalcLimitRtf() { WordHanReportFrameCalcLimitBarRtf(); }

// ---- The opening pages ----

void CStagePrintWord::WordHanReportFrameCalcInpRtf() {
  CHanResultRtf* r = HanRtfResult();
  CHanJouken* j = HanConditions();
  if (!r || !j) return;
  // No null test is needed on the array: a non-null r means that HanRtfResult has already found
  // it.
  const double td = m_pHanRes[0]->GetTd(0);
  // An unset force is carried through the chain: if Td is NO_VALUE, Td dash and To are too, and
  // neither conversion is called. The calculation below still runs and receives the markers.
  const double tdDash = td == NO_VALUE ? NO_VALUE : j->CalcTd_Dash(td);
  const double to = tdDash == NO_VALUE ? NO_VALUE : j->CalcTo(tdDash);
  // Every later chapter shows the check as it stands for this force.
  r->CalcRtf(to, tdDash, 0, 1);
  HanField("Ｔｄ", SetWordDbl(td, 63));
  // With m_bToTd set, a dash is shown whatever m_dMyu holds.
  HanField("μ", j->m_bToTd ? CString("-") : SetWordDbl(j->m_dMyu, 64));
  HanField("Ｔｏ", SetWordDbl(to, 63));
  HanFrameLayout(r->m_ResRtf, HanBareVertical(r));
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＩＮＰ", 11);
}

void CStagePrintWord::WordHanReportFrameCalcLimitInpRtf() {
  CHanResultRtf* r = HanRtfResult();
  const CHanJoukenFrm* f = RtfFrameConditions(HanConditions());
  if (!r || !f) return;
  const CHanResRtf& g = r->m_ResRtf;
  // Taken once from the section and used for both the safety factors and the stirrup strength, so
  // the two can't disagree on the same page.
  const bool stirrups = g.IsUseStirrup() != 0;
  HanField("ＦｒｍＴｙｐｅ", g.m_Rtf.m_strName);
  HanField("ｂ１", SetWordDbl(g.Get_b1(), 61));
  HanField("ｂ２", SetWordDbl(g.Get_b2(), 61));
  HanField("ｂ", SetWordDbl(g.Get_b(), 61));
  HanField("ｈ", SetWordDbl(g.Get_h(), 61));
  HanField("ｄ", SetWordDbl(g.Get_d(), 61));
  HanField("ＦｒａｍｅＭ", f->GetWakuzaiName(false));
  HanField("ｆｃｋ", SetWordDbl(f->m_Tokusei.m_dFck, 61));
  HanField("ｆｙｋ", SetWordDbl(f->m_Tokusei.m_dFyk, 61));
  // The material name is set a second time under another field name, since this block shows it in
  // two places.
  HanField("γｃＭ", f->GetWakuzaiName(false));
  HanFrameSafetyFactors(stirrups);
  // Both branches must be a CString for the conditional to compile, hence the explicit wrapping of
  // the dash.
  HanField("ｆｗｙｋ", stirrups ? SetWordDbl(f->m_Tokusei.m_dFwyk, 61) : CString("-"));
  HanBlock("ＺＰ＿ＲＴＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＩＮＰ", 16);
}

void CStagePrintWord::WordHanReportFrameCalcLimitResRtf() {
  CHanResultRtf* r = HanRtfResult();
  if (!r) return;
  HanField("Ｍｄ", SetWordDbl(r->m_MV.GetMd(0), 64));
  HanField("Ｖｄ", SetWordDbl(r->m_MV.GetVd(0), 64));
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＲＥＳ", 5);
}

void CStagePrintWord::WordHanReportFrameCalcLimitBarRtf() {
  CHanResultRtf* r = HanRtfResult();
  const CHanResTekkinRtfSeinou* bars = RtfSelectedBars(r);
  if (!bars) return;
  const CDataSeinouJudge& judge = r->m_Judge;
  // Whether the section has stirrups is the RT section's; the bar result
  // tells only whether they could be placed.
  const bool stirrups = r->IsUseStirrup() != 0;
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＨＥＡＤ", 3);
  HanField("Ｄ", r->GetTekkinName());
  HanField("ｎ", SetWordInt(bars->m_nHonsu, kRtfNoInt));
  HanField("Ｄｗ", stirrups ? SetWordStr(r->GetStirrupName()) : CString("-"));
  // Three outcomes: a dash without stirrups, the spacing when they can be placed, and the text
  // 配置不可 when the section calls for them but the bar result says they don't fit.
  CString spacing = "-";
  if (stirrups) spacing = bars->m_bStirrup ? SetWordDbl(bars->m_dKankaku, 61) : CString("配置不可");
  HanField("ｓ", spacing);
  HanField("ｐ", SetWordDbl(bars->m_M.Get_p(0), 66));
  // The moment ratio means something only when the reinforcement ratio passes, so a failing ratio
  // gives a dash. This matches the moment chapter, which withholds its verdict in the same case.
  HanField("γＭ", bars->IsJudge_p(&judge) ? SetWordDbl(bars->m_M.Get_syousaMud(0), 64) : CString("-"));
  HanField("Ｖｙｄ", stirrups ? SetWordDbl(bars->m_V.Get_Vyd(0), 64) : CString("-"));
  HanField("γＶ", !stirrups || bars->IsJudge_Vyd(&judge) ? SetWordDbl(bars->m_V.Get_syousaVyd(0), 64) : CString("-"));
  // Only the value 1 counts as OK; 0 or any other code is reported as OUT.
  HanField("Ｅｖａ", bars->m_nJudge == 1 ? "OK" : "OUT");
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＤＡＴＡ", 1);
  // The foot row holds the limits for the columns above, each with ≦ in front. The ratio and web
  // limits come from the judge data, while the two 1.00 limits are fixed text.
  HanField("ｐａ", CString("≦") + SetWordDbl(judge.Get_075pb(), 66));
  HanField("γＭａ", "≦1.00");
  HanField("Ｖｗｃｄ", stirrups ? CString("≦") + SetWordDbl(judge.GetSyousaVwcd(), 64) : CString("-"));
  HanField("γＶａ", "≦1.00");
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＦＯＯＴ", 1);
}

// ---- Frame shape and work load ----

void CStagePrintWord::WordHanReportFrameDesignShapeRtf() {
  CHanResultRtf* r = HanRtfResult();
  if (!r) return;
  const CHanResRtf& g = r->m_ResRtf;
  // The layout helper is told whether the vertical frame is bare, as on the input page, so both
  // drawings follow the same rule.
  HanFrameLayout(g, HanBareVertical(r));
  HanField("ＦｒｍＴｙｐｅ", SetWordStr(g.m_Rtf.m_strName));
  HanField("ｂ１", SetWordDbl(g.Get_b1(), 61));
  HanField("ｂ２", SetWordDbl(g.Get_b2(), 61));
  HanField("ｂ", SetWordDbl(g.Get_b(), 61));
  HanField("ｈ", SetWordDbl(g.Get_h(), 61));
  HanField("ｄ", SetWordDbl(g.Get_d(), 61));
  HanBlock("ＺＰ＿ＲＴＦ＿ＳＨＡＰＥ", 19);
}

void CStagePrintWord::WordHanReportFrameWorkLoadRtf() {
  CHanResultRtf* r = HanRtfResult();
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = RtfFrameConditions(j);
  // A non-null f also proves j, because f was fetched through it, so only f needs testing.
  if (!r || !f) return;
  PageReturn();
  HanChapterBlock("ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ", 6);
  const CHanResMV& mv = r->m_MV;
  // The loaded lengths are always explained span by span.
  HanField("ｌｈ", SetWordDbl(mv.m_dL[0], 63));
  HanBlock("ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＬＨ＿ＳＰＡＮ", 4);
  HanField("ｌｗ", SetWordDbl(mv.m_dL[1], 63));
  HanBlock("ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＬＷ＿ＳＰＡＮ", 4);
  // To is derived again from the reported array. It matches the value on the input page as long as
  // the array and the conditions stay unchanged between the two.
  HanWorkLoadSpread(*f, RtfHeadForce(j, m_pHanRes[0]), r->m_ResRtf.Get_b(), mv);
}

// ---- Member forces ----

void CStagePrintWord::WordHanReportFrameMSVertRtf() { WordHanReportFrameMSDirRtf(0); }

void CStagePrintWord::WordHanReportFrameMSHorzRtf() { WordHanReportFrameMSDirRtf(1); }

// dir is 0 for the vertical frame and 1 for the horizontal one; it also indexes the span count and
// the moment and shear arrays, so other values are not allowed.
void CStagePrintWord::WordHanReportFrameMSDirRtf(int dir) {
  CHanResultRtf* r = HanRtfResult();
  const CHanJoukenFrm* f = RtfFrameConditions(HanConditions());
  if (!r || !f) return;
  const bool vert = dir == 0;
  // A bare vertical frame gets its own chapter in place of the span calculation. Only direction 0
  // is affected; the horizontal frame is still worked through in full.
  if (vert && HanBareVertical(r)) {
    HanBareVerticalChapter();
    return;
  }
  const CHanResRtf& g = r->m_ResRtf;
  const CHanResMV& mv = r->m_MV;
  // The span count is turned into name endings for the blocks and a key for the coefficients.
  // Taking them from one object keeps the text and the numbers on the same span case.
  const hanword::SpanSuffixes sfx = hanword::SpanSuffixesOf(g.GetSpan(dir));
  // The horizontal frame continues the page of the vertical one.
  if (vert) PageReturn();
  const CString side = vert ? "ＶＥＲＴ" : "ＨＯＲＺ";
  const CString digit = vert ? "１" : "２";
  // Takes a CString so that names can be joined in the call; the joined name stays alive until
  // HanBlock returns.
  auto block = [&](const CString& name, int lines) { HanBlock(name.c_str(), lines); };
  HanChapterBlock(("ＺＰ＿ＭＳ＿" + side).c_str(), 2);
  block("ＺＰ＿ＭＳ＿" + side + sfx.m, 6);
  HanSpanEndFields(g, mv, dir);
  HanField("Ｍｂｓ", SetWordInt(f->GetMmaxBunsi(sfx.k), kRtfNoInt));
  HanField("Ｍｂｂ", SetWordInt(f->GetMmaxBunbo(sfx.k), kRtfNoInt));
  // The digit is part of the field name: the vertical frame fills Ｍｍａｘ１ｓ and the horizontal one
  // Ｍｍａｘ２ｓ.
  HanField(("Ｍｍａｘ" + digit + "ｓ").c_str(), SetWordDbl(mv.m_dM1[dir], 64));
  block("ＺＰ＿Ｍ＿" + side + sfx.m, 1);
  block("ＺＰ＿Ｍ＿" + side + "＿ＦＯＲＭＵＬＡ" + sfx.n, 6);
  HanField("Ｓｂｓ", SetWordInt(f->GetSmaxBunsi(sfx.k), kRtfNoInt));
  HanField("Ｓｂｂ", SetWordInt(f->GetSmaxBunbo(sfx.k), kRtfNoInt));
  HanField(("Ｓｍａｘ" + digit + "ｓ").c_str(), SetWordDbl(mv.m_dS1[dir], 64));
  // An unset shear position counts as 0: no position to explain.
  CString x;
  // A position of 0.45, for example, writes the extra line and adds ＿Ｘ to the shear formula's
  // name, so the formula that uses ｘ appears only after ｘ has been explained.
  if (mv.m_dX != 0.0 && mv.m_dX != NO_VALUE) {
    HanField("ｘ", SetWordDbl(mv.m_dX, 63));
    block("ＺＰ＿Ｓ＿" + side + "＿Ｘ", 1);
    x = "＿Ｘ";
  }
  block("ＺＰ＿Ｓ＿" + side + sfx.m, 1);
  block("ＺＰ＿Ｓ＿" + side + "＿ＦＯＲＭＵＬＡ" + sfx.n + x, 4);
  // The gap is written after the vertical frame only, because the horizontal one follows on the
  // same page.
  if (vert) HanBlock("ＳｐａｃｅＬｉｎｅ２", 1);
}

void CStagePrintWord::WordHanReportFrameMSMaxRtf() {
  CHanResultRtf* r = HanRtfResult();
  if (!r) return;
  PageReturn();
  // Both tables are indexed by the capped span count, 0 to 2, so they must keep three entries each
  // unless the cap changes too.
  static const char* const kRtfPos[] = {"補強材支点位置", "支間中央、支点位置", "第一内部支点"};
  static const char* const kRtfPosH[] = {"-", "補強材支点位置(張出し側)", "張出し部"};
  const CHanResRtf& g = r->m_ResRtf;
  const CHanResMV& mv = r->m_MV;
  for (int dir = 0; dir < 2; ++dir) {
    const int spans = g.GetSpan(dir);
    const CString digit = dir == 0 ? "１" : "２";
    // Counts above 2 take the texts of 2; a negative count names no position.
    const int k = spans > 2 ? 2 : spans;
    // Four spans are capped to 2 and give 第一内部支点; a count of -1 stays negative and gives a dash
    // instead of reading before the table.
    HanField(("ＰｏｓＭ" + digit).c_str(), k >= 0 ? kRtfPos[k] : "-");
    HanField(("ＰｏｓＭ" + digit + "ｈ").c_str(), k >= 0 ? kRtfPosH[k] : "-");
    HanField(("Ｍｍａｘ" + digit + "ｓ").c_str(), SetWordDbl(mv.m_dM1[dir], 64));
    HanField(("Ｓｍａｘ" + digit + "ｓ").c_str(), SetWordDbl(mv.m_dS1[dir], 64));
    // The RT frame is designed without overhangs.
    HanField(("Ｍｍａｘ" + digit + "ｈ").c_str(), "-");
    HanField(("Ｓｍａｘ" + digit + "ｈ").c_str(), "-");
  }
  // Placed after the loop has filled the fields for both directions and before the block that
  // shows them, so the bare case has its say last.
  if (HanBareVertical(r)) HanBareVerticalMaxima();
  HanChapterBlock("ＺＰ＿ＭＳ＿ＭＡＸ", 10);
  // The governing values go in after the per-direction table is written and belong to the closing
  // block, not to the table.
  HanField("Ｍｍａｘ", SetWordDbl(mv.GetMmax(0), 64));
  HanField("Ｓｍａｘ", SetWordDbl(mv.GetSmax(0), 64));
  HanBlock("ＺＰ＿ＭＳ＿ＭＡＸ＿ＲＥＳ", 6);
}

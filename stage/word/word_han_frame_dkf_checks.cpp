// The checks of the trapezoid-frame report: by limit states the section and
// its bars, the partial safety factors, the design forces and the checks of
// each member (the vertical member as a rectangle of width b, the horizontal
// member on the trapezoid section with the derivation of its neutral axis);
// by allowable stresses the section, the ratios and the stresses of each
// member; then the bearing pressure under the head plate, the plate and the
// lap joints. The trapezoid frame has no stirrups.
#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_daik.h"
#include "facing/products/data_tekkin.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"
#include "stage/word/word_han_dkf_bars.h"

namespace {

// Passed to SetWordInt with the bar counts; the lowest 32-bit int, written so that no literal
// overflows.
constexpr int kDkfCheckNoInt = -2147483647 - 1;

// The bar set in use, provided it was calculated by limit states. Null stands for a missing result
// or a set of the other method, and the limit-state chapters then write nothing. When it is not
// null, r is not null either.
const CHanResTekkinDaikSeinou* DkfLimitBars(CHanResultDaik* r) {
  return r ? dynamic_cast<const CHanResTekkinDaikSeinou*>(r->GetResTekkin(-1)) : nullptr;
}

// The same lookup for allowable stresses. As each cast accepts one type only, a chapter cannot
// print the figures of the other method by mistake.
const CHanResTekkinDaikKyoyou* DkfAllowBars(CHanResultDaik* r) {
  return r ? dynamic_cast<const CHanResTekkinDaikKyoyou*>(r->GetResTekkin(-1)) : nullptr;
}

const CHanJoukenFrm* DkfCheckConditions(const CHanJouken* j) { return j ? j->GetJoukenFrm() : nullptr; }

// A bar size's nominal diameter; "-" for a size outside the bar table.
CString DkfBarDiameterText(const CHanDBWaku* db, int index) {
  // The lookup gives null for an index without a row, so it must be tested before the diameter is
  // read.
  const CDataTekkin* row = GetTekkinRow(db, index);
  return row ? CStagePrintWord::SetWordDbl(row->m_dPhi, 61) : CString("-");
}

// A value of a bar size's row scaled (cm² to mm², cm to mm, times the bar
// count); no value outside the bar table.
double DkfBarRowValue(const CHanDBWaku* db, int index, double CDataTekkin::*value, double scale) {
  // The column is chosen by a pointer to member, so area and perimeter share one set of tests. An
  // area of 1.267 cm² with scale 100 gives 126.7 mm²; a perimeter of 4 cm with scale 10 gives 40
  // mm, or 160 mm when the scale includes four bars.
  const CDataTekkin* row = GetTekkinRow(db, index);
  if (!row || row->*value == NO_VALUE || scale == NO_VALUE) return NO_VALUE;
  return row->*value * scale;
}

// Keeps NO_VALUE as it is; negated, the marker would be printed as a number.
double DkfNegated(double v) { return v == NO_VALUE ? NO_VALUE : -v; }

}  // namespace

// ---- Specifications, partial factors and design forces ----

void CStagePrintWord::WordHanReportFrameLimitSpecifDkf() {
  CHanResultDaik* r = HanDkfResult();
  const CHanResTekkinDaikSeinou* bars = DkfLimitBars(r);
  const CHanJoukenFrm* f = DkfCheckConditions(HanConditions());
  if (!bars || !f) return;
  PageReturn();
  HanChapterBlock("ＺＰ＿ＬＩＭＩＴ＿ＳＰＥＣ", 4);
  const CHanResDaik& g = r->m_ResDaik;
  // May be null for a bar size outside the table. The page is still printed, with "-" for the
  // diameter and no value for the length l further down.
  const CDataTekkin* main = GetTekkinRow(r->m_pDBWaku, bars->m_nTekkin);
  HanFrameMaterial();
  HanDkfSection();
  HanField("Ｄｂ", SetWordDbl(g.m_dHakonukiD, 61));
  HanField("ｆｃｋ", SetWordDbl(f->m_Tokusei.m_dFck, 61));
  HanField("Ｅｃ", SetWordDbl(f->m_Tokusei.m_dEc, 62));
  HanField("ＳＤ", SetWordStr(f->m_Tokusei.m_strTekkin));
  HanField("Ｄ", r->GetTekkinName());
  HanField("φ", DkfBarDiameterText(r->m_pDBWaku, bars->m_nTekkin));
  HanField("ｎ", SetWordInt(bars->m_nHonsu, kDkfCheckNoInt));
  HanField("Ａｓ", SetWordDbl(bars->m_dAs, 62));
  HanField("ｆｙｋ", SetWordDbl(f->m_Tokusei.m_dFyk, 61));
  HanField("Ｅｓ", SetWordDbl(f->m_Tokusei.m_dEs, 61));
  HanBlock("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＦＲＡＭＥ", 17);
  // Inserted without a condition, since this frame has no stirrups to specify.
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＳＨＥＡＲ＿ＮＯＴ", 4);
  // The length depends on the bar's diameter, so both the row and its diameter must exist before
  // GetHaitiL is asked.
  HanField("ｌ", SetWordDbl(main && main->m_dPhi != NO_VALUE ? g.GetHaitiL(main->m_dPhi) : NO_VALUE, 61));
  HanField("ｃ", SetWordDbl(bars->m_dC, 61));
  HanField("ｃｓ", SetWordDbl(bars->m_dA1, 61));
  HanField("ａ", SetWordDbl(bars->m_dA2, 61));
  HanBlock("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＡＲＲＡＮＧＥ", 8);
}

void CStagePrintWord::WordHanReportFrameLimitParticalDkf() {
  // Only checks that there is something to report on. The factors are filled in by
  // HanDkfSafetyFactors, which looks up the conditions again.
  if (!HanDkfResult() || !DkfCheckConditions(HanConditions())) return;
  PageReturn();
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＰＡＲＴＩＡＬ", 5);
  HanFrameMaterial();
  HanDkfSafetyFactors();
  HanBlock("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＰＡＲＴＩＡＬ＿ＣＯＥＦ", 7);
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＰＡＲＴＩＡＬ＿ＩＭＡＧＥ", 23);
}

// Shows the forces in two stages, GetM_Dash and GetV_Dash first and then GetMd and GetVd, beside
// the factors γa and γf. The opening page gives the second stage only.
void CStagePrintWord::WordHanReportFrameLimitDesignDkf() {
  CHanResultDaik* r = HanDkfResult();
  const CHanJoukenFrm* f = DkfCheckConditions(HanConditions());
  if (!r || !f) return;
  PageReturn();
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＤＥＳＩＧＮ", 5);
  const CHanResMV& mv = r->m_MV;
  HanField("γａ", SetWordDbl(f->m_Anzen.m_dGammaA, 64));
  HanField("γｆ", SetWordDbl(f->m_Anzen.m_dGammaF, 64));
  HanField("Ｍｄｓ１", SetWordDbl(mv.GetM_Dash(0), 64));
  HanField("Ｖｄｓ１", SetWordDbl(mv.GetV_Dash(0), 64));
  HanField("Ｍｄｓ２", SetWordDbl(mv.GetM_Dash(1), 64));
  HanField("Ｖｄｓ２", SetWordDbl(mv.GetV_Dash(1), 64));
  HanField("Ｍｄ１", SetWordDbl(mv.GetMd(0), 64));
  HanField("Ｖｄ１", SetWordDbl(mv.GetVd(0), 64));
  HanField("Ｍｄ２", SetWordDbl(mv.GetMd(1), 64));
  HanField("Ｖｄ２", SetWordDbl(mv.GetVd(1), 64));
  HanBlock("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＤＥＳＩＧＮ＿ＦＯＲＣＥ", 15);
}

// ---- The vertical member: the checks of a rectangle of width b ----

void CStagePrintWord::WordHanReportFrameLimitCheckPbVertDkf() {
  CHanResultDaik* r = HanDkfResult();
  // DkfMemberBars picks member 0 out of the set shared by both members, in the form that the
  // common check methods take. Index 0 must stay in step with the "(縦枠)" text.
  if (const CHanResTekkinDaikSeinou* bars = DkfLimitBars(r))
    HanLimitCheckPb(*r, hanword::DkfMemberBars(*bars, 0), "ＦｒｍＳｉｄｅ", "(縦枠)", 3);
}

void CStagePrintWord::WordHanReportFrameLimitCheckMudVertDkf() {
  CHanResultDaik* r = HanDkfResult();
  if (const CHanResTekkinDaikSeinou* bars = DkfLimitBars(r))
    HanLimitCheckMud(*r, hanword::DkfMemberBars(*bars, 0), "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿ＩＭＡＧＥ");
}

void CStagePrintWord::WordHanReportFrameLimitCheckVydVertDkf() {
  CHanResultDaik* r = HanDkfResult();
  // The index appears twice, once to pick the member's bars and once for the check itself. Both
  // must name the same member.
  if (const CHanResTekkinDaikSeinou* bars = DkfLimitBars(r))
    HanLimitCheckVyd(*r, hanword::DkfMemberBars(*bars, 0), false, 0, "ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＣＤ＿ＣＡＬＣ");
}

// ---- The horizontal member: the trapezoid section ----

void CStagePrintWord::HanDkfCubic(const CDataDaikYokoSyousa& q) {
  // The page letters differ from the member names: r, s and t are m_b, m_c and m_d, E and F are
  // m_P and m_Q, and FE is m_D. The limit-state and allowable-stress derivations both use this
  // mapping, so it must match both blocks.
  HanField("ｒ", SetWordDbl(q.m_b, 63));
  HanField("ｓ", SetWordDbl(q.m_c, 63));
  HanField("ｔ", SetWordDbl(q.m_d, 63));
  HanField("Ｅ", SetWordDbl(q.m_P, 63));
  HanField("Ｆ", SetWordDbl(q.m_Q, 63));
  HanField("ＦＥ", SetWordDbl(q.m_D, 63));
}

// Fills all three roots with their three k values. The k that is actually used is not chosen here;
// the caller sets it as a separate field.
void CStagePrintWord::HanDkfCubicRoots(const CDataDaikYokoSyousa& q) {
  HanField("ｙ１", SetWordDbl(q.m_y[0], 63));
  HanField("ｙ２", SetWordDbl(q.m_y[1], 63));
  HanField("ｙ３", SetWordDbl(q.m_y[2], 63));
  // The formula shows minus E as one term, so the sign is turned here instead of in the text.
  HanField("－Ｅ", SetWordDbl(DkfNegated(q.m_P), 63));
  HanField("Ｕ", SetWordDbl(q.m_theta, 65));
  HanField("ｋ１", SetWordDbl(q.m_k[0], 64));
  HanField("ｋ２", SetWordDbl(q.m_k[1], 64));
  HanField("ｋ３", SetWordDbl(q.m_k[2], 64));
}

void CStagePrintWord::WordHanReportFrameLimitCheckPbHorzDkf() {
  CHanResultDaik* r = HanDkfResult();
  const CHanResTekkinDaikSeinou* bars = DkfLimitBars(r);
  // The conditions are only tested. This chapter takes its figures from the result and its bars.
  if (!bars || !DkfCheckConditions(HanConditions())) return;
  PageReturn();
  const CDataSeinouJudge& judge = r->m_Judge;
  HanFrameMaterial();
  HanField("ＦｒｍＳｉｄｅ", "(横枠)");
  HanField("ｑ", "1.000");
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＰＥＲＦＯＲＭＡＮＣＥ", 5);
  // f'ck, α and ε'cu stand as the vertical member's chapter set them.
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ", 7);
  // These two verdicts come from the section's judgement and take no member index, unlike the
  // verdict on p at the end of the chapter.
  HanBlock(judge.IsSame_alpha() ? "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿α＿ＯＫ" : "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿α＿ＯＵＴ", 2);
  HanBlock(judge.IsSame_ecu() ? "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ε＿ＯＫ" : "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ε＿ＯＵＴ", 3);
  // On the trapezoid the ratio is based on the width bd, where the vertical member uses the plain
  // width b.
  HanField("ｂｄ", SetWordDbl(r->m_ResDaik.Get_bd(), 61));
  HanBlock("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ＦＣＤ", 17);
  // The derivation of pb on the bd of the trapezoid fills most of the page:
  // the ratio, 0.75 pb and the verdict stand together after it.
  KeepOnPage(5 + 6 + 3);
  // The 14 lines reserved above are the sum of the next three blocks, 5 + 6 + 3. If the height of
  // one of them changes, the sum has to change with it, or the verdict can be parted from its
  // ratio.
  HanField("ｐ", SetWordDbl(bars->m_M.Get_p(1), 66));
  HanBlock("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿Ｐ", 5);
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ＣＡＬＣ", 6);
  // The same test decides in the bending chapter whether a comparison is printed, so the two
  // chapters agree for this member.
  HanBlock(bars->IsJudge_p(&judge, 1) ? "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ＯＫ" : "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ＯＵＴ", 3);
}

void CStagePrintWord::WordHanReportFrameLimitCheckMudHorzDkf() {
  CHanResultDaik* r = HanDkfResult();
  const CHanResTekkinDaikSeinou* bars = DkfLimitBars(r);
  const CHanJoukenFrm* f = DkfCheckConditions(HanConditions());
  if (!bars || !f) return;
  CheckPageReturn(0, 1);
  const CDataSeinouJudge& judge = r->m_Judge;
  const CDataSyukyokuM& m = bars->m_M;
  HanFrameMaterial();
  // Index 1 selects the horizontal member's factor in the data shared by both members.
  HanField("β", SetWordDbl(m.Get_beta(1), 63));
  // The chapter's own copy of the derivation.
  const CDataDaikYokoSyousa q = bars->m_Syousa;
  // The derivation is printed in two parts: first the coefficients with their block, then the
  // roots and the chosen k with the next one.
  HanDkfCubic(q);
  HanField("ｎ", SetWordDbl(m.m_dN, 63));
  HanBlock("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ", 27);
  HanDkfCubicRoots(q);
  HanField("ｋ", SetWordDbl(m.m_dK, 64));
  HanBlock("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿Ｋ", 19);
  // The capacity starts a page of its own, since the two derivation blocks before it already take
  // 27 and 19 lines.
  PageReturn();
  HanField("Ｍｃｕ", SetWordDbl(m.m_dMc, 64));
  HanField("Ｍｓｕ", SetWordDbl(m.m_dMs, 64));
  HanField("Ｍｕ", SetWordDbl(m.Get_Mu(1), 64));
  // The capacities are shown in either case; only the comparison with the design moment depends on
  // the check of p that follows.
  HanField("Ｍｕｄ", SetWordDbl(m.Get_Mud(1), 64));
  HanBlock("ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿ＣＡＬＣ", 22);
  if (bars->IsJudge_p(&judge, 1)) {
    HanField("γｉ", SetWordDbl(f->m_Anzen.m_dGammaI, 64));
    HanField("Ｍｄ", SetWordDbl(r->m_MV.GetMd(1), 64));
    HanField("γＭ", SetWordDbl(m.Get_syousaMud(1), 64));
    HanField("γＭａ", "1.00");
    // The verdict is set just before the block that shows it. In the other branch no verdict is
    // set, and the text there carries none.
    HanJudge(bars->IsJudge_Mud(&judge, 1));
    HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿ＲＥＳ", 4);
  } else {
    // Bending is not checked when p exceeds 0.75 pb.
    HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿ＲＥＳ＿ＮＯＴ", 4);
  }
}

void CStagePrintWord::WordHanReportFrameLimitCheckVydHorzDkf() {
  CHanResultDaik* r = HanDkfResult();
  // The vertical member's check with both indices changed to 1; the capacity block stays the same
  // for both members.
  if (const CHanResTekkinDaikSeinou* bars = DkfLimitBars(r))
    HanLimitCheckVyd(*r, hanword::DkfMemberBars(*bars, 1), false, 1, "ＺＰ＿ＤＫＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＣＤ＿ＣＡＬＣ");
}

// ---- Allowable stresses ----

void CStagePrintWord::WordHanReportFrameAllowFrameDkf() {
  CHanResultDaik* r = HanDkfResult();
  const CHanResTekkinDaikKyoyou* bars = DkfAllowBars(r);
  if (!bars) return;
  PageReturn();
  HanChapterBlock("ＺＰ＿ＡＬＬＯＷ＿ＳＴＲＥＳＳ", 4);
  // The count is an int and is widened here because it goes into the scale of the total perimeter
  // below.
  const double n = bars->m_nHonsu;
  HanDkfSection();
  HanField("Ｄ", r->GetTekkinName());
  HanField("ｎ", SetWordInt(bars->m_nHonsu, kDkfCheckNoInt));
  HanField("Ａｓ", SetWordDbl(bars->m_dAs, 62));
  // The table's cm² become mm² by the factor 100, while the total area As comes ready from the
  // calculation.
  HanField("ａｓ", SetWordDbl(DkfBarRowValue(r->m_pDBWaku, bars->m_nTekkin, &CDataTekkin::m_dArea, 100.0), 64));
  // Two perimeters are shown: for a 5 cm perimeter and two bars, Un is 100 mm and U is 50 mm.
  HanField("Ｕｎ", SetWordDbl(DkfBarRowValue(r->m_pDBWaku, bars->m_nTekkin, &CDataTekkin::m_dPerimeter, 10.0 * n), 61));
  HanField("Ｕ", SetWordDbl(DkfBarRowValue(r->m_pDBWaku, bars->m_nTekkin, &CDataTekkin::m_dPerimeter, 10.0), 61));
  // A fixed text, not read from the result. The vertical member's ratio chapter repeats it, so
  // both places must be changed together.
  HanField("ｎｒ", "15");
  HanBlock("ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＦＲＡＭＥ", 12);
}

// Opens no page and therefore follows the section chapter directly. It uses b and d, treating the
// vertical member as a rectangle, and takes index 0 of the ratio p and of k.
void CStagePrintWord::WordHanReportFrameAllowRatioVertDkf() {
  CHanResultDaik* r = HanDkfResult();
  const CHanResTekkinDaikKyoyou* bars = DkfAllowBars(r);
  if (!bars) return;
  HanField("ＦｒｍＳｉｄｅ", "(縦枠)");
  HanField("ｂ", SetWordDbl(r->m_ResDaik.Get_b(), 61));
  HanField("ｄ", SetWordDbl(r->m_ResDaik.Get_d(), 61));
  HanField("Ａｓ", SetWordDbl(bars->m_dAs, 62));
  HanField("ｐ", SetWordDbl(bars->m_dP[0], 66));
  HanField("ｎｒ", "15");
  HanField("ｋ", SetWordDbl(bars->m_dK[0], 66));
  HanField("ｊ", SetWordDbl(bars->m_dJ, 63));
  HanField("ｍ", SetWordDbl(bars->m_dK2p, 64));
  HanBlock("ＺＰ＿ＡＬＬＯＷ＿ＲＡＩＴＯ", 22);
}

// The common start of both stress chapters: it opens the page and fills in the forces, the
// member's stresses and the allowable values. The result tells the caller whether to go on; null
// means that nothing was written and no page was opened. member must be 0 or 1, as it indexes the
// stress arrays.
const CHanResTekkinDaikKyoyou* CStagePrintWord::HanDkfAllowStresses(int member) {
  CHanResultDaik* r = HanDkfResult();
  const CHanResTekkinDaikKyoyou* bars = DkfAllowBars(r);
  const CHanJoukenFrm* f = DkfCheckConditions(HanConditions());
  if (!bars || !f) return nullptr;
  // Stands after the tests, so a missing bar set does not leave an empty page.
  PageReturn();
  HanFrameMaterial();
  HanField("Ｍｍａｘ", SetWordDbl(r->m_MV.GetMmax(member), 64));
  HanField("Ｓｍａｘ", SetWordDbl(r->m_MV.GetSmax(member), 64));
  HanField("σｓ", SetWordDbl(bars->m_dSigmaS[member], 62));
  HanField("σｃ", SetWordDbl(bars->m_dSigmaC[member], 64));
  HanField("τｃ", SetWordDbl(bars->m_dTau[member], 63));
  HanField("τｏ", SetWordDbl(bars->m_dTauO[member], 64));
  HanAllowStressFields(f->m_Ouryoku);
  return bars;
}

void CStagePrintWord::WordHanReportFrameAllowStressVertDkf() {
  const CHanResTekkinDaikKyoyou* bars = HanDkfAllowStresses(0);
  if (!bars) return;
  const CHanResultDaik* r = HanDkfResult();
  // Dereferenced without a test because HanDkfAllowStresses has just returned a bar set, which it
  // does only when the conditions exist. Calling this before that test would lose the guarantee.
  const CDataOuryoku& a = DkfCheckConditions(HanConditions())->m_Ouryoku;
  HanField("ｂ", SetWordDbl(r->m_ResDaik.Get_b(), 61));
  HanField("ｄ", SetWordDbl(r->m_ResDaik.Get_d(), 61));
  HanField("Ａｓ", SetWordDbl(bars->m_dAs, 62));
  HanField("ｊ", SetWordDbl(bars->m_dJ, 63));
  HanField("ｎ", SetWordInt(bars->m_nHonsu, kDkfCheckNoInt));
  // The bond of the vertical member is taken on one bar's perimeter.
  HanField("Ｕ", SetWordDbl(DkfBarRowValue(r->m_pDBWaku, bars->m_nTekkin, &CDataTekkin::m_dPerimeter, 10.0), 61));
  HanField("ｍ", SetWordDbl(bars->m_dK2p, 64));
  // Each row holds the stress, its allowable value, the block and the block's lines. The rows run
  // steel, concrete, shear, bond, and each stress must stay beside the allowable value of its own
  // kind.
  HanStressChecks({{bars->m_dSigmaS[0], a.m_dSigmaSa, "ＺＰ＿ＡＬＬＯＷ＿ＴＥＮＳＩＬＥ", 7},
                   {bars->m_dSigmaC[0], a.m_dSigmaCa, "ＺＰ＿ＡＬＬＯＷ＿ＣＯＭＰＲＥＳＳ", 7},
                   {bars->m_dTau[0], a.m_dTauCa, "ＺＰ＿ＡＬＬＯＷ＿ＳＨＥＡＲ＿Ｊ", 7},
                   {bars->m_dTauO[0], a.m_dTauOa, "ＺＰ＿ＡＬＬＯＷ＿ＡＤＨＥＳＩＶＥ", 7}});
}

void CStagePrintWord::WordHanReportFrameAllowRatioHorzDkf() {
  CHanResultDaik* r = HanDkfResult();
  const CHanResTekkinDaikKyoyou* bars = DkfAllowBars(r);
  if (!bars) return;
  // Continues the page of the vertical stresses after one blank line.
  HanBlock("ＳｐａｃｅＬｉｎｅ２", 1);
  HanField("ＦｒｍＳｉｄｅ", "(横枠)");
  // Sets all five section sizes, because the trapezoid needs b1 and b2 where the vertical chapter
  // set only b and d.
  HanDkfSection();
  HanField("ｂｄ", SetWordDbl(r->m_ResDaik.Get_bd(), 61));
  HanField("Ａｓ", SetWordDbl(bars->m_dAs, 62));
  HanField("ｐ", SetWordDbl(bars->m_dP[1], 66));
  HanBlock("ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＲＡＩＴＯ", 14);
  // Separates the ratio, which shares the vertical stresses' page, from the neutral-axis
  // derivation with its blocks of 25 and 20 lines.
  PageReturn();
  const CDataDaikYokoSyousa& q = bars->m_Syousa;
  HanField("β", SetWordDbl(bars->m_dBeta, 63));
  HanField("ｑ", "1.000");
  // Uses the derivation stored with the allowable-stress bar set. It is a different calculation
  // from the limit-state one, though the fields are the same.
  HanDkfCubic(q);
  HanBlock("ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＦＥ", 25);
  HanDkfCubicRoots(q);
  // The k in use, printed after the three candidate values so that the reader can see which one
  // was taken.
  HanField("ｋ", SetWordDbl(bars->m_dK[1], 64));
  HanField("ｘ", SetWordDbl(bars->m_dX, 64));
  HanBlock("ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿Ｋ", 20);
}

void CStagePrintWord::WordHanReportFrameAllowStressHorzDkf() {
  const CHanResTekkinDaikKyoyou* bars = HanDkfAllowStresses(1);
  if (!bars) return;
  const CHanResultDaik* r = HanDkfResult();
  const CDataOuryoku& a = DkfCheckConditions(HanConditions())->m_Ouryoku;
  const CHanResDaik& g = r->m_ResDaik;
  // Read once, as both widths are used again for the difference below.
  const double bd = g.Get_bd();
  const double b1 = g.Get_b1();
  HanField("ｋ", SetWordDbl(bars->m_dK[1], 64));
  HanField("ｂｄ", SetWordDbl(bd, 61));
  HanField("ｄ", SetWordDbl(g.Get_d(), 61));
  HanField("β", SetWordDbl(bars->m_dBeta, 63));
  HanField("ｂ１", SetWordDbl(b1, 61));
  HanField("ｘ", SetWordDbl(bars->m_dX, 64));
  // The formula needs the difference as one figure: bd = 380 and b1 = 300 give 80. If either width
  // is missing the difference is missing too, since subtracting the marker would print a
  // meaningless number.
  HanField("ｂｄｂ１", SetWordDbl(bd == NO_VALUE || b1 == NO_VALUE ? NO_VALUE : bd - b1, 61));
  // The horizontal member's bond is taken on the perimeter of all n bars.
  HanField("Ｕ", SetWordDbl(DkfBarRowValue(r->m_pDBWaku, bars->m_nTekkin, &CDataTekkin::m_dPerimeter,
                                          10.0 * bars->m_nHonsu),
                            61));
  // Compression first: the trapezoid's neutral axis is found from the concrete.
  HanStressChecks({{bars->m_dSigmaC[1], a.m_dSigmaCa, "ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＣＯＭＰＲＥＳＳ", 11},
                   {bars->m_dSigmaS[1], a.m_dSigmaSa, "ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＴＥＮＳＩＬＥ", 7},
                   {bars->m_dTau[1], a.m_dTauCa, "ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＳＨＥＡＲ", 12},
                   {bars->m_dTauO[1], a.m_dTauOa, "ＺＰ＿ＤＫＦ＿ＡＬＬＯＷ＿ＡＤＨＥＳＩＶＥ", 14}});
}

// ---- Bearing pressure, plate and joints ----

void CStagePrintWord::WordHanReportFrameBearingLimitDkf() { WordHanReportFrameBearingOf(HanDkfResult(), true, true); }

// The first flag tells the two variants apart, true for limit states and false for allowable
// stresses. The last one is true for the trapezoid frame in both.
void CStagePrintWord::WordHanReportFrameBearingAllowDkf() { WordHanReportFrameBearingOf(HanDkfResult(), false, true); }

// Does not look at m_bPlate itself; the driver tests it before calling, and a new caller would
// have to do the same.
void CStagePrintWord::WordHanReportFramePlateDkf() { WordHanReportFramePlateOf(HanDkfResult()); }

void CStagePrintWord::WordHanReportFrameJointLimitDkf() {
  CHanResultDaik* r = HanDkfResult();
  const CHanResTekkinDaikSeinou* bars = DkfLimitBars(r);
  // Without a limit-state bar set there is no cover or spacing to show, so the joint chapter is
  // left out.
  if (!bars) return;
  // The trapezoid frame has no stirrups: kc is the cover's alone.
  HanJointLimitOf(*r, *bars,
                  HanJointForm{r->GetTekkinName(), DkfBarDiameterText(r->m_pDBWaku, bars->m_nTekkin), bars->m_dC,
                               bars->m_dA2, bars->m_dCDash, bars->m_dCPhi, "ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＩＮＰ", 6, true,
                               std::nullopt});
}

// Prints the lap length already stored with the bar set, beside the diameter and the allowable
// steel and bond stresses. It calculates nothing itself.
void CStagePrintWord::WordHanReportFrameJointAllowDkf() {
  CHanResultDaik* r = HanDkfResult();
  const CHanResTekkinDaikKyoyou* bars = DkfAllowBars(r);
  const CHanJoukenFrm* f = DkfCheckConditions(HanConditions());
  if (!bars || !f) return;
  PageReturn();
  HanFrameMaterial();
  // Shows "-" for a bar size outside the table while the other figures on the page still stand.
  HanField("φ", DkfBarDiameterText(r->m_pDBWaku, bars->m_nTekkin));
  HanField("σｓａ", SetWordDbl(f->m_Ouryoku.m_dSigmaSa, 61));
  HanField("τｏａ", SetWordDbl(f->m_Ouryoku.m_dTauOa, 62));
  HanField("ｌｄ", SetWordDbl(bars->m_dTugite, 61));
  HanChapterBlock("ＺＰ＿ＪＯＩＮＴ＿ＡＬＬＯＷ", 14);
}

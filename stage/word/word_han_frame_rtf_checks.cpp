// The checks of the RT-frame report by limit states: the section and its
// bars, the partial safety factors, the design forces, the reinforcement
// ratio, bending and shear, then the bearing pressure under the head plate,
// the plate and the lap joints. The RT section's name, its two widths and its
// own cover take the place of the cast frame's bar arrangement.
#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_rtf.h"
#include "facing/check/han_res_waku.h"
#include "facing/products/data_tekkin.h"
#include "platform/core/format.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {

constexpr int kRtfCheckNoInt = -2147483647 - 1;

const CHanResTekkinRtfSeinou* RtfCheckBars(CHanResultRtf* r) {
  return r ? dynamic_cast<const CHanResTekkinRtfSeinou*>(r->GetResTekkin(-1)) : nullptr;
}

const CHanJoukenFrm* RtfCheckConditions(const CHanJouken* j) { return j ? j->GetJoukenFrm() : nullptr; }

// A bar size's nominal diameter; "-" for a size outside the bar table.
CString RtfBarDiameterText(const CHanDBWaku* db, int index) {
  const CDataTekkin* row = GetTekkinRow(db, index);
  return row ? CStagePrintWord::SetWordDbl(row->m_dPhi, 61) : CString("-");
}

// A bar size's one-bar area in mm²; "-" for a size outside the bar table.
CString RtfBarAreaText(const CHanDBWaku* db, int index) {
  const CDataTekkin* row = GetTekkinRow(db, index);
  if (!row) return "-";
  return CStagePrintWord::SetWordDbl(row->m_dArea == NO_VALUE ? NO_VALUE : row->m_dArea * 100.0, 64);
}

// A width in whole millimetres for the section's name; empty when unset.
CString RtfWidthText(double mm) { return mm == NO_VALUE ? CString() : Format("%.0lf", mm); }

double RtfCheckHeadForce(const CHanJouken* j, const CHanResultArray* a) {
  const double td = a ? a->GetTd(0) : NO_VALUE;
  if (!j || td == NO_VALUE) return NO_VALUE;
  return j->CalcTo(j->CalcTd_Dash(td));
}

}  // namespace

// ---- Specifications, partial factors and design forces ----

void CStagePrintWord::WordHanReportFrameLimitSpecifRtf() {
  CHanResultRtf* r = HanRtfResult();
  const CHanResTekkinRtfSeinou* bars = RtfCheckBars(r);
  const CHanJoukenFrm* f = RtfCheckConditions(HanConditions());
  if (!bars || !f) return;
  PageReturn();
  HanChapterBlock("ＺＰ＿ＬＩＭＩＴ＿ＳＰＥＣ", 4);
  const CHanResRtf& g = r->m_ResRtf;
  const CDataRtf& row = g.m_Rtf;
  HanFrameMaterial();
  HanField("ＦｒｍＴｙｐｅ", row.m_strName + "(" + RtfWidthText(g.Get_b1()) + "-" + RtfWidthText(g.Get_b2()) + ")");
  HanField("ｂ", SetWordDbl(g.Get_b(), 61));
  HanField("ｈ", SetWordDbl(g.Get_h(), 61));
  HanField("ｄ", SetWordDbl(g.Get_d(), 61));
  HanField("Ｄｂ", SetWordDbl(g.m_dHakonukiD, 61));
  HanField("ｆｃｋ", SetWordDbl(f->m_Tokusei.m_dFck, 61));
  HanField("ｃ", SetWordDbl(row.m_dKaburiMin, 61));
  HanField("ＳＤ", SetWordStr(f->m_Tokusei.m_strTekkin));
  HanField("Ｄ", r->GetTekkinName());
  HanField("φ", RtfBarDiameterText(r->m_pDBWaku, bars->m_nTekkin));
  HanField("ｎ", SetWordInt(bars->m_nHonsu, kRtfCheckNoInt));
  HanField("Ａｓ", SetWordDbl(bars->m_dAs, 62));
  HanField("ｆｙｋ", SetWordDbl(f->m_Tokusei.m_dFyk, 61));
  HanField("Ｅｓ", SetWordDbl(f->m_Tokusei.m_dEs, 61));
  HanBlock("ＺＰ＿ＲＴＦ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＦＲＡＭＥ", 17);
  if (g.IsUseStirrup()) {
    HanStirrupSpecFields(*f, r->GetStirrupName(), RtfBarDiameterText(r->m_pDBWaku, bars->m_nStirrup),
                         bars->m_nStirrupHonsu, bars->m_dKankaku, bars->m_dAw);
  } else {
    HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＳＨＥＡＲ＿ＮＯＴ", 4);
  }
}

void CStagePrintWord::WordHanReportFrameLimitParticalRtf() {
  CHanResultRtf* r = HanRtfResult();
  if (!r || !RtfCheckConditions(HanConditions())) return;
  PageReturn();
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＰＡＲＴＩＡＬ", 5);
  HanFrameMaterial();
  HanFrameSafetyFactors(r->IsUseStirrup() != 0);
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＰＡＲＴＩＡＬ＿ＣＯＥＦ", 9);
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＰＡＲＴＩＡＬ＿ＩＭＡＧＥ", 23);
}

void CStagePrintWord::WordHanReportFrameLimitDesignRtf() {
  CHanResultRtf* r = HanRtfResult();
  const CHanJoukenFrm* f = RtfCheckConditions(HanConditions());
  if (!r || !f) return;
  PageReturn();
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＤＥＳＩＧＮ", 5);
  HanLimitDesignFields(f->m_Anzen, r->m_MV);
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＤＥＳＩＧＮ＿ＦＯＲＣＥ", 11);
}

// ---- Reinforcement ratio, bending and shear ----

// The checks are those of the cast frame, on the RT section (its own
// picture of the bending check) with the section's stirrups.
void CStagePrintWord::WordHanReportFrameLimitCheckPbRtf() {
  CHanResultRtf* r = HanRtfResult();
  if (const CHanResTekkinRtfSeinou* bars = RtfCheckBars(r)) HanLimitCheckPb(*r, *bars);
}

void CStagePrintWord::WordHanReportFrameLimitCheckMudRtf() {
  CHanResultRtf* r = HanRtfResult();
  if (const CHanResTekkinRtfSeinou* bars = RtfCheckBars(r))
    HanLimitCheckMud(*r, *bars, "ＺＰ＿ＲＴＦ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿ＩＭＡＧＥ");
}

void CStagePrintWord::WordHanReportFrameLimitCheckVydRtf() {
  CHanResultRtf* r = HanRtfResult();
  if (const CHanResTekkinRtfSeinou* bars = RtfCheckBars(r)) HanLimitCheckVyd(*r, *bars, r->IsUseStirrup() != 0);
}

// ---- Bearing pressure, plate and joints ----

void CStagePrintWord::WordHanReportFrameBearingLimitRtf() {
  CHanResultRtf* r = HanRtfResult();
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = RtfCheckConditions(j);
  if (!r || !f) return;
  const CHanResRtf& g = r->m_ResRtf;
  if (!g.m_bSiatu) return;
  PageReturn();
  const bool round = g.m_nPlateShape == 1;
  HanFrameMaterial();
  HanField("ＰｌａｔｅＴｙｐｅ", round ? "径" : "幅");
  HanField("ｆｃｋ", SetWordDbl(f->m_Tokusei.m_dFck, 61));
  HanField("ｕ", SetWordDbl(g.m_dPlateU, 61));
  HanField("Ｄ", SetWordDbl(g.m_dHakonukiD, 61));
  HanField("ｂ１", SetWordDbl(g.Get_b1(), 61));
  HanChapterBlock("ＺＰ＿ＢＥＡＲＩＮＧ", 6);
  HanBlock("ＺＰ＿ＢＥＡＲＩＮＧ＿ＬＩＭＩＴ", 1);
  HanBlock("ＺＰ＿ＲＴＦ＿ＢＥＡＲＩＮＧ＿Ｕ", 3);
  const CHanResSiatu& s = r->m_Siatu;
  HanField("Ａ", SetWordDbl(s.m_dA, 61));
  HanField("Ａａ", SetWordDbl(s.m_dAa, 61));
  HanBlock(g.m_bHakonukiKoujo ? "ＺＰ＿ＲＴＦ＿ＢＥＡＲＩＮＧ＿ＡＤ" : "ＺＰ＿ＲＴＦ＿ＢＥＡＲＩＮＧ＿Ａ", 2);
  HanBlock(round ? "ＺＰ＿ＢＥＡＲＩＮＧ＿ＡＡ＿ＦＬＡＴ" : "ＺＰ＿ＢＥＡＲＩＮＧ＿ＡＡ", 2);
  HanField("σｂａ１", SetWordDbl(s.m_dSigmaBa1, 64));
  HanField("σｂａ２", SetWordDbl(s.m_dSigmaBa2, 64));
  HanField("σｂａ", SetWordDbl(s.m_dSigmaBa, 64));
  HanField("Ｔｏ", SetWordDbl(RtfCheckHeadForce(j, m_pHanRes[0]), 63));
  HanField("σｂ", SetWordDbl(s.m_dSigmaB, 64));
  HanBlock("ＺＰ＿ＢＥＡＲＩＮＧ＿ＣＡＬＣ＿ＬＩＭＩＴ", 3);
  HanJudge(s.m_nJudge != 0);
  HanBlock("ＺＰ＿ＢＥＡＲＩＮＧ＿ＣＡＬＣ", 3);
  HanBlock(round ? "ＺＰ＿ＢＥＡＲＩＮＧ＿ＰＩＣ＿ＦＬＡＴ" : "ＺＰ＿ＢＥＡＲＩＮＧ＿ＰＩＣ", 8);
}

void CStagePrintWord::WordHanReportFramePlateRtf() { WordHanReportFramePlateOf(HanRtfResult()); }

void CStagePrintWord::WordHanReportFrameJointLimitRtf() {
  CHanResultRtf* r = HanRtfResult();
  const CHanResTekkinRtfSeinou* bars = RtfCheckBars(r);
  if (!bars) return;
  // The RT section's own cover stands for c and c'; no clear distance, no
  // cover block.
  const double cover = r->m_ResRtf.m_Rtf.m_dKaburiMin;
  HanJointForm form{r->GetTekkinName(), RtfBarDiameterText(r->m_pDBWaku, bars->m_nTekkin), cover, std::nullopt,
                    cover, bars->m_dKc, "ＺＰ＿ＲＴＦ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＩＮＰ", 5, false, std::nullopt};
  if (r->IsUseStirrup())
    form.stirrups = HanJointStirrups{r->GetStirrupName(), bars->m_nStirrupHonsu,
                                     RtfBarAreaText(r->m_pDBWaku, bars->m_nStirrup), bars->m_dAw, bars->m_dKankaku};
  HanJointLimitOf(*r, *bars, form);
}

// The last chapters of the cast-frame report: the bearing pressure under the
// head plate, the plate thickness and the lap joints of the main bars.
#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/data_tekkin.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {

// To of the selected result's design force, as the bearing and plate checks take it.
double FrameTo(const CHanJouken* j, const CHanResultArray* a) {
  // A missing array and an unset force both end up as NO_VALUE, so the single test on the next
  // line covers both before any conversion is tried.
  const double td = a ? a->GetTd(0) : NO_VALUE;
  if (!j || td == NO_VALUE) return NO_VALUE;
  // Two steps in a fixed order: Td is first turned into Td dash, and To is computed from that, not
  // from Td directly.
  return j->CalcTo(j->CalcTd_Dash(td));
}

// Index is looked up in the table of the given database; a missing row gives NO_VALUE, not a zero
// diameter.
double BarDiameter(const CHanDBWaku* db, int index) {
  const CDataTekkin* row = GetTekkinRow(db, index);
  return row ? row->m_dPhi : NO_VALUE;
}

// The table area is scaled by 100, so a row holding 1.267 gives 126.7. NO_VALUE is tested before
// the multiplication, because a scaled marker would no longer compare equal to NO_VALUE and would
// pass as a real area.
double BarArea100(const CHanDBWaku* db, int index) {
  const CDataTekkin* row = GetTekkinRow(db, index);
  return row && row->m_dArea != NO_VALUE ? row->m_dArea * 100.0 : NO_VALUE;
}

}  // namespace

// Sets one field and writes no block, so callers put it ahead of the block that shows the
// material. Without frame conditions the field gets an empty string.
void CStagePrintWord::HanFrameMaterial() {
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  HanField("ＦｒａｍｅＭ", f ? f->GetWakuzaiName(false) : CString());
}

// The sign and the verdict come from one flag, so they can't contradict each other: true gives ≦
// with OK, false gives ＞ with OUT. Call it before the block that prints them.
void CStagePrintWord::HanJudge(bool ok) {
  HanField("≦", ok ? "≦" : "＞");
  HanField("Ｅｖａ", ok ? "OK" : "OUT");
}

void CStagePrintWord::WordHanReportFrameBearingOf(CHanResultFrame* r, bool limit, bool trapezoid) {
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  if (!r || !r->Frame() || !f) return;
  const CHanResFrame& g = *r->Frame();
  const CString own = trapezoid ? "ＺＰ＿ＤＫＦ＿" : "ＺＰ＿";
  // Tested before the page turn, so a result without this check leaves no empty page behind.
  if (!g.m_bSiatu) return;
  PageReturn();
  const bool round = g.m_nPlateShape == 1;
  HanFrameMaterial();
  HanField("ＰｌａｔｅＴｙｐｅ", round ? "径" : "幅");
  // The concrete strength comes from a different group of the conditions for each method, under
  // its own field name: m_Tokusei for limit states, m_Ouryoku for allowable stress.
  if (limit) {
    HanField("ｆｃｋ", SetWordDbl(f->m_Tokusei.m_dFck, 61));
  } else {
    HanField("σｃｋ", SetWordDbl(f->m_Ouryoku.m_dSigmaCk, 61));
  }
  HanField("ｕ", SetWordDbl(g.m_dPlateU, 61));
  HanField("Ｄ", SetWordDbl(g.m_dHakonukiD, 61));
  HanField("ｂ", SetWordDbl(g.Get_b(), 61));
  if (trapezoid) HanField("ｂ１", SetWordDbl(g.Get_b1(), 61));
  HanChapterBlock("ＺＰ＿ＢＥＡＲＩＮＧ", 6);
  HanBlock(limit ? "ＺＰ＿ＢＥＡＲＩＮＧ＿ＬＩＭＩＴ" : "ＺＰ＿ＢＥＡＲＩＮＧ＿ＡＬＬＯＷ", 1);
  // With trapezoid set, the name becomes ＺＰ＿ＤＫＦ＿ＢＥＡＲＩＮＧ＿Ｕ. The joined string is a temporary that
  // lives until the call ends, so its c_str() must not be kept.
  HanBlock((own + "ＢＥＡＲＩＮＧ＿Ｕ").c_str(), 3);
  const CHanResSiatu& s = r->m_Siatu;
  HanField("Ａ", SetWordDbl(s.m_dA, 61));
  HanField("Ａａ", SetWordDbl(s.m_dAa, 61));
  HanBlock((own + (g.m_bHakonukiKoujo ? "ＢＥＡＲＩＮＧ＿ＡＤ" : "ＢＥＡＲＩＮＧ＿Ａ")).c_str(), 2);
  HanBlock(round ? "ＺＰ＿ＢＥＡＲＩＮＧ＿ＡＡ＿ＦＬＡＴ" : "ＺＰ＿ＢＥＡＲＩＮＧ＿ＡＡ", 2);
  HanField("σｂａ１", SetWordDbl(s.m_dSigmaBa1, 64));
  HanField("σｂａ２", SetWordDbl(s.m_dSigmaBa2, 64));
  HanField("σｂａ", SetWordDbl(s.m_dSigmaBa, 64));
  // To is worked out from the reported array and not read from r, so r has to belong to that same
  // array for the figures to agree.
  HanField("Ｔｏ", SetWordDbl(FrameTo(j, m_pHanRes[0]), 63));
  HanField("σｂ", SetWordDbl(s.m_dSigmaB, 64));
  HanBlock(limit ? "ＺＰ＿ＢＥＡＲＩＮＧ＿ＣＡＬＣ＿ＬＩＭＩＴ" : "ＺＰ＿ＢＥＡＲＩＮＧ＿ＣＡＬＣ＿ＡＬＬＯＷ", 3);
  HanJudge(s.m_nJudge != 0);
  HanBlock("ＺＰ＿ＢＥＡＲＩＮＧ＿ＣＡＬＣ", 3);
  HanBlock(round ? "ＺＰ＿ＢＥＡＲＩＮＧ＿ＰＩＣ＿ＦＬＡＴ" : "ＺＰ＿ＢＥＡＲＩＮＧ＿ＰＩＣ", 8);
}

void CStagePrintWord::WordHanReportFrameBearingLimit() { WordHanReportFrameBearingOf(HanFrameResult(), true, false); }

void CStagePrintWord::WordHanReportFrameBearingAllow() { WordHanReportFrameBearingOf(HanFrameResult(), false, false); }

void CStagePrintWord::WordHanReportFramePlate() { WordHanReportFramePlateOf(HanFrameResult()); }

void CStagePrintWord::WordHanReportFramePlateOf(CHanResultFrame* r) {
  if (!r || !r->Frame()) return;
  const CHanResFrame& g = *r->Frame();
  // The plate chapter has its own switch, apart from the bearing one, and it doesn't need the
  // frame conditions to be present.
  if (!g.m_bPlate) return;
  PageReturn();
  const CHanResPlate& p = r->m_Plate;
  HanField("σｓａ", SetWordDbl(g.m_dPlateSigma, 62));
  HanField("ｕ", SetWordDbl(g.m_dPlateU, 61));
  HanField("Ｄ１", SetWordDbl(g.m_dPlateD1, 61));
  HanField("Ｔｏ", SetWordDbl(FrameTo(HanConditions(), m_pHanRes[0]), 63));
  HanField("Ｐｘ", SetWordDbl(p.m_dN, 61));
  HanField("Ｍ", SetWordDbl(p.m_dM, 61));
  // ｔｄ is taken from the plate result and ｔ from the frame section, so the two thicknesses come
  // from different objects.
  HanField("ｔｄ", SetWordDbl(p.m_dT, 62));
  HanField("ｔ", SetWordDbl(g.m_dPlateT, 61));
  HanChapterBlock("ＺＰ＿ＰＬＡＴＥ", 3);
  HanBlock(g.m_nPlateShape == 1 ? "ＺＰ＿ＰＬＡＴＥ＿ＣＩＲＣＬＥ" : "ＺＰ＿ＰＬＡＴＥ＿ＳＱＵＡＲＥ", 13);
  HanBlock("ＺＰ＿ＰＬＡＴＥ＿ＲＥＳ", 21);
}

void CStagePrintWord::WordHanReportFrameJointLimit() {
  CHanResultWaku* r = HanFrameResult();
  // The cast gives null when the bars are not a limit-state result, and the chapter is then left
  // out.
  const auto* bars = r ? dynamic_cast<const CHanResTekkinSeinou*>(r->GetResTekkin(-1)) : nullptr;
  if (!bars) return;
  // The form is filled by position, so its values must stay in the order of the struct's members.
  // It starts without stirrups.
  HanJointForm form{r->GetTekkinName(), SetWordDbl(BarDiameter(r->m_pDBWaku, bars->m_nTekkin), 61), bars->m_dC,
                    bars->m_dAki, bars->m_dCDash, bars->m_dKc, "ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＩＮＰ", 6, true, std::nullopt};
  // The stirrup part is set only when the section uses stirrups; otherwise the optional stays
  // empty.
  if (r->m_ResWaku.IsUseStirrup())
    form.stirrups = HanJointStirrups{r->GetStirrupName(), bars->m_nStirrupHonsu,
                                     SetWordDbl(BarArea100(r->m_pDBWaku, bars->m_nStirrup), 64), bars->m_dAw,
                                     bars->m_dKankaku};
  HanJointLimitOf(*r, *bars, form);
}

void CStagePrintWord::WordHanReportFrameJointAllow() {
  CHanResultWaku* r = HanFrameResult();
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  // No cast is needed here: the allowable-stress joint reads only members of the base bar result.
  const CHanResTekkin* bars = r ? r->GetResTekkin(-1) : nullptr;
  if (!bars || !f) return;
  PageReturn();
  HanFrameMaterial();
  HanField("φ", SetWordDbl(BarDiameter(r->m_pDBWaku, bars->m_nTekkin), 61));
  HanField("σｓａ", SetWordDbl(f->m_Ouryoku.m_dSigmaSa, 61));
  HanField("τｏａ", SetWordDbl(f->m_Ouryoku.m_dTauOa, 62));
  HanField("ｌｄ", SetWordDbl(bars->m_dTugite, 61));
  HanChapterBlock("ＺＰ＿ＪＯＩＮＴ＿ＡＬＬＯＷ", 14);
}

// The member check of the cast frame by allowable stresses: the section and
// its bars, the reinforcement ratio with the neutral-axis factors, the stress
// checks and, where stirrups are needed, the stirrup check.
#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/data_tekkin.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {

// Writes the allowable-stress check of the cast frame as four separate parts: section and bars,
// ratio and factors, stresses, stirrups. Each method fetches the frame result and its bar result
// anew and writes nothing if the bars are not of the allowable-stress kind, so none relies on
// fields set by another. The values come from the finished calculation; only table areas and
// perimeters are rescaled and stresses compared with their limits.
constexpr int kAllowNoInt = -2147483647 - 1;

// The cast gives null for a bar result of another kind, so this one test covers both a missing
// frame result and a frame checked by another method.
const CHanResTekkinKyoyou* AllowBars(CHanResultWaku* r) {
  return r ? dynamic_cast<const CHanResTekkinKyoyou*>(r->GetResTekkin(-1)) : nullptr;
}

}  // namespace

void CStagePrintWord::WordHanReportFrameAllowFrame() {
  CHanResultWaku* r = HanFrameResult();
  const CHanResTekkinKyoyou* bars = AllowBars(r);
  if (!bars) return;
  PageReturn();
  HanChapterBlock("ＺＰ＿ＡＬＬＯＷ＿ＳＴＲＥＳＳ", 4);
  const CHanResWaku& g = r->m_ResWaku;
  const CDataTekkin* row = GetTekkinRow(r->m_pDBWaku, bars->m_nTekkin);
  HanField("ｂ", SetWordDbl(g.Get_b(), 61));
  HanField("ｈ", SetWordDbl(g.Get_h(), 61));
  HanField("ｄ", SetWordDbl(g.Get_d(), 61));
  HanField("Ｄ", r->GetTekkinName());
  // kAllowNoInt equals INT_MIN, which SetWordInt leaves blank anyway, so no real count is
  // suppressed and a count of 0 is printed as 0.
  HanField("ｎ", SetWordInt(bars->m_nHonsu, kAllowNoInt));
  HanField("Ａｓ", SetWordDbl(bars->m_dAs, 62));
  // Scaled only when the table row exists and has an area: 1.267 becomes 126.7. NO_VALUE is passed
  // on unscaled, as a multiplied one would no longer be recognised as unset.
  HanField("ａｓ", SetWordDbl(row && row->m_dArea != NO_VALUE ? row->m_dArea * 100.0 : NO_VALUE, 64));
  HanField("ｎｒ", "15");
  HanBlock("ＺＰ＿ＡＬＬＯＷ＿ＦＲＡＭＥ", 8);
}

// Starts no page of its own, so the block follows whatever was written before it.
void CStagePrintWord::WordHanReportFrameAllowRatio() {
  CHanResultWaku* r = HanFrameResult();
  const CHanResTekkinKyoyou* bars = AllowBars(r);
  if (!bars) return;
  HanField("ｂ", SetWordDbl(r->m_ResWaku.Get_b(), 61));
  HanField("ｄ", SetWordDbl(r->m_ResWaku.Get_d(), 61));
  HanField("Ａｓ", SetWordDbl(bars->m_dAs, 62));
  HanField("ｐ", SetWordDbl(bars->m_dP, 66));
  // The same fixed text stands in the section part; both must change together.
  HanField("ｎｒ", "15");
  HanField("ｋ", SetWordDbl(bars->m_dK, 66));
  HanField("ｊ", SetWordDbl(bars->m_dJ, 63));
  HanField("ｍ", SetWordDbl(bars->m_dM, 64));
  HanBlock("ＺＰ＿ＡＬＬＯＷ＿ＲＡＩＴＯ", 22);
}

// The fields set up front serve all the check blocks below. Only the judgement changes between
// them, so each HanJudge call must stay directly before its own block.
void CStagePrintWord::WordHanReportFrameAllowStress() {
  CHanResultWaku* r = HanFrameResult();
  const CHanResTekkinKyoyou* bars = AllowBars(r);
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  if (!bars || !f) return;
  PageReturn();
  const CDataOuryoku& a = f->m_Ouryoku;
  const CDataTekkin* row = GetTekkinRow(r->m_pDBWaku, bars->m_nTekkin);
  HanFrameMaterial();
  HanField("Ｍｍａｘ", SetWordDbl(r->m_MV.GetMmax(0), 64));
  HanField("Ｓｍａｘ", SetWordDbl(r->m_MV.GetSmax(0), 64));
  HanField("ｄ", SetWordDbl(r->m_ResWaku.Get_d(), 61));
  HanField("ｂ", SetWordDbl(r->m_ResWaku.Get_b(), 61));
  HanField("ｎ", SetWordInt(bars->m_nHonsu, kAllowNoInt));
  HanField("Ａｓ", SetWordDbl(bars->m_dAs, 62));
  HanField("ｊ", SetWordDbl(bars->m_dJ, 63));
  HanField("ｍ", SetWordDbl(bars->m_dM, 64));
  HanField("Ｕ", SetWordDbl(row && row->m_dPerimeter != NO_VALUE ? row->m_dPerimeter * 10.0 : NO_VALUE, 61));
  HanField("σｓ", SetWordDbl(bars->m_dSigmaS, 62));
  HanField("σｓａ", SetWordDbl(a.m_dSigmaSa, 61));
  HanField("σｃ", SetWordDbl(bars->m_dSigmaC, 64));
  HanField("σｃａ", SetWordDbl(a.m_dSigmaCa, 62));
  HanField("τｃ", SetWordDbl(bars->m_dTau, 63));
  HanField("τｃａ", SetWordDbl(a.m_dTauCa, 64));
  HanField("τｏ", SetWordDbl(bars->m_dTauO, 64));
  HanField("τｏａ", SetWordDbl(a.m_dTauOa, 62));
  // A stress equal to its allowable value holds.
  HanJudge(!(bars->m_dSigmaS > a.m_dSigmaSa));
  HanBlock("ＺＰ＿ＡＬＬＯＷ＿ＴＥＮＳＩＬＥ", 7);
  HanJudge(!(bars->m_dSigmaC > a.m_dSigmaCa));
  HanBlock("ＺＰ＿ＡＬＬＯＷ＿ＣＯＭＰＲＥＳＳ", 7);
  // Kept beyond the shear judgement: it adds the extra shear block and later selects the form of
  // the bond block.
  bool shearMark = bars->m_dTau > a.m_dTauCa;
  HanJudge(!shearMark);
  HanBlock(f->m_nSendanOuryoku == 1 ? "ＺＰ＿ＡＬＬＯＷ＿ＳＨＥＡＲ" : "ＺＰ＿ＡＬＬＯＷ＿ＳＨＥＡＲ＿Ｊ", 7);
  if (shearMark) HanBlock("ＺＰ＿ＡＬＬＯＷ＿ＳＨＥＡＲ＿Ｓ", 2);
  const bool bondOut = bars->m_dTauO > a.m_dTauOa;
  // A bond failure alone also selects the marked bond block. With shear 0.3 against 0.4 and bond
  // 1.7 against 1.6, the extra shear block is absent but the marked bond block is written.
  if (bondOut) shearMark = true;
  // Judged by bond alone, so a shear failure changes the form of the block but not its verdict.
  HanJudge(!bondOut);
  HanBlock(shearMark ? "ＺＰ＿ＡＬＬＯＷ＿ＡＤＨＥＳＩＶＥ＿Ｓ" : "ＺＰ＿ＡＬＬＯＷ＿ＡＤＨＥＳＩＶＥ", 7);
}

void CStagePrintWord::WordHanReportFrameAllowStirrup() {
  CHanResultWaku* r = HanFrameResult();
  const CHanResTekkinKyoyou* bars = AllowBars(r);
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  // Without required stirrups the method leaves before the page change, so no empty page arises.
  if (!bars || !f || !bars->m_bStirrup) return;
  PageReturn();
  HanBlock("ＺＰ＿ＡＬＬＯＷ＿ＳＴＩＲＲＵＰ", 4);
  // Looked up by the stirrup's index, not the main bar's, so the area printed below is that of the
  // stirrup.
  const CDataTekkin* row = GetTekkinRow(r->m_pDBWaku, bars->m_nStirrup);
  HanField("Ｓｍａｘ", SetWordDbl(r->m_MV.GetSmax(0), 64));
  HanField("σｓａ", SetWordDbl(f->m_Ouryoku.m_dSigmaSa, 61));
  HanField("τｃａ", SetWordDbl(f->m_Ouryoku.m_dTauCa, 64));
  HanField("ｄ", SetWordDbl(r->m_ResWaku.Get_d(), 61));
  HanField("ｂ", SetWordDbl(r->m_ResWaku.Get_b(), 61));
  HanField("ｊ", SetWordDbl(bars->m_dJ, 63));
  HanField("Ｓｃ", SetWordDbl(bars->m_dSc, 61));
  HanField("Ｓｖ", SetWordDbl(bars->m_dSs, 61));
  HanField("ｓ", SetWordDbl(bars->m_dKankaku, 61));
  HanField("Ａｓａ", SetWordDbl(bars->m_dAwDash, 64));
  HanField("ｎｗ", SetWordDbl(static_cast<double>(bars->m_nStirrupHonsu), 61));
  HanField("Ｄｗ", SetWordStr(r->GetStirrupName()));
  HanField("ａｓｗ", SetWordDbl(row && row->m_dArea != NO_VALUE ? row->m_dArea * 100.0 : NO_VALUE, 64));
  HanField("Ａｓｗ", SetWordDbl(bars->m_dAw, 64));
  HanBlock(f->m_nScShiki == 1 ? "ＺＰ＿ＡＬＬＯＷ＿ＳＴＩＲＲＵＰ＿ＳＣ" : "ＺＰ＿ＡＬＬＯＷ＿ＳＴＩＲＲＵＰ＿ＳＣ＿Ｊ", 5);
  // One result drives both the sign and the verdict, so the two cannot contradict each other. They
  // are set after the first block because they belong to the second.
  const bool ok = bars->IsStarrapJudge() != 0;
  HanField("≧", ok ? "≧" : "＜");
  HanField("Ｅｖａ", ok ? "OK" : "OUT");
  HanBlock("ＺＰ＿ＡＬＬＯＷ＿ＳＴＩＲＲＵＰ＿ＳＶ", 13);
}

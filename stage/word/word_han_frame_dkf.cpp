// The trapezoid-frame report: a slope frame of a vertical member (index 0,
// fields ending in "１") and a horizontal member of trapezoid section (index
// 1, fields ending in "２"). Its driver and chapter order, the opening pages
// with the bar line of both members, the bar list of every bar size tried,
// the frame shape, the ground bearing and the member forces with the maxima of
// each member.
#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_daik.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {

// Second argument of SetWordInt for the bar counts; the lowest 32-bit int, as in the rectangular
// frame's report.
constexpr int kDkfNoInt = -2147483647 - 1;

// Passes a null on, so callers need to test only the frame conditions: when those exist, the
// conditions they came from exist too.
const CHanJoukenFrm* DkfFrameConditions(const CHanJouken* j) { return j ? j->GetJoukenFrm() : nullptr; }

// A width in mm shown in metres.
double DkfMetres(double mm) { return mm == NO_VALUE ? NO_VALUE : mm / 1000.0; }

// The texts of one limit-state bar line: both members' ratios and the verdict.
void DkfLimitBarFields(const CHanResTekkinDaikSeinou& bars, const CDataSeinouJudge& judge,
                       const CString& barName, CWordOutModule* word) {
  // The name comes from the caller because its source differs: the opening page takes it from the
  // result, while the bar list asks each candidate for its own.
  word->SetField("Ｄ", barName.c_str());
  word->SetField("ｎ", CStagePrintWord::SetWordInt(bars.m_nHonsu, kDkfNoInt).c_str());
  static const char* const kP[] = {"ｐ１", "ｐ２"};
  static const char* const kGm[] = {"γＭ１", "γＭ２"};
  static const char* const kGv[] = {"γＶ１", "γＶ２"};
  for (int i = 0; i < 2; ++i) {
    // A ratio whose check does not apply shows "-".
    word->SetField(kP[i], CStagePrintWord::SetWordDbl(bars.m_M.Get_p(i), 66).c_str());
    // The bending ratio depends on the check of p, not on the bending verdict. A member whose p
    // exceeds 0.75 pb gets "-", in line with the bending chapter, which then leaves out the
    // comparison.
    word->SetField(kGm[i], bars.IsJudge_p(&judge, i) ? CStagePrintWord::SetWordDbl(bars.m_M.Get_syousaMud(i), 64).c_str()
                                                     : "-");
    word->SetField(kGv[i], bars.IsJudge_Vyd(&judge, i) ? CStagePrintWord::SetWordDbl(bars.m_V.Get_syousaVyd(i), 64).c_str()
                                                       : "-");
  }
  // One verdict covers the whole bar set, so a line reads "OK" or "OUT" for both members together.
  word->SetField("Ｅｖａ", bars.m_nJudge ? "OK" : "OUT");
}

// The limits under the limit-state bar lines: 0.75 pb belongs to the section,
// so both members show the same text.
void DkfLimitBarFoot(const CDataSeinouJudge& judge, CWordOutModule* word) {
  // Only this limit is calculated. The limits of the γ ratios are fixed texts of 1.00 and do not
  // follow any setting.
  const CString pa = CString("≦") + CStagePrintWord::SetWordDbl(judge.Get_075pb(), 66);
  word->SetField("ｐａ１", pa.c_str());
  word->SetField("γＭａ１", "≦1.00");
  word->SetField("γＶａ１", "≦1.00");
  word->SetField("ｐａ２", pa.c_str());
  word->SetField("γＭａ２", "≦1.00");
  word->SetField("γＶａ２", "≦1.00");
}

// The texts of one allowable-stress bar line.
void DkfAllowBarFields(const CHanResTekkinDaikKyoyou& bars, const CString& barName, CWordOutModule* word) {
  word->SetField("Ｄ", barName.c_str());
  word->SetField("ｎ", CStagePrintWord::SetWordInt(bars.m_nHonsu, kDkfNoInt).c_str());
  word->SetField("Ａｓ", CStagePrintWord::SetWordDbl(bars.m_dAs, 62).c_str());
  // Rows are members and columns are stresses. The column order must match the four calls in the
  // loop: steel, concrete, shear, bond. The bar count and As stand outside because both members
  // share one bar set.
  static const char* const kNames[2][4] = {{"σｓ１", "σｃ１", "τｃ１", "τｏ１"}, {"σｓ２", "σｃ２", "τｃ２", "τｏ２"}};
  for (int i = 0; i < 2; ++i) {
    word->SetField(kNames[i][0], CStagePrintWord::SetWordDbl(bars.m_dSigmaS[i], 62).c_str());
    word->SetField(kNames[i][1], CStagePrintWord::SetWordDbl(bars.m_dSigmaC[i], 64).c_str());
    word->SetField(kNames[i][2], CStagePrintWord::SetWordDbl(bars.m_dTau[i], 63).c_str());
    word->SetField(kNames[i][3], CStagePrintWord::SetWordDbl(bars.m_dTauO[i], 64).c_str());
  }
  word->SetField("Ｅｖａ", bars.m_nJudge ? "OK" : "OUT");
}

}  // namespace

// Null when there is no result array or when the selected result is not a trapezoid frame. The
// chapters rely on this and write nothing in that case. The result is looked up again on each call
// and the caller does not own it.
CHanResultDaik* CStagePrintWord::HanDkfResult() const {
  if (!m_pHanRes[0]) return nullptr;
  return dynamic_cast<CHanResultDaik*>(m_pHanRes[0]->GetSelectResult());
}

// ---- Driver and chapter order ----

void CStagePrintWord::WordHanReportFrameDkf() {
  CHanResultDaik* r = HanDkfResult();
  const CHanJoukenFrm* f = DkfFrameConditions(HanConditions());
  if (!r || !f) return;
  // Set before the first chapter, since the opening pages already branch on m_bSeinou.
  m_bSeinou = f->IsCalcSeinou();
  m_bKyoyou = f->IsCalcKyoyou();
  // Has to come first for more than the page order: its input page recalculates the result in
  // place, and every chapter below prints from that result.
  WordHanReportFrameSummaryDkf();
  WordHanReportFramePolicyDkf();
  WordHanReportFrameDesignDkf();
  if (r->m_ResDaik.m_bJiban) WordHanReportFrameGroundDkf();
  WordHanReportFrameMSDkf();
  if (m_bSeinou) {
    WordHanReportFrameLimitDkf();
    WordHanReportFrameBearingLimitDkf();
    // The plate chapter depends on m_bPlate here, whereas the rectangular frame's driver calls its
    // plate chapter unconditionally.
    if (r->m_ResDaik.m_bPlate) WordHanReportFramePlateDkf();
    WordHanReportFrameJointLimitDkf();
  } else {
    WordHanReportFrameAllowDkf();
    WordHanReportFrameBearingAllowDkf();
    if (r->m_ResDaik.m_bPlate) WordHanReportFramePlateDkf();
    WordHanReportFrameJointAllowDkf();
  }
}

void CStagePrintWord::WordHanReportFrameSummaryDkf() {
  WordHanReportFrameTitleDkf();
  WordHanReportFrameCaseDkf();
  // Must precede the result and bar pages, because it runs the calculation whose forces and bars
  // they show.
  WordHanReportFrameCalcInpDkf();
  if (m_bSeinou) {
    WordHanReportFrameCalcLimitInpDkf();
    WordHanReportFrameCalcLimitResDkf();
    WordHanReportFrameCalcLimitBarDkf();
  } else {
    WordHanReportFrameCalcAllowInpDkf();
    WordHanReportFrameCalcAllowResDkf();
    WordHanReportFrameCalcAllowBarDkf();
  }
}

void CStagePrintWord::WordHanReportFramePolicyDkf() { WordHanReportFramePolicy(); }

// Has no allowable-stress page like the rectangular frame's design chapter. Those stresses are
// filled in on the opening input page and again in the stress chapters.
void CStagePrintWord::WordHanReportFrameDesignDkf() {
  PageReturn();
  WordHanReportFrameDesignTdDkf();
  WordHanReportFrameDesignShapeDkf();
}

void CStagePrintWord::WordHanReportFrameDesignTdDkf() { WordHanReportFrameDesignTd(); }

void CStagePrintWord::WordHanReportFrameMSDkf() {
  WordHanReportFrameWorkLoadDkf();
  WordHanReportFrameMSVertDkf();
  WordHanReportFrameMSHorzDkf();
  WordHanReportFrameMSMaxDkf();
}

// The vertical member's checks must come before the horizontal ones: the horizontal pb chapter
// does not set f'ck, α and ε'cu again but shows what the vertical chapter left in the fields.
void CStagePrintWord::WordHanReportFrameLimitDkf() {
  WordHanReportFrameLimitSpecifDkf();
  WordHanReportFrameLimitParticalDkf();
  WordHanReportFrameLimitDesignDkf();
  WordHanReportFrameLimitCheckPbVertDkf();
  WordHanReportFrameLimitCheckMudVertDkf();
  WordHanReportFrameLimitCheckVydVertDkf();
  WordHanReportFrameLimitCheckPbHorzDkf();
  WordHanReportFrameLimitCheckMudHorzDkf();
  WordHanReportFrameLimitCheckVydHorzDkf();
}

// The order matters for the layout too, since the horizontal ratios continue the page on which the
// vertical stresses end.
void CStagePrintWord::WordHanReportFrameAllowDkf() {
  WordHanReportFrameAllowFrameDkf();
  WordHanReportFrameAllowRatioVertDkf();
  WordHanReportFrameAllowStressVertDkf();
  WordHanReportFrameAllowRatioHorzDkf();
  WordHanReportFrameAllowStressHorzDkf();
}

// ---- The bar list: the opening pages with every bar size tried ----

void CStagePrintWord::WordHanBarListFrameDkf() {
  const CHanJoukenFrm* f = DkfFrameConditions(HanConditions());
  if (!HanDkfResult() || !f) return;
  // Sets the mode itself, because this list is an entry point of its own and does not go through
  // the report driver.
  m_bSeinou = f->IsCalcSeinou();
  m_bKyoyou = f->IsCalcKyoyou();
  WordHanReportFrameTitleDkf();
  WordHanReportFrameCaseDkf();
  WordHanReportFrameCalcInpDkf();  // rebuilds the bar candidates
  if (m_bSeinou) {
    WordHanReportFrameCalcLimitInpDkf();
    WordHanReportFrameCalcLimitResDkf();
    // The only step that differs from the report's opening pages: it prints one line per candidate
    // where the report prints the bar set in use.
    WordHanBarListFrameCalcLimitBarDkf();
  } else {
    WordHanReportFrameCalcAllowInpDkf();
    WordHanReportFrameCalcAllowResDkf();
    WordHanBarListFrameCalcAllowBarDkf();
  }
}

void CStagePrintWord::WordHanBarListFrameCalcLimitBarDkf() {
  CHanResultDaik* r = HanDkfResult();
  if (!r) return;
  HanBlock("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＨＥＡＤ", 3);
  // Walks the candidates by index from 0. The opening page instead asks for index -1, the set in
  // use.
  for (int i = 0; i < r->GetAryTekkinSize(); ++i) {
    const auto* bars = dynamic_cast<const CHanResTekkinDaikSeinou*>(r->GetResTekkin(i));
    // A candidate calculated by the other method gives null here and gets no line. With no
    // candidates at all, the head and foot still appear.
    if (!bars) continue;
    // Each pass refills the same field names, so they must be set before the line's block is
    // inserted.
    DkfLimitBarFields(*bars, r->m_Judge, bars->GetTekkinName(r->m_pDBWaku), m_pWord);
    HanBlock("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＤＡＴＡ", 1);
  }
  // The limits belong to the section and not to one bar size, so they stand once below all the
  // lines.
  DkfLimitBarFoot(r->m_Judge, m_pWord);
  HanBlock("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＦＯＯＴ", 1);
}

void CStagePrintWord::WordHanBarListFrameCalcAllowBarDkf() {
  CHanResultDaik* r = HanDkfResult();
  if (!r) return;
  HanBlock("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＨＥＡＤ", 3);
  // Works like the limit-state list, with the allowable-stress type as the filter. This table ends
  // with its last line and has no foot of limits.
  for (int i = 0; i < r->GetAryTekkinSize(); ++i) {
    const auto* bars = dynamic_cast<const CHanResTekkinDaikKyoyou*>(r->GetResTekkin(i));
    if (!bars) continue;
    DkfAllowBarFields(*bars, bars->GetTekkinName(r->m_pDBWaku), m_pWord);
    HanBlock("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＤＡＴＡ", 1);
  }
}

// ---- The opening pages ----

void CStagePrintWord::WordHanReportFrameTitleDkf() {
  const CHanJouken* j = HanConditions();
  // Without conditions the field is set to an empty text and the title block is still inserted.
  HanField("Ｆｒａｍｅ", j ? j->GetHanNameGroup("%s(フリーフレーム)") : CString());
  HanBlock("ＺＰ＿ＴＩＴＬＥ", 2);
}

void CStagePrintWord::WordHanReportFrameCaseDkf() { WordHanReportFrameCase(); }

void CStagePrintWord::WordHanReportFrameCalcInpDkf() {
  CHanResultDaik* r = HanDkfResult();
  CHanJouken* j = HanConditions();
  if (!r || !j) return;
  // m_pHanRes[0] needs no test here: HanDkfResult returns null when it is missing, and that case
  // has already returned.
  const double td = m_pHanRes[0]->GetTd(0);
  // Both values are kept because CalcDaik takes both, with To first and the force from CalcTd_Dash
  // second. If Td is missing, both stay NO_VALUE and the calculation is still called with them.
  const double tdDash = td == NO_VALUE ? NO_VALUE : j->CalcTd_Dash(td);
  const double to = tdDash == NO_VALUE ? NO_VALUE : j->CalcTo(tdDash);
  // Every later chapter shows the check as it stands for this force, with
  // every bar size of the section's range tried.
  r->CalcDaik(to, tdDash, 0, 1);
  HanField("Ｔｄ", SetWordDbl(td, 63));
  // When m_bToTd is set the coefficient is shown as "-", since To is then given by the formula
  // without μ.
  HanField("μ", j->m_bToTd ? CString("-") : SetWordDbl(j->m_dMyu, 64));
  HanField("Ｔｏ", SetWordDbl(to, 63));
  // Comes after CalcDaik, so the layout describes the same state of the result as the pages that
  // follow.
  HanFrameLayout(r->m_ResDaik);
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＩＮＰ", 11);
}

// Fills the five section sizes and inserts nothing; the caller adds the block that shows them. The
// input pages, the shape page, the specification and the ratio chapters share it, so a new size
// added here reaches them all.
void CStagePrintWord::HanDkfSection() {
  CHanResultDaik* r = HanDkfResult();
  if (!r) return;
  const CHanResDaik& g = r->m_ResDaik;
  HanField("ｂ", SetWordDbl(g.Get_b(), 61));
  HanField("ｂ１", SetWordDbl(g.Get_b1(), 61));
  HanField("ｂ２", SetWordDbl(g.Get_b2(), 61));
  HanField("ｈ", SetWordDbl(g.Get_h(), 61));
  HanField("ｄ", SetWordDbl(g.Get_d(), 61));
}

void CStagePrintWord::WordHanReportFrameCalcLimitInpDkf() {
  const CHanJoukenFrm* f = DkfFrameConditions(HanConditions());
  if (!HanDkfResult() || !f) return;
  HanDkfSection();
  HanField("ＦｒａｍｅＭ", f->GetWakuzaiName(false));
  HanField("ｆｃｋ", SetWordDbl(f->m_Tokusei.m_dFck, 61));
  HanField("ｆｙｋ", SetWordDbl(f->m_Tokusei.m_dFyk, 61));
  // The same material name again, this time beside the safety factors of the concrete. The two
  // fields must be kept alike by hand.
  HanField("γｃＭ", f->GetWakuzaiName(false));
  HanDkfSafetyFactors();
  HanBlock("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＩＮＰ", 11);
}

void CStagePrintWord::HanDkfSafetyFactors() {
  const CHanJoukenFrm* f = DkfFrameConditions(HanConditions());
  if (!f) return;
  HanSafetyFactorFields(f->m_Anzen, HanStirrupFactors::kNone);  // no stirrups
}

// Shows the design forces GetMd and GetVd. The allowable-stress page takes GetMmax and GetSmax
// from the same m_MV, so the two pages are not interchangeable.
void CStagePrintWord::WordHanReportFrameCalcLimitResDkf() {
  CHanResultDaik* r = HanDkfResult();
  if (!r) return;
  HanField("Ｍｄ１", SetWordDbl(r->m_MV.GetMd(0), 64));
  HanField("Ｖｄ１", SetWordDbl(r->m_MV.GetVd(0), 64));
  HanField("Ｍｄ２", SetWordDbl(r->m_MV.GetMd(1), 64));
  HanField("Ｖｄ２", SetWordDbl(r->m_MV.GetVd(1), 64));
  HanBlock("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＲＥＳ", 5);
}

void CStagePrintWord::WordHanReportFrameCalcLimitBarDkf() {
  CHanResultDaik* r = HanDkfResult();
  // Index -1 asks for the bar set in use. The result is null for a missing frame result as well as
  // for a set calculated by allowable stresses, so testing bars alone covers r too.
  const auto* bars = r ? dynamic_cast<const CHanResTekkinDaikSeinou*>(r->GetResTekkin(-1)) : nullptr;
  if (!bars) return;
  HanBlock("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＨＥＡＤ", 3);
  // The name is taken from the result itself, which goes with the set fetched by index -1.
  DkfLimitBarFields(*bars, r->m_Judge, r->GetTekkinName(), m_pWord);
  HanBlock("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＤＡＴＡ", 1);
  DkfLimitBarFoot(r->m_Judge, m_pWord);
  HanBlock("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＦＯＯＴ", 1);
}

void CStagePrintWord::WordHanReportFrameCalcAllowInpDkf() {
  const CHanJoukenFrm* f = DkfFrameConditions(HanConditions());
  if (!HanDkfResult() || !f) return;
  HanDkfSection();
  HanField("ＦｒａｍｅＭ", f->GetWakuzaiName(false));
  HanFrameAllowStresses();
  HanBlock("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＩＮＰ", 9);
}

void CStagePrintWord::WordHanReportFrameCalcAllowResDkf() {
  CHanResultDaik* r = HanDkfResult();
  if (!r) return;
  HanField("Ｍｍａｘ１", SetWordDbl(r->m_MV.GetMmax(0), 64));
  HanField("Ｓｍａｘ１", SetWordDbl(r->m_MV.GetSmax(0), 64));
  HanField("Ｍｍａｘ２", SetWordDbl(r->m_MV.GetMmax(1), 64));
  HanField("Ｓｍａｘ２", SetWordDbl(r->m_MV.GetSmax(1), 64));
  HanBlock("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＲＥＳ", 5);
}

void CStagePrintWord::WordHanReportFrameCalcAllowBarDkf() {
  CHanResultDaik* r = HanDkfResult();
  // The counterpart for allowable stresses: a set calculated by limit states does not pass the
  // cast, and the table is left out entirely, head included.
  const auto* bars = r ? dynamic_cast<const CHanResTekkinDaikKyoyou*>(r->GetResTekkin(-1)) : nullptr;
  if (!bars) return;
  HanBlock("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＨＥＡＤ", 3);
  DkfAllowBarFields(*bars, r->GetTekkinName(), m_pWord);
  HanBlock("ＺＰ＿ＤＫＦ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＤＡＴＡ", 1);
}

// ---- Frame shape and ground ----

void CStagePrintWord::WordHanReportFrameDesignShapeDkf() {
  CHanResultDaik* r = HanDkfResult();
  if (!r) return;
  // Called without the bare-vertical argument that the rectangular frame's shape page passes.
  HanFrameLayout(r->m_ResDaik);
  HanDkfSection();
  HanBlock("ＺＰ＿ＤＫＦ＿ＳＨＡＰＥ", 19);
}

void CStagePrintWord::WordHanReportFrameGroundDkf() {
  CHanResultDaik* r = HanDkfResult();
  if (!r || !m_pHanRes[0]) return;
  PageReturn();
  const CHanResDaik& g = r->m_ResDaik;
  HanField("ｑａ", SetWordDbl(g.m_dQa, 61));
  HanField("ｌ１", SetWordDbl(g.m_dSpan[0], 63));
  HanField("ｌ２", SetWordDbl(g.m_dSpan[1], 63));
  // Both widths go from mm to metres to match the spans and the area on this page; b2 is shown in
  // addition to what the rectangular frame's ground page gives.
  HanField("ｂ", SetWordDbl(DkfMetres(g.Get_b()), 63));
  HanField("ｂ２", SetWordDbl(DkfMetres(g.Get_b2()), 63));
  HanField("Ａ", SetWordDbl(r->m_Jiban.m_dA, 63));
  // The ground takes the design force itself, not the head force.
  HanField("Ｔｄ", SetWordDbl(m_pHanRes[0]->GetTd(0), 47));
  HanField("ｑ", SetWordDbl(r->m_Jiban.m_dQ, 61));
  HanJudge(r->m_Jiban.m_nJudge != 0);
  HanChapterBlock("ＺＰ＿ＤＫＦ＿ＧＲＯＵＮＤ", 21);
}

// ---- Work load and member forces ----

void CStagePrintWord::WordHanReportFrameWorkLoadDkf() { WordHanReportFrameWorkLoadOf(HanDkfResult()); }

// The shared method receives the trapezoid result, so its bare-vertical branch does not apply and
// the vertical member keeps its calculated forces.
void CStagePrintWord::WordHanReportFrameMSVertDkf() { WordHanReportFrameMSDirOf(HanDkfResult(), 0); }

void CStagePrintWord::WordHanReportFrameMSHorzDkf() { WordHanReportFrameMSDirOf(HanDkfResult(), 1); }

// Fills both members' fields in a loop, with k choosing the texts, and then gives each member its
// own maximum. The rectangular report shows a single maximum for the frame.
void CStagePrintWord::WordHanReportFrameMSMaxDkf() {
  CHanResultDaik* r = HanDkfResult();
  const CHanJoukenFrm* f = DkfFrameConditions(HanConditions());
  if (!r || !f) return;
  PageReturn();
  static const char* const kDkfPos[] = {"補強材支点位置", "支間中央、支点位置", "第一内部支点"};
  static const char* const kDkfPosH[] = {"-", "補強材支点位置(張出し側)", "張出し部"};
  const CHanResDaik& g = r->m_ResDaik;
  const CHanResMV& mv = r->m_MV;
  for (int dir = 0; dir < 2; ++dir) {
    const int spans = g.GetSpan(dir);
    // Counts above 2 take the texts of 2; an unset (negative) count those of 0.
    const int k = spans < 0 ? 0 : (spans > 2 ? 2 : spans);
    const CString digit = dir == 0 ? "１" : "２";
    // The digit makes the field name: in the second pass with k = 1, "ＰｏｓＭ２" gets the text for
    // midspan and support.
    HanField(("ＰｏｓＭ" + digit).c_str(), kDkfPos[k]);
    HanField(("ＰｏｓＭ" + digit + "ｈ").c_str(), kDkfPosH[k]);
    HanField(("Ｍｍａｘ" + digit + "ｓ").c_str(), SetWordDbl(mv.m_dM1[dir], 64));
    HanField(("Ｓｍａｘ" + digit + "ｓ").c_str(), SetWordDbl(mv.m_dS1[dir], 64));
    // An unset span count has become k = 0 above, so its overhang forces show "-" even when the
    // conditions ask for overhangs.
    const bool overhangs = f->m_bHaridasi && k != 0;
    HanField(("Ｍｍａｘ" + digit + "ｈ").c_str(), overhangs ? SetWordDbl(mv.m_dM2[dir], 64) : CString("-"));
    HanField(("Ｓｍａｘ" + digit + "ｈ").c_str(), overhangs ? SetWordDbl(mv.m_dS2[dir], 64) : CString("-"));
  }
  HanChapterBlock("ＺＰ＿ＭＳ＿ＭＡＸ", 10);
  // These maxima are for the result block inserted last, so they may be set after the chapter
  // block.
  HanField("Ｍｍａｘ１", SetWordDbl(mv.GetMmax(0), 64));
  HanField("Ｓｍａｘ１", SetWordDbl(mv.GetSmax(0), 64));
  HanField("Ｍｍａｘ２", SetWordDbl(mv.GetMmax(1), 64));
  HanField("Ｓｍａｘ２", SetWordDbl(mv.GetSmax(1), 64));
  HanBlock("ＺＰ＿ＤＫＦ＿ＭＳ＿ＭＡＸ＿ＲＥＳ", 10);
}

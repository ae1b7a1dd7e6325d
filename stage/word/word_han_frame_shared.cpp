// What the Word reports of the three frame families (the cast frame, the
// trapezoid frame and the RT frame) write alike: the partial safety factors,
// the allowable stresses, the load spread of the work-load chapter, the span
// ends of a direction's member forces, the design forces and the stirrups of
// the limit-state checks, and the lap-joint chapter by limit states. Each
// family's writer hands in what is its own (its fields' values, its blocks).
#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_res_frame.h"
#include "facing/check/han_res_mv.h"
#include "facing/check/han_res_tekkin.h"
#include "facing/check/han_res_tekkin_daik.h"
#include "facing/check/han_res_tekkin_rtf.h"
#include "facing/check/han_result_frame.h"
#include "facing/products/data_anzen.h"
#include "facing/products/data_ouryoku.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {
// Fills the fields, and in part writes the blocks, that the frame reports have in common.
// HanSafetyFactorFields, HanAllowStressFields, HanSpanEndFields and HanLimitDesignFields only set
// fields, so the caller must write a block afterwards for their values to appear. HanStressChecks,
// HanWorkLoadSpread, HanStirrupSpecFields and HanJointLimitOf also write their own blocks, each
// after the fields it needs. A double equal to NO_VALUE stands for unset, while this constant, the
// smallest 32-bit int, plays that part for whole numbers.
constexpr int kSharedNoInt = -2147483647 - 1;
}  // namespace

// The stirrup argument has three outcomes: kNone leaves γｂ３ and γｂ４ untouched, kDash sets both to
// "-", and kValues sets the real factors. Use kDash rather than kNone when the block to follow
// still has places for the two.
void CStagePrintWord::HanSafetyFactorFields(const CDataAnzen& a, HanStirrupFactors stirrups) {
  HanField("γｃ", SetWordDbl(a.m_dGammaC, 64));
  HanField("γｓ", SetWordDbl(a.m_dGammaS, 64));
  HanField("γｂ１", SetWordDbl(a.m_dGammaBMud, 64));
  HanField("γｂ２", SetWordDbl(a.m_dGammaBVcd, 64));
  if (stirrups != HanStirrupFactors::kNone) {
    const bool values = stirrups == HanStirrupFactors::kValues;
    HanField("γｂ３", values ? SetWordDbl(a.m_dGammaBVsd, 64) : CString("-"));
    HanField("γｂ４", values ? SetWordDbl(a.m_dGammaBVwcd, 64) : CString("-"));
  }
  HanField("γａ", SetWordDbl(a.m_dGammaA, 64));
  HanField("γｆ", SetWordDbl(a.m_dGammaF, 64));
  HanField("γｉ", SetWordDbl(a.m_dGammaI, 64));
}

void CStagePrintWord::HanAllowStressFields(const CDataOuryoku& a) {
  HanField("σｓａ", SetWordDbl(a.m_dSigmaSa, 61));
  HanField("σｃａ", SetWordDbl(a.m_dSigmaCa, 62));
  HanField("τｃａ", SetWordDbl(a.m_dTauCa, 64));
  HanField("τｏａ", SetWordDbl(a.m_dTauOa, 62));
}

// Each check sets its verdict just before its own block, so the pairs must stay in this order. A
// stress equal to the allowable passes: 8.0 against 8.0 is OK, 8.1 is not.
void CStagePrintWord::HanStressChecks(std::initializer_list<HanStressCheck> checks) {
  for (const HanStressCheck& c : checks) {
    HanJudge(!(c.stress > c.allowable));
    HanBlock(c.block, c.lines);
  }
}

void CStagePrintWord::HanWorkLoadSpread(const CHanJoukenFrm& f, double to, double b, const CHanResMV& mv) {
  HanField("Ｔｏ", SetWordDbl(to, 63));
  // The width comes in millimetres and is shown in metres: 500 becomes 0.5. Unset is tested first,
  // because NO_VALUE divided by 1000 would no longer be recognised as unset.
  HanField("ｂ", SetWordDbl(b == NO_VALUE ? NO_VALUE : b / 1000.0, 63));
  HanField("ｗ１", SetWordDbl(mv.m_dW[0], 64));
  HanField("ｗ２", SetWordDbl(mv.m_dW[1], 64));
  // A vertical frame that carries nothing leaves To whole to the horizontal
  // frame, whichever load model the conditions name (CHanResMV::IsIdle).
  if (mv.m_dW[0] == NO_VALUE && mv.m_dW[1] != NO_VALUE && f.m_nToubunpu >= 0 && f.m_nToubunpu <= 3) {
    HanBlock("ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＹＯＫＯ", 8);
    // Leaving here keeps the switch from adding a second load block. A load model outside 0 to 3
    // fails the test above and falls through to the default, which writes none.
    return;
  }
  switch (f.m_nToubunpu) {
    case 0: HanBlock("ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＣＲＯＳＳ", 5); break;
    case 1: HanBlock("ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＣＲＯＳＳ＿Ｂ", 5); break;
    case 2: HanBlock("ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＬＩＮＥ", 9); break;
    case 3: HanBlock("ＺＰ＿ＷＯＲＫ＿ＬＯＡＤ＿ＬＩＮＥ＿ＨＡＬＦ", 9); break;
    default: break;
  }
}

// The direction is 0 or 1, as it also indexes the span and load arrays. ｍｘ, ｌｍｘ and ｌｍｎ carry no
// digit, so a call for the other direction sets the same three again; write the block of one
// direction before asking for the next.
void CStagePrintWord::HanSpanEndFields(const CHanResFrame& g, const CHanResMV& mv, int dir) {
  const CString digit = dir == 0 ? "１" : "２";
  HanField(("ｌ" + digit).c_str(), SetWordDbl(g.m_dSpan[dir], 63));
  HanField(("ｗ" + digit).c_str(), SetWordDbl(mv.m_dW[dir], 64));
  const double la = g.Getla(dir);
  const double lb = g.Getlb(dir);
  // Equal ends count as A being the longer. With la 0.4 and lb 0.6 the fields read B, b, a, 0.6
  // and 0.4; with both at 0.5 they read A, a, b, 0.5 and 0.5.
  const bool bLonger = lb > la;
  HanField("ｍｘ", bLonger ? "B" : "A");
  HanField("ｌｍｘ", bLonger ? "b" : "a");
  HanField("ｌｍｎ", bLonger ? "a" : "b");
  HanField(("ｌ" + digit + "ｍｘ").c_str(), SetWordDbl(bLonger ? lb : la, 63));
  HanField(("ｌ" + digit + "ｍｎ").c_str(), SetWordDbl(bLonger ? la : lb, 63));
}

void CStagePrintWord::HanLimitDesignFields(const CDataAnzen& a, const CHanResMV& mv) {
  HanField("γａ", SetWordDbl(a.m_dGammaA, 64));
  HanField("γｆ", SetWordDbl(a.m_dGammaF, 64));
  HanField("Ｍｄｓ", SetWordDbl(mv.GetM_Dash(0), 64));
  HanField("Ｖｄｓ", SetWordDbl(mv.GetV_Dash(0), 64));
  HanField("Ｍｄ", SetWordDbl(mv.GetMd(0), 64));
  HanField("Ｖｄ", SetWordDbl(mv.GetVd(0), 64));
}

// Meant for a section that has stirrups; the RT report writes a different block when it has none.
// The diameter arrives as finished text, so that a "-" for an unknown size passes straight
// through.
void CStagePrintWord::HanStirrupSpecFields(const CHanJoukenFrm& f, const CString& name, const CString& diameter,
                                           int count, double spacing, double area) {
  HanField("ＳＤｗ", SetWordStr(f.m_Tokusei.m_strStirrup));
  HanField("Ｄｗ", SetWordStr(name));
  HanField("φｗ", diameter);
  HanField("ｎｗ", SetWordInt(count, kSharedNoInt));
  HanField("ｓ", SetWordDbl(spacing, 61));
  HanField("Ａｗ", SetWordDbl(area, 62));
  HanField("ｆｗｙｋ", SetWordDbl(f.m_Tokusei.m_dFwyk, 61));
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＳＨＥＡＲ", 9);
}

// Bars supplies the values read alike from each family's arrangement, and the form carries what
// differs: names, covers, the input block and the optional parts. Without frame conditions it
// returns before PageReturn, so no blank page is left behind.
template <class Bars>
void CStagePrintWord::HanJointLimitOf(CHanResultFrame& r, const Bars& bars, const HanJointForm& form) {
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  if (!f) return;
  PageReturn();
  HanFrameMaterial();
  HanField("Ｄ", form.barName);
  HanField("ｎ", SetWordInt(bars.m_nHonsu, kSharedNoInt));
  HanField("φ", form.diameter);
  HanField("ｃ", SetWordDbl(form.cover, 61));
  // ａ is set only for a family that hands in a clear distance; the RT frame passes none and names
  // an input block of its own.
  if (form.clear) HanField("ａ", SetWordDbl(*form.clear, 61));
  HanField("ｆｙｄ", SetWordDbl(r.m_Judge.m_dFyd, 61));
  HanField("ｆｃｋ", SetWordDbl(f->m_Tokusei.m_dFck, 61));
  HanField("γｃ", SetWordDbl(f->m_Anzen.m_dGammaC, 64));
  HanField("ｆｍｏｄ０", SetWordDbl(bars.m_dFbod, 63));
  HanField("ｆｍｏｄ", SetWordDbl(bars.Get_fbod(), 63));
  HanField("ｃｃ", SetWordDbl(form.coverDash, 61));
  HanField("ｋｃ", SetWordDbl(form.kc, 63));
  HanField("α", SetWordDbl(bars.m_dAlpha, 62));
  HanField("ｌｄ", SetWordDbl(bars.m_dTugite, 61));
  HanChapterBlock("ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ", 3);
  HanBlock(form.inputBlock, form.inputLines);
  HanBlock(bars.IsSame_fbod() ? "ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＦＢＯＤ＿ＯＫ" : "ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＦＢＯＤ＿ＯＵＴ", 4);
  // The same optional decides the block chosen for ｋｃ further down, so the stirrup block and that
  // formula cannot disagree.
  if (form.stirrups) {
    HanField("Ｄｗ", SetWordStr(form.stirrups->name));
    HanField("ｎｗ", SetWordInt(form.stirrups->count, kSharedNoInt));
    HanField("ａｓｗ", form.stirrups->barArea);
    HanField("Ａｔ", SetWordDbl(form.stirrups->area, 62));
    HanField("ｓ", SetWordDbl(form.stirrups->spacing, 61));
    HanBlock("ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＳＴＩＲＲＵＰ", 4);
  }
  if (form.coverBlock) HanBlock("ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿Ｃ", 5);
  HanBlock(form.stirrups ? "ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＫＣ" : "ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＫＣ＿ＮＯＴ", 5);
  HanBlock("ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿Ａ", 7);
  HanBlock("ＺＰ＿ＪＯＩＮＴ＿ＬＩＭＩＴ＿ＣＡＬＣ", 7);
}

// The template's body lives in this source file, so other sources can link only to the arrangement
// types instantiated here. A new family needs its own line.
template void CStagePrintWord::HanJointLimitOf(CHanResultFrame&, const CHanResTekkinSeinou&, const HanJointForm&);
template void CStagePrintWord::HanJointLimitOf(CHanResultFrame&, const CHanResTekkinDaikSeinou&, const HanJointForm&);
template void CStagePrintWord::HanJointLimitOf(CHanResultFrame&, const CHanResTekkinRtfSeinou&, const HanJointForm&);

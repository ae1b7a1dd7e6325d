// The member check of the cast frame by limit states: the section and its
// bars, the partial safety factors, the design forces, the reinforcement
// ratio against the balanced ratio, bending and shear. A value a code rule
// limits is shown as computed and as used, with the block that says which.
#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_res_tekkin_rtf.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/data_tekkin.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"
#include "stage/word/word_han_dkf_bars.h"

namespace {

// The smallest int, written as a subtraction because 2147483648 doesn't fit an int, so its
// negation would not be an int constant. No real bar count can equal it.
constexpr int kLimitNoInt = -2147483647 - 1;

// Null covers three cases at once: no result, no bar result, and bars of another type. A non-null
// return therefore also proves that r is not null, which the callers below rely on when they
// dereference it.
const CHanResTekkinSeinou* LimitBars(CHanResultWaku* r) {
  return r ? dynamic_cast<const CHanResTekkinSeinou*>(r->GetResTekkin(-1)) : nullptr;
}

const CHanJoukenFrm* LimitFrameConditions(const CHanJouken* j) { return j ? j->GetJoukenFrm() : nullptr; }

}  // namespace

void CStagePrintWord::WordHanReportFrameLimitSpecif() {
  CHanResultWaku* r = HanFrameResult();
  const CHanResTekkinSeinou* bars = LimitBars(r);
  const CHanJoukenFrm* f = LimitFrameConditions(HanConditions());
  // Leaving before the page turn keeps a skipped chapter from producing an empty page.
  if (!bars || !f) return;
  PageReturn();
  HanChapterBlock("ＺＰ＿ＬＩＭＩＴ＿ＳＰＥＣ", 4);
  const CHanResWaku& g = r->m_ResWaku;
  const CDataTekkin* main = GetTekkinRow(r->m_pDBWaku, bars->m_nTekkin);
  // Kept in a variable because the diameter is used twice: for its own field and for the
  // arrangement length further down. A missing table row leaves it as NO_VALUE.
  const double phi = main ? main->m_dPhi : NO_VALUE;
  HanFrameMaterial();
  HanField("ｂ", SetWordDbl(g.Get_b(), 61));
  HanField("ｈ", SetWordDbl(g.Get_h(), 61));
  HanField("ｄ", SetWordDbl(g.Get_d(), 61));
  HanField("Ｄｂ", SetWordDbl(g.m_dHakonukiD, 61));
  HanField("ｆｃｋ", SetWordDbl(f->m_Tokusei.m_dFck, 61));
  HanField("ＳＤ", SetWordStr(f->m_Tokusei.m_strTekkin));
  HanField("Ｄ", r->GetTekkinName());
  HanField("φ", SetWordDbl(phi, 61));
  HanField("ｎ", SetWordInt(bars->m_nHonsu, kLimitNoInt));
  HanField("Ａｓ", SetWordDbl(bars->m_dAs, 62));
  HanField("ｆｙｋ", SetWordDbl(f->m_Tokusei.m_dFyk, 61));
  HanField("Ｅｓ", SetWordDbl(f->m_Tokusei.m_dEs, 61));
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＦＲＡＭＥ", 14);
  // One of two alternatives is written for shear, so the chapter states it either way: the stirrup
  // data, or the block for a section without them.
  if (g.IsUseStirrup()) {
    const CDataTekkin* st = GetTekkinRow(r->m_pDBWaku, bars->m_nStirrup);
    HanStirrupSpecFields(*f, r->GetStirrupName(), SetWordDbl(st ? st->m_dPhi : NO_VALUE, 61), bars->m_nStirrupHonsu,
                         bars->m_dKankaku, bars->m_dAw);
  } else {
    HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＳＨＥＡＲ＿ＮＯＴ", 4);
  }
  // An unknown diameter is passed on as NO_VALUE. Handing the marker to GetHaitiL would feed it
  // into the length as if it were a real diameter.
  HanField("ｌ", SetWordDbl(phi == NO_VALUE ? NO_VALUE : g.GetHaitiL(phi), 61));
  HanField("ｃ", SetWordDbl(bars->m_dC, 61));
  HanField("ｃｓ", SetWordDbl(bars->m_dPitch, 61));
  HanField("ａ", SetWordDbl(bars->m_dAki, 61));
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＳＰＥＣ＿ＡＲＲＡＮＧＥ", 8);
}

void CStagePrintWord::WordHanReportFrameLimitPartical() {
  CHanResultWaku* r = HanFrameResult();
  const CHanJoukenFrm* f = LimitFrameConditions(HanConditions());
  // Only the result and the conditions are needed here, not the bars, so this chapter can appear
  // even when the bar chapters are skipped.
  if (!r || !f) return;
  PageReturn();
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＰＡＲＴＩＡＬ", 5);
  HanFrameMaterial();
  // The factors depend on whether the section has stirrups, so the flag comes from the section and
  // not from the bar result.
  HanFrameSafetyFactors(r->m_ResWaku.IsUseStirrup() != 0);
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＰＡＲＴＩＡＬ＿ＣＯＥＦ", 7);
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＰＡＲＴＩＡＬ＿ＩＭＡＧＥ", 23);
}

void CStagePrintWord::WordHanReportFrameLimitDesign() {
  CHanResultWaku* r = HanFrameResult();
  const CHanJoukenFrm* f = LimitFrameConditions(HanConditions());
  if (!r || !f) return;
  PageReturn();
  HanLimitDesignFields(f->m_Anzen, r->m_MV);
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＤＥＳＩＧＮ", 5);
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＤＥＳＩＧＮ＿ＦＯＲＣＥ", 11);
}

// A template because the bar types of the cast frame, the RT frame and a trapezoid member are used
// through the same member names. Here Bars must offer m_dAs, m_M and IsJudge_p. The result is
// taken by its base type, and the section is reached through Frame().
template <class Bars>
void CStagePrintWord::HanLimitCheckPb(CHanResultFrame& r, const Bars& bars, const char* sideField, const char* side,
                                      int verdictLines) {
  const CHanJoukenFrm* f = LimitFrameConditions(HanConditions());
  if (!f || !r.Frame()) return;
  PageReturn();
  const CDataSeinouJudge& judge = r.m_Judge;
  HanFrameMaterial();
  // The caller chooses both the field name and its text, so a member can be named at the head of
  // the chapter.
  HanField(sideField, side);
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＰＥＲＦＯＲＭＡＮＣＥ", 5);
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ", 7);
  HanField("ｆｃｋ", SetWordDbl(f->m_Tokusei.m_dFck, 61));
  // The field ending in ０ takes the stored value and the plain one takes the getter's value. Keep
  // the pairs that way round, since the α and ε blocks below are chosen by whether the two agree.
  HanField("α０", SetWordDbl(judge.m_dAlpha, 64));
  HanField("α", SetWordDbl(judge.Get_alpha(), 64));
  HanField("εｃｕ０", SetWordDbl(judge.m_dEcu, 65));
  HanField("εｃｕ", SetWordDbl(judge.Get_ecu(), 65));
  HanBlock(judge.IsSame_alpha() ? "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿α＿ＯＫ" : "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿α＿ＯＵＴ", 2);
  HanBlock(judge.IsSame_ecu() ? "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ε＿ＯＫ" : "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ε＿ＯＵＴ", 3);
  HanField("ｆｙｋ", SetWordDbl(f->m_Tokusei.m_dFyk, 61));
  HanField("γｃ", SetWordDbl(f->m_Anzen.m_dGammaC, 64));
  HanField("γｓ", SetWordDbl(f->m_Anzen.m_dGammaS, 64));
  HanField("ｆｃｄ", SetWordDbl(judge.m_dFcd, 64));
  HanField("ｆｙｄ", SetWordDbl(judge.m_dFyd, 61));
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ＦＣＤ", 4);
  HanField("ｂ", SetWordDbl(r.Frame()->Get_b(), 61));
  HanField("ｄ", SetWordDbl(r.Frame()->Get_d(), 61));
  HanField("Ａｓ", SetWordDbl(bars.m_dAs, 62));
  HanField("Ｅｓ", SetWordDbl(f->m_Tokusei.m_dEs, 61));
  // The ratio is read at index 0, whereas the shear chapter reads it by member.
  HanField("ｐ", SetWordDbl(bars.m_M.Get_p(0), 66));
  HanField("ｐｂ", SetWordDbl(judge.m_dPb, 66));
  // ｐａ is the figure the RT bar list prints after ≦ as the limit of ｐ; ｐｂ is shown as the value
  // behind it.
  HanField("ｐａ", SetWordDbl(judge.Get_075pb(), 66));
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿Ｐ", 5);
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ＣＡＬＣ", 6);
  // The verdict is asked of the bars and not recomputed from the fields above. HanLimitCheckMud
  // uses the same test to decide whether its moment verdict appears. The line count is a
  // parameter, so callers can set the height of this last block.
  HanBlock(bars.IsJudge_p(&judge) ? "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ＯＫ" : "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＰＢ＿ＯＵＴ", verdictLines);
}

// Needs the same bar interface as the ratio check, plus IsJudge_Mud. The strain and design
// strengths come from the judge data of the result, while the moment values come from the bars.
template <class Bars>
void CStagePrintWord::HanLimitCheckMud(CHanResultFrame& r, const Bars& bars, const char* imageBlock) {
  const CHanJoukenFrm* f = LimitFrameConditions(HanConditions());
  if (!f || !r.Frame()) return;
  CheckPageReturn(0, 1);
  const CDataSeinouJudge& judge = r.m_Judge;
  const CDataSyukyokuM& m = bars.m_M;
  HanFrameMaterial();
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ", 9);
  HanBlock(imageBlock, 10);
  HanField("εｃｕ", SetWordDbl(judge.Get_ecu(), 65));
  HanField("β", SetWordDbl(m.Get_beta(0), 62));
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿β", 2);
  HanField("ｆｃｋ", SetWordDbl(f->m_Tokusei.m_dFck, 61));
  HanField("ｋ１０", SetWordDbl(m.m_dK1, 64));
  HanField("ｋ１", SetWordDbl(m.Get_k1(), 64));
  // ｋ２ is filled from m_dBeta2; there is no computed and used pair for it as there is for ｋ１.
  HanField("ｋ２", SetWordDbl(m.m_dBeta2, 62));
  HanBlock(m.IsSame_k1() ? "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿Ｋ１＿ＯＫ" : "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿Ｋ１＿ＯＵＴ", 2);
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿Ｋ２", 3);
  HanField("ｂ", SetWordDbl(r.Frame()->Get_b(), 61));
  HanField("ｄ", SetWordDbl(r.Frame()->Get_d(), 61));
  HanField("ｐ", SetWordDbl(m.Get_p(0), 66));
  HanField("Ｍｕ", SetWordDbl(m.Get_Mu(0), 64));
  HanField("Ｍｕｄ", SetWordDbl(m.Get_Mud(0), 64));
  HanField("ｆｃｄ", SetWordDbl(judge.m_dFcd, 64));
  HanField("ｆｙｄ", SetWordDbl(judge.m_dFyd, 61));
  HanField("γｂ１", SetWordDbl(f->m_Anzen.m_dGammaBMud, 64));
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿ＣＡＬＣ", 12);
  // The moment verdict counts only when the reinforcement ratio passes. If it fails, the capacity
  // calculation above is still shown, but the NOT block takes the place of the ratio and its OK or
  // OUT.
  if (bars.IsJudge_p(&judge)) {
    HanField("γｉ", SetWordDbl(f->m_Anzen.m_dGammaI, 64));
    HanField("Ｍｄ", SetWordDbl(r.m_MV.GetMd(0), 64));
    HanField("γＭ", SetWordDbl(m.Get_syousaMud(0), 64));
    // The limit is fixed text and takes no part in the decision, which comes from IsJudge_Mud.
    // Changing the limit therefore means changing that test as well as this text.
    HanField("γＭａ", "1.00");
    HanJudge(bars.IsJudge_Mud(&judge));
    HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿ＲＥＳ", 4);
  } else {
    HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿ＲＥＳ＿ＮＯＴ", 4);
  }
}

// member selects whose ratio, βｐ, Ｖｃｄ, Ｖｙｄ and design shear are shown, while the width, depth,
// ｆｖｃｄ and βｄ are common to the members. The caller passes stirrups because the bar types aren't
// asked for it here.
template <class Bars>
void CStagePrintWord::HanLimitCheckVyd(CHanResultFrame& r, const Bars& bars, bool stirrups, int member,
                                       const char* vcdBlock) {
  const CHanJoukenFrm* f = LimitFrameConditions(HanConditions());
  if (!f || !r.Frame()) return;
  CheckPageReturn(0, 1);
  const CDataSeinouJudge& judge = r.m_Judge;
  const CDataSyukyokuV& v = bars.m_V;
  const CDataAnzen& a = f->m_Anzen;
  HanFrameMaterial();
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＣＤ", 4);
  HanField("ｆｃｄ", SetWordDbl(judge.m_dFcd, 64));
  HanField("ｆｖｃｄ０", SetWordDbl(v.m_dFvcd, 64));
  HanField("ｆｖｃｄ", SetWordDbl(v.Get_fvcd(), 64));
  HanBlock(v.IsSame_fvcd() ? "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＣＤ＿ＦＶＣＤ＿ＯＫ" : "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＣＤ＿ＦＶＣＤ＿ＯＵＴ", 3);
  HanField("ｄ", SetWordDbl(r.Frame()->Get_d(), 61));
  HanField("βｄ０", SetWordDbl(v.m_dBetaD, 64));
  HanField("βｄ", SetWordDbl(v.Get_betaD(), 64));
  HanBlock(v.IsSame_betaD() ? "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＣＤ＿βＤ＿ＯＫ" : "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＣＤ＿βＤ＿ＯＵＴ", 3);
  HanField("ｐ", SetWordDbl(bars.m_M.Get_p(member), 66));
  // βｐ depends on the member, so the computed value, the used value and the test that compares
  // them must all take the same index.
  HanField("βｐ０", SetWordDbl(v.Get_betaPReal(member), 64));
  HanField("βｐ", SetWordDbl(v.Get_betaP(member), 64));
  HanField("βｎ", SetWordDbl(v.m_dBetaN, 64));
  HanBlock(v.IsSame_betaP(member) ? "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＣＤ＿βＰ＿ＯＫ" : "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＣＤ＿βＰ＿ＯＵＴ", 3);
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＣＤ＿βＮ", 2);
  HanField("ｂ", SetWordDbl(r.Frame()->Get_b(), 61));
  HanField("γｂ２", SetWordDbl(a.m_dGammaBVcd, 64));
  HanField("Ｖｃｄ", SetWordDbl(v.Get_Vcd(member), 64));
  // Ｖｓｄ is set whether or not there are stirrups, because it goes ahead of the block the caller
  // chooses; only its derivation below depends on them.
  HanField("Ｖｓｄ", SetWordDbl(v.m_dVsd, 64));
  HanBlock(vcdBlock, 5);
  if (stirrups) {
    HanField("ｆｗｙｋ", SetWordDbl(f->m_Tokusei.m_dFwyk, 61));
    HanField("γｓ", SetWordDbl(a.m_dGammaS, 64));
    HanField("γｂ３", SetWordDbl(a.m_dGammaBVsd, 64));
    HanField("ｆｗｙｄ", SetWordDbl(v.m_dFwyd, 61));
    HanField("ｚ", SetWordDbl(v.m_dZ, 62));
    HanField("ｓ", SetWordDbl(bars.m_dKankaku, 61));
    HanField("Ａｗ", SetWordDbl(bars.m_dAw, 62));
    HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＳＤ", 11);
  } else {
    HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＳＤ＿ＮＯＴ", 3);
  }
  HanField("Ｖｙｄ", SetWordDbl(v.Get_Vyd(member), 64));
  HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＹＤ", 7);
  // Evaluated outside the stirrup branch because it is needed twice: for the verdict block of that
  // branch and for the decision whether a shear verdict follows.
  const bool vwcdOk = bars.IsJudge_Vwcd(&judge);
  if (stirrups) {
    CheckPageReturn(28, 1);
    HanField("ｆｗｃｄ０", SetWordDbl(judge.m_dFwcd, 64));
    HanField("ｆｗｃｄ", SetWordDbl(judge.Get_fwcd(), 64));
    HanField("γｂ４", SetWordDbl(a.m_dGammaBVwcd, 64));
    HanField("Ｖｗｃｄ", SetWordDbl(judge.m_dVwcd, 64));
    HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＷＣＤ", 5);
    HanBlock(judge.IsSame_fwcd() ? "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＷＣＤ＿ＦＷＣＤ＿ＯＫ" : "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＷＣＤ＿ＦＷＣＤ＿ＯＵＴ", 4);
    HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＷＣＤ＿ＣＡＬＣ", 6);
    HanBlock(vwcdOk ? "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＷＣＤ＿ＯＫ" : "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＷＣＤ＿ＯＵＴ", 3);
  } else {
    HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＷＣＤ＿ＮＯＴ", 4);
  }
  // Without stirrups the web check doesn't apply and the shear verdict is written whatever vwcdOk
  // says. With stirrups it is written only if the web check passes. So stirrups true with vwcdOk
  // false gives the NOT block, while stirrups false with vwcdOk false still gives ＲＥＳ.
  if (!stirrups || vwcdOk) {
    HanField("γｉ", SetWordDbl(a.m_dGammaI, 64));
    HanField("Ｖｄ", SetWordDbl(r.m_MV.GetVd(member), 64));
    HanField("γＶ", SetWordDbl(v.Get_syousaVyd(member), 64));
    HanField("γＶａ", "1.00");
    // The verdict covers the bars as a whole: IsJudge_Vyd takes no member, unlike the ratio shown
    // two fields earlier.
    HanJudge(bars.IsJudge_Vyd(&judge));
    HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＹＤ＿ＲＥＳ", 5);
  } else {
    HanBlock("ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＶＹＤ＿ＲＥＳ＿ＮＯＴ", 4);
  }
}

void CStagePrintWord::WordHanReportFrameLimitCheckPb() {
  CHanResultWaku* r = HanFrameResult();
  // The side and line-count arguments are left to the declaration's defaults, since a cast frame
  // has no separate member to name.
  if (const CHanResTekkinSeinou* bars = LimitBars(r)) HanLimitCheckPb(*r, *bars);
}

void CStagePrintWord::WordHanReportFrameLimitCheckMud() {
  CHanResultWaku* r = HanFrameResult();
  if (const CHanResTekkinSeinou* bars = LimitBars(r)) HanLimitCheckMud(*r, *bars, "ＺＰ＿ＬＩＭＩＴ＿ＣＨＥＣＫ＿ＭＵＤ＿ＩＭＡＧＥ");
}

void CStagePrintWord::WordHanReportFrameLimitCheckVyd() {
  CHanResultWaku* r = HanFrameResult();
  // IsUseStirrup doesn't return a bool, hence the comparison. Member and Ｖｃｄ block stay at their
  // defaults.
  if (const CHanResTekkinSeinou* bars = LimitBars(r)) HanLimitCheckVyd(*r, *bars, r->m_ResWaku.IsUseStirrup() != 0);
}

// The RT frame's bars take the same checks.
template void CStagePrintWord::HanLimitCheckPb(CHanResultFrame&, const CHanResTekkinRtfSeinou&, const char*, const char*,
                                               int);
// The template bodies live in this source file, so other sources can only link against the
// instantiations listed here. A new bar type needs all three lines. CHanResTekkinSeinou needs
// none, because the wrappers above instantiate it by using it.
template void CStagePrintWord::HanLimitCheckMud(CHanResultFrame&, const CHanResTekkinRtfSeinou&, const char*);
template void CStagePrintWord::HanLimitCheckVyd(CHanResultFrame&, const CHanResTekkinRtfSeinou&, bool, int, const char*);
// And so do the members of a trapezoid frame, one at a time.
template void CStagePrintWord::HanLimitCheckPb(CHanResultFrame&, const hanword::DkfMemberBars&, const char*, const char*,
                                               int);
template void CStagePrintWord::HanLimitCheckMud(CHanResultFrame&, const hanword::DkfMemberBars&, const char*);
// The parameter list must match the template exactly; a parameter added to the check has to be
// added to both the RT line and this one.
template void CStagePrintWord::HanLimitCheckVyd(CHanResultFrame&, const hanword::DkfMemberBars&, bool, int, const char*);

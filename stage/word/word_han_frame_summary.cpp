// The first pages of the cast-frame report (title, case, the design force and
// frame geometry of the selected result, the one-line member check by limit
// states or by allowable stresses) and the frame bar list, which repeats the
// opening and then lists every bar arrangement the check tried.
#include <iterator>
#include <utility>

#include "core/case/case.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_print_frame.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {

// Writes the opening pages of the cast-frame report and the list of tried bar arrangements, both
// through WordHanReportFrameOpening. The title and case come first, then the calculation input,
// which recalculates the selected result; the pages after it read the forces and bars held by that
// result. From there the path splits by m_bSeinou into limit states or allowable stresses, and by
// the barList flag into one bar line or a row for each arrangement. LimitBarLine and AllowBarLine
// turn an arrangement into texts, so the single line and the list show the same wording. Fields
// are set before the block that prints them, and this constant marks an unset whole number.
constexpr int kFrameNoInt = -2147483647 - 1;

// The texts of one limit-state bar line.
struct LimitBarTexts {
  CString dw, s, vyd, vwcd, p, gm, gv, eva;
};

// Turns one arrangement into display texts, with "-" wherever a figure does not apply. Without
// stirrups the four stirrup columns all show "-". The judge comes from the whole result and is the
// same for each arrangement of a list.
LimitBarTexts LimitBarLine(const CHanResTekkinSeinou& bars, const CDataSeinouJudge& judge, const CString& stirrupName) {
  LimitBarTexts t;
  if (bars.m_bStirrup) {
    t.dw = stirrupName;
    // When the stirrups cannot be placed, only the spacing is replaced by the words; Ｖｙｄ and Ｖｗｃｄ
    // still show their figures.
    t.s = bars.IsStarrapHaiti() ? CStagePrintWord::SetWordDbl(bars.m_dKankaku, 61) : CString("配置不可");
    t.vyd = CStagePrintWord::SetWordDbl(bars.m_V.Get_Vyd(0), 64);
    t.vwcd = CString("≦") + CStagePrintWord::SetWordDbl(judge.GetSyousaVwcd(), 64);
  } else {
    t.dw = t.s = t.vyd = t.vwcd = "-";
  }
  t.dw = CStagePrintWord::SetWordStr(t.dw);
  t.p = CStagePrintWord::SetWordDbl(bars.m_M.Get_p(0), 66);
  // The bending figure appears only if the reinforcement ratio passes its own check; otherwise the
  // column holds "-".
  t.gm = bars.IsJudge_p(&judge) ? CStagePrintWord::SetWordDbl(bars.m_M.Get_syousaMud(0), 64) : CString("-");
  // The condition groups as (no stirrups, or the Ｖｙｄ check holds). A section without stirrups
  // therefore shows its shear figure without that check, and one with stirrups shows it only after
  // passing.
  t.gv = !bars.m_bStirrup || bars.IsJudge_Vyd(&judge) ? CStagePrintWord::SetWordDbl(bars.m_V.Get_syousaVyd(0), 64)
                                                      : CString("-");
  t.eva = bars.m_nJudge ? "OK" : "OUT";
  return t;
}

// The fields of a limit-state bar line.
void SetLimitBarFields(CWordOutModule* word, const LimitBarTexts& t) {
  // The table holds pointers into t, not copies, and is used up before the function returns. Each
  // field name sits beside its text, so a new column is one more pair here plus a member in
  // LimitBarTexts.
  const std::pair<const char*, const CString*> fields[] = {{"Ｄｗ", &t.dw}, {"ｓ", &t.s},  {"Ｖｙｄ", &t.vyd},
                                                           {"Ｖｗｃｄ", &t.vwcd}, {"ｐ", &t.p}, {"γＭ", &t.gm},
                                                           {"γＶ", &t.gv}, {"Ｅｖａ", &t.eva}};
  for (const auto& f : fields) word->SetField(f.first, f.second->c_str());
}

// The stirrup, spacing and note-mark texts of an allowable-stress bar line.
struct AllowBarTexts {
  // The defaults describe a line without stirrups. An empty mark means no note, and callers test
  // it to decide whether the foot is needed.
  CString dw = "-", s = "-", mark;
};

// Both flags must hold, the arrangement's own and the frame's; if either is off, the defaults
// stand and no mark can appear.
AllowBarTexts AllowBarLine(const CHanResTekkinKyoyou& bars, bool frameHasStirrups, const CString& stirrupName) {
  AllowBarTexts t;
  if (bars.m_bStirrup && frameHasStirrups) {
    t.dw = stirrupName;
    t.s = bars.IsStarrapHaiti() ? CStagePrintWord::SetWordDbl(bars.m_dKankaku, 61) : CString("配置不可");
    if (bars.IsStarrapJudge()) t.mark = "※";
  }
  return t;
}

// The fields of an allowable-stress bar line.
void SetAllowBarFields(CWordOutModule* word, const CHanResTekkinKyoyou& bars, const CString& barName,
                       const AllowBarTexts& t) {
  const CString texts[] = {barName,
                           CStagePrintWord::SetWordInt(bars.m_nHonsu, kFrameNoInt),
                           CStagePrintWord::SetWordDbl(bars.m_dAs, 62),
                           CStagePrintWord::SetWordDbl(bars.m_dSigmaS, 62),
                           CStagePrintWord::SetWordDbl(bars.m_dSigmaC, 64),
                           CStagePrintWord::SetWordDbl(bars.m_dTau, 63),
                           CStagePrintWord::SetWordDbl(bars.m_dTauO, 64),
                           CStagePrintWord::SetWordStr(t.dw),
                           t.s,
                           t.mark,
                           bars.m_nJudge ? "OK" : "OUT"};
  // Names and texts are matched by position, eleven of each, and the loop counts by this array.
  // Add or move a column in both arrays at once: a name too many would read past the end of texts,
  // and a swapped pair would print figures under the wrong heading.
  static const char* const kNames[] = {"Ｄ", "ｎ", "Ａｓ", "σｓ", "σｃ", "τｃ", "τｏ", "Ｄｗ", "ｓ", "τｏＭ", "Ｅｖａ"};
  for (size_t i = 0; i < std::size(kNames); ++i) word->SetField(kNames[i], texts[i].c_str());
}

}  // namespace

// Gives null when slot 0 holds no results, when nothing is selected, or when the selected result
// is of another frame family, so each caller tests it before use.
CHanResultWaku* CStagePrintWord::HanFrameResult() const {
  if (!m_pHanRes[0]) return nullptr;
  return dynamic_cast<CHanResultWaku*>(m_pHanRes[0]->GetSelectResult());
}

void CStagePrintWord::WordHanReportFrameTitle() {
  const CHanJouken* j = HanConditions();
  HanField("Ｆｒａｍｅ", j ? j->GetHanNameGroup("%s") : CString());
  HanBlock("ＺＰ＿ＴＩＴＬＥ", 2);
}

void CStagePrintWord::WordHanReportFrameCase() {
  HanField("Ｓｉｔｅ", SetWordStr(m_pCase ? m_pCase->GetGenba() : CString()));
  HanField("Ｃａｓｅ", SetWordStr(m_pCase ? m_pCase->GetName() : CString()));
  HanField("Ｒｅｍａｒｋｓ", SetWordStr(m_pCase ? m_pCase->GetBikou() : CString()));
  // The chapter count restarts here, before the first chapter block, so that a report written
  // after another one does not carry on its numbering.
  m_nHanChapter = 0;
  HanChapterBlock("ＺＰ＿ＴＩＴＬＥ＿ＣＡＳＥ", 5);
}

// More than a printing step: it recalculates the selected result for the current force, so it has
// to run before the pages that show design forces and bars. If the result or the conditions are
// absent, it neither recalculates nor prints.
void CStagePrintWord::WordHanReportFrameCalcInp() {
  CHanResultWaku* r = HanFrameResult();
  CHanJouken* j = HanConditions();
  if (!r || !j) return;
  const double td = m_pHanRes[0]->GetTd(0);
  // Unset travels down the chain: with no Ｔｄ both derived forces stay NO_VALUE, and neither
  // conversion is called with the marker as if it were a force.
  const double tdDash = td == NO_VALUE ? NO_VALUE : j->CalcTd_Dash(td);
  const double to = tdDash == NO_VALUE ? NO_VALUE : j->CalcTo(tdDash);
  // The report shows the check as it stands for this force, with every bar size tried.
  r->CalcWaku(to, tdDash, 0, 1);
  const CHanResWaku& g = r->m_ResWaku;
  HanField("Ｔｄ", SetWordDbl(td, 63));
  HanField("μ", j->m_bToTd ? CString("-") : SetWordDbl(j->m_dMyu, 64));
  HanField("Ｔｏ", SetWordDbl(to, 63));
  HanFrameLayout(g, HanBareVertical(r));
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＩＮＰ", 11);
}

// Without stirrups, ｆｗｙｋ shows "-" here just as γｂ３ and γｂ４ do through HanFrameSafetyFactors, so
// the three columns agree.
void CStagePrintWord::WordHanReportFrameCalcLimitInp() {
  CHanResultWaku* r = HanFrameResult();
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  if (!r || !f) return;
  const CHanResWaku& g = r->m_ResWaku;
  const bool stirrups = g.IsUseStirrup();
  HanField("ｂ", SetWordDbl(g.Get_b(), 61));
  HanField("ｈ", SetWordDbl(g.Get_h(), 61));
  HanField("ｄ", SetWordDbl(g.Get_d(), 61));
  HanField("ＦｒａｍｅＭ", f->GetWakuzaiName(false));
  HanField("γｃＭ", f->GetWakuzaiName(false));
  HanField("ｆｃｋ", SetWordDbl(f->m_Tokusei.m_dFck, 61));
  HanField("ｆｙｋ", SetWordDbl(f->m_Tokusei.m_dFyk, 61));
  HanFrameSafetyFactors(stirrups);
  HanField("ｆｗｙｋ", stirrups ? SetWordDbl(f->m_Tokusei.m_dFwyk, 61) : CString("-"));
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＩＮＰ", 13);
}

// A bare vertical frame gets a dash for its number of spans and both its end lengths; the second
// direction prints its figures either way. This only sets fields, and the caller writes the block.
void CStagePrintWord::HanFrameLayout(const CHanResFrame& g, bool bareVertical) {
  HanField("ｎ１", bareVertical ? CString("－") : SetWordInt(g.GetSpan(0), kFrameNoInt));
  HanField("ｎ２", SetWordInt(g.GetSpan(1), kFrameNoInt));
  // The span length of a bare vertical frame stays: the loads use it.
  HanField("ｌ１", SetWordDbl(g.m_dSpan[0], 63));
  HanField("ｌ２", SetWordDbl(g.m_dSpan[1], 63));
  HanField("ｌ１ａ", bareVertical ? CString("－") : SetWordDbl(g.Getla(0), 63));
  HanField("ｌ２ａ", SetWordDbl(g.Getla(1), 63));
  HanField("ｌ１ｂ", bareVertical ? CString("－") : SetWordDbl(g.Getlb(0), 63));
  HanField("ｌ２ｂ", SetWordDbl(g.Getlb(1), 63));
}

// The order of the tests matters: the result and its frame are checked before the frame is
// dereferenced. A result other than the one selected in slot 0 gives false, since the chapter on
// the bare frame reads its texts from that slot.
bool CStagePrintWord::HanBareVertical(const CHanResultFrame* r) const {
  return r && r->Frame() && m_pHanRes[0] && m_pHanRes[0]->GetSelectResult() == r &&
         hanprint::BareVertical(r, *r->Frame(), r->m_MV);
}

// Reads slot 0 directly, so call it only when results are present; a true answer from
// HanBareVertical ensures that.
void CStagePrintWord::HanBareVerticalChapter() {
  PageReturn();
  HanField("ＢａｒｅＷｈｙ", hanprint::BareVerticalWhy(*m_pHanRes[0]));
  HanField("ＢａｒｅＣｈｅｃｋ", hanprint::BareVerticalCheckedWith(*m_pHanRes[0]));
  HanChapterBlock("ＺＰ＿ＭＳ＿ＶＥＲＴ＿ＮＯＮＥ", 7);
}

// Puts a dash in the position and maximum fields of the first direction, so the block that follows
// does not need figures from a frame that has none.
void CStagePrintWord::HanBareVerticalMaxima() {
  for (const char* field : {"ＰｏｓＭ１", "ＰｏｓＭ１ｈ", "Ｍｍａｘ１ｓ", "Ｓｍａｘ１ｓ", "Ｍｍａｘ１ｈ", "Ｓｍａｘ１ｈ"})
    HanField(field, "－");
}

// Chooses between values and dashes, never kNone, so γｂ３ and γｂ４ are set whenever there are frame
// conditions.
void CStagePrintWord::HanFrameSafetyFactors(bool stirrups) {
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  if (!f) return;
  HanSafetyFactorFields(f->m_Anzen, stirrups ? HanStirrupFactors::kValues : HanStirrupFactors::kDash);
}

void CStagePrintWord::WordHanReportFrameCalcLimitRes() {
  CHanResultWaku* r = HanFrameResult();
  if (!r) return;
  HanField("Ｍｄ", SetWordDbl(r->m_MV.GetMd(0), 64));
  HanField("Ｖｄ", SetWordDbl(r->m_MV.GetVd(0), 64));
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＲＥＳ", 5);
}

void CStagePrintWord::WordHanReportFrameCalcLimitBar() {
  CHanResultWaku* r = HanFrameResult();
  // The index -1 asks for the result's current arrangement, while the bar list counts from 0. The
  // cast also acts as a filter: an arrangement of the allowable-stress kind gives null and the
  // line is left out.
  const auto* bars = r ? dynamic_cast<const CHanResTekkinSeinou*>(r->GetResTekkin(-1)) : nullptr;
  if (!bars) return;
  const LimitBarTexts t = LimitBarLine(*bars, r->m_Judge, r->GetStirrupName());
  HanField("Ｄ", r->GetTekkinName());
  HanField("ｎ", SetWordInt(bars->m_nHonsu, kFrameNoInt));
  SetLimitBarFields(m_pWord, t);
  HanField("ｐａ", CString("≦") + SetWordDbl(r->m_Judge.Get_075pb(), 66));
  HanField("γＭａ", "≦1.00");
  HanField("γＶａ", "≦1.00");
  // Head, data and foot make up one table. Here the line count is given wholly with the foot, 0 +
  // 0 + 6, whereas the bar list counts 3 for the head and 1 for each row and the foot.
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＨＥＡＤ", 0);
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＤＡＴＡ", 0);
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＦＯＯＴ", 6);
}

void CStagePrintWord::WordHanReportFrameCalcAllowInp() {
  CHanResultWaku* r = HanFrameResult();
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  if (!r || !f) return;
  const CHanResWaku& g = r->m_ResWaku;
  HanField("ｂ", SetWordDbl(g.Get_b(), 61));
  HanField("ｈ", SetWordDbl(g.Get_h(), 61));
  HanField("ｄ", SetWordDbl(g.Get_d(), 61));
  HanField("ＦｒａｍｅＭ", f->GetWakuzaiName(false));
  HanFrameAllowStresses();
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＩＮＰ", 9);
}

// Adds σｃｋ to the four stresses that the frame families share. No block is written, so the caller
// prints them with its own.
void CStagePrintWord::HanFrameAllowStresses() {
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  if (!f) return;
  HanField("σｃｋ", SetWordDbl(f->m_Ouryoku.m_dSigmaCk, 61));
  HanAllowStressFields(f->m_Ouryoku);
}

void CStagePrintWord::WordHanReportFrameCalcAllowRes() {
  CHanResultWaku* r = HanFrameResult();
  if (!r) return;
  HanField("Ｍｍａｘ", SetWordDbl(r->m_MV.GetMmax(0), 64));
  HanField("Ｓｍａｘ", SetWordDbl(r->m_MV.GetSmax(0), 64));
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＲＥＳ", 5);
}

void CStagePrintWord::WordHanReportFrameCalcAllowBar() {
  CHanResultWaku* r = HanFrameResult();
  const auto* bars = r ? dynamic_cast<const CHanResTekkinKyoyou*>(r->GetResTekkin(-1)) : nullptr;
  if (!bars) return;
  const AllowBarTexts t = AllowBarLine(*bars, r->IsUseStirrup() != 0, r->GetStirrupName());
  SetAllowBarFields(m_pWord, *bars, r->GetTekkinName(), t);
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＨＥＡＤ", 0);
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＤＡＴＡ", 4);
  // The foot explains the ※ mark, so it is written only when this line carries one.
  if (!t.mark.IsEmpty()) HanBlock("ＺＰ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＦＯＯＴ", 1);
}

// ---- The bar list ----

void CStagePrintWord::WordHanBarListFrame() {
  const CHanJouken* j = HanConditions();
  const CHanJoukenFrm* f = j ? j->GetJoukenFrm() : nullptr;
  if (!HanFrameResult() || !f) return;
  // WordHanReportFrameOpening reads m_bSeinou to choose its pages, so the flags must be taken from
  // the conditions before it is called.
  m_bSeinou = f->IsCalcSeinou();
  m_bKyoyou = f->IsCalcKyoyou();
  WordHanReportFrameOpening(true);
}

// The order is fixed by what each page leaves behind: the case page restarts the chapter count,
// and the input page renews the result that later pages read. Limit states take precedence: if
// both methods are switched on, the allowable-stress pages are not written here.
void CStagePrintWord::WordHanReportFrameOpening(bool barList) {
  WordHanReportFrameTitle();
  WordHanReportFrameCase();
  WordHanReportFrameCalcInp();  // rebuilds the bar candidates
  if (m_bSeinou) {
    WordHanReportFrameCalcLimitInp();
    WordHanReportFrameCalcLimitRes();
    if (barList) {
      WordHanBarListFrameCalcLimitBar();
    } else {
      WordHanReportFrameCalcLimitBar();
    }
  } else {
    WordHanReportFrameCalcAllowInp();
    WordHanReportFrameCalcAllowRes();
    if (barList) {
      WordHanBarListFrameCalcAllowBar();
    } else {
      WordHanReportFrameCalcAllowBar();
    }
  }
}

// Writes a row for each arrangement between one head and one foot; with no arrangement to show,
// those two still appear.
void CStagePrintWord::WordHanBarListFrameCalcLimitBar() {
  CHanResultWaku* r = HanFrameResult();
  if (!r) return;
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＨＥＡＤ", 3);
  const CString stirrupName = r->GetStirrupName();
  for (int i = 0; i < r->GetAryTekkinSize(); ++i) {
    const auto* bars = dynamic_cast<const CHanResTekkinSeinou*>(r->GetResTekkin(i));
    // An arrangement of another kind is skipped without ending the loop, so the rows after it are
    // still listed.
    if (!bars) continue;
    const LimitBarTexts t = LimitBarLine(*bars, r->m_Judge, stirrupName);
    // The name comes from the row's own arrangement and the bar table. The result's GetTekkinName,
    // used for the single line, takes no index and would not follow the loop.
    HanField("Ｄ", bars->GetTekkinName(r->m_pDBWaku));
    HanField("ｎ", SetWordInt(bars->m_nHonsu, kFrameNoInt));
    SetLimitBarFields(m_pWord, t);
    HanBlock("ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＤＡＴＡ", 1);
  }
  // The limits depend on the result and not on a row, so they are set once, after the rows and
  // ahead of the foot.
  HanField("ｐａ", CString("≦") + SetWordDbl(r->m_Judge.Get_075pb(), 66));
  HanField("γＭａ", "≦1.00");
  HanField("γＶａ", "≦1.00");
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＬＩＭＩＴ＿ＢＡＲ＿ＦＯＯＴ", 1);
}

void CStagePrintWord::WordHanBarListFrameCalcAllowBar() {
  CHanResultWaku* r = HanFrameResult();
  if (!r) return;
  HanBlock("ＺＰ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＨＥＡＤ", 3);
  // Once a row sets this flag it stays set. If only the second of three rows carries ※, the
  // explaining foot is still written, once, below the third.
  bool noteMark = false;
  const CString stirrupName = r->GetStirrupName();
  for (int i = 0; i < r->GetAryTekkinSize(); ++i) {
    const auto* bars = dynamic_cast<const CHanResTekkinKyoyou*>(r->GetResTekkin(i));
    if (!bars) continue;
    const AllowBarTexts t = AllowBarLine(*bars, r->IsUseStirrup() != 0, stirrupName);
    if (!t.mark.IsEmpty()) noteMark = true;
    SetAllowBarFields(m_pWord, *bars, bars->GetTekkinName(r->m_pDBWaku), t);
    HanBlock("ＺＰ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＤＡＴＡ", 1);
  }
  if (noteMark) HanBlock("ＺＰ＿ＣＡＬＣ＿ＡＬＬＯＷ＿ＢＡＲ＿ＦＯＯＴ", 1);
}

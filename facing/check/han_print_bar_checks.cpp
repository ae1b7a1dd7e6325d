// Facing report: the bar checks of the cast frame's chosen arrangement, by
// limit states (design data, bending, shear, bearing, laps) and by allowable
// stresses (stresses and stirrups, bearing, laps).
#include <cmath>

#include "facing/check/han_manager.h"
#include "facing/check/han_print_frame.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/data_tekkin.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"

using hanprint::Num;
using hanprint::Put;
using hanprint::BarAreaMm2;
using hanprint::BarCount;

namespace {

constexpr const char* kTugite = "Han_12_tugite.gfm";

// The chosen arrangement of the method, or null.
const CHanResTekkinSeinou* ChosenSeinou(CHanResultWaku* w) {
  return dynamic_cast<const CHanResTekkinSeinou*>(w->GetResTekkin(-1));
}
const CHanResTekkinKyoyou* ChosenKyoyou(CHanResultWaku* w) {
  return dynamic_cast<const CHanResTekkinKyoyou*>(w->GetResTekkin(-1));
}

// The closing line of a section without stirrups: "10" when the concrete
// carries the shear, "15" when it does not and the section has none.
const char* NoStirrupBlock(const CHanResTekkinKyoyou& bars, const CDataOuryoku& o) {
  return hanprint::IsSetValue(bars.m_dTau) && hanprint::IsSetValue(o.m_dTauCa) && bars.m_dTau > o.m_dTauCa ? "15"
                                                                                                           : "10";
}

// A bar size of the frame database's table (an empty row outside it).
CDataTekkin BarRow(const CHanResultWaku* w, int index) { return hanprint::FrameBar(w->m_pDBWaku, index); }

}  // namespace

void CHanManager::PrintTekkinSeinouSyogen(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  const CHanResTekkinSeinou* bars = w ? ChosenSeinou(w) : nullptr;
  if (!print || !list || !bars) return;
  const CHanJoukenWaku& c = m_JoukenCalc.m_Waku;
  const CDataTokusei& t = c.m_Tokusei;
  const char* form = "Han_13_seinou.gfm";
  print->SetReturn();
  Put(list, 301, c.GetWakuzaiName(false) + "の設計基準強度（圧縮強度の特性値）");
  const CDataTekkin main = BarRow(w, bars->m_nTekkin);
  Put(list, 311, t.m_strTekkin + "  " + bars->GetTekkinName(w->m_pDBWaku));
  Num(list, 312, main.m_dPhi, 0);
  Num(list, 313, bars->m_nHonsu, 0);
  Num(list, 314, bars->m_dAs, 1);
  Num(list, 315, t.m_dFyk, 0);
  Num(list, 316, t.m_dEs, 0);
  hanprint::ChapterPage(print, list, form, "0");
  hanprint::StirrupData(print, list, t, *bars, w->m_pDBWaku, w->IsUseStirrup() != 0);
  Num(list, 331, w->m_ResWaku.GetHaitiL(main.m_dPhi), 0);
  Num(list, 332, bars->m_dC, 0);
  Num(list, 333, bars->m_dPitch, 0);
  Num(list, 334, bars->m_dAki, 0);
  hanprint::Page(print, form, "3");
  Num(list, 361, w->m_MV.GetM_Dash(0), 2);
  Num(list, 362, w->m_MV.GetV_Dash(0), 2);
  hanprint::Page(print, form, "5");
  hanprint::Page(print, form, "7");
}

void CHanManager::PrintTekkinSeinouMoment(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  const CHanResTekkinSeinou* bars = w ? ChosenSeinou(w) : nullptr;
  if (print && list && bars) hanprint::OneDirectionMoment(print, list, m_JoukenCalc.m_Waku, w->m_Judge, *bars, "6");
}

void CHanManager::PrintTekkinSeinouSendan(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  const CHanResTekkinSeinou* bars = w ? ChosenSeinou(w) : nullptr;
  if (print && list && bars)
    hanprint::OneDirectionShear(print, list, m_JoukenCalc.m_Waku, w->m_Judge, *bars, w->IsUseStirrup() != 0);
}

void CHanManager::PrintTekkinSeinouSiatu(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  if (print && list && w)
    hanprint::SiatuPages(print, list, m_JoukenCalc.m_Waku, *w, "0,1,4", "0,2,4", w->m_ResWaku.m_bSiatu != 0);
}

void CHanManager::PrintTekkinSeinouTugite(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  const CHanResTekkinSeinou* bars = w ? ChosenSeinou(w) : nullptr;
  if (!print || !list || !bars) return;
  const CHanJoukenWaku& c = m_JoukenCalc.m_Waku;
  const CString m = c.GetWakuzaiName(false);
  print->SetReturn();
  Put(list, 521, m + "の設計基準強度");
  Put(list, 522, m + "の材料係数");
  Put(list, 523, m + "の設計付着強度");
  Put(list, 531, BarCount(bars->GetTekkinName(w->m_pDBWaku), bars->m_nHonsu));
  const double fck = c.m_Tokusei.m_dFck;
  const double gc = c.m_Anzen.m_dGammaC;
  // f'bod0 = 0.28 f'ck^(2/3) / γc, capped at 3.2 N/mm2.
  const bool formed = hanprint::IsSetValue(fck) && fck >= 0.0 && hanprint::IsSetValue(gc) && gc > 0.0;
  const double fbod0 = formed ? 0.28 * std::pow(fck, 2.0 / 3.0) / gc : NO_VALUE;
  CString suffix;
  Num(list, 532, fbod0, 3);
  if (formed && fbod0 > 3.2) {
    Num(list, 533, 3.2, 3);
    suffix = ",5";
  } else {
    Num(list, 533, fbod0, 3);
  }
  const bool stirrups = w->IsUseStirrup() != 0;
  hanprint::LapFormulaValues(list, BarRow(w, bars->m_nTekkin).m_dPhi, w->m_Judge.m_dFyd,
                             stirrups ? bars->m_dAw : NO_VALUE, stirrups ? bars->m_dKankaku : NO_VALUE,
                             bars->m_dCDash);
  Num(list, 537, bars->m_dKc, 3);
  Num(list, 538, bars->m_dAlpha, 1);
  Num(list, 539, bars->m_dTugite, 0);
  hanprint::ChapterPage(print, list, kTugite, "4" + suffix);
  if (stirrups) {
    hanprint::StirrupLap(list, bars->GetStirrupName(w->m_pDBWaku), bars->m_nStirrup, bars->m_nStirrupHonsu,
                         w->m_pDBWaku);
    hanprint::Page(print, kTugite, "6");
    hanprint::Page(print, kTugite, "7,8");
  } else {
    hanprint::Page(print, kTugite, "7,9");
  }
}

void CHanManager::PrintTekkinKyoyouOuryoku(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  const CHanResTekkinKyoyou* bars = w ? ChosenKyoyou(w) : nullptr;
  if (!print || !list || !bars) return;
  const CHanJoukenWaku& c = m_JoukenCalc.m_Waku;
  const CDataOuryoku& o = c.m_Ouryoku;
  const CString m = c.GetWakuzaiName(false);
  print->SetReturn();
  Put(list, 61, m + "の圧縮応力度");
  Put(list, 62, m + "のせん断応力度");
  Put(list, 63, "鉄筋と" + m + "の付着応力度");
  Put(list, 64, m + "の負担するせん断力");
  // A stress passes when it is there and does not exceed its allowable value.
  auto atMost = [](double stress, double allowable) {
    return hanprint::IsSetValue(stress) && hanprint::IsSetValue(allowable) && stress <= allowable;
  };
  // The stresses the check lines judge and their allowable values, as the
  // bar table and the conditions show them (the section does not count on
  // those having been printed before it).
  hanprint::KyoyouHeading(list, c);
  Num(list, 78, bars->m_dSigmaS, 1);
  Num(list, 79, bars->m_dSigmaC, 2);
  Num(list, 80, bars->m_dTau, 3);
  Num(list, 81, bars->m_dTauO, 2);
  hanprint::Judge(list, 65, 66, atMost(bars->m_dSigmaS, o.m_dSigmaSa));
  hanprint::Judge(list, 67, 68, atMost(bars->m_dSigmaC, o.m_dSigmaCa));
  hanprint::Judge(list, 69, 70, atMost(bars->m_dTau, o.m_dTauCa));
  hanprint::Judge(list, 71, 72, atMost(bars->m_dTauO, o.m_dTauOa));
  const CDataTekkin main = BarRow(w, bars->m_nTekkin);
  Num(list, 85, BarAreaMm2(main), 2);
  Num(list, 86, hanprint::IsSetValue(main.m_dPerimeter) ? main.m_dPerimeter * 10.0 : NO_VALUE, 0);
  Num(list, 140, bars->m_dP, 5);
  Num(list, 141, bars->m_dK, 5);
  Num(list, 142, bars->m_dJ, 3);
  Num(list, 143, bars->m_dM, 2);
  hanprint::ChapterPage(print, list, "Han_8_ouryoku.gfm", "0");
  hanprint::NewPageGap(print, 5);
  hanprint::Page(print, "Han_8_ouryoku.gfm", "1");
  const char* form = "Han_9_ouryoku.gfm";
  hanprint::Page(print, form, "0");
  hanprint::Page(print, form, c.m_nSendanOuryoku != 0 ? "2" : "1");
  // The bond stress is taken on half the shear where stirrups carry it.
  hanprint::Page(print, form, bars->m_bStirrup != 0 ? "13" : "12");
  if (bars->m_bStirrup != 0 && w->IsUseStirrup() != 0) {
    Num(list, 147, bars->m_dSc, 0);
    Num(list, 148, bars->m_dSs, 0);
    Num(list, 149, bars->m_dAwDash, 2);
    Num(list, 150, BarAreaMm2(BarRow(w, bars->m_nStirrup)), 2);
    Num(list, 151, bars->m_nStirrupHonsu < 0 ? NO_VALUE : bars->m_nStirrupHonsu, 0);
    // Aw is rounded to 0.1 mm² in the check: printed to that decimal, it
    // agrees with the one bar's area × legs beside it (142.66 is 142.7,
    // where "142.70" claimed a digit it does not have).
    Num(list, 152, bars->m_dAw, 1);
    const bool found = bars->IsStarrapJudge() != 0;
    Put(list, 153, found ? "≧" : "＜");
    Put(list, 154, hanprint::OkText(found));
    hanprint::Page(print, form, "3");
    hanprint::Page(print, form, "11");
    hanprint::NewPageGap(print, 5);
    hanprint::Page(print, form, "4");
    hanprint::Page(print, form, c.m_nScShiki == 1 ? "6" : "5");
    hanprint::Page(print, form, "7");
  } else {
    hanprint::Page(print, form, NoStirrupBlock(*bars, o));
  }
}

void CHanManager::PrintTekkinKyoyouSiatu(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  if (print && list && w)
    hanprint::SiatuPages(print, list, m_JoukenCalc.m_Waku, *w, "0,1,3", "0,2,3", w->m_ResWaku.m_bSiatu != 0);
}

void CHanManager::PrintTekkinKyoyouTugite(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  const CHanResTekkinKyoyou* bars = w ? ChosenKyoyou(w) : nullptr;
  if (!print || !list || !bars) return;
  print->SetReturn();
  hanprint::KyoyouHeading(list, m_JoukenCalc.m_Waku);  // τoa and σsa of ld's formula
  Put(list, 181, "鉄筋と" + m_JoukenCalc.m_Waku.GetWakuzaiName(false) + "の許容付着応力度");
  Num(list, 182, BarRow(w, bars->m_nTekkin).m_dPhi, 0);
  Num(list, 183, bars->m_dTugite, 0);
  hanprint::ChapterPage(print, list, kTugite, "0");
}

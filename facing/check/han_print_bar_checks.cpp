// Facing report: the bar checks of the cast frame's chosen arrangement, by
// limit states (design data, bending, shear, bearing, laps) and by allowable
// stresses (stresses and stirrups, bearing, laps).
#include <cmath>

#include "facing/check/han_manager.h"
#include "facing/check/han_print_text.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/data_tekkin.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"

using hanprint::Num;
using hanprint::Put;

namespace {

constexpr const char* kTugite = "Han_12_tugite.gfm";

// The chosen arrangement of the method, or null.
const CHanResTekkinSeinou* ChosenSeinou(CHanResultWaku* w) {
  return dynamic_cast<const CHanResTekkinSeinou*>(w->GetResTekkin(-1));
}
const CHanResTekkinKyoyou* ChosenKyoyou(CHanResultWaku* w) {
  return dynamic_cast<const CHanResTekkinKyoyou*>(w->GetResTekkin(-1));
}

// A bar size of the frame database's table (an empty row outside it).
CDataTekkin BarRow(const CHanResultWaku* w, int index) {
  const CDataTekkin* row = GetTekkinRow(w->m_pDBWaku, index);
  return row ? *row : CDataTekkin();
}

// One bar's area in mm2 from the table's cm2; none stays none.
double BarAreaMm2(const CDataTekkin& row) {
  return hanprint::IsSetValue(row.m_dArea) ? row.m_dArea * 100.0 : NO_VALUE;
}

// "A - n本".
CString BarCount(const CString& name, int count) { return Format("%s - %d本", name.c_str(), count); }

// The material's base list: the variant for mortar or for concrete.
CString ByMaterial(const CHanJoukenFrm& c, const char* mortar, const char* concrete) {
  return c.IsMortar() ? mortar : concrete;
}

// The bearing-pressure and plate pages both methods share; last is the
// block that closes the bearing page.
void SiatuPages(CInsAll3* print, CStringArray* list, CHanResultWaku* w, const CHanJoukenFrm& c, const char* last) {
  const CHanResWaku& g = w->m_ResWaku;
  const bool circular = g.m_nPlateShape == 1;
  if (g.m_bSiatu != 0) {
    const CString m = c.GetWakuzaiName(false);
    const CHanResSiatu& s = w->m_Siatu;
    print->SetReturn();
    Put(list, 160, m + "の設計基準強度");
    Put(list, 161, m + "面の全面積");
    Num(list, 162, g.m_dPlateU, 0);
    Num(list, 164, s.m_dA, 0);
    Num(list, 165, s.m_dAa, 0);
    Num(list, 166, s.m_dSigmaBa1, 2);
    Num(list, 167, s.m_dSigmaBa2, 2);
    Num(list, 168, s.m_dSigmaBa, 2);
    Num(list, 169, s.m_dSigmaB, 2);
    hanprint::Judge(list, 170, 171, s.m_nJudge == 1);
    const bool boxOut = hanprint::IsSetValue(g.m_dHakonukiD) && g.m_dHakonukiD > 0.0;
    hanprint::Page(print, circular ? "Han_10_siatu2.gfm" : "Han_10_siatu.gfm",
                   CString(boxOut ? "0,1," : "0,2,") + last);
  }
  if (g.m_bPlate != 0) {
    const CHanResPlate& p = w->m_Plate;
    print->SetReturn();
    Num(list, 162, g.m_dPlateU, 0);
    Num(list, 173, g.m_dPlateSigma, 1);
    Num(list, 174, p.m_dN, 0);
    Num(list, 175, p.m_dM, 0);
    Num(list, 176, p.m_dT, 1);
    Num(list, 177, g.m_dPlateT, 0);
    Num(list, 178, g.m_dPlateD1, 0);
    hanprint::Page(print, "Han_10_Plate.gfm", circular ? "3" : "0");
  }
}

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
  hanprint::Page(print, form, "0");
  if (w->IsUseStirrup() != 0) {
    const CDataTekkin stirrup = BarRow(w, bars->m_nStirrup);
    Put(list, 321, t.m_strStirrup + "  " + bars->GetStirrupName(w->m_pDBWaku));
    Num(list, 322, stirrup.m_dPhi, 0);
    Num(list, 323, bars->m_nStirrupHonsu < 0 ? NO_VALUE : bars->m_nStirrupHonsu, 0);
    Num(list, 324, bars->m_dKankaku, 0);
    Num(list, 325, bars->m_dAw, 1);
    Num(list, 326, t.m_dFwyk, 0);
    hanprint::Page(print, form, "2");
  } else {
    hanprint::Page(print, form, "1");
  }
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
  if (!print || !list || !bars) return;
  const CHanJoukenWaku& c = m_JoukenCalc.m_Waku;
  const CDataSeinouJudge& judge = w->m_Judge;
  const CDataSyukyokuM& m = bars->m_M;
  const char* form = "Han_14_seinou.gfm";
  print->SetReturn();
  Num(list, 401, judge.m_dAlpha, 2);
  Num(list, 402, judge.m_dEcu, 4);
  Num(list, 403, judge.m_dFcd, 2);
  Num(list, 404, judge.m_dFyd, 0);
  Num(list, 411, judge.Get_alpha(), 2);
  Num(list, 412, judge.Get_ecu(), 4);
  Num(list, 421, m.Get_p(0), 5);
  Num(list, 422, judge.m_dPb, 5);
  Num(list, 423, judge.Get_075pb(), 5);
  CString suffix;
  if (!judge.IsSame_alpha()) suffix += ",3";
  if (!judge.IsSame_ecu()) suffix += ",4";
  const bool ductile = bars->IsJudge_p(&judge);
  if (ductile) {
    Put(list, 424, "≦");
    Put(list, 425, "引張鉄筋が先に降伏することになる。 ・・・ OK");
  } else {
    Put(list, 424, "＞");
    Put(list, 425, c.GetWakuzaiName(false) + "の圧縮破壊が先行し、ぜい性的な破壊となる。  ・・・ OUT");
  }
  hanprint::Page(print, form, ByMaterial(c, "0,1", "0,2") + suffix);

  suffix = "";
  Num(list, 431, m.m_dBeta[0], 1);
  Num(list, 432, m.m_dK1, 2);
  if (!m.IsSame_k1()) suffix += ",9";
  Num(list, 433, m.m_dBeta2, 1);
  Num(list, 442, m.Get_k1(), 2);
  Num(list, 451, m.Get_Mu(0), 2);
  Num(list, 452, m.Get_Mud(0), 2);
  if (ductile) {
    Num(list, 453, m.Get_syousaMud(0), 2);
    hanprint::Judge(list, 454, 455, bars->IsJudge_Mud(&judge));
    suffix += ",11";
  } else {
    suffix += ",10";
  }
  hanprint::Page(print, form, ByMaterial(c, "6,7", "6,8") + suffix);
}

void CHanManager::PrintTekkinSeinouSendan(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  const CHanResTekkinSeinou* bars = w ? ChosenSeinou(w) : nullptr;
  if (!print || !list || !bars) return;
  const CHanJoukenWaku& c = m_JoukenCalc.m_Waku;
  const CDataSeinouJudge& judge = w->m_Judge;
  const CDataSyukyokuV& v = bars->m_V;
  const bool stirrups = w->IsUseStirrup() != 0;
  print->SetReturn();
  CString suffix;
  Num(list, 461, v.m_dFvcd, 2);
  if (!v.IsSame_fvcd()) suffix += ",3";
  Num(list, 462, v.m_dBetaD, 2);
  if (!v.IsSame_betaD()) suffix += ",4";
  Num(list, 463, v.Get_betaPReal(0), 2);
  if (!v.IsSame_betaP(0)) suffix += ",5";
  Num(list, 464, v.m_dBetaN, 2);
  Num(list, 471, v.Get_fvcd(), 2);
  Num(list, 472, v.Get_betaD(), 2);
  Num(list, 473, v.Get_betaP(0), 2);
  Num(list, 501, v.Get_Vcd(0), 2);
  Num(list, 502, v.m_dVsd, 2);
  Num(list, 503, v.Get_Vyd(0), 2);
  if (stirrups) {
    Num(list, 481, v.m_dFwyd, 0);
    Num(list, 482, v.m_dZ, 1);
    suffix += ",7";
  } else {
    suffix += ",6";
  }
  const CString base = ByMaterial(c, "0,1", "0,2");
  hanprint::Page(print, "Han_15_seinou.gfm", base + suffix);
  hanprint::Page(print, "Han_16_seinou.gfm", base);

  const char* form = "Han_16_seinou.gfm";
  const bool web = bars->IsJudge_Vwcd(&judge);
  if (stirrups) {
    print->SetReturn();
    suffix = "";
    Num(list, 483, judge.m_dFwcd, 2);
    if (!judge.IsSame_fwcd()) suffix += ",8";
    Num(list, 493, judge.Get_fwcd(), 2);
    Num(list, 504, judge.GetSyousaVwcd(), 2);
    if (web) {
      Put(list, 505, "≦");
      Put(list, 506, "せん断補強筋が先に降伏することになる。 ・・・ OK");
    } else {
      Put(list, 505, "＞");
      Put(list, 506, c.GetWakuzaiName(false) + "腹部の圧縮破壊によって、ぜい性的な破壊となる。  ・・・ OUT");
    }
    hanprint::Gap(print, 5);
    hanprint::Page(print, form, ByMaterial(c, "5,6", "5,7") + suffix);
  } else {
    hanprint::Page(print, form, ByMaterial(c, "3", "4"));
  }
  if (stirrups && !web) {
    hanprint::Page(print, form, "9");
    return;
  }
  Num(list, 511, v.Get_syousaVyd(0), 2);
  hanprint::Judge(list, 512, 513, bars->IsJudge_Vyd(&judge));
  hanprint::Page(print, form, "10");
}

void CHanManager::PrintTekkinSeinouSiatu(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  if (print && list && w) SiatuPages(print, list, w, m_JoukenCalc.m_Waku, "4");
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
  Num(list, 536, bars->m_dCDash, 0);
  Num(list, 537, bars->m_dKc, 3);
  Num(list, 538, bars->m_dAlpha, 1);
  Num(list, 539, bars->m_dTugite, 0);
  hanprint::Page(print, kTugite, "4" + suffix);
  if (w->IsUseStirrup() != 0) {
    Put(list, 534, BarCount(bars->GetStirrupName(w->m_pDBWaku), bars->m_nStirrupHonsu));
    Num(list, 535, BarAreaMm2(BarRow(w, bars->m_nStirrup)), 2);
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
  hanprint::Page(print, "Han_8_ouryoku.gfm", "0");
  hanprint::NewPageGap(print, 5);
  hanprint::Page(print, "Han_8_ouryoku.gfm", "1");
  const char* form = "Han_9_ouryoku.gfm";
  hanprint::Page(print, form, "0");
  hanprint::Page(print, form, c.m_nSendanOuryoku != 0 ? "2" : "1");
  if (bars->m_bStirrup != 0 && w->IsUseStirrup() != 0) {
    Num(list, 147, bars->m_dSc, 0);
    Num(list, 148, bars->m_dSs, 0);
    Num(list, 149, bars->m_dAwDash, 2);
    Num(list, 150, BarAreaMm2(BarRow(w, bars->m_nStirrup)), 2);
    Num(list, 151, bars->m_nStirrupHonsu < 0 ? NO_VALUE : bars->m_nStirrupHonsu, 0);
    Num(list, 152, bars->m_dAw, 2);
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
    hanprint::Page(print, form, "10");
  }
}

void CHanManager::PrintTekkinKyoyouSiatu(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  if (print && list && w) SiatuPages(print, list, w, m_JoukenCalc.m_Waku, "3");
}

void CHanManager::PrintTekkinKyoyouTugite(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  const CHanResTekkinKyoyou* bars = w ? ChosenKyoyou(w) : nullptr;
  if (!print || !list || !bars) return;
  print->SetReturn();
  Put(list, 181, "鉄筋と" + m_JoukenCalc.m_Waku.GetWakuzaiName(false) + "の許容付着応力度");
  Num(list, 182, BarRow(w, bars->m_nTekkin).m_dPhi, 0);
  Num(list, 183, bars->m_dTugite, 0);
  hanprint::Page(print, kTugite, "0");
}

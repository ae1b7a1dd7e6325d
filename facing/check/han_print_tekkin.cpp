// Facing report: the detailed report of a cast frame and its sections of
// design policy, conditions, ground bearing, working loads and member forces.
#include <algorithm>
#include <cstdlib>

#include "facing/check/han_manager.h"
#include "facing/check/han_print_text.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"

using hanprint::kDash;
using hanprint::Num;
using hanprint::Put;

namespace {

constexpr const char* kJyouken = "Han_2_jyouken.gfm";
constexpr const char* kKeijou = "Han_3_keijyou.gfm";
constexpr const char* kSayou = "Han_4_sayou.gfm";

// The block of a load model 0 to 3 counted from first; empty for another.
CString LoadModelBlock(int model, int first) {
  return model >= 0 && model <= 3 ? Format("%d", first + model) : CString();
}

}  // namespace

int CHanManager::PrintTekkin(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !hanprint::SelectedWaku(a)) return 0;
  const bool seinou = m_JoukenCalc.m_Waku.IsCalcSeinou();
  PrintTekkinHyoudai(print, list, a);
  if (seinou)
    PrintTekkinSeinouHyou(print, list, a);
  else
    PrintTekkinKyoyouHyou(print, list, a);
  PrintHousin(print, list, a);
  PrintJouken(print, list, a);
  PrintJiban(print, list, a);
  PrintSayou(print, list, a);
  PrintMomentSendan(print, list, a);
  if (seinou) {
    PrintTekkinSeinouSyogen(print, list, a);
    PrintTekkinSeinouMoment(print, list, a);
    PrintTekkinSeinouSendan(print, list, a);
    PrintTekkinSeinouSiatu(print, list, a);
    PrintTekkinSeinouTugite(print, list, a);
  } else {
    PrintTekkinKyoyouOuryoku(print, list, a);
    PrintTekkinKyoyouSiatu(print, list, a);
    PrintTekkinKyoyouTugite(print, list, a);
  }
  return 1;
}

void CHanManager::PrintHousin(CInsAll3* print, CStringArray* list, CHanResultArray*) {
  if (!print || !list) return;
  const CHanJoukenFrm* c = m_JoukenCalc.GetJoukenFrm();
  if (!c) return;
  print->SetReturn();
  hanprint::Page(print, kJyouken, "0");
  const char* whole = "全荷重をのり枠長で均等配分する。";
  Put(list, 90, c->m_nBunpuTate == 0
                    ? whole
                    : "縦枠にかかる荷重は連続梁と考え、補強材1本の荷重をスパン長で均等配分する。");
  Put(list, 91, c->m_nBunpuYoko == 0
                    ? whole
                    : "横枠にかかる荷重は連続梁と考え、補強材1本の荷重をスパン長で均等配分する。");
  hanprint::Page(print, kJyouken, LoadModelBlock(c->m_nToubunpu, 1));
  hanprint::Gap(print, 2);
  hanprint::Page(print, kJyouken, c->IsCalcSeinou() ? "6" : "5");
}

void CHanManager::PrintJouken(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !a) return;
  const CHanJouken& j = m_JoukenCalc;
  hanprint::NewPageGap(print, 5);
  Put(list, 25, a->GetNo("[ 補強材 No.%d ]", 0));
  hanprint::Page(print, kKeijou, j.GetSenTd(a->m_nStage, 0) != 0 ? "1" : "0");
  if (j.IsHosei() != 0) {
    hanprint::Page(print, kKeijou, "2");
    hanprint::Page(print, kKeijou, j.m_bToTd != 0 ? "6" : "5");
  } else {
    hanprint::Page(print, kKeijou, j.m_bToTd != 0 ? "4" : "3");
  }
  hanprint::Gap(print, 2);
  hanprint::Page(print, kKeijou, "9");
  const CHanJoukenFrm* c = j.GetJoukenFrm();
  if (c && c->IsCalcKyoyou()) {
    const CString m = c->GetWakuzaiName(false);
    Put(list, 60, m + "の設計基準強度");
    Put(list, 61, m + "の許容圧縮応力度");
    Put(list, 62, m + "の許容せん断応力度");
    Put(list, 63, "鉄筋と" + m + "の許容付着応力度");
    hanprint::Page(print, kKeijou, "10");
  }
}

void CHanManager::PrintJiban(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  if (!print || !list || !w || w->m_ResWaku.m_bJiban == 0) return;
  hanprint::NewPageGap(print, 5);
  const double area = w->m_ResWaku.CalcJibanA();
  const double qa = w->m_ResWaku.m_dQa;
  const double to = m_JoukenCalc.CalcTo(m_JoukenCalc.CalcTd_Dash(a->GetTd(0)));
  // A missing or non-positive area or force gives no pressure, and no
  // pressure is never shown to hold.
  const bool formed = hanprint::IsSetValue(area) && area > 0.0 && hanprint::IsSetValue(to);
  const double q = formed ? RoundUp(to / area, 1.0) : NO_VALUE;
  Num(list, 30, area, 3);
  Num(list, 31, qa, 0);
  Num(list, 32, q, 0);
  hanprint::Judge(list, 33, 34, formed && hanprint::IsSetValue(qa) && q <= qa);
  hanprint::Page(print, kKeijou, "12");
  hanprint::Page(print, kKeijou, "13");
}

void CHanManager::PrintSayou(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  if (!print || !list || !w) return;
  const CHanJoukenWaku& c = m_JoukenCalc.m_Waku;
  const CHanResWaku& g = w->m_ResWaku;
  print->SetReturn();
  const double b = g.Get_b();
  const double half = hanprint::IsSetValue(b) ? b / 2000.0 : NO_VALUE;
  // An overhang shorter than half the frame width is taken as half the width.
  auto widen = [&](double overhang, int index) {
    if (!hanprint::IsSetValue(half) || !hanprint::IsSetValue(overhang) || !(overhang < half)) return false;
    Num(list, index, half, 3);
    return true;
  };
  const bool upperTate = widen(g.Getla(0), 42);
  const bool lowerTate = widen(g.Getlb(0), 43);
  const bool upperYoko = widen(g.Getla(1), 46);
  const bool lowerYoko = widen(g.Getlb(1), 47);
  const bool markTate = upperTate || lowerTate;
  const bool markYoko = upperYoko || lowerYoko;
  Num(list, 95, w->m_MV.m_dL[0], 3);
  Num(list, 96, w->m_MV.m_dL[1], 3);
  Num(list, 100, w->m_MV.m_dW[0], 2);
  Num(list, 101, w->m_MV.m_dW[1], 2);
  // The width in m for these blocks; the summary's text in mm comes back after.
  const CString widthMm = hanprint::Get(list, 51);
  if (!widthMm.IsEmpty())
    Num(list, 51, std::strtod(widthMm.c_str(), nullptr) / 1000.0, 3);
  hanprint::Page(print, kSayou, "0");
  if (c.m_nBunpuTate == 1)
    hanprint::Page(print, kSayou, "2");
  else
    hanprint::Page(print, kSayou, markTate ? "1,3" : "1");
  if (c.m_nBunpuYoko == 1)
    hanprint::Page(print, kSayou, "5");
  else
    hanprint::Page(print, kSayou, markYoko ? "4,3" : "4");
  hanprint::Page(print, kSayou, LoadModelBlock(c.m_nToubunpu, 6));
  Put(list, 51, widthMm);
}

void CHanManager::PrintMomentSendan(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  if (!print || !list || !w) return;
  const CHanJoukenWaku& c = m_JoukenCalc.m_Waku;
  const CHanResWaku& g = w->m_ResWaku;
  const CHanResMV& mv = w->m_MV;
  const bool overhangs = c.m_bHaridasi != 0;
  for (int dir = 0; dir < 2; ++dir) {
    const char* ua = dir == 0 ? "1a" : "2a";
    const char* ub = dir == 0 ? "1b" : "2b";
    const double la = g.Getla(dir);
    const double lb = g.Getlb(dir);
    const bool lowerLonger = hanprint::IsSetValue(la) && hanprint::IsSetValue(lb) && lb > la;
    Put(list, 105, lowerLonger ? ub : ua);
    Put(list, 106, lowerLonger ? ua : ub);
    Num(list, 107, lowerLonger ? lb : la, 3);
    Num(list, 108, lowerLonger ? la : lb, 3);
    Put(list, 109, lowerLonger ? "B" : "A");
    Put(list, 110, lowerLonger ? "A" : "B");

    // A span count outside 0 to 4 is taken as the nearest: more spans share
    // the coefficients of four.
    const int k = std::clamp(g.GetSpan(dir), 0, 4);
    CString block;
    if (hanprint::IsSetValue(mv.m_dX) && mv.m_dX != 0.0) {
      Num(list, 119, mv.m_dX, 3);
      block = Format("%d", k + 7);
    } else {
      block = Format("%d", k + 1);
    }
    const int spanMoment = dir == 0 ? 124 : 126;
    const int spanShear = dir == 0 ? 128 : 130;
    Num(list, spanMoment, mv.m_dM1[dir], 2);
    Num(list, spanMoment + 1, mv.m_dM2[dir], 2);
    Num(list, spanShear, mv.m_dS1[dir], 2);
    Num(list, spanShear + 1, mv.m_dS2[dir], 2);
    Num(list, 114, c.GetMmaxBunsi(k), 0);
    Num(list, 111, c.GetMmaxBunbo(k), 0);
    Num(list, 112, c.GetSmaxBunsi(k), 0);
    Num(list, 113, c.GetSmaxBunbo(k), 0);

    const char* plain = dir == 0 ? "Han_5_moment.gfm" : "Han_6_moment.gfm";
    const char* spans = dir == 0 ? "Han_5_moment2.gfm" : "Han_6_moment2.gfm";
    if (overhangs) {
      hanprint::NewPageGap(print, 5);
      hanprint::Page(print, plain, block);
    } else {
      if (dir == 0) hanprint::NewPageGap(print, 5);
      hanprint::Page(print, k > 0 ? spans : plain, block);
    }

    const int label = dir == 0 ? 120 : 122;
    const CString noOverhang = CString(kDash) + " ";
    if (k == 0) {
      Put(list, label, "補強材支点位置");
      Put(list, label + 1, "　　　－");
    } else if (k == 1) {
      Put(list, label, "支間中央、支点位置");
      Put(list, label + 1, "補強材支点位置(張出し側)");
    } else {
      Put(list, label, "第一内部支点");
      Put(list, label + 1, "張出し部");
    }
    if (k == 0 || !overhangs) {
      Put(list, spanMoment + 1, noOverhang);
      Put(list, spanShear + 1, noOverhang);
    }
  }
  Num(list, 133, mv.GetMmax(0), 2);
  Num(list, 134, mv.GetSmax(0), 2);
  hanprint::NewPageGap(print, 5);
  hanprint::Page(print, "Han_7_moment.gfm", "0");
}

// Facing report: the pages and value groups the frame reports share.
#include "facing/check/han_print_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "facing/check/han_hokyo.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_res_mv.h"
#include "facing/check/han_res_waku.h"
#include "facing/check/han_result_array.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

namespace hanprint {

CDataTekkin FrameBar(const CHanDBWaku* db, int index) {
  const CDataTekkin* row = GetTekkinRow(db, index);
  return row ? *row : CDataTekkin();
}

double BarAreaMm2(const CDataTekkin& row) { return IsSetValue(row.m_dArea) ? row.m_dArea * 100.0 : NO_VALUE; }

CString BarCount(const CString& name, int count) {
  return count < 0 ? CString(kDash) : Format("%s - %d本", name.c_str(), count);
}

void StirrupLap(CStringArray* list, const CString& name, int bar, int legs, const CHanDBWaku* db) {
  // A bar of -1 is none laid; an index outside the table leaves the area empty.
  const bool laid = bar != -1 && legs >= 0;
  Put(list, 534, laid ? BarCount(name, legs) : CString(kDash));
  if (laid)
    Num(list, 535, BarAreaMm2(FrameBar(db, bar)), 2);
  else
    Put(list, 535, kDash);
}

void SeinouHeading(CStringArray* list, const CHanJoukenFrm& c, bool stirrups, const CHanResMV& mv) {
  const CString name = c.GetWakuzaiName(false);
  const CDataTokusei& t = c.m_Tokusei;
  const CDataAnzen& s = c.m_Anzen;
  Put(list, 301, name + "の設計基準強度");
  Num(list, 302, t.m_dFck, 0);
  Num(list, 315, t.m_dFyk, 0);
  Put(list, 341, name);
  Put(list, 342, name + "が負担するせん断耐力");
  Num(list, 351, s.m_dGammaC, 2);
  Num(list, 352, s.m_dGammaS, 2);
  Num(list, 353, s.m_dGammaBMud, 2);
  Num(list, 354, s.m_dGammaBVcd, 2);
  Num(list, 357, s.m_dGammaA, 2);
  Num(list, 358, s.m_dGammaF, 2);
  Num(list, 359, s.m_dGammaI, 2);
  if (stirrups) {
    Num(list, 326, t.m_dFwyk, 0);
    Num(list, 355, s.m_dGammaBVsd, 2);
    Num(list, 356, s.m_dGammaBVwcd, 2);
  } else {
    Put(list, 326, kDash);
    Put(list, 355, DashBlanks(1));
    Put(list, 356, DashBlanks(1));
  }
  Num(list, 366, mv.GetMd(0), 2);
  Num(list, 367, mv.GetVd(0), 2);
}

void KyoyouHeading(CStringArray* list, const CHanJoukenFrm& c) {
  const CDataOuryoku& o = c.m_Ouryoku;
  Put(list, 54, c.GetWakuzaiName(false));
  Num(list, 55, o.m_dSigmaCk, 0);
  Num(list, 56, o.m_dSigmaCa, 1);
  Num(list, 57, o.m_dTauCa, 2);
  Num(list, 58, o.m_dTauOa, 1);
  Num(list, 59, o.m_dSigmaSa, 0);
}

CString OtherRangeMember(const CHanResultArray& a) {
  const int row = a.m_nNoTdMax;
  if (a.GetNo("%d", 0).IsEmpty() || row < 1 || row > a.m_aHokyo.GetSize()) return CString();
  const CHanHokyo* governing = a.m_aHokyo.GetAt(row - 1);
  if (!governing || governing->m_nAreaNo < 0 || governing->m_nAreaNo == a.m_nSelect) return CString();
  return Format("範囲 %d の補強材 No.%d", governing->m_nAreaNo + 1, row);
}

CString FrameOnlyNote(const CHanResultArray& a) {
  const CHanResult* chosen = a.GetSelectResult();
  const CString other = OtherRangeMember(a);
  if (!chosen || chosen->m_nHokyoNum != 0 || other.IsEmpty()) return CString();
  return Format("この範囲 %d には補強材がないため、%s の引張力で枠を照査する。", a.m_nSelect + 1, other.c_str());
}

CString BareVerticalWhy(const CHanResultArray& a) {
  const CHanResult* chosen = a.GetSelectResult();
  if (chosen && chosen->m_nHokyoNum != 0) return CString("縦枠には支間も張出しもなく、縦枠の断面力は算定しない。");
  return Format("この範囲 %d には補強材がないため、縦枠には補強材の支点も張出しもなく、縦枠の断面力は算定しない。",
                a.m_nSelect + 1);
}

CString BareVerticalCheckedWith(const CHanResultArray& a) {
  const CString other = OtherRangeMember(a);
  return other.IsEmpty() ? CString("枠は、横枠の断面力で照査する。")
                         : Format("枠は、%s の引張力による横枠の断面力で照査する。", other.c_str());
}

bool BareVertical(const CHanResult* r, const CHanResFrame& g, const CHanResMV& /*mv*/) {
  return r && CHanResMV::IsIdle(g, 0);
}

void ShapeHeading(CStringArray* list, const CHanResFrame& g, bool bareVertical) {
  for (int dir = 0; dir < 2; ++dir) {
    const int base = dir == 0 ? 40 : 44;
    Num(list, base, g.GetSpan(dir) < 0 ? NO_VALUE : g.GetSpan(dir), 0);
    Num(list, base + 1, g.m_dSpan[dir], 3);
    Num(list, base + 2, g.Getla(dir), 3);
    Num(list, base + 3, g.Getlb(dir), 3);
  }
  // The span count and overhangs of a vertical frame that rests on no member
  // are none, as in the range list; its span length stays, the loads use it.
  if (bareVertical)
    for (int i : {40, 42, 43}) Put(list, i, kDash);
  Num(list, 49, g.Get_d(), 0);
  Num(list, 50, g.Get_h(), 0);
  Num(list, 51, g.Get_b(), 0);
  Num(list, 163, g.m_dHakonukiD, 0);
}

void ConditionHead(CInsAll3* print, CStringArray* list, const CHanJouken& j, const CHanResultArray& a) {
  constexpr const char* form = "Han_3_keijyou.gfm";
  NewPageGap(print, 5);
  Put(list, 25, a.GetNo("[ 補強材 No.%d ]", 0));
  ChapterPage(print, list, form, j.GetSenTd(a.m_nStage, 0) != 0 ? "1" : "0");
  // A range without members of its own (frame only) is checked with the
  // force of the governing member, which stands in another range: the page
  // says so instead of leaving the member to look like one of this range.
  const CString note = FrameOnlyNote(a);
  if (!note.IsEmpty()) {
    Put(list, 26, note);
    Page(print, form, "15");
  }
  if (j.IsHosei() != 0) {
    Page(print, form, "2");
    Page(print, form, j.m_bToTd != 0 ? "6" : "5");
  } else {
    Page(print, form, j.m_bToTd != 0 ? "4" : "3");
  }
  Gap(print, 2);
}

void ConditionAllowable(CInsAll3* print, CStringArray* list, const CHanJoukenFrm& c) {
  if (!c.IsCalcKyoyou()) return;
  const CString m = c.GetWakuzaiName(false);
  Put(list, 60, m + "の設計基準強度");
  Put(list, 61, m + "の許容圧縮応力度");
  Put(list, 62, m + "の許容せん断応力度");
  Put(list, 63, "鉄筋と" + m + "の許容付着応力度");
  Page(print, "Han_3_keijyou.gfm", "10");
}

namespace {

// The block of a load model 0 to 3 counted from first; empty for another.
CString FrameLoadModelBlock(int model, int first) {
  return model >= 0 && model <= 3 ? Format("%d", first + model) : CString();
}

}  // namespace

void LoadPage(CInsAll3* print, CStringArray* list, const CHanJoukenFrm& c, const CHanResFrame& g,
              const CHanResMV& mv, bool notes) {
  constexpr const char* form = "Han_4_sayou.gfm";
  print->SetReturn();
  // The whole-length load of the vertical frame is worked out with its span
  // count and overhangs, also where the heading shows none.
  if (c.m_nBunpuTate == 0) {
    Num(list, 40, g.GetSpan(0) < 0 ? NO_VALUE : g.GetSpan(0), 0);
    Num(list, 42, g.Getla(0), 3);
    Num(list, 43, g.Getlb(0), 3);
  }
  const double b = g.Get_b();
  const double half = IsSetValue(b) ? b / 2000.0 : NO_VALUE;
  // An overhang shorter than half the frame width is taken as half the width.
  auto widen = [&](double overhang, int index) {
    if (!IsSetValue(half) || !IsSetValue(overhang) || !(overhang < half)) return false;
    Num(list, index, half, 3);
    return true;
  };
  const bool upperTate = widen(g.Getla(0), 42);
  const bool lowerTate = widen(g.Getlb(0), 43);
  const bool upperYoko = widen(g.Getla(1), 46);
  const bool lowerYoko = widen(g.Getlb(1), 47);
  const bool markTate = notes && (upperTate || lowerTate);
  const bool markYoko = notes && (upperYoko || lowerYoko);
  Num(list, 95, mv.m_dL[0], 3);
  Num(list, 96, mv.m_dL[1], 3);
  Num(list, 100, mv.m_dW[0], 2);
  Num(list, 101, mv.m_dW[1], 2);
  // The width in m for these blocks; the heading's text in mm comes back after.
  const CString widthMm = Get(list, 51);
  if (!widthMm.IsEmpty()) Num(list, 51, std::strtod(widthMm.c_str(), nullptr) / 1000.0, 3);
  ChapterPage(print, list, form, "0");
  if (c.m_nBunpuTate != 0)
    Page(print, form, "2");
  else
    Page(print, form, markTate ? "1,3" : "1");
  if (c.m_nBunpuYoko != 0)
    Page(print, form, "5");
  else
    Page(print, form, markYoko ? "4,3" : "4");
  // A vertical frame that carries nothing leaves To whole to the horizontal
  // frame, whichever load model the conditions name.
  const CString model = FrameLoadModelBlock(c.m_nToubunpu, 6);
  Page(print, form, CHanResMV::IsIdle(g, 0) && !model.IsEmpty() ? CString("10") : model);
  Put(list, 51, widthMm);
}

namespace {

// The vertical frame of a range without members, resting on none: the page
// says why no force is worked out for it and with whose force the frame is
// checked; its row of the maxima reads "－".
void BareVerticalPage(CInsAll3* print, CStringArray* list, const CHanResultArray& a) {
  Put(list, 27, BareVerticalWhy(a));
  Put(list, 28, BareVerticalCheckedWith(a));
  NewPageGap(print, 5);
  ChapterPage(print, list, "Han_5_moment.gfm", "13");
  Put(list, 120, "　　　－");
  Put(list, 121, "　　　－");
  for (int i : {124, 125, 128, 129}) Put(list, i, DashBlanks(1));
}

}  // namespace

void MomentPages(CInsAll3* print, CStringArray* list, const CHanJoukenFrm& c, const CHanResFrame& g,
                 const CHanResMV& mv, const CHanResultArray* a) {
  const bool overhangs = c.m_bHaridasi != 0;
  const bool bare = a && BareVertical(a->GetSelectResult(), g, mv);
  for (int dir = 0; dir < 2; ++dir) {
    if (dir == 0 && bare) {
      BareVerticalPage(print, list, *a);
      continue;
    }
    const char* ua = dir == 0 ? "1a" : "2a";
    const char* ub = dir == 0 ? "1b" : "2b";
    const double la = g.Getla(dir);
    const double lb = g.Getlb(dir);
    const bool lowerLonger = IsSetValue(la) && IsSetValue(lb) && lb > la;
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
    if (IsSetValue(mv.m_dX) && mv.m_dX != 0.0) {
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

    // The load and the span of the direction, which the formulas show.
    Num(list, dir == 0 ? 100 : 101, mv.m_dW[dir], 2);
    Num(list, dir == 0 ? 41 : 45, g.m_dSpan[dir], 3);

    const char* plain = dir == 0 ? "Han_5_moment.gfm" : "Han_6_moment.gfm";
    const char* spans = dir == 0 ? "Han_5_moment2.gfm" : "Han_6_moment2.gfm";
    if (overhangs) {
      NewPageGap(print, 5);
      ChapterPage(print, list, plain, block);
    } else {
      if (dir == 0) NewPageGap(print, 5);
      ChapterPage(print, list, k > 0 ? spans : plain, block);
    }
    // A check position at or beyond the overhang's end: the overhang's shear
    // is none, as the line above shows it.
    const bool cantilever = k == 0 || overhangs;
    if (cantilever && IsSetValue(mv.m_dX) && mv.m_dX != 0.0 && IsSetValue(la) && IsSetValue(lb) &&
        mv.m_dX >= std::max(la, lb))
      Page(print, plain, "14");

    const int label = dir == 0 ? 120 : 122;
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
      Put(list, spanMoment + 1, DashBlanks(1));
      Put(list, spanShear + 1, DashBlanks(1));
    }
  }
}

void SiatuPages(CInsAll3* print, CStringArray* list, const CHanJoukenFrm& c, const CHanResultFrame& r,
                const CString& boxOut, const CString& plain, bool bearing) {
  const CHanResFrame* g = r.Frame();
  if (!g) return;
  const bool circular = g->m_nPlateShape == 1;
  if (bearing) {
    const CString m = c.GetWakuzaiName(false);
    const CHanResSiatu& s = r.m_Siatu;
    print->SetReturn();
    Put(list, 160, m + "の設計基準強度");
    Put(list, 161, m + "面の全面積");
    // The strength the allowable bearing stresses are taken from.
    Put(list, 545, c.IsCalcSeinou() ? "f'ck" : "σck");
    Num(list, 546, c.GetKijun_ck(), 0);
    Num(list, 162, g->m_dPlateU, 0);
    Num(list, 164, s.m_dA, 0);
    Num(list, 165, s.m_dAa, 0);
    Num(list, 166, s.m_dSigmaBa1, 2);
    Num(list, 167, s.m_dSigmaBa2, 2);
    Num(list, 168, s.m_dSigmaBa, 2);
    Num(list, 169, s.m_dSigmaB, 2);
    Judge(list, 170, 171, s.m_nJudge == 1);
    // The bearing area as the check took it: less the box-out when the
    // result deducts it, else the whole section.
    ChapterPage(print, list, circular ? "Han_10_siatu2.gfm" : "Han_10_siatu.gfm",
                g->m_bHakonukiKoujo == 1 ? boxOut : plain);
  }
  if (g->m_bPlate != 0) {
    const CHanResPlate& p = r.m_Plate;
    print->SetReturn();
    Num(list, 162, g->m_dPlateU, 0);
    Num(list, 173, g->m_dPlateSigma, 1);
    Num(list, 174, p.m_dN, 0);
    Num(list, 175, p.m_dM, 0);
    Num(list, 176, p.m_dT, 1);
    Num(list, 177, g->m_dPlateT, 0);
    Num(list, 178, g->m_dPlateD1, 0);
    ChapterPage(print, list, "Han_10_Plate.gfm", circular ? "3" : "0");
  }
}

void RatioTexts(CStringArray* list, const CHanJoukenFrm& c, bool ductile) {
  if (ductile) {
    Put(list, 424, "≦");
    Put(list, 425, "引張鉄筋が先に降伏することになる。 ・・・ OK");
  } else {
    Put(list, 424, "＞");
    Put(list, 425, c.GetWakuzaiName(false) + "の圧縮破壊が先行し、ぜい性的な破壊となる。  ・・・ OUT");
  }
}

CString BalanceValues(CStringArray* list, const CDataSeinouJudge& judge) {
  CString notes;
  Num(list, 401, judge.m_dAlpha, 2);
  if (!judge.IsSame_alpha()) notes += ",3";
  Num(list, 402, judge.m_dEcu, 4);
  if (!judge.IsSame_ecu()) notes += ",4";
  Num(list, 403, judge.m_dFcd, 2);
  Num(list, 404, judge.m_dFyd, 0);
  Num(list, 411, judge.Get_alpha(), 2);
  Num(list, 412, judge.Get_ecu(), 4);
  return notes;
}

CString BalanceRatio(CStringArray* list, const CHanJoukenFrm& c, const CDataSeinouJudge& judge, double p,
                     bool ductile) {
  const CString notes = BalanceValues(list, judge);
  Num(list, 421, p, 5);
  Num(list, 422, judge.m_dPb, 5);
  Num(list, 423, judge.Get_075pb(), 5);
  RatioTexts(list, c, ductile);
  return notes;
}

CString CapacityValues(CStringArray* list, const CDataSyukyokuM& m, int dir, bool ductile, bool mudOk) {
  CString notes;
  Num(list, 431, m.Get_beta(dir), 1);
  Num(list, 432, m.m_dK1, 2);
  if (!m.IsSame_k1()) notes += ",9";
  Num(list, 433, m.m_dBeta2, 1);
  Num(list, 442, m.Get_k1(), 2);
  Num(list, 451, m.Get_Mu(dir), 2);
  Num(list, 452, m.Get_Mud(dir), 2);
  if (ductile) {
    Num(list, 453, m.Get_syousaMud(dir), 2);
    Judge(list, 454, 455, mudOk);
    notes += ",11";
  } else {
    notes += ",10";
  }
  return notes;
}

CString ShearValues(CStringArray* list, const CDataSyukyokuV& v, int dir) {
  CString notes;
  Num(list, 461, v.m_dFvcd, 2);
  if (!v.IsSame_fvcd()) notes += ",3";
  Num(list, 462, v.m_dBetaD, 2);
  if (!v.IsSame_betaD()) notes += ",4";
  Num(list, 463, v.Get_betaPReal(dir), 2);
  if (!v.IsSame_betaP(dir)) notes += ",5";
  Num(list, 464, v.m_dBetaN, 2);
  Num(list, 471, v.Get_fvcd(), 2);
  Num(list, 472, v.Get_betaD(), 2);
  Num(list, 473, v.Get_betaP(dir), 2);
  Num(list, 501, v.Get_Vcd(dir), 2);
  Num(list, 502, v.m_dVsd, 2);
  Num(list, 503, v.Get_Vyd(dir), 2);
  return notes;
}

}  // namespace hanprint

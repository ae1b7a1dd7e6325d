// Facing report: the bar-check lists of the frames and the design-condition
// summary of the cast frame, each bar table in its list form (every
// arrangement tried) and its summary form (the chosen one).
#include <vector>

#include "facing/check/han_manager.h"
#include "facing/check/han_print_text.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/format.h"
#include "platform/core/not_built.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"

using hanprint::kDash;
using hanprint::Num;
using hanprint::Put;
using hanprint::SelectedWaku;

namespace {

constexpr const char* kNori = "Han_1_nori.gfm";

// The arrangements of a table: every one tried, or the chosen one alone.
std::vector<CHanResTekkin*> TekkinRows(CHanResultWaku* w, bool all) {
  std::vector<CHanResTekkin*> rows;
  if (!all) {
    rows.push_back(w->GetResTekkin(-1));
    return rows;
  }
  for (int i = 0; i < w->GetAryTekkinSize(); ++i)
    if (CHanResTekkin* e = w->GetResTekkin(i)) rows.push_back(e);
  return rows;
}

// The spacing of placed stirrups, or "配置不可".
void StirrupSpacing(CStringArray* list, int index, const CHanResTekkin* bars) {
  if (bars->IsStarrapHaiti() == 0)
    Put(list, index, "配置不可");
  else
    Num(list, index, bars->m_dKankaku, 0);
}

}  // namespace

int CHanManager::PrintTekkinItiran(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !a) return 0;
  if (m_JoukenCalc.IsWaku()) {
    if (!SelectedWaku(a)) return 0;
    PrintTekkinItiranWaku(print, list, a);
    return 1;
  }
  if (m_JoukenCalc.IsDaik()) {
    PrintTekkinItiranDaik(print, list, a);
    return 0;
  }
  if (m_JoukenCalc.IsRtf()) {
    PrintTekkinItiranRtf(print, list, a);
    return 0;
  }
  return 0;
}

void CHanManager::PrintTekkinItiranWaku(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = SelectedWaku(a);
  if (!print || !list || !w) return;
  const double td = a->GetTd(0);
  const double tdDash = m_JoukenCalc.CalcTd_Dash(td);
  const double to = m_JoukenCalc.CalcTo(tdDash);
  w->CalcWaku(to, tdDash, 0, 1);
  PrintTekkinHyoudai(print, list, a);
  if (m_JoukenCalc.m_Waku.IsCalcSeinou())
    PrintTekkinItiranSeinou(print, list, a);
  else
    PrintTekkinItiranKyoyou(print, list, a);
}

// The trapezoid and RT frames open their lists with their own design
// summaries, which come with their reports.
void CHanManager::PrintTekkinItiranDaik(CInsAll3*, CStringArray*, CHanResultArray*) {
  NotBuiltYet("台形フレームの鉄筋の一覧表の印刷");
}

void CHanManager::PrintTekkinItiranRtf(CInsAll3*, CStringArray*, CHanResultArray*) {
  NotBuiltYet("RTフレームの鉄筋の一覧表の印刷");
}

void CHanManager::PrintTekkinHyoudai(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = SelectedWaku(a);
  if (!print || !list || !w) return;
  const CHanJouken& j = m_JoukenCalc;
  const CHanJoukenWaku& c = j.m_Waku;
  hanprint::DesignForces(list, j, a->GetTd(0));

  const CHanResWaku& g = w->m_ResWaku;
  for (int dir = 0; dir < 2; ++dir) {
    const int base = dir == 0 ? 40 : 44;
    Num(list, base, g.GetSpan(dir) < 0 ? NO_VALUE : g.GetSpan(dir), 0);
    Num(list, base + 1, g.m_dSpan[dir], 3);
    Num(list, base + 2, g.Getla(dir), 3);
    Num(list, base + 3, g.Getlb(dir), 3);
  }
  const double b = g.Get_b();
  Num(list, 49, g.Get_d(), 0);
  Num(list, 50, g.Get_h(), 0);
  Num(list, 51, b, 0);
  Num(list, 52, hanprint::IsSetValue(b) ? f8_45(b / 1000.0, 0.001) : NO_VALUE, 3);
  Num(list, 163, g.m_dHakonukiD, 0);

  const CString name = c.GetWakuzaiName(false);
  if (c.IsCalcKyoyou()) {
    const CDataOuryoku& o = c.m_Ouryoku;
    Put(list, 54, name);
    Num(list, 55, o.m_dSigmaCk, 0);
    Num(list, 56, o.m_dSigmaCa, 1);
    Num(list, 57, o.m_dTauCa, 2);
    Num(list, 58, o.m_dTauOa, 1);
    Num(list, 59, o.m_dSigmaSa, 0);
    Num(list, 133, w->m_MV.GetMmax(0), 2);
    Num(list, 134, w->m_MV.GetSmax(0), 2);
    hanprint::Page(print, kNori, "1");
    return;
  }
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
  if (w->IsUseStirrup() != 0) {
    Num(list, 326, t.m_dFwyk, 0);
    Num(list, 355, s.m_dGammaBVsd, 2);
    Num(list, 356, s.m_dGammaBVwcd, 2);
  } else {
    Put(list, 326, kDash);
    Put(list, 355, CString(kDash) + " ");
    Put(list, 356, CString(kDash) + " ");
  }
  Num(list, 366, w->m_MV.GetMd(0), 2);
  Num(list, 367, w->m_MV.GetVd(0), 2);
  hanprint::Page(print, kNori, "7");
}

namespace {

// The limit-state table of the cast frame over the given arrangements.
void SeinouTable(CInsAll3* print, CStringArray* list, CHanResultWaku* w, const std::vector<CHanResTekkin*>& rows) {
  const CDataSeinouJudge* judge = &w->m_Judge;
  const bool stirrups = w->IsUseStirrup() != 0;
  hanprint::Page(print, kNori, "8");
  for (CHanResTekkin* e : rows) {
    if (!e) continue;
    const auto* s = dynamic_cast<const CHanResTekkinSeinou*>(e);
    Put(list, 371, e->GetTekkinName(w->m_pDBWaku));
    Num(list, 372, e->m_nHonsu, 0);
    Num(list, 373, 2 * e->m_nHonsu, 0);
    if (stirrups) {
      Put(list, 374, e->GetStirrupName(w->m_pDBWaku));
      StirrupSpacing(list, 375, e);
      Num(list, 378, s ? s->m_V.Get_Vyd(0) : NO_VALUE, 2);
    } else {
      Put(list, 374, kDash);
      Put(list, 375, kDash);
      Put(list, 378, CString(kDash) + "   ");
    }
    Num(list, 376, s ? s->m_M.Get_p(0) : NO_VALUE, 5);
    if (s && s->IsJudge_p(judge))
      Num(list, 377, s->m_M.Get_syousaMud(0), 2);
    else
      Put(list, 377, CString(kDash) + "  ");
    if (s && stirrups && !s->IsJudge_Vyd(judge))
      Put(list, 379, CString(kDash) + "  ");
    else
      Num(list, 379, s ? s->m_V.Get_syousaVyd(0) : NO_VALUE, 2);
    Put(list, 380, hanprint::OkText(e->m_nJudge == 1));
    hanprint::Page(print, kNori, "9");
  }
  const double pb = judge->Get_075pb();
  Put(list, 396, hanprint::IsSetValue(pb) ? Format("≦%.5lf", pb) : CString("≦"));
  if (stirrups)
    Put(list, 398, Format("≦%.2lf", judge->GetSyousaVwcd()));
  else
    Put(list, 398, CString(kDash) + "   ");
  hanprint::Page(print, kNori, "10");
}

// The allowable-stress table of the cast frame over the given arrangements.
void KyoyouTable(CInsAll3* print, CStringArray* list, CHanResultWaku* w, CHanJouken* j,
                 const std::vector<CHanResTekkin*>& rows) {
  hanprint::Page(print, kNori, "2");
  bool marked = false;
  for (CHanResTekkin* e : rows) {
    if (!e) continue;
    const auto* k = dynamic_cast<const CHanResTekkinKyoyou*>(e);
    Put(list, 75, e->GetTekkinName(w->m_pDBWaku));
    Num(list, 76, e->m_nHonsu, 0);
    Num(list, 87, 2 * e->m_nHonsu, 0);
    Num(list, 77, e->m_dAs, 1);
    Num(list, 78, k ? k->m_dSigmaS : NO_VALUE, 1);
    Num(list, 79, k ? k->m_dSigmaC : NO_VALUE, 2);
    Num(list, 80, k ? k->m_dTau : NO_VALUE, 3);
    Num(list, 81, k ? k->m_dTauO : NO_VALUE, 2);
    Put(list, 82, kDash);
    Put(list, 83, kDash);
    Put(list, 84, "");
    if (e->m_bStirrup != 0 && w->IsUseStirrup() != 0) {
      Put(list, 82, e->GetStirrupName(w->m_pDBWaku));
      StirrupSpacing(list, 83, e);
      if (k && k->IsSendanHokyo(j) != 0) {
        Put(list, 84, "※");
        marked = true;
      }
    }
    Put(list, 85, hanprint::OkText(e->m_nJudge == 1));
    hanprint::Page(print, kNori, "3");
  }
  hanprint::Page(print, kNori, marked ? "4, 5" : "4");
}

}  // namespace

void CHanManager::PrintTekkinItiranSeinou(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = SelectedWaku(a);
  if (!print || !list || !w) return;
  if (w->GetAryTekkinSize() > 2) hanprint::NewPageGap(print, 5);
  SeinouTable(print, list, w, TekkinRows(w, true));
}

void CHanManager::PrintTekkinSeinouHyou(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = SelectedWaku(a);
  if (!print || !list || !w) return;
  print->m_nTableRow = 0;
  SeinouTable(print, list, w, TekkinRows(w, false));
}

void CHanManager::PrintTekkinItiranKyoyou(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = SelectedWaku(a);
  if (!print || !list || !w) return;
  if (w->GetAryTekkinSize() > 6) print->SetReturn();
  KyoyouTable(print, list, w, &m_JoukenCalc, TekkinRows(w, true));
}

void CHanManager::PrintTekkinKyoyouHyou(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = SelectedWaku(a);
  if (!print || !list || !w) return;
  print->m_nTableRow = 0;
  KyoyouTable(print, list, w, &m_JoukenCalc, TekkinRows(w, false));
}

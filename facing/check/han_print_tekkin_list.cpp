// Facing report: the bar-check lists of the frames and the design-condition
// summary of the cast frame, each bar table in its list form (every
// arrangement tried) and its summary form (the chosen one); and which facing
// kinds have these sections at all.
#include <vector>

#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_print_frame.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_rtf.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"

using hanprint::kDash;
using hanprint::Num;
using hanprint::Put;
using hanprint::SelectedWaku;

namespace {

constexpr const char* kNori = "Han_1_nori.gfm";

// The arrangements of a table: every one tried, or the chosen one alone.
std::vector<CHanResTekkin*> TekkinRows(CHanResultWaku* w, bool all) {
  // Index -1 asks for the chosen arrangement, and its answer is pushed without a null check, while
  // the full list drops nulls here. The tables therefore skip null entries themselves, and a null
  // choice gives a table of head and foot alone.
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

// Section 3 needs one of the three frame kinds and section 4 the cast frame; every other number
// passes untested. A refusal opens a message box, so this is not a silent query.
bool CHanManager::CheckReportSection(int section) const {
  const CHanJouken& j = m_JoukenCalc;
  const bool has = section == 3 ? j.IsWaku() || j.IsDaik() || j.IsRtf() : section == 4 ? j.IsWaku() : true;
  if (!has) AfxMessageBox("印刷できる情報がありません。", MB_OK);
  return has;
}

// The first kind that applies decides alone: if the selected range is not a result of that kind,
// the answer is 0 and nothing is printed, with no fall-through to the next kind.
int CHanManager::PrintTekkinItiran(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !a) return 0;
  if (m_JoukenCalc.IsWaku()) {
    if (!SelectedWaku(a)) return 0;
    PrintTekkinItiranWaku(print, list, a);
    return 1;
  }
  if (m_JoukenCalc.IsDaik()) {
    if (!hanprint::SelectedAs<CHanResultDaik>(a)) return 0;
    PrintTekkinItiranDaik(print, list, a);
    return 1;
  }
  if (m_JoukenCalc.IsRtf()) {
    if (!hanprint::SelectedAs<CHanResultRtf>(a)) return 0;
    PrintTekkinItiranRtf(print, list, a);
    return 1;
  }
  return 0;
}

void CHanManager::PrintTekkinItiranWaku(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = SelectedWaku(a);
  if (!print || !list || !w) return;
  const double td = a->GetTd(0);
  const double tdDash = m_JoukenCalc.CalcTd_Dash(td);
  const double to = m_JoukenCalc.CalcTo(tdDash);
  // The heading and the tables read results held in the range, so it is recalculated before either
  // is printed. Td' comes from Td and To from Td', which fixes the order of the lines above.
  w->CalcWaku(to, tdDash, 0, 1);
  PrintTekkinHyoudai(print, list, a);
  if (m_JoukenCalc.m_Waku.IsCalcSeinou())
    PrintTekkinItiranSeinou(print, list, a);
  else
    PrintTekkinItiranKyoyou(print, list, a);
}

void CHanManager::PrintTekkinItiranDaik(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  auto* d = hanprint::SelectedAs<CHanResultDaik>(a);
  if (!print || !list || !d) return;
  list->SetSize(kDaikeiListSize);
  const double tdDash = m_JoukenCalc.CalcTd_Dash(a->GetTd(0));
  d->CalcDaik(m_JoukenCalc.CalcTo(tdDash), tdDash, 0, 1);
  PrintDaikeiHyoudai(print, list, a);
  if (m_JoukenCalc.m_Daik.IsCalcSeinou())
    PrintTekkinItiranDaikSeinou(print, list, a);
  else
    PrintTekkinItiranDaikKyoyou(print, list, a);
}

void CHanManager::PrintTekkinItiranRtf(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  auto* r = hanprint::SelectedAs<CHanResultRtf>(a);
  if (!print || !list || !r) return;
  const double tdDash = m_JoukenCalc.CalcTd_Dash(a->GetTd(0));
  r->CalcRtf(m_JoukenCalc.CalcTo(tdDash), tdDash, 0, 1);
  PrintRtfHyoudai(print, list, a);
  // The heading is printed for both methods, the bar table just for the limit-state one.
  if (m_JoukenCalc.m_Rtf.IsCalcSeinou()) PrintRtfSeinouHyou(print, list, a);
}

void CHanManager::PrintTekkinHyoudai(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = SelectedWaku(a);
  if (!print || !list || !w) return;
  const CHanJouken& j = m_JoukenCalc;
  const CHanJoukenWaku& c = j.m_Waku;
  hanprint::DesignForces(list, j, a->GetTd(0));

  const CHanResWaku& g = w->m_ResWaku;
  hanprint::ShapeHeading(list, g, hanprint::BareVertical(w, g, w->m_MV));
  const double b = g.Get_b();
  // b is in millimetres and printed in metres, so 300 becomes 0.300. The test for none comes
  // before the division, because a divided NO_VALUE would no longer be recognised as none.
  Num(list, 52, hanprint::IsSetValue(b) ? f8_45(b / 1000.0, 0.001) : NO_VALUE, 3);
  if (c.IsCalcKyoyou()) {
    hanprint::KyoyouHeading(list, c);
    Num(list, 133, w->m_MV.GetMmax(0), 2);
    Num(list, 134, w->m_MV.GetSmax(0), 2);
    hanprint::Page(print, kNori, "1");
    return;
  }
  hanprint::SeinouHeading(list, c, w->IsUseStirrup() != 0, w->m_MV);
  hanprint::Page(print, kNori, "7");
}

namespace {

// The limit-state table of the cast frame over the given arrangements.
void SeinouTable(CInsAll3* print, CStringArray* list, CHanResultWaku* w, const std::vector<CHanResTekkin*>& rows) {
  const CDataSeinouJudge* judge = &w->m_Judge;
  const bool stirrups = w->IsUseStirrup() != 0;
  hanprint::Page(print, kNori, "8");
  // Each pass rewrites the same slots 371 to 380 and places block 9 once, so a slot left unwritten
  // in one branch would show the text of the row before. That is why the branch without stirrups
  // writes dashes.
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
    // Slot 377 shows its number only when the p check holds. Slot 379 turns to a dash only when
    // stirrups are used and the Vyd check fails; without stirrups its number is still printed.
    if (s && s->IsJudge_p(judge))
      Num(list, 377, s->m_M.Get_syousaMud(0), 2);
    else
      Put(list, 377, CString(kDash) + "  ");
    if (s && stirrups && !s->IsJudge_Vyd(judge))
      Put(list, 379, CString(kDash) + "  ");
    else
      Num(list, 379, s ? s->m_V.Get_syousaVyd(0) : NO_VALUE, 2);
    // A judgement of exactly 1 reads OK; any other value prints OUT.
    Put(list, 380, hanprint::OkText(e->m_nJudge == 1));
    hanprint::Page(print, kNori, "9");
  }
  const double pb = judge->Get_075pb();
  Put(list, 396, hanprint::IsSetValue(pb) ? Format("≦%.5lf", pb) : CString("≦"));
  if (stirrups) {
    // A limit that was not worked out is not printed as a number.
    const double vwcd = judge->GetSyousaVwcd();
    Put(list, 398, hanprint::IsSetValue(vwcd) ? Format("≦%.2lf", vwcd) : CString("≦"));
  } else
    Put(list, 398, CString(kDash) + "   ");
  hanprint::Page(print, kNori, "10");
}

// The allowable-stress table of the cast frame over the given arrangements.
void KyoyouTable(CInsAll3* print, CStringArray* list, CHanResultWaku* w, CHanJouken* j,
                 const std::vector<CHanResTekkin*>& rows) {
  hanprint::Page(print, kNori, "2");
  // Set once any row carries the mark; the foot then adds block 5 after block 4.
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
    // The texts for a row without stirrups are written first, clearing what the previous row left
    // in these slots. They are replaced only when both the arrangement and the range use stirrups.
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
  // The count covers the whole array, including entries that TekkinRows drops as null. Three or
  // more arrangements start on a new page below a five-line gap; fewer continue where the report
  // stands.
  if (w->GetAryTekkinSize() > 2) hanprint::NewPageGap(print, 5);
  SeinouTable(print, list, w, TekkinRows(w, true));
}

void CHanManager::PrintTekkinSeinouHyou(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = SelectedWaku(a);
  if (!print || !list || !w) return;
  // The summary form resets the job's row count, which the list form leaves alone. Both forms
  // share one table routine and differ there just in the rows passed.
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

// Facing report: the bar-check tables of the trapezoid frame over every
// arrangement tried, by limit states and by allowable stresses (direction 1
// the vertical member, direction 2 the horizontal one).
#include <vector>

#include "facing/check/han_manager.h"
#include "facing/check/han_print_text.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_daik.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"

// Prints the bar-check tables of the trapezoid frame, with one row per arrangement. The public
// methods check the selected result, let DaikRows collect either all arrangements or the chosen
// one, and pass them to the limit-state or the allowable-stress table. Each table prints a head,
// the rows of its own kind and a foot, refilling the same slots for each row. DaikStressValues
// fills the four stress slots of one direction; for direction 1 they are not in rising order, the
// steel value going to 632 and the next to 631, so the table must be indexed and not counted up.
void hanprint::DaikStressValues(CStringArray* list, const CHanResTekkinDaikKyoyou& e, int dir) {
  const int d = dir == 0 ? 0 : 1;
  static constexpr int kSlots[2][4] = {{78, 79, 80, 81}, {632, 631, 633, 634}};
  Num(list, kSlots[d][0], e.m_dSigmaS[d], 1);
  Num(list, kSlots[d][1], e.m_dSigmaC[d], 2);
  Num(list, kSlots[d][2], e.m_dTau[d], 3);
  Num(list, kSlots[d][3], e.m_dTauO[d], 2);
}

namespace {

constexpr const char* kDaikei = "Han_1_daikei.gfm";

// Null covers a null array, no selected result and a result of another frame type, so callers need
// a single test.
CHanResultDaik* SelectedDaik(const CHanResultArray* a) {
  return a ? dynamic_cast<CHanResultDaik*>(a->GetSelectResult()) : nullptr;
}

// A ratio of direction dir, or "－" followed by two blanks when its check
// does not apply.
void DaikRatio(CStringArray* list, int index, bool applies, double ratio) {
  // Callers work out the ratio before the call even when the check does not apply; it is then
  // ignored.
  if (applies)
    hanprint::Num(list, index, ratio, 2);
  else
    hanprint::Put(list, index, CString(hanprint::kDash) + "  ");
}


// The limit-state table over the given arrangements (both directions).
void DaikSeinouTable(CInsAll3* print, CStringArray* list, CHanResultDaik* d,
                     const std::vector<const CHanResTekkinDaik*>& rows) {
  const CDataSeinouJudge* judge = &d->m_Judge;
  print->m_nTableRow = 0;
  hanprint::Page(print, kDaikei, "8");
  for (const CHanResTekkinDaik* row : rows) {
    // The cast also gives null for a null row, so a missing chosen arrangement leaves a table with
    // head and foot only.
    const auto* e = dynamic_cast<const CHanResTekkinDaikSeinou*>(row);
    if (!e) continue;
    hanprint::Put(list, 371, e->GetTekkinName(d->m_pDBWaku));
    hanprint::Num(list, 372, e->m_nHonsu, 0);
    hanprint::Num(list, 373, 2 * e->m_nHonsu, 0);
    for (int dir = 0; dir < 2; ++dir) {
      // Each direction takes three slots in a row: 374 to 376 for direction 0 and 377 to 379 for
      // direction 1. Slot 380 is thus free for the verdict on both.
      const int base = dir == 0 ? 374 : 377;
      hanprint::Num(list, base, e->m_M.Get_p(dir), 5);
      DaikRatio(list, base + 1, e->IsJudge_p(judge, dir), e->m_M.Get_syousaMud(dir));
      DaikRatio(list, base + 2, e->IsJudge_Vyd(judge, dir), e->m_V.Get_syousaVyd(dir));
    }
    hanprint::Put(list, 380, hanprint::OkText(e->m_nJudge == 1));
    hanprint::Page(print, kDaikei, "9");
  }
  const double pb = judge->Get_075pb();
  // One limit serves both directions, so it is formatted once and put in two slots. If unset, only
  // the sign is shown.
  const CString limit = hanprint::IsSetValue(pb) ? Format("≦%.5lf", pb) : CString("≦");
  hanprint::Put(list, 396, limit);
  hanprint::Put(list, 398, limit);
  hanprint::Page(print, kDaikei, "10");
}

// The allowable-stress table over the given arrangements; the foot "4"
// follows the rows.
void DaikKyoyouTable(CInsAll3* print, CStringArray* list, CHanResultDaik* d,
                     const std::vector<const CHanResTekkinDaik*>& rows) {
  print->m_nTableRow = 0;
  hanprint::Page(print, kDaikei, "2");
  for (const CHanResTekkinDaik* row : rows) {
    // Limit-state arrangements are skipped here, just as the other table skips allowable-stress
    // ones.
    const auto* e = dynamic_cast<const CHanResTekkinDaikKyoyou*>(row);
    if (!e) continue;
    hanprint::Put(list, 75, e->GetTekkinName(d->m_pDBWaku));
    hanprint::Num(list, 76, e->m_nHonsu, 0);
    hanprint::Num(list, 87, 2 * e->m_nHonsu, 0);
    hanprint::Num(list, 77, e->m_dAs, 1);
    for (int dir = 0; dir < 2; ++dir) hanprint::DaikStressValues(list, *e, dir);
    // These slots have no value in this table; they are overwritten for each row so that nothing
    // left in the shared list shows up.
    hanprint::Put(list, 82, hanprint::kDash);
    hanprint::Put(list, 83, hanprint::kDash);
    hanprint::Put(list, 84, "");
    hanprint::Put(list, 85, hanprint::OkText(e->m_nJudge == 1));
    hanprint::Page(print, kDaikei, "3");
  }
  hanprint::Page(print, kDaikei, "4");
}

// Every arrangement tried, or the chosen one alone.
std::vector<const CHanResTekkinDaik*> DaikRows(CHanResultDaik* d, bool all) {
  // The pointers are borrowed from d, which must outlive the vector and keep its arrangements
  // unchanged while it is in use. Entries may be null, since the tables filter them.
  std::vector<const CHanResTekkinDaik*> rows;
  if (!all) {
    rows.push_back(d->GetResTekkin(-1));
    return rows;
  }
  // Rows follow the index order of the arrangements, and an empty set gives an empty vector.
  for (int i = 0; i < d->GetAryTekkinSize(); ++i) rows.push_back(d->GetResTekkin(i));
  return rows;
}

}  // namespace

void CHanManager::PrintTekkinItiranDaikSeinou(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = SelectedDaik(a);
  if (print && list && d) DaikSeinouTable(print, list, d, DaikRows(d, true));
}

void CHanManager::PrintTekkinItiranDaikKyoyou(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = SelectedDaik(a);
  if (print && list && d) DaikKyoyouTable(print, list, d, DaikRows(d, true));
}

// Same table as the full list, cut down to the chosen arrangement, so a change to DaikSeinouTable
// affects both reports.
void CHanManager::PrintDaikeiSeinouHyou(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = SelectedDaik(a);
  if (print && list && d) DaikSeinouTable(print, list, d, DaikRows(d, false));
}

void CHanManager::PrintDaikeiKyoyouHyou(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = SelectedDaik(a);
  if (print && list && d) DaikKyoyouTable(print, list, d, DaikRows(d, false));
}

// Facing report: the trapezoid-frame report, its heading with the forces,
// shape and materials, and its pages of conditions, ground bearing, working
// loads and member forces.
#include "facing/check/han_manager.h"
#include "facing/check/han_print_frame.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_daik.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"

using hanprint::Num;
using hanprint::Put;

namespace {

// Prints the trapezoid-frame report from the selected result, provided that result is of the
// trapezoid kind. PrintDaikei recalculates it, sizes the slot list and restarts the chapter count,
// then runs the pages in report order, ending with either the limit-state or the allowable-stress
// checks. The pages share the one list, so later ones rely on slots that earlier ones filled.
// Where a vertical member carries nothing, its dashes are put in just for the page that shows them
// and the numbers are written back afterwards.
CHanResultDaik* PrintedDaik(const CHanResultArray* a) { return hanprint::SelectedAs<CHanResultDaik>(a); }

// A length in mm as m rounded half up to 0.001; none stays none.
double DaikMetres(double mm) { return hanprint::IsSetValue(mm) ? f8_45(mm / 1000.0, 0.001) : NO_VALUE; }

// The largest moment and shear of each member, [133]-[136]; those of a
// vertical member that carries nothing read "－" (the stress pages after
// take the values again: nothing carried is nothing stressed).
void DaikMaxima(CStringArray* list, const CHanResMV& mv, bool bareVertical) {
  // Index 0 is the vertical member and index 1 the horizontal one.
  Num(list, 133, mv.GetMmax(0), 2);
  Num(list, 134, mv.GetSmax(0), 2);
  Num(list, 135, mv.GetMmax(1), 2);
  Num(list, 136, mv.GetSmax(1), 2);
  if (!bareVertical) return;
  Put(list, 133, hanprint::kDash);
  Put(list, 134, hanprint::kDash);
}

}  // namespace

// Returns 1 once the pages have been run and 0 when the job, the list or a selected trapezoid
// result is missing, in which case nothing has been changed.
int CHanManager::PrintDaikei(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = PrintedDaik(a);
  if (!print || !list || !d) return 0;
  const double tdDash = m_JoukenCalc.CalcTd_Dash(a->GetTd(0));
  // This must come before the pages, since they read the forces and verdicts held in the result.
  d->CalcDaik(m_JoukenCalc.CalcTo(tdDash), tdDash, 0, 1);
  list->SetSize(kDaikeiListSize);
  // Without the reset, a list used for an earlier report would carry on its chapter numbers.
  hanprint::StartChapters(list);

  const CHanJoukenDaik& c = m_JoukenCalc.m_Daik;
  PrintDaikeiHyoudai(print, list, a);
  // The same switch picks the heading table here and the set of checks further down, so the two
  // stay in step.
  if (c.IsCalcSeinou())
    PrintDaikeiSeinouHyou(print, list, a);
  else
    PrintDaikeiKyoyouHyou(print, list, a);
  PrintHousin(print, list, a);
  PrintDaikeiJouken(print, list, a);
  PrintDaikeiJiban(print, list, a);
  PrintDaikeiSayou(print, list, a);
  PrintDaikeiMomentSendan(print, list, a);
  if (c.IsCalcSeinou()) {
    PrintDaikeiSeinouSyogen(print, list, a);
    PrintDaikeiSeinouMomentTate(print, list, a);
    PrintDaikeiSeinouSendanTate(print, list, a);
    PrintDaikeiSeinouMomentYoko(print, list, a);
    PrintDaikeiSeinouSendanYoko(print, list, a);
    PrintDaikeiSeinouSiatu(print, list, a);
    PrintDaikeiSeinouTugite(print, list, a);
  } else {
    PrintDaikeiKyoyouOuryoku(print, list, a);
    PrintDaikeiKyoyouSiatu(print, list, a);
    PrintDaikeiKyoyouTugite(print, list, a);
  }
  return 1;
}

void CHanManager::PrintDaikeiHyoudai(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = PrintedDaik(a);
  if (!print || !list || !d) return;
  const CHanJoukenDaik& c = m_JoukenCalc.m_Daik;
  const CHanResDaik& g = d->m_ResDaik;
  const CHanResMV& mv = d->m_MV;
  // Decided once, so that the shape slots and the force slots of the heading show dashes together.
  const bool bare = hanprint::BareVertical(d, g, mv);
  hanprint::DesignForces(list, m_JoukenCalc, a->GetTd(0));
  hanprint::ShapeHeading(list, g, bare);
  Num(list, 52, g.Get_b1(), 0);
  Num(list, 53, g.Get_b2(), 0);
  // The metres are rounded before printing because Num only cuts: 1234.6 mm becomes 1.235, where
  // cutting 1.2346 would give 1.234.
  Num(list, 60, DaikMetres(g.Get_b()), 3);
  Num(list, 61, DaikMetres(g.Get_b2()), 3);
  if (c.IsCalcSeinou()) {
    // The trapezoid frame has no stirrups.
    hanprint::SeinouHeading(list, c, false, mv);
    Num(list, 368, mv.GetMd(1), 2);
    Num(list, 369, mv.GetVd(1), 2);
    // SeinouHeading has just written the vertical member's Md and Vd into these two slots, so the
    // dashes have to come after it.
    if (bare) {
      Put(list, 366, hanprint::kDash);
      Put(list, 367, hanprint::kDash);
    }
    hanprint::Page(print, "Han_1_daikei.gfm", "7");
    // Puts the numbers back in place of the dashes for the pages that follow.
    Num(list, 366, mv.GetMd(0), 2);
    Num(list, 367, mv.GetVd(0), 2);
    return;
  }
  hanprint::KyoyouHeading(list, c);
  DaikMaxima(list, mv, bare);
  hanprint::Page(print, "Han_1_daikei.gfm", "1");
  // Called with false to restore the vertical member's numbers; the dashes were meant for the
  // heading alone.
  DaikMaxima(list, mv, false);
}

void CHanManager::PrintDaikeiJouken(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !PrintedDaik(a)) return;
  hanprint::ConditionHead(print, list, m_JoukenCalc, *a);
  hanprint::Page(print, "Han_3_keijyou.gfm", "8");
}

// Does nothing when the ground check is off. No chapter number is used up then, so the chapters
// after it move up by one.
void CHanManager::PrintDaikeiJiban(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = PrintedDaik(a);
  if (!print || !list || !d || d->m_ResDaik.m_bJiban == 0) return;
  const CHanResJiban& ground = d->m_Jiban;
  hanprint::NewPageGap(print, 5);
  Num(list, 30, ground.m_dA, 3);
  Num(list, 31, d->m_ResDaik.m_dQa, 0);
  Num(list, 32, ground.m_dQ, 0);
  hanprint::Judge(list, 33, 34, ground.m_nJudge == 1);
  hanprint::ChapterPage(print, list, "Han_3_keijyou2.gfm", "0");
  // Placed with Page, not ChapterPage, so both blocks stand under one chapter number.
  hanprint::Page(print, "Han_3_keijyou2.gfm", "1");
}

void CHanManager::PrintDaikeiSayou(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = PrintedDaik(a);
  // The final true asks LoadPage to add its note block where an overhang shorter than half the
  // frame width was widened to that half.
  if (print && list && d) hanprint::LoadPage(print, list, m_JoukenCalc.m_Daik, d->m_ResDaik, d->m_MV, true);
}

void CHanManager::PrintDaikeiMomentSendan(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = PrintedDaik(a);
  if (!print || !list || !d) return;
  const CHanResMV& mv = d->m_MV;
  // A vertical member that carries nothing prints as in the cast frame's report.
  hanprint::MomentPages(print, list, m_JoukenCalc.m_Daik, d->m_ResDaik, mv, a);
  // MomentPages handles an idle vertical member itself; this sets the dashes for the page of
  // maxima placed next, and the call after that page takes them out again.
  DaikMaxima(list, mv, hanprint::BareVertical(d, d->m_ResDaik, mv));
  hanprint::NewPageGap(print, 5);
  hanprint::ChapterPage(print, list, "Han_7_moment.gfm", "2");
  DaikMaxima(list, mv, false);
}

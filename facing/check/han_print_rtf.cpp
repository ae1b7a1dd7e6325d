// Facing report: the RT-frame report, limit states only: heading and bar
// table, conditions, loads and member forces as the trapezoid frame has them,
// and the checks of the vertical member with the product's stirrups.
#include "facing/check/han_manager.h"
#include "facing/check/han_print_frame.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_rtf.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"

using hanprint::Num;
using hanprint::Put;

namespace {

// Prints the limit-state report of an RT frame: values go into numbered slots of the shared string
// list, then form blocks are printed from them. PrintRtf recalculates the selected result first
// and then runs the sections one after another, so its call order is the order of the report. The
// sections fetch the selected result again for themselves and print nothing if it is not an RT
// result; those that show bars also need a limit-state bar arrangement. Since the list is shared,
// a slot has to be filled before the page that shows it.
CHanResultRtf* PrintedRtf(const CHanResultArray* a) { return hanprint::SelectedAs<CHanResultRtf>(a); }

// The result is null for a null r, for no arrangement and for an arrangement of another kind. A
// non-null return therefore proves r non-null too, which is why callers test only this pointer
// before using r.
const CHanResTekkinRtfSeinou* RtfBars(CHanResultRtf* r) {
  return r ? dynamic_cast<const CHanResTekkinRtfSeinou*>(r->GetResTekkin(-1)) : nullptr;
}

}  // namespace

// Returns 0 before anything is printed when an argument is null or the selected result is not an
// RT frame. Otherwise it returns 1, even if a section finds no bars and leaves itself out.
int CHanManager::PrintRtf(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultRtf* r = PrintedRtf(a);
  if (!print || !list || !r) return 0;
  // To depends on Td dash, which depends on Td, so the three are worked in this order. CalcRtf
  // then runs on the selected result itself, not on a copy, and has to come before the sections
  // that read r.
  const double tdDash = m_JoukenCalc.CalcTd_Dash(a->GetTd(0));
  r->CalcRtf(m_JoukenCalc.CalcTo(tdDash), tdDash, 0, 1);
  hanprint::StartChapters(list);
  PrintRtfHyoudai(print, list, a);
  PrintRtfSeinouHyou(print, list, a);
  // Shared with the cast frame report; it reads the conditions through GetJoukenFrm and not
  // through m_Rtf.
  PrintHousin(print, list, a);
  PrintRtfJouken(print, list, a);
  PrintRtfJiban(print, list, a);
  PrintRtfSayou(print, list, a);
  PrintRtfMomentSendan(print, list, a);
  PrintRtfSeinouSyogen(print, list, a);
  PrintRtfSeinouMoment(print, list, a);
  PrintRtfSeinouSendan(print, list, a);
  PrintRtfSeinouSiatu(print, list, a);
  PrintRtfSeinouTugite(print, list, a);
  return 1;
}

void CHanManager::PrintRtfHyoudai(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultRtf* r = PrintedRtf(a);
  if (!print || !list || !r) return;
  const CHanJoukenRtf& c = m_JoukenCalc.m_Rtf;
  const CHanResRtf& g = r->m_ResRtf;
  hanprint::DesignForces(list, m_JoukenCalc, a->GetTd(0));
  hanprint::ShapeHeading(list, g, hanprint::BareVertical(r, g, r->m_MV));
  const double b = g.Get_b();
  // The unset test comes before the division, because an unset value divided by 1000 would no
  // longer be recognised as unset. A width of 1234.6 becomes 1.2346 and prints as 1.235.
  Num(list, 52, hanprint::IsSetValue(b) ? f8_45(b / 1000.0, 0.001) : NO_VALUE, 3);
  Put(list, 53, g.m_Rtf.m_strName);
  Num(list, 54, g.Get_b1(), 0);
  Num(list, 55, g.Get_b2(), 0);
  // Without the limit-state calculation no page is printed here, though the slots above have
  // already been filled.
  if (!c.IsCalcSeinou()) return;
  hanprint::SeinouHeading(list, c, r->IsUseStirrup() != 0, r->m_MV);
  hanprint::Page(print, "Han_1_nori.gfm", "13");
}

// A table of one row for the chosen arrangement: head "8", row "9", foot "10". The limits of the
// foot are filled only after the row is printed.
void CHanManager::PrintRtfSeinouHyou(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultRtf* r = PrintedRtf(a);
  const CHanResTekkinRtfSeinou* e = RtfBars(r);
  if (!print || !list || !e) return;
  const CDataSeinouJudge* judge = &r->m_Judge;
  const bool stirrups = r->IsUseStirrup() != 0;
  const char* form = "Han_1_nori.gfm";
  print->m_nTableRow = 0;
  hanprint::Page(print, form, "8");
  Put(list, 371, e->GetTekkinName(r->m_pDBWaku));
  Num(list, 372, e->m_nHonsu, 0);
  // The second count is twice the first: 4 bars print as 4 and 8.
  Num(list, 373, 2 * e->m_nHonsu, 0);
  if (stirrups) {
    Put(list, 374, e->GetStirrupName(r->m_pDBWaku));
    // Stirrups may be in use and still not fit; the spacing then gives way to a text, while the
    // shear strength below is printed all the same.
    if (e->m_bStirrup != 0)
      Num(list, 375, e->m_dKankaku, 0);
    else
      Put(list, 375, "配置不可");
    Num(list, 378, e->m_V.Get_Vyd(0), 2);
  } else {
    Put(list, 374, hanprint::kDash);
    Put(list, 375, hanprint::kDash);
    Put(list, 378, hanprint::DashBlanks(3));
  }
  Num(list, 376, e->m_M.Get_p(0), 5);
  if (e->IsJudge_p(judge))
    Num(list, 377, e->m_M.Get_syousaMud(0), 2);
  else
    Put(list, 377, hanprint::DashBlanks(2));
  // Without stirrups the shear ratio is printed unconditionally. The dash appears only when
  // stirrups are used and their check does not apply.
  if (!stirrups || e->IsJudge_Vyd(judge))
    Num(list, 379, e->m_V.Get_syousaVyd(0), 2);
  else
    Put(list, 379, hanprint::DashBlanks(2));
  // Only the value 1 passes; any other state of the judgement prints as a failure.
  Put(list, 380, hanprint::OkText(e->m_nJudge == 1));
  hanprint::Page(print, form, "9");
  const double pb = judge->Get_075pb();
  // An unset limit leaves the bare sign, so the placeholder value never reaches the page. A limit
  // of 0.02 prints as "≦0.02000".
  Put(list, 396, hanprint::IsSetValue(pb) ? Format("≦%.5lf", pb) : CString("≦"));
  const double vwcd = judge->GetSyousaVwcd();
  if (!stirrups)
    Put(list, 398, hanprint::DashBlanks(3));
  else
    Put(list, 398, hanprint::IsSetValue(vwcd) ? Format("≦%.2lf", vwcd) : CString("≦"));
  hanprint::Page(print, form, "10");
}

void CHanManager::PrintRtfJouken(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !PrintedRtf(a)) return;
  hanprint::ConditionHead(print, list, m_JoukenCalc, *a);
  hanprint::Page(print, "Han_3_keijyou2.gfm", "9");
  hanprint::ConditionAllowable(print, list, m_JoukenCalc.m_Rtf);
}

// The RT frame has no ground under its members to check.
void CHanManager::PrintRtfJiban(CInsAll3*, CStringArray*, CHanResultArray*) {}

void CHanManager::PrintRtfSayou(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultRtf* r = PrintedRtf(a);
  if (print && list && r) hanprint::LoadPage(print, list, m_JoukenCalc.m_Rtf, r->m_ResRtf, r->m_MV, false);
}

void CHanManager::PrintRtfMomentSendan(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultRtf* r = PrintedRtf(a);
  if (!print || !list || !r) return;
  hanprint::MomentPages(print, list, m_JoukenCalc.m_Rtf, r->m_ResRtf, r->m_MV, a);
  // The maxima of direction 0 are put after the moment pages and before the chapter page that
  // follows.
  Num(list, 133, r->m_MV.GetMmax(0), 2);
  Num(list, 134, r->m_MV.GetSmax(0), 2);
  hanprint::NewPageGap(print, 5);
  hanprint::ChapterPage(print, list, "Han_7_moment.gfm", "0");
}

void CHanManager::PrintRtfSeinouSyogen(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultRtf* r = PrintedRtf(a);
  const CHanResTekkinRtfSeinou* e = RtfBars(r);
  if (!print || !list || !e) return;
  const CHanJoukenRtf& c = m_JoukenCalc.m_Rtf;
  const CDataTokusei& t = c.m_Tokusei;
  const CDataRtf& row = r->m_ResRtf.m_Rtf;
  const char* form = "Han_13_seinou.gfm";
  print->SetReturn();
  Put(list, 301, c.GetWakuzaiName(false) + "の設計基準強度（圧縮強度の特性値）");
  Put(list, 311, t.m_strTekkin + "  " + e->GetTekkinName(r->m_pDBWaku));
  Num(list, 312, hanprint::FrameBar(r->m_pDBWaku, e->m_nTekkin).m_dPhi, 0);
  Num(list, 313, e->m_nHonsu, 0);
  Num(list, 314, e->m_dAs, 1);
  Num(list, 315, t.m_dFyk, 0);
  Num(list, 316, t.m_dEs, 0);
  // The widths cut to whole millimetres; an unset width reads 0.
  auto whole = [](double v) { return hanprint::IsSetValue(v) ? static_cast<int>(v) : 0; };
  // Widths of 250.7 and 300 print as "(250 - 300)" after the name. The conversion to int is also
  // what the %d format requires.
  Put(list, 317, row.m_strName + Format("(%d - %d)", whole(row.m_dJoumen), whole(row.m_dKamen)));
  Num(list, 332, row.m_dKaburiMin, 0);
  hanprint::ChapterPage(print, list, form, "13");
  hanprint::StirrupData(print, list, t, *e, r->m_pDBWaku, r->IsUseStirrup() != 0);
  Num(list, 361, r->m_MV.GetM_Dash(0), 2);
  Num(list, 362, r->m_MV.GetV_Dash(0), 2);
  hanprint::Page(print, form, "5");
  hanprint::Page(print, form, "7");
}

void CHanManager::PrintRtfSeinouMoment(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultRtf* r = PrintedRtf(a);
  const CHanResTekkinRtfSeinou* e = RtfBars(r);
  if (print && list && e) hanprint::OneDirectionMoment(print, list, m_JoukenCalc.m_Rtf, r->m_Judge, *e, "13");
}

void CHanManager::PrintRtfSeinouSendan(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultRtf* r = PrintedRtf(a);
  const CHanResTekkinRtfSeinou* e = RtfBars(r);
  if (print && list && e)
    hanprint::OneDirectionShear(print, list, m_JoukenCalc.m_Rtf, r->m_Judge, *e, r->IsUseStirrup() != 0);
}

void CHanManager::PrintRtfSeinouSiatu(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultRtf* r = PrintedRtf(a);
  // The two block lists differ only in their middle block, 13 or 14. Bars are not fetched here, so
  // a missing arrangement does not suppress this section.
  if (print && list && r)
    hanprint::SiatuPages(print, list, m_JoukenCalc.m_Rtf, *r, "12,13,4", "12,14,4", r->m_ResRtf.m_bSiatu == 1);
}

void CHanManager::PrintRtfSeinouTugite(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultRtf* r = PrintedRtf(a);
  const CHanResTekkinRtfSeinou* e = RtfBars(r);
  if (!print || !list || !e) return;
  const CString m = m_JoukenCalc.m_Rtf.GetWakuzaiName(false);
  const char* form = "Han_12_tugite.gfm";
  print->SetReturn();
  Put(list, 521, m + "の設計基準強度");
  Put(list, 522, m + "の材料係数");
  Put(list, 523, m + "の設計付着強度");
  Put(list, 531, hanprint::BarCount(e->GetTekkinName(r->m_pDBWaku), e->m_nHonsu));
  CString notes;
  Num(list, 532, e->m_dFbod, 3);
  // The note starts with a comma because it is appended to block "11" below: the list becomes
  // "11,12" when the two bond strengths differ and stays "11" when they agree.
  if (!e->IsSame_fbod()) notes += ",12";
  Num(list, 533, e->Get_fbod(), 3);
  // The cover the RT section gives kc with.
  const bool stirrups = r->IsUseStirrup() != 0;
  // Without stirrups their area and spacing are passed as unset, so that figures still held by the
  // arrangement do not enter the formula.
  hanprint::LapFormulaValues(list, hanprint::FrameBar(r->m_pDBWaku, e->m_nTekkin).m_dPhi, r->m_Judge.m_dFyd,
                             stirrups ? e->m_dAw : NO_VALUE, stirrups ? e->m_dKankaku : NO_VALUE,
                             r->m_ResRtf.m_Rtf.m_dKaburiMin);
  Num(list, 537, e->m_dKc, 3);
  Num(list, 538, e->m_dAlpha, 1);
  Num(list, 539, e->m_dTugite, 0);
  hanprint::ChapterPage(print, list, form, "11" + notes);
  // The stirrup lap has its own slots, filled before block "6". Both branches end with block 13,
  // followed by 14 with stirrups or 15 without.
  if (stirrups) {
    hanprint::StirrupLap(list, e->GetStirrupName(r->m_pDBWaku), e->m_nStirrup, e->m_nStirrupHonsu, r->m_pDBWaku);
    hanprint::Page(print, form, "6");
    hanprint::Page(print, form, "13,14");
  } else {
    hanprint::Page(print, form, "13,15");
  }
}

// Facing report: the trapezoid frame's checks of the chosen bar design, by
// allowable stresses (stresses of both members with the trapezoid's neutral
// axis, bearing, laps) and by limit states (design data, bending and shear
// of the vertical and the horizontal members, bearing, laps). Each limit-state
// page lists a note block for every coefficient off its standard value.
//
// The neutral axis of the trapezoidal member is the root of
// k^3 + r k^2 + s k + t = 0 by the trigonometric method: E and F are its
// reduced coefficients, FE = F^2 + E^3, U the angle, y1..y3 the reduced roots
// and k1..k3 the roots.
#include "facing/check/han_manager.h"
#include "facing/check/han_print_frame.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_daik.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"

using hanprint::Num;
using hanprint::Put;

namespace {

// Prints the checks of the chosen bar design for the trapezoid frame, by allowable stresses or by
// limit states. Each page function fetches the selected result and its bar design, returns without
// printing if either is missing or of another kind, fills the slots and then places the blocks.
// Both members use many of the same slots, so the vertical member's pages are placed before the
// horizontal member's values overwrite them. In the limit-state set the horizontal bending page
// also reuses values left by the vertical one, so the order of calls in PrintDaikei must be kept.
// Block lists are strings such as "0,1", to which notes are appended with a leading comma.
CHanResultDaik* CheckedDaik(const CHanResultArray* a) { return hanprint::SelectedAs<CHanResultDaik>(a); }

// The cast gives null when there is no design or it belongs to the limit-state method, and the
// callers then print nothing.
const CHanResTekkinDaikKyoyou* DaikKyoyouBars(CHanResultDaik* d) {
  return d ? dynamic_cast<const CHanResTekkinDaikKyoyou*>(d->GetResTekkin(-1)) : nullptr;
}
// Counterpart of DaikKyoyouBars for the limit-state method; a design made for allowable stresses
// gives null here.
const CHanResTekkinDaikSeinou* DaikSeinouBars(CHanResultDaik* d) {
  return d ? dynamic_cast<const CHanResTekkinDaikSeinou*>(d->GetResTekkin(-1)) : nullptr;
}

// A value rounded half up to step; none stays none.
double DaikRounded(double v, double step) { return hanprint::IsSetValue(v) ? f8_45(v, step) : NO_VALUE; }

// The neutral-axis values of the horizontal member: [606] p, [607] β,
// [608]-[612], [614]-[619] and [624]-[626] (y and k rounded half up).
void CubicValues(CStringArray* list, const CDataDaikYokoSyousa& q, double p, double beta) {
  Num(list, 606, p, 5);
  Num(list, 607, beta, 3);
  Num(list, 608, q.m_b, 3);
  Num(list, 609, q.m_c, 3);
  Num(list, 610, q.m_d, 3);
  Num(list, 611, q.m_P, 3);
  Num(list, 612, q.m_Q, 3);
  Num(list, 614, q.m_D, 3);
  for (int i = 0; i < 3; ++i) {
    // Rounded to the step of the decimals shown, because Num cuts: a root of 12.348 reads 12.35
    // rather than 12.34. The three roots fill 615 to 617 and 624 to 626.
    Num(list, 615 + i, DaikRounded(q.m_y[i], 0.001), 3);
    Num(list, 624 + i, DaikRounded(q.m_k[i], 0.01), 2);
  }
  // The sign is turned only on a set value; a negated NO_VALUE could pass for an ordinary number
  // and be printed.
  Num(list, 618, hanprint::IsSetValue(q.m_P) ? -q.m_P : NO_VALUE, 3);
  Num(list, 619, q.m_theta, 4);
}

// One direction's stresses in their slots and their four judgement pairs
// [65]-[72].
void DaikStressJudges(CStringArray* list, const CHanResTekkinDaikKyoyou& e, const CDataOuryoku& o, int dir) {
  // Both directions write the same judgement slots, so the pages of one must be placed before this
  // is called for the other.
  hanprint::DaikStressValues(list, e, dir);
  // A stress passes when it is there and does not exceed its allowable value.
  auto atMost = [](double stress, double allowable) {
    // A value that is not set fails the check, and a stress equal to its allowable value passes.
    return hanprint::IsSetValue(stress) && hanprint::IsSetValue(allowable) && stress <= allowable;
  };
  hanprint::Judge(list, 65, 66, atMost(e.m_dSigmaS[dir], o.m_dSigmaSa));
  hanprint::Judge(list, 67, 68, atMost(e.m_dSigmaC[dir], o.m_dSigmaCa));
  hanprint::Judge(list, 69, 70, atMost(e.m_dTau[dir], o.m_dTauCa));
  hanprint::Judge(list, 71, 72, atMost(e.m_dTauO[dir], o.m_dTauOa));
}

}  // namespace

void CHanManager::PrintDaikeiKyoyouOuryoku(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = CheckedDaik(a);
  const CHanResTekkinDaikKyoyou* e = DaikKyoyouBars(d);
  // Testing e covers d as well, since a null result gives a null bar design.
  if (!print || !list || !e) return;
  const CHanJoukenDaik& c = m_JoukenCalc.m_Daik;
  const CString m = c.GetWakuzaiName(false);
  const char* first = "Han_8_ouryoku.gfm";
  const char* second = "Han_9_ouryoku.gfm";
  print->SetReturn();
  // Slot 61 held the heading's width in metres until now; from here on it is a label.
  Put(list, 61, m + "の圧縮応力度");
  Put(list, 62, m + "のせん断応力度");
  Put(list, 63, "鉄筋と" + m + "の付着応力度");
  Put(list, 64, m + "の負担するせん断力");
  hanprint::KyoyouHeading(list, c);  // the allowable values of the check lines
  DaikStressJudges(list, *e, c.m_Ouryoku, 0);
  // FrameBar returns a copy, and a default bar when the index has no row in the table, so the
  // fields are tested before they are used.
  const CDataTekkin bar = hanprint::FrameBar(d->m_pDBWaku, e->m_nTekkin);
  const bool perimeter = hanprint::IsSetValue(bar.m_dPerimeter);
  Num(list, 85, hanprint::BarAreaMm2(bar), 2);
  // The factor 10 turns cm into mm, just as BarAreaMm2 uses 100 for the area: a perimeter of 4.0
  // prints as 40, and four such bars give 400 in slot 603.
  Num(list, 86, perimeter ? bar.m_dPerimeter * 10.0 : NO_VALUE, 0);
  Num(list, 140, e->m_dP[0], 5);
  Num(list, 141, e->m_dK[0], 5);
  Num(list, 142, e->m_dJ, 3);
  Num(list, 143, e->m_dK2p, 2);
  Num(list, 601, perimeter ? bar.m_dPerimeter * 10.0 : NO_VALUE, 0);
  Num(list, 603, perimeter ? bar.m_dPerimeter * 10.0 * e->m_nHonsu : NO_VALUE, 0);
  hanprint::ChapterPage(print, list, first, "3");
  hanprint::NewPageGap(print, 5);
  // Continues the chapter opened just before, so it is placed without a new number.
  hanprint::Page(print, first, "1");
  hanprint::Page(print, second, "0");
  // The trapezoid's vertical member takes its shear stress on j·d and its
  // bond on the perimeter of all its bars, whatever the shear switch.
  hanprint::Page(print, second, "1");
  hanprint::Page(print, second, "14");
  // Selects the closing block: 10 when the shear stress is within the allowable value, 15 when it
  // exceeds it. Here a stress or allowable value that is not set selects 10, while the judgement
  // pairs count it as failed.
  const bool shearOk = !hanprint::IsSetValue(e->m_dTau[0]) || !hanprint::IsSetValue(c.m_Ouryoku.m_dTauCa) ||
                       e->m_dTau[0] <= c.m_Ouryoku.m_dTauCa;
  hanprint::Page(print, second, shearOk ? "10" : "15");

  const CHanResDaik& g = d->m_ResDaik;
  // The horizontal member starts here. The vertical member's pages are already placed, so index 1
  // may now overwrite the shared slots.
  Num(list, 605, g.Get_bd(), 0);
  CubicValues(list, e->m_Syousa, e->m_dP[1], e->m_dBeta);
  Num(list, 627, e->m_dK[1], 2);
  Num(list, 628, e->m_dX, 2);
  const double rowBd = g.m_Daik.Get_bd();
  const double b1 = g.Get_b1();
  // The difference is formed only when both widths are set; otherwise the slot is left empty.
  Num(list, 635, hanprint::IsSetValue(rowBd) && hanprint::IsSetValue(b1) ? rowBd - b1 : NO_VALUE, 0);
  DaikStressJudges(list, *e, c.m_Ouryoku, 1);
  // Each of the three horizontal blocks opens a chapter of its own, unlike the vertical member's
  // pages, which share one.
  hanprint::ChapterPage(print, list, first, "5");
  hanprint::NewPageGap(print, 5);
  hanprint::ChapterPage(print, list, first, "6");
  hanprint::NewPageGap(print, 5);
  hanprint::ChapterPage(print, list, first, "8");
}

// SiatuPages takes the first block list when the result deducts the box-out and the second when it
// does not. The last argument governs only the bearing page; a plate page is still printed when
// the frame has a plate.
void CHanManager::PrintDaikeiKyoyouSiatu(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = CheckedDaik(a);
  if (print && list && d)
    hanprint::SiatuPages(print, list, m_JoukenCalc.m_Daik, *d, "6,7,9", "6,8,9", d->m_ResDaik.m_bSiatu == 1);
}

void CHanManager::PrintDaikeiKyoyouTugite(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = CheckedDaik(a);
  const CHanResTekkinDaikKyoyou* e = DaikKyoyouBars(d);
  if (!print || !list || !e) return;
  print->SetReturn();
  // Fills the allowable values again so that this page does not depend on what the pages before it
  // left in those slots.
  hanprint::KyoyouHeading(list, m_JoukenCalc.m_Daik);  // τoa and σsa of ld's formula
  Put(list, 181, "鉄筋と" + m_JoukenCalc.m_Daik.GetWakuzaiName(false) + "の許容付着応力度");
  Num(list, 182, hanprint::FrameBar(d->m_pDBWaku, e->m_nTekkin).m_dPhi, 0);
  Num(list, 183, e->m_dTugite, 0);
  hanprint::ChapterPage(print, list, "Han_12_tugite.gfm", "0");
}

void CHanManager::PrintDaikeiSeinouSyogen(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = CheckedDaik(a);
  const CHanResTekkinDaikSeinou* e = DaikSeinouBars(d);
  if (!print || !list || !e) return;
  const CHanJoukenDaik& c = m_JoukenCalc.m_Daik;
  const CDataTokusei& t = c.m_Tokusei;
  const CString m = c.GetWakuzaiName(false);
  const char* form = "Han_13_seinou.gfm";
  const CDataTekkin bar = hanprint::FrameBar(d->m_pDBWaku, e->m_nTekkin);
  print->SetReturn();
  // Replaces the shorter label the heading wrote in this slot, so later pages that use it get the
  // longer one.
  Put(list, 301, m + "の設計基準強度（圧縮強度の特性値）");
  Put(list, 311, t.m_strTekkin + "  " + e->GetTekkinName(d->m_pDBWaku));
  Num(list, 312, bar.m_dPhi, 0);
  Num(list, 313, e->m_nHonsu, 0);
  Num(list, 314, e->m_dAs, 1);
  Num(list, 315, t.m_dFyk, 0);
  Num(list, 316, t.m_dEs, 0);
  // GetHaitiL is asked only with a set diameter, so NO_VALUE never enters its calculation.
  Num(list, 331, hanprint::IsSetValue(bar.m_dPhi) ? d->m_ResDaik.GetHaitiL(bar.m_dPhi) : NO_VALUE, 0);
  Num(list, 332, e->m_dC, 0);
  Num(list, 333, e->m_dA1, 0);
  Num(list, 334, e->m_dA2, 0);
  Put(list, 641, m + "のヤング係数");
  Num(list, 642, t.m_dEc, 1);
  hanprint::ChapterPage(print, list, form, "9");
  // These are the forces of both members, index 0 vertical and index 1 horizontal, and are needed
  // by the two blocks that follow under the same chapter.
  Num(list, 361, d->m_MV.GetM_Dash(0), 2);
  Num(list, 362, d->m_MV.GetV_Dash(0), 2);
  Num(list, 363, d->m_MV.GetM_Dash(1), 2);
  Num(list, 364, d->m_MV.GetV_Dash(1), 2);
  hanprint::Page(print, form, "10");
  hanprint::Page(print, form, "11");
}

void CHanManager::PrintDaikeiSeinouMomentTate(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = CheckedDaik(a);
  const CHanResTekkinDaikSeinou* e = DaikSeinouBars(d);
  if (!print || !list || !e) return;
  const CHanJoukenDaik& c = m_JoukenCalc.m_Daik;
  const CDataSeinouJudge& judge = d->m_Judge;
  const CDataSyukyokuM& m = e->m_M;
  print->SetReturn();
  // Decides the wording of the steel ratio check and, through CapacityValues, whether the moment
  // check is printed at all.
  const bool ductile = e->IsJudge_p(&judge, 0);
  CString notes = hanprint::BalanceRatio(list, c, judge, m.Get_p(0), ductile);
  // With α off its standard value the notes are ",3", so "0,1" becomes "0,1,3".
  hanprint::ChapterPage(print, list, "Han_14_seinou2.gfm", hanprint::ByMaterial(c, "0,1", "0,2") + notes);
  // The notes are assigned anew, so those of the ratio page do not carry over. They end in ",11"
  // with the moment check filled in when ductile, and in ",10" otherwise.
  notes = hanprint::CapacityValues(list, m, 0, ductile, e->IsJudge_Mud(&judge, 0));
  hanprint::Page(print, "Han_14_seinou.gfm", hanprint::ByMaterial(c, "6,7", "6,8") + notes);
}

// Must run after the vertical bending page: slots 401 to 412 and the limits in 422 and 423 are
// taken as that page left them, and only the ratio, its wording and the horizontal member's own
// values are written here.
void CHanManager::PrintDaikeiSeinouMomentYoko(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = CheckedDaik(a);
  const CHanResTekkinDaikSeinou* e = DaikSeinouBars(d);
  if (!print || !list || !e) return;
  const CHanJoukenDaik& c = m_JoukenCalc.m_Daik;
  const CDataSeinouJudge& judge = d->m_Judge;
  const CDataSyukyokuM& m = e->m_M;
  const char* form = "Han_14_seinou2.gfm";
  print->SetReturn();
  Num(list, 605, d->m_ResDaik.Get_bd(), 0);
  Num(list, 421, m.Get_p(1), 5);
  const bool ductile = e->IsJudge_p(&judge, 1);
  // Only the wording is renewed; BalanceRatio would write the shared values a second time.
  hanprint::RatioTexts(list, c, ductile);
  CubicValues(list, e->m_Syousa, m.Get_p(1), m.Get_beta(1));
  Num(list, 627, m.m_dK, 2);
  Num(list, 651, m.m_dN, 3);
  // The vertical page's α and ε'cu values stand; only their notes are asked again.
  CString notes;
  // The same coefficients are noted as on the vertical page, but this form has them in blocks 9
  // and 10 instead of 3 and 4.
  if (!judge.IsSame_alpha()) notes += ",9";
  if (!judge.IsSame_ecu()) notes += ",10";
  hanprint::ChapterPage(print, list, form, hanprint::ByMaterial(c, "6,7", "6,8") + notes);
  print->SetReturn();
  hanprint::Page(print, form, "11");
  hanprint::NewPageGap(print, 5);
  Num(list, 662, m.m_dMc, 2);
  Num(list, 664, m.m_dMs, 2);
  Num(list, 451, m.Get_Mu(1), 2);
  Num(list, 452, m.Get_Mud(1), 2);
  // The moment check is filled in only for a ductile section. Otherwise slots 453 to 455 still
  // hold older text, and block 14 is placed instead of 15.
  if (ductile) {
    Num(list, 453, m.Get_syousaMud(1), 2);
    hanprint::Judge(list, 454, 455, e->IsJudge_Mud(&judge, 1));
    // Assigned, not appended: the α and ε'cu notes belong to the page already placed.
    notes = ",15";
  } else {
    notes = ",14";
  }
  hanprint::Page(print, form, "13" + notes);
}

namespace {

// The shear pages of direction dir; [367] is that direction's Vd.
void DaikShearPages(CInsAll3* print, CStringArray* list, const CHanJoukenDaik& c, CHanResultDaik* d,
                    const CHanResTekkinDaikSeinou& e, int dir) {
  const CDataSyukyokuV& v = e.m_V;
  print->SetReturn();
  const CString notes = hanprint::ShearValues(list, v, dir);
  // The heading left the vertical member's Vd here, so the slot has to be set for each direction
  // before its page is placed.
  Num(list, 367, d->m_MV.GetVd(dir), 2);
  Put(list, 547, dir == 0 ? "（縦枠）" : "（横枠）");
  // The notes name the coefficients off their standard value: with only βd changed, "0,1,6"
  // becomes "0,1,6,4".
  hanprint::ChapterPage(print, list, "Han_15_seinou2.gfm", hanprint::ByMaterial(c, "0,1,6", "0,2,7") + notes);
  hanprint::Page(print, "Han_16_seinou.gfm", hanprint::ByMaterial(c, "3", "4"));
  // The check values are filled last because only the final block, 10, is left to place; all three
  // pages stay in one chapter.
  Num(list, 511, v.Get_syousaVyd(dir), 2);
  hanprint::Judge(list, 512, 513, e.IsJudge_Vyd(&d->m_Judge, dir));
  hanprint::Page(print, "Han_16_seinou.gfm", "10");
}

}  // namespace

void CHanManager::PrintDaikeiSeinouSendanTate(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = CheckedDaik(a);
  const CHanResTekkinDaikSeinou* e = DaikSeinouBars(d);
  if (print && list && e) DaikShearPages(print, list, m_JoukenCalc.m_Daik, d, *e, 0);
}

// Runs after the vertical shear pages and overwrites their slots with the values of direction 1.
void CHanManager::PrintDaikeiSeinouSendanYoko(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = CheckedDaik(a);
  const CHanResTekkinDaikSeinou* e = DaikSeinouBars(d);
  if (print && list && e) DaikShearPages(print, list, m_JoukenCalc.m_Daik, d, *e, 1);
}

void CHanManager::PrintDaikeiSeinouSiatu(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = CheckedDaik(a);
  // Same pages as in the allowable-stress report, but with block 10 in place of 9 at the end of
  // either list.
  if (print && list && d)
    hanprint::SiatuPages(print, list, m_JoukenCalc.m_Daik, *d, "6,7,10", "6,8,10", d->m_ResDaik.m_bSiatu == 1);
}

void CHanManager::PrintDaikeiSeinouTugite(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultDaik* d = CheckedDaik(a);
  const CHanResTekkinDaikSeinou* e = DaikSeinouBars(d);
  if (!print || !list || !e) return;
  const CString m = m_JoukenCalc.m_Daik.GetWakuzaiName(false);
  print->SetReturn();
  Put(list, 521, m + "の設計基準強度");
  Put(list, 522, m + "の材料係数");
  Put(list, 523, m + "の設計付着強度");
  // BarCount joins name and number, so four bars named D13 read "D13 - 4本"; a negative count gives
  // a dash.
  Put(list, 531, hanprint::BarCount(e->GetTekkinName(d->m_pDBWaku), e->m_nHonsu));
  CString notes;
  Num(list, 532, e->m_dFbod, 3);
  // The note is added when the bond strength is off its standard value, making the block list
  // "4,5". The value used in the check goes to slot 533 either way.
  if (!e->IsSame_fbod()) notes += ",5";
  Num(list, 533, e->Get_fbod(), 3);
  // The two NO_VALUE arguments empty slots 526 and 527, so nothing from an earlier page can show
  // there.
  hanprint::LapFormulaValues(list, hanprint::FrameBar(d->m_pDBWaku, e->m_nTekkin).m_dPhi, d->m_Judge.m_dFyd, NO_VALUE,
                             NO_VALUE, e->m_dCDash);
  Num(list, 537, e->m_dCPhi, 3);
  Num(list, 538, e->m_dAlpha, 1);
  Num(list, 539, e->m_dTugite, 0);
  hanprint::ChapterPage(print, list, "Han_12_tugite.gfm", "4" + notes);
  // Stays in the lap chapter just opened, so the chapter number is not raised.
  hanprint::Page(print, "Han_12_tugite.gfm", "7,9");
}

/*
 * Runs the ground, bearing and plate checks of a frame facing and turns their records into a
 * judgement, estimate figures and drawing sizes. CalcChecks lets each check run only after its
 * gate has passed, and a gate that fails clears the record. GetAllJudge later reads those records
 * together with the bar design, so it must follow a calculation. Geometry, conditions, bars and
 * prices come from the derived kind through virtual calls.
 */
#include "facing/check/han_result_frame.h"

#include "facing/check/frame_math.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_res_frame.h"
#include "platform/core/format.h"

using namespace talverd::frame;

// A range without members passes at once, whatever its records hold. Otherwise the first failure
// decides, and the plate record is not consulted.
int CHanResultFrame::GetAllJudge(CHanHokyoArray* rows) {
  if (m_nHokyoNum < 1) return 1;
  if (BarJudge() != 1) return 0;
  if (HasJiban() && m_Jiban.m_nJudge != 1) return 0;
  if (m_Siatu.m_nJudge != 1) return 0;
  return CheckInHan(rows) == 1 ? 1 : 0;
}

int CHanResultFrame::CheckInHan(CHanHokyoArray* /*rows*/) {
  // Missing range lengths count as a pass, so CheckInFrame is asked only when all three are set.
  if (!IsSet(m_dAreaL) || !IsSet(m_dHariU) || !IsSet(m_dHariD)) return 1;
  return CheckInFrame() ? 1 : 0;
}

void CHanResultFrame::GetDrawL(double* first, double* second) {
  const CHanResFrame* g = Frame();
  const double la = g->m_dLa[0];
  const double total = g->CalcTotalLengReal(0);
  if (first) *first = la;
  // With la 0.5 and a total of 3.2 the second length is 2.7; if either is unset, so is the result.
  if (second) *second = IsSet(la) && IsSet(total) ? total - la : NO_VALUE;
}

int CHanResultFrame::CheckJiban(double To) {
  const CHanResFrame* g = Frame();
  // With the flag off the answer is 1 even when To is unset, so the calculation is still called.
  // With it on, a missing input clears the record, and no result of an earlier run remains.
  if (g->m_bJiban == 0 || (IsSet(To) && g->CheckJiban())) return 1;
  m_Jiban.InitData();
  return 0;
}

int CHanResultFrame::CheckSiatu(double To) {
  const CHanResFrame* g = Frame();
  if (g->m_bSiatu == 0 || (IsSet(To) && g->CheckSiatu())) return 1;
  m_Siatu.InitData();
  return 0;
}

int CHanResultFrame::CheckPlate(double To) {
  // No flag can switch this check off here, so an unset To or a failed input check clears the
  // record.
  if (IsSet(To) && Frame()->CheckPlate()) return 1;
  m_Plate.InitData();
  return 0;
}

void CHanResultFrame::CalcJiban(double To) { m_Jiban.Calc(To, Frame()); }
void CHanResultFrame::CalcSiatu(double To) { m_Siatu.Calc(To, Conditions(), Frame()); }
void CHanResultFrame::CalcPlate(double To) { m_Plate.Calc(To, Frame()); }

void CHanResultFrame::CalcChecks(double To) {
  // HasJiban is asked first, so a kind without a ground check leaves m_Jiban untouched.
  if (HasJiban() && CheckJiban(To)) CalcJiban(To);
  if (CheckSiatu(To)) CalcSiatu(To);
  if (CheckPlate(To)) CalcPlate(To);
}

void CHanResultFrame::InitFrameKekka() {
  m_MV.InitData();
  m_Judge.InitData();
  m_Jiban.InitData();
  m_Siatu.InitData();
  m_Plate.InitData();
}

void CHanResultFrame::CopyFrameKekka(const CHanResultFrame& other) {
  m_MV = other.m_MV;
  m_Jiban = other.m_Jiban;
  m_Siatu = other.m_Siatu;
  m_Plate = other.m_Plate;
}

bool CHanResultFrame::IsSeinou() const {
  const CHanJoukenFrm* j = Conditions();
  return j && j->IsCalcSeinou();
}

void CHanResultFrame::ZeroOverhangs(int version, bool always) {
  // The archive's direction is not looked at here, so callers must make sure they are reading. A
  // file of version 1117 with m_bHaridasi 0 gets zeros, while one of 1118 keeps its values.
  // Missing conditions count as overhangs not designed.
  if (version >= 1118) return;
  const CHanJoukenFrm* j = Conditions();
  if (!always && j && j->m_bHaridasi != 0) return;
  CHanResFrame* g = Frame();
  g->Setla(0, 0.0);
  g->Setlb(0, 0.0);
  g->Setla(1, 0.0);
  g->Setlb(1, 0.0);
}

void CHanResultFrame::SetGaisanParam(double* /*positions*/, CString* s1, CString* s2, CString* s3, double* d1,
                                     double* d2, double* d3, double* d4, int* i1, int* i2, int* /*i3*/, int* /*i4*/,
                                     int* /*i5*/, double* e1, double* /*e2*/, double* /*e3*/) {
  const double totalLength = GaisanLength();
  if (s1) *s1 = Format("範囲 %d", m_nAreaNo + 1);
  // A range without members of its own is in the facing list "枠のみ" with no
  // main bars: the estimate names its section so, the price being the
  // section's (its bars stand in its own report, checked with another
  // range's force).
  if (s2) *s2 = m_nHokyoNum == 0 ? Format("%.0lf×%.0lf  枠のみ", Frame()->Get_b(), Frame()->Get_h()) : GetHanSizeName();
  if (s3) s3->Empty();
  // The estimate gets 0.0 for an unset or negative length, whereas d4 below passes m_dAreaL on as
  // it is, even unset.
  if (d1) *d1 = IsSet(totalLength) && totalLength >= 0.0 ? totalLength : 0.0;
  if (d2) *d2 = 0.0;
  if (d3) *d3 = 0.0;
  if (d4) *d4 = m_dAreaL;
  GaisanPrices(i1, i2, e1);
}

void CHanResultFrame::GetDrawSpan(long* count, double* span, double* w1, double* w2) {
  const CHanResFrame* g = Frame();
  const double width1 = g->Get_b1();
  const double width2 = g->Get_b2();
  if (count) *count = g->m_nSpan[0];
  if (span) *span = g->m_dSpan[0];
  // A width of 300 becomes 0.3. The test comes first because NO_VALUE divided by 1000 would no
  // longer be recognised as unset.
  if (w1) *w1 = IsSet(width1) ? width1 / 1000.0 : NO_VALUE;
  if (w2) *w2 = IsSet(width2) ? width2 / 1000.0 : NO_VALUE;
}

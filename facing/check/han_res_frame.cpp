/*
 * Derives lengths, load widths and plate areas from the frame grid and tests whether the grid is
 * complete. Direction 0 exists twice, as the real layout and as a beam model with its own count
 * and overhangs; direction 1 has the layout alone. The length methods pick one of the two sets and
 * pass it to Total, where an unset value ends as NO_VALUE.
 */
#include "facing/check/han_res_frame.h"

#include <algorithm>

#include "facing/archive_fields.h"
#include "facing/check/frame_math.h"

using talverd::Field;
using namespace talverd::frame;

void CHanResFrame::InitFrame() {
  for (int i = 0; i < 2; ++i) {
    m_nSpan[i] = -1;
    m_dSpan[i] = m_dLa[i] = m_dLb[i] = NO_VALUE;
  }
  m_nCompSpan = -1;
  m_dCompLa = m_dCompLb = NO_VALUE;
  m_dHakonukiD = NO_VALUE;
  m_bSiatu = 0;
  m_dPlateU = NO_VALUE;
  m_nPlateShape = 0;
  m_bHakonukiKoujo = 0;
  m_bJiban = 0;
  m_dQa = NO_VALUE;
  m_bPlate = 0;
  m_dPlateSigma = m_dPlateT = m_dPlateD1 = NO_VALUE;
}

int CHanResFrame::GetSpan(int dir) const {
  if (dir != 0) return m_nSpan[1];
  return m_nCompSpan < 0 ? -1 : m_nCompSpan;
}

double CHanResFrame::Getla(int dir) const { return dir != 0 ? m_dLa[1] : m_dCompLa; }
double CHanResFrame::Getlb(int dir) const { return dir != 0 ? m_dLb[1] : m_dCompLb; }

void CHanResFrame::SetSpan(int dir, int count) { (dir != 0 ? m_nSpan[1] : m_nCompSpan) = count; }
void CHanResFrame::Setla(int dir, double v) { (dir != 0 ? m_dLa[1] : m_dCompLa) = v; }
void CHanResFrame::Setlb(int dir, double v) { (dir != 0 ? m_dLb[1] : m_dCompLb) = v; }

double CHanResFrame::Overhang(double v) const {
  const double b = Get_b();
  // b / 2000 is half the member width in metres: with b 300 an overhang of 0.1 is raised to 0.15,
  // so the total never ends inside the outermost member.
  return IsSet(b) ? std::max(v, b / 2000.0) : v;
}

double CHanResFrame::Total(int n, double l, double la, double lb, bool halfWidth) const {
  if (n < 0 || !IsSet(l) || !IsSet(la) || !IsSet(lb)) return NO_VALUE;
  if (halfWidth) {
    la = Overhang(la);
    lb = Overhang(lb);
  }
  // Three spans of 2 with overhangs 0.1 and 0.2 give 6.3, or 6.35 once half of b 300 lifts the
  // first overhang to 0.15.
  return R45(n * l + la + lb, 0.001);
}

double CHanResFrame::CalcTotalL(int dir) const {
  const int i = dir != 0 ? 1 : 0;
  return Total(m_nSpan[i], m_dSpan[i], m_dLa[i], m_dLb[i], true);
}

double CHanResFrame::CalcTotalLengReal(int dir) const {
  const int i = dir != 0 ? 1 : 0;
  return Total(m_nSpan[i], m_dSpan[i], m_dLa[i], m_dLb[i], false);
}

double CHanResFrame::CalcTotalCompL(int dir) const {
  if (dir != 0) return CalcTotalL(1);
  return Total(m_nCompSpan, m_dSpan[0], m_dCompLa, m_dCompLb, true);
}

double CHanResFrame::CalcTotalL10() const {
  const double total = CalcTotalL(0);
  const double b = Get_b();
  if (!IsSet(total) || m_nSpan[1] < 0 || !IsSet(m_dSpan[1]) || !IsSet(b) || m_dSpan[1] <= 0.0) return NO_VALUE;
  // Member length per 10 m of width: k verticals of full length, plus one horizontal per grid
  // line, each shortened by the widths of the verticals it crosses. With a cross span of 2, b 300,
  // total 6.35 and 3 spans: k = 5, c = 8.5 and r = 31.75 + 34 = 65.75.
  const double k = 10.0 / m_dSpan[1];
  const double c = R45(10.0 - k * b / 1000.0, 0.001);
  const double r = R45(k * total + c * (m_nSpan[0] + 1), 0.001);
  return r < 0.0 ? 0.0 : r;
}

double CHanResFrame::CalcFutanL(int dir, bool byTotal) const {
  if (!byTotal) return m_dSpan[dir != 0 ? 1 : 0];
  const int count = FutanCount(dir);
  if (count < 0) return NO_VALUE;
  const double total = CalcTotalCompL(dir);
  // A count of n spans has n + 1 members sharing the length, so 6.4 over 3 spans gives 1.6.
  // Negative counts were refused above, which keeps the divisor at 1 or more.
  return IsSet(total) ? R45(total / (count + 1), 0.001) : NO_VALUE;
}

double CHanResFrame::CalcSiatuAa() const {
  if (!IsSet(m_dPlateU) || !IsSet(m_dHakonukiD)) return NO_VALUE;
  const double hole = kPi * m_dHakonukiD * m_dHakonukiD / 4.0;
  if (m_nPlateShape == 1) return R45(kPi * m_dPlateU * m_dPlateU / 4.0 - hole, 1.0);
  return R45(m_dPlateU * m_dPlateU - hole, 1.0);
}

bool CHanResFrame::CheckLayout() const {
  for (int i = 0; i < 2; ++i) {
    if (!IsSet(m_dSpan[i]) || !IsSet(m_dLa[i]) || !IsSet(m_dLb[i])) return false;
    if (m_nSpan[i] < 0) return false;
  }
  if (m_nCompSpan < 0 || !IsSet(m_dCompLa) || !IsSet(m_dCompLb)) return false;
  // A span of 0 is accepted only where the count is 0 and the span is not used.
  for (int dir = 0; dir < 2; ++dir)
    if (GetSpan(dir) >= 1 && m_dSpan[dir] == 0.0) return false;
  return true;
}

bool CHanResFrame::CheckInFrame(double areaL, double widest) const {
  const double total = CalcTotalL(0);
  // The margin of 0.0001 m keeps floating-point remainders from failing a frame that fits exactly.
  if (!IsSet(total) || total - areaL > 0.0001) return false;
  for (double l : m_dSpan)
    if (!IsSet(widest) || widest / 1000.0 > l) return false;
  return true;
}

bool CHanResFrame::CheckSiatu() const {
  return IsSet(Get_b()) && IsSet(Get_b1()) && IsSet(m_dHakonukiD) && IsSet(m_dPlateU);
}

bool CHanResFrame::CheckPlate() const {
  return IsSet(m_dPlateSigma) && IsSet(m_dPlateD1) && IsSet(m_dPlateU);
}

bool CHanResFrame::CheckJiban() const {
  return IsSet(Get_b()) && IsSet(Get_b2()) && IsSet(m_dSpan[0]) && IsSet(m_dSpan[1]);
}

void CHanResFrame::SerializeLayout(CArchive& ar, int version) {
  const bool store = ar.IsStoring();
  for (int i = 0; i < 2; ++i) {
    Field(ar, m_nSpan[i]);
    Field(ar, m_dSpan[i]);
    Field(ar, m_dLa[i]);
    Field(ar, m_dLb[i]);
  }
  if (store || version >= 1116) {
    Field(ar, m_nCompSpan);
    Field(ar, m_dCompLa);
  } else {
    // Data before 1116 has no beam model, so it takes the layout's count and overhang. The second
    // overhang follows only from 1118, hence its separate test below.
    m_nCompSpan = m_nSpan[0];
    m_dCompLa = m_dLa[0];
  }
  if (store || version >= 1118)
    Field(ar, m_dCompLb);
  else
    m_dCompLb = m_dLb[0];
  Field(ar, m_dHakonukiD);
  if (store || version >= 1109) Field(ar, m_bSiatu);
  Field(ar, m_dPlateU);
  if (store || version >= 1107) {
    Field(ar, m_nPlateShape);
    Field(ar, m_bHakonukiKoujo);
  }
}

void CHanResFrame::SerializeJiban(CArchive& ar) {
  Field(ar, m_bJiban);
  Field(ar, m_dQa);
}

void CHanResFrame::SerializePlate(CArchive& ar, int version) {
  const bool store = ar.IsStoring();
  if (store || version >= 770) {
    Field(ar, m_bPlate);
    Field(ar, m_dPlateSigma);
    Field(ar, m_dPlateT);
  }
  if (store || version >= 802)
    Field(ar, m_dPlateD1);
  else if (m_bPlate != 0)
    m_dPlateD1 = m_dHakonukiD;
}

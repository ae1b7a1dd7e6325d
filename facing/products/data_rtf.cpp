/*
 * Stores one RT-frame section, archives and validates it, and answers lookups on it. InitData
 * resets everything through the same setters that fill a section. Prices and rates are two
 * parallel arrays indexed by the span class from GetTankaSpan, so their order must match its
 * table. Bar and stirrup grades are stored as codes and turned into strengths or names by two
 * shared helpers.
 */
#include "facing/products/data_rtf.h"

#include <cmath>

#include "facing/archive_fields.h"

using talverd::Field;
using talverd::Fields;

void CDataRtf::InitData() {
  SetRtf(0, "", NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE);
  SetTekkin(-1, -1, -1);
  SetStirrup(0, -1, -1, -1, NO_VALUE);
  SetTanka(-1, -1, -1, -1, -1, -1);
  SetSekou(NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE);
}

void CDataRtf::SetRtf(int check, const CString& name, double topWidth, double bottomWidth, double height,
                      double effectiveWidth, double effectiveHeight, double minimumCover) {
  m_bKentou = check;
  m_strName = name;
  m_dJoumen = topWidth;
  m_dKamen = bottomWidth;
  m_dH = height;
  m_dYukouHaba = effectiveWidth;
  m_dYukouTaka = effectiveHeight;
  m_dKaburiMin = minimumCover;
}

void CDataRtf::SetTekkin(int bar, int grade, int count) {
  m_nTekkin = bar;
  m_nTekkinSD = grade;
  m_nHonsu = count;
}

// The section has one fixed spacing, so it serves as both the smallest and the largest limit. The
// grade is kept here because CDataStirrup has no field for it.
void CDataRtf::SetStirrup(int use, int bar, int grade, int count, double spacing) {
  m_Stirrup.SetData(use, bar, count, spacing, spacing);
  m_nStirrupSD = grade;
}

void CDataRtf::SetTanka(int p0, int p1, int p2, int p3, int p4, int p5) {
  const int p[kSpanClasses] = {p0, p1, p2, p3, p4, p5};
  for (int i = 0; i < kSpanClasses; ++i) m_nTanka[i] = p[i];
}

void CDataRtf::SetSekou(double r0, double r1, double r2, double r3, double r4, double r5) {
  const double r[kSpanClasses] = {r0, r1, r2, r3, r4, r5};
  for (int i = 0; i < kSpanClasses; ++i) m_dSekou[i] = r[i];
}

int CDataRtf::Serialize(CArchive& ar, int version) {
  const bool store = ar.IsStoring();
  Field(ar, m_bKentou);
  Field(ar, m_strName);
  Field(ar, m_dJoumen);
  Field(ar, m_dKamen);
  Field(ar, m_dH);
  Field(ar, m_dYukouHaba);
  Field(ar, m_dYukouTaka);
  Field(ar, m_dKaburiMin);
  Field(ar, m_nTekkin);
  Field(ar, m_nTekkinSD);
  Field(ar, m_nHonsu);
  Field(ar, m_nStirrupSD);
  for (int i = 0; i < 4; ++i) Field(ar, m_nTanka[i]);
  // Fields absent from an older archive keep what the object held, -1 or NO_VALUE in a fresh one.
  // Version 800, for example, brings all six prices but no rates.
  if (store || version >= 758) {
    Field(ar, m_nTanka[4]);
    Field(ar, m_nTanka[5]);
  }
  if (store || version >= 906) Fields(ar, m_dSekou);
  m_Stirrup.Serialize(ar, version);
  return 1;
}

bool CDataRtf::IsValid() const {
  // A section that is not a candidate passes even when its fields are empty.
  if (m_bKentou == 0) return true;
  for (double v : {m_dJoumen, m_dKamen, m_dH, m_dYukouHaba, m_dYukouTaka, m_dKaburiMin})
    if (v == NO_VALUE) return false;
  if (m_nTekkin == -1 || m_nTekkinSD == -1 || m_nHonsu == -1) return false;
  if (!m_Stirrup.IsValid()) return false;
  // The stirrup check above cannot see the grade, so it is tested here, and only when stirrups are
  // placed.
  return m_Stirrup.m_bUse == 0 || m_nStirrupSD != -1;
}

// Takes the effective width but the full height; both must be set, as neither is tested.
double CDataRtf::CalcDanmenA() const { return m_dYukouHaba * m_dH; }

namespace {

// Yield strength in N/mm2; any other code, including the unset -1, gives NO_VALUE.
double GradeStrength(int grade) {
  if (grade == 0) return 295.0;
  if (grade == 1) return 345.0;
  return NO_VALUE;
}

CString GradeName(int grade) {
  if (grade == 0) return "SD295A";
  if (grade == 1) return "SD345";
  return "";
}

}  // namespace

double CDataRtf::GetTekkinSD() const { return GradeStrength(m_nTekkinSD); }

// Stirrups that are not placed have no strength, even if a grade is still stored.
double CDataRtf::GetStirrupSD() const {
  if (m_Stirrup.m_bUse == 0) return NO_VALUE;
  return GradeStrength(m_nStirrupSD);
}

CString CDataRtf::GetStrTekkinSD() const { return GradeName(m_nTekkinSD); }

CString CDataRtf::GetStrStirrupSD() const {
  if (m_Stirrup.m_bUse == 0) return "";
  return GradeName(m_nStirrupSD);
}

// Both spans must match the same entry: 1.5 and 1.5 give 2, but 1.2 and 1.5 give 5. The tolerance
// absorbs floating-point error. The result is always a valid index into the six-element arrays.
int CDataRtf::GetTankaSpan(double span1, double span2) const {
  static const double kSpans[5] = {1.2, 1.3, 1.5, 1.7, 2.0};
  for (int i = 0; i < 5; ++i)
    if (std::fabs(span1 - kSpans[i]) < 0.0001 && std::fabs(span2 - kSpans[i]) < 0.0001) return i;
  return 5;
}

int CDataRtf::GetTanka(double span1, double span2) const { return m_nTanka[GetTankaSpan(span1, span2)]; }

double CDataRtf::GetSekou(double span1, double span2) const { return m_dSekou[GetTankaSpan(span1, span2)]; }

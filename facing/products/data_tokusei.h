// Member strengths of a frame for the limit-state method: f'ck and Ec of the
// frame material, grade, fyk and Es of the main bars, grade and fwyk of the
// stirrups.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

class CDataTokusei {
 public:
  CDataTokusei() { InitData(); }
  virtual ~CDataTokusei() = default;
  CDataTokusei(const CDataTokusei&) = default;
  CDataTokusei& operator=(const CDataTokusei&) = default;

  void InitData();
  void SetData(double fck, double Ec, const CString& barMaterial, double fyk, double Es,
               const CString& stirrupMaterial, double fwyk);
  // From version 700 with Ec; below 700 (read and written) without it.
  int Serialize(CArchive& ar, int version);
  bool IsValidWaku(bool stirrupsConsidered) const;
  bool IsValidDaik() const;
  bool IsValidRtf() const;
  // The strengths each check above needs that are not entered, named as the
  // strength page labels them, "、" between them (empty when none).
  CString MissingWaku(bool stirrupsConsidered) const;
  CString MissingDaik() const;
  CString MissingRtf() const;

  double m_dFck = NO_VALUE;   // N/mm2
  double m_dEc = NO_VALUE;    // kN/mm2
  CString m_strTekkin;                 // main-bar grade
  double m_dFyk = NO_VALUE;   // N/mm2
  double m_dEs = NO_VALUE;    // kN/mm2
  CString m_strStirrup;                // stirrup grade
  double m_dFwyk = NO_VALUE;  // N/mm2

 private:
  void Serialize7(CArchive& ar);
};

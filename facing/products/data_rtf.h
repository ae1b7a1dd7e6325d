// One RT-frame section: candidate flag, type name, widths, height, effective
// width and height, cover, main bars and stirrups with their grades, and the
// price and construction rate of each of the six span classes.
#pragma once

#include "facing/products/data_stirrup.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

class CDataRtf {
 public:
  static constexpr int kSpanClasses = 6;

  CDataRtf() { InitData(); }
  virtual ~CDataRtf() = default;
  CDataRtf(const CDataRtf&) = default;
  CDataRtf& operator=(const CDataRtf&) = default;

  void InitData();
  void SetRtf(int check, const CString& name, double topWidth, double bottomWidth, double height,
              double effectiveWidth, double effectiveHeight, double minimumCover);
  void SetTekkin(int bar, int grade, int count);
  void SetStirrup(int use, int bar, int grade, int count, double spacing);
  void SetTanka(int p0, int p1, int p2, int p3, int p4, int p5);
  void SetSekou(double r0, double r1, double r2, double r3, double r4, double r5);
  // Prices 4 and 5 are read from version 758 and the rates from 906 on.
  int Serialize(CArchive& ar, int version);
  bool IsValid() const;
  double CalcDanmenA() const;
  double GetTekkinSD() const;
  double GetStirrupSD() const;
  CString GetStrTekkinSD() const;
  CString GetStrStirrupSD() const;
  // Span class 0-4 of the standard span both spans match (1.2 ... 2.0 m), else 5.
  int GetTankaSpan(double span1, double span2) const;
  int GetTanka(double span1, double span2) const;
  double GetSekou(double span1, double span2) const;

  int m_bKentou = 0;
  CString m_strName;
  double m_dJoumen = NO_VALUE;
  double m_dKamen = NO_VALUE;
  double m_dH = NO_VALUE;
  double m_dYukouHaba = NO_VALUE;
  double m_dYukouTaka = NO_VALUE;
  double m_dKaburiMin = NO_VALUE;
  int m_nTekkin = -1;
  int m_nTekkinSD = -1;  // 0 SD295A, 1 SD345
  int m_nHonsu = -1;
  CDataStirrup m_Stirrup;
  int m_nStirrupSD = -1;
  int m_nTanka[kSpanClasses] = {-1, -1, -1, -1, -1, -1};
  double m_dSekou[kSpanClasses] = {NO_VALUE, NO_VALUE, NO_VALUE,
                                   NO_VALUE, NO_VALUE, NO_VALUE};
};

// The member geometry of a trapezoid-frame result: the section row (vertical
// members of width b, trapezoidal horizontal members of top width b1 and
// bottom width b2), the table's minimum cover, the frame grid and the inputs
// of the ground, bearing and plate checks.
#pragma once

#include "facing/check/han_res_frame.h"
#include "facing/products/data_daik.h"

class CAryDaik;
class CArchive;

class CHanResDaik : public CHanResFrame {
 public:
  CHanResDaik() { InitData(); }
  CHanResDaik(const CHanResDaik&) = default;
  CHanResDaik& operator=(const CHanResDaik&) = default;

  void InitData();
  void SetDataDaik(const CAryDaik* table, int row);

  double Get_b() const override { return m_Daik.m_dTateHaba; }
  double Get_b1() const override { return m_Daik.m_dJoumen; }
  double Get_b2() const override { return m_Daik.m_dKamen; }
  double Get_h() const override { return m_Daik.m_dH; }
  double Get_d() const override { return m_Daik.m_dD; }
  // Width of the trapezoid at the bar level; NO_VALUE without the section.
  double Get_bd() const;
  double CalcDanmenA() const;
  double GetHaitiL(double barDiameter) const { return m_Daik.GetHaitiL(m_nHaitiMode, barDiameter); }

  double CalcJibanA() const override;
  double CalcSiatuA() const override;
  // With bars also the bar range in order and within the bar table.
  bool CheckDaik(bool bars) const;
  bool CheckInDaik(double length, double hariU, double hariD) const;
  bool CheckSameDaikDanmen(const CDataDaik* row) const;

  int Serialize(CArchive& ar, int version);

  int m_nHaitiMode = 0;
  CDataDaik m_Daik;
  double m_dKaburiMin = NO_VALUE;
};

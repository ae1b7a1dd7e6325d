// The member geometry of an RT-frame result: the RT section row (effective
// width b, top width b1, bottom width b2, height, effective height, its own
// minimum cover and fixed bars), the frame grid and the inputs of the bearing
// and plate checks. The RT frame has no ground check.
#pragma once

#include "facing/check/han_res_frame.h"
#include "facing/products/data_rtf.h"

class CAryRtf;
class CArchive;

class CHanResRtf : public CHanResFrame {
 public:
  CHanResRtf() { InitData(); }
  CHanResRtf(const CHanResRtf&) = default;
  CHanResRtf& operator=(const CHanResRtf&) = default;

  void InitData();
  void SetDataRtf(const CAryRtf* table, int row);

  double Get_b() const override { return m_Rtf.m_dYukouHaba; }
  double Get_b1() const override { return m_Rtf.m_dJoumen; }
  double Get_b2() const override { return m_Rtf.m_dKamen; }
  double Get_h() const override { return m_Rtf.m_dH; }
  double Get_d() const override { return m_Rtf.m_dYukouTaka; }
  CDataStirrup* GetStirrup() { return &m_Rtf.m_Stirrup; }
  const CDataStirrup* GetStirrup() const { return &m_Rtf.m_Stirrup; }
  int IsUseStirrup() const { return m_Rtf.m_Stirrup.m_bUse; }
  double CalcDanmenA() const;

  double CalcSiatuA() const override;
  // The argument is not used; bar indices must lie within the bar table.
  bool CheckRtf(bool unused) const;
  bool CheckInRtf(double areaL, double hariU, double hariD) const;
  bool CheckSameRtfDanmen(const CDataRtf* row) const;

  int Serialize(CArchive& ar, int version);

  CDataRtf m_Rtf;

 protected:
  // The tributary length divides by the layout's count, not the beam model's.
  int FutanCount(int dir) const override { return m_nSpan[dir != 0 ? 1 : 0]; }
};

// The member geometry of a cast-frame result: the section in use with the
// table's cover, clear spacing and stirrup rounding, the frame grid of the
// range and the inputs of the ground, bearing and plate checks.
#pragma once

#include "facing/check/han_res_frame.h"
#include "facing/products/data_waku.h"

class CAryWaku;
class CDataTekkin;
class CHanDBWaku;
class CArchive;

class CHanResWaku : public CHanResFrame {
 public:
  CHanResWaku() { InitData(); }
  CHanResWaku(const CHanResWaku&) = default;
  CHanResWaku& operator=(const CHanResWaku&) = default;

  void InitData();
  void SetDataWaku(const CAryWaku* table, int row);

  double Get_b() const override { return m_Waku.m_dB; }
  double Get_h() const override { return m_Waku.m_dH; }
  double Get_d() const override { return m_Waku.m_dD; }
  CDataStirrup* GetStirrup() { return &m_Waku.m_Stirrup; }
  const CDataStirrup* GetStirrup() const { return &m_Waku.m_Stirrup; }
  int IsUseStirrup() const { return m_Waku.m_Stirrup.m_bUse; }
  double CalcDanmenA() const { return m_Waku.CalcDanmenA(); }
  double GetHaitiL(double barDiameter) const { return m_Waku.GetHaitiL(m_nHaitiMode, barDiameter); }

  double CalcJibanA() const override;
  double CalcSiatuA() const override;
  // The section and the layout complete for a calculation; with full also
  // the bar ranges and stirrup spacings in order and every bar index of the
  // section within the bar table.
  bool CheckWaku(bool full) const;
  bool CheckInWaku(double areaL, double hariU, double hariD) const;
  bool CheckSameWakuDanmen(const CDataWaku* row) const;

  // The layout of 700 on; older files through Serialize7 (read only).
  int Serialize(CArchive& ar, int version);

  int m_nHaitiMode = 0;
  CDataWaku m_Waku;
  double m_dKaburiMin = NO_VALUE;
  double m_dAkiMin = NO_VALUE;
  double m_dStirrupMarume = NO_VALUE;

 private:
  void Serialize7(CArchive& ar, int version);
};

// A bar index that the frame database's bar table holds, and its row (null
// outside the table or without the database).
bool IsTekkinIndex(int index);
const CDataTekkin* GetTekkinRow(const CHanDBWaku* db, int index);
// The row's name ("" outside the table) and diameter (unset outside).
CString TekkinRowName(const CHanDBWaku* db, int index);
double TekkinRowPhi(const CHanDBWaku* db, int index);

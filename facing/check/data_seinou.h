// The limit-state capacities of the frame members: the values of a facing
// range that depend only on materials and section (CDataSeinouJudge), the
// bending capacity (CDataSyukyokuM) and the shear capacity (CDataSyukyokuV) of
// one bar arrangement. Index 0 is the first member direction (the vertical
// member of the trapezoid frame), index 1 the second; the cast and RT frames
// compute index 0 and copy it. Lengths mm, strengths N/mm², forces kN,
// moments kN·m. A value that cannot be formed stays NO_VALUE.
#pragma once

#include "platform/core/no_value.h"

class CDataDaikYokoSyousa;
class CDataRtf;
class CDataStirrup;
class CDataWaku;
class CHanJoukenFrm;
class CHanResDaik;
class CHanResRtf;
class CHanResWaku;

class CDataSeinouJudge {
 public:
  virtual ~CDataSeinouJudge() = default;
  void InitData();
  void Calc_pb(const CHanJoukenFrm* j);
  // Only for a section with stirrups; needs f'cd of Calc_pb.
  void Calc_Vwcd(const CHanJoukenFrm* j, const CDataWaku* section);
  void Calc_Vwcd(const CHanJoukenFrm* j, const CDataRtf* section);

  double Get_alpha() const;
  double Get_ecu() const;
  double Get_fwcd() const;
  bool IsSame_alpha() const { return Get_alpha() == m_dAlpha; }
  bool IsSame_ecu() const { return Get_ecu() == m_dEcu; }
  bool IsSame_fwcd() const { return Get_fwcd() == m_dFwcd; }
  double Get_075pb() const;
  double GetSyousaMud() const { return 1.0; }
  double GetSyousaVyd() const { return 1.0; }
  double GetSyousaVwcd() const { return m_dVwcd; }

  double m_dAlpha = NO_VALUE;
  double m_dEcu = NO_VALUE;
  double m_dFcd = NO_VALUE;
  double m_dFyd = NO_VALUE;
  double m_dPb = NO_VALUE;
  double m_dFwcd = NO_VALUE;
  double m_dVwcd = NO_VALUE;

 private:
  void Vwcd(const CHanJoukenFrm* j, const CDataStirrup& stirrup, double b, double d);
};

class CDataSyukyokuM {
 public:
  virtual ~CDataSyukyokuM() = default;
  void InitData();
  void Calc_p(const CHanResWaku* g, double As);
  void Calc_p(const CHanResRtf* g, double As);
  void Calc_p(const CHanResDaik* g, double As);
  void Calc_Mud(const CHanJoukenFrm* j, const CHanResWaku* g, const CDataSeinouJudge* judge, double Md);
  void Calc_Mud(const CHanJoukenFrm* j, const CHanResRtf* g, const CDataSeinouJudge* judge, double Md);
  void Calc_Mud(const CHanJoukenFrm* j, const CHanResDaik* g, const CDataSeinouJudge* judge,
                CDataDaikYokoSyousa* cubic, double Md0, double Md1);

  double Get_p(int i) const { return m_dP[I(i)]; }
  double Get_beta(int i) const { return m_dBeta[I(i)]; }
  double Get_Mu(int i) const { return m_dMu[I(i)]; }
  double Get_Mud(int i) const { return m_dMud[I(i)]; }
  double Get_syousaMud(int i) const { return m_dSyousaMud[I(i)]; }
  double Get_k1() const;
  bool IsSame_k1() const { return Get_k1() == m_dK1; }

  double m_dP[2];
  double m_dBeta[2];
  double m_dK1;
  double m_dBeta2;
  double m_dN;
  double m_dK;
  double m_dMc;
  double m_dMs;
  double m_dMu[2];
  double m_dMud[2];
  double m_dSyousaMud[2];

 private:
  static int I(int i) { return i != 0 ? 1 : 0; }
  // Index 0 of a rectangular member of width b and effective height d.
  void Rectangle(const CHanJoukenFrm* j, double b, double d, const CDataSeinouJudge* judge, double Md);
};

class CDataSyukyokuV {
 public:
  virtual ~CDataSyukyokuV() = default;
  void InitData();
  // The stirrup spacing used (mm), NO_VALUE without stirrups. step: the
  // rounding of the computed spacing (the cast frame's table setting).
  double Calc_Vyd(const CHanJoukenFrm* j, const CHanResWaku* g, const CDataSeinouJudge* judge,
                  const CDataSyukyokuM* m, double Vd, double Aw, double step);
  // The RT frame always uses the row's one spacing.
  double Calc_Vyd(const CHanJoukenFrm* j, const CHanResRtf* g, const CDataSeinouJudge* judge,
                  const CDataSyukyokuM* m, double Vd, double Aw);
  // The trapezoid frame has no stirrups.
  void Calc_Vyd(const CHanJoukenFrm* j, const CHanResDaik* g, const CDataSeinouJudge* judge,
                const CDataSyukyokuM* m, double Vd0, double Vd1);

  double Get_fvcd() const;
  double Get_betaD() const;
  double Get_betaP(int i) const;
  double Get_betaPReal(int i) const { return m_dBetaP[i != 0 ? 1 : 0]; }
  double Get_Vcd(int i) const { return m_dVcd[i != 0 ? 1 : 0]; }
  double Get_Vyd(int i) const { return m_dVyd[i != 0 ? 1 : 0]; }
  double Get_syousaVyd(int i) const { return m_dSyousaVyd[i != 0 ? 1 : 0]; }
  bool IsSame_fvcd() const { return Get_fvcd() == m_dFvcd; }
  bool IsSame_betaD() const { return Get_betaD() == m_dBetaD; }
  bool IsSame_betaP(int i) const { return Get_betaP(i) == Get_betaPReal(i); }

  double m_dFvcd;
  double m_dBetaD;
  double m_dBetaP[2];
  double m_dBetaN;
  double m_dVcd[2];
  double m_dFwyd;
  double m_dZ;
  double m_dVsd;
  double m_dVyd[2];
  double m_dSyousaVyd[2];

 private:
  // fvcd, βd, βn and βp of index i; Vcd of index i for the width b.
  void Concrete(double fcd, double d, const CDataSyukyokuM* m);
  double Vcd(const CHanJoukenFrm* j, int i, double b, double d) const;
  // Index 0 with stirrups; adjust: whether the spacing follows the shear.
  double Rectangle(const CHanJoukenFrm* j, double fcd, double b, double d, const CDataStirrup& stirrup,
                   const CDataSyukyokuM* m, double Vd, double Aw, bool adjust, double step);
};

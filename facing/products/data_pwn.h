// The condition row of the power-net method: tightening force and reduction
// factors, slope, slip angles examined, collapsing soil, wrap-in lengths, the
// net (CDataPwnAmi), the restraint angle and the slip-layer thickness and
// member angle settings.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

class CDataPwnAmi {
 public:
  CDataPwnAmi() { InitData(); }
  virtual ~CDataPwnAmi() = default;
  CDataPwnAmi(const CDataPwnAmi&) = default;
  // Copies the name, the six values and the judgement.
  CDataPwnAmi& operator=(const CDataPwnAmi&) = default;

  void InitData();
  void InitKekka() { DROk = false; }
  // Name, then DR, γR, γE, PR, ZR, γZd.
  int Serialize(CArchive& ar, int version);
  bool IsValid() const;
  double GetZd() const;
  double GetGammae_To(double To) const;
  double GetGammaR_DR() const;
  double GetGammaR_PR() const;
  void Calc(double To);

  CString AmiName;
  double DR = 180;
  double GammaR = 1.5;
  double GammaE = 1.5;
  double PR = 90;
  double ZR = 30;
  double GammaZd = 0.5;
  bool DROk = false;
};

class CDataPwn {
 public:
  CDataPwn() = default;
  virtual ~CDataPwn() = default;
  CDataPwn(const CDataPwn&) = default;
  CDataPwn& operator=(const CDataPwn& other) {
    Copy(&other);
    return *this;
  }

  virtual void InitData();
  // The own fields in declaration order, then the net last.
  virtual int Serialize(CArchive& ar, int version);
  virtual void Copy(const CDataPwn* source);
  virtual bool IsValid() const;

  void CalcKoubai();
  bool IsKoubaiN() const { return KoubaiType == 0; }
  double Get_c_Dash() const;
  double Get_fai_Dash() const;
  double GetVd() const;

  double V = NO_VALUE;
  double GammaVd = 0.7;
  double GammaRd = 0.7;
  int KoubaiType = 1;
  double KoubaiN = NO_VALUE;
  double KoubaiTheta = NO_VALUE;
  double BetaStart = 1;
  double BetaEnd = 85;
  double BetaPitch = 1;
  double SoilGamma = NO_VALUE;
  double SoilC = NO_VALUE;
  double SoilPhi = NO_VALUE;
  double Teigen = 0.5;
  double MakikomiKata = 30;
  double MakikomiJiri = 0;
  CDataPwnAmi m_Ami;
  double Delta1 = 90;
  int TMode = 1;
  double TSitei = NO_VALUE;
  double TMarume = 0.1;
  int DeltaMode = 0;
  double DeltaSitei = NO_VALUE;
};

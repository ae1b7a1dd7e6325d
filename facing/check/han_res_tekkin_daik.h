// The bar design of a trapezoid-frame section for one main-bar size: the
// vertical members are rectangles, the horizontal members trapezoids whose
// neutral axis comes from a cubic. Allowable stresses
// (CHanResTekkinDaikKyoyou) or limit states (CHanResTekkinDaikSeinou); the
// trapezoid frame has no stirrups.
#pragma once

#include "facing/check/data_seinou.h"
#include "facing/check/frame_seinou_bars.h"
#include "facing/products/data_daik_yoko_syousa.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;
class CDataTekkin;
class CHanDBWaku;
class CHanJouken;
class CHanResDaik;
class CHanResMV;

class CHanResTekkinDaik {
 public:
  CHanResTekkinDaik() = default;
  virtual ~CHanResTekkinDaik() = default;
  CHanResTekkinDaik(const CHanResTekkinDaik&) = default;
  CHanResTekkinDaik& operator=(const CHanResTekkinDaik&) = default;

  static CHanResTekkinDaik* CreateNewElement(int method);

  virtual int WhatKind() const { return -1; }
  virtual void InitData(int bar);
  virtual void InitKekkaData();
  // Judge, bar, count, largest count, As and lap length (not the cubic).
  virtual void Copy(const CHanResTekkinDaik* other);
  virtual int Calc(CHanJouken* j, CHanDBWaku* db, CHanResDaik* g, CHanResMV* mv, CDataSeinouJudge* judge);

  bool IsKyoyou() const { return WhatKind() == 1; }
  bool IsSeinou() const { return WhatKind() == 0; }
  int CalcLoop(CHanJouken* j, CHanDBWaku* db, CHanResDaik* g, CHanResMV* mv, CDataSeinouJudge* judge);
  int CalcOne(CHanJouken* j, CHanDBWaku* db, CHanResDaik* g, CHanResMV* mv, CDataSeinouJudge* judge);
  // Bar, then count (every version).
  int Serialize(CArchive& ar, int version);
  CString GetTekkinName(const CHanDBWaku* db) const;
  double GetKei(const CHanDBWaku* db) const;
  double GetKaburi(const CHanDBWaku* db, const CHanResDaik* g) const;

  int m_nJudge = 0;
  int m_nTekkin = -1;
  int m_nHonsu = 0;
  int m_nHonsuMax = -1;
  double m_dAs = NO_VALUE;
  double m_dTugite = NO_VALUE;
  CDataDaikYokoSyousa m_Syousa;

 protected:
  void CalcMaxHon(const CHanDBWaku* db, const CHanResDaik* g);
};

class CHanResTekkinDaikKyoyou : public CHanResTekkinDaik {
 public:
  CHanResTekkinDaikKyoyou() { CHanResTekkinDaikKyoyou::InitKekkaData(); }
  int WhatKind() const override { return 1; }
  void InitData(int bar) override;
  void InitKekkaData() override;
  void Copy(const CHanResTekkinDaik* other) override;
  int Calc(CHanJouken* j, CHanDBWaku* db, CHanResDaik* g, CHanResMV* mv, CDataSeinouJudge* judge) override;

  double m_dP[2];
  double m_dK[2];
  double m_dJ;
  double m_dK2p;
  double m_dBeta;
  double m_dX;
  double m_dSigmaS[2];
  double m_dSigmaC[2];
  double m_dTau[2];
  double m_dTauO[2];
};

class CHanResTekkinDaikSeinou : public CHanResTekkinDaik, public CFrameSeinouBars {
 public:
  CHanResTekkinDaikSeinou() { CHanResTekkinDaikSeinou::InitKekkaData(); }
  int WhatKind() const override { return 0; }
  void InitData(int bar) override;
  void InitKekkaData() override;
  void Copy(const CHanResTekkinDaik* other) override;
  int Calc(CHanJouken* j, CHanDBWaku* db, CHanResDaik* g, CHanResMV* mv, CDataSeinouJudge* judge) override;
  // Both members (0 vertical, 1 horizontal); no stirrups, no web check.
  int IsJudge(const CHanResDaik* g, const CDataSeinouJudge* judge) const;

  double m_dC;
  double m_dA1;
  double m_dA2;
  double m_dCDash;
  double m_dCPhi;
};

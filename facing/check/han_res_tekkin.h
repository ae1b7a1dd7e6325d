// The bar design of a cast-frame section for one main-bar size: the number of
// main bars and the stirrups, judged by the allowable-stress method
// (CHanResTekkinKyoyou) or the limit-state method (CHanResTekkinSeinou). The
// base holds the arrangement, the largest count that fits and the count loop.
#pragma once

#include "facing/check/data_seinou.h"
#include "facing/check/frame_seinou_bars.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;
class CDataTekkin;
class CHanDBWaku;
class CHanJouken;
class CHanResMV;
class CHanResWaku;

class CHanResTekkin {
 public:
  CHanResTekkin() { CHanResTekkin::InitData(-1); }
  virtual ~CHanResTekkin() = default;
  CHanResTekkin(const CHanResTekkin&) = default;
  CHanResTekkin& operator=(const CHanResTekkin&) = default;

  // 0 limit state, 1 allowable stress, any other value the plain base; the
  // caller owns the object.
  static CHanResTekkin* CreateNewElement(int method);

  virtual int WhatKind() const { return -1; }
  virtual void InitData(int bar);
  virtual void InitKekkaData();
  // Fields 1-13; a derived class also its own when the source is of its method.
  virtual void Copy(const CHanResTekkin* other);
  virtual int Calc(CHanJouken* j, CHanDBWaku* db, CHanResWaku* g, CHanResMV* mv, CDataSeinouJudge* judge);

  bool IsKyoyou() const { return WhatKind() == 1; }
  bool IsSeinou() const { return WhatKind() == 0; }
  // The count loop: 2, 4, 6 ... up to the largest count, the first that passes.
  int CalcLoop(CHanJouken* j, CHanDBWaku* db, CHanResWaku* g, CHanResMV* mv, CDataSeinouJudge* judge);
  // The present count.
  int CalcOne(CHanJouken* j, CHanDBWaku* db, CHanResWaku* g, CHanResMV* mv, CDataSeinouJudge* judge);
  // Main bar, count, stirrup bar, legs (every version).
  int Serialize(CArchive& ar, int version);

  CString GetTekkinName(const CHanDBWaku* db) const;
  CString GetStirrupName(const CHanDBWaku* db) const;
  double GetKei(const CHanDBWaku* db) const;
  double GetKaburi(const CHanDBWaku* db, const CHanResWaku* g) const;
  int IsStarrapHaiti() const { return m_bStirrupIn; }

  int m_nJudge = 0;
  int m_nTekkin = -1;
  int m_nHonsu = 0;
  int m_nStirrup = -1;
  int m_nStirrupHonsu = -1;
  int m_nHonsuMax = -1;
  double m_dAs = NO_VALUE;
  double m_dAw = NO_VALUE;
  int m_bStirrup = 0;    // stirrups placed
  int m_bStirrupIn = 1;  // the covers around them suffice
  double m_dKankakuNeed = NO_VALUE;
  double m_dKankaku = NO_VALUE;
  double m_dTugite = NO_VALUE;

 protected:
  void CalcMaxHon(const CHanDBWaku* db, const CHanResWaku* g);
  // Sets the fit flag for the present stirrup bar; false when it does not fit.
  bool IsInStarrap(const CHanDBWaku* db, const CHanResWaku* g);
};

class CHanResTekkinKyoyou : public CHanResTekkin {
 public:
  CHanResTekkinKyoyou() { CHanResTekkinKyoyou::InitKekkaData(); }
  int WhatKind() const override { return 1; }
  void InitData(int bar) override;
  void InitKekkaData() override;
  void Copy(const CHanResTekkin* other) override;
  int Calc(CHanJouken* j, CHanDBWaku* db, CHanResWaku* g, CHanResMV* mv, CDataSeinouJudge* judge) override;
  int IsStarrapJudge() const { return m_dAwDash != NO_VALUE ? 1 : 0; }
  int IsSendanHokyo(CHanJouken* j) const;

  double m_dP = NO_VALUE;
  double m_dK = NO_VALUE;
  double m_dJ = NO_VALUE;
  double m_dM = NO_VALUE;
  double m_dSigmaS = NO_VALUE;
  double m_dSigmaC = NO_VALUE;
  double m_dTau = NO_VALUE;
  double m_dTauO = NO_VALUE;
  double m_dSc = NO_VALUE;
  double m_dSs = NO_VALUE;
  double m_dAwDash = NO_VALUE;

 private:
  bool CalcStarrap(CHanJouken* j, CHanDBWaku* db, CHanResWaku* g, double Smax);
};

class CHanResTekkinSeinou : public CHanResTekkin, public CFrameSeinouBars {
 public:
  CHanResTekkinSeinou() { CHanResTekkinSeinou::InitKekkaData(); }
  int WhatKind() const override { return 0; }
  void InitData(int bar) override;
  void InitKekkaData() override;
  void Copy(const CHanResTekkin* other) override;
  int Calc(CHanJouken* j, CHanDBWaku* db, CHanResWaku* g, CHanResMV* mv, CDataSeinouJudge* judge) override;
  int IsJudge(const CHanResWaku* g, const CDataSeinouJudge* judge) const;

  double m_dC = NO_VALUE;
  double m_dPitch = NO_VALUE;
  double m_dAki = NO_VALUE;
  double m_dCDash = NO_VALUE;
  double m_dKc = NO_VALUE;
};

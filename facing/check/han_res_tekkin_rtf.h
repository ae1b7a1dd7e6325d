// The bar design of an RT-frame section: the row fixes the main bars, their
// count and the stirrups, so only the limit-state check runs on it
// (CHanResTekkinRtfSeinou); there is no count loop.
#pragma once

#include "facing/check/data_seinou.h"
#include "facing/check/frame_seinou_bars.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;
class CDataRtf;
class CHanDBWaku;
class CHanJouken;
class CHanResMV;
class CHanResRtf;

class CHanResTekkinRtf {
 public:
  CHanResTekkinRtf() = default;
  virtual ~CHanResTekkinRtf() = default;
  CHanResTekkinRtf(const CHanResTekkinRtf&) = default;
  CHanResTekkinRtf& operator=(const CHanResTekkinRtf&) = default;

  // 0 the limit-state class, any other value the plain base.
  static CHanResTekkinRtf* CreateNewElement(int method);

  virtual int WhatKind() const { return -1; }
  // The row's bars; null: none.
  virtual void InitData(const CDataRtf* row);
  virtual void InitKekkaData();
  virtual void Copy(const CHanResTekkinRtf* other);
  virtual int Calc(CHanJouken* j, CHanDBWaku* db, CHanResRtf* g, CHanResMV* mv, CDataSeinouJudge* judge);
  bool IsSeinou() const { return WhatKind() == 0; }
  int CalcOne(CHanJouken* j, CHanDBWaku* db, CHanResRtf* g, CHanResMV* mv, CDataSeinouJudge* judge);
  int Serialize(CArchive& ar, int version);
  CString GetTekkinName(const CHanDBWaku* db) const;
  CString GetStirrupName(const CHanDBWaku* db) const;
  double GetKei(const CHanDBWaku* db) const;

  int m_nJudge = 0;
  int m_nTekkin = -1;
  int m_nHonsu = 0;
  int m_nStirrup = -1;
  int m_nStirrupHonsu = -1;
  double m_dAs = NO_VALUE;
  double m_dAw = NO_VALUE;
  int m_bStirrup = 0;
  double m_dKankaku = NO_VALUE;
  double m_dTugite = NO_VALUE;
};

class CHanResTekkinRtfSeinou : public CHanResTekkinRtf, public CFrameSeinouBars {
 public:
  CHanResTekkinRtfSeinou() { CHanResTekkinRtfSeinou::InitKekkaData(); }
  int WhatKind() const override { return 0; }
  void InitData(const CDataRtf* row) override;
  void InitKekkaData() override;
  void Copy(const CHanResTekkinRtf* other) override;
  int Calc(CHanJouken* j, CHanDBWaku* db, CHanResRtf* g, CHanResMV* mv, CDataSeinouJudge* judge) override;
  int IsJudge(const CHanResRtf* g, const CDataSeinouJudge* judge) const;

  double m_dKc;
};

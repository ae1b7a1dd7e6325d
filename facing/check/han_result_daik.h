// The check of one facing range covered by a trapezoid frame (result kind 3):
// the geometry, the member forces of each direction (no common maximum), the
// bar design of the conditions' method with its list of every bar size, and
// the ground, bearing and plate checks.
#pragma once

#include "facing/check/han_res_daik.h"
#include "facing/check/han_res_tekkin_daik.h"
#include "facing/check/han_result_frame.h"

class CHanJoukenDaik;

class CHanResultDaik : public CHanResultFrameOf<CHanResTekkinDaik> {
 public:
  CHanResultDaik() { CHanResultDaik::InitData(); }
  ~CHanResultDaik() override { RemoveAll(); }
  CHanResultDaik& operator=(const CHanResultDaik& other) {
    Copy(&other);
    return *this;
  }

  int WhatKind() const override { return 3; }
  CString GetHanName() const override { return "台形フレーム"; }
  void InitData() override;
  void InitKekka() override;
  int Serialize(CArchive& ar, int version) override;
  CHanResFrame* Frame() override { return &m_ResDaik; }
  CHanJoukenFrm* Conditions() const override;
  void Copy(const CHanResult* other) override;
  void CalcLoop(double To, double Td) override;
  void CalcSame(double To, double Td, int row) override;
  double GetHanSizeMaxPrm() const override;

  void CalcDaik(double To, double Td, int automatic, int withList);
  void CalcToubunpu(double To);
  void CalcMmax();
  void CalcSmax();
  void CalcSeinouJouken();

  CHanResDaik* GetResDaik() { return &m_ResDaik; }
  const CDataDaik* GetNearDaikDanmen() const;

  CHanResDaik m_ResDaik;
  CHanResTekkinDaikSeinou m_TekkinSeinou;
  CHanResTekkinDaikKyoyou m_TekkinKyoyou;

 protected:
  double GaisanLength() const override;
  void GaisanPrices(int* correction, int* cost, double* rate) const override;
  const CHanResTekkinDaik* Active() const override;
  using CHanResultFrameOf::Active;
  bool CheckInFrame() const override { return m_ResDaik.CheckInDaik(m_dAreaL, m_dHariU, m_dHariD); }

 private:
  CHanJoukenDaik* Daik() const;
  void TakeConditions();
};

// The check of one facing range covered by a trapezoid frame (result kind 3):
// the geometry, the member forces of each direction (no common maximum), the
// bar design of the conditions' method with its list of every bar size, and
// the ground, bearing and plate checks.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "facing/check/han_res_daik.h"
#include "facing/check/han_res_tekkin_daik.h"
#include "facing/check/han_result_frame.h"

class CHanJoukenDaik;

class CHanResultDaik : public CHanResultFrame {
 public:
  CHanResultDaik() { CHanResultDaik::InitData(); }
  ~CHanResultDaik() override { RemoveAll(); }
  CHanResultDaik& operator=(const CHanResultDaik& other) {
    Copy(&other);
    return *this;
  }

  int WhatKind() const override { return 3; }
  void InitData() override;
  void InitKekka() override;
  int Serialize(CArchive& ar, int version) override;
  void Copy(const CHanResult* other) override;
  void CalcLoop(double To, double Td) override;
  void CalcSame(double To, double Td, int row) override;
  CString GetHanName() const override { return "台形フレーム"; }
  CString GetHanKikakuName() const override { return ""; }
  CString GetHanSizeName() const override;
  double GetTate() const override { return m_ResDaik.Get_b(); }
  double GetYoko() const override { return m_ResDaik.Get_b(); }
  double GetAtusa() const override { return m_ResDaik.Get_h(); }
  double GetHanSizeMaxPrm() const override;
  void SetGaisanParam(double* positions, CString* s1, CString* s2, CString* s3, double* d1, double* d2, double* d3,
                      double* d4, int* i1, int* i2, int* i3, int* i4, int* i5, double* e1, double* e2,
                      double* e3) override;
  void GetDrawSpan(long* count, double* span, double* w1, double* w2) override;
  virtual void RemoveAll();

  void CalcDaik(double To, double Td, int automatic, int withList);
  void CalcToubunpu(double To);
  void CalcMmax();
  void CalcSmax();
  void CalcSeinouJouken();

  CHanResTekkinDaik* GetResTekkin(int i);
  int GetAryTekkinSize() const { return static_cast<int>(m_aryTekkin.size()); }
  void SelectResTekkin(int i);
  CString GetTekkinName() const;
  CHanResDaik* GetResDaik() { return &m_ResDaik; }
  const CDataDaik* GetNearDaikDanmen() const;

  CHanResFrame* Frame() override { return &m_ResDaik; }
  CHanJoukenFrm* Conditions() const override;
  int BarJudge() const override { return Active()->m_nJudge; }
  int GetTekkinIndex() const override { return Active()->m_nTekkin; }

  CHanResDaik m_ResDaik;
  CHanResTekkinDaikSeinou m_TekkinSeinou;
  CHanResTekkinDaikKyoyou m_TekkinKyoyou;
  std::vector<std::unique_ptr<CHanResTekkinDaik>> m_aryTekkin;

 protected:
  bool CheckInFrame() const override { return m_ResDaik.CheckInDaik(m_dAreaL, m_dHariU, m_dHariD); }

 private:
  CHanJoukenDaik* Daik() const;
  const CHanResTekkinDaik* Active() const;
  CHanResTekkinDaik* Active() { return const_cast<CHanResTekkinDaik*>(std::as_const(*this).Active()); }
  void TakeConditions();
};

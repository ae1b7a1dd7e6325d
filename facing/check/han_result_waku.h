// The check of one facing range covered by a cast frame (result kind 0): the
// geometry, the member forces, the bar design of the conditions' method with
// its list of every bar size, and the ground, bearing and plate checks; the
// section and bars are selected automatically in the order of the tables.
#pragma once

#include <memory>
#include <vector>

#include "facing/check/han_res_tekkin.h"
#include "facing/check/han_res_waku.h"
#include "facing/check/han_result_frame.h"

class CHanJoukenWaku;

class CHanResultWaku : public CHanResultFrame {
 public:
  CHanResultWaku() { CHanResultWaku::InitData(); }
  ~CHanResultWaku() override { RemoveAll(); }
  CHanResultWaku& operator=(const CHanResultWaku& other) {
    Copy(&other);
    return *this;
  }

  int WhatKind() const override { return 0; }
  void InitData() override;
  void InitKekka() override;
  // Needs the conditions when reading (method and overhang flag).
  int Serialize(CArchive& ar, int version) override;
  void Copy(const CHanResult* other) override;
  void CalcLoop(double To, double TdDash) override;
  void CalcSame(double To, double TdDash, int row) override;
  CString GetHanName() const override { return "のり枠工"; }
  CString GetHanKikakuName() const override { return ""; }
  CString GetHanSizeName() const override;
  double GetTate() const override { return m_ResWaku.Get_b(); }
  double GetYoko() const override { return m_ResWaku.Get_b(); }
  double GetAtusa() const override { return m_ResWaku.Get_h(); }
  double GetHanSizeMaxPrm() const override;
  void SetGaisanParam(double* positions, CString* s1, CString* s2, CString* s3, double* d1, double* d2, double* d3,
                      double* d4, int* i1, int* i2, int* i3, int* i4, int* i5, double* e1, double* e2,
                      double* e3) override;
  void GetDrawSpan(long* count, double* span, double* w1, double* w2) override;
  virtual void RemoveAll();

  // loop 1: the first bar size that passes; 0: the present bar and count,
  // with makeList also the list of every bar size.
  void CalcWaku(double To, double TdDash, int loop, int makeList);
  void CalcToubunpu(double To);
  void CalcMmax();
  void CalcSmax();
  void CalcSeinouJouken();

  // -1: the bar design in force; else list entry i (null outside).
  CHanResTekkin* GetResTekkin(int i);
  int GetAryTekkinSize() const { return static_cast<int>(m_aryTekkin.size()); }
  void SelectResTekkin(int i);
  CString GetTekkinName() const;
  CString GetStirrupName() const;
  int IsUseStirrup() const { return m_ResWaku.IsUseStirrup(); }
  CHanResWaku* GetResWaku() { return &m_ResWaku; }
  const CDataWaku* GetNearWakuDanmen() const;

  CHanResFrame* Frame() override { return &m_ResWaku; }
  CHanJoukenFrm* Conditions() const override;
  int BarJudge() const override { return Active()->m_nJudge; }
  int GetTekkinIndex() const override { return Active()->m_nTekkin; }

  CHanResWaku m_ResWaku;
  CHanResTekkinSeinou m_TekkinSeinou;
  CHanResTekkinKyoyou m_TekkinKyoyou;
  std::vector<std::unique_ptr<CHanResTekkin>> m_aryTekkin;

 protected:
  bool CheckInFrame() const override { return m_ResWaku.CheckInWaku(m_dAreaL, m_dHariU, m_dHariD); }

 private:
  CHanJoukenWaku* Waku() const;
  const CHanResTekkin* Active() const;
  CHanResTekkin* Active() { return const_cast<CHanResTekkin*>(std::as_const(*this).Active()); }
  // The conditions' box-out and placement mode into the geometry.
  void TakeConditions();
};

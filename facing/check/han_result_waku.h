// The check of one facing range covered by a cast frame (result kind 0): the
// geometry, the member forces, the bar design of the conditions' method with
// its list of every bar size, and the ground, bearing and plate checks; the
// section and bars are selected automatically in the order of the tables.
#pragma once

#include "facing/check/han_res_tekkin.h"
#include "facing/check/han_res_waku.h"
#include "facing/check/han_result_frame.h"

class CHanJoukenWaku;

class CHanResultWaku : public CHanResultFrameOf<CHanResTekkin> {
 public:
  CHanResultWaku() { CHanResultWaku::InitData(); }
  ~CHanResultWaku() override { RemoveAll(); }
  CHanResultWaku& operator=(const CHanResultWaku& other) {
    Copy(&other);
    return *this;
  }

  int WhatKind() const override { return 0; }
  CString GetHanName() const override { return "のり枠工"; }
  void InitData() override;
  void InitKekka() override;
  // Needs the conditions when reading (method and overhang flag).
  int Serialize(CArchive& ar, int version) override;
  CHanResFrame* Frame() override { return &m_ResWaku; }
  CHanJoukenFrm* Conditions() const override;
  void Copy(const CHanResult* other) override;
  void CalcLoop(double To, double TdDash) override;
  void CalcSame(double To, double TdDash, int row) override;
  double GetHanSizeMaxPrm() const override;

  // loop 1: the first bar size that passes; 0: the present bar and count,
  // with makeList also the list of every bar size.
  void CalcWaku(double To, double TdDash, int loop, int makeList);
  void CalcToubunpu(double To);
  void CalcMmax();
  void CalcSmax();
  void CalcSeinouJouken();

  CString GetStirrupName() const;
  int IsUseStirrup() const { return m_ResWaku.IsUseStirrup(); }
  CHanResWaku* GetResWaku() { return &m_ResWaku; }
  const CDataWaku* GetNearWakuDanmen() const;

  CHanResWaku m_ResWaku;
  CHanResTekkinSeinou m_TekkinSeinou;
  CHanResTekkinKyoyou m_TekkinKyoyou;

 protected:
  double GaisanLength() const override;
  void GaisanPrices(int* correction, int* cost, double* rate) const override;
  const CHanResTekkin* Active() const override;
  using CHanResultFrameOf::Active;
  bool CheckInFrame() const override { return m_ResWaku.CheckInWaku(m_dAreaL, m_dHariU, m_dHariD); }

 private:
  CHanJoukenWaku* Waku() const;
  // The conditions' box-out and placement mode into the geometry.
  void TakeConditions();
};

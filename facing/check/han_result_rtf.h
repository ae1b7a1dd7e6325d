// The check of one facing range covered by an RT frame (result kind 4): the
// row of the RT table fixes section and bars, so only the row is selected;
// limit-state method only, no ground check, designed without overhangs.
#pragma once

#include "facing/check/han_res_rtf.h"
#include "facing/check/han_res_tekkin_rtf.h"
#include "facing/check/han_result_frame.h"

class CHanJoukenRtf;

class CHanResultRtf : public CHanResultFrameOf<CHanResTekkinRtf> {
 public:
  CHanResultRtf() { CHanResultRtf::InitData(); }
  ~CHanResultRtf() override { RemoveAll(); }
  CHanResultRtf& operator=(const CHanResultRtf& other) {
    Copy(&other);
    return *this;
  }

  int WhatKind() const override { return 4; }
  CString GetHanName() const override { return "RTフレーム工法"; }
  void InitData() override;
  void InitKekka() override;
  int Serialize(CArchive& ar, int version) override;
  CHanResFrame* Frame() override { return &m_ResRtf; }
  CHanJoukenFrm* Conditions() const override;
  void Copy(const CHanResult* other) override;
  void CalcLoop(double To, double TdDash) override;
  void CalcSame(double To, double TdDash, int row) override;
  double GetHanSizeMaxPrm() const override;

  // The two integers are those of the other frames' calculations, unused here.
  void CalcRtf(double To, double TdDash, int unused1, int unused2);
  void CalcToubunpu(double To);
  void CalcMmax();
  void CalcSmax();
  void CalcSeinouJouken();

  CString GetStirrupName() const;
  int IsUseStirrup() const { return m_ResRtf.IsUseStirrup(); }
  CHanResRtf* GetResRtf() { return &m_ResRtf; }
  const CDataRtf* GetNearRtfDanmen() const;

  CHanResRtf m_ResRtf;
  CHanResTekkinRtfSeinou m_TekkinSeinou;

 protected:
  double GaisanLength() const override;
  void GaisanPrices(int* correction, int* cost, double* rate) const override;
  const CHanResTekkinRtf* Active() const override { return &m_TekkinSeinou; }
  using CHanResultFrameOf::Active;
  bool HasJiban() const override { return false; }
  bool CheckInFrame() const override { return m_ResRtf.CheckInRtf(m_dAreaL, m_dHariU, m_dHariD); }

 private:
  CHanJoukenRtf* Rtf() const;
};

// The check of one facing range covered by an RT frame (result kind 4): the
// row of the RT table fixes section and bars, so only the row is selected;
// limit-state method only, no ground check, designed without overhangs.
#pragma once

#include <memory>
#include <vector>

#include "facing/check/han_res_rtf.h"
#include "facing/check/han_res_tekkin_rtf.h"
#include "facing/check/han_result_frame.h"

class CHanJoukenRtf;

class CHanResultRtf : public CHanResultFrame {
 public:
  CHanResultRtf() { CHanResultRtf::InitData(); }
  ~CHanResultRtf() override { RemoveAll(); }
  CHanResultRtf& operator=(const CHanResultRtf& other) {
    Copy(&other);
    return *this;
  }

  int WhatKind() const override { return 4; }
  void InitData() override;
  void InitKekka() override;
  int Serialize(CArchive& ar, int version) override;
  void Copy(const CHanResult* other) override;
  void CalcLoop(double To, double TdDash) override;
  void CalcSame(double To, double TdDash, int row) override;
  CString GetHanName() const override { return "RTフレーム工法"; }
  CString GetHanKikakuName() const override { return ""; }
  CString GetHanSizeName() const override;
  double GetTate() const override { return m_ResRtf.Get_b(); }
  double GetYoko() const override { return m_ResRtf.Get_b(); }
  double GetAtusa() const override { return m_ResRtf.Get_h(); }
  double GetHanSizeMaxPrm() const override;
  void SetGaisanParam(double* positions, CString* s1, CString* s2, CString* s3, double* d1, double* d2, double* d3,
                      double* d4, int* i1, int* i2, int* i3, int* i4, int* i5, double* e1, double* e2,
                      double* e3) override;
  void GetDrawSpan(long* count, double* span, double* w1, double* w2) override;
  virtual void RemoveAll();

  // The two integers are those of the other frames' calculations, unused here.
  void CalcRtf(double To, double TdDash, int unused1, int unused2);
  void CalcToubunpu(double To);
  void CalcMmax();
  void CalcSmax();
  void CalcSeinouJouken();

  CHanResTekkinRtf* GetResTekkin(int i);
  int GetAryTekkinSize() const { return static_cast<int>(m_aryTekkin.size()); }
  void SelectResTekkin(int i);
  CString GetTekkinName() const;
  CString GetStirrupName() const;
  int IsUseStirrup() const { return m_ResRtf.IsUseStirrup(); }
  CHanResRtf* GetResRtf() { return &m_ResRtf; }
  const CDataRtf* GetNearRtfDanmen() const;

  CHanResFrame* Frame() override { return &m_ResRtf; }
  CHanJoukenFrm* Conditions() const override;
  int BarJudge() const override { return m_TekkinSeinou.m_nJudge; }
  int GetTekkinIndex() const override { return m_TekkinSeinou.m_nTekkin; }

  CHanResRtf m_ResRtf;
  CHanResTekkinRtfSeinou m_TekkinSeinou;
  std::vector<std::unique_ptr<CHanResTekkinRtf>> m_aryTekkin;

 protected:
  bool HasJiban() const override { return false; }
  bool CheckInFrame() const override { return m_ResRtf.CheckInRtf(m_dAreaL, m_dHariU, m_dHariD); }

 private:
  CHanJoukenRtf* Rtf() const;
};

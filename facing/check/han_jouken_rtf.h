// The RT-frame conditions: the common frame conditions and the table of
// candidate RT sections.
#pragma once

#include "facing/check/han_jouken_frm.h"
#include "facing/products/ary_rtf.h"

class CHanJoukenRtf : public CHanJoukenFrm {
 public:
  CHanJoukenRtf() = default;
  CHanJoukenRtf(const CHanJoukenRtf&) = default;
  CHanJoukenRtf& operator=(const CHanJoukenRtf& other) {
    Copy(&other);
    return *this;
  }

  void InitData() override;
  // The common block, the section table; files below 770 get the factory table.
  int Serialize(CArchive& ar, int version) override;
  void Copy(const CHanJoukenFrm* other) override;
  // Strengths and safety factors are demanded whatever the design method.
  CString CheckInputData() const override;
  bool IsSelect() const override;
  bool IsKentouStirrup() const override { return m_AryRtf.IsKentouStirrup(); }
  CDataRtf* GetDataRtf(int i) { return m_AryRtf.GetDataRtf(i); }
  // Takes the bar and stirrup grades and yield strengths of a section.
  void SetTokusei(const CDataRtf* section);

  CAryRtf m_AryRtf;
};

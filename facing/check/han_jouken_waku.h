// The cast-frame conditions: the common frame conditions and the table of
// candidate cast-frame sections.
#pragma once

#include "facing/check/han_jouken_frm.h"
#include "facing/products/ary_waku.h"

class CHanJoukenWaku : public CHanJoukenFrm {
 public:
  CHanJoukenWaku() = default;
  CHanJoukenWaku(const CHanJoukenWaku&) = default;
  CHanJoukenWaku& operator=(const CHanJoukenWaku& other) {
    Copy(&other);
    return *this;
  }

  void InitData() override;
  // The common block, the section table; files below 710 carry a trapezoid
  // table after it, which is skipped.
  int Serialize(CArchive& ar, int version) override;
  void Copy(const CHanJoukenFrm* other) override;
  CString CheckInputData() const override;
  bool IsSelect() const override;
  bool IsKentouStirrup() const override { return m_AryWaku.IsKentouStirrup(); }
  CDataWaku* GetDataWaku(int i) { return m_AryWaku.GetDataWaku(i); }

  CAryWaku m_AryWaku;
};

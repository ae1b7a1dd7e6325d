// The trapezoid-frame conditions: the common frame conditions and the table
// of candidate trapezoid sections.
#pragma once

#include "facing/check/han_jouken_frm.h"
#include "facing/products/ary_daik.h"

class CHanJoukenDaik : public CHanJoukenFrm {
 public:
  CHanJoukenDaik() { m_nKoushiki = 1; }
  CHanJoukenDaik(const CHanJoukenDaik&) = default;
  CHanJoukenDaik& operator=(const CHanJoukenDaik& other) {
    Copy(&other);
    return *this;
  }

  void InitData() override;
  int Serialize(CArchive& ar, int version) override;
  void Copy(const CHanJoukenFrm* other) override;
  CString CheckInputData() const override;
  bool IsSelect() const override;
  CDataDaik* GetDataDaik(int i) { return m_AryDaik.GetDataDaik(i); }

  CAryDaik m_AryDaik;
};

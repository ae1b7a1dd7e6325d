// The condition rows of the spider-net method (CDataKmn) and of the HD-net
// method (CDataHdn): the net conditions followed by the method's own net.
#pragma once

#include "facing/products/data_net.h"
#include "facing/products/data_net_ami.h"

class CDataKmn : public CDataNet {
 public:
  CDataKmn() = default;
  CDataKmn(const CDataKmn&) = default;
  CDataKmn& operator=(const CDataKmn& other) {
    Copy(&other);
    return *this;
  }

  void InitData() override;
  // The net conditions, then the net.
  int Serialize(CArchive& ar, int version) override;
  // The net of a spider-net source first, then the net conditions.
  void Copy(const CDataNet* source) override;
  bool IsValid() const override;

  CDataKmnAmi m_Ami;
};

class CDataHdn : public CDataNet {
 public:
  CDataHdn() = default;
  CDataHdn(const CDataHdn&) = default;
  CDataHdn& operator=(const CDataHdn& other) {
    Copy(&other);
    return *this;
  }

  void InitData() override;
  int Serialize(CArchive& ar, int version) override;
  void Copy(const CDataNet* source) override;
  // The HD net does not reduce C and φ: Teigen is not tested.
  bool IsValid() const override;

  CDataHdnAmi m_Ami;
};

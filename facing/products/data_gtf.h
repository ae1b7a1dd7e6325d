// The condition row of the GTF pressure-plate method with its GT frame: the
// frame section, the overhangs of the vertical frame, the in-between collapse
// conditions, the geogrid and the partial safety factors.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

class CDataGtf {
 public:
  CDataGtf() { InitData(); }
  virtual ~CDataGtf() = default;
  CDataGtf(const CDataGtf&) = default;
  CDataGtf& operator=(const CDataGtf&) = default;

  void InitData();
  void Copy(const CDataGtf* source) {
    if (source) *this = *source;
  }
  // Every field in declaration order; every version.
  int Serialize(CArchive& ar, int version);
  bool IsValid() const;
  double Get_d() const;
  void CalcKoubai();
  double GetHariUp(double spacing, double limit) const;
  double GetHariDown(double spacing, double limit) const;

  double FrameB = 0.5;
  double FrameH = 0.15;
  double FrameA = 0.053;
  int HariUpMode = 0;
  double HariUpRatio = 0.5;
  double HariUpFixed = 0;
  int HariDownMode = 0;
  double HariDownRatio = 0.5;
  double HariDownFixed = 0;
  int NakanukeOn = 0;
  double SoilGamma = NO_VALUE;
  double FrameGamma = NO_VALUE;
  double BaseGamma = NO_VALUE;
  double SuberiD = 0.5;
  int KoubaiType = 0;
  double KoubaiN = NO_VALUE;
  double KoubaiTheta = NO_VALUE;
  double SprayD = NO_VALUE;
  CString GridName;
  double Bgt = 0.5;
  double Tgt = 13;
  double Cgt = 40;
  double GammaMg = 1.1;
  double GammaMs = 2.0;
  double GammaBg = 1.1;
  double GammaBs = 1.3;
  double GammaA = 1.0;
  double GammaF = 1.0;
  double GammaI = 1.2;
  double DeltaFs = 0.25;
};

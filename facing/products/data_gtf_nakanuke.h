// The in-between collapse of the surface layer between the GT frames of the
// GTF method: the slip arc of depth D over the frame spacing L, the weights of
// the soil, frame and vegetation base between the vertical frames, the design
// load, the resistance of the sagging geogrid and the required length of the
// improved soil.
//
// Calc starts from no values. A value whose formula would divide by zero (a
// slip depth D of zero, vertical frames no wider apart than the frame, zero
// material factors) stays NO_VALUE, and so does every value formed from it; a
// ratio or length of NO_VALUE never counts as satisfied.
#pragma once

#include "platform/core/no_value.h"

class CDataGtf;
class CDataNiji;

class CDataGtfNakanuke {
 public:
  CDataGtfNakanuke() { InitData(); }
  virtual ~CDataGtfNakanuke() = default;
  CDataGtfNakanuke(const CDataGtfNakanuke&) = default;
  CDataGtfNakanuke& operator=(const CDataGtfNakanuke&) = default;

  // Every value back to NO_VALUE.
  void InitData();
  // L: spacing of the horizontal frames along the slope, lx: spacing of the
  // vertical frames across it (both m). The product row is not read.
  void Calc(const CDataGtf* row, const CDataNiji* product, double L, double lx);
  // The weight between the frames: soil, frame and vegetation base.
  double GetW() const;

  double ArcR = NO_VALUE;
  double ArcAngle = NO_VALUE;
  double SoilWt = NO_VALUE;
  double FrameWt = NO_VALUE;
  double BaseWt = NO_VALUE;
  double DeltaT = NO_VALUE;
  double Sd = NO_VALUE;
  double Sag = NO_VALUE;
  double GridBeta = NO_VALUE;
  double Tgd = NO_VALUE;
  double Rgd = NO_VALUE;
  double RatioSR = NO_VALUE;
  double Lreq = NO_VALUE;
};

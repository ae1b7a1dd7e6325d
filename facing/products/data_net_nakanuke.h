// The in-between collapse of a soil wedge between two member rows of a net
// method, evaluated for one slip angle α: the wedge's extent and weights, the
// sliding force, the resistance of the soil and of the net, and the safety
// factor. The spider net reduces C and φ by its Teigen factor; the HD net
// takes half the cohesion and half the weight on the slip line instead.
//
// A value whose formula would divide by zero (a net with a safety factor F of
// zero, a slip angle of 0° that gives no sliding force) stays NO_VALUE, and so
// does every value formed from it; a safety factor of NO_VALUE never counts as
// satisfied.
#pragma once

#include "platform/core/no_value.h"

class CDataNet;
class CDataNiji;

class CDataNetNakanuke {
 public:
  CDataNetNakanuke() { InitData(); }
  virtual ~CDataNetNakanuke() = default;
  CDataNetNakanuke(const CDataNetNakanuke&) = default;
  CDataNetNakanuke& operator=(const CDataNetNakanuke&) = default;

  // Every value back to NO_VALUE.
  void InitData();
  // One slip angle alpha (degrees) of the net row with the member spacings L
  // along and B across the slope (m); the product row gives the number of
  // net intersections n1 at a member head (IntPrm). Nothing in the base.
  virtual void Calc(const CDataNet* /*net*/, const CDataNiji* /*product*/, double /*L*/, double /*B*/,
                    double /*alpha*/) {}

  double Alpha = NO_VALUE;
  double ThetaAlpha = NO_VALUE;
  double Lx = NO_VALUE;
  double Hz = NO_VALUE;
  double Hn = NO_VALUE;
  double NetP = NO_VALUE;
  double NetW = NO_VALUE;
  double VegW = NO_VALUE;
  double SoilW = NO_VALUE;
  double SumW = NO_VALUE;
  double SlideS = NO_VALUE;
  double ResistR = NO_VALUE;
  double NetPn = NO_VALUE;
  double SumR = NO_VALUE;
  double Fs = NO_VALUE;

 protected:
  // The steps shared by both nets; halfSoil: the HD net's resistance.
  void CalcWedge(const CDataNet& net, double ty, double omega, int weightOn, const CDataNiji* product, double L,
                 double B, double alpha, bool halfSoil);
};

// Spider net: the net row must be a CDataKmn.
class CDataKmnNakanuke : public CDataNetNakanuke {
 public:
  void Calc(const CDataNet* net, const CDataNiji* product, double L, double B, double alpha) override;
};

// HD net: the net row must be a CDataHdn; Teigen is not read.
class CDataHdnNakanuke : public CDataNetNakanuke {
 public:
  void Calc(const CDataNet* net, const CDataNiji* product, double L, double B, double alpha) override;
};

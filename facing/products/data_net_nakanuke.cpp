/*
 * Evaluates one slip angle of a soil wedge held by a net. The two Calc overrides check the row
 * type and hand their net's data to CalcWedge, which goes from geometry to weights, sliding force,
 * resistance and safety factor. An input that is not entered stops the chain at the point where it
 * is needed, so the results before that point remain readable. The net's force Ty must already be
 * calculated, since nothing here derives it.
 */
#include "facing/products/data_net_nakanuke.h"

#include <climits>
#include <cmath>
#include <initializer_list>

#include "facing/products/collapse_math.h"
#include "facing/products/data_kmn_hdn.h"
#include "facing/products/data_niji.h"
#include "platform/core/numfix.h"

using talverd::HalfUpOrNone;
using talverd::Rad;

void CDataNetNakanuke::InitData() {
  Alpha = ThetaAlpha = Lx = Hz = Hn = NO_VALUE;
  NetP = NetW = VegW = SoilW = SumW = NO_VALUE;
  SlideS = ResistR = NetPn = SumR = Fs = NO_VALUE;
}

void CDataNetNakanuke::CalcWedge(const CDataNet& net, double ty, double omegaPerMille, int weightOn,
                                 const CDataNiji* product, double L, double B, double alpha, bool halfSoil) {
  const double theta = net.KoubaiTheta;
  Alpha = alpha;
  // The negated test also turns away an angle that is not a number. Only Alpha is written by now
  // and the other fields are not cleared, so an object used again needs InitData first.
  if (!(alpha < theta) || L == NO_VALUE || B == NO_VALUE) return;
  ThetaAlpha = theta - alpha;
  const double t = Rad(theta);
  const double a = Rad(alpha);
  Lx = HalfUpOrNone(std::cos(t) * L, 0.001);
  // Height between the slope face and the slip line at the horizontal distance Lx. For L = 2, a
  // slope of 60 degrees and an alpha of 30, Lx is 1.0 and Hz is 1.732 - 0.577 = 1.155.
  Hz = HalfUpOrNone(std::sin(t) * L - std::tan(a) * std::cos(t) * L, 0.001);
  Hn = HalfUpOrNone(std::cos(t) * Hz, 0.001);
  // INT_MIN marks an IntPrm that is not entered, and must not be multiplied.
  const bool hasNodes = product && product->IntPrm != INT_MIN;
  NetP = (ty != NO_VALUE && hasNodes) ? HalfUpOrNone(ty * product->IntPrm, 0.001) : NO_VALUE;

  const double omega = omegaPerMille / 1000.0;
  const double gamma2 = net.ShokuseiGamma;
  const double d = net.ShokuseiAtusa;
  const double gamma1 = net.SoilGamma;
  // A weight whose data is not entered is not known, and neither is the sum
  // nor anything worked out from it: a product of an unset value is no
  // weight, however it prints.
  const auto set = [](std::initializer_list<double> values) {
    for (double v : values)
      if (v == NO_VALUE) return false;
    return true;
  };
  bool known = true;
  double sumW = 0.0;
  if (weightOn == 1) {
    // Half of the L by B panel counts: 2 by 2 with an omega of 17.5 gives 4 * 0.0175 / 2 = 0.035.
    NetW = set({omegaPerMille}) ? HalfUpOrNone(L * B * omega * 1.0 / 2.0, 0.001) : NO_VALUE;
    known = known && NetW != NO_VALUE;
    // Once a weight is unknown, zero is added, so the no-value mark never enters the sum.
    sumW += known ? NetW : 0.0;
  }
  if (net.Shokusei == 1) {
    // The thickness d is in cm, hence the division by 100.
    VegW = set({d, gamma2}) ? HalfUpOrNone(L * B * d / 100.0 * gamma2 * 1.0 / 2.0, 0.001) : NO_VALUE;
    known = known && VegW != NO_VALUE;
    sumW += known ? VegW : 0.0;
  }
  SoilW = set({gamma1, Lx, Hz}) ? HalfUpOrNone(Lx * Hz * 1.0 / 2.0 * gamma1 * B * 1.0 / 2.0, 0.001) : NO_VALUE;
  known = known && SoilW != NO_VALUE;
  // Weights already found stay visible, but no sum is formed from an incomplete set.
  if (!known) return;
  sumW += SoilW;
  SumW = sumW;
  SlideS = HalfUpOrNone(std::sin(a) * SumW, 0.001);
  // Only the soil values that the chosen branch uses are required, so the HD net works without
  // Teigen.
  if (halfSoil ? !set({net.SoilC, net.SoilPhi}) : !set({net.Get_c1(), net.Get_phi1()})) return;
  if (halfSoil) {
    const double c = net.SoilC;
    const double phi = Rad(net.SoilPhi);
    // L * cos(t) / cos(a) is the length of the slip line, 1.155 in the example above. The factors
    // 0.5 on cohesion and on SumW are what sets this branch apart from the other.
    ResistR = HalfUpOrNone(0.5 * c * L * std::cos(t) / std::cos(a) * B * 1.0 / 2.0 + std::cos(a) * (0.5 * SumW) * std::tan(phi),
                   0.001);
  } else {
    const double c1 = net.Get_c1();
    const double phi1 = Rad(net.Get_phi1());
    ResistR = HalfUpOrNone(c1 * L * std::cos(t) / std::cos(a) * B * 1.0 / 2.0 + std::cos(a) * SumW * std::tan(phi1), 0.001);
  }
  // The net force is turned by the angle between slope and slip line before it joins the soil
  // resistance.
  NetPn = NetP != NO_VALUE ? HalfUpOrNone(std::cos(Rad(theta - alpha)) * NetP, 0.001) : NO_VALUE;
  SumR = (ResistR != NO_VALUE && NetPn != NO_VALUE) ? ResistR + NetPn : NO_VALUE;
  // No sliding force (α of 0°) or no resistance: no safety factor.
  Fs = (SumR != NO_VALUE && SlideS != NO_VALUE && SlideS != 0.0) ? RoundDown(SumR / SlideS, 0.01) : NO_VALUE;
}

// A row of another type returns before anything is written, so the former results stay. An unset
// Ty still gives weights and SlideS, but no Fs.
void CDataKmnNakanuke::Calc(const CDataNet* net, const CDataNiji* product, double L, double B, double alpha) {
  const auto* kmn = dynamic_cast<const CDataKmn*>(net);
  if (!kmn) return;
  const CDataNetAmi& ami = kmn->m_Ami;
  CalcWedge(*kmn, ami.Ty, ami.Omega, ami.WeightOn, product, L, B, alpha, false);
}

void CDataHdnNakanuke::Calc(const CDataNet* net, const CDataNiji* product, double L, double B, double alpha) {
  const auto* hdn = dynamic_cast<const CDataHdn*>(net);
  if (!hdn) return;
  const CDataNetAmi& ami = hdn->m_Ami;
  CalcWedge(*hdn, ami.Ty, ami.Omega, ami.WeightOn, product, L, B, alpha, true);
}

/*
 * Holds the inputs of one condition row, checks that the needed ones are entered and derives a few
 * lengths and slope values from them. IsValid follows the mode fields: an input its mode does not
 * select may stay unset. CalcKoubai fills one slope field from the other, so it has to run after a
 * slope edit and before code that reads the derived field.
 */
#include "facing/products/data_gtf.h"

#include <cmath>

#include "facing/archive_fields.h"
#include "platform/core/numfix.h"

using talverd::Field;

namespace {
constexpr double kPi = 3.1415926536;
}

// The constructor runs this too, and only here does GridName get its default.
void CDataGtf::InitData() {
  FrameB = 0.5;
  FrameH = 0.15;
  FrameA = 0.053;
  HariUpMode = 0;
  HariUpRatio = 0.5;
  HariUpFixed = 0;
  HariDownMode = 0;
  HariDownRatio = 0.5;
  HariDownFixed = 0;
  NakanukeOn = 0;
  SoilGamma = NO_VALUE;
  FrameGamma = NO_VALUE;
  BaseGamma = NO_VALUE;
  SuberiD = 0.5;
  KoubaiType = 0;
  KoubaiN = NO_VALUE;
  KoubaiTheta = NO_VALUE;
  SprayD = NO_VALUE;
  GridName = "ＧＴフォームⅠ";
  Bgt = 0.5;
  Tgt = 13;
  Cgt = 40;
  GammaMg = 1.1;
  GammaMs = 2.0;
  GammaBg = 1.1;
  GammaBs = 1.3;
  GammaA = 1.0;
  GammaF = 1.0;
  GammaI = 1.2;
  DeltaFs = 0.25;
}

int CDataGtf::Serialize(CArchive& ar, int /*version*/) {
  Field(ar, FrameB);
  Field(ar, FrameH);
  Field(ar, FrameA);
  Field(ar, HariUpMode);
  Field(ar, HariUpRatio);
  Field(ar, HariUpFixed);
  Field(ar, HariDownMode);
  Field(ar, HariDownRatio);
  Field(ar, HariDownFixed);
  Field(ar, NakanukeOn);
  Field(ar, SoilGamma);
  Field(ar, FrameGamma);
  Field(ar, BaseGamma);
  Field(ar, SuberiD);
  Field(ar, KoubaiType);
  Field(ar, KoubaiN);
  Field(ar, KoubaiTheta);
  Field(ar, SprayD);
  Field(ar, GridName);
  Field(ar, Bgt);
  Field(ar, Tgt);
  Field(ar, Cgt);
  Field(ar, GammaMg);
  Field(ar, GammaMs);
  Field(ar, GammaBg);
  Field(ar, GammaBs);
  Field(ar, GammaA);
  Field(ar, GammaF);
  Field(ar, GammaI);
  Field(ar, DeltaFs);
  return 1;
}

bool CDataGtf::IsValid() const {
  if (FrameB == NO_VALUE || FrameH == NO_VALUE || FrameA == NO_VALUE) return false;
  if ((HariUpMode == 0 ? HariUpRatio : HariUpFixed) == NO_VALUE) return false;
  if ((HariDownMode == 0 ? HariDownRatio : HariDownFixed) == NO_VALUE) return false;
  // The inputs from here on serve the collapse check, so they may stay unset unless NakanukeOn is
  // 1.
  if (NakanukeOn != 1) return true;
  if (SoilGamma == NO_VALUE || FrameGamma == NO_VALUE || BaseGamma == NO_VALUE || SuberiD == NO_VALUE) return false;
  if ((KoubaiType == 0 ? KoubaiN : KoubaiTheta) == NO_VALUE) return false;
  for (double v : {SprayD, Bgt, Tgt, Cgt, GammaMg, GammaMs, GammaBg, GammaBs, GammaA, GammaF, GammaI, DeltaFs})
    if (v == NO_VALUE) return false;
  return true;
}

// SprayD is in mm and the result in m: 80 gives 0.08.
double CDataGtf::Get_d() const { return f8_45(SprayD / 1000.0, 0.001); }

// KoubaiType 0 takes KoubaiN as the input, any other value KoubaiTheta. An N of 0.5 gives atan(2),
// rounded to 63.4 degrees; a theta of 60 gives an N of 0.58. An unset input also unsets the
// derived field, so no stale slope remains.
void CDataGtf::CalcKoubai() {
  if (KoubaiType != 0)
    KoubaiN = KoubaiTheta != NO_VALUE ? f8_45(1.0 / std::tan(KoubaiTheta / 180.0 * kPi), 0.01) : NO_VALUE;
  else
    KoubaiTheta = KoubaiN != NO_VALUE ? f8_45(std::atan(1.0 / KoubaiN) / kPi * 180.0, 0.1) : NO_VALUE;
}

namespace {

// Only the ratio mode turns a negative spacing into 0, while the limit caps both modes. With a
// ratio of 0.5, a spacing of 1.2 gives 0.6, which a limit of 0.5 cuts to 0.5.
double Overhang(int mode, double ratio, double fixed, double spacing, double limit) {
  double v;
  if (mode == 0)
    v = spacing < 0 ? 0.0 : f8_45(spacing * ratio, 0.001);
  else
    v = fixed;
  return v > limit ? limit : v;
}

}  // namespace

double CDataGtf::GetHariUp(double spacing, double limit) const {
  return Overhang(HariUpMode, HariUpRatio, HariUpFixed, spacing, limit);
}

double CDataGtf::GetHariDown(double spacing, double limit) const {
  return Overhang(HariDownMode, HariDownRatio, HariDownFixed, spacing, limit);
}

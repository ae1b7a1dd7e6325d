/*
 * Keeps the slope, soil and vegetation inputs that the net rows share, and derives the missing
 * slope value and the reduced soil strength. Derived rows build on SerializeNet and IsValidNet and
 * add their own net to them. CalcKoubai must run after a slope edit, because validity looks at
 * KoubaiTheta and not at KoubaiN.
 */
#include "facing/products/data_net.h"

#include <cmath>

#include "facing/archive_fields.h"
#include "platform/core/numfix.h"

using talverd::Field;

namespace {
constexpr double kPi = 3.1415926536;
}

void CDataNet::InitData() {
  KoubaiType = 1;
  KoubaiN = NO_VALUE;
  KoubaiTheta = NO_VALUE;
  AlphaStart = 1;
  AlphaEnd = 85;
  AlphaPitch = 1;
  SoilGamma = NO_VALUE;
  SoilC = NO_VALUE;
  SoilPhi = NO_VALUE;
  Teigen = 0.5;
  Shokusei = 1;
  ShokuseiGamma = NO_VALUE;
  ShokuseiAtusa = NO_VALUE;
  MakikomiKata = 30;
  MakikomiJiri = 0;
}

int CDataNet::Serialize(CArchive& ar, int version) {
  SerializeNet(ar, version);
  return 1;
}

void CDataNet::SerializeNet(CArchive& ar, int version) {
  Field(ar, KoubaiType);
  Field(ar, KoubaiN);
  Field(ar, KoubaiTheta);
  Field(ar, AlphaStart);
  Field(ar, AlphaEnd);
  Field(ar, AlphaPitch);
  Field(ar, SoilGamma);
  Field(ar, SoilC);
  Field(ar, SoilPhi);
  // Teigen sits in the middle of the record, so a wrong version would shift each field read after
  // it.
  if (ar.IsStoring() || version >= 660) Field(ar, Teigen);
  Field(ar, Shokusei);
  Field(ar, ShokuseiGamma);
  Field(ar, ShokuseiAtusa);
  Field(ar, MakikomiKata);
  Field(ar, MakikomiJiri);
}

void CDataNet::Copy(const CDataNet* source) {
  if (!source || source == this) return;
  // The defaulted base assignment does not call Copy, so the chain from a derived row's operator=
  // through Copy ends here.
  CDataNet::operator=(*source);
}

bool CDataNet::IsValid() const { return IsValidNet(true); }

bool CDataNet::IsValidNet(bool withTeigen) const {
  for (double v : {KoubaiTheta, AlphaStart, AlphaEnd, AlphaPitch, SoilGamma, SoilC, SoilPhi})
    if (v == NO_VALUE) return false;
  // The collapse check steps through the angles: they must be numbers.
  for (double v : {KoubaiTheta, AlphaStart, AlphaEnd, AlphaPitch})
    if (!std::isfinite(v)) return false;
  if (withTeigen && Teigen == NO_VALUE) return false;
  // The vegetation data is required only while Shokusei is 1.
  if (Shokusei == 1 && (ShokuseiGamma == NO_VALUE || ShokuseiAtusa == NO_VALUE)) return false;
  return MakikomiKata != NO_VALUE && MakikomiJiri != NO_VALUE;
}

// Type 1 derives N from the angle and type 0 the angle from N; another type leaves both as they
// are. An angle of 45 degrees gives an N of 1.0, an N of 0.5 an angle of 63.4.
void CDataNet::CalcKoubai() {
  if (KoubaiType == 1) {
    KoubaiN = KoubaiTheta != NO_VALUE ? f8_45(1.0 / std::tan(KoubaiTheta / 180.0 * kPi), 0.01) : NO_VALUE;
  } else if (KoubaiType == 0) {
    KoubaiTheta = KoubaiN != NO_VALUE ? f8_45(std::atan(1.0 / KoubaiN) / kPi * 180.0, 0.1) : NO_VALUE;
  }
}

// A value not entered gives none, never a product of the no-value mark.
double CDataNet::Get_c1() const {
  // A SoilC of 5 with a Teigen of 0.5 gives 2.5.
  return SoilC == NO_VALUE || Teigen == NO_VALUE ? NO_VALUE : f8_45(SoilC * Teigen, 0.01);
}

double CDataNet::Get_phi1() const {
  return SoilPhi == NO_VALUE || Teigen == NO_VALUE ? NO_VALUE : f8_45(SoilPhi * Teigen, 0.01);
}

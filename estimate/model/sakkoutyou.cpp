/*
 * Classifies a drilling row by rock and by slope, and archives its values. The loader adds the
 * later fields by version in stored order, working on a copy that replaces the row at the end.
 */
#include "estimate/model/sakkoutyou.h"

#include <cmath>

#include "platform/core/archive.h"

using talcost::NO_VALUE;

bool CSakkoutyou::IsRock() const { return DosituL[3] > 0.0 || DosituL[4] > 0.0; }

int CSakkoutyou::GetKoubaiKubun() const {
  if (Koubai == NO_VALUE) return 0;
  // A vertical face is steep without asking the tangent.
  if (Koubai == 1.5707963268) return 2;
  // The tangent is height over horizontal run, so 1:1.0 is 1 and 1:0.5 is 2. The limits sit just
  // outside those values: 0.7854 rad gives about 1.0 and class 1, 1.19 rad about 2.5 and class 2.
  const double t = std::tan(Koubai);
  if (t < 0.997) return 0;
  if (t <= 2.015) return 1;
  return 2;
}

int CSakkoutyou::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    for (double l : DosituL) ar << l;
    ar << SakkouL << Koubai << ZenL << HanAtusa << Pitch << Sakkoukei;
    return 1;
  }
  CSakkoutyou r(*this);
  for (double& l : r.DosituL) ar >> l;
  ar >> r.SakkouL >> r.Koubai;
  if (version >= 160) ar >> r.ZenL;
  if (version >= 404) ar >> r.HanAtusa;
  if (version >= 415) ar >> r.Pitch;
  if (version >= 1114) ar >> r.Sakkoukei;
  *this = r;
  return 1;
}

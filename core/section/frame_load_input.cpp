// Slope-frame load input: storage, comparison and the load of the frame and
// its infill per frame span and per area.
#include "core/section/frame_load_input.h"

#include <cstdint>

#include "core/geometry/unit_filter.h"
#include "platform/core/archive.h"

namespace {

bool Has(double v) { return v != NO_VALUE; }

// An unset value passes through undivided, so callers can still compare it with NO_VALUE.
double Metre(double mm) { return Has(mm) ? mm / 1000.0 : NO_VALUE; }

}  // namespace

void sWakuInpKaju::Init() { *this = sWakuInpKaju(); }

void sWakuInpKaju::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << B << H << He << spanX << spanY << gamma << gammaE << static_cast<std::int32_t>(bInfill);
    return;
  }
  std::int32_t infill = 0;
  ar >> B >> H >> He >> spanX >> spanY >> gamma >> gammaE >> infill;
  bInfill = infill;
}

bool sWakuInpKaju::IsSame(const sWakuInpKaju* other) const {
  if (!other) return false;
  return B == other->B && H == other->H && He == other->He && spanX == other->spanX && spanY == other->spanY &&
         gamma == other->gamma && gammaE == other->gammaE && bInfill == other->bInfill;
}

// Tests only that the values are set; zero counts as set.
bool sWakuInpKaju::IsValidWaku() const {
  if (!Has(B) || !Has(H) || !Has(gamma) || !Has(spanX) || !Has(spanY)) return false;
  if (bInfill && (!Has(He) || !Has(gammaE))) return false;
  return true;
}

// A 300 by 300 mm beam at 2 m spacing both ways with gamma 23 gives 0.3 × 0.3 × (2 + 2 - 0.3) × 23
// = 7.659 kN.
double sWakuInpKaju::CalcWakuOneSpan() const {
  if (!IsValidWaku()) return NO_VALUE;
  const double b = B / 1000.0;
  // The beams along both directions, their crossing counted once.
  double w = b * (H / 1000.0) * (spanX + spanY - b) * gamma;
  // The infill takes the clear opening, each span less one beam width: He 200 and gammaE 18 add
  // 1.7 × 1.7 × 0.2 × 18 = 10.404 kN, 18.063 in all.
  if (bInfill) w += (spanX - b) * (spanY - b) * (He / 1000.0) * gammaE;
  return w;
}

double sWakuInpKaju::GetQperLength() const {
  if (!IsValidWaku()) return NO_VALUE;
  // The weight is rounded before the division and the quotient again after it, so dropping either
  // step can change the last decimal. 18.063 kN over 4 m2 is 4.51575, giving 4.516.
  const double w = CUnitFilter::RoundUnit(CalcWakuOneSpan(), 63);
  const double area = spanX * spanY;
  const double q = area > 0 ? w / area : 0.0;
  return CUnitFilter::RoundUnit(q, 63);
}

double sWakuInpKaju::meterB() const { return Metre(B); }
double sWakuInpKaju::meterH() const { return Metre(H); }
double sWakuInpKaju::meterHe() const { return Metre(He); }

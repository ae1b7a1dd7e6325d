// Soil constants of a stratum and the skin-friction lookup.
#include "core/section/soil_props.h"

#include <cmath>
#include <cstdint>

#include "core/geometry/library_globals.h"
#include "core/geometry/unit_filter.h"
#include "platform/core/archive.h"

namespace {

// Reference skin friction τp (N/mm2) per source: hard rock, soft rock,
// weathered rock, hardpan; sandy gravel at N = 10..50; sand at N = 10..50;
// the factor for cohesive soil (τp = factor x c / 1000).
constexpr double kTauPTable[CTisoTauP::kSources][CTisoTauP::kRows] = {
    {1.2, 0.8, 0.48, 0.48, 0.08, 0.14, 0.2, 0.28, 0.36, 0.08, 0.14, 0.18, 0.23, 0.24, 0.8},
    {1.2, 0.8, 0.48, 0.48, 0.08, 0.14, 0.2, 0.28, 0.36, 0.08, 0.14, 0.18, 0.23, 0.24, 0.8},
    {1.5, 1.0, 0.6, 0.6, 0.1, 0.17, 0.25, 0.35, 0.45, 0.1, 0.18, 0.23, 0.29, 0.3, 1.0},
    {1.2, 0.8, 0.48, 0.48, 0.1, 0.13, 0.18, 0.28, 0.45, 0.08, 0.1, 0.15, 0.2, 0.3, 0.8},
};

// First columns of the groups in a table row: gravel fills 4 to 8 and sand 9 to 13, one column for
// each N of 10, 20, 30, 40 and 50, and cohesive soil has the single column 14. They must change
// together with the table layout, because GetTauP counts on from the first two.
constexpr int kRowGravel = 4;
constexpr int kRowSand = 9;
constexpr int kRowCohesive = 14;

// Keeps a constant within [lo, hi] rounded by its unit code; outside it is lost.
void ValidRange(double& value, double lo, double hi, int code) {
  if (value == NO_VALUE) return;
  if (value >= lo && value <= hi) {
    value = CUnitFilter::RoundUnit(value, code);
  } else {
    // Nothing is clamped: a φ of 85 against the limit 84 becomes NO_VALUE, not 84. A NaN fails the
    // comparisons and ends here too.
    value = NO_VALUE;
  }
}

}  // namespace

// ---- CTisoTauP ----

CTisoTauP::CTisoTauP() { Init(); }

void CTisoTauP::Init() {
  for (int s = 0; s < kSources; ++s) {
    for (int r = 0; r < kRows; ++r) m_table[s][r] = kTauPTable[s][r];
  }
}

double CTisoTauP::GetTauP(int source) const {
  if (source < 0 || source >= kSources) return NO_VALUE;
  const double* row = m_table[source];
  switch (m_tiban) {
    case TIBAN_HARD_ROCK:
    case TIBAN_SOFT_ROCK:
    case TIBAN_WEATHERED:
    case TIBAN_HARDPAN:
      // Relies on the enum values 1 to 4 following the order of columns 0 to 3; renumbering the
      // ground types would pick the wrong rock.
      return row[m_tiban - 1];
    case TIBAN_COHESIVE:
      return row[kRowCohesive];
    case TIBAN_GRAVEL:
    case TIBAN_SAND:
      break;
    default:
      return NO_VALUE;
  }
  // A negative or non-numeric N value has no place in the table.
  if (m_nValue == NO_VALUE || !(m_nValue >= 0)) return NO_VALUE;
  const int first = (m_tiban == TIBAN_GRAVEL) ? kRowGravel : kRowSand;
  // The leading zero stands for N = 0, so values below 10 are interpolated up from zero: sand at N
  // = 5 with source 0 gives 0.08 x 5 / 10 = 0.04.
  double v[6] = {0, row[first], row[first + 1], row[first + 2], row[first + 3], row[first + 4]};
  // Holds the friction constant from N = 50 upwards and keeps huge values away from the integer
  // conversion below.
  if (m_nValue >= 50) return v[5];
  // N is read in whole units: decade and units come from the same whole number,
  // so a value a hair below a decade boundary stays in its own decade.
  const int whole = static_cast<int>(std::trunc(m_nValue + 1e-9));
  const int k = whole / 10;
  const int f = whole % 10;
  // Needed for more than speed: an N of 49.9999999995 passes the test for 50 but becomes 50 here,
  // so k is 5 and v[k + 1] would lie beyond the array.
  if (f == 0) return v[k];
  // Linear between decades: gravel at N = 25 with source 0 has k = 2 and f = 5, so 0.14 + 5 x (0.2
  // - 0.14) / 10 = 0.17 before rounding.
  return CUnitFilter::RoundUnit(v[k] + f * (v[k + 1] - v[k]) / 10, 45);
}

CString CTisoTauP::GetTibanNameStr() const {
  switch (m_tiban) {
    case TIBAN_DIRECT: return "指定";
    case TIBAN_HARD_ROCK: return "硬岩";
    case TIBAN_SOFT_ROCK: return "軟岩";
    case TIBAN_WEATHERED: return "風化岩";
    case TIBAN_HARDPAN: return "土丹";
    case TIBAN_GRAVEL: return "砂礫";
    case TIBAN_SAND: return "砂";
    case TIBAN_COHESIVE: return "粘性土";
    default: return "";
  }
}

void CTisoTauP::Copy(const CTisoTauP* other) {
  if (!other) return;
  m_nValue = other->m_nValue;
  m_tiban = other->m_tiban;
}

// The table itself is not stored; a loaded object keeps the one its constructor filled. Both
// values are read before either member is set.
void CTisoTauP::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nValue << static_cast<std::int32_t>(m_tiban);
    return;
  }
  double n = 0;
  std::int32_t tiban = 0;
  ar >> n >> tiban;
  m_nValue = n;
  m_tiban = tiban;
}

// ---- CTisoProp ----

CTisoProp::CTisoProp(const CString& name, const CString& soilName, COLORREF color, double gammaT, double gammaSat,
                     double phi, double c, double coefK, double baseLevel, double c0, int useCoef, double tauP,
                     int noPass, const CString& text, int estClass)
    : m_name(name),
      m_soilName(soilName),
      m_color(color),
      m_gammaT(gammaT),
      m_gammaSat(gammaSat),
      m_phi(phi),
      m_c(c),
      m_coefK(coefK),
      m_baseLevel(baseLevel),
      m_c0(c0),
      m_bUseCoef(useCoef),
      m_tauP(tauP),
      m_bNoPass(noPass),
      m_text(text),
      m_estClass(estClass) {}

void CTisoProp::Copy(const CTisoProp* other) {
  if (!other || other == this) return;
  m_name = other->m_name;
  m_soilName = other->m_soilName;
  m_color = other->m_color;
  m_gammaT = other->m_gammaT;
  m_gammaSat = other->m_gammaSat;
  m_phi = other->m_phi;
  m_c = other->m_c;
  m_coefK = other->m_coefK;
  m_baseLevel = other->m_baseLevel;
  m_c0 = other->m_c0;
  m_bUseCoef = other->m_bUseCoef;
  m_tauP = other->m_tauP;
  m_bNoPass = other->m_bNoPass;
  m_text = other->m_text;
  m_estClass = other->m_estClass;
  // Takes N value and ground type only, so the table of this object stays as it is, unlike with
  // the assignment operator.
  m_tauPTable.Copy(&other->m_tauPTable);
}

// The result tells equal from different and gives no order, so it cannot serve for sorting. A
// constant missing on both sides counts as equal.
int CTisoProp::Compare(const CTisoProp* other) const {
  if (!other) return 1;
  const bool same = m_name == other->m_name && m_color == other->m_color && m_soilName == other->m_soilName &&
                    m_gammaT == other->m_gammaT && m_gammaSat == other->m_gammaSat && m_phi == other->m_phi &&
                    m_c == other->m_c && m_coefK == other->m_coefK && m_baseLevel == other->m_baseLevel &&
                    m_c0 == other->m_c0 && m_bUseCoef == other->m_bUseCoef && m_tauP == other->m_tauP &&
                    m_bNoPass == other->m_bNoPass && m_estClass == other->m_estClass;
  return same ? 0 : 1;
}

void CTisoProp::ChangeValid() {
  ValidRange(m_gammaSat, 0, 99.99, 16);
  ValidRange(m_gammaT, 0, 99.99, 15);
  ValidRange(m_phi, 0, 84, 10);
  ValidRange(m_c, 0, 9999, 3);
}

// Overwrites the stored τp for every type but the direct one, also with NO_VALUE when the lookup
// fails. It has to run again after a change of ground type, N value, source or, for cohesive soil,
// c.
void CTisoProp::CalcTauP(int source) {
  switch (m_tauPTable.m_tiban) {
    case TIBAN_DIRECT:
      return;
    case TIBAN_COHESIVE: {
      const double factor = m_tauPTable.GetTauP(source);
      // The table gives a factor here, not a friction: 0.8 with c = 50 kN/m2 makes 0.04 N/mm2, the
      // division by 1000 converting the unit.
      m_tauP = (m_c != NO_VALUE && factor != NO_VALUE) ? factor * m_c / 1000 : NO_VALUE;
      return;
    }
    default:
      m_tauP = m_tauPTable.GetTauP(source);
      return;
  }
}

void CTisoProp::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_name << static_cast<std::uint32_t>(m_color) << m_soilName;
    ar << m_gammaT << m_gammaSat << m_phi << m_c << m_coefK << m_baseLevel << m_c0;
    ar << static_cast<std::int32_t>(m_bUseCoef) << m_tauP << static_cast<std::int32_t>(m_bNoPass);
    ar << m_text << static_cast<std::int32_t>(m_estClass);
    m_tauPTable.Serialize(ar);
    return;
  }
  const int version = _talGetDocVer();
  // Read into a fresh record, so a stream that ends early leaves this one as it was.
  CTisoProp in;
  std::uint32_t color = 0;
  std::int32_t useCoef = 0;
  ar >> in.m_name >> color >> in.m_soilName;
  ar >> in.m_gammaT >> in.m_gammaSat >> in.m_phi >> in.m_c >> in.m_coefK >> in.m_baseLevel >> in.m_c0;
  ar >> useCoef >> in.m_tauP;
  in.m_color = color;
  in.m_bUseCoef = useCoef;
  // The version tests must sit at the exact place of each item in the stream, as a skipped or
  // extra read would shift everything after it. Items absent from a document keep the defaults of
  // the fresh record, here 0.
  if (version > 764) {
    std::int32_t noPass = 0;
    ar >> noPass;
    in.m_bNoPass = noPass;
  }
  ar >> in.m_text;
  if (version > 158) {
    std::int32_t estClass = -1;
    ar >> estClass;
    in.m_estClass = estClass;
  }
  // Up to version 750 the ground type stays at direct entry, so a later CalcTauP leaves the τp
  // read above untouched.
  if (version > 750) in.m_tauPTable.Serialize(ar);
  *this = in;
}

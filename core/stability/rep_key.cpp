/*
 * Holds the settings that decide which results of a stability search are listed and how its
 * contour chart is drawn, in a base key and three variants. Range tests, list texts and report
 * texts all go through the same few helpers, so the on flag, the strict flag and a blank bound
 * mean the same wherever they are used. The colour scale maps a value to a colour through five
 * levels, in either direction. Saving writes a variant's own fields and then the base fields;
 * loading branches on the document version, fills a scratch key and copies it over once reading is
 * done.
 */
#include "core/stability/rep_key.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/geometry/library_globals.h"
#include "core/geometry/unit_filter.h"
#include "core/stages/condition_limits.h"
#include "platform/core/archive.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"

namespace {

// Tolerance of the bound tests, so that a value computed a rounding error away from its bound
// counts as equal to it.
constexpr double kEps = 1e-9;

// The display values as the contour dialog keeps them: the Fs pitch and
// levels with three decimals up to 100, the Pr ones with one decimal within
// ±99999; the bounds of the display conditions any number.
constexpr cond_limits::Range kFsDisplay = {0, 100, 0.001};
constexpr cond_limits::Range kPrDisplay = {-99999, 99999, 0.1};
// The lower end is minus max(), because min() of a floating type is the smallest positive normal
// number and not the most negative one.
constexpr cond_limits::Range kBoundDisplay = {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                                              0};
// The index is the contour item, 0 for Fs and 1 for Pr, the same index the pitch, level and colour
// arrays use.
const cond_limits::Range& DisplayRange(int item) { return item == 1 ? kPrDisplay : kFsDisplay; }

// A stored display value held to its range (outside it, no value).
double ReadDisplay(CArchive& ar, const cond_limits::Range& range) {
  const double stored = ar.ReadDouble();
  const double held = cond_limits::Held(stored, range);
  cond_limits::ChangeLog::Note(stored, held);
  return held;
}

// A stored contour pitch as the dialog gives it: held to its range, and a
// positive pitch finer than the dialog's last decimal (which would draw a
// band every few millionths, millions of them a cell) as no value, which
// draws no contours; zero and a negative pitch draw none either.
double ReadPitch(CArchive& ar, const cond_limits::Range& range) {
  const double pitch = ReadDisplay(ar, range);
  // The factor leaves room for rounding: with a step of 0.001 the limit is 0.00099999, so a pitch
  // stored a hair under 0.001 is kept while 0.0005 is dropped. NO_VALUE is tested first so that a
  // blank pitch is neither compared as a number nor noted a second time.
  if (pitch != NO_VALUE && pitch > 0 && pitch < range.step * (1 - 1e-5)) {
    cond_limits::ChangeLog::Note(pitch, NO_VALUE);
    return NO_VALUE;
  }
  return pitch;
}
double ReadBound(CArchive& ar) { return ReadDisplay(ar, kBoundDisplay); }

// A one-item range test. on/strict from the item's flags; n the normal (or
// only) value, s the seismic value when twoCases. With two cases a bound
// fails only when both values fail it; a seismic value that is not set
// passes no bound (it cannot rescue a normal value that fails).
bool RangePasses(int on, int strict, double lower, double upper, double n, double s, bool twoCases) {
  // An item that is switched off passes everything, whatever its bounds hold.
  if (!on) return true;
  // The sign of eps decides what happens on the bound itself. With a lower bound of 1.0 and a
  // value of 1.0 the difference is 0: strict compares 0 <= 1e-9 and fails, non-strict compares 0
  // <= -1e-9 and passes.
  const double eps = strict ? kEps : -kEps;
  const bool seismicSet = s != NO_VALUE;
  // Each bound is judged on its own over both values. With the range 1.0 to 1.2, a normal value of
  // 0.9 and a seismic value of 1.3 pass, since the seismic one meets the lower bound and the
  // normal one the upper.
  if (lower != NO_VALUE) {
    const bool failN = n - lower <= eps;
    const bool fail = twoCases ? (failN && (!seismicSet || s - lower <= eps)) : failN;
    if (fail) return false;
  }
  if (upper != NO_VALUE) {
    const bool failN = upper - n <= eps;
    const bool fail = twoCases ? (failN && (!seismicSet || upper - s <= eps)) : failN;
    if (fail) return false;
  }
  return true;
}

CString Num(const char* fmt, double v) { return Format(fmt, v); }

// The list-line text of a range. label goes between the relations; fmt is the
// number format. Empty when no bound is active.
CString RangeText(const char* label, const char* fmt, bool lowerOn, bool upperOn, int strict, double lower,
                  double upper) {
  // The relation is written the same way on both sides, so a strict range of 1.0 to 1.2 for Fs
  // reads 1.000＜Fs＜1.200, and with the lower bound alone 1.000＜Fs.
  const char* rel = strict ? "＜" : "≦";
  CString out;
  if (lowerOn && upperOn) {
    out = Num(fmt, lower) + rel + label + rel + Num(fmt, upper);
  } else if (lowerOn) {
    out = Num(fmt, lower) + rel + label;
  } else if (upperOn) {
    out = CString(label) + rel + Num(fmt, upper);
  }
  return out;
}

// The report text of a range; depth-like items speak of deep and shallow.
CString PrintText(int rule, bool depthLike, bool lowerOn, bool upperOn, int strict, double lower, double upper) {
  // The number of decimals comes from the unit filter's rule, so it can differ from the fixed
  // formats of the list texts; a digit count of 3 builds the format %.3lf.
  const std::string fmt = "%." + std::to_string(CUnitFilter::ValidDigit(rule)) + "lf";
  const CString x = lowerOn ? Format(fmt.c_str(), lower) : CString();
  const CString y = upperOn ? Format(fmt.c_str(), upper) : CString();
  if (lowerOn && upperOn) {
    // Inclusive ranges share one wording for all items; only the strict wording has a separate
    // form for depth.
    if (!strict) return x + " 以上、" + y + " 以下";
    return depthLike ? x + " より深く、" + y + " より浅い" : x + " より大きく、" + y + " より小さい";
  }
  if (lowerOn) {
    if (!strict) return x + " 以上";
    return depthLike ? x + " より深い" : x + " より大きい";
  }
  if (upperOn) {
    if (!strict) return y + " 以下";
    return depthLike ? y + " より浅い" : y + " より小さい";
  }
  // With no active bound the report says that everything is output, where RangeText returns an
  // empty string for Join to skip.
  return CString("全て出力");
}

// Empty parts are skipped before the separator is added, so callers can pass every item's text
// without checking it and get no leading or doubled comma.
void Join(CString& out, const CString& part) {
  if (part.IsEmpty()) return;
  if (!out.IsEmpty()) out += ",  ";
  out += part;
}



}  // namespace

// ---------------------------------------------------------------- CRepKey

CRepKey::CRepKey() { CRepKey::Init(); }

CRepKey::~CRepKey() = default;

// The caller owns the new key. An unknown kind gives nullptr, which Serialize turns into a
// bad-schema error.
CRepKey* CRepKey::CreateRepKey(int kind) {
  switch (kind) {
    case 0: return new CRepKey;
    case 1: return new CRepKeyGyaku;
    case 2: return new CRepKeyHokyo;
    case 3: return new CRepKeySekou;
    default: return nullptr;
  }
}

// Filter arrays are indexed by item first. In m_filtFlag the second index is 0 for on and 1 for
// strict; in m_filtRange it is 0 for the lower and 1 for the upper bound.
void CRepKey::Init() {
  for (int i = 0; i < 5; ++i) {
    m_filtFlag[i][0] = m_filtFlag[i][1] = 0;
    m_filtRange[i][0] = m_filtRange[i][1] = NO_VALUE;
  }
  m_bExclOverhang = 0;
  m_bExclAbnormal = 0;
  m_nShowMode = 0;
  m_bQuake = 0;
  m_nContourItem = 0;
  m_nContourCase = 0;
  m_dPitch[0] = 0.01;
  m_dPitch[1] = 5.0;
  m_bShowContour = 1;
  m_bShowValue = 1;
  m_bPaint = 1;
  // The Fs levels rise and the Pr levels fall, so in both scales the first level, drawn red by
  // default, stands at the critical end: a low safety factor or a large force. The colour code
  // therefore has to handle both directions.
  const double fs[5] = {1.0, 1.05, 1.1, 1.15, 1.2};
  const double pr[5] = {200, 150, 100, 50, 0};
  for (int i = 0; i < 5; ++i) {
    m_dLevel[0][i] = fs[i];
    m_dLevel[1][i] = pr[i];
  }
  DefColor();
  m_bDrawListed = 0;
  m_bAveH = 0;
}

// The three middle Fs colours are the same, so with the default levels the scale blends from red
// to yellow up to 1.05, stays yellow to 1.15 and blends to blue at 1.2. The Pr scale changes
// colour at each level.
void CRepKey::DefColor() {
  const COLORREF red = RGB(255, 0, 0), yellow = RGB(255, 255, 0), green = RGB(0, 255, 0),
                 cyan = RGB(0, 255, 255), blue = RGB(0, 0, 255);
  const COLORREF fs[5] = {red, yellow, yellow, yellow, blue};
  const COLORREF pr[5] = {red, yellow, green, cyan, blue};
  for (int i = 0; i < 5; ++i) {
    m_color[0][i] = fs[i];
    m_color[1][i] = pr[i];
  }
}

void CRepKey::Copy(const CRepKey* src) { CopyWithOption(src, -1); }

// Option -1 copies all base fields; any other option copies the subset handed on between stages. A
// null source or the key itself leaves everything as it is. A new base field has to be added to
// the full branch, or Serialize loses it in its copies to and from the scratch key.
void CRepKey::CopyWithOption(const CRepKey* src, int option) {
  if (src == nullptr || src == this) return;
  if (option == -1) {
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 2; ++j) {
        m_filtFlag[i][j] = src->m_filtFlag[i][j];
        m_filtRange[i][j] = src->m_filtRange[i][j];
      }
    m_bExclOverhang = src->m_bExclOverhang;
    m_bExclAbnormal = src->m_bExclAbnormal;
    m_nShowMode = src->m_nShowMode;
    m_bQuake = src->m_bQuake;
    m_nContourItem = src->m_nContourItem;
    m_nContourCase = src->m_nContourCase;
    m_dPitch[0] = src->m_dPitch[0];
    m_dPitch[1] = src->m_dPitch[1];
    m_bShowContour = src->m_bShowContour;
    m_bShowValue = src->m_bShowValue;
    m_bPaint = src->m_bPaint;
    for (int k = 0; k < 2; ++k)
      for (int i = 0; i < 5; ++i) {
        m_dLevel[k][i] = src->m_dLevel[k][i];
        m_color[k][i] = src->m_color[k][i];
      }
    m_bDrawListed = src->m_bDrawListed;
    m_bAveH = src->m_bAveH;
    return;
  }
  // Settings passed from one stage's search to the next: everything about Fs,
  // T, depth and the display, nothing about Pr.
  for (int item : {REPKEY_FS, REPKEY_T, REPKEY_DEPTH, REPKEY_AVEH})
    for (int j = 0; j < 2; ++j) {
      m_filtFlag[item][j] = src->m_filtFlag[item][j];
      m_filtRange[item][j] = src->m_filtRange[item][j];
    }
  m_bExclOverhang = src->m_bExclOverhang;
  m_bExclAbnormal = src->m_bExclAbnormal;
  // Option 4 differs from the other partial copies only in that the target keeps its own show
  // mode.
  if (option != 4) m_nShowMode = src->m_nShowMode;
  // Only index 0, the Fs side, is copied for pitch, levels and colours. The earthquake switch, the
  // contour item and case and m_bDrawListed also stay as the target had them.
  m_dPitch[0] = src->m_dPitch[0];
  m_bShowContour = src->m_bShowContour;
  m_bShowValue = src->m_bShowValue;
  m_bPaint = src->m_bPaint;
  for (int i = 0; i < 5; ++i) {
    m_dLevel[0][i] = src->m_dLevel[0][i];
    m_color[0][i] = src->m_color[0][i];
  }
  m_bAveH = src->m_bAveH;
}

int CRepKey::GetContourKey() const { return m_nContourItem == 1 ? 8 : 7; }

// Only items 0 and 1 have a pitch; any other item gets 0, which draws no contours. The result can
// also be NO_VALUE when the pitch is blank.
double CRepKey::GetPitch() const {
  if (m_nContourItem == 0 || m_nContourItem == 1) return m_dPitch[m_nContourItem];
  return 0.0;
}

// ---- Filters

bool CRepKey::IsBoundActive(int item, int bound) const {
  // One on flag serves both bounds of an item, so a bound counts only when the item is on and its
  // own number is set.
  return m_filtFlag[item][0] != 0 && m_filtRange[item][bound] != NO_VALUE;
}

// True means the result passes and is kept. Both values are weighed only while m_bQuake is set;
// otherwise the seismic one is ignored.
bool CRepKey::IsFilt_Fs(double normal, double seismic) const {
  return RangePasses(m_filtFlag[REPKEY_FS][0], m_filtFlag[REPKEY_FS][1], m_filtRange[REPKEY_FS][0],
                     m_filtRange[REPKEY_FS][1], normal, seismic, m_bQuake != 0);
}

bool CRepKey::IsFilt_Pr(double normal, double seismic) const {
  return RangePasses(m_filtFlag[REPKEY_PR][0], m_filtFlag[REPKEY_PR][1], m_filtRange[REPKEY_PR][0],
                     m_filtRange[REPKEY_PR][1], normal, seismic, m_bQuake != 0);
}

bool CRepKey::IsFilt_T(double normal, double seismic) const {
  return RangePasses(m_filtFlag[REPKEY_T][0], m_filtFlag[REPKEY_T][1], m_filtRange[REPKEY_T][0],
                     m_filtRange[REPKEY_T][1], normal, seismic, m_bQuake != 0);
}

// Depth does not depend on the load case, so the single value fills both places and the two-case
// rule is off even when m_bQuake is set.
bool CRepKey::IsFilt_Depth(double value) const {
  return RangePasses(m_filtFlag[REPKEY_DEPTH][0], m_filtFlag[REPKEY_DEPTH][1], m_filtRange[REPKEY_DEPTH][0],
                     m_filtRange[REPKEY_DEPTH][1], value, value, false);
}

bool CRepKey::IsFilt_AveH(double value) const {
  return RangePasses(m_filtFlag[REPKEY_AVEH][0], m_filtFlag[REPKEY_AVEH][1], m_filtRange[REPKEY_AVEH][0],
                     m_filtRange[REPKEY_AVEH][1], value, value, false);
}

// ---- Colour scale

int CRepKey::IsOutOfRage(double v) const {
  // Any item other than 1 uses the Fs scale, as in GetColor and CheckContourColorVal.
  const int k = m_nContourItem == 1 ? 1 : 0;
  const double* L = m_dLevel[k];
  // The two end levels alone give the direction. The result is -1 before the first level and 1
  // past the last along the scale, not by size: with Pr levels from 200 down to 0, 250 gives -1. A
  // value equal to an end level is inside.
  if (L[0] <= L[4]) {
    if (v < L[0]) return -1;
    if (v > L[4]) return 1;
    return 0;
  }
  if (v > L[0]) return -1;
  if (v < L[4]) return 1;
  return 0;
}

COLORREF CRepKey::GetColor(double v) const {
  const int k = m_nContourItem == 1 ? 1 : 0;
  const double* L = m_dLevel[k];
  const COLORREF* C = m_color[k];
  // Values beyond the scale take the end colour unblended, so the interval search below deals only
  // with values between the end levels.
  const int out = IsOutOfRage(v);
  if (out == -1) return C[0];
  if (out == 1) return C[4];
  // gi is the level at the smaller end of the interval and hi the one at the larger end. gi stays
  // -1 when no interval holds v, which also happens for a NaN because all its comparisons are
  // false.
  int gi = -1, hi = -1;
  double lo = 0.0, span = 0.0;
  if (L[0] <= L[4]) {
    // A value on an inner level falls in the first interval that ends there, with t at 1, which
    // gives that level's own colour, the same as the next interval would at t of 0.
    for (int i = 0; i <= 3; ++i)
      if (L[i] <= v && v <= L[i + 1]) {
        gi = i;
        hi = i + 1;
        lo = L[i];
        span = L[i + 1] - L[i];
        break;
      }
  } else {
    // On a falling scale the search starts from the last, smallest level. Pr 125 on the default
    // levels lies between 100 and 150, so gi is 2, hi is 1 and t is 0.5, which gives RGB(127, 255,
    // 0) between green and yellow.
    for (int i = 4; i >= 1; --i)
      if (L[i] <= v && v <= L[i - 1]) {
        gi = i;
        hi = i - 1;
        lo = L[i];
        span = L[i - 1] - L[i];
        break;
      }
  }
  if (gi < 0) return C[0];  // a scale whose levels are not in order
  // Two equal neighbouring levels make an interval of no width; t is then 0 instead of a division
  // by zero, and the colour is that of gi.
  const double t = span != 0.0 ? (v - lo) / span : 0.0;
  const COLORREF g = C[gi], h = C[hi];
  // The step is cut towards zero and so towards the starting colour: halfway from 0 to 255 gives
  // 127, halfway from 255 to 0 gives 128. As t lies between 0 and 1, the result stays between a
  // and b.
  auto mix = [t](int a, int b) { return (a + static_cast<int>(std::trunc(t * (b - a)))) & 0xFF; };
  return RGB(mix(GetRValue(g), GetRValue(h)), mix(GetGValue(g), GetGValue(h)), mix(GetBValue(g), GetBValue(h)));
}

double CRepKey::RoundForContour(double v) const {
  if (m_nContourItem != 0 && m_nContourItem != 1) return v;
  const double p = m_dPitch[m_nContourItem];
  // Written as a negated comparison so that a NaN pitch is caught along with zero and negative
  // ones; the value then comes back unrounded.
  if (!(p > 0.0)) return v;
  // The factor keeps a value that is a whole number of pitches on its level:
  // it moves positive values up and negative values towards zero by 1e-7.
  const double q = std::floor(v * (v >= 0 ? 1.0000001 : 0.9999999) / p);
  return p * q;
}

// Returns 1 when the first, middle and last levels are in order for the scale's direction, equal
// ones included. The second and fourth levels do not enter the test.
int CRepKey::CheckContourColorVal() const {
  const int k = m_nContourItem == 1 ? 1 : 0;
  const double* L = m_dLevel[k];
  if (L[0] <= L[4]) return (L[0] <= L[2] && L[2] <= L[4]) ? 1 : 0;
  return (L[4] <= L[2] && L[2] <= L[0]) ? 1 : 0;
}

// ---- Texts

CString CRepKey::GetToutisenMoji(int temporary) const {
  // The temporary flag matters only outside the seismic case, where it chooses between the
  // temporary and the normal wording.
  CString out = m_nContourCase == 1 ? "地震時" : (temporary ? "仮設" : "常時");
  // A pitch left blank is written blank, never as the no-value number.
  if (m_nContourItem == 1) {
    out += " 最大抑止力 Prmax";
    out += m_dPitch[1] == NO_VALUE ? CString("  (間隔  kN/m)") : Format("  (間隔  %.0lf kN/m)", m_dPitch[1]);
  } else {
    out += " 最小安全率 Fsmin";
    out += m_dPitch[0] == NO_VALUE ? CString("  (間隔  )") : Format("  (間隔  %.3lf)", m_dPitch[0]);
  }
  return out;
}

// The list texts of Fs use three decimals and those of the other items one. Each is empty while
// the item has no active bound.
CString CRepKey::GetHyouji_Fs() const {
  return RangeText("Fs", "%.3lf", IsValid_Fs(0), IsValid_Fs(1), m_filtFlag[REPKEY_FS][1], m_filtRange[REPKEY_FS][0],
                   m_filtRange[REPKEY_FS][1]);
}

CString CRepKey::GetHyouji_Pr() const {
  return RangeText("Pr", "%.1lf", IsValid_Pr(0), IsValid_Pr(1), m_filtFlag[REPKEY_PR][1], m_filtRange[REPKEY_PR][0],
                   m_filtRange[REPKEY_PR][1]);
}

CString CRepKey::GetHyouji_T() const {
  return RangeText("T", "%.1lf", IsValid_T(0), IsValid_T(1), m_filtFlag[REPKEY_T][1], m_filtRange[REPKEY_T][0],
                   m_filtRange[REPKEY_T][1]);
}

CString CRepKey::GetHyouji_Depth() const {
  return RangeText("深度", "%.1lf", IsValid_Depth(0), IsValid_Depth(1), m_filtFlag[REPKEY_DEPTH][1],
                   m_filtRange[REPKEY_DEPTH][0], m_filtRange[REPKEY_DEPTH][1]);
}

CString CRepKey::GetHyouji_AveH() const {
  return RangeText("平均層厚", "%.1lf", IsValid_AveH(0), IsValid_AveH(1), m_filtFlag[REPKEY_AVEH][1],
                   m_filtRange[REPKEY_AVEH][0], m_filtRange[REPKEY_AVEH][1]);
}

// Covers all conditions except Fs, so that each kind of key can put its own leading conditions in
// front and append this.
CString CRepKey::GetHyoujiMoji2() const {
  CString out;
  Join(out, GetHyouji_Pr());
  Join(out, GetHyouji_T());
  // m_bAveH chooses which of the two thickness conditions is named. The other is left out of the
  // text even if its filter is still switched on.
  Join(out, m_bAveH ? GetHyouji_AveH() : GetHyouji_Depth());
  // The overhang note goes with the depth condition and is dropped together with it.
  if (m_bExclOverhang && !m_bAveH) Join(out, "ｵｰﾊﾞｰﾊﾝｸﾞ除外");
  if (m_bExclAbnormal) Join(out, "異常値除外");
  return out;
}

CString CRepKey::GetHyoujiMoji() const {
  CString out = GetHyouji_Fs();
  Join(out, GetHyoujiMoji2());
  return out;
}

// The first argument is the unit filter's rule number and fixes the decimals. The text after
// reinforcement in CRepKeyHokyo uses the same rule, so both factors print alike.
CString CRepKey::GetPrintMoji_Fs() const {
  return PrintText(13, false, IsValid_Fs(0), IsValid_Fs(1), m_filtFlag[REPKEY_FS][1], m_filtRange[REPKEY_FS][0],
                   m_filtRange[REPKEY_FS][1]);
}

CString CRepKey::GetPrintMoji_Pr() const {
  return PrintText(25, false, IsValid_Pr(0), IsValid_Pr(1), m_filtFlag[REPKEY_PR][1], m_filtRange[REPKEY_PR][0],
                   m_filtRange[REPKEY_PR][1]);
}

CString CRepKey::GetPrintMoji_T() const {
  return PrintText(29, false, IsValid_T(0), IsValid_T(1), m_filtFlag[REPKEY_T][1], m_filtRange[REPKEY_T][0],
                   m_filtRange[REPKEY_T][1]);
}

CString CRepKey::GetPrintMoji_Depth() const {
  return PrintText(34, true, IsValid_Depth(0), IsValid_Depth(1), m_filtFlag[REPKEY_DEPTH][1],
                   m_filtRange[REPKEY_DEPTH][0], m_filtRange[REPKEY_DEPTH][1]);
}

// Average thickness shares the rule number and the deep and shallow wording of the depth text.
CString CRepKey::GetPrintMoji_AveH() const {
  return PrintText(34, true, IsValid_AveH(0), IsValid_AveH(1), m_filtFlag[REPKEY_AVEH][1],
                   m_filtRange[REPKEY_AVEH][0], m_filtRange[REPKEY_AVEH][1]);
}

// ---- Persistence

void CRepKey::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // The variant's own block goes before the base block, and loading from version 700 on reads
    // them in that order. Storing has one layout, the newest, so a change to it needs a new
    // version branch on the loading side.
    StoreOwn(ar);
    StoreBase(ar);
    return;
  }
  const int version = _talGetDocVer();
  // Read into a scratch key of the same kind: fields an older layout lacks
  // keep this key's values, and a failed read changes nothing.
  std::unique_ptr<CRepKey> tmp(CreateRepKey(WhatKind()));
  if (!tmp) CArchive::ThrowBadSchema("result key of unknown kind");
  // Must come before any reading, since the loaders fill only the fields their layout holds.
  tmp->Copy(this);
  if (version >= 700) tmp->LoadOwn(ar, version);
  tmp->LoadBase(ar, version);
  // Files before 700 have no block for the variant's own fields. They are derived from the base
  // fields, so this has to wait until LoadBase has run.
  if (version < 700) tmp->AfterOldBase();
  Copy(tmp.get());
}

// The order and widths here are what LoadBase and LoadDisplay expect from version 1144 on. The
// filters are grouped by the second index: all on flags, all lower bounds, then all strict flags,
// all upper bounds.
void CRepKey::StoreBase(CArchive& ar) const {
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 5; ++i) ar << static_cast<std::int32_t>(m_filtFlag[i][j]);
    for (int i = 0; i < 5; ++i) ar << m_filtRange[i][j];
  }
  ar << static_cast<std::int32_t>(m_bExclOverhang) << static_cast<std::int32_t>(m_bExclAbnormal)
     << static_cast<std::int32_t>(m_nShowMode) << static_cast<std::int32_t>(m_bQuake)
     << static_cast<std::int32_t>(m_nContourItem) << static_cast<std::int32_t>(m_nContourCase);
  ar << m_dPitch[0] << m_dPitch[1];
  ar << static_cast<std::int32_t>(m_bShowContour) << static_cast<std::int32_t>(m_bShowValue)
     << static_cast<std::int32_t>(m_bPaint);
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 5; ++i) ar << m_dLevel[k][i];
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 5; ++i) ar << static_cast<std::uint32_t>(m_color[k][i]);
  // m_bAveH is last because it was added at version 1144; LoadBase reads it only from there on.
  ar << static_cast<std::int32_t>(m_bDrawListed) << static_cast<std::int32_t>(m_bAveH);
}

void CRepKey::LoadBase(CArchive& ar, int version) {
  if (version < 753) {
    Serialize7(ar);
    return;
  }
  if (version >= 1032) {
    // Layouts from 1032 to 1143 hold four items. Reading five from them would take the first bound
    // for a flag and shift everything after it.
    const int items = version >= 1144 ? 5 : 4;
    for (int j = 0; j < 2; ++j) {
      for (int i = 0; i < items; ++i) m_filtFlag[i][j] = ar.ReadInt();
      for (int i = 0; i < items; ++i) m_filtRange[i][j] = ReadBound(ar);
    }
    m_bExclOverhang = ar.ReadInt();
    m_bExclAbnormal = ar.ReadInt();
  } else {
    // One bound per item: Fs from above, the others from below, all strict.
    m_filtFlag[REPKEY_FS][0] = ar.ReadInt();
    m_filtFlag[REPKEY_PR][0] = ar.ReadInt();
    m_filtFlag[REPKEY_T][0] = ar.ReadInt();
    m_filtFlag[REPKEY_DEPTH][0] = ar.ReadInt();
    m_bExclOverhang = ar.ReadInt();
    m_bExclAbnormal = ar.ReadInt();
    m_filtRange[REPKEY_FS][1] = ReadBound(ar);
    m_filtRange[REPKEY_PR][0] = ReadBound(ar);
    m_filtRange[REPKEY_T][0] = ReadBound(ar);
    m_filtRange[REPKEY_DEPTH][0] = ReadBound(ar);
    // These layouts store no strict flag, so it is set here; left alone it would keep whatever the
    // scratch key was filled with.
    for (int item : {REPKEY_FS, REPKEY_PR, REPKEY_T, REPKEY_DEPTH}) m_filtFlag[item][1] = 1;
  }
  LoadDisplay(ar);
  m_bDrawListed = ar.ReadInt();
  if (version >= 1144) m_bAveH = ar.ReadInt();
}

// The display block every layout shares: show mode, earthquake, contour item
// and case, pitches, the three switches, the levels and colours of both cases.
void CRepKey::LoadDisplay(CArchive& ar) {
  // The reads follow the part of StoreBase that starts at m_nShowMode; changing the order on one
  // side alone misreads every later field.
  m_nShowMode = ar.ReadInt();
  m_bQuake = ar.ReadInt();
  m_nContourItem = ar.ReadInt();
  m_nContourCase = ar.ReadInt();
  // Pitches go through the extra test for fineness; the levels below are only held to their range,
  // as a small level does no harm.
  m_dPitch[0] = ReadPitch(ar, DisplayRange(0));
  m_dPitch[1] = ReadPitch(ar, DisplayRange(1));
  m_bShowContour = ar.ReadInt();
  m_bShowValue = ar.ReadInt();
  m_bPaint = ar.ReadInt();
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 5; ++i) m_dLevel[k][i] = ReadDisplay(ar, DisplayRange(k));
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 5; ++i) {
      // Read through a 32-bit variable so that the width taken from the archive matches what
      // StoreBase writes, whatever type m_color has.
      std::uint32_t c;
      ar >> c;
      m_color[k][i] = c;
    }
}

// The first flag of these layouts switches the Fs filter (its one bound, the
// upper one) on; the range is strict as in the layouts that follow.
void CRepKey::Serialize7(CArchive& ar) {
  const int version = _talGetDocVer();
  // Two layouts share this function: from 700 to 752 the display block follows the filters, while
  // older files have an order of their own, read further down.
  if (version >= 700) {
    m_filtFlag[REPKEY_FS][0] = ar.ReadInt();
    m_filtFlag[REPKEY_FS][1] = 1;
    m_filtFlag[REPKEY_PR][0] = ar.ReadInt();
    m_filtFlag[REPKEY_T][0] = ar.ReadInt();
    m_filtFlag[REPKEY_DEPTH][0] = ar.ReadInt();
    m_bExclOverhang = ar.ReadInt();
    m_filtRange[REPKEY_FS][1] = ReadBound(ar);
    m_filtRange[REPKEY_PR][0] = ReadBound(ar);
    m_filtRange[REPKEY_T][0] = ReadBound(ar);
    m_filtRange[REPKEY_DEPTH][0] = ReadBound(ar);
    LoadDisplay(ar);
    if (version >= 718) m_bDrawListed = ar.ReadInt();
    return;
  }
  // Here the fields missing from the file take their defaults, not the values copied from the
  // current key. This layout has no T filter, for example, so that filter ends up off.
  Init();
  m_nContourItem = ar.ReadInt();
  m_nContourCase = ar.ReadInt();
  m_filtFlag[REPKEY_FS][0] = ar.ReadInt();
  m_filtFlag[REPKEY_FS][1] = 1;
  m_filtFlag[REPKEY_PR][0] = ar.ReadInt();
  m_filtFlag[REPKEY_DEPTH][0] = ar.ReadInt();
  m_filtRange[REPKEY_FS][1] = ReadBound(ar);
  m_filtRange[REPKEY_PR][0] = ReadBound(ar);
  m_filtRange[REPKEY_DEPTH][0] = ReadBound(ar);
  m_bQuake = ar.ReadInt();
  std::uint32_t packed;
  ar >> packed;
  // One 32-bit word carries two settings, the show mode in the low half and the overhang switch in
  // the high half: 0x00010002 gives mode 2 and switch 1.
  m_nShowMode = static_cast<int>(packed & 0xFFFF);
  m_bExclOverhang = static_cast<int>(packed >> 16);
  // The value is not used but has to be read, to bring the archive to the next field. The same
  // holds for the two doubles below.
  if (version >= 105) ar.ReadInt();
  if (version >= 401) {
    m_bShowContour = ar.ReadInt();
    m_bShowValue = ar.ReadInt();
    ar.ReadDouble();
    ar.ReadDouble();
  }
  m_dPitch[0] = 0.01;
  m_dPitch[1] = 5.0;
}

// ---------------------------------------------------------------- CRepKeyGyaku

CRepKeyGyaku::CRepKeyGyaku() { CRepKeyGyaku::Init(); }

CRepKeyGyaku::~CRepKeyGyaku() = default;

// In both arrays the first index is 0 for C0 and 1 for φ0; the second has the same meaning as in
// the base filters.
void CRepKeyGyaku::Init() {
  for (int i = 0; i < 2; ++i) {
    m_gyakuFlag[i][0] = m_gyakuFlag[i][1] = 0;
    m_gyakuRange[i][0] = m_gyakuRange[i][1] = NO_VALUE;
  }
  CRepKey::Init();
}

void CRepKeyGyaku::Copy(const CRepKey* src) {
  if (src == nullptr || src == this) return;
  // A key of another kind has no such fields, so only the base part is taken from it and this
  // key's own ranges stay as they are.
  if (const auto* g = dynamic_cast<const CRepKeyGyaku*>(src)) {
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) {
        m_gyakuFlag[i][j] = g->m_gyakuFlag[i][j];
        m_gyakuRange[i][j] = g->m_gyakuRange[i][j];
      }
  }
  CRepKey::Copy(src);
}

bool CRepKeyGyaku::IsValid_C0(int bound) const { return m_gyakuFlag[0][0] != 0 && m_gyakuRange[0][bound] != NO_VALUE; }

bool CRepKeyGyaku::IsValid_Fai0(int bound) const {
  return m_gyakuFlag[1][0] != 0 && m_gyakuRange[1][bound] != NO_VALUE;
}

// C0 and φ0 are single values without a seismic counterpart, so the two-case rule is off.
bool CRepKeyGyaku::IsFilt_C0(double value) const {
  return RangePasses(m_gyakuFlag[0][0], m_gyakuFlag[0][1], m_gyakuRange[0][0], m_gyakuRange[0][1], value, value,
                     false);
}

bool CRepKeyGyaku::IsFilt_Fai0(double value) const {
  return RangePasses(m_gyakuFlag[1][0], m_gyakuFlag[1][1], m_gyakuRange[1][0], m_gyakuRange[1][1], value, value,
                     false);
}

CString CRepKeyGyaku::GetHyouji_C0() const {
  return RangeText("C0", "%.1lf", IsValid_C0(0), IsValid_C0(1), m_gyakuFlag[0][1], m_gyakuRange[0][0],
                   m_gyakuRange[0][1]);
}

CString CRepKeyGyaku::GetHyouji_Fai0() const {
  return RangeText("φ0", "%.1lf", IsValid_Fai0(0), IsValid_Fai0(1), m_gyakuFlag[1][1], m_gyakuRange[1][0],
                   m_gyakuRange[1][1]);
}

// C0 and φ0 take the leading place that Fs has in the base text; an Fs range is not named here.
CString CRepKeyGyaku::GetHyoujiMoji() const {
  CString out = GetHyouji_C0();
  Join(out, GetHyouji_Fai0());
  Join(out, GetHyoujiMoji2());
  return out;
}

CString CRepKeyGyaku::GetPrintMoji_C0() const {
  return PrintText(3, false, IsValid_C0(0), IsValid_C0(1), m_gyakuFlag[0][1], m_gyakuRange[0][0],
                   m_gyakuRange[0][1]);
}

CString CRepKeyGyaku::GetPrintMoji_Fai0() const {
  return PrintText(10, false, IsValid_Fai0(0), IsValid_Fai0(1), m_gyakuFlag[1][1], m_gyakuRange[1][0],
                   m_gyakuRange[1][1]);
}

// Each pass writes both flags and then both bounds, first with on and lower, then with strict and
// upper. LoadOwn mirrors this from version 1032 on.
void CRepKeyGyaku::StoreOwn(CArchive& ar) const {
  for (int j = 0; j < 2; ++j) {
    ar << static_cast<std::int32_t>(m_gyakuFlag[0][j]) << static_cast<std::int32_t>(m_gyakuFlag[1][j]);
    ar << m_gyakuRange[0][j] << m_gyakuRange[1][j];
  }
}

void CRepKeyGyaku::LoadOwn(CArchive& ar, int version) {
  if (version >= 1032) {
    for (int j = 0; j < 2; ++j) {
      m_gyakuFlag[0][j] = ar.ReadInt();
      m_gyakuFlag[1][j] = ar.ReadInt();
      m_gyakuRange[0][j] = ReadBound(ar);
      m_gyakuRange[1][j] = ReadBound(ar);
    }
    return;
  }
  // Versions 700 to 1031 hold one bound per item, the lower one, and it is strict.
  m_gyakuFlag[0][0] = ar.ReadInt();
  m_gyakuFlag[1][0] = ar.ReadInt();
  m_gyakuRange[0][0] = ReadBound(ar);
  m_gyakuRange[1][0] = ReadBound(ar);
  m_gyakuFlag[0][1] = 1;
  m_gyakuFlag[1][1] = 1;
}

// ---------------------------------------------------------------- CRepKeyHokyo

CRepKeyHokyo::CRepKeyHokyo() { CRepKeyHokyo::Init(); }

CRepKeyHokyo::~CRepKeyHokyo() = default;

// The base Fs filter serves as the range before reinforcement, and the after fields hold the
// second range, for the factor with reinforcement.
void CRepKeyHokyo::Init() {
  m_afterFlag[0] = m_afterFlag[1] = 0;
  m_afterRange[0] = m_afterRange[1] = NO_VALUE;
  CRepKey::Init();
}

void CRepKeyHokyo::Copy(const CRepKey* src) {
  if (src == nullptr || src == this) return;
  if (const auto* h = dynamic_cast<const CRepKeyHokyo*>(src)) {
    for (int j = 0; j < 2; ++j) {
      m_afterFlag[j] = h->m_afterFlag[j];
      m_afterRange[j] = h->m_afterRange[j];
    }
  }
  CRepKey::Copy(src);
}

// Differs from the base only for the Fs contour, which gets key 9 in place of 7; Pr keeps 8.
int CRepKeyHokyo::GetContourKey() const { return m_nContourItem == 1 ? 8 : 9; }

bool CRepKeyHokyo::IsValid_FsAfter(int bound) const { return m_afterFlag[0] != 0 && m_afterRange[bound] != NO_VALUE; }

// Uses the base key's earthquake switch, so the ranges before and after reinforcement follow the
// same two-case rule.
bool CRepKeyHokyo::IsFilt_FsAfter(double normal, double seismic) const {
  return RangePasses(m_afterFlag[0], m_afterFlag[1], m_afterRange[0], m_afterRange[1], normal, seismic,
                     m_bQuake != 0);
}

CString CRepKeyHokyo::GetHyouji_FsBefore() const {
  return RangeText("Fs(補強前)", "%.3lf", IsValid_FsBefore(0), IsValid_FsBefore(1), m_filtFlag[REPKEY_FS][1],
                   m_filtRange[REPKEY_FS][0], m_filtRange[REPKEY_FS][1]);
}

CString CRepKeyHokyo::GetHyouji_FsAfter() const {
  return RangeText("Fs", "%.3lf", IsValid_FsAfter(0), IsValid_FsAfter(1), m_afterFlag[1], m_afterRange[0],
                   m_afterRange[1]);
}

// Only the range before reinforcement carries a qualifier in its label; the plain Fs in this text
// is the factor after reinforcement.
CString CRepKeyHokyo::GetHyoujiMoji() const {
  CString out = GetHyouji_FsBefore();
  Join(out, GetHyouji_FsAfter());
  Join(out, GetHyoujiMoji2());
  return out;
}

CString CRepKeyHokyo::GetPrintMoji_FsAfter() const {
  return PrintText(13, false, IsValid_FsAfter(0), IsValid_FsAfter(1), m_afterFlag[1], m_afterRange[0],
                   m_afterRange[1]);
}

void CRepKeyHokyo::StoreOwn(CArchive& ar) const {
  // Flag and bound alternate here, unlike in the base block where they are grouped, and LoadOwn
  // has to read them the same way.
  for (int j = 0; j < 2; ++j) ar << static_cast<std::int32_t>(m_afterFlag[j]) << m_afterRange[j];
}

void CRepKeyHokyo::LoadOwn(CArchive& ar, int version) {
  if (version >= 1032) {
    for (int j = 0; j < 2; ++j) {
      m_afterFlag[j] = ar.ReadInt();
      m_afterRange[j] = ReadBound(ar);
    }
    return;
  }
  // The single bound of versions 700 to 1031 is the upper one, as for the base Fs filter, and goes
  // to index 1; CRepKeyGyaku puts its single bounds at index 0.
  m_afterFlag[0] = ar.ReadInt();
  m_afterRange[1] = ReadBound(ar);
  m_afterFlag[1] = 1;
}

// Files before version 700 hold one Fs range, which served both.
void CRepKeyHokyo::AfterOldBase() {
  // Only the upper bound is taken over, because it is the only Fs bound those files contain.
  m_afterFlag[0] = m_filtFlag[REPKEY_FS][0];
  m_afterFlag[1] = m_filtFlag[REPKEY_FS][1];
  m_afterRange[1] = m_filtRange[REPKEY_FS][1];
}

CRepKeySekou::~CRepKeySekou() = default;

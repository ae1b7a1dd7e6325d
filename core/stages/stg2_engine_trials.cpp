// The trial counts of the stage-2 engine, its walk over the member
// specifications and the check of one specification.
#include "core/stages/stg2_engine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "core/case/case.h"
#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/kikaku_hani.h"
#include "core/stages/stg2_method_types.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

using namespace stg2;

namespace {

// Two values of a trial range closer than this are the same value.
constexpr double kRangeTolerance = 1e-5;

// Number of intermediate values from + k*pitch (k >= 1) that lie below to by
// at least the tolerance. The values rise with k, so the count is found by
// halving rather than by walking a range that a damaged file may make huge.
long long IntermediateCount(double from, double to, double pitch) {
  auto inside = [&](long long k) {
    const double v = from + static_cast<double>(k) * pitch;
    return v < to && std::fabs(to - v) >= kRangeTolerance;
  };
  long long lo = 0;        // inside(lo) holds (k = 0 stands for none)
  long long hi = INT_MAX;  // counts beyond this are not told apart
  if (inside(hi)) return hi;
  while (hi - lo > 1) {
    const long long mid = lo + (hi - lo) / 2;
    if (inside(mid)) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// Number of values of a range of doubles: from, the intermediate values, to.
long long RangeCount(double from, double to, double pitch) {
  if (from == to) return 1;
  if (pitch <= 0) return 0;
  return 2 + IntermediateCount(from, to, pitch);
}

// Number of values of a range of integers: from, every from + k*pitch below
// to, then to.
long long IntRangeCount(int from, int to, int pitch) {
  if (from == to) return 1;
  if (pitch <= 0) return 0;
  const long long span = static_cast<long long>(to) - from;
  return 2 + (span > 0 ? (span - 1) / pitch : 0);
}

int ClampCount(long long n) { return n > INT_MAX ? INT_MAX : static_cast<int>(n); }

long long AtLeastOne(long long n) { return std::max(1LL, n); }

// The product of the counts, held at INT_MAX.
int Product(std::initializer_list<long long> counts) {
  long long total = 1;
  for (long long n : counts) {
    if (n <= 0) return 0;
    total = total > INT_MAX / n ? static_cast<long long>(INT_MAX) + 1 : total * n;
  }
  return ClampCount(total);
}

int CountRegistered(const CDPoint* patterns, int count) {
  int n = 0;
  for (int i = 0; i < count; ++i)
    if (patterns[i].flag != 0) ++n;
  return n;
}

// The number of values of the four trial dimensions and of the method's own.
struct Sizes {
  long long s0, s1, s2, s3, s99;
};

Sizes DimensionSizes(const CStg2Engine& e, int methodType) {
  return {e.GetPatternSize(0, methodType), e.GetPatternSize(1, methodType), e.GetPatternSize(2, methodType),
          e.GetPatternSize(3, methodType), e.GetPatternSize(99, methodType)};
}

// Value i of a range of count values: from + i * pitch, the last one to.
// Computed, never walked: a damaged file may give a range of any size.
double RangeValue(double from, double to, double pitch, long long count, int i) {
  if (i < 0 || i >= count) return NO_VALUE;
  if (i == count - 1) return to;
  return from + static_cast<double>(i) * pitch;
}

void SwapIfDescending(double& from, double& to) {
  if (from != NO_VALUE && to != NO_VALUE && to < from) std::swap(from, to);
}

}  // namespace

// ---- Trial counts ----

int CStg2Engine::GetPatternSize() {
  const CCase* c = GetCasePtr();
  return GetPatternSizeTotal(c != nullptr ? c->GetKohoType() : 0);
}

int CStg2Engine::GetPatternSize(int dim, int methodType) const {
  switch (dim) {
    case 0: {
      if (KankakuNini) {
        int n = 0;
        for (double v : KankakuList)
          if (v > 0) ++n;
        return n;
      }
      if (!(KankakuFrom > 0 && KankakuTo > 0)) return 0;
      return ClampCount(RangeCount(KankakuFrom, KankakuTo, KankakuPitch));
    }
    case 1:
      if (!(DanFrom > 0 && DanTo > 0)) return 0;
      return ClampCount(IntRangeCount(DanFrom, DanTo, DanPitch));
    case 2:
      if (KakudoChokkaku == 1) return 1;
      // 0 degrees is an angle like any other.
      if (!(KakudoFrom >= 0 && KakudoTo >= 0)) return 0;
      return ClampCount(RangeCount(KakudoFrom, KakudoTo, KakudoPitch));
    case 3: {
      const bool l2 = NagasaMode == 1;
      const double from = l2 ? L2From : LFrom;
      const double to = l2 ? L2To : LTo;
      const double pitch = l2 ? L2Pitch : LPitch;
      if (!(from > 0 && to > 0)) return 0;
      return ClampCount(RangeCount(from, to, pitch));
    }
    case 99:
      switch (methodType) {
        case kMethodSerac:
          switch (Incident.SeracRule) {
            case 2: return CountRegistered(Incident.PatternSerac, 2);
            case 3: return 2;
            case 0:
            case 1:
            case 4: return 1;
            default: return 0;
          }
        case kMethodUnitNet: return Incident.GetPatternUTN(HaitiKousei);
        case kMethodGtf: return CountRegistered(Incident.PatternGTF, 3);
        case kMethodEsNet: return Incident.GetPatternESN(HaitiKousei);
        case kMethodEagleHold: return Incident.GetPatternEGH(HaitiKousei);
        case kMethodHalu: return Incident.GetPatternHAL(HaitiKousei);
        default: return 0;
      }
    default:
      return 0;
  }
}

int CStg2Engine::GetPatternSizeTotal(int methodType) const {
  const auto [s0, s1, s2, s3, s99] = DimensionSizes(*this, methodType);
  switch (methodType) {
    case kMethodSerac:
      return Product({AtLeastOne(s2), AtLeastOne(s3), s99});
    case kMethodNonFrame: {
      // The non-frame method tries six trials of one fixed arrangement at
      // the engine's angle.
      CStg2Engine trial;
      trial.DanFrom = trial.DanTo = trial.DanPitch = 1;
      trial.KakudoFrom = trial.KakudoTo = NnfKakudo;
      trial.KakudoPitch = 1.0;
      trial.KakudoChokkaku = 0;
      trial.KankakuFrom = trial.KankakuTo = 1.73;
      trial.KankakuPitch = 0.01;
      trial.KankakuNini = 0;
      trial.NagasaMode = 0;
      trial.LFrom = trial.LTo = 1.0;
      trial.Normalize();
      return Product({6, trial.GetPatternSizeTotal(0)});
    }
    case kMethodUnitNet:
    case kMethodGtf:
    case kMethodEsNet:
    case kMethodEagleHold:
      return Product({s1, s2, s3, s99});
    case kMethodHalu:
      return Product({s1, AtLeastOne(s2), AtLeastOne(s3), s99});
    default:
      return Product({s0, s1, s2, s3});
  }
}

int CStg2Engine::GetPatternSizeTotalDummy(int methodType) const {
  const auto [s0, s1, s2, s3, s99] = DimensionSizes(*this, methodType);
  switch (methodType) {
    case kMethodSerac:
      return Product({AtLeastOne(s2), AtLeastOne(s3), s99});
    case kMethodUnitNet:
    case kMethodGtf:
    case kMethodEsNet:
    case kMethodEagleHold:
    case kMethodHalu:
      return Product({AtLeastOne(s1), AtLeastOne(s2), AtLeastOne(s3), s99});
    default:
      return Product({AtLeastOne(s0), AtLeastOne(s1), AtLeastOne(s2), AtLeastOne(s3)});
  }
}

void CStg2Engine::Normalize() {
  SwapIfDescending(KankakuFrom, KankakuTo);
  if (DanTo < DanFrom) std::swap(DanFrom, DanTo);
  SwapIfDescending(KakudoFrom, KakudoTo);
  SwapIfDescending(LFrom, LTo);
  SwapIfDescending(L2From, L2To);
}

// ---- Trial walk ----

double CStg2Engine::GetKankakuPtrn(int i) const {
  if (KankakuNini) {
    int n = 0;
    for (double v : KankakuList) {
      if (v <= 0) continue;
      if (n == i) return v;
      ++n;
    }
    return NO_VALUE;
  }
  return RangeValue(KankakuFrom, KankakuTo, KankakuPitch, GetPatternSize(0, 0), i);
}

int CStg2Engine::GetDanPtrn(int i) const {
  const int count = GetPatternSize(1, 0);
  if (i < 0 || i >= count) return -1;
  if (i == count - 1) return DanTo;
  return static_cast<int>(DanFrom + static_cast<long long>(i) * DanPitch);
}

double CStg2Engine::GetAnglePtrn(int i) const {
  // A perpendicular angle is found for each row when the arrangement is made.
  if (KakudoChokkaku == 1) return NO_VALUE;
  return RangeValue(KakudoFrom, KakudoTo, KakudoPitch, GetPatternSize(2, 0), i);
}

double CStg2Engine::GetNagasaPtrn(int i) const {
  const bool l2 = NagasaMode == 1;
  return RangeValue(l2 ? L2From : LFrom, l2 ? L2To : LTo, l2 ? L2Pitch : LPitch, GetPatternSize(3, 0), i);
}

void CStg2Engine::ResetPattern(int methodType, int sub) {
  int first[5] = {0, 0, 0, -1, 0};  // spacing, rows, angle, length, method value
  if (methodType == kMethodNonFrame || (methodType == kMethodSerac && sub != 0 && sub != 1)) {
    const int spacingFirst[5] = {-1, 0, 0, 0, 0};
    std::copy(std::begin(spacingFirst), std::end(spacingFirst), first);
  } else if (methodType == kMethodSerac) {
    const int extraFirst[5] = {0, 0, 0, 0, -1};
    std::copy(std::begin(extraFirst), std::end(extraFirst), first);
  }
  KankakuIdx = first[0];
  DanIdx = first[1];
  KakudoIdx = first[2];
  NagasaIdx = first[3];
  ExtraIdx = first[4];
}

void CStg2Engine::AdvanceOdometer(int rows, int angles, int lengths) {
  // Each wheel turns over into the next when it reaches its count (or
  // stands past it after a change of the settings).
  if (++NagasaIdx >= lengths) {
    NagasaIdx = 0;
    ++KakudoIdx;
  }
  if (KakudoIdx >= angles) {
    KakudoIdx = 0;
    ++DanIdx;
  }
  if (DanIdx >= rows) {
    DanIdx = 0;
    ++KankakuIdx;
  }
}

bool CStg2Engine::GetNextPattern(double* SH, int* rows, double* alpha, double* L) {
  const int s0 = GetPatternSize(0, 0);
  const int s1 = GetPatternSize(1, 0);
  const int s2 = GetPatternSize(2, 0);
  const int s3 = GetPatternSize(3, 0);
  AdvanceOdometer(s1, s2, s3);
  if (SH) *SH = GetKankakuPtrn(KankakuIdx);
  if (rows) *rows = GetDanPtrn(DanIdx);
  if (alpha) *alpha = GetAnglePtrn(KakudoIdx);
  if (L) *L = GetNagasaPtrn(NagasaIdx);
  return KankakuIdx < s0;
}

// ---- Specification walk ----

void CStg2Engine::ResetKikakuCount() {
  HaniIdx = 0;
  KeiIdx = -1;
}

namespace {

// Tells the user that the catalogue lacks what material range `index`
// names; the walk of the specifications ends there.
void TellRangeNotFound(int index, const char* what, const CString& name) {
  AfxMessageBox(Format("補強材の規格範囲 %d の%s「%s」が補強材の規格にありません。\n"
                       "この範囲とそれ以降の範囲の規格は検討されません。",
                       index + 1, what, name.c_str()),
                MB_OK | MB_ICONEXCLAMATION);
}

// The kind and material range `index` names; null, after telling the user
// when tell is set, when the catalogue lacks either.
CKikakuZai* RangeMaterial(CKikaku* specs, const CKikakuHani* r, int index, bool tell, CKikakuSyu** kindOut) {
  CKikakuSyu* kind = specs->GetSyubetu(r->GetSyubetu());
  if (kind == nullptr) {
    if (tell) TellRangeNotFound(index, "種別", r->GetSyubetu());
    return nullptr;
  }
  CKikakuZai* material = kind->GetZaisitu(r->GetZaisitu());
  if (material == nullptr && tell) TellRangeNotFound(index, "材質", r->GetZaisitu());
  if (kindOut) *kindOut = kind;
  return material;
}

}  // namespace

bool CStg2Engine::GetNextKikaku(CKikaku* specs, CPartsPeculiar* parts, KikakuPac* out) {
  (void)parts;
  // The walk is over once every range was used.
  if (specs == nullptr || out == nullptr || HaniIdx < 0 || HaniIdx >= KikakuHaniList.GetSize()) return false;
  KeiIdx += 1;
  const CKikakuHani* r = KikakuHaniList.GetAt(HaniIdx);
  CKikakuSyu* kind = nullptr;
  CKikakuZai* material = RangeMaterial(specs, r, HaniIdx, true, &kind);
  if (material == nullptr) return false;
  if (KeiIdx == 0) KeiIdx = material->GetIDfromName(r->GetYobikei1());
  const int last = material->GetIDfromName(r->GetYobikei2());
  if (last < 0) {
    TellRangeNotFound(HaniIdx, "呼び径", r->GetYobikei2());
    return false;
  }
  if (last < KeiIdx) {
    // This range is used up: on to the first size of the next.
    HaniIdx += 1;
    if (HaniIdx >= KikakuHaniList.GetSize()) return false;
    r = KikakuHaniList.GetAt(HaniIdx);
    material = RangeMaterial(specs, r, HaniIdx, true, &kind);
    if (material == nullptr) return false;
    KeiIdx = material->GetIDfromName(r->GetYobikei1());
    if (KeiIdx < 0) {
      TellRangeNotFound(HaniIdx, "呼び径", r->GetYobikei1());
      return false;
    }
  }
  if (KeiIdx == -1) KeiIdx = 0;
  const CKikakuKei* size = material->GetPtrFromID(KeiIdx);
  if (size == nullptr) return false;
  out->Syu = *kind;
  out->Zai = *material;
  out->Kei = *size;
  if (GetSakukouSelect() == 1) out->Kei.m_dSakkou = GetSakukouVal();
  out->UseFushoku = out->Zai.m_nUseFushoku;
  return true;
}

int CStg2Engine::GetKikakuPatternSizeTotal(CKikaku* specs) const {
  if (specs == nullptr) return 0;
  long long total = 0;
  for (int i = 0; i < KikakuHaniList.GetSize(); ++i) {
    const CKikakuHani* r = KikakuHaniList.GetAt(i);
    const CKikakuZai* material = r != nullptr ? RangeMaterial(specs, r, i, false, nullptr) : nullptr;
    if (material == nullptr) continue;
    const int first = material->GetIDfromName(r->GetYobikei1());
    const int last = material->GetIDfromName(r->GetYobikei2());
    // A diameter the material lacks, or a range running backwards, holds
    // no specification (never a negative count).
    if (first < 0 || last < first) continue;
    if (GetSakukouSelect() == 1) {
      total += last - first + 1;
      continue;
    }
    for (int k = first; k <= last; ++k) {
      const CKikakuKei* size = material->GetPtrFromID(k);
      if (size != nullptr && size->m_dSakkou > 0) ++total;
    }
  }
  return ClampCount(total);
}

int CStg2Engine::GetKikakuFusyoku(CKikaku* specs) const {
  if (specs == nullptr || KikakuHaniList.GetSize() == 0) return 0;
  const CKikakuZai* material = RangeMaterial(specs, KikakuHaniList.GetAt(0), 0, false, nullptr);
  return material != nullptr ? material->m_nUseFushoku : 0;
}

bool CStg2Engine::IsAbleToCalc(KikakuPac* spec) {
  if (spec == nullptr) return false;
  CCase* c = GetCasePtr();
  const int q = c != nullptr ? c->GetKentouNQK(2) : 0;
  // The first value missing is named; the specification is then refused.
  auto missing = [](const char* what) {
    AfxMessageBox(Format("選択された補強材の%sの値がありません\n[設定]-[補強材の規格] メニューから設定してください", what),
                  MB_OK);
    return false;
  };
  if (spec->Zai.GetSigmaSa(q) <= 0) return missing("許容引張応力度σsa");
  if (GetTypeSendan() == 0 && spec->Zai.GetTauSa(q) <= 0) return missing("許容せん断応力度τsa");
  if (GetSakukouVal() == NO_VALUE) {
    AfxMessageBox("削孔径が設定されていません。\n[補強材の規格・条件]で削孔径を設定してください。", MB_OK);
    return false;
  }
  if (spec->Kei.m_dSakkou <= 0) return missing("削孔径 D");
  if (spec->Kei.GetAs(spec->UseFushoku) < 0) return missing("公称断面積 As");
  return true;
}


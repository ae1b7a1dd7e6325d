// The checks a case makes before a stability calculation, the method names
// and groups, and the small predicates and calculation aids the calculation
// and the dialogs ask the case for.
#include <memory>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stages/condition_limits.h"
#include "core/stability/slice_list.h"
#include "platform/core/ui.h"

namespace {

// The stratum polygons of a ground line; null when the shape is none or has
// no polygons.
CShapeArray* PolygonsOf(CShape* shape) {
  auto* ground = dynamic_cast<CSpTikei*>(shape);
  return ground ? ground->GetPolyArray() : nullptr;
}

CTisoProp* PropAt(CShapeArray* polygons, int i) {
  auto* poly = dynamic_cast<CSpTisoPoly*>(polygons->GetAt(i));
  return poly ? poly->GetPropPtr() : nullptr;
}

bool IsSet(double v) { return v != NO_VALUE; }

// Shows text number textCode of GetErrorText and gives back code.
int Refuse(int textCode, int code) {
  AfxMessageBox(CCase::GetErrorText(textCode), MB_OK);
  return code;
}

// Unit weights of a stratum that is not marked τp-only.
bool HasUnitWeights(const CTisoProp& p) { return IsSet(p.m_gammaSat) && IsSet(p.m_gammaT); }

bool HasStrength(const CTisoProp& p) { return IsSet(p.m_c) && IsSet(p.m_phi); }

// With the strength increase switched on, its coefficient and reference
// elevation.
bool HasStrengthIncrease(const CTisoProp& p) {
  return !p.m_bUseCoef || (IsSet(p.m_coefK) && IsSet(p.m_baseLevel));
}

struct MethodName {
  const char* name;
  int group;
};

constexpr MethodName kMethods[] = {
    {"切土補強土工法", 0},      {"HDネット工法", 1},          {"LL補強土工法", 1},
    {"SERAC工法", 1},           {"SPソイルネイル工法", 1},    {"クモの巣ネット工法", 1},
    {"ノンフレーム工法", 2},    {"プレストネット工法", 2},    {"ユニットネット工法", 2},
    {"パワーネット工法", 2},    {"ＧＴＦ受圧板工法", 1},      {"ESネット工法", 2},
    {"イーグルホールド工法", 2}, {"ウッド筋工法（鉄筋挿入型）", 1}, {"HALUパネル工法", 1},
};

const MethodName& MethodOf(int code) {
  constexpr int count = static_cast<int>(sizeof kMethods / sizeof kMethods[0]);
  return kMethods[code >= 1 && code < count ? code : 0];
}

}  // namespace

// ---- Checks ----

CString CCase::GetErrorText(int code) {
  static const char* const kTexts[] = {
      "共通情報の [地形座標の入力] で計画地形を入力してください",
      "共通情報で [地層認識] を行ってください。",
      "計算に必要な土質定数が入力されていない地層があります。\n共通情報で[土質定数設定]を行ってください。",
      "地形または地層が変更されています。\n共通情報で [地層認識] を行ってください。",
      "共通情報の [地形座標の入力] ですべり面を入力してください",
      "[設定]-[指定強度の設定] メニューから Ｃ、φを設定してください",
      "地震時の設計水平震度を入力してください",
      "ノンフレーム工法では、計画安全率を入力する必要があります。\n[安定計算の条件]を確認してください。",
  };
  constexpr int count = static_cast<int>(sizeof kTexts / sizeof kTexts[0]);
  if (code < 0 || code >= count) return CString();
  return kTexts[code];
}

int CCase::CheckCalcStabSitei() {
  // The non-frame method needs its planned safety factors.
  if (m_kohoType == 6 && !HasPlannedFs()) return Refuse(7, 11);

  auto* slip = dynamic_cast<CSpSuberi*>(GetActiveShape(SHAPE_SLIP));
  const bool repeat = IsRepeatCase() != 0;
  if (!repeat) {
    bool ok = slip && slip->GetSize() >= 2;
    if (ok) {
      std::unique_ptr<CSpSuberiWork> drawn(slip->CreateDrawObj());
      ok = drawn && drawn->GetSize() > 0;
    }
    if (!ok) return Refuse(4, 1);
  }

  CShape* planned = GetActiveShape(SHAPE_PLANNED_GROUND);
  if (!planned || planned->GetSize() <= 1) return Refuse(0, 2);
  CShapeArray* polygons = PolygonsOf(planned);
  if (!polygons) return Refuse(1, 3);
  if (m_modify1 != 0) return Refuse(3, 3);

  if (!repeat) {
    for (int i = 0; i < 2; ++i) {
      if (!slip->IsIncludeSiteiti(i)) continue;
      const Ccf* cf = GetFixCF(i);
      if (!(cf->C >= 0 && cf->Fai >= 0)) return Refuse(5, 9);
    }
    const bool strataStrength = slip->IsIncludeTisoti();
    for (int i = 0; i < polygons->GetSize(); ++i) {
      CTisoProp* p = PropAt(polygons, i);
      if (!p) continue;
      if (p->m_bNoPass) {
        if (slip->GetCrossCountTiso(dynamic_cast<CSpTisoPoly*>(polygons->GetAt(i))) != 0) {
          AfxMessageBox("τpのみの地層に対してすべり面が通過しているため計算できません。\n共通情報で[土質定数設定]を確認してください。",
                        MB_OK);
          return 5;
        }
        continue;
      }
      if (!HasUnitWeights(*p)) return Refuse(2, 5);
      if (strataStrength && !(HasStrength(*p) && HasStrengthIncrease(*p))) return Refuse(2, 6);
    }
  }

  if (!IsKasetu() && IsQuake() && !IsSet(GetKh())) return Refuse(6, 10);
  return 0;
}

int CCase::CheckCalcStabRep() {
  CShape* planned = GetActiveShape(SHAPE_PLANNED_GROUND);
  if (!planned || planned->GetSize() <= 1) return Refuse(0, 2);
  CShapeArray* polygons = PolygonsOf(planned);
  if (!polygons) return Refuse(1, 3);
  if (m_modify1 != 0) return Refuse(3, 3);

  for (int i = 0; i < polygons->GetSize(); ++i) {
    CTisoProp* p = PropAt(polygons, i);
    if (p && !p->m_bNoPass && !HasUnitWeights(*p)) return Refuse(2, 5);
  }

  if (GetRepKyoudo() == 2) {
    // With the back-analysis by strata, the strata it marks need no strength
    // of their own.
    const bool byStratum = m_stg1.GyakuRepeat != 0;
    CShapeArray* strata = byStratum ? GetBaseTiso() : polygons;
    for (int i = 0; strata && i < strata->GetSize(); ++i) {
      CTisoProp* p = PropAt(strata, i);
      if (!p || p->m_bNoPass) continue;
      const bool backAnalysed = byStratum && m_stg1.GetSouGyaku(i) != 0;
      if (!backAnalysed && !HasStrength(*p)) return Refuse(2, 6);
      if (!HasStrengthIncrease(*p)) return Refuse(2, 6);
    }
  }
  // A search that works the earthquake sums at this stage needs the seismic
  // coefficient: without it every earthquake sum would be a sum of nothing.
  // The construction stages work no earthquake and are not asked.
  if (GetKentouNQK(GetCurStage()) == 1 && !IsSet(GetKh())) return Refuse(6, 10);
  return 0;
}

bool CCase::HasPlannedFs() const {
  if (IsKasetu()) return IsSet(GetPFs(2));
  return IsSet(GetPFs(0)) && (!IsQuake() || IsSet(GetPFs(1)));
}

// ---- Predicates and calculation aids ----

bool CCase::IsCanCalcKaiseki(int stage) {
  if (IsRepeatCase() || !IsInpKaiseki()) return false;
  if (stage == -1) stage = GetCurStage();
  return stage >= 0 && stage <= 2;
}

void CCase::KaisekiSigmaST(CSliceList* list) {
  if (!list) return;
  RESULTSLICE& total = list->GetTotal();
  total.T = total.Tq = total.Te = total.S = total.Se = 0;
  const int k = m_stg1.GetModelNK();
  const double s = GetKaisekiS(k);
  const double t = GetKaisekiT(k);
  if (IsSet(s) && IsSet(t)) {
    total.S = s;
    total.T = t;
  }
  const double sq = GetKaisekiS(1);
  const double tq = GetKaisekiT(1);
  if (IsSet(sq) && IsSet(tq)) {
    total.Se = sq;
    total.Tq = IsSet(t) ? t : 0;
    total.Te = tq - total.Tq;
  }
}

bool CCase::IsSliceListDouitu(CSliceList* list, Ccf* cf) {
  if (cf) cf->C = cf->Fai = NO_VALUE;
  if (!list) return true;
  const CSlice* reference = nullptr;
  for (int i = 0; i < list->GetSize(); ++i) {
    const CSlice* s = list->GetSlicePtr(i);
    if (!s) continue;
    if (!reference) {
      reference = s;
      if (cf) {
        cf->C = s->m_C;
        cf->Fai = s->m_Fai;
      }
      continue;
    }
    if (s->m_C != reference->m_C || s->m_Fai != reference->m_Fai) return false;
  }
  return true;
}

bool CCase::IsIncludeRev() {
  if (IsInpKaiseki()) return false;
  auto* slip = dynamic_cast<CSpSuberi*>(GetActiveShape(SHAPE_SLIP));
  return slip && slip->IsIncludeRev();
}

bool CCase::IsCalcRevRelation() {
  auto* slip = dynamic_cast<CSpSuberi*>(GetActiveShape(SHAPE_SLIP));
  return slip && slip->IsCalcRevRelation();
}

bool CCase::IsIncludeTisoti() {
  auto* slip = dynamic_cast<CSpSuberi*>(GetActiveShape(SHAPE_SLIP));
  return slip && slip->IsIncludeTisoti();
}

bool CCase::IsIncludeSiteiti(int i) {
  auto* slip = dynamic_cast<CSpSuberi*>(GetActiveShape(SHAPE_SLIP));
  return slip && slip->IsIncludeSiteiti(i);
}

bool CCase::IsIncludeRevOnly() {
  auto* slip = dynamic_cast<CSpSuberi*>(GetActiveShape(SHAPE_SLIP));
  if (!slip) return false;
  auto backCalculated = [slip](int i) {
    const WORD t = slip->GetStrengthType(i);
    return t == 0 || t == 1;
  };
  if (slip->GetSize() < 2) return true;
  const bool first = backCalculated(0);
  for (int i = 1; i <= slip->GetSize() - 2; ++i)
    if (backCalculated(i) != first) return false;
  return first;
}

int CCase::IsBaseTisoTauPN() {
  CShapeArray* base = GetBaseTiso();
  for (int i = 0; base && i < base->GetSize(); ++i) {
    CTisoProp* p = PropAt(base, i);
    if (!p) continue;
    const double n = p->m_tauPTable.m_nValue;
    if (IsSet(n) && n >= 0 && n <= 999) return 1;
  }
  return 0;
}

bool CCase::IsValidTauP(bool all) {
  CShapeArray* polygons = GetSpArray(SHAPE_STRATUM_POLY);
  const int n = polygons ? polygons->GetSize() : 0;
  for (int i = 0; i < n; ++i) {
    CTisoProp* p = PropAt(polygons, i);
    if (!p) continue;
    const bool set = IsSet(p->m_tauP);
    if (all && !set) return false;
    if (!all && set) return true;
  }
  return all;
}

int CCase::IsEmptyCase() {
  for (int kind : {SHAPE_EXISTING_GROUND, SHAPE_PLANNED_GROUND}) {
    CShape* ground = GetShape(kind, 0);
    if (ground && ground->GetSize() > 1) return 0;
  }
  return 1;
}

int CCase::IsEmptyResult() {
  if (!m_stg1.IsResultEmptyEnko()) return 0;
  if (!m_stg2.IsResultEmpty()) return 0;
  if (m_stg3.GetResultMesh()) return 0;
  for (int i = 0; i < CStg4Engine::MODE_COUNT; ++i)
    if (!m_stg4.IsResultEmpty(i)) return 0;
  return 1;
}

int CCase::IsEmptyResult(int stage) {
  CShapeArray* polygons = PolygonsOf(GetActiveShape(SHAPE_PLANNED_GROUND));
  if (!polygons || polygons->GetSize() == 0) return 1;
  switch (stage) {
    case 1:
      if (IsRepeatCase()) return m_stg1.IsResultEmptyEnko() ? 1 : 0;
      if (IsKasetu()) return IsSet(GetSiteiFs(2)) ? 0 : 1;
      return IsSet(GetSiteiFs(0)) || IsSet(GetSiteiFs(1)) ? 0 : 1;
    case 2: return m_stg2.IsResultEmpty() ? 1 : 0;
    case 3: return m_stg3.GetResultMesh() ? 0 : 1;
    case 4:
      for (int i = 0; i < CStg4Engine::MODE_COUNT; ++i)
        if (!m_stg4.IsResultEmpty(i)) return 0;
      return 1;
    default: return 1;
  }
}

int CCase::GetKentouNQK(int stage) {
  if (stage >= 0 && stage <= 3) {
    if (GetModel() == 1) return 2;
    return IsQuake() ? 1 : 0;
  }
  if (stage == 4) return m_stg4.GetKasetu() ? 2 : 0;
  return 0;
}

CString CCase::GetKohoName() const { return MethodOf(m_kohoType).name; }

int CCase::GetKohoGroup() const { return MethodOf(m_kohoType).group; }

int CCase::IsSuiatuStg() { return GetCurStage() == 4 ? IsSuiatu4() : IsSuiatu1(); }

void CCase::UnitDataRound() {
  CShapeArray* polygons = GetTisoPolyArray();
  if (!polygons) return;
  for (int i = 0; i < polygons->GetSize(); ++i) {
    CTisoProp* p = PropAt(polygons, i);
    if (!p) continue;
    p->m_phi = CUnitFilter::RoundUnit(p->m_phi, 10);
    p->m_c = CUnitFilter::RoundUnit(p->m_c, 3);
  }
  // The small lift keeps a value that is stored just below a digit boundary
  // from rounding down; without rounding the value stays as it is. The
  // rounding of the upper bound is a multiple of a step that is not exact (1
  // to two decimals is 100 x 0.010000000000000002), and 0.995 rounds up to
  // it: the value is kept within what its dialog allows.
  if (!CUnitFilter::IsEnableRoundValue()) return;
  SetKh(cond_limits::Clamped(CUnitFilter::RoundUnit(GetKh() + 1e-10, 21), cond_limits::kKh));
}

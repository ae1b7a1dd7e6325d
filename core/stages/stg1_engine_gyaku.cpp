// CStg1Engine: the back-analysis of C and φ over the repeated circles, the
// forces of the specified slip surface from entered moments, the flags of
// the back-analysed strata, and the slice lists of the stage-1 reports.
#include <cmath>
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stages/back_analysis_marks.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"

namespace {

constexpr double kPi = 3.1415926536;
// A driving force at or below this gives no safety factor.
constexpr double kSmallestT = 0.000001;

// Unit codes of the rounding.
constexpr int kCodeC = 3;
constexpr int kCodeFai = 10;
constexpr int kCodeTanFai = 11;
constexpr int kCodeFs = 13;
constexpr int kCodeS = 28;
constexpr int kCodeT = 29;

bool IsSet(double v) { return v != NO_VALUE; }

// The back-analysis results that the engine's key lists.
std::vector<CRepPointGyaku*> ListedGyaku(CRepEngine* engine) {
  CPtrArray list;
  engine->SerialResult(&list, nullptr);
  std::vector<CRepPointGyaku*> out;
  for (void* p : list)
    if (auto* g = dynamic_cast<CRepPointGyaku*>(static_cast<CRepPoint*>(p))) out.push_back(g);
  return out;
}

CShapeArray* PolygonsOf(CShape* ground) {
  auto* tikei = dynamic_cast<CSpTikei*>(ground);
  return tikei ? tikei->GetPolyArray() : nullptr;
}

CSpTisoPoly* PolyAt(CShapeArray* polygons, int i) { return dynamic_cast<CSpTisoPoly*>(polygons->GetAt(i)); }

}  // namespace

// ---- Back-analysis of C and φ ----

void CStg1Engine::CalcGyakuCFai() {
  const std::vector<CRepPointGyaku*> points = ListedGyaku(GyakuEngine.get());
  GyakuOutC = GyakuOutFai = GyakuOutTanFai = GyakuMinFs = NO_VALUE;
  for (CRepPointGyaku* p : points) {
    p->m_C = p->m_Fai = p->m_TanFai = NO_VALUE;
    p->m_Fs[0] = p->m_Fs[1] = NO_VALUE;
  }

  switch (GyakuKotei) {
    case 0:  // C fixed: the largest φ any listed circle needs
      if (IsSet(GyakuInC)) {
        GyakuOutC = GyakuInC;
        for (CRepPointGyaku* p : points) {
          // The circle's line C / C0 + tan φ / tan φ0 = 1 needs both ends.
          if (!(p->m_C0 > 0) || !IsSet(p->m_TanFai0)) continue;
          p->m_C = GyakuInC;
          p->m_TanFai = CUnitFilter::RoundUnitUp((1 - GyakuInC / p->m_C0) * p->m_TanFai0, kCodeTanFai);
          p->m_Fai = CUnitFilter::RoundUnit(std::atan(p->m_TanFai) / kPi * 180, kCodeFai);
          if (p->m_Fai > 0 && p->m_Fai > GyakuOutFai) {
            GyakuOutFai = p->m_Fai;
            GyakuOutTanFai = p->m_TanFai;
          }
        }
      }
      if (!(GyakuOutFai > 0)) GyakuOutFai = GyakuOutTanFai = NO_VALUE;
      GyakuInFai = GyakuOutFai;
      GyakuInTanFai = GyakuOutTanFai;
      break;
    case 1:  // φ fixed: the largest C any listed circle needs
      if (IsSet(GyakuInTanFai)) {
        GyakuOutFai = GyakuInFai;
        GyakuOutTanFai = GyakuInTanFai;
        for (CRepPointGyaku* p : points) {
          if (!(p->m_TanFai0 > 0) || !IsSet(p->m_C0)) continue;
          p->m_Fai = GyakuInFai;
          p->m_TanFai = GyakuInTanFai;
          p->m_C = CUnitFilter::RoundUnitUp((1 - GyakuInTanFai / p->m_TanFai0) * p->m_C0, kCodeC);
          if (p->m_C > 0 && p->m_C > GyakuOutC) GyakuOutC = p->m_C;
        }
      }
      if (!(GyakuOutC > 0)) GyakuOutC = NO_VALUE;
      GyakuInC = GyakuOutC;
      break;
    default:  // both given
      GyakuOutC = GyakuInC;
      GyakuOutFai = GyakuInFai;
      GyakuOutTanFai = GyakuInTanFai;
      for (CRepPointGyaku* p : points) {
        p->m_C = GyakuOutC;
        p->m_Fai = GyakuOutFai;
        p->m_TanFai = GyakuOutTanFai;
      }
      break;
  }

  if (!IsSet(GyakuOutC) || !IsSet(GyakuOutTanFai)) return;
  const int q = GyakuCase();
  for (CRepPointGyaku* p : points) {
    if (!(p->m_SumT > kSmallestT)) continue;
    // Sums the search could not form give no safety factor.
    if (!IsSet(p->m_SumSFixed) || !IsSet(p->m_SumL) || !IsSet(p->m_SumNU)) continue;
    const double scf = CUnitFilter::RoundUnit(p->m_SumNU * GyakuOutTanFai + GyakuOutC * p->m_SumL, kCodeS);
    const double fs = CUnitFilter::RoundUnit((p->m_SumSFixed + scf) / p->m_SumT, kCodeFs);
    p->m_Fs[q] = fs;
    if (!IsSet(GyakuMinFs) || GyakuMinFs > fs) GyakuMinFs = fs;
  }
}

int CStg1Engine::GetGyakuMinFsID() const {
  if (!IsSet(GyakuMinFs)) return -1;
  const int q = GyakuCase();
  const CPtrArray* list = GetGyakuSerial();
  for (int i = 0; i < list->GetSize(); ++i) {
    const auto* p = dynamic_cast<const CRepPointGyaku*>(static_cast<CRepPoint*>(list->GetAt(i)));
    if (p == nullptr || !(std::fabs(GyakuMinFs - p->GetFs(q)) < kSmallestT)) continue;
    if (GyakuKotei == 1 && p->m_C != GyakuOutC) continue;
    if (GyakuKotei == 0 && p->m_Fai != GyakuOutFai) continue;
    return i;
  }
  return -1;
}

int CStg1Engine::GetGyakuSelectID() const {
  const CRepPoint* selected = GyakuEngine->GetRepPointSelect();
  if (selected == nullptr) return -1;
  const CPtrArray* list = GetGyakuSerial();
  for (int i = 0; i < list->GetSize(); ++i)
    if (list->GetAt(i) == selected) return i;
  return -1;
}

// ---- Entered analysis values of the specified slip surface ----

void CStg1Engine::CalcKaiseki() {
  if (TypeKaiseki != 1) return;
  for (int i = 0; i < kLoadCases; ++i) {
    KaisekiS[i] = KaisekiT[i] = NO_VALUE;
    const double r = KaisekiR[i];
    // A radius of 0 gives no forces (the quotients would be infinite).
    if (!IsSet(r) || r == 0) continue;
    if (IsSet(KaisekiMr[i])) KaisekiS[i] = CUnitFilter::RoundUnit(KaisekiMr[i] / r, kCodeS);
    if (IsSet(KaisekiMd[i])) KaisekiT[i] = CUnitFilter::RoundUnit(KaisekiMd[i] / r, kCodeT);
  }
}

// ---- Back-analysed strata ----

void CStg1Engine::ResetSouGyakuFromReplaceTiso(CUIntArray* newIndexOfOld) {
  const int n = SouGyaku.GetSize();
  if (n == 0 || newIndexOfOld == nullptr) return;
  const CUIntArray old = SouGyaku;
  // A list shorter than the strata takes their length, so that a flag moved
  // below its end stays.
  const int size = n > newIndexOfOld->GetSize() ? n : newIndexOfOld->GetSize();
  SouGyaku.SetSize(size);
  for (int i = 0; i < size; ++i) SouGyaku[i] = 0;
  for (int i = 0; i < n && i < newIndexOfOld->GetSize(); ++i) {
    const UINT j = newIndexOfOld->GetAt(i);
    if (j < static_cast<UINT>(size)) SouGyaku[static_cast<int>(j)] = old[i];
  }
}

CString CStg1Engine::GetStrSouGyaku() const {
  CString out;
  CCase* c = GetCasePtr();
  CShapeArray* base = c ? c->GetBaseTiso() : nullptr;
  if (base == nullptr) return out;
  for (int i = 0; i < base->GetSize() && i < SouGyaku.GetSize(); ++i) {
    if (SouGyaku[i] == 0) continue;
    const CSpTisoPoly* p = PolyAt(base, i);
    if (p == nullptr) continue;
    if (!out.IsEmpty()) out += "、";
    out += p->GetPropString(TISO_PROP_NAME);
  }
  return out;
}

void CStg1Engine::SetTisoToSouGyaku(bool on) {
  CCase* c = GetCasePtr();
  if (c == nullptr) return;
  CShapeArray* existing = PolygonsOf(c->GetActiveShape(SHAPE_EXISTING_GROUND));
  CShapeArray* planned = PolygonsOf(c->GetActiveShape(SHAPE_PLANNED_GROUND));
  const bool onExisting = existing != nullptr && existing->GetSize() > 0;
  CShapeArray* target = onExisting ? existing : planned;
  if (target == nullptr) return;
  for (int i = 0; i < target->GetSize(); ++i)
    if (CSpTisoPoly* p = PolyAt(target, i)) p->m_bGyaku = on ? GetSouGyaku(i) : 0;
  if (!onExisting || planned == nullptr) return;
  // The planned ground's polygons follow the existing ground's of their stratum.
  for (int i = 0; i < planned->GetSize(); ++i) {
    CSpTisoPoly* p = PolyAt(planned, i);
    if (p == nullptr) continue;
    for (int k = 0; k < existing->GetSize(); ++k) {
      const CSpTisoPoly* e = PolyAt(existing, k);
      if (e != nullptr && e->m_tisoId == p->m_tisoId) {
        p->m_bGyaku = e->m_bGyaku;
        break;
      }
    }
  }
}

// ---- Slice lists for the reports ----

void CStg1Engine::SetSliceListParamSitei(CSliceList* list) {
  CCase* c = GetCasePtr();
  if (list == nullptr || c == nullptr) return;
  list->CreateSlice(c, nullptr, nullptr, nullptr);
  CCalcDriver driver;
  driver.CreateCalc(c);
  driver.KeisanFsPr(nullptr, nullptr, nullptr, nullptr, PFs[GetModelNK()], PFs[1], list, nullptr, nullptr, nullptr, 1);

  // The sums of the back-calculation on the specified surface, for the load
  // case the case chose. A term without a value leaves its sum without one.
  const int k = c->GetGyakuNQK() == 1 ? 1 : 0;
  double sumL = 0, sumNU = 0, sumS = 0;
  auto add = [](double& sum, double v) { sum = (IsSet(sum) && IsSet(v)) ? sum + v : NO_VALUE; };
  for (int i = 0; i < list->GetSize(); ++i) {
    CSlice* s = list->GetSlicePtr(i);
    if (s == nullptr) continue;
    const RESULTSLICE& r = s->m_result;
    if (!s->IsGyaku()) {
      add(sumS, r.GetS(k));
      continue;
    }
    const double n = r.GetN(k);
    const double ne = k == 1 ? r.Ne : 0.0;
    // The cohesion the slice's strength gives (0 where the back-analysis
    // takes C as 0), whether or not its φ is known yet.
    double cohesion = NO_VALUE, fai = NO_VALUE;
    s->GetCF(c, &cohesion, &fai);
    if (GyakuType == 1 || cohesion != 0) add(sumL, r.L);
    add(sumNU, IsSet(n) && IsSet(ne) && IsSet(r.U) ? n - ne - r.U : NO_VALUE);
  }
  RESULTSLICE& t = list->GetTotal();
  t.GyakuL = sumL;
  t.GyakuNU = sumNU;
  t.GyakuS = sumS;
}

CRepPoint* CStg1Engine::PointAt(CRepEngine* engine, int index) {
  if (index == -1) return engine->GetRepPointSelect();
  if (index < 0 || index >= engine->GetSerialSize()) return nullptr;
  return engine->GetSerialAt(index);
}

void CStg1Engine::SetSliceListParamEnko(CSliceList* list, int index) {
  CCase* c = GetCasePtr();
  const CRepPoint* p = PointAt(EnkoEngine.get(), index);
  if (list == nullptr || c == nullptr || p == nullptr || p->GetSlide() == nullptr) return;
  std::unique_ptr<CSpSuberi> surface(p->GetSlide()->TransSpSlide(0xFFFFFFFF));
  list->CreateSlice(c, nullptr, nullptr, surface.get());
  // The slices refer to the surface: the list keeps it.
  list->KeepSlipSurface(surface.release());
  CCalcDriver driver;
  driver.CreateCalc(c);
  driver.KeisanFsPr(nullptr, nullptr, nullptr, nullptr, PFs[GetModelNK()], PFs[1], list, nullptr, nullptr, nullptr,
                    c->GetCurStage());
}

void CStg1Engine::SetSliceListParamGyaku(CSliceList* list, int index) {
  CCase* c = GetCasePtr();
  const CRepPoint* p = PointAt(GyakuEngine.get(), index);
  if (list == nullptr || c == nullptr || p == nullptr || p->GetSlide() == nullptr) return;
  std::unique_ptr<CSpSuberi> surface(p->GetSlide()->TransSpSlide(0xFFFFFFFF));
  // The strata marks hold only while the slices are built and calculated.
  const BackAnalysisMarks marks(this);
  list->CreateSlice(c, nullptr, nullptr, surface.get());
  list->KeepSlipSurface(surface.release());
  CCalcDriver driver;
  driver.CreateCalc(c);
  double c0 = NO_VALUE, tanFai0 = NO_VALUE;
  driver.KeisanReverse(list, &c0, &tanFai0, GyakuRepFs, GyakuCase());
}

// The non-frame method (ノンフレーム工法): the reinforcement effect
// coefficient α of the moving layer, the arrangement of one trial with its
// members lengthened until their pull-out covers the tension they carry, the
// six fixed trial spacings with their moving-layer thickness, and the loop.
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/stability/slice_list.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/kikaku_hani.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg2_loop_run.h"
#include "core/stages/stg2_method_types.h"
#include "estimate/model/esty_manager.h"
#include "platform/core/numfix.h"

using namespace stg2;

namespace {

// Coefficient A and exponent B of α = A·N^(−B), by table set, row (0 sandy
// or gravelly, 1-3 cohesive at φ 5°, 10°, 15°) and column (L = 1, 2, 3 m).
constexpr double kA[3][4][3] = {
    {{56.5, 34.0, 22.3}, {91.0, 55.7, 40.4}, {44.0, 27.0, 19.7}, {28.2, 17.1, 12.1}},
    {{46.2, 23.0, 13.7}, {70.5, 38.5, 27.0}, {33.8, 18.5, 12.4}, {21.8, 11.5, 8.0}},
    {{54.5, 30.3, 18.3}, {74.0, 44.5, 30.6}, {36.0, 21.5, 14.0}, {24.0, 14.1, 9.2}},
};
// Indexed exactly like kA: one lookup takes A and B from the same set, row and column, so a change
// to one table's layout needs the same change in the other.
constexpr double kB[3][4][3] = {
    {{0.80, 0.80, 0.76}, {0.73, 0.79, 0.82}, {0.69, 0.73, 0.75}, {0.65, 0.66, 0.65}},
    {{0.82, 0.76, 0.67}, {0.75, 0.79, 0.82}, {0.69, 0.70, 0.68}, {0.64, 0.61, 0.58}},
    {{0.81, 0.80, 0.72}, {0.69, 0.76, 0.78}, {0.64, 0.68, 0.65}, {0.60, 0.62, 0.57}},
};

constexpr double kPi = 3.1415926536;
// α is computed only for thinner moving layers; the loop skips thicker ones.
constexpr double kAlphaLimit = 4.000000001;
// Slightly looser than kAlphaLimit. A mean thickness between the two limits still runs in the
// loop, but with its α left at NO_VALUE.
constexpr double kLoopLimit = 4.000001;

}  // namespace

// Horizontal spacings from widest to narrowest. The position in this array also indexes NnfDansuu,
// NnfIdoatu, NnfAlpha and NnfAlphaAdj, and because the loop normally stops at the first spacing
// that passes, the order makes the widest passing one win.
const double CStg2Engine::NnfTrialSpacing[6] = {1.73, 1.65, 1.56, 1.47, 1.39, 1.30};

// ---- Effect coefficient ----

void CStg2Engine::ApplyNnfTableSet() {
  // Set 0 stays in force when there is no catalogue range or when its first range does not mention
  // D22. Only range 0 is consulted.
  NnfTableSet = 0;
  if (GetKikakuHaniSize() <= 0) return;
  const CKikakuHani* range = GetKikakuHani(0);
  if (range && range->GetYobikei1().Find("D22") >= 0) NnfTableSet = GetSakukouVal() > 50 ? 1 : 2;
}

// Gives α as two power terms, a1·N^(−b1) + a2·N^(−b2), so that lengths between the tabulated ones
// blend two finished α curves rather than blending A and B. A single-column result leaves the
// second term at zero.
void CStg2Engine::GetHokyoKokaFunction(double& a1, double& b1, double& a2, double& b2, double L) {
  a1 = b1 = a2 = b2 = 0.0;
  const int set = NnfTableSet >= 0 && NnfTableSet <= 2 ? NnfTableSet : 0;
  // Sandy soil takes row 0 and cohesive soil NnfFaiIndex + 1. An index outside the table falls
  // back to row 0 instead of reading past the array.
  int r = NnfSoilType == 0 ? 0 : NnfFaiIndex + 1;
  if (r < 0 || r > 3) r = 0;
  const double* A = kA[set][r];
  const double* B = kB[set][r];
  // Leaves all four outputs at zero, so α comes out as 0, and keeps the integer casts below from
  // meeting an infinite or NaN length.
  if (!std::isfinite(L)) return;
  if (L <= 1 || L == 2 || L == 3) {
    // Exact lengths use one column, and anything below 1 m is held at the 1 m column: L = 0.4
    // gives column 0, L = 3 gives column 2.
    int col = static_cast<int>(L - 1);
    if (col < 0) col = 0;
    if (col > 2) col = 2;
    a1 = A[col];
    b1 = B[col];
  } else if (L < 3) {
    // Linear blend of the two neighbouring columns. For L = 2.4, i is 1 and t is 0.4, so α is 0.6
    // of the 2 m curve plus 0.4 of the 3 m curve.
    const int i = static_cast<int>(L - 1);
    const double t = L - std::trunc(L);
    a1 = (1 - t) * A[i];
    b1 = B[i];
    a2 = t * A[i + 1];
    b2 = B[i + 1];
  } else {
    // Between 3 m and 4 m the line through the 2 m and 3 m curves is extended: L = 3.5 gives −0.5
    // of the 2 m curve plus 1.5 of the 3 m curve.
    const double t = L - std::trunc(L);
    a1 = -t * A[1];
    b1 = B[1];
    a2 = (1 + t) * A[2];
    b2 = B[2];
  }
}

double CStg2Engine::GetHokyoKokaAlpha(double a1, double b1, double a2, double b2, double N) {
  // N is held at 5 or more because the negative exponents make α grow steeply as N nears zero; N =
  // 3 therefore gives the same α as N = 5.
  const double n = N >= 5 ? N : 5.0;  // also when N is not a number
  return a1 * std::pow(n, -b1) + a2 * std::pow(n, -b2);
}

double CStg2Engine::GetHokyoKokaAlpha(double N, double L) {
  double a1, b1, a2, b2;
  GetHokyoKokaFunction(a1, b1, a2, b2, L);
  return GetHokyoKokaAlpha(a1, b1, a2, b2, N);
}

// Cuts α down to a step of 0.5, never up: 5.39 doubles to 10.78, truncates to 10 and returns 5.0.
double CStg2Engine::NnfAlphaStep(double alpha) { return std::trunc(2 * alpha) / 2; }

// Diameters up to 65 leave α alone; larger ones shrink it in proportion and round to 0.01. With α
// = 7.5 and D = 90, 7.5·65/90 = 5.417 becomes 5.42. The negated test also passes α through when D
// is not a number.
double CStg2Engine::NnfAlphaForDiameter(double alpha, double D) {
  if (alpha == NO_VALUE || !(D > 65)) return alpha;
  return f8_45(alpha * 65 / D, 0.01);
}

// ---- One trial's arrangement ----

CHokyoPattern* CStg2Engine::CreatePatternNonFrame(CCase* c, KikakuPac* pac, double spacing, int rows, double angle,
                                                  int model) {
  // Hands back a new arrangement that the caller must own, or nullptr when the target Pr is
  // missing, the geometry is unusable or the requested rows do not all fit.
  if (!c || !pac) return nullptr;
  const double Pr = c->IsRepeatCase() ? c->GetRegPr(model, 0) : c->GetSiteiPr(model);
  if (Pr == NO_VALUE) return nullptr;
  const double V = GetTateKankaku(kMethodNonFrame, spacing);
  auto p = std::make_unique<CHokyoPattern>();
  p->SetTateKankaku(V);
  p->SetSuiheiKankaku(spacing);
  p->SetDansuu(rows);
  p->SetKakudo(angle);
  p->SetKentouL(0.0);
  p->SetTypeSendan(GetTypeSendan());
  // In this case CalcLoopNonFrame builds one arrangement for each of two models, and the remark
  // tells which of them set the member lengths.
  if (c->IsQuake() && !c->IsKasetu()) p->SetRemark(model == 1 ? "地震時Prの全長" : "常時Prの全長");
  const int pullModel = c->IsQuake() && model == 1 ? 1 : (c->GetModel() != 0 ? 2 : 0);
  const int slipA[3] = {1, 0, 0};
  CHokyozai::SetTaisyoSuberi(slipA);
  InitHanArea();
  CShape* ground = c->GetShape(SHAPE_PLANNED_GROUND, 0);
  if (!ground || !(V > 0)) return nullptr;
  auto* tikei = dynamic_cast<CSpTikei*>(ground);
  int remaining = rows;
  for (int pr = 0; pr < AREA_COUNT; ++pr) {
    const int id = GetAreaIdFromPrioryNum(pr);
    // Areas are taken in priority order and the first unusable one ends the search, so later areas
    // are ignored. RowsOnAreas stops by the same rule; the two must agree or the row count asked
    // for here cannot be met.
    if (id < 0 || !Area[id].IsValidSetting(true)) break;
    const CHokyoArea& a = Area[id];
    // Each area is filled before the next gets any rows: with 7 rows and areas that hold 4 and 5,
    // the first takes 4 and the second 3.
    const int n = std::min(remaining, GetMaxDanOfArea(ground, id, V, 0));
    const double first = GetFirstHkPos(id, ground, V, n, 0);
    CHanArea& record = HanArea[id];
    record.m_dL = a.NoriLength == NO_VALUE ? NO_VALUE : f8_45(a.NoriLength, 0.001);
    record.m_dTateKankaku = V;
    record.m_dHariD = f8_45(first, 0.001);
    if (n <= 0) continue;
    // start is the end with the smaller y whichever way the area was entered, so distances run
    // from that end.
    CDPoint start = a.LowerPt.y <= a.UpperPt.y ? a.LowerPt : a.UpperPt;
    CDPoint finish = a.LowerPt.y <= a.UpperPt.y ? a.UpperPt : a.LowerPt;
    const bool before = IsMoveBefore(ground, &start, &finish);
    if (record.m_nHokyoNum < 0) record.m_nHokyoNum = 0;
    for (int k = 0; k < n; ++k) {
      // Heads sit at equal steps from the first position: first = 0.5 and V = 1.5 give 0.5, 2.0
      // and 3.5.
      const double d = first + k * V;
      CDPoint head;
      if (a.LineType == CHokyoArea::LINE_GROUND)
        head = ground->GetMoveOnlinePt(&start, d, before);
      else
        OnLineP(&start, &finish, d, head);
      if (!head.IsValidPoint()) return nullptr;
      if (KakudoChokkaku) angle = GetChokuKaku(finish, start, head, a.LineType, tikei, c);
      CHokyozai* row = CHokyozai::CreateHkObject(c, 0, -1, head, angle, 1, L2min, YochoVal, 0.0, MarumeTani, Lmin,
                                                 L2min, NO_VALUE);
      if (!row) return nullptr;
      row->SetKakudo(angle);
      row->SetSakkou(GetSakukouVal());
      p->Add(row);
      record.m_nHokyoNum += 1;
    }
    remaining -= n;
    record.CalcHariU(V);
  }
  // A short arrangement is refused rather than returned with fewer rows than its trial states.
  if (p->GetSize() < rows) return nullptr;
  p->Sort2(c, c->IsRightUpper());
  p->SetCalcParam(c, pac, spacing);
  p->SetUseFlag(p->GetSize(), nullptr);
  p->PresetAlpha(c);
  CSpSuberi* slip = c->GetSuberi(0);
  // Without a counted crossing there is no tension to share out, so the members keep their
  // starting lengths and the arrangement is returned with a note. The second count, with the flag
  // turned on, tells rows that miss the surface from rows that cross it but are left out.
  if (p->GetCountCrossingSlide(0, c, false) == 0) {
    p->SetInfoText("すべり面と交わる補強材がありません。");
    if (GetHokyoHosei() && p->GetCountCrossingSlide(0, c, true) != 0)
      p->SetInfoText("計算上考慮する補強材がありません。");
  } else {
    // The tension needed to reach Pr is found once for the whole arrangement; each crossing row
    // then compares its pull-out Pb with its own share Pri.
    const double Tr = p->Calc_Tr_Need(Pr, 0, c);
    const double unit = MarumeTani;
    for (int i = 0; i < p->GetSize(); ++i) {
      CHokyozai* row = p->GetHokyozaiPtr(i);
      if (!row || !slip || row->Calc_Thetai(0, slip, true) == NO_VALUE) continue;
      double Pb = row->Calc_Pb(0, pullModel, c);
      const double Pri = row->Calc_Pri(0, c, Tr);
      if (Pb >= Pri) continue;
      // A rounding unit that is not positive could never lengthen a member.
      if (!(unit > 0)) continue;
      // Lengthens by one rounding unit at a time until Pb covers Pri. The 0.0005 lets a member
      // reach Lmax despite floating-point error: base 4.5, unit 0.5 and Lmax 5.0 still allow the
      // last step. A member that runs out of room stays as it is, and the later check judges the
      // arrangement.
      while (row->GetBaseLength(0) + unit < Lmax + 0.0005) {
        const double total = row->GetTotalLength() + unit;
        p->ResetLengthAngle(i, c, 0, row->GetSuiheiKankaku(), total, angle, nullptr);
        // The row is fetched again after each reset, by index, so that Pb is read from the member
        // now in the arrangement.
        row = p->GetHokyozaiPtr(i);
        if (!row) break;
        Pb = row->Calc_Pb(0, pullModel, c);
        if (Pb >= Pri) break;
      }
    }
  }
  // Comes last because the drilling total depends on the final member lengths.
  p->SetSigmaLB();
  return p.release();
}

// ---- Trial spacings ----

double CStg2Engine::NnfPerpendicularAngle(CCase* c) {
  // The result is 90 − α in degrees, with α chosen by GetAlfaType: the measured slope of the slip
  // surface, the design value from CalcSlideInfo, or a stored fixed angle.
  double alpha = NO_VALUE;
  if (GetAlfaType() == 0) {
    CDPoint left;
    CDPoint right;
    CSpSuberi* slip = c->GetSuberi(0);
    if (slip && slip->GetSize() > 0) {
      CSliceList slices;
      slices.CreateSlice(c, nullptr, nullptr, slip);
      double l = NO_VALUE, t = NO_VALUE, r = NO_VALUE, b = NO_VALUE;
      slices.GetRect(&l, &t, &r, &b);
      if (l != NO_VALUE && r != NO_VALUE) {
        left = CDPoint(l, slip->GetY(l));
        right = CDPoint(r, slip->GetY(r));
      }
    }
    // α is the slope of the straight line between the two ends of the sliced part of the surface,
    // its sign turned for slopes that rise the other way. A 35° line leads to a result of 55; if
    // no ends are found, α is 0 and the result 90.
    double a = left.IsValidPoint() && right.IsValidPoint() ? MyAtan(&left, &right) / kPi * 180 : 0.0;
    if (!c->IsRightUpper()) a = -a;
    alpha = CUnitFilter::RoundUnit(a, 61);
    if (NnfUseFixedAlfa == 1) alpha = GetFixedAlfa();
    return alpha == NO_VALUE ? NO_VALUE : 90 - alpha;
  }
  if (GetAlfaType() == 3) {
    double chord = NO_VALUE;
    double design = NO_VALUE;
    c->CalcSlideInfo(0, chord, design);
    alpha = design == NO_VALUE ? NO_VALUE : RoundValue(design, 0);
    // Asking for the angle has a side effect here: the rounded design angle replaces the stored
    // fixed one.
    SetFixedAlfa(alpha);
    return alpha == NO_VALUE ? NO_VALUE : 90 - alpha;
  }
  alpha = GetFixedAlfaCenterSlide();
  return alpha == NO_VALUE ? NO_VALUE : 90 - alpha;
}

int CStg2Engine::RowsOnAreas(CCase* c, double v, int method) {
  if (!c) return 0;
  CShape* ground = c->GetShape(SHAPE_PLANNED_GROUND, 0);
  int rows = 0;
  for (int p = 0; p < AREA_COUNT; ++p) {
    const int id = GetAreaIdFromPrioryNum(p);
    if (id < 0 || !Area[id].IsValidSetting(true)) break;
    rows += GetMaxDanOfArea(ground, id, v, method);
  }
  return rows;
}

// Averages the moving-layer length over the rows that meet slip surface 0; rows that miss it count
// in neither sum nor divisor. Lengths 2.0 and 3.0 plus one missing row give 2.5.
double CStg2Engine::NnfMeanMoveLength(CCase* c, CHokyoPattern* p) {
  CSpSuberi* slip = c->GetSuberi(0);
  if (!slip || !p) return NO_VALUE;
  double sum = 0.0;
  int n = 0;
  for (int i = 0; i < p->GetSize(); ++i) {
    const CHokyozai* row = p->GetHokyozaiPtr(i);
    if (!row || row->Calc_Thetai(0, slip, true) == NO_VALUE) continue;
    sum += row->GetMoveLength(0);
    ++n;
  }
  return n == 0 ? NO_VALUE : CUnitFilter::RoundUnit(sum / n, 64);
}

// Builds one probe arrangement at 1.73 m and reports its mean thickness, or −1 on failure, for
// CalcLoopNonFrame to compare with the stored first trial.
double CStg2Engine::GetStandardIdoatu20(CCase* c, CKikaku* catalogue) {
  if (!c) return -1.0;
  const double theta = NnfChokkaku == 0 ? NnfKakudo : NnfPerpendicularAngle(c);
  const int rows = RowsOnAreas(c, 2.0, 0);
  ApplyNnfTableSet();
  KikakuPac pac;
  ResetKikakuCount();
  GetNextKikaku(catalogue, nullptr, &pac);
  if (theta == NO_VALUE) return -1.0;
  std::unique_ptr<CHokyoPattern> p(CreatePatternNonFrame(c, &pac, 1.73, rows, theta, c->IsKasetu() ? 2 : 0));
  if (!p) return -1.0;
  const double L = NnfMeanMoveLength(c, p.get());
  return L == NO_VALUE ? -1.0 : L;
}

// Fills the per-spacing tables that GetNextPatternNonFrame only reads, so it has to run before the
// walk starts.
void CStg2Engine::DataOptimizationNonFrame(CCase* c, CKikaku* catalogue) {
  if (!c) return;
  NnfChokkakuKakudo = NnfPerpendicularAngle(c);
  NnfKakudo = NnfChokkakuKakudo;
  for (int k = 0; k < 6; ++k) NnfDansuu[k] = RowsOnAreas(c, GetTateKankaku(kMethodNonFrame, NnfTrialSpacing[k]), 0);
  ApplyNnfTableSet();
  KikakuPac pac;
  ResetKikakuCount();
  GetNextKikaku(catalogue, nullptr, &pac);
  const int model = c->IsKasetu() ? 2 : 0;
  for (int k = 0; k < 6; ++k) {
    // Cleared first, so a spacing whose arrangement cannot be built does not keep the values of an
    // earlier run.
    NnfIdoatu[k] = NnfAlpha[k] = NnfAlphaAdj[k] = NO_VALUE;
    if (NnfKakudo == NO_VALUE) continue;
    std::unique_ptr<CHokyoPattern> p(CreatePatternNonFrame(c, &pac, NnfTrialSpacing[k], NnfDansuu[k], NnfKakudo, model));
    if (!p) continue;
    const double L = NnfMeanMoveLength(c, p.get());
    if (L == NO_VALUE) continue;
    NnfIdoatu[k] = L;
    double alpha = NO_VALUE;
    // For N = 10, L = 2 in the sandy row of set 0, 34.0·10^(−0.80) is about 5.39, stepped down to
    // 5.0.
    if (NnfNValue > 0 && L < kAlphaLimit) alpha = NnfAlphaStep(GetHokyoKokaAlpha(NnfNValue, L));
    NnfAlpha[k] = NnfAlphaAdj[k] = alpha;
  }
  // Taken before the next line scales the adjusted values, so NnfKokaAlpha holds the first trial's
  // α without the diameter reduction.
  NnfKokaAlpha = NnfAlphaAdj[0];
  for (int k = 0; k < 6; ++k) NnfAlphaAdj[k] = NnfAlphaForDiameter(NnfAlphaAdj[k], GetSakukouVal());
  NnfCurIdoatu = NnfIdoatu[0];
  NnfCurAlphaAdj = NnfAlphaAdj[0];
  NnfCurAlpha = NnfAlpha[0];
}

// Steps before it reads, like an odometer. The length and angle wheels have one position each, so
// six spacings make a full pass and the seventh call returns false. Testing with >= lets a caller
// end the pass early by setting KankakuIdx to 6.
bool CStg2Engine::GetNextPatternNonFrame(double* spacing, int* rows, double* angle) {
  if (++KankakuIdx >= 6) {
    KankakuIdx = 0;
    if (++NagasaIdx >= 1) {
      NagasaIdx = 0;
      if (++KakudoIdx >= 1) {
        KakudoIdx = 0;
        ++DanIdx;
      }
    }
  }
  const int k = KankakuIdx >= 0 && KankakuIdx < 6 ? KankakuIdx : 0;
  if (spacing) *spacing = NnfTrialSpacing[k];
  if (rows) *rows = NnfDansuu[k];
  if (angle) *angle = NnfKakudo;
  NnfCurIdoatu = NnfIdoatu[k];
  NnfCurAlphaAdj = NnfAlphaAdj[k];
  NnfCurAlpha = NnfAlpha[k];
  return DanIdx < 1;
}

CHokyoResArray* CStg2Engine::CalcLoopNonFrame(ViewInf* view, CCase* c, CKikaku* catalogue) {
  if (!c) return ResultArray;
  // Must come before DataOptimizationNonFrame, which overwrites the NnfIdoatu[0] compared here.
  if (NnfChanged == 0 && std::fabs(GetStandardIdoatu20(c, catalogue) - NnfIdoatu[0]) > 1e-9) NnfChanged = 1;
  DataOptimizationNonFrame(c, catalogue);
  {
    Stg2LoopRun run(this, view, c);
    if (!run.Begin(static_cast<long long>(GetPatternSizeTotal(kMethodNonFrame)) *
                   GetKikakuPatternSizeTotal(catalogue)))
      return ResultArray;
    CSpSuberi* surfaces[3] = {c->GetSuberi(0), c->GetSuberi(1), c->GetSuberi(2)};
    // The non-frame method has no facing check.
    run.Prepare(surfaces, false, false);
    int models[2] = {0, 1};
    int modelCount = 2;
    if (!(c->IsQuake() && !c->IsKasetu())) {
      models[0] = c->GetModel() != 0 ? 2 : 0;
      modelCount = 1;
    }
    KikakuPac pac;
    while (!run.Cancelled() && GetNextKikaku(catalogue, nullptr, &pac)) {
      if (!IsAbleToCalc(&pac)) break;
      ResetPattern(kMethodNonFrame, 0);
      double spacing = NO_VALUE;
      int rows = 0;
      double angle = NO_VALUE;
      while (!run.Cancelled() && GetNextPatternNonFrame(&spacing, &rows, &angle)) {
        for (int mi = 0; mi < modelCount && !run.Cancelled(); ++mi) {
          // Skips spacings whose moving layer is too thick. One with no known thickness is still
          // tried.
          if (NnfCurIdoatu != NO_VALUE && NnfCurIdoatu > kLoopLimit) continue;
          CHokyoPattern* p = CreatePatternNonFrame(c, &pac, spacing, rows, angle, models[mi]);
          if (!p) continue;
          // Deleted if its check runs out of memory; the list holds it after.
          std::unique_ptr<CHokyoPattern> owned(p);
          run.Slip(p, 0, true, false, spacing, NO_VALUE, "", NO_VALUE, nullptr, false);
          run.Keep(owned.release());
          // Makes the next step carry, which ends the walk for this catalogue entry unless all
          // spacings are wanted. The second model at the current spacing still runs.
          if (p->IsFsOK(c) && NnfTryAll == 0) KankakuIdx = 6;
          run.Frame();
        }
      }
    }
    run.Finish();
  }
  NnfChanged = 0;
  return ResultArray;
}

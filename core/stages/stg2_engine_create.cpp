// The arrangement of one stage-2 trial: the vertical pitch of the rows, the
// rows each area can take and where its first row stands, the driving angle
// perpendicular to the face, the member rows placed on the areas in
// priority order, the shortening of members to their least anchorage, and
// the length rules of the length conditions.
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/ground_line.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg2_method_types.h"
#include "platform/core/numfix.h"

using namespace stg2;

namespace {

bool IsSet(double v) { return v != NO_VALUE; }

// A pitch or spacing rows can be laid out with.
bool IsUsablePitch(double v) { return IsSet(v) && std::isfinite(v) && v > 0; }

// The non-frame method's vertical spacing for the horizontal spacings of
// its table (looked up exactly).
struct NonFrameSpacing {
  double SH, SV;
};
constexpr NonFrameSpacing kNonFrameTable[] = {{1.73, 2.0}, {1.65, 1.9}, {1.56, 1.8},
                                              {1.47, 1.7}, {1.39, 1.6}, {1.30, 1.5}};

// The lengths excluded at the top and bottom of area a.
void Exclusions(const CHokyoArea& a, int method, double& top, double& bottom) {
  top = bottom = 0.0;
  if (method == 3) {
    if (a.StartType == CHokyoArea::START_FIXED_LOWER && a.Jogai && a.JogaiUpper > 0) top = a.JogaiUpper;
    return;
  }
  if (a.Jogai == 1) {
    top = a.JogaiUpper > 0 ? a.JogaiUpper : 0.0;
    bottom = a.JogaiLower > 0 ? a.JogaiLower : 0.0;
  }
}

// Slope length of area a between its end points, along the ground when the
// area follows it; NO_VALUE when it cannot be measured.
double AreaLength(const CHokyoArea& a, CShape* ground) {
  if (!a.UpperPt.IsValidPoint() || !a.LowerPt.IsValidPoint()) return NO_VALUE;
  CDPoint lower = a.LowerPt;
  CDPoint upper = a.UpperPt;
  if (a.LineType == CHokyoArea::LINE_STRAIGHT) return Hypot(&lower, &upper);
  if (ground == nullptr || ground->GetSize() < 2) return NO_VALUE;
  return ground->GetKukanlength(&lower, &upper, a.LineType);
}

// The value of the start rule of area a that is a length (rules 1 and 2)
// or a multiple of the pitch (rules 3 and 4).
double StartValue(const CHokyoArea& a) {
  if (a.StartType < 1 || a.StartType > 4) return 0.0;
  return a.StartValue[a.StartType - 1];
}

}  // namespace

// ---- Vertical pitch ----

double CStg2Engine::GetTateKankaku(double SH) const {
  if (TateMode == 1) return TateKotei;
  if (!IsSet(SH) || !IsSet(TateBairitu)) return NO_VALUE;
  return f8_45(SH * TateBairitu, 0.01);
}

double CStg2Engine::GetTateKankaku(long methodType, double SH) const {
  if (methodType != kMethodNonFrame) return GetTateKankaku(SH);
  for (const NonFrameSpacing& row : kNonFrameTable)
    if (row.SH == SH) return row.SV;
  if (!IsSet(SH)) return NO_VALUE;
  // The rows of a regular triangle: 2 SH / sqrt(3).
  return f8_45(2.0 * SH / std::sqrt(3.0), 0.01);
}

double CStg2Engine::GetTateTidori(CCase* c, double SV) const {
  const int type = c != nullptr ? c->GetKohoType() : 0;
  switch (type) {
    case kMethodUnitNet:
    case kMethodEsNet:
    case kMethodEagleHold:
    case kMethodWood:
    case kMethodHalu:
      return SV;
    default:
      return c != nullptr && c->IsKohoTidoriA() && IsSet(SV) ? SV / 2 : SV;
  }
}

// ---- Rows of an area ----

int CStg2Engine::GetMaxDanOfArea(CShape* ground, int id, double pitch, int method) {
  const CHokyoArea* a = GetAreaPtrFromID(id);
  if (a == nullptr || !a->IsValidSetting(true) || !IsUsablePitch(pitch)) return 0;
  double top, bottom;
  Exclusions(*a, method, top, bottom);
  const double length = AreaLength(*a, ground);
  if (!IsSet(length)) return 0;
  const double len = f8_45(length, 0.001);
  double offset = 0.0;
  switch (a->StartType) {
    case CHokyoArea::START_FIXED_UPPER:
    case CHokyoArea::START_FIXED_LOWER:
      offset = StartValue(*a);
      break;
    case CHokyoArea::START_TIMES_UPPER:
    case CHokyoArea::START_TIMES_LOWER:
      offset = pitch * StartValue(*a);
      break;
    default:
      break;
  }
  const double m = len - top - bottom - offset;
  int rows = 0;
  if (m > 0 && std::fabs(m) >= 1e-9) {
    // A pitch tiny beside the area gives as many rows as an int holds.
    const double spans = std::trunc(m / pitch);
    rows = spans >= INT_MAX - 1 ? INT_MAX : static_cast<int>(spans) + 1;
  }
  if (a->MaxCount >= 0 && a->MaxCount < rows) rows = a->MaxCount;
  return rows;
}

double CStg2Engine::GetFirstHkPos(int id, CShape* ground, double pitch, int rows, int method) {
  const CHokyoArea* a = GetAreaPtrFromID(id);
  if (a == nullptr) return 0.0;
  double top, bottom;
  Exclusions(*a, method, top, bottom);
  const double length = AreaLength(*a, ground);
  if (!IsSet(length)) return 0.0;
  const double len = length - top - bottom;
  const double span = rows > 1 && IsUsablePitch(pitch) ? pitch * (rows - 1) : 0.0;
  const double value = StartValue(*a);
  double first = 0.0;
  switch (a->StartType) {
    case CHokyoArea::START_CENTRE:
      first = bottom + (len - span) / 2;
      break;
    case CHokyoArea::START_FIXED_UPPER:
      first = bottom + len - (value + span);
      break;
    case CHokyoArea::START_FIXED_LOWER:
      first = bottom + value;
      break;
    case CHokyoArea::START_TIMES_UPPER:
      first = bottom + len - (pitch * value + span);
      break;
    case CHokyoArea::START_TIMES_LOWER:
      first = bottom + pitch * value;
      break;
    default:
      return 0.0;
  }
  return first < 0 || !std::isfinite(first) ? 0.0 : first;
}

bool CStg2Engine::IsMoveBefore(CShape* face, CDPoint* start, CDPoint* end) {
  if (face == nullptr || start == nullptr || end == nullptr) return false;
  double distance;
  int segStart, segEnd;
  const CDPoint nearStart = face->GetOnlineNear(start, distance, segStart);
  const CDPoint nearEnd = face->GetOnlineNear(end, distance, segEnd);
  if (segStart < segEnd) return false;
  if (segStart > segEnd) return true;
  if (segStart < 0) return false;
  const CDPoint* first = face->GetAt(segStart);
  return Hypot(first, &nearStart) > Hypot(first, &nearEnd);
}

// ---- Driving angle ----

double CStg2Engine::GetChokuKaku(CDPoint start, CDPoint end, CDPoint head, int alongGround, CSpTikei* ground,
                                 CCase* c) {
  double angle;
  if (alongGround && ground != nullptr) {
    angle = ground->GetHkAngle(&head, c != nullptr ? c->GetSlopeUp() : 0);
  } else {
    double theta = MyAtan(&end, &start);
    const bool rightUpper = c != nullptr && c->IsRightUpper();
    if (rightUpper && end.x > start.x && end.y < start.y) theta -= HALF_TURN;
    if (!rightUpper && end.x < start.x && end.y < start.y) theta += HALF_TURN;
    angle = std::fabs(theta / HALF_TURN * 180.0 - 90.0);
  }
  return CUnitFilter::RoundUnit(angle, 39);
}

// ---- The arrangement ----

void CStg2Engine::InitHanArea() {
  for (int i = 0; i < AREA_COUNT; ++i) {
    HanArea[i].InitData();
    if (IsSet(Area[i].NoriLength)) HanArea[i].m_nHokyoNum = 0;
  }
}

CHokyoPattern* CStg2Engine::CreatePattern(CCase* c, KikakuPac* spec, double SH, double SV, int n, double alpha,
                                          double L) {
  return BuildPattern(c, spec, SH, SV, n, alpha, L, false, -1);
}

CHokyoPattern* CStg2Engine::BuildPattern(CCase* c, KikakuPac* spec, double SH, double SV, int n, double alpha,
                                         double L, bool serac, int narrowed) {
  const int method = serac ? 3 : 0;
  // Values a trial cannot be laid out with (a spacing of zero, a fixed
  // vertical spacing not set, an angle or length not set) give no
  // arrangement.
  const double pitch = GetTateTidori(c, SV);
  if (c == nullptr || !IsUsablePitch(pitch) || !IsSet(SV) || !IsSet(L) || (!KakudoChokkaku && !IsSet(alpha)))
    return nullptr;
  CShape* ground = c->GetShape(SHAPE_PLANNED_GROUND, 0);
  if (ground == nullptr) return nullptr;
  auto* tikei = dynamic_cast<CSpTikei*>(ground);

  auto pattern = std::make_unique<CHokyoPattern>();
  pattern->SetTateKankaku(SV);
  pattern->SetSuiheiKankaku(SH);
  pattern->SetDansuu(n);
  pattern->SetKakudo(alpha);
  pattern->SetKentouL(L);
  pattern->SetTypeSendan(GetTypeSendan());

  const int lengthMode = NagasaMode == 1 ? 1 : 0;
  const double extra = YochoOn ? YochoVal : 0.0;
  const double thickness = HanAtusaTrial;
  const double unit = MarumeOn ? MarumeTani : 0.01;
  const double minTotal = L2Saiteki || lengthMode == 1 ? Lmin : 0.0;
  const double minL2 = L2Saiteki ? L2min : 0.0;

  CHokyozai::SetTaisyoSuberi(TaisyoSuberi);
  InitHanArea();

  int remaining = n;
  for (int p = 0; p < AREA_COUNT; ++p) {
    // The walk ends at the first priority that no valid area holds.
    const int id = GetAreaIdFromPrioryNum(p);
    if (id < 0 || !Area[id].IsValidSetting(true)) break;
    const CHokyoArea& a = Area[id];
    const int rows = std::min(remaining, GetMaxDanOfArea(ground, id, pitch, method));
    const double first = GetFirstHkPos(id, ground, pitch, rows, method);

    CHanArea& record = HanArea[id];
    record.m_dL = IsSet(a.NoriLength) ? f8_45(a.NoriLength, 0.001) : NO_VALUE;
    record.m_dTateKankaku = SV;
    record.m_dHariD = f8_45(first, 0.001);
    record.m_nAreaFlag = a.ExtendFrame;
    if (rows <= 0) {
      // The SERAC method leaves an area without rows out of the spans.
      if (!serac) record.CalcHariU(pitch);
      continue;
    }
    if (record.m_nHokyoNum < 0) record.m_nHokyoNum = 0;

    CDPoint start = a.LowerPt;
    CDPoint end = a.UpperPt;
    std::unique_ptr<CShape> face(a.GetNoriShape(ground));
    if (!face) return nullptr;
    face->LeftToRight();
    const bool before = IsMoveBefore(serac ? ground : face.get(), &start, &end);
    for (int k = 0; k < rows; ++k) {
      const double d = first + k * pitch;
      CDPoint head;
      if (a.LineType == CHokyoArea::LINE_GROUND) {
        head = (serac ? ground : face.get())->GetMoveOnlinePt(&start, d, before);
      } else {
        OnLineP(&start, &end, d, head);
      }
      if (!head.IsValidPoint()) return nullptr;
      double angle = alpha;
      if (KakudoChokkaku) {
        // Taken from the upper end down, the face's own direction gives the
        // angle into the ground whichever way the slope rises.
        angle = GetChokuKaku(end, start, head, a.LineType, tikei, c);
        if (c->GetKohoType() == kMethodUnitNet && UtnKatamuki) {
          angle -= UtnKatamukiKakudo;
          if (angle < UtnKakudoMin) angle = UtnKakudoMin;
        }
        // SERAC members are driven at least 10° below the horizontal.
        if (serac && angle < 10.0) angle = 10.0;
      }
      CHokyozai* row = CHokyozai::CreateHkObject(c, 0, -1, head, angle, lengthMode, L, extra, thickness, unit,
                                                 minTotal, minL2, serac ? Lmax : NO_VALUE);
      if (row == nullptr) return nullptr;
      row->SetKakudo(angle);
      row->SetSakkou(GetSakukouVal());
      pattern->Add(row);
      record.m_nHokyoNum += 1;
    }
    remaining -= rows;
    record.CalcHariU(pitch);
  }
  if (pattern->GetSize() < n) return nullptr;

  pattern->Sort2(c, c->IsRightUpper());
  pattern->SetCalcParam(c, spec, SH);
  if (serac) NarrowSeracRows(c, pattern.get(), narrowed);
  pattern->SetUseFlag(pattern->GetSize(), nullptr);
  pattern->PresetAlpha(c);
  if (L2Saiteki) OptimizingL2(c, pattern.get());
  pattern->SetSigmaLB();
  return pattern.release();
}

void CStg2Engine::OptimizingL2(CCase* c, CHokyoPattern* p) {
  if (c == nullptr || p == nullptr) return;
  const double h = (YochoOn && IsSet(YochoVal) ? YochoVal : 0.0) + (HanAtusaTrial > 0 ? HanAtusaTrial : 0.0);
  const double u = MarumeOn ? MarumeTani : 0.1;
  const double lmin = L2Saiteki && IsSet(Lmin) ? Lmin : 0.0;
  const double l2min = L2Saiteki && IsSet(L2min) ? L2min : 0.0;
  for (int i = 0; i < p->GetSize(); ++i) {
    CHokyozai* row = p->GetHokyozaiPtr(i);
    if (row == nullptr) continue;
    const double theta = row->GetAngleRad();
    const CDPoint top = row->GetTopPoint();
    CDPoint cross[6];
    const int k = CHokyozai::GetDeepestCrossPoint(c, top, theta, cross);
    const double current = row->GetLength();
    double need = row->GetMaxL2Length(c, theta, k, u);
    if (!IsSet(need)) continue;
    if (k >= 0) {
      const double D = Hypot(&top, &cross[k]);
      if (need - D < l2min) need = D + l2min;
    } else if (need > l2min) {
      need = l2min;
    }
    if (need + h < lmin) need = lmin - h;
    if (!(current > need)) continue;
    if (u > 0) need = RoundUp((need + h) / u, 1.0) * u - h;
    // Rounding up to the unit may reach past the present length: such a
    // member keeps its length.
    if (!(current > need)) continue;
    const CDPoint bottom(top.x + need * std::cos(theta), top.y + need * std::sin(theta));
    row->SetKukaknMaster(c, top, bottom);
    row->SetKukanAll(c, top, theta);
  }
  p->PresetAlpha(c);
}

// ---- Length rules ----

double CStg2Engine::GetSaiteiTyou() const {
  if (!L2Saiteki) return 0.0;
  return NagasaMode == 1 ? L2min : Lmin;
}

double CStg2Engine::YochoMarume(double x) const {
  // Without a positive unit there is nothing to round to.
  if (NagasaMode != 1 || !(MarumeTani > 0)) return x;
  return (x + MarumeTani) - std::fmod(x, MarumeTani);
}

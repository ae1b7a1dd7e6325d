// Data a design case derives from its section and results: the coordinate
// text of the section, the slip-angle analysis that fixes the design
// inclination of a slip surface for the stage-2 layout, the safety factors
// after reinforcement of the adopted pattern, the time stamp of the last
// calculation, the display names of the formula and the back-calculation,
// and the member head zone of the Prestnet method.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/case/case.h"
#include "core/case/case_stage_scope.h"
#include "core/case/slide_angle.h"
#include "core/geometry/arc.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/polylines.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/stability/calc_driver.h"
#include "core/stability/slice_list.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"

// ---- Coordinate text ----

CString CCase::GetShapeDataXY() {
  // Columns: existing ground, planned ground, the stratum lines, the slip
  // surface and, last, the water line.
  std::vector<CShape*> columns;
  columns.push_back(GetActiveShape(SHAPE_EXISTING_GROUND));
  columns.push_back(GetActiveShape(SHAPE_PLANNED_GROUND));
  CString text = "原地形\t\t計画地形\t\t";
  for (CShape* s : m_shapes[SHAPE_STRATUM_LINE]) {
    columns.push_back(s);
    text += CString("地層線：") + (s ? s->GetName() : "") + "\t\t";
  }
  columns.push_back(GetActiveShape(SHAPE_SLIP));
  columns.push_back(GetActiveShape(SHAPE_WATER));
  text += "すべり面\t\t水位\t\n";

  const size_t count = columns.size();
  for (size_t i = 0; i < count; ++i) text += i == 0 ? "X座標\tY座標" : "\tX座標\tY座標";
  text += "\n";

  constexpr int kRows = 1000;
  for (int r = 0; r < kRows; ++r) {
    bool any = false;
    for (size_t i = 0; i < count; ++i) {
      CShape* s = columns[i];
      const bool has = s && r < s->GetSize();
      any = any || has;
      const CDPoint* p = has ? s->GetAt(r) : nullptr;
      const bool valid = p && p->IsValidPoint();
      if (i + 1 < count)
        text += valid ? Format("%.3lf\t%.3lf\t", p->x, p->y) : CString("\t\t");
      else if (has)  // the water line closes a row without a tab
        text += valid ? Format("%.3lf\t%.3lf", p->x, p->y) : CString("\t\t");
    }
    if (!any) break;
    text += "\n";
  }
  return text;
}

// ---- Slip-angle analysis ----

namespace {

constexpr double kToDegrees = 180.0 / HALF_TURN;

}  // namespace

void CCase::CalcSlideInfo(int slip, double& chordAngle, double& designAngle) {
  PolyLine3D scratch;
  CalcSlideInfo2(slip, chordAngle, designAngle, scratch, NO_VALUE, NO_VALUE, NO_VALUE);
}

void CCase::CalcSlideInfo2(int slip, double& chordAngle, double& designAngle, PolyLine3D& segments,
                           double angleTol, double minTolPercent, double minSteepPercent) {
  CStg2Incident& record = *m_stg2.GetIncident();
  if (angleTol == NO_VALUE) angleTol = record.NnfValue[0];
  if (minTolPercent == NO_VALUE) minTolPercent = record.NnfValue[1];
  if (minSteepPercent == NO_VALUE) minSteepPercent = record.NnfValue[2];
  chordAngle = NO_VALUE;
  designAngle = NO_VALUE;
  m_stg2.SetFixedAlfaCenterSlide(NO_VALUE);
  record.InitTemporary();
  segments.Init();

  CSpSuberi* surface = GetSuberi(slip);
  if (!surface || surface->GetSize() == 0) return;
  auto* planned = dynamic_cast<CSpTikei*>(GetActiveShape(SHAPE_PLANNED_GROUND));
  if (!planned || !planned->GetPolyArray() || planned->GetPolyArray()->GetSize() == 0) return;
  if (!IsRepeatCase() && surface->IsOverHung()) return;

  // The slices give the parts of the surface.
  CSliceList slices;
  slices.CreateSlice(this, nullptr, nullptr, surface);
  std::vector<SlideSegment> parts;
  CSlice* first = nullptr;
  CSlice* last = nullptr;
  const CArc* previousArc = nullptr;
  for (int i = 0; i < slices.GetSize(); ++i) {
    CSlice* slice = slices.GetSlicePtr(i);
    if (!slice) continue;
    if (!first) first = slice;
    last = slice;
    int type = 0;
    if (slice->m_pArc) {
      type = previousArc && slice->m_pArc->IsSameGroup(previousArc) ? 2 : 1;
      previousArc = slice->m_pArc;
    } else {
      previousArc = nullptr;  // a straight slice ends the arc group
    }
    parts.push_back({type, slice->GetLeftX(), slice->GetRightX(), slice->GetLength()});
  }
  if (parts.empty()) return;

  // End faces above the first and the last slice, not above the surface's top.
  double top = NO_VALUE;
  double lowest = NO_VALUE;
  surface->RangeY(top, lowest);
  auto faceDepth = [top](CSlice* slice, double x, double depth) {
    if (depth > 0) {
      const double bottom = slice->GetBottomY(x);
      if (bottom + depth > top) depth = std::max(top - bottom, 0.0);
    }
    return depth;
  };
  const double headDepth = faceDepth(first, first->GetLeftX(), first->GetDepthLeft());
  if (headDepth > 1e-7) parts.insert(parts.begin(), {0, first->GetLeftX(), first->GetLeftX(), headDepth});
  const double tailDepth = faceDepth(last, last->GetRightX(), last->GetDepthRight());
  if (tailDepth > 1e-7) parts.push_back({0, last->GetRightX(), last->GetRightX(), tailDepth});

  AnalyseSlideSegments(std::move(parts), surface, IsRightUpper(), angleTol, minTolPercent, minSteepPercent,
                       segments, record, chordAngle, designAngle);
  m_stg2.SetFixedAlfaCenterSlide(designAngle != NO_VALUE ? RoundValue(designAngle, 0) : NO_VALUE);
}

void AnalyseSlideSegments(std::vector<SlideSegment> segs, CSpSuberi* surface, bool rightUpper, double angleTol,
                          double minTolPercent, double minSteepPercent, PolyLine3D& segments,
                          CStg2Incident& record, double& chordAngle, double& designAngle) {
  chordAngle = NO_VALUE;
  designAngle = NO_VALUE;
  if (!surface || segs.empty()) return;
  auto y = [surface](double x) { return surface->GetY(x); };

  auto mergeInto = [&](size_t i) {
    segs[i - 1].right = segs[i].right;
    segs[i - 1].length += segs[i].length;
    segs.erase(segs.begin() + static_cast<std::ptrdiff_t>(i));
  };
  // Arc groups become one part each.
  for (size_t i = segs.size() - 1; i >= 1; --i)
    if (segs[i].type == 2 && (segs[i - 1].type == 1 || segs[i - 1].type == 2)) mergeInto(i);

  // Straight runs in one direction become one part each.
  auto direction = [&](const SlideSegment& s) {
    CDPoint a(s.left, y(s.left));
    CDPoint b = s.IsVertical() ? CDPoint(s.left, a.y + s.length) : CDPoint(s.right, y(s.right));
    return MyAtan(&a, &b);
  };
  for (size_t i = segs.size() - 1; i >= 1; --i)
    if (segs[i].type == 0 && segs[i - 1].type == 0 && std::fabs(direction(segs[i]) - direction(segs[i - 1])) < 0.001)
      mergeInto(i);

  // An end face that is not part of the surface is dropped.
  for (size_t k = segs.size(); k-- > 0;) {
    if (!segs[k].IsVertical()) continue;
    CDPoint middle(segs[k].left, y(segs[k].left) + segs[k].length / 2);
    double distance = NO_VALUE;
    int part = -1;
    surface->GetOnlineNear(&middle, distance, part);
    if (distance > 0.001) segs.erase(segs.begin() + static_cast<std::ptrdiff_t>(k));
  }
  if (segs.empty()) return;

  const int n = static_cast<int>(segs.size());
  {
    const SlideSegment& s0 = segs.front();
    const SlideSegment& sn = segs.back();
    CDPoint a(s0.left, y(s0.left) + (s0.IsVertical() ? s0.length : 0));
    CDPoint b(sn.right, y(sn.right) + (sn.IsVertical() ? sn.length : 0));
    const double degrees = MyAtan(&a, &b) * kToDegrees;
    chordAngle = rightUpper ? degrees : -degrees;
  }

  // The scan starts at the head of the surface.
  if (rightUpper) {
    std::reverse(segs.begin(), segs.end());
    for (SlideSegment& s : segs) std::swap(s.left, s.right);
  }
  const double e = rightUpper ? -1e-8 : 1e-8;
  std::vector<CDPoint> points;  // start of every part, then the end of the last
  double steep = 0, flat = 0, total = 0;
  int steepFirst = -1, steepLast = -1, nearFirst = -1, nearLast = -1;
  CDPoint carried;  // the foot of a vertical head face starts the next part
  for (int i = 0; i < n; ++i) {
    const SlideSegment& s = segs[static_cast<size_t>(i)];
    CDPoint a, b;
    if (s.IsVertical()) {
      a = CDPoint(s.left, y(s.left) + (i == 0 ? s.length : 0));
      b = CDPoint(s.left, y(s.left) + (i == n - 1 ? s.length : 0));
    } else {
      a = CDPoint(s.left, surface->GetY_linear(s.left + e));
      b = CDPoint(s.right, surface->GetY_linear(s.right - e));
    }
    if (i == 1 && segs[0].IsVertical()) a = carried;
    if (i == 0) carried = b;
    segments.AddPoint(a.x, a.y, s.length);
    points.push_back(a);
    if (i == n - 1) {
      segments.AddPoint(b.x, b.y, 0.0);
      points.push_back(b);
    }
    const double angle =
        rightUpper ? RoundValue(MyAtan(&b, &a) * kToDegrees, 2) : -RoundValue(MyAtan(&a, &b) * kToDegrees, 2);
    if (angle < chordAngle) {
      flat += s.length;
    } else {
      steep += s.length;
      if (steepFirst < 0) steepFirst = i;
      steepLast = i;
    }
    total += s.length;
    if (std::fabs(chordAngle - angle) < angleTol) {
      if (nearFirst < 0) nearFirst = i;
      nearLast = i;
    }
  }
  // The direction of the chord from output point i to output point j.
  auto chordBetween = [&](int i, int j) {
    const CDPoint& a = points[static_cast<size_t>(i)];
    const CDPoint& b = points[static_cast<size_t>(j)];
    return rightUpper ? MyAtan(&b, &a) * kToDegrees : -(MyAtan(&a, &b) * kToDegrees);
  };

  double nearLength = 0;
  double nearAngle = NO_VALUE;
  if (nearFirst >= 0) {
    for (int i = nearFirst; i <= nearLast; ++i) nearLength += segs[static_cast<size_t>(i)].length;
    nearAngle = chordBetween(nearFirst, nearLast + 1);
  }
  record.SlideInfoVal[0] = steep;
  record.SlideInfoVal[1] = flat;
  record.SlideInfoVal[2] = nearLength;
  record.SlideInfoVal[3] = total;
  record.SlideInfoIdx[0] = nearFirst;
  record.SlideInfoIdx[1] = nearFirst >= 0 ? nearLast + 1 : -1;
  if (!(total > 0)) return;

  int method, from, to;
  if (nearFirst >= 0 && RoundValue(nearLength / total * 100, 1) >= minTolPercent) {
    designAngle = nearAngle;
    method = 0;
    from = nearFirst;
    to = nearLast + 1;
  } else if (RoundValue(steep / total * 100, 1) < minSteepPercent) {
    designAngle = chordAngle;
    method = 1;
    from = 0;
    to = n;
  } else {
    method = 2;
    from = steepFirst;
    to = steepFirst >= 0 ? steepLast + 1 : -1;
    if (steepFirst >= 0) designAngle = chordBetween(steepFirst, steepLast + 1);
  }
  record.SlideInfoIdx[2] = from;
  record.SlideInfoIdx[3] = to;
  record.SlideInfoIdx[4] = method;
}

// ---- Safety factors after reinforcement ----

void CCase::CalcStg2FsAfter() {
  CHokyoPattern* pattern = GetHkPattern(3);
  if (!pattern) return;
  // The decided design's factors, also when the window is at the check
  // during construction, whose bond stress and temporary condition are not
  // the design's.
  CaseStageScope design(*this, 2);
  // One group: member intervals, slices on the surface (null: the case's
  // own), then the normal and earthquake safety factors with the pattern.
  auto evaluate = [&](int group, CSpSuberi* surface, bool preset) {
    pattern->MakeHkKukan(group, this);
    SetCurABC(group);
    CSliceList slices;
    slices.CreateSlice(this, nullptr, nullptr, surface);
    if (preset) pattern->PresetAlpha(this);
    CCalcDriver driver;
    driver.CreateCalc(this);
    double out1, out2, out3, out4;
    double fsNormal = NO_VALUE, fsQuake = NO_VALUE;
    driver.KeisanFsPr(&out1, &out2, &out3, &out4, GetPFs(0), GetPFs(1), &slices, pattern, &fsNormal, &fsQuake, 3);
    pattern->SetFs(0, group, fsNormal);
    pattern->SetFs(1, group, fsQuake);
  };
  if (IsRepeatCase()) {
    int size[3] = {0, 0, 0};
    m_stg1.GetEnkoSizeABC(&size[0], &size[1], &size[2]);
    for (int group = 0; group < 3; ++group) {
      if (size[group] != 0) {
        evaluate(group, m_stg1.GetEnkoABC(group), true);
      } else {
        pattern->SetFs(0, group, NO_VALUE);
        pattern->SetFs(1, group, NO_VALUE);
      }
    }
  } else {
    evaluate(0, nullptr, false);
  }
}

// ---- Comments and the last calculation ----

bool CCase::IsComment() const {
  for (const CString& c : m_comment)
    if (!c.IsEmpty()) return true;
  return false;
}

void CCase::SetCommentCalcAfter(int stage, bool /*flag*/) {
  static const char* const kDigits[5] = {"０", "１", "２", "３", "４"};
  CString text = plat::LocalTimeText(plat::kDateTimeFormat);
  if (stage >= 0 && stage <= 4) text += CString(" [第") + kDigits[stage] + "ステージ]";
  m_lastCalc = text;
}

// ---- Names ----

CString CCase::GetSikiName(int variant) const {
  switch (GetKeisanSiki()) {
    case 0:
      if (variant == 0) return "Fellenius法";
      if (variant == 1) return "Fellenius法(u･l)";
      return CString();
    case 1: return "修正Fellenius法";
    case 2: return "Fellenius法(u･b)";
    default: return CString();
  }
}

CString CCase::GetSikiTextU(int variant) const {
  // Variant 0 writes the half-width middle dot, variant 1 the full-width one.
  static const char* const kTexts[3][2] = {
      {"(U＝u･l)", "(U＝u・l)"},
      {"(U＝u･b･cosθ)", "(U＝u・b・cosθ)"},
      {"(U＝u･b)", "(U＝u・b)"},
  };
  const int formula = GetKeisanSiki();
  if (formula < 0 || formula > 2 || variant < 0 || variant > 1) return CString();
  return kTexts[formula][variant];
}

CString CCase::GetGyakuName(int flag) const {
  static const char* const kNames[3] = {"Fs計算", "C 逆算", "φ逆算"};
  const int type = GetGyakuType();
  if (type < 0 || type > 2) return CString();
  CString name = kNames[type];
  return flag == 0 ? CString("計算値： ") + name : name;
}

// ---- Prestnet head zone ----

int CCase::IsNoEffectZone() {
  // Prestnet (method 7) checked with the sealed product of estimate type 0.
  const bool holds = m_kohoType == 7 && m_han.IsCalc(0) != 0 && m_han.GetGaisanPsnType() == 0 &&
                     m_han.m_JoukenCalc.m_Niji.m_Psn.IsSeal() != 0;
  return holds ? 1 : 0;
}

void CCase::SetNoEffectZone() {
  // Written only when it changes: the workers of the searches and design
  // loops set the value the calling thread has already set from the same
  // case, and only read it then.
  const double zone = IsNoEffectZone() ? 1.0 : 0.0;
  if (CHokyozai::GetNoEffectZone() != zone) CHokyozai::SetNoEffectZone(zone);
}

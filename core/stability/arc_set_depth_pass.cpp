/*
 * Gives five slip-circle searches their own rule for the radii tried at a centre, with the
 * matching storage, copying and checks of their settings. A centre is walked by one GetInitialRad
 * call followed by GetNextRad until it returns false; the first call primes a flag, a step count
 * or a list index that the later calls use up. That state holds one walk at a time, so one centre
 * has to be finished before the next begins. For the passing kinds, IsValidSlide then decides
 * whether a piece of the slip line meets the passing point or segment. The two-point search works
 * the other way round: GetPassCentres derives centres from radii, and CreateResultPoint lays them
 * out as a single column of nodes.
 */
#include "core/stability/arc_set_depth_pass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/geometry/arc.h"
#include "core/geometry/library_globals.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/plane_geometry.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/archive.h"

namespace {

double Dist(const CDPoint& a, const CDPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Points closer than 0.0001 count as one. Two passing points that coincide fix no definite circle,
// so the settings check reports them and GetPassCentres skips them.
bool PointsEqual(const CDPoint& a, const CDPoint& b) { return Dist(a, b) < 0.0001; }

// The single radius of the searches through one pass point: the circle about
// the centre through the point, handed out once per centre.
double FirstPassRadius(bool& initRad, const CDPoint* centre, const CDPoint& pass) {
  // The flag is set even for a null centre; NextPassRadius then refuses without clearing it.
  initRad = true;
  return centre ? Dist(*centre, pass) : NO_VALUE;
}

// Works out the distance afresh instead of relying on the value in r, then clears the flag. The
// second call for the same centre therefore returns false, which gives exactly one circle per
// centre.
bool NextPassRadius(bool& initRad, double* r, const CDPoint* centre, const CDPoint& pass) {
  if (!initRad || !r || !centre) return false;
  *r = Dist(*centre, pass);
  initRad = false;
  return true;
}

// Whether the x of the point lies within the piece's x range (0.001 each way).
bool WithinPiece(CSpSuberiWork* piece, const CDPoint& p) {
  return IsInRange(piece->Left().x, piece->Right().x, p.x, 0.001);
}

}  // namespace

// ---- Pure sequences ----

std::vector<double> DepthRadiusSequence(double start, double end, double pitch, double d) {
  // The sequence starts one pitch early because the first step is added before a radius is handed
  // out. With d = 10, start = 2, end = 4 and pitch = 1 the initial value is 11 and the radii are
  // 12, 13 and 14; with start = 0 it is 10 and the first radius is 11.
  double initial = start == 0 ? d : d + start - pitch;
  return TrialSequence(initial, d + end, pitch);
}

std::vector<double> Pass2RadiusSequence(double start, double end, double pitch) {
  std::vector<double> out;
  // Written as a negated comparison so that a NaN pitch is rejected along with zero and negative
  // ones.
  if (!(pitch > 0) || !std::isfinite(start) || !std::isfinite(end) || start == NO_VALUE || end == NO_VALUE)
    return out;
  if (end < start) std::swap(start, end);
  // The bound is end + pitch, so the last radius may pass the end by less than one pitch. From 5
  // to 10 by 2 gives 5, 7, 9 and 11, while from 5 to 9 by 2 stops at 9. Equal limits give one
  // radius.
  for (double r = start; r < end + pitch && static_cast<int>(out.size()) < TRIAL_MAX_COUNT;) {
    out.push_back(r);
    double next = r + pitch;
    // A pitch too small to change r in double precision would otherwise repeat the same radius up
    // to the count limit.
    if (!(next > r)) break;
    r = next;
  }
  return out;
}

std::vector<double> Pass3RadiusSequence(double d1, double d2, double pitch) {
  std::vector<double> out;
  if (!std::isfinite(d1) || !std::isfinite(d2)) return out;
  double dMin = std::min(d1, d2);
  double dMax = std::max(d1, d2);
  double r = dMin;
  out.push_back(r);
  // The exact comparison works because the clamp below assigns dMax itself. Distances 7 and 4 with
  // pitch 2 give 4, 6 and 7; equal distances give a single radius.
  while (r != dMax && static_cast<int>(out.size()) < TRIAL_MAX_COUNT) {
    double next = r + pitch;
    if (!(next > r)) break;
    r = std::min(next, dMax);
    out.push_back(r);
  }
  return out;
}

// ---- Depth ----

void CArcSetDepth::InitData() {
  m_CenterMesh.InitData();
  m_dRadStart = m_dRadEnd = m_dRadPitch = NO_VALUE;
  m_pResultMesh = nullptr;
  m_pCase = nullptr;
}

// Returns the value one pitch before the first radius, to match the step GetNextRad makes before
// it reports anything. Resetting the step count here gives each centre its full allowance of
// steps.
double CArcSetDepth::GetInitialRad(CDPoint*, double d) {
  ResetStepCount();
  if (m_dRadStart == 0) return d;
  return d + m_dRadStart - m_dRadPitch;
}

bool CArcSetDepth::GetNextRad(double* r, CDPoint*, double d) {
  // CountStep limits the number of radii per centre, so the walk ends even if the end radius is
  // not reached.
  if (!r || !CountStep()) return false;
  return StepTrialValue(*r, d + m_dRadEnd, m_dRadPitch);
}

void CArcSetDepth::CopyExcept(CArcSetRadius* src) {
  // A source of another kind is ignored without notice. In the passing kinds this same test must
  // come before the static_cast, which relies on it.
  if (!src || src == this || src->WhatKind() != 1) return;
  m_CenterMesh = src->m_CenterMesh;
  m_dRadStart = src->m_dRadStart;
  m_dRadEnd = src->m_dRadEnd;
  m_dRadPitch = src->m_dRadPitch;
  CopyPolygon(src);
}

// ---- One passing point ----

void CArcSetPass1::Serialize(CArchive& ar) {
  int version = _talGetDocVer();
  if (ar.IsStoring()) {
    m_CenterMesh.Serialize(ar);
    ar << m_ptPass.x << m_ptPass.y;
    ar << static_cast<std::int32_t>(m_bInnerMesh) << static_cast<std::int32_t>(m_nOuterCount);
    WritePolygonPart(ar, version);
    return;
  }
  // Loading goes into locals first and the members are assigned only after the last read. If a
  // read throws, the object keeps its previous settings.
  CCenterMesh grid;
  grid.Serialize(ar);
  CDPoint pass;
  ar >> pass.x >> pass.y;
  std::int32_t inner = 0, outer = 0;
  ar >> inner >> outer;
  // Starts from the current value, and the polygon members are replaced only above version 770.
  // Loading an older document leaves the polygon already in the object as it is.
  int usePoly = m_bUsePoly;
  CPolygon poly;
  ReadPolygonPart(ar, version, usePoly, poly);
  m_CenterMesh = grid;
  m_ptPass = pass;
  m_bInnerMesh = inner;
  m_nOuterCount = outer;
  if (version > 770) {
    m_bUsePoly = usePoly;
    m_Poly.CopyPoints(&poly);
    m_Poly.SetName(poly.GetName());
  }
  // Comes last, when the grid and polygon members already hold their loaded values.
  SetFlagByPoly();
}

void CArcSetPass1::InitData() {
  m_CenterMesh.InitData();
  m_ptPass.Init();
}

double CArcSetPass1::GetInitialRad(CDPoint* centre, double) { return FirstPassRadius(m_bInitRad, centre, m_ptPass); }

bool CArcSetPass1::GetNextRad(double* r, CDPoint* centre, double) { return NextPassRadius(m_bInitRad, r, centre, m_ptPass); }

void CArcSetPass1::CopyExcept(CArcSetRadius* src) {
  if (!src || src == this || src->WhatKind() != 2) return;
  auto* s = static_cast<CArcSetPass1*>(src);
  m_CenterMesh = s->m_CenterMesh;
  m_ptPass = s->m_ptPass;
  CopyPolygon(src);
}

bool CArcSetPass1::IsSettingValid(int waivePoint) {
  if (!m_CenterMesh.IsSettingValid()) return false;
  return waivePoint != 0 || m_ptPass.IsValidPoint();
}

int CArcSetPass1::IsSettingNormal() { return m_CenterMesh.IsSettingNormal(); }

// ---- Two passing points ----

void CArcSetPass2::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_ptPass1.x << m_ptPass1.y << m_ptPass2.x << m_ptPass2.y;
    ar << m_dPassRadStart << m_dPassRadEnd << m_dPassRadPitch;
    return;
  }
  // The array is filled in the order the storing branch writes: both points, then start, end and
  // pitch. A change to one branch needs the same change in the other.
  double v[7];
  for (double& d : v) ar >> d;
  m_ptPass1 = CDPoint(v[0], v[1]);
  m_ptPass2 = CDPoint(v[2], v[3]);
  m_dPassRadStart = v[4];
  m_dPassRadEnd = v[5];
  m_dPassRadPitch = v[6];
}

void CArcSetPass2::InitData() {
  m_ptPass1.Init();
  m_ptPass2.Init();
  m_dPassRadStart = m_dPassRadEnd = m_dPassRadPitch = NO_VALUE;
}

// Measuring to the first point is enough: a centre from GetPassCentres is equally far from both
// points.
double CArcSetPass2::GetInitialRad(CDPoint* centre, double) { return FirstPassRadius(m_bInitRad, centre, m_ptPass1); }

bool CArcSetPass2::GetNextRad(double* r, CDPoint* centre, double) { return NextPassRadius(m_bInitRad, r, centre, m_ptPass1); }

void CArcSetPass2::CopyExcept(CArcSetRadius* src) {
  if (!src || src == this || src->WhatKind() != 3) return;
  auto* s = static_cast<CArcSetPass2*>(src);
  m_ptPass1 = s->m_ptPass1;
  m_ptPass2 = s->m_ptPass2;
  m_dPassRadStart = s->m_dPassRadStart;
  m_dPassRadEnd = s->m_dPassRadEnd;
  m_dPassRadPitch = s->m_dPassRadPitch;
}

bool CArcSetPass2::IsSettingValid(int) {
  // The radius range must be complete: an unset start or end would make the
  // radii run from the no-value mark.
  return m_dPassRadPitch != NO_VALUE && m_dPassRadStart != NO_VALUE && m_dPassRadEnd != NO_VALUE &&
         m_ptPass1.IsValidPoint() && m_ptPass2.IsValidPoint();
}

// An unset start or end is no error here; the span checks are skipped and IsSettingValid reports
// the gap instead.
int CArcSetPass2::IsSettingNormal() {
  if (!(m_dPassRadPitch > 0)) return 3;
  if (m_ptPass1.IsValidPoint() && m_ptPass2.IsValidPoint() && PointsEqual(m_ptPass1, m_ptPass2)) return 4;
  if (m_dPassRadStart != NO_VALUE && m_dPassRadEnd != NO_VALUE) {
    double span = std::fabs(m_dPassRadEnd - m_dPassRadStart);
    if (!std::isfinite(span) || !(span / m_dPassRadPitch < TRIAL_MAX_COUNT)) return 3;
    // Catches a pitch lost to rounding: at a start of 1e17, adding 1 gives the same double, so the
    // radii would never advance.
    if (!(m_dPassRadStart + m_dPassRadPitch > m_dPassRadStart)) return 3;
  }
  return 0;
}

// Works on local copies, so a reversed range is counted without changing the settings. From 5 to 9
// by 2, n is 2 and the count is 3. After InitData start and end are equal, which gives 0.
int CArcSetPass2::GetMeshCount() {
  double start = m_dPassRadStart;
  double end = m_dPassRadEnd;
  if (start == end || !(m_dPassRadPitch > 0)) return 0;
  if (end < start) std::swap(start, end);
  double n = (end - start) / m_dPassRadPitch;
  if (!(n < TRIAL_MAX_COUNT)) return 0;
  return static_cast<int>(n) + 1;
}

std::vector<CDPoint> CArcSetPass2::GetPassCentres() const {
  std::vector<CDPoint> out;
  if (!m_ptPass1.IsValidPoint() || !m_ptPass2.IsValidPoint()) return out;
  for (double r : Pass2RadiusSequence(m_dPassRadStart, m_dPassRadEnd, m_dPassRadPitch)) {
    // Radii that cannot give a circle are passed over instead of ending the loop, since a larger
    // one may still fit. Points 6 apart need a radius of at least 3; with radius 5 the points (0,
    // 0) and (6, 0) allow the centres (3, 4) and (3, -4), of which the upper is used.
    if (r == 0 || PointsEqual(m_ptPass1, m_ptPass2)) continue;
    CArc arc;
    if (arc.Set2PR(&m_ptPass1, &m_ptPass2, r, true)) out.push_back(arc.m_center);
  }
  return out;
}

// ---- Passing segment ----

void CArcSetPass3::Serialize(CArchive& ar) {
  int version = _talGetDocVer();
  if (ar.IsStoring()) {
    m_CenterMesh.Serialize(ar);
    ar << m_ptPass1.x << m_ptPass1.y << m_ptPass2.x << m_ptPass2.y;
    ar << m_dPassRadPitch;
    ar << static_cast<std::int32_t>(m_bInnerMesh) << static_cast<std::int32_t>(m_nOuterCount);
    WritePolygonPart(ar, version);
    return;
  }
  CCenterMesh grid;
  grid.Serialize(ar);
  double v[5];
  for (double& d : v) ar >> d;
  std::int32_t inner = 0, outer = 0;
  ar >> inner >> outer;
  int usePoly = m_bUsePoly;
  CPolygon poly;
  ReadPolygonPart(ar, version, usePoly, poly);
  m_CenterMesh = grid;
  m_ptPass1 = CDPoint(v[0], v[1]);
  m_ptPass2 = CDPoint(v[2], v[3]);
  m_dPassRadPitch = v[4];
  m_bInnerMesh = inner;
  m_nOuterCount = outer;
  if (version > 770) {
    m_bUsePoly = usePoly;
    m_Poly.CopyPoints(&poly);
    m_Poly.SetName(poly.GetName());
  }
  SetFlagByPoly();
}

void CArcSetPass3::InitData() {
  m_CenterMesh.InitData();
  m_ptPass1.Init();
  m_ptPass2.Init();
  m_dPassRadPitch = NO_VALUE;
}

// The returned value only marks the start of the walk. For distances 4 and 7 with pitch 2 it is 2,
// and GetNextRad then gives 4, 6 and 7 before it returns false.
double CArcSetPass3::GetInitialRad(CDPoint* centre, double) {
  ResetStepCount();
  m_bInitRad = true;
  if (!centre) return NO_VALUE;
  return std::min(Dist(*centre, m_ptPass1), Dist(*centre, m_ptPass2)) - m_dPassRadPitch;
}

bool CArcSetPass3::GetNextRad(double* r, CDPoint* centre, double) {
  if (!r || !centre || !CountStep()) return false;
  double d1 = Dist(*centre, m_ptPass1);
  double d2 = Dist(*centre, m_ptPass2);
  double dMax = std::max(d1, d2);
  // The first radius is set directly to the nearer distance, not by adding the pitch back, so no
  // rounding error creeps in and the circle passes through the nearer end.
  if (m_bInitRad) {
    *r = std::min(d1, d2);
    m_bInitRad = false;
    return true;
  }
  // Holds only if the caller passes back the radius it was given, unchanged: the last one was
  // clamped to this same dMax.
  if (*r == dMax) return false;
  double next = *r + m_dPassRadPitch;
  // A pitch that cannot advance the radius ends the circles of the centre.
  if (!(next > *r)) return false;
  *r = std::min(next, dMax);
  return true;
}

void CArcSetPass3::CopyExcept(CArcSetRadius* src) {
  if (!src || src == this || src->WhatKind() != 4) return;
  auto* s = static_cast<CArcSetPass3*>(src);
  m_CenterMesh = s->m_CenterMesh;
  m_ptPass1 = s->m_ptPass1;
  m_ptPass2 = s->m_ptPass2;
  m_dPassRadPitch = s->m_dPassRadPitch;
  CopyPolygon(src);
}

bool CArcSetPass3::IsSettingValid(int) {
  return m_dPassRadPitch != NO_VALUE && m_ptPass1.IsValidPoint() && m_ptPass2.IsValidPoint() &&
         m_CenterMesh.IsSettingValid();
}

// Grid problems take precedence: their code is returned before the pitch or the points are looked
// at.
int CArcSetPass3::IsSettingNormal() {
  int code = m_CenterMesh.IsSettingNormal();
  if (code) return code;
  if (!(m_dPassRadPitch > 0)) return 3;
  if (m_ptPass1.IsValidPoint() && m_ptPass2.IsValidPoint()) {
    if (PointsEqual(m_ptPass1, m_ptPass2)) return 4;
    // The radii of a centre span at most the segment's length.
    double len = Dist(m_ptPass1, m_ptPass2);
    if (!std::isfinite(len) || !(len / m_dPassRadPitch < TRIAL_MAX_COUNT)) return 3;
  }
  return 0;
}

// ---- List of passing points ----

void CArcSetPass4::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    m_CenterMesh.Serialize(ar);
    m_PassPoints.Serialize(ar);
    ar << static_cast<std::int32_t>(m_bInnerMesh) << static_cast<std::int32_t>(m_nOuterCount)
       << static_cast<std::int32_t>(m_bUsePoly);
    m_Poly.Serialize(ar);
    return;
  }
  CCenterMesh grid;
  grid.Serialize(ar);
  CPolygon points;
  points.Serialize(ar);
  std::int32_t inner = 0, outer = 0, usePoly = 0;
  ar >> inner >> outer >> usePoly;
  CPolygon poly;
  poly.Serialize(ar);
  m_CenterMesh = grid;
  m_PassPoints.CopyPoints(&points);
  m_PassPoints.SetName(points.GetName());
  m_bInnerMesh = inner;
  m_nOuterCount = outer;
  m_bUsePoly = usePoly;
  m_Poly.CopyPoints(&poly);
  m_Poly.SetName(poly.GetName());
  // The old index referred to the replaced list, so the walk goes back to before the first point.
  m_nPassIndex = -1;
  SetFlagByPoly();
}

void CArcSetPass4::InitData() {
  m_CenterMesh.InitData();
  m_PassPoints.DeleteAll();
  m_nPassIndex = -1;
}

// An index of -1 means before the first point. The 0 returned is not a radius to try; GetNextRad
// overwrites it without reading it.
double CArcSetPass4::GetInitialRad(CDPoint*, double) {
  if (m_PassPoints.GetSize() == 0) return NO_VALUE;
  m_nPassIndex = -1;
  return 0;
}

bool CArcSetPass4::GetNextRad(double* r, CDPoint* centre, double) {
  if (!r || !centre) return false;
  // Once the index has reached the list size it stays there, so further calls keep returning
  // false. With three points it runs 0, 1, 2 and then rests at 3.
  if (m_nPassIndex >= m_PassPoints.GetSize()) return false;
  ++m_nPassIndex;
  if (m_nPassIndex >= m_PassPoints.GetSize()) return false;
  *r = Dist(*centre, *m_PassPoints.GetAt(m_nPassIndex));
  return true;
}

// Gives the point behind the radius last handed out by GetNextRad. Before the first radius and
// after the last there is none, and a default point is returned.
CDPoint CArcSetPass4::GetMustPassPoint() const {
  if (m_nPassIndex < 0 || m_nPassIndex >= m_PassPoints.GetSize()) return CDPoint();
  return *m_PassPoints.GetAt(m_nPassIndex);
}

void CArcSetPass4::CopyExcept(CArcSetRadius* src) {
  if (!src || src == this || src->WhatKind() != 5) return;
  auto* s = static_cast<CArcSetPass4*>(src);
  m_CenterMesh = s->m_CenterMesh;
  m_PassPoints.CopyPoints(&s->m_PassPoints);
  CopyPolygon(src);
}

bool CArcSetPass4::IsSettingValid(int) { return m_PassPoints.GetSize() > 0 && m_CenterMesh.IsSettingValid(); }

int CArcSetPass4::IsSettingNormal() { return m_CenterMesh.IsSettingNormal(); }

// ---- Acceptance of a slip piece ----

bool CArcSetPass1::IsValidSlide(CSpSuberiWork* piece) {
  return !m_ptPass.IsValidPoint() || WithinPiece(piece, m_ptPass);
}

// Each valid point must lie within the piece's x range; an unset one sets no condition.
bool CArcSetPass2::IsValidSlide(CSpSuberiWork* piece) {
  if (m_ptPass1.IsValidPoint() && !WithinPiece(piece, m_ptPass1)) return false;
  return !m_ptPass2.IsValidPoint() || WithinPiece(piece, m_ptPass2);
}

bool CArcSetPass3::IsValidSlide(CSpSuberiWork* piece) {
  // The segment ends are copied because the geometry calls take non-const pointers; the settings
  // stay out of their reach.
  CDPoint a = m_ptPass1, b = m_ptPass2, cross;
  if (piece->GetCrossPoint(&a, &b, &cross, 0.001)) return true;
  // Also accepts a piece that merely touches the segment with its first or last point, less than
  // 0.001 from the foot found by CrossLP.
  for (CDPoint* end : {piece->GetFirstPt(), piece->GetLastPt()}) {
    if (!end) continue;
    CDPoint foot;
    if (CrossLP(&a, &b, end, foot) && Hypot(end, &foot) < 0.001) return true;
  }
  return false;
}

bool CArcSetPass4::IsValidSlide(CSpSuberiWork* piece) {
  // Depends on the current list index, so pieces must be judged before GetNextRad moves on to the
  // next circle.
  const CDPoint p = GetMustPassPoint();
  return !p.IsValidPoint() || WithinPiece(piece, p);
}

// ---- The two-point search's column of centres ----

void CArcSetPass2::CreateResultPoint(CRepMesh* mesh) {
  if (!mesh) return;
  const std::vector<CDPoint> centres = GetPassCentres();
  // Rows follow the usable radii, not the whole range. With points 6 apart and radii 2, 5 and 8
  // there are two rows, for 5 and 8. Without centres the mesh is sized to zero columns.
  mesh->SetSize(centres.empty() ? 0 : 1, static_cast<int>(centres.size()));
  for (int k = 0; k < static_cast<int>(centres.size()); ++k) {
    CRepPoint* node = CRepPoint::CreateRepPoint(mesh->GetRepType());
    if (!node) continue;
    node->SetPoint(centres[static_cast<size_t>(k)]);
    mesh->SetRepPoint(0, k, node);
  }
}

// Note the argument order, yMax before yMin. All four stay at NO_VALUE and the result is false
// when there is no result mesh or no node has children.
bool CArcSetPass2::RangeRect(double& xMin, double& xMax, double& yMax, double& yMin) {
  xMin = xMax = yMax = yMin = NO_VALUE;
  if (!m_pResultMesh) return false;
  bool first = true;
  for (int ix = 0; ix < m_pResultMesh->GetSizeX(); ++ix)
    for (int iy = 0; iy < m_pResultMesh->GetSizeY(); ++iy) {
      const CRepPoint* node = m_pResultMesh->GetRepPoint(ix, iy);
      if (!node) continue;
      // Only the children's points widen the box, so a node without trial results adds nothing
      // even though it has a position.
      for (int i = 0; i < node->GetChildSize(); ++i) {
        const CDPoint c = node->GetChild(i)->GetPoint();
        if (first) {
          xMin = xMax = c.x;
          yMin = yMax = c.y;
          first = false;
        } else {
          xMin = std::min(xMin, c.x);
          xMax = std::max(xMax, c.x);
          yMin = std::min(yMin, c.y);
          yMax = std::max(yMax, c.y);
        }
      }
    }
  return xMin != NO_VALUE && yMax != NO_VALUE;
}

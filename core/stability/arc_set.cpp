/*
 * Steps trial radii from a start to an end, checks such ranges beforehand, and loads, copies and
 * measures the settings of a search over a grid of centres. RadiusRangeCode and TrialCount predict
 * what StepTrialValue will do without running it, so the stepping rule has to change in all of
 * them together. GetInitialRad begins an enumeration and GetNextRad continues it until it answers
 * false; both are virtual, so RadiiAt and EstimateTrials also follow a derived kind's own rule.
 * The case, engine, key and mesh pointers are not deleted here.
 */
#include "core/stability/arc_set.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "core/geometry/library_globals.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/rep_engine.h"
#include "platform/core/archive.h"

// ---- Trial sequences ----

bool StepTrialValue(double& v, double limit, double pitch) {
  if (limit <= v || std::fabs(limit - v) < 0.00001) return false;
  double next = v + pitch;
  // Written as a negation so that a NaN pitch ends the sequence as well as a zero or negative one.
  if (!(next > v)) return false;
  // The limit itself is the last value: from 7 to 10 with pitch 2 the steps give 9, then 10.
  if (next > limit) next = limit;
  v = next;
  return true;
}

std::vector<double> TrialSequence(double initial, double limit, double pitch) {
  std::vector<double> out;
  double v = initial;
  while (static_cast<int>(out.size()) < TRIAL_MAX_COUNT && StepTrialValue(v, limit, pitch)) out.push_back(v);
  return out;
}

std::vector<double> RadiusSequence(double start, double end, double pitch) {
  // The first step adds the pitch back: start 5, end 10, pitch 2 begins at 3 and gives 5, 7, 9,
  // 10. A start of 0 yields 2, 4 and so on, so radius 0 is not tried.
  return TrialSequence(start == 0 ? 0.0 : start - pitch, end, pitch);
}

int TrialCount(double initial, double limit, double pitch) {
  if (!std::isfinite(initial) || !std::isfinite(limit)) return 0;
  if (limit <= initial || std::fabs(limit - initial) < 0.00001) return 0;
  if (!(pitch > 0) || !std::isfinite(pitch)) return 0;
  // A shortened last step counts as a whole one: from 3 to 10 with pitch 2 is 3.5, hence 4 values.
  double steps = std::ceil((limit - initial) / pitch);
  // Tested while still a double, since a huge quotient would not fit the int conversion below.
  if (!(steps <= TRIAL_MAX_COUNT)) return TRIAL_MAX_COUNT + 1;
  // A pitch too small to move the value gives no sequence at all.
  if (!(initial + pitch > initial)) return 0;
  return static_cast<int>(steps);
}

int RadiusRangeCode(double start, double end, double pitch) {
  bool pitchBad = !(pitch > 0);
  if (start != end && pitchBad) return 3;
  if (!std::isfinite(start) || !std::isfinite(end)) return 6;
  // With start equal to end a bad pitch counts as a bad range: 5, 5, 0 gives 6, while 5, 10, 0 has
  // already returned 3.
  if (start < 0 || end <= 0 || (start == end && pitchBad)) return 6;
  // A start beyond the end gives no radius at all (or only the end).
  if (start > end) return 6;
  double initial = start == 0 ? 0.0 : start - pitch;
  int n = TrialCount(initial, end, pitch);
  // Start 1, end 1000, pitch 0.001 would need about 999001 radii, over the cap, and is reported as
  // a pitch error.
  if (n == 0 || n > TRIAL_MAX_COUNT) return 3;
  return 0;
}

// ---- CArcSetRadius ----

CArcSetRadius::CArcSetRadius() {
  m_dRadStart = m_dRadEnd = m_dRadPitch = NO_VALUE;
  CArcSetRadius::InitData();
}

CArcSetRadius* CArcSetRadius::CreateArcSet(int kind) {
  switch (kind) {
    case 0: return new CArcSetRadius();
    case 1: return new CArcSetDepth();
    case 2: return new CArcSetPass1();
    case 3: return new CArcSetPass2();
    case 4: return new CArcSetPass3();
    case 5: return new CArcSetPass4();
    case 6: return new CArcSetLine1();
    default: return nullptr;
  }
}

// The result mesh is only forgotten, not deleted. The tracking switches, polygon, child list, key
// and engine keep their values.
void CArcSetRadius::InitData() {
  m_CenterMesh.InitData();
  m_dRadStart = m_dRadEnd = m_dRadPitch = NO_VALUE;
  m_pResultMesh = nullptr;
  m_pCase = nullptr;
}

void CArcSetRadius::ReadPolygonPart(CArchive& ar, int version, int& usePoly, CPolygon& poly) {
  if (version <= 770) return;
  std::int32_t use = 0;
  ar >> use;
  poly.Serialize(ar);
  usePoly = use;
}

void CArcSetRadius::WritePolygonPart(CArchive& ar, int version) {
  if (version <= 770) return;
  ar << static_cast<std::int32_t>(m_bUsePoly);
  m_Poly.Serialize(ar);
}

void CArcSetRadius::Serialize(CArchive& ar) {
  // Writing also depends on the document version, so it must be set to the version being saved
  // before storing; otherwise the polygon part is written or left out wrongly for the reader.
  int version = _talGetDocVer();
  if (ar.IsStoring()) {
    m_CenterMesh.Serialize(ar);
    ar << m_dRadStart << m_dRadEnd << m_dRadPitch;
    ar << static_cast<std::int32_t>(m_bInnerMesh) << static_cast<std::int32_t>(m_nOuterCount);
    WritePolygonPart(ar, version);
    return;
  }
  CCenterMesh grid;
  grid.Serialize(ar);
  double start = 0, end = 0, pitch = 0;
  ar >> start >> end >> pitch;
  std::int32_t inner = 0, outer = 0;
  ar >> inner >> outer;
  int usePoly = m_bUsePoly;
  CPolygon poly;
  // A document without the polygon part leaves the present polygon and its switch in place.
  bool hasPoly = version > 770;
  ReadPolygonPart(ar, version, usePoly, poly);
  m_CenterMesh = grid;
  m_dRadStart = start;
  m_dRadEnd = end;
  m_dRadPitch = pitch;
  m_bInnerMesh = inner;
  m_nOuterCount = outer;
  if (hasPoly) {
    m_bUsePoly = usePoly;
    m_Poly.CopyPoints(&poly);
    m_Poly.SetName(poly.GetName());
  }
  // Comes last because the flags depend on both the new grid and the polygon.
  SetFlagByPoly();
}

bool CArcSetRadius::CountStep() { return ++m_nTrialSteps <= TRIAL_MAX_COUNT; }

// Must precede GetNextRad for every centre: it restarts the step counter, without which the cap
// would run across centres.
double CArcSetRadius::GetInitialRad(CDPoint*, double) {
  ResetStepCount();
  if (m_dRadStart == 0) return 0;
  return m_dRadStart - m_dRadPitch;
}

bool CArcSetRadius::GetNextRad(double* r, CDPoint*, double) {
  if (!r || !CountStep()) return false;
  return StepTrialValue(*r, m_dRadEnd, m_dRadPitch);
}

bool CArcSetRadius::RangeRect(double&, double&, double&, double&) { return false; }

// The outputs run xMin, xMax, yMax, yMin, with yMax before yMin. Children with an unset grid are
// skipped so that NO_VALUE does not enter the minimum and maximum; x ranges 0 to 10 and 5 to 20
// give 0 to 20.
bool CArcSetRadius::RangeRectChildren(double& xMin, double& xMax, double& yMax, double& yMin) {
  xMin = xMax = yMax = yMin = NO_VALUE;
  if (!m_pChildMesh) return false;
  bool first = true;
  for (int i = 0; i < m_pChildMesh->GetSize(); ++i) {
    CArcSetRadius* child = m_pChildMesh->GetChild(i);
    if (!child || child->m_CenterMesh.m_dXStart == NO_VALUE) continue;
    const CCenterMesh& g = child->m_CenterMesh;
    if (first) {
      xMin = g.m_dXStart;
      xMax = g.m_dXEnd;
      yMax = g.m_dYEnd;
      yMin = g.m_dYStart;
      first = false;
    } else {
      xMin = std::min(xMin, g.m_dXStart);
      xMax = std::max(xMax, g.m_dXEnd);
      yMax = std::max(yMax, g.m_dYEnd);
      yMin = std::min(yMin, g.m_dYStart);
    }
  }
  return xMin != NO_VALUE && yMax != NO_VALUE;
}

CArcSetRadius* CArcSetRadius::NewChild() { return new CArcSetRadius(); }

void CArcSetRadius::CopyParam(CArcSetRadius* src) {
  if (!src || src == this) return;
  m_strName = src->m_strName;
  m_bInnerMesh = src->m_bInnerMesh;
  m_nOuterCount = src->m_nOuterCount;
}

void CArcSetRadius::CopyPolygon(CArcSetRadius* src) {
  m_bUsePoly = src->m_bUsePoly;
  m_Poly.CopyPoints(&src->m_Poly);
}

// Accepts a source of kind 0 only. The name and tracking switches are left to CopyParam.
void CArcSetRadius::CopyExcept(CArcSetRadius* src) {
  if (!src || src == this || src->WhatKind() != 0) return;
  m_CenterMesh = src->m_CenterMesh;
  m_dRadStart = src->m_dRadStart;
  m_dRadEnd = src->m_dRadEnd;
  m_dRadPitch = src->m_dRadPitch;
  CopyPolygon(src);
}

void CArcSetRadius::SetDataPtr(CCase* c, CRepEngine* engine) {
  m_pCase = c;
  m_pRepEngine = engine;
  m_pRepKey = engine ? engine->GetRepKey() : nullptr;
}

void CArcSetRadius::CopyPtrProp(CArcSetRadius* src) {
  if (!src) return;
  m_pCase = src->m_pCase;
  m_pRepKey = src->m_pRepKey;
  m_pRepEngine = src->m_pRepEngine;
}

bool CArcSetRadius::IsSettingValid(int) {
  return m_dRadStart != NO_VALUE && m_dRadEnd != NO_VALUE && m_dRadPitch != NO_VALUE &&
         m_CenterMesh.IsSettingValid();
}

int CArcSetRadius::IsSettingNormal() {
  int code = RadiusRangeCode(m_dRadStart, m_dRadEnd, m_dRadPitch);
  if (code) return code;
  return m_CenterMesh.IsSettingNormal();
}

int CArcSetRadius::GetMeshCount() {
  const CCenterMesh& g = m_CenterMesh;
  // The product is formed in 64 bits so that it cannot wrap before the limit test. A result of 0
  // therefore also stands for a grid above MESH_MAX_NODES.
  long long n = static_cast<long long>(MeshNodeCount(g.m_dXStart, g.m_dXEnd, g.m_dXPitch)) *
                MeshNodeCount(g.m_dYStart, g.m_dYEnd, g.m_dYPitch);
  return n > MESH_MAX_NODES ? 0 : static_cast<int>(n);
}

// Uses up the set's own step counter, so it must not be called in the middle of another
// enumeration on the same set.
long long CArcSetRadius::RadiiAt(CDPoint centre, double d) {
  double r = GetInitialRad(&centre, d);
  long long n = 0;
  while (GetNextRad(&r, &centre, d)) ++n;
  return n;
}

long long CArcSetRadius::EstimateTrials() {
  const CCenterMesh& g = m_CenterMesh;
  const int nx = g.GetCountX(), ny = g.GetCountY();
  long long nodes = 0;
  // A grid that already has nodes is counted by its valid flags; one without them falls back on
  // the node rule.
  if (nx > 0 && ny > 0) {
    for (int iy = 0; iy < ny; ++iy)
      for (int ix = 0; ix < nx; ++ix) nodes += g.GetFlag(ix, iy) != 0 ? 1 : 0;
  } else {
    nodes = GetMeshCount();
  }
  if (nodes == 0) return 0;
  long long perCentre = 0;
  const int lastX = std::max(nx - 1, 0), lastY = std::max(ny - 1, 0);
  // Derived kinds may give different radii per centre, so the largest corner count is taken: 30
  // valid centres and at most 4 radii give 120.
  for (int ix : {0, lastX})
    for (int iy : {0, lastY}) perCentre = std::max(perCentre, RadiiAt(g.IndexToPosition(ix, iy), 0));
  return nodes * perCentre;
}

void CArcSetRadius::SetFlagByPoly() {
  if (m_bUsePoly)
    m_CenterMesh.SetFlagByPoly(&m_Poly);
  else
    m_CenterMesh.ResetFlag();
}

CString CArcSetRadius::GetExtMeshCaption() const {
  CString text("２次追跡：");
  if (m_bInnerMesh) text += "内側にピッチ1/2のメッシュ";
  if (m_bInnerMesh && m_nOuterCount) text += "+";
  if (m_nOuterCount) text += "外周追跡";
  if (!m_bInnerMesh && !m_nOuterCount) text += "なし";
  return text;
}

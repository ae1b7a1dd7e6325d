/*
 * Works out the nodes of a grid of trial centres and keeps one flag for each in a single
 * row-by-row list. The six axis values are the source; the counts and flags are derived from them
 * by ResetFlag, which assignment, loading and SetFlagByPoly run. Code that changes the values
 * directly must call ResetFlag afterwards, or the counts and flags still describe the former grid.
 */
#include "core/stability/center_mesh.h"

#include <climits>
#include <cmath>

#include "core/geometry/shape.h"
#include "platform/core/archive.h"

namespace {

bool IsSet(double v) { return v != NO_VALUE && std::isfinite(v); }

// 0 or 2 for one axis.
int AxisCode(double start, double end, double pitch) {
  // Tested before the pitch, so a single-node axis needs no pitch and a wholly unset axis passes
  // as normal.
  if (start == end) return 0;
  if (!(pitch > 0)) return 2;
  if (IsSet(start) && IsSet(end) && start > end) return 2;
  return 0;
}

}  // namespace

int MeshNodeCount(double start, double end, double pitch) {
  if (!IsSet(start) || !IsSet(end)) return 0;
  if (start == end) return 1;
  if (!IsSet(pitch) || !(pitch > 0)) return 0;
  double span = std::fabs(end - start);
  double whole = std::floor(span / pitch);
  // Checked before the cast, since a tiny pitch can give a quotient beyond the range of int.
  if (!(whole < MESH_MAX_NODES)) return 0;
  int n = static_cast<int>(whole) + 1;
  // From 0 to 1 by 0.3, three whole pitches give 4 nodes and stop at 0.9; the 0.1 left over adds a
  // fifth.
  if (std::fabs(span - (n - 1) * pitch) > 0.001) ++n;
  return n > MESH_MAX_NODES ? 0 : n;
}

CCenterMesh::CCenterMesh() { InitData(); }

CCenterMesh::CCenterMesh(const CCenterMesh& src) : CObject(src) {
  InitData();
  *this = src;
}

CCenterMesh& CCenterMesh::operator=(const CCenterMesh& src) {
  if (this == &src) return *this;
  m_dXStart = src.m_dXStart;
  m_dXEnd = src.m_dXEnd;
  m_dXPitch = src.m_dXPitch;
  m_dYStart = src.m_dYStart;
  m_dYEnd = src.m_dYEnd;
  m_dYPitch = src.m_dYPitch;
  ResetFlag();
  // Flags are taken over only when the recount agrees with the source's counts; otherwise the list
  // would not fit the grid and all nodes stay valid.
  if (!m_pFlag.empty() && !src.m_pFlag.empty() && m_nCountX == src.m_nCountX && m_nCountY == src.m_nCountY)
    m_pFlag = src.m_pFlag;
  return *this;
}

void CCenterMesh::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_dXStart << m_dXEnd << m_dXPitch << m_dYStart << m_dYEnd << m_dYPitch;
    return;
  }
  double v[6];
  for (double& d : v) ar >> d;
  m_dXStart = v[0];
  m_dXEnd = v[1];
  m_dXPitch = v[2];
  m_dYStart = v[3];
  m_dYEnd = v[4];
  m_dYPitch = v[5];
  ResetFlag();
}

void CCenterMesh::InitData() {
  m_dXStart = m_dXEnd = m_dXPitch = NO_VALUE;
  m_dYStart = m_dYEnd = m_dYPitch = NO_VALUE;
}

bool CCenterMesh::IsSettingValid() const {
  return m_dXStart != NO_VALUE && m_dXEnd != NO_VALUE && m_dXPitch != NO_VALUE && m_dYStart != NO_VALUE &&
         m_dYEnd != NO_VALUE && m_dYPitch != NO_VALUE;
}

int CCenterMesh::IsSettingNormal() const {
  if (AxisCode(m_dXStart, m_dXEnd, m_dXPitch) || AxisCode(m_dYStart, m_dYEnd, m_dYPitch)) return 2;
  // A set grid must give nodes, and no more than a search can visit.
  if (IsSettingValid()) {
    long long nx = MeshNodeCount(m_dXStart, m_dXEnd, m_dXPitch);
    long long ny = MeshNodeCount(m_dYStart, m_dYEnd, m_dYPitch);
    // The product is taken in long long because two axes within the limit can still overflow int.
    if (nx <= 0 || ny <= 0 || nx * ny > MESH_MAX_NODES) return 2;
  }
  return 0;
}

void CCenterMesh::Normalize() {
  if (m_dXEnd < m_dXStart) std::swap(m_dXStart, m_dXEnd);
  if (m_dYEnd < m_dYStart) std::swap(m_dYStart, m_dYEnd);
}

void CCenterMesh::ResetFlag() {
  // A refused grid keeps its earlier counts and flags.
  if (IsSettingNormal() != 0) return;
  int nx = MeshNodeCount(m_dXStart, m_dXEnd, m_dXPitch);
  int ny = MeshNodeCount(m_dYStart, m_dYEnd, m_dYPitch);
  if (static_cast<long long>(nx) * ny > MESH_MAX_NODES) nx = ny = 0;
  // An unset grid has no nodes (and no flags: every node reads as valid).
  m_nCountX = nx;
  m_nCountY = ny;
  m_pFlag.assign(static_cast<size_t>(nx) * static_cast<size_t>(ny), 1);
}

void CCenterMesh::SetFlagByPoly(CShape* poly) {
  ResetFlag();
  if (!poly || poly->GetSize() < 3) return;
  for (int iy = 0; iy < m_nCountY; ++iy) {
    for (int ix = 0; ix < m_nCountX; ++ix) {
      CDPoint p = IndexToPosition(ix, iy);
      SetFlag(ix, iy, poly->PolyRgn(&p) ? 1 : 0);
    }
  }
}

int CCenterMesh::SetFlag(int ix, int iy, int value) {
  if (ix < 0 || iy < 0 || ix >= m_nCountX || iy >= m_nCountY) return 0;
  m_pFlag[static_cast<size_t>(iy) * m_nCountX + ix] = value;
  return 1;
}

int CCenterMesh::GetFlag(int ix, int iy) const {
  if (ix < 0 || iy < 0 || ix >= m_nCountX || iy >= m_nCountY) return INT_MAX;
  return m_pFlag[static_cast<size_t>(iy) * m_nCountX + ix];
}

CDPoint CCenterMesh::IndexToPosition(int ix, int iy) const {
  // The clamp puts the extra node on the end: with 0 to 1 by 0.3, index 4 gives 1, not 1.2. It
  // relies on start not exceeding end.
  return CDPoint(std::min(m_dXStart + ix * m_dXPitch, m_dXEnd), std::min(m_dYStart + iy * m_dYPitch, m_dYEnd));
}

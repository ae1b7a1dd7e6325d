// The rectangular plotting area with its grid: ranges, mesh counts and
// pitches. A plain record; nothing orders start and end or ties the pitch to
// the mesh counts.
#pragma once

#include "core/geometry/vector_records.h"

struct GridInfo {
  double m_startX = 0;  // left edge
  double m_startY = 0;  // bottom edge
  double m_endX = 0;    // right edge
  double m_endY = 0;    // top edge
  long m_meshX = 0;     // cells across
  long m_meshY = 0;     // cells up
  double m_pitchX = 0;  // grid spacing across
  double m_pitchY = 0;  // grid spacing up

  GridInfo() = default;
  GridInfo(const GridInfo&) = default;
  GridInfo& operator=(const GridInfo&) = default;

  void Init();
  void SetRangeX(double start, double end);
  void SetRangeY(double start, double end);
  void SetPitch(double px, double py);
  void SetMeshCount(long nx, long ny);

  double StartX() const { return m_startX; }
  double StartY() const { return m_startY; }
  double EndX() const { return m_endX; }
  double EndY() const { return m_endY; }
  double PitchX() const { return m_pitchX; }
  double PitchY() const { return m_pitchY; }
  long MeshCountX() const { return m_meshX; }
  long MeshCountY() const { return m_meshY; }
  // Number of cells, across times up.
  long GetMeshSize() const;

  double GetWidthX() const;
  double GetWidthY() const;
  // The width up when it is at least the width across, else the width across.
  double GetMaxWidth() const;
  Point2D GetLeftBottom() const;
  Point2D GetRightTop() const;

  // Inside the range or on its edge, within 1e-9.
  bool IsPointInnerGrid(double x, double y) const;
  bool IsPointInnerGrid(const Point2D& p) const;
  // Same ranges and mesh counts (exactly); the pitches are not compared.
  bool IsMeshPosisionSame(const GridInfo& other) const;
  // Every field exactly equal.
  bool operator==(const GridInfo& other) const;
};

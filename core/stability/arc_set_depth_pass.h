// The slip-circle search kinds that replace the radius rule of the radius
// search: by depth below the ground (kind 1), through one passing point
// (kind 2), through two passing points over a radius range (kind 3), across a
// passing segment (kind 4) and through each point of a list (kind 5).
#pragma once

#include <vector>

#include "core/stability/arc_set.h"

// Radii of a depth search for a centre at signed distance d above the
// ground: d + start, d + start + pitch, ..., d + end (one pitch when start is 0).
std::vector<double> DepthRadiusSequence(double start, double end, double pitch, double d);
// Radii of the two-point search: start, start + pitch, ... while below
// end + pitch (start and end swapped when reversed); empty for a pitch that
// is not positive.
std::vector<double> Pass2RadiusSequence(double start, double end, double pitch);
// Radii across a passing segment whose ends lie d1 and d2 from the centre:
// the nearer distance, then by the pitch up to the farther one.
std::vector<double> Pass3RadiusSequence(double d1, double d2, double pitch);

class CArcSetDepth : public CArcSetRadius {
 public:
  CArcSetDepth() { CArcSetDepth::InitData(); }
  int WhatKind() const override { return 1; }
  void InitData() override;
  double GetInitialRad(CDPoint* centre, double d) override;
  bool GetNextRad(double* r, CDPoint* centre, double d) override;
  CArcSetRadius* NewChild() override { return new CArcSetDepth(); }
  void CopyExcept(CArcSetRadius* src) override;
};

class CArcSetPass1 : public CArcSetRadius {
 public:
  CArcSetPass1() { CArcSetPass1::InitData(); }
  int WhatKind() const override { return 2; }
  // Grid, passing point x, y, inner mesh, outer count, above 770 the polygon.
  void Serialize(CArchive& ar) override;
  void InitData() override;
  double GetInitialRad(CDPoint* centre, double d) override;
  bool GetNextRad(double* r, CDPoint* centre, double d) override;
  CArcSetRadius* NewChild() override { return new CArcSetPass1(); }
  void Draw(ViewInf* view) override;
  // Pieces whose x range holds the passing point (or every piece without one).
  bool IsValidSlide(CSpSuberiWork* piece) override;
  bool FiltersPieces() const override { return true; }
  void CopyExcept(CArcSetRadius* src) override;
  // A non-zero argument waives the passing point.
  bool IsSettingValid(int waivePoint) override;
  int IsSettingNormal() override;

  CDPoint m_ptPass;
  static inline bool m_bInitRad = false;
};

class CArcSetPass2 : public CArcSetRadius {
 public:
  CArcSetPass2() { CArcSetPass2::InitData(); }
  int WhatKind() const override { return 3; }
  // Seven doubles: both points, radius start, end, pitch.
  void Serialize(CArchive& ar) override;
  void InitData() override;
  double GetInitialRad(CDPoint* centre, double d) override;
  bool GetNextRad(double* r, CDPoint* centre, double d) override;
  // The child of a two-point search is a plain radius search.
  CArcSetRadius* NewChild() override { return new CArcSetRadius(); }
  // The passing points, their line and the results; no grid.
  void Draw(ViewInf* view) override;
  void OnMouseMove(ViewInf* view, CDPoint p) override;
  bool IsValidSlide(CSpSuberiWork* piece) override;
  bool FiltersPieces() const override { return true; }
  // One column of nodes, one per radius with a circle through both points.
  void CreateResultPoint(CRepMesh* mesh) override;
  // The box of the centres of every trial result.
  bool RangeRect(double& xMin, double& xMax, double& yMax, double& yMin) override;
  void CopyExcept(CArcSetRadius* src) override;
  bool IsSettingValid(int step) override;
  // 3 bad pitch (or too many radii), 4 equal points, else 0.
  int IsSettingNormal() override;
  int GetMeshCount() override;
  // One circle for each radius through both points.
  long long EstimateTrials() override { return GetMeshCount(); }
  // Centres of the circles through both points, one per usable radius of
  // the range (upper centre).
  std::vector<CDPoint> GetPassCentres() const;

  CDPoint m_ptPass1, m_ptPass2;
  double m_dPassRadStart, m_dPassRadEnd, m_dPassRadPitch;
  static inline bool m_bInitRad = false;
};

class CArcSetPass3 : public CArcSetRadius {
 public:
  CArcSetPass3() { CArcSetPass3::InitData(); }
  int WhatKind() const override { return 4; }
  // Grid, both segment ends, pitch, inner mesh, outer count, above 770 the polygon.
  void Serialize(CArchive& ar) override;
  void InitData() override;
  double GetInitialRad(CDPoint* centre, double d) override;
  bool GetNextRad(double* r, CDPoint* centre, double d) override;
  CArcSetRadius* NewChild() override { return new CArcSetPass3(); }
  void Draw(ViewInf* view) override;
  // The segment while m_bRectMode is off, else the centre rectangle.
  void OnMouseMove(ViewInf* view, CDPoint p) override;
  // Pieces that cross the passing segment or end on it.
  bool IsValidSlide(CSpSuberiWork* piece) override;
  bool FiltersPieces() const override { return true; }
  void CopyExcept(CArcSetRadius* src) override;
  bool IsSettingValid(int step) override;
  // Grid code, else 3 bad pitch, 4 equal points, else 0.
  int IsSettingNormal() override;

  CDPoint m_ptPass1, m_ptPass2;
  double m_dPassRadPitch;
  bool m_bRectMode = false;
  static inline bool m_bInitRad = false;
};

class CArcSetPass4 : public CArcSetRadius {
 public:
  CArcSetPass4() { CArcSetPass4::InitData(); }
  int WhatKind() const override { return 5; }
  // Grid, the passing points, inner mesh, outer count, use polygon, polygon.
  void Serialize(CArchive& ar) override;
  void InitData() override;
  double GetInitialRad(CDPoint* centre, double d) override;
  bool GetNextRad(double* r, CDPoint* centre, double d) override;
  CArcSetRadius* NewChild() override { return new CArcSetPass4(); }
  void Draw(ViewInf* view) override;
  // Pieces whose x range holds the point of the current circle.
  bool IsValidSlide(CSpSuberiWork* piece) override;
  bool FiltersPieces() const override { return true; }
  void CopyExcept(CArcSetRadius* src) override;
  bool IsSettingValid(int step) override;
  int IsSettingNormal() override;
  CDPoint GetMustPassPoint() const;

  int m_nPassIndex = -1;
  CPolygon m_PassPoints;
};

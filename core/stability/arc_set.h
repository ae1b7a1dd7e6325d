// The settings of a repeated slip-surface search: the abstract search set,
// the radius search over a centre grid (search kind 0) that is also the
// engine class of every kind, its factory of search kinds, the trial-radius
// rule and the list of child searches of one run.
#pragma once

#include <vector>

#include "core/geometry/dpoint.h"
#include "core/geometry/shape.h"
#include "core/stability/center_mesh.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"

class CArchive;
class CCalcProgressDlg;
class CCase;
class CRepEngine;
class CRepKey;
class CRepMesh;
class CSpSuberiWork;
class ViewInf;

// The most trials one centre (or one line setting) may produce. Settings that
// would need more are refused by validation, and the enumerations stop there.
inline constexpr int TRIAL_MAX_COUNT = 100000;

// One step of a trial sequence (radius, depth radius or inclination): false
// when the limit is reached (limit <= v, or closer than 0.00001); otherwise v
// advances by the pitch, clamped to the limit. A step that cannot advance v
// (a pitch that is not positive, not a number, or too small) ends the
// sequence.
bool StepTrialValue(double& v, double limit, double pitch);
// The values from initial (excluded) stepped to the limit, at most
// TRIAL_MAX_COUNT of them.
std::vector<double> TrialSequence(double initial, double limit, double pitch);
// Radii of the plain radius search: start, start + pitch, ..., end (the end
// itself last); a start of 0 begins one pitch out.
std::vector<double> RadiusSequence(double start, double end, double pitch);
// Number of radius values of the range, without enumerating them, for
// validation; TRIAL_MAX_COUNT + 1 when there would be more.
int TrialCount(double initial, double limit, double pitch);

class CArcSet {
 public:
  CArcSet() = default;
  CArcSet(const CArcSet&) = default;
  CArcSet& operator=(const CArcSet&) = default;
  virtual ~CArcSet() = default;

  virtual int WhatKind() const { return -1; }
  virtual void Serialize(CArchive&) {}
  virtual void InitData() {}
  virtual void Draw(ViewInf*) {}
  virtual void OnLButtonDown(ViewInf*, CDPoint) {}
  virtual void OnMouseMove(ViewInf*, CDPoint) {}

  CString GetName() const { return m_strName; }
  void SetName(const CString& name) { m_strName = name; }

  bool m_bDrag = false;
  CDPoint m_ptStart;
  CDPoint m_ptEnd;
  CString m_strName;
};

class CArcSetRadius;

// The child searches of one run, in creation order. Owns nothing.
class CRepArray : public CPtrArray {
 public:
  CArcSetRadius* GetChild(int i) const { return static_cast<CArcSetRadius*>(GetAt(i)); }
};

class CArcSetRadius : public CArcSet {
 public:
  CArcSetRadius();
  // Search sets are copied through CopyParam, CopyExcept and CopyPtrProp.
  CArcSetRadius(const CArcSetRadius&) = delete;
  CArcSetRadius& operator=(const CArcSetRadius&) = delete;
  ~CArcSetRadius() override = default;

  // A new set of search kind 0-6; null for any other code. The caller owns it.
  static CArcSetRadius* CreateArcSet(int kind);

  int WhatKind() const override { return 0; }
  // Centre grid, radius start, end, pitch, int inner mesh, int outer count,
  // and above document version 770 int use polygon and the polygon. Loading
  // is all-or-nothing and rebuilds the node flags.
  void Serialize(CArchive& ar) override;
  void InitData() override;

  // Radius of the first trial less one pitch (d: signed distance from the
  // centre to the ground, not used by this kind).
  virtual double GetInitialRad(CDPoint* centre, double d);
  virtual bool GetNextRad(double* r, CDPoint* centre, double d);
  virtual bool RangeRect(double& xMin, double& xMax, double& yMax, double& yMin);
  bool RangeRectChildren(double& xMin, double& xMax, double& yMax, double& yMin);
  virtual CArcSetRadius* NewChild();
  virtual void CopyParam(CArcSetRadius* src);
  virtual void CopyExcept(CArcSetRadius* src);
  virtual void CopyPtrProp(CArcSetRadius* src);
  virtual bool IsSettingValid(int step);
  // 0 normal; 2 bad centre grid; 3 bad pitch; 6 bad range.
  virtual int IsSettingNormal();
  virtual int GetMeshCount();

  void SetResultMesh(CRepMesh* mesh) { m_pResultMesh = mesh; }
  void SetChildMesh(CRepArray* children) { m_pChildMesh = children; }
  CRepMesh* GetResultMesh() const { return m_pResultMesh; }
  CRepArray* GetChildMesh() const { return m_pChildMesh; }
  CCenterMesh* GetCenterMesh() { return &m_CenterMesh; }
  // Node flags from the restriction polygon when it is in use, else all valid.
  void SetFlagByPoly();
  CString GetExtMeshCaption() const;

  CCenterMesh m_CenterMesh;
  double m_dRadStart, m_dRadEnd, m_dRadPitch;
  int m_bInnerMesh = 0;
  int m_nOuterCount = 0;
  int m_bUsePoly = 0;
  CPolygon m_Poly;
  CRepMesh* m_pResultMesh = nullptr;
  CRepArray* m_pChildMesh = nullptr;
  CRepKey* m_pRepKey = nullptr;
  CCase* m_pCase = nullptr;
  CRepEngine* m_pRepEngine = nullptr;

  static inline double m_levLimitTop = NO_VALUE;
  static inline double m_levLimitBtm = NO_VALUE;
  static inline CCalcProgressDlg* m_pProgressDlg = nullptr;

 protected:
  // Counts the steps since the last GetInitialRad: no enumeration goes past
  // TRIAL_MAX_COUNT values.
  bool CountStep();
  void ResetStepCount() { m_nTrialSteps = 0; }
  // Reads the grid, the tracking switches and (above 770) the polygon of the
  // grid kinds into the given places; the caller commits.
  static void ReadPolygonPart(CArchive& ar, int version, int& usePoly, CPolygon& poly);
  void WritePolygonPart(CArchive& ar, int version);
  // Copies the restriction polygon's points and switch.
  void CopyPolygon(CArcSetRadius* src);

 private:
  int m_nTrialSteps = 0;
};

// The radius-range code of kinds 0 and 1 (0, 3 or 6; before the grid's code).
int RadiusRangeCode(double start, double end, double pitch);

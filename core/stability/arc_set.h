// The settings of a repeated slip-surface search: the abstract search set,
// the radius search over a centre grid (search kind 0) that is also the
// engine class of every kind, its factory of search kinds, the trial-radius
// rule and the list of child searches of one run.
#pragma once

#include <memory>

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
class CShapeArray;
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
  // Every child in order: its grid only, or all of it.
  void Draw(ViewInf* view, bool onlyGrid);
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

  // The result contours, the centre grid, the restriction polygon and the
  // registered slip surfaces of the results.
  void Draw(ViewInf* view) override;
  // Rubber band of the centre rectangle (as the other grid kinds).
  void OnLButtonDown(ViewInf* view, CDPoint p) override;
  void OnMouseMove(ViewInf* view, CDPoint p) override;

  // The centre grid and the restriction polygon only.
  virtual void DrawOnlyGrid(ViewInf* view);
  // Whether the kind accepts a slip piece (after the engine's filters).
  virtual bool IsValidSlide(CSpSuberiWork* piece);
  // Whether IsValidSlide may refuse a piece (a kind that overrides it says
  // so): such runs give every piece its object.
  virtual bool FiltersPieces() const { return false; }
  // Radius of the first trial less one pitch (d: signed distance from the
  // centre to the ground, not used by this kind).
  virtual double GetInitialRad(CDPoint* centre, double d);
  virtual bool GetNextRad(double* r, CDPoint* centre, double d);
  // One circle search with secondary tracking: the results go to the engine
  // (null without an engine or a case).
  virtual CRepMesh* CalcRepeat(ViewInf* view, int pointKind);
  // The loop over the centres and radii; a new mesh, also kept as the result.
  virtual CRepMesh* CalcRepeatEngine(ViewInf* view, int pointKind, bool contour);
  // One straight-line search (no tracking).
  virtual CRepMesh* CalcRepeatLine(ViewInf* view, int pointKind);
  virtual CRepMesh* CalcRepeatLineEngine(ViewInf* view, int pointKind);
  virtual bool RangeRect(double& xMin, double& xMax, double& yMax, double& yMin);
  bool RangeRectChildren(double& xMin, double& xMax, double& yMax, double& yMin);
  virtual CArcSetRadius* NewChild();
  virtual void CopyParam(CArcSetRadius* src);
  virtual void CopyExcept(CArcSetRadius* src);
  virtual void CopyPtrProp(CArcSetRadius* src);
  virtual bool IsSettingValid(int step);
  // 0 normal; 2 bad centre grid; 3 bad pitch; 6 bad range.
  virtual int IsSettingNormal();
  // Sizes the mesh to the centre grid (the node rule of MeshNodeCount) and
  // gives every node a new result point of the mesh's kind at its centre.
  virtual void CreateResultPoint(CRepMesh* mesh);
  // The trial lines of an inclination; the circle kinds have none.
  virtual bool CreateSlideLine(CShapeArray* out, double angle, CShape* terrain, bool rightUp);
  virtual int GetMeshCount();
  // The trials a run of this setting may store at most, before secondary
  // tracking: the valid centres times the radii of a centre (the most of
  // the grid's corners).
  virtual long long EstimateTrials();

  // ---- Secondary tracking ----
  // Whether the node with the smallest safety factor (of the nodes holding a
  // representative trial) lies on the grid's edge; ix, iy -1 and false when
  // no node qualifies.
  bool IsMinmumOnTheEdge(CRepMesh* mesh, int& ix, int& iy);
  // A new child search (owned by the caller) around the minimum: the same
  // pitches when onEdge (mode 1 forces it), half the pitches otherwise (mode
  // 2 forces that); null when no node qualifies.
  CArcSetRadius* CreateChildMesh(CRepMesh* mesh, bool& onEdge, int mode);

  // ---- Shared by a sequence of runs ----
  // A progress dialog that every run counts on until DestroyProgressDlg.
  // One sequence at a time: while a run or a sequence is under way (a second
  // start from the events its progress poll lets through) nothing is made,
  // the dialog the outer one holds stays, and the answer is false; only the
  // caller that was answered true destroys the dialog.
  static bool CreateProgressDlg(int total);
  static void DestroyProgressDlg();
  // A search run, or a sequence holding the shared progress dialog, is under
  // way; a run started meanwhile is refused (CalcRepeat and CalcRepeatLine
  // answer null and touch nothing).
  static bool IsRunUnderWay();
  // Level limits; NO_VALUE switches a limit off.
  static void SetLimitTop(double level) { m_levLimitTop = level; }
  static void SetLimitBtm(double level) { m_levLimitBtm = level; }

  // The key's item selector: 0 a minimum is sought, 1 and 2 a maximum.
  int DesideKey() const;
  // +9e32 when a minimum is sought, NO_VALUE when a maximum is.
  void InitMinmax(double& v) const;

  // Stores the case and the driving engine and takes the engine's display
  // key (none without an engine).
  void SetDataPtr(CCase* c, CRepEngine* engine);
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
  // The radii GetInitialRad and GetNextRad give for a centre.
  long long RadiiAt(CDPoint centre, double d);
  // A run whose memory ran out: what it made so far deleted through the
  // engine, which then holds no results; the case's working slip cleared.
  void DropFailedRun(CRepArray* children);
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
  // The centre rectangle drawn with the inverting raster operation.
  void DrawRubberRect(ViewInf* view);
  void DrawRubberLine(ViewInf* view);
  // Rubber band of kinds 1 to 5: a click starts, the next one ends it.
  void RubberClick(CDPoint p);
  // A passing point as a filled circle of 3 device pixels.
  static void DrawPassPoint(ViewInf* view, const CDPoint& p);
  static void DrawPassSegment(ViewInf* view, const CDPoint& a, const CDPoint& b);

 private:
  // Before a run: the contour direction, the engine's results dropped, the
  // case's working slip cleared, the key's seismic switch from the case.
  void PrepareRun();
  // Gives a run's new mesh a node for every centre and the key, and makes it
  // this set's result from the start, so that a cancelled run keeps what it
  // found.
  CRepMesh* AdoptRunMesh(std::unique_ptr<CRepMesh> mesh);
  // Whether a slip piece stays inside the strata and the level limits.
  bool IsAreaInArc(CSpSuberiWork* piece, CDPoint bottom, CDPoint left, CDPoint right, CDPoint centre);

  int m_nTrialSteps = 0;
};

// The radius-range code of kinds 0 and 1 (0, 3 or 6; before the grid's code).
int RadiusRangeCode(double start, double end, double pitch);

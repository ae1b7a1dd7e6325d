// The slip surface of the cross-section (shape kind 3) as the user enters it
// and as the program keeps it: a named polyline whose vertices carry the style
// of the segment that starts there (straight or one of five arc
// constructions) and its strength (type in bits 16-31, index in bits 0-15).
// Every geometric question goes through a working slip surface
// (CSpSuberiWork) built by CreateDrawObj. The class also holds the
// program-wide slip-surface extension settings and two display switches.
#pragma once

#include "core/geometry/dpoint.h"
#include "core/geometry/shape.h"
#include "platform/core/arrays.h"
#include "platform/core/types.h"

class CArc;
class CArchive;
class CShapeArray;
class CSpSuberiWork;
class CSpTikei;
class CSpTisoPoly;
class ViewInf;

// Segment styles of a slip-surface vertex.
enum SuberiStyle : UINT {
  SUBERI_LINE = 0,       // straight to the next vertex
  SUBERI_ARC_3P = 1,     // arc through this and the next two vertices
  SUBERI_ARC_TAN_END = 2,    // arc tangent at the next vertex to the next line
  SUBERI_ARC_TAN_START = 3,  // arc tangent at this vertex to the previous line
  SUBERI_FILLET_LEFT = 4,    // fillet touching the left line at its vertex
  SUBERI_FILLET_RIGHT = 5    // fillet touching the right line at its vertex
};

// Strength types of a slip-surface segment.
enum SuberiStrength : WORD {
  STRENGTH_BACK = 0,         // 逆算
  STRENGTH_BACK_C0 = 1,      // 逆算C=0
  STRENGTH_STRATUM = 2,      // 地層値
  STRENGTH_STRATUM_C0 = 3,   // 地層C=0
  STRENGTH_SPEC1 = 4,        // 指定1
  STRENGTH_SPEC2 = 5,        // 指定2
  STRENGTH_SPEC_LIST = 6,    // 指定ﾘｽﾄ
  STRENGTH_SPEC_C0 = 7       // 指定C=0
};

// The record of the straight-line search that produced a slip surface:
// start, end and bend, the order in which project files keep them. Readers
// take the end and the bend through HeadPoint and BendPoint.
class CSuberiLineInfo {
 public:
  CDPoint m_pt1;            // start: the given lower end of the trial line
  CDPoint m_pt2;            // end: far crossing of one line, head of two lines
  CDPoint m_pt3;            // bend of a two-line surface (invalid for one line)
  double m_angle1 = NO_VALUE;  // angle of the trial line, degrees
  double m_angle2 = NO_VALUE;  // angle of the second (head) line, degrees

  // The upper end (H): the far crossing of a single line, or the head point
  // of a two-line surface.
  const CDPoint& HeadPoint() const { return m_pt2; }
  // The bend (M) of a two-line surface; not a valid point for a single line.
  const CDPoint& BendPoint() const { return m_pt3; }
  bool IsTwoLines() const { return m_pt3.IsValidPoint(); }

  CSuberiLineInfo() { Init(); }
  CSuberiLineInfo(const CSuberiLineInfo&) = default;
  CSuberiLineInfo& operator=(const CSuberiLineInfo&) = default;

  void Init();
  // x and y of the three points, then the two angles: eight doubles.
  void Serialize(CArchive& ar);
};

class CSpSuberi : public CShape {
 public:
  // Entries each per-vertex list holds from construction.
  static constexpr int kInitialListSize = 1000;

  CSpSuberi();
  ~CSpSuberi() override;

  // ---- Overridden shape operations ----
  // Name, vertex count, circle, then x, y, style and strength per vertex.
  void Serialize(CArchive& ar) override;
  void ChangeValid() override;
  double GetY(double x) override;
  void Draw(ViewInf* view, int emphasis, int a, int b, int unused) override;
  int WhatKind() const override { return SHAPE_SLIP; }
  int AppendCrossX(CDPoint* a, CDPoint* b, std::vector<double>* out, CShape* limit) override;
  using CShape::GetCrossPoint;
  bool GetCrossPoint(CDPoint* from, double angle, CDPoint* out, double tol) override;
  void DeleteInvalidPoint(bool all) override;
  CShape* Copy() override;

  // Back to the state of a new slip surface (no vertices, the default name,
  // kInitialListSize zero entries in each per-vertex list, no circle, an
  // empty line record), keeping the room its lists already have.
  void Renew();

  // ---- Copy ----
  CSpSuberi* CopySuberi();
  void CopySuberi(CSpSuberi* src);
  // A copy (owned by the caller) without vertices that lie on a straight run
  // of equal style and strength.
  CSpSuberi* CopySuberiAndTrimSameGroup(double tol);

  // ---- Per-vertex marks (setters grow the list, getters give 0 beyond it) ----
  void SetStyle(int i, UINT code);
  UINT GetStyle(int i) const;
  void SetStrengthType(int i, WORD type);
  WORD GetStrengthType(int i) const;
  void SetStrengthIndex(int i, WORD index);
  WORD GetStrengthIndex(int i) const;
  void SetStrengthSize(int n);
  int GetStrengthSize() const { return m_strengths.GetSize(); }
  int GetStyleSize() const { return m_styles.GetSize(); }
  CString GetStyleString(int i) const;
  CString GetStrengthString(int i, int unused = 0) const;

  // ---- Vertex editing ----
  void InsertPoint(int i, CDPoint* p, UINT style, WORD type, WORD index);
  void DeletePoint(int i);
  void ShapeValidDle();
  void SetOR(double x, double y, double r);
  void GetOR(double* x, double* y, double* r) const;

  // ---- Queries on the marks ----
  bool IsIncludeRev() const;
  bool IsCalcRevRelation() const;
  bool IsIncludeTisoti() const;
  bool IsIncludeSiteiti(int k) const;
  bool IsAllLine() const;
  int Get3PStrength(double x, UINT& type) const;

  // ---- Geometry through the working slip surface ----
  // A new working surface owned by the caller.
  CSpSuberiWork* CreateDrawObj();
  double GetY_linear(double x);
  // A copy of the arc at x, owned by the caller; null when none.
  CArc* GetArc(double x);
  double GetBottomAngle(double x);
  int GetCrossCountTiso(CSpTisoPoly* poly);
  int CorrectSlideObj(CSpTikei* terrain, CShapeArray* out, bool dispose);

  // ---- Order and drawing ----
  void ReverseSuberi();
  void DrawWithColor(ViewInf* view, int emphasis, COLORREF colour);

  // ---- Class-wide settings ----
  static void SerializeStaticMember(CArchive& ar);
  static int GetShowABC() { return m_bShowABC; }
  static void SetShowABC(int on) { m_bShowABC = on; }
  static void SetTopograph(CSpTikei* terrain) { m_pTopo = terrain; }
  static void SetDrawPure(bool on) { m_bDrawPure = on; }
  static void SetStretchParam(int typeHead, int typeTail, double angleHead, double angleTail, int strengthHead,
                              int strengthTail);
  static void GetStretchParam(int& typeHead, int& typeTail, double& angleHead, double& angleTail,
                              int& strengthHead, int& strengthTail);

  // ---- Fields ----
  CUIntArray m_styles;     // style of the segment from vertex i
  CUIntArray m_strengths;  // type << 16 | index of the segment from vertex i
  double m_circleX = NO_VALUE;
  double m_circleY = NO_VALUE;
  double m_circleR = NO_VALUE;
  CSuberiLineInfo m_lineInfo;

  // Extension of the ends to the ground surface (see CSpSuberiWork::Strech).
  static int stretchTypeTail;
  static int stretchTypeHead;
  static double stretchAngleTail;   // degrees
  static double stretchAngleHead;   // degrees
  static int stretchStrengthTail;
  static int stretchStrengthHead;
  static CSpTikei* m_pTopo;
  static bool m_bDrawCorrect;
  static bool m_bDrawPure;

 private:
  static int m_bShowABC;
};

// One vertical slice of the sliding mass above a slip surface: the strength
// of its base, its edges, the section lines that cross it, the water level
// over it and its forces after a calculation.
//
// The lines run from the ground surface (first) down to the slip surface
// (last). Layer i is the band between line i and line i+1; with n lines there
// are n-1 layers, 0 to n-2, and, when the base is an arc, the circular segment
// between the chord of the base and the arc, addressed as index n-1.
//
// The operations live in several files: slice.cpp (lines, heights, areas,
// weights, centroids, base), slice_water.cpp (water level, pore-water force,
// remaining areas), slice_strength.cpp (strength of the base, names, points,
// void layers, load blocks).
#pragma once

#include "core/geometry/dpoint.h"
#include "core/stability/devy.h"
#include "core/stability/result_slice.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArc;
class CCase;
class CShape;
class CShapeArray;
class CSpTisoPoly;

class CSlice {
 public:
  CSlice();
  // A slice that does not own its lines and base arc when owns is false.
  explicit CSlice(bool owns);
  ~CSlice();
  CSlice(const CSlice&) = delete;
  CSlice& operator=(const CSlice&) = delete;
  // C, φ, both water elevations and both edges not set, no water shape,
  // strength kind 0, no arc, remaining area 0, owning its lines.
  void Init();
  // Back to the state of a new slice: its lines and arc (when owned) are
  // deleted; the room of the line list is kept.
  void Reset();

  // ---- Edges ----
  void SetLeftRightX(double left, double right);
  double GetLeftX() const { return m_leftX; }
  double GetRightX() const { return m_rightX; }
  double GetCenterX() const { return (m_leftX + m_rightX) / 2; }
  // xR - xL rounded by unit code 5.
  double GetWidth() const;

  // ---- Lines ----
  // The slice takes the line (and deletes it when it owns its lines).
  void AddDEVY(DEVY* line);
  // Takes every line of the array, which is emptied.
  void AppendDEVYArray(CPtrArray* lines);
  int GetDEVYsize() const { return m_lines.GetSize(); }
  DEVY* GetDEVY(int i) const;
  DEVY* GetLastDEVY() const;
  // Orders the lines from top to bottom; of two coinciding lines the one of
  // the polygon above comes first.
  void SortDEVY();
  // Drops the second line of every stratum boundary, so that each is the top
  // line of the polygon below it, and a zero layer above a straight base.
  void DelSameDEVY();
  void SwapDEVY(int i, int j);
  // The number of layers, n - 1.
  int GetTisoCount() const { return GetDEVYsize() - 1; }

  // ---- Heights ----
  double GetLeftTopY() const { return GetLeftY(0); }
  double GetRightTopY() const { return GetRightY(0); }
  double GetLeftBottomY() const { return GetLeftY(GetDEVYsize() - 1); }
  double GetRightBottomY() const { return GetRightY(GetDEVYsize() - 1); }
  // Elevation of line i at an edge; NO_VALUE for an index outside the lines.
  double GetLeftY(int i) const;
  double GetRightY(int i) const;
  // Base elevation at mid-width and at x.
  double GetCenterBottomY() const;
  double GetBottomY(double x) const;
  // Thickness of layer i at an edge (unit code 19); 0 outside 0 to n-2.
  double GetTisoHtLeft(int i) const;
  double GetTisoHtRight(int i) const;
  // Sum of the layer thicknesses at an edge (unit code 19).
  double GetDepthLeft() const;
  double GetDepthRight() const;

  // ---- Areas and weights ----
  // Area of layer i (unit code 1); i < 0 the whole slice with the segment;
  // index n-1 the segment below the chord of an arc base.
  double GetArea(int i) const;
  double GetKoArea() const;
  // Unit weight of layer i: type 0 by the water level, 1 wet, 2 saturated.
  double GetGamma(CCase* c, int i, int type) const;
  // Whether layer i lies above the water level.
  bool IsMoist(int i) const;
  // Weight of layer i (unit code 32), i < 0 the whole slice. NO_VALUE when
  // a layer with area has no unit weight.
  double GetWeight(CCase* c, int i) const;
  // GetArea(-1) and GetWeight(c, -1) together, each layer's area found once.
  void GetAreaAndWeight(CCase* c, double* area, double* weight) const;
  // The same and, when centroid is given, TotalJuushin(c, 0), each layer's
  // unit weight looked up once for both.
  void GetMass(CCase* c, double* area, double* weight, CDPoint* centroid) const;

  // ---- Centroids ----
  CDPoint Juushin(int i) const;
  CDPoint DaikeiJuushin(int i) const;
  // Weighted centroid of the layers from first down, computed without value
  // rounding. A slice without weight gives its middle point.
  CDPoint TotalJuushin(CCase* c, int first) const;

  // ---- Base ----
  // Base length: arc length or chord (unit code 22).
  double GetLength() const;
  // Inclination of the base at x (radians, positive where the base rises to
  // the right); with the case, at the slice centroid.
  double GetBottomAngle(double x) const;
  double GetBottomAngle(CCase* c) const;

  // ---- Water (slice_water.cpp) ----
  // Takes the first line of the list as the water level and splits the
  // first layer that holds it; an empty list means no water.
  void SetWaterLev(CPtrArray* lines);
  void GetWaterLev(double* left, double* right) const;
  bool HasWater() const { return m_water.leftY != NO_VALUE || m_water.rightY != NO_VALUE; }
  // The water stands above the ground surface at both edges.
  bool IsSuibotu() const;
  // Mean water depth over the base (unit code 18); -1 without water over it.
  double GetDepthWtoS() const;
  // Pore-water force on the base by the case's formula (unit code 31).
  double GetU(CCase* c) const;
  double GetRemainArea() const { return m_remainArea; }
  void SetRemainArea(double top, double bottom);
  double GetTansuiArea() const;
  bool IsExtendedWater() const;
  void SetWaterLevStWL(CPtrArray* lines, double level, bool insert);
  void SetWaterLevCrWL(CPtrArray* lines, CDPoint* point);

  // ---- Strength and strata (slice_strength.cpp) ----
  // C and φ (degrees) of the base by the strength kind; false when the kind
  // is unknown or a stratum kind finds no stratum.
  bool GetCF(CCase* c, double* C, double* fai);
  // 1 when a back-analysis determines the strength of this slice.
  int IsGyaku() const;
  // From line i upwards, the first line on a stratum polygon.
  CSpTisoPoly* SearchDevyStratum(int i) const;
  CString GetTisoName(int i) const;
  CString GetTishituName(int i) const;
  CDPoint GetPointLeft(int i) const;
  CDPoint GetPointRight(int i) const;
  // Where the shape crosses the slice's left or right edge; at most capacity
  // points are written to out. Returns how many were written.
  int GetPoint(bool left, CShape* shape, CDPoint* out, int capacity = 1) const;
  int GetPointLeft(CShape* shape, CDPoint* out, int capacity = 1) const { return GetPoint(true, shape, out, capacity); }
  int GetPointRight(CShape* shape, CDPoint* out, int capacity = 1) const {
    return GetPoint(false, shape, out, capacity);
  }
  bool IsHang(int i) const;
  void SetHang(CShapeArray* strata);
  bool IsCrackDevy(int i) const;
  int SearchCrackDevy() const;
  // The two load blocks of the result for the loads of the case.
  void CalcKajuSeibun(CCase* c, bool rightUpper, int stage);
  // The same for the last slice of a list: a concentrated load on its right
  // edge is counted too.
  void CalcKajuSeibun2(CCase* c, bool rightUpper, int stage);

  // ---- Members (declaration order) ----
  double m_C = NO_VALUE;    // cohesion of the base
  double m_Fai = NO_VALUE;  // friction angle of the base (degrees)
  int m_strengthKind = 0;   // how C and φ are found, from the slip surface
  int m_strengthKindCopy = 0;  // cleared when a back-analysed stratum gives C and φ
  CArc* m_pArc = nullptr;  // owned; null for a straight base
  RESULTSLICE m_result;
  double m_leftX = NO_VALUE;
  double m_rightX = NO_VALUE;
  CTypedPtrArray<CPtrArray, DEVY*> m_lines;  // owned when m_ownsLines
  DEVY m_water;
  double m_remainArea = 0;
  bool m_ownsLines = true;

 private:
  // The weight of layer i (not the segment below a straight base) of the
  // given area.
  double LayerWeight(CCase* c, int i, double area) const;
  // The weight of a layer of that unit weight and area.
  static double WeightOf(double gamma, double area);
  // The area of layer i (i >= 0) for the width of the slice.
  double LayerArea(int i, double width) const;
  // TotalJuushin from the unit weight of each layer (index first on).
  CDPoint CentroidOf(int first, const double* gamma) const;
  // Adds the loads of the case over xL..xR into the blocks; only
  // concentrated loads when onlyPoint.
  void AddKaju(CCase* c, bool rightUpper, int stage, double xL, double xR, bool onlyPoint);
  // Inserts a line after index i (at the top for -1).
  void InsertDEVY(int i, double left, double right, CShape* shape, bool hang);
  // Water level from the first line of the list; none for an empty list.
  void TakeWaterLine(CPtrArray* lines);
  // The water level becomes the horizontal line at level without shape.
  void SetLevelWater(double level);
  // Splits the first layer that holds the water level by a line at it;
  // false when none does.
  bool SplitAtWater();
};

// The slices of the sliding mass above one slip surface of a case, left to
// right, with the totals of the last calculation, the groups of slices that
// the reports print as one row, and the drawing of the slice information.
//
// The operations live in several files: slice_list.cpp (construction,
// building the slices, totals and queries), slice_bounds.cpp (the slice
// boundaries and the regular spacing with its stored settings),
// slice_groups.cpp (groups of slices), slice_list_draw.cpp (drawing).
#pragma once

#include <memory>
#include <vector>

#include "core/stability/result_slice.h"
#include "core/stability/slice.h"
#include "platform/core/arrays.h"

class CArchive;
class CCase;
class CShape;
class CShapeArray;
class CArc;
class CSpSuberi;
class CSpSuberiWork;
class CSpSuii;
class CSpTikei;
class ViewInf;
struct SHOWINFO;

class CSliceList {
 public:
  CSliceList();
  // A list that only borrows its slices when ownsSlices is false.
  explicit CSliceList(bool ownsSlices);
  ~CSliceList();
  CSliceList(const CSliceList&) = delete;
  CSliceList& operator=(const CSliceList&) = delete;

  // No case or shapes, not right-upper, correct slip and separate range on,
  // no index range, totals unset.
  void Init();

  // ---- Building ----
  // Builds the slices of the case's section on the slip surface (null
  // arguments: the planned ground's strata, the case's water line and slip
  // surface). Returns the number of slices, 0 when none can be made.
  int CreateSlice(CCase* c, CShapeArray* strata, CSpSuii* water, CSpSuberi* slip);
  // The slice boundaries of the same arguments; returns their number.
  int SetXArray(CCase* c, CShapeArray* strata, CSpSuii* water, CSpSuberi* slip);
  void SortXArray();
  void RemoveSameX();
  void RemoveOuter(double left, double right);
  void InsertRegDist(int mode, double d, CSpSuberiWork* s);
  void InitXArray();
  int GetXSize() const { return static_cast<int>(m_xArray.size()); }
  // Boundary i; NO_VALUE outside the list.
  double GetX(int i) const;
  // The working slip corrected against the ground into out; false when that
  // gives nothing.
  bool CorrectSlideObj(CSpSuberiWork* work, CSpTikei* ground, CShapeArray* out);

  // Deletes the slices it owns and empties the list.
  void RemoveAll();
  int GetSize() const { return m_slices.GetSize(); }
  // Null outside the list.
  CSlice* GetSlicePtr(int i) const;
  // Takes a slice at the end (owned when the list owns its slices).
  void Add(CSlice* s) { m_slices.Add(s); }
  bool IsRightUpper() const { return m_rightUpper; }
  void SetRightUpper(bool rightUpper) { m_rightUpper = rightUpper; }
  CCase* GetCase() const { return m_pCase; }
  void SetCase(CCase* c) { m_pCase = c; }
  CShape* GetSlipShape() const { return m_pSlipShape; }
  CShape* GetGroundShape() const { return m_pGroundShape; }
  CSpSuberiWork* GetWorkSlip() const { return m_pWorkSlip; }
  // Takes a slip surface made only for this list, which its slices refer
  // to: it is deleted with the list (or when another one is kept).
  void KeepSlipSurface(CSpSuberi* s);
  void SetCorrectSlip(bool on) { m_bCorrectSlip = on; }
  // The section (ground, strata, water line) stays as it is between the
  // buildings of this list, as during a search run: the crossings of the
  // water line with the stratum edges are then found once.
  void SetSteadySection(bool on) {
    m_bSteadySection = on;
    m_waterCrossings.clear();
  }
  bool IsCorrectSlip() const { return m_bCorrectSlip; }

  // ---- Strength and loads ----
  // C and φ (degrees) of slice i with the list's case; the slice keeps them
  // when they are found. False for an index outside the list.
  bool GetCF(int i, double* C, double* fai);
  // 1 when every slice yields both C and φ.
  int IsValidCFai(CCase* c);
  // The case's check; when it passes, 8 when the case's own shapes give no
  // slices, else 0.
  int CheckFsCalculatable(CCase* c);
  // Recomputes both load blocks of every slice.
  void CalcKaju(CCase* c, int stage);
  // Some slice's earthquake block (kind 1) or ordinary block holds a load.
  bool IsKajuExist(int kind) const;

  // ---- Totals of the last calculation ----
  double GetTotalA() const { return m_total.A; }
  double GetTotalL() const { return m_total.L; }
  double GetTotalU() const { return m_total.U; }
  double GetTotalNe() const { return m_total.Ne; }
  double GetTotalS() const { return m_total.S; }
  double GetTotalSe() const { return m_total.Se; }
  double GetTotalTe() const { return m_total.Te; }
  // Kind 1 the earthquake values (Se; Tq + Te; Nq - Ne), other kinds the
  // ordinary ones.
  double GetTotalS(int kind) const { return kind == 1 ? m_total.Se : m_total.S; }
  double GetTotalT(int kind) const { return kind == 1 ? GetTotalTTe() : m_total.T; }
  double GetTotalN(int kind) const { return kind == 1 ? GetTotalNNe() : m_total.N; }
  // Nq - Ne and Tq + Te; NO_VALUE when either part is.
  double GetTotalNNe() const;
  double GetTotalTTe() const;
  double GetPrintN(int kind) const;
  double GetPrintNU(int kind) const;
  RESULTSLICE& GetTotal() { return m_total; }
  const RESULTSLICE& GetTotal() const { return m_total; }

  // ---- Extent ----
  // Least left x, greatest top, greatest right x, least base elevation; all
  // 0 for an empty list.
  void GetRect(double* left, double* top, double* right, double* bottom) const;
  double GetTotalWidth() const;
  double GetTotalHight() const;
  double GetTotalBottom() const;
  // Kind 0: area over width, the mean thickness of the mass; other kinds the
  // greatest slice height at an edge.
  double GetH(int kind) const;

  // ---- Groups (slice_groups.cpp) ----
  // Runs of neighbouring slices with one base piece and one strength.
  int GetKukanSize();
  bool GetKukanInfo(int k, int* first, int* last, CDPoint* left, CDPoint* right, bool* isArc, CArc* arc);
  bool IsGroupHead(int i);
  bool IsSameGroup(int a, int b);
  // The index range that groups and drawing keep apart; -1, -1 for none.
  void SetRange(int first, int last) {
    m_rangeFirst = first;
    m_rangeLast = last;
  }
  int GetRangeFirst() const { return m_rangeFirst; }
  int GetRangeLast() const { return m_rangeLast; }
  void SetSeparateRange(bool on) { m_bSeparateRange = on; }

  // ---- Drawing (slice_list_draw.cpp) ----
  // The slice information that info selects.
  void Draw(ViewInf* view, SHOWINFO* info);

  // ---- Regular slice spacing (one setting for the whole program) ----
  static double GetRegDist() { return m_regDist; }
  static void SetRegDist(double d) { m_regDist = d; }
  // 0 no regular boundaries, 1 only under arcs, other values everywhere.
  static int GetEnRegDist() { return m_bEnRegDist; }
  static void SetEnRegDist(int mode) { m_bEnRegDist = mode; }
  // The spacing (double) then its mode (int).
  static void SerializeStaticMember(CArchive& ar);

  void GetCrackCoordinates(double&, double&, double&, double&) {}
  void TestTrace() {}

 private:
  void ClearSlices();
  // A slice as new: one kept from an earlier building, else a new one.
  std::unique_ptr<CSlice> NewSlice();
  // Keeps an owned slice for the next building, emptied (deleted when
  // the memory has run out).
  void KeepSlice(std::unique_ptr<CSlice> s);
  void AddX(double x) { m_xArray.push_back(x); }
  // Appends the crossings a shape put into found and empties it.
  void AddCrossX(std::vector<double>& found);

  // ---- Members (declaration order) ----
  bool m_rightUpper = false;
  std::vector<double> m_xArray;  // only while slices are built; its room is kept
  std::vector<double> m_crossX;  // the crossings of one edge while they are filed
  CTypedPtrArray<CPtrArray, CSlice*> m_slices;
  bool m_ownsSlices = true;
  // Emptied slices of earlier buildings (with the room of their line lists),
  // owned: a search builds one list per trial surface.
  std::vector<std::unique_ptr<CSlice>> m_spareSlices;
  CCase* m_pCase = nullptr;          // borrowed
  CShape* m_pSlipShape = nullptr;    // borrowed
  CShape* m_pGroundShape = nullptr;  // borrowed
  CSpSuberiWork* m_pWorkSlip = nullptr;  // owned
  bool m_bCorrectSlip = true;
  bool m_bSteadySection = false;
  // With a steady section: the crossings of the water line with each stratum
  // edge (polygon by polygon, edge by edge), from the first building on.
  struct WaterCrossings {
    const CShapeArray* polygons = nullptr;
    const CShape* water = nullptr;
    std::vector<int> first;  // per edge, its first crossing; one more at the end
    std::vector<CDPoint> points;
    void clear() {
      polygons = nullptr;
      water = nullptr;
      first.clear();
      points.clear();
    }
  } m_waterCrossings;
  bool m_bSeparateRange = true;
  int m_rangeFirst = -1;
  int m_rangeLast = -1;
  RESULTSLICE m_total;
  std::unique_ptr<CSpSuberi> m_keptSlip;  // see KeepSlipSurface

  static double m_regDist;
  static int m_bEnRegDist;
};

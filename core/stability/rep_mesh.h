// The results of one grid search: a rectangular grid of node points (one per
// trial centre of slip circles or per start point of straight slip lines),
// each with its child points, one per computed slip surface. The mesh lists
// the results through a display key, turns the node values into contour
// lines or painted bands, and writes the values at the nodes.
#pragma once

#include "core/geometry/dpoint.h"
#include "platform/core/arrays.h"
#include "platform/core/object.h"

class CArchive;
class CRepContour;
class CRepKey;
class CRepPoint;
class CShapeArray;
class ViewInf;

class CRepMesh : public CObject {
 public:
  using Column = CTypedPtrArray<CPtrArray, CRepPoint*>;

  CRepMesh();
  CRepMesh(int sizeX, int sizeY);
  ~CRepMesh() override;
  CRepMesh(const CRepMesh&) = delete;
  CRepMesh& operator=(const CRepMesh&) = delete;

  // No nodes and no contours.
  void Init();
  // X columns of Y empty slots (nodes deleted first).
  void SetSize(int sizeX, int sizeY);
  int GetSizeX() const { return m_rows.GetSize(); }
  int GetSizeY() const;
  int GetTotalSize() const { return m_nTotalSize; }
  // Null outside the grid or for an empty slot.
  CRepPoint* GetRepPoint(int ix, int iy) const;
  // Stores the node (taking ownership) without deleting a previous one;
  // returns false, keeping nothing, outside the grid.
  bool SetRepPoint(int ix, int iy, CRepPoint* node);
  // Deletes every node with its children.
  void RemoveAll();
  void RemoveContour();

  void SetRepType(int kind) { m_nRepType = kind; }
  int GetRepType() const { return m_nRepType; }
  void SetInterrupt(bool on) { m_bInterrupt = on; }
  bool IsInterrupt() const { return m_bInterrupt; }
  const CRepKey* GetKey() const { return m_pKey; }
  void SetKey(const CRepKey* key) { m_pKey = key; }
  CShapeArray* GetContour() const { return m_pContour; }
  int GetContourKey() const { return m_nContourKey; }

  // Remembers the key and lets every node take its typical child.
  void SetTypicalPoint(const CRepKey* key);
  // Every node's and child's Pr worked out again from its S and T
  // (CRepPoint::RenewPr); the typical children stay as they are. True when
  // a Pr changed.
  bool RenewPr(double fsp, double fspQuake);
  // First node (ix outer, iy inner) whose centre equals p.
  bool Find(CDPoint p, int* ix, int* iy, CRepPoint** node) const;
  // Whether any node exists.
  bool IsSucceed() const;
  // Smallest and largest value of a key code (case 0) over the nodes that
  // carry one; +9e32 and -9e32 when none does.
  double GetMinVal(int code) const;
  double GetMaxVal(int code) const;
  // Deep copy of the nodes and their children and of the interrupt flag;
  // not the key or contours.
  void CopyData(const CRepMesh* src);

  // The result list under key (null: every child); returns its length.
  int SerialCopy(CPtrArray* out, const CRepKey* key);
  // Every registered child (iy outer, ix inner); returns the count.
  int SerialCurrentChoice(CPtrArray* out) const;
  // Every registered child that is not in list loses its registration.
  void CheckOffHideRes(const CPtrArray* list);

  // The mesh at the document version of the archive.
  void Serialize(CArchive& ar) override;
  // version: the document version. A failed read throws CArchiveException
  // and leaves the mesh as it was.
  void Serialize(CArchive& ar, int version);

  // ---- Drawing and contours ----
  void Draw(ViewInf* view, int showContours, int showValues, int align);
  void DrawArc(ViewInf* view);
  void DrawContour(ViewInf* view, int showContours, int showValues, int align);
  // Contours of the key's item and case; null (none) for a non-positive pitch.
  CShapeArray* CreateContour(const CRepKey* key);
  // A new array owned by the caller with the lines or bands of every cell.
  CShapeArray* ContourPrimitive(int paint, double pitch);
  void ContourGridPrim(int paint, double pitch, CRepPoint* c0, CRepPoint* c1, CRepPoint* c2, CRepPoint* c3,
                       CShapeArray* out);
  void ContourGridPrimLine(double pitch, CRepPoint* c0, CRepPoint* c1, CRepPoint* c2, CRepPoint* c3,
                           CShapeArray* out);
  void ContourGridPrimPaint(double pitch, CRepPoint* c0, CRepPoint* c1, CRepPoint* c2, CRepPoint* c3,
                            CShapeArray* out);
  // The segments of one level in one cell, new and owned by the caller;
  // returns their number (0, 1 or 2).
  int ContourGridPrimOne(double level, CRepPoint* c0, CRepPoint* c1, CRepPoint* c2, CRepPoint* c3,
                         CRepContour** first, CRepContour** second);

  static int IsDrawEnko() { return m_bDrawEnko; }
  static void SetDrawEnko(int on) { m_bDrawEnko = on; }

 private:
  // Whether walks over the nodes are spread over the search threads (a
  // large mesh).
  bool WalkedOnThreads() const;
  // The nodes of from become this mesh's, with no contours; from gets this
  // mesh's old nodes, which it deletes.
  void TakeRows(CRepMesh& from);
  // The first level of a cell whose smallest corner value is vmin.
  static double FirstLevel(double vmin, double pitch);
  bool CornerValues(CRepPoint* const c[4], double v[4]) const;

  CTypedPtrArray<CPtrArray, Column*> m_rows;
  const CRepKey* m_pKey = nullptr;
  int m_nRepType = 0;
  int m_nTotalSize = 0;
  bool m_bInterrupt = false;
  CShapeArray* m_pContour = nullptr;
  int m_nContourKey = 0;

  static int m_bDrawEnko;
};

// The rectangular grid of trial circle centres of a slip-circle search, with
// a validity flag per node, and the node-count rule shared by the flag grid,
// the result mesh and the progress count.
#pragma once

#include <vector>

#include "core/geometry/dpoint.h"
#include "platform/core/object.h"

class CArchive;
class CShape;
class ViewInf;

// The most nodes a grid may have (both axes together). A grid that would
// need more is refused as abnormal: no search of that size could be run.
inline constexpr int MESH_MAX_NODES = 1000000;

// Nodes on one axis of a grid from start to end by pitch: one node when start
// equals end (whatever the pitch); otherwise int(|end - start| / pitch) + 1,
// and one more when the last whole pitch falls more than 0.001 short of the
// end (that node is clamped to the end). 0 when a value is not set or not
// finite, when the pitch is not positive, or when the count would exceed
// MESH_MAX_NODES. The flag grid, the result mesh and the progress count all
// use this rule, so a result node always has its flag.
int MeshNodeCount(double start, double end, double pitch);

class CCenterMesh : public CObject {
 public:
  CCenterMesh();
  CCenterMesh(const CCenterMesh& src);
  CCenterMesh& operator=(const CCenterMesh& src);
  ~CCenterMesh() override = default;

  // Six doubles: x start, x end, x pitch, y start, y end, y pitch. Loading
  // replaces the values only after all six were read, then makes every
  // node valid.
  void Serialize(CArchive& ar) override;

  // The six values to NO_VALUE; counts and flags unchanged.
  void InitData();
  // All six values set.
  bool IsSettingValid() const;
  // 0 normal; 2 bad grid: on an axis whose start and end differ, a pitch that
  // is not positive, a start beyond the end, or more nodes than a search can
  // visit.
  int IsSettingNormal() const;
  // Swaps start and end of an axis whose end is below its start.
  void Normalize();
  // Recounts the nodes and makes all valid; nothing while the grid is not
  // normal.
  void ResetFlag();
  // ResetFlag, then with a polygon of three or more points each node valid
  // only when it lies in the polygon.
  void SetFlagByPoly(CShape* poly);
  // 1 when stored; 0 (nothing stored) outside the grid.
  int SetFlag(int ix, int iy, int value);
  // The stored flag; 2147483647 outside the grid.
  int GetFlag(int ix, int iy) const;
  CDPoint IndexToPosition(int ix, int iy) const;
  // The grid in grey: the outline of a grid without pitches, and every cell
  // whose four corners are valid (once where cells side by side fall on the
  // same pixels). The shape is not used.
  void Draw(ViewInf* view, CShape* unused);
  int GetCountX() const { return m_nCountX; }
  int GetCountY() const { return m_nCountY; }

  double m_dXStart, m_dXEnd, m_dXPitch;
  double m_dYStart, m_dYEnd, m_dYPitch;
  int m_nCountX = 0;
  int m_nCountY = 0;
  std::vector<int> m_pFlag;
};

// The values that result meshes write at their nodes. A search with tracking
// draws several meshes over one another: while a gathering is open, every
// mesh hands its nodes to it instead of writing them, so that the values are
// written once after all the painted bands, the centre grids and the slip
// surfaces of the figure (never under a band of a later mesh nor under a line
// drawn after them).
//
// The values stand in a regular lattice of each mesh's nodes: every node, or
// every second, third ... node in each direction, as many as stand a space
// apart side by side and a quarter of a text height apart one above the
// other, the lattice running through the most telling node (the smallest
// safety factor, or the largest restraining force). The step is taken from
// the node pitch in the values' own letter sizes (the figure's geometry), not
// from a device's text metrics, so that the print, the Word pictures and the
// window write the same nodes of a figure drawn at the same size in letters;
// a medium with more room in letters (a larger window, one zoomed in) writes
// more of them. Each value
// stands at its own node as the mesh aligns it, on a white box that the grid,
// the contours and a slip's radii may pass under (one over a drawn slip's
// radius stands on the other side of its node where that side is clear of
// the radii, the section and the other values); a value whose box would
// cover a line of the section itself or a slip surface (CViewLabels::
// SectionLines) is left out, the lattice staying as it is elsewhere. The
// most telling value is always written. A small dot marks each node that
// carries a value. Only the values within the visible area (the frame's
// clip, or the window's client area) are written.
#pragma once

#include <vector>

#include "core/geometry/dpoint.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CDC;
class CRepEngine;
class CRepKey;
class ViewInf;

// The node of the engine's search (its result mesh and the meshes of its
// tracking) whose value is the most telling one its key writes, when the key
// writes values.
bool MostTellingNode(const CRepEngine* engine, CDPoint& node);
// Widens the world rectangle (left < right, bottom < top) so that the most
// telling node of each search stands inside it with room for its value
// (beside the node up to a tenth of the width, above it a twentieth of the
// height): a figure framed on the rectangle writes it.
void TakeMostTellingNodesIn(const CRepEngine* const* engines, int count, double& left, double& top, double& right,
                            double& bottom);

class CRepValueLabels {
 public:
  // seekLargest: the extreme value is the largest (restraining force).
  explicit CRepValueLabels(bool seekLargest = false) : m_bSeekLargest(seekLargest) {}
  // The extreme value is the one the key shows: the largest restraining
  // force, else the smallest safety factor.
  explicit CRepValueLabels(const CRepKey* key);

  // What a mesh tells of all its nodes before its values (Add): its size,
  // the letters of its longest value, the world step between neighbouring
  // nodes along ix and iy (the nearest, 0 when not known) and from its node
  // (0, 0) to (1, 0) and (0, 1), that node's place, and its nodes with the
  // smallest and the largest value.
  struct MeshSummary {
    int nx = 0, ny = 0, chars = 1;
    double pitchX = 0, pitchY = 0;                         // nearest neighbours, world units
    CDPoint origin = CDPoint(0, 0);                        // node (0, 0)
    CDPoint stepX = CDPoint(0, 0), stepY = CDPoint(0, 0);  // the world step from it along ix and iy
    struct Node {
      int ix = -1, iy = -1;
      CDPoint at;
      double value = 0;
    } lowest, highest;
  };
  // Returns the mesh's number for Add.
  int AddMesh(const MeshSummary& mesh);
  // One node (ix, iy) of the mesh that may show: its text at the device
  // point of the node with the text alignment of its mesh. The nodes far
  // off the visible area need not be added.
  void Add(int mesh, int ix, int iy, CPoint at, const CString& text, UINT align);
  bool IsEmpty() const { return m_meshes.empty(); }

  // Writes the values in the mesh value font ("ＭＳ ゴシック", 12 by 6 times
  // the view's font multiple; on the window's pixels "ＭＳ Ｐゴシック", 14 by 7,
  // whose point reads as a point there), black, each on a white box, and
  // forgets them.
  // Returns how many were written.
  int Write(ViewInf* view);

  // The part of the device the view shows (in the context's logical units),
  // or false when it is not known (everything is drawn then).
  static bool VisibleArea(const ViewInf* view, CRect& area);
  // The lattice steps of a mesh whose neighbouring nodes stand pitchX and
  // pitchY apart in units of the values' letter width (two to their
  // height), its values `chars` letters long: the fewest nodes in each
  // direction between two values that stand a space apart side by side and
  // a quarter of a height apart one above the other.
  static void LatticeSteps(double pitchX, double pitchY, int chars, int& stepX, int& stepY);

  // The gathering open now, or null: meshes write their values at once.
  static CRepValueLabels* Gathering() { return s_pGathering; }

 private:
  struct Label {
    int mesh, ix, iy;
    CPoint at;
    CString text;
    UINT align;
  };
  bool m_bSeekLargest;
  std::vector<MeshSummary> m_meshes;
  std::vector<Label> m_labels;

  static CRepValueLabels* s_pGathering;
  friend class CRepValueGather;
};

// Gathers the values of the meshes drawn while it lives. The first one
// opened writes them (Write); one opened while another is open joins it and
// leaves the writing to it, so that a figure that draws its slips after the
// search writes the values after the slips.
class CRepValueGather {
 public:
  explicit CRepValueGather(const CRepKey* key);
  ~CRepValueGather();
  CRepValueGather(const CRepValueGather&) = delete;
  CRepValueGather& operator=(const CRepValueGather&) = delete;
  // Writes what was gathered when this gathering was the first opened
  // (returns how many were written); a joined one writes nothing.
  int Write(ViewInf* view);

 private:
  CRepValueLabels m_labels;
  bool m_bOwner;
};

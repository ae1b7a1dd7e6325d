// The values that result meshes write at their nodes, laid out so that no two
// overprint. A search with tracking draws several meshes over one another:
// while a gathering is open, every mesh hands its values to it instead of
// writing them, so that they are written once after all the painted bands,
// the centre grids and the slip surfaces of the figure (never under a band
// of a later mesh nor under a line drawn after them). Each value stands at
// its own node as the mesh aligns it; a line there passes under its white
// box. The most telling value (the smallest safety factor, or the largest
// restraining force) is written first; every other value only where its
// text stays a space clear of the written ones, so at a small scale every
// second node carries its value, the extreme one always among them.
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CDC;
class CRepKey;
class ViewInf;

class CRepValueLabels {
 public:
  // seekLargest: the extreme value is the largest (restraining force).
  explicit CRepValueLabels(bool seekLargest = false) : m_bSeekLargest(seekLargest) {}
  // The extreme value is the one the key shows: the largest restraining
  // force, else the smallest safety factor.
  explicit CRepValueLabels(const CRepKey* key);

  // One node's value: its text at the device point of the node with the
  // text alignment of its mesh.
  void Add(CPoint at, const CString& text, UINT align, double value);
  bool IsEmpty() const { return m_labels.empty(); }

  // Writes the values in the mesh value font ("ＭＳ ゴシック", 12 by 6 times
  // the view's font multiple, black, each on a white box) and forgets them.
  // A value that would crowd one written before it, or that the figure's
  // frame would cut, is left out. Returns how many were written.
  int Write(ViewInf* view);

  // The gathering open now, or null: meshes write their values at once.
  static CRepValueLabels* Gathering() { return s_pGathering; }

 private:
  struct Label {
    CPoint at;
    CString text;
    UINT align;
    double value;
  };
  bool m_bSeekLargest;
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

// The values that result meshes write at their nodes, laid out so that no two
// overprint. A search with tracking draws several meshes over one another:
// while a gathering is open, every mesh hands its values to it instead of
// writing them, so that they are written once after all the painted bands
// (never under a band of a later mesh) and placed together. The most telling
// value (the smallest safety factor, or the largest restraining force) is
// written first; every other value only where its text stays a space clear
// of the written ones, so at a small scale every second node carries its
// value, the extreme one always among them.
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CDC;
class ViewInf;

class CRepValueLabels {
 public:
  // seekLargest: the extreme value is the largest (restraining force).
  explicit CRepValueLabels(bool seekLargest = false) : m_bSeekLargest(seekLargest) {}

  // One node's value: its text at a device point with its text alignment,
  // and the device box of the nodes of its mesh (left, top, right, bottom as
  // the device counts them) that the value keeps inside where it can.
  void Add(CPoint at, const CString& text, UINT align, double value, const CRect& mesh);
  bool IsEmpty() const { return m_labels.empty(); }

  // Writes the values in the mesh value font ("ＭＳ ゴシック", 12 by 6 times
  // the view's font multiple, black, each on a white box) and forgets them.
  // Returns how many were written.
  int Write(ViewInf* view);

  // The gathering open now, or null: meshes write their values at once.
  static CRepValueLabels* Gathering() { return s_pGathering; }

 private:
  struct Label {
    CPoint at;
    CString text;
    UINT align;
    double value;
    CRect mesh;
  };
  bool m_bSeekLargest;
  std::vector<Label> m_labels;

  static CRepValueLabels* s_pGathering;
  friend class CRepValueGather;
};

// Opens a gathering for the drawing of several meshes; the previous one (if
// any) is open again when it ends. Write its labels before it ends.
class CRepValueGather {
 public:
  explicit CRepValueGather(bool seekLargest);
  ~CRepValueGather();
  CRepValueGather(const CRepValueGather&) = delete;
  CRepValueGather& operator=(const CRepValueGather&) = delete;
  CRepValueLabels& Labels() { return m_labels; }

 private:
  CRepValueLabels m_labels;
  CRepValueLabels* m_pPrevious;
};

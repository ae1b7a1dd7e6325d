// The table of input co-ordinates of a report: one row per x of the existing
// terrain, the planned terrain, the water level and the slip surface, with
// the y of each shape at that x and the point's index in its shape.
#pragma once

#include "platform/core/arrays.h"
#include "platform/core/object.h"

class CPrnInpZahyoRow : public CObject {
 public:
  CPrnInpZahyoRow();
  ~CPrnInpZahyoRow() override = default;

  double x;
  double yHara;    // existing terrain
  double yKeikaku; // planned terrain
  double ySuii;    // water level
  double ySuberi;  // slip surface
  int iHara = -1;
  int iKeikaku = -1;
  int iSuberi = -1;
};

class CPrnInpZahyo : public CObject {
 public:
  CPrnInpZahyo() = default;
  ~CPrnInpZahyo() override { RemoveAll(); }
  CPrnInpZahyo(const CPrnInpZahyo&) = delete;
  CPrnInpZahyo& operator=(const CPrnInpZahyo&) = delete;

  void Add(CPrnInpZahyoRow* row) { m_rows.Add(row); }
  // A new row at x with the given values (no value and -1 where unset).
  CPrnInpZahyoRow* Add(double x, double yHara, double yKeikaku, double ySuii, double ySuberi, int iHara,
                       int iKeikaku, int iSuberi);
  // Empties the table, deleting the rows when it owns them.
  void RemoveAll();
  int GetSize() const { return m_rows.GetSize(); }
  // Null outside the table.
  CPrnInpZahyoRow* GetAt(int i) const;
  void SetOwnsRows(bool owns) { m_bOwns = owns; }
  // Sorts the rows by x ascending, rows of one x keeping their order.
  void SortByX();

 private:
  CTypedPtrArray<CPtrArray, CPrnInpZahyoRow*> m_rows;
  bool m_bOwns = true;
};

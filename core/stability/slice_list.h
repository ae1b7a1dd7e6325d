// The slices of the sliding mass above one slip surface of a case, left to
// right, with the totals of the last calculation.
#pragma once

#include "core/stability/result_slice.h"
#include "core/stability/slice.h"
#include "platform/core/arrays.h"

class CCase;
class CShapeArray;
class CSpSuberi;
class CSpSuii;
class ViewInf;
struct SHOWINFO;

class CSliceList {
 public:
  explicit CSliceList(bool ownsSlices = true) : m_ownsSlices(ownsSlices) {}
  ~CSliceList();
  CSliceList(const CSliceList&) = delete;
  CSliceList& operator=(const CSliceList&) = delete;

  // Builds the slices of the case's section on the slip surface (null
  // arguments: the case's own strata, water line and slip surface). 0 when
  // no slice can be made.
  int CreateSlice(CCase* c, CShapeArray* strata, CSpSuii* water, CSpSuberi* slip);
  // Deletes the slices it owns and empties the list.
  void RemoveAll();
  int GetSize() const { return m_slices.GetSize(); }
  // Null outside the list.
  CSlice* GetSlicePtr(int i) const;
  // Takes a slice at the end (owned when the list owns its slices).
  void Add(CSlice* s) { m_slices.Add(s); }
  // The slice information that info selects.
  void Draw(ViewInf* view, SHOWINFO* info);

  double GetTotalT(int quake) const { return quake ? m_total.Tq : m_total.T; }
  double GetTotalTe() const { return m_total.Te; }
  double GetTotalS() const { return m_total.S; }
  double GetTotalSe() const { return m_total.Se; }
  RESULTSLICE& GetTotal() { return m_total; }

 private:
  bool m_rightUpper = false;
  CTypedPtrArray<CPtrArray, CSlice*> m_slices;
  bool m_ownsSlices = true;
  RESULTSLICE m_total;
};

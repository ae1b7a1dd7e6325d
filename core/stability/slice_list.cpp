#include "core/stability/slice_list.h"

#include "platform/core/not_built.h"

CSliceList::~CSliceList() { RemoveAll(); }

void CSliceList::RemoveAll() {
  if (m_ownsSlices)
    for (int i = 0; i < m_slices.GetSize(); ++i) delete m_slices.GetAt(i);
  m_slices.RemoveAll();
}

CSlice* CSliceList::GetSlicePtr(int i) const {
  if (i < 0 || i >= m_slices.GetSize()) return nullptr;
  return m_slices.GetAt(i);
}

int CSliceList::CreateSlice(CCase*, CShapeArray*, CSpSuii*, CSpSuberi*) {
  RemoveAll();
  return NotBuiltYet("分割片の作成");
}

void CSliceList::Draw(ViewInf*, SHOWINFO*) { NotBuiltYet("分割片情報の描画"); }

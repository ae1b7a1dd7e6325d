#include "core/stability/slice.h"

#include "core/geometry/arc.h"

CSlice::~CSlice() {
  if (!m_ownsLines) return;
  for (int i = 0; i < m_lines.GetSize(); ++i) delete m_lines.GetAt(i);
  delete m_pArc;
}

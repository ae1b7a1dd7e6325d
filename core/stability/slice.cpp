#include "core/stability/slice.h"

#include "core/geometry/arc.h"
#include "platform/core/not_built.h"

CSlice::~CSlice() {
  if (!m_ownsLines) return;
  for (int i = 0; i < m_lines.GetSize(); ++i) delete m_lines.GetAt(i);
  delete m_pArc;
}

// The slice geometry arrives with the slice calculation.
double CSlice::GetLength() const {
  NotBuiltYet("分割片の形状");
  return NO_VALUE;
}

double CSlice::GetBottomY(double) const {
  NotBuiltYet("分割片の形状");
  return NO_VALUE;
}

double CSlice::GetDepthLeft() const {
  NotBuiltYet("分割片の形状");
  return NO_VALUE;
}

double CSlice::GetDepthRight() const {
  NotBuiltYet("分割片の形状");
  return NO_VALUE;
}

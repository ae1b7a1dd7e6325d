// The required restraining force Pr of stored search results, worked out
// again from their stored S and T when the planned safety factor or the
// formula of Pr changes after the search.
#include "core/case/case.h"
#include "core/stability/arc_set.h"
#include "core/stability/circle/slice_formulas.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/no_value.h"

double CRepPoint::PrFor(int cs, double fsp) const {
  const int c = Case(cs);
  if (m_Fs[c] == NO_VALUE || m_S[c] == NO_VALUE || m_T[c] == NO_VALUE || !(fsp > 0)) return NO_VALUE;
  const bool divide = CCase::IsSikiBunbo() != 0;
  return slice_formula::ResultPr(slice_formula::RequiredForce(divide, m_T[c], m_S[c], fsp));
}

void CRepPoint::RenewPr(double fsp, double fspQuake) {
  m_Pr[0] = PrFor(0, fsp);
  m_Pr[1] = PrFor(1, fspQuake);
  for (CRepPoint* child : m_children)
    if (child != nullptr) child->RenewPr(fsp, fspQuake);
}

void CRepMesh::RenewPr(double fsp, double fspQuake) {
  for (Column* col : m_rows) {
    if (col == nullptr) continue;
    for (CRepPoint* node : *col)
      if (node != nullptr) node->RenewPr(fsp, fspQuake);
  }
}

void CRepEngine::RenewPr(double fsp, double fspQuake) {
  if (!m_pResultMesh) return;
  m_pResultMesh->RenewPr(fsp, fspQuake);
  if (m_pChildMesh) {
    for (int i = 0; i < m_pChildMesh->GetSize(); ++i) {
      CArcSetRadius* child = m_pChildMesh->GetChild(i);
      if (CRepMesh* mesh = child ? child->GetResultMesh() : nullptr) mesh->RenewPr(fsp, fspQuake);
    }
  }
  // The display filter and the contours take Pr: the list and the lines
  // follow the new values, in the order the list had.
  SerialCurrent();
  SortSerial(0);
  RemakeContour();
}

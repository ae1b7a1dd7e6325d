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

bool CRepPoint::RenewPr(double fsp, double fspQuake) {
  const double renewed[2] = {PrFor(0, fsp), PrFor(1, fspQuake)};
  bool changed = false;
  for (int c = 0; c < 2; ++c) {
    changed = changed || renewed[c] != m_Pr[c];
    m_Pr[c] = renewed[c];
  }
  for (CRepPoint* child : m_children)
    if (child != nullptr && child->RenewPr(fsp, fspQuake)) changed = true;
  return changed;
}

bool CRepMesh::RenewPr(double fsp, double fspQuake) {
  bool changed = false;
  for (Column* col : m_rows) {
    if (col == nullptr) continue;
    for (CRepPoint* node : *col)
      if (node != nullptr && node->RenewPr(fsp, fspQuake)) changed = true;
  }
  return changed;
}

bool CRepEngine::RenewPr(double fsp, double fspQuake) {
  if (!m_pResultMesh) return false;
  bool changed = m_pResultMesh->RenewPr(fsp, fspQuake);
  if (m_pChildMesh) {
    for (int i = 0; i < m_pChildMesh->GetSize(); ++i) {
      CArcSetRadius* child = m_pChildMesh->GetChild(i);
      CRepMesh* mesh = child ? child->GetResultMesh() : nullptr;
      if (mesh && mesh->RenewPr(fsp, fspQuake)) changed = true;
    }
  }
  if (!changed) return false;
  // The display filter and the contours take Pr: the list and the lines
  // follow the new values, in the order the list had.
  SerialCurrent();
  SortSerial(0);
  RemakeContour();
  return true;
}

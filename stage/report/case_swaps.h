// The case's shapes and representative slip replaced for the time a report
// figure is drawn or a chapter prints, and put back when the swap ends.
#pragma once

#include <memory>

#include "core/case/case.h"
#include "core/geometry/shape_array.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"

namespace report_swaps {

// The case's active shape of a kind replaced by another one while a figure
// is drawn or a table prints; the case keeps owning its own shape.
class ShapeSwap {
 public:
  ShapeSwap(CCase* c, int kind, CShape* shape) : m_case(c), m_kind(kind) {
    CShapeArray* shapes = c->GetSpArray(kind);
    CShape* active = c->GetActiveShape(kind);
    if (!shape || !shapes || !active) return;
    for (int i = 0; i < shapes->GetSize(); ++i)
      if (shapes->GetAt(i) == active) m_index = i;
    if (m_index < 0) return;
    m_old = active;
    c->SetShape(kind, shape, m_index, false);
  }
  ~ShapeSwap() {
    if (m_old) m_case->SetShape(m_kind, m_old, m_index, false);
  }
  ShapeSwap(const ShapeSwap&) = delete;
  ShapeSwap& operator=(const ShapeSwap&) = delete;

 private:
  CCase* m_case;
  int m_kind;
  int m_index = -1;
  CShape* m_old = nullptr;
};

// The case's representative slip replaced by another one (owned by the swap
// until the case takes it; null shows none) while a figure is drawn or a table prints; the
// case's own slip is kept aside, not copied, and put back afterwards.
class RepSlipSwap {
 public:
  RepSlipSwap(CCase* c, std::unique_ptr<CSpSuberi> shown) : m_case(c), m_saved(c->ReleaseSuberiRep()) {
    c->SetSuberiRep(shown.release());
  }
  ~RepSlipSwap() { m_case->SetSuberiRep(m_saved); }
  RepSlipSwap(const RepSlipSwap&) = delete;
  RepSlipSwap& operator=(const RepSlipSwap&) = delete;

 private:
  CCase* m_case;
  CSpSuberi* m_saved;
};

// A slip surface of the case as a new object, null for none.
inline std::unique_ptr<CSpSuberi> SlipCopy(CShape* slip) {
  if (auto* work = dynamic_cast<CSpSuberiWork*>(slip)) return std::unique_ptr<CSpSuberi>(work->TransSpSlide(0xFFFFFFFF));
  if (auto* plain = dynamic_cast<CSpSuberi*>(slip)) return std::unique_ptr<CSpSuberi>(static_cast<CSpSuberi*>(plain->Copy()));
  return nullptr;
}

}  // namespace report_swaps

// Every number a search stores, in the order its readers meet it: each mesh
// node by node with its trials in order (centre, radius, depth, safety
// factors, required forces and force sums, the reinforced and back-analysis
// values of those kinds, the slip surface's vertices and flags), so that two
// runs can be compared bit for bit and the first number where they part
// named.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "core/section/suberi_work.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"

namespace stored_trials {

inline void AddTrial(std::vector<double>& out, const CRepPoint* p) {
  if (!p) return out.push_back(-1);
  for (double v : {p->GetPoint().x, p->GetPoint().y, p->GetRadius(), p->GetDepth(), p->m_Fs[0], p->m_Fs[1],
                   p->m_Pr[0], p->m_Pr[1], p->m_S[0], p->m_S[1], p->m_T[0], p->m_T[1]})
    out.push_back(v);
  if (auto* h = dynamic_cast<const CRepPointHokyo*>(p)) {
    for (int m = 0; m < 2; ++m)
      for (double v : {h->m_FsAfter[m], h->m_Sr[m], h->m_Sh[m], h->m_Ss[m], h->m_Tau[m], h->m_Td[m]})
        out.push_back(v);
    out.push_back(h->m_To);
    out.push_back(h->m_nHanJudge);
  }
  if (auto* g = dynamic_cast<const CRepPointGyaku*>(p))
    for (double v : {g->m_C0, g->m_Fai0, g->m_TanFai0, g->m_SumSFixed, g->m_SumT, g->m_SumL, g->m_SumNU})
      out.push_back(v);
  const CSpSuberiWork* slide = p->GetSlide();
  out.push_back(slide ? slide->GetSize() : -1);
  for (int k = 0; slide && k < slide->GetSize(); ++k) {
    out.push_back(slide->GetAt(k)->x);
    out.push_back(slide->GetAt(k)->y);
    out.push_back(slide->GetAt(k)->flag);
  }
}

inline void AddMesh(std::vector<double>& out, const CRepMesh* mesh) {
  if (!mesh) return out.push_back(-1);
  out.push_back(mesh->GetSizeX());
  out.push_back(mesh->GetSizeY());
  out.push_back(mesh->IsInterrupt() ? 1 : 0);
  for (int iy = 0; iy < mesh->GetSizeY(); ++iy)
    for (int ix = 0; ix < mesh->GetSizeX(); ++ix) {
      const CRepPoint* node = mesh->GetRepPoint(ix, iy);
      if (!node) {
        out.push_back(-2);
        continue;
      }
      out.push_back(node->GetChildSize());
      for (int i = 0; i < node->GetChildSize(); ++i) AddTrial(out, node->GetChild(i));
    }
}

// The two lists bit for bit; the first index where they part.
inline void ExpectSameBits(const std::vector<double>& a, const std::vector<double>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i)
    if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) {
      ADD_FAILURE() << "the results part at number " << i << ": " << a[i] << " vs " << b[i];
      return;
    }
}

}  // namespace stored_trials

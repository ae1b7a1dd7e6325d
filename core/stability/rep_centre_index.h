#pragma once

#include <vector>

#include "core/geometry/dpoint.h"

class CRepMesh;

// The centres of the nodes of several result meshes, kept sorted by x so
// that asking whether a centre is already taken costs a binary search
// instead of a scan of every node of every mesh. Two centres are the same
// when CDPoint equality says so (closer than its tolerance).
class CRepCentreIndex {
 public:
  // Takes in every node of the mesh (empty slots have no centre).
  void Add(const CRepMesh& mesh);
  bool Contains(const CDPoint& p) const;
  int GetSize() const { return static_cast<int>(m_points.size()); }

 private:
  std::vector<CDPoint> m_points;  // ascending x
};

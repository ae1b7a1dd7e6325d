// The search mesh's slip circles (CRepMesh::SetDrawEnko) off while a figure
// is drawn without them, and the switch given back as it was found when the
// figure ends, however it ends.
#pragma once

#include "core/stability/rep_mesh.h"

class CirclesOff {
 public:
  explicit CirclesOff(bool off = true) : saved_(CRepMesh::IsDrawEnko()) {
    if (off) CRepMesh::SetDrawEnko(0);
  }
  ~CirclesOff() { CRepMesh::SetDrawEnko(saved_); }
  CirclesOff(const CirclesOff&) = delete;
  CirclesOff& operator=(const CirclesOff&) = delete;

 private:
  int saved_;
};

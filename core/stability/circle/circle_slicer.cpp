#include "core/stability/circle/circle_slicer.h"

namespace circle {

struct Slicer::Data {};

Slicer::Slicer(CCase*) : m_data(new Data) {}

Slicer::~Slicer() { delete m_data; }

int Slicer::Build(const Piece&, Slices*) { return -1; }

}  // namespace circle

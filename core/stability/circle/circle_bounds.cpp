#include "core/stability/circle/circle_bounds.h"

namespace circle {

struct Bounds::Data {};

Bounds::Bounds(CCase*) : m_data(new Data) {}

Bounds::~Bounds() { delete m_data; }

bool Bounds::Build(const Piece&, Piece*, std::vector<double>*) { return false; }

}  // namespace circle

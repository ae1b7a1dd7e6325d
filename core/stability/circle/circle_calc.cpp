#include "core/stability/circle/circle_calc.h"

namespace circle {

struct Calc::Data {};

Calc::Calc(CCase*, CRepEngine*, int) : m_data(new Data) {}

Calc::~Calc() { delete m_data; }

bool Calc::Usable() const { return false; }

bool Calc::PassesStrata(const Slices&) const { return false; }

void Calc::Fill(Slices&, CRepPoint*) {}

}  // namespace circle

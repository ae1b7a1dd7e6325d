// The example's cross-section and its stage-1 search (see make_example.cpp
// for the values chosen).
#pragma once

class CCase;

namespace example {

// The section of case No.1: existing and planned ground, two stratum lines
// that reach the existing ground, the water line, the crest load, the
// planned safety factors and the search grid; the strata recognised under
// the existing ground (the planned strata cut from them) with their soil
// constants. False when the recognition failed.
bool BuildSection(CCase& c);

// Runs the stage-1 search and registers slips A, B and C as the result list
// registers ticked results. False when the search gave nothing to register.
bool RunStageOne(CCase& c);

}  // namespace example

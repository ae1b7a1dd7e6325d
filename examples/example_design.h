// The example's design after stage 1: the stage-2 conditions, the
// arrangement run with its estimate and facing check and the decision, the
// stage-3 check after reinforcement and the stage-4 construction-stage
// checks, each step as its command's dialog does it (see make_example.cpp
// for the values chosen).
#pragma once

class CCase;
class CKikaku;
class CPartsPeculiar;

namespace example {

// The facings of the two cases: the cast frame of No.1, the sprayed
// concrete facing of No.2.
enum class Facing { kCastFrame, kSprayedConcrete };

// The member specification and its conditions, the slope areas, the
// arrangement and length conditions, the facing conditions and the estimate
// conditions of the construction method 切土補強土工法.
void SetStageTwo(CCase& c, CKikaku& catalogue, CPartsPeculiar& parts, Facing facing);

// The arrangement run with the estimate ticked, then the decision on the
// cheapest arrangement of the result list. False when the run was refused
// or found no arrangement.
bool RunArrangement(CCase& c, CKikaku& catalogue, CPartsPeculiar& parts);

// The stage-3 search over the decided arrangement, its lowest safety factor
// registered. False when it gave nothing.
bool RunStageThree(CCase& c);

// The stage-4 conditions and the simple, basic and automatic checks.
// False when a check was refused or gave no step.
bool RunStageFour(CCase& c);

}  // namespace example

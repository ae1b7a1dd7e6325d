// The question that stands between a search's stored results and what
// replaces or changes their conditions: "前回の計算結果をクリアしますか？".
// The calculation commands of stages 1 and 3 ask it before a new search,
// and a change of a search's secondary tracking asks it while the results
// are stored.
#pragma once

class CCase;
class CRepEngine;

namespace search {
// The stage whose search the engine is: 1 or 3, else 0 (stage 4, whose
// steps take their searches' results away, and the back-analysis).
int SearchStageOf(CCase* c, const CRepEngine* engine);
// Asks the question; Yes clears the stage's search results and what was
// worked from them (stage 1: its slips A, B and C and every result from
// stage 2 on; stage 3: its registered slips) and marks the project
// modified. Whether the answer was Yes.
bool AskClearSearchResults(CCase* c, int stage);
}  // namespace search

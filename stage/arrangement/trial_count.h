// The number of trial arrangements that the arrangement and length dialogs
// show ("検討数", "総検討数"): a scratch stage-2 engine holds the dialog's
// values, takes the spec ranges of the case's engine and counts; the case's
// engine is never touched.
#pragma once

class CKikaku;
class CStg2Engine;

namespace arrange {
// The length type and the insertion-length and L2 ranges of the engine.
void TakeLengths(CStg2Engine& scratch, const CStg2Engine& engine);
// The arrangement conditions the count of the length dialogs depends on:
// SH range, list mode and list, rows, angle with its perpendicular flag,
// the layout and the method record.
void TakeArrangement(CStg2Engine& scratch, const CStg2Engine& engine);
// Normalises the scratch engine, gives it the engine's spec ranges and
// answers patterns of the method × specifications of the catalogue, 0 when
// negative or without an engine.
int CountTrials(CStg2Engine& scratch, const CStg2Engine* engine, CKikaku* catalogue, int methodType);
}  // namespace arrange

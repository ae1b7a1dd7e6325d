// The row slots of a construction-step table (slots 31-41), shared by the
// stage-4 report and chapter 5 of the design-method report: dashes for a
// step without result or with its result hidden, the installed rows
// (1-based, " 0" when none of the covered rows is installed), the count or
// "－", the judgement against the planned safety factor, and the mark of a
// repeated elevation. The caller writes the step number (slot 30).
#pragma once

class CStageBase;
class CStg4DanInfo;

void FillConstructionStepRow(CStageBase& stage, const CStg4DanInfo& dan, double fsp, bool arc, bool mark);

// The question that stands between a search's stored results and what
// replaces or changes their conditions. The calculation commands of stages
// 1 and 3 ask "前回の計算結果をクリアしますか？" before a new search; a change
// of a search's conditions (its secondary tracking, its range kept with the
// range window's OK, the copy of the previous stage's conditions) asks,
// while results are stored, which results go with them.
#pragma once

#include "core/case/result_inputs.h"
#include "platform/core/cstring.h"

class CCase;
class CRepEngine;

namespace search {
// The stage whose search the engine is: 1 or 3, else 0 (stage 4, whose
// steps take their searches' results away, and the back-analysis).
int SearchStageOf(CCase* c, const CRepEngine* engine);
// Asks "前回の計算結果をクリアしますか？"; Yes clears the stage's search
// results (ClearSearchResults). Whether the answer was Yes.
bool AskClearSearchResults(CCase* c, int stage);
// The line that says what changes, then what goes on Yes: in stage 1
// "第１ステージ以降の計算結果をすべてクリアしますか？" (the search, its slips
// and every result from stage 2 on), in stage 3
// "第３ステージの計算結果をクリアしますか？" (the search and its slips), in
// stage 4 "第４ステージの計算結果をクリアしますか？" (the excavation steps'
// results).
CString ConditionQuestion(const char* change, int stage);
// The question asked (Yes/No); nothing is cleared. Whether it was Yes.
bool AskYes(const CString& question);
// The question asked with Yes, No and ｷｬﾝｾﾙ; nothing is cleared. IDYES,
// IDNO, else IDCANCEL (also for a box closed without an answer).
int AskYesNoCancel(const CString& question);
// What a range window's OK does with the settings it would keep.
enum class KeptSettings { kKeep, kPutBack, kStay };
// Before a range window's OK keeps settings that differ (changed) from those
// the stored results of the engine's stage were worked with, asks
// ConditionQuestion(change, stage) with Yes, No and ｷｬﾝｾﾙ: Yes keeps them
// and sets clearOnOK to the stage, whose results the OK then clears
// (ClearRangeResults); No puts back the settings of the opening; ｷｬﾝｾﾙ stays
// in the window. In stage 1 the back-analysis results count too, asked
// about when the OK would give their engine other settings (backChanged).
// In stage 4 (the engine the excavation steps search with) the stored
// results are those of the steps of every check mode, each of which
// searches with the range and its slip end at the face. Nothing is asked,
// and they are kept, when nothing changes under stored results, the engine
// is no stage's search, or clearOnOK already holds a Yes.
KeptSettings AskAboutKeptSettings(CCase* c, const CRepEngine* engine, const char* change, bool changed,
                                  bool backChanged, int& clearOnOK);
// Whether an OK that gives the back-analysis engine (back, or none) the
// settings of kept, as stage 1's range windows do, changes the settings of
// that shape its results were worked with.
bool ChangesBackAnalysis(CRepEngine* back, CRepEngine& kept, SearchShape shape);
// What a Yes to AskAboutKeptSettings clears: ClearSearchResults, and in
// stage 1 the back-analysis results too; in stage 4 the steps of the
// simple, basic and automatic checks, and the results of the manual
// check's steps (its steps, the editor's input, stay). The project is
// marked modified.
void ClearRangeResults(CCase* c, int stage);
// What a Yes clears: stage 1 its search, its slips A, B and C and every
// result from stage 2 on; stage 3 its search and its registered slips. The
// project is marked modified.
void ClearSearchResults(CCase* c, int stage);
}  // namespace search

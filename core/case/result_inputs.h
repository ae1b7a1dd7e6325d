// What a case's calculated results rest on, and the question asked when it
// changes under them: the terrain (ground lines, strata, slip surfaces,
// water lines, loads, the tension crack), the soil constants of the strata
// and the specified strengths. Results computed before such a change no
// longer belong to the case's input; the person decides whether they go.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/cstring.h"

class CCase;
class CHanJouken;
class CHokyoPattern;
class CRepEngine;
class CStg2Engine;
class CTisoProp;

// True when the case holds a result of the stage or a later one: from stage 1
// a search or a specified-slip safety factor; from stage 2 the arrangement's
// candidates or the decided arrangement; from stage 3 a check after
// reinforcement (its mesh or its listed slips) or one during construction.
bool HasResults(CCase& c, int fromStage = 1);

// "<what>が変更されました。\n第１ステージ以降の計算結果をすべてクリアしますか？" (Yes/No; "第２ステージ"
// when fromStage is 2, and so on up to "第４ステージ"), asked only when the case holds results of that stage
// or a later one; Yes clears them and has the view redrawn, so that nothing
// cleared stays drawn. True when they were cleared.
bool AskClearResultsAfterChange(CCase& c, const CString& what, int fromStage = 1);

// Before a change of a condition the results of the cases were worked with
// (a setting shared by all of them, or one case's): true when it may go
// ahead, because no case holds results of that stage or a later one, or
// because the same question was answered Yes (they are then cleared from
// every case); false on No, with every result kept.
bool ConfirmClearAfterChange(const std::vector<CCase*>& cases, const CString& what, int fromStage = 1);

// The same question asked ahead of a step that may still be cancelled after
// it: true when the step may go ahead, with the cases whose results are to
// go in toClear (empty when none holds any); nothing is cleared yet.
// ClearResultsFrom clears them once the step is taken.
bool AskClearAfterChange(const std::vector<CCase*>& cases, const CString& what, int fromStage,
                         std::vector<CCase*>& toClear);
void ClearResultsFrom(const std::vector<CCase*>& cases, int fromStage);

// The terrain the results are computed from, as bytes to compare: every
// shape of kinds 0-6 with its points, values, strengths and styles, the
// shapes the calculations take (existing and planned ground, slip surface,
// water line, crack) and whether the existing ground is used. Names and
// flag texts are left out: renaming changes no result.
std::string TerrainInputBytes(CCase& c);

// True when two soil-constant records give the same stability results: unit
// weights, φ, C and C0, the strength increase and the no-pass flag (names,
// colours and the skin friction of the members are not among them).
bool SameSoilForStability(const CTisoProp& a, const CTisoProp& b);

// True when two records give the members the same pull-out resistance: the
// ultimate skin friction τp (the ground kind and N value count only through
// the τp they give). The arrangement and every check after it take it.
bool SameSkinFriction(const CTisoProp& a, const CTisoProp& b);

// True when two sets of facing conditions are the same in every value that
// is stored (the arrangement's facing check and costs and the facing check
// after reinforcement take them).
bool SameFacingConditions(const CHanJouken& a, const CHanJouken& b);

// The stage-2 conditions an arrangement is worked from, as bytes to compare:
// every stored setting of the engine (spacings, rows, angles, lengths, the
// specs tried, the member conditions, the method's own conditions, the
// areas) and the slips counted for L2. How the result list is filtered and
// sorted is left out: it changes no result.
std::string Stage2ConditionBytes(const CStg2Engine& e);

// The settings a search of either shape runs with, as bytes to compare:
// the no-pass strata, the valid range and the pass and no-pass lines; for
// circles which method is selected, every circle method's ranges, pitches,
// secondary tracking and centre polygon and the several-points settings;
// for straight lines the trial sets, the head coordinates, the head mode
// and the single set of stage 4. Its results and the other shape's
// settings are left out.
enum class SearchShape { kCircle, kLine };
std::string SearchSettingBytes(CRepEngine& e, SearchShape shape);

// True when two arrangements are the same in every value that is stored
// (the list's mark aside).
bool SameArrangement(const CHokyoPattern& a, const CHokyoPattern& b);

// True when the check after reinforcement and the steps during construction
// would be worked from the same arrangement: the same rows in use (heads,
// bottoms, lengths, angles, spacings, drilling diameters), the same spacings,
// row count, angle and length condition, the same member specs and head
// parts, and the same facing chosen by the governing check. What deciding
// changes in the decided copy (the facing set it keeps, the estimate, the
// safety factors worked out again) does not count, so the decided
// arrangement, also as saved and read back, is the same as the candidate it
// was decided from.
bool SameArrangementToWorkFrom(CHokyoPattern& a, CHokyoPattern& b);

// The stage-2 conditions as a dialog found them, kept while its OK writes
// the new ones into the engine. Confirm then decides whether the dialog may
// close.
class CStage2ConditionsKept {
 public:
  CStage2ConditionsKept(CCase* c, CStg2Engine* e);
  ~CStage2ConditionsKept();
  CStage2ConditionsKept(const CStage2ConditionsKept&) = delete;
  CStage2ConditionsKept& operator=(const CStage2ConditionsKept&) = delete;

  // True when the dialog may close: nothing the results rest on changed,
  // the case holds no result from stage 2 on, or the question about them
  // ("<what>が変更されました。…第２ステージ以降…") was answered Yes and they
  // were cleared. False on No: the engine has its settings back as they
  // were and every result is kept.
  bool Confirm(const CString& what);

 private:
  CCase* case_;
  CStg2Engine* engine_;
  std::unique_ptr<CStg2Engine> kept_;
  std::string before_;
};

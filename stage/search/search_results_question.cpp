#include "stage/search/search_results_question.h"

#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_messages.h"

namespace search {

int SearchStageOf(CCase* c, const CRepEngine* engine) {
  if (!c || !engine) return 0;
  if (engine == c->GetStg1RepEng()) return 1;
  if (engine == c->GetStg3RepEng()) return 3;
  return 0;
}

bool AskClearSearchResults(CCase* c, int stage) {
  if (!c || (stage != 1 && stage != 3)) return false;
  if (!AskYes("前回の計算結果をクリアしますか？")) return false;
  ClearSearchResults(c, stage);
  return true;
}

CString ConditionQuestion(const char* change, int stage) {
  const char* line = stage == 1   ? "第１ステージ以降の計算結果をすべてクリアしますか？"
                     : stage == 4 ? "第４ステージの計算結果をクリアしますか？"
                                  : "第３ステージの計算結果をクリアしますか？";
  return CString(change) + "\n" + line;
}

bool AskYes(const CString& question) { return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES; }

int AskYesNoCancel(const CString& question) {
  const int answer = AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONQUESTION);
  return answer == IDYES || answer == IDNO ? answer : IDCANCEL;
}

namespace {
// The check mode whose steps are made beforehand by the excavation-elevation
// editor: the steps are its input, their searches' results are what goes.
constexpr int kManualMode = 2;

// The stage a range window's engine searches for: 1 or 3, or 4 for the
// search the excavation steps run.
int RangeStageOf(CCase* c, const CRepEngine* engine) {
  if (const int stage = SearchStageOf(c, engine)) return stage;
  return c && engine && engine == c->GetStg4RepEng() ? 4 : 0;
}

// Whether a step of any check mode holds a result of its search: every mode
// searches each step with the stage-4 range and its slip end at the face.
bool HasStage4StepResults(CCase* c) {
  if (!c) return false;
  const CStg4Engine* stg4 = c->GetStg4EnginePtr();
  for (int mode = 0; mode < CStg4Engine::MODE_COUNT; ++mode) {
    if (mode != kManualMode) {
      if (!stg4->IsResultEmpty(mode)) return true;
      continue;
    }
    for (int i = 0; i < stg4->GetDanSize(mode); ++i) {
      const CStg4DanInfo* step = stg4->GetDanInfo(i, mode);
      if (step && (step->ResultMesh || step->MinSlip || step->MinFs != NO_VALUE || step->IsKekka())) return true;
    }
  }
  return false;
}

// The steps of the simple, basic and automatic checks, which their loops
// make, go; the manual steps keep their elevations and members and lose
// their results.
void ClearStage4StepResults(CCase* c) {
  if (!c) return;
  CStg4Engine* stg4 = c->GetStg4EnginePtr();
  for (int mode = 0; mode < CStg4Engine::MODE_COUNT; ++mode) {
    if (mode != kManualMode) {
      stg4->EmptyDanInfo(mode);
      continue;
    }
    for (int i = 0; i < stg4->GetDanSize(mode); ++i)
      if (CStg4DanInfo* step = stg4->GetDanInfo(i, mode)) step->EmptyResult();
  }
  stg4->SetSelDanInfoPtr(nullptr, -1);
  stg4->SetDlgDanInfoPtr(nullptr, -1);
}
}  // namespace

KeptSettings AskAboutKeptSettings(CCase* c, const CRepEngine* engine, const char* change, bool changed,
                                  bool backChanged, int& clearOnOK) {
  const int stage = RangeStageOf(c, engine);
  if (stage == 0 || clearOnOK) return KeptSettings::kKeep;
  const bool searchResults = changed && (stage == 4 ? HasStage4StepResults(c) : engine->GetTotalSize() > 0);
  const bool backResults = stage == 1 && backChanged && !c->GetStg1EnginePtr()->IsResultEmptyGyaku();
  if (!searchResults && !backResults) return KeptSettings::kKeep;
  switch (AskYesNoCancel(ConditionQuestion(change, stage))) {
    case IDYES: clearOnOK = stage; return KeptSettings::kKeep;
    case IDNO: return KeptSettings::kPutBack;
    default: return KeptSettings::kStay;
  }
}

bool ChangesBackAnalysis(CRepEngine* back, CRepEngine& kept, SearchShape shape) {
  if (!back) return false;
  CRepEngine before, after;
  for (CRepEngine* e : {&before, &after}) {
    e->CopyKeijyouSet(back);
    e->CopySecondSet(back);
  }
  after.CopyKeijyouSet(&kept);
  return SearchSettingBytes(before, shape) != SearchSettingBytes(after, shape);
}

void ClearRangeResults(CCase* c, int stage) {
  if (c && stage == 4) {
    ClearStage4StepResults(c);
    stage::SendModified();
    return;
  }
  if (c && stage == 1) c->GetStg1RepGyakuEng()->DeleteResultAll();
  ClearSearchResults(c, stage);
}

void ClearSearchResults(CCase* c, int stage) {
  if (!c || (stage != 1 && stage != 3)) return;
  if (stage == 1) {
    c->GetStg1RepEng()->DeleteResultAll();
    for (int i = 0; i < 3; ++i) c->SetSuberiST1(i, nullptr, true);
    c->EmptyAllResult(2);
  } else {
    c->GetStg3RepEng()->DeleteResultAll();
    c->SetNullSuberiST3();
  }
  stage::SendModified();
}

}  // namespace search

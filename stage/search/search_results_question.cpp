#include "stage/search/search_results_question.h"

#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg1_engine.h"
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
  return CString(change) + "\n" +
         (stage == 1 ? "第１ステージ以降の計算結果をすべてクリアしますか？" : "第３ステージの計算結果をクリアしますか？");
}

bool AskYes(const CString& question) { return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES; }

int AskYesNoCancel(const CString& question) {
  const int answer = AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONQUESTION);
  return answer == IDYES || answer == IDNO ? answer : IDCANCEL;
}

KeptSettings AskAboutKeptSettings(CCase* c, const CRepEngine* engine, const char* change, bool changed,
                                  bool backChanged, int& clearOnOK) {
  const int stage = SearchStageOf(c, engine);
  if (stage == 0 || clearOnOK) return KeptSettings::kKeep;
  const bool searchResults = changed && engine->GetTotalSize() > 0;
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

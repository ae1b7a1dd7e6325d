// The report writers of the report types whose chapters are not in the
// program yet: each says so, opens no template, and the run writes nothing.
// The stage-1 chapters not in yet are told once a report and left out.
#include "platform/core/not_built.h"
#include "stage/word/stage_print_word.h"

// The writers in the program: the complete report, the stage-1 report, the
// estimate reports (types 1-3) and the facing report (type 5).
bool CStagePrintWord::IsWriterBuilt(int stage, int type) {
  if (type == 1 || type == 2 || type == 3 || type == 5) return true;
  return type == 0 && (stage == 0 || stage == 1);
}

void CStagePrintWord::WordStage2() { NotBuiltYet("Word出力：補強材の配置"); }
void CStagePrintWord::WordStage3() { NotBuiltYet("Word出力：補強後の安全率照査"); }
void CStagePrintWord::WordStage4() { NotBuiltYet("Word出力：施工中の安定解析"); }
void CStagePrintWord::WordStage2Myu() { NotBuiltYet("Word出力：のり面工低減係数"); }
void CStagePrintWord::WordStage1WakuKaju() { NotBuiltYet("Word出力：枠荷重計算書"); }

namespace {
const char* const kPendingFormula = "Word出力：安定解析（計算式・安定計算書）";
const char* const kPendingBack = "Word出力：安定解析（逆算）";
const char* const kPendingRepRev = "Word出力：繰り返し円弧によるCφ逆算";
const char* const kPendingSearch = "Word出力：繰り返し円弧計算（入力条件・計算結果一覧）";
const char* const kPendingRepRevSearch = "Word出力：Cφ逆算（入力条件・計算結果一覧）";
}  // namespace

void CStagePrintWord::WordStage1Formula() { WordChapterPending(kPendingFormula); }
void CStagePrintWord::WordStage1Calc() { WordChapterPending(kPendingFormula); }
void CStagePrintWord::WordStage1SpecifRev() { WordChapterPending(kPendingBack); }
void CStagePrintWord::WordStage1SpecifST() { WordChapterPending(kPendingBack); }
void CStagePrintWord::WordStage1RepRevDanmen() { WordChapterPending(kPendingRepRev); }
void CStagePrintWord::WordStage1RepRevSoil() { WordChapterPending(kPendingRepRev); }
void CStagePrintWord::WordStage1RepRevRelat() { WordChapterPending(kPendingRepRev); }
void CStagePrintWord::WordStage1RepRevDiagram() { WordChapterPending(kPendingRepRev); }
void CStagePrintWord::WordRepeatInpTitle() { WordChapterPending(kPendingSearch); }
void CStagePrintWord::WordRepeatInpArcSet(CRepEngine*) { WordChapterPending(kPendingSearch); }
void CStagePrintWord::WordRepeatInpPass(CRepEngine*) { WordChapterPending(kPendingSearch); }
void CStagePrintWord::WordRepeatInpCrack() { WordChapterPending(kPendingSearch); }
void CStagePrintWord::WordRepeatInpCalc() { WordChapterPending(kPendingSearch); }
void CStagePrintWord::WordRepeatInpOutput(CRepEngine*) { WordChapterPending(kPendingSearch); }
void CStagePrintWord::WordRepeatList() { WordChapterPending(kPendingSearch); }
void CStagePrintWord::WordRepRevInpTitle() { WordChapterPending(kPendingRepRevSearch); }
void CStagePrintWord::WordRepRevInpArcSet(CRepEngine*) { WordChapterPending(kPendingRepRevSearch); }
void CStagePrintWord::WordRepRevInpCalc() { WordChapterPending(kPendingRepRevSearch); }
void CStagePrintWord::WordRepRevInpOutput(CRepEngine*) { WordChapterPending(kPendingRepRevSearch); }
void CStagePrintWord::WordRepRevList() { WordChapterPending(kPendingRepRevSearch); }

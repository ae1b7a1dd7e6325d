// The report writers of the report types whose chapters are not in the
// program yet: each says so, opens no template, and the run writes nothing.
#include "platform/core/not_built.h"
#include "stage/word/stage_print_word.h"

// The writers in the program: the complete report, the stage-1, stage-2
// and stage-4 reports, the estimate reports (types 1-3), the facing report
// (type 5) and the frame-load sheet (type 6). Within the stage-2 report the
// non-frame method's report and the facing-check report are not in yet.
bool CStagePrintWord::IsWriterBuilt(int stage, int type) {
  if (type == 1 || type == 2 || type == 3 || type == 5 || type == 6) return true;
  return type == 0 && (stage == 0 || stage == 1 || stage == 2 || stage == 4);
}

void CStagePrintWord::WordStage2Nnf() { NotBuiltYet("Word出力：補強材の配置（ノンフレーム工法）"); }
void CStagePrintWord::WordStage3() { NotBuiltYet("Word出力：補強後の安全率照査"); }
void CStagePrintWord::WordStage2Myu() { NotBuiltYet("Word出力：のり面工低減係数"); }


// The report writers of the report types whose chapters are not in the
// program yet: each says so, opens no template, and the run writes nothing.
#include "platform/core/not_built.h"
#include "stage/word/stage_print_word.h"

// The writers in the program: the estimate reports (types 1-3) and the facing
// report (type 5); none of the writers below is in yet.
bool CStagePrintWord::IsWriterBuilt(int /*stage*/, int type) { return type == 1 || type == 2 || type == 3 || type == 5; }

void CStagePrintWord::WordStage0() { NotBuiltYet("Word出力：報告書"); }
void CStagePrintWord::WordStage1() { NotBuiltYet("Word出力：安定解析"); }
void CStagePrintWord::WordStage2() { NotBuiltYet("Word出力：補強材の配置"); }
void CStagePrintWord::WordStage3() { NotBuiltYet("Word出力：補強後の安全率照査"); }
void CStagePrintWord::WordStage4() { NotBuiltYet("Word出力：施工中の安定解析"); }
void CStagePrintWord::WordStage2Myu() { NotBuiltYet("Word出力：のり面工低減係数"); }
void CStagePrintWord::WordStage1WakuKaju() { NotBuiltYet("Word出力：枠荷重計算書"); }

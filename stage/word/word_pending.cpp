// The report writers of the report types whose chapters are not in the
// program yet: each says so, opens no template, and the run writes nothing.
#include "platform/core/not_built.h"
#include "stage/word/stage_print_word.h"

// None of the writers below is in yet; a writer that arrives answers true here.
bool CStagePrintWord::IsWriterBuilt(int /*stage*/, int type) { return type == 5; }

void CStagePrintWord::WordStage0() { NotBuiltYet("Word出力：報告書"); }
void CStagePrintWord::WordStage1() { NotBuiltYet("Word出力：安定解析"); }
void CStagePrintWord::WordStage2() { NotBuiltYet("Word出力：補強材の配置"); }
void CStagePrintWord::WordStage3() { NotBuiltYet("Word出力：補強後の安全率照査"); }
void CStagePrintWord::WordStage4() { NotBuiltYet("Word出力：施工中の安定解析"); }
void CStagePrintWord::WordEsty() { NotBuiltYet("Word出力：概算工事費"); }
void CStagePrintWord::WordEstyAsiba() { NotBuiltYet("Word出力：足場の概算工事費"); }
void CStagePrintWord::WordEstyDay() { NotBuiltYet("Word出力：施工日数"); }
void CStagePrintWord::WordStage2Myu() { NotBuiltYet("Word出力：のり面工低減係数"); }
void CStagePrintWord::WordHanReportFrameDkf() { NotBuiltYet("Word出力：台形のり枠工計算書"); }
void CStagePrintWord::WordHanReportPanel() { NotBuiltYet("Word出力：二次製品計算書"); }
void CStagePrintWord::WordHanBarListFrameDkf() { NotBuiltYet("Word出力：台形のり枠工鉄筋一覧"); }
void CStagePrintWord::WordStage1WakuKaju() { NotBuiltYet("Word出力：枠荷重計算書"); }

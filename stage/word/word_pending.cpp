// The report writers of the report types whose chapters are not in the
// program yet: each says so, opens no template, and the run writes nothing.
#include "platform/core/not_built.h"
#include "stage/word/stage_print_word.h"

// The writers in the program: the complete report, the reports of stages
// 1-4, the estimate reports (types 1-3), the μ report (type 4), the facing
// report (type 5) and the frame-load sheet (type 6).
bool CStagePrintWord::IsWriterBuilt(int stage, int type) {
  if (type >= 1 && type <= 6) return true;
  return type == 0 && stage >= 0 && stage <= 4;
}


// The sections of the complete report's reinforcement chapter that are not
// in the program yet: each is told once a report and writes nothing.
#include "stage/word/stage_print_word.h"

namespace {
const char* const kReinfSectionPending = "Word出力：報告書（補強材の設計）";
}  // namespace

void CStagePrintWord::WordStage0Resist() { WordChapterPending(kReinfSectionPending); }
void CStagePrintWord::WordStage0Shear() { WordChapterPending(kReinfSectionPending); }
void CStagePrintWord::WordStage0Check() { WordChapterPending(kReinfSectionPending); }

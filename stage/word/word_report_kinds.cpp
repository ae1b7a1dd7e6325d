// The reports the Word writer knows: every stage report and every report kind
// the view hands it. An unknown stage or kind writes nothing: the view says so
// before it asks for a file name.
#include "stage/word/stage_print_word.h"

// The complete report (stage 0), the reports of stages 1-4, the estimate
// reports (types 1-3), the μ report (type 4), the facing report (type 5)
// and the frame-load sheet (type 6).
bool CStagePrintWord::IsWriterBuilt(int stage, int type) {
  if (type >= 1 && type <= 6) return true;
  return type == 0 && stage >= 0 && stage <= 4;
}

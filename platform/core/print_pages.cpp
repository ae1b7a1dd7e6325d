#include "platform/core/print_pages.h"

#include "platform/core/output_progress.h"
#include "platform/core/ui.h"

namespace plat {

PagesPrinted PrintPagesWithProgress(int from, int to, const std::function<bool(int page)>& draw) {
  bool stopped = false;
  {
    OutputProgress progress("印刷中", "印刷", to - from + 1);
    for (int page = from; page <= to; ++page) {
      if (!progress.Page(page - from + 1)) {
        stopped = true;
        break;
      }
      if (!draw(page)) return PagesPrinted::kFailed;
    }
    // A press during the last page still stops the print: nothing is
    // finished after the window said 中止.
    if (!stopped && !progress.Poll()) stopped = true;
  }
  if (!stopped) return PagesPrinted::kAll;
  TellPrintStopped();
  return PagesPrinted::kStopped;
}

void TellPrintStopped() { Ui().MessageBox(kPrintStoppedText, "印刷", MB_OK | MB_ICONINFORMATION); }

}  // namespace plat

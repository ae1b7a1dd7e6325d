#include "platform/core/not_built.h"

#include "platform/core/format.h"
#include "platform/core/ui.h"

int NotBuiltYet(const char* feature) {
  AfxMessageBox(Format("この機能はまだ組み込まれていません。(%s)", feature ? feature : ""), MB_OK | MB_ICONERROR);
  return 0;
}

/*
 * Composes the notice and shows it as an error box; a null name leaves its brackets empty.
 */
#include "platform/core/not_built.h"

#include "platform/core/format.h"
#include "platform/core/ui.h"

CString NotBuiltText(const char* name) {
  return Format("この機能はまだ組み込まれていません。（%s）", name ? name : "");
}

int NotBuiltYet(const char* name) {
  AfxMessageBox(NotBuiltText(name), MB_OK | MB_ICONERROR);
  return 0;
}

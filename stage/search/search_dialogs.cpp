/*
 * Hands the result list its data before running it modally, then returns DoModal's result.
 */
#include "stage/search/search_dialogs.h"

#include "stage/search/enko_kekka_dlg.h"

namespace search {
int RunEnkoKekkaDlg(CCase* pCase, ViewInf* view, int stage) {
  CStage1_EnkoKekkaDlg dlg;
  dlg.SetDataPtr(pCase, view, stage);
  return static_cast<int>(dlg.DoModal());
}
}  // namespace search

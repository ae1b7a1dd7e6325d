// The contour-map block that closes the result chapters of a repeated
// slip-surface search; the map is drawn into its frame when the page prints.
#include "core/stability/rep_key.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"

void CStageBase::PrintToukouZu(CRepKey* key, int model) {
  if (!m_pInsAll) return;
  CString caption;
  if (GetStageNum() == 4)
    caption = key && key->GetContourKey() == 8 ? "解析断面図(最大抑止力)" : "解析断面図(最小安全率)";
  else
    caption = CString("解析断面図(") + (model == 0 ? "常時)" : model == 1 ? "地震時)" : "仮設)");
  SetPrintStr(40, caption);
  if (CheckPrintBottomOver(10000)) {
    KaiPage(false);
    PrintGyokan(5);
  } else {
    PrintGyokan(2);
  }
  m_pInsAll->SetPage("Enko_Kekka1.gfm", 1, model == 0 ? "6" : model == 1 ? "7" : "8");
}

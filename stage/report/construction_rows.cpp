#include "stage/report/construction_rows.h"

#include "core/stages/judgement.h"
#include "core/stages/stg4_dan_info.h"
#include "platform/core/format.h"
#include "stage/controller/stage_base.h"

void FillConstructionStepRow(CStageBase& s, const CStg4DanInfo& dan, double fsp, bool arc, bool mark) {
  // Every row writes all its slots, so no row shows a value of the row before.
  const char* dash = "    －";
  for (int slot : {32, 33, 34, 35}) s.SetPrintStr(slot, dash);
  s.SetPrintStr(36, CString());
  s.SetPrintStr(37, CString());
  s.SetPrintStr(40, "－");
  s.SetPrintStr(41, mark ? CString("※") : CString());
  s.SetPrintValue(31, dan.Hyoukou, 8, 34);
  if (dan.IsKekka() && !dan.Hide) {
    s.SetPrintValue(32, dan.CenterX, 9, 33);
    s.SetPrintValue(33, dan.CenterY, 9, 34);
    if (arc)
      s.SetPrintValue(34, dan.Radius, 9, 34);
    else
      s.SetPrintValue(34, dan.Radius, 8, 64);
    s.SetPrintValue(35, dan.MinFs, 9, 13);
    s.SetPrintStr(40, judge::FsVerdict(dan.MinFs, fsp, "－"));
  }
  int low = -1, high = -1, count = 0;
  dan.GetHokyozaiID(low, high, count);
  // A step with no member installed yet (none counted, or every counted
  // one left out) has no range of rows: "－" for both ends.
  s.SetPrintStr(36, count > 0 ? ::Format("%2d", low + 1) : CString("－"));
  s.SetPrintStr(37, count > 0 ? ::Format("%2d", high + 1) : CString("－"));
  s.SetPrintStr(38, ::Format("%2d段目掘削", dan.DigStage));
  s.SetPrintStr(39, count > 0 ? ::Format("%2d", count) : CString("－"));
}

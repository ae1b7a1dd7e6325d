// The facing lines of the search conditions of the reinforced slope: the
// reduction factor and facing family, then one line per facing range with
// its frame and bars, its SERAC panel rows or its product and size.
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/hokyo_area.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_res_tekkin.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/data_svl.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/no_value.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/facing_result_set.h"

namespace {
const char* const kFacingCondForm = "Enko_Syousa_Ichran2.gfm";

// Prints without decimals, and passes NO_VALUE as the value to leave blank.
CString FacingWholeNumber(double value, int width) {
  char buffer[256];
  return AdjustPointNumBlank(value, width, 0, NO_VALUE, buffer);
}
}  // namespace

// Prints the reduction factor and the facing family, then either the panel rows or one line per
// facing result. The result set may be null: the conditions then come from the case's
// m_JoukenCalc, and after the heading only the panel rows can still be printed.
void CStageBase::PrintJoukenHan(CHokyoPattern* pattern) {
  if (!m_pInsAll || !m_pCase || !pattern || !pattern->IsHan()) return;
  CHanResultArray* set = stage_report::ReportFacingResults(pattern);
  CHanJouken* j = set && set->m_pJouken ? set->m_pJouken : &m_pCase->GetHanManager()->m_JoukenCalc;
  if (CheckPrintBottomOver(2400)) {
    KaiPage(false);
    PrintGyokan(5);
  }
  char buffer[256];
  SetPrintStr(61, AdjustPointNumBlank(j->m_dMyu, 4, 3, NO_VALUE, buffer));
  SetPrintStr(62, j->GetHanNameGroup("%s"));
  m_pInsAll->SetPage(kFacingCondForm, 1, "2");
  CStg2Engine* stg2 = m_pCase->GetStg2EnginePtr();

  if (j->IsNijiSvl()) {
    CStringArray rows;
    pattern->GetSuiheiKankakuInfo(m_pCase, 3, 2, &rows);
    CHanDBNiji* db = set && set->m_pDBNiji ? set->m_pDBNiji : m_pCase->GetHanManager()->m_pDBNiji;
    // Rule 4 takes the panel held in the conditions for both rows. Otherwise row r takes entry r
    // from the product table, and without a table the panel keeps its default values.
    const bool own = stg2->GetIncident()->SeracRule == 4;
    for (int r = 0; r < 2; ++r) {
      // Row 0 reads entry 4 of the list and row 1 entry 3, so the list is read backwards. A count
      // of "0" drops the row.
      const CString count = 4 - r < rows.GetSize() ? rows.GetAt(4 - r) : CString();
      if (count == "0") continue;
      CDataNiji panel;
      if (own) panel = j->m_Niji.m_Svl;
      else if (db) panel = db->GetNijiData(22, r);
      SetPrintStr(63, "配置" + count + "段");
      SetPrintStr(68, panel.KikakuName);
      SetPrintStr(69, ::Format("%.0f×%.0f×%.0f", panel.Tate, panel.Yoko, panel.Atusa));
      m_pInsAll->SetPage(kFacingCondForm, 1, "4");
    }
    return;
  }
  if (!set) return;
  for (int i = 0; i < set->GetSize(); ++i) {
    // The index i is also the ID of the facing range. Results that are null or not valid are
    // skipped without renumbering, so each remaining one keeps the name of its own range.
    CHanResult* res = set->GetAt(i);
    if (!res || !res->IsValid()) continue;
    const CHokyoArea* area = stg2->GetAreaPtrFromID(i);
    SetPrintStr(63, area ? area->Name : CString());
    // Only a frame result has a width, a height and bars for block 3. If the family is not a
    // frame, or the result is of another type, the line falls back to name and size in block 4.
    auto* frame = j->IsWaku() ? dynamic_cast<CHanResultWaku*>(res) : nullptr;
    if (frame) {
      const CHanResTekkin* bars = frame->GetResTekkin(-1);
      SetPrintStr(64, FacingWholeNumber(frame->m_ResWaku.Get_b(), 3));
      SetPrintStr(65, FacingWholeNumber(frame->m_ResWaku.Get_h(), 3));
      SetPrintStr(66, frame->GetTekkinName());
      SetPrintStr(67, bars ? AdjustPointInt(bars->m_nHonsu, 2, 0, buffer) : "");
      m_pInsAll->SetPage(kFacingCondForm, 1, "3");
    } else {
      // A sprayed facing's specification names its thickness already
      // ("モルタル吹付工(t=8cm)"): its size ("吹付工( 8cm )") would say it
      // again, run into the name.
      const bool sprayed = j->IsFuki() || j->IsCjm() || j->IsBask();
      SetPrintStr(68, res->GetHanKikakuName());
      SetPrintStr(69, sprayed ? CString() : res->GetHanSizeName());
      m_pInsAll->SetPage(kFacingCondForm, 1, "4");
    }
  }
}

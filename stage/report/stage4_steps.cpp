// The stage-4 chapters of the excavation steps: the cross-section of every
// step in the print range (landscape, one page a step), and for the selected
// step the conditions and result list of its repeated search with the
// contour map, and its slice tables on its own ground, water line and slip.
// Whatever a chapter swaps into the case is put back when it ends.
#include <algorithm>
#include <memory>

#include "core/case/case.h"
#include "core/section/ground_line.h"
#include "core/section/suberi_work.h"
#include "core/section/water_line.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/construction/step_results.h"
#include "stage/controller/stage4.h"
#include "stage/controller/stage_manage.h"
#include "stage/report/case_swaps.h"

namespace {

constexpr const char* kStepList = "Enko_kekka4.gfm";

}  // namespace

void CStage4::SetInsatu4_9() {
  if (!m_pInsAll || !m_pCase) return;
  CStg4Engine* e = m_pCase->GetStg4EnginePtr();
  const int size = e->GetDanSize(-1);
  int first = CStageManage::GetPrnStartID();
  int last = CStageManage::GetPrnEndID();
  if (first < 0) first = 0;
  if (last < 0 || last >= size) last = size - 1;
  bool page = false;
  for (int i = first; i <= last; ++i) {
    CStg4DanInfo* dan = e->GetDanInfo(i, -1);
    if (!dan) continue;
    if (page) KaiPage(true);
    page = true;
    SetPrintStr(0, ::Format("%d", i + 1));
    SetPrintStr(1, ::Format("%d 段目掘削", dan->DigStage));
    SetPrintValue(2, dan->Hyoukou, 8, 34);
    if (dan->Hide) {
      SetPrintStr(3, "-");
    } else {
      SetPrintValue(3, dan->MinFs, 11, 13);
      CString fs = GetPrintValue(3);
      SetPrintStr(3, fs.Trim());
    }
    int low = -1, high = -1, count = 0;
    dan->GetHokyozaiID(low, high, count);
    SetPrintStr(4, count > 0 ? ::Format("%d ～ %d", low + 1, high + 1) : CString("   -"));
    SetPrintStr(5, count > 0 ? ::Format("%d", count) : CString("- "));
    m_pInsAll->SetPage("Picture_Yoko.gfm", 1, "1");
    SetGraphNameExtent(m_pInsAll, "第４断面図", ::Format("%d", i));
  }
}

void CStage4::SetInsatu4_5() {
  if (!m_pInsAll || !m_pCase) return;
  CStg4Engine* e = m_pCase->GetStg4EnginePtr();
  CStg4DanInfo* dan = e->GetSelDanInfoPtr();
  if (!dan || !dan->ResultMesh) return;
  m_arPrnValue.SetSize(130);
  CRepEngine* caseEngine = m_pCase->GetStg4RepEng();
  CRepKey* key = caseEngine ? caseEngine->GetRepKey() : nullptr;
  // The step's meshes are read through an engine of the chapter's own, so
  // that the step keeps them and the case's engine is left as it is.
  stage4::StepRepEngine scratch(dan, key);
  CRepEngine& engine = scratch.Get();
  CPtrArray list;
  engine.SerialResult(&list, nullptr);

  PrintEnkoJouken(0, "繰り返し円弧計算条件（施工時）", 0);
  KaiPage(false);
  const bool line = m_pCase->IsRepeatLineCase();
  CString title = "繰り返し円弧計算結果一覧表（施工時）";
  if (line) title.Replace("円弧", "直線");
  SetPrintStr(0, title);
  m_pInsAll->SetPage("Enko_Syousa_Ichran.gfm", 1, "0");

  CRepPoint* critical = nullptr;
  if (list.GetSize() > 0) {
    const bool arc = m_pCase->IsRepeatEnkoCase();
    const char* head = arc ? "0" : "10";
    m_pInsAll->SetPage(kStepList, 1, head);
    for (int i = 0; i < list.GetSize(); ++i) {
      if (m_pInsAll->IsStopped()) break;  // 中止: nothing more is placed
      auto* p = static_cast<CRepPoint*>(list.GetAt(i));
      if (!p) continue;
      if (CheckPrintBottomOver(1500)) {
        m_pInsAll->SetPage(kStepList, 1, "2");
        KaiPage(false);
        PrintGyokan(5);
        m_pInsAll->SetPage(kStepList, 1, head);
      }
      auto* h = dynamic_cast<CRepPointHokyo*>(p);
      const double fsAfter = h ? h->GetFsAfter(0) : NO_VALUE;
      SetPrintStr(14, ::Format("%4d", i + 1));
      SetPrintValue(15, p->GetPoint().x, 9, 33);
      SetPrintValue(16, p->GetPoint().y, 9, 34);
      if (arc)
        SetPrintValue(17, p->GetRadius(), 9, 33);
      else
        SetPrintValue(17, p->GetRadius(), 8, 64);
      SetPrintValue(18, p->GetDepth(), 9, 33);
      SetPrintValue(19, p->GetS(0), 9, 28);
      SetPrintValue(20, p->GetT(0), 9, 29);
      SetPrintValue(21, h ? h->GetSr(0) : NO_VALUE, 9, 56);
      SetPrintValue(22, fsAfter, 9, 13);
      if (fsAfter == dan->MinFs && fsAfter != NO_VALUE) {
        m_pInsAll->SetPage(kStepList, 1, "1,3");
        critical = p;
      } else {
        m_pInsAll->SetPage(kStepList, 1, "1");
      }
    }
    m_pInsAll->SetPage(kStepList, 1, "2");
  }
  PrintToukouZu(key, 0);

  if (line && critical) {
    if (CheckPrintBottomOver(3600)) {
      KaiPage(false);
      PrintGyokan(5);
    } else {
      PrintGyokan(2);
    }
    for (int slot = 11; slot <= 18; ++slot) SetPrintStr(slot, "     -");
    const CSuberiLineInfo& li = critical->m_lineInfo;
    SetPrintValue(11, critical->GetPoint().x, 9, 33);
    SetPrintValue(12, critical->GetPoint().y, 9, 34);
    SetPrintValue(13, critical->GetRadius(), 8, 64);
    if (li.BendPoint().IsValidPoint()) {
      SetPrintValue(14, li.BendPoint().x, 9, 63);
      SetPrintValue(15, li.BendPoint().y, 9, 63);
    }
    if (li.HeadPoint().IsValidPoint()) {
      SetPrintValue(16, li.HeadPoint().x, 9, 63);
      SetPrintValue(17, li.HeadPoint().y, 9, 63);
    }
    if (li.m_angle2 != NO_VALUE) SetPrintValue(18, li.m_angle2, 8, 64);
    m_pInsAll->SetPage(kStepList, 1, "12");
  }
}

void CStage4::SetInsatu4_6() { PrintStepSlices(5); }
void CStage4::SetInsatu4_7() { PrintStepSlices(6); }
void CStage4::SetInsatu4_8() { PrintStepSlices(7); }

void CStage4::PrintStepSlices(int kind) {
  if (!m_pInsAll || !m_pCase) return;
  CStg4DanInfo* dan = m_pCase->GetStg4EnginePtr()->GetSelDanInfoPtr();
  auto* work = dan ? dynamic_cast<CSpSuberiWork*>(dan->MinSlip) : nullptr;
  if (!work) return;
  // The step's slip as the case's representative one, on the step's ground
  // and water line; the case's own are put back when the tables are placed.
  report_swaps::RepSlipSwap slip(m_pCase, std::unique_ptr<CSpSuberi>(work->TransSpSlide(0xFFFFFFFF)));
  report_swaps::ShapeSwap ground(m_pCase, 1, dan->Tikei);
  report_swaps::ShapeSwap water(m_pCase, 4, dan->Suii);
  switch (kind) {
    case 5: PrintSliceZahyo(-1, 0); break;
    case 6: PrintSliceInfo(-1, 0, 0); break;
    default:
      PrintSliceDetail(-1, 0);
      PrintSliceIllust(true);
      if (PrintSliceKaju(-1, 0)) PrintSliceIllust(false);
      break;
  }
}

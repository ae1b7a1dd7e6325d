// The input chapters of the stage-1 report: strata and soil constants, the
// co-ordinates of the section, the stratum lines side by side, the loads of
// each model and the tension crack.
#include <algorithm>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/section/crack.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage1.h"
#include "stage/report/report_text.h"

namespace {
// A load's intensity in eight places with three decimals, rounded half up
// at the third decimal and written in a field of four points (the decimal
// point and three decimals); an unset value prints empty.
CString LoadIntensity(double q) {
  char buffer[256];
  return CStageBase::AdjustPointNumBlank45(CStageBase::Round45(q, 3, false), 8, 4, NO_VALUE, buffer, false);
}
}  // namespace

void CStage1::PrintInpTiso() {
  // No page break is made here because SetInsatu opens the page just before this chapter;
  // PrintInpZahyo has to break first.
  if (!m_pInsAll || !m_pCase) return;
  SetPrintStr(0, m_pCase->GetGenba());
  SetPrintStr(1, m_pCase->GetName());
  SetPrintStr(2, m_pCase->GetBikou());
  PrintGyokan(5);
  m_pInsAll->SetPage("ST0_Tisou.gfm", 1, "0");
  PrintTisoTable("ST0_Tisou.gfm");
}

void CStage1::PrintInpZahyo() {
  if (!m_pInsAll || !m_pCase) return;
  KaiPage(false);
  PrintInpZahyoTable("st0_Zahyo.gfm", "st0_Zahyo.gfm", true);
}

void CStage1::PrintInpTisLine() { PrintTisLineTables("st0_TisLine.gfm", "12", 0, true); }

void CStage1::PrintInpKajyu() {
  if (!m_pCase) return;
  // A temporary case has only model 2, so the quake settings are not consulted.
  if (m_pCase->IsKasetu()) {
    PrintInpKajyuSub(2, 1);
    PrintInpKajyuSub(2, 0);
    return;
  }
  // m_nQuakePrn 0 leaves the normal model, 1 the earthquake model, and another value both.
  // Distributed loads of both models come before the concentrated ones: with 2 and m_bQuake set,
  // the calls are (0,1), (1,1), (0,0), (1,0).
  const bool quake = m_bQuake && m_nQuakePrn != 0;
  if (m_nQuakePrn != 1) PrintInpKajyuSub(0, 1);
  if (quake) PrintInpKajyuSub(1, 1);
  if (m_nQuakePrn != 1) PrintInpKajyuSub(0, 0);
  if (quake) PrintInpKajyuSub(1, 0);
}

void CStage1::PrintInpKajyuSub(int model, int distributed) {
  // The range test protects the m_bCase index below.
  if (!m_pInsAll || !m_pCase || model < 0 || model > 2) return;
  CShapeArray* all = m_pCase->GetSpArray(5);
  std::vector<CSpKaju*> loads;
  // Loads are gathered before anything is set, so a model without matching loads returns without
  // leaving an empty table head.
  for (int i = 0; all && i < all->GetSize(); ++i) {
    auto* load = dynamic_cast<CSpKaju*>(all->GetAt(i));
    if (load && load->m_bCase[model] && load->IsValidSettings() &&
        (distributed ? load->IsBunpu() : load->IsSyutyu()))
      loads.push_back(load);
  }
  if (loads.empty()) return;
  const char* form = "st0_Kajyu.gfm";
  const char* head = distributed ? "0" : "7";
  const char* row = distributed ? "1" : "8";
  const char* close = distributed ? "2" : "9";
  SetPrintStr(10, model == 0 ? "(常時)" : model == 1 ? "(地震時)" : "");
  // Room is tested before the head, so a break falls ahead of the table and not between its head
  // and first row.
  if (CheckPrintBottomOver(3360)) KaiPage(false);
  m_pInsAll->SetPage(form, 1, head);
  for (CSpKaju* load : loads) {
    SetPrintStr(0, load->GetName());
    SetPrintValue(1, load->m_x1, 8, 33);
    if (distributed) {
      SetPrintValue(2, load->m_x2, 8, 33);
      SetPrintStr(3, LoadIntensity(load->m_q1));
      SetPrintStr(4, LoadIntensity(load->m_q2));
    } else {
      // A concentrated load has one intensity, put in slot 4; slot 3 then carries its direction.
      SetPrintStr(4, LoadIntensity(load->m_q1));
      static const char* const kDir[] = {"鉛直  ", "右方向 ", "左方向 "};
      // Types 0 to 2 index the fixed names. Other types print the angle with one decimal, so 45
      // becomes "45.0°", and an unset angle prints empty.
      if (load->m_dirType >= 0 && load->m_dirType <= 2)
        SetPrintStr(3, kDir[load->m_dirType]);
      else
        SetPrintStr(3, load->m_angle == NO_VALUE ? CString() : ::Format("%.1f", load->m_angle) + "°");
    }
    SetPrintStr(5, load->m_bAddT ? "○" : "－");
    SetPrintStr(6, load->m_bAddS ? "○" : "－");
    // The table foot before the break uses the distributed table's block.
    if (CheckPrintBottomOver(1260)) {
      // The table is closed on the old page and its head repeated on the new one before the
      // pending row is set.
      m_pInsAll->SetPage(form, 1, "2");
      KaiPage(false);
      m_pInsAll->SetPage(form, 1, head);
    }
    m_pInsAll->SetPage(form, 1, row);
  }
  m_pInsAll->SetPage(form, 1, close);
}

void CStage1::PrintJoukenKiretu() {
  if (!m_pInsAll || !m_pCase) return;
  // The unit is written before the crack is looked up, so slot 21 changes even when nothing
  // prints.
  SetPrintStr(21, m_strUnit);
  auto* crack = dynamic_cast<CSpKiretu*>(m_pCase->GetActiveShape(6));
  // Only a use value of exactly 1 prints, whereas CanPrintThikei(3) lets through any non-zero
  // value.
  if (!crack || crack->m_bUse != 1 || !crack->IsValidSetting()) return;
  if (CheckPrintBottomOver(3360)) KaiPage(false);
  SetPrintValue(0, crack->m_top.x, 8, 33);
  SetPrintValue(1, crack->m_top.y, 8, 34);
  SetPrintValue(2, crack->m_angle, 8, 62);
  SetPrintValue(3, crack->m_depth, 8, 34);
  // The bottom point is computed from the crack and the side on which the section rises, passed as
  // 1 or 0.
  const CDPoint bottom = crack->CalcBottomPos(m_pCase->IsRightUpper() ? 1 : 0);
  SetPrintValue(4, bottom.x, 8, 33);
  SetPrintValue(5, bottom.y, 8, 34);
  const char* form = "st0_Kiretu.gfm";
  const int k = crack->m_strengthType;
  // Type 3 sets its block without C and φ. Types 4 and 5 read fixed pair 0 or 1 through k - 4. For
  // other types no block is set, although slots 0 to 5 are already filled.
  if (k == 3) {
    m_pInsAll->SetPage(form, 1, "1");
  } else if (k == 4 || k == 5) {
    const Ccf* cf = m_pCase->GetFixCF(k - 4);
    SetPrintValue(24, cf->C, 8, 3);
    SetPrintValue(25, cf->Fai, 8, 10);
    m_pInsAll->SetPage(form, 1, "0");
  }
}

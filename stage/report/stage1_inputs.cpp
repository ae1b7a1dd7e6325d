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
CString InputHalf(double v, int width, int digits, bool unit = true) {
  char buffer[256];
  return CStageBase::AdjustPointNumBlank45(v, width, digits, NO_VALUE, buffer, unit);
}
const char* const kInpStrength[] = {"逆算", "逆算C=0", "地層値", "地層値C=0", "指定1", "指定2", "指定ﾘｽﾄ", "指定C=0"};
}  // namespace

void CStage1::PrintInpTiso() {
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
  const char* form = "st0_Zahyo.gfm";
  auto* ground0 = dynamic_cast<CSpTikei*>(m_pCase->GetActiveShape(0));
  auto* ground1 = dynamic_cast<CSpTikei*>(m_pCase->GetActiveShape(1));
  auto* slip = dynamic_cast<CSpSuberi*>(m_pCase->GetActiveShape(3));
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  CPrnInpZahyo* rows = GetPrnInpZahyo();
  KaiPage(false);
  m_pInsAll->SetPage(form, 1, "0");
  for (int i = 0; i < rows->GetSize(); ++i) {
    const CPrnInpZahyoRow* r = rows->GetAt(i);
    if (!r) continue;
    char buffer[256];
    SetPrintStr(3, AdjustPointNum45(i + 1, 3, 0, buffer, false));
    SetPrintValue(4, r->x, 9, 33);
    SetPrintValue(5, r->yHara, 9, 34);
    SetPrintValue(6, r->yKeikaku, 9, 34);
    SetPrintValue(7, r->ySuii, 9, 34);
    for (int slot = 8; slot <= 13; ++slot) SetPrintStr(slot, CString());
    if (!repeat) {
      SetPrintValue(8, r->ySuberi, 9, 34);
      if (r->ySuberi != NO_VALUE && r->iSuberi != -1 && slip) {
        SetPrintStr(9, slip->GetStyleString(r->iSuberi));
        const int type = slip->GetStrengthType(r->iSuberi);
        // Types 6 and 7 (a list of specified values, specified with C = 0)
        // have their own texts like the others.
        if (type >= 0 && type < 8) SetPrintStr(10, kInpStrength[type]);
      }
    }
    const char* row = "1";
    const CString label0 = ground0 && r->yHara != NO_VALUE && r->iHara != -1 ? ground0->GetHataage(r->iHara) : "";
    const CString label1 =
        ground1 && r->yKeikaku != NO_VALUE && r->iKeikaku != -1 ? ground1->GetHataage(r->iKeikaku) : "";
    if (!label0.IsEmpty() && !label1.IsEmpty()) {
      SetPrintStr(11, label0);
      SetPrintStr(12, label1);
      row = "3";
    } else if (!label0.IsEmpty()) {
      SetPrintStr(11, label0);
      SetPrintStr(13, "原:");
    } else if (!label1.IsEmpty()) {
      SetPrintStr(11, label1);
      SetPrintStr(13, "計:");
    }
    if (CheckPrintBottomOver(1260)) {
      m_pInsAll->SetPage(form, 1, "2");
      KaiPage(false);
      m_pInsAll->SetPage(form, 1, "0");
    }
    m_pInsAll->SetPage(form, 1, row);
  }
  m_pInsAll->SetPage(form, 1, "2");
}

void CStage1::PrintInpTisLine() {
  if (!m_pInsAll || !m_pCase) return;
  CShapeArray* all = m_pCase->GetSpArray(2);
  if (!all) return;
  std::vector<CShape*> lines;
  for (int i = 0; i < all->GetSize(); ++i)
    if (all->GetAt(i) && all->GetAt(i)->GetSize() > 0) lines.push_back(all->GetAt(i));
  const int n = static_cast<int>(lines.size());
  if (n == 0) return;
  const char* form = "st0_TisLine.gfm";
  const int groups = (n + 3) / 4;
  for (int g = 0; g < groups; ++g) {
    const int c = g < groups - 1 ? 4 : (n % 4 == 0 ? 4 : n % 4);
    const int size = GetTisLineSize(g + 1);
    if (size < 0) continue;
    const CString head = ::Format("%d", 3 * c - 3);
    const CString row = ::Format("%d", 3 * c - 2);
    const CString close = ::Format("%d", 3 * c - 1);
    int rows = 0;
    for (int r = 0; r < c; ++r) {
      CShape* l = lines[static_cast<size_t>(4 * g + r)];
      SetPrintStr(3 * r + 1, l->GetName());
      rows = std::max(rows, l->GetSize());
    }
    if (CheckPrintBottomOver(size + 2100)) {
      KaiPage(false);
      PrintGyokan(5);
    } else {
      PrintGyokan(0);
    }
    m_pInsAll->SetPage(form, 1, "12");
    m_pInsAll->SetPage(form, 1, head);
    for (int j = 0; j < rows; ++j) {
      if (CheckPrintBottomOver(1260)) {
        m_pInsAll->SetPage(form, 1, close);
        KaiPage(false);
        PrintGyokan(5);
        m_pInsAll->SetPage(form, 1, head);
      }
      SetPrintStr(0, report::Count(j + 1, 3));
      for (int r = 0; r < c; ++r) {
        CShape* l = lines[static_cast<size_t>(4 * g + r)];
        const bool has = j < l->GetSize();
        SetPrintStr(3 * r + 2, has ? report::CutBlank(l->GetAt(j)->x, 9, 33) : CString());
        SetPrintStr(3 * r + 3, has ? report::CutBlank(l->GetAt(j)->y, 9, 34) : CString());
      }
      m_pInsAll->SetPage(form, 1, row);
    }
    m_pInsAll->SetPage(form, 1, close);
  }
}

void CStage1::PrintInpKajyu() {
  if (!m_pCase) return;
  if (m_pCase->IsKasetu()) {
    PrintInpKajyuSub(2, 1);
    PrintInpKajyuSub(2, 0);
    return;
  }
  const bool quake = m_bQuake && m_nQuakePrn != 0;
  if (m_nQuakePrn != 1) PrintInpKajyuSub(0, 1);
  if (quake) PrintInpKajyuSub(1, 1);
  if (m_nQuakePrn != 1) PrintInpKajyuSub(0, 0);
  if (quake) PrintInpKajyuSub(1, 0);
}

void CStage1::PrintInpKajyuSub(int model, int distributed) {
  if (!m_pInsAll || !m_pCase || model < 0 || model > 2) return;
  CShapeArray* all = m_pCase->GetSpArray(5);
  std::vector<CSpKaju*> loads;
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
  if (CheckPrintBottomOver(3360)) KaiPage(false);
  m_pInsAll->SetPage(form, 1, head);
  for (CSpKaju* load : loads) {
    SetPrintStr(0, load->GetName());
    SetPrintValue(1, load->m_x1, 8, 33);
    if (distributed) {
      SetPrintValue(2, load->m_x2, 8, 33);
      SetPrintStr(3, InputHalf(load->m_q1, 8, 3, false));
      SetPrintStr(4, InputHalf(load->m_q2, 8, 3, false));
    } else {
      SetPrintStr(4, InputHalf(load->m_q1, 8, 3, false));
      static const char* const kDir[] = {"鉛直  ", "右方向 ", "左方向 "};
      if (load->m_dirType >= 0 && load->m_dirType <= 2)
        SetPrintStr(3, kDir[load->m_dirType]);
      else
        SetPrintStr(3, load->m_angle == NO_VALUE ? CString() : ::Format("%.1f", load->m_angle) + "°");
    }
    SetPrintStr(5, load->m_bAddT ? "○" : "－");
    SetPrintStr(6, load->m_bAddS ? "○" : "－");
    // The table foot before the break uses the distributed table's block.
    if (CheckPrintBottomOver(1260)) {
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
  SetPrintStr(21, m_strUnit);
  auto* crack = dynamic_cast<CSpKiretu*>(m_pCase->GetActiveShape(6));
  if (!crack || crack->m_bUse != 1 || !crack->IsValidSetting()) return;
  if (CheckPrintBottomOver(3360)) KaiPage(false);
  SetPrintValue(0, crack->m_top.x, 8, 33);
  SetPrintValue(1, crack->m_top.y, 8, 34);
  SetPrintValue(2, crack->m_angle, 8, 62);
  SetPrintValue(3, crack->m_depth, 8, 34);
  const CDPoint bottom = crack->CalcBottomPos(m_pCase->IsRightUpper() ? 1 : 0);
  SetPrintValue(4, bottom.x, 8, 33);
  SetPrintValue(5, bottom.y, 8, 34);
  const char* form = "st0_Kiretu.gfm";
  const int k = crack->m_strengthType;
  if (k == 3) {
    m_pInsAll->SetPage(form, 1, "1");
  } else if (k == 4 || k == 5) {
    const Ccf* cf = m_pCase->GetFixCF(k - 4);
    SetPrintValue(24, cf->C, 8, 3);
    SetPrintValue(25, cf->Fai, 8, 10);
    m_pInsAll->SetPage(form, 1, "0");
  }
}

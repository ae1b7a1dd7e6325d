// The stage-3 report (the check after reinforcement): which of its print
// items can print, the model passes and slip surfaces its chapters share,
// the chapter order, and the chapters it shares with the stage-2 report
// (specifications and arrangement, method of the resisting force), the
// facing chapters and the allowable-force graphs. The check results and the
// shear check are in stage3_results.cpp, the member chapters in
// stage3_members.cpp, the list of check results in stage3_check_list.cpp,
// the slice chapters in stage3_slices.cpp.
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/stg3_engine.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage3.h"
#include "stage/controller/stage_manage.h"

namespace {

// Entries of the stage-3 result list.
int Stage3ResultCount(CCase* c) {
  // A missing list counts as zero results, so callers need no null test of their own.
  CPtrArray* list = c->GetStg3EnginePtr()->GetSerialRes();
  return list ? list->GetSize() : 0;
}

}  // namespace

// Items 0 and 7 and those of the default branch (1 and the cover, 17, among them) are answered
// inside the switch; the listed ones break out to the common tests on results, slip and pattern
// below. Items 14 to 16 also run a facing calculation, so asking about them is more than a lookup.
int CStage3::CanPrint(int item) {
  if (!m_pCase) return 0;
  const bool dlg = CStageManage::IsPrintFromDlg() != 0;
  if (dlg && m_pCase->GetCurStage() != 3) return 0;
  CHokyoPattern* pattern = m_pCase->GetHkPattern(3);
  const int results = Stage3ResultCount(m_pCase);
  const int koho = m_pCase->GetKohoType();
  // The numbers match those PassSlip gives for index 0 outside the dialog: 4 for type 3, else 3.
  const bool slip = m_pCase->GetSuberi(koho == 3 ? 4 : 3) != nullptr;
  switch (item) {
    case 0: return (dlg ? results > 0 : slip) ? 1 : 0;
    case 7: return results > 0 ? 1 : 0;
    case 2: case 3: case 4: case 5: case 6: case 8: case 9: case 10:
    case 14: case 15: case 16: case 18: break;
    default: return 1;
  }
  if (dlg) {
    // Of the items that get here, the dialog refuses 15 and 16; 18 is let through although its
    // number is higher.
    if (results == 0 || (item >= 15 && item != 18)) return 0;
  } else if (!slip || !pattern) {
    return 0;
  }
  if (!pattern) return 0;
  if (item == 6 && pattern->GetTypeSendan() == 1) return 0;
  if (item == 14 || item == 15 || item == 16) {
    if (!pattern->IsHan()) return 0;
    // GetSuberiNum_MaxTd is read after this calculation, and a -1 from it refuses the item.
    pattern->CalcHanOne(m_pCase, 3, 0, 0);
    if (pattern->GetSuberiNum_MaxTd() == -1) return 0;
    if (pattern->IsNiji()) {
      if (item == 16) return 0;
    } else if ((pattern->IsFuki() || pattern->IsCjm() || pattern->IsBask()) && item != 14) {
      return 0;
    }
    // This adds to the tests above: an IsFuki pattern without IsNiji and of type 9 loses 15 and 16
    // there and 14 here, so none of the three prints.
    if ((koho == 3 || koho == 9) && item != 15) return 0;
  }
  return 1;
}

void CStage3::SetInsatu() {
  CStageBase::SetInsatu();
  if (!m_pInsAll || !m_pCase) return;
  m_arPrnValue.SetSize(220);
  m_pInsAll->SetStart(&m_arPrnValue, m_strPrnPath);
  bool printed = false;
  // CanPrint is asked second, so the facing calculation of items 14 to 16 runs only for items
  // chosen for printing.
  auto wanted = [&](int item) { return CStageManage::GetPrnForm(3, item) == 1 && CanPrint(item) != 0; };
  // The chapters in their order with their page orientation.
  struct Chapter {
    int item;
    bool landscape;
    void (CStage3::*print)();
  };
  // The row order is the print order and differs from the item numbers: 18 follows 4, and 9 comes
  // before 8.
  static const Chapter kChapters[] = {
      {0, false, &CStage3::SetInsatu3_1},
      {1, false, &CStage3::SetInsatu3_2},
      {2, false, &CStage3::SetInsatu3_3},
      {3, false, &CStage3::SetInsatu3_4},
      {4, false, &CStage3::SetInsatu3_5},
      {18, true, &CStage3::SetInsatu3_18},
      {5, false, &CStage3::SetInsatu3_6},
      {6, false, &CStage3::SetInsatu3_7},
      {7, false, &CStage3::SetInsatu3_8},
      {9, false, &CStage3::SetInsatu3_10},
      {8, false, &CStage3::SetInsatu3_9},
      {10, false, &CStage3::SetInsatu3_11},
      {14, true, &CStage3::SetInsatu3_15},
      {15, false, &CStage3::SetInsatu3_16},
      {16, false, &CStage3::SetInsatu3_17},
  };
  // The cover has no row in the table. It sets printed, so the chapter after it no longer counts
  // as the first of the job.
  if (wanted(17)) {
    NewPage(0, 0, false);
    PrintHyousi();
    printed = true;
  }
  for (const Chapter& ch : kChapters) {
    if (!wanted(ch.item)) continue;
    if (ch.item == 9) {
      // The slice summary goes on after a bare page break, without a page head.
      if (printed) m_pInsAll->SetReturn();
      (this->*ch.print)();
    } else {
      NewPageChapter(printed ? 1 : 0, ch.item == 14 ? 600 : 0, ch.landscape, [&] { (this->*ch.print)(); });
    }
    printed = true;
  }
  m_pInsAll->SetEnd();
}

// The index (0 or 1) picks the values read from a result point, the model picks the label. They
// differ for setting 2, whose single pass reads index 0 but carries label 2, (仮設). Every branch
// returns at least one pass.
std::vector<CStage3::ModelPass> CStage3::ModelPasses() {
  if (!m_pCase) return {{0, 0}};
  switch (m_pCase->GetKentouNQK(3)) {
    case 1:
      if (m_nQuakePrn == 0) return {{0, 0}};
      if (m_nQuakePrn == 1) return {{1, 1}};
      return {{0, 0}, {1, 1}};
    case 2: return {{0, 2}};
    default: return {{0, 0}};
  }
}

// From the dialog both passes use slip 6. Otherwise index 1 of type 3 takes slip 5 if the case has
// one and falls back to 4.
int CStage3::PassSlip(int index) {
  if (CStageManage::IsPrintFromDlg()) return 6;
  if (!m_pCase || m_pCase->GetKohoType() != 3) return 3;
  return index == 1 && m_pCase->GetSuberi(5) ? 5 : 4;
}

// From the dialog MakeHkKukan runs for slip 6, the number PassSlip gives there, before the pattern
// is handed out. Chapters that rely on that step must fetch the pattern here, not from
// GetHkPattern.
CHokyoPattern* CStage3::ReportPattern3() {
  if (!m_pCase) return nullptr;
  CHokyoPattern* p = m_pCase->GetHkPattern(3);
  if (p && CStageManage::IsPrintFromDlg()) p->MakeHkKukan(6, m_pCase);
  return p;
}

void CStage3::SetInsatu3_2() {
  CHokyoPattern* p = m_pCase ? m_pCase->GetHkPattern(3) : nullptr;
  if (!p) return;
  PrintSpecAndArrangement(p, 9, m_pCase->GetKohoType() == 5);
}

void CStage3::SetInsatu3_3() {
  CHokyoPattern* p = m_pCase ? m_pCase->GetHkPattern(3) : nullptr;
  if (!p) return;
  PrintResistanceMethod(p->IsHokyozaiTaupTeigen() != 0, m_pCase->IsQuake() && !m_pCase->IsKasetu());
}

void CStage3::SetInsatu3_15() {
  if (!m_pInsAll || !m_pCase) return;
  CHokyoPattern* p = m_pCase->GetHkPattern(3);
  if (p) {
    // Outside the dialog this repeats the calculation of CanPrint with the same arguments.
    if (CStageManage::IsPrintFromDlg())
      p->CalcHanCurrentCursor(m_pCase);
    else
      p->CalcHanOne(m_pCase, 3, 0, 0);
  }
  m_pCase->PrintHan(m_pInsAll, 1, 0, 3, m_nQuakePrn);
}

// Both outputs are set before the first return, so they hold a value on every path. With IsNijiSvl
// and m_nQuakePrn 1, for example, the result is kind 8, variant 3, model 1.
int CStage3::HanReportKind3(int* variant, int* model) {
  *variant = 2;
  *model = 0;
  if (!m_pCase) return 4;
  // The conditions the facing results were computed with choose the report.
  const CHanJouken& j = m_pCase->GetHanManager()->m_JoukenCalc;
  if (j.IsDaik()) return 6;
  if (j.IsRtf()) return 7;
  if (j.IsNijiSvl() || j.IsNijiPwn() || j.IsNijiHal()) {
    *variant = 3;
    // Returns before the model is filled in, so kind 9 keeps model 0.
    if (j.IsNijiPwn()) return 9;
    *model = m_nQuakePrn;
    return j.IsNijiSvl() ? 8 : 10;
  }
  CHokyoPattern* p = m_pCase->GetHkPattern(3);
  return p && p->IsNiji() ? 5 : 4;
}

void CStage3::SetInsatu3_16() {
  if (!m_pInsAll || !m_pCase) return;
  int variant = 2, model = 0;
  const int kind = HanReportKind3(&variant, &model);
  m_pCase->PrintHan(m_pInsAll, kind, 0, variant, model);
}

void CStage3::SetInsatu3_17() {
  if (m_pInsAll && m_pCase) m_pCase->PrintHan(m_pInsAll, 3, 0, 2, 0);
}

void CStage3::SetInsatu3_18() {
  if (!m_pInsAll || !m_pCase) return;
  // Called for its MakeHkKukan step alone; the returned pattern is not needed.
  ReportPattern3();
  const bool serac = m_pCase->GetKohoType() == 3;
  static const char* const kLabel[3] = {"選択円弧(常時)", "選択円弧(地震時)", "選択円弧(仮設)"};
  bool first = true;
  for (const ModelPass& pass : ModelPasses()) {
    if (!first) KaiPage(true);
    first = false;
    CString label = kLabel[pass.model];
    if (m_pCase->IsRepeatLineCase()) label.Replace("円弧", "直線");
    SetPrintStr(0, label);
    // Blocks 0 to 2 follow the model, and SERAC uses 3 to 5: its seismic pass prints block 1 + 3 =
    // 4.
    m_pInsAll->SetPage("st3_Tpa.gfm", 1, ::Format("%d", pass.model + (serac ? 3 : 0)));
  }
}

// The stage-2 report: which of its print items can print for the case as it
// is, the chapter sequence (the specifications and arrangement chapter is in
// stage2_arrangement.cpp, the method of the resisting force in
// stage2_resistance.cpp), and the closing chapters (the facing works, which
// the case's facing report prints, and the allowable member force graphs).
#include <span>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "estimate/model/esty_manager.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"

namespace {

const char* const kStage2ModelLabel[3] = {"(常時)", "(地震時)", "(仮設)"};

// The passes of the allowable-force graphs: examination model 0 the normal
// pass, 2 the temporary one, 1 by the model choice alone (0 normal, 1
// earthquake, otherwise both).
struct Stage2TpaPasses {
  int first = 0, end = 1;
  int model[2] = {0, 1};
};

Stage2TpaPasses Stage2TpaPassesOf(CCase* c, int choice) {
  Stage2TpaPasses p;
  const int kentou = c->GetKentouNQK(2);
  if (kentou == 2) {
    p.model[0] = 2;
  } else if (kentou == 1) {
    if (choice == 1)
      p.first = 1, p.end = 2;
    else if (choice != 0)
      p.end = 2;
  }
  return p;
}

}  // namespace

int CStage2::CanPrint(int item) {
  if (!m_pCase) return 0;
  if (CStageManage::IsPrintFromDlg() && m_pCase->GetCurStage() != 2) return 0;
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  const bool results = m_pCase->GetStg2EnginePtr()->GetResultCount() != 0;
  CHokyoPattern* pattern = m_pCase->GetHkPattern(2);
  const bool noArc = stg1->IsRepeat() && stg1->GetEnkoSizeABC(nullptr, nullptr, nullptr) == 0;
  const CEstyManager* esty = m_pCase->GetEstyManager();
  switch (item) {
    case 0: return noArc ? 0 : 1;
    case 2:
    case 18: return results && stg1->IsSiteiFs0() ? 1 : 0;
    case 6: return pattern ? 1 : 0;
    case 13: return esty->IsGaisan() && results ? 1 : 0;
    case 20: return esty->GetJoukenGaisan().IsDaysKijun() && esty->IsGaisan() && esty->IsDays() && results ? 1 : 0;
    case 5: case 8: case 9: case 10: case 11: case 12: case 14: case 15: case 16: case 19: break;
    default: return 1;
  }
  if (CStageManage::IsPrintFromDlg()) {
    if (!results || item == 15 || item == 16) return 0;
  } else if (!pattern) {
    return 0;
  }
  // Without a pattern the shear check and the facing chapters have nothing
  // to print.
  const bool facing = item == 14 || item == 15 || item == 16;
  if ((item == 12 || facing) && !pattern) return 0;
  if (item == 12 && pattern->GetTypeSendan() == 1) return 0;
  if (noArc) return 0;
  if (facing) {
    if (!pattern->IsHan()) return 0;
    pattern->CalcHanOne(m_pCase, 2, 0, 0);
    if (pattern->GetSuberiNum_MaxTd() == -1) return 0;
    if (item == 16 && pattern->IsNiji()) return 0;
    if (item != 14 && (pattern->IsFuki() || pattern->IsCjm() || pattern->IsBask())) return 0;
    const int koho = m_pCase->GetKohoType();
    if ((koho == 3 || koho == 9) && item != 15) return 0;
  }
  return 1;
}

void CStage2::SetInsatu() {
  CStageBase::SetInsatu();
  if (!m_pInsAll || !m_pCase) return;
  m_arPrnValue.SetSize(220);
  bool started = false;
  auto wanted = [&](int item) { return CStageManage::GetPrnForm(2, item) == 1 && CanPrint(item); };
  // The chapters of the report in their order, with their page orientation.
  // A chapter not in the program yet is left out of the sequence.
  struct Chapter {
    int item;
    bool landscape;
    void (CStage2::*print)();
  };
  static const Chapter kOthers[] = {
      {17, false, nullptr}, {0, false, &CStage2::SetInsatu2_1},  {1, false, &CStage2::SetInsatu2_2},  {2, true, &CStage2::SetInsatu2_3},
      {5, false, &CStage2::SetInsatu2_5}, {6, false, &CStage2::SetInsatu2_6},  {7, false, &CStage2::SetInsatu2_7},  {8, false, &CStage2::SetInsatu2_8},
      {9, false, &CStage2::SetInsatu2_9},  {19, true, &CStage2::SetInsatu2_19},        {10, false, &CStage2::SetInsatu2_10},
      {11, false, &CStage2::SetInsatu2_11}, {12, false, &CStage2::SetInsatu2_12}, {14, true, &CStage2::SetInsatu2_15},
      {15, false, &CStage2::SetInsatu2_16},      {16, false, &CStage2::SetInsatu2_17},
  };
  // The non-frame method prints its own report, the insertion lengths and
  // the arrangement list only.
  static const Chapter kNonFrame[] = {
      {18, false, nullptr}, {10, false, &CStage2::SetInsatu2_10}, {2, true, &CStage2::SetInsatu2_3},
  };
  const bool nonFrame = m_pCase->GetKohoType() == 6;
  {
    for (const Chapter& ch : nonFrame ? std::span<const Chapter>(kNonFrame) : std::span<const Chapter>(kOthers)) {
      if (!wanted(ch.item)) continue;
      if (ch.item == 17) {
        NewPage(started ? 1 : 0, 0, false);
        started = true;
        PrintHyousi();
        continue;
      }
      if (ch.item == 18) {
        // The non-frame report shows both models of an earthquake case.
        const int choice = m_nQuakePrn;
        if (m_bQuake) m_nQuakePrn = 2;
        NewPage(started ? 1 : 0, 0, false);
        started = true;
        SetInsatu2_18NF();
        m_nQuakePrn = choice;
        continue;
      }
      if (!ch.print) continue;
      NewPageChapter(started ? 1 : 0, ch.item == 2 || ch.item == 14 ? 600 : 0, ch.landscape, [&] { (this->*ch.print)(); });
      started = true;
    }
  }
  m_pInsAll->SetEnd();
}

void CStage2::SetInsatu2_15() {
  if (!m_pInsAll || !m_pCase) return;
  if (CStageManage::IsPrintFromDlg()) {
    m_pCase->PrintHan(m_pInsAll, 0, 0, 2, m_nQuakePrn);
    return;
  }
  CHokyoPattern* pattern = m_pCase->GetHkPattern(2);
  if (!pattern) return;
  // The list shows the governing result's members in result 0; the print
  // guard puts result 0 back when the job ends.
  const int governing = pattern->CalcHanOne(m_pCase, 2, 0, 0);
  if (governing > 0 && pattern->GetHanResultArray(governing))
    pattern->GetHanResultArray(0)->CopyHokyo(pattern->GetHanResultArray(governing));
  m_pCase->PrintHan(m_pInsAll, 1, 0, 2, m_nQuakePrn);
}

int CStage2::HanReportKind(int* model) {
  *model = 0;
  if (!m_pCase) return 4;
  // The conditions the facing results were computed with choose the report;
  // a trapezoid or RT frame is asked for before the plain frame.
  const CHanJouken& j = m_pCase->GetHanManager()->m_JoukenCalc;
  if (j.IsDaik()) return 6;
  if (j.IsRtf()) return 7;
  if (j.IsNijiSvl()) {
    *model = m_nQuakePrn;
    return 8;
  }
  if (j.IsNijiPwn()) return 9;
  if (j.IsNijiHal()) {
    *model = m_nQuakePrn;
    return 10;
  }
  CHokyoPattern* pattern = m_pCase->GetHkPattern(2);
  if (pattern && pattern->IsNiji()) return 5;
  return 4;
}

void CStage2::SetInsatu2_16() {
  if (!m_pInsAll || !m_pCase) return;
  int model = 0;
  const int kind = HanReportKind(&model);
  m_pCase->PrintHan(m_pInsAll, kind, 0, 2, model);
}

void CStage2::SetInsatu2_17() {
  if (m_pInsAll && m_pCase) m_pCase->PrintHan(m_pInsAll, 3, 0, 2, 0);
}

void CStage2::SetInsatu2_19() {
  if (!m_pInsAll || !m_pCase) return;
  const Stage2TpaPasses passes = Stage2TpaPassesOf(m_pCase, m_nQuakePrn);
  bool first = true;
  auto graph = [&](const CString& label, const char* block) {
    if (!first) KaiPage(true);
    first = false;
    SetPrintStr(0, label);
    m_pInsAll->SetPage("st2_Tpa.gfm", 1, block);
  };
  static const char* const kArcBlocks[3][3] = {{"0", "1", "2"}, {"5", "6", "7"}, {"10", "11", "12"}};
  static const char* const kSiteiBlocks[3] = {"3", "8", "13"};
  if (m_pCase->IsRepeatCase()) {
    const bool serac = m_pCase->GetKohoType() == 3;
    for (int a = 0; a < 3; ++a)
      for (int p = passes.first; p < passes.end; ++p) {
        if (serac && ((a == 0 && p == 1) || (a == 1 && p == 0))) continue;
        if (!m_pCase->GetSuberi(a)) continue;
        const int m = passes.model[p];
        graph(slideName0(a) + kStage2ModelLabel[m], kArcBlocks[a][m]);
      }
  } else {
    for (int p = passes.first; p < passes.end; ++p) {
      const int m = passes.model[p];
      graph(CString("指定すべり") + kStage2ModelLabel[m], kSiteiBlocks[m]);
    }
  }
}

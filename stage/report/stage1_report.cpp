// The stage-1 report: which of its print items can print, and its chapters
// in their fixed order (cover, input data, stability account, search
// results, slice tables, back-analysis, specified slip surface).
#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/section/crack.h"
#include "core/section/load.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage_manage.h"

// Decides item by item what the stage-1 report may contain and prints the permitted chapters.
// SetInsatu asks for each item whether its form setting is 1 and CanPrint agrees, then opens a
// page or table and calls the chapter's method. The order of its blocks is the order on paper and
// not the item number: 4 comes before 3, 9 before 8 and 15 before 14. CanPrint splits on whether
// the case is a repeated search, and PassArcFilter chooses which registered slips the slice tables
// cover.
int CStage1::CanPrint(int item) {
  if (!m_pCase) return 0;
  if (m_pCase->GetCurStage() != 1 && CStageManage::IsPrintFromDlg()) return 0;
  // The cover and the input data need no results, so they pass before the engine is consulted.
  if (item == 11 || item == 0) return 1;
  if (item == 13) return 0;
  CStg1Engine* eng = m_pCase->GetStg1EnginePtr();
  if (!m_pCase->IsRepeatCase()) {
    CShape* slip = m_pCase->GetActiveShape(3);
    // A specified slip surface needs at least two points to form a line.
    const bool hasSlip = slip && slip->GetSize() >= 2;
    if (item >= 1 && item <= 10) return 0;
    if (item == 12) return hasSlip && eng->IsSiteiFs0() ? 1 : 0;
    if (item >= 14 && item <= 16) return hasSlip && !m_pCase->IsInpKaiseki() ? 1 : 0;
    return 1;
  }
  // Null pointers ask for the total alone, without the split into three slips.
  const bool registered = eng->GetEnkoSizeABC(nullptr, nullptr, nullptr) > 0;
  if (item == 1 || item == 2) {
    if (eng->IsResultEmptyEnko() || eng->GyakuShow) return 0;
    // Item 1 also needs a registered slip or EnkoShow; item 2 can print without either.
    if (item == 1 && !registered && !eng->EnkoShow) return 0;
    return 1;
  }
  if (item >= 3 && item <= 5) {
    if (CStageManage::IsPrintFromDlg() && !m_pCase->GetSuberiRep()) return 0;
    if (eng->IsResultEmptyEnko() || eng->GyakuShow) return 0;
    if (!registered && !eng->EnkoShow) return 0;
    return 1;
  }
  if (item >= 6 && item <= 10) {
    if (eng->IsResultEmptyGyaku() || !eng->GyakuRepeat || eng->EnkoShow) return 0;
    // Item 7 is exempt from needing a least safety factor; -1 means that none was found.
    if (item != 7 && eng->GetGyakuMinFsID() == -1) return 0;
    return 1;
  }
  if (item == 12 || (item >= 14 && item <= 16)) return 0;
  return 1;
}

int CStage1::CanPrintThikei(int kind) {
  if (!m_pCase) return 0;
  switch (kind) {
    case 0: return m_pCase->GetBaseTisoPropCount() != 0 ? 1 : 0;
    // Has a side effect: the co-ordinates are sorted before their number is read.
    case 1: SortInpZahyo(); return GetPrnInpZahyo()->GetSize() > 0 ? 1 : 0;
    case 2: {
      CShapeArray* lines = m_pCase->GetSpArray(2);
      return lines && lines->GetSize() > 0 ? 1 : 0;
    }
    case 3: {
      // One valid load is enough. Without one, the first crack decides, so a section with only a
      // crack still gets this chapter.
      CShapeArray* loads = m_pCase->GetSpArray(5);
      for (int i = 0; loads && i < loads->GetSize(); ++i) {
        auto* load = dynamic_cast<CSpKaju*>(loads->GetAt(i));
        if (load && load->IsValidSettings()) return 1;
      }
      CShapeArray* cracks = m_pCase->GetSpArray(6);
      auto* crack = cracks && cracks->GetSize() > 0 ? dynamic_cast<CSpKiretu*>(cracks->GetAt(0)) : nullptr;
      return crack && crack->m_bUse != 0 ? 1 : 0;
    }
    case 4: return m_pCase->IsTisoNinsiki() ? 1 : 0;
    default: return 1;
  }
}

bool CStage1::PassArcFilter(int i) const {
  if (!m_pCase || i < 0 || i > 2) return false;
  int count[3] = {0, 0, 0};
  m_pCase->GetStg1EnginePtr()->GetEnkoSizeABC(&count[0], &count[1], &count[2]);
  if (!count[i]) return false;
  // Outside method 3 a registered slip is enough. In method 3 slip 0 stands for the normal model
  // and slip 1 for the earthquake model: m_nQuakePrn 0 passes slip 0, 1 passes slip 1, and 2 can
  // pass both. Slip 2 is refused.
  if (m_pCase->GetKohoType() != 3) return true;
  if (i == 0) return m_nQuakePrn != 1;
  if (i == 1) return m_pCase->IsQuake(1) && !m_pCase->IsKasetu() && m_nQuakePrn != 0;
  return false;
}

void CStage1::SetInsatu() {
  CStageBase::SetInsatu();
  if (!m_pInsAll || !m_pCase) return;
  // The array only grows, and this comes before SetStart receives its address.
  if (m_arPrnValue.GetSize() < 130) m_arPrnValue.SetSize(130);
  bool started = false;
  const bool serac = m_pCase->GetKohoType() == 3;
  const bool fromDlg = CStageManage::IsPrintFromDlg() != 0;
  auto wanted = [&](int item) { return CStageManage::GetPrnForm(1, item) == 1 && CanPrint(item); };
  // The first argument tells NewPage whether something has been printed already. Each opener sets
  // started, so later chapters continue the same job.
  auto newPage = [&] {
    NewPage(started ? 1 : 0, 0, false);
    started = true;
  };
  // PrintSliceInfo chapters use this opener in place of newPage: SetStart when they come first in
  // the report, SetReturn when they follow another chapter.
  auto tableStart = [&] {
    if (started)
      m_pInsAll->SetReturn();
    else
      m_pInsAll->SetStart(&m_arPrnValue, m_strPrnPath);
    started = true;
  };
  // The detail and load tables of one slip, with their explanations.
  auto details = [&](int type, int back) {
    PrintSliceDetail(type, back);
    PrintSliceIllust(true);
    if (PrintSliceKaju(type, back)) PrintSliceIllust(false);
  };

  if (wanted(11)) {
    NewPage(0, 0, false);
    started = true;
    PrintHyousi();
  }
  if (wanted(0)) {
    newPage();
    if (CanPrintThikei(0)) PrintInpTiso();
    if (CanPrintThikei(1)) PrintInpZahyo();
    if (CanPrintThikei(2)) PrintInpTisLine();
    if (CanPrintThikei(3)) {
      PrintInpKajyu();
      PrintJoukenKiretu();
    }
  }
  if (wanted(1)) {
    newPage();
    PrintSentei(1);
  }
  if (wanted(2)) {
    newPage();
    PrintRepeatArc(0);
  }
  if (wanted(4)) {
    tableStart();
    if (fromDlg) {
      PrintSliceInfo(-1, 0, 0);
    } else {
      bool first = true;
      for (int i = 0; i < 3; ++i) {
        if (serac) {
          if (i > 1 || !PassArcFilter(i)) continue;
          // tableStart has already prepared the first table, so SetReturn is needed only between
          // slips.
          if (!first) m_pInsAll->SetReturn();
          first = false;
          // Both models: A carries the normal and B the earthquake model.
          const int saved = m_nQuakePrn;
          if (m_nQuakePrn == 2) m_nQuakePrn = i == 0 ? 0 : 1;
          PrintSliceInfo(i, 0, 0);
          // The setting must be restored before the next PassArcFilter call; left at 0 after slip
          // 0, it would make the filter refuse slip 1.
          m_nQuakePrn = saved;
        } else {
          if (!PassArcFilter(i)) continue;
          if (!first) m_pInsAll->SetReturn();
          first = false;
          PrintSliceInfo(i, 0, 0);
        }
      }
    }
  }
  if (wanted(3)) {
    newPage();
    if (fromDlg) {
      PrintSliceZahyo(-1, 0);
    } else {
      bool first = true;
      for (int i = 0; i < 3; ++i) {
        if (!PassArcFilter(i)) continue;
        if (!first) KaiPage(false);
        first = false;
        PrintSliceZahyo(i, 0);
      }
    }
  }
  if (wanted(5)) {
    newPage();
    if (fromDlg) {
      details(-1, 0);
    } else {
      // Detail tables of all slips come first with one explanation, then all load tables with one
      // more, where the details helper would repeat the explanations for each slip.
      int printed = 0;
      for (int i = 0; i < 3; ++i) {
        if (!PassArcFilter(i)) continue;
        if (printed) KaiPage(false);
        ++printed;
        PrintSliceDetail(i, 0);
      }
      if (printed) PrintSliceIllust(true);
      int loads = 0;
      // PrintSliceKaju prints as well as reports, so this loop does the printing and its count
      // only decides on the explanation.
      for (int i = 0; i < 3; ++i)
        if (PassArcFilter(i) && PrintSliceKaju(i, 0)) ++loads;
      if (loads) PrintSliceIllust(false);
    }
  }
  if (wanted(6)) {
    newPage();
    PrintCFaiGyaku();
    PrintCFaiGyakuDositu();
    PrintCTanFaiGyaku();
  }
  if (wanted(7)) {
    newPage();
    PrintRepeatArc(1);
  }
  if (wanted(9)) {
    tableStart();
    PrintSliceInfo(-1, 1, 0);
  }
  if (wanted(8)) {
    newPage();
    PrintSliceZahyo(-1, 1);
  }
  if (wanted(10)) {
    newPage();
    details(-1, 1);
  }
  if (wanted(12)) {
    newPage();
    // Shares PrintSentei(1) with item 1. They cannot both print, since CanPrint allows item 1 only
    // for a repeated search and item 12 only for a specified slip.
    PrintSentei(1);
  }
  if (wanted(15)) {
    tableStart();
    PrintSliceInfo(-1, 0, 0);
  }
  if (wanted(14)) {
    newPage();
    PrintSliceZahyo(-1, 0);
  }
  if (wanted(16)) {
    newPage();
    details(-1, 0);
  }
  m_pInsAll->SetEnd();
}

void CStage1::PrintRepeatArc(int backAnalysis) {
  if (!m_pInsAll || !m_pCase) return;
  CRepEngine* engine = backAnalysis ? m_pCase->GetStg1RepGyakuEng() : m_pCase->GetStg1RepEng();
  if (!engine) return;
  const int kind = engine->GetSelArcSet();
  // The selected arc set must lie in 0 to 6 and exist; otherwise the method leaves before printing
  // its conditions.
  if (kind < 0 || kind > 6 || !engine->GetArcSet(kind)) return;
  int both = 0;
  // Stays 0 unless earthquake is in use and the model is not 1. The back-analysis also needs
  // GyakuRepNQK to be 1, while the ordinary search needs nothing more.
  if (m_pCase->IsQuake(1) && m_pCase->GetModel() != 1)
    both = backAnalysis ? (m_pCase->GetStg1EnginePtr()->GyakuRepNQK == 1 ? 1 : 0) : 1;
  PrintEnkoJouken(both, backAnalysis ? "繰り返し円弧によるC、φ逆算の条件" : "繰り返し円弧計算条件", backAnalysis);
  // Puts the result list on a page of its own after the conditions.
  KaiPage(false);
  if (backAnalysis)
    PrintEnkoKekkaGyakuItiran();
  else
    PrintEnkoKekkaItiran();
}

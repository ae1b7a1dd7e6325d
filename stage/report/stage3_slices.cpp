// The slice chapters of the stage-3 report: co-ordinates, summary, details
// and surcharge loads of the stage-3 slip surface (of each SERAC slip when
// both models print), each table on the case's representative slip; a slip
// lent as the representative one for a table is taken back afterwards.
#include <functional>
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "stage/controller/stage3.h"
#include "stage/controller/stage_manage.h"
#include "stage/report/case_swaps.h"

namespace {

const char* const kStage3SliceModel[2] = {"常時", "地震時"};

// The slip a slice table of stage 3 prints on: the case's representative
// slip when it has one, else a copy of the given slip lent for the table.
class Stage3SliceSlip {
 public:
  Stage3SliceSlip(CCase* c, CSpSuberi* slip) {
    if (c->GetSuberiRep() || !slip) return;
    m_swap = std::make_unique<report_swaps::RepSlipSwap>(
        c, std::unique_ptr<CSpSuberi>(static_cast<CSpSuberi*>(slip->Copy())));
  }

 private:
  std::unique_ptr<report_swaps::RepSlipSwap> m_swap;
};

}  // namespace

CStage3::SliceSlips CStage3::SliceSlipsOf() {
  SliceSlips s{{3, 3}, false};
  if (!m_pCase) return s;
  if (CStageManage::IsPrintFromDlg()) {
    s.n[0] = s.n[1] = 6;
  } else if (m_pCase->GetKohoType() == 3) {
    s.n[0] = s.n[1] = 4;
    if (m_pCase->GetKentouNQK(3) == 1 && m_pCase->GetSuberi(5)) {
      s.n[1] = 5;
      s.two = true;
    }
  }
  return s;
}

namespace {

// The passes of the slice chapters: one (index 0), or of two the one of the
// model choice, or both.
std::vector<int> Stage3SlicePasses(bool two, int choice) {
  if (!two) return {0};
  if (choice == 0) return {0};
  if (choice == 1) return {1};
  return {0, 1};
}

}  // namespace

void CStage3::EachSlicePass(const std::function<void(int)>& print) {
  const SliceSlips s = SliceSlipsOf();
  const bool dlg = CStageManage::IsPrintFromDlg() != 0;
  bool first = true;
  for (int k : Stage3SlicePasses(s.two, m_nQuakePrn)) {
    if (!first) KaiPage(false);
    first = false;
    if (s.two)
      m_strPrnModel = kStage3SliceModel[k];
    else if (m_nQuakePrn == 0 || m_nQuakePrn == 1)
      m_strPrnModel = kStage3SliceModel[m_nQuakePrn];
    Stage3SliceSlip lent(m_pCase, dlg ? m_pCase->GetSuberi(s.n[k]) : m_pCase->GetSuberiST3(s.n[k]));
    print(k);
  }
  m_strPrnModel.Empty();
}

void CStage3::SetInsatu3_9() {
  if (!m_pInsAll || !m_pCase) return;
  EachSlicePass([this](int) { PrintSliceZahyo(-1, 0); });
}

void CStage3::SetInsatu3_10() {
  if (!m_pInsAll || !m_pCase) return;
  const bool serac = m_pCase->GetKohoType() == 3;
  const int choice = m_nQuakePrn;
  EachSlicePass([&](int k) {
    // SERAC with both models: the summary of each pass by its own model.
    if (serac && choice == 2) m_nQuakePrn = k;
    PrintSliceInfo(-1, 0, k == 1 ? 1 : 0);
    m_nQuakePrn = choice;
  });
}

void CStage3::SetInsatu3_11() {
  if (!m_pInsAll || !m_pCase) return;
  const SliceSlips s = SliceSlipsOf();
  const int choice = m_nQuakePrn;
  const bool both = s.two && choice != 0 && choice != 1;
  auto slipOf = [&](int k) { return m_pCase->GetSuberiST3(s.n[k]); };
  // The detailed tables.
  if (!s.two) {
    Stage3SliceSlip lent(m_pCase, slipOf(0));
    PrintSliceDetail(-1, 0);
  } else if (!both) {
    m_strPrnModel = kStage3SliceModel[choice];
    Stage3SliceSlip lent(m_pCase, slipOf(choice));
    PrintSliceDetail(-1, 0);
  } else {
    for (int k = 0; k < 2; ++k) {
      if (k == 1) KaiPage(false);
      m_strPrnModel = kStage3SliceModel[k];
      Stage3SliceSlip lent(m_pCase, slipOf(k));
      PrintSliceDetail(-1, 0);
    }
  }
  PrintSliceIllust(true);
  // The surcharge-load tables.
  bool loads = false;
  if (!both) {
    Stage3SliceSlip lent(m_pCase, slipOf(s.two ? choice : 0));
    loads = PrintSliceKaju(-1, 0);
  } else {
    loads = PrintSliceKajuSub(0, s.n[0], 0, false);
    loads = PrintSliceKajuSub(1, s.n[1], 0, loads) || loads;
  }
  if (loads) PrintSliceIllust(false);
  m_strPrnModel.Empty();
}

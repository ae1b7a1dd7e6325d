// Chapter 4 of the design-method report, the safety after the members are
// placed (PlanAccount11, its surface columns in PlanAccount11_EnkoLine): per
// model pass the safety factors before and after reinforcement on every
// registered slip surface (or the specified slip) with the members' sums,
// then the summary of the slice sums and the members' forces.
#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stability/calc_driver.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/design_passes.h"
#include "stage/report/design_surfaces.h"
#include "stage/report/report_text.h"

namespace {

constexpr const char* kHyokaForm = "PlanAccount11.gfm";
constexpr const char* kHyokaColumnsForm = "PlanAccount11_EnkoLine.gfm";
const char* const kHyokaLabel[3] = {"常時", "地震時", "仮設"};

// What the summary keeps of one surface column and pass.
struct HyokaValues {
  // Everything starts unset, so a column or pass that is skipped reaches the summary as NO_VALUE
  // and not as a zero that looks like a result.
  double fa = NO_VALUE, S = NO_VALUE, T = NO_VALUE, sh = NO_VALUE, ss = NO_VALUE;
};

// The section head on a page of its own: with the line naming the members'
// arrangement ("0"), or without it ("1") for a method whose arrangement has
// no name, rather than the line's label followed by nothing.
void HyokaHead(CStageBase& s, CInsAll3* job, const CCase& c) {
  const CString arrangement = report::ArrangementLine(c);
  // The slot is written even when the text is empty, which clears what an earlier section may have
  // left in it.
  s.SetPrintStr(290, arrangement);
  job->SetReturn();
  job->SetPage(kHyokaForm, 1, arrangement.IsEmpty() ? "1" : "0");
}

}  // namespace

// Fills the geometry of one surface column. Each column's slots lie 20 above those of the column
// before, so the x value goes to slot 104, 124 or 144 for columns 0, 1 and 2.
void CStageBase::SetDesignGeometrySlots(int column, int surface) {
  const int b = 20 * column;
  double x = NO_VALUE, y = NO_VALUE;
  // A line without a selected result leaves its geometry empty.
  if (!m_pCase->IsRepeatEnkoCase())
    for (int slot : {104, 105, 106, 115, 116, 117, 118, 119}) SetPrintStr(slot + b, CString());
  // When no place is found, the two coordinates are not written, since x and y hold nothing to
  // print.
  if (!PrintArcPlace(surface, m_pCase->GetKohoType() == 3, 106 + b, 115 + b, true, &x, &y)) return;
  SetPrintValue(104 + b, x, 9, 33);
  SetPrintValue(105 + b, y, 9, 34);
}

// Recalculates one slip with the members in place and returns the safety factor of pass p, with
// the slice sums S and T and the member sums Sh and Ss in sums. The pass p selects the slice
// totals, while the model m selects the member forces; the two indexes need not be equal. A null
// slip is accepted and is what the specified slip passes.
double CStageBase::DesignAfterReinforcement(CHokyoPattern* P, CSpSuberi* slip, int p, int m0, int m,
                                            double sums[4]) {
  CSliceList list;
  CCalcDriver driver;
  list.CreateSlice(m_pCase, nullptr, nullptr, slip);
  driver.CreateCalc(m_pCase);
  double fs0 = NO_VALUE, fs1 = NO_VALUE, pr0 = NO_VALUE, pr1 = NO_VALUE, fa0 = NO_VALUE, fa1 = NO_VALUE;
  // One run yields both passes. The planned factor of pass 0 comes from model m0, that of pass 1
  // from model 1, and the totals read below are those of this list.
  driver.KeisanFsPr(&fs0, &fs1, &pr0, &pr1, m_pCase->GetPFs(m0), m_pCase->GetPFs(1), &list, P, &fa0, &fa1, 2);
  P->PresetAlpha(m_pCase);
  const int teiko = m_pCase->GetStg2EnginePtr()->GetTeikoType();
  // A list without slices reports its totals as unset, not as zero.
  sums[0] = list.GetSize() ? list.GetTotalS(p) : NO_VALUE;
  sums[1] = list.GetSize() ? list.GetTotalT(p) : NO_VALUE;
  // A resistance type that leaves out one of the two forces gives it a plain 0.0. The callers
  // print a dash for it in the pass table, but the summary shows the zero.
  sums[2] = teiko == 2 ? 0.0 : P->Calc_SigmaSh(m, m_pCase);
  sums[3] = teiko == 1 ? 0.0 : P->Calc_SigmaSs(m, m_pCase);
  return p == 0 ? fa0 : fa1;
}

void CStageBase::PrintSekkeiHyokaEnko() {
  CHokyoPattern* P = m_pCase ? m_pCase->GetHkPattern(3) : nullptr;
  if (!m_pInsAll || !P) return;
  CCase* c = m_pCase;
  const bool circle = c->IsRepeatEnkoCase();
  static const char* const kCircle[4] = {"", "5", "6", "7"};
  static const char* const kLine[4] = {"", "8", "9", "10"};
  const DesignPasses passes = DesignPassesQ(c);
  const DesignSurfaces sf = DesignRegisteredSurfaces(this, c);
  const bool S = c->GetKohoType() == 3;
  const int teiko = c->GetStg2EnginePtr()->GetTeikoType();
  const CString dash = "    －";

  HyokaHead(*this, m_pInsAll, *c);
  for (int k = 0; k < sf.count; ++k) SetPrintStr(112 + 20 * k, sf.name[sf.id[k]]);

  // Indexed by column, then by pass. Method 3 uses column 0 alone and keeps its two surfaces apart
  // by the pass.
  HyokaValues values[3][2];
  bool printed = false;
  for (int p = 0; p < passes.count; ++p) {
    // Method 3 ties surface 0 to the first pass and surface 1 to the second, so a pass whose
    // surface is not registered is left out.
    if (S && ((p == 0 && !sf.flag[0]) || (p == 1 && !sf.flag[1]))) continue;
    const int m = passes.model[p];
    // The break depends on something having been printed: if the first pass was skipped, the
    // second one follows the section head on the same page.
    if (p == 1 && printed) {
      m_pInsAll->SetReturn();
      PrintGyokan(5);
    }
    if (p == 1 && S) SetPrintStr(112, sf.name[1]);
    SetPrintStr(190, kHyokaLabel[m]);
    SetPrintValueInt(289, P->GetSize(), 3, 0);
    const int columns = S ? (sf.count > 0 ? 1 : 0) : sf.count;
    for (int i = 0; i < columns; ++i) {
      // With method 3 the surface follows the pass, not the column, so pass 1 shows surface 1 in
      // the first column. The name in slot 112 was changed above to match.
      const int s = S ? p : sf.id[i];
      SetDesignGeometrySlots(i, s);
      c->SetCurABC(s);
      double sums[4];
      HyokaValues& v = values[i][p];
      v.fa = DesignAfterReinforcement(P, c->GetSuberiST1(s), p, passes.model[0], m, sums);
      v.S = sums[0], v.T = sums[1], v.sh = sums[2], v.ss = sums[3];
      const int digits = 6 + CUnitFilter::ValidDigit(13);
      // Three slot patterns meet here: the factors before reinforcement and the planned ones step
      // by 20, the factor after it by 1, and the member sums by 2. Column 2 therefore writes to
      // 141, 142, 293, 285 and 286.
      SetPrintValue(101 + 20 * i, c->GetRegFs(m, s), digits, 13);
      SetPrintValue(102 + 20 * i, c->GetPFs(m), digits, 13);
      SetPrintValue(291 + i, v.fa, digits, 13);
      if (teiko == 2) SetPrintStr(281 + 2 * i, dash); else SetPrintValue(281 + 2 * i, v.sh, 9, 54);
      if (teiko == 1) SetPrintStr(282 + 2 * i, dash); else SetPrintValue(282 + 2 * i, v.ss, 9, 55);
    }
    m_pInsAll->SetPage(kHyokaForm, 1, m == 1 ? "3" : "2");
    // The block is chosen by the number of columns. Entry 0 of both tables is a placeholder that
    // the test keeps from being used.
    if (columns > 0) m_pInsAll->SetPage(kHyokaColumnsForm, 1, circle ? kCircle[columns] : kLine[columns]);
    printed = true;
  }

  m_pInsAll->SetReturn();
  PrintGyokan(5);
  const bool two = passes.count == 2;
  if (S) {
    if (sf.flag[0]) {
      SetPrintStr(300, "(" + sf.name[0] + ")");
      SetDesignSummarySlots(301, values[0][0].S, values[0][0].T, values[0][0].sh, values[0][0].ss, values[0][0].fa);
      // With both surfaces, block 13 is followed by block 14 below. Surface 0 alone takes block
      // 11, and surface 1 alone goes straight to 14.
      if (two && sf.flag[1]) {
        m_pInsAll->SetPage(kHyokaForm, 1, "13");
        PrintGyokan(1);
      } else {
        m_pInsAll->SetPage(kHyokaForm, 1, "11");
      }
    }
    if (two && sf.flag[1]) {
      SetDesignSummarySlots(306, values[0][1].S, values[0][1].T, values[0][1].sh, values[0][1].ss, values[0][1].fa);
      SetPrintStr(300, "(" + sf.name[1] + ")");
      m_pInsAll->SetPage(kHyokaForm, 1, "14");
    }
    return;
  }
  for (int i = 0; i < sf.count; ++i) {
    SetPrintStr(300, "(" + sf.name[sf.id[i]] + ")");
    const HyokaValues& a = values[i][0];
    SetDesignSummarySlots(301, a.S, a.T, a.sh, a.ss, a.fa);
    if (two) {
      const HyokaValues& b = values[i][1];
      SetDesignSummarySlots(306, b.S, b.T, b.sh, b.ss, b.fa);
    }
    m_pInsAll->SetPage(kHyokaForm, 1, two ? "12" : "11");
    PrintGyokan(1);
  }
}

// The slots do not follow the argument order: the sums of the members come between S and T. With
// base 301, S goes to 301, Sh to 302, Ss to 303, T to 304 and the safety factor to 305.
void CStageBase::SetDesignSummarySlots(int base, double S, double T, double sh, double ss, double fa) {
  SetPrintValue(base, S, 9, 28);
  SetPrintValue(base + 1, sh, 9, 54);
  SetPrintValue(base + 2, ss, 9, 55);
  SetPrintValue(base + 3, T, 9, 29);
  SetPrintValue(base + 4, fa, 7, 13);
}

// The specified slip is a single surface, so there is one value set per pass, and each pass is
// printed with the fixed column block 9. The values are kept until both passes are done, because
// the summary sets them side by side.
void CStageBase::PrintSekkeiHyokaSitei() {
  CHokyoPattern* P = m_pCase ? m_pCase->GetHkPattern(3) : nullptr;
  if (!m_pInsAll || !P) return;
  CCase* c = m_pCase;
  const DesignPasses passes = DesignPassesN(c, 2);
  const int teiko = c->GetStg2EnginePtr()->GetTeikoType();
  const CString dash = "    －";
  HyokaHead(*this, m_pInsAll, *c);
  HyokaValues values[2];
  for (int p = 0; p < passes.count; ++p) {
    const int m = passes.model[p];
    if (p == 1) {
      m_pInsAll->SetReturn();
      PrintGyokan(5);
    }
    SetPrintStr(190, kHyokaLabel[m]);
    SetPrintValueInt(289, P->GetSize(), 3, 0);
    c->SetCurABC(0);
    double sums[4];
    HyokaValues& v = values[p];
    v.fa = DesignAfterReinforcement(P, nullptr, p, passes.model[0], m, sums);
    v.S = sums[0], v.T = sums[1], v.sh = sums[2], v.ss = sums[3];
    SetPrintStr(112, "指定すべり");
    SetPrintValue(161, c->GetSiteiFs(m), 10, 13);
    SetPrintValue(162, c->GetPFs(m), 10, 14);
    SetPrintValue(294, v.fa, 10, 13);
    if (teiko == 2) SetPrintStr(287, dash); else SetPrintValue(287, v.sh, 9, 54);
    if (teiko == 1) SetPrintStr(288, dash); else SetPrintValue(288, v.ss, 9, 55);
    m_pInsAll->SetPage(kHyokaForm, 1, m == 1 ? "3" : "2");
    m_pInsAll->SetPage(kHyokaForm, 1, "9");
  }
  m_pInsAll->SetReturn();
  PrintGyokan(5);
  SetPrintStr(300, "(指定すべり)");
  SetDesignSummarySlots(301, values[0].S, values[0].T, values[0].sh, values[0].ss, values[0].fa);
  // Block 12 shows both passes and block 11 just the first, so the second group of slots is filled
  // under the same condition that picks the block.
  if (passes.count == 2) SetDesignSummarySlots(306, values[1].S, values[1].T, values[1].sh, values[1].ss, values[1].fa);
  m_pInsAll->SetPage(kHyokaForm, 1, passes.count == 2 ? "12" : "11");
}

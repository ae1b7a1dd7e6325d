// The stage-2 chapters of the safety factors after reinforcement (one page
// per model pass and a summary) and of the check against shear, both
// recomputed on the slip surfaces for the report.
#include <algorithm>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stability/calc_driver.h"
#include "core/stability/slice_list.h"
#include "core/stages/judgement.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage2.h"
#include "stage/report/report_text.h"

namespace {

// Prints two chapters that walk the model passes and, within each, the slip surfaces, filling
// numbered value slots and then placing form blocks that show them. The safety factor chapter
// keeps its results by surface and pass, so that its closing summary can reuse them without
// calculating again. The shear chapter sets the required force against the members' shear sum and
// prints a verdict. Both make a surface current in the case before calculating on it.
const char* const kSt211ModelNames[3] = {"常時", "地震時", "仮設"};

// What the summary of the safety factors keeps of one slip surface and pass.
struct St211Values {
  // Stays false for a surface and pass that was not calculated, which the summary shows as blanks.
  bool printed = false;
  double fsAfter = NO_VALUE, S = NO_VALUE, T = NO_VALUE, sh = NO_VALUE, ss = NO_VALUE;
};

}  // namespace

// Prints one page per pass that has a surface to show, then the summary page. The slots are reused
// from page to page, so each must be filled before the SetPage call that shows it.
void CStage2::SetInsatu2_11() {
  CHokyoPattern* P = ReportPattern();
  if (!m_pInsAll || !m_pCase || !P) return;
  const char* form = "st2_11.gfm";
  m_arPrnValue.RemoveAll();
  m_arPrnValue.SetSize(100);
  const ModelPasses passes = GetModelPasses();
  const int teiko = m_pCase->GetStg2EnginePtr()->GetTeikoType();
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  const bool serac = m_pCase->GetKohoType() == 3;
  const bool circle = m_pCase->IsRepeatEnkoCase();
  const std::vector<int> arcs = GetReportArcs();
  // values[arc][pass]
  St211Values values[3][2];
  const CString dash = "    －";

  // The safety factor after reinforcement on slip surface slip (null: the
  // case's own) for pass p, with the members' resisting force sums.
  auto after = [&](CSpSuberi* slip, int p, int m, St211Values& v) {
    CSliceList list;
    CCalcDriver driver;
    list.CreateSlice(m_pCase, nullptr, nullptr, slip);
    driver.CreateCalc(m_pCase);
    double fs0 = NO_VALUE, fs1 = NO_VALUE, pr0 = NO_VALUE, pr1 = NO_VALUE, fa0 = NO_VALUE, fa1 = NO_VALUE;
    // One call yields the factors of both passes: fa0 belongs to the planned factor of the first
    // model (2 in the temporary case), fa1 to that of model 1. Pass p then picks its own below.
    driver.KeisanFsPr(&fs0, &fs1, &pr0, &pr1, m_pCase->GetPFs(passes.model[0]), m_pCase->GetPFs(1), &list, P, &fa0,
                      &fa1, 2);
    P->PresetAlpha(m_pCase);
    v.printed = true;
    v.fsAfter = p == 0 ? fa0 : fa1;
    // An empty slice list leaves S and T at NO_VALUE instead of asking it for totals.
    v.S = list.GetSize() ? list.GetTotalS(p) : NO_VALUE;
    v.T = list.GetSize() ? list.GetTotalT(p) : NO_VALUE;
    // Resistance type 2 leaves out Sh and type 1 leaves out Ss. The zero stored here appears in
    // the summary, while the pass pages print a dash in its place.
    v.sh = teiko == 2 ? 0.0 : P->Calc_SigmaSh(m, m_pCase);
    v.ss = teiko == 1 ? 0.0 : P->Calc_SigmaSs(m, m_pCase);
  };

  bool first = true;
  for (int p = passes.first; p < passes.end; ++p) {
    std::vector<int> passArcs = arcs;
    // Type 3 shows on each pass only the surface with the same index: surfaces 0 and 1 give
    // surface 1 on pass 1. A pass without its surface is skipped before the page break, so it
    // leaves no empty page.
    if (repeat && serac) {
      passArcs.clear();
      for (int a : arcs)
        if (a == p) passArcs.push_back(a);
      if (passArcs.empty()) continue;
    }
    const int m = passes.model[p];
    if (!first) KaiPage(false);
    first = false;
    PrintGenbaDanmenST2(m, 11);
    PrintGyokan(0);
    // The page head above uses slot 0 for the site, so the model name can go in only after the
    // head is placed.
    SetPrintStr(0, kSt211ModelNames[m]);
    SetPrintValueInt(28, P->GetSize(), 3, 0);
    SetPrintStr(29, report::ArrangementLine(*m_pCase));
    if (!repeat) {
      m_pCase->SetCurABC(0);
      St211Values& v = values[0][p];
      after(nullptr, p, m, v);
      SetPrintValue(1, m_pCase->GetSiteiFs(m), 9, 13);
      SetPrintValue(2, m_pCase->GetPFs(m), 9, 14);
      SetPrintValue(3, v.fsAfter, 9, 13);
      if (teiko == 2) SetPrintStr(4, dash); else SetPrintValue(4, v.sh, 9, 54);
      if (teiko == 1) SetPrintStr(5, dash); else SetPrintValue(5, v.ss, 9, 55);
      m_pInsAll->SetPage(form, 1, "0");
      continue;
    }
    // Three surfaces of five line slots each. PrintArcPlace is called without reset, so these
    // dashes remain wherever it has no value to write.
    for (int i = 51; i <= 65; ++i) SetPrintStr(i, "     -");
    int n = 0;
    for (int a : passArcs) {
      double x = NO_VALUE, y = NO_VALUE;
      SetPrintStr(1 + n, slideName0(a));
      // Each surface takes eight slots from 4 and five from 51. The second (n = 1) has its radius
      // in 17 and its line in 56 to 60; the third ends at 27, just below the member count in 28.
      PrintArcPlace(a, serac, 9 + 8 * n, 51 + 5 * n, false, &x, &y);
      m_pCase->SetCurABC(a);
      St211Values& v = values[a][p];
      after(m_pCase->GetSuberi(a), p, m, v);
      SetPrintValue(4 + 8 * n, m_pCase->GetRegFs(m, a), 9, 13);
      SetPrintValue(5 + 8 * n, m_pCase->GetPFs(m), 9, 14);
      SetPrintValue(6 + 8 * n, v.fsAfter, 9, 13);
      SetPrintValue(7 + 8 * n, x, 9, 33);
      SetPrintValue(8 + 8 * n, y, 9, 34);
      if (teiko == 2) SetPrintStr(10 + 8 * n, dash); else SetPrintValue(10 + 8 * n, v.sh, 9, 54);
      if (teiko == 1) SetPrintStr(11 + 8 * n, dash); else SetPrintValue(11 + 8 * n, v.ss, 9, 55);
      if (++n == 3) break;
    }
    static const char* const kCircle[4] = {"", "3", "4", "5"};
    static const char* const kLine[4] = {"", "6", "7", "8"};
    // The block depends on how many surfaces were filled, not on which: two circles give "4", two
    // lines "7". Type 3 has one surface per page and so uses the block for one.
    if (n > 0) m_pInsAll->SetPage(form, 1, serac ? (circle ? "3" : "6") : circle ? kCircle[n] : kLine[n]);
  }
  // No pass printed a page, so there is nothing to sum up.
  if (first) return;

  // The summary of every slip surface and model.
  KaiPage(false);
  PrintGyokan(5);
  const char* sum = "st2_07.gfm";
  auto group = [&](int base, const St211Values& v) {
    if (!v.printed) {
      // Blanks overwrite what an earlier group left in these slots.
      for (int i = 0; i < 5; ++i) SetPrintStr(base + i, "");
      return;
    }
    SetPrintValue(base, v.S, 9, 28);
    SetPrintValue(base + 1, v.T, 9, 29);
    SetPrintValue(base + 2, v.sh, 9, 54);
    SetPrintValue(base + 3, v.ss, 9, 55);
    SetPrintValue(base + 4, v.fsAfter, 7, 13);
  };
  const bool quakeCase = m_pCase->IsQuake(2) && !m_pCase->IsKasetu();
  // The block follows the chosen models: "8" normal, "9" earthquake, "7" both. It matters only for
  // an earthquake case; others use "6".
  const char* byChoice = m_nQuakePrn == 0 ? "8" : m_nQuakePrn == 1 ? "9" : "7";
  if (!repeat) {
    SetPrintStr(11, "(指定すべり)");
    group(1, values[0][0]);
    group(6, values[0][1]);
    m_pInsAll->SetPage(sum, 1, quakeCase ? byChoice : "6");
    return;
  }
  if (serac) {
    const bool hasA = std::find(arcs.begin(), arcs.end(), 0) != arcs.end();
    const bool hasB = std::find(arcs.begin(), arcs.end(), 1) != arcs.end();
    // The end is 2 for the earthquake pass alone as well as for both passes, so the tests on
    // m_nQuakePrn below tell these apart.
    const bool both = passes.end == 2;
    if (hasA && m_nQuakePrn != 1) {
      SetPrintStr(11, "(" + slideName0(0) + ")");
      group(1, values[0][0]);
      if (both && hasB) {
        m_pInsAll->SetPage(sum, 1, "8");
        PrintGyokan(1);
      } else {
        m_pInsAll->SetPage(sum, 1, "6");
      }
    }
    if (both && hasB && m_nQuakePrn != 0) {
      // For type 3 the earthquake values sit under surface 1, pass 1, the diagonal entry its page
      // filled.
      group(6, values[1][1]);
      SetPrintStr(11, "(" + slideName0(1) + ")");
      m_pInsAll->SetPage(sum, 1, "9");
    }
    return;
  }
  for (int a : arcs) {
    SetPrintStr(11, "(" + slideName0(a) + ")");
    group(1, values[a][0]);
    if (quakeCase) {
      group(6, values[a][1]);
      m_pInsAll->SetPage(sum, 1, byChoice);
    } else {
      m_pInsAll->SetPage(sum, 1, "6");
    }
    PrintGyokan(1);
  }
}

// Prints the shear check, one page per pass. A single specified surface takes its required force
// straight from the case; repeated surfaces have it calculated anew with a slice list each.
void CStage2::SetInsatu2_12() {
  CHokyoPattern* P = ReportPattern();
  if (!m_pInsAll || !m_pCase || !P) return;
  const char* form = "st2_12.gfm";
  m_arPrnValue.RemoveAll();
  m_arPrnValue.SetSize(100);
  const ModelPasses passes = GetModelPasses();
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  const bool serac = m_pCase->GetKohoType() == 3;
  const bool circle = m_pCase->IsRepeatEnkoCase();
  bool printed = false;
  for (int p = passes.first; p < passes.end; ++p) {
    const int m = passes.model[p];
    if (p == 1 && printed) KaiPage(false);
    printed = true;
    if (!repeat) {
      SetPrintStr(0, "指定すべり");
      SetPrintStr(1, ModelLabel(m));
      m_pInsAll->SetPage(form, 1, "0");
      PrintGyokan(0);
      const double pr = m_pCase->GetSiteiPr(m);
      P->PresetAlpha(m_pCase);
      const double tau = P->Calc_SigmaTau(m, m_pCase);
      SetPrintValue(6, pr, 9, 25);
      SetPrintValue(7, tau, 9, 58);
      SetPrintStr(8, judge::ForceVerdict(pr, tau, ""));
      m_pInsAll->SetPage(form, 1, "1");
      continue;
    }
    for (int i = 31; i <= 45; ++i) SetPrintStr(i, "     -");
    SetPrintStr(0, m_pCase->IsRepeatLineCase() ? "直線すべり" : "円弧すべり");
    SetPrintStr(1, ModelLabel(m));
    m_pInsAll->SetPage(form, 1, "0");
    PrintGyokan(0);
    std::vector<int> arcs;
    for (int a : GetReportArcs())
      if (!serac || a == p) arcs.push_back(a);
    // The heading is already placed by now, so a pass without surfaces still shows its title.
    if (arcs.empty()) continue;
    int n = 0;
    for (int a : arcs) {
      double x = NO_VALUE, y = NO_VALUE;
      PrintArcPlace(a, serac, 5 + 7 * n, 31 + 5 * n, false, &x, &y);
      m_pCase->SetCurABC(a);
      CCalcDriver driver;
      driver.CreateCalc(m_pCase);
      driver.CreateSliceList(a);
      double pr[2] = {NO_VALUE, NO_VALUE};
      // Only the required forces are wanted, so the safety factor outputs and the pattern are
      // passed as null. Entry p of pr is the one for this pass.
      driver.KeisanFsPr(nullptr, nullptr, &pr[0], &pr[1], m_pCase->GetPFs(m), m_pCase->GetPFs(1), nullptr, nullptr,
                        nullptr, nullptr, 2);
      P->PresetAlpha(m_pCase);
      const double tau = P->Calc_SigmaTau(m, m_pCase);
      SetPrintStr(2 + 7 * n, slideName0(a));
      SetPrintValue(3 + 7 * n, x, 9, 33);
      SetPrintValue(4 + 7 * n, y, 9, 34);
      SetPrintValue(6 + 7 * n, pr[p], 9, 25);
      SetPrintValue(7 + 7 * n, tau, 9, 58);
      SetPrintStr(8 + 7 * n, judge::ForceVerdict(pr[p], tau, ""));
      if (++n == 3) break;
    }
    // Block lists grow with the number of surfaces: two circles print "2,3,4", the shared block
    // and one for each surface.
    static const char* const kCircle[4] = {"", "2,3", "2,3,4", "2,3,4,5"};
    static const char* const kLine[4] = {"", "7,9", "7,9,10", "7,9,10,11"};
    m_pInsAll->SetPage(form, 1, circle ? kCircle[n] : kLine[n]);
  }
}

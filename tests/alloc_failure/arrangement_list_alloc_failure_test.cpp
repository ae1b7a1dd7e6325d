// The stage-2 list of arrangement candidates shown again after a filter, a
// sort or the display of the other loads, with one allocation failing at
// each step: every row of the grid shows the candidate its tick registers,
// and the list is the engine's under the settings the window shows. Before,
// a list cut short as it was made again stood under the rows of the list
// before, and ticking 登録 on a row registered another candidate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/sheet_helpers.h"
#include "tests/alloc_failure/chosen_allocations.h"
#include "tests/stage/results/results_fixture.h"

namespace {

using results_test::KD;
using results_test::ResultCase;

// The rows that do not show their list's candidate, and what else the
// window shows against the engine's settings.
std::string Disagreements(ResultCase& t, DialogDriver& d) {
  auto& dlg = static_cast<KD&>(d.Dialog());
  const CHokyoResArray& list = dlg.List();
  CSpreadSheet60& g = results_test::Grid(d);
  std::string out;
  if (g.GetMaxRows() != list.GetSize())
    out += "rows " + std::to_string(g.GetMaxRows()) + " of " + std::to_string(list.GetSize()) + "; ";
  for (long r = 1; r <= std::min<long>(g.GetMaxRows(), list.GetSize()); ++r) {
    const double fs = list.GetHokyoPtn(static_cast<int>(r) - 1)->GetFs(dlg.GetDispModel(), 0);
    if (std::fabs(sheet::GetText(g, KD::COL_FS_A, r) - fs) > 1e-6) out += "row " + std::to_string(r) + "; ";
  }
  CHokyoResArray engines;
  t.e()->GetResultOutFs(t.c(), &engines);
  bool same = engines.GetSize() == list.GetSize();
  for (int i = 0; same && i < list.GetSize(); ++i) same = engines.GetHokyoPtn(i) == list.GetHokyoPtn(i);
  engines.RemoveAll();  // the engine's candidates, only borrowed
  if (!same) out += "not the engine's list; ";
  if (t.e()->SortKey[2] != dlg.GetDispModel()) out += "sorted on the other loads; ";
  if (d.Text(KD::IDC_MODE_LABEL) != (dlg.GetDispModel() == 1 ? "地震時表示" : "常時表示")) out += "label; ";
  return out;
}

TEST(ArrangementListAllocFailure, EveryRowShowsTheCandidateItsTickRegistersWhereverTheListFails) {
  const struct {
    const char* what;
    std::function<void(DialogDriver&)> act;
  } acts[] = {
      {"安全率OUT", [](DialogDriver& d) { d.Click(KD::IDC_HIDE_FS); }},
      {"the Fs heading", [](DialogDriver& d) { GridDriver(d.Dialog(), KD::IDC_GRID).Click(KD::COL_FS_A, 0); }},
      {"the other loads", [](DialogDriver& d) { d.Click(KD::IDC_MODE_SWITCH); }},
  };
  for (const auto& k : acts) {
    SCOPED_TRACE(k.what);
    ResultCase t;
    t.c()->SetQuake(1);
    // Distinct safety factors, one of each load below its Fsp.
    const double normal[4] = {1.5, 1.1, 1.4, 1.3}, quake[4] = {0.95, 1.2, 0.9, 1.05};
    for (int i = 0; i < 4; ++i) {
      t.At(i)->SetFs(0, 0, normal[i]);
      t.At(i)->SetFs(1, 0, quake[i]);
    }
    long total = 0;
    t.Run([&](DialogDriver& d) {
      ASSERT_TRUE(d.Enabled(KD::IDC_MODE_SWITCH));
      auto act = [&](long n) {
        const long made = alloc_rows::RunFailingAt(n, [&] { k.act(d); });
        EXPECT_EQ(Disagreements(t, d), "") << "allocation " << n;
        return made;
      };
      total = act(0);
      for (const long n : alloc_rows::ChosenAllocations(total, 16)) act(n);
      d.Click(KD::IDC_CLOSE);
    });
    EXPECT_GT(total, 0);
  }
}

}  // namespace

// The strata the back analysis solves for are marked on the case's ground
// only while its slices are built and calculated, printed or written: a
// print of its slice summary, a Word table of its slices and a run of its
// window (計算, then the C-φ window) that fail at any allocation leave no
// stratum marked. A mark left would give every later design the back
// analysis's trial strength on that stratum, and is saved with the project.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "core/case/case.h"
#include "core/geometry/shape_array.h"
#include "core/section/stratum_poly.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/word_recording.h"
#include "stage/conditions/enko_gyaku_dlg.h"
#include "stage/conditions/gyaku_sub_dlgs.h"
#include "tests/alloc_failure/chosen_allocations.h"
#include "tests/stage/report/report_case.h"
#include "tests/stage/word_stage1_fixture.h"
#include "tests/support/back_analysis_result.h"
#include "tests/support/cut_section.h"

namespace {

// The strata of the case's ground that are marked.
int Marked(CCase* c) {
  int n = 0;
  CShapeArray* strata = c->GetBaseTiso();
  for (int i = 0; strata && i < strata->GetSize(); ++i)
    if (auto* p = dynamic_cast<CSpTisoPoly*>(strata->GetAt(i)); p && p->m_bGyaku) ++n;
  return n;
}

// The straight slope with a governing back-analysis result on its one
// stratum, solved for.
void AddBackAnalysis(CCase* c) {
  c->SetRepeatCase(1);
  back_analysis::AddGoverningResult(c, 0);
  c->GetStg1EnginePtr()->SetSouGyaku(0, 1);
  ASSERT_EQ(Marked(c), 0);
}

TEST(BackAnalysisMarksAllocFailure, ASliceTablePrintedOrWrittenLeavesNoStratumMarked) {
  // The print's slice summary of the back analysis.
  auto print = [](long n, int* pages) {
    report_test::ReportJob r(report_test::Straight());
    AddBackAnalysis(r.c.get());
    const long made = alloc_rows::RunFailingAt(n, [&] { r.stage.PrintSliceInfo(-1, 1, 0); });
    EXPECT_EQ(Marked(r.c.get()), 0) << "the print's allocation " << n;
    if (pages) *pages = r.job.GetPageCount();
    return made;
  };
  // The Word report's slice table of the back analysis.
  auto word = [](long n, int* blocks) {
    slope_test::SlopeCase c{slope_test::Straight()};
    AddBackAnalysis(c.get());
    word_stage1_fixture::Stage1Word w(c.get());
    word_stage1_fixture::ChapterWord ch(w);
    const long made = alloc_rows::RunFailingAt(n, [&] { w.writer.WordStage1RepRevSliceParam(); });
    EXPECT_EQ(Marked(c.get()), 0) << "the Word table's allocation " << n;
    if (blocks) *blocks = static_cast<int>(ch.Blocks().size());
    return made;
  };
  for (auto* work : {+print, +word}) {
    int made = 0;
    const long total = work(0, &made);
    ASSERT_GT(total, 0);
    ASSERT_GT(made, 1) << "the whole table was made";
    for (const long n : alloc_rows::ChosenAllocations(total, 12)) work(n, nullptr);
  }
}

TEST(BackAnalysisMarksAllocFailure, TheWindowsRunLeavesNoStratumMarkedWhereverItFails) {
  using GyakuD = CStage1_EnkoGyakuDlg;
  using CFaiD = CStage1_GyakuCFaiDlg;
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  // 計算 in the back analysis's window over a small grid of circles; the
  // C-φ window it opens is closed with OK, or fails as it opens.
  auto run = [&](long n, bool cfaiFails) {
    cut_section::Section s{cut_section::Grid{24, 32, 2, 24, 44, 2, 14, 26, 3}};
    CCase* c = s.c.get();
    c->SetPFs(1.2, 0);
    c->GetStg1RepGyakuEng()->CopyKeijyouSet(s.Engine());
    CStg1Engine* e = c->GetStg1EnginePtr();
    e->GyakuRepeat = 1;
    e->SetSouGyaku(1, 1);
    long made = 0;
    desk->ScriptDialog(CFaiD::IDD, [cfaiFails](DialogDriver& d) {
      if (cfaiFails) throw std::bad_alloc();
      d.OK();
    });
    desk->ScriptDialog(GyakuD::IDD, [&](DialogDriver& d) {
      d.Fill(GyakuD::IDC_FS0, "1.2");
      made = alloc_rows::RunFailingAt(n, [&] { d.Click(GyakuD::IDC_RUN); });
      d.Click(GyakuD::IDC_CLOSE);
    });
    GyakuD dlg;
    dlg.SetDataPtr(c, nullptr);
    dlg.DoModal();
    EXPECT_EQ(Marked(c), 0) << "allocation " << n << (cfaiFails ? ", the C-φ window failed" : "");
    return made;
  };
  // The C-φ window that fails as it opens; then the run, whole and with
  // one allocation failing.
  run(0, true);
  const long total = run(0, false);
  ASSERT_GT(total, 0);
  for (const long n : alloc_rows::ChosenAllocations(total, 12)) run(n, false);
}

}  // namespace

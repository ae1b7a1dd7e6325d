// The run of the search from the result list: the refusals before it, the
// question before registered slips and later results are cleared, and the
// list after it.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "core/reinforcement/hokyo_pattern.h"
#include "core/stability/rep_key.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/memory_limit.h"
#include "stage/search/hyouji_jouken_dlg.h"
#include "tests/stage/search/kekka_fixture.h"

namespace {
using kekka_test::K;
using kekka_test::KekkaCase;

void RegisterFirstAsA(KekkaCase& t) {
  t.At(1)->SetABC(0);
  t.c()->SetSuberiST1(0, t.At(1)->GetSlide()->TransSpSlide(0xFFFFFFFF), true);
}

TEST(EnkoKekkaRun, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    int stage;
    std::function<void(KekkaCase&)> setup;
    const char* box;  // a prefix of the message; null: the case check's own
  };
  const Case cases[] = {
      {"the case check", 1, [](KekkaCase& t) { t.c()->SetModify1(1); }, nullptr},
      {"straight lines without their settings", 1, [](KekkaCase& t) { t.c()->SetRepeatStyleCase(1); },
       "繰り返し直線の設定が十分ではありません。\n[すべり位置・傾斜角の設定]を行ってください。"},
      {"circles without their centres", 1,
       [](KekkaCase& t) { t.rep()->GetArcSet(0)->m_CenterMesh.m_dXPitch = NO_VALUE; },
       "繰り返し円弧の設定が十分ではありません。\n[中心範囲の設定、検討範囲の設定]を行ってください。"},
      {"stage 3 without an arrangement", 3,
       [](KekkaCase& t) { t.c()->GetStg3RepEng()->CopyKeijyouSet(t.rep()); },
       "補強材が配置されていません。\n第２ステージの [配置別一覧表] から補強材の配置決定を行ってください。"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    KekkaCase t;
    RegisterFirstAsA(t);
    k.setup(t);
    CSpSuberi* a = t.c()->GetSuberiST1(0);
    CRepEngine* rep = k.stage == 3 ? t.c()->GetStg3RepEng() : t.rep();
    const int total = rep->GetTotalSize();
    t.Run([&](DialogDriver& d) { d.Click(K::IDC_RUN); }, k.stage);
    ASSERT_EQ(t.Boxes(), 1u);
    if (k.box) {
      EXPECT_EQ(t.Box(0), k.box);
    }
    EXPECT_EQ(t.c()->GetSuberiST1(0), a);
    EXPECT_EQ(rep->GetTotalSize(), total);
    EXPECT_FALSE(t.Sent(UM_SET_MODIFIED, 1));
  }
}

// Registered slips and the later results go only after the user says so,
// whatever becomes of the run.
TEST(EnkoKekkaRun, RegisteredSlipsAreClearedOnlyAfterYes) {
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    KekkaCase t;
    RegisterFirstAsA(t);
    t.c()->SetHkPattern(new CHokyoPattern, true);
    t.ui->ScriptAnswers({answer});
    t.Run([&](DialogDriver& d) {
      d.Click(K::IDC_RUN);
      // After a run nothing is registered in the list.
      for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<K&>(d.Dialog()).GetTableSlot(i), -1);
      EXPECT_EQ(d.Text(K::IDC_COUNTS), t.rep()->GetHyoujiKensuuMoji());
    });
    EXPECT_EQ(t.Box(0), "前回の計算結果をクリアしますか？");
    EXPECT_GT(t.rep()->GetTotalSize(), 0);
    EXPECT_TRUE(t.Sent(UM_SET_MODIFIED, 1));
    EXPECT_EQ(t.c()->GetSuberiST1(0) != nullptr, answer == IDNO);
    EXPECT_EQ(t.c()->GetHkPattern(3) != nullptr, answer == IDNO);
  }
}

// A search whose trials would not fit the memory is asked about first; the
// answer Cancel runs nothing and clears nothing.
TEST(EnkoKekkaRun, ASearchLargerThanMemoryIsAskedAboutFirst) {
  for (int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    KekkaCase t;
    RegisterFirstAsA(t);
    CSpSuberi* a = t.c()->GetSuberiST1(0);
    // 5 x 11 centres and 5 radii: 275 trials of 3 KB, 844,800 bytes, over a
    // limit of 0.5 MB.
    plat::ScopedUsableMemory limit(512 * 1024);
    t.ui->ScriptAnswers({answer, IDNO});
    t.Run([&](DialogDriver& d) { d.Click(K::IDC_RUN); });
    ASSERT_GE(t.Boxes(), 1u);
    EXPECT_EQ(t.Box(0).Left(t.Box(0).Find("個")), "この計算で保存される試行すべり面は最大 275 ");
    EXPECT_EQ(t.Boxes(), answer == IDOK ? 2u : 1u);
    EXPECT_EQ(t.c()->GetSuberiST1(0), a);
    EXPECT_EQ(t.Sent(UM_SET_MODIFIED, 1), answer == IDOK);
  }
}

// A search the user cancels lists what it computed before the cancel, with
// the mark beside the counts so that its least Fs is not read as the
// search's; the next whole run takes the mark away.
TEST(EnkoKekkaRun, ACancelledSearchIsMarkedBesideTheCounts) {
  KekkaCase t;
  const int whole = t.rep()->GetTotalSize();
  ASSERT_GT(whole, 0);
  t.ui->ScriptAnswers({IDYES, IDYES});
  t.Run([&](DialogDriver& d) {
    EXPECT_EQ(d.Text(K::IDC_INTERRUPTED), "");
    // Cancel while the fourth centre is searched: three centres are done.
    t.ui->ScriptProgressCancel(1 + 3);
    d.Click(K::IDC_RUN);
    EXPECT_TRUE(t.rep()->IsInterrupted());
    EXPECT_GT(t.rep()->GetTotalSize(), 0);
    EXPECT_LT(t.rep()->GetTotalSize(), whole);
    EXPECT_EQ(d.Text(K::IDC_COUNTS), t.rep()->GetHyoujiKensuuMoji());
    EXPECT_EQ(d.Text(K::IDC_INTERRUPTED), "※計算中断：途中までの結果");
    EXPECT_TRUE(d.Visible(K::IDC_INTERRUPTED));
    t.ui->ScriptProgressCancel(0);
    d.Click(K::IDC_RUN);
    EXPECT_EQ(t.rep()->GetTotalSize(), whole);
    EXPECT_EQ(d.Text(K::IDC_INTERRUPTED), "");
  });
}

// A run cancelled part way lists fewer rows than the last one, whose end the
// person was looking at: the new list shows a full page from its first row,
// the one selected, not the old rows' place past its end. Meanwhile the
// progress window's percentage is its bar's from the start of the run, in
// the steps of one second (whose remaining time keeps its text) and after
// the cancel.
TEST(EnkoKekkaRun, ACancelledRunWithFewerRowsShowsAFullPageFromTheFirstRow) {
  KekkaCase t;
  const int whole = t.rep()->GetSerialSize();
  // Every step falls into one second.
  plat::ScopedCalendarClock clock([] { return 5000LL; });
  // The newest open progress window's percentage against its bar, at every
  // pump of the run: empty only beside the empty bar of a window just shown.
  int checked = 0;
  auto expectBars = [&](const ProgressRecord& p) {
    if (p.percentText.IsEmpty()) {
      EXPECT_EQ(p.barPos, 0);
      return;
    }
    ASSERT_GT(p.barUpper, 0);
    EXPECT_NEAR(std::atof(p.percentText.c_str()), 100.0 * p.barPos / p.barUpper, 0.5 + 1e-9) << p.percentText.c_str();
  };
  bool watching = true;
  std::function<void()> watch = [&] {
    if (!watching) return;
    for (int k = t.ui->ProgressCount() - 1; k >= 0; --k) {
      const ProgressRecord& p = t.ui->Progress(k);
      if (!p.shown || p.destroyed) continue;
      expectBars(p);
      ++checked;
      break;
    }
    t.ui->PostEvent(watch);
  };
  t.Run([&](DialogDriver& d) {
    CSpreadSheet60& grid = kekka_test::Grid(d);
    GridDriver g(d.Dialog(), K::IDC_GRID);
    ASSERT_EQ(grid.GetMaxRows(), whole);
    // The end of the list in view, its last row active.
    ASSERT_TRUE(g.MoveTo(K::COL_X, 1));
    ASSERT_TRUE(g.Key(VK_END, 2));
    const long page = grid.GetVisibleRows();
    ASSERT_GT(page, 1);
    ASSERT_GT(grid.GetTopRow(), 1);
    ASSERT_EQ(grid.GetActiveRow(), whole);
    // Cancel after three quarters of the centres (55 of them).
    const int windowsBefore = t.ui->ProgressCount();
    t.ui->ScriptProgressCancel(1 + 41);
    t.ui->PostEvent(watch);
    d.Click(K::IDC_RUN);
    watching = false;
    ASSERT_TRUE(t.rep()->IsInterrupted());
    const int n = t.rep()->GetSerialSize();
    ASSERT_GT(n, page);
    ASSERT_LT(n, whole - page);
    EXPECT_EQ(grid.GetMaxRows(), n);
    EXPECT_EQ(grid.GetTopRow(), 1);
    EXPECT_EQ(grid.GetActiveRow(), 1);
    EXPECT_EQ(grid.GetVisibleRows(), page);
    EXPECT_EQ(t.rep()->GetRepPointSelect(), t.At(1));
    for (long r = grid.GetTopRow(); r < grid.GetTopRow() + grid.GetVisibleRows(); ++r)
      EXPECT_NEAR(sheet::GetText(grid, K::COL_X, r), t.At(static_cast<int>(r))->GetPoint().x, 0.0005) << r;
    // The search's window and the fill's, as each was left.
    ASSERT_GE(t.ui->ProgressCount(), windowsBefore + 1);
    for (int k = windowsBefore; k < t.ui->ProgressCount(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_FALSE(t.ui->Progress(k).percentText.IsEmpty());
      expectBars(t.ui->Progress(k));
    }
    t.ui->ScriptProgressCancel(0);
  });
  EXPECT_GT(checked, 40);
}

TEST(EnkoKekkaRun, NothingToClearAsksNothing) {
  KekkaCase t;
  t.Run([&](DialogDriver& d) { d.Click(K::IDC_RUN); });
  EXPECT_EQ(t.Boxes(), 0u);
  EXPECT_GT(t.rep()->GetSerialSize(), 0);
}

// After the search the list is sorted and filled under a progress window of
// its own, placed at the main window's corner and pumping the window
// messages; its cancel button closes it at once and the list is still
// filled whole (the search is done: only its showing is left).
TEST(EnkoKekkaRun, TheListIsFilledUnderAProgressWindow) {
  for (bool cancel : {false, true}) {
    SCOPED_TRACE(cancel);
    KekkaCase t;
    t.rep()->DeleteResultAll();
    t.ui->MainWindow()->SetWindowRect(CRect(100, 80, 1100, 780));
    bool seen = false;
    CSpreadSheet60* grid = nullptr;
    // Looks at every pump: a progress window up while the grid has its rows.
    std::function<void()> watch = [&] {
      const int k = t.ui->ProgressCount() - 1;
      if (grid && grid->GetMaxRows() > 0 && k >= 0) {
        const ProgressRecord& p = t.ui->Progress(k);
        if (p.shown && !p.destroyed) {
          seen = true;
          EXPECT_EQ(p.rect.TopLeft(), CPoint(100, 80));
          if (cancel) t.ui->PressProgressCancel();
        }
      }
      t.ui->PostEvent(watch);
    };
    t.Run([&](DialogDriver& d) {
      grid = &kekka_test::Grid(d);
      ASSERT_EQ(grid->GetMaxRows(), 0);
      t.ui->PostEvent(watch);
      d.Click(K::IDC_RUN);
      const int n = t.rep()->GetSerialSize();
      ASSERT_GT(n, 0);
      EXPECT_EQ(grid->GetMaxRows(), n);
      EXPECT_NEAR(sheet::GetText(*grid, K::COL_X, n), t.At(n)->GetPoint().x, 0.0005);
      EXPECT_NEAR(sheet::GetText(*grid, K::COL_R, n), t.At(n)->GetRadius(), 0.0005);
      grid = nullptr;
    });
    EXPECT_TRUE(seen);
    for (int i = 0; i < t.ui->ProgressCount(); ++i) EXPECT_TRUE(t.ui->Progress(i).destroyed) << i;
  }
}

// The fill pumps the window messages, and the dialog is only minimised
// meanwhile: a header click, a narrower filter or the run button met there
// is refused. The list is filled once, whole, in the order of the run, and
// neither the sort nor the filter of the list changes under the fill.
TEST(EnkoKekkaRun, ClicksDuringTheFillAreRefused) {
  using HyoujiT = CStage1_HyoujiJoukenDlg;
  enum What { kHeader, kFilter, kRunAgain };
  for (What what : {kHeader, kFilter, kRunAgain}) {
    SCOPED_TRACE(what);
    KekkaCase t;
    // A filter that keeps the third of the results with the least Fs.
    std::vector<double> fs;
    for (int i = 1; i <= t.rep()->GetSerialSize(); ++i) fs.push_back(t.At(i)->GetFs(0));
    std::sort(fs.begin(), fs.end());
    const double upper = fs[fs.size() / 3];
    t.desk->ScriptDialog(HyoujiT::IDD, [&](DialogDriver& h) {
      h.Click(HyoujiT::kRows[HyoujiT::ROW_FS].check);
      h.Fill(HyoujiT::kRows[HyoujiT::ROW_FS].upper, Format("%.3f", upper));
      h.OK();
    });
    t.rep()->DeleteResultAll();
    const int sortNum = t.rep()->GetSortNum(), sortFlg = t.rep()->GetSortFlg();
    DialogDriver* list = nullptr;
    int delivered = 0;
    // Waits in the pump for the fill (the grid has its rows and a progress
    // window is up), then clicks once.
    std::function<void()> poke = [&] {
      const int k = t.ui->ProgressCount() - 1;
      CSpreadSheet60* grid = list ? &kekka_test::Grid(*list) : nullptr;
      if (delivered == 0 && grid && grid->GetMaxRows() > 0 && k >= 0 && !t.ui->Progress(k).destroyed) {
        ++delivered;
        if (what == kHeader) GridDriver(list->Dialog(), K::IDC_GRID).Click(K::COL_FS, 0);
        else list->Click(what == kFilter ? K::IDC_CONDITIONS : K::IDC_RUN);
      }
      if (delivered == 0) t.ui->PostEvent(poke);
    };
    t.Run([&](DialogDriver& d) {
      list = &d;
      t.ui->PostEvent(poke);
      d.Click(K::IDC_RUN);
      ASSERT_EQ(delivered, 1);
      const int n = t.rep()->GetSerialSize();
      ASSERT_GT(n, 0);
      CSpreadSheet60& grid = kekka_test::Grid(d);
      EXPECT_EQ(grid.GetMaxRows(), n);
      for (int r = 1; r <= n; ++r) {
        EXPECT_NEAR(sheet::GetText(grid, K::COL_X, r), t.At(r)->GetPoint().x, 0.0005) << r;
        EXPECT_NEAR(sheet::GetText(grid, K::COL_R, r), t.At(r)->GetRadius(), 0.0005) << r;
      }
      list = nullptr;
    });
    EXPECT_EQ(t.rep()->GetSortNum(), sortNum);
    EXPECT_EQ(t.rep()->GetSortFlg(), sortFlg);
    EXPECT_EQ(t.Runs(HyoujiT::IDD), 0);
    EXPECT_EQ(t.rep()->GetRepKey()->m_filtFlag[REPKEY_FS][0], 0);
  }
}

}  // namespace

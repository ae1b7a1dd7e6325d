// The result windows of the check during construction: the refusals before
// a run, the stage numbers and colours of the step grid, the stored first
// elevation left as typed, the hide-Fs cells and the closing, and the
// re-evaluation of stored results under the restriction key.
#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "core/stability/rep_key.h"
#include "platform/core/sheet_helpers.h"
#include "stage/construction/kekka4_dlgs.h"
#include "stage/construction/step_results.h"
#include "stage/construction/suberi_itiran_dlg.h"
#include "tests/core/stages/stg4_fixtures.h"
#include "tests/core/stages/stg4_loop_fixture.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {
using cond_test::Env;
using KaniKihonD = CStage4_KaniKihonKekkaDlg;
using AutoKekkaD = CStage4_AutoKekkaDlg;

struct Kekka4Run {
  Env env;
  stg4_loop::LoopCase lc;
  template <class Dlg>
  void Run(int mode, std::function<void(DialogDriver&, GridDriver&)> script) {
    env.desk->ScriptDialog(Dlg::IDD, [&](DialogDriver& d) {
      GridDriver g(d.Dialog(), CStage4KekkaBase::IDC_GRID);
      script(d, g);
    });
    Dlg dlg;
    dlg.SetMode(mode);
    dlg.SetDataPtr(lc.c, nullptr);
    dlg.DoModal();
  }
  CStg4DanInfo* AddStep(int mode, double level, double minFs, int members) {
    CStg4DanInfo* s = stg4_test::Step(level);
    s->MinFs = minFs;
    s->HkCount = members;
    lc.e->AddDanInfo(mode, s);
    return s;
  }
};

// H emptied: the engine's own check refuses before anything runs; the empty
// H is stored (the engine reports it).
TEST(Stage4Kekka, EmptyHeightIsRefusedByTheEngineCheck) {
  Kekka4Run t;
  t.Run<KaniKihonD>(1, [](DialogDriver& d, GridDriver&) {
    EXPECT_EQ(d.Value(KaniKihonD::IDC_H), 2.0);
    d.Fill(KaniKihonD::IDC_H, "");
    d.Click(KaniKihonD::IDC_RUN);
    d.Cancel();
  });
  ASSERT_EQ(t.env.Boxes(), 1u);
  EXPECT_EQ(t.env.Box(0), "補強材との比高を入力してください。");
  EXPECT_EQ(t.lc.e->GetHikou(1), NO_VALUE);
  EXPECT_EQ(t.lc.e->GetDanSize(1), 0);
  EXPECT_FALSE(t.env.Sent(UM_RESET_PRINT_RANGE, 0));
}

TEST(Stage4Kekka, AutomaticModeNeedsFirstElevationAndPitch) {
  struct Case {
    const char* first;
    const char* pitch;
    const char* message;
  };
  const Case cases[] = {
      {"", "1.0", "最初の掘削標高を入力してください。"},
      {"8.5", "", "照査ピッチを入力してください。"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.message);
    Kekka4Run t;
    t.Run<AutoKekkaD>(3, [&](DialogDriver& d, GridDriver&) {
      d.Fill(AutoKekkaD::IDC_FIRST_LEVEL, k.first);
      d.Fill(AutoKekkaD::IDC_PITCH, k.pitch);
      d.Click(AutoKekkaD::IDC_RUN);
      d.Cancel();
    });
    ASSERT_EQ(t.env.Boxes(), 1u);
    EXPECT_EQ(t.env.Box(0), k.message);
    // Nothing is stored or calculated.
    EXPECT_EQ(t.lc.e->GetfirstLev(), NO_VALUE);
    EXPECT_EQ(t.lc.e->GetPitch4(), NO_VALUE);
    EXPECT_EQ(t.lc.e->GetDanSize(3), 0);
  }
}

// Stage numbers count from the top of the cut (10 m, see the fixture):
// 10.0 is not below it (0); 9.0 and 9.000005 lie within 0.00001 m (1, 1);
// 9.00002 is 0.00002 m from 9.000005 (2); 7.0 twice (3, 3). Fsp = 1.2:
// 1.2 blue, 1.1 red, no value and 0 empty.
TEST(Stage4Kekka, StageNumbersAndColoursOfTheSteps) {
  Kekka4Run t;
  struct Row {
    double level, fs;
    int stage;
    const char* shown;
    COLORREF colour;
  };
  const Row rows[] = {
      {10.0, 1.5, 0, "1.500", RGB(0, 0, 255)}, {9.0, 1.2, 1, "1.200", RGB(0, 0, 255)},
      {9.000005, 1.1, 1, "1.100", RGB(255, 0, 0)}, {9.00002, NO_VALUE, 2, "", 0},
      {7.0, 0.0, 3, "", 0}, {7.0, 1.25, 3, "1.250", RGB(0, 0, 255)},
  };
  for (const Row& r : rows) t.AddStep(1, r.level, r.fs, 1);
  t.Run<KaniKihonD>(1, [&](DialogDriver& d, GridDriver& g) {
    for (size_t i = 0; i < std::size(rows); ++i) {
      SCOPED_TRACE(i);
      const long row = static_cast<long>(i) + 1;
      EXPECT_EQ(g.Text(CStage4KekkaBase::COL_STAGE, row), CString(Format("%d", rows[i].stage)));
      EXPECT_EQ(g.Text(CStage4KekkaBase::COL_FS, row), rows[i].shown);
      if (rows[i].colour) {
        EXPECT_EQ(sheet::GetForeColor(*g.Grid(), CStage4KekkaBase::COL_FS, row), rows[i].colour);
      }
      EXPECT_EQ(t.lc.e->GetDanInfo(static_cast<int>(i), 1)->DigStage, rows[i].stage);
    }
    // Three members: the first installed, the others not; heads at 9, 7, 5
    // lie at or above 9.0 for the first only.
    EXPECT_EQ(g.Text(CStage4KekkaBase::COL_MEMBER, 2), "●");
    EXPECT_EQ(g.Text(CStage4KekkaBase::COL_MEMBER + 1, 2), "");
    d.Cancel();
  });
}

// The automatic window marks a row whose member count differs from the row
// above (the first compares with 0).
TEST(Stage4Kekka, AutomaticRowsMarkChangedMemberCounts) {
  Kekka4Run t;
  t.AddStep(3, 9.0, 1.3, 1);
  t.AddStep(3, 8.0, 1.3, 1);
  t.AddStep(3, 8.0, 1.3, 2);
  t.Run<AutoKekkaD>(3, [&](DialogDriver& d, GridDriver& g) {
    EXPECT_EQ(g.Text(CStage4KekkaBase::COL_LEVEL, 1), "※ 9.000");
    EXPECT_EQ(g.Text(CStage4KekkaBase::COL_LEVEL, 2), "8.000");
    EXPECT_EQ(g.Text(CStage4KekkaBase::COL_LEVEL, 3), "※ 8.000");
    d.Cancel();
  });
}

// Opening the other windows never stores the top of the cut as the first
// excavation elevation: the automatic window shows what was typed, and an
// elevation never typed stays unset (the automatic loop refuses it).
TEST(Stage4Kekka, FirstElevationStaysAsTyped) {
  Kekka4Run t;
  t.Run<KaniKihonD>(1, [](DialogDriver& d, GridDriver&) { d.Cancel(); });
  EXPECT_EQ(t.lc.e->GetfirstLev(), NO_VALUE);
  t.lc.e->SetfirstLev(8.5);
  t.Run<AutoKekkaD>(3, [](DialogDriver& d, GridDriver&) {
    EXPECT_EQ(d.Value(AutoKekkaD::IDC_FIRST_LEVEL), 8.5);
    d.Cancel();
  });
  EXPECT_EQ(t.lc.e->GetfirstLev(), 8.5);
}

// The hide cell stores the flag, greys the Fs cell and marks the project
// modified; closing marks it only when "すべり面一覧を作成" changed.
TEST(Stage4Kekka, HideCellsAndClosing) {
  for (int tickKeepAll : {0, 1}) {
    SCOPED_TRACE(tickKeepAll);
    Kekka4Run t;
    CStg4DanInfo* step = t.AddStep(0, 9.0, 1.3, 1);
    t.Run<KaniKihonD>(0, [&](DialogDriver& d, GridDriver& g) {
      if (tickKeepAll) d.Click(CStage4KekkaBase::IDC_KEEP_ALL);
      EXPECT_FALSE(t.env.Sent(UM_SET_MODIFIED, 1));
      d.Cancel();
    });
    EXPECT_EQ(t.env.Sent(UM_SET_MODIFIED, 1), tickKeepAll == 1);
    EXPECT_EQ(t.lc.e->IsKeepAllResult(), tickKeepAll ? 0 : 1);
    EXPECT_EQ(t.lc.e->IsShowDlg(), 0);
    EXPECT_EQ(t.lc.e->GetWorkHkPattern(), nullptr);
    // The case has its own planned ground back.
    EXPECT_EQ(t.lc.c->GetActiveShape(1), t.lc.Planned());
    EXPECT_EQ(step->Hide, 0);
  }
  Kekka4Run t;
  CStg4DanInfo* step = t.AddStep(0, 9.0, 1.3, 1);
  t.Run<KaniKihonD>(0, [&](DialogDriver& d, GridDriver& g) {
    g.Click(CStage4KekkaBase::COL_HIDE, 1);
    EXPECT_EQ(step->Hide, 1);
    EXPECT_EQ(sheet::GetBackColor(*g.Grid(), CStage4KekkaBase::COL_FS, 1), CStage4KekkaBase::kHiddenBack);
    EXPECT_TRUE(t.env.Sent(UM_SET_MODIFIED, 1));
    d.Cancel();
  });
}

// Re-evaluation: results told apart by Fs after reinforcement (their slips
// start at 10 × Fs). All pass: the minimum 1.3 with its slip from x = 13; a
// T limit of 2 or more that no result (T = 1) meets: no minimum, no slip; a
// step without stored results keeps its values.
TEST(Stage4Kekka, ReevaluationUnderTheKey) {
  for (int blockAll : {0, 1}) {
    SCOPED_TRACE(blockAll);
    stg4_loop::LoopCase lc;
    CStg4DanInfo* searched = stg4_test::Step(9.0);
    searched->MinFs = 9.9;
    searched->ResultMesh = stg4_test::SekouMesh({stg4_test::SekouNode(14, 12, {1.5, 1.3}),
                                                 stg4_test::SekouNode(17, 12, {1.8})});
    CStg4DanInfo* bare = stg4_test::Step(8.0);
    bare->MinFs = 1.7;
    lc.e->AddDanInfo(1, searched);
    lc.e->AddDanInfo(1, bare);
    CRepKey* key = lc.e->GetRepEngine()->GetRepKey();
    key->m_filtFlag[REPKEY_T][0] = blockAll;
    key->m_filtRange[REPKEY_T][0] = 2.0;
    plat::ScopedHeadlessUi ui;
    EXPECT_TRUE(stage4::ReevaluateSteps(lc.e, 1));
    if (blockAll) {
      EXPECT_EQ(searched->MinFs, NO_VALUE);
      EXPECT_EQ(searched->MinSlip, nullptr);
    } else {
      EXPECT_DOUBLE_EQ(searched->MinFs, 1.3);
      EXPECT_DOUBLE_EQ(stg4_test::StartOf(searched->MinSlip), 13.0);
    }
    // The step keeps its meshes.
    EXPECT_NE(searched->ResultMesh, nullptr);
    EXPECT_DOUBLE_EQ(bare->MinFs, 1.7);
  }
}

// Grounds that nowhere differ leave no first level: the simple and basic
// window then counts distinct elevations from the first step, the
// automatic one shows 0 on every row.
TEST(Stage4Kekka, NoCutNumbersByWindow) {
  const double levels[] = {9.0, 9.0, 7.0};
  struct Case {
    bool automatic;
    std::vector<int> stages;
  };
  const Case cases[] = {{false, {1, 1, 2}}, {true, {0, 0, 0}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.automatic);
    Kekka4Run t;
    slope_test::SetPoints(t.lc.c->GetShape(SHAPE_EXISTING_GROUND, 0), {{0, 10}, {10, 10}, {20, 0}, {30, 0}});
    const int mode = k.automatic ? 3 : 0;
    for (double level : levels) t.AddStep(mode, level, 1.3, 1);
    auto check = [&](DialogDriver& d, GridDriver& g) {
      for (long row = 1; row <= 3; ++row)
        EXPECT_EQ(g.Text(CStage4KekkaBase::COL_STAGE, row), CString(Format("%d", k.stages[row - 1]))) << row;
      d.Cancel();
    };
    if (k.automatic)
      t.Run<AutoKekkaD>(mode, check);
    else
      t.Run<KaniKihonD>(mode, check);
  }
}

// The slip list shows its chosen candidate as the case's slip while it is
// open; a list that fails as it opens (memory run out) gives the case its
// own slip back too, or the window's next print or calculation would take
// the candidate for it.
TEST(Stage4Kekka, TheSlipListGivesTheCaseItsSlipBackHoweverItEnds) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails);
    Kekka4Run t;
    CStg4DanInfo* step = t.AddStep(1, 9.0, 1.3, 1);
    step->ResultMesh = stg4_test::SekouMesh({stg4_test::SekouNode(14, 12, {1.5, 1.3})});
    bool listed = false, told = false;
    t.env.desk->ScriptDialog(CSuberiItiranDlg::IDD, [&](DialogDriver& d) {
      listed = t.lc.c->GetSuberiRep() != nullptr;
      if (fails) throw std::bad_alloc();
      d.OK();
    });
    t.Run<KaniKihonD>(1, [&](DialogDriver& d, GridDriver& g) {
      g.Click(CStage4KekkaBase::COL_LEVEL, 1);
      try {
        d.Click(CStage4KekkaBase::IDC_SLIP_LIST);
      } catch (const std::bad_alloc&) {
        told = true;
      }
      EXPECT_EQ(t.lc.c->GetSuberiRep(), nullptr);
      d.Cancel();
    });
    EXPECT_TRUE(listed);
    EXPECT_EQ(told, fails);
  }
}

// Dragging the frame: the grid grows with it, "閉じる" keeps to the corner.
TEST(Stage4Kekka, GridGrowsWithTheFrame) {
  Kekka4Run t;
  t.Run<KaniKihonD>(1, [](DialogDriver& d, GridDriver&) {
    CRect frame, grid, close;
    d.Dialog().GetWindowRect(&frame);
    d.Dialog().GetDlgItem(CStage4KekkaBase::IDC_GRID)->GetWindowRect(&grid);
    d.Dialog().GetDlgItem(CStage4KekkaBase::IDC_CLOSE)->GetWindowRect(&close);
    d.Resize(frame.Width() + 100, frame.Height() + 60);
    CRect grid2, close2;
    d.Dialog().GetDlgItem(CStage4KekkaBase::IDC_GRID)->GetWindowRect(&grid2);
    d.Dialog().GetDlgItem(CStage4KekkaBase::IDC_CLOSE)->GetWindowRect(&close2);
    EXPECT_EQ(grid2.Width(), grid.Width() + 100);
    EXPECT_EQ(grid2.Height(), grid.Height() + 60);
    EXPECT_EQ(close2.left - close.left, 100);
    EXPECT_EQ(close2.top - close.top, 60);
    d.Cancel();
  });
}

}  // namespace

// The result list: the colours and forms of the values, sorting by the
// headers, and the list the display switch and the conditions show; the
// stage-3 list's marks of the extremes and its facing judgement.
#include <algorithm>
#include <functional>
#include <vector>

#include "core/reinforcement/hokyo_pattern.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/search_counts.h"
#include "facing/check/han_manager.h"
#include "platform/core/format.h"
#include "tests/support/stage3_list_mesh.h"
#include "tests/stage/search/kekka_fixture.h"

namespace {
using kekka_test::Grid;
using kekka_test::K;
using kekka_test::KekkaCase;
constexpr COLORREF kKekkaListRed = RGB(255, 0, 0), kKekkaListBlue = RGB(0, 0, 255), kKekkaListWhite = RGB(255, 255, 255),
                   kKekkaListBlack = RGB(0, 0, 0);

TEST(EnkoKekkaList, FsIsRedBelowTheTargetAndEqualMinimaAreBothMarked) {
  KekkaCase t;
  ASSERT_GE(t.rep()->GetSerialSize(), 4);
  // Rows 1 and 2 share the lowest Fs; row 3 sits exactly on Fsp; row 4 has
  // the largest Pr.
  t.At(1)->m_Fs[0] = t.At(2)->m_Fs[0] = 0.5;
  t.At(3)->m_Fs[0] = 1.2;
  t.At(4)->m_Pr[0] = 9999.5;
  t.Run([&](DialogDriver& d) {
    CSpreadSheet60& g = kekka_test::Grid(d);
    EXPECT_EQ(sheet::GetTextStr(g, K::COL_FS, 1), "0.500");
    for (long row : {1, 2}) {
      EXPECT_EQ(sheet::GetForeColor(g, K::COL_FS, row), kKekkaListRed);
      EXPECT_EQ(sheet::GetBackColor(g, K::COL_FS, row), K::kExtreme);
    }
    EXPECT_EQ(sheet::GetForeColor(g, K::COL_FS, 3), kKekkaListBlue);
    EXPECT_EQ(sheet::GetBackColor(g, K::COL_FS, 3), kKekkaListWhite);
    EXPECT_EQ(sheet::GetBackColor(g, K::COL_PR, 4), K::kExtreme);
    EXPECT_EQ(sheet::GetBackColor(g, K::COL_PR, 1), kKekkaListWhite);
    EXPECT_EQ(d.Text(K::IDC_FSP), "1.200");
    d.Click(K::IDC_CLOSE);
  });
  // Without a planned safety factor no Fs is judged: every one is black,
  // neither red nor blue.
  t.c()->SetPFs(NO_VALUE, 0);
  t.Run([&](DialogDriver& d) {
    for (long row = 1; row <= 4; ++row) EXPECT_EQ(sheet::GetForeColor(kekka_test::Grid(d), K::COL_FS, row), kKekkaListBlack) << row;
    EXPECT_EQ(d.Text(K::IDC_FSP), "");
  });
  // The stage-3 list judges Fs and Fs after reinforcement by the same Fsp
  // (the four rows of Stage3ListMesh): Fs 1.205, 1.341, 1.372, 1.500 and
  // after 1.349, 1.300, 1.420, 1.600 against 1.35; all black without it.
  ListStage3FourRows(t.c()->GetStg3RepEng(), -1);
  for (double fsp : {1.35, NO_VALUE}) {
    SCOPED_TRACE(fsp);
    t.c()->SetPFs(fsp, 0);
    t.Run([&](DialogDriver& d) {
      CSpreadSheet60& g = kekka_test::Grid(d);
      for (long row = 1; row <= 4; ++row) {
        const COLORREF judged = row <= 2 ? kKekkaListRed : kKekkaListBlue;
        EXPECT_EQ(sheet::GetForeColor(g, K::COL_FS, row), fsp == NO_VALUE ? kKekkaListBlack : judged) << row;
        EXPECT_EQ(sheet::GetForeColor(g, K::COL_FS_AFTER, row), fsp == NO_VALUE ? kKekkaListBlack : judged) << row;
      }
      d.Click(K::IDC_CLOSE);
    }, 3);
  }
}

TEST(EnkoKekkaList, SumsFromAMillionUpAreWrittenInExponentForm) {
  KekkaCase t;
  t.At(1)->m_S[0] = 1000000;
  t.At(2)->m_S[0] = 999999.9;
  t.At(3)->m_T[0] = -2500000;
  t.At(4)->m_Fs[0] = 12345.6;
  t.Run([&](DialogDriver& d) {
    CSpreadSheet60& g = kekka_test::Grid(d);
    EXPECT_EQ(sheet::GetTextStr(g, K::COL_S, 1), "1.00E6");
    EXPECT_EQ(sheet::GetTextStr(g, K::COL_S, 2), "999999.90");
    EXPECT_EQ(sheet::GetTextStr(g, K::COL_T, 3), "-2.50E6");
    EXPECT_EQ(sheet::GetTextStr(g, K::COL_FS, 4), "1.23E4");
  });
}

// A circle whose mass does not slide has no Fs and no Pr: its cells read
// "－" (they stood empty), in the colour of a safe Fs, not the red of one
// below the planned safety factor; it is not the least Fs.
TEST(EnkoKekkaList, NoFsReadsADash) {
  KekkaCase t;
  ASSERT_GE(t.rep()->GetSerialSize(), 2);
  t.At(1)->m_Fs[0] = NO_VALUE;
  t.At(1)->m_Pr[0] = NO_VALUE;
  t.Run([&](DialogDriver& d) {
    CSpreadSheet60& g = kekka_test::Grid(d);
    EXPECT_EQ(sheet::GetTextStr(g, K::COL_FS, 1), "－");
    EXPECT_EQ(sheet::GetTextStr(g, K::COL_PR, 1), "－");
    EXPECT_EQ(sheet::GetForeColor(g, K::COL_FS, 1), kKekkaListBlue);
    EXPECT_EQ(sheet::GetBackColor(g, K::COL_FS, 1), kKekkaListWhite);
    d.Click(K::IDC_CLOSE);
  });
}

std::vector<double> KekkaFsColumn(CSpreadSheet60& g) {
  std::vector<double> out;
  for (long r = 1; r <= g.GetMaxRows(); ++r) out.push_back(sheet::GetText(g, K::COL_FS, r));
  return out;
}

TEST(EnkoKekkaList, TheSameHeaderTwiceTurnsTheOrderAndAnotherKeepsIt) {
  KekkaCase t;
  t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), K::IDC_GRID);
    CSpreadSheet60& grid = kekka_test::Grid(d);
    ASSERT_TRUE(g.MoveTo(K::COL_X, 3));
    const int serial = t.At(3)->GetSerial();
    g.Click(K::COL_FS, 0);
    std::vector<double> fs = KekkaFsColumn(grid);
    EXPECT_TRUE(std::is_sorted(fs.begin(), fs.end()));
    EXPECT_EQ(sheet::GetTextStr(grid, K::COL_FS, 0), "▲\n安全率\nFs");
    // The active row follows its result, in the clicked column.
    EXPECT_EQ(t.At(static_cast<int>(g.ActiveRow()))->GetSerial(), serial);
    EXPECT_EQ(g.ActiveCol(), K::COL_FS);
    g.Click(K::COL_FS, 0);
    fs = KekkaFsColumn(grid);
    EXPECT_TRUE(std::is_sorted(fs.rbegin(), fs.rend()));
    EXPECT_EQ(sheet::GetTextStr(grid, K::COL_FS, 0), "▼\n安全率\nFs");
    EXPECT_EQ(t.At(static_cast<int>(g.ActiveRow()))->GetSerial(), serial);
    // Another header keeps the direction; the first gets its full text back.
    g.Click(K::COL_S, 0);
    EXPECT_EQ(t.rep()->GetSortNum(), 5);
    EXPECT_EQ(t.rep()->GetSortFlg(), 1);
    EXPECT_EQ(sheet::GetTextStr(grid, K::COL_S, 0), "▼\n抵抗力\nS(kN/m)");
    EXPECT_EQ(sheet::GetTextStr(grid, K::COL_FS, 0), "安全率\nFs");
    // The same header twice restores the direction it had.
    g.Click(K::COL_S, 0);
    g.Click(K::COL_S, 0);
    EXPECT_EQ(t.rep()->GetSortFlg(), 1);
  });
}

TEST(EnkoKekkaList, TheSwitchShowsTheEarthquakeValuesAndTheirTarget) {
  KekkaCase t;
  t.Run([&](DialogDriver& d) {
    EXPECT_TRUE(d.Enabled(K::IDC_MODE_SWITCH));
    EXPECT_EQ(d.Text(K::IDC_MODE_LABEL), "常時表示");
    d.Click(K::IDC_MODE_SWITCH);
    EXPECT_EQ(d.Text(K::IDC_MODE_LABEL), "地震時表示");
    EXPECT_EQ(d.Text(K::IDC_FSP), "1.000");
    const long row = kekka_test::Grid(d).GetActiveRow();
    CRepPoint* p = t.At(static_cast<int>(row));
    EXPECT_DOUBLE_EQ(sheet::GetText(kekka_test::Grid(d), K::COL_FS, row), p->GetFs(1));
  });
  // A temporary case has no earthquake values to show.
  t.c()->SetModel(1);
  t.Run([&](DialogDriver& d) {
    EXPECT_FALSE(d.Enabled(K::IDC_MODE_SWITCH));
    EXPECT_EQ(d.Text(K::IDC_MODE_LABEL), "仮設表示");
  });
}

TEST(EnkoKekkaList, StageOneShowsTheRegistrationAndResultColumnsOfItsMethod) {
  KekkaCase t;
  t.Run([&](DialogDriver& d) {
    CSpreadSheet60& g = kekka_test::Grid(d);
    auto hidden = [&](long col) {
      g.SetCol(col);
      return g.GetColHidden() != 0;
    };
    for (long col : {K::COL_A, K::COL_B, K::COL_C, K::COL_FS, K::COL_PR}) EXPECT_FALSE(hidden(col)) << col;
    for (long col : {K::COL_REG, K::COL_SR, K::COL_FS_AFTER, K::COL_TD, K::COL_FACING}) EXPECT_TRUE(hidden(col)) << col;
    EXPECT_FALSE(d.Visible(K::IDC_FACING));
    EXPECT_FALSE(d.Visible(K::IDC_POINT));
    EXPECT_EQ(d.Text(K::IDC_DETAIL), "詳細情報");
    EXPECT_EQ(d.Text(K::IDC_COUNTS), t.rep()->GetHyoujiKensuuMoji());
  });
}

// The list grows with the dialog's height; the dialog is never wider than
// it opened nor smaller than 630 x 250.
TEST(EnkoKekkaList, TheGridFollowsTheBorderTheUserDrags) {
  KekkaCase t;
  t.Run([](DialogDriver& d) {
    CRect dlg, grid, close;
    d.Dialog().GetWindowRect(&dlg);
    d.Dialog().GetDlgItem(K::IDC_GRID)->GetWindowRect(&grid);
    d.Dialog().GetDlgItem(K::IDC_CLOSE)->GetWindowRect(&close);
    const CSize taken = d.Resize(dlg.Width() + 200, dlg.Height() + 120);
    EXPECT_EQ(taken, CSize(dlg.Width(), dlg.Height() + 120));
    CRect grid2, close2;
    d.Dialog().GetDlgItem(K::IDC_GRID)->GetWindowRect(&grid2);
    d.Dialog().GetDlgItem(K::IDC_CLOSE)->GetWindowRect(&close2);
    EXPECT_EQ(grid2.Height(), grid.Height() + 120);
    EXPECT_EQ(close2.top, close.top + 120);
    EXPECT_EQ(d.Resize(100, 100), CSize(630, 250));
  });
}

}  // namespace

namespace {

// Surfaces without a safety factor (no driving force) come after every
// surface with one, whichever the direction: row 1 of the ascending list is
// the least Fs, row 1 of the descending one the greatest; their Fs reads "－".
TEST(EnkoKekkaList, SurfacesWithoutASafetyFactorComeLastInBothDirections) {
  KekkaCase t;
  const int n = t.rep()->GetSerialSize();
  ASSERT_GE(n, 6);
  for (int row : {2, 5}) {
    t.At(row)->m_T[0] = 0;
    t.At(row)->m_Fs[0] = NO_VALUE;
  }
  double least = 9e32, greatest = -9e32;
  for (int row = 1; row <= n; ++row) {
    const double fs = t.At(row)->GetFs(0);
    if (fs == NO_VALUE) continue;
    least = std::min(least, fs);
    greatest = std::max(greatest, fs);
  }
  t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), K::IDC_GRID);
    CSpreadSheet60& grid = kekka_test::Grid(d);
    const struct {
      const char* direction;
      double first;
    } kClicks[] = {{"ascending", least}, {"descending", greatest}};
    for (const auto& click : kClicks) {
      SCOPED_TRACE(click.direction);
      g.Click(K::COL_FS, 0);
      EXPECT_NEAR(sheet::GetText(grid, K::COL_FS, 1), click.first, 0.0005);
      EXPECT_EQ(t.At(1)->GetFs(0), click.first);
      for (long row = n - 1; row <= n; ++row) {
        EXPECT_EQ(sheet::GetTextStr(grid, K::COL_FS, row), "－") << row;  // no Fs, as printed
        EXPECT_EQ(t.At(static_cast<int>(row))->GetFs(0), NO_VALUE) << row;
      }
      std::vector<double> fs = KekkaFsColumn(grid);
      fs.resize(static_cast<size_t>(n - 2));
      if (click.first == least) EXPECT_TRUE(std::is_sorted(fs.begin(), fs.end()));
      else EXPECT_TRUE(std::is_sorted(fs.rbegin(), fs.rend()));
    }
  });
}

// The list's extremes (least Fs and Fs after reinforcement, greatest Pr and
// Td) are worked out once for a fill, not once for each row: a fill of a
// long list walks the results as often as a fill of a short one.
TEST(EnkoKekkaList, AFillWalksTheResultsAsOftenForALongListAsForAShortOne) {
  const cut_section::Grid kShort{24, 26, 2, 24, 26, 2, 14, 26, 3};
  const cut_section::Grid kLong{24, 36, 2, 24, 48, 2, 14, 26, 3};
  for (int stage : {1, 3}) {
    SCOPED_TRACE(stage);
    long long walks[2] = {};
    int rows[2] = {};
    for (int k = 0; k < 2; ++k) {
      KekkaCase t(k == 0 ? kShort : kLong);
      CRepEngine* rep = t.rep();
      if (stage == 3) {
        t.c()->GetStg3RepEng()->CopyKeijyouSet(t.rep());
        t.c()->SetHkPattern(new CHokyoPattern, true);
        rep = t.c()->GetStg3RepEng();
      }
      t.Run([&](DialogDriver& d) {
        if (stage == 3) d.Click(K::IDC_RUN);
        rows[k] = rep->GetSerialSize();
        const long long before = search_counts::Read(search_counts::Count::kResultLists);
        GridDriver(d.Dialog(), K::IDC_GRID).Click(K::COL_FS, 0);
        walks[k] = search_counts::Read(search_counts::Count::kResultLists) - before;
        EXPECT_EQ(kekka_test::Grid(d).GetMaxRows(), rows[k]);
      }, stage);
    }
    ASSERT_GT(rows[1], rows[0]);
    EXPECT_GT(walks[0], 0);
    EXPECT_EQ(walks[1], walks[0]);
  }
}

// The view shows the active row's circle: it is drawn again when another
// row becomes active (the arrow keys, Page Down), not when the active cell
// moves along its row or the list scrolls under it; and then only the
// circle changed (UM_REDRAW_MARK), not the rest of the view.
TEST(EnkoKekkaList, TheViewIsRedrawnOnlyWhenAnotherRowBecomesActive) {
  KekkaCase t;
  auto redraws = [&] {
    int n = 0;
    for (const auto& m : t.ui->MainWindow()->Messages()) {
      n += m.message == WM_COMMAND && m.wParam == ID_REDRAW_CASE;
      n += m.message == UM_REDRAW_MARK;
    }
    return n;
  };
  auto circleAlone = [&] {
    int n = 0;
    for (const auto& m : t.ui->MainWindow()->Messages()) n += m.message == UM_REDRAW_MARK;
    return n;
  };
  t.Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), K::IDC_GRID);
    CSpreadSheet60& grid = Grid(d);
    ASSERT_GT(grid.GetMaxRows(), 40);
    ASSERT_TRUE(g.MoveTo(K::COL_X, 2));
    struct Step {
      const char* what;
      std::function<void()> act;
      int redraws;
      int row;  // the active row after it
    };
    const Step steps[] = {
        {"right along the row", [&] { g.Key(VK_RIGHT); }, 0, 2},
        {"left along the row", [&] { g.Key(VK_LEFT); }, 0, 2},
        {"a click in the same row", [&] { g.Click(K::COL_FS, 2); }, 0, 2},
        {"the list scrolled", [&] { grid.SetTopRow(20); }, 0, 2},
        {"down", [&] { g.Key(VK_DOWN); }, 1, 3},
        {"page down", [&] { g.Key(VK_NEXT); }, 1, 3 + static_cast<int>(std::max(1L, grid.GetVisibleRows()))},
        {"a click in another row", [&] { g.Click(K::COL_X, 1); }, 1, 1},
    };
    for (const Step& s : steps) {
      SCOPED_TRACE(s.what);
      const int before = redraws(), alone = circleAlone();
      s.act();
      EXPECT_EQ(redraws() - before, s.redraws);
      EXPECT_EQ(circleAlone() - alone, s.redraws);
      EXPECT_EQ(grid.GetActiveRow(), s.row);
      EXPECT_EQ(t.rep()->GetRepPointSelect(), t.At(s.row));
    }
  });
}

}  // namespace

// The stage-3 list of the four results of ListStage3FourRows.
// Each extreme is marked in its own value's cell: the least Fs 1.205 (row
// 1) and the least Fs after 1.300 (row 2) by their background, the greatest
// Td 18.403 (row 3; for the power net the greatest To 12.882, row 3) by its
// green; every shown column has its own head; the facing column says "OK"
// and "OUT" for a frame, " － " for a sprayed facing that passes, "Td なし"
// ("To なし") where no force reaches the facing.
TEST(EnkoKekkaList, StageThreeMarksEachExtremeInItsOwnCell) {
  struct Case {
    int koho;
    int facingKind;
    std::vector<CString> force, judge;
  };
  const Case cases[] = {
      {0, 0, {"17.682", "14.352", "18.403", ""}, {"OK", "OUT", "OK", "Td なし"}},
      {0, 13, {"17.682", "14.352", "18.403", ""}, {" － ", "OUT", " － ", "Td なし"}},
      {9, 0, {"12.378", "10.046", "12.882", ""}, {"OK", "OUT", "OK", "To なし"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "koho " << k.koho << " facing " << k.facingKind);
    KekkaCase t;
    t.c()->SetKohoType(k.koho);
    t.c()->GetHanManager()->m_JoukenCalc.m_nKindHan = k.facingKind;
    CRepEngine* rep3 = t.c()->GetStg3RepEng();
    ListStage3FourRows(rep3, -1);
    ASSERT_EQ(rep3->GetSerialSize(), 4);
    t.Run([&](DialogDriver& d) {
      CSpreadSheet60& g = Grid(d);
      const long cols[] = {K::COL_SR, K::COL_FS, K::COL_FS_AFTER, K::COL_TD, K::COL_FACING};
      std::vector<CString> heads;
      for (long col : cols) {
        EXPECT_FALSE(g.IsColHidden(col)) << col;
        heads.push_back(sheet::GetTextStr(g, col, 0));
        EXPECT_FALSE(heads.back().IsEmpty()) << col;
      }
      for (size_t i = 0; i < heads.size(); ++i)
        for (size_t j = i + 1; j < heads.size(); ++j) EXPECT_NE(heads[i], heads[j]) << heads[i].str();
      EXPECT_EQ(heads[3], k.koho == 9 ? "設計荷重\nTo(kN/本)" : "引張り力\nTd(kN/本)");
      for (long row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(sheet::GetTextStr(g, K::COL_SR, row), Format("%.3f", kStage3FourRowsSr[row - 1]));
        EXPECT_EQ(sheet::GetBackColor(g, K::COL_SR, row), kKekkaListWhite);
        EXPECT_EQ(sheet::GetBackColor(g, K::COL_FS, row), row == 1 ? K::kExtreme : kKekkaListWhite);
        EXPECT_EQ(sheet::GetBackColor(g, K::COL_FS_AFTER, row), row == 2 ? K::kExtreme : kKekkaListWhite);
        EXPECT_EQ(sheet::GetTextStr(g, K::COL_TD, row), k.force[row - 1]);
        EXPECT_EQ(sheet::GetForeColor(g, K::COL_TD, row), row == 3 ? RGB(0, 128, 0) : RGB(0, 0, 0));
        EXPECT_EQ(sheet::GetTextStr(g, K::COL_FACING, row), k.judge[row - 1]);
        EXPECT_EQ(sheet::GetForeColor(g, K::COL_FACING, row), row == 2 ? kKekkaListRed : RGB(0, 0, 0));
      }
      d.Click(K::IDC_CLOSE);
    }, 3);
  }
}

// The case move dialog: moving and reordering keep every case's stored bytes,
// clearing asks first and reaches the project only on OK, Cancel and an
// unchanged OK change nothing, and the copy request.
#include "app/case_dialogs/case_move_dlg.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/case_dialogs/case_file_read.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "tests/app/app_fixture.h"
#include "tests/support/case_bytes.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {
using D = CCaseReplacementDlg;

using casebytes::Of;

class CaseMoveDlg : public apptest::AppTest {
 protected:
  // The example project with three different cases: slot 0 as the file has
  // it (terrain and results), slot 1 a copy of it renamed without results,
  // slot 4 a copy with another site name; the other slots empty. Slot 0 active.
  void SetUp() override {
    AppTest::SetUp();
    StartOnExample();
    CCaseArray& cases = app_->GetCaseArray();
    case_dlg::CopyCaseInto(cases.GetCase(1), cases.GetCase(0));
    cases.GetCase(1)->SetName("二番目");
    cases.GetCase(1)->EmptyAllResult(1);
    case_dlg::CopyCaseInto(cases.GetCase(4), cases.GetCase(0));
    cases.GetCase(4)->SetName("五番目");
    cases.GetCase(4)->SetGenba("別の現場");
    cases.SetActiveCaseId(0);
    for (int i = 0; i < 10; ++i) before_[static_cast<size_t>(i)] = Of(cases.GetCase(i));
    ASSERT_NE(before_[0], before_[1]);
    ASSERT_NE(before_[0], before_[4]);
    ASSERT_NE(before_[2], before_[3]);  // even empty cases differ (their names)
    ui_->ClearShown();
    ui_->MainWindow()->ClearMessages();
  }
  CCase* Slot(int i) { return app_->GetCaseArray().GetCase(i); }
  bool Sent(UINT message, WPARAM w) {
    for (const auto& m : ui_->MainWindow()->Messages())
      if (m.message == message && m.wParam == w) return true;
    return false;
  }
  bool SentAny(UINT message) {
    for (const auto& m : ui_->MainWindow()->Messages())
      if (m.message == message) return true;
    return false;
  }
  // Every slot holds the bytes the slot of origin held before the dialog.
  void ExpectOrder(const std::array<int, 10>& origin) {
    for (int i = 0; i < 10; ++i)
      EXPECT_TRUE(casebytes::Same(Of(Slot(i)), before_[static_cast<size_t>(origin[static_cast<size_t>(i)])])) << "slot " << i;
  }
  void ExpectUnchanged() { ExpectOrder({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}); }
  INT_PTR Run(std::function<void(DialogDriver&)> script) {
    desktop_->ScriptDialog(D::IDD, std::move(script));
    bool copy = false;
    const INT_PTR result = ShowCaseMoveDlg(*app_, &copy);
    copyRequested_ = copy;
    return result;
  }
  std::array<std::string, 10> before_;
  bool copyRequested_ = false;
};

TEST_F(CaseMoveDlg, TableShowsTheCasesWithTheirResults) {
  Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), D::IDC_GRID);
    EXPECT_EQ(g.Grid()->GetMaxRows(), 10);
    EXPECT_EQ(g.ActiveRow(), 1);
    EXPECT_EQ(g.Text(D::COL_NAME, 2), "二番目");
    EXPECT_EQ(g.Text(D::COL_GENBA, 5), "別の現場");
    EXPECT_EQ(g.Text(D::COL_KOHO, 1), Slot(0)->GetKohoName());
    EXPECT_EQ(g.Text(D::COL_LAST_CALC, 1), Slot(0)->GetLastCalc());
    for (int stage = 1; stage <= 4; ++stage) {
      const long col = D::COL_STAGE1 + stage - 1;
      EXPECT_EQ(g.Text(col, 1), Slot(0)->IsEmptyResult(stage) ? "－" : "○") << stage;
      EXPECT_EQ(g.Text(col, 2), "－") << stage;  // slot 1 has no results
      EXPECT_EQ(g.Grid()->ViewCell(col, 3).back, D::kResultColor);
    }
    EXPECT_TRUE(g.Grid()->IsColHidden(D::COL_ORDER));
    EXPECT_EQ(g.Text(D::COL_ORDER, 7), "6");
    EXPECT_FALSE(d.Enabled(D::IDC_UP));  // the first row cannot go up
    EXPECT_TRUE(d.Enabled(D::IDC_DOWN));
    d.Cancel();
  });
  ASSERT_FALSE(Slot(0)->IsEmptyResult(1));  // the example was calculated
}

// Buttons and dragging: case 0 down two rows, then the case of row 5 dragged
// to the top. Rows then hold the cases of slots 4, 1, 2, 0, 3, 5, ... 9:
//   down, down:     1 2 0 3 4 ...   (case 0 in row 3)
//   row 5 to row 1: 4 1 2 0 3 5 ... (single moves up from row 5)
TEST_F(CaseMoveDlg, MovingAndDraggingKeepEveryCasesBytes) {
  const INT_PTR result = Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), D::IDC_GRID);
    EXPECT_TRUE(d.Click(D::IDC_DOWN));
    EXPECT_TRUE(d.Click(D::IDC_DOWN));
    EXPECT_EQ(g.ActiveRow(), 3);
    EXPECT_EQ(g.Text(D::COL_NAME, 3), Slot(0)->GetName());
    EXPECT_TRUE(d.Enabled(D::IDC_UP));
    EXPECT_TRUE(g.DragDrop(2, 5, 2, 5, 2, 1));
    EXPECT_EQ(g.ActiveRow(), 1);
    EXPECT_EQ(g.ActiveCol(), 2);
    EXPECT_FALSE(d.Enabled(D::IDC_UP));
    EXPECT_EQ(g.Text(D::COL_NAME, 1), "五番目");
    EXPECT_EQ(g.Text(D::COL_ORDER, 1), "4");
    EXPECT_EQ(g.Text(D::COL_ORDER, 4), "0");
    // The stage marks travel with the case.
    EXPECT_EQ(g.Text(D::COL_STAGE1, 4), "○");
    // The project is untouched until OK.
    EXPECT_TRUE(casebytes::Same(Of(Slot(0)), before_[0]));
    d.OK();
  });
  EXPECT_EQ(result, IDOK);
  ExpectOrder({4, 1, 2, 0, 3, 5, 6, 7, 8, 9});
  // The active case (slot 0 at opening) is in slot 3 now.
  EXPECT_EQ(app_->GetCaseArray().GetActiveCaseId(), 3);
  EXPECT_TRUE(Sent(UM_ACTIVATE_CASE, 3));
  EXPECT_TRUE(Sent(UM_SET_MODIFIED, 1));
  EXPECT_FALSE(copyRequested_);
}

// Moves that are refused or come back to where they started change nothing:
// OK then closes as Cancel does, and the project is not marked modified.
TEST_F(CaseMoveDlg, NoChangeLeavesTheProjectAlone) {
  struct Case {
    const char* what;
    std::function<void(DialogDriver&, GridDriver&)> act;
  };
  const std::vector<Case> cases = {
      {"up on the first row", [](DialogDriver& d, GridDriver&) { EXPECT_FALSE(d.Click(D::IDC_UP)); }},
      {"down and up again",
       [](DialogDriver& d, GridDriver&) {
         d.Click(D::IDC_DOWN);
         d.Click(D::IDC_UP);
       }},
      {"a drag started in column 5", [](DialogDriver&, GridDriver& g) { g.DragDrop(5, 2, 5, 2, 5, 6); }},
      {"a drag onto its own row", [](DialogDriver&, GridDriver& g) { g.DragDrop(1, 3, 1, 3, 2, 3); }},
      {"a drag past the last row", [](DialogDriver&, GridDriver& g) { EXPECT_FALSE(g.DragDrop(1, 2, 1, 2, 1, 11)); }},
      {"a drag there and back",
       [](DialogDriver&, GridDriver& g) {
         g.DragDrop(1, 2, 1, 2, 1, 9);
         g.DragDrop(3, 9, 3, 9, 3, 2);
       }},
      {"typing and pasting into the table",
       [this](DialogDriver&, GridDriver& g) {
         EXPECT_FALSE(g.Type(D::COL_NAME, 2, "別名"));
         g.MoveTo(D::COL_GENBA, 1);
         g.Paste("a\tb\tc\r\nd\te\tf\r\n");
         EXPECT_EQ(g.Text(D::COL_GENBA, 1), Slot(0)->GetGenba());
         EXPECT_EQ(g.Text(D::COL_NAME, 2), "二番目");
       }},
      {"clearing answered Cancel",
       [this](DialogDriver& d, GridDriver& g) {
         ui_->ScriptAnswers({IDCANCEL});
         d.Click(D::IDC_CLEAR);
         EXPECT_EQ(g.Text(D::COL_NAME, 1), Slot(0)->GetName());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui_->MainWindow()->ClearMessages();
    const INT_PTR result = Run([&](DialogDriver& d) {
      GridDriver g(d.Dialog(), D::IDC_GRID);
      c.act(d, g);
      for (long r = 1; r <= 10; ++r) EXPECT_EQ(g.Text(D::COL_ORDER, r), std::to_string(r - 1)) << r;
      d.OK();
    });
    EXPECT_EQ(result, IDCANCEL);
    ExpectUnchanged();
    EXPECT_FALSE(SentAny(UM_SET_MODIFIED));
    EXPECT_FALSE(SentAny(UM_ACTIVATE_CASE));
  }
}

TEST_F(CaseMoveDlg, CancelThrowsMovesAndClearsAway) {
  const INT_PTR result = Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), D::IDC_GRID);
    d.Click(D::IDC_DOWN);
    ui_->ScriptAnswers({IDOK});
    d.Click(D::IDC_CLEAR);
    d.Cancel();
  });
  EXPECT_EQ(result, IDCANCEL);
  ExpectUnchanged();
  EXPECT_EQ(app_->GetCaseArray().GetActiveCaseId(), 0);
  EXPECT_TRUE(ui_->MainWindow()->Messages().empty());
}

// Clearing row 2 (slot 1) asks with the row and the name, shows "No.2" and no
// results at once, and empties the project's case only on OK.
TEST_F(CaseMoveDlg, ClearingAsksAndReachesTheProjectOnOk) {
  const INT_PTR result = Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), D::IDC_GRID);
    ASSERT_TRUE(g.MoveTo(D::COL_NAME, 2));
    EXPECT_TRUE(d.Enabled(D::IDC_UP));
    ui_->ScriptAnswers({IDOK});
    d.Click(D::IDC_CLEAR);
    ASSERT_EQ(ui_->Shown().size(), 1u);
    EXPECT_EQ(ui_->Shown()[0].text, "(2)･･･二番目\nをクリアしてもよろしいですか？");
    EXPECT_EQ(g.Text(D::COL_NAME, 2), "No.2");
    for (long col = D::COL_STAGE1; col <= D::COL_STAGE4; ++col) EXPECT_EQ(g.Text(col, 2), "－");
    EXPECT_TRUE(casebytes::Same(Of(Slot(1)), before_[1]));
    d.OK();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(Slot(1)->IsEmptyCase());
  EXPECT_EQ(Slot(1)->GetName(), "No.2");
  for (int i : {0, 2, 3, 4, 5, 6, 7, 8, 9}) EXPECT_TRUE(casebytes::Same(Of(Slot(i)), before_[static_cast<size_t>(i)])) << i;
}

// A cleared case that is then moved goes as an empty case; the case it
// swapped with keeps its data and results.
TEST_F(CaseMoveDlg, ClearedThenMovedCase) {
  Run([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), D::IDC_GRID);
    ui_->ScriptAnswers({IDOK});
    d.Click(D::IDC_CLEAR);  // row 1: slot 0
    d.Click(D::IDC_DOWN);   // to row 2
    EXPECT_EQ(g.Text(D::COL_STAGE1, 2), "－");
    d.OK();
  });
  EXPECT_TRUE(casebytes::Same(Of(Slot(0)), before_[1]));
  EXPECT_TRUE(Slot(1)->IsEmptyCase());
  EXPECT_EQ(Slot(1)->GetName(), "No.1");
  EXPECT_EQ(app_->GetCaseArray().GetActiveCaseId(), 1);
}

TEST_F(CaseMoveDlg, CopyButton) {
  // Without a change: the copy dialog is asked for, nothing is applied.
  EXPECT_EQ(Run([&](DialogDriver& d) { d.Click(D::IDC_COPY); }), IDOK);
  EXPECT_TRUE(copyRequested_);
  EXPECT_TRUE(ui_->Shown().empty());
  EXPECT_FALSE(SentAny(UM_SET_MODIFIED));
  ExpectUnchanged();

  // With a change it asks; Cancel keeps the dialog open, OK applies.
  const INT_PTR result = Run([&](DialogDriver& d) {
    d.Click(D::IDC_DOWN);
    ui_->ScriptAnswers({IDCANCEL});
    d.Click(D::IDC_COPY);
    EXPECT_FALSE(d.Ended());
    ASSERT_EQ(ui_->Shown().size(), 1u);
    EXPECT_EQ(ui_->Shown()[0].text, "ケースの移動を適用させケースコピー画面を開きます。\nよろしいですか？");
    ui_->ScriptAnswers({IDOK});
    d.Click(D::IDC_COPY);
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(copyRequested_);
  ExpectOrder({1, 0, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_TRUE(Sent(UM_SET_MODIFIED, 1));
}
}  // namespace

}  // namespace TALUSK_UNITY_ID

// The input windows the main frame keeps over the active case (地形座標の
// 入力 and its slope input 法面入力補助, open or closed and kept) and the CAD
// export over its case, across every event that takes or replaces what they
// show: the project opened or made anew, the case cleared, deleted or copied
// over, a stage-1 range OK that clears, another case chosen by its tab. After
// it they show the active case's values (or nothing), never a gone case's;
// used again, they write into the case they show and no other; and the
// program then ends.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "app/application/app_command_ids.h"
#include "app/case_dialogs/case_copy_dlg.h"
#include "app/case_dialogs/case_move_dlg.h"
#include "app/exchange/cad_export_dlg.h"
#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/result_inputs.h"
#include "core/geometry/shape.h"
#include "core/geometry/unit_filter.h"
#include "input/shapes/input_points_dlg.h"
#include "input/shapes/input_shapes_dlg.h"
#include "input/slope/input_slope_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/format.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "stage/controller/stage1.h"
#include "stage/search/arc_set_page.h"
#include "stage/search/enko_keijou_dlg.h"
#include "tests/support/second_case_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {
namespace {

using S = CInputSlopeDlg;

enum WindowId { kInput, kInputClosed, kSlope, kSlopeClosed, kCad };
enum EventId { kOpen, kNew, kCaseClear, kCopiedOver, kDeleted, kRange1Yes, kTabSwitch };
const char* const kWindowNames[] = {"Input", "InputClosed", "Slope", "SlopeClosed", "Cad"};
const char* const kEventNames[] = {"Open", "New", "CaseClear", "CopiedOver", "Deleted", "Range1Yes", "TabSwitch"};

// The CAD export is modal: only what can reach the case under it (a project
// read from outside, or a command on the cases) is met there.
std::vector<std::tuple<WindowId, EventId>> Rows() {
  std::vector<std::tuple<WindowId, EventId>> rows;
  for (WindowId w : {kInput, kInputClosed, kSlope, kSlopeClosed, kCad})
    for (EventId e : {kOpen, kNew, kCaseClear, kCopiedOver, kDeleted, kRange1Yes, kTabSwitch})
      if (w != kCad || e <= kDeleted) rows.emplace_back(w, e);
  return rows;
}

class InputWindowsAcross : public shelltest::SecondCaseFixture,
                           public ::testing::WithParamInterface<std::tuple<WindowId, EventId>> {
 protected:
  CInputShapesDlg* Input() const { return frame_->MadeInputShapesDlg(); }
  // 地形座標の入力 on its 計画地形 page, as the person opens it.
  CInputShapesDlg* OpenInput() {
    if (!Input() || !Input()->IsWindowVisible()) Command(shell::ID_INPUT_TERRAIN);
    CInputShapesDlg* dlg = Input();
    if (dlg) DialogDriver(*dlg).Select(CInputShapesDlg::IDC_TAB, 1);
    return dlg;
  }
  // The slope input from the planned-ground page's button.
  CInputSlopeDlg* OpenSlope() {
    CInputShapesDlg* dlg = OpenInput();
    if (!dlg) return nullptr;
    if (!slope_ || !slope_->IsWindowVisible()) DialogDriver(*dlg->GetPage(1)).Click(CInputPointsDlg::IDC_SLOPE_AID);
    slope_ = frame_->InputSlopeDlg();
    return slope_;
  }
  void CloseInput() {
    DialogDriver(*Input()).Click(CInputShapesDlg::IDC_CLOSE);
    frame_->RunPosted();
  }

  void RunEvent(EventId e) {
    switch (e) {
      case kOpen:
        app_->SetProjectModified(0);
        ASSERT_TRUE(app_->OpenProjectPath(exampletest::ProjectPath().c_str()));
        break;
      case kNew:
        app_->SetProjectModified(0);
        Command(ID_FILE_NEW_PROJECT);
        break;
      case kCaseClear:
        ui_->ScriptAnswers({IDOK});
        Command(CMainFrame::ID_CASE_CLEAR);
        break;
      case kCopiedOver:
        // The first case over the active second one.
        desktop_->ScriptDialog(CCaseCopyDlg::IDD, [&](DialogDriver& d) {
          d.Select(CCaseCopyDlg::IDC_SRC_LIST, 0);
          d.Select(CCaseCopyDlg::IDC_DST_LIST, 1);
          ui_->ScriptAnswers({IDOK});
          d.Click(CCaseCopyDlg::IDC_COPY);
          d.Cancel();
        });
        Command(CMainFrame::ID_CASE_COPY);
        break;
      case kDeleted:
        // The dialog opens on the active case's row.
        desktop_->ScriptDialog(CCaseReplacementDlg::IDD, [&](DialogDriver& d) {
          ui_->ScriptAnswers({IDOK});
          d.Click(CCaseReplacementDlg::IDC_CLEAR);
          d.OK();
        });
        Command(CMainFrame::ID_CASE_MOVE);
        break;
      case kRange1Yes: {
        // 円弧範囲 of stage 1, its R pitch doubled, OK answered はい.
        Command(shell::StageCommandMenuId(1, 3));
        auto* owner = dynamic_cast<CStage1*>(Manager()->GetStageObject(1));
        ASSERT_NE(owner, nullptr);
        CStage1_EnkoKeijouDlg* range = owner->GetEnkoKeijouDlg();
        ASSERT_NE(range, nullptr) << Shown();
        DialogDriver(*range).Select(CStage1_EnkoKeijouDlg::IDC_TAB, 0);
        GridDriver radius(*range->GetPage(0), CStage1_ArcSetPage::IDC_RADIUS);
        const double pitch = CUnitFilter::StrToDbl(radius.Text(3, 1));
        ASSERT_TRUE(radius.Type(3, 1, Format("%.3f", pitch > 0 ? pitch * 2 : 1.0)));
        ui_->ScriptAnswers({IDYES});
        DialogDriver(*range).OK();
        break;
      }
      case kTabSwitch: frame_->SendMessage(UM_ACTIVATE_CASE, 0, 0); break;
    }
  }

  // The terrain of every case but the active one, to see that nothing is
  // written into a case no window shows.
  std::vector<std::string> OtherTerrains() {
    std::vector<std::string> out;
    CCaseArray& cases = app_->GetCaseArray();
    for (int i = 0; i < cases.GetSize(); ++i)
      out.push_back(cases.GetCase(i) == ActiveCase() ? std::string() : TerrainInputBytes(*cases.GetCase(i)));
    return out;
  }

  // The kept windows show the active case: each page keeps it (or none), the
  // planned-ground page lists its points and nothing after them, and the
  // slope input offers its base point or nothing.
  void ExpectShowsActiveCase(const char* when) {
    SCOPED_TRACE(when);
    CCase* c = ActiveCase();
    if (CInputShapesDlg* dlg = Input()) {
      for (int tab = 0; tab < CInputShapesDlg::kPages; ++tab) {
        CCase* kept = dlg->GetPage(tab)->GetCase();
        EXPECT_TRUE(!kept || kept == c) << "page " << tab;
      }
      CShape* planned = c->GetActiveShape(SHAPE_PLANNED_GROUND);
      ASSERT_NE(planned, nullptr);
      GridDriver g(*dlg->GetPage(1), CInputPointsDlg::IDC_GRID);
      const int n = planned->GetSize();
      // An empty coordinate is an empty cell.
      const auto text = [](double v) { return v == NO_VALUE ? CString() : Format("%.3f", v); };
      for (int i = 0; i < n; ++i) {
        EXPECT_EQ(g.Text(1, i + 1), text(planned->GetAt(i)->x)) << "row " << i + 1;
        EXPECT_EQ(g.Text(2, i + 1), text(planned->GetAt(i)->y)) << "row " << i + 1;
      }
      EXPECT_EQ(g.Text(1, n + 1), "") << "row " << n + 1;
      EXPECT_EQ(g.Text(2, n + 1), "") << "row " << n + 1;
    }
    if (slope_) {
      EXPECT_TRUE(!slope_->GetCase() || slope_->GetCase() == c);
      DialogDriver d(*slope_);
      if (!d.Enabled(S::IDC_START_X)) {
        // Offered: the point before the current one of the active case.
        const CDPoint base = slope_->GetBasePoint();
        ASSERT_TRUE(base.IsValidPoint());
        EXPECT_DOUBLE_EQ(d.Value(S::IDC_START_X), base.x);
        EXPECT_DOUBLE_EQ(d.Value(S::IDC_START_Y), base.y);
      }
    }
  }

  // The terrain input used again: the first planned point's X typed, then
  // 閉じる; with the slope input, a slope face from its start.
  void UseInputAgain(bool slope) {
    CInputShapesDlg* dlg = OpenInput();
    ASSERT_NE(dlg, nullptr);
    const std::vector<std::string> others = OtherTerrains();
    CCase* c = ActiveCase();
    ui_->ClearShown();
    GridDriver g(*dlg->GetPage(1), CInputPointsDlg::IDC_GRID);
    g.Type(1, 1, "21");
    if (slope) {
      CInputSlopeDlg* s = OpenSlope();
      ASSERT_NE(s, nullptr);
      DialogDriver d(*s);
      if (d.Enabled(S::IDC_START_X)) {
        d.Fill(S::IDC_START_X, "21");
        d.Fill(S::IDC_START_Y, "5");
      }
      // The face from (x, y) at 1:1, 1 high ends at (x + 1, y + 1), in the case the window shows.
      const CDPoint end(d.Value(S::IDC_START_X) + 1, d.Value(S::IDC_START_Y) + 1);
      ui_->ScriptAnswers({IDNO, IDNO});
      d.Fill(S::IDC_GRADIENT, "1");
      d.Fill(S::IDC_HEIGHT, "1");
      d.Click(S::IDC_SLOPE);
      bool landed = false;
      CShape* planned = c->GetActiveShape(SHAPE_PLANNED_GROUND);
      for (int i = 0; i < planned->GetSize(); ++i)
        landed = landed || (std::fabs(planned->GetAt(i)->x - end.x) < 1e-9 && std::fabs(planned->GetAt(i)->y - end.y) < 1e-9);
      EXPECT_TRUE(landed) << Format("(%.3f, %.3f)", end.x, end.y).GetString();
    }
    ExpectShowsActiveCase("used again");
    ui_->ScriptAnswers({IDNO, IDNO});
    CloseInput();
    EXPECT_EQ(ActiveCase(), c);
    EXPECT_EQ(OtherTerrains(), others);
  }

  // The CAD export on the active case, the event met while it is open; then
  // opened anew and closed.
  void RunCad(EventId e) {
    bool opened = false, ended = false;
    desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
      opened = true;
      RunEvent(e);
      // The case's data went: the window has ended as cancelled, writing nothing.
      ended = d.Ended();
      if (!ended) d.Cancel();
    });
    frame_->SendMessage(UM_CAD_EXPORT, 0, 0);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(ended);
    frame_->RunPosted();
    CCase* c = ActiveCase();
    const CString title = c->GetCadTitle();
    desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
      // It opens on the active case: its title is that case's.
      EXPECT_EQ(d.Text(CDv5ExportDlg::IDC_TITLE), title);
      d.Click(CDv5ExportDlg::IDC_ALL_ON);
      d.Cancel();
    });
    frame_->SendMessage(UM_CAD_EXPORT, 0, 0);
    EXPECT_EQ(c->GetCadTitle(), title);
  }

  void Run() {
    const auto [w, e] = GetParam();
    if (w == kCad) {
      ASSERT_NO_FATAL_FAILURE(RunCad(e));
    } else {
      const bool slope = w == kSlope || w == kSlopeClosed;
      if (slope) {
        ASSERT_NE(OpenSlope(), nullptr);
        // A start typed and a slope face made: the start offered is the new point.
        DialogDriver d(*slope_);
        d.Fill(S::IDC_START_X, "30");
        d.Fill(S::IDC_START_Y, "2");
        ui_->ScriptAnswers({IDNO, IDNO});
        d.Fill(S::IDC_GRADIENT, "1");
        d.Fill(S::IDC_HEIGHT, "1");
        d.Click(S::IDC_SLOPE);
      } else {
        ASSERT_NE(OpenInput(), nullptr);
      }
      if (w == kInputClosed || w == kSlopeClosed) {
        ui_->ScriptAnswers({IDNO, IDNO});
        CloseInput();
        ASSERT_FALSE(Input()->IsWindowVisible());
      }
      ui_->ClearShown();
      ASSERT_NO_FATAL_FAILURE(RunEvent(e));
      frame_->RunPosted();
      ExpectShowsActiveCase("after the event");
      // The point-number refresh the terrain input sends reaches the slope input.
      frame_->SendMessage(UM_SET_POINT_IDS, 0, static_cast<LPARAM>(-1));
      ExpectShowsActiveCase("after the point ids");
      ASSERT_NO_FATAL_FAILURE(UseInputAgain(slope));
    }
    // A second going of the cases reaches no window kept over the first,
    // nor does the program's end.
    app_->SetProjectModified(0);
    ASSERT_TRUE(app_->OpenProjectPath(exampletest::ProjectPath().c_str()));
    frame_->RunPosted();
    ExpectShowsActiveCase("opened again");
    app_->SetProjectModified(0);
    frame_->SendMessage(WM_CLOSE);
    EXPECT_TRUE(frame_->IsDestroyed());
  }

  CInputSlopeDlg* slope_ = nullptr;
};

TEST_P(InputWindowsAcross, ShowTheActiveCaseAndWriteIntoNoOther) { Run(); }

std::string RowName(const ::testing::TestParamInfo<std::tuple<WindowId, EventId>>& info) {
  return std::string(kWindowNames[std::get<0>(info.param)]) + "_" + kEventNames[std::get<1>(info.param)];
}
INSTANTIATE_TEST_SUITE_P(Rows, InputWindowsAcross, ::testing::ValuesIn(Rows()), RowName);

}  // namespace
}  // namespace TALUSK_UNITY_ID

// The terrain input dialog opened from the main window's command: sections
// typed into its point pages reach the case through the main frame, points
// clicked in the view land in the active row, and refusals leave the case as
// it was.
#include "core/case/case_array.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "input/shapes/input_points_dlg.h"
#include "input/shapes/input_shapes_dlg.h"
#include "input/shapes/shape_name_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "app/window/stage_commands.h"
#include "tests/support/round_trip.h"
#include "tests/support/shell_fixture.h"

namespace {

using shelltest::ShellFixture;
using Points = std::vector<std::pair<double, double>>;

const Points kPlanned = {{0, 10}, {10, 10}, {20, 20}, {40, 20}};
const Points kStratum1 = {{0, 5}, {40, 12}};
const Points kStratum2 = {{0, 0}, {40, 4}};
const Points kWater = {{0, 3}, {40, 8}};

class InputShapes : public ShellFixture {
 protected:
  CInputShapesDlg* Open() {
    Command(shell::ID_INPUT_TERRAIN);
    CInputShapesDlg* dlg = frame_->InputShapesDlg();
    EXPECT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    return dlg;
  }
  // Chooses the tab and types the points row by row, X then Y.
  static void TypePoints(CInputShapesDlg& dlg, int tab, const Points& pts) {
    DialogDriver d(dlg);
    ASSERT_TRUE(d.Select(CInputShapesDlg::IDC_TAB, tab));
    GridDriver g(*dlg.GetPage(tab), CInputPointsDlg::IDC_GRID);
    long row = 1;
    for (const auto& [x, y] : pts) {
      ASSERT_TRUE(g.Type(1, row, Format("%g", x))) << "row " << row;
      ASSERT_TRUE(g.Type(2, row, Format("%g", y))) << "row " << row;
      ++row;
    }
  }
  static void AddPoints(CShape* s, const Points& pts) {
    for (const auto& [x, y] : pts) s->Add(x, y);
  }
  CCaseArray& Cases() { return app_->GetCaseArray(); }
};

TEST_F(InputShapes, ATypedSectionIsTheSectionBuiltInCodeByteForByte) {
  // The same cases, read from what the project holds before the typing.
  const std::string before = roundtrip::StoreCases(Cases());
  CCaseArray expected;
  ASSERT_TRUE(roundtrip::ReadArchive(before, [&](CArchive& ar) {
    expected.Serialize(ar, nullptr);
    return true;
  }));
  ASSERT_TRUE(roundtrip::StoreCases(expected) == before);

  g_bProjectModified = 0;
  CInputShapesDlg* dlg = Open();
  ASSERT_NE(dlg, nullptr);
  // The planned terrain page is current when the dialog opens.
  EXPECT_EQ(dlg->GetActivePage(), 1);
  TypePoints(*dlg, 1, kPlanned);
  TypePoints(*dlg, 2, kStratum1);
  desktop_->ScriptDialog(CShapeNameDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Text(CShapeNameDlg::IDC_NAME), "No.2");
    d.OK();
  });
  DialogDriver(*dlg->GetPage(2)).Click(CInputPointsDlg::IDC_ADD);
  TypePoints(*dlg, 2, kStratum2);
  TypePoints(*dlg, 4, kWater);
  DialogDriver(*dlg).Click(CInputShapesDlg::IDC_CLOSE);
  EXPECT_FALSE(dlg->IsWindowVisible());
  EXPECT_EQ(g_bProjectModified, 1);

  const int slot = Cases().GetActiveCaseId();
  CCase* typed = Cases().GetCase(slot);
  CCase* built = expected.GetCase(slot);
  AddPoints(built->GetActiveShape(SHAPE_PLANNED_GROUND), kPlanned);
  AddPoints(built->GetActiveShape(SHAPE_STRATUM_LINE), kStratum1);
  CShape* second = CShape::CreateNewElement(SHAPE_STRATUM_LINE);
  second->SetName("No.2");
  AddPoints(second, kStratum2);
  built->GetSpArray(SHAPE_STRATUM_LINE)->Add(second);
  built->GetSpArray(SHAPE_STRATUM_LINE)->SetActiveShapeId(1);
  AddPoints(built->GetActiveShape(SHAPE_WATER), kWater);
  // What the main frame notes of an edit: the terrain changed, the cursor,
  // and the redraw's automatic drawing range.
  if (built->IsAutoRange()) built->SetViewAutoRange();
  built->SetModify1(1);
  built->SetModify2(1);
  built->SetCurShapeKind(typed->GetCurShapeKind());
  built->SetCurPointId1(typed->GetCurPointId1());
  built->SetCurPointId2(typed->GetCurPointId2());
  ASSERT_EQ(typed->GetActiveShape(SHAPE_PLANNED_GROUND)->GetSize(), 4);
  EXPECT_EQ(typed->GetSpArray(SHAPE_STRATUM_LINE)->GetSize(), 2);
  const std::string typedBytes = roundtrip::StoreCases(Cases()), builtBytes = roundtrip::StoreCases(expected);
  EXPECT_EQ(typedBytes.size(), builtBytes.size());
  EXPECT_TRUE(typedBytes == builtBytes);
  for (size_t i = 0; i < std::min(typedBytes.size(), builtBytes.size()); ++i)
    if (typedBytes[i] != builtBytes[i]) {
      std::string a, b;
      for (size_t k = i - 16; k < i + 24; ++k) {
        a += Format("%02x ", static_cast<unsigned char>(typedBytes[k]));
        b += Format("%02x ", static_cast<unsigned char>(builtBytes[k]));
      }
      ADD_FAILURE() << "first difference at " << i << "\n" << a << "\n" << b;
      break;
    }
}

TEST_F(InputShapes, RefusedInputLeavesTheCaseAsItWas) {
  CInputShapesDlg* dlg = Open();
  ASSERT_NE(dlg, nullptr);
  TypePoints(*dlg, 4, {{0, 3}});
  CCase* c = ActiveCase();
  const CString before = c->GetShapeDataXY();
  const int strata = c->GetSpArray(SHAPE_STRATUM_LINE)->GetSize();
  g_bProjectModified = 0;
  GridDriver g(*dlg->GetPage(4), CInputPointsDlg::IDC_GRID);
  // Text that is no number, and a number out of range, are refused as typed.
  EXPECT_FALSE(g.Type(1, 1, "abc"));
  EXPECT_FALSE(g.Type(2, 1, "1e9"));
  // The cursor cannot go two rows past the last point.
  EXPECT_FALSE(g.Type(1, 3, "5"));
  EXPECT_EQ(g_bProjectModified, 0);
  // The name dialog cancelled: no new boundary, nothing marked.
  desktop_->ScriptDialog(CShapeNameDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
  DialogDriver(*dlg).Select(CInputShapesDlg::IDC_TAB, 2);
  DialogDriver(*dlg->GetPage(2)).Click(CInputPointsDlg::IDC_ADD);
  // The only boundary cannot be deleted.
  ui_->ClearShown();
  DialogDriver(*dlg->GetPage(2)).Click(CInputPointsDlg::IDC_DELETE);
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "この地層境界は削除できません。");
  EXPECT_EQ(g_bProjectModified, 0);
  // Closing without an edit of loads or crack marks nothing.
  DialogDriver(*dlg).Click(CInputShapesDlg::IDC_CLOSE);
  EXPECT_EQ(g_bProjectModified, 0);
  EXPECT_EQ(c->GetShapeDataXY(), before);
  EXPECT_EQ(c->GetSpArray(SHAPE_STRATUM_LINE)->GetSize(), strata);
}

TEST_F(InputShapes, ClickedPointsLandInTheActiveRowAndBackPointTakesTheLastAway) {
  CInputShapesDlg* dlg = Open();
  ASSERT_NE(dlg, nullptr);
  DialogDriver d(*dlg);
  ASSERT_TRUE(d.Select(CInputShapesDlg::IDC_TAB, 4));
  EXPECT_FALSE(frame_->IsTerrainMouseInput());
  ASSERT_TRUE(d.Click(CInputShapesDlg::IDC_MOUSE_INPUT));
  EXPECT_TRUE(frame_->IsTerrainMouseInput());
  CCase* c = ActiveCase();
  EXPECT_EQ(c->GetCurShapeKind(), SHAPE_WATER);
  c->SetCurPointId1(0);
  // Two clicks as the view sends them: append, advance, repaint, call back.
  CDPoint a(1.23456, 2.5), b(7, 8);
  frame_->SendMessage(UM_SET_POINT, reinterpret_cast<WPARAM>(&a), 0x111);
  frame_->SendMessage(UM_SET_POINT, reinterpret_cast<WPARAM>(&b), 0x111);
  CShape* water = c->GetActiveShape(SHAPE_WATER);
  ASSERT_EQ(water->GetSize(), 2);
  GridDriver g(*dlg->GetPage(4), CInputPointsDlg::IDC_GRID);
  // The grid shows the column's three decimals; the case keeps the point as clicked.
  EXPECT_EQ(g.Text(1, 1), "1.235");
  EXPECT_EQ(g.Text(2, 2), "8.000");
  EXPECT_EQ(g.ActiveRow(), 3);
  // Back one point (the slope input's button): asked, then the last goes.
  ui_->ScriptAnswers({IDOK});
  frame_->SendMessage(UM_BACK_POINT);
  ASSERT_EQ(water->GetSize(), 1);
  EXPECT_DOUBLE_EQ(water->GetAt(0)->x, 1.23456);
  // Mouse input stops with the dialog closed.
  d.Click(CInputShapesDlg::IDC_CLOSE);
  EXPECT_FALSE(frame_->IsTerrainMouseInput());
  CInputShapesDlg::SetDegModeFlag(0);
}

TEST_F(InputShapes, InsertAndDeleteKeepFlagTextsWithTheirPoints) {
  CInputShapesDlg* dlg = Open();
  ASSERT_NE(dlg, nullptr);
  TypePoints(*dlg, 1, {{0, 10}, {10, 10}, {20, 20}});
  GridDriver g(*dlg->GetPage(1), CInputPointsDlg::IDC_GRID);
  ASSERT_TRUE(g.Type(3, 2, "法肩"));
  auto* planned = dynamic_cast<CSpTikei*>(ActiveCase()->GetActiveShape(SHAPE_PLANNED_GROUND));
  ASSERT_NE(planned, nullptr);
  EXPECT_EQ(planned->GetHataage(1), "法肩");
  // Insert on row 2: an empty point before the old second, its flag text moves down.
  ASSERT_TRUE(g.Click(1, 2));
  ASSERT_TRUE(g.Key(VK_INSERT));
  ASSERT_EQ(planned->GetSize(), 4);
  EXPECT_EQ(planned->GetAt(1)->x, NO_VALUE);
  EXPECT_EQ(planned->GetHataage(2), "法肩");
  // Delete asks; Cancel keeps the point, OK removes it with its flag text.
  ui_->ScriptAnswers({IDCANCEL});
  ASSERT_TRUE(g.Key(VK_DELETE));
  EXPECT_EQ(planned->GetSize(), 4);
  ui_->ScriptAnswers({IDOK});
  ASSERT_TRUE(g.Key(VK_DELETE));
  ASSERT_EQ(planned->GetSize(), 3);
  EXPECT_DOUBLE_EQ(planned->GetAt(1)->x, 10);
  EXPECT_EQ(planned->GetHataage(1), "法肩");
  EXPECT_EQ(g.Text(3, 2), "法肩");
}

TEST_F(InputShapes, LoadsAndCrackTabsHideReverseAndSketchSetsKind99) {
  CInputShapesDlg* dlg = Open();
  ASSERT_NE(dlg, nullptr);
  DialogDriver d(*dlg);
  for (const auto& [tab, reverseShown, kind] : std::vector<std::tuple<int, bool, int>>{
           {5, false, SHAPE_LOAD}, {6, false, SHAPE_CRACK}, {7, true, SHAPE_SKETCH}, {3, true, SHAPE_SLIP}}) {
    ASSERT_TRUE(d.Select(CInputShapesDlg::IDC_TAB, tab));
    EXPECT_EQ(d.Visible(CInputShapesDlg::IDC_REVERSE), reverseShown) << tab;
    EXPECT_EQ(ActiveCase()->GetCurShapeKind(), kind) << tab;
  }
  // Enter on a field moves on; the dialog stays open.
  d.Focus(CInputShapesDlg::IDC_MOUSE_INPUT);
  d.Enter();
  EXPECT_TRUE(dlg->IsWindowVisible());
}

}  // namespace

TEST_F(InputShapes, AClickThatPutsAStratumAboveTheGroundIsRefusedAndTheCaseKeepsItsPoints) {
  CInputShapesDlg* dlg = Open();
  ASSERT_NE(dlg, nullptr);
  TypePoints(*dlg, 1, kPlanned);
  TypePoints(*dlg, 2, {{0, 5}});
  DialogDriver d(*dlg);
  ASSERT_TRUE(d.Click(CInputShapesDlg::IDC_MOUSE_INPUT));
  CCase* c = ActiveCase();
  ASSERT_EQ(c->GetCurShapeKind(), SHAPE_STRATUM_LINE);
  c->SetCurPointId1(1);
  CTaluskView* v = View();
  v->Resize(800, 600);
  v->OnZoomAll();
  CRecordingDC dc;
  v->Paint(&dc);
  CShape* stratum = c->GetActiveShape(SHAPE_STRATUM_LINE);
  // (30, 40) lies 20 m above the planned ground's crest at y 20: refused.
  const CDPoint high(30, 40);
  ui_->ClearShown();
  g_bProjectModified = 0;
  v->OnLButtonDown(0, v->m_ViewInf.LPtoDP(&high));
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_NE(ui_->Shown()[0].text.Find("地形より上になります。"), -1);
  EXPECT_EQ(stratum->GetSize(), 1);
  EXPECT_EQ(g_bProjectModified, 0);
  // (30, 10) lies below it: the point lands in the active row.
  const CDPoint low(30, 10);
  ui_->ClearShown();
  v->OnLButtonDown(0, v->m_ViewInf.LPtoDP(&low));
  EXPECT_TRUE(ui_->Shown().empty());
  ASSERT_EQ(stratum->GetSize(), 2);
  EXPECT_NEAR(stratum->GetAt(1)->x, 30, 0.5);
  EXPECT_NEAR(stratum->GetAt(1)->y, 10, 0.5);
  d.Click(CInputShapesDlg::IDC_CLOSE);
  CInputShapesDlg::SetDegModeFlag(0);
}

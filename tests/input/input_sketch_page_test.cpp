// The sketch page: typed and clicked points land in the active sketch, the
// circle takes its centre and diameter, colour and shape changes mark the
// project modified, and the refusals leave the sketch as it was.
#include "core/geometry/shape_array.h"
#include "core/section/sketch.h"
#include "input/shapes/input_sketch_dlg.h"
#include "input/shapes/shape_name_dlg.h"
#include "platform/core/grid_driver.h"
#include "tests/input/input_dialog_fixture.h"

namespace {

using S = CInputCartoonDlg;

class SketchPage : public inputtest::InputDialog {
 protected:
  void SetUp() override {
    InputDialog::SetUp();
    page_ = dynamic_cast<S*>(&Tab(7));
    ASSERT_NE(page_, nullptr);
    ASSERT_EQ(Case()->GetCurShapeKind(), SHAPE_SKETCH);
  }
  CSpCartoon* Sketch() { return dynamic_cast<CSpCartoon*>(Case()->GetActiveShape(SHAPE_SKETCH)); }
  GridDriver Points() { return GridDriver(*page_, S::IDC_GRID); }
  GridDriver Circle() { return GridDriver(*page_, S::IDC_CIRCLE_GRID); }
  S* page_ = nullptr;
};

TEST_F(SketchPage, TypedPointsAreStoredByThePageAndReportedToTheFrame) {
  GridDriver g = Points();
  ASSERT_TRUE(g.Type(1, 1, "1"));
  ASSERT_TRUE(g.Type(2, 1, "2"));
  ASSERT_TRUE(g.Type(1, 2, "3.5"));
  ASSERT_TRUE(g.Type(2, 2, "4"));
  CSpCartoon* s = Sketch();
  ASSERT_EQ(s->GetSize(), 2);
  EXPECT_DOUBLE_EQ(s->GetAt(1)->x, 3.5);
  EXPECT_DOUBLE_EQ(s->GetAt(1)->y, 4);
  // Every typed cell: the point's index, then the point with "repaint".
  int points = 0;
  for (const WindowMessage& m : main_.Messages()) points += m.message == UM_SET_POINT && m.lParam == 0x10 ? 1 : 0;
  EXPECT_EQ(points, 4);
  // Not a number, and two rows past the last point: refused, the sketch as it was.
  ui_->ClearShown();
  EXPECT_FALSE(g.Type(1, 1, "x"));
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "数値を入力してください。");
  EXPECT_FALSE(g.Type(1, 4, "5"));
  EXPECT_EQ(s->GetSize(), 2);
  EXPECT_DOUBLE_EQ(s->GetAt(0)->x, 1);
}

TEST_F(SketchPage, AClickOverwritesTheActiveRowOrAppendsBelowTheLast) {
  GridDriver g = Points();
  for (long r = 1; r <= 3; ++r) {
    ASSERT_TRUE(g.Type(1, r, Format("%ld", r)));
    ASSERT_TRUE(g.Type(2, r, "0"));
  }
  // The cursor on row 2: the click replaces point 2.
  ASSERT_TRUE(g.MoveTo(1, 2));
  CDPoint p(20.12345, 7);
  dlg_.SetPointData(&p, 0, 1);
  CSpCartoon* s = Sketch();
  ASSERT_EQ(s->GetSize(), 3);
  EXPECT_DOUBLE_EQ(s->GetAt(1)->x, 20.12345);
  EXPECT_EQ(g.Text(1, 2), "20.123");
  EXPECT_EQ(g.ActiveRow(), 3);
  // The cursor below the last point: appended.
  ASSERT_TRUE(g.MoveTo(1, 4));
  CDPoint q(30, 8);
  dlg_.SetPointData(&q, 0, 1);
  ASSERT_EQ(s->GetSize(), 4);
  EXPECT_DOUBLE_EQ(s->GetAt(3)->y, 8);
  EXPECT_EQ(g.ActiveRow(), 5);
}

TEST_F(SketchPage, TheCircleTakesCentreAndDiameterAndItsChangesMarkTheProject) {
  DialogDriver d(*page_);
  EXPECT_TRUE(d.Visible(S::IDC_GRID));
  EXPECT_FALSE(d.Visible(S::IDC_CIRCLE_GRID));
  ASSERT_TRUE(d.Click(S::IDC_CIRCLE));
  CSpCartoon* s = Sketch();
  EXPECT_EQ(s->m_type, CSpCartoon::TYPE_CIRCLE);
  EXPECT_FALSE(d.Visible(S::IDC_GRID));
  EXPECT_TRUE(d.Visible(S::IDC_CIRCLE_GRID));
  EXPECT_TRUE(d.Visible(S::IDC_CENTER_NOTE));
  EXPECT_EQ(Case()->GetCurPointId1(), -1);
  // The change of figure is a change of the case.
  EXPECT_EQ(main_.Modified(), 1);
  // A click puts the centre and moves the cursor to the diameter.
  CDPoint c(5.5, 6.25);
  dlg_.SetPointData(&c, 0, 1);
  EXPECT_DOUBLE_EQ(s->m_center.x, 5.5);
  EXPECT_DOUBLE_EQ(s->m_center.y, 6.25);
  GridDriver g = Circle();
  EXPECT_EQ(g.Text(1, 1), "5.5000");
  EXPECT_EQ(g.ActiveCol(), 3);
  ASSERT_TRUE(g.Type(3, 1, "2.5"));
  EXPECT_DOUBLE_EQ(s->m_diameter, 2.5);
  EXPECT_EQ(main_.Modified(), 2);
  // A negative diameter is refused with its range.
  ui_->ClearShown();
  EXPECT_FALSE(g.Type(3, 1, "-1"));
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "0.0000 ～ 99999.9990 の範囲で入力してください。");
  EXPECT_DOUBLE_EQ(s->m_diameter, 2.5);
  // Back to the polyline: marked again; choosing the same figure is no change.
  ASSERT_TRUE(d.Click(S::IDC_POLYLINE));
  EXPECT_EQ(s->m_type, CSpCartoon::TYPE_POLYLINE);
  EXPECT_EQ(main_.Modified(), 3);
  ASSERT_TRUE(d.Click(S::IDC_POLYLINE));
  EXPECT_EQ(main_.Modified(), 3);
}

TEST_F(SketchPage, ColourChosenOrResetMarksTheProjectAndCancelChangesNothing) {
  DialogDriver d(*page_);
  GridDriver colour(*page_, S::IDC_COLOR);
  CSpCartoon* s = Sketch();
  // The colour dialog cancelled.
  desktop_->ScriptColor(-1);
  ASSERT_TRUE(colour.Click(1, 1));
  EXPECT_EQ(s->m_color, RGB(0, 0, 0));
  EXPECT_EQ(main_.Modified(), 0);
  // A colour chosen: the sketch and the cell show it, the project is modified.
  desktop_->ScriptColor(RGB(255, 0, 0));
  ASSERT_TRUE(colour.Click(1, 1));
  EXPECT_EQ(s->m_color, RGB(255, 0, 0));
  EXPECT_EQ(colour.Grid()->ViewCell(1, 1).back, RGB(255, 0, 0));
  EXPECT_EQ(main_.Modified(), 1);
  // "初期化": Cancel keeps the colour; OK makes it black.
  ui_->ScriptAnswers({IDCANCEL});
  ASSERT_TRUE(d.Click(S::IDC_COLOR_RESET));
  EXPECT_EQ(ui_->Shown().back().text, "線色を初期化します。よろしいですか？");
  EXPECT_EQ(s->m_color, RGB(255, 0, 0));
  ui_->ScriptAnswers({IDOK});
  ASSERT_TRUE(d.Click(S::IDC_COLOR_RESET));
  EXPECT_EQ(s->m_color, RGB(0, 0, 0));
  EXPECT_EQ(colour.Grid()->ViewCell(1, 1).back, RGB(0, 0, 0));
  EXPECT_EQ(main_.Modified(), 2);
}

TEST_F(SketchPage, SketchesAreAddedAndTheOnlyOneIsNotDeleted) {
  DialogDriver d(*page_);
  CShapeArray* a = Case()->GetSpArray(SHAPE_SKETCH);
  ASSERT_EQ(a->GetSize(), 1);
  ui_->ClearShown();
  ASSERT_TRUE(d.Click(S::IDC_DELETE));
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "このポンチ絵は削除できません。");
  EXPECT_EQ(main_.Modified(), 0);
  desktop_->ScriptDialog(CShapeNameDlg::IDD, [](DialogDriver& n) {
    EXPECT_EQ(n.Dialog().GetWindowText(), "ポンチ絵の追加");
    EXPECT_EQ(n.Text(CShapeNameDlg::IDC_NAME), "No.2");
    n.OK();
  });
  ASSERT_TRUE(d.Click(S::IDC_ADD));
  ASSERT_EQ(a->GetSize(), 2);
  EXPECT_EQ(a->GetActiveShapeId(), 1);
  EXPECT_EQ(main_.Modified(), 1);
  ui_->ScriptAnswers({IDCANCEL});
  ASSERT_TRUE(d.Click(S::IDC_DELETE));
  EXPECT_EQ(ui_->Shown().back().text, "「No.2」を削除してもよろしいですか？");
  EXPECT_EQ(a->GetSize(), 2);
  ui_->ScriptAnswers({IDOK});
  ASSERT_TRUE(d.Click(S::IDC_DELETE));
  EXPECT_EQ(a->GetSize(), 1);
  EXPECT_EQ(a->GetActiveShapeId(), 0);
  EXPECT_EQ(main_.Modified(), 2);
}

TEST_F(SketchPage, RowsInsertedAndDeletedFromTheKeysAndTheContextMenu) {
  GridDriver g = Points();
  for (long r = 1; r <= 3; ++r) {
    ASSERT_TRUE(g.Type(1, r, Format("%ld", r)));
    ASSERT_TRUE(g.Type(2, r, "0"));
  }
  CSpCartoon* s = Sketch();
  ASSERT_TRUE(g.Click(1, 2));
  ASSERT_TRUE(g.Key(VK_INSERT));
  ASSERT_EQ(s->GetSize(), 4);
  EXPECT_EQ(s->GetAt(1)->x, NO_VALUE);
  EXPECT_DOUBLE_EQ(s->GetAt(2)->x, 2);
  // Delete from the context menu: asked; Cancel keeps, OK removes.
  const int modified = main_.Modified();
  popups_->ScriptChoice(33002);
  ui_->ScriptAnswers({IDCANCEL});
  page_->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(100, 120));
  ASSERT_EQ(popups_->Menus().size(), 1u);
  EXPECT_EQ(popups_->Menus()[0].ids, (std::vector<UINT>{33001, 33002, 33003, 33004, 33005}));
  EXPECT_EQ(s->GetSize(), 4);
  popups_->ScriptChoice(33002);
  ui_->ScriptAnswers({IDOK});
  page_->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(100, 120));
  ASSERT_EQ(s->GetSize(), 3);
  EXPECT_DOUBLE_EQ(s->GetAt(1)->x, 2);
  EXPECT_EQ(g.Text(1, 2), "2.000");
  // The frame keeps no sketch points: the page tells it of the deletion.
  EXPECT_EQ(main_.Modified(), modified + 1);
}

}  // namespace

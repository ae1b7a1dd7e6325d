// The loads page: typed values reach the active load, the type, direction
// and flag rules hold, clicked points go to X1 or X2, loads are added,
// renamed and deleted with their questions, and the dialog's closing reports
// a change once (nothing when the person changed nothing).
#include "core/geometry/shape_array.h"
#include "core/section/load.h"
#include "input/shapes/input_load_dlg.h"
#include "input/shapes/input_pictures.h"
#include "input/shapes/shape_name_dlg.h"
#include "tests/input/input_dialog_fixture.h"

namespace {

using K = CInputKajuDlg;

class LoadPage : public inputtest::InputDialog {
 protected:
  void SetUp() override {
    InputDialog::SetUp();
    page_ = dynamic_cast<K*>(&Tab(5));
    ASSERT_NE(page_, nullptr);
  }
  CSpKaju* Load() { return dynamic_cast<CSpKaju*>(Case()->GetActiveShape(SHAPE_LOAD)); }
  CShapeArray* Loads() { return Case()->GetSpArray(SHAPE_LOAD); }
  K* page_ = nullptr;
};

TEST_F(LoadPage, TypedValuesReachTheLoadAndClosingReportsTheChangeOnceWithTheRangeTurned) {
  DialogDriver d(*page_);
  ASSERT_NE(Load(), nullptr);
  const int redraws = main_.Redraws();
  // A distributed load typed right to left: X1 = 12 > X2 = 5.
  ASSERT_TRUE(d.Fill(K::IDC_X1, "12"));
  ASSERT_TRUE(d.Fill(K::IDC_X2, "5"));
  ASSERT_TRUE(d.Fill(K::IDC_Q1, "10.5"));
  ASSERT_TRUE(d.Fill(K::IDC_Q2, "20"));
  EXPECT_DOUBLE_EQ(Load()->m_x1, 12);
  EXPECT_DOUBLE_EQ(Load()->m_x2, 5);
  EXPECT_DOUBLE_EQ(Load()->m_q1, 10.5);
  EXPECT_DOUBLE_EQ(Load()->m_q2, 20);
  // Enter in a value moves on to the next field.
  ASSERT_TRUE(d.Focus(K::IDC_X1));
  d.Enter();
  EXPECT_EQ(page_->GetFocus(), page_->GetDlgItem(K::IDC_X2));
  // Each value redraws the view; the page itself marks nothing.
  EXPECT_EQ(main_.Redraws() - redraws, 4);
  EXPECT_EQ(main_.Modified(), 0);
  // While the dialog is open the range stays as typed.
  EXPECT_DOUBLE_EQ(Load()->m_x1, 12);
  Close();
  EXPECT_EQ(main_.Modified(), 1);
  // Closing turned the range round with its intensities.
  EXPECT_DOUBLE_EQ(Load()->m_x1, 5);
  EXPECT_DOUBLE_EQ(Load()->m_x2, 12);
  EXPECT_DOUBLE_EQ(Load()->m_q1, 20);
  EXPECT_DOUBLE_EQ(Load()->m_q2, 10.5);
}

TEST_F(LoadPage, RefusedTextLeavesTheLoadAndClosingUnchangedMarksNothing) {
  DialogDriver d(*page_);
  ASSERT_TRUE(d.Fill(K::IDC_X1, "3"));
  Close();
  // X2 not entered yet: closing leaves X1 where it was typed.
  EXPECT_DOUBLE_EQ(Load()->m_x1, 3);
  EXPECT_EQ(Load()->m_x2, NO_VALUE);
  main_.ClearMessages();
  dlg_.ShowDialog(1);
  Tab(5);
  // Not a number, out of range, a comma, two signs: refused as typed, the edit and the load keep 3.
  for (const char* text : {"abc", "1e9", "1,5", "--2"}) {
    EXPECT_FALSE(d.Type(K::IDC_X1, text)) << text;
    EXPECT_DOUBLE_EQ(d.Value(K::IDC_X1), 3) << text;
  }
  EXPECT_FALSE(d.Type(K::IDC_Q1, "-100000")) << "below the load range";
  EXPECT_DOUBLE_EQ(Load()->m_x1, 3);
  EXPECT_EQ(Load()->m_q1, NO_VALUE);
  // Emptying a value is allowed: no value.
  ASSERT_TRUE(d.Fill(K::IDC_X1, ""));
  EXPECT_EQ(Load()->m_x1, NO_VALUE);
  ASSERT_TRUE(d.Fill(K::IDC_X1, "3"));
  Close();
  EXPECT_EQ(main_.Modified(), 0);
}

TEST_F(LoadPage, AtLeastOneSumAndOneConditionStayOn) {
  DialogDriver d(*page_);
  struct Step {
    int click;
    int addT, addS, normal, quake, temporary;
  };
  // Start: all on. Each row: the box clicked, then the five boxes (and the load's flags).
  const Step steps[] = {
      {K::IDC_ADD_S, 1, 0, 1, 1, 1},      // resisting off: sliding still on
      {K::IDC_ADD_T, 0, 1, 1, 1, 1},      // sliding off while resisting off: resisting back on
      {K::IDC_ADD_S, 1, 0, 1, 1, 1},      // resisting off while sliding off: sliding back on
      {K::IDC_EARTHQUAKE, 1, 0, 1, 0, 1},
      {K::IDC_TEMPORARY, 1, 0, 1, 0, 0},
      {K::IDC_NORMAL, 1, 0, 0, 1, 0},     // normal alone on, unchecked: earthquake comes on
      {K::IDC_EARTHQUAKE, 1, 0, 1, 0, 0}, // earthquake the last on, unchecked: normal comes on
      {K::IDC_TEMPORARY, 1, 0, 1, 0, 1},
      {K::IDC_NORMAL, 1, 0, 0, 0, 1},
      {K::IDC_TEMPORARY, 1, 0, 1, 0, 0},  // temporary the last on: normal comes on
  };
  for (const Step& s : steps) {
    ASSERT_TRUE(d.Click(s.click)) << s.click;
    EXPECT_EQ(d.Check(K::IDC_ADD_T), s.addT) << s.click;
    EXPECT_EQ(d.Check(K::IDC_ADD_S), s.addS) << s.click;
    EXPECT_EQ(d.Check(K::IDC_NORMAL), s.normal) << s.click;
    EXPECT_EQ(d.Check(K::IDC_EARTHQUAKE), s.quake) << s.click;
    EXPECT_EQ(d.Check(K::IDC_TEMPORARY), s.temporary) << s.click;
    EXPECT_EQ(Load()->m_bAddT, s.addT);
    EXPECT_EQ(Load()->m_bAddS, s.addS);
    EXPECT_EQ(Load()->m_bCase[0], s.normal);
    EXPECT_EQ(Load()->m_bCase[1], s.quake);
    EXPECT_EQ(Load()->m_bCase[2], s.temporary);
  }
}

TEST_F(LoadPage, TypeAndDirectionSetLabelsAngleEditAndPicture) {
  DialogDriver d(*page_);
  // Distributed: the range and two intensities; no direction.
  EXPECT_EQ(d.Text(K::IDC_X_CAPTION), "作用範囲  X =");
  EXPECT_EQ(d.Text(K::IDC_X_TILDE), "～");
  EXPECT_EQ(d.Text(K::IDC_Q_CAPTION), "分布荷重  q =");
  EXPECT_TRUE(d.Visible(K::IDC_X2));
  EXPECT_TRUE(d.Visible(K::IDC_Q2));
  EXPECT_FALSE(d.Visible(K::IDC_Q_UNIT_POINT));
  EXPECT_FALSE(d.Enabled(K::IDC_DIR_RIGHT));
  EXPECT_EQ(page_->PictureId(), inp::PIC_LOAD_BUNPU);
  // The frame-weight aid stays hidden.
  EXPECT_FALSE(d.Visible(K::IDC_WAKU_AID));

  ASSERT_TRUE(d.Click(K::IDC_SYUTYU));
  EXPECT_EQ(Load()->m_type, CSpKaju::TYPE_SYUTYU);
  EXPECT_EQ(d.Text(K::IDC_X_CAPTION), "作用点     X =");
  EXPECT_EQ(d.Text(K::IDC_X_TILDE), "(m)");
  EXPECT_EQ(d.Text(K::IDC_Q_CAPTION), "集中荷重  Q =");
  for (int id : {K::IDC_X_UNIT, K::IDC_X2, K::IDC_Q_TILDE, K::IDC_Q2, K::IDC_Q_UNIT}) EXPECT_FALSE(d.Visible(id)) << id;
  EXPECT_TRUE(d.Visible(K::IDC_Q_UNIT_POINT));
  EXPECT_FALSE(d.Enabled(K::IDC_ANGLE));
  struct Dir {
    int radio, dir, picture;
    bool angle;
  };
  for (const Dir& k : {Dir{K::IDC_DIR_RIGHT, 1, inp::PIC_LOAD_RIGHT, false}, Dir{K::IDC_DIR_LEFT, 2, inp::PIC_LOAD_LEFT, false},
                       Dir{K::IDC_DIR_ANGLE, 3, inp::PIC_LOAD_ANGLE, true},
                       Dir{K::IDC_DIR_VERTICAL, 0, inp::PIC_LOAD_VERTICAL, false}}) {
    ASSERT_TRUE(d.Click(k.radio)) << k.radio;
    EXPECT_EQ(Load()->m_dirType, k.dir);
    EXPECT_EQ(page_->PictureId(), k.picture);
    EXPECT_EQ(d.Enabled(K::IDC_ANGLE), k.angle);
  }
  ASSERT_TRUE(d.Click(K::IDC_DIR_ANGLE));
  ASSERT_TRUE(d.Fill(K::IDC_ANGLE, "30"));
  EXPECT_FALSE(d.Type(K::IDC_ANGLE, "400"));
  EXPECT_DOUBLE_EQ(Load()->m_angle, 30);
  ASSERT_TRUE(d.Click(K::IDC_DIR_RIGHT));
  // Back to distributed: the direction resets to vertical.
  ASSERT_TRUE(d.Click(K::IDC_BUNPU));
  EXPECT_EQ(Load()->m_type, CSpKaju::TYPE_BUNPU);
  EXPECT_EQ(Load()->m_dirType, CSpKaju::DIR_VERTICAL);
  EXPECT_EQ(d.Check(K::IDC_DIR_VERTICAL), 1);
  EXPECT_EQ(d.Check(K::IDC_DIR_RIGHT), 0);
  EXPECT_TRUE(d.Visible(K::IDC_X2));
}

TEST_F(LoadPage, ClickedPointsSetX1ThenX2AndAConcentratedLoadAlwaysX1) {
  DialogDriver d(*page_);
  ASSERT_TRUE(d.Focus(K::IDC_X2));
  ASSERT_TRUE(d.Focus(K::IDC_X1));  // entering X1 chooses it for the next click
  CDPoint a(1.25, 9), b(7.5, 9), c(3, 9);
  dlg_.SetPointData(&a, 0, 1);
  dlg_.SetPointData(&b, 1, 2);
  dlg_.SetPointData(&c, 2, 3);
  EXPECT_DOUBLE_EQ(Load()->m_x1, 3);
  EXPECT_DOUBLE_EQ(Load()->m_x2, 7.5);
  EXPECT_DOUBLE_EQ(d.Value(K::IDC_X1), 3);
  EXPECT_DOUBLE_EQ(d.Value(K::IDC_X2), 7.5);
  // The next click would go to X2; a concentrated load takes X1 whatever the toggle.
  EXPECT_TRUE(page_->NextClickSetsX2());
  ASSERT_TRUE(d.Click(K::IDC_SYUTYU));
  CDPoint e(4, 0), f(6, 0);
  dlg_.SetPointData(&e, 0, 1);
  dlg_.SetPointData(&f, 0, 1);
  EXPECT_DOUBLE_EQ(Load()->m_x1, 6);
  EXPECT_DOUBLE_EQ(Load()->m_x2, 7.5);
}

TEST_F(LoadPage, AddRenameDeleteWithTheirDialogsAndQuestions) {
  DialogDriver d(*page_);
  ASSERT_EQ(Loads()->GetSize(), 1);
  // The only load cannot be deleted.
  ui_->ClearShown();
  ASSERT_TRUE(d.Click(K::IDC_DELETE));
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "この荷重は削除できません。");
  EXPECT_EQ(Loads()->GetSize(), 1);
  // Add: cancelled adds nothing; OK adds "荷重2", active and in the combo.
  desktop_->ScriptDialog(CShapeNameDlg::IDD, [](DialogDriver& n) { n.Cancel(); });
  ASSERT_TRUE(d.Click(K::IDC_ADD));
  EXPECT_EQ(Loads()->GetSize(), 1);
  desktop_->ScriptDialog(CShapeNameDlg::IDD, [](DialogDriver& n) {
    EXPECT_EQ(n.Dialog().GetWindowText(), "荷重の追加");
    EXPECT_EQ(n.Text(CShapeNameDlg::IDC_PROMPT), "荷重の名称");
    EXPECT_EQ(n.Text(CShapeNameDlg::IDC_NAME), "荷重2");
    n.OK();
  });
  ASSERT_TRUE(d.Click(K::IDC_ADD));
  ASSERT_EQ(Loads()->GetSize(), 2);
  EXPECT_EQ(Loads()->GetActiveShapeId(), 1);
  EXPECT_EQ(d.Selection(K::IDC_LOADS), 1);
  EXPECT_STREQ(Load()->GetName(), "荷重2");
  ASSERT_TRUE(d.Fill(K::IDC_Q1, "8"));
  // Rename.
  desktop_->ScriptDialog(CShapeNameDlg::IDD, [](DialogDriver& n) {
    EXPECT_EQ(n.Dialog().GetWindowText(), "荷重の名称変更");
    EXPECT_EQ(n.Text(CShapeNameDlg::IDC_NAME), "荷重2");
    n.Type(CShapeNameDlg::IDC_NAME, "車両");
    n.OK();
  });
  ASSERT_TRUE(d.Click(K::IDC_RENAME));
  EXPECT_STREQ(Load()->GetName(), "車両");
  // Choosing the first load shows its values.
  ASSERT_TRUE(d.Select(K::IDC_LOADS, 0));
  EXPECT_EQ(Loads()->GetActiveShapeId(), 0);
  EXPECT_EQ(d.Value(K::IDC_Q1), NO_VALUE);
  ASSERT_TRUE(d.Select(K::IDC_LOADS, 1));
  EXPECT_DOUBLE_EQ(d.Value(K::IDC_Q1), 8);
  // Delete asks with the name; No keeps it, Yes removes it and the first becomes active.
  ui_->ClearShown();
  ui_->ScriptAnswers({IDNO});
  ASSERT_TRUE(d.Click(K::IDC_DELETE));
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, "「車両」を削除します。よろしいですか？");
  EXPECT_EQ(Loads()->GetSize(), 2);
  ui_->ScriptAnswers({IDYES});
  ASSERT_TRUE(d.Click(K::IDC_DELETE));
  EXPECT_EQ(Loads()->GetSize(), 1);
  EXPECT_EQ(Loads()->GetActiveShapeId(), 0);
  EXPECT_EQ(d.Selection(K::IDC_LOADS), 0);
  EXPECT_EQ(main_.Modified(), 0);
  // Added and deleted again: the same loads as at the start, nothing to report.
  Close();
  EXPECT_EQ(main_.Modified(), 0);
}

TEST_F(LoadPage, WithoutAnActiveLoadTheControlsAreDisabledAndEmpty) {
  DialogDriver d(*page_);
  ASSERT_TRUE(d.Fill(K::IDC_X1, "3"));
  Loads()->SetActiveShapeId(-1);
  page_->SetCase(Case());
  for (int id : {K::IDC_LOADS, K::IDC_X1, K::IDC_X2, K::IDC_Q1, K::IDC_Q2, K::IDC_ANGLE, K::IDC_BUNPU, K::IDC_ADD_T,
                 K::IDC_NORMAL, K::IDC_DELETE})
    EXPECT_FALSE(d.Enabled(id)) << id;
  EXPECT_EQ(d.Value(K::IDC_X1), NO_VALUE);
  // Adding remains possible.
  EXPECT_TRUE(d.Enabled(K::IDC_ADD));
}

TEST_F(LoadPage, OpeningShowsTheActiveLoadOfTheCase) {
  // Two loads of one name: a distributed one and a concentrated one.
  auto* second = new CSpKaju;
  second->m_type = CSpKaju::TYPE_SYUTYU;
  second->m_dirType = CSpKaju::DIR_ANGLE;
  second->m_angle = 15;
  second->m_x1 = 6.5;
  second->m_q1 = 40;
  second->m_bAddS = 0;
  second->m_bCase[1] = 0;
  Loads()->Add(second);
  CSpKaju* first = static_cast<CSpKaju*>(Loads()->GetAt(0));
  first->m_x1 = 3;
  first->m_x2 = 12;
  first->m_q1 = 10;
  first->m_q2 = 12.5;
  struct Opening {
    int active;
    const char *x1, *x2, *q1, *q2;
    int syutyu, direction, addS, quake;
  };
  const Opening openings[] = {
      {1, "6.500", "", "40.00", "", 1, K::IDC_DIR_ANGLE, 0, 0},
      {0, "3.000", "12.000", "10.00", "12.50", 0, K::IDC_DIR_VERTICAL, 1, 1},
  };
  Close();
  main_.ClearMessages();
  for (const Opening& o : openings) {
    Loads()->SetActiveShapeId(o.active);
    // As the main window opens it: the pages refilled, then shown.
    dlg_.OnUpdateData();
    dlg_.ShowDialog(1);
    DialogDriver d(Tab(5));
    EXPECT_EQ(d.Selection(K::IDC_LOADS), o.active);
    EXPECT_EQ(d.Text(K::IDC_X1), o.x1) << o.active;
    EXPECT_EQ(d.Text(K::IDC_Q1), o.q1) << o.active;
    EXPECT_EQ(d.Text(K::IDC_X2), o.x2) << o.active;
    EXPECT_EQ(d.Text(K::IDC_Q2), o.q2) << o.active;
    EXPECT_EQ(d.Visible(K::IDC_X2), o.syutyu == 0) << o.active;
    EXPECT_EQ(d.Check(K::IDC_SYUTYU), o.syutyu) << o.active;
    EXPECT_EQ(d.Check(o.direction), 1) << o.active;
    EXPECT_EQ(d.Enabled(K::IDC_ANGLE), o.syutyu == 1) << o.active;
    EXPECT_EQ(d.Check(K::IDC_ADD_S), o.addS) << o.active;
    EXPECT_EQ(d.Check(K::IDC_EARTHQUAKE), o.quake) << o.active;
    Close();
  }
  // Looking changed nothing.
  EXPECT_EQ(main_.Modified(), 0);
}

}  // namespace

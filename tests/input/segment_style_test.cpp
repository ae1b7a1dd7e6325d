// The segment styles of the slip-surface page: the shape button of a row
// opens the arc type dialog; its answer sets the style, greys and locks the
// neighbouring buttons an arc fixes, replaces the surface by a single arc
// cut against the ground, or by a three-point arc; Cancel changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/section/suberi.h"
#include "input/shapes/arc_type_dlg.h"
#include "input/shapes/input_points_dlg.h"
#include "input/shapes/slip_select_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "tests/input/slip_case.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using slipcase::Env;
using slipcase::XY;

struct Button {
  const char* caption;
  bool locked;
};

const XY kFive[] = {{0, 10}, {5, 6}, {10, 4}, {15, 6}, {20, 10}};

struct SlipPage : ::testing::Test {
  Env env;
  std::unique_ptr<CCase> cs;
  std::unique_ptr<CInputPointsDlg> page;

  void Open(std::unique_ptr<CCase> c, const std::vector<XY>& pts, const std::vector<UINT>& styles) {
    cs = std::move(c);
    CSpSuberi* s = Slip();
    s->SetName("すべり面");
    for (const XY& p : pts) s->Add(p.x, p.y);
    for (size_t i = 0; i < styles.size(); ++i) s->SetStyle(static_cast<int>(i), styles[i]);
    if (page) page->DestroyWindow();
    page = std::make_unique<CInputPointsDlg>();
    ASSERT_TRUE(page->Create(CInputPointsDlg::IDD));
    page->SetShapeKind(SHAPE_SLIP);
    page->SetCase(cs.get());
    env.Main()->ClearMessages();
  }
  CSpSuberi* Slip() { return dynamic_cast<CSpSuberi*>(cs->GetActiveShape(SHAPE_SLIP)); }
  // Clicks the shape button of the row with the arc type dialog scripted.
  bool ClickStyle(long row, HeadlessDesktop::Script script) {
    env.desktop->ScriptDialog(CArcTypeDlg::IDD, std::move(script));
    return GridDriver(*page, CInputPointsDlg::IDC_GRID).Click(3, row);
  }
  void ExpectButtons(const std::vector<Button>& want, const char* name) {
    CSpreadSheet60& g = page->Grid();
    for (size_t i = 0; i < want.size(); ++i) {
      g.SetCol(3);
      g.SetRow(static_cast<long>(i + 1));
      EXPECT_EQ(g.GetTypeButtonText(), want[i].caption) << name << " row " << i + 1;
      EXPECT_EQ(g.GetLock() != FALSE, want[i].locked) << name << " row " << i + 1;
      const COLORREF colour = want[i].locked                           ? RGB(128, 128, 128)
                              : CString(want[i].caption) == "円弧" ? RGB(255, 0, 0)
                                                                     : RGB(0, 0, 255);
      EXPECT_EQ(g.GetTypeButtonTextColor(), colour) << name << " row " << i + 1;
    }
  }
  std::vector<UINT> Styles(int n) {
    std::vector<UINT> out;
    for (int i = 0; i < n; ++i) out.push_back(Slip()->GetStyle(i));
    return out;
  }
};

const Button L{"直線", false}, A{"円弧", false}, LL{"直線", true}, AL{"円弧", true};

TEST_F(SlipPage, AStyleFixesItsNeighbours) {
  struct Case {
    const char* name;
    std::vector<UINT> before;
    long row;
    int button;
    std::vector<UINT> after;
    std::vector<Button> buttons;
    int modified;
  };
  const Case cases[] = {
      {"three-point arc on a straight run", {0, 0, 0, 0, 0}, 2, 6105, {0, 1, 0, 0, 0}, {L, A, AL, L, L}, 1},
      // The arc's middle point was the start of another arc: that point turns
      // straight and the row after it is free again.
      {"three-point arc onto an arc", {0, 0, 1, 0, 0}, 2, 6105, {0, 1, 0, 0, 0}, {L, A, AL, L, L}, 1},
      {"tangent at the start locks the row before", {0, 0, 0, 0, 0}, 3, 6102, {0, 0, 3, 0, 0}, {L, LL, A, L, L}, 1},
      {"tangent at the end locks the row after", {0, 0, 0, 0, 0}, 3, 6101, {0, 0, 2, 0, 0}, {L, L, A, LL, L}, 1},
      {"fillet locks both", {1, 0, 0, 0, 0}, 3, 6103, {1, 0, 4, 0, 0}, {A, LL, A, LL, L}, 1},
      {"fillet on the other line", {0, 0, 0, 0, 0}, 3, 6104, {0, 0, 5, 0, 0}, {L, LL, A, LL, L}, 1},
      // A fillet back to straight frees both neighbours.
      {"straight again", {0, 0, 4, 0, 0}, 3, 6106, {0, 0, 0, 0, 0}, {L, L, L, L, L}, 1},
      // The freed row after shows the arc that starts there.
      {"straight before an arc", {0, 2, 1, 0, 0}, 2, 6106, {0, 0, 1, 0, 0}, {L, L, A, AL, L}, 1},
      // On the second last point the last row becomes the middle point.
      {"arc on the second last point", {0, 0, 0, 0, 0}, 4, 6105, {0, 0, 0, 1, 0}, {L, L, L, A, AL}, 1},
      {"the same style again", {0, 2, 0, 0, 0}, 2, 6101, {0, 2, 0, 0, 0}, {L, A, LL, L, L}, 0},
  };
  for (const Case& c : cases) {
    Open(slipcase::FlatCase(false), {std::begin(kFive), std::end(kFive)}, c.before);
    const int button = c.button;
    ASSERT_TRUE(ClickStyle(c.row, [button](DialogDriver& d) { d.Click(button); })) << c.name;
    EXPECT_EQ(Styles(5), c.after) << c.name;
    ExpectButtons(c.buttons, c.name);
    EXPECT_EQ(slipcase::Modified(env.Main()), c.modified) << c.name;
    EXPECT_GE(slipcase::Redraws(env.Main()), 1) << c.name;
  }
}

TEST_F(SlipPage, CancelChangesNothing) {
  Open(slipcase::FlatCase(false), {std::begin(kFive), std::end(kFive)}, {0, 1, 0, 0, 0});
  ASSERT_TRUE(ClickStyle(4, [](DialogDriver& d) {
    EXPECT_TRUE(d.Fill(CArcTypeDlg::IDC_X, "20"));
    d.Cancel();
  }));
  EXPECT_EQ(Styles(5), (std::vector<UINT>{0, 1, 0, 0, 0}));
  ExpectButtons({L, A, AL, L, L}, "cancel");
  EXPECT_EQ(slipcase::Modified(env.Main()), 0);
  EXPECT_EQ(Slip()->GetSize(), 5);
  // A locked button does not open the dialog.
  EXPECT_TRUE(ClickStyle(3, [](DialogDriver& d) { d.Click(6106); }));
  EXPECT_EQ(Styles(5), (std::vector<UINT>{0, 1, 0, 0, 0}));
  EXPECT_EQ(env.desktop->Dialogs().size(), 1u);
}

void TypeCircle(DialogDriver& d) {
  EXPECT_TRUE(d.Fill(CArcTypeDlg::IDC_X, "20"));
  EXPECT_TRUE(d.Fill(CArcTypeDlg::IDC_Y, "12"));
  EXPECT_TRUE(d.Fill(CArcTypeDlg::IDC_R, "5"));
  d.Click(CArcTypeDlg::IDC_SINGLE_ARC);
}

void ExpectPoints(CSpSuberi* s, const std::vector<XY>& pts, const char* name) {
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->GetSize(), static_cast<int>(pts.size())) << name;
  for (size_t i = 0; i < pts.size(); ++i) {
    EXPECT_NEAR(s->GetAt(static_cast<int>(i))->x, pts[i].x, 1e-6) << name << " point " << i;
    EXPECT_NEAR(s->GetAt(static_cast<int>(i))->y, pts[i].y, 1e-6) << name << " point " << i;
  }
}

const char* const kReplaceQuestion = "\"すべり面\"を単円弧に置き換えます。\nよろしいですか？";

TEST_F(SlipPage, ASingleArcOfOnePieceReplacesTheSurfaceAfterTheQuestion) {
  Open(slipcase::FlatCase(), {{0, 10}, {10, 2}, {30, 10}}, {});
  // Refused at the question: the surface and the grid stay.
  CSpSuberi* before = Slip();
  env.ui->ScriptAnswers({IDCANCEL});
  ASSERT_TRUE(ClickStyle(1, TypeCircle));
  ASSERT_EQ(env.ui->Shown().size(), 1u);
  EXPECT_EQ(env.ui->Shown()[0].text, kReplaceQuestion);
  EXPECT_EQ(Slip(), before);
  EXPECT_EQ(Slip()->GetSize(), 3);
  EXPECT_EQ(GridDriver(*page, CInputPointsDlg::IDC_GRID).Text(1, 2), "10.000");
  EXPECT_EQ(slipcase::Modified(env.Main()), 0);

  // Confirmed: the circle (20, 12) r 5 meets the ground y = 10 at
  // x = 20 -+ sqrt 21; one piece, taken without the list.
  env.ui->ClearShown();
  env.ui->ScriptAnswers({IDOK});
  ASSERT_TRUE(ClickStyle(1, TypeCircle));
  ExpectPoints(Slip(), {{15.417424, 10}, {20, 7}, {24.582576, 10}}, "one piece");
  EXPECT_EQ(CString(Slip()->GetName()), "すべり面");
  EXPECT_EQ(Slip()->GetStyle(0), 1u);
  EXPECT_EQ(cs->GetSpArray(SHAPE_SLIP)->GetSize(), 1);
  GridDriver g(*page, CInputPointsDlg::IDC_GRID);
  EXPECT_EQ(g.Text(1, 1), "15.417");
  EXPECT_EQ(g.Text(2, 2), "7.000");
  EXPECT_EQ(g.Text(1, 4), "");
  ExpectButtons({A, AL, L}, "one piece");
  EXPECT_GE(slipcase::Modified(env.Main()), 1);
}

TEST_F(SlipPage, ASingleArcOfTwoPiecesTakesTheChosenPiece) {
  // No question for a surface of one point at most.
  Open(slipcase::MakeCase({{0, 10}, {18, 10}, {20, 6}, {22, 10}, {40, 10}}), {}, {});
  env.desktop->ScriptDialog(CSuberiSelectDlg::IDD, [](DialogDriver& d) {
    GridDriver(d.Dialog(), CSuberiSelectDlg::IDC_GRID).MoveTo(1, 2);
    d.OK();
  });
  ASSERT_TRUE(ClickStyle(1, TypeCircle));
  EXPECT_TRUE(env.ui->Shown().empty());
  // The right piece from the notch's flank (20.513204, 7.026408) at
  // 3pi - 4.609567 = 4.815211 to (24.582576, 10) at 5.871668, as a
  // three-point arc through its middle at 5.343440:
  // (20 + 5 cos 5.343440, 12 + 5 sin 5.343440) = (22.949967, 7.962960).
  ExpectPoints(Slip(), {{20.513204, 7.026408}, {22.949967, 7.962960}, {24.582576, 10}}, "two pieces");
  EXPECT_EQ(Slip()->GetStyle(0), 1u);
  EXPECT_EQ(cs->m_tmpShape, nullptr);
  ExpectButtons({A, AL, L}, "two pieces");
  EXPECT_GE(slipcase::Modified(env.Main()), 1);

  // The list cancelled: nothing changes.
  CSpSuberi* kept = Slip();
  env.Main()->ClearMessages();
  env.desktop->ScriptDialog(CSuberiSelectDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
  ASSERT_TRUE(ClickStyle(1, TypeCircle));
  EXPECT_EQ(Slip(), kept);
  EXPECT_EQ(slipcase::Modified(env.Main()), 0);
}

TEST_F(SlipPage, ThreePointReplacementRefillsTheGrid) {
  Open(slipcase::FlatCase(false), {{0, 5}, {10, 5}, {20, 15}}, {0, 3, 0});
  env.ui->ScriptAnswers({IDOK});
  ASSERT_TRUE(ClickStyle(2, [](DialogDriver& d) { d.Click(CArcTypeDlg::IDC_REPLACE_3P); }));
  // The middle of the arc of centre (10, 15) and radius 10, rounded.
  ExpectPoints(Slip(), {{0, 5}, {10, 5}, {17.071, 7.929}, {20, 15}}, "replaced");
  GridDriver g(*page, CInputPointsDlg::IDC_GRID);
  EXPECT_EQ(g.Text(1, 3), "17.071");
  EXPECT_EQ(g.Text(2, 3), "7.929");
  EXPECT_EQ(Slip()->GetStyle(1), 1u);
  ExpectButtons({L, A, AL, L}, "replaced");
  EXPECT_EQ(slipcase::Modified(env.Main()), 1);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID

// The single-arc slip selection: the lower half of a circle cut against the
// recognised ground falls into pieces (worked by hand); one piece is taken at
// once, none is told, several are listed with the cursor row's piece shown
// in the view.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/section/suberi_work.h"
#include "input/shapes/slip_select_dlg.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "tests/input/slip_case.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using slipcase::Env;
using slipcase::XY;

const char* const kNoPiece =
    "すべり面が作成できませんでした。\n地層認識を行ってない場合は、先に地層認識を行ってください。";

// The flat ground y = 10 with a notch down to (20, 6).
std::unique_ptr<CCase> NotchCase() {
  return slipcase::MakeCase({{0, 10}, {18, 10}, {20, 6}, {22, 10}, {40, 10}});
}

TEST(SlipSelect, PiecesOfTheLowerHalfCutAgainstTheGround) {
  struct Case {
    const char* name;
    bool notch, recognised;
    double x, y, r;
    std::vector<XY> ends;  // start and end of each piece, in order
    double length;         // of each piece
  };
  // Circle (20, 12) r 5 on the flat ground y = 10: one piece between
  // x = 20 -+ sqrt(21) = 20 -+ 4.582576; its angle pi - 2 asin 0.4 =
  // 2.318559 gives the length 5 x 2.318559 = 11.592794.
  // With the notch the circle leaves the ground on the notch's flanks: the
  // left flank (18 + 2t, 10 - 4t) meets the circle where
  // (2t - 2)^2 + (-2 - 4t)^2 = 25, 20t^2 + 8t - 17 = 0,
  // t = (-8 + sqrt 1424) / 40 = 0.743398: (19.486796, 7.026408) at angle
  // 4.609567; from 3.553109 that is 1.056458 rad, 5.282288 m. The right
  // piece is the mirror.
  const Case cases[] = {
      {"one piece", false, true, 20, 12, 5, {{15.417424, 10}, {24.582576, 10}}, 11.592794},
      {"two pieces",
       true,
       true,
       20,
       12,
       5,
       {{15.417424, 10}, {19.486796, 7.026408}, {20.513204, 7.026408}, {24.582576, 10}},
       5.282288},
      {"not reaching the ground", false, true, 20, 30, 5, {}, 0},
      {"strata not recognised", false, false, 20, 12, 5, {}, 0},
  };
  for (const Case& c : cases) {
    Env env;
    auto cs = c.notch ? NotchCase() : slipcase::FlatCase(c.recognised);
    auto circle = slipcase::Circle(c.x, c.y, c.r);
    CSuberiSelectDlg dlg;
    dlg.SetCase(cs.get());
    dlg.SetShapes(circle.get(), cs->GetActiveShape(SHAPE_PLANNED_GROUND));
    if (c.ends.size() > 2) {
      env.desktop->ScriptDialog(CSuberiSelectDlg::IDD, [](DialogDriver& d) { d.OK(); });
    }
    const INT_PTR answer = dlg.DoModal();
    const int pieces = static_cast<int>(c.ends.size() / 2);
    EXPECT_EQ(dlg.GetPieceCount(), pieces) << c.name;
    if (pieces == 0) {
      EXPECT_EQ(answer, IDCANCEL) << c.name;
      ASSERT_EQ(env.ui->Shown().size(), 1u) << c.name;
      EXPECT_EQ(env.ui->Shown()[0].text, kNoPiece);
      EXPECT_EQ(dlg.GetSelected(), nullptr);
      continue;
    }
    EXPECT_EQ(answer, IDOK) << c.name;
    EXPECT_TRUE(env.ui->Shown().empty()) << c.name;
    // One piece is taken without showing the list.
    EXPECT_EQ(env.desktop->Dialogs().size(), pieces == 1 ? 0u : 1u) << c.name;
    CSpSuberiWork* piece = dlg.GetSelected();
    ASSERT_NE(piece, nullptr) << c.name;
    EXPECT_NEAR(piece->GetFirstPt()->x, c.ends[0].x, 1e-6) << c.name;
    EXPECT_NEAR(piece->GetFirstPt()->y, c.ends[0].y, 1e-6) << c.name;
    EXPECT_NEAR(piece->GetLastPt()->x, c.ends[1].x, 1e-6) << c.name;
    EXPECT_NEAR(piece->GetLastPt()->y, c.ends[1].y, 1e-6) << c.name;
    EXPECT_NEAR(piece->GetLength(), c.length, 1e-6) << c.name;
    EXPECT_EQ(cs->m_tmpShape, nullptr) << c.name;
  }
}

TEST(SlipSelect, TheListShowsThePiecesAndTheViewTheCursorRowsPiece) {
  Env env;
  auto cs = NotchCase();
  auto circle = slipcase::Circle(20, 12, 5);
  CSuberiSelectDlg dlg;
  dlg.SetCase(cs.get());
  dlg.SetShapes(circle.get(), cs->GetActiveShape(SHAPE_PLANNED_GROUND));
  CShape* shownFirst = nullptr;
  CShape* shownSecond = nullptr;
  CSpSuberiWork* pieceTwo = nullptr;
  env.desktop->ScriptDialog(CSuberiSelectDlg::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), CSuberiSelectDlg::IDC_GRID);
    // Start X, Y, end X, Y and length per piece, three decimals.
    const char* rows[2][5] = {{"15.417", "10.000", "19.487", "7.026", "5.282"},
                              {"20.513", "7.026", "24.583", "10.000", "5.282"}};
    for (long r = 1; r <= 2; ++r)
      for (long col = 1; col <= 5; ++col) EXPECT_EQ(g.Text(col, r), rows[r - 1][col - 1]) << r << "," << col;
    EXPECT_EQ(g.Grid()->GetMaxRows(), 2);
    shownFirst = cs->m_tmpShape;
    EXPECT_EQ(slipcase::Redraws(env.Main()), 1);
    ASSERT_TRUE(g.MoveTo(1, 2));
    shownSecond = cs->m_tmpShape;
    EXPECT_EQ(slipcase::Redraws(env.Main()), 2);
    pieceTwo = static_cast<CSpSuberiWork*>(shownSecond);
    d.OK();
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  ASSERT_NE(shownFirst, nullptr);
  EXPECT_NE(shownFirst, shownSecond);
  EXPECT_NEAR(static_cast<CSpSuberiWork*>(shownFirst)->GetFirstPt()->x, 15.417424, 1e-6);
  EXPECT_EQ(dlg.GetSelected(), pieceTwo);
  EXPECT_EQ(cs->m_tmpShape, nullptr);

  // Cancel: nothing chosen, nothing left in the view.
  CSuberiSelectDlg again;
  again.SetCase(cs.get());
  again.SetShapes(circle.get(), cs->GetActiveShape(SHAPE_PLANNED_GROUND));
  env.desktop->ScriptDialog(CSuberiSelectDlg::IDD, [&](DialogDriver& d) {
    EXPECT_NE(cs->m_tmpShape, nullptr);
    d.Cancel();
  });
  EXPECT_EQ(again.DoModal(), IDCANCEL);
  EXPECT_EQ(again.GetSelected(), nullptr);
  EXPECT_EQ(cs->m_tmpShape, nullptr);
  EXPECT_EQ(slipcase::Modified(env.Main()), 0);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID

// The drawing area and grid settings: the case's range, axis display and
// intervals shown and written back on OK; refused input (empty or zero
// intervals, an empty or flat range) told and the case left as it was.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "core/case/case.h"
#include "input/settings/show_grid_dlg.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {
using D = CShowGridDlg;

struct Env {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desktop;
  CWnd main;
  CCase c;
  Env() {
    ui->SetMainWindow(&main);
    c.SetArea(0, 40, 30, -10);
    c.SetGrid(5, 5, 10, 10);
    c.SetAutoRange(0);
    c.SetAutoRangeMargin(3);
    c.SetGridStyle(1);
  }
  int Modified() const {
    int n = 0;
    for (const WindowMessage& m : main.Messages()) n += m.message == UM_SET_MODIFIED && m.wParam == 1;
    return n;
  }
  int Run(std::function<void(DialogDriver&)> script) {
    desktop->ScriptDialog(D::IDD, std::move(script));
    return ShowGridDlg(&c);
  }
};

// Every member the dialog writes, to compare a case before and after.
auto Members(const CCase& c) {
  return std::make_tuple(c.GetAreaLeft(), c.GetAreaRight(), c.GetAreaTop(), c.GetAreaBottom(), c.GetGridPitchX(),
                         c.GetGridPitchY(), c.GetLabelPitchX(), c.GetLabelPitchY(), c.IsAutoRange(),
                         c.GetAutoRangeMargin(), c.GetGridStyle());
}

TEST(ShowGridDlg, ShowsTheCaseAndWritesTypedValuesOnOk) {
  Env env;
  const int result = env.Run([](DialogDriver& d) {
    EXPECT_DOUBLE_EQ(d.Value(D::IDC_X_FROM), 0);
    EXPECT_DOUBLE_EQ(d.Value(D::IDC_X_TO), 40);
    EXPECT_DOUBLE_EQ(d.Value(D::IDC_Y_FROM), -10);
    EXPECT_DOUBLE_EQ(d.Value(D::IDC_Y_TO), 30);
    EXPECT_DOUBLE_EQ(d.Value(D::IDC_GRID_X), 5);
    EXPECT_DOUBLE_EQ(d.Value(D::IDC_LABEL_Y), 10);
    EXPECT_DOUBLE_EQ(d.Value(D::IDC_MARGIN), 3);
    EXPECT_EQ(d.Check(D::IDC_AXIS_ONLY), 1);
    EXPECT_EQ(d.Check(D::IDC_AUTO), 0);
    // Widths: |40 - 0| = 40.0 and |30 - (-10)| = 40.0.
    EXPECT_EQ(d.Text(D::IDC_X_WIDTH), "40.0");
    EXPECT_EQ(d.Text(D::IDC_Y_WIDTH), "40.0");
    // The range is typed; ⊿Y is greyed while the range is not automatic.
    EXPECT_TRUE(d.Enabled(D::IDC_X_FROM));
    EXPECT_FALSE(d.Enabled(D::IDC_MARGIN));
    // X typed backwards, 50 to 10; the width follows when an edit is left:
    // |40 - 50| = 10.0, then |10 - 50| = 40.0.
    d.Fill(D::IDC_X_FROM, "50");
    EXPECT_EQ(d.Text(D::IDC_X_WIDTH), "10.0");
    d.Fill(D::IDC_X_TO, "10");
    EXPECT_EQ(d.Text(D::IDC_X_WIDTH), "40.0");
    d.Fill(D::IDC_Y_FROM, "25.5");
    d.Fill(D::IDC_Y_TO, "-4.5");
    EXPECT_EQ(d.Text(D::IDC_Y_WIDTH), "30.0");
    d.Fill(D::IDC_GRID_X, "2.5");
    d.Fill(D::IDC_GRID_Y, "1");
    d.Fill(D::IDC_LABEL_X, "5");
    d.Fill(D::IDC_LABEL_Y, "2");
    d.Click(D::IDC_AXIS_GRID);
    d.OK();
  });
  EXPECT_EQ(result, IDOK);
  // The larger of each pair is right or top, the smaller left or bottom.
  EXPECT_DOUBLE_EQ(env.c.GetAreaLeft(), 10);
  EXPECT_DOUBLE_EQ(env.c.GetAreaRight(), 50);
  EXPECT_DOUBLE_EQ(env.c.GetAreaBottom(), -4.5);
  EXPECT_DOUBLE_EQ(env.c.GetAreaTop(), 25.5);
  EXPECT_DOUBLE_EQ(env.c.GetGridPitchX(), 2.5);
  EXPECT_DOUBLE_EQ(env.c.GetGridPitchY(), 1);
  EXPECT_DOUBLE_EQ(env.c.GetLabelPitchX(), 5);
  EXPECT_DOUBLE_EQ(env.c.GetLabelPitchY(), 2);
  EXPECT_EQ(env.c.GetGridStyle(), 2);
  EXPECT_EQ(env.c.IsAutoRange(), 0);
  EXPECT_EQ(env.Modified(), 1);
}

TEST(ShowGridDlg, AutomaticRangeGreysTheRangeButWritesItBackAsShown) {
  Env env;
  env.Run([](DialogDriver& d) {
    d.Click(D::IDC_AUTO);
    for (int id : {D::IDC_X_FROM, D::IDC_X_TO, D::IDC_Y_FROM, D::IDC_Y_TO, D::IDC_X_WIDTH, D::IDC_Y_WIDTH})
      EXPECT_FALSE(d.Enabled(id)) << id;
    EXPECT_TRUE(d.Enabled(D::IDC_MARGIN));
    EXPECT_TRUE(d.Enabled(D::IDC_MARGIN_LABEL));
    EXPECT_FALSE(d.Type(D::IDC_X_FROM, "5"));  // greyed: not typed
    d.Fill(D::IDC_MARGIN, "7.5");
    d.Click(D::IDC_AXIS_NONE);
    d.OK();
  });
  EXPECT_EQ(env.c.IsAutoRange(), 1);
  EXPECT_DOUBLE_EQ(env.c.GetAutoRangeMargin(), 7.5);
  EXPECT_EQ(env.c.GetGridStyle(), 0);
  EXPECT_DOUBLE_EQ(env.c.GetAreaLeft(), 0);
  EXPECT_DOUBLE_EQ(env.c.GetAreaRight(), 40);
  EXPECT_DOUBLE_EQ(env.c.GetAreaBottom(), -10);
  EXPECT_DOUBLE_EQ(env.c.GetAreaTop(), 30);
}

TEST(ShowGridDlg, CancelChangesNothingAndTellsNothing) {
  Env env;
  const auto before = Members(env.c);
  EXPECT_EQ(env.Run([](DialogDriver& d) {
    d.Fill(D::IDC_X_FROM, "-20");
    d.Fill(D::IDC_GRID_X, "1");
    d.Click(D::IDC_AUTO);
    d.Click(D::IDC_AXIS_GRID);
    d.Cancel();
  }),
            IDCANCEL);
  EXPECT_EQ(Members(env.c), before);
  EXPECT_TRUE(env.main.Messages().empty());
}

// Input the case cannot take: the message, the dialog open, the case as it was.
TEST(ShowGridDlg, RefusedInputIsToldAndLeavesTheCaseAsItWas) {
  const char* const kPitch = "グリッドの間隔と数値の間隔には 0 より大きい値を入力してください。";
  const char* const kRange = "座標軸の範囲が入力されていません。";
  const char* const kFlat = "座標軸の範囲の幅が 0 です。";
  const char* const kMargin = "余裕高 ⊿Y が入力されていません。";
  struct Case {
    const char* name;
    std::function<void(DialogDriver&)> input;
    const char* message;
  };
  const Case cases[] = {
      {"empty grid interval", [](DialogDriver& d) { d.Fill(D::IDC_GRID_Y, ""); }, kPitch},
      {"zero number interval", [](DialogDriver& d) { d.Fill(D::IDC_LABEL_X, "0"); }, kPitch},
      {"empty X range", [](DialogDriver& d) { d.Fill(D::IDC_X_TO, ""); }, kRange},
      {"empty Y range", [](DialogDriver& d) { d.Fill(D::IDC_Y_FROM, ""); }, kRange},
      {"flat X range", [](DialogDriver& d) { d.Fill(D::IDC_X_TO, "0"); }, kFlat},
      {"flat Y range", [](DialogDriver& d) { d.Fill(D::IDC_Y_TO, "-10"); }, kFlat},
      {"automatic without ⊿Y",
       [](DialogDriver& d) {
         d.Click(D::IDC_AUTO);
         d.Fill(D::IDC_MARGIN, "");
       },
       kMargin},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Env env;
    // Other values are changed too: none of them may reach the case.
    const auto before = Members(env.c);
    bool open = false;
    env.Run([&](DialogDriver& d) {
      d.Fill(D::IDC_GRID_X, "1");
      d.Click(D::IDC_AXIS_GRID);
      k.input(d);
      d.OK();
      open = !d.Ended();
      d.Cancel();
    });
    EXPECT_TRUE(open);
    ASSERT_EQ(env.ui->Shown().size(), 1u);
    EXPECT_EQ(env.ui->Shown()[0].text, k.message);
    EXPECT_EQ(Members(env.c), before);
    EXPECT_EQ(env.Modified(), 0);
  }
}

TEST(ShowGridDlg, TextThatIsNoNumberOrOutOfRangeIsRefusedAsTyped) {
  Env env;
  env.Run([](DialogDriver& d) {
    EXPECT_FALSE(d.Type(D::IDC_X_FROM, "abc"));
    EXPECT_FALSE(d.Type(D::IDC_GRID_X, "-1"));
    EXPECT_FALSE(d.Type(D::IDC_Y_TO, "1e6"));
    EXPECT_DOUBLE_EQ(d.Value(D::IDC_X_FROM), 0);
    EXPECT_DOUBLE_EQ(d.Value(D::IDC_GRID_X), 5);
    d.Cancel();
  });
}

TEST(ShowGridDlg, EnterMovesOnAndOnlyTheOkButtonCloses) {
  Env env;
  env.Run([](DialogDriver& d) {
    for (int id : {D::IDC_X_FROM, D::IDC_AUTO, D::IDC_AXIS_ONLY, D::IDC_LABEL_Y}) {
      d.Focus(id);
      d.Enter();
      EXPECT_FALSE(d.Ended()) << id;
      EXPECT_NE(d.Dialog().GetFocus(), d.Dialog().GetDlgItem(id)) << id;
    }
    d.Focus(D::IDC_X_FROM);
    d.Enter();
    EXPECT_EQ(d.Dialog().GetFocus(), d.Dialog().GetDlgItem(D::IDC_X_TO));
    // The OK handler itself moves on unless the focus is on OK.
    d.Dialog().OnOK();
    EXPECT_FALSE(d.Ended());
    d.Focus(IDOK);
    d.Enter();
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(env.Modified(), 1);
}

}  // namespace

}  // namespace TALUSK_UNITY_ID

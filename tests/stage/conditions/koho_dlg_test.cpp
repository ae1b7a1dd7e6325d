// The construction-method selection: one ticked row over three grids, the
// method's defaults applied only when the method changed, and the contact
// box of a method this configuration does not offer.
#include <gtest/gtest.h>

#include "core/geometry/library_globals.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "stage/conditions/condition_dialogs.h"
#include "stage/conditions/koho_dlg.h"
#include "stage/controller/stage_manage.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {
using cond_test::Env;
using K = CStage0_KohoDlg;

struct KohoCase : Env {
  CCase c;
  KohoCase() {
    c.CreateBasicShapeSet();
    c.SetKohoType(0);
    c.DefKouhou();
  }
};

// Which grid row holds which method: the row a click selects.
TEST(KohoDlg, EveryRowSelectsItsMethod) {
  struct Row {
    int grid;
    long row;
    int type;
    const char* name;
  };
  const Row rows[] = {{K::IDC_GRID_GENERAL, 1, 0, "切土補強土工法"}, {K::IDC_GRID_CUT, 1, 10, "ＧＴＦ受圧板工法"},
                      {K::IDC_GRID_CUT, 2, 14, "HALUパネル工法"},     {K::IDC_GRID_CUT, 3, 1, "HDネット工法"},
                      {K::IDC_GRID_CUT, 8, 5, "クモの巣ネット工法"},  {K::IDC_GRID_NATURAL, 1, 11, "ESネット工法"},
                      {K::IDC_GRID_NATURAL, 3, 6, "ノンフレーム工法"}, {K::IDC_GRID_NATURAL, 6, 8, "ユニットネット工法"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    KohoCase t;
    t.c.SetKohoType(13);
    t.desk->ScriptDialog(K::IDD, [&](DialogDriver& d) {
      GridDriver g(d.Dialog(), r.grid);
      EXPECT_EQ(g.Text(2, r.row), r.name);
      g.Click(2, r.row);  // any column of the row
      EXPECT_EQ(g.Text(1, r.row), "1");
      EXPECT_EQ(static_cast<K&>(d.Dialog()).GetCurrentType(), r.type);
      d.OK();
    });
    EXPECT_EQ(cond::RunKohoDlg(&t.c, nullptr), IDOK);
    EXPECT_EQ(t.c.GetKohoType(), r.type);
  }
}

TEST(KohoDlg, ChangingTheMethodAppliesItsDefaults) {
  KohoCase t;
  CCase expected;
  expected.CreateBasicShapeSet();
  expected.SetKohoType(6);
  expected.DefKouhou();
  t.desk->ScriptDialog(K::IDD, [](DialogDriver& d) {
    GridDriver(d.Dialog(), K::IDC_GRID_NATURAL).Click(1, 3);
    d.OK();
  });
  EXPECT_EQ(cond::RunKohoDlg(&t.c, nullptr), IDOK);
  EXPECT_EQ(t.c.GetKohoType(), 6);
  EXPECT_EQ(t.c.GetSyuttenTauC(), expected.GetSyuttenTauC());
  EXPECT_EQ(t.c.GetSyuttenD(), expected.GetSyuttenD());
  EXPECT_EQ(t.c.GetSyuttenMyu(), expected.GetSyuttenMyu());
  EXPECT_TRUE(t.Sent(UM_SET_MODIFIED, 1));
  EXPECT_EQ(t.Boxes(), 0u);  // nothing to lose: no question
}

// With an adopted arrangement the change asks first; No keeps the dialog open
// and the case as it was.
TEST(KohoDlg, ChangeAsksBeforeItDiscardsResults) {
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    KohoCase t;
    t.c.SetHkPattern(new CHokyoPattern, true);
    t.ui->ScriptAnswers({answer});
    t.desk->ScriptDialog(K::IDD, [&](DialogDriver& d) {
      GridDriver(d.Dialog(), K::IDC_GRID_CUT).Click(1, 3);
      d.OK();
      EXPECT_EQ(d.Ended(), answer == IDYES);
      if (!d.Ended()) d.Cancel();
    });
    cond::RunKohoDlg(&t.c, nullptr);
    EXPECT_EQ(t.Box(0), "工法の変更により、第２ステージ以降の計算結果をクリアします。\nよろしいですか？");
    EXPECT_EQ(t.c.GetKohoType(), answer == IDYES ? 1 : 0);
    EXPECT_EQ(t.c.GetHkPattern(3) != nullptr, answer == IDNO);
  }
}

// Unchanged, or changed and changed back: the same type is written and no
// default is reset (a source chosen by hand stays).
TEST(KohoDlg, SameMethodKeepsTheSettings) {
  for (bool roundTrip : {false, true}) {
    SCOPED_TRACE(roundTrip);
    KohoCase t;
    t.c.SetSyuttenD(1);
    t.desk->ScriptDialog(K::IDD, [&](DialogDriver& d) {
      if (roundTrip) {
        GridDriver(d.Dialog(), K::IDC_GRID_CUT).Click(1, 4);
        GridDriver g(d.Dialog(), K::IDC_GRID_GENERAL);
        g.Click(1, 1);
        g.Click(1, 1);  // the ticked row stays ticked
        EXPECT_EQ(g.Text(1, 1), "1");
      }
      d.OK();
    });
    EXPECT_EQ(cond::RunKohoDlg(&t.c, nullptr), IDOK);
    EXPECT_EQ(t.c.GetKohoType(), 0);
    EXPECT_EQ(t.c.GetSyuttenD(), 1);
    EXPECT_FALSE(t.Sent(UM_SET_MODIFIED, 1));
  }
}

TEST(KohoDlg, UnavailableSeracOpensTheContactBoxAndStaysOpen) {
  KohoCase t;
  _SetVisibleKoho(3, false);
  t.desk->ScriptDialog(CSeracContactDlg::IDD, [](DialogDriver& d) {
    d.Click(CSeracContactDlg::IDC_MAIL);
    d.OK();
  });
  t.desk->ScriptDialog(K::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), K::IDC_GRID_CUT);
    g.Click(1, 5);
    // The name of the unavailable method stays grey while ticked.
    EXPECT_EQ(g.Grid()->ViewCell(2, 5).fore, RGB(128, 128, 128));
    d.OK();
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(g.Text(1, 5), "1");
    d.Cancel();
  });
  EXPECT_EQ(cond::RunKohoDlg(&t.c, nullptr), IDCANCEL);
  _SetVisibleKoho(3, true);
  EXPECT_EQ(t.c.GetKohoType(), 0);
  EXPECT_EQ(t.Runs(CSeracContactDlg::IDD), 1);
  ASSERT_EQ(t.desk->Opened().size(), 1u);
  EXPECT_EQ(t.desk->Opened()[0], CString("mailto:") + CSeracContactDlg::kMail);
}

TEST(KohoDlg, StageCommandRedrawsAfterOk) {
  KohoCase t;
  CStageManage manage;
  manage.SetCasePtr(&t.c);
  t.desk->ScriptDialog(K::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Text(IDOK), "決定");
    d.Click(K::IDC_WEB);
    d.OK();
  });
  manage.SetComid(0, 1);
  manage.DoCommand(nullptr);
  EXPECT_TRUE(t.Sent(WM_COMMAND, ID_REDRAW_CASE));
  ASSERT_EQ(t.desk->Opened().size(), 1u);
  EXPECT_EQ(t.desk->Opened()[0], CString(K::kOverviewUrl));
}
}  // namespace

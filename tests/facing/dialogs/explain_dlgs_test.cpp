// The explanation dialogs and the net-method references.
#include "facing/dialogs/han_explain_dlgs.h"
#include "facing/dialogs/han_facing_explain_dlgs.h"
#include "facing/dialogs/han_frame_explain_dlgs.h"
#include "tests/facing/dialogs/facing_dialog_env.h"

namespace {
using facing_dlg_test::Env;

TEST(KaisetuTd, SwitchingTheSourceSwitchesCitationAndFigure) {
  Env env;
  // The script must be registered before DoModal below, because it operates the dialog while it is
  // open. Its Cancel is what closes the dialog and makes DoModal return IDCANCEL.
  env.desk->ScriptDialog(CHanKaisetuTdDlg::IDD, [](DialogDriver& d) {
    auto& dlg = static_cast<CHanKaisetuTdDlg&>(d.Dialog());
    EXPECT_EQ(d.Text(CHanKaisetuTdDlg::IDC_CITATION),
              "切土補強土工法設計・施工要領\n東・中・西日本高速道路(株)　平成19年1月 P.49～50");
    EXPECT_EQ(dlg.FigureBitmap(), 1067);
    // Citation and figure are read on both sides of this selection, so a source change that
    // refreshed just one of them would fail: the figure has to go from 1067 to 1070 along with the
    // text.
    ASSERT_TRUE(d.Select(CHanKaisetuTdDlg::IDC_SOURCE, 1));
    EXPECT_EQ(d.Text(CHanKaisetuTdDlg::IDC_CITATION), "新版フリーフレーム工法\nフリーフレーム協会　2008年4月 P.49");
    EXPECT_EQ(dlg.FigureBitmap(), 1070);
    d.Cancel();
  });
  CHanKaisetuTdDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(KaisetuFigures, ChosenByTheCallersSetting) {
  CHanRefZuDlg zu;
  // One dialog object takes all three types in turn. Types 1 and 7 share figure 1345, and type 0
  // has its own, 1344.
  for (auto [type, bitmap] : {std::pair{0, 1344}, {1, 1345}, {7, 1345}}) {
    zu.SetType(type);
    EXPECT_EQ(zu.FigureBitmap(), bitmap) << type;
  }
  Env env;
  env.desk->ScriptDialog(CHanKaisetuHaitiLDlg::IDD, [](DialogDriver& d) {
    EXPECT_FALSE(d.Visible(CHanKaisetuHaitiLDlg::IDC_WAKU));
    EXPECT_TRUE(d.Visible(CHanKaisetuHaitiLDlg::IDC_DAIK));
    EXPECT_EQ(d.Text(CHanKaisetuHaitiLDlg::IDC_LINE2), "配置長(平均) = 枠幅－芯かぶり×2＋鉄筋径");
    d.Cancel();
  });
  CHanKaisetuHaitiLDlg haiti;
  // The kind is set before DoModal, since the script checks which controls are visible as soon as
  // the dialog runs.
  haiti.SetKind(17);
  haiti.DoModal();
  env.desk->ScriptDialog(CHanKaisetuAnakeiDlg::IDD, [](DialogDriver& d) {
    EXPECT_FALSE(d.Visible(CHanKaisetuAnakeiDlg::IDC_FIGURE0));
    EXPECT_TRUE(d.Visible(CHanKaisetuAnakeiDlg::IDC_FIGURE1));
    EXPECT_TRUE(d.Visible(CHanKaisetuAnakeiDlg::IDC_COMMON));
    d.Cancel();
  });
  CHanKaisetuAnakeiDlg anakei;
  anakei.SetKind(1);
  anakei.DoModal();
}

TEST(NetReferences, AssignTheActiveRow) {
  struct Case {
    long row;
    double expected;
  };
  // Each pass has its own Env and dialog, so a value assigned for row 1 (10.0) cannot carry over
  // into the pass for row 3 (30.0).
  for (const Case& k : {Case{1, 10.0}, Case{3, 30.0}}) {
    Env env;
    env.desk->ScriptDialog(CHanRefSenkouDlg::IDD, [&](DialogDriver& d) {
      GridDriver g(d.Dialog(), CHanRefSenkouDlg::IDC_GRID);
      EXPECT_TRUE(g.Click(1, k.row));
      d.OK();
    });
    CHanRefSenkouDlg dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetValue(), k.expected);
  }
  Env env;
  env.desk->ScriptDialog(CHanRefRenketuDlg::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanRefRenketuDlg::IDC_GRID);
    EXPECT_TRUE(g.Click(1, 2));
    d.OK();
  });
  CHanRefRenketuDlg renketu;
  ASSERT_EQ(renketu.DoModal(), IDOK);
  EXPECT_EQ(renketu.GetValue(), 0.40);
  // The same template is scripted again, this time to cancel. The new dialog object then still
  // reports NO_VALUE, not the 0.40 picked through the other one.
  env.desk->ScriptDialog(CHanRefRenketuDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
  CHanRefRenketuDlg cancelled;
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(cancelled.GetValue(), NO_VALUE);
}
}  // namespace

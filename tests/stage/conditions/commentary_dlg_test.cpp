// The commentaries: what the run-time ones show for each method, the slip
// rules' values, and that every fixed one opens, shows its pictures and closes.
#include <gtest/gtest.h>

#include "platform/core/recording_dc.h"
#include "stage/conditions/kaisetu_fixed_dlg.h"
#include "stage/conditions/kaisetu_method_dlg.h"
#include "stage/conditions/reference_openers.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {
using cond_test::Env;

// The picture a control of the dialog draws at its paint, by the title the
// stand-in writes ("" when it draws no picture).
CString DrawnTitle(CDialog& dlg, int id) {
  // Painting goes into a recording device context, so what was drawn can be read back as a list of
  // operations.
  CRecordingDC dc;
  auto* ctl = dlg.Item<CControl>(id);
  // A text of its own keeps a missing control from passing where a case expects "" for a control
  // without a picture.
  if (!ctl) return "(no control)";
  dlg.DrawControl(*ctl, &dc);
  // The first text operation decides; any text drawn after it is ignored.
  for (const auto& op : dc.Ops())
    if (op.kind == DrawOp::Kind::Text) return op.text;
  return "";
}

TEST(KaisetuAngle, CaptionLinesAndPictureByMethod) {
  struct Case {
    int type;
    const char* caption;
    const char* second;  // the second line ("" when the lines are empty)
    const char* picture;
  };
  // Types 1, 3 and 7 differ in the name and in the angle tolerance of the second line. Types 0, -1
  // and 99 all expect the general caption for reinforcement, empty lines and no picture, so an
  // unlisted type is expected to open the dialog all the same.
  const Case cases[] = {
      {1, "解説： HDネット工法の打設角度", "（構造的には直角から±7°は可能ですが、ほどんどの", "HDネット工法の打設角度"},
      {3, "解説： SERAC工法の打設角度", "（構造的には直角から±10°は可能ですが、ほどんどの", "SERAC工法の打設角度"},
      {7, "解説： プレストネット工法の打設角度", "（構造的には直角から±15°は可能ですが、ほどんどの",
       "プレストネット工法の打設角度"},
      {0, "解説： 補強材の打設角度", "", ""},
      {-1, "解説： 補強材の打設角度", "", ""},
      {99, "解説： 補強材の打設角度", "", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    // A fresh desktop for each case keeps the run count below at exactly 1.
    Env env;
    // The script has to be registered before the dialog opens. Its expectations run only while the
    // dialog is up, which is why the number of runs is checked afterwards.
    env.desk->ScriptDialog(CKaisetuAngleDlg::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Dialog().GetWindowText(), k.caption);
      // Lines one and three read the same for the known methods, so only the second is in the
      // table. Its being empty tells that all three lines must be empty.
      const bool lines = *k.second != 0;
      EXPECT_EQ(d.Text(CKaisetuAngleDlg::IDC_TEXT1), lines ? "打設角度はのり面に直角に打設します。" : "");
      EXPECT_EQ(d.Text(CKaisetuAngleDlg::IDC_TEXT2), k.second);
      EXPECT_EQ(d.Text(CKaisetuAngleDlg::IDC_TEXT3), lines ? " 場合のり面に直角に打設します。）" : "");
      EXPECT_EQ(DrawnTitle(d.Dialog(), CKaisetuAngleDlg::IDC_PICTURE), k.picture);
      d.OK();
    });
    cond::ShowKaisetuAngle(k.type);
    EXPECT_EQ(env.Runs(CKaisetuAngleDlg::IDD), 1);
  }
}

TEST(KaisetuHaiti, StaggeredMethodsTellTheirRule) {
  struct Case {
    int type;
    const char* name;
    bool staggered;
    int bitmap;
  };
  // Types 1, 5 and 9 are the staggered ones and must show both rule lines; the others leave both
  // empty. Types 0 and 12 fall back to the general word and expect bitmap 0, that is, a picture
  // control with nothing in it.
  const Case cases[] = {{1, "HDネット工法", true, 11382},   {2, "LL補強土工法", false, 11385},
                        {5, "クモの巣ネット工法", true, 11384}, {6, "ノンフレーム工法", false, 11381},
                        {7, "プレストネット工法", false, 11387}, {9, "パワーネット工法", true, 11448},
                        {0, "補強材", false, 0},               {12, "補強材", false, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    Env env;
    env.desk->ScriptDialog(CKaisetuHaitiDlg::IDD, [&](DialogDriver& d) {
      // The caption is put together from the name: type 2 expects "解説： LL補強土工法の配置".
      EXPECT_EQ(d.Dialog().GetWindowText(), CString("解説： ") + k.name + "の配置");
      EXPECT_EQ(d.Text(CKaisetuHaitiDlg::IDC_TEXT1), k.staggered ? CString(k.name) + "では、補強材を千鳥に配置します。" : "");
      EXPECT_EQ(d.Text(CKaisetuHaitiDlg::IDC_TEXT2), k.staggered ? "また、縦間隔＝水平間隔×２を標準とします。" : "");
      // A missing control gives -1, which matches no row, while 0 means that the control is there
      // without a bitmap.
      EXPECT_EQ(d.Dialog().GetDlgItem(CKaisetuHaitiDlg::IDC_PICTURE) ?
                    d.Dialog().Item<CControl>(CKaisetuHaitiDlg::IDC_PICTURE)->Picture().bitmapId : -1,
                k.bitmap);
      d.OK();
    });
    cond::ShowKaisetuHaiti(k.type);
  }
}

TEST(KaisetuNnfSlopeCalc, ShowsTheThreeRuleValues) {
  Env env;
  env.desk->ScriptDialog(CKaisetuNnfSlopeCalcDlg::IDD, [](DialogDriver& d) {
    // The arguments 70, 50 and 10 of the call below arrive here: 70 as the share, 50 in both
    // steepness texts and 10 inside the angle text.
    EXPECT_EQ(d.Text(CKaisetuNnfSlopeCalcDlg::IDC_SHARE), "70%");
    EXPECT_EQ(d.Text(CKaisetuNnfSlopeCalcDlg::IDC_STEEP1), "50%");
    EXPECT_EQ(d.Text(CKaisetuNnfSlopeCalcDlg::IDC_STEEP2), "50%");
    EXPECT_EQ(d.Text(CKaisetuNnfSlopeCalcDlg::IDC_ANGLE), "： ⊿β＜±10°となる各すべり面");
    d.OK();
  });
  cond::ShowKaisetuNnfSlopeCalc(70, 50, 10);
  // The values as the dialog holds them from its construction: 50, 50, 10.
  env.desk->ScriptDialog(CKaisetuNnfSlopeCalcDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Text(CKaisetuNnfSlopeCalcDlg::IDC_SHARE), "50%");
    EXPECT_EQ(d.Text(CKaisetuNnfSlopeCalcDlg::IDC_ANGLE), "： ⊿β＜±10°となる各すべり面");
    d.OK();
  });
  // Built directly instead of through the opener, so no value is passed in and the share reads 50%
  // instead of 70%.
  CKaisetuNnfSlopeCalcDlg plain;
  plain.DoModal();
}

TEST(KaisetuTensile, OneSourceItsCitationAndPicture) {
  Env env;
  env.desk->ScriptDialog(CKaisetuTensileDlg::IDD, [](DialogDriver& d) {
    auto* combo = d.Dialog().Item<CComboBox>(CKaisetuTensileDlg::IDC_SOURCE);
    // ASSERT because item 0 is read next. Inside a script it returns from the lambda only, not
    // from the test.
    ASSERT_EQ(combo->GetCount(), 1);
    EXPECT_EQ(combo->ItemText(0), "東・中・西日本高速道路(株)");
    EXPECT_EQ(d.Selection(CKaisetuTensileDlg::IDC_SOURCE), 0);
    EXPECT_EQ(d.Text(CKaisetuTensileDlg::IDC_CITATION),
              "切土補強土工法設計・施工要領\n東・中・西日本高速道路(株)　平成19年1月 P.31");
    // Drawn at the control's whole rectangle (no margin).
    const ControlPicture& p = d.Dialog().Item<CControl>(CKaisetuTensileDlg::IDC_PICTURE)->Picture();
    EXPECT_EQ(p.bitmapId, 11148);
    EXPECT_EQ(p.margin, 0);
    // Choosing the only source once more must leave its picture in place, which the drawing below
    // confirms.
    d.Select(CKaisetuTensileDlg::IDC_SOURCE, 0);
    EXPECT_EQ(DrawnTitle(d.Dialog(), CKaisetuTensileDlg::IDC_PICTURE), "許容引張応力度の表");
    d.OK();
  });
  cond::ShowKaisetuTensile();
  EXPECT_EQ(env.desk->Dialogs().back().result, IDOK);
}

// Each row names the template, the one button that closes it and its bitmaps. The bitmaps are
// compared by index, so their order must be that of Pictures(): the slope dialog expects 11404
// before 11403. An empty list means that the dialog has no pictures.
TEST(KaisetuFixed, EveryCommentaryOpensShowsItsPicturesAndCloses) {
  const struct {
    UINT id;
    int close;
    std::vector<int> bitmaps;
  } cases[] = {
      {CKaisetuAngleEghDlg::IDD, IDCANCEL, {11518}}, {CKaisetuAngleHalDlg::IDD, IDCANCEL, {}},
      {CKaisetuAngleWoodDlg::IDD, IDCANCEL, {11524}}, {CKaisetuAngleUtnDlg::IDD, IDCANCEL, {11446}},
      {CKaisetuHaitiEghDlg::IDD, IDCANCEL, {11517}}, {CKaisetuHaitiEsnDlg::IDD, IDCANCEL, {11472}},
      {CKaisetuHaitiGtfDlg::IDD, IDCANCEL, {11454}}, {CKaisetuHaitiHalDlg::IDD, IDCANCEL, {13031}},
      {CKaisetuHaitiUtnDlg::IDD, IDOK, {11391}},      {CKaisetuHaitiWoodDlg::IDD, IDCANCEL, {11525}},
      {CKaisetuSeracPanelDlg::IDD, IDCANCEL, {}},     {CKaisetuKouzouDlg::IDD, IDCANCEL, {11430}},
      {CKaisetuNnfLayerDlg::IDD, IDOK, {11402}},      {CKaisetuNnfSlopeDlg::IDD, IDOK, {11404, 11403}},
      {CKaisetuPartsDlg::IDD, IDCANCEL, {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.id);
    Env env;
    env.desk->ScriptDialog(k.id, [&](DialogDriver& d) {
      EXPECT_TRUE(d.Visible(k.close));
      EXPECT_EQ(d.Text(k.close), "閉じる");
      const std::vector<CKaisetuFixedDlg::Shown> shown = CKaisetuFixedDlg::Pictures(k.id);
      // The sizes must agree before the loop, which uses one index for both lists.
      ASSERT_EQ(shown.size(), k.bitmaps.size());
      for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].bitmap, k.bitmaps[i]);
        // The listed bitmap and the one the control really holds are checked separately, so a list
        // entry that never reached its control is noticed.
        EXPECT_EQ(d.Dialog().Item<CControl>(shown[i].control)->Picture().bitmapId, k.bitmaps[i]);
        EXPECT_NE(DrawnTitle(d.Dialog(), shown[i].control), "");
      }
      // The button itself is clicked, so the result checked after the run is the id of that
      // button, IDOK or IDCANCEL by the row.
      d.Click(k.close);
      EXPECT_TRUE(d.Ended());
    });
    EXPECT_TRUE(ShowFixedKaisetu(k.id));
    ASSERT_EQ(env.desk->Dialogs().size(), 1u);
    EXPECT_EQ(env.desk->Dialogs()[0].result, k.close);
  }
  // An id that belongs to no fixed commentary is answered with false.
  EXPECT_FALSE(ShowFixedKaisetu(11999));
}

TEST(KaisetuFixed, CitationsAndTheTablesOfTwo) {
  Env env;
  env.desk->ScriptDialog(CKaisetuHaitiEsnDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Dialog().GetWindowText(), "解説： ESネット工法の配置");
    EXPECT_EQ(d.Text(CKaisetuFixedDlg::IDC_CITATION), "ESネット工法 技術・施工マニュアル\n神鋼建材工業(株)　平成26年7月 P.24");
    d.Cancel();
  });
  ShowFixedKaisetu(CKaisetuHaitiEsnDlg::IDD);
  env.desk->ScriptDialog(CKaisetuPartsDlg::IDD, [](DialogDriver& d) {
    // Cells are addressed by column, then row: (1, 0) to (4, 0) are headings of neighbouring
    // columns in row 0.
    GridDriver g(d.Dialog(), CKaisetuFixedDlg::IDC_PARTS_GRID);
    EXPECT_EQ(g.Text(1, 0), "特殊部品");
    EXPECT_EQ(g.Text(2, 0), "余長\n(m)");
    EXPECT_EQ(g.Text(3, 0), "プレート幅\n(mm)");
    EXPECT_EQ(g.Text(4, 0), "プレート\n形状");
    EXPECT_EQ(g.Text(1, 2), "ネイブルシステム");
    EXPECT_EQ(g.Text(3, 2), "163");
    EXPECT_EQ(g.Text(2, 5), "任意");
    d.Cancel();
  });
  ShowFixedKaisetu(CKaisetuPartsDlg::IDD);
  env.desk->ScriptDialog(CKaisetuKouzouDlg::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), CKaisetuFixedDlg::IDC_GRID);
    EXPECT_EQ(g.Text(0, 2), "大岩");
    EXPECT_EQ(g.Text(1, 3), "60");
    d.Cancel();
  });
  ShowFixedKaisetu(CKaisetuKouzouDlg::IDD);
  // The three dialogs share one desktop, so runs are counted by template and not by the number of
  // dialogs.
  EXPECT_EQ(env.Runs(CKaisetuKouzouDlg::IDD), 1);
}
}  // namespace

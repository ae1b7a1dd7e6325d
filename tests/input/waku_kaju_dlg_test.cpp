// The frame-weight load assistant: the slope length under the load, the
// load per ground-line length and per horizontal metre (worked by hand), the
// infill switch, print and Word, and OK and Cancel against the load's record.
#include <gtest/gtest.h>

#include <memory>

#include "core/section/load.h"
#include "input/shapes/waku_kaju_dlg.h"
#include "platform/core/dialog_driver.h"
#include "tests/input/slip_case.h"

namespace {

using slipcase::Env;

// Ground flat at 0 to x = 10, up 1:1 to (20, 10), flat on.
std::unique_ptr<CCase> SlopeCase() {
  return slipcase::MakeCase({{0, 0}, {10, 0}, {20, 10}, {40, 10}}, false);
}

struct WakuKaju : ::testing::Test {
  Env env;
  std::unique_ptr<CCase> cs = SlopeCase();
  CSpKaju load;
  WakuKaju() {
    load.SetName("のり枠");
    load.m_x1 = 10;
    load.m_x2 = 20;
    // b = h = 300 mm, spans 2.0 and 2.5 m, γc 24, infill 150 mm of γe 20.
    sWakuInpKaju& w = load.m_waku;
    w.B = 300;
    w.H = 300;
    w.He = 150;
    w.spanX = 2.0;
    w.spanY = 2.5;
    w.gamma = 24;
    w.gammaE = 20;
    w.bInfill = 1;
  }
  std::unique_ptr<CWakuKajuDlg> Open() {
    auto dlg = std::make_unique<CWakuKajuDlg>();
    dlg->SetData(cs.get(), &load);
    EXPECT_TRUE(dlg->Create(CWakuKajuDlg::IDD));
    return dlg;
  }
};

TEST_F(WakuKaju, LoadPerGroundLengthAndPerHorizontalMetre) {
  auto dlg = Open();
  DialogDriver d(*dlg);
  // L: the ground from (10, 0) to (20, 10), 10 sqrt 2 = 14.142 m.
  EXPECT_EQ(d.Text(CWakuKajuDlg::IDC_L), "14.142");
  EXPECT_EQ(d.Text(CWakuKajuDlg::IDC_X1), "10.000");
  EXPECT_EQ(d.Text(CWakuKajuDlg::IDC_X2), "20.000");
  EXPECT_EQ(d.Text(CWakuKajuDlg::IDC_NAME), "のり枠");
  EXPECT_NEAR(load.m_waku.work, 14.142, 1e-9);
  // One span: beams 0.3 x 0.3 x (2.0 + 2.5 - 0.3) x 24 = 9.072 kN, infill
  // (2.0 - 0.3) x (2.5 - 0.3) x 0.15 x 20 = 11.220 kN, 20.292 kN over
  // 2.0 x 2.5 = 5 m2: 4.0584, 4.058 kN/m2 along the ground.
  EXPECT_EQ(d.Text(CWakuKajuDlg::IDC_W), "4.058");
  // q = 4.058 x 14.142 / |10 - 20| = 5.7388 -> 5.74 kN/m2.
  EXPECT_EQ(d.Text(CWakuKajuDlg::IDC_Q), "5.74");
  EXPECT_TRUE(d.Enabled(CWakuKajuDlg::IDC_HE));

  // Without the infill he and γe go grey and q follows at once: 9.072 / 5 =
  // 1.8144 -> 1.814; 1.814 x 1.4142 = 2.5654 -> 2.57.
  ASSERT_TRUE(d.Click(CWakuKajuDlg::IDC_INFILL));
  EXPECT_EQ(d.Text(CWakuKajuDlg::IDC_W), "1.814");
  EXPECT_EQ(d.Text(CWakuKajuDlg::IDC_Q), "2.57");
  for (int id : {CWakuKajuDlg::IDC_HE, CWakuKajuDlg::IDC_GAMMA_E, CWakuKajuDlg::IDC_REF_GAMMA_E,
                 CWakuKajuDlg::IDC_HE_CAPTION, CWakuKajuDlg::IDC_GAMMA_E_CAPTION})
    EXPECT_FALSE(d.Enabled(id)) << id;
  EXPECT_TRUE(d.Enabled(CWakuKajuDlg::IDC_B));

  // An edit left empty leaves both results empty.
  ASSERT_TRUE(d.Fill(CWakuKajuDlg::IDC_LX, ""));
  EXPECT_EQ(d.Text(CWakuKajuDlg::IDC_W), "");
  EXPECT_EQ(d.Text(CWakuKajuDlg::IDC_Q), "");
  // Typing a width changes the result once the edit is left: b = 200 mm,
  // lx = 2.0 again: 0.2 x 0.3 x 4.3 x 24 = 6.192 / 5 = 1.2384 -> 1.238;
  // 1.238 x 1.4142 = 1.7508 -> 1.75.
  ASSERT_TRUE(d.Fill(CWakuKajuDlg::IDC_LX, "2"));
  ASSERT_TRUE(d.Fill(CWakuKajuDlg::IDC_B, "200"));
  EXPECT_EQ(d.Text(CWakuKajuDlg::IDC_Q), "1.75");
  d.OK();
  EXPECT_EQ(d.Result(), IDOK);
  EXPECT_NEAR(dlg->GetQ(), 1.75, 1e-12);
  EXPECT_EQ(load.m_waku.B, 200);
  EXPECT_EQ(load.m_waku.bInfill, 0);
  EXPECT_EQ(slipcase::Modified(env.Main()), 1);
}

TEST_F(WakuKaju, CancelPutsTheRecordBackAndOkWithoutChangeMarksNothing) {
  const sWakuInpKaju before = load.m_waku;
  {
    auto dlg = Open();
    DialogDriver d(*dlg);
    ASSERT_TRUE(d.Fill(CWakuKajuDlg::IDC_B, "500"));
    ASSERT_TRUE(d.Fill(CWakuKajuDlg::IDC_H, "600"));
    EXPECT_EQ(load.m_waku.B, 500);  // the record follows the edits while open
    d.Cancel();
    EXPECT_EQ(d.Result(), IDCANCEL);
  }
  EXPECT_TRUE(load.m_waku.IsSame(&before));
  EXPECT_EQ(load.m_waku.work, before.work);
  {
    auto dlg = Open();
    DialogDriver(*dlg).OK();
  }
  EXPECT_TRUE(load.m_waku.IsSame(&before));
  EXPECT_EQ(slipcase::Modified(env.Main()), 0);
}

TEST_F(WakuKaju, PrintAndWordOnlyWithAResult) {
  {
    auto dlg = Open();
    DialogDriver d(*dlg);
    ASSERT_TRUE(d.Click(CWakuKajuDlg::IDC_PRINT));
    ASSERT_TRUE(d.Click(CWakuKajuDlg::IDC_WORD));
    EXPECT_EQ(slipcase::CountOf(env.Main(), UM_PRINT, 6), 1);
    EXPECT_EQ(slipcase::CountOf(env.Main(), UM_WORD, 6), 1);
    // The dialog stays modal after the print run.
    EXPECT_FALSE(env.Main()->IsWindowEnabled());
    EXPECT_TRUE(dlg->IsWindowEnabled());
    env.Main()->EnableWindow(TRUE);
    dlg->DestroyWindow();
  }
  // Equal range ends: the load per length shows, q stays empty, and print
  // and Word do nothing.
  env.Main()->ClearMessages();
  load.m_x1 = load.m_x2 = 15;
  auto dlg = Open();
  DialogDriver d(*dlg);
  EXPECT_EQ(d.Text(CWakuKajuDlg::IDC_L), "0.000");
  EXPECT_EQ(d.Text(CWakuKajuDlg::IDC_W), "4.058");
  EXPECT_EQ(d.Text(CWakuKajuDlg::IDC_Q), "");
  ASSERT_TRUE(d.Click(CWakuKajuDlg::IDC_PRINT));
  ASSERT_TRUE(d.Click(CWakuKajuDlg::IDC_WORD));
  EXPECT_TRUE(env.Main()->Messages().empty());
  EXPECT_TRUE(env.Main()->IsWindowEnabled());
  // The reference values without the facing databases change nothing.
  ASSERT_TRUE(d.Click(CWakuKajuDlg::IDC_REF_SECTION));
  ASSERT_TRUE(d.Click(CWakuKajuDlg::IDC_REF_GAMMA_C));
  EXPECT_EQ(d.Text(CWakuKajuDlg::IDC_B), "300.0");
  EXPECT_EQ(load.m_waku.B, 300);
  EXPECT_EQ(load.m_waku.gamma, 24);
  dlg->DestroyWindow();
}

TEST_F(WakuKaju, ALoadWithoutItsRangeIsRefused) {
  load.m_x2 = NO_VALUE;
  double q = 1;
  EXPECT_EQ(WakuKajuDlgShow(cs.get(), &load, &q), IDCANCEL);
  ASSERT_EQ(env.ui->Shown().size(), 1u);
  EXPECT_EQ(env.ui->Shown()[0].text, "のり枠荷重のかかる作用範囲 X をあらかじめ入力してください。");
  EXPECT_TRUE(env.desktop->Dialogs().empty());
  EXPECT_EQ(q, 1);
  // With its range the dialog runs and hands q back after 代入.
  load.m_x2 = 20;
  env.desktop->ScriptDialog(CWakuKajuDlg::IDD, [](DialogDriver& d) { d.OK(); });
  EXPECT_EQ(WakuKajuDlgShow(cs.get(), &load, &q), IDOK);
  EXPECT_NEAR(q, 5.74, 1e-12);
}

}  // namespace

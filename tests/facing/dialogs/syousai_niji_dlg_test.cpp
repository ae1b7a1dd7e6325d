// The secondary-product designs 1087 and 1418 on the factory product
// database: the prest net's own type only, the ground column by check and
// qa, the unit net's spacings, and what OK and Cancel leave in the range.
#include <string>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_niji.h"
#include "facing/dialogs/han_syousai_niji_dlgs.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/facing_dialog_env.h"
#include "tests/facing/facing_test_util.h"

namespace {
using facing_dlg_test::Env;
using Base = CHanSyousaiNijiBase;
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// A range of facing kind `kind` on its first product, To = Td = 70 kN.
struct NijiRig {
  Env env;
  CWnd main;
  CHanDBNiji db;
  CHanDBWaku waku;
  CHanJouken j;
  CHanResultNiji r;
  explicit NijiRig(int kind, int row = 0) {
    env.ui->SetMainWindow(&main);
    j.m_nKindHan = kind;
    j.m_bToTd = 1;
    r.SetData(&j, &waku, &db, nullptr, nullptr, nullptr);
    r.m_Res.Niji = db.GetNijiData(kind, row);
    r.m_nHokyoNum = 6;
  }
  ~NijiRig() { env.ui->SetMainWindow(nullptr); }
  template <class D>
  int Run(std::function<void(DialogDriver&)> script) {
    env.desk->ScriptDialog(D::IDD, std::move(script));
    D dlg;
    dlg.SetData(&r, 70.0);
    return static_cast<int>(dlg.DoModal());
  }
  int Sent(UINT message) const {
    int n = 0;
    for (const WindowMessage& m : main.Messages()) n += m.message == message && m.wParam == 5 && m.lParam == 5;
    return n;
  }
};

// Prest net with wire type 1: its products are rows 27 "PN-φ400-WRφ10"
// (TA 61) and 28 "PN-φ400-WRφ12" (TA 87) of the 29; no ground check.
TEST(SyousaiNijiDlg, PrestNetListsItsTypeOnly) {
  NijiRig rig(19, 27);
  rig.j.m_Niji.m_Psn.WireType = 1;
  rig.r.m_bJiban = 1;
  rig.r.m_dQa = 100.0;
  const std::string before = facingtest::Store(rig.r, facingtest::kCurrent);
  rig.Run<CHanSyousaiNijiDlg>([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), Base::IDC_GRID);
    EXPECT_EQ(d.Text(Base::IDC_COUNT), "6");
    EXPECT_EQ(g.Grid()->GetMaxRows(), 2);
    EXPECT_EQ(g.Text(2, 1), rig.db.GetNijiData(19, 27).KikakuName);
    EXPECT_EQ(g.Text(1, 1), "1");
    EXPECT_FALSE(d.Enabled(Base::IDC_JIBAN));
    EXPECT_FALSE(d.Enabled(Base::IDC_QA));
    EXPECT_EQ(g.Text(5, 1), "－");
    EXPECT_EQ(g.Text(5, 2), "－");
    // To 70: TA 61 fails (red), 87 passes (blue).
    EXPECT_EQ(g.Text(4, 1), "61.0");
    EXPECT_EQ(sheet::GetForeColor(*g.Grid(), 4, 1), kRed);
    EXPECT_EQ(sheet::GetForeColor(*g.Grid(), 4, 2), kBlue);
    // Row 2 is the second product of the type, list index 28.
    EXPECT_TRUE(g.Click(1, 2));
    EXPECT_EQ(rig.r.m_Res.Niji.KikakuName, rig.db.GetNijiData(19, 28).KikakuName);
    EXPECT_EQ(static_cast<Base&>(d.Dialog()).GetSelect(), 28);
    d.Cancel();
  });
  EXPECT_EQ(facingtest::Store(rig.r, facingtest::kCurrent), before);
}

// Kind 10, one product "GEOP-R": A 0.94 m², TA 130 kN. To 70:
// q = RoundUp(70 / 0.94 = 74.47) = 75 kN/m².
TEST(SyousaiNijiDlg, GroundColumnFollowsCheckAndQa) {
  NijiRig rig(10);
  rig.r.m_bJiban = 0;
  EXPECT_EQ(rig.Run<CHanSyousaiNijiDlg>([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), Base::IDC_GRID);
    EXPECT_EQ(g.Text(3, 1), "0.940");
    EXPECT_EQ(g.Text(4, 1), "130.0");
    EXPECT_EQ(g.Text(5, 1), "－");
    EXPECT_FALSE(d.Enabled(Base::IDC_QA));
    EXPECT_TRUE(d.Click(Base::IDC_JIBAN));
    EXPECT_TRUE(d.Enabled(Base::IDC_QA));
    EXPECT_TRUE(d.Type(Base::IDC_QA, "100"));
    EXPECT_EQ(g.Text(5, 1), "75");
    EXPECT_EQ(sheet::GetForeColor(*g.Grid(), 5, 1), kBlue);
    EXPECT_TRUE(d.Type(Base::IDC_QA, "50"));
    EXPECT_EQ(sheet::GetForeColor(*g.Grid(), 5, 1), kRed);
    EXPECT_TRUE(d.Click(Base::IDC_PRINT));
    EXPECT_TRUE(d.Click(Base::IDC_WORD));
    d.OK();
  }), IDOK);
  EXPECT_EQ(rig.r.m_bJiban, 1);
  EXPECT_DOUBLE_EQ(rig.r.m_dQa, 50.0);
  EXPECT_TRUE(rig.r.m_aryRes.empty());
  EXPECT_EQ(rig.Sent(UM_PRINT), 1);
  EXPECT_EQ(rig.Sent(UM_WORD), 1);
}

// The unit net: without spacings its areas and loads are empty (never a
// division); with them every product has both; Cancel puts them back.
TEST(SyousaiNijiDlg, UnitNetSpacingsRecompute) {
  NijiRig rig(20);
  const std::string before = facingtest::Store(rig.r, facingtest::kCurrent);
  rig.Run<CHanSyousaiUtnDlg>([&](DialogDriver& d) {
    GridDriver g(d.Dialog(), Base::IDC_GRID);
    EXPECT_EQ(g.Grid()->GetMaxRows(), 12);
    EXPECT_EQ(g.Text(3, 1), "");
    EXPECT_EQ(g.Text(4, 1), "");
    EXPECT_TRUE(d.Type(CHanSyousaiUtnDlg::IDC_SH, "1.5"));
    EXPECT_TRUE(d.Type(CHanSyousaiUtnDlg::IDC_SV, "1.5"));
    EXPECT_DOUBLE_EQ(rig.r.m_dSuiheiKankaku, 1.5);
    EXPECT_DOUBLE_EQ(rig.r.m_dTateKankaku, 1.5);
    EXPECT_NE(g.Text(3, 1), "");
    EXPECT_NE(g.Text(4, 12), "");
    EXPECT_TRUE(g.Click(1, 1));  // the chosen row stays chosen
    EXPECT_EQ(g.Text(1, 1), "1");
    d.Cancel();
  });
  EXPECT_EQ(facingtest::Store(rig.r, facingtest::kCurrent), before);
  EXPECT_EQ(rig.r.m_dSuiheiKankaku, NO_VALUE);
}

}  // namespace

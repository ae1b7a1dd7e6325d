// The secondary-product designs 1087 and 1418 on the factory product
// database: the prest net's own type only, the ground column by check and
// qa, the unit net's spacings, and what OK and Cancel leave in the range.
#include <string>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_niji.h"
#include "facing/check/han_res_gtf.h"
#include "facing/check/han_result_array.h"
#include "facing/dialogs/han_syousai_gtf_dlg.h"
#include "facing/dialogs/han_syousai_net_dlg.h"
#include "facing/dialogs/han_syousai_niji_dlgs.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/facing_dialog_env.h"
#include "tests/facing/facing_test_util.h"
#include "tests/support/test_colors.h"

namespace {
using facing_dlg_test::Env;
using Base = CHanSyousaiNijiBase;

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

namespace {
// A GTF range (kind 25) on its first plate, its GT frame without the
// in-between check, ground check off.
TEST(SyousaiGtfDlg, LayoutGroundAndCancel) {
  NijiRig rig(25);
  rig.r.m_bJiban = 0;
  rig.r.m_dSuiheiKankaku = 2.0;
  rig.r.m_dTateKankaku = 2.0;
  ASSERT_NE(rig.r.m_pResGtf, nullptr);
  rig.r.m_pResGtf->GtfRow.NakanukeOn = 0;
  CHanResultArray a;
  a.SetData(&rig.j, &rig.waku, &rig.db, nullptr, nullptr, nullptr, 1, 70.0, 1, 70.0);
  auto* r = new CHanResultNiji;
  r->SetData(&rig.j, &rig.waku, &rig.db, nullptr, nullptr, nullptr);
  *r = rig.r;
  a.Add(r);
  const std::string before = facingtest::Store(*r, facingtest::kCurrent);
  rig.env.desk->ScriptDialog(CHanSyousaiGtfDlg::IDD, [&](DialogDriver& d) {
    auto& host = static_cast<CHanSyousaiGtfDlg&>(d.Dialog());
    DialogDriver p(*host.ZyuatuPage());
    GridDriver g(*host.ZyuatuPage(), CHanSyousaiGtfZyuatuDlg::IDC_GRID);
    auto* tab = d.Dialog().Item<CTabCtrl>(CHanSyousaiGtfDlg::IDC_TAB);
    EXPECT_EQ(tab->GetItemText(0), "ＧＴＦ受圧板");
    EXPECT_EQ(tab->GetItemText(2), "中抜け条件2");
    ASSERT_GT(g.Grid()->GetMaxRows(), 0);
    EXPECT_EQ(g.Text(5, 1), "－");
    EXPECT_EQ(g.Text(6, 1), "－");
    EXPECT_FALSE(p.Enabled(CHanSyousaiGtfZyuatuDlg::IDC_QA));
    EXPECT_TRUE(p.Type(CHanSyousaiGtfZyuatuDlg::IDC_LX, "1.5"));
    d.Select(CHanSyousaiGtfDlg::IDC_TAB, 1);
    EXPECT_DOUBLE_EQ(r->m_dSuiheiKankaku, 1.5);
    d.Select(CHanSyousaiGtfDlg::IDC_TAB, 0);
    EXPECT_TRUE(p.Click(CHanSyousaiGtfZyuatuDlg::IDC_JIBAN));
    EXPECT_TRUE(p.Enabled(CHanSyousaiGtfZyuatuDlg::IDC_QA));
    EXPECT_TRUE(d.Click(CHanSyousaiGtfDlg::IDC_PRINT));
    d.Cancel();
  });
  CHanSyousaiGtfDlg dlg;
  dlg.SetData(&a, 0, nullptr);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(facingtest::Store(*r, facingtest::kCurrent), before);
  EXPECT_EQ(rig.Sent(UM_PRINT), 1);
}
}  // namespace

namespace {
// A spider-net range (kind 9) on its first plate, spacings unset.
TEST(SyousaiNetDlg, PlatesListAndCancel) {
  NijiRig rig(9);
  ASSERT_NE(rig.r.m_pResKmn, nullptr);
  const std::string before = facingtest::Store(rig.r, facingtest::kCurrent);
  long marked = -1;
  double markedFs = NO_VALUE, smallest = 9e32;
  rig.env.desk->ScriptDialog(CHanNakanukeListDlg::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanNakanukeListDlg::IDC_GRID);
    marked = static_cast<CHanNakanukeListDlg&>(d.Dialog()).Marked();
    for (long r = 1; r <= g.Grid()->GetMaxRows(); ++r) {
      const double fs = sheet::GetText(*g.Grid(), 6, r);
      if (fs != NO_VALUE && fs > 0.0 && fs < smallest) smallest = fs;
    }
    if (marked > 0) {
      markedFs = sheet::GetText(*g.Grid(), 6, marked);
      EXPECT_EQ(sheet::GetBackColor(*g.Grid(), 1, marked), CHanNakanukeListDlg::kYellow);
    }
    d.OK();
  });
  rig.Run<CHanSyousaiNetDlg>([&](DialogDriver& d) {
    auto& host = static_cast<CHanSyousaiNetDlg&>(d.Dialog());
    auto* tab = d.Dialog().Item<CTabCtrl>(CHanSyousaiNetDlg::IDC_TAB);
    EXPECT_EQ(tab->GetItemText(0), "クモ用プレート");
    EXPECT_EQ(tab->GetItemText(1), "崩壊土の中抜け");
    EXPECT_EQ(tab->GetItemText(2), "高強度ネット");
    DialogDriver p(*host.PlatePage());
    GridDriver g(*host.PlatePage(), CHanSyousaiNetPlateDlg::IDC_GRID);
    ASSERT_GT(g.Grid()->GetMaxRows(), 0);
    EXPECT_EQ(g.Text(5, 1), "");  // no spacings: no in-between check
    EXPECT_TRUE(p.Type(CHanSyousaiNetPlateDlg::IDC_B, "2.0"));
    EXPECT_TRUE(p.Type(CHanSyousaiNetPlateDlg::IDC_L, "2.0"));
    EXPECT_DOUBLE_EQ(rig.r.m_dSuiheiKankaku, 2.0);
    EXPECT_DOUBLE_EQ(rig.r.m_dTateKankaku, 2.0);
    EXPECT_TRUE(p.Click(CHanSyousaiNetPlateDlg::IDC_LIST));
    d.Select(CHanSyousaiNetDlg::IDC_TAB, 2);
    d.Select(CHanSyousaiNetDlg::IDC_TAB, 0);
    d.Cancel();
  });
  ASSERT_GE(marked, 0);
  if (smallest < 9e32) EXPECT_DOUBLE_EQ(markedFs, smallest);
  else EXPECT_EQ(marked, 0);
  EXPECT_EQ(facingtest::Store(rig.r, facingtest::kCurrent), before);
}

// No shape with a positive safety factor: nothing is marked.
TEST(SyousaiNetDlg, ListMarksNothingWithoutPositiveFs) {
  NijiRig rig(9);
  rig.env.desk->ScriptDialog(CHanNakanukeListDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(static_cast<CHanNakanukeListDlg&>(d.Dialog()).Marked(), 0);
    d.OK();
  });
  CHanNakanukeListDlg dlg;
  dlg.SetData(&rig.r);  // spacings unset: no shape has a safety factor
  dlg.DoModal();
}
}  // namespace

namespace {
// A spider net on a 45° slope, soil γ 18 kN/m3, c 2 kN/m2, φ 30°, no
// vegetation, members 2.0 m apart both ways, slip angles 5° to 45° by 1°:
// 41 shapes, the last (α = θ) without a safety factor. Hand working for
// α 24° (row 20): c1 = 2 × 0.5 = 1.00, φ1 = 30 × 0.5 = 15°;
//   Lx = cos45 × 2 = 1.414, Hz = (sin45 − tan24 cos45) × 2 = 0.785;
//   net weight 2 × 2 × 0.0175 / 2 = 0.035, soil 1.414 × 0.785 / 2 × 18 × 2 / 2
//   = 9.990, ΣW = 10.025; S = sin24 × 10.025 = 4.078;
//   R = 1.00 × 2 × cos45 / cos24 × 2 / 2 + cos24 × 10.025 × tan15 = 4.002.
// With the net's share Fs rounds down to 3.41 at α 24°, 25° and 26° (rows
// 20 to 22), 3.43 on either side: the first of the three is marked, and the
// grid scrolls to row (20 − 1) − 9 = 10.
TEST(SyousaiNetDlg, ListMarksTheFirstSmallestPositiveFs) {
  NijiRig rig(9);
  ASSERT_NE(rig.r.m_pResKmn, nullptr);
  CDataKmn& net = rig.r.m_pResKmn->NetRow;
  net.KoubaiTheta = 45.0;
  net.SoilGamma = 18.0;
  net.SoilC = 2.0;
  net.SoilPhi = 30.0;
  net.Shokusei = 0;
  net.AlphaStart = 5.0;
  net.AlphaEnd = 45.0;
  net.AlphaPitch = 1.0;
  rig.r.m_dSuiheiKankaku = 2.0;
  rig.r.m_dTateKankaku = 2.0;
  const std::string before = facingtest::Store(rig.r, facingtest::kCurrent);
  rig.env.desk->ScriptDialog(CHanNakanukeListDlg::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanNakanukeListDlg::IDC_GRID);
    CSpreadSheet60& grid = *g.Grid();
    ASSERT_EQ(grid.GetMaxRows(), 41);
    EXPECT_EQ(g.Text(1, 20), "24.0");
    EXPECT_EQ(g.Text(4, 20), "4.078");
    EXPECT_EQ(g.Text(5, 20), "4.002");
    const char* fs[] = {"3.43", "3.41", "3.41", "3.41", "3.43"};
    for (long r = 19; r <= 23; ++r) EXPECT_EQ(g.Text(6, r), fs[r - 19]) << r;
    EXPECT_EQ(g.Text(6, 41), "");
    EXPECT_EQ(static_cast<CHanNakanukeListDlg&>(d.Dialog()).Marked(), 20);
    for (long c = 1; c <= 6; ++c) EXPECT_EQ(sheet::GetBackColor(grid, c, 20), CHanNakanukeListDlg::kYellow) << c;
    for (long r : {19L, 21L, 22L, 41L}) EXPECT_NE(sheet::GetBackColor(grid, 1, r), CHanNakanukeListDlg::kYellow) << r;
    EXPECT_EQ(grid.GetTopRow(), 10);
    d.OK();
  });
  CHanNakanukeListDlg dlg;
  dlg.SetData(&rig.r);
  dlg.DoModal();
  EXPECT_EQ(rig.env.Runs(CHanNakanukeListDlg::IDD), 1);
  // The list works on a copy: the range keeps its conditions and no shapes.
  EXPECT_EQ(rig.r.m_pResKmn->GetResSize(), 0);
  EXPECT_EQ(facingtest::Store(rig.r, facingtest::kCurrent), before);
}
}  // namespace

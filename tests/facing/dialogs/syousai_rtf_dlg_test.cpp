// The RT-frame detailed design driven headless: its tabs by members, the
// section and result grids, the immediate recomputation, the bearing page's
// RT labels and what Cancel leaves in the range.
#include "facing/dialogs/han_syousai_rtf_dlg.h"

#include <string>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_rtf.h"
#include "facing/dialogs/han_syousai_siatu_dlg.h"
#include "facing/dialogs/han_waku_dlg.h"
#include "facing/dialogs/han_waku_table_dlgs.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/main_messages.h"
#include "platform/core/picture_standin.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/facing_dialog_env.h"
#include "tests/facing/facing_test_util.h"

namespace {
using facing_dlg_test::Env;
using RtfHost = CHanSyousaiRtfDlg;
using RtfPage = CHanSyousaiRtfDanmenDlg;

// "RTⅣ型S" (row 4 of the factory table) on 3 spans of 2.0 m both ways,
// To = Td = 40 kN: b 320, h 250, d 195, D13 × 2, D10 stirrups × 2 at 200.
struct RtfRig {
  Env env;
  CWnd main;
  CHanDBWaku db;
  CHanJouken j;
  CHanResultArray a;
  explicit RtfRig(int members = 1) {
    env.ui->SetMainWindow(&main);
    facingtest::AddRtfRange(j, db, a, members);
  }
  ~RtfRig() { env.ui->SetMainWindow(nullptr); }
  CHanResultRtf& R() { return *static_cast<CHanResultRtf*>(a.GetAt(0)); }
  int Run(std::function<void(DialogDriver&)> script) {
    env.desk->ScriptDialog(RtfHost::IDD, std::move(script));
    RtfHost dlg;
    dlg.SetData(&a, 0);
    return static_cast<int>(dlg.DoModal());
  }
  int Sent(UINT message) const {
    int n = 0;
    for (const WindowMessage& m : main.Messages()) n += m.message == message && m.wParam == 5 && m.lParam == 7;
    return n;
  }
};

RtfHost& RtfHostOf(DialogDriver& d) { return static_cast<RtfHost&>(d.Dialog()); }

TEST(SyousaiRtfDlg, TabsSectionAndResults) {
  RtfRig rig;
  rig.Run([&](DialogDriver& d) {
    auto* tab = d.Dialog().Item<CTabCtrl>(RtfHost::IDC_TAB);
    ASSERT_EQ(tab->GetItemCount(), 2);
    EXPECT_EQ(tab->GetItemText(1), "支圧・プレート検討");
    RtfPage& page = *RtfHostOf(d).DanmenPage();
    GridDriver section(page, RtfPage::IDC_SECTION);
    GridDriver result(page, RtfPage::IDC_RESULT);
    GridDriver span(page, RtfPage::IDC_SPAN);
    DialogDriver p(page);
    EXPECT_EQ(section.Text(4, 1), "250");  // h
    EXPECT_EQ(section.Text(5, 1), "320");  // the effective width b
    EXPECT_EQ(section.Text(6, 1), "195");  // d
    EXPECT_EQ(section.Text(8, 1), "D13");
    EXPECT_EQ(section.Text(11, 1), "D10");
    // The frame in plan under the beam model, the section beside its grid.
    for (auto [id, bitmap] : {std::pair{+RtfPage::IDC_MODEL_PIC, 1289}, {+RtfPage::IDC_SECTION_PIC, 1277}}) {
      ASSERT_NE(page.Item<CControl>(id), nullptr) << id;
      EXPECT_EQ(page.Item<CControl>(id)->Picture().bitmapId, bitmap);
      EXPECT_NE(plat::PictureTitle(bitmap), "") << bitmap;
    }
    EXPECT_NE(result.Text(1, 1), "");
    EXPECT_EQ(result.Text(5, 1), rig.R().m_TekkinSeinou.m_nJudge ? "OK" : "OUT");
    EXPECT_TRUE(p.Enabled(RtfPage::IDC_PRINT));
    // Emptying the span: stored unset, recomputed, the results and output go.
    span.MoveTo(1, 2);
    span.Key(VK_DELETE);
    EXPECT_EQ(rig.R().m_ResRtf.m_dSpan[0], NO_VALUE);
    EXPECT_EQ(span.Text(1, 5), "");
    EXPECT_EQ(result.Text(1, 1), "");
    EXPECT_FALSE(p.Enabled(RtfPage::IDC_PRINT));
    EXPECT_TRUE(span.Type(1, 2, "2.000"));
    EXPECT_TRUE(p.Click(RtfPage::IDC_PRINT));
    EXPECT_TRUE(p.Click(RtfPage::IDC_WORD));
    d.Select(RtfHost::IDC_TAB, 1);
    DialogDriver s(*RtfHostOf(d).SiatuPage());
    EXPECT_EQ(s.Text(CHanSyousaiSiatuPage::IDC_U_LABEL), "プレートの幅                      u  ＝");
    EXPECT_EQ(s.Text(CHanSyousaiSiatuPage::IDC_FORMULA0), "b1{^2}");
    d.OK();
  });
  EXPECT_EQ(rig.Sent(UM_PRINT), 1);
  EXPECT_EQ(rig.Sent(UM_WORD), 1);
  EXPECT_DOUBLE_EQ(rig.R().m_ResRtf.m_dSpan[0], 2.0);
}

// Enter in the four input grids moves to the next cell to the right and
// keeps the focus in the grid; in an edit it moves the focus on; on a button
// it presses the button.
TEST(SyousaiRtfDlg, EnterStaysInTheGridsAndMovesOnElsewhere) {
  struct Case {
    int grid;
    long col, row, toCol, toRow;
  };
  const Case cases[] = {
      {RtfPage::IDC_SPAN, 1, 1, 2, 1},     {RtfPage::IDC_SPAN, 2, 2, 1, 3},  // on to the next row
      {RtfPage::IDC_MODEL, 2, 4, 1, 1},                                      // back to the first cell
      {RtfPage::IDC_SECTION, 9, 1, 10, 1}, {RtfPage::IDC_PRICES, 6, 1, 1, 1},
  };
  RtfRig rig;
  rig.env.desk->ScriptDialog(CHanHakonukiDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
  rig.Run([&](DialogDriver& d) {
    RtfPage& page = *RtfHostOf(d).DanmenPage();
    DialogDriver p(page);
    for (const Case& c : cases) {
      GridDriver g(page, c.grid);
      ASSERT_TRUE(g.MoveTo(c.col, c.row)) << c.grid;
      EXPECT_TRUE(g.Key(VK_RETURN));
      EXPECT_EQ(g.ActiveCol(), c.toCol) << c.grid << " " << c.col << "," << c.row;
      EXPECT_EQ(g.ActiveRow(), c.toRow) << c.grid << " " << c.col << "," << c.row;
      EXPECT_EQ(page.GetFocus(), g.Grid()) << c.grid;
      // Enter that reaches the page with a grid focused leaves it there.
      p.Enter();
      EXPECT_EQ(page.GetFocus(), g.Grid()) << c.grid;
      EXPECT_EQ(g.ActiveCol(), c.toCol) << c.grid;
    }
    ASSERT_TRUE(p.Focus(RtfPage::IDC_HAKONUKI));
    p.Enter();
    ASSERT_NE(page.GetFocus(), nullptr);
    EXPECT_EQ(page.GetFocus()->GetDlgCtrlID(), RtfPage::IDC_REF_HAKONUKI);
    p.Enter();  // the button "参考値"
    EXPECT_EQ(rig.env.Runs(CHanHakonukiDlg::IDD), 1);
    d.Cancel();
  });
}

TEST(SyousaiRtfDlg, NoMembersOneTabNoResults) {
  RtfRig rig(0);
  rig.Run([&](DialogDriver& d) {
    EXPECT_EQ(d.Dialog().Item<CTabCtrl>(RtfHost::IDC_TAB)->GetItemCount(), 1);
    RtfPage& page = *RtfHostOf(d).DanmenPage();
    DialogDriver p(page);
    EXPECT_EQ(GridDriver(page, RtfPage::IDC_RESULT).Text(1, 1), "");
    EXPECT_EQ(GridDriver(page, RtfPage::IDC_RESULT).Text(1, 2), "");
    EXPECT_FALSE(p.Enabled(RtfPage::IDC_PRINT));
    EXPECT_FALSE(p.Enabled(RtfPage::IDC_WORD));
    d.Cancel();
  });
}

TEST(SyousaiRtfDlg, CancelRestoresAfterEditsAndStandardSection) {
  RtfRig rig;
  const std::string before = facingtest::Store(rig.R(), facingtest::kCurrent);
  rig.env.desk->ScriptDialog(CHanWakuDlg::IDD, [](DialogDriver& d) { d.OK(); });
  rig.Run([&](DialogDriver& d) {
    RtfPage& page = *RtfHostOf(d).DanmenPage();
    DialogDriver p(page);
    EXPECT_TRUE(GridDriver(page, RtfPage::IDC_MODEL).Type(2, 1, "5"));
    EXPECT_EQ(rig.R().m_ResRtf.GetSpan(1), 5);
    EXPECT_TRUE(p.Click(RtfPage::IDC_STANDARD));
    EXPECT_TRUE(GridDriver(page, RtfPage::IDC_SPAN).Type(1, 2, "1.500"));
    d.Cancel();
  });
  EXPECT_EQ(rig.env.Runs(CHanWakuDlg::IDD), 1);
  EXPECT_EQ(facingtest::Store(rig.R(), facingtest::kCurrent), before);
}

}  // namespace

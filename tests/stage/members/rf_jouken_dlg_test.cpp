// The spec-and-conditions window of the default method (11217 with its pages
// 11508 and 11510), opened and closed through the stage: the checks of OK,
// what it writes into the stage-2 engine, the special part's range picked in
// the view, and one window per stage.
#include <gtest/gtest.h>

#include "core/stages/kikaku_hani.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"
#include "stage/members/rf_jouken_dlg.h"
#include "stage/members/rf_jouken_page.h"
#include "stage/members/rf_kikaku_page.h"
#include "platform/core/main_messages.h"
#include "platform/core/recording_dc.h"
#include "tests/stage/members/members_fixture.h"
#include "tests/support/view_fixture.h"

namespace {
using members_test::MembersCase;
using FD = CStage2_RfJoukenDlg;
using KP = CStage2_RfKikakuPage;
namespace m = members;

struct Window {
  MembersCase t;
  CStageManage manage;
  Window() {
    manage.SetCasePtr(t.slope.get());
    manage.SetKikaku(t.kikaku.get());
    manage.SetParts(&t.parts);
  }
  FD* Open() {
    manage.DirectCommand(UM_OPEN_RFJOUKEN_DLG);
    return manage.Stage2()->GetRfJoukenDlg();
  }
  void Close() { manage.DirectCommand(UM_CLOSE_RFJOUKEN_DLG); }
  bool Sent(UINT message, WPARAM w) { return t.env.Sent(message, w); }
};

// Opening twice makes one window; OK writes the ticked range and the special
// part and asks the stage to close it, which it then does.
TEST(SpecAndConditionsWindow, OneWindowOkWritesAndTheStageClosesIt) {
  Window w;
  FD* dlg = w.Open();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(w.Open(), dlg);
  EXPECT_EQ(w.manage.Stage2()->OnUseDragScroll(), 0);
  DialogDriver d(*dlg);
  EXPECT_EQ(d.Dialog().Item<CTabCtrl>(FD::IDC_TAB)->GetItemText(0), "補強材規格");
  EXPECT_EQ(d.Dialog().Item<CTabCtrl>(FD::IDC_TAB)->GetItemText(1), "補強材条件");
  EXPECT_TRUE(dlg->GetKikakuPage()->IsWindowVisible());
  EXPECT_FALSE(dlg->GetJoukenPage()->IsWindowVisible());
  DialogDriver p(*dlg->GetKikakuPage());
  GridDriver g(*dlg->GetKikakuPage(), m::IDC_SPEC_GRID);
  ASSERT_EQ(g.Grid()->GetMaxRows(), 2);
  g.Click(m::SPEC_PICK, 2);
  g.Choose(m::SPEC_FIRST, 2, 1);
  p.Click(KP::IDC_USE_PARTS);
  GridDriver parts(*dlg->GetKikakuPage(), KP::IDC_PARTS_GRID);
  EXPECT_EQ(parts.Text(KP::PARTS_NAME, 2), w.t.parts.GetPartsPeculiarZai(1)->m_strName);
  parts.Click(KP::PARTS_PICK, 2);
  d.OK();
  EXPECT_TRUE(w.Sent(UM_SET_MODIFIED, 1));
  EXPECT_TRUE(w.Sent(UM_CLOSE_RFJOUKEN_DLG, 1));
  CStg2Engine* e = w.t.engine();
  ASSERT_EQ(e->GetKikakuHaniSize(), 1);
  const CKikakuHani* r = e->GetKikakuHani(0);
  EXPECT_EQ(r->GetSyubetu(), "自穿孔ボルト");
  EXPECT_EQ(r->GetZaisitu(), "NNSロッド");
  EXPECT_EQ(r->GetYobikei1(), "R32");
  EXPECT_EQ(r->GetYobikei2(), "R32");
  EXPECT_EQ(e->GetUseParts(), 1);
  EXPECT_EQ(e->GetPartsSelect(), 1);
  EXPECT_EQ(e->GetPartsHani(), 0);
  w.Close();
  EXPECT_EQ(w.manage.Stage2()->GetRfJoukenDlg(), nullptr);
  EXPECT_EQ(w.manage.Stage2()->OnUseDragScroll(), 1);
  // Reopened, the stored range is ticked again.
  FD* again = w.Open();
  ASSERT_NE(again, nullptr);
  GridDriver g2(*again->GetKikakuPage(), m::IDC_SPEC_GRID);
  EXPECT_EQ(g2.Text(m::SPEC_PICK, 2), "1");
  EXPECT_EQ(g2.Text(m::SPEC_FIRST, 2), "R32");
  DialogDriver(*again).Cancel();
  EXPECT_TRUE(w.Sent(UM_CLOSE_RFJOUKEN_DLG, 2));
  w.Close();
}

// The checks of OK in their order, each keeping the window open; nothing
// reaches the engine until one passes.
TEST(SpecAndConditionsWindow, ChecksOfOk) {
  Window w;
  w.t.engine()->AddMatName("異形棒鋼", "SD345", "D13", "D13");
  FD* dlg = w.Open();
  DialogDriver d(*dlg);
  DialogDriver p(*dlg->GetKikakuPage());
  GridDriver g(*dlg->GetKikakuPage(), m::IDC_SPEC_GRID);
  g.Choose(m::SPEC_FIRST, 1, 2);
  d.OK();
  p.Click(KP::IDC_USE_PARTS);
  g.Choose(m::SPEC_FIRST, 1, 0);
  d.OK();
  GridDriver(*dlg->GetKikakuPage(), KP::IDC_PARTS_GRID).Click(KP::PARTS_PICK, 1);
  p.Click(KP::IDC_RANGE_Y);
  p.Select(KP::IDC_RANGE_KIND, 2);
  p.Fill(KP::IDC_Y1, "2.5");
  p.Fill(KP::IDC_Y2, "4.0");
  d.Click(FD::IDC_TAB);
  d.Select(FD::IDC_TAB, 1);  // the checks run whichever tab is current
  d.OK();
  ASSERT_EQ(w.t.env.Boxes(), 3u);
  EXPECT_EQ(w.t.env.Box(0), "呼び径の選択は、開始 ≦ 終了となるように設定してください。");
  EXPECT_EQ(w.t.env.Box(1), "特殊部品が選択されていません。");
  EXPECT_EQ(w.t.env.Box(2), "特殊部品の範囲指定で、Y座標の入力が正しくありません。\n確認してください。");
  EXPECT_FALSE(w.Sent(UM_CLOSE_RFJOUKEN_DLG, 1));
  EXPECT_EQ(w.t.engine()->GetUseParts(), 0);
  // Equal limits pass.
  p.Fill(KP::IDC_Y1, "4.0");
  d.OK();
  EXPECT_TRUE(w.Sent(UM_CLOSE_RFJOUKEN_DLG, 1));
  EXPECT_EQ(w.t.engine()->GetPartsHani(), 2);
  w.Close();
}

// Member rows with heads at y = 8, 4 and 0 under each range kind: the kind's
// engine code (3, 1, 2 for kinds 0, 1, 2), the rows that get the part, and
// the empty limit a kind needs refused instead of giving the part to no row
// (kind 0) or to every row (kind 1). Kind 2 without its lower limit gives the
// rows at or below the upper one, as the range check has it pass.
TEST(SpecAndConditionsWindow, RangeKindsOnWorkedMemberRows) {
  const struct {
    int kind;
    const char* y1;
    const char* y2;
    bool refused;
    int hani;
    bool at8, at4, at0;
  } rows[] = {
      {0, "5", "", false, 3, false, true, true},
      {1, "", "3", false, 1, true, true, false},
      {2, "6", "2", false, 2, false, true, false},
      {2, "5", "", false, 2, false, true, true},
      {0, "", "3", true, 0, false, false, false},
      {1, "5", "", true, 0, false, false, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.kind << " " << r.y1 << "/" << r.y2);
    Window w;
    FD* dlg = w.Open();
    DialogDriver p(*dlg->GetKikakuPage());
    p.Click(KP::IDC_USE_PARTS);
    GridDriver(*dlg->GetKikakuPage(), KP::IDC_PARTS_GRID).Click(KP::PARTS_PICK, 3);
    p.Click(KP::IDC_RANGE_Y);
    p.Select(KP::IDC_RANGE_KIND, r.kind);
    if (p.Enabled(KP::IDC_Y1)) p.Fill(KP::IDC_Y1, r.y1);
    if (p.Enabled(KP::IDC_Y2)) p.Fill(KP::IDC_Y2, r.y2);
    DialogDriver(*dlg).OK();
    CStg2Engine* e = w.t.engine();
    if (r.refused) {
      ASSERT_EQ(w.t.env.Boxes(), 1u);
      EXPECT_EQ(w.t.env.Box(0), "特殊部品の範囲指定で、Y座標の入力が正しくありません。\n確認してください。");
      EXPECT_EQ(e->GetUseParts(), 0);
    } else {
      EXPECT_EQ(w.t.env.Boxes(), 0u);
      EXPECT_EQ(e->GetPartsHani(), r.hani);
      EXPECT_EQ(e->GetPartsSelect(), 2);
      EXPECT_EQ(e->IsPartsTekiyo(8.0) != 0, r.at8);
      EXPECT_EQ(e->IsPartsTekiyo(4.0) != 0, r.at4);
      EXPECT_EQ(e->IsPartsTekiyo(0.0) != 0, r.at0);
    }
    w.Close();
  }
}

// Without a special part in use the limits a kind needs are not asked for.
TEST(SpecAndConditionsWindow, NoPartNoLimitsNeeded) {
  Window w;
  FD* dlg = w.Open();
  DialogDriver p(*dlg->GetKikakuPage());
  p.Click(KP::IDC_USE_PARTS);
  p.Click(KP::IDC_RANGE_Y);
  p.Select(KP::IDC_RANGE_KIND, 0);
  p.Click(KP::IDC_USE_PARTS);
  DialogDriver(*dlg).OK();
  EXPECT_EQ(w.t.env.Boxes(), 0u);
  EXPECT_EQ(w.t.engine()->GetUseParts(), 0);
  EXPECT_EQ(w.t.engine()->GetPartsHani(), 3);
  w.Close();
}

// In range mode a view click writes its y into the Y edit of the mouse
// target; with the conditions tab current, or with all rows, it does nothing.
TEST(SpecAndConditionsWindow, ViewClicksFillTheMouseTarget) {
  Window w;
  FD* dlg = w.Open();
  CStage2* stage = w.manage.Stage2();
  DialogDriver p(*dlg->GetKikakuPage());
  CDPoint first(12.0, 3.25), second(5.0, 7.5);
  stage->OnLButtonDown(nullptr, &first);
  EXPECT_EQ(p.Text(KP::IDC_Y1), "");
  EXPECT_EQ(p.Text(KP::IDC_Y2), "");
  p.Click(KP::IDC_USE_PARTS);
  GridDriver(*dlg->GetKikakuPage(), KP::IDC_PARTS_GRID).Click(KP::PARTS_PICK, 1);
  p.Click(KP::IDC_RANGE_Y);
  p.Select(KP::IDC_RANGE_KIND, 2);
  EXPECT_EQ(dlg->GetKikakuPage()->GetMouseTarget(), 2);
  stage->OnLButtonDown(nullptr, &first);
  EXPECT_DOUBLE_EQ(p.Value(KP::IDC_Y2), 3.25);
  p.Focus(KP::IDC_Y1);
  EXPECT_EQ(dlg->GetKikakuPage()->GetMouseTarget(), 1);
  stage->OnLButtonDown(nullptr, &second);
  EXPECT_DOUBLE_EQ(p.Value(KP::IDC_Y1), 7.5);
  DialogDriver(*dlg).Select(FD::IDC_TAB, 1);
  EXPECT_TRUE(dlg->GetJoukenPage()->IsWindowVisible());
  stage->OnLButtonDown(nullptr, &first);
  EXPECT_DOUBLE_EQ(p.Value(KP::IDC_Y1), 7.5);
  DialogDriver(*dlg).OK();
  EXPECT_DOUBLE_EQ(w.t.engine()->GetPartsHaniY1(), 7.5);
  EXPECT_DOUBLE_EQ(w.t.engine()->GetPartsHaniY2(), 3.25);
  w.Close();
}

// While the window is open the view draws its range lines (green, dotted,
// across the view, one per limit of the kind) instead of the engine's areas;
// a mouse move in range mode draws the rubber line in NOT-XOR, and the next
// one first draws the previous line again to take it away.
TEST(SpecAndConditionsWindow, RangeLinesAndRubberLine) {
  Window w;
  FD* dlg = w.Open();
  CStage2* stage = w.manage.Stage2();
  DialogDriver p(*dlg->GetKikakuPage());
  p.Click(KP::IDC_USE_PARTS);
  p.Click(KP::IDC_RANGE_Y);
  p.Select(KP::IDC_RANGE_KIND, 2);
  p.Fill(KP::IDC_Y1, "7.5");
  p.Fill(KP::IDC_Y2, "3.25");
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 30, 30, 0, 300, 300);
  auto lines = [&dc](int style, COLORREF colour, int rop) {
    size_t n = 0;
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Line))
      n += op.pen.style == style && op.pen.color == colour && op.rop2 == rop ? 1 : 0;
    return n;
  };
  stage->Draw(&view);
  EXPECT_EQ(lines(PS_DOT, RGB(0, 128, 0), R2_COPYPEN), 2u);
  CDPoint a(10, 5.0), b(10, 6.0);
  stage->OnMouseMove(&view, &a);
  EXPECT_EQ(lines(PS_SOLID, RGB(0, 0, 0), R2_NOTXORPEN), 1u);
  stage->OnMouseMove(&view, &b);
  EXPECT_EQ(lines(PS_SOLID, RGB(0, 0, 0), R2_NOTXORPEN), 3u);
  // With every member row there is no line to draw or pick.
  p.Click(KP::IDC_RANGE_ALL);
  stage->OnMouseMove(&view, &a);
  EXPECT_EQ(lines(PS_SOLID, RGB(0, 0, 0), R2_NOTXORPEN), 3u);
  DialogDriver(*dlg).Cancel();
  w.Close();
}

// A move of the mouse over the window itself (its frame or the page of the
// tab) takes the rubber line away: the view is redrawn and the next move in
// the view has no old line to erase.
TEST(SpecAndConditionsWindow, AMoveOverTheWindowRemovesTheRubberLine) {
  for (bool overPage : {false, true}) {
    SCOPED_TRACE(overPage);
    Window w;
    FD* dlg = w.Open();
    CStage2* stage = w.manage.Stage2();
    DialogDriver p(*dlg->GetKikakuPage());
    p.Click(KP::IDC_USE_PARTS);
    p.Click(KP::IDC_RANGE_Y);
    p.Select(KP::IDC_RANGE_KIND, 2);
    p.Fill(KP::IDC_Y1, "7.5");
    p.Fill(KP::IDC_Y2, "3.25");
    CRecordingDC dc;
    ViewInf view = testutil::MakeTestView(&dc, 0, 30, 30, 0, 300, 300);
    CDPoint a(10, 5.0), b(10, 6.0);
    stage->OnMouseMove(&view, &a);
    const size_t before = dc.OpsOf(DrawOp::Kind::Line).size();
    auto redraws = [&w] {
      int n = 0;
      for (const auto& m : w.t.env.ui->MainWindow()->Messages()) n += m.message == WM_COMMAND && m.wParam == ID_REDRAW_CASE;
      return n;
    };
    const int redrawn = redraws();
    CDialog& target = overPage ? static_cast<CDialog&>(*dlg->GetKikakuPage()) : static_cast<CDialog&>(*dlg);
    target.SendMessage(CDialog::WM_MOUSEMOVE, 0, 0);
    EXPECT_EQ(redraws(), redrawn + 1);
    stage->OnMouseMove(&view, &b);
    EXPECT_EQ(dc.OpsOf(DrawOp::Kind::Line).size(), before + 1);  // the new line only
    DialogDriver(*dlg).Cancel();
    w.Close();
  }
}

// The range line: kind 0 shows the upper-Y edit alone in the lower edit's
// place; kinds 1 and 2 put it back.
TEST(SpecAndConditionsWindow, RangeKindPlacesTheEdits) {
  Window w;
  FD* dlg = w.Open();
  CDialog& page = *dlg->GetKikakuPage();
  DialogDriver p(page);
  auto rect = [&page](int id) {
    CRect r;
    page.GetDlgItem(id)->GetWindowRect(&r);
    return r;
  };
  p.Click(KP::IDC_USE_PARTS);
  p.Click(KP::IDC_RANGE_Y);
  p.Select(KP::IDC_RANGE_KIND, 2);
  const CRect home = rect(KP::IDC_Y1), lower = rect(KP::IDC_Y2);
  EXPECT_GT(home.left, lower.left);
  EXPECT_TRUE(p.Visible(KP::IDC_Y1));
  EXPECT_TRUE(p.Visible(KP::IDC_BETWEEN));
  EXPECT_FALSE(p.Visible(KP::IDC_Y2_UNIT));
  p.Select(KP::IDC_RANGE_KIND, 0);
  EXPECT_EQ(rect(KP::IDC_Y1), lower);
  EXPECT_FALSE(p.Visible(KP::IDC_Y2));
  EXPECT_TRUE(p.Visible(KP::IDC_Y1_UNIT));
  EXPECT_TRUE(p.Visible(KP::IDC_HINT));
  p.Select(KP::IDC_RANGE_KIND, 1);
  EXPECT_EQ(rect(KP::IDC_Y1), home);
  EXPECT_FALSE(p.Visible(KP::IDC_Y1));
  EXPECT_TRUE(p.Visible(KP::IDC_Y2_UNIT));
  p.Click(KP::IDC_RANGE_ALL);
  EXPECT_FALSE(p.Enabled(KP::IDC_Y1));
  EXPECT_FALSE(p.Visible(KP::IDC_HINT));
  DialogDriver(*dlg).Cancel();
  w.Close();
}

// The conditions tab is the conditions page: loaded from the engine at
// start, saved by the frame's OK after the spec page.
TEST(SpecAndConditionsWindow, ConditionsTabSavesWithTheFrame) {
  Window w;
  w.t.SetSituation(2);
  w.t.engine()->Futyaku[2] = 0.6;
  FD* dlg = w.Open();
  DialogDriver c(*dlg->GetJoukenPage());
  EXPECT_EQ(c.Text(m::IDC_TAUC_LABEL), "仮設 τc =");
  EXPECT_DOUBLE_EQ(c.Value(m::IDC_TAUC), 0.6);
  EXPECT_FALSE(c.Visible(m::IDC_SAKUKOU_SITEI));
  c.Fill(m::IDC_TAUC, "1.1");
  DialogDriver(*dlg).OK();
  EXPECT_DOUBLE_EQ(w.t.engine()->Futyaku[2], 1.1);
  w.Close();
}

}  // namespace

// The explanations and cost breakdowns behind the "解説" buttons of the
// secondary-product pages: each button opens its dialog with its caption,
// headings and the rows the tables show; the two breakdowns with a further
// table open it from their own button.
#include <functional>
#include <vector>

#include "facing/dialogs/han_niji_cost_dlgs.h"
#include "facing/dialogs/han_niji_dlg.h"
#include "facing/dialogs/han_niji_pages.h"
#include "facing/dialogs/han_niji_una_dlg.h"
#include "facing/dialogs/han_page_scroller.h"
#include "facing/products/han_db_niji.h"
#include "tests/facing/dialogs/facing_dialog_env.h"

namespace {
using facing_dlg_test::Env;
using Sheet = CHanNijiSheetDlg;

// One expected cell: the control id of the grid, the position in it and the exact text. Rows of
// data count from 1, and an empty text demands that the cell is blank. The text pointer is not
// owned; the tables below give it string literals.
struct NijiCell {
  int grid;
  long col, row;  // row -1000: the heading row
  const char* text;
};

// One button press and what must come of it. The position serves both as the combo selection and
// as the page index, so the two have to stay in step. With an empty cell list only the caption and
// the opening itself are checked, as for dialog 1262.
struct NijiExplainCase {
  int position;  // the product's place in the editor's combo
  int button;
  UINT dialog;
  const char* caption;
  std::vector<NijiCell> cells;
};

// What a dialog's grids show at the cells of the case.
void ExpectCells(DialogDriver& e, const std::vector<NijiCell>& cells, UINT dialog) {
  // A case may mix cells of several grids, so the driver is made anew for each cell.
  for (const NijiCell& c : cells) {
    GridDriver g(e.Dialog(), c.grid);
    // The assertion must come before Text, which needs the grid. It leaves only this function, not
    // the calling script, so the caller still gets to its Cancel.
    ASSERT_NE(g.Grid(), nullptr) << dialog << " grid " << c.grid;
    EXPECT_EQ(g.Text(c.col, c.row), c.text) << dialog << " grid " << c.grid << " (" << c.col << ", " << c.row << ")";
  }
}

TEST(NijiExplain, EachButtonOpensItsTable) {
  // Most cases press the first explanation button of their page; the LL page has a button id of
  // its own.
  const int kExplain = CHanNijiPage::IDC_EXPLAIN1;
  const std::vector<NijiExplainCase> cases = {
      {22, kExplain, 1180, "解説：　クモの巣ネット工法の工事費内訳",
       {{Sheet::IDC_GRID_A, 4, -1000, "1m2当たり\nの価格"},
        {Sheet::IDC_GRID_A, 1, 1, "高強度ネット"},
        {Sheet::IDC_GRID_A, 2, 1, "ロール"},
        {Sheet::IDC_GRID_A, 3, 1, "572,250"},
        {Sheet::IDC_GRID_A, 4, 1, "7,085"},
        {Sheet::IDC_GRID_A, 5, 1, "－"},
        {Sheet::IDC_GRID_A, 6, 1, "1ロール/(3.5m×30m)、割増し係数は1.3とする"},
        {Sheet::IDC_GRID_A, 1, 4, "高強度ネット張工"},
        {Sheet::IDC_GRID_A, 3, 4, ""},  // a price the table does not give stays empty
        {Sheet::IDC_GRID_A, 1, 5, "合計"},
        {Sheet::IDC_GRID_A, 4, 5, "9,865"},
        {Sheet::IDC_GRID_A, 5, 5, "77(m2/日)"},
        {Sheet::IDC_GRID_B, 4, -1000, "ざぶとん材\n製品単価"},
        {Sheet::IDC_GRID_B, 1, 3, "CMPL-550"}}},
      {17, kExplain, 1234, "解説：　HDネット工法の工事費内訳",
       {{Sheet::IDC_GRID_A, 1, 6, "合計"},
        {Sheet::IDC_GRID_B, 2, -1000, "HDプレート\n製品単価"},
        {Sheet::IDC_GRID_B, 1, 1, "HDP-50"},
        {Sheet::IDC_GRID_B, 2, 1, "9,200"},
        {Sheet::IDC_GRID_B, 3, 1, "890"},
        {Sheet::IDC_GRID_B, 4, 1, "1,040(1日/100基)"},
        {Sheet::IDC_GRID_B, 5, 1, "1,300(1.25日/100基)"},
        {Sheet::IDC_GRID_B, 6, 1, "12,430"},
        {Sheet::IDC_GRID_B, 7, 1, "44(基/日)"},
        {Sheet::IDC_GRID_B, 1, 2, "HDP-75"},
        {Sheet::IDC_GRID_B, 2, 2, ""}}},
      {23, kExplain, 1305, "解説：　パワーネット工法の工事費内訳",
       {{Sheet::IDC_GRID_A, 6, -1000, "備考"},
        {Sheet::IDC_GRID_B, 3, -1000, "グラウンドマット\n製品単価"},
        {Sheet::IDC_GRID_B, 1, 1, "スパイクプレート"}}},
      {24, kExplain, 1239, "解説：　プレストネット工法の工事費内訳",
       {{Sheet::IDC_GRID_A, 2, -1000, "連結鋼棒\n製品単価"},
        {Sheet::IDC_GRID_A, 1, 3, "φ14.5 SNR490"},
        {Sheet::IDC_GRID_B, 6, -1000, "受圧板モルタル\n充填工"},
        {Sheet::IDC_GRID_B, 1, 1, "φ400"},
        {Sheet::IDC_GRID_B, 2, 1, "17,880"},
        {Sheet::IDC_GRID_B, 3, 1, "1,200"},
        {Sheet::IDC_GRID_B, 4, 1, "1,827(100基/日)"},
        {Sheet::IDC_GRID_B, 5, 1, "2,741(67基/日)"},
        {Sheet::IDC_GRID_B, 6, 1, "1,043(100基/日)"},
        {Sheet::IDC_GRID_B, 7, 1, "1,827(100基/日)"},
        {Sheet::IDC_GRID_B, 8, 1, "26,518"},
        {Sheet::IDC_GRID_B, 9, 1, "22(基/日)"},
        {Sheet::IDC_GRID_B, 1, 9, "□900"}}},
      {25, kExplain, 1240, "解説：　ユニットネット工法の工事費内訳",
       {{Sheet::IDC_GRID_B, 5, -1000, "頭部防錆材※"},
        {Sheet::IDC_GRID_B, 1, 1, "φ300"},
        {Sheet::IDC_GRID_C, 3, -1000, "CSナット"},
        {Sheet::IDC_GRID_C, 1, 6, "φ600"}}},
      {15, kExplain, 1364, "ＧＴＦ受圧板工法の工事費内訳",
       {{Sheet::IDC_GTF_PLATE, 4, -1000, "1基当たり\nの価格"},
        {Sheet::IDC_GTF_PLATE, 1, 1, "ＧＴＦ受圧板"},
        {Sheet::IDC_GTF_ANCHOR, 4, -1000, "1本当たり\nの価格"},
        {Sheet::IDC_GTF_ANCHOR, 1, 1, "ＧＴアンカーⅠ"},
        {Sheet::IDC_GTF_FRAME, 5, -1000, "1m2当たり\nの価格"},
        {Sheet::IDC_GTF_FRAME, 6, -1000, "1日当たり\nの施工量"},
        {Sheet::IDC_GTF_FRAME, 1, 6, "【1m当たり換算】"}}},
      {21, kExplain, 1419, "解説：　ウッド筋工（鉄筋挿入型）の工事費内訳",
       {{Sheet::IDC_GRID_A, 4, -1000, "1m当たりの価格"}, {Sheet::IDC_GRID_A, 1, 3, "施工量"}}},
      {16, kExplain, 1470, "解説： HALUパネル工法の工事費内訳",
       {{Sheet::IDC_HALU_STANDARD, 6, -1000, "1組当たり\nの価格"},
        {Sheet::IDC_HALU_STANDARD, 2, -1000, "規格"},
        {Sheet::IDC_HALU_JIG, 6, -1000, "1組当たり\nの価格"},
        {Sheet::IDC_HALU_JIG, 1, 1, "合計"}}},
      {18, CHanNijiLlhDlg::IDC_EXPLAIN, 1348, "解説：　LL補強土工法の単価設定方法",
       {{Sheet::IDC_LL_GRID, 2, -1000, "名称"},
        {Sheet::IDC_LL_GRID, 1, 1, "①"},
        {Sheet::IDC_LL_GRID, 2, 1, "鉄筋挿入工(市場単価)"},
        {Sheet::IDC_LL_GRID, 2, 6, "のり面工(頭部Co)"},
        {Sheet::IDC_LL_GRID, 2, 7, "合計"}}},
      {10, kExplain, 1262, "解説：　グリーンパネル", {}},
  };
  Env env;
  CHanDBNiji db;
  // A single editor session goes through all the cases, so each one also shows that the page
  // before it left the editor usable.
  env.desk->ScriptDialog(CHanNijiDlg::IDD, [&](DialogDriver& d) {
    auto& editor = static_cast<CHanNijiDlg&>(d.Dialog());
    for (const NijiExplainCase& c : cases) {
      ASSERT_TRUE(d.Select(CHanNijiDlg::IDC_PRODUCT, c.position)) << c.dialog;
      // Reset for each case, so a button that does nothing cannot pass on the strength of an
      // earlier one.
      bool ran = false;
      // The script captures c and ran by reference. That holds because the click further down runs
      // the dialog modally within the same pass of the loop.
      env.desk->ScriptDialog(c.dialog, [&](DialogDriver& e) {
        ran = true;
        // The caption is compared whole, including the full-width spaces; the HALU caption has an
        // ordinary space after its colon.
        EXPECT_EQ(e.Dialog().GetWindowText(), c.caption);
        ExpectCells(e, c.cells, c.dialog);
        e.Cancel();
      });
      DialogDriver page(*editor.Page(c.position));
      ASSERT_TRUE(page.Click(c.button)) << c.dialog;
      EXPECT_TRUE(ran) << c.dialog;
    }
    d.Cancel();
  });
  // Counted before the editor opens, so a message box raised by any of the buttons shows up as a
  // difference at the end.
  const size_t boxes = env.Boxes();
  db.NijiDlgShow(0);
  EXPECT_EQ(env.Boxes(), boxes);  // no not-built notice
}

// The wire type of the prestressed net has its own breakdown; the GTF and LL
// breakdowns open their further tables.
TEST(NijiExplain, TypesAndFurtherTables) {
  Env env;
  CHanDBNiji db;
  env.desk->ScriptDialog(CHanNijiDlg::IDD, [&](DialogDriver& d) {
    auto& editor = static_cast<CHanNijiDlg&>(d.Dialog());
    ASSERT_TRUE(d.Select(CHanNijiDlg::IDC_PRODUCT, 24));
    // The breakdown is chosen when the explanation button is pressed. The wire type therefore has
    // to be clicked first, or the page would open 1239, the table of the bar type.
    env.desk->ScriptDialog(1466, [](DialogDriver& e) {
      EXPECT_EQ(e.Dialog().GetWindowText(), "解説：　プレストネット工法の工事費内訳");
      ExpectCells(e,
                  {{Sheet::IDC_GRID_A, 2, -1000, "連結ﾜｲﾔｰ\n製品単価"},
                   {Sheet::IDC_GRID_A, 1, 2, "ワイヤーロープφ12"},
                   {Sheet::IDC_GRID_B, 9, -1000, "1日当たりの\n施工量(合計)"},
                   {Sheet::IDC_GRID_B, 1, 1, "φ400"},
                   {Sheet::IDC_GRID_B, 2, 1, ""},
                   {Sheet::IDC_GRID_B, 3, 1, "－"}},
                  1466);
      // The wire table has a single plate row, while the same grid in the bar type's dialog goes
      // on to at least row 9.
      EXPECT_EQ(GridDriver(e.Dialog(), Sheet::IDC_GRID_B).Grid()->GetMaxRows(), 1);
    });
    DialogDriver psn(*editor.Page(24));
    ASSERT_TRUE(psn.Click(CHanNijiPsnDlg::IDC_WIRE));
    ASSERT_TRUE(psn.Click(CHanNijiPage::IDC_EXPLAIN1));

    ASSERT_TRUE(d.Select(CHanNijiDlg::IDC_PRODUCT, 15));
    // Three dialogs are open at once here: the editor, 1364 and 1366. Each script registers the
    // next one before pressing the button that opens it, since that click does not return until
    // the inner dialog has closed.
    env.desk->ScriptDialog(1364, [&](DialogDriver& e) {
      env.desk->ScriptDialog(1366, [](DialogDriver& f) {
        EXPECT_EQ(f.Dialog().GetWindowText(), "GTフレーム工 内訳");
        ExpectCells(f,
                    {{Sheet::IDC_GEOGRID, 4, -1000, "1m当たり\nの価格"},
                     {Sheet::IDC_GEOGRID, 1, 2, "ＧＴフォームⅡ"},
                     {Sheet::IDC_ANCHOR2, 1, 1, "ＧＴアンカーⅡ"},
                     {Sheet::IDC_GRID_C, 4, -1000, "1m3当たり\nの価格"},
                     {Sheet::IDC_GRID_C, 1, 5, "吹付工"},
                     {Sheet::IDC_GRID_C, 6, 5, "積算資料より算出\n(直高45m以下、圧送距離150m以下)"},
                     {Sheet::IDC_GRID_C, 1, 6, "合計"}},
                    1366);
        // The two-line remark makes its row two lines high.
        CSpreadSheet60* g = GridDriver(f.Dialog(), Sheet::IDC_GRID_C).Grid();
        // Row 5 holds the remark with the line break checked above and row 4 serves as the
        // ordinary height. Comparing the two avoids tying the test to a pixel size.
        EXPECT_GT(g->RowHeightPixels(5), g->RowHeightPixels(4));
      });
      EXPECT_TRUE(e.Click(Sheet::IDC_GTF_DETAIL));
      e.Cancel();
    });
    DialogDriver gtf(*editor.Page(15));
    ASSERT_TRUE(gtf.Click(CHanNijiPage::IDC_EXPLAIN1));

    ASSERT_TRUE(d.Select(CHanNijiDlg::IDC_PRODUCT, 18));
    // Neither this script nor the one inside it ends its dialog; the test counts on the dialog
    // closing once its script has run out.
    env.desk->ScriptDialog(1348, [&](DialogDriver& e) {
      env.desk->ScriptDialog(1352, [](DialogDriver& f) {
        EXPECT_EQ(f.Dialog().GetWindowText(), "参考例");
        EXPECT_EQ(f.Text(Sheet::IDC_FIRST_LINE), "(例.　呼び径D19の場合)");
      });
      EXPECT_TRUE(e.Click(Sheet::IDC_LL_EXAMPLE));
    });
    DialogDriver ll(*editor.Page(18));
    ASSERT_TRUE(ll.Click(CHanNijiLlhDlg::IDC_EXPLAIN));
    d.Cancel();
  });
  db.NijiDlgShow(0);
  // Exactly one run each: a click that opened nothing or opened its dialog twice would both fail
  // here.
  for (UINT id : {1466u, 1364u, 1366u, 1348u, 1352u}) EXPECT_EQ(env.Runs(id), 1) << id;
}

// Where the page lies against the frame: 0 when its top is the frame's top,
// n when it is moved up by n pixels.
int PageOffset(CDialog& page, CWnd& frame) {
  // Both rectangles are in screen coordinates, so they can be subtracted directly. With the
  // frame's top at 100 and the page's top at 60 the result is 40.
  CRect p, f;
  page.GetWindowRect(&p);
  frame.GetWindowRect(&f);
  return f.top - p.top;
}

// The table of the unit net scrolls in its frame: the page is 440 dialog
// units high, 660 pixels (x 12 / 8); the frame 200, 300 pixels. The bar runs
// over 0 .. 659 with a page of 300, so the thumb stops at 660 - 300 = 360.
TEST(NijiExplain, UnitNetTableScrollsInItsFrame) {
  using Una = CHanKaisetuUnaDlg;
  Env env;
  CHanDBNiji db;
  // The checks sit in a script that runs only if the button opens the dialog; without this flag a
  // dead button would let the test pass.
  bool ran = false;
  env.desk->ScriptDialog(CHanNijiDlg::IDD, [&](DialogDriver& d) {
    ASSERT_TRUE(d.Select(CHanNijiDlg::IDC_PRODUCT, 25));
    env.desk->ScriptDialog(Una::IDD, [&](DialogDriver& e) {
      ran = true;
      auto& dlg = static_cast<Una&>(e.Dialog());
      EXPECT_EQ(dlg.GetWindowText(), "解説：　ユニットネット工法の受圧面積・許容設計荷重");
      // The table belongs to the scrolled page, not to the dialog around it, so the driver is
      // given the page.
      GridDriver g(dlg.Page(), CHanNijiUnaPage::IDC_GRID);
      EXPECT_EQ(g.Text(0, 1), "φ6.0-φ300");
      EXPECT_EQ(g.Text(0, 12), "φ7.8-φ600");
      EXPECT_EQ(g.Text(7, -1000), "SV×SH 2.0×2.0");
      EXPECT_EQ(g.Text(2, -999), "TA(kN)");
      EXPECT_EQ(g.Text(1, 1), "");  // the values are not the program's to invent
      CWnd& frame = *dlg.GetDlgItem(Una::IDC_FRAME);
      auto* bar = dlg.Item<CScrollBar>(Una::IDC_SCROLL);
      ASSERT_NE(bar, nullptr);
      // The page has to be a child of the frame for its moves to be relative to the frame.
      EXPECT_EQ(dlg.Page().GetParent(), &frame);
      EXPECT_EQ(dlg.Scroller().ContentHeight(), 660);
      SCROLLINFO si;
      bar->GetScrollInfo(&si);
      EXPECT_EQ(si.nMax, 659);
      EXPECT_EQ(si.nPage, 300u);
      EXPECT_EQ(bar->GetScrollPos(), 0);
      EXPECT_EQ(PageOffset(dlg.Page(), frame), 0);
      // GetWindowRect gives screen coordinates, but the wheel points are passed relative to the
      // dialog, so both rectangles are converted. The centre of the close button serves as a point
      // that is surely outside the frame.
      CRect f, close;
      frame.GetWindowRect(&f);
      dlg.ScreenToClient(&f);
      dlg.GetDlgItem(IDCANCEL)->GetWindowRect(&close);
      dlg.ScreenToClient(&close);
      const CPoint inside = f.CenterPoint(), outside = close.CenterPoint();
      // The position is the one expected after the action and builds on the steps before it, so
      // inserting or moving a step changes the numbers that follow.
      struct Step {
        const char* what;
        std::function<void()> act;
        int pos;
      };
      // The code and thumb are captured by value because the returned action runs after this call
      // has ended. The driver e is captured by reference, as it lives for the whole script.
      auto scroll = [&](UINT code, int thumb = 0) { return [&e, code, thumb] { e.Scroll(Una::IDC_SCROLL, code, thumb); }; };
      auto wheel = [&](short delta, CPoint at) { return [&e, delta, at] { e.Wheel(delta, at); }; };
      // A line moves by 1, a page by 10, and a wheel turn by 10 in the direction of its sign
      // whatever its size. So the first steps go 0, 10, 11, 10, 20, 30 and, with +240, back to 20.
      // Positions are then held within 0 and 360: a thumb at 1000 ends at 360, and a page up from
      // 5 ends at 0 and not at -5.
      const std::vector<Step> steps = {
          {"page down", scroll(SB_PAGEDOWN), 10},
          {"line down", scroll(SB_LINEDOWN), 11},
          {"line up", scroll(SB_LINEUP), 10},
          {"wheel down over the frame", wheel(-120, inside), 20},
          {"a small wheel turn is a whole step", wheel(-1, inside), 30},
          {"a large one too", wheel(240, inside), 20},
          {"wheel outside the frame", wheel(-120, outside), 20},
          {"thumb", scroll(SB_THUMBTRACK, 200), 200},
          {"thumb past the end stops at the last page", scroll(SB_THUMBPOSITION, 1000), 360},
          {"page down at the end", scroll(SB_PAGEDOWN), 360},
          {"wheel down at the end", wheel(-120, inside), 360},
          {"thumb near the top", scroll(SB_THUMBTRACK, 5), 5},
          {"page up stops at the top", scroll(SB_PAGEUP), 0},
          {"line up at the top", scroll(SB_LINEUP), 0},
          {"wheel up at the top", wheel(120, inside), 0},
      };
      for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(bar->GetScrollPos(), s.pos) << s.what;
        // The bar and the page are checked separately, since the thumb could move without the
        // content following it.
        EXPECT_EQ(PageOffset(dlg.Page(), frame), s.pos) << s.what;
      }
      e.Cancel();
    });
    DialogDriver page(*static_cast<CHanNijiDlg&>(d.Dialog()).Page(25));
    ASSERT_TRUE(page.Click(CHanNijiPage::IDC_EXPLAIN2));
    d.Cancel();
  });
  db.NijiDlgShow(0);
  EXPECT_TRUE(ran);
}

// A page shorter than its frame does not scroll: the bar's page is the
// whole content and its position stays 0 (page 50 units = 75 pixels in a
// frame of 300).
TEST(NijiExplain, ContentShorterThanTheFrameDoesNotScroll) {
  enum { kHost = 64101, kPage = 64102, kFrame = 100, kBar = 101 };
  // Registration takes the address of the template, so both are static and stay valid after the
  // test has returned.
  static const DialogTemplate host = {kHost, "scroll host", 240, 220,
                                      {{CtlKind::Static, kFrame, "", 7, 7, 200, 200},
                                       {CtlKind::ScrollBar, kBar, "", 207, 7, 10, 200}}};
  static const DialogTemplate short_page = {kPage, "", 200, 50, {{CtlKind::Static, 7, "short", 4, 4, 60, 10}}, DS_CHILD};
  plat::RegisterDialogTemplate(&host);
  plat::RegisterDialogTemplate(&short_page);
  Env env;
  CDialog dlg(kHost);
  CDialog page(kPage);
  CHanPageScroller scroller;
  // The host does no scrolling itself but hands both messages to the scroller. The handlers refer
  // to the local scroller, which therefore has to outlive the window; the window is destroyed at
  // the end of the test.
  dlg.OnMessage(WM_VSCROLL, [&](WPARAM w, LPARAM l) { return scroller.OnVScroll(w, l); });
  dlg.OnMessage(WM_MOUSEWHEEL, [&](WPARAM w, LPARAM l) { return scroller.OnMouseWheel(w, l); });
  ASSERT_TRUE(dlg.Create(kHost));
  // Attach looks up the frame and bar in the host, so the host must exist by now. The page is not
  // created separately here; Attach is given its template id.
  scroller.Attach(dlg, kFrame, kBar, page, kPage);
  auto* bar = dlg.Item<CScrollBar>(kBar);
  SCROLLINFO si;
  bar->GetScrollInfo(&si);
  EXPECT_EQ(scroller.ContentHeight(), 75);
  // The bar's page is cut down from the frame's 300 to the content's 75, which makes the last
  // position 75 - 75 = 0.
  EXPECT_EQ(si.nPage, 75u);
  DialogDriver e(dlg);
  // Page step, thumb and wheel are tried in turn, as each would otherwise move to a position above
  // 0.
  e.Scroll(kBar, SB_PAGEDOWN);
  e.Scroll(kBar, SB_THUMBTRACK, 40);
  e.Wheel(-120, CPoint(50, 50));
  EXPECT_EQ(bar->GetScrollPos(), 0);
  EXPECT_EQ(PageOffset(page, *dlg.GetDlgItem(kFrame)), 0);
  // The page goes first, while the host that contains it still exists.
  page.DestroyWindow();
  dlg.DestroyWindow();
}
}  // namespace

// The material list picker (4171) over the unit-price table's lists, and the
// material pictures (4179).
#include <gtest/gtest.h>

#include "estimate/dialogs/zairyou_dlg.h"
#include "estimate/dialogs/zairyou_itiran_dlg.h"
#include "estimate/master/tanka.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/format.h"
#include "platform/core/picture_standin.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using ZiDt = CZairyouItiranDlg;

// A table whose every list names itself in its first item.
CTanka ListedTanka() {
  CTanka t;
  for (int l = 0; l < CTankaZairyou::kGroups; ++l) {
    t.Zairyou.ZairyouList[l][0].SetData(Format("L%d", l), "規格", "個", 100 + l, 0, "備考");
  }
  t.Zairyou.ZairyouList[4][1].SetData("無償", "", "個", 0, 0, "");
  t.Zairyou.ZairyouList[4][2].SetData("未定", "", "個", -1, 0, "");
  return t;
}

struct ItiranRun {
  int result;
  int select;
};
ItiranRun RunItiran(CTanka& t, int kind, int highlight, std::function<void(DialogDriver&, GridDriver&)> script) {
  plat::ScopedHeadlessDesktop desk;
  desk->ScriptDialog(ZiDt::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), ZiDt::IDC_GRID);
    script(d, g);
  });
  ZiDt dlg;
  dlg.SetZairyouList(&t, kind, highlight);
  const int result = static_cast<int>(dlg.DoModal());
  return {result, dlg.GetSelectNo()};
}

// Each kind shows its list under its caption (kinds 5 and 10 the stored lists
// 9 and 4); a kind outside 1-12 shows an empty list and gives -1.
TEST(ZairyouItiranDlg, KindsShowTheirLists) {
  CTanka t = ListedTanka();
  struct Row {
    int kind;
    const char* first;
    const char* caption;
  } rows[] = {
      {1, "L0", "材料一覧（ビット）"},          {5, "L9", "材料一覧（角度調整台座）"},
      {6, "L5", "材料一覧（頭部プレート）"},    {10, "L4", "材料一覧（ナット）"},
      {11, "L10", "材料一覧（ヘッドキャップ）"}, {12, "L11", "材料一覧（防錆材）"},
      {0, "", "材料一覧"},                      {13, "", "材料一覧"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    const ItiranRun run = RunItiran(t, r.kind, 0, [&](DialogDriver& d, GridDriver& g) {
      EXPECT_EQ(d.Dialog().GetWindowText(), r.caption);
      EXPECT_EQ(g.Grid()->GetMaxRows(), 50);
      EXPECT_EQ(g.Text(1, 1), r.first);
      if (*r.first) { EXPECT_EQ(g.Text(5, 1), "備考"); }
      EXPECT_EQ(g.Text(4, GRID_HEADER), "単価（円）");
      d.Click(ZiDt::IDC_KETTEI);
    });
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(run.select, r.kind >= 1 && r.kind <= 12 ? 0 : -1);
  }
}

// Prices: -1 empty, 0 shown; every cell is locked.
TEST(ZairyouItiranDlg, PricesAndLocks) {
  CTanka t = ListedTanka();
  RunItiran(t, 10, 0, [](DialogDriver& d, GridDriver& g) {
    EXPECT_EQ(g.Text(4, 1), "104");
    EXPECT_EQ(g.Text(4, 2), "0");
    EXPECT_EQ(g.Text(4, 3), "");
    EXPECT_EQ(g.Text(1, 50), "");
    EXPECT_TRUE(sheet::GetLock(*g.Grid(), 1, 1));
    EXPECT_TRUE(sheet::GetLock(*g.Grid(), 4, 2));
    EXPECT_FALSE(g.Type(1, 1, "x"));
    d.Cancel();
  });
}

// Row 25 highlighted: yellow in columns 1-5, active, rows from 6 (25 - 19)
// shown; 決定 gives its 0-based index. Row 0 colours nothing and stays at the top.
TEST(ZairyouItiranDlg, HighlightedRowIsActiveAndVisible) {
  CTanka t = ListedTanka();
  const COLORREF yellow = RGB(255, 255, 192);
  ItiranRun run = RunItiran(t, 1, 25, [&](DialogDriver& d, GridDriver& g) {
    CSpreadSheet60& s = *g.Grid();
    for (long c = 1; c <= 5; ++c) EXPECT_EQ(sheet::GetBackColor(s, c, 25), yellow) << c;
    EXPECT_NE(sheet::GetBackColor(s, 1, 24), yellow);
    EXPECT_EQ(s.GetActiveRow(), 25);
    EXPECT_EQ(s.GetTopRow(), 6);
    d.Click(ZiDt::IDC_KETTEI);
  });
  EXPECT_EQ(run.result, IDOK);
  EXPECT_EQ(run.select, 24);  // an empty item: the caller takes it as it is
  run = RunItiran(t, 1, 0, [&](DialogDriver& d, GridDriver& g) {
    CSpreadSheet60& s = *g.Grid();
    EXPECT_NE(sheet::GetBackColor(s, 1, 1), yellow);
    EXPECT_EQ(s.GetTopRow(), 1);
    EXPECT_EQ(s.GetActiveRow(), 1);
    d.Click(ZiDt::IDC_MISIYOU);
  });
  EXPECT_EQ(run.result, IDOK);
  EXPECT_EQ(run.select, -1);
  run = RunItiran(t, 1, 3, [&](DialogDriver& d, GridDriver&) { d.Cancel(); });
  EXPECT_EQ(run.result, IDCANCEL);
}

// Enter chooses the active row as 決定 does, not the row the caller passed.
TEST(ZairyouItiranDlg, EnterChoosesTheActiveRow) {
  CTanka t = ListedTanka();
  for (bool inGrid : {true, false}) {
    SCOPED_TRACE(inGrid);
    const ItiranRun run = RunItiran(t, 1, 0, [&](DialogDriver& d, GridDriver& g) {
      ASSERT_TRUE(g.Click(2, 7));
      if (inGrid) g.Key(VK_RETURN);
      else d.Enter();
      EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(run.select, 6);
  }
}

// The pictures open on the first one, switch with the radio buttons, and
// open on the first one again; OK, Enter and Escape all close.
TEST(ZairyouDlg, OpensOnTheFirstPicture) {
  plat::ScopedHeadlessDesktop desk;
  for (int how = 0; how < 3; ++how) {
    desk->ScriptDialog(CZairyouDlg::IDD, [how](DialogDriver& d) {
      auto& dlg = static_cast<CZairyouDlg&>(d.Dialog());
      EXPECT_EQ(dlg.GetWindowText(), "材料説明図");
      EXPECT_EQ(dlg.GetSelect(), 0);
      EXPECT_EQ(d.Check(CZairyouDlg::IDC_KOUSEI), 1);
      auto* pic = dlg.Item<CControl>(CZairyouDlg::IDC_PICTURE);
      ASSERT_NE(pic, nullptr);
      EXPECT_EQ(pic->Picture().bitmapId, 4217);
      EXPECT_EQ(pic->Picture().margin, 2);
      EXPECT_TRUE(d.Click(CZairyouDlg::IDC_SYURUI));
      EXPECT_EQ(dlg.GetSelect(), 1);
      EXPECT_EQ(pic->Picture().bitmapId, 4218);
      EXPECT_EQ(d.Check(CZairyouDlg::IDC_KOUSEI), 0);
      if (how == 0) d.OK();
      else if (how == 1) d.Enter();
      else d.Escape();
      EXPECT_TRUE(d.Ended());
    });
    ZairyouPictureDlgShow();
  }
  ASSERT_EQ(desk->Dialogs().size(), 3u);
  EXPECT_EQ(plat::PictureTitle(4217), "補強材の構成材料の概略図");
}

}  // namespace

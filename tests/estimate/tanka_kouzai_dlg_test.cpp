// The steel and parts estimate-data dialogs (4119, 4300) behind
// CTanka::TankaKouzaiDlgShow and TankaPartsDlgShow: the type and price-unit
// rule of page 4120, what OK writes, materials picked from the material list
// (4171) or typed, "未使用", Cancel, and the 適用 flags of page 4301.
#include <gtest/gtest.h>

#include "estimate/dialogs/tanka_kouzai_dlg.h"
#include "estimate/dialogs/zairyou_dlg.h"
#include "estimate/dialogs/zairyou_itiran_dlg.h"
#include "estimate/master/tanka.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/format.h"
#include "platform/core/grid_driver.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using KzDt = CTankaKouzaiDlg;
using KzPg = CTankaKouzaiTankaPage;
using MtPg = CTankaMaterialPageDlg;

struct KouzaiEnv {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  CTanka tanka;
  KouzaiEnv() {
    // Every list names itself: item i of list l is "l-i" at 1000 l + i yen.
    for (int l = 0; l < CTankaZairyou::kGroups; ++l)
      for (int i = 0; i < 3; ++i)
        tanka.Zairyou.ZairyouList[l][i].SetData(Format("%d-%d", l, i), "規格", "個", 1000 * l + i, 7.5, "備考");
  }
  template <class Dlg>
  void Script(UINT idd, std::function<void(DialogDriver&, Dlg&)> script) {
    desk->ScriptDialog(idd, [script](DialogDriver& d) { script(d, static_cast<Dlg&>(d.Dialog())); });
  }
};
// The driver of the host's page (its tab selected first).
DialogDriver PageOf(CTankaDataHostDlg& host, DialogDriver& d, int tab) {
  d.Select(CTankaDataHostDlg::IDC_TAB, tab);
  return DialogDriver(*host.GetPage(tab));
}
bool GridLocked(CSpreadSheet60* g) {
  for (long c = 1; c <= g->GetMaxCols(); ++c)
    for (long r = 1; r <= g->GetMaxRows(); ++r)
      if (!sheet::GetLock(*g, c, r)) return false;
  return true;
}
bool GridOpen(CSpreadSheet60* g) {
  for (long c = 1; c <= g->GetMaxCols(); ++c)
    for (long r = 1; r <= g->GetMaxRows(); ++r)
      if (sheet::GetLock(*g, c, r)) return false;
  return true;
}

// "その他（概算適用外）" locks both steel grids and greys the price-unit group;
// a type of 0 or 1 opens the grid of the chosen price unit only.
TEST(TankaKouzaiDlg, TypeAndUnitRule) {
  KouzaiEnv t;
  CTankaKouzai k;
  k.KouzaiType = 2;
  t.Script<KzDt>(KzDt::IDD, [](DialogDriver& d, KzDt& host) {
    EXPECT_EQ(host.GetWindowText(), "鋼材の情報（概算工事費の算出用）");
    ASSERT_EQ(host.GetPageCount(), 2);
    EXPECT_EQ(host.Item<CTabCtrl>(CTankaDataHostDlg::IDC_TAB)->GetItemText(1), "鋼材情報２");
    DialogDriver p = PageOf(host, d, 0);
    auto* m = p.Dialog().Item<CSpreadSheet60>(KzPg::IDC_M_GRID);
    auto* hon = p.Dialog().Item<CSpreadSheet60>(KzPg::IDC_HON_GRID);
    EXPECT_EQ(p.Check(KzPg::IDC_TYPE_FIRST + 2), 1);
    EXPECT_TRUE(GridLocked(m));
    EXPECT_TRUE(GridLocked(hon));
    for (int id : {KzPg::IDC_UNIT_GROUP, KzPg::IDC_UNIT_M, KzPg::IDC_UNIT_HON}) EXPECT_FALSE(p.Enabled(id)) << id;
    struct Step {
      int click;
      bool mOpen, honOpen;
    } steps[] = {
        {KzPg::IDC_TYPE_FIRST, true, false},      // 標準タイプ, price per metre
        {KzPg::IDC_UNIT_HON, false, true},        // per piece
        {KzPg::IDC_TYPE_FIRST + 1, false, true},  // 自穿孔タイプ keeps the unit
        {KzPg::IDC_UNIT_M, true, false},
    };
    for (const Step& s : steps) {
      SCOPED_TRACE(s.click);
      EXPECT_TRUE(p.Click(s.click));
      EXPECT_TRUE(p.Enabled(KzPg::IDC_UNIT_GROUP));
      EXPECT_EQ(s.mOpen ? GridOpen(m) : GridLocked(m), true);
      EXPECT_EQ(s.honOpen ? GridOpen(hon) : GridLocked(hon), true);
    }
    EXPECT_FALSE(p.Visible(KzPg::IDC_TYPE_FIRST + 3));
    d.Cancel();
  });
  t.tanka.TankaKouzaiDlgShow(&k);
  EXPECT_EQ(k.KouzaiType, 2);  // cancelled
  ASSERT_EQ(t.desk->Dialogs().size(), 1u);
}

// A steel of one of the hidden types (3-6) keeps its type and unit through
// OK; the rule leaves the grids and the unit group as they are.
TEST(TankaKouzaiDlg, HiddenTypesPassThrough) {
  KouzaiEnv t;
  CTankaKouzai k;
  k.KouzaiType = 5;  // クモの巣ネット
  k.TankaTani = 1;
  t.Script<KzDt>(KzDt::IDD, [](DialogDriver& d, KzDt& host) {
    DialogDriver p = PageOf(host, d, 0);
    EXPECT_EQ(p.Check(KzPg::IDC_TYPE_FIRST + 5), 1);
    EXPECT_TRUE(p.Enabled(KzPg::IDC_UNIT_GROUP));
    EXPECT_TRUE(GridOpen(p.Dialog().Item<CSpreadSheet60>(KzPg::IDC_M_GRID)));
    d.Click(IDOK);
  });
  t.tanka.TankaKouzaiDlgShow(&k);
  EXPECT_EQ(k.KouzaiType, 5);
  EXPECT_EQ(k.TankaTani, 1);
}

// OK writes the radios, -1 as the third setting, "m" and 1.0 into the
// per-metre record, "本" into every per-piece record, lengths and prices
// (empty cells: no value and -1); Cancel leaves the list as it was.
TEST(TankaKouzaiDlg, OkWritesThePricesCancelNothing) {
  KouzaiEnv t;
  CTankaKouzai k;
  k.Yobi = 5;
  k.KouzaiM.SetData("異形棒鋼", "D19", "kg", 500, 3.0);
  k.KouzaiHon[0].SetData("異形棒鋼", "D19 L=2m", "m", 3000, 2.0);
  k.KouzaiHon[4].SetData("x", "y", "z", 9, 9.0);
  const CTankaKouzai before = k;
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    t.Script<KzDt>(KzDt::IDD, [ok](DialogDriver& d, KzDt& host) {
      DialogDriver p = PageOf(host, d, 0);
      GridDriver m(p.Dialog(), KzPg::IDC_M_GRID);
      GridDriver hon(p.Dialog(), KzPg::IDC_HON_GRID);
      EXPECT_EQ(m.Text(3, 1), "500");
      EXPECT_EQ(hon.Text(3, 1), "2.00");
      EXPECT_EQ(hon.Text(3, 2), "");
      EXPECT_TRUE(m.Type(3, 1, "650"));
      EXPECT_TRUE(p.Click(KzPg::IDC_UNIT_HON));
      EXPECT_TRUE(hon.Type(3, 2, "3.5"));
      EXPECT_TRUE(hon.Type(4, 2, "5200"));
      EXPECT_FALSE(hon.Type(3, 3, "100"));  // beyond 99.99
      ASSERT_TRUE(hon.SelectBlock(1, 5, 4, 5));
      EXPECT_TRUE(hon.Key(VK_DELETE));
      EXPECT_TRUE(hon.Key(VK_RETURN));  // Enter inside a page ends nothing
      EXPECT_FALSE(d.Ended());
      if (ok) d.Click(IDOK);
      else d.Click(IDCANCEL);
      EXPECT_TRUE(d.Ended());
    });
    t.tanka.TankaKouzaiDlgShow(&k);
    if (!ok) {
      EXPECT_EQ(k.TankaTani, before.TankaTani);
      EXPECT_EQ(k.KouzaiM.Tanka, 500);
      EXPECT_EQ(k.KouzaiHon[4].Meisyou, "x");
      continue;
    }
    EXPECT_EQ(k.KouzaiType, 0);
    EXPECT_EQ(k.TankaTani, 1);
    EXPECT_EQ(k.Yobi, -1);
    EXPECT_EQ(k.KouzaiM.Meisyou, "異形棒鋼");
    EXPECT_EQ(k.KouzaiM.Tani, "m");
    EXPECT_EQ(k.KouzaiM.Nagasa, 1.0);
    EXPECT_EQ(k.KouzaiM.Tanka, 650);
    EXPECT_EQ(k.KouzaiHon[0].Tani, "本");
    EXPECT_EQ(k.KouzaiHon[0].Nagasa, 2.0);
    EXPECT_EQ(k.KouzaiHon[1].Nagasa, 3.5);
    EXPECT_EQ(k.KouzaiHon[1].Tanka, 5200);
    EXPECT_EQ(k.KouzaiHon[4].Meisyou, "");
    EXPECT_EQ(k.KouzaiHon[4].Nagasa, NO_VALUE);
    EXPECT_EQ(k.KouzaiHon[4].Tanka, -1);
    for (const CDataKouzai& h : k.KouzaiHon) EXPECT_EQ(h.Tani, "本");
  }
}

// Each role's "選択" opens the material list of its kind (both bits the bit
// list, the angle base kind 5 = list 9, the nut kind 10 = list 4).
TEST(TankaKouzaiDlg, EachRolePicksFromItsList) {
  KouzaiEnv t;
  CTankaKouzai k;
  std::vector<CString> captions;
  for (int role = 0; role < CTankaKouzai::kFuzokuCount; ++role)
    t.Script<CZairyouItiranDlg>(CZairyouItiranDlg::IDD, [&](DialogDriver& d, CZairyouItiranDlg& dlg) {
      captions.push_back(dlg.GetWindowText());
      d.Click(CZairyouItiranDlg::IDC_KETTEI);  // the first item
    });
  t.Script<KzDt>(KzDt::IDD, [&](DialogDriver& d, KzDt& host) {
    DialogDriver p = PageOf(host, d, 1);
    for (int role = 0; role < CTankaKouzai::kFuzokuCount; ++role) {
      int grid = 0;
      long row = 0;
      MtPg::PlaceOfRole(role, &grid, &row);
      GridDriver g(p.Dialog(), grid);
      EXPECT_EQ(sheet::GetButtonTextStr(*g.Grid(), 5, row), "選択");
      EXPECT_TRUE(g.Click(5, row)) << role;
    }
    d.Click(IDOK);
  });
  t.tanka.TankaKouzaiDlgShow(&k);
  const char* expected[] = {"ビット", "ビット", "カップラー", "シース", "スペーサー", "角度調整台座", "頭部プレート",
                            "部品1", "部品2", "部品3", "ナット", "ヘッドキャップ", "防錆材"};
  const int lists[] = {0, 0, 1, 2, 3, 9, 5, 6, 7, 8, 4, 10, 11};
  ASSERT_EQ(captions.size(), 13u);
  for (int role = 0; role < 13; ++role) {
    EXPECT_EQ(captions[role], Format("材料一覧（%s）", expected[role])) << role;
    EXPECT_EQ(k.Fuzoku[role].Meisyou, Format("%d-0", lists[role])) << role;
    EXPECT_EQ(k.Fuzoku[role].Tanka, 1000 * lists[role]) << role;
    // The material's real value and note go back to their defaults.
    EXPECT_EQ(k.Fuzoku[role].Suuti, NO_VALUE);
    EXPECT_EQ(k.Fuzoku[role].Bikou, "");
  }
}

// A pick then typed over is stored with the typed texts; "未使用" empties a
// material; a cancelled pick changes nothing; Cancel of the host leaves the
// list as it was after picks; "材料説明図" opens the pictures.
TEST(TankaKouzaiDlg, PicksTypingUnusedAndCancel) {
  KouzaiEnv t;
  CTankaKouzai k;
  k.Fuzoku[CTankaKouzai::kSheath].SetData("旧シース", "φ30", "m", 300, 1.0, "");
  k.Fuzoku[CTankaKouzai::kNut].SetData("旧ナット", "M22", "個", 200, NO_VALUE, "");
  const CTankaKouzai before = k;
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    // Coupler: the third item; sheath: "未使用"; nut: cancelled.
    t.Script<CZairyouItiranDlg>(CZairyouItiranDlg::IDD, [](DialogDriver& d, CZairyouItiranDlg&) {
      GridDriver g(d.Dialog(), CZairyouItiranDlg::IDC_GRID);
      ASSERT_TRUE(g.Click(2, 3));
      d.Click(CZairyouItiranDlg::IDC_KETTEI);
    });
    t.Script<CZairyouItiranDlg>(CZairyouItiranDlg::IDD,
                                [](DialogDriver& d, CZairyouItiranDlg&) { d.Click(CZairyouItiranDlg::IDC_MISIYOU); });
    t.Script<CZairyouItiranDlg>(CZairyouItiranDlg::IDD, [](DialogDriver& d, CZairyouItiranDlg&) { d.Cancel(); });
    t.Script<CZairyouDlg>(CZairyouDlg::IDD, [](DialogDriver& d, CZairyouDlg&) { d.OK(); });
    t.Script<KzDt>(KzDt::IDD, [ok](DialogDriver& d, KzDt& host) {
      DialogDriver p = PageOf(host, d, 1);
      GridDriver bolt(p.Dialog(), MtPg::IDC_BOLT_GRID);
      GridDriver sime(p.Dialog(), MtPg::IDC_SIMETUKE_GRID);
      EXPECT_TRUE(bolt.Click(5, 3));
      EXPECT_EQ(bolt.Text(1, 3), "1-2");
      EXPECT_EQ(bolt.Text(4, 3), "1002");
      EXPECT_TRUE(bolt.Type(2, 3, "手入力"));
      EXPECT_TRUE(bolt.Click(5, 4));
      EXPECT_EQ(bolt.Text(1, 4), "");
      EXPECT_EQ(bolt.Text(4, 4), "");
      EXPECT_TRUE(sime.Click(5, 6));
      EXPECT_EQ(sime.Text(1, 6), "旧ナット");
      EXPECT_TRUE(p.Click(MtPg::IDC_PICTURES));
      if (ok) d.Click(IDOK);
      else d.Click(IDCANCEL);
    });
    t.tanka.TankaKouzaiDlgShow(&k);
    if (!ok) {
      EXPECT_TRUE(k.IsSame(before));
      continue;
    }
    const CDataZairyou& coupler = k.Fuzoku[CTankaKouzai::kKappler];
    EXPECT_EQ(coupler.Meisyou, "1-2");
    EXPECT_EQ(coupler.Kikaku, "手入力");
    EXPECT_EQ(coupler.Tanka, 1002);
    const CDataZairyou& sheath = k.Fuzoku[CTankaKouzai::kSheath];
    EXPECT_EQ(sheath.Meisyou, "");
    EXPECT_EQ(sheath.Tani, "");
    EXPECT_EQ(sheath.Tanka, -1);
    EXPECT_EQ(k.Fuzoku[CTankaKouzai::kNut].Meisyou, "旧ナット");
  }
  EXPECT_EQ(t.desk->Dialogs().back().templateId, static_cast<UINT>(KzDt::IDD));
}

// Page 4301: a cleared 適用 box locks its row (grey) but keeps its texts and
// is stored with flag 0; ticking it opens the row (the role cell pale blue);
// picks keep the flag.
TEST(TankaPartsDlg, ApplyFlagsLockTheirRows) {
  KouzaiEnv t;
  CTankaParts parts;
  parts.Parts[0].SetData(1, "特殊ビット", "φ65", "個", 4000, "");
  parts.Parts[6].SetData(0, "特殊プレート", "150角", "枚", 2500, "");
  const COLORREF grey = RGB(208, 208, 208), blue = RGB(241, 240, 255), white = RGB(255, 255, 255);
  t.Script<CZairyouItiranDlg>(CZairyouItiranDlg::IDD,
                              [](DialogDriver& d, CZairyouItiranDlg&) { d.Click(CZairyouItiranDlg::IDC_KETTEI); });
  t.Script<CTankaPartsDlg>(CTankaPartsDlg::IDD, [&](DialogDriver& d, CTankaPartsDlg& host) {
    EXPECT_EQ(host.GetWindowText(), "部品の情報（概算工事費の算出用）");
    ASSERT_EQ(host.GetPageCount(), 1);
    EXPECT_EQ(host.Item<CTabCtrl>(CTankaDataHostDlg::IDC_TAB)->GetItemText(0), "鋼材情報２");
    DialogDriver p = PageOf(host, d, 0);
    GridDriver bolt(p.Dialog(), MtPg::IDC_BOLT_GRID);
    GridDriver sime(p.Dialog(), MtPg::IDC_SIMETUKE_GRID);
    CSpreadSheet60& b = *bolt.Grid();
    CSpreadSheet60& s = *sime.Grid();
    EXPECT_EQ(bolt.Text(2, 1), "ﾋﾞｯﾄ(土砂)");
    EXPECT_EQ(sime.Text(2, 2), "頭部ﾌﾟﾚｰﾄ");
    // Row 2 of the tightening grid (頭部ﾌﾟﾚｰﾄ) is off: locked and grey, its texts kept.
    EXPECT_EQ(sime.Text(3, 2), "特殊プレート");
    EXPECT_TRUE(sheet::GetLock(s, 3, 2));
    EXPECT_TRUE(sheet::GetLock(s, 7, 2));
    EXPECT_EQ(sheet::GetBackColor(s, 2, 2), grey);
    EXPECT_FALSE(sime.Type(3, 2, "x"));
    EXPECT_EQ(sheet::GetBackColor(b, 2, 1), blue);
    EXPECT_EQ(sheet::GetBackColor(b, 3, 1), white);
    // Clearing the bit's box locks its row; ticking the plate's opens it.
    EXPECT_TRUE(bolt.Click(1, 1));
    EXPECT_TRUE(sheet::GetLock(b, 4, 1));
    EXPECT_EQ(sheet::GetBackColor(b, 5, 1), grey);
    EXPECT_TRUE(sime.Click(1, 2));
    EXPECT_FALSE(sheet::GetLock(s, 3, 2));
    EXPECT_EQ(sheet::GetBackColor(s, 2, 2), blue);
    // An applied row picks: the flag stays.
    EXPECT_TRUE(sime.Click(7, 2));
    EXPECT_EQ(sime.Text(3, 2), "5-0");
    d.Click(IDOK);
  });
  t.tanka.TankaPartsDlgShow(&parts);
  EXPECT_EQ(parts.Parts[0].Tekiyou, 0);
  EXPECT_EQ(parts.Parts[0].Meisyou, "特殊ビット");
  EXPECT_EQ(parts.Parts[0].Tanka, 4000);
  EXPECT_EQ(parts.Parts[6].Tekiyou, 1);
  EXPECT_EQ(parts.Parts[6].Meisyou, "5-0");
  EXPECT_EQ(parts.Parts[6].Tanka, 5000);
  EXPECT_EQ(parts.Parts[12].Tekiyou, 0);
  EXPECT_EQ(parts.Parts[12].Tanka, -1);
}

// A launcher without a list opens nothing.
TEST(TankaKouzaiDlg, NoListNoDialog) {
  KouzaiEnv t;
  t.tanka.TankaKouzaiDlgShow(nullptr);
  t.tanka.TankaPartsDlgShow(nullptr);
  EXPECT_TRUE(t.desk->Dialogs().empty());
  EXPECT_TRUE(t.ui->Shown().empty());
}

}  // namespace

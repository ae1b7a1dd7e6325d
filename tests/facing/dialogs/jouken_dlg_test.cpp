// The facing-conditions dialog: its tab sets per facing kind, the switch, OK
// with and without a chosen size, Cancel, and the facing-type, acting-force
// and prest-net pages it hosts.
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_tikei.h"
#include "facing/dialogs/han_jouken_dlg.h"
#include "facing/dialogs/han_jouken_frm_seinou_dlgs.h"
#include "facing/dialogs/han_net_slope_page.h"
#include "facing/dialogs/han_jouken_psn_dlgs.h"
#include "facing/dialogs/han_jouken_sayou_dlgs.h"
#include "facing/dialogs/han_jouken_syurui_dlg.h"
#include "facing/dialogs/han_ref_fixed_dlgs.h"
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/jouken_dlg_rig.h"
#include "tests/facing/facing_test_util.h"

namespace {
using facing_dlg_test::Env;
using JDlg = CHanJoukenDlg;
using SyuruiPg = CHanJoukenSyuruiDlg;

// Serializes the conditions into memory and returns the bytes, so one comparison covers the whole
// object. The tests use it to show that a refused OK or a Cancel changed nothing, and that an
// accepted OK stored exactly the working copy.
std::string StoredJouken(CHanJouken& j) {
  CMemFile f;
  {
    // The archive lives in its own scope because a CArchive can hold buffered output until it is
    // closed; reading the bytes while it still exists could miss the tail.
    CArchive ar(&f, CArchive::store);
    j.Serialize(ar, facingtest::kCurrent);
  }
  return f.GetBytes();
}

// The dialog on a kind whose three frames use one design method.
struct JoukenRig : facing_dlg_test::JoukenDlgRig {
  // The method goes into all three frames, so a test that switches from one frame kind to another
  // does not change the design method by accident.
  explicit JoukenRig(int kind, int calc = 1, int method = 0) : JoukenDlgRig(kind, calc) {
    jouken.m_Waku.m_nKeisan = jouken.m_Daik.m_nKeisan = jouken.m_Rtf.m_nKeisan = method;
  }
};

// Walks one open dialog through a change of method, a change of kind and the way back. The steps
// build on each other: the list expected at the end is the one with the changed method, which
// shows that the detour through kind 12 did not reset it.
TEST(JoukenDlg, TabSetsFollowTheKindAndTheMethod) {
  JoukenRig rig(0);
  rig.Open();
  const std::vector<CString> frame = {"作用力", "のり面工の選択", "検討規格", "作用荷重", "ﾓｰﾒﾝﾄ・せん断", "部材強度・安全係数", "形状の設定"};
  EXPECT_EQ(rig.Tabs(), frame);
  EXPECT_EQ(rig.dlg.CurrentPage(), 1027u);
  // Tab 5 is the one whose page depends on the method: 1122 here, and 1034 once IDC_KYOYOU has
  // been clicked. The label and the page are checked separately, since one could change without
  // the other.
  ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 5));
  EXPECT_EQ(rig.dlg.CurrentPage(), 1122u);
  ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 1));
  DialogDriver page = rig.PageDriver(SyuruiPg::IDD);
  ASSERT_TRUE(page.Click(SyuruiPg::IDC_KYOYOU));
  std::vector<CString> kyoyou = frame;
  kyoyou[5] = "許容応力度";
  EXPECT_EQ(rig.Tabs(), kyoyou);
  // The tabs are rebuilt while the user is working on tab 1, so the selection has to stay there.
  EXPECT_EQ(rig.d.Selection(JDlg::IDC_TAB), 1);
  // Frame to sprayed facing: three tabs; back: 3 to 6 again.
  ASSERT_TRUE(page.Click(SyuruiPg::kButtonIds[3]));
  EXPECT_EQ(rig.Tabs(), (std::vector<CString>{"作用力", "のり面工の選択", "検討規格"}));
  // The kind is already in the working copy although the page has not been left; the tab set could
  // not follow the click otherwise.
  EXPECT_EQ(rig.dlg.Working().m_nKindHan, 12);
  ASSERT_TRUE(page.Click(SyuruiPg::kButtonIds[0]));
  EXPECT_EQ(rig.Tabs(), kyoyou);
  ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 5));
  EXPECT_EQ(rig.dlg.CurrentPage(), 1034u);
}

// Each row gives a kind, its complete tab list in order and the page shown on opening. Kind 24 is
// the one here that opens on 1314 instead of 1027.
TEST(JoukenDlg, OwnSetsOfTheBoundKinds) {
  struct Case {
    int kind;
    std::vector<CString> tabs;
    UINT first;
  };
  const Case cases[] = {
      {24, {"作用力", "検討規格", "崩壊土の中抜け", "崩壊土の範囲", "高強度ネット"}, 1314},
      {25, {"作用力", "検討規格", "ＧＴフレーム形状", "中抜け条件1", "中抜け条件2"}, 1027},
      {19, {"作用力", "検討規格", "プレストネット"}, 1027},
      {9, {"作用力", "検討規格", "崩壊土の中抜け", "高強度ネット"}, 1027},
      {18, {"作用力", "検討規格", "崩壊土の中抜け", "HDネット"}, 1027},
      {37, {"作用力", "検討規格"}, 1027},
      {29, {"作用力", "のり面工の選択", "検討規格"}, 1027},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The switch starts off, so a dialog that forced it on for a bound kind would fail the last
    // check of the loop.
    JoukenRig rig(c.kind, 0);
    rig.Open();
    EXPECT_EQ(rig.Tabs(), c.tabs);
    EXPECT_EQ(rig.dlg.CurrentPage(), c.first);
    // The switch of a kind bound to its method is greyed and keeps its state.
    EXPECT_EQ(rig.d.Enabled(JDlg::IDC_CALC), !JDlg::IsBoundKind(c.kind));
    EXPECT_EQ(rig.d.Check(JDlg::IDC_CALC), 0);
  }
}

// A refused OK has to do four things: keep the dialog open, show kNoSelection, move to the sizes
// tab and leave the caller's conditions alone. The sizes page is 1116 for each case, but it sits
// on tab 1 for kind 25, which has no type tab, and on tab 2 for kinds 0 and 12.
TEST(JoukenDlg, OkWithoutASizeStaysOnTheSizesTab) {
  struct Case {
    int kind;
    int tab;
  };
  for (const Case& c : {Case{0, 2}, Case{25, 1}, Case{12, 2}}) {
    SCOPED_TRACE(c.kind);
    JoukenRig rig(c.kind);
    // Choices are kept in two places, as ticks on the frame rows and as flags in m_Use. Both are
    // cleared so that each of the three kinds starts with nothing chosen.
    for (CDataWaku& row : rig.jouken.m_Waku.m_AryWaku.m_Data) row.m_bKentou = 0;
    for (int i = 0; i < CHanUse::kFlags; ++i) rig.jouken.m_Use.m_nFlag[i] = 0;
    // Taken after the clearing and before the dialog opens, so any later difference comes from the
    // dialog.
    const std::string before = StoredJouken(rig.jouken);
    rig.Open();
    rig.d.OK();
    EXPECT_FALSE(rig.d.Ended());
    EXPECT_EQ(rig.env.LastBox(), JDlg::kNoSelection);
    EXPECT_EQ(rig.d.Selection(JDlg::IDC_TAB), c.tab);
    EXPECT_EQ(rig.dlg.CurrentPage(), 1116u);
    EXPECT_EQ(StoredJouken(rig.jouken), before);
    EXPECT_EQ(rig.Modified(), 0);
    // With the switch off the same conditions are accepted.
    if (rig.d.Enabled(JDlg::IDC_CALC)) {
      ASSERT_TRUE(rig.d.Click(JDlg::IDC_CALC));
      rig.d.OK();
      EXPECT_TRUE(rig.d.Ended());
      EXPECT_EQ(rig.jouken.m_bCalc, 0);
      // One message, not two: the refused OK before it must not have reported a modification.
      EXPECT_EQ(rig.Modified(), 1);
    }
  }
}

// Makes the same edits twice and ends them once with OK and once with Cancel, so the way the
// dialog is closed is the only difference between the two results.
TEST(JoukenDlg, OkWritesTheWorkingCopyAndCancelNothing) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    JoukenRig rig(0);
    // With the switch on, OK needs at least one chosen size; without this tick it would stay on
    // the sizes tab and never reach the write.
    rig.jouken.m_Waku.m_AryWaku.m_Data[0].m_bKentou = 1;
    const std::string before = StoredJouken(rig.jouken);
    rig.Open();
    // Page 1027: To = Td; page 1030: concrete; page 1314 is not on a frame's tabs.
    ASSERT_TRUE(rig.PageDriver(CHanJoukenSayouDlg::IDD).Click(CHanJoukenSayouDlg::IDC_TO_TD));
    ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 1));
    ASSERT_TRUE(rig.PageDriver(SyuruiPg::IDD).Select(SyuruiPg::IDC_MATERIAL, 1));
    // Moving on saves the type page, so both edited pages are in the working copy before the
    // dialog is closed.
    ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 6));
    if (ok) {
      rig.d.OK();
      EXPECT_EQ(rig.d.Result(), IDOK);
      // Equality with the working copy alone would also hold if both objects had missed the edits,
      // so the two edited fields are checked by value as well.
      CHanJouken expected = rig.dlg.Working();
      EXPECT_EQ(StoredJouken(rig.jouken), StoredJouken(expected));
      EXPECT_EQ(rig.jouken.m_bToTd, 1);
      EXPECT_EQ(rig.jouken.m_Daik.m_nZairyou, 1);
      EXPECT_EQ(rig.Modified(), 1);
    } else {
      rig.d.Cancel();
      EXPECT_EQ(StoredJouken(rig.jouken), before);
      EXPECT_EQ(rig.Modified(), 0);
    }
  }
}

// There is no rig here because the manager creates the dialog itself. The script therefore has to
// be registered before HanJoukenDlgShow, and it does its work while that call runs.
TEST(JoukenDlg, TheManagerOpensItOnTheCaseConditions) {
  Env env;
  CHanManager m;
  m.m_Jouken.m_nKindHan = 24;
  m.m_Jouken.m_bCalc = 1;
  // The switch is on, so kind 24 needs one chosen entry for the scripted OK to be accepted.
  m.m_Jouken.m_Use.SetFlag(24, 0, 1);
  // Filled in by the script and checked after the call; it stays 0 if the dialog never ran.
  UINT first = 0;
  env.desk->ScriptDialog(JDlg::IDD, [&](DialogDriver& d) {
    first = static_cast<JDlg&>(d.Dialog()).CurrentPage();
    DialogDriver page(*static_cast<JDlg&>(d.Dialog()).Page(CHanJoukenPwnSayouDlg::IDD));
    // No tab is changed between this entry and OK, so the 12 can reach the manager's conditions
    // only if OK also saves the page on show.
    EXPECT_TRUE(page.Fill(CHanJoukenPwnSayouDlg::IDC_V, "12"));
    d.OK();
  });
  m.HanJoukenDlgShow();
  EXPECT_EQ(first, 1314u);
  EXPECT_EQ(m.m_Jouken.m_Niji.m_Pwn.V, 12.0);
}

// ---- 1030 ----

TEST(SyuruiPage, KindsWithoutAButtonAndTheRtFrame) {
  JoukenRig rig(4);
  rig.Open();
  ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 1));
  DialogDriver page = rig.PageDriver(SyuruiPg::IDD);
  // Kind 4 has no button of its own and is shown under the first one. After the page has been left
  // the working copy holds kind 0, the kind of that button.
  EXPECT_EQ(page.Check(SyuruiPg::kButtonIds[0]), 1);  // "のり枠工"
  ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 0));
  EXPECT_EQ(rig.dlg.Working().m_nKindHan, 0);

  JoukenRig rt(0, 1, 1);
  // Material and method start at 1 in all three frames, so the zeros expected at the end can only
  // come from choosing the third button.
  rt.jouken.m_Waku.m_nZairyou = rt.jouken.m_Daik.m_nZairyou = rt.jouken.m_Rtf.m_nZairyou = 1;
  rt.Open();
  ASSERT_TRUE(rt.d.Select(JDlg::IDC_TAB, 1));
  DialogDriver p = rt.PageDriver(SyuruiPg::IDD);
  EXPECT_TRUE(p.Visible(SyuruiPg::IDC_KYOYOU));
  ASSERT_TRUE(p.Click(SyuruiPg::kButtonIds[2]));
  EXPECT_FALSE(p.Visible(SyuruiPg::IDC_KYOYOU));
  EXPECT_FALSE(p.Visible(SyuruiPg::IDC_MATERIAL));
  EXPECT_TRUE(p.Visible(SyuruiPg::IDC_MATERIAL_FIXED));
  ASSERT_TRUE(rt.d.Select(JDlg::IDC_TAB, 0));
  const CHanJouken& w = rt.dlg.Working();
  EXPECT_EQ(w.m_nKindHan, 23);
  // The three frames have different types, and the list needs one pointer type, hence the casts to
  // their common base. All three are reset, not just the frame that kind 23 uses.
  for (const CHanJoukenFrm* f : {static_cast<const CHanJoukenFrm*>(&w.m_Waku), static_cast<const CHanJoukenFrm*>(&w.m_Daik),
                                 static_cast<const CHanJoukenFrm*>(&w.m_Rtf)}) {
    EXPECT_EQ(f->m_nZairyou, 0);
    EXPECT_EQ(f->m_nKeisan, 0);
  }
}

// Each case clicks a type button and, where there is one, picks an entry of its combo. Button 3
// alone gives kind 12, as the tab test shows; entry 2 of its combo turns that into 14. A combo of
// 0 means the button has none, and an entry of 0 accepts what the click preselected.
TEST(SyuruiPage, SprayMethodsAndPictures) {
  struct Case {
    int button, combo, entry, kind, bitmap;
  };
  const Case cases[] = {{3, SyuruiPg::IDC_FUKI, 2, 14, 1199}, {4, SyuruiPg::IDC_CJM, 1, 34, 1436},
                        {5, SyuruiPg::IDC_BASK, 0, 35, 1450}, {19, 0, 0, 5, 1448}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    JoukenRig rig(0);
    rig.Open();
    ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 1));
    DialogDriver p = rig.PageDriver(SyuruiPg::IDD);
    ASSERT_TRUE(p.Click(SyuruiPg::kButtonIds[c.button]));
    if (c.combo) {
      EXPECT_TRUE(p.Visible(c.combo));
      EXPECT_TRUE(p.Visible(SyuruiPg::IDC_NOTE1));
      if (c.entry) { ASSERT_TRUE(p.Select(c.combo, c.entry)); }
    }
    // Kind and picture are read without leaving the page, so both have to follow the click or the
    // selection at once.
    EXPECT_EQ(rig.dlg.Working().m_nKindHan, c.kind);
    EXPECT_EQ(static_cast<SyuruiPg*>(rig.dlg.Page(SyuruiPg::IDD))->ShownBitmap(), c.bitmap);
  }
}

// ---- 1027, 1314 ----

TEST(SayouPages, ToChoiceHiddenForTheGtfAndTheTighteningReference) {
  JoukenRig gtf(25);
  // Starts at 1 so that a save that took a hidden box for an unticked one would show up as 0.
  gtf.jouken.m_bToTd = 1;
  gtf.Open();
  DialogDriver p = gtf.PageDriver(CHanJoukenSayouDlg::IDD);
  EXPECT_FALSE(p.Visible(CHanJoukenSayouDlg::IDC_TO_TD));
  ASSERT_TRUE(gtf.d.Select(JDlg::IDC_TAB, 1));
  EXPECT_EQ(gtf.dlg.Working().m_bToTd, 1);  // the stored choice stays

  JoukenRig pwn(24);
  pwn.Open();
  DialogDriver v = pwn.PageDriver(CHanJoukenPwnSayouDlg::IDD);
  // The reference opens and ends inside the click, so its script has to be in place first.
  pwn.env.desk->ScriptDialog(CHanRefSimetukeDlg::IDD, [](DialogDriver& d) { d.OK(); });
  ASSERT_TRUE(v.Click(CHanJoukenPwnSayouDlg::IDC_REF_V));
  EXPECT_EQ(v.Value(CHanJoukenPwnSayouDlg::IDC_V), 5.0);
  // An emptied field is stored as no value; the page says nothing.
  v.Fill(CHanJoukenPwnSayouDlg::IDC_GAMMA_VD, "");
  ASSERT_TRUE(pwn.d.Select(JDlg::IDC_TAB, 1));
  EXPECT_EQ(pwn.dlg.Working().m_Niji.m_Pwn.V, 5.0);
  EXPECT_EQ(pwn.dlg.Working().m_Niji.m_Pwn.GammaVd, NO_VALUE);
  EXPECT_EQ(pwn.env.Boxes(), 0u);
}

// ---- 1252, 1251 ----

TEST(PsnPage, WireTypeGreysSealAndBearing) {
  for (int wire : {0, 1}) {
    SCOPED_TRACE(wire);
    JoukenRig rig(19);
    rig.jouken.m_Niji.m_Psn.WireType = wire;
    rig.jouken.m_Niji.m_Psn.Tpr = NO_VALUE;
    // With the bearing flag set, the bearing edit is open for wire type 0, so its greying for type
    // 1 comes from the wire type and not from the flag.
    rig.jouken.m_Niji.m_bJiban = 1;
    rig.Open();
    ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 2));
    DialogDriver p = rig.PageDriver(CHanJoukenPsnDlg::IDD);
    using P = CHanJoukenPsnDlg;
    EXPECT_EQ(p.Enabled(P::IDC_SEAL), wire == 0);
    EXPECT_EQ(p.Enabled(P::IDC_JIBAN), wire == 0);
    EXPECT_EQ(p.Enabled(P::IDC_QA), wire == 0);
    EXPECT_TRUE(p.Enabled(P::IDC_REF_F));
    for (int id : {P::IDC_NOTE_TYPE, P::IDC_NOTE_WIRE1, P::IDC_NOTE_WIRE2}) EXPECT_EQ(p.Visible(id), wire == 1);
    // NO_VALUE appears as an empty edit and is saved back as NO_VALUE; reading the empty edit as 0
    // would turn a missing value into a real one.
    EXPECT_EQ(p.Text(P::IDC_TPR), "");
    EXPECT_EQ(p.Text(P::IDC_F), "0.25");
    ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 0));
    const CHanJoukenNiji& n = rig.dlg.Working().m_Niji;
    EXPECT_EQ(n.m_Psn.Tpr, NO_VALUE);
    EXPECT_EQ(n.m_Psn.Seal, 1);  // the stored flags stay
    EXPECT_EQ(n.m_bJiban, 1);
  }
}

TEST(UtnPage, BearingRowFollowsItsCheckBox) {
  JoukenRig rig(20);
  rig.Open();
  ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 2));
  DialogDriver p = rig.PageDriver(CHanJoukenUtnDlg::IDD);
  EXPECT_FALSE(p.Enabled(CHanJoukenUtnDlg::IDC_QA));
  ASSERT_TRUE(p.Click(CHanJoukenUtnDlg::IDC_JIBAN));
  EXPECT_TRUE(p.Enabled(CHanJoukenUtnDlg::IDC_QA));
  p.Fill(CHanJoukenUtnDlg::IDC_QA, "300");
  ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 0));
  EXPECT_EQ(rig.dlg.Working().m_Niji.m_bJiban, 1);
  EXPECT_EQ(rig.dlg.Working().m_Niji.m_dQa, 300.0);
}
}  // namespace

// ---- 1222, 1275 ----

namespace {
// The first part opens page 1275 with and without stirrups and looks at the cells that depend on
// them. The second part follows the material from page 1030 to the texts of page 1222.
TEST(FrameSeinouPages, RtStirrupFactorsAndMaterialNames) {
  for (int stirrup : {0, 1}) {
    SCOPED_TRACE(stirrup);
    JoukenRig rig(23);
    // All rows get the same tick and stirrup flag, so the result does not depend on which of them
    // the page evaluates.
    for (CDataRtf& row : rig.jouken.m_Rtf.m_AryRtf.m_Data) {
      row.m_bKentou = 1;
      row.m_Stirrup.m_bUse = stirrup;
    }
    rig.Open();
    ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 5));
    EXPECT_EQ(rig.dlg.CurrentPage(), 1275u);
    CDialog& page = *rig.dlg.Page(1275);
    CSpreadSheet60& g = *page.Item<CSpreadSheet60>(CHanJoukenFrmSeinouPage::IDC_GRID);
    // Without stirrups rows 3 and 4 of column 4 are locked and take the kStirrupOff colour; with
    // them the cells are open and white. Lock and colour have to change together.
    for (long r : {3L, 4L}) {
      EXPECT_EQ(sheet::GetLock(g, 4, r), stirrup == 0) << r;
      EXPECT_EQ(sheet::GetBackColor(g, 4, r), stirrup ? RGB(255, 255, 255) : CHanJoukenFrmSeinouPage::kStirrupOff) << r;
    }
    EXPECT_EQ(page.GetDlgItemText(CHanJoukenFrmSeinouPage::IDC_MATERIAL_GROUP), "モルタル");
  }
  // The trapezoid page names the material chosen on 1030 each time it is shown.
  JoukenRig rig(17);
  rig.Open();
  ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 1));
  ASSERT_TRUE(rig.PageDriver(SyuruiPg::IDD).Select(SyuruiPg::IDC_MATERIAL, 1));
  ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 5));
  CDialog& page = *rig.dlg.Page(1222);
  CSpreadSheet60& g = *page.Item<CSpreadSheet60>(CHanJoukenFrmSeinouPage::IDC_GRID);
  EXPECT_EQ(page.GetDlgItemText(CHanJoukenFrmSeinouPage::IDC_MATERIAL_GROUP), "コンクリート");
  // The material name comes in two spellings: half-width in the column heading and full-width in
  // the row text and the group title.
  EXPECT_EQ(sheet::GetTextStr(g, 1, -999), "ｺﾝｸﾘｰﾄ\nγc");
  EXPECT_EQ(sheet::GetTextStr(g, 3, 2), "コンクリートが負担するせん断力 (Vcd用)");
  DialogDriver p(page);
  ASSERT_TRUE(p.Fill(CHanJoukenFrmSeinouPage::IDC_FCK, ""));
  ASSERT_TRUE(rig.d.Select(JDlg::IDC_TAB, 0));
  EXPECT_EQ(rig.dlg.Working().m_Daik.m_Tokusei.m_dFck, NO_VALUE);
}
}  // namespace

// ---- ranges of the numeric edits ----

namespace {
// Each case enters an accepted value first and a refused one second. The accepted values lie
// exactly on a limit, for example 999 for 0 to 999 and 0.1 for 0.10 to 4.00, so the limits
// themselves belong to the range.
TEST(JoukenEdits, ValuesOutsideTheirRangesAreRefused) {
  struct Case {
    int kind, tab;
    UINT page;
    int id;
    const char* bad;
    const char* good;
    const char* told;
  };
  const Case cases[] = {
      {24, 0, CHanJoukenPwnSayouDlg::IDD, CHanJoukenPwnSayouDlg::IDC_V, "1000", "999", "0 ～ 999 の範囲で入力してください。"},
      {24, 2, 1308, CHanNetSlopePage::IDC_N, "4.5", "0.1", "0.10 ～ 4.00 の範囲で入力してください。"},
      {9, 2, 1157, CHanNetSlopePage::IDC_THETA, "0.5", "85", "1.0 ～ 85.0 の範囲で入力してください。"},
      {20, 2, CHanJoukenUtnDlg::IDD, CHanJoukenUtnDlg::IDC_QA, "0", "9999", "1 ～ 9999 の範囲で入力してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bad);
    JoukenRig rig(c.kind);
    // These settings open the edits under test: the bearing flag for the bearing value, slope type
    // 1 for the angle of kind 9 and slope type 0 for the ratio of kind 24.
    rig.jouken.m_Niji.m_bJiban = 1;
    rig.jouken.m_Niji.m_Kmn.KoubaiType = 1;
    rig.jouken.m_Niji.m_Pwn.KoubaiType = 0;
    rig.Open(c.tab);
    DialogDriver p = rig.PageDriver(c.page);
    ASSERT_TRUE(p.Fill(c.id, c.good));
    // Read back from the edit rather than taken from the table, so the later comparison does not
    // depend on how the edit formats or rounds the entry.
    const double kept = p.Value(c.id);
    EXPECT_FALSE(p.Fill(c.id, c.bad));
    EXPECT_EQ(p.Value(c.id), kept);
    // The user is told the range the value left.
    ASSERT_EQ(rig.env.Boxes(), 1u);
    EXPECT_EQ(rig.env.Box(0), c.told);
  }
}
}  // namespace

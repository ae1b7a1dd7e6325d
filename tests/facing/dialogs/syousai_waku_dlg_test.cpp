// The cast-frame detailed design driven headless: its tabs and third page
// by method and members, the section page's immediate updates, the bearing
// page, the bar pages' messages, colours, picks and output requests, and
// what OK and Cancel leave in the range's result.
#include "facing/dialogs/han_syousai_waku_dlg.h"

#include <string>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "facing/dialogs/han_ref_plate_dlg.h"
#include "facing/dialogs/han_syousai_siatu_dlg.h"
#include "facing/dialogs/han_syousai_waku_bar_pages.h"
#include "facing/dialogs/han_syousai_waku_danmen_dlg.h"
#include "facing/dialogs/han_waku_dlg.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/facing_dialog_env.h"
#include "tests/facing/facing_test_util.h"
#include "tests/support/test_colors.h"

namespace {
using facing_dlg_test::Env;
using Host = CHanSyousaiWakuDlg;
using Danmen = CHanSyousaiWakuDanmenDlg;
using Siatu = CHanSyousaiWakuSiatuDlg;
using Bars = CHanSyousaiWakuBarPage;


// One cast-frame range of the allowable-stress example (To = Td = 40 kN):
// 3 spans of 2.0 m both ways, no overhangs, D 48 mm, one member row; the
// automatic selection gives 300×300 with D13 × 2 (σs 80.0, τ 0.203).
struct CastDesignRig {
  Env env;
  CWnd main;
  CHanDBWaku db;
  CHanJouken j;
  CHanResultArray a;
  explicit CastDesignRig(int method = 1, int members = 1) {
    env.ui->SetMainWindow(&main);
    j.m_nKindHan = 0;
    j.m_bToTd = 1;
    j.m_Waku.m_nKeisan = method;
    j.m_Waku.m_Ouryoku = db.m_Ouryoku[0][1];
    j.m_Waku.m_dHakonukiD = 48.0;
    if (method == 0) {
      j.m_Waku.m_Tokusei.SetData(18.0, 22.0, "SD295A", 295.0, 200.0, "SD295A", 295.0);
      j.m_Waku.m_Anzen.Default();
    }
    a.SetData(&j, &db, nullptr, nullptr, nullptr, nullptr, 1, 40.0, 1, 40.0);
    auto* r = new CHanResultWaku;
    r->SetData(&j, &db, nullptr, nullptr, nullptr, nullptr);
    r->m_nHokyoNum = 1;
    facingtest::Grid(r->m_ResWaku, 3, 2.0, 0.0, 0.0);
    r->CalcLoop(40.0, 40.0);
    r->m_nHokyoNum = members;
    a.Add(r);
  }
  ~CastDesignRig() { env.ui->SetMainWindow(nullptr); }
  CHanResultWaku& R() { return *static_cast<CHanResultWaku*>(a.GetAt(0)); }
  std::string Stored() { return facingtest::Store(R(), facingtest::kCurrent); }
  int Run(std::function<void(DialogDriver&)> script) {
    env.desk->ScriptDialog(Host::IDD, std::move(script));
    Host dlg;
    dlg.SetData(&a, 0);
    return static_cast<int>(dlg.DoModal());
  }
  int Sent(UINT message, LPARAM l) const {
    int n = 0;
    for (const WindowMessage& m : main.Messages()) n += m.message == message && m.wParam == 5 && m.lParam == l;
    return n;
  }
};

bool SwRowHidden(CSpreadSheet60& g, long row) {
  g.SetRow(row);
  return g.GetRowHidden() != FALSE;
}

Host& HostOf(DialogDriver& d) { return static_cast<Host&>(d.Dialog()); }

TEST(SyousaiWakuDlg, TabsAndThirdPageFollowMembersAndMethod) {
  struct Case {
    int method, members, tabs;
    UINT third;
  };
  for (const Case& c : {Case{1, 1, 3, 1077}, Case{0, 1, 3, 1153}, Case{1, 0, 1, 1077}, Case{0, 0, 1, 1153}}) {
    SCOPED_TRACE(c.method * 10 + c.members);
    CastDesignRig rig(c.method, c.members);
    rig.Run([&](DialogDriver& d) {
      auto* tab = d.Dialog().Item<CTabCtrl>(Host::IDC_TAB);
      EXPECT_EQ(tab->GetItemCount(), c.tabs);
      EXPECT_EQ(tab->GetItemText(0), "断面形状");
      if (c.tabs == 3) {
        EXPECT_EQ(tab->GetItemText(1), "支圧・地盤支持");
        EXPECT_EQ(tab->GetItemText(2), "計算結果");
      }
      EXPECT_EQ(HostOf(d).BarPage()->GetTemplateId(), c.third);
      EXPECT_EQ(d.Dialog().GetWindowText(), "のり面工の詳細設計");
      d.Cancel();
    });
  }
}

TEST(SyousaiWakuDlg, OkRecomputesEvenWithoutMembers) {
  for (int members : {1, 0}) {
    CastDesignRig rig(1, members);
    // Spoiled check values: OK's recomputation with To = Td' = 40 brings
    // back σs = 80.0 and τ = 0.203 of D13 × 2 and releases the list.
    auto* bars = static_cast<CHanResTekkinKyoyou*>(rig.R().GetResTekkin(-1));
    bars->m_dSigmaS = NO_VALUE;
    bars->m_dTau = NO_VALUE;
    rig.R().m_aryTekkin.push_back(std::make_unique<CHanResTekkinKyoyou>());
    EXPECT_EQ(rig.Run([](DialogDriver& d) { d.OK(); }), IDOK);
    EXPECT_DOUBLE_EQ(bars->m_dSigmaS, 80.0);
    EXPECT_DOUBLE_EQ(bars->m_dTau, 0.203);
    EXPECT_EQ(rig.R().GetAryTekkinSize(), 0);
    EXPECT_EQ(rig.R().GetTekkinName(), "D13");
  }
}

TEST(SyousaiWakuDlg, CancelRestoresTheStoredBytes) {
  CastDesignRig rig;
  const std::string before = rig.Stored();
  rig.env.desk->ScriptDialog(CHanWakuDlg::IDD, [](DialogDriver& d) { d.OK(); });
  rig.env.desk->ScriptDialog(CHanRefPlateDlg::IDD, [](DialogDriver& d) { d.OK(); });
  rig.Run([&](DialogDriver& d) {
    Host& host = HostOf(d);
    DialogDriver danmen(*host.DanmenPage());
    GridDriver span(*host.DanmenPage(), Danmen::IDC_SPAN);
    EXPECT_TRUE(span.Type(1, 2, "2.500"));
    d.Select(Host::IDC_TAB, 2);  // recomputed with the typed span
    d.Select(Host::IDC_TAB, 0);
    danmen.Click(Danmen::IDC_STANDARD);
    d.Select(Host::IDC_TAB, 1);
    DialogDriver siatu(*host.SiatuPage());
    siatu.Click(Siatu::IDC_SIATU);
    siatu.Click(Siatu::IDC_REF_PLATE);
    siatu.Type(Siatu::IDC_U, "150");
    d.Select(Host::IDC_TAB, 2);
    GridDriver decide(*host.BarPage(), Bars::IDC_DECISION);
    decide.Type(3, 1, "4");
    d.Cancel();
  });
  EXPECT_EQ(rig.env.Runs(CHanWakuDlg::IDD), 1);
  EXPECT_EQ(rig.Stored(), before);
  EXPECT_EQ(rig.R().GetResTekkin(-1)->m_nHonsu, 2);
  EXPECT_DOUBLE_EQ(rig.R().m_ResWaku.m_dSpan[0], 2.0);
}

TEST(SyousaiWakuDlg, SectionPageStoresAtOnce) {
  CastDesignRig rig;
  rig.Run([&](DialogDriver& d) {
    Danmen& page = *HostOf(d).DanmenPage();
    GridDriver span(page, Danmen::IDC_SPAN);
    GridDriver model(page, Danmen::IDC_MODEL);
    GridDriver section(page, Danmen::IDC_SECTION);
    // L = 3·2.0 + 2·max(0, 300/2000 = 0.15) = 6.300
    EXPECT_EQ(span.Text(1, 5), "6.300");
    EXPECT_EQ(span.Text(2, 1), "－");
    // A new span: stored, shown in the beam model, L = 3·2.5 + 0.3 = 7.800
    EXPECT_TRUE(span.Type(1, 2, "2.500"));
    EXPECT_DOUBLE_EQ(rig.R().m_ResWaku.m_dSpan[0], 2.5);
    EXPECT_EQ(model.Text(1, 2), "2.500");
    EXPECT_EQ(span.Text(1, 5), "7.800");
    // A wider frame: L = 7.5 + 2·0.2 = 7.900
    EXPECT_TRUE(section.Type(1, 1, "400"));
    EXPECT_EQ(span.Text(1, 5), "7.900");
    // Emptying the span stores it unset and empties L.
    span.MoveTo(1, 2);
    span.Key(VK_DELETE);
    EXPECT_EQ(rig.R().m_ResWaku.m_dSpan[0], NO_VALUE);
    EXPECT_EQ(span.Text(1, 5), "");
    // Without the overhang design the horizontal overhangs stay locked.
    EXPECT_TRUE(sheet::GetLock(*span.Grid(), 2, 3));
    // The beam model's count of the horizontal frame; an emptied count is -1.
    EXPECT_TRUE(model.Type(2, 1, "5"));
    EXPECT_EQ(rig.R().m_ResWaku.GetSpan(1), 5);
    model.MoveTo(2, 1);
    model.Key(VK_DELETE);
    EXPECT_EQ(rig.R().m_ResWaku.GetSpan(1), -1);
    // The radio shows the placement row or the centre-cover row.
    DialogDriver p(page);
    EXPECT_TRUE(p.Click(Danmen::IDC_FROM_COVER));
    EXPECT_TRUE(SwRowHidden(*section.Grid(), 4));
    EXPECT_FALSE(SwRowHidden(*section.Grid(), 5));
    d.OK();
  });
  EXPECT_EQ(rig.R().m_ResWaku.m_nHaitiMode, 1);
  EXPECT_DOUBLE_EQ(rig.R().m_ResWaku.m_Waku.m_dB, 400.0);
}

TEST(SyousaiWakuDlg, BearingPage) {
  CastDesignRig rig;
  CHanResFrame& g = rig.R().m_ResWaku;
  g.m_bSiatu = 1;
  g.m_dPlateU = 150.0;
  g.m_bJiban = 1;
  g.m_dQa = NO_VALUE;
  g.m_bPlate = 1;
  g.m_dPlateSigma = 140.0;
  g.m_dPlateT = 9.0;
  g.m_dPlateD1 = 50.0;
  rig.Run([&](DialogDriver& d) {
    d.Select(Host::IDC_TAB, 1);
    DialogDriver p(*HostOf(d).SiatuPage());
    EXPECT_EQ(p.Text(Siatu::IDC_U_LABEL), "プレートの幅         u ＝");
    EXPECT_EQ(p.Text(Siatu::IDC_AREA_GROUP), "モルタル面の全面積の算出方法");
    // qa empty: q is there, the judgement empty.
    EXPECT_NE(p.Text(Siatu::IDC_Q), "");
    EXPECT_EQ(p.Text(Siatu::IDC_JIBAN_JUDGE), "");
    // The plate turns circular: u is its diameter now, the number stays.
    EXPECT_TRUE(p.Click(Siatu::IDC_CIRCLE));
    EXPECT_EQ(p.Text(Siatu::IDC_U_LABEL), "プレートの径         u ＝");
    EXPECT_EQ(g.m_nPlateShape, 1);
    EXPECT_DOUBLE_EQ(g.m_dPlateU, 150.0);
    EXPECT_TRUE(p.Visible(Siatu::IDC_PIC_CIRCLE));
    EXPECT_FALSE(p.Visible(Siatu::IDC_PIC_SQUARE));
    // t is stored but the plate values wait for another change.
    const CString m = p.Text(Siatu::IDC_M);
    rig.R().m_Plate.m_dM = 1.0;
    EXPECT_TRUE(p.Type(Siatu::IDC_T, "12"));
    EXPECT_DOUBLE_EQ(g.m_dPlateT, 12.0);
    EXPECT_EQ(p.Text(Siatu::IDC_M), m);
    // Both checks off: u and the shape greyed.
    p.Click(Siatu::IDC_SIATU);
    p.Click(Siatu::IDC_PLATE);
    EXPECT_FALSE(p.Enabled(Siatu::IDC_U));
    EXPECT_FALSE(p.Enabled(Siatu::IDC_CIRCLE));
    p.Click(Siatu::IDC_PLATE);
    EXPECT_TRUE(p.Enabled(Siatu::IDC_U));
    d.OK();
  });
  EXPECT_EQ(g.m_bSiatu, 0);
  EXPECT_EQ(g.m_bPlate, 1);
}

TEST(SyousaiWakuDlg, BarPageMessagesEachTimeShown) {
  struct Case {
    std::function<void(CHanResWaku&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {[](CHanResWaku& w) { w.m_Waku.m_dH = NO_VALUE; }, Bars::kInvalidSection},
      {[](CHanResWaku& w) { std::swap(w.m_Waku.m_nTekkinMin, w.m_Waku.m_nTekkinMax); }, Bars::kContradiction},
  };
  for (const Case& c : cases) {
    CastDesignRig rig;
    rig.R().m_ResWaku.m_Waku.m_nTekkinMax = rig.R().m_ResWaku.m_Waku.m_nTekkinMin + 1;
    c.spoil(rig.R().m_ResWaku);
    rig.Run([&](DialogDriver& d) {
      d.Select(Host::IDC_TAB, 2);
      d.Select(Host::IDC_TAB, 0);
      d.Select(Host::IDC_TAB, 2);
      DialogDriver p(*HostOf(d).BarPage());
      EXPECT_FALSE(p.Enabled(Bars::IDC_LIST_PRINT));
      d.Cancel();
    });
    ASSERT_EQ(rig.env.Boxes(), 2u);
    EXPECT_EQ(rig.env.Box(0), c.message);
    EXPECT_EQ(rig.env.Box(1), c.message);
  }
}

TEST(SyousaiWakuDlg, AllowableBarPage) {
  CastDesignRig rig;
  rig.Run([&](DialogDriver& d) {
    d.Select(Host::IDC_TAB, 2);
    Bars& page = *HostOf(d).BarPage();
    DialogDriver p(page);
    GridDriver cands(page, Bars::IDC_CANDIDATES);
    GridDriver decide(page, Bars::IDC_DECISION);
    // M = 4.32, S = 12.97 (the example's hand working); D13 and D16 of the
    // 300×300 row, rows 3 to 12 grey and locked.
    EXPECT_EQ(p.Text(Bars::IDC_M), "4.32");
    EXPECT_EQ(p.Text(Bars::IDC_S), "12.97");
    EXPECT_EQ(cands.Text(2, 1), "D13");
    EXPECT_EQ(cands.Text(2, 2), "D16");
    EXPECT_FALSE(sheet::GetLock(*cands.Grid(), 1, 2));
    EXPECT_TRUE(sheet::GetLock(*cands.Grid(), 1, 3));
    EXPECT_EQ(sheet::GetBackColor(*cands.Grid(), 1, 3), RGB(128, 128, 128));
    EXPECT_EQ(cands.Text(1, 13), "許容応力度");
    EXPECT_EQ(cands.Text(5, 13), "176.0");
    // The decision row: D13 × 2, σs 80.0 black.
    EXPECT_EQ(decide.Text(2, 1), "D13");
    EXPECT_EQ(decide.Text(3, 1), "2");
    EXPECT_EQ(decide.Text(5, 1), "80.0");
    EXPECT_EQ(sheet::GetForeColor(*decide.Grid(), 5, 1), kBlack);
    // A count of 1: red, no checks.
    EXPECT_TRUE(decide.Type(3, 1, "1"));
    EXPECT_EQ(rig.R().GetResTekkin(-1)->m_nHonsu, 1);
    EXPECT_EQ(sheet::GetForeColor(*decide.Grid(), 3, 1), kRed);
    EXPECT_EQ(decide.Text(5, 1), "");
    // An emptied count stores no count and leaves the row undecided.
    decide.MoveTo(3, 1);
    EXPECT_TRUE(decide.Type(3, 1, ""));
    EXPECT_EQ(rig.R().GetResTekkin(-1)->m_nHonsu, -1);
    EXPECT_EQ(decide.Text(3, 1), "");
    EXPECT_EQ(decide.Text(4, 1), "");
    EXPECT_EQ(rig.R().GetResTekkin(-1)->m_nJudge, 0);
    // The tick of candidate 2 makes D16 the decision.
    EXPECT_TRUE(cands.Click(1, 2));
    EXPECT_EQ(rig.R().GetTekkinName(), "D16");
    EXPECT_EQ(decide.Text(2, 1), "D16");
    // The stirrup cell of the decision row lists the 12 bars.
    EXPECT_TRUE(decide.Choose(9, 1, 11));
    EXPECT_FALSE(decide.Choose(9, 1, 12));
    // The output requests.
    for (int id : {Bars::IDC_LIST_PRINT, Bars::IDC_LIST_WORD, Bars::IDC_CALC_PRINT, Bars::IDC_CALC_WORD})
      EXPECT_TRUE(p.Click(id));
    d.Cancel();
  });
  EXPECT_EQ(rig.Sent(UM_PRINT, 3), 1);
  EXPECT_EQ(rig.Sent(UM_WORD, 3), 1);
  EXPECT_EQ(rig.Sent(UM_PRINT, 4), 1);
  EXPECT_EQ(rig.Sent(UM_WORD, 4), 1);
}

}  // namespace

namespace {
// The limit-state page on the same range (fck 18, SD295A, the factory
// safety factors): candidates D13 and D16 with their stirrup columns, the
// limits row, and the decision row's judgement.
TEST(SyousaiWakuDlg, LimitStateBarPage) {
  CastDesignRig rig(0);
  rig.Run([&](DialogDriver& d) {
    d.Select(Host::IDC_TAB, 2);
    Bars& page = *HostOf(d).BarPage();
    EXPECT_EQ(page.GetTemplateId(), 1153u);
    GridDriver cands(page, Bars::IDC_CANDIDATES);
    GridDriver decide(page, Bars::IDC_DECISION);
    EXPECT_EQ(cands.Text(1, 13), "判定条件");
    EXPECT_EQ(cands.Text(7, 13).Find("≦ "), 0);
    EXPECT_EQ(cands.Text(8, 13), "≦ 1.00");
    EXPECT_EQ(cands.Text(10, 13), "≦ 1.00");
    ASSERT_GT(rig.R().GetAryTekkinSize(), 0);
    for (long r = 1; r <= rig.R().GetAryTekkinSize(); ++r) {
      const CString judged = cands.Text(11, r);
      const CString stirrup = cands.Text(6, r);
      // A row shows its judgement unless its stirrups cannot be placed.
      EXPECT_TRUE(judged == "OK" || judged == "OUT" || stirrup == "不可") << r;
    }
    const auto* t = static_cast<CHanResTekkinSeinou*>(rig.R().GetResTekkin(-1));
    if (t->m_nHonsu > 1 && t->IsStarrapHaiti()) {
      EXPECT_EQ(decide.Text(11, 1), t->m_nJudge ? "OK" : "OUT");
    }
    EXPECT_EQ(rig.env.Boxes(), 0u);
    d.Cancel();
  });
}
}  // namespace

// The back-analysis by repeated slip surfaces: the refusals of a run in
// their order, a run over a small grid of circles with the decisive row,
// the temporary case, and the sub-dialogs (unknown strata, known value and
// registration, display conditions).
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "core/case/case.h"
#include "core/section/stratum_poly.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/conditions/enko_gyaku_dlg.h"
#include "stage/conditions/gyaku_sub_dlgs.h"
#include "stage/conditions/gyaku_syousai_dlg.h"
#include "platform/core/sheet_helpers.h"
#include "tests/support/cut_section.h"

namespace {
using GyakuD = CStage1_EnkoGyakuDlg;
using FumeiD = CStage1_FumeiSouDlg;
using CFaiD = CStage1_GyakuCFaiDlg;

// Sets up a case with a calculable section, a headless desktop and message boxes. The accessors
// return pointers into the case held by s, so they are good only while this object lives. Tests
// set the engine first and then call Run, since the dialog gets its data just before it opens.
struct GyakuCase {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  cut_section::Section s{cut_section::Grid{24, 32, 2, 24, 44, 2, 14, 26, 3}};

  GyakuCase() {
    c()->SetPFs(1.2, 0);
    rep()->CopyKeijyouSet(s.Engine());
    e()->GyakuRepeat = 1;
  }
  CCase* c() { return s.c.get(); }
  CStg1Engine* e() { return c()->GetStg1EnginePtr(); }
  CRepEngine* rep() { return c()->GetStg1RepGyakuEng(); }
  // The cast gives null when the entry is not a CSpTisoPoly; the tests use the result at once, so
  // the index must be that of a real stratum.
  CSpTisoPoly* Stratum(int i) { return dynamic_cast<CSpTisoPoly*>(c()->GetBaseTiso()->GetAt(i)); }
  void Run(std::function<void(DialogDriver&)> script) {
    desk->ScriptDialog(GyakuD::IDD, std::move(script));
    GyakuD dlg;
    dlg.SetDataPtr(c(), nullptr);
    dlg.DoModal();
  }
  // "(none)" tells that no box was shown, which an empty text would not.
  CString LastBox() { return ui->Shown().empty() ? CString("(none)") : ui->Shown().back().text; }
  int Modified() {
    int n = 0;
    for (const auto& m : ui->MainWindow()->Messages()) n += m.message == UM_SET_MODIFIED ? 1 : 0;
    return n;
  }
};

TEST(EnkoGyakuDlg, RunIsRefusedInOrder) {
  struct Case {
    const char* fs0;
    int backAnalysed;  // stratum index, -1 none
    bool noPass;
    const char* message;
  };
  // Each row breaks one condition and meets the others, so the message can be traced to its cause:
  // no assumed safety factor, a back-analysed stratum that is also a no-pass one, and no stratum
  // to back-analyse.
  const Case cases[] = {
      {"", 1, false, "仮定安全率が設定されていないため計算できません。"},
      {"1.2", 1, true, "逆算する層 が 不通過層 になっているため計算できません。[不明層の設定] にて確認してください。"},
      {"1.2", -1, false, "逆算する層 が設定されていません。[不明層の設定] にて確認してください。"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.message);
    GyakuCase t;
    if (k.backAnalysed >= 0) t.e()->SetSouGyaku(k.backAnalysed, 1);
    // The same index marks the no-pass stratum, so a row with noPass needs backAnalysed to be 0 or
    // more.
    if (k.noPass) t.rep()->SetFutuukaSou(k.backAnalysed, 1);
    t.Run([&](DialogDriver& d) {
      d.Fill(GyakuD::IDC_FS0, k.fs0);
      d.Click(GyakuD::IDC_RUN);
      d.Click(GyakuD::IDC_CLOSE);
    });
    EXPECT_EQ(t.LastBox(), k.message);
    // A refused run must not leave results behind.
    EXPECT_EQ(t.rep()->GetSerialSize(), 0);
  }
}

TEST(EnkoGyakuDlg, RunWithPhiKnownMarksTheDecisiveRow) {
  GyakuCase t;
  t.e()->SetSouGyaku(1, 1);
  // The value 1 means that φ is the known one and C is sought. The angle and its tangent are
  // separate fields and have to be set as a pair: tan 20° = 0.36397.
  t.e()->GyakuKotei = 1;
  t.e()->GyakuInFai = 20;
  t.e()->GyakuInTanFai = 0.36397;
  // The C,φ dialog opens after the run; closed with OK as it stands.
  t.desk->ScriptDialog(CFaiD::IDD, [](DialogDriver& d) { d.OK(); });
  // Set near the end of the script, so the test also fails when the script never ran that far.
  bool checked = false;
  t.Run([&](DialogDriver& d) {
    d.Fill(GyakuD::IDC_FS0, "1.2");
    d.Click(GyakuD::IDC_RUN);
    // Makes sure that the loop over the rows has something to check and that result 0 exists for
    // the details further down.
    ASSERT_GT(t.rep()->GetSerialSize(), 0);
    CSpreadSheet60& g = *d.Dialog().Item<CSpreadSheet60>(GyakuD::IDC_GRID);
    const double minFs = t.e()->GyakuMinFs;
    // Without a minimum no row could be told to be decisive, and the colour check would prove
    // nothing.
    ASSERT_NE(minFs, NO_VALUE);
    int red = 0;
    for (long r = 1; r <= g.GetMaxRows(); ++r) {
      // Grid rows start at 1 and the results at 0, so row r shows result r - 1.
      const auto* p = static_cast<CRepPointGyaku*>(t.rep()->GetSerialAt(static_cast<int>(r - 1)));
      // Decisive is judged by value within 1e-6 and not by position, so rows that tie for the
      // minimum must all be red.
      const bool decisive = std::fabs(p->GetFs(0) - minFs) < 1e-6;
      EXPECT_EQ(sheet::GetForeColor(g, 11, r), decisive ? RGB(255, 0, 0) : RGB(0, 0, 0)) << r;
      // Column 9 shows C. A red cell there must belong to a result whose C is the one the engine
      // gives out.
      if (sheet::GetForeColor(g, 9, r) == RGB(255, 0, 0)) {
        ++red;
        EXPECT_DOUBLE_EQ(p->m_C, t.e()->GyakuOutC);
      }
      // φ is the known value: its column stays black.
      EXPECT_EQ(sheet::GetForeColor(g, 10, r), RGB(0, 0, 0));
    }
    EXPECT_GE(red, 1);
    EXPECT_TRUE(d.Enabled(GyakuD::IDC_CFAI));
    // The details of the active result: Fs0, its C0 and, for a circle, no line rows.
    const auto* first = static_cast<CRepPointGyaku*>(t.rep()->GetSerialAt(0));
    // Registered from within the running script, because the details open on top of this dialog.
    // first is captured by reference, which holds as the details close before this script returns.
    t.desk->ScriptDialog(CStage1_GyakuSyousaiDlg::IDD, [&](DialogDriver& s) {
      GridDriver grid(s.Dialog(), CStage1_GyakuSyousaiDlg::IDC_GRID);
      EXPECT_EQ(grid.Text(5, 1), "1.200");
      // Half a unit of the third decimal is allowed, as the text is rounded: 1.234 may stand for
      // anything from 1.2335 to 1.2345.
      EXPECT_NEAR(std::stod(grid.Text(5, 23).str()), first->m_C0, 0.0005);
      EXPECT_TRUE(grid.Grid()->IsRowHidden(9));
      EXPECT_FALSE(grid.Grid()->IsRowHidden(6));
      s.OK();
    });
    // Makes row 1 the active one, which is result 0, the one the details script compares with.
    GridDriver(d.Dialog(), GyakuD::IDC_GRID).MoveTo(2, 1);
    d.Click(GyakuD::IDC_DETAIL);
    checked = true;
    d.Click(GyakuD::IDC_CLOSE);
  });
  EXPECT_TRUE(checked);
  // The desktop lists the runs of all templates together, so the C,φ dialog and the details are
  // each counted by their id.
  int runs = 0;
  for (const auto& dlg : t.desk->Dialogs()) runs += dlg.templateId == CFaiD::IDD ? 1 : 0;
  EXPECT_EQ(runs, 1);
  int details = 0;
  for (const auto& dlg : t.desk->Dialogs()) details += dlg.templateId == CStage1_GyakuSyousaiDlg::IDD ? 1 : 0;
  EXPECT_EQ(details, 1);
  // The typed safety factor has to be the one the engine keeps with the results.
  EXPECT_DOUBLE_EQ(t.e()->GyakuRepFs, 1.2);
}

TEST(EnkoGyakuDlg, TemporaryCaseReadsKasetsuAndHidesTheEarthquakeMode) {
  for (bool temporary : {false, true}) {
    GyakuCase t;
    t.e()->Model = temporary ? 1 : 0;
    // The earthquake flag is on in both rounds, so the mode must be hidden for the temporary case
    // even when it was set.
    t.e()->Quake = 1;
    t.Run([&](DialogDriver& d) {
      EXPECT_EQ(d.Text(GyakuD::IDC_NORMAL), temporary ? "仮設" : "常時");
      EXPECT_EQ(d.Visible(GyakuD::IDC_QUAKE), !temporary);
      // Without results the list and its outputs are disabled.
      EXPECT_FALSE(d.Enabled(GyakuD::IDC_CFAI));
      EXPECT_FALSE(d.Enabled(GyakuD::IDC_ALL_ON));
      d.Click(GyakuD::IDC_CLOSE);
    });
  }
}

// The result list takes what the user drags the border by. The window is
// never wider than it opened, nor smaller than 550 x 330 or than it opened
// where that is smaller.
TEST(EnkoGyakuDlg, TheListFollowsTheBorderTheUserDrags) {
  GyakuCase t;
  t.Run([](DialogDriver& d) {
    // Returns a copy, so the rectangles taken before the first resize stay as the reference for
    // all later comparisons.
    auto rectOf = [&](int id) {
      CRect r;
      d.Dialog().GetDlgItem(id)->GetWindowRect(&r);
      return r;
    };
    CRect dlg;
    d.Dialog().GetWindowRect(&dlg);
    // A dialog that opened smaller than the limit keeps its opening size as the limit: opened at
    // 500 x 400, the least would be 500 x 330.
    const CSize least(std::min(550, dlg.Width()), std::min(330, dlg.Height()));
    const CRect grid = rectOf(GyakuD::IDC_GRID), close = rectOf(GyakuD::IDC_CLOSE), copy = rectOf(GyakuD::IDC_COPY),
                run = rectOf(GyakuD::IDC_RUN);
    // Of 200 more in width and 100 more in height only the height is granted. The list grows by
    // 100, the close and copy buttons move down by 100, and the run button stays where it was.
    EXPECT_EQ(d.Resize(dlg.Width() + 200, dlg.Height() + 100), CSize(dlg.Width(), dlg.Height() + 100));
    EXPECT_EQ(rectOf(GyakuD::IDC_GRID).Size(), CSize(grid.Width(), grid.Height() + 100));
    EXPECT_EQ(rectOf(GyakuD::IDC_CLOSE).TopLeft(), CPoint(close.left, close.top + 100));
    EXPECT_EQ(rectOf(GyakuD::IDC_COPY).TopLeft(), CPoint(copy.left, copy.top + 100));
    EXPECT_EQ(rectOf(GyakuD::IDC_RUN).TopLeft(), run.TopLeft());
    // The height is expected to stop at 1000, although 2000 was asked for.
    EXPECT_EQ(d.Resize(dlg.Width(), 2000), CSize(dlg.Width(), 1000));
    EXPECT_EQ(d.Resize(100, 100), least);
    // Narrower than it opened, the list and the row of buttons follow the right edge.
    if (least.cx < dlg.Width()) {
      // Negative here: opened 600 wide and cut to 550, dx is -50, so the list loses 50 and the run
      // button moves 50 to the left.
      const int dx = least.cx - dlg.Width();
      EXPECT_EQ(rectOf(GyakuD::IDC_GRID).Width(), grid.Width() + dx);
      EXPECT_EQ(rectOf(GyakuD::IDC_RUN).left, run.left + dx);
    }
    d.Click(GyakuD::IDC_CLOSE);
  });
}

TEST(FumeiSouDlg, UnchangedIsCancelAndAnyResultIsAskedAbout) {
  // Closed with OK and nothing changed: IDCANCEL, the results stay.
  {
    GyakuCase t;
    // The specified slip has a safety factor, so there is a result that a change of strata could
    // make stale.
    t.e()->SiteiFs[0] = 1.1;
    t.desk->ScriptDialog(FumeiD::IDD, [](DialogDriver& d) { d.OK(); });
    FumeiD dlg;
    dlg.SetCasePtr(t.c());
    // IDCANCEL after OK tells the caller that nothing changed.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(t.ui->Shown().size(), 0u);
  }
  // A change with only the specified slip's result: still asked.
  for (int answer : {IDNO, IDYES}) {
    GyakuCase t;
    t.e()->SiteiFs[0] = 1.1;
    // The answer has to be queued before the dialog asks. No must keep the setting and Yes must
    // store it.
    t.ui->ScriptAnswers({answer});
    t.desk->ScriptDialog(FumeiD::IDD, [](DialogDriver& d) {
      // Column 1, row 2 belongs to stratum 1, since rows count from 1 and strata from 0.
      GridDriver(d.Dialog(), FumeiD::IDC_GRID).Click(1, 2);
      d.OK();
      // After No the dialog may still be open and needs Cancel to end; after Yes it is already
      // gone.
      if (!d.Ended()) d.Cancel();
    });
    FumeiD dlg;
    dlg.SetCasePtr(t.c());
    EXPECT_EQ(dlg.DoModal(), answer == IDYES ? IDOK : IDCANCEL);
    ASSERT_EQ(t.ui->Shown().size(), 1u);
    EXPECT_EQ(t.e()->GetSouGyaku(1), answer == IDYES ? 1 : 0);
  }
}

TEST(GyakuCFaiDlg, TypedPhiTurnsIntoTanPhiRecomputesCAndCancelRestores) {
  GyakuCase t;
  t.e()->SetSouGyaku(1, 1);
  t.e()->GyakuRepFs = 1.2;
  t.e()->GyakuKotei = 1;
  t.e()->GyakuInFai = 20;
  t.e()->GyakuInTanFai = 0.36397;
  // Builds the results without the main dialog. The loop runs between the true and the false call,
  // and CalcGyakuCFai comes last, just before its decisive values are read.
  t.e()->SetTisoToSouGyaku(true);
  t.rep()->CalcLoop(nullptr, t.c());
  t.e()->SetTisoToSouGyaku(false);
  t.e()->CalcGyakuCFai();
  ASSERT_GT(t.rep()->GetSerialSize(), 0);
  // Kept from before the dialog, both to compare with the new φ and to check what Cancel brings
  // back.
  const double c20 = t.e()->GyakuOutC, fs20 = t.e()->GyakuMinFs;
  ASSERT_NE(c20, NO_VALUE);
  t.desk->ScriptDialog(CFaiD::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Check(CFaiD::IDC_KNOWN_FAI), 1);
    // With φ known, C is an output and cannot be typed.
    EXPECT_FALSE(d.Enabled(CFaiD::IDC_C));
    // The typed value reaches the engine at once and not at OK. That is why the engine can be read
    // inside the script and why Cancel has to restore it.
    d.Fill(CFaiD::IDC_FAI, "30");
    // tan 30° = 0.57735 to the digits of rule 11.
    EXPECT_NEAR(d.Value(CFaiD::IDC_TANFAI), 0.57735, 1e-5);
    // A larger known φ needs a smaller decisive C, shown in the C edit.
    EXPECT_LT(t.e()->GyakuOutC, c20);
    EXPECT_DOUBLE_EQ(d.Value(CFaiD::IDC_C), t.e()->GyakuOutC);
    // No tangent at 90°: refused, the value before it stays.
    d.Fill(CFaiD::IDC_FAI, "90");
    EXPECT_DOUBLE_EQ(t.e()->GyakuInFai, 30);
    d.Cancel();
  });
  CFaiD dlg;
  dlg.SetCasePtr(t.c());
  // Cancel must undo the whole set together, the known value with its tangent and the decisive C
  // and Fs, or they would no longer belong to each other.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(t.e()->GyakuKotei, 1);
  EXPECT_DOUBLE_EQ(t.e()->GyakuInFai, 20);
  EXPECT_DOUBLE_EQ(t.e()->GyakuInTanFai, 0.36397);
  // The decisive values of the opening come back too.
  EXPECT_DOUBLE_EQ(t.e()->GyakuOutC, c20);
  EXPECT_DOUBLE_EQ(t.e()->GyakuMinFs, fs20);
}

TEST(GyakuCFaiDlg, RegistrationWritesTheBackAnalysedStrataOnlyWithBothValues) {
  for (bool decided : {false, true}) {
    SCOPED_TRACE(decided);
    GyakuCase t;
    t.e()->SetSouGyaku(1, 1);
    // Here C is the known value, so leaving it empty makes the pair incomplete, although φ = 22
    // and its tangent 0.40403 are there.
    t.e()->GyakuKotei = 2;
    t.e()->GyakuInC = decided ? 12.5 : NO_VALUE;
    t.e()->GyakuInFai = 22;
    t.e()->GyakuInTanFai = 0.40403;
    // Stratum 2 is not marked for back-analysis, so its C must come through the registration
    // unchanged.
    const double otherC = t.Stratum(2)->m_prop.m_c;
    t.ui->ScriptAnswers({IDYES});
    t.desk->ScriptDialog(CFaiD::IDD, [](DialogDriver& d) {
      d.Click(CFaiD::IDC_TOROKU);
      d.OK();
    });
    CFaiD dlg;
    dlg.SetCasePtr(t.c());
    dlg.DoModal();
    ASSERT_GE(t.ui->Shown().size(), 1u);
    if (!decided) {
      EXPECT_EQ(t.ui->Shown()[0].text, "C,φが決定していないため登録できません。");
      // Nothing was registered in this round, so the checks of the strata do not apply.
      continue;
    }
    // Only this part of the question is looked for, so the rest of its wording may change.
    EXPECT_NE(t.ui->Shown()[0].text.Find("C = 12.50"), -1) << t.ui->Shown()[0].text.str();
    EXPECT_DOUBLE_EQ(t.Stratum(1)->m_prop.m_c, 12.5);
    EXPECT_DOUBLE_EQ(t.Stratum(1)->m_prop.m_phi, 22);
    EXPECT_DOUBLE_EQ(t.Stratum(2)->m_prop.m_c, otherC);
  }
}

TEST(GyakuHyoujiJoukenDlg, StrictLowerBoundDropsAnEqualValue) {
  CRepKeyGyaku key;
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  desk->ScriptDialog(CStage1_GyakuHyoujiJoukenDlg::IDD, [](DialogDriver& d) {
    d.Click(CStage1_GyakuHyoujiJoukenDlg::IDC_C0_ON);
    // Entry 1 is the strict comparison, as the sign shown next to it confirms.
    d.Select(CStage1_GyakuHyoujiJoukenDlg::IDC_C0_OP, 1);
    EXPECT_EQ(d.Text(CStage1_GyakuHyoujiJoukenDlg::IDC_C0_OP1), "＜");
    d.Fill(CStage1_GyakuHyoujiJoukenDlg::IDC_C0_LO, "10");
    d.OK();
  });
  CStage1_GyakuHyoujiJoukenDlg dlg;
  dlg.SetRepKey(&key);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // The conditions chosen in the dialog are fetched into the key by this call, so it has to come
  // before the filter is tried.
  dlg.GetRepKey(&key);
  // Strict, 10 ＜ 10 is false and drops the value, while 10.5 passes. With the flag cleared below,
  // the same bound lets 10 through.
  EXPECT_FALSE(key.IsFilt_C0(10.0));
  EXPECT_TRUE(key.IsFilt_C0(10.5));
  key.m_gyakuFlag[0][1] = 0;
  EXPECT_TRUE(key.IsFilt_C0(10.0));
}

}  // namespace

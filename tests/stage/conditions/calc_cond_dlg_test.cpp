// The detailed calculation conditions (program-wide), the calculation
// method choice, the specified C-φ list and register, and the single-stratum
// soil-constant dialog.
#include <gtest/gtest.h>

#include "core/section/kyoudo.h"
#include "core/stability/slice_list.h"
#include "stage/conditions/calc_cond_dlg.h"
#include "stage/conditions/condition_dialogs.h"
#include "stage/conditions/sitei_cfai_dlg.h"
#include "stage/conditions/tiso_property_dlg.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {
using cond_test::Env;
using cond_test::Prop;
using C = CStage1_CalcCondDlg;

// These settings are static members shared by the whole program, so a value left by another test
// would still be there. The test therefore sets its own starting state, and each of the five
// values set here differs from the one the dialog must store, for example width 2.0 against 1.5.
TEST(CalcCondDlg, OkStoresTheProgramWideSettings) {
  Env env;
  CSliceList::SetEnRegDist(0);
  CSliceList::SetRegDist(2.0);
  CCase::SetSikiBunbo(0);
  CCase::SetNU0(0);
  CCase::SetSouMaxh(1);
  // The script must be registered before RunCalcCondDlg, because that call returns only once the
  // dialog has ended.
  env.desk->ScriptDialog(C::IDD, [](DialogDriver& d) {
    EXPECT_FALSE(d.Enabled(C::IDC_WIDTH));
    EXPECT_EQ(d.Text(C::IDC_GAMMA_W_UNIT), "(kN/m{^3})");
    EXPECT_EQ(d.Text(C::IDC_SOU_NOTE), "\"C = h\" に設定するとき");
    // The width edit starts disabled under slice mode 0, so a mode that uses it has to be chosen
    // before a width can be typed.
    d.Click(C::IDC_SLICE2);
    EXPECT_TRUE(d.Enabled(C::IDC_WIDTH));
    d.Type(C::IDC_WIDTH, "1.5");
    d.Click(C::IDC_SIKI_BUNBO);
    d.Click(C::IDC_NU_ZERO);
    d.Click(C::IDC_SOU_AVE);
    d.Type(C::IDC_GAMMA_W, "9.81");
    d.OK();
  });
  EXPECT_EQ(cond::RunCalcCondDlg(), IDOK);
  EXPECT_EQ(CSliceList::GetEnRegDist(), 2);
  EXPECT_DOUBLE_EQ(CSliceList::GetRegDist(), 1.5);
  EXPECT_EQ(CCase::IsSikiBunbo(), 1);
  EXPECT_EQ(CCase::IsNU0(), 1);
  EXPECT_EQ(CCase::IsSouMaxh(), 0);
  EXPECT_DOUBLE_EQ(CCase::GetGammaW(), 9.81);
  EXPECT_TRUE(env.Sent(UM_SET_MODIFIED, 1));
}

// An empty or negative unit weight of water or slice width: the message with
// the dialog's caption and the focus on the edit; zero is accepted.
TEST(CalcCondDlg, MissingValuesAreRefused) {
  struct Case {
    const char* gammaW;
    const char* width;
    int focus;  // 0: accepted
  };
  // Each refused row has exactly one bad value, so the focus shows which check fired. The last row
  // puts both values at the accepted lower bound, zero.
  const Case cases[] = {{"", "2", C::IDC_GAMMA_W}, {"-1", "2", C::IDC_GAMMA_W}, {"9.8", "-0.5", C::IDC_WIDTH},
                        {"9.8", "", C::IDC_WIDTH}, {"0", "0", 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.gammaW << "/" << k.width);
    Env env;
    CSliceList::SetRegDist(2.0);
    CCase::SetGammaW(9.81);
    int result = 0;
    env.desk->ScriptDialog(C::IDD, [&](DialogDriver& d) {
      d.Type(C::IDC_GAMMA_W, k.gammaW);
      // The slice mode is static and may be left at 0, where the width edit is disabled, so the
      // script picks a mode first.
      d.Click(C::IDC_SLICE1);
      d.Type(C::IDC_WIDTH, k.width);
      d.OK();
      // A refused OK leaves the dialog open. The script has to cancel it, or the modal run would
      // not end, and that is why the result below is IDCANCEL.
      if (k.focus) {
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.Dialog().GetFocus(), d.Dialog().GetDlgItem(k.focus));
        d.Cancel();
      }
    });
    result = cond::RunCalcCondDlg();
    if (k.focus) {
      ASSERT_EQ(env.Boxes(), 1u);
      EXPECT_EQ(env.Box(0), "値が未入力です。");
      EXPECT_EQ(env.ui->Shown()[0].caption, "計算条件の詳細設定");
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_DOUBLE_EQ(CSliceList::GetRegDist(), 2.0);
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_DOUBLE_EQ(CSliceList::GetRegDist(), 0.0);
      EXPECT_DOUBLE_EQ(CCase::GetGammaW(), 0.0);
    }
  }
}

TEST(CalcCondDlg, EnterInAnEditMovesOn) {
  Env env;
  env.desk->ScriptDialog(C::IDD, [](DialogDriver& d) {
    d.Focus(C::IDC_GAMMA_W);
    d.Enter();
    EXPECT_FALSE(d.Ended());
    d.Cancel();
  });
  EXPECT_EQ(cond::RunCalcCondDlg(), IDCANCEL);
}

TEST(KeisanStyleDlg, UnchangedChoiceEndsAsCancel) {
  Env env;
  slope_test::SlopeCase slope(slope_test::Straight());
  slope->SetRepeatCase(1);
  slope->SetRepeatStyleCase(0);
  for (bool change : {false, true}) {
    env.desk->ScriptDialog(CStage1_KeisanStyleDlg::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Text(CStage1_KeisanStyleDlg::IDC_SHAPE_GROUP), "繰り返し計算の方法 (第１・第３・第４ステージ)");
      if (change) d.Click(CStage1_KeisanStyleDlg::IDC_LINE);
      d.OK();
    });
    CStage1_KeisanStyleDlg dlg;
    // Repeat 1 with repeat style 0 reads back as style 1, and choosing the line gives 2. Pressing
    // OK on the style already set returns IDCANCEL, so a caller sees IDOK only for a real change.
    dlg.SetCasePtr(slope.get());
    EXPECT_EQ(dlg.DoModal(), change ? IDOK : IDCANCEL);
    EXPECT_EQ(dlg.GetStyle(), change ? 2 : 1);
  }
}

using L = CStage1_SiteiCFaiListDlg;
using R = CStage1_SiteiCFaiTourokuDlg;

// φ = 30 gives tan φ = tan(30 x 3.1415926536 / 180) = 0.577350 (six decimals).
TEST(SiteiCFai, AddEditDeleteThroughTheList) {
  Env env;
  CKyoudoArray list;
  // The three register scripts are used in the order they are queued, one for each opening from
  // the list: first add, second add, then edit.
  env.desk->ScriptDialog(R::IDD, [](DialogDriver& d) {
    d.Type(R::IDC_C, "10");
    d.OK();  // tan φ and φ missing
    EXPECT_FALSE(d.Ended());
    // φ alone completes the entry, as tan φ is worked out from it. The second script goes the
    // other way: tan φ = 1 gives φ = 45.
    d.Type(R::IDC_FAI, "30");
    d.Type(R::IDC_BIKOU, "逆算値");
    d.OK();
  });
  env.desk->ScriptDialog(R::IDD, [](DialogDriver& d) {
    d.Type(R::IDC_C, "5");
    d.Type(R::IDC_TANFAI, "1");
    d.OK();
  });
  env.desk->ScriptDialog(R::IDD, [](DialogDriver& d) {
    EXPECT_DOUBLE_EQ(d.Value(R::IDC_C), 10.0);
    d.Type(R::IDC_C, "12");
    d.OK();
  });
  env.desk->ScriptDialog(L::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), L::IDC_GRID);
    d.Click(L::IDC_ADD);
    // The grid arguments are column, then row, with entries starting at row 1: column 1 holds C,
    // column 2 tan φ and column 3 φ.
    EXPECT_EQ(g.Text(2, 1), "0.577350");
    d.Click(L::IDC_ADD);
    EXPECT_EQ(g.Text(3, 2), "45.0000");
    // Edit works on the selected row, so the cursor goes back to the first entry, whose C = 10 the
    // third script expects.
    g.MoveTo(1, 1);
    d.Click(L::IDC_EDIT);
    EXPECT_EQ(g.Text(1, 1), "12.000");
    g.MoveTo(1, 2);
    d.Click(L::IDC_DELETE);  // the last row while selected: the selection moves up
    d.OK();
  });
  L dlg;
  dlg.SetKyoudoArray(&list);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(env.Box(0), "データが入力されていません");
  ASSERT_EQ(list.GetSize(), 1);
  EXPECT_DOUBLE_EQ(list.GetKyoudo(0)->GetC(), 12.0);
  EXPECT_EQ(list.GetKyoudo(0)->GetBikou(), "逆算値");
  // The selection counts from 1 like the grid rows, so 1 is the first entry; an empty list gives
  // -1.
  EXPECT_EQ(dlg.GetSelect(), 1);
}

TEST(SiteiCFai, EmptyListSelectsNothing) {
  Env env;
  CKyoudoArray list;
  env.desk->ScriptDialog(L::IDD, [](DialogDriver& d) {
    d.Click(L::IDC_DELETE);
    d.Click(L::IDC_EDIT);
    d.OK();
  });
  L dlg;
  dlg.SetKyoudoArray(&list);
  dlg.DoModal();
  EXPECT_EQ(dlg.GetSelect(), -1);
  // Edit without a row must not open the register.
  EXPECT_EQ(env.Runs(R::IDD), 0);
}

TEST(SiteiCFai, DuplicateCheckAsksOnSameCPhiAndRemark) {
  Env env;
  CKyoudoArray list;
  auto* k = new CKyoudo;
  k->SetC(10);
  k->SetFai(30);
  k->SetBikou("A");
  list.Add(k);
  R same, other;
  // 0.5773 is tan 30 cut to four decimals, and the entry still counts as the same.
  same.SetKyoudo(10, 0.5773, 30, "A");
  other.SetKyoudo(10, 0.5773, 30, "B");
  // The first call takes No and is refused, the second takes Yes and is allowed. The third differs
  // in its remark and asks nothing, hence two boxes in all.
  env.ui->ScriptAnswers({IDNO, IDYES});
  EXPECT_FALSE(same.IsAddable(&list));
  EXPECT_TRUE(same.IsAddable(&list));
  EXPECT_TRUE(other.IsAddable(&list));
  EXPECT_EQ(env.Boxes(), 2u);
  EXPECT_EQ(env.Box(0), "すでに同じ値が登録されています。\n追加登録しますか？");
}

using P = CTisoPropertyDlg;
TEST(TisoPropertyDlg, EditsPerStratumAndCancelDiscards) {
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    Env env;
    slope_test::SlopeCase slope(cond_test::ThreeStrata());
    env.desk->ScriptDialog(P::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Selection(P::IDC_LIST), 0);
      EXPECT_DOUBLE_EQ(d.Value(P::IDC_GAMMA_T), 17.0);
      d.Type(P::IDC_GAMMA_T, "16.5");
      EXPECT_FALSE(d.Type(P::IDC_PHI, "-3"));
      // Changing the stratum must keep the 16.5 typed for stratum 0; the check after the dialog
      // closes relies on it.
      d.Select(P::IDC_LIST, 2);
      EXPECT_DOUBLE_EQ(d.Value(P::IDC_C), 50.0);
      d.Type(P::IDC_NAME, "硬い岩盤");
      // The list shows the new name once the name edit loses the focus.
      d.Leave(P::IDC_NAME);
      EXPECT_EQ(d.Dialog().Item<CListBox>(P::IDC_LIST)->GetText(2), "硬い岩盤");
      // The check box switches C between a plain cohesion and a base value used with K and H. The
      // second click must restore the symbol and disable H again.
      d.Click(P::IDC_USE_K);
      EXPECT_EQ(d.Text(P::IDC_C_CAPTION), "粘着力基準値");
      EXPECT_TRUE(d.Enabled(P::IDC_K));
      d.Click(P::IDC_USE_K);
      EXPECT_EQ(d.Text(P::IDC_C_SYMBOL), "C");
      EXPECT_FALSE(d.Enabled(P::IDC_H));
      if (ok) d.OK();
      else d.Cancel();
    });
    P dlg;
    dlg.SetCasePtr(slope.get());
    dlg.DoModal();
    // Edits reach the case only through OK; after Cancel both strata keep their old values and no
    // modified message is sent.
    EXPECT_DOUBLE_EQ(Prop(slope.get(), 0).m_gammaT, ok ? 16.5 : 17.0);
    EXPECT_EQ(Prop(slope.get(), 2).m_name, ok ? "硬い岩盤" : "岩盤");
    EXPECT_EQ(env.Sent(UM_SET_MODIFIED, 1), ok);
  }
}
}  // namespace

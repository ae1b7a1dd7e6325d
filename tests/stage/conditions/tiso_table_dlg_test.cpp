// The soil-constant table of a case's strata and its skin-friction twin:
// what lands in the strata on OK, the order, the locks, the τp look-ups
// and the reference steps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/section/geology.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/format.h"
#include "core/stability/rep_engine.h"
#include "stage/conditions/condition_dialogs.h"
#include "stage/conditions/sankouti_taup_dlg.h"
#include "stage/conditions/sankouti_tiso_dlg.h"
#include "stage/conditions/tiso_table_dlg.h"
#include "stage/controller/stage_manage.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {
using cond_test::Env;
using cond_test::Prop;
using T = CTisoTableDlg;

// Grid rows count from 1 because row 0 is the heading, while strata count from 0: what a script
// types in row 2 is read back from Prop(c(), 1). Each test builds its own TableCase, so edits and
// recorded messages don't carry over.
struct TableCase : Env {
  slope_test::SlopeCase slope{cond_test::ThreeStrata()};
  CCase* c() { return slope.get(); }
  // Runs the table with the script; returns the dialog's answer.
  int Run(std::function<void(DialogDriver&, GridDriver&)> script) {
    // The script has to be registered before the dialog opens, since the call below returns only
    // once the dialog has closed. A script must therefore end with OK or Cancel. The grid driver
    // is built inside the callback because the grid exists only while the dialog is open.
    desk->ScriptDialog(T::IDD, [script](DialogDriver& d) {
      GridDriver g(d.Dialog(), T::IDC_GRID);
      script(d, g);
    });
    return cond::RunTisoTableDlg(c());
  }
};

TEST(TisoTable, TypedConstantsReachTheStrataOnOk) {
  TableCase t;
  EXPECT_EQ(t.Run([](DialogDriver& d, GridDriver& g) {
    EXPECT_EQ(g.Text(T::COL_NAME, 2), "砂礫層");
    EXPECT_TRUE(g.Type(T::COL_GAMMA_T, 2, "18.5"));
    EXPECT_TRUE(g.Type(T::COL_PHI, 2, "33"));
    EXPECT_TRUE(g.Type(T::COL_SOIL, 3, "硬岩"));
    d.OK();
  }), IDOK);
  EXPECT_DOUBLE_EQ(Prop(t.c(), 1).m_gammaT, 18.5);
  EXPECT_DOUBLE_EQ(Prop(t.c(), 1).m_phi, 33.0);
  EXPECT_EQ(Prop(t.c(), 2).m_soilName, "硬岩");
  // The second cohesion follows C.
  EXPECT_DOUBLE_EQ(Prop(t.c(), 1).m_c0, Prop(t.c(), 1).m_c);
  // OK must also report the case as modified; the Cancel test checks that the same message is
  // absent.
  EXPECT_TRUE(t.Sent(UM_SET_MODIFIED, 1));
}

TEST(TisoTable, CancelAfterEditsAndMovesLeavesTheCaseAsItWas) {
  TableCase t;
  CShapeArray* polys = t.c()->GetTisoPolyArray();
  CShape* first = polys->GetAt(0);
  EXPECT_EQ(t.Run([](DialogDriver& d, GridDriver& g) {
    g.Type(T::COL_C, 1, "99");
    g.MoveTo(T::COL_NAME, 3);
    d.Click(T::IDC_UP);
    d.Cancel();
  }), IDCANCEL);
  EXPECT_EQ(polys->GetAt(0), first);
  // The first stratum starts with C = 5.0, so the 99 typed in row 1 must not have got past the
  // dialog.
  EXPECT_DOUBLE_EQ(Prop(t.c(), 0).m_c, 5.0);
  EXPECT_FALSE(t.Sent(UM_SET_MODIFIED, 1));
}

// Negative, absurd and non-numeric values are refused cell by cell as they
// are typed, and the user is told why: the cell keeps its value and OK writes
// the old one.
TEST(TisoTable, BadNumbersAreRefusedAndNothingIsWritten) {
  struct Bad {
    long col;
    const char* text;
    const char* told;
  };
  const char* const kNumber = "数値を入力してください。";
  // Each text breaks one rule: below the range, above it, or not a number. "1,8" belongs to the
  // last kind, as a comma is not taken as a decimal point.
  const Bad cases[] = {{T::COL_GAMMA_T, "-18", "0.0000 ～ 99.9900 の範囲で入力してください。"},
                       {T::COL_GAMMA_SAT, "120", "0.0000 ～ 99.9900 の範囲で入力してください。"},
                       {T::COL_PHI, "95", "0.0000 ～ 89.9999 の範囲で入力してください。"},
                       {T::COL_C, "-1", "0.00 ～ 9999.00 の範囲で入力してください。"},
                       {T::COL_C, "-10", "0.00 ～ 9999.00 の範囲で入力してください。"},
                       {T::COL_C, "abc", kNumber},
                       {T::COL_GAMMA_T, "1,8", kNumber}};
  for (const Bad& b : cases) {
    SCOPED_TRACE(b.text);
    // A fresh case for every text keeps the message count at zero beforehand, which the check for
    // exactly one box relies on.
    TableCase t;
    // Taken by value, so that it still holds the old constants after OK has written to the
    // stratum.
    const CTisoProp before = Prop(t.c(), 0);
    t.Run([&](DialogDriver& d, GridDriver& g) {
      // Type returns false when the cell refuses the text. The script goes on to OK, so the old
      // value takes the normal way back into the stratum.
      EXPECT_FALSE(g.Type(b.col, 1, b.text));
      EXPECT_EQ(t.Boxes(), 1u);
      EXPECT_EQ(t.Box(0), b.told);
      d.OK();
    });
    EXPECT_EQ(Prop(t.c(), 0).Compare(&before), 0);
  }
}

// "-0" typed in a constant is zero: the cell shows "0.0000" and the stratum
// gets 0, never a negative zero shown "-0.0000".
TEST(TisoTable, MinusZeroIsStoredAndShownAsZero) {
  TableCase t;
  t.Run([](DialogDriver& d, GridDriver& g) {
    EXPECT_TRUE(g.Type(T::COL_GAMMA_T, 1, "-0"));
    EXPECT_EQ(g.Text(T::COL_GAMMA_T, 1), "0.0000");
    EXPECT_TRUE(g.Type(T::COL_GAMMA_SAT, 1, "-0.00"));
    EXPECT_EQ(g.Text(T::COL_GAMMA_SAT, 1), "0.0000");
    d.OK();
  });
  // The streamed text is evaluated only when the check fails, so Box(0) is not read when there are
  // no boxes.
  EXPECT_TRUE(t.Boxes() == 0u) << t.Box(0).str();
  EXPECT_EQ(Prop(t.c(), 0).m_gammaT, 0.0);
  // -0.0 == 0.0 is true in floating point, so the equality check above cannot tell the two apart;
  // only the sign bit can.
  EXPECT_FALSE(std::signbit(Prop(t.c(), 0).m_gammaT));
  EXPECT_FALSE(std::signbit(Prop(t.c(), 0).m_gammaSat));
}

TEST(TisoTable, MovingTheThirdStratumToTheTopReordersTheCaseAndItsLayerLists) {
  TableCase t;
  CShapeArray* polys = t.c()->GetTisoPolyArray();
  // The pointer is kept to show that the shape itself changes place in the array, rather than
  // properties being copied between shapes.
  CShape* third = polys->GetAt(2);
  CStg1Engine* stg1 = t.c()->GetStg1EnginePtr();
  // Flags are kept by layer index, not with the stratum, so a reorder has to carry them along.
  // Different layers are marked in the two kinds of list (2 here, 0 below) to tell the moves
  // apart.
  stg1->SetSouGyaku(2, 1);
  CRepEngine* engines[] = {t.c()->GetStg1RepEng(), t.c()->GetStg1RepGyakuEng(), t.c()->GetStg3RepEng(),
                           t.c()->GetStg4RepEng()};
  for (CRepEngine* e : engines) e->SetFutuukaSou(0, 1);
  t.Run([](DialogDriver& d, GridDriver& g) {
    g.MoveTo(T::COL_NAME, 3);
    EXPECT_FALSE(d.Enabled(T::IDC_DOWN));
    // Two steps up turn 表土, 砂礫層, 岩盤 into 表土, 岩盤, 砂礫層 and then 岩盤, 表土, 砂礫層. Old indexes 0, 1, 2
    // become 1, 2, 0. The active row follows the moved stratum, so the second click moves the same
    // one.
    d.Click(T::IDC_UP);
    d.Click(T::IDC_UP);
    EXPECT_EQ(g.Text(T::COL_NAME, 1), "岩盤");
    EXPECT_EQ(g.ActiveRow(), 1);
    EXPECT_FALSE(d.Enabled(T::IDC_UP));
    d.OK();
  });
  EXPECT_EQ(polys->GetAt(0), third);
  EXPECT_EQ(Prop(t.c(), 0).m_name, "岩盤");
  EXPECT_EQ(Prop(t.c(), 1).m_name, "表土");
  EXPECT_EQ(Prop(t.c(), 2).m_name, "砂礫層");
  // The back-analysed layer 2 is now layer 0, the no-pass layer 0 now 1.
  EXPECT_EQ(stg1->GetSouGyaku(0), 1);
  // Layer 2 is now the old layer 1, which was never marked; a flag left behind at its old index
  // would show here.
  EXPECT_EQ(stg1->GetSouGyaku(2), 0);
  for (CRepEngine* e : engines) {
    EXPECT_EQ(e->GetFutuukaSou(0), 0);
    EXPECT_EQ(e->GetFutuukaSou(1), 1);
    EXPECT_EQ(e->GetFutuukaSou(2), 0);
  }
}

TEST(TisoTable, TauPOnlyLocksTheConstantsAndMakesANoPassLayer) {
  TableCase t;
  CStg1Engine* stg1 = t.c()->GetStg1EnginePtr();
  // Marked beforehand so that the last check can show the flag being dropped: a no-pass layer does
  // not stay a back-analysed one.
  stg1->SetSouGyaku(1, 1);
  t.Run([](DialogDriver& d, GridDriver& g) {
    EXPECT_TRUE(g.Click(T::COL_TAUP_ONLY, 2));
    CSpreadSheet60* grid = g.Grid();
    // The loop relies on the columns from COL_GAMMA_T to COL_H being numbered without a gap; a
    // column inserted between them must be locked as well.
    for (long c = T::COL_GAMMA_T; c <= T::COL_H; ++c) {
      EXPECT_TRUE(grid->ViewCell(c, 2).locked) << c;
      EXPECT_EQ(grid->ViewCell(c, 2).back, RGB(0xD0, 0xD0, 0xD0)) << c;
    }
    EXPECT_FALSE(g.Type(T::COL_PHI, 2, "20"));
    d.OK();
  });
  EXPECT_EQ(Prop(t.c(), 1).m_bNoPass, 1);
  EXPECT_EQ(stg1->GetSouGyaku(1), 0);
}

TEST(TisoTable, StrengthIncreaseUnlocksKAndH) {
  TableCase t;
  t.Run([](DialogDriver& d, GridDriver& g) {
    EXPECT_TRUE(g.Grid()->ViewCell(T::COL_K, 1).locked);
    g.Click(T::COL_USE_K, 1);
    EXPECT_FALSE(g.Grid()->ViewCell(T::COL_K, 1).locked);
    EXPECT_TRUE(g.Type(T::COL_K, 1, "2.5"));
    EXPECT_TRUE(g.Type(T::COL_H, 1, "8"));
    d.OK();
  });
  EXPECT_EQ(Prop(t.c(), 0).m_bUseCoef, 1);
  EXPECT_DOUBLE_EQ(Prop(t.c(), 0).m_coefK, 2.5);
  EXPECT_DOUBLE_EQ(Prop(t.c(), 0).m_baseLevel, 8.0);
}

// τp by ground kind under the case's source 0 (the NEXCO manual).
TEST(TisoTable, GroundKindLooksTauPUp) {
  struct Case {
    short kind;
    const char* n;
    // An empty string leaves the cell as the fixture filled it, and "DEL" clears it. The
    // distinction is needed because the first stratum starts with a C of its own.
    const char* c;
    double tauP;
  };
  const Case cases[] = {
      // 砂礫 N = 25: k = 2, f = 5: 0.14 + 5 x (0.20 - 0.14) / 10 = 0.17.
      {5, "25", "", 0.17},
      // 砂 N = 5: half of the N = 10 value 0.08.
      {6, "5", "", 0.04},
      // 軟岩: the table value.
      {2, "", "", 0.8},
      // 粘性土 with C = 20 kN/m2: 20 / 1000 x 0.8 = 0.016.
      {7, "", "20", 0.016},
      // 粘性土 without C: no value.
      {7, "", "DEL", NO_VALUE},
      // 砂礫 without N: no value.
      {5, "", "", NO_VALUE},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    TableCase t;
    t.c()->SetSyuttenTauP(0);
    t.Run([&](DialogDriver& d, GridDriver& g) {
      if (std::string(k.c) == "DEL") {
        g.SelectBlock(T::COL_C, 1, T::COL_C, 1);
        g.Key(VK_DELETE);
      } else if (*k.c) {
        g.Type(T::COL_C, 1, k.c);
      }
      // N and C go in before the kind is chosen, so the look-up made on that choice already finds
      // them.
      if (*k.n) g.Type(T::COL_N, 1, k.n);
      EXPECT_TRUE(g.Choose(T::COL_KIND, 1, k.kind));
      EXPECT_TRUE(g.Grid()->ViewCell(T::COL_TAUP, 1).locked);
      d.OK();
    });
    // NO_VALUE is a marker and is compared exactly; a looked-up τp comes from arithmetic and gets
    // a tolerance.
    if (k.tauP == NO_VALUE) {
      EXPECT_EQ(Prop(t.c(), 0).m_tauP, NO_VALUE);
    } else {
      EXPECT_NEAR(Prop(t.c(), 0).m_tauP, k.tauP, 1e-9);
    }
    // The kind is stored even where the look-up gives no τp.
    EXPECT_EQ(Prop(t.c(), 0).m_tauPTable.m_tiban, k.kind);
  }
}

TEST(TisoTable, SpecifiedKindKeepsATypedTauP) {
  TableCase t;
  t.Run([](DialogDriver& d, GridDriver& g) {
    // Kind 0 means a τp given by the user, so its cell is open; under the looked-up kinds of the
    // test above it is locked.
    g.Choose(T::COL_KIND, 1, 0);
    EXPECT_FALSE(g.Grid()->ViewCell(T::COL_TAUP, 1).locked);
    EXPECT_TRUE(g.Type(T::COL_TAUP, 1, "0.25"));
    d.OK();
  });
  EXPECT_DOUBLE_EQ(Prop(t.c(), 0).m_tauP, 0.25);
}

TEST(TisoTable, DeleteOverABlockLeavesColourChecksAndKinds) {
  TableCase t;
  t.Run([](DialogDriver& d, GridDriver& g) {
    g.Click(T::COL_USE_K, 1);
    g.Choose(T::COL_KIND, 1, 1);
    const CString code = g.Text(T::COL_COLOR_CODE, 1);
    // The block runs across the whole row from the name to the τp-only check, so the cells that
    // must survive lie inside the deleted range.
    g.SelectBlock(T::COL_NAME, 1, T::COL_TAUP_ONLY, 1);
    g.Key(VK_DELETE);
    EXPECT_EQ(g.Text(T::COL_NAME, 1), "");
    EXPECT_EQ(g.Text(T::COL_GAMMA_T, 1), "");
    EXPECT_EQ(g.Text(T::COL_COLOR_CODE, 1), code);
    EXPECT_EQ(g.Text(T::COL_USE_K, 1), "1");
    EXPECT_EQ(g.Text(T::COL_KIND, 1), "硬岩");
    d.OK();
  });
  // An emptied constant is stored as NO_VALUE, not as 0, which would be a valid entry.
  EXPECT_EQ(Prop(t.c(), 0).m_gammaT, NO_VALUE);
  EXPECT_EQ(Prop(t.c(), 0).m_tauPTable.m_tiban, 1);
}

// A stratum left without its constants is refused at calculation with the
// case check's message.
TEST(TisoTable, ClearedConstantsAreRefusedAtCalculation) {
  TableCase t;
  t.c()->SetModify1(0);
  // The case passes before the edit, so the later refusal can only come from the cleared
  // constants.
  EXPECT_EQ(t.c()->CheckCalcStabSitei(), 0);
  t.Run([](DialogDriver& d, GridDriver& g) {
    g.SelectBlock(T::COL_GAMMA_T, 1, T::COL_C, 1);
    g.Key(VK_DELETE);
    d.OK();
  });
  // Drops messages shown so far, so that Box(0) below is the one from the calculation check.
  t.ui->ClearShown();
  EXPECT_NE(t.c()->CheckCalcStabSitei(), 0);
  EXPECT_EQ(t.Box(0), CCase::GetErrorText(2));
}

TEST(TisoTable, ColourCellOpensTheColourChoice) {
  TableCase t;
  t.desk->ScriptColor(RGB(10, 20, 30));
  t.Run([](DialogDriver& d, GridDriver& g) {
    g.Click(T::COL_COLOR, 2);
    // The code column shows the COLORREF in decimal, with red in the lowest byte: 10 + 20 x 256 +
    // 30 x 65536 = 1971210.
    EXPECT_EQ(g.Text(T::COL_COLOR_CODE, 2), Format("%d", static_cast<int>(RGB(10, 20, 30))));
    d.OK();
  });
  EXPECT_EQ(Prop(t.c(), 1).m_color, RGB(10, 20, 30));
}

TEST(TisoTable, ReferenceSoilFillsTheSelectedRows) {
  TableCase t;
  CGeologyArray list;
  list.Default();
  // The list is registered by address and is a local of this test, so it must be unregistered
  // before the test ends.
  CGeologyArray::SetGeoList(&list);
  const CGeology chosen = *list.GetGeology(2);
  t.desk->ScriptDialog(CSankoutiTisoDlg::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), CSankoutiTisoDlg::IDC_GRID);
    EXPECT_EQ(d.Text(IDOK), "代入");
    // Row 3 of the reference grid is entry 2 of the list, the one copied into chosen above.
    g.Click(1, 3);
    d.OK();
  });
  t.Run([](DialogDriver& d, GridDriver& g) {
    g.MoveTo(T::COL_SOIL, 2);
    g.SelectBlock(T::COL_SOIL, 2, T::COL_SOIL, 3);
    EXPECT_TRUE(d.Enabled(T::IDC_REF_SOIL));
    d.Click(T::IDC_REF_SOIL);
    d.OK();
  });
  CGeologyArray::SetGeoList(nullptr);
  for (int i : {1, 2}) {
    EXPECT_EQ(Prop(t.c(), i).m_soilName, chosen.m_kind) << i;
    EXPECT_NEAR(Prop(t.c(), i).m_gammaT, chosen.Get_moist(), 1e-9) << i;
    EXPECT_NEAR(Prop(t.c(), i).m_phi, chosen.m_phi, 1e-9) << i;
  }
  // Row 1 lay outside the selected block and keeps its own soil name.
  EXPECT_EQ(Prop(t.c(), 0).m_soilName, "砂質土");
}

// A new τp source from the reference dialog is stored at once and recomputes
// τp of every stratum, not only the current one.
TEST(TisoTable, NewTauPSourceRecomputesEveryStratum) {
  TableCase t;
  t.c()->SetKohoType(0);
  t.c()->SetSyuttenTauP(0);
  t.desk->ScriptDialog(CSankoutiTauPDlg::IDD, [](DialogDriver& d) {
    d.Select(CSankoutiTauPDlg::IDC_SOURCE, 3);  // the ground-reinforcement manual
    d.Select(CSankoutiTauPDlg::IDC_KIND, 5);    // 砂礫
    d.Type(CSankoutiTauPDlg::IDC_N, "20");
    d.OK();
  });
  t.Run([](DialogDriver& d, GridDriver& g) {
    g.Choose(T::COL_KIND, 2, 2);  // 軟岩 on the second stratum
    // The reference dialog fills the current row, so the cursor goes back to row 1; row 2 is
    // reached only through the recomputation.
    g.MoveTo(T::COL_KIND, 1);
    d.Click(T::IDC_REF_TAUP);
    d.Cancel();
  });
  // The source belongs to the case and is written when the reference dialog closes with OK, so
  // cancelling the table does not take it back.
  EXPECT_EQ(t.c()->GetSyuttenTauP(), 3);
  // Cancel keeps the strata as they were.
  EXPECT_EQ(Prop(t.c(), 0).m_tauPTable.m_tiban, 0);
  // Back to source 0, so that choosing source 3 is again a change in the second run, which ends
  // with OK.
  t.c()->SetSyuttenTauP(0);
  t.desk->ScriptDialog(CSankoutiTauPDlg::IDD, [](DialogDriver& d) {
    d.Select(CSankoutiTauPDlg::IDC_SOURCE, 3);
    d.Select(CSankoutiTauPDlg::IDC_KIND, 5);
    d.Type(CSankoutiTauPDlg::IDC_N, "20");
    d.OK();
  });
  t.Run([](DialogDriver& d, GridDriver& g) {
    g.Choose(T::COL_KIND, 2, 2);
    g.MoveTo(T::COL_KIND, 1);
    d.Click(T::IDC_REF_TAUP);
    // 砂礫 N = 20 of source 3: 0.13; 軟岩 of source 3: 0.80.
    EXPECT_EQ(g.Text(T::COL_TAUP, 1), "0.1300");
    EXPECT_EQ(g.Text(T::COL_TAUP, 2), "0.8000");
    d.OK();
  });
  EXPECT_NEAR(Prop(t.c(), 0).m_tauP, 0.13, 1e-9);
  // The N typed in the reference dialog is stored with the stratum along with the τp it gave.
  EXPECT_DOUBLE_EQ(Prop(t.c(), 0).m_tauPTable.m_nValue, 20.0);
  EXPECT_NEAR(Prop(t.c(), 1).m_tauP, 0.8, 1e-9);
}

TEST(TisoTauPTable, EditsOnlyKindNAndTauP) {
  TableCase t;
  t.desk->ScriptDialog(CTisoTauPDlg::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), CTisoTauPDlg::IDC_GRID);
    EXPECT_EQ(g.ActiveCol(), CTisoTauPDlg::COL_TAUP);
    EXPECT_EQ(g.Text(CTisoTauPDlg::COL_NAME, 3), "岩盤");
    g.Choose(CTisoTauPDlg::COL_KIND, 2, 6);  // 砂
    g.Type(CTisoTauPDlg::COL_N, 2, "30");
    d.OK();
  });
  CTisoTauPDlg dlg;
  // The case must be set before DoModal, as the table is filled from its strata.
  dlg.SetCasePtr(t.c());
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_NEAR(Prop(t.c(), 1).m_tauP, 0.18, 1e-9);
  // γt is still the fixture's 19.0: this table writes back τp data without touching the soil
  // constants.
  EXPECT_DOUBLE_EQ(Prop(t.c(), 1).m_gammaT, 19.0);
}

// The stage command: refused without strata, and after OK the constants go
// to the planned section too.
TEST(TisoTable, StageCommand) {
  Env env;
  CCase empty;
  // Gives the case its basic shapes but no strata, which is the state the command has to refuse.
  empty.CreateBasicShapeSet();
  CStageManage manage;
  manage.SetCasePtr(&empty);
  manage.SetComid(0, 5);
  manage.DoCommand(nullptr);
  EXPECT_EQ(env.Box(0), "先に [地層認識] を行ってください");
  // The refusal comes before the table is opened, not from within it.
  EXPECT_EQ(env.Runs(T::IDD), 0);

  TableCase t;
  CStageManage m2;
  m2.SetCasePtr(t.c());
  t.desk->ScriptDialog(T::IDD, [](DialogDriver& d) {
    GridDriver(d.Dialog(), T::IDC_GRID).Type(T::COL_C, 1, "7");
    d.OK();
  });
  m2.SetComid(0, 5);
  m2.DoCommand(nullptr);
  EXPECT_DOUBLE_EQ(Prop(t.c(), 0).m_c, 7.0);
  EXPECT_TRUE(t.Sent(WM_COMMAND, ID_REDRAW_CASE));
}
}  // namespace

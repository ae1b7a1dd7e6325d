// The pickers of terrain values, fixed reference values, the bearing plate,
// the SERAC panel and the bearing area per member.
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_tikei.h"
#include "facing/dialogs/han_jouken_panel_dlg.h"
#include "facing/dialogs/han_niji_ref_zyuatu_dlg.h"
#include "facing/dialogs/han_ref_fixed_dlgs.h"
#include "facing/dialogs/han_ref_frame_dlgs.h"
#include "facing/dialogs/han_ref_plate_dlg.h"
#include "facing/dialogs/han_ref_tikei_dlgs.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/sheet_helpers.h"
#include "tests/facing/dialogs/facing_dialog_env.h"

namespace {
using facing_dlg_test::Env;

// ---- 1165 ----

struct SlopeRun {
  int result;
  double n, theta;
};
// The script is registered first because DoModal runs it. Row 0 means no row is clicked. The slope
// ratio and angle are read from the dialog object after it has closed, so a refused pick can be
// inspected too.
SlopeRun RunKoubai(Env& env, CHanTikei& t, long row) {
  env.desk->ScriptDialog(CHanRefKoubaiDlg::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanRefKoubaiDlg::IDC_GRID);
    if (row > 0) {
      EXPECT_TRUE(g.Click(1, row));
    }
    d.OK();
    // A refused OK leaves the dialog open. Cancelling then ends the modal run, so the tests see a
    // refusal as IDCANCEL.
    if (!d.Ended()) d.Cancel();
  });
  CHanRefKoubaiDlg dlg;
  dlg.SetData(&t);
  const int r = static_cast<int>(dlg.DoModal());
  return {r, dlg.m_dN, dlg.m_dTheta};
}

// Both bounds belong to the range: 1.0 and 85.0 are taken, 0.99 and 85.01 are not. A row whose
// angle is NO_VALUE is refused with the same message as an angle out of range.
TEST(RefKoubai, AnglesOutsideOneToEightyFiveAreRefused) {
  struct Case {
    double angle;
    bool taken;
  };
  const Case cases[] = {{1.0, true}, {85.0, true}, {45.0, true}, {0.99, false}, {85.01, false}, {NO_VALUE, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.angle);
    // A fresh environment for each angle keeps the message box count at zero for the accepted
    // cases, whatever the earlier cases showed.
    Env env;
    CHanTikei t;
    auto* s = new sHanKoubai;
    s->m_strName = "のり面1";
    s->m_dN = 0.8;
    s->m_dTheta = k.angle;
    t.m_aKoubai.Add(s);
    const SlopeRun r = RunKoubai(env, t, 1);
    if (k.taken) {
      EXPECT_EQ(r.result, IDOK);
      EXPECT_EQ(r.n, 0.8);
      EXPECT_EQ(r.theta, k.angle);
      EXPECT_EQ(env.Boxes(), 0u);
    } else {
      EXPECT_EQ(r.result, IDCANCEL);
      EXPECT_EQ(env.LastBox(), "1.0 から 85.0 までの角度を選択してください。");
      EXPECT_EQ(env.ui->Shown().back().caption, "入力確認");
    }
  }
}

// Having no row selected is not an error, unlike selecting a row whose angle is NO_VALUE. OK
// closes the dialog and both results stay NO_VALUE, so a caller must check the values even after
// IDOK.
TEST(RefKoubai, WithoutARowOkGivesNoValue) {
  Env env;
  CHanTikei t;
  const SlopeRun r = RunKoubai(env, t, 0);
  EXPECT_EQ(r.result, IDOK);
  EXPECT_EQ(r.n, NO_VALUE);
  EXPECT_EQ(r.theta, NO_VALUE);
}

// The grid driver takes the column before the row. Row 2 is the second layer added, which is why
// its colour is RGB(40, 50, 60) and its weights are 22.0 and 23.0.
TEST(RefTisoGamma, ChoiceAndRowGiveTheUnitWeights) {
  Env env;
  CHanTikei t;
  t.AddTiso("表土", "砂質土", 17.0, 18.5, 5.0, 25.0, RGB(10, 20, 30));
  t.AddTiso("岩盤", "軟岩", 22.0, 23.0, 50.0, 40.0, RGB(40, 50, 60));
  env.desk->ScriptDialog(CHanRefTisoGammaDlg::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanRefTisoGammaDlg::IDC_GRID);
    EXPECT_EQ(sheet::GetBackColor(*g.Grid(), 2, 2), RGB(40, 50, 60));
    EXPECT_EQ(g.Text(5, 1), "18.5");
    // ASSERT_TRUE leaves just this lambda when it fails, not the test, so the button click and OK
    // below would be skipped.
    ASSERT_TRUE(g.Click(1, 2));
    d.Click(CHanRefTisoGammaDlg::IDC_SAT);
    d.OK();
  });
  CHanRefTisoGammaDlg dlg;
  dlg.SetData(&t);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // The saturated button sets the choice to 1, but both weights of the row are handed out. The
  // caller picks between them by m_nSelect.
  EXPECT_EQ(dlg.m_nSelect, 1);
  EXPECT_EQ(dlg.m_dGammaSat, 23.0);
  EXPECT_EQ(dlg.m_dGammaT, 22.0);
}

// ---- 1370, 1316 and the constants ----

TEST(RefGamma, TypesGiveTheirRows) {
  for (int type : {0, 1}) {
    Env env;
    env.desk->ScriptDialog(CHanRefGammaDlg::IDD, [&](DialogDriver& d) {
      // The grid can be used with type 1 alone. Type 0 has a fixed value, so no row is needed
      // there, and in both cases OK is pressed without a click.
      EXPECT_EQ(d.Enabled(CHanRefGammaDlg::IDC_GRID), type == 1);
      d.OK();
    });
    CHanRefGammaDlg dlg;
    dlg.SetType(type);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Type 0: the improved soil; type 1 opens on row 3, "植生基材".
    EXPECT_EQ(dlg.m_dGamma, type == 0 ? 20.0 : 14.0);
  }
}

TEST(RefSimetuke, TheLastRowEnteredGivesTheForce) {
  struct Case {
    std::vector<long> rows;
    double expected;
  };
  // With no click the result is 5.0, the value of row 1. The sequence {2, 1} passes through row 2,
  // worth 30.0, and must come back to 5.0, which shows that a later row replaces an earlier one.
  const Case cases[] = {{{}, 5.0}, {{2, 1}, 5.0}, {{3}, 15.0}, {{2}, 30.0}};
  for (const Case& k : cases) {
    Env env;
    env.desk->ScriptDialog(CHanRefSimetukeDlg::IDD, [&](DialogDriver& d) {
      GridDriver g(d.Dialog(), CHanRefSimetukeDlg::IDC_GRID);
      for (long r : k.rows) EXPECT_TRUE(g.Click(2, r));
      d.OK();
    });
    CHanRefSimetukeDlg dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_dV, k.expected);
  }
}

// Cancel must leave the result at NO_VALUE, so the constant may not be filled in when the dialog
// is built or opened. The other two dialogs are closed with OK and hand over their constants.
TEST(RefConstants, GivenOnlyOnAssign) {
  Env env;
  env.desk->ScriptDialog(CHanRefKairyoDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
  CHanRefKairyoDlg kairyo;
  EXPECT_EQ(kairyo.DoModal(), IDCANCEL);
  EXPECT_EQ(kairyo.m_dC, NO_VALUE);
  env.desk->ScriptDialog(CHanRefDeltaFsDlg::IDD, [](DialogDriver& d) { d.OK(); });
  CHanRefDeltaFsDlg delta;
  EXPECT_EQ(delta.DoModal(), IDOK);
  EXPECT_EQ(delta.m_dDeltaFs, 0.25);
  env.desk->ScriptDialog(CHanRefBubunAnzenDlg::IDD, [](DialogDriver& d) { d.OK(); });
  CHanRefBubunAnzenDlg anzen;
  EXPECT_EQ(anzen.DoModal(), IDOK);
  const double factors[7] = {1.1, 2.0, 1.1, 1.3, 1.0, 1.0, 1.2};
  // The factors are compared index by index because their order is part of the result. The index
  // is printed on failure since several factors share a value.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(anzen.m_dFactor[i], factors[i]) << i;
}

TEST(RefFrame, ConcreteAndBarStrengths) {
  Env env;
  // Text mode hands back 18 whatever row; table mode the row entered.
  for (BOOL table : {FALSE, TRUE}) {
    env.desk->ScriptDialog(CHanRefConcDlg::IDD, [&](DialogDriver& d) {
      // The table is shown in table mode alone, so the row is clicked only in that pass.
      EXPECT_EQ(d.Visible(CHanRefConcDlg::IDC_TABLE), table != FALSE);
      if (table) {
        GridDriver g(d.Dialog(), CHanRefConcDlg::IDC_TABLE);
        EXPECT_TRUE(g.Click(1, 2));
      }
      d.OK();
    });
    CHanRefConcDlg dlg;
    dlg.SetTableMode(table);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetValue(), table ? 21.0 : 18.0);
    // Young's modulus must come from the same row as the strength: 21.0 goes with 23.5, and 18.0
    // with 22.0.
    EXPECT_EQ(dlg.GetYoung(), table ? 23.5 : 22.0);
  }
  // No row is clicked here, so the expected grade, strength and modulus are those the dialog opens
  // with.
  env.desk->ScriptDialog(CHanRefTekkinDlg::IDD, [](DialogDriver& d) { d.OK(); });
  CHanRefTekkinDlg bars;
  ASSERT_EQ(bars.DoModal(), IDOK);
  EXPECT_EQ(bars.GetGrade(), "SD295A");
  EXPECT_EQ(bars.GetValue(), 295.0);
  EXPECT_EQ(bars.GetYoung(), 200.0);
}

TEST(RefFrame, ManagerPickers) {
  Env env;
  CHanManager m;
  EXPECT_EQ(m.HanReferenceGammaDlgShow(0), NO_VALUE);  // no frame database: nothing runs
  EXPECT_EQ(m.HanReferenceSunpouDlgShow(), nullptr);
  EXPECT_EQ(env.Runs(CHanReferenceGammaDlg::IDD), 0);
  CHanDBWaku db;
  // The manager holds a plain pointer to the local database. Setting it is what lets the two
  // pickers run from here on.
  m.m_pDBWaku = &db;
  // Kind 1 row 4 "コンクリート" 23; row 5 is empty.
  for (long row : {4L, 5L}) {
    env.desk->ScriptDialog(CHanReferenceGammaDlg::IDD, [&](DialogDriver& d) {
      GridDriver g(d.Dialog(), CHanReferenceGammaDlg::IDC_GRID);
      EXPECT_EQ(g.Text(1, 1), "植生基材");
      EXPECT_TRUE(g.Click(1, row));
      d.OK();
    });
    // Row 5 is accepted with OK but holds no value, so the manager returns NO_VALUE just as it
    // does without a database.
    EXPECT_EQ(m.HanReferenceGammaDlgShow(1), row == 4 ? 23.0 : NO_VALUE);
  }
  env.desk->ScriptDialog(CHanReferenceSunpouDlg::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanReferenceSunpouDlg::IDC_GRID);
    EXPECT_TRUE(g.Click(1, 2));
    d.OK();
  });
  // Comparing addresses shows that the manager returns a pointer into the database and not a copy.
  // Grid row 2 is element 1, and the pointer is good for as long as the database lives.
  EXPECT_EQ(m.HanReferenceSunpouDlgShow(), &db.m_AryWaku.m_Data[1]);
  env.desk->ScriptDialog(CHanReferenceSunpouDlg::IDD, [&](DialogDriver& d) { d.Cancel(); });
  EXPECT_EQ(m.HanReferenceSunpouDlgShow(), nullptr);
}

// ---- 1430 ----

struct PlateRun {
  int result;
  double width;
  int shape;
};
// A null array skips SetData, which leaves the dialog without results to look up parts in. As in
// RunKoubai, a refused OK is followed by Cancel, and width and shape are read in either case.
PlateRun RunPlate(Env& env, CHanResultArray* array, int range, long row) {
  env.desk->ScriptDialog(CHanRefPlateDlg::IDD, [&](DialogDriver& d) {
    GridDriver g(d.Dialog(), CHanRefPlateDlg::IDC_GRID);
    EXPECT_TRUE(g.Click(1, row));
    d.OK();
    if (!d.Ended()) d.Cancel();
  });
  CHanRefPlateDlg dlg;
  if (array) dlg.SetData(array, range);
  const int r = static_cast<int>(dlg.DoModal());
  return {r, dlg.GetWidth(), dlg.GetShape()};
}

TEST(RefPlate, SpecialPartsArePickableOnlyWhenTheRangeUsesThem) {
  CHanResultArray array;
  // Just the part name and the range vary between these reinforcements; the other arguments are
  // filler for this test. The range is the one compared with the range given to SetData.
  auto add = [&](const char* parts, int range) {
    auto* h = new CHanHokyo;
    h->SetData("異形棒鋼", "D19", parts, 1, NO_VALUE, 1.5, 20, 19, 3, 30, range, 0);
    array.m_aHokyo.Add(h);
  };
  add("ネイブルシステム", 0);
  add("ベルキャップF", 0);
  add("UFOキャップ", 1);  // another range
  struct Case {
    long row;
    int result;
    double width;
    int shape;
  };
  // Rows 3 and 5 can be taken because range 0 uses their parts. Row 5 gives the same width and
  // shape as the plain plate in row 1, while row 3 gives 163 and shape 1. Rows 2 and 4 are refused
  // and leave the width at NO_VALUE.
  const Case cases[] = {{1, IDOK, 150, 0}, {3, IDOK, 163, 1}, {5, IDOK, 150, 0},
                        {2, IDCANCEL, NO_VALUE, 0}, {4, IDCANCEL, NO_VALUE, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.row);
    Env env;
    const PlateRun r = RunPlate(env, &array, 0, k.row);
    EXPECT_EQ(r.result, k.result);
    EXPECT_EQ(r.width, k.width);
    EXPECT_EQ(r.shape, k.shape);
    if (k.result == IDCANCEL) {
      EXPECT_EQ(env.LastBox(), "選択中の設計モデルは選択できません。");
    }
  }
  // Without an array only the plain plate can be taken.
  Env env;
  // Row 3 was accepted above with the array, so its refusal here comes from the missing array.
  EXPECT_EQ(RunPlate(env, nullptr, 0, 3).result, IDCANCEL);
  EXPECT_EQ(RunPlate(env, nullptr, 0, 1).width, 150.0);
}

// ---- 1452 ----

TEST(PanelDlg, WidthShareAndRefusedCounts) {
  struct Case {
    const char* count;
    const char* yoko;
    bool written;
    int share;
  };
  // The share is the panel width divided by the count, kept as an integer: 1000 / 3 gives 333 and
  // 1000 / 4 gives 250. A count of zero, an empty count and an empty width are refused.
  const Case cases[] = {{"3", "1000", true, 333}, {"4", "1000", true, 250}, {"0", "1000", false, 0},
                        {"", "1000", false, 0},   {"3", "", false, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.count << "/" << k.yoko);
    Env env;
    CHanManager m;
    CDataSvl& svl = m.m_Jouken.m_Niji.m_Svl;
    // -7 matches none of the expected shares, not even 0, so a refused dialog that still wrote the
    // field would be noticed. The product name is saved for the same purpose.
    svl.IntPrm = -7;
    const CString name = svl.KikakuName;
    env.desk->ScriptDialog(CHanJoukenPanelDlg::IDD, [&](DialogDriver& d) {
      GridDriver g(d.Dialog(), CHanJoukenPanelDlg::IDC_GRID);
      EXPECT_TRUE(g.Type(1, 1, "自作パネル"));
      EXPECT_TRUE(g.Type(3, 1, k.yoko));
      EXPECT_TRUE(g.Type(8, 1, k.count));
      d.OK();
      EXPECT_EQ(d.Ended(), k.written);
      if (!d.Ended()) d.Cancel();
    });
    m.HanJoukenSvlDlgShow();
    if (k.written) {
      EXPECT_EQ(svl.IntPrm, k.share);
      EXPECT_EQ(svl.KikakuName, "自作パネル");
      EXPECT_EQ(svl.Yoko, 1000.0);
    } else {
      // A refusal shows one message box and writes nothing, not even the name, although the name
      // itself was typed correctly.
      EXPECT_EQ(env.Boxes(), 1u);
      EXPECT_EQ(svl.IntPrm, -7);
      EXPECT_EQ(svl.KikakuName, name);
    }
  }
}

// ---- 1207 ----

TEST(NijiRefZyuatu, OpensOnTheMethodsProductAndHalvesTheLlArea) {
  CHanDBNiji db;
  CHanManager m;
  m.m_pDBNiji = &db;
  int rows = 0;
  const CDataNiji* ll = db.GetFamily(8, rows);
  // The test clicks row 2 and reads ll[1], so the family needs at least two rows.
  ASSERT_GT(rows, 1);
  Env env;
  env.desk->ScriptDialog(CHanNijiRefZyuatuDlg::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(CHanNijiRefZyuatuDlg::IDC_PRODUCT), "LL補強土工法");
    GridDriver g(d.Dialog(), CHanNijiRefZyuatuDlg::IDC_GRID);
    EXPECT_EQ(g.Grid()->GetMaxRows(), rows);
    EXPECT_TRUE(g.Click(1, 2));
    d.OK();
  });
  // Argument 2 opens on the LL product. Grid row 2 is ll[1], and its area is halved on the way
  // out.
  EXPECT_EQ(m.NijiRefZyuatuDlgShow(2), ll[1].A / 2);
  env.desk->ScriptDialog(CHanNijiRefZyuatuDlg::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(CHanNijiRefZyuatuDlg::IDC_PRODUCT), "ESCONパネル");
    EXPECT_EQ(d.Text(CHanNijiRefZyuatuDlg::IDC_NOTE), "");
    d.Cancel();
  });
  EXPECT_EQ(m.NijiRefZyuatuDlgShow(0), NO_VALUE);
  // Another product chosen in the combo gives its own area, unhalved.
  int kitRows = 0;
  const CDataNiji* kit = db.GetFamily(1, kitRows);
  // The argument is again 2, yet the area comes back whole. The halving therefore follows the
  // product chosen in the combo and not the method the dialog was opened with.
  env.desk->ScriptDialog(CHanNijiRefZyuatuDlg::IDD, [&](DialogDriver& d) {
    EXPECT_TRUE(d.Select(CHanNijiRefZyuatuDlg::IDC_PRODUCT, 2));
    GridDriver g(d.Dialog(), CHanNijiRefZyuatuDlg::IDC_GRID);
    EXPECT_TRUE(g.Click(4, 1));
    d.OK();
  });
  EXPECT_EQ(m.NijiRefZyuatuDlgShow(2), kit[0].A);
}
}  // namespace

// The length conditions (11049) and their SERAC (11417), unit-net (11486)
// and non-frame (11258) forms: enabling, the count, the special-part note,
// and what OK and Cancel leave in the engine.
#include <gtest/gtest.h>

#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "estimate/model/esty_manager.h"
#include "stage/arrangement/len_dlg.h"
#include "stage/arrangement/len_nnf_dlg.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"
#include "tests/stage/arrangement/arrangement_fixture.h"

namespace {
using arrange_test::ArrangementCase;
using LenD = CStage2_LenDlg;

TEST(Stage2Len, InsertionLengthRangeMultipliesTheCount) {
  for (const char* order : {"3-5", "5-3"}) {
    SCOPED_TRACE(order);
    ArrangementCase t;
    t.engine()->DanFrom = 1;  // rows 1, 2: two arrangements before the lengths
    t.engine()->DanTo = 2;
    t.engine()->DanPitch = 1;
    const bool up = order[0] == '3';
    t.Run<LenD>([&](DialogDriver& d) {
      EXPECT_EQ(d.Check(LenD::IDC_TYPE_LB), 1);
      EXPECT_EQ(d.Text(LenD::IDC_COUNT), "6");  // 2 rows × 3 sizes
      d.Fill(LenD::IDC_LB_FROM, up ? "3.0" : "5.0");
      d.Fill(LenD::IDC_LB_TO, up ? "5.0" : "3.0");
      d.Fill(LenD::IDC_LB_PITCH, "1.0");
      // LB 3.0, 4.0, 5.0: three times the count.
      EXPECT_EQ(d.Text(LenD::IDC_COUNT), "18");
      d.OK();
    });
    EXPECT_DOUBLE_EQ(t.engine()->LFrom, up ? 3.0 : 5.0);
    EXPECT_DOUBLE_EQ(t.engine()->LTo, up ? 5.0 : 3.0);
  }
}

TEST(Stage2Len, EnablingByLengthTypeAndMinimumSearch) {
  ArrangementCase t;
  t.Run<LenD>([](DialogDriver& d) {
    // Type 0, minimum-L2 search off: Lmin, L2min and the slip surfaces off.
    EXPECT_TRUE(d.Enabled(LenD::IDC_LB_FROM));
    EXPECT_FALSE(d.Enabled(LenD::IDC_L2_FROM));
    EXPECT_FALSE(d.Enabled(LenD::IDC_LMIN));
    EXPECT_FALSE(d.Enabled(LenD::IDC_L2MIN));
    EXPECT_FALSE(d.Enabled(LenD::IDC_SLIP_SITEI));
    // Not a repeated search: the specified slip stands in for the checks.
    EXPECT_TRUE(d.Visible(LenD::IDC_SLIP_SITEI));
    EXPECT_FALSE(d.Visible(LenD::IDC_SLIP_A));
    d.Click(LenD::IDC_TYPE_L2);
    EXPECT_FALSE(d.Enabled(LenD::IDC_LB_FROM));
    EXPECT_TRUE(d.Enabled(LenD::IDC_L2_FROM));
    EXPECT_TRUE(d.Enabled(LenD::IDC_LMIN));
    EXPECT_FALSE(d.Enabled(LenD::IDC_L2MIN));
    EXPECT_TRUE(d.Enabled(LenD::IDC_SLIP_SITEI));
    d.Click(LenD::IDC_MIN_L2);
    EXPECT_TRUE(d.Enabled(LenD::IDC_L2MIN));
    // Extra length and rounding follow their checks (rounding on, extra off).
    EXPECT_FALSE(d.Enabled(LenD::IDC_YOCHO));
    EXPECT_TRUE(d.Enabled(LenD::IDC_MARUME));
    d.Click(LenD::IDC_YOCHO_ON);
    EXPECT_TRUE(d.Enabled(LenD::IDC_YOCHO));
    d.Cancel();
  });
}

// A repeated search with only slip surface B registered: the checks are
// titled by the search's shape, and "A" and "C" stay disabled (keeping their
// ticks) even with the minimum-L2 search on.
TEST(Stage2Len, SlipSurfaceChecksOfARepeatedSearch) {
  for (int style : {0, 1}) {
    SCOPED_TRACE(style);
    ArrangementCase t;
    CStg1Engine* stg1 = t.c()->GetStg1EnginePtr();
    stg1->SetRepeat(1);
    stg1->SetRepeatStyle(style);
    auto* b = new CSpSuberi;
    slope_test::SetPoints(b, {{4, 10}, {16, 4}});
    stg1->SetEnkoABC(1, b, true);
    t.engine()->TaisyoSuberi[0] = 1;
    t.engine()->TaisyoSuberi[1] = 0;
    t.Run<LenD>([&](DialogDriver& d) {
      EXPECT_FALSE(d.Visible(LenD::IDC_SLIP_SITEI));
      EXPECT_EQ(d.Text(LenD::IDC_SLIP_A), style == 0 ? "円弧A" : "直線A");
      EXPECT_EQ(d.Text(LenD::IDC_SLIP_C), style == 0 ? "円弧C" : "直線C");
      EXPECT_FALSE(d.Enabled(LenD::IDC_SLIP_B));
      d.Click(LenD::IDC_MIN_L2);
      EXPECT_FALSE(d.Enabled(LenD::IDC_SLIP_A));
      EXPECT_TRUE(d.Enabled(LenD::IDC_SLIP_B));
      EXPECT_FALSE(d.Enabled(LenD::IDC_SLIP_C));
      EXPECT_EQ(d.Check(LenD::IDC_SLIP_A), 1);
      d.Click(LenD::IDC_SLIP_B);
      d.OK();
    });
    EXPECT_EQ(t.engine()->TaisyoSuberi[0], 1);
    EXPECT_EQ(t.engine()->TaisyoSuberi[1], 1);
  }
}

// Enter presses only OK: on Cancel and everywhere else it moves the focus on.
TEST(Stage2Len, EnterPressesOnlyOk) {
  ArrangementCase t;
  EXPECT_EQ(t.Run<LenD>([](DialogDriver& d) {
    for (int id : {static_cast<int>(IDCANCEL), static_cast<int>(LenD::IDC_LB_FROM), static_cast<int>(LenD::IDC_TYPE_L2)}) {
      d.Focus(id);
      d.Enter();
      EXPECT_FALSE(d.Ended()) << id;
    }
    d.Focus(IDOK);
    d.Enter();
    EXPECT_TRUE(d.Ended());
  }), IDOK);
}

TEST(Stage2Len, MethodTexts) {
  struct Case {
    int type;
    const char* formula;
    bool note;
  };
  for (const Case& k : {Case{0, "( 余長＋のり面工厚さ＋挿入長 )", false}, Case{2, "", true},
                        Case{4, "( 余長＋のり面工厚さ＋挿入長 )", true}, Case{1, "( 余長＋挿入長 )", true}}) {
    SCOPED_TRACE(k.type);
    ArrangementCase t(k.type);
    t.Run<LenD>([&](DialogDriver& d) {
      EXPECT_EQ(d.Text(LenD::IDC_FORMULA), k.formula);
      EXPECT_EQ(d.Visible(LenD::IDC_NOTE), k.note);
      if (k.type == 2) {
        EXPECT_GE(d.Text(LenD::IDC_NOTE).Find("LL補強土工法"), 0);
      }
      d.Cancel();
    });
  }
}

// Type 0 with a head part in use and the extra length on: the part's name
// and the extra length it imposes (the UFO plate: 0.04 m).
TEST(Stage2Len, SpecialPartNote) {
  ArrangementCase t;
  t.engine()->SetUseParts(1);
  t.engine()->SetPartsSelect(0);
  t.engine()->YochoOn = 1;
  t.Run<LenD>([](DialogDriver& d) {
    EXPECT_TRUE(d.Visible(LenD::IDC_PARTS_NOTE));
    EXPECT_EQ(d.Text(LenD::IDC_PARTS_NAME), "特殊部品：UFOキャップ");
    EXPECT_EQ(d.Text(LenD::IDC_PARTS_YOCHO), "余長　　：0.04(m)");
    d.Click(LenD::IDC_YOCHO_ON);
    EXPECT_FALSE(d.Visible(LenD::IDC_PARTS_NOTE));
    EXPECT_FALSE(d.Visible(LenD::IDC_PARTS_YOCHO));
    d.Cancel();
  });
  // Another method shows no note.
  ArrangementCase other(1);
  other.engine()->SetUseParts(1);
  other.engine()->SetPartsSelect(0);
  other.engine()->YochoOn = 1;
  other.Run<LenD>([](DialogDriver& d) {
    EXPECT_FALSE(d.Visible(LenD::IDC_PARTS_NOTE));
    d.Cancel();
  });
}

TEST(Stage2Len, OkWritesEveryValueCancelNone) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    ArrangementCase t;
    t.Run<LenD>([&](DialogDriver& d) {
      d.Click(LenD::IDC_TYPE_L2);
      d.Fill(LenD::IDC_L2_FROM, "1.5");
      d.Fill(LenD::IDC_L2_TO, "2.5");
      d.Fill(LenD::IDC_L2_PITCH, "0.5");
      d.Click(LenD::IDC_MIN_L2);
      d.Fill(LenD::IDC_L2MIN, "1.0");
      d.Fill(LenD::IDC_LMIN, "3.0");
      d.Click(LenD::IDC_YOCHO_ON);
      d.Fill(LenD::IDC_YOCHO, "0.15");
      d.Click(LenD::IDC_MARUME_ON);
      ok ? d.OK() : d.Cancel();
    });
    const CStg2Engine& e = *t.engine();
    if (ok) {
      EXPECT_EQ(e.NagasaMode, 1);
      EXPECT_DOUBLE_EQ(e.L2From, 1.5);
      EXPECT_DOUBLE_EQ(e.L2To, 2.5);
      EXPECT_DOUBLE_EQ(e.L2Pitch, 0.5);
      EXPECT_EQ(e.L2Saiteki, 1);
      EXPECT_DOUBLE_EQ(e.L2min, 1.0);
      EXPECT_DOUBLE_EQ(e.Lmin, 3.0);
      EXPECT_EQ(e.YochoOn, 1);
      EXPECT_DOUBLE_EQ(e.YochoVal, 0.15);
      // The rounding unit of the disabled edit is written too.
      EXPECT_EQ(e.MarumeOn, 0);
      EXPECT_DOUBLE_EQ(e.MarumeTani, 0.5);
      EXPECT_EQ(e.LFrom, NO_VALUE);
    } else {
      EXPECT_EQ(e.NagasaMode, 0);
      EXPECT_EQ(e.L2From, NO_VALUE);
      EXPECT_EQ(e.L2Saiteki, 0);
      EXPECT_DOUBLE_EQ(e.Lmin, 2.0);
      EXPECT_EQ(e.YochoOn, 0);
      EXPECT_EQ(e.MarumeOn, 1);
    }
    EXPECT_EQ(t.env.Sent(UM_SET_MODIFIED, 1), ok);
  }
}

// SERAC: only the L2 range; L2 2.0-4.0 at 1.0 is a factor of three, Lmin
// stays enabled, and OK sets the length type to L2 with Lmax.
TEST(Stage2Len, SeracVariant) {
  ArrangementCase t(3);
  using SeracD = CStage2_LenSeracDlg;
  t.Run<SeracD>([](DialogDriver& d) {
    EXPECT_FALSE(d.Visible(LenD::IDC_TYPE_LB));
    EXPECT_FALSE(d.Visible(LenD::IDC_LB_FROM));
    EXPECT_TRUE(d.Enabled(LenD::IDC_LMIN));
    EXPECT_FALSE(d.Enabled(LenD::IDC_L2MIN));
    EXPECT_EQ(d.Text(LenD::IDC_FORMULA), "( 余長＋挿入長 )");
    // Rule 0: 1 spacing factor × 1 angle × 1 length × 3 sizes.
    EXPECT_EQ(d.Text(LenD::IDC_COUNT), "3");
    d.Fill(LenD::IDC_L2_FROM, "2.0");
    d.Fill(LenD::IDC_L2_TO, "4.0");
    d.Fill(LenD::IDC_L2_PITCH, "1.0");
    EXPECT_EQ(d.Text(LenD::IDC_COUNT), "9");
    EXPECT_EQ(d.Text(LenD::IDC_LMAX), "99.9");
    d.Fill(LenD::IDC_LMAX, "12.0");
    d.OK();
  });
  EXPECT_EQ(t.engine()->NagasaMode, 1);
  EXPECT_DOUBLE_EQ(t.engine()->L2To, 4.0);
  EXPECT_DOUBLE_EQ(t.engine()->Lmax, 12.0);
}

TEST(Stage2Len, UnitNetHeadPart) {
  ArrangementCase t(8);
  using UtnD = CStage2_LenUtnDlg;
  t.Run<UtnD>([](DialogDriver& d) {
    EXPECT_EQ(d.Check(LenD::IDC_HEAD_CS), 1);
    d.Click(LenD::IDC_HEAD_UN);
    d.OK();
  });
  EXPECT_EQ(t.c()->GetEstyManager()->GetJoukenGaisan().UtnHeadOld, 1);
}

// The non-frame window opens through the main window's message once, and
// its OK stores the fixed extra length with the three values shown.
TEST(Stage2Len, NonFrameWindow) {
  ArrangementCase t(6);
  CStageManage manage;
  manage.SetCasePtr(t.c());
  CStage2* stage = manage.Stage2();
  stage->SetKikaku(&t.catalogue);
  t.engine()->YochoVal = 0.5;
  manage.DirectCommand(UM_OPEN_LEN_DLG);
  CStage2_LenNnfDlg* dlg = stage->GetLenDlg();
  ASSERT_NE(dlg, nullptr);
  manage.DirectCommand(UM_OPEN_LEN_DLG);
  EXPECT_EQ(stage->GetLenDlg(), dlg);
  DialogDriver d(*dlg);
  using NnfD = CStage2_LenNnfDlg;
  EXPECT_EQ(d.Text(NnfD::IDC_YOCHO), "0.17");
  EXPECT_EQ(d.Text(NnfD::IDC_LMIN), "2.0");
  d.Fill(NnfD::IDC_LMIN, "3.5");
  d.Fill(NnfD::IDC_L2MIN, "1.5");
  d.Fill(NnfD::IDC_MARUME, "0.25");
  d.OK();
  EXPECT_TRUE(t.env.Sent(UM_CLOSE_LEN_DLG, 1));
  EXPECT_TRUE(t.env.Sent(UM_SET_MODIFIED, 1));
  EXPECT_DOUBLE_EQ(t.engine()->YochoVal, 0.17);
  EXPECT_DOUBLE_EQ(t.engine()->Lmin, 3.5);
  EXPECT_DOUBLE_EQ(t.engine()->L2min, 1.5);
  EXPECT_DOUBLE_EQ(t.engine()->MarumeTani, 0.25);
  // The main window hands the close message to the stage.
  manage.DirectCommand(UM_CLOSE_LEN_DLG);
  EXPECT_EQ(stage->GetLenDlg(), nullptr);
}

TEST(Stage2Len, NonFrameCancelStoresNothing) {
  ArrangementCase t(6);
  CStageManage manage;
  manage.SetCasePtr(t.c());
  manage.DirectCommand(UM_OPEN_LEN_DLG);
  ASSERT_NE(manage.Stage2()->GetLenDlg(), nullptr);
  DialogDriver d(*manage.Stage2()->GetLenDlg());
  d.Fill(CStage2_LenNnfDlg::IDC_LMIN, "3.5");
  d.Cancel();
  EXPECT_TRUE(t.env.Sent(UM_CLOSE_LEN_DLG, 2));
  EXPECT_FALSE(t.env.Sent(UM_SET_MODIFIED, 1));
  EXPECT_DOUBLE_EQ(t.engine()->Lmin, 2.0);
  EXPECT_DOUBLE_EQ(t.engine()->YochoVal, 0.1);
}

}  // namespace

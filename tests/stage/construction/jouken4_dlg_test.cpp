// The conditions of the check during construction: what the dialog shows of
// the stage-4 engine, the enabling rules, and what OK, Cancel and the copy
// from stage 2 leave in the engine.
#include <gtest/gtest.h>

#include <functional>

#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_engine.h"
#include "stage/conditions/sankouti_sakkoukei_dlg.h"
#include "stage/construction/jouken4_dlg.h"
#include "tests/stage/conditions/condition_fixture.h"

namespace {
using cond_test::Env;
using Jouken4D = CStage4_JoukenDlg;

struct Jouken4Run {
  Env env;
  slope_test::SlopeCase slope{slope_test::Straight()};
  CStg4Engine* stg4() { return slope->GetStg4EnginePtr(); }
  int Run(std::function<void(DialogDriver&)> script) {
    env.desk->ScriptDialog(Jouken4D::IDD, std::move(script));
    Jouken4D dlg;
    dlg.SetCasePtr(slope.get());
    return static_cast<int>(dlg.DoModal());
  }
};

TEST(Stage4Jouken, FreshEngineOpensOnTemporaryWithEmptyNumbers) {
  Jouken4Run t;
  t.Run([](DialogDriver& d) {
    EXPECT_EQ(d.Check(Jouken4D::IDC_TEMPORARY), 1);
    EXPECT_EQ(d.Check(Jouken4D::IDC_NORMAL), 0);
    EXPECT_EQ(d.Check(Jouken4D::IDC_SUIATU), 1);
    EXPECT_EQ(d.Check(Jouken4D::IDC_NO_CORROSION), 1);
    EXPECT_EQ(d.Check(Jouken4D::IDC_NO_T1PA), 0);
    // The temporary τc and Fsa and the corrosion check are the ones to type.
    EXPECT_TRUE(d.Enabled(Jouken4D::IDC_TAUC_TEMPORARY));
    EXPECT_TRUE(d.Enabled(Jouken4D::IDC_FSA_TEMPORARY));
    EXPECT_FALSE(d.Enabled(Jouken4D::IDC_TAUC_NORMAL));
    EXPECT_FALSE(d.Enabled(Jouken4D::IDC_FSA_NORMAL));
    EXPECT_TRUE(d.Enabled(Jouken4D::IDC_NO_CORROSION));
    EXPECT_TRUE(d.Enabled(Jouken4D::IDC_MYU));
    for (int id : {Jouken4D::IDC_FSP, Jouken4D::IDC_SCK, Jouken4D::IDC_TAUC_NORMAL, Jouken4D::IDC_TAUC_TEMPORARY, Jouken4D::IDC_FSA_NORMAL,
                   Jouken4D::IDC_FSA_TEMPORARY, Jouken4D::IDC_MYU, Jouken4D::IDC_RAMDA})
      EXPECT_EQ(d.Text(id), "") << id;
    EXPECT_FALSE(d.Visible(Jouken4D::IDC_T1PA_NOTE));
    d.Cancel();
  });
}

// OK writes every value, from disabled edits too; the permanent situation
// disables the corrosion check but its tick is stored unchanged.
TEST(Stage4Jouken, OkWritesAllValuesInTheEngine) {
  Jouken4Run t;
  t.stg4()->SetFutyaku(0, 0.8);  // shown in a disabled edit, written back as it is
  EXPECT_EQ(t.Run([](DialogDriver& d) {
    d.Fill(Jouken4D::IDC_FSP, "1.05");
    d.Fill(Jouken4D::IDC_SCK, "24");
    d.Fill(Jouken4D::IDC_TAUC_TEMPORARY, "1.2");
    d.Fill(Jouken4D::IDC_FSA_TEMPORARY, "2.5");
    d.Fill(Jouken4D::IDC_RAMDA, "0.9");
    d.Fill(Jouken4D::IDC_MYU, "0.7");
    d.Click(Jouken4D::IDC_SUIATU);
    d.Click(Jouken4D::IDC_NO_T1PA);
    EXPECT_FALSE(d.Enabled(Jouken4D::IDC_MYU));
    d.Click(Jouken4D::IDC_NORMAL);
    EXPECT_FALSE(d.Enabled(Jouken4D::IDC_NO_CORROSION));
    EXPECT_EQ(d.Check(Jouken4D::IDC_NO_CORROSION), 1);
    EXPECT_TRUE(d.Enabled(Jouken4D::IDC_TAUC_NORMAL));
    EXPECT_FALSE(d.Enabled(Jouken4D::IDC_TAUC_TEMPORARY));
    d.OK();
  }), IDOK);
  CStg4Engine* e = t.stg4();
  EXPECT_EQ(e->IsSuiatu(), 0);
  EXPECT_EQ(e->GetKasetu(), 0);
  EXPECT_EQ(e->GetFusyoku(), 1);
  EXPECT_DOUBLE_EQ(e->GetPfs(), 1.05);
  EXPECT_EQ(e->GetHikinukiType(), 1);
  EXPECT_DOUBLE_EQ(e->GetKyodo(), 24);
  EXPECT_DOUBLE_EQ(e->GetFutyaku(0), 0.8);
  EXPECT_DOUBLE_EQ(e->GetFutyaku(2), 1.2);
  EXPECT_EQ(e->GetFsa(0), NO_VALUE);
  EXPECT_DOUBLE_EQ(e->GetFsa(2), 2.5);
  // μ from the disabled edit is kept and comes back raw.
  EXPECT_DOUBLE_EQ(e->GetMyu(true), 0.7);
  EXPECT_DOUBLE_EQ(e->GetRamda(), 0.9);
  EXPECT_TRUE(t.env.Sent(UM_SET_MODIFIED, 1));
  EXPECT_TRUE(t.env.Sent(WM_COMMAND, ID_REDRAW_CASE));
  // Reopened: μ shows again in its disabled edit.
  t.Run([](DialogDriver& d) {
    EXPECT_EQ(d.Value(Jouken4D::IDC_MYU), 0.7);
    EXPECT_FALSE(d.Enabled(Jouken4D::IDC_MYU));
    d.Cancel();
  });
}

TEST(Stage4Jouken, PowerNetHidesMyuButStillWritesIt) {
  Jouken4Run t;
  t.slope->SetKohoType(9);
  t.stg4()->SetMyu(0.6);
  t.stg4()->SetHikinukiType(1);
  t.Run([](DialogDriver& d) {
    for (int id : {Jouken4D::IDC_MYU_TITLE, Jouken4D::IDC_MYU_EQ, Jouken4D::IDC_MYU, Jouken4D::IDC_REF_MYU, Jouken4D::IDC_NO_T1PA})
      EXPECT_FALSE(d.Visible(id)) << id;
    EXPECT_TRUE(d.Visible(Jouken4D::IDC_T1PA_NOTE));
    d.OK();
  });
  EXPECT_DOUBLE_EQ(t.stg4()->GetMyu(true), 0.6);
  EXPECT_EQ(t.stg4()->GetHikinukiType(), 1);
}

// The copy takes stage 2's member conditions and the pore pressure of the
// stage-1 conditions, not Fsp, the situation or the corrosion check; Cancel
// afterwards leaves the engine as it was.
TEST(Stage4Jouken, CopyFromStageTwoLeavesFspSituationAndCorrosion) {
  for (int ok : {1, 0}) {
    SCOPED_TRACE(ok);
    Jouken4Run t;
    CStg2Engine* s2 = t.slope->GetStg2EnginePtr();
    s2->Kyodo = 18;
    s2->Futyaku[0] = 0.6;
    s2->Futyaku[2] = 0.9;
    s2->Fsa[0] = 2.0;
    s2->Fsa[2] = 1.5;
    s2->Myu = 0.8;
    s2->Ramda = 1.0;
    s2->HikinukiType = 1;
    t.slope->SetSuiatu1(0);
    t.stg4()->SetPfs(1.2);
    t.stg4()->SetFusyoku(0);
    t.Run([&](DialogDriver& d) {
      d.Click(Jouken4D::IDC_COPY);
      EXPECT_EQ(d.Check(Jouken4D::IDC_SUIATU), 0);
      EXPECT_EQ(d.Check(Jouken4D::IDC_NO_T1PA), 1);
      EXPECT_FALSE(d.Enabled(Jouken4D::IDC_MYU));
      EXPECT_EQ(d.Value(Jouken4D::IDC_FSP), 1.2);
      EXPECT_EQ(d.Check(Jouken4D::IDC_TEMPORARY), 1);
      EXPECT_EQ(d.Check(Jouken4D::IDC_NO_CORROSION), 0);
      EXPECT_EQ(d.Value(Jouken4D::IDC_TAUC_TEMPORARY), 0.9);
      ok ? d.OK() : d.Cancel();
    });
    CStg4Engine* e = t.stg4();
    if (ok) {
      EXPECT_DOUBLE_EQ(e->GetKyodo(), 18);
      EXPECT_DOUBLE_EQ(e->GetFutyaku(0), 0.6);
      EXPECT_DOUBLE_EQ(e->GetFsa(2), 1.5);
      EXPECT_DOUBLE_EQ(e->GetMyu(true), 0.8);
      EXPECT_DOUBLE_EQ(e->GetRamda(), 1.0);
      EXPECT_EQ(e->GetHikinukiType(), 1);
      EXPECT_EQ(e->IsSuiatu(), 0);
    } else {
      EXPECT_EQ(e->GetKyodo(), NO_VALUE);
      EXPECT_EQ(e->GetHikinukiType(), 0);
      EXPECT_EQ(e->IsSuiatu(), 1);
      EXPECT_FALSE(t.env.Sent(UM_SET_MODIFIED, 1));
    }
    EXPECT_DOUBLE_EQ(e->GetPfs(), 1.2);
    EXPECT_EQ(e->GetFusyoku(), 0);
    EXPECT_EQ(e->GetKasetu(), 1);
  }
}

// A reference closed with OK fills its edits; closed with Cancel it changes none.
TEST(Stage4Jouken, ReferenceValuesFillTheEditsOnlyOnOk) {
  for (int ok : {1, 0}) {
    SCOPED_TRACE(ok);
    Jouken4Run t;
    t.stg4()->SetRamda(0.5);
    t.env.desk->ScriptDialog(CSankoutiTensileDlg::IDD, [ok](DialogDriver& d) { ok ? d.OK() : d.Cancel(); });
    double shown = 0;
    t.Run([&](DialogDriver& d) {
      d.Click(Jouken4D::IDC_REF_RAMDA);
      shown = d.Value(Jouken4D::IDC_RAMDA);
      d.Cancel();
    });
    if (ok)
      EXPECT_NE(shown, 0.5);
    else
      EXPECT_EQ(shown, 0.5);
    // Nothing reaches the engine before OK.
    EXPECT_EQ(t.stg4()->GetRamda(), 0.5);
  }
}

}  // namespace

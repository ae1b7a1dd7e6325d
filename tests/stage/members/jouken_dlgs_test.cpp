// The modal spec-and-conditions dialogs of the methods other than the
// default one (11325, and 11346 of the non-frame method): the spec grid with
// its checks, the member conditions by design situation, the reference
// buttons, and what OK and Cancel leave in the stage-2 engine and the case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "core/stages/kikaku_hani.h"
#include "stage/conditions/sankouti_futyaku_fsa_dlg.h"
#include "stage/conditions/tiso_table_dlg.h"
#include "stage/controller/stage_manage.h"
#include "stage/members/jouken_dlg.h"
#include "stage/members/jouken_nnf_dlg.h"
#include "stage/members/spec_grid.h"
#include "tests/stage/members/members_fixture.h"

namespace {
using members_test::MembersCase;
using JD = CStage2_JoukenDlg;
using ND = CStage2_JoukenNnfDlg;
namespace m = members;

int RunJouken(MembersCase& t, std::function<void(DialogDriver&)> script) {
  t.env.desk->ScriptDialog(JD::IDD, std::move(script));
  JD dlg;
  dlg.SetDataPtr(t.slope.get(), t.kikaku.get(), nullptr);
  return static_cast<int>(dlg.DoModal());
}

int RunNnf(MembersCase& t, std::function<void(DialogDriver&)> script) {
  t.slope->SetKohoType(6);
  t.env.desk->ScriptDialog(ND::IDD, std::move(script));
  ND dlg;
  dlg.SetDataPtr(t.slope.get(), t.kikaku.get(), nullptr);
  return static_cast<int>(dlg.DoModal());
}

// The first τc and Fsa row reads and writes slot 0 (normal, seismic) or 2
// (temporary, also with earthquake); the second row, slot 1, is shown only
// for the seismic case but always written back as loaded; the other
// first-row slot is not touched.
TEST(MemberConditions, DesignSituationChoosesLabelsRowsAndSlots) {
  const struct {
    int situation;
    const char* taucLabel;
    const char* fsaLabel;
    bool secondRow;
    int slot, untouched;
  } rows[] = {
      {0, "常時 τc =", "常時 Fsa =", false, 0, 2},
      {1, "常時 τc =", "常時 Fsa =", true, 0, 2},
      {2, "仮設 τc =", "仮設 Fsa =", false, 2, 0},
      {3, "仮設 τc =", "仮設 Fsa =", false, 2, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.situation);
    MembersCase t;
    t.SetSituation(r.situation);
    CStg2Engine* e = t.engine();
    e->Futyaku[0] = 0.4, e->Futyaku[1] = 0.5, e->Futyaku[2] = 0.6;
    e->Fsa[0] = 2.0, e->Fsa[1] = 1.5, e->Fsa[2] = 1.2;
    EXPECT_EQ(RunJouken(t, [&](DialogDriver& d) {
      EXPECT_EQ(d.Text(m::IDC_TAUC_LABEL), r.taucLabel);
      EXPECT_EQ(d.Text(m::IDC_FSA_LABEL), r.fsaLabel);
      EXPECT_EQ(d.Visible(m::IDC_TAUC_Q), r.secondRow);
      EXPECT_EQ(d.Visible(m::IDC_FSA_Q_LABEL), r.secondRow);
      if (r.secondRow) {
        EXPECT_EQ(d.Text(m::IDC_TAUC_Q_LABEL), "地震時 τc =");
        EXPECT_EQ(d.Text(m::IDC_FSA_Q_LABEL), "地震時 Fsa =");
        EXPECT_TRUE(d.Enabled(m::IDC_TAUC_Q));
      }
      EXPECT_DOUBLE_EQ(d.Value(m::IDC_TAUC), e->Futyaku[r.slot]);
      EXPECT_DOUBLE_EQ(d.Value(m::IDC_FSA), e->Fsa[r.slot]);
      d.Fill(m::IDC_TAUC, "0.9");
      d.Fill(m::IDC_FSA, "2.5");
      d.OK();
    }), IDOK);
    EXPECT_DOUBLE_EQ(e->Futyaku[r.slot], 0.9);
    EXPECT_DOUBLE_EQ(e->Fsa[r.slot], 2.5);
    EXPECT_DOUBLE_EQ(e->Futyaku[r.untouched], r.untouched == 0 ? 0.4 : 0.6);
    EXPECT_DOUBLE_EQ(e->Fsa[r.untouched], r.untouched == 0 ? 2.0 : 1.2);
    EXPECT_DOUBLE_EQ(e->Futyaku[1], 0.5);
    EXPECT_DOUBLE_EQ(e->Fsa[1], 1.5);
    EXPECT_TRUE(t.env.Sent(UM_SET_MODIFIED, 1));
  }
}

// Every condition goes back in the engine; the drilling choice is always
// "specified"; μ typed while T1pa is off stays stored though disabled; θ is
// typed only with "角度指定".
TEST(MemberConditions, OkWritesEveryConditionCancelNothing) {
  for (int ok : {1, 0}) {
    SCOPED_TRACE(ok);
    MembersCase t;
    CStg2Engine* e = t.engine();
    e->SetSakukouSelect(0);
    e->SetSakukouVal(65.0);
    e->SetMyu(0.7);
    e->SetAlfaType(0);
    e->SetTypeSendan(0);
    RunJouken(t, [&](DialogDriver& d) {
      EXPECT_FALSE(d.Visible(m::IDC_SAKUKOU_STD));
      EXPECT_TRUE(d.Enabled(m::IDC_SAKUKOU));
      EXPECT_DOUBLE_EQ(d.Value(m::IDC_SAKUKOU), 65.0);
      EXPECT_FALSE(d.Enabled(m::IDC_FIXED_ALFA));
      d.Click(m::IDC_ALFA_FIXED);
      EXPECT_TRUE(d.Enabled(m::IDC_FIXED_ALFA));
      d.Fill(m::IDC_FIXED_ALFA, "-12.5");
      d.Fill(m::IDC_SAKUKOU, "90");
      d.Fill(m::IDC_SCK, "24");
      d.Fill(m::IDC_RAMDA, "0.8");
      d.Click(m::IDC_TEIKO_SS);
      d.Click(m::IDC_HIKITOME_ZERO);
      d.Click(m::IDC_NO_SENDAN);
      d.Click(m::IDC_NO_T1PA);
      EXPECT_FALSE(d.Enabled(m::IDC_MYU));
      ok ? d.OK() : d.Cancel();
    });
    if (!ok) {
      EXPECT_EQ(e->GetSakukouSelect(), 0);
      EXPECT_DOUBLE_EQ(e->GetSakukouVal(), 65.0);
      EXPECT_EQ(e->GetAlfaType(), 0);
      EXPECT_FALSE(t.env.Sent(UM_SET_MODIFIED, 1));
      continue;
    }
    EXPECT_EQ(e->GetSakukouSelect(), 1);
    EXPECT_DOUBLE_EQ(e->GetSakukouVal(), 90.0);
    EXPECT_DOUBLE_EQ(e->GetKyodo(), 24);
    EXPECT_DOUBLE_EQ(e->GetRamda(), 0.8);
    EXPECT_EQ(e->GetAlfaType(), 3);
    EXPECT_DOUBLE_EQ(e->GetFixedAlfa(), -12.5);
    EXPECT_EQ(e->GetTeikoType(), 2);
    EXPECT_EQ(e->GetHikitomeType(), 1);
    EXPECT_EQ(e->GetTypeSendan(), 1);
    EXPECT_EQ(e->GetHikinukiType(), 1);
    EXPECT_DOUBLE_EQ(e->GetMyu(true), 0.7);
    EXPECT_DOUBLE_EQ(e->GetMyu(false), 1.0);
  }
}

// The power-net method shows neither μ nor the T1pa switch but keeps their
// stored values; the HALU method has no drilling-machine button.
TEST(MemberConditions, MethodRulesHideControlsAndKeepTheirValues) {
  MembersCase t;
  t.slope->SetKohoType(9);
  t.engine()->SetMyu(0.6);
  t.engine()->SetHikinukiType(1);
  RunJouken(t, [](DialogDriver& d) {
    for (int id : {m::IDC_MYU_TITLE, m::IDC_MYU_EQ, m::IDC_MYU, m::IDC_REF_MYU, m::IDC_NO_T1PA})
      EXPECT_FALSE(d.Visible(id)) << id;
    EXPECT_TRUE(d.Visible(m::IDC_T1PA_NOTE));
    EXPECT_TRUE(d.Visible(m::IDC_KIKAI));
    EXPECT_FALSE(d.Visible(JD::IDC_CONTACT));
    d.OK();
  });
  EXPECT_DOUBLE_EQ(t.engine()->GetMyu(true), 0.6);
  EXPECT_EQ(t.engine()->GetHikinukiType(), 1);
  t.slope->SetKohoType(14);
  RunJouken(t, [](DialogDriver& d) {
    EXPECT_FALSE(d.Visible(m::IDC_KIKAI));
    EXPECT_TRUE(d.Visible(m::IDC_MYU));
    d.Cancel();
  });
}

// "極限周面摩擦抵抗" before the strata are recognised opens nothing; after it,
// the τp table opens. A source chosen in a reference dialog goes into the
// case at once and stays when the dialog is cancelled; the value only
// reaches the edit.
TEST(MemberConditions, TauPNeedsStrataAndReferenceSourcesOutliveCancel) {
  MembersCase t;
  CCase empty;
  t.env.desk->ScriptDialog(JD::IDD, [](DialogDriver& d) {
    d.Click(m::IDC_TAUP);
    d.Cancel();
  });
  JD bare;
  bare.SetDataPtr(&empty, t.kikaku.get(), nullptr);
  bare.DoModal();
  ASSERT_EQ(t.env.Boxes(), 1u);
  EXPECT_EQ(t.env.Box(0), "先に [地層認識] を行ってください");
  EXPECT_EQ(t.env.Runs(CTisoTauPDlg::IDD), 0);

  int ids[CSankoutiFsaDlg::kListSize] = {-1, -1, -1, -1};
  t.slope->SetSyuttenFsaList(ids);
  t.slope->SetSyuttenFsa(ids[0]);
  t.engine()->Fsa[0] = 1.8;
  t.env.desk->ScriptDialog(CSankoutiFsaDlg::IDD, [](DialogDriver& d) {
    d.Select(CSankoutiFsaDlg::IDC_SOURCE, 1);
    d.OK();
  });
  t.env.desk->ScriptDialog(CTisoTauPDlg::IDD, [](DialogDriver& d) { d.Cancel(); });
  double shown = 0;
  RunJouken(t, [&](DialogDriver& d) {
    d.Click(m::IDC_REF_FSA);
    shown = d.Value(m::IDC_FSA);
    d.Click(m::IDC_TAUP);
    d.Cancel();
  });
  EXPECT_EQ(t.env.Runs(CTisoTauPDlg::IDD), 1);
  EXPECT_EQ(t.slope->GetSyuttenFsa(), ids[1]);
  EXPECT_NE(shown, 1.8);
  EXPECT_DOUBLE_EQ(t.engine()->Fsa[0], 1.8);
}

// The spec grid of the default catalogue for method 1: only materials
// applicable to the method, a kind's rows joined, the stored range ticked
// with its sizes, and OK writing exactly the ticked row.
TEST(SpecGrid, RowsOfTheMethodAndTheStoredRange) {
  MembersCase t;
  t.slope->SetKohoType(1);
  t.engine()->AddMatName("異形棒鋼", "SD345", "D16", "D19");
  RunJouken(t, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), m::IDC_SPEC_GRID);
    ASSERT_EQ(g.Grid()->GetMaxRows(), 1);  // SD345 alone is applicable to method 1
    EXPECT_EQ(g.Text(m::SPEC_KIND, 1), "異形棒鋼");
    EXPECT_EQ(g.Text(m::SPEC_PICK, 1), "1");
    EXPECT_EQ(g.Text(m::SPEC_CORROSION, 1), "する");
    EXPECT_EQ(g.Text(m::SPEC_FIRST, 1), "D16");
    EXPECT_EQ(g.Text(m::SPEC_LAST, 1), "D19");
    EXPECT_EQ(g.Text(m::SPEC_REMARKS, 1), "SD345の備考");
    EXPECT_EQ(g.Grid()->ViewCell(m::SPEC_MATERIAL, 1).back, m::kChosenRow);
    EXPECT_EQ(g.ActiveCol(), m::SPEC_PICK);
    // The active cell stays in columns 2, 5 and 7.
    EXPECT_FALSE(g.MoveTo(m::SPEC_MATERIAL, 1));
    EXPECT_TRUE(g.MoveTo(m::SPEC_LAST, 1));
    EXPECT_TRUE(g.Choose(m::SPEC_FIRST, 1, 0));
    d.OK();
  });
  CStg2Engine* e = t.engine();
  ASSERT_EQ(e->GetKikakuHaniSize(), 1);
  EXPECT_EQ(e->GetKikakuHani(0)->GetYobikei1(), "D13");
  EXPECT_EQ(e->GetKikakuHani(0)->GetYobikei2(), "D19");
}

// The size checks of OK, the first failing row telling; a range from two
// stored ones is not preselected; no row ticked empties the ranges, as does
// a catalogue with no material for the method.
TEST(SpecGrid, ChecksOfTheSizesAndRangesWithoutATick) {
  MembersCase t;
  t.engine()->AddMatName("異形棒鋼", "SD345", "D13", "D13");
  t.engine()->AddMatName("自穿孔ボルト", "NNSロッド", "R25", "R32");
  EXPECT_EQ(RunJouken(t, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), m::IDC_SPEC_GRID);
    ASSERT_EQ(g.Grid()->GetMaxRows(), 2);
    EXPECT_NE(g.Text(m::SPEC_PICK, 1), "1");
    EXPECT_NE(g.Text(m::SPEC_PICK, 2), "1");
    g.Click(m::SPEC_PICK, 2);
    g.Choose(m::SPEC_FIRST, 2, 1);
    g.Choose(m::SPEC_LAST, 2, 0);
    d.OK();
    EXPECT_FALSE(d.Ended());
    // Ticking row 1 unticks row 2.
    g.Click(m::SPEC_PICK, 1);
    EXPECT_EQ(g.Text(m::SPEC_PICK, 2), "0");
    g.Click(m::SPEC_PICK, 1);
    d.OK();
  }), IDOK);
  ASSERT_EQ(t.env.Boxes(), 1u);
  EXPECT_EQ(t.env.Box(0), "呼び径の選択は、開始 ≦ 終了となるように設定してください。");
  EXPECT_EQ(t.engine()->GetKikakuHaniSize(), 0);

  MembersCase none;
  for (int i = 0; i < none.kikaku->GetSize(); ++i)
    for (int z = 0; z < none.kikaku->GetAt(i)->GetSize(); ++z) none.kikaku->GetAt(i)->GetAt(z)->m_nKoho[0] = 0;
  none.engine()->AddMatName("異形棒鋼", "SD345", "D13", "D13");
  RunJouken(none, [](DialogDriver& d) {
    EXPECT_EQ(GridDriver(d.Dialog(), m::IDC_SPEC_GRID).Grid()->GetMaxRows(), 0);
    d.OK();
  });
  EXPECT_EQ(none.engine()->GetKikakuHaniSize(), 0);
}

// A ticked material without sizes has no size chosen.
TEST(SpecGrid, ATickedMaterialWithoutSizesIsRefused) {
  MembersCase t;
  t.kikaku->GetAt(1)->GetAt(0)->DeleteKeiData();
  RunJouken(t, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), m::IDC_SPEC_GRID);
    g.Click(m::SPEC_PICK, 2);
    d.OK();
    EXPECT_FALSE(d.Ended());
    d.Cancel();
  });
  ASSERT_EQ(t.env.Boxes(), 1u);
  EXPECT_EQ(t.env.Box(0), "呼び径が選択されていません。");
}

// The non-frame dialog: a stored drilling diameter other than 65 or 90 mm
// opens on 50 mm and is saved as 50.0; the 65 and 90 mm choices need the
// NNS490 rod (or no row chosen); OK marks the non-frame conditions changed.
TEST(NonFrameConditions, DrillingDiameterFollowsTheMaterial) {
  MembersCase t;
  t.engine()->SetSakukouVal(70.0);
  t.engine()->NnfChanged = 0;
  EXPECT_EQ(RunNnf(t, [](DialogDriver& d) {
    EXPECT_EQ(d.Check(ND::IDC_D50), 1);
    EXPECT_TRUE(d.Enabled(ND::IDC_D90));
    d.OK();
  }), IDOK);
  EXPECT_DOUBLE_EQ(t.engine()->GetSakukouVal(), 50.0);
  EXPECT_EQ(t.engine()->NnfChanged, 1);

  t.engine()->SetSakukouVal(90.0);
  RunNnf(t, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), m::IDC_SPEC_GRID);
    ASSERT_EQ(g.Grid()->GetMaxRows(), 3);
    EXPECT_EQ(g.Text(m::SPEC_MATERIAL, 2), "NNS490ロッド");
    EXPECT_EQ(d.Check(ND::IDC_D90), 1);
    g.Click(m::SPEC_PICK, 2);  // the NNS490 rod keeps 90 mm
    EXPECT_EQ(d.Check(ND::IDC_D90), 1);
    g.Click(m::SPEC_PICK, 1);  // SD345: back to 50 mm
    EXPECT_EQ(d.Check(ND::IDC_D50), 1);
    EXPECT_EQ(d.Check(ND::IDC_D90), 0);
    EXPECT_FALSE(d.Enabled(ND::IDC_D65));
    EXPECT_FALSE(d.Enabled(ND::IDC_D90));
    g.Click(m::SPEC_PICK, 1);  // no row chosen: all three again
    EXPECT_TRUE(d.Enabled(ND::IDC_D90));
    d.Click(ND::IDC_D65);
    d.OK();
  });
  EXPECT_DOUBLE_EQ(t.engine()->GetSakukouVal(), 65.0);
  EXPECT_EQ(t.engine()->GetKikakuHaniSize(), 0);
}

// θ: the stored inclination type decides the model radio (types 1 and 2
// tick neither and are saved as 3); a model radio clicked takes the shown
// inclination of that model, and an empty one stays empty instead of 0°.
TEST(NonFrameConditions, InclinationOfTheClickedModel) {
  MembersCase t;
  t.engine()->SetAlfaType(1);
  t.engine()->SetFixedAlfa(35);
  t.engine()->NnfUseFixedAlfa = 0;
  RunNnf(t, [](DialogDriver& d) {
    EXPECT_EQ(d.Check(ND::IDC_CIRCLE), 0);
    EXPECT_EQ(d.Check(ND::IDC_COMPOSITE), 0);
    EXPECT_FALSE(d.Visible(ND::IDC_SPECIFIED));
    EXPECT_FALSE(d.Visible(ND::IDC_SLIDE_INFO));
    EXPECT_FALSE(d.Visible(ND::IDC_ALFA));
    d.OK();
  });
  EXPECT_EQ(t.engine()->GetAlfaType(), 3);
  EXPECT_DOUBLE_EQ(t.engine()->GetFixedAlfa(), 35);
  // With slip surface A the case gives both inclinations.
  CString circle, composite;
  RunNnf(t, [&](DialogDriver& d) {
    EXPECT_EQ(d.Check(ND::IDC_COMPOSITE), 1);
    EXPECT_TRUE(d.Visible(ND::IDC_ALFA_COMPOSITE));
    EXPECT_FALSE(d.Visible(ND::IDC_ALFA_CIRCLE));
    composite = d.Text(ND::IDC_ALFA_COMPOSITE);
    circle = d.Text(ND::IDC_ALFA_CIRCLE);
    d.Click(ND::IDC_CIRCLE);
    EXPECT_TRUE(d.Visible(ND::IDC_ALFA_CIRCLE));
    d.OK();
  });
  ASSERT_FALSE(circle.IsEmpty());
  EXPECT_EQ(t.engine()->GetAlfaType(), 0);
  EXPECT_DOUBLE_EQ(t.engine()->GetFixedAlfa(), std::strtod(circle.GetString(), nullptr));
  // Without a slip surface both are empty: θ stays empty, not 0°.
  slope_test::SetPoints(t.slope->GetShape(SHAPE_SLIP, 0), {});
  RunNnf(t, [](DialogDriver& d) {
    EXPECT_EQ(d.Text(ND::IDC_ALFA_CIRCLE), "");
    d.Click(ND::IDC_COMPOSITE);
    d.Click(ND::IDC_CIRCLE);
    d.OK();
  });
  EXPECT_EQ(t.engine()->GetFixedAlfa(), NO_VALUE);
}

// Fpp: a new source moves the τp source with it and warns while strata
// carry τp values; the seismic Fpp comes only for a seismic case.
TEST(NonFrameConditions, FppSourceMovesTheTauPSource) {
  MembersCase t;
  t.SetSituation(1);
  int ids[CSankoutiFsaDlg::kListSize] = {-1, -1, -1, -1};
  t.slope->SetKohoType(6);
  t.slope->SetSyuttenFsaList(ids);
  t.slope->SetSyuttenFsa(ids[0]);
  t.env.desk->ScriptDialog(CSankoutiFsaDlg::IDD, [](DialogDriver& d) {
    d.Select(CSankoutiFsaDlg::IDC_SOURCE, 1);
    d.OK();
  });
  RunNnf(t, [](DialogDriver& d) {
    EXPECT_TRUE(d.Visible(ND::IDC_FPP_Q));
    EXPECT_EQ(d.Text(ND::IDC_FPP_Q_LABEL), "地震時 Fpp =");
    d.Click(ND::IDC_REF_FPP);
    d.Cancel();
  });
  EXPECT_EQ(t.slope->GetSyuttenFsa(), ids[1]);
  EXPECT_EQ(t.slope->GetSyuttenTauP(), ids[1]);
  const bool warned = t.env.Boxes() == 1 &&
                      t.env.Box(0) == "周面摩擦抵抗の安全率Fppの出典が変更されました。\n極限周面摩擦抵抗τpを見直してください";
  EXPECT_EQ(warned, t.slope->IsValidTauP(false));
}

}  // namespace

namespace {
// The stage's command 1 opens the dialog of the case's method: 11346 for the
// non-frame method, 11325 for the others but the default one, whose window
// opens through the main window instead.
TEST(MemberConditions, StageCommandOpensTheDialogOfTheMethod) {
  const struct {
    int type;
    UINT dialog;
  } rows[] = {{6, ND::IDD}, {1, JD::IDD}, {9, JD::IDD}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.type);
    MembersCase t;
    t.slope->SetKohoType(r.type);
    CStageManage manage;
    manage.SetCasePtr(t.slope.get());
    manage.SetKikaku(t.kikaku.get());
    t.env.desk->ScriptDialog(r.dialog, [](DialogDriver& d) {
      GridDriver(d.Dialog(), m::IDC_SPEC_GRID).Click(m::SPEC_PICK, 1);
      d.OK();
    });
    manage.SetComid(2, 1);
    manage.DoCommand(nullptr);
    EXPECT_EQ(t.env.Runs(r.dialog), 1);
    ASSERT_EQ(t.engine()->GetKikakuHaniSize(), 1);
    EXPECT_EQ(t.engine()->GetKikakuHani(0)->GetZaisitu(), "SD345");
    EXPECT_FALSE(t.env.Sent(UM_OPEN_RFJOUKEN_DLG, 0));
  }
}
}  // namespace

namespace {
// References that give no value leave the edit: the seismic Fsa of a manual
// without one, and (in this dialog) the temporary τc of a manual without one.
TEST(MemberConditions, ReferencesWithoutAValueKeepTheEdit) {
  MembersCase t;
  t.SetSituation(1);
  t.engine()->Fsa[1] = 1.3;
  int fsaIds[CSankoutiFsaDlg::kListSize] = {-1, -1, -1, -1};
  t.slope->SetSyuttenFsaList(fsaIds);
  t.slope->SetSyuttenFsa(0);  // the first manual gives no seismic factor
  t.env.desk->ScriptDialog(CSankoutiFsaDlg::IDD, [](DialogDriver& d) { d.OK(); });
  RunJouken(t, [](DialogDriver& d) {
    d.Click(m::IDC_REF_FSA);
    EXPECT_DOUBLE_EQ(d.Value(m::IDC_FSA), 2.0);
    EXPECT_DOUBLE_EQ(d.Value(m::IDC_FSA_Q), 1.3);
    d.Cancel();
  });

  MembersCase temporary;
  temporary.SetSituation(2);
  temporary.slope->SetKohoType(7);  // offers the manual without temporary values
  temporary.engine()->Futyaku[2] = 0.7;
  int ids[CSankoutiFutyakuDlg::kListSize] = {-1, -1, -1, -1, -1};
  temporary.slope->SetSyuttenTaucList(ids);
  int index = -1;
  for (int i = 0; i < CSankoutiFutyakuDlg::kListSize; ++i)
    if (ids[i] == 2) index = i;
  ASSERT_GE(index, 0) << "the manual without temporary values is offered";
  temporary.env.desk->ScriptDialog(CSankoutiFutyakuDlg::IDD, [index](DialogDriver& d) {
    d.Select(CSankoutiFutyakuDlg::IDC_SOURCE, index);
    d.OK();
  });
  RunJouken(temporary, [](DialogDriver& d) {
    d.Click(m::IDC_REF_TAUC);
    EXPECT_DOUBLE_EQ(d.Value(m::IDC_TAUC), 0.7);
    EXPECT_NE(d.Value(m::IDC_SCK), NO_VALUE);
    d.Cancel();
  });
  EXPECT_EQ(temporary.slope->GetSyuttenTauC(), 2);
}
}  // namespace

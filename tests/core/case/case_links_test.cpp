// The case's links to the estimate and the facing check: the estimate rows
// and checks, the stage-2 μ lent to the facing conditions, the calculation
// copies, the terrain the facing dialogs show, the outdated facing kinds of
// older files, the facing-result dialogs and the printed facing reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/geometry/library_globals.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "estimate/dialogs/jouken_dositu_dlg.h"
#include "estimate/dialogs/jouken_gaisan_dlg.h"
#include "estimate/dialogs/kikai_jouhou_dlg.h"
#include "estimate/model/gaisan_res.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/grid_driver.h"
#include "platform/core/not_built.h"
#include "platform/core/print_job.h"
#include "tests/core/case/case_fixture.h"

namespace {

using casefix::AnswerYesNo;
using casefix::CountShown;
using casefix::Planned;
using casefix::Prop;
using casefix::ReadyCase;

const char kNoClass[] = "積算用土質分類が設定されていません。\n概算工事費の[条件の設定］ボタンを押して設定してください。";
const char kNoCoupler[] =
    "カップラーピッチが入力されていません。\n概算工事費を算出するためカップラーピッチを入力してください。";
const char kNoSpacer[] =
    "スペーサーピッチが入力されていません。\n概算工事費を算出するためスペーサーピッチを入力してください。";
const char kNoRelocation[] =
    "移設工の１回当たりの施工延長が入力されていません。。\n概算工事費を算出するため１回当たりの施工延長を入力してください。";
const char kDrillQuestion[] = "削孔機械が対応している削孔径ではありません。このまま計算しますか？";
const char kNoPattern[] = "補強材配置が決定されていません。";
const char kNoFacingCheck[] = "この補強材配置結果は、のり面工の計算をしていません。";

CJoukenGaisan& Estimate(CCase& c) { return c.GetEstyManager()->GetJoukenGaisan(); }

TEST(CaseLinks, PrintFormsBesideTheProgram) {
  const CString path = CCase::GetPrintFormPath();
  EXPECT_EQ(path, _GetAppPath() + "PrnFiles/");
  EXPECT_EQ(path.Right(10), CString("/PrnFiles/"));
}

// ---- Estimate ----

TEST(CaseLinks, EstimateRowsFromTheStrata) {
  plat::ScopedHeadlessUi ui;
  auto c = ReadyCase();
  Prop(*c, 0).m_estClass = 3;
  CJoukenGaisan& e = Estimate(*c);
  e.AddDositu(CGaisanDosituData());
  e.AddKouzai(CGaisanKouzaiData());
  e.SakkoukeiKotei = 0;
  e.Sakkoukei = 48;

  // No specification record and no selected diameter: one common, unknown
  // diameter.
  c->GetStg2EnginePtr()->SetSakukouSelect(0);
  c->SetJoukenGaisanData(nullptr, nullptr);
  ASSERT_EQ(e.AryDositu.GetSize(), 2);
  EXPECT_EQ(e.AryDositu[0]->PropName, CString("表土"));
  EXPECT_EQ(e.AryDositu[0]->PropText, CString("砂質土"));
  EXPECT_EQ(e.AryDositu[0]->PropColor, RGB(10, 20, 30));
  EXPECT_EQ(e.AryDositu[0]->DosituKubun, 3);
  EXPECT_EQ(e.AryDositu[1]->PropName, CString("基盤"));
  EXPECT_EQ(e.AryDositu[1]->DosituKubun, -1);
  EXPECT_EQ(e.AryKouzai.GetSize(), 0);
  EXPECT_EQ(e.SakkoukeiKotei, 1);
  EXPECT_EQ(e.Sakkoukei, NO_VALUE);

  // A selected diameter is the diameter of the estimate.
  c->GetStg2EnginePtr()->SetSakukouSelect(1);
  c->GetStg2EnginePtr()->SetSakukouVal(65);
  c->SetJoukenGaisanData(nullptr, nullptr);
  EXPECT_EQ(e.SakkoukeiKotei, 1);
  EXPECT_EQ(e.Sakkoukei, 65);
  EXPECT_EQ(e.AryDositu.GetSize(), 2);

  // Without strata there are no soil rows.
  Planned(*c)->EmptyTisoPoly();
  c->SetJoukenGaisanData(nullptr, nullptr);
  EXPECT_EQ(e.AryDositu.GetSize(), 0);
}

TEST(CaseLinks, EstimateConditionDialogRebuildsTheRowsFirst) {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  auto c = ReadyCase();
  Prop(*c, 1).m_estClass = 2;
  // The rows are there when the dialog opens; cancelled, the strata keep their classes.
  desk->ScriptDialog(CJoukenGaisanDlg::IDD, [](DialogDriver& d) {
    auto& host = static_cast<CJoukenGaisanDlg&>(d.Dialog());
    EXPECT_EQ(GridDriver(*host.GetPage(2), CJoukenDosituDlg::IDC_GRID).Grid()->GetMaxRows(), 2);
    d.Cancel();
  });
  EXPECT_EQ(c->JoukenGaisanDlgShow(nullptr, nullptr), IDCANCEL);
  EXPECT_EQ(Estimate(*c).AryDositu.GetSize(), 2);
  EXPECT_EQ(Estimate(*c).AryDositu[1]->DosituKubun, 2);
  EXPECT_EQ(Prop(*c, 0).m_estClass, -1);
  // Accepted, the class chosen for the first row goes back to its stratum.
  Estimate(*c).SekisanKijun = 2;  // prices by soil class
  Estimate(*c).KapplerPitch = 3.0;
  Estimate(*c).SpacerPitch = 2.0;
  desk->ScriptDialog(CJoukenGaisanDlg::IDD, [](DialogDriver& d) {
    auto& host = static_cast<CJoukenGaisanDlg&>(d.Dialog());
    d.Select(CJoukenGaisanDlg::IDC_TAB, 2);
    GridDriver(*host.GetPage(2), CJoukenDosituDlg::IDC_GRID).Choose(CJoukenDosituDlg::COL_CLASS, 1, 3);
    d.OK();
  });
  EXPECT_EQ(c->JoukenGaisanDlgShow(nullptr, nullptr), IDOK);
  EXPECT_EQ(Prop(*c, 0).m_estClass, 3);
  EXPECT_EQ(Prop(*c, 1).m_estClass, 2);
}

// One run of the estimate check: the conditions, the answer to Yes/No boxes,
// the result and the message that decided it (null: none of the refusals).
struct EstimateCheck {
  const char* what;
  std::function<void(CCase&, CJoukenGaisan&)> set;
  int answer;
  int result;
  const char* message;
};

TEST(CaseLinks, EstimateCheckBeforeACalculation) {
  auto classes = [](CCase& c) { Prop(c, 0).m_estClass = Prop(c, 1).m_estClass = 1; };
  auto pitches = [](CJoukenGaisan& e) { e.KapplerPitch = e.SpacerPitch = 1.0; };
  const EstimateCheck rows[] = {
      {"standard 2 prices by soil class", [](CCase&, CJoukenGaisan& e) { e.SekisanKijun = 2; }, IDYES, 0, kNoClass},
      {"standard 1 with machine 0 does not",
       [](CCase&, CJoukenGaisan& e) { e.SekisanKijun = 1; e.KikaiKensetusyou = 0; }, IDYES, 0, kNoCoupler},
      {"standard 1 with machine 1 does",
       [](CCase&, CJoukenGaisan& e) { e.SekisanKijun = 1; e.KikaiKensetusyou = 1; }, IDYES, 0, kNoClass},
      {"standard 3 with machine 2 does",
       [](CCase&, CJoukenGaisan& e) { e.SekisanKijun = 3; e.KikaiDobokuTanka = 2; }, IDYES, 0, kNoClass},
      {"standard 7 with machine 1 does", [](CCase&, CJoukenGaisan& e) { e.SekisanKijun = 7; e.KikaiUtn = 1; },
       IDYES, 0, kNoClass},
      {"standard 7 with machine 2 does not", [](CCase&, CJoukenGaisan& e) { e.SekisanKijun = 7; e.KikaiUtn = 2; },
       IDYES, 0, kNoCoupler},
      // Standard 4 needs neither pitch; the unknown diameter then asks.
      {"standard 4 without pitches, answered Yes",
       [&](CCase& c, CJoukenGaisan& e) { classes(c); e.SekisanKijun = 4; }, IDYES, 1, kDrillQuestion},
      {"standard 4 without pitches, answered No",
       [&](CCase& c, CJoukenGaisan& e) { classes(c); e.SekisanKijun = 4; }, IDNO, 0, kDrillQuestion},
      {"standard 4 with the machine's diameter",
       [&](CCase& c, CJoukenGaisan& e) {
         classes(c);
         e.SekisanKijun = 4;
         c.GetStg2EnginePtr()->SetSakukouSelect(1);
         c.GetStg2EnginePtr()->SetSakukouVal(65);
       },
       IDNO, 1, nullptr},
      {"standard 6 needs the coupler pitch", [&](CCase& c, CJoukenGaisan& e) { classes(c); e.SekisanKijun = 6; },
       IDYES, 0, kNoCoupler},
      {"standard 6 without a spacer pitch",
       [&](CCase& c, CJoukenGaisan& e) {
         classes(c);
         e.SekisanKijun = 6;
         e.KapplerPitch = 1.0;
       },
       IDYES, 1, kDrillQuestion},
      {"standard 0 needs the spacer pitch",
       [](CCase&, CJoukenGaisan& e) { e.SekisanKijun = 0; e.KapplerPitch = 1.0; }, IDYES, 0, kNoSpacer},
      {"standard 0, relocation length missing",
       [&](CCase&, CJoukenGaisan& e) {
         e.SekisanKijun = 0;
         pitches(e);
         e.GenbaJouken = 1;
         e.IsIsetu = 1;
       },
       IDYES, 0, kNoRelocation},
      {"standard 0 complete, diameter within the machine's range",
       [&](CCase& c, CJoukenGaisan& e) {
         e.SekisanKijun = 0;
         pitches(e);
         c.GetStg2EnginePtr()->SetSakukouSelect(1);
         c.GetStg2EnginePtr()->SetSakukouVal(50);
       },
       IDNO, 1, nullptr},
  };
  for (const EstimateCheck& r : rows) {
    SCOPED_TRACE(r.what);
    plat::ScopedHeadlessUi ui;
    AnswerYesNo(*ui, r.answer);
    auto c = ReadyCase();
    c->GetStg2EnginePtr()->SetSakukouSelect(0);
    r.set(*c, Estimate(*c));
    EXPECT_EQ(c->CheckGaisanJouken(nullptr), r.result);
    for (const char* m : {kNoClass, kNoCoupler, kNoSpacer, kNoRelocation, kDrillQuestion})
      EXPECT_EQ(CountShown(*ui, m), r.message && CString(m) == r.message ? 1 : 0) << m;
    for (const MessageBoxCall& call : ui->Shown())
      if (call.text == kDrillQuestion) {
        EXPECT_EQ(call.type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
      }
  }
}

TEST(CaseLinks, EstimateCheckSetsTheDiameter) {
  plat::ScopedHeadlessUi ui;
  AnswerYesNo(*ui, IDYES);
  auto c = ReadyCase();
  CJoukenGaisan& e = Estimate(*c);
  e.SekisanKijun = 4;
  e.SakkoukeiKotei = 0;
  c->GetStg2EnginePtr()->SetSakukouSelect(1);
  c->GetStg2EnginePtr()->SetSakukouVal(65);
  Prop(*c, 0).m_estClass = Prop(*c, 1).m_estClass = 0;
  EXPECT_EQ(c->CheckGaisanJouken(nullptr), 1);
  EXPECT_EQ(e.SakkoukeiKotei, 1);
  EXPECT_EQ(e.Sakkoukei, 65);
  EXPECT_EQ(c->CheckKikaiSakkoukei(), 1);
  e.Sakkoukei = NO_VALUE;
  EXPECT_EQ(c->CheckKikaiSakkoukei(), 0);
}

TEST(CaseLinks, EstimateCalculationCopy) {
  CCase c;
  CJoukenGaisan& e = Estimate(c);
  e.SekisanKijun = 8;
  e.KapplerPitch = 1.5;
  CGaisanDosituData row;
  row.PropName = "表土";
  e.AddDositu(row);
  c.CopyJoukenGaisanCalc();
  const CJoukenGaisan& calc = c.GetEstyManager()->GetJoukenGaisanCalc();
  EXPECT_EQ(calc.SekisanKijun, 8);
  EXPECT_EQ(calc.KapplerPitch, 1.5);
  ASSERT_EQ(calc.AryDositu.GetSize(), 1);
  EXPECT_NE(calc.AryDositu[0], e.AryDositu[0]);  // a copy of its own
  e.KapplerPitch = 2.0;
  EXPECT_EQ(calc.KapplerPitch, 1.5);
}

TEST(CaseLinks, EstimateDialogsGoToTheManager) {
  struct Row {
    const char* shows;
    std::function<void(CCase&, CHokyoPattern*)> call;
    bool needsPattern;
    UINT dialog;  // the viewer that opens; 0: not in the program yet
  } rows[] = {
      {"概算工事費（内訳）", [](CCase& c, CHokyoPattern* p) { c.GaisanUtiwakeDlgShow(p); }, true, 4210},
      {"概算工事費のエラー情報", [](CCase& c, CHokyoPattern* p) { c.GaisanErrDlgShow(p); }, true, 4150},
      {"施工日数(内訳)", [](CCase& c, CHokyoPattern* p) { c.GaisanDaysUtiwakeDlgShow(p); }, true, 4239},
      {"概算工事費のエラー情報", [](CCase& c, CHokyoPattern* p) { c.GaisanDaysErrDlgShow(p); }, true, 4150},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.shows);
    CCase c;
    CHokyoPattern pattern;
    plat::ScopedHeadlessUi ui;
    plat::ScopedHeadlessDesktop desk;
    if (r.needsPattern) {
      r.call(c, nullptr);  // no pattern: nothing to show
      r.call(c, &pattern);  // no estimate run: nothing to show
      EXPECT_TRUE(ui->Shown().empty());
      EXPECT_TRUE(desk->Dialogs().empty());
      // A run with its totals passes the breakdowns' checks.
      auto* run = new CGaisanRes;
      run->CreateGaisan(0);
      run->GetGaisan()->m_Soukatu.Goukei = 1000;
      run->GetGaisan()->m_Soukatu.DaysGoukei = 1.0;
      pattern.SetGaisanRes(run);
    }
    r.call(c, &pattern);
    if (r.dialog) {
      EXPECT_TRUE(ui->Shown().empty());
      ASSERT_EQ(desk->Dialogs().size(), 1u);
      EXPECT_EQ(desk->Dialogs()[0].templateId, r.dialog);
      EXPECT_EQ(desk->Dialogs()[0].caption, r.shows);
    } else {
      ASSERT_EQ(ui->Shown().size(), 1u);
      EXPECT_EQ(ui->Shown()[0].text, NotBuiltText(r.shows));
    }
  }
  {
    // The material pictures open from the case.
    plat::ScopedHeadlessUi ui;
    plat::ScopedHeadlessDesktop desk;
    CCase c;
    c.ZairyouDlgShow();
    ASSERT_EQ(desk->Dialogs().size(), 1u);
    EXPECT_EQ(desk->Dialogs()[0].templateId, 4179u);
    EXPECT_TRUE(ui->Shown().empty());
  }
  // The machine dialog: the document shown when it closes becomes the case's
  // source, except the old edition; the range view changes nothing.
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  CCase c;
  c.SetSyuttenD(1);
  desk->ScriptDialog(CKikaiJouhouDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Selection(CKikaiJouhouDlg::IDC_SOURCE), 1);
    d.Select(CKikaiJouhouDlg::IDC_SOURCE, 2);  // the old edition
    d.Cancel();
  });
  c.KikaiJouhouDlgShow();
  EXPECT_EQ(c.GetSyuttenD(), 1);
  desk->ScriptDialog(CKikaiJouhouDlg::IDD, [](DialogDriver& d) {
    d.Select(CKikaiJouhouDlg::IDC_SOURCE, 0);
    d.Cancel();
  });
  c.KikaiJouhouDlgShow();
  EXPECT_EQ(c.GetSyuttenD(), 0);
  desk->ScriptDialog(CKikaiJouhouDlg::IDD, [](DialogDriver& d) {
    EXPECT_EQ(d.Selection(CKikaiJouhouDlg::IDC_SOURCE), 1);
    EXPECT_TRUE(d.Visible(CKikaiJouhouDlg::IDC_GRID_1));
    d.Cancel();
  });
  c.KikaiJouhouDlgMeasuShow();
  EXPECT_EQ(c.GetSyuttenD(), 0);
}

// ---- Facing check ----

TEST(CaseLinks, OutdatedFacingKindsOfOlderFiles) {
  struct Row {
    int version, kind;
    bool outdated;
    int kindAfter;
  } rows[] = {
      {1100, 6, false, 6}, {1000, 6, true, 0},   {1030, 6, true, 0},   {1031, 6, false, 6},
      {690, 4, false, 4},  {679, 4, true, 0},    {680, 4, false, 4},   {1208, 10, true, 10},
      {1209, 10, false, 10}, {1029, 5, true, 5}, {1030, 5, false, 5},  {1004, 20, true, 20},
      {1005, 20, false, 20}, {699, 1, true, 1},  {699, 8, true, 8},    {700, 8, false, 8},
      {100, 0, false, 0},  {100, 7, false, 7},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.version) + " kind " + std::to_string(r.kind));
    CCase c;
    c.CreateBasicShapeSet();
    c.GetHanManager()->m_Jouken.m_nKindHan = r.kind;
    c.SetTypeFixGround(1);
    c.SetHkPattern(new CHokyoPattern, true);
    EXPECT_EQ(c.CheckHanOld(r.version), r.outdated);
    EXPECT_EQ(c.GetHanManager()->m_Jouken.m_nKindHan, r.kindAfter);
    // An outdated kind restarts the layout from stage 2.
    EXPECT_EQ(c.GetTypeFixGround(), r.outdated ? 0 : 1);
    EXPECT_EQ(c.GetHkPattern(3) == nullptr, r.outdated);
  }
}

TEST(CaseLinks, TheStage2MyuIsLentAndPutBack) {
  plat::ScopedHeadlessUi ui;
  CCase c;
  c.CreateBasicShapeSet();
  CHanJouken& first = c.GetHanManager()->m_Jouken;
  first.m_dMyu = 0.5;
  CStg2Engine* s2 = c.GetStg2EnginePtr();
  s2->SetMyu(0.8);
  s2->SetHikinukiType(0);

  // While the condition dialog is open it sees the stage-2 μ.
  plat::ScopedHeadlessDesktop desk;
  double seen = 0;
  desk->ScriptDialog(1029, [&](DialogDriver&) { seen = first.m_dMyu; });
  c.HanJoukenDlgShow();
  EXPECT_EQ(seen, 0.8);
  EXPECT_EQ(first.m_dMyu, 0.5);
  EXPECT_EQ(desk->Dialogs().size(), 1u);

  // The prest-net check with the wire type 1 asks for μ = 0.8: it passes on
  // the lent value and fails on any other.
  first.m_bCalc = 0;
  first.m_nKindHan = 19;
  first.m_Niji.m_Psn.WireType = 1;
  EXPECT_EQ(c.CheckHanJouken(), 1);
  EXPECT_EQ(first.m_dMyu, 0.5);
  s2->SetHikinukiType(1);  // pull-out not considered: μ is taken as 1.0
  EXPECT_EQ(c.CheckHanJouken(), 0);
  EXPECT_EQ(first.m_dMyu, 0.5);
}

TEST(CaseLinks, FacingCalculationCopy) {
  CCase c;
  CHanManager* han = c.GetHanManager();
  han->m_Jouken.m_nKindHan = 7;
  han->m_Jouken.m_dMyu = 0.5;
  c.GetStg2EnginePtr()->SetMyu(0.7);
  c.GetStg2EnginePtr()->SetHikinukiType(0);
  c.SetModel(1);
  c.SetQuake(1);
  c.CopyHanJoukenCalc();
  EXPECT_EQ(han->m_JoukenCalc.m_nKindHan, 7);
  EXPECT_EQ(han->m_JoukenCalc.m_dMyu, 0.7);
  EXPECT_EQ(han->m_JoukenCalc.m_bKasetu, 1);
  EXPECT_EQ(han->m_JoukenCalc.m_bQuake, 1);
  EXPECT_EQ(han->m_Jouken.m_dMyu, 0.5);

  c.GetStg2EnginePtr()->SetHikinukiType(1);
  c.SetModel(0);
  c.SetQuake(0);
  c.CopyHanJoukenCalc();
  EXPECT_EQ(han->m_JoukenCalc.m_dMyu, 1.0);
  EXPECT_EQ(han->m_JoukenCalc.m_bKasetu, 0);
  EXPECT_EQ(han->m_JoukenCalc.m_bQuake, 0);
}

TEST(CaseLinks, WhetherTheFacingIsChecked) {
  CCase c;
  CHanManager* han = c.GetHanManager();
  han->m_Jouken.m_bCalc = 1;
  han->m_JoukenCalc.m_bCalc = 0;
  EXPECT_EQ(c.IsHanCalc(2, 1), 1);  // stage 2 may ask the input set
  EXPECT_EQ(c.IsHanCalc(2, 0), 0);
  EXPECT_EQ(c.IsHanCalc(3, 1), 0);  // other stages read the calculation copy
  han->m_JoukenCalc.m_bCalc = 1;
  EXPECT_EQ(c.IsHanCalc(3, 0), 1);
  c.SetKohoType(6);  // the non-frame method has no facing check
  EXPECT_EQ(c.IsHanCalc(2, 1), 0);
  EXPECT_EQ(c.IsHanCalc(3, 0), 0);
}

TEST(CaseLinks, TerrainForTheFacingDialogs) {
  auto c = ReadyCase(0);  // back-calculated strength on the slip
  CStg2Engine* s2 = c->GetStg2EnginePtr();
  s2->GetAreaPtrFromID(0)->UpperPt = CDPoint(10, 10);
  s2->GetAreaPtrFromID(0)->LowerPt = CDPoint(20, 0);
  s2->GetAreaPtrFromID(2)->UpperPt = CDPoint(10, 10);  // one end only: not valid
  c->SetGyakuC(12.5, 0);
  c->SetGyakuFai(28, 0);
  CHanTikei& t = c->GetHanManager()->m_Tikei;
  t.AddTiso("古い", "", 0, 0, 0, 0, 0);

  c->HanCreateTikei();
  ASSERT_EQ(t.GetKoubaiSize(), 1);
  EXPECT_EQ(t.GetAtKoubai(0)->m_strName, CString("範囲 1"));
  EXPECT_EQ(t.GetAtKoubai(0)->m_dN, 1.0);  // 1 : 1.0
  ASSERT_EQ(t.GetTisoSize(), 2);
  const sHanTiso* s = t.GetAtTiso(0);
  EXPECT_EQ(s->m_strName, CString("表土"));
  EXPECT_EQ(s->m_strSoil, CString("砂質土"));
  EXPECT_EQ(s->m_dGammaT, 18.0);
  EXPECT_EQ(s->m_dGammaSat, 19.0);
  EXPECT_EQ(s->m_dC, 10.0);
  EXPECT_EQ(s->m_dFai, 30.0);
  EXPECT_EQ(s->m_Color, RGB(10, 20, 30));
  EXPECT_EQ(t.m_bGyaku, 1);
  EXPECT_EQ(t.m_dGyakuC, 12.5);
  EXPECT_EQ(t.m_dGyakuFai, 28.0);
  EXPECT_EQ(t.m_bRepeat, 0);

  // The existing ground's strata come first when it has them.
  casefix::SetPoints(casefix::Existing(*c), {{0, 12}, {30, 2}});
  auto* existing = new CShapeArray;
  existing->Add(casefix::Stratum("盛土", {{0, 12}, {1, 12}, {1, 11}}));
  existing->Add(casefix::Stratum("原地盤", {{0, 0}, {1, 0}, {1, 1}}));
  casefix::Existing(*c)->SetPolyArray(existing);
  c->SetRepeatCase(1);
  c->HanCreateTikei();
  ASSERT_EQ(t.GetTisoSize(), 2);
  EXPECT_EQ(t.GetAtTiso(1)->m_strName, CString("原地盤"));
  EXPECT_EQ(t.m_bGyaku, 0);
  EXPECT_EQ(t.m_bRepeat, 1);
}

TEST(CaseLinks, FacingResultDialogsNeedACheckedPattern) {
  plat::ScopedHeadlessUi ui;
  CCase c;
  c.CreateBasicShapeSet();
  CHokyoPattern unchecked;  // holds no facing check

  c.HanResultDlgShow(nullptr, 0, 0);
  c.HanResultDlgShow(&unchecked, 0, 0);
  EXPECT_EQ(c.HanResultPrintDlgShow(3, 0), 2);
  c.SetHkPattern(new CHokyoPattern, true);
  EXPECT_EQ(c.HanResultPrintDlgShow(3, 0), 2);
  EXPECT_EQ(c.HanResultPrintDlgShow(4, 0), 2);  // no working pattern of stage 4
  EXPECT_EQ(casefix::Texts(*ui), (std::vector<CString>{kNoPattern, kNoFacingCheck, kNoPattern, kNoFacingCheck,
                                                       kNoPattern}));

  ui->ClearShown();
  c.SetRepeatCase(0);  // the power-net choice exists only for the repeated search
  EXPECT_EQ(c.HanResultPwnPrintDlgShow(&unchecked, 0), -1);
  EXPECT_TRUE(ui->Shown().empty());
  c.SetRepeatCase(1);
  EXPECT_EQ(c.HanResultPwnPrintDlgShow(nullptr, 0), -1);
  EXPECT_EQ(c.HanResultPwnPrintDlgShow(&unchecked, 0), -1);
  EXPECT_EQ(casefix::Texts(*ui), (std::vector<CString>{kNoPattern, kNoFacingCheck}));
}

// The templates the facing report placed blocks of, each once, in order.
std::vector<std::string> Forms(const CInsAll3& print) {
  std::vector<std::string> out;
  for (const auto& call : print.GetCalls())
    if (call.kind == CInsAll3::Call::PAGE && std::find(out.begin(), out.end(), call.formFolder.str()) == out.end())
      out.push_back(call.formFolder.str());
  return out;
}

TEST(CaseLinks, FacingReportByKindStageAndSearch) {
  using S = std::vector<std::string>;
  struct Row {
    int kind, stage, repeat;
    S sections;
  } rows[] = {
      // A pattern without facing results: the frame and product sections have
      // no range to print; the SERAC chapters still print their catalogue.
      {2, 2, 0, {}},
      {6, 2, 0, {}},
      {7, 2, 0, {}},
      {11, 2, 0, {}},
      {12, 2, 0, {}},
      {13, 2, 0, {}},
      {14, 2, 1, {"PlanAccount14_Svl.gfm"}},
      {14, 2, 0, {"PlanAccount14_Svl.gfm"}},
      {14, 3, 0, {"PlanAccount14_Svl.gfm"}},
      {14, 1, 0, {}},
      {15, 2, 0, {}},
      {16, 2, 0, {}},
      {17, 2, 0, {}},
      {18, 2, 0, {}},
      {-1, 2, 0, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("kind " + std::to_string(r.kind) + " stage " + std::to_string(r.stage));
    plat::ScopedHeadlessUi ui;
    CCase c;
    c.CreateBasicShapeSet();
    c.SetRepeatCase(r.repeat);
    c.SetHkPattern(new CHokyoPattern, true);
    CInsAll3 print;
    c.PrintHan(&print, r.kind, 1, r.stage, 0);
    EXPECT_EQ(Forms(print), r.sections);
    EXPECT_TRUE(ui->Shown().empty());
    // A job of its own is opened on the print forms and closed again.
    const auto& calls = print.GetCalls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, CInsAll3::Call::SPACE);
    EXPECT_EQ(calls[0].x, 0);
    EXPECT_EQ(calls[0].y, 0);
    EXPECT_EQ(calls[1].kind, CInsAll3::Call::START);
    EXPECT_NE(calls[1].list, nullptr);
    EXPECT_EQ(calls[1].formFolder, CCase::GetPrintFormPath());
    EXPECT_EQ(calls.back().kind, CInsAll3::Call::END);
    EXPECT_FALSE(print.IsJobOpen());
    EXPECT_EQ(ui->WaitCursorDepth(), 0);
    EXPECT_GE(ui->WaitCursorCount(), 1);
  }
}

TEST(CaseLinks, FacingReportJoiningAJobAndWithoutAPattern) {
  plat::ScopedHeadlessUi ui;
  CCase c;
  c.CreateBasicShapeSet();
  c.SetGenba("国道1号");
  c.SetName("断面A");
  c.SetBikou("備考");

  // Joining the job in progress: its list gets the names.
  CInsAll3 print;
  CStringArray list;
  list.SetSize(3);
  print.SetStart(&list, "forms/");
  c.SetHkPattern(new CHokyoPattern, true);
  c.PrintHan(&print, 6, 0, 2, 0);
  ASSERT_EQ(list.GetSize(), 550);
  EXPECT_EQ(list[1], CString("国道1号"));
  EXPECT_EQ(list[2], CString("断面A"));
  EXPECT_EQ(list[3], CString("備考"));
  EXPECT_TRUE(ui->Shown().empty());  // no range selected: the trapezoid report prints nothing
  ASSERT_EQ(print.GetCalls().size(), 2u);  // the test's start and the spacing
  EXPECT_EQ(print.GetCalls()[1].kind, CInsAll3::Call::SPACE);
  EXPECT_TRUE(print.IsJobOpen());  // the job stays open for the caller
  print.SetEnd();

  // No pattern: no report, and a job of its own is still closed.
  ui->ClearShown();
  c.SetHkPattern(nullptr, true);
  CInsAll3 own;
  c.PrintHan(&own, 0, 1, 2, 0);
  EXPECT_TRUE(ui->Shown().empty());
  ASSERT_EQ(own.GetCalls().size(), 3u);
  EXPECT_EQ(own.GetCalls()[2].kind, CInsAll3::Call::END);

  // Joining with no job in progress: no list to fill, no report.
  c.SetHkPattern(new CHokyoPattern, true);
  CInsAll3 idle;
  c.PrintHan(&idle, 0, 0, 2, 0);
  EXPECT_TRUE(ui->Shown().empty());
  ASSERT_EQ(idle.GetCalls().size(), 1u);
  EXPECT_EQ(idle.GetCalls()[0].kind, CInsAll3::Call::SPACE);

  c.PrintHan(nullptr, 0, 1, 2, 0);  // no print object: nothing at all
  EXPECT_TRUE(ui->Shown().empty());
}

}  // namespace

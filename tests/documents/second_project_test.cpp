// A second project, unlike the example: made from a new project as an
// engineer makes it in the window (one case, a single cut slope in two
// strata under a water line, the soil constants, a stage-1 search, Fsp set
// after it, slip A registered, stage 2 with five rows of D19-D29 members
// 1.5 m apart, their inner ends about the stratum boundary, slip A through
// the upper three, the estimate master cannot price them all, and sprayed
// mortar, a stage-3 search without a registered slip, a stage-4 simple
// check); then every printed report of it written as a PDF
// (desktop_out/second_*.pdf), every Word report, the estimate's included,
// and the comparison workbook kept (documents_out/SecondProject.*) for the
// walk over every written document (tests/documents/documents_test.cpp); the
// values its pages print held to what the results are, and the labels of
// every figure of print, Word and the window's views to the rules of the
// example's.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/application/app_command_ids.h"
#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "app/compare/compare2_dlg.h"
#include "app/document/talusk_doc.h"
#include "app/window/main_frame.h"
#include "app/window/stage_commands.h"
#include "app/window/talusk_view.h"
#include "app/window/window_hooks.h"
#include "core/case/case.h"
#include "core/geometry/shape_array.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/kikaku_kei.h"
#include "core/reinforcement/kikaku_syu.h"
#include "core/reinforcement/kikaku_zai.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/section/ground_line.h"
#include "core/stages/hokyo_area.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "estimate/dialogs/gaisan_utiwake_dlgs.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/jouken_gaisan.h"
#include "estimate/model/tanka_kouzai.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_use.h"
#include "input/shapes/input_points_dlg.h"
#include "input/shapes/input_shapes_dlg.h"
#include "input/shapes/shape_name_dlg.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_ui.h"
#include "stage/arrangement/haiti_dlg.h"
#include "stage/arrangement/len_dlg.h"
#include "stage/conditions/jouken_dlg.h"
#include "stage/conditions/ninsiki_dlg.h"
#include "stage/conditions/tiso_table_dlg.h"
#include "stage/construction/jouken4_dlg.h"
#include "stage/construction/kekka4_dlgs.h"
#include "stage/controller/stage_manage.h"
#include "stage/results/kekka_dlg.h"
#include "stage/controller/stage1.h"
#include "stage/search/arc_set_page.h"
#include "stage/search/enko_keijou_dlg.h"
#include "stage/search/enko_kekka_dlg.h"
#include "tests/desktop/docx_pictures.h"
#include "tests/desktop/figure_labels.h"
#include "tests/desktop/member_numbers.h"
#include "tests/desktop/picture_labels.h"
#include "tests/desktop/qt_env.h"
#include "tests/desktop/slip_letters.h"
#include "tests/documents/document_walk.h"
#include "tests/documents/report_pages.h"
#include "tests/support/kept_documents.h"
#include "tests/support/print_items.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/simple_check_window.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"
#include "tests/support/word_docs.h"

namespace TALUSK_UNITY_ID {
namespace {

using J = CStage1_JoukenDlg;
using L = CStage1_EnkoKekkaDlg;
using K = CStage2_KekkaDlg;
using T = CTisoTableDlg;
using Points = std::vector<std::pair<double, double>>;

// The Qt desktop (the Word reports' figures are drawn on its pictures) whose
// file question is answered with a path.
struct AnsweringDesktop : plat::qt::QtDesktop {
  CString path;
  bool ChooseFile(FileChoice& choice) override {
    choice.path = path;
    return true;
  }
};

int g_argc = 1;
char g_name[] = "desktop_tests";
char* g_argv[] = {g_name, nullptr};

// The section (m): the existing slope falls at 1:1.5 from the crest at 24 m
// (x 20) to the valley floor at 8 m (x 44); the cut falls at 1:0.8 from the
// crest (12, 24) to the toe (24.8, 8). One stratum boundary from (0, 14)
// to the existing ground at (38, 12), which the cut face crosses at 12.8 m;
// the water line under the toe.
const Points kExisting = {{0, 24}, {20, 24}, {44, 8}, {70, 8}};
const Points kPlanned = {{0, 24}, {12, 24}, {24.8, 8}, {70, 8}};
const Points kBoundary = {{0, 14}, {38, 12}};
const Points kWater = {{0, 12}, {18, 11}, {26, 7}, {70, 6}};
// The planned safety factor of the search, and the one set after it.
constexpr double kFspBefore = 1.2, kFspAfter = 1.25;

class SecondProject : public ::testing::Test {
 protected:
  void SetUp() override {
    CStageManage::ResetPrintSettings();
    ASSERT_NO_FATAL_FAILURE(shelltest::StartShell(scratch_, hooks_, app_, frame_));
    // Every question answered Yes, every notice OK.
    ui_->SetAnswerer([](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK; });
  }
  void TearDown() override {
    CStageManage::ResetPrintSettings();
    ui_->SetAnswerer(nullptr);
    if (app_) app_->SetWindowHooks(nullptr);
  }
  CTaluskView* View() const { return frame_->GetActiveChildView(); }
  CStageManage* Manager() const { return View()->GetStageManage(); }
  CCase* Case() const { return frame_->GetActiveCase(); }
  void Command(UINT id) { frame_->SendMessage(WM_COMMAND, id, 0); }
  std::string Shown() {
    std::string all;
    for (const auto& m : ui_->Shown()) all += std::string(m.text.GetString()) + "\n";
    return all;
  }

  // Types the points of a tab of the terrain input, row by row.
  static void TypePoints(CInputShapesDlg& dlg, int tab, const Points& pts) {
    ASSERT_TRUE(DialogDriver(dlg).Select(CInputShapesDlg::IDC_TAB, tab));
    GridDriver g(*dlg.GetPage(tab), CInputPointsDlg::IDC_GRID);
    long row = 1;
    for (const auto& [x, y] : pts) {
      ASSERT_TRUE(g.Type(1, row, Format("%g", x))) << "tab " << tab << " row " << row;
      ASSERT_TRUE(g.Type(2, row, Format("%g", y))) << "tab " << tab << " row " << row;
      ++row;
    }
  }

  // The circle range window of a stage's command (stage 1 command 3, stage
  // 3 command 1, stage 4 command 2): centres x0 to x1 by dx and y0 to y1 by
  // dy, radii r0 to r1 by dr, typed into its radius page; OK.
  void Range(int stage, const double (&x)[3], const double (&y)[3], const double (&r)[3]) {
    using P = CStage1_ArcSetPage;
    Command(shell::StageCommandMenuId(stage, stage == 1 ? 3 : stage == 3 ? 1 : 2));
    auto* owner = dynamic_cast<CStage1*>(Manager()->GetStageObject(stage));
    ASSERT_NE(owner, nullptr);
    CStage1_EnkoKeijouDlg* dlg = owner->GetEnkoKeijouDlg();
    ASSERT_NE(dlg, nullptr) << Shown();
    const int tab = CStage1_EnkoKeijouDlg::KindToTab(0);
    ASSERT_TRUE(DialogDriver(*dlg).Select(CStage1_EnkoKeijouDlg::IDC_TAB, tab));
    GridDriver centre(*dlg->GetPage(tab), P::IDC_CENTRE), radius(*dlg->GetPage(tab), P::IDC_RADIUS);
    for (long col = 1; col <= 3; ++col) {
      const size_t i = static_cast<size_t>(col - 1);
      EXPECT_TRUE(centre.Type(col, 1, Format("%g", x[i])));
      EXPECT_TRUE(centre.Type(col, 2, Format("%g", y[i])));
      EXPECT_TRUE(radius.Type(col, 1, Format("%g", r[i])));
    }
    DialogDriver(*dlg).OK();
    EXPECT_EQ(owner->GetEnkoKeijouDlg(), nullptr) << Shown();
  }
  void BuildSection();
  void SearchStageOne();
  void DesignStageTwo();
  void SearchStageThree();
  void CheckStageFour();

  testutil::ScratchDir scratch_;
  plat::qt::Backend backend_{g_argc, g_argv};
  plat::ScopedHeadlessUi ui_;
  plat::ScopedHeadlessDesktop desktop_;
  CWindowHooks hooks_;
  std::unique_ptr<CTaluskApp> app_;
  CMainFrame* frame_ = nullptr;
};

// The terrain typed into the terrain input, the strata recognised and their
// soil constants typed into the soil table, as the stage-0 commands do.
void SecondProject::BuildSection() {
  Command(shell::ID_INPUT_TERRAIN);
  CInputShapesDlg* dlg = frame_->InputShapesDlg();
  ASSERT_NE(dlg, nullptr);
  // The existing ground is used (its page's switch), then typed.
  ASSERT_TRUE(DialogDriver(*dlg).Select(CInputShapesDlg::IDC_TAB, 0));
  DialogDriver existing(*dlg->GetPage(0));
  if (!existing.Check(CInputPointsDlg::IDC_USE_ORIGINAL)) existing.Click(CInputPointsDlg::IDC_USE_ORIGINAL);
  TypePoints(*dlg, 0, kExisting);
  TypePoints(*dlg, 1, kPlanned);
  TypePoints(*dlg, 2, kBoundary);
  TypePoints(*dlg, 4, kWater);
  DialogDriver(*dlg).Click(CInputShapesDlg::IDC_CLOSE);
  frame_->RunPosted();
  ASSERT_TRUE(Case()->IsEnableHaraTikei());
  // 地層認識, then its soil table: 表土 over 砂岩.
  desktop_->ScriptDialog(CStage0_NinsikiDlg::IDD, [](DialogDriver& d) { d.OK(); });
  desktop_->ScriptDialog(T::IDD, [](DialogDriver& d) {
    GridDriver g(d.Dialog(), T::IDC_GRID);
    const struct {
      const char *name, *gammaT, *gammaSat, *phi, *c, *tauP;
    } rows[] = {{"崖錐", "18", "19", "30", "12", "0.1"}, {"砂岩", "21", "22", "36", "50", "0.6"}};
    long row = 1;
    for (const auto& r : rows) {
      EXPECT_TRUE(g.Type(T::COL_NAME, row, r.name));
      EXPECT_TRUE(g.Type(T::COL_GAMMA_T, row, r.gammaT));
      EXPECT_TRUE(g.Type(T::COL_GAMMA_SAT, row, r.gammaSat));
      EXPECT_TRUE(g.Type(T::COL_PHI, row, r.phi));
      EXPECT_TRUE(g.Type(T::COL_C, row, r.c));
      EXPECT_TRUE(g.Choose(T::COL_KIND, row, 0));
      EXPECT_TRUE(g.Type(T::COL_TAUP, row, r.tauP));
      ++row;
    }
    d.OK();
  });
  Command(shell::StageCommandMenuId(0, 4));
  ASSERT_NE(Case()->GetTisoPolyArray(), nullptr);
  EXPECT_EQ(Case()->GetTisoPolyArray()->GetSize(), 2) << Shown();
}

// 安定計算の条件 (normal condition, Fsp 1.2, repeated circles), the centre
// grid of the search, the search run from its list; Fsp 1.25 set after it
// (the list's Pr follows it) and the least Fs registered as slip A.
void SecondProject::SearchStageOne() {
  Command(shell::ID_SELECT_STAGE1);
  desktop_->ScriptDialog(J::IDD, [](DialogDriver& d) {
    d.Click(J::IDC_REPEAT);
    d.Click(J::IDC_ARC);
    EXPECT_TRUE(d.Type(J::IDC_FS_NORMAL, Format("%g", kFspBefore)));
    d.OK();
  });
  Command(shell::StageCommandMenuId(1, 1));
  CCase* c = Case();
  ASSERT_EQ(c->GetPFs(0), kFspBefore);
  // The centres 16 to 32 m by 2 m across, 26 to 36 m by 2 m up; radii 14
  // to 26 m by 3 m.
  ASSERT_NO_FATAL_FAILURE(Range(1, {16, 32, 2}, {26, 36, 2}, {14, 26, 3}));
  CRepEngine* e = c->GetStg1RepEng();
  desktop_->ScriptDialog(L::IDD, [](DialogDriver& d) {
    d.Click(L::IDC_RUN);
    d.Click(L::IDC_CLOSE);
  });
  Command(shell::StageCommandMenuId(1, 5));
  ASSERT_GT(e->GetSerialSize(), 0) << Shown();

  desktop_->ScriptDialog(J::IDD, [](DialogDriver& d) {
    EXPECT_TRUE(d.Type(J::IDC_FS_NORMAL, Format("%g", kFspAfter)));
    d.OK();
  });
  Command(shell::StageCommandMenuId(1, 1));
  ASSERT_EQ(c->GetPFs(0), kFspAfter);

  // Slip A: the row of the least Fs ticked and registered.
  CRepPoint* least = nullptr;
  for (int i = 0; i < e->GetSerialSize(); ++i) {
    CRepPoint* p = e->GetSerialAt(i);
    if (p->GetFs(0) != NO_VALUE && p->GetSlide() && (!least || p->GetFs(0) < least->GetFs(0))) least = p;
  }
  ASSERT_NE(least, nullptr);
  desktop_->ScriptDialog(L::IDD, [&](DialogDriver& d) {
    GridDriver grid(d.Dialog(), L::IDC_GRID);
    const CString x = Format("%.3lf", least->GetPoint().x), y = Format("%.3lf", least->GetPoint().y),
                  r = Format("%.3lf", least->GetRadius());
    bool ticked = false;
    for (long row = 1; row <= e->GetSerialSize() && !ticked; ++row)
      if (grid.Text(L::COL_X, row) == x && grid.Text(L::COL_Y, row) == y && grid.Text(L::COL_R, row) == r)
        ticked = grid.Click(L::COL_A, row);
    EXPECT_TRUE(ticked);
    d.Click(L::IDC_REGISTER);
  });
  Command(shell::StageCommandMenuId(1, 6));
  ASSERT_NE(c->GetSuberiST1(0), nullptr) << Shown();
  EXPECT_DOUBLE_EQ(c->GetRegFs(0, 0), least->GetFs(0));
}

// The member conditions (ネジ節棒鋼 SD345 D19 to D29), the slope face, the
// arrangement, the lengths, sprayed mortar and the estimate's conditions;
// the arrangement run from its list and the first candidate whose safety
// factor and facing are met decided there.
void SecondProject::DesignStageTwo() {
  Command(shell::ID_SELECT_STAGE2);
  CCase* c = Case();
  c->SetKohoType(0);
  c->DefKouhou();
  CStg2Engine* e = c->GetStg2EnginePtr();
  // [設定]-[補強材の規格]: the allowable stresses of the material the
  // factory catalogue leaves open (N/mm2: σsa 200 / 300 / 300, τsa 120 /
  // 180 / 180), and steel prices for D19 and D22 alone (yen per metre): the
  // estimate master has none for D25 and D29.
  CKikakuZai* material = g_pKikaku->GetSyubetu("ネジ節棒鋼")->GetZaisitu("ネジ節棒鋼（SD345）");
  ASSERT_NE(material, nullptr);
  for (int q = 0; q < 3; ++q) {
    material->m_dSigmaSa[q] = q == 0 ? 200 : 300;
    material->m_dTauSa[q] = q == 0 ? 120 : 180;
  }
  for (const auto& [size, perMetre] : {std::pair{"D19", 1300}, std::pair{"D22", 1650}}) {
    CKikakuKei* kei = material->GetPtrFromID(material->GetIDfromName(size));
    ASSERT_NE(kei, nullptr) << size;
    CTankaKouzai& t = kei->m_TankaKouzai;
    t.KouzaiType = 0;
    t.TankaTani = 0;
    t.KouzaiM.SetData("ネジ節棒鋼（SD345）", size, "m", perMetre, t.KouzaiM.Nagasa);
  }
  e->ResetMatName();
  e->AddMatName("ネジ節棒鋼", "ネジ節棒鋼（SD345）", "D19", "D29");
  e->SetSakukouSelect(1);
  e->SetSakukouVal(65);
  e->SetKyodo(24);
  e->SetFutyaku(0, 1.6);
  e->SetFsa(0, 2.0);
  e->SetMyu(0.7);
  e->SetRamda(0.7);
  e->ClearAreaData();
  // The area: the face from 16 m (x 18.4) down to 10.5 m (x 22.8), 7.04 m
  // along it, its rows centred on it. Slip A leaves the face at 12.88 m: of
  // five rows 1.5 m apart (1.17 m in height) the upper three, at 15.59,
  // 14.42 and 13.25 m, cross it, the lower two, at 12.08 and 10.91 m, stand
  // below it in 砂岩. The inner ends of the upper ones lie about the
  // boundary, which falls from 13.3 m at x 13 to 12.8 m at the face.
  CHokyoArea& a = e->Area[0];
  a.Name = "切土のり面";
  a.Priority = 1;
  a.UpperPt = CDPoint(18.4, 16);
  a.LowerPt = CDPoint(22.8, 10.5);
  a.LineType = CHokyoArea::LINE_STRAIGHT;
  a.NoriLength = std::hypot(4.4, 5.5);
  // 補強材の配置条件: 5 rows over the area, one angle of 20° (no pitch),
  // spacing 1.5 m across and the same up the face.
  desktop_->ScriptDialog(CStage2_HaitiDlg::IDD, [](DialogDriver& d) {
    using H = CStage2_HaitiDlg;
    for (const auto& [id, text] : std::vector<std::pair<int, const char*>>{{H::IDC_DAN_FROM, "5"},
                                                                          {H::IDC_DAN_TO, "5"},
                                                                          {H::IDC_DAN_PITCH, "1"},
                                                                          {H::IDC_ANGLE_FROM, "20"},
                                                                          {H::IDC_ANGLE_TO, "20"},
                                                                          {H::IDC_SH_FROM, "1.5"},
                                                                          {H::IDC_SH_TO, "1.5"},
                                                                          {H::IDC_SH_PITCH, "0.5"}})
      EXPECT_TRUE(d.Fill(id, text)) << id;
    d.Click(H::IDC_TATE_RATE_RADIO);
    EXPECT_TRUE(d.Fill(H::IDC_TATE_RATE, "1"));
    d.OK();
  });
  Command(shell::StageCommandMenuId(2, 3));
  EXPECT_EQ(e->DanFrom, 5) << Shown();
  EXPECT_EQ(e->DanTo, 5);
  EXPECT_EQ(e->KankakuTo, 1.5);
  // 補強材の長さ条件: the total length 5 to 9 m by 1 m, for slip A.
  desktop_->ScriptDialog(CStage2_LenDlg::IDD, [](DialogDriver& d) {
    using N = CStage2_LenDlg;
    d.Click(N::IDC_TYPE_LB);
    EXPECT_TRUE(d.Fill(N::IDC_LB_FROM, "5"));
    EXPECT_TRUE(d.Fill(N::IDC_LB_TO, "9"));
    EXPECT_TRUE(d.Fill(N::IDC_LB_PITCH, "1"));
    if (!d.Check(N::IDC_SLIP_A)) d.Click(N::IDC_SLIP_A);
    d.OK();
  });
  Command(shell::StageCommandMenuId(2, 4));
  EXPECT_EQ(e->LTo, 9.0) << Shown();
  CHanManager* han = c->GetHanManager();
  han->m_Jouken.InitData();
  constexpr int kSprayedMortar = 12;
  han->m_Jouken.m_bCalc = 1;
  han->m_Jouken.m_nKindHan = kSprayedMortar;
  han->m_Jouken.m_bToTd = 1;
  int first = 0, count = 0;
  if (CHanUse::GetSlice(kSprayedMortar, &first, &count))
    for (int i = 0; i < count; ++i) han->m_Jouken.m_Use.SetFlag(kSprayedMortar, i, 1);
  // The estimate with its days: the market unit-price standard, site
  // condition II, a coupler every 4.0 m, a spacer every 2.5 m, a relocation
  // every 30 m.
  CEstyManager* esty = c->GetEstyManager();
  esty->SetGaisan(1);
  esty->SetDays(1);
  CJoukenGaisan& j = esty->GetJoukenGaisan();
  j.SekisanKijun = 0;
  j.GenbaJouken = 1;
  j.KapplerPitch = 4.0;
  j.SpacerPitch = 2.5;
  j.IsetuKyori = 30.0;
  c->SetJoukenGaisanData(g_pKikaku, &app_->GetParts());

  desktop_->ScriptDialog(K::IDD, [&](DialogDriver& d) {
    d.Click(K::IDC_RUN);
    GridDriver grid(d.Dialog(), K::IDC_GRID);
    int chosen = -1;
    for (int i = 0; i < e->GetResultCount() && chosen < 0; ++i)
      if (e->GetResultAt(i)->IsFsOK(c) && e->GetResultAt(i)->IsHanOK()) chosen = i;
    EXPECT_GE(chosen, 0) << e->GetResultCount() << " candidates";
    if (chosen < 0) {
      int fs = 0, han = 0;
      for (int i = 0; i < e->GetResultCount(); ++i) fs += e->GetResultAt(i)->IsFsOK(c), han += e->GetResultAt(i)->IsHanOK();
      ADD_FAILURE() << "Fs met " << fs << ", facing met " << han << "; slip A Fs " << c->GetRegFs(0, 0) << " Pr "
                    << c->GetRegPr(0, 0);
    }
    // The list shows the candidates whose safety factors and facing are
    // met: the first is ticked and decided.
    if (chosen >= 0) {
      EXPECT_TRUE(grid.Click(K::COL_MARK, 1));
      d.Click(K::IDC_DECIDE);
    }
    d.Click(K::IDC_CLOSE);
  });
  Command(shell::StageCommandMenuId(2, 6));
  ASSERT_NE(c->GetHkPattern(3), nullptr) << Shown();
  EXPECT_TRUE(c->GetHkPattern(3)->IsFsOK(c));
}

// The stage-3 search over the centres and radii of stage 1, its range typed
// into the range window and run from its list; no slip registered.
void SecondProject::SearchStageThree() {
  Command(shell::ID_SELECT_STAGE3);
  CCase* c = Case();
  ASSERT_NO_FATAL_FAILURE(Range(3, {16, 32, 2}, {26, 36, 2}, {14, 26, 3}));
  CRepEngine* e = c->GetStg3RepEng();
  desktop_->ScriptDialog(L::IDD, [](DialogDriver& d) {
    d.Click(L::IDC_RUN);
    d.Click(L::IDC_CLOSE);
  });
  Command(shell::StageCommandMenuId(3, 2));
  ASSERT_GT(e->GetSerialSize(), 0) << Shown();
  EXPECT_EQ(c->GetSuberiST3(0), nullptr);
}

// Stage 4: the conditions during construction (temporary, Fsp 1.1, the cut
// 1.0 m below each row), the search of stage 1, the simple check run from
// its result window.
void SecondProject::CheckStageFour() {
  Command(shell::ID_SELECT_STAGE4);
  CCase* c = Case();
  CStg4Engine* e = c->GetStg4EnginePtr();
  // 施工時の照査条件: temporary, Fsp 1.1, the member conditions of stage 2
  // with τc 2.4 N/mm2 and Fsa 1.5 of the temporary situation.
  desktop_->ScriptDialog(CStage4_JoukenDlg::IDD, [](DialogDriver& d) {
    d.Click(CStage4_JoukenDlg::IDC_TEMPORARY);
    d.Click(CStage4_JoukenDlg::IDC_COPY);
    EXPECT_TRUE(d.Type(CStage4_JoukenDlg::IDC_FSP, "1.1"));
    EXPECT_TRUE(d.Type(CStage4_JoukenDlg::IDC_TAUC_TEMPORARY, "2.4"));
    EXPECT_TRUE(d.Type(CStage4_JoukenDlg::IDC_FSA_TEMPORARY, "1.5"));
    d.OK();
  });
  Command(shell::StageCommandMenuId(4, 1));
  EXPECT_EQ(e->GetPfs(), 1.1) << Shown();
  // The cut 1.0 m below each row of members, as the step window sets it.
  for (int m = 0; m < 2; ++m) {
    e->SetTypeKussaku(m, 0);
    e->SetHikou(m, 1.0);
  }
  // Every other centre of stage 1.
  ASSERT_NO_FATAL_FAILURE(Range(4, {16, 32, 4}, {26, 34, 4}, {14, 26, 3}));
  ASSERT_TRUE(simplecheck::RunFromWindow(desktop_, frame_));
  ASSERT_GT(e->GetDanSize(0), 0) << Shown();
}

// The report a job was filled with, as desktop_out/second_<name>.pdf.
documents::Document WritePdf(CInsAll3& job, const std::string& name, const plat::qt::PrintFigureHook& hook) {
  const std::string path = desktop_test::OutputDir() + "/second_" + name + ".pdf";
  std::filesystem::remove(path);
  CString error;
  EXPECT_TRUE(plat::qt::WritePrintJobPdf(job, path.c_str(), hook, &error)) << error.str();
  documents::Document d;
  EXPECT_TRUE(documents::ReadDocument(path, d));
  return d;
}

// The words of a PDF, lines top down, each line's words joined by blanks.
std::vector<std::string> Lines(const documents::Document& d) {
  std::vector<std::string> out;
  const int pages = d.words.empty() ? 0 : d.words.back().page;
  for (int page = 1; page <= pages; ++page)
    for (const auto& line : documents::PdfLines(d, page)) {
      std::string text;
      for (const documents::PdfWord* w : line) text += (text.empty() ? "" : " ") + w->text;
      out.push_back(text);
    }
  return out;
}

// The labels of one figure of the project held to the rules of the
// example's: strata names, slip letters and member numbers off the lines and
// each other, each member's number at its own member's end, each slip letter
// at its arc, each value of a search mesh at its node and clear of the lines
// drawn after it; each letter of a registered slip held to the letters'
// rule (tests/desktop/slip_letters.h). Returns how many values it looked at.
int ExpectClearLabels(const CRecordingDC& dc, bool yUp, const std::string& where, CCase* c) {
  for (const std::string& fault : figurelabels::LabelFaults(dc, yUp, false)) ADD_FAILURE() << where << ": " << fault;
  for (const std::string& fault : figurelabels::SlipLetterFaults(dc, yUp)) ADD_FAILURE() << where << ": " << fault;
  for (const std::string& fault : sliplabels::RecordingFaults(dc.Ops(), yUp, figurelabels::RegisteredCircles(c)))
    ADD_FAILURE() << where << ": " << fault;
  int values = 0;
  for (const std::string& fault : figurelabels::SearchValueFaults(dc, yUp, &values))
    ADD_FAILURE() << where << ": " << fault;
  return values;
}

TEST_F(SecondProject, MadeFromNewAndEveryDocumentWritten) {
  // 新規, with nothing to save first.
  app_->SetProjectModified(0);
  Command(ID_FILE_NEW_PROJECT);
  ui_->PumpMessages();
  ui_->ClearShown();
  ASSERT_NO_FATAL_FAILURE(BuildSection());
  ASSERT_NO_FATAL_FAILURE(SearchStageOne());
  ASSERT_NO_FATAL_FAILURE(DesignStageTwo());
  ASSERT_NO_FATAL_FAILURE(SearchStageThree());
  ASSERT_NO_FATAL_FAILURE(CheckStageFour());
  CCase* c = Case();
  CStageManage* manager = Manager();

  // The printed reports of stages 0 to 4, every item ticked, and the facing report.
  std::vector<documents::Document> printed(5);
  int numbered = 0, valued = 0, printedValues = 0;
  for (int stage = 0; stage < 5; ++stage) {
    SCOPED_TRACE(stage);
    CStageManage::ResetPrintSettings();
    printitems::TickEvery(*manager, stage);
    CStageManage::SetCommonPrnFlag(1, 1);
    CHokyoPattern* p = c->GetHkPattern(2);
    if ((stage == 2 || stage == 3) && p && p->IsHan()) {
      p->CalcHanOne(c, stage, 0, 0);
      if (CHanResultArray* set = p->GetHanResultArray(0)) set->m_nSelect = 0;
    }
    CInsAll3 job;
    job.BeginPrinting();
    manager->SetInsatu(&job);
    for (const CString& e : job.GetErrors()) ADD_FAILURE() << e.str();
    EXPECT_GT(job.GetPageCount(), 1);
    // What each page's figures drew on the PDF.
    std::map<int, std::vector<CQtDC::Primitive>> drawn;
    const documents::Document& d = printed[static_cast<size_t>(stage)] =
        WritePdf(job, "stage" + std::to_string(stage), [&](CDC* dc, int page) {
          membernumbers::PageRecording recording(dc);
          manager->DrawPrintPict(dc, nullptr);
          drawn[page] = recording.Drawn();
        });
    // Each figure of the pages as the print draws it, frame by frame, and
    // the member numbers where the PDF has them against the strokes drawn.
    for (int page = 1; page <= job.GetPageCount(); ++page) {
      if (job.GetPage(page)->frames.empty()) continue;
      CRecordingDC text, figures;
      job.DrawPage(&text, page, page);
      manager->DrawPrintPict(&figures, nullptr);
      const std::string where = "printed stage " + std::to_string(stage) + " page " + std::to_string(page);
      valued += ExpectClearLabels(figures, true, where, c);
      const membernumbers::Figure onPage = membernumbers::FromPage(d.words, page, drawn[page]);
      numbered += static_cast<int>(membernumbers::Count(onPage));
      for (const std::string& fault : membernumbers::Faults(onPage)) ADD_FAILURE() << where << " as printed: " << fault;
      int valuesOnPage = 0;
      for (const std::string& fault : figurelabels::PrintedMeshValueFaults(d.words, page, figures, &valuesOnPage))
        ADD_FAILURE() << where << ": " << fault;
      printedValues += valuesOnPage;
    }
    job.EndPrinting();
    // As the example's reports: the pull-out resistance worked through, no
    // page of a heading alone.
    if (stage == 2) documents::ExpectAllowableForceLines(d);
    documents::ExpectNoPageOfAHeadingAlone(d, "second_stage" + std::to_string(stage));
  }
  CStageManage::ResetPrintSettings();
  {
    // As the facing result dialog prints it: worked out for stage 2 first.
    c->GetHkPattern(2)->CalcHanOne(c, 2, 0, 0);
    CInsAll3 job;
    job.BeginPrinting();
    job.SetSoejiFlag(1);
    c->PrintHan(&job, 0, 1, 2, 0);
    WritePdf(job, "facing", [&](CDC* dc, int) { manager->DrawPrintPictOnlyStage2(dc, nullptr, &job); });
    job.EndPrinting();
  }

  // The Word reports of each stage and the complete report, kept for the walk.
  auto word = [&](int stage, const std::string& file) {
    Command(stage == 0 ? shell::ID_STAGE0_MAIN : shell::ID_SELECT_STAGE1 + static_cast<UINT>(stage - 1));
    CStageManage::ResetPrintSettings();
    printitems::TickEvery(*Manager(), stage);
    const std::string path = scratch_.File(file);
    AnsweringDesktop answering;
    answering.path = path.c_str();
    plat::SetDesktop(&answering);
    ui_->ClearShown();
    frame_->SendMessage(UM_WORD, 0, 0);
    plat::SetDesktop(&*desktop_);
    EXPECT_TRUE(!ui_->Shown().empty() && ui_->Shown().back().text == "Word 出力は完了しました。") << file << Shown();
    testutil::KeepDocument(path);
    return worddocs::DocumentParagraphs(path);
  };
  std::vector<std::vector<std::string>> words;
  for (int stage = 0; stage < 5; ++stage) words.push_back(word(stage, "stage" + std::to_string(stage) + ".docx"));
  // The pictures of the Word reports, drawn again on recording pictures,
  // each as the report places it: its labels clear, each slip letter at
  // its own arc in its pixels, every text of a section picture at least
  // 6.5 pt high on the page; and the member numbers of the pictures as
  // written, in their pixels.
  const figurelabels::SlipCircles circles = figurelabels::RegisteredCircles(c);
  for (int stage = 0; stage < 5; ++stage) {
    CStageManage::ResetPrintSettings();
    printitems::TickEvery(*manager, stage);
    figurelabels::RecordingDesktop recording;
    const std::string docx = scratch_.File("labels" + std::to_string(stage) + ".docx");
    recording.path = docx.c_str();
    plat::SetDesktop(&recording);
    EXPECT_EQ(manager->SetInsatuWord(c, nullptr, plat::ExecutableFolder() + "PrnFiles/", 0, 0), 1);
    plat::SetDesktop(&*desktop_);
    const std::vector<figurelabels::PaintedPicture> pictures = figurelabels::PaintedPictures(docx, recording.drawings);
    EXPECT_FALSE(pictures.empty());
    for (const figurelabels::PaintedPicture& p : pictures) {
      const std::string where = "Word stage " + std::to_string(stage) + " " + p.placed.name;
      ASSERT_NE(p.drawing, nullptr) << where << ": no drawing painted the picture";
      valued += ExpectClearLabels(*p.drawing, false, where, c);
      for (const std::string& fault : figurelabels::SlipLetterFaults(*p.drawing, circles))
        ADD_FAILURE() << where << ": " << fault;
      if (p.placed.name.rfind("DANMEN_", 0) == 0)
        for (const std::string& fault : figurelabels::PlacedSizeFaults(*p.drawing, p.placed.widthPt))
          ADD_FAILURE() << where << ": " << fault;
    }
    for (const std::string& fault : membernumbers::WordPictureFaults(
             *manager, c, scratch_.File("second_numbers_stage" + std::to_string(stage) + ".docx"), &numbered))
      ADD_FAILURE() << "Word stage " << stage << " as written: " << fault;
  }
  CStageManage::ResetPrintSettings();
  // The views of stages 1 to 4 as the window draws them.
  for (int stage = 1; stage <= 4; ++stage) {
    Command(shell::ID_SELECT_STAGE1 + static_cast<UINT>(stage - 1));
    View()->Resize(1200, 800);
    View()->OnZoomAll();
    CRecordingDC dc;
    View()->Paint(&dc);
    numbered += static_cast<int>(membernumbers::Count(membernumbers::FromRecording(dc.Ops(), false)));
    valued += ExpectClearLabels(dc, false, "view of stage " + std::to_string(stage), c);
  }
  EXPECT_GT(numbered, 0);
  EXPECT_GT(valued, 0);
  EXPECT_GT(printedValues, 0);
  // The estimate's Word report from its breakdown viewer, and the
  // comparison workbook (Type 2) of the one case, chosen as 第1案 (a
  // workbook without a case is refused).
  const std::string estimate = scratch_.File("estimate.docx"), compare = scratch_.File("compare.xlsx");
  desktop_->ScriptDialog(CGaisanSoukatuDlg::IDD, [&](DialogDriver& d) {
    desktop_->ScriptFile(estimate.c_str());
    d.Click(IDC_GAISAN_WORD);
    d.Cancel();
  });
  c->GaisanUtiwakeDlgShow(c->GetHkPattern(3));
  EXPECT_TRUE(std::filesystem::is_regular_file(estimate)) << Shown();
  testutil::KeepDocument(estimate);
  desktop_->ScriptFile(compare.c_str());
  desktop_->ScriptDialog(CCaseCompare2Dlg::IDD, [&](DialogDriver& d) {
    d.Select(CCaseCompare2Dlg::IDC_CASE1, 1);
    d.Click(CCaseCompare2Dlg::IDC_EXCEL);
    d.Cancel();
  });
  ShowCompare2Dlg(&app_->GetCaseArray());
  EXPECT_TRUE(std::filesystem::is_regular_file(compare)) << Shown();
  testutil::KeepDocument(compare);

  // No safety factor for a circle whose mass does not slide (ΣT ≤ 0).
  for (CRepEngine* e : {c->GetStg1RepEng(), c->GetStg3RepEng()})
    for (int i = 0; i < e->GetSerialSize(); ++i) {
      const CRepPoint* p = e->GetSerialAt(i);
      if (p->GetT(0) != NO_VALUE && p->GetT(0) <= 0) {
        EXPECT_EQ(p->GetFs(0), NO_VALUE) << i;
      }
    }

  // The printed stage-1 list reads "－" for the Fs and the Pr of a circle
  // whose mass does not slide (row: No, X, Y, R, depth, Fs, Pr, ΣS, ΣT).
  int standing = 0;
  for (const std::string& line : Lines(printed[1])) {
    std::smatch m;
    if (!std::regex_match(line, m, std::regex(R"(\d+ [0-9.]+ [0-9.]+ [0-9.]+ [0-9.]+ (\S+) (\S+) -?[0-9.]+ (-?[0-9.]+))")))
      continue;
    if (std::stod(m[3]) > 0) continue;
    ++standing;
    EXPECT_EQ(m[1], "－") << line;
    EXPECT_EQ(m[2], "－") << line;
  }
  EXPECT_GT(standing, 0) << "no circle of the search whose mass does not slide";

  // The design-flow summary of the complete report (stage 0): the circle
  // of the least Fs and the circle of the greatest Pr, each with its own
  // other value, worked here from each circle's sums: Fs = ΣS / ΣT and
  // Pr = Fsp ΣT − ΣS with the Fsp set after the search, over the circles
  // whose mass slides (ΣT > 0; the others have neither). The sums are
  // stored to 0.01 kN/m, so Fs from them may differ from the printed one in
  // the last place.
  CRepEngine* one = c->GetStg1RepEng();
  double minFs = 0, minFsPr = 0, maxPr = 0, maxPrFs = 0;
  bool any = false;
  for (int i = 0; i < one->GetSerialSize(); ++i) {
    const CRepPoint* p = one->GetSerialAt(i);
    const double s = p->GetS(0), t = p->GetT(0);
    if (s == NO_VALUE || t == NO_VALUE || t <= 0) continue;
    const double fs = s / t, pr = kFspAfter * t - s;
    if (!any || fs < minFs) minFs = fs, minFsPr = pr;
    if (!any || pr > maxPr) maxPr = pr, maxPrFs = fs;
    any = true;
  }
  ASSERT_TRUE(any);
  std::cout << "second project: slip A Fs " << c->GetRegFs(0, 0) << " Pr " << c->GetRegPr(0, 0) << "; least Fs "
            << minFs << " (Pr " << minFsPr << "), greatest Pr " << maxPr << " (Fs " << maxPrFs << ")\n";
  // "必要抑止力の最大値　Prmax ＝ a kN/m（Fs ＝ b）", "最小安全率　Fsmin ＝ b（Pr ＝ a kN/m）".
  auto summary = [&](const char* head, double& first, double& second) {
    const std::regex line(std::string(head) + R"( ＝ (-?[0-9.]+)(?: kN/m)?（(?:Fs|Pr) ＝ (-?[0-9.]+))");
    for (const std::string& l : words[0]) {
      std::smatch m;
      if (!std::regex_search(l, m, line)) continue;
      first = std::stod(m[1]), second = std::stod(m[2]);
      return true;
    }
    return false;
  };
  double prmax = 0, prmaxFs = 0, fsmin = 0, fsminPr = 0;
  ASSERT_TRUE(summary("Prmax", prmax, prmaxFs));
  ASSERT_TRUE(summary("Fsmin", fsmin, fsminPr));
  // A required force is kept rounded up to 0.1 kN/m (the side of safety):
  // slip A's 1.25 ΣT − ΣS = 40.5875 is 40.6.
  auto up = [](double pr) { return std::ceil(pr * 10 - 1e-9) / 10; };
  EXPECT_NEAR(fsmin, minFs, 0.0015);
  EXPECT_NEAR(fsminPr, up(minFsPr), 1e-9);
  EXPECT_NEAR(prmax, up(maxPr), 1e-9);
  EXPECT_NEAR(prmaxFs, maxPrFs, 0.0015);
  // The printed flow page says the same: "Pr最大: Fs= b Pr= a kN/m" and
  // "Fs最小: Fs= b Pr= a kN/m".
  auto printedSummary = [&](const char* head, double& fs, double& pr) {
    const std::regex line(std::string(head) + R"(: Fs= (-?[0-9.]+) Pr= (-?[0-9.]+) kN/m)");
    for (const std::string& l : Lines(printed[0])) {
      std::smatch m;
      if (!std::regex_search(l, m, line)) continue;
      fs = std::stod(m[1]), pr = std::stod(m[2]);
      return true;
    }
    return false;
  };
  double printedFs = 0, printedPr = 0;
  ASSERT_TRUE(printedSummary("Pr最大", printedFs, printedPr));
  EXPECT_NEAR(printedFs, maxPrFs, 0.0015);
  EXPECT_NEAR(printedPr, up(maxPr), 1e-9);
  ASSERT_TRUE(printedSummary("Fs最小", printedFs, printedPr));
  EXPECT_NEAR(printedFs, minFs, 0.0015);
  EXPECT_NEAR(printedPr, up(minFsPr), 1e-9);
  // Slip A, the least Fs, has the Pr of the Fsp set after the search.
  EXPECT_NEAR(c->GetRegPr(0, 0), up(minFsPr), 1e-9);

  // The D29 candidates' costs are blank: the estimate master has no price
  // for them. Each says why, in the printed trial lists (the stage-2 report
  // and the complete report) as in the Word stage-2 list.
  CStg2Engine* two = c->GetStg2EnginePtr();
  int unpriced = 0;
  for (int i = 0; i < two->GetResultCount(); ++i) unpriced += two->GetResultAt(i)->CheckGaisanErr() ? 1 : 0;
  EXPECT_GT(unpriced, 0) << "every candidate of " << two->GetResultCount() << " was priced";
  auto says = [](const std::vector<std::string>& lines, const char* text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(says(Lines(printed[2]), "未算定"));
  EXPECT_TRUE(says(Lines(printed[0]), "未算定"));
  EXPECT_TRUE(says(words[2], "未算定"));

  // The restraining force is added to the resistance: no report says it is
  // taken off the sliding force, and the complete report's formula is the
  // one its numbers follow. Slip A: ΣS 429.10 and ΣT 375.75 kN/m, the
  // members' ΣSh and ΣSs as the report prints them (25.487 and 18.231):
  // (429.10 + 25.487 + 18.231) / 375.75 = 1.2583, the decided arrangement's
  // Fs 1.258 (taking Sh off the sliding force would give
  // (429.10 + 18.231) / (375.75 − 25.487) = 1.277).
  for (size_t stage = 0; stage < words.size(); ++stage)
    EXPECT_FALSE(says(words[stage], "滑動力から差し引く")) << "Word stage " << stage;
  EXPECT_TRUE(says(words[0], "FsA = (ΣS + ΣSh + ΣSs) / ΣT"));
  double sh = 0, ss = 0;
  for (const std::string& l : words[0]) {
    std::smatch m;
    if (!std::regex_search(l, m, std::regex(R"(^ΣSh = ([0-9.]+) \(kN/m\)　ΣSs = ([0-9.]+) \(kN/m\))"))) continue;
    sh = std::stod(m[1]), ss = std::stod(m[2]);
    break;
  }
  ASSERT_GT(sh, 0);
  const CRepPoint* slipA = one->GetSelectABCpt(0);
  ASSERT_NE(slipA, nullptr);
  EXPECT_NEAR((slipA->GetS(0) + sh + ss) / slipA->GetT(0), c->GetHkPattern(3)->GetFs(0, 0), 0.0015);

  // Stage 4: every step of the simple check is drawn on the ground as cut
  // at its elevation H. Above H the cut face stands as planned, at
  // x = 12 + 0.8 (24 - H); below H the existing ground is not dug yet, it
  // falls from x = 20 + 1.5 (24 - H); the excavation's floor at H runs
  // between them, at H halfway. Half a metre left of the face's foot the
  // face stands 0.5 / 0.8 = 0.625 m higher, half a metre right of the
  // existing ground's edge it is 0.5 / 1.5 = 0.333 m lower.
  CStg4Engine* four = c->GetStg4EnginePtr();
  ASSERT_GT(four->GetDanSize(0), 1);
  for (int i = 0; i < four->GetDanSize(0); ++i) {
    const CStg4DanInfo* step = four->GetDanInfo(i, 0);
    const double h = step->Hyoukou;
    std::unique_ptr<CSpTikei> cut(four->CreateStepFigureTikei(step));
    ASSERT_NE(cut, nullptr) << "step " << i + 1;
    if (h <= 8.5 || h >= 23.5) continue;
    const double face = 12 + 0.8 * (24 - h), ground = 20 + 1.5 * (24 - h);
    EXPECT_NEAR(cut->GetY((face + ground) / 2), h, 1e-6) << "step " << i + 1 << " H " << h;
    EXPECT_NEAR(cut->GetY(face - 0.5), h + 0.625, 1e-6) << "step " << i + 1;
    EXPECT_NEAR(cut->GetY(ground + 0.5), h - 0.5 / 1.5, 1e-6) << "step " << i + 1;
  }
  // The printed step table: the first step, cut before any member is
  // installed, has no range of rows: "－" at both ends and for the count
  // (its ends stood empty around the "〜").
  const std::vector<std::string> stepTable = Lines(printed[4]);
  const auto first = std::find_if(stepTable.begin(), stepTable.end(),
                                  [](const std::string& l) { return l.rfind("1 1段目掘削 ", 0) == 0; });
  ASSERT_NE(first, stepTable.end());
  EXPECT_TRUE(std::regex_search(*first, std::regex("－ ?〜 ?－ － OK$"))) << *first;
  // The Word step table's row of that step: its rows "－" (it read "～").
  EXPECT_TRUE(says(words[4], "| 1段目掘削|－|－|")) << "no such row in the Word stage-4 report";

  // The Word stage-4 report's step figures: each differs from the one
  // before (its own cut and its own members).
  const std::vector<QImage> pictures = desktop_test::DocxPictures(scratch_.File("stage4.docx"));
  EXPECT_GE(pictures.size(), static_cast<size_t>(four->GetDanSize(0)));
  for (size_t i = 1; i < pictures.size(); ++i) EXPECT_NE(pictures[i], pictures[i - 1]) << i;

  // The project kept for a person to open in the window
  // (desktop_out/second_project.tl13).
  const std::string kept = desktop_test::OutputDir() + "/second_project.tl13";
  std::filesystem::remove(kept);
  desktop_->ScriptFile(kept.c_str());
  EXPECT_TRUE(app_->OnSaveProjectAs()) << Shown();
  EXPECT_TRUE(std::filesystem::is_regular_file(kept)) << Shown();
}

}  // namespace
}  // namespace TALUSK_UNITY_ID

// The stage-4 calculation loops on the cut slope of stg4_loop_fixture.h: the
// checks before a loop, the steps each check mode makes, what every search
// runs on, and what the loops put back however they end.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/ground_line.h"
#include "core/stability/arc_set.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "tests/core/stability/search_case.h"
#include "tests/core/stages/stg4_loop_fixture.h"
#include "tests/support/doc_version.h"
#include "tests/support/test_util.h"
#include "tests/support/view_fixture.h"

using stg4_loop::LoopCase;
using stg4_loop::Searches;
using stg4_loop::Seen;
using stg4_loop::Watch;

namespace {

std::string Str(const CString& s) { return std::string(s.c_str()); }

std::vector<std::string> Texts(const HeadlessUi& ui) {
  std::vector<std::string> out;
  for (const MessageBoxCall& m : ui.Shown()) out.push_back(Str(m.text));
  return out;
}

// The vertices of a shape as (x, y) pairs.
std::vector<std::pair<double, double>> Vertices(const CShape* s) {
  std::vector<std::pair<double, double>> out;
  for (int i = 0; s && i < s->GetSize(); ++i) out.emplace_back(s->GetAt(i)->x, s->GetAt(i)->y);
  return out;
}

// The smallest Fs after reinforcement among the trials of a mesh.
double MeshMinimum(const CRepMesh* mesh) {
  double best = NO_VALUE;
  for (CRepPoint* t : search_test::Trials(mesh)) {
    const double v = t->GetKeyValue(9, 0);
    if (v > -9e32 && v < 9e32 && (best == NO_VALUE || v < best)) best = v;
  }
  return best;
}

// A step of the manual list at level with its terrain of the excavation.
CStg4DanInfo* ManualStep(CStg4Engine* e, double level, int members, bool withTerrain) {
  auto* s = new CStg4DanInfo;
  s->Hyoukou = level;
  s->HkCount = members;
  if (withTerrain) s->Tikei = e->CreatePlan(level, 10, 0);
  return s;
}

// Gives the engine the working arrangement and the manual steps the
// excavation-elevation editor would make.
void EditManualSteps(LoopCase& lc, std::initializer_list<std::pair<double, bool>> levels) {
  CStg4Engine* e = lc.e;
  e->SetCurSyousa(2);
  e->SetWorkHkPattern(lc.c->GetHkPattern(3)->CopyObject(false));
  e->CurTikeiBackup();
  int n = 0;
  for (const auto& [level, terrain] : levels) e->AddDanInfo(2, ManualStep(e, level, ++n, terrain));
}

}  // namespace

// ---- The checks before a loop ----

TEST(Stg4Loops, CheckAndShowMessageNamesTheFirstMissingCondition) {
  plat::ScopedHeadlessUi ui;
  struct Row {
    const char* name;
    int mode;
    void (*change)(LoopCase&);
    const char* message;  // null: the check passes
  };
  const Row rows[] = {
      {"complete", 0, [](LoopCase&) {}, nullptr},
      {"no decided arrangement", 0, [](LoopCase& l) { l.c->SetHkPattern(nullptr, true); },
       "補強材の配置が決定されていません。\n第２ステージで補強材の配置計算をおこなって、配置決定してください。"},
      {"sigma ck missing", 0, [](LoopCase& l) { l.e->SetKyodo(NO_VALUE); },
       "[施工時の照査 設定]で、注入材の設計基準強度 σckの値を設定してください。"},
      {"sigma ck zero", 0, [](LoopCase& l) { l.e->SetKyodo(0); }, nullptr},
      // Temporary (Kasetu 1, the default): condition index 2.
      {"tau c zero", 0, [](LoopCase& l) { l.e->SetFutyaku(2, 0); },
       "[施工時の照査 設定]で、許容付着応力τcの値設定してください。"},
      {"tau c of the normal case", 0, [](LoopCase& l) { l.e->SetFutyaku(0, 0); }, nullptr},
      {"tau c normal", 0,
       [](LoopCase& l) {
         l.e->SetKasetu(0);
         l.e->SetFutyaku(0, NO_VALUE);
       },
       "[施工時の照査 設定]で、許容付着応力τcの値設定してください。"},
      {"Fsa below zero", 0, [](LoopCase& l) { l.e->SetFsa(2, -0.5); },
       "[施工時の照査 設定]で、周面摩擦抵抗の安全率 Fsaに値を設定してください。"},
      {"Fsa zero", 0, [](LoopCase& l) { l.e->SetFsa(2, 0); }, nullptr},
      {"mu missing", 0, [](LoopCase& l) { l.e->SetMyu(NO_VALUE); },
       "[施工時の照査 設定]で、設計引張力の低減係数 μに値を設定してください。"},
      {"mu not needed without pull-out", 0,
       [](LoopCase& l) {
         l.e->SetMyu(NO_VALUE);
         l.e->SetHikinukiType(1);
       },
       nullptr},
      {"lambda missing", 0, [](LoopCase& l) { l.e->SetRamda(NO_VALUE); },
       "[施工時の照査 設定]で、補強材引張力の低減係数 λに値を設定してください。"},
      {"Fsp missing", 0, [](LoopCase& l) { l.e->SetPfs(NO_VALUE); },
       "[施工時の照査 設定]で、計画安全率 Fspの値を設定してください。"},
      {"height difference", 0, [](LoopCase& l) { l.e->SetHikou(0, NO_VALUE); }, "補強材との比高を入力してください。"},
      {"slope length", 1,
       [](LoopCase& l) {
         l.e->SetTypeKussaku(1, 1);
         l.e->SetHikou(1, NO_VALUE);
       },
       "補強材からの斜長を入力してください。"},
      {"height of another mode", 1, [](LoopCase& l) { l.e->SetHikou(0, NO_VALUE); }, nullptr},
      {"manual list empty", 2, [](LoopCase&) {}, "[掘削標高の設定]ボタンから掘削標高を設定してください。"},
      {"automatic has no test of its own", 3,
       [](LoopCase& l) {
         l.e->SetPitch4(NO_VALUE);
         l.e->SetfirstLev(NO_VALUE);
       },
       nullptr},
      {"existing ground without strata", 0,
       [](LoopCase& l) {
         l.c->SetEnableHaraTikei(1);
         static_cast<CSpTikei*>(l.c->GetShape(SHAPE_EXISTING_GROUND, 0))->SetPolyArray(nullptr);
       },
       "原地形に対する地層認識に失敗しています。\n[共通情報]-[地形構成座標の入力]から[原地形]タブを表示して\n"
       "第４ステージで原地形を使用しない設定に切り替えてください。"},
      {"existing ground with strata", 0, [](LoopCase& l) { l.c->SetEnableHaraTikei(1); }, nullptr},
      {"circle setting incomplete", 0, [](LoopCase& l) { l.e->GetRepEngine()->GetArcSet(0)->m_dRadPitch = NO_VALUE; },
       "繰り返し円弧の設定が十分ではありません。\n[中心範囲の設定、検討範囲の設定]を行ってください。"},
      {"line setting incomplete", 0, [](LoopCase& l) { l.c->SetRepeatStyleCase(1); },
       "繰り返し直線の設定が十分ではありません。\n[すべり位置・傾斜角の設定]を行ってください。"},
      // The first failing test wins.
      {"two missing", 0,
       [](LoopCase& l) {
         l.e->SetRamda(NO_VALUE);
         l.e->SetFsa(2, NO_VALUE);
       },
       "[施工時の照査 設定]で、周面摩擦抵抗の安全率 Fsaに値を設定してください。"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LoopCase lc;
    row.change(lc);
    ui->ClearShown();
    const int ok = lc.e->CheckAndShowMessage(row.mode);
    EXPECT_EQ(ok, row.message ? 0 : 1);
    if (!row.message) {
      EXPECT_TRUE(ui->Shown().empty());
      continue;
    }
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(Str(ui->Shown()[0].text), row.message);
    EXPECT_EQ(ui->Shown()[0].type, static_cast<UINT>(MB_OK));
  }
}

TEST(Stg4Loops, IsAbleToCalcNamesTheMissingStrength) {
  plat::ScopedHeadlessUi ui;
  const std::string tail =
      "の値がありません\n[設定]-[補強材の規格] メニューから設定してください\n\n※設定後、第2ステージの「補強材の配置計算」を\n"
      "　 再度実行する必要があります。";
  LoopCase lc;
  lc.e->PreEnviroment();
  ASSERT_NE(lc.e->GetWorkHkPattern(), nullptr);
  EXPECT_TRUE(lc.e->IsAbleToCalc());
  KikakuPac* spec = lc.e->GetWorkHkPattern()->GetHokyozaiPtr(1)->GetKikakuPacPtr();
  ASSERT_NE(spec, nullptr);
  lc.e->GetWorkHkPattern()->SetTypeSendan(0);  // the shear stress is checked
  // Temporary: the strengths of condition 2.
  spec->Zai.m_dTauSa[2] = 0;
  EXPECT_FALSE(lc.e->IsAbleToCalc());
  spec->Zai.m_dSigmaSa[2] = -1;
  EXPECT_FALSE(lc.e->IsAbleToCalc());
  spec->Zai.m_dSigmaSa[2] = 600;
  spec->Zai.m_dTauSa[2] = 150;
  spec->Kei.m_dAs = -1;  // the plain bar: no corrosion when temporary without it
  EXPECT_FALSE(lc.e->IsAbleToCalc());
  EXPECT_EQ(Texts(*ui), (std::vector<std::string>{"選択された補強材の許容せん断応力度τsa" + tail,
                                                  "選択された補強材の許容引張応力度σsa" + tail,
                                                  "選択された補強材の公称断面積 As" + tail}));
  // A corroded section counts unless the temporary check leaves corrosion
  // out (Fusyoku, the default).
  spec->Kei.m_dAs = 4.909;
  spec->UseFushoku = 1;
  spec->Kei.m_dAsFushoku = -1;
  ui->ClearShown();
  EXPECT_TRUE(lc.e->IsAbleToCalc());
  lc.e->SetFusyoku(0);
  EXPECT_FALSE(lc.e->IsAbleToCalc());
  EXPECT_EQ(Texts(*ui), (std::vector<std::string>{"選択された補強材の公称断面積 As" + tail}));
  spec->Kei.m_dAsFushoku = 4.155;
  // The shear stress is not needed when the arrangement does not check it.
  spec->Zai.m_dTauSa[2] = 0;
  lc.e->GetWorkHkPattern()->SetTypeSendan(1);
  ui->ClearShown();
  EXPECT_TRUE(lc.e->IsAbleToCalc());
  EXPECT_TRUE(ui->Shown().empty());
}

// ---- Simple check ----

TEST(Stg4Loops, SimpleCheckMakesTwoRowsPerMemberOnThePlannedGround) {
  plat::ScopedHeadlessUi ui;
  LoopCase lc;
  CShape* planned = lc.Planned();
  CShape* water = lc.Water();
  std::vector<Seen> seen;
  Watch(*ui, seen, lc);
  lc.e->SetCurSyousa(0);
  ASSERT_EQ(lc.e->CheckAndShowMessage(0), 1);
  lc.e->CalcLoopEasy(nullptr, lc.c);
  EXPECT_TRUE(ui->Shown().empty());

  // Elevations H = head y - Hikou[0] = 9 - 1, 7 - 1, 5 - 1 = 8, 6, 4. The
  // members counted at H (heads at or above): LevelToNum(8) = 1 (9),
  // LevelToNum(6) = 2 (9, 7), LevelToNum(4) = 3.
  struct Expect {
    const char* title;
    double h;
    int count;
  };
  const Expect rows[] = {{"1段掘削直後", 8, 0}, {"1段補強材挿入後", 8, 1}, {"2段掘削直後", 6, 1},
                         {"2段補強材挿入後", 6, 2}, {"3段掘削直後", 4, 2}, {"3段補強材挿入後", 4, 3}};
  ASSERT_EQ(lc.e->GetDanSize(0), 6);
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    CStg4DanInfo* s = lc.e->GetDanInfo(k, 0);
    EXPECT_EQ(Str(s->Title), rows[k].title);
    EXPECT_DOUBLE_EQ(s->Hyoukou, rows[k].h);
    EXPECT_EQ(s->HkCount, rows[k].count);
    // Every terrain is a copy of the planned ground.
    ASSERT_NE(s->Tikei, nullptr);
    EXPECT_NE(s->Tikei, planned);
    EXPECT_EQ(Vertices(s->Tikei), Vertices(planned));
    // A kept result: the mesh, and the minimum Fs over its trials.
    ASSERT_NE(s->ResultMesh, nullptr);
    EXPECT_FALSE(s->ResultMesh->IsInterrupt());
    EXPECT_EQ(s->MinFs, MeshMinimum(s->ResultMesh));
    ASSERT_NE(s->MinFs, NO_VALUE);
    EXPECT_TRUE(s->IsKekka());
    EXPECT_NE(s->MinSlip, nullptr);
  }

  // One search per row, on its own terrain, with its members, the lower
  // level at H and the upper one at H + 0.0001.
  const std::vector<Seen> runs = Searches(seen, planned);
  ASSERT_EQ(runs.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(runs[k].ground, lc.e->GetDanInfo(k, 0)->Tikei);
    EXPECT_EQ(runs[k].inUse, rows[k].count);
    EXPECT_DOUBLE_EQ(runs[k].bottom, rows[k].h);
    EXPECT_DOUBLE_EQ(runs[k].top, rows[k].h + 0.0001);
  }

  // Afterwards: the case's own terrain and water line, no restriction
  // levels, the progress window closed, the arrangement with the last
  // step's members, the engine and its settings without the step meshes.
  EXPECT_EQ(lc.Planned(), planned);
  EXPECT_EQ(lc.Water(), water);
  EXPECT_EQ(CArcSetRadius::m_levLimitTop, NO_VALUE);
  EXPECT_EQ(CArcSetRadius::m_levLimitBtm, NO_VALUE);
  ASSERT_EQ(ui->ProgressCount(), 1);
  EXPECT_TRUE(ui->Progress(0).destroyed);
  EXPECT_EQ(lc.e->GetWorkHkPattern()->GetUseCount(), 3);
  CRepEngine* rep = lc.e->GetRepEngine();
  EXPECT_EQ(rep->GetResultMesh(), nullptr);
  EXPECT_EQ(rep->GetSerialSize(), 0);
  for (int i = 0; i < CRepEngine::ARCSET_COUNT; ++i) EXPECT_EQ(rep->GetArcSet(i)->GetResultMesh(), nullptr);
  // The list empties without leaving anything pointing into it.
  lc.e->EmptyDanInfo(0);
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, -5, 25, 35, -15, 600, 600);
  lc.e->Draw(&view);
}

TEST(Stg4Loops, WithoutKeepingResultsAndWithoutTheUpperLimit) {
  plat::ScopedHeadlessUi ui;
  LoopCase lc;
  std::vector<Seen> seen;
  Watch(*ui, seen, lc);
  lc.e->EnKeepAllResult(0);
  lc.e->EnLimitTopLevel(0);
  lc.e->CalcLoopEasy(nullptr, lc.c);
  ASSERT_EQ(lc.e->GetDanSize(0), 6);
  for (int k = 0; k < 6; ++k) {
    CStg4DanInfo* s = lc.e->GetDanInfo(k, 0);
    EXPECT_NE(s->MinFs, NO_VALUE);
    EXPECT_TRUE(s->IsKekka());
    EXPECT_NE(s->MinSlip, nullptr);
    EXPECT_EQ(s->ResultMesh, nullptr);
    EXPECT_EQ(s->ChildMesh, nullptr);
  }
  for (const Seen& s : Searches(seen, lc.Planned())) EXPECT_EQ(s.top, NO_VALUE);
}

TEST(Stg4Loops, CancelKeepsThePartialMinimumOfTheRunningStep) {
  plat::ScopedHeadlessUi ui;
  LoopCase lc;
  CShape* planned = lc.Planned();
  // The dialog pumps once when it opens, then once a centre: 9 for the
  // first step, then the third centre of the second step.
  ui->ScriptProgressCancel(1 + 9 + 3);
  lc.e->CalcLoopEasy(nullptr, lc.c);
  ASSERT_EQ(lc.e->GetDanSize(0), 6);
  CStg4DanInfo* first = lc.e->GetDanInfo(0, 0);
  CStg4DanInfo* cut = lc.e->GetDanInfo(1, 0);
  ASSERT_NE(first->ResultMesh, nullptr);
  EXPECT_FALSE(first->ResultMesh->IsInterrupt());
  ASSERT_NE(cut->ResultMesh, nullptr);
  EXPECT_TRUE(cut->ResultMesh->IsInterrupt());
  EXPECT_EQ(cut->MinFs, MeshMinimum(cut->ResultMesh));
  for (int k = 2; k < 6; ++k) {
    CStg4DanInfo* s = lc.e->GetDanInfo(k, 0);
    EXPECT_EQ(s->MinFs, NO_VALUE);
    EXPECT_EQ(s->ResultMesh, nullptr);
    EXPECT_EQ(s->MinSlip, nullptr);
  }
  EXPECT_EQ(lc.Planned(), planned);
  EXPECT_EQ(CArcSetRadius::m_levLimitTop, NO_VALUE);
  EXPECT_EQ(CArcSetRadius::m_levLimitBtm, NO_VALUE);
  ASSERT_EQ(ui->ProgressCount(), 1);
  EXPECT_TRUE(ui->Progress(0).destroyed);
}

// ---- Basic check ----

TEST(Stg4Loops, BasicCheckDigsEachStepOutOfTheExistingGround) {
  plat::ScopedHeadlessUi ui;
  LoopCase lc;
  lc.e->SetCurSyousa(1);
  lc.e->CalcLoopBasic(nullptr, lc.c);
  EXPECT_TRUE(ui->Shown().empty());
  // H = head y - Hikou[1] = 9 - 2, 7 - 2, 5 - 2 = 7, 5, 3; members at or
  // above: LevelToNum(7) = 2 (9, 7), LevelToNum(5) = 3, LevelToNum(3) = 3.
  ASSERT_EQ(lc.e->GetDanSize(1), 6);
  const double levels[3] = {7, 5, 3};
  const int installed[3] = {2, 3, 3};
  for (int r = 0; r < 3; ++r) {
    CStg4DanInfo* dug = lc.e->GetDanInfo(2 * r, 1);
    CStg4DanInfo* set = lc.e->GetDanInfo(2 * r + 1, 1);
    const double h = levels[r];
    EXPECT_DOUBLE_EQ(dug->Hyoukou, h);
    // The planned face down to H (x = 20 - H), the bench to the existing
    // face (x = 26 - H), the existing ground below.
    EXPECT_EQ(Vertices(dug->Tikei), (std::vector<std::pair<double, double>>{
                                        {0, 10}, {10, 10}, {20 - h, h}, {26 - h, h}, {26, 0}, {30, 0}}));
    EXPECT_EQ(Vertices(set->Tikei), Vertices(dug->Tikei));
    EXPECT_NE(set->Tikei, dug->Tikei);
    EXPECT_EQ(dug->HkCount, r == 0 ? 0 : installed[r - 1]);
    EXPECT_EQ(set->HkCount, installed[r]);
    EXPECT_NE(set->MinFs, NO_VALUE);
  }
}

TEST(Stg4Loops, IdenticalGroundsAreRefusedBeforeTheListIsTouched) {
  plat::ScopedHeadlessUi ui;
  for (int mode : {1, 2, 3}) {
    SCOPED_TRACE(mode);
    LoopCase lc;
    slope_test::SetPoints(lc.c->GetShape(SHAPE_EXISTING_GROUND, 0), {{0, 10}, {10, 10}, {20, 0}, {30, 0}});
    lc.e->SetCurSyousa(mode);
    lc.e->SetfirstLev(5);
    lc.e->SetPitch4(1);
    lc.e->AddDanInfo(mode, ManualStep(lc.e, 5, 1, false));
    ui->ClearShown();
    if (mode == 1) lc.e->CalcLoopBasic(nullptr, lc.c);
    if (mode == 2) lc.e->CalcLoopManual(nullptr, lc.c);
    if (mode == 3) lc.e->CalcLoopAuto(nullptr, lc.c);
    EXPECT_EQ(Texts(*ui), (std::vector<std::string>{"原地形と計画地形の一致する個所が見つかりません。"}));
    ASSERT_EQ(lc.e->GetDanSize(mode), 1);
    EXPECT_DOUBLE_EQ(lc.e->GetDanInfo(0, mode)->Hyoukou, 5);
    EXPECT_EQ(ui->ProgressCount(), 0);
  }
}

// ---- Manual check ----

TEST(Stg4Loops, StepsWithoutTerrainAreRemovedOrTheLoopStops) {
  // Yes for the second of four steps: three steps and three searches.
  {
    plat::ScopedHeadlessUi ui;
    LoopCase lc;
    CShape* planned = lc.Planned();
    std::vector<Seen> seen;
    Watch(*ui, seen, lc);
    EditManualSteps(lc, {{8, true}, {6, false}, {4, true}, {2, true}});
    lc.e->GetDanInfo(2, 2)->ExcludeHk.Add(0);
    lc.e->GetDanInfo(3, 2)->ExcludeHk.Add(99);  // outside the arrangement: ignored
    ui->ScriptAnswers({IDYES});
    lc.e->CalcLoopManual(nullptr, lc.c);
    ASSERT_EQ(ui->Shown().size(), 1u);
    EXPECT_EQ(Str(ui->Shown()[0].text), "掘削標高 6.000m において、施工時の地形を生成できません。\n処理を継続しますか？");
    EXPECT_EQ(ui->Shown()[0].type, static_cast<UINT>(MB_ICONWARNING | MB_YESNO));
    ASSERT_EQ(lc.e->GetDanSize(2), 3);
    const std::vector<Seen> runs = Searches(seen, planned);
    ASSERT_EQ(runs.size(), 3u);
    const double levels[3] = {8, 4, 2};
    // The member counts of the three steps left (the use flags then drop the
    // excluded members: member 0 in the third, none for 99 in the fourth).
    const int counts[3] = {1, 3, 4};
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      CStg4DanInfo* s = lc.e->GetDanInfo(k, 2);
      EXPECT_DOUBLE_EQ(s->Hyoukou, levels[k]);
      // Titled before the step without terrain went.
      EXPECT_EQ(Str(s->Title), "第" + std::to_string(k == 0 ? 1 : k + 2) + "次掘削");
      EXPECT_EQ(runs[k].ground, s->Tikei);
      EXPECT_EQ(runs[k].inUse, counts[k]);
      EXPECT_EQ(runs[k].bottom, NO_VALUE);
      EXPECT_DOUBLE_EQ(runs[k].top, levels[k] + 0.0001);
      EXPECT_NE(s->MinFs, NO_VALUE);
    }
    int used = 0;
    CHokyoPattern* w = lc.e->GetWorkHkPattern();
    for (int i = 0; i < w->GetSize(); ++i) used += w->GetHokyozaiPtr(i)->GetUse();
    EXPECT_EQ(used, 3);
    EXPECT_EQ(lc.Planned(), planned);
  }
  // No: no search; the steps keep their new titles, the terrain is put back.
  {
    plat::ScopedHeadlessUi ui;
    LoopCase lc;
    CShape* planned = lc.Planned();
    EditManualSteps(lc, {{8, true}, {6, false}, {4, true}, {2, true}});
    lc.e->GetDanInfo(0, 2)->MinFs = 1.5;
    ui->ScriptAnswers({IDNO});
    lc.e->CalcLoopManual(nullptr, lc.c);
    EXPECT_EQ(ui->Shown().size(), 1u);
    ASSERT_EQ(lc.e->GetDanSize(2), 4);
    EXPECT_EQ(lc.e->GetDanInfo(0, 2)->MinFs, NO_VALUE);
    EXPECT_EQ(Str(lc.e->GetDanInfo(3, 2)->Title), "第4次掘削");
    EXPECT_EQ(ui->ProgressCount(), 0);
    EXPECT_EQ(lc.Planned(), planned);
  }
}

TEST(Stg4Loops, ManualCheckWithoutWorkingArrangementIsRefused) {
  plat::ScopedHeadlessUi ui;
  LoopCase lc;
  EditManualSteps(lc, {{8, true}, {4, true}});
  // A reload or a copy of the case brings the steps but no arrangement.
  LoopCase copy;
  copy.c->Copy(lc.c);
  CStg4Engine* e = copy.c->GetStg4EnginePtr();
  ASSERT_EQ(e->GetDanSize(2), 2);
  ASSERT_EQ(e->GetWorkHkPattern(), nullptr);
  e->SetCurSyousa(2);
  e->CalcLoopManual(nullptr, copy.c);
  EXPECT_EQ(Texts(*ui), (std::vector<std::string>{"[掘削標高の設定]ボタンから掘削標高を設定してください。"}));
  EXPECT_EQ(ui->ProgressCount(), 0);
  EXPECT_EQ(e->GetDanSize(2), 2);
}

// ---- Automatic check ----

TEST(Stg4Loops, AutomaticCheckFromTheBottomChecksItThreeTimes) {
  plat::ScopedHeadlessUi ui;
  LoopCase lc;
  CShape* planned = lc.Planned();
  std::vector<Seen> seen;
  Watch(*ui, seen, lc);
  lc.e->SetCurSyousa(3);
  lc.e->SetfirstLev(0);
  lc.e->SetPitch4(1);
  lc.e->SetPfs(0.01);
  // The automatic loop leaves the lower level as it found it.
  CArcSetRadius::SetLimitBtm(-3);
  lc.e->CalcLoopAuto(nullptr, lc.c);
  EXPECT_TRUE(ui->Shown().empty());
  // Round 1: level 0 = bottom, no member; Fsp met, level 0 - 1 = -1.
  // Round 2: H = bottom 0, still no member; below the bottom: every member.
  // Round 3: H = 0 with the three; level -2 < bottom - pitch: the end.
  ASSERT_EQ(lc.e->GetDanSize(3), 3);
  const int counts[3] = {0, 0, 3};
  const std::vector<Seen> runs = Searches(seen, planned);
  ASSERT_EQ(runs.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    CStg4DanInfo* s = lc.e->GetDanInfo(k, 3);
    EXPECT_EQ(Str(s->Title), "第" + std::to_string(k + 1) + "次照査");
    EXPECT_DOUBLE_EQ(s->Hyoukou, 0);
    EXPECT_EQ(s->HkCount, counts[k]);
    // At the bottom the terrain of the step is the planned ground.
    EXPECT_EQ(Vertices(s->Tikei), Vertices(planned));
    EXPECT_EQ(runs[k].inUse, counts[k]);
    EXPECT_DOUBLE_EQ(runs[k].top, 0.0001);
    EXPECT_DOUBLE_EQ(runs[k].bottom, -3);
  }
  EXPECT_EQ(CArcSetRadius::m_levLimitTop, NO_VALUE);
  EXPECT_DOUBLE_EQ(CArcSetRadius::m_levLimitBtm, -3);
  EXPECT_EQ(lc.Planned(), planned);
  ASSERT_EQ(ui->ProgressCount(), 1);
  EXPECT_TRUE(ui->Progress(0).destroyed);
}

TEST(Stg4Loops, AutomaticCheckKeepsAFailingStepAndStopsAtFsp) {
  plat::ScopedHeadlessUi ui;
  LoopCase lc;
  lc.e->SetCurSyousa(3);
  lc.e->SetfirstLev(8);
  lc.e->SetPitch4(1);
  lc.e->SetPfs(100);
  lc.e->CalcLoopAuto(nullptr, lc.c);
  // Heads at 9, 7, 5; Fsp 100 is never met.
  // Level 8, no member: LevelToNum(8) = 1 > 0 fails; e = LevelToNum(9) = 1
  //   differs from 0: the step goes, level 9 with LevelToNum(9) = 1 member.
  // Level 9, one member: fails; e = LevelToNum(10) = 0: the step stays,
  //   level 8, the count stays at 1.
  // Level 8, one member: fails; e = LevelToNum(9) = 1 = nEff: the message.
  EXPECT_EQ(Texts(*ui), (std::vector<std::string>{"施工できる補強材をすべて挿入しましたが、\n計画安全率 Fsp=100.000 "
                                                  "を確保できません。\n計算を中断しました。"}));
  ASSERT_EQ(lc.e->GetDanSize(3), 2);
  const double levels[2] = {9, 8};
  for (int k = 0; k < 2; ++k) {
    CStg4DanInfo* s = lc.e->GetDanInfo(k, 3);
    EXPECT_EQ(Str(s->Title), "第1次照査");
    EXPECT_DOUBLE_EQ(s->Hyoukou, levels[k]);
    EXPECT_EQ(s->HkCount, 1);
  }
  EXPECT_EQ(CArcSetRadius::m_levLimitTop, NO_VALUE);
}

TEST(Stg4Loops, AutomaticCheckRefusesAPitchThatCannotMoveTheLevel) {
  plat::ScopedHeadlessUi ui;
  for (double pitch : {0.0, -1.0, NO_VALUE, 1e-300}) {
    SCOPED_TRACE(pitch);
    LoopCase lc;
    lc.e->SetCurSyousa(3);
    lc.e->SetfirstLev(5);
    lc.e->SetPitch4(pitch);
    lc.e->AddDanInfo(3, ManualStep(lc.e, 5, 0, false));
    ui->ClearShown();
    lc.e->CalcLoopAuto(nullptr, lc.c);
    EXPECT_EQ(Texts(*ui), (std::vector<std::string>{"照査ピッチを入力してください。"}));
    EXPECT_EQ(lc.e->GetDanSize(3), 1);
    EXPECT_EQ(ui->ProgressCount(), 0);
  }
}

// ---- Bad input and what the case forgets ----

TEST(Stg4Loops, ACheckModeOutsideTheFourListsIndexesNothing) {
  plat::ScopedHeadlessUi ui;
  LoopCase lc;
  lc.e->AddDanInfo(0, ManualStep(lc.e, 5, 0, false));
  lc.e->SetShowDlg(1);
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, -5, 25, 35, -15, 600, 600);
  for (int mode : {-5, 4, 1000}) {
    lc.e->SetCurSyousa(mode);
    lc.e->CalcLoopEasy(&view, lc.c);
    lc.e->CalcLoopBasic(&view, lc.c);
    lc.e->CalcLoopManual(&view, lc.c);
    lc.e->CalcLoopAuto(&view, lc.c);
    EXPECT_EQ(lc.e->CheckTikeiFailed(mode), 0);
    lc.e->EmptyDanInfo(mode);
    lc.e->Draw(&view, true, true);
    EXPECT_EQ(lc.e->GetDanSize(-1), 0);
  }
  EXPECT_EQ(lc.e->GetDanSize(0), 1);
  EXPECT_EQ(ui->ProgressCount(), 0);
}

TEST(Stg4Loops, TheSavedTerrainIsForgottenWhenTheCaseShapesGo) {
  plat::ScopedHeadlessUi ui;
  LoopCase lc;
  lc.e->EnKeepAllResult(0);
  lc.e->CalcLoopEasy(nullptr, lc.c);
  ASSERT_EQ(lc.e->GetTikeiBackup(), lc.Planned());
  // A case copy: the copy's engine saves its own planned ground.
  LoopCase other;
  other.c->Copy(lc.c);
  CStg4Engine* copied = other.c->GetStg4EnginePtr();
  EXPECT_EQ(copied->GetTikeiBackup(), other.Planned());
  // Replacing the planned ground through the case.
  other.c->SetShape(SHAPE_PLANNED_GROUND, CShape::CreateNewElement(SHAPE_PLANNED_GROUND), 0, true);
  EXPECT_EQ(copied->GetTikeiBackup(), nullptr);
  EXPECT_EQ(copied->GetSuiiBackup(), nullptr);
  // Clearing the shapes and results.
  lc.c->ClearShapeResult();
  EXPECT_EQ(lc.e->GetTikeiBackup(), nullptr);
  EXPECT_EQ(lc.e->GetSuiiBackup(), nullptr);
  lc.e->SetShowDlg(1);
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, -5, 25, 35, -15, 600, 600);
  lc.e->Draw(&view, true, true);
  EXPECT_EQ(lc.e->CreatePlan(5, 10, 0), nullptr);
  EXPECT_EQ(lc.e->GetKatanPt(5, NO_VALUE, NO_VALUE).x, NO_VALUE);
}

// ---- The recording and the drawing ----

TEST(Stg4Loops, TheLoopLendsTheCaseRecorderToTheView) {
  plat::ScopedHeadlessUi ui;
  LoopCase lc;
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, -5, 25, 35, -15, 600, 600);
  view.m_left = -7;
  lc.e->EnKeepAllResult(0);
  lc.e->CalcLoopEasy(&view, lc.c);
  // The case's drawing context took the view's area; no recorder is left.
  EXPECT_DOUBLE_EQ(lc.c->GetViewInf()->m_left, -7);
  EXPECT_EQ(lc.c->GetViewInf()->m_pMovie, nullptr);
  EXPECT_EQ(view.m_pMovie, nullptr);
  // The trials were drawn in the view.
  EXPECT_FALSE(dc.Ops().empty());
}

namespace {

// Whether part's operations appear in all, one after another.
bool Contains(const std::vector<DrawOp>& all, const std::vector<DrawOp>& part) {
  if (part.empty()) return true;
  for (size_t i = 0; i + part.size() <= all.size(); ++i) {
    bool same = true;
    for (size_t k = 0; k < part.size() && same; ++k)
      same = all[i + k].kind == part[k].kind && all[i + k].pts == part[k].pts;
    if (same) return true;
  }
  return false;
}

}  // namespace

TEST(Stg4Loops, DrawingShowsTheWorkingArrangementWhileADialogIsOpen) {
  plat::ScopedHeadlessUi ui;
  LoopCase lc;
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, -5, 25, 35, -15, 600, 600);
  auto drawn = [&](CHokyoPattern* p) {
    CRecordingDC own;
    ViewInf v = testutil::MakeTestView(&own, -5, 25, 35, -15, 600, 600);
    p->Draw(&v, lc.c, true, true);
    return own.Ops();
  };
  CHokyoPattern* decided = lc.c->GetHkPattern(3);
  const std::vector<DrawOp> decidedOps = drawn(decided);
  ASSERT_FALSE(decidedOps.empty());
  // No dialog: the decided arrangement.
  lc.e->Draw(&view, false, false);
  EXPECT_TRUE(Contains(dc.Ops(), decidedOps));
  // A dialog open with a working arrangement of two members: that one.
  CHokyoPattern* work = decided->CopyObject(false);
  work->DeleteHk(2, lc.c);
  lc.e->SetWorkHkPattern(work);
  const std::vector<DrawOp> workOps = drawn(work);
  lc.e->SetShowDlg(1);
  dc.Clear();
  lc.e->Draw(&view, false, false);
  EXPECT_TRUE(Contains(dc.Ops(), workOps));
  EXPECT_FALSE(Contains(dc.Ops(), decidedOps));
  // Without a working arrangement the decided one.
  lc.e->SetWorkHkPattern(nullptr);
  dc.Clear();
  lc.e->Draw(&view, false, false);
  EXPECT_TRUE(Contains(dc.Ops(), decidedOps));

  // The search: the selected setting's centre grid, and the pass lines only
  // with lines.
  CRepEngine* rep = lc.e->GetRepEngine();
  CRecordingDC gridDc;
  ViewInf gridView = testutil::MakeTestView(&gridDc, -5, 25, 35, -15, 600, 600);
  rep->GetArcSetSelect()->DrawOnlyGrid(&gridView);
  ASSERT_FALSE(gridDc.Ops().empty());
  dc.Clear();
  lc.e->Draw(&view, true, false);
  EXPECT_TRUE(Contains(dc.Ops(), gridDc.Ops()));
  CRecordingDC lineDc;
  ViewInf lineView = testutil::MakeTestView(&lineDc, -5, 25, 35, -15, 600, 600);
  auto* passLine = new CShape;
  passLine->Add(2, 2);
  passLine->Add(8, 2);
  rep->m_PassLine.m_Lines.Add(passLine);
  rep->DrawSen(&lineView);
  if (!lineDc.Ops().empty()) {
    dc.Clear();
    lc.e->Draw(&view, true, false);
    EXPECT_FALSE(Contains(dc.Ops(), lineDc.Ops()));
    dc.Clear();
    lc.e->Draw(&view, true, true);
    EXPECT_TRUE(Contains(dc.Ops(), lineDc.Ops()));
  }
}

TEST(Stg4Loops, TheWorkingArrangementIsOwnedAndNeitherStoredNorCopied) {
  plat::ScopedHeadlessUi ui;
  LoopCase lc;
  lc.e->PreEnviroment();
  CHokyoPattern* work = lc.e->GetWorkHkPattern();
  ASSERT_NE(work, nullptr);
  EXPECT_NE(work, lc.c->GetHkPattern(3));
  EXPECT_EQ(work->GetSize(), 3);
  EXPECT_EQ(lc.e->GetSelectedHkPattern(), work);
  EXPECT_EQ(lc.c->GetHkPattern(4), work);
  // The check parameters went to every member.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(work->GetHokyozaiPtr(i)->GetSckId(), 2);
  // The saved terrain is the case's.
  EXPECT_EQ(lc.e->GetTikeiBackup(), lc.Planned());
  // A second preparation replaces it; copying the case does not carry it.
  lc.e->PreEnviroment();
  EXPECT_NE(lc.e->GetWorkHkPattern(), nullptr);
  LoopCase other;
  other.c->Copy(lc.c);
  EXPECT_EQ(other.c->GetStg4EnginePtr()->GetWorkHkPattern(), nullptr);
  lc.e->DeleteResultAll();
  EXPECT_EQ(lc.e->GetWorkHkPattern(), nullptr);
}

TEST(Stg4Loops, TheToeOfEachFaceIsThePassingPointWhileTheLoopRuns) {
  plat::ScopedHeadlessUi ui;
  LoopCase lc;
  std::vector<Seen> seen;
  Watch(*ui, seen, lc);
  auto* pass = static_cast<CArcSetPass1*>(lc.e->GetRepEngine()->GetArcSet(2));
  pass->m_ptPass = CDPoint(5, 5);
  lc.e->SetKatan(1);
  lc.e->CalcLoopEasy(nullptr, lc.c);
  // The cut runs from x1 = 10 to x2 = 26; the planned face y = 20 - x meets
  // the level H at x = 20 - H: H 8, 6, 4 give the toes 12, 14, 16.
  const std::vector<Seen> runs = Searches(seen, lc.Planned());
  ASSERT_EQ(runs.size(), 6u);
  const double toes[6] = {12, 12, 14, 14, 16, 16};
  for (int k = 0; k < 6; ++k) {
    EXPECT_NEAR(runs[k].pass.x, toes[k], 1e-9) << k;
    EXPECT_DOUBLE_EQ(runs[k].pass.y, 20 - toes[k]) << k;
  }
  // The passing point is put back; the straight-line search keeps its
  // single-line flag.
  EXPECT_EQ(pass->m_ptPass.x, 5);
  EXPECT_EQ(pass->m_ptPass.y, 5);
  EXPECT_EQ(static_cast<CArcSetLine1*>(lc.e->GetRepEngine()->GetArcSet(6))->m_bSingle, 1);
}

TEST(Stg4Loops, ReadingTheCaseForgetsTheSavedTerrain) {
  plat::ScopedHeadlessUi ui;
  testutil::DocVersion version(1209);
  LoopCase fresh;
  const std::string bytes = testutil::Store(*fresh.c);
  LoopCase lc;
  lc.e->EnKeepAllResult(0);
  lc.e->CalcLoopEasy(nullptr, lc.c);
  ASSERT_NE(lc.e->GetTikeiBackup(), nullptr);
  // The record read has no steps: nothing saves a terrain again.
  testutil::Load(*lc.c, bytes);
  EXPECT_EQ(lc.e->GetDanSize(0), 0);
  EXPECT_EQ(lc.e->GetTikeiBackup(), nullptr);
  EXPECT_EQ(lc.e->GetSuiiBackup(), nullptr);
  lc.e->SetShowDlg(1);
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, -5, 25, 35, -15, 600, 600);
  lc.e->Draw(&view, true, true);
}

// The stage-2 design loops run to the end on the hand-worked reinforced
// slope: the standard loop, the non-frame loop, the net and panel loops and
// the SERAC loop. What every run does around its trials (the selection
// cleared, the redraw command and the movie before the first trial, one
// frame and one number per kept arrangement, cancel keeping exactly what was
// accepted), and what each method adds: the non-frame load models and early
// stop, the SERAC rules, the net walk order, the facing check with and
// without thickness candidates; and one run of each method worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku.h"
#include "core/stability/calc_driver.h"
#include "core/stability/slice_list.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/main_messages.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "platform/core/view.h"
#include "tests/core/reinforcement/cast_frame_conditions.h"
#include "tests/core/reinforcement/catalogue_test_util.h"
#include "tests/core/stages/stg2_loop_slope.h"
#include "tests/support/test_util.h"

using stg2_loop::LoopSlope;
using stg2_loop::Material;

namespace {

constexpr double NV = NO_VALUE;

// The main window: what it was told, and what the case and engine held at
// that moment.
struct Told {
  UINT message;
  WPARAM id;
  int results;     // result count of the engine then
  bool movie;      // the case's movie already made
  bool selection;  // the case still had a selected arrangement
};

class MainRecorder : public CWnd {
 public:
  MainRecorder(CCase* c, CStg2Engine* e) : c_(c), e_(e) {}
  LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM) override {
    told.push_back({message, wParam, e_->GetResultCount(), c_->GetViewInf()->m_pMovie != nullptr,
                    c_->GetHkPattern(3) != nullptr});
    return 0;
  }
  std::vector<Told> told;

 private:
  CCase* c_;
  CStg2Engine* e_;
};

// The drawing window of the run: each movie frame records how many
// arrangements were kept when it was taken.
class FilmedWnd : public CPaintWnd {
 public:
  explicit FilmedWnd(CStg2Engine* e) : e_(e) { SetClientSize(4, 2); }
  void OnDraw(CDC*) override {}
  CBitmap CaptureClient() const override {
    // The list is presized: the arrangements kept are the slots filled.
    int kept = 0;
    while (kept < e_->GetResultCount() && e_->GetResultAt(kept)) ++kept;
    frames.push_back(kept);
    return CBitmap(4, 2);
  }
  mutable std::vector<int> frames;

 private:
  CStg2Engine* e_;
};

// The project path the application lends to every case, put back afterwards.
struct ProjectPath {
  CString path;
  CString* saved = CCase::m_pMoviePath;
  explicit ProjectPath(const std::string& p) : path(p.c_str()) { CCase::m_pMoviePath = &path; }
  ~ProjectPath() { CCase::m_pMoviePath = saved; }
};

// One material A with two sizes: 2 specifications.
void TwoSpecs(LoopSlope& s) {
  cattest::AddSyu(s.catalogue, cattest::NewSyu("K", {Material("A", {"S0", "S1"})}));
  s.e->AddMatName("K", "A", "S0", "S1");
}

// One material A with one size: 1 specification.
void OneSpec(LoopSlope& s) {
  cattest::AddSyu(s.catalogue, cattest::NewSyu("K", {Material("A", {"S0"})}));
  s.e->AddMatName("K", "A", "S0", "S0");
}

// The planned safety factor of every load case: 100 is never reached, 0.01
// always.
void Planned(CCase* c, double fs) {
  for (int i = 0; i < 3; ++i) c->SetPFs(fs, i);
}

// The non-frame method on the slope: N 10 sandy ground, members up to 9 m,
// rounding 0.5 m, no extra length, the slip inclination from slip A; the
// specified Pr 60 kN/m (normal) and 80 (earthquake).
void NonFrame(LoopSlope& s) {
  CCase* c = s.c;
  CStg2Engine* e = s.e;
  c->SetKohoType(6);
  c->SetSiteiPr(60.0, 0);
  c->SetSiteiPr(80.0, 1);
  e->NnfNValue = 10;
  e->NnfSoilType = 0;
  e->NnfUseFixedAlfa = 0;
  e->SetAlfaType(0);
  e->Lmax = 9.0;
  e->Lmin = 2.0;
  e->L2min = 2.0;
  e->MarumeTani = 0.5;
  e->YochoVal = 0.0;
  e->NnfTryAll = 1;
  e->NnfChanged = 1;
}

// The SERAC method on the slope: members up to 9 m, no facing check.
void Serac(LoopSlope& s, int rule) {
  s.c->SetKohoType(3);
  s.e->Lmax = 9.0;
  s.e->Lmin = 2.0;
  s.e->L2min = 2.0;
  s.e->MarumeTani = 0.5;
  s.e->Incident.SeracRule = rule;
}

// The unit-net method: the square patterns (records 3 and 4).
void UnitNet(LoopSlope& s) {
  s.c->SetKohoType(8);
  s.e->HaitiKousei = 0;
}

struct Method {
  const char* name;
  std::function<void(LoopSlope&)> setUp;
  std::function<void(LoopSlope&, ViewInf*)> run;
};

std::vector<Method> Methods() {
  return {
      {"standard", [](LoopSlope&) {},
       [](LoopSlope& s, ViewInf* v) { s.e->CalcLoop(v, s.c, &s.catalogue, nullptr); }},
      {"non-frame", NonFrame, [](LoopSlope& s, ViewInf* v) { s.e->CalcLoopNonFrame(v, s.c, &s.catalogue); }},
      {"unit net", UnitNet, [](LoopSlope& s, ViewInf* v) { s.e->CalcLoopUnitNet(v, s.c, &s.catalogue); }},
      {"SERAC", [](LoopSlope& s) { Serac(s, 3); },
       [](LoopSlope& s, ViewInf* v) { s.e->CalcLoopSerac(v, s.c, &s.catalogue); }},
  };
}

// Slip A's safety factors without and with the arrangement, as the stage-1
// calculator gives them for planned factors 1.2, 1.2 at stage 2.
struct SlipAFactors {
  double own, reinforced;
};
SlipAFactors StageOneFactors(LoopSlope& s, CHokyoPattern* p) {
  CCalcDriver driver;
  driver.CreateCalc(s.c);
  CSliceList slices;
  slices.CreateSlice(s.c, nullptr, nullptr, s.c->GetSuberi(0));
  s.c->SetCurABC(0);
  SlipAFactors fs{NV, NV};
  driver.KeisanFsPr(&fs.own, nullptr, nullptr, nullptr, 1.2, 1.2, &slices, p, &fs.reinforced, nullptr, 2);
  return fs;
}

void ExpectNumberedInOrder(CStg2Engine* e, const char* name) {
  for (int i = 0; i < e->GetResultCount(); ++i) {
    ASSERT_NE(e->GetResultAt(i), nullptr) << name << " " << i;
    EXPECT_EQ(e->GetResultAt(i)->GetPtternNumber(), i) << name;
  }
}

}  // namespace

TEST(Stg2LoopRuns, EveryLoopRedrawsAndFilmsBeforeItsFirstTrial) {
  for (const Method& m : Methods()) {
    testutil::ScratchDir dir;
    LoopSlope s;
    CCase* c = s.c;
    CStg2Engine* e = s.e;
    TwoSpecs(s);
    Planned(c, 100.0);
    m.setUp(s);
    // A first run leaves a result list and a selected arrangement behind.
    m.run(s, nullptr);
    const int total = e->GetResultCount();
    ASSERT_GE(total, 4) << m.name;
    c->SetHkPattern(e->GetResultAt(0)->CopyObject(false), true);
    ASSERT_NE(c->GetHkPattern(3), nullptr);

    ProjectPath project(dir.File("site.tl13"));
    c->m_bMovie = 1;
    MainRecorder main(c, e);
    s.ui->SetMainWindow(&main);
    FilmedWnd wnd(e);
    ViewInf view;
    view.m_pWnd = &wnd;
    view.m_width = 4;
    view.m_height = 2;
    m.run(s, &view);
    s.ui->SetMainWindow(nullptr);

    // The redraw command arrives once, after the selection was cleared and
    // before the movie starts and the old list goes.
    ASSERT_EQ(main.told.size(), 1u) << m.name;
    EXPECT_EQ(main.told[0].message, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(main.told[0].id, static_cast<WPARAM>(ID_REDRAW_CASE));
    EXPECT_FALSE(main.told[0].selection) << m.name;
    EXPECT_FALSE(main.told[0].movie) << m.name;
    EXPECT_EQ(main.told[0].results, total) << m.name;
    // One frame per kept arrangement, each taken after it was kept: the movie
    // was there from the first trial on.
    ASSERT_EQ(e->GetResultCount(), total) << m.name;
    ASSERT_EQ(static_cast<int>(wnd.frames.size()), total) << m.name;
    for (int i = 0; i < total; ++i) EXPECT_EQ(wnd.frames[static_cast<size_t>(i)], i + 1) << m.name;
    ExpectNumberedInOrder(e, m.name);
    EXPECT_EQ(e->GetSelectResultId(), -1);
    // The movie is closed and the view has no writer left.
    EXPECT_EQ(c->GetViewInf()->m_pMovie, nullptr) << m.name;
    EXPECT_EQ(view.m_pMovie, nullptr) << m.name;
    EXPECT_TRUE(s.ui->Shown().empty()) << m.name << ": " << s.ui->Shown()[0].text.c_str();
    c->m_bMovie = 0;
  }
}

TEST(Stg2LoopRuns, CancelKeepsExactlyTheAcceptedArrangements) {
  for (const Method& m : Methods()) {
    LoopSlope s;
    TwoSpecs(s);
    Planned(s.c, 100.0);
    m.setUp(s);
    // The progress window pumps once when shown and once per kept
    // arrangement: cancel pressed during the third pump stops after two.
    s.ui->ScriptProgressCancel(3);
    m.run(s, nullptr);
    EXPECT_EQ(s.e->GetResultCount(), 2) << m.name;
    ExpectNumberedInOrder(s.e, m.name);
    // Nothing beyond the count: the list was cut to it.
    EXPECT_EQ(s.e->GetResultAt(2), nullptr) << m.name;
    EXPECT_EQ(s.e->GetHokyoResArray()->GetSize(), 2) << m.name;
  }
}

TEST(Stg2LoopRuns, OnlyTheStandardLoopStoresTheRequiredForce) {
  for (const Method& m : Methods()) {
    LoopSlope s;
    TwoSpecs(s);
    Planned(s.c, 100.0);
    s.c->SetSiteiPr(60.0, 0);
    s.c->SetSiteiPr(80.0, 1);
    m.setUp(s);
    m.run(s, nullptr);
    ASSERT_GT(s.e->GetResultCount(), 0) << m.name;
    const bool standard = std::string(m.name) == "standard";
    for (int i = 0; i < s.e->GetResultCount(); ++i) {
      CHokyoPattern* p = s.e->GetResultAt(i);
      EXPECT_EQ(p->GetPr(0, 0), standard ? 60.0 : NV) << m.name;
      EXPECT_EQ(p->GetPr(1, 0), standard ? 80.0 : NV) << m.name;
    }
    // Every loop stores the safety factor of slip A after reinforcement, as
    // the calculator gives it for planned factors 1.2, 1.2 at stage 2; the
    // members raise it above the slope's own.
    CHokyoPattern* p = s.e->GetResultAt(0);
    const SlipAFactors fs = StageOneFactors(s, p);
    EXPECT_EQ(p->GetFs(0, 0), fs.reinforced) << m.name;
    EXPECT_GT(fs.reinforced, fs.own) << m.name;
  }
}

// ---- The non-frame loop ----

TEST(Stg2LoopRuns, NonFrameSixSpacingsOrTheFirstThatSatisfies) {
  LoopSlope s;
  CCase* c = s.c;
  CStg2Engine* e = s.e;
  OneSpec(s);
  NonFrame(s);
  Planned(c, 100.0);
  e->CalcLoopNonFrame(nullptr, c, &s.catalogue);
  // Never satisfied: the six trial spacings, widest first, one normal model each.
  ASSERT_EQ(e->GetResultCount(), 6);
  for (int k = 0; k < 6; ++k) {
    EXPECT_DOUBLE_EQ(e->GetResultAt(k)->GetSuiheiKankaku(), CStg2Engine::NnfTrialSpacing[k]);
    EXPECT_EQ(e->GetResultAt(k)->GetRemark(), "");  // no earthquake: no model remark
  }
  EXPECT_EQ(e->NnfChanged, 0);  // cleared by the finished run

  // Satisfied at once and not all to be tried: the widest only.
  Planned(c, 0.01);
  e->NnfTryAll = 0;
  e->CalcLoopNonFrame(nullptr, c, &s.catalogue);
  ASSERT_EQ(e->GetResultCount(), 1);
  EXPECT_DOUBLE_EQ(e->GetResultAt(0)->GetSuiheiKankaku(), 1.73);

  // With the earthquake check (not temporary) each spacing has both models;
  // the stop after the first still lets its earthquake model run.
  c->SetQuake(1);
  c->SetKh(0.15);
  e->CalcLoopNonFrame(nullptr, c, &s.catalogue);
  ASSERT_EQ(e->GetResultCount(), 2);
  EXPECT_EQ(e->GetResultAt(0)->GetRemark(), "常時Prの全長");
  EXPECT_EQ(e->GetResultAt(1)->GetRemark(), "地震時Prの全長");
  for (int i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(e->GetResultAt(i)->GetSuiheiKankaku(), 1.73);
    EXPECT_NE(e->GetResultAt(i)->GetFs(1, 0), NV);
  }
  Planned(c, 100.0);
  e->CalcLoopNonFrame(nullptr, c, &s.catalogue);
  EXPECT_EQ(e->GetResultCount(), 12);  // 6 spacings x 2 models
  EXPECT_TRUE(s.ui->Shown().empty());
}

TEST(Stg2LoopRuns, NonFrameRoundingUnitNotPositiveStopsTheLengthening) {
  // The longest member of each run; a unit of 0 or less must end the run
  // (it could never reach Lmax) with the members as first built.
  auto longest = [](double unit, double pr) {
    LoopSlope s;
    OneSpec(s);
    NonFrame(s);
    Planned(s.c, 100.0);
    s.c->SetSiteiPr(pr, 0);
    s.e->MarumeTani = unit;
    s.e->CalcLoopNonFrame(nullptr, s.c, &s.catalogue);
    double most = 0.0;
    for (int i = 0; i < s.e->GetResultCount(); ++i) {
      CHokyoPattern* p = s.e->GetResultAt(i);
      for (int j = 0; j < p->GetSize(); ++j) {
        CHokyozai* row = p->GetHokyozaiPtr(j);
        most = std::max(most, row->GetTotalLength());
        // The anchorage beyond slip A grows no further than Lmax 9 m.
        EXPECT_LE(row->GetBaseLength(0), 9.0005) << unit;
      }
    }
    return std::make_pair(s.e->GetResultCount(), most);
  };
  // A large Pr needs long members: with 0.5 m steps they grow.
  const auto grown = longest(0.5, 400.0);
  ASSERT_EQ(grown.first, 6);
  for (double unit : {0.0, -0.5}) {
    const auto stopped = longest(unit, 400.0);
    EXPECT_EQ(stopped.first, 6) << unit;
    EXPECT_LT(stopped.second, grown.second) << unit;
  }
}

// ---- The SERAC loop ----

TEST(Stg2LoopRuns, SeracNarrowedRowsFromTheTopUntilSatisfied) {
  LoopSlope s;
  CCase* c = s.c;
  CStg2Engine* e = s.e;
  OneSpec(s);
  Serac(s, 0);
  Planned(c, 100.0);
  e->CalcLoopSerac(nullptr, c, &s.catalogue);
  const int rows = e->Incident.SeracEnableRows;
  ASSERT_GE(rows, 2);
  // Never satisfied: 0, 1, ..., rows narrowed rows, the first k rows at 0.90 m.
  ASSERT_EQ(e->GetResultCount(), rows + 1);
  for (int k = 0; k <= rows; ++k) {
    CHokyoPattern* p = e->GetResultAt(k);
    ASSERT_EQ(p->GetSize(), rows) << k;
    EXPECT_EQ(p->GetSTypeCount(), 1);
    for (int j = 0; j < rows; ++j)
      EXPECT_DOUBLE_EQ(p->GetHokyozaiPtr(j)->GetSuiheiKankaku(), j < k ? 0.9 : 1.8) << k << " " << j;
    // Without the earthquake check the second safety factor stays unset.
    EXPECT_NE(p->GetFs(0, 0), NV);
    EXPECT_EQ(p->GetFs(1, 0), NV);
  }
  // Satisfied at once: 1.80 m only.
  Planned(c, 0.01);
  e->CalcLoopSerac(nullptr, c, &s.catalogue);
  ASSERT_EQ(e->GetResultCount(), 1);
  EXPECT_DOUBLE_EQ(e->GetResultAt(0)->GetHokyozaiPtr(0)->GetSuiheiKankaku(), 1.8);
}

TEST(Stg2LoopRuns, SeracRuleThreeTriesNarrowOnlyAfterWideFails) {
  LoopSlope s;
  CCase* c = s.c;
  CStg2Engine* e = s.e;
  OneSpec(s);
  Serac(s, 3);
  c->SetQuake(1);
  c->SetKh(0.15);
  Planned(c, 100.0);
  e->CalcLoopSerac(nullptr, c, &s.catalogue);
  ASSERT_EQ(e->GetResultCount(), 2);
  EXPECT_DOUBLE_EQ(e->GetResultAt(0)->GetSuiheiKankaku(), 1.8);
  EXPECT_DOUBLE_EQ(e->GetResultAt(1)->GetSuiheiKankaku(), 0.9);
  EXPECT_DOUBLE_EQ(e->GetResultAt(1)->GetTateKankaku(), 1.2);
  EXPECT_EQ(e->GetResultAt(0)->GetSTypeCount(), 0);
  // With the earthquake check the second safety factor is there.
  EXPECT_NE(e->GetResultAt(0)->GetFs(1, 0), NV);
  Planned(c, 0.01);
  e->CalcLoopSerac(nullptr, c, &s.catalogue);
  ASSERT_EQ(e->GetResultCount(), 1);
  EXPECT_DOUBLE_EQ(e->GetResultAt(0)->GetSuiheiKankaku(), 1.8);
}

// ---- The net loops ----

TEST(Stg2LoopRuns, NetLoopWalksPatternsRowsAnglesLengthsInOrder) {
  LoopSlope s;
  CCase* c = s.c;
  CStg2Engine* e = s.e;
  OneSpec(s);
  UnitNet(s);
  e->LFrom = 5.0;  // lengths 5 and 6 m
  e->LTo = 6.0;
  CUIntArray list;
  e->Incident.GetTourokuUTN(list, 0);
  ASSERT_EQ(list.GetSize(), 2);
  e->CalcLoopUnitNet(nullptr, c, &s.catalogue);
  // 2 patterns x 1 row count x 1 angle x 2 lengths, the length turning fastest;
  // no early stop whatever the safety factor.
  ASSERT_EQ(e->GetResultCount(), 4);
  for (int i = 0; i < 4; ++i) {
    CHokyoPattern* p = e->GetResultAt(i);
    const CDPoint& record = e->Incident.PatternUTN[list[i / 2]];
    EXPECT_DOUBLE_EQ(p->GetSuiheiKankaku(), record.x) << i;
    EXPECT_DOUBLE_EQ(p->GetTateKankaku(), record.y) << i;
    EXPECT_DOUBLE_EQ(p->GetKentouL(), i % 2 == 0 ? 5.0 : 6.0) << i;
  }
}

// ---- The facing check switched on without any size in use ----

TEST(Stg2LoopRuns, FacingCheckWithoutCandidatesKeepsOneArrangementPerTrial) {
  for (const Method& m : Methods()) {
    if (std::string(m.name) == "non-frame") continue;  // the method has no facing check
    LoopSlope s;
    TwoSpecs(s);
    Planned(s.c, 100.0);
    m.setUp(s);
    m.run(s, nullptr);
    const int trials = s.e->GetResultCount();
    // The cast frame checked, with no section ticked: no thickness to try.
    CHanManager* han = s.c->GetHanManager();
    han->m_Jouken.m_bCalc = 1;
    han->m_Jouken.m_nKindHan = 0;
    for (int r = 0; r < CAryWaku::kRows; ++r) han->m_Jouken.m_Waku.GetDataWaku(r)->m_bKentou = 0;
    ASSERT_EQ(s.c->IsHanCalc(2, 1), 1);
    m.run(s, nullptr);
    EXPECT_EQ(s.e->GetHanAtumiCount(), 0) << m.name;
    EXPECT_EQ(s.e->GetResultCount(), trials) << m.name;
    ExpectNumberedInOrder(s.e, m.name);
    // The facing of every kept arrangement was laid out on slip A.
    for (int i = 0; i < s.e->GetResultCount(); ++i)
      EXPECT_GT(s.e->GetResultAt(i)->GetHanResultArray(0)->GetSize(), 0) << m.name;
  }
}

// ---- The checks before a run ----

// Every method lists its arrangements against the planned safety factors
// of the load cases it examines: one of them unset refuses the run with the
// non-frame method's text, in the method's name, before anything else is
// asked.
TEST(Stg2LoopRuns, ARunWithoutAPlannedSafetyFactorIsRefused) {
  struct Row {
    const char* what;
    int method, model, quake, unset;
  } rows[] = {
      {"standard, normal", 0, 0, 0, 0},       {"standard, earthquake", 0, 0, 1, 1},
      {"standard, temporary", 0, 1, 0, 2},    {"non-frame, normal", 6, 0, 0, 0},
      {"non-frame, earthquake", 6, 0, 1, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    LoopSlope s;
    OneSpec(s);
    if (r.method == 6) NonFrame(s);
    s.c->SetKohoType(r.method);
    s.c->SetModel(r.model);
    s.c->SetQuake(r.quake);
    s.c->SetKh(0.15);
    Planned(s.c, 1.2);
    s.c->SetPFs(NV, r.unset);
    s.ui->ClearShown();
    EXPECT_FALSE(s.e->IsValidSetting(s.c, &s.catalogue));
    ASSERT_EQ(s.ui->Shown().size(), 1u);
    EXPECT_EQ(s.ui->Shown()[0].text,
              s.c->GetKohoName() + "では、計画安全率を入力する必要があります。\n[安定計算の条件]を確認してください。");
    if (r.method == 6) {
      EXPECT_EQ(s.ui->Shown()[0].text, CCase::GetErrorText(7));
    }
  }
}

TEST(Stg2LoopRuns, TauPQuestionYesGoesOnToTheNonFrameChecks) {
  LoopSlope s;
  CCase* c = s.c;
  CStg2Engine* e = s.e;
  OneSpec(s);
  NonFrame(s);
  Planned(c, 1.2);
  e->SetKyodo(24.0);
  e->SetHokyoHosei(0);
  e->DataOptimizationNonFrame(c, &s.catalogue);
  ASSERT_NE(e->NnfIdoatu[0], NV);
  ASSERT_NE(e->NnfCurAlphaAdj, NV);
  ASSERT_TRUE(e->IsValidSetting(c, &s.catalogue));
  ASSERT_TRUE(s.ui->Shown().empty());

  s.slope.c.Prop(0).m_tauP = NV;  // a stratum without τp
  const CString question = "極限周面摩擦抵抗 τp が入力されていない地層があります。";
  struct Case {
    const char* name;
    int answer;
    std::function<void(CStg2Engine*)> spoil;
    bool valid;
    const char* second;  // the message after the question, "" for none
  };
  const double idoatu = e->NnfIdoatu[0];
  const double alphaAdj = e->NnfCurAlphaAdj;
  const double lmax = e->Lmax;
  const std::vector<Case> cases = {
      {"No", IDNO, [](CStg2Engine*) {}, false, ""},
      {"Yes, all set", IDYES, [](CStg2Engine*) {}, true, ""},
      {"Yes, no position", IDYES, [](CStg2Engine* x) { x->NnfIdoatu[0] = NV; }, false,
       "[配置のり面の選択] 補強材の配置位置が適切ではありません。"},
      {"Yes, no coefficient", IDYES, [](CStg2Engine* x) { x->NnfCurAlphaAdj = NV; }, false,
       "[補強材の配置条件] 補強効果係数が登録されていません。"},
      {"Yes, no correction angle", IDYES,
       [](CStg2Engine* x) {
         x->SetHokyoHosei(1);
         x->SetHoseiAngle(NV);
       },
       false, "補強材の補正条件角度が登録されていません。"},
      {"Yes, no Lmax", IDYES, [](CStg2Engine* x) { x->Lmax = NV; }, false,
       "[補強材の配置条件]、[補強材の長さ条件] を確認してください。"},
  };
  for (const Case& k : cases) {
    e->NnfIdoatu[0] = idoatu;
    e->NnfCurAlphaAdj = alphaAdj;
    e->Lmax = lmax;
    e->SetHokyoHosei(0);
    k.spoil(e);
    s.ui->ClearShown();
    s.ui->ScriptAnswers({k.answer});
    EXPECT_EQ(e->IsValidSetting(c, &s.catalogue), k.valid) << k.name;
    const auto& shown = s.ui->Shown();
    ASSERT_EQ(shown.size(), std::string(k.second).empty() ? 1u : 2u) << k.name;
    EXPECT_EQ(shown[0].text.Find(question), 0) << k.name;
    if (shown.size() == 2) {
      EXPECT_EQ(shown[1].text, k.second) << k.name;
    }
  }
}

// ---- A cast frame whose section is not square ----

// The cast frame checked on the slope (the conditions' factory sections, rows
// 1-5: 200, 300, 400, 500, 600 mm square), only rows 2 and 3 in use, row 2
// made 300 wide and 350 high.
using stg2_loop::FramedSlope;

TEST(Stg2LoopRuns, FrameCandidateChecksTheSectionItWasTakenFrom) {
  FramedSlope s;
  CCase* c = s.c;
  CStg2Engine* e = s.e;
  ASSERT_EQ(c->IsHanCalc(2, 1), 1);
  e->CalcLoop(nullptr, c, &s.catalogue, nullptr);
  // Candidates: row 2 (thickness h 0.35, width b 0.30), row 3 (0.40, 0.40).
  ASSERT_EQ(e->GetHanAtumiCount(), 2);
  EXPECT_DOUBLE_EQ(e->GetHanAtumi(0)->Atumi, 0.35);
  EXPECT_DOUBLE_EQ(e->GetHanAtumi(0)->Size2, 0.3);
  ASSERT_EQ(e->GetResultCount(), 2);
  // SH 1.5 m: the 300 x 350 frame carries Td, so the first candidate is kept;
  // its members sit 0.35 m off the face and its facing is that section.
  CHokyoPattern* p = e->GetResultAt(0);
  EXPECT_DOUBLE_EQ(p->GetHanAtusa(0), 0.35);
  for (int j = 0; j < p->GetSize(); ++j) EXPECT_DOUBLE_EQ(p->GetHokyozaiPtr(j)->GetHanAtusa(), 0.35) << j;
  // Every kept arrangement's facing has the thickness it was built with.
  for (int i = 0; i < e->GetResultCount(); ++i) {
    CHokyoPattern* q = e->GetResultAt(i);
    const double t = q->GetHanAtusa(0);
    EXPECT_TRUE(t == 0.35 || t == 0.4) << i << " " << t;
    for (int j = 0; j < q->GetSize(); ++j) EXPECT_DOUBLE_EQ(q->GetHokyozaiPtr(j)->GetHanAtusa(), t) << i;
  }
  EXPECT_TRUE(s.ui->Shown().empty());
}

// ---- Values of one run per loop, worked by hand ----
//
// The forces of every row on slip A y = 12 − x/2 as the standard loop's
// hand working (stg2_calc_loop_test.cpp) gives them: a row at 30° from the
// head (xh, yh) on the face y = 20 − x crosses at t = (yh − 12 + xh/2) /
// 0.93301, L2 = 6 − t; tpa = 10.210 kN/m, T2pa = 10.210 L2 (L2 to the
// millimetre), Tsa = 38.000 kN (19 mm), Tpa the smaller, Td = 0.8 Tpa; Tm =
// Td / SH; β = 56.57°; Sh = cos β Tm, Ss = sin β Tm tan 30°; FsR = (301.48
// + Σ (Sh + Ss)) / 144.90 rounded down. The loops other than the standard
// one store no required force.
namespace {
struct HandRow {
  double x, y, L2;
};
void ExpectRows(CHokyoPattern* p, const std::vector<HandRow>& rows, double sh) {
  ASSERT_EQ(p->GetSize(), static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(r);
    const CHokyozai* row = p->GetHokyozaiPtr(static_cast<int>(r));
    EXPECT_NEAR(row->GetTopPoint().x, rows[r].x, 1e-4);
    EXPECT_NEAR(row->GetTopPoint().y, rows[r].y, 1e-4);
    if (rows[r].L2 != NV) {
      EXPECT_NEAR(row->GetBaseLength(0), rows[r].L2, 1e-4);
    }
    EXPECT_DOUBLE_EQ(row->GetSuiheiKankaku(), sh);
  }
}
}  // namespace

// SERAC, rule 3, no earthquake: the panel spacing SV 1.2 gives trunc(8.4853 /
// 1.2) + 1 = 8 rows, centred: first = (8.4853 − 8.4) / 2 = 0.0426 from
// (16, 4), heads every 1.2 m up the face. Their L2 run from 2.8008 (top) to
// 5.9838 (bottom); the three upper rows pull out first (L2 to the
// millimetre 2.801, 3.255, 3.710: T2pa 28.598, 33.234, 37.879, Td 22.878,
// 26.587, 30.303), the other five carry Tsa 38.000:
//   SH 1.8: Tm 12.710, 14.771, 16.835, 5 × 16.889; Σ (Sh + Ss) = 132.978,
//           FsR = 434.458 / 144.90 = 2.9983 → 2.998
//   SH 0.9: Tm 25.420, 29.541, 33.670, 5 × 33.778; Σ = 265.953,
//           FsR = 567.433 / 144.90 = 3.9160 → 3.916
// The wide spacing fails the planned 100, so the narrow one follows.
TEST(Stg2LoopRuns, SeracArrangementAndSafetyFactorsByHand) {
  LoopSlope s;
  OneSpec(s);
  Serac(s, 3);
  Planned(s.c, 100.0);
  s.e->CalcLoopSerac(nullptr, s.c, &s.catalogue);
  ASSERT_EQ(s.e->GetResultCount(), 2);
  std::vector<HandRow> rows;
  const double first = (std::sqrt(72.0) - 8.4) / 2;
  for (int k = 7; k >= 0; --k) {
    const double d = first + 1.2 * k;
    const double xh = 16 - d / std::sqrt(2.0), yh = 4 + d / std::sqrt(2.0);
    rows.push_back({xh, yh, 6 - (yh - 12 + xh / 2) / (0.5 + std::cos(30 * 3.1415926536 / 180) / 2)});
  }
  EXPECT_NEAR(rows[0].L2, 2.8008, 1e-4);
  EXPECT_NEAR(rows[7].L2, 5.9838, 1e-4);
  const double sh[2] = {1.8, 0.9}, fs[2] = {2.998, 3.916};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    CHokyoPattern* p = s.e->GetResultAt(i);
    ExpectRows(p, rows, sh[i]);
    EXPECT_DOUBLE_EQ(p->GetTateKankaku(), 1.2);
    EXPECT_DOUBLE_EQ(p->GetFs(0, 0), fs[i]);
    EXPECT_EQ(p->GetFs(1, 0), NV);
    EXPECT_EQ(p->GetPr(0, 0), NV);
  }
}

// Unit net, the square patterns 2.0 × 2.0 and 1.5 × 1.5: 2 rows centred on
// the face as the standard loop places them. Pattern 2.0: heads (12.2929,
// 7.7071) and (13.7071, 6.2929), L2 4.0134 and 4.7712; pattern 1.5: first =
// (8.4853 − 1.5) / 2 = 3.4926, heads (13.5303, 6.4697) and (12.4697,
// 7.5303), L2 4.6765 and 4.1081. Every L2 is over 38.000 / 10.210 = 3.7218:
// Td = 30.4 in each row, and the standard loop's table gives
// SH 2.0: FsR 2.297, SH 1.5: FsR 2.369.
TEST(Stg2LoopRuns, UnitNetArrangementAndSafetyFactorsByHand) {
  LoopSlope s;
  OneSpec(s);
  UnitNet(s);
  s.e->CalcLoopUnitNet(nullptr, s.c, &s.catalogue);
  ASSERT_EQ(s.e->GetResultCount(), 2);
  ExpectRows(s.e->GetResultAt(0), {{12.2929, 7.7071, 4.0134}, {13.7071, 6.2929, 4.7712}}, 2.0);
  ExpectRows(s.e->GetResultAt(1), {{12.4697, 7.5303, 4.1081}, {13.5303, 6.4697, 4.6765}}, 1.5);
  EXPECT_DOUBLE_EQ(s.e->GetResultAt(0)->GetFs(0, 0), 2.297);
  EXPECT_DOUBLE_EQ(s.e->GetResultAt(1)->GetFs(0, 0), 2.369);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(s.e->GetResultAt(i)->GetPr(0, 0), NV);
}

// Non-frame, spacing 1.73 first: its vertical spacing 2.0 (the method's
// table) gives trunc(8.4853 / 2.0) + 1 = 5 rows, centred: first = (8.4853 −
// 8.0) / 2 = 0.2426 from (16, 4), heads every 2.0 m up the face; driven
// perpendicular to slip A, whose inclination atan(1/2) = 26.57° rounds to
// 27°: 90 − 27 = 63°. The members are lengthened to their tension by the
// method's own rule, so the safety factor is checked against the stage-1
// calculation of this arrangement: 2.528.
TEST(Stg2LoopRuns, NonFrameArrangementByHandAndItsSafetyFactor) {
  LoopSlope s;
  OneSpec(s);
  NonFrame(s);
  Planned(s.c, 100.0);
  s.e->CalcLoopNonFrame(nullptr, s.c, &s.catalogue);
  ASSERT_EQ(s.e->GetResultCount(), 6);
  CHokyoPattern* p = s.e->GetResultAt(0);
  std::vector<HandRow> rows;
  const double first = (std::sqrt(72.0) - 8.0) / 2;
  for (int k = 4; k >= 0; --k) {
    const double d = first + 2.0 * k;
    rows.push_back({16 - d / std::sqrt(2.0), 4 + d / std::sqrt(2.0), NV});
  }
  ExpectRows(p, rows, 1.73);
  EXPECT_DOUBLE_EQ(p->GetTateKankaku(), 2.0);
  for (int r = 0; r < 5; ++r) EXPECT_DOUBLE_EQ(p->GetHokyozaiPtr(r)->GetSita(), 63.0) << r;
  EXPECT_DOUBLE_EQ(StageOneFactors(s, p).reinforced, 2.528);
  EXPECT_DOUBLE_EQ(p->GetFs(0, 0), 2.528);
  EXPECT_EQ(p->GetPr(0, 0), NV);
}

// The net and panel methods that share the unit net's loop, each with its
// own settings: its registered spacing records (which layout, which free
// record), its rule for the pitch of the rows along the face, and the
// pull-out values its case carries (λ 0.7 for all four; μ 0.7 with T1pa
// considered for the GTF plate and the ES net, the value their reference
// pages give; the Eagle Hold keeps μ 1.0; the HALU panel μ 1.0, T1pa not
// considered, and its φ90 hole). Every run keeps every trial: one
// arrangement per registered record, in record order.
//
// The working, as for the standard loop: n rows centred on the face of
// length 8.4853, first = (8.4853 − pitch (n − 1)) / 2 from (16, 4), the
// heads at d along (−1, 1)/√2, listed from the top; a row at α below the
// horizontal meets slip A after t = d/(2√2) / (sin α + cos α / 2) (0.378937 d
// at 30°, d / 3 at 45°), so L1 = t and L2 = L − t, each interval taken to
// the millimetre. tpa = τp π D / Fsa = 100 π 0.065 / 2 = 10.210 kN/m (φ65)
// or 100 π 0.090 / 2 = 14.137 (φ90); tca = 1.6 × 1000 π 0.019 = 95.504 kN/m,
// never the smaller; T1pa = L1 tpa / (1 − μ) = L1 tpa / 0.3; T2pa = L2 tpa;
// Tsa = 38.000 kN; Tpa the smallest; Td = 0.7 Tpa; Tm = Td / SH; β = α +
// 26.565° (56.57° at 30°, 71.57° at 45°); Sh = cos β Tm, Ss = sin β Tm
// tan 30°, each to three decimals; FsR = (301.48 + Σ (Sh + Ss)) / 144.90
// rounded down. The largest Td (the first of equals) is what the facing
// check of the arrangement is handed. No net loop stores a required force.
//
// GTF pressure plate: records 0, 1 and the free record 2 set to 横 1.25 ×
// 縦 1.75 (the method has no layout choice: pitch = SV); 2 rows at 30°, L 6.
//   2.0 × 2.0: d 5.2426, 3.2426: heads (12.2929, 7.7071), (13.7071, 6.2929),
//     L1 1.987, 1.229, L2 4.013, 4.771; T1pa 67.623, 41.827, T2pa 40.973,
//     48.712: Tsa in both, Td 26.600; Tm 13.300, Sh 7.327, Ss 6.408; Σ
//     27.470, FsR 328.950 / 144.90 = 2.2702 → 2.270
//   1.5 × 1.5: d 4.9926, 3.4926: heads (12.4697, 7.5303), (13.5303, 6.4697),
//     L1 1.892, 1.323, L2 4.108, 4.677; T1pa 64.390, 45.027, T2pa 41.943,
//     47.752: Tsa, Td 26.600; Tm 17.733, Sh 9.769, Ss 8.544; Σ 36.626, FsR
//     338.106 / 144.90 = 2.3334 → 2.333
//   1.25 × 1.75: d 5.1176, 3.3676: heads (12.3813, 7.6187), (13.6187,
//     6.3813), L1 1.939, 1.276, L2 4.061, 4.724; T1pa 65.990, 43.427, T2pa
//     41.463, 48.232: Tsa, Td 26.600; Tm 21.280, Sh 11.724, Ss 10.253; Σ
//     43.954, FsR 345.434 / 144.90 = 2.3840 → 2.383
// ES net, staggered: records 0-2, all 横 2.0 (the stagger is across the
// slope: pitch = SV); 3 rows at 30°, L 6.
//   縦 2.0: d 6.2426, 4.2426, 2.2426: heads (11.5858, 8.4142), (13, 7),
//     (14.4142, 5.5858), L1 2.366, 1.608, 0.850, L2 3.634, 4.392, 5.150;
//     T1pa 80.523, 54.727, 28.930, T2pa 37.103, 44.842, 52.582: Tpa 37.103
//     (T2pa), 38.000 (Tsa), 28.930 (T1pa); Td 25.972, 26.600, 20.251; Tm
//     12.986, 13.300, 10.126; Sh 7.154, 7.327, 5.579, Ss 6.257, 6.408, 4.879;
//     Σ 37.604, FsR 339.084 / 144.90 = 2.3401 → 2.340
//   縦 1.5: d 5.7426, 4.2426, 2.7426: heads (11.9393, 8.0607), (13, 7),
//     (14.0607, 5.9393), L1 2.176, 1.608, 1.039, L2 3.824, 4.392, 4.961;
//     T1pa 74.057, 54.727, 35.360, T2pa 39.043, 44.842, 50.652: Tpa 38.000,
//     38.000, 35.360 (T1pa); Td 26.600, 26.600, 24.752; Tm 13.300, 13.300,
//     12.376; Sh 7.327, 7.327, 6.818, Ss 6.408, 6.408, 5.963; Σ 40.251, FsR
//     341.731 / 144.90 = 2.3584 → 2.358
//   縦 1.0: d 5.2426, 4.2426, 3.2426: L1 1.987, 1.608, 1.229; T1pa 67.623,
//     54.727, 41.827, T2pa 40.973, 44.842, 48.712: Tsa in all, Td 26.600;
//     Tm 13.300, Sh 7.327, Ss 6.408; Σ 41.205, FsR 342.685 / 144.90 =
//     2.3650 → 2.364
// Eagle Hold, grid: records 3, 4 and the free record 5 set to 横 1.0 × 縦
// 2.5; 2 rows at 30°, L 6; μ 1.0: no T1pa. Every row carries Tsa, Td 26.600:
//   2.0 × 2.0 and 1.5 × 1.5: the rows and factors of the GTF plate's, 2.270
//     and 2.333
//   1.0 × 2.5: d 5.4926, 2.9926: heads (12.1161, 7.8839), (13.8839, 6.1161),
//     L2 3.919, 4.866, T2pa 40.013, 49.682; Tm 26.600, Sh 14.654, Ss 12.817;
//     Σ 54.942, FsR 356.422 / 144.90 = 2.4598 → 2.459
// HALU panel, staggered: record 0, 横 1.8 × 縦 1.2 (the stagger is half a
// spacing across: pitch = SV 1.2); 3 rows driven at right angles to the 1:1
// face (45°), L 4, φ90: d 5.4426, 4.2426, 3.0426: heads (12.1515, 7.8485),
// (13, 7), (13.8485, 6.1515), L2 2.186, 2.586, 2.986, T2pa 30.903, 36.558,
// 42.213: Tpa 30.903, 36.558 (T2pa), 38.000 (Tsa); Td 21.632, 25.591,
// 26.600; Tm 12.018, 14.217, 14.778; Sh 3.799, 4.495, 4.672, Ss 6.583,
// 7.787, 8.094; Σ 35.430, FsR 336.910 / 144.90 = 2.3251 → 2.325.
namespace {
struct NetRunArrangement {
  double sh, sv;
  std::vector<HandRow> rows;
  std::vector<double> td;  // per row, from the top
  int tdRow;               // 1-based row of the largest Td, the first of equals
  double fs;
};
struct NetRunByHand {
  const char* name;
  std::function<void(LoopSlope&)> setUp;
  std::function<void(LoopSlope&)> run;
  double alpha, length, hole;  // angle (°), total length (m), drilling diameter (mm)
  std::vector<NetRunArrangement> kept;
};
// λ 0.7; μ and whether T1pa is considered (pull-out rule 0).
void NetRunPullOut(CStg2Engine* e, double mu, int pullOutRule) {
  e->SetRamda(0.7);
  e->SetMyu(mu);
  e->SetHikinukiType(pullOutRule);
}
CDPoint NetRunFreeRecord(double sh, double sv) {
  CDPoint p(sh, sv);
  p.SetFlag(1);
  return p;
}
}  // namespace

TEST(Stg2LoopRuns, NetAndPanelMethodsArrangementsAndSafetyFactorsByHand) {
  const std::vector<HandRow> rows20 = {{12.2929, 7.7071, 4.0134}, {13.7071, 6.2929, 4.7712}};
  const std::vector<HandRow> rows15 = {{12.4697, 7.5303, 4.1081}, {13.5303, 6.4697, 4.6765}};
  const std::vector<double> tsaOnly2 = {26.6, 26.6};
  const std::vector<NetRunByHand> runs = {
      {"GTF",
       [](LoopSlope& s) {
         s.c->SetKohoType(10);
         s.e->HaitiKousei = 0;
         s.e->Incident.PatternGTF[2] = NetRunFreeRecord(1.25, 1.75);
         NetRunPullOut(s.e, 0.7, 0);
       },
       [](LoopSlope& s) { s.e->CalcLoopGTFrame(nullptr, s.c, &s.catalogue); },
       30.0,
       6.0,
       65.0,
       {{2.0, 2.0, rows20, tsaOnly2, 1, 2.270},
        {1.5, 1.5, rows15, tsaOnly2, 1, 2.333},
        {1.25, 1.75, {{12.3813, 7.6187, 4.0607}, {13.6187, 6.3813, 4.7239}}, tsaOnly2, 1, 2.383}}},
      {"ES net",
       [](LoopSlope& s) {
         s.c->SetKohoType(11);
         s.e->HaitiKousei = 1;
         s.e->DanFrom = s.e->DanTo = 3;
         NetRunPullOut(s.e, 0.7, 0);
       },
       [](LoopSlope& s) { s.e->CalcLoopEsNet(nullptr, s.c, &s.catalogue); },
       30.0,
       6.0,
       65.0,
       {{2.0, 2.0, {{11.5858, 8.4142, 3.6344}, {13.0, 7.0, 4.3923}, {14.4142, 5.5858, 5.1502}},
         {25.972, 26.6, 20.251}, 2, 2.340},
        {2.0, 1.5, {{11.9393, 8.0607, 3.8239}, {13.0, 7.0, 4.3923}, {14.0607, 5.9393, 4.9607}},
         {26.6, 26.6, 24.752}, 1, 2.358},
        {2.0, 1.0, {{12.2929, 7.7071, 4.0134}, {13.0, 7.0, 4.3923}, {13.7071, 6.2929, 4.7712}},
         {26.6, 26.6, 26.6}, 1, 2.364}}},
      {"Eagle Hold",
       [](LoopSlope& s) {
         s.c->SetKohoType(12);
         s.e->HaitiKousei = 0;
         s.e->Incident.PatternEGH[5] = NetRunFreeRecord(1.0, 2.5);
         NetRunPullOut(s.e, 1.0, 0);
       },
       [](LoopSlope& s) { s.e->CalcLoopEgh(nullptr, s.c, &s.catalogue); },
       30.0,
       6.0,
       65.0,
       {{2.0, 2.0, rows20, tsaOnly2, 1, 2.270},
        {1.5, 1.5, rows15, tsaOnly2, 1, 2.333},
        {1.0, 2.5, {{12.1161, 7.8839, 3.9186}, {13.8839, 6.1161, 4.8660}}, tsaOnly2, 1, 2.459}}},
      {"HALU",
       [](LoopSlope& s) {
         s.c->SetKohoType(14);
         s.e->HaitiKousei = 1;
         s.e->DanFrom = s.e->DanTo = 3;
         s.e->KakudoChokkaku = 1;
         s.e->LFrom = s.e->LTo = 4.0;
         s.e->SetSakukouVal(90.0);
         NetRunPullOut(s.e, 1.0, 1);
       },
       [](LoopSlope& s) { s.e->CalcLoopHalu(nullptr, s.c, &s.catalogue); },
       45.0,
       4.0,
       90.0,
       {{1.8, 1.2, {{12.1515, 7.8485, 2.1858}, {13.0, 7.0, 2.5858}, {13.8485, 6.1515, 2.9858}},
         {21.632, 25.591, 26.6}, 3, 2.325}}},
  };
  for (const NetRunByHand& m : runs) {
    SCOPED_TRACE(m.name);
    LoopSlope s;
    OneSpec(s);
    m.setUp(s);
    m.run(s);
    ASSERT_EQ(s.e->GetResultCount(), static_cast<int>(m.kept.size()));
    for (size_t i = 0; i < m.kept.size(); ++i) {
      SCOPED_TRACE(i);
      const NetRunArrangement& want = m.kept[i];
      CHokyoPattern* p = s.e->GetResultAt(static_cast<int>(i));
      ExpectRows(p, want.rows, want.sh);
      EXPECT_DOUBLE_EQ(p->GetTateKankaku(), want.sv);
      for (int r = 0; r < p->GetSize(); ++r) {
        const CHokyozai* row = p->GetHokyozaiPtr(r);
        EXPECT_DOUBLE_EQ(row->GetSita(), m.alpha) << r;
        EXPECT_NEAR(row->GetTotalLength(), m.length, 1e-9) << r;
        EXPECT_DOUBLE_EQ(row->GetSakkou(), m.hole) << r;
      }
      EXPECT_DOUBLE_EQ(p->GetFs(0, 0), want.fs);
      EXPECT_EQ(p->GetFs(1, 0), NV);  // no earthquake check
      EXPECT_EQ(p->GetPr(0, 0), NV);
      EXPECT_EQ(p->GetPr(1, 0), NV);
      // The head force of every row on slip A, and the largest of them.
      for (int r = 0; r < p->GetSize(); ++r)
        EXPECT_DOUBLE_EQ(p->Calc_Td(r, 0, 0, s.c), want.td[static_cast<size_t>(r)]) << r;
      int row = -1;
      EXPECT_DOUBLE_EQ(p->Calc_MaxTd(0, 0, s.c, &row, nullptr), want.td[static_cast<size_t>(want.tdRow - 1)]);
      EXPECT_EQ(row, want.tdRow);
    }
    EXPECT_TRUE(s.ui->Shown().empty());
  }
}

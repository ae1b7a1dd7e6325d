// The member-length optimisation: the step functions on plain length
// arrays, and whole runs on the reinforced slope of
// reinforced_slope_fixture.h, where every candidate must keep each row's
// required length beyond the slip surface.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/reinforcement/optimize_length.h"
#include "core/stages/hokyo_res_array.h"
#include "platform/core/long_work.h"
#include "platform/core/progress_ctrl.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

using reinforced::ReinforcedSlope;

namespace {

// A pattern of n bare rows: the steps only count the rows.
std::unique_ptr<CHokyoPattern> Rows(int n) {
  auto p = std::make_unique<CHokyoPattern>();
  for (int i = 0; i < n; ++i) p->Add(new CHokyozai);
  return p;
}

COptimizeLength Settings(int mode, int unit, int dir, double step, int from = -1, int to = -1) {
  COptimizeLength s;
  s.m_nChangeMethod = mode;
  s.m_nChangeUnit = unit;
  s.m_nAdjustDir = dir;
  s.m_nRangeFrom = from;
  s.m_nRangeTo = to;
  s.m_dCalcPitch = step;
  return s;
}

// The running flag, cleared again whatever a test does.
struct Running {
  Running() { CHokyoPattern::SetRunningFlag(1); }
  ~Running() { CHokyoPattern::SetRunningFlag(0); }
};

}  // namespace

TEST(OptimizeSteps, SeveralTiersTogetherGroupByGroup) {
  // Group size 2 from the last tier: tiers 5 and 4 go down together to
  // their minimum, then 3 and 2, then 1.
  auto p = Rows(5);
  COptimizeLength s = Settings(0, 2, 0, 1.0);
  std::vector<double> cur(5, 5.0), min(5, 3.0);
  struct Expect {
    int calls;
    std::vector<double> lengths;
  };
  const Expect steps[] = {{1, {5, 5, 5, 4, 4}}, {1, {5, 5, 5, 3, 3}}, {1, {5, 4, 4, 3, 3}},
                          {2, {4, 3, 3, 3, 3}}, {1, {3, 3, 3, 3, 3}}};
  for (const Expect& e : steps) {
    for (int i = 0; i < e.calls; ++i) EXPECT_EQ(p->NextOptimizeLengthInfo(&s, cur.data(), min.data()), 1);
    EXPECT_EQ(cur, e.lengths);
  }
  EXPECT_EQ(p->NextOptimizeLengthInfo(&s, cur.data(), min.data()), 0);
}

TEST(OptimizeSteps, ObliqueProfile) {
  // Group size 1 from the first tier: after three steps the tiers have
  // moved 3, 2 and 1 steps.
  auto p = Rows(3);
  COptimizeLength s = Settings(1, 1, 1, 1.0);
  std::vector<double> cur(3, 10.0), min(3, 0.0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p->NextOptimizeLengthInfo(&s, cur.data(), min.data()), 1);
  EXPECT_EQ(cur, (std::vector<double>{7, 8, 9}));

  // A group at its minimum lets the next one start in the same call.
  s.m_nCallCount = 0;
  cur = {10, 10, 10};
  min = {9, 0, 0};
  EXPECT_EQ(p->NextOptimizeLengthInfo(&s, cur.data(), min.data()), 1);
  EXPECT_EQ(cur, (std::vector<double>{9, 10, 10}));
  EXPECT_EQ(p->NextOptimizeLengthInfo(&s, cur.data(), min.data()), 1);
  EXPECT_EQ(cur, (std::vector<double>{9, 9, 10}));
  EXPECT_EQ(p->NextOptimizeLengthInfo(&s, cur.data(), min.data()), 1);
  EXPECT_EQ(cur, (std::vector<double>{9, 8, 9}));
  // Every tier at its minimum: nothing, however often.
  cur = min = {1, 1, 1};
  EXPECT_EQ(p->NextOptimizeLengthInfo(&s, cur.data(), min.data()), 0);
}

TEST(OptimizeSteps, RangesSnappingAndSettingsThatCannotStep) {
  auto p = Rows(5);
  struct Case {
    const char* what;
    COptimizeLength s;
    std::vector<double> cur, min, after;
    int result;
  };
  const std::vector<double> five(5, 5.0), three(5, 3.0);
  const Case cases[] = {
      {"range 4 to 2 runs from tier 4", Settings(0, 1, 2, 1.0, 4, 2), five, three, {5, 5, 5, 4, 5}, 1},
      {"range 2 to 4 runs from tier 2", Settings(0, 1, 2, 1.0, 2, 4), five, three, {5, 4, 5, 5, 5}, 1},
      {"range past the rows keeps to them", Settings(0, 1, 2, 1.0, 9, 5), five, three, {5, 5, 5, 5, 4}, 1},
      {"range before the rows", Settings(0, 1, 2, 1.0, -3, -1), five, three, five, 0},
      {"within 1e-7 snaps and the next tier moves", Settings(0, 1, 0, 1.0), {5, 5, 5, 5, 3.00000005}, three,
       {5, 5, 5, 4, 3}, 1},
      {"a step past the margin stops at it", Settings(0, 1, 0, 0.5), {5, 5, 5, 5, 3.2}, three, {5, 5, 5, 5, 3}, 1},
      {"a shorter row is never lengthened", Settings(0, 1, 0, 1.0), {2, 2, 2, 2, 2}, three, {2, 2, 2, 2, 2}, 0},
      {"no step", Settings(0, 1, 0, NO_VALUE), five, three, five, 0},
      {"zero step", Settings(1, 1, 0, 0.0), five, three, five, 0},
      {"no tiers per group", Settings(0, 0, 0, 1.0), five, three, five, 0},
      {"a group larger than the tiers", Settings(0, 2147483647, 0, 1.0), five, three, {4, 4, 4, 4, 4}, 1},
      {"a range at the ends of the integers", Settings(1, 1, 2, 1.0, -2147483647 - 1, 2147483647), five, three,
       {4, 5, 5, 5, 5}, 1},
      {"unknown mode", Settings(2, 1, 0, 1.0), five, three, five, 0},
  };
  for (const Case& k : cases) {
    COptimizeLength s = k.s;
    std::vector<double> cur = k.cur, min = k.min;
    EXPECT_EQ(p->NextOptimizeLengthInfo(&s, cur.data(), min.data()), k.result) << k.what;
    EXPECT_EQ(cur, k.after) << k.what;
  }
}

TEST(OptimizeLength, EveryCandidateKeepsTheEmbedmentBeyondTheSlip) {
  // Minimums: RoundUp(2.0 + L1, 0.5) with L1 = 2.5, 1.5, 0.5, at least 3.0:
  // 4.5, 3.5, 3.0. From 6 m by 0.5 m, the last tier first: 6 steps for row
  // 3, 5 for row 2, 3 for row 1: 14 steps, 15 candidates.
  plat::ScopedHeadlessUi ui;
  Running running;
  ReinforcedSlope s;
  CCase* c = s.get();
  CHokyoPattern* pattern = s.p.get();
  c->SetHkPattern(pattern, false);
  COptimizeLength* set = c->GetOptimLen();
  *set = Settings(0, 1, 0, 0.5);
  set->m_dMinL2Opt = 2.0;
  set->m_dMinTotal = 3.0;
  CProgressCtrl progress;

  CHokyoResArray* out = pattern->CalcOptimizeProc(c, &progress);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out, set->GetResArray());
  ASSERT_EQ(out->GetSize(), 15);
  int lo = -1, hi = -1;
  progress.GetRange(lo, hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 14);
  EXPECT_EQ(progress.GetPos(), 15);
  EXPECT_EQ(c->GetHkPattern(3), pattern);  // put back
  EXPECT_EQ(ui->PumpCount(), 15);
  int redraws = 0;
  for (const WindowMessage& m : ui->MainWindow()->Messages())
    if (m.message == WM_COMMAND && m.wParam == 1126) ++redraws;
  EXPECT_EQ(redraws, 15);

  const double L1[3] = {2.5, 1.5, 0.5};
  std::vector<double> previous(3, 6.5);
  for (int k = 0; k < out->GetSize(); ++k) {
    CHokyoPattern* cand = out->GetHokyoPtn(k);
    double changed = 0;
    for (int i = 0; i < 3; ++i) {
      const CHokyozai* row = cand->GetHokyozaiPtr(i);
      const double L = row->GetTotalLength();
      for (int slip = 0; slip < 3; ++slip)
        EXPECT_GE(row->GetBaseLength(slip), 2.0 - 1e-9) << "candidate " << k << " row " << i;
      EXPECT_NEAR(row->GetBaseLength(0), L - L1[i], 1e-9);
      if (k > 0) changed += previous[static_cast<size_t>(i)] - L;
      previous[static_cast<size_t>(i)] = L;
    }
    // One step of 0.5 m on one row from one candidate to the next.
    if (k > 0) { EXPECT_NEAR(changed, 0.5, 1e-9) << k; }
  }
  const double first[3] = {6, 6, 6}, after6[3] = {6, 6, 3}, last[3] = {4.5, 3.5, 3.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(out->GetHokyoPtn(0)->GetHokyozaiPtr(i)->GetTotalLength(), first[i], 1e-9);
    EXPECT_NEAR(out->GetHokyoPtn(6)->GetHokyozaiPtr(i)->GetTotalLength(), after6[i], 1e-9);
    EXPECT_NEAR(out->GetHokyoPtn(14)->GetHokyozaiPtr(i)->GetTotalLength(), last[i], 1e-9);
  }
  // ΣLB of the last: (4.5 + 3.5 + 3.0) × 10 / 1.5 = 73.333.
  EXPECT_NEAR(out->GetHokyoPtn(14)->GetSigmaLB(), 73.333, 1e-9);

  // The shortest candidate worked by hand: L2 = 2.0, 2.0, 2.5; T2pa =
  // 20.420, 20.420, 25.525; Td = 16.336, 16.336, 20.420; Tm = 10.891,
  // 10.891, 13.613; Sh = 4.871, 4.871, 6.089 (Σ 15.831); Ss = 5.624, 5.624,
  // 7.029 (Σ 18.277); FsR = (34.108 + 301.48) / 144.90 = 2.31600 → 2.315.
  slope_test::Calc run(c, 1.2, 1.0, out->GetHokyoPtn(14), 3);
  EXPECT_EQ(run.fsR, 2.315);
  EXPECT_TRUE(ui->Shown().empty());

  // The next run starts afresh: the candidates of this one are deleted.
  CHokyoPattern::SetRunningFlag(0);
  EXPECT_EQ(pattern->CalcOptimizeProc(c, nullptr), nullptr);
  EXPECT_EQ(set->GetResArray(), nullptr);
  c->SetHkPattern(nullptr, false);
}

TEST(OptimizeLength, StopKeepsTheCandidatesMadeAndThePattern) {
  plat::ScopedHeadlessUi ui;
  Running running;
  ReinforcedSlope s;
  CCase* c = s.get();
  c->SetHkPattern(s.p.get(), false);
  COptimizeLength* set = c->GetOptimLen();
  *set = Settings(1, 1, 1, 0.5);
  set->m_dMinL2Opt = 2.0;
  set->m_dMinTotal = 3.0;
  // The user presses stop while the third candidate is shown: one event
  // waits at every pump until then.
  // The run is the long work under way while it lets the events through.
  int pumps = 0;
  bool underWork = true;
  std::function<void()> tick = [&] {
    underWork = underWork && plat::InLongWorkEvents();
    if (++pumps == 3) CHokyoPattern::SetRunningFlag(0);
    else ui->PostEvent(tick);
  };
  ui->PostEvent(tick);
  CHokyoResArray* out = s.p->CalcOptimizeProc(c, nullptr);
  EXPECT_TRUE(underWork);
  EXPECT_FALSE(plat::IsLongWorkUnderWay());
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->GetSize(), 3);
  EXPECT_EQ(c->GetHkPattern(3), s.p.get());
  // The oblique profile from the first tier: row 1 leads.
  const CHokyoPattern* third = out->GetHokyoPtn(2);
  EXPECT_NEAR(third->GetHokyozaiPtr(0)->GetTotalLength(), 5.0, 1e-9);
  EXPECT_NEAR(third->GetHokyozaiPtr(1)->GetTotalLength(), 5.5, 1e-9);
  EXPECT_NEAR(third->GetHokyozaiPtr(2)->GetTotalLength(), 6.0, 1e-9);
  c->SetHkPattern(nullptr, false);
}

TEST(OptimizeLength, RowsThatCannotBeShortenedGiveOneCandidate) {
  // 2 m rows: row 1 ends before the slip (its need is its own length), rows
  // 2 and 3 reach it by less than the 2 m required. None is shortened or
  // lengthened: one candidate with the present lengths.
  plat::ScopedHeadlessUi ui;
  Running running;
  ReinforcedSlope s(2.0);
  CCase* c = s.get();
  COptimizeLength* set = c->GetOptimLen();
  *set = Settings(0, 1, 0, 0.5);
  set->m_dMinL2Opt = 2.0;
  set->m_dMinTotal = 1.0;
  std::vector<double> cur(3), min(3);
  s.p->ResetOptimizeLengthInfo(c, set, cur.data(), min.data());
  EXPECT_EQ(min, (std::vector<double>{4.0, 3.5, 2.5}));
  CProgressCtrl progress;
  CHokyoResArray* out = s.p->CalcOptimizeProc(c, &progress);
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(out->GetSize(), 1);
  int lo = -1, hi = -1;
  progress.GetRange(lo, hi);
  EXPECT_EQ(hi, 0);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(out->GetHokyoPtn(0)->GetHokyozaiPtr(i)->GetTotalLength(), 2.0, 1e-9);
  // A copy of the settings holds no candidates; Init deletes them.
  COptimizeLength copy(*set);
  EXPECT_EQ(copy.GetResArray(), nullptr);
  set->Init();
  EXPECT_EQ(set->GetResArray(), nullptr);
}

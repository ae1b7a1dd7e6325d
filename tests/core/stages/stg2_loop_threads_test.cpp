// The stage-2 design loops split their trial arrangements over the search
// threads: at 1 and 8 threads they keep the same arrangements in the same
// order, every stored number of each bit for bit (its record in the project
// file: rows, lengths, safety factors, required forces, facing results),
// and leave the engine's walk and per-trial records and the case's current
// surface as one loop leaves them, with and without a cancel.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stability/search_threads.h"
#include "core/stages/stg2_engine.h"
#include "tests/core/stages/stg2_loop_slope.h"
#include "tests/support/stored_with.h"

namespace {

using stg2_loop::LoopSlope;
using stg2_loop::Material;

struct Stg2Run {
  std::vector<std::string> kept;  // each kept arrangement's record
  std::vector<double> state;      // the engine's and case's records after the run
  std::string caseRecord;         // the whole case as the project file stores it
};

Stg2Run Collect(CCase* c, CStg2Engine* e) {
  Stg2Run r;
  for (int i = 0; i < e->GetResultCount(); ++i)
    r.kept.push_back(testutil::StoredWith([&](CArchive& ar) { e->GetResultAt(i)->Serialize(ar); }));
  for (double v : {static_cast<double>(e->KankakuIdx), static_cast<double>(e->DanIdx),
                   static_cast<double>(e->KakudoIdx), static_cast<double>(e->NagasaIdx), e->HanAtusaTrial,
                   static_cast<double>(c->GetCurABC())})
    r.state.push_back(v);
  r.caseRecord = testutil::StoredWith([&](CArchive& ar) { c->Serialize(ar); });
  for (const CHanArea& a : e->HanArea)
    for (double v : {a.m_dL, a.m_dTateKankaku, a.m_dHariU, a.m_dHariD, static_cast<double>(a.m_nHokyoNum)})
      r.state.push_back(v);
  return r;
}

// Spacings 1.0 to 3.0 by 0.25 and lengths 5 and 6 m: 18 trials a
// specification.
void MoreTrials(CStg2Engine* e) {
  e->KankakuFrom = 1.0;
  e->KankakuTo = 3.0;
  e->KankakuPitch = 0.25;
  e->LFrom = 5.0;
  e->LTo = 6.0;
}

template <class Slope>
Stg2Run RunAt(int threads, int cancelAt, const std::function<void(Slope&)>& setUp,
              const std::function<void(Slope&)>& run) {
  const int old = SearchThreadSetting();
  SetSearchThreads(threads);
  Slope s;
  s.ui->ScriptProgressCancel(cancelAt);
  setUp(s);
  run(s);
  SetSearchThreads(old);
  return Collect(s.c, s.e);
}

void ExpectSameStg2(const Stg2Run& one, const Stg2Run& many) {
  EXPECT_TRUE(many.caseRecord == one.caseRecord);
  ASSERT_EQ(many.kept.size(), one.kept.size());
  for (size_t i = 0; i < one.kept.size(); ++i) EXPECT_TRUE(many.kept[i] == one.kept[i]) << "arrangement " << i;
  ASSERT_EQ(many.state.size(), one.state.size());
  for (size_t i = 0; i < one.state.size(); ++i)
    EXPECT_TRUE(std::bit_cast<std::uint64_t>(many.state[i]) == std::bit_cast<std::uint64_t>(one.state[i]))
        << "record " << i << ": " << one.state[i] << " vs " << many.state[i];
}

TEST(Stg2LoopThreads, ArrangementsAreThoseOfOneThread) {
  auto twoMaterials = [](LoopSlope& s) {
    cattest::AddSyu(s.catalogue, cattest::NewSyu("K", {Material("A", {"S0", "S1"}), Material("B", {"T0"})}));
    s.e->AddMatName("K", "A", "S0", "S1");
    s.e->AddMatName("K", "B", "T0", "T0");
    MoreTrials(s.e);
  };
  auto standard = [](LoopSlope& s) { s.e->CalcLoop(nullptr, s.c, &s.catalogue, nullptr); };
  auto unitNet = [](LoopSlope& s) {
    s.c->SetKohoType(8);
    s.e->HaitiKousei = 0;
    s.e->CalcLoopUnitNet(nullptr, s.c, &s.catalogue);
  };
  const struct {
    const char* name;
    std::function<void(LoopSlope&)> run;
    int cancelAt;  // the progress window pumps once when shown, then once per kept arrangement
  } cases[] = {
      {"standard", standard, 0},
      {"standard, cancelled after 20 arrangements", standard, 21},
      {"unit net", unitNet, 0},
      {"unit net, cancelled after 3", unitNet, 4},
  };
  for (const auto& x : cases) {
    SCOPED_TRACE(x.name);
    const Stg2Run one = RunAt<LoopSlope>(1, x.cancelAt, twoMaterials, x.run);
    EXPECT_GE(one.kept.size(), 3u);
    ExpectSameStg2(one, RunAt<LoopSlope>(8, x.cancelAt, twoMaterials, x.run));
  }
}

// The facing check with two thickness candidates: each trial tries the
// first, keeps it when its facing passes, else the second.
TEST(Stg2LoopThreads, FacingCandidatesAreThoseOfOneThread) {
  using stg2_loop::FramedSlope;
  auto setUp = [](FramedSlope& s) { MoreTrials(s.e); };
  auto run = [](FramedSlope& s) { s.e->CalcLoop(nullptr, s.c, &s.catalogue, nullptr); };
  const Stg2Run one = RunAt<FramedSlope>(1, 0, setUp, run);
  ASSERT_EQ(one.kept.size(), 18u);
  ExpectSameStg2(one, RunAt<FramedSlope>(8, 0, setUp, run));
}

}  // namespace

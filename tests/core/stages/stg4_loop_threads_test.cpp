// The stage-4 loops repeat the search at every excavation step, with the
// step's terrain and members: at 1 and 8 search threads they keep the same
// steps with the same levels, member counts, minimum safety factors, centres,
// radii, slip surfaces and every trial of the step meshes, bit for bit; the
// automatic loop, whose next level follows from each step's minimum, takes
// the same path; a cancel leaves the same partial step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/search_threads.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/ui.h"
#include "tests/core/stages/stg4_loop_fixture.h"
#include "tests/support/stored_trials.h"
#include "tests/support/stored_with.h"

namespace {

using stg4_loop::LoopCase;

void AddStepShape(std::vector<double>& out, const CShape* s) {
  out.push_back(s ? s->GetSize() : -1);
  for (int k = 0; s && k < s->GetSize(); ++k) {
    out.push_back(s->GetAt(k)->x);
    out.push_back(s->GetAt(k)->y);
  }
}

// Every number the loop of the mode keeps in its steps, and the messages.
struct LoopRun {
  std::string caseRecord;  // the whole case as the project file stores it
  std::vector<double> numbers;
  int steps = 0;
  size_t messages = 0;
};

LoopRun RunLoop(int mode, int threads, int cancelAt) {
  const int old = SearchThreadSetting();
  SetSearchThreads(threads);
  plat::ScopedHeadlessUi ui;
  ui->ScriptProgressCancel(cancelAt);
  LoopCase lc;
  lc.e->SetCurSyousa(mode);
  switch (mode) {
    case 0: lc.e->CalcLoopEasy(nullptr, lc.c); break;
    case 1: lc.e->CalcLoopBasic(nullptr, lc.c); break;
    default:
      lc.e->SetfirstLev(8);
      lc.e->SetPitch4(1);
      lc.e->SetPfs(1.5);
      lc.e->CalcLoopAuto(nullptr, lc.c);
      break;
  }
  SetSearchThreads(old);
  LoopRun r;
  r.caseRecord = testutil::StoredWith([&](CArchive& ar) { lc.c->Serialize(ar); });
  r.steps = lc.e->GetDanSize(mode);
  r.messages = ui->Shown().size();
  for (int k = 0; k < r.steps; ++k) {
    const CStg4DanInfo* s = lc.e->GetDanInfo(k, mode);
    for (double v : {s->Hyoukou, s->MinFs, s->CenterX, s->CenterY, s->Radius, static_cast<double>(s->HkCount)})
      r.numbers.push_back(v);
    AddStepShape(r.numbers, s->Tikei);
    AddStepShape(r.numbers, s->MinSlip);
    stored_trials::AddMesh(r.numbers, s->ResultMesh);
    if (s->ChildMesh)
      for (int i = 0; i < s->ChildMesh->GetSize(); ++i)
        stored_trials::AddMesh(r.numbers, s->ChildMesh->GetChild(i)->GetResultMesh());
  }
  return r;
}

TEST(Stg4LoopThreads, StepsAreThoseOfOneThread) {
  const struct {
    const char* name;
    int mode;
    int cancelAt;  // the message pump of the cancel (one as the dialog opens, then one a centre)
  } cases[] = {
      {"simple", 0, 0},
      {"simple, cancelled in the second step", 0, 1 + 9 + 3},
      {"basic", 1, 0},
      {"automatic", 3, 0},
  };
  for (const auto& x : cases) {
    SCOPED_TRACE(x.name);
    const LoopRun one = RunLoop(x.mode, 1, x.cancelAt);
    EXPECT_GT(one.steps, 0);
    const LoopRun many = RunLoop(x.mode, 8, x.cancelAt);
    EXPECT_EQ(many.steps, one.steps);
    EXPECT_EQ(many.messages, one.messages);
    EXPECT_TRUE(many.caseRecord == one.caseRecord);
    stored_trials::ExpectSameBits(one.numbers, many.numbers);
  }
}

}  // namespace

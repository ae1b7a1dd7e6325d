// The member-length optimisation of a reinforcement pattern: from the
// present lengths the rows are shortened step by step, a group of tiers at a
// time (mode 0) or in an oblique profile (mode 1), in the chosen direction or
// over a range of tiers, never below a least length that keeps the required
// length in the stable ground beyond the governing slip surfaces. Every step
// is a candidate pattern; the run goes on while the running flag is set and
// lets the window messages through after every candidate.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/optimize_length.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/long_work.h"
#include "platform/core/numfix.h"
#include "platform/core/progress_ctrl.h"
#include "platform/core/ui.h"

namespace {

// The command that makes the main window redraw the view.
constexpr WPARAM kRedrawCommand = 1126;

// An unset least length counts as none.
double OrZero(double v) { return v == NO_VALUE ? 0.0 : v; }

// The tiers a step works on and the order of its groups.
struct Tiers {
  int lo = 0;
  int hi = -1;
  int order = 0;  // 0 from hi down, 1 from lo up
  int size = 1;   // tiers per group
  int groups = 0;
  // Tier j of group g, -1 when it lies outside the interval.
  int At(int g, int j) const {
    const int k = g * size + j;
    const int r = order == 0 ? hi - k : lo + k;
    return r < lo || r > hi ? -1 : r;
  }
};

Tiers TiersOf(const COptimizeLength& s, int rows) {
  // Worked in 64 bits: a range or group size read from a file may be any
  // integer, and may reach past the rows the pattern has now.
  long long lo = 0, hi = rows - 1;
  Tiers t;
  if (s.m_nAdjustDir == 2) {
    lo = static_cast<long long>(std::min(s.m_nRangeFrom, s.m_nRangeTo)) - 1;
    hi = static_cast<long long>(std::max(s.m_nRangeFrom, s.m_nRangeTo)) - 1;
    t.order = s.m_nRangeFrom < s.m_nRangeTo ? 1 : 0;
  } else {
    t.order = s.m_nAdjustDir;
  }
  lo = std::max<long long>(lo, 0);
  hi = std::min<long long>(hi, rows - 1);
  if (s.m_nChangeUnit < 1 || hi < lo) return t;
  t.lo = static_cast<int>(lo);
  t.hi = static_cast<int>(hi);
  const int n = t.hi - t.lo + 1;
  // A group larger than the tiers is all of them.
  t.size = std::min(s.m_nChangeUnit, n);
  t.groups = (n + t.size - 1) / t.size;
  return t;
}

// Shortens tier r by one step, never below its least length; true when it
// changed.
bool ShortenTier(double step, double current[], const double minimum[], int r) {
  if (std::fabs(minimum[r] - current[r]) < 1e-7) current[r] = minimum[r];
  if (!(minimum[r] < current[r])) return false;
  current[r] = std::max(current[r] - step, minimum[r]);
  return true;
}

bool ShortenGroup(const Tiers& t, int g, double step, double current[], const double minimum[]) {
  bool changed = false;
  for (int j = 0; j < t.size; ++j) {
    const int r = t.At(g, j);
    if (r < 0) break;
    if (ShortenTier(step, current, minimum, r)) changed = true;
  }
  return changed;
}

// The case's arrangement while the run lends it its candidates: the one it
// had is put back when the run ends, however it ends.
class LentPattern {
 public:
  explicit LentPattern(CCase* c) : m_case(c), m_saved(c->GetHkPattern(3)) {}
  ~LentPattern() { m_case->SetHkPattern(m_saved, false); }
  LentPattern(const LentPattern&) = delete;
  LentPattern& operator=(const LentPattern&) = delete;

 private:
  CCase* m_case;
  CHokyoPattern* m_saved;
};

// Whether a step can shorten anything: a step that is not a positive length
// would never end the run.
bool CanStep(const COptimizeLength* s) { return s && s->m_dCalcPitch != NO_VALUE && s->m_dCalcPitch > 0; }

}  // namespace

void CHokyoPattern::ResetOptimizeLengthInfo(CCase* c, COptimizeLength* settings, double current[],
                                            double minimum[]) {
  if (!c || !settings) return;
  for (int i = 0; i < GetSize(); ++i) current[i] = m_aryHokyozai.GetAt(i)->GetTotalLength();
  settings->DeleteResArray();
  settings->m_nCallCount = 0;
  MakeHkKukanAll(c);

  const double marume = c->GetStg2EnginePtr()->MarumeTani;
  const double unit = marume != NO_VALUE && marume > 0 ? marume : 0.1;
  std::vector<int> slips;
  if (c->GetCurStage() == 2) {
    slips = {0, 1, 2};
  } else if (c->GetKohoType() == 3) {
    slips = {4};
    if (c->IsQuake() && !c->IsKasetu() && c->GetSuberiST3(5)) slips.push_back(5);
  } else {
    slips = {3};
  }
  const double minL2 = OrZero(settings->m_dMinL2Opt);
  const double minTotal = OrZero(settings->m_dMinTotal);
  for (int i = 0; i < GetSize(); ++i) {
    const CHokyozai* row = m_aryHokyozai.GetAt(i);
    double L1max = NO_VALUE, L2max = NO_VALUE;
    for (int slip : slips) {
      double L1 = 0, L2 = 0;
      row->GetEachL1L2(slip, -1, L1, L2);
      if (L1max == NO_VALUE || L1 > L1max) L1max = L1;
      if (L2max == NO_VALUE || L2 > L2max) L2max = L2;
    }
    double need = L2max != NO_VALUE && L2max > 0 ? L1max : row->GetLength();
    if (need == NO_VALUE || need < 0) need = 0;
    double least = RoundUp(minL2 + row->GetHanAtusa() + row->GetYotyoLength() + need, unit);
    minimum[i] = std::max(least, minTotal);
  }
}

int CHokyoPattern::NextOptimizeLengthInfo(COptimizeLength* settings, double current[], double minimum[]) {
  if (!settings) return 0;
  if (settings->m_nChangeMethod == 0) return NextOptimizeLengthInfo_sub1(settings, current, minimum);
  if (settings->m_nChangeMethod == 1) return NextOptimizeLengthInfo_sub2(settings, current, minimum);
  return 0;
}

int CHokyoPattern::NextOptimizeLengthInfo_sub1(COptimizeLength* settings, double current[], double minimum[]) {
  if (!CanStep(settings)) return 0;
  const Tiers t = TiersOf(*settings, GetSize());
  for (int g = 0; g < t.groups; ++g)
    if (ShortenGroup(t, g, settings->m_dCalcPitch, current, minimum)) return 1;
  return 0;
}

int CHokyoPattern::NextOptimizeLengthInfo_sub2(COptimizeLength* settings, double current[], double minimum[]) {
  if (!CanStep(settings)) return 0;
  const Tiers t = TiersOf(*settings, GetSize());
  if (t.groups == 0) return 0;
  for (;;) {
    const int k = settings->m_nCallCount;
    bool changed = false;
    for (int g = 0; g <= k && g < t.groups; ++g)
      if (ShortenGroup(t, g, settings->m_dCalcPitch, current, minimum)) changed = true;
    ++settings->m_nCallCount;
    if (changed) return 1;
    if (settings->m_nCallCount > t.groups) return 0;
  }
}

CHokyoResArray* CHokyoPattern::CalcOptimizeProc(CCase* c, CProgressCtrl* progress, const CWnd* stopWindow,
                                                 int stopId) {
  if (!c) return nullptr;
  COptimizeLength* settings = c->GetOptimLen();
  std::vector<double> current(static_cast<size_t>(GetSize()) + 1), minimum(current.size());
  // The case shows each candidate while it is made (the candidates belong to
  // the run's results): the decided arrangement is given back however the
  // run ends, a failure included, so that the case never keeps one.
  const LentPattern lent(c);

  // A dry run counts the steps for the progress bar.
  ResetOptimizeLengthInfo(c, settings, current.data(), minimum.data());
  int steps = 0;
  while (NextOptimizeLengthInfo(settings, current.data(), minimum.data()) == 1) ++steps;
  if (progress) progress->SetRange32(0, steps);

  ResetOptimizeLengthInfo(c, settings, current.data(), minimum.data());
  CArrayT<double> lengths;
  int made = 0;
  // The run lets the events through at every candidate for its stop (its
  // dialog's 中止): nothing else the person asks meanwhile starts under it.
  const plat::LongWork work("計算中", "中止", stopWindow, stopId);
  while (GetRunningFlag()) {
    // Owned here until the results hold it.
    std::unique_ptr<CHokyoPattern> owned(CopyObject(true));
    CHokyoPattern* candidate = owned.get();
    lengths.RemoveAll();
    for (int i = 0; i < GetSize(); ++i) lengths.Add(current[static_cast<size_t>(i)]);
    candidate->ResetLengthAll(c, lengths);
    settings->AddResult(candidate);
    static_cast<void>(owned.release());
    candidate->SetSigmaLB();
    ++made;

    c->SetHkPattern(candidate, false);
    AfxGetMainWnd()->SendMessage(WM_COMMAND, kRedrawCommand);
    plat::Ui().PumpMessages();
    if (progress) progress->SetPos(made);
    if (NextOptimizeLengthInfo(settings, current.data(), minimum.data()) == 0) break;
  }
  return settings->GetResArray();
}

// The SERAC method (SERAC工法): the rows that fit at the panel's vertical
// spacing, the trial walk by horizontal-spacing rule (narrowed rows, fixed
// spacings, 1.80 m then 0.90 m, the arbitrary panel) and the design loop.
#include <memory>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/suberi.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg2_loop_run.h"
#include "core/stages/stg2_method_types.h"
#include "core/stages/stg2_thickness_trials.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_niji.h"
#include "facing/check/han_manager.h"
#include "facing/products/data_svl.h"

using namespace stg2;

namespace {

// The pattern number of the arbitrary panel.
constexpr int kArbitraryPanel = 9999;

// Refers to the panel data held by the case itself, not a copy. It dereferences c, so callers test
// c first.
const CDataSvl& Panel(CCase* c) { return c->GetHanManager()->m_Jouken.m_Niji.m_Svl; }

}  // namespace

int CStg2Engine::GetEnableDasetuCountSVL(CCase* c, double v) { return RowsOnAreas(c, v, 3); }

// Counts rows at a vertical spacing of 1.2 m, or at the arbitrary panel's own spacing under rule 4
// when one is set. The count is also stored in SeracEnableRows, which the trial walk and the early
// stop depend on.
int CStg2Engine::GetEnableDasetuCountSVL(CCase* c) {
  double v = 1.2;
  if (c && Incident.SeracRule == 4 && Panel(c).GetTateKankaku() != NO_VALUE) v = Panel(c).GetTateKankaku();
  Incident.SeracEnableRows = GetEnableDasetuCountSVL(c, v);
  return Incident.SeracEnableRows;
}

// Advances the trial like an odometer: the innermost wheel is the number of narrowed rows under
// rules 0 and 1, otherwise the horizontal spacing; then come length and angle. When the angle
// wheel carries too, DanIdx reaches 1 and the walk ends.
bool CStg2Engine::GetNextPatternSerac(int* pattern, int* rows, int* narrowed, double* angle, double* length) {
  const int rule = Incident.SeracRule;
  const bool narrowing = rule == 0 || rule == 1;
  // One more than the row count, because narrowing no row is a trial as well: 5 rows give the six
  // trials 0 to 5.
  const int narrowCount = narrowing ? Incident.SeracEnableRows + 1 : 1;
  const int patterns = GetPatternSize(99, kMethodSerac);
  const int angles = GetPatternSize(2, kMethodSerac);
  const int lengths = GetPatternSize(3, kMethodSerac);
  // Translates a wheel position into a pattern number. Under rule 2 with only the second spacing
  // flagged, the list is {1}, so position 0 yields pattern 1.
  int list[2] = {-1, -1};
  int listSize = 0;
  if (narrowing) {
    list[listSize++] = 0;
  } else if (rule == 2) {
    if (Incident.PatternSerac[0].flag) list[listSize++] = 0;
    if (Incident.PatternSerac[1].flag) list[listSize++] = 1;
  } else if (rule == 3) {
    list[listSize++] = 0;
    list[listSize++] = 1;
  } else if (rule == 4) {
    list[listSize++] = kArbitraryPanel;
  }
  // Each wheel carries when it reaches its count or stands past it (an early
  // stop sets a counter to its count).
  bool carry = false;
  if (narrowing) {
    if (++ExtraIdx >= narrowCount) {
      ExtraIdx = 0;
      carry = true;
    }
  } else if (++KankakuIdx >= patterns) {
    KankakuIdx = 0;
    carry = true;
  }
  if (carry && ++NagasaIdx >= lengths) {
    NagasaIdx = 0;
    if (++KakudoIdx >= angles) {
      KakudoIdx = 0;
      ++DanIdx;
    }
  }
  if (narrowed) *narrowed = narrowing ? ExtraIdx : -1;
  // A position without a list entry gives −1, which CalcLoopSerac skips without building anything.
  if (pattern) *pattern = KankakuIdx >= 0 && KankakuIdx < patterns && KankakuIdx < listSize ? list[KankakuIdx] : -1;
  if (rows) *rows = Incident.SeracEnableRows;
  if (angle) *angle = GetAnglePtrn(KakudoIdx);
  if (length) *length = GetNagasaPtrn(NagasaIdx);
  return DanIdx < 1;
}

// Gives the first narrowed rows the tighter horizontal spacing, counted from the start of the
// arrangement or, under rule 1, from its end. With 5 rows and narrowed = 2, rule 1 changes rows 4
// and 3, any other rule rows 0 and 1. A narrowed of −1 means the rule does not narrow.
void CStg2Engine::NarrowSeracRows(CCase* c, CHokyoPattern* p, int narrowed) {
  if (!c || !p || narrowed == -1 || c->GetKohoType() != kMethodSerac) return;
  const int size = p->GetSize();
  const double narrow = Incident.PatternSerac[1].x;
  for (int k = 0; k < narrowed && k < size; ++k) {
    CHokyozai* row = p->GetHokyozaiPtr(Incident.SeracRule == 1 ? size - 1 - k : k);
    if (row) row->SetSuiheiKankaku(narrow);
  }
}

CHokyoPattern* CStg2Engine::CreatePatternSerac(CCase* c, KikakuPac* pac, CDPoint spacings, int rows, double angle,
                                               double length, int narrowed) {
  // The point carries spacings, not a position: x is horizontal and y vertical.
  return BuildPattern(c, pac, spacings.x, spacings.y, rows, angle, length, true, narrowed);
}

CHokyoResArray* CStg2Engine::CalcLoopSerac(ViewInf* view, CCase* c, CKikaku* catalogue) {
  if (!c) return ResultArray;
  // Called for its side effect: the walk below reads the stored row count.
  GetEnableDasetuCountSVL(c);
  Stg2LoopRun run(this, view, c);
  if (!run.Begin(static_cast<long long>(GetPatternSizeTotal(kMethodSerac)) * GetKikakuPatternSizeTotal(catalogue)))
    return ResultArray;
  CSpSuberi* surfaces[3] = {c->GetSuberiST1(0), c->GetSuberiST1(1), c->GetSuberiST1(2)};
  // An earthquake case without slip B designs B on slip A.
  const bool quake = c->IsQuake() != 0;
  if (quake && !c->IsKasetu() && surfaces[0] && !surfaces[1]) surfaces[1] = surfaces[0];
  const int nSurf = c->IsRepeatCase() ? 3 : 1;
  const bool facing = c->IsHanCalc(2, 1) != 0;
  const int nThick = run.Prepare(surfaces, facing, true);
  const int rule = Incident.SeracRule;
  KikakuPac spec;
  while (!run.Cancelled() && GetNextKikaku(catalogue, nullptr, &spec)) {
    if (!IsAbleToCalc(&spec)) break;
    ResetPattern(kMethodSerac, rule);
    int pattern = -1;
    int rows = 0;
    int narrowed = -1;
    double angle = NO_VALUE;
    double length = NO_VALUE;
    while (!run.Cancelled() && GetNextPatternSerac(&pattern, &rows, &narrowed, &angle, &length)) {
      CDPoint spacings;
      if (pattern == kArbitraryPanel)
        spacings = CDPoint(Panel(c).GetSuiheiKankaku(), Panel(c).GetTateKankaku());
      else if (pattern == 0 || pattern == 1)
        spacings = CDPoint(Incident.PatternSerac[pattern].x, Incident.PatternSerac[pattern].y);
      else
        continue;
      // Shared by the two lambdas: build writes the check results and passes reads them. They are
      // zeroed on each build so that one thickness candidate does not inherit the results of the
      // one before.
      double r[3] = {0.0, 0.0, 0.0};
      auto build = [&](int j) -> CHokyoPattern* {
        const HanAtumiItem* item = GetHanAtumi(j);
        // The candidate thickness travels through a member rather than a parameter, so it is set
        // before the arrangement is created. Without a candidate it is 0.
        HanAtusaTrial = item ? item->Atumi : 0.0;
        CHokyoPattern* p = CreatePatternSerac(c, &spec, spacings, rows, angle, length, narrowed);
        if (!p) return nullptr;
        // Deleted if its checks run out of memory.
        std::unique_ptr<CHokyoPattern> owned(p);
        r[0] = r[1] = r[2] = 0.0;
        for (int i = 0; i < nSurf; ++i)
          r[i] = run.Slip(p, i, quake, facing, spacings.x, spacings.y, spec.Kei.m_strName, NO_VALUE, item, false);
        return owned.release();
      };
      auto passes = [&](CHokyoPattern* p) { return run.Passes(r, p); };
      CHokyoPattern* p = TryThicknessCandidates<CHokyoPattern>(nThick, build, passes);
      if (!p) continue;
      if (rule == 0 || rule == 1) p->SetSTypeCount(1);
      run.Keep(p);
      if (p->IsFsOK(c)) {
        // Stops at the fewest narrowed rows that pass. With 5 rows and a pass at 2, ExtraIdx
        // becomes 5, the next step makes it 6, and the walk carries on to the next length.
        if (rule == 0 || rule == 1) ExtraIdx = Incident.SeracEnableRows;
        // Under rule 3 a passing first spacing makes the second unnecessary. Rule 2 has no such
        // stop, so both flagged spacings are tried.
        if (rule == 3) KankakuIdx = 2;
      }
      run.Frame();
    }
  }
  run.Finish();
  return ResultArray;
}

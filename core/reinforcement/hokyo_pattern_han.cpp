// The pattern's side of the facing check: the member rows handed to the
// check, the largest head forces of each slip surface, the three facing
// result sets filled and run, the governing set and what it answers.
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_pac.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/numfix.h"

namespace {

// Construction methods that change the flow.
constexpr int kSerac = 3;
// This method leaves the general path: CalcHanOne hands it to CalcHanOnePwn, and its sets also
// take the TRd, Tsa and Tpa values through SetPwnData before they run.
constexpr int kPowerNet = 9;
// For this method the largest earthquake Td is stored beside the normal one, in m_nNoTdMaxQuake
// and m_dTdMaxQuake.
constexpr int kHalu = 14;
// What the smallest-force searches start from.
constexpr double kHuge = 9e32;

// The examination code of a stage as the load condition of the normal check
// (normal and earthquake checks run the normal one first).
int NormalCondition(int examination) { return examination == 1 ? 0 : examination; }

// A set can hold null entries, so its size alone does not tell whether it has a range; one
// non-null entry is enough.
bool HasRange(const CHanResultArray& set) {
  for (const CHanResult* r : set)
    if (r) return true;
  return false;
}

// Millimetres to metres rounded up to 1 mm; a negative value (none) as it is.
double ToMetres(double mm) { return mm >= 0.0 ? RoundUp(mm / 1000.0, 0.001) : mm; }

}  // namespace

// ---- Forces of the rows ----

double CHokyoPattern::Calc_MaxTd(int condition, int slip, CCase* c, int* row, CHanResultArray* set) {
  // The row is reported counting from 1, and -1 means that no row gave a force. It is written
  // before the early return, so the caller's variable is defined on every path.
  if (row) *row = -1;
  // Emptied before the slip is looked up: a missing slip surface leaves the set without member
  // rows, not with those of an earlier run.
  if (set) set->RemoveAllHokyo();
  double best = NO_VALUE;
  if (!c || !c->GetSuberi(slip)) return best;
  MakeHkKukan(slip, c);
  for (int i = 0; i < GetSize(); ++i) {
    // A row without a beta has no force on this surface. The search relies on NO_VALUE comparing
    // below real forces, and the strict comparison keeps the first of equal rows: Td of 50, 80, 80
    // reports row 2.
    const double td = Calc_Beta(i, slip, c) == NO_VALUE ? NO_VALUE : Calc_Td(i, condition, slip, c);
    if (best < td) {
      best = td;
      if (row) *row = i + 1;
    }
    if (!set) continue;
    const CHokyozai* h = GetHokyozaiPtr(i);
    const KikakuPac* spec = h->GetKikakuPacPtr();
    const PartsPac* parts = h->GetPartsPacPtr();
    double dist = NO_VALUE;
    const int range = c->GetStg2EnginePtr()->GetHanAreaID(c, this, i, &dist);
    // The specification's drilled diameter, else the row's own (mm to m).
    const double drilled = spec && spec->Kei.m_dSakkou != NO_VALUE ? spec->Kei.m_dSakkou : h->GetSakkou();
    // The missing mark must not be divided, or later comparisons with NO_VALUE would fail. A
    // diameter of 90 mm becomes 0.09 m.
    const double hole = drilled != NO_VALUE ? drilled / 1000.0 : NO_VALUE;
    // An entry is added for every row, also one without a Td, so that entry i of m_aHokyo stays
    // member row i. Calc_MaxTRd and Calc_TdtoHan find their entries by that index.
    auto out = std::make_unique<CHanHokyo>();
    out->SetData(spec ? spec->Zai.m_strName : CString(), spec ? spec->Kei.m_strName : CString(),
                 parts ? parts->Zai.m_strName : CString(), parts ? h->GetPartsPacIndex() : -1, dist,
                 h->GetSuiheiKankaku(), h->GetSita(), hole, GetLength(i), td, range, condition);
    // Released only after Add has taken the pointer, so the entry is still freed if Add throws.
    set->m_aHokyo.Add(out.get());
    out.release();
  }
  return best;
}

// Finds the largest TRd in the way Calc_MaxTd finds the largest Td, but with a set it only
// completes existing entries. Calc_MaxTd must have filled the same set for the same slip first.
double CHokyoPattern::Calc_MaxTRd(int condition, int slip, CCase* c, int* row, CHanResultArray* set) {
  if (row) *row = -1;
  double best = NO_VALUE;
  if (!c || !c->GetSuberi(slip)) return best;
  MakeHkKukan(slip, c);
  for (int i = 0; i < GetSize(); ++i) {
    const double beta = Calc_Beta(i, slip, c);
    const double trd = beta == NO_VALUE ? NO_VALUE : Calc_TRd(i, condition, slip, c);
    if (best < trd) {
      best = trd;
      if (row) *row = i + 1;
    }
    // The maximum above still counts this row; only the writing is skipped when the set has no
    // entry for it.
    if (!set || i >= set->m_aHokyo.GetSize()) continue;
    const double t2pa = Calc_T2pa(i, condition, slip, c);
    // T2pa and Tpa are passed on only for a row with a positive T2pa and a beta; otherwise both go
    // in as NO_VALUE, while Tsa is given regardless.
    const bool anchored = t2pa > 0.0 && beta != NO_VALUE;
    set->m_aHokyo.GetAt(i)->SetDataZai(trd, anchored ? t2pa : NO_VALUE, Calc_Tsa(i, condition, c),
                                       anchored ? Calc_Tpa(i, condition, slip, c) : NO_VALUE,
                                       GetHokyozaiPtr(i)->GetSita(), beta, GetHokyozaiPtr(i)->GetFaiCross(slip, c),
                                       Calc_TRd_Hiki(i, slip, c), Calc_TRd_Sime(i, slip, c));
  }
  return best;
}

// Only rows with a positive T2pa and a beta take part. MakeHkKukan is not called here; in
// SetPwnData this runs after Calc_MaxTRd, which has called it for the same slip.
double CHokyoPattern::Calc_MinTsa(int condition, int slip, CCase* c, int* row) {
  if (row) *row = -1;
  if (!c || !c->GetSuberi(slip)) return NO_VALUE;
  double best = kHuge;
  for (int i = 0; i < GetSize(); ++i) {
    if (!(Calc_T2pa(i, condition, slip, c) > 0.0) || Calc_Beta(i, slip, c) == NO_VALUE) continue;
    const double tsa = Calc_Tsa(i, condition, c);
    // NO_VALUE lies below real forces and would win a search for the smallest, so it is excluded
    // by name.
    if (tsa != NO_VALUE && tsa < best) {
      best = tsa;
      if (row) *row = i + 1;
    }
  }
  return best;
}

double CHokyoPattern::Calc_MinTpa(int condition, int slip, CCase* c, int* row) {
  if (row) *row = -1;
  if (!c || !c->GetSuberi(slip)) return NO_VALUE;
  double best = kHuge;
  for (int i = 0; i < GetSize(); ++i) {
    if (!(Calc_T2pa(i, condition, slip, c) > 0.0) || Calc_Beta(i, slip, c) == NO_VALUE) continue;
    const double tpa = Calc_Tpa(i, condition, slip, c);
    if (tpa != NO_VALUE && tpa < best) {
      best = tpa;
      if (row) *row = i + 1;
    }
  }
  // An untouched start value means that no row qualified, and it is turned back into NO_VALUE so
  // that the huge number does not reach the set as a force.
  return best == kHuge ? NO_VALUE : best;
}

// Writes the earthquake Td (condition 1) into entries that Calc_MaxTd has already made, and adds
// none. Outside stage 2 the slip asked for may be replaced: 6 stays, 3 stays for kHalu, anything
// else becomes 5 if that surface exists and 4 if not. So a kSerac call with 4 at stage 3 reads
// surface 5 when there is one.
void CHokyoPattern::Calc_TdtoHan(int slip, int stage, CCase* c, CHanResultArray* set) {
  if (!c || !set || GetSize() == 0) return;
  if (stage == 2) {
    if (!c->GetSuberi(slip)) return;
  } else if (slip != 6 && !(slip == 3 && c->GetKohoType() == kHalu)) {
    slip = c->GetSuberi(5) ? 5 : 4;
  }
  MakeHkKukan(slip, c);
  for (int i = 0; i < set->m_aHokyo.GetSize() && i < GetSize(); ++i) {
    CHanHokyo* h = set->m_aHokyo.GetAt(i);
    const double quake = Calc_Beta(i, slip, c) == NO_VALUE ? NO_VALUE : Calc_Td(i, 1, slip, c);
    // The normal Td is handed back unchanged, since SetDataTd takes both values together.
    h->SetDataTd(h->m_dTd, quake);
  }
}

// ---- Preparing and running the sets ----

void CHokyoPattern::SetHanResultInfo(CCase* c, int slip) {
  // The slip number is also the index of the set here, unlike at stage 3, where other slips are
  // checked in set 0.
  CHanResultArray* set = GetHanResultArray(slip);
  if (!c || !set) return;
  const int condition = NormalCondition(c->GetKentouNQK(2));
  int row = -1;
  const double td = Calc_MaxTd(condition, slip, c, &row, set);
  int rowQuake = -1;
  double tdQuake = NO_VALUE;
  if (c->IsQuake()) {
    if (c->GetKohoType() == kSerac)
      Calc_TdtoHan(slip, 2, c, set);
    else
      tdQuake = Calc_MaxTd(1, slip, c, &rowQuake, set);
  }
  CHanManager* han = c->GetHanManager();
  set->SetData(&han->m_JoukenCalc, han->m_pDBWaku, han->m_pDBNiji, han->m_pDBFuki, han->m_pDBCjm, han->m_pDBBask,
               row, td, rowQuake, tdQuake);
  set->SetHaikinData("", "", "", m_dTateKankaku, m_dSuiheiKankaku, m_nDansuu, m_dKakudo);
  if (c->GetKohoType() == kPowerNet) SetPwnData(c, condition, slip, slip, GetPr(condition, slip), c->GetDep(slip), true);
}

// The slip the forces come from and the set they go to are separate, because the stage 3 slips 3
// and 6 are both written to set 0. Call it after Calc_MaxTd has filled that set's rows and before
// CalcOne.
void CHokyoPattern::SetPwnData(CCase* c, int condition, int slip, int setIndex, double pr, double depth,
                               bool delta) {
  CHanResultArray& set = m_aryHanResult[setIndex];
  int row = -1;
  const double trd = Calc_MaxTRd(condition, slip, c, &row, &set);
  const double tsa = Calc_MinTsa(condition, slip, c, &row);
  const double tpa = Calc_MinTpa(condition, slip, c, &row);
  // Without delta the average already stored in the set is passed back, so a run at the cursor
  // does not recalculate it.
  set.SetDataPwn(trd, tsa, tpa, delta ? Calc_DeltaAve(slip) : set.m_dDeltaAve, depth, pr, GetDansuuAlpha(slip, c));
}

namespace {

// Stores the largest Td of a set and runs it when a row gave one (or always).
void StoreAndRun(CHanResultArray& set, int row, double td, bool always, int stage, int useMax, int option) {
  // The maximum is stored even when the set is not run, so a set without a Td shows row -1 and
  // NO_VALUE instead of old figures.
  set.m_nNoTdMax = row;
  set.m_dTdMax = td;
  if (always || row != -1) set.CalcOne(stage, useMax, option);
}

// Set 0 becomes a copy of another set, keeping what the user entered in it.
void CopyOverSetZero(CHanResultArray& zero, const CHanResultArray& from, bool quakeEntries) {
  // The assignment below replaces the whole set, so the entries to be kept are read out first and
  // put back after it.
  const double tdAny = zero.m_dTdAny;
  const double tdAnyQuake = zero.m_dTdAnyQuake;
  const double toAny = zero.m_dToAny;
  const int select = zero.m_nSelect;
  if (!zero.m_pJouken) zero.CopyPtrDB(&from);
  zero = from;
  zero.m_dTdAny = tdAny;
  if (quakeEntries) zero.m_dTdAnyQuake = tdAnyQuake;
  zero.m_dToAny = toAny;
  zero.m_nSelect = select;
}

}  // namespace

// At stage 2 of a repeat case the result is the index of the set with the largest Td; the other
// paths of the general methods return 0. For kPowerNet it is the chosen slip, or -1 without a
// choice.
int CHokyoPattern::CalcHanOne(CCase* c, int stage, int useMax, int option) {
  if (!c) return 0;
  const int method = c->GetKohoType();
  if (method == kPowerNet) return CalcHanOnePwn(c, stage, useMax, option);
  const int examination = c->GetKentouNQK(stage);
  const int condition = NormalCondition(examination);
  const bool quake = examination == 1;
  SetStageSettings(c, stage);
  CHanResultArray* sets = m_aryHanResult;
  // The earthquake pass of the HALU method: its largest Td, the rows' Td, stored.
  auto haluQuake = [&](int slip, CHanResultArray& set) {
    int row = -1;
    // No set is passed, because Calc_MaxTd would clear the rows and their normal Td; Calc_TdtoHan
    // then adds the earthquake values beside them.
    const double td = Calc_MaxTd(1, slip, c, &row, nullptr);
    Calc_TdtoHan(slip, stage, c, &set);
    set.m_nNoTdMaxQuake = row;
    set.m_dTdMaxQuake = td;
    return row;
  };
  if (stage == 2 && c->IsRepeatCase()) {
    int slips[3] = {0, 1, 2};
    // With surface 1 missing, set 1 is worked out on surface 0, so it still gets rows and a force.
    if (method == kSerac && quake && c->GetSuberi(0) && !c->GetSuberi(1)) slips[1] = 0;
    int rows[3];
    double tds[3];
    for (int k = 0; k < 3; ++k) tds[k] = Calc_MaxTd(condition, slips[k], c, &rows[k], &sets[k]);
    if (method == kSerac && quake)
      for (int k = 0; k < 3; ++k) Calc_TdtoHan(slips[k], stage, c, &sets[k]);
    for (int k = 0; k < 3; ++k) StoreAndRun(sets[k], rows[k], tds[k], false, stage, useMax, option);
    int governing = 0;
    // Equal forces leave the lower index governing: Td of 100, 120, 120 gives 1. When no set has a
    // force, 0 remains.
    for (int k = 1; k < 3; ++k)
      if (tds[k] > tds[governing]) governing = k;
    if (method == kHalu && quake)
      for (int k = 0; k < 3; ++k)
        if (haluQuake(slips[k], sets[k]) != -1) sets[k].CalcOne(stage, useMax, option);
    // Set 0 takes over the governing set and is run again with its own kept entries. The returned
    // index still names the set it was copied from.
    if (method != kSerac && useMax == 0 && governing != 0) {
      CopyOverSetZero(sets[0], sets[governing], true);
      sets[0].CalcOne(stage, useMax, option);
    }
    return governing;
  }
  if (stage == 2 || stage == 3) {
    const int slip = stage == 2 ? 0 : (method == kSerac ? 4 : 3);
    if (stage == 3 && useMax != 0) {
      // Only the largest Td at the search point; nothing is stored or checked.
      const bool intoSet = method == kSerac || method == kHalu;
      // For kSerac and kHalu the member rows of set 0 are refilled for slip 6 here, while its
      // stored maximum stays as it was.
      int row = -1;
      Calc_MaxTd(condition, 6, c, &row, intoSet ? &sets[0] : nullptr);
      if (method == kHalu && quake) Calc_TdtoHan(6, stage, c, &sets[0]);
      return 0;
    }
    int row = -1;
    const double td = Calc_MaxTd(condition, slip, c, &row, &sets[0]);
    if (method == kSerac && quake) Calc_TdtoHan(slip, stage, c, &sets[0]);
    sets[0].m_nNoTdMax = row;
    sets[0].m_dTdMax = td;
    if (method == kHalu && quake) haluQuake(slip, sets[0]);
    // Unlike in the repeat case, the set is run even when no row gave a Td. At stage 3 a non-zero
    // useMax has already returned above, so 0 is passed.
    if (stage == 2)
      sets[0].CalcOne(stage, useMax, option);
    else
      sets[0].CalcOne(3, 0, option);
  }
  return 0;
}

int CHokyoPattern::CalcHanOnePwn(CCase* c, int stage, int useMax, int option) {
  // A chosen slip outside the three sets is no choice.
  const int chosenSlip = m_nPwnSelect >= 0 && m_nPwnSelect <= 2 ? m_nPwnSelect : -1;
  if (!c) return chosenSlip;
  const int condition = NormalCondition(c->GetKentouNQK(stage));
  SetStageSettings(c, stage);
  CHanResultArray* sets = m_aryHanResult;
  if (stage == 2 && c->IsRepeatCase()) {
    int rows[3];
    double tds[3];
    for (int k = 0; k < 3; ++k) tds[k] = Calc_MaxTd(condition, k, c, &rows[k], &sets[k]);
    // The forces of SetPwnData have to be in the set before StoreAndRun starts the check that
    // follows them.
    for (int k = 0; k < 3; ++k) {
      SetPwnData(c, condition, k, k, GetPr(condition, k), c->GetDep(k), true);
      StoreAndRun(sets[k], rows[k], tds[k], false, stage, useMax, option);
    }
    // No choice falls back to set 0, so nothing is copied, yet -1 is still returned. An
    // m_nPwnSelect of 5 gives chosenSlip -1 and chosen 0.
    const int chosen = chosenSlip == -1 ? 0 : chosenSlip;
    if (useMax == 0 && chosen != 0) {
      CopyOverSetZero(sets[0], sets[chosen], false);
      sets[0].CalcOne(stage, useMax, option);
    }
    return chosenSlip;
  }
  if (stage == 2) {
    int row = -1;
    const double td = Calc_MaxTd(condition, 0, c, &row, &sets[0]);
    SetPwnData(c, condition, 0, 0, GetPr(condition, 0), NO_VALUE, true);
    StoreAndRun(sets[0], row, td, true, stage, useMax, option);
  } else if (stage == 3) {
    int row = -1;
    if (useMax != 0) {
      // Without a set the rows and results of set 0 stay untouched by this call.
      Calc_MaxTd(condition, 6, c, &row, nullptr);
      return chosenSlip;
    }
    const double td = Calc_MaxTd(condition, 3, c, &row, &sets[0]);
    SetPwnData(c, condition, 3, 0, GetPrSt3(condition), c->GetDep(3), true);
    StoreAndRun(sets[0], row, td, true, 3, 0, option);
  }
  return chosenSlip;
}

// Checks the slip at the cursor, number 6, in set 0 and so overwrites that set's rows and maximum.
// The set is run even if no row has a Td.
void CHokyoPattern::CalcHanCurrentCursor(CCase* c) {
  if (!c) return;
  const int examination = c->GetKentouNQK(3);
  const int condition = NormalCondition(examination);
  const bool quake = examination == 1;
  const int method = c->GetKohoType();
  CHanResultArray& set = m_aryHanResult[0];
  int row = -1;
  const double td = Calc_MaxTd(condition, 6, c, &row, &set);
  if (method == kSerac && quake) Calc_TdtoHan(6, 3, c, &set);
  if (method == kHalu && quake) {
    int rowQuake = -1;
    // Passing the set here would wipe the normal Td that the rows received above.
    const double tdQuake = Calc_MaxTd(1, 6, c, &rowQuake, nullptr);
    Calc_TdtoHan(6, 3, c, &set);
    set.m_nNoTdMaxQuake = rowQuake;
    set.m_dTdMaxQuake = tdQuake;
  }
  if (method == kPowerNet) SetPwnData(c, condition, 6, 0, GetPrSt3(condition), c->GetDep(6), false);
  StoreAndRun(set, row, td, true, 3, 1, 0);
}

double CHokyoPattern::CalcHanLoop(int set, int candidate) {
  CHanResultArray* s = GetHanResultArray(set);
  return s ? s->CalcLoop(candidate) : NO_VALUE;
}

// ---- The governing set ----

int CHokyoPattern::GetSuberiNum_MaxTd() {
  // Sets without a range are passed over even if they store a larger Td; -1 is returned when none
  // has one, and callers must test for it before indexing.
  int best = -1;
  for (int k = 0; k < 3; ++k)
    if (HasRange(m_aryHanResult[k]) && (best == -1 || m_aryHanResult[k].m_dTdMax > m_aryHanResult[best].m_dTdMax))
      best = k;
  return best;
}

int CHokyoPattern::GetSuberiNum_MaxTRd() {
  int best = -1;
  for (int k = 0; k < 3; ++k)
    if (HasRange(m_aryHanResult[k]) &&
        (best == -1 || m_aryHanResult[k].m_dTRdMax > m_aryHanResult[best].m_dTRdMax))
      best = k;
  return best;
}

// Picks the set with the largest size, which need not be the one with the largest Td. Sets without
// a size are ignored, and 0 is returned when none has one.
int CHokyoPattern::GetHanSizeMax() {
  double sizes[3];
  double least = 1e300;
  double most = -1e300;
  bool any = false;
  for (int k = 0; k < 3; ++k) {
    sizes[k] = m_aryHanResult[k].GetHanSizeNameMax(nullptr);
    if (sizes[k] == NO_VALUE) continue;
    any = true;
    least = std::min(least, sizes[k]);
    most = std::max(most, sizes[k]);
  }
  if (!any) return 0;
  // Equal sizes decide nothing, so the largest Td does: 300, 300 and none goes by Td, while 200,
  // 300, 300 gives index 1. The -1 of a failed Td search is raised to 0 to stay a usable index.
  if (most - least < 1e-9) return std::max(GetSuberiNum_MaxTd(), 0);
  for (int k = 0; k < 3; ++k)
    if (sizes[k] == most) return k;
  return 0;
}

CString CHokyoPattern::GoverningName(bool product) {
  CString names[3];
  for (int k = 0; k < 3; ++k) {
    if (product)
      m_aryHanResult[k].GetHanKikakuNameMax(&names[k]);
    else
      m_aryHanResult[k].GetHanSizeNameMax(&names[k]);
  }
  const int k = GetHanSizeMax();
  bool pass = true;
  for (CHanResultArray& set : m_aryHanResult)
    if (set.GetAllJudge() != 1) pass = false;
  // A name is given only if all three sets are judged 1; a single other judgement hides it, even
  // when the governing set itself passes.
  if (pass && !names[k].IsEmpty()) return names[k];
  for (const CHanResultArray& set : m_aryHanResult)
    if (HasRange(set) && set.m_dTdMax == NO_VALUE) return "Td なし";
  return "OUT";
}

// The same answer as GoverningName, but from set 0 alone, so sets 1 and 2 cannot change it.
CString CHokyoPattern::SetZeroName(bool product) {
  CHanResultArray& set = m_aryHanResult[0];
  CString name;
  if (product)
    set.GetHanKikakuNameMax(&name);
  else
    set.GetHanSizeNameMax(&name);
  if (set.GetAllJudge() == 1 && !name.IsEmpty()) return name;
  if (HasRange(set) && set.m_dTdMax == NO_VALUE) return "Td なし";
  return "OUT";
}

CString CHokyoPattern::GetHanSizeNameMax() { return GoverningName(false); }
CString CHokyoPattern::GetHanKikakuNameMax() { return GoverningName(true); }
CString CHokyoPattern::GetHanSizeNameOneMax() { return SetZeroName(false); }
CString CHokyoPattern::GetHanKikakuNameOneMax() { return SetZeroName(true); }

// A pattern without a facing check counts as passed. Otherwise the verdict is read from the text,
// so the two strings here must match those GoverningName returns.
bool CHokyoPattern::IsHanOK() {
  if (!IsHan()) return true;
  const CString name = GetHanSizeNameMax();
  return name != "OUT" && name != "Td なし";
}

// The pointer still belongs to the set. It is null without a governing set and may be null with
// one, which is why the callers below test it.
CHanJouken* CHokyoPattern::GoverningConditions() {
  const int k = GetSuberiNum_MaxTd();
  return k == -1 ? nullptr : m_aryHanResult[k].m_pJouken;
}

int CHokyoPattern::IsNiji() {
  const CHanJouken* j = GoverningConditions();
  return j && j->IsNiji() ? 1 : 0;
}

int CHokyoPattern::IsFuki() {
  const CHanJouken* j = GoverningConditions();
  return j && j->IsFuki() ? 1 : 0;
}

int CHokyoPattern::IsCjm() {
  const CHanJouken* j = GoverningConditions();
  return j && j->IsCjm() ? 1 : 0;
}

int CHokyoPattern::IsBask() {
  const CHanJouken* j = GoverningConditions();
  return j && j->IsBask() ? 1 : 0;
}

int CHokyoPattern::IsHanSame() {
  const int k = GetSuberiNum_MaxTd();
  // Without a governing set the ranges count as the same.
  return k == -1 ? 1 : m_aryHanResult[k].IsSame();
}

// ---- Thickness and width of a range ----

CHanResult* CHokyoPattern::GoverningRange(int range) {
  const int k = GetSuberiNum_MaxTd();
  // An index inside the set can still give a null entry, so callers test the result as well.
  if (k == -1 || range < 0 || range >= m_aryHanResult[k].GetSize()) return nullptr;
  return m_aryHanResult[k].GetAt(range);
}

double CHokyoPattern::GetHanAtusa(int range) {
  const CHanResult* r = GoverningRange(range);
  // Rounded up, never down: 80.4 mm becomes 0.081 m.
  return r ? ToMetres(r->GetAtusa()) : NO_VALUE;
}

void CHokyoPattern::GetHanAtusaHaba(int range, double& thickness, double& width, int useProductThickness) {
  // Set first, so that a missing range leaves both outputs as NO_VALUE.
  thickness = width = NO_VALUE;
  const CHanResult* r = GoverningRange(range);
  if (!r) return;
  thickness = r->GetAtusa();
  width = r->GetTate();
  // The unit and ES nets are as wide as their plate; some products are
  // thicker than the part that counts on the face.
  if (const auto* niji = dynamic_cast<const CHanResultNiji*>(r)) {
    const CDataNiji& product = niji->m_Res.Niji;
    // INT_MIN marks a product without this figure; it is turned into NO_VALUE, which ToMetres lets
    // through unchanged.
    if (r->IsNijiUtn() || r->IsNijiEsn()) width = product.IntPrm == INT_MIN ? NO_VALUE : product.IntPrm;
    const bool ownThickness = r->IsNijiLlh() || r->IsNijiHdn() || r->IsNijiKmn() || r->IsNijiPsn() ||
                              r->IsNijiUtn() || r->IsNijiSvl() || r->IsNijiGtf() || r->IsNijiEsn() ||
                              r->IsNijiEgh() || r->IsNijiWds() || r->IsNijiHal();
    if (useProductThickness != 0 && ownThickness) thickness = product.Atusa;
  }
  // Converted last, because the product figures that may have replaced the values above are in
  // millimetres too.
  thickness = ToMetres(thickness);
  width = ToMetres(width);
}

// ---- Housekeeping ----

void CHokyoPattern::RemoveAllHanResult() {
  for (CHanResultArray& set : m_aryHanResult) set.RemoveAll(true);
}

void CHokyoPattern::SetHanArea() {
  for (CHanResultArray& set : m_aryHanResult) set.SetHanArea();
}

void CHokyoPattern::RemakeHanAreaNo() {}

/*
 * Runs the facing results of one case and owns both them and the reinforcement rows. SetData
 * supplies the conditions, databases and largest Td, and SetHanArea fits the rows to the ranges.
 * CalcLoop then tries one product index on every result, while CalcOne calculates the results at a
 * given stage. Judgements and size readers work on what those calculations left behind. The
 * conditions decide which class of result is created, so the pointers must be set before results
 * are read from an archive.
 */
#include "facing/check/han_result_array.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "facing/archive_fields.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_fuki.h"
#include "facing/check/han_result_niji.h"
#include "facing/check/han_result_rtf.h"
#include "facing/check/han_result_waku.h"
#include "platform/core/archive.h"
#include "platform/core/format.h"
#include "facing/products/data_daik.h"
#include "facing/products/data_rtf.h"
#include "facing/products/data_waku.h"
#include "facing/products/han_db_niji.h"

using talverd::Field;

using ResultSlots = CArrayT<CHanResult*>;

CHanResultArray::CHanResultArray() { InitData(); }

CHanResultArray::~CHanResultArray() {
  // Results and rows both belong to this array.
  RemoveAll(true);
  RemoveAllHokyo();
}

void CHanResultArray::InitData() {
  m_pJouken = nullptr;
  m_pDBWaku = nullptr;
  m_pDBNiji = nullptr;
  m_pDBFuki = nullptr;
  m_pDBCjm = nullptr;
  m_pDBBask = nullptr;
  m_nNoTdMax = -1;
  m_dTdMax = NO_VALUE;
  m_dTdAny = NO_VALUE;
  m_nNoTdMaxQuake = -1;
  m_dTdMaxQuake = NO_VALUE;
  m_dTdAnyQuake = NO_VALUE;
  m_dTRdMax = NO_VALUE;
  m_dTsaMin = NO_VALUE;
  m_dTpaMin = NO_VALUE;
  m_dDeltaAve = NO_VALUE;
  m_dDep = NO_VALUE;
  m_nDansuu = 0;
  m_dToAny = NO_VALUE;
  m_dPr = NO_VALUE;
  m_strHaikin1.Empty();
  m_strHaikin2.Empty();
  m_strHaikin3.Empty();
  m_dTateKankaku = NO_VALUE;
  m_dSuiheiKankaku = NO_VALUE;
  m_nHaikin = -1;
  m_dKakudo = NO_VALUE;
  m_dCheckAtusa = NO_VALUE;
  m_nStage = -1;
  m_nSelect = -1;
  // Whatever the array held is deleted as well, so result and row pointers taken from it earlier
  // become invalid.
  RemoveAllHokyo();
  RemoveAll(true);
}

void CHanResultArray::RemoveAll(bool deleteResults) {
  // With false the pointers are only dropped, and the caller must already hold the results to
  // delete them later.
  if (deleteResults)
    for (CHanResult* r : *this) delete r;
  ResultSlots::RemoveAll();
}

void CHanResultArray::RemoveAllHokyo() {
  for (CHanHokyo* h : m_aHokyo) delete h;
  m_aHokyo.RemoveAll();
}

void CHanResultArray::CopyHokyo(const CHanResultArray* other) {
  if (!other || other == this) return;
  // The clones are finished before the old rows go, so an exception while cloning leaves this
  // array as it was.
  std::vector<std::unique_ptr<CHanHokyo>> rows;
  rows.reserve(other->m_aHokyo.vec().size());
  for (const CHanHokyo* h : other->m_aHokyo) rows.push_back(std::make_unique<CHanHokyo>(*h));
  // Room for them first: none is let go of before the array holds it.
  m_aHokyo.vec().reserve(rows.size());
  RemoveAllHokyo();
  for (auto& h : rows) m_aHokyo.Add(h.release());
}

void CHanResultArray::CopyPtrDB(const CHanResultArray* other) {
  if (!other) return;
  m_pJouken = other->m_pJouken;
  m_pDBWaku = other->m_pDBWaku;
  m_pDBNiji = other->m_pDBNiji;
  m_pDBFuki = other->m_pDBFuki;
  m_pDBCjm = other->m_pDBCjm;
  m_pDBBask = other->m_pDBBask;
}

void CHanResultArray::CopyHanData(const CHanResultArray* other) {
  if (!other || other == this) return;
  std::vector<std::unique_ptr<CHanResult>> copies;
  copies.reserve(other->vec().size());
  for (const CHanResult* source : *other) {
    // An empty slot is copied as an empty slot, so slot numbers stay the same in both arrays.
    if (!source) {
      copies.emplace_back();
      continue;
    }
    // Without conditions the kind of the source result stands in for ours.
    const int kind = m_pJouken ? m_pJouken->GetHanType() : source->WhatKind();
    std::unique_ptr<CHanResult> r(CHanResult::CreateHanResult(kind));
    // The assignment below copies data only, so the copy gets its pointers here, and they are this
    // array's, not the source's.
    r->SetData(m_pJouken, m_pDBWaku, m_pDBNiji, m_pDBFuki, m_pDBCjm, m_pDBBask);
    *r = *source;
    copies.push_back(std::move(r));
  }
  // The old results go only once every copy exists.
  RemoveAll(true);
  for (auto& r : copies) {
    // Add comes before release, so the result still has an owner if Add throws.
    Add(r.get());
    static_cast<void>(r.release());
  }
}

void CHanResultArray::CopyValues(const CHanResultArray& other) {
  // Pointers, results and rows have their own copy methods; m_dCheckAtusa keeps this array's
  // value.
  m_nStage = other.m_nStage;
  m_nNoTdMax = other.m_nNoTdMax;
  m_dTdMax = other.m_dTdMax;
  m_dTdAny = other.m_dTdAny;
  m_nNoTdMaxQuake = other.m_nNoTdMaxQuake;
  m_dTdMaxQuake = other.m_dTdMaxQuake;
  m_dTdAnyQuake = other.m_dTdAnyQuake;
  m_dTRdMax = other.m_dTRdMax;
  m_dTsaMin = other.m_dTsaMin;
  m_dTpaMin = other.m_dTpaMin;
  m_dDeltaAve = other.m_dDeltaAve;
  m_dDep = other.m_dDep;
  m_nDansuu = other.m_nDansuu;
  m_dToAny = other.m_dToAny;
  m_dPr = other.m_dPr;
  m_strHaikin1 = other.m_strHaikin1;
  m_strHaikin2 = other.m_strHaikin2;
  m_strHaikin3 = other.m_strHaikin3;
  m_dTateKankaku = other.m_dTateKankaku;
  m_dSuiheiKankaku = other.m_dSuiheiKankaku;
  m_nHaikin = other.m_nHaikin;
  m_dKakudo = other.m_dKakudo;
  m_nSelect = other.m_nSelect;
}

CHanResultArray& CHanResultArray::operator=(const CHanResultArray& other) {
  if (this == &other) return *this;
  CopyValues(other);
  // The pointers are not assigned. The copied results are bound to those this array already has,
  // so call CopyPtrDB beforehand if the other array's are wanted.
  CopyHanData(&other);
  CopyHokyo(&other);
  return *this;
}

void CHanResultArray::SetData(CHanJouken* jouken, CHanDBWaku* waku, CHanDBNiji* niji, CHanDBFuki* fuki,
                              CHanDBCjm* cjm, CHanDBBask* bask, int noTdMax, double tdMax, int noTdMaxQuake,
                              double tdMaxQuake) {
  // Results already in the array keep the pointers from their own SetData call.
  m_pJouken = jouken;
  m_pDBWaku = waku;
  m_pDBNiji = niji;
  m_pDBFuki = fuki;
  m_pDBCjm = cjm;
  m_pDBBask = bask;
  m_nNoTdMax = noTdMax;
  m_dTdMax = tdMax;
  m_nNoTdMaxQuake = noTdMaxQuake;
  m_dTdMaxQuake = tdMaxQuake;
}

void CHanResultArray::SetHaikinData(const CString& haikin1, const CString& haikin2, const CString& haikin3,
                                    double tateKankaku, double suiheiKankaku, int haikin, double kakudo) {
  m_strHaikin1 = haikin1;
  m_strHaikin2 = haikin2;
  m_strHaikin3 = haikin3;
  m_dTateKankaku = tateKankaku;
  m_dSuiheiKankaku = suiheiKankaku;
  m_nHaikin = haikin;
  m_dKakudo = kakudo;
}

void CHanResultArray::SetDataPwn(double TRdMax, double TsaMin, double TpaMin, double DeltaAve, double Dep,
                                 double Pr, int dansuu) {
  m_dTRdMax = TRdMax;
  m_dTsaMin = TsaMin;
  m_dTpaMin = TpaMin;
  m_dDeltaAve = DeltaAve;
  m_dDep = Dep;
  m_dPr = Pr;
  m_nDansuu = dansuu;
}

void CHanResultArray::SetHanArea() {
  for (CHanResult* r : *this) {
    if (!r) continue;
    // Both overhangs start at the full range length and shrink to the nearest row. With length 5.0
    // and rows at 1.0 and 3.5, hariU becomes 1.0 and hariD 5.0 - 3.5 = 1.5. A range without rows
    // keeps the full length for both.
    double hariU = r->m_dAreaL;
    double hariD = r->m_dAreaL;
    int count = 0;
    for (const CHanHokyo* h : m_aHokyo) {
      // Rows belong to a range by its number, not by the slot the result sits in.
      if (h->m_nAreaNo != r->m_nAreaNo) continue;
      ++count;
      if (h->m_dAreaPos < hariU) hariU = h->m_dAreaPos;
      const double below = r->m_dAreaL - h->m_dAreaPos;
      if (below < hariD) hariD = below;
    }
    r->m_nHokyoNum = count;
    r->m_dHariU = hariU;
    r->m_dHariD = hariD;
  }
}

int CHanResultArray::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    // The bar arrangement set by SetHaikinData, m_dPr, m_nSelect and the rows are not part of this
    // block.
    Field(ar, m_nStage);
    Field(ar, m_nNoTdMax);
    Field(ar, m_dTdMax);
    Field(ar, m_dTdAny);
    Field(ar, m_nNoTdMaxQuake);
    Field(ar, m_dTdMaxQuake);
    Field(ar, m_dTdAnyQuake);
    Field(ar, m_dTRdMax);
    Field(ar, m_dTsaMin);
    Field(ar, m_dTpaMin);
    Field(ar, m_dDeltaAve);
    Field(ar, m_dDep);
    Field(ar, m_nDansuu);
    Field(ar, m_dToAny);
    int slots = GetSize();
    Field(ar, slots);
    for (CHanResult* r : *this) {
      // The flag records empty slots, so the slot positions survive a save and load.
      int present = r ? 1 : 0;
      Field(ar, present);
      if (r) r->Serialize(ar, version);
    }
    return 1;
  }

  // Read into a scratch array with our pointers and values, so that a failed
  // read leaves this array untouched and what an old file lacks keeps its value.
  CHanResultArray read;
  read.CopyPtrDB(this);
  read.CopyValues(*this);
  if (version >= 370) {
    Field(ar, read.m_nStage);
    Field(ar, read.m_nNoTdMax);
    Field(ar, read.m_dTdMax);
  }
  Field(ar, read.m_dTdAny);
  // A file of version 1208 has the quake Td but not its row number, which then keeps its present
  // value.
  if (version >= 1209) Field(ar, read.m_nNoTdMaxQuake);
  if (version >= 1208) {
    Field(ar, read.m_dTdMaxQuake);
    Field(ar, read.m_dTdAnyQuake);
  }
  if (version >= 804) {
    Field(ar, read.m_dTRdMax);
    Field(ar, read.m_dTsaMin);
    Field(ar, read.m_dTpaMin);
    Field(ar, read.m_dDeltaAve);
    Field(ar, read.m_dDep);
    Field(ar, read.m_nDansuu);
    Field(ar, read.m_dToAny);
  }
  const bool presenceFlags = version >= 415;
  // A slot takes at least its presence int, or before 415 a base result block.
  const int slots = ar.CheckCount(ar.ReadInt(), presenceFlags ? 4 : 32);
  for (int i = 0; i < slots; ++i) {
    if (presenceFlags) {
      const int present = ar.ReadInt();
      if (present == 0) {
        read.Add(nullptr);
        continue;
      }
      if (present != 1) CArchive::ThrowBadSchema("facing result slot flag out of range");
    }
    // The archive does not say which class a slot has; that comes from the conditions. An array
    // with only empty slots can be read without them.
    if (!m_pJouken) CArchive::ThrowBadSchema("facing results read without their conditions");
    std::unique_ptr<CHanResult> r(CHanResult::CreateHanResult(m_pJouken->GetHanType()));
    r->SetData(m_pJouken, m_pDBWaku, m_pDBNiji, m_pDBFuki, m_pDBCjm, m_pDBBask);
    r->m_nAreaNo = i;
    read.Add(r.get());
    // The scratch array already holds the result, so if Serialize throws, its destructor deletes
    // it.
    r.release()->Serialize(ar, version);
  }

  // Up to here this array is unchanged; from here on the values read replace its own.
  CopyValues(read);
  // This must come before the swap: the scratch array then receives an empty list and deletes
  // nothing when it ends.
  RemoveAll(true);
  // The results read change hands whole: adding them one by one could run
  // out of memory with both arrays holding some of them.
  vec().swap(read.vec());
  // Results are calculated again at the stage just read; files before 370 carry no stage and skip
  // this.
  if (version >= 370) CalcOne(m_nStage, 0, 0);
  return 1;
}

double CHanResultArray::GetTd(int quake) const {
  if (!m_pJouken) return NO_VALUE;
  // Selector 0 picks the largest calculated Td, any other value the Td entered. Normal and quake
  // cases have separate selectors.
  if (quake == 0) return m_pJouken->GetSenTd(m_nStage, 0) == 0 ? m_dTdMax : m_dTdAny;
  return m_pJouken->GetSenTd(m_nStage, quake) == 0 ? m_dTdMaxQuake : m_dTdAnyQuake;
}

CString CHanResultArray::GetNo(const CString& format, int quake) const {
  if (!m_pJouken) return "";
  // An entered Td does not come from a row, so there is no number to show.
  if (m_pJouken->GetSenTd(m_nStage, quake) != 0) return "";
  // Rows count from 1: no row gave the largest Td (none crossed the slip, or
  // the Td was stored without its row) and there is no number to show.
  const int row = quake == 0 ? m_nNoTdMax : m_nNoTdMaxQuake;
  return row >= 1 ? Format(format.c_str(), row) : CString();
}

double CHanResultArray::CalcTo(int quake) const {
  if (!m_pJouken) return NO_VALUE;
  // CalcLoop and CalcOne take the same path from Td through CalcTd_Dash to To.
  return m_pJouken->CalcTo(m_pJouken->CalcTd_Dash(GetTd(quake)));
}

CHanResult* CHanResultArray::GetSelectResult() const {
  // m_nSelect starts at -1, which gives null; a valid number can also lead to an empty slot.
  if (m_nSelect < 0 || m_nSelect >= GetSize()) return nullptr;
  return GetAt(m_nSelect);
}

int CHanResultArray::GetHokyoNumTRdMax() const {
  // The result is an index from 0, or -1 without rows; of equal values the first row wins.
  int best = -1;
  for (int i = 0; i < m_aHokyo.GetSize(); ++i)
    if (best < 0 || m_aHokyo.GetAt(i)->m_dTRd > m_aHokyo.GetAt(best)->m_dTRd) best = i;
  return best;
}

void CHanResultArray::GetDanCountBySuihei(double s1, double s2, double /*s3*/, CUIntArray& c1, CUIntArray& c2,
                                          CUIntArray& c3) const {
  c1.RemoveAll();
  c2.RemoveAll();
  c3.RemoveAll();
  // The arrays are sized by the highest range number so that it can index them directly. Rows in
  // ranges 0, 0 and 2 give n = 2 and three entries, with nothing counted for range 1.
  int n = -1;
  for (const CHanHokyo* h : m_aHokyo)
    if (h->m_nAreaNo > n) n = h->m_nAreaNo;
  if (n < 0) return;
  c1.SetSize(n + 1);
  c2.SetSize(n + 1);
  c3.SetSize(n + 1);
  for (const CHanHokyo* h : m_aHokyo) {
    if (h->m_nAreaNo < 0) continue;
    // The comparison is exact, so a spacing must be the very same value as s1 or s2. Everything
    // else counts in c3, and the third spacing itself is not consulted.
    if (h->m_dSuihei == s1)
      ++c1[h->m_nAreaNo];
    else if (h->m_dSuihei == s2)
      ++c2[h->m_nAreaNo];
    else
      ++c3[h->m_nAreaNo];
  }
}

bool CHanResultArray::HasResults() const {
  for (const CHanResult* r : *this)
    if (r) return true;
  return false;
}

// ---- Size selection ----

namespace {

// A candidate's size in metres against the size the caller requires; with no
// size required every candidate is refused (the caller always sets one).
bool SizeMatches(double required, double sizeMm) {
  if (required == NO_VALUE || sizeMm == NO_VALUE) return false;
  // The tolerance absorbs the rounding of the division: 300 mm matches a required 0.3.
  return std::fabs(required - sizeMm / 1000.0) <= 1e-9;
}

}  // namespace

// A failure does not stop the loop, so every result ends up calculated with the same candidate.
bool CHanResultArray::AllPassWith(const std::function<void(CHanResult*)>& calc) {
  bool pass = true;
  for (CHanResult* r : *this) {
    if (!r) continue;
    calc(r);
    if (r->GetAllJudge(nullptr) == 0) pass = false;
  }
  return pass;
}

double CHanResultArray::CalcLoop(int index) {
  // GetTd looks up its selector by stage, so the stage must be set first.
  m_nStage = 2;
  const double td = GetTd(0);
  // GetTd also gives NO_VALUE without conditions, so this return protects the uses of m_pJouken
  // below.
  if (td == NO_VALUE) return NO_VALUE;
  const double tdDash = m_pJouken->CalcTd_Dash(td);
  const double to = m_pJouken->CalcTo(tdDash);
  if (m_pJouken->IsWaku()) return CalcLoopWaku(to, tdDash, index);
  if (m_pJouken->IsDaik()) return CalcLoopDaik(to, tdDash, index);
  if (m_pJouken->IsRtf()) return CalcLoopRtf(to, tdDash, index);
  // Kind 37 is asked ahead of IsNiji, so it does not reach CalcLoopNiji; its row follows from the
  // horizontal spacing and index is not used.
  if (m_pJouken->GetKindHan() == 37) return CalcLoopHal(to, tdDash);
  if (m_pJouken->IsNiji()) return CalcLoopNiji(to, tdDash, index);
  // Sprayed, long-life and Bask facings choose their own product and pass.
  for (CHanResult* r : *this)
    if (r) r->CalcLoop(to, tdDash);
  return m_dCheckAtusa;
}

double CHanResultArray::CalcLoopWaku(double to, double tdDash, int index) {
  if (index < 0 || index >= CAryWaku::kRows) return NO_VALUE;
  const CDataWaku* section = m_pJouken->m_Waku.GetDataWaku(index);
  // A valid row must also be marked as a candidate through m_bKentou.
  if (!section || !section->IsValid(m_pJouken->m_Waku.m_nHaitiMode) || section->m_bKentou == 0) return NO_VALUE;
  if (!SizeMatches(m_dCheckAtusa, section->m_dB)) return NO_VALUE;
  // Success returns the required size itself. NO_VALUE stands for a bad index, a row that is no
  // candidate, a different size or a failed judgement alike.
  return AllPassWith([&](CHanResult* r) { r->CalcSame(to, tdDash, index); }) ? m_dCheckAtusa : NO_VALUE;
}

double CHanResultArray::CalcLoopDaik(double to, double tdDash, int index) {
  if (index < 0 || index >= CAryDaik::kRows) return NO_VALUE;
  const CDataDaik* section = m_pJouken->m_Daik.GetDataDaik(index);
  if (!section || !section->IsValid(m_pJouken->m_Daik.m_nHaitiMode) || section->m_bKentou == 0) return NO_VALUE;
  // For this kind the required size is compared with m_dTateHaba.
  if (!SizeMatches(m_dCheckAtusa, section->m_dTateHaba)) return NO_VALUE;
  return AllPassWith([&](CHanResult* r) { r->CalcSame(to, tdDash, index); }) ? m_dCheckAtusa : NO_VALUE;
}

double CHanResultArray::CalcLoopRtf(double to, double tdDash, int index) {
  if (index < 0 || index >= CAryRtf::kRows) return NO_VALUE;
  const CDataRtf* section = m_pJouken->m_Rtf.GetDataRtf(index);
  if (!section || !section->IsValid() || section->m_bKentou == 0) return NO_VALUE;
  // For this kind the required size is compared with m_dYukouHaba.
  if (!SizeMatches(m_dCheckAtusa, section->m_dYukouHaba)) return NO_VALUE;
  return AllPassWith([&](CHanResult* r) { r->CalcSame(to, tdDash, index); }) ? m_dCheckAtusa : NO_VALUE;
}

double CHanResultArray::CalcLoopNiji(double to, double tdDash, int index) {
  const int kind = m_pJouken->GetKindHan();
  // A custom product of kind 22 comes from the conditions, not from the database, yet its use flag
  // is still tested.
  const bool custom = kind == 22 && m_pJouken->m_Niji.m_Svl.Custom != 0;
  if (m_pJouken->m_Use.GetFlag(kind, index) == 0) return NO_VALUE;
  CDataNiji product;
  if (custom)
    product = static_cast<const CDataNiji&>(m_pJouken->m_Niji.m_Svl);
  else if (m_pDBNiji)
    product = m_pDBNiji->GetNijiData(kind, index);
  if (m_dCheckAtusa != NO_VALUE && !SizeMatches(m_dCheckAtusa, product.GetNoriAtusa())) return NO_VALUE;
  // The IsNijiPwn kind works from the values given to SetDataPwn, so that call has to come first;
  // the others work from To and the reduced Td.
  const bool pass = AllPassWith([&](CHanResult* r) {
    if (r->IsNijiPwn())
      r->CalcSamePwn(m_dTRdMax, m_dTsaMin, m_dTpaMin, m_dDeltaAve, m_dDep, index);
    else if (custom)
      r->CalcSameSvlCustom(to, tdDash);
    else
      r->CalcSame(to, tdDash, index);
  });
  return pass ? m_dCheckAtusa : NO_VALUE;
}

double CHanResultArray::CalcLoopHal(double to, double tdDash) {
  // The half panel (row 1) goes with a horizontal spacing of 0.9 m.
  const int row = m_dSuiheiKankaku != NO_VALUE && std::fabs(m_dSuiheiKankaku - 0.9) < 1e-5 ? 1 : 0;
  // Any other spacing, an unset one included, uses row 0.
  return AllPassWith([&](CHanResult* r) { r->CalcSame(to, tdDash, row); }) ? m_dCheckAtusa : NO_VALUE;
}

// ---- One case ----

void CHanResultArray::CalcOne(int stage, int useMax, int option) {
  if (!m_pJouken) return;
  m_nStage = stage;
  const int saved = m_pJouken->GetSenTd(stage, 0);
  // Selector 0 makes GetTd below return the largest calculated Td even if the user entered one.
  if (useMax != 0) m_pJouken->SetSenTd(0, stage, 0);
  const double td = GetTd(0);
  const double tdDash = m_pJouken->CalcTd_Dash(td);
  const double to = m_pJouken->CalcTo(tdDash);
  const bool frame = m_pJouken->IsWaku() || m_pJouken->IsDaik() || m_pJouken->IsRtf();
  if (frame) {
    // An empty slot fails all three casts and is passed over.
    for (CHanResult* r : *this) {
      // A result of another class than the conditions' kind is left alone.
      if (auto* waku = dynamic_cast<CHanResultWaku*>(r)) {
        if (m_pJouken->IsWaku()) waku->CalcWaku(to, tdDash, 0, option);
      } else if (auto* daik = dynamic_cast<CHanResultDaik*>(r)) {
        if (m_pJouken->IsDaik()) daik->CalcDaik(to, tdDash, 0, option);
      } else if (auto* rtf = dynamic_cast<CHanResultRtf*>(r)) {
        if (m_pJouken->IsRtf()) rtf->CalcRtf(to, tdDash, 0, option);
      }
    }
  } else {
    // GetTo reads the first result, so its value is fixed before the loop recalculates that
    // result.
    const double toPwn = m_pJouken->IsNijiPwn() ? GetTo() : NO_VALUE;
    for (CHanResult* r : *this) {
      if (!r) continue;
      // A result of another class than the conditions' kind is left alone.
      if (auto* niji = dynamic_cast<CHanResultNiji*>(r)) {
        if (m_pJouken->IsNijiPwn())
          niji->CalcNijiPwn(toPwn, m_dTsaMin, m_dTpaMin, m_dDeltaAve, m_dDep, 0, option);
        else if (m_pJouken->IsNiji())
          niji->CalcNiji(to, tdDash, 0, option);
      } else if (auto* fuki = dynamic_cast<CHanResultFuki*>(r)) {
        if (m_pJouken->IsFuki()) fuki->CalcFuki(0, option);
      } else if (auto* cjm = dynamic_cast<CHanResultCjm*>(r)) {
        if (m_pJouken->IsCjm()) cjm->CalcCjm(0, option);
      } else if (auto* bask = dynamic_cast<CHanResultBask*>(r)) {
        if (m_pJouken->IsBask()) bask->CalcBask(0, option);
      }
    }
  }
  // The conditions outlive this call, so the user's selector goes back; a return added above this
  // line would have to restore it too.
  if (useMax != 0) m_pJouken->SetSenTd(saved, stage, 0);
}

// ---- Judgements and readers ----

int CHanResultArray::GetAllJudge() {
  // An array with nothing in it counts as passing.
  if (!HasResults()) return 1;
  for (CHanResult* r : *this)
    if (r && r->GetAllJudge(&m_aHokyo) != 1) return 0;
  if (!m_pJouken) return 1;
  // For this kind the rows must pass as well: one row whose parameters come back as 0 fails the
  // whole case.
  if (m_pJouken->IsNijiSvl()) {
    for (CHanHokyo* h : m_aHokyo) {
      // Each row gets this array's database just before its parameters are calculated.
      h->m_pDBNiji = m_pDBNiji;
      sHanParamSVL p;
      if (h->GetParameterSVL(m_pJouken, p) == 0) return 0;
    }
  } else if (m_pJouken->IsNijiHal()) {
    // Range number -1 takes the rows of all ranges, here for the normal and the quake Td together.
    if (GetJudgeHalArea(-1, 1, 1) != 1) return 0;
  }
  return 1;
}

int CHanResultArray::GetJudgeHalArea(int areaNo, int normal, int quake) {
  // A case that was not asked for is handed to the rows as NO_VALUE.
  const double tdNormal = normal == 1 ? GetTd(0) : NO_VALUE;
  const double tdQuake = quake == 1 ? GetTd(1) : NO_VALUE;
  for (CHanHokyo* h : m_aHokyo) {
    if (areaNo != -1 && h->m_nAreaNo != areaNo) continue;
    h->m_pDBNiji = m_pDBNiji;
    sHanParamHal p;
    if (h->GetParameterHal(m_pJouken, p, tdNormal, tdQuake) == 0) return 0;
  }
  return 1;
}

double CHanResultArray::GetTo() {
  if (!m_pJouken) return NO_VALUE;
  // With selector 1 the entered To is used. Otherwise To comes from m_dTRdMax through the first
  // result, which needs a positive m_nDansuu and an existing m_pResPwn.
  if (m_pJouken->GetSenTo(m_nStage) == 1) return m_dToAny;
  if (GetSize() == 0 || !GetAt(0) || m_nDansuu <= 0) return NO_VALUE;
  const auto* niji = dynamic_cast<const CHanResultNiji*>(GetAt(0));
  if (!niji || !niji->m_pResPwn) return NO_VALUE;
  return niji->m_pResPwn->GetTo(m_dTRdMax);
}

int CHanResultArray::GetHanSizeMax() {
  int best = -1;
  // The first range with rows is taken whatever its value, so this start value does not affect the
  // choice.
  double bestValue = 0.0;
  for (int i = 0; i < GetSize(); ++i) {
    const CHanResult* r = GetAt(i);
    // A range without rows has no say in the largest size.
    if (!r || r->m_nHokyoNum < 1) continue;
    const double v = r->GetHanSizeMaxPrm();
    if (best < 0 || v >= bestValue) {  // the later of equal values
      best = i;
      bestValue = v;
    }
  }
  return best;
}

double CHanResultArray::GetHanSizeNameMax(CString* name) {
  const int i = GetHanSizeMax();
  // Without a range that has rows, the caller's name is left as it was.
  if (i < 0) return NO_VALUE;
  if (name) *name = GetAt(i)->GetHanSizeName();
  return GetAt(i)->GetHanSizeMaxPrm();
}

double CHanResultArray::GetHanKikakuNameMax(CString* name) {
  const int i = GetHanSizeMax();
  if (i < 0) return NO_VALUE;
  // The range is chosen as in GetHanSizeNameMax, so both names describe the same result; the
  // return value is again the size.
  if (name) *name = GetAt(i)->GetHanKikakuName();
  return GetAt(i)->GetHanSizeMaxPrm();
}

int CHanResultArray::IsSame() {
  if (GetSize() <= 1) return 1;
  const CHanResult* first = nullptr;
  for (const CHanResult* r : *this) {
    if (!r) continue;
    // A frame not calculated yet (no main bar chosen) takes no part.
    if (const auto* frame = dynamic_cast<const CHanResultFrame*>(r); frame && frame->GetTekkinIndex() == -1) continue;
    if (!first) {
      first = r;
      continue;
    }
    // Comparing with the first result is enough, as equality with it makes the others equal to
    // each other. The comparison is exact, without a tolerance.
    if (r->GetTate() != first->GetTate() || r->GetYoko() != first->GetYoko() || r->GetAtusa() != first->GetAtusa())
      return 0;
  }
  return 1;
}

void CHanResultArray::SetGaisanParam(int range, CString* s1, CString* s2, CString* s3, double* d1, double* d2,
                                     double* d3, double* d4, int* i1, int* i2, int* i3, int* i4, int* i5,
                                     double* e1, double* e2, double* e3) {
  if (range < 0 || range >= GetSize() || !GetAt(range)) return;
  CHanResult* r = GetAt(range);
  std::vector<double> spacings;
  for (const CHanHokyo* h : m_aHokyo) {
    // Spacings are collected in row order, for this range only, and at most kGaisanRows of them.
    if (h->m_nAreaNo != r->m_nAreaNo) continue;
    if (spacings.size() >= kGaisanRows) break;
    spacings.push_back(h->m_dSuihei);
  }
  // The result reads as many spacings as its row count, which a project file
  // gives: the rows beyond the list read as none. A count no range can hold
  // gives no quantities at all.
  if (r->m_nHokyoNum > kMostRangeRows) return;
  const size_t wanted = r->m_nHokyoNum > 0 ? static_cast<size_t>(r->m_nHokyoNum) : 0;
  // The list is padded to the largest of the three counts. With 3 spacings collected and a row
  // count of 5 it has at least 5 entries, the fourth and fifth being NO_VALUE.
  spacings.resize(std::max({spacings.size(), wanted, kGaisanRows}), NO_VALUE);
  r->SetGaisanParam(spacings.data(), s1, s2, s3, d1, d2, d3, d4, i1, i2, i3, i4, i5, e1, e2, e3);
}

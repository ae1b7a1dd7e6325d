/*
 * Keeps the settings, load-case values and registered surfaces of one analysis stage, and owns two
 * search engines, one of arc type and one for back analysis. The case pointer, Init and the
 * deletion of results are passed on to both engines, so that they stay in step with this object.
 * Registered surfaces sit in slots; RegFs and RegPr hold their values by load case and slot, and
 * points of the arc engine carry the slot number as a mark. A record of the newer layouts is read
 * into a temporary engine, which is taken over only after the whole read has succeeded.
 */
#include "core/stages/stg1_engine.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "core/geometry/unit_filter.h"
#include "core/section/suberi.h"
#include "core/stages/condition_limits.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_point.h"
#include "platform/core/archive.h"

namespace {

// First document version of each part of the record.
constexpr int kVerLayout721 = 721;
constexpr int kVerLayout700 = 700;
constexpr int kVerRepeatStyle = 1143;
constexpr int kVerSiteiFs0 = 1008;
constexpr int kVerGyakuRepNQK = 801;

// The record stores integers as 32 bits. v is assigned after the extraction, so a read that throws
// leaves it unchanged.
void ReadInt(CArchive& ar, int& v) {
  std::int32_t x = 0;
  ar >> x;
  v = x;
}

void Exchange(double* values, int a, int b) { std::swap(values[a], values[b]); }

bool ValidLoadCase(int i) { return i >= 0 && i < CStg1Engine::kLoadCases; }

}  // namespace

// Both search engines are created in the initialiser list because Init already calls into them.
CStg1Engine::CStg1Engine() : EnkoEngine(std::make_unique<CRepEngine>()), GyakuEngine(std::make_unique<CRepEngine>()) {
  Init();
  EnkoEngine->SetRepType(REPTYPE_ARC);
  GyakuEngine->SetRepType(REPTYPE_GYAKU);
  // Only back-analysis results with C0 >= 0 and φ0 >= 0 are listed.
  if (auto* key = dynamic_cast<CRepKeyGyaku*>(GyakuEngine->GetRepKey())) {
    for (int item = 0; item < 2; ++item) {
      key->m_gyakuFlag[item][0] = 1;  // on
      key->m_gyakuFlag[item][1] = 0;  // bounds inclusive
      key->m_gyakuRange[item][0] = 0.0;
      key->m_gyakuRange[item][1] = NO_VALUE;
    }
  }
  EnkoShow = false;
  GyakuShow = false;
}

CStg1Engine::~CStg1Engine() {
  // Non-virtual call on purpose: the registered surfaces are freed here.
  CStg1Engine::DeleteResultAll();
}

void CStg1Engine::SetCasePtr(CCase* c) {
  CStgEngineBase::SetCasePtr(c);
  EnkoEngine->SetCasePtr(c);
  GyakuEngine->SetCasePtr(c);
}

void CStg1Engine::Init() {
  Model = 0;
  Quake = 0;
  Kh = NO_VALUE;
  KeisanSiki = 1;
  Suiatu1 = 1;
  Repeat = 1;
  RepeatStyle = 0;
  GyakuType = 0;
  GyakuNQK = 0;
  SiteiFs0 = NO_VALUE;
  InpKaiseki = 0;
  TypeKaiseki = 0;
  for (int i = 0; i < kLoadCases; ++i) {
    PFs[i] = SiteiFs[i] = SiteiPr[i] = GyakuC[i] = GyakuFai[i] = NO_VALUE;
    KaisekiS[i] = KaisekiT[i] = KaisekiMr[i] = KaisekiMd[i] = KaisekiR[i] = NO_VALUE;
    for (int j = 0; j < kSlots; ++j) RegFs[i][j] = RegPr[i][j] = NO_VALUE;
  }
  RepKyoudo = 2;
  for (Ccf& cf : FixCF) cf.C = cf.Fai = NO_VALUE;
  RepCF.C = RepCF.Fai = NO_VALUE;
  GyakuRepeat = 0;
  GyakuRepNQK = 0;
  GyakuRepFs = NO_VALUE;
  GyakuKotei = 1;
  GyakuInC = GyakuInFai = GyakuInTanFai = NO_VALUE;
  GyakuOutC = GyakuOutFai = GyakuOutTanFai = NO_VALUE;
  GyakuMinFs = NO_VALUE;
  SouGyaku.RemoveAll();
  CzIndex = 0;
  Kh0Index = 0;
  KhFromMap = 0;
  EnkoEngine->Init();
  GyakuEngine->Init();
  // GyakuType is 0 by now, which decides what DeleteResultAll clears.
  DeleteResultAll();
}

// Which array counts as a result depends on GyakuType: 0 clears SiteiFs, 1 clears GyakuC and 2
// clears GyakuFai, while the other two are kept as input. With GyakuType 1, for example, GyakuC is
// lost but SiteiFs and GyakuFai survive. SiteiPr is cleared whatever the type.
void CStg1Engine::DeleteResultAll() {
  for (int i = 0; i < kLoadCases; ++i) {
    if (GyakuType == 0) SiteiFs[i] = NO_VALUE;
    SiteiPr[i] = NO_VALUE;
    if (GyakuType == 1) GyakuC[i] = NO_VALUE;
    if (GyakuType == 2) GyakuFai[i] = NO_VALUE;
    for (int j = 0; j < kSlots; ++j) RegFs[i][j] = RegPr[i][j] = NO_VALUE;
  }
  ClearEnkoABC(true, true, true, true);
  EnkoEngine->DeleteResultAll();
  GyakuEngine->DeleteResultAll();
}

// Drops the search results and registered surfaces but, unlike DeleteResultAll, keeps SiteiFs,
// SiteiPr, GyakuC and GyakuFai for every type.
void CStg1Engine::DeleteResultRepeatPart() {
  for (int i = 0; i < kLoadCases; ++i)
    for (int j = 0; j < kSlots; ++j) RegFs[i][j] = RegPr[i][j] = NO_VALUE;
  ClearEnkoABC(true, true, true, true);
  EnkoEngine->DeleteResultAll();
  GyakuEngine->DeleteResultAll();
}

void CStg1Engine::Copy(CStgEngineBase* base) {
  auto* src = dynamic_cast<CStg1Engine*>(base);
  if (src == nullptr || src == this) return;
  CopyPlain(*src);
  EnkoEngine->Copy(src->EnkoEngine.get());
  GyakuEngine->Copy(src->GyakuEngine.get());
  for (int k = 0; k < kSlots; ++k) {
    if (src->EnkoABC[k] != nullptr) SetEnkoABC(k, src->EnkoABC[k]->CopySuberi(), true);
  }
}

// Copies the plain values only. Search engines and registered surfaces are owned through pointers,
// so Copy duplicates them and TakeRead swaps them instead. A new plain field has to be added here
// as well as to the record, since a loaded value reaches this engine through this method.
void CStg1Engine::CopyPlain(const CStg1Engine& s) {
  const CStg1Engine* src = &s;
  Model = src->Model;
  Quake = src->Quake;
  Kh = src->Kh;
  KeisanSiki = src->KeisanSiki;
  Suiatu1 = src->Suiatu1;
  Repeat = src->Repeat;
  RepeatStyle = src->RepeatStyle;
  GyakuType = src->GyakuType;
  GyakuNQK = src->GyakuNQK;
  SiteiFs0 = src->SiteiFs0;
  InpKaiseki = src->InpKaiseki;
  TypeKaiseki = src->TypeKaiseki;
  RepKyoudo = src->RepKyoudo;
  RepCF = src->RepCF;
  FixCF[0] = src->FixCF[0];
  FixCF[1] = src->FixCF[1];
  for (int i = 0; i < kLoadCases; ++i) {
    PFs[i] = src->PFs[i];
    SiteiFs[i] = src->SiteiFs[i];
    SiteiPr[i] = src->SiteiPr[i];
    GyakuC[i] = src->GyakuC[i];
    GyakuFai[i] = src->GyakuFai[i];
    KaisekiS[i] = src->KaisekiS[i];
    KaisekiT[i] = src->KaisekiT[i];
    KaisekiMr[i] = src->KaisekiMr[i];
    KaisekiMd[i] = src->KaisekiMd[i];
    KaisekiR[i] = src->KaisekiR[i];
    for (int j = 0; j < kSlots; ++j) {
      RegFs[i][j] = src->RegFs[i][j];
      RegPr[i][j] = src->RegPr[i][j];
    }
  }
  GyakuRepeat = src->GyakuRepeat;
  GyakuRepNQK = src->GyakuRepNQK;
  GyakuRepFs = src->GyakuRepFs;
  GyakuKotei = src->GyakuKotei;
  GyakuInC = src->GyakuInC;
  GyakuInFai = src->GyakuInFai;
  GyakuInTanFai = src->GyakuInTanFai;
  GyakuOutC = src->GyakuOutC;
  GyakuOutFai = src->GyakuOutFai;
  GyakuOutTanFai = src->GyakuOutTanFai;
  GyakuMinFs = src->GyakuMinFs;
  SouGyaku.Copy(src->SouGyaku);
  CzIndex = src->CzIndex;
  Kh0Index = src->Kh0Index;
  KhFromMap = src->KhFromMap;
}

// Exchanges everything held per load case. The registered surfaces stay in their slots, because
// they are shared by the load cases and only their RegFs and RegPr rows differ. An invalid or
// equal pair changes nothing.
void CStg1Engine::Swap(int a, int b) {
  if (!ValidLoadCase(a) || !ValidLoadCase(b) || a == b) return;
  Exchange(PFs, a, b);
  Exchange(SiteiFs, a, b);
  Exchange(SiteiPr, a, b);
  Exchange(GyakuC, a, b);
  Exchange(GyakuFai, a, b);
  Exchange(KaisekiS, a, b);
  Exchange(KaisekiT, a, b);
  Exchange(KaisekiMr, a, b);
  Exchange(KaisekiMd, a, b);
  Exchange(KaisekiR, a, b);
  for (int j = 0; j < kSlots; ++j) {
    std::swap(RegFs[a][j], RegFs[b][j]);
    std::swap(RegPr[a][j], RegPr[b][j]);
  }
}

bool CStg1Engine::IsResultEmptyEnko() const { return EnkoEngine->GetSerialSize() == 0; }

bool CStg1Engine::IsResultEmptyGyaku() const { return GyakuEngine->GetSerialSize() == 0; }

// The array remains part of the search engine. A pointer kept by the caller does not outlast a
// load that goes through TakeRead, which replaces the engine.
CPtrArray* CStg1Engine::GetEnkoSerial() const { return &EnkoEngine->m_arySerial; }

CPtrArray* CStg1Engine::GetGyakuSerial() const { return &GyakuEngine->m_arySerial; }

// a, b and c choose slots 0, 1 and 2. With only b and marks set, slot 1 is emptied for all load
// cases and points marked 1 go back to -1, while points marked 0 or 2 keep their marks.
void CStg1Engine::ClearEnkoABC(bool a, bool b, bool c, bool marks) {
  const bool chosen[kSlots] = {a, b, c};
  for (int k = 0; k < kSlots; ++k) {
    if (!chosen[k]) continue;
    for (int i = 0; i < kLoadCases; ++i) RegFs[i][k] = RegPr[i][k] = NO_VALUE;
    SetEnkoABC(k, nullptr, true);
  }
  if (!marks) return;
  for (int n = 0; n < EnkoEngine->GetSerialSize(); ++n) {
    CRepPoint* p = EnkoEngine->GetSerialAt(n);
    if (p == nullptr) continue;
    const int mark = p->GetABC();
    if (mark >= 0 && mark < kSlots && chosen[mark]) p->SetABC(-1);
  }
}

// Each output receives 1 for a filled slot and 0 for an empty one, and may be null when not
// wanted. The return value is the number of filled slots.
int CStg1Engine::GetEnkoSizeABC(int* a, int* b, int* c) const {
  int* out[kSlots] = {a, b, c};
  int count = 0;
  for (int k = 0; k < kSlots; ++k) {
    const int filled = EnkoABC[k] != nullptr ? 1 : 0;
    if (out[k] != nullptr) *out[k] = filled;
    count += filled;
  }
  return count;
}

CSpSuberi* CStg1Engine::GetEnkoABC(int slot) const {
  if (slot < 0 || slot >= kSlots) return nullptr;
  return EnkoABC[slot];
}

// The slot takes ownership of s. With deleteOld false the previous surface is left to whoever else
// holds it. Setting the surface already in the slot does not delete it, and an index outside the
// slots is ignored, so s then stays with the caller.
void CStg1Engine::SetEnkoABC(int slot, CSpSuberi* s, bool deleteOld) {
  if (slot < 0 || slot >= kSlots) return;
  if (deleteOld && EnkoABC[slot] != nullptr && EnkoABC[slot] != s) delete EnkoABC[slot];
  EnkoABC[slot] = s;
}

double CStg1Engine::GetCz() const {
  switch (CzIndex) {
    case 0: return 1.0;
    case 1: return 0.85;
    case 2: return 0.7;
    default: return NO_VALUE;
  }
}

double CStg1Engine::GetKh0() const {
  // Rows of Kh0Index: the value when the case's Kh reference source is 1,
  // and otherwise.
  static const double kTable[][2] = {{0.12, 0.08}, {0.15, 0.10}, {0.18, 0.12},
                                     {0.16, 0.16}, {0.20, 0.20}, {0.24, 0.24}};
  if (Kh0Index < 0 || Kh0Index >= static_cast<int>(sizeof kTable / sizeof kTable[0])) return NO_VALUE;
  const CCase* c = GetCasePtr();
  const bool sourceOne = c != nullptr && c->GetSyuttenKh() == 1;
  // Without a case the second column applies. Kh0Index 1 gives 0.15 for source 1 and 0.10
  // otherwise; from index 3 on both columns agree.
  return kTable[Kh0Index][sourceOne ? 0 : 1];
}

// Gives 0 only when Repeat and InpKaiseki are not 1, GyakuType is not 0, SiteiFs0 is unset and the
// case reports IsIncludeRev. Having no case gives 1.
int CStg1Engine::IsSiteiFs0() const {
  if (Repeat == 1 || InpKaiseki == 1 || GyakuType == 0 || SiteiFs0 != NO_VALUE) return 1;
  CCase* c = GetCasePtr();
  return c == nullptr || !c->IsIncludeRev() ? 1 : 0;
}

double CStg1Engine::GetGyakuTanFai(int nqk) const {
  if (!ValidLoadCase(nqk)) return NO_VALUE;
  const double v = GyakuFai[nqk];
  // These two marker values are handed back as they are, since a tangent of them would look like a
  // real result. Other values are angles in degrees: 45 gives about 1 before rounding.
  if (v == -9e32 || v == 9e32) return v;
  return CUnitFilter::RoundUnit(std::tan(v / 180.0 * 3.1415926536), 11);
}

// Grows the list on demand: setting index 4 in a list of two makes it five long, with entries 2
// and 3 at 0. GetSouGyaku also answers 0 beyond the end, so a missing entry and a cleared one read
// alike.
void CStg1Engine::SetSouGyaku(int i, int flag) {
  if (i < 0) return;
  if (SouGyaku.GetSize() <= i) SetAryGyakuSouSize(i + 1);
  SouGyaku[i] = static_cast<UINT>(flag);
}

int CStg1Engine::GetSouGyaku(int i) const {
  if (i < 0 || i >= SouGyaku.GetSize()) return 0;
  return static_cast<int>(SouGyaku[i]);
}

void CStg1Engine::SetAryGyakuSouSize(int n) {
  const int old = SouGyaku.GetSize();
  SouGyaku.SetSize(n);
  // Only entries added by the resize are zeroed; existing flags keep their values, and shrinking
  // skips the loop.
  for (int i = old; i < SouGyaku.GetSize(); ++i) SouGyaku[i] = 0;
}

// ---- Archive ----

void CStg1Engine::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    Store(ar);
    return;
  }
  const int version = _talGetDocVer();
  if (version < kVerLayout700) {
    // Files of that time hold only the search engine here: the settings,
    // results and registered surfaces were read by the case from its own
    // record before, and stay. The search engine reads all or nothing.
    EnkoEngine->Serialize(ar);
    // Such a file has no record for the back-analysis engine, so it takes these settings from the
    // engine just read.
    GyakuEngine->CopyKeijyouSet(EnkoEngine.get());
    return;
  }
  CStg1Engine read;
  // Set before loading, because the search engines of this temporary end up in this object and
  // must refer to the same case.
  read.SetCasePtr(GetCasePtr());
  read.LoadInto(ar, version);
  TakeRead(read);
}

// Serves both directions, so the order of row is the order in the file. Changing it would make
// existing files load into the wrong arrays.
void CStg1Engine::SerializeLoadCases(CArchive& ar) {
  for (int i = 0; i < kLoadCases; ++i) {
    double* row[] = {&PFs[i],      &SiteiFs[i],  &SiteiPr[i],   &GyakuC[i],    &GyakuFai[i],
                     &KaisekiS[i], &KaisekiT[i], &KaisekiMr[i], &KaisekiMd[i], &KaisekiR[i]};
    for (double* v : row) {
      // PFs alone is read through the limits, with a fallback that depends on the load case.
      if (ar.IsStoring()) ar << *v;
      else if (v == &PFs[i]) *v = cond_limits::Read(ar, cond_limits::kFs, cond_limits::PlannedFs(i));
      else ar >> *v;
    }
    for (int j = 0; j < kSlots; ++j) {
      if (ar.IsStoring()) {
        ar << RegFs[i][j] << RegPr[i][j];
      } else {
        ar >> RegFs[i][j] >> RegPr[i][j];
      }
    }
  }
}

// Writes every field without a version test, which is the layout LoadInto expects from version
// 1143 on. The order of the two methods must match, and a new field needs its own version check
// there.
void CStg1Engine::Store(CArchive& ar) {
  auto i32 = [](int v) { return static_cast<std::int32_t>(v); };
  ar << i32(Model) << i32(Quake) << Kh << i32(KeisanSiki) << i32(Suiatu1) << i32(Repeat) << i32(RepeatStyle)
     << i32(GyakuType) << i32(GyakuNQK) << SiteiFs0 << i32(InpKaiseki) << i32(TypeKaiseki) << i32(RepKyoudo);
  ar << RepCF.C << RepCF.Fai;
  ar << FixCF[0].C << FixCF[0].Fai << FixCF[1].C << FixCF[1].Fai;
  SerializeLoadCases(ar);
  ar << i32(GyakuRepeat) << i32(GyakuRepNQK) << GyakuRepFs << i32(GyakuKotei);
  ar << GyakuInC << GyakuInFai << GyakuInTanFai << GyakuOutC << GyakuOutFai << GyakuOutTanFai << GyakuMinFs;
  ar << i32(SouGyaku.GetSize());
  for (int i = 0; i < SouGyaku.GetSize(); ++i) ar << static_cast<std::uint32_t>(SouGyaku[i]);
  for (CSpSuberi* s : EnkoABC) {
    ar << i32(s != nullptr ? 1 : 0);
    if (s != nullptr) s->Serialize(ar);
  }
  ar << i32(CzIndex) << i32(Kh0Index) << i32(KhFromMap);
  EnkoEngine->Serialize(ar);
  GyakuEngine->Serialize(ar);
}

void CStg1Engine::LoadInto(CArchive& ar, int version) {
  // Versions 700 to 720 lack the fields guarded by this flag, which then keep their values from
  // Init. Later fields have their own limits: version 900 reads GyakuRepNQK but neither SiteiFs0
  // nor RepeatStyle.
  const bool current = version >= kVerLayout721;
  ReadInt(ar, Model);
  ReadInt(ar, Quake);
  Kh = cond_limits::Read(ar, cond_limits::kKh, cond_limits::kKhUnset);
  ReadInt(ar, KeisanSiki);
  ReadInt(ar, Suiatu1);
  ReadInt(ar, Repeat);
  if (current && version >= kVerRepeatStyle) ReadInt(ar, RepeatStyle);
  ReadInt(ar, GyakuType);
  ReadInt(ar, GyakuNQK);
  if (current && version >= kVerSiteiFs0) SiteiFs0 = cond_limits::Read(ar, cond_limits::kFs, cond_limits::kSiteiFs0Unset);
  ReadInt(ar, InpKaiseki);
  ReadInt(ar, TypeKaiseki);
  ReadInt(ar, RepKyoudo);
  ar >> RepCF.C >> RepCF.Fai;
  ar >> FixCF[0].C >> FixCF[0].Fai >> FixCF[1].C >> FixCF[1].Fai;
  SerializeLoadCases(ar);
  ReadInt(ar, GyakuRepeat);
  if (current && version >= kVerGyakuRepNQK) ReadInt(ar, GyakuRepNQK);
  GyakuRepFs = cond_limits::Read(ar, cond_limits::kFs, cond_limits::kGyakuRepFsUnset);
  ReadInt(ar, GyakuKotei);
  ar >> GyakuInC >> GyakuInFai >> GyakuInTanFai >> GyakuOutC >> GyakuOutFai >> GyakuOutTanFai >> GyakuMinFs;
  std::int32_t n = 0;
  ar >> n;
  // The count comes from the file, so it passes CheckCount, with the size of one flag, before the
  // list is sized by it.
  const int count = ar.CheckCount(n, sizeof(std::uint32_t));
  SouGyaku.SetSize(count);
  for (int i = 0; i < count; ++i) {
    std::uint32_t flag = 0;
    ar >> flag;
    SouGyaku[i] = flag;
  }
  for (int k = 0; k < kSlots; ++k) {
    std::int32_t present = 0;
    ar >> present;
    if (present == 0) continue;
    // Owned by the slot before it reads, so a failed read frees it.
    SetEnkoABC(k, new CSpSuberi, true);
    EnkoABC[k]->Serialize(ar);
  }
  if (current) {
    ReadInt(ar, CzIndex);
    ReadInt(ar, Kh0Index);
    ReadInt(ar, KhFromMap);
  }
  EnkoEngine->Serialize(ar);
  GyakuEngine->Serialize(ar);
}

// Runs only after LoadInto has returned, so a read that throws never reaches the members of this
// engine.
void CStg1Engine::TakeRead(CStg1Engine& read) {
  CopyPlain(read);
  // Surfaces and engines change hands; what this engine held goes with the
  // read engine when it is destroyed.
  for (int k = 0; k < kSlots; ++k) std::swap(EnkoABC[k], read.EnkoABC[k]);
  std::swap(EnkoEngine, read.EnkoEngine);
  std::swap(GyakuEngine, read.GyakuEngine);
}

/*
 * Keeps the rows of four quantity lists as owned raw pointers, fills them through the Add methods
 * and answers lookups and sums over them. Adding a drilling row also grows two running totals per
 * soil class; GetTotalLB and GetTotalLB10 read these, while the other length getters recompute
 * from the rows. The constructor leaves the running totals at NO_VALUE, so DeleteSakkoutyou must
 * set them to 0 before a first AddSakkoutyou. Assignment builds a complete second object and swaps
 * it in.
 */
#include "estimate/model/jouken_sekou.h"

#include <memory>
#include <utility>

#include "platform/core/numfix.h"

using talcost::NO_VALUE;

namespace {

template <class T>
void DeleteAll(CTypedPtrArray<CPtrArray, T*>& list) {
  for (T* row : list) delete row;
  list.RemoveAll();
}

template <class T>
void AppendOwned(CTypedPtrArray<CPtrArray, T*>& list, std::unique_ptr<T> row) {
  // The unique_ptr still owns the row while the list grows, so a throwing Add frees the row;
  // ownership is given up only once the list holds the pointer.
  list.Add(row.get());
  row.release();
}

// Deep copies of a list's rows, built before anything is replaced.
template <class T>
void CopyInto(CTypedPtrArray<CPtrArray, T*>& target, const CTypedPtrArray<CPtrArray, T*>& source) {
  try {
    for (const T* row : source) AppendOwned(target, std::make_unique<T>(*row));
  } catch (...) {
    // A copy that fails partway must free the rows already appended, so target has to be empty on
    // entry or its earlier rows would go too.
    DeleteAll(target);
    throw;
  }
}

}  // namespace

CJoukenSekou::CJoukenSekou() {
  for (int i = 0; i < kSoilClasses; ++i) {
    TotalLB[i] = NO_VALUE;
    TotalLB10[i] = NO_VALUE;
  }
}

// The delegated constructor completes the object first, so the destructor still runs if the
// assignment throws.
CJoukenSekou::CJoukenSekou(const CJoukenSekou& other) : CJoukenSekou() { *this = other; }

CJoukenSekou::~CJoukenSekou() {
  DeleteAll(ArySakkoutyou);
  DeleteAll(AryKouzai);
  DeleteAll(AryNorimen);
  DeleteAll(AryAsiba);
}

CJoukenSekou& CJoukenSekou::operator=(const CJoukenSekou& other) {
  if (this == &other) return *this;
  // Everything is copied into this local first, so a copy that throws before the Swap leaves the
  // object unchanged. After the Swap the local holds the old rows and its destructor deletes them.
  CJoukenSekou copy;
  CopyInto(copy.ArySakkoutyou, other.ArySakkoutyou);
  CopyInto(copy.AryKouzai, other.AryKouzai);
  CopyInto(copy.AryNorimen, other.AryNorimen);
  CopyInto(copy.AryAsiba, other.AryAsiba);
  for (int i = 0; i < kSoilClasses; ++i) {
    copy.TotalLB[i] = other.TotalLB[i];
    copy.TotalLB10[i] = other.TotalLB10[i];
  }
  copy.Sakkoukei = other.Sakkoukei;
  copy.Dansuu = other.Dansuu;
  copy.Kei = other.Kei;
  copy.SigmaLB10 = other.SigmaLB10;
  copy.KapplerPitch = other.KapplerPitch;
  copy.TyuunyuuPipe = other.TyuunyuuPipe;
  copy.KindHan = other.KindHan;
  copy.KasanOption = other.KasanOption;
  copy.KasanJumoku = other.KasanJumoku;
  Swap(copy);
  return *this;
}

// Assignment and loading both finish here: a new field left out of this list would keep its old
// value after either.
void CJoukenSekou::Swap(CJoukenSekou& o) {
  ArySakkoutyou.vec().swap(o.ArySakkoutyou.vec());
  AryKouzai.vec().swap(o.AryKouzai.vec());
  AryNorimen.vec().swap(o.AryNorimen.vec());
  AryAsiba.vec().swap(o.AryAsiba.vec());
  for (int i = 0; i < kSoilClasses; ++i) {
    std::swap(TotalLB[i], o.TotalLB[i]);
    std::swap(TotalLB10[i], o.TotalLB10[i]);
  }
  std::swap(Sakkoukei, o.Sakkoukei);
  std::swap(Dansuu, o.Dansuu);
  std::swap(Kei, o.Kei);
  std::swap(SigmaLB10, o.SigmaLB10);
  std::swap(KapplerPitch, o.KapplerPitch);
  std::swap(TyuunyuuPipe, o.TyuunyuuPipe);
  std::swap(KindHan, o.KindHan);
  std::swap(KasanOption, o.KasanOption);
  std::swap(KasanJumoku, o.KasanJumoku);
}

void CJoukenSekou::DeleteSakkoutyou() {
  DeleteAll(ArySakkoutyou);
  for (int i = 0; i < kSoilClasses; ++i) {
    // Zero rather than NO_VALUE, because AddSakkoutyou adds onto these.
    TotalLB[i] = 0.0;
    TotalLB10[i] = 0.0;
  }
}

void CJoukenSekou::AddSakkoutyou(double sakkouL, const double dosituL[kSoilClasses], double yoL, double hanAtusa,
                                 double pitch, double sakkoukei) {
  auto row = std::make_unique<CSakkoutyou>();
  double sum = 0.0;
  int longest = -1;
  double longestL = 0.0;
  for (int i = 0; i < kSoilClasses; ++i) {
    row->DosituL[i] = dosituL[i];
    sum = f8_45(sum + dosituL[i], 0.001);
    // The strict comparison picks the first of equally long classes. Without a positive length,
    // longest stays -1 and no difference is distributed.
    if (dosituL[i] > longestL) {
      longest = i;
      longestL = dosituL[i];
    }
  }
  // The whole rounding difference goes to the longest class.
  if (sakkouL != sum && longest >= 0) row->DosituL[longest] = sakkouL + row->DosituL[longest] - sum;
  // For example, sakkouL 10.0 with three classes of 3.333 and the rest 0 sums to 9.999, so the
  // first class becomes 10.0 + 3.333 - 9.999 = 3.334. Rounding again removes the binary residue of
  // that arithmetic before the totals use it.
  for (double& l : row->DosituL) l = f8_45(l, 0.001);
  row->SakkouL = sakkouL;
  row->ZenL = (yoL == NO_VALUE) ? sakkouL : sakkouL + yoL;
  row->HanAtusa = hanAtusa;
  row->Pitch = pitch;
  row->Sakkoukei = sakkoukei;
  for (int i = 0; i < kSoilClasses; ++i) {
    TotalLB[i] += row->DosituL[i];
    // A 4.5 m length at pitch 1.5 adds 30.0. The pitch must not be zero. The total is kept
    // unrounded here and rounded when GetTotalLB10 reads it.
    TotalLB10[i] += row->DosituL[i] * 10.0 / pitch;
  }
  AppendOwned(ArySakkoutyou, std::move(row));
}

void CJoukenSekou::DeleteNorimen() { DeleteAll(AryNorimen); }

void CJoukenSekou::AddNorimen(const CString& text1, const CString& text2, const CString& text3, double d1, double d2,
                              double d3, double d4, int i1, int i2, int i3, int i4, int i5, double d5, double d6,
                              double d7) {
  auto row = std::make_unique<CNorimen>();
  row->SetData(text1, text2, text3, d1, d2, d3, d4, i1, i2, i3, i4, i5, d5, d6, d7);
  AppendOwned(AryNorimen, std::move(row));
}

void CJoukenSekou::DeleteAsiba() { DeleteAll(AryAsiba); }

void CJoukenSekou::AddAsiba(double width, double height, double area) {
  AppendOwned(AryAsiba, std::make_unique<CAsibaData>(width, height, area));
}

void CJoukenSekou::DeleteKouzai() { DeleteAll(AryKouzai); }

void CJoukenSekou::AddKouzai(CKouzai* entry) {
  // Wrapping the pointer at once means that a failed append deletes the entry. The caller must not
  // delete it afterwards or add the same pointer twice.
  if (entry) AppendOwned(AryKouzai, std::unique_ptr<CKouzai>(entry));
}

// The list keeps ownership of the returned row; the pointer dangles once the rows are deleted,
// assigned over or replaced by a load.
CSakkoutyou* CJoukenSekou::GetSakkoutyou(int i) const {
  return (i >= 0 && i < ArySakkoutyou.GetSize()) ? ArySakkoutyou[i] : nullptr;
}

CKouzai* CJoukenSekou::GetKouzaiEntry(int i) const {
  return (i >= 0 && i < AryKouzai.GetSize()) ? AryKouzai[i] : nullptr;
}

int CJoukenSekou::GetKouzaiType(int i) const {
  const CKouzai* entry = GetKouzaiEntry(i);
  return entry ? entry->KouzaiType : -1;
}

CDataKouzai CJoukenSekou::GetKouzai(int i) const {
  const CKouzai* entry = GetKouzaiEntry(i);
  return entry ? entry->Kouzai : CDataKouzai();
}

CNorimen* CJoukenSekou::GetNorimen(int i) const {
  return (i >= 0 && i < AryNorimen.GetSize()) ? AryNorimen[i] : nullptr;
}

// Bar lengths are compared exactly, so zenL should be a value taken from a row's ZenL.
double CJoukenSekou::GetDosituL(int kind, double zenL) const {
  if (kind < 0 || kind >= kSoilClasses) return 0.0;
  double sum = 0.0;
  for (const CSakkoutyou* row : ArySakkoutyou)
    if (zenL == NO_VALUE || row->ZenL == zenL) sum += row->DosituL[kind];
  return sum;
}

double CJoukenSekou::GetDosituL10(int kind, double zenL) const {
  if (kind < 0 || kind >= kSoilClasses) return 0.0;
  double sum = 0.0;
  for (const CSakkoutyou* row : ArySakkoutyou)
    if (zenL == NO_VALUE || row->ZenL == zenL) sum += row->DosituL[kind] * 10.0 / row->Pitch;
  // Rounding once after the loop keeps row-by-row rounding errors out of the sum: 3.0 m at pitch
  // 1.5 and 3.0 m at pitch 2.0 give 20 + 15 = 35.
  return f8_45(sum, 0.001);
}

double CJoukenSekou::GetMaxL() const {
  double longest = 0.0;
  for (const CSakkoutyou* row : ArySakkoutyou)
    if (row->ZenL > longest) longest = row->ZenL;
  return longest;
}

double CJoukenSekou::GetTotalL() const {
  double sum = 0.0;
  for (const CSakkoutyou* row : ArySakkoutyou) sum += row->ZenL;
  return sum;
}

double CJoukenSekou::GetTotalL10() const {
  double sum = 0.0;
  // Uses the whole bar length, including the extra length beyond the drilling, and returns the sum
  // unrounded.
  for (const CSakkoutyou* row : ArySakkoutyou) sum += row->ZenL * 10.0 / row->Pitch;
  return sum;
}

double CJoukenSekou::GetTotalLB(int kind) const {
  // A class out of range gives NO_VALUE here but 0.0 in GetDosituL, so callers must test the two
  // differently.
  if (kind < 0 || kind >= kSoilClasses) return NO_VALUE;
  return TotalLB[kind];
}

double CJoukenSekou::GetTotalLB10(int kind) const {
  if (kind < 0 || kind >= kSoilClasses || TotalLB10[kind] == NO_VALUE) return NO_VALUE;
  return f8_45(TotalLB10[kind], 0.001);
}

double CJoukenSekou::GetTotalAsibaArea() const {
  if (AryAsiba.IsEmpty()) return NO_VALUE;
  double sum = 0.0;
  for (const CAsibaData* row : AryAsiba) sum += row->Menseki;
  return sum;
}

#include "facing/check/han_result_array.h"

#include <memory>
#include <vector>

#include "facing/archive_fields.h"
#include "facing/check/han_jouken.h"
#include "platform/core/archive.h"
#include "platform/core/format.h"
#include "platform/core/not_built.h"

using talverd::Field;

using ResultSlots = CArrayT<CHanResult*>;

CHanResultArray::CHanResultArray() { InitData(); }

CHanResultArray::~CHanResultArray() {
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
  RemoveAllHokyo();
  RemoveAll(true);
}

void CHanResultArray::RemoveAll(bool deleteResults) {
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
  std::vector<std::unique_ptr<CHanHokyo>> rows;
  rows.reserve(other->m_aHokyo.vec().size());
  for (const CHanHokyo* h : other->m_aHokyo) rows.push_back(std::make_unique<CHanHokyo>(*h));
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
    if (!source) {
      copies.emplace_back();
      continue;
    }
    // Without conditions the kind of the source result stands in for ours.
    const int kind = m_pJouken ? m_pJouken->GetHanType() : source->WhatKind();
    std::unique_ptr<CHanResult> r(CHanResult::CreateHanResult(kind));
    r->SetData(m_pJouken, m_pDBWaku, m_pDBNiji, m_pDBFuki, m_pDBCjm, m_pDBBask);
    *r = *source;
    copies.push_back(std::move(r));
  }
  RemoveAll(true);
  for (auto& r : copies) Add(r.release());
}

void CHanResultArray::CopyValues(const CHanResultArray& other) {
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
  CopyHanData(&other);
  CopyHokyo(&other);
  return *this;
}

void CHanResultArray::SetData(CHanJouken* jouken, CHanDBWaku* waku, CHanDBNiji* niji, CHanDBFuki* fuki,
                              CHanDBCjm* cjm, CHanDBBask* bask, int noTdMax, double tdMax, int noTdMaxQuake,
                              double tdMaxQuake) {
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
    double hariU = r->m_dAreaL;
    double hariD = r->m_dAreaL;
    int count = 0;
    for (const CHanHokyo* h : m_aHokyo) {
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
    if (!m_pJouken) CArchive::ThrowBadSchema("facing results read without their conditions");
    std::unique_ptr<CHanResult> r(CHanResult::CreateHanResult(m_pJouken->GetHanType()));
    r->SetData(m_pJouken, m_pDBWaku, m_pDBNiji, m_pDBFuki, m_pDBCjm, m_pDBBask);
    r->m_nAreaNo = i;
    CHanResult* raw = r.get();
    read.Add(r.release());
    raw->Serialize(ar, version);
  }

  CopyValues(read);
  RemoveAll(true);
  for (CHanResult* r : read) Add(r);
  read.ResultSlots::RemoveAll();
  if (version >= 370) CalcOne(m_nStage, 0, 0);
  return 1;
}

double CHanResultArray::GetTd(int quake) const {
  if (!m_pJouken) return NO_VALUE;
  if (quake == 0) return m_pJouken->GetSenTd(m_nStage, 0) == 0 ? m_dTdMax : m_dTdAny;
  return m_pJouken->GetSenTd(m_nStage, quake) == 0 ? m_dTdMaxQuake : m_dTdAnyQuake;
}

CString CHanResultArray::GetNo(const CString& format, int quake) const {
  if (!m_pJouken) return "";
  if (m_pJouken->GetSenTd(m_nStage, quake) != 0) return "";
  return Format(format.c_str(), quake == 0 ? m_nNoTdMax : m_nNoTdMaxQuake);
}

double CHanResultArray::CalcTo(int quake) const {
  if (!m_pJouken) return NO_VALUE;
  return m_pJouken->CalcTo(m_pJouken->CalcTd_Dash(GetTd(quake)));
}

CHanResult* CHanResultArray::GetSelectResult() const {
  if (m_nSelect < 0 || m_nSelect >= GetSize()) return nullptr;
  return GetAt(m_nSelect);
}

int CHanResultArray::GetHokyoNumTRdMax() const {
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
  int n = -1;
  for (const CHanHokyo* h : m_aHokyo)
    if (h->m_nAreaNo > n) n = h->m_nAreaNo;
  if (n < 0) return;
  c1.SetSize(n + 1);
  c2.SetSize(n + 1);
  c3.SetSize(n + 1);
  for (const CHanHokyo* h : m_aHokyo) {
    if (h->m_nAreaNo < 0) continue;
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

double CHanResultArray::CalcLoop(int /*index*/) {
  m_nStage = 2;
  if (GetTd(0) == NO_VALUE) return NO_VALUE;
  NotBuiltYet("CHanResultArray::CalcLoop");
  return NO_VALUE;
}

void CHanResultArray::CalcOne(int stage, int useMax, int /*option*/) {
  if (!m_pJouken) return;
  m_nStage = stage;
  // Nothing to compute without results; the results' own calculations are
  // those of their classes.
  if (!HasResults()) return;
  const int saved = m_pJouken->GetSenTd(stage, 0);
  if (useMax != 0) m_pJouken->SetSenTd(0, stage, 0);
  NotBuiltYet("CHanResultArray::CalcOne");
  if (useMax != 0) m_pJouken->SetSenTd(saved, stage, 0);
}

int CHanResultArray::GetAllJudge() {
  if (!HasResults()) return 1;
  return NotBuiltYet("CHanResultArray::GetAllJudge");
}

int CHanResultArray::GetJudgeHalArea(int areaNo, int /*normal*/, int /*quake*/) {
  bool any = false;
  for (const CHanHokyo* h : m_aHokyo)
    if (areaNo == -1 || h->m_nAreaNo == areaNo) any = true;
  if (!any) return 1;
  return NotBuiltYet("CHanResultArray::GetJudgeHalArea");
}

double CHanResultArray::GetTo() {
  if (!m_pJouken) return NO_VALUE;
  if (m_pJouken->GetSenTo(m_nStage) == 1) return m_dToAny;
  if (GetSize() == 0 || !GetAt(0) || m_nDansuu <= 0) return NO_VALUE;
  NotBuiltYet("CHanResultArray::GetTo");
  return NO_VALUE;
}

int CHanResultArray::GetHanSizeMax() {
  if (!HasResults()) return -1;
  return NotBuiltYet("CHanResultArray::GetHanSizeMax") - 1;
}

double CHanResultArray::GetHanSizeNameMax(CString* /*name*/) {
  if (!HasResults()) return NO_VALUE;
  NotBuiltYet("CHanResultArray::GetHanSizeNameMax");
  return NO_VALUE;
}

double CHanResultArray::GetHanKikakuNameMax(CString* /*name*/) {
  if (!HasResults()) return NO_VALUE;
  NotBuiltYet("CHanResultArray::GetHanKikakuNameMax");
  return NO_VALUE;
}

int CHanResultArray::IsSame() {
  if (GetSize() <= 1 || !HasResults()) return 1;
  return NotBuiltYet("CHanResultArray::IsSame");
}

void CHanResultArray::SetGaisanParam(int /*range*/, CString*, CString*, CString*, double*, double*, double*,
                                     double*, int*, int*, int*, int*, int*, double*, double*, double*) {
  NotBuiltYet("CHanResultArray::SetGaisanParam");
}

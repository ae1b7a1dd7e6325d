// The stored record of a reinforcement pattern inside its case, in the layout
// of 700 on and in the older one, with its two pack lists.
#include <memory>
#include <utility>

#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_pac.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_res.h"
#include "facing/check/han_manager.h"
#include "facing/archive_fields.h"
#include "platform/core/archive.h"
#include "platform/core/not_built.h"

using talverd::Field;

namespace {

// A flag stored as 0 or 1; anything else is a corrupt record.
int ReadFlag(CArchive& ar, const char* what) {
  int flag = 0;
  ar >> flag;
  if (flag != 0 && flag != 1) CArchive::ThrowBadSchema(what);
  return flag;
}

// Reads count packs of type T into a new list and, when all were read, puts
// them in place of list's.
template <class T>
void LoadPacks(CArchive& ar, CTypedPtrArray<CPtrArray, T*>& list, int count) {
  std::vector<std::unique_ptr<T>> read;
  for (int i = 0; i < count; ++i) {
    auto pack = std::make_unique<T>();
    pack->Serialize(ar);
    read.push_back(std::move(pack));
  }
  // Room for them first: none is let go of before the list holds it.
  list.vec().reserve(read.size());
  for (T* p : list) delete p;
  list.RemoveAll();
  for (auto& p : read) list.Add(p.release());
}

}  // namespace

void CHokyoPattern::Serialize(CArchive& ar) {
  const int v = _talGetDocVer();
  Transfer(ar, v, v < 700 ? &CHokyoPattern::Archive7 : &CHokyoPattern::Archive);
}

void CHokyoPattern::Serialize7(CArchive& ar) { Transfer(ar, _talGetDocVer(), &CHokyoPattern::Archive7); }

void CHokyoPattern::Transfer(CArchive& ar, int v, void (CHokyoPattern::*body)(CArchive&, int)) {
  if (ar.IsStoring()) {
    (this->*body)(ar, v);
    return;
  }
  auto read = std::make_unique<CHokyoPattern>();
  read->m_pCase = m_pCase;
  ((*read).*body)(ar, v);
  TakeRead(*read);
}

void CHokyoPattern::Archive(CArchive& ar, int v) {
  SerializeKikakuPac(ar);
  if (v >= 1107) SerializePartsPac(ar);
  Field(ar, m_nRegist);
  Field(ar, m_nUseCount);
  Field(ar, m_dSuiheiKankaku);
  Field(ar, m_dTateKankaku);
  Field(ar, m_nDansuu);
  Field(ar, m_dKakudo);
  Field(ar, m_dKentouL);
  Field(ar, m_dSigmaLB);
  for (int s = 0; s < 3; ++s) {
    Field(ar, m_dFs[0][s]);
    Field(ar, m_dFs[1][s]);
  }
  ArchiveRows(ar);
  ArchiveGaisan(ar, v, 0);
  Field(ar, m_nTypeSendan);
  ArchiveHan(ar, v);
  Field(ar, m_strInfo);
  Field(ar, m_strRemark);
  if (v >= 755) Field(ar, m_nSTypeCount);
  if (v >= 804) {
    for (int s = 0; s < 3; ++s) {
      Field(ar, m_dPr[0][s]);
      Field(ar, m_dPr[1][s]);
    }
    Field(ar, m_dPrSt3[0]);
    Field(ar, m_dPrSt3[1]);
    Field(ar, m_nPwnSelect);
  }
  // The span shapes are always written and read from 903 on.
  if (ar.IsStoring() || v >= 903) m_aryHanSpan.Serialize(ar);
}

void CHokyoPattern::Archive7(CArchive& ar, int v) {
  SerializeKikakuPac(ar);
  if (v >= 102) Field(ar, m_nRegist);
  Field(ar, m_nUseCount);
  Field(ar, m_dSuiheiKankaku);
  Field(ar, m_dTateKankaku);
  Field(ar, m_nDansuu);
  Field(ar, m_dKakudo);
  if (v >= 410) Field(ar, m_dKentouL);
  if (v >= 414) Field(ar, m_dSigmaLB);
  if (v >= 33) {
    for (int s = 0; s < 3; ++s) {
      Field(ar, m_dFs[0][s]);
      Field(ar, m_dFs[1][s]);
    }
  }
  ArchiveRows(ar);
  if (v >= 156) {
    // Files before 420 store the estimate standard one lower.
    ArchiveGaisan(ar, v, v < 420 ? 1 : 0);
    // An estimate of this layout is not kept.
    if (ar.IsLoading()) SetGaisanRes(nullptr);
  }
  if (v >= 300) Field(ar, m_nTypeSendan);
  if (v >= 360) ArchiveHan(ar, v);
  if (v >= 680) {
    Field(ar, m_strInfo);
    Field(ar, m_strRemark);
  }
  if (ar.IsLoading() && v < 414) SetSigmaLB();
}

void CHokyoPattern::ArchiveRows(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << GetSize();
    for (CHokyozai* row : m_aryHokyozai) row->Serialize(ar);
    return;
  }
  int count = 0;
  ar >> count;
  count = ar.CheckCount(count, CHokyozai::kMinStoredBytes);
  for (int i = 0; i < count; ++i) {
    auto row = std::make_unique<CHokyozai>();
    row->Serialize(ar);
    Add(row.get());
    row.release();
  }
}

void CHokyoPattern::ArchiveGaisan(CArchive& ar, int v, int addToStandard) {
  if (ar.IsStoring()) {
    // The standard stored is that of the calculator the run holds, so that
    // reading makes the same one again.
    const int standard = m_pGaisanRes ? m_pGaisanRes->GetCreatedKijun() : -1;
    if (standard < 0) {
      ar << 0;
      return;
    }
    ar << 1 << (standard - addToStandard);
    m_pGaisanRes->Serialize(ar, v);
    return;
  }
  if (!ReadFlag(ar, "pattern estimate flag out of range")) return;
  int standard = 0;
  ar >> standard;
  standard += addToStandard;
  auto res = std::make_unique<CGaisanRes>();
  res->CreateGaisan(standard);
  if (m_pCase) m_pCase->GetEstyManager()->LinkPointer(res.get());
  res->Serialize(ar, v);
  // Files before 1031 hold standard 3 in a form no longer used.
  if (v < 1031 && standard == 3) return;
  SetGaisanRes(res.release());
}

void CHokyoPattern::ArchiveHan(CArchive& ar, int v) {
  if (ar.IsStoring()) {
    const int flag = IsHan() ? 1 : 0;
    ar << flag;
    if (flag)
      for (CHanResultArray& set : m_aryHanResult) set.Serialize(ar, v);
    return;
  }
  if (!ReadFlag(ar, "pattern facing flag out of range")) return;
  for (CHanResultArray& set : m_aryHanResult) {
    if (m_pCase) {
      // The case's facing conditions and product databases.
      set.m_pJouken = &m_pCase->GetHanManager()->m_JoukenCalc;
      set.m_pDBWaku = m_pCase->GetDBWaku();
      set.m_pDBNiji = m_pCase->GetDBNiji();
      set.m_pDBFuki = m_pCase->GetDBFuki();
      set.m_pDBCjm = m_pCase->GetDBCjm();
      set.m_pDBBask = m_pCase->GetDBBask();
    }
    set.SetHaikinData("", "", "", m_dTateKankaku, m_dSuiheiKankaku, m_nDansuu, m_dKakudo);
    set.Serialize(ar, v);
  }
}

void CHokyoPattern::SerializeKikakuPac(CArchive& ar) {
  const int v = _talGetDocVer();
  if (ar.IsStoring()) {
    if (v >= 415) {
      ar << m_aryKikakuPac.GetSize();
      for (KikakuPac* p : m_aryKikakuPac) p->Serialize(ar);
    } else {
      // Files before 415 hold exactly one pack.
      KikakuPac empty;
      (m_aryKikakuPac.IsEmpty() ? &empty : m_aryKikakuPac.GetAt(0))->Serialize(ar);
    }
    return;
  }
  int count = 1;
  if (v >= 415) {
    ar >> count;
    count = ar.CheckCount(count, KikakuPac::kMinStoredBytes);
  }
  LoadPacks(ar, m_aryKikakuPac, count);
}

void CHokyoPattern::SerializePartsPac(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_aryPartsPac.GetSize();
    for (PartsPac* p : m_aryPartsPac) p->Serialize(ar);
    return;
  }
  int count = 0;
  ar >> count;
  count = ar.CheckCount(count, PartsPac::kMinStoredBytes);
  LoadPacks(ar, m_aryPartsPac, count);
}

void CHokyoPattern::TakeRead(CHokyoPattern& r) {
  m_aryHokyozai.vec().swap(r.m_aryHokyozai.vec());
  m_aryKikakuPac.vec().swap(r.m_aryKikakuPac.vec());
  m_aryPartsPac.vec().swap(r.m_aryPartsPac.vec());
  RelinkRows();
  r.RelinkRows();
  CopyValues(r);
  m_nRegist = r.m_nRegist;
  std::swap(m_pGaisanRes, r.m_pGaisanRes);
  m_aryHanSpan.DeleteAll();
  m_aryHanSpan.vec().swap(r.m_aryHanSpan.vec());
  for (int k = 0; k < 3; ++k) {
    m_aryHanResult[k].CopyPtrDB(&r.m_aryHanResult[k]);
    m_aryHanResult[k] = r.m_aryHanResult[k];
  }
}

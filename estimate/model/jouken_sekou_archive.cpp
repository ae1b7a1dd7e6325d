// The project-file layouts of the construction quantities.
#include <initializer_list>
#include <memory>

#include "estimate/model/jouken_sekou.h"
#include "platform/core/archive.h"

using talcost::NO_VALUE;

namespace {

// Steel types of files before 700: 3 and 6 were self-drilling kinds, 4 and 5
// standard ones.
int FoldOldKouzaiType(int type) {
  if (type == 3 || type == 6) return 1;
  if (type == 4 || type == 5) return 0;
  return type;
}

// The order of the slots is the order of the records in the stream. Slot 5 must not be listed,
// because GetZairyou returns null for it.
void LoadSlots(CArchive& ar, CKouzai& entry, std::initializer_list<int> slots) {
  for (int slot : slots) entry.GetZairyou(slot)->Serialize(ar);
}

}  // namespace

int CJoukenSekou::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    ar << ArySakkoutyou.GetSize();
    for (CSakkoutyou* row : ArySakkoutyou) row->Serialize(ar, version);
    // Each class writes its two totals side by side, the order in which LoadPairs reads them back.
    for (int i = 0; i < kSoilClasses; ++i) ar << TotalLB[i] << TotalLB10[i];
    ar << Sakkoukei << Dansuu << Kei << SigmaLB10;
    ar << AryKouzai.GetSize();
    for (CKouzai* entry : AryKouzai) entry->Serialize(ar, version);
    ar << KapplerPitch << KindHan << KasanOption << KasanJumoku;
    ar << AryNorimen.GetSize();
    for (CNorimen* row : AryNorimen) row->Serialize(ar, version);
    ar << AryAsiba.GetSize();
    for (CAsibaData* row : AryAsiba) row->Serialize(ar, version);
    TyuunyuuPipe.Serialize(ar);
    return 1;
  }
  // Starting from a copy lets fields that an older layout lacks keep their present values, such as
  // Kei before 1006. The copied rows are then dropped, so that the rows read do not follow the old
  // ones.
  CJoukenSekou loaded(*this);
  loaded.DeleteRows();
  if (version >= 727)
    loaded.LoadCurrent(ar, version);
  else
    loaded.Serialize7(ar, version);
  // Files before 1114 carry one drilling diameter for the whole pattern.
  if (version < 1114)
    for (CSakkoutyou* row : loaded.ArySakkoutyou) row->Sakkoukei = loaded.Sakkoukei;
  // Reached only when all reads succeeded; an exception before this destroys loaded and leaves the
  // object untouched.
  Swap(loaded);
  return 1;
}

// Steel entries are not deleted here: SetLegacyKouzai replaces them for files before 1100, and
// later layouts append to them.
void CJoukenSekou::DeleteRows() {
  for (CSakkoutyou* row : ArySakkoutyou) delete row;
  ArySakkoutyou.RemoveAll();
  DeleteNorimen();
  DeleteAsiba();
}

void CJoukenSekou::LoadSakkoutyou(CArchive& ar, int version) {
  int n = 0;
  ar >> n;
  // The count goes through CheckCount, with the smallest stored size of a row, before the loop
  // allocates anything.
  n = ar.CheckCount(n, CSakkoutyou::kMinStoredBytes);
  for (int i = 0; i < n; ++i) {
    auto row = std::make_unique<CSakkoutyou>();
    row->Serialize(ar, version);
    ArySakkoutyou.Add(row.get());
    row.release();
  }
}

void CJoukenSekou::LoadPairs(CArchive& ar) {
  for (int i = 0; i < kSoilClasses; ++i) ar >> TotalLB[i] >> TotalLB10[i];
}

void CJoukenSekou::LoadNorimen(CArchive& ar, int version) {
  int n = 0;
  ar >> n;
  n = ar.CheckCount(n, CNorimen::kMinStoredBytes);
  for (int i = 0; i < n; ++i) {
    auto row = std::make_unique<CNorimen>();
    row->Serialize(ar, version);
    AryNorimen.Add(row.get());
    row.release();
  }
}

void CJoukenSekou::LoadAsiba(CArchive& ar, int version) {
  int n = 0;
  ar >> n;
  n = ar.CheckCount(n, CAsibaData::kStoredBytes);
  for (int i = 0; i < n; ++i) {
    auto row = std::make_unique<CAsibaData>();
    row->Serialize(ar, version);
    AryAsiba.Add(row.get());
    row.release();
  }
}

void CJoukenSekou::SetLegacyKouzai(const CKouzai& entry) {
  if (Dansuu > kMaxLegacyTiers)
    throw CArchiveException(CArchiveException::badCount, "too many tiers for the steel entry");
  // Dansuu must already be read. Values of -1, 0 and 1 all give one entry, while 3 gives three
  // separate copies.
  const int count = Dansuu < 2 ? 1 : Dansuu;
  CTypedPtrArray<CPtrArray, CKouzai*> list;
  try {
    for (int i = 0; i < count; ++i) {
      auto copy = std::make_unique<CKouzai>(entry);
      list.Add(copy.get());
      copy.release();
    }
  } catch (...) {
    for (CKouzai* e : list) delete e;
    throw;
  }
  // The old entries go only after all copies exist. The swap then hands the new pointers over and
  // leaves the local list empty.
  DeleteKouzai();
  AryKouzai.vec().swap(list.vec());
}

void CJoukenSekou::LoadCurrent(CArchive& ar, int version) {
  LoadSakkoutyou(ar, version);
  LoadPairs(ar);
  ar >> Sakkoukei >> Dansuu;
  if (version >= 1006) ar >> Kei;
  ar >> SigmaLB10;
  int legacyType = 0;
  if (version >= 1100) {
    // Entries of a current file are appended: a run is loaded into new, empty quantities.
    int n = 0;
    ar >> n;
    n = ar.CheckCount(n, CKouzai::kMinStoredBytes);
    for (int i = 0; i < n; ++i) {
      auto entry = std::make_unique<CKouzai>();
      entry->Serialize(ar, version);
      AryKouzai.Add(entry.get());
      entry.release();
    }
  } else {
    // Before 1100 only the steel type stands at this place; the rest of the single entry follows
    // after the slope-face and scaffold rows.
    ar >> legacyType;
  }
  ar >> KapplerPitch >> KindHan >> KasanOption >> KasanJumoku;
  LoadNorimen(ar, version);
  if (version >= 901) LoadAsiba(ar, version);
  if (version >= 1100) {
    TyuunyuuPipe.Serialize(ar);
    return;
  }
  CKouzai legacy;
  legacy.KouzaiType = legacyType;
  legacy.Kouzai.Serialize(ar);
  LoadSlots(ar, legacy, {0, 1, 2, 3, 4});
  // The pipe record sits between slots 4 and 6 in these files, so the slot loads are split around
  // it to keep the stream in step.
  TyuunyuuPipe.Serialize(ar);
  LoadSlots(ar, legacy, {6, 7, 8, 9, 10, 11, 12, 13});
  SetLegacyKouzai(legacy);
}

// These layouts carry no Kei, KasanJumoku or scaffold rows: the first two keep the values copied
// by Serialize, and the scaffold list stays empty.
void CJoukenSekou::Serialize7(CArchive& ar, int version) {
  LoadSakkoutyou(ar, version);
  LoadPairs(ar);
  ar >> Sakkoukei >> Dansuu;
  CKouzai legacy;
  if (version >= 700) {
    ar >> SigmaLB10 >> legacy.KouzaiType >> KapplerPitch >> KindHan >> KasanOption;
    LoadNorimen(ar, version);
  } else {
    if (version <= 414) {
      // One spacing for every member, and a value no longer used.
      double pitch = NO_VALUE;
      double discarded = 0;
      ar >> pitch >> discarded;
      // Needs the rows already loaded, since it overwrites the Pitch of each.
      for (CSakkoutyou* row : ArySakkoutyou) row->Pitch = pitch;
    }
    ar >> SigmaLB10 >> legacy.KouzaiType >> KapplerPitch;
    legacy.KouzaiType = FoldOldKouzaiType(legacy.KouzaiType);
    // Files before 420 have neither facing values nor slope-face rows, so nothing may be read for
    // them.
    if (version >= 420) {
      ar >> KindHan >> KasanOption;
      LoadNorimen(ar, version);
    }
  }
  legacy.Kouzai.Serialize(ar);
  if (version >= 403) {
    LoadSlots(ar, legacy, {0, 1, 2, 3, 4});
    TyuunyuuPipe.Serialize(ar);
    LoadSlots(ar, legacy, {6, 7, 8, 9, 10, 11, 12, 13});
  } else if (version >= 300) {
    // Slot 1 is absent from these files and stays empty, as the constructor left it.
    LoadSlots(ar, legacy, {0, 2, 3, 4});
    TyuunyuuPipe.Serialize(ar);
    LoadSlots(ar, legacy, {6, 7, 8, 9, 10, 11, 12, 13});
  } else {
    // The oldest layout also lacks slots 4 and 9 and the pipe record; TyuunyuuPipe therefore keeps
    // its present value.
    LoadSlots(ar, legacy, {0, 2, 3, 6, 7, 8, 10, 11, 12, 13});
  }
  // Comes last because the finished entry is what gets copied for each tier.
  SetLegacyKouzai(legacy);
}

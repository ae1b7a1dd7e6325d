/*
 * Maps slot numbers onto a thirteen-record array that leaves out the pipe, and compares, stores
 * and loads a steel entry's materials through it.
 */
#include "estimate/model/kouzai.h"

#include "platform/core/archive.h"

namespace {
// The order in which an entry stores its material slots.
constexpr int kStoredSlots[CKouzai::kZairyouCount] = {0, 1, 2, 3, 4, 11, 7, 8, 9, 10, 6, 12, 13};
}  // namespace

void CKouzai::InitData() {
  KouzaiType = 0;
  Kouzai = CDataKouzai();
  for (CDataZairyou& z : Zairyou) z.Empty();
}

CDataZairyou* CKouzai::GetZairyou(int slot) {
  if (slot < 0 || slot >= kSlotCount || slot == kPipe) return nullptr;
  // Slots above the pipe move down by one: slot 6 is index 5 and slot 13 is index 12.
  return &Zairyou[slot < kPipe ? slot : slot - 1];
}

const CDataZairyou* CKouzai::GetZairyou(int slot) const { return const_cast<CKouzai*>(this)->GetZairyou(slot); }

int CKouzai::IsSame(const CKouzai& other) const {
  if (KouzaiType != other.KouzaiType) return 0;
  for (int i = 0; i < kZairyouCount; ++i)
    if (!Zairyou[i].IsSame(other.Zairyou[i])) return 0;
  return 1;
}

int CKouzai::Serialize(CArchive& ar, int) {
  if (ar.IsStoring()) {
    ar << KouzaiType;
    Kouzai.Serialize(ar);
    for (int slot : kStoredSlots) GetZairyou(slot)->Serialize(ar);
    return 1;
  }
  CKouzai r(*this);
  ar >> r.KouzaiType;
  r.Kouzai.Serialize(ar);
  // Must follow the same slot order as storing; changing kStoredSlots would make existing files
  // load into the wrong slots.
  for (int slot : kStoredSlots) r.GetZairyou(slot)->Serialize(ar);
  *this = r;
  return 1;
}

/*
 * Copies and stores the packs of member and head-part data. Both reads fill a local pack and
 * change the target only after the last archive call. Storing and loading must keep the same order
 * of components.
 */
#include "core/geometry/library_globals.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_pac.h"
#include "platform/core/archive.h"

KikakuPac& KikakuPac::operator=(const KikakuPac& src) {
  if (this == &src) return *this;
  // Only the name crosses here, and the next line brings neither sizes nor method flags, so the
  // target's own child lists stay as they are.
  Syu = src.Syu;
  Zai = src.Zai;
  Kei = src.Kei;
  UseFushoku = src.UseFushoku;
  Yobi = src.Yobi;
  return *this;
}

void KikakuPac::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    Syu.Serialize(ar);
    Zai.Serialize(ar);
    Kei.Serialize(ar);
    ar << UseFushoku;
    return;
  }
  KikakuPac read;
  read.Syu.Serialize(ar);
  read.Zai.Serialize(ar);
  read.Kei.Serialize(ar);
  ar >> read.UseFushoku;
  // The kind and material read from a file may carry children of their own:
  // take them whole.
  Syu.DeleteZaiData();
  // Copy appends, so without the deletion above a second read into the same pack would add to the
  // materials of the first.
  Syu.Copy(&read.Syu);
  Zai.DeleteKeiData();
  Zai.Copy(&read.Zai);
  Kei = read.Kei;
  UseFushoku = read.UseFushoku;
  Yobi = 0;
}

PartsPac& PartsPac::operator=(const PartsPac& src) {
  if (this == &src) return *this;
  Zai = src.Zai;
  Kei = src.Kei;
  NoKei = src.NoKei;
  return *this;
}

void PartsPac::Serialize(CArchive& ar) {
  const bool withFlag = _talGetDocVer() >= 1113;
  if (ar.IsStoring()) {
    Zai.Serialize(ar);
    Kei.Serialize(ar);
    if (withFlag) ar << NoKei;
    return;
  }
  PartsPac read;
  read.Zai.Serialize(ar);
  read.Kei.Serialize(ar);
  if (withFlag) ar >> read.NoKei;
  Zai.DeleteKeiData();
  Zai.Copy(&read.Zai);
  Kei = read.Kei;
  NoKei = read.NoKei;
}

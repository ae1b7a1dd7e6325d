/*
 * Reads and writes the price data of one steel in three layouts. Serialize chooses between the
 * current and the pre-700 layout by version; it never reaches Serialize_Old, so a caller with the
 * oldest data has to call that directly. The public methods handle the copy and the final
 * assignment, and the private Load methods only consume the stream in order.
 */
#include "estimate/model/tanka_kouzai.h"

#include "estimate/model/tanka_version.h"
#include "platform/core/archive.h"

namespace {

// Steel types of older files: 3 注入式ボルト and 6 注入式ボルト(SR型) are
// self-drilling, 4 LL補強土工法 and 5 クモの巣ネット are standard.
int FoldOldKouzaiType(int type) {
  if (type == 3 || type == 6) return 1;
  if (type == 4 || type == 5) return 0;
  // Types 0 to 2 and unknown values pass through unchanged.
  return type;
}

// Moves the archive past n stored ints so that the next read starts at the right field.
void SkipInts(CArchive& ar, int n) {
  for (int i = 0; i < n; ++i) {
    int discarded = 0;
    ar >> discarded;
  }
}

}  // namespace

CTankaKouzai::CTankaKouzai() { InitData(); }

// The steel prices are not touched, so after construction they hold whatever their own constructor
// gave them.
void CTankaKouzai::InitData() {
  KouzaiType = 0;
  TankaTani = 0;
  Yobi = -1;
  for (CDataZairyou& z : Fuzoku) z.Empty();
}

int CTankaKouzai::IsSame(const CTankaKouzai& other) const {
  if (KouzaiType != other.KouzaiType || TankaTani != other.TankaTani || Yobi != other.Yobi) return 0;
  for (int i = 0; i < kFuzokuCount; ++i)
    if (!Fuzoku[i].IsSame(other.Fuzoku[i])) return 0;
  return 1;
}

void CTankaKouzai::StoreCurrent(CArchive& ar) {
  ar << KouzaiType << TankaTani << Yobi;
  for (CDataKouzai& k : KouzaiHon) k.Serialize(ar);
  KouzaiM.Serialize(ar);
  for (CDataZairyou& z : Fuzoku) z.Serialize(ar);
}

void CTankaKouzai::LoadCurrent(CArchive& ar) {
  ar >> KouzaiType >> TankaTani >> Yobi;
  for (CDataKouzai& k : KouzaiHon) k.Serialize(ar);
  KouzaiM.Serialize(ar);
  for (CDataZairyou& z : Fuzoku) z.Serialize(ar);
}

void CTankaKouzai::LoadPre700(CArchive& ar) {
  ar >> KouzaiType >> TankaTani >> Yobi;
  // These are the 13 ints that Serialize7 stores as zeros. Without the skip the first steel record
  // would be read 52 bytes too early.
  SkipInts(ar, 13);
  for (CDataKouzai& k : KouzaiHon) k.Serialize(ar);
  KouzaiM.Serialize(ar);
  KouzaiType = FoldOldKouzaiType(KouzaiType);
}

// The number of discarded ints depends on v: 3 + 3 + 4 = 10 below 300, and 12 from 300 on. Version
// 78 reads the price unit and also drops a double, which 79 and later do not have.
void CTankaKouzai::LoadOldest(CArchive& ar, int v) {
  ar >> KouzaiType;
  if (v >= 78) ar >> TankaTani;
  ar >> Yobi;
  SkipInts(ar, 3);
  if (v >= 300) SkipInts(ar, 1);
  SkipInts(ar, 3);
  if (v >= 300) SkipInts(ar, 1);
  SkipInts(ar, 4);
  if (v < 79) {
    double discarded = 0;
    ar >> discarded;
  }
  // From 300 on the steel prices have the current shape of twenty records plus the per-metre one,
  // and the attached materials keep their values.
  if (v >= 300) {
    for (CDataKouzai& k : KouzaiHon) k.Serialize(ar);
    KouzaiM.Serialize(ar);
    return;
  }
  // Version 78 files carry priced records without a value: the record reader
  // looks at the library-wide version, which is 78 for this call only.
  const int tankaVersion = (v == 78) ? 78 : _talGetTankaVer();
  // For versions other than 78 this sets the value already in force, so nothing changes for the
  // record readers.
  CTankaVerScope scope(tankaVersion);
  // Just the first ten per-bar prices are stored here; the other ten and the per-metre price keep
  // their values.
  for (int i = 0; i < 10; ++i) KouzaiHon[i].Serialize(ar);
  // One record takes all twenty reads and is then dropped; it serves to move the stream past them.
  CDataZairyou scratch;
  for (int i = 0; i < 20; ++i) scratch.Serialize_Old(ar);
}

int CTankaKouzai::Serialize(CArchive& ar, int version) {
  // This applies to storing as well: a version below 700 writes the old layout, without the
  // attached materials.
  if (version < 700) return Serialize7(ar, version);
  return Serializekkk(ar, version);
}

int CTankaKouzai::Serializekkk(CArchive& ar, int) {
  if (ar.IsStoring()) {
    StoreCurrent(ar);
    return 1;
  }
  CTankaKouzai r(*this);
  r.LoadCurrent(ar);
  *this = r;
  return 1;
}

int CTankaKouzai::Serialize7(CArchive& ar, int) {
  if (ar.IsStoring()) {
    ar << KouzaiType << TankaTani << Yobi;
    // Int zeros fill the places that LoadPre700 skips, so their count and width must match.
    for (int i = 0; i < 13; ++i) ar << 0;
    for (CDataKouzai& k : KouzaiHon) k.Serialize(ar);
    KouzaiM.Serialize(ar);
    return 1;
  }
  CTankaKouzai r(*this);
  r.LoadPre700(ar);
  *this = r;
  return 1;
}

int CTankaKouzai::Serialize_Old(CArchive& ar, int v) {
  // Data stored here has the current layout whatever v is, so Serializekkk is its matching reader.
  if (ar.IsStoring()) {
    StoreCurrent(ar);
    return 1;
  }
  CTankaKouzai r(*this);
  r.LoadOldest(ar, v);
  *this = r;
  return 1;
}

/*
 * Fills, compares and stores the priced record, and lets a special part overwrite it. Both readers
 * work on a local record and assign it at the end, so an exception on the way leaves this one
 * unchanged.
 */
#include "estimate/model/data_zairyou.h"

#include "estimate/model/data_parts.h"
#include "estimate/model/tanka_version.h"
#include "platform/core/archive.h"

namespace {
// The placeholder name older files carry for an unused place.
const char* const kUnusedName = "( 未使用 )";
}  // namespace

void CDataZairyou::SetData(const CString& name, const CString& spec, const CString& unit, int price, double value,
                           const CString& remarks) {
  Meisyou = name;
  Kikaku = spec;
  Tani = unit;
  Tanka = price;
  Suuti = value;
  Bikou = remarks;
}

CDataZairyou& CDataZairyou::operator=(const CDataParts& part) {
  if (part.Tekiyou == 0) return *this;
  // The record's own Suuti is passed back in, since a part has no such value to give.
  SetData(part.Meisyou, part.Kikaku, part.Tani, part.Tanka, Suuti, part.Bikou);
  return *this;
}

void CDataZairyou::Empty() { SetData("", "", "", -1, talcost::NO_VALUE, ""); }

int CDataZairyou::IsSame(const CDataZairyou& other) const {
  return (Meisyou == other.Meisyou && Kikaku == other.Kikaku && Tani == other.Tani && Tanka == other.Tanka &&
          Suuti == other.Suuti && Bikou == other.Bikou)
             ? 1
             : 0;
}

int CDataZairyou::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << Meisyou << Kikaku << Tani << Tanka << Suuti << Bikou;
    return 1;
  }
  CDataZairyou r;
  ar >> r.Meisyou >> r.Kikaku >> r.Tani >> r.Tanka >> r.Suuti >> r.Bikou;
  if (r.Meisyou == kUnusedName) r.Meisyou.Empty();
  *this = r;
  return 1;
}

int CDataZairyou::Serialize_Old(CArchive& ar) {
  if (ar.IsStoring()) return Serialize(ar);
  // Starting from a copy, not an empty record, keeps the fields this layout lacks: Bikou in each
  // version, and Suuti too below 79.
  CDataZairyou r(*this);
  ar >> r.Meisyou >> r.Kikaku >> r.Tani >> r.Tanka;
  if (_talGetTankaVer() >= 79) ar >> r.Suuti;
  if (r.Meisyou == kUnusedName) r.Meisyou.Empty();
  *this = r;
  return 1;
}

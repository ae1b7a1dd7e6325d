/*
 * Fills, compares and stores the record of a special part; a read goes through a fresh record that
 * replaces this one once complete.
 */
#include "estimate/model/data_parts.h"

#include "platform/core/archive.h"

namespace {
// The placeholder name older files carry for an unused place.
const char* const kUnusedName = "( 未使用 )";
}  // namespace

void CDataParts::SetData(int apply, const CString& name, const CString& spec, const CString& unit, int price,
                         const CString& remarks) {
  Tekiyou = apply;
  Meisyou = name;
  Kikaku = spec;
  Tani = unit;
  Tanka = price;
  Bikou = remarks;
}

int CDataParts::IsSame(const CDataParts& other) const {
  return (Tekiyou == other.Tekiyou && Meisyou == other.Meisyou && Kikaku == other.Kikaku && Tani == other.Tani &&
          Tanka == other.Tanka && Bikou == other.Bikou)
             ? 1
             : 0;
}

int CDataParts::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << Tekiyou << Meisyou << Kikaku << Tani << Tanka << Bikou;
    return 1;
  }
  CDataParts r;
  ar >> r.Tekiyou >> r.Meisyou >> r.Kikaku >> r.Tani >> r.Tanka >> r.Bikou;
  // An applied record stored under the placeholder thus comes back with an empty name and removes
  // the material. The other fields stay as read.
  if (r.Meisyou == kUnusedName) r.Meisyou.Empty();
  *this = r;
  return 1;
}

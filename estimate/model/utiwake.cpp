/*
 * Builds, copies and archives cost tables that own their rows through raw pointers. The Add
 * methods fill a row under a unique_ptr and hand it to the list through AppendNew; DeleteRows is
 * the counterpart that frees rows. Copying goes through Copy, and the header fields go through
 * CopyHeader, which Clear and Serialize use too.
 */
#include "estimate/model/utiwake.h"

#include <memory>

#include "estimate/model/koujihi_data.h"
#include "platform/core/archive.h"

using talcost::NO_VALUE;

namespace {

// The list does not delete what it points to, so the rows are deleted first and the pointers
// dropped after, leaving none dangling.
void DeleteRows(CTypedPtrArray<CPtrArray, CKoujihiData*>& rows) {
  for (CKoujihiData* row : rows) delete row;
  rows.RemoveAll();
}

// The row is released only after Add has succeeded; if Add throws, the unique_ptr still deletes
// it.
CKoujihiData* AppendNew(CTypedPtrArray<CPtrArray, CKoujihiData*>& rows, std::unique_ptr<CKoujihiData> row) {
  rows.Add(row.get());
  return row.release();
}

}  // namespace

// The members already have their defaults and the row list is empty, so Copy has nothing old to
// delete.
CUtiwake::CUtiwake(const CUtiwake& other) { Copy(other); }

CUtiwake& CUtiwake::operator=(const CUtiwake& other) {
  Copy(other);
  return *this;
}

CUtiwake::~CUtiwake() { DeleteRows(AryKoujihi); }

void CUtiwake::Clear() {
  // A temporary default table supplies the values, so a header field is reset here only if
  // CopyHeader lists it.
  CopyHeader(CUtiwake());
  DeleteRows(AryKoujihi);
}

void CUtiwake::RemoveAllKoujihi() { DeleteRows(AryKoujihi); }

void CUtiwake::SetTitle(int kijun, const CString& label, const CString& title, const CString& jouken1,
                        const CString& jouken2) {
  SetTitleDays(kijun, label, title, title, jouken1, jouken2);
}

void CUtiwake::SetTitleDays(int kijun, const CString& label, const CString& title, const CString& titleDays,
                            const CString& jouken1, const CString& jouken2) {
  Kijun = kijun;
  Label = label;
  Title = title;
  TitleDays = titleDays;
  Jouken1 = jouken1;
  Jouken2 = jouken2;
}

CKoujihiData* CUtiwake::AddSoukatu(const CString& kousyu, const CString& name, const CString& kikaku, int kingaku,
                                   const CString& bikou) {
  // The row is filled before it is appended, so an exception in the setter leaves the table
  // unchanged. The other Add methods that fill rows work the same way.
  auto row = std::make_unique<CKoujihiData>();
  row->SetSoukatu(kousyu, name, kikaku, kingaku, bikou);
  return AppendNew(AryKoujihi, std::move(row));
}

CKoujihiData* CUtiwake::AddSoukatuDays(const CString& kousyu, const CString& name, const CString& kikaku,
                                       int kingaku, double days, double koyomi, const CString& bikou) {
  auto row = std::make_unique<CKoujihiData>();
  row->SetSoukatuDays(kousyu, name, kikaku, kingaku, days, koyomi, bikou);
  return AppendNew(AryKoujihi, std::move(row));
}

CKoujihiData* CUtiwake::AddData(const CString& name, const CString& kikaku1, const CString& kikaku2,
                                const CString& tani, double suuryou, int tanka, int kingaku, const CString& bikou1,
                                const CString& bikou2) {
  auto row = std::make_unique<CKoujihiData>();
  row->SetData(name, kikaku1, kikaku2, tani, suuryou, tanka, kingaku, bikou1, bikou2);
  return AppendNew(AryKoujihi, std::move(row));
}

CKoujihiData* CUtiwake::AddDataDays(const CString& name, const CString& kikaku1, const CString& kikaku2,
                                    const CString& tani, double suuryou, int tanka, int kingaku, double daysRate,
                                    double days, double koyomi, const CString& bikou1, const CString& bikou2) {
  auto row = std::make_unique<CKoujihiData>();
  row->SetDataDays(name, kikaku1, kikaku2, tani, suuryou, tanka, kingaku, daysRate, days, koyomi, bikou1, bikou2);
  return AppendNew(AryKoujihi, std::move(row));
}

CKoujihiData* CUtiwake::AddCopy(const CKoujihiData& row) {
  // The copy is complete before the list changes, so the row given may be one of this table's own.
  return AppendNew(AryKoujihi, std::make_unique<CKoujihiData>(row));
}

CKoujihiData* CUtiwake::Add(CKoujihiData* row) {
  // The row must come from new and belong to no other table, or it would be deleted twice. If
  // appending throws, the row is deleted.
  if (row) AppendNew(AryKoujihi, std::unique_ptr<CKoujihiData>(row));
  return row;
}

// The fields are listed by hand. One left out would be lost in copies, survive Clear and be
// dropped when a header is loaded.
void CUtiwake::CopyHeader(const CUtiwake& o) {
  Goukei = o.Goukei;
  Value = o.Value;
  Kijun = o.Kijun;
  Label = o.Label;
  Title = o.Title;
  TitleDays = o.TitleDays;
  Jouken1 = o.Jouken1;
  Jouken2 = o.Jouken2;
  Text6 = o.Text6;
  DaysValue = o.DaysValue;
  DaysGoukei = o.DaysGoukei;
  KoyomiGoukei = o.KoyomiGoukei;
}

int CUtiwake::Copy(const CUtiwake& other) {
  // A self-copy changes nothing and just reports the row count.
  if (this == &other) return GetSize();
  // The copies come first: other may lie in this table's own subtree.
  CTypedPtrArray<CPtrArray, CKoujihiData*> copies;
  try {
    for (const CKoujihiData* row : other.AryKoujihi) AppendNew(copies, std::make_unique<CKoujihiData>(*row));
  } catch (...) {
    // The copies made so far belong to no table yet, so they are freed here before the exception
    // goes on.
    DeleteRows(copies);
    throw;
  }
  // This must come before the old rows are deleted, since other may be destroyed with them.
  CopyHeader(other);
  // After the swap the local list holds the old rows, and the next line frees them. If a table
  // with 3 rows copies a child table with 5, copies ends up with the 3 old rows, other dies with
  // its parent row, and 5 is returned.
  AryKoujihi.vec().swap(copies.vec());
  DeleteRows(copies);
  return GetSize();
}

int CUtiwake::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    // All twelve fields are written whatever the version, so reading them back takes a version of
    // 910 or higher.
    ar << Goukei << Value << Kijun << Label << Title << TitleDays << Jouken1 << Jouken2 << Text6 << DaysValue
       << DaysGoukei << KoyomiGoukei;
    return 1;
  }
  // A separate header receives the fields, and filling it with CopyHeader avoids the deep copy of
  // the rows that the copy constructor would make.
  CUtiwake h;
  h.CopyHeader(*this);
  ar >> h.Goukei >> h.Value >> h.Kijun >> h.Label >> h.Title;
  // The checks follow the stored order, not the order of the versions. Version 905, for example,
  // skips the day title, reads both condition lines, the sixth text and two day values, and leaves
  // the calendar days alone.
  if (version >= 910) ar >> h.TitleDays;
  ar >> h.Jouken1;
  if (version >= 420) ar >> h.Jouken2;
  if (version >= 440) ar >> h.Text6;
  if (version >= 902) ar >> h.DaysValue >> h.DaysGoukei;
  if (version >= 909) ar >> h.KoyomiGoukei;
  CopyHeader(h);
  return 1;
}

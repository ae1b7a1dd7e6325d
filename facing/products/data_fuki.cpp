/*
 * Keeps one row of sprayed facing data, moves it through an archive and derives the size text and
 * the thickness in mm.
 */
#include "facing/products/data_fuki.h"

#include "facing/archive_fields.h"
#include "platform/core/format.h"

using talverd::Field;

void CDataFuki::InitData() { SetData(0, "", "", 0, NO_VALUE, -1, -1, NO_VALUE); }

void CDataFuki::SetData(int productNo, const CString& hanName, const CString& kikakuName, int reserved,
                        double atusa, int hosei, int cost, double sekou) {
  ProductNo = productNo;
  HanName = hanName;
  KikakuName = kikakuName;
  Reserved = reserved;
  Atusa = atusa;
  Hosei = hosei;
  Cost = cost;
  Sekou = sekou;
}

int CDataFuki::Serialize(CArchive& ar, int version) {
  Field(ar, ProductNo);
  Field(ar, HanName);
  Field(ar, KikakuName);
  Field(ar, Reserved);
  Field(ar, Atusa);
  Field(ar, Hosei);
  Field(ar, Cost);
  // Storing ignores the version and writes Sekou last, so saved data must be read back with
  // version 902 or later.
  if (ar.IsStoring() || version >= 902) Field(ar, Sekou);
  return 1;
}

CString CDataFuki::GetSunpou() const { return Format("吹付工( %.0lfcm )", Atusa); }

// Atusa is in cm: 8 gives 80 mm.
double CDataFuki::GetNoriAtusa() const { return Atusa * 10.0; }

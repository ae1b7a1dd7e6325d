/*
 * Extends the product row with a custom panel and derives the member spacings in metres from its
 * millimetre dimensions and hole count.
 */
#include "facing/products/data_svl.h"

#include "facing/archive_fields.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

using talverd::Field;

void CDataSvl::InitData() {
  // The base reset comes first, since it would otherwise clear the panel defaults set below.
  CDataNiji::InitData();
  ProductNo = 18;
  HanName = "SERAC工法";
  KikakuName = "切断タイプ";
  Keijou = 7;
  Tate = 1200;
  Yoko = 1800;
  Atusa = 120;
  A = 2.16;
  TA[0] = 36.4;
  TA[1] = 54.6;
  AnaSu = 1;
  Custom = 0;
}

int CDataSvl::Serialize(CArchive& ar, int version) {
  CDataNiji::Serialize(ar, version);
  Field(ar, Custom);
  Field(ar, AnaSu);
  return 1;
}

double CDataSvl::GetTateKankaku() const {
  if (Tate == NO_VALUE) return NO_VALUE;
  return f8_45(Tate / 1000.0, 0.01);
}

// A width of 1800 with two holes gives 1.8 / 2 = 0.90 m; a count below 1 leaves the width
// undivided.
double CDataSvl::GetSuiheiKankaku() const {
  if (Yoko == NO_VALUE) return NO_VALUE;
  double s = Yoko / 1000.0;
  if (AnaSu >= 1) s /= AnaSu;
  return f8_45(s, 0.01);
}

CString CDataSvl::GetKankakuStr() const {
  if (Tate == NO_VALUE || Yoko == NO_VALUE) return "間隔 未定義";
  return CString("縦間隔 ") + Format("%.2f", GetTateKankaku()) + "m × 水平間隔 " + Format("%.2f", GetSuiheiKankaku()) +
         "m";
}

bool CDataSvl::IsValid() const {
  // The standard panel passes without any check of its values.
  if (Custom == 0) return true;
  return Tate != NO_VALUE && Yoko != NO_VALUE && Atusa != NO_VALUE && A != NO_VALUE && TA[0] != NO_VALUE &&
         TA[1] != NO_VALUE && AnaSu >= 1;
}

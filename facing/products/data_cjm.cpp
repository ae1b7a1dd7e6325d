/*
 * Implements the record shared by two facing products, leaving only the size text to each.
 */
#include "facing/products/data_cjm.h"

#include "facing/archive_fields.h"
#include "platform/core/format.h"

using talverd::Field;

namespace talverd {

// Text is emptied, while costs become -1 and measures NO_VALUE, so an entered 0 stays distinct
// from unset.
void CostRow3::InitData() { SetData(0, "", "", NO_VALUE, -1, -1, -1, NO_VALUE, NO_VALUE, NO_VALUE); }

void CostRow3::SetData(int productNo, const CString& hanName, const CString& kikakuName, double atusa, int cost1,
                       int cost2, int cost3, double sekou1, double sekou2, double sekou3) {
  ProductNo = productNo;
  HanName = hanName;
  KikakuName = kikakuName;
  Atusa = atusa;
  Cost1 = cost1;
  Cost2 = cost2;
  Cost3 = cost3;
  Sekou1 = sekou1;
  Sekou2 = sekou2;
  Sekou3 = sekou3;
}

int CostRow3::Serialize(CArchive& ar, int /*version*/) {
  Field(ar, ProductNo);
  Field(ar, HanName);
  Field(ar, KikakuName);
  Field(ar, Atusa);
  Field(ar, Cost1);
  Field(ar, Cost2);
  Field(ar, Cost3);
  Field(ar, Sekou1);
  Field(ar, Sekou2);
  Field(ar, Sekou3);
  return 1;
}

}  // namespace talverd

// Rounded to whole centimetres for display only: 7.4 reads as 7, while Atusa keeps its decimals.
CString CDataCjm::GetSunpou() const { return Format("長寿命( %.0lfcm )", Atusa); }

CString CDataBask::GetSunpou() const { return Format("バスク( %.1lfcm )", Atusa); }

/*
 * Holds one product row, reads it from several archive layouts and forms its size text and
 * thickness. Serialize writes the newest layout and reads versions from 756 on; older data goes to
 * Serialize7, which has two layouts of its own. Keijou selects both the form of the size text and
 * whether the product has a thickness on the slope face.
 */
#include "facing/products/data_niji.h"

#include "facing/archive_fields.h"
#include "platform/core/format.h"

using talverd::DropString;
using talverd::Field;

// IntPrm is an integer and uses INT_MIN as its unset mark, which the net collapse check tests for.
void CDataNiji::InitData() {
  SetData(0, "", "", 0, NO_VALUE, NO_VALUE, NO_VALUE, INT_MIN, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE,
          "", NO_VALUE, NO_VALUE, NO_VALUE, -1, -1, -1, -1, -1, NO_VALUE, NO_VALUE);
}

void CDataNiji::SetData(int productNo, const CString& hanName, const CString& kikakuName, int keijou, double tate,
                        double yoko, double atusa, int intPrm, double a, double ta0, double ta1, double w,
                        double phi, const CString& tekkinKikaku, double sekou1, double sekou2, double sekou3,
                        int cost1, int cost2, int cost3, int cost4, int cost5, double netPhi, double tun) {
  ProductNo = productNo;
  HanName = hanName;
  KikakuName = kikakuName;
  Keijou = keijou;
  Tate = tate;
  Yoko = yoko;
  Atusa = atusa;
  IntPrm = intPrm;
  A = a;
  TA[0] = ta0;
  TA[1] = ta1;
  W = w;
  Phi = phi;
  TekkinKikaku = tekkinKikaku;
  Sekou1 = sekou1;
  Sekou2 = sekou2;
  Sekou3 = sekou3;
  Cost1 = cost1;
  Cost2 = cost2;
  Cost3 = cost3;
  Cost4 = cost4;
  Cost5 = cost5;
  NetPhi = netPhi;
  TUN = tun;
}

int CDataNiji::Serialize(CArchive& ar, int version) {
  const bool store = ar.IsStoring();
  // Storing never takes the old path, whatever version is passed.
  if (!store && version < 756) return Serialize7(ar, version);
  Field(ar, ProductNo);
  Field(ar, HanName);
  Field(ar, KikakuName);
  Field(ar, Keijou);
  Field(ar, Tate);
  Field(ar, Yoko);
  Field(ar, Atusa);
  Field(ar, IntPrm);
  Field(ar, A);
  Field(ar, TA[0]);
  Field(ar, TA[1]);
  Field(ar, W);
  Field(ar, Phi);
  Field(ar, TekkinKikaku);
  Field(ar, Cost1);
  Field(ar, Cost2);
  Field(ar, Cost3);
  Field(ar, Cost4);
  // Fields stand in the order of the newest layout, not in the order they were introduced. Data of
  // version 950 therefore goes from Cost4 straight to Sekou1, Sekou2 and Sekou3, skipping Cost5,
  // NetPhi and TUN.
  if (store || version >= 1006) Field(ar, Cost5);
  if (store || version >= 902) {
    Field(ar, Sekou1);
    Field(ar, Sekou2);
  }
  if (store || version >= 910) Field(ar, Sekou3);
  if (store || version >= 1006) {
    Field(ar, NetPhi);
    Field(ar, TUN);
  }
  return 1;
}

int CDataNiji::Serialize7(CArchive& ar, int version) {
  if (version >= 700) {
    // This layout lacks TA[1], Cost5 and the Sekou values, among others; the reset keeps former
    // contents of the row from showing through.
    InitData();
    Field(ar, ProductNo);
    Field(ar, HanName);
    Field(ar, KikakuName);
    Field(ar, Keijou);
    Field(ar, Tate);
    Field(ar, Yoko);
    Field(ar, Atusa);
    Field(ar, IntPrm);
    Field(ar, A);
    Field(ar, TA[0]);
    Field(ar, W);
    Field(ar, Phi);
    Field(ar, TekkinKikaku);
    Field(ar, Cost1);
    Field(ar, Cost2);
    // Data of version 700 to 718 ends at Cost2, and Cost3 and Cost4 stay at -1.
    if (version >= 719) {
      Field(ar, Cost3);
      Field(ar, Cost4);
    }
    return 1;
  }
  // Below version 700 there is no reset: fields that are not read keep their values, except
  // IntPrm.
  Field(ar, ProductNo);
  Field(ar, HanName);
  if (version >= 417) {
    Field(ar, KikakuName);
    Field(ar, Keijou);
  } else {
    // Before version 417 a string that is no longer kept stands ahead of KikakuName and has to be
    // consumed to reach it. Keijou is not in this data.
    DropString(ar);
    Field(ar, KikakuName);
  }
  Field(ar, Tate);
  Field(ar, Yoko);
  Field(ar, Atusa);
  Field(ar, A);
  Field(ar, TA[0]);
  Field(ar, W);
  if (version >= 417) {
    Field(ar, Phi);
    Field(ar, TekkinKikaku);
    Field(ar, Cost1);
    Field(ar, Cost2);
  }
  // The old layout has no IntPrm, so it is marked as not entered.
  IntPrm = INT_MIN;
  return 1;
}

namespace {
// A dimension of the size text; an unset one (no value) stays empty rather
// than printing the marker's digits.
CString NijiDimText(double v, const char* format = "%.0lf") { return v == NO_VALUE ? CString() : Format(format, v); }
}  // namespace

CString CDataNiji::GetSunpou() const {
  switch (Keijou) {
    case 2:
    case 3:
    case 8:
    case 9:
      return NijiDimText(Tate) + "×" + NijiDimText(Yoko);
    // The name decides the form. With □ and WR in it, a Tate of 200 and a Phi of 6 give
    // "□200-WRφ6"; with none of the marks, 300 and 16 give "φ300-φ16.0SS". WR is tested first, so
    // it wins over SNR.
    case 4: {
      const char* prefix = KikakuName.Find("□") >= 0 ? "□" : "φ";
      if (KikakuName.Find("WR") >= 0) return CString(prefix) + NijiDimText(Tate) + "-WRφ" + NijiDimText(Phi);
      const char* suffix = KikakuName.Find("SNR") >= 0 ? "SNR" : "SS";
      return CString(prefix) + NijiDimText(Tate) + "-φ" + NijiDimText(Phi, "%.1lf") + suffix;
    }
    case 5:
    case 10:
      return KikakuName;
    default:
      // The separators stay when a dimension is unset: 300 by 300 without a thickness gives
      // "300×300×".
      return NijiDimText(Tate) + "×" + NijiDimText(Yoko) + "×" + NijiDimText(Atusa);
  }
}

double CDataNiji::GetNoriAtusa() const {
  // Of the shapes up to 13, only 0 and 6 report their thickness; values outside that range do so
  // as well.
  if ((Keijou >= 1 && Keijou <= 5) || (Keijou >= 7 && Keijou <= 13)) return 0.0;
  return Atusa;
}

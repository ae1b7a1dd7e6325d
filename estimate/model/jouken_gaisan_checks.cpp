// The checks of the estimate conditions and the calendar-day rate.
#include "estimate/model/jouken_gaisan.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

using talcost::NO_VALUE;

namespace {

// Both limits count as inside, so 42 and 65 each pass a 42 to 65 range.
bool Between(double d, double lo, double hi) { return lo <= d && d <= hi; }

// Each text takes one name and ends in a line break, so the results for several steels can be
// joined directly.
const char* const kKouzaiNotEstimated = "「%s」 は概算工事費に対応していません。\n";
const char* const kSelfDrillingKijun = "「%s」 (自穿孔タイプ) は、選択した概算工事費の基準では対応していません。\n";
const char* const kSelfDrillingJouken = "「%s」 (自穿孔タイプ) は、現在の概算条件に対応していません。\n";
const char* const kStandardJouken = "「%s」 (標準タイプ) は、現在の概算条件に対応していません。\n";

}  // namespace

int CJoukenGaisan::CheckKikaiSakkoukei() const {
  if (Sakkoukei == NO_VALUE) return 0;
  const double d = Sakkoukei;
  // Starts as suitable and is only changed by a listed combination, so a machine code or standard
  // without a rule passes.
  bool ok = true;
  switch (SekisanKijun) {
    case 0:
      if (GenbaJouken == 0 || GenbaJouken == 1) ok = Between(d, 42, 65);
      else if (GenbaJouken == 2) ok = Between(d, 42, 50);
      break;
    case 1:
    case 3: {
      // Both standards share the same limits but keep their machine in separate fields. The single
      // sizes are compared exactly: 90 passes, 90.5 does not.
      const int kikai = (SekisanKijun == 1) ? KikaiKensetusyou : KikaiDobokuTanka;
      if (kikai == 0) ok = Between(d, 40, 65);
      else if (kikai == 1 || kikai == 2) ok = (d == 90);
      break;
    }
    case 2:
      // The hole wall changes the size for the same machine: KikaiRockBolt 5 needs 65 when the
      // wall stands by itself and 90 otherwise.
      if (Koukabe == 0) {
        if (KikaiRockBolt == 0 || KikaiRockBolt == 1) ok = Between(d, 42, 46);
        else if (KikaiRockBolt >= 2 && KikaiRockBolt <= 5) ok = (d == 65);
        else if (KikaiRockBolt == 6) ok = (d == 90);
      } else {
        if (KikaiRockBolt >= 0 && KikaiRockBolt <= 4) ok = Between(d, 42, 50);
        else if (KikaiRockBolt == 5 || KikaiRockBolt == 6) ok = (d == 90);
      }
      break;
    case 4:
    case 5:
      ok = (d == 65);
      break;
    case 6:
      // The first steel item decides: type 1 allows 50 only, any other type 50 or 65. An empty
      // steel list gives -1 and so takes the wider rule.
      if (KikaiNnf == 0 || KikaiNnf == 1) ok = (GetKouzaiType() == 1) ? (d == 50) : (d == 50 || d == 65);
      else if (KikaiNnf == 2) ok = (d == 90);
      break;
    case 7:
      if (KikaiUtn >= 0 && KikaiUtn <= 3) ok = Between(d, 42, 65);
      else if (KikaiUtn == 4) ok = Between(d, 42, 50);
      break;
    case 8:
      if (KikaiEsn == 0 || KikaiEsn == 1) ok = Between(d, 45, 50);
      else if (KikaiEsn == 2) ok = (d == 65);
      else if (KikaiEsn == 3) ok = (d == 65 || d == 90);
      break;
    case 9:
      if (KikaiEgh == 0 || KikaiEgh == 1) ok = Between(d, 45, 50);
      else if (KikaiEgh == 2) ok = (d == 65);
      else if (KikaiEgh == 3) ok = (d == 90);
      break;
    case 10:
      ok = (d == 90);
      break;
    default:
      break;
  }
  return ok ? 1 : 0;
}

// Steel priced by the metre can be cut, so its longest bar only has to reach the pitch; steel
// priced by the bar must be stocked in exactly that length. Each failing item adds its own text,
// and any other TankaTani is not checked.
CString CJoukenGaisan::CheckKapplerPitch() const {
  CString text;
  for (const CGaisanKouzaiData* item : AryKouzai) {
    const CTankaKouzai& k = item->Kouzai;
    if (k.TankaTani == 0) {
      // The search relies on NO_VALUE being lower than any real length. With a longest bar of 3.0
      // a pitch of 3.0 passes and 3.5 is reported.
      double longest = NO_VALUE;
      for (const CDataKouzai& bar : k.KouzaiHon)
        if (bar.Nagasa > longest) longest = bar.Nagasa;
      // Without any bar length there is no longest bar to compare with.
      if (longest != NO_VALUE && longest < KapplerPitch)
        text += Format("「%s, %s」は最大長%.3lfですので、カップラーピッチを短くしてください。\n", item->ZaiName,
                       item->KeiName, longest);
    } else if (k.TankaTani == 1) {
      // The comparison is exact, so a pitch that passes also lies within the 0.00001 that
      // SetKouzai allows when it picks the bar.
      bool found = false;
      for (const CDataKouzai& bar : k.KouzaiHon)
        if (bar.Nagasa == KapplerPitch) found = true;
      if (!found) {
        text += Format("「%s」は", item->KeiName);
        for (const CDataKouzai& bar : k.KouzaiHon)
          if (bar.Nagasa != NO_VALUE) text += Format(", %.3lfm", bar.Nagasa);
        text += "のいづれかの数値を入力してください。\n";
      }
    }
  }
  return text;
}

CString CJoukenGaisan::CheckKouzaiType(const CString& name, int type) const {
  // Type 2 is refused before the standard is looked at, so the cases below deal with the remaining
  // types.
  if (type == 2) return Format(kKouzaiNotEstimated, name);
  const char* message = nullptr;
  switch (SekisanKijun) {
    case 0:
    case 1:
    case 3:
    case 5:
      if (type != 0) message = kSelfDrillingKijun;
      break;
    case 2: {
      // With machines 0 to 4 the wall decides: Koukabe 0 takes only type 0, Koukabe 1 only type 1.
      // Machines 5 and 6 take type 0 and refuse type 1 whatever the wall.
      const bool smallDrill = KikaiRockBolt >= 0 && KikaiRockBolt <= 4;
      if (type == 0) {
        if (Koukabe == 1 && smallDrill) message = kStandardJouken;
      } else if (type == 1) {
        if (!(Koukabe != 0 && smallDrill)) message = kSelfDrillingJouken;
      }
      break;
    }
    case 6:
      if (type == 1 && KikaiNnf == 2) message = kSelfDrillingJouken;
      break;
    case 7:
      if (type == 1 && KikaiUtn >= 2 && KikaiUtn <= 4) message = kSelfDrillingJouken;
      break;
    case 8:
      // Under standard 8 the two types exclude each other: machines 0 and 1 take type 1, machines
      // 2 and 3 take type 0. Standard 9 refuses only type 1, on machines 2 and 3.
      if (type == 0 && (KikaiEsn == 0 || KikaiEsn == 1)) message = kStandardJouken;
      if (type == 1 && (KikaiEsn == 2 || KikaiEsn == 3)) message = kSelfDrillingJouken;
      break;
    case 9:
      if (type == 1 && (KikaiEgh == 2 || KikaiEgh == 3)) message = kSelfDrillingJouken;
      break;
    default:  // 4, 10 and standards outside 0-10 accept both types
      break;
  }
  return message ? Format(message, name) : CString();
}

// Relocation that isn't counted needs no input. Otherwise the standard and its machine decide
// whether a distance is required: under standard 2, machine 4 passes without one and machine 5
// does not. Standards missing from the switch never ask for it.
int CJoukenGaisan::CheckIsetu() const {
  if (IsIsetu == 0) return 1;
  bool needsKyori = false;
  switch (SekisanKijun) {
    case 0:
      needsKyori = (GenbaJouken == 1);
      break;
    case 1:
      needsKyori = (KikaiKensetusyou == 1);
      break;
    case 2:
      needsKyori = (KikaiRockBolt == 5 || KikaiRockBolt == 6);
      break;
    case 3:
      needsKyori = (KikaiDobokuTanka == 1);
      break;
    case 4:
      needsKyori = (KikaiSoilNails == 3);
      break;
    case 7:
      needsKyori = (KikaiUtn == 3);
      break;
    case 8:
      needsKyori = (KikaiEsn == 2 || KikaiEsn == 3);
      break;
    case 9:
      needsKyori = (KikaiEgh == 2 || KikaiEgh == 3);
      break;
    default:
      break;
  }
  if (!needsKyori) return 1;
  // Tests only that a distance was entered, not its size.
  return (IsetuKyori != NO_VALUE) ? 1 : 0;
}

int CJoukenGaisan::CheckAsiba() const {
  if (IsAsiba == 0) return 1;
  // Stays false for standards 5 and 10 and for the machine choices not named below; these pass
  // even with the scaffold fields empty.
  bool tested = false;
  switch (SekisanKijun) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
      tested = true;
      break;
    case 6:
      tested = (KikaiNnf == 1 || KikaiNnf == 2);
      break;
    case 7:
      tested = (KikaiUtn == 1 || KikaiUtn == 3);
      break;
    case 8:
      tested = (KikaiEsn >= 1 && KikaiEsn <= 3);
      break;
    case 9:
      tested = (KikaiEgh >= 1 && KikaiEgh <= 3);
      break;
    default:
      break;
  }
  if (!tested) return 1;
  // The way of calculating decides which input counts: 0 needs the area per tier, 1 the width and
  // the relative height. A height of 0.0 is a real entry and passes.
  if (AsibaKeisan == 0 && AsibaMenseki == NO_VALUE) return 0;
  if (AsibaKeisan == 1 && (AsibaHaba == NO_VALUE || AsibaHikou == NO_VALUE)) return 0;
  return 1;
}

double CJoukenGaisan::GetKoyomiInverse() const {
  // -1 marks an empty count and must be caught before the division, where it would give a negative
  // rate.
  if (KadouDays == -1 || KoyomiDays == -1) return NO_VALUE;
  // No working days give no rate rather than an infinite one.
  if (KadouDays == 0) return NO_VALUE;
  // The casts keep the fraction: 30 calendar days over 20 working days give 1.5, where integer
  // division would give 1.
  return f8_45(static_cast<double>(KoyomiDays) / static_cast<double>(KadouDays), 0.001);
}

// A directly given rate is returned as entered, without rounding. Either way the result can be
// NO_VALUE, so callers have to test for it before multiplying.
double CJoukenGaisan::GetKoyomiRate() const { return KoyomiSitei ? KoyomiRate : GetKoyomiInverse(); }

/*
 * Gives the estimate conditions the behaviour of a plain value, although both lists hold raw
 * pointers to rows they own. Rows enter as copies and leave by delete, so two sets don't share a
 * row. Assignment builds its new rows aside before it touches the old ones, while Swap moves the
 * row pointers across without copying. Both pass the plain fields through CopyFields, so a new
 * field has to be entered there as well as in Clear. The short queries at the end derive their
 * answers from the fields on each call.
 */
#include "estimate/model/jouken_gaisan.h"

#include <memory>

CJoukenGaisan::CJoukenGaisan() { Clear(); }

// The members start from their initialisers in the class, which leaves both lists empty for the
// assignment to fill. If that throws, this destructor does not run, but the assignment has already
// freed its partial copies.
CJoukenGaisan::CJoukenGaisan(const CJoukenGaisan& other) : CObject() { *this = other; }

CJoukenGaisan::~CJoukenGaisan() {
  RemoveAllDositu();
  RemoveAllKouzai();
}

void CJoukenGaisan::Clear() {
  SekisanKijun = 0;
  KohoType = 0;
  SakkoukeiKotei = 0;
  Sakkoukei = talcost::NO_VALUE;
  KikaiSelect = 0;
  GenbaJouken = 0;
  KikaiKensetusyou = 0;
  KikaiDobokuTanka = 0;
  KikaiRockBolt = 0;
  KikaiSoilNails = 0;
  KikaiNnf = 1;
  KikaiUtn = 0;
  KikaiEsn = 2;
  KikaiEgh = 0;
  RemoveAllDositu();
  RemoveAllKouzai();
  IsSiken = 1;
  IsKikai = 1;
  IsIsetu = 1;
  IsAsiba = 0;
  IsetuKyori = talcost::NO_VALUE;
  Yobi1 = -1;
  BoringHouhou = 0;
  Koukabe = 0;
  SagyouAsiba = 1;
  Yobi2 = 0;
  Yobi3 = 0;
  BackhowSize = 0;
  SakkoukiType = 0;
  TruckCrane = 3;
  NoriTyou = 0;
  IsWaterSwivel = 1;
  TuriageTakasa = 0;
  KapplerPitch = talcost::NO_VALUE;
  SpacerPitch = talcost::NO_VALUE;
  TyuunyuuPipe = 1;
  Daiza = 0;
  AsibaMenseki = talcost::NO_VALUE;
  AsibaHaba = 2.0;
  AsibaTakasa = talcost::NO_VALUE;
  AsibaKeisya = talcost::NO_VALUE;
  DasetuHousiki = 0;
  SikenCycle = 0;
  SentoukanTyou = 1.5;
  BitKoteihi = 1300;
  WedgeKakouhi = 6000;
  IsSRType = 0;
  HoseiKeisuu = 1.0;
  AsibaKeisan = 1;
  AsibaHikou = 0.0;
  KoyomiSitei = 0;
  KadouDays = 20;
  KoyomiDays = 30;
  KoyomiRate = talcost::NO_VALUE;
  UtnHeadOld = 0;
  Tables = CEstyTablePointers();
}

// The lists stay out because copying their pointers would give each row two owners and a double
// delete. The table pointers may be copied, since the tables are only lent.
void CJoukenGaisan::CopyFields(const CJoukenGaisan& o) {
  SekisanKijun = o.SekisanKijun;
  KohoType = o.KohoType;
  SakkoukeiKotei = o.SakkoukeiKotei;
  Sakkoukei = o.Sakkoukei;
  KikaiSelect = o.KikaiSelect;
  GenbaJouken = o.GenbaJouken;
  KikaiKensetusyou = o.KikaiKensetusyou;
  KikaiDobokuTanka = o.KikaiDobokuTanka;
  KikaiRockBolt = o.KikaiRockBolt;
  KikaiSoilNails = o.KikaiSoilNails;
  KikaiNnf = o.KikaiNnf;
  KikaiUtn = o.KikaiUtn;
  KikaiEsn = o.KikaiEsn;
  KikaiEgh = o.KikaiEgh;
  IsSiken = o.IsSiken;
  IsKikai = o.IsKikai;
  IsIsetu = o.IsIsetu;
  IsAsiba = o.IsAsiba;
  IsetuKyori = o.IsetuKyori;
  Yobi1 = o.Yobi1;
  BoringHouhou = o.BoringHouhou;
  Koukabe = o.Koukabe;
  SagyouAsiba = o.SagyouAsiba;
  Yobi2 = o.Yobi2;
  Yobi3 = o.Yobi3;
  BackhowSize = o.BackhowSize;
  SakkoukiType = o.SakkoukiType;
  TruckCrane = o.TruckCrane;
  NoriTyou = o.NoriTyou;
  IsWaterSwivel = o.IsWaterSwivel;
  TuriageTakasa = o.TuriageTakasa;
  KapplerPitch = o.KapplerPitch;
  SpacerPitch = o.SpacerPitch;
  TyuunyuuPipe = o.TyuunyuuPipe;
  Daiza = o.Daiza;
  AsibaMenseki = o.AsibaMenseki;
  AsibaHaba = o.AsibaHaba;
  AsibaTakasa = o.AsibaTakasa;
  AsibaKeisya = o.AsibaKeisya;
  DasetuHousiki = o.DasetuHousiki;
  SikenCycle = o.SikenCycle;
  SentoukanTyou = o.SentoukanTyou;
  BitKoteihi = o.BitKoteihi;
  WedgeKakouhi = o.WedgeKakouhi;
  IsSRType = o.IsSRType;
  HoseiKeisuu = o.HoseiKeisuu;
  AsibaKeisan = o.AsibaKeisan;
  AsibaHikou = o.AsibaHikou;
  KoyomiSitei = o.KoyomiSitei;
  KadouDays = o.KadouDays;
  KoyomiDays = o.KoyomiDays;
  KoyomiRate = o.KoyomiRate;
  UtnHeadOld = o.UtnHeadOld;
  Tables = o.Tables;
}

CJoukenGaisan& CJoukenGaisan::operator=(const CJoukenGaisan& other) {
  if (this == &other) return *this;
  // The copies are built first, so a failure leaves this set as it was.
  CTypedPtrArray<CPtrArray, CGaisanDosituData*> dositu;
  CTypedPtrArray<CPtrArray, CGaisanKouzaiData*> kouzai;
  try {
    for (const CGaisanDosituData* row : other.AryDositu) {
      // The unique_ptr keeps the row until the array has taken the pointer. If Add throws while
      // growing, the row is still freed; releasing first would leak it.
      auto copy = std::make_unique<CGaisanDosituData>(*row);
      dositu.Add(copy.get());
      copy.release();
    }
    for (const CGaisanKouzaiData* row : other.AryKouzai) {
      auto copy = std::make_unique<CGaisanKouzaiData>(*row);
      kouzai.Add(copy.get());
      copy.release();
    }
  } catch (...) {
    // These arrays don't delete what their pointers refer to, so the rows built so far are freed
    // by hand before the exception goes on.
    for (CGaisanDosituData* row : dositu) delete row;
    for (CGaisanKouzaiData* row : kouzai) delete row;
    throw;
  }
  // The old rows must go before the swap. Afterwards their pointers would sit in the local arrays,
  // which end without deleting them.
  RemoveAllDositu();
  RemoveAllKouzai();
  AryDositu.vec().swap(dositu.vec());
  AryKouzai.vec().swap(kouzai.vec());
  CopyFields(other);
  return *this;
}

void CJoukenGaisan::Swap(CJoukenGaisan& other) {
  if (this == &other) return;
  // Carries the plain fields through the three-way exchange; its own lists stay empty. The rows
  // change sides by vector swap, so pointers to them remain valid but belong to the other set.
  CJoukenGaisan held;
  held.CopyFields(*this);
  CopyFields(other);
  other.CopyFields(held);
  AryDositu.vec().swap(other.AryDositu.vec());
  AryKouzai.vec().swap(other.AryKouzai.vec());
}

// Emptying the array after the deletes makes a repeated call harmless, as when the destructor
// follows Clear.
void CJoukenGaisan::RemoveAllDositu() {
  for (CGaisanDosituData* row : AryDositu) delete row;
  AryDositu.RemoveAll();
}

void CJoukenGaisan::RemoveAllKouzai() {
  for (CGaisanKouzaiData* row : AryKouzai) delete row;
  AryKouzai.RemoveAll();
}

void CJoukenGaisan::AddDositu(const CGaisanDosituData& row) {
  auto copy = std::make_unique<CGaisanDosituData>(row);
  AryDositu.Add(copy.get());
  copy.release();
}

void CJoukenGaisan::AddKouzai(const CGaisanKouzaiData& row) {
  auto copy = std::make_unique<CGaisanKouzaiData>(row);
  AryKouzai.Add(copy.get());
  copy.release();
}

// Standards 5 and 10 give 0 even when AsibaKeisan is 1.
int CJoukenGaisan::IsAsibaDetail() const { return (SekisanKijun != 5 && SekisanKijun != 10 && AsibaKeisan == 1) ? 1 : 0; }

int CJoukenGaisan::IsDaysKijun() const {
  switch (SekisanKijun) {
    case 0:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
      return 1;
    default:
      return 0;
  }
}

// Later items are not looked at, so a mixed list is judged by its first row.
int CJoukenGaisan::GetKouzaiType() const {
  if (AryKouzai.IsEmpty()) return -1;
  return AryKouzai[0]->Kouzai.KouzaiType;
}

// The project-file layouts of the estimate conditions.
#include <memory>

#include "estimate/model/jouken_gaisan.h"
#include "platform/core/archive.h"

using talcost::NO_VALUE;

// A load picks its reader by version: 730 still goes to Serialize7, 731 to LoadCurrent. If either
// throws, only the local set is lost.
int CJoukenGaisan::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    StoreCurrent(ar, version);
    return 1;
  }
  // Fields an older layout does not hold keep their values, so the new set
  // starts as a copy of this one.
  CJoukenGaisan loaded(*this);
  if (version <= 730)
    loaded.Serialize7(ar, version);
  else
    loaded.LoadCurrent(ar, version);
  // After the swap the local set holds the previous rows and frees them on return.
  Swap(loaded);
  return 1;
}

// The order written here is the file format and has to match LoadCurrent step for step at the
// newest version. The version is only passed on to the rows. A new field needs a version test in
// LoadCurrent, or older files would be read out of step.
void CJoukenGaisan::StoreCurrent(CArchive& ar, int version) {
  ar << KohoType << SekisanKijun << SakkoukeiKotei << Sakkoukei;
  ar << GenbaJouken << KikaiDobokuTanka << KikaiKensetusyou << KikaiRockBolt << KikaiSoilNails << KikaiNnf
     << KikaiUtn << KikaiEsn << KikaiEgh;
  ar << AryDositu.GetSize();
  for (CGaisanDosituData* row : AryDositu) row->Serialize(ar, version);
  ar << AryKouzai.GetSize();
  for (CGaisanKouzaiData* row : AryKouzai) row->Serialize(ar, version);
  ar << IsSiken << IsKikai << IsIsetu << IsAsiba << IsetuKyori << Yobi1;
  ar << BoringHouhou << Koukabe << SagyouAsiba << Yobi2 << Yobi3 << BackhowSize << SakkoukiType << TruckCrane
     << NoriTyou << IsWaterSwivel << TuriageTakasa;
  ar << KapplerPitch << SpacerPitch << TyuunyuuPipe << Daiza;
  ar << AsibaMenseki << AsibaHaba << AsibaTakasa << AsibaKeisya;
  ar << DasetuHousiki << SikenCycle << SentoukanTyou << BitKoteihi << WedgeKakouhi << IsSRType << HoseiKeisuu;
  ar << AsibaKeisan << AsibaHikou;
  ar << KoyomiSitei << KadouDays << KoyomiDays << KoyomiRate;
  ar << UtnHeadOld;
}

void CJoukenGaisan::LoadLists(CArchive& ar, int version) {
  // The set being loaded began as a copy and already has rows; without this the file's rows would
  // be appended to them.
  RemoveAllDositu();
  RemoveAllKouzai();
  int n = 0;
  ar >> n;
  // The count comes from the file, so it passes through CheckCount, with the smallest stored size
  // of a row, before it controls the loop.
  n = ar.CheckCount(n, CGaisanDosituData::kMinStoredBytes);
  for (int i = 0; i < n; ++i) {
    // A row joins the list only once it has been read whole. If reading throws, the unique_ptr
    // frees this row and the set's destructor frees the earlier ones.
    auto row = std::make_unique<CGaisanDosituData>();
    row->Serialize(ar, version);
    AryDositu.Add(row.get());
    row.release();
  }
  ar >> n;
  n = ar.CheckCount(n, CGaisanKouzaiData::kMinStoredBytes);
  for (int i = 0; i < n; ++i) {
    auto row = std::make_unique<CGaisanKouzaiData>();
    row->Serialize(ar, version);
    AryKouzai.Add(row.get());
    row.release();
  }
}

void CJoukenGaisan::LoadCurrent(CArchive& ar, int version) {
  ar >> KohoType >> SekisanKijun;
  // A 3 from a version 1030 file becomes 0, while a 3 from version 1031 stays 3.
  if (version < 1031 && SekisanKijun == 3) SekisanKijun = 0;
  ar >> SakkoukeiKotei >> Sakkoukei;
  ar >> GenbaJouken >> KikaiDobokuTanka >> KikaiKensetusyou >> KikaiRockBolt >> KikaiSoilNails >> KikaiNnf >>
      KikaiUtn;
  // The else branches matter because the set starts as a copy: without them an older file would
  // inherit the machine choices of the conditions it replaces. A version 1000 file, for example,
  // supplies KikaiEsn but gets 0 for KikaiEgh.
  if (version >= 915)
    ar >> KikaiEsn;
  else
    KikaiEsn = 2;
  if (version >= 1108)
    ar >> KikaiEgh;
  else
    KikaiEgh = 0;
  LoadLists(ar, version);
  ar >> IsSiken >> IsKikai >> IsIsetu >> IsAsiba >> IsetuKyori >> Yobi1;
  ar >> BoringHouhou >> Koukabe >> SagyouAsiba >> Yobi2 >> Yobi3 >> BackhowSize >> SakkoukiType >> TruckCrane >>
      NoriTyou >> IsWaterSwivel >> TuriageTakasa;
  ar >> KapplerPitch >> SpacerPitch >> TyuunyuuPipe >> Daiza;
  ar >> AsibaMenseki >> AsibaHaba >> AsibaTakasa >> AsibaKeisya;
  ar >> DasetuHousiki >> SikenCycle >> SentoukanTyou >> BitKoteihi >> WedgeKakouhi >> IsSRType >> HoseiKeisuu;
  if (version >= 900) {
    ar >> AsibaKeisan >> AsibaHikou;
  } else {
    // Older files get the simple calculation per tier, not the 1 that Clear sets.
    AsibaKeisan = 0;
    AsibaHikou = 0.0;
  }
  // No else here: versions 731 to 908 leave the calendar fields as they were in the set being
  // replaced.
  if (version >= 909) ar >> KoyomiSitei >> KadouDays >> KoyomiDays >> KoyomiRate;
  if (version >= 1007)
    ar >> UtnHeadOld;
  else
    UtnHeadOld = 1;
}

// Holds two layouts: 700 to 730 is read in the first block, which returns, and everything older
// below it. Fields skipped by a version test keep the copied values unless a line sets them.
void CJoukenGaisan::Serialize7(CArchive& ar, int version) {
  // The machine choices of the standards that came later.
  KikaiEsn = 2;
  KikaiEgh = 0;
  if (version >= 700) {
    if (version >= 727) ar >> KohoType;
    ar >> SekisanKijun;
    if (SekisanKijun == 3) SekisanKijun = 0;
    ar >> SakkoukeiKotei >> Sakkoukei;
    ar >> GenbaJouken >> KikaiDobokuTanka >> KikaiKensetusyou >> KikaiRockBolt >> KikaiSoilNails;
    // The tests follow the order in the stream, not the order of the versions: a 725 file has only
    // KikaiUtn, a 728 file has KikaiNnf in front of it.
    if (version >= 728) ar >> KikaiNnf;
    if (version >= 722) ar >> KikaiUtn;
    LoadLists(ar, version);
    ar >> IsSiken >> IsKikai >> IsIsetu >> IsAsiba >> IsetuKyori >> Yobi1;
    ar >> BoringHouhou >> Koukabe >> SagyouAsiba >> Yobi2 >> Yobi3 >> BackhowSize >> SakkoukiType >> TruckCrane >>
        NoriTyou >> IsWaterSwivel >> TuriageTakasa;
    ar >> KapplerPitch >> SpacerPitch >> TyuunyuuPipe >> Daiza;
    ar >> AsibaMenseki >> AsibaHaba >> AsibaTakasa >> AsibaKeisya;
    // This layout has no IsSRType between WedgeKakouhi and HoseiKeisuu, so the line can't be
    // shared with LoadCurrent.
    ar >> DasetuHousiki >> SikenCycle >> SentoukanTyou >> BitKoteihi >> WedgeKakouhi >> HoseiKeisuu;
    AsibaKeisan = 0;
    AsibaHikou = NO_VALUE;
    UtnHeadOld = 1;
    return;
  }

  // Before 700 the standards were numbered one lower below 420, and standard
  // 3 of the old numbering is read as 0 first.
  KohoType = 0;
  ar >> SekisanKijun;
  // The order of these two steps matters. In a version 400 file a stored 3 becomes 0 and then 1,
  // and a stored 2 becomes 3 and stays 3; shifting first would turn that 2 into 0.
  if (SekisanKijun == 3) SekisanKijun = 0;
  if (version < 420) SekisanKijun += 1;
  ar >> SakkoukeiKotei >> Sakkoukei;
  if (version >= 420) ar >> GenbaJouken;
  ar >> KikaiDobokuTanka >> KikaiKensetusyou >> KikaiRockBolt;
  if (version >= 401) ar >> KikaiSoilNails;
  // Files below 158 hold no lists, so the strata and steel rows copied from the current set
  // remain.
  if (version >= 158) LoadLists(ar, version);
  ar >> IsSiken >> IsKikai >> IsIsetu >> IsAsiba;
  if (version >= 660)
    ar >> IsetuKyori;
  else
    IsetuKyori = 10.0;
  ar >> Yobi1 >> BoringHouhou >> Koukabe >> SagyouAsiba >> Yobi2 >> Yobi3 >> BackhowSize >> SakkoukiType >>
      TruckCrane;
  // Each test stands where its field lies in the stream. A version 164 file gives NoriTyou, then
  // TuriageTakasa and KapplerPitch, with no IsWaterSwivel between them.
  if (version >= 164) ar >> NoriTyou;
  if (version >= 165) ar >> IsWaterSwivel;
  ar >> TuriageTakasa;
  if (version >= 163) ar >> KapplerPitch;
  if (version >= 300) {
    ar >> SpacerPitch >> TyuunyuuPipe >> Daiza;
  } else {
    SpacerPitch = 2.5;
    TyuunyuuPipe = 1;
    Daiza = 0;
  }
  if (version >= 401) {
    ar >> AsibaMenseki >> AsibaHaba >> AsibaTakasa >> AsibaKeisya >> DasetuHousiki >> SikenCycle >> SentoukanTyou >>
        BitKoteihi;
    if (version >= 571)
      ar >> WedgeKakouhi;
    else
      BitKoteihi = 1600;
  } else {
    Yobi1 = -1;
  }
  // Below 420 the coefficient is not in the file and keeps its copied value.
  if (version >= 420) ar >> HoseiKeisuu;
  AsibaKeisan = 0;
  AsibaHikou = 0.0;
  UtnHeadOld = 1;
}

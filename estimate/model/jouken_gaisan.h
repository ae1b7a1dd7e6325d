// The conditions under which the approximate construction cost (概算工事費)
// of one design case is estimated: the estimate standard, the drilling machine
// and site conditions of that standard, the optional works counted, the
// coupler and spacer pitches, the scaffold geometry, the calendar-day rate,
// and the strata and steel items taken over from the design case.
#pragma once

#include "estimate/model/gaisan_dositu_data.h"
#include "estimate/model/gaisan_kouzai_data.h"
#include "estimate/model/master_tables.h"
#include "estimate/model/no_value.h"
#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"

class CArchive;

class CJoukenGaisan : public CObject {
 public:
  // Estimate standard 0-10.
  int SekisanKijun = 0;
  // Construction-method code of the case.
  int KohoType = 0;
  // 1 when the design fixes one drilling diameter for all members.
  int SakkoukeiKotei = 0;
  // Drilling diameter, mm.
  double Sakkoukei = talcost::NO_VALUE;
  // Working value of the machine pages (the machine choice on show); not stored.
  int KikaiSelect = 0;
  // Standard 0: site condition 0 "現場条件Ⅰ", 1 "現場条件Ⅱ", 2 "現場条件Ⅲ".
  int GenbaJouken = 0;
  // Standard 1: 0 crane with drifter, 1 boring machine (skid), 2 boring machine (crawler).
  int KikaiKensetusyou = 0;
  // Standard 3: the same three machines as standard 1.
  int KikaiDobokuTanka = 0;
  // Standard 2: 0-6 (hand hammer ... rotary-percussion skid type).
  int KikaiRockBolt = 0;
  // Standard 4: 0-3 (crawler drill ... light boring machine).
  int KikaiSoilNails = 0;
  // Standard 6 site condition: 0 leg hammer on rope, 1 on single tube, 2 rotary light.
  int KikaiNnf = 1;
  // Standard 7: 0, 1 unit-net method on rope / simple scaffold; 2-4 market unit prices Ⅰ-Ⅲ.
  int KikaiUtn = 0;
  // Standard 8: 0, 1 rock drill on rope / simple scaffold; 2 boring machine without casing, 3 with.
  int KikaiEsn = 2;
  // Standard 9: 0, 1 rock drill on rope / simple scaffold; 2 boring machine, wall self-standing, 3 not.
  int KikaiEgh = 0;

  // The strata and steel items of the design case; the conditions own them.
  CTypedPtrArray<CPtrArray, CGaisanDosituData*> AryDositu;
  CTypedPtrArray<CPtrArray, CGaisanKouzaiData*> AryKouzai;

  int IsSiken = 1;  // count the confirmation test
  int IsKikai = 1;  // count dismantling and assembling the machine
  int IsIsetu = 1;  // count relocation of the boring machine (standard 0: moving up and down)
  int IsAsiba = 0;  // count scaffolding (standard 0: installing and removing it)
  double IsetuKyori = talcost::NO_VALUE;  // one relocation per this many metres
  int Yobi1 = -1;   // reserved; stored, never read
  int BoringHouhou = 0;   // 0 single tube, 1 double tube
  // Working value of the standard-2 machine page; not stored, copied or cleared.
  int KoukabeSelect = 0;
  int Koukabe = 0;        // hole wall: 0 "自立する", 1 "自立しない"
  int SagyouAsiba = 1;    // work scaffold: 0 rope, 1 single tube (earth)
  int Yobi2 = 0;          // reserved; stored, never read
  int Yobi3 = 0;          // reserved; stored, never read
  int BackhowSize = 0;    // backhoe drill bucket class 0-3
  int SakkoukiType = 0;   // backhoe drill unit: 0 mounted, 1 suspended
  // Working value of the standard-2 settings page (the mount on show); not stored.
  int SakkoukiTypeSelect = 0;
  int TruckCrane = 3;     // truck-crane class 0-8
  int NoriTyou = 0;       // slope length class 0-2
  int IsWaterSwivel = 1;  // count the water swivel
  int TuriageTakasa = 0;  // lifting height of the relocation: 0 below 10 m, 1 10-30 m
  double KapplerPitch = talcost::NO_VALUE;  // m
  double SpacerPitch = talcost::NO_VALUE;   // m
  int TyuunyuuPipe = 1;   // grout injection pipes are used
  int Daiza = 0;          // angle-adjusting bases are used
  double AsibaMenseki = talcost::NO_VALUE;  // scaffold area per tier, m2
  double AsibaHaba = 2.0;                   // scaffold width, m
  double AsibaTakasa = talcost::NO_VALUE;   // scaffold height, m
  double AsibaKeisya = talcost::NO_VALUE;   // average inclination, degrees
  int DasetuHousiki = 0;  // standard 4: 0 partial double tube, 1 full-length double tube
  int SikenCycle = 0;     // standard 4 confirmation test: 0 single cycle, 1 multi cycle
  double SentoukanTyou = 1.5;  // standard 4: short leading pipe, m
  int BitKoteihi = 1300;       // standard 4: bits and centralisers, yen per set
  int WedgeKakouhi = 6000;     // standard 4: wedge and taper machining, yen per bar
  int IsSRType = 0;            // standard 4: the SR-type soil nail
  double HoseiKeisuu = 1.0;    // standard 0: correction coefficient
  int AsibaKeisan = 1;         // scaffold quantity: 0 simple per tier, 1 from the section
  double AsibaHikou = 0.0;     // height of the scaffold relative to the reinforcement, m
  int KoyomiSitei = 0;         // 1: the calendar-day rate is given directly
  int KadouDays = 20;          // working days of the rate
  int KoyomiDays = 30;         // calendar days of the rate
  double KoyomiRate = talcost::NO_VALUE;  // the rate given directly
  int UtnHeadOld = 0;          // standard 7: 1 the old head-material set, 0 the new one

  // The master tables lent by the per-case manager; not stored. Assignment
  // copies them, Clear unlinks them.
  CEstyTablePointers Tables;

  CJoukenGaisan();
  CJoukenGaisan(const CJoukenGaisan& other);
  // Copies every field (the working machine choice too, the working hole-wall
  // choice not) and rebuilds both lists as deep copies, in order.
  CJoukenGaisan& operator=(const CJoukenGaisan& other);
  ~CJoukenGaisan() override;

  // Every field to its default (the working values too, except the hole-wall
  // choice); both lists emptied; the tables unlinked.
  void Clear();
  void RemoveAllDositu();
  void RemoveAllKouzai();
  // Exchanges the whole contents with other (the working hole-wall choices
  // stay where they are); allocates nothing.
  void Swap(CJoukenGaisan& other);
  // Appends a copy of the row.
  void AddDositu(const CGaisanDosituData& row);
  void AddKouzai(const CGaisanKouzaiData& row);

  // Stores the current layout whatever the version, or loads the layout of
  // the project-file version. A load reads into a new set and replaces this
  // one only when the whole layout was read; a short or corrupt stream throws
  // CArchiveException and leaves the conditions as they were. Returns 1.
  int Serialize(CArchive& ar, int version);

  // 1 when the drilling diameter suits the chosen machine; 0 when it is not set.
  int CheckKikaiSakkoukei() const;
  // Empty when the coupler pitch suits every steel item, else one line each.
  CString CheckKapplerPitch() const;
  // Empty when a steel of this type may be used under the current conditions,
  // else one message line naming it.
  CString CheckKouzaiType(const CString& name, int type) const;
  // The steel type of the first steel item; -1 without steel items.
  int GetKouzaiType() const;
  // 1 when the relocation input is complete.
  int CheckIsetu() const;
  // 1 when the scaffold input is complete.
  int CheckAsiba() const;
  // 1 when the scaffold area comes from the arrangement cross-section.
  int IsAsibaDetail() const;
  // 1 for the standards that estimate working days: 0, 4, 7, 8, 9, 10.
  int IsDaysKijun() const;
  // Calendar days per working day from the two day counts, to 0.001;
  // NO_VALUE when a count is -1 (or the working days are 0).
  double GetKoyomiInverse() const;
  // The rate given directly when KoyomiSitei is set, else GetKoyomiInverse.
  double GetKoyomiRate() const;
  // The fixed coupler pitch of standard 4.
  double GetSnlKappler() const { return 1.5; }

 private:
  // Every field but the two lists and the working hole-wall choice.
  void CopyFields(const CJoukenGaisan& other);
  void StoreCurrent(CArchive& ar, int version);
  void LoadCurrent(CArchive& ar, int version);
  // Reader of the layouts up to version 730.
  void Serialize7(CArchive& ar, int version);
  void LoadLists(CArchive& ar, int version);
  // The unversioned form of the base is not this class's: its data are always read with the file's version.
  using CObject::Serialize;
};

// The labour table of the SP soil-nail method (estimate standard 4, file
// "*.bus"): crews per drilling machine, crews per quantity of grouting, head
// works, tests and relocation, drilling days and tool wear by soil, machine
// running, outputs and miscellaneous rates. Drilling machines: 0 crawler
// drill, 1 backhoe drill, 2 crane drill, 3 light boring machine. Test kinds:
// 0/1 crawler drill or boring machine single/multi-cycle, 2/3 backhoe or crane
// drill single/multi-cycle.
#pragma once

#include "estimate/master/buga.h"

class CBugaSoilNails : public CBuga {
 public:
  static constexpr int kVersion = 906;
  static constexpr const char* kMagic = "KORVENTA_SOILNAILS_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP";

  int Hensei[4][5];
  double TyuunyuuHensei[2][5];   // person-days per 10 m3, by scaffold
  double SimetukeHensei[2][5];   // person-days per 10 bars
  double SyoriHensei[2][5];
  double SikenHensei[4][5];      // person-days per 3 bars, by test kind
  double IsetuHensei[5];         // person-days per 10 relocations
  double SakkouNouritu[4][5];    // days per 10 m, by machine and soil
  double Sonmou[5][5];           // wear per 10 m, by part and soil
  double TyuunyuuWarimasi[2];
  // Jack hire per 3 bars by test kind. The published file layout holds
  // entries 0 and 1; entries 2 and 3 follow the body behind the extra marker.
  double JackSonryou[4];
  int SikenMaxRitu;
  int SikenMinHonsuu;
  double CraneChinryou;
  int SakkouZatuhi;
  int TyuunyuuZatuhi;
  int TyuunyuuZatuhi2;
  int SimetukeZatuhi;
  int SyoriZatuhi;
  int SikenZatuhi;
  double BackhowUntensyu;
  double BackhowNenryou;
  double BackhowChinryou;
  int BackhowZatuhi;
  double CompNenryou;
  double CompChinryou;
  int CompZatuhi;
  double GeneNenryou;
  double GeneChinryou;
  int GeneZatuhi;
  double WedgeHensei[5];
  double WedgeTorque;
  int WedgeZatuhi;
  double TyuunyuuNouritu[2];
  double WedgeNouritu;
  double SyoriNouritu[2];
  double SikenNouritu[4];
  double IsetuNouritu;
  int AsibaTanka;
  double AsibaNouritu;

  CBugaSoilNails() { InitData(); }
  CBugaSoilNails(const CBugaSoilNails&) = default;
  CBugaSoilNails& operator=(const CBugaSoilNails&) = default;
  ~CBugaSoilNails() override = default;

  int Serialize(CArchive& ar) override;
  void InitData() override;
  const char* TableTitle() const override { return "SPソイルネイル工法"; }
  const char* Extension() const override { return "bus"; }
  const char* ProposedName() const override { return "BugaS"; }

  // The body of the published layout (291 words): jack hire entries 0 and 1 only.
  template <class F>
  void Body(F& f);
  // After the body: the marker and the jack hire of test kinds 2 and 3.
  void StoreExtra(CArchive& ar);
  void LoadExtra(CArchive& ar);
};

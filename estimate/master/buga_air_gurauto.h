// The labour table of the air-grout drill method (estimate standard 5, file
// "*.bua"): crews, working times of drilling, injection and bar insertion,
// tool consumption, water and fuel, and the crews and outputs of head
// treatment, head tightening and confirmation tests by scaffold.
#pragma once

#include "estimate/master/buga.h"

class CBugaAirGurauto : public CBuga {
 public:
  static constexpr int kVersion = 902;
  static constexpr const char* kMagic = "KORVENTA_AIRGURAUTO_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP";

  // Crews, persons per day by labour grade; by scaffold (0 rope, 1 single tube).
  int Hensei[5];
  int SimetukeHensei[2][5];
  int SyoriHensei[2][5];
  int SikenHensei[2][5];
  double SagyouJikan;       // working hours per day
  double RodSet;            // min per bar
  double SakkouJikan[3];    // min per m by drilling length: L≦3, 3＜L≦10, 10＜L
  double RodSetuzoku;       // min per joint
  double RodSetudan;        // min per cut
  double SakkouWarimasi;
  double TyuunyuuWarimasi;
  double TekkinSounyuu;     // min per bar
  double TekkinSetuzoku;    // min per joint
  double Senjou;            // min per bar
  double Syoumouritu[6];    // tool consumption per m of drilling
  double Suiryou;           // m3 of water per m3 of grout
  double SenjouYousui;      // m3 per day
  double DrillNenryou;      // l/kWh
  double CompNenryou;
  double GeneNenryou;
  double SyoriNouritu[2];   // bars per day by scaffold
  double SimetukeNouritu[2];
  double SikenNouritu[2];   // tests per day
  int SikenMaxRitu;         // % of all bars
  int SikenMinHonsuu;
  int Zatuhi;
  int SyoriZatuhi;
  int SimetukeZatuhi;
  int SikenZatuhi;
  int ZentaiZatuhi;         // -1 = none
  int Tokkyoryou;           // patent fee, yen per m of drilling

  CBugaAirGurauto() { InitData(); }
  CBugaAirGurauto(const CBugaAirGurauto&) = default;
  CBugaAirGurauto& operator=(const CBugaAirGurauto&) = default;
  ~CBugaAirGurauto() override = default;

  int Serialize(CArchive& ar) override;
  void InitData() override;
  const char* TableTitle() const override { return "エアグラウトドリル工法"; }
  const char* Extension() const override { return "bua"; }
  const char* ProposedName() const override { return "BugaA"; }

  // The body in file order (101 words): the crews in the order of the
  // editor's tabs, treatment before tightening.
  template <class F>
  void Body(F& f);
};

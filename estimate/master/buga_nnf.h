// The non-frame method price table (estimate standard 6, file "*.bun"): one
// built-up unit price per work item, in yen. Scaffold index 0 rope, 1 single
// tube; per-soil arrays by soil class.
#pragma once

#include "estimate/master/buga.h"

class CBugaNnf : public CBuga {
 public:
  static constexpr int kVersion = 902;
  static constexpr const char* kMagic = "KORVENTA_NONFRAME_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP";

  int SakkouTankan[2][5];      // single-tube drilling, yen per m
  int SakkouNijuukan[5];       // double-tube drilling (single-tube scaffold), yen per m
  int SakkouJisenkou[2][5];    // self-drilling bars, yen per m
  int TyuunyuuJisenkou[2][5];  // grouting of self-drilling bars, yen per m3
  int SounyuuTanka[3];         // bar insertion: rope, single tube, double-tube drilling
  int SeisouTanka[2];          // hole cleaning, yen per hole
  int SikenTanka[2];           // confirmation test, yen per test
  int IsetuTanka[3];           // relocation: rope, single tube, double-tube drilling
  int IchigimeTanka;
  int SiatubanTanka;
  int RenketuTanka;
  int AsibaTanka;
  int ZentaiZatuhi;

  CBugaNnf() { InitData(); }
  CBugaNnf(const CBugaNnf&) = default;
  CBugaNnf& operator=(const CBugaNnf&) = default;
  ~CBugaNnf() override = default;

  int Serialize(CArchive& ar) override;
  void InitData() override;
  const char* TableTitle() const override { return "ノンフレーム工法"; }
  const char* Extension() const override { return "bun"; }
  const char* ProposedName() const override { return "BugaNnf"; }

  // The file order (50 ints), grouped by scaffold.
  template <class F>
  void Body(F& f);
};

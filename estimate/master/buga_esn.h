// The ES-net method price table (estimate standard 8, file "*.bue"): a
// built-up unit price and a daily output per work item. Casing index of
// self-drilling bars 0 without, 1 with casing; scaffold index 0 rope, 1 single
// tube.
#pragma once

#include "estimate/master/buga.h"

class CBugaEsn : public CBuga {
 public:
  static constexpr int kVersion = 915;
  static constexpr const char* kMagic = "KORVENTA_ESNET_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP";

  int SindasiTanka;
  int JisenkouTanka[2][5];
  int SakkouTanka[2][5];
  int SounyuuTanka;
  int TyuunyuuTanka[2][5];
  int CableTanka;
  int PlateTanka;
  int SikenTanka[2];
  int AsibaTanka;
  int IsetuTanka;
  double SindasiNouritu;
  double JisenkouNouritu[2][5];
  double SakkouNouritu[2][5];
  double SounyuuNouritu;
  double TyuunyuuNouritu[2][5];
  double CableNouritu;
  double PlateNouritu;
  double SikenNouritu[2];
  double AsibaNouritu;
  double IsetuNouritu;

  CBugaEsn() { InitData(); }
  CBugaEsn(const CBugaEsn&) = default;
  CBugaEsn& operator=(const CBugaEsn&) = default;
  ~CBugaEsn() override = default;

  int Serialize(CArchive& ar) override;
  void InitData() override;
  const char* TableTitle() const override { return "ESネット工法"; }
  const char* Extension() const override { return "bue"; }
  const char* ProposedName() const override { return "BugaEsn"; }

  // Declaration order (114 words).
  template <class F>
  void Body(F& f);
};

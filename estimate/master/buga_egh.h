// The Eagle Hold method price table (estimate standard 9, file "*.buh"): a
// built-up unit price and a daily output per work item. Self-drilling rows:
// 0/1 rock drill on rope/single-tube scaffold, 2 boring machine φ65 (hole
// stands), 3 boring machine φ90 (hole does not stand); scaffold 0 rope, 1
// single tube.
#pragma once

#include "estimate/master/buga.h"

class CBugaEgh : public CBuga {
 public:
  static constexpr int kVersion = 1100;
  static constexpr const char* kMagic = "KORVENTA_EAGLEHOLD_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP";

  int WaritukeTanka;
  int JisenkouTanka[4][5];
  int SakkouTanka[2][5];
  int SounyuuTanka[2];
  int TyuunyuuTanka[2];
  int SiatubanTanka;
  int NorimenTanka;
  int SimetukeTanka[2];
  int SikenTanka[2];
  int AsibaTanka;
  int IsetuTanka;
  double WaritukeNouritu;
  double JisenkouNouritu[4][5];
  double SakkouNouritu[2][5];
  double SounyuuNouritu[2];
  double TyuunyuuNouritu[2];
  double SiatubanNouritu;
  double NorimenNouritu;
  double SimetukeNouritu[2];
  double SikenNouritu[2];
  double AsibaNouritu;
  double IsetuNouritu;

  CBugaEgh() { InitData(); }
  CBugaEgh(const CBugaEgh&) = default;
  CBugaEgh& operator=(const CBugaEgh&) = default;
  ~CBugaEgh() override = default;

  int Serialize(CArchive& ar) override;
  void InitData() override;
  const char* TableTitle() const override { return "イーグルホールド工法"; }
  const char* Extension() const override { return "buh"; }
  const char* ProposedName() const override { return "BugaEgh"; }

  // Declaration order (129 words).
  template <class F>
  void Body(F& f);
};

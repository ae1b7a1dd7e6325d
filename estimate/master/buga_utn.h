// The unit-net method price table (estimate standard 7, file "*.buu"): a
// built-up unit price and a daily output per work item. Scaffold index 0 rope,
// 1 simple scaffold; drilling rows 0/1 drilled-hole bars on rope/simple
// scaffold, 2/3 self-drilling bars on rope/simple scaffold; bearing-plate
// types 0 UN cap, 1 CS nut.
#pragma once

#include "estimate/master/buga.h"

class CBugaUtn : public CBuga {
 public:
  static constexpr int kVersion = 1006;
  static constexpr const char* kMagic = "KORVENTA_UNITNET_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP";

  int SakkouTanka[4][5];
  int SounyuuTanka[2];
  int TyuunyuuTanka[2];
  int SimetukeTanka[2];
  int SijoSounyuuTanka[3];
  int TyuunyuuZairyou;
  int IsetuTanka;
  int NetTanka;
  int SiatubanTanka[2][2];  // [plate type][scaffold]
  int SikenTanka[2];
  int AsibaTanka;
  int ZentaiZatuhi;
  double SakkouNouritu[4][5];
  double SounyuuNouritu[2];
  double TyuunyuuNouritu[2];
  double SimetukeNouritu[2];
  double SijoSounyuuNouritu[3][2];
  double IsetuNouritu;
  double NetNouritu;
  double SiatubanNouritu[2][2];
  double SikenNouritu[2];
  double AsibaNouritu;

  CBugaUtn() { InitData(); }
  CBugaUtn(const CBugaUtn&) = default;
  CBugaUtn& operator=(const CBugaUtn&) = default;
  ~CBugaUtn() override = default;

  int Serialize(CArchive& ar) override;
  void InitData() override;
  const char* TableTitle() const override { return "ユニットネット工法"; }
  const char* Extension() const override { return "buu"; }
  const char* ProposedName() const override { return "BugaUtn"; }

  // The file order (122 words), grouped by scaffold as the editor walks it.
  template <class F>
  void Body(F& f);
};

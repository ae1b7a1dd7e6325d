// The civil-works standard unit prices (estimate standard 3, file "*.bud"):
// prices per metre of drilling by machine and soil, per bar of insertion by
// length class, per m3 of grout, per head, per relocation and per 空m3 of
// scaffold.
#pragma once

#include "estimate/master/buga.h"

class CBugaDobokuTanka : public CBuga {
 public:
  static constexpr int kVersion = 904;
  static constexpr const char* kMagic = "KORVENTA_DOBOKUTANKA_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP";

  int SakkouCrane;         // yen per m
  int SakkouSkid[5];       // yen per m by soil, skid type
  int SakkouCrawler[5];    // yen per m by soil, crawler type
  int SounyuuTanka[5];     // yen per bar by length class
  int TyuunyuuTanka;       // yen per m3
  double TyuunyuuHosei;    // applied as 1 + value
  int SyoriTanka;          // yen per set
  int IsetuTanka;          // yen per relocation
  double IsetuNouritu;     // relocations per day
  int ZentaiZatuhi;        // %
  int AsibaTanka;          // yen per 空m3

  CBugaDobokuTanka() { InitData(); }
  CBugaDobokuTanka(const CBugaDobokuTanka&) = default;
  CBugaDobokuTanka& operator=(const CBugaDobokuTanka&) = default;
  ~CBugaDobokuTanka() override = default;

  int Serialize(CArchive& ar) override;
  void InitData() override;
  // A file of a version this table no longer reads leaves it at its factory
  // values (the other tables keep theirs).
  void OnVersionRefused() { InitData(); }
  const char* TableTitle() const override { return "土木工事積算標準単価"; }
  const char* Extension() const override { return "bud"; }
  const char* ProposedName() const override { return "BugaD"; }

  // The file order (25 words): the skid and crawler prices alternate per soil.
  template <class F>
  void Body(F& f);
};

// The market unit-price table (estimate standard 0, file "*.bui"): the labour
// price of bar insertion per metre by site condition (Ⅰ, Ⅱ, Ⅲ), the outputs
// by site condition and drilling length, the machine's up-and-down moves and
// the temporary scaffold.
#pragma once

#include "estimate/master/buga.h"

class CBugaSijoTanka : public CBuga {
 public:
  static constexpr int kVersion = 902;
  static constexpr const char* kMagic = "KORVENTA_SIJOTANKA_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP";

  int SounyuuTanka[3];       // yen per m by site condition
  int JougeTanka;            // yen per move
  double TyuunyuuHosei;      // applied as 1 + value
  int ZentaiZatuhi;          // %
  int AsibaTanka;            // yen per 空m3
  // Bars per day: Ⅰ L≦2, Ⅰ 2＜L≦5, Ⅱ L≦2, Ⅱ 2＜L≦5, Ⅲ L≦2, Ⅲ L＞2. The
  // editor stores its fifth row into both the fifth and the sixth entry.
  double SounyuuNouritu[6];
  double JougeNouritu;       // moves per day
  double AsibaNouritu;       // 空m3 per day

  CBugaSijoTanka() { InitData(); }
  CBugaSijoTanka(const CBugaSijoTanka&) = default;
  CBugaSijoTanka& operator=(const CBugaSijoTanka&) = default;
  ~CBugaSijoTanka() override = default;

  int Serialize(CArchive& ar) override;
  void InitData() override;
  const char* TableTitle() const override { return "市場単価"; }
  const char* Extension() const override { return "bui"; }
  const char* ProposedName() const override { return "BugaI"; }

  template <class F>
  void Body(F& f);
};

/*
 * Binds the air-grout drill table to the shared file frame and supplies its factory values.
 * Serialize passes the table and kKind to SerializeBuga, which walks Body to store or load, while
 * InitData fills the fields one by one and does not depend on the order in Body.
 */
#include "estimate/master/buga_air_gurauto.h"

#include "estimate/master/buga_frame.h"
#include "estimate/model/no_value.h"

using talcost::Fill;

namespace {
const talcost::BugaKind kKind{CBugaAirGurauto::kMagic, CBugaAirGurauto::kVersion, "エアグラウトドリル工法",
                              &_talSetBugaAVer};
}  // namespace

// The order here is the file layout, so moving a line makes existing files load into the wrong
// fields. The 101 words are 43 ints and 29 doubles, a double counting as two.
template <class F>
void CBugaAirGurauto::Body(F& f) {
  f(Hensei);
  f(SyoriHensei);
  f(SimetukeHensei);
  f(SikenHensei);
  f(SagyouJikan);
  f(RodSet);
  f(SakkouJikan);
  f(RodSetuzoku);
  f(RodSetudan);
  f(SakkouWarimasi);
  f(TyuunyuuWarimasi);
  f(TekkinSounyuu);
  f(TekkinSetuzoku);
  f(Senjou);
  f(Syoumouritu);
  f(Suiryou);
  f(SenjouYousui);
  f(DrillNenryou);
  f(CompNenryou);
  f(GeneNenryou);
  f(SyoriNouritu);
  f(SimetukeNouritu);
  f(SikenNouritu);
  f(SikenMaxRitu);
  f(SikenMinHonsuu);
  f(Zatuhi);
  f(SyoriZatuhi);
  f(SimetukeZatuhi);
  f(SikenZatuhi);
  f(ZentaiZatuhi);
  f(Tokkyoryou);
}

int CBugaAirGurauto::Serialize(CArchive& ar) { return talcost::SerializeBuga(ar, *this, kKind); }

void CBugaAirGurauto::InitData() {
  Setumei = "平成17年度";
  FileName.Empty();
  PathName.Empty();
  Fill(Hensei, {1, -1, -1, 2, 2});
  // Two scaffold rows of five grades in one flat list: SyoriHensei[0] gets 1, -1, 2, -1, 1 and
  // SyoriHensei[1] gets 1, -1, -1, -1, 3.
  Fill(SyoriHensei, {1, -1, 2, -1, 1, 1, -1, -1, -1, 3});
  Fill(SimetukeHensei, {1, -1, 2, -1, 1, 1, -1, -1, -1, 3});
  Fill(SikenHensei, {1, -1, 2, 1, -1, 1, -1, -1, 1, 2});
  SagyouJikan = 6.5;
  RodSet = 8.0;
  // The class over 10 m has no factory time, so code using this table must test for NO_VALUE
  // before calculating.
  Fill(SakkouJikan, {4.0, 5.0, talcost::NO_VALUE});
  RodSetuzoku = 3.0;
  RodSetudan = 2.0;
  SakkouWarimasi = 1.05;
  TyuunyuuWarimasi = 2.8;
  TekkinSounyuu = 1.0;
  TekkinSetuzoku = 2.0;
  Senjou = 7.0;
  Fill(Syoumouritu, {0.01, 0.04, 0.01, 0.01, 0.004, 0.000013});
  Suiryou = 0.58;
  SenjouYousui = 2.0;
  DrillNenryou = 0.154;
  CompNenryou = 0.211;
  GeneNenryou = 0.173;
  Fill(SyoriNouritu, {30, 50});
  Fill(SimetukeNouritu, {30, 50});
  Fill(SikenNouritu, {6, 10});
  SikenMaxRitu = 3;
  SikenMinHonsuu = 3;
  Zatuhi = 3;
  SyoriZatuhi = 3;
  SimetukeZatuhi = 0;
  SikenZatuhi = 1;
  ZentaiZatuhi = 0;
  Tokkyoryou = 280;
}

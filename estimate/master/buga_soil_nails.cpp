/*
 * Sets up the soil-nail labour table and stores it in two parts. Body walks the fields of the
 * fixed layout, which has room for two of the four jack hire entries; StoreExtra and LoadExtra
 * carry the other two behind it, after a marker. Files that end with the body therefore stay
 * readable.
 */
#include "estimate/master/buga_soil_nails.h"

#include "estimate/master/buga_extra.h"
#include "estimate/master/buga_frame.h"
#include "estimate/model/no_value.h"

using talcost::Fill;

namespace {
const talcost::BugaKind kKind{CBugaSoilNails::kMagic, CBugaSoilNails::kVersion, "SPソイルネイル工法",
                              &_talSetBugaSVer};
constexpr double NV = talcost::NO_VALUE;
}  // namespace

template <class F>
void CBugaSoilNails::Body(F& f) {
  f(Hensei);
  f(TyuunyuuHensei);
  f(SimetukeHensei);
  f(SyoriHensei);
  f(SikenHensei);
  f(IsetuHensei);
  f(SakkouNouritu);
  f(Sonmou);
  f(TyuunyuuWarimasi);
  // Entries are passed singly to keep the body at 291 words. Passing the whole array would add two
  // doubles, four words, and shift every field from SikenMaxRitu on.
  f(JackSonryou[0]);
  f(JackSonryou[1]);
  f(SikenMaxRitu);
  f(SikenMinHonsuu);
  f(CraneChinryou);
  f(SakkouZatuhi);
  f(TyuunyuuZatuhi);
  f(TyuunyuuZatuhi2);
  f(SimetukeZatuhi);
  f(SyoriZatuhi);
  f(SikenZatuhi);
  f(BackhowUntensyu);
  f(BackhowNenryou);
  f(BackhowChinryou);
  f(BackhowZatuhi);
  f(CompNenryou);
  f(CompChinryou);
  f(CompZatuhi);
  f(GeneNenryou);
  f(GeneChinryou);
  f(GeneZatuhi);
  f(WedgeHensei);
  f(WedgeTorque);
  f(WedgeZatuhi);
  f(TyuunyuuNouritu);
  f(WedgeNouritu);
  f(SyoriNouritu);
  f(SikenNouritu);
  f(IsetuNouritu);
  f(AsibaTanka);
  f(AsibaNouritu);
}

// The marker must go first, since LoadExtra looks for it before it reads the two values, and the
// values must keep the same order in both methods.
void CBugaSoilNails::StoreExtra(CArchive& ar) {
  talcost::StoreExtraMarker(ar);
  ar << JackSonryou[2] << JackSonryou[3];
}

void CBugaSoilNails::LoadExtra(CArchive& ar) {
  // Without the marker entries 2 and 3 keep what they held before, which is 1 and 2 in a newly
  // built table.
  if (!talcost::LoadExtraMarker(ar)) return;
  ar >> JackSonryou[2] >> JackSonryou[3];
}

int CBugaSoilNails::Serialize(CArchive& ar) { return talcost::SerializeBuga(ar, *this, kKind); }

void CBugaSoilNails::InitData() {
  Setumei = "平成31年度";
  FileName.Empty();
  PathName.Empty();
  Fill(Hensei, {1, -1, -1, 1, 2, 1, -1, 1, 1, 1, 1, -1, 1, 1, 1, 1, -1, -1, 1, 2});
  Fill(TyuunyuuHensei, {19.6, NV, 19.6, 19.6, 19.6, 7.8, NV, NV, 15.6, 7.8});
  Fill(SimetukeHensei, {0, NV, 0, 0, 0, 0, NV, NV, NV, 0});
  Fill(SyoriHensei, {0.21, NV, 0.42, NV, 0.21, 0.14, NV, NV, NV, 0.42});
  // Each multi-cycle row is twice the single-cycle row before it: kind 0 has 1, 1, 2 and kind 1
  // has 2, 2, 4. JackSonryou doubles in the same way.
  Fill(SikenHensei, {1, NV, NV, 1, 2, 2, NV, NV, 2, 4, 1, NV, 2, 1, NV, 2, NV, 4, 2, NV});
  Fill(IsetuHensei, {1.6, NV, NV, 1.6, 3.2});
  Fill(SakkouNouritu, {0.18, 0.19, 0.22, 0.21, NV, 0.26, 0.27, 0.31, 0.30, NV, 0.26, 0.27, 0.31, 0.30, NV, 0.29, 0.30,
            0.36, 0.33, NV});
  Fill(Sonmou, {0.03, 0.04, 0.06, 0.05, 0.05, 0.09, 0.22, 0.50, 0.34, 0.34, 0.03, 0.04, 0.05, 0.05, 0.05,
            0.03, 0.04, 0.05, 0.05, 0.05, 0.03, 0.04, 0.05, 0.05, 0.05});
  Fill(TyuunyuuWarimasi, {3.2, 1.4});
  Fill(JackSonryou, {1, 2, 1, 2});
  SikenMaxRitu = 3;
  SikenMinHonsuu = 3;
  CraneChinryou = 1.45;
  SakkouZatuhi = 3;
  TyuunyuuZatuhi = 21;
  TyuunyuuZatuhi2 = 16;
  SimetukeZatuhi = 3;
  SyoriZatuhi = 3;
  SikenZatuhi = 7;
  BackhowUntensyu = 1.4;
  BackhowNenryou = 0.175;
  BackhowChinryou = 1.5;
  BackhowZatuhi = 0;
  // Not on the scale of the rock-bolt table, whose field of the same name holds 0.189, so values
  // cannot be copied between the two.
  CompNenryou = 152.1;
  CompChinryou = 1.8;
  CompZatuhi = 0;
  GeneNenryou = 15.5;
  GeneChinryou = 1.1;
  GeneZatuhi = 0;
  Fill(WedgeHensei, {0.5, NV, NV, 1, 1});
  WedgeTorque = 0.5;
  WedgeZatuhi = 7;
  Fill(TyuunyuuNouritu, {0.51, 1.27});
  // The outputs agree with the crews above: 10 / 20 = 0.5 in WedgeHensei, 3 / 1.5 = 2 in
  // SikenHensei, 10 / 6.25 = 1.6 in IsetuHensei. No code here links them, so changing one leaves
  // the other as it is.
  WedgeNouritu = 20;
  Fill(SyoriNouritu, {48, 70});
  Fill(SikenNouritu, {3, 1.5, 3, 1.5});
  IsetuNouritu = 6.25;
  AsibaTanka = 4100;
  AsibaNouritu = 40;
}

/*
 * Supplies the factory prices and daily outputs of the unit-net method and walks them in file
 * order. In memory the drilling and bearing-plate arrays have the kind of work first, but the file
 * groups by scaffold, so Body picks single elements across the rows. It does this once for the
 * prices and again for the outputs, and Serialize hands the object to SerializeBuga.
 */
#include "estimate/master/buga_utn.h"

#include "estimate/master/buga_frame.h"
#include "estimate/model/no_value.h"

using talcost::Fill;

namespace {
const talcost::BugaKind kKind{CBugaUtn::kMagic, CBugaUtn::kVersion, "ユニットネット工法", &_talSetBugaUtnVer};
constexpr double NV = talcost::NO_VALUE;
}  // namespace

template <class F>
void CBugaUtn::Body(F& f) {
  // Rows s and s + 2 are drilled-hole and self-drilling bars on the same scaffold. With the
  // factory values the file starts 8542, 4149, 9296, 6114.
  for (int s = 0; s < 2; ++s) {
    for (int k = 0; k < 5; ++k) {
      f(SakkouTanka[s][k]);
      f(SakkouTanka[s + 2][k]);
    }
    f(SounyuuTanka[s]);
    f(TyuunyuuTanka[s]);
    f(SimetukeTanka[s]);
  }
  f(SijoSounyuuTanka);
  f(TyuunyuuZairyou);
  f(IsetuTanka);
  f(NetTanka);
  // The scaffold is the second index, so the factory prices 3027, 1784, 2207, 1320 go into the
  // file as 3027, 2207, 1784, 1320, with a test price after each pair.
  for (int s = 0; s < 2; ++s) {
    f(SiatubanTanka[0][s]);
    f(SiatubanTanka[1][s]);
    f(SikenTanka[s]);
  }
  f(AsibaTanka);
  f(ZentaiZatuhi);
  for (int s = 0; s < 2; ++s) {
    for (int k = 0; k < 5; ++k) {
      f(SakkouNouritu[s][k]);
      f(SakkouNouritu[s + 2][k]);
    }
    f(SounyuuNouritu[s]);
    f(TyuunyuuNouritu[s]);
    f(SimetukeNouritu[s]);
  }
  f(SijoSounyuuNouritu);
  f(IsetuNouritu);
  f(NetNouritu);
  for (int s = 0; s < 2; ++s) {
    f(SiatubanNouritu[0][s]);
    f(SiatubanNouritu[1][s]);
    f(SikenNouritu[s]);
  }
  f(AsibaNouritu);
}

int CBugaUtn::Serialize(CArchive& ar) { return talcost::SerializeBuga(ar, *this, kKind); }

void CBugaUtn::InitData() {
  Setumei = "平成31年度";
  FileName.Empty();
  PathName.Empty();
  // The last soil class of each row has no price; SakkouNouritu has NV in the same four places, so
  // the two arrays should change together.
  Fill(SakkouTanka, {8542, 9296, 10426, 8919, -1, 9387, 11258, 12661, 9855, -1, 4149, 6114, 11254, 10649, -1, 3241, 4814,
            8866, 8389, -1});
  Fill(SounyuuTanka, {569, 332});
  Fill(TyuunyuuTanka, {320380, 149106});
  Fill(SimetukeTanka, {3027, 1784});
  // The same figures as SounyuuTanka in CBugaSijoTanka, but a separate copy: editing one table
  // does not change the other.
  Fill(SijoSounyuuTanka, {6100, 9950, 12800});
  TyuunyuuZairyou = 39950;
  IsetuTanka = 17300;
  NetTanka = 2979;
  Fill(SiatubanTanka, {3027, 1784, 2207, 1320});
  Fill(SikenTanka, {17920, 9555});
  AsibaTanka = 4100;
  ZentaiZatuhi = 0;
  Fill(SakkouNouritu, {18.5, 17.0, 15.2, 17.7, NV, 20.9, 17.5, 15.5, 19.9, NV, 51.0, 34.6, 18.8, 19.9, NV, 61.8, 41.6, 22.6,
            23.9, NV});
  Fill(SounyuuNouritu, {180, 274});
  Fill(TyuunyuuNouritu, {0.4, 1.0});
  Fill(SimetukeNouritu, {33.3, 50});
  Fill(SijoSounyuuNouritu, {14, 7, 8, 4, 8, 8});
  IsetuNouritu = 2;
  NetNouritu = 40;
  Fill(SiatubanNouritu, {33.3, 50, 45, 66.6});
  Fill(SikenNouritu, {6, 10});
  AsibaNouritu = 40;
}

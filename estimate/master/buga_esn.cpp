/*
 * Connects the ES-net prices and daily outputs to the shared file frame and sets their factory
 * values. Prices and outputs are parallel arrays with the same indexes, and a combination without
 * factory data is marked in both, by -1 in the int price and by NO_VALUE in the double output.
 */
#include "estimate/master/buga_esn.h"

#include "estimate/master/buga_frame.h"
#include "estimate/model/no_value.h"

using talcost::Fill;

namespace {
const talcost::BugaKind kKind{CBugaEsn::kMagic, CBugaEsn::kVersion, "ESネット工法", &_talSetBugaEsnVer};
constexpr double NV = talcost::NO_VALUE;
}  // namespace

// The file order; 38 int prices and then 38 double outputs make 38 + 76 = 114 words.
template <class F>
void CBugaEsn::Body(F& f) {
  f(SindasiTanka);
  f(JisenkouTanka);
  f(SakkouTanka);
  f(SounyuuTanka);
  f(TyuunyuuTanka);
  f(CableTanka);
  f(PlateTanka);
  f(SikenTanka);
  f(AsibaTanka);
  f(IsetuTanka);
  f(SindasiNouritu);
  f(JisenkouNouritu);
  f(SakkouNouritu);
  f(SounyuuNouritu);
  f(TyuunyuuNouritu);
  f(CableNouritu);
  f(PlateNouritu);
  f(SikenNouritu);
  f(AsibaNouritu);
  f(IsetuNouritu);
}

int CBugaEsn::Serialize(CArchive& ar) { return talcost::SerializeBuga(ar, *this, kKind); }

void CBugaEsn::InitData() {
  Setumei = "平成31年度";
  FileName.Empty();
  PathName.Empty();
  SindasiTanka = 618;
  // The second row is the one with casing; its last three cells are -1, and JisenkouNouritu has NV
  // in the same three.
  Fill(JisenkouTanka, {7086, 8973, 11478, 8353, 11478, 16651, 26469, -1, -1, -1});
  Fill(SakkouTanka, {4516, 6483, 11521, 10926, -1, 3639, 5227, 9211, 8741, -1});
  SounyuuTanka = 379;
  Fill(TyuunyuuTanka, {339777, 409149, 409149, 339777, -1, 174856, 244228, 244228, 174856, 174856});
  CableTanka = 4112;
  PlateTanka = 4456;
  Fill(SikenTanka, {17237, 9191});
  AsibaTanka = 4100;
  IsetuTanka = 17300;
  SindasiNouritu = 250;
  Fill(JisenkouNouritu, {22.7, 18.5, 16.1, 21.2, 16.1, 12.7, 10.3, NV, NV, NV});
  Fill(SakkouNouritu, {23.8, 16.5, 9.1, 9.7, NV, 28.6, 19.8, 11.0, 11.6, NV});
  SounyuuNouritu = 240;
  // Only [0][4] is without a value, matching the -1 in TyuunyuuTanka; the second row is complete.
  Fill(TyuunyuuNouritu, {0.4, 0.4, 0.4, 0.4, NV, 1.0, 1.0, 1.0, 1.0, 1.0});
  CableNouritu = 33;
  PlateNouritu = 35;
  Fill(SikenNouritu, {6, 10});
  AsibaNouritu = 40;
  IsetuNouritu = 2;
}

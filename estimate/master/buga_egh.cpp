/*
 * Connects the Eagle Hold prices and daily outputs to the shared file frame and sets their factory
 * values. The same Body serves both directions of SerializeBuga, so storing and loading cannot
 * differ in order.
 */
#include "estimate/master/buga_egh.h"

#include "estimate/master/buga_frame.h"

using talcost::Fill;

namespace {
// kVersion is both the number written and the lowest one accepted, so raising it makes the table
// refuse files saved under the earlier number.
const talcost::BugaKind kKind{CBugaEgh::kMagic, CBugaEgh::kVersion, "イーグルホールド工法", &_talSetBugaEghVer};
}  // namespace

// Defined in this source file because only Serialize below instantiates it. 43 int prices come
// first, then 43 double outputs, giving 43 + 86 = 129 words.
template <class F>
void CBugaEgh::Body(F& f) {
  f(WaritukeTanka);
  f(JisenkouTanka);
  f(SakkouTanka);
  f(SounyuuTanka);
  f(TyuunyuuTanka);
  f(SiatubanTanka);
  f(NorimenTanka);
  f(SimetukeTanka);
  f(SikenTanka);
  f(AsibaTanka);
  f(IsetuTanka);
  f(WaritukeNouritu);
  f(JisenkouNouritu);
  f(SakkouNouritu);
  f(SounyuuNouritu);
  f(TyuunyuuNouritu);
  f(SiatubanNouritu);
  f(NorimenNouritu);
  f(SimetukeNouritu);
  f(SikenNouritu);
  f(AsibaNouritu);
  f(IsetuNouritu);
}

int CBugaEgh::Serialize(CArchive& ar) { return talcost::SerializeBuga(ar, *this, kKind); }

void CBugaEgh::InitData() {
  Setumei = "平成31年度";
  FileName.Empty();
  PathName.Empty();
  WaritukeTanka = 335;
  // Four machine rows of five, so JisenkouTanka[2][0] is the eleventh value, 5934. Fill does not
  // check the count: a short list leaves zeros at the end and surplus values are ignored.
  Fill(JisenkouTanka, {3446, 6409, 11615, 10739, 11353, 4198, 5133, 10394, 9700, 10502, 5934, 7473, 9211, 6768, 9211, 9430,
            11702, 14144, 11200, 15003});
  Fill(SakkouTanka, {3895, 5858, 9072, 8126, 10511, 3531, 4190, 9700, 9094, 9700});
  Fill(SounyuuTanka, {676, 455});
  Fill(TyuunyuuTanka, {320380, 149106});
  SiatubanTanka = 1986;
  NorimenTanka = 4305;
  Fill(SimetukeTanka, {3359, 1802});
  Fill(SikenTanka, {18278, 9555});
  AsibaTanka = 3399;
  IsetuTanka = 41010;
  WaritukeNouritu = 400;
  // Same row and column layout as JisenkouTanka, so the output belonging to 5934 is 24.0.
  Fill(JisenkouNouritu, {36.1, 30.9, 17.3, 18.6, 17.7, 52.1, 32.9, 21.2, 22.3, 21.2, 24.0, 19.5, 16.8, 22.4, 16.8, 14.7, 12.0,
            10.5, 13.0, 9.4});
  Fill(SakkouNouritu, {51.0, 34.6, 21.8, 19.1, 18.8, 61.7, 41.6, 22.6, 23.9, 22.6});
  Fill(SounyuuNouritu, {152, 200});
  Fill(TyuunyuuNouritu, {0.4, 1.0});
  SiatubanNouritu = 50;
  NorimenNouritu = 24.4;
  Fill(SimetukeNouritu, {30.3, 50});
  Fill(SikenNouritu, {5.9, 10});
  AsibaNouritu = 43.5;
  IsetuNouritu = 3.13;
}

/*
 * Holds the factory prices of the non-frame method and the order in which they stand in its file.
 * The constructor runs InitData, and Serialize passes the object with kKind to the shared
 * SerializeBuga. Body is a template defined here and not in the header, so code outside this file
 * cannot instantiate it.
 */
#include "estimate/master/buga_nnf.h"

#include "estimate/master/buga_frame.h"

using talcost::Fill;

namespace {
const talcost::BugaKind kKind{CBugaNnf::kMagic, CBugaNnf::kVersion, "ノンフレーム工法", &_talSetBugaNnfVer};
}  // namespace

template <class F>
void CBugaNnf::Body(F& f) {
  // Three arrays take turns per soil class: SakkouTankan[0][0], SakkouJisenkou[0][0],
  // TyuunyuuJisenkou[0][0], then [0][1] of each. Passing them as whole arrays would change the
  // file layout.
  for (int r = 0; r < 2; ++r) {
    for (int k = 0; k < 5; ++k) {
      f(SakkouTankan[r][k]);
      f(SakkouJisenkou[r][k]);
      f(TyuunyuuJisenkou[r][k]);
    }
  }
  f(SakkouNijuukan);
  for (int r = 0; r < 2; ++r) {
    f(SounyuuTanka[r]);
    f(SeisouTanka[r]);
    f(SikenTanka[r]);
    f(IsetuTanka[r]);
  }
  // These two arrays have a third entry, for double-tube drilling, which the two-pass loop above
  // does not reach.
  f(SounyuuTanka[2]);
  f(IsetuTanka[2]);
  f(IchigimeTanka);
  f(SiatubanTanka);
  f(RenketuTanka);
  f(AsibaTanka);
  f(ZentaiZatuhi);
}

int CBugaNnf::Serialize(CArchive& ar) { return talcost::SerializeBuga(ar, *this, kKind); }

void CBugaNnf::InitData() {
  Setumei = "平成31年度";
  FileName.Empty();
  PathName.Empty();
  Fill(SakkouTankan, {5498, -1, -1, 11509, 18159, 4268, -1, -1, 7561, 12195});
  Fill(SakkouNijuukan, {9720, 13000, 16644, 12266, 18378});
  Fill(SakkouJisenkou, {8797, 11152, 17595, 11152, 17595, 5909, 7327, 11819, 7327, 11819});
  Fill(TyuunyuuJisenkou, {1028890, 1714447, 1714447, 513889, 513889, 703764, 1172940, 1172940, 351882, 351882});
  Fill(SounyuuTanka, {568, 323, 323});
  Fill(SeisouTanka, {783, 491});
  Fill(SikenTanka, {15267, 6784});
  Fill(IsetuTanka, {1886, 1317, 4277});
  IchigimeTanka = 2005;
  SiatubanTanka = 7633;
  RenketuTanka = 3691;
  AsibaTanka = 4692;
  ZentaiZatuhi = 0;
}

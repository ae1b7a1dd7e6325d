/*
 * Stores, loads and resets the civil-works unit prices through the shared frame. InitData serves
 * both the constructor and OnVersionRefused, so a file with too low a version also clears the
 * description and file names back to the factory state.
 */
#include "estimate/master/buga_doboku_tanka.h"

#include "estimate/master/buga_frame.h"

using talcost::Fill;

namespace {
const talcost::BugaKind kKind{CBugaDobokuTanka::kMagic, CBugaDobokuTanka::kVersion, "土木工事積算標準単価",
                              &_talSetBugaDVer};
}  // namespace

template <class F>
void CBugaDobokuTanka::Body(F& f) {
  f(SakkouCrane);
  // Interleaved by soil, so with factory values the file holds 2898, then 5572, 5533, 9267, 9193
  // and so on. Walking each array whole would swap prices without any read error.
  for (int k = 0; k < 5; ++k) {
    f(SakkouSkid[k]);
    f(SakkouCrawler[k]);
  }
  f(SounyuuTanka);
  f(TyuunyuuTanka);
  f(TyuunyuuHosei);
  f(SyoriTanka);
  f(IsetuTanka);
  f(IsetuNouritu);
  f(ZentaiZatuhi);
  f(AsibaTanka);
}

int CBugaDobokuTanka::Serialize(CArchive& ar) { return talcost::SerializeBuga(ar, *this, kKind); }

void CBugaDobokuTanka::InitData() {
  Setumei = "平成17年度";
  FileName.Empty();
  PathName.Empty();
  SakkouCrane = 2898;
  Fill(SakkouSkid, {5572, 9267, 14320, 11490, 15190});
  Fill(SakkouCrawler, {5533, 9193, 14130, 11350, 15030});
  Fill(SounyuuTanka, {1255, 1255, 2222, 3607, 3607});
  TyuunyuuTanka = 168200;
  TyuunyuuHosei = 0.4;
  SyoriTanka = 1365;
  IsetuTanka = 32360;
  IsetuNouritu = 3.2;
  ZentaiZatuhi = 0;
  AsibaTanka = 3000;
}

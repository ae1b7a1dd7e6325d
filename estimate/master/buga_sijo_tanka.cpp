/*
 * Keeps the market unit prices with their factory values; Serialize passes them to SerializeBuga,
 * and Body fixes their order in the file, where ints and doubles are mixed.
 */
#include "estimate/master/buga_sijo_tanka.h"

#include "estimate/master/buga_frame.h"

using talcost::Fill;

namespace {
const talcost::BugaKind kKind{CBugaSijoTanka::kMagic, CBugaSijoTanka::kVersion, "市場単価", &_talSetBugaIVer};
}  // namespace

template <class F>
void CBugaSijoTanka::Body(F& f) {
  f(SounyuuTanka);
  f(JougeTanka);
  f(TyuunyuuHosei);
  f(ZentaiZatuhi);
  f(AsibaTanka);
  f(SounyuuNouritu);
  f(JougeNouritu);
  f(AsibaNouritu);
}

int CBugaSijoTanka::Serialize(CArchive& ar) { return talcost::SerializeBuga(ar, *this, kKind); }

void CBugaSijoTanka::InitData() {
  Setumei = "平成31年度";
  FileName.Empty();
  PathName.Empty();
  Fill(SounyuuTanka, {6100, 9950, 12800});
  JougeTanka = 17300;
  // Applied as 1 + value, so 0.4 stands for a factor of 1.4.
  TyuunyuuHosei = 0.4;
  ZentaiZatuhi = 0;
  AsibaTanka = 4100;
  // Two lengths per site condition; the last two entries are equal, as they also are after the
  // editor has stored its fifth row.
  Fill(SounyuuNouritu, {14, 7, 8, 4, 8, 8});
  JougeNouritu = 2.0;
  AsibaNouritu = 40.0;
}

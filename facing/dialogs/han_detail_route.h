// Which detailed design button "詳細設計" of the facing result dialog opens
// for a page kind and facing kind, and whether the whole array is computed
// again after its OK.
#pragma once

enum class HanDetail {
  None,      // the HALU page has no detailed design
  Waku,      // cast frame 1074
  Daik,      // trapezoid frame 1228
  Rtf,       // RT frame 1278
  Net,       // net plates 1169
  UnitNet,   // unit net 1418
  Niji,      // other secondary products 1087
  Fuki,      // sprayed facings 1202
  Gtf,       // GTF pressure plates 1376
  Cjm,       // long-life reinforced soil 1439
  Bask,      // Bask method 1449
};

struct HanDetailRoute {
  HanDetail dialog = HanDetail::None;
  bool recalc = false;  // CalcOne of the array after OK
};

HanDetailRoute HanDetailRouteOf(int pageKind, int kindHan);

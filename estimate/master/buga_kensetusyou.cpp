/*
 * Connects the ministry standard's labour table to the shared file frame and sets its factory
 * values. Serialize hands the table to SerializeBuga, which walks Body in either direction.
 * Missing combinations hold NO_VALUE and go through the file as ordinary doubles.
 */
#include "estimate/master/buga_kensetusyou.h"

#include "estimate/master/buga_frame.h"
#include "estimate/model/no_value.h"

using talcost::Fill;
using talcost::NO_VALUE;

namespace {
const talcost::BugaKind kKind{CBugaKensetusyou::kMagic, CBugaKensetusyou::kVersion, "国土交通省土木工事積算基準",
                              &_talSetBugaKVer};
constexpr double NV = NO_VALUE;
}  // namespace

// The file order; 25 ints and 91 doubles make 25 + 182 = 207 words.
template <class F>
void CBugaKensetusyou::Body(F& f) {
  f(Hensei);
  f(SakkouCrane);
  f(SakkouSkid);
  f(SakkouCrawler);
  f(SonmouTankan);
  f(SonmouNijuukan);
  f(SounyuuNouritu);
  f(TyuunyuuNouritu);
  f(TyuunyuuHosei);
  f(SyoriNouritu);
  f(IsetuNouritu);
  f(SakkouZatuhi);
  f(SounyuuZatuhi);
  f(TyuunyuuZatuhi);
  f(SyoriZatuhi);
  f(IsetuZatuhi);
  f(ZentaiZatuhi);
  f(DrifterSonryou);
  f(DrifterZatuhi);
  f(CompNenryou);
  f(CompChinryou);
  f(CompZatuhi);
  f(BoringNenryou);
  f(BoringZatuhi);
  f(AsibaTanka);
}

int CBugaKensetusyou::Serialize(CArchive& ar) { return talcost::SerializeBuga(ar, *this, kKind); }

void CBugaKensetusyou::InitData() {
  Setumei = "平成17年度";
  // Factory values come from no file, so the names are cleared; AppPath is left alone because the
  // owner sets it.
  FileName.Empty();
  PathName.Empty();
  Fill(Hensei, {1, -1, -1, 1, 2});
  SakkouCrane = 63;
  // Days per 10 m, so a larger number is slower: 0.21 means about 48 m per day, while SakkouCrane
  // is already in metres per day. The first tube row has no value for the last two soils, the same
  // two that are empty throughout SonmouTankan.
  Fill(SakkouSkid, {0.21, 0.31, 0.46, NV, NV, 0.22, 0.33, 0.47, 0.39, 0.50});
  Fill(SakkouCrawler, {0.19, 0.28, 0.41, NV, NV, 0.20, 0.30, 0.42, 0.35, 0.45});
  Fill(SonmouTankan, {0.03, 0.05, 0.06, NV, NV, 0.02, 0.04, 0.05, NV, NV, 0.08, 0.19, 0.34, NV, NV,
            0.13, 0.20, 0.28, NV, NV, 0.01, 0.02, 0.05, NV, NV});
  // Eight parts of five soils, but the source lines do not break at the rows: row 2 is 0.03, 0.04,
  // 0.05, 0.05 and then 0.06 from the next line.
  Fill(SonmouNijuukan, {0.03, 0.04, 0.06, 0.05, 0.07, 0.02, 0.03, 0.05, 0.04, 0.05, 0.03, 0.04, 0.05, 0.05,
            0.06, 0.07, 0.20, 0.38, 0.29, 0.47, 0.09, 0.22, 0.50, 0.34, 0.45, 0.13, 0.20, 0.28,
            0.24, 0.28, 0.09, 0.16, 0.18, 0.16, 0.20, 0.01, 0.02, 0.03, 0.02, 0.03});
  Fill(SounyuuNouritu, {98, 98, 49, 31, 31});
  TyuunyuuNouritu = 0.51;
  TyuunyuuHosei = 0.4;
  SyoriNouritu = 48;
  IsetuNouritu = 3.2;
  Fill(SakkouZatuhi, {35, 19, 10});
  SounyuuZatuhi = 0;
  TyuunyuuZatuhi = 15;
  SyoriZatuhi = 0;
  IsetuZatuhi = 0;
  ZentaiZatuhi = 0;
  DrifterSonryou = 1.27;
  DrifterZatuhi = 0;
  CompNenryou = 164;
  CompChinryou = 1.27;
  CompZatuhi = 0;
  BoringNenryou = 0.151;
  BoringZatuhi = 0;
  AsibaTanka = 4100;
}

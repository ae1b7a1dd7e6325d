/*
 * Fills the rock-bolt labour table with its factory values and fixes the order of its fields in
 * the file. InitData writes each array as one flat list, row after row, and two helpers supply the
 * values that the crawler, backhoe and crane drills have in common. An empty slot is -1 in the int
 * crew tables and NV in the double tables. Serialize hands the object and kKind to SerializeBuga,
 * while GetZappiSimetuke reads one rate back with NV turned into 0.0.
 */
#include "estimate/master/buga_rock_bolt.h"

#include "estimate/master/buga_frame.h"
#include "estimate/model/no_value.h"

using talcost::Fill;

namespace {
const talcost::BugaKind kKind{CBugaRockBolt::kMagic, CBugaRockBolt::kVersion, "ロックボルト工積算資料（参考）",
                              &_talSetBugaRVer};
constexpr double NV = talcost::NO_VALUE;

// The drilling times of the crawler, backhoe and crane drills, and their
// tool wear (standard and self-drilling type).
void FillDrillTimes(double (&a)[2][5]) { Fill(a, {2.5, 3.0, 3.3, 3.0, 3.3, 3.3, 3.9, 4.3, 3.9, 4.3}); }
// The first list fills four rows of five; rows 2 and 3 repeat row 0, and only row 1 (0.013 to
// 0.039) differs. The array references fix the dimensions, so an array of another shape does not
// compile.
void FillDrillWear(double (&std)[4][5], double (&self)[3][5]) {
  Fill(std, {0.004, 0.005, 0.009, 0.006, 0.013, 0.013, 0.02, 0.039, 0.023, 0.039, 0.004, 0.005, 0.009, 0.006,
            0.013, 0.004, 0.005, 0.009, 0.006, 0.013});
  Fill(self, {0.004, 0.005, 0.009, 0.006, 0.013, 0.003, 0.004, 0.008, 0.005, 0.01, 0.001, 0.002, 0.006, 0.004,
            0.009});
}
}  // namespace

template <class F>
void CBugaRockBolt::Body(F& f) {
  // An int takes one word and a double two, so Hensei is 35 words and SagyouJikan 12. Moving a
  // line or changing a field's type shifts everything behind it, and files already saved would
  // then be read into the wrong fields.
  f(Hensei);
  f(KousyuHensei);
  f(IsetuHensei);
  f(SagyouJikan);
  f(SakuganJikan);
  f(SakuganRod);
  f(SakuganIdou);
  f(SakuganKoubai);
  f(SakuganSonmou);
  f(SakuganSonmouJ);
  f(CrawlerJikan);
  f(CrawlerHikinuki);
  f(CrawlerSenjou);
  f(CrawlerIdou);
  f(CrawlerRodTugi);
  f(CrawlerSonmou);
  f(CrawlerSonmouJ);
  f(BackhowJikan);
  f(BackhowNagasa);
  f(BackhowHikinuki);
  f(BackhowSenjou);
  f(BackhowIdou);
  f(BackhowRodTugi);
  f(BackhowSonmou);
  f(BackhowSonmouJ);
  f(CraneJikan);
  f(CraneNagasa);
  f(CraneHikinuki);
  f(CraneSenjou);
  f(CraneIdou);
  f(CraneRodTugi);
  f(CraneNoritou);
  f(CraneSonmou);
  f(CraneSonmouJ);
  f(LightJikan);
  f(LightIdou);
  f(LightSonmou);
  f(LightSonmou90);
  f(SkidJikan);
  f(SkidIdou);
  f(SkidSonmou);
  f(SkidSonmou2);
  f(SounyuuNouritu);
  f(TyuunyuuNouritu);
  f(TyuunyuuWarimasi);
  f(SimetukeNouritu);
  f(SyoriNouritu);
  f(SikenNouritu);
  f(SikenMaxRitu);
  f(SikenMinHonsuu);
  f(BunkaiBackhow);
  f(BunkaiBackhowCrane);
  f(BunkaiCrane);
  f(BunkaiCraneCrane);
  f(IsetuBuga);
  f(IsetuCrane);
  f(SakkouZatuhi);
  f(SounyuuZatuhi);
  f(TyuunyuuZatuhi);
  // The only miscellaneous rate held as double, since its factory value is 2.5; it takes four
  // words where its int neighbours of the same length take two.
  f(SimetukeZatuhi);
  f(SyoriZatuhi);
  f(SikenZatuhi);
  f(BunkaiZatuhi);
  f(IsetuZatuhi);
  f(ZentaiZatuhi);
  f(SuisouTyuunyuu);
  f(SuisouBoring);
  f(BackhowUntensyu);
  f(BackhowNenryou);
  f(BackhowSonryou);
  f(BackhowUntenZatuhi);
  f(CompNenryou);
  f(CompChinryou);
  f(CompSonryou);
  f(CompZatuhi);
  f(GeneNenryou);
  f(GeneChinryou);
  f(GeneZatuhi);
  f(AsibaTanka);
}

int CBugaRockBolt::Serialize(CArchive& ar) { return talcost::SerializeBuga(ar, *this, kKind); }

// The range test comes first because scaffold indexes a two-entry array. The rate is returned as
// stored, so the factory table gives 2.5 for scaffold 0 or 1. A caller cannot tell an unset rate
// from a real rate of zero.
double CBugaRockBolt::GetZappiSimetuke(int scaffold) const {
  if (scaffold < 0 || scaffold > 1) return 0.0;
  const double rate = SimetukeZatuhi[scaffold];
  return rate == NV ? 0.0 : rate;
}

void CBugaRockBolt::InitData() {
  Setumei = "平成27年度";
  // Factory values belong to no file; LoadMasterFile and SaveMasterFile set both names once a file
  // has been read or written.
  FileName.Empty();
  PathName.Empty();
  // One row of five grades per machine. Between row 0 (rope) and row 1 (single tube) the crew of 4
  // moves from grade slot 2 to slot 3, and the rest stays the same.
  Fill(Hensei, {1, -1, 4, -1, 2, 1, -1, -1, 4, 2, 1, -1, -1, 1, 2, 1, -1, 1, 1, 1, 1, -1, 1, 1, 1,
            1, -1, -1, 1, 2, 1, -1, -1, 1, 2});
  // Work types 0-4, each with work group 0 then 1.
  Fill(KousyuHensei, {1, -1, 2, 1, -1, 1, -1, -1, 1, 2,    //
            1, -1, 1, 1, 1, 1, -1, -1, 2, 1,     //
            1, -1, 2, -1, 1, 1, -1, -1, -1, 3,   //
            1, -1, 2, -1, 1, 1, -1, -1, -1, 3,   //
            1, -1, 2, 1, -1, 1, -1, -1, 1, 2});
  Fill(IsetuHensei, {1, -1, -1, 1, 2});
  Fill(SagyouJikan, {7, 7, 7, 7, 7, 7});
  // Soil runs fastest, then scaffold, then stability: the value 17 is number 11 counted from zero,
  // 1*10 + 0*5 + 1, and so lands in [1][0][1].
  Fill(SakuganJikan, {9.2, NV, NV, 35, 37.4, 7.6, NV, NV, 29.2, 31.2, 9.2, 17, 37.4, 35, NV, 7.6, 14.2, 31.2, 29.2,
            NV});
  Fill(SakuganRod, {4.6, 4.0, 3.8, 3.4, 4.6, 3.8});
  Fill(SakuganIdou, {8, 6.6});
  Fill(SakuganKoubai, {1.0, 1.2, 1.4});
  Fill(SakuganSonmou, {0.007, NV, NV, 0.02, 0.03, 0.003, NV, NV, 0.01, 0.015});
  Fill(SakuganSonmouJ, {0.008, 0.011, 0.015, 0.015, 0.018});
  // The crawler, backhoe and crane drills each get their own copy of the same times. A new value
  // in the helper changes the defaults of all three; to change one machine, fill its array
  // separately.
  FillDrillTimes(CrawlerJikan);
  CrawlerHikinuki = 0.8;
  CrawlerSenjou = 0.8;
  CrawlerIdou = 10;
  CrawlerRodTugi = 5;
  FillDrillWear(CrawlerSonmou, CrawlerSonmouJ);
  FillDrillTimes(BackhowJikan);
  Fill(BackhowNagasa, {1.0, 1.1});
  BackhowHikinuki = 0.8;
  BackhowSenjou = 0.8;
  Fill(BackhowIdou, {15, 20});
  BackhowRodTugi = 5;
  FillDrillWear(BackhowSonmou, BackhowSonmouJ);
  FillDrillTimes(CraneJikan);
  Fill(CraneNagasa, {1.0, 1.1});
  CraneHikinuki = 0.8;
  CraneSenjou = 0.8;
  Fill(CraneIdou, {15, 20});
  CraneRodTugi = 5;
  Fill(CraneNoritou, {1.0, 1.2, NV});
  FillDrillWear(CraneSonmou, CraneSonmouJ);
  // Column 2 has no value in row 0 here nor in any row of LightSonmou, whereas LightSonmou90 is
  // filled throughout.
  Fill(LightJikan, {13.5, 17.7, NV, 14.8, 21.1, 21.7, 28.4, 33.9, 25.7, 38.0});
  LightIdou = 20;
  Fill(LightSonmou, {0.008, 0.012, NV, 0.015, 0.025, 0.002, 0.003, NV, 0.003, 0.004, 0.003, 0.004, NV, 0.005, 0.006,
            0.002, 0.003, NV, 0.003, 0.004});
  Fill(LightSonmou90, {0.001, 0.001, 0.001, 0.001, 0.001, 0.003, 0.004, 0.006, 0.005, 0.006, 0.008, 0.012, 0.025, 0.015,
            0.027, 0.002, 0.003, 0.004, 0.003, 0.004, 0.002, 0.002, 0.006, 0.004, 0.007});
  Fill(SkidJikan, {5.8, 12.1, NV, NV, NV, 6.2, 13.4, 16.7, 13.4, 18.0});
  SkidIdou = 30;
  // Only columns 0 and 1 carry wear in these five rows, as in row 0 of SkidJikan; SkidSonmou2 has
  // a value in every column.
  Fill(SkidSonmou, {0.003, 0.005, NV, NV, NV, 0.002, 0.004, NV, NV, NV, 0.008, 0.019, NV, NV, NV, 0.013, 0.02, NV, NV,
            NV, 0.001, 0.002, NV, NV, NV});
  Fill(SkidSonmou2, {0.003, 0.004, 0.006, 0.005, 0.007, 0.002, 0.003, 0.005, 0.004, 0.005, 0.003, 0.004, 0.005, 0.005,
            0.006, 0.007, 0.02, 0.038, 0.029, 0.047, 0.009, 0.022, 0.05, 0.034, 0.045, 0.013, 0.02, 0.028,
            0.024, 0.028, 0.009, 0.016, 0.018, 0.016, 0.02, 0.001, 0.002, 0.003, 0.002, 0.003});
  Fill(SounyuuNouritu, {90, 60, 40, 30, 30, 140, 90, 60, 40, 40});
  Fill(TyuunyuuNouritu, {0.4, 1.0});
  Fill(TyuunyuuWarimasi, {2.5, 5, 5, 2.5, 2.5});
  Fill(SimetukeNouritu, {30, 50});
  Fill(SyoriNouritu, {30, 50});
  Fill(SikenNouritu, {6, 10});
  SikenMaxRitu = 3;
  SikenMinHonsuu = 3;
  BunkaiBackhow = 1.2;
  BunkaiBackhowCrane = 0.9;
  Fill(BunkaiCrane, {3.2, NV, NV, NV, NV});
  // Only [0][0] has a value. The other nine slots must be given as NV, because a plain zero would
  // read as a real figure.
  Fill(BunkaiCraneCrane, {2.1, NV, NV, NV, NV, NV, NV, NV, NV, NV});
  IsetuBuga = 3.2;
  IsetuCrane = 2.9;
  Fill(SakkouZatuhi, {0, 0, 0, 0, 0, 0, 0});
  Fill(SounyuuZatuhi, {0, 0});
  Fill(TyuunyuuZatuhi, {3, 3});
  Fill(SimetukeZatuhi, {2.5, 2.5});
  Fill(SyoriZatuhi, {3, 3});
  Fill(SikenZatuhi, {5, 5});
  Fill(BunkaiZatuhi, {9, 3});
  IsetuZatuhi = 0;
  ZentaiZatuhi = 0;
  SuisouTyuunyuu = 1.4;
  SuisouBoring = 1.25;
  BackhowUntensyu = 0.2;
  BackhowNenryou = 0.175;
  BackhowSonryou = 1.6;
  BackhowUntenZatuhi = 0;
  CompNenryou = 0.189;
  CompChinryou = 1.8;
  CompSonryou = 1.0;
  CompZatuhi = 0;
  GeneNenryou = 0.17;
  GeneChinryou = 1.2;
  GeneZatuhi = 0;
  AsibaTanka = 4100;
}

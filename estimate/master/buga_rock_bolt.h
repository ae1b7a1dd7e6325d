// The labour table of the rock-bolt estimating data (estimate standard 2, file
// "*.bur"): crews per drilling machine and work type, drilling times by
// machine, hole stability, scaffold and soil, rod and moving times,
// corrections, tool wear per metre, outputs of the other works, machine
// assembly and relocation, machine running and miscellaneous rates.
// Machine rows (7): rock drill on rope and on single-tube scaffold, crawler,
// backhoe and crane drills, light and skid boring machines; the 6-row arrays
// hold the rock drill once.
#pragma once

#include "estimate/master/buga.h"

class CBugaRockBolt : public CBuga {
 public:
  static constexpr int kVersion = 1100;
  static constexpr const char* kMagic = "KORVENTA_ROCKBOLT_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP";

  int Hensei[7][5];
  int KousyuHensei[5][2][5];  // [work type][work group][grade]
  int IsetuHensei[5];
  double SagyouJikan[6];
  double SakuganJikan[2][2][5];  // [stability][scaffold][soil]
  double SakuganRod[6];
  double SakuganIdou[2];
  double SakuganKoubai[3];
  double SakuganSonmou[2][5];
  double SakuganSonmouJ[5];
  double CrawlerJikan[2][5];
  double CrawlerHikinuki;
  double CrawlerSenjou;
  double CrawlerIdou;
  double CrawlerRodTugi;
  double CrawlerSonmou[4][5];
  double CrawlerSonmouJ[3][5];
  double BackhowJikan[2][5];
  double BackhowNagasa[2];
  double BackhowHikinuki;
  double BackhowSenjou;
  double BackhowIdou[2];
  double BackhowRodTugi;
  double BackhowSonmou[4][5];
  double BackhowSonmouJ[3][5];
  double CraneJikan[2][5];
  double CraneNagasa[2];
  double CraneHikinuki;
  double CraneSenjou;
  double CraneIdou[2];
  double CraneRodTugi;
  double CraneNoritou[3];
  double CraneSonmou[4][5];
  double CraneSonmouJ[3][5];
  double LightJikan[2][5];
  double LightIdou;
  double LightSonmou[4][5];
  double LightSonmou90[5][5];
  double SkidJikan[2][5];
  double SkidIdou;
  double SkidSonmou[5][5];
  double SkidSonmou2[8][5];
  double SounyuuNouritu[2][5];
  double TyuunyuuNouritu[2];
  double TyuunyuuWarimasi[5];
  double SimetukeNouritu[2];
  double SyoriNouritu[2];
  double SikenNouritu[2];
  int SikenMaxRitu;
  int SikenMinHonsuu;
  double BunkaiBackhow;
  double BunkaiBackhowCrane;
  double BunkaiCrane[5];
  double BunkaiCraneCrane[2][5];
  double IsetuBuga;
  double IsetuCrane;
  int SakkouZatuhi[7];
  int SounyuuZatuhi[2];
  int TyuunyuuZatuhi[2];
  double SimetukeZatuhi[2];
  int SyoriZatuhi[2];
  int SikenZatuhi[2];
  int BunkaiZatuhi[2];
  int IsetuZatuhi;
  int ZentaiZatuhi;
  double SuisouTyuunyuu;
  double SuisouBoring;
  double BackhowUntensyu;
  double BackhowNenryou;
  double BackhowSonryou;
  int BackhowUntenZatuhi;
  double CompNenryou;
  double CompChinryou;
  double CompSonryou;
  int CompZatuhi;
  double GeneNenryou;
  double GeneChinryou;
  int GeneZatuhi;
  int AsibaTanka;

  CBugaRockBolt() { InitData(); }
  CBugaRockBolt(const CBugaRockBolt&) = default;
  CBugaRockBolt& operator=(const CBugaRockBolt&) = default;
  ~CBugaRockBolt() override = default;

  int Serialize(CArchive& ar) override;
  void InitData() override;
  const char* TableTitle() const override { return "ロックボルト工積算資料（参考）"; }
  const char* Extension() const override { return "bur"; }
  const char* ProposedName() const override { return "BugaR"; }

  // The head-tightening miscellaneous rate of a scaffold (0 rope, 1 single
  // tube); 0.0 outside 0-1 and for an unset rate.
  double GetZappiSimetuke(int scaffold) const;

  // The body in declaration order (903 words).
  template <class F>
  void Body(F& f);
};

// The labour table of the ministry civil-works standard (estimate standard 1,
// file "*.buk"): crew, drilling outputs by machine, tube and soil class, wear
// of the drilling materials, outputs of insertion, grouting, head treatment and
// relocation, machine running and the miscellaneous rates.
#pragma once

#include "estimate/master/buga.h"

class CBugaKensetusyou : public CBuga {
 public:
  static constexpr int kVersion = 904;
  static constexpr const char* kMagic = "KORVENTA_KENSETUSYOU_BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP";

  int Hensei[5];                  // crew by labour grade, persons per day
  int SakkouCrane;                // crane and drifter, m per day
  double SakkouSkid[2][5];        // skid type, [tube][soil], days per 10 m
  double SakkouCrawler[2][5];     // crawler type, [tube][soil], days per 10 m
  double SonmouTankan[5][5];      // single-tube wear, [part][soil], per 10 m
  double SonmouNijuukan[8][5];    // double-tube wear, [part][soil], per 10 m
  int SounyuuNouritu[5];          // bar insertion by length class, bars per day
  double TyuunyuuNouritu;         // grouting, m3 per day
  double TyuunyuuHosei;           // grout correction, applied as 1 + value
  int SyoriNouritu;               // head treatment, sets per day
  double IsetuNouritu;            // relocations per day
  int SakkouZatuhi[3];            // drilling misc. %: crane, skid, crawler
  int SounyuuZatuhi;
  int TyuunyuuZatuhi;
  int SyoriZatuhi;
  int IsetuZatuhi;
  int ZentaiZatuhi;
  double DrifterSonryou;          // drifter hire, days in service per working day
  int DrifterZatuhi;
  int CompNenryou;                // compressor fuel, litres per working day
  double CompChinryou;            // compressor rental, days in service per working day
  int CompZatuhi;
  double BoringNenryou;           // crawler boring machine fuel, l/kW-h
  int BoringZatuhi;
  int AsibaTanka;                 // scaffold, yen per 空m3

  CBugaKensetusyou() { InitData(); }
  CBugaKensetusyou(const CBugaKensetusyou&) = default;
  CBugaKensetusyou& operator=(const CBugaKensetusyou&) = default;
  ~CBugaKensetusyou() override = default;

  int Serialize(CArchive& ar) override;
  void InitData() override;
  const char* TableTitle() const override { return "国土交通省土木工事積算基準"; }
  const char* Extension() const override { return "buk"; }
  const char* ProposedName() const override { return "BugaK"; }

  // The body in file order (207 words).
  template <class F>
  void Body(F& f);
};

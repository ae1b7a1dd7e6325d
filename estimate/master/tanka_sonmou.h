// The drilling-tool wear prices of the unit-price table, grouped by drilling
// machine: rock-drill bits, rods and shank rods to choose from, the bit and
// drill rods of the crawler, backhoe and crane drills, and the wear parts of
// the other machines at fixed places of SonmouBuhin:
//   0-1 crawler/backhoe/crane drills, standard type; 2-4 the same, self-drilling;
//   5-8 light boring machine, single tube; 9-13 light boring machine, double tube;
//   14-18 / 19-26 rotary-percussion boring machine (rock-bolt data), single / double tube;
//   27-31 / 32-39 the same under the ministry anchor-work standard;
//   40-45 dual-mode drill (air-grout); 46, 47, 50, 52, 53 soil-nail wear parts;
//   48, 49, 51 no tool.
#pragma once

#include "estimate/model/data_zairyou.h"

class CArchive;

class CTankaSonmou {
 public:
  static constexpr int kBuhinCount = 54;

  // The selection indexes name the record of a list the estimates price; an
  // index outside its list (-1 for none) is kept as it is and picks nothing.
  int SakuganBitSel = 0;
  CDataZairyou SakuganBit[10];
  int SakuganRodSel = 0;
  CDataZairyou SakuganRod[10];
  int SakuganShankSel = 0;
  CDataZairyou SakuganShank[5];
  CDataZairyou CrawlerBit;
  int CrawlerRodSel = 0;
  CDataZairyou CrawlerRod[5];
  CDataZairyou SonmouBuhin[kBuhinCount];
  int Yobi[3] = {0, 0, 0};

  CTankaSonmou() { InitData(); }
  CTankaSonmou(const CTankaSonmou&) = default;
  CTankaSonmou& operator=(const CTankaSonmou&) = default;
  virtual ~CTankaSonmou() = default;

  // The factory records and the four selections 0. Places 48, 49 and 51, the
  // records' real values and Yobi stay.
  void InitData();

  // The selected record of each list; null when its index is outside the list.
  const CDataZairyou* GetSakuganBit() const;
  const CDataZairyou* GetSakuganRod() const;
  const CDataZairyou* GetSakuganShank() const;
  const CDataZairyou* GetCrawlerRod() const;

  // The tool-wear block of the unit-price file, by the library-wide unit-price
  // version while reading: the four selections, the bits, rods and shank rods,
  // the crawler bit, five places that all read into SonmouBuhin[0], places
  // 0-8, 9-13 (from 1100; before it eight older records are passed over),
  // 14-26, 27-45, 46-52 and Yobi (from 401), 53 (from 906). Writing writes
  // every row of the current layout. The drill rods CrawlerRod have no place
  // in this block (the unit-price table stores them after its last block). A
  // read fills a copy and takes it over only when the block was read; a short
  // stream throws CArchiveException. Returns 1.
  int Serialize(CArchive& ar);
};

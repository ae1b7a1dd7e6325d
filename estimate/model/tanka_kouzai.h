// The estimate data of one reinforcement steel: whether and how it is
// estimated, its price per metre or per bar length, and the thirteen
// materials attached to every bar. Every diameter of the member-spec catalogue
// holds one, and a copy travels with each steel entry of the estimate
// conditions.
#pragma once

#include <cstddef>

#include "estimate/model/data_kouzai.h"
#include "estimate/model/data_zairyou.h"

class CArchive;

class CTankaKouzai {
 public:
  static constexpr int kHonCount = 20;     // per-bar prices
  static constexpr int kFuzokuCount = 13;  // attached materials

  // Attached materials, by index.
  enum Fuzoku {
    kBitDosya = 0,   // ﾋﾞｯﾄ(土砂)
    kBitGanban = 1,  // ﾋﾞｯﾄ(岩盤)
    kKappler = 2,    // ｶｯﾌﾟﾗｰ
    kSheath = 3,     // ｼｰｽ
    kSpacer = 4,     // ｽﾍﾟｰｻｰ
    kDaiza = 5,      // 角度台座
    kPlate = 6,      // 頭部ﾌﾟﾚｰﾄ
    kBuhin1 = 7,     // 部品1
    kBuhin2 = 8,     // 部品2
    kBuhin3 = 9,     // 部品3
    kNut = 10,       // ﾅｯﾄ
    kHeadCap = 11,   // ﾍｯﾄﾞｷｬｯﾌﾟ
    kBousei = 12,    // 防錆材
  };

  int KouzaiType = 0;  // 0 standard, 1 self-drilling, 2 other (not estimated)
  int TankaTani = 0;   // 0 priced per metre, 1 priced per bar
  int Yobi = -1;       // spare
  CDataKouzai KouzaiHon[kHonCount];
  CDataKouzai KouzaiM;
  CDataZairyou Fuzoku[kFuzokuCount];

  // Fewest bytes of each stored layout.
  static constexpr std::size_t kMinCurrentBytes =
      3 * 4 + (kHonCount + 1) * CDataKouzai::kMinStoredBytes + kFuzokuCount * CDataZairyou::kMinStoredBytes;
  static constexpr std::size_t kMinPre700Bytes = 3 * 4 + 13 * 4 + (kHonCount + 1) * CDataKouzai::kMinStoredBytes;
  // The oldest layout before 300: three ints, ten discarded ints, ten steel
  // records and twenty four-field priced records.
  static constexpr std::size_t kMinOldestBytes = 3 * 4 + 10 * 4 + 10 * CDataKouzai::kMinStoredBytes + 20 * (3 + 4);

  CTankaKouzai();
  CTankaKouzai(const CTankaKouzai&) = default;
  CTankaKouzai& operator=(const CTankaKouzai&) = default;
  virtual ~CTankaKouzai() = default;

  // Type 0, price per metre, spare -1, the attached materials emptied; the
  // steel prices stay.
  void InitData();

  // 1 when the type, price unit, spare and the thirteen attached materials are
  // equal; the steel prices are not compared.
  int IsSame(const CTankaKouzai& other) const;

  // The layout of the project file of the given version: below 700 the
  // pre-700 layout, else the current one. Returns 1.
  int Serialize(CArchive& ar, int version);
  // The current layout whatever the version (member-spec files). Returns 1.
  int Serializekkk(CArchive& ar, int version);
  // The pre-700 layout: no attached materials (reading leaves them), thirteen
  // discarded ints, old steel types folded onto the current ones. Returns 1.
  int Serialize7(CArchive& ar, int version);
  // Reader of the oldest layouts; v selects the variant (78, 299, 300-402).
  // Writing through it writes the current layout. Returns 1.
  int Serialize_Old(CArchive& ar, int v);

  // Every reader works on a copy and replaces this list only when the whole
  // layout was read; a short or corrupt stream throws CArchiveException.

 private:
  void StoreCurrent(CArchive& ar);
  void LoadCurrent(CArchive& ar);
  void LoadPre700(CArchive& ar);
  void LoadOldest(CArchive& ar, int v);
};

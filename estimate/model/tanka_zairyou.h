// The material block of the unit-price table: twelve lists of fifty materials
// from which the materials attached to a steel are picked, and the prices of
// grout, grout pipe, fuel and water that the calculators use directly.
#pragma once

#include "estimate/model/data_zairyou.h"
#include "platform/core/cstring.h"

class CArchive;

class CTankaZairyou {
 public:
  static constexpr int kGroups = 12;
  static constexpr int kRecords = 50;
  // The groups in stored order: 0 ビット, 1 カップラー, 2 シース, 3 スペーサー,
  // 4 ナット, 5 頭部プレート, 6 部品1, 7 部品2, 8 部品3, 9 角度調整台座,
  // 10 ヘッドキャップ, 11 防錆材.
  static constexpr int kHeadCapGroup = 10;

  CDataZairyou ZairyouList[kGroups][kRecords];
  CString TyuunyuuKikaku;  // grout specification
  int TyuunyuuTanka = 0;   // grout, yen per m3
  CString PipeKikaku;      // grout-pipe specification
  int PipeTanka = 0;       // grout pipe, yen per m
  double PipeYotyou = 0;   // pipe per bar beyond the drilling length, m
  int NenryouTanka = 0;    // diesel fuel, yen per litre
  int YousuiTanka = 0;     // water, yen per m3

  CTankaZairyou() { InitData(); }
  CTankaZairyou(const CTankaZairyou&) = default;
  CTankaZairyou& operator=(const CTankaZairyou&) = default;
  virtual ~CTankaZairyou() = default;

  // Empties the head-cap list (the other lists stay) and sets the grout block
  // to its factory values: "セメントミルク" at 28536 yen per m3 (cement
  // 1230 kg/m3 at 580 yen per 25 kg), pipe "内径16mm×外径20mm" at 97 yen per m
  // with 1.0 m beyond the drilling length, fuel 115 yen per litre, water 0.
  void InitData();

  // The 600 records group by group, then the grout, pipe, fuel and water
  // block. A read fills new lists and replaces these only when the whole block
  // was read; a short stream throws CArchiveException. Returns 1.
  int Serialize(CArchive& ar);
};

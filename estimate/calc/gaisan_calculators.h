// The calculators of the eleven estimate standards, made by the estimate run
// by standard number. Their pricing is not in the program yet: each clears
// its summary rows and flags as a run does, says that it is not built, and
// leaves its total "not computed".
#pragma once

#include <memory>

#include "estimate/calc/gaisan_doboku_tanka.h"
#include "estimate/calc/gaisan_esn.h"
#include "estimate/calc/gaisan_nnf.h"
#include "estimate/calc/gaisan_sijo_tanka.h"
#include "estimate/calc/gaisan_utn.h"
#include "estimate/model/gaisan_base.h"

// A calculator whose pricing is still to come.
class CGaisanPending : public CGaisanBase {
 public:
  explicit CGaisanPending(const char* name, bool clearsDayFlags) : m_name(name), m_clearsDayFlags(clearsDayFlags) {}
  void Keisan(int detail, int days) override;
  bool IsBuilt() const override { return false; }

 private:
  const char* m_name;
  bool m_clearsDayFlags;
};

class CGaisanKensetusyou : public CGaisanPending {
 public:
  CGaisanKensetusyou() : CGaisanPending("CGaisanKensetusyou 国土交通省土木工事積算基準", false) {}
};
class CGaisanRockBolt : public CGaisanPending {
 public:
  CGaisanRockBolt() : CGaisanPending("CGaisanRockBolt ロックボルト工積算資料（参考）", false) {}
};
class CGaisanSoilNails : public CGaisanPending {
 public:
  CGaisanSoilNails() : CGaisanPending("CGaisanSoilNails SPソイルネイル工法", false) {}
};
class CGaisanAirGurauto : public CGaisanPending {
 public:
  CGaisanAirGurauto() : CGaisanPending("CGaisanAirGurauto エアグラウトドリル工法", false) {}
};
class CGaisanEgh : public CGaisanPending {
 public:
  CGaisanEgh() : CGaisanPending("CGaisanEgh イーグルホールド工法", true) {}
};
class CGaisanHal : public CGaisanPending {
 public:
  CGaisanHal() : CGaisanPending("CGaisanHal HALUパネル工法", true) {}
};

// The calculator of standard 0-10; null for any other number.
std::unique_ptr<CGaisanBase> MakeGaisan(int standard);

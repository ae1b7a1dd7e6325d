// The calculators of the eleven estimate standards, made by the estimate run
// by standard number. Those whose pricing is not in the program yet clear
// their summary rows and flags as a run does, say that they are not built,
// and leave their total "not computed".
#pragma once

#include <memory>

#include "estimate/calc/gaisan_air_gurauto.h"
#include "estimate/calc/gaisan_doboku_tanka.h"
#include "estimate/calc/gaisan_egh.h"
#include "estimate/calc/gaisan_esn.h"
#include "estimate/calc/gaisan_kensetusyou.h"
#include "estimate/calc/gaisan_nnf.h"
#include "estimate/calc/gaisan_rock_bolt.h"
#include "estimate/calc/gaisan_sijo_tanka.h"
#include "estimate/calc/gaisan_soil_nails.h"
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

class CGaisanHal : public CGaisanPending {
 public:
  CGaisanHal() : CGaisanPending("CGaisanHal HALUパネル工法", true) {}
};

// The calculator of standard 0-10; null for any other number.
std::unique_ptr<CGaisanBase> MakeGaisan(int standard);

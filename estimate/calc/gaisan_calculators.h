// The calculators of the eleven estimate standards, made by the estimate run
// by standard number.
#pragma once

#include <memory>

#include "estimate/calc/gaisan_air_gurauto.h"
#include "estimate/calc/gaisan_doboku_tanka.h"
#include "estimate/calc/gaisan_egh.h"
#include "estimate/calc/gaisan_esn.h"
#include "estimate/calc/gaisan_hal.h"
#include "estimate/calc/gaisan_kensetusyou.h"
#include "estimate/calc/gaisan_nnf.h"
#include "estimate/calc/gaisan_rock_bolt.h"
#include "estimate/calc/gaisan_sijo_tanka.h"
#include "estimate/calc/gaisan_soil_nails.h"
#include "estimate/calc/gaisan_utn.h"
#include "estimate/model/gaisan_base.h"

// The calculator of standard 0-10; null for any other number.
std::unique_ptr<CGaisanBase> MakeGaisan(int standard);

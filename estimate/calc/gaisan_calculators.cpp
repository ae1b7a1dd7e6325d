/*
 * Turns a standard number into a new calculator, owned by the caller through its base type.
 * Nothing is passed in, so the result needs its data before it computes; CGaisanAirGurauto, for
 * one, stops with total -1 without its tables.
 */
#include "estimate/calc/gaisan_calculators.h"

std::unique_ptr<CGaisanBase> MakeGaisan(int standard) {
  switch (standard) {
    case 0:
      return std::make_unique<CGaisanSijoTanka>();
    case 1:
      return std::make_unique<CGaisanKensetusyou>();
    case 2:
      return std::make_unique<CGaisanRockBolt>();
    case 3:
      return std::make_unique<CGaisanDobokuTanka>();
    case 4:
      return std::make_unique<CGaisanSoilNails>();
    case 5:
      return std::make_unique<CGaisanAirGurauto>();
    case 6:
      return std::make_unique<CGaisanNnf>();
    case 7:
      return std::make_unique<CGaisanUtn>();
    case 8:
      return std::make_unique<CGaisanEsn>();
    case 9:
      return std::make_unique<CGaisanEgh>();
    case 10:
      return std::make_unique<CGaisanHal>();
    default:
      return nullptr;
  }
}

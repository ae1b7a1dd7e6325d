#include "estimate/calc/gaisan_calculators.h"

#include <algorithm>

#include "platform/core/not_built.h"

void CGaisanPending::Keisan(int, int) {
  m_Soukatu.RemoveAllKoujihi();
  std::fill(std::begin(m_Err), std::end(m_Err), 0);
  if (m_clearsDayFlags) std::fill(std::begin(m_DaysErr), std::end(m_DaysErr), 0);
  m_Soukatu.Goukei = -1;
  m_Soukatu.DaysGoukei = talcost::NO_VALUE;
  m_Soukatu.KoyomiGoukei = talcost::NO_VALUE;
  NotBuiltYet(m_name);
}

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

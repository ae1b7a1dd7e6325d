// The conditions of the secondary products and net methods: the cost options
// and LL type, the rows of the spider net, HD net, prest net, power net, GT
// frame and the user-defined SERAC panel, and the ground-bearing check.
#pragma once

#include "facing/products/data_gtf.h"
#include "facing/products/data_kmn_hdn.h"
#include "facing/products/data_llh.h"
#include "facing/products/data_psn.h"
#include "facing/products/data_pwn.h"
#include "facing/products/data_svl.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CArchive;

class CHanJoukenNiji {
 public:
  CHanJoukenNiji() { InitData(); }
  virtual ~CHanJoukenNiji() = default;
  CHanJoukenNiji(const CHanJoukenNiji&) = default;
  CHanJoukenNiji& operator=(const CHanJoukenNiji&) = default;

  void InitData();
  // From version 725 the rows present in the version, then the bearing check
  // (read from 914 on); 700 to 724 through Serialize7.
  int Serialize(CArchive& ar, int version);
  // The message of the kind's own row, or empty. A row whose slip-angle step,
  // net safety factor, slip depth, material factors or panel area is zero or
  // less counts as not entered: the checks divide or step by them.
  CString CheckInputData(int kindHan) const;

  CDataLlh m_Llh;
  CDataKmn m_Kmn;
  CDataHdn m_Hdn;
  CDataPsn m_Psn;
  CDataPwn m_Pwn;
  CDataGtf m_Gtf;
  CDataSvl m_Svl;
  int m_bJiban = 0;
  double m_dQa = NO_VALUE;

 private:
  void Serialize7(CArchive& ar, int version);
};

// The panel of the SERAC method when the user enters a panel of his own: a
// secondary-product row with the custom flag and the number of anchor holes
// across one panel, from which the member spacings follow.
#pragma once

#include "facing/products/data_niji.h"

class CDataSvl : public CDataNiji {
 public:
  CDataSvl() { CDataSvl::InitData(); }
  CDataSvl(const CDataSvl&) = default;
  CDataSvl& operator=(const CDataSvl&) = default;

  void InitData() override;
  // The row, then Custom and AnaSu in every version.
  int Serialize(CArchive& ar, int version) override;

  double GetTateKankaku() const;    // m
  double GetSuiheiKankaku() const;  // m
  CString GetKankakuStr() const;
  // A custom panel needs its dimensions, area, both allowable values and a hole.
  bool IsValid() const;

  int Custom = 0;
  int AnaSu = 1;
};

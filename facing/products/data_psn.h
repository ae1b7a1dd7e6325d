// The condition row of the prest-net method: the sealing material, the
// pre-load, the share of the connecting bar and the type (0 steel bar, 1 wire).
#pragma once

class CArchive;

class CDataPsn {
 public:
  CDataPsn() { InitData(); }
  virtual ~CDataPsn() = default;
  CDataPsn(const CDataPsn&) = default;
  CDataPsn& operator=(const CDataPsn&) = default;

  void InitData();
  // Seal, Tpr, FutanF, and WireType read only from version 1207 on.
  int Serialize(CArchive& ar, int version);
  bool IsValid() const;
  int IsSeal() const { return Seal; }

  int Seal = 1;
  double Tpr = 10;
  double FutanF = 0.25;
  int WireType = 0;
};

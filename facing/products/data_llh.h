// The cost options of the secondary products (option cost added, work on a
// wooded slope) and the type of the LL method (0 PN type, 1 basic type).
#pragma once

class CArchive;

class CDataLlh {
 public:
  CDataLlh() { InitData(); }
  virtual ~CDataLlh() = default;
  CDataLlh(const CDataLlh&) = default;
  CDataLlh& operator=(const CDataLlh&) = default;

  void InitData();
  // OpKasan, Jumoku, and LlType read only from version 806 on.
  int Serialize(CArchive& ar, int version);

  int OpKasan = 0;
  int Jumoku = 0;
  int LlType = 0;
};

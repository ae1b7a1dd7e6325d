// The long-life reinforced-soil facing database: the vegetation type (facing
// kind 33) and the mortar-spray type (34), with the ".hcj" file (also a
// block of the facing settings file).
#pragma once

#include "facing/products/data_cjm.h"
#include "platform/core/cstring.h"

class CArchive;

class CHanDBCjm {
 public:
  static constexpr const char* kMagic = "KORVENTA_HANRYOKU_CJM_FILE_TAVIR_DEVELOPMENT_CORP";
  static constexpr int kVersion = 1113;

  CHanDBCjm() { InitData(); }
  virtual ~CHanDBCjm() = default;
  CHanDBCjm(const CHanDBCjm&) = default;
  CHanDBCjm& operator=(const CHanDBCjm&) = default;

  void InitData();
  void InitSyokusei();
  void InitMortar();

  // Magic, version, 9 + 7 rows. A file older than 1113 holds 8 vegetation
  // rows (the ninth keeps its values), the 7 mortar rows and two more
  // records, which are read and dropped. Refusals as the other databases.
  int Serialize(CArchive& ar);

  // 9 for kind 33, else 7.
  int GetCjmDataMax(int kind) const;
  CDataCjm GetCjmData(int kind, int index) const;

  void CjmDlgShow(int kind);

  CString m_strFileName;
  CString m_strPathName;
  CString m_strSysPath;
  CDataCjm m_dataSyokusei[9];
  CDataCjm m_dataMortar[7];

 private:
  // 1 vegetation type (kind 33), else 2 mortar-spray type.
  static int GetCjmID(int kind);
  void SerializeRows(CArchive& ar, int version);
};

// The Bask-method database (facing kind 35): two rows of the repair
// spraying, with the ".hbs" file (also a block of the facing settings file).
#pragma once

#include "facing/products/data_cjm.h"
#include "platform/core/cstring.h"

class CArchive;

class CHanDBBask {
 public:
  static constexpr const char* kMagic = "KORVENTA_HANRYOKU_BASK_FILE_TAVIR_DEVELOPMENT_CORP";
  static constexpr int kVersion = 1119;

  CHanDBBask() { InitData(); }
  virtual ~CHanDBBask() = default;
  CHanDBBask(const CHanDBBask&) = default;
  CHanDBBask& operator=(const CHanDBBask&) = default;

  void InitData();
  void InitFuki();

  // Magic, version, 2 rows; refusals as the other databases.
  int Serialize(CArchive& ar);

  // 2 for every kind.
  int GetBaskDataMax(int kind) const;
  CDataBask GetBaskData(int kind, int index) const;

  void BaskDlgShow(int kind);

  CString m_strFileName;
  CString m_strPathName;
  CString m_strSysPath;
  CDataBask m_dataFuki[2];

 private:
  static int GetBaskID(int /*kind*/) { return 1; }
  void SerializeRows(CArchive& ar, int version);
};

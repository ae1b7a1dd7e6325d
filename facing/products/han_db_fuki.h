// The sprayed-facing database: mortar (facing kind 12), concrete (13) and
// vegetation-base (14) spraying, one table of thicknesses each, with the
// ".hfk" file (also a block of the facing settings file).
#pragma once

#include "facing/products/data_fuki.h"
#include "platform/core/cstring.h"

class CArchive;

class CHanDBFuki {
 public:
  static constexpr const char* kMagic = "KORVENTA_HANRYOKU_FUKI_FILE_TAVIR_DEVELOPMENT_CORP";
  static constexpr int kVersion = 902;

  CHanDBFuki() { InitData(); }
  virtual ~CHanDBFuki() = default;
  CHanDBFuki(const CHanDBFuki&) = default;
  CHanDBFuki& operator=(const CHanDBFuki&) = default;

  // File name and path emptied, the three tables at their factory rows.
  void InitData();
  void InitMortar();
  void InitConc();
  void InitSyokusei();

  // Magic, version, 7 + 4 + 8 rows. Loading: 0 for a wrong magic (format
  // message) or a newer version (silently); the rows change only when all
  // were read.
  int Serialize(CArchive& ar);

  // Rows of the table of a kind (empty slot included): 13 -> 4, 14 -> 8, else 7.
  int GetFukiDataMax(int kind) const;
  // A copy of a row; a default row for an index outside the table.
  CDataFuki GetFukiData(int kind, int index) const;

  void FukiDlgShow(int kind);

  CString m_strFileName;
  CString m_strPathName;
  CString m_strSysPath;
  CDataFuki m_dataMortar[7];
  CDataFuki m_dataConc[4];
  CDataFuki m_dataSyokusei[8];

 private:
  // The table id of a kind: 2 concrete (13), 3 vegetation base (14), else 1 mortar.
  static int GetFukiID(int kind);
  const CDataFuki* GetTable(int kind, int& rows) const;
  void SerializeRows(CArchive& ar, int version);
};

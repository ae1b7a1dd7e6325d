// The secondary-product database: 29 product families of precast plates,
// panels, beams and net parts, 135 rows in all, with their factory values
// and the ".hnj" file (also the secondary-product block of the facing
// settings file). Rows are found by facing kind and size index.
#pragma once

#include "facing/products/data_niji.h"
#include "facing/products/han_db_file.h"
#include "platform/core/cstring.h"

class CArchive;

class CHanDBNiji {
 public:
  static constexpr const char* kMagic = "KORVENTA_HANRYOKU_NIJI_FILE_TAVIR_DEVELOPMENT_CORP";
  static constexpr int kVersion = 1209;
  static constexpr int kProducts = 29;
  static constexpr int kRowCount = 135;

  CHanDBNiji() { InitData(); }
  virtual ~CHanDBNiji() = default;
  CHanDBNiji(const CHanDBNiji&) = default;
  CHanDBNiji& operator=(const CHanDBNiji&) = default;

  // File name and path emptied, every family at its factory rows.
  void InitData();
  void InitKitFrame();
  void InitKtbOctFrame();
  void InitGreenPanel();
  void InitDuctileFrame();
  void InitMkFrame();
  void InitMiniFitFrame();
  void InitYsRockbolt();
  void InitLlh();
  void InitKmn();
  void InitCrossBridge();
  void InitDenPanel();
  void InitRsPanel();
  void InitEpBan();
  void InitHdn();
  void InitPsn();
  void InitUtn();
  void InitNnf();
  void InitSvl();
  void InitPwn();
  void InitGtf();
  void InitNinjaPanel();
  void InitChronoPanel();
  void InitEsn();
  void InitEscon();
  void InitAlumiDisc();
  void InitEgh();
  void InitWds();
  void InitFfu();
  void InitHal();

  // Stores the current layout (1209). Loading: 0 for a wrong magic (with the
  // format message) or a newer version (silently); otherwise the rows of
  // that version are read and 1 returned. The rows change only when the whole
  // block was read; rows the file does not carry keep their values.
  int Serialize(CArchive& ar);

  // Number of sizes of the family of a facing kind; 0 for a kind without one.
  int GetNijiDataMax(int kind) const;
  // A copy of size index of the family of a facing kind; a default row for a
  // kind without a family or an index outside the family.
  CDataNiji GetNijiData(int kind, int index) const;
  // The family of a product number 1-29 and its row count (null, 0 for others).
  CDataNiji* GetFamily(int productNo, int& rows);

  // The editor, on the family of the kind (kind 0: "ESCONパネル").
  void NijiDlgShow(int kind);

  CString m_strFileName;
  CString m_strPathName;
  CString m_strSysPath;

  CDataNiji m_dataKitFrame[6];
  CDataNiji m_dataKtbOctFrame[10];
  CDataNiji m_dataGreenPanel[3];
  CDataNiji m_dataDuctileFrame[3];
  CDataNiji m_dataMkFrame[2];
  CDataNiji m_dataMiniFitFrame[3];
  CDataNiji m_dataYsRockbolt[4];
  CDataNiji m_dataLlh[22];
  CDataNiji m_dataKmn[3];
  CDataNiji m_dataCrossBridge[1];
  CDataNiji m_dataDenPanel[3];
  CDataNiji m_dataRsPanel[1];
  CDataNiji m_dataEpBan[2];
  CDataNiji m_dataHdn[2];
  CDataNiji m_dataPsn[29];
  CDataNiji m_dataUtn[12];
  CDataNiji m_dataNnf[1];
  CDataNiji m_dataSvl[2];
  CDataNiji m_dataPwn[1];
  CDataNiji m_dataGtf[1];
  CDataNiji m_dataNinjaPanel[2];
  CDataNiji m_dataChronoPanel[3];
  CDataNiji m_dataEsn[8];
  CDataNiji m_dataEscon[1];
  CDataNiji m_dataAlumiDisc[1];
  CDataNiji m_dataEgh[1];
  CDataNiji m_dataWds[1];
  CDataNiji m_dataFfu[5];
  CDataNiji m_dataHal[2];

  // The product number of a facing kind; 0 for a kind without a family.
  static int GetNijiID(int kind);

 private:
  // The rows of the file: stored in the current layout, loaded by version.
  void SerializeRows(CArchive& ar, int version);
  void LoadRows(CArchive& ar, int version);
  void ReadDenToHdn(CArchive& ar, int version);
  void ReadNnfSvl(CArchive& ar, int version);
  // Files of versions 730-999, and below 730 (handed on to Serialize7).
  int Serialize10(CArchive& ar, int version);
  int Serialize7(CArchive& ar, int version);
};

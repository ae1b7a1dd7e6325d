// The frame database: the reference tables of the frame facings (allowable
// stresses, deformed bars, box-out pipes, ground bearing, safety factors),
// stored as a block of the facing settings file, and the standard sections
// of the cast, trapezoid and RT frames, stored in a standard-section file
// (".hwk"). It launches the editors of these tables.
#pragma once

#include "facing/products/ary_daik.h"
#include "facing/products/ary_rtf.h"
#include "facing/products/ary_waku.h"
#include "facing/products/data_anzen.h"
#include "facing/products/data_hakonuki.h"
#include "facing/products/data_ouryoku.h"
#include "facing/products/data_sijiryoku.h"
#include "facing/products/data_tekkin.h"
#include "platform/core/cstring.h"

class CArchive;

class CHanDBWaku {
 public:
  static constexpr const char* kMagic = "KORVENTA_HANRYOKU_WAKU_FILE_TAVIR_DEVELOPMENT_CORP";
  static constexpr int kVersion = 906;
  static constexpr int kOuryokuSources = 3;
  static constexpr int kTekkinRows = 12;
  static constexpr int kHakonukiKinds = 3;
  static constexpr int kSijiryokuSources = 2;
  static constexpr int kAnzenSets = 4;
  static constexpr int kRows = 10;
  // The standard-section file repeats each table; a reader keeps the last copy.
  static constexpr int kWakuCopies = 10;
  static constexpr int kDaikCopies = 10;
  static constexpr int kRtfCopies = 5;

  CHanDBWaku() { InitData(); }
  virtual ~CHanDBWaku() = default;
  CHanDBWaku(const CHanDBWaku&) = default;
  CHanDBWaku& operator=(const CHanDBWaku&) = default;

  // Every table and the standard sections at their factory contents.
  void InitData();
  // File name and path cleared, the three standard-section tables.
  void InitKikaku();
  void InitWaku() { m_AryWaku.Default(); }
  void InitDaik() { m_AryDaik.Default(); }
  void InitRtf() { m_AryRtf.Default(); }
  void InitOuryoku();
  void InitTekkin();
  void InitHakonuki();
  void InitSijiryoku();
  void InitAnzen();

  // The reference-table block of the settings file. Loading: 1 when read;
  // 0 for a wrong magic (with the format message) and for a version below
  // 906, which resets the reference tables. The tables change only when the
  // whole block was read.
  int Serialize(CArchive& ar);
  // The standard-section file. Loading as Serialize, but a version below 906
  // shows the format message and resets the standard sections.
  int SerializeWaku(CArchive& ar);
  // Stores the standard sections at the file path (through a temporary file;
  // CFileException when it cannot be written).
  void WriteHanWaku();
  // Loads the standard sections from the file path; 1 when read.
  int ReadHanWaku();

  // 0 "SD295A", 1 "SD345", any other grade an empty text.
  static CString GetZaisitu(int grade);
  // A copy of bar row index; a default row outside the table.
  CDataTekkin GetTekkin(int index) const;

  // The editors of the tables; each edits a copy and writes it back on OK.
  void OuryokuDlgShow();
  void TekkinDlgShow();
  void HakonukiDlgShow();
  void SijiryokuDlgShow();
  void WakuDlgShow();
  void AnzenDlgShow();

  CString m_strFileName;
  CString m_strPathName;
  CDataOuryoku m_Ouryoku[kOuryokuSources][kRows];
  CDataTekkin m_Tekkin[kTekkinRows];
  CDataHakonuki m_Hakonuki[kHakonukiKinds][kRows];
  CDataSijiryoku m_Sijiryoku[kSijiryokuSources][kRows];
  CDataAnzen m_Anzen[kAnzenSets];
  CAryWaku m_AryWaku;
  CAryDaik m_AryDaik;
  CAryRtf m_AryRtf;

 private:
  void SerializeTables(CArchive& ar, int version);
  void SerializeSections(CArchive& ar, int version);
  void InitTables();
  void InitSections();
};

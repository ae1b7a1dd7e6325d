// The facing master data of the application: the five product databases,
// the combined settings file "TalverdSti.hst" that holds one block of each,
// the stand-alone database files and the editors of the application menu.
#pragma once

#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/cstring.h"

class CArchive;

class CHanFile {
 public:
  static constexpr const char* kStiMagic = "KORVENTA_HANRYOKU_STI_FILE_TAVIR_DEVELOPMENT_CORP";
  static constexpr int kStiVersion = 1100;
  static constexpr const char* kStiFileName = "TalverdSti.hst";

  CHanFile() = default;
  virtual ~CHanFile() = default;
  CHanFile(const CHanFile&) = default;
  CHanFile& operator=(const CHanFile&) = default;

  // The editors of the application menu.
  void TekkinDlgShow() { m_dbWaku.TekkinDlgShow(); }
  void HakonukiDlgShow() { m_dbWaku.HakonukiDlgShow(); }
  void SijiryokuDlgShow() { m_dbWaku.SijiryokuDlgShow(); }
  void OuryokuDlgShow() { m_dbWaku.OuryokuDlgShow(); }
  void WakuDlgShow() { m_dbWaku.WakuDlgShow(); }
  void AnzenDlgShow() { m_dbWaku.AnzenDlgShow(); }
  void NijiDlgShow() { m_dbNiji.NijiDlgShow(0); }
  void FukiDlgShow() { m_dbFuki.FukiDlgShow(12); }
  void CjmDlgShow() { m_dbCjm.CjmDlgShow(33); }
  void BaskDlgShow() { m_dbBask.BaskDlgShow(35); }

  // The stand-alone files of the databases.
  int WakuSerialize(CArchive& ar) { return m_dbWaku.SerializeWaku(ar); }
  int NijiSerialize(CArchive& ar) { return m_dbNiji.Serialize(ar); }
  int FukiSerialize(CArchive& ar) { return m_dbFuki.Serialize(ar); }
  int CjmSerialize(CArchive& ar) { return m_dbCjm.Serialize(ar); }
  int BaskSerialize(CArchive& ar) { return m_dbBask.Serialize(ar); }

  // The five blocks of the settings file in member order; reading stops at
  // the first block that is refused. 1 when all five were stored or read.
  int StiSerialize(CArchive& ar);
  // The settings file's own header. Storing writes the magic text and 1100.
  // Loading gives 1 for a header this program reads; a wrong magic shows the
  // format message and gives 0, a newer version gives 0 silently.
  static int StiHeader(CArchive& ar);
  // Reads the settings file at path: the header, then the blocks. A file
  // that cannot be opened or ends early shows the format message; blocks
  // read before the failure keep what they read. The result of StiSerialize,
  // or 0.
  int ReadStiFile(const CString& path);
  // Writes header and blocks through a temporary file beside path;
  // CFileException when it cannot be written.
  void WriteStiFile(const CString& path);

  // The system-data folder, where the editors propose their files.
  void SetSysPath(CString folder);

  CHanDBWaku m_dbWaku;
  CHanDBNiji m_dbNiji;
  CHanDBFuki m_dbFuki;
  CHanDBCjm m_dbCjm;
  CHanDBBask m_dbBask;
};

/*
 * Runs the settings file through one archive: StiHeader checks or writes the header, then
 * StiSerialize passes the five databases in a fixed order. The archive's direction decides between
 * reading and writing, so both share one layout.
 */
#include "facing/products/han_file.h"

#include <cstdint>

#include "facing/products/han_db_file.h"
#include "platform/core/archive.h"

int CHanFile::StiSerialize(CArchive& ar) {
  // The && chain stops at the first block that fails, leaving later databases untouched.
  return m_dbWaku.Serialize(ar) && m_dbNiji.Serialize(ar) && m_dbFuki.Serialize(ar) && m_dbCjm.Serialize(ar) &&
                 m_dbBask.Serialize(ar)
             ? 1
             : 0;
}

int CHanFile::StiHeader(CArchive& ar) {
  if (ar.IsStoring()) {
    han_db_file::Magic(ar, kStiMagic);
    ar << static_cast<std::int32_t>(kStiVersion);
    return 1;
  }
  if (!han_db_file::Magic(ar, kStiMagic)) return 0;
  // An older version passes too: 1000 and 1100 are accepted, 1101 is refused.
  return ar.ReadInt() <= kStiVersion ? 1 : 0;
}

int CHanFile::ReadStiFile(const CString& path) {
  // The databases are not touched when the header is refused.
  return han_db_file::ReadFile(path, [this](CArchive& ar) { return StiHeader(ar) ? StiSerialize(ar) : 0; });
}

void CHanFile::WriteStiFile(const CString& path) {
  han_db_file::WriteFile(path, [this](CArchive& ar) {
    StiHeader(ar);
    StiSerialize(ar);
  });
}

void CHanFile::SetSysPath(CString folder) {
  m_dbNiji.m_strSysPath = folder;
  m_dbFuki.m_strSysPath = folder;
  m_dbCjm.m_strSysPath = folder;
  m_dbBask.m_strSysPath = folder;
}

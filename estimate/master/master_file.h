// Reading and writing one master-data file (a labour-rate table or the
// unit-price table): the whole file is read into memory and handed to the
// table's own reader, which takes the data over only when all of it was read;
// writing goes through a temporary file beside the target.
#pragma once

#include <string>

#include "platform/core/archive.h"
#include "platform/core/cstring.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"

namespace talcost {

// The name of the file without its folder.
CString FileNameOf(const CString& path);

// Reads the file at path into table; a missing or unreadable file shows
// missingText and changes nothing. On success FileName and PathName name the
// file. Returns 1 when read.
template <class T>
int LoadMasterFile(const CString& path, const CString& missingText, T& table) {
  std::string bytes;
  try {
    bytes = plat::ReadFileBytes(path);
  } catch (const CFileException&) {
    AfxMessageBox(missingText, MB_OK);
    return 0;
  }
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  if (!table.Serialize(ar)) return 0;
  table.FileName = FileNameOf(path);
  table.PathName = path;
  return 1;
}

// Writes table at path through a temporary file; on success FileName and
// PathName name the file. Returns 1 when written.
template <class T>
int SaveMasterFile(const CString& path, T& table) {
  try {
    plat::WriteArchiveFile(path, [&table](CArchive& ar) { table.Serialize(ar); });
  } catch (const CFileException&) {
    return 0;
  }
  table.FileName = FileNameOf(path);
  table.PathName = path;
  return 1;
}

}  // namespace talcost

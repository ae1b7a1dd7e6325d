#include "facing/products/han_db_file.h"

#include <string>

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"

namespace han_db_file {

const char* const kFormatError = "ファイル形式が正しくありません。このファイルは読み込めませんでした。";

bool Magic(CArchive& ar, const char* magic) {
  if (ar.IsStoring()) {
    ar << CString(magic);
    return true;
  }
  CString text;
  bool same = false;
  try {
    ar >> text;
    same = text == magic;
  } catch (const CArchiveException&) {
    same = false;
  }
  if (!same) AfxMessageBox(kFormatError, MB_OK);
  return same;
}

int ReadFile(const CString& path, const std::function<int(CArchive&)>& read) {
  std::string bytes;
  try {
    if (path.IsEmpty()) throw CFileException(path.str(), "no file name");
    bytes = plat::ReadFileBytes(path);
  } catch (const CFileException&) {
    AfxMessageBox(kFormatError, MB_OK);
    return 0;
  }
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  try {
    return read(ar);
  } catch (const CArchiveException&) {
    AfxMessageBox(kFormatError, MB_OK);
    return 0;
  }
}

void WriteFile(const CString& path, const std::function<void(CArchive&)>& write) {
  plat::WriteArchiveFile(path, write);
}

}  // namespace han_db_file

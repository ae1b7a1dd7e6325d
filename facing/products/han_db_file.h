// What the facing database files share: the format message, the leading
// magic text, reading a whole file into memory before it is parsed, and
// writing one through a temporary file beside it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/archive.h"
#include "platform/core/cstring.h"

namespace han_db_file {

// "ファイル形式が正しくありません。このファイルは読み込めませんでした。"
extern const char* const kFormatError;

// Storing: writes the magic text. Loading: reads the leading text and tells
// whether it is the magic; another text, or a stream too short or damaged to
// hold one, shows the format message.
bool Magic(CArchive& ar, const char* magic);

// Reads the file at path into memory and parses it through read(). A file
// that cannot be opened, or is damaged (CArchiveException), shows the format
// message and gives 0; otherwise read()'s result.
int ReadFile(const CString& path, const std::function<int(CArchive&)>& read);

// Writes the file at path through write() into a temporary file beside it,
// renamed over path only when complete; CFileException on failure, the old
// file untouched.
void WriteFile(const CString& path, const std::function<void(CArchive&)>& write);

// A database file of magic text, version and rows (rows(ar, version) stores
// or loads them). Storing writes the current version. Loading refuses a wrong
// magic (format message) and a newer version (silently) with 0; otherwise the
// rows are read into a copy of db, which replaces db only when the whole
// block was read, and 1 is returned.
template <class DB>
int Serialize(DB& db, CArchive& ar, const char* magic, int current, void (DB::*rows)(CArchive&, int)) {
  if (ar.IsStoring()) {
    Magic(ar, magic);
    ar << static_cast<std::int32_t>(current);
    (db.*rows)(ar, current);
    return 1;
  }
  if (!Magic(ar, magic)) return 0;
  const int version = ar.ReadInt();
  if (version > current) return 0;
  DB read(db);
  (read.*rows)(ar, version);
  db = read;
  return 1;
}

}  // namespace han_db_file

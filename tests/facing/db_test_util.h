// Helpers of the facing database tests: a database stored to bytes and read
// back from bytes through its own Serialize(CArchive&), with the count of
// bytes left unread and the messages shown.
#pragma once

#include <string>

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/facing/facing_test_util.h"

namespace facingtest {

inline const char* const kFormatMessage = "ファイル形式が正しくありません。このファイルは読み込めませんでした。";

template <class DB>
std::string StoreDb(DB& db, int (DB::*serialize)(CArchive&) = &DB::Serialize) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    (db.*serialize)(ar);
  }
  return f.GetBytes();
}

struct LoadResult {
  int result = -1;
  bool threw = false;
  unsigned long long left = 0;
};

// Reads bytes into db; an archive exception is caught and reported.
template <class DB>
LoadResult LoadDb(DB& db, const std::string& bytes, int (DB::*serialize)(CArchive&) = &DB::Serialize) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  LoadResult r;
  try {
    r.result = (db.*serialize)(ar);
  } catch (const CArchiveException&) {
    r.threw = true;
  }
  r.left = ar.Remaining();
  return r;
}

// A string whose length prefix claims far more bytes than any file holds.
inline Bytes HugeString() { return Bytes().Raw(std::string("\xFF\xFF\xFF\xFE\xFF\xFF\x7F", 7)); }

}  // namespace facingtest

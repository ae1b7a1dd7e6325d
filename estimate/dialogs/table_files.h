// The table files the estimate's dialogs read and write: the file proposed
// to the file dialogs, the file dialogs themselves, and a table read whole
// from the chosen file through its own reader.
#pragma once

#include <string>

#include "estimate/master/master_file.h"
#include "platform/core/cstring.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

class CWnd;

namespace talcost {

inline constexpr const char* kEmptyTableFile = "ファイル内にデータが存在しません。このファイルは読み込めませんでした。";

// The file proposed for a table: its recorded path, else the application
// folder and the table's default name.
CString ProposedFile(const CString& path, const CString& appPath, const char* name);
// The filter of a labour-rate table's files ("歩掛ファイル (*.bua)|*.bua|...").
CString BugaFileFilter(const CString& ext);
// Runs the open (or save) dialog on the table's kind with the proposed file;
// the chosen path, or "" when cancelled.
CString ChooseTableFile(bool open, const CString& ext, const CString& filter, const CString& proposed, CWnd* parent);

// Reads the chosen file into the table through its own reader: a file that
// cannot be opened and an empty file are refused here, a foreign or too old
// one by the reader (with its message); a refused file changes nothing. On
// success FileName and PathName name the file. 1 when read.
template <class T>
int LoadTableFile(const CString& path, T& table) {
  std::string bytes;
  try {
    bytes = plat::ReadFileBytes(path);
  } catch (const CFileException&) {
    AfxMessageBox(Format("ファイル '%s' を開けませんでした。", path.c_str()), MB_OK);
    return 0;
  }
  if (bytes.empty()) {
    AfxMessageBox(kEmptyTableFile, MB_OK);
    return 0;
  }
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  try {
    if (table.Serialize(ar) != 1) return 0;
  } catch (const CArchiveException&) {
    AfxMessageBox("ファイル形式が正しくありません。このファイルは読み込めませんでした。", MB_OK);
    return 0;
  }
  table.FileName = FileNameOf(path);
  table.PathName = path;
  return 1;
}

}  // namespace talcost

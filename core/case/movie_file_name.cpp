#include "core/case/movie_file_name.h"

#include "core/geometry/library_globals.h"
#include "platform/core/file.h"
#include "platform/core/format.h"

CString MovieFileName(const CString* projectPath, const CString& caseName, int stage) {
  if (!projectPath || projectPath->IsEmpty()) return CString("無題.avi");
  plat::PathParts parts = plat::SplitPath(*projectPath);
  CString safeCase = caseName;
  TranslateToSafeFileName(safeCase);
  // A NUL would cut the name short when the file is opened.
  safeCase.Remove('\0');
  return parts.folder + parts.name + "_" + safeCase + "_" + Format("第%dステージ", stage) + ".avi";
}

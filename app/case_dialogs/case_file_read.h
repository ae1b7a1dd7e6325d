// The cases of another project file, for the case copy: the whole file is
// read into new cases first, so a refused or damaged file changes nothing,
// and the process's document version is the same afterwards.
#pragma once

#include <memory>

#include "platform/core/cstring.h"

class CCase;
class CCaseArray;
class CEstyFile;
class CHanFile;

namespace case_dlg {
inline constexpr const char* kOldVersion =
    "旧バージョンのファイルは読み込めません。\n本システムで一度保存してから読み込んでください。";

// The file's cases with the application's estimate and facing files; null
// after the message when the file is refused.
std::unique_ptr<CCaseArray> ReadProjectCases(const CString& path, CEstyFile* esty, CHanFile* han);

// One case onto another: emptied, all data, the search and reinforcement
// results, then what a copied case needs.
void CopyCaseInto(CCase* dst, CCase* src);
}  // namespace case_dlg

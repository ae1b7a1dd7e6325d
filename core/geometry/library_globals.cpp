/*
 * Holds the document version and the method visibility for the whole process, and works out
 * version texts and file paths anew on each call. The two states are statics shared by all
 * callers, so a value set for one document stays until it is set again.
 */
#include "core/geometry/library_globals.h"

#include <cmath>

#include "platform/core/file.h"

namespace {

constexpr int kMethodCount = 15;
constexpr double kVersionValue = 1303.0;

int g_docVersion = 0;

// Built on the first call, so it is ready even for code run during static initialisation. Raising
// kMethodCount without lengthening the list leaves the added methods false, hence hidden.
bool* VisibleMethods() {
  static bool visible[kMethodCount] = {true, true, true, true, true, true, true, true,
                                       true, true, true, true, true, true, true};
  return visible;
}

}  // namespace

CString GetAppTitleStr() { return CString("KORVENTA"); }

CString GetAppSubTitleStr(int) { return CString(); }

CString GetAppVersionStr(int form) {
  switch (form) {
    case 0: return Format("%.0lf", std::floor(kVersionValue / 100.0));
    // The floor cuts where printing would round: a value of 1306 gives 130 / 10 = "13.0", while
    // 13.06 printed directly gives "13.1".
    case 1: return Format("%.1lf", std::floor(kVersionValue / 10.0) / 10.0);
    default: return Format("%.2lf", kVersionValue / 100.0);
  }
}

int _talGetDocVer() { return g_docVersion; }

void _talSetDocVer(int version) { g_docVersion = version; }

bool _IsVisibleKoho(int method) {
  if (method < 0 || method >= kMethodCount) return false;
  return VisibleMethods()[method];
}

void _SetVisibleKoho(int method, bool visible) {
  if (method < 0 || method >= kMethodCount) return;
  VisibleMethods()[method] = visible;
}

CString _GetAppPath() { return plat::ExecutableFolder(); }

CString _GetSystemFilePath() { return _GetAppPath() + "SystemData/"; }

CString _GetFileName(const CString& path, const CString& folder) {
  if (FindNoCase(path, folder) < 0) return path;
  return path.Mid(folder.GetLength());
}

CString _GetCurrentPath(const CString& folder, const CString& name, const CString& ext) {
  // Plain concatenation: the parts are never used as a format.
  CString path = folder + "/" + name + "." + ext;
  // With a.txt and a(2).txt present the result is a(3).txt. No file is created here, so a repeated
  // call gives the same name until one is.
  for (int n = 2; plat::FileExists(path); ++n) {
    path = folder + "/" + name + "(" + Format("%d", n) + ")." + ext;
  }
  return path;
}

// Separators and the drive colon are replaced too, so pass a bare name, not a full path.
void TranslateToSafeFileName(CString& name) {
  // The text is UTF-8, where no byte of a multibyte character can be taken
  // for an ASCII character, so kanji such as "表" and "ソ" stay intact.
  static const char* const kTable[][2] = {
      {"\\", "￥"}, {"/", "／"}, {"*", "＊"}, {":", "："}, {"?", "？"},
      {"<", "＜"},  {">", "＞"}, {"\"", "”"}, {"|", "｜"},
  };
  for (const auto& row : kTable) name.Replace(row[0], row[1]);
}

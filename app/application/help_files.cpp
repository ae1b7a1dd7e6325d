#include "app/application/help_files.h"

#include "platform/core/desktop.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

bool OpenHelpFile(const CString& path, const CString& what) {
  // The desktop's opener starts a viewer even for a missing file and reports
  // nothing back, so the file is looked for first.
  if (!plat::FileExists(path)) {
    AfxMessageBox(Format("%sのファイルが見つかりません。\n%s", what.c_str(), path.c_str()), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (!plat::OpenWithDefaultProgram(path)) {
    AfxMessageBox(Format("%sを開けませんでした。\n%s", what.c_str(), path.c_str()), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

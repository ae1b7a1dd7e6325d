#include "estimate/dialogs/table_files.h"

#include "platform/core/common_dialogs.h"

namespace talcost {

CString ProposedFile(const CString& path, const CString& appPath, const char* name) {
  return path.IsEmpty() ? appPath + name : path;
}

CString BugaFileFilter(const CString& ext) {
  return Format("歩掛ファイル (*.%s)|*.%s|All Files (*.*)|*.*|", ext.c_str(), ext.c_str());
}

CString ChooseTableFile(bool open, const CString& ext, const CString& filter, const CString& proposed, CWnd* parent) {
  CFileDialog dlg(open ? TRUE : FALSE, ext, proposed, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, parent);
  if (dlg.DoModal() != IDOK) return CString();
  return dlg.GetPathName();
}

}  // namespace talcost

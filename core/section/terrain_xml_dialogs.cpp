// The common terrain document's file dialogs: choose a file and read it,
// choose a name and write it.
#include "core/section/terrain_xml_document.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {
constexpr const char* kTerrainFilter = "TAVIR共通地形データ(XML形式) (*.xml)|*.xml|";
constexpr const char* kTerrainCannotWrite = "ファイル %s を保存できませんでした。\n%s";
constexpr const char* kTerrainCannotRead = "ファイル %s を読み込めませんでした。\n%s";

CString FolderFileName(const CString& folder, const CString& name) {
  if (folder.IsEmpty()) return name;
  const char last = folder.GetAt(folder.GetLength() - 1);
  return (last == '/' || last == '\\') ? folder + name : folder + "/" + name;
}
}  // namespace

// False covers a cancelled dialog, content that ReadXMLDirect refused with its own message, and a
// file exception reported here, so callers need no further message. In each case the document
// keeps its earlier content.
bool CZCmnStructure::ReadXML(const CString& folder, CWnd* parent) {
  CFileDialog dlg(TRUE, "xml", FolderFileName(folder, "*.xml"), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                  kTerrainFilter, parent);
  if (dlg.DoModal() != IDOK) return false;
  try {
    return ReadXMLDirect(dlg.GetPathName());
  } catch (const CFileException& e) {
    AfxMessageBox(Format(kTerrainCannotRead, dlg.GetPathName().c_str(), e.what()), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
}

// basePath comes without its extension: "plan" proposes "plan.xml".
bool CZCmnStructure::WriteXML(const CString& basePath, CWnd* parent) {
  CFileDialog dlg(FALSE, "xml", basePath + ".xml", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kTerrainFilter,
                  parent);
  if (dlg.DoModal() != IDOK) return false;
  try {
    // WriteXMLDirect records the path only after saving, so an exception from the save leaves the
    // remembered file name unchanged.
    WriteXMLDirect(dlg.GetPathName());
    return true;
  } catch (const CFileException& e) {
    AfxMessageBox(Format(kTerrainCannotWrite, dlg.GetPathName().c_str(), e.what()), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
}

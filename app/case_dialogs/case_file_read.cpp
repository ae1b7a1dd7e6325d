/*
 * Reads the cases of a project file into a new array and copies single cases. The file is read
 * strictly in sequence, and the array is handed to the caller only after the last step, so a
 * failure on the way discards it whole. The process-wide document version is changed during the
 * read and restored on every way out.
 */
#include "app/case_dialogs/case_file_read.h"

#include <exception>
#include <string>

#include "app/application/talusk_app.h"
#include "app/project/project_header.h"
#include "app/project/system_config.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/geometry/library_globals.h"
#include "core/section/kyoudo.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"

namespace case_dlg {
namespace {
// Puts the process's document version back however the read ends.
class KeepDocVersion {
 public:
  KeepDocVersion() : version_(_talGetDocVer()) {}
  ~KeepDocVersion() { _talSetDocVer(version_); }
  KeepDocVersion(const KeepDocVersion&) = delete;
  KeepDocVersion& operator=(const KeepDocVersion&) = delete;

 private:
  int version_;
};
}  // namespace

std::unique_ptr<CCaseArray> ReadProjectCases(const CString& path, CEstyFile* esty, CHanFile* han) {
  std::string bytes;
  try {
    bytes = plat::ReadFileBytes(path);
  } catch (const std::exception&) {
    AfxMessageBox(project::kCannotRead, MB_OK);
    return nullptr;
  }
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  // Declared outside the try block, so the version is put back after the catch handler as well as
  // on each return.
  KeepDocVersion keep;
  try {
    const int version = ar.ReadInt();
    if (version < CTaluskApp::GetDocVersion()) {
      AfxMessageBox(kOldVersion, MB_OK);
      return nullptr;
    }
    // From here until the function ends the whole process sees the file's version, not its own.
    _talSetDocVer(version);
    CString magic, versionText;
    ar >> magic;
    ar >> versionText;
    if (!CheckProjectHeader(magic, version)) return nullptr;
    auto cases = std::make_unique<CCaseArray>();
    cases->CreateCase(false);
    cases->SetEstyFile(esty);
    cases->SetHanFile(han);
    // The file's settings and specified strengths are read past, not taken.
    CSystemConfig config;
    // The archive has no way to skip ahead: the settings and strengths must be consumed in this
    // order for the cases to start at the right position.
    config.Serialize(ar);
    CKyoudoArray kyoudo;
    kyoudo.Serialize(ar);
    cases->Serialize(ar, esty);
    cases->SetEstyFile(esty);
    cases->SetHanFile(han);
    cases->TellRead();
    return cases;
  } catch (const std::exception&) {
    AfxMessageBox(project::kCannotRead, MB_OK);
    return nullptr;
  }
}

void CopyCaseInto(CCase* dst, CCase* src) {
  // Copying a case onto itself has to stop here, because ClearData would empty the source before
  // it is read.
  if (!dst || !src || dst == src) return;
  dst->ClearData();
  *dst = *src;
  dst->CopyEnkoHokyoResult(src);
  dst->SetCareAfterCopied();
}
}  // namespace case_dlg

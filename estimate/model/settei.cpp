/*
 * Moves the estimate settings between memory and their file. Serialize checks the magic text
 * before it takes any value, and the load and save functions wrap it with file access, turning
 * file exceptions into a return of 0. A successful read also changes the library-wide settings
 * version, which outlives the settings object.
 */
#include "estimate/model/settei.h"

#include <string>

#include "estimate/master/master_file.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {

int g_setteiVersion = CSettei::kVersion;

const char* const kWrongFormat = "ファイル形式が正しくありません。このファイルは読み込めませんでした。";
const char* const kMissing = "概算工事費の諸設定ファイル '%s'が見つかりませんでした。\n初期設定値を使用します。";

}  // namespace

int _talGetSetteiVer() { return g_setteiVersion; }
void _talSetSetteiVer(int version) { g_setteiVersion = version; }

int CSettei::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << CString(kMagic) << kVersion << ZatuhiMarume;
    return 1;
  }
  CString magic;
  bool foreign = false;
  // Only the magic is guarded here. A stream that ends later throws out of this method, and
  // LoadSetteiFile catches it.
  try {
    ar >> magic;
  } catch (const CArchiveException&) {
    // Too short or too damaged to hold the magic text: not a settings file.
    foreign = true;
  }
  if (foreign || magic != kMagic) {
    AfxMessageBox(kWrongFormat, MB_OK);
    return 0;
  }
  // Both numbers go into locals first, so a throw on the second one leaves the shared version and
  // the setting untouched.
  int version = 0;
  int marume = 0;
  ar >> version >> marume;
  _talSetSetteiVer(version);
  ZatuhiMarume = marume;
  return 1;
}

int LoadSetteiFile(const CString& path, CSettei& settei) {
  std::string bytes;
  try {
    bytes = plat::ReadFileBytes(path);
  } catch (const CFileException&) {
    AfxMessageBox(Format(kMissing, talcost::FileNameOf(path)), MB_OK);
    return 0;
  }
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  CSettei read(settei);
  try {
    // Serialize has already shown its message when it returns 0, so none is added here.
    if (!read.Serialize(ar)) return 0;
  } catch (const CArchiveException&) {
    AfxMessageBox(kWrongFormat, MB_OK);
    return 0;
  }
  settei = read;
  return 1;
}

int SaveSetteiFile(const CString& path, const CSettei& settei) {
  try {
    // Serialize is not const, so a temporary copy of the settings is what gets stored.
    plat::WriteArchiveFile(path, [&settei](CArchive& ar) { CSettei(settei).Serialize(ar); });
  } catch (const CFileException&) {
    return 0;
  }
  return 1;
}

// The member-spec catalogue's files: the spec file, the factory catalogue of
// the system folder, the earlier file form, and the catalogue at start.
#include <memory>

#include "core/geometry/library_globals.h"
#include "core/reinforcement/catalogue_file.h"
#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/kikaku_version.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {

const catalogue_file::Texts kTexts = {
    "この補強材の規格ファイルは[KORVENTA Version11]に対応していません。",
    "この補強材の規格ファイルは古いバージョンで作成されたものです。",
    "\n補強材の規格ファイル '%s' を見直してください。",
    "補強材の規格ファイル %s が読み込めませんでした。",
    "補強材の規格ファイル %s は壊れているため読み込めませんでした。",
    "補強材の規格ファイル %s を保存できませんでした。\n%s",
};
const char* const kFactoryCannotRead = "補強材の規格ファイル(初期化用) が読み込めませんでした。";

}  // namespace

CString CKikaku::FactoryPath(const CString& systemFolder) { return systemFolder + kFactoryFileName; }

int CKikaku::Serializekkk(CArchive& ar) {
  if (ar.IsStoring()) {
    m_nSyuCount = GetSize();
    ar << CString(kMagic) << kFileVersion << m_strSetumei << m_nSyuCount;
    for (CKikakuSyu* s : *this) s->Serializekkk(ar, kFileVersion);
    return 1;
  }
  int version = 0;
  if (!catalogue_file::ReadHeader(ar, kMagic, kFileVersion, m_strFileName, kTexts, version)) return 0;
  // Read whole into a new catalogue: a damaged file leaves this one as it was.
  CKikaku read;
  ar >> read.m_strSetumei >> read.m_nSyuCount;
  const int count = ar.CheckCount(read.m_nSyuCount, CKikakuSyu::kMinStoredBytes);
  for (int i = 0; i < count; ++i) {
    auto s = std::make_unique<CKikakuSyu>();
    s->Serializekkk(ar, version);
    read.Add(s.get());
    s.release();
  }
  _talSetKikakuVer(version);
  TakeFrom(read);
  return 1;
}

int CKikaku::ReadBytes(const std::string& bytes, const CString& path) {
  return catalogue_file::ReadWhole(bytes, path, kTexts, [this](CArchive& ar) { return Serializekkk(ar); });
}

int CKikaku::ReadKikaku() { return ReadKikaku(_GetSystemFilePath()); }

int CKikaku::ReadKikaku(const CString& systemFolder) {
  if (m_strFilePath.IsEmpty()) m_strFilePath = FactoryPath(systemFolder);
  return catalogue_file::ReadNamed(m_strFileName, m_strFilePath, kFactoryFileName, kTexts,
                                   [this](CArchive& ar) { return Serializekkk(ar); });
}

int CKikaku::WriteKikaku() {
  return catalogue_file::WriteReported(m_strFilePath, kTexts, [this](CArchive& ar) { Serializekkk(ar); });
}

void CKikaku::Default() { Default(_GetSystemFilePath()); }

void CKikaku::Default(const CString& systemFolder) {
  const CString path = FactoryPath(systemFolder);
  std::string bytes;
  if (!catalogue_file::ReadBytes(path, bytes)) {
    AfxMessageBox(kFactoryCannotRead, MB_OK);
    return;
  }
  if (!ReadBytes(bytes, path)) return;
  m_strFileName.Empty();
  m_strFilePath.Empty();
}

void CKikaku::ReadKikaku7() {
  std::string bytes;
  if (!catalogue_file::ReadBytes(m_strFilePath, bytes)) return;
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  if (!catalogue_file::ReadMagic(ar, kMagic)) {
    AfxMessageBox(kTexts.notSupported, MB_OK);
    return;
  }
  const int savedVersion = _talGetKikakuVer();
  try {
    int version = 0;
    ar >> version;
    if (version < kFileVersion) {
      AfxMessageBox(kTexts.notSupported, MB_OK);
      return;
    }
    // The old layout of a size picks its steel list by the spec-file version.
    _talSetKikakuVer(version);
    // The kinds are read in their project layout and appended to those held,
    // all or none.
    int kinds = 0;
    ar >> kinds;
    const int count = ar.CheckCount(kinds, CKikakuSyu::kMinStoredBytes);
    CKikaku read;
    for (int i = 0; i < count; ++i) {
      auto s = std::make_unique<CKikakuSyu>();
      s->Serialize(ar);
      read.Add(s.get());
      s.release();
    }
    // Room for them all first, so that no kind is held by both.
    vec().reserve(vec().size() + read.vec().size());
    for (CKikakuSyu* s : read) Add(s);
    read.RemoveAll();
    m_nSyuCount = GetSize();
  } catch (const CArchiveException&) {
    _talSetKikakuVer(savedVersion);
    AfxMessageBox(Format(kTexts.damaged, catalogue_file::FileName(m_strFilePath)), MB_OK);
  }
}

void CKikaku::LoadAtStart(const CString& registeredPath) { LoadAtStart(registeredPath, _GetSystemFilePath()); }

void CKikaku::LoadAtStart(const CString& registeredPath, const CString& systemFolder) {
  if (!registeredPath.IsEmpty() && plat::FileExists(registeredPath)) {
    const CString name = catalogue_file::FileName(registeredPath);
    if (name != kFactoryFileName) m_strFileName = name;
    std::string bytes;
    if (!catalogue_file::ReadBytes(registeredPath, bytes)) {
      AfxMessageBox(Format(kTexts.cannotRead, name), MB_OK);
    } else if (ReadBytes(bytes, registeredPath)) {
      m_strFilePath = catalogue_file::FullPath(registeredPath);
      return;
    }
    // The registered file was refused: the factory catalogue stands in, so
    // the program never starts without member specs while that can be read.
    m_strFileName.Empty();
  }
  Default(systemFolder);
}

// The special head-parts catalogue's files: the parts file and the
// catalogue at start.
#include "core/geometry/library_globals.h"
#include "core/reinforcement/catalogue_file.h"
#include "core/reinforcement/parts_peculiar.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {

const catalogue_file::Texts kTexts = {
    "この特殊部品の規格ファイルは[KORVENTA Version11]に対応していません。",
    "この特殊部品の規格ファイルは古いバージョンで作成されたものです。",
    "\n特殊部品の規格ファイル '%s' を見直してください。",
    "特殊部品の規格ファイル %s が読み込めませんでした。",
    "特殊部品の規格ファイル %s は壊れているため読み込めませんでした。",
    "特殊部品の規格ファイル %s を保存できませんでした。\n%s",
};

}  // namespace

CString CPartsPeculiar::FactoryPath(const CString& systemFolder) { return systemFolder + kFactoryFileName; }

int CPartsPeculiar::SerializePats(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << CString(kMagic) << kFileVersion << m_strSetumei;
    for (CPartsPeculiarZai& z : m_aZai) z.SerializePats(ar, kFileVersion);
    return 1;
  }
  int version = 0;
  if (!catalogue_file::ReadHeader(ar, kMagic, kFileVersion, m_strFileName, kTexts, version)) return 0;
  // Read whole into a new catalogue: a damaged file leaves this one as it
  // was. Each product starts from ours, so the flags an older file lacks keep
  // their values.
  CPartsPeculiar read;
  ar >> read.m_strSetumei;
  for (int i = 0; i < kZaiCount; ++i) {
    read.m_aZai[i] = m_aZai[i];
    read.m_aZai[i].SerializePats(ar, version);
  }
  m_strSetumei = read.m_strSetumei;
  for (int i = 0; i < kZaiCount; ++i) m_aZai[i].Copy(&read.m_aZai[i]);
  return 1;
}

int CPartsPeculiar::ReadBytes(const std::string& bytes, const CString& path) {
  return catalogue_file::ReadWhole(bytes, path, kTexts, [this](CArchive& ar) { return SerializePats(ar); });
}

int CPartsPeculiar::ReadParts() {
  return catalogue_file::ReadNamed(m_strFileName, m_strFilePath, kFactoryFileName, kTexts,
                                   [this](CArchive& ar) { return SerializePats(ar); });
}

int CPartsPeculiar::WriteParts() {
  return catalogue_file::WriteReported(m_strFilePath, kTexts, [this](CArchive& ar) { SerializePats(ar); });
}

void CPartsPeculiar::LoadAtStart(const CString& registeredPath) {
  LoadAtStart(registeredPath, _GetSystemFilePath());
}

void CPartsPeculiar::LoadAtStart(const CString& registeredPath, const CString& systemFolder) {
  const CString factory = FactoryPath(systemFolder);
  const CString path = registeredPath.IsEmpty() ? factory : registeredPath;
  if (!plat::FileExists(path)) return;
  std::string bytes;
  if (!catalogue_file::ReadBytes(path, bytes)) {
    AfxMessageBox(Format(kTexts.cannotRead, catalogue_file::FileName(path)), MB_OK);
    return;
  }
  if (!ReadBytes(bytes, path)) return;
  // The factory file is not remembered: the program finds it by itself.
  const CString full = catalogue_file::FullPath(path);
  if (full == catalogue_file::FullPath(factory)) return;
  m_strFilePath = full;
  m_strFileName = catalogue_file::FileName(path);
}

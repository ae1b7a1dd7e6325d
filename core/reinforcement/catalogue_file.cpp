/*
 * Reads and writes catalogue files, so that a caller gets a plain result and the user gets the
 * message. Loading goes from ReadNamed through ReadBytes, which takes the file into memory, to
 * ReadWhole, which hands those bytes to the caller's read function as an archive. Saving goes
 * through WriteReported, which turns a file exception into text for its message.
 */
#include "core/reinforcement/catalogue_file.h"

#include <filesystem>
#include <system_error>

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace catalogue_file {

namespace {

// The system's reason when the file could not be written, else empty.
CString Write(const CString& path, const std::function<void(CArchive&)>& write) {
  try {
    plat::WriteArchiveFile(path, write);
  } catch (const CFileException& e) {
    return CString(e.what());
  }
  return CString();
}

}  // namespace

bool ReadMagic(CArchive& ar, const char* magic) {
  CString text;
  try {
    ar >> text;
  } catch (const CArchiveException&) {
    return false;
  }
  return text == magic;
}

bool ReadHeader(CArchive& ar, const char* magic, int current, const CString& fileName, const Texts& texts,
                int& version) {
  if (!ReadMagic(ar, magic)) {
    AfxMessageBox(texts.notSupported, MB_OK);
    return false;
  }
  // Not caught here: a file that ends right after the magic throws CArchiveException, which
  // ReadWhole reports as damaged when the header is read inside its read function.
  ar >> version;
  if (version < current) {
    CString text = texts.oldVersion;
    if (!fileName.IsEmpty()) text += Format(texts.review, fileName);
    AfxMessageBox(text, MB_OK);
  }
  if (version > current) {
    AfxMessageBox(texts.notSupported, MB_OK);
    return false;
  }
  return true;
}

int ReadWhole(const std::string& bytes, const CString& path, const Texts& texts,
              const std::function<int(CArchive&)>& read) {
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  try {
    return read(ar);
  } catch (const CArchiveException&) {
    AfxMessageBox(Format(texts.damaged, FileName(path)), MB_OK);
    return 0;
  }
}

int ReadNamed(CString& fileName, CString& filePath, const char* factoryName, const Texts& texts,
              const std::function<int(CArchive&)>& read) {
  const CString path = filePath;
  std::string bytes;
  if (!ReadBytes(path, bytes)) {
    AfxMessageBox(Format(texts.cannotRead, fileName), MB_OK);
    return 0;
  }
  // A 0 returned by read() itself ends here too, with no further message, and both names stay as
  // they were.
  if (!ReadWhole(bytes, path, texts, read)) return 0;
  const CString name = FileName(path);
  if (name != factoryName) fileName = name;
  filePath = FullPath(path);
  return 1;
}

int WriteReported(const CString& path, const Texts& texts, const std::function<void(CArchive&)>& write) {
  const CString why = Write(path, write);
  if (why.IsEmpty()) return 1;
  AfxMessageBox(Format(texts.cannotWrite, path, why), MB_OK);
  return 0;
}

bool ReadBytes(const CString& path, std::string& bytes) {
  if (path.IsEmpty()) return false;
  try {
    bytes = plat::ReadFileBytes(path);
  } catch (const CFileException&) {
    return false;
  }
  return true;
}

CString FileName(const CString& path) {
  const std::string& s = path.str();
  // Both separators count: "data/a.kkk" and "data\a.kkk" give "a.kkk", and a path that ends in a
  // separator gives an empty name.
  const auto slash = s.find_last_of("/\\");
  return slash == std::string::npos ? path : CString(s.substr(slash + 1));
}

CString FullPath(const CString& path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path.str()), ec);
  if (ec) return path;
  // Works on the text alone, so "/a/x/../b" becomes "/a/b" without a look at the disk.
  return CString(full.lexically_normal().string());
}

}  // namespace catalogue_file

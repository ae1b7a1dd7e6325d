// What the two catalogue files (member specs "*.kkk", special head parts
// "*.pats") share: the leading magic text, reading a whole file into memory,
// writing one through a temporary file beside it, and the name and full path
// of a file as the catalogues keep them.
#pragma once

#include <functional>
#include <string>

#include "platform/core/cstring.h"

class CArchive;

namespace catalogue_file {

// The messages of one catalogue's files.
struct Texts {
  const char* notSupported;  // another kind of file, or a newer version
  const char* oldVersion;    // an older version, read after this notice
  const char* review;        // added to the notice: "%s" the file name
  const char* cannotRead;    // "%s" the file name
  const char* damaged;       // "%s" the file name
  const char* cannotWrite;   // "%s" the path, "%s" the system's reason
};

// Reads the leading text of a catalogue file and tells whether it is magic.
// A stream too short or too damaged to hold a text is not that file either.
bool ReadMagic(CArchive& ar, const char* magic);

// Reads the magic and the version. A foreign or newer file is refused with
// its message (false); an older one is announced, with the review line when
// fileName is not empty, and read. version gets the file's version.
bool ReadHeader(CArchive& ar, const char* magic, int current, const CString& fileName, const Texts& texts,
                int& version);

// Reads a whole file's bytes through read(); a damaged file (CArchiveException)
// is reported with the name of the file at path and gives 0.
int ReadWhole(const std::string& bytes, const CString& path, const Texts& texts,
              const std::function<int(CArchive&)>& read);

// Reads the file at filePath through read(). When it was read, fileName
// takes the file's name (unless it is factoryName) and filePath the full
// path; a file that cannot be opened is reported by fileName. Returns 1 when
// read.
int ReadNamed(CString& fileName, CString& filePath, const char* factoryName, const Texts& texts,
              const std::function<int(CArchive&)>& read);

// Writes the file at path by write() through a temporary file beside it,
// which is renamed over path only when complete. A failure is reported with
// the system's reason and leaves the old file, if any, as it was. Returns 1
// when written.
int WriteReported(const CString& path, const Texts& texts, const std::function<void(CArchive&)>& write);

// The whole file in bytes; false when it cannot be opened or read.
bool ReadBytes(const CString& path, std::string& bytes);

// The name of the file without its folder.
CString FileName(const CString& path);
// The path made absolute and normal.
CString FullPath(const CString& path);

}  // namespace catalogue_file

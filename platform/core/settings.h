// The program's settings store: an INI file with the sections and value
// names the program has always used ("Talusk_Info", "Recent File List",
// ...). It is loaded whole and written back safely. It is the program's own
// file, exchanged with nothing, so it is written in UTF-8 and holds any path
// the system allows; a file of an older run written in CP932 is still read
// (a file that is no well-formed UTF-8 is taken as CP932).
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/cstring.h"

class CIniSettings {
 public:
  explicit CIniSettings(const CString& path = CString()) : path_(path) {}
  const CString& Path() const { return path_; }
  void SetPath(const CString& path) { path_ = path; }

  // Reads the file; a missing file leaves the store empty and returns false.
  // Lines that are neither a section, a name=value pair, a comment nor blank are skipped.
  bool Load();
  // Writes the file through a temporary file; throws CFileException on failure.
  void Save() const;
  // The file's text (UTF-8 bytes) and its parsing, for tests and other stores.
  std::string ToBytes() const;
  void FromBytes(const std::string& bytes);

  CString GetProfileString(const CString& section, const CString& entry, const CString& def = CString()) const;
  int GetProfileInt(const CString& section, const CString& entry, int def) const;
  std::vector<unsigned char> GetProfileBinary(const CString& section, const CString& entry) const;
  void WriteProfileString(const CString& section, const CString& entry, const CString& value);
  void WriteProfileInt(const CString& section, const CString& entry, int value);
  void WriteProfileBinary(const CString& section, const CString& entry, const std::vector<unsigned char>& data);
  bool HasEntry(const CString& section, const CString& entry) const;
  void DeleteEntry(const CString& section, const CString& entry);
  void DeleteSection(const CString& section);

 private:
  struct Section {
    CString name;
    std::vector<std::pair<CString, CString>> values;
  };
  const Section* Find(const CString& section) const;
  Section& FindOrAdd(const CString& section);
  void IndexSections();

  CString path_;
  std::vector<Section> sections_;
  // Each section's place in sections_ by its name in lower case (names
  // compare without case), so a file of many sections reads in one pass.
  std::unordered_map<std::string, size_t> index_;
};

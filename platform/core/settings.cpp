/*
 * Holds an INI file in memory as a list of sections, each with its name and value pairs in file
 * order. index_ maps a lower-case section name to its place in sections_, so the two must change
 * together. Load or FromBytes fills the store, the profile methods read and change it, and nothing
 * reaches the disk until Save.
 */
#include "platform/core/settings.h"

#include <climits>
#include <cstdlib>

#include "platform/core/cp932.h"
#include "platform/core/file.h"

namespace {
// Used only as the key of index_; the section keeps its name as first written, and ToBytes puts
// that out.
std::string SectionKey(const CString& name) {
  CString key = name;
  key.MakeLower();
  return key.str();
}
}  // namespace

bool CIniSettings::Load() {
  // Cleared before the file is looked for, so a missing file does not leave old settings behind.
  sections_.clear();
  index_.clear();
  if (!plat::FileExists(path_)) return false;
  FromBytes(plat::ReadFileBytes(path_));
  return true;
}

void CIniSettings::FromBytes(const std::string& bytes) {
  sections_.clear();
  index_.clear();
  std::string text = IsWellFormedUtf8(bytes) ? bytes : Cp932ToUtf8(bytes);
  Section* current = nullptr;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t eol = text.find('\n', pos);
    CString line(text.substr(pos, eol == std::string::npos ? std::string::npos : eol - pos));
    // size + 1 ends the loop after a last line that has no '\n'.
    pos = eol == std::string::npos ? text.size() + 1 : eol + 1;
    line.Trim();
    if (line.IsEmpty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      int close = line.Find(']');
      if (close < 0) {
        current = nullptr;  // a broken header: its entries belong to no section we know
        continue;
      }
      // For [Ab], close is 3 and Mid(1, 2) gives Ab; text after the bracket is ignored. A repeated
      // header continues the earlier section. Adding a section may move the others, so current is
      // always taken afresh from the result.
      current = &FindOrAdd(line.Mid(1, close - 1));
      continue;
    }
    int eq = line.Find('=');
    // Only the first '=' divides: a=b=c is the name a with the value b=c. Lines with no name, or
    // before any section, are skipped.
    if (eq <= 0 || !current) continue;
    CString name = line.Left(eq), value = line.Mid(eq + 1);
    name.Trim();
    value.Trim();
    // Duplicate names are all kept, but lookups stop at the first, so the first one counts.
    current->values.emplace_back(name, value);
  }
}

// Comments and skipped lines were never stored, so a load followed by a save drops them.
std::string CIniSettings::ToBytes() const {
  std::string text;
  for (const auto& s : sections_) {
    text += "[" + s.name.str() + "]\r\n";
    for (const auto& kv : s.values) text += kv.first.str() + "=" + kv.second.str() + "\r\n";
    text += "\r\n";
  }
  return text;
}

void CIniSettings::Save() const { plat::WriteFileBytes(path_, ToBytes()); }

const CIniSettings::Section* CIniSettings::Find(const CString& section) const {
  const auto it = index_.find(SectionKey(section));
  return it == index_.end() ? nullptr : &sections_[it->second];
}

CIniSettings::Section& CIniSettings::FindOrAdd(const CString& section) {
  // The size before the push is the index the new section will get; an existing key keeps its own.
  const auto [it, added] = index_.try_emplace(SectionKey(section), sections_.size());
  if (added) sections_.push_back({section, {}});
  return sections_[it->second];
}

void CIniSettings::IndexSections() {
  index_.clear();
  for (size_t i = 0; i < sections_.size(); ++i) index_.try_emplace(SectionKey(sections_[i].name), i);
}

CString CIniSettings::GetProfileString(const CString& section, const CString& entry, const CString& def) const {
  if (const Section* s = Find(section))
    for (const auto& kv : s->values)
      if (kv.first.CompareNoCase(entry) == 0) return kv.second;
  return def;
}

int CIniSettings::GetProfileInt(const CString& section, const CString& entry, int def) const {
  // Only a missing entry gives def; one that has no leading digits reads as 0.
  if (!HasEntry(section, entry)) return def;
  // Leading decimal digits, as atoi reads them, held to the range of int.
  long long v = std::strtoll(GetProfileString(section, entry).c_str(), nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

std::vector<unsigned char> CIniSettings::GetProfileBinary(const CString& section, const CString& entry) const {
  std::vector<unsigned char> out;
  const std::string hex = GetProfileString(section, entry).str();
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  // Two digits make a byte, and an odd last digit is ignored: 0A1 gives the single byte 0x0A. One
  // bad digit within a pair empties the whole result.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
    if (hi < 0 || lo < 0) return {};
    out.push_back(static_cast<unsigned char>(hi * 16 + lo));
  }
  return out;
}

bool CIniSettings::HasEntry(const CString& section, const CString& entry) const {
  if (const Section* s = Find(section))
    for (const auto& kv : s->values)
      if (kv.first.CompareNoCase(entry) == 0) return true;
  return false;
}

void CIniSettings::WriteProfileString(const CString& section, const CString& entry, const CString& value) {
  // Line breaks cannot live in an INI value: they would start a new entry.
  CString clean = value;
  clean.Replace('\r', ' ');
  clean.Replace('\n', ' ');
  // Creates the section if needed. The reference holds only until another section is added or
  // removed.
  Section& s = FindOrAdd(section);
  for (auto& kv : s.values)
    if (kv.first.CompareNoCase(entry) == 0) {
      kv.second = clean;
      return;
    }
  s.values.emplace_back(entry, clean);
}

void CIniSettings::WriteProfileInt(const CString& section, const CString& entry, int value) {
  WriteProfileString(section, entry, CString(std::to_string(value)));
}

void CIniSettings::WriteProfileBinary(const CString& section, const CString& entry,
                                      const std::vector<unsigned char>& data) {
  static const char* digits = "0123456789ABCDEF";
  std::string hex;
  for (unsigned char b : data) {
    // High half first, as GetProfileBinary reads it: 0x3C becomes 3C.
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  WriteProfileString(section, entry, CString(hex));
}

// Removes the first match only, and keeps the section even when it becomes empty.
void CIniSettings::DeleteEntry(const CString& section, const CString& entry) {
  const auto it = index_.find(SectionKey(section));
  if (it == index_.end()) return;
  auto& values = sections_[it->second].values;
  for (size_t i = 0; i < values.size(); ++i)
    if (values[i].first.CompareNoCase(entry) == 0) {
      values.erase(values.begin() + static_cast<long>(i));
      return;
    }
}

void CIniSettings::DeleteSection(const CString& section) {
  const auto it = index_.find(SectionKey(section));
  if (it == index_.end()) return;
  sections_.erase(sections_.begin() + static_cast<long>(it->second));
  // The erase moved every later section down one place, so their stored indexes must be rebuilt.
  IndexSections();
}

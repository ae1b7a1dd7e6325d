// Reads back what a written workbook holds: the parts of the package, the
// text of a cell through the shared strings, and whether every cell of a
// sheet is a string cell. Plain text searches over the XML the writer makes.
#pragma once

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/core/zip_archive.h"

namespace xlsxtest {

inline std::string Unescape(std::string s) {
  const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [from, to] : kEntities)
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) s.replace(at, std::strlen(from), to);
  return s;
}

class Workbook {
 public:
  explicit Workbook(const std::string& bytes) {
    std::vector<plat::ZipEntry> entries;
    ok_ = plat::ReadZip(bytes, entries, &error_);
    for (auto& e : entries) parts_[e.name] = e.data;
    const std::string& sst = Part("xl/sharedStrings.xml");
    for (size_t at = sst.find("<si>"); at != std::string::npos; at = sst.find("<si>", at + 1)) {
      const size_t open = sst.find('>', sst.find("<t", at)) + 1;
      const size_t close = sst.find("</t>", open);
      strings_.push_back(Unescape(sst.substr(open, close - open)));
    }
  }
  bool Ok() const { return ok_; }
  const std::string& Part(const std::string& name) const {
    static const std::string none;
    auto it = parts_.find(name);
    return it == parts_.end() ? none : it->second;
  }
  bool Has(const std::string& name) const { return parts_.count(name) != 0; }
  std::string Sheet(int n) const { return Part("xl/worksheets/sheet" + std::to_string(n) + ".xml"); }
  // The text of a cell; "<none>" when the sheet has no such cell or the cell
  // holds no value (a bordered empty cell).
  std::string Cell(int sheet, const std::string& ref) const {
    const std::string xml = Sheet(sheet);
    const size_t at = xml.find("<c r=\"" + ref + "\"");
    if (at == std::string::npos || xml[xml.find('>', at) - 1] == '/') return "<none>";
    const size_t v = xml.find("<v>", at);
    const size_t end = xml.find("</v>", v);
    const int index = std::stoi(xml.substr(v + 3, end - v - 3));
    return index >= 0 && index < static_cast<int>(strings_.size()) ? strings_[static_cast<size_t>(index)] : "<bad>";
  }
  // Every cell of the sheet that holds a value is a shared-string cell.
  bool AllStrings(int sheet) const {
    const std::string xml = Sheet(sheet);
    size_t cells = 0, strings = 0;
    for (size_t at = xml.find("<c "); at != std::string::npos; at = xml.find("<c ", at + 1)) {
      const size_t end = xml.find('>', at);
      if (xml[end - 1] == '/') continue;
      ++cells;
      if (xml.substr(at, end - at).find("t=\"s\"") != std::string::npos) ++strings;
    }
    return cells == strings;
  }

 private:
  bool ok_ = false;
  std::string error_;
  std::map<std::string, std::string> parts_;
  std::vector<std::string> strings_;
};

}  // namespace xlsxtest

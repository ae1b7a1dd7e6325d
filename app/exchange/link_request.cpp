// The request file of the design-support link.
#include "app/exchange/link_request.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>

#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "platform/core/settings.h"

namespace xchg {
namespace {
namespace fs = std::filesystem;
constexpr int kRequestValueBytes = 259;
// As many links as the system follows in one name.
constexpr int kMaxLinks = 40;

CString SlotKey(const char* stem, int slot) { return Format("%s%02d", stem, slot + 1); }

// The path a name leads to when it is opened: made absolute, "." and ".."
// taken where they stand, and every symbolic link on the way followed, also
// one whose target is not there yet (a file written through it is made
// there). Nothing when the links loop or a folder on the way cannot be read.
std::optional<fs::path> Resolved(const fs::path& name) {
  std::error_code ec;
  const fs::path start = fs::absolute(name, ec);
  if (ec) return std::nullopt;
  fs::path done = start.root_path();
  const fs::path relative = start.relative_path();
  std::deque<fs::path> rest(relative.begin(), relative.end());
  int links = 0;
  while (!rest.empty()) {
    const fs::path part = rest.front();
    rest.pop_front();
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      done = done.parent_path();
      continue;
    }
    const fs::path next = done / part;
    const fs::file_status st = fs::symlink_status(next, ec);
    if (ec && st.type() != fs::file_type::not_found) return std::nullopt;
    if (!fs::is_symlink(st)) {
      done = next;
      continue;
    }
    if (++links > kMaxLinks) return std::nullopt;
    const fs::path to = fs::read_symlink(next, ec);
    if (ec) return std::nullopt;
    if (to.is_absolute()) done = to.root_path();
    const fs::path toRest = to.relative_path();
    rest.insert(rest.begin(), toRest.begin(), toRest.end());
  }
  return done;
}
}  // namespace

void ResetLinkState(LinkState& s) {
  const CString request = s.requestFile;
  s = LinkState();
  s.requestFile = request;
}

CString RequestValue(const CIniSettings& ini, const char* section, const CString& key) {
  const CString v = ini.GetProfileString(section, key);
  // The length is counted in the bytes of the file's code page.
  if (SjisLength(v.c_str()) <= kRequestValueBytes) return v;
  return CString(SjisLeft(v.c_str(), kRequestValueBytes).c_str());
}

int RequestInt(const CString& text) {
  errno = 0;
  const long v = std::strtol(text.c_str(), nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

CString InFolder(const CString& folder, const CString& name) {
  if (folder.IsEmpty()) return name;
  const char last = folder.GetAt(folder.GetLength() - 1);
  return (last == '/' || last == '\\') ? folder + name : folder + "/" + name;
}

CString LinkPath(const CString& folder, const CString& name) {
  if (name.IsEmpty() || fs::path(name.str()).is_absolute()) return name;
  return InFolder(folder, name);
}

bool StaysInFolder(const CString& folder, const CString& name) {
  if (name.IsEmpty()) return true;
  std::optional<fs::path> base = Resolved(fs::path(folder.IsEmpty() ? "." : folder.str()));
  if (!base) return false;
  const fs::path asked(name.str());
  const std::optional<fs::path> full = Resolved(asked.is_absolute() ? asked : *base / asked);
  if (!full) return false;
  const fs::path inside = full->lexically_relative(*base);
  return !inside.empty() && *inside.begin() != ".." && inside != ".";
}

std::vector<CString> ParseLinkRequest(const CIniSettings& ini, LinkState& s, CString& projectFile) {
  std::vector<CString> refused;
  // A name of the request is outside input that chooses a file to write or
  // read: one leading out of the exchange folder is left empty.
  auto confined = [&](const CString& name, bool* slotRefused) {
    if (StaysInFolder(s.folder, name)) return name;
    refused.push_back(name);
    if (slotRefused) *slotRefused = true;
    return CString();
  };
  // The project file is the name that was checked: one with folders in it
  // lies in the exchange folder too, never in the working folder.
  projectFile = LinkPath(s.folder, confined(RequestValue(ini, "param", "FileName"), nullptr));
  s.activeCase = RequestInt(RequestValue(ini, "param", "ActiveCase"));
  RequestValue(ini, "param", "InitCaseFolder");
  const CString copy = RequestValue(ini, "param", "CaseCopyIndex");
  s.copySource = copy.IsEmpty() ? -1 : RequestInt(copy);
  for (int i = 0; i < LinkState::kSlots; ++i) {
    s.refused[i] = false;
    s.xml[i] = confined(RequestValue(ini, "tavirXml", SlotKey("Xml", i)), nullptr);
    s.upMode[i] = RequestInt(RequestValue(ini, "tavirXml", SlotKey("UpXml", i)));
    s.result[i] = confined(RequestValue(ini, "result", SlotKey("Res", i)), &s.refused[i]);
    s.soil[i] = confined(RequestValue(ini, "soil", SlotKey("Soil", i)), &s.refused[i]);
  }
  return refused;
}

}  // namespace xchg

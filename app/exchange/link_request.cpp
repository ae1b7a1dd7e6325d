// The request file of the design-support link.
#include "app/exchange/link_request.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "platform/core/settings.h"

namespace xchg {
namespace {
namespace fs = std::filesystem;
constexpr int kRequestValueBytes = 259;

CString SlotKey(const char* stem, int slot) { return Format("%s%02d", stem, slot + 1); }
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

bool StaysInFolder(const CString& folder, const CString& name) {
  if (name.IsEmpty()) return true;
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(fs::absolute(fs::path(folder.IsEmpty() ? "." : folder.str()), ec), ec);
  if (ec) return false;
  const fs::path asked(name.str());
  // Links are followed where they exist, so a link inside the folder that
  // points out of it leads out too.
  const fs::path full = fs::weakly_canonical(asked.is_absolute() ? asked : base / asked, ec);
  if (ec) return false;
  const fs::path inside = full.lexically_relative(base);
  return !inside.empty() && *inside.begin() != ".." && inside != ".";
}

std::vector<CString> ParseLinkRequest(const CIniSettings& ini, LinkState& s, CString& projectFile) {
  std::vector<CString> refused;
  // A name of the request is outside input that chooses a file to write or
  // read: one leading out of the exchange folder is left empty.
  auto confined = [&](const CString& name) {
    if (StaysInFolder(s.folder, name)) return name;
    refused.push_back(name);
    return CString();
  };
  const CString file = confined(RequestValue(ini, "param", "FileName"));
  if (file.IsEmpty() || file.Find('/') >= 0 || file.Find('\\') >= 0)
    projectFile = file;
  else
    projectFile = InFolder(s.folder, file);
  s.activeCase = RequestInt(RequestValue(ini, "param", "ActiveCase"));
  RequestValue(ini, "param", "InitCaseFolder");
  const CString copy = RequestValue(ini, "param", "CaseCopyIndex");
  s.copySource = copy.IsEmpty() ? -1 : RequestInt(copy);
  for (int i = 0; i < LinkState::kSlots; ++i) {
    s.xml[i] = confined(RequestValue(ini, "tavirXml", SlotKey("Xml", i)));
    s.upMode[i] = RequestInt(RequestValue(ini, "tavirXml", SlotKey("UpXml", i)));
    s.result[i] = confined(RequestValue(ini, "result", SlotKey("Res", i)));
    s.soil[i] = confined(RequestValue(ini, "soil", SlotKey("Soil", i)));
  }
  return refused;
}

}  // namespace xchg

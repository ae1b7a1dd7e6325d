// The request file of the design-support link.
#include "app/exchange/link_request.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "platform/core/settings.h"

namespace xchg {
namespace {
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

void ParseLinkRequest(const CIniSettings& ini, LinkState& s, CString& projectFile) {
  const CString file = RequestValue(ini, "param", "FileName");
  if (file.IsEmpty() || file.Find('/') >= 0 || file.Find('\\') >= 0)
    projectFile = file;
  else
    projectFile = InFolder(s.folder, file);
  s.activeCase = RequestInt(RequestValue(ini, "param", "ActiveCase"));
  RequestValue(ini, "param", "InitCaseFolder");
  const CString copy = RequestValue(ini, "param", "CaseCopyIndex");
  s.copySource = copy.IsEmpty() ? -1 : RequestInt(copy);
  for (int i = 0; i < LinkState::kSlots; ++i) {
    s.xml[i] = RequestValue(ini, "tavirXml", SlotKey("Xml", i));
    s.upMode[i] = RequestInt(RequestValue(ini, "tavirXml", SlotKey("UpXml", i)));
    s.result[i] = RequestValue(ini, "result", SlotKey("Res", i));
    s.soil[i] = RequestValue(ini, "soil", SlotKey("Soil", i));
  }
}

}  // namespace xchg

/*
 * Builds a MIME package and a desktop entry as text and stores both below a folder supplied by the
 * caller. The two texts carry the same MIME type constant, and that is what ties files matching
 * the glob to the program. RegisterProjectFileType hands each text to WriteIfChanged, which turns
 * an exception from reading or writing into false.
 */
#include "app/window/shell_file_type.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/file.h"

namespace shell {

CString ProjectMimeXml() {
  return CString(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "  <mime-type type=\"") +
         kProjectMimeType +
         "\">\n"
         "    <comment>KORVENTA Version13 ファイル</comment>\n"
         "    <glob pattern=\"*.tl13\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

CString DesktopEntry(const CString& program) {
  return CString(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=KORVENTA Version13\n"
             "Exec=\"") +
         program + "\" %f\nMimeType=" + kProjectMimeType + ";\nTerminal=false\nCategories=Science;Engineering;\n";
}

namespace {
bool WriteIfChanged(const std::filesystem::path& path, const CString& text) {
  std::error_code ec;
  // The error_code overload reports failure without throwing, so the result is decided by the read
  // and write below.
  std::filesystem::create_directories(path.parent_path(), ec);
  try {
    if (plat::FileExists(path.string()) && plat::ReadFileBytes(path.string()) == text.str()) return true;
    plat::WriteFileBytes(path.string(), text.str());
    return true;
  } catch (...) {
    return false;
  }
}
}  // namespace

bool RegisterProjectFileType(const CString& dataFolder, const CString& program) {
  // An empty root would make both paths relative to the current directory.
  if (dataFolder.IsEmpty()) return false;
  const std::filesystem::path root(dataFolder.str());
  const bool mime = WriteIfChanged(root / "mime" / "packages" / "korventa13.xml", ProjectMimeXml());
  // A separate statement, so the entry is still attempted when the MIME package failed.
  const bool entry = WriteIfChanged(root / "applications" / "korventa13.desktop", DesktopEntry(program));
  return mime && entry;
}

CString UserDataHome() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return CString(home) + "/.local/share";
  return CString();
}

}  // namespace shell

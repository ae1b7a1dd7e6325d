/*
 * Proposes where a file is opened or saved: a bare name or a path inside the program's folder
 * moves to a folder of the user, other paths pass unchanged. UserFolder tries the folder
 * remembered for the extension, then the document's, then HOME. The document source and the
 * remembered folders last as long as the process and are shared by all callers.
 */
#include "platform/core/file_proposal.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/core/file.h"

namespace plat {
namespace {
std::function<CString()>& DocumentFolderSource() {
  static std::function<CString()> source;
  return source;
}
std::map<std::string, std::string>& ChosenFolders() {
  static std::map<std::string, std::string> folders;
  return folders;
}
// The key of ChosenFolders, in lower case so that "PATS" and "pats" share one entry.
std::string Kind(const CString& defaultExt) {
  std::string k = defaultExt.str();
  for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return k;
}
bool IsFolder(const std::string& folder) {
  std::error_code ec;
  return !folder.empty() && std::filesystem::is_directory(folder, ec);
}
std::string UserFolder(const CString& defaultExt) {
  const auto chosen = ChosenFolders().find(Kind(defaultExt));
  // A remembered folder that has since been deleted is passed over, and its entry stays.
  if (chosen != ChosenFolders().end() && IsFolder(chosen->second)) return chosen->second;
  if (DocumentFolderSource()) {
    const std::string project = DocumentFolderSource()().str();
    // A project inside the program's folder is skipped, or the proposal would lead back to the
    // place it has to leave.
    if (IsFolder(project) && !IsInsideFolder(project.c_str(), ExecutableFolder())) return project;
  }
  const char* home = std::getenv("HOME");
  return home && IsFolder(home) ? std::string(home) : std::string();
}
// A file the installation ships, named with or without its extension (the
// catalogue editors propose "tlParts" for "tlParts.pats").
bool IsShipped(const std::filesystem::path& p, const CString& defaultExt) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(p, ec)) return true;
  return !defaultExt.IsEmpty() && !p.has_extension() &&
         std::filesystem::is_regular_file(p.string() + "." + defaultExt.str(), ec);
}
}  // namespace

void SetDocumentFolderSource(std::function<CString()> source) { DocumentFolderSource() = std::move(source); }

CString ProposedFilePath(const CString& initialPath, const CString& defaultExt, bool open) {
  const std::filesystem::path p(initialPath.str());
  const bool bare = !p.has_parent_path();
  // Only opening keeps a shipped file's path: "tlParts" with "pats" stays when tlParts.pats exists
  // there, while a save moves to the user's folder.
  const bool program = !bare && IsInsideFolder(initialPath, ExecutableFolder()) && !(open && IsShipped(p, defaultExt));
  if (!bare && !program) return initialPath;
  const std::string folder = UserFolder(defaultExt);
  if (folder.empty()) return initialPath;
  return CString((std::filesystem::path(folder) / p.filename()).string());
}

void RememberChosenFolder(const CString& path, const CString& defaultExt) {
  const std::filesystem::path p(path.str());
  // A bare name holds no folder, so the earlier choice stays.
  if (p.has_parent_path()) ChosenFolders()[Kind(defaultExt)] = p.parent_path().string();
}

void ForgetChosenFolders() { ChosenFolders().clear(); }
}  // namespace plat

#include "app/application/talusk_app.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/application/app_globals.h"
#include "app/application/app_window_hooks.h"
#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/make_avi.h"
#include "core/geometry/library_globals.h"
#include "core/reinforcement/kikaku.h"
#include "core/section/geology.h"
#include "core/stability/search_threads.h"
#include "platform/core/file.h"
#include "platform/core/file_proposal.h"
#include "platform/core/ui.h"
#include "stage/controller/movie_compressor_dlg.h"
#include "stage/controller/stage_manage.h"

namespace {
CTaluskApp* g_pApp = nullptr;
constexpr const char* kRegistryKey = "TAVIR";
constexpr const char* kShowCommand = "ShowComand";
constexpr const char* kUnsavedAtExit = "次のファイルを保存できませんでした。以前の内容のままです。\n";

CString EnvFolder(const char* variable, const char* fallbackBelowHome) {
  const char* value = std::getenv(variable);
  if (value && *value) return CString(value);
  const char* home = std::getenv("HOME");
  return CString(home && *home ? home : ".") + "/" + fallbackBelowHome;
}
}  // namespace

CTaluskApp::CTaluskApp() : m_strProjectPath(kUntitledProject) {
  g_pApp = this;
  CCaseArray::SetProject(&m_caseArray);
  m_settings.SetPath(DefaultSettingsPath());
  m_strUserData = DefaultUserDataFolder();
}

CTaluskApp::~CTaluskApp() {
  m_docs.clear();
  // Without ExitInstance (start-up that stopped): nothing is written back.
  if (CGeologyArray::GetGeoList() == g_pGeologyArray) CGeologyArray::SetGeoList(nullptr);
  delete g_pGeologyArray;
  g_pGeologyArray = nullptr;
  delete g_pKikaku;
  g_pKikaku = nullptr;
  if (g_pApp == this) g_pApp = nullptr;
}

CTaluskApp* CTaluskApp::Instance() { return g_pApp; }

CString CTaluskApp::BuildAppTitle(bool linkMode) {
  return GetAppTitleStr() + " Version" + GetAppVersionStr(0) + GetAppSubTitleStr(linkMode ? 1 : 0);
}

CString CTaluskApp::DefaultSettingsPath() {
  return EnvFolder("XDG_CONFIG_HOME", ".config") + "/" + kRegistryKey + "/" + BuildAppTitle(false) + ".ini";
}

CString CTaluskApp::DefaultUserDataFolder() {
  return EnvFolder("XDG_DATA_HOME", ".local/share") + "/" + kRegistryKey + "/" + BuildAppTitle(false) + "/";
}

void CTaluskApp::SetUserDataFolder(const CString& folder) {
  m_strUserData = folder;
  if (!m_strUserData.IsEmpty() && m_strUserData.Right(1) != "/") m_strUserData += "/";
}

CString CTaluskApp::GetSystemFolder() const {
  return m_strSystemFolder.IsEmpty() ? _GetSystemFilePath() : m_strSystemFolder;
}

CString CTaluskApp::GetAppDir() { return _GetAppPath(); }

// ---- Settings ----

CString CTaluskApp::GetProfileString(const CString& section, const CString& entry, const CString& def) const {
  return m_settings.GetProfileString(section, entry, def);
}

int CTaluskApp::GetProfileInt(const CString& section, const CString& entry, int def) const {
  return m_settings.GetProfileInt(section, entry, def);
}

void CTaluskApp::WriteProfileString(const CString& section, const CString& entry, const CString& value) {
  m_settings.WriteProfileString(section, entry, value);
  SaveSettings();
}

void CTaluskApp::WriteProfileInt(const CString& section, const CString& entry, int value) {
  m_settings.WriteProfileInt(section, entry, value);
  SaveSettings();
}

void CTaluskApp::SaveSettings() {
  // The configuration folder may not exist yet on a first run.
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(m_settings.Path().c_str()).parent_path(), ec);
  bool saved = true;
  try {
    m_settings.Save();
  } catch (const CFileException&) {
    // A settings file that cannot be written keeps its old contents; the
    // program runs on with the values in memory, and shutdown tells.
    saved = false;
  }
  NoteSaved(m_settings.Path(), saved);
}

void CTaluskApp::NoteSaved(const CString& path, bool saved) {
  const auto it = std::find(m_unsaved.begin(), m_unsaved.end(), path);
  if (saved && it != m_unsaved.end()) m_unsaved.erase(it);
  if (!saved && it == m_unsaved.end()) m_unsaved.push_back(path);
}

void CTaluskApp::TellUnsavedFiles() {
  if (m_unsaved.empty()) return;
  CString text = kUnsavedAtExit;
  for (const CString& path : m_unsaved) text += "\n" + path;
  m_unsaved.clear();
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// ---- Start-up and shutdown ----

CString CTaluskApp::ParseCommandLineFile(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!argv[i] || argv[i][0] == '\0' || argv[i][0] == '-') continue;
    // Made absolute at once, before anything can change the current folder.
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(std::filesystem::path(argv[i]), ec);
    return ec ? CString(argv[i]) : CString(absolute.lexically_normal().string().c_str());
  }
  return CString();
}

void CTaluskApp::LoadMovieCompressor() {
  CMakeAvi::SetRememberedCompressor(GetProfileInt(kSectionInfo, kMovieCompressor, 0) == 1 ? kAviMotionJpeg
                                                                                          : kAviUncompressed,
                                    GetProfileInt(kSectionInfo, kMovieQuality, CMakeAvi::RememberedQuality()));
}

void CTaluskApp::StoreMovieCompressor() {
  WriteProfileInt(kSectionInfo, kMovieCompressor, CMakeAvi::RememberedHandler() == kAviMotionJpeg ? 1 : 0);
  WriteProfileInt(kSectionInfo, kMovieQuality, CMakeAvi::RememberedQuality());
}

BOOL CTaluskApp::InitInstance(int argc, char** argv) {
  // The project the command line names, and the splash window.
  const CString commandFile = ParseCommandLineFile(argc, argv);
  if (m_pHooks) m_pHooks->EnableSplashScreen(true);
  // The application's title, the caption of message boxes without one.
  plat::SetApplicationTitle(BuildAppTitle(m_bLinkMode));
  // The settings file with the remembered paths and switches.
  m_settings.Load();
  // The worker threads of the repeated searches (0: every core).
  SetSearchThreads(GetProfileInt(kSectionInfo, kSearchThreads, 0));
  // The movies' compressor: the last choice, offered again when a movie starts.
  LoadMovieCompressor();
  CMakeAvi::SetCompressorChooser(stage::ChooseMovieCompressor);
  // The estimate and facing master data, linked into the cases.
  LoadEstyMaster();
  LoadHanMaster();
  m_caseArray.SetEstyFile(&m_esty);
  m_caseArray.SetHanFile(&m_han);
  // The member-spec and special-parts catalogues.
  delete g_pKikaku;
  g_pKikaku = new CKikaku;
  LoadKikaku();
  LoadParts();
  // The soil-type list: the user's own copy when there is one, else the
  // one beside the program.
  delete g_pGeologyArray;
  g_pGeologyArray = new CGeologyArray;
  {
    const CString userList = m_strUserData + CGeologyArray::kFileName;
    if (plat::FileExists(userList))
      g_pGeologyArray->ReadData(m_strUserData);
    else
      g_pGeologyArray->ReadData();
  }
  CGeologyArray::SetGeoList(g_pGeologyArray);
  // The document version every reader and writer goes by, and an untitled
  // project.
  _talSetDocVer(GetDocVersion());
  m_strProjectPath = kUntitledProject;
  g_strProjectPath = m_strProjectPath;
  // The user's files are proposed beside the project; while no project is
  // open (after a start or 新規), beside the last one opened or saved, which
  // heads the recent files.
  plat::SetDocumentFolderSource([] {
    const std::filesystem::path project(g_strProjectPath.str());
    if (project.is_absolute()) return CString(project.parent_path().string());
    const CTaluskApp* app = CTaluskApp::Instance();
    const std::vector<CString> recent = app ? app->GetRecentFiles() : std::vector<CString>();
    if (recent.empty()) return CString();
    const std::filesystem::path last(recent.front().str());
    return last.is_absolute() ? CString(last.parent_path().string()) : CString();
  });
  // The main frame; without it start-up ends.
  if (m_pHooks && !m_pHooks->CreateMainFrame(*this)) return FALSE;
  // How the main window showed when the program last closed.
  m_nShowCommand = GetProfileInt(kSectionInfo, kShowCommand, 1);
  // The ten documents bound to the ten cases, titled, the first active.
  CreateDocuments();
  BindDocumentsToCases();
  TitleDocuments();
  ActivateFirstDocument();
  // A project named on the command line opens last.
  if (!commandFile.IsEmpty()) OnDDECommand("[open(\"" + commandFile + "\")]");
  // The main window shows; the link commands leave the menu.
  if (m_pHooks) {
    m_pHooks->ShowMainWindow(m_nShowCommand);
    m_pHooks->PruneMenu(m_bLinkExpected);
  }
  return TRUE;
}

void CTaluskApp::CreateDocuments() {
  if (!m_docs.empty()) return;
  for (int i = 0; i < kDocuments; ++i) {
    m_docs.push_back(std::make_unique<CTaluskDoc>());
    m_docs.back()->OnNewDocument();
    if (m_pHooks) m_pHooks->CreateDocumentWindow(*m_docs.back());
  }
}

int CTaluskApp::ExitInstance() {
  // What the run could not write is written again now; only what still fails is told.
  m_unsaved.clear();
  SaveEstyMaster();
  SaveHanMaster();
  _talSetDocVer(GetDocVersion());
  SaveKikakuPath();
  delete g_pKikaku;
  g_pKikaku = nullptr;
  SavePartsPath();
  if (g_pGeologyArray) {
    CGeologyArray::SetGeoList(nullptr);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(m_strUserData.c_str()), ec);
    NoteSaved(m_strUserData + CGeologyArray::kFileName, g_pGeologyArray->WriteData(m_strUserData));
    delete g_pGeologyArray;
    g_pGeologyArray = nullptr;
  }
  // The stage controllers no longer reach the catalogue.
  for (auto& doc : m_docs) doc->GetStageManage()->SetKikaku(nullptr);
  TellUnsavedFiles();
  return 0;
}

BOOL CTaluskApp::OnDDECommand(const CString& command) {
  if (!g_bFirstDDE) return TRUE;
  g_bFirstDDE = false;
  if (command.GetLength() >= 10 && command.Mid(1, 4) == "open") {
    const CString path = command.Mid(7, command.GetLength() - 3 - 7);
    ReadProjectFile(path);
  }
  return TRUE;
}

// ---- Documents ----

CTaluskDoc* CTaluskApp::GetDocument(int i) const {
  if (i < 0 || i >= GetDocumentCount()) return nullptr;
  return m_docs[static_cast<size_t>(i)].get();
}

CTaluskDoc* CTaluskApp::GetActiveDocument() const { return GetDocument(m_caseArray.GetActiveCaseId()); }

void CTaluskApp::BindDocumentsToCases() {
  for (int i = 0; i < GetDocumentCount() && i < m_caseArray.GetSize(); ++i)
    m_docs[static_cast<size_t>(i)]->BindCase(m_caseArray.GetCase(i));
  CCase::m_pMoviePath = &g_strProjectPath;
}

void CTaluskApp::TitleDocuments() {
  for (int i = 0; i < GetDocumentCount() && i < m_caseArray.GetSize(); ++i) {
    CTaluskDoc& doc = *m_docs[static_cast<size_t>(i)];
    doc.SetTitle(m_caseArray.GetCase(i)->GetName());
    if (m_pHooks) m_pHooks->DocumentTitleChanged(doc);
  }
}

void CTaluskApp::ActivateFirstDocument() {
  if (m_pHooks && !m_docs.empty()) m_pHooks->ActivateDocument(*m_docs.front());
}

void CTaluskApp::SetProjectModified(int modified) { g_bProjectModified = modified; }

// The application object: owns the project (the ten design cases, the
// specified-strength list) and the master data (estimate and facing tables,
// special-parts catalogue) for the life of the program; starts up and shuts
// down in a fixed order; keeps the program's settings in an INI file of the
// user's configuration folder (sections and value names as the program has
// always used); reads and writes the project file; runs the menu commands
// that do not depend on the active view.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/case/case_array.h"
#include "core/section/kyoudo.h"
#include "estimate/master/esty_file.h"
#include "facing/products/han_file.h"
#include "core/reinforcement/parts_peculiar.h"
#include "app/exchange/link_request.h"
#include "platform/core/cstring.h"
#include "platform/core/settings.h"
#include "platform/core/types.h"

class AppWindowHooks;
class CArchive;
class CTaluskDoc;

class CTaluskApp {
 public:
  static constexpr int kDocuments = 10;
  static constexpr int kRecentFiles = 10;
  static constexpr const char* kSectionInfo = "Talusk_Info";
  static constexpr const char* kSectionRecent = "Recent File List";
  // The entry of kSectionInfo with the worker threads of the searches.
  static constexpr const char* kSearchThreads = "SearchThreads";
  // The entries of kSectionInfo with the movies' last compressor choice
  // (0 uncompressed, 1 Motion JPEG) and its quality.
  static constexpr const char* kMovieCompressor = "MovieCompressor";
  static constexpr const char* kMovieQuality = "MovieQuality";
  // The movies' compressor choice as the settings file keeps it.
  void LoadMovieCompressor();
  void StoreMovieCompressor();

  // Becomes the one instance (Instance) until destroyed. The case array
  // already holds ten new cases with their basic shapes.
  CTaluskApp();
  ~CTaluskApp();
  CTaluskApp(const CTaluskApp&) = delete;
  CTaluskApp& operator=(const CTaluskApp&) = delete;
  // The application object, null when none exists.
  static CTaluskApp* Instance();

  // ---- Start-up and shutdown ----
  // The window layer's part of start-up (null: headless).
  void SetWindowHooks(AppWindowHooks* hooks) { m_pHooks = hooks; }
  AppWindowHooks* GetWindowHooks() const { return m_pHooks; }
  // Start-up in its fixed order; argv[1..] the command line (a project
  // file to open). False when start-up cannot go on.
  BOOL InitInstance(int argc = 0, char** argv = nullptr);
  // Shutdown: master data written back, catalogues and lists deleted. Files
  // that could not be written (settings, the two settings files of the
  // master data, the soil-type list) keep their old contents and are named
  // in one message; the program still ends.
  int ExitInstance();
  // An open command "[open("path")]": opens the project once per run.
  BOOL OnDDECommand(const CString& command);
  // The command line's project file, made absolute ("" when none).
  static CString ParseCommandLineFile(int argc, char** argv);

  // ---- Documents ----
  int GetDocumentCount() const { return static_cast<int>(m_docs.size()); }
  CTaluskDoc* GetDocument(int i) const;
  // The document bound to the case array's active slot (null before start-up).
  CTaluskDoc* GetActiveDocument() const;
  // Document i bound to case slot i; the cases film into the project's folder.
  void BindDocumentsToCases();
  // Document i titled with the name of case i.
  void TitleDocuments();
  void ActivateFirstDocument();

  // ---- The project and the master data ----
  CCaseArray& GetCaseArray() { return m_caseArray; }
  CKyoudoArray& GetKyoudoArray() { return m_kyoudo; }
  CEstyFile& GetEstyFile() { return m_esty; }
  CHanFile& GetHanFile() { return m_han; }
  CPartsPeculiar& GetParts() { return m_parts; }
  const CString& GetProjectPath() const { return m_strProjectPath; }
  bool IsLinkMode() const { return m_bLinkMode; }
  // The command line starts the link mode once the window exists: the
  // start-up keeps its transfer command in the menu.
  void ExpectLinkMode() { m_bLinkExpected = true; }
  // The program's folder, ending with a separator.
  static CString GetAppDir();
  void SetProjectModified(int modified);

  // ---- The project file ----
  // The document version this program writes: 1209.
  static int GetDocVersion();
  // Writes the project through a temporary file renamed over path; the
  // project is marked saved only when that succeeded. False (after the
  // system's reason) when it could not be written.
  bool WriteProjectFile(const CString& path);
  // The project as the file holds it, at the current document version.
  void StoreProject(CArchive& ar);
  // Reads a project in place of the current one: the whole file is read
  // into new objects first; a file that cannot be read, is refused by its
  // header or is damaged leaves the project as it was (false), and so does
  // one whose read ran out of memory (with the out-of-memory message).
  bool ReadProjectFile(const CString& path);
  // IDYES, IDNO or IDCANCEL; IDCANCEL too when the save was cancelled or failed.
  int SaveModified();
  // The save question, then the read (the command line, a drop, a recent file).
  bool OpenProjectPath(const CString& path);
  void OpenDroppedFile(int kind);
  void OnNewProject();
  void OnOpenProject();
  // True when the project was written.
  bool OnSaveProject();
  bool OnSaveProjectAs();
  void OnOpenRecentFile(int entry);
  void RemoveRecentFile(int entry);
  // Adds the path to the recent-file list and writes the list at once.
  void AddToRecentFileList(const CString& path);
  // The recent files, newest first (at most ten).
  std::vector<CString> GetRecentFiles() const;

  // ---- Master data at start and exit ----
  void LoadEstyMaster();
  void LoadHanMaster();
  void LoadKikaku();
  void LoadParts();
  void SaveEstyMaster();
  void SaveHanMaster();
  void SaveKikakuPath();
  void SavePartsPath();

  // ---- Commands ----
  // Runs a command of the application; FALSE when it is not one of them.
  BOOL OnCommand(UINT id);
  void OnAppAbout();
  // Command 32825: the slip-surface extension settings.
  void OnSetSlideStretch();

  // ---- Data exchange: the imports through PelmoraIn ----
  // Command 32788: a case of a Pelmora file into the active case.
  void ReadPelmoraCase();
  // Command 32877: terrain coordinates of a CAD file into the active case.
  void ReadCadTerrain();

  // ---- Data exchange: the common terrain XML of a case ----
  // Command 32893: the question, the file, then the active case replaced.
  void ReadCommonTerrainXml();
  // Command 32894 (empty path: the save dialog; else written directly).
  void WriteCommonTerrainXml(const CString& path);
  // The link mode's reads and write of a case slot (outside 0-9: the
  // active case). A file that cannot be read leaves the case as it was.
  void ReadCommonTerrainXmlDirect(const CString& path, int caseIndex);
  void UpdateCommonTerrainXml(const CString& path, int caseIndex, int keepLoads);
  bool WriteCommonTerrainXmlDirect(const CString& path, int caseIndex);

  // ---- The link with the SERAC design-support system ----
  static constexpr const char* kRequestFileName = "request.txt";
  // The start of the link mode: mode "-pws", sub-mode "-new" or "-load",
  // the exchange folder and the request file (null: "request.txt"). Acts
  // once per run; 0 when the mode is not the link's or the user cancelled.
  int ReadLinkRequest(const char* mode, const char* subMode, const char* folder, const char* requestFile);
  void ResetLinkState();
  void SetLinkMode(bool on);
  void SetLinkFolder(const CString& folder);
  void SetRequestFileName(const CString& name);
  // 1 read, 0 when the request file does not exist.
  int ReadRequestFile();
  // The case's result CSV and terrain XML, then "result.txt": the slot's
  // number when all of them were written, else empty (slot -1: an empty
  // marker only).
  void WriteLinkResult(int slot);
  // 1 written; 0 when the slot asks for none, is no SERAC case, has no
  // result yet (the file then holds its first line) or cannot be written;
  // *unwritten (when given) is set only in the last case.
  int WriteCaseResultFile(int slot, bool* unwritten = nullptr);
  // Command 32897.
  void TransferToSerac();
  const xchg::LinkState& GetLinkState() const { return m_link; }

  // ---- The RR method link file ----
  // Command 32914: the checks, the question, the file name, the file.
  void WriteRRLinkFile();
  // 1 written, 0 not (after a message).
  int WriteRRLinkCsv(const CString& path);

  // ---- Settings ----
  // The INI file: $XDG_CONFIG_HOME (else ~/.config) / "TAVIR" /
  // "KORVENTA Version13.ini".
  static CString DefaultSettingsPath();
  // The user's data folder of the master files: $XDG_DATA_HOME (else
  // ~/.local/share) / "TAVIR" / "KORVENTA Version13" /, ending with a separator.
  static CString DefaultUserDataFolder();
  // Tests and portable runs point these elsewhere before InitInstance.
  void SetSettingsPath(const CString& path) { m_settings.SetPath(path); }
  void SetUserDataFolder(const CString& folder);
  const CString& GetUserDataFolder() const { return m_strUserData; }
  // The system folder of the factory files (the program's "SystemData/").
  CString GetSystemFolder() const;
  void SetSystemFolder(const CString& folder) { m_strSystemFolder = folder; }
  CIniSettings& Settings() { return m_settings; }
  CString GetProfileString(const CString& section, const CString& entry, const CString& def = CString()) const;
  int GetProfileInt(const CString& section, const CString& entry, int def) const;
  // Each write goes to the file at once (written safely); a file that
  // cannot be written is left as it was.
  void WriteProfileString(const CString& section, const CString& entry, const CString& value);
  void WriteProfileInt(const CString& section, const CString& entry, int value);

  // The application's title: "KORVENTA Version13".
  static CString BuildAppTitle(bool linkMode);

 private:
  // ReadProjectFile's read of the file's bytes, from the head on.
  bool ReadProjectArchive(CArchive& ar, const CString& path);
  void SaveSettings();
  // Keeps count of the files shutdown could not write.
  void NoteSaved(const CString& path, bool saved);
  void TellUnsavedFiles();
  void CreateDocuments();
  void AfterProjectRead();
  CString UserFileOrFactory(const CString& name, const CString& factoryFolder) const;
  // The stage of the active view's stage controller (0 without one).
  int GetActiveStage() const;
  // Case slot 0-9, or the active case for any other number.
  CCase* CaseOfSlot(int caseIndex);
  // A project path the link mode may save to (not empty, not untitled).
  bool HasProjectPath() const;
  void SetProjectPathForLink(const CString& path);
  CString LinkFile(const CString& name) const;
  void ActivateLinkCase(int slot);

  CCaseArray m_caseArray;
  CString m_strProjectPath;
  CKyoudoArray m_kyoudo;
  bool m_bLinkMode = false;
  bool m_bLinkStarted = false;
  bool m_bLinkExpected = false;
  xchg::LinkState m_link;
  CEstyFile m_esty;
  CHanFile m_han;
  CPartsPeculiar m_parts;

  CIniSettings m_settings;
  std::vector<CString> m_unsaved;
  CString m_strUserData;
  CString m_strSystemFolder;
  std::vector<std::unique_ptr<CTaluskDoc>> m_docs;
  AppWindowHooks* m_pHooks = nullptr;
  int m_nShowCommand = 1;
};

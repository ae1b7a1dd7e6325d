// The file commands of the application: New, Open, Save, Save As, the
// recent files, the save question and the dropped file.
#include <algorithm>
#include <utility>
#include <vector>

#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "app/document/talusk_doc.h"
#include "app/project/project_header.h"
#include "core/geometry/library_globals.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/settings.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"

namespace {
constexpr const char* kSaveQuestion = "ﾌｧｲﾙ '%s'の内容は変更されています。\n保存しますか？";
constexpr const char* kRecentMissing = "このファイルを開くことができません。\n\n";
constexpr const char* kOpenFilter =
    "KORVENTA Version13 ファイル (*.tl13)|*.tl13|KORVENTA Version12 ファイル (*.tl12)|*.tl12|"
    "KORVENTA Version11 ファイル (*.tl11)|*.tl11|"
    "KORVENTA Ver1～10 ファイル (*.tlw, *.tl3～*.tl10)|*.tlw;*.tl3;*.tl4;*.tl5;*.tl6;*.tl7;*.tl8;*.tl9;*.tl10;|"
    "全てのファイル (*.*)|*.*||";
constexpr const char* kSaveFilter = "KORVENTA Version13 ファイル (*.tl13)|*.tl13|全てのファイル (*.*)|*.*||";
constexpr const char* kDefaultExt = "tl13";

void SendMain(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(message, wParam, lParam);
}
}  // namespace

int CTaluskApp::SaveModified() {
  if (g_bProjectModified != 1) return IDNO;
  const CString name = g_strProjectPath.IsEmpty() ? CString(kUntitledProject) : g_strProjectPath;
  const int answer = AfxMessageBox(Format(kSaveQuestion, name.c_str()), MB_YESNOCANCEL | MB_ICONQUESTION);
  // A save that was cancelled or failed must not let the caller go on and
  // drop the unsaved project.
  if (answer == IDYES && !OnSaveProject()) return IDCANCEL;
  return answer;
}

void CTaluskApp::OnNewProject() {
  if (SaveModified() == IDCANCEL) return;
  SetProjectModified(0);
  m_caseArray.CreateCase(true);
  BindDocumentsToCases();
  // The new cases have no terrain yet: every case window starts at stage 0,
  // as at the program's start, and the flow chart shows it (the window of a
  // case left at a later stage would show an empty section under that
  // stage's chart).
  for (auto& doc : m_docs)
    if (CStageManage* manage = doc->GetStageManage()) manage->SetComid(0, 0);
  m_caseArray.SetEstyFile(&m_esty);
  m_caseArray.SetHanFile(&m_han);
  m_kyoudo.DeleteAll();
  m_strProjectPath = kUntitledProject;
  g_strProjectPath = m_strProjectPath;
  TitleDocuments();
  SendMain(WM_COMMAND, ID_REDRAW_CASE);
  SendMain(UM_UPDATE_TITLE);
  SendMain(UM_ACTIVATE_CASE, 0);
}

void CTaluskApp::OnOpenProject() {
  if (SaveModified() == IDCANCEL) return;
  // The modified flag is cleared by the read itself: a cancelled dialog or
  // a refused file leaves the project and its flag as they were.
  CFileDialog dlg(TRUE, kDefaultExt, m_strProjectPath, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kOpenFilter,
                  AfxGetMainWnd());
  if (dlg.DoModal() != IDOK) return;
  ReadProjectFile(dlg.GetPathName());
}

bool CTaluskApp::OnSaveProject() {
  if (_talGetDocVer() == project::kDocVersion && !(m_strProjectPath == kUntitledProject))
    return WriteProjectFile(m_strProjectPath);
  return OnSaveProjectAs();
}

bool CTaluskApp::OnSaveProjectAs() {
  if (_talGetDocVer() != project::kDocVersion) {
    // A converted project is proposed without its old extension.
    const int dot = m_strProjectPath.ReverseFind('.');
    const int slash = std::max(m_strProjectPath.ReverseFind('/'), m_strProjectPath.ReverseFind('\\'));
    if (dot >= 0 && dot > slash) m_strProjectPath = m_strProjectPath.Left(dot);
  }
  CFileDialog dlg(FALSE, kDefaultExt, m_strProjectPath, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kSaveFilter,
                  AfxGetMainWnd());
  if (dlg.DoModal() != IDOK) return false;
  return WriteProjectFile(dlg.GetPathName());
}

bool CTaluskApp::OpenProjectPath(const CString& path) {
  if (SaveModified() == IDCANCEL) return false;
  return ReadProjectFile(path);
}

void CTaluskApp::OpenDroppedFile(int kind) {
  if (SaveModified() == IDCANCEL) return;
  // The project takes the dropped path only when it was read.
  if (kind == 0) ReadProjectFile(g_szDropFile);
}

void CTaluskApp::OnOpenRecentFile(int entry) {
  if (entry < 0 || entry >= kRecentFiles) return;
  const CString path = GetProfileString(kSectionRecent, RecentFileValueName(entry));
  if (!path.IsEmpty() && plat::FileExists(path)) {
    if (SaveModified() == IDCANCEL) return;
    ReadProjectFile(path);
    return;
  }
  if (path.IsEmpty()) return;
  AfxMessageBox(kRecentMissing + path, MB_OK | MB_ICONWARNING);
  RemoveRecentFile(entry);
}

std::vector<CString> CTaluskApp::GetRecentFiles() const {
  std::vector<CString> files;
  for (int i = 0; i < kRecentFiles; ++i) {
    const CString path = GetProfileString(kSectionRecent, RecentFileValueName(i));
    if (!path.IsEmpty()) files.push_back(path);
  }
  return files;
}

namespace {
void WriteRecentList(CIniSettings& settings, const std::vector<CString>& files) {
  for (int i = 0; i < CTaluskApp::kRecentFiles; ++i) {
    if (i < static_cast<int>(files.size()))
      settings.WriteProfileString(CTaluskApp::kSectionRecent, RecentFileValueName(i), files[static_cast<size_t>(i)]);
    else
      settings.DeleteEntry(CTaluskApp::kSectionRecent, RecentFileValueName(i));
  }
}
}  // namespace

void CTaluskApp::AddToRecentFileList(const CString& path) {
  if (path.IsEmpty()) return;
  std::vector<CString> files = GetRecentFiles();
  files.erase(std::remove(files.begin(), files.end(), path), files.end());
  files.insert(files.begin(), path);
  if (static_cast<int>(files.size()) > kRecentFiles) files.resize(kRecentFiles);
  // The list changes whole or not at all: it is made on a copy of the
  // settings, which takes their place once made.
  CIniSettings updated = m_settings;
  WriteRecentList(updated, files);
  std::swap(m_settings, updated);
  SaveSettings();
}

void CTaluskApp::RemoveRecentFile(int entry) {
  std::vector<CString> files;
  for (int i = 0; i < kRecentFiles; ++i) {
    const CString path = GetProfileString(kSectionRecent, RecentFileValueName(i));
    if (i != entry && !path.IsEmpty()) files.push_back(path);
  }
  WriteRecentList(m_settings, files);
  SaveSettings();
}

// The project file of the application: the writer and the reader of the
// current and every older layout.
#include <exception>
#include <new>
#include <string>
#include <utility>

#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "app/project/cancelled_search_note.h"
#include "app/project/project_header.h"
#include "app/project/system_config.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/geometry/library_globals.h"
#include "core/reinforcement/hokyozai.h"
#include "core/geometry/unit_filter.h"
#include "core/section/suberi.h"
#include "core/stability/slice_list.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"

namespace {
constexpr const char* kCannotWrite = "ファイル %s を保存できませんでした。\n%s";
// Versions of the older layout.
constexpr int kVersionPrnForm = 361;
constexpr int kVersionPrnZai = 412;
constexpr int kVersionPrnZai3 = 742;
constexpr int kVersionPrnTitle = 660;
constexpr int kVersionStaticFirst = 23;
constexpr int kVersionStaticAfterCases = 21;
constexpr int kOldPrnItems = 20;
constexpr int kPrnItems361 = 14;
// The construction method this program no longer offers, and the one it becomes.
constexpr int kKohoSerac = 3;
constexpr int kKohoStandard = 0;

// A message of the open or the save, its text made by text(); where the
// memory for it cannot be had, the out-of-memory message in its place.
template <class Text>
void Tell(const Text& text, UINT type) {
  try {
    AfxMessageBox(text(), type);
  } catch (const std::bad_alloc&) {
    plat::TellOutOfMemory();
  }
}
void Tell(const char* text, UINT type) {
  Tell([text] { return CString(text); }, type);
}

void SendMain(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(message, wParam, lParam);
}

// The five blocks of class-wide settings of files before the settings block.
void ReadOldStaticMembers(CArchive& ar) {
  if (_talGetDocVer() <= 20) return;
  CCase::SerializeStaticMember(ar);
  CUnitFilter::Serialize(ar);
  CSpSuberi::SerializeStaticMember(ar);
  CSliceList::SerializeStaticMember(ar);
  CHokyozai::SerializeStaticMember(ar);
}

// Rows 4a-4c of the older layout and the print flags they imply.
void ReadOldPrintSettings(CArchive& ar, int version) {
  if (version >= kVersionPrnForm) {
    const int items = version == kVersionPrnForm ? kPrnItems361 : kOldPrnItems;
    for (int s = 0; s < CStageManage::kStages; ++s)
      for (int i = 0; i < items; ++i) CStageManage::SetPrnForm(s, i, ar.ReadInt());
  }
  CStageManage::SetPrnTitle("切土補強土工法");
  if (version >= kVersionPrnZai) {
    const int pairs = version == kVersionPrnZai3 ? 3 : 2;
    for (int i = 0; i < pairs; ++i) {
      const int choice = ar.ReadInt();
      const int row = ar.ReadInt();
      CStageManage::SetPrnSiteiZai(i, choice);
      CStageManage::SetPrnZai(i, row);
    }
  } else {
    for (int i = 0; i < 3; ++i) {
      CStageManage::SetPrnSiteiZai(i, 0);
      CStageManage::SetPrnZai(i, -1);
    }
  }
  if (version >= kVersionPrnTitle) {
    CString title;
    ar >> title;
    CStageManage::SetPrnTitle(title);
  }
  for (int i = 0; i < CStageManage::kCommonFlags; ++i) CStageManage::SetCommonPrnFlag(i, 0);
  CStageManage::SetCommonPrnFlag(4, 2);
}

// Moves the elements of from into to, whose old elements are deleted;
// allocates nothing.
void TakeKyoudo(CKyoudoArray& to, CKyoudoArray& from) {
  to.DeleteAll();
  to.vec().swap(from.vec());
}
}  // namespace

int CTaluskApp::GetDocVersion() { return project::kDocVersion; }

void CTaluskApp::StoreProject(CArchive& ar) {
  ar << std::int32_t(project::kDocVersion) << CString(project::kMagic) << project::VersionText(m_bLinkMode);
  CSystemConfig config;
  config.Serialize(ar);
  m_kyoudo.Serialize(ar);
  m_caseArray.Serialize(ar, &m_esty);
}

bool CTaluskApp::WriteProjectFile(const CString& path) {
  // A converted project that could not be written stays converted, so that
  // Save still asks for a name.
  plat::KeepMemoryReserve();
  const int previousVersion = _talGetDocVer();
  _talSetDocVer(project::kDocVersion);
  CString pathHere, pathShown;
  try {
    pathHere = path;
    pathShown = path;
    plat::WriteArchiveFile(path, [this](CArchive& ar) { StoreProject(ar); });
  } catch (const CFileException& e) {
    _talSetDocVer(previousVersion);
    Tell([&] { return Format(kCannotWrite, path.c_str(), e.what()); }, MB_OK | MB_ICONEXCLAMATION);
    return false;
  } catch (const std::bad_alloc&) {
    // The temporary file is gone with the writer; the file in place is
    // untouched.
    _talSetDocVer(previousVersion);
    plat::TellOutOfMemory();
    return false;
  }
  // Only a file that is complete and in place makes the project saved.
  m_strProjectPath = std::move(pathHere);
  g_strProjectPath = std::move(pathShown);
  SetProjectModified(0);
  // The project is saved: what could not follow it is told as such, never
  // as a save that stopped.
  const char* failed = nullptr;
  try {
    if (!m_bLinkMode) AddToRecentFileList(path);
  } catch (const std::bad_alloc&) {
    failed = project::kSavedRecentNotUpdated;
  }
  try {
    SendMain(UM_UPDATE_TITLE);
  } catch (const std::bad_alloc&) {
    if (!failed) failed = project::kSavedTitleNotUpdated;
  }
  if (failed) plat::TellOutOfMemory(failed);
  // The save goes on; the person learns that a cancelled search will read
  // as a whole one once the file is opened again.
  CString note;
  try {
    note = project::CancelledSearchNote(m_caseArray);
  } catch (const std::bad_alloc&) {
    plat::TellOutOfMemory();
  }
  if (!note.IsEmpty()) Tell([&note] { return note; }, MB_OK | MB_ICONINFORMATION);
  return true;
}

bool CTaluskApp::ReadProjectFile(const CString& path) {
  plat::KeepMemoryReserve();
  std::string bytes;
  try {
    bytes = plat::ReadFileBytes(path);
  } catch (const CFileException&) {
    Tell(project::kCannotRead, MB_OK);
    return false;
  } catch (const std::bad_alloc&) {
    // A sound file that could not be held is not refused as damaged.
    plat::TellOutOfMemory();
    return false;
  }
  try {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    return ReadProjectArchive(ar, path);
  } catch (const std::bad_alloc&) {
    plat::TellOutOfMemory();
    return false;
  }
}

bool CTaluskApp::ReadProjectArchive(CArchive& ar, const CString& path) {
  int version = 0;
  CString magic;
  try {
    version = ar.ReadInt();
    ar >> magic;
    if (version >= project::kVersionText) {
      CString versionText;
      ar >> versionText;
    }
  } catch (const CArchiveException&) {
    // Too short to hold a head: not a project file.
    Tell(project::kCannotRead, MB_OK);
    return false;
  }
  if (!CheckProjectHeader(magic, version)) return false;

  // Everything the read may change before it is complete, to be put back
  // when the file turns out to be damaged.
  const int savedVersion = _talGetDocVer();
  CSystemConfig saved;
  saved.Capture();
  CKyoudoArray kyoudo;
  // The path the project takes, made before the read.
  CString pathHere = path, pathShown = path;
  _talSetDocVer(version);
  try {
    if (version >= project::kVersionSystemConfig) {
      CSystemConfig config;
      config.Serialize(ar);
      config.SetStaticMember(false);
      kyoudo.Serialize(ar);
      m_caseArray.Serialize(ar, &m_esty);
    } else {
      ReadOldPrintSettings(ar, version);
      if (version >= kVersionStaticFirst) {
        ReadOldStaticMembers(ar);
        kyoudo.Serialize(ar);
        m_caseArray.Serialize(ar, &m_esty);
      } else {
        // The settings follow the cases here: the whole rest of the file is
        // read once into scratch cases (silently) before the project's own
        // cases read the same bytes.
        const std::uint64_t casesAt = ar.GetPosition();
        {
          plat::ScopedHeadlessUi quiet;
          CCaseArray scratch;
          scratch.Serialize(ar, &m_esty);
        }
        if (version >= kVersionStaticAfterCases) ReadOldStaticMembers(ar);
        ar.Seek(casesAt);
        m_caseArray.Serialize(ar, &m_esty);
      }
    }
  } catch (const std::exception& e) {
    saved.SetStaticMember(false);
    _talSetDocVer(savedVersion);
    // Memory that ran out is told as such: the file may well be sound.
    const bool memory = dynamic_cast<const std::bad_alloc*>(&e) != nullptr;
    if (memory) plat::TellOutOfMemory();
    else Tell(project::kCannotRead, MB_OK);
    return false;
  }
  // The whole file was read: the project is the file's. Its soil table and
  // its path are taken without allocating, so that the project and its name
  // always go together (a save must never write the file's project over
  // the old file).
  TakeKyoudo(m_kyoudo, kyoudo);
  m_strProjectPath = std::move(pathHere);
  g_strProjectPath = std::move(pathShown);
  // Results the read cleared, or a display value it put back in range, are
  // the project's, not yet the file's: closing asks whether to save.
  SetProjectModified(m_caseArray.IsChangedOnRead() ? 1 : 0);
  try {
    BindDocumentsToCases();
    m_caseArray.SetEstyFile(&m_esty);
    m_caseArray.SetHanFile(&m_han);
    m_caseArray.TellRead();
    // The SERAC method is chosen only through the design-support link: its
    // cases become the standard method outside the link, each with the
    // message; in the link a project keeps them, as the link saved them.
    for (int i = 0; i < m_caseArray.GetSize() && !m_bLinkMode; ++i) {
      CCase* c = m_caseArray.GetCase(i);
      if (c->GetKohoType() != kKohoSerac) continue;
      c->SetKohoType(kKohoStandard);
      c->DefKouhou();
      AfxMessageBox(project::kSeracConverted, MB_OK);
    }
    if (!m_bLinkMode) AddToRecentFileList(path);
    TitleDocuments();
    SendMain(UM_UPDATE_TITLE);
    SendMain(UM_ACTIVATE_CASE, static_cast<WPARAM>(m_caseArray.GetActiveCaseId()));
    if (CCase* active = m_caseArray.GetActiveCasePtr()) active->SetCurShapeKind(1);
    SendMain(WM_COMMAND, ID_REDRAW_CASE);
  } catch (const std::bad_alloc&) {
    // The project is open; what shows it could not all be done, which is
    // told as such, never as an open that stopped.
    plat::TellOutOfMemory(project::kOpenedNotShown);
  }
  return true;
}

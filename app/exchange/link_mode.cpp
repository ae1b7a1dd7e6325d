// The link mode of the SERAC design-support system: its start from the
// request file, the transfer command and the result files written back into
// the exchange folder.
#include <filesystem>

#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "app/exchange/link_request.h"
#include "app/exchange/text_export.h"
#include "core/case/case.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/settings.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_messages.h"

namespace {

constexpr const char* kCopyTargetUsed = "コピー先のケースは既に使用されています。\nコピーを続行しますか？";
constexpr const char* kResultsErasedLink = "編集中のケース「%s」の計算結果が消去されます。\nよろしいですか？";
constexpr const char* kOnlyInLink = "SERAC設計支援システム専用の機能です";
constexpr const char* kTransferQuestion = "CAD出力を行います。\nデータが上書き保存されますが、よろしいですか？";
constexpr const char* kResultTxtFailed = "result.txtに書き込めませんでした。";
constexpr const char* kResultMarker = "result.txt";
constexpr const char* kNameOutsideFolder = "連携フォルダの外を指すファイル名は使用できません。";

bool IsRegularFile(const CString& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(path.str()), ec);
}

bool IsSlot(int i) { return i >= 0 && i < xchg::LinkState::kSlots; }

// The names of the request refused as leading out of the exchange folder.
void TellNamesOutside(const std::vector<CString>& refused) {
  CString names;
  for (const CString& name : refused) names += "\n" + name;
  AfxMessageBox(CString(kNameOutsideFolder) + names, MB_OK | MB_ICONEXCLAMATION);
}

// A path in the exchange folder as the request named it (without the
// folder); any other path as it is.
CString NameInFolder(const CString& folder, const CString& path) {
  const CString prefix = xchg::InFolder(folder, CString());
  if (!folder.IsEmpty() && path.GetLength() > prefix.GetLength() && path.Left(prefix.GetLength()) == prefix)
    return path.Mid(prefix.GetLength());
  return path;
}

}  // namespace

bool CTaluskApp::HasProjectPath() const {
  return !m_strProjectPath.IsEmpty() && !(m_strProjectPath == kUntitledProject);
}

void CTaluskApp::SetProjectPathForLink(const CString& path) {
  m_strProjectPath = path.IsEmpty() ? CString() : path;
  g_strProjectPath = m_strProjectPath.IsEmpty() ? CString(kUntitledProject) : m_strProjectPath;
}

void CTaluskApp::ResetLinkState() { xchg::ResetLinkState(m_link); }

void CTaluskApp::SetLinkMode(bool on) {
  m_link.link = on;
  m_bLinkMode = on;
}

void CTaluskApp::SetLinkFolder(const CString& folder) {
  CString f = folder;
  while (f.GetLength() > 1 && (f.Right(1) == "/" || f.Right(1) == "\\")) f = f.Left(f.GetLength() - 1);
  m_link.folder = f;
}

void CTaluskApp::SetRequestFileName(const CString& name) { m_link.requestFile = name; }

int CTaluskApp::ReadRequestFile() {
  const CString path = xchg::InFolder(m_link.folder, m_link.requestFile);
  if (!IsRegularFile(path)) return 0;
  CIniSettings ini(path);
  if (!ini.Load()) return 0;
  CString projectFile;
  const std::vector<CString> refused = xchg::ParseLinkRequest(ini, m_link, projectFile);
  SetProjectPathForLink(projectFile);
  if (!refused.empty()) {
    // The other side learns of it from an empty marker: no case written.
    TellNamesOutside(refused);
    WriteLinkResult(-1);
  }
  return 1;
}

CString CTaluskApp::LinkFile(const CString& name) const {
  // Checked again where it is used: a link made since the start may lead out.
  return xchg::StaysInFolder(m_link.folder, name) ? xchg::LinkPath(m_link.folder, name) : CString();
}

void CTaluskApp::ActivateLinkCase(int slot) {
  m_caseArray.SetActiveCaseId(slot);
  stage::SendMain(UM_ACTIVATE_CASE, static_cast<WPARAM>(slot), 0);
}

int CTaluskApp::ReadLinkRequest(const char* mode, const char* subMode, const char* folder, const char* requestFile) {
  if (m_bLinkStarted) return 1;
  m_bLinkStarted = true;
  const CString request = requestFile && *requestFile ? CString(requestFile) : CString(kRequestFileName);
  if (!mode || CString(mode) != "-pws") return 0;
  ResetLinkState();
  SetLinkMode(true);
  const CString sub = subMode ? CString(subMode) : CString();
  if (sub == "-new") {
    SetLinkFolder(folder ? CString(folder) : CString());
    SetRequestFileName(request);
    ReadRequestFile();
    const int slot = m_link.activeCase;
    if (IsSlot(slot)) {
      const CString xml = LinkFile(m_link.xml[slot]);
      if (!m_link.xml[slot].IsEmpty() && IsRegularFile(xml)) ReadCommonTerrainXmlDirect(xml, slot);
      ActivateLinkCase(slot);
    }
    for (int i = 0; i < m_caseArray.GetSize(); ++i) {
      if (CCase* c = m_caseArray.GetCase(i)) {
        c->SetKohoType(3);
        c->DefKouhou();
      }
    }
    if (HasProjectPath() && WriteProjectFile(m_strProjectPath)) WriteLinkResult(-1);
    return 1;
  }
  if (sub == "-load") {
    SetLinkFolder(folder ? CString(folder) : CString());
    SetRequestFileName(request);
    ReadRequestFile();
    if (HasProjectPath()) {
      if (IsRegularFile(m_strProjectPath))
        ReadProjectFile(m_strProjectPath);
      else
        SetProjectPathForLink(kUntitledProject);
    }
    const int slot = m_link.activeCase;
    if (!IsSlot(slot)) return 1;
    CCase* target = m_caseArray.GetCase(slot);
    bool copied = false;
    const int source = m_link.copySource;
    if (target && IsSlot(source) && source != slot) {
      if (!target->IsEmptyCase() && AfxMessageBox(kCopyTargetUsed, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return 0;
      CCase* from = m_caseArray.GetCase(source);
      if (from) {
        target->ClearData();
        *target = *from;
        target->CopyEnkoHokyoResult(from);
        target->SetCareAfterCopied();
        copied = true;
      }
    }
    const int m = m_link.upMode[slot];
    if (target && m != 0) {
      if (!copied && !target->IsEmptyCase() && m < 3 &&
          AfxMessageBox(Format(kResultsErasedLink, target->GetName().c_str()), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return 0;
      const CString xml = LinkFile(m_link.xml[slot]);
      if (!m_link.xml[slot].IsEmpty() && IsRegularFile(xml)) {
        if (m == 1) ReadCommonTerrainXmlDirect(xml, slot);
        if (m == 2) UpdateCommonTerrainXml(xml, slot, 0);
        if (m == 3) UpdateCommonTerrainXml(xml, slot, 1);
      }
    }
    ActivateLinkCase(slot);
    return 1;
  }
  return 1;
}

void CTaluskApp::TransferToSerac() {
  if (!m_link.link) {
    AfxMessageBox(kOnlyInLink, MB_OK);
    return;
  }
  if (AfxMessageBox(kTransferQuestion, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
  if (!HasProjectPath()) return;
  // The project file is checked again as the result names are: replaced by
  // a link since the start, it may lead out of the folder, and the save
  // would write through it.
  if (!xchg::StaysInFolder(m_link.folder, m_strProjectPath)) {
    TellNamesOutside({NameInFolder(m_link.folder, m_strProjectPath)});
    WriteLinkResult(-1);
    return;
  }
  if (!WriteProjectFile(m_strProjectPath)) return;
  WriteLinkResult(m_caseArray.GetActiveCaseId());
}

void CTaluskApp::WriteLinkResult(int slot) {
  // The marker names the slot only when every file of the slot was written:
  // a name refused at the start, or one that leads out of the folder now (a
  // link made since), or a file that could not be written leaves it empty.
  bool written = IsSlot(slot);
  if (IsSlot(slot)) {
    std::vector<CString> outside;
    for (CString* name : {&m_link.result[slot], &m_link.soil[slot]})
      if (!xchg::StaysInFolder(m_link.folder, *name)) {
        outside.push_back(*name);
        *name = CString();
        m_link.refused[slot] = true;
      }
    if (!outside.empty()) TellNamesOutside(outside);
    written = !m_link.refused[slot];
    bool unwritten = false;
    WriteCaseResultFile(slot, &unwritten);
    if (unwritten) written = false;
    if (!m_link.folder.IsEmpty() && !m_link.soil[slot].IsEmpty() &&
        !WriteCommonTerrainXmlDirect(LinkFile(m_link.soil[slot]), slot))
      written = false;
  }
  // The marker is always the last file written: the other side waits for it.
  const std::string marker = written ? std::to_string(slot) : std::string();
  if (!xchg::WriteExportText(LinkFile(kResultMarker), marker)) AfxMessageBox(kResultTxtFailed, MB_OK);
}

// The common terrain XML commands of the application: read into and write
// from the active case through the file dialogs, and the direct reads and
// write of a case slot that the link mode uses.
#include <filesystem>
#include <vector>

#include "app/application/talusk_app.h"
#include "app/document/talusk_doc.h"
#include "app/exchange/case_terrain_xml.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/result_inputs.h"
#include "core/geometry/library_globals.h"
#include "core/section/terrain_xml_document.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"
#include "stage/controller/stage_messages.h"

namespace {

constexpr const char* kResultsErased = "編集中のケース「%s」の計算結果が消去されます。\nよろしいですか？";
constexpr const char* kPointLimit = "KORVENTA で登録可能な座標データは%d点です。\n(超過分は読み込みません)";
constexpr const char* kCannotWriteTerrain = "ファイル %s を保存できませんでした。\n%s";
constexpr const char* kTerrainBaseName = "TAVIR共通地形データ";

CString CurrentFolder() {
  std::error_code ec;
  const auto here = std::filesystem::current_path(ec);
  return ec ? CString() : CString(here.string().c_str());
}

void SendTerrainRefresh() {
  stage::SendMain(WM_COMMAND, ID_REDRAW_CASE);
  stage::SendMain(UM_SET_MODIFIED, 1);
  stage::SendMain(UM_REFRESH_CASES, 0);
}

void TellPointLimit() { AfxMessageBox(Format(kPointLimit, xchg::kTerrainPointLimit), MB_OK); }

// Reads a file for a direct read: a file that cannot be opened is refused
// like one that is no terrain data (the document says so itself).
bool ReadTerrainFile(CZCmnStructure& doc, const CString& path) {
  try {
    return doc.ReadXMLDirect(path);
  } catch (const CFileException&) {
    return false;
  }
}

// Writes without a dialog; a file that cannot be written is told, never
// passed over in silence.
bool WriteTerrainOrTell(CZCmnStructure& doc, const CString& path) {
  try {
    doc.WriteXMLDirect(path);
    return true;
  } catch (const CFileException& e) {
    AfxMessageBox(Format(kCannotWriteTerrain, path.c_str(), e.what()), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
}

// The unit weight of water holds for every case: the other cases' results
// were worked with the one in force. Before a read that brings another one,
// the question about them; false on No (nothing is to be read).
bool OtherCasesTakeGammaW(CCaseArray& cases, const CCase* read, const CZCmnStructure& doc) {
  if (xchg::TerrainXmlGammaW(doc) == CCase::GetGammaW()) return true;
  std::vector<CCase*> others;
  for (int i = 0; i < cases.GetSize(); ++i)
    if (CCase* other = cases.GetCase(i); other && other != read) others.push_back(other);
  return ConfirmClearAfterChange(others, "水の単位体積重量", 1);
}

}  // namespace

int CTaluskApp::GetActiveStage() const {
  CTaluskDoc* doc = GetActiveDocument();
  CStageManage* manage = doc ? doc->GetStageManage() : nullptr;
  return manage ? manage->GetStage() : 0;
}

CCase* CTaluskApp::CaseOfSlot(int caseIndex) {
  if (caseIndex < 0 || caseIndex > 9) return m_caseArray.GetActiveCasePtr();
  return m_caseArray.GetCase(caseIndex);
}

void CTaluskApp::ReadCommonTerrainXml() {
  CCase* c = m_caseArray.GetActiveCasePtr();
  if (!c) return;
  if (!c->IsEmptyCase() &&
      AfxMessageBox(Format(kResultsErased, c->GetName().c_str()), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
    return;
  const int stage = GetActiveStage();
  // The file is chosen and read before the case is cleared: a cancelled
  // dialog or a refused file leaves the case as it was.
  CZCmnStructure doc;
  if (!doc.ReadXML(CurrentFolder(), AfxGetMainWnd())) return;
  if (!OtherCasesTakeGammaW(m_caseArray, c, doc)) return;
  CWaitCursor wait;
  c->ClearShapeResult();
  const xchg::TerrainReadResult r = xchg::ApplyTerrainXml(doc, *c, xchg::TerrainReadKind::Dialog, 0, stage);
  xchg::FinishTerrainRead(doc, *c, xchg::TerrainReadKind::Dialog, r);
  if (r.cut) TellPointLimit();
  SendTerrainRefresh();
}

void CTaluskApp::ReadCommonTerrainXmlDirect(const CString& path, int caseIndex) {
  CCase* c = CaseOfSlot(caseIndex);
  if (!c) return;
  CZCmnStructure doc;
  if (!ReadTerrainFile(doc, path)) return;
  if (!OtherCasesTakeGammaW(m_caseArray, c, doc)) return;
  CWaitCursor wait;
  c->ClearShapeResult();
  const xchg::TerrainReadResult r =
      xchg::ApplyTerrainXml(doc, *c, xchg::TerrainReadKind::Direct, 0, GetActiveStage());
  xchg::FinishTerrainRead(doc, *c, xchg::TerrainReadKind::Direct, r);
  if (r.cut) TellPointLimit();
  SendTerrainRefresh();
}

void CTaluskApp::UpdateCommonTerrainXml(const CString& path, int caseIndex, int keepLoads) {
  CCase* c = CaseOfSlot(caseIndex);
  if (!c) return;
  CZCmnStructure doc;
  if (!ReadTerrainFile(doc, path)) return;
  c->ClearLc(keepLoads);
  const xchg::TerrainReadResult r =
      xchg::ApplyTerrainXml(doc, *c, xchg::TerrainReadKind::Update, keepLoads, GetActiveStage());
  if (r.loadsRead > 0) c->EmptyAllResult(1);
  c->ChangeValidShape();
  if (r.cut) TellPointLimit();
  SendTerrainRefresh();
}

void CTaluskApp::WriteCommonTerrainXml(const CString& path) {
  CCase* c = m_caseArray.GetActiveCasePtr();
  if (!c) return;
  CZCmnStructure doc;
  {
    CWaitCursor wait;
    xchg::BuildTerrainXml(*c, doc, xchg::TerrainWriteKind::Dialog, GetActiveStage());
  }
  if (!path.IsEmpty()) {
    WriteTerrainOrTell(doc, path);
    return;
  }
  CString name = c->GetName();
  TranslateToSafeFileName(name);
  CString base = CurrentFolder();
  if (!base.IsEmpty()) base += "/";
  doc.WriteXML(base + kTerrainBaseName + "_" + name, AfxGetMainWnd());
}

bool CTaluskApp::WriteCommonTerrainXmlDirect(const CString& path, int caseIndex) {
  CCase* c = CaseOfSlot(caseIndex);
  if (!c) return false;
  CZCmnStructure doc;
  xchg::BuildTerrainXml(*c, doc, xchg::TerrainWriteKind::Direct, GetActiveStage());
  return WriteTerrainOrTell(doc, path);
}

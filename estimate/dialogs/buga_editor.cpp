#include "estimate/dialogs/buga_editor.h"

#include <algorithm>
#include <cmath>

#include "estimate/dialogs/buga_layout.h"
#include "estimate/dialogs/table_files.h"
#include "estimate/master/buga.h"
#include "estimate/master/master_file.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace bugaed {

void Exchange(CDialog& d, bool toTable, int id, int& value) {
  auto* e = d.Item<CZ_Edit>(id);
  if (!e) return;
  if (toTable) {
    const double v = e->GetValue();
    value = v == NO_VALUE ? -1 : static_cast<int>(std::lround(v));
  } else {
    e->SetValue(value == -1 ? NO_VALUE : static_cast<double>(value));
  }
}

void Exchange(CDialog& d, bool toTable, int id, double& value) {
  auto* e = d.Item<CZ_Edit>(id);
  if (!e) return;
  if (toTable) value = e->GetValue();
  else e->SetValue(value);
}

void ExchangeCell(CDialog& d, bool toTable, int grid, long col, long row, int& value, int empty) {
  auto* g = d.Item<CSpreadSheet60>(grid);
  if (!g) return;
  if (toTable) value = sheet::GetTextInt(*g, col, row, empty);
  else sheet::SetText(*g, col, row, value, empty);
}

void ExchangeCell(CDialog& d, bool toTable, int grid, long col, long row, double& value, int decimals) {
  auto* g = d.Item<CSpreadSheet60>(grid);
  if (!g) return;
  if (toTable) value = sheet::GetText(*g, col, row, NO_VALUE);
  else sheet::SetText(*g, col, row, value, decimals);
}

void ExchangeCellUnset(CDialog& d, bool toTable, int grid, long col, long row, int& value) {
  if (!toTable && value == sheet::kNoInt) {
    int none = -1;
    ExchangeCell(d, false, grid, col, row, none);
    return;
  }
  ExchangeCell(d, toTable, grid, col, row, value);
}

void ShowCell(CDialog& d, int grid, long col, long row, double value, int decimals) {
  if (auto* g = d.Item<CSpreadSheet60>(grid)) sheet::SetText(*g, col, row, value, decimals);
}

void SetSoilHeaders(CDialog& d, int grid, int count) {
  static const char* const kSoils[5] = {"粘性土\n砂質土", "礫質土", "玉石\n混じり土", "軟岩", "硬岩"};
  auto* g = d.Item<CSpreadSheet60>(grid);
  if (!g) return;
  for (int c = 0; c < count && c < 5; ++c) sheet::SetText(*g, c + 1, GRID_HEADER, CString(kSoils[c]));
}

void SetUnitHeader(CDialog& d, int grid, const char* text) {
  if (auto* g = d.Item<CSpreadSheet60>(grid)) sheet::SetText(*g, -999, GRID_HEADER, CString(text));
}

void Tint(CDialog& d, int grid, long col, long row, COLORREF colour) {
  if (auto* g = d.Item<CSpreadSheet60>(grid)) sheet::SetBackColor(*g, col, row, colour);
}

void LockCell(CDialog& d, int grid, long col, long row) {
  if (auto* g = d.Item<CSpreadSheet60>(grid)) {
    sheet::SetBackColor(*g, col, row, kLockedGrey);
    sheet::SetLock(*g, col, row, true);
  }
}

void BindEditorGrids(CDialog& d) {
  for (CControl* c : d.Controls()) {
    auto* g = dynamic_cast<CSpreadSheet60*>(c);
    if (!g) continue;
    g->Events().keyDown = [g](short* key, short) {
      if (*key != VK_DELETE) return;
      long c1 = 1, r1 = 1, c2 = 1, r2 = 1;
      sheet::GetRange(*g, &c1, &r1, &c2, &r2);
      // A locked cell is not the user's to empty.
      if (!sheet::GetLock(*g, c1, r1)) sheet::SetText(*g, c1, r1, CString());
    };
    g->Events().editError = [g](long col, long row, short error) {
      if (error == kEntryErrorEmpties) sheet::SetText(*g, col, row, CString());
    };
  }
}

void EnterMovesOn(CDialog& d, CWnd* focus) {
  if (dynamic_cast<CSpreadSheet60*>(focus)) return;
  if (auto* b = dynamic_cast<CButton*>(focus);
      b && (b->Kind() == CtlKind::PushButton || b->Kind() == CtlKind::DefPushButton)) {
    b->UserClick();
    return;
  }
  d.NextDlgCtrl();
}

}  // namespace bugaed

// ---- page ----

BOOL CBugaPageDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  bugaed::BindEditorGrids(*this);
  InitPage();
  if (m_pBuga) TransferData(false);
  return TRUE;
}

void CBugaPageDlg::OnEnterKey(CWnd* focus) {
  if (m_bEnterMovesOn) {
    bugaed::EnterMovesOn(*this, focus);
    return;
  }
  CDialog::OnEnterKey(focus);
}

// ---- host ----

CBugaEditorDlg::CBugaEditorDlg(UINT idd, int frameId, const char* resetQuestion, CWnd* parent)
    : CDialog(idd, parent), m_frameId(frameId), m_question(resetQuestion) {
  using namespace bugaed;
  On(BN_CLICKED, IDC_READ, [this] { OnRead(); });
  On(BN_CLICKED, IDC_SAVE, [this] { OnSave(); });
  On(BN_CLICKED, IDC_RESET, [this] { OnReset(); });
  On(BN_CLICKED, IDC_CLOSE, [this] { OnCancel(); });
  On(TCN_SELCHANGE, IDC_TAB, [this] { OnTabChange(); });
}

CBugaEditorDlg::~CBugaEditorDlg() { DestroyPages(); }

void CBugaEditorDlg::DestroyPages() {
  for (auto& page : m_pages)
    if (page && page->IsCreated()) page->DestroyWindow();
}

void CBugaEditorDlg::AddPage(std::unique_ptr<CBugaPageDlg> page, UINT pageId, const char* title) {
  m_pages.push_back(std::move(page));
  m_entries.push_back({pageId, title});
}

void CBugaEditorDlg::SetBugaPointer(CBuga* buga) {
  m_pBuga = buga;
  for (auto& page : m_pages) page->SetBugaPointer(buga);
}

BOOL CBugaEditorDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (auto* note = Item<CZ_Label>(bugaed::IDC_NOTE)) note->SetForeColor(RGB(255, 0, 0));
  if (m_pages.empty()) {
    bugaed::BindEditorGrids(*this);
    InitHost();
  } else {
    auto* tabs = Item<CTabCtrl>(bugaed::IDC_TAB);
    for (int i = 0; i < GetPageCount(); ++i)
      SetTabPage(m_pages[i].get(), tabs, m_entries[i].title, static_cast<int>(m_entries[i].id), i);
    const CRect place = GetDlgClientRect(this, m_frameId);
    for (auto& page : m_pages) page->MoveWindow(place, TRUE);
    tabs->SetCurSel(0);
    ShowPage();
  }
  TransferData(false);
  return TRUE;
}

void CBugaEditorDlg::ShowPage() {
  auto* tabs = Item<CTabCtrl>(bugaed::IDC_TAB);
  const int sel = tabs ? tabs->GetCurSel() : -1;
  for (int i = 0; i < GetPageCount(); ++i)
    if (i != sel) m_pages[i]->ShowWindow(SW_HIDE);
  if (CBugaPageDlg* page = GetPage(sel)) {
    page->ShowWindow(SW_SHOW);
    page->NextDlgCtrl();
  }
}

void CBugaEditorDlg::TransferData(bool toTable) {
  if (!m_pBuga) return;
  auto* setumei = Item<CZ_Edit>(bugaed::IDC_SETUMEI);
  if (toTable) {
    if (setumei) m_pBuga->Setumei = setumei->GetText();
  } else {
    if (setumei) setumei->SetText(m_pBuga->Setumei);
    SetDlgItemText(bugaed::IDC_FILE_NAME, m_pBuga->FileName);
  }
  if (m_pages.empty()) {
    TransferOwn(toTable);
    return;
  }
  for (auto& page : m_pages)
    if (page->IsCreated()) page->TransferData(toTable);
}

void CBugaEditorDlg::OnEnterKey(CWnd* focus) {
  if (m_pages.empty()) {
    bugaed::EnterMovesOn(*this, focus);
    return;
  }
  CDialog::OnEnterKey(focus);
}

bool CBugaEditorDlg::OnCtlColor(CWnd* ctl, COLORREF* background) {
  if (!ctl || ctl != GetDlgItem(bugaed::IDC_NOTE)) return false;
  *background = RGB(224, 224, 224);
  return true;
}

void CBugaEditorDlg::AfterRead(bool ok) {
  if (ok) TransferData(false);
}

void CBugaEditorDlg::OnRead() {
  if (!m_pBuga) return;
  const CString ext = m_pBuga->Extension();
  const CString path = talcost::ChooseTableFile(
      true, ext, talcost::BugaFileFilter(ext),
      talcost::ProposedFile(m_pBuga->PathName, m_pBuga->AppPath, m_pBuga->ProposedName()), this);
  if (path.IsEmpty()) return;
  std::string bytes;
  try {
    bytes = plat::ReadFileBytes(path);
  } catch (const CFileException&) {
    AfxMessageBox(Format("ファイル '%s' を開けませんでした。", path.c_str()), MB_OK);
    return;
  }
  if (bytes.empty()) {
    AfxMessageBox(talcost::kEmptyTableFile, MB_OK);
    return;
  }
  // The table's reader takes a file only whole; a refused one leaves it as it was.
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  bool ok = false;
  try {
    ok = m_pBuga->Serialize(ar) == 1;
  } catch (const CArchiveException&) {
    AfxMessageBox("ファイル形式が正しくありません。このファイルは読み込めませんでした。", MB_OK);
  }
  if (ok) {
    m_pBuga->FileName = talcost::FileNameOf(path);
    m_pBuga->PathName = path;
  }
  AfterRead(ok);
}

void CBugaEditorDlg::OnSave() {
  if (!m_pBuga) return;
  const CString ext = m_pBuga->Extension();
  const CString path = talcost::ChooseTableFile(
      false, ext, talcost::BugaFileFilter(ext),
      talcost::ProposedFile(m_pBuga->PathName, m_pBuga->AppPath, m_pBuga->ProposedName()), this);
  if (path.IsEmpty()) return;
  TransferData(true);
  if (!talcost::SaveMasterFile(path, *m_pBuga)) {
    // The old file stays; the editor stays open with its values.
    AfxMessageBox(Format("ファイル '%s' を保存できませんでした。", path.c_str()), MB_OK);
    return;
  }
  EndDialog(IDOK);
}

void CBugaEditorDlg::OnReset() {
  if (!m_pBuga) return;
  if (AfxMessageBox(m_question, MB_OKCANCEL) != IDOK) return;
  m_pBuga->InitData();
  AfterReset();
}

DialogTemplate BugaHostTemplate(UINT id, const char* caption, std::vector<ControlItem> own) {
  const CSize e = bugaed::Extent(own);
  const int cx = std::max<int>(e.cx + 7, 330), cy = e.cy + 28;
  std::vector<ControlItem> all = BugaHostControls(cx, cy, 0);
  all.insert(all.end() - 4, own.begin(), own.end());
  return {id, caption, cx, cy, all};
}

DialogTemplate BugaTabHostTemplate(UINT id, const char* caption, int frameId, int pageCx, int pageCy, int pageTop,
                                   std::vector<ControlItem> notes) {
  const int cx = pageCx + 14, cy = pageTop + pageCy + 26;
  std::vector<ControlItem> all = BugaHostControls(cx, cy, frameId, pageCx, pageCy, pageTop);
  all.insert(all.end() - 4, notes.begin(), notes.end());
  return {id, caption, cx, cy, all};
}

std::vector<ControlItem> BugaHostControls(int cx, int cy, int frameId, int pageCx, int pageCy, int pageTop) {
  using namespace bugaed;
  std::vector<ControlItem> v = {
      {CtlKind::Static, -1, "ファイルの説明", 7, 8, 56, 9},
      {CtlKind::NumEdit, IDC_SETUMEI, "", 66, 6, 200, 12, WS_TABSTOP, {.textMode = true}},
      {CtlKind::Static, -1, "ファイル名", 7, 23, 56, 9},
      {CtlKind::Static, IDC_FILE_NAME, "ファイル名", 66, 23, 200, 9, SS_SUNKEN},
      {CtlKind::PushButton, IDC_READ, "．．．", 270, 21, 24, 13, WS_TABSTOP},
  };
  if (frameId) {
    v.push_back({CtlKind::Tab, IDC_TAB, "Tab1", 5, pageTop - 15, pageCx + 4, pageCy + 17, WS_TABSTOP});
    v.push_back({CtlKind::Static, frameId, "", 7, pageTop, pageCx, pageCy, WS_HIDDEN});
  }
  const int y = cy - 20;
  v.push_back({CtlKind::PushButton, IDC_RESET, "初期値に戻す", 7, y, 60, 14, WS_TABSTOP});
  const CString note = "※データを変更した場合は保存してください。";
  v.push_back({CtlKind::Label, IDC_NOTE, note, 72, y + 3, TextWidth(note), 9});
  v.push_back({CtlKind::PushButton, IDC_SAVE, "保存して閉じる", cx - 132, y, 70, 14, WS_TABSTOP});
  v.push_back({CtlKind::PushButton, IDC_CLOSE, "閉じる", cx - 57, y, 50, 14, WS_TABSTOP});
  return v;
}

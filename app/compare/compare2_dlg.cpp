/*
 * Runs the Type 2 comparison dialog, which shows the six slots of the comparison record through
 * three display columns. ColumnSlot maps a column to its slot from m_nPage, so the combo boxes,
 * captions and pictures follow that one value. Case, mark, title and stage changes go into the
 * record at once, but the grid's texts stay in the grid until GetGridTexts collects them, which
 * has to happen before the page changes or the dialog closes. A copy taken at opening serves to
 * tell whether anything changed.
 */
#include "app/compare/compare2_dlg.h"

#include "app/compare/compare_values.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/geometry/library_globals.h"
#include "platform/core/dc.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/output/sekkei_point_dlg.h"

namespace {
using Cmp2 = CCaseCompare2Dlg;

const int kCmp2CaseCombo[3] = {Cmp2::IDC_CASE1, Cmp2::IDC_CASE2, Cmp2::IDC_CASE3};
const int kCmp2MarkCombo[3] = {Cmp2::IDC_MARK1, Cmp2::IDC_MARK2, Cmp2::IDC_MARK3};
const int kCmp2Frame[3] = {Cmp2::IDC_FRAME1, Cmp2::IDC_FRAME2, Cmp2::IDC_FRAME3};
const int kCmp2Caption[3] = {Cmp2::IDC_CAPTION1, Cmp2::IDC_CAPTION2, Cmp2::IDC_CAPTION3};

// The grid's rows as the template gives them: headings and heights (points).
const char* const kCmp2RowHeadings[CCaseCompare::kNoteRows] = {"工法概要", "施工性", "景観／環境", "対策性能", "実績"};

GridColumn Cmp2TextColumn() { return {.heading = "", .width = 31, .type = GRID_TYPE_EDIT, .hAlign = GRID_ALIGN_LEFT}; }

// Each text entry gives column, row and heading: column 0 is the row header and row 0 the header
// row, so the note rows are grid rows 1 to 5.
const GridDesign kCmp2Texts = {
    .rows = CCaseCompare::kNoteRows,
    .columns = {Cmp2TextColumn(), Cmp2TextColumn(), Cmp2TextColumn()},
    .headerRows = 1,
    .rowHeaderCols = 1,
    .rowNumbers = false,
    .rowHeaderWidth = 10,
    .texts = {{0, 1, kCmp2RowHeadings[0]}, {0, 2, kCmp2RowHeadings[1]}, {0, 3, kCmp2RowHeadings[2]}, {0, 4, kCmp2RowHeadings[3]},
              {0, 5, kCmp2RowHeadings[4]}},
    .rowHeights = {42, 42.27, 42.27, 42.27, 30},
};

std::vector<ControlItem> Cmp2Controls() {
  // WS_GROUP on the first button of each pair keeps the stage and page radios apart; without it on
  // ページ1 all four would exclude one another.
  std::vector<ControlItem> c = {
      {CtlKind::Static, -1, "タイトル", 7, 9, 30, 9},
      {CtlKind::Edit, Cmp2::IDC_TITLE, "", 40, 7, 286, 13, WS_TABSTOP},
      {CtlKind::GroupBox, -1, "表示断面", 332, 1, 98, 24},
      {CtlKind::RadioButton, Cmp2::IDC_STAGE2, "ステージ2", 336, 11, 46, 10, WS_GROUP | WS_TABSTOP},
      {CtlKind::RadioButton, Cmp2::IDC_STAGE3, "ステージ3", 382, 11, 46, 10},
      {CtlKind::GroupBox, -1, "ページ切り替え", 434, 1, 90, 24},
      {CtlKind::RadioButton, Cmp2::IDC_PAGE1, "ページ1", 440, 11, 40, 10, WS_GROUP | WS_TABSTOP},
      {CtlKind::RadioButton, Cmp2::IDC_PAGE2, "ページ2", 482, 11, 40, 10},
  };
  // The columns are 154 apart, starting at 62 to leave room for the row headings: the third stands
  // at 62 + 2 * 154 = 370.
  for (int n = 0; n < 3; ++n) {
    const int x = 62 + n * 154;
    c.push_back({CtlKind::Static, kCmp2Caption[n], Format("第%d案", n + 1), x, 32, 28, 9});
    c.push_back({CtlKind::ComboList, kCmp2CaseCombo[n], "", x + 30, 30, 120, 120, WS_TABSTOP});
    c.push_back({CtlKind::Picture, kCmp2Frame[n], "", x, 46, 150, 104});
    c.push_back({CtlKind::Static, -1, "判定：", x + 70, 350, 24, 9});
    c.push_back({CtlKind::ComboList, kCmp2MarkCombo[n], "", x + 96, 348, 54, 80, WS_TABSTOP});
  }
  c.push_back({CtlKind::Grid, Cmp2::IDC_GRID, "", 7, 154, 517, 190, WS_TABSTOP, {}, &kCmp2Texts});
  c.push_back({CtlKind::Edit, Cmp2::IDC_WEB, "", 7, 366, 517, 90, ES_MULTILINE | ES_READONLY});
  c.push_back({CtlKind::CheckBox, Cmp2::IDC_WEB_REF, "Webページへの参照を有効にする", 7, 464, 130, 10, WS_TABSTOP});
  c.push_back({CtlKind::CheckBox, Cmp2::IDC_A3, "A3横で改ページプレビューする", 142, 464, 130, 10, WS_TABSTOP});
  c.push_back({CtlKind::PushButton, Cmp2::IDC_EXCEL, "Excel出力", 398, 462, 60, 15, WS_TABSTOP});
  c.push_back({CtlKind::PushButton, IDCANCEL, "閉じる", 464, 462, 60, 15, WS_TABSTOP});
  return c;
}
const DialogTemplate kCompare2 = {Cmp2::IDD, "比較表 Type2", 531, 485, Cmp2Controls()};
const plat::DialogTemplateRegistrar kCmp2Registered(kCompare2);
}  // namespace

// The handlers take display columns counted from 1, hence n + 1; the control tables are indexed
// from 0.
CCaseCompare2Dlg::CCaseCompare2Dlg(CWnd* parent) : CDialog(IDD, parent) {
  for (int n = 0; n < 3; ++n) {
    On(CBN_SELCHANGE, kCmp2CaseCombo[n], [this, n] { OnSelchangeCase(n + 1); });
    On(CBN_SELCHANGE, kCmp2MarkCombo[n], [this, n] { OnSelchangeMark(n + 1); });
  }
  On(EN_CHANGE, IDC_TITLE, [this] { OnChangeTitle(); });
  On(BN_CLICKED, IDC_PAGE1, [this] { OnPageRadio(); });
  On(BN_CLICKED, IDC_PAGE2, [this] { OnPageRadio(); });
  On(BN_CLICKED, IDC_STAGE2, [this] { OnStageRadio(); });
  On(BN_CLICKED, IDC_STAGE3, [this] { OnStageRadio(); });
  On(BN_CLICKED, IDC_WEB_REF, [this] { OnWebRefCheck(); });
  On(BN_CLICKED, IDC_EXCEL, [this] { OnExcelOutput(); });
}

CCaseCompare2Dlg::~CCaseCompare2Dlg() = default;

void CCaseCompare2Dlg::SetCaseArray(CCaseArray* cases) {
  m_pCases = cases;
  m_pCompare = cases ? cases->GetCaseCompare() : nullptr;
}

void CCaseCompare2Dlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Radio(pDX, IDC_PAGE1, m_nPageRadio);
  DDX_Radio(pDX, IDC_STAGE2, m_nStageRadio);
  DDX_Check(pDX, IDC_WEB_REF, m_bWebRef);
  DDX_Check(pDX, IDC_A3, m_bA3);
}

BOOL CCaseCompare2Dlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_pCompare) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  // The page is set before the combo boxes are filled, since InitCombos picks their selections
  // through ColumnSlot.
  m_nPage = 0;
  m_nPageRadio = 0;
  InitCombos();
  SetGridTexts(m_nPage);
  SetDlgItemText(IDC_TITLE, m_pCompare->m_title);
  m_nStageRadio = m_pCompare->m_showStage == 1 ? 1 : 0;
  NavigateWebPane();
  // Taken before the user can edit anything; IsChanged measures every later edit against it.
  m_opened = *m_pCompare;
  UpdateData(FALSE);
  return TRUE;
}

// The case comes from the combo box, so after a page change the selections must be set before the
// frame is painted. Entry 0 and an empty selection give null.
CCase* CCaseCompare2Dlg::ColumnCase(int column) const {
  const int sel = Item<CComboBox>(kCmp2CaseCombo[column - 1])->GetCurSel();
  return sel >= 1 && m_pCases ? m_pCases->GetCase(sel - 1) : nullptr;
}

void CCaseCompare2Dlg::InitCombos() {
  for (int n = 1; n <= 3; ++n) {
    const int slot = ColumnSlot(n);
    CComboBox* cases = Item<CComboBox>(kCmp2CaseCombo[n - 1]);
    cases->ResetContent();
    cases->AddString(" - 比較案なし");
    for (int i = 0; i < m_pCases->GetSize(); ++i) cases->AddString(Format("%2d %s", i + 1, m_pCases->GetCase(i)->GetName().c_str()));
    // Case numbers and marks are stored from 0 with -1 for none, while entry 0 of each list is the
    // blank choice; hence the plus one here and the minus one in the change handlers.
    cases->SetCurSel(m_pCompare->m_caseNo[slot] + 1);
    CComboBox* marks = Item<CComboBox>(kCmp2MarkCombo[n - 1]);
    marks->ResetContent();
    marks->AddString(" ");
    for (int m = 0; m < CCaseCompare::GetMarkNum(); ++m) marks->AddString("  " + CCaseCompare::MarkStr(m));
    marks->SetCurSel(m_pCompare->m_mark[slot] + 1);
  }
}

// The lists are the same on both pages, so only the selections move. Setting a selection from code
// sends no CBN_SELCHANGE in Windows, so the record is not written back and the frames have to be
// invalidated here.
void CCaseCompare2Dlg::SelectPageCombos() {
  for (int n = 1; n <= 3; ++n) {
    const int slot = ColumnSlot(n);
    Item<CComboBox>(kCmp2CaseCombo[n - 1])->SetCurSel(m_pCompare->m_caseNo[slot] + 1);
    Item<CComboBox>(kCmp2MarkCombo[n - 1])->SetCurSel(m_pCompare->m_mark[slot] + 1);
    InvalidateFrame(n);
  }
}

// The note index is computed from the page argument: column 2 on page 1 is slot 2 - 1 + 3 = 4.
// Note row r sits in grid row r + 1, below the header.
void CCaseCompare2Dlg::SetGridTexts(int page) {
  for (int n = 1; n <= 3; ++n)
    for (int r = 0; r < CCaseCompare::kNoteRows; ++r)
      sheet::SetText(m_grid, n, r + 1, m_pCompare->m_note[r][n - 1 + 3 * page]);
}

// The page passed must be the one the grid is showing; any other would overwrite the notes of the
// wrong three slots.
void CCaseCompare2Dlg::GetGridTexts(int page) {
  if (!m_pCompare) return;
  for (int n = 1; n <= 3; ++n)
    for (int r = 0; r < CCaseCompare::kNoteRows; ++r)
      m_pCompare->m_note[r][n - 1 + 3 * page] = sheet::GetTextStr(m_grid, n, r + 1);
}

// Captions count from 1 across both pages: column 1 on page 1 is slot 3 and reads 第4案.
void CCaseCompare2Dlg::SetCaseLabels() {
  for (int n = 1; n <= 3; ++n) SetDlgItemText(kCmp2Caption[n - 1], Format("第%d案", ColumnSlot(n) + 1));
}

void CCaseCompare2Dlg::InvalidateFrame(int column) {
  if (CWnd* frame = GetDlgItem(kCmp2Frame[column - 1])) frame->Invalidate(TRUE);
}

void CCaseCompare2Dlg::DrawCasePicture(int column, CDC* dc, const CRect& rc) {
  CCase* c = ColumnCase(column);
  dc->FillSolidRect(&rc, c ? RGB(255, 255, 255) : kEmptyFrame);
  compare::DrawCaseTo(dc, rc, c, GetDlgItem(kCmp2Frame[column - 1]), kMargin, 0, m_pCompare->m_showStage);
}

void CCaseCompare2Dlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  for (int n = 1; n <= 3; ++n) {
    if (id != kCmp2Frame[n - 1]) continue;
    DrawCasePicture(n, dis->pDC, dis->rcItem);
    return;
  }
  CDialog::OnDrawItem(id, dis);
}

void CCaseCompare2Dlg::NavigateWebPane() {
  // The program runs offline: the connection test to the comparison page
  // never succeeds, so an enabled reference shows the local error page.
  const char* page = m_bWebRef ? "indexErr.htm" : "indexOff.htm";
  m_strWebPage = _GetAppPath() + "htmFiles/" + page;
  SetDlgItemText(IDC_WEB, LocalPageText(m_strWebPage));
}

void CCaseCompare2Dlg::OnSelchangeCase(int column) {
  m_pCompare->m_caseNo[ColumnSlot(column)] = Item<CComboBox>(kCmp2CaseCombo[column - 1])->GetCurSel() - 1;
  InvalidateFrame(column);
}

void CCaseCompare2Dlg::OnSelchangeMark(int column) {
  m_pCompare->m_mark[ColumnSlot(column)] = Item<CComboBox>(kCmp2MarkCombo[column - 1])->GetCurSel() - 1;
}

void CCaseCompare2Dlg::OnChangeTitle() { m_pCompare->m_title = GetDlgItemText(IDC_TITLE); }

void CCaseCompare2Dlg::OnPageRadio() {
  UpdateData(TRUE);
  if (m_nPageRadio == m_nPage) return;
  // The grid still holds the old page's texts, so they are stored before m_nPage changes. Going
  // from page 0 to page 1, column 1 is saved to slot 0 and then loaded from slot 3. After the
  // switch, captions, selections and texts all follow the new page.
  GetGridTexts(m_nPage);
  m_nPage = m_nPageRadio;
  SetCaseLabels();
  SelectPageCombos();
  SetGridTexts(m_nPage);
  UpdateData(FALSE);
}

void CCaseCompare2Dlg::OnStageRadio() {
  UpdateData(TRUE);
  if (m_nStageRadio == m_pCompare->m_showStage) return;
  m_pCompare->m_showStage = m_nStageRadio;
  // Rewrites the same case numbers in order to invalidate the three visible frames. The other page
  // needs nothing now, as SelectPageCombos invalidates the frames when it is shown.
  for (int n = 1; n <= 3; ++n) OnSelchangeCase(n);
}

void CCaseCompare2Dlg::OnWebRefCheck() {
  // Brings the check box into m_bWebRef, which NavigateWebPane reads.
  UpdateData(TRUE);
  NavigateWebPane();
}

// Needs a record, which OnCancel checks first. All six slots are compared, including those of the
// page not shown, and unlike in the Type 1 dialog the notes count too.
bool CCaseCompare2Dlg::IsChanged() const {
  const CCaseCompare& a = *m_pCompare;
  const CCaseCompare& b = m_opened;
  if (a.m_title != b.m_title || a.m_showStage != b.m_showStage) return true;
  for (int s = 0; s < CCaseCompare::kAlternatives; ++s) {
    if (a.m_caseNo[s] != b.m_caseNo[s] || a.m_mark[s] != b.m_mark[s]) return true;
    for (int r = 0; r < CCaseCompare::kNoteRows; ++r)
      if (a.m_note[r][s] != b.m_note[r][s]) return true;
  }
  return false;
}

void CCaseCompare2Dlg::OnCancel() {
  if (m_pCompare) {
    // Collects the texts of the visible page first; otherwise notes typed since the last page
    // change would be neither stored nor noticed by IsChanged. Nothing is rolled back, though the
    // button's id is IDCANCEL.
    GetGridTexts(m_nPage);
    if (IsChanged())
      if (CWnd* main = AfxGetMainWnd()) main->SendMessage(UM_SET_MODIFIED, 1, 0);
  }
  EndDialog(IDCANCEL);
}

void ShowCompare2Dlg(CCaseArray* cases) {
  CCaseCompare2Dlg dlg;
  dlg.SetCaseArray(cases);
  dlg.DoModal();
}

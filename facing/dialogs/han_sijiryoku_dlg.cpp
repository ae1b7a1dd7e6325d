/*
 * Shows reference tables of allowable ground bearing capacity from two sources, either to edit
 * them or to pick one value. SetData takes a working copy of the database, and the grid shows one
 * source's table from that copy. When editing, the grid is saved back into the copy before another
 * source is loaded, and OK writes the whole copy to the caller's database. When picking, the grid
 * is locked and OK puts the value of the active cell into m_dValue.
 */
#include "facing/dialogs/han_sijiryoku_dlg.h"

#include "facing/dialogs/han_explain_dlgs.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using HanSijiryokuDlgT = CHanSijiryokuDlg;

GridColumn SijiNumber(const char* heading) {
  return {.heading = heading, .width = 9, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = 0.0, .max = 99999.9999,
          .hAlign = GRID_ALIGN_RIGHT};
}
GridColumn SijiText(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_EDIT, .maxLen = 30, .hAlign = GRID_ALIGN_CENTER};
}
// The two row header columns give the ground group (-1000) and its state (-999); the group spans
// cover 3, 2, 2 and 3 rows, ten in all. Row r shows entry r - 1 of a source's table, so the labels
// must keep the order of the stored data. Columns 3 and 4 share one upper heading, which is why
// the heading of column 4 is empty.
const GridDesign kSijiGrid = {
    .rows = CHanDBWaku::kRows,
    .columns = {SijiNumber("常時\n(kN/m2)"), SijiNumber("地震時\n(kN/m2)"), SijiText("目安とする値", 9),
                SijiText("", 12)},
    .headerRows = 2,
    .rowHeaderCols = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 12,
    .texts = {{3, -999, "N値"}, {4, -999, "一軸圧縮強度\n(kN/m2)"},
              {-1000, 1, "岩盤"}, {-1000, 4, "れき層"}, {-1000, 6, "砂質\n地盤"}, {-1000, 8, "粘性土\n地盤"},
              {-999, 1, "亀裂の少ない均一な硬岩"}, {-999, 2, "亀裂の多い硬岩"}, {-999, 3, "軟岩・土丹"},
              {-999, 4, "密実なもの"}, {-999, 5, "密実でないもの"}, {-999, 6, "密なもの"}, {-999, 7, "中位なもの"},
              {-999, 8, "非常に硬いもの"}, {-999, 9, "硬いもの"}, {-999, 10, "中位のもの"}},
    .spans = {{-1000, 1, 1, 3}, {-1000, 4, 1, 2}, {-1000, 6, 1, 2}, {-1000, 8, 1, 3}, {3, -1000, 2, 1},
              {1, -1000, 1, 2}, {2, -1000, 1, 2}},
};

// The explanation button and the note on doubling start hidden; OnInitDialog reveals them for
// certain uses of the picking mode.
const DialogTemplate kSijiTemplate = {
    HanSijiryokuDlgT::IDD, "参考値：　地盤の許容支持力", 380, 250,
    {
        {CtlKind::Static, -1, "出典", 7, 9, 20, 9},
        {CtlKind::ComboList, HanSijiryokuDlgT::IDC_SOURCE, "", 30, 7, 180, 80, WS_TABSTOP},
        {CtlKind::PushButton, HanSijiryokuDlgT::IDC_EXPLAIN, "解説", 323, 7, 50, 14, WS_TABSTOP | WS_HIDDEN},
        {CtlKind::Label, HanSijiryokuDlgT::IDC_SOURCE_TEXT, "", 7, 25, 366, 20},
        {CtlKind::Grid, HanSijiryokuDlgT::IDC_GRID, "", 7, 48, 366, 166, WS_TABSTOP, {}, &kSijiGrid},
        {CtlKind::Static, HanSijiryokuDlgT::IDC_NOTE, "※ 参考値×2倍で代入します。", 7, 220, 150, 9, WS_HIDDEN},
        {CtlKind::PushButton, HanSijiryokuDlgT::IDC_RESET, "初期値に戻す", 7, 230, 60, 15, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 265, 230, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 323, 230, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSijiRegistered(kSijiTemplate);
}  // namespace

CHanSijiryokuDlg::CHanSijiryokuDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_SOURCE, &HanSijiryokuDlgT::OnSourceChange);
  On(BN_CLICKED, IDC_RESET, &HanSijiryokuDlgT::OnReset);
  On(BN_CLICKED, IDC_EXPLAIN, &HanSijiryokuDlgT::OnExplain);
}

void CHanSijiryokuDlg::SetData(CHanDBWaku* db, BOOL select, int table) {
  m_pDB = db;
  // Edits go to this copy, so cancelling leaves the caller's database unchanged. The pointer is
  // kept for writing back on OK and must stay valid until then.
  if (db) m_DB = *db;
  m_bSelect = select;
  // The number is used as an index into the tables, so one outside the range becomes the first
  // source.
  m_nTable = table >= 0 && table < CHanDBWaku::kSijiryokuSources ? table : 0;
}

void CHanSijiryokuDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_CBIndex(pDX, IDC_SOURCE, m_nTable);
  DDX_Text(pDX, IDC_SOURCE_TEXT, m_strSource);
}

BOOL CHanSijiryokuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* combo = Item<CComboBox>(IDC_SOURCE);
  // The position in the list is the table index, so the names must be added in the order of
  // m_Sijiryoku.
  combo->AddString("グラウンドアンカー設計・施工要領");
  combo->AddString("道路土工－擁壁工指針");
  combo->SetCurSel(m_nTable);
  ApplySource();
  LoadTable(m_nTable);
  if (m_bSelect) {
    // Cleared first, so after a cancel m_dValue still says that nothing was picked.
    m_dValue = NO_VALUE;
    sheet::SetLock(m_grid, 1, 1, m_grid.GetMaxCols(), m_grid.GetMaxRows(), true);
    GetDlgItem(IDC_RESET)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDOK, "代入");
    if (m_nNijiID == 16 || m_nNijiID == 15) {
      GetDlgItem(IDC_EXPLAIN)->ShowWindow(SW_SHOW);
      GetDlgItem(IDC_NOTE)->ShowWindow(SW_SHOW);
      // The factor is only recorded here; m_dValue receives the table figure without the doubling.
      m_dFactor = 2.0;
    }
  }
  m_grid.SetFocus();
  return TRUE;
}

// Sets the source text and the unit in the heading of column 4, which is N/mm2 for the first
// source and kN/m2 for the second. The cell texts are not converted. UpdateData(FALSE) also sets
// the combo box from m_nTable, so m_nTable must be up to date before the call.
void CHanSijiryokuDlg::ApplySource() {
  if (m_nTable == 0) {
    m_strSource = "グラウンドアンカー設計・施工要領\n東・中・西日本高速道路株式会社　平成19年8月 P.83";
    sheet::SetText(m_grid, 4, -999, CString("一軸圧縮強度\n(N/mm2)"));
  } else {
    m_strSource = "道路土工－擁壁工指針\n(社)日本道路協会　平成24年7月 P.69";
    sheet::SetText(m_grid, 4, -999, CString("一軸圧縮強度\n(kN/m2)"));
  }
  UpdateData(FALSE);
}

void CHanSijiryokuDlg::LoadTable(int table) {
  for (int i = 0; i < CHanDBWaku::kRows; ++i) {
    const CDataSijiryoku& d = m_DB.m_Sijiryoku[table][i];
    const long r = i + 1;
    sheet::SetText(m_grid, 1, r, d.m_dJouji, 4);
    sheet::SetText(m_grid, 2, r, d.m_dJisin, 4);
    sheet::SetText(m_grid, 3, r, d.m_strN);
    sheet::SetText(m_grid, 4, r, d.m_strQu);
  }
}

// The reverse of LoadTable, with the same column order. The argument must be the table now in the
// grid, or one source's figures would overwrite the other's.
void CHanSijiryokuDlg::SaveTable(int table) {
  for (int i = 0; i < CHanDBWaku::kRows; ++i) {
    CDataSijiryoku& d = m_DB.m_Sijiryoku[table][i];
    const long r = i + 1;
    d.m_dJouji = sheet::GetText(m_grid, 1, r);
    d.m_dJisin = sheet::GetText(m_grid, 2, r);
    d.m_strN = sheet::GetTextStr(m_grid, 3, r);
    d.m_strQu = sheet::GetTextStr(m_grid, 4, r);
  }
}

void CHanSijiryokuDlg::OnSourceChange() {
  // This must come before UpdateData(TRUE): until then m_nTable still names the table in the grid,
  // and afterwards it names the newly chosen one. In picking mode the grid is locked, so there is
  // nothing to save.
  if (!m_bSelect) SaveTable(m_nTable);
  UpdateData(TRUE);
  // No selection in the combo box gives -1, which would index outside the tables.
  if (m_nTable < 0 || m_nTable >= CHanDBWaku::kSijiryokuSources) m_nTable = 0;
  ApplySource();
  LoadTable(m_nTable);
}

void CHanSijiryokuDlg::OnReset() {
  if (AfxMessageBox("地盤の許容支持力を出荷時の初期値に戻します。\nよろしいですか？", MB_OKCANCEL) != IDOK) return;
  // Resets the working copy alone, so a later cancel still keeps the caller's figures. The grid is
  // deliberately not saved first, as its contents are being discarded, and the display returns to
  // the first source.
  m_DB.InitSijiryoku();
  m_nTable = 0;
  Item<CComboBox>(IDC_SOURCE)->SetCurSel(0);
  ApplySource();
  LoadTable(0);
}

void CHanSijiryokuDlg::OnExplain() {
  if (m_nNijiID == 16) {
    CHanKaisetuUtnSijiDlg dlg(this);
    dlg.DoModal();
  } else if (m_nNijiID == 15) {
    CHanKaisetuPsnSijiDlg dlg(this);
    dlg.DoModal();
  }
}

void CHanSijiryokuDlg::OnOK() {
  if (!m_bSelect) {
    // Saves the table on screen; the other one was saved when the user switched away from it. The
    // complete copy then replaces the caller's data, if a database was given.
    SaveTable(m_nTable);
    if (m_pDB) *m_pDB = m_DB;
    EndDialog(IDOK);
    return;
  }
  const long col = m_grid.GetActiveCol();
  const long row = m_grid.GetActiveRow();
  // A pick must be in one of the two capacity columns, normal or earthquake; the guide values in
  // columns 3 and 4 are refused and the dialog stays open.
  if ((col != 1 && col != 2) || row < 1 || row > CHanDBWaku::kRows) {
    AfxMessageBox("地盤の許容支持力が選択されていません。", MB_OK);
    return;
  }
  // Grid rows count from 1 and the table from 0: column 2 in row 4 gives m_dJisin of entry 3.
  const CDataSijiryoku& d = m_DB.m_Sijiryoku[m_nTable][row - 1];
  m_dValue = col == 1 ? d.m_dJouji : d.m_dJisin;
  EndDialog(IDOK);
}

/*
 * Fills three modal pickers from a borrowed terrain object and hands the chosen entry back through
 * public members. Each OnInitDialog resets the results to NO_VALUE, sizes the grid to the
 * terrain's list and writes one row per entry, so grid row r stands for list index r - 1. Each
 * OnOK turns the active row back into that index and copies the stored values, not the rounded
 * cell text. SetData has to run before the dialog opens, as the grid is filled just once. OK
 * without an active data row still ends with IDOK and leaves NO_VALUE, so a caller must test the
 * values.
 */
#include "facing/dialogs/han_ref_tikei_dlgs.h"

#include "facing/check/han_tikei.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
GridColumn TikeiText(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true};
}
GridColumn TikeiNumber(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}
// Starts with no rows because the count is known only in OnInitDialog. The spans are column, row,
// columns, rows: the name heading covers both header rows, and the gradient heading in column 2
// stretches over the 1：N and angle columns, whose own headings stand in row -999.
const GridDesign kKoubaiGrid = {
    .rows = 0,
    .columns = {TikeiText("配置のり面", 16), TikeiNumber("1：N", 8), TikeiNumber("角度(°)", 8)},
    .headerRows = 2,
    .texts = {{1, -999, ""}, {2, -1000, "のり面の勾配"}, {2, -999, "1：N"}, {3, -999, "角度(°)"}},
    .spans = {{1, -1000, 1, 2}, {2, -1000, 2, 1}},
    .operationMode = GRID_OP_ROW,
};
const GridDesign kTisoGrid = {
    .rows = 0,
    .columns = {TikeiText("地層名", 16), TikeiNumber("", 9), TikeiNumber("", 9), TikeiNumber("", 9)},
    .operationMode = GRID_OP_ROW,
};
// Column 2 carries no text in the data rows; it is only coloured. The headings left blank here are
// written by OnInitDialog, by column number, so a moved column must be moved there too.
const GridDesign kTisoGammaGrid = {
    .rows = 0,
    .columns = {TikeiText("地層名", 14), TikeiText("", 4), TikeiText("", 12), TikeiNumber("", 9),
                TikeiNumber("", 9)},
    .operationMode = GRID_OP_ROW,
};

const DialogTemplate kKoubaiTemplate = {
    CHanRefKoubaiDlg::IDD, "のり面の勾配", 200, 150,
    {
        {CtlKind::Grid, CHanRefKoubaiDlg::IDC_GRID, "", 7, 7, 186, 112, WS_TABSTOP, {}, &kKoubaiGrid},
        {CtlKind::DefPushButton, IDOK, "代入", 85, 128, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 143, 128, 50, 15, WS_TABSTOP},
    }};
// Objects of one source file are constructed in the order of their definitions, so the registrar
// has to stay below its template, and the template below its grid design.
const plat::DialogTemplateRegistrar kKoubaiRegistered(kKoubaiTemplate);

const DialogTemplate kTisoTemplate = {
    CHanRefTisoDlg::IDD, "地層値", 240, 150,
    {
        {CtlKind::Grid, CHanRefTisoDlg::IDC_GRID, "", 7, 7, 226, 112, WS_TABSTOP, {}, &kTisoGrid},
        {CtlKind::DefPushButton, IDOK, "代入", 125, 128, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 183, 128, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kTisoRegistered(kTisoTemplate);

// WS_GROUP on the wet button opens the radio group and WS_GROUP on the OK button closes it.
// DDX_Radio counts the buttons in between, which gives wet 0 and saturated 1; another order in
// this list would change the meaning of m_nSelect.
const DialogTemplate kTisoGammaTemplate = {
    CHanRefTisoGammaDlg::IDD, "地層値", 260, 180,
    {
        {CtlKind::Grid, CHanRefTisoGammaDlg::IDC_GRID, "", 7, 7, 246, 112, WS_TABSTOP, {}, &kTisoGammaGrid},
        {CtlKind::GroupBox, -1, "代入選択", 7, 124, 140, 26},
        {CtlKind::RadioButton, CHanRefTisoGammaDlg::IDC_WET, "湿潤重量", 15, 135, 55, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, CHanRefTisoGammaDlg::IDC_SAT, "飽和重量", 80, 135, 55, 10},
        {CtlKind::DefPushButton, IDOK, "代入", 145, 158, 50, 15, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 203, 158, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kTisoGammaRegistered(kTisoGammaTemplate);

// The data row under the active cell, or 0.
long ActiveDataRow(CSpreadSheet60& g) {
  // Header rows have negative numbers and an empty grid has a maximum of 0, so both give 0. With
  // three entries, row 3 is returned as 3 and row 4 as 0.
  const long row = g.GetActiveRow();
  return row >= 1 && row <= g.GetMaxRows() ? row : 0;
}
}  // namespace

// ---- 1165 ----

CHanRefKoubaiDlg::CHanRefKoubaiDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CHanRefKoubaiDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanRefKoubaiDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which binds m_grid to its control; the grid calls below
  // depend on it.
  CDialog::OnInitDialog();
  // Clears the pick of an earlier run, which would otherwise come back after an OK without an
  // active row.
  m_dN = m_dTheta = NO_VALUE;
  const int n = m_pTikei ? m_pTikei->GetKoubaiSize() : 0;
  m_grid.SetMaxRows(n);
  for (int i = 0; i < n; ++i) {
    const sHanKoubai* k = m_pTikei->GetAtKoubai(i);
    sheet::SetText(m_grid, 1, i + 1, k->m_strName);
    sheet::SetText(m_grid, 2, i + 1, k->m_dN, 2);
    sheet::SetText(m_grid, 3, i + 1, k->m_dTheta, 1);
  }
  return TRUE;
}

void CHanRefKoubaiDlg::OnOK() {
  const long row = ActiveDataRow(m_grid);
  if (row > 0) {
    const sHanKoubai* k = m_pTikei->GetAtKoubai(static_cast<int>(row - 1));
    const double angle = k->m_dTheta;
    // Both limits are included: 85.0 is taken, 0.9 is refused. The test for NO_VALUE stands apart
    // so that a missing angle is refused whatever number marks it. On refusal the dialog stays
    // open and both results keep NO_VALUE.
    if (angle == NO_VALUE || angle < 1.0 || angle > 85.0) {
      plat::Ui().MessageBox("1.0 から 85.0 までの角度を選択してください。", "入力確認", MB_OK | MB_ICONWARNING);
      return;
    }
    m_dN = k->m_dN;
    m_dTheta = angle;
  }
  EndDialog(IDOK);
}

// ---- 1166 ----

CHanRefTisoDlg::CHanRefTisoDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CHanRefTisoDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanRefTisoDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_dGammaT = m_dC = m_dFai = NO_VALUE;
  sheet::SetText(m_grid, 2, -1000, CString("湿潤重量\n(kN/m3)"));
  sheet::SetText(m_grid, 3, -1000, CString("粘着力\n(kN/m2)"));
  sheet::SetText(m_grid, 4, -1000, CString("内部摩擦\n角(°)"));
  const int n = m_pTikei ? m_pTikei->GetTisoSize() : 0;
  m_grid.SetMaxRows(n);
  for (int i = 0; i < n; ++i) {
    const sHanTiso* t = m_pTikei->GetAtTiso(i);
    sheet::SetText(m_grid, 1, i + 1, t->m_strName);
    sheet::SetText(m_grid, 2, i + 1, t->m_dGammaT, 1);
    sheet::SetText(m_grid, 3, i + 1, t->m_dC, 2);
    sheet::SetText(m_grid, 4, i + 1, t->m_dFai, 2);
  }
  return TRUE;
}

void CHanRefTisoDlg::OnOK() {
  UpdateData(TRUE);
  const long row = ActiveDataRow(m_grid);
  if (row > 0) {
    // A row above 0 implies that m_pTikei is set, because OnInitDialog gives the grid no rows
    // without it.
    const sHanTiso* t = m_pTikei->GetAtTiso(static_cast<int>(row - 1));
    // The three constants are passed on without a range test, unlike the angle of the gradient
    // picker; one that is NO_VALUE in the stratum arrives as NO_VALUE.
    m_dGammaT = t->m_dGammaT;
    m_dC = t->m_dC;
    m_dFai = t->m_dFai;
  }
  EndDialog(IDOK);
}

// ---- 1368 ----

CHanRefTisoGammaDlg::CHanRefTisoGammaDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CHanRefTisoGammaDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Radio(pDX, IDC_WET, m_nSelect);
}

BOOL CHanRefTisoGammaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_dGammaT = m_dGammaSat = NO_VALUE;
  // The base call has already sent the former choice to the radio buttons, so the reset shows only
  // through the UpdateData(FALSE) at the end.
  m_nSelect = 0;
  sheet::SetText(m_grid, 2, -1000, CString("表示\n色"));
  sheet::SetText(m_grid, 3, -1000, CString("土質名"));
  sheet::SetText(m_grid, 4, -1000, CString("湿潤重量\nγt\n(kN/m3)"));
  sheet::SetText(m_grid, 5, -1000, CString("飽和重量\nγsat\n(kN/m3)"));
  const int n = m_pTikei ? m_pTikei->GetTisoSize() : 0;
  m_grid.SetMaxRows(n);
  for (int i = 0; i < n; ++i) {
    const sHanTiso* t = m_pTikei->GetAtTiso(i);
    sheet::SetText(m_grid, 1, i + 1, t->m_strName);
    sheet::SetBackColor(m_grid, 2, i + 1, t->m_Color);
    sheet::SetText(m_grid, 3, i + 1, t->m_strSoil);
    sheet::SetText(m_grid, 4, i + 1, t->m_dGammaT, 1);
    sheet::SetText(m_grid, 5, i + 1, t->m_dGammaSat, 1);
  }
  UpdateData(FALSE);
  return TRUE;
}

void CHanRefTisoGammaDlg::OnOK() {
  // Brings the radio choice into m_nSelect. EndDialog is called directly here, not through the
  // base OnOK, so the exchange has to be made explicitly.
  UpdateData(TRUE);
  const long row = ActiveDataRow(m_grid);
  if (row > 0) {
    const sHanTiso* t = m_pTikei->GetAtTiso(static_cast<int>(row - 1));
    // Both weights are returned whichever button is set; the caller picks between them by
    // m_nSelect.
    m_dGammaT = t->m_dGammaT;
    m_dGammaSat = t->m_dGammaSat;
  }
  EndDialog(IDOK);
}

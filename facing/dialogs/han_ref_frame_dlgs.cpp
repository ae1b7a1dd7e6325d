/*
 * Runs five pick dialogs for frame design values, with two ways of returning a choice. The
 * strength dialogs 1135 and 1137 follow the selected row through leaveRow and start from usable
 * defaults, so they need no OnOK of their own. The other three read the active row in OnOK and
 * leave their results untouched when it is no data row. Grids 1465 and 1464 are filled from
 * product tables in OnInitDialog, the others from literal cell texts. Callers set mode, kind or
 * table before opening a dialog, since OnInitDialog reads them.
 */
#include "facing/dialogs/han_ref_frame_dlgs.h"

#include "facing/products/ary_waku.h"
#include "facing/products/data_waku_gamma.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
GridColumn RefText(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true};
}
GridColumn RefNumber(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}
// Each row pairs f'ck with its Young's modulus: 18 with 22.0 and 21 with 23.5. Row 1 repeats the
// defaults of the members in CHanRefConcDlg, so the two must change together.
const GridDesign kConcTable = {
    .rows = 2,
    .columns = {RefNumber("", 10), RefNumber("", 10)},
    .texts = {{1, 1, "18"}, {2, 1, "22.0"}, {1, 2, "21"}, {2, 2, "23.5"}},
    .operationMode = GRID_OP_ROW,
};
const GridDesign kOneCell18 = {
    .rows = 1, .columns = {RefNumber("", 5)}, .headerRows = 0, .rowHeaderCols = 0, .texts = {{1, 1, "18"}},
    .operationMode = GRID_OP_READ};
// For display only: GetYoung returns its own 200.0 and does not read this cell.
const GridDesign kOneCell200 = {
    .rows = 1, .columns = {RefNumber("", 5)}, .headerRows = 0, .rowHeaderCols = 0, .texts = {{1, 1, "200"}},
    .operationMode = GRID_OP_READ};
const GridDesign kTekkinTable = {
    .rows = 2,
    .columns = {RefText("", 12), RefNumber("", 10)},
    .texts = {{1, 1, "SD295A"}, {2, 1, "295"}, {1, 2, "SD345"}, {2, 2, "345"}},
    .operationMode = GRID_OP_ROW,
};
// Only the layout is fixed here; names and weights come from CAryWakuGamma when the dialog opens,
// so the row count follows that class.
const GridDesign kGammaTable = {
    .rows = CAryWakuGamma::kRows,
    .columns = {RefText("材料名", 16), RefNumber("", 10)},
    .operationMode = GRID_OP_ROW,
};
const GridDesign kSunpouTable = {
    .rows = CAryWaku::kRows,
    .columns = {RefNumber("", 9), RefNumber("", 9), RefNumber("", 9)},
    .operationMode = GRID_OP_ROW,
};
const GridDesign kPlateOuryokuTable = {
    .rows = 2,
    .columns = {RefText("", 14), RefNumber("", 10)},
    .texts = {{1, 1, "長期許容応力度"}, {2, 1, "140"}, {1, 2, "短期許容応力度"}, {2, 2, "210"}},
    .operationMode = GRID_OP_ROW,
};

// Takes the body by value, adds the closing buttons and hands it back. Width and height must be
// those of the template that uses it: for 250 by 120 the buttons stand at x = 135 and 193, y = 98.
std::vector<ControlItem> WithPickButtons(int width, int height, std::vector<ControlItem> body) {
  body.push_back({CtlKind::DefPushButton, IDOK, "代入", width - 115, height - 22, 50, 15, WS_TABSTOP});
  body.push_back({CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", width - 57, height - 22, 50, 15, WS_TABSTOP});
  return body;
}

// The table and the sentence with its cell and unit share one area: the table runs from y = 34 to
// 90 and the sentence lies at y = 46. OnInitDialog therefore shows one group and hides the other.
const DialogTemplate kConcTemplate = {
    CHanRefConcDlg::IDD, "参考値： モルタル・コンクリートの強度", 250, 120,
    WithPickButtons(250, 120,
                    {{CtlKind::Static, -1, "出典", 7, 9, 20, 9},
                     {CtlKind::Static, CHanRefConcDlg::IDC_SOURCE, "", 30, 9, 213, 20},
                     {CtlKind::Grid, CHanRefConcDlg::IDC_TABLE, "", 7, 34, 236, 56, WS_TABSTOP, {}, &kConcTable},
                     {CtlKind::Label, CHanRefConcDlg::IDC_SENTENCE, "吹付モルタルの設計基準強度 f'{_ck} は、", 7, 46,
                      130, 10},
                     {CtlKind::Grid, CHanRefConcDlg::IDC_ONE, "", 140, 43, 30, 14, 0, {}, &kOneCell18},
                     {CtlKind::Label, CHanRefConcDlg::IDC_UNIT, "(N/mm{^2}) を標準とする。", 174, 46, 70, 10}})};
const plat::DialogTemplateRegistrar kConcRegistered(kConcTemplate);

const DialogTemplate kTekkinTemplate = {
    CHanRefTekkinDlg::IDD, "参考値：　鉄筋の強度", 250, 140,
    WithPickButtons(250, 140,
                    {{CtlKind::Static, -1, "出典", 7, 9, 20, 9},
                     {CtlKind::Static, 5335,
                      "のり枠工の設計・施工指針(改訂版第3版)　\n(社)全国特定法面保護協会　平成25年10月　P.59", 30, 9,
                      213, 20},
                     {CtlKind::Grid, CHanRefTekkinDlg::IDC_GRID, "", 7, 34, 236, 50, WS_TABSTOP, {}, &kTekkinTable},
                     {CtlKind::Static, -1, "鉄筋の弾性係数（ヤング係数）は、", 7, 95, 115, 9},
                     {CtlKind::Grid, CHanRefTekkinDlg::IDC_ONE, "", 124, 92, 30, 14, 0, {}, &kOneCell200},
                     {CtlKind::Label, 5279, "(kN/mm{^2})", 158, 95, 40, 10},
                     {CtlKind::Static, -1, "としてよい。", 200, 95, 45, 9}})};
const plat::DialogTemplateRegistrar kTekkinRegistered(kTekkinTemplate);

const DialogTemplate kRefGammaTemplate = {
    CHanReferenceGammaDlg::IDD, "参考値：単位体積重量", 200, 200,
    WithPickButtons(200, 200,
                    {{CtlKind::Grid, CHanReferenceGammaDlg::IDC_GRID, "", 7, 7, 186, 164, WS_TABSTOP, {},
                      &kGammaTable}})};
const plat::DialogTemplateRegistrar kRefGammaRegistered(kRefGammaTemplate);

const DialogTemplate kSunpouTemplate = {
    CHanReferenceSunpouDlg::IDD, "参考値：標準枠断面の寸法", 200, 200,
    WithPickButtons(200, 200,
                    {{CtlKind::Grid, CHanReferenceSunpouDlg::IDC_GRID, "", 7, 7, 186, 164, WS_TABSTOP, {},
                      &kSunpouTable}})};
const plat::DialogTemplateRegistrar kSunpouRegistered(kSunpouTemplate);

const DialogTemplate kPlateOuryokuTemplate = {
    CHanRefPlateOuryokuDlg::IDD, "参考値の選択", 200, 100,
    WithPickButtons(200, 100,
                    {{CtlKind::Grid, CHanRefPlateOuryokuDlg::IDC_GRID, "", 7, 7, 186, 62, WS_TABSTOP, {},
                      &kPlateOuryokuTable}})};
const plat::DialogTemplateRegistrar kPlateOuryokuRegistered(kPlateOuryokuTemplate);

// Gives 0 when the active row is a header or lies past the last row, so callers need just one test
// before they use the row.
long ActiveRefRow(CSpreadSheet60& g) {
  const long row = g.GetActiveRow();
  return row >= 1 && row <= g.GetMaxRows() ? row : 0;
}
}  // namespace

// ---- 1135 ----

CHanRefConcDlg::CHanRefConcDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CHanRefConcDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_TABLE, m_table);
  DDX_Control(pDX, IDC_ONE, m_one);
}

BOOL CHanRefConcDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_SOURCE, CString("のり枠工の設計・施工指針(改訂版第3版)\n(社)全国特定法面保護協会　平成25年10月 P.") +
                                 (m_bTable ? "59" : "57"));
  for (int id : {IDC_SENTENCE, IDC_ONE, IDC_UNIT}) GetDlgItem(id)->ShowWindow(m_bTable ? SW_HIDE : SW_SHOW);
  GetDlgItem(IDC_TABLE)->ShowWindow(m_bTable ? SW_SHOW : SW_HIDE);
  sheet::SetText(m_table, 1, -1000, CString("設計基準強度\nf'ck(N/mm2)"));
  sheet::SetText(m_table, 2, -1000, CString("ヤング係数\nEc(kN/mm2)"));
  // The sentence mode offers no choice, so it needs no handler and returns the defaults 18.0 and
  // 22.0.
  if (m_bTable) {
    // Both values are taken from the same new row, so strength and modulus stay a pair; row 2
    // gives 21 and 23.5. A target outside the data keeps the last pair.
    m_table.Events().leaveRow = [this](long, long newRow, BOOL*) {
      if (newRow < 1 || newRow > m_table.GetMaxRows()) return;
      m_dFck = sheet::GetText(m_table, 1, newRow);
      m_dEc = sheet::GetText(m_table, 2, newRow);
    };
  }
  return TRUE;
}

// ---- 1137 ----

CHanRefTekkinDlg::CHanRefTekkinDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CHanRefTekkinDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Control(pDX, IDC_ONE, m_one);
}

BOOL CHanRefTekkinDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  sheet::SetText(m_grid, 1, -1000, CString("鉄筋の材料"));
  sheet::SetText(m_grid, 2, -1000, CString("引張降伏強度\nの特性値"));
  // Grade and strength move together: row 2 gives SD345 and 345. The members change while the user
  // moves, before 代入, so they count as chosen only once the dialog is confirmed.
  m_grid.Events().leaveRow = [this](long, long newRow, BOOL*) {
    if (newRow < 1 || newRow > m_grid.GetMaxRows()) return;
    m_strGrade = sheet::GetTextStr(m_grid, 1, newRow);
    m_dFyk = sheet::GetText(m_grid, 2, newRow);
  };
  return TRUE;
}

// ---- 1465 ----

CHanReferenceGammaDlg::CHanReferenceGammaDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CHanReferenceGammaDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanReferenceGammaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  sheet::SetText(m_grid, 2, -1000, CString("単位体積重量\n(kN/m3)"));
  sheet::SetBackColorBlock(m_grid, 1, 1, m_grid.GetMaxCols(), m_grid.GetMaxRows(), RGB(255, 255, 208));
  CAryWakuGamma table;
  // A kind other than 1 falls back to the frame materials, so the lookup below receives only 0 or
  // 1.
  const int kind = m_nKind == 1 ? 1 : 0;
  for (int i = 0; i < CAryWakuGamma::kRows; ++i) {
    const CDataWakuGamma* d = table.GetDataWakuGamma(kind, i);
    sheet::SetText(m_grid, 1, i + 1, d->m_strName);
    sheet::SetText(m_grid, 2, i + 1, d->m_dGamma, 4);
  }
  return TRUE;
}

// The weight is read back from the cell, because the table used to fill the grid was local to
// OnInitDialog. Without a data row m_dGamma keeps its value and the dialog still closes.
void CHanReferenceGammaDlg::OnOK() {
  const long row = ActiveRefRow(m_grid);
  if (row > 0) m_dGamma = sheet::GetText(m_grid, 2, row);
  EndDialog(IDOK);
}

// ---- 1464 ----

CHanReferenceSunpouDlg::CHanReferenceSunpouDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CHanReferenceSunpouDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanReferenceSunpouDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  sheet::SetText(m_grid, 1, -1000, CString("枠幅\n(mm)"));
  sheet::SetText(m_grid, 2, -1000, CString("枠高\n(mm)"));
  sheet::SetText(m_grid, 3, -1000, CString("有効高\n(mm)"));
  sheet::SetBackColorBlock(m_grid, 1, 1, m_grid.GetMaxCols(), m_grid.GetMaxRows(), RGB(255, 255, 208));
  // Without a table the headings and blank rows still appear, and OnOK then takes nothing.
  if (!m_pAry) return TRUE;
  for (int i = 0; i < CAryWaku::kRows; ++i) {
    const CDataWaku& d = m_pAry->m_Data[i];
    sheet::SetText(m_grid, 1, i + 1, d.m_dB, 4);
    sheet::SetText(m_grid, 2, i + 1, d.m_dH, 4);
    sheet::SetText(m_grid, 3, i + 1, d.m_dD, 4);
  }
  return TRUE;
}

// Grid row r is entry r - 1 of the caller's table. The sizes come from that record and not from
// the cell texts, so formatting cannot alter them. m_pSelect points into the table itself, not to
// a copy.
void CHanReferenceSunpouDlg::OnOK() {
  const long row = ActiveRefRow(m_grid);
  if (row > 0 && m_pAry) {
    CDataWaku& d = m_pAry->m_Data[row - 1];
    m_dB = d.m_dB;
    m_dH = d.m_dH;
    m_dD = d.m_dD;
    m_pSelect = &d;
  }
  EndDialog(IDOK);
}

// ---- 1295 ----

CHanRefPlateOuryokuDlg::CHanRefPlateOuryokuDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CHanRefPlateOuryokuDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanRefPlateOuryokuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  sheet::SetText(m_grid, 1, -1000, CString("名称"));
  sheet::SetText(m_grid, 2, -1000, CString("許容曲げ\n応力度\nσsa(N/mm2)"));
  return TRUE;
}

// The result is 140 for the long-term row or 210 for the short-term one; without a data row
// m_nValue stays as it was.
void CHanRefPlateOuryokuDlg::OnOK() {
  const long row = ActiveRefRow(m_grid);
  if (row > 0) m_nValue = sheet::GetTextInt(m_grid, 2, row, 0);
  EndDialog(IDOK);
}

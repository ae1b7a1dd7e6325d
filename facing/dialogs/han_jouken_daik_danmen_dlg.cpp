/*
 * Shows a section table as a fourteen-column grid with one minimum-cover box below it, and reads
 * both back into the same table. SetData has to come before the window is created, because
 * OnInitDialog fills the bar lists from m_pDB and InitMode reads m_nMode only then. UpdateCtrlData
 * moves the values between the table and the controls in either direction. Between those calls the
 * grid events follow the current row, clear cells and, in mode 1, colour the ticked rows.
 */
#include "facing/dialogs/han_jouken_daik_danmen_dlg.h"

#include "facing/dialogs/grid_headings.h"
#include "facing/dialogs/han_frame_explain_dlgs.h"
#include "facing/products/ary_daik.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using DaikDanmenDlgT = CHanJoukenDaikDanmenDlg;
constexpr long kDaikRows = CAryDaik::kRows;
constexpr long kDaikCountCol = 11;

// Non-negative decimal column. Its four decimals match the four that UpdateCtrlData passes when it
// writes these cells, so a change here needs the same change there.
GridColumn DaikNum(double width) {
  return {.width = width, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = 0.0, .max = 99999.9999,
          .hAlign = GRID_ALIGN_RIGHT};
}
// Whole-number column whose upper limit also bounds the digits typed: 99 for the bar count,
// 9999999 for the two prices.
GridColumn DaikInt(double width, double max) {
  return {.width = width, .type = GRID_TYPE_NUMBER, .decimals = 0, .min = 0.0, .max = max, .hAlign = GRID_ALIGN_RIGHT};
}

// Spans read column, header row, columns covered, rows covered; the three header rows are -1000,
// -999 and -998. For example {9, -1000, 3, 1} lays one heading over columns 9 to 11, and {9, -999,
// 2, 1} covers 9 and 10 below it, which leaves row -998 for the two captions of minimum and
// maximum.
const GridDesign kDaikGrid = {
    .rows = kDaikRows,
    .columns = {{.width = 3, .type = GRID_TYPE_CHECK, .hAlign = GRID_ALIGN_CENTER}, DaikNum(8), DaikNum(8),
                DaikNum(8), DaikNum(8), DaikNum(8), DaikNum(8), DaikNum(8), {.width = 6, .type = GRID_TYPE_COMBO},
                {.width = 6, .type = GRID_TYPE_COMBO}, DaikInt(5, 99), DaikInt(7, 9999999), DaikInt(7, 9999999),
                DaikNum(8)},
    .headerRows = 3,
    .rowHeaderWidth = 3,
    .spans = {{1, -1000, 1, 3},  {2, -1000, 7, 1}, {2, -999, 1, 2}, {3, -999, 2, 1},  {5, -999, 1, 2},
              {6, -999, 1, 2},   {7, -999, 1, 2},  {8, -999, 1, 2}, {9, -1000, 3, 1}, {9, -999, 2, 1},
              {11, -999, 1, 2},  {12, -1000, 2, 1}, {12, -999, 1, 2}, {13, -999, 1, 2}, {14, -1000, 1, 3}},
};
// The cover is typed in whole millimetres from 1 to 999.
constexpr NumSettings kDaikMm = {.decimals = 0, .lo = 1.0, .hi = 999.0};

const DialogTemplate kDaikTemplate = {
    DaikDanmenDlgT::IDD, "", 394, 210,
    {
        {CtlKind::Grid, DaikDanmenDlgT::IDC_GRID, "", 5, 5, 384, 170, WS_TABSTOP, {}, &kDaikGrid},
        {CtlKind::Label, 5240, "最小かぶり   ＝", 10, 186, 60, 9},
        {CtlKind::NumEdit, DaikDanmenDlgT::IDC_KABURI, "", 72, 184, 30, 12, WS_TABSTOP, kDaikMm},
        {CtlKind::Label, 5241, "(mm)", 106, 186, 20, 9},
        {CtlKind::PushButton, DaikDanmenDlgT::IDC_EXPLAIN, "解説", 132, 183, 36, 14, WS_TABSTOP},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kDaikRegistered(kDaikTemplate);
}  // namespace

CHanJoukenDaikDanmenDlg::CHanJoukenDaikDanmenDlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  On(BN_CLICKED, IDC_EXPLAIN, [this] {
    CHanKaisetuKaburiDlg dlg(this);
    dlg.DoModal();
  });
}

// Keeps the pointers without copying what they point to, so the table has to outlive the page, and
// a save writes straight into it. The conditions are read only for the placement choice in mode 1.
void CHanJoukenDaikDanmenDlg::SetData(CAryDaik* table, CHanDBWaku* db, int mode, CHanJouken* jouken) {
  m_pAry = table;
  m_pDB = db;
  m_nMode = mode;
  m_pJouken = jouken;
}

void CHanJoukenDaikDanmenDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanJoukenDaikDanmenDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  facing_dlg::SetHeadings(m_grid, {{1, -1000, "検\n討"},       {2, -1000, "断面形状 (mm)"}, {2, -999, "縦枠幅"},
                                   {3, -999, "横枠幅(台形)"}, {3, -998, "上面"},           {4, -998, "下面"},
                                   {5, -999, "枠高"},         {6, -999, "有効高"},         {7, -999, "鉄筋の\n配置長"},
                                   {8, -999, "芯\nかぶり"},   {9, -1000, "主鉄筋"},        {9, -999, "呼び径範囲"},
                                   {9, -998, "最小"},         {10, -998, "最大"},          {11, -999, "本数"},
                                   {12, -1000, "価格(円/m)"}, {12, -999, "補正額"},        {13, -999, "工事費"},
                                   {14, -1000, "施工量\n(m/日)"}});
  FillBarLists(m_grid, m_pDB, {9L, 10L});
  // Grid rows count from 1 and m_nCurrent from 0, so moving to row 3 gives 2. A new row outside 1
  // to kDaikRows, as when the focus goes nowhere in the table, leaves the last row current.
  m_grid.Events().leaveRow = [this](long, long newRow, BOOL*) {
    if (newRow >= 1 && newRow <= kDaikRows) m_nCurrent = static_cast<int>(newRow - 1);
  };
  // 46 is the Delete key.
  m_grid.Events().keyDown = [this](short* key, short) {
    if (*key == 46) ClearSelection();
  };
  // Ticks recolour a row only in mode 1; in the other modes, and for other columns, the click
  // changes no colours.
  m_grid.Events().buttonClicked = [this](long col, long row, short state) {
    if (m_nMode == 1 && col == 1) PaintChecked(row, state != 0);
  };
  InitMode();
  return TRUE;
}

// Applies what differs between the modes once, at creation. Mode 2 locks the cover and hides the
// explanation button, mode 3 only locks the cover, and mode 0 needs nothing of its own.
void CHanJoukenDaikDanmenDlg::InitMode() {
  switch (m_nMode) {
    case 1:
      m_grid.SetShadowColor(RGB(206, 206, 206));
      break;
    case 2:
      EnableIds({IDC_KABURI}, false);
      ShowIds({IDC_EXPLAIN}, false);
      break;
    case 3:
      EnableIds({IDC_KABURI}, false);
      break;
    default: break;
  }
  ShowGridForMode(m_grid, m_nMode, kCols, kDaikRows, m_nCurrent);
  // Comes after ShowGridForMode so that the count column ends up grey whatever the mode.
  sheet::SetBackColorBlock(m_grid, kDaikCountCol, 1, kDaikCountCol, kDaikRows, kLockedGrey);
}

// Without a table nothing is read or written. Both directions walk all rows with the same column
// numbers, so a column moved in one loop has to move in the other, in the grid design and in the
// headings.
void CHanJoukenDaikDanmenDlg::UpdateCtrlData(BOOL save) {
  if (!m_pAry) return;
  CAryDaik& a = *m_pAry;
  if (save) {
    for (int i = 0; i < CAryDaik::kRows; ++i) {
      CDataDaik& s = a.m_Data[i];
      const long r = i + 1;
      // Anything but an exact 1 is stored as 0, so the flag is 0 or 1 after a save.
      s.m_bKentou = sheet::GetTextInt(m_grid, 1, r, -1) == 1 ? 1 : 0;
      s.m_dTateHaba = sheet::GetText(m_grid, 2, r);
      s.m_dJoumen = sheet::GetText(m_grid, 3, r);
      s.m_dKamen = sheet::GetText(m_grid, 4, r);
      s.m_dH = sheet::GetText(m_grid, 5, r);
      s.m_dD = sheet::GetText(m_grid, 6, r);
      s.m_dHaitiL = sheet::GetText(m_grid, 7, r);
      s.m_dSinKaburi = sheet::GetText(m_grid, 8, r);
      // Columns 9 and 10 are combo cells and go through the combo helpers in both directions, not
      // through the text helpers.
      s.m_nTekkinMin = sheet::GetValueCombo(m_grid, 9, r);
      s.m_nTekkinMax = sheet::GetValueCombo(m_grid, 10, r);
      s.m_nHonsu = sheet::GetTextInt(m_grid, 11, r, -1);
      s.m_nHosei = sheet::GetTextInt(m_grid, 12, r, -1);
      s.m_nKouji = sheet::GetTextInt(m_grid, 13, r, -1);
      s.m_dSekou = sheet::GetText(m_grid, 14, r);
    }
    a.m_dKaburiMin = Item<CZ_Edit>(IDC_KABURI)->GetValue();
    return;
  }
  for (int i = 0; i < CAryDaik::kRows; ++i) {
    const CDataDaik& s = a.m_Data[i];
    const long r = i + 1;
    sheet::SetText(m_grid, 1, r, CString(s.m_bKentou ? "1" : "0"));
    sheet::SetText(m_grid, 2, r, s.m_dTateHaba, 4);
    sheet::SetText(m_grid, 3, r, s.m_dJoumen, 4);
    sheet::SetText(m_grid, 4, r, s.m_dKamen, 4);
    sheet::SetText(m_grid, 5, r, s.m_dH, 4);
    sheet::SetText(m_grid, 6, r, s.m_dD, 4);
    sheet::SetText(m_grid, 7, r, s.m_dHaitiL, 4);
    sheet::SetText(m_grid, 8, r, s.m_dSinKaburi, 4);
    sheet::SetValueCombo(m_grid, 9, r, s.m_nTekkinMin);
    sheet::SetValueCombo(m_grid, 10, r, s.m_nTekkinMax);
    sheet::SetText(m_grid, 11, r, s.m_nHonsu, -1);
    sheet::SetText(m_grid, 12, r, s.m_nHosei, -1);
    sheet::SetText(m_grid, 13, r, s.m_nKouji, -1);
    sheet::SetText(m_grid, 14, r, s.m_dSekou, 4);
  }
  Item<CZ_Edit>(IDC_KABURI)->SetValue(a.m_dKaburiMin);
  // The placement choice belongs to the conditions and not to the table, so it is applied
  // separately, once the rows are filled.
  if (m_nMode == 1 && m_pJouken) SetHaitiMode(m_pJouken->m_Daik.m_nHaitiMode);
}

// Values other than 0 and 1 are ignored and the earlier choice stays. The choice is kept in
// m_nHaiti because PaintChecked needs it at every later tick.
void CHanJoukenDaikDanmenDlg::SetHaitiMode(int haiti) {
  if (haiti != 0 && haiti != 1) return;
  m_nHaiti = haiti;
  OpenPlacementColumn(m_grid, kDaikRows, 7, haiti, m_nMode == 1);
}

// Colours the cells of one row that can be typed in. Of columns 7 and 8 only the open one is
// painted: with placement 0 column 7 takes the colour and column 8 keeps its own.
void CHanJoukenDaikDanmenDlg::PaintChecked(long row, bool checked) {
  const COLORREF c = checked ? kYellow : RGB(255, 255, 255);
  sheet::SetBackColorBlock(m_grid, 2, row, 6, row, c);
  sheet::SetBackColorBlock(m_grid, 9, row, kCols, row, c);
  sheet::SetBackColor(m_grid, m_nHaiti == 0 ? 7 : 8, row, c);
  // Column 11 lies inside the block 9 to 14 painted above, so its grey has to be put back last.
  sheet::SetBackColor(m_grid, kDaikCountCol, row, kLockedGrey);
}

// The combo columns 9 and 10 and the tick column 1 are handed over apart from the plain number
// cells.
void CHanJoukenDaikDanmenDlg::ClearSelection() { ClearSelectedCells(m_grid, kCols, kDaikRows, {9L, 10L}, {1L}); }

// Only the text colour and the enabled state change here; the cell backgrounds set by InitMode and
// PaintChecked stay as they are.
void CHanJoukenDaikDanmenDlg::SetEnableControl(BOOL enable) {
  const bool on = enable != FALSE;
  m_grid.EnableWindow(on);
  sheet::SetForeColorBlock(m_grid, 1, 1, kCols, kDaikRows, on ? RGB(0, 0, 0) : RGB(128, 128, 128));
  EnableIds({IDC_KABURI, 5240, 5241, IDC_EXPLAIN}, on);
}

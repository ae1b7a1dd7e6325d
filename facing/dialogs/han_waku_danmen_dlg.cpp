/*
 * Edits a table of cast-frame sections in a grid, one section per row, with three millimetre boxes
 * below it for the table as a whole. SetData stores the table, the database, the mode and the
 * conditions; OnInitDialog then builds headings, lists and handlers, and ApplyMode fits the page
 * to the mode. UpdateCtrlData carries the values both ways. Columns are addressed by fixed numbers
 * throughout, so the grid design, headings, handlers, painting and UpdateCtrlData have to change
 * together when a column is added or moved.
 */
#include "facing/dialogs/han_waku_danmen_dlg.h"

#include "facing/dialogs/han_frame_explain_dlgs.h"
#include "facing/products/ary_waku.h"
#include "facing/products/han_db_waku.h"
#include "facing/dialogs/grid_headings.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using HanWakuDanmenDlgT = CHanWakuDanmenDlg;
constexpr long kDanmenRows = CAryWaku::kRows;

// Four decimals by default, matching the 4 that UpdateCtrlData passes when it loads these columns.
GridColumn DanmenNum(double width, short decimals = 4) {
  return {.width = width, .type = GRID_TYPE_NUMBER, .decimals = decimals, .min = 0.0, .max = 99999.9999,
          .hAlign = GRID_ALIGN_RIGHT};
}
// The maximum depends on the column: 99 for the bar counts, 9999999 for the two price columns.
GridColumn DanmenInt(double width, double max) {
  return {.width = width, .type = GRID_TYPE_NUMBER, .decimals = 0, .min = 0.0, .max = max, .hAlign = GRID_ALIGN_RIGHT};
}
GridColumn DanmenCheck(double width) { return {.width = width, .type = GRID_TYPE_CHECK, .hAlign = GRID_ALIGN_CENTER}; }
GridColumn DanmenCombo(double width) { return {.width = width, .type = GRID_TYPE_COMBO}; }

// The three header rows are numbered -1000, -999 and -998 from the top. A span gives column, row,
// width and height: {2, -1000, 5, 1} lies over columns 2 to 6, and {1, -1000, 1, 3} makes column 1
// one tall cell. OnInitDialog writes each heading into the top left cell of its span.
const GridDesign kDanmenGrid = {
    .rows = kDanmenRows,
    .columns = {DanmenCheck(3), DanmenNum(8), DanmenNum(8), DanmenNum(8), DanmenNum(8), DanmenNum(8),
                DanmenCombo(6), DanmenCombo(6), DanmenInt(5, 99), DanmenCheck(4), DanmenCombo(6), DanmenInt(5, 99),
                DanmenNum(8), DanmenNum(8), DanmenInt(7, 9999999), DanmenInt(7, 9999999), DanmenNum(8)},
    .headerRows = 3,
    .rowHeaderWidth = 3,
    .spans = {{1, -1000, 1, 3}, {2, -1000, 5, 1}, {2, -999, 1, 2}, {3, -999, 1, 2}, {4, -999, 1, 2}, {5, -999, 1, 2},
              {6, -999, 1, 2}, {7, -1000, 3, 1}, {7, -999, 2, 1}, {9, -999, 1, 2}, {10, -1000, 5, 1},
              {10, -999, 1, 2}, {11, -999, 1, 2}, {12, -999, 1, 2}, {13, -999, 2, 1}, {15, -1000, 2, 1},
              {15, -999, 1, 2}, {16, -999, 1, 2}, {17, -1000, 1, 3}},
};
constexpr NumSettings kMmNum = {.decimals = 0, .lo = 1.0, .hi = 999.0};

// The stirrup note starts hidden; SetKind decides whether it is shown.
const DialogTemplate kDanmenTemplate = {
    HanWakuDanmenDlgT::IDD, "", 480, 230,
    {
        {CtlKind::Grid, HanWakuDanmenDlgT::IDC_GRID, "", 5, 5, 470, 150, WS_TABSTOP, {}, &kDanmenGrid},
        {CtlKind::Label, 5240, "最小かぶり =", 10, 164, 55, 9},
        {CtlKind::NumEdit, HanWakuDanmenDlgT::IDC_KABURI, "", 68, 162, 30, 12, WS_TABSTOP, kMmNum},
        {CtlKind::Label, 5241, "(mm)", 102, 164, 20, 9},
        {CtlKind::Label, 5242, "最小水平あき =", 10, 180, 55, 9},
        {CtlKind::NumEdit, HanWakuDanmenDlgT::IDC_AKI, "", 68, 178, 30, 12, WS_TABSTOP, kMmNum},
        {CtlKind::Label, 5243, "(mm)", 102, 180, 20, 9},
        {CtlKind::PushButton, HanWakuDanmenDlgT::IDC_EXPLAIN_KABURI, "解説", 126, 169, 36, 14, WS_TABSTOP},
        {CtlKind::Label, 5246, "スターラップ", 10, 198, 50, 9},
        {CtlKind::Label, 5012, "配置の丸め =", 10, 212, 55, 9},
        {CtlKind::NumEdit, HanWakuDanmenDlgT::IDC_MARUME, "", 68, 210, 30, 12, WS_TABSTOP, kMmNum},
        {CtlKind::Label, 5245, "(mm)", 102, 212, 20, 9},
        {CtlKind::PushButton, HanWakuDanmenDlgT::IDC_EXPLAIN_STIRRUP, "解説", 126, 205, 36, 14, WS_TABSTOP},
        {CtlKind::Label, 5235, "※主鉄筋の最大本数（片側）について", 180, 164, 200, 9},
        {CtlKind::Label, 5236, "・最小かぶりおよび水平あきにより求まる最大本数", 186, 176, 220, 9},
        {CtlKind::Label, 5237, "・入力した最大本数（空白の場合は無視する）", 186, 188, 220, 9},
        {CtlKind::Label, 5238, "以上の2つのうち小さいほうで制限する。", 180, 200, 200, 9},
        {CtlKind::PushButton, HanWakuDanmenDlgT::IDC_EXPLAIN_HONSU, "解説", 420, 169, 36, 14, WS_TABSTOP},
        {CtlKind::Label, HanWakuDanmenDlgT::IDC_STIRRUP_NOTE, "※スターラップを検討する（τc＞τca となる時に配置）", 180, 214, 260, 9,
         WS_HIDDEN},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kDanmenRegistered(kDanmenTemplate);

// The combo cells hold an index; -1 shows none.
void SetComboIndex(CSpreadSheet60& g, long col, long row, int index) { sheet::SetValueCombo(g, col, row, index); }
}  // namespace

CHanWakuDanmenDlg::CHanWakuDanmenDlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  On(BN_CLICKED, IDC_EXPLAIN_HONSU, [this] {
    CHanKaisetuTekkinHonsuDlg dlg(this);
    dlg.DoModal();
  });
  On(BN_CLICKED, IDC_EXPLAIN_KABURI, [this] {
    CHanKaisetuKaburiDlg dlg(this);
    dlg.DoModal();
  });
  On(BN_CLICKED, IDC_EXPLAIN_STIRRUP, [this] {
    CHanKaisetuStirrupDlg dlg(this);
    dlg.DoModal();
  });
}

// Keeps the pointers without copying, so what they point to must outlive the page's use of it.
// Call it before the page is initialised, because OnInitDialog reads the mode and the database
// once.
void CHanWakuDanmenDlg::SetData(CAryWaku* table, CHanDBWaku* db, int mode, CHanJouken* jouken) {
  m_pAry = table;
  m_pDB = db;
  m_nMode = mode;
  m_pJouken = jouken;
}

void CHanWakuDanmenDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanWakuDanmenDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  facing_dlg::SetHeadings(m_grid, {{1, -1000, "検\n討"},      {2, -1000, "断面形状(mm)"}, {2, -999, "枠幅"},       {3, -999, "枠高"},
               {4, -999, "有効高"},       {5, -999, "鉄筋の\n配置長"}, {6, -999, "芯か\nぶり"}, {7, -1000, "主鉄筋"},
               {7, -999, "呼び径範囲"},   {7, -998, "最小"},           {8, -998, "最大"},       {9, -999, "最大\n本数"},
               {10, -1000, "スターラップ"}, {10, -999, "配\n置"},     {11, -999, "呼び径"},     {12, -999, "本数"},
               {13, -999, "配置間隔(mm)"}, {13, -998, "最小"},         {14, -998, "最大"},       {15, -1000, "価格(円/m)"},
               {15, -999, "補正額"},      {16, -999, "工事費"},        {17, -1000, "施工量\n(m/日)"}});
  // Columns 7, 8 and 11 are the bar diameters. The table stores the position in these lists, not
  // the diameter, so a changed list order would change the meaning of stored rows.
  FillBarLists(m_grid, m_pDB, {7L, 11L, 8L});
  // Grid rows count from 1 and m_nCurrent from 0, so moving to grid row 4 stores 3. A move to a
  // row outside the table leaves the last choice standing.
  m_grid.Events().leaveRow = [this](long, long newRow, BOOL*) {
    if (newRow >= 1 && newRow <= kDanmenRows) m_nCurrent = static_cast<int>(newRow - 1);
  };
  // Acts when editing of the maximum bar count ends (mode 0). An entry of 1 is emptied, as is
  // anything else below 2, and the text under the grid says a blank maximum is ignored; 2 stays.
  m_grid.Events().editMode = [this](long col, long row, short mode, BOOL) {
    if (mode != 0 || col != 9) return;
    const int n = sheet::GetTextInt(m_grid, 9, row, -1);
    if (n < 2) sheet::SetText(m_grid, 9, row, CString());
  };
  // Key 46 is Delete. It clears cells in mode 0 alone.
  m_grid.Events().keyDown = [this](short* key, short) {
    if (*key == 46 && m_nMode == 0) ClearBlock();
  };
  // A tick in column 1 recolours its row, in mode 1 only.
  m_grid.Events().buttonClicked = [this](long col, long row, short state) {
    if (m_nMode == 1 && col == 1) PaintTicked(row, state != 0);
  };
  ApplyMode();
  return TRUE;
}

// Modes 0 and 1 leave the boxes below the grid usable, while 2 and 3 disable them and 2 also hides
// the explanations. The grid receives m_nCurrent here, so a row chosen with SetCurrentRow must be
// set before initialisation to reach it.
void CHanWakuDanmenDlg::ApplyMode() {
  switch (m_nMode) {
    case 1:
      m_grid.SetShadowColor(RGB(206, 206, 206));
      break;
    case 2:
      EnableIds({IDC_KABURI, IDC_AKI, IDC_MARUME}, false);
      ShowIds({5235, 5236, 5237, 5238, IDC_EXPLAIN_HONSU, IDC_EXPLAIN_KABURI, IDC_EXPLAIN_STIRRUP}, false);
      break;
    case 3:
      EnableIds({IDC_KABURI, IDC_AKI, IDC_MARUME}, false);
      break;
    default: break;
  }
  ShowGridForMode(m_grid, m_nMode, kCols, kDanmenRows, m_nCurrent);
}

// Does nothing without a table. Table index i is grid row i + 1 in both directions.
void CHanWakuDanmenDlg::UpdateCtrlData(BOOL save) {
  if (!m_pAry) return;
  CAryWaku& a = *m_pAry;
  if (save) {
    for (int i = 0; i < CAryWaku::kRows; ++i) {
      CDataWaku& w = a.m_Data[i];
      const long r = i + 1;
      // Only the text "1" counts as ticked; a blank cell is stored as 0.
      w.m_bKentou = sheet::GetTextInt(m_grid, 1, r, -1) == 1 ? 1 : 0;
      w.m_dB = sheet::GetText(m_grid, 2, r);
      w.m_dH = sheet::GetText(m_grid, 3, r);
      w.m_dD = sheet::GetText(m_grid, 4, r);
      w.m_dHaitiL = sheet::GetText(m_grid, 5, r);
      w.m_dSinKaburi = sheet::GetText(m_grid, 6, r);
      w.m_nTekkinMin = sheet::GetValueCombo(m_grid, 7, r);
      w.m_nTekkinMax = sheet::GetValueCombo(m_grid, 8, r);
      // -1 is the fallback for a cell without a number, and the load below passes the same -1 for
      // the integer columns.
      w.m_nHonsuMax = sheet::GetTextInt(m_grid, 9, r, -1);
      w.m_Stirrup.m_bUse = sheet::GetTextInt(m_grid, 10, r, -1) == 1 ? 1 : 0;
      w.m_Stirrup.m_nKei = sheet::GetValueCombo(m_grid, 11, r);
      w.m_Stirrup.m_nHonsu = sheet::GetTextInt(m_grid, 12, r, -1);
      w.m_Stirrup.m_dKankakuMin = sheet::GetText(m_grid, 13, r);
      w.m_Stirrup.m_dKankakuMax = sheet::GetText(m_grid, 14, r);
      w.m_nHosei = sheet::GetTextInt(m_grid, 15, r, -1);
      w.m_nKouji = sheet::GetTextInt(m_grid, 16, r, -1);
      w.m_dSekou = sheet::GetText(m_grid, 17, r);
    }
    a.m_dKaburiMin = Item<CZ_Edit>(IDC_KABURI)->GetValue();
    a.m_dAkiMin = Item<CZ_Edit>(IDC_AKI)->GetValue();
    a.m_dStirrupMarume = Item<CZ_Edit>(IDC_MARUME)->GetValue();
    return;
  }
  for (int i = 0; i < CAryWaku::kRows; ++i) {
    const CDataWaku& w = a.m_Data[i];
    const long r = i + 1;
    sheet::SetText(m_grid, 1, r, CString(w.m_bKentou ? "1" : "0"));
    sheet::SetText(m_grid, 2, r, w.m_dB, 4);
    sheet::SetText(m_grid, 3, r, w.m_dH, 4);
    sheet::SetText(m_grid, 4, r, w.m_dD, 4);
    sheet::SetText(m_grid, 5, r, w.m_dHaitiL, 4);
    sheet::SetText(m_grid, 6, r, w.m_dSinKaburi, 4);
    SetComboIndex(m_grid, 7, r, w.m_nTekkinMin);
    SetComboIndex(m_grid, 8, r, w.m_nTekkinMax);
    sheet::SetText(m_grid, 9, r, w.m_nHonsuMax, -1);
    sheet::SetText(m_grid, 10, r, CString(w.m_Stirrup.m_bUse ? "1" : "0"));
    SetComboIndex(m_grid, 11, r, w.m_Stirrup.m_nKei);
    sheet::SetText(m_grid, 12, r, w.m_Stirrup.m_nHonsu, -1);
    sheet::SetText(m_grid, 13, r, w.m_Stirrup.m_dKankakuMin, 4);
    sheet::SetText(m_grid, 14, r, w.m_Stirrup.m_dKankakuMax, 4);
    sheet::SetText(m_grid, 15, r, w.m_nHosei, -1);
    sheet::SetText(m_grid, 16, r, w.m_nKouji, -1);
    sheet::SetText(m_grid, 17, r, w.m_dSekou, 4);
  }
  Item<CZ_Edit>(IDC_KABURI)->SetValue(a.m_dKaburiMin);
  Item<CZ_Edit>(IDC_AKI)->SetValue(a.m_dAkiMin);
  Item<CZ_Edit>(IDC_MARUME)->SetValue(a.m_dStirrupMarume);
  // Comes after the rows are filled. The conditions decide which placement column is open; in
  // other modes m_nKind keeps its value, 0 unless SetKind was called.
  if (m_nMode == 1 && m_pJouken) SetKind(m_pJouken->m_Waku.m_nHaitiMode);
}

// Kind 0 goes with column 5 and kind 1 with column 6. With conditions present, the sub-heading of
// column 10 written by OnInitDialog is replaced: 配置 when IsCalcSeinou holds, otherwise 検討 together
// with the stirrup note.
void CHanWakuDanmenDlg::SetKind(int kind) {
  m_nKind = kind;
  if (m_pJouken) {
    const bool seinou = m_pJouken->m_Waku.IsCalcSeinou();
    sheet::SetText(m_grid, 10, -999, CString(seinou ? "配置" : "検討"));
    GetDlgItem(IDC_STIRRUP_NOTE)->ShowWindow(seinou ? SW_HIDE : SW_SHOW);
  }
  OpenPlacementColumn(m_grid, kDanmenRows, 5, kind, true);
}

// Colours columns 2 to 4, 7 to 17 and the one placement column in use. With kind 0 that is column
// 5, and column 6 keeps its own colour. m_nKind must therefore be current before a row is painted.
void CHanWakuDanmenDlg::PaintTicked(long row, bool ticked) {
  const COLORREF c = ticked ? kYellow : RGB(255, 255, 255);
  sheet::SetBackColorBlock(m_grid, 2, row, 4, row, c);
  sheet::SetBackColorBlock(m_grid, 7, row, kCols, row, c);
  sheet::SetBackColor(m_grid, m_nKind == 0 ? 5 : 6, row, c);
}

// The two lists name the combo columns and the check columns, whose cells hold an index or a tick
// instead of typed text. They must follow the column types in kDanmenGrid.
void CHanWakuDanmenDlg::ClearBlock() { ClearSelectedCells(m_grid, kCols, kDanmenRows, {7L, 8L, 11L}, {1L, 10L}); }

// Sets one text colour over the whole table, black or grey, so a colour given to single cells does
// not survive the call. The labels go by number and must match the template.
void CHanWakuDanmenDlg::SetEnableControl(BOOL enable) {
  const bool on = enable != FALSE;
  m_grid.EnableWindow(on);
  sheet::SetForeColorBlock(m_grid, 1, 1, kCols, kDanmenRows, on ? RGB(0, 0, 0) : RGB(128, 128, 128));
  EnableIds({IDC_KABURI, IDC_AKI, IDC_MARUME, 5240, 5241, 5242, 5243, 5244, 5245, 5246, 5235, 5236, 5237, 5238,
             5239, IDC_EXPLAIN_HONSU, IDC_EXPLAIN_KABURI, IDC_EXPLAIN_STIRRUP},
            on);
}

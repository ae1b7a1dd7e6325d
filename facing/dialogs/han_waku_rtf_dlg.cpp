/*
 * Shows the five RT-frame sections in a section grid plus a cost and an output grid that share one
 * place, with radio buttons to switch between them. SetData supplies the table and database by
 * pointer and must come first; OnInitDialog then attaches the grids, connects their events and
 * applies the mode. The owner fills the grids with UpdateCtrlData(FALSE) and collects the edits
 * with UpdateCtrlData(TRUE). Grid row k stands for table entry k - 1 in the three grids, and
 * SyncRow keeps their active rows equal. A small second dialog explains the costs.
 */
#include "facing/dialogs/han_waku_rtf_dlg.h"

#include <algorithm>

#include "facing/products/ary_rtf.h"
#include "facing/products/han_db_waku.h"
#include "facing/dialogs/grid_headings.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using HanWakuRtfDlgT = CHanWakuRtfDlg;
constexpr long kRtfRows = 5;

// Takes values from 0 to 99999.9999 with four decimals. Two units are added to the width asked
// for, so RtfNum(6) makes a column of width 8.
GridColumn RtfNum(double width) {
  return {.width = width + 2, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = 0.0, .max = 99999.9999,
          .hAlign = GRID_ALIGN_RIGHT};
}
GridColumn RtfText(double width) { return {.width = width, .type = GRID_TYPE_STATIC}; }
GridColumn RtfInt(double width) { return {.width = width, .type = GRID_TYPE_EDIT, .maxLen = 12, .hAlign = GRID_ALIGN_RIGHT}; }

// A span gives column, row, number of columns and number of rows, and the header rows count up
// from -1000. Thus {3, -1000, 6, 1} joins columns 3 to 8 under the section shape, and {12, -1000,
// 4, 1} joins 12 to 15 under the stirrups. The headings set in OnInitDialog must match these
// positions.
const GridDesign kSectionGrid = {
    .rows = kRtfRows,
    .columns = {{.width = 3, .type = GRID_TYPE_CHECK, .hAlign = GRID_ALIGN_CENTER}, RtfText(9), RtfNum(6), RtfNum(6),
                RtfNum(6), RtfNum(6), RtfNum(6), RtfNum(5), RtfText(5), {.width = 8, .type = GRID_TYPE_COMBO},
                RtfInt(4), RtfText(5), {.width = 8, .type = GRID_TYPE_COMBO}, RtfInt(4), RtfNum(6)},
    .headerRows = 3,
    .rowHeaderWidth = 3,
    .spans = {{1, -1000, 1, 3}, {2, -1000, 1, 3}, {3, -1000, 6, 1}, {3, -999, 2, 1}, {5, -999, 1, 2},
              {6, -999, 1, 2}, {7, -999, 1, 2}, {8, -999, 1, 2}, {9, -1000, 3, 1}, {9, -999, 1, 2}, {10, -999, 1, 2},
              {11, -999, 1, 2}, {12, -1000, 4, 1}, {12, -999, 1, 2}, {13, -999, 1, 2}, {14, -999, 1, 2},
              {15, -999, 1, 2}},
};
const GridDesign kCostGrid = {
    .rows = kRtfRows,
    .columns = {RtfText(9), RtfInt(7), RtfInt(7), RtfInt(7), RtfInt(7), RtfInt(7), RtfInt(7)},
    .headerRows = 2,
    .texts = {{2, -1000, "スパン長(m)ごとの価格（円/m2）"}, {2, -999, "1.2×1.2"}, {3, -999, "1.3×1..3"},
              {4, -999, "1.5×1.5"}, {5, -999, "1.7×1.7"}, {6, -999, "2.0×2.0"}, {7, -999, "規格外"}},
    .spans = {{1, -1000, 1, 2}, {2, -1000, 6, 1}},
};
const GridDesign kOutputGrid = {
    .rows = kRtfRows,
    .columns = {RtfText(9), RtfNum(7), RtfNum(7), RtfNum(7), RtfNum(7), RtfNum(7), RtfNum(7)},
    .headerRows = 2,
    .texts = {{2, -1000, "スパン長(m)ごとの施工量（m2/日）"}, {2, -999, "1.2×1.2"}, {3, -999, "1.3×1..3"},
              {4, -999, "1.5×1.5"}, {5, -999, "1.7×1.7"}, {6, -999, "2.0×2.0"}, {7, -999, "規格外"}},
    .spans = {{1, -1000, 1, 2}, {2, -1000, 6, 1}},
};
// The cost and output grids have the same rectangle, so one of them has to stay hidden. WS_GROUP
// on the first radio button and on the button after the second marks off the pair that DDX_Radio
// reads as one choice.
const DialogTemplate kRtfPageTemplate = {
    HanWakuRtfDlgT::IDD, "", 480, 230,
    {
        {CtlKind::Grid, HanWakuRtfDlgT::IDC_SECTION, "", 5, 5, 470, 100, WS_TABSTOP, {}, &kSectionGrid},
        {CtlKind::GroupBox, -1, "表示選択", 5, 110, 90, 40},
        {CtlKind::RadioButton, HanWakuRtfDlgT::IDC_SHOW_COST, "工事費", 12, 122, 70, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, HanWakuRtfDlgT::IDC_SHOW_OUTPUT, "施工量", 12, 135, 70, 10},
        {CtlKind::PushButton, HanWakuRtfDlgT::IDC_EXPLAIN, "解説", 12, 156, 40, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::Grid, HanWakuRtfDlgT::IDC_COST, "", 100, 110, 375, 100, WS_TABSTOP, {}, &kCostGrid},
        {CtlKind::Grid, HanWakuRtfDlgT::IDC_OUTPUT, "", 100, 110, 375, 100, WS_TABSTOP | WS_HIDDEN, {}, &kOutputGrid},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kRtfPageRegistered(kRtfPageTemplate);

const GridDesign kRtfAreaGrid = {
    .rows = 3,
    .columns = {RtfText(8), RtfText(8), RtfText(8), RtfText(8), RtfText(8)},
    .rowHeaderWidth = 7,
    .texts = {{1, 0, "1.2×1.2m"}, {2, 0, "1.3×1.3m"}, {3, 0, "1.5×1.5m"}, {4, 0, "1.7×1.7m"}, {5, 0, "2.0×2.0m"},
              {0, 1, "RTⅡ型"}, {0, 2, "RTⅢ型"}, {0, 3, "RTⅣ型"},
              {1, 1, "40.96"}, {2, 1, "44.44"}, {3, 1, "49.90"}, {4, 1, "54.15"}, {5, 1, "59.17"},
              {1, 2, "－"}, {2, 2, "39.28"}, {3, 2, "45.05"}, {4, 2, "49.59"}, {5, 2, "55.00"},
              {1, 3, "－"}, {2, 3, "34.48"}, {3, 3, "40.50"}, {4, 3, "45.28"}, {5, 3, "51.02"}},
    .operationMode = GRID_OP_READ,
};
const GridDesign kRtfContactGrid = {
    .rows = 7,
    .columns = {{.width = 40, .type = GRID_TYPE_STATIC, .locked = true}},
    .headerRows = 0,
    .rowHeaderWidth = 7,
    .texts = {{0, 1, "製品名"}, {0, 2, "連絡先"}, {0, 3, "住所"}, {0, 4, "TEL"}, {0, 5, "FAX"}, {0, 6, "URL"},
              {0, 7, "E-mail"}},
    .operationMode = GRID_OP_READ,
};
const DialogTemplate kRtfExplainTemplate = {
    CHanKaisetuRtfDlg::IDD, "RTフレーム", 320, 250,
    {
        {CtlKind::Static, -1,
         "※登録されている工事費は、標準スパン（1.2m、1.3m、1.5m、1.7m、2.0m）の概算価格です（100円単位で丸め）。\n"
         "　ラス張工および枠内吹付工は含まれておりません。\n"
         "※標準以外のスパンは「規格外」の価格で計算します（1つの計算の規格外スパンは同じ価格です）。",
         7, 7, 306, 36},
        {CtlKind::Static, -1, "のり面100m2当たりの枠内面積（m2）", 7, 46, 306, 9},
        {CtlKind::Grid, CHanKaisetuRtfDlg::IDC_AREA, "", 7, 58, 306, 56, 0, {}, &kRtfAreaGrid},
        {CtlKind::Grid, CHanKaisetuRtfDlg::IDC_CONTACT, "", 7, 120, 306, 100, 0, {}, &kRtfContactGrid},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 263, 228, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRtfExplainRegistered(kRtfExplainTemplate);

// Gives an empty name for a null database or an index outside the bar table, such as -1.
CString BarName(const CHanDBWaku* db, int index) {
  return db && index >= 0 && index < CHanDBWaku::kTekkinRows ? db->m_Tekkin[index].m_strName : CString();
}
}  // namespace

BOOL CHanKaisetuRtfDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (auto* g = Item<CSpreadSheet60>(IDC_CONTACT)) sheet::SetText(*g, 1, 1, CString("RTフレーム工法"));
  return TRUE;
}

CHanWakuRtfDlg::CHanWakuRtfDlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  On(BN_CLICKED, IDC_SHOW_COST, &HanWakuRtfDlgT::ShowGrid);
  On(BN_CLICKED, IDC_SHOW_OUTPUT, &HanWakuRtfDlgT::ShowGrid);
  On(BN_CLICKED, IDC_EXPLAIN, [this] {
    CHanKaisetuRtfDlg dlg(this);
    dlg.DoModal();
  });
}

// Keeps the pointers without copying, so the table and database must outlive their use by the
// page. The grids do not change until UpdateCtrlData(FALSE) is called.
void CHanWakuRtfDlg::SetData(CAryRtf* table, CHanDBWaku* db, int mode, CHanJouken* jouken) {
  m_pAry = table;
  m_pDB = db;
  m_nMode = mode;
  m_pJouken = jouken;
}

void CHanWakuRtfDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_SECTION, m_section);
  DDX_Control(pDX, IDC_COST, m_cost);
  DDX_Control(pDX, IDC_OUTPUT, m_output);
  DDX_Radio(pDX, IDC_SHOW_COST, m_nShow);
}

BOOL CHanWakuRtfDlg::OnInitDialog() {
  // The grid members are used right after this call, so code that touches them must stay below it.
  CDialog::OnInitDialog();
  facing_dlg::SetHeadings(m_section, {{1, -1000, "検\n討"}, {2, -1000, "呼び名"}, {3, -1000, "断面形状 (mm)"}, {3, -999, "枠幅"},
               {3, -998, "上面"}, {4, -998, "下面"}, {5, -999, "枠高"}, {6, -999, "有効幅"}, {7, -999, "有効高"},
               {8, -999, "最小\nかぶり"}, {9, -1000, "主鉄筋"}, {9, -999, "径"}, {10, -999, "材質"},
               {11, -999, "本\n数"}, {12, -1000, "スターラップ"}, {12, -999, "径"}, {13, -999, "材質"},
               {14, -999, "本\n数"}, {15, -999, "間隔\n(mm)"}});
  const CString materials = CHanDBWaku::GetZaisitu(0) + "\t" + CHanDBWaku::GetZaisitu(1);
  for (long col : {10L, 13L}) {
    m_section.SetCol(col);
    // Row -1 addresses the whole column, so one call fills the list for the five rows.
    m_section.SetRow(-1);
    m_section.SetTypeComboBoxList(materials);
  }
  for (CSpreadSheet60* g : {&m_section, &m_cost, &m_output})
    g->Events().leaveRow = [this](long, long newRow, BOOL*) { SyncRow(newRow); };
  m_section.Events().buttonClicked = [this](long col, long row, short state) {
    if (m_nMode == 1 && col == 1) PaintConsidered(row, state != 0);
  };
  m_cost.Events().keyDown = [this](short* key, short) {
    if (*key == 46) ClearCostBlock(m_cost);
  };
  m_output.Events().keyDown = [this](short* key, short) {
    if (*key == 46) ClearCostBlock(m_output);
  };
  ApplyMode();
  // ShowGrid begins by reading the radio buttons, so m_nShow has to be written to them first.
  UpdateData(FALSE);
  ShowGrid();
  return TRUE;
}

// Sets locks and colours per mode. Modes 0 and 1 lock section columns 2 to 15 and the names beside
// cost and output; the check column stays open, and UpdateCtrlData later unlocks material cells.
// Mode 2 disables the grids and mode 3 turns them into row pickers.
void CHanWakuRtfDlg::ApplyMode() {
  if (m_nMode == 0 || m_nMode == 1) {
    if (m_nMode == 1)
      for (CSpreadSheet60* g : {&m_section, &m_cost, &m_output}) g->SetShadowColor(RGB(206, 206, 206));
    sheet::SetLock(m_section, 2, 1, 15, kRtfRows, true);
    sheet::SetBackColorBlock(m_section, 2, 1, 15, kRtfRows, kLightGreen);
    for (CSpreadSheet60* g : {&m_cost, &m_output}) {
      sheet::SetLock(*g, 1, 1, 1, kRtfRows, true);
      sheet::SetBackColorBlock(*g, 1, 1, 1, kRtfRows, kLightGreen);
    }
  } else if (m_nMode == 2) {
    for (CSpreadSheet60* g : {&m_section, &m_cost, &m_output}) {
      g->EnableWindow(FALSE);
      sheet::SetBackColorBlock(*g, 1, 1, g->GetMaxCols(), kRtfRows, kLightGreen);
    }
  } else if (m_nMode == 3) {
    for (CSpreadSheet60* g : {&m_section, &m_cost, &m_output}) {
      g->SetOperationMode(GRID_OP_ROW);
      sheet::SetLock(*g, 1, 1, g->GetMaxCols(), kRtfRows, true);
      sheet::SetBackColorBlock(*g, 1, 1, g->GetMaxCols(), kRtfRows, kLightGreen);
      // Grid rows start at 1, so m_nCurrent 0 selects row 1. SetCurrentRow must have run before
      // the window is created for its row to show here.
      g->SetActiveCell(1, m_nCurrent + 1);
    }
  }
}

void CHanWakuRtfDlg::ShowGrid() {
  UpdateData(TRUE);
  m_cost.ShowWindow(m_nShow == 0 ? SW_SHOW : SW_HIDE);
  m_output.ShowWindow(m_nShow == 1 ? SW_SHOW : SW_HIDE);
}

// Follows a row change in one grid with the other two. SetActiveCell can raise leaveRow again, and
// m_bSyncing stops that from recursing. Rows outside 1 to 5 are ignored and m_nCurrent keeps its
// last row.
void CHanWakuRtfDlg::SyncRow(long row) {
  if (m_bSyncing || row < 1 || row > kRtfRows) return;
  m_bSyncing = true;
  m_nCurrent = static_cast<int>(row - 1);
  for (CSpreadSheet60* g : {&m_section, &m_cost, &m_output})
    if (g->GetActiveRow() != row) g->SetActiveCell(1, row);
  m_bSyncing = false;
}

// Tints a row's material, cost and output cells pale yellow when its box is ticked and white when
// it is not. The colour alone changes; the flag is stored by UpdateCtrlData(TRUE).
void CHanWakuRtfDlg::PaintConsidered(long row, bool on) {
  if (!m_pAry || row < 1 || row > kRtfRows) return;
  const CDataRtf& d = m_pAry->m_Data[row - 1];
  const COLORREF c = on ? RGB(255, 255, 192) : RGB(255, 255, 255);
  if (d.m_nTekkin > 0) sheet::SetBackColor(m_section, 10, row, c);
  if (d.m_Stirrup.m_bUse && d.m_Stirrup.m_nKei >= 0) sheet::SetBackColor(m_section, 13, row, c);
  sheet::SetBackColorBlock(m_cost, 2, row, 7, row, c);
  sheet::SetBackColorBlock(m_output, 2, row, 7, row, c);
}

// Empties the selected cells but spares the name column and anything outside the table. A
// selection of columns 1 to 3 and rows 4 to 9 is cut to columns 2 to 3 and rows 4 to 5. The table
// itself changes at the next store.
void CHanWakuRtfDlg::ClearCostBlock(CSpreadSheet60& g) {
  long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  sheet::GetRange(g, &c1, &r1, &c2, &r2);
  if (c1 == 1 && c2 == 1) return;
  for (long r = std::max(r1, 1L); r <= std::min(r2, kRtfRows); ++r)
    for (long c = std::max(c1, 2L); c <= std::min(c2, 7L); ++c) sheet::SetText(g, c, r, CString());
}

// Storing takes back the flag, the materials, the costs and the outputs; names, dimensions and bar
// counts are not read, so the table keeps its own values for them.
void CHanWakuRtfDlg::UpdateCtrlData(BOOL save) {
  if (!m_pAry) return;
  for (long k = 1; k <= kRtfRows; ++k) {
    CDataRtf& d = m_pAry->m_Data[k - 1];
    if (save) {
      d.m_bKentou = sheet::GetTextInt(m_section, 1, k, -1);
      d.m_nTekkinSD = sheet::GetValueCombo(m_section, 10, k);
      // Column 13 is filled just for sections with stirrups, so without them there is no material
      // to read back.
      if (d.m_Stirrup.m_bUse) d.m_nStirrupSD = sheet::GetValueCombo(m_section, 13, k);
      for (int i = 0; i < CDataRtf::kSpanClasses; ++i) {
        d.m_nTanka[i] = sheet::GetTextInt(m_cost, i + 2, k, -1);
        d.m_dSekou[i] = sheet::GetText(m_output, i + 2, k);
      }
      continue;
    }
    sheet::SetText(m_section, 1, k, d.m_bKentou, -1);
    sheet::SetText(m_section, 2, k, d.m_strName);
    // The order follows section columns 3 to 8, so c = 5 shows dims[2], the height m_dH.
    const double dims[6] = {d.m_dJoumen, d.m_dKamen, d.m_dH, d.m_dYukouHaba, d.m_dYukouTaka, d.m_dKaburiMin};
    for (long c = 3; c <= 8; ++c) sheet::SetText(m_section, c, k, dims[c - 3], 4);
    sheet::SetText(m_section, 9, k, BarName(m_pDB, d.m_nTekkin));
    sheet::SetValueCombo(m_section, 10, k, d.m_nTekkinSD);
    sheet::SetText(m_section, 11, k, d.m_nHonsu, -1);
    const bool editable = m_nMode == 0 || m_nMode == 1;
    // ApplyMode locked the material cells earlier; a section with a main bar gets its cell back
    // here. White is set in mode 0, while in mode 1 the colour is left to PaintConsidered.
    if (editable && d.m_nTekkin >= 1) {
      sheet::SetLock(m_section, 10, k, false);
      if (m_nMode == 0) sheet::SetBackColor(m_section, 10, k, RGB(255, 255, 255));
    }
    if (d.m_Stirrup.m_bUse) {
      sheet::SetText(m_section, 12, k, BarName(m_pDB, d.m_Stirrup.m_nKei));
      sheet::SetValueCombo(m_section, 13, k, d.m_nStirrupSD);
      sheet::SetText(m_section, 14, k, d.m_Stirrup.m_nHonsu, -1);
      sheet::SetText(m_section, 15, k, d.m_Stirrup.m_dKankakuMin, 4);
      if (editable && d.m_Stirrup.m_nKei >= 1) {
        sheet::SetLock(m_section, 13, k, false);
        if (m_nMode == 0) sheet::SetBackColor(m_section, 13, k, RGB(255, 255, 255));
      }
    }
    sheet::SetText(m_cost, 1, k, d.m_strName);
    sheet::SetText(m_output, 1, k, d.m_strName);
    // Span class i goes to column i + 2, because column 1 holds the name.
    for (int i = 0; i < CDataRtf::kSpanClasses; ++i) {
      sheet::SetText(m_cost, i + 2, k, d.m_nTanka[i], -1);
      sheet::SetText(m_output, i + 2, k, d.m_dSekou[i], 4);
    }
  }
}

// The text is greyed along with disabling the grids. Locks and stored values stay as they are, so
// enabling again brings back the same editing state.
void CHanWakuRtfDlg::SetEnableControl(BOOL enable) {
  for (CSpreadSheet60* g : {&m_section, &m_cost, &m_output}) {
    g->EnableWindow(enable);
    sheet::SetForeColorBlock(*g, 1, 1, g->GetMaxCols(), kRtfRows, enable ? RGB(0, 0, 0) : RGB(128, 128, 128));
  }
}

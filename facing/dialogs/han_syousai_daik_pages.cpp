/*
 * Builds the child pages that edit a trapezoid-frame result and show its bar checks, all working
 * on one CHanResultDaik handed in by pointer through SetData. The section page moves values
 * between its controls and that result in UpdateCtrlData, while some cells and the box-out edit
 * write at once from their change events. The result pages recompute in OnShown, then fill the
 * force labels, the candidate rows and the decision row. Their common base does the filling and
 * leaves headings, forces and check columns to the two derived pages. SetData has to come before
 * the window is created, because OnInitDialog already reads the bar database through the result.
 */
#include "facing/dialogs/han_syousai_daik_pages.h"

#include "facing/check/han_jouken.h"
#include "facing/check/han_res_tekkin_daik.h"
#include "facing/dialogs/grid_headings.h"
#include "facing/dialogs/han_facing_explain_dlgs.h"
#include "facing/dialogs/han_frame_explain_dlgs.h"
#include "facing/dialogs/han_syousai_edit.h"
#include "facing/dialogs/han_waku_dlg.h"
#include "facing/dialogs/han_waku_table_dlgs.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/held_switch.h"
#include "platform/core/main_messages.h"
#include "platform/core/picture_standin.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using DaikDanmenT = CHanSyousaiDaikDanmenDlg;
using DaikBarT = CHanSyousaiDaikBarPage;
constexpr COLORREF kSdWhite = RGB(255, 255, 255);
constexpr COLORREF kSdGreen = RGB(225, 255, 192);
constexpr COLORREF kSdGrey = RGB(204, 204, 204);
constexpr COLORREF kSdBlack = RGB(0, 0, 0);
constexpr COLORREF kSdRed = RGB(255, 0, 0);

// Column for typed numbers; lo and hi become the limits of the cell.
GridColumn SdNum(short decimals, double lo, double hi, double width) {
  return {.width = width, .type = GRID_TYPE_NUMBER, .decimals = decimals, .min = lo, .max = hi,
          .hAlign = GRID_ALIGN_RIGHT};
}
// Locked column for computed values, so that results cannot be typed over.
GridColumn SdStatic(double width) {
  return {.width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}
// The row order is a contract: the sizes arrays in UpdateCtrlData and OnSectionChanged map row r
// to entry r - 1, so a row moved here must be moved there too. Rows 6 and 7 are alternatives, and
// ShowPlacementRow hides one of them.
const GridDesign kSdSectionGrid = {
    .rows = 7,
    .columns = {SdNum(0, 1, 9999, 6)},
    .rowHeaderCols = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 10,
    .texts = {{1, 0, "縦・横"}, {-1000, 1, "縦枠幅"}, {-999, 1, "b (mm)"}, {-1000, 2, "横枠幅(上面)"}, {-999, 2, "b1(mm)"},
              {-1000, 3, "(下面)"}, {-999, 3, "b2(mm)"}, {-1000, 4, "枠高"}, {-999, 4, "h (mm)"}, {-1000, 5, "有効高"},
              {-999, 5, "d (mm)"}, {-1000, 6, "鉄筋の配置長"}, {-999, 6, "l (mm)"}, {-1000, 7, "芯かぶり"}, {-999, 7, "(mm)"}},
};
// Columns 1 and 2 are the smallest and largest bar of the range, under one heading that spans
// both; column 3 is the count, whose heading spans both header rows instead.
const GridDesign kSdBarsGrid = {
    .rows = 1,
    .columns = {{.width = 7, .type = GRID_TYPE_COMBO}, {.width = 7, .type = GRID_TYPE_COMBO}, SdNum(0, 1, 99, 7)},
    .headerRows = 2,
    .rowHeaderCols = 0,
    .texts = {{1, -1000, "主鉄筋の範囲"}, {1, -999, "最小"}, {2, -999, "最大"}, {3, -1000, "本数\n(片側)"}},
    .spans = {{1, -1000, 2, 1}, {3, -1000, 1, 2}},
};
constexpr NumSettings kSdMm = {.decimals = 0, .lo = 0.0, .hi = 9999.0};
constexpr NumSettings kSdYen = {.decimals = 0, .lo = -9999999.0, .hi = 9999999.0, .integer = true};
constexpr NumSettings kSdM = {.decimals = 3, .lo = -99.0, .hi = 99.0};

// The grid entries keep the addresses of their designs, so a design must be a static object
// defined before the template, not a temporary.
const DialogTemplate kSdTemplate = {
    DaikDanmenT::IDD, "", 470, 270,
    {
        {CtlKind::GroupBox, -1, "のり枠工の配置条件", 5, 3, 160, 104},
        {CtlKind::Grid, DaikDanmenT::IDC_SPAN, "", 10, 14, 150, 74, WS_TABSTOP, {}, &CHanFramePage::SpanGridDesign()},
        {CtlKind::PushButton, DaikDanmenT::IDC_EXPLAIN_SPAN, "解説", 10, 90, 30, 13, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "梁の計算モデル(M・S算出用)", 5, 110, 160, 116},
        {CtlKind::Grid, DaikDanmenT::IDC_MODEL, "", 10, 121, 150, 70, WS_TABSTOP, {}, &CHanFramePage::ModelGridDesign()},
        {CtlKind::Picture, DaikDanmenT::IDC_MODEL_PIC, "", 10, 194, 150, 28},
        {CtlKind::GroupBox, -1, "枠断面", 170, 3, 150, 150},
        {CtlKind::PushButton, DaikDanmenT::IDC_STANDARD, "標準断面", 260, 11, 55, 13, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "鉄筋の配置長", 173, 26, 145, 22},
        {CtlKind::RadioButton, DaikDanmenT::IDC_DIRECT, "直接入力", 177, 35, 48, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, DaikDanmenT::IDC_FROM_COVER, "芯かぶりから計算", 226, 35, 70, 10},
        {CtlKind::PushButton, DaikDanmenT::IDC_EXPLAIN_HAITI, "解説", 297, 33, 20, 12, WS_TABSTOP},
        {CtlKind::Grid, DaikDanmenT::IDC_SECTION, "", 175, 52, 140, 96, WS_TABSTOP, {}, &kSdSectionGrid},
        {CtlKind::GroupBox, -1, "主鉄筋", 325, 3, 140, 96},
        {CtlKind::Grid, DaikDanmenT::IDC_BARS, "", 330, 13, 130, 54, WS_TABSTOP, {}, &kSdBarsGrid},
        {CtlKind::Label, -1, "最小かぶり ＝", 330, 76, 60, 9},
        {CtlKind::NumEdit, DaikDanmenT::IDC_KABURI, "", 392, 74, 35, 12, WS_TABSTOP, kSdMm},
        {CtlKind::Label, -1, "(mm)", 430, 76, 20, 9},
        {CtlKind::Picture, DaikDanmenT::IDC_VERT_PIC, "", 327, 104, 66, 48},
        {CtlKind::Picture, DaikDanmenT::IDC_HORZ_PIC, "", 397, 104, 66, 48},
        {CtlKind::Label, -1, "補正額 ＝", 175, 164, 45, 9},
        {CtlKind::NumEdit, DaikDanmenT::IDC_HOSEI, "", 222, 162, 45, 12, WS_TABSTOP, kSdYen},
        {CtlKind::Label, -1, "(円/m)", 270, 164, 25, 9},
        {CtlKind::Label, -1, "工事費 ＝", 300, 164, 45, 9},
        {CtlKind::NumEdit, DaikDanmenT::IDC_KOUJI, "", 347, 162, 45, 12, WS_TABSTOP, kSdYen},
        {CtlKind::Label, -1, "(円/m)", 395, 164, 25, 9},
        {CtlKind::Label, -1, "箱抜き径      D ＝", 175, 182, 70, 9},
        {CtlKind::NumEdit, DaikDanmenT::IDC_HAKONUKI, "", 247, 180, 35, 12, WS_TABSTOP, kSdMm},
        {CtlKind::Label, -1, "(mm)", 285, 182, 20, 9},
        {CtlKind::PushButton, DaikDanmenT::IDC_REF_HAKONUKI, "参考値", 307, 179, 35, 13, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "のり枠の描画開始位置", 5, 230, 160, 28},
        {CtlKind::Label, -1, "配置範囲の上から", 10, 243, 70, 9},
        {CtlKind::NumEdit, DaikDanmenT::IDC_DRAW, "", 82, 241, 35, 12, WS_TABSTOP, kSdM},
        {CtlKind::Label, -1, "(m)", 120, 243, 20, 9},
    },
    DS_CHILD};
// Registration happens during static initialisation, so the template has to be defined above this
// line in the same source.
const plat::DialogTemplateRegistrar kSdRegistered(kSdTemplate);
// The numbers are the picture ids that OnInitDialog passes to ChangePic; an id changed in one
// place must be changed in the other.
const plat::PictureTitleEntry kSdPictures[] = {
    {1231, "のり枠の平面（スパン・張出し長）"}, {1229, "縦枠の断面"}, {1228, "横枠の断面（台形）"}};
const plat::PictureTitles kSdPicturesRegistered(kSdPictures);

// Reads a count with -1 as the mark for no number, the same mark used when the count is written
// back to the bar grid.
int SdCount(CSpreadSheet60& g, long col, long row) { return sheet::GetTextInt(g, col, row, -1); }
// Sets lock and colour together so that they agree: the callers use white for cells open to input,
// and green or grey for locked ones.
void SdCell(CSpreadSheet60& g, long col, long row, bool lock, COLORREF back) {
  sheet::SetLock(g, col, row, lock);
  sheet::SetBackColor(g, col, row, back);
}
}  // namespace

// ---- section page 1226

CHanSyousaiDaikDanmenDlg::CHanSyousaiDaikDanmenDlg(CWnd* parent) : CHanFrameSectionPage(IDD, parent) {
  On(BN_CLICKED, IDC_EXPLAIN_SPAN, [this] {
    CHanKaisetuWakuSpanDlg dlg(this);
    dlg.DoModal();
  });
  On(BN_CLICKED, IDC_EXPLAIN_HAITI, [this] {
    CHanKaisetuHaitiLDlg dlg(this);
    // Without a conditions object the explanation falls back to kind 17.
    dlg.SetKind(m_pJouken ? m_pJouken->m_nKindHan : 17);
    dlg.DoModal();
  });
  // Both radio buttons share one handler that asks the group which button is set. The choice stays
  // in m_nHaitiMode until UpdateCtrlData(TRUE) stores it in the result; here only the visible row
  // changes.
  for (int id : {static_cast<int>(IDC_DIRECT), static_cast<int>(IDC_FROM_COVER)})
    On(BN_CLICKED, id, [this] {
      m_nHaitiMode = GetCheckedRadioButton(IDC_DIRECT, IDC_FROM_COVER) == IDC_FROM_COVER ? 1 : 0;
      ShowPlacementRow();
    });
  // The box-out diameter goes into the result on each change, but not before the page is marked as
  // shown, so notifications raised during set-up are ignored.
  On(EN_CHANGE, IDC_HAKONUKI, [this] {
    if (m_bShown && m_pResult) m_pResult->m_ResDaik.m_dHakonukiD = Item<CZ_Edit>(IDC_HAKONUKI)->GetValue();
  });
  // The chosen standard section is copied from the database table into the result first, and the
  // page is then reloaded from the result, so the grids show what was really stored.
  On(BN_CLICKED, IDC_STANDARD, [this] {
    if (!m_pResult || !m_pResult->m_pDBWaku) return;
    CHanWakuDlg dlg(this);
    dlg.SetData(m_pResult->m_pDBWaku, 3, 1, 0);
    if (dlg.DoModal() != IDOK) return;
    m_pResult->m_ResDaik.SetDataDaik(&m_pResult->m_pDBWaku->m_AryDaik, dlg.GetSelect());
    UpdateCtrlData(FALSE);
  });
  On(BN_CLICKED, IDC_REF_HAKONUKI, [this] {
    if (!m_pResult) return;
    CHanHakonukiDlg dlg(this);
    dlg.SetData(m_pResult->m_pDBWaku, FALSE, TRUE);
    if (dlg.DoModal() != IDOK) return;
    // The result is set directly as well as the edit, so the stored diameter does not depend on
    // the edit's change handler running.
    m_pResult->m_ResDaik.m_dHakonukiD = dlg.GetOuter();
    Item<CZ_Edit>(IDC_HAKONUKI)->SetValue(dlg.GetOuter());
  });
}

// Only the result matters to this page; the other parameters are accepted and ignored. The pointer
// is kept, so edits land directly in the caller's object, which must outlive the page's use of it.
void CHanSyousaiDaikDanmenDlg::SetData(CHanResultArray* /*array*/, int /*range*/, CHanResultDaik* result,
                                       double /*Td*/) {
  m_pResult = result;
  m_pJouken = result ? result->m_pJouken : nullptr;
}

void CHanSyousaiDaikDanmenDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_SPAN, m_span);
  DDX_Control(pDX, IDC_MODEL, m_model);
  DDX_Control(pDX, IDC_SECTION, m_section);
  DDX_Control(pDX, IDC_BARS, m_bars);
}

BOOL CHanSyousaiDaikDanmenDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the grid members to their controls. The grid
  // calls below need that, so they cannot be moved above it.
  CDialog::OnInitDialog();
  FillBarLists(m_bars, m_pResult ? m_pResult->m_pDBWaku : nullptr, {1L, 2L});
  // The cover row gets its own limits, 1 to 999, in place of the column's 1 to 9999.
  sheet::SetTypeNum(m_section, 1, 7, 0, 1, 999);
  // In the beam model only row 1, the span count, stays open in either column; rows 2 to 4 are
  // display cells. OnModelChanged relies on this and ignores the other rows.
  for (long c = 1; c <= 2; ++c) {
    sheet::SetTypeNum(m_span, c, 1, 0, 0, 100);
    sheet::SetTypeNum(m_model, c, 1, 0, 0, 100);
    SdCell(m_model, c, 2, true, kSdGreen);
    SdCell(m_model, c, 3, true, kSdGrey);
    SdCell(m_model, c, 4, true, kSdGrey);
  }
  SdCell(m_span, 1, 5, true, kSdGreen);
  // Column 2 is locked first, then rows 3 and 4 are opened again if the frame has overhangs. The
  // order matters, since the later call decides the final state of those two cells.
  for (long r : {1L, 3L, 4L, 5L}) SdCell(m_span, 2, r, true, kSdGrey);
  if (Overhangs())
    for (long r : {3L, 4L}) SdCell(m_span, 2, r, false, kSdWhite);
  m_span.Events().change = [this](long col, long row) { OnSpanChanged(col, row); };
  m_model.Events().change = [this](long col, long row) { OnModelChanged(col, row); };
  m_section.Events().change = [this](long, long row) { OnSectionChanged(row); };
  // Tracks whether a cell editor is open, so that the key handler can leave Delete and Enter to
  // the editor.
  for (auto* g : {&m_span, &m_model, &m_section, &m_bars})
    g->Events().editMode = [this](long, long, short mode, BOOL) { m_bEditing = mode != 0; };
  // Installs the keyboard handling for one grid. The handler keeps a reference to the grid, which
  // is sound because the grids passed in are members of the page; the id is copied.
  auto keys = [this](CSpreadSheet60& g, int id) {
    g.Events().keyDown = [this, &g, id](short* key, short) {
      if (m_bEditing) return;
      const long col = g.GetActiveCol(), row = g.GetActiveRow();
      // Delete clears the active cell only if it is unlocked. In the bar grid it is limited to
      // column 3, because columns 1 and 2 are combo boxes.
      if (*key == VK_DELETE && !sheet::GetLock(g, col, row) && (id != IDC_BARS || col == 3)) {
        sheet::SetText(g, col, row, CString());
        // After clearing, the matching change handler is called by hand so that the result takes
        // over the emptied cell. The bar grid has no such handler; its count is read when the page
        // is saved.
        if (id == IDC_SPAN) OnSpanChanged(col, row);
        if (id == IDC_MODEL) OnModelChanged(col, row);
        if (id == IDC_SECTION) OnSectionChanged(row);
      } else if (*key == VK_RETURN && id != IDC_BARS) {
        *key = 0;
        // Enter has been consumed by zeroing the key, so the move to the next cell is made here,
        // with a different mode for the section grid than for the span and model grids.
        sheet::MoveActiveCell(g, id != IDC_SECTION);
        if (id != IDC_SECTION) {
          // Saving and then reloading stores the typed values and redraws the cells derived from
          // them. The section grid skips this round trip.
          UpdateCtrlData(TRUE);
          UpdateCtrlData(FALSE);
        }
      }
    };
  };
  keys(m_span, IDC_SPAN);
  keys(m_model, IDC_MODEL);
  keys(m_section, IDC_SECTION);
  keys(m_bars, IDC_BARS);
  ChangePic(this, IDC_MODEL_PIC, 1231, 0, false);
  ChangePic(this, IDC_VERT_PIC, 1229, 0, false);
  ChangePic(this, IDC_HORZ_PIC, 1228, 0, false);
  return TRUE;
}

// Mode 0 shows row 6, the placing length typed directly; mode 1 shows row 7, the cover it is
// calculated from. Hiding does not clear a row, so the value in the hidden one is still read on
// saving.
void CHanSyousaiDaikDanmenDlg::ShowPlacementRow() {
  sheet::SetRowHidden(m_section, 6, m_nHaitiMode != 0);
  sheet::SetRowHidden(m_section, 7, m_nHaitiMode == 0);
}

// Moves the whole page in one direction: TRUE reads the controls into the result, FALSE fills the
// controls from it. Nothing is calculated here, and without a result the call does nothing.
void CHanSyousaiDaikDanmenDlg::UpdateCtrlData(BOOL save) {
  if (!m_pResult) return;
  CHanResDaik& g = m_pResult->m_ResDaik;
  CDataDaik& d = g.m_Daik;
  // Pointers to the seven sizes in grid row order, shared by both directions so that saving and
  // loading cannot disagree about which row is which.
  double* sizes[7] = {&d.m_dTateHaba, &d.m_dJoumen, &d.m_dKamen, &d.m_dH, &d.m_dD, &d.m_dHaitiL, &d.m_dSinKaburi};
  if (save) {
    SaveSpanGrids(m_span, m_model, g, Overhangs());
    for (long r = 1; r <= 7; ++r) *sizes[r - 1] = sheet::GetText(m_section, 1, r);
    g.m_nHaitiMode = m_nHaitiMode;
    d.m_nTekkinMin = sheet::GetValueCombo(m_bars, 1, 1);
    d.m_nTekkinMax = sheet::GetValueCombo(m_bars, 2, 1);
    d.m_nHonsu = SdCount(m_bars, 3, 1);
    g.m_dKaburiMin = Item<CZ_Edit>(IDC_KABURI)->GetValue();
    const double hosei = Item<CZ_Edit>(IDC_HOSEI)->GetValue(), kouji = Item<CZ_Edit>(IDC_KOUJI)->GetValue();
    // The amounts are stored as whole numbers with -1 for an empty field: 1500 is kept as 1500, a
    // blank edit as -1. The test must precede the cast, or the NO_VALUE marker itself would be
    // converted to int.
    d.m_nHosei = hosei == NO_VALUE ? -1 : static_cast<int>(hosei);
    d.m_nKouji = kouji == NO_VALUE ? -1 : static_cast<int>(kouji);
    g.m_dHakonukiD = Item<CZ_Edit>(IDC_HAKONUKI)->GetValue();
    const double draw = Item<CZ_Edit>(IDC_DRAW)->GetValue();
    // An empty start position counts as 0.0, unlike the amounts above, so no NO_VALUE reaches the
    // stored drawing shift from here.
    m_pResult->m_dDrawShift = draw == NO_VALUE ? 0.0 : draw;
    return;
  }
  // Any stored mode other than 1 is treated as direct input, so the radio buttons and the visible
  // row always have a valid state.
  m_nHaitiMode = g.m_nHaitiMode == 1 ? 1 : 0;
  CheckRadioButton(IDC_DIRECT, IDC_FROM_COVER, m_nHaitiMode ? IDC_FROM_COVER : IDC_DIRECT);
  LoadSpanGrids(m_span, m_model, g, Overhangs(), true);
  for (long r = 1; r <= 7; ++r) sheet::SetText(m_section, 1, r, *sizes[r - 1], 0);
  // An index outside the bar table is shown as no selection rather than passed on to the combo
  // box.
  sheet::SetValueCombo(m_bars, 1, 1, IsTekkinIndex(d.m_nTekkinMin) ? d.m_nTekkinMin : -1);
  sheet::SetValueCombo(m_bars, 2, 1, IsTekkinIndex(d.m_nTekkinMax) ? d.m_nTekkinMax : -1);
  sheet::SetText(m_bars, 3, 1, d.m_nHonsu, -1);
  Item<CZ_Edit>(IDC_KABURI)->SetValue(g.m_dKaburiMin);
  // Reverses the coding used on saving: a negative amount stands for none and leaves the edit
  // blank.
  Item<CZ_Edit>(IDC_HOSEI)->SetValue(d.m_nHosei < 0 ? NO_VALUE : d.m_nHosei);
  Item<CZ_Edit>(IDC_KOUJI)->SetValue(d.m_nKouji < 0 ? NO_VALUE : d.m_nKouji);
  Item<CZ_Edit>(IDC_HAKONUKI)->SetValue(g.m_dHakonukiD);
  Item<CZ_Edit>(IDC_DRAW)->SetValue(m_pResult->m_dDrawShift);
  // Comes after m_nHaitiMode has been loaded, since the row to hide is chosen from it.
  ShowPlacementRow();
}

// Takes one edited span cell into the result and then redraws the total from the result, so the
// total follows while the user is still on the page. Columns outside 1 and 2, such as headers, are
// ignored.
void CHanSyousaiDaikDanmenDlg::OnSpanChanged(long col, long row) {
  if (!m_pResult || col < 1 || col > 2) return;
  CHanResDaik& g = m_pResult->m_ResDaik;
  TakeSpanCell(m_span, m_model, g, col, row);
  ShowSpanTotal(m_span, g);
}

void CHanSyousaiDaikDanmenDlg::OnModelChanged(long col, long row) {
  if (!m_pResult || col < 1 || col > 2 || row != 1) return;
  // Grid columns count from 1 and frame directions from 0, so an edit in column 2 calls SetSpan(1,
  // count).
  m_pResult->m_ResDaik.SetSpan(static_cast<int>(col - 1), SdCount(m_model, col, 1));
}

// Rows 1 to 5 are written to the result as soon as they change. Rows 6 and 7 depend on the
// placement mode and wait for UpdateCtrlData(TRUE).
void CHanSyousaiDaikDanmenDlg::OnSectionChanged(long row) {
  if (!m_pResult || row < 1 || row > 5) return;
  CDataDaik& d = m_pResult->m_ResDaik.m_Daik;
  double* sizes[5] = {&d.m_dTateHaba, &d.m_dJoumen, &d.m_dKamen, &d.m_dH, &d.m_dD};
  *sizes[row - 1] = sheet::GetText(m_section, 1, row);
  // Row 1 is the vertical frame width, the one section size whose change also redraws the span
  // total.
  if (row == 1) ShowSpanTotal(m_span, m_pResult->m_ResDaik);
}

// ---- result pages 1227 and 1224

namespace {
GridColumn SdTick() { return {.width = 3, .type = GRID_TYPE_CHECK, .hAlign = GRID_ALIGN_CENTER}; }
// Builds the design of a candidate or decision grid. Both have the same columns, so one WriteRow
// can serve them; the decision grid differs in being editable in columns 2 and 3 and in having a
// mark instead of ticks. It needs at least three columns.
GridDesign SdBarGrid(long cols, long rows, long headerRows, bool decision, std::vector<GridSpan> spans) {
  GridDesign d;
  d.rows = rows;
  d.headerRows = headerRows;
  d.rowHeaderWidth = 3;
  d.columns.push_back(decision ? SdStatic(3) : SdTick());
  for (long c = 2; c <= cols; ++c) d.columns.push_back(SdStatic(c == 2 ? 6 : 7));
  if (decision) {
    // The vector counts from 0, so entries 1 and 2 are grid columns 2 and 3, the bar and the
    // count. They replace the locked columns pushed by the loop above.
    d.columns[1] = {.width = 6, .type = GRID_TYPE_COMBO};
    d.columns[2] = SdNum(0, 0, 99, 6);
    d.rowNumbers = false;
    d.texts.push_back({-1000, 1, "※"});
  }
  // Headings common to all these grids: column 1 runs through every header row, and columns 2 and
  // 3 share the main-bar heading. The caller's spans are appended to these.
  d.spans = {{1, -1000, 1, headerRows}, {2, -1000, 2, 1}};
  d.spans.insert(d.spans.end(), spans.begin(), spans.end());
  return d;
}
// Column 4 stands alone, columns 5 to 8 belong to the vertical frame and 9 to 12 to the
// trapezoidal one, matching the column formula in the stress page's WriteChecks.
const std::vector<GridSpan> kSdKyoyouSpans = {{4, -1000, 1, 2}, {5, -1000, 4, 1}, {9, -1000, 4, 1}};
// Of the 13 rows, 1 to 12 hold candidates and the last holds the allowable values; FillCandidates
// depends on this split.
const GridDesign kSdKyoyouCands = SdBarGrid(12, 13, 2, false, kSdKyoyouSpans);
const GridDesign kSdKyoyouDecision = SdBarGrid(12, 1, 2, true, kSdKyoyouSpans);
const GridDesign kSdSeinouCands = SdBarGrid(
    10, 13, 3, false,
    {{2, -999, 1, 2}, {3, -999, 1, 2}, {4, -1000, 3, 1}, {4, -999, 2, 1}, {6, -999, 1, 2}, {7, -1000, 3, 1},
     {7, -999, 2, 1}, {9, -999, 1, 2}, {10, -1000, 1, 3}});
// The decision grid has two header rows where the candidates have three, so it needs spans of its
// own although the data columns are the same.
const GridDesign kSdSeinouDecision =
    SdBarGrid(10, 1, 2, true, {{4, -1000, 2, 1}, {7, -1000, 2, 1}, {10, -1000, 1, 2}});

// Lays out a result page once for both methods. Only the force captions, the candidate grid's id
// and the two grid designs vary; the ids of the other controls are shared, which lets the base
// class address them without knowing the page.
DialogTemplate SdBarTemplate(UINT idd, int candId, bool seinou, const GridDesign* cands, const GridDesign* decide) {
  const char* m = seinou ? "設計曲げモーメント" : "最大曲げモーメント";
  const char* s = seinou ? "設計せん断力" : "最大せん断力";
  return {idd, "", 470, 270,
          {
              {CtlKind::Label, -1, "縦枠", 10, 6, 30, 9},
              {CtlKind::Label, -1, m, 45, 6, 80, 9},
              {CtlKind::Label, -1, "Md ＝", 125, 6, 25, 9},
              {CtlKind::Label, DaikBarT::IDC_M0, "", 152, 6, 35, 9},
              {CtlKind::Label, -1, "(kN･m)", 190, 6, 30, 9},
              {CtlKind::Label, -1, s, 240, 6, 60, 9},
              {CtlKind::Label, -1, "Vd ＝", 305, 6, 25, 9},
              {CtlKind::Label, DaikBarT::IDC_S0, "", 332, 6, 35, 9},
              {CtlKind::Label, -1, "(kN)", 370, 6, 25, 9},
              {CtlKind::Label, -1, "横枠", 10, 17, 30, 9},
              {CtlKind::Label, -1, "Md ＝", 125, 17, 25, 9},
              {CtlKind::Label, DaikBarT::IDC_M1, "", 152, 17, 35, 9},
              {CtlKind::Label, -1, "(kN･m)", 190, 17, 30, 9},
              {CtlKind::Label, -1, "Vd ＝", 305, 17, 25, 9},
              {CtlKind::Label, DaikBarT::IDC_S1, "", 332, 17, 35, 9},
              {CtlKind::Label, -1, "(kN)", 370, 17, 25, 9},
              {CtlKind::Grid, candId, "", 5, 30, 460, 134, WS_TABSTOP, {}, cands},
              {CtlKind::PushButton, DaikBarT::IDC_LIST_PRINT, "一覧表印刷", 250, 167, 50, 14, WS_TABSTOP},
              {CtlKind::PushButton, DaikBarT::IDC_LIST_WORD, "Word出力", 302, 167, 50, 14, WS_TABSTOP},
              {CtlKind::PushButton, DaikBarT::IDC_CALC_PRINT, "報告書印刷", 360, 167, 50, 14, WS_TABSTOP},
              {CtlKind::PushButton, DaikBarT::IDC_CALC_WORD, "Word出力", 412, 167, 50, 14, WS_TABSTOP},
              {CtlKind::Static, -1, "主鉄筋の配置決定", 5, 185, 100, 9},
              {CtlKind::Grid, DaikBarT::IDC_DECISION, "", 5, 195, 460, 66, WS_TABSTOP, {}, decide},
          },
          DS_CHILD};
}
const DialogTemplate kSdKyoyouTemplate = SdBarTemplate(CHanSyousaiDaikKyoyouDlg::IDD, CHanSyousaiDaikKyoyouDlg::IDC_CANDIDATES,
                                                       false, &kSdKyoyouCands, &kSdKyoyouDecision);
const DialogTemplate kSdSeinouTemplate = SdBarTemplate(CHanSyousaiDaikSeinouDlg::IDD, CHanSyousaiDaikSeinouDlg::IDC_CANDIDATES,
                                                       true, &kSdSeinouCands, &kSdSeinouDecision);
const plat::DialogTemplateRegistrar kSdKyoyouRegistered(kSdKyoyouTemplate);
const plat::DialogTemplateRegistrar kSdSeinouRegistered(kSdSeinouTemplate);

COLORREF SdPass(bool pass) { return pass ? kSdBlack : kSdRed; }
// Red needs both values to be present and the stress to be strictly above the limit: with a limit
// of 180.0, a stress of 180.0 stays black and 180.1 turns red. A missing value is not coloured as
// a failure.
COLORREF SdStress(double v, double allowable) {
  return v != NO_VALUE && allowable != NO_VALUE && v > allowable ? kSdRed : kSdBlack;
}
}  // namespace

// The grid id and column count come from the derived page, since the two pages differ in both. The
// message picks printing or Word; the number passed with it is 3 for the list and 6 for the
// report.
CHanSyousaiDaikBarPage::CHanSyousaiDaikBarPage(UINT idd, int candGrid, long cols, CWnd* parent)
    : CHanFramePage(idd, parent), m_nCols(cols), m_nCandGrid(candGrid) {
  On(BN_CLICKED, IDC_LIST_PRINT, [] { hansyousai::SendOutput(UM_PRINT, 3); });
  On(BN_CLICKED, IDC_LIST_WORD, [] { hansyousai::SendOutput(UM_WORD, 3); });
  On(BN_CLICKED, IDC_CALC_PRINT, [] { hansyousai::SendOutput(UM_PRINT, 6); });
  On(BN_CLICKED, IDC_CALC_WORD, [] { hansyousai::SendOutput(UM_WORD, 6); });
}

// Td is only kept here; OnShown turns it into the forces for the calculation.
void CHanSyousaiDaikBarPage::SetData(CHanResultDaik* result, double Td) {
  m_pResult = result;
  m_pJouken = result ? result->m_pJouken : nullptr;
  m_dTd = Td;
}

void CHanSyousaiDaikBarPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, m_nCandGrid, m_cands);
  DDX_Control(pDX, IDC_DECISION, m_decide);
}

BOOL CHanSyousaiDaikBarPage::OnInitDialog() {
  CDialog::OnInitDialog();
  SetHeadings();
  FillBarLists(m_decide, m_pResult ? m_pResult->m_pDBWaku : nullptr, {2L});
  // When a tick changes, the decision row is redrawn without recomputing it.
  BindCandidateTicks(m_cands, m_pResult, [this] { FillDecision(false); });
  // FillCandidates and FillDecision write cells themselves, so m_bBusy keeps those writes from
  // being taken for user input and starting another fill. Index -1 asks the result for the decided
  // bars, while 0 and up are candidates.
  m_decide.Events().change = [this](long col, long) {
    if (m_bBusy || !m_pResult) return;
    CHanResTekkinDaik* t = m_pResult->GetResTekkin(-1);
    if (t && TakeBarDecision(m_decide, col, t->m_nTekkin, t->m_nHonsu)) FillDecision(true);
  };
  return TRUE;
}

// Saving is a no-op, because the tick and decision events already work on the result directly.
void CHanSyousaiDaikBarPage::UpdateCtrlData(BOOL save) {
  if (save || !m_pResult) return;
  const int ids[4] = {IDC_M0, IDC_S0, IDC_M1, IDC_S1};
  for (int k = 0; k < 4; ++k) {
    // Even k is a moment and odd k a shear, while k / 2 is the frame: k = 3 gives the shear of
    // frame 1, the horizontal one, for IDC_S1.
    const double v = Force(k % 2 == 0, k / 2);
    SetDlgItemText(ids[k], v == NO_VALUE ? CString() : Format("%.2lf", v));
  }
  FillCandidates();
  FillDecision(false);
}

// Recomputes each time it is called, since the section page may have changed the result without
// calculating. The grids are filled before the checks, so a message box appears over current
// contents.
void CHanSyousaiDaikBarPage::OnShown() {
  if (!m_pResult) return;
  double To = NO_VALUE, TdDash = NO_VALUE;
  hansyousai::Forces(m_pResult, m_dTd, &To, &TdDash);
  m_pResult->CalcDaik(To, TdDash, 0, 1);
  UpdateCtrlData(FALSE);
  // The shape is tested before the bar range, and the second test runs only if the first passes,
  // so at most one message appears.
  if (!m_pResult->m_ResDaik.CheckDaik(false))
    AfxMessageBox(kInvalidSection, MB_OK);
  else if (!m_pResult->m_ResDaik.CheckDaik(true))
    AfxMessageBox(kContradiction, MB_OK);
}

// Writes the bar name and count, and the checks only from two bars up. With fewer, the check cells
// keep what the caller left there, which is why both fill methods blank them first.
void CHanSyousaiDaikBarPage::WriteRow(CSpreadSheet60& g, long row, CHanResTekkinDaik* t) {
  sheet::SetText(g, 2, row, t->GetTekkinName(m_pResult->m_pDBWaku));
  WriteBarCount(g, row, t->m_nHonsu, t->m_nHonsuMax, &g == &m_cands);
  if (t->m_nHonsu > 1) WriteChecks(g, row, t);
}

// With 5 candidates, rows 1 to 5 are filled and can be ticked, while rows 6 to 12 are blank,
// locked and grey. Clearing comes first so that a shorter list leaves nothing of the previous one
// behind.
void CHanSyousaiDaikBarPage::FillCandidates() {
  const HeldSwitch<bool> busy(m_bBusy, true);
  for (long r = 1; r <= 12; ++r)
    for (long c = 2; c <= m_nCols; ++c) sheet::SetText(m_cands, c, r, CString());
  const int n = m_pResult->GetAryTekkinSize();
  for (long r = 1; r <= 12; ++r) {
    CHanResTekkinDaik* t = r <= n ? m_pResult->GetResTekkin(static_cast<int>(r - 1)) : nullptr;
    sheet::SetText(m_cands, 1, r, CString("0"));
    sheet::SetLock(m_cands, 1, r, t == nullptr);
    sheet::SetBackColor(m_cands, 1, r, t ? kSdWhite : RGB(128, 128, 128));
    if (t) WriteRow(m_cands, r, t);
  }
  // Null bars select the limit values. They are rewritten on every fill along with the candidates.
  WriteChecks(m_cands, 13, nullptr);
  EnableIds({IDC_LIST_PRINT, IDC_LIST_WORD, IDC_CALC_PRINT, IDC_CALC_WORD}, n > 0);
}

// Redraws the decision row and, if asked, first recalculates it for the bar and count now stored.
// The recalculation must come before WriteRow, which reads the results from the same object.
void CHanSyousaiDaikBarPage::FillDecision(bool recompute) {
  CHanResTekkinDaik* t = m_pResult->GetResTekkin(-1);
  if (!t) return;
  const HeldSwitch<bool> busy(m_bBusy, true);
  for (long c = 4; c <= m_nCols; ++c) sheet::SetText(m_decide, c, 1, CString());
  if (recompute && t->m_nTekkin >= 0) {
    if (t->m_nHonsu < 0)
      t->InitKekkaData();  // no count: the row stays undecided
    else
      t->CalcOne(m_pJouken, m_pResult->m_pDBWaku, &m_pResult->m_ResDaik, &m_pResult->m_MV, &m_pResult->m_Judge);
  }
  // Without a valid bar, columns 2 and 3 are locked and blanked, so a decision can be altered here
  // but not started. The callback on the candidate ticks comes back through this method and sets
  // the lock again.
  const bool decided = IsTekkinIndex(t->m_nTekkin);
  sheet::SetLock(m_decide, 2, 1, 3, 1, !decided);
  if (!decided) {
    for (long c = 2; c <= m_nCols; ++c) sheet::SetText(m_decide, c, 1, CString());
    sheet::SetValueCombo(m_decide, 2, 1, -1);
  } else {
    sheet::SetValueCombo(m_decide, 2, 1, t->m_nTekkin);
    WriteRow(m_decide, 1, t);
  }
}

void CHanSyousaiDaikKyoyouDlg::SetHeadings() {
  for (CSpreadSheet60* g : {&m_cands, &m_decide})
    facing_dlg::SetHeadings(*g, {{1, -1000, "対\n象"}, {2, -1000, "主鉄筋"}, {2, -999, "呼び径"}, {3, -999, "本数"},
                                 {4, -1000, "鉄筋量\nAs(mm2)"}, {5, -1000, "縦枠(矩形) 応力度 (N/mm2)"},
                                 {5, -999, "引張\nσs"}, {6, -999, "圧縮\nσc"}, {7, -999, "せん断\nτc"}, {8, -999, "付着\nτo"},
                                 {9, -1000, "横枠(台形) 応力度 (N/mm2)"}, {9, -999, "引張\nσs"}, {10, -999, "圧縮\nσc"},
                                 {11, -999, "せん断\nτc"}, {12, -999, "付着\nτo"}});
  // Row 13 has no candidate, so its tick cell carries the caption of the limits and is locked.
  // FillCandidates resets ticks in rows 1 to 12 only and leaves the caption alone.
  sheet::SetText(m_cands, 1, 13, CString("許容応力度"));
  sheet::SetLock(m_cands, 1, 13, true);
}

// Frame 0 is the vertical frame and 1 the horizontal one; this page uses the maximum forces.
double CHanSyousaiDaikKyoyouDlg::Force(bool moment, int frame) const {
  return moment ? m_pResult->m_MV.GetMmax(frame) : m_pResult->m_MV.GetSmax(frame);
}

// The check columns follow 5 + 4 * f + k, so the shear stress (k = 2) of the trapezoidal frame (f
// = 1) lands in column 11. The limit row uses the same formula, which keeps each limit under its
// stresses. If Frm() gives nothing, a default CDataOuryoku supplies the limits.
void CHanSyousaiDaikKyoyouDlg::WriteChecks(CSpreadSheet60& g, long row, CHanResTekkinDaik* bars) {
  const CDataOuryoku o = Frm() ? Frm()->m_Ouryoku : CDataOuryoku();
  const double allowed[4] = {o.m_dSigmaSa, o.m_dSigmaCa, o.m_dTauCa, o.m_dTauOa};
  const int decimals[4] = {1, 2, 3, 2};
  if (!bars) {
    sheet::SetText(g, 4, row, CString("－"));
    for (int f = 0; f < 2; ++f)
      for (int k = 0; k < 4; ++k) sheet::SetText(g, 5 + 4 * f + k, row, allowed[k], decimals[k]);
    return;
  }
  sheet::SetTextAndColor(g, 4, row, kSdBlack, bars->m_dAs, 1);
  // The steel area is common to all bar results, but the stresses exist only in the
  // allowable-stress type. For another type the row ends after the area.
  const auto* t = dynamic_cast<const CHanResTekkinDaikKyoyou*>(bars);
  if (!t) return;
  for (int f = 0; f < 2; ++f) {
    const double v[4] = {t->m_dSigmaS[f], t->m_dSigmaC[f], t->m_dTau[f], t->m_dTauO[f]};
    for (int k = 0; k < 4; ++k)
      sheet::SetTextAndColor(g, 5 + 4 * f + k, row, SdStress(v[k], allowed[k]), v[k], decimals[k]);
  }
}

// The grids get separate lists because the candidates have three header rows and the decision two;
// the column meanings are the same in both.
void CHanSyousaiDaikSeinouDlg::SetHeadings() {
  facing_dlg::SetHeadings(m_cands, {{1, -1000, "対\n象"}, {2, -1000, "主鉄筋"}, {2, -999, "呼び径"}, {3, -999, "本数"},
                                    {4, -1000, "縦枠 (矩形)"}, {4, -999, "曲げモーメント"}, {4, -998, "鉄筋比"},
                                    {5, -998, "安全性"}, {6, -999, "せん断力"}, {6, -998, "安全性"}, {7, -1000, "横枠 (台形)"},
                                    {7, -999, "曲げモーメント"}, {7, -998, "鉄筋比"}, {8, -998, "安全性"},
                                    {9, -999, "せん断力"}, {9, -998, "安全性"}, {10, -1000, "判定"}});
  facing_dlg::SetHeadings(m_decide, {{1, -1000, "対\n象"}, {2, -1000, "主鉄筋"}, {2, -999, "呼び径"}, {3, -999, "本数"},
                                     {4, -1000, "曲げモーメント"}, {4, -999, "鉄筋比"}, {5, -999, "安全性"},
                                     {6, -1000, "せん断力"}, {6, -999, "安全性"}, {7, -1000, "曲げモーメント"},
                                     {7, -999, "鉄筋比"}, {8, -999, "安全性"}, {9, -1000, "せん断力"}, {9, -999, "安全性"},
                                     {10, -1000, "判定"}});
  sheet::SetText(m_cands, 1, 13, CString("判定条件"));
  sheet::SetLock(m_cands, 1, 13, true);
}

// Unlike the stress page, this one shows the design forces Md and Vd.
double CHanSyousaiDaikSeinouDlg::Force(bool moment, int frame) const {
  return moment ? m_pResult->m_MV.GetMd(frame) : m_pResult->m_MV.GetVd(frame);
}

// Each frame takes three columns from 4 + 3 * f: steel ratio, moment check and shear check, so
// frame 1 uses 7, 8 and 9. Column 10 holds the overall judgement and stays empty in the limit row.
void CHanSyousaiDaikSeinouDlg::WriteChecks(CSpreadSheet60& g, long row, CHanResTekkinDaik* bars) {
  const CDataSeinouJudge* judge = &m_pResult->m_Judge;
  if (!bars) {
    for (int f = 0; f < 2; ++f) {
      sheet::SetText(g, 4 + 3 * f, row, Format("≦ %.5lf", judge->Get_075pb()));
      sheet::SetText(g, 5 + 3 * f, row, Format("≦ %.2lf", judge->GetSyousaMud()));
      sheet::SetText(g, 6 + 3 * f, row, Format("≦ %.2lf", judge->GetSyousaVyd()));
    }
    return;
  }
  const auto* t = dynamic_cast<const CHanResTekkinDaikSeinou*>(bars);
  if (!t) return;
  for (int f = 0; f < 2; ++f) {
    const long c = 4 + 3 * f;
    // The steel ratio is judged first because the moment check is shown only when it passes;
    // otherwise a black dash takes its place. The shear check does not depend on it and is written
    // either way.
    const bool p = t->IsJudge_p(judge, f);
    sheet::SetTextAndColor(g, c, row, SdPass(p), t->m_M.Get_p(f), 5);
    if (p)
      sheet::SetTextAndColor(g, c + 1, row, SdPass(t->IsJudge_Mud(judge, f)), t->m_M.Get_syousaMud(f), 2);
    else
      sheet::SetTextAndColor(g, c + 1, row, kSdBlack, CString("－      "));
    sheet::SetTextAndColor(g, c + 2, row, SdPass(t->IsJudge_Vyd(judge, f)), t->m_V.Get_syousaVyd(f), 2);
  }
  // The verdict is the one stored by the calculation, not derived from the cells just written.
  const bool ok = t->m_nJudge != 0;
  sheet::SetTextAndColor(g, 10, row, ok ? RGB(0, 0, 255) : kSdRed, CString(ok ? "OK" : "OUT"));
}

/*
 * Moves the cast-frame section settings between the page and the CHanResWaku of a range.
 * UpdateCtrlData carries the whole page in either direction, whereas the span, model and section
 * grids and the box-out diameter also store certain edits at once through their own handlers.
 * SetData must run before initialisation, which reads the bar table and the design conditions. The
 * placement mode and the stirrup tick decide which cells are visible or enabled, so both are
 * applied again after each load.
 */
#include "facing/dialogs/han_syousai_waku_danmen_dlg.h"

#include "facing/check/han_jouken_waku.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "facing/dialogs/grid_headings.h"
#include "facing/dialogs/han_facing_explain_dlgs.h"
#include "facing/dialogs/han_frame_explain_dlgs.h"
#include "facing/dialogs/han_waku_dlg.h"
#include "facing/dialogs/han_waku_table_dlgs.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/picture_standin.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using WakuDanmenT = CHanSyousaiWakuDanmenDlg;

// A right-aligned number cell; lo and hi are the limits given to the grid for typed values.
GridColumn WdNum(short decimals, double lo, double hi, double width = 8) {
  return {.width = width, .type = GRID_TYPE_NUMBER, .decimals = decimals, .min = lo, .max = hi,
          .hAlign = GRID_ALIGN_RIGHT};
}
GridColumn WdCombo(double width) { return {.width = width, .type = GRID_TYPE_COMBO}; }

// One value column whose row numbers are used as they stand by UpdateCtrlData, OnSectionChanged
// and ShowPlacementRow, so a row inserted here has to be followed there. Rows 4 and 5 are
// alternatives, and one of them is hidden at a time.
const GridDesign kWdSectionGrid = {
    .rows = 5,
    .columns = {WdNum(0, 1, 9999, 6)},
    .rowHeaderCols = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 6,
    .texts = {{1, 0, "縦・横"},
              {-1000, 1, "枠幅"}, {-999, 1, "b (mm)"}, {-1000, 2, "枠高"}, {-999, 2, "h (mm)"},
              {-1000, 3, "有効高"}, {-999, 3, "d (mm)"}, {-1000, 4, "鉄筋の配置長"}, {-999, 4, "l (mm)"},
              {-1000, 5, "芯かぶり"}, {-999, 5, "(mm)"}},
};
// Columns 1 and 2 choose the smallest and largest bar from the same list, column 3 limits the
// count. OnDeleteKey relies on the first two being combos.
const GridDesign kWdBarsGrid = {
    .rows = 1,
    .columns = {WdCombo(7), WdCombo(7), WdNum(0, 1, 99, 7)},
    .headerRows = 2,
    .rowHeaderCols = 0,
    .spans = {{1, -1000, 2, 1}, {3, -1000, 1, 2}},
};
// The bar combo, the count, then the smallest spacing, the largest spacing and the rounding step.
const GridDesign kWdStirrupGrid = {
    .rows = 1,
    .columns = {WdCombo(7), WdNum(0, 1, 99, 5), WdNum(4, 0, 9999), WdNum(4, 0, 9999), WdNum(4, 0, 9999)},
    .headerRows = 2,
    .rowHeaderCols = 0,
    .spans = {{1, -1000, 2, 1}, {3, -1000, 3, 1}},
};

// Input limits of the number boxes: whole millimetres, whole yen per metre, and metres to three
// decimals.
constexpr NumSettings kWdMm = {.decimals = 0, .lo = 0.0, .hi = 9999.0};
constexpr NumSettings kWdYen = {.decimals = 0, .lo = -9999999.0, .hi = 9999999.0, .integer = true};
constexpr NumSettings kWdM = {.decimals = 3, .lo = 0.0, .hi = 999.0};

// WS_GROUP on IDC_DIRECT makes it the first button of its radio group. DDX_Radio counts from
// there, so direct input is mode 0 and calculation from the cover is mode 1.
const DialogTemplate kWdTemplate = {
    WakuDanmenT::IDD, "", 470, 270,
    {
        {CtlKind::GroupBox, -1, "のり枠工の配置条件", 5, 3, 160, 104},
        {CtlKind::Grid, WakuDanmenT::IDC_SPAN, "", 10, 14, 150, 74, WS_TABSTOP, {}, &CHanFramePage::SpanGridDesign()},
        {CtlKind::PushButton, WakuDanmenT::IDC_EXPLAIN_SPAN, "解説", 10, 90, 30, 13, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "梁の計算モデル(M・S算出用)", 5, 110, 160, 114},
        {CtlKind::Grid, WakuDanmenT::IDC_MODEL, "", 10, 121, 150, 70, WS_TABSTOP, {}, &CHanFramePage::ModelGridDesign()},
        {CtlKind::Picture, WakuDanmenT::IDC_MODEL_PIC, "", 10, 194, 150, 26},
        {CtlKind::GroupBox, -1, "枠断面", 170, 3, 150, 128},
        {CtlKind::PushButton, WakuDanmenT::IDC_STANDARD, "標準断面", 260, 11, 55, 13, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "鉄筋の配置長", 173, 26, 145, 22},
        {CtlKind::RadioButton, WakuDanmenT::IDC_DIRECT, "直接入力", 177, 35, 48, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, WakuDanmenT::IDC_FROM_COVER, "芯かぶりから計算", 226, 35, 70, 10},
        {CtlKind::PushButton, WakuDanmenT::IDC_EXPLAIN_HAITI, "解説", 297, 33, 20, 12, WS_TABSTOP},
        {CtlKind::Grid, WakuDanmenT::IDC_SECTION, "", 175, 52, 140, 74, WS_TABSTOP, {}, &kWdSectionGrid},
        {CtlKind::GroupBox, -1, "主鉄筋", 325, 3, 140, 112},
        {CtlKind::Grid, WakuDanmenT::IDC_BARS, "", 330, 13, 130, 54, WS_TABSTOP, {}, &kWdBarsGrid},
        {CtlKind::Label, -1, "最小かぶり ＝", 330, 76, 60, 9},
        {CtlKind::NumEdit, WakuDanmenT::IDC_KABURI, "", 392, 74, 35, 12, WS_TABSTOP, kWdMm},
        {CtlKind::Label, -1, "(mm)", 430, 76, 20, 9},
        {CtlKind::Label, -1, "最小水平あき ＝", 330, 94, 60, 9},
        {CtlKind::NumEdit, WakuDanmenT::IDC_AKI, "", 392, 92, 35, 12, WS_TABSTOP, kWdMm},
        {CtlKind::Label, -1, "(mm)", 430, 94, 20, 9},
        {CtlKind::GroupBox, -1, "スターラップ", 170, 134, 295, 68},
        {CtlKind::CheckBox, WakuDanmenT::IDC_USE_STIRRUP, "スターラップを検討する　（τc＞τca となる時に配置）", 175, 144, 200,
         10, WS_TABSTOP},
        {CtlKind::PushButton, WakuDanmenT::IDC_EXPLAIN_STIRRUP, "解説", 380, 142, 30, 13, WS_TABSTOP},
        {CtlKind::Grid, WakuDanmenT::IDC_STIRRUP, "", 175, 158, 200, 40, WS_TABSTOP, {}, &kWdStirrupGrid},
        {CtlKind::Picture, WakuDanmenT::IDC_STIRRUP_PIC, "", 380, 158, 80, 40},
        {CtlKind::Label, -1, "補正額 ＝", 175, 210, 45, 9},
        {CtlKind::NumEdit, WakuDanmenT::IDC_HOSEI, "", 222, 208, 45, 12, WS_TABSTOP, kWdYen},
        {CtlKind::Label, -1, "(円/m)", 270, 210, 25, 9},
        {CtlKind::Label, -1, "工事費 ＝", 300, 210, 45, 9},
        {CtlKind::NumEdit, WakuDanmenT::IDC_KOUJI, "", 347, 208, 45, 12, WS_TABSTOP, kWdYen},
        {CtlKind::Label, -1, "(円/m)", 395, 210, 25, 9},
        {CtlKind::Label, -1, "箱抜き径      D ＝", 175, 228, 70, 9},
        {CtlKind::NumEdit, WakuDanmenT::IDC_HAKONUKI, "", 247, 226, 35, 12, WS_TABSTOP, kWdMm},
        {CtlKind::Label, -1, "(mm)", 285, 228, 20, 9},
        {CtlKind::PushButton, WakuDanmenT::IDC_REF_HAKONUKI, "参考値", 307, 225, 35, 13, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "のり枠の描画開始位置", 5, 230, 160, 28},
        {CtlKind::Label, -1, "配置範囲の上から", 10, 243, 70, 9},
        {CtlKind::NumEdit, WakuDanmenT::IDC_DRAW, "", 82, 241, 35, 12, WS_TABSTOP, kWdM},
        {CtlKind::Label, -1, "(m)", 120, 243, 20, 9},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kWdRegistered(kWdTemplate);
// Titles for the picture numbers this page passes to ChangePic.
const plat::PictureTitleEntry kWdPictures[] = {
    {1081, "のり枠の平面（スパン・張出し長）"}, {1142, "スターラップあり"}, {1143, "スターラップなし"}};
const plat::PictureTitles kWdPicturesRegistered(kWdPictures);

// Lock and background are set together, so that a cell's colour tells whether it accepts input.
void WdLockBlock(CSpreadSheet60& g, long col, long row, bool lock, COLORREF back) {
  sheet::SetLock(g, col, row, lock);
  sheet::SetBackColor(g, col, row, back);
}
// An emptied int cell stores no count.
int WdCount(CSpreadSheet60& g, long col, long row) { return sheet::GetTextInt(g, col, row, -1); }
}  // namespace

CHanSyousaiWakuDanmenDlg::CHanSyousaiWakuDanmenDlg(CWnd* parent) : CHanFrameSectionPage(IDD, parent) {
  On(BN_CLICKED, IDC_EXPLAIN_SPAN, [this] {
    CHanKaisetuWakuSpanDlg dlg(this);
    dlg.DoModal();
  });
  On(BN_CLICKED, IDC_EXPLAIN_STIRRUP, [this] {
    CHanKaisetuStirrupDlg dlg(this);
    dlg.DoModal();
  });
  On(BN_CLICKED, IDC_EXPLAIN_HAITI, [this] {
    CHanKaisetuHaitiLDlg dlg(this);
    // Without conditions the explanation opens with kind 0.
    dlg.SetKind(m_pJouken ? m_pJouken->m_nKindHan : 0);
    dlg.DoModal();
  });
  On(BN_CLICKED, IDC_STANDARD, &WakuDanmenT::OnStandard);
  On(BN_CLICKED, IDC_REF_HAKONUKI, &WakuDanmenT::OnRefHakonuki);
  // Both buttons share one handler. UpdateData must come first, because ShowPlacementRow looks at
  // the member and not at the button. The result itself gets the new mode only when the page is
  // saved.
  for (int id : {static_cast<int>(IDC_DIRECT), static_cast<int>(IDC_FROM_COVER)})
    On(BN_CLICKED, id, [this] {
      UpdateData(TRUE);
      ShowPlacementRow();
    });
  On(BN_CLICKED, IDC_USE_STIRRUP, [this] {
    // Fetches the new tick before EnableStirrups reads it.
    UpdateData(TRUE);
    EnableStirrups();
  });
  // The edit box raises this also when code sets its text, so nothing is stored before m_bShown is
  // set.
  On(EN_CHANGE, IDC_HAKONUKI, [this] {
    if (!m_bShown || !m_pResult) return;
    m_pResult->m_ResWaku.m_dHakonukiD = Item<CZ_Edit>(IDC_HAKONUKI)->GetValue();
  });
}

void CHanSyousaiWakuDanmenDlg::SetData(CHanResultArray* array, int range, CHanResult* result, double /*Td*/) {
  m_pArray = array;
  m_nRange = range;
  // Null for a missing result or one of another kind. The handlers test it and then do nothing.
  m_pResult = dynamic_cast<CHanResultWaku*>(result);
  m_pJouken = result ? result->m_pJouken : nullptr;
}

// The grids are only attached here; their cells are read and written by UpdateCtrlData. The
// remaining fields travel through the members whenever UpdateData is called.
void CHanSyousaiWakuDanmenDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_SPAN, m_span);
  DDX_Control(pDX, IDC_MODEL, m_model);
  DDX_Control(pDX, IDC_SECTION, m_section);
  DDX_Control(pDX, IDC_BARS, m_bars);
  DDX_Control(pDX, IDC_STIRRUP, m_stirrup);
  DDX_Radio(pDX, IDC_DIRECT, m_nHaitiMode);
  DDX_Check(pDX, IDC_USE_STIRRUP, m_bUseStirrup);
  DDX_Text(pDX, IDC_KABURI, m_dKaburi);
  DDX_Text(pDX, IDC_AKI, m_dAki);
  DDX_Text(pDX, IDC_HOSEI, m_dHosei);
  DDX_Text(pDX, IDC_KOUJI, m_dKouji);
  DDX_Text(pDX, IDC_HAKONUKI, m_dHakonuki);
  DDX_Text(pDX, IDC_DRAW, m_dDraw);
}

BOOL CHanSyousaiWakuDanmenDlg::OnInitDialog() {
  // Attaches the grids through DoDataExchange, so it has to run before anything below touches
  // them.
  CDialog::OnInitDialog();
  facing_dlg::SetHeadings(m_bars, {{1, -1000, "主鉄筋の範囲"}, {1, -999, "最小"}, {2, -999, "最大"}, {3, -1000, "最大本数\n(片側)"}});
  facing_dlg::SetHeadings(m_stirrup, {{1, -1000, "スターラップ"}, {1, -999, "呼び径"}, {2, -999, "本数"},
                                      {3, -1000, "配置間隔(mm)"}, {3, -999, "最小"}, {4, -999, "最大"}, {5, -999, "丸め"}});
  // Without a result the lists get no bar table.
  const CHanDBWaku* db = m_pResult ? m_pResult->m_pDBWaku : nullptr;
  FillBarLists(m_bars, db, {1L, 2L});
  FillBarLists(m_stirrup, db, {1L});
  // Row 1 counts; row 5 the total, computed. The horizontal frame has
  // neither count nor total, and its overhangs only in the overhang design.
  for (long c = 1; c <= 2; ++c) {
    // Row 1 holds a count in both grids, so it takes whole numbers from 0 to 100.
    sheet::SetTypeNum(m_span, c, 1, 0, 0, 100);
    sheet::SetTypeNum(m_model, c, 1, 0, 0, 100);
    WdLockBlock(m_model, c, 2, true, kGreen);
    WdLockBlock(m_model, c, 3, true, kGrey);
    WdLockBlock(m_model, c, 4, true, kGrey);
  }
  WdLockBlock(m_span, 1, 5, true, kGreen);
  // Locks the cells of column 2 that do not apply, including the overhangs in rows 3 and 4. The
  // overhang design opens those two again a few lines below, so this order matters.
  for (long r : {1L, 3L, 4L, 5L}) WdLockBlock(m_span, 2, r, true, kGrey);
  WdLockBlock(m_span, 1, 3, false, RGB(255, 255, 255));
  WdLockBlock(m_span, 1, 4, false, RGB(255, 255, 255));
  if (Overhangs())
    for (long r : {3L, 4L}) WdLockBlock(m_span, 2, r, false, RGB(255, 255, 255));
  // In the limit-state design the caption speaks of placing stirrups, without the condition on the
  // shear stress that the template text carries.
  if (m_pJouken && m_pJouken->GetJoukenFrm() && m_pJouken->GetJoukenFrm()->IsCalcSeinou())
    SetDlgItemText(IDC_USE_STIRRUP, "スターラップを配置する");

  // The handlers store an edit at once. The section grid has a single value column, so its handler
  // needs only the row.
  m_span.Events().change = [this](long col, long row) { OnSpanChanged(col, row); };
  m_model.Events().change = [this](long col, long row) { OnModelChanged(col, row); };
  m_section.Events().change = [this](long, long row) { OnSectionChanged(row); };
  // Tracks whether a cell is being typed in, for the key handling below: Delete and Enter are then
  // left to the cell editor.
  for (auto* g : {&m_span, &m_model, &m_section, &m_bars, &m_stirrup})
    g->Events().editMode = [this](long, long, short mode, BOOL) { m_bEditing = mode != 0; };
  // Gives each grid the same key handling. The grid is captured by reference, which holds because
  // all five are members of the page.
  auto keys = [this](CSpreadSheet60& g, int id) {
    g.Events().keyDown = [this, &g, id](short* key, short) {
      if (*key == VK_DELETE) {
        OnDeleteKey(g, id);
      } else if (*key == VK_RETURN && !m_bEditing) {
        *key = 0;
        sheet::MoveActiveCell(g, id != IDC_SECTION);
        // Enter in these two grids saves the page and loads it again, so that cells worked out
        // from the entries are shown up to date.
        if (id == IDC_SPAN || id == IDC_MODEL) {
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
  keys(m_stirrup, IDC_STIRRUP);
  ChangePic(this, IDC_MODEL_PIC, 1081, 0, false);
  return TRUE;
}

// Saving reads the controls into the result; loading does the reverse. Nothing happens without a
// result.
void CHanSyousaiWakuDanmenDlg::UpdateCtrlData(BOOL save) {
  if (!m_pResult) return;
  CHanResWaku& f = m_pResult->m_ResWaku;
  CDataWaku& w = f.m_Waku;
  CDataStirrup& s = w.m_Stirrup;
  if (save) {
    // Brings the members up to date first, since the mode, cover, gap, costs and diameter below
    // are taken from them.
    UpdateData(TRUE);
    SaveSpanGrids(m_span, m_model, f, Overhangs());
    w.m_dB = sheet::GetText(m_section, 1, 1);
    w.m_dH = sheet::GetText(m_section, 1, 2);
    w.m_dD = sheet::GetText(m_section, 1, 3);
    // Rows 4 and 5 are both stored, though one of them is hidden, so a change of mode does not
    // lose the other value.
    w.m_dHaitiL = sheet::GetText(m_section, 1, 4);
    w.m_dSinKaburi = sheet::GetText(m_section, 1, 5);
    f.m_nHaitiMode = m_nHaitiMode;
    w.m_nTekkinMin = sheet::GetValueCombo(m_bars, 1, 1);
    w.m_nTekkinMax = sheet::GetValueCombo(m_bars, 2, 1);
    // An emptied count is stored as -1.
    w.m_nHonsuMax = WdCount(m_bars, 3, 1);
    f.m_dKaburiMin = m_dKaburi;
    f.m_dAkiMin = m_dAki;
    s.m_bUse = m_bUseStirrup;
    s.m_nKei = sheet::GetValueCombo(m_stirrup, 1, 1);
    s.m_nHonsu = WdCount(m_stirrup, 2, 1);
    s.m_dKankakuMin = sheet::GetText(m_stirrup, 3, 1);
    s.m_dKankakuMax = sheet::GetText(m_stirrup, 4, 1);
    f.m_dStirrupMarume = sheet::GetText(m_stirrup, 5, 1);
    // Costs are stored as whole numbers, with -1 for an empty box. Loading turns it back into
    // NO_VALUE, so an empty box stays empty instead of showing a cost.
    w.m_nHosei = m_dHosei == NO_VALUE ? -1 : static_cast<int>(m_dHosei);
    w.m_nKouji = m_dKouji == NO_VALUE ? -1 : static_cast<int>(m_dKouji);
    f.m_dHakonukiD = m_dHakonuki;
    // An empty start position means no shift, so it comes back as 0 on the next load.
    m_pResult->m_dDrawShift = m_dDraw == NO_VALUE ? 0.0 : m_dDraw;
  } else {
    LoadSpanGrids(m_span, m_model, f, Overhangs(), true);
    sheet::SetText(m_section, 1, 1, w.m_dB, 0);
    sheet::SetText(m_section, 1, 2, w.m_dH, 0);
    sheet::SetText(m_section, 1, 3, w.m_dD, 0);
    sheet::SetText(m_section, 1, 4, w.m_dHaitiL, 0);
    sheet::SetText(m_section, 1, 5, w.m_dSinKaburi, 0);
    // Any stored mode other than 1 is shown as direct input, which keeps the radio index within
    // its two buttons.
    m_nHaitiMode = f.m_nHaitiMode == 1 ? 1 : 0;
    // Indices outside the bar table show no bar.
    sheet::SetValueCombo(m_bars, 1, 1, IsTekkinIndex(w.m_nTekkinMin) ? w.m_nTekkinMin : -1);
    sheet::SetValueCombo(m_bars, 2, 1, IsTekkinIndex(w.m_nTekkinMax) ? w.m_nTekkinMax : -1);
    sheet::SetText(m_bars, 3, 1, w.m_nHonsuMax, -1);
    m_dKaburi = f.m_dKaburiMin;
    m_dAki = f.m_dAkiMin;
    m_bUseStirrup = s.m_bUse != 0 ? 1 : 0;
    sheet::SetValueCombo(m_stirrup, 1, 1, IsTekkinIndex(s.m_nKei) ? s.m_nKei : -1);
    sheet::SetText(m_stirrup, 2, 1, s.m_nHonsu, -1);
    sheet::SetText(m_stirrup, 3, 1, s.m_dKankakuMin, 4);
    sheet::SetText(m_stirrup, 4, 1, s.m_dKankakuMax, 4);
    sheet::SetText(m_stirrup, 5, 1, f.m_dStirrupMarume, 4);
    m_dHosei = w.m_nHosei < 0 ? NO_VALUE : w.m_nHosei;
    m_dKouji = w.m_nKouji < 0 ? NO_VALUE : w.m_nKouji;
    m_dHakonuki = f.m_dHakonukiD;
    m_dDraw = m_pResult->m_dDrawShift;
    // Sends the members set above to the controls, so it has to come after the last of them.
    UpdateData(FALSE);
    ShowPlacementRow();
  }
  // Needed in both directions, because saving can also bring in a changed tick.
  EnableStirrups();
}

// Shows only the row that belongs to the mode: mode 0 shows row 4, the placement length, and mode
// 1 shows row 5, the cover to the bar centre.
void CHanSyousaiWakuDanmenDlg::ShowPlacementRow() {
  sheet::SetRowHidden(m_section, 4, m_nHaitiMode != 0);
  sheet::SetRowHidden(m_section, 5, m_nHaitiMode == 0);
}

// Applies the stirrup tick to the grid's input, its text colour and the picture. The values in the
// grid are kept.
void CHanSyousaiWakuDanmenDlg::EnableStirrups() {
  m_stirrup.EnableWindow(m_bUseStirrup ? TRUE : FALSE);
  sheet::SetForeColorBlock(m_stirrup, 1, 1, 5, 1, m_bUseStirrup ? RGB(0, 0, 0) : kDimText);
  ChangePic(this, IDC_STIRRUP_PIC, m_bUseStirrup ? 1142 : 1143, 0, false);
}

void CHanSyousaiWakuDanmenDlg::OnSpanChanged(long col, long row) {
  if (!m_pResult || col < 1 || col > 2) return;
  CHanResWaku& f = m_pResult->m_ResWaku;
  // TakeSpanCell does the storing and tells whether the cell was taken. Only column 1 has a total,
  // so a change in column 2 does not redraw it.
  if (TakeSpanCell(m_span, m_model, f, col, row) && col == 1) ShowSpanTotal(m_span, f);
}

void CHanSyousaiWakuDanmenDlg::OnModelChanged(long col, long row) {
  if (!m_pResult || col < 1 || col > 2) return;
  CHanResWaku& f = m_pResult->m_ResWaku;
  // Columns count from 1 and directions from 0: an entry in column 2 goes to index 1.
  const int i = static_cast<int>(col - 1);
  if (row == 1) f.SetSpan(i, WdCount(m_model, col, 1));
  if (row == 3) f.Setla(i, sheet::GetText(m_model, col, 3));
  if (row == 4) f.Setlb(i, sheet::GetText(m_model, col, 4));
}

// Stores the first three rows at once. Rows 4 and 5 are left to the next save.
void CHanSyousaiWakuDanmenDlg::OnSectionChanged(long row) {
  if (!m_pResult) return;
  CDataWaku& w = m_pResult->m_ResWaku.m_Waku;
  const double v = sheet::GetText(m_section, 1, row);
  if (row == 1) {
    w.m_dB = v;
    // The total is worked out from the result, so the new width has to be stored before this call.
    ShowSpanTotal(m_span, m_pResult->m_ResWaku);
  }
  if (row == 2) w.m_dH = v;
  if (row == 3) w.m_dD = v;
}

// Empties the active cell unless it is being edited, locked, calculated or a combo. For example,
// Delete on column 3 of the bar grid clears the count, but on columns 1 and 2 it does nothing.
void CHanSyousaiWakuDanmenDlg::OnDeleteKey(CSpreadSheet60& g, int id) {
  if (m_bEditing) return;
  const long col = g.GetActiveCol();
  const long row = g.GetActiveRow();
  if (sheet::GetLock(g, col, row)) return;
  if (id == IDC_SPAN && row == 5) return;
  if (id == IDC_MODEL && row == 3) return;
  if (id == IDC_STIRRUP && col == 1) return;
  if (id == IDC_BARS && col <= 2) return;
  sheet::SetText(g, col, row, CString());
  // Passes the emptied cell to the same handlers as a typed change, so the result follows the
  // grid. The bar and stirrup counts have no such handler and wait for the next save.
  if (id == IDC_SPAN) OnSpanChanged(col, row);
  if (id == IDC_MODEL) OnModelChanged(col, row);
  if (id == IDC_SECTION) OnSectionChanged(row);
}

// Replaces the section by one chosen from the standard table; cancelling changes nothing.
void CHanSyousaiWakuDanmenDlg::OnStandard() {
  if (!m_pResult || !m_pResult->m_pDBWaku) return;
  CHanWakuDlg dlg(this);
  dlg.SetData(m_pResult->m_pDBWaku, 3, 0, 0);
  if (dlg.DoModal() != IDOK) return;
  // The choice goes into the result first, and the page is then loaded from it, so the grids show
  // what was stored.
  m_pResult->m_ResWaku.SetDataWaku(&m_pResult->m_pDBWaku->m_AryWaku, dlg.GetSelect());
  UpdateCtrlData(FALSE);
}

void CHanSyousaiWakuDanmenDlg::OnRefHakonuki() {
  if (!m_pResult) return;
  CHanHakonukiDlg dlg(this);
  dlg.SetData(m_pResult->m_pDBWaku, FALSE, TRUE);
  if (dlg.DoModal() != IDOK) return;
  // The chosen diameter goes to the result, the member and the edit box. A stale member would put
  // the old value back at the next UpdateData(FALSE).
  m_pResult->m_ResWaku.m_dHakonukiD = dlg.GetOuter();
  m_dHakonuki = dlg.GetOuter();
  Item<CZ_Edit>(IDC_HAKONUKI)->SetValue(m_dHakonuki);
}

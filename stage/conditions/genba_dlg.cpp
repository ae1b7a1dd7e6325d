/*
 * Moves the site data between a case and its dialog: OnInitDialog loads it, OnOK checks it and
 * writes it back. The range, the automatic flag and the slope direction travel through members and
 * DoDataExchange, while the grid texts are copied cell by cell. SetCasePtr has to be called before
 * the dialog opens; without a case the fields keep their empty defaults. The grid settings button
 * writes the range to the case at once, because the dialog it opens works on that same case.
 */
#include "stage/conditions/genba_dlg.h"

#include <utility>

#include "core/case/case.h"
#include "input/settings/show_grid_dlg.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"
#include "stage/conditions/condition_support.h"
#include "platform/core/sheet_helpers.h"
#include "stage/controller/stage_messages.h"

namespace {
using D = CStage0_GenbaDlg;

// Column 0 carries the titles and column 1 the input. OnInitDialog and OnOK address the rows by
// number, so site name, case name and remarks must stay in rows 1, 2 and 3.
const GridDesign kNames = {
    .rows = 3,
    .columns = {{.heading = "", .width = 34, .type = GRID_TYPE_EDIT, .maxLen = 80}},
    .rowNumbers = false,
    .rowHeaderWidth = 8,
    .texts = {{0, 1, "現場名"}, {0, 2, "ケース名"}, {0, 3, "備考"}},
};
// The ten rows match the loops over comments 0 to 9. The span joins the ten header cells into one,
// so the vertical title is written once, at row 1.
const GridDesign kComments = {
    .rows = 10,
    .columns = {{.heading = "", .width = 34, .type = GRID_TYPE_EDIT, .maxLen = 80}},
    .rowNumbers = false,
    .rowHeaderWidth = 8,
    .spans = {{0, 1, 1, 10}},
};
// A single locked cell for display; OnOK does not read it back.
const GridDesign kLastCalc = {
    .rows = 1,
    .columns = {{.heading = "最終計算日時", .width = 22, .type = GRID_TYPE_STATIC, .locked = true}},
    .rowHeaderCols = 0,
    .rowNumbers = false,
};
constexpr NumSettings kRange = {.decimals = 1, .lo = -9999.9, .hi = 9999.9};

// The captions of the range have the consecutive ids 11903 to 11912, which EnableRange walks as
// one run; a new caption outside that run would not be greyed with the rest. The slope radios must
// keep their order of automatic, right and left, because DDX_Radio turns the position into the 0,
// 1 or 2 of m_nSlopeUp.
const DialogTemplate kGenba = {
    D::IDD, "現場の設定", 420, 338,
    {
        {CtlKind::Picture, D::IDC_KOHO_PICTURE, "", 7, 7, 180, 113},
        {CtlKind::GroupBox, -1, "解析断面の表示範囲", 7, 126, 180, 90},
        {CtlKind::CheckBox, D::IDC_AUTO, "自動調整を有効にする", 14, 138, 120, 10, WS_TABSTOP},
        {CtlKind::Static, 11903, "Ｘ座標の範囲", 14, 154, 50, 9},
        {CtlKind::NumEdit, D::IDC_X_FROM, "", 66, 152, 40, 12, WS_TABSTOP, kRange},
        {CtlKind::Static, 11904, "～", 108, 154, 8, 9},
        {CtlKind::NumEdit, D::IDC_X_TO, "", 118, 152, 40, 12, WS_TABSTOP, kRange},
        {CtlKind::Static, 11905, "(m)", 162, 154, 16, 9},
        {CtlKind::Static, 11906, "幅", 104, 168, 12, 9},
        {CtlKind::Static, D::IDC_X_WIDTH, "", 118, 168, 40, 9, SS_RIGHT},
        {CtlKind::Static, 11907, "(m)", 162, 168, 16, 9},
        {CtlKind::Static, 11908, "Ｙ座標の範囲", 14, 184, 50, 9},
        {CtlKind::NumEdit, D::IDC_Y_FROM, "", 66, 182, 40, 12, WS_TABSTOP, kRange},
        {CtlKind::Static, 11909, "～", 108, 184, 8, 9},
        {CtlKind::NumEdit, D::IDC_Y_TO, "", 118, 182, 40, 12, WS_TABSTOP, kRange},
        {CtlKind::Static, 11910, "(m)", 162, 184, 16, 9},
        {CtlKind::Static, 11911, "幅", 104, 198, 12, 9},
        {CtlKind::Static, D::IDC_Y_WIDTH, "", 118, 198, 40, 9, SS_RIGHT},
        {CtlKind::Static, 11912, "(m)", 162, 198, 16, 9},
        {CtlKind::PushButton, D::IDC_GRID_SETTINGS, "グリッドの設定", 7, 222, 80, 15, WS_TABSTOP},
        {CtlKind::Grid, D::IDC_NAMES, "", 194, 7, 219, 58, WS_TABSTOP, {}, &kNames},
        {CtlKind::Grid, D::IDC_COMMENTS, "", 194, 70, 219, 146, WS_TABSTOP, {}, &kComments},
        {CtlKind::Grid, D::IDC_LAST_CALC, "", 194, 221, 130, 30, WS_TABSTOP, {}, &kLastCalc},
        {CtlKind::GroupBox, -1, "斜面傾斜の指定", 7, 256, 406, 54},
        {CtlKind::Picture, D::IDC_SLOPE_PICTURE, "", 14, 266, 60, 40},
        {CtlKind::RadioButton, D::IDC_SLOPE_AUTO, "自動設定 (開始点と最終点の標高差で設定)", 82, 268, 220, 10,
         WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_SLOPE_RIGHT, "右上がり斜面", 82, 280, 100, 10},
        {CtlKind::RadioButton, D::IDC_SLOPE_LEFT, "左上がり斜面", 82, 292, 100, 10},
        {CtlKind::DefPushButton, IDOK, "OK", 305, 317, 50, 15, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 363, 317, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegistered(kGenba);

// Gives the signed difference, or a blank while either end is missing. From -5.0 to 12.5 gives
// "17.5"; reversed ends such as 10 to 4 give "-6.0", as they are only put in order by OnOK.
CString Width(double from, double to) {
  if (from == NO_VALUE || to == NO_VALUE) return "";
  return Format("%.1lf", to - from);
}
}  // namespace

CStage0_GenbaDlg::CStage0_GenbaDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_AUTO, &D::OnAuto);
  for (int id : {IDC_SLOPE_AUTO, IDC_SLOPE_RIGHT, IDC_SLOPE_LEFT}) On(BN_CLICKED, id, &D::OnSlope);
  // EN_CHANGE keeps the widths in step with every keystroke, not just when a field is left.
  for (int id : {IDC_X_FROM, IDC_X_TO, IDC_Y_FROM, IDC_Y_TO}) On(EN_CHANGE, id, &D::UpdateWidths);
  On(BN_CLICKED, IDC_GRID_SETTINGS, &D::OnGridSettings);
}

// The grids are attached here as well, so they can be used only after the first exchange has run.
void CStage0_GenbaDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_NAMES, m_gridNames);
  DDX_Control(pDX, IDC_COMMENTS, m_gridComments);
  DDX_Control(pDX, IDC_LAST_CALC, m_gridLastCalc);
  DDX_Text(pDX, IDC_X_FROM, m_xFrom);
  DDX_Text(pDX, IDC_X_TO, m_xTo);
  DDX_Text(pDX, IDC_Y_FROM, m_yFrom);
  DDX_Text(pDX, IDC_Y_TO, m_yTo);
  DDX_Check(pDX, IDC_AUTO, m_bAuto);
  DDX_Radio(pDX, IDC_SLOPE_AUTO, m_nSlopeUp);
}

// The order matters: the base call attaches the grids, then the members are loaded, then
// UpdateData(FALSE) shows them. UpdateWidths and EnableRange come last because they read the
// controls, not the members.
BOOL CStage0_GenbaDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The line breaks set the title vertically, one character per line, in the joined header cell.
  sheet::SetText(m_gridComments, 0, 1, CString("コ\nメ\nン\nト"));
  if (m_pCase) {
    sheet::SetText(m_gridNames, 1, 1, m_pCase->GetGenba());
    sheet::SetText(m_gridNames, 1, 2, m_pCase->GetName());
    sheet::SetText(m_gridNames, 1, 3, m_pCase->GetBikou());
    for (int i = 0; i < 10; ++i) sheet::SetText(m_gridComments, 1, i + 1, m_pCase->GetComment(i));
    sheet::SetText(m_gridLastCalc, 1, 1, m_pCase->GetLastCalc());
    m_xFrom = m_pCase->GetAreaLeft();
    m_xTo = m_pCase->GetAreaRight();
    m_yFrom = m_pCase->GetAreaBottom();
    m_yTo = m_pCase->GetAreaTop();
    m_bAuto = m_pCase->IsAutoRange();
    m_nSlopeUp = m_pCase->GetSlopeUp();
  }
  sheet::SetBackColor(m_gridLastCalc, 1, 1, RGB(255, 255, 192));
  // Each handler captures its own grid pointer by value. The grids are members of the dialog, so
  // the pointers stay valid as long as it lives.
  for (CSpreadSheet60* g : {&m_gridNames, &m_gridComments})
    g->Events().keyDown = [this, g](short* key, short) { ClearBlockOnDelete(*g, key); };
  UpdateData(FALSE);
  UpdateWidths();
  EnableRange();
  return TRUE;
}

// Reads the edits directly: during typing the members still hold the values of the last
// UpdateData(TRUE).
void CStage0_GenbaDlg::UpdateWidths() {
  auto value = [this](int id) { return Item<CZ_Edit>(id)->GetValue(); };
  SetDlgItemText(IDC_X_WIDTH, Width(value(IDC_X_FROM), value(IDC_X_TO)));
  SetDlgItemText(IDC_Y_WIDTH, Width(value(IDC_Y_FROM), value(IDC_Y_TO)));
}

// The manual range is open only while automatic adjustment is off. Disabling greys the fields but
// keeps their values, which OnOK still checks and stores.
void CStage0_GenbaDlg::EnableRange() {
  const BOOL on = IsDlgButtonChecked(IDC_AUTO) ? FALSE : TRUE;
  for (int id : {IDC_X_FROM, IDC_X_TO, IDC_Y_FROM, IDC_Y_TO, IDC_X_WIDTH, IDC_Y_WIDTH})
    GetDlgItem(id)->EnableWindow(on);
  // An id in the run that has no control is skipped.
  for (int id = IDC_RANGE_LABEL_FIRST; id <= IDC_RANGE_LABEL_LAST; ++id)
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
}

void CStage0_GenbaDlg::OnAuto() { EnableRange(); }

void CStage0_GenbaDlg::OnSlope() {
  // Brings the clicked radio into m_nSlopeUp first, since OnDrawItem picks the slope bitmap from
  // that member.
  UpdateData(TRUE);
  Invalidate();
  GetDlgItem(IDC_SLOPE_PICTURE)->Invalidate();
}

void CStage0_GenbaDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  // Without a case, -1 stands for the method type.
  if (id == IDC_KOHO_PICTURE) cond::DrawPicture(dis->pDC, dis->rcItem, cond::KohoBitmap(m_pCase ? m_pCase->GetKohoType() : -1));
  else if (id == IDC_SLOPE_PICTURE) cond::DrawPicture(dis->pDC, dis->rcItem, cond::SlopeBitmap(m_nSlopeUp));
  else CDialog::OnDrawItem(id, dis);
}

void CStage0_GenbaDlg::OnGridSettings() {
  UpdateData(TRUE);
  // The case must hold the values on screen before ShowGridDlg works on it. Afterwards they are
  // read back, but only if that dialog ended with IDOK.
  if (m_pCase) {
    m_pCase->SetAutoRange(m_bAuto);
    // The order is left, right, top, bottom, so the upper Y value goes before the lower one.
    m_pCase->SetArea(m_xFrom, m_xTo, m_yTo, m_yFrom);
  }
  if (!m_pCase || ShowGridDlg(m_pCase) != IDOK) return;
  m_xFrom = m_pCase->GetAreaLeft();
  m_xTo = m_pCase->GetAreaRight();
  m_yFrom = m_pCase->GetAreaBottom();
  m_yTo = m_pCase->GetAreaTop();
  m_bAuto = m_pCase->IsAutoRange();
  UpdateData(FALSE);
  UpdateWidths();
  EnableRange();
  stage::SendRedraw();
}

void CStage0_GenbaDlg::OnOK() {
  UpdateData(TRUE);
  // The range is checked before anything is written: a refused OK leaves
  // the case as it was, the automatic flag included.
  if (m_xFrom == NO_VALUE || m_xTo == NO_VALUE || m_yFrom == NO_VALUE || m_yTo == NO_VALUE) {
    AfxMessageBox("座標軸の範囲が入力されていません。", MB_OK);
    return;
  }
  if (m_pCase) {
    m_pCase->SetAutoRange(m_bAuto);
    m_pCase->SetGenba(sheet::GetTextStr(m_gridNames, 1, 1));
    m_pCase->SetName(sheet::GetTextStr(m_gridNames, 1, 2));
    m_pCase->SetBikou(sheet::GetTextStr(m_gridNames, 1, 3));
    for (int i = 0; i < 10; ++i) m_pCase->SetComment(i, sheet::GetTextStr(m_gridComments, 1, i + 1));
    // Ends typed in reverse are accepted and put in order: X from 20 to -5 is stored as left -5
    // and right 20.
    if (m_xFrom > m_xTo) std::swap(m_xFrom, m_xTo);
    if (m_yFrom > m_yTo) std::swap(m_yFrom, m_yTo);
    m_pCase->SetArea(m_xFrom, m_xTo, m_yTo, m_yFrom);
    m_pCase->SetSlopeUp(m_nSlopeUp);
  }
  stage::SendModified();
  EndDialog(IDOK);
}

void CStage0_GenbaDlg::OnEnterKey(CWnd* focus) {
  // The grids and the OK button get the standard Enter handling. Everywhere else Enter moves to
  // the next control, so it does not close the dialog in the middle of input.
  if (focus == &m_gridNames || focus == &m_gridComments || focus == &m_gridLastCalc || focus == GetDlgItem(IDOK)) {
    CDialog::OnEnterKey(focus);
    return;
  }
  NextDlgCtrl();
}

void CStage0_GenbaDlg::ClearBlockOnDelete(CSpreadSheet60& grid, short* key) {
  // While a cell is being edited, Delete belongs to the text in it; only outside editing does it
  // clear the whole selected block.
  if (*key != VK_DELETE || grid.GetEditMode()) return;
  long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  sheet::GetRange(grid, &c1, &r1, &c2, &r2);
  grid.ClearData(c1, r1, c2, r2);
}

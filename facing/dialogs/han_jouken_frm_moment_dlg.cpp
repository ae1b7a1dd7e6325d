/*
 * Lays out and runs the page that picks the shear check position and the source of the moment and
 * shear coefficients. The frame record is copied to members and controls on loading and back on
 * saving. The coefficient grid is for reading only: the page stores just the index of the chosen
 * source, never a number from the grid. The distance x belongs to the first position alone, so its
 * edit is reconsidered after loading, after enabling and after a click on a position.
 */
#include "facing/dialogs/han_jouken_frm_moment_dlg.h"

#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using HanJoukenFrmMomentDlgT = CHanJoukenFrmMomentDlg;

GridColumn CoefColumn(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER};
}
// Texts are given as column, row, text. Each source takes two rows, Km above Ks, in the order of
// the source radios, so choice k stands in rows 2k+1 and 2k+2. Choice 2 with four or more spans
// reads -3/28 and 17/28 in rows 5 and 6. The spans merge column 1 over each pair of rows.
const GridDesign kCoefGrid = {
    .rows = 6,
    .columns = {CoefColumn("", 18), CoefColumn("係数", 5), CoefColumn("2スパン", 7), CoefColumn("3スパン", 7),
                CoefColumn("4以上", 7)},
    .rowNumbers = false,
    .rowHeaderWidth = 0,
    .texts = {{2, 1, "Km"}, {3, 1, "-1/8"}, {4, 1, "-1/10"}, {5, 1, "-1/9"},
              {2, 2, "Ks"}, {3, 2, "5/8"},  {4, 2, "3/5"},   {5, 2, "3/5"},
              {2, 3, "Km"}, {3, 3, "-1/10"}, {4, 3, "-1/10"}, {5, 3, "-1/10"},
              {2, 4, "Ks"}, {3, 4, "3/5"},  {4, 4, "3/5"},   {5, 4, "3/5"},
              {2, 5, "Km"}, {3, 5, "-1/8"}, {4, 5, "-1/10"}, {5, 5, "-3/28"},
              {2, 6, "Ks"}, {3, 6, "5/8"},  {4, 6, "3/5"},   {5, 6, "17/28"}},
    .spans = {{1, 1, 1, 2}, {1, 3, 1, 2}, {1, 5, 1, 2}},
    .operationMode = GRID_OP_READ,
};
constexpr NumSettings kXNum = {.decimals = 3, .lo = 0.0, .hi = 9.999};

// The position radios must stay consecutive, as must the source radios, since DDX_Radio turns the
// place within the group into the stored number. The WS_GROUP on the x edit ends the position
// group.
const DialogTemplate kMomentTemplate = {
    HanJoukenFrmMomentDlgT::IDD, "", 380, 250,
    {
        {CtlKind::GroupBox, HanJoukenFrmMomentDlgT::IDC_POS_GROUP, "せん断力の照査位置", 7, 7, 366, 78},
        {CtlKind::RadioButton, HanJoukenFrmMomentDlgT::IDC_POS0, "支点からの照査位置", 15, 20, 100, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, HanJoukenFrmMomentDlgT::IDC_POS1, "支点より x ＝ b/2 離れた位置", 15, 44, 130, 10},
        {CtlKind::RadioButton, HanJoukenFrmMomentDlgT::IDC_POS2, "支点より x ＝ b/2 ＋ h/2 離れた位置", 15, 64, 150, 10},
        {CtlKind::Label, HanJoukenFrmMomentDlgT::IDC_X_LABEL, "x ＝", 30, 32, 18, 9},
        {CtlKind::NumEdit, HanJoukenFrmMomentDlgT::IDC_X, "", 50, 30, 40, 12, WS_TABSTOP | WS_GROUP, kXNum},
        {CtlKind::Label, HanJoukenFrmMomentDlgT::IDC_X_UNIT, "(m)", 94, 32, 20, 9},
        {CtlKind::Picture, HanJoukenFrmMomentDlgT::IDC_FIGURE, "", 200, 16, 167, 64},
        {CtlKind::GroupBox, HanJoukenFrmMomentDlgT::IDC_SRC_GROUP, "最大曲げモーメント・最大せん断力の算定式", 7, 90, 366, 154},
        {CtlKind::Label, HanJoukenFrmMomentDlgT::IDC_MMAX, "Mmax ＝ Km・w・l{^2}", 15, 103, 100, 10},
        {CtlKind::Label, HanJoukenFrmMomentDlgT::IDC_SMAX, "Smax ＝ Ks・w・l", 130, 103, 100, 10},
        {CtlKind::RadioButton, HanJoukenFrmMomentDlgT::IDC_SRC0, "全国特定法面保護協会(H15 計算例)", 15, 120, 160, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, HanJoukenFrmMomentDlgT::IDC_SRC1, "フリーフレーム協会(計算例)", 15, 134, 160, 10},
        {CtlKind::RadioButton, HanJoukenFrmMomentDlgT::IDC_SRC2, "土木学会構造力学公式集", 15, 148, 160, 10},
        {CtlKind::Grid, HanJoukenFrmMomentDlgT::IDC_GRID, "", 15, 164, 350, 74, WS_GROUP, {}, &kCoefGrid},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kMomentRegistered(kMomentTemplate);
}  // namespace

CHanJoukenFrmMomentDlg::CHanJoukenFrmMomentDlg(CWnd* parent) : CHanFramePage(IDD, parent) {
  for (int id : {IDC_POS0, IDC_POS1, IDC_POS2}) On(BN_CLICKED, id, &HanJoukenFrmMomentDlgT::OnPosition);
}

void CHanJoukenFrmMomentDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Radio(pDX, IDC_POS0, m_nSendanIti);
  DDX_Text(pDX, IDC_X, m_dSendanX);
  DDX_Radio(pDX, IDC_SRC0, m_nKoushiki);
}

// The base call comes first because its data exchange attaches m_grid to the control; the names
// are written to the grid after that. They go into rows 1, 3 and 5, the top cells of the merged
// pairs.
BOOL CHanJoukenFrmMomentDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  sheet::SetText(m_grid, 1, 1, CString("全国特定法面保護協会\n(H15 計算例)"));
  sheet::SetText(m_grid, 1, 3, CString("フリーフレーム協会\n(計算例)"));
  sheet::SetText(m_grid, 1, 5, CString("土木学会構造力学公式集"));
  return TRUE;
}

// Without a frame record neither direction does anything. After loading, the x edit is matched to
// the position just read, since setting a radio from code does not go through OnPosition.
void CHanJoukenFrmMomentDlg::UpdateCtrlData(BOOL save) {
  CHanJoukenFrm* f = Frm();
  if (!f) return;
  if (save) {
    UpdateData(TRUE);
    f->m_nSendanIti = m_nSendanIti;
    f->m_dSendanX = m_dSendanX;
    f->m_nKoushiki = m_nKoushiki;
  } else {
    m_nSendanIti = f->m_nSendanIti;
    m_dSendanX = f->m_dSendanX;
    m_nKoushiki = f->m_nKoushiki;
    UpdateData(FALSE);
    UpdateXGroup();
  }
}

// The grid itself is not disabled; only its text turns grey, over all 5 columns and 6 rows. The x
// controls are left out of the list because they also depend on the chosen position.
void CHanJoukenFrmMomentDlg::SetEnableControl(BOOL enable) {
  const bool on = enable != FALSE;
  const COLORREF text = on ? RGB(0, 0, 0) : RGB(128, 128, 128);
  sheet::SetForeColorBlock(m_grid, 1, 1, 5, 6, text);
  EnableIds({IDC_POS_GROUP, IDC_SRC_GROUP, IDC_POS0, IDC_POS1, IDC_POS2, IDC_SRC0, IDC_SRC1, IDC_SRC2, IDC_MMAX,
             IDC_SMAX},
            on);
  UpdateXGroup();
}

// Works from m_nSendanIti and not from the radio itself, so the member must be up to date before
// the call. With position 1 or 2 the offset comes from b/2 or b/2 + h/2 and x takes no entry.
void CHanJoukenFrmMomentDlg::UpdateXGroup() {
  const bool on = m_pJouken && m_pJouken->IsHan() && m_nSendanIti == 0;
  EnableIds({IDC_X_LABEL, IDC_X_UNIT, IDC_X}, on);
}

void CHanJoukenFrmMomentDlg::OnPosition() {
  UpdateData(TRUE);
  UpdateXGroup();
}

// Only the position figure is drawn here; other owner-drawn controls go to the base class. The RT
// frame has its own picture, and without facing data the general one is used.
void CHanJoukenFrmMomentDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id != IDC_FIGURE) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  const bool rtf = m_pJouken && m_pJouken->IsRtf();
  DrawFigure(dis, rtf ? 1290 : 1025, rtf ? "せん断力の照査位置（RTフレーム）" : "せん断力の照査位置");
}

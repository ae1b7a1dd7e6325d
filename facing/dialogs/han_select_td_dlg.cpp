/*
 * Lets the user take the largest Td of the member rows or type a value, for either the normal or
 * the earthquake case. SetData supplies the array, stage, caller and case before the dialog opens;
 * OnInitDialog loads the stored mode and value and fills the member list. OnOK writes the mode to
 * the conditions and the typed value to the array, without recalculating anything itself. For
 * callers other than 1 and 3 the same dialog is a plain view with a close button.
 */
#include "facing/dialogs/han_select_td_dlg.h"

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "platform/core/format.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using HanSelectTdDlgT = CHanSelectTdDlg;

// Centred column for words; TdNumber below differs just in aligning to the right, for figures.
GridColumn TdText(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER};
}
GridColumn TdNumber(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}
const GridDesign kTdGrid = {
    .rows = 0,
    .columns = {TdText("材料名", 14), TdText("呼び径", 8), TdNumber("水平間隔\nSH(m)", 8), TdNumber("挿入長\nLB(m)", 8),
                TdNumber("引張り力\nTd(kN)", 9), TdText("のり面", 8), TdNumber("のり肩から\nの離れ(m)", 10)},
    .operationMode = GRID_OP_ROW,
};
constexpr NumSettings kTdNum = {.decimals = 3, .lo = 0.0, .hi = 99999.999};

// The radio button IDC_MAX and the text IDC_MAX_LABEL lie on the same spot, and OnInitDialog hides
// one of them. WS_GROUP on IDC_MAX and on the number field bounds the radio group, so that
// m_nSelect is 0 for the largest value and 1 for the free one.
const DialogTemplate kSelectTdTemplate = {
    HanSelectTdDlgT::IDD, "設計引張り力の選択", 330, 200,
    {
        {CtlKind::Grid, HanSelectTdDlgT::IDC_GRID, "", 7, 7, 316, 110, WS_TABSTOP, {}, &kTdGrid},
        {CtlKind::GroupBox, -1, "設計引張り力 Td", 7, 122, 316, 48},
        {CtlKind::RadioButton, HanSelectTdDlgT::IDC_MAX, "最大値", 15, 135, 50, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, HanSelectTdDlgT::IDC_ANY, "任意", 15, 152, 50, 10},
        {CtlKind::Static, HanSelectTdDlgT::IDC_MAX_LABEL, "最大値", 15, 135, 50, 10},
        {CtlKind::Label, HanSelectTdDlgT::IDC_MAX_NO, "", 70, 135, 90, 10},
        {CtlKind::Static, HanSelectTdDlgT::IDC_MAX_TD, "", 165, 135, 60, 10},
        {CtlKind::Static, HanSelectTdDlgT::IDC_TD_LABEL, "Td = ", 70, 153, 22, 10},
        {CtlKind::NumEdit, HanSelectTdDlgT::IDC_TD, "", 95, 151, 60, 12, WS_TABSTOP | WS_GROUP, kTdNum},
        {CtlKind::Static, HanSelectTdDlgT::IDC_TD_UNIT, "(kN/本)", 160, 153, 40, 10},
        {CtlKind::DefPushButton, IDOK, "OK", 215, 178, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 273, 178, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSelectTdRegistered(kSelectTdTemplate);
}  // namespace

CHanSelectTdDlg::CHanSelectTdDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_MAX, &HanSelectTdDlgT::OnRadio);
  On(BN_CLICKED, IDC_ANY, &HanSelectTdDlgT::OnRadio);
}

// Keeps the array by pointer, so it must stay alive until the dialog has closed. Any quake value
// other than 0 selects the earthquake figures.
void CHanSelectTdDlg::SetData(CHanResultArray* array, int stage, int caller, int quake) {
  m_pArray = array;
  m_nCase = stage;
  m_nCaller = caller;
  m_nSet = quake;
}

void CHanSelectTdDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Text(pDX, IDC_MAX_NO, m_strMaxNo);
  DDX_Text(pDX, IDC_MAX_TD, m_strMaxTd);
  DDX_Text(pDX, IDC_TD, m_dTd);
  DDX_Radio(pDX, IDC_MAX, m_nSelect);
}

BOOL CHanSelectTdDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CHanJouken* jouken = m_pArray ? m_pArray->m_pJouken : nullptr;
  // Without an array or its conditions the dialog starts on the largest value.
  m_nSelect = jouken ? jouken->GetSenTd(m_nCase, m_nSet) : 0;
  if (CanChoose()) {
    GetDlgItem(IDC_MAX_LABEL)->ShowWindow(SW_HIDE);
  } else {
    // In the view the input controls are hidden and the overlapping label stays as the caption of
    // the largest value. Mode 0 is forced after the stored mode was read, so the Td field is also
    // disabled.
    GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDCANCEL, "閉じる");
    for (int id : {IDC_MAX, IDC_ANY, IDC_TD_LABEL, IDC_TD_UNIT, IDC_TD}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    m_nSelect = 0;
  }
  if (m_pArray) {
    const bool quake = m_nSet != 0;
    m_dTd = quake ? m_pArray->m_dTdAnyQuake : m_pArray->m_dTdAny;
    m_strMaxNo = m_pArray->GetNo("[ 補強材 No.%d ]", quake ? 1 : 0);
    const double max = quake ? m_pArray->m_dTdMaxQuake : m_pArray->m_dTdMax;
    // A missing maximum leaves the text empty, so the marker number does not appear.
    m_strMaxTd = (max == NO_VALUE) ? CString() : Format("%.3lf", max);
  }
  FillRows();
  GetDlgItem(IDC_TD)->EnableWindow(m_nSelect == 1);
  // The base class exchanged data before the mode, Td and texts were loaded, so they are sent to
  // the controls here.
  UpdateData(FALSE);
  return TRUE;
}

void CHanSelectTdDlg::FillRows() {
  if (!m_pArray) return;
  const bool quake = m_nSet != 0;
  const int maxNo = quake ? m_pArray->m_nNoTdMaxQuake : m_pArray->m_nNoTdMax;
  const int rows = m_pArray->m_aHokyo.GetSize();
  m_grid.SetMaxRows(rows);
  for (int i = 0; i < rows; ++i) {
    const CHanHokyo* h = m_pArray->m_aHokyo.GetAt(i);
    const long r = i + 1;
    sheet::SetText(m_grid, 1, r, h->m_strZaisitu);
    sheet::SetText(m_grid, 2, r, h->m_strKei);
    sheet::SetText(m_grid, 3, r, h->m_dSuihei, 2);
    sheet::SetText(m_grid, 4, r, h->m_dLength, 3);
    // The governing member's Td is red. maxNo is compared with the 1-based grid row, so a value of
    // 3 marks the member at index 2.
    sheet::SetTextAndColor(m_grid, 5, r, r == maxNo ? RGB(255, 0, 0) : RGB(0, 0, 0), quake ? h->m_dTdQuake : h->m_dTd,
                           3);
    // The range index counts from 0 and is shown from 1: 0 reads "範囲 1". A negative index means no
    // range and shows a dash, as does a missing distance in the next column.
    sheet::SetText(m_grid, 6, r, h->m_nAreaNo < 0 ? CString("－") : Format("範囲 %d", h->m_nAreaNo + 1));
    if (h->m_dAreaPos == NO_VALUE) sheet::SetText(m_grid, 7, r, CString("－"));
    else sheet::SetText(m_grid, 7, r, h->m_dAreaPos, 3);
  }
}

void CHanSelectTdDlg::OnRadio() {
  UpdateData(TRUE);
  GetDlgItem(IDC_TD)->EnableWindow(m_nSelect == 1);
}

void CHanSelectTdDlg::OnOK() {
  UpdateData(TRUE);
  // Typing a value is required just for the free mode; the message leaves the dialog open for
  // another try.
  if (m_nSelect == 1 && (m_dTd == NO_VALUE)) {
    AfxMessageBox("Td 値が入力されていません。", MB_OK);
    return;
  }
  if (m_pArray) {
    // The typed Td is stored whichever mode is chosen, so it reappears in the field next time even
    // after the largest value was used. The mode is kept separately for each stage and case.
    if (m_pArray->m_pJouken) m_pArray->m_pJouken->SetSenTd(m_nSelect, m_nCase, m_nSet != 0 ? 1 : 0);
    (m_nSet == 0 ? m_pArray->m_dTdAny : m_pArray->m_dTdAnyQuake) = m_dTd;
  }
  EndDialog(IDOK);
}

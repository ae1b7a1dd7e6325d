/*
 * Lets the user pick one product from a list that is calculated once, when the dialog opens. A
 * single template does the work for three result types, which differ in the calculation called
 * through SpBuild, the grid's id and the decimals of the thickness. Ticks pass through Fill, which
 * copies the chosen candidate into the result's m_Res and rewrites the rows. The result is thus
 * edited in place, and Cancel relies on the backup taken in SetData.
 */
#include "facing/dialogs/han_syousai_product_dlgs.h"

#include "platform/core/held_switch.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
GridColumn SpStatic(double width, long align) {
  return {.width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}
const GridDesign kSpGrid = {
    .rows = 0,
    .columns = {{.width = 3, .type = GRID_TYPE_CHECK, .hAlign = GRID_ALIGN_CENTER}, SpStatic(24, GRID_ALIGN_LEFT),
                SpStatic(7, GRID_ALIGN_RIGHT)},
    .rowHeaderWidth = 3,
};
DialogTemplate SpTemplate(UINT idd, int grid) {
  return {idd, "のり面工の詳細設計", 230, 170,
          {
              {CtlKind::Grid, grid, "", 7, 7, 216, 132, WS_TABSTOP, {}, &kSpGrid},
              {CtlKind::DefPushButton, IDOK, "OK", 119, 148, 50, 15, WS_TABSTOP},
              {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 173, 148, 50, 15, WS_TABSTOP},
          }};
}
const DialogTemplate kSpBask = SpTemplate(CHanSyousaiBaskDlg::IDD, CHanSyousaiBaskDlg::IDC_GRID);
const DialogTemplate kSpCjm = SpTemplate(CHanSyousaiCjmDlg::IDD, CHanSyousaiCjmDlg::IDC_GRID);
const DialogTemplate kSpFuki = SpTemplate(CHanSyousaiFukiDlg::IDD, CHanSyousaiFukiDlg::IDC_GRID);
const plat::DialogTemplateRegistrar kSpBaskRegistered(kSpBask);
const plat::DialogTemplateRegistrar kSpCjmRegistered(kSpCjm);
const plat::DialogTemplateRegistrar kSpFukiRegistered(kSpFuki);

// The candidate list of every product of the type.
int SpBuild(CHanResultFuki& r) { return r.CalcFuki(0, 1); }
// The overloads give the template one name for calculations that are named differently per result
// type. A further type needs its own overload here and its own instantiation at the end.
int SpBuild(CHanResultCjm& r) { return r.CalcCjm(0, 1); }
int SpBuild(CHanResultBask& r) { return r.CalcBask(0, 1); }
}  // namespace

template <class R>
CHanSyousaiProductDlgT<R>::CHanSyousaiProductDlgT(UINT idd, int gridId, int decimals, CWnd* parent)
    : CDialog(idd, parent), m_nGrid(gridId), m_nDecimals(decimals) {}

template <class R>
void CHanSyousaiProductDlgT<R>::SetData(R* result) {
  m_pResult = result;
  m_backup.Take(result);
}

template <class R>
void CHanSyousaiProductDlgT<R>::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, m_nGrid, m_grid);
}

template <class R>
BOOL CHanSyousaiProductDlgT<R>::OnInitDialog() {
  CDialog::OnInitDialog();
  sheet::SetText(m_grid, 1, -1000, CString("選\n択"));
  sheet::SetText(m_grid, 2, -1000, CString("呼び名"));
  sheet::SetText(m_grid, 3, -1000, CString("厚さ\n(cm)"));
  if (m_pResult) {
    // Builds the list that both the index and the row count below depend on. It is not rebuilt
    // while the dialog is open, so grid row n stays candidate n - 1.
    SpBuild(*m_pResult);
    m_nSelect = m_pResult->GetSelectIndex();
    m_grid.SetMaxRows(static_cast<long>(m_pResult->m_aryRes.size()));
  }
  // Row 3 gives index 2. A click on the ticked row changes no index, but Fill writes its tick
  // back.
  m_grid.Events().buttonClicked = [this](long col, long row, short) {
    if (m_bFilling || col != 1 || !m_pResult) return;
    if (row >= 1 && row <= static_cast<long>(m_pResult->m_aryRes.size()) && row != m_nSelect + 1)
      m_nSelect = static_cast<int>(row - 1);
    Fill();
  };
  Fill();
  return TRUE;
}

template <class R>
void CHanSyousaiProductDlgT<R>::Fill() {
  if (!m_pResult) return;
  const int n = static_cast<int>(m_pResult->m_aryRes.size());
  // Without a chosen candidate (-1) the result keeps its present product and no row is ticked.
  if (m_nSelect >= 0 && m_nSelect < n) m_pResult->m_Res = *m_pResult->m_aryRes[static_cast<size_t>(m_nSelect)];
  // Keeps click events raised by the writing of ticks from calling Fill again.
  const HeldSwitch<bool> filling(m_bFilling, true);
  for (int i = 0; i < n; ++i) {
    const auto& d = m_pResult->m_aryRes[static_cast<size_t>(i)]->Data;
    const long row = i + 1;
    sheet::SetText(m_grid, 1, row, CString(i == m_nSelect ? "1" : "0"));
    sheet::SetText(m_grid, 2, row, d.KikakuName);
    sheet::SetText(m_grid, 3, row, d.Atusa, m_nDecimals);
  }
}

template <class R>
void CHanSyousaiProductDlgT<R>::OnOK() {
  // m_Res is a copy made by Fill, so the choice does not depend on the candidates any more.
  if (m_pResult) m_pResult->RemoveAll();
  EndDialog(IDOK);
}

template <class R>
void CHanSyousaiProductDlgT<R>::OnCancel() {
  // Needed because each tick has already replaced the product in the result.
  m_backup.Restore();
  EndDialog(IDCANCEL);
}

// The member functions are defined in this source file, so the types used by the derived dialogs
// must be instantiated here or they would not link.
template class CHanSyousaiProductDlgT<CHanResultFuki>;
template class CHanSyousaiProductDlgT<CHanResultCjm>;
template class CHanSyousaiProductDlgT<CHanResultBask>;

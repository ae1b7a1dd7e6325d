/*
 * Shows one net panel as a single grid row and, on OK, checks it and writes it back into the
 * conditions' panel record. The caller hands over the conditions with SetData, and optionally a
 * confirm callback, before the dialog runs; OnInitDialog fills the row from the record. OnOK reads
 * the row into a copy of the conditions, so a failed check or a refused confirmation leaves the
 * stored record as it was and the dialog open.
 */
#include "facing/dialogs/han_jouken_panel_dlg.h"

#include "facing/check/han_jouken.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using HanJoukenPanelDlgT = CHanJoukenPanelDlg;

// The minimum is fixed at 0, so these columns take no negative numbers. PanelNumber("", 3,
// 999.999, 7) gives a column 7 wide with three decimals and a top value of 999.999.
GridColumn PanelNumber(const char* heading, short decimals, double max, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_NUMBER, .decimals = decimals, .min = 0.0, .max = max,
          .hAlign = GRID_ALIGN_RIGHT};
}
// Columns count from 1, and -1000 and -999 address the two header rows. The span {2, -1000, 3, 1}
// joins columns 2 to 4 in the upper row above 縦, 横 and 厚さ, while {5, -1000, 1, 2} joins both rows
// of one column.
const GridDesign kPanelGrid = {
    .rows = 1,
    .columns = {{.heading = "呼び名", .width = 14, .type = GRID_TYPE_EDIT, .maxLen = 30},
                PanelNumber("", 0, 99999, 6), PanelNumber("", 0, 99999, 6), PanelNumber("", 0, 99999, 6),
                PanelNumber("", 3, 999.999, 7), PanelNumber("", 1, 99999.9, 8), PanelNumber("", 1, 99999.9, 8),
                PanelNumber("", 0, 999, 6)},
    .headerRows = 2,
    .rowNumbers = false,
    .texts = {{2, -1000, "製品寸法(mm)"}, {2, -999, "縦"}, {3, -999, "横"}, {4, -999, "厚さ"}},
    .spans = {{1, -1000, 1, 2}, {2, -1000, 3, 1}, {5, -1000, 1, 2}, {6, -1000, 1, 2}, {7, -1000, 1, 2},
              {8, -1000, 1, 2}},
};
// Holds a pointer to kPanelGrid, so the grid design has to live as long as this template does.
const DialogTemplate kPanelTemplate = {
    HanJoukenPanelDlgT::IDD, "パネル設定", 330, 110,
    {
        {CtlKind::Grid, HanJoukenPanelDlgT::IDC_GRID, "", 7, 7, 316, 72, WS_TABSTOP, {}, &kPanelGrid},
        {CtlKind::DefPushButton, IDOK, "OK", 215, 88, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 273, 88, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kPanelRegistered(kPanelTemplate);
}  // namespace

CHanJoukenPanelDlg::CHanJoukenPanelDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CHanJoukenPanelDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanJoukenPanelDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  sheet::SetText(m_grid, 5, -1000, CString("受圧\n面積\nA(m2)"));
  sheet::SetText(m_grid, 6, -1000, CString("許容応力\nPna\n(kN/m2)\n(常時)"));
  sheet::SetText(m_grid, 7, -1000, CString("許容応力\nPna\n(kN/m2)\n(地震時)"));
  sheet::SetText(m_grid, 8, -1000, CString("補強材\n本数\nn (本)"));
  // Without conditions the row stays empty, and OnOK then closes with IDOK and writes nothing.
  if (!m_pJouken) return TRUE;
  const CDataSvl& s = m_pJouken->m_Niji.m_Svl;
  sheet::SetText(m_grid, 1, 1, s.KikakuName);
  sheet::SetText(m_grid, 2, 1, s.Tate, 0);
  sheet::SetText(m_grid, 3, 1, s.Yoko, 0);
  sheet::SetText(m_grid, 4, 1, s.Atusa, 0);
  sheet::SetText(m_grid, 5, 1, s.A, 3);
  sheet::SetText(m_grid, 6, 1, s.TA[0], 1);
  sheet::SetText(m_grid, 7, 1, s.TA[1], 1);
  sheet::SetText(m_grid, 8, 1, s.AnaSu, 0);
  return TRUE;
}

void CHanJoukenPanelDlg::OnOK() {
  if (!m_pJouken) {
    EndDialog(IDOK);
    return;
  }
  // The width share per bar divides 横 by the count: both must be there
  // before anything is written.
  const int count = sheet::GetTextInt(m_grid, 8, 1);
  const double yoko = sheet::GetText(m_grid, 3, 1);
  // The grid column itself accepts 0, so the zero that would break the division below is refused
  // here.
  if (count == sheet::kNoInt || count <= 0) {
    AfxMessageBox("補強材本数を 1 本以上で入力してください。", MB_OK);
    return;
  }
  if (yoko == NO_VALUE) {
    AfxMessageBox("製品寸法の横が入力されていません。", MB_OK);
    return;
  }
  // The confirm callback needs the old and the new state side by side, hence a full copy. The
  // reference s points into this copy, not into the stored conditions.
  CHanJouken typed(*m_pJouken);
  CDataSvl& s = typed.m_Niji.m_Svl;
  s.KikakuName = sheet::GetTextStr(m_grid, 1, 1);
  s.Tate = sheet::GetText(m_grid, 2, 1);
  s.Yoko = yoko;
  s.Atusa = sheet::GetText(m_grid, 4, 1);
  s.A = sheet::GetText(m_grid, 5, 1);
  s.TA[0] = sheet::GetText(m_grid, 6, 1);
  s.TA[1] = sheet::GetText(m_grid, 7, 1);
  s.AnaSu = count;
  // The cast cuts the fraction off: 2000 mm with 3 bars gives 666.
  s.IntPrm = static_cast<int>(yoko / count);
  // A refusal returns without EndDialog, so the user keeps the typed values and can go on editing.
  if (m_confirm && !m_confirm(*m_pJouken, typed)) return;
  // Only the panel record goes back; the rest of the copy is dropped.
  m_pJouken->m_Niji.m_Svl = s;
  EndDialog(IDOK);
}

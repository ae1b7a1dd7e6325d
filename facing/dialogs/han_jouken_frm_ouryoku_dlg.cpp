/*
 * Lays out and runs the page for the allowable stresses and for the choice of the shear stress and
 * shear force formulas. The five stresses live in grid row 1 and are copied cell by cell, while
 * the two formula choices pass through members and UpdateData. The column order is repeated in the
 * headings, in the load and save code and in the reference dialog's result, so a change to it must
 * be made in all of them. Captions and the visibility of the formula blocks depend on the facing
 * kind and are renewed by OnShown.
 */
#include "facing/dialogs/han_jouken_frm_ouryoku_dlg.h"

#include "facing/dialogs/han_waku_table_dlgs.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using HanJoukenFrmOuryokuDlgT = CHanJoukenFrmOuryokuDlg;

// The τc and Sc blocks with their notes, hidden for the trapezoid frame.
constexpr int kMethodBlocks[] = {5131, 5067, 5070, 5133, 5134, 5135, 5136, 5137, 5138, 5132, 5074, 5078,
                                 5139, 5140, 5141, 5142, 5143, 5144, 5145, 5146, 5147, 5057, 5058, 5060,
                                 5062, 5082, 5085, 5089, 5093, 5096, 5099, 5102, 5105, 5108, 5111};

GridColumn StressColumn() {
  return {.width = 8, .type = GRID_TYPE_NUMBER, .decimals = 4, .min = 0.0, .max = 99999.9999,
          .hAlign = GRID_ALIGN_RIGHT};
}
// The three heading rows are addressed as -1000, -999 and -998, and data starts at row 1. The span
// joins the top heading over columns 1 to 4, the frame material, and leaves column 5 to the bars.
const GridDesign kStressGrid = {
    .rows = 1,
    .columns = {StressColumn(), StressColumn(), StressColumn(), StressColumn(), StressColumn()},
    .headerRows = 3,
    .rowNumbers = false,
    .rowHeaderWidth = 1,
    .spans = {{1, -1000, 4, 1}},
};

// In both radio pairs the first button is the formula with j and the second the one without it,
// stored as 0 and 1. The notes name the pairs that belong together: 0 with 0, 1 with 1.
std::vector<ControlItem> OuryokuControls() {
  std::vector<ControlItem> c = {
      {CtlKind::Grid, HanJoukenFrmOuryokuDlgT::IDC_GRID, "", 7, 7, 250, 56, WS_TABSTOP, {}, &kStressGrid},
      {CtlKind::Label, HanJoukenFrmOuryokuDlgT::IDC_UNIT, "(N/mm{^2})", 262, 50, 40, 9},
      {CtlKind::PushButton, HanJoukenFrmOuryokuDlgT::IDC_REFER, "参考値", 310, 46, 50, 14, WS_TABSTOP},
      {CtlKind::GroupBox, HanJoukenFrmOuryokuDlgT::IDC_TAU_GROUP, "せん断応力度 τc の照査方法", 7, 70, 180, 60},
      {CtlKind::RadioButton, HanJoukenFrmOuryokuDlgT::IDC_TAU0, "最大せん断応力度", 14, 84, 80, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, HanJoukenFrmOuryokuDlgT::IDC_TAU1, "平均せん断応力度", 14, 108, 80, 10},
      {CtlKind::Label, 5133, "τc ＝ ―――――", 100, 84, 60, 10},
      {CtlKind::Label, 5135, "Smax", 135, 78, 30, 8},
      {CtlKind::Label, 5134, "b・j・d", 132, 91, 35, 9},
      {CtlKind::Label, 5136, "τc ＝ ―――", 100, 108, 50, 10},
      {CtlKind::Label, 5138, "Smax", 130, 102, 30, 8},
      {CtlKind::Label, 5137, "b・d", 132, 115, 30, 9},
      {CtlKind::GroupBox, HanJoukenFrmOuryokuDlgT::IDC_SC_GROUP, "", 193, 70, 180, 60},
      {CtlKind::RadioButton, HanJoukenFrmOuryokuDlgT::IDC_SC0, "Sc ＝", 200, 84, 30, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, HanJoukenFrmOuryokuDlgT::IDC_SC1, "Sc ＝", 200, 108, 30, 10},
      {CtlKind::Label, 5139, "―――――――", 235, 84, 60, 10},
      {CtlKind::Label, 5141, "τa・b・d・j", 240, 78, 50, 8},
      {CtlKind::Label, 5140, "2", 262, 91, 10, 9},
      {CtlKind::Label, 5144, "――――――", 235, 108, 55, 10},
      {CtlKind::Label, 5142, "τa・b・d", 242, 102, 45, 8},
      {CtlKind::Label, 5143, "2", 262, 115, 10, 9},
      {CtlKind::Label, 5145, "※「のり枠工の設計・施工指針」　(社)全国特定法面保護協会", 7, 138, 366, 9},
      {CtlKind::Label, 5146, "　「フリーフレーム工法 設計・施工の手引き」　フリーフレーム協会", 7, 149, 366, 9},
      {CtlKind::Label, 5057, "　τc ＝ Smax / b・j・d　と　Sc ＝ τa・b・d・j / 2　を選択します。", 7, 160, 366, 9},
      {CtlKind::Label, 5147, "※「グラウンドアンカー設計・施工要領」　東・中・西日本高速道路株式会社", 7, 176, 366, 9},
      {CtlKind::Label, 5093, "　τc ＝ Smax / b・d　と　Sc ＝ τa・b・d / 2　を選択します。", 7, 187, 366, 9},
  };
  // The remaining parts of the two note lines are single labels here.
  for (int id : {5058, 5060, 5062, 5082, 5085, 5089, 5096, 5099, 5102, 5105, 5108, 5111})
    c.push_back({CtlKind::Label, id, "", 0, 0, 0, 0, WS_HIDDEN});
  return c;
}
const DialogTemplate kOuryokuPageTemplate = {HanJoukenFrmOuryokuDlgT::IDD, "", 380, 210, OuryokuControls(), DS_CHILD};
const plat::DialogTemplateRegistrar kOuryokuPageRegistered(kOuryokuPageTemplate);
}  // namespace

CHanJoukenFrmOuryokuDlg::CHanJoukenFrmOuryokuDlg(CWnd* parent) : CHanFrameDbPage(IDD, parent) {
  On(BN_CLICKED, IDC_REFER, &HanJoukenFrmOuryokuDlgT::OnRefer);
}

void CHanJoukenFrmOuryokuDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Radio(pDX, IDC_TAU0, m_nSendanOuryoku);
  DDX_Radio(pDX, IDC_SC0, m_nScShiki);
}

// The base call attaches m_grid through DoDataExchange, so it has to precede every use of the
// grid. The material name above columns 1 to 4 is not set here, as it depends on the facing data
// and comes from OnShown.
BOOL CHanJoukenFrmOuryokuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const struct {
    long col;
    const char *h2, *h3;
  } heads[] = {{1, "設計基準\n強度", "σck"},     {2, "許容圧縮\n応力度", "σca"}, {3, "応用せん断\n応力度", "τca"},
               {4, "許容付着\n応力度", "τoa"}, {5, "許容引張\n応力度", "σsa"}};
  for (const auto& h : heads) {
    sheet::SetText(m_grid, h.col, -999, CString(h.h2));
    sheet::SetText(m_grid, h.col, -998, CString(h.h3));
  }
  sheet::SetText(m_grid, 5, -1000, CString("鉄筋"));
  // Key code 46 empties one cell, the first corner of the range that GetRange reports. Heading
  // rows have negative numbers, so the test for at least 1 keeps the key from wiping them.
  m_grid.Events().keyDown = [this](short* key, short) {
    if (*key != 46) return;
    long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    sheet::GetRange(m_grid, &c1, &r1, &c2, &r2);
    if (c1 >= 1 && r1 >= 1) sheet::SetText(m_grid, c1, r1, CString());
  };
  return TRUE;
}

// The pointer array fixes which field belongs to which column: column 1 is fields[0], σck, and
// column 5 is fields[4], σsa. UpdateData covers only the two radio choices, so the cells are
// copied separately. Loading ends in OnShown so that captions and blocks fit the facing just
// loaded.
void CHanJoukenFrmOuryokuDlg::UpdateCtrlData(BOOL save) {
  CHanJoukenFrm* f = Frm();
  if (!f) return;
  CDataOuryoku& o = f->m_Ouryoku;
  double* fields[5] = {&o.m_dSigmaCk, &o.m_dSigmaCa, &o.m_dTauCa, &o.m_dTauOa, &o.m_dSigmaSa};
  if (save) {
    UpdateData(TRUE);
    for (long c = 1; c <= 5; ++c) *fields[c - 1] = sheet::GetText(m_grid, c, 1);
    f->m_nSendanOuryoku = m_nSendanOuryoku;
    f->m_nScShiki = m_nScShiki;
  } else {
    for (long c = 1; c <= 5; ++c) sheet::SetText(m_grid, c, 1, *fields[c - 1], 4);
    m_nSendanOuryoku = f->m_nSendanOuryoku;
    m_nScShiki = f->m_nScShiki;
    UpdateData(FALSE);
    OnShown();
  }
}

// Disabling the grid window is paired with grey text in its five data cells, and the formula
// blocks are switched even while they are hidden.
void CHanJoukenFrmOuryokuDlg::SetEnableControl(BOOL enable) {
  const bool on = enable != FALSE;
  m_grid.EnableWindow(on);
  sheet::SetForeColorBlock(m_grid, 1, 1, 5, 1, on ? RGB(0, 0, 0) : RGB(128, 128, 128));
  EnableIds({IDC_UNIT, IDC_REFER}, on);
  for (int id : kMethodBlocks) GetDlgItem(id)->EnableWindow(on);
}

// May run any number of times, since it sets everything from the current facing data. Without a
// frame record the material name is empty and the captions keep only their fixed part.
void CHanJoukenFrmOuryokuDlg::OnShown() {
  const CHanJoukenFrm* f = Frm();
  const CString name = f ? f->GetWakuzaiName(false) : CString();
  SetDlgItemText(IDC_SC_GROUP, name + "が受けるせん断力 Sc の算出式");
  sheet::SetText(m_grid, 1, -1000, name);
  const bool daik = m_pJouken && m_pJouken->IsDaik();
  for (int id : kMethodBlocks) GetDlgItem(id)->ShowWindow(daik ? SW_HIDE : SW_SHOW);
  // The loop above has just shown every block, the empty labels among them, so these are hidden
  // again.
  if (!daik)
    for (int id : {5058, 5060, 5062, 5082, 5085, 5089, 5096, 5099, 5102, 5105, 5108, 5111})
      GetDlgItem(id)->ShowWindow(SW_HIDE);
}

// The chosen row goes into the grid only, replacing all five cells. The frame record receives it
// with the next UpdateCtrlData(TRUE); a cancelled dialog changes nothing.
void CHanJoukenFrmOuryokuDlg::OnRefer() {
  CHanOuryokuDlg dlg(this);
  dlg.SetData(m_pDB, TRUE);
  if (dlg.DoModal() != IDOK) return;
  const CDataOuryoku& o = dlg.GetSelect();
  const double values[5] = {o.m_dSigmaCk, o.m_dSigmaCa, o.m_dTauCa, o.m_dTauOa, o.m_dSigmaSa};
  for (long c = 1; c <= 5; ++c) sheet::SetText(m_grid, c, 1, values[c - 1], 4);
}

/*
 * Opens a design dialog on one range's result and edits that result in place, so that the grid,
 * the tick and the ground check show live figures. SetData takes a backup before anything changes,
 * and OnInitDialog calculates the candidates and finds the chosen one. From then on, changes store
 * their value in the result and call Fill, which recalculates, copies the chosen candidate into
 * m_Res and rewrites the rows. Derived dialogs steer Fill through Rows, ShowsQ and CopyFirst.
 * Cancel restores the backup, while OK has nothing left to copy.
 */
#include "facing/dialogs/han_syousai_niji_dlgs.h"

#include "facing/check/han_jouken.h"
#include "facing/dialogs/han_sijiryoku_dlg.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/enter_rules.h"
#include "platform/core/format.h"
#include "platform/core/held_switch.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using NijiBaseT = CHanSyousaiNijiBase;
GridColumn SnStatic(double width, long align) {
  return {.width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}
// The grid starts without rows because Fill sizes it. The five columns must stay in the order in
// which WriteProductRow writes them.
const GridDesign kSnGrid = {
    .rows = 0,
    .columns = {{.width = 3, .type = GRID_TYPE_CHECK, .hAlign = GRID_ALIGN_CENTER}, SnStatic(20, GRID_ALIGN_LEFT),
                SnStatic(8, GRID_ALIGN_RIGHT), SnStatic(8, GRID_ALIGN_RIGHT), SnStatic(8, GRID_ALIGN_RIGHT)},
    .headerRows = 1,
    .rowHeaderWidth = 3,
};
constexpr NumSettings kSnQa = {.decimals = 0, .lo = 0.0, .hi = 99999.0};
constexpr NumSettings kSnSpacing = {.decimals = 3, .lo = 0.0, .hi = 99.0};

// Lays out everything from the ground group down relative to top, so one list serves both dialogs.
// The layout box starts at 5 and is top - 8 high, so it ends 3 above the ground group: with top 30
// it ends at 27, with top 62 at 59. The buttons end at top + 176, which gives 206 of 210 and 238
// of 242.
std::vector<ControlItem> SnCommon(int top) {
  return {
      {CtlKind::GroupBox, -1, "配置", 7, 5, 290, top - 8},
      {CtlKind::Label, NijiBaseT::IDC_NAME, "", 14, 16, 180, 9},
      {CtlKind::Label, -1, "設置数", 200, 16, 30, 9},
      {CtlKind::Label, NijiBaseT::IDC_COUNT, "", 232, 16, 25, 9},
      {CtlKind::Label, -1, "(基)", 260, 16, 20, 9},
      {CtlKind::GroupBox, NijiBaseT::IDC_JIBAN_GROUP, "地盤の支持力", 7, top, 290, 42},
      {CtlKind::CheckBox, NijiBaseT::IDC_JIBAN, "地盤の支持力を検討する", 14, top + 11, 110, 10, WS_TABSTOP},
      {CtlKind::Label, NijiBaseT::IDC_QA_L, "地盤の許容支持力 qa ＝", 14, top + 27, 90, 9},
      {CtlKind::NumEdit, NijiBaseT::IDC_QA, "", 106, top + 25, 40, 12, WS_TABSTOP, kSnQa},
      {CtlKind::Label, NijiBaseT::IDC_QA_UNIT, "(kN/m{^2})", 150, top + 27, 35, 9},
      {CtlKind::PushButton, NijiBaseT::IDC_REF_QA, "参考値", 190, top + 24, 35, 13, WS_TABSTOP},
      {CtlKind::Grid, NijiBaseT::IDC_GRID, "", 7, top + 46, 290, 110, WS_TABSTOP, {}, &kSnGrid},
      {CtlKind::PushButton, NijiBaseT::IDC_PRINT, "報告書印刷", 7, top + 161, 50, 15, WS_TABSTOP},
      {CtlKind::PushButton, NijiBaseT::IDC_WORD, "Word出力", 60, top + 161, 50, 15, WS_TABSTOP},
      {CtlKind::DefPushButton, IDOK, "OK", 193, top + 161, 50, 15, WS_TABSTOP},
      {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 247, top + 161, 50, 15, WS_TABSTOP},
  };
}
DialogTemplate SnNijiTemplate() {
  return {CHanSyousaiNijiDlg::IDD, "のり面工の詳細設計", 304, 210, SnCommon(30)};
}
DialogTemplate SnUtnTemplate() {
  // A top of 62 instead of 30 opens 32 units in the layout box for the two spacing rows, the lower
  // of which ends at 55.
  std::vector<ControlItem> c = SnCommon(62);
  c.push_back({CtlKind::Label, -1, "補強材の水平間隔   SH ＝", 14, 31, 90, 9});
  c.push_back({CtlKind::NumEdit, CHanSyousaiUtnDlg::IDC_SH, "", 106, 29, 40, 12, WS_TABSTOP, kSnSpacing});
  c.push_back({CtlKind::Label, -1, "(m)", 150, 31, 20, 9});
  c.push_back({CtlKind::Label, -1, "            縦間隔   SV ＝", 14, 45, 90, 9});
  c.push_back({CtlKind::NumEdit, CHanSyousaiUtnDlg::IDC_SV, "", 106, 43, 40, 12, WS_TABSTOP, kSnSpacing});
  c.push_back({CtlKind::Label, -1, "(m)", 150, 45, 20, 9});
  return {CHanSyousaiUtnDlg::IDD, "のり面工の詳細設計", 304, 242, std::move(c)};
}
// The templates must stay above their registrars: objects at namespace scope in one source file
// are initialised in order of declaration, and the registrars are constructed from the templates.
const DialogTemplate kSnNijiTemplate = SnNijiTemplate();
const DialogTemplate kSnUtnTemplate = SnUtnTemplate();
const plat::DialogTemplateRegistrar kSnNijiRegistered(kSnNijiTemplate);
const plat::DialogTemplateRegistrar kSnUtnRegistered(kSnUtnTemplate);
}  // namespace

CHanSyousaiNijiBase::CHanSyousaiNijiBase(UINT idd, CWnd* parent) : CDialog(idd, parent) {
  On(BN_CLICKED, IDC_PRINT, [] { hansyousai::SendOutput(UM_PRINT, 5); });
  On(BN_CLICKED, IDC_WORD, [] { hansyousai::SendOutput(UM_WORD, 5); });
  On(BN_CLICKED, IDC_JIBAN, [this] {
    UpdateData(TRUE);
    // Must be stored before Fill, since ShowsQ reads the flag from the result and not from the
    // check box.
    if (m_pResult) m_pResult->m_bJiban = m_bJibanCheck;
    EnableJiban();
    Fill();
  });
  On(EN_CHANGE, IDC_QA, [this] {
    UpdateData(TRUE);
    if (m_pResult) m_pResult->m_dQa = m_dQa;
    Fill();
  });
  On(BN_CLICKED, IDC_REF_QA, [this] {
    if (!m_pResult) return;
    CHanSijiryokuDlg dlg(this);
    dlg.SetData(m_pResult->m_pDBWaku, TRUE, 0);
    dlg.SetNijiID(CHanDBNiji::GetNijiID(Kind()));
    // Leaving the reference dialog without OK keeps the present qa and recalculates nothing.
    if (dlg.DoModal() != IDOK) return;
    m_dQa = dlg.GetSijiryoku();
    m_pResult->m_dQa = m_dQa;
    UpdateData(FALSE);
    Fill();
  });
}

void CHanSyousaiNijiBase::SetData(CHanResult* result, double Td) {
  // A result of another type becomes null here, and the handlers and Fill then do nothing with it.
  m_pResult = dynamic_cast<CHanResultNiji*>(result);
  // Taken before OnInitDialog recalculates, so that Cancel brings back the result as it was handed
  // over.
  m_backup.Take(m_pResult);
  hansyousai::Forces(m_pResult, Td, &m_dTo, &m_dTdDash);
}

// Gives -1 without a result or its conditions, which matches no kind tested here.
int CHanSyousaiNijiBase::Kind() const { return m_pResult && m_pResult->m_pJouken ? m_pResult->m_pJouken->m_nKindHan : -1; }

void CHanSyousaiNijiBase::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Check(pDX, IDC_JIBAN, m_bJibanCheck);
  DDX_Text(pDX, IDC_QA, m_dQa);
}

BOOL CHanSyousaiNijiBase::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const GridText& t : std::initializer_list<GridText>{{1, -1000, "選\n択"},
                                                           {2, -1000, "呼び名"},
                                                           {3, -1000, "受圧面積\nA(m2)"},
                                                           {4, -1000, "許容設計\n荷重\nTA(kN)"},
                                                           {5, -1000, "地盤\n支持力\nq(kN/m2)"}})
    sheet::SetText(m_grid, t.col, t.row, t.text);
  if (!m_pResult) return TRUE;
  // The candidates must be calculated before GetSelectIndex is asked, because m_nSelect is an
  // index into m_aryRes and not a grid row.
  m_pResult->CalcNiji(m_dTo, m_dTdDash, 0, 1);
  m_nSelect = m_pResult->GetSelectIndex();
  SetDlgItemText(IDC_NAME, m_pResult->GetHanName());
  SetDlgItemText(IDC_COUNT, Format("%d", m_pResult->m_nHokyoNum));
  m_bJibanCheck = m_pResult->m_bJiban != 0 ? 1 : 0;
  m_dQa = m_pResult->m_dQa;
  UpdateData(FALSE);
  EnableJiban();
  // A click names a grid row, which Rows turns into a candidate index: with rows {3, 5}, row 2
  // chooses candidate 5. Clicking the row already ticked still runs Fill, which writes its tick
  // again, so one cannot be left with no product by clearing it.
  m_grid.Events().buttonClicked = [this](long col, long row, short) {
    if (m_bFilling || col != 1 || !m_pResult) return;
    const std::vector<int> rows = Rows();
    if (row >= 1 && row <= static_cast<long>(rows.size())) m_nSelect = rows[static_cast<size_t>(row - 1)];
    Fill();
  };
  Fill();
  return TRUE;
}

void CHanSyousaiNijiBase::EnableJiban() {
  const BOOL on = m_bJibanCheck ? TRUE : FALSE;
  for (int id : {IDC_QA_L, IDC_QA, IDC_QA_UNIT, IDC_REF_QA}) GetDlgItem(id)->EnableWindow(on);
}

// Needs a result, as do ShowsQ and Recompute; callers test m_pResult first.
std::vector<int> CHanSyousaiNijiBase::Rows() const {
  std::vector<int> rows;
  for (size_t i = 0; i < m_pResult->m_aryRes.size(); ++i) rows.push_back(static_cast<int>(i));
  return rows;
}

void CHanSyousaiNijiBase::Recompute() { m_pResult->CalcNiji(m_dTo, m_dTdDash, 0, 1); }

// Brings result and grid up to date after a change. m_nSelect is not looked up again after the
// recalculation, so it relies on the candidates keeping their order.
void CHanSyousaiNijiBase::Fill() {
  if (!m_pResult) return;
  // Skips the copy when no candidate is chosen (-1) or the index lies beyond the list, leaving
  // m_Res as it is.
  auto copyChosen = [this] {
    if (m_nSelect >= 0 && m_nSelect < static_cast<int>(m_pResult->m_aryRes.size()))
      m_pResult->m_Res = *m_pResult->m_aryRes[static_cast<size_t>(m_nSelect)];
  };
  // The order decides what m_Res receives. With CopyFirst the chosen candidate is in m_Res when
  // the recalculation starts; otherwise m_Res gets the candidate's newly calculated figures.
  if (CopyFirst()) {
    copyChosen();
    Recompute();
  } else {
    Recompute();
    copyChosen();
  }
  // Held while the cells are written, so that a click event raised by setting a tick returns at
  // once instead of entering Fill again.
  const HeldSwitch<bool> filling(m_bFilling, true);
  const std::vector<int> rows = Rows();
  m_grid.SetMaxRows(static_cast<long>(rows.size()));
  const int kind = Kind();
  const bool q = ShowsQ();
  // The tick compares candidate indices: with rows {3, 5} and m_nSelect 5, row 2 is ticked. A
  // chosen candidate that Rows leaves out shows no tick at all.
  for (size_t n = 0; n < rows.size(); ++n) {
    WriteProductRow(m_grid, static_cast<long>(n + 1), *m_pResult->m_aryRes[static_cast<size_t>(rows[n])], kind, q,
                    rows[n] == m_nSelect);
  }
}

void CHanSyousaiNijiBase::WriteProductRow(CSpreadSheet60& g, long row, const CHanResNiji& c, int kind, bool showQ,
                                          bool chosen) {
  sheet::SetText(g, 1, row, CString(chosen ? "1" : "0"));
  sheet::SetText(g, 2, row, c.Niji.KikakuName);
  sheet::SetText(g, 3, row, c.GetA(kind), 3);
  // Blue means that the check was met and red that it was not; TA follows Judge, and q below
  // follows JibanOk on its own.
  sheet::SetTextAndColor(g, 4, row, c.Judge ? kBlue : kRed, c.GetTA(kind), 1);
  if (showQ)
    sheet::SetTextAndColor(g, 5, row, c.JibanOk ? kBlue : kRed, c.JibanQ, 0);
  else
    sheet::SetTextAndColor(g, 5, row, RGB(0, 0, 0), CString("－"));
}

void CHanSyousaiNijiBase::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

// The result already holds the choice, since Fill copied it into m_Res, so only the candidates'
// clean-up and the closing remain.
void CHanSyousaiNijiBase::OnOK() {
  if (m_pResult) m_pResult->RemoveAll();
  EndDialog(IDOK);
}

// The handlers write into the result as the user types, so closing alone would keep the edits; the
// backup undoes them.
void CHanSyousaiNijiBase::OnCancel() {
  m_backup.Restore();
  EndDialog(IDCANCEL);
}

// ---- other secondary products

bool CHanSyousaiNijiDlg::IsPsn() const { return Kind() == 19; }

int CHanSyousaiNijiDlg::PsnType() const {
  return m_pResult && m_pResult->m_pJouken ? m_pResult->m_pJouken->m_Niji.m_Psn.WireType : 0;
}

// For kind 19, keeps the candidates whose IntPrm equals the conditions' wire type. With IntPrm 1,
// 2, 1 and type 1 the rows are {0, 2}, so grid row 2 stands for candidate 2. The indices still
// refer to the full list, as m_nSelect does.
std::vector<int> CHanSyousaiNijiDlg::Rows() const {
  if (!IsPsn()) return CHanSyousaiNijiBase::Rows();
  std::vector<int> rows;
  for (size_t i = 0; i < m_pResult->m_aryRes.size(); ++i)
    if (m_pResult->m_aryRes[i]->Niji.IntPrm == PsnType()) rows.push_back(static_cast<int>(i));
  return rows;
}

// Wire type 1 shows the dash even if the result's ground flag is set, in step with EnableJiban,
// which locks the check box for it.
bool CHanSyousaiNijiDlg::ShowsQ() const {
  return m_pResult->m_bJiban != 0 && !(IsPsn() && PsnType() == 1);
}

void CHanSyousaiNijiDlg::EnableJiban() {
  if (IsPsn() && PsnType() == 1) {
    for (int id : {IDC_JIBAN, IDC_JIBAN_GROUP, IDC_QA_L, IDC_QA, IDC_QA_UNIT, IDC_REF_QA})
      GetDlgItem(id)->EnableWindow(FALSE);
    // Returning here matters: the base version would enable the qa fields again whenever the box
    // is ticked.
    return;
  }
  CHanSyousaiNijiBase::EnableJiban();
}

// ---- unit net

CHanSyousaiUtnDlg::CHanSyousaiUtnDlg(CWnd* parent) : CHanSyousaiNijiBase(IDD, parent) {
  for (int id : {static_cast<int>(IDC_SH), static_cast<int>(IDC_SV)}) On(EN_CHANGE, id, &CHanSyousaiUtnDlg::OnSpacing);
}

// The spacings are read into members before any field is filled. If setting SH raises a change
// event, OnSpacing runs while SV is still unfilled and stores that in the result; SV is then set
// from m_dSV, which is untouched, and not from the result.
BOOL CHanSyousaiUtnDlg::OnInitDialog() {
  if (m_pResult) {
    m_dSH = m_pResult->m_dSuiheiKankaku;
    m_dSV = m_pResult->m_dTateKankaku;
  }
  CHanSyousaiNijiBase::OnInitDialog();
  auto* sh = Item<CZ_Edit>(IDC_SH);
  auto* sv = Item<CZ_Edit>(IDC_SV);
  sh->SetValue(m_dSH);
  sv->SetValue(m_dSV);
  return TRUE;
}

// Stores both spacings whichever one changed. Fill then copies the chosen product before
// recalculating, as CopyFirst is true for this dialog.
void CHanSyousaiUtnDlg::OnSpacing() {
  if (!m_pResult) return;
  m_pResult->m_dSuiheiKankaku = Item<CZ_Edit>(IDC_SH)->GetValue();
  m_pResult->m_dTateKankaku = Item<CZ_Edit>(IDC_SV)->GetValue();
  Fill();
}

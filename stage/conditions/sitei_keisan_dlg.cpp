/*
 * Runs the modal dialog for one case's specified slip surface. Opening works Fs and Pr out through
 * one calculation driver, compares them with the stored ones and then shows the case in the
 * controls. Handlers that alter the slip's values do so inside Change, which snapshots the
 * engine's values, runs the edit and either keeps the outcome or puts the snapshot back. The case
 * is the single store: edits are written into it, Compute adds the results, and Fill and the grid
 * writers read it back. Conditions are indexed 0 normal, 1 earthquake and 2 temporary throughout.
 */
#include "stage/conditions/sitei_keisan_dlg.h"

#include <functional>

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/geometry/unit_filter.h"
#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "core/stability/slice_list.h"
#include "platform/core/held_switch.h"
#include "platform/core/main_messages.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/conditions/condition_support.h"
#include "stage/conditions/sitei_cfai_dlg.h"
#include "stage/conditions/sitei_keisan_values.h"
#include "stage/conditions/syousai_info_dlg.h"
#include "stage/controller/stage_messages.h"
#include "platform/core/sheet_helpers.h"

namespace {
using SiteiD = CStage1_SiteiKeisanDlg;
constexpr short kSiteiDeleteKey = 46;
// What the entered sums and their option and kind are called in the question.
constexpr const char* kSiteiKaisekiName = "解析済の値";
// What the question calls the slip's results when opening works them out anew.
constexpr const char* kSiteiResultsName = "指定すべり面の安全率Fs・必要抑止力Pr";

// The controls of the back-calculation and of the strength of the slip.
constexpr int kSiteiGyakuControls[] = {
    SiteiD::IDC_GYAKU_GROUP, SiteiD::IDC_GYAKU_NORMAL, SiteiD::IDC_GYAKU_QUAKE, SiteiD::IDC_NOTE, SiteiD::IDC_FS0_LABEL, SiteiD::IDC_FS0_NAME,
    SiteiD::IDC_FS0, SiteiD::IDC_STRENGTH_GROUP, SiteiD::IDC_C_LABEL, SiteiD::IDC_C_NAME, SiteiD::IDC_C, SiteiD::IDC_C_UNIT, SiteiD::IDC_TANFAI_NAME,
    SiteiD::IDC_TANFAI, SiteiD::IDC_FAI_LABEL, SiteiD::IDC_FAI_NAME, SiteiD::IDC_FAI, SiteiD::IDC_FAI_UNIT, SiteiD::IDC_C_EQ_H, SiteiD::IDC_PICK,
    SiteiD::IDC_REGISTER, SiteiD::IDC_GRAPH_LABEL};
}  // namespace

CStage1_SiteiKeisanDlg::CStage1_SiteiKeisanDlg(CWnd* parent) : CDialog(IDD, parent) {
  // EN_KILLFOCUS also arrives when a field is left unedited, so each of these handlers first
  // compares the edit with the stored value and returns when they agree.
  On(EN_KILLFOCUS, IDC_FS0, &SiteiD::OnFs0);
  On(EN_KILLFOCUS, IDC_C, &SiteiD::OnC);
  On(EN_KILLFOCUS, IDC_FAI, &SiteiD::OnFai);
  On(EN_KILLFOCUS, IDC_TANFAI, &SiteiD::OnTanFai);
  On(EN_KILLFOCUS, IDC_FSP, [this] { OnFsp(0); });
  On(EN_KILLFOCUS, IDC_FSP_QUAKE, [this] { OnFsp(1); });
  On(BN_CLICKED, IDC_RECALC, &SiteiD::OnRecalc);
  On(BN_CLICKED, IDC_GYAKU_NORMAL, &SiteiD::OnGyakuCondition);
  On(BN_CLICKED, IDC_GYAKU_QUAKE, &SiteiD::OnGyakuCondition);
  On(BN_CLICKED, IDC_C_EQ_H, &SiteiD::OnCEqH);
  On(BN_CLICKED, IDC_PICK, &SiteiD::OnPick);
  On(BN_CLICKED, IDC_REGISTER, &SiteiD::OnRegister);
  On(BN_CLICKED, IDC_KAISEKI, &SiteiD::OnKaisekiCheck);
  On(BN_CLICKED, IDC_FORCE, &SiteiD::OnInputKind);
  On(BN_CLICKED, IDC_MOMENT, &SiteiD::OnInputKind);
  On(BN_CLICKED, IDC_DETAIL, &SiteiD::OnDetail);
  On(BN_CLICKED, IDC_PRINT, [] { stage::SendMain(WM_COMMAND, ID_PRINT_REPORT, 0); });
  On(BN_CLICKED, IDC_WORD, [] { stage::SendMain(WM_COMMAND, ID_WORD_REPORT, 0); });
  On(BN_CLICKED, IDC_CLOSE, &SiteiD::OnClose);
}

// A temporary case keeps its first column at index 2 and has no second one. Otherwise column 1 is
// index 0 and column 2, when shown, is index 1.
int CStage1_SiteiKeisanDlg::NK() const { return m_pCase->IsKasetu() ? 2 : 0; }

// For other cases this returns the radio's member, not the button's state, so a click handler has
// to call UpdateData(TRUE) before it asks for the new condition.
int CStage1_SiteiKeisanDlg::GyakuCondition() const { return m_pCase->IsKasetu() ? 2 : m_nGyakuNQK; }

bool CStage1_SiteiKeisanDlg::HasQuakeColumn() const { return !m_pCase->IsKasetu() && m_pCase->IsQuake(); }

double CStage1_SiteiKeisanDlg::EditValue(int id) const { return Item<CZ_Edit>(id)->GetValue(); }

void CStage1_SiteiKeisanDlg::SetEditValue(int id, double v) { Item<CZ_Edit>(id)->SetValue(v); }

void CStage1_SiteiKeisanDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_RESULT_GRID, m_result);
  DDX_Control(pDX, IDC_KAISEKI_GRID, m_kaiseki);
  DDX_Check(pDX, IDC_KAISEKI, m_bKaiseki);
  // The radio value counts from the first button of the group: 0 is entry as forces, 1 entry as
  // moments. The grid code tests m_nInpKind on that basis.
  DDX_Radio(pDX, IDC_FORCE, m_nInpKind);
  DDX_Radio(pDX, IDC_GYAKU_NORMAL, m_nGyakuNQK);
}

BOOL CStage1_SiteiKeisanDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Without a case the dialog ends here, before anything below dereferences the pointer.
  if (!m_pCase) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  const struct {
    int id, code;
  } digits[] = {{IDC_FS, 13}, {IDC_FS_QUAKE, 13}, {IDC_FSP, 13}, {IDC_FSP_QUAKE, 13}, {IDC_FS0, 13},
                {IDC_PR, 25}, {IDC_PR_QUAKE, 25}, {IDC_C, 3},     {IDC_TANFAI, 11},    {IDC_FAI, 10}};
  for (const auto& d : digits) Item<CZ_Edit>(d.id)->SetDecimals(CUnitFilter::ValidDigit(d.code));
  // The driver and its slice list must exist before ComputeAtOpening, which works Fs and Pr
  // through them. WriteResultGrid later reads its sums from the same list.
  m_calc.CreateCalc(m_pCase);
  m_calc.CreateSliceList(-1);
  ComputeAtOpening();
  if (m_pCase->IsKasetu()) {
    for (CSpreadSheet60* g : {&m_result, &m_kaiseki}) sheet::SetText(*g, 1, 0, CString("仮設"));
    SetDlgItemText(IDC_GYAKU_NORMAL, "仮設");
    SetDlgItemText(IDC_HEAD_NORMAL, "(仮設)");
  }
  if (!HasQuakeColumn()) {
    for (CSpreadSheet60* g : {&m_result, &m_kaiseki}) sheet::SetColHidden(*g, 2, true);
    for (int id : {IDC_FS_QUAKE, IDC_FSP_QUAKE, IDC_PR_QUAKE, IDC_HEAD_QUAKE, IDC_GYAKU_QUAKE})
      GetDlgItem(id)->ShowWindow(SW_HIDE);
  }
  m_kaiseki.Events().change = [this](long col, long row) { OnKaisekiCell(col, row); };
  m_kaiseki.Events().keyDown = [this](short* key, short) { OnKaisekiKey(key); };
  ShowCase();
  return TRUE;
}

// Serves both opening and the return to kept values. The three members are set first, because
// UpdateData pushes them into the buttons and the grid and enabling code below reads them for
// locks and visibility.
void CStage1_SiteiKeisanDlg::ShowCase() {
  m_bKaiseki = m_pCase->IsInpKaiseki() ? 1 : 0;
  m_nInpKind = m_pCase->GetTypeKaiseki() == 1 ? 1 : 0;
  // A temporary case shows radio 0, the button that opening relabels 仮設, whatever condition is
  // stored. For other cases a stored 1 selects the earthquake button and anything else the normal
  // one.
  m_nGyakuNQK = m_pCase->IsKasetu() || m_pCase->GetGyakuNQK() != 1 ? 0 : 1;
  UpdateData(FALSE);
  Fill();
  WriteResultGrid();
  WriteKaisekiGrid();
  EnableRules();
  SetDlgItemText(IDC_GYAKU_LABEL, m_pCase->GetGyakuName(0));
  RedrawGraph();
}

void CStage1_SiteiKeisanDlg::Change(const char* what, const std::function<void()>& change) {
  // A message box or dialog opened by a running change can take the focus from an edit and start
  // another handler. That inner edit runs directly, and the outer call's snapshot and question
  // cover it.
  if (m_bChanging) {
    change();
    return;
  }
  CStg1Engine* e = m_pCase->GetStg1EnginePtr();
  // The snapshot has to be taken before the change runs, since it serves both as the yardstick for
  // what changed and as the values that No restores.
  const CSiteiKeisanValues kept(*e);
  bool changed = false, taken = false;
  {
    // A change that fails part way (memory run out) leaves the case with
    // the values it had, shown as they are where the window can show them,
    // and the next change asks again.
    const HeldSwitch<bool> changing(m_bChanging, true);
    try {
      change();
      // The arrangement, its check and the steps were worked with the
      // slip's Fs and Pr and the strength they came from.
      changed = kept.DiffersFrom(*e);
      taken = !changed || ConfirmClearAfterChange({m_pCase}, what, 2);
    } catch (...) {
      kept.PutBack(*e);
      try {
        Work();
        ShowCase();
      } catch (...) {
      }
      throw;
    }
  }
  // An edit that ends with the same values asks nothing and does not mark the document modified.
  if (!changed) return;
  if (taken) {
    stage::SendModified();
    return;
  }
  kept.PutBack(*e);
  // The slice list's sums as the kept option takes them (the entered sums
  // replace them while it is on), for the result grid.
  Work();
  ShowCase();
}

// Compute writes straight into the case, so the snapshot comes first and the outcome is judged
// afterwards: same values, accepted values or refused values. Only accepted values that replace
// existing later results send the modified notice.
void CStage1_SiteiKeisanDlg::ComputeAtOpening() {
  CStg1Engine* e = m_pCase->GetStg1EnginePtr();
  const CSiteiKeisanValues kept(*e);
  Compute();
  // Worked out as they are stored: the case keeps its own values.
  if (!kept.DiffersFrom(*e)) {
    kept.PutBack(*e);
    return;
  }
  // Without results from stage 2 they are taken as the dialog always took
  // them; over results, only on Yes, which clears them.
  const bool underResults = HasResults(*m_pCase, 2);
  // underResults is read before this call because Yes clears the very results it tests for.
  if (ConfirmClearAfterChange({m_pCase}, kSiteiResultsName, 2)) {
    if (underResults) stage::SendModified();
    return;
  }
  // No: the stored Fs and Pr and every result worked from them stay. The
  // slice list was worked with the same option as before.
  kept.PutBack(*e);
}

CStage1_SiteiKeisanDlg::Worked CStage1_SiteiKeisanDlg::Work() {
  Worked w;
  m_calc.KeisanFsPr(&w.fs, &w.fse, &w.pr, &w.pre, m_pCase->GetPFs(NK()), m_pCase->GetPFs(1), nullptr, nullptr,
                    nullptr, nullptr, 1);
  return w;
}

// A temporary case stores only index 2 and drops the earthquake figures. Other cases store both 0
// and 1, even when the earthquake column is hidden.
void CStage1_SiteiKeisanDlg::Compute() {
  const Worked w = Work();
  if (m_pCase->IsKasetu()) {
    m_pCase->SetSiteiFs(w.fs, 2);
    m_pCase->SetSiteiPr(w.pr, 2);
    return;
  }
  m_pCase->SetSiteiFs(w.fs, 0);
  m_pCase->SetSiteiPr(w.pr, 0);
  m_pCase->SetSiteiFs(w.fse, 1);
  m_pCase->SetSiteiPr(w.pre, 1);
}

// Leaves the stored Fs alone and renews only Pr, which is enough when the planned safety factor
// changes. Both outputs start as NO_VALUE, so a figure the driver does not set is stored as blank.
void CStage1_SiteiKeisanDlg::ComputePrOnly() {
  double pr = NO_VALUE, pre = NO_VALUE;
  m_calc.KeisanPr(&pr, &pre, m_pCase->GetPFs(NK()), m_pCase->GetPFs(1), nullptr);
  if (m_pCase->IsKasetu()) {
    m_pCase->SetSiteiPr(pr, 2);
    return;
  }
  m_pCase->SetSiteiPr(pr, 0);
  m_pCase->SetSiteiPr(pre, 1);
}

void CStage1_SiteiKeisanDlg::Fill() {
  const int nk = NK();
  SetEditValue(IDC_FS0, m_pCase->GetStg1EnginePtr()->SiteiFs0);
  SetEditValue(IDC_FS, m_pCase->GetSiteiFs(nk));
  SetEditValue(IDC_FSP, m_pCase->GetPFs(nk));
  SetEditValue(IDC_PR, m_pCase->GetSiteiPr(nk));
  if (HasQuakeColumn()) {
    SetEditValue(IDC_FS_QUAKE, m_pCase->GetSiteiFs(1));
    SetEditValue(IDC_FSP_QUAKE, m_pCase->GetPFs(1));
    SetEditValue(IDC_PR_QUAKE, m_pCase->GetSiteiPr(1));
  }
  // Strengths are shown only when the case has back-calculated parts. EnableRules blanks and
  // disables the three edits otherwise.
  if (m_pCase->IsIncludeRev()) {
    SetEditValue(IDC_C, m_pCase->GetGyakuC(0));
    SetEditValue(IDC_FAI, m_pCase->GetGyakuFai(0));
    SetEditValue(IDC_TANFAI, m_pCase->GetGyakuTanFai(0));
  }
}

void CStage1_SiteiKeisanDlg::WriteResultGrid() {
  CSliceList* list = m_calc.GetSliceList();
  // All cells are cleared first, so no old sums remain when there is no slice list or no
  // earthquake column.
  for (long row = 1; row <= 4; ++row)
    for (long col = 1; col <= 2; ++col) sheet::SetText(m_result, col, row, CString());
  if (!list) return;
  const double normal[4] = {list->GetTotalN(0), list->GetTotalU(), list->GetTotalL(), list->GetTotalT(0)};
  for (int i = 0; i < 4; ++i) sheet::SetText(m_result, 1, i + 1, normal[i], 4);
  if (!HasQuakeColumn()) return;
  // The uplift and length totals are the same calls as in the normal column; only the N and T sums
  // have earthquake versions.
  const double quake[4] = {list->GetTotalNNe(), list->GetTotalU(), list->GetTotalL(), list->GetTotalTTe()};
  for (int i = 0; i < 4; ++i) sheet::SetText(m_result, 2, i + 1, quake[i], 4);
}

// Rows 1 and 2 hold the forces S and T, rows 3 to 5 the moments Mr and Md and the radius R. Both
// sets are always written, and the lock leaves only the set of the current entry kind open to
// typing.
void CStage1_SiteiKeisanDlg::WriteKaisekiGrid() {
  CStg1Engine* e = m_pCase->GetStg1EnginePtr();
  auto column = [&](long col, int cs) {
    const double values[5] = {e->KaisekiS[cs], e->KaisekiT[cs], e->KaisekiMr[cs], e->KaisekiMd[cs], e->KaisekiR[cs]};
    for (int i = 0; i < 5; ++i) sheet::SetText(m_kaiseki, col, i + 1, values[i], 4);
  };
  column(1, NK());
  if (HasQuakeColumn()) column(2, 1);
  const bool moment = m_nInpKind == 1;
  sheet::SetLock(m_kaiseki, 1, 1, 2, 2, moment);
  sheet::SetLock(m_kaiseki, 1, 3, 2, 5, !moment);
}

// Takes only the rows of the current entry kind into the engine and then recomputes, so the other
// kind's stored values are not overwritten from the grid.
void CStage1_SiteiKeisanDlg::ReadKaisekiGrid() {
  CStg1Engine* e = m_pCase->GetStg1EnginePtr();
  const int columns = HasQuakeColumn() ? 2 : 1;
  for (long col = 1; col <= columns; ++col) {
    const int cs = col == 1 ? NK() : 1;
    if (m_nInpKind == 0) {
      e->KaisekiS[cs] = sheet::GetText(m_kaiseki, col, 1);
      e->KaisekiT[cs] = sheet::GetText(m_kaiseki, col, 2);
      continue;
    }
    auto empty = [&](long row) { return sheet::GetTextStr(m_kaiseki, col, row).IsEmpty(); };
    // Seeds the moments only when all three rows are blank and at least one force is present. With
    // S = 120 and T = 100 the column becomes Mr = 120, Md = 100, R = 1, and dividing by R gives
    // the same forces back.
    if (empty(3) && empty(4) && empty(5) && !(empty(1) && empty(2))) {
      // Moments of a radius of 1 m: the forces themselves.
      sheet::SetText(m_kaiseki, col, 3, sheet::GetText(m_kaiseki, col, 1), 2);
      sheet::SetText(m_kaiseki, col, 4, sheet::GetText(m_kaiseki, col, 2), 2);
      sheet::SetText(m_kaiseki, col, 5, 1.0, 2);
    }
    e->KaisekiMr[cs] = sheet::GetText(m_kaiseki, col, 3);
    e->KaisekiMd[cs] = sheet::GetText(m_kaiseki, col, 4);
    const double r = sheet::GetText(m_kaiseki, col, 5);
    // A radius of zero or less would divide the moments by it: never taken.
    if (r == NO_VALUE || r > 0) e->KaisekiR[cs] = r;
  }
  // Runs after every shown column has been stored and before Compute, so Fs and Pr are worked with
  // the moments just read.
  if (m_nInpKind == 1) e->CalcKaiseki();
  Compute();
}

void CStage1_SiteiKeisanDlg::EnableRules() {
  const bool rev = m_pCase->IsIncludeRev();
  for (int id : kSiteiGyakuControls) GetDlgItem(id)->EnableWindow(rev);
  if (!rev)
    for (int id : {IDC_C, IDC_TANFAI, IDC_FAI}) SetEditValue(id, NO_VALUE);
  GetDlgItem(IDC_GYAKU_LABEL)->ShowWindow(rev ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_RECALC)->ShowWindow(rev ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_FS_QUAKE)->ShowWindow(HasQuakeColumn() ? SW_SHOW : SW_HIDE);
  const bool on = m_bKaiseki != 0;
  GetDlgItem(IDC_RESULT_GRID)->ShowWindow(on ? SW_HIDE : SW_SHOW);
  GetDlgItem(IDC_KAISEKI_GRID)->ShowWindow(on ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_FORCE)->ShowWindow(on ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_MOMENT)->ShowWindow(on ? SW_SHOW : SW_HIDE);
  // The slice details are offered only while the sums come from the slices, not while entered sums
  // replace them.
  GetDlgItem(IDC_DETAIL)->EnableWindow(!on);
  const bool moment = m_nInpKind == 1;
  sheet::SetLock(m_kaiseki, 1, 1, 2, 2, moment);
  sheet::SetLock(m_kaiseki, 1, 3, 2, 5, !moment);
}

void CStage1_SiteiKeisanDlg::OnKaisekiCheck() {
  Change(kSiteiKaisekiName, [this] {
    UpdateData(TRUE);
    // The option goes into the case before any computing, because the slice list takes its sums
    // according to it.
    m_pCase->SetInpKaiseki(m_bKaiseki);
    if (m_bKaiseki) {
      ReadKaisekiGrid();
      WriteKaisekiGrid();
    } else {
      Compute();
      WriteResultGrid();
    }
    Fill();
    EnableRules();
  });
  // Stands outside the change so the graph is redrawn for whatever the case holds in the end, kept
  // or put back.
  RedrawGraph();
}

void CStage1_SiteiKeisanDlg::OnInputKind() {
  Change(kSiteiKaisekiName, [this] {
    UpdateData(TRUE);
    // With the new kind already in m_nInpKind, the read below takes that kind's rows. Switching to
    // moments with empty moment rows therefore starts from the entered forces.
    m_pCase->SetTypeKaiseki(m_nInpKind);
    ReadKaisekiGrid();
    Fill();
    WriteKaisekiGrid();
    EnableRules();
  });
}

void CStage1_SiteiKeisanDlg::OnKaisekiCell(long col, long row) {
  const bool moment = m_nInpKind == 1;
  const bool editable = moment ? row >= 3 && row <= 5 : row >= 1 && row <= 2;
  if (col < 1 || row < 1 || !editable) return;
  if (row == 5 && moment) {
    const double r = sheet::GetText(m_kaiseki, col, row);
    // A blank radius passes and is stored as NO_VALUE. A radius such as 0 or -5 is refused before
    // anything is stored, and rewriting the grid brings back the engine's value.
    if (r != NO_VALUE && r <= 0) {
      AfxMessageBox("円弧半径 R には 0 より大きい値を入力してください。");
      WriteKaisekiGrid();
      return;
    }
  }
  Change(kSiteiKaisekiName, [this] {
    ReadKaisekiGrid();
    Fill();
    WriteKaisekiGrid();
  });
}

void CStage1_SiteiKeisanDlg::OnKaisekiKey(short* key) {
  if (*key != kSiteiDeleteKey) return;
  const long col = m_kaiseki.GetActiveCol(), row = m_kaiseki.GetActiveRow();
  const bool moment = m_nInpKind == 1;
  const bool editable = col >= 1 && (moment ? row >= 3 && row <= 5 : row >= 1 && row <= 2);
  *key = 0;
  // The key has been zeroed before this test, so the grid gets 0 back for a locked cell too and
  // its content stays.
  if (!editable) return;
  sheet::SetText(m_kaiseki, col, row, CString());
  // Goes through the same path as a typed value, so clearing a cell is stored, recomputed and put
  // to the same question.
  OnKaisekiCell(col, row);
}

void CStage1_SiteiKeisanDlg::OnDetail() {
  CStage1_SyousaiInfoDlg dlg(this);
  dlg.SetDataPtr(m_pCase, -1);
  dlg.DoModal();
}

void CStage1_SiteiKeisanDlg::OnClose() {
  auto* slip = dynamic_cast<CSpSuberi*>(m_pCase ? m_pCase->GetActiveShape(SHAPE_SLIP) : nullptr);
  // The message only informs: the dialog closes after it in any case.
  if (m_pCase && m_pCase->IsInpKaiseki() && slip && slip->IsIncludeRev())
    plat::Ui().MessageBox(
        "解析済のもので計算する場合、すべり面強度を「逆算」以外で設定してください。\n\n設定場所：「共通情報」-「地形構成座標の入力」",
        "指定すべり計算", MB_OK | MB_ICONINFORMATION);
  EndDialog(IDOK);
  // EndDialog ends the modal loop but the window lives until DoModal unwinds, so the edits can
  // still be read here. One Fs with a value is enough.
  if (m_pCase && (EditValue(IDC_FS) != NO_VALUE || EditValue(IDC_FS_QUAKE) != NO_VALUE))
    m_pCase->SetCommentCalcAfter(1, false);
}

void CStage1_SiteiKeisanDlg::OnEnterKey(CWnd* focus) {
  // The grid's cell editor keeps Enter.
  if (focus == &m_kaiseki) return;
  cond::EnterMovesOn(*this, focus);
}

namespace cond {
int RunSiteiKeisanDlg(CCase* pCase, CKyoudoArray* kyoudo) {
  CStage1_SiteiKeisanDlg dlg;
  // The case must be set before DoModal, as OnInitDialog ends the dialog with IDCANCEL when there
  // is none. A normal close returns IDOK.
  dlg.SetDataPtr(pCase, kyoudo);
  return static_cast<int>(dlg.DoModal());
}
}  // namespace cond

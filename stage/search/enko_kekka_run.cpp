// The command buttons of the result list: the run of the search and the
// outputs (contours, display conditions, details, facing results, print,
// Word, clipboard, the copy of the stage-1 conditions, the design point).
#include <optional>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg3_engine.h"
#include "core/stability/arc_set.h"
#include "core/stability/calc_progress_dlg.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/clipboard.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/conditions/contour_dlg.h"
#include "stage/conditions/syousai_info_dlg.h"
#include "stage/controller/stage_messages.h"
#include "stage/results/syousai_dlg.h"
#include "platform/core/sheet_helpers.h"
#include "stage/output/sekkei_point_dlg.h"
#include "stage/search/enko_kekka_dlg.h"
#include "stage/search/hyouji_jouken_dlg.h"

bool CStage1_EnkoKekkaDlg::CheckKeisanJouken() {
  if (m_pCase->CheckCalcStabRep() != 0) return false;
  const CString setting = m_pRep->SettingErrorText(m_pCase);
  if (!setting.IsEmpty()) {
    AfxMessageBox(setting);
    return false;
  }
  if (m_nStage == 3 && !m_pCase->GetHkPattern(3)) {
    AfxMessageBox("補強材が配置されていません。\n第２ステージの [配置別一覧表] から補強材の配置決定を行ってください。");
    return false;
  }
  return true;
}

bool CStage1_EnkoKekkaDlg::ClearBeforeRun() {
  // The registered slips (and in stage 1 every later result) no longer match
  // a new run: they are cleared only when the user says so.
  if (m_nStage == 1) {
    CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
    const bool registered = stg1->GetEnkoSizeABC(nullptr, nullptr, nullptr) > 0;
    const bool later = !m_pCase->IsEmptyResult(2) || !m_pCase->IsEmptyResult(3) || !m_pCase->IsEmptyResult(4) ||
                       m_pCase->GetHkPattern(3) != nullptr;
    if ((registered || later) &&
        AfxMessageBox("前回の計算結果をクリアしますか？", MB_YESNO | MB_ICONQUESTION) == IDYES) {
      // The slips go with their safety factors and forces, which the
      // later stages' tables show.
      stg1->ClearEnkoABC(true, true, true, true);
      m_pCase->EmptyAllResult(2);
    }
  } else {
    const bool registered = m_pCase->GetSuberiST3(3) || m_pCase->GetSuberiST3(4) || m_pCase->GetSuberiST3(5);
    if (registered && AfxMessageBox("前回の計算結果をクリアしますか？", MB_YESNO | MB_ICONQUESTION) == IDYES)
      m_pCase->SetNullSuberiST3();
    m_pCase->GetHkPattern(3)->SetStageSettings(m_pCase, 3);
  }
  return true;
}

void CStage1_EnkoKekkaDlg::OnKeisanStart() {
  if (!CheckKeisanJouken()) return;
  if (!m_pRep->ConfirmSearchSize(m_pCase)) return;
  if (!ClearBeforeRun()) return;
  UpdateData(TRUE);
  if (m_pView) *m_pCase->GetViewInf() = *m_pView;
  m_pCase->m_bMovie = m_bMovie;
  m_pCase->CreateMovie();
  // The search and the fill dispatch the window messages: the list's own
  // commands are refused until both are done.
  std::optional<Busy> busy(std::in_place, m_nBusy);
  ShowWindow(SW_MINIMIZE);
  try {
    if (m_pView) m_pView->m_pMovie = m_pCase->GetViewInf()->m_pMovie;
    if (m_pCase->IsRepeatLineCase()) m_pRep->CalcLineLoop(m_pView, m_pCase);
    else m_pRep->CalcLoop(m_pView, m_pCase);
    // The list of a large search takes a moment to sort and fill: a
    // progress window stays up meanwhile, and the window messages go on
    // being dispatched. Its cancel button only closes it: the search is
    // done, and its list is filled whole.
    CCalcProgressDlg progress;
    progress.SetShowTime(false);
    progress.Show(m_pRep->GetSerialSize(), 1);
    m_pRep->SortSerial(m_nDispMode);
    m_pCase->DestroyMovie();
    if (m_pView) m_pView->m_pMovie = nullptr;
    SetSheetHeader();
    SetSheetData(&progress);
    progress.DestroyWindow();
  } catch (...) {
    // A search or a fill that fails leaves no movie writer, in the case or
    // in the view, and the window back on the screen.
    if (m_pView) m_pView->m_pMovie = nullptr;
    m_pCase->DiscardMovie();
    ShowWindow(SW_RESTORE);
    throw;
  }
  busy.reset();
  EnableKekkaButtons();
  // The new list is looked at from its first row, the one selected: the
  // rows in view of the old list may lie past its end.
  if (ListSize() > 0) m_grid.SetActiveCell(1, 1);
  m_grid.SetTopRow(1);
  SelectRepPoint(1);
  stage::SendModified();
  ShowWindow(SW_RESTORE);
  for (int& r : m_reg) r = -1;
  m_pCase->SetCommentCalcAfter(m_nStage, false);
}

void CStage1_EnkoKekkaDlg::RemakeTypicalPoints() {
  CRepKey* key = m_pRep->GetRepKey();
  if (key->m_nShowMode != 0 && key->m_nShowMode != 3) return;
  if (CRepMesh* mesh = m_pRep->GetResultMesh()) mesh->SetTypicalPoint(key);
  if (CRepArray* children = m_pRep->GetChildMesh())
    for (int i = 0; i < children->GetSize(); ++i)
      if (CRepMesh* mesh = children->GetChild(i)->GetResultMesh()) mesh->SetTypicalPoint(key);
}

void CStage1_EnkoKekkaDlg::OnContour() {
  CStage1_ContourDlg dlg(this);
  dlg.SetRepKey(m_pRep->GetRepKey(), m_nStage);
  dlg.SetLineFlag(m_pCase->IsRepeatLineCase() ? 1 : 0);
  if (dlg.DoModal() != IDOK) return;
  SetDlgItemText(IDC_CONTOUR_TEXT, m_pRep->GetRepKey()->GetToutisenMoji(m_pCase->IsKasetu()));
  CWaitCursor wait;
  RemakeTypicalPoints();
  m_pRep->RemakeContour();
  stage::SendRedraw();
}

void CStage1_EnkoKekkaDlg::AfterListChange(int serial) {
  m_pRep->GetSerial(true);
  m_pRep->SortSerial(m_nDispMode);
  SetSheetData();
  EnableKekkaButtons();
  RestoreSelection(serial, 0);
}

void CStage1_EnkoKekkaDlg::OnConditions() {
  CStage1_HyoujiJoukenDlg dlg(this);
  dlg.SetRepKey(m_pRep->GetRepKey(), m_nStage);
  if (dlg.DoModal() != IDOK) return;
  const int serial = RememberSelection();
  dlg.GetRepKey(m_pRep->GetRepKey());
  SetDlgItemText(IDC_CONDITION_TEXT, m_pRep->GetRepKey()->GetHyoujiMoji());
  m_pRep->GetSerial(true);
  m_pRep->SortSerial(m_nDispMode);
  SetSheetData();
  EnableKekkaButtons();
  m_pRep->RemakeContour();
  RestoreSelection(serial, 0);
  UpdateData(FALSE);
  stage::SendRedraw();
}

void CStage1_EnkoKekkaDlg::OnDetail() {
  if (m_nStage == 1) {
    CStage1_SyousaiInfoDlg dlg(this);
    dlg.SetDataPtr(m_pCase, static_cast<int>(m_grid.GetActiveRow()) - 1);
    dlg.DoModal();
    return;
  }
  // The members on the displayed slip, to look at only.
  CStage2_SyousaiDlg dlg(this);
  dlg.SetDataPtr(m_pCase, CStage2_SyousaiDlg::kDetailSlip, 3, nullptr, nullptr);
  dlg.DoModal();
}

void CStage1_EnkoKekkaDlg::OnFacing() {
  const long row = m_grid.GetActiveRow();
  CString judge = sheet::GetTextStr(m_grid, COL_FACING, row);
  judge.TrimLeft();
  judge.TrimRight();
  if (judge == "－") {
    AfxMessageBox("のり面工の計算が行われていません。");
    return;
  }
  CHokyoPattern* pattern = m_pCase->GetHkPattern(3);
  if (pattern) {
    if (CRepPoint* p = PointAt(static_cast<int>(row))) pattern->SetPrSt3(0, p->GetPr(0));
    pattern->CalcHanCurrentCursor(m_pCase);
  }
  m_pCase->HanResultDlgShow(pattern, 2, m_nDispMode);
}

void CStage1_EnkoKekkaDlg::OnPrint(UINT command) {
  if (m_nStage == 3) {
    CHokyoPattern* pattern = m_pCase->GetHkPattern(3);
    if (pattern && pattern->IsHan() && m_pCase->IsHanCalc(3, 0)) pattern->CalcHanCurrentCursor(m_pCase);
  }
  stage::SendMain(WM_COMMAND, command, 0);
  SelectRepPoint(static_cast<int>(m_grid.GetActiveRow()));
  if (HasQuakeDisplay()) m_pCase->SetDrawKaju(m_nDispMode);
}

void CStage1_EnkoKekkaDlg::OnCopyList() {
  const int style = m_pCase->GetRepeatStyleCase();
  const int method = m_pCase->GetKohoType();
  const int quake = m_pCase->IsQuake(m_nStage);
  const CString text = m_nStage == 3 ? m_pCase->GetStg3EnginePtr()->GetStrResult(quake, style, method)
                                     : m_pCase->GetStg1EnginePtr()->GetStrResult(quake, style, method);
  plat::PutClipboardText(text);
}

void CStage1_EnkoKekkaDlg::OnCopyConditions() {
  const CString question = CString("ステージ1:安定解析から以下の設定をコピーします。") + "\n------------------------" +
                           "\n・等値線の設定" + "\n・計算表示条件" + "\n------------------------" + "\n\nよろしいですか？";
  if (plat::Ui().MessageBox(question, "条件のコピー", MB_OKCANCEL | MB_ICONINFORMATION) != IDOK) return;
  CRepKey* key = m_pRep->GetRepKey();
  key->CopyWithOption(m_pCase->GetStg1RepEng()->GetRepKey(), 3);
  CWaitCursor wait;
  SetDlgItemText(IDC_CONTOUR_TEXT, key->GetToutisenMoji(m_pCase->IsKasetu()));
  SetDlgItemText(IDC_CONDITION_TEXT, key->GetHyoujiMoji());
  const int serial = RememberSelection();
  AfterListChange(serial);
  RemakeTypicalPoints();
  UpdateData(FALSE);
  m_pRep->RemakeContour();
  stage::SendRedraw();
  stage::SendModified();
}

void CStage1_EnkoKekkaDlg::OnShowAll() {
  m_bShowAll = IsDlgButtonChecked(IDC_SHOW_ALL) ? 1 : 0;
  m_pRep->GetRepKey()->m_bDrawListed = m_bShowAll;
  stage::SendRedraw();
}

void CStage1_EnkoKekkaDlg::OnPointHelp() { ShowSekkeiPoint(6); }

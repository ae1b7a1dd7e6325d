/*
 * Runs the result window of the manual mode on top of the shared base window, adding the
 * calculation loop, the refresh and a modeless excavation window that takes this one's place on
 * screen. While that window is open this one is hidden and passes view clicks on to it. Its close
 * message brings this window back, and a result of 1 refills the grid. The open excavation window
 * and the closed one still kept have a pointer each, and closing moves it from the first to the
 * second.
 */
#include "stage/construction/manual_kekka_dlg.h"

#include "core/case/case.h"
#include "core/case/case_holder.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/construction/kussaku_dlg.h"
#include "stage/controller/stage_messages.h"

CStage4_ManualKekkaDlg::CStage4_ManualKekkaDlg(CWnd* parent) : CStage4KekkaBase(IDD, parent) {
  m_nMode = 2;
  On(BN_CLICKED, IDC_KUSSAKU, &CStage4_ManualKekkaDlg::OnKussaku);
  OnMessage(CStage4_KussakuDlg::UM_CLOSE_KUSSAKU_DLG, &CStage4_ManualKekkaDlg::OnCloseKussaku);
}

CStage4_ManualKekkaDlg::~CStage4_ManualKekkaDlg() = default;

BOOL CStage4_ManualKekkaDlg::OnInitDialog() {
  CStage4KekkaBase::OnInitDialog();
  if (!m_pCase) return TRUE;
  StartWindow({IDC_KEEP_ALL});
  // Has to come before Load(), which selects step 0 and lends that step's ground to the case; kept
  // any later, the step's ground would be taken for the case's own.
  KeepShapes();
  SetDlgItemText(IDC_GROUP, "マニュアルモード の説明");
  SetDlgItemText(IDC_LINE1, "原地形と計画地形を合成して施工時地形を生成します。");
  SetDlgItemText(IDC_LINE2, "掘削標高は任意に設定できます。");
  SetDlgItemText(IDC_LINE3, "有効な補強材も任意に配置できます。");
  CString line = "掘削標高に応じた、円弧の検討対象を調整できます。";
  if (m_pCase->IsRepeatLineCase()) line.Replace("円弧", "直線");
  SetDlgItemText(IDC_LINE4, line);
  Load();
  ChangePic(this, IDC_PICTURE, m_pCase->IsRepeatLineCase() ? 13018 : 11196, 0, true);
  UpdateData(FALSE);
  return TRUE;
}

void CStage4_ManualKekkaDlg::Load() {
  LendPattern();
  LoadSteps();
}

void CStage4_ManualKekkaDlg::RunLoop() { Engine()->CalcLoopManual(m_pView, m_pCase); }

void CStage4_ManualKekkaDlg::Reload() {
  Load();
  UpdateData(FALSE);
}

void CStage4_ManualKekkaDlg::OnViewLButtonDown(CDPoint point) {
  if (m_pKussaku) m_pKussaku->OnViewLButtonDown(point);
}

void CStage4_ManualKekkaDlg::OnKussaku() {
  if (m_pKussaku || !m_pCase) return;
  m_pClosedKussaku.reset();
  // Takes back the selected step's ground, so that the excavation window starts from the case's
  // own shapes.
  RestoreShapes();
  m_pKussaku = std::make_unique<CStage4_KussakuDlg>();
  m_pKussaku->SetDataPtr(m_pCase, Engine(), m_pCase->GetHkPattern(2), m_pKeptTikei);
  m_pKussaku->SetOwner(this);
  m_pKussaku->Create(CStage4_KussakuDlg::IDD, nullptr);
  m_pKussaku->ShowWindow(SW_SHOWNORMAL);
  ShowWindow(SW_HIDE);
}

LRESULT CStage4_ManualKekkaDlg::OnCloseKussaku(WPARAM result, LPARAM) {
  if (!m_pKussaku) return 0;
  m_pKussaku->ShowWindow(SW_HIDE);
  CStg4Engine* e = Engine();
  e->SetSelDanInfoPtr(nullptr, -1);
  e->SetDlgDanInfoPtr(nullptr, -1);
  RestoreShapes();
  // The message comes from inside the excavation window's own handler: it
  // is kept until the next one opens.
  m_pClosedKussaku = std::move(m_pKussaku);
  if (result == 1) {
    // The step count may have changed, and FillRows() writes rows without resizing the grid.
    m_grid.SetMaxRows(e->GetDanSize(2));
    FillRows();
  }
  // Selecting the active row again restores what was cleared above: the engine's shown step and
  // the shapes lent to the case. Grid row 3 is step 2.
  const long row = m_grid.GetActiveRow();
  if (row > 0) SelectStep(static_cast<int>(row) - 1);
  stage::SendRedraw();
  ShowWindow(SW_SHOW);
  return 0;
}

void CStage4_ManualKekkaDlg::LetGoOfCase() {
  if (m_pKussaku) m_pKussaku->LetGoOfCase();
  if (m_pClosedKussaku) m_pClosedKussaku->LetGoOfCase();
  CStage4KekkaBase::LetGoOfCase();
}

void CStage4_ManualKekkaDlg::LetGoOfPart(const CaseLoss& loss) {
  // Every loss of results reaches the stage-4 steps, and a step without its
  // arrangement has nothing to show: whatever goes, the steps shown go.
  if (m_pClosedKussaku) m_pClosedKussaku->LetGoOfCase();
  if (m_bClosed || !m_pCase) return;
  if (m_pKussaku) {
    m_pKussaku->ShowWindow(SW_HIDE);
    m_pKussaku->LetGoOfCase();
    m_pClosedKussaku = std::move(m_pKussaku);
    ShowWindow(SW_SHOW);
  }
  // A loss starting at stage 3 or 4 takes the step results along and disables the slip list; one
  // starting at stage 5 leaves the button as it is.
  ForgetSteps(loss.fromStage <= 4);
}

void CStage4_ManualKekkaDlg::OnCancel() {
  if (!m_pCase) return;
  CloseCommon();
  // Set before the main window is told, so that a CloseFromMain() called in answer finds the
  // closing done and returns.
  m_bClosed = true;
  stage::SendMain(UM_CLOSE_MANUAL_DLG, 0, 0);
  // The main window hands its message to the document it shows: this
  // window's own stage takes it down whichever that is (nothing more when
  // the message did).
  if (m_onClose) m_onClose();
  stage::SendRedraw();
}

void CStage4_ManualKekkaDlg::CloseFromMain() {
  if (m_bClosed || !m_pCase) return;
  // Result 0 brings this window back without refilling the grid.
  if (m_pKussaku) OnCloseKussaku(0, 0);
  CloseCommon();
  m_bClosed = true;
}

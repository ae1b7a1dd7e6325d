/*
 * Shows the steps of one check mode in a grid and keeps the case, the engine and the view in line
 * with the selected row. Selecting a step lends its ground and water line to the case and marks
 * its members in a working copy of the arrangement; whatever needs the case's own data first calls
 * RestoreShapes(). Derived windows supply the mode, the calculation loop and the refresh, while
 * OnRun() fixes the order around them. The case pointer ties it together: without a case there is
 * no engine, and LetGoOfCase() clears it last.
 */
#include "stage/construction/stage4_kekka_base.h"

#include <new>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/ground_line.h"
#include "core/section/water_line.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stages/judgement.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/enter_rules.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/conditions/contour_dlg.h"
#include "stage/construction/kisei_jouken4_dlg.h"
#include "stage/construction/step_results.h"
#include "stage/construction/suberi_itiran_dlg.h"
#include "stage/controller/stage_messages.h"

CStage4KekkaBase::CStage4KekkaBase(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {
  using B = CStage4KekkaBase;
  On(BN_CLICKED, IDC_RUN, &B::OnRun);
  On(BN_CLICKED, IDC_SLIP_LIST, &B::OnSlipList);
  On(BN_CLICKED, IDC_KISEI, &B::OnKisei);
  On(BN_CLICKED, IDC_CONTOUR, &B::OnContour);
  On(BN_CLICKED, IDC_COPY_CONDITIONS, &B::OnCopyConditions);
  On(BN_CLICKED, IDC_PRINT, [] { stage::SendMain(WM_COMMAND, ID_PRINT_REPORT); });
  On(BN_CLICKED, IDC_WORD, [] { stage::SendMain(WM_COMMAND, ID_WORD_REPORT); });
  On(BN_CLICKED, IDC_CAD, [] { stage::SendMain(UM_CAD_EXPORT, 0, 0); });
  m_resize.Bind(this);
  // The case is tested because LetGoOfCase() can take it away while the window still stands.
  On(BN_CLICKED, IDC_COPY, [this] {
    if (m_pCase) SetClipboardText(Engine()->GetStrResult(0, m_pCase->GetRepeatStyleCase(), 0));
  });
}

void CStage4KekkaBase::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // The exchange is also what binds m_grid to its control, so the grid cannot be used before the
  // first one has run.
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Check(pDX, IDC_KEEP_ALL, m_bKeepAll);
  DDX_Check(pDX, IDC_MOVIE, m_bMovie);
}

void CStage4KekkaBase::StartWindow(std::initializer_list<int> extraRight) {
  // Used without a test, so every template built on this class needs the copy button.
  GetDlgItem(IDC_COPY)->SetToolTipText("結果をクリップボードへコピー");
  // Grid row 0 is the heading, so row 1 is step 0, and a click on the heading selects nothing.
  m_grid.Events().click = [this](long, long row) {
    if (row > 0) SelectStep(static_cast<int>(row) - 1);
  };
  // Moving with the keyboard leaves a cell without a click; this event draws the step then. A new
  // row of zero or less means no step was entered.
  m_grid.Events().leaveCell = [this](long, long, long, long newRow, BOOL*) {
    if (newRow > 0) SelectStep(static_cast<int>(newRow) - 1);
  };
  m_grid.Events().buttonClicked = [this](long col, long row, short state) { OnHideClick(col, row, state); };
  SetupResize(extraRight);
}

void CStage4KekkaBase::SetupResize(std::initializer_list<int> extraRight) {
  CRect rc;
  GetWindowRect(&rc);
  m_resize.Init(rc.left, rc.top, rc.right, rc.bottom, rc.Width(), rc.Height(), 1200, 9999);
  // A control that the window's template does not have is skipped, so one list serves all the
  // windows sharing this class.
  auto add = [&](int id, bool moveX, bool moveY, bool growX, bool growY, bool partial) {
    if (CWnd* w = GetDlgItem(id)) m_resize.AddCtrl(this, w, moveX, moveY, growX, growY, partial);
  };
  for (int id : {static_cast<int>(IDC_RUN), static_cast<int>(IDC_MOVIE)}) add(id, true, false, false, false, false);
  for (int id : extraRight) add(id, true, false, false, false, false);
  add(IDC_GRID, false, false, true, true, true);
  for (int id : {IDC_SLIP_LIST, IDC_PRINT, IDC_WORD, IDC_COPY, IDC_CAD}) add(id, false, true, false, false, false);
  add(IDC_CLOSE, true, true, false, false, false);
}

void CStage4KekkaBase::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

CStg4Engine* CStage4KekkaBase::Engine() const { return m_pCase ? m_pCase->GetStg4EnginePtr() : nullptr; }

// Call it while the case still holds its own shapes, before any SelectStep(). The ground is kept
// as a plain pointer and is not deleted here.
void CStage4KekkaBase::KeepShapes() {
  m_pKeptTikei = m_pCase->GetActiveShape(1);
  CStg4Engine* e = Engine();
  e->CurTikeiBackup();
  e->SetSelDanInfoPtr(nullptr, -1);
  e->SetDlgDanInfoPtr(nullptr, -1);
}

void CStage4KekkaBase::RestoreShapes() {
  if (m_pCase) m_pCase->GiveBackShapes();
}

// The engine is fetched first and the case pointer cleared last, because Engine() and
// RestoreShapes() both work through it. A second call finds no case and does nothing.
void CStage4KekkaBase::LetGoOfCase() {
  if (!m_pCase) return;
  CStg4Engine* e = Engine();
  e->SetShowDlg(0);
  e->SetSelDanInfoPtr(nullptr, -1);
  e->SetDlgDanInfoPtr(nullptr, -1);
  e->SetWorkHkPattern(nullptr);
  RestoreShapes();
  m_pCase->SetSuberiRep(nullptr);
  m_pCase = nullptr;
  m_pView = nullptr;
  m_pKeptTikei = nullptr;
}

// Unlike LetGoOfCase(), it keeps the case pointer, so the engine can still be reached afterwards;
// CloseCommon() relies on that.
void CStage4KekkaBase::PutCaseBack() {
  if (!m_pCase) return;
  CStg4Engine* e = Engine();
  e->SetShowDlg(0);
  RestoreShapes();
  m_pCase->SetSuberiRep(nullptr);
  e->SetWorkHkPattern(nullptr);
}

void CStage4KekkaBase::ForgetSteps(bool resultsGo) {
  CStg4Engine* e = Engine();
  if (!e) return;
  e->SetSelDanInfoPtr(nullptr, -1);
  e->SetDlgDanInfoPtr(nullptr, -1);
  e->SetWorkHkPattern(nullptr);
  RestoreShapes();
  // The engine and the case are put right even when the window was never created; only the
  // controls need it to exist.
  if (!IsCreated()) return;
  m_grid.SetMaxRows(0);
  if (resultsGo) GetDlgItem(IDC_SLIP_LIST)->EnableWindow(FALSE);
}

// The engine gets a copy because SelectStep() sets use flags on it for each step, and those must
// not reach the case's own arrangement. Without an arrangement the engine's working one is left as
// it was.
void CStage4KekkaBase::LendPattern() {
  CHokyoPattern* pattern = m_pCase->GetHkPattern(2);
  if (pattern) Engine()->SetWorkHkPattern(pattern->CopyObject(false));
}

double CStage4KekkaBase::FirstLevel() const {
  // Counted from the top of the cut; the stored first excavation elevation
  // belongs to the automatic mode's input and is left as typed.
  return stage4::TopOfCut(Engine());
}

// A step without an elevation gives an empty cell instead of the NO_VALUE number; 12.5 is shown as
// 12.500.
CString CStage4KekkaBase::LevelText(int index) const {
  const CStg4DanInfo* step = Engine()->GetDanInfo(index, m_nMode);
  return step && step->Hyoukou != NO_VALUE ? Format("%.3lf", step->Hyoukou) : CString();
}

void CStage4KekkaBase::LoadSteps() {
  CStg4Engine* e = Engine();
  e->SetShowDlg(1);
  e->SetCurSyousa(m_nMode);
  // The second copy is what CloseCommon() compares with to tell whether the tick was changed.
  m_bKeepAll = m_bKeepAllAtLoad = e->IsKeepAllResult();
  GetDlgItem(IDC_SLIP_LIST)->EnableWindow(e->IsRepResultEmpty(m_nMode) == 0);
  const double fsp = e->GetPfs();
  SetDlgItemText(IDC_FSP, fsp == NO_VALUE ? CString() : Format("%.2lf", fsp));
  // The member columns come from the arrangement, so without one the grid is emptied and no step
  // is selected.
  CHokyoPattern* pattern = m_pCase->GetHkPattern(2);
  if (!pattern) {
    m_grid.SetMaxRows(0);
    return;
  }
  const int members = pattern->GetSize();
  // The fixed columns end at COL_SPARE, 5, and the members follow: four members give 9 columns,
  // with No 1 in column 6 and No 4 in column 9.
  m_grid.SetMaxCols(members + COL_SPARE);
  m_grid.SetMaxRows(e->GetDanSize(m_nMode));
  sheet::SetColHidden(m_grid, COL_SPARE, true);
  for (int j = 0; j < members; ++j) {
    sheet::SetText(m_grid, COL_MEMBER + j, 0, Format("No\n%d", j + 1));
    m_grid.SetCol(COL_MEMBER + j);
    // Row -1 addresses the whole column, so the static type set next holds for all its rows.
    m_grid.SetRow(-1);
    m_grid.SetCellType(GRID_TYPE_STATIC);
  }
  FillRows();
  SelectStep(0);
}

// Rewrites every row but never changes the number of rows or the selection: callers size the grid
// first. Without a case or an arrangement it leaves the grid untouched.
void CStage4KekkaBase::FillRows() {
  CStg4Engine* e = Engine();
  CHokyoPattern* pattern = m_pCase ? m_pCase->GetHkPattern(2) : nullptr;
  if (!e || !pattern) return;
  // The numbering has to run before the loop, which prints the DigStage it stores in each step.
  stage4::NumberSteps(e, m_nMode, FirstLevel(), ZeroWithoutFirst());
  const int rows = e->GetDanSize(m_nMode);
  const int members = pattern->GetSize();
  const double fsp = e->GetPfs();
  for (int i = 0; i < rows; ++i) {
    const CStg4DanInfo* step = e->GetDanInfo(i, m_nMode);
    const long row = i + 1;
    sheet::SetText(m_grid, COL_STAGE, row, CString());
    // Emptied first because the Fs is written below only when the step has a positive one;
    // otherwise the value of an earlier run would stay in the cell.
    sheet::SetText(m_grid, COL_FS, row, CString());
    sheet::SetText(m_grid, COL_HIDE, row, step->Hide ? "1" : "0");
    sheet::SetBackColor(m_grid, COL_FS, row, step->Hide ? kHiddenBack : RGB(255, 255, 255));
    sheet::SetText(m_grid, COL_LEVEL, row, LevelText(i));
    sheet::SetText(m_grid, COL_STAGE, row, Format("%d", step->DigStage));
    if (step->MinFs != NO_VALUE && step->MinFs > 0) {
      // Red short of Fsp, blue meeting it; black with no Fsp to judge by.
      const COLORREF colour = judge::FsColour(step->MinFs, fsp, RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 0, 255));
      sheet::SetTextAndColor(m_grid, COL_FS, row, colour, step->MinFs, CUnitFilter::ValidDigit(13));
    }
    // Two separate things are shown: the background tells whether a member's index is below the
    // count for the step's elevation, and the mark whether it is installed. With HkCount 3,
    // ExcludeHk holding 1 and a count of 4, No 1 and No 3 are marked, No 1 to No 4 have the light
    // background and the rest are grey.
    const int above = pattern->LevelToNum(step->Hyoukou);
    for (int j = 0; j < members; ++j) {
      bool installed = j < step->HkCount;
      for (int k = 0; k < step->ExcludeHk.GetSize(); ++k)
        if (static_cast<int>(step->ExcludeHk.GetAt(k)) == j) installed = false;
      sheet::SetText(m_grid, COL_MEMBER + j, row, installed ? "●" : "");
      sheet::SetBackColor(m_grid, COL_MEMBER + j, row, j < above ? kAboveBack : kHiddenBack);
    }
  }
}

void CStage4KekkaBase::ShowStoredResults() {
  CStg4Engine* e = Engine();
  if (!e || !IsCreated()) return;
  GetDlgItem(IDC_SLIP_LIST)->EnableWindow(e->IsRepResultEmpty(m_nMode) == 0);
  // Resized only when the count differs, and no step is selected anew, whereas LoadSteps() goes
  // back to step 0.
  if (m_grid.GetMaxRows() != e->GetDanSize(m_nMode)) m_grid.SetMaxRows(e->GetDanSize(m_nMode));
  FillRows();
}

void CStage4KekkaBase::SelectStep(int index) {
  CStg4Engine* e = Engine();
  CStg4DanInfo* step = e ? e->GetDanInfo(index, m_nMode) : nullptr;
  // An index without a step changes nothing shown. Past this line there is a case as well, since
  // Engine() gives none without it.
  if (!step) return;
  e->SetSelDanInfoPtr(step, index);
  e->SetDlgDanInfoPtr(step, index);
  // Lent while the case is at stage 4: the step keeps owning them, and a
  // step without a ground of its own leaves the case's (a case without a
  // planned ground cannot be drawn or saved).
  m_pCase->LendShapes(step->Tikei, step->Suii);
  // ForgetSteps() and PutCaseBack() drop the working arrangement, so it may have to be lent again.
  // The case may have no arrangement to copy, hence the second test.
  if (!e->GetWorkHkPattern()) LendPattern();
  if (CHokyoPattern* work = e->GetWorkHkPattern()) work->SetUseFlag(step->HkCount, &step->ExcludeHk);
  stage::SendRedraw();
}

void CStage4KekkaBase::OnHideClick(long col, long row, short state) {
  if (col != COL_HIDE || row < 1) return;
  CStg4DanInfo* step = Engine()->GetDanInfo(static_cast<int>(row) - 1, m_nMode);
  if (!step) return;
  step->Hide = state ? 1 : 0;
  sheet::SetBackColor(m_grid, COL_FS, row, step->Hide ? kHiddenBack : RGB(255, 255, 255));
  // The flag is stored with the project.
  stage::SendModified();
}

void CStage4KekkaBase::OnRun() {
  // The loop puts back what it set up on every way out. A run that runs out
  // of memory at any step still brings the window back with the steps it
  // kept, and is told once the window answers again.
  plat::KeepMemoryReserve();
  bool started = false;
  bool ranOut = false;
  try {
    UpdateData(TRUE);
    CStg4Engine* e = Engine();
    m_pCase->m_bMovie = m_bMovie;
    e->SetCurSyousa(m_nMode);
    e->EnKeepAllResult(m_bKeepAll);
    // Returning here or at the check below leaves started false, so the window is neither
    // minimised nor refreshed.
    if (!StoreConditions()) return;
    // Takes the selected step's ground back from the case, so that the check and the loop start
    // from the case's own.
    RestoreShapes();
    if (e->CheckAndShowMessage(m_nMode) == 0) return;
    // Set before the window is minimised, so that running out of memory anywhere after this still
    // leads to the part that shows it again.
    started = true;
    ShowWindow(SW_MINIMIZE);
    RunLoop();
  } catch (const std::bad_alloc&) {
    ranOut = true;
  }
  if (started) {
    ShowWindow(SW_SHOWNORMAL);
    // The refresh allocates too, so it has a handler of its own; a second failure is told once,
    // together with the first.
    try {
      m_grid.SetActiveCell(COL_FS, 1);
      stage::SendMain(UM_RESET_PRINT_RANGE, 0, 0);
      Reload();
      m_pCase->SetCommentCalcAfter(4, false);
      stage::SendModified();
    } catch (const std::bad_alloc&) {
      ranOut = true;
    }
  }
  if (ranOut) plat::TellOutOfMemory();
}

void CStage4KekkaBase::OnSlipList() {
  const long row = m_grid.GetActiveRow();
  CStg4DanInfo* step = row > 0 ? Engine()->GetDanInfo(static_cast<int>(row) - 1, -1) : nullptr;
  if (!step) return;
  // The list shows the candidate chosen in it as the case's slip: the case
  // has its own back however the list ends (one that failed as it opened
  // would leave the candidate drawn, and taken for the case's slip by what
  // is worked out from it next).
  struct CandidateShown {
    CCase* c;
    ~CandidateShown() {
      if (c) c->SetSuberiRep(nullptr);
    }
  } shown{m_pCase};
  CSuberiItiranDlg dlg;
  dlg.SetCasePtr(m_pCase);
  dlg.SetDanInfo(step);
  dlg.SetRepKey(Engine()->GetRepEngine()->GetRepKey());
  dlg.SetKasetu(0);
  dlg.DoModal();
  // The guard above acts only when the function ends, after the redraw; without this line the
  // redraw would still show the candidate. On an early exit the guard does the same work, after
  // the dialog is destroyed.
  m_pCase->SetSuberiRep(nullptr);
  stage::SendRedraw();
}

void CStage4KekkaBase::OnKisei() {
  CStg4Engine* e = Engine();
  CStage4_KiseiJoukenDlg dlg(this);
  dlg.SetEngine(e);
  // With -1 the dialog keeps the mode it starts with.
  if (KiseiMode() >= 0) dlg.SetMode(KiseiMode());
  if (dlg.DoModal() != IDOK) return;
  // The key is every mode's: no step may keep the minimum of the old one.
  if (stage4::ReevaluateUnderChangedKey(e, [&](CRepKey* key) { dlg.WriteRepKey(key); })) {
    // Reached only when some step had stored results to evaluate again. Otherwise the key keeps
    // the new conditions, but there is nothing to refresh.
    e->DanInfoRemakeContour();
    FillRows();
    stage::SendRedraw();
  }
}

void CStage4KekkaBase::OnContour() {
  CStg4Engine* e = Engine();
  CStage1_ContourDlg dlg(this);
  // The dialog receives the engine's own key. The steps' minimums are not worked out again after
  // it, only the contours are remade.
  dlg.SetRepKey(e->GetRepEngine()->GetRepKey(), 4);
  if (dlg.DoModal() != IDOK) return;
  e->DanInfoRemakeContour();
  stage::SendRedraw();
}

void CStage4KekkaBase::OnCopyConditions() {
  const CString text = CString("ステージ3:補強後の安全率照査から以下の設定をコピーします。") +
                       "\n------------------------" + "\n・等値線の設定" + "\n・規制条件" +
                       "\n------------------------" + "\n\nよろしいですか？";
  if (plat::Ui().MessageBox(text, "条件のコピー", MB_OKCANCEL | MB_ICONINFORMATION) != IDOK) return;
  CStg4Engine* e = Engine();
  CRepEngine* stg3 = m_pCase->GetStg3RepEng();
  const bool changed = stage4::ReevaluateUnderChangedKey(e, [&](CRepKey* key) {
    // Without a stage 3 key nothing is copied, and the steps are evaluated again under the key
    // they already had.
    if (stg3 && stg3->GetRepKey()) key->CopyWithOption(stg3->GetRepKey(), 4);
  });
  if (changed) FillRows();
  // Done even when no step was evaluated again, because the contour settings were copied as well.
  e->DanInfoRemakeContour();
  stage::SendRedraw();
  stage::SendModified();
}

// Needs a case; the callers test for it. The tick is read from the control first, and the engine
// is still reachable after PutCaseBack(). The project is marked modified only if the tick differs
// from the one loaded.
void CStage4KekkaBase::CloseCommon() {
  UpdateData(TRUE);
  PutCaseBack();
  Engine()->EnKeepAllResult(m_bKeepAll);
  if (m_bKeepAll != m_bKeepAllAtLoad) stage::SendModified();
}

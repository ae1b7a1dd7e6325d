/*
 * Edits the head points of a straight-line search set in a grid, with the set's own list updated
 * after each edit. Typed and picked points are moved onto the ground line where it has a matching
 * point, and the active row's point is lent to the case as a mark for the view. Equal-pitch entry
 * runs in a second, modeless dialog that takes over mouse picks while open and reports back
 * through OnClosePitch. SetData must precede creation; OnCancel restores the backup it takes.
 */
#include "stage/search/line_head_list_dlg.h"

#include <algorithm>

#include "core/case/case.h"
#include "core/stability/arc_set_line.h"
#include "core/stability/rep_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/search/pitch_dainyu_dlg.h"

namespace line_head_list_layout {
using D = CStage1_LineHeadListDlg;
const GridDesign kHeadPointGrid = search::PointGridDesign(D::kRows, "X座標", "Y座標", 3);
const DialogTemplate kLineHeadListTemplate = {
    D::IDD,
    "頭部座標一覧",
    121,
    225,
    {
        {CtlKind::PushButton, D::IDC_PITCH, "等ピッチで代入", 6, 4, 109, 13, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_INSERT, "<< 挿入", 6, 21, 52, 13, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_DELETE, ">> 削除", 63, 21, 52, 13, WS_TABSTOP},
        {CtlKind::Grid, D::IDC_GRID, "", 6, 37, 109, 150, WS_TABSTOP, {}, &kHeadPointGrid},
        {CtlKind::Static, 0, "※ﾏｳｽ入力可", 6, 191, 60, 10},
        {CtlKind::DefPushButton, IDOK, "OK", 6, 205, 52, 15, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 63, 205, 52, 15, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kLineHeadListRegistered(kLineHeadListTemplate);
}  // namespace line_head_list_layout

CStage1_LineHeadListDlg::CStage1_LineHeadListDlg(CWnd* parent) : CSearchSubDlg(IDD, parent) {
  On(BN_CLICKED, IDC_PITCH, &CStage1_LineHeadListDlg::OnPitchDainyu);
  // The grid is passed as a function because its control does not exist yet when the constructor
  // runs.
  BindPointListCommands(IDC_INSERT, IDC_DELETE, [this]() -> CSpreadSheet60& { return Grid(); },
                        [this](bool changed) { AfterEdit(changed); });
  OnMessage(search::UM_CLOSE_PITCH_DLG, &CStage1_LineHeadListDlg::OnClosePitch);
}

// The case may still point at m_Mark, which dies with this object, so the pointer is withdrawn,
// but only if it is this dialog's own. The case must therefore still be alive here.
CStage1_LineHeadListDlg::~CStage1_LineHeadListDlg() {
  m_pPitchDlg.reset();
  m_closed.Clear();
  if (m_pCase && m_pCase->m_tmpPoint == &m_Mark) m_pCase->m_tmpPoint = nullptr;
  if (m_pCase && m_pCase->m_tmpPointSet == List()) m_pCase->m_tmpPointSet = nullptr;
}

void CStage1_LineHeadListDlg::SetData(CCase* pCase, CRepEngine* engine, CArcSetLine1* set, CWnd* owner, int) {
  m_pCase = pCase;
  m_pEngine = engine;
  m_pSet = set;
  m_pOwner = owner;
  m_pGround = pCase ? pCase->GetActiveShape(1) : nullptr;
  // Taken before any edit, as the list itself changes while the dialog is open.
  if (List()) m_Backup.CopyPoints(List());
}

CShape* CStage1_LineHeadListDlg::List() const { return m_pSet ? &m_pSet->m_HeadList : nullptr; }

CSpreadSheet60& CStage1_LineHeadListDlg::Grid() const { return *Item<CSpreadSheet60>(IDC_GRID); }

BOOL CStage1_LineHeadListDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CSpreadSheet60& g = Grid();
  search::WritePointRows(g, List(), 3);
  GridEvents& e = g.Events();
  e.editMode = [this](long col, long row, short mode, BOOL changed) {
    // Reacts only to an edit that ended with a change in a data cell.
    if (col < 1 || row < 1 || mode != 0 || !changed) return;
    // The order matters: the cells are moved to the ground first, then stored, then read for the
    // mark, so list and mark both get the corrected point.
    PutOnGround(col, row);
    Store();
    SetMarkRow(row);
    search::Redraw();
  };
  e.keyDown = [this](short* key, short) {
    if (*key != VK_DELETE) return;
    *key = 0;
    search::ClearSelectedBlock(Grid());
    AfterEdit(true);
  };
  // The mark follows the row being entered, not the one being left; rows below 1 hold no point.
  e.leaveCell = [this](long, long, long, long newRow, BOOL*) {
    if (newRow < 1) return;
    SetMarkRow(newRow);
    search::Redraw();
  };
  search::BindSpreadPopup(*this, g);
  SetMarkRow(1);
  if (m_pCase) m_pCase->m_tmpPointSet = List();
  return TRUE;
}

// Completes a point from the coordinate just typed: an x in column 1 looks up the ground's y, a y
// in column 2 looks up its x. Both cells are then rewritten, so typing an x also replaces a y
// already there. Without a ground, a number or a valid ground point the cells stay as typed.
void CStage1_LineHeadListDlg::PutOnGround(long col, long row) {
  CSpreadSheet60& g = Grid();
  const double v = search::CellNumber(g, col, row);
  if (!m_pGround || v == NO_VALUE || col > 2) return;
  const bool rightUp = m_pCase && m_pCase->IsRightUpper();
  // The last argument of the lookup by y depends on which side of the slope is the upper one.
  const CDPoint p = col == 1 ? m_pGround->GetOtherAxis(true, v, true) : m_pGround->GetOtherAxis(false, v, !rightUp);
  if (!p.IsValidPoint()) return;
  search::PutNumber(g, 1, row, p.x, 4);
  search::PutNumber(g, 2, row, p.y, 4);
}

void CStage1_LineHeadListDlg::Store() {
  if (CShape* list = List(); list && IsCreated()) search::ReadPointRows(Grid(), list);
}

void CStage1_LineHeadListDlg::AfterEdit(bool store) {
  if (store) Store();
  SetMarkRow(Grid().GetActiveRow());
  search::Redraw();
}

// Recomputes the mark from the grid. The case gets the address of m_Mark even when there is
// nothing to mark; a row out of range or with just one coordinate gives a default CDPoint.
void CStage1_LineHeadListDlg::SetMarkRow(long row) {
  if (m_pCase) m_pCase->m_tmpPoint = &m_Mark;
  if (row <= 0 || !IsCreated() || row > Grid().GetMaxRows()) {
    m_Mark = CDPoint();
    return;
  }
  const double x = search::CellNumber(Grid(), 1, row), y = search::CellNumber(Grid(), 2, row);
  m_Mark = x != NO_VALUE && y != NO_VALUE ? CDPoint(x, y) : CDPoint();
}

void CStage1_LineHeadListDlg::SetMousePoint(CDPoint point) {
  CShape* list = List();
  if (!list || !IsCreated()) return;
  // An open pitch dialog gets the pick, and this list stays unchanged.
  if (m_pPitchDlg) {
    m_pPitchDlg->SetMousePoint(point);
    return;
  }
  // The point goes onto the ground's lowest crossing at its x when there is one.
  int index = 0;
  double y = 0;
  // Without a crossing at this x the picked y is kept.
  if (m_pGround && m_pGround->GetMinY(point.x, index, y)) point.y = y;
  SetMarkRow(search::PutPickedPoint(Grid(), list, point.x, point.y));
  search::Redraw();
}

void CStage1_LineHeadListDlg::OnPitchDainyu() {
  // A second click while the pitch dialog is open is ignored.
  if (m_pPitchDlg) return;
  // Frees the pitch dialog closed last time, which OnClosePitch only put aside.
  m_closed.Clear();
  m_pPitchDlg = std::make_unique<CStage1_PitchDainyuDlg>(this);
  m_pPitchDlg->SetOwner(this, m_pCase, m_pGround);
  m_pPitchDlg->SetGroundOnly();
  // Starts from the settings stored in the engine at the last OK; they are handed over before the
  // window is created.
  if (m_pEngine) m_pPitchDlg->m_Set = m_pEngine->GetLineHeadMulti();
  m_pPitchDlg->Create(CStage1_PitchDainyuDlg::IDD, nullptr);
  m_pPitchDlg->ShowWindow(SW_SHOW);
  search::HideForPitchDialog(*this);
}

LRESULT CStage1_LineHeadListDlg::OnClosePitch(WPARAM result, LPARAM) {
  if (!m_pPitchDlg) return 0;
  // Any other result leaves both the list and the engine's settings alone.
  if (result == search::kClosedOk) {
    CShape points;
    m_pPitchDlg->GetPitchPoints(&points);
    // No points: the list stays as it is, whatever the write mode; the
    // list keeps its rows (points past them are left out).
    if (search::WritePitchPoints(Grid(), points, m_pPitchDlg->GetWriteMode(), false)) {
      Store();
      SetMarkRow(Grid().GetActiveRow());
    }
    // Stored even when no points were written, so the next opening shows the same input.
    if (m_pEngine) m_pEngine->SetLineHeadMulti(m_pPitchDlg->m_Set);
  }
  // The message comes from the pitch dialog, whose own code may still be running, so the object is
  // kept instead of destroyed. This has to come last, after its points, write mode and settings
  // have been read.
  m_closed.Keep(std::move(m_pPitchDlg));
  search::ShowAfterPitchDialog(*this);
  search::Redraw();
  return 0;
}

void CStage1_LineHeadListDlg::Close(WPARAM result) {
  // The borrowed pointers are withdrawn before the owner hears of the end and may dispose of this
  // dialog.
  if (m_pCase) {
    if (m_pCase->m_tmpPoint == &m_Mark) m_pCase->m_tmpPoint = nullptr;
    m_pCase->m_tmpPointSet = nullptr;
  }
  TellOwner(search::UM_CLOSE_HEADLIST_DLG, result);
}

void CStage1_LineHeadListDlg::OnOK() {
  // Neither OK nor Cancel closes this dialog while the pitch dialog is open.
  if (m_pPitchDlg) return;
  Store();
  Close(search::kClosedOk);
}

void CStage1_LineHeadListDlg::OnCancel() {
  if (m_pPitchDlg) return;
  // Copies the points back into the set's own list, so pointers to that list stay valid.
  if (CShape* list = List()) list->CopyPoints(&m_Backup);
  Close(search::kClosedCancel);
}

void CStage1_LineHeadListDlg::OnEnterKey(CWnd* focus) { search::EnterOutsideGrids(*this, focus); }

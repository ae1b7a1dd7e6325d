/*
 * Edits the pass-point list of a search set in a grid and fills it from two generators. Typed,
 * pasted and generated rows go into the grid first, and ReadPoints then rebuilds the list from it;
 * SetMarkRow and a redraw bring the view up to date. The equal-pitch dialog is modeless and
 * reports back through a message, while the member dialog is modal and finishes within one call.
 * While the pitch dialog is open it receives the picked points, and OK and Cancel here are
 * ignored.
 */
#include "stage/search/tuukaten_itiran_dlg.h"

#include "platform/core/ui.h"

#include <algorithm>

#include "core/case/case.h"
#include "core/stability/arc_set_depth_pass.h"
#include "core/stability/rep_engine.h"
#include "platform/core/grid.h"
#include "stage/conditions/condition_support.h"
#include "stage/search/hokyozai_dainyu_dlg.h"
#include "stage/search/pitch_dainyu_dlg.h"
#include "stage/search/point_fill.h"

namespace tuukaten_itiran_layout {
using D = CStage1_TuukatenItiranDlg;
const GridDesign kPassPointGrid = search::PointGridDesign(D::kRows, "X座標", "Y座標", 3);
const DialogTemplate kTuukatenItiranTemplate = {
    D::IDD,
    "円弧通過点一覧",
    121,
    240,
    {
        {CtlKind::PushButton, D::IDC_PITCH, "等ピッチで代入", 6, 4, 109, 13, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_MEMBERS, "補強材位置で代入", 6, 19, 109, 13, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_INSERT, "<< 挿入", 6, 36, 52, 13, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_DELETE, ">> 削除", 63, 36, 52, 13, WS_TABSTOP},
        {CtlKind::Grid, D::IDC_GRID, "", 6, 52, 109, 150, WS_TABSTOP, {}, &kPassPointGrid},
        {CtlKind::Static, 0, "※ﾏｳｽ入力可", 6, 206, 60, 10},
        {CtlKind::DefPushButton, IDOK, "OK", 6, 220, 52, 15, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 63, 220, 52, 15, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kTuukatenItiranRegistered(kTuukatenItiranTemplate);
}  // namespace tuukaten_itiran_layout

CStage1_TuukatenItiranDlg::CStage1_TuukatenItiranDlg(CWnd* parent) : CSearchSubDlg(IDD, parent) {
  On(BN_CLICKED, IDC_PITCH, &CStage1_TuukatenItiranDlg::OnPitchDainyu);
  On(BN_CLICKED, IDC_MEMBERS, &CStage1_TuukatenItiranDlg::OnHokyozaiDainyu);
  // The callback runs after a row command. The list is read again only if the command changed
  // cells, while the mark and the view are refreshed in either case.
  BindPointListCommands(IDC_INSERT, IDC_DELETE, [this]() -> CSpreadSheet60& { return Grid(); }, [this](bool changed) {
    if (changed) ReadPoints();
    SetMarkRow(Grid().GetActiveRow());
    search::Redraw();
  });
  OnMessage(search::UM_CLOSE_PITCH_DLG, &CStage1_TuukatenItiranDlg::OnClosePitch);
}

CStage1_TuukatenItiranDlg::~CStage1_TuukatenItiranDlg() {
  // m_Mark is part of this object, so the case must not keep its address. A point set by something
  // else is left in place.
  if (m_pCase && m_pCase->m_tmpPoint == &m_Mark) m_pCase->m_tmpPoint = nullptr;
}

// Must come before the window is created, because OnInitDialog uses the stage and the list. The
// points copied here are what Cancel puts back.
void CStage1_TuukatenItiranDlg::SetData(CCase* pCase, CRepEngine* engine, CArcSetRadius* set, CWnd* owner, int stage) {
  m_pCase = pCase;
  m_pEngine = engine;
  m_pSet = set;
  m_pOwner = owner;
  m_nStage = stage;
  if (List()) m_Backup.CopyPoints(List());
}

// Only a CArcSetPass4 carries this list. For another kind of set, or a null one, the cast gives
// null, and reading, picking and restoring points are then skipped.
CShape* CStage1_TuukatenItiranDlg::List() const {
  auto* pass4 = dynamic_cast<CArcSetPass4*>(m_pSet);
  return pass4 ? &pass4->m_PassPoints : nullptr;
}

CSpreadSheet60& CStage1_TuukatenItiranDlg::Grid() const { return *Item<CSpreadSheet60>(IDC_GRID); }

BOOL CStage1_TuukatenItiranDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Stage 1 has no member button; OnHokyozaiDainyu likewise takes no pattern for that stage.
  GetDlgItem(IDC_MEMBERS)->ShowWindow(m_nStage == 1 ? SW_HIDE : SW_SHOW);
  CSpreadSheet60& g = Grid();
  search::WritePointRows(g, List(), 3);
  GridEvents& e = g.Events();
  e.editMode = [this](long col, long row, short mode, BOOL changed) {
    if (col > 0 && row > 0 && mode == 0 && changed) {
      ReadPoints();
      SetMarkRow(row);
      search::Redraw();
    }
  };
  e.change = [this](long, long) {
    if (!Grid().GetEditMode()) AfterRowEdit();
  };
  e.keyDown = [this](short* key, short) {
    if (*key != VK_DELETE) return;
    *key = 0;
    search::ClearSelectedBlock(Grid());
    AfterRowEdit();
  };
  // Uses the row being entered, not the active row. The test for a positive row leaves the mark
  // alone when no data row is entered.
  e.leaveCell = [this](long, long, long, long newRow, BOOL*) {
    if (newRow > 0) {
      SetMarkRow(newRow);
      search::Redraw();
    }
  };
  search::BindSpreadPopup(*this, g);
  SetMarkRow(1);
  return TRUE;
}

void CStage1_TuukatenItiranDlg::AfterRowEdit() {
  ReadPoints();
  SetMarkRow(Grid().GetActiveRow());
  search::Redraw();
}

void CStage1_TuukatenItiranDlg::ReadPoints() {
  if (CShape* list = List(); list && IsCreated()) search::ReadPointRows(Grid(), list);
}

// The case is pointed at m_Mark before the row is checked, so a row outside the grid replaces the
// old mark with a default point instead of leaving it visible.
void CStage1_TuukatenItiranDlg::SetMarkRow(long row) {
  if (m_pCase) m_pCase->m_tmpPoint = &m_Mark;
  if (row <= 0 || !IsCreated() || row > Grid().GetMaxRows()) {
    m_Mark = CDPoint();
    return;
  }
  m_Mark = CDPoint(search::CellNumber(Grid(), 1, row), search::CellNumber(Grid(), 2, row));
}

void CStage1_TuukatenItiranDlg::SetMousePoint(CDPoint point) {
  CShape* list = List();
  if (!list || !IsCreated()) return;
  // The pitch dialog needs picked points for its own input, so the list is not touched while it is
  // open.
  if (m_pPitchDlg) {
    m_pPitchDlg->SetMousePoint(point);
    return;
  }
  SetMarkRow(search::PutPickedPoint(Grid(), list, point.x, point.y));
  search::Redraw();
}

void CStage1_TuukatenItiranDlg::OnPitchDainyu() {
  // Releases the pitch dialog kept from the last closing before a new one is made.
  m_closed.Clear();
  m_pPitchDlg = std::make_unique<CStage1_PitchDainyuDlg>(this);
  m_pPitchDlg->SetOwner(this, m_pCase, m_pCase ? m_pCase->GetActiveShape(1) : nullptr);
  // The settings are handed over before Create so that they are in place when the window
  // initialises its controls.
  if (m_pEngine) m_pPitchDlg->m_Set = m_pEngine->GetEnkoMulti();
  m_pPitchDlg->Create(CStage1_PitchDainyuDlg::IDD, nullptr);
  m_pPitchDlg->ShowWindow(SW_SHOW);
  search::HideForPitchDialog(*this);
}

// A second message finds m_pPitchDlg null and is ignored. On Cancel both the points and the
// engine's settings stay as they were.
LRESULT CStage1_TuukatenItiranDlg::OnClosePitch(WPARAM result, LPARAM) {
  if (!m_pPitchDlg) return 0;
  if (result == search::kClosedOk) {
    CShape points;
    m_pPitchDlg->GetPitchPoints(&points);
    // No points (no pitch, an end missing, a ground the ends do not reach):
    // the list stays as it is, whatever the write mode. The grid grows so
    // that no generated point is dropped.
    if (search::WritePitchPoints(Grid(), points, m_pPitchDlg->GetWriteMode(), true)) {
      ReadPoints();
      SetMarkRow(Grid().GetActiveRow());
    }
    // The settings are kept after OK even if no points could be generated, so the next opening
    // starts from the same input.
    if (m_pEngine) m_pEngine->SetEnkoMulti(m_pPitchDlg->m_Set);
    search::Redraw();
  }
  // The dialog may still be running the code that sent this message, so it is moved aside and not
  // destroyed here. Emptying m_pPitchDlg also lets OK and Cancel work again.
  m_closed.Keep(std::move(m_pPitchDlg));
  search::ShowAfterPitchDialog(*this);
  search::Redraw();
  return 0;
}

void CStage1_TuukatenItiranDlg::OnHokyozaiDainyu() {
  CStage1_HokyozaiDainyuDlg dlg;
  if (m_pEngine) dlg.m_Set = m_pEngine->GetEnkoMulti();
  if (dlg.DoModal() != IDOK) return;
  // The arrangement decided now: the window stays open while another is
  // decided (and the one before deleted).
  CHokyoPattern* pattern = m_pCase && m_nStage != 1 ? m_pCase->GetHkPattern(3) : nullptr;
  if (!pattern) return;
  CShape points;
  // A pattern without member rows gives no points: nothing changes.
  if (!search::MakeMemberPoints(m_pCase, pattern, dlg.m_Set, &points)) return;
  CSpreadSheet60& g = Grid();
  // The old rows are cleared first because a shorter result would leave some of them below the new
  // ones.
  search::ClearAllCells(g);
  // The grid has to grow before the rows are written: 620 points need 620 rows, while it starts
  // with 500.
  if (points.GetSize() > g.GetMaxRows()) g.SetMaxRows(points.GetSize());
  for (int i = 0; i < points.GetSize(); ++i) {
    search::PutNumber(g, 1, i + 1, points.GetAt(i)->x, 3);
    search::PutNumber(g, 2, i + 1, points.GetAt(i)->y, 3);
  }
  // Reached only when points were made, so a run without a pattern or member rows leaves the
  // engine's settings unchanged.
  if (m_pEngine) m_pEngine->SetEnkoMulti(dlg.m_Set);
  ReadPoints();
  SetMarkRow(g.GetActiveRow());
  search::Redraw();
}

void CStage1_TuukatenItiranDlg::Close(WPARAM result) {
  if (m_pCase && m_pCase->m_tmpPoint == &m_Mark) m_pCase->m_tmpPoint = nullptr;
  TellOwner(search::UM_CLOSE_TUUKATEN_DLG, result);
}

void CStage1_TuukatenItiranDlg::OnOK() {
  // Closing now would end this dialog underneath the open pitch dialog, which has it as its owner.
  if (m_pPitchDlg) return;
  ReadPoints();
  Close(search::kClosedOk);
}

void CStage1_TuukatenItiranDlg::OnCancel() {
  if (m_pPitchDlg) return;
  // The list has followed the grid during editing, so discarding the edits means copying the saved
  // points back into it.
  if (CShape* list = List()) list->CopyPoints(&m_Backup);
  Close(search::kClosedCancel);
}

void CStage1_TuukatenItiranDlg::OnEnterKey(CWnd* focus) { search::EnterOutsideGrids(*this, focus); }

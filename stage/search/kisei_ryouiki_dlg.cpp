/*
 * Edits the polygon that limits the circle centres of one search set, working directly on that
 * set. Typing, pasting, clearing and deleting change the grid first; ReadPolygon then rebuilds the
 * polygon from it and the view is redrawn. SetMousePoint goes the other way, changing the polygon
 * and then the grid. SetData has to come before the window is created, because it takes the backup
 * for Cancel and OnInitDialog fills the grid from the set.
 */
#include "stage/search/kisei_ryouiki_dlg.h"

#include "platform/core/ui.h"

#include <algorithm>

#include "core/stability/arc_set.h"
#include "stage/conditions/condition_support.h"
#include "stage/search/search_common.h"

namespace kisei_ryouiki_layout {
using D = CStage1_KiseiRyouikiDlg;
const GridDesign kPolygonGrid = search::PointGridDesign(D::kRows, "X座標", "Y座標", 4);
const DialogTemplate kKiseiRyouikiTemplate = {
    D::IDD,
    "円弧中心範囲の規制領域",
    123,
    302,
    {
        {CtlKind::GroupBox, 0, "編集", 6, 4, 111, 30},
        {CtlKind::PushButton, D::IDC_COPY, "コピー", 12, 15, 32, 13, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_PASTE, "貼付け", 46, 15, 32, 13, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_CLEAR, "全クリア", 80, 15, 32, 13, WS_TABSTOP},
        {CtlKind::Grid, D::IDC_GRID, "", 6, 40, 111, 232, WS_TABSTOP, {}, &kPolygonGrid},
        {CtlKind::DefPushButton, IDOK, "OK", 6, 280, 52, 15, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 65, 280, 52, 15, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kKiseiRyouikiRegistered(kKiseiRyouikiTemplate);
}  // namespace kisei_ryouiki_layout

CStage1_KiseiRyouikiDlg::CStage1_KiseiRyouikiDlg(CWnd* parent) : CSearchSubDlg(IDD, parent) {
  On(BN_CLICKED, IDC_COPY, [this] { Grid().ClipboardCopy(); });
  On(BN_CLICKED, IDC_PASTE, [this] {
    Grid().ClipboardPaste();
    ReadPolygon();
    search::Redraw();
  });
  On(BN_CLICKED, IDC_CLEAR, [this] {
    search::ClearAllCells(Grid());
    Grid().SetActiveCell(1, 1);
    ReadPolygon();
    search::Redraw();
  });
}

// Keeps the bare pointer, so the set must outlive the editing. Points are copied into m_Backup
// now, before any edit can reach them.
void CStage1_KiseiRyouikiDlg::SetData(CArcSetRadius* set, CWnd* owner) {
  m_pSet = set;
  m_pOwner = owner;
  if (set) m_Backup.CopyPoints(&set->m_Poly);
}

CSpreadSheet60& CStage1_KiseiRyouikiDlg::Grid() const { return *Item<CSpreadSheet60>(IDC_GRID); }

BOOL CStage1_KiseiRyouikiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CSpreadSheet60& g = Grid();
  if (m_pSet) search::WritePointRows(g, &m_pSet->m_Poly, 4);
  GridEvents& e = g.Events();
  e.editMode = [this](long col, long row, short mode, BOOL changed) {
    // Acts when an edit has ended with a change (mode 0) in a data cell; row and column 0 are the
    // headings.
    if (col > 0 && row > 0 && mode == 0 && changed) {
      ReadPolygon();
      search::Redraw();
    }
  };
  // Pasting with the keys counts as an edit as well.
  e.change = [this](long, long) {
    // While a cell is being edited this does nothing, since editMode reads the polygon when the
    // edit ends.
    if (!Grid().GetEditMode()) {
      ReadPolygon();
      search::Redraw();
    }
  };
  e.keyDown = [this](short* key, short) {
    if (*key != VK_DELETE) return;
    *key = 0;
    search::ClearSelectedBlock(Grid());
    ReadPolygon();
    search::Redraw();
  };
  return TRUE;
}

void CStage1_KiseiRyouikiDlg::ReadPolygon() {
  if (!m_pSet || !IsCreated()) return;
  search::ReadPointRows(Grid(), &m_pSet->m_Poly);
}

void CStage1_KiseiRyouikiDlg::SetMousePoint(CDPoint point) {
  if (!m_pSet || !IsCreated()) return;
  CSpreadSheet60& g = Grid();
  CShape& poly = m_pSet->m_Poly;
  // Grid row n is taken as vertex n - 1. With 3 vertices and row 2 active, vertex 1 is moved and
  // row 3 becomes active; with row 10 active the point is appended as vertex 3, shown in row 4,
  // and row 5 becomes active.
  long r = g.GetActiveRow() - 1;
  if (r < 0) r = 0;
  if (r < poly.GetSize()) {
    CDPoint* vertex = poly.GetAt(static_cast<int>(r));
    vertex->x = point.x;
    vertex->y = point.y;
  } else {
    poly.Add(point.x, point.y);
    r = poly.GetSize() - 1;
  }
  if (r + 1 <= g.GetMaxRows()) {
    search::PutNumber(g, 1, r + 1, point.x, 4);
    search::PutNumber(g, 2, r + 1, point.y, 4);
  }
  // Moves on so that successive picks enter successive vertices, stopping at the last row.
  g.SetActiveCell(1, std::min<long>(r + 2, g.GetMaxRows()));
}

void CStage1_KiseiRyouikiDlg::OnOK() {
  ReadPolygon();
  // The flags are derived from the polygon, so they follow the final reading of the grid.
  if (m_pSet) m_pSet->SetFlagByPoly();
  TellOwner(search::UM_CLOSE_KISEI_DLG, search::kClosedOk);
}

void CStage1_KiseiRyouikiDlg::OnCancel() {
  if (m_pSet) {
    // Restore first, then derive the flags again; the other order would leave them matching the
    // discarded polygon.
    m_pSet->m_Poly.CopyPoints(&m_Backup);
    m_pSet->SetFlagByPoly();
  }
  TellOwner(search::UM_CLOSE_KISEI_DLG, search::kClosedCancel);
}

void CStage1_KiseiRyouikiDlg::OnEnterKey(CWnd* focus) { search::EnterOutsideGrids(*this, focus); }

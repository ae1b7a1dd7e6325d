/*
 * Runs the two batch-input windows of the straight-line trial sets, each a one-row grid over a
 * CLineRepeatSet. The owner fills m_Set and the "代入しない" flags before the window opens,
 * OnInitDialog writes them to the grid, and OnOK reads the row back into m_Set. The first window
 * is modal and ends through CDialog; the second sends its owner a message, and the owner then
 * reads m_Set and puts the window away. Until the grid is filled, m_bInitialising holds back the
 * handlers of the check boxes and of the strength button.
 */
#include "stage/search/line_ikkatu_dlg.h"

#include <algorithm>

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/shape.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_messages.h"
#include "platform/core/sheet_helpers.h"
#include "stage/search/kyoudo_sitei_dlg.h"
#include "stage/search/line_keijou_dlg.h"

namespace search {
// Both outputs are reset first, so a lone value leaves the end unset: (60, 45) gives 45 to 60,
// (NO_VALUE, 45) gives start 45 with no end, and two empty cells give NO_VALUE twice.
void OrderPair(double a, double b, double* start, double* end) {
  *start = NO_VALUE;
  *end = NO_VALUE;
  if (a != NO_VALUE && b != NO_VALUE) {
    *start = std::min(a, b);
    *end = std::max(a, b);
  } else {
    *start = a != NO_VALUE ? a : b;
  }
}
}  // namespace search

namespace line_ikkatu_detail {
const COLORREF kIkkatuLocked = RGB(176, 176, 176);
// Empties the selected block (the active cell without one) except the columns given.
void ClearExcept(CSpreadSheet60& g, std::initializer_list<long> keep) {
  const long row = 1;
  long c1 = g.GetActiveCol(), c2 = c1;
  if (g.GetBlockMode()) {
    c1 = std::min(g.GetCol(), g.GetCol2());
    c2 = std::max(g.GetCol(), g.GetCol2());
    // A block column below 1 is taken as the whole row, from column 1 to the last; std::min finds
    // it whichever end of the block holds it.
    if (c1 < 1) c1 = 1, c2 = g.GetMaxCols();
  }
  for (long c = std::max(1L, c1); c <= std::min(c2, g.GetMaxCols()); ++c) {
    if (std::find(keep.begin(), keep.end(), c) != keep.end() || sheet::GetLock(g, c, row)) continue;
    sheet::SetText(g, c, row, CString());
  }
}
}  // namespace line_ikkatu_detail

using line_ikkatu_detail::ClearExcept;

// ---- 13001: inclinations and shape ----

CStage1_LineIkkatuDlg::CStage1_LineIkkatuDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_NO_SHAPE, [this] {
    if (m_bInitialising) return;
    m_bNoShape = IsDlgButtonChecked(IDC_NO_SHAPE) ? 1 : 0;
    ApplyLock();
  });
}

CSpreadSheet60& CStage1_LineIkkatuDlg::Grid() const { return *Item<CSpreadSheet60>(IDC_GRID); }

// Column 5 is the slip shape. A locked cell keeps its value, so clearing the box brings back the
// earlier choice. OnOK stores the shape even while it is locked; the flag alone tells the owner
// not to assign it.
void CStage1_LineIkkatuDlg::ApplyLock() {
  sheet::SetLock(Grid(), 5, 1, m_bNoShape != 0);
  sheet::SetBackColor(Grid(), 5, 1, m_bNoShape ? line_ikkatu_detail::kIkkatuLocked : RGB(255, 255, 255));
}

BOOL CStage1_LineIkkatuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CSpreadSheet60& g = Grid();
  sheet::SetText(g, 2, 1, "～");
  // The combo has three entries, so a stored type outside them is brought to the nearest one: -1
  // shows as 0, 5 as 2.
  sheet::SetValueCombo(g, 5, 1, std::clamp(m_Set.m_nLineType, 0, 2));
  search::PutNumber(g, 1, 1, m_Set.m_dAngleFrom, 2);
  search::PutNumber(g, 3, 1, m_Set.m_dAngleTo, 2);
  search::PutNumber(g, 4, 1, m_Set.m_dAnglePitch, 2);
  CheckDlgButton(IDC_NO_SHAPE, m_bNoShape);
  ApplyLock();
  GridEvents& e = g.Events();
  e.change = [this](long col, long) {
    if (col == 5) ApplyLock();
  };
  e.keyDown = [this](short* key, short) {
    // While a cell is being edited, Delete belongs to the text in it and is left alone.
    if (*key != VK_DELETE || Grid().GetEditMode()) return;
    *key = 0;
    ClearExcept(Grid(), {2, 5});
  };
  m_bInitialising = 0;
  return TRUE;
}

// m_Set has to be complete before CDialog::OnOK ends the modal loop, because the owner reads it
// right after DoModal. A combo without a choice (below 0) counts as shape 0.
void CStage1_LineIkkatuDlg::OnOK() {
  CSpreadSheet60& g = Grid();
  search::OrderPair(search::CellNumber(g, 1, 1), search::CellNumber(g, 3, 1), &m_Set.m_dAngleFrom, &m_Set.m_dAngleTo);
  m_Set.m_dAnglePitch = search::CellNumber(g, 4, 1);
  m_Set.m_nLineType = std::max(0, sheet::GetValueCombo(g, 5, 1));
  m_bNoShape = IsDlgButtonChecked(IDC_NO_SHAPE) ? 1 : 0;
  CDialog::OnOK();
}

void CStage1_LineIkkatuDlg::OnEnterKey(CWnd* focus) { search::EnterOutsideGrids(*this, focus); }

// ---- 13008: head point, strength and head range ----

CStage1_LineHeadIkkatuDlg::CStage1_LineHeadIkkatuDlg(CWnd* parent) : CSearchSubDlg(IDD, parent) {
  // One handler serves both boxes: it reads both flags again, whichever was clicked.
  for (int id : {int(IDC_NO_STRENGTH), int(IDC_NO_RANGE)})
    On(BN_CLICKED, id, [this] {
      if (m_bInitialising) return;
      m_bNoStrength = IsDlgButtonChecked(IDC_NO_STRENGTH) ? 1 : 0;
      m_bNoRange = IsDlgButtonChecked(IDC_NO_RANGE) ? 1 : 0;
      ApplyLocks();
    });
}

CSpreadSheet60& CStage1_LineHeadIkkatuDlg::Grid() const { return *Item<CSpreadSheet60>(IDC_GRID); }

// Only the strength button (4) and the range check (5) follow the flags. The limits in columns 6
// and 8 stay open, since the owner takes them over whenever they are given.
void CStage1_LineHeadIkkatuDlg::ApplyLocks() {
  CSpreadSheet60& g = Grid();
  sheet::SetLock(g, 4, 1, m_bNoStrength != 0);
  sheet::SetButtonColor(g, 4, 1, m_bNoStrength ? RGB(128, 128, 128) : RGB(192, 192, 192));
  sheet::SetLock(g, 5, 1, m_bNoRange != 0);
  sheet::SetBackColor(g, 5, 1, m_bNoRange ? line_ikkatu_detail::kIkkatuLocked : RGB(255, 255, 255));
}

BOOL CStage1_LineHeadIkkatuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CSpreadSheet60& g = Grid();
  search::PutText(g, 1, -999, "X座標\n(m)");
  search::PutText(g, 2, -999, "Y座標\n(m)");
  search::PutText(g, 3, -999, "傾斜角\n(°)");
  search::PutText(g, 4, -999, "すべり\n強度");
  sheet::SetText(g, 7, 1, "～");
  // A strength kind outside 0 to 7 counts as not chosen. It becomes 6 when the case's GetRepKyoudo
  // is 6 and otherwise 2, which also holds without a case; a stored 4 stays 4.
  const int kind = m_Set.m_nStrengthType >= 0 && m_Set.m_nStrengthType <= 7 ? m_Set.m_nStrengthType
                   : m_pCase && m_pCase->GetRepKyoudo() == 6 ? 6
                                                               : 2;
  sheet::SetButtonTextAndColor(g, 4, 1, RGB(0, 128, 0), CStage1_LineKeijouDlg::KyoudoText(kind));
  search::PutNumber(g, 1, 1, m_Set.m_ptHead.IsValidPoint() ? m_Set.m_ptHead.x : NO_VALUE, 3);
  search::PutNumber(g, 2, 1, m_Set.m_ptHead.IsValidPoint() ? m_Set.m_ptHead.y : NO_VALUE, 3);
  search::PutNumber(g, 3, 1, m_Set.m_dAngle2, 2);
  sheet::SetText(g, 5, 1, m_Set.m_bHeadRange == 1 ? "1" : "0");
  search::PutNumber(g, 6, 1, m_Set.m_dHeadXFrom, 3);
  search::PutNumber(g, 8, 1, m_Set.m_dHeadXTo, 3);
  CheckDlgButton(IDC_NO_STRENGTH, m_bNoStrength);
  CheckDlgButton(IDC_NO_RANGE, m_bNoRange);
  ApplyLocks();
  GridEvents& e = g.Events();
  e.buttonClicked = [this](long col, long row, short) {
    if (m_bInitialising || col != 4 || row != 1) return;
    CStage1_KyoudoSiteiDlg dlg(this);
    dlg.SetCasePtr(m_pCase);
    if (dlg.DoModal() != IDOK) return;
    stage::SendModified();
    // The chosen kind is kept only as the button's text; OnOK turns that text back into a kind
    // with KyoudoKind.
    sheet::SetButtonTextAndColor(Grid(), 4, 1, RGB(0, 128, 0), CStage1_LineKeijouDlg::KyoudoText(dlg.GetKyoudo()));
  };
  e.keyDown = [this](short* key, short) { OnKey(key); };
  m_bInitialising = 0;
  return TRUE;
}

// The multiply key completes the head point from the ground: in column 2 it looks up Y for the
// typed X, in column 1 X for the typed Y. If the other cell is empty or the ground has no value
// there, nothing is written. Other keys return before the redraw.
void CStage1_LineHeadIkkatuDlg::OnKey(short* key) {
  CSpreadSheet60& g = Grid();
  if (*key == VK_DELETE && !g.GetEditMode()) {
    *key = 0;
    ClearExcept(g, {4, 5, 7});
  } else if (*key == VK_MULTIPLY && m_pGround) {
    *key = 0;
    const long col = g.GetActiveCol();
    if (col == 2) {
      const double x = search::CellNumber(g, 1, 1);
      const double y = x == NO_VALUE ? NO_VALUE : m_pGround->GetY(x);
      if (y != NO_VALUE) search::PutNumber(g, 2, 1, RoundValue(y, 3), 3);
    } else if (col == 1) {
      const double y = search::CellNumber(g, 2, 1);
      const double x = y == NO_VALUE ? NO_VALUE : m_pGround->GetX(y);
      if (x != NO_VALUE) search::PutNumber(g, 1, 1, RoundValue(x, 3), 3);
    }
  } else {
    return;
  }
  search::Redraw();
}

// Only the x of the picked point is used. Without a ground, or where the ground has no point at
// that x, both cells are emptied.
void CStage1_LineHeadIkkatuDlg::SetMousePoint(CDPoint point) {
  if (!IsCreated()) return;
  const CDPoint p = m_pGround ? m_pGround->GetOtherAxis(true, point.x, true) : CDPoint();
  search::PutNumber(Grid(), 1, 1, p.IsValidPoint() ? p.x : NO_VALUE, 3);
  search::PutNumber(Grid(), 2, 1, p.IsValidPoint() ? p.y : NO_VALUE, 3);
  search::Redraw();
}

void CStage1_LineHeadIkkatuDlg::OnOK() {
  CSpreadSheet60& g = Grid();
  const double x = search::CellNumber(g, 1, 1), y = search::CellNumber(g, 2, 1);
  // A head point needs both coordinates; one alone gives an unset point, which the owner does not
  // write to its rows.
  m_Set.m_ptHead = x != NO_VALUE && y != NO_VALUE ? CDPoint(x, y) : CDPoint();
  m_Set.m_dAngle2 = search::CellNumber(g, 3, 1);
  m_Set.m_nStrengthType = CStage1_LineKeijouDlg::KyoudoKind(sheet::GetButtonTextStr(g, 4, 1));
  m_Set.m_bHeadRange = sheet::GetTextInt(g, 5, 1, 0) == 1 ? 1 : 0;
  search::OrderPair(search::CellNumber(g, 6, 1), search::CellNumber(g, 8, 1), &m_Set.m_dHeadXFrom, &m_Set.m_dHeadXTo);
  m_bNoStrength = IsDlgButtonChecked(IDC_NO_STRENGTH) ? 1 : 0;
  m_bNoRange = IsDlgButtonChecked(IDC_NO_RANGE) ? 1 : 0;
  // The owner reads m_Set while handling this message, so the whole row must be stored before it
  // is sent.
  TellOwner(search::UM_CLOSE_HEADIKKATU_DLG, search::kClosedOk);
}

void CStage1_LineHeadIkkatuDlg::OnCancel() { TellOwner(search::UM_CLOSE_HEADIKKATU_DLG, search::kClosedCancel); }

void CStage1_LineHeadIkkatuDlg::OnEnterKey(CWnd* focus) { search::EnterOutsideGrids(*this, focus); }

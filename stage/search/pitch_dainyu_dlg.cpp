/*
 * Lets the user set a range and a pitch, and previews the range in the view. Edits of the end
 * points, picks and changes of direction end in AfterEdit, where ReadControls copies the controls
 * into m_Set, MakeRangeShape rebuilds m_Preview from it and the view is redrawn. m_nNextRow is the
 * row that takes the next pick, and each change of it is followed by Relabel, which shows it. The
 * case points at m_Preview while the dialog is open, so Close and the destructor both withdraw it.
 * SetOwner, m_Set and the ground-only flag must be set before creation, because OnInitDialog uses
 * them.
 */
#include "stage/search/pitch_dainyu_dlg.h"

#include "platform/core/ui.h"

#include <memory>

#include "core/case/case.h"
#include "stage/conditions/condition_support.h"
#include "platform/core/sheet_helpers.h"
#include "stage/search/point_fill.h"
#include "stage/search/search_common.h"

namespace pitch_dainyu_layout {
using D = CStage1_PitchDainyuDlg;
// Row 1 is the upper end and row 2 the lower. ReadControls, Relabel and SetMousePoint count on
// this order, with m_nNextRow being the row less 1.
GridDesign EndsGrid() {
  GridDesign d = search::PointGridDesign(2, "X座標", "Y座標", 4);
  d.columns[0].width = d.columns[1].width = 9.0;
  d.rowNumbers = false;
  d.rowHeaderWidth = 7.0;
  d.texts = {{0, 1, "上端点"}, {0, 2, "下端点"}};
  return d;
}
const GridDesign kEndsGrid = EndsGrid();
// The ground note lies over the three direction buttons; OnInitDialog hides one or the other.
const DialogTemplate kPitchDainyuTemplate = {
    D::IDD,
    "等ピッチで代入",
    200,
    210,
    {
        {CtlKind::GroupBox, 0, "範囲", 6, 4, 188, 30},
        {CtlKind::RadioButton, D::IDC_VERTICAL, "鉛直", 14, 17, 40, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_STRAIGHT, "斜長", 64, 17, 40, 10},
        {CtlKind::RadioButton, D::IDC_GROUND, "地表面沿い", 114, 17, 60, 10},
        {CtlKind::Static, D::IDC_GROUND_NOTE, "※地表面に沿った範囲となります", 14, 17, 170, 10, WS_GROUP},
        {CtlKind::Grid, D::IDC_ENDS, "", 6, 40, 188, 52, WS_TABSTOP, {}, &kEndsGrid},
        {CtlKind::RadioButton, D::IDC_FROM_UPPER, "上端点から割付", 14, 102, 80, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_FROM_LOWER, "下端点から割付", 100, 102, 80, 10},
        {CtlKind::Static, 0, "通過点ピッチ", 14, 122, 56, 10, WS_GROUP},
        {CtlKind::NumEdit, D::IDC_PITCH, "", 74, 120, 44, 13, WS_TABSTOP, search::MetreEdit(3, 9999.999)},
        {CtlKind::Static, 0, "m", 122, 122, 10, 10},
        {CtlKind::GroupBox, 0, "代入方法", 6, 140, 188, 28},
        {CtlKind::RadioButton, D::IDC_OVERWRITE, "上書き", 14, 153, 60, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_APPEND, "最終行に追加", 90, 153, 80, 10},
        {CtlKind::Static, 0, "※ﾏｳｽ入力可", 6, 178, 60, 10, WS_GROUP},
        {CtlKind::DefPushButton, IDOK, "OK", 74, 188, 56, 15, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 136, 188, 56, 15, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kPitchDainyuRegistered(kPitchDainyuTemplate);
const COLORREF kLockGrey = RGB(192, 192, 192);
}  // namespace pitch_dainyu_layout

// A new direction changes the shape of the range and the lock of the lower X cell, so it goes
// through Relabel and AfterEdit. The end the pitch starts from does not alter the preview, so a
// redraw is enough there.
CStage1_PitchDainyuDlg::CStage1_PitchDainyuDlg(CWnd* parent) : CDialog(IDD, parent) {
  for (int id : {IDC_VERTICAL, IDC_STRAIGHT, IDC_GROUND})
    On(BN_CLICKED, id, [this] {
      ReadControls();
      Relabel();
      AfterEdit();
    });
  for (int id : {IDC_FROM_UPPER, IDC_FROM_LOWER}) On(BN_CLICKED, id, [] { search::Redraw(); });
}

CStage1_PitchDainyuDlg::~CStage1_PitchDainyuDlg() {
  // Covers a dialog destroyed without Close. The comparison leaves a temporary line set by someone
  // else in place.
  if (m_pCase && m_pCase->m_tmpSimpleShape == &m_Preview) m_pCase->m_tmpSimpleShape = nullptr;
}

// The pointers are borrowed and must outlive their use here. A null owner gets no message, a null
// case shows no preview, and a null ground gives no points along the ground.
void CStage1_PitchDainyuDlg::SetOwner(CWnd* owner, CCase* pCase, CShape* ground) {
  m_pOwner = owner;
  m_pCase = pCase;
  m_pGround = ground;
}

CSpreadSheet60& CStage1_PitchDainyuDlg::Grid() const { return *Item<CSpreadSheet60>(IDC_ENDS); }

BOOL CStage1_PitchDainyuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CSpreadSheet60& g = Grid();
  search::PutText(g, 0, 0, search::kMouseCorner);
  // The kind is forced to 2 whatever the settings passed in say, and ReadControls forces it again
  // on each read.
  if (m_bGroundOnly) {
    m_Set.m_rangeKind = 2;
    for (int id : {IDC_VERTICAL, IDC_STRAIGHT, IDC_GROUND}) {
      GetDlgItem(id)->EnableWindow(FALSE);
      GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
  } else {
    GetDlgItem(IDC_GROUND_NOTE)->ShowWindow(SW_HIDE);
  }
  static const int kDirections[3] = {IDC_VERTICAL, IDC_STRAIGHT, IDC_GROUND};
  // A kind outside 0 to 2 leaves all three buttons unchecked, which ReadControls reads back as -1.
  if (m_Set.m_rangeKind >= 0 && m_Set.m_rangeKind <= 2)
    CheckRadioButton(IDC_VERTICAL, IDC_GROUND, kDirections[m_Set.m_rangeKind]);
  if (m_Set.m_allocStart == 0 || m_Set.m_allocStart == 1)
    CheckRadioButton(IDC_FROM_UPPER, IDC_FROM_LOWER, m_Set.m_allocStart == 0 ? IDC_FROM_UPPER : IDC_FROM_LOWER);
  // Unlike the settings in m_Set, the write mode is not carried over: each opening starts with
  // overwriting.
  m_nWriteMode = 0;
  CheckRadioButton(IDC_OVERWRITE, IDC_APPEND, IDC_OVERWRITE);
  // Has to follow the radio buttons, because Relabel reads the vertical one to lock the lower X
  // cell.
  Relabel();
  search::PutNumber(g, 1, 1, m_Set.m_upper.x, 3);
  search::PutNumber(g, 2, 1, m_Set.m_upper.y, 3);
  search::PutNumber(g, 1, 2, m_Set.m_lower.x, 3);
  search::PutNumber(g, 2, 2, m_Set.m_lower.y, 3);
  Item<CZ_Edit>(IDC_PITCH)->SetValue(m_Set.m_pitch);

  // The handlers are attached after the cells are filled, so the values put in above do not run
  // AfterEdit.
  GridEvents& e = g.Events();
  e.click = [this](long, long row) {
    if (row == 1 || row == 2) {
      m_nNextRow = static_cast<int>(row) - 1;
      Relabel();
    }
  };
  // A move to any row but 1 or 2 leaves the pick mark where it was.
  e.leaveCell = [this](long, long, long, long newRow, BOOL*) {
    if (newRow == 1 || newRow == 2) {
      m_nNextRow = static_cast<int>(newRow) - 1;
      Relabel();
    }
  };
  e.change = [this](long col, long row) {
    if (col > 0 && row > 0) AfterEdit();
  };
  e.keyDown = [this](short* key, short) {
    CSpreadSheet60& grid = Grid();
    if (*key == VK_DELETE) {
      *key = 0;
      // A locked cell, such as the lower X of a vertical range, is not cleared.
      if (!sheet::GetLock(grid, grid.GetActiveCol(), grid.GetActiveRow()))
        grid.ClearData(grid.GetActiveCol(), grid.GetActiveRow(), grid.GetActiveCol(), grid.GetActiveRow());
      AfterEdit();
    } else if (*key == VK_RETURN) {
      *key = 0;
      sheet::MoveActiveCell(grid, false);
      // The pick mark follows the cell that Enter moved to.
      m_nNextRow = grid.GetActiveRow() == 2 ? 1 : 0;
      Relabel();
    }
  };
  MakeRangeShape();
  search::Redraw();
  return TRUE;
}

// Brings m_Set and the write mode in line with the controls. A group with no button checked gives
// -1, and the end points are put in order here without rewriting the grid.
void CStage1_PitchDainyuDlg::ReadControls() {
  CSpreadSheet60& g = Grid();
  m_Set.m_pitch = Item<CZ_Edit>(IDC_PITCH)->GetValue();
  const int dir = GetCheckedRadioButton(IDC_VERTICAL, IDC_GROUND);
  m_Set.m_rangeKind = dir == IDC_VERTICAL ? 0 : dir == IDC_STRAIGHT ? 1 : dir == IDC_GROUND ? 2 : -1;
  if (m_bGroundOnly) m_Set.m_rangeKind = 2;
  const int align = GetCheckedRadioButton(IDC_FROM_UPPER, IDC_FROM_LOWER);
  m_Set.m_allocStart = align == IDC_FROM_UPPER ? 0 : align == IDC_FROM_LOWER ? 1 : -1;
  const int mode = GetCheckedRadioButton(IDC_OVERWRITE, IDC_APPEND);
  m_nWriteMode = mode == IDC_OVERWRITE ? 0 : mode == IDC_APPEND ? 1 : -1;
  CDPoint p1(search::CellNumber(g, 1, 1), search::CellNumber(g, 2, 1));
  CDPoint p2(search::CellNumber(g, 1, 2), search::CellNumber(g, 2, 2));
  // Vertically the lower end stands under the upper one.
  if (m_Set.m_rangeKind == 0) p2.x = p1.x;
  // The higher point becomes the upper end whichever row it was typed in: (10, 5) above (12, 8) is
  // stored as upper (12, 8), lower (10, 5). A height given in the lower row alone also moves to
  // the upper end.
  if (p2.y != NO_VALUE && (p1.y == NO_VALUE || p2.y > p1.y)) std::swap(p1, p2);
  m_Set.m_upper = p1;
  m_Set.m_lower = p2;
}

void CStage1_PitchDainyuDlg::Relabel() {
  CSpreadSheet60& g = Grid();
  search::PutText(g, 0, 1, m_nNextRow == 0 ? "上端点 *" : "上端点");
  search::PutText(g, 0, 2, m_nNextRow == 1 ? "下端点 *" : "下端点");
  sheet::SetBackColorBlock(g, 1, 1, 2, 1, m_nNextRow == 0 ? search::kPickBack : search::kPlainBack);
  sheet::SetBackColorBlock(g, 1, 2, 2, 2, m_nNextRow == 1 ? search::kPickBack : search::kPlainBack);
  const bool vertical = IsDlgButtonChecked(IDC_VERTICAL) && !m_bGroundOnly;
  // Comes after the pick colours, which would otherwise paint over the grey. The cell is locked
  // because ReadControls gives the lower end the x of the upper one.
  if (vertical) sheet::SetBackColor(g, 1, 2, pitch_dainyu_layout::kLockGrey);
  sheet::SetForeColor(g, 1, 2, vertical ? RGB(128, 128, 128) : RGB(0, 0, 0));
  sheet::SetLock(g, 1, 2, vertical);
}

// The preview is emptied first, so an incomplete end point or a stretch that cannot be found shows
// no range instead of the previous one.
void CStage1_PitchDainyuDlg::MakeRangeShape() {
  ReadControls();
  m_Preview.DeleteAll();
  const CDPoint& u = m_Set.m_upper;
  const CDPoint& l = m_Set.m_lower;
  if (u.IsValidPoint() && l.IsValidPoint()) {
    if (m_Set.m_rangeKind == 0) {
      m_Preview.Add(u.x, u.y);
      m_Preview.Add(u.x, l.y);
    } else if (m_Set.m_rangeKind == 1) {
      m_Preview.Add(u.x, u.y);
      m_Preview.Add(l.x, l.y);
    } else if (m_Set.m_rangeKind == 2) {
      CDPoint a, b;
      // Ends off the ground are first brought onto it, as in MakePitchPoints, so the preview
      // covers the same stretch as the points.
      if (search::EndsOnGround(m_pGround, u, l, &a, &b)) {
        // The section is a separate shape that is freed here, so its points are copied into
        // m_Preview.
        std::unique_ptr<CShape> part(m_pGround->GetKukanShape(&a, &b));
        if (part) m_Preview.CopyPoints(part.get());
      }
    }
  }
  if (m_pCase) m_pCase->m_tmpSimpleShape = &m_Preview;
}

void CStage1_PitchDainyuDlg::AfterEdit() {
  MakeRangeShape();
  search::Redraw();
}

// Picks alternate between the two rows: the first goes to row 1, the second to row 2, the third to
// row 1 again. For a vertical range the x put into row 2 has no effect, since ReadControls takes
// the upper one.
void CStage1_PitchDainyuDlg::SetMousePoint(CDPoint point) {
  if (!IsCreated()) return;
  CSpreadSheet60& g = Grid();
  const long row = m_nNextRow + 1;
  search::PutNumber(g, 1, row, point.x, 4);
  search::PutNumber(g, 2, row, point.y, 4);
  m_nNextRow = 1 - m_nNextRow;
  g.SetActiveCell(1, m_nNextRow + 1);
  Relabel();
  AfterEdit();
}

// Works from m_Set, which OnOK has just refreshed when the owner hears of the close.
void CStage1_PitchDainyuDlg::GetPitchPoints(CShape* out) { search::MakePitchPoints(m_Set, m_pGround, out); }

void CStage1_PitchDainyuDlg::Close(WPARAM result) {
  // The preview is withdrawn before the message, because SendMessage returns only after the owner
  // has dealt with it; no member is touched afterwards.
  if (m_pCase && m_pCase->m_tmpSimpleShape == &m_Preview) m_pCase->m_tmpSimpleShape = nullptr;
  if (m_pOwner) m_pOwner->SendMessage(search::UM_CLOSE_PITCH_DLG, result, 0);
}

void CStage1_PitchDainyuDlg::OnOK() {
  // Needed because edits of the pitch and the starting end do not pass through AfterEdit.
  ReadControls();
  Close(search::kClosedOk);
}

void CStage1_PitchDainyuDlg::OnCancel() { Close(search::kClosedCancel); }

void CStage1_PitchDainyuDlg::OnEnterKey(CWnd* focus) {
  // Enter in the grid does the same as its keyDown handler; from other controls it is handed on.
  if (focus == &Grid()) {
    CSpreadSheet60& g = Grid();
    sheet::MoveActiveCell(g, false);
    m_nNextRow = g.GetActiveRow() == 2 ? 1 : 0;
    Relabel();
    return;
  }
  cond::EnterMovesOn(*this, focus);
}

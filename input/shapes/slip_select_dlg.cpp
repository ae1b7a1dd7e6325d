/*
 * Cuts the lower half of a circle against a ground line and lets the user pick one of the
 * resulting pieces. The work is done while the dialog initialises: no piece or a single piece ends
 * it there, and several fill the grid. While the list is open, the case's m_tmpShape points at the
 * piece of the current row, though the dialog owns it. That borrowed pointer therefore has to be
 * cleared on OK, on Cancel, in the destructor and when the case's data goes.
 */
#include "input/shapes/slip_select_dlg.h"

#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "input/shapes/base_dlg.h"
#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/core/ui.h"

namespace {
using D = CSuberiSelectDlg;
// Data columns count from 1; column 0 is the row header. A cell's text is therefore found at
// column - 1.
enum : long { COL_START_X = 1, COL_START_Y, COL_END_X, COL_END_Y, COL_LENGTH };
const GridDesign kGrid = {
    .rows = 1,
    .columns =
        {
            {.heading = "始点 (m)", .width = 9, .type = GRID_TYPE_STATIC, .locked = true},
            {.heading = "", .width = 9, .type = GRID_TYPE_STATIC, .locked = true},
            {.heading = "終点 (m)", .width = 9, .type = GRID_TYPE_STATIC, .locked = true},
            {.heading = "", .width = 9, .type = GRID_TYPE_STATIC, .locked = true},
            {.heading = "長さ(m)", .width = 9, .type = GRID_TYPE_STATIC, .locked = true},
        },
    .headerRows = 2,
    .texts = {{COL_START_X, -999, "X"}, {COL_START_Y, -999, "Y"}, {COL_END_X, -999, "X"}, {COL_END_Y, -999, "Y"}},
    .spans = {{0, GRID_HEADER, 1, 2}, {COL_START_X, GRID_HEADER, 2, 1}, {COL_END_X, GRID_HEADER, 2, 1},
              {COL_LENGTH, GRID_HEADER, 1, 2}},
    .operationMode = GRID_OP_SINGLE,
};
const DialogTemplate kTemplate = {
    D::IDD,
    "すべり面の選択",
    230,
    130,
    {
        {CtlKind::Grid, D::IDC_GRID, "", 7, 7, 216, 96, WS_TABSTOP, {}, &kGrid},
        {CtlKind::DefPushButton, IDOK, "OK", 115, 109, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 173, 109, 50, 14, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

CString Metres(double v) { return Format("%.3lf", v); }
}  // namespace

CSuberiSelectDlg::CSuberiSelectDlg(CWnd* parent) : CDialog(IDD, parent), m_pieces(std::make_unique<CShapeArray>()) {
  // The case's data goes: its shapes are no longer to be cut, nothing is chosen.
  m_pCase.WhenLetGo([this](CCase* c) {
    ForgetPreview(c);
    m_pCircle = nullptr;
    m_pGround = nullptr;
    m_pSelected = nullptr;
    // The data can go before the window exists or after it has closed, and then there is no dialog
    // to end.
    if (IsCreated()) EndDialog(IDCANCEL);
  });
}

// The view must not keep drawing a piece that goes with the dialog.
CSuberiSelectDlg::~CSuberiSelectDlg() { ForgetPreview(m_pCase); }

void CSuberiSelectDlg::ForgetPreview(CCase* c) const {
  if (!c || !c->m_tmpShape || !m_pieces) return;
  // Only a piece of this dialog is cleared; a temporary shape set by other code stays in place.
  for (CShape* s : *m_pieces)
    if (s == c->m_tmpShape) c->m_tmpShape = nullptr;
}

int CSuberiSelectDlg::GetPieceCount() const { return m_pieces->GetSize(); }

BOOL CSuberiSelectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pieces->DeleteAll();
  m_pSelected = nullptr;
  // Null when no ground was set or when the shape is not a ground line. No cut is made then, and
  // the empty list leads to the message below.
  auto* ground = dynamic_cast<CSpTikei*>(m_pGround);
  double x = NO_VALUE, y = NO_VALUE, r = NO_VALUE;
  if (m_pCircle) m_pCircle->GetOR(&x, &y, &r);
  if (ground && x != NO_VALUE && y != NO_VALUE && r != NO_VALUE && r > 0) {
    // The lower half of the circle as a slip surface of one arc segment.
    const CDPoint centre(x, y);
    CArc half;
    half.SetParam(&centre, r, HALF_TURN, 0);
    CSpSuberi slip;
    // Three points describe the arc: one end, the middle and the other end. Centre (10, 20) with
    // radius 5 gives ends at (5, 20) and (15, 20) and the lowest point (10, 15).
    slip.Add(half.GetStart());
    slip.Add(half.GetMid(0.5));
    slip.Add(half.GetEnd());
    slip.SetStyle(0, SUBERI_ARC_3P);
    slip.CorrectSlideObj(ground, m_pieces.get(), true);
  }
  const int n = m_pieces->GetSize();
  if (n == 1) {
    // EndDialog does not pass through OnOK, so the selection has to be set here.
    m_pSelected = static_cast<CSpSuberiWork*>(m_pieces->GetAt(0));
    EndDialog(IDOK);
    return TRUE;
  }
  if (n == 0) {
    AfxMessageBox("すべり面が作成できませんでした。\n地層認識を行ってない場合は、先に地層認識を行ってください。",
                  MB_OK | MB_ICONEXCLAMATION);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  auto* grid = Item<CSpreadSheet60>(IDC_GRID);
  grid->SetMaxRows(n);
  for (int i = 0; i < n; ++i) {
    auto* piece = static_cast<CSpSuberiWork*>(m_pieces->GetAt(i));
    const CDPoint a = *piece->GetFirstPt(), b = *piece->GetLastPt();
    const CString texts[5] = {Metres(a.x), Metres(a.y), Metres(b.x), Metres(b.y), Metres(piece->GetLength())};
    // Grid rows count from 1 and pieces from 0: piece 0 stands in row 1. Preview and OnOK turn the
    // row back with the same offset.
    grid->SetRow(i + 1);
    for (long c = COL_START_X; c <= COL_LENGTH; ++c) {
      grid->SetCol(c);
      grid->SetText(texts[c - 1]);
    }
  }
  grid->SetActiveCell(1, 1);
  grid->Events().leaveCell = [this](long, long, long, long newRow, BOOL*) {
    // A new row of zero or less names no piece, so the current preview stays.
    if (newRow > 0) Preview(static_cast<int>(newRow - 1));
  };
  // The handler reacts only to later moves, so the first row's piece is shown directly.
  Preview(0);
  return TRUE;
}

void CSuberiSelectDlg::Preview(int index) {
  if (!m_pCase || index < 0 || index >= m_pieces->GetSize()) return;
  m_pCase->m_tmpShape = m_pieces->GetAt(index);
  inp::RedrawView();
}

void CSuberiSelectDlg::OnOK() {
  const long row = Item<CSpreadSheet60>(IDC_GRID)->GetActiveRow();
  if (row >= 1 && row <= m_pieces->GetSize()) m_pSelected = static_cast<CSpSuberiWork*>(m_pieces->GetAt(row - 1));
  // The view stops borrowing the piece here, while the piece itself lives on in m_pieces for
  // GetSelected. The caller must use it before the dialog object is destroyed.
  if (m_pCase) m_pCase->m_tmpShape = nullptr;
  CDialog::OnOK();
}

void CSuberiSelectDlg::OnCancel() {
  if (m_pCase) m_pCase->m_tmpShape = nullptr;
  CDialog::OnCancel();
}

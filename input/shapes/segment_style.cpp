// The segment styles of the slip-surface page: the arc type dialog opened
// from a row's shape button, and what its answer does to the slip surface and
// to the style buttons of the neighbouring rows that an arc fixes.
#include <memory>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "input/shapes/arc_type_dlg.h"
#include "input/shapes/input_points_dlg.h"
#include "input/shapes/slip_select_dlg.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {
// Blue marks a straight segment, red an arc, and grey a button locked by a neighbouring row's arc.
constexpr COLORREF kLineColor = RGB(0, 0, 255), kArcColor = RGB(255, 0, 0), kLockColor = RGB(128, 128, 128);

// Tells whether a style in row r holds the button of row r + 1; LocksPrevious does so for row r -
// 1. Both must agree with the lock calls in ChangeSegmentStyle's switch, or a button stays locked
// after its arc is gone.
bool LocksNext(UINT style) { return style == 1 || style == 2 || style == 4 || style == 5; }
bool LocksPrevious(UINT style) { return style == 3 || style == 4 || style == 5; }

// The single-arc slip surface of the dialog's circle, cut to the piece the
// engineer chooses, once the replacement is confirmed; null when any step
// stops (nothing has changed then).
std::unique_ptr<CSpSuberi> ChooseSingleArc(CArcTypeDlg& dlg, CCase* pCase, CShape* terrain, CSpSuberi* slip) {
  std::unique_ptr<CSpSuberi> made(dlg.CreateSingleArc());
  if (!made) return nullptr;
  CSuberiSelectDlg select;
  select.SetCase(pCase);
  select.SetShapes(made.get(), terrain);
  const bool chosen = select.DoModal() == IDOK && select.GetSelected();
  inp::RedrawView();
  if (!chosen) return nullptr;
  // With several pieces the chosen one is turned into a surface of its own, before reset frees the
  // arc it was cut from. With one piece the arc itself is used.
  if (select.GetPieceCount() > 1) made.reset(select.GetSelected()->TransSpSlide(0xFFFFFFFF));
  if (!made) return nullptr;
  // A surface of no or one point has no segment to lose, so it is replaced without a question.
  if (slip->GetSize() > 1 &&
      AfxMessageBox(Format("\"%s\"を単円弧に置き換えます。\nよろしいですか？", slip->GetName()),
                    MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
    return nullptr;
  return made;
}
}  // namespace

void CInputPointsDlg::SetStyleButton(long row, const CString& caption, COLORREF color, bool lock) {
  // Rows outside the grid are ignored, so callers may pass r + 1 or r + 2 at the last rows.
  if (row < 1 || row > kRows) return;
  m_pGrid->SetCol(3);
  m_pGrid->SetRow(row);
  m_pGrid->SetTypeButtonText(caption);
  m_pGrid->SetTypeButtonTextColor(color);
  m_pGrid->SetLock(lock ? TRUE : FALSE);
}

void CInputPointsDlg::ChangeSegmentStyle(long r) {
  auto* slip = dynamic_cast<CSpSuberi*>(ActiveShape());
  if (!slip || r < 1 || r > kRows) return;
  CShape* terrain = m_pCase->GetActiveShape(SHAPE_PLANNED_GROUND);
  const int i = static_cast<int>(r - 1);
  // The neighbours' styles are read before anything is changed, since the switch below needs them
  // to restore captions. Row 1 has no row before it and takes 0.
  const UINT old = slip->GetStyle(i), next = slip->GetStyle(i + 1), before = r == 1 ? 0 : slip->GetStyle(i - 1);
  const bool lockedNext = LocksNext(old), lockedPrevious = LocksPrevious(old);

  CArcTypeDlg dlg;
  dlg.SetShapes(slip, terrain);
  dlg.SetStyle(static_cast<int>(old), i);
  const int result = static_cast<int>(dlg.DoModal());
  const bool styleButton = result >= CArcTypeDlg::kStyleResult && result <= CArcTypeDlg::kStyleResult + 5;
  if (!styleButton && result != CArcTypeDlg::IDC_SINGLE_ARC && result != CArcTypeDlg::IDC_REPLACE_3P) return;
  // The results from kStyleResult on map to styles 0 to 5. For the single arc the difference means
  // nothing; that branch sets style 1 itself or returns.
  UINT style = result == CArcTypeDlg::IDC_REPLACE_3P ? 1u : static_cast<UINT>(result - CArcTypeDlg::kStyleResult);
  m_pGrid->SetReDraw(TRUE);

  if (result == CArcTypeDlg::IDC_SINGLE_ARC) {
    std::unique_ptr<CSpSuberi> made = ChooseSingleArc(dlg, m_pCase, terrain, slip);
    if (!made) return;
    inp::SetModified();
    made->SetName(slip->GetName());
    const bool arcFirst = made->GetStyle(0) == SUBERI_ARC_3P;
    // The case takes ownership and the old surface goes, so slip must be fetched again before use.
    // Its name and the new first style are read before this for the same reason.
    m_pCase->SetShape(SHAPE_SLIP, made.release(), 0, true);  // the old surface goes
    UpdateFromCase();
    slip = dynamic_cast<CSpSuberi*>(ActiveShape());
    if (!slip) return;
    style = 1;
    // The arc's button is in row 1 when the new surface begins with the arc, else in row 2.
    r = arcFirst ? 1 : 2;
  }
  if (style != old) inp::SetModified();
  if (style != 0)
    SetStyleButton(r, "円弧", kArcColor, false);
  else
    SetStyleButton(r, "直線", kLineColor, false);
  slip->SetStyle(static_cast<int>(r - 1), style);

  auto lock = [&](long row, const char* caption) {
    if (row >= 1) SetStyleButton(row, caption, kLockColor, true);
  };
  auto unlock = [&](long row, bool arc) {
    if (row >= 1) SetStyleButton(row, arc ? "円弧" : "直線", arc ? kArcColor : kLineColor, false);
  };
  // The point after the arc's end starts straight again.
  auto straightAfter = [&] {
    // The row after r may have started an arc of its own, which held row r + 2. For r = 3, index 3
    // (row 4) becomes straight and row 5 is unlocked.
    if (next == 1 || next == 2) {
      slip->SetStyle(static_cast<int>(r), 0);
      unlock(r + 2, false);
    }
  };
  const bool hasPrevious = r >= 2;
  switch (style) {
    case 1:
      if (result == CArcTypeDlg::IDC_REPLACE_3P) {
        UpdateFromCase();
        break;
      }
      lock(r + 1, "円弧");
      straightAfter();
      // The old style held the row above and the new one does not, so that button is given back as
      // a straight segment.
      if (lockedPrevious && hasPrevious) unlock(r - 1, false);
      break;
    case 2:
      lock(r + 1, "直線");
      if (lockedPrevious && hasPrevious) unlock(r - 1, false);
      break;
    case 3:
      if (hasPrevious) {
        lock(r - 1, "直線");
        if (lockedNext) unlock(r + 1, false);
      }
      break;
    case 4:
      if (hasPrevious) lock(r - 1, "直線");
      lock(r + 1, "直線");
      straightAfter();
      break;
    case 5:
      if (hasPrevious) lock(r - 1, "直線");
      lock(r + 1, "直線");
      break;
    default:
      // Back to a straight segment, both neighbours get their buttons back with the caption of
      // their own style. If row 3 had style 4 and row 4 has style 1, row 4 reads "円弧" in red.
      if (lockedNext) unlock(r + 1, next == 1 || next == 2);
      if (lockedPrevious && hasPrevious) unlock(r - 1, before == 1 || before == 3);
      break;
  }
  inp::RedrawView();
}

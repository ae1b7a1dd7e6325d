/*
 * Carries the work that point-grid pages have in common, between a grid, a shape's points and the
 * main frame. Rows are 1-based and points 0-based, so row r is point r - 1. A page binds its
 * layout and menu once, and the stored handlers keep references to the page and the grid, which
 * must outlive them. Menu choices come back to the page as WM_COMMAND and end in the functions the
 * page handed over.
 */
#include "input/shapes/point_grid.h"

#include <algorithm>
#include <cstdlib>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "input/shapes/base_dlg.h"
#include "platform/core/command_prompts.h"
#include "platform/core/dialog.h"
#include "platform/core/format.h"
#include "platform/core/frame_wnd.h"
#include "platform/core/main_messages.h"
#include "platform/core/popup_menu.h"
#include "platform/core/ui.h"
#include "platform/core/window_messages.h"

namespace inp {
namespace {
// Text calls work on the cell set here, so col and row must be set before each read or write.
void Point(CSpreadSheet60& g, long col, long row) {
  g.SetCol(col);
  g.SetRow(row);
}
}  // namespace

CString CellText(CSpreadSheet60& g, long col, long row) {
  Point(g, col, row);
  return g.GetText();
}

void SetCell(CSpreadSheet60& g, long col, long row, const CString& text) {
  Point(g, col, row);
  g.SetText(text);
}

double CellValue(CSpreadSheet60& g, long col, long row) {
  const CString t = CellText(g, col, row);
  if (t.IsEmpty()) return NO_VALUE;
  // strtod reads as far as the text is a number, and text that does not start with one gives 0,
  // not NO_VALUE.
  return std::strtod(t.c_str(), nullptr);
}

CString CoordText(double v, int decimals) { return v == NO_VALUE ? CString() : Format("%.*lf", decimals, v); }

bool InterpolateActiveCell(CSpreadSheet60& g, long n, double* value) {
  const long p = g.GetActiveRow();
  const long c = g.GetActiveCol();
  // Three points are the least that give an end row two others to use. The limit p <= n also keeps
  // the empty row below the last point out.
  if ((c != 1 && c != 2) || p < 1 || p > n || n < 3) return false;
  long a = p - 1, b = p + 1;
  if (p == 1) a = 3, b = 2;
  if (p == n) a = n - 2, b = n - 1;
  const double xa = CellValue(g, 1, a), ya = CellValue(g, 2, a), xb = CellValue(g, 1, b), yb = CellValue(g, 2, b);
  if (xa == NO_VALUE || ya == NO_VALUE || xb == NO_VALUE || yb == NO_VALUE) return false;
  const double known = CellValue(g, c == 1 ? 2 : 1, p);
  if (known == NO_VALUE) return false;
  // The same formula serves between and beyond the neighbours. For row 1 with row 2 at (10, 4),
  // row 3 at (20, 8) and X = 0, a is row 3 and b row 2: Y = 8 + (4 - 8) * (0 - 20) / (10 - 20) =
  // 0.
  if (c == 1) {
    if (yb == ya) return false;
    *value = xa + (xb - xa) * (known - ya) / (yb - ya);
  } else {
    if (xb == xa) return false;
    *value = ya + (yb - ya) * (known - xa) / (xb - xa);
  }
  return true;
}

bool InterpolateIntoShape(CSpreadSheet60& g, CShape* shape) {
  double v = 0;
  if (!shape || !InterpolateActiveCell(g, shape->GetSize(), &v)) return false;
  const long c = g.GetActiveCol(), p = g.GetActiveRow();
  SetCell(g, c, p, Format("%.4lf", v));
  // The index is valid because the interpolation accepts only rows up to the shape's size. The
  // point takes the unrounded value, the cell its four decimals.
  CDPoint* pt = shape->GetAt(static_cast<int>(p - 1));
  (c == 1 ? pt->x : pt->y) = v;
  return true;
}

int SelectedRows(CSpreadSheet60& g) {
  long c1, r1, c2, r2;
  if (g.GetSelectionCount() > 0) {
    // Only the first block counts, and its rows are put in ascending order. Rows 2 to 4 give (4 <<
    // 16) | 2 = 262146.
    g.GetSelection(0, &c1, &r1, &c2, &r2);
    if (r1 > r2) std::swap(r1, r2);
  } else {
    r1 = r2 = g.GetActiveRow();
  }
  return static_cast<int>((r2 << 16) | (r1 & 0xFFFF));
}

void LeaveToRow(CShape* shape, long newRow, BOOL* cancel) {
  if (newRow <= 0) return;
  const long count = shape ? shape->GetSize() : 0;
  // One row past the last point stays open for a new one: with 5 points, row 6 is allowed and row
  // 7 refused. A null shape counts as empty, which leaves row 1.
  if (newRow > count + 1) {
    *cancel = TRUE;
    return;
  }
  SendToMain(UM_SET_POINT_IDS, static_cast<WPARAM>(newRow - 1), -1);
  RedrawView();
}

void SelectRowBlock(CCase* c, int kind, long row, long row2) {
  if (!c) return;
  c->SetCurShapeKind(kind);
  c->SetCurPointId1(static_cast<int>(row - 1));
  c->SetCurPointId2(static_cast<int>(row2 - 1));
  RedrawView();
}

GridKey TakeGridKey(CSpreadSheet60& g, short* key) {
  // A key that is acted on is set to 0 so that the grid does not handle it as well.
  switch (*key) {
    case VK_INSERT: *key = 0; return GridKey::Insert;
    case VK_DELETE: *key = 0; return GridKey::Delete;
    case VK_MULTIPLY: *key = 0; return GridKey::Interpolate;
    case VK_RETURN:
      if (g.GetActiveCol() == 2) {
        *key = 0;
        g.UserMoveTo(1, g.GetActiveRow() + 1);
      }
      return GridKey::None;
    default: return GridKey::None;
  }
}

namespace {
// The status-bar texts and tooltips of the point menu's commands.
const plat::CommandPromptRegistrar kPointMenuPrompts{
    {ID_POINT_INSERT, "座標を挿入します\n座標の挿入"},
    {ID_POINT_DELETE, "座標を削除します\n座標の削除"},
    {ID_POINT_CUT, "選択された座標を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存します。\n座標の切り取り"},
    {ID_POINT_COPY, "選択された座標をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存します。\n座標のｺﾋﾟ-"},
    {ID_POINT_PASTE, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付けます。\n座標の貼り付け"},
};
}  // namespace

std::vector<MenuItem> InputBaseMenu() {
  return {
      {"挿入(&I)\tINS", ID_POINT_INSERT, {}},
      {"削除(&D)\tDEL", ID_POINT_DELETE, {}},
      {"切り取り(&T)\tCtrl+X", ID_POINT_CUT, {}},
      {"ｺﾋﾟｰ(&C)\tCtrl+C", ID_POINT_COPY, {}},
      {"貼り付け(&P)\tCtrl+V", ID_POINT_PASTE, {}},
  };
}

void ShowInputBaseMenu(CDialog& page, CSpreadSheet60& grid, LPARAM at) {
  if (!grid.IsWindowEnabled() || !grid.IsWindowVisible()) return;
  CPoint pt(GET_X_LPARAM(at), GET_Y_LPARAM(at));
  if (pt.x == -1 && pt.y == -1) {
    pt = CPoint(0, 0);
    page.ClientToScreen(&pt);
    pt.x += 5;
    pt.y += 5;
  }
  // Track gives 0 when nothing is chosen. The high word of WPARAM is 0, which equals BN_CLICKED,
  // so the command reaches the handlers that BindInputBaseMenu registers.
  if (const UINT id = plat::Popups().Track(InputBaseMenu(), pt)) page.SendMessage(WM_COMMAND, id, 0);
}

void BindGridPageLayout(CDialog& page, CSpreadSheet60& stretched, std::function<CWnd*()> focus) {
  CRect grid;
  stretched.GetWindowRect(&grid);
  page.ScreenToClient(&grid);
  CRect client;
  page.GetClientRect(&client);
  const int pageHeight = client.Height();
  page.OnMessage(WM_SHOWWINDOW, [&page, focus](WPARAM shown, LPARAM) {
    if (shown) {
      if (CWnd* w = focus()) w->SetFocus();
      page.UpdateData(FALSE);
    }
    return LRESULT{0};
  });
  page.OnMessage(WM_SIZE, [&stretched, grid, pageHeight](WPARAM, LPARAM size) {
    if (grid.IsRectEmpty()) return LRESULT{0};
    const int cy = static_cast<int>((size >> 16) & 0xFFFF);
    // The change is measured from the size at binding, not from the last size, so repeated
    // resizing adds up no error. A grid 300 high on a page of 400 becomes 250 at cy = 350, and
    // never less than 0.
    stretched.MoveWindow(grid.left, grid.top, grid.Width(), std::max(0, grid.Height() + cy - pageHeight));
    return LRESULT{0};
  });
}

void BindInputBaseMenu(CDialog& page, CSpreadSheet60& grid, std::function<void()> insert, std::function<void()> remove,
                       std::function<void()> paste) {
  page.OnMessage(WM_CONTEXTMENU, [&page, &grid](WPARAM, LPARAM at) {
    ShowInputBaseMenu(page, grid, at);
    return LRESULT{0};
  });
  page.On(BN_CLICKED, ID_POINT_INSERT, insert);
  page.On(BN_CLICKED, ID_POINT_DELETE, remove);
  // The copy comes first because remove takes the rows out of the grid.
  page.On(BN_CLICKED, ID_POINT_CUT, [&grid, remove] {
    grid.ClipboardCopy();
    remove();
  });
  page.On(BN_CLICKED, ID_POINT_COPY, [&grid] { grid.ClipboardCopy(); });
  page.On(BN_CLICKED, ID_POINT_PASTE, paste);
}

}  // namespace inp

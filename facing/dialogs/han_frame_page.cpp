#include "facing/dialogs/han_frame_page.h"

#include <algorithm>

#include "facing/products/han_db_waku.h"
#include "platform/core/enter_rules.h"
#include "platform/core/format.h"
#include "platform/core/picture_standin.h"
#include "platform/core/sheet_helpers.h"

void CHanFramePage::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

void CHanFramePage::EnableIds(std::initializer_list<int> ids, bool enable) {
  for (int id : ids)
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(enable);
}

void CHanFramePage::ShowIds(std::initializer_list<int> ids, bool show) {
  for (int id : ids)
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CHanFramePage::DrawFigure(LPDRAWITEMSTRUCT dis, int bitmapId, const CString& title) {
  CRect r = dis->rcItem;
  r.DeflateRect(1, 1);
  CString shown = title.IsEmpty() ? plat::PictureTitle(bitmapId) : title;
  // A picture without a title of its own is still named in words, never by its number.
  if (shown.IsEmpty()) shown = "説明図";
  plat::DrawPictureStandIn(dis->pDC, r, shown);
}

void CHanFramePage::FillBarLists(CSpreadSheet60& g, const CHanDBWaku* db, std::initializer_list<long> cols) {
  CString names;
  for (int i = 0; i < CHanDBWaku::kTekkinRows; ++i) {
    if (i) names += "\t";
    names += db ? db->m_Tekkin[i].m_strName : CString();
  }
  for (long col : cols) {
    g.SetCol(col);
    g.SetRow(-1);
    g.SetTypeComboBoxList(names);
  }
}

void CHanFramePage::ShowGridForMode(CSpreadSheet60& g, int mode, long cols, long rows, int current) {
  if (mode == 2) {
    g.EnableWindow(FALSE);
    sheet::SetBackColorBlock(g, 1, 1, cols, rows, kSectionGreen);
  } else if (mode == 3) {
    g.SetOperationMode(GRID_OP_ROW);
    sheet::SetLock(g, 1, 1, cols, rows, true);
    sheet::SetBackColorBlock(g, 1, 1, cols, rows, kSectionGreen);
    g.SetActiveCell(1, current + 1);
  }
}

void CHanFramePage::OpenPlacementColumn(CSpreadSheet60& g, long rows, long lengthCol, int kind, bool highlight) {
  const long open = kind == 0 ? lengthCol : lengthCol + 1, shut = kind == 0 ? lengthCol + 1 : lengthCol;
  for (long r = 1; r <= rows; ++r) {
    const bool ticked = highlight && sheet::GetTextInt(g, 1, r, 0) == 1;
    sheet::SetLock(g, open, r, false);
    sheet::SetBackColor(g, open, r, ticked ? kSectionYellow : RGB(255, 255, 255));
    sheet::SetLock(g, shut, r, true);
    sheet::SetBackColor(g, shut, r, kSectionGrey);
  }
}

void CHanFramePage::ClearSelectedCells(CSpreadSheet60& g, long cols, long rows, std::initializer_list<long> comboCols,
                                       std::initializer_list<long> checkCols) {
  const auto has = [](std::initializer_list<long> list, long c) { return std::find(list.begin(), list.end(), c) != list.end(); };
  long c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  sheet::GetRange(g, &c1, &r1, &c2, &r2);
  for (long r = std::max(r1, 1L); r <= std::min(r2, rows); ++r)
    for (long c = std::max(c1, 1L); c <= std::min(c2, cols); ++c) {
      if (sheet::GetLock(g, c, r) || has(checkCols, c)) continue;
      if (has(comboCols, c)) sheet::SetValueCombo(g, c, r, -1);
      else sheet::SetText(g, c, r, CString());
    }
}

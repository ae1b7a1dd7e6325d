/*
 * Moves frame geometry and bar choices between the sheets of the frame pages and the objects
 * behind them. LoadSpanGrids fills the span and model sheets, TakeSpanCell carries one edited cell
 * back at once, and SaveSpanGrids reads both sheets as a whole. Sheet columns count from 1 and the
 * geometry arrays from 0, so column c belongs to index c - 1. A count of -1 means none, both when
 * read from an emptied cell and when WriteBarCount shows it.
 */
#include "facing/dialogs/han_frame_page.h"

#include <algorithm>

#include "facing/products/han_db_waku.h"
#include "platform/core/enter_rules.h"
#include "platform/core/format.h"
#include "platform/core/picture_standin.h"
#include "platform/core/sheet_helpers.h"

void CHanFramePage::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

// An id without a control on the page is skipped, so a list may name controls that a template
// lacks.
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

// Every table row gets an entry, an empty one when db is null, so a combo's index stays the index
// into m_Tekkin. Skipping unnamed rows would shift the picks that TakeBarDecision returns.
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

// Modes other than 2 and 3 leave the sheet untouched. The current row is a 0-based index: current
// 2 activates sheet row 3.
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
  // With lengthCol 4, kind 0 opens column 4 and shuts 5, while any other kind opens 5 and shuts 4.
  // Both columns are set on each call, so no lock or colour of the former kind remains.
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
  // The selection is cut to the data cells: with rows 0 to 9 selected in a sheet of 5 rows, rows 1
  // to 5 are handled.
  for (long r = std::max(r1, 1L); r <= std::min(r2, rows); ++r)
    for (long c = std::max(c1, 1L); c <= std::min(c2, cols); ++c) {
      if (sheet::GetLock(g, c, r) || has(checkCols, c)) continue;
      // Index -1 empties a combo cell; TakeBarDecision reads a negative index as no pick.
      if (has(comboCols, c)) sheet::SetValueCombo(g, c, r, -1);
      else sheet::SetText(g, c, r, CString());
    }
}

namespace {
// Rows 1-5 of the span grid; the model grid has the first four.
const std::vector<GridText>& FramePageSpanRows() {
  // Entries read {column, row, text}, with -1000 and -999 as the two row-header columns. The two
  // entries of row 5 must stay last, because ModelGridDesign drops exactly the last two for its
  // four-row sheet.
  static const std::vector<GridText> rows = {
      {1, 0, "1：縦枠"}, {2, 0, "2：横枠"}, {-1000, 1, "スパン数"}, {-999, 1, "ln"}, {-1000, 2, "スパン長"},
      {-999, 2, "l (m)"}, {-1000, 3, "張出し長"}, {-999, 3, "la (m)"}, {-1000, 4, "〃"}, {-999, 4, "lb (m)"},
      {-1000, 5, "枠全長"}, {-999, 5, "L (m)"}};
  return rows;
}
GridColumn FramePageLength() {
  return {.width = 7, .type = GRID_TYPE_NUMBER, .decimals = 3, .min = 0, .max = 10, .hAlign = GRID_ALIGN_RIGHT};
}

// An emptied count cell stores no count.
int FramePageSpanCount(CSpreadSheet60& g, long col, long row) { return sheet::GetTextInt(g, col, row, -1); }
}  // namespace

const GridDesign& CHanFramePage::SpanGridDesign() {
  static const GridDesign design = {.rows = 5, .columns = {FramePageLength(), FramePageLength()}, .rowHeaderCols = 2,
                                    .rowNumbers = false, .rowHeaderWidth = 5, .texts = FramePageSpanRows()};
  return design;
}

const GridDesign& CHanFramePage::ModelGridDesign() {
  static const GridDesign design = {
      .rows = 4, .columns = {FramePageLength(), FramePageLength()}, .rowHeaderCols = 2, .rowNumbers = false,
      .rowHeaderWidth = 6, .texts = std::vector<GridText>(FramePageSpanRows().begin(), FramePageSpanRows().end() - 2)};
  return design;
}

void CHanFramePage::LoadSpanGrids(CSpreadSheet60& span, CSpreadSheet60& model, const CHanResFrame& g, bool overhangs,
                                  bool dashes) {
  sheet::SetText(span, 1, 1, g.m_nSpan[0], -1);
  for (long c = 1; c <= 2; ++c) {
    const int i = static_cast<int>(c - 1);
    sheet::SetText(span, c, 2, g.m_dSpan[i], 3);
    if (c == 1 || overhangs) {
      sheet::SetText(span, c, 3, g.m_dLa[i], 3);
      sheet::SetText(span, c, 4, g.m_dLb[i], 3);
    }
    sheet::SetText(model, c, 1, g.GetSpan(i), -1);
    sheet::SetText(model, c, 2, g.m_dSpan[i], 3);
    sheet::SetText(model, c, 3, g.Getla(i), 3);
    sheet::SetText(model, c, 4, g.Getlb(i), 3);
  }
  if (dashes) {
    for (long r : {1L, 5L}) sheet::SetHyphen(span, 2, r);
    if (!overhangs)
      for (long r : {3L, 4L}) sheet::SetHyphen(span, 2, r);
  }
  ShowSpanTotal(span, g);
}

void CHanFramePage::SaveSpanGrids(CSpreadSheet60& span, CSpreadSheet60& model, CHanResFrame& g, bool overhangs) {
  g.m_nSpan[0] = FramePageSpanCount(span, 1, 1);
  // Direction 2's la and lb of the model grid are those of the span grid:
  // the model's are taken last.
  for (long c = 1; c <= 2; ++c) {
    const int i = static_cast<int>(c - 1);
    // The span is taken from the span sheet alone. Row 2 of the model sheet is a copy that
    // TakeSpanCell keeps in step, so it is not read.
    g.m_dSpan[i] = sheet::GetText(span, c, 2);
    if (c == 1 || overhangs) {
      g.m_dLa[i] = sheet::GetText(span, c, 3);
      g.m_dLb[i] = sheet::GetText(span, c, 4);
    }
    g.SetSpan(i, FramePageSpanCount(model, c, 1));
    g.Setla(i, sheet::GetText(model, c, 3));
    g.Setlb(i, sheet::GetText(model, c, 4));
  }
}

// col must be 1 or 2, since col - 1 indexes the arrays unchecked. The total is not refreshed here;
// ShowSpanTotal has to follow for that.
bool CHanFramePage::TakeSpanCell(CSpreadSheet60& span, CSpreadSheet60& model, CHanResFrame& g, long col, long row) {
  const int i = static_cast<int>(col - 1);
  switch (row) {
    case 1:
      g.m_nSpan[i] = FramePageSpanCount(span, col, 1);
      return true;
    case 2:
      g.m_dSpan[i] = sheet::GetText(span, col, 2);
      sheet::SetText(model, col, 2, g.m_dSpan[i], 3);
      return true;
    case 3:
      g.m_dLa[i] = sheet::GetText(span, col, 3);
      return true;
    case 4:
      g.m_dLb[i] = sheet::GetText(span, col, 4);
      return true;
    default:
      return false;
  }
}

void CHanFramePage::ShowSpanTotal(CSpreadSheet60& span, const CHanResFrame& g) {
  sheet::SetText(span, 1, 5, g.CalcTotalL(0), 3);
}

void CHanFramePage::WriteBarCount(CSpreadSheet60& g, long row, int count, int largest, bool candidate) {
  if (count < 0) {
    sheet::SetText(g, 3, row, CString());
    return;
  }
  const bool fits = largest < 0 || count <= largest;
  // With largest 4, a count of 5 is red in a decision row but black in a candidate row, and 4 is
  // black in both. Counts of 1 and 0 are red in either.
  sheet::SetTextAndColor(g, 3, row, count > 1 && (candidate || fits) ? RGB(0, 0, 0) : RGB(255, 0, 0), count);
}

// Edits are read from row 1 of the decision sheet. A false result leaves bar and count as they
// were, whereas an emptied count is a change: true, with count -1.
bool CHanFramePage::TakeBarDecision(CSpreadSheet60& decide, long col, int& bar, int& count) {
  if (col == 2) {
    const int picked = sheet::GetValueCombo(decide, 2, 1);
    if (picked < 0) return false;
    bar = picked;
    return true;
  }
  if (col == 3) {
    count = sheet::GetTextInt(decide, 3, 1, -1);
    return true;
  }
  return false;
}

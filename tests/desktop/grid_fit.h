// The cells of a grid whose text its window cuts: each cell's lines are
// measured with the grid's own font against the cell (a joined block counts
// as one cell), less the margins and the drop arrow the grid draws, once the
// grid has been drawn; and the data columns must show beside a vertical
// scroll bar when no horizontal one lets the person reach them.
#pragma once

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>
#include <sstream>
#include <string>

#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "platform/qt/qt_ui.h"

namespace desktop_test {

// Pixels a text may pass its cell by, as the label check allows.
constexpr int kGridSlack = 2;

inline std::string GridCutCells(CSpreadSheet60& g) {
  std::ostringstream out;
  auto* area = qobject_cast<QAbstractScrollArea*>(plat::qt::ControlWidget(g));
  if (!area) return "";
  area->grab();  // drawn once, as a person sees it (a grid on a hidden page too)
  const QFontMetrics fm(area->viewport()->font());
  auto norm = [](long v) { return v == 0 ? GRID_HEADER : v; };
  std::vector<long> cols, rows;
  for (long i = 0; i < g.GetRowHeaderCols(); ++i) cols.push_back(GRID_HEADER + i);
  for (long c = 1; c <= g.GetMaxCols(); ++c) cols.push_back(c);
  for (long i = 0; i < g.GetColHeaderRows(); ++i) rows.push_back(GRID_HEADER + i);
  for (long r = 1; r <= g.GetMaxRows(); ++r) rows.push_back(r);
  for (long row : rows)
    for (long col : cols) {
      if (g.ColWidthPixels(col) == 0 || g.RowHeightPixels(row) == 0) continue;
      long ac, ar, nc = 1, nr = 1;
      if (g.GetCellSpan(col, row, &ac, &ar, &nc, &nr) && (norm(ac) != col || norm(ar) != row)) continue;
      int w = 0, h = 0;
      for (long i = 0; i < nc; ++i) w += g.ColWidthPixels(col + i);
      for (long i = 0; i < nr; ++i) h += g.RowHeightPixels(row + i);
      const CSpreadSheet60::CellView v = g.ViewCell(col, row);
      if (v.type == GRID_TYPE_CHECK) continue;
      const QString text = QString::fromUtf8((v.type == GRID_TYPE_BUTTON ? v.buttonText : v.text).c_str());
      if (text.trimmed().isEmpty()) continue;
      const int room = w - 7 - (v.type == GRID_TYPE_COMBO ? 12 : 0);
      const QStringList lines = text.split('\n');
      int widest = 0;
      for (const QString& l : lines) widest = std::max(widest, fm.horizontalAdvance(l));
      const int tall = static_cast<int>(lines.size()) * fm.height();
      if (widest > room + kGridSlack || tall > h - 2 + kGridSlack)
        out << "grid " << g.GetDlgCtrlID() << " cell (" << col << ", " << row << ") \"" << text.toStdString()
            << "\": needs " << widest << " x " << tall << " px, has " << room << " x " << h - 2 << "\n";
    }
  // A vertical bar takes its width from the columns: without a horizontal
  // bar every data column must still show whole beside it.
  int total = 0;
  for (long col : cols) total += g.ColWidthPixels(col);
  const bool vertical = area->verticalScrollBar()->maximum() > 0;
  const bool horizontal = area->horizontalScrollBar()->maximum() > 0;
  const int shown = area->width() - 2 * area->frameWidth() - (vertical ? area->verticalScrollBar()->sizeHint().width() : 0);
  if (vertical && !horizontal && total > shown + kGridSlack)
    out << "grid " << g.GetDlgCtrlID() << ": columns need " << total << " px, " << shown << " show"
        << (vertical ? " beside the scroll bar" : "") << "\n";
  return out.str();
}

// The rows a grid without a vertical bar cannot show (above a horizontal one).
inline std::string GridRowsCut(CSpreadSheet60& g) {
  auto* area = qobject_cast<QAbstractScrollArea*>(plat::qt::ControlWidget(g));
  if (!area || area->verticalScrollBar()->maximum() > 0) return "";
  int tallest = 0;
  for (long i = 0; i < g.GetColHeaderRows(); ++i) tallest += g.RowHeightPixels(GRID_HEADER + i);
  for (long r = 1; r <= g.GetMaxRows(); ++r) tallest += g.RowHeightPixels(r);
  const bool horizontal = area->horizontalScrollBar()->maximum() > 0;
  const int high = area->height() - 2 * area->frameWidth() - (horizontal ? area->horizontalScrollBar()->sizeHint().height() : 0);
  if (tallest <= high + kGridSlack) return "";
  std::ostringstream out;
  out << "grid " << g.GetDlgCtrlID() << ": rows need " << tallest << " px, " << high << " show\n";
  return out.str();
}

// The cut cells of every grid of a shown dialog and of its pages.
inline std::string DialogCutCells(CDialog& dlg) {
  std::string out;
  for (CControl* c : dlg.Controls())
    if (auto* g = dynamic_cast<CSpreadSheet60*>(c); g && g->IsWindowVisible()) out += GridCutCells(*g);
  for (CDialog* page : dlg.Children())
    if (page->IsWindowVisible()) out += DialogCutCells(*page);
  return out;
}

}  // namespace desktop_test

// The window of a spreadsheet grid: paints the grid's cells (only the rows
// in view, so long tables scroll at once), and turns clicks, drags, keys,
// the cell editor and the combo list into the grid's User* operations.
#pragma once

class QWidget;
class CDialog;
class CControl;

namespace plat::qt {
QWidget* MakeGridWidget(CDialog& dlg, CControl& grid, QWidget* parent);
// Repaints the grid widget after its model changed (false for another widget).
bool RefreshGridWidget(QWidget* w);
}  // namespace plat::qt

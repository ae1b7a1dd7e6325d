#include "platform/qt/qt_grid.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/dialog.h"
#include "platform/core/dialog_template.h"
#include "platform/core/grid.h"
#include "platform/core/grid_impl.h"

namespace plat::qt {
namespace {

QString Q(const CString& s) { return QString::fromUtf8(s.c_str()); }
CString C(const QString& s) { return CString(s.toStdString()); }
QColor ToQ(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// One column or row in view: its id in the grid and its place in pixels.
struct Band {
  long id;
  int pos, size;
};

class GridWidget : public QAbstractScrollArea {
 public:
  GridWidget(CDialog& dlg, int id, QWidget* parent) : QAbstractScrollArea(parent), dlg_(dlg), id_(id) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(false);
    editor_ = new QLineEdit(viewport());
    editor_->hide();
    editor_->setFrame(false);
    editor_->installEventFilter(this);
    combo_ = new QComboBox(viewport());
    combo_->hide();
    QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, [this](int v) {
      if (CSpreadSheet60* g = Grid(); g && !refreshing_ && g->GetTopRow() != v + 1) g->SetTopRow(v + 1);
    });
    QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, [this](int v) {
      if (CSpreadSheet60* g = Grid(); g && !refreshing_ && g->GetLeftCol() != v + 1) g->SetLeftCol(v + 1);
    });
    QObject::connect(combo_, &QComboBox::activated, [this](int i) {
      combo_->hide();
      if (CSpreadSheet60* g = Grid()) g->UserSelectCombo(comboCol_, comboRow_, static_cast<short>(i));
      setFocus();
    });
    Refresh();
  }

  void Refresh() {
    CSpreadSheet60* g = Grid();
    if (!g) return;
    // The bars follow the grid without moving it back. Their signals stay on:
    // the window shows or hides a bar when its range changes (a list filled
    // after the window was laid out gets its bar), which resizes the rows'
    // room and asks for the bars once more.
    if (refreshing_) {
      refreshAgain_ = true;
      return;
    }
    refreshing_ = true;
    for (int pass = 0; pass < 3; ++pass) {
      refreshAgain_ = false;
      SetBars(*g);
      if (!refreshAgain_) break;
    }
    refreshing_ = false;
    viewport()->update();
  }

 protected:
  CSpreadSheet60* Grid() const { return dlg_.Item<CSpreadSheet60>(id_); }

  // Scrolled a row or a column at a time; no bar while everything fits.
  void SetBars(const CSpreadSheet60& g) {
    const long visible = g.GetVisibleRows();
    const bool allRows = g.GetTopRow() == 1 && visible >= g.GetMaxRows();
    verticalScrollBar()->setRange(0, allRows ? 0 : std::max(0L, g.GetMaxRows() - 1));
    verticalScrollBar()->setPageStep(std::max(1L, visible));
    verticalScrollBar()->setValue(g.GetTopRow() - 1);
    int width = 0;
    for (long i = 0; i < g.GetRowHeaderCols(); ++i) width += g.ColWidthPixels(GRID_HEADER + i);
    for (long c = 1; c <= g.GetMaxCols(); ++c) width += g.ColWidthPixels(c);
    // The room beside the vertical bar when the rows need one, whether or
    // not it shows yet: no column may hide behind it.
    const int room = this->width() - 2 * frameWidth() - (allRows ? 0 : verticalScrollBar()->sizeHint().width());
    const bool allCols = g.GetLeftCol() == 1 && width <= std::min(room, viewport()->width());
    horizontalScrollBar()->setRange(0, allCols ? 0 : std::max(0L, g.GetMaxCols() - 1));
    horizontalScrollBar()->setValue(g.GetLeftCol() - 1);
  }

  // The columns and rows in view: headings first, then data from the left
  // column and the top row until the window is full.
  void Layout(const CSpreadSheet60& g, std::vector<Band>* cols, std::vector<Band>* rows) const {
    const int w = viewport()->width(), h = viewport()->height();
    int x = 0;
    for (long i = 0; i < g.GetRowHeaderCols(); ++i) {
      const int cw = g.ColWidthPixels(GRID_HEADER + i);
      cols->push_back({GRID_HEADER + i, x, cw});
      x += cw;
    }
    for (long c = g.GetLeftCol(); c <= g.GetMaxCols() && x < w; ++c) {
      const int cw = g.ColWidthPixels(c);
      if (cw == 0) continue;
      cols->push_back({c, x, cw});
      x += cw;
    }
    int y = 0;
    for (long i = 0; i < g.GetColHeaderRows(); ++i) {
      const int rh = g.RowHeightPixels(GRID_HEADER + i);
      rows->push_back({GRID_HEADER + i, y, rh});
      y += rh;
    }
    for (long r = g.GetTopRow(); r <= g.GetMaxRows() && y < h; ++r) {
      const int rh = g.RowHeightPixels(r);
      if (rh == 0) continue;
      rows->push_back({r, y, rh});
      y += rh;
    }
  }

  static long Norm(long v) { return v == 0 ? GRID_HEADER : v; }
  static const Band* Find(const std::vector<Band>& bands, long id) {
    for (const Band& b : bands)
      if (b.id == Norm(id)) return &b;
    return nullptr;
  }

  // The rectangle of a cell, or of the joined block it anchors; empty when
  // the cell lies inside another cell's block or out of view.
  QRect CellRect(const CSpreadSheet60& g, const std::vector<Band>& cols, const std::vector<Band>& rows, long col, long row,
                 bool* inside) const {
    *inside = false;
    long ac, ar, nc, nr;
    const Band* bc = Find(cols, col);
    const Band* br = Find(rows, row);
    if (!bc || !br) return {};
    if (!g.GetCellSpan(col, row, &ac, &ar, &nc, &nr)) return QRect(bc->pos, br->pos, bc->size, br->size);
    if (Norm(ac) != Norm(col) || Norm(ar) != Norm(row)) {
      *inside = true;
      return {};
    }
    int w = 0, h = 0;
    for (long i = 0; i < nc; ++i) w += g.ColWidthPixels(Norm(ac) + i);
    for (long i = 0; i < nr; ++i) h += g.RowHeightPixels(Norm(ar) + i);
    return QRect(bc->pos, br->pos, w, h);
  }

  void paintEvent(QPaintEvent*) override {
    CSpreadSheet60* g = Grid();
    if (!g) return;
    FitTexts(*g);
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), QColor(128, 128, 128));
    std::vector<Band> cols, rows;
    Layout(*g, &cols, &rows);
    for (const Band& r : rows)
      for (const Band& c : cols) {
        bool inside;
        const QRect rc = CellRect(*g, cols, rows, c.id, r.id, &inside);
        if (!inside && !rc.isEmpty()) PaintCell(p, *g, c.id, r.id, rc);
      }
    // The selected block, then the active cell's frame.
    long c1, r1, c2, r2;
    g->GetSelection(0, &c1, &r1, &c2, &r2);
    if (g->GetSelectionCount() > 0) {
      if (c1 == GRID_ALL || c2 == GRID_ALL) c1 = 1, c2 = g->GetMaxCols();
      if (r1 == GRID_ALL || r2 == GRID_ALL) r1 = 1, r2 = g->GetMaxRows();
      if (c1 > c2) std::swap(c1, c2);
      if (r1 > r2) std::swap(r1, r2);
      for (const Band& r : rows)
        for (const Band& c : cols)
          if (c.id >= c1 && c.id <= c2 && r.id >= r1 && r.id <= r2)
            p.fillRect(QRect(c.pos, r.pos, c.size, r.size), QColor(0, 90, 200, 60));
    }
    bool inside;
    const QRect act = CellRect(*g, cols, rows, g->GetActiveCol(), g->GetActiveRow(), &inside);
    if (!act.isEmpty()) {
      p.setPen(QPen(hasFocus() ? QColor(0, 0, 0) : QColor(96, 96, 96), 2));
      p.setBrush(Qt::NoBrush);
      p.drawRect(act.adjusted(1, 1, -1, -1));
    }
  }

  void PaintCell(QPainter& p, const CSpreadSheet60& g, long col, long row, const QRect& rc) {
    const CSpreadSheet60::CellView v = g.ViewCell(col, row);
    const bool heading = col < 1 || row < 1;
    p.fillRect(rc, ToQ(v.back));
    p.setPen(heading ? ToQ(g.GetShadowDark()) : QColor(192, 192, 192));
    p.drawLine(rc.topRight(), rc.bottomRight());
    p.drawLine(rc.bottomLeft(), rc.bottomRight());
    const QRect inner = rc.adjusted(3, 1, -4, -1);
    const QColor fore = g.IsWindowEnabled() ? ToQ(v.fore) : QColor(160, 160, 160);
    switch (v.type) {
      case GRID_TYPE_CHECK: {
        const QRect box(rc.center().x() - 6, rc.center().y() - 6, 12, 12);
        p.fillRect(box, Qt::white);
        p.setPen(QColor(64, 64, 64));
        p.drawRect(box);
        if (v.text == "1") {
          p.setPen(QPen(fore, 2));
          p.drawLine(box.left() + 2, box.center().y(), box.center().x() - 1, box.bottom() - 3);
          p.drawLine(box.center().x() - 1, box.bottom() - 3, box.right() - 2, box.top() + 3);
        }
        return;
      }
      case GRID_TYPE_BUTTON: {
        const QRect face = rc.adjusted(2, 2, -3, -3);
        p.fillRect(face, ToQ(v.buttonColor));
        p.setPen(Qt::white);
        p.drawLine(face.topLeft(), face.topRight());
        p.drawLine(face.topLeft(), face.bottomLeft());
        p.setPen(QColor(96, 96, 96));
        p.drawLine(face.bottomLeft(), face.bottomRight());
        p.drawLine(face.topRight(), face.bottomRight());
        p.setPen(ToQ(v.buttonTextColor));
        p.drawText(face, Qt::AlignCenter, Q(v.buttonText));
        return;
      }
      case GRID_TYPE_COMBO: {
        const int ax = rc.right() - 12, ay = rc.center().y();
        p.setBrush(QColor(64, 64, 64));
        p.setPen(Qt::NoPen);
        const QPoint tri[3] = {{ax, ay - 2}, {ax + 7, ay - 2}, {ax + 3, ay + 2}};
        p.drawPolygon(tri, 3);
        p.setBrush(Qt::NoBrush);
        p.setPen(fore);
        p.drawText(inner.adjusted(0, 0, -12, 0), Qt::AlignLeft | Qt::AlignVCenter, Q(v.text));
        return;
      }
      default: break;
    }
    int flags = v.hAlign == GRID_ALIGN_RIGHT ? Qt::AlignRight : v.hAlign == GRID_ALIGN_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= v.vAlign == 0 ? Qt::AlignTop : v.vAlign == 1 ? Qt::AlignBottom : Qt::AlignVCenter;
    p.setPen(fore);
    p.drawText(inner, flags, Q(v.text));
  }

  // Columns as wide and rows as tall as the texts their cells show, so that
  // no heading or value is cut by its own cell; a joined block widens its
  // last column and heightens its last row. A grid that grows past its
  // window scrolls.
  // After the grid's contents changed the headings, the rows in view and a
  // sample of the others spread over the table are measured (a long list
  // costs no more than a list of kSampleRows rows); a row that comes into
  // view later is measured then. Moving the active cell or scrolling
  // measures only the rows in view, and only when they are others; nothing
  // is measured while the grid's painting is off (a long list being
  // filled). Each text is measured once in the font it is shown in.
  static constexpr long kSampleRows = 1000;
  void FitTexts(CSpreadSheet60& g) {
    if (fitting_ || !g.GetReDraw()) return;
    const bool fontChanged = measuredFont_ != viewport()->font();
    const bool contents = fontChanged || !fitted_ || g.GetContentRevision() != fittedRevision_;
    const int height = viewport()->height();
    if (!contents && g.GetTopRow() == fittedTop_ && height <= fittedHeight_) return;
    fitting_ = true;
    if (fontChanged) {
      measuredFont_ = viewport()->font();
      measured_.clear();
    }
    std::vector<long> rows;
    if (contents) {
      for (long i = 0; i < g.GetColHeaderRows(); ++i) rows.push_back(GRID_HEADER + i);
      const long n = g.GetMaxRows();
      if (n <= kSampleRows) {
        for (long r = 1; r <= n; ++r) rows.push_back(r);
      } else {
        for (long i = 0; i < kSampleRows; ++i) rows.push_back(1 + static_cast<long>(static_cast<long long>(i) * (n - 1) / (kSampleRows - 1)));
      }
    }
    if (!contents || g.GetMaxRows() > kSampleRows) {
      // The rows in view: as many as fit below the headings.
      int y = 0;
      for (long i = 0; i < g.GetColHeaderRows(); ++i) y += g.RowHeightPixels(GRID_HEADER + i);
      for (long r = g.GetTopRow(); r <= g.GetMaxRows() && y < height; ++r) {
        rows.push_back(r);
        y += g.RowHeightPixels(r);
      }
    }
    FitRows(g, rows);
    fitting_ = false;
    fitted_ = true;
    fittedRevision_ = g.GetContentRevision();
    fittedTop_ = g.GetTopRow();
    fittedHeight_ = height;
  }

  void FitRows(CSpreadSheet60& g, const std::vector<long>& rows) {
    const QFontMetrics fm(viewport()->font());
    const double unit = 7.0 * plat::GetDialogBaseUnits().cx / 6.0;  // pixels of a width character
    std::vector<long> cols;
    for (long i = 0; i < g.GetRowHeaderCols(); ++i) cols.push_back(GRID_HEADER + i);
    for (long c = 1; c <= g.GetMaxCols(); ++c) cols.push_back(c);
    for (long row : rows)
      for (long col : cols) {
        if (g.ColWidthPixels(col) == 0 || g.RowHeightPixels(row) == 0) continue;
        long ac, ar, nc = 1, nr = 1;
        if (g.GetCellSpan(col, row, &ac, &ar, &nc, &nr) && (Norm(ac) != col || Norm(ar) != row)) continue;
        const CSpreadSheet60::CellView v = g.ViewCell(col, row);
        if (v.type == GRID_TYPE_CHECK) continue;
        const QString text = Q(v.type == GRID_TYPE_BUTTON ? v.buttonText : v.text);
        if (text.trimmed().isEmpty()) continue;
        int w = 0, h = 0;
        for (long i = 0; i < nc; ++i) w += g.ColWidthPixels(col + i);
        for (long i = 0; i < nr; ++i) h += g.RowHeightPixels(row + i);
        const QStringList lines = text.split('\n');
        int widest = 0;
        for (const QString& l : lines) {
          auto known = measured_.constFind(l);
          if (known == measured_.cend()) known = measured_.insert(l, fm.horizontalAdvance(l));
          widest = std::max(widest, *known);
        }
        const int needW = widest + 8 + (v.type == GRID_TYPE_COMBO ? 12 : 0);
        const int needH = static_cast<int>(lines.size()) * fm.height() + 3;
        if (needW > w) {
          const long last = col + nc - 1;
          g.SetColWidth(last, std::ceil((g.ColWidthPixels(last) + needW - w - 5) / unit * 10.0) / 10.0);
        }
        if (needH > h) {
          const long last = row + nr - 1;
          g.SetRowHeight(last, std::ceil((g.RowHeightPixels(last) + needH - h) * 0.75));
        }
      }
  }

  bool HitTest(const QPoint& pt, long* col, long* row) const {
    CSpreadSheet60* g = Grid();
    if (!g) return false;
    std::vector<Band> cols, rows;
    Layout(*g, &cols, &rows);
    const Band *bc = nullptr, *br = nullptr;
    for (const Band& c : cols)
      if (pt.x() >= c.pos && pt.x() < c.pos + c.size) bc = &c;
    for (const Band& r : rows)
      if (pt.y() >= r.pos && pt.y() < r.pos + r.size) br = &r;
    if (!bc || !br) return false;
    *col = bc->id;
    *row = br->id;
    // A click inside a joined block is a click on its anchor.
    long ac, ar, nc, nr;
    if (g->GetCellSpan(*col, *row, &ac, &ar, &nc, &nr)) *col = Norm(ac), *row = Norm(ar);
    return true;
  }

  QRect ActiveRect() const {
    CSpreadSheet60* g = Grid();
    std::vector<Band> cols, rows;
    Layout(*g, &cols, &rows);
    bool inside;
    return CellRect(*g, cols, rows, g->GetActiveCol(), g->GetActiveRow(), &inside);
  }

  void mousePressEvent(QMouseEvent* e) override {
    CSpreadSheet60* g = Grid();
    long col, row;
    if (!g || e->button() != Qt::LeftButton || !HitTest(e->position().toPoint(), &col, &row)) return;
    setFocus();
    CommitEditor();
    dragCol_ = col, dragRow_ = row;
    // Where drag and drop is allowed a drag carries the selected block it
    // starts in, else the pressed cell.
    dragBlock_ = {col, row, col, row};
    if (g->GetAllowDragDrop() && g->GetSelectionCount() > 0) {
      long c1, r1, c2, r2;
      g->GetSelection(0, &c1, &r1, &c2, &r2);
      if (c1 >= 1 && r1 >= 1 && col >= std::min(c1, c2) && col <= std::max(c1, c2) && row >= std::min(r1, r2) &&
          row <= std::max(r1, r2))
        dragBlock_ = {std::min(c1, c2), std::min(r1, r2), std::max(c1, c2), std::max(r1, r2)};
    }
    g->UserClick(col, row);
    if (col >= 1 && row >= 1 && g->GetActiveCol() == col && g->GetActiveRow() == row) {
      const auto v = g->ViewCell(col, row);
      if (v.type == GRID_TYPE_COMBO && !v.locked) OpenCombo(*g, col, row);
    }
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    CSpreadSheet60* g = Grid();
    long col, row;
    if (!g || e->button() != Qt::LeftButton || dragCol_ < 1 || dragRow_ < 1 || !HitTest(e->position().toPoint(), &col, &row))
      return;
    if (col >= 1 && row >= 1 && (col != dragCol_ || row != dragRow_)) {
      if (g->GetAllowDragDrop()) {
        const bool copy = e->modifiers() & Qt::ControlModifier;
        g->UserDragDropBlock(dragBlock_[0], dragBlock_[1], dragBlock_[2], dragBlock_[3],
                             dragBlock_[0] + col - dragCol_, dragBlock_[1] + row - dragRow_, copy);
      } else {
        g->UserSelectBlock(dragCol_, dragRow_, col, row);
      }
    }
    dragCol_ = dragRow_ = 0;
  }

  void mouseDoubleClickEvent(QMouseEvent* e) override {
    CSpreadSheet60* g = Grid();
    long col, row;
    if (!g || !HitTest(e->position().toPoint(), &col, &row)) return;
    if (g->UserDoubleClick(col, row)) OpenEditor(Q(g->CellText(col, row)));
  }

  void keyPressEvent(QKeyEvent* e) override {
    CSpreadSheet60* g = Grid();
    if (!g) return;
    const bool control = e->modifiers() & Qt::ControlModifier;
    short key = 0;
    switch (e->key()) {
      case Qt::Key_Left: key = VK_LEFT; break;
      case Qt::Key_Right: key = VK_RIGHT; break;
      case Qt::Key_Up: key = VK_UP; break;
      case Qt::Key_Down: key = VK_DOWN; break;
      case Qt::Key_PageUp: key = VK_PRIOR; break;
      case Qt::Key_PageDown: key = VK_NEXT; break;
      case Qt::Key_Home: key = VK_HOME; break;
      case Qt::Key_End: key = VK_END; break;
      case Qt::Key_Tab: key = VK_TAB; break;
      case Qt::Key_Backtab: key = VK_TAB; break;
      case Qt::Key_Return:
      case Qt::Key_Enter: key = VK_RETURN; break;
      case Qt::Key_Delete: key = VK_DELETE; break;
      case Qt::Key_Insert: key = VK_INSERT; break;
      case Qt::Key_Asterisk: key = (e->modifiers() & Qt::KeypadModifier) ? VK_MULTIPLY : 0; break;
      case Qt::Key_F2: OpenEditor(Q(g->CellText(g->GetActiveCol(), g->GetActiveRow()))); return;
      default:
        if (control && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) key = static_cast<short>('A' + (e->key() - Qt::Key_A));
        break;
    }
    if (e->key() == Qt::Key_Escape) key = VK_ESCAPE;
    if (key != 0) {
      bool toDialog = false;
      const bool shift = (e->modifiers() & Qt::ShiftModifier) || e->key() == Qt::Key_Backtab;
      g->UserKeyDown(key, static_cast<short>((shift ? 1 : 0) | (control ? 2 : 0)), &toDialog);
      // Enter and Escape the grid left go on to the dialog's window.
      if (toDialog) e->ignore();
      return;
    }
    // A printable key starts editing the active cell with that text.
    if (!e->text().isEmpty() && e->text()[0].isPrint()) {
      OpenEditor(e->text());
      return;
    }
    QAbstractScrollArea::keyPressEvent(e);
  }

  bool focusNextPrevChild(bool) override { return false; }  // Tab moves inside the grid

  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == editor_ && e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        CommitEditor();
        setFocus();
        return true;
      }
      // Tab takes the value and moves on to the next cell (Shift: the one
      // before), as it does when no cell is being edited.
      if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
        CommitEditor();
        setFocus();
        const bool back = k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier);
        bool toDialog = false;
        if (CSpreadSheet60* g = Grid()) g->UserKeyDown(VK_TAB, static_cast<short>(back ? 1 : 0), &toDialog);
        return true;
      }
      if (k->key() == Qt::Key_Escape) {
        editor_->hide();
        if (CSpreadSheet60* g = Grid()) g->UserCancelEdit();
        setFocus();
        return true;
      }
    }
    if (o == editor_ && e->type() == QEvent::FocusOut) CommitEditor();
    return QAbstractScrollArea::eventFilter(o, e);
  }

  void resizeEvent(QResizeEvent* e) override {
    QAbstractScrollArea::resizeEvent(e);
    if (CSpreadSheet60* g = Grid()) g->SetClientSize(viewport()->width(), viewport()->height());
    Refresh();
  }

 private:
  void OpenEditor(const QString& text) {
    CSpreadSheet60* g = Grid();
    if (!g || editor_->isVisible() || !g->UserBeginEdit()) return;
    editor_->setGeometry(ActiveRect().adjusted(2, 2, -2, -2));
    editor_->setText(text);
    editor_->show();
    editor_->setFocus();
  }
  void CommitEditor() {
    if (!editor_->isVisible()) return;
    editor_->hide();
    if (CSpreadSheet60* g = Grid()) g->UserEndEdit(C(editor_->text()));
  }
  void OpenCombo(CSpreadSheet60& g, long col, long row) {
    g.SetCol(col);
    g.SetRow(row);
    comboCol_ = col, comboRow_ = row;
    const QSignalBlocker block(combo_);
    combo_->clear();
    for (const std::string& item : grid_detail::SplitTabs(g.GetTypeComboBoxList().str())) combo_->addItem(QString::fromStdString(item));
    combo_->setCurrentIndex(g.GetTypeComboBoxCurSel());
    combo_->setGeometry(ActiveRect());
    combo_->show();
    combo_->showPopup();
  }

  CDialog& dlg_;
  int id_;
  QLineEdit* editor_;
  QComboBox* combo_;
  long dragCol_ = 0, dragRow_ = 0;
  std::array<long, 4> dragBlock_ = {0, 0, 0, 0};  // the dragged block: col, row, col2, row2
  long comboCol_ = 0, comboRow_ = 0;
  bool fitting_ = false;
  bool fitted_ = false;                 // measured at least once
  unsigned long fittedRevision_ = 0;    // the grid's contents when last measured
  long fittedTop_ = 0;                  // and its top row
  int fittedHeight_ = 0;                // and the room of the rows
  bool refreshing_ = false;    // the bars being set from the grid
  bool refreshAgain_ = false;  // the grid or the room changed meanwhile
  QFont measuredFont_;
  QHash<QString, int> measured_;
};
}  // namespace

QWidget* MakeGridWidget(CDialog& dlg, CControl& grid, QWidget* parent) {
  auto* w = new GridWidget(dlg, grid.GetDlgCtrlID(), parent);
  return w;
}

bool RefreshGridWidget(QWidget* w) {
  auto* g = dynamic_cast<GridWidget*>(w);
  if (!g) return false;
  g->Refresh();
  return true;
}
}  // namespace plat::qt

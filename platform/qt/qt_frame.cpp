/*
 * Mirrors a frame model in Qt widgets and feeds user input back into it. Widgets and small helpers
 * register as the WindowPeer of one model object, redraw or resync when its Changed call arrives,
 * and unregister when destroyed. Input goes straight to the model, and the widgets then follow
 * what the model reports instead of deciding for themselves. The syncing_ flags keep updates that
 * come from the model from returning to it as user input. Tabs, docks, toolbars and status labels
 * are matched to the model's lists by index, so they must be built in the same order.
 */
#include "platform/qt/qt_frame.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/frame_wnd.h"
#include "platform/core/ui.h"
#include "platform/qt/font_map.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_ui.h"

namespace plat::qt {

namespace {
QString Q(const CString& s) { return QString::fromUtf8(s.c_str()); }

// Menu texts mark their access key with "&"; Qt does the same.
QString MenuText(const MenuItem& item) { return Q(item.Label()); }

// Builds the Win32 style key mask from the Qt state: Shift with the left button held gives
// MK_SHIFT | MK_LBUTTON. Qt leaves the button just released out of buttons(), so a left release
// arrives here without MK_LBUTTON.
UINT MouseFlags(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  UINT f = 0;
  if (mods & Qt::ShiftModifier) f |= MK_SHIFT;
  if (mods & Qt::ControlModifier) f |= MK_CONTROL;
  if (buttons & Qt::LeftButton) f |= MK_LBUTTON;
  if (buttons & Qt::RightButton) f |= MK_RBUTTON;
  return f;
}

Qt::CursorShape CursorShapeOf(CursorKind k) {
  switch (k) {
    case CursorKind::Hand: return Qt::PointingHandCursor;
    case CursorKind::Cross: return Qt::CrossCursor;
    case CursorKind::Drag: return Qt::ClosedHandCursor;
    case CursorKind::Zoom: return Qt::SizeAllCursor;
    case CursorKind::Input: return Qt::CrossCursor;
    default: return Qt::ArrowCursor;
  }
}

// ---- A painted window ----

class PaintWidget : public QAbstractScrollArea, public WindowPeer, public PaintSurface {
 public:
  // The window must outlive this widget, as the destructor still asks it for its peer. scroll_
  // stays null for a window that is no scroll view, and such a window gets neither bars nor a
  // frame.
  PaintWidget(CPaintWnd& wnd, QWidget* parent) : QAbstractScrollArea(parent), wnd_(wnd) {
    scroll_ = dynamic_cast<CScrollView*>(&wnd);
    // Without tracking, Qt reports moves only while a button is held, and the cursor shape could
    // not follow the pointer.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    if (!scroll_) {
      setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      setFrameShape(QFrame::NoFrame);
    }
    wnd_.SetPeer(this);
  }
  ~PaintWidget() override {
    // Another widget may have become the peer since; its registration must stay.
    if (wnd_.GetPeer() == this) wnd_.SetPeer(nullptr);
  }

  // A focus change moves the keyboard focus and nothing else. Other changes mark the image stale
  // and ask for a paint event, so several changes in a row cost one repaint.
  void Changed(CWnd&, Change what) override {
    if (what == Change::Focus) {
      setFocus();
      return;
    }
    if (what == Change::Place || what == Change::Value) SyncBars();
    dirty_ = true;
    viewport()->update();
  }
  // Lends the kept image for drawing outside a paint event. Render(false) leaves the pixels
  // already there unless the size changed, so the caller draws on top of them. Mapping mode and
  // origins are reset because the last Paint may have left its own.
  CDC* WindowDC() override {
    Render(false);
    dc_->SetMapMode(MM_TEXT);
    dc_->SetViewportOrg(0, 0);
    dc_->SetWindowOrg(0, 0);
    return dc_.get();
  }
  // The drawing went into the image, not onto the screen; the paint event asked for here copies it
  // there.
  void ReleaseWindowDC(CDC*) override { viewport()->update(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Repaints through the model only when something changed; an expose of an unchanged window
    // just copies the image.
    Render(dirty_);
    QPainter p(viewport());
    p.drawImage(0, 0, dc_->Image());
  }
  void resizeEvent(QResizeEvent* e) override {
    QAbstractScrollArea::resizeEvent(e);
    // The model gets the viewport's size, which leaves out the bars and the frame. SyncBars
    // follows, as the ranges depend on that size.
    wnd_.Resize(viewport()->width(), viewport()->height());
    SyncBars();
    dirty_ = true;
  }
  // Runs on a scroll bar move. Moves made by SyncBars come from the model and are not sent back;
  // the user's go to the model, which is then invalidated to draw at the new position.
  void scrollContentsBy(int, int) override {
    if (!scroll_ || syncing_) return;
    scroll_->ScrollToPosition(CPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()));
    scroll_->Invalidate(TRUE);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton)
      wnd_.UserLButtonDown(MouseFlags(e->modifiers(), e->buttons()), Pt(e));
    // The handler may have changed the window's cursor kind, so the shape is read after the call.
    UpdateCursor();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) wnd_.UserLButtonUp(MouseFlags(e->modifiers(), e->buttons()), Pt(e));
    UpdateCursor();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) wnd_.UserLButtonDblClk(MouseFlags(e->modifiers(), e->buttons()), Pt(e));
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    wnd_.OnMouseMove(MouseFlags(e->modifiers(), e->buttons()), Pt(e));
    UpdateCursor();
  }
  void wheelEvent(QWheelEvent* e) override {
    const QPoint p = e->position().toPoint();
    // An ordinary wheel notch is 120 in Qt's angleDelta, the same as WHEEL_DELTA, so the value
    // passes unscaled. A window that returns false leaves the wheel to the scroll area's own
    // handling.
    if (!wnd_.UserMouseWheel(MouseFlags(e->modifiers(), e->buttons()), static_cast<short>(e->angleDelta().y()),
                           CPoint(p.x(), p.y())))
      QAbstractScrollArea::wheelEvent(e);
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    const QPoint g = e->globalPos();
    // A menu asked for by keyboard has no pointer position; (-1, -1) is how WM_CONTEXTMENU reports
    // that. Otherwise the point is in screen coordinates, unlike those of the other mouse calls.
    wnd_.UserContextMenu(e->reason() == QContextMenuEvent::Keyboard ? CPoint(-1, -1) : CPoint(g.x(), g.y()));
    UpdateCursor();
  }

 private:
  static CPoint Pt(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    return CPoint(p.x(), p.y());
  }
  void UpdateCursor() { viewport()->setCursor(CursorShapeOf(wnd_.GetCursorKind())); }
  // Brings dc_ up to date. A new image is made and painted when none exists, the viewport's size
  // differs or repaint is set; otherwise the old one stays, with whatever was drawn through
  // WindowDC.
  void Render(bool repaint) {
    // A viewport collapsed to zero still gets a 1 by 1 image, so dc_ is never null after this
    // call.
    const int w = std::max(1, viewport()->width()), h = std::max(1, viewport()->height());
    const bool resized = !dc_ || dc_->Image().width() != w || dc_->Image().height() != h;
    if (!resized && !repaint) return;
    dc_ = std::make_unique<CQtImageDC>(w, h);
    wnd_.Paint(dc_.get());
    // Cleared after Paint, so a window that reports a change while painting itself is not painted
    // anew on each following paint event.
    dirty_ = false;
  }
  // Copies the model's total size and position to the bars. With content 1000 wide in a viewport
  // of 600 the range is 0 to 400 and the page step 600; content that fits gives 0 to 0.
  void SyncBars() {
    if (!scroll_) return;
    syncing_ = true;
    const CSize total = scroll_->GetTotalSize();
    const CPoint pos = scroll_->GetScrollPosition();
    const int w = viewport()->width(), h = viewport()->height();
    horizontalScrollBar()->setRange(0, std::max(0, total.cx - w));
    horizontalScrollBar()->setPageStep(w);
    verticalScrollBar()->setRange(0, std::max(0, total.cy - h));
    verticalScrollBar()->setPageStep(h);
    // Values come after the ranges, because a scroll bar clamps its value to the range it has at
    // that moment.
    horizontalScrollBar()->setValue(pos.x);
    verticalScrollBar()->setValue(pos.y);
    setVerticalScrollBarPolicy(scroll_->IsVerticalBarShown() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    syncing_ = false;
  }

  CPaintWnd& wnd_;
  CScrollView* scroll_ = nullptr;
  std::unique_ptr<CQtImageDC> dc_;
  // The model changed since the image was last painted.
  bool dirty_ = true;
  bool syncing_ = false;
};

// ---- The shortcut bar: pane buttons round the open pane ----

class ShortcutWidget : public QWidget, public WindowPeer {
 public:
  ShortcutWidget(CShortcutBar& bar, QWidget* parent) : QWidget(parent), bar_(bar) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    Rebuild();
    bar_.SetPeer(this);
  }
  ~ShortcutWidget() override {
    if (bar_.GetPeer() == this) bar_.SetPeer(nullptr);
  }
  void Changed(CWnd&, Change) override { Relayout(); }

 private:
  // Runs once, from the constructor. Button i, widget i and pane i belong together for the life of
  // the bar, as the click handler keeps i.
  void Rebuild() {
    for (int i = 0; i < bar_.GetPaneCount(); ++i) {
      auto* b = new QPushButton(this);
      QObject::connect(b, &QPushButton::clicked, this, [this, i] { bar_.ActivatePane(i); });
      buttons_.push_back(b);
      auto* pane = dynamic_cast<CPaintWnd*>(bar_.GetPane(i).wnd);
      // A pane without a painted window gets an empty widget, so the indexes stay in step.
      panes_.push_back(pane ? MakePaintWidget(*pane, this) : new QWidget(this));
    }
    Relayout();
  }
  // Lays the bar out from the model's state: the buttons in pane order, with the active pane's
  // widget right below its own button. With pane 1 of three active the order is button 0, button
  // 1, pane 1, button 2. The stretch of 1 gives the open pane the spare height.
  void Relayout() {
    while (layout_->count() > 0) layout_->takeAt(0);
    QFont font(MappedFace(bar_.fontFace.IsEmpty() ? CString("ＭＳ ゴシック") : bar_.fontFace));
    font.setPixelSize(bar_.fontHeight > 0 ? bar_.fontHeight : 14);
    const int active = bar_.GetActivePane();
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
      const CShortcutBar::Pane& p = bar_.GetPane(i);
      QPushButton* b = buttons_[static_cast<size_t>(i)];
      b->setText(Q(p.label));
      b->setFont(font);
      b->setStyleSheet(p.hasBack ? QString("background-color: rgb(%1,%2,%3); text-align: left; padding: 3px;")
                                       .arg(GetRValue(p.back)).arg(GetGValue(p.back)).arg(GetBValue(p.back))
                                 : QString("text-align: left; padding: 3px;"));
      layout_->addWidget(b);
      if (i == active) layout_->addWidget(panes_[static_cast<size_t>(i)], 1);
      panes_[static_cast<size_t>(i)]->setVisible(i == active);
    }
  }
  CShortcutBar& bar_;
  QVBoxLayout* layout_;
  std::vector<QPushButton*> buttons_;
  std::vector<QWidget*> panes_;
};

// ---- The combo box of a toolbar ----

class ComboPeer : public WindowPeer {
 public:
  ComboPeer(CComboBox& combo, QComboBox* w) : combo_(combo), w_(w) {
    // activated fires for a choice by the user, not for setCurrentIndex, so Sync cannot loop back
    // through it.
    QObject::connect(w_, QOverload<int>::of(&QComboBox::activated), w_, [this](int i) { combo_.UserSelect(i); });
    Sync();
    combo_.SetPeer(this);
  }
  ~ComboPeer() override {
    if (combo_.GetPeer() == this) combo_.SetPeer(nullptr);
  }
  void Changed(CWnd&, Change) override { Sync(); }

 private:
  void Sync() {
    // Refilling moves the current index through passing values; blocked signals keep those from
    // listeners.
    const QSignalBlocker block(w_);
    w_->clear();
    for (int i = 0; i < combo_.GetCount(); ++i) w_->addItem(Q(combo_.GetLBText(i)));
    // An index of -1 leaves the box with nothing selected.
    w_->setCurrentIndex(combo_.GetCurSel());
  }
  CComboBox& combo_;
  QComboBox* w_;
};

// ---- A child's tab title ----

class ChildPeer : public WindowPeer {
 public:
  ChildPeer(CMDIChildWnd& child, QTabWidget* tabs, QWidget* page) : child_(child), tabs_(tabs), page_(page) {
    child_.SetPeer(this);
  }
  ~ChildPeer() override {
    if (child_.GetPeer() == this) child_.SetPeer(nullptr);
  }
  void Changed(CWnd&, Change what) override {
    if (what != Change::Text) return;
    // The tab is found by its page, not by a kept index; -1 means the page is no longer among the
    // tabs.
    const int i = tabs_->indexOf(page_);
    if (i >= 0) tabs_->setTabText(i, Q(child_.GetWindowText()));
  }

 private:
  CMDIChildWnd& child_;
  QTabWidget* tabs_;
  QWidget* page_;
};

// ---- The frame ----

class FrameWindow : public QMainWindow, public WindowPeer {
 public:
  FrameWindow(CFrameWnd& frame, std::function<void()> closed) : frame_(frame), closed_(std::move(closed)) {
    setAcceptDrops(true);
    tabs_ = new QTabWidget(this);
    tabs_->setTabPosition(QTabWidget::South);
    tabs_->setDocumentMode(true);
    setCentralWidget(tabs_);
    QObject::connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
      // Passes on the user's tab changes only. Build and SyncValues set syncing_ while they move
      // tabs themselves, and -1 comes when no tab is left.
      if (syncing_ || i < 0 || i >= frame_.GetChildCount()) return;
      frame_.MDIActivate(frame_.GetChild(i));
    });
    // Builds before registering as peer, so no Changed call meets a half-built window.
    Build();
    frame_.SetPeer(this);
    frame_.SetPostHook([this] {
      // Queued, so posted work runs from the event loop after the poster has returned. With this
      // window as context, Qt drops the call if the window is deleted first.
      QMetaObject::invokeMethod(this, [this] { frame_.RunPosted(); }, Qt::QueuedConnection);
    });
    // What the libraries post to the main window goes into this frame's
    // queue, the one that waits for a long work.
    if (auto* ui = dynamic_cast<QtUi*>(&plat::Ui())) {
      main_ = &ui->Main();
      main_->SetFrame(&frame_);
    }
    // Shows a popup and blocks until it closes, returning the chosen item's id, or 0 when it was
    // dismissed. Choices are matched by action, and the point is in screen coordinates.
    frame_.SetPopupHandler([this](const std::vector<MenuItem>& items, CPoint pt) -> UINT {
      QMenu menu(this);
      std::vector<std::pair<QAction*, UINT>> actions;
      for (const MenuItem& it : items) {
        if (it.IsSeparator()) menu.addSeparator();
        else actions.push_back({menu.addAction(MenuText(it)), it.id});
      }
      QAction* chosen = menu.exec(QPoint(pt.x, pt.y));
      for (auto& [a, id] : actions)
        if (a == chosen) return id;
      return 0;
    });
    timer_ = new QTimer(this);
    QObject::connect(timer_, &QTimer::timeout, this, [this] { UpdateCommands(); });
    timer_->start(300);
    setWindowTitle(Q(frame_.GetWindowText()));
  }
  ~FrameWindow() override {
    if (frame_.GetPeer() == this) frame_.SetPeer(nullptr);
    // The hook and the popup handler capture this window and must not outlast it.
    frame_.SetPostHook(nullptr);
    frame_.SetPopupHandler(nullptr);
    if (main_ && main_->Frame() == &frame_) main_->SetFrame(nullptr);
  }

  void Changed(CWnd&, Change what) override {
    switch (what) {
      case Change::Text: setWindowTitle(Q(frame_.GetWindowText())); break;
      case Change::Show:
        if (frame_.IsDestroyed() && !closing_) {
          // Set before close(), so that a closeEvent it causes accepts at once instead of sending
          // WM_CLOSE to a destroyed frame. It also keeps closed_ from being queued twice.
          closing_ = true;
          close();
          // Queued so that the model's call has unwound before the callback runs, which may then
          // delete this window.
          if (closed_) QMetaObject::invokeMethod(this, closed_, Qt::QueuedConnection);
        }
        break;
      case Change::Value: SyncValues(); break;
      case Change::Items: BuildMenuBar(); break;
      case Change::Place:
        for (size_t i = 0; i < docks_.size() && i < frame_.ControlBars().size(); ++i)
          docks_[i]->setVisible(frame_.ControlBars()[i]->IsWindowVisible());
        break;
      default: break;
    }
  }

  // Asks the model for the state of each menu and toolbar command. It runs on the timer, when a
  // menu opens and through UpdateFrameCommands.
  void UpdateCommands() {
    for (auto* list : {&menuActions_, &commandActions_}) {
      for (auto& [action, id] : *list) {
        const CCmdUI ui = frame_.QueryCommand(id);
        action->setEnabled(ui.enabled);
        // An action must be checkable to show a check, so this precedes setChecked. Once checkable
        // it stays so. Commands hang on triggered, which setChecked does not emit, so syncing
        // sends none.
        action->setCheckable(ui.checked || action->isCheckable());
        action->setChecked(ui.checked);
      }
    }
    for (size_t i = 0; i < toolbars_.size() && i < frame_.ToolBars().size(); ++i)
      if (toolbars_[i]->isVisible() != frame_.ToolBars()[i].visible) toolbars_[i]->setVisible(frame_.ToolBars()[i].visible);
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (closing_) {
      e->accept();
      return;
    }
    // The model decides: the window closes only if the frame is destroyed after WM_CLOSE, and
    // otherwise stays open.
    frame_.SendMessage(WM_CLOSE);
    if (frame_.IsDestroyed()) e->accept();
    else e->ignore();
  }
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::WindowStateChange) frame_.SetZoomed(isMaximized());
    QMainWindow::changeEvent(e);
  }
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
  }
  void dropEvent(QDropEvent* e) override {
    std::vector<CString> paths;
    for (const QUrl& u : e->mimeData()->urls())
      if (u.isLocalFile()) paths.emplace_back(u.toLocalFile().toUtf8().constData());
    frame_.DropFiles(paths);
    e->acceptProposedAction();
  }

 private:
  // A command of a menu item, a tool-bar button or an accelerator. While a
  // modal dialog or message box runs, the main window's commands wait for
  // it, as its menus and bars do.
  void UserCommand(UINT id) {
    if (QApplication::activeModalWidget()) return;
    frame_.SendMessage(WM_COMMAND, id, 0);
  }

  void AddMenu(QMenu* menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& it : items) {
      if (it.IsSeparator()) {
        menu->addSeparator();
      } else if (!it.items.empty()) {
        AddMenu(menu->addMenu(MenuText(it)), it.items);
      } else {
        QAction* a = menu->addAction(MenuText(it));
        if (!it.Accelerator().IsEmpty()) a->setShortcut(QKeySequence(Q(it.Accelerator())));
        // Copied by value, because the item belongs to the model's menu, which can be replaced
        // while the action lives.
        const UINT id = it.id;
        QObject::connect(a, &QAction::triggered, this, [this, id] { UserCommand(id); });
        menuActions_.push_back({a, id});
      }
    }
    QObject::connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommands(); });
  }

  // Writes the menu tree as one string for comparison. A menu with id 0 and text File holding item
  // 5, Open, gives "0:File{5:Open{}}"; the braces tell a nested item from a sibling.
  static void AppendMenuShape(const std::vector<MenuItem>& items, std::string& out) {
    for (const MenuItem& it : items) {
      out += std::to_string(it.id) + ":" + it.text.c_str() + "{";
      AppendMenuShape(it.items, out);
      out += "}";
    }
  }

  // The menu bar from the frame's menu; a new menu (items removed or added
  // after creation) replaces the old one whole.
  void BuildMenuBar() {
    // The frame says its items changed for its panes and children too: the
    // bar is built again only when the menu itself is another.
    std::string shape;
    AppendMenuShape(frame_.GetMenu(), shape);
    if (shape == builtMenu_ && !menuBar()->actions().isEmpty()) return;
    builtMenu_ = shape;
    for (QAction* a : menuBar()->actions())
      if (QMenu* m = a->menu()) m->deleteLater();
    menuBar()->clear();
    // These actions go away with their menus; a pointer left here would be used by the next
    // UpdateCommands.
    menuActions_.clear();
    for (const MenuItem& top : frame_.GetMenu()) {
      if (top.items.empty()) continue;
      AddMenu(menuBar()->addMenu(MenuText(top)), top.items);
    }
  }

  void Build() {
    BuildMenuBar();
    for (ToolBarDef& def : frame_.ToolBars()) {
      auto* bar = addToolBar(Q(def.title));
      bar->setObjectName(Q(def.title));
      for (size_t i = 0; i < def.buttons.size(); ++i) {
        const UINT id = def.buttons[i];
        if (id == 0) {
          bar->addSeparator();
        } else if (id == def.comboButton && def.combo) {
          auto* combo = new QComboBox(bar);
          combo->setMinimumWidth(def.comboMinWidth);
          combo->setFixedWidth(def.comboWidth);
          // A list height of 200 gives 13 rows; one under 15 would give 0 and is raised to 1.
          combo->setMaxVisibleItems(std::max(1, def.comboListHeight / 15));
          bar->addWidget(combo);
          comboPeers_.push_back(std::make_unique<ComboPeer>(*def.combo, combo));
        } else {
          CString label = i < def.tips.size() ? def.tips[i] : CString();
          // A button without a tip takes the label of the menu item with the same id, if there is
          // one.
          if (const MenuItem* m = FindMenuItem(frame_.GetMenu(), id); label.IsEmpty() && m) label = m->Label();
          QAction* a = bar->addAction(Q(label));
          QObject::connect(a, &QAction::triggered, this, [this, id] { UserCommand(id); });
          commandActions_.push_back({a, id});
        }
      }
      toolbars_.push_back(bar);
    }
    std::vector<StatusPane> panes = frame_.StatusPanes();
    for (size_t i = 0; i < panes.size(); ++i) {
      auto* label = new QLabel(this);
      label->setFrameShape(QFrame::Panel);
      label->setFrameShadow(QFrame::Sunken);
      // A pane with a width keeps it at the right end; the others share the remaining room at the
      // left.
      if (panes[i].width > 0) {
        label->setFixedWidth(panes[i].width);
        statusBar()->addPermanentWidget(label);
      } else {
        statusBar()->addWidget(label, 1);
      }
      statusLabels_.push_back(label);
    }
    for (CControlBar* cb : frame_.ControlBars()) {
      auto* dock = new QDockWidget(Q(cb->GetWindowText()), this);
      dock->setObjectName(Q(cb->GetWindowText()));
      // Movable alone: the user can neither close nor float the bar, so its visibility stays with
      // the model.
      dock->setFeatures(QDockWidget::DockWidgetMovable);
      QWidget* inner = nullptr;
      if (auto* sb = dynamic_cast<CShortcutBar*>(cb->content)) inner = new ShortcutWidget(*sb, dock);
      else if (auto* pw = dynamic_cast<CPaintWnd*>(cb->content)) inner = MakePaintWidget(*pw, dock);
      else inner = new QWidget(dock);
      inner->setMinimumWidth(cb->preferredWidth);
      dock->setWidget(inner);
      addDockWidget(cb->side == CControlBar::Right ? Qt::RightDockWidgetArea
                    : cb->side == CControlBar::Top  ? Qt::TopDockWidgetArea
                    : cb->side == CControlBar::Bottom ? Qt::BottomDockWidgetArea
                                                      : Qt::LeftDockWidgetArea,
                    dock);
      dock->setVisible(cb->IsWindowVisible());
      docks_.push_back(dock);
    }
    // The first tab added becomes current and emits currentChanged, which would activate child 0
    // in the model. SyncValues then selects the child that is really active.
    syncing_ = true;
    for (int i = 0; i < frame_.GetChildCount(); ++i) {
      CMDIChildWnd* child = frame_.GetChild(i);
      // A child without a view still gets a page, because tab i must stand for child i.
      QWidget* page = child->GetView() ? MakePaintWidget(*child->GetView(), tabs_) : new QWidget(tabs_);
      tabs_->addTab(page, Q(child->GetWindowText()));
      childPeers_.push_back(std::make_unique<ChildPeer>(*child, tabs_, page));
    }
    syncing_ = false;
    SyncValues();
  }

  void SyncValues() {
    for (size_t i = 0; i < statusLabels_.size() && i < frame_.StatusPanes().size(); ++i)
      statusLabels_[i]->setText(Q(frame_.StatusPanes()[i].text));
    syncing_ = true;
    for (int i = 0; i < frame_.GetChildCount(); ++i)
      if (frame_.GetChild(i) == frame_.MDIGetActive() && tabs_->currentIndex() != i) tabs_->setCurrentIndex(i);
    syncing_ = false;
  }

  CFrameWnd& frame_;
  std::function<void()> closed_;
  QtMainWindow* main_ = nullptr;
  QTabWidget* tabs_;
  QTimer* timer_;
  std::vector<std::pair<QAction*, UINT>> commandActions_;  // tool-bar buttons
  std::vector<std::pair<QAction*, UINT>> menuActions_;
  std::string builtMenu_;
  std::vector<QToolBar*> toolbars_;
  std::vector<QLabel*> statusLabels_;
  std::vector<QDockWidget*> docks_;
  // Peers are members, so they are destroyed and unregistered before the base class deletes the
  // widgets they point to.
  std::vector<std::unique_ptr<ComboPeer>> comboPeers_;
  std::vector<std::unique_ptr<ChildPeer>> childPeers_;
  bool syncing_ = false;
  bool closing_ = false;
};
}  // namespace

// The window has no parent, so its holder must delete it, and the frame must outlive it because
// the destructor still calls into the frame.
QMainWindow* MakeFrameWindow(CFrameWnd& frame, std::function<void()> closed) {
  return new FrameWindow(frame, std::move(closed));
}

QWidget* MakePaintWidget(CPaintWnd& wnd, QWidget* parent) { return new PaintWidget(wnd, parent); }

void UpdateFrameCommands(QMainWindow* window) {
  // A null pointer or another kind of main window is ignored.
  if (auto* f = dynamic_cast<FrameWindow*>(window)) f->UpdateCommands();
}

}  // namespace plat::qt

// The windows of the dialogs: one widget per control of the dialog's model,
// kept in step through the peers; what the person does goes back through
// the controls' User* operations.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "platform/core/dialog.h"
#include "platform/core/grid_refusal.h"
#include "platform/core/num_edit_typing.h"
#include "platform/core/popup_menu.h"
#include "platform/core/scroll_bar.h"
#include "platform/qt/font_map.h"
#include "platform/qt/qt_dc.h"
#include "platform/core/grid.h"
#include "platform/qt/qt_grid.h"
#include "platform/qt/qt_group_box.h"
#include "platform/qt/qt_ui.h"

namespace plat::qt {
namespace {

QString Q(const CString& s) { return QString::fromUtf8(s.c_str()); }
CString C(const QString& s) { return CString(s.toStdString()); }
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Runs of a caption with their markup as rich text.
QString RunsHtml(const std::vector<LabelRun>& runs) {
  QString html;
  for (const LabelRun& r : runs) {
    const QString t = Q(r.text).toHtmlEscaped();
    if (r.pos == LabelRun::Pos::Sub) html += "<sub>" + t + "</sub>";
    else if (r.pos == LabelRun::Pos::Sup) html += "<sup>" + t + "</sup>";
    else html += t;
  }
  return html;
}

// The text of a label with its markup as rich text.
QString LabelHtml(const CZ_Label& l) {
  return QString("<span style=\"color:%1\">").arg(ToQColor(l.GetForeColor()).name()) + RunsHtml(l.Runs()) + "</span>";
}

// A static's text: one with sub- or superscript markup ("(kN/m{^2})") is
// drawn as the label control draws it, never with its braces.
void SetStaticText(QLabel& label, const CString& text) {
  const std::vector<LabelRun> runs = ParseLabelMarkup(text);
  const bool markup = std::any_of(runs.begin(), runs.end(), [](const LabelRun& r) { return r.pos != LabelRun::Pos::Normal; });
  if (markup) {
    label.setTextFormat(Qt::RichText);
    label.setText(RunsHtml(runs));
  } else {
    label.setTextFormat(Qt::AutoText);
    label.setText(Q(text));
  }
}

// An owner-drawn control: painted by the dialog through a device context.
class OwnerDrawWidget : public QWidget {
 public:
  OwnerDrawWidget(CDialog& dlg, CControl& ctl, QWidget* parent) : QWidget(parent), dlg_(dlg), id_(ctl.GetDlgCtrlID()) {
    setFocusPolicy(ctl.Kind() == CtlKind::Picture ? Qt::NoFocus : Qt::StrongFocus);
  }

 protected:
  CControl* Ctl() const { return dynamic_cast<CControl*>(dlg_.GetDlgItem(id_)); }
  void paintEvent(QPaintEvent*) override {
    CControl* c = Ctl();
    if (!c) return;
    QPainter p(this);
    CQtDC dc(&p, 96);
    dlg_.DrawControl(*c, &dc);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (auto* b = dynamic_cast<CButton*>(Ctl()); b && e->button() == Qt::LeftButton && b->IsWindowEnabled()) {
      setFocus();
      b->SetPressed(true);
    }
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    auto* b = dynamic_cast<CButton*>(Ctl());
    if (!b || !b->IsPressed()) return;
    b->SetPressed(false);
    if (rect().contains(e->position().toPoint())) b->UserClick();
  }

 private:
  CDialog& dlg_;
  int id_;
};

// The row of a tab control: tabs of the row's height (the pages below start
// where the model's AdjustRect says), scroll buttons when they do not fit.
class TabRow : public QTabBar {
 public:
  explicit TabRow(QWidget* parent) : QTabBar(parent) {
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    setDrawBase(false);
  }

 protected:
  QSize tabSizeHint(int index) const override { return QSize(QTabBar::tabSizeHint(index).width(), plat::TabRowHeight()); }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

// A tab control: its row of tabs on top and the frame of the page area; the
// pages are windows of their own laid over the frame.
class TabControlWidget : public QWidget {
 public:
  explicit TabControlWidget(QWidget* parent) : QWidget(parent), row_(new TabRow(this)) { setFocusProxy(row_); }
  QTabBar* Row() const { return row_; }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    row_->setGeometry(0, 0, width(), plat::TabRowHeight());
  }
  void paintEvent(QPaintEvent*) override {
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, plat::TabRowHeight() - 1, width(), height() - plat::TabRowHeight() + 1);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = row_->size();
    frame.tabBarRect = row_->geometry();
    frame.selectedTabRect = row_->tabRect(row_->currentIndex());
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
  }

 private:
  TabRow* row_;
};

// Gives the tabs the control's items and selection; tabs are touched only
// where they differ (the row may be inside its own click).
void SyncTabRow(QTabBar* row, const CTabCtrl& m) {
  const QSignalBlocker block(row);
  for (int i = 0; i < m.GetItemCount(); ++i) {
    const QString text = Q(m.GetItemText(i));
    if (i >= row->count()) row->addTab(text);
    else if (row->tabText(i) != text) row->setTabText(i, text);
  }
  while (row->count() > m.GetItemCount()) row->removeTab(row->count() - 1);
  if (row->currentIndex() != m.GetCurSel() && m.GetCurSel() >= 0) row->setCurrentIndex(m.GetCurSel());
}

// A scroll bar whose position is the control's: what the person does goes to
// the control (and so to the dialog), which decides where the thumb stays.
// The wheel over it is the dialog's business, as over any control.
class ScrollBarWidget : public QScrollBar {
 public:
  ScrollBarWidget(std::function<CScrollBar*()> control, QWidget* parent)
      : QScrollBar(Qt::Vertical, parent), control_(std::move(control)) {
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { OnAction(action); });
  }
  // The range, page and position of the control.
  void Follow(const CScrollBar& m) {
    const QSignalBlocker block(this);
    SCROLLINFO si;
    m.GetScrollInfo(&si, SIF_ALL);
    setRange(si.nMin, m.GetScrollLimit());
    setPageStep(std::max(1, static_cast<int>(si.nPage)));
    setValue(si.nPos);
  }

 protected:
  void wheelEvent(QWheelEvent* e) override { e->ignore(); }

 private:
  void OnAction(int action) {
    CScrollBar* c = control_();
    if (!c) return;
    UINT code = SB_ENDSCROLL;
    switch (action) {
      case SliderSingleStepAdd: code = SB_LINEDOWN; break;
      case SliderSingleStepSub: code = SB_LINEUP; break;
      case SliderPageStepAdd: code = SB_PAGEDOWN; break;
      case SliderPageStepSub: code = SB_PAGEUP; break;
      case SliderToMinimum: code = SB_TOP; break;
      case SliderToMaximum: code = SB_BOTTOM; break;
      case SliderMove: code = SB_THUMBTRACK; break;
      default: return;
    }
    c->UserScroll(code, sliderPosition());
    // The slider ends where the control says, not where the action would take it.
    if (CScrollBar* after = control_()) setSliderPosition(after->GetScrollPos());
  }
  std::function<CScrollBar*()> control_;
};

class DialogWindow;

// Keeps one widget in step with its control.
class ControlPeer : public WindowPeer {
 public:
  ControlPeer(CControl& ctl, QWidget* w) : w_(w) { Sync(ctl); }
  void Changed(CWnd& wnd, Change what) override {
    auto* ctl = dynamic_cast<CControl*>(&wnd);
    if (!ctl || !w_) return;
    if (what == Change::Focus) {
      if (!w_->hasFocus()) w_->setFocus();
      return;
    }
    Sync(*ctl);
  }
  QWidget* Widget() const { return w_; }

 private:
  void Sync(CControl& ctl) {
    const QSignalBlocker block(w_);
    CRect rc;
    ctl.GetWindowRect(&rc);
    if (CWnd* p = ctl.GetParent()) p->ScreenToClient(&rc);
    // A combo box's template height is that of its dropped list: the box
    // itself keeps its own height.
    const int height = qobject_cast<QComboBox*>(w_) ? std::min(rc.Height(), w_->sizeHint().height()) : rc.Height();
    w_->setGeometry(rc.left, rc.top, rc.Width(), height);
    w_->setEnabled(ctl.IsWindowEnabled());
    w_->setVisible(ctl.IsWindowVisible());
    w_->setToolTip(Q(ctl.GetToolTipText()));
    const QString text = Q(ctl.GetWindowText());
    if (auto* l = dynamic_cast<CZ_Label*>(&ctl)) {
      static_cast<QLabel*>(w_)->setText(LabelHtml(*l));
    } else if (auto* label = dynamic_cast<QLabel*>(w_)) {
      SetStaticText(*label, ctl.GetWindowText());
    } else if (auto* e = dynamic_cast<QLineEdit*>(w_)) {
      if (e->text() != text) e->setText(text);
      e->setReadOnly(ctl.GetStyle() & ES_READONLY);
    } else if (auto* m = dynamic_cast<QPlainTextEdit*>(w_)) {
      // The control's lines end in CR LF, the widget's in LF.
      QString lines = text;
      lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      if (m->toPlainText() != lines) m->setPlainText(lines);
      m->setReadOnly(ctl.GetStyle() & ES_READONLY);
    } else if (auto* g = dynamic_cast<QGroupBox*>(w_)) {
      g->setTitle(text);
    } else if (auto* b = dynamic_cast<QAbstractButton*>(w_)) {
      b->setText(text);
      if (auto* cb = dynamic_cast<CButton*>(&ctl); cb && b->isCheckable()) b->setChecked(cb->GetCheck() == BST_CHECKED);
    } else if (auto* combo = dynamic_cast<QComboBox*>(w_)) {
      auto& m = static_cast<CComboBox&>(ctl);
      combo->clear();
      for (int i = 0; i < m.GetCount(); ++i) combo->addItem(Q(m.GetLBText(i)));
      combo->setCurrentIndex(m.GetCurSel());
      if (combo->isEditable()) combo->setEditText(text);
    } else if (auto* list = dynamic_cast<QListWidget*>(w_)) {
      auto& m = static_cast<CListBox&>(ctl);
      list->clear();
      for (int i = 0; i < m.GetCount(); ++i) list->addItem(Q(m.GetText(i)));
      list->setCurrentRow(m.GetCurSel());
    } else if (auto* tabs = dynamic_cast<TabControlWidget*>(w_)) {
      SyncTabRow(tabs->Row(), static_cast<CTabCtrl&>(ctl));
    } else if (auto* sb = dynamic_cast<ScrollBarWidget*>(w_)) {
      sb->Follow(static_cast<CScrollBar&>(ctl));
    } else if (auto* bar = dynamic_cast<QProgressBar*>(w_)) {
      auto& m = static_cast<CProgressBar&>(ctl);
      int lo, hi;
      m.GetRange(lo, hi);
      bar->setRange(lo, hi);
      bar->setValue(m.GetPos());
    }
    if (!RefreshGridWidget(w_)) w_->update();
  }
  QWidget* w_;
};

// Follows the focus of the widgets into the model.
class FocusFilter : public QObject {
 public:
  FocusFilter(CDialog& dlg, int id, QObject* parent) : QObject(parent), dlg_(dlg), id_(id) {}
  bool eventFilter(QObject*, QEvent* e) override {
    // The numeric pad's "*" goes to the dialog first (edits that fill
    // themselves from the ground line with it).
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Asterisk && (k->modifiers() & Qt::KeypadModifier))
        if (CWnd* w = dlg_.GetDlgItem(id_); w && dlg_.UserControlKey(w, VK_MULTIPLY)) return true;
    }
    if (e->type() == QEvent::FocusIn)
      if (CWnd* w = dlg_.GetDlgItem(id_); w && dlg_.GetFocus() != w) w->SetFocus();
    return false;
  }

 private:
  CDialog& dlg_;
  int id_;
};

struct DialogState;

// The window of a dialog: Enter and Escape go to the dialog's model.
class DialogWindow : public QDialog {
 public:
  DialogWindow(CDialog& dlg, QWidget* parent) : QDialog(parent), dlg_(dlg) { setMouseTracking(true); }
  // A modeless dialog may be destroyed by its own Cancel or Enter: nothing
  // of it is touched afterwards.
  void reject() override {
    const QPointer<DialogWindow> alive(this);
    dlg_.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    if (alive) Finish();
  }
  void accept() override { Finish(); }
  CDialog& Dialog() { return dlg_; }
  bool sizing = false;
  void Finish() {
    if (dlg_.HasEnded()) QDialog::done(dlg_.Result());
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      const QPointer<DialogWindow> alive(this);
      dlg_.UserEnterKey();
      if (alive) Finish();
      return;
    }
    QDialog::keyPressEvent(e);
  }
  // A move over the dialog's own area (not a control's) goes to the dialog.
  void mouseMoveEvent(QMouseEvent* e) override {
    if (dlg_.HandlesMessage(CDialog::WM_MOUSEMOVE))
      dlg_.SendMessage(CDialog::WM_MOUSEMOVE, 0, MAKELPARAM(e->position().toPoint().x(), e->position().toPoint().y()));
    QDialog::mouseMoveEvent(e);
  }
  // The wheel goes to the dialog as WM_MOUSEWHEEL with the point on the model's screen.
  void wheelEvent(QWheelEvent* e) override {
    CPoint pt(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    dlg_.ClientToScreen(&pt);
    const short delta = static_cast<short>(std::clamp(e->angleDelta().y(), -32768, 32767));
    if (delta == 0) return QDialog::wheelEvent(e);
    dlg_.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<unsigned short>(delta)), MAKELPARAM(pt.x, pt.y));
  }
  void resizeEvent(QResizeEvent* e) override {
    QDialog::resizeEvent(e);
    CRect rc;
    dlg_.GetClientRect(&rc);
    if (sizing || (rc.Width() == width() && rc.Height() == height())) return;
    sizing = true;
    const CSize taken = dlg_.UserResize(width(), height());
    if (taken.cx != width() || taken.cy != height()) resize(taken.cx, taken.cy);
    sizing = false;
  }

 private:
  CDialog& dlg_;
};

// A page inside another dialog: a right click (or the menu key) on it or on
// a control that leaves it goes to the page as WM_CONTEXTMENU with the screen
// point, (-1, -1) from the keyboard.
class PageWidget : public QWidget {
 public:
  PageWidget(CDialog& dlg, QWidget* parent) : QWidget(parent), dlg_(dlg) { setMouseTracking(true); }

 protected:
  void mouseMoveEvent(QMouseEvent* e) override {
    if (dlg_.HandlesMessage(CDialog::WM_MOUSEMOVE))
      dlg_.SendMessage(CDialog::WM_MOUSEMOVE, 0, MAKELPARAM(e->position().toPoint().x(), e->position().toPoint().y()));
    QWidget::mouseMoveEvent(e);
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    const bool keyboard = e->reason() == QContextMenuEvent::Keyboard;
    const int x = keyboard ? -1 : e->globalPos().x(), y = keyboard ? -1 : e->globalPos().y();
    dlg_.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(x, y));
  }

 private:
  CDialog& dlg_;
};

// The first widget of a window that takes the focus with the Tab key.
QWidget* FirstTabStop(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>())
    if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled() && w->isVisibleTo(window)) return w;
  return nullptr;
}

struct DialogState : WindowPeer {
  QPointer<QWidget> window;  // owned unless it is a page inside another window
  bool ownsWindow = true;
  std::vector<std::unique_ptr<ControlPeer>> peers;
  CDialog* dlg = nullptr;
  void Changed(CWnd& wnd, Change what) override {
    if (!window) return;
    if (what == Change::Focus) {
      // A page that takes the focus passes it to its own control, else to its first tab stop.
      CWnd* f = dlg->GetFocus();
      if (WindowPeer* p = f ? f->GetPeer() : nullptr) p->Changed(*f, Change::Focus);
      else if (QWidget* first = FirstTabStop(window)) first->setFocus();
      return;
    }
    if (what == Change::Text) window->setWindowTitle(Q(wnd.GetWindowText()));
    if (what == Change::Show) {
      if (auto* d = dynamic_cast<DialogWindow*>(window.data()); d && dlg->HasEnded()) d->Finish();
      else window->setVisible(wnd.IsWindowVisible());
    }
    if (what == Change::Place) {
      CRect rc;
      wnd.GetWindowRect(&rc);
      if (CWnd* p = wnd.GetParent()) p->ScreenToClient(&rc);
      if (ownsWindow) window->resize(rc.Width(), rc.Height());
      else window->setGeometry(rc.left, rc.top, rc.Width(), rc.Height());
    }
    if (what == Change::Redraw) window->update();
  }
  ~DialogState() override {
    if (dlg) dlg->SetPeer(nullptr);
    peers.clear();
    if (ownsWindow) delete window.data();
  }
};

QWidget* MakeWidget(CDialog& dlg, CControl& ctl, QWidget* parent) {
  const int id = ctl.GetDlgCtrlID();
  auto control = [&dlg, id]() { return dynamic_cast<CControl*>(dlg.GetDlgItem(id)); };
  if (ctl.IsOwnerDrawn()) return new OwnerDrawWidget(dlg, ctl, parent);
  switch (ctl.Kind()) {
    case CtlKind::Static:
    case CtlKind::Picture: {
      auto* l = new QLabel(parent);
      if (ctl.GetStyle() & SS_CENTER) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      if (ctl.GetStyle() & SS_RIGHT) l->setAlignment(Qt::AlignRight | Qt::AlignTop);
      if (ctl.GetStyle() & SS_SUNKEN) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      l->setWordWrap(true);
      return l;
    }
    case CtlKind::Label: {
      auto* l = new QLabel(parent);
      l->setTextFormat(Qt::RichText);
      return l;
    }
    case CtlKind::GroupBox: return new FramedGroupBox(parent);
    case CtlKind::CheckBox:
    case CtlKind::RadioButton: {
      QAbstractButton* b = ctl.Kind() == CtlKind::CheckBox ? static_cast<QAbstractButton*>(new QCheckBox(parent))
                                                           : new QRadioButton(parent);
      b->setAutoExclusive(false);
      QObject::connect(b, &QAbstractButton::clicked, [control, b] {
        auto* c = dynamic_cast<CButton*>(control());
        if (!c) return;
        c->UserClick();
        b->setChecked(c->GetCheck() == BST_CHECKED);
      });
      return b;
    }
    case CtlKind::Edit:
      if (ctl.GetStyle() & ES_MULTILINE) {
        // A multi-line edit: lines wrapped at the edge, a vertical scroll bar.
        auto* m = new QPlainTextEdit(parent);
        m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        QObject::connect(m, &QPlainTextEdit::textChanged, [control, m] {
          QString t = m->toPlainText();
          t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
          if (auto* ed = dynamic_cast<CEdit*>(control())) ed->UserType(C(t));
        });
        return m;
      }
      [[fallthrough]];
    case CtlKind::NumEdit: {
      auto* e = new QLineEdit(parent);
      if (ctl.Kind() == CtlKind::NumEdit || (ctl.GetStyle() & ES_RIGHT)) e->setAlignment(Qt::AlignRight);
      QObject::connect(e, &QLineEdit::textEdited, [control, e](const QString& t) {
        CControl* c = control();
        bool ok = false;
        auto* z = dynamic_cast<CZ_Edit*>(c);
        if (z) ok = z->UserType(C(t));
        else if (auto* ed = dynamic_cast<CEdit*>(c)) ok = ed->UserType(C(t));
        // A number on its way ("4" of 45 in 10-80, a lone sign) stays shown;
        // it is checked when the edit is left.
        if (z && !ok && IsUnfinishedNumber(*z, C(t))) return;
        // A refused or replaced text: the edit shows what the control holds,
        // and a refused number is told why (after the text is given back, so
        // that the focus the message takes finds nothing left to check).
        if (c && (!ok || C(t) != c->GetWindowText())) {
          const QSignalBlocker block(e);
          e->setText(Q(c->GetWindowText()));
        }
        if (z && !ok) plat::TellRefusedNumber(*z, C(t));
      });
      if (ctl.Kind() == CtlKind::NumEdit)
        QObject::connect(e, &QLineEdit::editingFinished, [control, e] {
          auto* z = dynamic_cast<CZ_Edit*>(control());
          if (!z || C(e->text()) == z->GetWindowText()) return;
          // What was left unfinished is taken now, or given back and told why.
          const CString typed = C(e->text());
          const bool ok = z->UserType(typed);
          if (!ok || typed != z->GetWindowText()) {
            const QSignalBlocker block(e);
            e->setText(Q(z->GetWindowText()));
          }
          if (!ok) plat::TellRefusedNumber(*z, typed);
        });
      return e;
    }
    case CtlKind::ComboList:
    case CtlKind::ComboEdit: {
      auto* cb = new QComboBox(parent);
      cb->setEditable(ctl.Kind() == CtlKind::ComboEdit);
      QObject::connect(cb, &QComboBox::activated, [control](int i) {
        if (auto* c = dynamic_cast<CComboBox*>(control())) c->UserSelect(i);
      });
      if (cb->isEditable())
        QObject::connect(cb, &QComboBox::editTextChanged, [control](const QString& t) {
          if (auto* c = dynamic_cast<CComboBox*>(control())) c->UserType(C(t));
        });
      return cb;
    }
    case CtlKind::ListBox: {
      auto* l = new QListWidget(parent);
      QObject::connect(l, &QListWidget::currentRowChanged, [control](int i) {
        if (auto* c = dynamic_cast<CListBox*>(control()); c && c->GetCurSel() != i) c->UserSelect(i);
      });
      QObject::connect(l, &QListWidget::itemDoubleClicked, [control, l](QListWidgetItem* it) {
        if (auto* c = dynamic_cast<CListBox*>(control())) c->UserDoubleClick(l->row(it));
      });
      return l;
    }
    case CtlKind::Tab: {
      auto* t = new TabControlWidget(parent);
      QObject::connect(t->Row(), &QTabBar::currentChanged, [control](int i) {
        if (auto* c = dynamic_cast<CTabCtrl*>(control()); c && c->GetCurSel() != i) c->UserSelect(i);
      });
      return t;
    }
    case CtlKind::Spin: {
      auto* w = new QWidget(parent);
      auto* up = new QToolButton(w);
      auto* down = new QToolButton(w);
      up->setArrowType(Qt::UpArrow);
      down->setArrowType(Qt::DownArrow);
      CRect rc;
      ctl.GetClientRect(&rc);
      up->setGeometry(0, 0, rc.Width(), rc.Height() / 2);
      down->setGeometry(0, rc.Height() / 2, rc.Width(), rc.Height() - rc.Height() / 2);
      QObject::connect(up, &QToolButton::clicked, [control] {
        if (auto* c = dynamic_cast<CSpinButtonCtrl*>(control())) c->UserStep(1);
      });
      QObject::connect(down, &QToolButton::clicked, [control] {
        if (auto* c = dynamic_cast<CSpinButtonCtrl*>(control())) c->UserStep(-1);
      });
      return w;
    }
    case CtlKind::Progress: return new QProgressBar(parent);
    case CtlKind::ScrollBar:
      return new ScrollBarWidget([control] { return dynamic_cast<CScrollBar*>(control()); }, parent);
    case CtlKind::Grid: return MakeGridWidget(dlg, ctl, parent);
    default: {
      auto* b = new QPushButton(parent);
      b->setAutoDefault(false);
      b->setDefault(ctl.Kind() == CtlKind::DefPushButton);
      QObject::connect(b, &QPushButton::clicked, [control] {
        if (auto* c = dynamic_cast<CButton*>(control())) c->UserClick();
      });
      return b;
    }
  }
}

DialogState* State(CDialog& dlg) { return static_cast<DialogState*>(dlg.BackendData().get()); }

void ApplyBackground(CDialog& dlg, QWidget* w, CWnd* ctl) {
  COLORREF bg;
  if (!dlg.OnCtlColor(ctl, &bg)) return;
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, ToQColor(bg));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// Builds the widgets of a dialog (and of its pages) into window.
void Populate(CDialog& dlg, QWidget* window, DialogState& st) {
  ApplyBackground(dlg, window, nullptr);
  // Group boxes first, so they lie under the controls they frame.
  std::vector<CControl*> order;
  for (CControl* c : dlg.Controls())
    if (c->Kind() == CtlKind::GroupBox) order.push_back(c);
  for (CControl* c : dlg.Controls())
    if (c->Kind() != CtlKind::GroupBox) order.push_back(c);
  for (CControl* c : order) {
    QWidget* w = MakeWidget(dlg, *c, window);
    w->setFont(QApplication::font());
    if (c->Kind() == CtlKind::Static) ApplyBackground(dlg, w, c);
    w->installEventFilter(new FocusFilter(dlg, c->GetDlgCtrlID(), w));
    if (QWidget* proxy = w->focusProxy()) proxy->installEventFilter(new FocusFilter(dlg, c->GetDlgCtrlID(), proxy));
    auto peer = std::make_unique<ControlPeer>(*c, w);
    c->SetPeer(peer.get());
    st.peers.push_back(std::move(peer));
  }
}

void BuildPage(CDialog& page, QWidget* host);

// Where a page's widget goes: into the control it lies in (which clips it),
// else into its dialog's window.
QWidget* PageHost(CDialog& page, QWidget* window) {
  if (auto* ctl = dynamic_cast<CControl*>(page.GetParent()))
    if (auto* peer = dynamic_cast<ControlPeer*>(ctl->GetPeer())) return peer->Widget();
  return window;
}

// Builds the window of a dialog (a page's inside its host); a window of its
// own is shown only when asked, a page as its model says.
DialogState& Build(CDialog& dlg, QWidget* host, bool show) {
  auto st = std::make_shared<DialogState>();
  st->dlg = &dlg;
  CRect rc;
  dlg.GetClientRect(&rc);
  if (host) {
    st->window = new PageWidget(dlg, host);
    st->ownsWindow = false;
    CRect wr;
    dlg.GetWindowRect(&wr);
    if (CWnd* p = dlg.GetParent()) p->ScreenToClient(&wr);
    st->window->setGeometry(wr.left, wr.top, rc.Width(), rc.Height());
  } else {
    auto* w = new DialogWindow(dlg, nullptr);
    w->setWindowTitle(Q(dlg.GetWindowText()));
    if (dlg.GetTemplate() && (dlg.GetTemplate()->style & DS_RESIZE)) {
      const MINMAXINFO mmi = dlg.GetMinMaxInfo();
      w->resize(rc.Width(), rc.Height());
      w->setMinimumSize(mmi.ptMinTrackSize.x, mmi.ptMinTrackSize.y);
      w->setMaximumSize(std::min(mmi.ptMaxTrackSize.x, QWIDGETSIZE_MAX), std::min(mmi.ptMaxTrackSize.y, QWIDGETSIZE_MAX));
    } else {
      w->setFixedSize(rc.Width(), rc.Height());
    }
    st->window = w;
  }
  Populate(dlg, st->window, *st);
  dlg.SetPeer(st.get());
  dlg.SetBackendData(st);
  for (CDialog* page : dlg.Children()) BuildPage(*page, PageHost(*page, st->window));
  if (host) st->window->setVisible(dlg.IsWindowVisible());
  else if (show) st->window->show();
  if (CWnd* f = dlg.GetFocus())
    if (WindowPeer* p = f->GetPeer()) p->Changed(*f, WindowPeer::Change::Focus);
  return *st;
}

void BuildPage(CDialog& page, QWidget* host) {
  if (!page.BackendData()) Build(page, host, false);
}

// The window a new modal dialog belongs to: the modal dialog running now,
// else the modeless dialog it is opened from (which stays where it is, under
// it, rather than go behind the main window the window manager raises with
// the dialog), else the main window, else the window in front.
QWidget* ModalOwner() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (auto* modeless = dynamic_cast<DialogWindow*>(QApplication::activeWindow()); modeless && modeless->isVisible())
    return modeless;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
  return QApplication::activeWindow();
}
}  // namespace

void QtDesktop::RunModal(CDialog& dlg) {
  DialogState& st = Build(dlg, nullptr, false);
  auto* w = static_cast<DialogWindow*>(st.window.data());
  // Modal to the whole program, the menus, bars and views of the main window
  // included, from before it shows (showing first would leave it modeless).
  if (QWidget* owner = ModalOwner()) w->setParent(owner, w->windowFlags());
  w->setWindowModality(Qt::ApplicationModal);
  if (!dlg.HasEnded()) w->exec();
  if (!dlg.HasEnded()) dlg.EndDialog(IDCANCEL);
  for (CDialog* page : dlg.Children()) page->SetBackendData(nullptr);
  dlg.SetBackendData(nullptr);
}

void QtDesktop::ShowModeless(CDialog& dlg) {
  if (dlg.BackendData()) return;
  // A page is built into its owner's window, now or when the owner's is built.
  if (CDialog* owner = dlg.OwnerDialog()) {
    if (State(*owner)) BuildPage(dlg, PageHost(dlg, State(*owner)->window));
    return;
  }
  DialogState& st = Build(dlg, nullptr, false);
  // Opened from a modal dialog, it belongs to that dialog (which would block it otherwise).
  if (QWidget* modal = QApplication::activeModalWidget()) st.window->setParent(modal, st.window->windowFlags());
  st.window->show();
}

void QtDesktop::DestroyModeless(CDialog& dlg) {
  for (CDialog* page : dlg.Children()) page->SetBackendData(nullptr);
  dlg.SetBackendData(nullptr);
}

QWidget* DialogWidget(CDialog& dlg) {
  DialogState* st = State(dlg);
  return st ? st->window : nullptr;
}

CDialog* WindowDialog(QWidget* window) {
  auto* w = dynamic_cast<DialogWindow*>(window);
  return w ? &w->Dialog() : nullptr;
}

QWidget* ControlWidget(CDialog& dlg, int id) {
  CWnd* w = dlg.GetDlgItem(id);
  auto* peer = w ? dynamic_cast<ControlPeer*>(w->GetPeer()) : nullptr;
  return peer ? peer->Widget() : nullptr;
}

QWidget* ControlWidget(CControl& ctl) {
  auto* peer = dynamic_cast<ControlPeer*>(ctl.GetPeer());
  return peer ? peer->Widget() : nullptr;
}

QImage GrabDialog(CDialog& dlg) {
  if (!State(dlg)) Build(dlg, nullptr, false);
  QWidget* w = State(dlg)->window;
  w->show();
  QCoreApplication::processEvents();
  return w->grab().toImage();
}
}  // namespace plat::qt

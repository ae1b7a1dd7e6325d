#include "platform/qt/qt_ui.h"

#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QStatusBar>
#include <QPushButton>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/core/clock.h"
#include "platform/core/command_prompts.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/controls.h"
#include "platform/core/cp932.h"
#include "platform/core/dialog_template.h"
#include "platform/core/frame_wnd.h"
#include "platform/core/long_work.h"
#include "platform/qt/guarded_application.h"
#include "platform/qt/file_dialog_view.h"
#include "platform/qt/qt_program_run.h"
#include "platform/core/popup_menu.h"
#include "platform/qt/qt_dc.h"

#include <QPainter>
#include <QPaintEvent>

namespace plat::qt {

LRESULT QtMainWindow::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Only the latest messages are kept: the program runs for hours.
  if (messages_.size() >= 1024) messages_.erase(messages_.begin(), messages_.begin() + 512);
  messages_.push_back({message, wParam, lParam, false});
  return handler_ ? handler_(message, wParam, lParam) : 0;
}

void QtMainWindow::SetWidget(QWidget* frame) { frame_ = frame; }

void QtMainWindow::GetWindowRect(CRect* rc) const {
  if (!frame_) {
    CWnd::GetWindowRect(rc);
    return;
  }
  const QRect g = frame_->frameGeometry();
  *rc = CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
}

BOOL QtMainWindow::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  messages_.push_back({message, wParam, lParam, true});
  // One queue: the frame's, which holds a post while a long work runs.
  if (frameWnd_) return frameWnd_->PostMessage(message, wParam, lParam);
  if (handler_) {
    auto h = handler_;
    QMetaObject::invokeMethod(qApp, [h, message, wParam, lParam] { h(message, wParam, lParam); }, Qt::QueuedConnection);
  }
  return TRUE;
}

int MessageBoxTitleWidth(const QString& title) {
  // The title bar's bold face, and the window manager's icon and three
  // buttons beside the text.
  QFont bold = QApplication::font();
  bold.setBold(true);
  constexpr int kTitleBarExtras = 150;
  return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarExtras;
}

namespace {
// A message box at least as wide as its whole title needs: a short message
// never has its title ("KORVENTA Version13") cut short by the title bar. The
// box sizes itself to its contents again after it shows, so the width goes
// into its contents: an empty row as wide as the title, below the rest.
void KeepTitleWhole(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QMargins margins = grid->contentsMargins();
  const int width = MessageBoxTitleWidth(box.windowTitle()) - margins.left() - margins.right();
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}
}  // namespace

int QtUi::MessageBox(const CString& text, const CString& caption, UINT type) {
  QMessageBox box;
  box.setWindowTitle(QString::fromUtf8((caption.IsEmpty() ? AppTitle() : caption).c_str()));
  box.setText(QString::fromUtf8(text.c_str()));
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon);
  }
  struct Button {
    int id;
    const char* text;
    QMessageBox::ButtonRole role;
  };
  std::vector<Button> buttons;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {{IDOK, "OK", QMessageBox::AcceptRole}, {IDCANCEL, "キャンセル", QMessageBox::RejectRole}}; break;
    case MB_YESNOCANCEL:
      buttons = {{IDYES, "はい(&Y)", QMessageBox::YesRole}, {IDNO, "いいえ(&N)", QMessageBox::NoRole},
                 {IDCANCEL, "キャンセル", QMessageBox::RejectRole}};
      break;
    case MB_YESNO: buttons = {{IDYES, "はい(&Y)", QMessageBox::YesRole}, {IDNO, "いいえ(&N)", QMessageBox::NoRole}}; break;
    case MB_RETRYCANCEL: buttons = {{IDRETRY, "再試行(&R)", QMessageBox::AcceptRole}, {IDCANCEL, "キャンセル", QMessageBox::RejectRole}}; break;
    case MB_ABORTRETRYIGNORE:
      buttons = {{IDABORT, "中止(&A)", QMessageBox::RejectRole}, {IDRETRY, "再試行(&R)", QMessageBox::AcceptRole},
                 {IDIGNORE, "無視(&I)", QMessageBox::AcceptRole}};
      break;
    default: buttons = {{IDOK, "OK", QMessageBox::AcceptRole}};
  }
  std::vector<QAbstractButton*> made;
  for (const Button& b : buttons) made.push_back(box.addButton(QString::fromUtf8(b.text), b.role));
  const size_t def = (type & MB_DEFMASK) >> 8;
  box.setDefaultButton(static_cast<QPushButton*>(made[def < made.size() ? def : 0]));
  KeepTitleWhole(box);
  box.exec();
  for (size_t i = 0; i < made.size(); ++i)
    if (box.clickedButton() == made[i]) return buttons[i].id;
  // Closed with Escape or the window's close box: Cancel when offered, else the first.
  for (const Button& b : buttons)
    if (b.id == IDCANCEL) return IDCANCEL;
  return buttons.size() == 1 ? buttons[0].id : IDNO;
}

void QtUi::BeginWaitCursor() {
  if (waitDepth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtUi::EndWaitCursor() {
  if (waitDepth_ > 0 && --waitDepth_ == 0) QApplication::restoreOverrideCursor();
}

void QtUi::SetClipboardBytes(const std::string& cp932) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(Cp932ToUtf8(cp932)));
}

std::string QtUi::ClipboardBytes() const {
  return Utf8ToCp932(KeepCp932(CString(QGuiApplication::clipboard()->text().toStdString())).str());
}

void QtUi::PumpMessages() {
  const plat::LongWorkEvents events;
  // While a long work runs, the person's input reaches only the work's own
  // windows (WorkInput eats the rest): nothing of it waits in the queue to
  // run after the work.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtUi::LongWorkBegins() {
  if (workInput_) workInput_->Begin();
}

void QtUi::DropHeldInput() {
  // What is eaten now is refused as in the work's own pumps.
  const plat::LongWorkEvents events;
  if (workInput_) workInput_->End();
}

void QtUi::PollMessages() {
  const double now = plat::SteadySeconds();
  if (polled_ && now - lastPoll_ < kPollSeconds && now >= lastPoll_) return;
  polled_ = true;
  lastPoll_ = now;
  PumpMessages();
}

void QtUi::PostQuitMessage(int exitCode) {
  quit_ = true;
  QMetaObject::invokeMethod(qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

namespace {
// The progress window stays while its work runs: its close box (and
// Alt+F4) does nothing; the cancel button is the way to stop.
class ProgressWidget : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

// The window of a long calculation: bar, remaining time, percentage, cancel.
class QtProgressWindow : public ProgressWindow {
 public:
  explicit QtProgressWindow(std::function<void()> onCancel) : onCancel_(std::move(onCancel)) {}
  ~QtProgressWindow() override { Destroy(); }
  void Create(const CRect& normal) override {
    // Started from a modal dialog, it belongs to that dialog. It is modal
    // itself: while the work runs, its cancel button alone takes input.
    w_ = new ProgressWidget(QApplication::activeModalWidget(), Qt::Tool | Qt::WindowTitleHint);
    w_->setWindowModality(Qt::ApplicationModal);
    w_->setWindowTitle(QString::fromUtf8("計算中"));
    auto* v = new QVBoxLayout(w_);
    bar_ = new QProgressBar;
    bar_->setTextVisible(false);
    time_ = new QLabel;
    percent_ = new QLabel;
    // Room for any percentage from the start, flush right under the bar's end.
    percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    percent_->setMinimumWidth(percent_->fontMetrics().horizontalAdvance(QStringLiteral("1000%")));
    auto* row = new QHBoxLayout;
    row->addWidget(time_);
    row->addStretch();
    row->addWidget(percent_);
    cancel_ = new QPushButton(QString::fromUtf8("キャンセル"));
    auto* cancel = cancel_;
    QObject::connect(cancel, &QPushButton::clicked, [this] {
      // The work's stop: what it asks is the work's own.
      const plat::LongWorkOwnCode own;
      if (onCancel_) onCancel_();
    });
    v->addWidget(bar_);
    v->addLayout(row);
    v->addWidget(cancel, 0, Qt::AlignHCenter);
    if (!normal.IsRectEmpty()) MoveWindow(normal);
    else w_->resize(310, 110);
  }
  // The rectangle's top-left corner is the window's frame's (its title bar
  // included, where the window manager puts one), its size the window's own:
  // a window put at the main window's corner shows its title bar there.
  void GetWindowRect(CRect* rc) const override {
    if (!w_) return;
    *rc = CRect(w_->x(), w_->y(), w_->x() + w_->width(), w_->y() + w_->height());
  }
  void MoveWindow(const CRect& rc) override {
    if (!w_) return;
    w_->resize(rc.Width(), rc.Height());
    w_->move(rc.left, rc.top);
  }
  void ShowWindow(bool show) override {
    if (!w_) return;
    w_->setVisible(show);
    shown_.Set(show);
  }
  void SetBarRange(int upper) override {
    if (w_ && bar_) bar_->setRange(0, upper);
  }
  void SetBarPos(int pos) override {
    if (w_ && bar_) bar_->setValue(pos);
  }
  // The bar paints itself as soon as it moves; a text that changed is
  // painted at once too, at the width it needs (the layout is brought up to
  // date first), so the percentage on the screen is always the bar's and
  // whole, not what the calculation last let the events show.
  void SetTexts(const CString& timeText, const CString& percentText) override {
    if (!w_) return;
    QLabel* changed[2] = {};
    int n = 0;
    for (auto [label, text] : {std::pair{time_, &timeText}, std::pair{percent_, &percentText}}) {
      const QString q = QString::fromUtf8(text->c_str());
      if (label->text() == q) continue;
      label->setText(q);
      changed[n++] = label;
    }
    if (n == 0 || !w_->isVisible()) return;
    w_->layout()->activate();
    for (int i = 0; i < n; ++i) changed[i]->repaint();
  }
  void SetLabels(const CString& caption, const CString& cancelText) override {
    if (!w_) return;
    w_->setWindowTitle(QString::fromUtf8(caption.c_str()));
    cancel_->setText(QString::fromUtf8(cancelText.c_str()));
  }
  void Destroy() override {
    shown_.Set(false);
    delete w_.data();
    w_ = nullptr;
    bar_ = nullptr;
    cancel_ = nullptr;
  }

 private:
  std::function<void()> onCancel_;
  QPointer<QWidget> w_;
  plat::ShownStopMark shown_;
  QProgressBar* bar_ = nullptr;
  QLabel* time_ = nullptr;
  QLabel* percent_ = nullptr;
  QPushButton* cancel_ = nullptr;
};
}  // namespace

std::unique_ptr<ProgressWindow> QtUi::CreateProgressWindow(std::function<void()> onCancel) {
  return std::make_unique<QtProgressWindow>(std::move(onCancel));
}

// ---- Common dialogs and the shell ----

namespace {
// One filter of the file dialog: its name and, last in parentheses, its
// patterns separated by blanks (where Qt reads them). A name that already
// ends with its patterns in parentheses, as the program's filters are
// written ("… ファイル (*.tl13)"), keeps them once.
QString FileDialogFilter(const CString& name, const CString& pattern) {
  const auto blanks = [](QString s) { return s.replace(';', ' ').simplified(); };
  const QString patterns = blanks(QString::fromUtf8(pattern.c_str()));
  QString label = QString::fromUtf8(name.c_str()).trimmed();
  const qsizetype open = label.lastIndexOf('(');
  if (label.endsWith(')') && open >= 0 && blanks(label.mid(open + 1, label.size() - open - 2)) == patterns)
    label = label.left(open).trimmed();
  return label.isEmpty() ? patterns : label + " (" + patterns + ")";
}
}  // namespace

bool QtDesktop::ChooseFile(FileChoice& choice) {
  QStringList filters;
  for (const auto& [name, pattern] : ParseFileFilter(choice.filter)) filters << FileDialogFilter(name, pattern);
  QFileDialog dlg(nullptr, QString::fromUtf8(choice.title.c_str()), QString::fromUtf8(choice.initialPath.c_str()),
                  filters.join(";;"));
  SetUpFileDialogView(dlg);
  dlg.setAcceptMode(choice.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dlg.setFileMode(choice.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The overwrite question is the program's own (CFileDialog), asked once.
  dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!choice.defaultExt.IsEmpty()) dlg.setDefaultSuffix(QString::fromUtf8(choice.defaultExt.c_str()));
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
  choice.path = CString(dlg.selectedFiles().first().toStdString());
  return true;
}

bool QtDesktop::ChooseColor(COLORREF& color) {
  const QColor c = QColorDialog::getColor(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
  if (!c.isValid()) return false;
  color = RGB(c.red(), c.green(), c.blue());
  return true;
}

namespace {
// A dialog's context menu as a Qt menu; the accelerator after the tab is shown beside the item.
// The status bar of the program's main window (null before it exists).
QStatusBar* MainStatusBar() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* main = qobject_cast<QMainWindow*>(w)) return main->statusBar();
  return nullptr;
}

class QtPopupMenus : public plat::PopupMenus {
 public:
  UINT Track(const std::vector<MenuItem>& items, CPoint screen) override {
    QMenu menu;
    std::vector<std::pair<QAction*, UINT>> actions;
    for (const MenuItem& it : items) {
      if (it.IsSeparator()) {
        menu.addSeparator();
        continue;
      }
      QAction* a = menu.addAction(QString::fromUtf8(it.Label().c_str()));
      if (!it.Accelerator().IsEmpty()) a->setShortcut(QKeySequence(QString::fromUtf8(it.Accelerator().c_str())));
      a->setStatusTip(QString::fromUtf8(plat::CommandStatusText(it.id).c_str()));
      a->setToolTip(QString::fromUtf8(plat::CommandTipText(it.id).c_str()));
      actions.push_back({a, it.id});
    }
    // The menu is a window of its own: its items' status texts go to the
    // main window's status bar by hand.
    QStatusBar* status = MainStatusBar();
    if (status) {
      QObject::connect(&menu, &QMenu::hovered, status, [status](QAction* a) { status->showMessage(a->statusTip()); });
      QObject::connect(&menu, &QMenu::aboutToHide, status, [status] { status->clearMessage(); });
    }
    QAction* chosen = menu.exec(QPoint(screen.x, screen.y));
    for (auto& [a, id] : actions)
      if (a == chosen) return id;
    return 0;
  }
};
QtPopupMenus g_qtPopups;
plat::PopupMenus* g_previousPopups = nullptr;
plat::qt::QtProgramRunner g_qtRunner;
plat::ProgramRunner* g_previousRunner = nullptr;
}  // namespace

bool QtDesktop::ChoosePrintSetup(PrintSetup& setup) {
  QPrinter printer;
  if (!setup.printer.IsEmpty()) printer.setPrinterName(QString::fromUtf8(setup.printer.c_str()));
  printer.setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPageSetupDialog dlg(&printer);
  if (dlg.exec() != QDialog::Accepted) return false;
  setup.printer = CString(printer.printerName().toStdString());
  setup.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  setup.paper = CString(printer.pageLayout().pageSize().name().toStdString());
  return true;
}

bool QtDesktop::OpenDocument(const CString& pathOrUrl) {
  const QString s = QString::fromUtf8(pathOrUrl.c_str());
  const QUrl url = s.contains("://") || s.startsWith("mailto:") ? QUrl(s) : QUrl::fromLocalFile(s);
  return QDesktopServices::openUrl(url);
}

bool QtDesktop::StartDetached(const CString& program, const std::vector<CString>& args) {
  QStringList list;
  for (const CString& a : args) list << QString::fromUtf8(a.c_str());
  return QProcess::startDetached(QString::fromUtf8(program.c_str()), list);
}

namespace {
class QtImage : public ImageSurface {
 public:
  QtImage(int w, int h, COLORREF fill) : dc_(w, h, fill) {}
  CDC& DC() override { return dc_; }
  CBitmap Bitmap() override { return dc_.ToBitmap(); }

 private:
  CQtImageDC dc_;
};
}  // namespace

std::unique_ptr<ImageSurface> QtDesktop::CreateImage(int width, int height, COLORREF fill) {
  return std::make_unique<QtImage>(width, height, fill);
}

// ---- Canvas ----

namespace {
class CanvasWidget : public QWidget {
 public:
  CanvasWidget(QWidget* parent, int w, int h) : QWidget(parent), dc_(w, h) { resize(w, h); }
  CQtImageDC& DC() { return dc_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, dc_.Image());
  }

 private:
  CQtImageDC dc_;
};

}  // namespace

QWidget* MakeCanvas(QWidget* parent, int width, int height) { return new CanvasWidget(parent, width, height); }

CQtImageDC* CanvasDC(QWidget* canvas) {
  auto* c = dynamic_cast<CanvasWidget*>(canvas);
  return c ? &c->DC() : nullptr;
}

// ---- Backend ----

Backend::Backend(int& argc, char** argv)
    : previousUi_(&plat::Ui()), previousDesktop_(&plat::Desktop()), previousPrinting_(&plat::Printing()),
      previousUnits_(plat::GetDialogBaseUnits()) {
  // What the program's code throws from an event is told there (GuardedApplication).
  if (!QApplication::instance()) app_ = std::make_unique<GuardedApplication>(argc, argv);
  QApplication::setFont(QFont(QString::fromUtf8("IPAPGothic"), 9));
  // Dialog units follow the face the dialogs are shown in.
  const QFontMetrics metrics(QApplication::font());
  plat::SetDialogBaseUnits(plat::BaseUnitsOfFont(
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")), metrics.height()));
  // Qt's own dialogs and buttons (file, print, colour) speak Japanese as the program does.
  translator_ = std::make_unique<QTranslator>();
  if (translator_->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator_.get());
  // Without a window manager nobody else gives a new window the keyboard.
  qApp->installEventFilter(&focus_);
  qApp->installEventFilter(&fileDialogs_);
  qApp->installEventFilter(&workInput_);
  ui_.SetWorkInput(&workInput_);
  plat::SetUi(&ui_);
  plat::SetDesktop(&desktop_);
  plat::SetPrinting(&printing_);
  g_previousPopups = &plat::Popups();
  plat::SetPopups(&g_qtPopups);
  g_previousRunner = &plat::Runner();
  plat::SetRunner(&g_qtRunner);
}

Backend::~Backend() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  if (qApp) qApp->removeEventFilter(&focus_);
  if (qApp) qApp->removeEventFilter(&fileDialogs_);
  if (qApp) qApp->removeEventFilter(&workInput_);
  ui_.SetWorkInput(nullptr);
  plat::SetDialogBaseUnits(previousUnits_);
  plat::SetUi(previousUi_);
  plat::SetDesktop(previousDesktop_);
  plat::SetPrinting(previousPrinting_);
  plat::SetPopups(g_previousPopups);
  plat::SetRunner(g_previousRunner);
}
}  // namespace plat::qt

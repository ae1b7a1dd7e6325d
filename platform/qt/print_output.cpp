/*
 * Sends a report job's pages to a PDF file, a printer or an image, and shows them in a preview
 * window. The three outputs share DrawOne, so a page is composed the same way whatever the device.
 * PrintJobWithDialog chooses between PrintJobOn and WritePrintJobPdfTelling by whether the dialog
 * gave a PDF file. PrintPreview keeps a reference to the job, which must outlive it, and renders
 * its current page again on each ShowPage.
 */
#include "platform/qt/print_output.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/core/print_job.h"
#include "platform/core/print_pages.h"
#include "platform/core/print_service.h"
#include "platform/qt/print_dialog.h"
#include "platform/qt/qt_dc.h"

namespace plat::qt {

namespace {

QString Q(const CString& s) { return QString::fromUtf8(s.c_str()); }

// Paper size of a page in millimetres (A4).
QSizeF PaperMm(const PrintPage& page) { return page.landscape ? QSizeF(297, 210) : QSizeF(210, 297); }

// Passes the page as both ends of the range, so the job draws just that one. An empty hook is
// allowed and adds no figures.
void DrawOne(CInsAll3& job, CDC* dc, int page, const PrintFigureHook& hook) {
  job.DrawPage(dc, page, page);
  if (hook) hook(dc, page);
  job.OnPrintEnd(dc);
}

}  // namespace

// Checks the range, draws the pages into a CQtPdfDC held in memory, and touches the target only in
// Close. A failure before that leaves an existing file as it was.
bool WritePrintJobPdf(CInsAll3& job, const CString& path, const PrintFigureHook& hook, CString* error, int from,
                      int to) {
  const int count = job.GetPageCount();
  if (count == 0) {
    if (error) *error = "印刷する頁がありません。";
    return false;
  }
  // With 5 pages, 0..0 becomes 1..5 and 4..9 becomes 4..5, while 7..9 becomes 7..5 and is refused
  // below. After this each page number is within the job, so GetPage can be dereferenced.
  if (from < 1) from = 1;
  if (to < 1 || to > count) to = count;
  if (from > to) {
    if (error) *error = "印刷する頁がありません。";
    return false;
  }
  const QSizeF first = PaperMm(*job.GetPage(from));
  CQtPdfDC pdf(path, first.width(), first.height(), 600);
  bool ok = pdf.IsOpen();
  if (ok) {
    const plat::PagesPrinted printed = plat::PrintPagesWithProgress(from, to, [&](int p) {
      // The first page exists once the document is open, with the size given to the constructor;
      // only later pages are started here, each with its own size.
      if (p > from) {
        const QSizeF size = PaperMm(*job.GetPage(p));
        if (!pdf.NewPage(size.width(), size.height())) return false;
      }
      DrawOne(job, &pdf, p, hook);
      return true;
    });
    // Stopped: the file is never finished, so nothing takes the target's place.
    if (printed == plat::PagesPrinted::kStopped) {
      // An empty error marks a stop rather than a failure; WritePrintJobPdfTelling relies on it to
      // stay quiet.
      if (error) *error = CString();
      return false;
    }
    ok = printed == plat::PagesPrinted::kAll;
  }
  // Close is skipped when a page failed, so an incomplete document never replaces the target.
  ok = ok && pdf.Close();
  if (!ok && error) {
    *error = "PDF ファイルを書けません: " + path.str();
    // The context has a reason only if closing failed; a failed page leaves just the path in the
    // message.
    if (!pdf.Error().IsEmpty()) *error += "\n" + pdf.Error();
  }
  return ok;
}

bool WritePrintJobPdfTelling(CInsAll3& job, const CString& path, const PrintFigureHook& hook, int from, int to) {
  CString error;
  if (WritePrintJobPdf(job, path, hook, &error, from, to)) return true;
  if (!error.IsEmpty()) plat::TellPrintNotStarted(error);  // a print stopped has been told
  return false;
}

bool PrintJobOn(QPrinter& printer, CInsAll3& job, const PrintFigureHook& hook, int from, int to) {
  const int count = job.GetPageCount();
  if (count == 0) return false;
  if (from < 1) from = 1;
  if (to < 1 || to > count) to = count;
  if (from > to) return false;
  printer.setFullPage(true);  // the page's origin is the paper's corner
  auto orient = [&](int p) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(job.GetPage(p)->landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  };
  // Paper and orientation are set before the painter begins, because that starts the first page.
  // Later pages do the same before newPage.
  orient(from);
  QPainter painter;
  if (!BeginOnPrinter(painter, printer)) return false;
  CQtDC dc(&painter, printer.resolution());
  dc.SetPrinting(true);
  const plat::PagesPrinted printed = plat::PrintPagesWithProgress(from, to, [&](int p) {
    if (p > from) {
      orient(p);
      if (!printer.newPage()) return false;
    }
    DrawOne(job, &dc, p, hook);
    return true;
  });
  if (printed == plat::PagesPrinted::kStopped) {
    // The pages already sent are withdrawn from the printer's queue.
    printer.abort();
    painter.end();
    return false;
  }
  const bool ended = painter.end();
  // A failed end counts as not printed, even when each page was drawn.
  return printed == plat::PagesPrinted::kAll && ended;
}

bool PrintJobWithDialog(CInsAll3& job, const PrintFigureHook& hook, QWidget* parent) {
  const int count = job.GetPageCount();
  if (count == 0) return false;
  QPrinter printer(QPrinter::HighResolution);
  if (!AskPrinter(printer, {"KORVENTA報告書", count}, parent)) return false;
  int from = 1, to = count;
  // Without a chosen range the whole job is printed. Numbers out of bounds are settled by the
  // function that receives them.
  if (printer.printRange() == QPrinter::PageRange) {
    from = printer.fromPage();
    to = printer.toPage();
  }
  const CString pdf = ChosenPdfFile(printer);
  // A PDF goes through the job's own PDF writer instead of the QPrinter, and so gets its page
  // sizes and its replace-at-the-end handling.
  if (pdf.IsEmpty()) return PrintJobOn(printer, job, hook, from, to);
  return WritePrintJobPdfTelling(job, pdf, hook, from, to);
}

// Gives a null image for a page the job doesn't have or a dpi of zero or less.
QImage RenderPrintPage(CInsAll3& job, int page, int dpi, const PrintFigureHook& hook) {
  const PrintPage* p = job.GetPage(page);
  if (!p || dpi <= 0) return QImage();
  // A twip is 1/1440 inch: 7200 twips at 96 dpi make 480 pixels. The division drops any fraction.
  const int w = p->WidthTwips() * dpi / 1440;
  const int h = p->HeightTwips() * dpi / 1440;
  QImage image(w, h, QImage::Format_RGB32);
  // Dots per metre, rounded: 96 / 0.0254 + 0.5 gives 3780. Font metrics taken from the image
  // depend on this resolution.
  image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
  image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    // Drawn as the printer draws it: a figure that draws otherwise on the
    // screen (its names, its scale's labels, the search's lines) shows the
    // printed page.
    CQtDC dc(&painter, dpi);
    dc.SetPrinting(true);
    DrawOne(job, &dc, page, hook);
  }
  painter.end();
  return image;
}

struct PrintPreview::Impl {
  CInsAll3& job;
  PrintFigureHook hook;
  QDialog* window = nullptr;
  QLabel* picture = nullptr;
  QLabel* label = nullptr;
  QPushButton* prev = nullptr;
  QPushButton* next = nullptr;
  int page = 1;

  Impl(CInsAll3& j, PrintFigureHook h) : job(j), hook(std::move(h)) {}
};

PrintPreview::PrintPreview(CInsAll3& job, PrintFigureHook hook, QWidget* parent)
    : d_(std::make_unique<Impl>(job, std::move(hook))) {
  d_->window = new QDialog(parent);
  d_->window->setWindowTitle(QString::fromUtf8("印刷プレビュー"));
  auto* layout = new QVBoxLayout(d_->window);
  auto* bar = new QHBoxLayout;
  d_->prev = new QPushButton(QString::fromUtf8("前頁"));
  d_->next = new QPushButton(QString::fromUtf8("次頁"));
  auto* print = new QPushButton(QString::fromUtf8("印刷..."));
  auto* close = new QPushButton(QString::fromUtf8("閉じる"));
  d_->label = new QLabel;
  bar->addWidget(d_->prev);
  bar->addWidget(d_->next);
  bar->addWidget(d_->label);
  bar->addStretch();
  bar->addWidget(print);
  bar->addWidget(close);
  layout->addLayout(bar);
  auto* scroll = new QScrollArea;
  d_->picture = new QLabel;
  d_->picture->setAlignment(Qt::AlignCenter);
  scroll->setWidget(d_->picture);
  scroll->setWidgetResizable(true);
  scroll->setBackgroundRole(QPalette::Dark);
  layout->addWidget(scroll, 1);
  d_->window->resize(900, 1000);
  // The window is the context object of the connections, so they end with it and the captured
  // pointer isn't used afterwards.
  QObject::connect(d_->prev, &QPushButton::clicked, d_->window, [this] { Previous(); });
  QObject::connect(d_->next, &QPushButton::clicked, d_->window, [this] { Next(); });
  QObject::connect(print, &QPushButton::clicked, d_->window,
                   [this] { PrintJobWithDialog(d_->job, d_->hook, d_->window); });
  QObject::connect(close, &QPushButton::clicked, d_->window, &QDialog::reject);
  // Comes last, as ShowPage uses both buttons, the label and the picture.
  ShowPage(1);
}

// Deleting the window also deletes the widgets laid out in it, which the other pointers in Impl
// refer to.
PrintPreview::~PrintPreview() { delete d_->window; }

QDialog* PrintPreview::Window() const { return d_->window; }

int PrintPreview::Page() const { return d_->page; }

void PrintPreview::ShowPage(int page) {
  const int count = d_->job.GetPageCount();
  // The outer max wins for a job without pages: the page stays 1, and both buttons are disabled
  // because 1 > 1 and 1 < 0 are false.
  d_->page = std::max(1, std::min(page, count));
  d_->prev->setEnabled(d_->page > 1);
  d_->next->setEnabled(d_->page < count);
  d_->label->setText(Q(PageLabel()));
  if (count == 0) {
    d_->picture->setText(QString::fromUtf8("印刷する頁がありません。"));
    return;
  }
  d_->picture->setPixmap(QPixmap::fromImage(RenderPrintPage(d_->job, d_->page, 96, d_->hook)));
}

void PrintPreview::Next() { ShowPage(d_->page + 1); }

void PrintPreview::Previous() { ShowPage(d_->page - 1); }

CString PrintPreview::PageLabel() const {
  const int count = d_->job.GetPageCount();
  // An empty job reads "0 / 0 頁", although the stored page is 1.
  return std::to_string(count == 0 ? 0 : d_->page) + " / " + std::to_string(count) + " 頁";
}

int PrintPreview::Exec() { return d_->window->exec(); }

}  // namespace plat::qt

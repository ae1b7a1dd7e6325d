// The report job on paper, on screen and in PDF: a job of the sample forms
// drawn through the Qt backend, its pages counted and its text extracted.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QPixmap>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QTreeView>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/core/dc.h"
#include "platform/core/file_proposal.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "platform/qt/print_dialog.h"
#include "platform/qt/print_output.h"
#include "platform/qt/qt_print_service.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/file_nature.h"
#include "tests/support/test_util.h"

using desktop_test::OutputDir;
using desktop_test::RunCommand;

namespace {

const CString kForms = TALUSK_TEST_DATA "/print/";
int g_printArgc = 0;

// Three pages: a portrait page with a title, a figure and rows, a landscape
// page, and a portrait page after a break.
void FillJob(CInsAll3& job, CStringArray& values) {
  job.SetPrintPageNum(1);
  values.SetSize(30);
  job.SetStart(&values, kForms);
  values.SetAt(0, "ケース1  ステージ1");
  job.SetPage("Sample.gfm", 0, "head");
  values.SetAt(1, "安定計算（円弧すべり）");
  job.SetPage("Sample.gfm", 1, "title");
  job.SetPage("Sample.gfm", 1, "figure");
  const char* names[] = {"盛土", "砂質土", "粘性土", "軟岩"};
  const char* amounts[] = {"18.000", "19.500", "17.250", "22.000"};
  for (int i = 0; i < 4; ++i) {
    values.SetAt(10, std::to_string(i + 1));
    values.SetAt(11, names[i]);
    values.SetAt(12, amounts[i]);
    job.SetPage("Sample.gfm", 0, "left");
    job.SetPage("Sample.gfm", 1, "row");
  }
  job.SetReturn();
  values.SetAt(0, "横向きの表");
  job.SetPage("SampleY.gfm", 1, "head");
  job.SetReturn();
  values.SetAt(1, "のり面工の計算");
  job.SetPage("Sample.gfm", 1, "title");
  job.SetEnd();
}

// The figures: a cross in every frame of the page, drawn through the job's
// frame context; the pages the hook saw are kept.
struct Figures {
  CInsAll3* job;
  std::vector<int> pages;
  void operator()(CDC* dc, int page) {
    pages.push_back(page);
    auto& frames = job->GetGraphList();
    for (size_t i = 0; i < frames.size(); ++i) {
      CDC* g = job->GetGraphDC(dc);
      const CRect r = frames[i].rect;
      CPen pen(PS_SOLID, 30, RGB(0, 0, 200));
      CPen* old = g->SelectObject(&pen);
      g->SelectStockObject(NULL_BRUSH);
      g->MoveTo(r.left, r.top);
      g->LineTo(r.right, r.bottom);
      g->MoveTo(r.left, r.bottom);
      g->LineTo(r.right, r.top);
      g->Ellipse(r.left + 500, r.top - 500, r.right - 500, r.bottom + 500);
      g->SelectObject(old);
      job->DeleteGraphDC();
    }
  }
};

// The width and height in points of page n as pdfinfo reports them.
std::pair<double, double> PdfPageSize(const std::string& info, int n) {
  const std::string key = "Page " + std::string(n < 10 ? "   " : "  ") + std::to_string(n) + " size:";
  const size_t at = info.find(key);
  if (at == std::string::npos) return {0, 0};
  size_t used = 0;
  const std::string rest = info.substr(at + key.size());
  const double w = std::stod(rest, &used);
  const double h = std::stod(rest.substr(rest.find('x') + 1));
  return {w, h};
}

// A4 upright or lying, within a point.
void ExpectA4(const std::pair<double, double>& size, bool landscape) {
  const double w = landscape ? 841.9 : 595.3, h = landscape ? 595.3 : 841.9;
  EXPECT_NEAR(size.first, w, 1.0);
  EXPECT_NEAR(size.second, h, 1.0);
}

int PdfPages(const std::string& path) {
  const std::string info = RunCommand("pdfinfo '" + path + "' 2>/dev/null");
  const size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

}  // namespace

TEST(PrintOutput, PdfHasThePagesOfTheModelWithTheirTextAndOrientation) {
  plat::ScopedHeadlessUi ui;
  CInsAll3 job;
  CStringArray values;
  FillJob(job, values);
  ASSERT_TRUE(job.GetErrors().empty()) << job.GetErrors()[0].str();
  ASSERT_EQ(job.GetPageCount(), 3);

  const std::string path = OutputDir() + "/print_job.pdf";
  std::filesystem::remove(path);
  Figures figures{&job, {}};
  CString error;
  ASSERT_TRUE(plat::qt::WritePrintJobPdf(job, path.c_str(), std::ref(figures), &error)) << error.str();
  EXPECT_EQ(PdfPages(path), job.GetPageCount());
  EXPECT_EQ(figures.pages, (std::vector<int>{1, 2, 3}));

  // A4 in points: 595 x 842 upright, 842 x 595 for the landscape page.
  const std::string sizes = RunCommand("pdfinfo -f 1 -l 3 '" + path + "' 2>/dev/null");
  ExpectA4(PdfPageSize(sizes, 1), false);
  ExpectA4(PdfPageSize(sizes, 2), true);
  ExpectA4(PdfPageSize(sizes, 3), false);

  // The Japanese text comes out as text, page by page.
  auto pageText = [&](int p) {
    return RunCommand("pdftotext -enc UTF-8 -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + path +
                      "' - 2>/dev/null");
  };
  const std::string one = pageText(1);
  for (const char* s : {"ケース1", "計算書", "安定計算（円弧すべり）", "断面図", "砂質土", "19.500", "- 1 -"})
    EXPECT_NE(one.find(s), std::string::npos) << s << " in:\n" << one;
  EXPECT_NE(pageText(2).find("横向きの頁"), std::string::npos);
  EXPECT_NE(pageText(3).find("のり面工の計算"), std::string::npos);
  EXPECT_NE(pageText(3).find("- 3 -"), std::string::npos);
  RunCommand("pdftoppm -png -r 50 '" + path + "' '" + OutputDir() + "/print_job_pdf'");
}

TEST(PrintOutput, APageAsAPictureShowsItsFormAndFigures) {
  plat::ScopedHeadlessUi ui;
  CInsAll3 job;
  CStringArray values;
  FillJob(job, values);
  Figures figures{&job, {}};
  const QImage page = plat::qt::RenderPrintPage(job, 1, 96, std::ref(figures));
  // A4 at 96 dpi: 11906 x 16838 twips / 1440 * 96 = 793 x 1122 pixels.
  EXPECT_EQ(page.width(), 793);
  EXPECT_EQ(page.height(), 1122);
  // The figure's cross: its centre is the frame's centre. The figure block
  // starts below the title at 850 + 720 = 1570 twips; its frame lies
  // 1134 + 100 .. 1134 + 9500 across and 1570 + 400 .. 1570 + 4800 down,
  // centre (5934, 4170) twips = (395.6, 278) pixels at 15 twips a pixel.
  const QColor centre = page.pixelColor(396, 278);
  EXPECT_LT(centre.red(), 128) << centre.name().toStdString();
  EXPECT_GT(centre.blue(), 128);
  // The paper outside the margins stays white.
  EXPECT_EQ(page.pixelColor(10, 1100), QColor(Qt::white));
  EXPECT_TRUE(plat::qt::RenderPrintPage(job, 4, 96, nullptr).isNull());
  page.save(QString::fromStdString(OutputDir() + "/print_page1.png"));
}

TEST(PrintOutput, PreviewPagesThroughTheJob) {
  plat::ScopedHeadlessUi ui;
  CInsAll3 job;
  CStringArray values;
  FillJob(job, values);
  plat::qt::PrintPreview preview(job, nullptr);
  EXPECT_EQ(preview.Page(), 1);
  EXPECT_EQ(preview.PageLabel(), CString("1 / 3 頁"));
  preview.Next();
  EXPECT_EQ(preview.PageLabel(), CString("2 / 3 頁"));
  preview.Next();
  preview.Next();  // past the end: stays on the last page
  EXPECT_EQ(preview.Page(), 3);
  preview.Previous();
  EXPECT_EQ(preview.Page(), 2);
  preview.Window()->show();
  QApplication::processEvents();
  preview.Window()->grab().save(QString::fromStdString(OutputDir() + "/print_preview.png"));
  preview.Window()->hide();

  CInsAll3 empty;
  plat::qt::PrintPreview none(empty, nullptr);
  EXPECT_EQ(none.PageLabel(), CString("0 / 0 頁"));
}

TEST(PrintOutput, PrintsOnAPrinterInEachPagesOrientation) {
  plat::ScopedHeadlessUi ui;
  CInsAll3 job;
  CStringArray values;
  FillJob(job, values);
  // The printer writes a PDF here: what reaches the paper can be counted.
  const std::string path = OutputDir() + "/print_printer.pdf";
  std::filesystem::remove(path);
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    ASSERT_TRUE(plat::qt::PrintJobOn(printer, job, nullptr, 2, 3));
  }
  EXPECT_EQ(PdfPages(path), 2);
  const std::string sizes = RunCommand("pdfinfo -f 1 -l 2 '" + path + "' 2>/dev/null");
  ExpectA4(PdfPageSize(sizes, 1), true);
  ExpectA4(PdfPageSize(sizes, 2), false);
  const std::string text = RunCommand("pdftotext -enc UTF-8 '" + path + "' - 2>/dev/null");
  EXPECT_NE(text.find("横向きの頁"), std::string::npos) << text;

  CInsAll3 empty;
  QPrinter printer;
  EXPECT_FALSE(plat::qt::PrintJobOn(printer, empty, nullptr));
  CString error;
  EXPECT_FALSE(plat::qt::WritePrintJobPdf(empty, (OutputDir() + "/none.pdf").c_str(), nullptr, &error));
  EXPECT_FALSE(error.IsEmpty());
}

namespace {
constexpr const char* kNotStarted = "印刷を開始できませんでした。";

// A cross over the whole page, for the single-page prints.
void DrawCross(CDC* dc, const CRect& page) {
  dc->MoveTo(page.left, page.top);
  dc->LineTo(page.right, page.bottom);
  dc->MoveTo(page.left, page.bottom);
  dc->LineTo(page.right, page.top);
  dc->TextOut(100, 100, "画面印刷");
}

bool StartsWith(const CString& text, const char* head) { return text.str().rfind(head, 0) == 0; }

// Accepts the print dialog as soon as it is shown, after keeping the entry
// its printer list shows and taking its picture.
void AcceptPrintDialogWhenShown(const std::string& picture, QString* printer) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, picture, printer] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->stop();
    timer->deleteLater();
    if (auto* list = dialog->findChild<QComboBox*>("printers")) *printer = list->currentText();
    dialog->grab().save(QString::fromStdString(picture));
    dialog->accept();
  });
  timer->start(20);
}

// Accepts the print dialog when it shows, with its PDF file renamed to
// path, as the person types another file into it.
void AcceptPrintDialogWritingTo(const QString& path) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, path] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->stop();
    timer->deleteLater();
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
      if (edit->text().endsWith(".pdf")) edit->setText(path);
    dialog->accept();
  });
  timer->start(20);
}

// The home folder moved to a scratch folder for the life of the object,
// with no project open and no folder chosen before.
class ScratchHome {
 public:
  ScratchHome() : old_(qgetenv("HOME")) {
    qputenv("HOME", QByteArray::fromStdString(dir_.Path().string()));
    plat::SetDocumentFolderSource({});
    plat::ForgetChosenFolders();
  }
  ~ScratchHome() {
    plat::SetDocumentFolderSource({});
    plat::ForgetChosenFolders();
    qputenv("HOME", old_);
  }
  std::string File(const std::string& name) const { return dir_.File(name); }
  std::vector<std::string> Entries() const { return dir_.Entries(); }

 private:
  testutil::ScratchDir dir_;
  QByteArray old_;
};
}  // namespace

TEST(PrintOutput, APrintThatCannotStartIsToldNeverSilent) {
  plat::ScopedHeadlessUi ui;
  CInsAll3 job;
  CStringArray values;
  FillJob(job, values);
  const std::string nowhere = OutputDir() + "/no such folder/out.pdf";
  // A printer whose painting cannot begin.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(nowhere));
  EXPECT_FALSE(plat::qt::PrintJobOn(printer, job, nullptr));
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_TRUE(StartsWith(ui->Shown()[0].text, kNotStarted)) << ui->Shown()[0].text.str();
  EXPECT_EQ(ui->Shown()[0].caption, "印刷");
  // A PDF file in place of the printer that cannot be written: the job and
  // the single page say so, and leave no file behind.
  plat::qt::QtPrintServices services;
  services.SetPdfTarget(nowhere);
  EXPECT_FALSE(services.PrintJob(job, nullptr));
  EXPECT_FALSE(services.PrintPage("KORVENTAファイル", DrawCross));
  ASSERT_EQ(ui->Shown().size(), 3u);
  for (const MessageBoxCall& shown : ui->Shown()) EXPECT_TRUE(StartsWith(shown.text, kNotStarted)) << shown.text.str();
  EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST(PrintOutput, APdfTargetGetsAWholePdfWrittenBesideAndRenamed) {
  plat::ScopedHeadlessUi ui;
  testutil::ScratchDir dir;
  const std::string target = dir.File("画面印刷.pdf");
  {
    std::ofstream old(target);
    old << "an earlier file";
  }
  plat::qt::QtPrintServices services;
  services.SetPdfTarget(target.c_str());
  ASSERT_TRUE(services.PrintPage("KORVENTAファイル", DrawCross));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"画面印刷.pdf"});  // no temporary file left
  EXPECT_EQ(PdfPages(target), 1);
  EXPECT_NE(RunCommand("pdfinfo '" + target + "'").find("842 x 595"), std::string::npos);
  EXPECT_NE(RunCommand("pdftotext -enc UTF-8 '" + target + "' -").find("画面印刷"), std::string::npos);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(PrintOutput, WithoutAPrinterTheDialogPrintsToAPdfFile) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this desktop has a printer";
  plat::ScopedHeadlessUi ui;
  ScratchHome home;
  plat::qt::QtPrintServices services;
  // The screen print: the dialog offers its PDF printer with a file in the home folder.
  QString shown;
  AcceptPrintDialogWhenShown(OutputDir() + "/print_dialog_without_printer.png", &shown);
  ASSERT_TRUE(services.PrintPage("KORVENTAファイル", DrawCross));
  EXPECT_FALSE(shown.isEmpty());
  EXPECT_EQ(home.Entries(), std::vector<std::string>{"KORVENTAファイル.pdf"});
  EXPECT_EQ(PdfPages(home.File("KORVENTAファイル.pdf")), 1);
  // A report job the same way, every page.
  CInsAll3 job;
  CStringArray values;
  FillJob(job, values);
  AcceptPrintDialogWhenShown(OutputDir() + "/print_dialog_job_without_printer.png", &shown);
  ASSERT_TRUE(plat::qt::PrintJobWithDialog(job, nullptr));
  EXPECT_EQ(PdfPages(home.File("KORVENTA報告書.pdf")), 3);
  EXPECT_TRUE(ui->Shown().empty());
}

// A report printed to PDF goes where the person's other files go: beside
// the open project, then into the folder the last PDF went to; never into
// the home folder while a project is open.
TEST(PrintOutput, APdfIsProposedBesideTheProjectThenWhereTheLastOneWent) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this desktop has a printer";
  plat::ScopedHeadlessUi ui;
  ScratchHome home;
  testutil::ScratchDir project{"_project"}, other{"_other"};
  plat::SetDocumentFolderSource([&project] { return CString(project.Path().string()); });
  CInsAll3 job;
  CStringArray values;
  FillJob(job, values);
  QString printer;
  AcceptPrintDialogWhenShown(OutputDir() + "/print_dialog_beside_project.png", &printer);
  ASSERT_TRUE(plat::qt::PrintJobWithDialog(job, nullptr));
  EXPECT_EQ(project.Entries(), std::vector<std::string>{"KORVENTA報告書.pdf"});
  EXPECT_EQ(PdfPages(project.File("KORVENTA報告書.pdf")), 3);
  // The next one written elsewhere; the one after that is proposed there.
  AcceptPrintDialogWritingTo(QString::fromStdString(other.File("控え.pdf")));
  ASSERT_TRUE(plat::qt::PrintJobWithDialog(job, nullptr));
  EXPECT_EQ(other.Entries(), std::vector<std::string>{"控え.pdf"});
  EXPECT_EQ(plat::qt::ProposedPdfFile("KORVENTA報告書").toStdString(), other.File("KORVENTA報告書.pdf"));
  EXPECT_TRUE(home.Entries().empty());
  EXPECT_TRUE(ui->Shown().empty());
}

// The print dialog's "..." opens the toolkit's own file dialog for the PDF:
// it shows the folder's files with their dates as the program's dialogs do.
TEST(PrintOutput, ThePrintDialogsFileChoiceShowsDatesAsTheProgramWritesThem) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this desktop has a printer";
  plat::qt::Backend backend(g_printArgc, nullptr);
  ScratchHome home;
  testutil::ScratchDir project{"_project"};
  plat::SetDocumentFolderSource([&project] { return CString(project.Path().string()); });
  const std::string old = project.File("前回の報告書.pdf");
  std::ofstream(old) << "pdf";
  ASSERT_TRUE(testutil::SetLocalFileTime(old, 2024, 12, 18, 18, 45));
  QString date;
  int waited = 0;
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [&, timer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
      if (auto* browse = print->findChild<QAbstractButton*>("fileBrowser")) QTimer::singleShot(0, browse, &QAbstractButton::click);
      else print->reject();
      return;
    }
    auto* files = qobject_cast<QFileDialog*>(modal);
    auto* list = files ? files->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
    if (!list) return;
    QAbstractItemModel* model = list->model();
    if (model->rowCount(list->rootIndex()) < 1 && ++waited < 250) return;
    timer->stop();
    timer->deleteLater();
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
      if (model->index(row, 0, list->rootIndex()).data().toString() == QString::fromUtf8("前回の報告書.pdf"))
        date = model->index(row, 3, list->rootIndex()).data().toString();
    files->reject();
    QTimer::singleShot(0, [] {
      if (auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) print->reject();
    });
  });
  timer->start(20);
  QPrinter printer;
  EXPECT_FALSE(plat::qt::AskPrinter(printer, {"KORVENTA報告書", 1}));
  EXPECT_EQ(date.toStdString(), "2024-12-18 18:45");
}

TEST(PrintOutput, TheProposedPdfFileIsADocumentNameInTheHomeFolder) {
  ScratchHome home;
  const struct {
    const char* doc;
    const char* file;
  } cases[] = {{"KORVENTAファイル", "KORVENTAファイル.pdf"}, {"a/b:c", "a_b_c.pdf"}, {"", "印刷.pdf"}, {"..", "印刷...pdf"}};
  for (const auto& c : cases)
    EXPECT_EQ(plat::qt::ProposedPdfFile(c.doc).toStdString(), home.File(c.file)) << c.doc;
}

// The PDF of a report job replaces the user's file as every writer does:
// permissions kept, links written through, a read-only file refused and a
// full disk told, the old file whole.
TEST(PrintOutput, APdfReplacesTheUsersFileAsEveryWriterDoes) {
  plat::ScopedHeadlessUi ui;
  CInsAll3 job;
  CStringArray values;
  FillJob(job, values);
  plat::qt::QtPrintServices services;
  const filenature::Writer writers[] = {
      {"report.pdf",
       [&](const std::string& p) {
         services.SetPdfTarget(p.c_str());
         return services.PrintJob(job, nullptr);
       },
       true},
      {"screen.pdf",
       [&](const std::string& p) {
         services.SetPdfTarget(p.c_str());
         return services.PrintPage("KORVENTAファイル", DrawCross);
       },
       true},
  };
  for (const filenature::Writer& w : writers) filenature::CheckWriter(w, [&ui] { return ui->Shown().size(); });
  // The message says why.
  testutil::ScratchDir dir;
  const std::string target = dir.File("full.pdf");
  filenature::PutOld(target, 0644);
  ui->ClearShown();
  {
    filenature::ScopedFullDisk full;
    services.SetPdfTarget(target.c_str());
    EXPECT_FALSE(services.PrintJob(job, nullptr));
  }
  ASSERT_EQ(ui->Shown().size(), 1u);
  EXPECT_TRUE(StartsWith(ui->Shown()[0].text, kNotStarted)) << ui->Shown()[0].text.str();
  EXPECT_NE(ui->Shown()[0].text.Find(std::strerror(ENOSPC)), -1) << ui->Shown()[0].text.str();
  EXPECT_EQ(plat::ReadFileBytes(target.c_str()), filenature::OldBytes());
}

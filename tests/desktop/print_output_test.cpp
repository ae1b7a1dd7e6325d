// The report job on paper, on screen and in PDF: a job of the sample forms
// drawn through the Qt backend, its pages counted and its text extracted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QPrinter>

#include <filesystem>

#include "platform/core/dc.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "platform/qt/print_output.h"
#include "tests/desktop/qt_env.h"

using desktop_test::OutputDir;
using desktop_test::RunCommand;

namespace {

const CString kForms = TALUSK_TEST_DATA "/print/";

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
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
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

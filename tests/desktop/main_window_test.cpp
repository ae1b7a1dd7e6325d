// The program's main window on the desktop, drawn offscreen: title, the ten
// case tabs, the case selector and the section of case 1 with its strata,
// water line and search results; the screen print and the printed figure
// page as PDF files with real Japanese text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>

#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "app/desktop/desktop_shell.h"
#include "app/window/main_frame.h"
#include "app/window/talusk_view.h"
#include "core/case/case.h"
#include "core/section/ground_line.h"
#include "core/stability/rep_engine.h"
#include "input/shapes/input_shapes_dlg.h"
#include "platform/core/main_messages.h"
#include "platform/core/print_job.h"
#include "platform/core/print_page.h"
#include "platform/core/print_service.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage_manage.h"
#include "stage/controller/stage_manage.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/cut_section.h"
#include "tests/support/test_util.h"

using desktop_test::OutputDir;
using desktop_test::RunCommand;

namespace {
int g_argc = 1;
char g_name[] = "desktop_tests";
char* g_argv[] = {g_name, nullptr};

// The program started with windows on a project: the example project when
// the repository has one, else case 1 filled in code with a cut of five
// strata, water, a load and a small circle search.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<CTaluskApp>();
    app_->SetSettingsPath(scratch_.File("settings.ini"));
    app_->SetUserDataFolder(scratch_.File("user") + "/");
    hooks_ = std::make_unique<QtWindowHooks>(backend_);
    app_->SetWindowHooks(hooks_.get());
    const std::filesystem::path example = std::filesystem::path(TALUSK_TEST_DATA) / ".." / ".." / "examples" / "cut_slope.tl13";
    fromExample_ = std::filesystem::exists(example);
    std::string path = example.lexically_normal().string();
    char prog[] = "talusk";
    char* argv[] = {prog, path.data(), nullptr};
    g_bFirstDDE = true;  // each test is a first run that opens its command line's project
    ASSERT_TRUE(app_->InitInstance(fromExample_ ? 2 : 0, fromExample_ ? argv : nullptr));
    frame_ = hooks_->GetMainFrame();
    ASSERT_NE(frame_, nullptr);
    if (!fromExample_) FillCaseInCode();
    frame_->GetActiveChildView()->GetStageManage()->SetComid(1, 0);
    frame_->SendMessage(WM_COMMAND, ID_REDRAW_CASE, 0);
    window_ = hooks_->Window();
    ASSERT_NE(window_, nullptr);
    window_->resize(1280, 820);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  void TearDown() override {
    if (app_) app_->SetWindowHooks(nullptr);
  }
  // Without the example project: case 1 is a cut of five strata with water,
  // a load and a small circle search, named "北側切土".
  void FillCaseInCode() {
    CCase* c = frame_->GetActiveCase();
    cut_section::Section section(cut_section::Grid{30, 44, 2, 30, 44, 2, 15, 25, 5});
    ASSERT_TRUE(section.Engine()->CalcLoop(nullptr, section.c.get()));
    c->Copy(section.c.get());
    c->CopyEnkoHokyoResult(section.c.get());
    c->SetName("北側切土");
    c->SetArea(-5, 85, 25, -22);
    // The strata name themselves at a point inside each.
    if (auto* ground = dynamic_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0)); ground && ground->GetPolyArray())
      for (int i = 0; i < ground->GetPolyArray()->GetSize(); ++i) ground->GetPolyArray()->GetAt(i)->CalcInnerPoint();
    frame_->SendMessage(UM_REFRESH_CASES);
  }
  std::string ExpectedTitle() const {
    return fromExample_ ? "[cut_slope] - KORVENTA Version13" : "[無題] - KORVENTA Version13";
  }
  bool fromExample_ = false;

  plat::qt::Backend backend_{g_argc, g_argv};
  plat::ScopedHeadlessUi ui_;  // message boxes answered, the frame as main window
  testutil::ScratchDir scratch_;
  std::unique_ptr<CTaluskApp> app_;
  std::unique_ptr<QtWindowHooks> hooks_;
  CMainFrame* frame_ = nullptr;
  QMainWindow* window_ = nullptr;
};

int NonBackground(const QImage& image, QRgb background) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) ++n;
  return n;
}
}  // namespace

TEST_F(MainWindowTest, ShowsTitleTabsCaseSelectorAndTheSection) {
  const QImage shot = window_->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  ASSERT_TRUE(shot.save(QString::fromStdString(OutputDir() + "/main_window.png")));
  EXPECT_EQ(window_->windowTitle().toStdString(), ExpectedTitle());
  const std::string name0 = frame_->GetActiveCase()->GetName().str();
  auto* tabs = window_->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 10);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(tabs->tabText(i).toStdString(), app_->GetCaseArray().GetCase(i)->GetName().str());
  EXPECT_EQ(tabs->tabText(0).toStdString(), name0);
  auto* combo = window_->findChild<QComboBox*>();
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 10);
  EXPECT_EQ(combo->itemText(0).toStdString(), name0);
  EXPECT_NE(window_->findChild<QDockWidget*>(), nullptr);
  // The section inside the view: far more than a few stray pixels differ from the white ground.
  const QImage view = tabs->currentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_GT(view.width(), 300);
  const int drawn = NonBackground(view, qRgb(255, 255, 255));
  EXPECT_GT(drawn, view.width() * view.height() / 50) << drawn;
  view.save(QString::fromStdString(OutputDir() + "/main_window_view.png"));
}

// The texts of every menu item of the window's menu bar.
static std::vector<std::string> MenuTexts(QMainWindow* window) {
  std::vector<std::string> out;
  std::vector<QMenu*> menus;
  for (QAction* a : window->menuBar()->actions())
    if (a->menu()) menus.push_back(a->menu());
  while (!menus.empty()) {
    QMenu* m = menus.back();
    menus.pop_back();
    for (QAction* a : m->actions()) {
      if (a->menu()) menus.push_back(a->menu());
      else if (!a->isSeparator()) out.push_back(a->text().toStdString());
    }
  }
  return out;
}

TEST_F(MainWindowTest, TheMenuBarShowsTheMenuAsStartUpLeftIt) {
  // Start-up took the two link commands out of the frame's menu: the bar
  // the person sees has neither.
  const std::vector<std::string> texts = MenuTexts(window_);
  ASSERT_FALSE(texts.empty());
  for (const char* gone : {"SERAC設計支援システムへ転送", "RR工法連携ファイル出力"})
    EXPECT_EQ(std::count(texts.begin(), texts.end(), gone), 0) << gone;
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "読み込み"), 2);
  // Commands still reach the frame from the rebuilt bar.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "名前を付けて保存(&A)..."), 1);
}

TEST_F(MainWindowTest, TheTerrainInputDialogShowsThePlannedTerrainOfTheCase) {
  frame_->SendMessage(WM_COMMAND, 32886, 0);
  CInputShapesDlg* dlg = frame_->InputShapesDlg();
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(dlg->IsWindowVisible());
  EXPECT_EQ(dlg->GetActivePage(), 1);
  const QImage shot = plat::qt::GrabDialog(*dlg);
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString::fromStdString(OutputDir() + "/input_shapes_6000.png")));
  dlg->OnClose();
  EXPECT_FALSE(dlg->IsWindowVisible());
}

TEST_F(MainWindowTest, ZoomChangesTheScaleOfTheDrawing) {
  CTaluskView* v = frame_->GetActiveChildView();
  const double whole = v->m_ViewInf.m_scale;
  frame_->SendMessage(WM_COMMAND, CTaluskView::ID_ZOOM_IN, 0);
  CRect rc;
  v->GetClientRect(&rc);
  v->OnLButtonDown(0, rc.CenterPoint());
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  auto* tabs = window_->findChild<QTabWidget*>();
  tabs->currentWidget()->grab().toImage().save(QString::fromStdString(OutputDir() + "/main_window_zoomed.png"));
  EXPECT_NEAR(v->m_ViewInf.m_scale, 2 * whole, whole * 0.01);
}

TEST_F(MainWindowTest, ScreenPrintAndStageReportArePdfWithJapaneseText) {
  const std::string screen = OutputDir() + "/screen_print.pdf";
  const std::string report = OutputDir() + "/stage1_report.pdf";
  const std::string empty = OutputDir() + "/empty_report.pdf";
  for (const std::string& f : {screen, report, empty}) std::filesystem::remove(f);
  backend_.Printing().SetPdfTarget(screen);
  frame_->SendMessage(WM_COMMAND, CTaluskView::ID_SCREEN_PRINT, 0);
  // The stage report of stage 1 as the print selection leaves it (the
  // selection dialog itself is tested headless): the input data ticked
  // prints the soil constants; nothing ticked prints nothing.
  CStageManage::SetCommonPrnFlag(2, 1);
  CStageManage::SetCommonPrnFlag(3, 1);
  for (int item = 0; item < 12; ++item) CStageManage::SetPrnForm(1, item, item == 0 ? 1 : 0);
  CStageManage::SetPrnStage(1);
  backend_.Printing().SetPdfTarget(report);
  frame_->SendMessage(UM_PRINT, 0, 0);
  CStageManage::SetPrnForm(1, 0, 0);
  backend_.Printing().SetPdfTarget(empty);
  frame_->SendMessage(UM_PRINT, 0, 0);
  CStageManage::SetPrnStage(-1);
  backend_.Printing().SetPdfTarget("");
  ASSERT_TRUE(std::filesystem::exists(screen));
  ASSERT_TRUE(std::filesystem::exists(report));
  EXPECT_FALSE(std::filesystem::exists(empty));
  // The stratum names are text in the screen print; the report's page head names the case.
  const std::string screenText = RunCommand("pdftotext -layout '" + screen + "' -");
  if (!fromExample_) {
    EXPECT_NE(screenText.find("砂質土"), std::string::npos) << screenText;
  }
  // Japanese text (three-byte UTF-8) is text in the PDF, not pictures of it.
  EXPECT_TRUE(std::any_of(screenText.begin(), screenText.end(), [](char ch) { return (ch & 0xF0) == 0xE0; }));
  const std::string reportText = RunCommand("pdftotext -layout '" + report + "' -");
  EXPECT_NE(reportText.find("土質名"), std::string::npos) << reportText;
  EXPECT_NE(reportText.find(frame_->GetActiveCase()->GetName().str()), std::string::npos) << reportText;
  EXPECT_NE(RunCommand("pdfinfo '" + screen + "'").find("842 x 595"), std::string::npos);  // A4 landscape
  RunCommand("pdftoppm -r 40 -png '" + screen + "' '" + OutputDir() + "/screen_print'");
  RunCommand("pdftoppm -r 40 -png -l 1 '" + report + "' '" + OutputDir() + "/stage1_report'");
}

namespace {
// A text drawn on paper and its font's size in device pixels.
struct PrintedText {
  CString text;
  double pixels;
};

// A printer context at a resolution that keeps the pixel size of every text drawn.
class TextSizeDC : public CQtDC {
 public:
  TextSizeDC(QPainter* painter, int dpi, std::vector<PrintedText>* texts) : CQtDC(painter, dpi), texts_(texts) {
    SetPrinting(true);
  }
  void Keep(std::vector<PrintedText>* texts) { texts_ = texts; }

 protected:
  void DoText(CPoint at, const CString& text) override {
    CQtDC::DoText(at, text);
    if (texts_ && !text.IsEmpty()) texts_->push_back({text, static_cast<double>(Painter()->font().pixelSize())});
  }

 private:
  std::vector<PrintedText>* texts_;
};

// Printing on 300-dpi pictures of the paper: the report job's pages (the
// texts of their figures kept apart from the form's) and the single page of
// the screen print.
class PrintAt300 : public PrintServices {
 public:
  static constexpr int kDpi = 300;
  std::vector<PrintedText> formTexts, figureTexts, pageTexts;
  std::vector<QImage> jobPages;
  QImage page;

  bool PrintJob(CInsAll3& job, const PrintFigures& figures) override {
    for (int p = 1; p <= job.GetPageCount(); ++p) {
      QImage image = Paper(job.GetPage(p)->WidthTwips() * kDpi / 1440, job.GetPage(p)->HeightTwips() * kDpi / 1440);
      QPainter painter(&image);
      {
        TextSizeDC dc(&painter, kDpi, &formTexts);
        job.DrawPage(&dc, p, p);
        dc.Keep(&figureTexts);
        if (figures) figures(&dc, p);
        job.OnPrintEnd(&dc);
      }
      painter.end();
      jobPages.push_back(image);
    }
    return job.GetPageCount() > 0;
  }
  bool PreviewJob(CInsAll3& job, const PrintFigures& figures) override { return PrintJob(job, figures); }
  bool PrintPage(const CString&, const PageDraw& draw) override {
    page = Paper(297 * kDpi * 10 / 254, 210 * kDpi * 10 / 254);  // A4 landscape
    QPainter painter(&page);
    {
      TextSizeDC dc(&painter, kDpi, &pageTexts);
      draw(&dc, CRect(0, 0, page.width(), page.height()));
    }
    painter.end();
    return true;
  }

 private:
  static QImage Paper(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(kDpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(kDpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    return image;
  }
};

// A grid label of the example's whole-metre pitches ("%4.0lf"): digits and
// spaces only (the Fs values of a search carry decimals).
bool IsGridLabel(const CString& text) {
  const std::string& s = text.str();
  return std::any_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; }) &&
         std::all_of(s.begin(), s.end(), [](char ch) { return ch == ' ' || ch == '-' || (ch >= '0' && ch <= '9'); });
}
}  // namespace

// The section on paper keeps the sizes of its fonts: the grid labels are
// 12 units of the print mapping doubled, 2.4 mm (6.8 pt, 28.3 pixels at
// 300 dpi), on the screen print, and no text of the section is smaller than
// the smallest printed font, 10 units doubled (2.0 mm).
TEST_F(MainWindowTest, PrintedLabelsKeepTheirSizeAt300Dpi) {
  PrintAt300 paper;
  plat::SetPrinting(&paper);
  frame_->SendMessage(WM_COMMAND, CTaluskView::ID_SCREEN_PRINT, 0);
  plat::SetPrinting(&backend_.Printing());
  ASSERT_FALSE(paper.page.isNull());
  paper.page.save(QString::fromStdString(OutputDir() + "/screen_print_300dpi.png"));
  const double label = 24 * 300 / 254.0;
  const double smallest = 20 * 300 / 254.0;
  int labels = 0;
  for (const PrintedText& t : paper.pageTexts) {
    if (IsGridLabel(t.text)) {
      ++labels;
      EXPECT_NEAR(t.pixels, label, label * 0.1) << t.text.str();
    }
    EXPECT_GE(t.pixels, smallest * 0.9) << t.text.str();
  }
  EXPECT_GE(labels, 4);
}

TEST(LinkSwitch, ItsArgumentsAreNeverTakenForAProject) {
  char prog[] = "talusk", pws[] = "-pws", arg[] = "/tmp/link.xml", project[] = "site.tl13";
  char* withLink[] = {prog, pws, arg};
  bool found = false;
  std::vector<char*> args = WithoutLinkSwitch(3, withLink, &found);
  EXPECT_TRUE(found);
  ASSERT_EQ(args.size(), 1u);
  EXPECT_EQ(CTaluskApp::ParseCommandLineFile(static_cast<int>(args.size()), args.data()), "");
  char* plain[] = {prog, project};
  args = WithoutLinkSwitch(2, plain, &found);
  EXPECT_FALSE(found);
  EXPECT_EQ(args.size(), 2u);
}

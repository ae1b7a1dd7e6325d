// A report job printed to a PDF file on the desktop under its progress
// window: the window reads "印刷中" with the page as it goes and a "中止"
// button; pressed on the first page, the print ends there, the file that
// was at the target stays as it was (no PDF, whole or half, takes its
// place, and no temporary file is left beside it), and the person is told
// it was stopped, not that it could not start. The window as shown is
// saved for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/print_job.h"
#include "platform/core/print_pages.h"
#include "platform/core/print_preparation.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_print_service.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/test_util.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

const CString kForms = TALUSK_TEST_DATA "/print/";

// The desktop's interface whose message boxes are recorded, not shown.
struct TellingUi : plat::qt::QtUi {
  std::vector<std::string> told;
  int MessageBox(const CString& text, const CString&, UINT) override {
    told.push_back(text.str());
    return IDOK;
  }
};

QWidget* ShownWindow(const char* title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QString::fromUtf8(title)) return w;
  return nullptr;
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(PrintProgress, StoppedOnItsFirstPageAPdfPrintLeavesTheEarlierFile) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  TellingUi ui;
  plat::SetUi(&ui);
  testutil::ScratchDir dir;
  const std::string target = dir.File("報告書.pdf");
  std::ofstream(target) << "an earlier file";

  CInsAll3 job;
  CStringArray values;
  values.SetSize(30);
  job.SetStart(&values, kForms);
  for (int page = 1; page <= 3; ++page) {
    values.SetAt(1, "頁 " + std::to_string(page));
    job.SetPage("Sample.gfm", 1, "title");
    job.SetReturn();
  }
  job.SetEnd();
  ASSERT_EQ(job.GetPageCount(), 3);

  plat::qt::QtPrintServices services;
  services.SetPdfTarget(target.c_str());
  std::vector<int> drawn;
  QString pageText, percentText, button;
  int barMax = -1;
  const bool printed = services.PrintJob(job, [&](CDC*, int page) {
    drawn.push_back(page);
    if (page != 1) return;
    QWidget* w = ShownWindow("印刷中");
    ASSERT_NE(w, nullptr);
    QList<QLabel*> labels = w->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    pageText = labels[0]->text();
    percentText = labels[1]->text();
    barMax = w->findChild<QProgressBar*>()->maximum();
    QPushButton* stop = w->findChild<QPushButton*>();
    button = stop->text();
    w->grab().save(QString::fromStdString(desktop_test::OutputDir() + "/print_progress.png"));
    stop->click();
  });
  plat::SetUi(&backend.Ui());

  EXPECT_FALSE(printed);
  EXPECT_EQ(drawn, std::vector<int>{1});
  EXPECT_EQ(pageText.toStdString(), "1 / 3 頁を印刷中");
  EXPECT_EQ(percentText.toStdString(), "0%");
  EXPECT_EQ(button.toStdString(), "中止");
  EXPECT_EQ(barMax, 3);
  EXPECT_EQ(ui.told, std::vector<std::string>{plat::kPrintStoppedText});
  EXPECT_EQ(Contents(target), "an earlier file");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"報告書.pdf"});
  EXPECT_EQ(ShownWindow("印刷中"), nullptr);
}

// The pages of a job laid out under the window of their own: "印刷中", the
// page being made and no bar over pages not yet known; 中止 on page 2 stops
// the filling there and the person is told the print was stopped.
TEST(PrintProgress, AJobLaysItsPagesOutUnderItsWindowAndStopsAtItsButton) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  TellingUi ui;
  plat::SetUi(&ui);
  CInsAll3 job;
  CStringArray values;
  values.SetSize(30);
  QString pageText, percentText, button;
  int barMax = -1;
  bool shown = false;
  bool finished = true;
  {
    plat::PrintPreparation preparing(job);
    job.SetStart(&values, kForms);
    for (int page = 1; page <= 5; ++page) {
      values.SetAt(1, "頁 " + std::to_string(page));
      job.SetPage("Sample.gfm", 1, "title");
      job.SetReturn();
      if (page != 2) continue;
      QWidget* w = ShownWindow("印刷中");
      shown = w != nullptr;
      if (!w) break;
      QList<QLabel*> labels = w->findChildren<QLabel*>();
      if (labels.size() == 2) pageText = labels[0]->text(), percentText = labels[1]->text();
      barMax = w->findChild<QProgressBar*>()->maximum();
      QPushButton* stop = w->findChild<QPushButton*>();
      button = stop->text();
      w->grab().save(QString::fromStdString(desktop_test::OutputDir() + "/print_preparation.png"));
      stop->click();
    }
    job.SetEnd();
    finished = preparing.Finish();
  }
  plat::SetUi(&backend.Ui());

  ASSERT_TRUE(shown);
  EXPECT_EQ(pageText.toStdString(), "2 頁目を作成中");
  EXPECT_EQ(percentText.toStdString(), "");
  EXPECT_EQ(button.toStdString(), "中止");
  EXPECT_EQ(barMax, 0);
  EXPECT_FALSE(finished);
  EXPECT_TRUE(job.IsStopped());
  EXPECT_EQ(job.GetPageCount(), 3) << "the page opened after the press is the last";
  EXPECT_EQ(ui.told, std::vector<std::string>{plat::kPrintStoppedText});
  EXPECT_EQ(ShownWindow("印刷中"), nullptr);
}

}  // namespace TALUSK_UNITY_ID

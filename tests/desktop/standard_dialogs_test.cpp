// The desktop's own dialogs speak Japanese, as the program does, and the
// file dialog shows each filter's pattern once and its file list whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

#include <fstream>
#include <string>
#include <vector>

#include "platform/core/desktop.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/test_util.h"

namespace {
int g_standardArgc = 0;
}  // namespace

TEST(StandardDialogs, QtTextsInJapanese) {
  plat::qt::Backend backend(g_standardArgc, nullptr);
  // The buttons and labels of Qt's file, print and message dialogs.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "キャンセル");
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), "Look in:");
  EXPECT_NE(QCoreApplication::translate("QPrintDialog", "Print").toStdString(), "Print");
}

TEST(StandardDialogs, FilterPatternShownOnce) {
  plat::qt::Backend backend(g_standardArgc, nullptr);
  struct Case {
    const char* filter;
    QStringList shown;
  };
  const Case cases[] = {
      // The program's filters name their pattern already.
      {"Talusk ファイル (*.tl13)|*.tl13|すべてのファイル (*.*)|*.*||",
       {QString::fromUtf8("Talusk ファイル (*.tl13)"), QString::fromUtf8("すべてのファイル (*.*)")}},
      // Without it the pattern is added; several patterns are separated by blanks.
      {"図面|*.dxf;*.sfc||", {QString::fromUtf8("図面 (*.dxf *.sfc)")}},
      {"図面 (*.dxf;*.sfc)|*.dxf;*.sfc||", {QString::fromUtf8("図面 (*.dxf *.sfc)")}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.filter);
    FileChoice choice;
    choice.open = true;
    choice.filter = k.filter;
    QStringList seen;
    QTimer::singleShot(0, [&seen] {
      if (auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        seen = dlg->nameFilters();
        dlg->reject();
      }
    });
    EXPECT_FALSE(plat::Desktop().ChooseFile(choice));
    EXPECT_EQ(seen, k.shown);
  }
}

// The file list in detail: the size, type and date of every file shown
// whole beside its heading, the date as the program writes its dates.
TEST(StandardDialogs, TheFileListShowsSizeTypeAndDateWhole) {
  plat::qt::Backend backend(g_standardArgc, nullptr);
  testutil::ScratchDir dir, settings{"_settings"};
  // The toolkit keeps the dialog's columns in its own settings: a first use,
  // with none kept from an earlier run.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings.Path().string()));
  const std::string project = dir.File("KORVENTAファイル.tl13");
  std::ofstream(project) << std::string(250000, 'x');
  std::ofstream(dir.File("メモ.txt")) << "memo";
  // A workbook: a long type name ("Excel 2007-365 spreadsheet").
  std::ofstream(dir.File("比較表.xlsx")) << std::string(12000, 'x');
  for (const std::string& f : {project, dir.File("メモ.txt"), dir.File("比較表.xlsx")})
    ASSERT_TRUE(testutil::SetLocalFileTime(f, 2024, 12, 18, 18, 45));
  FileChoice choice;
  choice.open = true;
  choice.initialPath = project;
  choice.filter = "すべてのファイル (*.*)|*.*||";
  struct Cell {
    QString text;
    int advance, width;
  };
  std::vector<Cell> cells;
  QString date;
  int waited = 0;
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [&, timer] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dlg) return;
    auto* list = dlg->findChild<QTreeView*>(QStringLiteral("treeView"));
    QAbstractItemModel* model = list ? list->model() : nullptr;
    // The folder is read in the background: wait for its files.
    if ((!model || model->rowCount(list->rootIndex()) < 3) && ++waited < 250) return;
    timer->stop();
    timer->deleteLater();
    if (model) {
      const QFontMetrics metrics(list->font());
      // The item view's text margins on either side.
      const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
      for (int column = 1; column <= 3; ++column) {
        const QString heading = model->headerData(column, Qt::Horizontal).toString();
        cells.push_back({heading, metrics.horizontalAdvance(heading) + margins, list->header()->sectionSize(column)});
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
          const QModelIndex index = model->index(row, column, list->rootIndex());
          const QString text = index.data().toString();
          cells.push_back({text, metrics.horizontalAdvance(text) + margins, list->visualRect(index).width()});
          if (column == 3 && model->index(row, 0, list->rootIndex()).data().toString() == "メモ.txt") date = text;
        }
      }
      dlg->grab().save(QString::fromStdString(desktop_test::OutputDir() + "/file_dialog.png"));
    }
    dlg->reject();
  });
  timer->start(20);
  EXPECT_FALSE(plat::Desktop().ChooseFile(choice));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  EXPECT_EQ(date.toStdString(), "2024-12-18 18:45");
  ASSERT_GE(cells.size(), 12u);
  for (const Cell& c : cells) EXPECT_LE(c.advance, c.width) << c.text.toStdString();
}

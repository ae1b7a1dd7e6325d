// The desktop's own dialogs speak Japanese, as the program does, and the
// file dialog shows each filter's pattern once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "platform/core/desktop.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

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

// The explanations of the secondary-product pages drawn by the Qt backend
// into desktop_out/ for a person to look at, and the unit net's table
// scrolled with the real scroll bar and wheel: the page lies inside the
// frame, which clips it, and moves by the steps the dialog decides.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QWheelEvent>

#include "facing/dialogs/han_niji_cost_dlgs.h"
#include "facing/dialogs/han_niji_una_dlg.h"
#include "platform/core/scroll_bar.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

namespace {
void SaveNijiExplain(CDialog& dlg, const std::string& file) {
  const QImage img = plat::qt::GrabDialog(dlg);
  EXPECT_FALSE(img.isNull()) << file;
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/" + file));
}
}  // namespace

TEST(NijiExplainPicture, CostTablesDraw) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  for (UINT id : {1180u, 1234u, 1305u, 1239u, 1466u, 1240u, 1364u, 1366u, 1419u, 1470u, 1348u, 1352u, 1262u}) {
    CHanNijiSheetDlg dlg(id);
    ASSERT_TRUE(dlg.Create(id)) << id;
    SaveNijiExplain(dlg, "dialog_" + std::to_string(id) + ".png");
    dlg.DestroyWindow();
  }
}

TEST(NijiExplainPicture, UnitNetTableScrollsWithTheBarAndTheWheel) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  CHanKaisetuUnaDlg dlg;
  ASSERT_TRUE(dlg.Create(CHanKaisetuUnaDlg::IDD));
  SaveNijiExplain(dlg, "dialog_1253.png");
  QWidget* frame = plat::qt::ControlWidget(dlg, CHanKaisetuUnaDlg::IDC_FRAME);
  auto* bar = qobject_cast<QScrollBar*>(plat::qt::ControlWidget(dlg, CHanKaisetuUnaDlg::IDC_SCROLL));
  QWidget* page = plat::qt::DialogWidget(dlg.Page());
  ASSERT_TRUE(frame && bar && page);
  EXPECT_EQ(page->parentWidget(), frame);  // clipped by the frame
  // The model's limit: the content's height less the frame's (in the face shown).
  const int limit = dlg.Item<CScrollBar>(CHanKaisetuUnaDlg::IDC_SCROLL)->GetScrollLimit();
  EXPECT_GT(limit, 20);
  EXPECT_EQ(bar->maximum(), limit);
  // Qt's own page step would be 300: the dialog's is 10.
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(bar->value(), 10);
  EXPECT_EQ(page->y(), -10);
  // The wheel over the frame, wherever it lands, reaches the dialog.
  const QPointF at = frame->mapTo(plat::qt::DialogWidget(dlg), frame->rect().center());
  QWheelEvent wheel(at, frame->mapToGlobal(frame->rect().center()), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(plat::qt::DialogWidget(dlg), &wheel);
  EXPECT_EQ(dlg.Scroller().Position(), 20);
  EXPECT_EQ(bar->value(), 20);
  EXPECT_EQ(page->y(), -20);
  bar->triggerAction(QAbstractSlider::SliderToMaximum);  // SB_BOTTOM: no step of the dialog
  EXPECT_EQ(bar->value(), 20);
  SaveNijiExplain(dlg, "niji_una_1253_scrolled.png");
  dlg.DestroyWindow();
}

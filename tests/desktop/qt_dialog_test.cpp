// The Qt windows of a dialog follow its controls, and what a person does to
// the widgets reaches the controls: typing (with the numeric edit's
// refusals), clicking, choosing, message boxes and the modal run.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <functional>

#include "platform/core/popup_menu.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/fill_dialog.h"

using namespace testdlg;

namespace {
// Types the text key by key into the widget, as a person would.
void Keys(QWidget* w, const QString& text) {
  w->setFocus();
  for (char32_t cp : text.toUcs4()) {
    const QString ch = QString::fromUcs4(&cp, 1);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, ch);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, ch);
    QCoreApplication::sendEvent(w, &release);
  }
}

// Answers the next message box with the button of that text, once it shows.
void AnswerBox(const QString& button, QString* seen) {
  QTimer::singleShot(0, [button, seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return AnswerBox(button, seen);
    *seen = box->windowTitle() + "|" + box->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == button) b->click();
  });
}
}  // namespace

TEST(QtDialog, WidgetsFollowTheControlsAndTypingReachesThem) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  FillDlg dlg;
  dlg.h = 2;
  ASSERT_TRUE(dlg.Create(IDD_FILL));
  auto* h = qobject_cast<QLineEdit*>(plat::qt::ControlWidget(dlg, IDC_H));
  auto* l = qobject_cast<QLineEdit*>(plat::qt::ControlWidget(dlg, IDC_L));
  ASSERT_TRUE(h && l);
  EXPECT_EQ(h->text().toStdString(), "2.00");
  EXPECT_FALSE(l->isEnabled());
  h->clear();
  dlg.Item<CZ_Edit>(IDC_H)->UserType("");
  // "150" is outside 0-100: the third key is refused and the range told,
  // the edit keeps "15".
  QString seen;
  AnswerBox("OK", &seen);
  Keys(h, "150");
  EXPECT_TRUE(seen.endsWith(QString::fromUtf8("|0.00 ～ 100.00 の範囲で入力してください。"))) << seen.toStdString();
  EXPECT_EQ(h->text().toStdString(), "15");
  EXPECT_EQ(dlg.Item<CZ_Edit>(IDC_H)->GetValue(), 15.0);
  // The other radio: the model's group and the enabling follow.
  qobject_cast<QAbstractButton*>(plat::qt::ControlWidget(dlg, IDC_USE_L))->click();
  EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_USE_L), 1u);
  EXPECT_FALSE(qobject_cast<QAbstractButton*>(plat::qt::ControlWidget(dlg, IDC_USE_H))->isChecked());
  EXPECT_FALSE(h->isEnabled());
  EXPECT_TRUE(l->isEnabled());
  auto* combo = qobject_cast<QComboBox*>(plat::qt::ControlWidget(dlg, IDC_STEP));
  ASSERT_EQ(combo->count(), 8);
  EXPECT_EQ(combo->currentText().toStdString(), "0.1");
  emit combo->activated(1);
  EXPECT_EQ(dlg.Item<CComboBox>(IDC_STEP)->GetCurSel(), 1);
  // A model change shows at once.
  dlg.SetDlgItemText(IDC_L, "3.5");
  EXPECT_EQ(l->text().toStdString(), "3.50");
  // The labels' markup becomes rich text.
  bool sub = false;
  for (QLabel* label : plat::qt::DialogWidget(dlg)->findChildren<QLabel*>())
    sub = sub || label->text().contains("<sub>1</sub>");
  EXPECT_TRUE(sub);
  const QImage img = plat::qt::GrabDialog(dlg);
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/fill_dialog.png"));
  dlg.DestroyWindow();
}

TEST(QtDialog, ModalRunWithAMessageBoxInBetween) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  backend.Ui().SetAppTitle("KORVENTA");
  FillDlg dlg;
  QString seen;
  QTimer::singleShot(0, [&] {
    // OK with an empty height: the warning, answered; then a value and OK.
    AnswerBox("OK", &seen);
    qobject_cast<QAbstractButton*>(plat::qt::ControlWidget(dlg, IDOK))->click();
    EXPECT_FALSE(dlg.HasEnded());
    Keys(plat::qt::ControlWidget(dlg, IDC_H), "7.25");
    qobject_cast<QAbstractButton*>(plat::qt::ControlWidget(dlg, IDOK))->click();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(seen.toStdString(), "KORVENTA|比高を入力してください。");  // caption: the application title
  EXPECT_EQ(dlg.h, 7.25);
  EXPECT_EQ(dlg.choice, 0);
  // A question answered No in Japanese buttons.
  AnswerBox(QString::fromUtf8("いいえ(&N)"), &seen);
  EXPECT_EQ(AfxMessageBox("よろしいですか？", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(seen.toStdString(), "KORVENTA|よろしいですか？");
}

// A short message keeps its title whole: the box is as wide as the title
// bar needs for the application's title, and stays so once it has settled
// (the box sizes itself again after it shows; "出力完了" of the comparison
// workbook showed "KOR… n13").
TEST(QtDialog, AMessageBoxIsWideEnoughForItsTitle) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  backend.Ui().SetAppTitle("KORVENTA Version13");
  for (const char* text : {"済", "出力完了"}) {
    SCOPED_TRACE(text);
    int narrowest = 1 << 20, needed = 0, looks = 0;
    std::function<void()> look = [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box) {
        narrowest = std::min(narrowest, box->width());
        needed = plat::qt::MessageBoxTitleWidth(box->windowTitle());
        // Looked at for a while after it showed, then answered.
        if (++looks == 10) return box->buttons().front()->click();
      }
      QTimer::singleShot(30, look);
    };
    QTimer::singleShot(0, look);
    EXPECT_EQ(AfxMessageBox(text, MB_OK), IDOK);
    EXPECT_GT(needed, 150);
    EXPECT_GE(narrowest, needed);
  }
}

// A move of the mouse over the dialog's own area (not a control) reaches the
// dialog as WM_MOUSEMOVE; a dialog without a handler is not sent it.
TEST(QtDialog, AMouseMoveOverTheDialogReachesIt) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  FillDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_FILL));
  QWidget* window = plat::qt::GrabDialog(dlg).isNull() ? nullptr : plat::qt::ControlWidget(dlg, IDC_H)->window();
  ASSERT_NE(window, nullptr);
  const QPoint corner(2, 2);
  auto move = [&] {
    QMouseEvent e(QEvent::MouseMove, corner, window->mapToGlobal(corner), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &e);
  };
  move();
  EXPECT_TRUE(dlg.Messages().empty() || dlg.Messages().back().message != CDialog::WM_MOUSEMOVE);
  int moves = 0;
  dlg.OnMessage(CDialog::WM_MOUSEMOVE, [&](WPARAM, LPARAM l) -> LRESULT {
    EXPECT_EQ(GET_X_LPARAM(l), 2);
    ++moves;
    return 0;
  });
  move();
  EXPECT_EQ(moves, 1);
  dlg.DestroyWindow();
}

// A modeless dialog whose Cancel destroys it (the stage dialogs close so):
// Escape on its window leaves nothing of it touched afterwards.
TEST(QtDialog, AModelessDialogClosingItselfOnEscape) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  auto* dlg = new FillDlg;
  ASSERT_TRUE(dlg->Create(IDD_FILL));
  QPointer<QWidget> window = plat::qt::ControlWidget(*dlg, IDC_H)->window();
  window->show();
  dlg->On(BN_CLICKED, IDCANCEL, [&dlg] {
    dlg->DestroyWindow();
    delete dlg;
    dlg = nullptr;
  });
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &escape);
  EXPECT_EQ(dlg, nullptr);
  EXPECT_TRUE(window.isNull());
}

namespace {
enum { IDD_BOOK = 90301, IDD_PAGE = 90302, IDC_TABS = 1001, IDC_NAME = 1002, IDC_PRINT = 1003 };
const DialogTemplate kBook = {IDD_BOOK, "印刷", 160, 100,
                              {{CtlKind::Tab, IDC_TABS, "", 5, 5, 150, 70},
                               {CtlKind::Edit, IDC_NAME, "", 5, 80, 100, 12},
                               {CtlKind::DefPushButton, 1, "OK", 110, 80, 45, 14}}};
const DialogTemplate kPage = {IDD_PAGE, "", 140, 40, {{CtlKind::CheckBox, IDC_PRINT, "第１ステージ", 5, 5, 80, 10}}, DS_CHILD};
const plat::DialogTemplateRegistrar kBookReg(kBook), kPageReg(kPage);

class BookDlg : public CDialog {
 public:
  BookDlg() : CDialog(IDD_BOOK), page(IDD_PAGE) {}
  BOOL OnInitDialog() override {
    CTabCtrl* tabs = Item<CTabCtrl>(IDC_TABS);
    tabs->InsertItem(0, "安定計算");
    tabs->InsertItem(1, "補強材");
    page.Create(IDD_PAGE, this);
    CRect rc;
    tabs->GetWindowRect(&rc);
    ScreenToClient(&rc);
    tabs->AdjustRect(FALSE, &rc);
    page.MoveWindow(rc);
    return CDialog::OnInitDialog();
  }
  CDialog page;
};
}  // namespace

TEST(QtDialog, PagesInsideTabsAndTheCp932RuleOfEdits) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  BookDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_BOOK));
  QWidget* window = plat::qt::DialogWidget(dlg);
  QWidget* check = plat::qt::ControlWidget(dlg.page, IDC_PRINT);
  ASSERT_NE(check, nullptr);
  EXPECT_TRUE(window->isAncestorOf(check));  // the page lies inside the dialog's window
  qobject_cast<QAbstractButton*>(check)->click();
  EXPECT_EQ(dlg.page.IsDlgButtonChecked(IDC_PRINT), 1u);
  // A character CP932 lacks shows as "？" in the edit, as the control holds it.
  auto* name = qobject_cast<QLineEdit*>(plat::qt::ControlWidget(dlg, IDC_NAME));
  Keys(name, QString::fromUtf8("地層𠮷"));
  EXPECT_EQ(name->text().toStdString(), "地層？");
  EXPECT_EQ(dlg.GetDlgItemText(IDC_NAME), "地層？");
  const QImage img = plat::qt::GrabDialog(dlg);
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/tab_dialog.png"));
  dlg.DestroyWindow();
}

// Typing into a numeric edit with a range, key by key as a person types: a
// number on its way to an accepted one stays shown ("4" of 45 in 10-80) and
// is taken or given back when the edit is left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/controls.h"
#include "platform/core/dialog.h"
#include "platform/core/no_value.h"
#include "platform/core/num_edit_typing.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

namespace {
enum { IDD_TYPING_KIT = 90431, IDC_TYPING_ANGLE = 1001, IDC_TYPING_PITCH = 1002, IDC_TYPING_NAME = 1003 };
const DialogTemplate kTypingKit = {
    IDD_TYPING_KIT,
    "入力",
    160,
    70,
    {{CtlKind::NumEdit, IDC_TYPING_ANGLE, "", 40, 5, 50, 12, WS_TABSTOP, {.decimals = 1, .lo = 10.0, .hi = 80.0}},
     {CtlKind::NumEdit, IDC_TYPING_PITCH, "", 40, 20, 50, 12, WS_TABSTOP, {.decimals = 3, .lo = 0.001, .hi = 99.999}},
     {CtlKind::Edit, IDC_TYPING_NAME, "", 40, 35, 80, 12, WS_TABSTOP},
     {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 100, 52, 45, 14, WS_TABSTOP}}};
const plat::DialogTemplateRegistrar kTypingKitReg(kTypingKit);

int g_typingArgc = 0;

// Runs the action and answers the one message box it shows; its text, or
// "(none)" when none showed.
std::string AnswerBox(const std::function<void()>& action) {
  std::string text = "(none)";
  QTimer::singleShot(0, [&text] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text().toStdString();
      box->accept();
    }
  });
  action();
  QApplication::processEvents();
  return text;
}

// Types the text key by key into the line edit that has the focus.
void TypeKeys(QWidget* w, const std::string& text) {
  for (char ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(ch)));
    QCoreApplication::sendEvent(w, &press);
  }
}
}  // namespace

TEST(NumEditTyping, ANumberOnItsWayIsKeptAndCheckedWhenLeft) {
  plat::qt::Backend backend(g_typingArgc, nullptr);
  CDialog dlg(IDD_TYPING_KIT);
  bool ran = false;
  QTimer::singleShot(0, [&] {
    QApplication::processEvents();
    auto* angle = qobject_cast<QLineEdit*>(plat::qt::ControlWidget(dlg, IDC_TYPING_ANGLE));
    auto* pitch = qobject_cast<QLineEdit*>(plat::qt::ControlWidget(dlg, IDC_TYPING_PITCH));
    auto* name = plat::qt::ControlWidget(dlg, IDC_TYPING_NAME);
    ASSERT_TRUE(angle && pitch && name);
    auto* angleEdit = dlg.Item<CZ_Edit>(IDC_TYPING_ANGLE);
    auto* pitchEdit = dlg.Item<CZ_Edit>(IDC_TYPING_PITCH);
    // 45 in 10-80: "4" alone is below the range but stays shown.
    angle->setFocus();
    TypeKeys(angle, "4");
    EXPECT_EQ(angle->text().toStdString(), "4");
    TypeKeys(angle, "5");
    EXPECT_DOUBLE_EQ(angleEdit->GetValue(), 45.0);
    // 0.5 in 0.001-99.999: "0" and "0." are on the way.
    pitch->setFocus();
    TypeKeys(pitch, "0.5");
    EXPECT_EQ(pitch->text().toStdString(), "0.5");
    EXPECT_DOUBLE_EQ(pitchEdit->GetValue(), 0.5);
    // Left at "9" (below 10): the edit gives back what it holds and says why.
    angle->setFocus();
    angle->selectAll();
    TypeKeys(angle, "9");
    EXPECT_EQ(angle->text().toStdString(), "9");
    EXPECT_EQ(AnswerBox([&] {
      name->setFocus();
      QApplication::processEvents();
    }), "10.0 ～ 80.0 の範囲で入力してください。");
    EXPECT_EQ(angle->text().toStdString(), "45");
    EXPECT_DOUBLE_EQ(angleEdit->GetValue(), 45.0);
    // Letters are refused at once, and so is a sign below a range of
    // positive numbers ("-1" would otherwise become 1 as the "1" is typed).
    const struct {
      const char* keys;
      const char* told;
    } refused[] = {{"x", "数値を入力してください。"}, {"-", "0.001 ～ 99.999 の範囲で入力してください。"}};
    for (const auto& r : refused) {
      SCOPED_TRACE(r.keys);
      QLineEdit* edit = *r.keys == 'x' ? angle : pitch;
      const std::string before = edit->text().toStdString();
      edit->setFocus();
      edit->selectAll();
      EXPECT_EQ(AnswerBox([&] { TypeKeys(edit, r.keys); }), r.told);
      EXPECT_EQ(edit->text().toStdString(), before);
    }
    EXPECT_DOUBLE_EQ(pitchEdit->GetValue(), 0.5);
    ran = true;
    dlg.EndDialog(IDCANCEL);
  });
  dlg.DoModal();
  EXPECT_TRUE(ran);
}

// A sign or a point alone stays shown while it is typed, but left so it is
// no number: the edit gives back what it holds and says why (it was read as
// "+1" or ".1" and given back without a word).
TEST(NumEditTyping, ASignOrPointAloneIsGivenBackWithTheMessage) {
  plat::qt::Backend backend(g_typingArgc, nullptr);
  for (const char* keys : {"+", ".", "+."}) {
    SCOPED_TRACE(keys);
    CDialog dlg(IDD_TYPING_KIT);
    bool ran = false;
    QTimer::singleShot(0, [&] {
      QApplication::processEvents();
      auto* pitch = qobject_cast<QLineEdit*>(plat::qt::ControlWidget(dlg, IDC_TYPING_PITCH));
      auto* name = plat::qt::ControlWidget(dlg, IDC_TYPING_NAME);
      ASSERT_TRUE(pitch && name);
      auto* pitchEdit = dlg.Item<CZ_Edit>(IDC_TYPING_PITCH);
      pitch->setFocus();
      TypeKeys(pitch, "0.5");
      pitch->selectAll();
      TypeKeys(pitch, keys);
      EXPECT_EQ(pitch->text().toStdString(), keys);  // on its way: kept while typed
      EXPECT_EQ(AnswerBox([&] {
        name->setFocus();
        QApplication::processEvents();
      }), "数値を入力してください。");
      EXPECT_EQ(pitch->text().toStdString(), "0.5");
      EXPECT_DOUBLE_EQ(pitchEdit->GetValue(), 0.5);
      ran = true;
      dlg.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_TRUE(ran);
  }
}

TEST(NumEditTyping, UnfinishedNumbersAsTheControlSeesThem) {
  CZ_Edit e;
  NumSettings s;
  s.decimals = 1;
  s.lo = 10;
  s.hi = 80;
  e.SetNumSettings(s);
  struct Row {
    const char* text;
    bool unfinished;
  };
  for (const Row r : {Row{"4", true}, Row{"0.", true}, Row{"-", false}, Row{"+", true}, Row{".", true},
                      Row{"x", false}, Row{"", false}, Row{"4a", false}, Row{"９", true},
                      // Past 80 more digits only make it larger; "-3" only goes further below.
                      Row{"81", false}, Row{"800", false}, Row{"-3", false}, Row{"80", true}}) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(IsUnfinishedNumber(e, r.text), r.unfinished);
  }
  s.lo = NO_VALUE;
  s.integer = true;
  e.SetNumSettings(s);
  EXPECT_TRUE(IsUnfinishedNumber(e, "-"));
  EXPECT_FALSE(IsUnfinishedNumber(e, "."));
}

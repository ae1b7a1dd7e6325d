// Texts fit their controls in the face the dialogs are shown in: for every
// registered dialog template (pages included), the texts of statics, check
// boxes, radio buttons, push buttons and group boxes are measured with the
// widgets' own font and style against the control's size. The dialog units
// follow the face's metrics, so a layout that fits "ＭＳ Ｐゴシック" fits here.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <sstream>

#include "platform/core/dialog.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

namespace {
int g_argc = 0;

// Pixels a text may pass its control by, as the layouts' own rounding does.
constexpr int kSlack = 2;

// The width the text of a control needs, and the width it has (0, 0 for a
// control without text to measure).
std::pair<int, int> Needed(CControl& c, QWidget* w) {
  const QString text = QString::fromUtf8(c.GetWindowText().c_str());
  if (text.trimmed().isEmpty() || c.IsOwnerDrawn()) return {0, 0};
  if (auto* l = qobject_cast<QLabel*>(w)) {
    // A wrapping static fits when its lines fit its height.
    if (l->wordWrap()) return {l->heightForWidth(l->width()) > l->height() + kSlack ? l->width() + 100 : 0, l->width()};
    return {l->sizeHint().width(), l->width()};
  }
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) return {w->sizeHint().width(), w->width()};
  if (auto* g = qobject_cast<QGroupBox*>(w)) return {g->fontMetrics().horizontalAdvance(g->title()) + 12, g->width()};
  if (auto* b = qobject_cast<QPushButton*>(w)) {
    QString shown = b->text();
    shown.remove('&');
    return {b->fontMetrics().horizontalAdvance(shown) + 6, b->width()};
  }
  return {0, 0};
}

// The clipped texts of a dialog built from its template alone.
void ClippedTexts(const DialogTemplate& t, std::ostringstream& out) {
  CDialog dlg(t.id);
  if (!dlg.Create(t.id)) {
    out << t.id << ": not created\n";
    return;
  }
  plat::qt::GrabDialog(dlg);
  for (CControl* c : dlg.Controls()) {
    QWidget* w = plat::qt::ControlWidget(*c);
    if (!w) continue;
    const auto [need, have] = Needed(*c, w);
    if (need > have + kSlack)
      out << t.id << " \"" << t.caption.str() << "\" control " << c->GetDlgCtrlID() << " \"" << c->GetWindowText().str()
          << "\": needs " << need << " px, has " << have << "\n";
  }
  dlg.DestroyWindow();
}
}  // namespace

TEST(LabelFit, EveryTemplateTextFitsItsControl) {
  plat::qt::Backend backend(g_argc, nullptr);
  std::ostringstream clipped;
  int dialogs = 0;
  for (const DialogTemplate* t : plat::DialogTemplates()) {
    ClippedTexts(*t, clipped);
    ++dialogs;
  }
  EXPECT_GT(dialogs, 50);
  EXPECT_EQ(clipped.str(), "");
}

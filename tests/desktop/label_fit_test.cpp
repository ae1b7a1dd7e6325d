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
#include "stage/conditions/jouken_dlg.h"
#include "stage/conditions/koho_dlg.h"
#include "stage/conditions/ninsiki_dlg.h"
#include "tests/core/stability/slope_case.h"
#include "tests/desktop/qt_env.h"

namespace {
int g_labelArgc = 0;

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

// The clipped texts of a created dialog, as its window shows them.
void ClippedTexts(CDialog& dlg, std::ostringstream& out) {
  plat::qt::GrabDialog(dlg);
  for (CControl* c : dlg.Controls()) {
    QWidget* w = plat::qt::ControlWidget(*c);
    if (!w) continue;
    const auto [need, have] = Needed(*c, w);
    if (need > have + kSlack)
      out << dlg.GetTemplateId() << " \"" << dlg.GetWindowText().str() << "\" control " << c->GetDlgCtrlID() << " \""
          << c->GetWindowText().str() << "\": needs " << need << " px, has " << have << "\n";
  }
}
}  // namespace

TEST(LabelFit, EveryTemplateTextFitsItsControl) {
  plat::qt::Backend backend(g_labelArgc, nullptr);
  std::ostringstream clipped;
  const int dialogs =
      desktop_test::ForEachTemplateDialog([&](const DialogTemplate&, CDialog& dlg) { ClippedTexts(dlg, clipped); });
  EXPECT_GT(dialogs, 50);
  EXPECT_EQ(clipped.str(), "");
}

// Texts the dialogs set as they open: the method names, the group captions
// of the stage-1 conditions, the axis choices of the grid settings and the
// recognition result.
TEST(LabelFit, TextsSetOnOpeningFit) {
  plat::qt::Backend backend(g_labelArgc, nullptr);
  slope_test::SettingsGuard settings;
  slope_test::SlopeCase slope(slope_test::Straight());
  std::ostringstream clipped;
  for (int method : {0, 1}) {
    slope->SetRepeatCase(method);
    CStage1_JoukenDlg dlg;
    dlg.SetCasePtr(slope.get());
    ASSERT_TRUE(dlg.Create(CStage1_JoukenDlg::IDD));
    ClippedTexts(dlg, clipped);
    dlg.DestroyWindow();
  }
  // The recognition result with two-digit counts: the result line and the
  // question about the strata without constants.
  {
    CStage0_NinsikiDlg dlg;
    dlg.SetResult(12, TRUE, 12);
    ASSERT_TRUE(dlg.Create(CStage0_NinsikiDlg::IDD));
    ClippedTexts(dlg, clipped);
    dlg.DestroyWindow();
  }
  {
    CStage0_KohoDlg dlg;
    dlg.SetDataPtr(slope.get(), nullptr);
    ASSERT_TRUE(dlg.Create(CStage0_KohoDlg::IDD));
    ClippedTexts(dlg, clipped);
    dlg.DestroyWindow();
  }
  EXPECT_EQ(clipped.str(), "");
}

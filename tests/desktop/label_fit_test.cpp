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
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <cctype>
#include <memory>
#include <sstream>

#include "platform/core/dialog.h"
#include "platform/qt/qt_ui.h"
#include "stage/conditions/jouken_dlg.h"
#include "stage/conditions/koho_dlg.h"
#include "stage/conditions/ninsiki_dlg.h"
#include "tests/core/stability/slope_case.h"
#include "tests/desktop/grid_fit.h"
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

// The text a label shows a person: rich text as drawn, plain text as it is.
QString ShownText(const QLabel& l) {
  const bool rich = l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()));
  return rich ? QTextDocumentFragment::fromHtml(l.text()).toPlainText() : l.text();
}

// Sub- and superscript markup ("(kN/m{^2})") is drawn raised or lowered
// wherever a static or label uses it, never shown with its braces.
TEST(LabelFit, MarkupIsDrawnNeverShown) {
  plat::qt::Backend backend(g_labelArgc, nullptr);
  std::ostringstream raw;
  int marked = 0;
  desktop_test::ForEachTemplateDialog([&](const DialogTemplate&, CDialog& dlg) {
    plat::qt::GrabDialog(dlg);
    for (CControl* c : dlg.Controls()) {
      auto* l = qobject_cast<QLabel*>(plat::qt::ControlWidget(*c));
      const std::string text = c->GetWindowText().str();
      if (!l || (text.find("{^") == std::string::npos && text.find("{_") == std::string::npos)) continue;
      ++marked;
      const QString shown = ShownText(*l);
      if (shown.contains("{^") || shown.contains("{_"))
        raw << dlg.GetTemplateId() << " control " << c->GetDlgCtrlID() << ": \"" << shown.toStdString() << "\"\n";
    }
  });
  EXPECT_GT(marked, 5);
  EXPECT_EQ(raw.str(), "");
}

// The clipboard buttons ("結果をクリップボードへコピー") say what they do in
// the words of the other copy buttons ("ｺﾋﾟｰ"), never in English.
TEST(LabelFit, ClipboardButtonsSayCopyAsTheOthersDo) {
  int japanese = 0;
  for (const DialogTemplate* t : plat::DialogTemplates())
    for (const ControlItem& c : t->controls) {
      if (c.kind != CtlKind::PushButton && c.kind != CtlKind::DefPushButton) continue;
      std::string text = c.text.str();
      for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      EXPECT_NE(text, "copy") << t->id << " \"" << t->caption.str() << "\" control " << c.id;
      japanese += c.id == 6056 && c.text == "ｺﾋﾟｰ" ? 1 : 0;
    }
  EXPECT_GE(japanese, 8);
}

// Grid headings and the texts the templates put in cells fit their cells,
// and no column hides behind a scroll bar, over every template.
TEST(LabelFit, EveryTemplateGridShowsItsTextsWhole) {
  plat::qt::Backend backend(g_labelArgc, nullptr);
  std::ostringstream cut;
  int grids = 0;
  desktop_test::ForEachTemplateDialog([&](const DialogTemplate& t, CDialog& dlg) {
    plat::qt::GrabDialog(dlg);
    for (CControl* c : dlg.Controls())
      if (auto* g = dynamic_cast<CSpreadSheet60*>(c)) {
        ++grids;
        const std::string found = desktop_test::GridCutCells(*g);
        if (!found.empty()) cut << t.id << " \"" << t.caption.str() << "\"\n" << found;
      }
  });
  EXPECT_GT(grids, 50);
  EXPECT_EQ(cut.str(), "");
}

// A dialog of a class made, drawn by the Qt backend at its template's size
// and saved into desktop_out/ for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "platform/core/dialog.h"
#include "platform/core/dialog_template.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

namespace desktop_test {
template <class D>
void Grab(D& dlg, const char* file) {
  ASSERT_TRUE(static_cast<CDialog&>(dlg).Create(D::IDD, nullptr));
  const QImage img = plat::qt::GrabDialog(dlg);
  const DialogTemplate* t = plat::FindDialogTemplate(D::IDD);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(img.width(), plat::DluToPixelX(t->cx));
  EXPECT_EQ(img.height(), plat::DluToPixelY(t->cy));
  img.save(QString::fromStdString(OutputDir() + "/" + file));
  dlg.DestroyWindow();
}
}  // namespace desktop_test

// The tension-crack page, the strength dialogs and the slip-surface extension
// settings drawn by the Qt backend on a case, left in desktop_out/ for a
// person to look at.
#include <gtest/gtest.h>

#include <QImage>

#include "core/case/case.h"
#include "core/section/crack.h"
#include "core/section/suberi.h"
#include "input/settings/slide_stretch_dlg.h"
#include "input/shapes/input_crack_dlg.h"
#include "input/strength/kiretu_kyoudo_dlg.h"
#include "input/strength/reserved_cfai_dlg.h"
#include "input/strength/suberi_kyoudo_dlg.h"
#include "platform/core/dialog_template.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

namespace {
// Set the dialog's data before calling, since Create is done here. A failed ASSERT returns from
// this function only, so the calling test carries on with its next dialog.
void Grab(CDialog& dlg, UINT id, const char* file) {
  ASSERT_TRUE(dlg.Create(id));
  const QImage img = plat::qt::GrabDialog(dlg);
  const DialogTemplate* t = plat::FindDialogTemplate(id);
  ASSERT_NE(t, nullptr);
  // The template gives its size in dialog units, so it goes through the same unit conversion
  // before being compared; the match must be exact to the pixel.
  EXPECT_EQ(img.width(), plat::DluToPixelX(t->cx));
  EXPECT_EQ(img.height(), plat::DluToPixelY(t->cy));
  // Something is drawn: not one colour all over.
  bool varied = false;
  // Every third pixel each way is compared with the top-left one, and both loops stop at the first
  // that differs.
  for (int y = 0; y < img.height() && !varied; y += 3)
    for (int x = 0; x < img.width() && !varied; x += 3) varied = img.pixel(x, y) != img.pixel(0, 0);
  EXPECT_TRUE(varied) << file;
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/" + file));
  dlg.DestroyWindow();
}
}  // namespace

TEST(StrengthDialogs, DrawnOnACase) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  CCase c;
  c.ClearData();
  for (auto [x, y] : {std::pair{0.0, 10.0}, {20.0, 20.0}, {40.0, 20.0}}) c.GetActiveShape(SHAPE_PLANNED_GROUND)->Add(x, y);
  // The cast gives null if the active shape is of another type, so it is checked before the fields
  // are set.
  auto* crack = dynamic_cast<CSpKiretu*>(c.GetActiveShape(SHAPE_CRACK));
  ASSERT_NE(crack, nullptr);
  crack->m_bUse = 1;
  // The crack's top lies on the ground entered above, which is level at 20 from x = 20 to x = 40.
  crack->m_top = CDPoint(30.0, 20.0);
  crack->m_angle = 70.0;
  crack->m_depth = 3.5;
  crack->m_strengthType = 4;
  c.GetFixCF(0)->C = 12.5;
  c.GetFixCF(0)->Fai = 30.0;

  CInputKiretuDlg page;
  ASSERT_TRUE(page.Create(CInputKiretuDlg::IDD));
  // This page gets its case after Create, while the dialogs below get their data before it.
  page.SetCase(&c);
  const QImage img = plat::qt::GrabDialog(page);
  EXPECT_GT(img.width(), 0);
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/crack_page.png"));
  page.DestroyWindow();

  CReserevedCFaiDlg cf;
  cf.SetCF(c.GetFixCF(0), c.GetFixCF(1));
  cf.SetCaseName(c.GetName());
  Grab(cf, CReserevedCFaiDlg::IDD, "reserved_cfai.png");
  CSuberiKyoudoDlg slip;
  slip.SetCase(&c);
  Grab(slip, CSuberiKyoudoDlg::IDD, "suberi_kyoudo.png");
  CKiretuKyoudoDlg crackStrength;
  crackStrength.SetCase(&c);
  Grab(crackStrength, CKiretuKyoudoDlg::IDD, "kiretu_kyoudo.png");
  int th, tt, sh, st;
  double ah, at;
  // The stretch parameters are static, shared by the whole test program. They are read here and
  // put back on the last line, so that later tests do not run with 2, 3, 45, 10, -1, 4.
  CSpSuberi::GetStretchParam(th, tt, ah, at, sh, st);
  CSpSuberi::SetStretchParam(2, 3, 45, 10, -1, 4);
  CSlideStretchDlg stretch;
  stretch.SetCase(&c);
  Grab(stretch, CSlideStretchDlg::IDD, "slide_stretch.png");
  CSpSuberi::SetStretchParam(th, tt, ah, at, sh, st);
}

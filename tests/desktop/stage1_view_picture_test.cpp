// The stage-1 figure of a run search with its slip A registered, and the
// slice information with every item on, drawn as the view draws them at the
// scale of the program's first window and written as pictures to look at
// (stage1_view.png, stage1_slices.png and
// stage1_slices_zoomed.png): the node values are real text of the
// value font, clear of each other.
#include <gtest/gtest.h>

#include <QImage>

#include "core/case/case.h"
#include "core/case/show_info.h"
#include "platform/qt/qt_dc.h"
#include "tests/desktop/qt_env.h"
#include "tests/support/registered_search.h"
#include "tests/support/view_fixture.h"

namespace {

TEST(Stage1ViewPicture, SearchValuesSlipAAndSliceLabels) {
  registered_search::RunSearch run;
  ASSERT_TRUE(run.ran);
  ASSERT_NE(run.lowest, nullptr);
  CSpSuberi::SetShowABC(1);
  {
    CQtImageDC dc(1000, 700);
    ViewInf view = testutil::MakeTestView(&dc, -5, 56, 85, -22, 1000, 700);
    run.s.c->Draw(&view, 1, 1);
    run.s.c->DrawStg1Engine(&view);
    // The painted grid holds black value text: some pixels are neither the
    // band colours nor the white ground.
    const QImage& image = dc.Image();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 60 && qBlue(image.pixel(x, y)) < 60) ++dark;
    EXPECT_GT(dark, 500);
    EXPECT_TRUE(dc.SavePng(desktop_test::OutputDir() + "/stage1_view.png"));
  }
  {
    SHOWINFO info;
    info.Show = info.Area = info.Gamma = info.Weight = info.Number = info.Theta = info.C = info.Fai = info.Centroid =
        info.Length = info.U = info.XY = 1;
    // The whole section, and the sliding mass zoomed in.
    struct Area {
      double left, top, right, bottom;
      const char* name;
    } areas[] = {{-5, 56, 85, -22, "stage1_slices.png"}, {10, 22, 45, 0, "stage1_slices_zoomed.png"}};
    for (const Area& a : areas) {
      CQtImageDC dc(1000, 700);
      ViewInf view = testutil::MakeTestView(&dc, a.left, a.top, a.right, a.bottom, 1000, 700);
      run.s.c->Draw(&view, 1, 1);
      run.s.c->DrawStg1Engine(&view);
      run.s.c->DrawSliceInfo(&view, 1, &info);
      EXPECT_TRUE(dc.SavePng(desktop_test::OutputDir() + "/" + a.name));
    }
  }
}

}  // namespace

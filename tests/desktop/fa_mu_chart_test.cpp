// The fa-μ chart of stage 2 drawn through the Qt device context: a picture
// left for a person to look at and a few pixels checked.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/no_value.h"
#include "platform/qt/qt_dc.h"
#include "stage/controller/calc_fa_mu.h"
#include "tests/desktop/qt_env.h"

TEST(FaMuChart, WorkedCaseOnAnImage) {
  // A = 4 m², S = 1.25 m, L = 2.5, 5, 10 m: fa = L² / 2.5 = 2.5, 10, 40 and
  // μ = 1.401 - 0.45503·log10(fa) = 1.2199, 0.94597, 0.67202.
  CCalcFaMu chart;
  const double lengths[] = {2.5, 5, 10};
  chart.NewDataArrayMemory(3);
  chart.SetCalcCount(3);
  for (int i = 0; i < 3; ++i) {
    chart.GetValueArray()[i] = lengths[i];
    chart.GetFaArray()[i] = lengths[i] * lengths[i] / 2.5;
    chart.GetMuArray()[i] = CCalcFaMu::MuOfFa(chart.GetFaArray()[i]);
  }
  chart.SetDrawRect(CRect(0, 0, 400, 300));
  CQtImageDC dc(400, 300, RGB(255, 255, 255));
  chart.Draw(&dc);
  ASSERT_TRUE(dc.SavePng((desktop_test::OutputDir() + "/fa_mu_chart.png").c_str()));
  // Inside the band (μ 0.672 to 1 left of the design line), off the grid.
  EXPECT_EQ(dc.GetPixel(100, 70), RGB(224, 224, 0));
  // The plot area outside the band.
  EXPECT_EQ(dc.GetPixel(300, 200), RGB(224, 255, 255));
  // The marker of fa = 10 is centred on pP(43, 90.95) = (172, 28).
  EXPECT_EQ(dc.GetPixel(172, 28), RGB(0, 160, 0));
}

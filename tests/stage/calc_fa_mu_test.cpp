#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/no_value.h"
#include "platform/core/recording_dc.h"
#include "stage/controller/calc_fa_mu.h"
#include "stage/controller/stage2.h"

namespace {

using Kind = DrawOp::Kind;

// The rows of the reference page for a small case: A = 4 m² (√A = 2), the
// spacing fixed at S = 1.25 m and the lengths L = 2.5, 5, 10 m, with a fourth
// row that has no fa. fa = L² / (√A·S) = L² / 2.5:
//   L = 2.5: fa = 6.25 / 2.5 = 2.5,  μ = 1.401 - 0.45503·0.397940 = 1.219925
//   L = 5:   fa = 25 / 2.5 = 10,     μ = 1.401 - 0.45503·1        = 0.945970
//   L = 10:  fa = 100 / 2.5 = 40,    μ = 1.401 - 0.45503·1.602060 = 0.672015
void FillWorkedCase(CCalcFaMu& chart) {
  const double lengths[] = {2.5, 5, 10, 12};
  chart.SetCalcType(0);
  chart.SetArea(4);
  chart.SetLRange(2.5, 12, 2.5);
  chart.SetSRange(1.25, 1.25, NO_VALUE);
  chart.NewDataArrayMemory(4);
  chart.SetCalcCount(4);
  for (int i = 0; i < 3; ++i) {
    chart.GetValueArray()[i] = lengths[i];
    chart.GetFaArray()[i] = lengths[i] * lengths[i] / (std::sqrt(4.0) * 1.25);
    chart.GetMuArray()[i] = CCalcFaMu::MuOfFa(chart.GetFaArray()[i]);
  }
  chart.GetValueArray()[3] = 12;
  chart.SetMuMin(chart.GetMu(2));
  chart.SetMuMax(chart.GetMu(0));
  chart.SetDrawRect(CRect(0, 0, 400, 300));
}

std::vector<DrawOp> OfKind(const CRecordingDC& dc, Kind kind) { return dc.OpsOf(kind); }

TEST(CalcFaMu, StartsEmptyAndKeepsItsFields) {
  CCalcFaMu chart;
  EXPECT_EQ(chart.GetCalcType(), 0);
  EXPECT_EQ(chart.GetCalcCount(), 0);
  for (double v : {chart.GetMuMin(), chart.GetMuMax(), chart.GetArea(), chart.GetLStart(), chart.GetLEnd(),
                   chart.GetLPitti(), chart.GetSStart(), chart.GetSEnd(), chart.GetSPitti()})
    EXPECT_EQ(v, NO_VALUE);
  EXPECT_FALSE(chart.HasArrays());
  EXPECT_EQ(chart.GetFaArray(), nullptr);
  EXPECT_EQ(chart.GetDrawRect(), CRect());
  // A row count beyond the arrays never reads past them.
  chart.SetCalcCount(5);
  chart.NewDataArrayMemory(2);
  EXPECT_EQ(chart.UsableCount(), 2);
  EXPECT_EQ(chart.GetFa(2), NO_VALUE);
  chart.NewDataArrayMemory(-1);
  EXPECT_FALSE(chart.HasArrays());
  EXPECT_EQ(chart.UsableCount(), 0);
}

TEST(CalcFaMu, MuOfFaAndChartUnits) {
  // μ = 1.401 - 0.45503·log10(10) = 0.94597; no μ without a positive fa.
  EXPECT_NEAR(CCalcFaMu::MuOfFa(10), 0.94597, 1e-12);
  EXPECT_NEAR(CCalcFaMu::MuOfFa(40), 0.672015, 1e-6);
  EXPECT_EQ(CCalcFaMu::MuOfFa(0), NO_VALUE);
  EXPECT_EQ(CCalcFaMu::MuOfFa(NO_VALUE), NO_VALUE);
  EXPECT_EQ(CCalcFaMu::MuOfFa(-3), NO_VALUE);
  CCalcFaMu chart;
  chart.SetDrawRect(CRect(10, 20, 410, 320));
  // pX(18) = 10 + trunc(400·18/100) = 82; pY(20) = 320 - trunc(300·20/100) = 260.
  EXPECT_EQ(chart.pP(18, 20), CPoint(82, 260));
  // trunc cuts: pX(40.0315) = 10 + trunc(160.126) = 170; pW(0.7) = trunc(2.8) = 2.
  EXPECT_EQ(chart.pX(40.0315), 170);
  EXPECT_EQ(chart.pW(0.7), 2);
  // A printed frame has its top above its bottom (y up): the chart stays upright.
  chart.SetDrawRect(CRect(0, -1000, 4000, -4000));
  EXPECT_EQ(chart.pY(0), -4000);
  EXPECT_EQ(chart.pY(100), -1000);
}

TEST(CalcFaMu, ChartWithoutRowsHasFrameGridLabelsDesignLineAndTicks) {
  CCalcFaMu chart;
  chart.SetDrawRect(CRect(0, 0, 400, 300));
  CRecordingDC dc;
  CPen* penBefore = dc.GetCurrentPen();
  CBrush* brushBefore = dc.GetCurrentBrush();
  CFont* fontBefore = dc.GetCurrentFont();
  chart.Draw(&dc);
  auto rects = OfKind(dc, Kind::Rectangle);
  ASSERT_EQ(rects.size(), 2u);
  // The frame from pP(0,0) = (0,300) to pP(100,100) = (400,0), normalised.
  EXPECT_EQ(rects[0].pts[0], CPoint(0, 0));
  EXPECT_EQ(rects[0].pts[1], CPoint(400, 300));
  EXPECT_EQ(rects[0].brush.color, RGB(255, 255, 255));
  EXPECT_EQ(rects[0].pen.color, RGB(192, 192, 192));
  // The plot area: pP(18,95) = (72,15), pP(93,20) = (372,240).
  EXPECT_EQ(rects[1].pts[0], CPoint(72, 15));
  EXPECT_EQ(rects[1].pts[1], CPoint(372, 240));
  EXPECT_EQ(rects[1].brush.color, RGB(224, 255, 255));
  EXPECT_TRUE(OfKind(dc, Kind::Polygon).empty());
  EXPECT_TRUE(OfKind(dc, Kind::Ellipse).empty());
  // Lines: 4 + 6 grid, the design line, 3·9 fa ticks and 21 μ ticks.
  auto lines = OfKind(dc, Kind::Line);
  ASSERT_EQ(lines.size(), 10u + 1u + 27u + 21u);
  // The design line from (18 + 25·0.401/0.45503, 95) = (40.0315, 95) to
  // (93, 22.69325): (trunc(160.126), 15) to (372, 300 - trunc(68.08)) = (372, 232).
  const DrawOp& design = lines[10];
  EXPECT_EQ(design.pts[0], CPoint(160, 15));
  EXPECT_EQ(design.pts[1], CPoint(372, 232));
  EXPECT_EQ(design.pen.color, RGB(64, 64, 64));
  EXPECT_EQ(design.pen.width, 2);  // pW(0.7) = trunc(2.8)
  // The μ ticks at y = 20 + (75·i)/20 in whole numbers: the second at 23,
  // the sixth at 38: pY(23) = 300 - 69 = 231, pY(38) = 300 - 114 = 186.
  EXPECT_EQ(lines[38 + 1].pts[0], CPoint(72, 231));
  EXPECT_EQ(lines[38 + 5].pts[0], CPoint(72, 186));
  EXPECT_EQ(lines[38 + 1].pts[1], CPoint(80, 231));
  // The fa tick of 2 in the first decade: x = 18 + 25·log10 2 = 25.5257,
  // pX = trunc(102.10) = 102, from y 20 to 23.
  EXPECT_EQ(lines[11 + 1].pts[0], CPoint(102, 240));
  EXPECT_EQ(lines[11 + 1].pts[1], CPoint(102, 231));

  auto texts = OfKind(dc, Kind::Text);
  ASSERT_EQ(texts.size(), 1u + 4u + 6u + 9u);
  EXPECT_EQ(texts[0].text, "のり面工係数 fa");
  EXPECT_EQ(texts[0].pts[0], CPoint(172, 273));  // pP(43, 9) = (172, 300 - 27)
  // "%3.0f": a width of three is a minimum, so 1000 reads "1000".
  EXPECT_EQ(texts[1].text, "  1");
  EXPECT_EQ(texts[4].text, "1000");
  EXPECT_EQ(texts[4].pts[0], CPoint(360, 246));  // (pX(90), pY(18)) = (360, 300 - 54)
  EXPECT_EQ(texts[5].text, "0.0");
  EXPECT_EQ(texts[10].text, "1.0");
  // The μ axis title, one character at a time downwards from pY(91).
  const char* title[] = {"の", "り", "面", "工", "低", "減", "係", "数", "μ"};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(texts[11 + i].text, title[i]);
    EXPECT_EQ(texts[11 + i].pts[0].x, 20);
  }
  EXPECT_EQ(texts[11].pts[0].y, 300 - 273);  // pY(91) = 300 - trunc(273)
  EXPECT_EQ(texts[12].pts[0].y, 300 - 249);  // pY(83.3) = 300 - trunc(249.9)
  EXPECT_EQ(texts[0].font.faceName, "ＭＳ 明朝");
  // pW(27) = 108 tenths of a point at 96 dpi: 10.8·96/72 = 14.4, 14 pixels.
  EXPECT_EQ(texts[0].font.height, -14);

  // Pen, brush and font are those selected before.
  EXPECT_EQ(dc.GetCurrentPen(), penBefore);
  EXPECT_EQ(dc.GetCurrentBrush(), brushBefore);
  EXPECT_EQ(dc.GetCurrentFont(), fontBefore);
}

TEST(CalcFaMu, WorkedCaseBandLinesAndMarkers) {
  CCalcFaMu chart;
  FillWorkedCase(chart);
  EXPECT_NEAR(chart.GetFa(0), 2.5, 1e-12);
  EXPECT_NEAR(chart.GetMu(0), 1.219925, 1e-6);
  EXPECT_NEAR(chart.GetMu(1), 0.945970, 1e-6);
  EXPECT_NEAR(chart.GetMu(2), 0.672015, 1e-6);
  CRecordingDC dc;
  chart.Draw(&dc);

  // Highest μ 1.219925 is clipped to 1, lowest 0.672015 stays: the band runs
  // from (18, y(lo)) along the μ of lo to the design line, up it to μ = 1 and
  // back. y(lo) = 20 + 75·0.672015 = 70.4011, pY = 300 - trunc(211.20) = 89;
  // x(lo) = 18 + 25·(1.401 - 0.672015)/0.45503 = 58.0515, pX = trunc(232.21) = 232;
  // x(1) = 18 + 25·0.401/0.45503 = 40.0315, pX = 160; y(1) = 95, pY = 15.
  auto band = OfKind(dc, Kind::Polygon);
  ASSERT_EQ(band.size(), 1u);
  std::vector<CPoint> expected = {{72, 89}, {232, 89}, {160, 15}, {72, 15}};
  EXPECT_EQ(band[0].pts, expected);
  EXPECT_EQ(band[0].brush.color, RGB(224, 224, 0));

  // Only the red line of the lowest μ: the blue one of 1.22 lies outside.
  // From pP(18.5, 70.4011) = (74, 89) to (232, 89) and down to pP(58.0515, 20.7)
  // = (232, 300 - trunc(62.1)) = (232, 238).
  auto lines = OfKind(dc, Kind::Line);
  ASSERT_EQ(lines.size(), 2u + 10u + 1u + 48u);
  EXPECT_EQ(lines[0].pen.color, RGB(255, 0, 0));
  EXPECT_EQ(lines[0].pts[0], CPoint(74, 89));
  EXPECT_EQ(lines[0].pts[1], CPoint(232, 89));
  EXPECT_EQ(lines[1].pts[1], CPoint(232, 238));
  for (const DrawOp& op : lines) EXPECT_NE(op.pen.color, RGB(0, 0, 255));

  // Markers: L = 2.5 has y = 20 + 75·1.219925 = 111.49 > 98 (none); L = 5 at
  // (43, 90.9478): pP(45, 92.9478) = (180, 300 - 278) and pP(41, 88.9478) =
  // (164, 300 - 266); L = 10 at (58.0515, 70.4011): pP(60.0515, 72.4011) =
  // (240, 300 - 217), pP(56.0515, 68.4011) = (224, 300 - 205); the row
  // without fa none.
  auto markers = OfKind(dc, Kind::Ellipse);
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0].pts[0], CPoint(164, 22));
  EXPECT_EQ(markers[0].pts[1], CPoint(180, 34));
  EXPECT_EQ(markers[1].pts[0], CPoint(224, 83));
  EXPECT_EQ(markers[1].pts[1], CPoint(240, 95));
  EXPECT_EQ(markers[0].brush.color, RGB(0, 160, 0));
}

// A chart whose rows carry the given fa and μ directly.
void SetRows(CCalcFaMu& chart, const std::vector<std::pair<double, double>>& rows) {
  chart.NewDataArrayMemory(static_cast<long>(rows.size()));
  chart.SetCalcCount(static_cast<long>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    chart.GetFaArray()[i] = rows[i].first;
    chart.GetMuArray()[i] = rows[i].second;
  }
  chart.SetDrawRect(CRect(0, 0, 400, 300));
}

TEST(CalcFaMu, BandAndLinesAtTheEdgesOfThePlot) {
  {
    // Lowest 0.02 and highest 0.5: lo's design x is capped at 93 and the band
    // passes through (93, 22.69325) = (372, 300 - trunc(68.08)) = (372, 232).
    // y(0.02) = 21.5, pY = 300 - trunc(64.5) = 236.
    CCalcFaMu chart;
    SetRows(chart, {{500, 0.02}, {5, 0.5}});
    CRecordingDC dc;
    chart.Draw(&dc);
    auto band = OfKind(dc, Kind::Polygon);
    ASSERT_EQ(band.size(), 1u);
    ASSERT_EQ(band[0].pts.size(), 5u);
    EXPECT_EQ(band[0].pts[1], CPoint(372, 236));
    EXPECT_EQ(band[0].pts[2], CPoint(372, 232));
    // Both extremes lie in 0..1: the blue line first, then the red one.
    auto lines = OfKind(dc, Kind::Line);
    EXPECT_EQ(lines[0].pen.color, RGB(0, 0, 255));
    EXPECT_EQ(lines[2].pen.color, RGB(255, 0, 0));
  }
  {
    // Rows that all lack μ: no band, no extreme lines, and no marker for the
    // rows without fa.
    CCalcFaMu chart;
    SetRows(chart, {{NO_VALUE, NO_VALUE}, {0, NO_VALUE}});
    CRecordingDC dc;
    chart.Draw(&dc);
    EXPECT_TRUE(OfKind(dc, Kind::Polygon).empty());
    EXPECT_TRUE(OfKind(dc, Kind::Ellipse).empty());
    EXPECT_EQ(OfKind(dc, Kind::Line).size(), 59u);
  }
  {
    // fa 0.1 (x = -7) and 2000 (x = 100.5) get no marker; fa 1000 one centred
    // on x = 93: pX(95) = 380 and pX(91) = 364.
    CCalcFaMu chart;
    SetRows(chart, {{0.1, CCalcFaMu::MuOfFa(0.1)}, {2000, CCalcFaMu::MuOfFa(2000)}, {1000, 0.5}});
    CRecordingDC dc;
    chart.Draw(&dc);
    auto markers = OfKind(dc, Kind::Ellipse);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].pts[0].x, 364);
    EXPECT_EQ(markers[0].pts[1].x, 380);
  }
}

TEST(CalcFaMu, StageTwoOwnsOneChart) {
  CStage2 stage;
  CRecordingDC dc;
  stage.FaMuDraw(&dc);  // no chart: nothing drawn
  EXPECT_TRUE(dc.Ops().empty());
  EXPECT_EQ(stage.GetFaMuPointer(), nullptr);
  stage.MakeFaMu();
  CCalcFaMu* made = stage.GetFaMuPointer();
  ASSERT_NE(made, nullptr);
  stage.MakeFaMu();  // an existing chart stays
  EXPECT_EQ(stage.GetFaMuPointer(), made);
  made->SetDrawRect(CRect(0, 0, 400, 300));
  stage.FaMuDraw(&dc);
  EXPECT_EQ(dc.OpsOf(Kind::Rectangle).size(), 2u);
  // The page replaces the chart: it deletes the old one and hands over the new.
  auto* computed = new CCalcFaMu;
  FillWorkedCase(*computed);
  delete stage.GetFaMuPointer();
  stage.SetFaMuPointer(computed);
  EXPECT_EQ(stage.GetFaMuPointer(), computed);
  stage.ResetFaMu();
  EXPECT_EQ(stage.GetFaMuPointer(), nullptr);
  // The stage deletes the chart it holds when it goes.
  stage.MakeFaMu();
}

}  // namespace

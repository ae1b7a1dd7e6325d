// The allowable-force graph of the stage-2 report on paper (frame
// "許容補強材力" of st2_Tpa.gfm, landscape, drawn in the page's twips, y up):
// its title, axis title, scale values and legend names are all written at a
// size that reads on paper; the legend names at its 10 points; the force axis
// says its unit (its scale 0, 50, 100 stood without one).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/recording_dc.h"
#include "tests/stage/report/stage_figure_case.h"

namespace {

using namespace stage_figures;

TEST(TpaGraphPage, EveryTextOfTheGraphIsLegible) {
  StageCase sc;
  CRecordingDC dc;
  dc.SetMapMode(MM_TWIPS);
  sc.st2.DrawPrintFrame(&dc, sc.c->GetViewInf(), "許容補強材力", CRect(60, -480, 14140, -8280));
  std::map<std::string, double> points;  // text: letter height in points (20 twips a point)
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
    ASSERT_EQ(op.mapMode, MM_TWIPS);
    const double pt = std::abs(op.font.height) / 20.0;
    points[op.text.str()] = pt;
    EXPECT_GE(pt, 5.0) << op.text.str();
  }
  // The axis title stands upright letter by letter: "補", "強", "材", "No".
  for (const char* name : {"許容補強材力 Tpa (kN/本)", "補", "No", "T1pa", "T2pa", "Tsa", "Tpa"})
    EXPECT_EQ(points.count(name), 1u) << name;
  for (const char* name : {"T1pa", "T2pa", "Tsa", "Tpa"}) EXPECT_NEAR(points[name], 10.0, 0.1) << name;
  EXPECT_NEAR(points["許容補強材力 Tpa (kN/本)"], 11.0, 0.1);
}

}  // namespace

// The figures of the printed pages: each frame name draws its figure on the
// frame's context (checked on the recording context), names that ask for
// nothing draw nothing, every frame is closed and the drawn-load model reset;
// and a print job leaves the case's slip surfaces as it found them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/recording_dc.h"
#include "stage/report/print_case_guard.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/stage/report/report_case.h"
#include "tests/support/registered_search.h"

namespace {
using namespace report_test;

// The operations a frame of that name draws on a fresh context in twips.
size_t DrawnBy(ReportJob& r, const char* name) {
  CRecordingDC dc;
  dc.SetMapMode(MM_TWIPS);
  r.stage.DrawPrintFrame(&dc, r.c->GetViewInf(), name, CRect(1134, -2000, 9000, -8000));
  EXPECT_EQ(dc.GetMapMode(), MM_TWIPS) << name;
  return dc.Ops().size();
}

TEST(ReportFigures, FramesDrawByName) {
  ReportJob r(Straight());
  r.c->SetArea(0, 30, 15, -5);
  for (const char* name : {"画面表示", "断面図", "断面図土質条件", "断面図地形入力", "スライス図", "スライス図常時",
                           "補強材配置前", "画面表示第１常時", "画面表示第１地震時", "1st_Stage_Figure", "2nd_Stage_Figure",
                           "画面表示第２一般", "第４断面図0", "円弧計算図"})
    EXPECT_GT(DrawnBy(r, name), 0u) << name;
  // Nothing: a negative stage-4 step, an unknown name, the back-analysis
  // graph without results, the relation graph without a back calculation.
  for (const char* name : {"第４断面図-1", "説明図", "繰り返し円弧の逆算結果図", "粘着力と内部摩擦角関係図"})
    EXPECT_EQ(DrawnBy(r, name), 0u) << name;
}

// The slice figure draws the slip's slices with their numbers "1" and "2".
TEST(ReportFigures, SliceFigureNumbersTheSlices) {
  ReportJob r(Straight());
  CRecordingDC dc;
  dc.SetMapMode(MM_TWIPS);
  r.stage.DrawPrintFrame(&dc, r.c->GetViewInf(), "スライス図", CRect(1134, -2000, 9000, -8000));
  std::vector<CString> texts;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) texts.push_back(op.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), CString("1")), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), CString("2")), texts.end());
}

// The slice figure of slip A of a run search, printed while the search's
// results are on view (with its values and bands): the figure is framed on
// the slices, so the search's grid stood cut along the frame with its values
// ("1.632" cut to "1.63", a value past the edge, over the number of slice 1).
// It draws the slices and the slip, and none of the search's values or bands.
TEST(ReportFigures, SliceFigureOfARunSearchDrawsNoSearchMesh) {
  registered_search::RunSearch run;
  ASSERT_TRUE(run.ran);
  CStage1 stage;
  stage.SetCasePtr(run.s.c.get());
  CStg1Engine* e = run.s.c->GetStg1EnginePtr();
  ASSERT_EQ(e->GetEnkoEngine(), run.s.Engine());
  const CRepKey* key = run.s.Engine()->GetRepKey();
  ASSERT_TRUE(key->m_bShowValue && key->m_bPaint);
  std::set<std::string> values;
  for (const CRepPoint* n : run.Nodes())
    if (!n->GetContourStr(key).IsEmpty()) values.insert(n->GetContourStr(key).str());
  ASSERT_GT(values.size(), 10u);
  e->EnkoShow = true;
  CRecordingDC dc;
  dc.SetMapMode(MM_TWIPS);
  stage.DrawPrintFrame(&dc, run.s.c->GetViewInf(), "スライス図A", CRect(1134, -2000, 9000, -8000));
  e->EnkoShow = false;
  int numbers = 0;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
    EXPECT_EQ(values.count(op.text.str()), 0u) << op.text.str();
    if (op.text == CString("1")) ++numbers;
  }
  EXPECT_GT(numbers, 0) << "the slices are numbered";
  // Nor its bands: with the results on view or not, the figure paints the
  // strata alone (the search's bands, over 200 cells of them, were painted
  // under the slices either way, the frame cutting them).
  CRecordingDC off;
  off.SetMapMode(MM_TWIPS);
  stage.DrawPrintFrame(&off, run.s.c->GetViewInf(), "スライス図A", CRect(1134, -2000, 9000, -8000));
  EXPECT_EQ(dc.OpsOf(DrawOp::Kind::Polygon).size(), off.OpsOf(DrawOp::Kind::Polygon).size());
  EXPECT_LT(off.OpsOf(DrawOp::Kind::Polygon).size(), 10u);
}

// A page's frames through the job: each is opened and closed, the context
// is back in twips and the drawn-load model is -1 afterwards.
TEST(ReportFigures, PagePictureCallback) {
  ReportJob r(Straight());
  r.job.SetReturn();
  r.stage.PrintSliceInfo(-1, 0, 0);
  r.stage.PrintToukouZu(nullptr, 1);
  r.End();
  CRecordingDC dc;
  int drawnPages = 0;
  for (int p = 1; p <= r.job.GetPageCount(); ++p) {
    if (r.job.GetPage(p)->frames.empty()) continue;
    r.job.DrawPage(&dc, p, p);
    const size_t before = dc.Ops().size();
    r.stage.DrawPrintPict(&dc, nullptr);
    EXPECT_GT(dc.Ops().size(), before) << "page " << p;
    EXPECT_EQ(dc.GetMapMode(), MM_TWIPS);
    EXPECT_EQ(r.c->GetDrawKaju(), -1);
    ++drawnPages;
  }
  EXPECT_EQ(drawnPages, 2);  // the slice figure and the contour map
}

// Printing sets the current registered slip and the representative slip;
// the job's guard puts both back, a replaced representative slip as a copy.
TEST(ReportFigures, PrintJobRestoresTheCase) {
  SettingsGuard guard;
  SlopeCase c(Straight());
  auto* rep = new CSpSuberi;
  rep->Add(4, 10);
  rep->Add(16, 4);
  c->SetSuberiRep(rep);
  c->SetCurABC(1);
  {
    CPrintCaseGuard keep(c.get());
    c->SetCurABC(2);
    auto* other = new CSpSuberi;
    other->Add(0, 0);
    other->Add(1, 1);
    c->SetSuberiRep(other);
  }
  EXPECT_EQ(c->GetCurABC(), 1);
  ASSERT_NE(c->GetSuberiRep(), nullptr);
  EXPECT_EQ(c->GetSuberiRep()->GetSize(), 2);
  EXPECT_EQ(c->GetSuberiRep()->GetAt(1)->x, 16);
  // Kept in place: the same object stays; none at the start: none after.
  CSpSuberi* same = c->GetSuberiRep();
  { CPrintCaseGuard keep(c.get()); }
  EXPECT_EQ(c->GetSuberiRep(), same);
  c->SetSuberiRep(nullptr);
  {
    CPrintCaseGuard keep(c.get());
    auto* added = new CSpSuberi;
    added->Add(0, 0);
    c->SetSuberiRep(added);
  }
  EXPECT_EQ(c->GetSuberiRep(), nullptr);
}

}  // namespace

namespace {
using namespace report_test;

// A stage-4 figure of a step draws the step's ground in place of the case's
// and puts the case's ground, the step selection and the dialog display back.
TEST(ReportFigures, StageFourStepSectionIsPutBack) {
  ReportJob r(Straight());
  CStg4Engine* engine = r.c->GetStg4EnginePtr();
  AddLevelStep(r.c.get());
  CShape* ground = r.c->GetActiveShape(1);
  CRecordingDC dc;
  dc.SetMapMode(MM_TWIPS);
  r.stage.GamenInsatuStage4(&dc, r.c->GetViewInf(), CRect(1134, -2000, 9000, -8000), 0, 0, 0);
  EXPECT_FALSE(dc.Ops().empty());
  EXPECT_EQ(r.c->GetActiveShape(1), ground);
  EXPECT_EQ(engine->GetSelDanInfoPtr(), nullptr);
  EXPECT_EQ(engine->IsShowDlg(), 0);
  // A step that does not exist draws the case as it is.
  dc.Clear();
  r.stage.GamenInsatuStage4(&dc, r.c->GetViewInf(), CRect(1134, -2000, 9000, -8000), 0, 0, 5);
  EXPECT_FALSE(dc.Ops().empty());
  EXPECT_EQ(r.c->GetActiveShape(1), ground);
}
}  // namespace

namespace {
// The back-analysis figure of a circle search draws the back-analysis
// search's grid of centres: x 10 to 18 and y 14 to 22 by 2 are 4 × 4 cells,
// each a closed grey outline, tiling 5 distinct x and 5 distinct y; a
// straight-line search has no centres to draw.
TEST(ReportFigures, BackAnalysisFigureDrawsTheSearchGrid) {
  for (int style : {0, 1}) {
    SCOPED_TRACE(style);
    ReportJob r(Straight());
    r.c->SetArea(0, 30, 15, -5);
    r.c->SetAutoRange(0);  // the rectangle the positions are worked on
    r.c->SetRepeatCase(1);
    r.c->SetRepeatStyleCase(style);
    CRepEngine* gyaku = r.c->GetStg1RepGyakuEng();
    gyaku->SetCasePtr(r.c.get());
    reinforced::SetCircleGrid(gyaku);
    CRecordingDC dc;
    dc.SetMapMode(MM_TWIPS);
    r.stage.DrawPrintFrame(&dc, r.c->GetViewInf(), "円弧逆計算図", CRect(1134, -2000, 9000, -8000));
    std::vector<DrawOp> cells;
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Polyline))
      if (op.pen.color == RGB(180, 180, 180) && op.pts.size() == 5) cells.push_back(op);
    if (style == 1) {
      EXPECT_TRUE(cells.empty());
      continue;
    }
    ASSERT_EQ(cells.size(), 16u);
    std::set<long> xs, ys;
    for (const DrawOp& c : cells) {
      EXPECT_EQ(c.pts[4], c.pts[0]);  // closed
      EXPECT_EQ(std::abs(c.pts[1].x - c.pts[0].x), std::abs(cells[0].pts[1].x - cells[0].pts[0].x));
      EXPECT_EQ(std::abs(c.pts[2].y - c.pts[1].y), std::abs(cells[0].pts[2].y - cells[0].pts[1].y));
      for (const CPoint& p : c.pts) {
        xs.insert(p.x);
        ys.insert(p.y);
      }
    }
    EXPECT_EQ(xs.size(), 5u);
    EXPECT_EQ(ys.size(), 5u);
  }
}
}  // namespace

namespace {
// What each frame draws, and where, on the straight slope (ground (0,10)-
// (10,10)-(20,0)-(30,0) over one stratum down to -10, slip (4,10)-(16,4)).
//
// The frame (1134, -2000)-(9000, -8000) in twips is (201, -352)-(1588,
// -1410) in 0.1 mm as the context converts it: W 1387, H 1058, centre (894,
// -881), margins 100. A printed point maps as trunc((x - xm) s + 894),
// trunc((y - ym) s - 881), s the smaller of (W - 200) / width and
// (H - 200) / height of the area shown.
//   Section figures show the case's area x 0..30, y -5..15: xm 15, ym 5,
//   s = min(1187 / 30, 858 / 20) = 39.5667. Ground (0,10) → (300, -683),
//   (10,10) → (696, -683), (20,0) → (1091, -1078), (30,0) → (1487, -1078),
//   (30,-10) → (1487, -1474), (0,-10) → (300, -1474); slip (4,10) → (458,
//   -683), (16,4) → (933, -920); the scale's ticks at x 0, 10, 20, 30 on
//   y -5 → -1276, labelled "0" to "30", and "0", "10" on the y axis.
//   Slice figures show the slices' extent x 4..16, y 4..10: xm 10, ym 7,
//   s = min(1187 / 12, 858 / 6) = 98.9167. Slip (4,10) → (300, -584),
//   (16,4) → (1487, -1177); the boundary at x 10 from y 10 (-584) to the
//   slip at y 7 (-881); the numbers "1" over x 7 at the ground y 10 (597,
//   -584) and "2" over x 13 at y 7 (1190, -881).
struct FrameMapping {
  double xm, ym, s;
  CPoint operator()(double x, double y) const {
    return CPoint(static_cast<long>((x - xm) * s + 894), static_cast<long>((y - ym) * s - 881));
  }
};
const FrameMapping kSectionMapping{15, 5, 1187.0 / 30};
const FrameMapping kSliceMapping{10, 7, 1187.0 / 12};

void ExpectNearPoint(const CPoint& got, const CPoint& want, const char* what) {
  // One unit of rounding: a point computed on the slip may fall either side.
  EXPECT_NEAR(got.x, want.x, 1) << what;
  EXPECT_NEAR(got.y, want.y, 1) << what;
}

const DrawOp* PolygonOf(const CRecordingDC& dc, size_t points) {
  for (const DrawOp& op : dc.Ops())
    if (op.kind == DrawOp::Kind::Polygon && op.pts.size() == points) return &op;
  return nullptr;
}

std::vector<DrawOp> PenLines(const CRecordingDC& dc, COLORREF color, int width) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Line))
    if (op.pen.color == color && op.pen.width == width) out.push_back(op);
  return out;
}

TEST(ReportFigures, EachFrameDrawsItsItemsWhereTheAreaMapsThem) {
  struct Frame {
    const char* name;
    bool slices;  // the slice figure's area, else the section's
    bool slip;
    size_t ops;
  };
  const Frame frames[] = {
      {"画面表示", false, true, 16},          {"断面図", false, true, 16},
      {"断面図土質条件", false, true, 16},    {"断面図地形入力", false, true, 16},
      {"補強材配置前", false, true, 16},      {"画面表示第１常時", false, true, 16},
      {"画面表示第１地震時", false, true, 16}, {"1st_Stage_Figure", false, true, 16},
      {"2nd_Stage_Figure", false, true, 16},  {"画面表示第２一般", false, true, 16},
      {"円弧計算図", false, true, 16},        {"第４断面図0", false, false, 15},
      {"スライス図", true, true, 7},          {"スライス図常時", true, true, 7},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.name);
    ReportJob r(Straight());
    r.c->SetArea(0, 30, 15, -5);
    r.c->SetAutoRange(0);  // the rectangle the positions are worked on
    CRecordingDC dc;
    dc.SetMapMode(MM_TWIPS);
    r.stage.DrawPrintFrame(&dc, r.c->GetViewInf(), f.name, CRect(1134, -2000, 9000, -8000));
    EXPECT_EQ(dc.Ops().size(), f.ops);
    const FrameMapping& m = f.slices ? kSliceMapping : kSectionMapping;
    // The stratum: one closed polygon of its six corners.
    const DrawOp* stratum = PolygonOf(dc, 7);
    ASSERT_NE(stratum, nullptr);
    const double corners[7][2] = {{0, 10}, {10, 10}, {20, 0}, {30, 0}, {30, -10}, {0, -10}, {0, 10}};
    for (int i = 0; i < 7; ++i) ExpectNearPoint(stratum->pts[static_cast<size_t>(i)], m(corners[i][0], corners[i][1]), "stratum");
    // The slip: one red line three wide.
    const std::vector<DrawOp> slip = PenLines(dc, RGB(255, 0, 0), 3);
    ASSERT_EQ(slip.size(), f.slip ? 1u : 0u);
    if (f.slip) {
      ExpectNearPoint(slip[0].pts[0], m(4, 10), "slip start");
      ExpectNearPoint(slip[0].pts[1], m(16, 4), "slip end");
    }
    std::vector<CString> texts;
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
      CString t = op.text;
      t.Trim();
      texts.push_back(t);
    }
    if (f.slices) {
      // The slice boundary at x 10 and the two numbers.
      const std::vector<DrawOp> marks = PenLines(dc, RGB(32, 32, 32), 1);
      bool boundary = false;
      for (const DrawOp& op : marks)
        if (op.pts[0] != op.pts[1]) {
          ExpectNearPoint(op.pts[0], m(10, 10), "boundary top");
          ExpectNearPoint(op.pts[1], m(10, 7), "boundary foot");
          boundary = true;
        }
      EXPECT_TRUE(boundary);
      ASSERT_EQ(texts, (std::vector<CString>{"1", "2"}));
      const std::vector<DrawOp> numbers = dc.OpsOf(DrawOp::Kind::Text);
      // Each under its slice's top, moved down inside its slice by less than
      // its height where the ground would touch it (the face over slice 2).
      const CPoint asked[] = {m(7, 10), m(13, 7)};
      for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("number " + std::to_string(i + 1));
        const CPoint got = numbers[i].pts[0];
        EXPECT_NEAR(got.x, asked[i].x, 1);
        EXPECT_LE(got.y, asked[i].y + 1);
        EXPECT_GE(got.y, asked[i].y - std::abs(numbers[i].font.height));
      }
    } else {
      // The scale: four ticks along x 0..30 at y -5, six labels.
      EXPECT_EQ(texts, (std::vector<CString>{"0", "10", "20", "30", "0", "10"}));
      const std::vector<DrawOp> grey = PenLines(dc, RGB(200, 200, 200), 1);
      ASSERT_GE(grey.size(), 4u);
      for (int i = 0; i < 4; ++i) ExpectNearPoint(grey[static_cast<size_t>(i)].pts[0], m(10.0 * i, -5), "x tick");
    }
  }
}
}  // namespace

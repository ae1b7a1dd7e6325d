// The slice numbers of the slice figures as the reader meets them: on the
// printed page (the PDF's words against the strokes the page drew) and in
// the Word picture (the texts' cells against the lines recorded), each
// number clear of every line (the slope face and the ground, the slips and
// their ends, the radii, the slice edges, the strata, the frame) and its own
// slice's: inside it or just above it, nearer it than any other slice. On
// a 28 m cut of two faces with a berm and three registered slips crossing
// its faces, and on the example. The pages and pictures are left in
// desktop_out/slice_numbers/ for a person.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/file.h"
#include "platform/core/png.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_dc.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"
#include "stage/word/stage_print_word.h"
#include "tests/core/stability/slope_case.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/figure_labels.h"
#include "tests/desktop/member_numbers.h"
#include "tests/desktop/picture_labels.h"
#include "tests/desktop/qt_env.h"
#include "tests/documents/document_walk.h"

namespace slice_numbers_test {

using slope_test::Points;
using slope_test::XY;

struct P {
  double x = 0, y = 0;
};
struct Segment {
  P a, b;
};
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};
// A figure down the page in one unit (points or the picture's units): its
// slice numbers, every line drawn and the slice edges among them.
struct SliceFigure {
  struct Number {
    int n = 0;
    Box box;
  };
  std::vector<Number> numbers;
  std::vector<Segment> lines;
  std::vector<Segment> edges;
};

constexpr COLORREF kEdge = RGB(32, 32, 32);  // the slice edges' pen

double SegmentDistance(P p, const Segment& s) {
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, len = dx * dx + dy * dy;
  const double t = len > 0 ? std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len, 0.0, 1.0) : 0;
  return std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy));
}

// Whether the segment passes through the inside of the box.
bool Through(const Segment& s, const Box& b) {
  const int steps = 400;
  for (int i = 0; i <= steps; ++i) {
    const double x = s.a.x + (s.b.x - s.a.x) * i / steps, y = s.a.y + (s.b.y - s.a.y) * i / steps;
    if (x > b.left && x < b.right && y > b.top && y < b.bottom) return true;
  }
  return false;
}

// Each number against the rule: no line through its box, its middle within
// three of its heights of its own slice (the one between its edges) and
// nearer it than any other slice, or right over it (a slice narrower than
// its number, between two others). `checked` counts the numbers.
std::vector<std::string> Faults(const SliceFigure& f, const std::string& where, int* checked) {
  std::vector<std::string> faults;
  // The edges left to right, one per boundary, from the top line down.
  std::vector<Segment> edges = f.edges;
  for (Segment& e : edges)
    if (e.a.y > e.b.y) std::swap(e.a, e.b);
  std::sort(edges.begin(), edges.end(), [](const Segment& a, const Segment& b) { return a.a.x < b.a.x; });
  edges.erase(std::unique(edges.begin(), edges.end(),
                          [](const Segment& a, const Segment& b) { return std::fabs(a.a.x - b.a.x) < 0.05; }),
              edges.end());
  auto distance = [&](P p, size_t k) {  // to slice k (from 0), 0 inside it
    const Segment& l = edges[k];
    const Segment& r = edges[k + 1];
    const Segment sides[4] = {{l.a, r.a}, {r.a, r.b}, {r.b, l.b}, {l.b, l.a}};
    const P q[4] = {l.a, r.a, r.b, l.b};
    bool inside = false;
    for (int i = 0, j = 3; i < 4; j = i++)
      if ((q[i].y > p.y) != (q[j].y > p.y) && p.x < q[j].x + (q[i].x - q[j].x) * (p.y - q[j].y) / (q[i].y - q[j].y))
        inside = !inside;
    double d = std::numeric_limits<double>::max();
    for (const Segment& s : sides) d = std::min(d, SegmentDistance(p, s));
    return inside ? 0.0 : d;
  };
  if (edges.size() < 2) faults.push_back(where + ": no slice edges drawn");
  for (const SliceFigure::Number& num : f.numbers) {
    ++*checked;
    const std::string name = where + ": number " + std::to_string(num.n);
    for (const Segment& s : f.lines)
      if (Through(s, num.box)) {
        faults.push_back(name + " crossed by the line (" + std::to_string(s.a.x) + ", " + std::to_string(s.a.y) +
                         ")-(" + std::to_string(s.b.x) + ", " + std::to_string(s.b.y) + ")");
        break;
      }
    const size_t own = static_cast<size_t>(num.n - 1);
    if (own + 1 >= edges.size()) {
      faults.push_back(name + " has no slice");
      continue;
    }
    const P middle{(num.box.left + num.box.right) / 2, (num.box.top + num.box.bottom) / 2};
    const double height = num.box.bottom - num.box.top;
    const double mine = distance(middle, own);
    double other = std::numeric_limits<double>::max();
    for (size_t k = 0; k + 1 < edges.size(); ++k)
      if (k != own) other = std::min(other, distance(middle, k));
    if (mine > 3 * height) faults.push_back(name + " stands " + std::to_string(mine / height) + " heights off its slice");
    // A slice narrower than its number may have its number right over it.
    const bool over = middle.x >= edges[own].a.x - 0.5 && middle.x <= edges[own + 1].a.x + 0.5 &&
                      num.box.bottom <= std::max(edges[own].a.y, edges[own + 1].a.y) + 0.5;
    if (mine > 0 && mine >= other && !over)
      faults.push_back(name + " nearer another slice (" + std::to_string(mine / height) + " heights from its own, " +
                       std::to_string(other / height) + " from another)");
  }
  return faults;
}

bool Digits(const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; }

// The lines of one operation, down the page, through `to`.
template <class To>
void AddLines(const DrawOp& op, bool yUp, const To& to, double unit, SliceFigure& f) {
  auto add = [&](CPoint a, CPoint b) {
    const Segment s{to(a), to(b)};
    f.lines.push_back(s);
    if (op.pen.color == kEdge && std::fabs(s.a.x - s.b.x) < 1e-9) f.edges.push_back(s);
  };
  if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline)
    for (size_t i = 0; i + 1 < op.pts.size(); ++i) add(op.pts[i], op.pts[i + 1]);
  if (op.kind == DrawOp::Kind::Polygon)
    for (size_t i = 0; i < op.pts.size(); ++i) add(op.pts[i], op.pts[(i + 1) % op.pts.size()]);
  if (op.kind == DrawOp::Kind::Arc) {
    // The points come down the page already.
    const std::vector<CPoint> arc = figurelabels::ArcPoints(op, yUp);
    for (size_t i = 0; i + 1 < arc.size(); ++i)
      f.lines.push_back({{arc[i].x * unit, arc[i].y * unit}, {arc[i + 1].x * unit, arc[i + 1].y * unit}});
  }
}

// A printed page: the strokes drawn (twips from the page's top left, y up)
// and the numbers as the PDF's words that stand where they were written
// (centred over the point, their feet on it), in points.
SliceFigure FromPage(const std::vector<documents::PdfWord>& words, const std::vector<CQtDC::Primitive>& drawn) {
  SliceFigure f;
  for (const CQtDC::Primitive& p : drawn) {
    DrawOp op;
    op.kind = p.kind;
    op.pen.color = p.pen.color;
    const double k = p.mapMode == MM_LOMETRIC ? 72.0 / 254.0 : 1.0 / 20.0;
    // In hundredths of a point, so that an arc's points keep their fraction.
    for (const CPoint& q : p.pts)
      op.pts.emplace_back(static_cast<int>(std::lround(q.x * k * 100)), static_cast<int>(std::lround(q.y * k * 100)));
    if (p.kind == DrawOp::Kind::Text) {
      const std::string t = p.text.str();
      if (!Digits(t)) continue;
      const P at{op.pts.front().x / 100.0, -op.pts.front().y / 100.0};
      for (const documents::PdfWord& w : words)
        if (w.page == 1 && w.text == t && std::fabs((w.xMin + w.xMax) / 2 - at.x) < 1.5 && std::fabs(w.yMax - at.y) < 2.5)
          f.numbers.push_back({std::atoi(t.c_str()), {w.xMin, w.yMin, w.xMax, w.yMax}});
      continue;
    }
    AddLines(op, true, [](CPoint q) { return P{q.x / 100.0, -q.y / 100.0}; }, 0.01, f);
  }
  return f;
}

// A recorded picture, down the page in its units: the numbers by their
// cells (centred over the point written at, their feet on it).
SliceFigure FromRecording(const std::vector<DrawOp>& ops) {
  SliceFigure f;
  for (const DrawOp& op : ops) {
    if (op.kind == DrawOp::Kind::Text) {
      const std::string t = op.text.str();
      if (!Digits(t) || (op.textAlign & (TA_CENTER | TA_BOTTOM)) != (TA_CENTER | TA_BOTTOM)) continue;
      const double h = std::abs(op.font.height), w = std::abs(op.font.width) * static_cast<double>(t.size());
      const CPoint at = op.pts.front();
      f.numbers.push_back({std::atoi(t.c_str()), {at.x - w / 2, at.y - h, at.x + w / 2, static_cast<double>(at.y)}});
      continue;
    }
    AddLines(op, false, [](CPoint q) { return P{static_cast<double>(q.x), static_cast<double>(q.y)}; }, 1, f);
  }
  return f;
}

std::string Folder() {
  const std::string folder = desktop_test::OutputDir() + "/slice_numbers";
  std::filesystem::create_directories(folder);
  return folder;
}

// The printed slice figure of slip A, in a frame 170 by 95 mm of an A4 page
// written to `pdf` (and its picture beside it).
std::vector<std::string> PrintedFaults(CStageManage& manage, CCase* c, const std::string& pdf, int* checked) {
  std::vector<CQtDC::Primitive> drawn;
  {
    CQtPdfDC page(pdf.c_str(), 210, 297, 600);
    if (!page.IsOpen()) return {"the page cannot be written"};
    page.SetPrinting(true);
    {
      membernumbers::PageRecording recording(&page);
      page.SetMapMode(MM_TWIPS);
      manage.GetStageObject(1)->DrawPrintFrame(&page, c->GetViewInf(), "スライス図A",
                                                 CRect(1134, -1700, 1134 + 9638, -1700 - 5386));
      drawn = recording.Drawn();
    }
    if (!page.Close()) return {"the page cannot be written"};
  }
  desktop_test::RunCommand("pdftoppm -r 150 -png -singlefile '" + pdf + "' '" + pdf.substr(0, pdf.size() - 4) +
                           "' 2>/dev/null");
  documents::Document d;
  if (!documents::ReadDocument(pdf, d)) return {"the page cannot be read"};
  return Faults(FromPage(d.words, drawn), "print", checked);
}

// The Word report's slice picture of slip A, as the report draws it.
std::vector<std::string> WordFaults(CCase* c, const std::string& png, int* checked) {
  CStagePrintWord writer;
  writer.SetCase(c);
  writer.SetViewInf(c->GetViewInf());
  writer.m_nStage = 1;
  const figurelabels::RecordedWordPicture picture =
      figurelabels::RecordWordPicture(writer, "DANMEN_SLICE_A", CRect(0, 0, 960, 680));
  if (!picture.made || !picture.drawing) return {"Word: no picture drawn"};
  plat::WriteFileBytes(png.c_str(), plat::EncodePng(picture.picture));
  return Faults(FromRecording(picture.drawing->Ops()), "Word", checked);
}

// The ground of the cut: a crest at 28 m to x 10, a face at 1:0.8 to a
// berm 3 m wide at 14 m, a second face at 1:0.8 to the toe at x 35.4.
const Points kGround = {{0, 28}, {10, 28}, {21.2, 14}, {24.2, 14}, {35.4, 0}, {60, 0}};

double GroundAt(double x) {
  for (size_t i = 0; i + 1 < kGround.size(); ++i)
    if (x >= kGround[i].x && x <= kGround[i + 1].x)
      return kGround[i].y + (x - kGround[i].x) / (kGround[i + 1].x - kGround[i].x) * (kGround[i + 1].y - kGround[i].y);
  return kGround.back().y;
}

// The arc of a circle from where it first enters the ground to where it
// first leaves it, through its middle (three points of the arc).
Points ArcOf(double cx, double cy, double r) {
  auto below = [&](double x) { return cy - std::sqrt(std::max(0.0, r * r - (x - cx) * (x - cx))); };
  std::vector<double> crossings;
  const int steps = 6000;
  for (int i = 0; i < steps && crossings.size() < 2; ++i) {
    const double a = std::max(0.0, cx - r) + (std::min(60.0, cx + r) - std::max(0.0, cx - r)) * i / steps;
    const double b = std::max(0.0, cx - r) + (std::min(60.0, cx + r) - std::max(0.0, cx - r)) * (i + 1) / steps;
    const double fa = below(a) - GroundAt(a), fb = below(b) - GroundAt(b);
    if ((fa > 0) != (fb > 0)) crossings.push_back(a + (b - a) * fa / (fa - fb));
  }
  if (crossings.size() < 2) return {};
  const double mid = (crossings[0] + crossings[1]) / 2;
  return {{crossings[0], below(crossings[0])}, {mid, below(mid)}, {crossings[1], below(crossings[1])}};
}

// The cut at stage 1 of a repeated circle search: an upper stratum over a
// boundary at 18 m, sandstone under it; slip A from the crest to the lower
// face, B deeper from the crest to the toe, C from the crest's edge to the
// upper face, each registered.
struct CutCase {
  slope_test::SettingsGuard settings;
  std::unique_ptr<slope_test::SlopeCase> slope;
  CStageManage manage;

  CutCase() {
    slope_test::Section s;
    s.ground = kGround;
    const Points upper = {{0, 28}, {10, 28}, {18, 18}, {0, 18}};
    const Points lower = {{0, 18}, {18, 18}, {21.2, 14}, {24.2, 14}, {35.4, 0}, {60, 0}, {60, -12}, {0, -12}};
    slope_test::Soil top, rock;
    top.name = "表土";
    rock.name = "砂岩";
    rock.gammaT = 21;
    s.strata = {{upper, top}, {lower, rock}};
    const Points a = ArcOf(36, 33.91, 30.58), b = ArcOf(44, 43.38, 43.79), cc = ArcOf(28, 30.93, 17.74);
    s.slip = a;
    slope = std::make_unique<slope_test::SlopeCase>(s);
    CCase* c = slope->get();
    for (int i = 0; i < slope->Strata()->GetSize(); ++i) slope->Strata()->GetAt(i)->CalcInnerPoint();
    c->SetRepeatCase(1);
    c->SetRepeatStyleCase(0);
    CStg1Engine* stg1 = c->GetStg1EnginePtr();
    stg1->SetRepeat(1);
    const Points* slips[] = {&a, &b, &cc};
    for (int i = 0; i < 3; ++i) {
      auto* arc = new CSpSuberi;
      for (const XY& p : *slips[i]) arc->Add(p.x, p.y);
      arc->SetStyle(0, SUBERI_ARC_3P);
      stg1->SetEnkoABC(i, arc, true);
    }
    manage.SetCasePtr(c);
    manage.SetStage(1);
  }
  CCase* get() { return slope->get(); }
};

TEST(SliceNumbers, ClearOfTheLinesAndEachItsOwnSlicesOnATwoFaceCut) {
  plat::ScopedHeadlessUi ui;
  CutCase cut;
  CCase* c = cut.get();
  ASSERT_NE(c->GetSuberi(0), nullptr);
  int printed = 0, pictured = 0;
  for (const std::string& fault : PrintedFaults(cut.manage, c, Folder() + "/cut_slices.pdf", &printed))
    ADD_FAILURE() << fault;
  for (const std::string& fault : WordFaults(c, Folder() + "/cut_slices_word.png", &pictured)) ADD_FAILURE() << fault;
  EXPECT_GT(printed, 10);
  EXPECT_EQ(pictured, printed);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(SliceNumbers, ClearOfTheLinesAndEachItsOwnSlicesOnTheExample) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CStageManage* manager = example.app.GetDocument(0)->GetStageManage();
  CCase* c = example.app.GetDocument(0)->GetCase();
  ASSERT_TRUE(manager && c);
  int printed = 0, pictured = 0;
  for (const std::string& fault : PrintedFaults(*manager, c, Folder() + "/example_slices.pdf", &printed))
    ADD_FAILURE() << fault;
  for (const std::string& fault : WordFaults(c, Folder() + "/example_slices_word.png", &pictured))
    ADD_FAILURE() << fault;
  EXPECT_GT(printed, 5);
  EXPECT_GT(pictured, 5);
  for (const auto& m : example.ui->Shown()) ADD_FAILURE() << m.text.str();
  example.app.ExitInstance();
}

}  // namespace slice_numbers_test

// The member numbers of the arrangement figures on a family of generated
// sections, not only on the two projects the other tests know: one and two
// cut slopes 1:0.3 to 1:2, 3 to 30 m high, 20 to 200 m wide, 2 to 20
// members 0.8 to 3 m apart at 0° to 30°, of one length or of lengths that
// differ, a stratum boundary and a water line through a member's end,
// between two ends or near one, registered slips A (and B) through any
// members; and the sections where the ends crowd that numbers were read
// on as other members'. Each section's figure is written once as the print
// writes it (a PDF page, measured by its word boxes against the strokes
// drawn there), once as the Word report draws it (a picture, measured in
// its pixels) and once as the window draws it; each number reads as its
// own member's, in the members' order, clear of the lines and of the other
// labels, the axis labels among them, any line to it short and across
// nothing (tests/desktop/member_numbers.h). The pages and pictures are left
// in desktop_out/member_numbers/ for a person.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/document/talusk_doc.h"
#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/arc_set.h"
#include "core/stability/center_mesh.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/recording_dc.h"
#include "platform/core/file.h"
#include "platform/core/png.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_ui.h"
#include "stage/controller/stage_base.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/reinforcement/row_case_fixture.h"
#include "tests/core/stability/slope_case.h"
#include "tests/desktop/example_app.h"
#include "tests/desktop/member_numbers.h"
#include "tests/desktop/thin_layer_example.h"
#include "tests/desktop/qt_env.h"
#include "tests/documents/document_walk.h"
#include "tests/support/test_util.h"

namespace {

using slope_test::Points;
using slope_test::XY;

// One generated section: its ground, its boundary and water line, its
// members (head, length) at one angle and spacing, its registered slips
// (three points of an arc each).
struct Generated {
  std::string what;
  Points ground, boundary, water;
  const char* upper = "表土";
  std::vector<std::pair<XY, double>> members;
  double angle = 20, spacing = 1.5;
  std::vector<Points> slips;
};

double Uniform(std::mt19937& rng, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
int Pick(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// The ground's elevation at x (the polyline runs left to right).
double GroundAt(const Points& g, double x) {
  for (size_t i = 0; i + 1 < g.size(); ++i)
    if (x >= g[i].x && x <= g[i + 1].x) {
      const double t = g[i + 1].x > g[i].x ? (x - g[i].x) / (g[i + 1].x - g[i].x) : 0;
      return g[i].y + t * (g[i + 1].y - g[i].y);
    }
  return g.back().y;
}

// What a section is made from: its faces (one, or two with a berm
// halfway), its members, its width (the level ground beyond the toe makes
// up the rest: the wider the section, the smaller its figure's scale and
// the nearer the members' ends against the text).
struct Shape {
  bool two = false;
  double h = 12, n = 1, spacing = 1.5, angle = 20, width = 40, length = 6, trend = 0;
  int count = 5;
};

// The shape of a section drawn from the family real cuts have: 2 to 20
// members 0.8 to 3 m apart at 0° to 30°, faces 1:0.3 to 1:2, 3 to 30 m
// high, 20 to 200 m wide, one slope or two; one length, or lengths that
// grow or shrink down the face by up to a metre a row.
Shape Sample(std::mt19937& rng) {
  Shape s;
  s.two = Pick(rng, 0, 2) == 0;
  s.h = Uniform(rng, 3, 30);
  s.n = Uniform(rng, 0.3, 2.0);
  s.spacing = Uniform(rng, 0.8, 3.0);
  s.angle = Uniform(rng, 0, 30);
  s.width = Uniform(rng, 20, 200);
  s.length = Uniform(rng, 2.5, 9);
  s.trend = Pick(rng, 0, 1) == 1 ? Uniform(rng, -1, 1) : 0;
  s.count = Pick(rng, 2, 20);
  return s;
}

// The section: a crest at H from x 0 to 10, one face at 1:n to the toe at
// 0, or two faces with a berm halfway; the members along the faces from a
// metre below the crest (less on a short face), `spacing` apart along them
// (a berm's members start as far below it); a stratum boundary and a water
// line each through a member's end, between two ends or near one; slip A
// from the crest through any members to the face, with two faces slip B
// through the lower face's.
Generated Make(std::mt19937& rng, const Shape& shape) {
  Generated g;
  const double h = shape.h, n = shape.n;
  const bool two = shape.two;
  std::vector<std::pair<XY, XY>> faces;
  const double berm = two ? Uniform(rng, 1.5, 3) : 0;
  const double run = n * h + berm;
  const double flat = std::max(5.0, shape.width - 10 - run);
  if (two) {
    const double mid = h / 2;
    const XY a{10, h}, b{10 + n * (h - mid), mid}, c{b.x + berm, mid}, d{c.x + n * mid, 0};
    g.ground = {{0, h}, a, b, c, d, {d.x + flat, 0}};
    faces = {{a, b}, {c, d}};
  } else {
    const XY a{10, h}, b{10 + n * h, 0};
    g.ground = {{0, h}, a, b, {b.x + flat, 0}};
    faces = {{a, b}};
  }
  g.spacing = shape.spacing;
  g.angle = shape.angle;
  const int perFace = (shape.count + static_cast<int>(faces.size()) - 1) / static_cast<int>(faces.size());
  for (const auto& [top, toe] : faces) {
    const double along = std::hypot(toe.x - top.x, toe.y - top.y);
    const double ux = (toe.x - top.x) / along, uy = (toe.y - top.y) / along;
    int onFace = 0;
    for (double t = std::min(1.0, along / 4); t < along - 0.3 && onFace < perFace &&
                                               static_cast<int>(g.members.size()) < shape.count;
         t += g.spacing, ++onFace)
      g.members.push_back({{top.x + ux * t, top.y + uy * t},
                           shape.trend != 0 ? std::max(2.0, shape.length +
                                                                shape.trend * static_cast<double>(g.members.size()) +
                                                                Uniform(rng, -0.5, 0.5))
                                            : shape.length});
  }
  // The members' ends.
  const double rad = g.angle * 3.14159265358979 / 180;
  std::vector<XY> ends;
  for (const auto& [head, l] : g.members) ends.push_back({head.x - l * std::cos(rad), head.y - l * std::sin(rad)});
  if (ends.size() < 2) return g;
  // A point through an end, between two, or near one (half a metre off).
  auto at = [&](int kind, size_t k) {
    XY p = ends[k];
    if (kind == 1) p = {(ends[k].x + ends[k + 1].x) / 2, (ends[k].y + ends[k + 1].y) / 2};
    if (kind == 2) p.y += Uniform(rng, -0.5, 0.5);
    return p;
  };
  const char* kinds[] = {"through end ", "between ends ", "near end "};
  const int kind = Pick(rng, 0, 2);
  const size_t k = static_cast<size_t>(Pick(rng, 0, static_cast<int>(ends.size()) - 2));
  const XY p = at(kind, k);
  const double slope = Uniform(rng, -0.08, 0.08);
  // Where it meets the ground to the right of p.
  double meet = p.x;
  while (meet < g.ground.back().x && p.y + slope * (meet - p.x) < GroundAt(g.ground, meet)) meet += 0.05;
  g.boundary = {{0, p.y - slope * p.x}, {meet, GroundAt(g.ground, meet)}};
  g.upper = Pick(rng, 0, 1) ? "表土" : "風化砂岩";
  // A water line level from the left to past the ends, then down to below the toe.
  const int wet = Pick(rng, 0, 3);
  const size_t wk = static_cast<size_t>(Pick(rng, 0, static_cast<int>(ends.size()) - 2));
  if (wet < 3) {
    const XY w = at(wet, wk);
    double xw = 0;
    for (const XY& e : ends) xw = std::max(xw, e.x);
    while (xw > 0.5 && GroundAt(g.ground, xw) < w.y + 0.5) xw -= 0.1;
    const XY toe = g.ground[g.ground.size() - 2];
    if (w.y > -1 && xw > 0.5 && xw < toe.x)
      g.water = {{0, w.y}, {xw, w.y}, {toe.x, -1}, {g.ground.back().x, -1.5}};
  }
  // Slip A from the crest through members `from` to `to` (their heads
  // left behind it) to the face below member `to`, sagging below its chord
  // by a sixth to a third of it; slip B, with two faces, through the lower
  // face's members.
  auto slip = [&](size_t from, size_t to) {
    const XY start{std::min(g.members[from].first.x - Uniform(rng, 1.5, 5), 9.5), 0};
    const XY exit = to + 1 < g.members.size()
                        ? XY{(g.members[to].first.x + g.members[to + 1].first.x) / 2,
                             (g.members[to].first.y + g.members[to + 1].first.y) / 2}
                        : XY{g.members[to].first.x + 0.3, 0};
    const XY top{start.x, GroundAt(g.ground, start.x)};
    const XY bottom{exit.x, to + 1 < g.members.size() ? exit.y : GroundAt(g.ground, exit.x)};
    const double mx = (top.x + bottom.x) / 2, my = (top.y + bottom.y) / 2;
    const double len = std::hypot(bottom.x - top.x, bottom.y - top.y);
    const double sag = len * Uniform(rng, 0.15, 0.35);
    // Down and to the left of the chord's middle, square to it.
    const double nx = -(bottom.y - top.y) / len, ny = (bottom.x - top.x) / len;
    g.slips.push_back({top, {mx - std::fabs(nx) * sag, my - std::fabs(ny) * sag}, bottom});
  };
  const size_t through = static_cast<size_t>(Pick(rng, 0, static_cast<int>(g.members.size()) - 1));
  slip(0, through);
  if (two && g.members.size() > 2) slip(g.members.size() / 2, g.members.size() - 1);
  std::ostringstream what;
  what.precision(2);
  what << std::fixed << (two ? "two slopes" : "one slope") << " 1:" << n << " H " << h << ", "
       << g.ground.back().x << " m wide, " << g.members.size() << " members " << g.spacing << " m apart at "
       << g.angle << "°, " << shape.length << " m long";
  if (shape.trend != 0) what << " and " << shape.trend << " m more a row";
  what << ", the boundary " << kinds[kind] << k + 1
       << (g.water.empty() ? ", no water" : std::string(", water ") + kinds[wet] + std::to_string(wk + 1))
       << ", slip A to member " << through + 1 << (g.slips.size() > 1 ? ", slip B" : "");
  g.what = what.str();
  return g;
}

// The case of a generated section at stage 2 with its arrangement and its
// registered slips (a repeated circle search).
struct FamilyCase {
  slope_test::SettingsGuard settings;
  rowfix::StaticGuard statics;
  int shown = CHokyozai::IsShowNumber();
  std::unique_ptr<slope_test::SlopeCase> slope;
  KikakuPac pack;
  CStageManage manage;

  explicit FamilyCase(const Generated& g) {
    slope_test::Section s;
    s.ground = g.ground;
    const double bottom = -14, right = g.ground.back().x;
    // The upper stratum over the boundary, the lower under it.
    Points upper, lower;
    for (const XY& p : g.ground)
      if (p.x <= g.boundary.back().x) upper.push_back(p);
    upper.push_back(g.boundary.back());
    upper.push_back(g.boundary.front());
    lower = {g.boundary.front(), g.boundary.back()};
    for (const XY& p : g.ground)
      if (p.x > g.boundary.back().x) lower.push_back(p);
    lower.push_back({right, bottom});
    lower.push_back({0, bottom});
    slope_test::Soil top, rock;
    top.name = g.upper;
    rock.name = "砂岩";
    rock.gammaT = 21;
    s.strata = {{upper, top}, {lower, rock}};
    s.slip = g.slips.front();
    s.water = g.water;
    slope = std::make_unique<slope_test::SlopeCase>(s);
    slope->stage = 2;
    CCase* c = slope->get();
    // The strata's names at their inner points, as the recognition places them.
    for (int i = 0; i < slope->Strata()->GetSize(); ++i) slope->Strata()->GetAt(i)->CalcInnerPoint();
    c->SetRepeatCase(1);
    c->SetRepeatStyleCase(0);
    CStg1Engine* stg1 = c->GetStg1EnginePtr();
    stg1->SetRepeat(1);
    for (size_t i = 0; i < g.slips.size(); ++i) {
      auto* arc = new CSpSuberi;
      for (const XY& p : g.slips[i]) arc->Add(p.x, p.y);
      arc->SetStyle(0, SUBERI_ARC_3P);
      stg1->SetEnkoABC(static_cast<int>(i), arc, true);
    }
    rowfix::SetTestSpec(pack);
    rowfix::SetTestStage2(c->GetStg2EnginePtr(), 1.0, 0.8);
    auto p = std::make_unique<CHokyoPattern>();
    p->SetSuiheiKankaku(g.spacing);
    p->SetDansuu(0);
    // Inserted bottom row first, each at the front, as the arrangement does.
    for (size_t i = g.members.size(); i-- > 0;)
      p->InsertHk(0, c, 0, CDPoint(g.members[i].first.x, g.members[i].first.y), g.spacing, g.members[i].second, g.angle,
                  65.0);
    p->SetCalcParam(c, &pack, g.spacing);
    p->SetUseFlag(3, nullptr);
    c->SetHkPattern(p.release(), true);
    CHokyozai::SetShowNumber(1);
    manage.SetCasePtr(c);
    manage.SetStage(2);
  }
  ~FamilyCase() { CHokyozai::SetShowNumber(shown); }
  CCase* get() { return slope->get(); }
};

std::string Folder() {
  const std::string folder = desktop_test::OutputDir() + "/member_numbers";
  std::filesystem::create_directories(folder);
  return folder;
}

// The stage-2 arrangement figure as printed, in a frame 170 by 95 mm: the
// faults of its numbers on the PDF page, and their count.
std::vector<std::string> PrintedFaults(CStageManage& manage, CCase* c, const std::string& pdf, size_t* count,
                                       const char* frame = "補強材配置後", std::set<std::string>* texts = nullptr) {
  std::vector<CQtDC::Primitive> drawn;
  {
    CQtPdfDC page(pdf.c_str(), 210, 297, 600);
    if (!page.IsOpen()) return {"the page cannot be written"};
    page.SetPrinting(true);
    {
      membernumbers::PageRecording recording(&page);
      page.SetMapMode(MM_TWIPS);
      manage.GetStageObject(2)->DrawPrintFrame(&page, c->GetViewInf(), frame,
                                                 CRect(1134, -1700, 1134 + 9638, -1700 - 5386));
      drawn = recording.Drawn();
    }
    if (!page.Close()) return {"the page cannot be written"};
  }
  documents::Document d;
  if (!documents::ReadDocument(pdf, d)) return {"the page cannot be read"};
  const membernumbers::Figure figure = membernumbers::FromPage(d.words, 1, drawn);
  *count = figure.numbers.size();
  if (texts)
    for (const membernumbers::Figure::Number& n : figure.numbers) texts->insert(n.text);
  return membernumbers::Faults(figure);
}

// The stage-2 arrangement picture of the Word report (asked 960 by 600
// pixels, drawn at two pixels to its unit): the faults of its numbers in
// its pixels, and their count.
std::vector<std::string> WordFaults(CStageManage& manage, CCase* c, const std::string& png, size_t* count,
                                    const char* name = "DANMEN_ARRANGE", std::set<std::string>* texts = nullptr) {
  membernumbers::PictureDesktop pictures;
  CBitmap picture;
  const membernumbers::PictureDC* drawn = membernumbers::DrawWordPicture(pictures, manage, c, 2, name, picture);
  if (!drawn) return {"no picture drawn"};
  plat::WriteFileBytes(png.c_str(), plat::EncodePng(picture));
  const membernumbers::Figure figure =
      membernumbers::FromPicture(drawn->Ops(), drawn->Extents(), picture, drawn->PixelsPerUnit());
  *count = figure.numbers.size();
  if (texts)
    for (const membernumbers::Figure::Number& n : figure.numbers) texts->insert(n.text);
  return membernumbers::Faults(figure);
}

// The window's drawing of stage 2 (1200 by 800 pixels, the whole case in
// view): the faults of its numbers in its pixels, and their count.
std::vector<std::string> WindowFaults(CStageManage& manage, CCase* c, const std::string& png, size_t* count) {
  membernumbers::PictureDC dc(1200, 800, RGB(255, 255, 255));
  ViewInf view;
  c->GetDrawingArea(&view);
  view.m_pDC = &dc;
  view.m_width = 1200;
  view.m_height = 800;
  view.m_centerX = 600;
  view.m_centerY = 400;
  view.m_marginX = view.m_marginY = 30;
  view.CalcScale();
  dc.SetBkMode(TRANSPARENT);
  {
    CViewLabelScope labels(&view);
    c->Draw(&view, 2, 1);
    manage.Draw(&view);
  }
  const CBitmap picture = dc.ToBitmap();
  plat::WriteFileBytes(png.c_str(), plat::EncodePng(picture));
  const membernumbers::Figure figure = membernumbers::FromPicture(dc.Ops(), dc.Extents(), picture);
  *count = figure.numbers.size();
  return membernumbers::Faults(figure);
}

// One section's figure written as the print writes it, as the Word report
// draws it and as the window draws it, each once, every rule measured on
// that drawing; the pages and pictures left as section_<name>*.
size_t ExpectEachNumberItsOwn(const Generated& g, const std::string& name) {
  SCOPED_TRACE("section " + name + ": " + g.what);
  FamilyCase f(g);
  const std::string stem = Folder() + "/section_" + name;
  size_t n = 0, all = 0;
  // Every member numbered, or every k-th with the first and the last, or
  // where the members stand too close at the figure's scale for any number
  // to read as its own, the first or the last on its open side; where they
  // stand closer than a text height (2.4 mm on the page's 170 mm) none may
  // find a place off the lines, and none is written on one.
  const bool crowded = g.spacing * 170 / g.ground.back().x < 2.4;
  const size_t least = crowded ? 0 : 1;
  for (const std::string& fault : PrintedFaults(f.manage, f.get(), stem + ".pdf", &n)) ADD_FAILURE() << "printed: " << fault;
  EXPECT_GE(n, least) << "printed";
  all += n;
  for (const std::string& fault : WordFaults(f.manage, f.get(), stem + "_word.png", &n)) ADD_FAILURE() << "Word: " << fault;
  EXPECT_GE(n, least) << "Word";
  all += n;
  for (const std::string& fault : WindowFaults(f.manage, f.get(), stem + "_window.png", &n)) ADD_FAILURE() << "window: " << fault;
  EXPECT_GE(n, least) << "window";
  all += n;
  return all;
}

// A number that the next member runs across, where the members' heads
// stand half a text height apart: it reads as a mark of that member however
// crowded the members (two members 5 apart, "1" 10 high by its own's end
// with the second, longer, through it).
TEST(MemberNumberFamily, NoMemberRunsThroughANumberWhereTheMembersCrowd) {
  membernumbers::Figure f;
  const membernumbers::Segment first{{0, 0}, {100, 0}}, second{{0, 5}, {110, 5}};
  f.members = {first, second};
  f.lines = f.members;
  membernumbers::Figure::Number n;
  n.text = "1";
  n.index = 0;
  n.box = n.cell = {101, -2, 107, 8};
  n.height = 10;
  n.member = first;
  f.numbers = {n};
  const std::vector<std::string> faults = membernumbers::Faults(f);
  auto across = [](const std::string& fault) {
    return fault.find("on the line 0.0,5.0 - 110.0,5.0") != std::string::npos;
  };
  EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), across)) << (faults.empty() ? "no fault" : faults.front());
}

// Sections sampled across the family, each drawn once per medium.
TEST(MemberNumberFamily, EachNumberAtItsOwnMemberOnGeneratedSections) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  testutil::ScratchDir scratch;
  std::mt19937 rng(20261229);
  constexpr int kSections = 40;
  size_t numbers = 0;
  for (int i = 0; i < kSections; ++i) {
    Generated g = Make(rng, Sample(rng));
    while (g.members.size() < 2) g = Make(rng, Sample(rng));  // a face too short for two
    numbers += ExpectEachNumberItsOwn(g, std::to_string(i));
  }
  EXPECT_GT(numbers, 300u);
}

// The sections where numbers read as other members' or their lines ran
// across the figure: one slope 1:0.85, 14.3 m high, 14 members 1.01 m
// apart at 24° ("13" as near member 14's end as its own, the lines of 10
// to 13 across each other); 10 members 0.86 m apart ("7" read as 6's); a
// section 160 m wide with 9 members 1.28 m apart at 5.5° ("6" and "8" read
// as 5's and 7's, "1" ran into the axis label "10").
TEST(MemberNumberFamily, EachNumberAtItsOwnMemberWhereTheEndsCrowd) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  testutil::ScratchDir scratch;
  std::mt19937 rng(132);
  struct Case {
    const char* name;
    Shape shape;
  };
  const Case cases[] = {
      {"fourteen", {false, 14.3, 0.85, 1.01, 24, 40, 6, 0, 14}},
      {"ten", {false, 12, 1.0, 0.86, 20, 40, 5, 0, 10}},
      {"wide", {false, 12, 1.0, 1.28, 5.5, 160, 5, 0, 9}},
  };
  for (const Case& c : cases) {
    const Generated g = Make(rng, c.shape);
    ASSERT_EQ(g.members.size(), static_cast<size_t>(c.shape.count)) << c.name;
    ExpectEachNumberItsOwn(g, c.name);
  }
}

// Each figure of stage 2 that draws the members' numbers, as printed (the
// arrangement figure and the resistance list's figure of each slip), as the
// Word report draws it and as the window draws it: every number clear of
// every line, the first or the last at least on the page and in the window
// (on the page both where `printedLeast` is 2: each at its end or head, else
// joined to it by a short line); each Word picture writes every number its
// printed figure writes (its letters stand no larger against the section).
// The pages and pictures are left as <stem>_*.
void ExpectDenseFiguresClear(CStageManage& manage, CCase* c, const std::string& stem, size_t printedLeast = 1) {
  const std::pair<const char*, const char*> figures[] = {{"補強材配置後", "DANMEN_ARRANGE"},
                                                         {"断面図鉄筋配置Ａ", "DANMEN_RESISTANCE_NA"},
                                                         {"断面図鉄筋配置Ｂ", "DANMEN_RESISTANCE_NB"},
                                                         {"断面図鉄筋配置Ｃ", "DANMEN_RESISTANCE_NC"}};
  size_t n = 0;
  for (const auto& [frame, name] : figures) {
    std::set<std::string> printed, word;
    for (const std::string& fault : PrintedFaults(manage, c, stem + "_" + frame + ".pdf", &n, frame, &printed))
      ADD_FAILURE() << "printed " << frame << ": " << fault;
    EXPECT_GE(n, printedLeast) << "printed " << frame;
    for (const std::string& fault : WordFaults(manage, c, stem + "_" + name + ".png", &n, name, &word))
      ADD_FAILURE() << "Word " << name << ": " << fault;
    for (const std::string& text : printed) {
      EXPECT_EQ(word.count(text), 1u) << "Word " << name << " leaves out \"" << text << "\", which " << frame
                                      << " prints";
    }
  }
  for (const std::string& fault : WindowFaults(manage, c, stem + "_window.png", &n)) ADD_FAILURE() << "window: " << fault;
  EXPECT_GE(n, 1u) << "window";
}

// The three points of the circle's arc through the ground: where it enters
// the ground, its middle and where it leaves (the lower half of the circle).
Points ArcThrough(const Points& ground, double cx, double cy, double r) {
  constexpr double kPi = 3.14159265358979;
  double first = -1, last = -1;
  for (double t = 180; t <= 360; t += 0.05) {
    const double x = cx + r * std::cos(t * kPi / 180), y = cy + r * std::sin(t * kPi / 180);
    if (y >= GroundAt(ground, x)) continue;
    if (first < 0) first = t;
    last = t;
  }
  auto at = [&](double t) { return XY{cx + r * std::cos(t * kPi / 180), cy + r * std::sin(t * kPi / 180)}; };
  return {at(first), at((first + last) / 2), at(last)};
}

// The example with boundary No.2 moved to 12.8 m (a 1.2 m layer under the
// 14 m boundary), its slips A (24, 26) R 12, B (24, 30) R 15, C (20, 26) R
// 12, and 14 members 3.2 m long a metre apart along its upper face in
// place of its decided rows, its facing kept: "1" stood on A's dotted
// radius, "14" on the berm's ground line against the facing's end.
TEST(MemberNumberFamily, TheExampleWithAThinLayerAndFourteenMembersClearOfEveryLine) {
  desktop_test::ExampleApp example;
  ASSERT_TRUE(example.Open());
  CCase* c = example.app.GetDocument(0)->GetCase();
  ASSERT_NE(c, nullptr);
  const int shown = CHokyozai::IsShowNumber();
  CHokyozai::SetShowNumber(1);
  ASSERT_TRUE(thinlayer::MoveSecondBoundary(c));
  const Points ground = {{0, 20}, {15, 20}, {27, 12}, {29, 12}, {41, 4}, {70, 4}};
  CStg1Engine* stg1 = c->GetStg1EnginePtr();
  int slot = 0;
  for (const auto& [x, y, r] : {std::tuple{24.0, 26.0, 12.0}, {24.0, 30.0, 15.0}, {20.0, 26.0, 12.0}}) {
    auto* arc = new CSpSuberi;
    for (const XY& p : ArcThrough(ground, x, y, r)) arc->Add(p.x, p.y);
    arc->SetStyle(0, SUBERI_ARC_3P);
    stg1->SetEnkoABC(slot++, arc, true);
  }
  // The decided pattern's rows replaced: 14 a metre apart along the upper
  // face (the reinforced range) from 0.7 m below its top, 3.2 m long at 15°
  // below the horizontal; the last stands 0.7 m above the berm.
  std::vector<XY> heads;
  const double face = std::hypot(12.0, 8.0);
  for (int i = 0; i < 14; ++i) {
    const double t = 0.7 + i * 1.0;
    heads.push_back({15 + 12 * t / face, 20 - 8 * t / face});
  }
  // The decided pattern and the one the stage's list has chosen, where that
  // is another.
  KikakuPac pack;
  rowfix::SetTestSpec(pack);
  ASSERT_NE(c->GetHkPattern(3), nullptr);
  for (CHokyoPattern* p : {c->GetHkPattern(3), c->GetHkPattern(2)}) {
    if (p->GetSize() == static_cast<int>(heads.size())) continue;  // the same pattern, done
    while (p->GetSize() > 0) p->DeleteHk(p->GetSize() - 1, c);
    for (size_t i = heads.size(); i-- > 0;)
      p->InsertHk(0, c, 0, CDPoint(heads[i].x, heads[i].y), 1.0, 3.2, 15.0, 65.0);
    p->SetCalcParam(c, &pack, 1.0);
    p->SetUseFlag(static_cast<int>(heads.size()), nullptr);
  }
  CStageManage* manage = example.app.GetDocument(0)->GetStageManage();
  ASSERT_NE(manage, nullptr);
  manage->SetStage(2);
  // In print 1 stands at its end, 14 under its head by the berm joined to
  // it by a short line (its end among the slips' arcs and the thin
  // stratum's lines): both written, and in every Word picture too. There 1
  // was left out: its end lies among the arcs, a unit and the arcs' told
  // margins off them as far as four units of the print's, and the
  // resistance pictures kept it off the two slips they do not draw.
  ExpectDenseFiguresClear(*manage, c, Folder() + "/example_thin_layer", 2);
  CHokyozai::SetShowNumber(shown);
  example.app.ExitInstance();
}

// The section at stage 3: the check search after reinforcement run over
// its faces (centres in the air over them, from a metre above the upper
// face's middle to five metres beyond the toe and as high above the crest
// as the faces run wide; radii from half the height to twice it), its
// bands painted and its values shown, its least slip the stage-3 slip.
// False when the search finds none.
bool RunStageThree(FamilyCase& f, const Generated& g) {
  CCase* c = f.get();
  f.slope->stage = 3;
  f.manage.SetStage(3);
  CRepEngine* e = c->GetStg3RepEng();
  e->SetCasePtr(c);
  e->SetSelArcSet(0);
  CArcSetRadius* s = e->GetArcSet(0);
  const double h = g.ground[1].y, toe = g.ground[g.ground.size() - 2].x, run = toe - 10;
  // In the air over the faces, from a metre above the upper face's middle.
  const double x0 = (g.ground[1].x + g.ground[2].x) / 2, y0 = GroundAt(g.ground, x0) + 1;
  CCenterMesh& grid = s->m_CenterMesh;
  grid.m_dXStart = x0;
  grid.m_dXEnd = toe + 5;
  grid.m_dXPitch = (toe + 5 - x0) / 10;
  grid.m_dYStart = y0;
  grid.m_dYEnd = h + run;
  grid.m_dYPitch = (h + run - y0) / 10;
  s->m_dRadStart = h / 2;
  s->m_dRadEnd = 2 * h;
  s->m_dRadPitch = h / 6;
  s->SetFlagByPoly();
  if (!e->CalcLoop(nullptr, c) || !e->GetResultMesh()) return false;
  CRepKey* key = e->GetRepKey();
  key->m_bShowContour = key->m_bShowValue = key->m_bPaint = 1;
  key->m_nContourCase = 0;
  e->RemakeContour();
  const CRepMesh* mesh = e->GetResultMesh();
  const CRepPoint* least = nullptr;
  double lowest = 0;
  for (int iy = 0; iy < mesh->GetSizeY(); ++iy)
    for (int ix = 0; ix < mesh->GetSizeX(); ++ix) {
      const CRepPoint* node = mesh->GetRepPoint(ix, iy);
      if (!node || !node->GetSlide()) continue;
      const double v = node->GetContourValue(key);
      if (v == NO_VALUE || (least && v >= lowest)) continue;
      least = node;
      lowest = v;
    }
  if (!least) return false;
  c->SetSuberiST3(3, least->GetSlide()->TransSpSlide(0xFFFFFFFF));
  return true;
}

// The stage-3 figures, where the numbers stood under the search's bands
// and grid (beyond the heads the grid comes near) or on the slip: two
// slopes with a berm and 14 members, 16 members 1.0 m apart on a 15 m
// slope, and sections sampled from the family. Each figure of the
// stage drawn once as the print draws it (the resistance list's and the
// check's result), as the Word report draws it and as the window does: no
// number under a band, a grid cell or a value's box drawn after it, nor a
// line drawn after it across it; and each number its own member's.
TEST(MemberNumberFamily, NoNumberUnderTheStageThreeSearch) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  testutil::ScratchDir scratch;
  std::mt19937 rng(138);
  struct Case {
    const char* name;
    const char* stem;
    Shape shape;
  };
  const Case cases[] = {
      {"two slopes", "two", {true, 14, 1.0, 1.0, 20, 45, 6, 0, 14}},
      {"sixteen", "sixteen", {false, 15, 1.0, 1.0, 20, 45, 6, 0, 16}},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // And sections sampled from the family's shapes whose members' heads
  // the search's grid comes near: one slope or two, 8 to 20 m high, 1:0.5
  // to 1:1.5, 5 to 16 members 1 to 2.5 m apart at 5° to 30°, 4 to 8 m long.
  std::vector<std::string> names, stems;
  for (int i = 0; i < 10; ++i) {
    Shape sh;
    sh.two = Pick(rng, 0, 1) == 1;
    sh.h = Uniform(rng, 8, 20);
    sh.n = Uniform(rng, 0.5, 1.5);
    sh.spacing = Uniform(rng, 1.0, 2.5);
    sh.angle = Uniform(rng, 5, 30);
    sh.width = Uniform(rng, 30, 60);
    sh.length = Uniform(rng, 4, 8);
    sh.count = Pick(rng, 5, 16);
    names.push_back("sampled " + std::to_string(i));
    stems.push_back("sampled_" + std::to_string(i));
    all.push_back({nullptr, nullptr, sh});
  }
  for (size_t i = 0; i < names.size(); ++i) {
    all[std::size(cases) + i].name = names[i].c_str();
    all[std::size(cases) + i].stem = stems[i].c_str();
  }
  for (const Case& k : all) {
    SCOPED_TRACE(k.name);
    Generated g = Make(rng, k.shape);
    if (k.name == cases[0].name || k.name == cases[1].name) {
      ASSERT_EQ(g.members.size(), static_cast<size_t>(k.shape.count));
    }
    if (g.members.size() < 2) continue;  // a face too short for two
    SCOPED_TRACE(g.what);
    FamilyCase f(g);
    ASSERT_TRUE(RunStageThree(f, g));
    const std::string stem = k.stem;
    int numbers = 0;
    for (const char* frame : {"画面表示第３常時", "ステージ3"}) {
      CRecordingDC dc;
      dc.SetMapMode(MM_TWIPS);
      {
        CViewLabelScope labels(&dc);
        f.manage.GetStageObject(3)->DrawPrintFrame(&dc, f.get()->GetViewInf(), frame,
                                                   CRect(1134, -1700, 1134 + 9638, -1700 - 5386));
      }
      for (const std::string& fault : membernumbers::CoveredNumbers(dc.Ops(), true, &numbers))
        ADD_FAILURE() << "printed " << frame << ": " << fault;
      for (const std::string& fault : membernumbers::Faults(membernumbers::FromRecording(dc.Ops(), true)))
        ADD_FAILURE() << "printed " << frame << ": " << fault;
    }
    {
      // The page for a person to look at.
      const std::string pdf = Folder() + "/stage3_" + stem + ".pdf";
      CQtPdfDC page(pdf.c_str(), 210, 297, 600);
      ASSERT_TRUE(page.IsOpen());
      page.SetPrinting(true);
      page.SetMapMode(MM_TWIPS);
      f.manage.GetStageObject(3)->DrawPrintFrame(&page, f.get()->GetViewInf(), "画面表示第３常時",
                                                 CRect(1134, -1700, 1134 + 9638, -1700 - 5386));
      f.manage.GetStageObject(3)->DrawPrintFrame(&page, f.get()->GetViewInf(), "ステージ3",
                                                 CRect(1134, -8000, 1134 + 9638, -8000 - 5386));
      ASSERT_TRUE(page.Close());
    }
    for (const char* name : {"DANMEN_RESISTANCE_NA", "DANMEN_ARRANGE", "DANMEN_RESULT_N"}) {
      membernumbers::PictureDesktop pictures;
      CBitmap picture;
      const membernumbers::PictureDC* drawn =
          membernumbers::DrawWordPicture(pictures, f.manage, f.get(), 3, name, picture);
      ASSERT_TRUE(drawn) << name;
      plat::WriteFileBytes((Folder() + "/stage3_" + stem + "_" + name + ".png").c_str(), plat::EncodePng(picture));
      for (const std::string& fault : membernumbers::CoveredNumbers(drawn->Ops(), false, &numbers))
        ADD_FAILURE() << "Word " << name << ": " << fault;
    }
    membernumbers::PictureDC window(1200, 800, RGB(255, 255, 255));
    {
      ViewInf view;
      f.get()->GetDrawingArea(&view);
      view.m_pDC = &window;
      view.m_width = 1200;
      view.m_height = 800;
      view.m_centerX = 600;
      view.m_centerY = 400;
      view.m_marginX = view.m_marginY = 30;
      view.CalcScale();
      window.SetBkMode(TRANSPARENT);
      CViewLabelScope labels(&view);
      f.get()->Draw(&view, 3, 1);
      f.manage.Draw(&view);
    }
    plat::WriteFileBytes((Folder() + "/stage3_" + stem + "_window.png").c_str(), plat::EncodePng(window.ToBitmap()));
    for (const std::string& fault : membernumbers::CoveredNumbers(window.Ops(), false, &numbers))
      ADD_FAILURE() << "window: " << fault;
    EXPECT_GT(numbers, 3);
  }
}

}  // namespace

/*
 * Turns random draws into cut slopes and each slope into a stage-2 case ready to be drawn. Sample
 * picks the dimensions, Make lays out ground, members, boundary, water line and slips from them,
 * and FamilyCase builds strata, registered slips and the member arrangement from that plain
 * geometry. The generator is the state the drawing steps share: a draw added, dropped or moved
 * shifts the values of those after it, so the same seed then gives other sections. ArcThrough
 * stands apart and works from the ground and a circle alone.
 */
#include "tests/desktop/generated_section.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"

namespace gensection {

double Uniform(std::mt19937& rng, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
// Both ends can be drawn, so lo must not exceed hi; callers that pick an index pass the last valid
// one as hi.
int Pick(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// The ground's elevation at x (the polyline runs left to right).
double GroundAt(const Points& g, double x) {
  // Linear between the points either side of x: from (10, 12) to (22, 0), x 13 gives t 0.25 and
  // elevation 9. An x outside the polyline, on either side, gets the last point's elevation; the
  // polyline must not be empty.
  for (size_t i = 0; i + 1 < g.size(); ++i)
    if (x >= g[i].x && x <= g[i + 1].x) {
      // A vertical step has no width to divide by, so its first point's elevation is taken.
      const double t = g[i + 1].x > g[i].x ? (x - g[i].x) / (g[i + 1].x - g[i].x) : 0;
      return g[i].y + t * (g[i + 1].y - g[i].y);
    }
  return g.back().y;
}

Shape Sample(std::mt19937& rng) {
  Shape s;
  // One section in three, on average, gets two faces.
  s.two = Pick(rng, 0, 2) == 0;
  s.h = Uniform(rng, 3, 30);
  s.n = Uniform(rng, 0.3, 2.0);
  s.spacing = Uniform(rng, 0.8, 3.0);
  s.angle = Uniform(rng, 0, 30);
  s.width = Uniform(rng, 20, 200);
  s.length = Uniform(rng, 2.5, 9);
  // A trend takes a second draw, so the count after it comes from a different place in the
  // sequence than without one.
  s.trend = Pick(rng, 0, 1) == 1 ? Uniform(rng, -1, 1) : 0;
  s.count = Pick(rng, 2, 20);
  return s;
}

// through the lower face's.
Generated Make(std::mt19937& rng, const Shape& shape) {
  Generated g;
  const double h = shape.h, n = shape.n;
  const bool two = shape.two;
  std::vector<std::pair<XY, XY>> faces;
  const double berm = two ? Uniform(rng, 1.5, 3) : 0;
  const double run = n * h + berm;
  // At least 5 m of level ground stays beyond the toe, so a long face can outgrow the width asked
  // for: h 30 at 1:2 runs 60 m and makes 75 m in all, even for a width of 20.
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
  // Rounded up: 5 members on two faces allow 3 on each, and the check on the total stops the lower
  // face at 2. A short face may hold fewer than its share, so the section can end up with fewer
  // members than the shape's count.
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
  // Members run left and down into the ground from their heads: 6 m at 30° ends 5.2 m to the left
  // and 3 m lower.
  std::vector<XY> ends;
  for (const auto& [head, l] : g.members) ends.push_back({head.x - l * std::cos(rad), head.y - l * std::sin(rad)});
  // With fewer than two ends there is no pair to place a line between. The section goes back
  // without boundary, slips or description, and FamilyCase, which reads the boundary and the first
  // slip, cannot take it.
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
  // Stops at the last end but one, because the "between" kind also reads end k + 1.
  const size_t k = static_cast<size_t>(Pick(rng, 0, static_cast<int>(ends.size()) - 2));
  const XY p = at(kind, k);
  const double slope = Uniform(rng, -0.08, 0.08);
  // Where it meets the ground to the right of p.
  double meet = p.x;
  while (meet < g.ground.back().x && p.y + slope * (meet - p.x) < GroundAt(g.ground, meet)) meet += 0.05;
  // The right end is put on the ground itself, not on the sloping line, which the 5 cm steps may
  // have overshot; the strata's outlines then close on the surface.
  g.boundary = {{0, p.y - slope * p.x}, {meet, GroundAt(g.ground, meet)}};
  g.upper = Pick(rng, 0, 1) ? "表土" : "風化砂岩";
  // A water line level from the left to past the ends, then down to below the toe.
  const int wet = Pick(rng, 0, 3);
  // Drawn even when wet is 3 and there is to be no water.
  const size_t wk = static_cast<size_t>(Pick(rng, 0, static_cast<int>(ends.size()) - 2));
  if (wet < 3) {
    const XY w = at(wet, wk);
    double xw = 0;
    for (const XY& e : ends) xw = std::max(xw, e.x);
    while (xw > 0.5 && GroundAt(g.ground, xw) < w.y + 0.5) xw -= 0.1;
    const XY toe = g.ground[g.ground.size() - 2];
    // The level part must lie above the -1 it falls to and end before the toe; otherwise the line
    // is left out and the description says "no water".
    if (w.y > -1 && xw > 0.5 && xw < toe.x)
      g.water = {{0, w.y}, {xw, w.y}, {toe.x, -1}, {g.ground.back().x, -1.5}};
  }
  // Slip A from the crest through members `from` to `to` (their heads
  // left behind it) to the face below member `to`, sagging below its chord
  // by a sixth to a third of it; slip B, with two faces, through the lower
  // face's members.
  auto slip = [&](size_t from, size_t to) {
    // Held to 9.5 so that the slip starts on the level crest, which ends at x 10. The zero is a
    // placeholder: top takes its elevation from the ground.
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
    // The absolute values keep the middle point down and to the left whichever way the normal
    // points. From (8, 10) to (14, 2) the chord is 10 long; a sag of 2 moves its middle (11, 6) to
    // (9.4, 4.8).
    g.slips.push_back({top, {mx - std::fabs(nx) * sag, my - std::fabs(ny) * sag}, bottom});
  };
  const size_t through = static_cast<size_t>(Pick(rng, 0, static_cast<int>(g.members.size()) - 1));
  // Slip A goes in first: FamilyCase takes the front slip as the section's own and registers the
  // slips by their position.
  slip(0, through);
  if (two && g.members.size() > 2) slip(g.members.size() / 2, g.members.size() - 1);
  std::ostringstream what;
  what.precision(2);
  what << std::fixed << (two ? "two slopes" : "one slope") << " 1:" << n << " H " << h << ", "
       << g.ground.back().x << " m wide, " << g.members.size() << " members " << g.spacing << " m apart at "
       << g.angle << "°, " << shape.length << " m long";
  if (shape.trend != 0) what << " and " << shape.trend << " m more a row";
  // Numbers count from 1 here, and "between ends 3" means ends 3 and 4.
  what << ", the boundary " << kinds[kind] << k + 1
       << (g.water.empty() ? ", no water" : std::string(", water ") + kinds[wet] + std::to_string(wk + 1))
       << ", slip A to member " << through + 1 << (g.slips.size() > 1 ? ", slip B" : "");
  g.what = what.str();
  return g;
}

FamilyCase::FamilyCase(const Generated& g) {
  slope_test::Section s;
  s.ground = g.ground;
  const double bottom = -14, right = g.ground.back().x;
  // The upper stratum over the boundary, the lower under it.
  Points upper, lower;
  // A ground point right at the boundary's end goes to the upper stratum alone. Both outlines use
  // the same two boundary points, so they meet without gap or overlap.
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
  // The pattern is given the address of pack, which the test specification has filled by now.
  p->SetCalcParam(c, &pack, g.spacing);
  p->SetUseFlag(3, nullptr);
  // The local pointer is empty after the release, so whatever is set through it has to come
  // before.
  c->SetHkPattern(p.release(), true);
  // A setting shared by all members; its earlier value was saved in shown before this body ran,
  // and the destructor puts it back.
  CHokyozai::SetShowNumber(1);
  manage.SetCasePtr(c);
  manage.SetStage(2);
}

Points ArcThrough(const Points& ground, double cx, double cy, double r) {
  constexpr double kPi = 3.14159265358979;
  double first = -1, last = -1;
  // Walks the lower half of the circle from left to right and keeps the first and last angles
  // below the ground. With r 20 a step is under 2 cm. A circle that stays clear of the ground
  // leaves both at -1 and yields three equal points, so it has to dip below.
  for (double t = 180; t <= 360; t += 0.05) {
    const double x = cx + r * std::cos(t * kPi / 180), y = cy + r * std::sin(t * kPi / 180);
    if (y >= GroundAt(ground, x)) continue;
    if (first < 0) first = t;
    last = t;
  }
  auto at = [&](double t) { return XY{cx + r * std::cos(t * kPi / 180), cy + r * std::sin(t * kPi / 180)}; };
  // The middle is halfway by angle, so it lies on the circle: 200° and 300° give 250°.
  return {at(first), at((first + last) / 2), at(last)};
}


}  // namespace gensection

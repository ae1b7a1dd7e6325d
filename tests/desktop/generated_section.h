// Generated sections for the figures' label tests: the family real cuts
// have (one and two cut slopes 1:0.3 to 1:2, 3 to 30 m high, 20 to 200 m
// wide, 2 to 20 members 0.8 to 3 m apart at 0° to 30°, a stratum boundary
// and a water line), each made a stage-2 case with its arrangement and its
// registered slips (tests/desktop/member_numbers_family_test.cpp,
// slip_letters_family_test.cpp).
#pragma once

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "stage/controller/stage_manage.h"
#include "tests/core/reinforcement/row_case_fixture.h"
#include "tests/core/stability/slope_case.h"

class CCase;

namespace gensection {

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

double Uniform(std::mt19937& rng, double lo, double hi);
int Pick(std::mt19937& rng, int lo, int hi);

// The ground's elevation at x (the polyline runs left to right).
double GroundAt(const Points& g, double x);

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
Shape Sample(std::mt19937& rng);

// The section: a crest at H from x 0 to 10, one face at 1:n to the toe at
// 0, or two faces with a berm halfway; the members along the faces from a
// metre below the crest (less on a short face), `spacing` apart along them
// (a berm's members start as far below it); a stratum boundary and a water
// line each through a member's end, between two ends or near one; slip A
// from the crest through any members to the face, with two faces slip B
// through the lower face's.
Generated Make(std::mt19937& rng, const Shape& shape);

// The case of a generated section at stage 2 with its arrangement and its
// registered slips (a repeated circle search).
struct FamilyCase {
  slope_test::SettingsGuard settings;
  rowfix::StaticGuard statics;
  int shown = CHokyozai::IsShowNumber();
  std::unique_ptr<slope_test::SlopeCase> slope;
  KikakuPac pack;
  CStageManage manage;

  explicit FamilyCase(const Generated& g);
  ~FamilyCase() { CHokyozai::SetShowNumber(shown); }
  CCase* get() { return slope->get(); }
};

// The three points of the circle's arc through the ground: where it enters
// the ground, its middle and where it leaves (the lower half of the circle).
Points ArcThrough(const Points& ground, double cx, double cy, double r);

}  // namespace gensection

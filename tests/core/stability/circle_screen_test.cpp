// The circle screen of the circle search: a circle it rejects is one whose
// pieces, as the full fitting cuts them, all fail the area test (lowest
// point within 1 cm of the strata's bottom, an end within 1 cm of their
// sides, below the lower level limit); and it rejects the circles that miss
// the ground.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/arc.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/circle_screen.h"
#include "platform/core/no_value.h"
#include "tests/support/cut_section.h"

namespace {

struct Fitting {
  CSpTikei* ground;
  CShapeArray* strata;
  CDPoint bottom, left, right;

  explicit Fitting(CCase* c) {
    ground = static_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0));
    strata = ground->GetPolyArray();
    bottom = strata->Bottom();
    left = strata->Left();
    right = strata->Right();
  }

  // Whether some piece of the circle, cut as the search cuts it, passes the
  // area test's bounds.
  bool KeepsAPiece(const CDPoint& centre, double r, double levelBottom) {
    CSpSuberi trial;
    for (int i = 0; i < 3; ++i) trial.Add(CDPoint(0, 0));
    trial.SetStyle(0, 1);
    CArc arc;
    arc.SetParam(&centre, r, 3.1415926536, 0);
    *trial.GetAt(0) = arc.GetStart();
    *trial.GetAt(1) = arc.GetMid(0.5);
    *trial.GetAt(2) = arc.GetEnd();
    CShapeArray pieces;
    trial.CorrectSlideObj(ground, &pieces, true);
    for (CShape* s : pieces) {
      auto* piece = static_cast<CSpSuberiWork*>(s);
      const CDPoint low = piece->Bottom();
      if (low.y < bottom.y + 0.01 || piece->Left().x < left.x + 0.01 || piece->Right().x > right.x - 0.01) continue;
      if (levelBottom != NO_VALUE && low.y < levelBottom - 0.1) continue;
      return true;
    }
    return false;
  }
};

TEST(CircleScreen, RejectsOnlyCirclesWhosePiecesTheAreaTestDrops) {
  for (auto soil : {cut_section::Soil::kFiveStrata, cut_section::Soil::kHomogeneous}) {
    cut_section::Section section(cut_section::Grid(), soil);
    Fitting f(section.c.get());
    CircleScreen screen(f.ground, f.strata, f.bottom, f.left, f.right);
    int rejected = 0, missed = 0, total = 0;
    // Centres on whole metres and halves, radii that pass through stratum
    // vertices (the crest corner (20, 20), the toe (40, 5)), graze the
    // bottom at -20 and reach the sides at 0 and 80; with and without a
    // lower level limit.
    for (double levelBottom : {static_cast<double>(NO_VALUE), 2.0}) {
      for (double cx = 10; cx <= 70; cx += 2.5)
        for (double cy = 21; cy <= 61; cy += 2.5)
          for (int k = 0; k < 15; ++k) {
            // The first ten radii are plain; the last five touch a bound or
            // pass through a vertex, where only the soundness of a rejection
            // counts.
            const double radii[15] = {4.0, 12.0, 15.0, 20.0, 25.0, 31.0, 40.0, 41.0, 45.0, 60.0, cy + 20, cx, 80 - cx,
                                      std::hypot(cx - 20, cy - 20), std::hypot(cx - 40, cy - 5)};
            const double r = radii[k];
            const bool plain = k < 10;
            ++total;
            const CDPoint centre(cx, cy);
            const bool keeps = f.KeepsAPiece(centre, r, levelBottom);
            if (screen.Rejects(centre, r, levelBottom)) {
              rejected += plain;
              EXPECT_FALSE(keeps) << cx << " " << cy << " " << r << " " << levelBottom;
            } else if (!keeps && plain) {
              ++missed;
            }
          }
    }
    // Most circles that keep nothing are found without the fitting.
    EXPECT_GT(rejected, 0);
    EXPECT_GT(rejected, 4 * missed) << rejected << " rejected, " << missed << " left to the fitting";
    EXPECT_EQ(screen.Asked(), total);
  }
}

TEST(CircleScreen, WithoutStrataItRejectsNothing) {
  CSpTikei ground;
  ground.Add(0, 10);
  ground.Add(10, 0);
  CShapeArray empty;
  CircleScreen screen(&ground, &empty, CDPoint(0, -10), CDPoint(0, 0), CDPoint(10, 0));
  EXPECT_FALSE(screen.Rejects(CDPoint(5, 30), 5, NO_VALUE));
  CircleScreen none(nullptr, nullptr, CDPoint(0, -10), CDPoint(0, 0), CDPoint(10, 0));
  EXPECT_FALSE(none.Rejects(CDPoint(5, 30), 5, NO_VALUE));
}

}  // namespace

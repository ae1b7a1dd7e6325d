// Every registered dialog template (pages included) keeps its controls inside
// the dialog: a control reaching past the right or bottom edge is cut off
// where the dialog ends (the frame-section page of the GT frame lost the
// right end of its groups that way). Drop-down lists count by their closed
// height, the rest of their template height being the list's.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "platform/core/dialog.h"

TEST(TemplateBounds, EveryControlLiesInsideItsDialog) {
  std::ostringstream outside;
  int templates = 0;
  for (const DialogTemplate* t : plat::DialogTemplates()) {
    ++templates;
    for (const ControlItem& c : t->controls) {
      const bool list = c.kind == CtlKind::ComboList || c.kind == CtlKind::ComboEdit;
      const int bottom = c.y + (list ? std::min(c.cy, 12) : c.cy);
      if (c.x < 0 || c.y < 0 || c.x + c.cx > t->cx || bottom > t->cy)
        outside << t->id << ": control " << c.id << " \"" << c.text.str() << "\" at " << c.x << ", " << c.y
                << " size " << c.cx << " x " << c.cy << " in " << t->cx << " x " << t->cy << "\n";
    }
  }
  EXPECT_GT(templates, 300);
  EXPECT_EQ(outside.str(), "");
}

// A grid that meets a group box lies inside it: a grid running across a
// group's frame covers it and the next column's texts (the labour-table
// pages of the ESN, EGH and unit-net methods had their grids wider than the
// groups round them).
TEST(TemplateBounds, AGridMeetingAGroupLiesInsideIt) {
  std::ostringstream crossing;
  for (const DialogTemplate* t : plat::DialogTemplates())
    for (const ControlItem& g : t->controls) {
      if (g.kind != CtlKind::GroupBox) continue;
      for (const ControlItem& c : t->controls) {
        if (c.kind != CtlKind::Grid) continue;
        const bool meet = c.x < g.x + g.cx && g.x < c.x + c.cx && c.y < g.y + g.cy && g.y < c.y + c.cy;
        const bool inside = g.x <= c.x && c.x + c.cx <= g.x + g.cx && g.y <= c.y && c.y + c.cy <= g.y + g.cy;
        if (meet && !inside)
          crossing << t->id << ": grid " << c.id << " and group \"" << g.text.str() << "\"\n";
      }
    }
  EXPECT_EQ(crossing.str(), "");
}

// A grid covers no other shown control: a grid sized from its design can
// grow past the column it was placed in and under the next column's texts
// and fields (the air-grout editor's drilling-time grid did).
TEST(TemplateBounds, AGridCoversNoOtherShownControl) {
  // Dialogs whose grids are alternatives in one place, one shown at a time:
  // the anchorage Fsa references (a table per source, 11012), the frame
  // strength reference (a table or one value per source, 1135) and the
  // straight-line shapes (the sets or the single line, 13002).
  const std::set<UINT> alternatives = {11012, 1135, 13002};
  std::ostringstream covered;
  for (const DialogTemplate* t : plat::DialogTemplates())
    for (const ControlItem& g : t->controls) {
      if (alternatives.count(t->id)) break;
      if (g.kind != CtlKind::Grid || (g.style & WS_HIDDEN)) continue;
      for (const ControlItem& c : t->controls) {
        if (&c == &g || c.kind == CtlKind::GroupBox || c.kind == CtlKind::Tab || (c.style & WS_HIDDEN)) continue;
        const bool list = c.kind == CtlKind::ComboList || c.kind == CtlKind::ComboEdit;
        const int bottom = c.y + (list ? std::min(c.cy, 12) : c.cy);
        if (c.x < g.x + g.cx && g.x < c.x + c.cx && c.y < g.y + g.cy && g.y < bottom)
          covered << t->id << ": grid " << g.id << " covers " << c.id << " \"" << c.text.str() << "\"\n";
      }
    }
  EXPECT_EQ(covered.str(), "");
}

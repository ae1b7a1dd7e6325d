// Every registered dialog template (pages included) keeps its controls inside
// the dialog: a control reaching past the right or bottom edge is cut off
// where the dialog ends (the frame-section page of the GT frame lost the
// right end of its groups that way). Drop-down lists count by their closed
// height, the rest of their template height being the list's.
#include <gtest/gtest.h>

#include <algorithm>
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

// How a section picture is drawn for the width it takes on its page: in
// logical units whose labels (12 units high) stand at least as large as on
// the printed page, 2.4 mm, at two pixels to the unit, so that each glyph
// of a label reads (a kanji of many strokes, a decimal point). The Word
// report's section pictures and the comparison workbook's case pictures
// are drawn so.
#pragma once

#include <memory>

#include "platform/core/desktop.h"
#include "platform/core/types.h"

struct PictureUnits {
  CRect logical;  // the rectangle the figure is drawn in
  int pixelsPerUnit = 1;
};

// A picture asked for as `asked` (its size in the units it would be drawn
// in pixel for pixel) and placed `placedMm` wide: no more units across than
// keep a label 2.4 mm high as placed, the asked shape kept, two pixels to
// the unit.
PictureUnits UnitsForPlacedWidth(const CRect& asked, double placedMm);

// A white picture of the rectangle's logical size at the pixels to the
// unit, its context drawing in the units.
std::unique_ptr<ImageSurface> CreateUnitPicture(const CRect& logical, int pixelsPerUnit);

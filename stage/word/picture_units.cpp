/*
 * Turns a picture's placed width into a logical rectangle, then makes the bitmap whose context
 * scales those units to pixels.
 */
#include "stage/word/picture_units.h"

#include <algorithm>
#include <cmath>

#include "platform/core/dc.h"
#include "platform/core/gdi.h"

namespace {
constexpr double kUnitsPerPlacedMm = 12 / 2.4;
constexpr int kPixelsPerUnit = 2;
}  // namespace

PictureUnits UnitsForPlacedWidth(const CRect& asked, double placedMm) {
  const int w = asked.Width(), h = asked.Height();
  // An empty rectangle comes back unchanged at one pixel to the unit, before the height is divided
  // by w.
  if (w <= 0 || h <= 0) return {asked, 1};
  // Never wider than asked: 100 mm allows 500 units, so 1000 x 600 becomes 500 x 300.
  const int width = std::max(1, std::min(w, static_cast<int>(std::lround(placedMm * kUnitsPerPlacedMm))));
  const int height = std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * width / w)));
  return {CRect(asked.left, asked.top, asked.left + width, asked.top + height), kPixelsPerUnit};
}

std::unique_ptr<ImageSurface> CreateUnitPicture(const CRect& logical, int pixelsPerUnit) {
  const int w = logical.Width(), h = logical.Height();
  std::unique_ptr<ImageSurface> picture = plat::CreateImage(w * pixelsPerUnit, h * pixelsPerUnit, RGB(255, 255, 255));
  if (!picture) return picture;
  CDC& dc = picture->DC();
  if (pixelsPerUnit != 1) {
    // The mode goes first because GDI ignores extents under MM_TEXT; isotropic mapping also needs
    // the window extent before the viewport's.
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(w, h);
    dc.SetViewportExt(w * pixelsPerUnit, h * pixelsPerUnit);
  }
  return picture;
}

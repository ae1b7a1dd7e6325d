#include "app/compare/facing_picture.h"

#include <algorithm>

#include "platform/core/gdi.h"

namespace compare {

namespace {

constexpr COLORREF kSoil = RGB(214, 196, 160);
constexpr COLORREF kConcrete = RGB(170, 170, 170);
constexpr COLORREF kSpray = RGB(190, 190, 184);
constexpr COLORREF kEdge = RGB(90, 90, 90);
constexpr COLORREF kHead = RGB(60, 60, 60);
constexpr int kHeads = 3;  // member heads each way

}  // namespace

FacingLook FacingLookOf(int kind) {
  switch (kind) {
    case 0:   // cast frame
    case 17:  // trapezoid frame
    case 23:  // RT frame
      return FacingLook::Frame;
    case 12:
    case 13:
    case 14:
    case 33:
    case 34:
    case 35:
      return FacingLook::Sprayed;
    default:
      return FacingLook::Plates;
  }
}

FacingLook MethodLookOf(int method) {
  switch (method) {
    case 3:   // SERAC
    case 14:  // HALU panels
      return FacingLook::Panels;
    case 2:   // LL
    case 4:   // SP soil nail
    case 10:  // GTF plates
    case 13:  // wood bars
      return FacingLook::Plates;
    default:  // the net methods
      return FacingLook::Net;
  }
}

void DrawFacingPicture(CDC* dc, const CRect& rc, FacingLook look) {
  if (!dc || rc.Width() <= 0 || rc.Height() <= 0) return;
  const int saved = dc->SaveDC();
  dc->FillSolidRect(&rc, RGB(255, 255, 255));
  const int margin = std::max(2, rc.Width() / 16);
  const CRect face(rc.left + margin, rc.top + margin, rc.right - margin, rc.bottom - margin);
  dc->FillSolidRect(&face, look == FacingLook::Sprayed ? kSpray : kSoil);
  CPen edge(PS_SOLID, 1, kEdge);
  dc->SelectObject(&edge);
  // The member heads: a grid of kHeads × kHeads in the face.
  const int stepX = face.Width() / kHeads, stepY = face.Height() / kHeads;
  auto headX = [&](int i) { return face.left + stepX / 2 + i * stepX; };
  auto headY = [&](int i) { return face.top + stepY / 2 + i * stepY; };
  if (look == FacingLook::Frame) {
    // Beams through the heads both ways, as wide as a sixth of the spacing.
    const int half = std::max(2, std::min(stepX, stepY) / 12);
    CBrush beam(kConcrete);
    dc->SelectObject(&beam);
    for (int i = 0; i < kHeads; ++i) {
      dc->Rectangle(face.left, headY(i) - half, face.right, headY(i) + half);
      dc->Rectangle(headX(i) - half, face.top, headX(i) + half, face.bottom);
    }
    for (int i = 0; i < kHeads; ++i)
      for (int j = 0; j < kHeads; ++j) dc->FillSolidRect(headX(i) - half, headY(j) - half, 2 * half, 2 * half, kConcrete);
  } else if (look == FacingLook::Sprayed) {
    // The sprayed face's texture: short strokes on a regular scatter.
    CPen grain(PS_SOLID, 1, RGB(150, 150, 144));
    dc->SelectObject(&grain);
    const int pitch = std::max(4, face.Width() / 24);
    for (int y = face.top + pitch / 2, row = 0; y < face.bottom; y += pitch, ++row)
      for (int x = face.left + (row % 2) * pitch / 2 + pitch / 4; x < face.right - 1; x += pitch) {
        dc->MoveTo(x, y);
        dc->LineTo(x + 1, y + 1);
      }
    dc->SelectObject(&edge);
  } else if (look == FacingLook::Net) {
    // The net: two sets of diagonal strands over the whole face.
    CPen strand(PS_SOLID, 1, RGB(70, 110, 70));
    dc->SelectObject(&strand);
    const int mesh = std::max(4, std::min(stepX, stepY) / 3);
    const int w = face.Width(), h = face.Height();
    for (int k = -h; k < w; k += mesh) {
      // Down to the right from (k, 0) and up to the right from (k, h), clipped to the face.
      const int x0 = std::max(0, k), y0 = x0 - k, x1 = std::min(w, k + h), y1 = x1 - k;
      dc->MoveTo(face.left + x0, face.top + y0);
      dc->LineTo(face.left + x1, face.top + y1);
      dc->MoveTo(face.left + x0, face.bottom - y0);
      dc->LineTo(face.left + x1, face.bottom - y1);
    }
    dc->SelectObject(&edge);
  }
  if (look == FacingLook::Plates || look == FacingLook::Net || look == FacingLook::Panels) {
    // A plate at each head (a panel almost the spacing wide).
    const int half = look == FacingLook::Panels ? std::max(3, std::min(stepX, stepY) * 9 / 20)
                     : look == FacingLook::Net  ? std::max(3, std::min(stepX, stepY) / 7)
                                                : std::max(3, std::min(stepX, stepY) / 4);
    CBrush plate(kConcrete);
    dc->SelectObject(&plate);
    for (int i = 0; i < kHeads; ++i)
      for (int j = 0; j < kHeads; ++j) dc->Rectangle(headX(i) - half, headY(j) - half, headX(i) + half, headY(j) + half);
  }
  // The heads themselves, and the face's outline.
  CBrush head(kHead);
  dc->SelectObject(&head);
  const int r = std::max(2, std::min(stepX, stepY) / 14);
  for (int i = 0; i < kHeads; ++i)
    for (int j = 0; j < kHeads; ++j) dc->Ellipse(headX(i) - r, headY(j) - r, headX(i) + r, headY(j) + r);
  dc->SelectStockObject(NULL_BRUSH);
  dc->Rectangle(&face);
  dc->RestoreDC(saved);
}

}  // namespace compare

/*
 * Paints the dialog's pictures with GDI calls. DrawInputPicture saves the context, draws the white
 * frame and hands the id on to DrawLoad or DrawWater, which share the helpers for arrows, labels
 * and hatched ground. The main positions are fractions of the frame, so a picture scales with its
 * control, while pen widths, arrow heads and label offsets are fixed. Pens and brushes are locals:
 * each has to be selected out of the context before it goes out of scope, as GDI does not delete a
 * selected object properly.
 */
#include "input/shapes/input_pictures.h"

#include <cmath>

#include "platform/core/dc.h"

namespace {
const COLORREF kBack = RGB(255, 255, 255);
const COLORREF kGround = RGB(96, 64, 32);
const COLORREF kLoad = RGB(220, 0, 0);
const COLORREF kWater = RGB(0, 0, 255);
const COLORREF kText = RGB(0, 0, 0);

// A line with a filled head at its end.
void Arrow(CDC* dc, CPoint from, CPoint to, COLORREF color) {
  CPen pen(PS_SOLID, 2, color);
  CBrush brush(color);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  dc->MoveTo(from);
  dc->LineTo(to);
  const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
  // An arrow without length has no direction to divide by, so it gets no head.
  if (len > 0) {
    // The base of the head lies 8 back along the unit vector, its corners 4 to either side of it.
    // An arrow straight down to (50, 100) has its base at (50, 92) and corners at (46, 92) and
    // (54, 92).
    const double ux = dx / len, uy = dy / len, head = 8, half = 4;
    const CPoint base(static_cast<int>(std::lround(to.x - ux * head)), static_cast<int>(std::lround(to.y - uy * head)));
    const CPoint pts[3] = {to, CPoint(static_cast<int>(std::lround(base.x - uy * half)), static_cast<int>(std::lround(base.y + ux * half))),
                           CPoint(static_cast<int>(std::lround(base.x + uy * half)), static_cast<int>(std::lround(base.y - ux * half)))};
    dc->Polygon(pts, 3);
  }
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
}

void Text(CDC* dc, int x, int y, const CString& text, COLORREF color = kText) {
  // Set at each call, so the colour of one label does not carry over into the next.
  dc->SetTextColor(color);
  dc->TextOut(x, y, text);
}

// The ground surface at height y across the frame with hatching below it.
void Ground(CDC* dc, const CRect& f, int y) {
  CBrush hatch;
  hatch.CreateHatchBrush(HS_BDIAGONAL, RGB(180, 150, 120));
  // The null pen keeps Rectangle from outlining the hatching; the surface line is drawn on its own
  // afterwards.
  CPen none(PS_NULL, 0, 0);
  CPen* oldPen = dc->SelectObject(&none);
  CBrush* oldBrush = dc->SelectObject(&hatch);
  dc->Rectangle(f.left + 1, y, f.right - 1, f.bottom - 1);
  CPen pen(PS_SOLID, 2, kGround);
  dc->SelectObject(&pen);
  dc->MoveTo(f.left + 1, y);
  dc->LineTo(f.right - 1, y);
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
}

void DrawLoad(CDC* dc, const CRect& f, int id) {
  const int gy = f.top + f.Height() * 7 / 10;
  Ground(dc, f, gy);
  const int w = f.Width();
  // In a frame 200 wide and 100 high at the origin the ground lies at 70, x1 at 40, x2 at 160,
  // top1 at 45 and top2 at 20, so q2 looks twice as large as q1.
  if (id == inp::PIC_LOAD_BUNPU) {
    // A trapezoid of arrows from q1 at X1 to q2 at X2.
    const int x1 = f.left + w / 5, x2 = f.right - w / 5, top1 = gy - f.Height() / 4, top2 = gy - f.Height() / 2;
    CPen pen(PS_SOLID, 2, kLoad);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(x1, top1);
    dc->LineTo(x2, top2);
    dc->SelectObject(old);
    constexpr int kArrows = 6;
    // The end is included, giving seven arrows with one at each end. Multiplying before dividing
    // keeps the integer steps even: in that frame arrow 3 stands at x = 100 with its top at 33.
    for (int i = 0; i <= kArrows; ++i) {
      const int x = x1 + (x2 - x1) * i / kArrows;
      const int top = top1 + (top2 - top1) * i / kArrows;
      Arrow(dc, CPoint(x, top), CPoint(x, gy - 1), kLoad);
    }
    Text(dc, x1 - 18, top1 - 6, "q1", kLoad);
    Text(dc, x2 + 4, top2 - 6, "q2", kLoad);
    Text(dc, x1 - 6, gy + 4, "X1");
    Text(dc, x2 - 6, gy + 4, "X2");
    return;
  }
  const int x = f.left + w / 2, len = f.Height() / 2;
  // The start for a vertical load, straight above X1; the cases below replace it for the other
  // directions.
  CPoint from(x, gy - len);
  switch (id) {
    case inp::PIC_LOAD_RIGHT: from = CPoint(x - len, gy - 2); break;
    case inp::PIC_LOAD_LEFT: from = CPoint(x + len, gy - 2); break;
    case inp::PIC_LOAD_ANGLE: {
      // 60 degrees from the horizontal, with the angle marked.
      from = CPoint(static_cast<int>(x - len * 0.5), static_cast<int>(gy - len * 0.866));
      // GDI draws a dotted pen only at width 1.
      CPen dash(PS_DOT, 1, kText);
      CPen* old = dc->SelectObject(&dash);
      dc->MoveTo(x - len, gy - 1);
      dc->LineTo(x, gy - 1);
      dc->SelectObject(old);
      Text(dc, x - len / 2 - 14, gy - 18, "θ");
      break;
    }
    default: break;
  }
  Arrow(dc, from, CPoint(x, gy - 1), kLoad);
  Text(dc, from.x + 6, from.y - 4, "Q", kLoad);
  Text(dc, x - 6, gy + 4, "X1");
}

// The water line above the toe of a slope: the slice's weight is the
// saturated weight of the soil (hatched) only, the pore pressure the head
// from the slip surface to the water line.
void DrawWater(CDC* dc, const CRect& f) {
  const int w = f.Width(), h = f.Height();
  // Turns fractions of the frame into a point: in a 200 by 100 frame at the origin P(0.35, 0.62)
  // is (70, 62).
  auto P = [&](double fx, double fy) { return CPoint(f.left + static_cast<int>(w * fx), f.top + static_cast<int>(h * fy)); };
  const CPoint ground[4] = {P(0.02, 0.62), P(0.35, 0.62), P(0.7, 0.25), P(0.98, 0.25)};
  // The soil below the ground, hatched.
  CBrush hatch;
  hatch.CreateHatchBrush(HS_BDIAGONAL, RGB(150, 120, 90));
  CPen none(PS_NULL, 0, 0);
  CPen* oldPen = dc->SelectObject(&none);
  CBrush* oldBrush = dc->SelectObject(&hatch);
  const CPoint soil[6] = {ground[0], ground[1], ground[2], ground[3], P(0.98, 0.97), P(0.02, 0.97)};
  dc->Polygon(soil, 6);
  // The water standing above the toe.
  CBrush water(RGB(200, 220, 255));
  dc->SelectObject(&water);
  // 0.51 is where the water level meets the slope: it has climbed 0.17 of 0.37 there, which is
  // 0.16 of its 0.35 width, from 0.35 on.
  const CPoint pond[4] = {P(0.02, 0.45), P(0.51, 0.45), ground[1], ground[0]};
  dc->Polygon(pond, 4);
  // The lines follow the two fills, which would otherwise cover them.
  CPen groundPen(PS_SOLID, 2, kGround);
  dc->SelectObject(&groundPen);
  dc->Polyline(ground, 4);
  CPen waterPen(PS_SOLID, 2, kWater);
  dc->SelectObject(&waterPen);
  dc->MoveTo(P(0.02, 0.45));
  dc->LineTo(P(0.98, 0.45));
  // The slip circle through the toe and the crest.
  CPen slipPen(PS_SOLID, 2, RGB(255, 0, 0));
  dc->SelectObject(&slipPen);
  const CPoint centre = P(0.55, -0.35);
  const int r = static_cast<int>(std::hypot(centre.x - P(0.18, 0.62).x, centre.y - P(0.18, 0.62).y));
  // The variable receives the brush selected before, not the hollow one, and serves to put it back
  // after the arc.
  CBrush* hollow = static_cast<CBrush*>(dc->SelectStockObject(NULL_BRUSH));
  // Arc runs counterclockwise by default, so from the left point to the right one it takes the
  // lower part of the circle. The end point gives only a direction from the centre and need not
  // lie on the circle.
  dc->Arc(centre.x - r, centre.y - r, centre.x + r, centre.y + r, P(0.18, 0.62).x, P(0.18, 0.62).y, P(0.9, 0.25).x,
          P(0.9, 0.25).y);
  dc->SelectObject(hollow);
  // One slice: its soil part and the head of water over its base.
  CPen slicePen(PS_SOLID, 1, kText);
  dc->SelectObject(&slicePen);
  const CPoint sTop = P(0.3, 0.62), sWater = P(0.3, 0.45);
  // The lower half of the circle, y = centre + sqrt(r² - dx²); the maximum keeps the root from a
  // negative number if the slice lay outside the circle.
  const int baseY = centre.y + static_cast<int>(std::sqrt(std::max(0.0, double(r) * r - double(sTop.x - centre.x) * (sTop.x - centre.x))));
  dc->MoveTo(sWater);
  dc->LineTo(sTop.x, baseY);
  dc->MoveTo(P(0.36, 0.45));
  dc->LineTo(P(0.36, 0.62).x, baseY);
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
  Arrow(dc, CPoint(sTop.x - 10, sWater.y + 2), CPoint(sTop.x - 10, baseY - 2), kWater);
  dc->SetBkMode(TRANSPARENT);
  Text(dc, P(0.6, 0.37).x, P(0.6, 0.37).y, "水位線", kWater);
  Text(dc, P(0.75, 0.17).x, P(0.75, 0.17).y, "地表面", kGround);
  Text(dc, P(0.55, 0.8).x, P(0.55, 0.8).y, "すべり面", RGB(255, 0, 0));
  Text(dc, sTop.x - 62, (sWater.y + baseY) / 2, "hw", kWater);
  Text(dc, P(0.04, 0.05).x, P(0.04, 0.05).y, "斜線部: 飽和重量 γsat で重量を計算");
  Text(dc, P(0.04, 0.05).x, P(0.04, 0.05).y + 16, "間隙水圧 u = γw・hw (すべり面から水位線まで)");
}
}  // namespace

namespace inp {
void DrawInputPicture(CDC* dc, const CRect& frame, int id) {
  if (!dc) return;
  // Text colour, alignment and background mode are changed on the way; RestoreDC at the end gives
  // the caller its own back.
  const int saved = dc->SaveDC();
  dc->FillSolidRect(&frame, kBack);
  CPen border(PS_SOLID, 1, RGB(128, 128, 128));
  CPen* oldPen = dc->SelectObject(&border);
  CBrush* oldBrush = static_cast<CBrush*>(dc->SelectStockObject(NULL_BRUSH));
  dc->Rectangle(frame.left, frame.top, frame.right, frame.bottom);
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
  CFont font;
  // The size is in tenths of a point: 90 is 9 points.
  font.CreatePointFont(90, "ＭＳ Ｐゴシック", dc);
  CFont* oldFont = dc->SelectObject(&font);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  switch (id) {
    case PIC_LOAD_VERTICAL:
    case PIC_LOAD_RIGHT:
    case PIC_LOAD_LEFT:
    case PIC_LOAD_ANGLE:
    case PIC_LOAD_BUNPU: DrawLoad(dc, frame, id); break;
    case PIC_WATER_ABOVE: DrawWater(dc, frame); break;
    // An id without a picture still gets the white frame and its border.
    default: break;
  }
  dc->SelectObject(oldFont);
  dc->RestoreDC(saved);
}
}  // namespace inp

/*
 * Keeps the state of a GDI-style drawing context and passes drawing calls on to the Do... methods,
 * with coordinates still in logical units. Selected objects are held as pointers together with
 * their attributes, and start out as shared stock objects. DeviceScale works out the scale from
 * the mapping settings at each conversion, so a change of mapping applies from the next one on.
 * The clip is kept in device units, and SaveDC and RestoreDC stack this state, but not the line
 * watcher.
 */
#include "platform/core/dc.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <utility>

#include "platform/core/cp932.h"

namespace {

// The arrays follow the numbering of the stock constants: brushes are indexed by the constant
// itself, pens by its distance from WHITE_PEN, so the white, black and null pens must stay in that
// order.
struct StockObjects {
  CBrush brushes[6];
  CPen pens[3];
  CFont systemFont;
  CFont guiFont;
  StockObjects() {
    brushes[WHITE_BRUSH].CreateSolidBrush(RGB(255, 255, 255));
    brushes[LTGRAY_BRUSH].CreateSolidBrush(RGB(192, 192, 192));
    brushes[GRAY_BRUSH].CreateSolidBrush(RGB(128, 128, 128));
    brushes[DKGRAY_BRUSH].CreateSolidBrush(RGB(64, 64, 64));
    brushes[BLACK_BRUSH].CreateSolidBrush(RGB(0, 0, 0));
    brushes[NULL_BRUSH].CreateBrushIndirect({BS_NULL, RGB(0, 0, 0), 0});
    pens[0].CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
    pens[1].CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    pens[2].CreatePen(PS_NULL, 0, RGB(0, 0, 0));
    LOGFONT lf;
    lf.height = 16;
    lf.faceName = "System";
    systemFont.CreateFontIndirect(lf);
    lf.height = 12;
    lf.faceName = "ＭＳ Ｐゴシック";
    lf.charSet = SHIFTJIS_CHARSET;
    guiFont.CreateFontIndirect(lf);
  }
};

// Built at the first call and shared by the contexts, which hold pointers into it; callers must
// not delete what GetStockObject returns.
StockObjects& Stock() {
  static StockObjects s;
  return s;
}

}  // namespace

BOOL CFont::CreatePointFont(int pointSize, const CString& faceName, CDC* dc) {
  const int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
  LOGFONT lf;
  // pointSize is in tenths of a point: 100 at 96 dpi is 10 * 96 / 72 = 13.33, so the height
  // becomes -13.
  lf.height = -static_cast<int>(std::lround(pointSize / 10.0 * dpi / 72.0));  // device pixels
  if (dc) {
    // The height is in logical units of the context: a printer page in
    // MM_TWIPS wants a 10-point font 200 twips high, not 83.
    CPoint pts[2] = {{0, 0}, {0, lf.height}};
    // Mapping two points and taking their difference cancels the origins; the sign is set anew
    // because some modes turn y around. At 96 dpi in MM_TWIPS, 13 pixels become 195 units.
    dc->DPtoLP(pts, 2);
    lf.height = -std::abs(pts[1].y - pts[0].y);
  }
  lf.faceName = faceName;
  lf.charSet = DEFAULT_CHARSET;
  return CreateFontIndirect(lf);
}

CGdiObject* CDC::GetStockObject(int index) {
  auto& s = Stock();
  if (index >= WHITE_BRUSH && index <= NULL_BRUSH) return &s.brushes[index];
  if (index >= WHITE_PEN && index <= NULL_PEN) return &s.pens[index - WHITE_PEN];
  if (index == DEFAULT_GUI_FONT) return &s.guiFont;
  if (index == SYSTEM_FONT) return &s.systemFont;
  return nullptr;
}

// The three Info members read the pointers set before them, so pen_, brush_ and font_ must be
// declared ahead of them in the class.
CDC::CDC()
    : pen_(static_cast<CPen*>(GetStockObject(BLACK_PEN))),
      brush_(static_cast<CBrush*>(GetStockObject(WHITE_BRUSH))),
      font_(static_cast<CFont*>(GetStockObject(SYSTEM_FONT))),
      penInfo_(pen_->GetLogPen()),
      brushInfo_(brush_->GetLogBrush()),
      fontInfo_(font_->GetLogFont()) {}

// Replaces pointer and attributes together, since Watch looks at penInfo_ and not at the pen.
// Returns the pen selected before, for the caller to put back; null changes nothing.
CPen* CDC::SelectObject(CPen* pen) {
  if (!pen) return nullptr;
  CPen* old = pen_;
  pen_ = pen;
  penInfo_ = pen->GetLogPen();
  return old;
}

CBrush* CDC::SelectObject(CBrush* brush) {
  if (!brush) return nullptr;
  CBrush* old = brush_;
  brush_ = brush;
  brushInfo_ = brush->GetLogBrush();
  return old;
}

CFont* CDC::SelectObject(CFont* font) {
  if (!font) return nullptr;
  CFont* old = font_;
  font_ = font;
  fontInfo_ = font->GetLogFont();
  return old;
}

CGdiObject* CDC::SelectObject(CGdiObject* obj) {
  if (!obj) return nullptr;
  switch (obj->GetKind()) {
    case CGdiObject::Kind::Pen: return SelectObject(static_cast<CPen*>(obj));
    case CGdiObject::Kind::Brush: return SelectObject(static_cast<CBrush*>(obj));
    case CGdiObject::Kind::Font: return SelectObject(static_cast<CFont*>(obj));
    default: return nullptr;
  }
}

CGdiObject* CDC::SelectStockObject(int index) { return SelectObject(GetStockObject(index)); }

CPoint CDC::MoveTo(int x, int y) {
  CPoint old = pos_;
  pos_ = {x, y};
  return old;
}

CDC::LineWatcher CDC::SetLineWatcher(LineWatcher watcher) {
  LineWatcher before = std::move(lineWatcher_);
  lineWatcher_ = std::move(watcher);
  return before;
}

void CDC::Watch(const std::vector<CPoint>& pts) const {
  if (lineWatcher_ && penInfo_.style != PS_NULL) lineWatcher_(pts);
}

BOOL CDC::LineTo(int x, int y) {
  Watch({pos_, {x, y}});
  DoLine(pos_, {x, y});
  pos_ = {x, y};
  return TRUE;
}

BOOL CDC::Rectangle(int l, int t, int r, int b) {
  DoRectangle({l, t, r, b});
  return TRUE;
}

BOOL CDC::Ellipse(int l, int t, int r, int b) {
  DoEllipse({l, t, r, b});
  return TRUE;
}

BOOL CDC::Polygon(const CPoint* pts, int count) {
  if (!pts || count < 2) return FALSE;
  // The watcher gets the outline closed by its first point again; DoPolygon gets the points as
  // given.
  std::vector<CPoint> outline(pts, pts + count);
  outline.push_back(pts[0]);
  Watch(outline);
  DoPolygon(std::vector<CPoint>(pts, pts + count));
  return TRUE;
}

BOOL CDC::Polyline(const CPoint* pts, int count) {
  if (!pts || count < 2) return FALSE;
  Watch(std::vector<CPoint>(pts, pts + count));
  DoPolyline(std::vector<CPoint>(pts, pts + count));
  return TRUE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (lineWatcher_ && penInfo_.style != PS_NULL) {
    // The arc as the device draws it (counterclockwise on the device from
    // the start ray to the end ray), in short chords, in logical units.
    CRect box(x1, y1, x2, y2);
    CPoint rays[2] = {{x3, y3}, {x4, y4}};
    LPtoDP(&box);
    LPtoDP(rays, 2);
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    const double rx = std::abs(box.right - box.left) / 2.0, ry = std::abs(box.bottom - box.top) / 2.0;
    // Device y grows downward, so it is negated to get angles that grow counterclockwise.
    const double a1 = std::atan2(-(rays[0].y - cy), rays[0].x - cx);
    // The loop below brings the span above 0 and up to a full turn; equal rays thus give the whole
    // ellipse.
    double span = std::atan2(-(rays[1].y - cy), rays[1].x - cx) - a1;
    while (span <= 0) span += 2 * std::numbers::pi;
    // Chords of about 8 pixels, 4 to 64 of them: a quarter turn with radius 100 is 157 pixels long
    // and gets 19.
    const int n = std::clamp(static_cast<int>(span * std::max(rx, ry) / 8), 4, 64);
    std::vector<CPoint> chords;
    for (int i = 0; i <= n; ++i) {
      const double a = a1 + span * i / n;
      chords.emplace_back(static_cast<int>(std::lround(cx + rx * std::cos(a))),
                          static_cast<int>(std::lround(cy - ry * std::sin(a))));
    }
    DPtoLP(chords.data(), static_cast<int>(chords.size()));
    Watch(chords);
  }
  DoArc({x1, y1, x2, y2}, {x3, y3}, {x4, y4});
  return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
  DoText({x, y}, text);
  return TRUE;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  DoFillRect({x, y, x + cx, y + cy}, color);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
  DoPixel({x, y}, color);
  return color;
}

void CDC::DrawBitmap(int x, int y, const CBitmap& bmp, int srcX, int srcY, int width, int height) {
  if (bmp.IsEmpty() || width <= 0 || height <= 0) return;
  DoBitmap({x, y}, bmp, {srcX, srcY, srcX + width, srcY + height});
}

COLORREF CDC::SetTextColor(COLORREF c) {
  COLORREF old = textColor_;
  textColor_ = c;
  return old;
}

COLORREF CDC::SetBkColor(COLORREF c) {
  COLORREF old = bkColor_;
  bkColor_ = c;
  return old;
}

int CDC::SetBkMode(int mode) {
  int old = bkMode_;
  bkMode_ = mode;
  return old;
}

UINT CDC::SetTextAlign(UINT align) {
  UINT old = textAlign_;
  textAlign_ = align;
  return old;
}

int CDC::SetROP2(int rop) {
  int old = rop2_;
  rop2_ = rop;
  return old;
}

int CDC::SetMapMode(int mode) {
  int old = mapMode_;
  mapMode_ = mode;
  return old;
}

CPoint CDC::SetWindowOrg(int x, int y) {
  CPoint old = windowOrg_;
  windowOrg_ = {x, y};
  return old;
}

CPoint CDC::SetViewportOrg(int x, int y) {
  CPoint old = viewportOrg_;
  viewportOrg_ = {x, y};
  return old;
}

CSize CDC::SetWindowExt(int cx, int cy) {
  const CSize old = windowExt_;
  windowExt_ = {cx, cy};
  return old;
}

CSize CDC::SetViewportExt(int cx, int cy) {
  const CSize old = viewportExt_;
  viewportExt_ = {cx, cy};
  return old;
}

double CDC::UnitsPerInch() const {
  switch (mapMode_) {
    case MM_LOMETRIC: return 254.0;
    case MM_HIMETRIC: return 2540.0;
    case MM_LOENGLISH: return 100.0;
    case MM_HIENGLISH: return 1000.0;
    case MM_TWIPS: return 1440.0;
    default: return 0.0;
  }
}

namespace {
// A coordinate rounded to the nearest integer and kept inside the int range.
int ToCoord(double v) {
  if (!(v > -2147483648.0)) return v < 0 ? std::numeric_limits<int>::min() : 0;  // also NaN -> 0
  if (v >= 2147483647.0) return std::numeric_limits<int>::max();
  return static_cast<int>(std::lround(v));
}
// Device pixels per inch, never zero (a device without the figure counts as 96 dpi).
double Dpi(int caps) { return caps > 0 ? caps : 96.0; }
}  // namespace

// Gives device pixels per logical unit, negative where an axis runs the other way. Neither result
// is ever 0, since ToLogical divides by them.
void CDC::DeviceScale(double& sx, double& sy) const {
  if (mapMode_ == MM_ISOTROPIC) {
    // Each way's ratio, where the window has an extent that way.
    const auto ratio = [](int window, int viewport) {
      return window != 0 ? static_cast<double>(viewport) / window : 0.0;
    };
    // A window of 1000 by 1000 on a viewport of 500 by -300 gives 0.5 and -0.3, hence scales of
    // 0.3 and -0.3. A ratio of 0 counts as missing, and that axis takes the size of the other's.
    const double rx = ratio(windowExt_.cx, viewportExt_.cx), ry = ratio(windowExt_.cy, viewportExt_.cy);
    // The smaller both ways; extents without size map one to one.
    double smaller = rx != 0 && ry != 0 ? std::min(std::abs(rx), std::abs(ry)) : std::abs(rx != 0 ? rx : ry);
    if (smaller == 0) smaller = 1.0;
    sx = rx < 0 ? -smaller : smaller;
    sy = ry < 0 ? -smaller : smaller;
    return;
  }
  const double upi = UnitsPerInch();
  sx = upi > 0 ? Dpi(GetDeviceCaps(LOGPIXELSX)) / upi : 1.0;
  sy = upi > 0 ? -Dpi(GetDeviceCaps(LOGPIXELSY)) / upi : 1.0;  // metric modes: y up
}

// The window origin lands on the viewport origin. In MM_TWIPS at 96 dpi with both origins at 0,
// (1440, -1440) becomes (96, 96). Rounding is left to the callers, so the clip keeps its
// fractions.
void CDC::ToDevice(double& x, double& y) const {
  double sx = 1, sy = 1;
  DeviceScale(sx, sy);
  x = (x - windowOrg_.x) * sx + viewportOrg_.x;
  y = (y - windowOrg_.y) * sy + viewportOrg_.y;
}

void CDC::ToLogical(double& x, double& y) const {
  double sx = 1, sy = 1;
  DeviceScale(sx, sy);
  x = (x - viewportOrg_.x) / sx + windowOrg_.x;
  y = (y - viewportOrg_.y) / sy + windowOrg_.y;
}

void CDC::LPtoDP(CPoint* pts, int count) const {
  for (int i = 0; pts && i < count; ++i) {
    double x = pts[i].x, y = pts[i].y;
    ToDevice(x, y);
    pts[i] = {ToCoord(x), ToCoord(y)};
  }
}

// Rounding makes a round trip inexact: at 15 twips a pixel, 100 goes to pixel 7 and comes back as
// 105.
void CDC::DPtoLP(CPoint* pts, int count) const {
  for (int i = 0; pts && i < count; ++i) {
    double x = pts[i].x, y = pts[i].y;
    ToLogical(x, y);
    pts[i] = {ToCoord(x), ToCoord(y)};
  }
}

// The corners are mapped one by one and not reordered, so in modes with y up a rectangle can come
// back with top greater than bottom. rc must not be null.
void CDC::LPtoDP(CRect* rc) const {
  CPoint p[2] = {rc->TopLeft(), rc->BottomRight()};
  LPtoDP(p, 2);
  *rc = CRect(p[0], p[1]);
}

void CDC::DPtoLP(CRect* rc) const {
  CPoint p[2] = {rc->TopLeft(), rc->BottomRight()};
  DPtoLP(p, 2);
  *rc = CRect(p[0], p[1]);
}

int CDC::IntersectClipRect(int l, int t, int r, int b) {
  double x1 = l, y1 = t, x2 = r, y2 = b;
  ToDevice(x1, y1);
  ToDevice(x2, y2);
  DeviceBox box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  if (hasClip_) {
    box.left = std::max(box.left, clip_.left);
    box.top = std::max(box.top, clip_.top);
    box.right = std::min(box.right, clip_.right);
    box.bottom = std::min(box.bottom, clip_.bottom);
  }
  // Rectangles that do not meet leave an empty clip at the edge they reached.
  box.right = std::max(box.right, box.left);
  box.bottom = std::max(box.bottom, box.top);
  // In device units the clip stays where it is when the mapping changes later. It only shrinks
  // here: 150 to 200 against a clip of 0 to 100 leaves an empty one at 150.
  clip_ = box;
  hasClip_ = true;
  return box.right <= box.left || box.bottom <= box.top ? 1 : 2;  // NULLREGION : SIMPLEREGION
}

CRect CDC::GetClipRect() const {
  double x1 = clip_.left, y1 = clip_.top, x2 = clip_.right, y2 = clip_.bottom;
  ToLogical(x1, y1);
  ToLogical(x2, y2);
  CRect rc(ToCoord(x1), ToCoord(y1), ToCoord(x2), ToCoord(y2));
  rc.NormalizeRect();
  return rc;
}

CRect CDC::GetClipDeviceRect() const {
  return {ToCoord(clip_.left), ToCoord(clip_.top), ToCoord(clip_.right), ToCoord(clip_.bottom)};
}

// The values are listed in the order of State's members; a new setting has to be added to State,
// here and in Restore, or RestoreDC leaves it as it is.
CDC::State CDC::Save() const {
  return {pen_, brush_, font_, penInfo_, brushInfo_, fontInfo_, pos_, textColor_, bkColor_, bkMode_, textAlign_, rop2_, mapMode_,
          windowOrg_, viewportOrg_, windowExt_, viewportExt_, hasClip_, clip_};
}

void CDC::Restore(const State& s) {
  pen_ = s.pen;
  brush_ = s.brush;
  font_ = s.font;
  penInfo_ = s.penInfo;
  brushInfo_ = s.brushInfo;
  fontInfo_ = s.fontInfo;
  pos_ = s.pos;
  textColor_ = s.textColor;
  bkColor_ = s.bkColor;
  bkMode_ = s.bkMode;
  textAlign_ = s.textAlign;
  rop2_ = s.rop2;
  mapMode_ = s.mapMode;
  windowOrg_ = s.windowOrg;
  viewportOrg_ = s.viewportOrg;
  windowExt_ = s.windowExt;
  viewportExt_ = s.viewportExt;
  hasClip_ = s.hasClip;
  clip_ = s.clip;
}

int CDC::SaveDC() {
  saved_.push_back(Save());
  return static_cast<int>(saved_.size());
}

BOOL CDC::RestoreDC(int saved) {
  // -1 means the latest save: with three saved it becomes 3 + 1 - 1 = 3.
  if (saved < 0) saved = static_cast<int>(saved_.size()) + 1 + saved;
  if (saved <= 0 || saved > static_cast<int>(saved_.size())) return FALSE;
  Restore(saved_[static_cast<size_t>(saved - 1)]);
  // Drops the restored level and those above it, after Restore has read from it.
  saved_.resize(static_cast<size_t>(saved - 1));
  return TRUE;
}

// An estimate without font metrics: each CP932 byte takes one cell, by default half the height. At
// height -12 the cell is 6 wide, so one Latin letter and one kanji measure 18 by 12.
CSize CDC::GetTextExtent(const CString& text) const {
  const LOGFONT& lf = fontInfo_;
  int h = std::abs(lf.height) > 0 ? std::abs(lf.height) : 16;
  int w = std::abs(lf.width) > 0 ? std::abs(lf.width) : (h + 1) / 2;
  return {SjisLength(text.str()) * w, h};
}

// The figures agree with each other: 1024 pixels at 96 dpi are 270.9 mm and 768 are 203.2 mm. An
// unlisted index gives 0.
int CDC::GetDeviceCaps(int index) const {
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case HORZRES: return 1024;
    case VERTRES: return 768;
    case HORZSIZE: return 271;
    case VERTSIZE: return 203;
    default: return 0;
  }
}

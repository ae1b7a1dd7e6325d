// The device context: the drawing surface every drawing routine of the
// program talks to, with the behaviour of the Windows GDI it was designed on
// (current position, selected pen, brush and font, text colour and alignment,
// background mode, raster operation, mapping mode). The state lives here;
// a backend (the recording context of the tests, a raster image, a printer,
// a window) implements the primitives.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/cstring.h"
#include "platform/core/gdi.h"
#include "platform/core/types.h"

class CDC {
 public:
  CDC();
  virtual ~CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // Selecting returns the object selected before, to be selected back later.
  // The context takes the object's attributes as they are when it is selected,
  // as GDI does: an object destroyed while still selected (a routine that
  // forgot to select the old pen back) leaves the context drawing with them.
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CGdiObject* SelectObject(CGdiObject* obj);
  CGdiObject* SelectStockObject(int index);
  static CGdiObject* GetStockObject(int index);

  const LOGPEN& GetCurrentPenInfo() const { return penInfo_; }
  const LOGBRUSH& GetCurrentBrushInfo() const { return brushInfo_; }
  const LOGFONT& GetCurrentFontInfo() const { return fontInfo_; }
  CPen* GetCurrentPen() const { return pen_; }
  CBrush* GetCurrentBrush() const { return brush_; }
  CFont* GetCurrentFont() const { return font_; }

  CPoint MoveTo(int x, int y);
  CPoint MoveTo(CPoint p) { return MoveTo(p.x, p.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(CPoint p) { return LineTo(p.x, p.y); }
  CPoint GetCurrentPosition() const { return pos_; }
  BOOL Rectangle(int l, int t, int r, int b);
  BOOL Rectangle(LPCRECT rc) { return Rectangle(rc->left, rc->top, rc->right, rc->bottom); }
  BOOL Ellipse(int l, int t, int r, int b);
  BOOL Ellipse(LPCRECT rc) { return Ellipse(rc->left, rc->top, rc->right, rc->bottom); }
  BOOL Polygon(const CPoint* pts, int count);
  BOOL Polyline(const CPoint* pts, int count);
  // Counterclockwise arc of the ellipse in the box, from the ray to (x3, y3) to the ray to (x4, y4).
  BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  BOOL Arc(LPCRECT rc, CPoint start, CPoint end) {
    return Arc(rc->left, rc->top, rc->right, rc->bottom, start.x, start.y, end.x, end.y);
  }
  BOOL TextOut(int x, int y, const CString& text);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void FillSolidRect(LPCRECT rc, COLORREF color) { FillSolidRect(rc->left, rc->top, rc->Width(), rc->Height(), color); }
  COLORREF SetPixel(int x, int y, COLORREF color);
  // Copies the part (srcX, srcY, width, height) of a picture to (x, y), one
  // picture pixel to one device pixel (a memory DC's BitBlt).
  void DrawBitmap(int x, int y, const CBitmap& bmp, int srcX, int srcY, int width, int height);

  COLORREF SetTextColor(COLORREF c);
  COLORREF GetTextColor() const { return textColor_; }
  COLORREF SetBkColor(COLORREF c);
  COLORREF GetBkColor() const { return bkColor_; }
  int SetBkMode(int mode);
  int GetBkMode() const { return bkMode_; }
  UINT SetTextAlign(UINT align);
  UINT GetTextAlign() const { return textAlign_; }
  int SetROP2(int rop);
  int GetROP2() const { return rop2_; }

  int SetMapMode(int mode);
  int GetMapMode() const { return mapMode_; }
  CPoint SetWindowOrg(int x, int y);
  CPoint SetViewportOrg(int x, int y);
  CPoint GetWindowOrg() const { return windowOrg_; }
  CPoint GetViewportOrg() const { return viewportOrg_; }
  // The extents of MM_ISOTROPIC (1 by 1 until set): the window's logical
  // units go onto the viewport's device units, at the smaller of the two
  // ratios in both directions, y down where both extents have one sign.
  CSize SetWindowExt(int cx, int cy);
  CSize SetViewportExt(int cx, int cy);
  CSize GetWindowExt() const { return windowExt_; }
  CSize GetViewportExt() const { return viewportExt_; }
  // Logical to device and back through the mapping mode and the origins.
  void LPtoDP(CPoint* pts, int count = 1) const;
  void DPtoLP(CPoint* pts, int count = 1) const;
  void LPtoDP(CRect* rc) const;
  void DPtoLP(CRect* rc) const;

  // The clip is kept in device units, as a Windows context keeps its clip
  // region: a rectangle given in one mapping mode stays where it is on the
  // device when the mapping mode or the origins change afterwards.
  int IntersectClipRect(int l, int t, int r, int b);
  int IntersectClipRect(LPCRECT rc) { return IntersectClipRect(rc->left, rc->top, rc->right, rc->bottom); }
  void SelectClipRgn(std::nullptr_t) { hasClip_ = false; }
  bool HasClip() const { return hasClip_; }
  // The clip in the current logical units, normalized (GetClipBox).
  CRect GetClipRect() const;
  // The clip in device units, normalized.
  CRect GetClipDeviceRect() const;

  int SaveDC();
  BOOL RestoreDC(int saved);

  // Size of the text in logical units with the current font.
  virtual CSize GetTextExtent(const CString& text) const;
  virtual int GetDeviceCaps(int index) const;
  virtual BOOL IsPrinting() const { return printing_; }
  void SetPrinting(bool printing) { printing_ = printing; }

  // Told of every line, polyline and polygon outline drawn with a visible
  // pen (logical points; a polygon closed), while set: the labels of a
  // drawing keep off the lines drawn before them. Returns the one before.
  using LineWatcher = std::function<void(const std::vector<CPoint>&)>;
  LineWatcher SetLineWatcher(LineWatcher watcher);

  // The pixels drawn so far, kept to be put back later (the part of a
  // drawing that has not changed). A context without pixels keeps none.
  class Pixels {
   public:
    virtual ~Pixels() = default;
  };
  virtual std::shared_ptr<const Pixels> KeepPixels() { return nullptr; }
  // Puts back the pixels a context of its kind and size kept, whatever the
  // clip, mapping and raster operation; false when it cannot.
  virtual bool PutPixels(const Pixels& /*kept*/) { return false; }

 protected:
  // Primitives in logical coordinates, with the state above in force.
  virtual void DoLine(CPoint from, CPoint to) = 0;
  virtual void DoRectangle(const CRect& rc) = 0;
  virtual void DoEllipse(const CRect& rc) = 0;
  virtual void DoPolygon(const std::vector<CPoint>& pts) = 0;
  virtual void DoPolyline(const std::vector<CPoint>& pts) = 0;
  virtual void DoArc(const CRect& box, CPoint start, CPoint end) = 0;
  virtual void DoText(CPoint at, const CString& text) = 0;
  virtual void DoFillRect(const CRect& rc, COLORREF color) = 0;
  virtual void DoPixel(CPoint at, COLORREF color) = 0;
  // A context without pixels draws no pictures.
  virtual void DoBitmap(CPoint /*at*/, const CBitmap& /*bmp*/, const CRect& /*src*/) {}
  // Logical units per device unit factor of the mapping mode (0 for MM_TEXT).
  double UnitsPerInch() const;
  // Device units per logical unit in x and y (y negative in the metric modes).
  void DeviceScale(double& sx, double& sy) const;

 private:
  // Tells the watcher of a line drawn.
  void Watch(const std::vector<CPoint>& pts) const;
  LineWatcher lineWatcher_;
  // A rectangle in device units, unrounded, so that a clip given in fine
  // logical units reads back as it was given.
  struct DeviceBox {
    double left = 0, top = 0, right = 0, bottom = 0;
  };
  void ToDevice(double& x, double& y) const;
  void ToLogical(double& x, double& y) const;

  struct State {
    CPen* pen;
    CBrush* brush;
    CFont* font;
    LOGPEN penInfo;
    LOGBRUSH brushInfo;
    LOGFONT fontInfo;
    CPoint pos;
    COLORREF textColor, bkColor;
    int bkMode;
    UINT textAlign;
    int rop2, mapMode;
    CPoint windowOrg, viewportOrg;
    CSize windowExt, viewportExt;
    bool hasClip;
    DeviceBox clip;
  };
  State Save() const;
  void Restore(const State& s);

  CPen* pen_;
  CBrush* brush_;
  CFont* font_;
  LOGPEN penInfo_;
  LOGBRUSH brushInfo_;
  LOGFONT fontInfo_;
  CPoint pos_;
  COLORREF textColor_ = RGB(0, 0, 0);
  COLORREF bkColor_ = RGB(255, 255, 255);
  int bkMode_ = OPAQUE;
  UINT textAlign_ = TA_LEFT | TA_TOP;
  int rop2_ = R2_COPYPEN;
  int mapMode_ = MM_TEXT;
  CPoint windowOrg_;
  CPoint viewportOrg_;
  CSize windowExt_{1, 1};
  CSize viewportExt_{1, 1};
  bool hasClip_ = false;
  DeviceBox clip_;
  bool printing_ = false;
  std::vector<State> saved_;
};

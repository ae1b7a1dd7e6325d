// Drawing objects of the device context: pens, brushes, fonts, and the
// constants of their styles, text alignment, raster operations and mapping modes.
#pragma once

#include <string>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

// Pen styles.
enum { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5, PS_INSIDEFRAME = 6 };
// Brush styles and hatches.
enum { BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = 1, BS_HATCHED = 2 };
enum { HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3, HS_CROSS = 4, HS_DIAGCROSS = 5 };
// Stock objects.
enum {
  WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4, NULL_BRUSH = 5,
  HOLLOW_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8, SYSTEM_FONT = 13, DEFAULT_GUI_FONT = 17
};
// Background modes.
enum { TRANSPARENT = 1, OPAQUE = 2 };
// Text alignment flags.
enum : UINT {
  TA_NOUPDATECP = 0, TA_UPDATECP = 1, TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6,
  TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24
};
// Raster operations of pens.
enum {
  R2_BLACK = 1, R2_NOTMERGEPEN = 2, R2_MASKNOTPEN = 3, R2_NOTCOPYPEN = 4, R2_MASKPENNOT = 5, R2_NOT = 6,
  R2_XORPEN = 7, R2_NOTMASKPEN = 8, R2_MASKPEN = 9, R2_NOTXORPEN = 10, R2_NOP = 11, R2_MERGENOTPEN = 12,
  R2_COPYPEN = 13, R2_MERGEPENNOT = 14, R2_MERGEPEN = 15, R2_WHITE = 16
};
// Mapping modes.
// MM_ISOTROPIC: as many device units to a logical unit across as down, by
// the window and viewport extents.
enum { MM_TEXT = 1, MM_LOMETRIC = 2, MM_HIMETRIC = 3, MM_LOENGLISH = 4, MM_HIENGLISH = 5, MM_TWIPS = 6, MM_ISOTROPIC = 7 };
// Font weights and character sets.
enum { FW_DONTCARE = 0, FW_NORMAL = 400, FW_BOLD = 700 };
enum { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128 };
// Device capabilities.
enum { HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10, LOGPIXELSX = 88, LOGPIXELSY = 90 };

struct LOGPEN {
  int style = PS_SOLID;
  int width = 0;
  COLORREF color = RGB(0, 0, 0);
  bool operator==(const LOGPEN&) const = default;
};

struct LOGBRUSH {
  int style = BS_SOLID;
  COLORREF color = RGB(255, 255, 255);
  int hatch = 0;
  bool operator==(const LOGBRUSH&) const = default;
};

struct LOGFONT {
  int height = 0;
  int width = 0;
  int escapement = 0;   // tenths of a degree, counterclockwise
  int orientation = 0;
  int weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int charSet = DEFAULT_CHARSET;
  CString faceName;     // "ＭＳ ゴシック" and the like; the backend substitutes
  bool operator==(const LOGFONT&) const = default;
};

class CGdiObject {
 public:
  enum class Kind { None, Pen, Brush, Font };
  virtual ~CGdiObject() = default;
  Kind GetKind() const { return kind_; }
  bool IsCreated() const { return created_; }
  void DeleteObject() { created_ = false; }

 protected:
  explicit CGdiObject(Kind k) : kind_(k) {}
  bool created_ = false;

 private:
  Kind kind_;
};

class CPen : public CGdiObject {
 public:
  CPen() : CGdiObject(Kind::Pen) {}
  CPen(int style, int width, COLORREF color) : CPen() { CreatePen(style, width, color); }
  BOOL CreatePen(int style, int width, COLORREF color) {
    lp_ = {style, width, color};
    created_ = true;
    return TRUE;
  }
  const LOGPEN& GetLogPen() const { return lp_; }

 private:
  LOGPEN lp_;
};

class CBrush : public CGdiObject {
 public:
  CBrush() : CGdiObject(Kind::Brush) {}
  explicit CBrush(COLORREF color) : CBrush() { CreateSolidBrush(color); }
  BOOL CreateSolidBrush(COLORREF color) {
    lb_ = {BS_SOLID, color, 0};
    created_ = true;
    return TRUE;
  }
  BOOL CreateHatchBrush(int hatch, COLORREF color) {
    lb_ = {BS_HATCHED, color, hatch};
    created_ = true;
    return TRUE;
  }
  BOOL CreateBrushIndirect(const LOGBRUSH& lb) {
    lb_ = lb;
    created_ = true;
    return TRUE;
  }
  const LOGBRUSH& GetLogBrush() const { return lb_; }

 private:
  LOGBRUSH lb_;
};

class CDC;

class CFont : public CGdiObject {
 public:
  CFont() : CGdiObject(Kind::Font) {}
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                  BYTE strikeOut, BYTE charSet, BYTE /*outPrecision*/, BYTE /*clipPrecision*/, BYTE /*quality*/,
                  BYTE /*pitchAndFamily*/, const CString& faceName) {
    lf_.height = height;
    lf_.width = width;
    lf_.escapement = escapement;
    lf_.orientation = orientation;
    lf_.weight = weight;
    lf_.italic = italic != 0;
    lf_.underline = underline != 0;
    lf_.strikeOut = strikeOut != 0;
    lf_.charSet = charSet;
    lf_.faceName = faceName;
    created_ = true;
    return TRUE;
  }
  BOOL CreateFontIndirect(const LOGFONT& lf) {
    lf_ = lf;
    created_ = true;
    return TRUE;
  }
  // pointSize in tenths of a point. With a device context the height is
  // converted through its vertical resolution and its mapping mode into its
  // logical units; without one it is in pixels at 96 dpi.
  BOOL CreatePointFont(int pointSize, const CString& faceName, CDC* dc = nullptr);
  const LOGFONT& GetLogFont() const { return lf_; }

 private:
  LOGFONT lf_;
};

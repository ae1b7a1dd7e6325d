// The view record handed to every drawing and mouse routine: the device
// context, the world rectangle shown, the scale that fits it to the device,
// the device geometry and, while a calculation is filmed, the movie writer.
#pragma once

#include "core/geometry/dpoint.h"
#include "platform/core/dc.h"
#include "platform/core/window.h"

class CMakeAvi;

class ViewInf {
 public:
  // The value of m_left that marks the world rectangle as not set.
  static constexpr double kAreaNotSet = 9e32;

  CDC* m_pDC = nullptr;  // not owned
  double m_left = 0;     // world rectangle (m); kAreaNotSet: not set
  double m_right = 30;
  double m_top = 30;
  double m_bottom = 0;
  double m_scale = 1.0;  // device units per metre, from CalcScale
  // Scrolled layout: the rectangle's left and bottom edges sit at the margins
  // of a surface the window scrolls over. Otherwise it is centred on the centre.
  bool m_bScroll = false;
  int m_scrollX = 0;
  int m_scrollY = 0;
  int m_centerX = 0;
  int m_centerY = 0;
  int m_width = 0;  // device size of the drawing surface
  int m_height = 0;
  int m_marginX = 50;
  int m_marginY = 50;
  bool m_bPrint = false;  // the device's y axis points up: y is not mirrored
  bool m_bWord = false;   // drawing into a picture for the Word report
  CWnd* m_pWnd = nullptr;          // not owned; captured for the movie
  CMakeAvi* m_pMovie = nullptr;    // owned while set (only by the record that created it)
  bool m_bFontFlag = false;        // keeps the font multiple at 1 in print mode

  ViewInf() = default;
  ~ViewInf() = default;
  // Copies every field, the device context included.
  ViewInf(const ViewInf& other);
  // Copies every field except the device context, which keeps its value.
  ViewInf& operator=(const ViewInf& other);

  void SetArea(double left, double top, double right, double bottom);
  // Copies the four edges of the other record and nothing else.
  void SetArea(const ViewInf* other);
  // The scale that fits the world rectangle into the device size less the
  // margins, stored in m_scale. An unset rectangle gives 1 and leaves m_scale.
  // A direction without extent (zero or negative world size, or a device size
  // not larger than its two margins) gives no scale: the other direction's
  // scale is used, and when neither gives one m_scale keeps its value.
  double CalcScale();
  // World to device, truncated toward zero. Results are kept within
  // +-kDeviceLimit so that far-away or unset points never overflow an int;
  // while the rectangle is unset the result is (0, 0).
  CPoint LPtoDP(const CDPoint* p) const;
  // Device to world; a default point (no value) while the rectangle is unset.
  CDPoint DPtoLP(const CPoint* p) const;
  // Drawing on dc (nothing when dc is null), world coordinates in metres.
  void Line(CDC* dc, double x1, double y1, double x2, double y2) const;
  void Rectangle(CDC* dc, double x1, double y1, double x2, double y2) const;
  // A cross of two diagonal strokes, 5 device units each way from the point.
  void Batten(CDC* dc, double x, double y) const;
  // Whether m_pDC prints (false without a device context).
  bool IsPrinting() const;
  bool IsWord() const { return m_bWord; }
  // 2 in print mapping unless the font flag is set, else 1.
  int GetFontMultiple() const;

  // Creates the movie writer held by this record (closing one held before).
  CMakeAvi* CreateMovieObject();
  // Closes and deletes the movie writer; m_pMovie becomes null, also when
  // the closing throws (the unfinished movie is then discarded).
  void DestroyMovieObject();
  // Deletes the movie writer without finishing it: an open movie is
  // discarded and its target left as it was. Never throws; m_pMovie becomes
  // null.
  void DiscardMovieObject() noexcept;
  // Adds the window's client area to the movie when both are set.
  void MovieCapture();

  static constexpr int kDeviceLimit = 1 << 30;
};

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
  CDC* m_pDC = nullptr;
  double m_left = 0;
  double m_right = 30;
  double m_top = 30;
  double m_bottom = 0;
  double m_scale = 1.0;
  bool m_bScroll = false;
  int m_scrollX = 0;
  int m_scrollY = 0;
  int m_centerX = 0;
  int m_centerY = 0;
  int m_width = 0;
  int m_height = 0;
  int m_marginX = 50;
  int m_marginY = 50;
  bool m_bPrint = false;
  bool m_bWord = false;
  CWnd* m_pWnd = nullptr;
  CMakeAvi* m_pMovie = nullptr;
  bool m_bFontFlag = false;

  ViewInf() = default;
  ~ViewInf() = default;
  ViewInf(const ViewInf& other);
  // Copies every field except the device context, which keeps its value.
  ViewInf& operator=(const ViewInf& other);

  void SetArea(double left, double top, double right, double bottom);
  void SetArea(const ViewInf* other);
  double CalcScale();
  CPoint LPtoDP(const CDPoint* p) const;
  CDPoint DPtoLP(const CPoint* p) const;
  void Line(CDC* dc, double x1, double y1, double x2, double y2) const;
  void Rectangle(CDC* dc, double x1, double y1, double x2, double y2) const;
  void Batten(CDC* dc, double x, double y) const;
  bool IsPrinting() const;
  bool IsWord() const { return m_bWord; }
  int GetFontMultiple() const;

  CMakeAvi* CreateMovieObject();
  void DestroyMovieObject();
  void MovieCapture();
};

// A view record for drawing tests: a world rectangle centred on a device
// surface of the given size, drawing into dc, with its scale computed.
#pragma once

#include "core/case/view_inf.h"

namespace testutil {

inline ViewInf MakeTestView(CDC* dc, double left, double top, double right, double bottom, int width, int height) {
  ViewInf view;
  view.m_pDC = dc;
  view.SetArea(left, top, right, bottom);
  view.m_width = width;
  view.m_height = height;
  view.m_centerX = width / 2;
  view.m_centerY = height / 2;
  view.CalcScale();
  return view;
}

}  // namespace testutil

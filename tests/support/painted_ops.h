// What a window's paint draws, recorded op by op as text (kind, text, pen,
// colour, points), to compare two paints of the same window.
#pragma once

#include <sstream>
#include <string>

#include "app/window/talusk_view.h"
#include "platform/core/recording_dc.h"

namespace testutil {

inline std::string PaintedOps(CTaluskView& view) {
  CRecordingDC dc;
  view.Paint(&dc);
  std::ostringstream out;
  for (const DrawOp& op : dc.Ops()) {
    out << static_cast<int>(op.kind) << ' ' << op.text.str() << ' ' << op.pen.color << ' ' << op.pen.style << ' '
        << op.color;
    for (const CPoint& p : op.pts) out << ' ' << p.x << ',' << p.y;
    out << '\n';
  }
  return out.str();
}

}  // namespace testutil

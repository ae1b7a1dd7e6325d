// The DXF files of the CAD drawing control: the writer of a whole drawing
// (AutoCAD 2000, "AC1015", texts in CP932 with $DWGCODEPAGE "ANSI_932",
// model space in metres) and the reader of the polylines and lines of a DXF
// file by layer, which the CAD terrain import takes its shapes from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/cad_drawing.h"

namespace plat {

// Horizontal (0 left, 1 centre, 2 right) and vertical (0 baseline, 1 bottom,
// 2 middle) alignment of a text by the control's justification number.
struct CadTextAlign {
  int h = 0, v = 0;
};
CadTextAlign CadAlignOf(short justify);

// The DXF bytes of the drawing. Leaders are written as a polyline and a text,
// linear dimensions as their lines and the measured length in mm, angle
// dimensions as their rays and an arc. A character CP932 lacks becomes "?";
// line breaks in texts become blanks.
std::string BuildDxf(const CZ_Dv5Gen6& drawing);

// An arc of a line read: its points at, at + 1 and at + 2 are the arc's
// start, middle and end; the circle runs counter-clockwise from start to end
// (angles in degrees). Its numbers are those a write prints, so a line read
// writes and reads back the same.
struct DxfArc {
  size_t at = 0;
  double cx = 0, cy = 0, r = 0, start = 0, end = 0;
  bool operator==(const DxfArc&) const = default;
};

// The polylines, lines and arcs of a DXF file's entities section (LWPOLYLINE
// and POLYLINE with its VERTEX entities, both with their bulges, LINE, ARC),
// each with its layer name in UTF-8; a polyline of fewer than two points is
// left out, as the writer leaves it out. A bulge becomes an arc between its
// vertex and the next: the arc's middle point is inserted between them. An
// ARC entity is a line of three points, one arc.
struct DxfPolyline {
  CString layer;
  std::vector<CadPoint> points;
  std::vector<DxfArc> arcs;  // in the order of their points
  bool operator==(const DxfPolyline&) const = default;
};
// A read bounded in every direction: at most kDxfMaxPoints points a polyline
// (arc middles counted) and kDxfMaxEntities polylines. Malformed input (a
// group code that is no number, a value that is no number where one is due, a
// file that ends inside an entity, numbers that are not finite, an ARC without
// its centre, radius or angles or with a radius not above 0) gives nothing. An
// arc too small to write (radius or sweep 0 at the writer's six decimals) is
// left out; a bulge that small leaves its segment straight.
inline constexpr size_t kDxfMaxPoints = 10000;
inline constexpr size_t kDxfMaxEntities = 100000;
// Why a read gave nothing: a limit passed, or anything else malformed.
enum class DxfRefusal { Malformed, TooManyPoints, TooManyEntities };
std::optional<std::vector<DxfPolyline>> ReadDxfPolylines(std::string_view bytes, DxfRefusal* why = nullptr);

}  // namespace plat

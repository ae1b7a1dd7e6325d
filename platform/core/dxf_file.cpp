/*
 * Writes a drawing as DXF text and reads polylines, lines and arcs back from such text. BuildDxf
 * emits the sections in order through one DxfOut, which collects the bytes and hands out the
 * handles; the table and block record handles are fixed beforehand so that records and entities
 * can refer to them. ReadDxfPolylines runs a state machine over (code, value) pairs: values gather
 * until the next code 0, which finishes the entity. The reader rounds arcs through DxfNumber, the
 * writer's own formatting, so an arc is judged and kept at the digits a write would print. Sizes
 * are in model metres, except text heights and widths, which come in paper millimetres.
 */
#include "platform/core/dxf_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/core/cp932.h"
#include "platform/core/no_value.h"

namespace plat {

// The pair becomes group codes 72 and 73 in DxfTextOut: h of 0, 1, 2 is left, centre, right and v
// of 0, 1, 2 is baseline, bottom, middle. A number without a case gives {0, 0}, for which neither
// code is written.
CadTextAlign CadAlignOf(short justify) {
  switch (justify) {
    case 2: return {2, 0};
    case 6: return {1, 0};
    case 8: return {0, 2};
    case 10: return {2, 2};
    case 14: return {1, 1};
    case 18: return {2, 2};
    case 22: return {1, 2};
    default: return {0, 0};
  }
}

namespace {

constexpr double kDxfPi = 3.141592653589793;

// A number in the C locale, at most six decimals, trailing zeros dropped;
// a huge one in the exponent form (a reader takes numbers of 64 characters).
std::string DxfNumber(double v) {
  // NaN and infinity have no DXF notation, so they are written as 0.
  if (!std::isfinite(v)) v = 0;
  char buf[64];
  // Below this bound "%.6f" needs at most some 24 characters, well within the buffer.
  if (std::fabs(v) >= 1e15) {
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%.6f", v);
  std::string s = buf;
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  // The loop above can strip every decimal: 2 prints as "2.000000", shrinks to "2." and becomes
  // "2.0" here, while 1.5 ends as "1.5".
  if (s.back() == '.') s += '0';
  // A tiny negative such as -0.0000001 rounds to "-0.000000"; the sign is dropped so that zero has
  // one spelling.
  if (s == "-0.0") s = "0.0";
  return s;
}

// A text value in CP932: line breaks and other control characters become
// blanks, characters CP932 lacks (and stand-ins of raw bytes) become "?".
std::string DxfText(const CString& utf8) {
  std::string clean;
  const std::string_view s = utf8.c_str();
  for (size_t i = 0; i < s.size();) {
    const size_t from = i;
    const char32_t cp = NextCodePoint(s, i);
    // A line break left inside a value would split the pair and put every later code and value out
    // of step.
    if (cp < 0x20 || cp == 0x7F) clean += ' ';
    else if (cp >= 0xF700 && cp <= 0xF7FF) clean += '?';
    else clean.append(s.substr(from, i - from));
  }
  return Utf8ToCp932(clean);
}

// A layer name as a reader reads it back: cleaned as a text, without blanks
// at its ends (readers trim names), "0" when nothing is left.
std::string DxfLayerName(const CString& utf8) {
  std::string s = DxfText(utf8);
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "0";
  const size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// The nearest of the standard colour numbers for a colour of the program.
int DxfColorNumber(COLORREF c) {
  const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  // Greys are settled before the distance search, whose table has no greys: black and white share
  // 7, 192 and lighter give 9, darker ones 8.
  if (r == g && g == b) return (r == 0 || r == 255) ? 7 : r >= 192 ? 9 : 8;
  struct Aci { int n, r, g, b; };
  static const Aci kAci[] = {{1, 255, 0, 0}, {2, 255, 255, 0}, {3, 0, 255, 0}, {4, 0, 255, 255},
                             {5, 0, 0, 255}, {6, 255, 0, 255}, {94, 0, 200, 0}};
  int best = 7;
  long bestD = -1;
  for (const Aci& a : kAci) {
    const long d = (r - a.r) * (r - a.r) + (g - a.g) * (g - a.g) + (b - a.b) * (b - a.b);
    // Squared RGB distance. The strict comparison keeps the earlier table entry on a tie.
    if (bestD < 0 || d < bestD) bestD = d, best = a.n;
  }
  return best;
}

// The names must match the LTYPE records that BuildDxf writes.
const char* DxfLineType(short type) { return type == 1 ? "DASHED" : type == 2 ? "DASHDOT" : "CONTINUOUS"; }

// Collects the file's bytes and numbers its objects. Each Handle call uses up a number, while
// NextHandle only looks at the coming one, which BuildDxf needs for the handle seed.
class DxfOut {
 public:
  // A pair takes two lines: the code, padded to three columns, and the value. The value must hold
  // no line break.
  void Pair(int code, const std::string& value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", code);
    out_ += buf;
    out_ += "\r\n";
    out_ += value;
    out_ += "\r\n";
  }
  void Num(int code, double v) { Pair(code, DxfNumber(v)); }
  void Int(int code, long v) { Pair(code, std::to_string(v)); }
  std::string Handle() {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", next_++);
    return buf;
  }
  unsigned NextHandle() const { return next_; }
  std::string& Bytes() { return out_; }

 private:
  std::string out_;
  // Starts above the fixed handles "1" to "D" of BuildDxf, so the two ranges cannot meet.
  unsigned next_ = 0x20;
};

// What each entity function needs during one write. It refers to the drawing and the output and
// must not outlive them.
struct DxfContext {
  const CZ_Dv5Gen6& drawing;
  DxfOut& out;
  std::string owner;  // the model space's block record
  double textScale;   // model metres per paper millimetre
};

// Opens any entity: type, fresh handle, owner, layer and style. A layer index out of range or a
// layer without a name falls back to "0", the layer BuildDxf puts first in its table.
void DxfEntityHead(DxfContext& c, const char* type, const CadEntity& e) {
  c.out.Pair(0, type);
  c.out.Pair(5, c.out.Handle());
  c.out.Pair(330, c.owner);
  c.out.Pair(100, "AcDbEntity");
  const auto& layers = c.drawing.Layers();
  const bool named = e.layer >= 0 && static_cast<size_t>(e.layer) < layers.size() &&
                     !layers[static_cast<size_t>(e.layer)].name.IsEmpty();
  c.out.Pair(8, named ? DxfLayerName(layers[static_cast<size_t>(e.layer)].name) : std::string("0"));
  const auto& styles = c.drawing.LineStyles();
  // Drawing styles are numbered from 10, so style 12 is entry 2 of the list. For any other number
  // no line type or colour is written, and the entity takes those of its layer.
  if (e.style >= 10 && static_cast<size_t>(e.style - 10) < styles.size()) {
    const CadLineStyle& s = styles[static_cast<size_t>(e.style - 10)];
    c.out.Pair(6, DxfLineType(s.type));
    c.out.Int(62, DxfColorNumber(s.color));
  }
}

void DxfPolylineOut(DxfContext& c, const CadEntity& e, const std::vector<CadPoint>& pts) {
  DxfEntityHead(c, "LWPOLYLINE", e);
  c.out.Pair(100, "AcDbPolyline");
  c.out.Int(90, static_cast<long>(pts.size()));
  // Flag 0 writes the line as open; a closed outline has to repeat its first point in pts.
  c.out.Int(70, 0);
  for (const CadPoint& p : pts) {
    c.out.Num(10, p.x);
    c.out.Num(20, p.y);
  }
}

void DxfLineOut(DxfContext& c, const CadEntity& e, CadPoint a, CadPoint b) {
  DxfEntityHead(c, "LINE", e);
  c.out.Pair(100, "AcDbLine");
  c.out.Num(10, a.x), c.out.Num(20, a.y), c.out.Num(30, 0);
  c.out.Num(11, b.x), c.out.Num(21, b.y), c.out.Num(31, 0);
}

// Angles arrive in radians and leave in degrees. DXF draws an arc counter-clockwise from the first
// to the second, so their order decides which part of the circle is shown.
void DxfArcOut(DxfContext& c, const CadEntity& e, double cx, double cy, double r, double a0, double a1) {
  DxfEntityHead(c, "ARC", e);
  c.out.Pair(100, "AcDbCircle");
  c.out.Num(10, cx), c.out.Num(20, cy), c.out.Num(30, 0), c.out.Num(40, r);
  c.out.Pair(100, "AcDbArc");
  c.out.Num(50, a0 * 180 / kDxfPi);
  c.out.Num(51, a1 * 180 / kDxfPi);
}

void DxfTextOut(DxfContext& c, const CadEntity& e, const CString& text, CadPoint at, double heightMm, double widthMm,
                double angle, CadTextAlign align) {
  DxfEntityHead(c, "TEXT", e);
  c.out.Pair(100, "AcDbText");
  c.out.Num(10, at.x), c.out.Num(20, at.y), c.out.Num(30, 0);
  // Paper millimetres to model metres: at 1:100 the scale is 0.1, so a 3 mm text is 0.3 high.
  c.out.Num(40, heightMm * c.textScale);
  c.out.Pair(1, DxfText(text));
  if (angle != 0) c.out.Num(50, angle * 180 / kDxfPi);
  // Code 41 is the width relative to the height: 2 wide and 4 high gives 0.5. It is left out when
  // both are equal, which readers take as 1.
  if (heightMm > 0 && widthMm > 0 && widthMm != heightMm) c.out.Num(41, widthMm / heightMm);
  c.out.Pair(7, "STANDARD");
  if (align.h != 0) c.out.Int(72, align.h);
  // With any alignment other than the default, readers place the text by this second point and not
  // by code 10, so it must be present.
  if (align.h != 0 || align.v != 0) c.out.Num(11, at.x), c.out.Num(21, at.y), c.out.Num(31, 0);
  c.out.Pair(100, "AcDbText");
  if (align.v != 0) c.out.Int(73, align.v);
}

// Writes one drawing entity as one or more DXF entities; dimensions are broken into plain lines,
// arcs and text. The points are indexed without a check: a text needs one, a dimension four, an
// angle dimension five, and a leader with text at least one.
void DxfEntity(DxfContext& c, const CadEntity& e) {
  switch (e.kind) {
    case CadEntity::Polyline:
      DxfPolylineOut(c, e, e.points);
      break;
    case CadEntity::Leader:
      DxfPolylineOut(c, e, e.points);
      if (!e.text.IsEmpty()) DxfTextOut(c, e, e.text, e.points.back(), e.height, e.width, 0, {0, 1});
      break;
    case CadEntity::Arc:
      DxfArcOut(c, e, e.cx, e.cy, e.r, e.start, e.end);
      break;
    case CadEntity::Circle:
      DxfEntityHead(c, "CIRCLE", e);
      c.out.Pair(100, "AcDbCircle");
      c.out.Num(10, e.cx), c.out.Num(20, e.cy), c.out.Num(30, 0), c.out.Num(40, e.r);
      break;
    case CadEntity::Text:
      DxfTextOut(c, e, e.text, e.points[0], e.height, e.width, e.angle, CadAlignOf(e.justify));
      break;
    case CadEntity::Dimension: {
      const CadPoint a = e.points[0], b = e.points[1], p = e.points[2], q = e.points[3];
      DxfLineOut(c, e, a, b);
      DxfLineOut(c, e, p, a);
      DxfLineOut(c, e, q, b);
      // The figure is the distance between the measured points p and q, not the length of the
      // drawn line from a to b.
      const double len = std::hypot(q.x - p.x, q.y - p.y);
      double angle = std::atan2(b.y - a.y, b.x - a.x);
      // Turns the text by half a circle when it would stand on its head: a line running at 180
      // degrees gets text at 0, one at -90 gets 90. The small tolerance keeps rounding noise from
      // flipping a vertical line's text.
      if (angle > kDxfPi / 2 + 1e-9) angle -= kDxfPi;  // texts read from the left or from below
      if (angle < -kDxfPi / 2 + 1e-9) angle += kDxfPi;
      char buf[32];
      // Metres shown as whole millimetres: 3.64 is written as "3640".
      std::snprintf(buf, sizeof buf, "%.0f", len * 1000);
      DxfTextOut(c, e, buf, {(a.x + b.x) / 2, (a.y + b.y) / 2}, e.height, e.width, angle, {1, 1});
      break;
    }
    case CadEntity::AngleDimension: {
      const CadPoint v = e.points[0], a = e.points[1], b = e.points[2], a2 = e.points[3], b2 = e.points[4];
      DxfLineOut(c, e, v, a2);
      DxfLineOut(c, e, v, b2);
      const double r = std::hypot(a.x - v.x, a.y - v.y);
      double a0 = std::atan2(a.y - v.y, a.x - v.x), a1 = std::atan2(b.y - v.y, b.x - v.x);
      // The arc runs counter-clockwise through the smaller angle between the rays.
      double sweep = std::fmod(a1 - a0 + 4 * kDxfPi, 2 * kDxfPi);
      // With a at 90 degrees and b at 0 the sweep from a to b is 270, so the ends are swapped and
      // the arc runs from 0 to 90. The 4 pi added above keep fmod's argument positive, as the
      // difference is never below -2 pi.
      if (sweep > kDxfPi) std::swap(a0, a1);
      if (r > 0) DxfArcOut(c, e, v.x, v.y, r, a0, a1);
      CString t = e.text;
      t.Trim();
      if (!t.IsEmpty()) DxfTextOut(c, e, t, a2, e.height, e.width, 0, {0, 0});
      break;
    }
  }
}

// Opens a table; the caller writes its records and the closing ENDTAB. The count must equal the
// number of records that follow.
void DxfTableHead(DxfOut& o, const char* name, const std::string& handle, int count) {
  o.Pair(0, "TABLE");
  o.Pair(2, name);
  o.Pair(5, handle);
  o.Pair(330, "0");
  o.Pair(100, "AcDbSymbolTable");
  o.Int(70, count);
}

// The common start of a table record: its own fresh handle, then the handle of the table that owns
// it.
void DxfRecordHead(DxfOut& o, const char* type, const std::string& table, const char* subclass) {
  o.Pair(0, type);
  o.Pair(5, o.Handle());
  o.Pair(330, table);
  o.Pair(100, "AcDbSymbolTableRecord");
  o.Pair(100, subclass);
}

void DxfLineTypeRecord(DxfOut& o, const std::string& table, const char* name, const char* text,
                       const std::vector<double>& dashes) {
  DxfRecordHead(o, "LTYPE", table, "AcDbLinetypeTableRecord");
  o.Pair(2, name);
  o.Int(70, 0);
  o.Pair(3, text);
  o.Int(72, 65);
  o.Int(73, static_cast<long>(dashes.size()));
  double total = 0;
  // Positive entries are dashes, negative ones gaps and 0 a dot, so the pattern length sums the
  // absolute values: 0.75 for DASHED, 1.0 for DASHDOT.
  for (double d : dashes) total += std::fabs(d);
  o.Num(40, total);
  for (double d : dashes) {
    o.Num(49, d);
    o.Int(74, 0);
  }
}

}  // namespace

std::string BuildDxf(const CZ_Dv5Gen6& drawing) {
  DxfOut o;
  const double d = drawing.ScaleDenominator();
  const CadPoint centre = drawing.ModelCentre();
  // Half the paper's extent in model metres: 420 mm at 1:100 is 0.1 * 420 / 2 = 21. The header
  // extents and the viewport are built from it around the model centre.
  const double hw = d / 1000 * drawing.PaperWidth() / 2, hh = d / 1000 * drawing.PaperHeight() / 2;
  // Handles of the tables and the block records, fixed before the entities.
  const std::string vport = "1", ltype = "2", layer = "3", style = "4", view = "5", ucs = "6", appid = "7",
                    dimstyle = "8", blockRecords = "9", modelRecord = "A", paperRecord = "B", rootDict = "C",
                    groupDict = "D";

  // ---- Header ----
  o.Pair(0, "SECTION");
  o.Pair(2, "HEADER");
  o.Pair(9, "$ACADVER");
  o.Pair(1, "AC1015");
  o.Pair(9, "$DWGCODEPAGE");
  // Names the code page of the bytes DxfText produces; the two have to change together.
  o.Pair(3, "ANSI_932");
  o.Pair(9, "$INSBASE");
  o.Num(10, 0), o.Num(20, 0), o.Num(30, 0);
  o.Pair(9, "$EXTMIN");
  o.Num(10, centre.x - hw), o.Num(20, centre.y - hh), o.Num(30, 0);
  o.Pair(9, "$EXTMAX");
  o.Num(10, centre.x + hw), o.Num(20, centre.y + hh), o.Num(30, 0);
  o.Pair(9, "$LIMMIN");
  o.Num(10, centre.x - hw), o.Num(20, centre.y - hh);
  o.Pair(9, "$LIMMAX");
  o.Num(10, centre.x + hw), o.Num(20, centre.y + hh);
  o.Pair(9, "$INSUNITS");
  o.Int(70, 6);  // metres
  o.Pair(9, "$MEASUREMENT");
  o.Int(70, 1);
  // Marks where the search for the seed placeholder starts, so that an earlier run of zeros in the
  // header cannot be mistaken for it.
  const size_t seedAt = o.Bytes().size();
  o.Pair(9, "$HANDSEED");
  o.Pair(5, "00000000");  // replaced once the last handle is known
  o.Pair(0, "ENDSEC");
  o.Pair(0, "SECTION");
  o.Pair(2, "CLASSES");
  o.Pair(0, "ENDSEC");

  // ---- Tables ----
  o.Pair(0, "SECTION");
  o.Pair(2, "TABLES");
  DxfTableHead(o, "VPORT", vport, 1);
  DxfRecordHead(o, "VPORT", vport, "AcDbViewportTableRecord");
  o.Pair(2, "*ACTIVE");
  o.Int(70, 0);
  o.Num(10, 0), o.Num(20, 0), o.Num(11, 1), o.Num(21, 1);
  o.Num(12, centre.x), o.Num(22, centre.y);
  o.Num(13, 0), o.Num(23, 0), o.Num(14, 1), o.Num(24, 1), o.Num(15, 1), o.Num(25, 1);
  o.Num(16, 0), o.Num(26, 0), o.Num(36, 1), o.Num(17, 0), o.Num(27, 0), o.Num(37, 0);
  // The view is as high as the paper's extent. The aspect ratio falls back to 1 for a height of 0,
  // which would otherwise divide by zero.
  o.Num(40, 2 * hh), o.Num(41, hh > 0 ? hw / hh : 1), o.Num(42, 50), o.Num(43, 0), o.Num(44, 0), o.Num(50, 0),
      o.Num(51, 0);
  o.Int(71, 0), o.Int(72, 100), o.Int(73, 1), o.Int(74, 3), o.Int(75, 0), o.Int(76, 0), o.Int(77, 0), o.Int(78, 0);
  o.Pair(0, "ENDTAB");

  DxfTableHead(o, "LTYPE", ltype, 5);
  DxfLineTypeRecord(o, ltype, "ByBlock", "", {});
  DxfLineTypeRecord(o, ltype, "ByLayer", "", {});
  DxfLineTypeRecord(o, ltype, "CONTINUOUS", "Solid line", {});
  DxfLineTypeRecord(o, ltype, "DASHED", "Dashed __ __ __", {0.5, -0.25});
  DxfLineTypeRecord(o, ltype, "DASHDOT", "Dash dot __ . __ .", {0.5, -0.25, 0.0, -0.25});
  o.Pair(0, "ENDTAB");

  // Each name once ("0" first), as the entities name them.
  std::vector<std::string> layerNames = {"0"};
  for (const CadLayer& l : drawing.Layers()) {
    if (l.name.IsEmpty()) continue;
    const std::string name = DxfLayerName(l.name);
    // Compared after cleaning, since different names can become equal in CP932 and a table must
    // not list a name twice. The list is complete before the table head because the head states
    // its size.
    if (std::find(layerNames.begin(), layerNames.end(), name) == layerNames.end()) layerNames.push_back(name);
  }
  DxfTableHead(o, "LAYER", layer, static_cast<int>(layerNames.size()));
  const auto layerRecord = [&](const std::string& name) {
    DxfRecordHead(o, "LAYER", layer, "AcDbLayerTableRecord");
    o.Pair(2, name);
    o.Int(70, 0);
    o.Int(62, 7);
    o.Pair(6, "CONTINUOUS");
    o.Int(370, -3);
  };
  for (const std::string& name : layerNames) layerRecord(name);
  o.Pair(0, "ENDTAB");

  DxfTableHead(o, "STYLE", style, 1);
  DxfRecordHead(o, "STYLE", style, "AcDbTextStyleTableRecord");
  o.Pair(2, "STANDARD");
  o.Int(70, 0);
  o.Num(40, 0), o.Num(41, 1), o.Num(50, 0);
  o.Int(71, 0);
  o.Num(42, 2.5);
  o.Pair(3, "txt");
  o.Pair(4, "bigfont.shx");
  o.Pair(0, "ENDTAB");

  DxfTableHead(o, "VIEW", view, 0);
  o.Pair(0, "ENDTAB");
  DxfTableHead(o, "UCS", ucs, 0);
  o.Pair(0, "ENDTAB");

  DxfTableHead(o, "APPID", appid, 1);
  DxfRecordHead(o, "APPID", appid, "AcDbRegAppTableRecord");
  o.Pair(2, "ACAD");
  o.Int(70, 0);
  o.Pair(0, "ENDTAB");

  DxfTableHead(o, "DIMSTYLE", dimstyle, 1);
  o.Pair(100, "AcDbDimStyleTable");
  o.Int(71, 1);
  o.Pair(0, "DIMSTYLE");
  // A DIMSTYLE record carries its handle under code 105 instead of 5, so it is written out here
  // and does not use DxfRecordHead.
  o.Pair(105, o.Handle());
  o.Pair(330, dimstyle);
  o.Pair(100, "AcDbSymbolTableRecord");
  o.Pair(100, "AcDbDimStyleTableRecord");
  o.Pair(2, "STANDARD");
  o.Int(70, 0);
  o.Pair(0, "ENDTAB");

  // These records take the fixed handles: the BLOCK and ENDBLK pairs below name them as owner, and
  // the entities name the model space one.
  const std::pair<const char*, std::string> spaces[2] = {{"*Model_Space", modelRecord}, {"*Paper_Space", paperRecord}};
  DxfTableHead(o, "BLOCK_RECORD", blockRecords, 2);
  for (const auto& [name, record] : spaces) {
    o.Pair(0, "BLOCK_RECORD");
    o.Pair(5, record);
    o.Pair(330, blockRecords);
    o.Pair(100, "AcDbSymbolTableRecord");
    o.Pair(100, "AcDbBlockTableRecord");
    o.Pair(2, name);
  }
  o.Pair(0, "ENDTAB");
  o.Pair(0, "ENDSEC");

  // ---- Blocks ----
  o.Pair(0, "SECTION");
  o.Pair(2, "BLOCKS");
  for (const auto& [name, record] : spaces) {
    for (const char* part : {"BLOCK", "ENDBLK"}) {
      const bool begin = part[0] == 'B';
      o.Pair(0, part);
      o.Pair(5, o.Handle());
      o.Pair(330, record);
      o.Pair(100, "AcDbEntity");
      o.Pair(8, "0");
      o.Pair(100, begin ? "AcDbBlockBegin" : "AcDbBlockEnd");
      // ENDBLK ends here; the name, base point and remaining fields belong to BLOCK alone.
      if (!begin) continue;
      o.Pair(2, name);
      o.Int(70, 0);
      o.Num(10, 0), o.Num(20, 0), o.Num(30, 0);
      o.Pair(3, name);
      o.Pair(1, "");
    }
  }
  o.Pair(0, "ENDSEC");

  // ---- Entities ----
  o.Pair(0, "SECTION");
  o.Pair(2, "ENTITIES");
  // The scale denominator over 1000 turns paper millimetres into model metres for text sizes.
  DxfContext c{drawing, o, modelRecord, d / 1000};
  for (const CadEntity& e : drawing.Entities()) DxfEntity(c, e);
  o.Pair(0, "ENDSEC");

  // ---- Objects ----
  o.Pair(0, "SECTION");
  o.Pair(2, "OBJECTS");
  o.Pair(0, "DICTIONARY");
  o.Pair(5, rootDict);
  o.Pair(330, "0");
  o.Pair(100, "AcDbDictionary");
  o.Int(281, 1);
  // The root dictionary holds one entry, the group dictionary, which stays empty.
  o.Pair(3, "ACAD_GROUP");
  o.Pair(350, groupDict);
  o.Pair(0, "DICTIONARY");
  o.Pair(5, groupDict);
  o.Pair(330, rootDict);
  o.Pair(100, "AcDbDictionary");
  o.Int(281, 1);
  o.Pair(0, "ENDSEC");
  o.Pair(0, "EOF");

  char seed[16];
  // Must run after the last Handle call, so that the seed is above every handle in use. Eight
  // digits replace eight, and no other byte moves.
  std::snprintf(seed, sizeof seed, "%08X", o.NextHandle());
  std::string& bytes = o.Bytes();
  const size_t valueAt = bytes.find("00000000", seedAt);
  if (valueAt != std::string::npos) bytes.replace(valueAt, 8, seed);
  return bytes;
}

// ---- Reader ----

namespace {

// The value is a view into the bytes being read, so those must outlive the pair.
struct DxfPair {
  int code;
  std::string_view value;
};

// Also removes the carriage return that stays behind when a CRLF file is split at the line feed.
std::string_view DxfTrim(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// The next (code, value) pair; false at the end or on a code that is no number.
class DxfPairs {
 public:
  explicit DxfPairs(std::string_view bytes) : s_(bytes) {}
  bool Next(DxfPair& p, bool& bad) {
    if (pos_ >= s_.size()) return false;
    std::string_view codeLine, valueLine;
    if (!Line(codeLine) || !Line(valueLine)) {
      // A lone last line is harmless when blank; a code without its value means the file was cut
      // off.
      bad = !DxfTrim(codeLine).empty();
      return false;
    }
    const std::string_view c = DxfTrim(codeLine);
    int code = 0;
    const auto r = std::from_chars(c.data(), c.data() + c.size(), code);
    // The whole line must be the number, so "10x" is refused as well as an empty line.
    if (c.empty() || r.ec != std::errc() || r.ptr != c.data() + c.size()) {
      bad = true;
      return false;
    }
    // Codes 1 and 3 hold free text whose blanks count, so only the carriage return goes; every
    // other value is trimmed.
    p = {code, code == 1 || code == 3 ? valueLine.substr(0, valueLine.size() - (valueLine.ends_with('\r') ? 1 : 0))
                                      : DxfTrim(valueLine)};
    return true;
  }

 private:
  bool Line(std::string_view& line) {
    if (pos_ >= s_.size()) return false;
    const size_t end = s_.find('\n', pos_);
    line = s_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_);
    pos_ = end == std::string_view::npos ? s_.size() : end + 1;
    return true;
  }
  std::string_view s_;
  size_t pos_ = 0;
};

bool DxfDouble(std::string_view v, double& out) {
  if (v.empty() || v.size() > 64) return false;
  // strtod needs a terminated string, which a view into the file is not.
  const std::string text(v);
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // The number must fill the value to its end, and spellings of infinity or NaN are refused.
  return end == text.c_str() + text.size() && std::isfinite(out);
}

// The number a write prints for v, read back.
double DxfPrinted(double v) { return std::strtod(DxfNumber(v).c_str(), nullptr); }

// An angle in degrees in [0, 360), as printed.
double DxfPrintedAngle(double degrees) {
  // -30 becomes 330. An angle just under 360 may print as 360.0, and the last line turns that into
  // 0.
  double a = DxfPrinted(std::fmod(degrees, 360.0));
  if (a < 0) a = DxfPrinted(a + 360.0);
  return a >= 360.0 ? 0.0 : a;
}

// The circle of an arc as printed, from its centre, radius and angles in
// degrees; false when it would print as no arc (radius or sweep 0).
bool DxfCircle(double cx, double cy, double r, double start, double end, DxfArc& arc) {
  arc.cx = DxfPrinted(cx);
  arc.cy = DxfPrinted(cy);
  arc.r = DxfPrinted(r);
  arc.start = DxfPrintedAngle(start);
  arc.end = DxfPrintedAngle(end);
  // Judged after rounding: a radius of 0.0000004 prints as 0.0 and fails. Angles 0 and 360 both
  // print as 0, so a full turn fails too.
  return arc.r > 0 && std::isfinite(arc.r) && arc.start != arc.end;
}

// Degrees may pass 360, since sine and cosine repeat; the middle of an arc that crosses 0 relies
// on this.
CadPoint DxfOnCircle(const DxfArc& a, double degrees) {
  const double t = degrees * kDxfPi / 180;
  return {a.cx + a.r * std::cos(t), a.cy + a.r * std::sin(t)};
}

// The sweep of an arc, counter-clockwise from start to end, in degrees.
double DxfSweep(const DxfArc& a) { return std::fmod(a.end - a.start + 360.0, 360.0); }

// The arc of a bulge (the tangent of a quarter of the included angle,
// positive counter-clockwise) from p to q, with its middle point; false when
// it is straight at the writer's digits.
bool DxfBulgeArc(CadPoint p, CadPoint q, double bulge, DxfArc& arc, CadPoint& middle) {
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double chord = std::hypot(dx, dy);
  // Coinciding ends have no chord direction and would divide by zero below. The negated comparison
  // also catches NaN.
  if (bulge == 0 || !(chord > 0) || !std::isfinite(chord)) return false;
  // The middle of the arc lies the sagitta right of the chord's middle (for
  // a counter-clockwise arc), the centre a radius back from it.
  const double sagitta = bulge * chord / 2;
  // From (0,0) to (2,0) with bulge 1 the chord is 2, the sagitta 1 and the radius 2 * 2 / 4 = 1;
  // the middle is (1,-1) and the centre (1,0), the lower half circle.
  const double r = chord * (1 + bulge * bulge) / (4 * std::fabs(bulge));
  const double nx = dy / chord, ny = -dx / chord;
  middle = {(p.x + q.x) / 2 + sagitta * nx, (p.y + q.y) / 2 + sagitta * ny};
  const double side = bulge > 0 ? 1.0 : -1.0;
  const double cx = middle.x - side * r * nx, cy = middle.y - side * r * ny;
  if (!std::isfinite(r) || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(middle.x) ||
      !std::isfinite(middle.y))
    return false;
  double a0 = std::atan2(p.y - cy, p.x - cx) * 180 / kDxfPi, a1 = std::atan2(q.y - cy, q.x - cx) * 180 / kDxfPi;
  // A negative bulge runs clockwise from p to q, while a DxfArc is counter-clockwise, so its ends
  // are exchanged.
  if (bulge < 0) std::swap(a0, a1);
  return DxfCircle(cx, cy, r, a0, a1, arc);
}

// A polyline's vertices with the bulge of each (the segment to the next
// vertex, the closing one included) as a line with its arcs.
bool DxfBulgedLine(DxfPolyline& line, const std::vector<double>& bulges, bool closed) {
  // The vertices are taken out and the line is rebuilt, because each arc adds its middle as an
  // extra point. A, B, C with a bulge on A becomes A, M, B, C, with the arc at index 0.
  std::vector<CadPoint> vertices = std::move(line.points);
  line.points.clear();
  line.arcs.clear();
  const size_t n = vertices.size();
  for (size_t i = 0; i < n; ++i) {
    line.points.push_back(vertices[i]);
    const bool last = i + 1 == n;
    // Only a closed line has a segment after its last vertex; it leads back to the first one.
    if (last && !(closed && n > 1)) break;
    const CadPoint next = vertices[last ? 0 : i + 1];
    const double bulge = i < bulges.size() ? bulges[i] : 0;
    DxfArc arc;
    CadPoint middle;
    // A segment whose arc cannot be formed stays as a straight one.
    if (bulge != 0 && DxfBulgeArc(vertices[i], next, bulge, arc, middle)) {
      arc.at = line.points.size() - 1;
      line.arcs.push_back(arc);
      line.points.push_back(middle);
    }
    if (line.points.size() > kDxfMaxPoints) return false;
  }
  if (closed && n > 1) line.points.push_back(vertices[0]);
  // The limit applies to the expanded line, middle points and closing point included.
  return line.points.size() <= kDxfMaxPoints;
}

// The read of ReadDxfPolylines; refusal tells which limit a refused file passed.
std::optional<std::vector<DxfPolyline>> ReadDxfEntities(std::string_view bytes, DxfRefusal& refusal) {
  if (bytes.starts_with("AutoCAD Binary DXF")) return std::nullopt;
  DxfPairs pairs(bytes);
  std::vector<DxfPolyline> result;
  DxfPair p{};
  bool bad = false;
  bool inEntities = false, sawSection = false, sawEof = false;
  // The entity being read: its type, layer, points and the polyline that
  // collects the vertices of a POLYLINE.
  std::string type;
  DxfPolyline current;
  bool closed = false;
  bool inPolyline = false;
  DxfPolyline polyline;
  bool polylineClosed = false;
  std::string pendingSection;
  // NO_VALUE marks a coordinate not yet read, so finishEntity can tell a missing end from one at
  // 0.
  double lineEnd[2] = {NO_VALUE, NO_VALUE};
  // The bulges of the LWPOLYLINE's vertices, of the VERTEX and of the
  // POLYLINE's vertices so far.
  std::vector<double> bulges, polylineBulges;
  double vertexBulge = 0;
  // An ARC's centre, radius and angles.
  double arcValues[5] = {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};
  const auto tooMany = [&](DxfRefusal what) {
    refusal = what;
    return false;
  };
  // Stores a finished line and moves it out of its variable. The entity limit is tested before the
  // length, so once the result is full even a line too short to store refuses the file.
  const auto keep = [&](DxfPolyline& line) -> bool {
    if (result.size() >= kDxfMaxEntities) return tooMany(DxfRefusal::TooManyEntities);
    if (line.points.size() >= 2) result.push_back(std::move(line));  // a line needs two points
    return true;
  };
  // Checks and stores the entity gathered so far. False ends the whole read: as malformed, unless
  // tooMany has set the limit that was passed. Types not handled here are accepted and ignored.
  const auto finishEntity = [&]() -> bool {
    if (type == "LWPOLYLINE" || type == "LINE") {
      if (type == "LINE") {
        // A LINE needs exactly one start point and both coordinates of its end.
        if (current.points.size() != 1 || lineEnd[0] == NO_VALUE || lineEnd[1] == NO_VALUE) return false;
        current.points.push_back({lineEnd[0], lineEnd[1]});
      }
      if (current.points.size() > kDxfMaxPoints || !DxfBulgedLine(current, bulges, closed))
        return tooMany(DxfRefusal::TooManyPoints);
      return keep(current);
    } else if (type == "ARC") {
      for (double v : arcValues)
        if (v == NO_VALUE) return false;
      // A radius of 0 or less in the file is an error, unlike a positive one that merely rounds to
      // 0, which is skipped below.
      if (!(arcValues[2] > 0)) return false;
      DxfArc arc;
      // An arc too small to be written is left out, as a line of one point.
      if (!DxfCircle(arcValues[0], arcValues[1], arcValues[2], arcValues[3], arcValues[4], arc)) return true;
      // With start 350 and end 10 the sweep is 20, so the middle lies at 360; averaging the two
      // angles would give the opposite side.
      current.points = {DxfOnCircle(arc, arc.start), DxfOnCircle(arc, arc.start + DxfSweep(arc) / 2),
                        DxfOnCircle(arc, arc.end)};
      for (const CadPoint& p : current.points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
      current.arcs = {arc};
      return keep(current);
    } else if (type == "VERTEX" && inPolyline) {
      if (current.points.size() != 1) return false;
      if (polyline.points.size() >= kDxfMaxPoints) return tooMany(DxfRefusal::TooManyPoints);
      polyline.points.push_back(current.points[0]);
      polylineBulges.push_back(vertexBulge);
    } else if (type == "POLYLINE") {
      // Reached when the code 0 after the POLYLINE's own values arrives. From here each VERTEX
      // adds a point until SEQEND stores the line, on the layer given by the POLYLINE.
      inPolyline = true;
      polyline = DxfPolyline{current.layer, {}, {}};
      polylineBulges.clear();
      polylineClosed = closed;
    } else if (type == "SEQEND" && inPolyline) {
      inPolyline = false;
      if (!DxfBulgedLine(polyline, polylineBulges, polylineClosed)) return tooMany(DxfRefusal::TooManyPoints);
      return keep(polyline);
    }
    return true;
  };
  while (pairs.Next(p, bad)) {
    if (!inEntities) {
      // Outside ENTITIES only section starts and EOF matter. Clearing the name lets the next code
      // 2 count as the section's name, and later code 2 values in that section are ignored.
      if (p.code == 0 && p.value == "SECTION") sawSection = true, pendingSection.clear();
      else if (p.code == 2 && sawSection && pendingSection.empty()) {
        pendingSection = std::string(p.value);
        if (p.value == "ENTITIES") inEntities = true, type.clear();
      } else if (p.code == 0 && p.value == "EOF") {
        sawEof = true;
        break;
      }
      continue;
    }
    if (p.code == 0) {
      // A code 0 starts the next entity, so the previous one is complete only now; it must be
      // finished before the fields below are reset. The type is empty right after the section
      // opens.
      if (!type.empty() && !finishEntity()) return std::nullopt;
      type = std::string(p.value);
      current = DxfPolyline{};
      closed = false;
      lineEnd[0] = lineEnd[1] = NO_VALUE;
      bulges.clear();
      vertexBulge = 0;
      for (double& v : arcValues) v = NO_VALUE;
      if (type == "ENDSEC") {
        // A POLYLINE still waiting for its SEQEND would be lost, so the file is refused.
        if (inPolyline) return std::nullopt;
        inEntities = false;
        sawSection = false;
        type.clear();
      }
      continue;
    }
    double v = 0;
    if (type == "ARC") {
      // In the order of arcValues: centre x and y, radius, start angle, end angle.
      const int codes[5] = {10, 20, 40, 50, 51};
      for (int k = 0; k < 5; ++k) {
        if (p.code != codes[k]) continue;
        if (!DxfDouble(p.value, v)) return std::nullopt;
        arcValues[k] = v;
      }
      if (p.code == 8) current.layer = CString(Cp932ToUtf8(p.value).c_str());
      continue;
    }
    // Values of other entity types are passed over unread, so odd content there does not refuse
    // the file.
    if (type != "LWPOLYLINE" && type != "LINE" && type != "POLYLINE" && type != "VERTEX") continue;
    switch (p.code) {
      case 8:
        current.layer = CString(Cp932ToUtf8(p.value).c_str());
        break;
      case 70: {
        int flags = 0;
        const auto r = std::from_chars(p.value.data(), p.value.data() + p.value.size(), flags);
        if (r.ec != std::errc()) return std::nullopt;
        // Bit 1 of the flags means closed; the other bits have no effect here.
        closed = (flags & 1) != 0;
        break;
      }
      case 10:
        if (!DxfDouble(p.value, v)) return std::nullopt;
        if (type == "POLYLINE") break;  // the polyline's own elevation point
        if (current.points.size() >= kDxfMaxPoints) {
          refusal = DxfRefusal::TooManyPoints;
          return std::nullopt;
        }
        // Code 10 opens a point and the following 20 fills in its y, so a 20 with no point before
        // it is refused.
        current.points.push_back({v, 0});
        break;
      case 20:
        if (!DxfDouble(p.value, v)) return std::nullopt;
        if (type == "POLYLINE") break;
        if (current.points.empty()) return std::nullopt;
        current.points.back().y = v;
        break;
      case 42:
        // The bulge of the vertex read last (LWPOLYLINE) or of the VERTEX.
        if (type != "LWPOLYLINE" && type != "VERTEX") break;
        if (!DxfDouble(p.value, v)) return std::nullopt;
        if (type == "VERTEX") {
          vertexBulge = v;
          break;
        }
        if (current.points.empty()) return std::nullopt;
        // Vertices without a bulge of their own are filled with 0: one given only for the third
        // vertex yields 0, 0, b.
        bulges.resize(current.points.size(), 0.0);
        bulges.back() = v;
        break;
      case 11:
      case 21:
        if (type != "LINE") break;
        if (!DxfDouble(p.value, v)) return std::nullopt;
        lineEnd[p.code == 11 ? 0 : 1] = v;
        break;
      default:
        break;
    }
  }
  if (bad || inEntities || inPolyline) return std::nullopt;  // broken or ended inside the entities
  // Without the EOF mark the file may have been cut between two sections, so it counts as
  // malformed.
  if (!sawEof) return std::nullopt;
  return result;
}

}  // namespace

std::optional<std::vector<DxfPolyline>> ReadDxfPolylines(std::string_view bytes, DxfRefusal* why) {
  // Each limit passed says so; whatever else gives nothing is malformed.
  DxfRefusal refusal = DxfRefusal::Malformed;
  std::optional<std::vector<DxfPolyline>> read = ReadDxfEntities(bytes, refusal);
  // The reason is written only on refusal; after a successful read the caller's variable keeps its
  // value. A null pointer is allowed.
  if (!read && why) *why = refusal;
  return read;
}

}  // namespace plat

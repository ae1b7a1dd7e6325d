/*
 * Checks the slip letters A, B and C, and the size of texts, in pictures as a reader sees them,
 * and finds which recorded drawing a picture in a Word file came from. SlipLetterFaults turns
 * recorded operations into pixel geometry, finds the ink of the letters in the painted bitmap and
 * passes both to the rules in sliplabels. The document side reads the placed pictures out of a
 * docx and pairs them with drawings by their PNG bytes, while RecordWordPicture runs a writer
 * against a recording desktop and pairs by pixels. Throughout, operation k is read with mapping k
 * of the same recording.
 */
#include "tests/desktop/picture_labels.h"

#include <pugixml.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <utility>

#include "core/case/case.h"
#include "core/section/suberi.h"
#include "platform/core/file.h"
#include "platform/core/no_value.h"
#include "platform/core/png.h"
#include "platform/core/desktop.h"
#include "platform/core/word_module.h"
#include "platform/core/word_recording.h"
#include "platform/core/zip_archive.h"
#include "stage/word/stage_print_word.h"
#include "tests/desktop/figure_labels.h"
#include "tests/desktop/slip_letters.h"

namespace figurelabels {

// Both the exact red and the whole text must match, so a black "A" or a red "A1" is an ordinary
// text.
bool IsSlipLetter(const DrawOp& op) {
  return op.kind == DrawOp::Kind::Text && op.color == RGB(255, 0, 0) &&
         (op.text == "A" || op.text == "B" || op.text == "C");
}

// A slot keeps its default value when the case or the surface is null, when one of the three
// values is NO_VALUE, or when the radius is not above zero.
SlipCircles RegisteredCircles(CCase* c) {
  SlipCircles out;
  for (int k = 0; k < 3; ++k) {
    CSpSuberi* s = c ? c->GetSuberiST1(k) : nullptr;
    double x = NO_VALUE, y = NO_VALUE, r = NO_VALUE;
    if (s) s->GetOR(&x, &y, &r);
    if (s && x != NO_VALUE && y != NO_VALUE && r != NO_VALUE && r > 0) out[static_cast<size_t>(k)] = {x, y, r};
  }
  return out;
}

namespace {
// The limits let in pixels blended slightly with their surroundings. Half red on white, about
// (255,128,128), is already too pale.
bool IsRed(COLORREF c) { return GetRValue(c) >= 200 && GetGValue(c) <= 120 && GetBValue(c) <= 120; }

// The pixels a picture shows, looked up without leaving it.
struct Pixels {
  CBitmap bitmap;
  // A point outside the bitmap counts as not red, so callers may search past the edges.
  bool Red(int x, int y) const {
    return x >= 0 && y >= 0 && x < bitmap.Width() && y < bitmap.Height() && IsRed(bitmap.GetPixel(x, y));
  }
};

// The points of an operation's lines on the picture's pixels, a pixel
// apart at most.
std::vector<CPoint> PaintedPoints(const DrawOp& op, const PaintedRecording::Mapping& m) {
  // Operations other than arcs, lines, polylines and polygons leave this empty, and the result is
  // then empty too.
  std::vector<CPoint> corners;
  if (op.kind == DrawOp::Kind::Arc) {
    for (const CPoint& p : ArcPoints(op, false)) corners.push_back(m.Device(p));
  } else if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline || op.kind == DrawOp::Kind::Polygon) {
    for (const CPoint& p : op.pts) corners.push_back(m.Device(p));
    // A polygon's points do not repeat the first one, so the closing side is added here.
    if (op.kind == DrawOp::Kind::Polygon && !op.pts.empty()) corners.push_back(m.Device(op.pts.front()));
  }
  std::vector<CPoint> out;
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    const CPoint a = corners[i], b = corners[i + 1];
    // Steps are counted along the longer axis, so neighbouring points differ by at most one pixel
    // each way. From (0,0) to (4,2) n is 4, giving (0,0), (1,1), (2,1) and (3,2). Two equal
    // corners still give one point.
    const int n = std::max(1, std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)));
    for (int j = 0; j < n; ++j)
      out.emplace_back(static_cast<int>(std::lround(a.x + (b.x - a.x) * static_cast<double>(j) / n)),
                       static_cast<int>(std::lround(a.y + (b.y - a.y) * static_cast<double>(j) / n)));
  }
  // A segment leaves out its own end because the next one starts there, so the last corner has to
  // be added once.
  if (!corners.empty()) out.push_back(corners.back());
  return out;
}

// A dotted or dashed red pen counts as well; only the null pen, which leaves no ink, is ruled out.
bool RedStroke(const DrawOp& op) {
  return (op.kind == DrawOp::Kind::Arc || op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline ||
          op.kind == DrawOp::Kind::Polygon) &&
         op.pen.style != PS_NULL && op.pen.color == RGB(255, 0, 0);
}

// A red arc of the picture: its circle in pixels and its operation.
struct PaintedArc {
  double cx, cy, r;
  // Index into Ops() and Mappings(), used later to walk the arc's points again.
  size_t op;
};

// The texts of the picture other than the slips' letters near one of them
// (within a few of its heights), each by the box of its written characters
// as the picture lays them out in its font, on its pixels.
void AddWords(PaintedRecording& picture, sliplabels::Drawing& drawing) {
  const std::vector<DrawOp>& ops = picture.Ops();
  const std::vector<PaintedRecording::Mapping>& maps = picture.Mappings();
  for (size_t k = 0; k < ops.size(); ++k) {
    const DrawOp& op = ops[k];
    // Turned text is passed over, since the box built below is upright.
    if (op.kind != DrawOp::Kind::Text || IsSlipLetter(op) || op.font.escapement != 0) continue;
    const std::string t = op.text.str();
    const size_t first = t.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    // Far from every letter by its cell's extent rule: not measured.
    const CRect rough = TextBox(op);
    const CPoint ra = maps[k].Device(rough.TopLeft()), rb = maps[k].Device(rough.BottomRight());
    // Width plus height of the rough box, a generous allowance for the rule of thumb being off.
    const double reach = std::abs(rb.x - ra.x) + std::abs(rb.y - ra.y);
    bool near = false;
    for (const sliplabels::Letter& l : drawing.letters) {
      // The gap between the two boxes along one axis, zero where they overlap. A text from 100 to
      // 140 and a letter from 160 to 170 are 20 apart. With a text 12 high and a letter of height
      // 12 the limit is 40 + 12 + 36 = 88, so this axis counts as near.
      const double across = std::max({0.0, std::min(ra.x, rb.x) - l.right, l.left - std::max(ra.x, rb.x)});
      const double down = std::max({0.0, std::min(ra.y, rb.y) - l.bottom, l.top - std::max(ra.y, rb.y)});
      near = near || (across < reach + 3 * l.height && down < reach + 3 * l.height);
    }
    if (!near) continue;
    CFont font;
    font.CreateFontIndirect(op.font);
    // GetTextExtent measures with the font selected in this context. The old font goes back before
    // the local one is destroyed.
    CFont* old = picture.SelectObject(&font);
    const CSize whole = picture.GetTextExtent(op.text);
    // Blanks at either end leave no ink, so the box runs from the first written character to the
    // last. The alignment below still uses the whole width, blanks included.
    const int before = first > 0 ? picture.GetTextExtent(CString(t.substr(0, first).c_str())).cx : 0;
    const int upto = picture.GetTextExtent(CString(t.substr(0, t.find_last_not_of(' ') + 1).c_str())).cx;
    picture.SelectObject(old);
    const CPoint at = op.pts.front();
    // TA_CENTER contains the bit of TA_RIGHT, so it has to be tested first and in full;
    // TA_BASELINE and TA_BOTTOM below are related in the same way.
    const int left = (op.textAlign & TA_CENTER) == TA_CENTER ? at.x - whole.cx / 2
                     : (op.textAlign & TA_RIGHT)             ? at.x - whole.cx
                                                             : at.x;
    const int h = op.font.height != 0 ? std::abs(op.font.height) : whole.cy;
    // The baseline is taken to lie four fifths down the height: for a height of 20 at y = 100 the
    // box runs from 84 to 104.
    const int top = (op.textAlign & TA_BASELINE) == TA_BASELINE ? at.y - h * 4 / 5
                    : (op.textAlign & TA_BOTTOM)                ? at.y - h
                                                                : at.y;
    const CPoint a = maps[k].Device(CPoint(left + before, top)), b = maps[k].Device(CPoint(left + upto, top + h));
    // A mapping may flip an axis, so the corners are put in order again.
    drawing.words.push_back({t, double(std::min(a.x, b.x)), double(std::min(a.y, b.y)), double(std::max(a.x, b.x)),
                             double(std::max(a.y, b.y))});
  }
}

}  // namespace

// Works in three passes: mark the pixels of red strokes, find the red pixels left over around each
// letter, then gather arcs, lines and words for sliplabels::Faults. The faults for letters not
// seen come first in the result.
std::vector<std::string> SlipLetterFaults(PaintedRecording& picture, const SlipCircles& slips, sliplabels::Rule rule) {
  const std::vector<DrawOp>& ops = picture.Ops();
  if (std::none_of(ops.begin(), ops.end(), IsSlipLetter)) return {};
  const std::vector<PaintedRecording::Mapping>& maps = picture.Mappings();
  const Pixels pixels{picture.Bitmap()};
  // The pixels of the red lines, which the letters' glyphs are told from:
  // each stroke's points, as wide as its pen.
  std::vector<std::vector<bool>> stroke(static_cast<size_t>(pixels.bitmap.Height()),
                                        std::vector<bool>(static_cast<size_t>(pixels.bitmap.Width()), false));
  std::vector<PaintedArc> arcs;
  for (size_t k = 0; k < ops.size(); ++k) {
    if (!RedStroke(ops[k])) continue;
    const PaintedRecording::Mapping& m = maps[k];
    // Half the pen's width in pixels plus one, to cover blended edges too. A pen 3 pixels wide
    // gives 3 / 2 + 1 = 2, so a square of 5 by 5 is marked around each point.
    const int reach = std::max(1, static_cast<int>(std::lround(ops[k].pen.width * std::abs(m.sy))) / 2 + 1);
    for (const CPoint& p : PaintedPoints(ops[k], m)) {
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
          const int x = p.x + dx, y = p.y + dy;
          if (x >= 0 && y >= 0 && x < pixels.bitmap.Width() && y < pixels.bitmap.Height())
            stroke[static_cast<size_t>(y)][static_cast<size_t>(x)] = true;
        }
    }
    if (ops[k].kind == DrawOp::Kind::Arc) {
      // The first two points are the corners of the arc's box. The radius is the mean of half its
      // width and half its height, so a box of 100 by 98 after rounding gives 49.5.
      const CPoint a = m.Device(ops[k].pts[0]), b = m.Device(ops[k].pts[1]);
      arcs.push_back({(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (std::abs(b.x - a.x) + std::abs(b.y - a.y)) / 4.0, k});
    }
  }
  // The letters, each with the box of its glyph's red pixels.
  struct Letter {
    std::string text;
    size_t slot;
    // In pixels, with right and bottom one past the last red pixel.
    CRect glyph;
    double height;  // the text's height in pixels (its font's)
  };
  std::vector<Letter> letters;
  std::vector<std::string> faults;
  for (size_t k = 0; k < ops.size(); ++k) {
    const DrawOp& op = ops[k];
    if (!IsSlipLetter(op)) continue;
    const CRect cell = TextBox(op);
    const CPoint a = maps[k].Device(cell.TopLeft()), b = maps[k].Device(cell.BottomRight());
    // Starts inside out, so that the first pixel found sets all four sides and an untouched
    // rectangle can be told by left > right.
    CRect found(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    // The cell comes from a rule and not from measuring, so the search goes 3 pixels beyond it.
    // Red() must be asked first: it is false outside the bitmap, which keeps the stroke table from
    // being read out of range.
    for (int y = std::min(a.y, b.y) - 3; y <= std::max(a.y, b.y) + 3; ++y)
      for (int x = std::min(a.x, b.x) - 3; x <= std::max(a.x, b.x) + 3; ++x)
        if (pixels.Red(x, y) && !stroke[static_cast<size_t>(y)][static_cast<size_t>(x)]) {
          found.left = std::min(found.left, x);
          found.top = std::min(found.top, y);
          found.right = std::max(found.right, x + 1);
          found.bottom = std::max(found.bottom, y + 1);
        }
    const std::string text = op.text.str();
    if (found.left > found.right) {
      faults.push_back("\"" + text + "\" written at " + std::to_string(a.x) + "," + std::to_string(a.y) +
                       " is not seen in the picture");
      // An unseen letter has no ink box, so it is left out of the geometry checks and only
      // reported.
      continue;
    }
    // A font height of 0 means the default size, counted here as 16 units.
    const double height = (op.font.height == 0 ? 16 : std::abs(op.font.height)) * std::abs(maps[k].sy);
    letters.push_back({text, static_cast<size_t>(text[0] - 'A'), found, height});
  }
  // None of the letters could be seen, so there is nothing to hold against the lines.
  if (letters.empty()) return faults;
  // Each letter's ink against the arcs and lines as the picture shows them.
  sliplabels::Drawing drawing;
  for (const Letter& l : letters)
    drawing.letters.push_back({l.text, static_cast<double>(l.glyph.left), static_cast<double>(l.glyph.top),
                               static_cast<double>(l.glyph.right), static_cast<double>(l.glyph.bottom), l.height});
  for (const PaintedArc& arc : arcs) {
    // The circle comes from the arc's box, while the points follow only the part that was drawn.
    sliplabels::Arc a{arc.cx, arc.cy, arc.r, {}};
    for (const CPoint& p : PaintedPoints(ops[arc.op], maps[arc.op])) a.points.push_back({double(p.x), double(p.y)});
    drawing.arcs.push_back(std::move(a));
  }
  // The order of drawing matters in this loop: a fill is applied to the lines gathered so far, and
  // those drawn after it are added later and stay whole.
  for (size_t k = 0; k < ops.size(); ++k) {
    const DrawOp& op = ops[k];
    if (op.kind == DrawOp::Kind::FillRect && op.pts.size() == 2) {
      const CPoint a = maps[k].Device(op.pts[0]), b = maps[k].Device(op.pts[1]);
      sliplabels::HideUnder(drawing.lines, {double(a.x), double(a.y)}, {double(b.x), double(b.y)});
    }
    // Comes after the fill, which counts whatever pen is selected.
    if (op.pen.style == PS_NULL) continue;
    // Only a single solid red line is marked as a leader; red polylines and polygon sides are not.
    const bool leader = op.kind == DrawOp::Kind::Line && op.pen.color == RGB(255, 0, 0) && op.pen.style == PS_SOLID;
    // Red arcs are already in drawing.arcs. Arcs of other colours go on and become plain line
    // segments.
    if (op.kind == DrawOp::Kind::Arc && RedStroke(op)) continue;
    std::vector<CPoint> corners;
    if (op.kind == DrawOp::Kind::Arc)
      for (const CPoint& p : ArcPoints(op, false)) corners.push_back(maps[k].Device(p));
    else if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline || op.kind == DrawOp::Kind::Polygon)
      for (const CPoint& p : op.pts) corners.push_back(maps[k].Device(p));
    if (op.kind == DrawOp::Kind::Polygon && !corners.empty()) corners.push_back(corners.front());
    for (size_t i = 0; i + 1 < corners.size(); ++i)
      drawing.lines.push_back({{double(corners[i].x), double(corners[i].y)},
                               {double(corners[i + 1].x), double(corners[i + 1].y)},
                               leader,
                               op.pen.color == RGB(255, 0, 0) && op.pen.style == PS_DOT});
    if ((op.kind == DrawOp::Kind::Rectangle || op.kind == DrawOp::Kind::Ellipse) && op.pts.size() == 2) {
      const CPoint a = maps[k].Device(op.pts[0]), b = maps[k].Device(op.pts[1]);
      // Rectangles and ellipses enter as segments of their outline, with the leader and dotted
      // marks left at their defaults.
      for (const auto& [p, q] : sliplabels::Outline(op.kind, {double(a.x), double(a.y)}, {double(b.x), double(b.y)}))
        drawing.lines.push_back({p, q});
    }
  }
  // Other texts matter only to the full rule, so the measuring is spared otherwise.
  if (rule == sliplabels::Rule::kFull) AddWords(picture, drawing);
  for (std::string& fault : sliplabels::Faults(drawing, slips, rule)) faults.push_back(std::move(fault));
  return faults;
}

// The match is exact in size and pixels, and the first drawing that fits is returned. A picture
// scaled or altered on its way gives null.
std::shared_ptr<PaintedRecording> DrawingOf(const CBitmap& picture,
                                            const std::vector<std::shared_ptr<PaintedRecording>>& drawings) {
  for (const std::shared_ptr<PaintedRecording>& d : drawings) {
    const CBitmap drawn = d->Bitmap();
    if (drawn.Width() == picture.Width() && drawn.Height() == picture.Height() && drawn.Rgb() == picture.Rgb())
      return d;
  }
  return nullptr;
}

// An unreadable archive, or one without the document or its relationships, gives an empty list,
// the same as a document without pictures.
std::vector<PlacedPicture> PlacedPictures(const std::string& docx) {
  std::vector<PlacedPicture> out;
  std::vector<plat::ZipEntry> parts;
  std::string error;
  if (!plat::ReadZip(plat::ReadFileBytes(docx.c_str()), parts, &error)) return out;
  // The pointer leads into parts, so it is good only while that vector is left unchanged.
  auto part = [&](const std::string& name) -> const std::string* {
    for (const plat::ZipEntry& e : parts)
      if (e.name == name) return &e.data;
    return nullptr;
  };
  const std::string* body = part("word/document.xml");
  const std::string* rels = part("word/_rels/document.xml.rels");
  if (!body || !rels) return out;
  pugi::xml_document doc, links;
  doc.load_buffer(body->data(), body->size());
  links.load_buffer(rels->data(), rels->size());
  std::map<std::string, std::string> targets;
  for (pugi::xml_node r : links.child("Relationships").children("Relationship"))
    targets[r.attribute("Id").value()] = r.attribute("Target").value();
  // Only inline pictures are listed, in document order; floating ones sit under wp:anchor. The XML
  // reader treats prefixes as part of the name, so they must be spelled as here.
  for (const pugi::xpath_node& n : doc.select_nodes("//wp:inline")) {
    const pugi::xml_node in = n.node();
    PlacedPicture p;
    p.name = in.child("wp:docPr").attribute("name").value();
    // Extents are in EMU, 12700 to the point: 3810000 is 300 pt.
    p.widthPt = in.child("wp:extent").attribute("cx").as_llong() / 12700.0;
    const pugi::xpath_node blip = in.select_node(".//a:blip");
    // An unknown id gives an empty target, no part is found for it, and the picture stays in the
    // list with empty png.
    const std::string target = targets[blip.node().attribute("r:embed").value()];
    if (const std::string* png = part("word/" + target)) p.png = *png;
    out.push_back(p);
  }
  return out;
}

std::vector<PaintedPicture> PaintedPictures(const std::string& docx,
                                            const std::vector<std::shared_ptr<PaintedRecording>>& drawings) {
  std::vector<PaintedPicture> out;
  // Encoded PNGs by drawing, so that a drawing is encoded once at most, however many pictures are
  // compared with it.
  std::map<const PaintedRecording*, std::string> encoded;
  for (const PlacedPicture& p : PlacedPictures(docx)) {
    PaintedPicture painted{p, nullptr};
    for (const std::shared_ptr<PaintedRecording>& d : drawings) {
      auto [it, fresh] = encoded.try_emplace(d.get());
      if (fresh) it->second = plat::EncodePng(d->Bitmap());
      // Compares compressed bytes, so it relies on the document's PNG having been made by the same
      // encoder. Without a match the picture is still listed, with a null drawing.
      if (it->second == p.png) {
        painted.drawing = d;
        break;
      }
    }
    out.push_back(painted);
  }
  return out;
}

RecordedWordPicture RecordWordPicture(CStagePrintWord& writer, const char* name, const CRect& rect) {
  RecordedWordPicture out;
  ScopedWordRecorder rec;
  CWordOutModule word;
  if (!word.CreateDispatch(plat::kWordModuleProgId)) return out;
  // The writer only borrows this local module; the pointer is cleared below, before the module
  // goes out of scope.
  writer.m_pWord = &word;
  RecordingDesktop desktop;
  // The present desktop is kept by reference before the swap and put back right after the call,
  // because the recording one lives only in this function.
  DesktopServices& before = plat::Desktop();
  plat::SetDesktop(&desktop);
  writer.CreateBitmapWord(name, rect);
  plat::SetDesktop(&before);
  writer.m_pWord = nullptr;
  // A writer that placed no picture, or more than one, counts as not made.
  if (rec.log.pictures.size() != 1) return out;
  out.made = true;
  out.picture = rec.log.pictures[0];
  // This may be null while made is true, when no drawing has exactly the picture's pixels.
  out.drawing = DrawingOf(out.picture, desktop.drawings);
  return out;
}

std::vector<std::string> PlacedSizeFaults(const PaintedRecording& picture, double widthPt, double least) {
  std::vector<std::string> faults;
  const std::vector<DrawOp>& ops = picture.Ops();
  const int width = picture.GetDeviceCaps(HORZRES);
  if (width <= 0) return faults;
  // A picture 900 pixels wide placed at 450 pt gives 0.5 pt per pixel, so a text 12 pixels high is
  // 6 pt on the page and is reported when least is 8.
  const double ptPerPixel = widthPt / width;
  // The texts too small, by their height in pixels: how many, and the first.
  std::map<double, std::pair<int, std::string>> small;
  for (size_t k = 0; k < ops.size(); ++k) {
    const DrawOp& op = ops[k];
    if (op.kind != DrawOp::Kind::Text || op.text.str().find_first_not_of(' ') == std::string::npos) continue;
    const double pixels = (op.font.height == 0 ? 16 : std::abs(op.font.height)) * std::abs(picture.Mappings()[k].sy);
    if (pixels * ptPerPixel >= least) continue;
    // Texts of equal height share one entry, so a figure with many small labels gives one fault
    // per size; the first text met serves as the example.
    auto& [count, first] = small[pixels];
    if (count++ == 0) {
      const CPoint at = picture.Mappings()[k].Device(op.pts.front());
      first = "\"" + op.text.str() + "\" at " + std::to_string(at.x) + "," + std::to_string(at.y);
    }
  }
  // The map is ordered by height, so the smallest texts are reported first.
  for (const auto& [pixels, texts] : small) {
    std::ostringstream s;
    s.precision(2);
    s << std::fixed << texts.first << " texts " << pixels << " pixels high, " << pixels * ptPerPixel
      << " pt as placed (" << texts.second << ")";
    faults.push_back(s.str());
  }
  return faults;
}

}  // namespace figurelabels

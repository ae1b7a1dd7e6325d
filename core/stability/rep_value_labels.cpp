#include "core/stability/rep_value_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "core/case/label_geometry.h"
#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"
#include "platform/core/no_value.h"
#include "platform/core/window.h"

CRepValueLabels* CRepValueLabels::s_pGathering = nullptr;

CRepValueLabels::CRepValueLabels(const CRepKey* key) : m_bSeekLargest(key != nullptr && key->m_nContourItem == 1) {}

int CRepValueLabels::AddMesh(const MeshSummary& mesh) {
  m_meshes.push_back(mesh);
  m_meshes.back().chars = std::max(1, mesh.chars);
  return static_cast<int>(m_meshes.size()) - 1;
}

void CRepValueLabels::Add(int mesh, int ix, int iy, CPoint at, const CString& text, UINT align) {
  if (mesh < 0 || mesh >= static_cast<int>(m_meshes.size()) || text.IsEmpty()) return;
  m_labels.push_back({mesh, ix, iy, at, text, align});
}

bool CRepValueLabels::VisibleArea(const ViewInf* view, CRect& area) {
  if (!view || !view->m_pDC) return false;
  if (view->m_pDC->HasClip()) {
    area = view->m_pDC->GetClipRect();
    return true;
  }
  // The window draws on its client area; the print and the pictures are
  // framed by their clip. A window zoomed in draws on its whole surface with
  // the context's origin at the scroll position: the client area in the
  // context's logical units is the part of the surface it shows.
  if (view->m_bPrint || view->IsWord() || !view->m_pWnd) return false;
  view->m_pWnd->GetClientRect(&area);
  if (area.IsRectEmpty()) return false;
  view->m_pDC->DPtoLP(&area);
  area.NormalizeRect();
  return true;
}

void CRepValueLabels::LatticeSteps(double pitchX, double pitchY, int chars, int& stepX, int& stepY) {
  // In letter widths: the value, a space after it, the white box's margins
  // on both sides (an eighth of the height each) and a letter's width to
  // spare for a device whose letters run wider than asked; in height, the
  // text, a quarter of it and the margins.
  const double across = chars + 1 + 0.5 + 1, up = 2 * (1 + 0.25 + 0.25);
  auto step = [](double need, double pitch) {
    if (!(pitch > 0) || !std::isfinite(pitch)) return 1;
    return std::max(1, static_cast<int>(std::ceil(need / pitch - 1e-6)));
  };
  stepX = step(across, pitchX);
  stepY = step(up, pitchY);
}

namespace {

// The box behind every value.
constexpr COLORREF kValueBox = RGB(255, 255, 255);

// The device box of a text written at p with the alignment align, its
// extent ext; the ascent is taken as four fifths of the height. yUp: the
// device's y axis points up (printing).
struct ValueTextBox {
  int left, right, low, high;
  // Closer than gapX side by side and than gapY one above the other, or
  // overlapping.
  bool Crowds(const ValueTextBox& o, int gapX, int gapY) const {
    return left < o.right + gapX && o.left < right + gapX && low < o.high + gapY && o.low < high + gapY;
  }
  bool Inside(const CRect& r) const { return left >= r.left && right <= r.right && low >= r.top && high <= r.bottom; }
  ValueTextBox Padded(int pad) const { return {left - pad, right + pad, low - pad, high + pad}; }
};

ValueTextBox ValueTextBoxAt(CPoint p, CSize ext, UINT align, bool yUp) {
  int left = p.x;
  if ((align & TA_CENTER) == TA_CENTER)
    left -= ext.cx / 2;
  else if (align & TA_RIGHT)
    left -= ext.cx;
  const int ascent = ext.cy * 4 / 5;
  int above = 0, below = 0;  // device units above and below p, on the page
  if ((align & TA_BASELINE) == TA_BASELINE) {
    above = ascent;
    below = ext.cy - ascent;
  } else if (align & TA_BOTTOM) {
    above = ext.cy;
  } else {
    below = ext.cy;
  }
  if (yUp) return {left, left + ext.cx, p.y - below, p.y + above};
  return {left, left + ext.cx, p.y - above, p.y + below};
}

// Boxes or segments filed by the cells of a square grid over the device, so
// that a box meets only what lies about it.
class CellIndex {
 public:
  explicit CellIndex(int cell) : m_cell(std::max(1, cell)) {}
  // How many cells the box spans.
  double Cells(int left, int low, int right, int high) const {
    return (static_cast<double>(Cell(right)) - Cell(left) + 1) * (static_cast<double>(Cell(high)) - Cell(low) + 1);
  }
  template <class Fn>
  void ForCells(int left, int low, int right, int high, Fn fn) const {
    for (int cx = Cell(left); cx <= Cell(right); ++cx)
      for (int cy = Cell(low); cy <= Cell(high); ++cy) fn(Key(cx, cy));
  }
  void File(int left, int low, int right, int high, size_t item) {
    ForCells(left, low, right, high, [&](uint64_t k) { m_cells[k].push_back(item); });
  }
  const std::vector<size_t>* At(uint64_t k) const {
    const auto it = m_cells.find(k);
    return it == m_cells.end() ? nullptr : &it->second;
  }

 private:
  int Cell(int v) const { return static_cast<int>(std::floor(static_cast<double>(v) / m_cell)); }
  static uint64_t Key(int cx, int cy) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
  }
  int m_cell;
  std::unordered_map<uint64_t, std::vector<size_t>> m_cells;
};

// Lines a value's box keeps off: those of the section and the slip
// surfaces, or the slips' radii.
class SectionSegments {
 public:
  SectionSegments(const std::vector<const std::vector<CPoint>*>& lines, int cell) : m_index(cell) {
    for (const std::vector<CPoint>* line : lines)
      for (size_t i = 0; i + 1 < line->size(); ++i) {
        const CPoint a = (*line)[i], b = (*line)[i + 1];
        const int l = std::min(a.x, b.x), lo = std::min(a.y, b.y), r = std::max(a.x, b.x), hi = std::max(a.y, b.y);
        // A segment across many cells (one running far off the device when
        // zoomed in) is looked at by every box instead.
        if (m_index.Cells(l, lo, r, hi) > 256)
          m_long.push_back(m_segments.size());
        else
          m_index.File(l, lo, r, hi, m_segments.size());
        m_segments.push_back({a, b});
      }
  }
  bool Crosses(const ValueTextBox& b) const {
    if (m_segments.empty()) return false;
    const LabelBox box{b.left, b.right, b.low, b.high};
    auto meets = [&](size_t i) {
      const Segment& s = m_segments[i];
      return labelgeo::SegmentCrossesBox(s.a.x, s.a.y, s.b.x, s.b.y, box);
    };
    if (std::any_of(m_long.begin(), m_long.end(), meets)) return true;
    bool crossed = false;
    m_index.ForCells(b.left, b.low, b.right, b.high, [&](uint64_t k) {
      if (crossed) return;
      if (const std::vector<size_t>* items = m_index.At(k)) crossed = std::any_of(items->begin(), items->end(), meets);
    });
    return crossed;
  }

 private:
  struct Segment {
    CPoint a, b;
  };
  CellIndex m_index;
  std::vector<Segment> m_segments;
  std::vector<size_t> m_long;  // segments filed in no cell
};

int FloorMod(int a, int n) { return ((a % n) + n) % n; }

// The font of the values: as large as the other texts of the figure (the
// ground's scale and the strata names), so that a value reads as well as
// they do. On the window's pixels the monospaced face's point hangs half
// under the digits' baseline at every size and reads as a comma ("2,306");
// there the proportional face, whose digits keep one width, at 14 pixels
// (the smallest at which its point is a round dot on the baseline).
struct ValueFont {
  int height, width, pitch;
  const char* name;
};
ValueFont ValueFontOf(const ViewInf* view) {
  if (!view->m_bPrint && !view->IsWord()) return {14, 7, 2 /*variable pitch*/, "ＭＳ Ｐゴシック"};
  const int multiple = view->GetFontMultiple();
  return {12 * multiple, 6 * multiple, 1 /*fixed pitch*/, "ＭＳ ゴシック"};
}

}  // namespace

int CRepValueLabels::Write(ViewInf* view) {
  std::vector<Label> labels;
  labels.swap(m_labels);
  std::vector<MeshSummary> meshes;
  meshes.swap(m_meshes);
  if (!view || !view->m_pDC || meshes.empty()) return 0;
  CDC* dc = view->m_pDC;
  const int multiple = view->GetFontMultiple();

  // The most telling node of all the meshes (the earliest of equal ones).
  int extremeMesh = -1;
  MeshSummary::Node extreme;
  for (size_t m = 0; m < meshes.size(); ++m) {
    const MeshSummary::Node& n = m_bSeekLargest ? meshes[m].highest : meshes[m].lowest;
    if (n.ix < 0) continue;
    if (extremeMesh < 0 || (m_bSeekLargest ? n.value > extreme.value : n.value < extreme.value)) {
      extremeMesh = static_cast<int>(m);
      extreme = n;
    }
  }
  if (extremeMesh < 0) return 0;

  // Each mesh's lattice: its steps from the pitch of its nodes in letter
  // widths (from the world and the view's scale, not from device units
  // rounded), through its node at or nearest the most telling one.
  struct Lattice {
    int stepX = 1, stepY = 1, ix = 0, iy = 0;
  };
  std::vector<Lattice> lattices(meshes.size());
  const ValueFont face = ValueFontOf(view);
  const double letters = view->m_scale / face.width;
  for (size_t m = 0; m < meshes.size(); ++m) {
    const MeshSummary& mesh = meshes[m];
    Lattice& t = lattices[m];
    LatticeSteps(mesh.pitchX * letters, mesh.pitchY * letters, mesh.chars, t.stepX, t.stepY);
    if (static_cast<int>(m) == extremeMesh) {
      t.ix = extreme.ix, t.iy = extreme.iy;
      continue;
    }
    // The extreme's place in the mesh's indices: origin + a stepX + b stepY;
    // the mesh's lattice runs through its node nearest it.
    const double dx = extreme.at.x - mesh.origin.x, dy = extreme.at.y - mesh.origin.y;
    const CDPoint& u = mesh.stepX;
    const CDPoint& v = mesh.stepY;
    const double det = u.x * v.y - v.x * u.y;
    double a = 0, b = 0;
    if (std::fabs(det) > 1e-12) {
      a = (dx * v.y - dy * v.x) / det;
      b = (u.x * dy - u.y * dx) / det;
    } else {
      a = std::fabs(u.x) > 1e-12 ? dx / u.x : 0;
      b = std::fabs(v.y) > 1e-12 ? dy / v.y : 0;
    }
    // Its nearest node (one of its edge's beside an extreme beyond it).
    t.ix = static_cast<int>(std::lround(std::clamp(a, 0.0, std::max(0.0, mesh.nx - 1.0))));
    t.iy = static_cast<int>(std::lround(std::clamp(b, 0.0, std::max(0.0, mesh.ny - 1.0))));
  }
  auto onLattice = [&](const Label& l) {
    const Lattice& t = lattices[static_cast<size_t>(l.mesh)];
    return FloorMod(l.ix - t.ix, t.stepX) == 0 && FloorMod(l.iy - t.iy, t.stepY) == 0;
  };
  const Label* most = nullptr;
  for (const Label& l : labels)
    if (l.mesh == extremeMesh && l.ix == extreme.ix && l.iy == extreme.iy) most = &l;

  CFont font;
  font.CreateFont(face.height, face.width, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 2 /*proof*/,
                  face.pitch, face.name);
  CFont* oldFont = dc->SelectObject(&font);
  const UINT oldAlign = dc->GetTextAlign();
  const COLORREF oldColor = dc->SetTextColor(RGB(0, 0, 0));
  const int oldMode = dc->SetBkMode(TRANSPARENT);

  // Values side by side stay a space apart, one above the other a quarter
  // of a height: two of meshes laid over one another never read as one.
  const CSize letterExt = dc->GetTextExtent("0");
  const int gapX = std::max(1, letterExt.cx), gapY = std::max(1, letterExt.cy / 4);
  CRect visible;
  const bool bounded = VisibleArea(view, visible);
  if (bounded) visible.NormalizeRect();
  const CViewLabels* kept = ViewLabelsOf(dc);
  const int cell = std::max(8, letterExt.cy * 2);
  const SectionSegments section(kept ? kept->SectionLines() : std::vector<const std::vector<CPoint>*>(), cell);
  // The slips drawn with their radii: a value over their centre reads as
  // that slip's, one over a radius hides it.
  const SectionSegments radii(kept ? kept->Radii() : std::vector<const std::vector<CPoint>*>(), cell);
  const std::vector<CPoint> centres = kept ? kept->RadiiCentres() : std::vector<CPoint>();
  CellIndex writtenIndex(std::max(8, letterExt.cy * 2));
  std::vector<ValueTextBox> written;
  const int dot = std::max(2, 2 * multiple);

  // Where a value may stand at its node: starting there on its baseline, or
  // ending a space before it; its box and white box, or false where the box
  // leaves the visible area or covers a line of the section.
  struct Placed {
    CString text;
    UINT align;
    ValueTextBox box, white;
  };
  auto place = [&](const CString& text, UINT align, CPoint at, Placed& out) {
    const CSize ext = dc->GetTextExtent(text);
    out = {text, align, ValueTextBoxAt(at, ext, align, view->m_bPrint), {}};
    out.white = out.box.Padded(std::max(1, ext.cy / 8));
    if (bounded && !out.white.Inside(visible)) return false;
    // Off a slip's centre but its own node's (a unit or two off it).
    for (const CPoint& c : centres)
      if (c.x >= out.white.left - 1 && c.x <= out.white.right + 1 && c.y >= out.white.low - 1 &&
          c.y <= out.white.high + 1 && (std::abs(c.x - at.x) > 2 || std::abs(c.y - at.y) > 2))
        return false;
    return !section.Crosses(out.white);
  };
  auto crowded = [&](const ValueTextBox& b) {
    bool near = false;
    writtenIndex.ForCells(b.left - gapX, b.low - gapY, b.right + gapX, b.high + gapY, [&](uint64_t k) {
      if (const std::vector<size_t>* items = writtenIndex.At(k))
        near = near ||
               std::any_of(items->begin(), items->end(), [&](size_t w) { return written[w].Crowds(b, gapX, gapY); });
    });
    return near;
  };
  // The values taken, in the order they are written, each at its node.
  std::vector<std::pair<Placed, CPoint>> taken;
  auto take = [&](const Placed& p, CPoint at) {
    writtenIndex.File(p.box.left, p.box.low, p.box.right, p.box.high, written.size());
    written.push_back(p.box);
    taken.emplace_back(p, at);
  };
  // The value the other way round at its node: ending a space before it
  // where it starts there, else starting there.
  auto otherSide = [&](const CString& text, UINT align, CPoint at, Placed& out) {
    CString digits = text;
    digits.Trim();
    const bool right = (align & TA_RIGHT) != 0;
    return place(right ? digits : digits + " ", right ? TA_BASELINE : (TA_BASELINE | TA_RIGHT), at, out);
  };

  // The most telling value first, always: at its node as its mesh aligns
  // it, else the other way round where that keeps off the section and
  // inside the frame, else as aligned.
  if (most && (!bounded || visible.PtInRect(most->at))) {
    Placed p;
    if (!place(most->text, most->align, most->at, p)) {
      Placed other;
      if (otherSide(most->text, most->align, most->at, other)) p = other;
    }
    take(p, most->at);
  }
  // Then the lattice of the mesh of the most telling node, then those of
  // the others laid over it, each only where it keeps clear of those before.
  for (const bool own : {true, false})
    for (const Label& l : labels) {
      if (&l == most || (l.mesh == extremeMesh) != own || !onLattice(l)) continue;
      Placed p;
      if (!place(l.text, l.align, l.at, p) || crowded(p.box)) continue;
      take(p, l.at);
    }
  // A value over a slip's radius goes to the other side of its node where
  // that side is clear of the radii, the section, the labels (the members'
  // numbers keep to the values' room on their own side) and the other
  // values (the same nodes written, the lattice kept); else it stays, the
  // radius under its box.
  const int sign = view->m_bPrint ? -1 : 1;
  // A box down the page, as the labels keep theirs.
  auto onPage = [&](const ValueTextBox& b) {
    return LabelBox{b.left, b.right, std::min(b.low * sign, b.high * sign), std::max(b.low * sign, b.high * sign)};
  };
  auto overLabels = [&](const ValueTextBox& b) { return kept && labelgeo::Covers(onPage(b), kept->LabelBoxes(), 1); };
  for (size_t k = 0; k < taken.size(); ++k) {
    auto& [p, at] = taken[k];
    if (!radii.Crosses(p.white)) continue;
    Placed other;
    if (!otherSide(p.text, p.align, at, other) || radii.Crosses(other.white) || overLabels(other.white)) continue;
    bool clear = true;
    for (size_t w = 0; w < written.size() && clear; ++w) clear = w == k || !written[w].Crowds(other.box, gapX, gapY);
    if (!clear) continue;
    p = other;
    written[k] = other.box;
  }
  // The strata names written after keep off them and their white.
  std::vector<LabelBox> boxes;
  for (const auto& [p, at] : taken) boxes.push_back(onPage(p.white));
  KeepViewValueBoxes(dc, boxes);
  for (const auto& [p, at] : taken) {
    // Black on a white box: legible on every band colour of the scale (dark
    // blue as well as yellow); the grid, contour and slip radii under it.
    dc->FillSolidRect(p.white.left, p.white.low, p.white.right - p.white.left, p.white.high - p.white.low, kValueBox);
    dc->SetTextAlign(p.align);
    dc->TextOut(at.x, at.y, p.text);
    // The node it stands at, marked just left of it and below it on the
    // page, clear of the digits.
    dc->FillSolidRect(at.x - dot, view->m_bPrint ? at.y - dot : at.y, dot, dot, RGB(0, 0, 0));
  }
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColor);
  dc->SetTextAlign(oldAlign);
  dc->SelectObject(oldFont);
  font.DeleteObject();
  return static_cast<int>(written.size());
}

CRepValueGather::CRepValueGather(const CRepKey* key)
    : m_labels(key), m_bOwner(CRepValueLabels::s_pGathering == nullptr) {
  if (m_bOwner) CRepValueLabels::s_pGathering = &m_labels;
}

CRepValueGather::~CRepValueGather() {
  if (m_bOwner) CRepValueLabels::s_pGathering = nullptr;
}

int CRepValueGather::Write(ViewInf* view) { return m_bOwner ? m_labels.Write(view) : 0; }

bool MostTellingNode(const CRepEngine* engine, CDPoint& node) {
  const CRepKey* key = engine ? engine->GetRepKey() : nullptr;
  if (!key || !key->m_bShowValue) return false;
  const bool largest = key->m_nContourItem == 1;
  bool found = false;
  double best = 0;
  auto look = [&](const CRepMesh* mesh) {
    for (int iy = 0; mesh && iy < mesh->GetSizeY(); ++iy)
      for (int ix = 0; ix < mesh->GetSizeX(); ++ix) {
        const CRepPoint* p = mesh->GetRepPoint(ix, iy);
        if (!p || !p->GetSlide()) continue;
        const double v = p->GetContourValue(key);
        if (v == NO_VALUE || (found && !(largest ? v > best : v < best))) continue;
        best = v, found = true, node = p->GetPoint();
      }
  };
  look(engine->GetResultMesh());
  if (const CRepArray* children = engine->GetChildMesh())
    for (int i = 0; i < children->GetSize(); ++i)
      if (const CArcSetRadius* child = children->GetChild(i)) look(child->GetResultMesh());
  return found;
}

void TakeMostTellingNodesIn(const CRepEngine* const* engines, int count, double& left, double& top, double& right,
                            double& bottom) {
  const double width = right - left, height = top - bottom;
  if (!(width > 0) || !(height > 0)) return;
  for (int i = 0; i < count; ++i) {
    CDPoint n;
    if (!MostTellingNode(engines[i], n)) continue;
    left = std::min(left, n.x - width / 100);
    right = std::max(right, n.x + width / 10);
    bottom = std::min(bottom, n.y - height / 100);
    top = std::max(top, n.y + height / 20);
  }
}

/*
 * Copies a working slip surface and a built slice list into plain records, and compares two such
 * records bit for bit. PieceOf and SlicesOf only read their source objects and overwrite the
 * caller's buffer. DiffPieces and DiffSlices pass values in a fixed order to a Diff, which keeps
 * the text of the first mismatch, so that order decides what is reported. Counts are compared
 * before the elements they index. Shapes compare by address, which works for slice bases because
 * LineOf replaces the list's own slip shape with one shared mark.
 */
#include "core/stability/circle/circle_types.h"

#include <bit>
#include <cstdint>
#include <sstream>
#include <utility>

#include "core/geometry/arc.h"
#include "core/section/suberi_work.h"
#include "core/stability/slice.h"
#include "core/stability/slice_list.h"

namespace circle {

namespace {

// Only the address of this byte matters: no real shape can share it, so the mark never equals a
// stratum or water line pointer.
const char g_slipMark = 0;

}  // namespace

// The extern declaration in the header gives this const pointer external linkage; without it the
// name would be local to this source.
const CShape* const kSlipShape = reinterpret_cast<const CShape*>(&g_slipMark);

namespace {

Arc ArcOf(const CArc& a) { return {a.m_center.x, a.m_center.y, a.m_radius, a.m_start, a.m_end}; }

// The list's slip surface becomes kSlipShape.
Line LineOf(const DEVY& d, const CShape* slip) {
  // The null test comes first so that a line without a shape stays null even when slip is null
  // too; otherwise it would turn into the slip mark.
  return {d.leftY, d.rightY, d.shape && d.shape == slip ? kSlipShape : d.shape, d.hang};
}

// Stricter than ==: 0.0 and -0.0 count as different, while a NaN matches a NaN of the same bits.
bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Collects the first difference of a comparison.
class Diff {
 public:
  void Num(const char* what, int index, double a, double b) {
    // Once a text is held every later call returns here, so callers may go on comparing without
    // checking after each value.
    if (!m_text.empty() || Same(a, b)) return;
    std::ostringstream s;
    // 17 significant digits tell apart any two different finite doubles, so a difference in the
    // last bit still shows in the text.
    s.precision(17);
    s << what << "[" << index << "]: " << a << " vs " << b;
    m_text = s.str();
  }
  void Int(const char* what, int index, long long a, long long b) {
    if (!m_text.empty() || a == b) return;
    std::ostringstream s;
    s << what << "[" << index << "]: " << a << " vs " << b;
    m_text = s.str();
  }
  void Ptr(const char* what, int index, const void* a, const void* b) {
    if (!m_text.empty() || a == b) return;
    std::ostringstream s;
    s << what << "[" << index << "]: " << a << " vs " << b;
    m_text = s.str();
  }
  void Arcs(const char* what, int index, const Arc& a, const Arc& b) {
    Num(what, index, a.cx, b.cx);
    Num(what, index, a.cy, b.cy);
    Num(what, index, a.r, b.r);
    Num(what, index, a.start, b.start);
    Num(what, index, a.end, b.end);
  }
  void Lines(const char* what, int index, const Line& a, const Line& b) {
    Num(what, index, a.left, b.left);
    Num(what, index, a.right, b.right);
    Ptr(what, index, a.shape, b.shape);
    Int(what, index, a.hang, b.hang);
  }
  bool Found() const { return !m_text.empty(); }
  const std::string& Text() const { return m_text; }

 private:
  std::string m_text;
};

}  // namespace

bool PieceOf(const CSpSuberiWork& work, Piece* out) {
  Piece& p = *out;
  p.n = work.GetSize();
  p.nStrengths = work.GetStrengthSize();
  p.nArcs = work.m_arcs.GetSize();
  // The counts are already stored at this point, so after false they may exceed the arrays and the
  // piece must not be read.
  if (p.n > Piece::kMaxPoints || p.nStrengths > Piece::kMaxPoints || p.nArcs > Piece::kMaxPoints) return false;
  for (int i = 0; i < p.n; ++i) p.pts[i] = *work.GetAt(i);
  for (int i = 0; i < p.nStrengths; ++i) p.strengths[i] = work.m_strengths.GetAt(i);
  // A null entry still takes its place as a default Arc, so the arc indices held in the vertex
  // flags keep pointing at the right arcs.
  for (int i = 0; i < p.nArcs; ++i) p.arcs[i] = work.m_arcs.GetAt(i) ? ArcOf(*work.m_arcs.GetAt(i)) : Arc{};
  p.lineInfo = work.m_lineInfo;
  return true;
}

void SlicesOf(const CSliceList& list, Slices* out) {
  out->clear();
  out->rightUpper = list.IsRightUpper();
  for (int i = 0; i < list.GetSize(); ++i) {
    const CSlice* s = list.GetSlicePtr(i);
    Slice r;
    r.xL = s->m_leftX;
    r.xR = s->m_rightX;
    // Taken before this slice's lines are appended: slices of 3, 4 and 2 lines start at 0, 3 and
    // 7.
    r.firstLine = static_cast<int>(out->lines.size());
    r.lineCount = s->GetDEVYsize();
    for (int k = 0; k < s->GetDEVYsize(); ++k) out->lines.push_back(LineOf(*s->GetDEVY(k), list.GetSlipShape()));
    r.hasArc = s->m_pArc != nullptr;
    if (s->m_pArc) r.arc = ArcOf(*s->m_pArc);
    r.water = LineOf(s->m_water, list.GetSlipShape());
    r.strengthKind = s->m_strengthKind;
    r.strengthKindCopy = s->m_strengthKindCopy;
    r.C = s->m_C;
    r.fai = s->m_Fai;
    r.remainArea = s->m_remainArea;
    out->slices.push_back(r);
  }
}

std::string DiffPieces(const Piece& a, const Piece& b) {
  Diff d;
  d.Int("vertices", 0, a.n, b.n);
  d.Int("strengths", 0, a.nStrengths, b.nStrengths);
  d.Int("arcs", 0, a.nArcs, b.nArcs);
  // The loops below run to a's counts and index both pieces; with 5 vertices against 4 they would
  // read a b.pts[4] that is not part of b.
  if (d.Found()) return d.Text();
  for (int i = 0; i < a.n; ++i) {
    d.Num("x", i, a.pts[i].x, b.pts[i].x);
    d.Num("y", i, a.pts[i].y, b.pts[i].y);
    d.Int("flag", i, a.pts[i].flag, b.pts[i].flag);
  }
  for (int i = 0; i < a.nStrengths; ++i) d.Int("strength", i, a.strengths[i], b.strengths[i]);
  for (int i = 0; i < a.nArcs; ++i) d.Arcs("arc", i, a.arcs[i], b.arcs[i]);
  const CSuberiLineInfo &la = a.lineInfo, &lb = b.lineInfo;
  for (const auto& [x, y] : {std::pair{la.m_pt1, lb.m_pt1}, std::pair{la.m_pt2, lb.m_pt2}, std::pair{la.m_pt3, lb.m_pt3}}) {
    d.Num("line info x", 0, x.x, y.x);
    d.Num("line info y", 0, x.y, y.y);
  }
  d.Num("line info angle", 1, la.m_angle1, lb.m_angle1);
  d.Num("line info angle", 2, la.m_angle2, lb.m_angle2);
  return d.Text();
}

std::string DiffSlices(const Slices& a, const Slices& b) {
  Diff d;
  d.Int("right upper", 0, a.rightUpper, b.rightUpper);
  d.Int("slices", 0, static_cast<long long>(a.slices.size()), static_cast<long long>(b.slices.size()));
  if (d.Found()) return d.Text();
  for (size_t i = 0; i < a.slices.size() && !d.Found(); ++i) {
    const Slice &x = a.slices[i], &y = b.slices[i];
    const int k = static_cast<int>(i);
    d.Num("slice left x", k, x.xL, y.xL);
    d.Num("slice right x", k, x.xR, y.xR);
    d.Int("slice line count", k, x.lineCount, y.lineCount);
    // With unequal line counts, the loop below could run past this slice's lines in b, or past the
    // end of the vector.
    if (d.Found()) break;
    for (int j = 0; j < x.lineCount; ++j)
      d.Lines("slice line", k * 100 + j, a.lines[static_cast<size_t>(x.firstLine + j)],
              b.lines[static_cast<size_t>(y.firstLine + j)]);
    d.Int("slice has arc", k, x.hasArc, y.hasArc);
    // A straight base leaves its arc at the defaults, so arcs are compared only where both slices
    // have one; a mismatch in the flag is already recorded above.
    if (x.hasArc && y.hasArc) d.Arcs("slice arc", k, x.arc, y.arc);
    d.Lines("slice water", k, x.water, y.water);
    d.Int("slice strength kind", k, x.strengthKind, y.strengthKind);
    d.Int("slice strength kind copy", k, x.strengthKindCopy, y.strengthKindCopy);
    d.Num("slice C", k, x.C, y.C);
    d.Num("slice fai", k, x.fai, y.fai);
    d.Num("slice remain area", k, x.remainArea, y.remainArea);
  }
  return d.Text();
}

}  // namespace circle

// The bearing elements (plates, nets, sprayed layers and frames that take the
// head forces) of a reinforcement pattern, at the member heads on the
// section: drawn on the view, given as polylines to the CAD export with a
// label anchor per facing range, and anchored along the face when a case is
// loaded. Their sizes come from the governing facing result set.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/geometry/arc.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/polylines.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/han_span_array.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/hokyozai_option.h"
#include "core/stages/stg2_engine.h"
#include "core/section/ground_line.h"
#include "core/stages/stg4_engine.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

namespace {

constexpr double kHalfPi = 1.5707963268;
constexpr int kAreas = CStg2Engine::AREA_COUNT;
constexpr int kSerac = 3;
constexpr int kGtf = 10;

bool IsSet(double v) { return v != NO_VALUE; }

// One outline of a bearing element; row is the member row whose pen draws it
// (-1: the default pen); an arc has three points (start, middle, end).
struct Outline {
  std::vector<CDPoint> points;
  int row = -1;
  bool arc = false;
};

// Everything the figures of one pattern need.
struct Figure {
  std::vector<Outline> outlines;
  CDPoint anchors[kAreas];
};

void AddPoly(Figure& fig, const PolyLine2D& poly, int row) {
  Outline o;
  o.row = row;
  for (const Point2D* p : poly) o.points.emplace_back(p->x, p->y);
  if (!o.points.empty()) fig.outlines.push_back(std::move(o));
}

// The ground the elements stand on: the stage-4 saved terrain at stage 4,
// else the planned ground.
CShape* GroundOf(CCase* c) {
  CShape* ground = nullptr;
  if (c->GetCurStage() == 4) ground = c->GetStg4EnginePtr()->GetTikeiBackup();
  if (!ground) ground = c->GetActiveShape(SHAPE_PLANNED_GROUND);
  return ground;
}

// The point p moved by t to the outer side of the face (the normal turned a
// quarter left of the face's left-to-right direction at p).
CDPoint ShiftOut(CShape* face, CDPoint p, double t) {
  CShape line;
  line.CopyPoints(face);
  line.LeftToRight();
  double d = 0;
  int segment = -1;
  line.GetOnlineNear(&p, d, segment);
  if (segment < 0 || segment + 1 >= line.GetSize()) return CDPoint();
  const double n = MyAtan(line.GetAt(segment), line.GetAt(segment + 1)) + kHalfPi;
  return CDPoint(p.x + t * std::cos(n), p.y + t * std::sin(n));
}

// The higher end of a line (an unset point without one).
CDPoint HigherEnd(CShape* s) {
  if (!s || s->GetSize() == 0) return CDPoint();
  const CDPoint a = *s->GetFirstPt(), b = *s->GetLastPt();
  return a.y >= b.y ? a : b;
}

// The plates of secondary products, one or more per member row.
void SecondaryPlates(CHokyoPattern& p, CCase* c, CShape* ground, double minT, Figure& fig) {
  CStg2Engine* e = c->GetStg2EnginePtr();
  const bool serac = c->GetKohoType() == kSerac;
  CHokyozaiOptionArray options;
  if (serac) p.GetHokyozaiOptionInfo(c, &options);
  const bool rightUpper = c->IsRightUpper();
  for (int j = 0; j < p.GetSize(); ++j) {
    const CHokyozai* row = p.GetHokyozaiPtr(j);
    double dist = NO_VALUE;
    const int id = e->GetHanAreaID(c, &p, j, &dist, ground);
    if (id < 0) continue;
    double t = NO_VALUE, w = NO_VALUE;
    p.GetHanAtusaHaba(id, t, w, 1);
    if (!IsSet(t)) continue;
    if (t < minT) t = minT;
    const CHokyoArea* area = e->GetAreaPtrFromID(id);
    std::unique_ptr<CShape> face(area ? area->GetNoriShape(ground) : nullptr);
    if (!face) continue;
    double T = t, T2 = NO_VALUE;
    if (serac) {
      T = -(t + 0.05 + 0.01);
      T2 = 0.05 - (t + 0.05 + 0.01);
    }
    // The plates of the row: its own and those its option adds or puts in
    // its place.
    struct Plate {
      double width;
      const CDPoint* at;
    };
    std::vector<Plate> plates;
    const CHokyozaiOption* o = serac && j < options.GetSize() ? options.GetAt(j) : nullptr;
    const int kind = o ? o->m_nKind : 0;
    if (kind == 0 || kind == 2 || kind == 3) plates.push_back({w, nullptr});
    if (kind >= 1) plates.push_back({o->m_dWidth1, &o->m_pt1});
    if (kind == 3 || kind == 4) plates.push_back({o->m_dWidth2, &o->m_pt2});
    for (const Plate& plate : plates) {
      CDPoint pts[7];
      row->GetHanPoint(face.get(), pts, T, plate.width, plate.at, T2);
      if (!pts[0].IsValidPoint()) continue;
      Outline outline;
      outline.row = j;
      outline.points.assign(pts, pts + 5);
      fig.outlines.push_back(std::move(outline));
      if (!fig.anchors[id].IsValidPoint()) fig.anchors[id] = rightUpper ? pts[1] : pts[2];
    }
  }
}

// The face segments of one range: s is the element's anchoring point on the
// second face line, at a + offset from the start of the first.
struct Span {
  CShape face1;
  CShape face2;
  CDPoint s;
  double a = 0;
  double b = 0;
};

bool SpanOf(CStg2Engine* e, int r, CShape* ground, CHanResult* result, bool rightUpper, Span& sp) {
  const CHokyoArea* area = e->GetAreaPtrFromID(r);
  if (!area) return false;
  area->GetNoriShape2(ground, &sp.face1, false);
  area->GetNoriShape2(ground, &sp.face2, true);
  if (sp.face1.GetSize() < 2) return false;
  result->GetDrawL(&sp.a, &sp.b);
  sp.s = sp.face2.GetKukanDistPoint(rightUpper, *sp.face1.GetFirstPt(), false, sp.a + result->m_dDrawShift);
  return sp.s.IsValidPoint();
}

// The base of a product of the GTF method and the longitudinal beam of a
// frame: the face from a before s to b after s, and that shifted out by t.
void BaseOutline(Span& sp, CShape* ground, double t, bool rightUpper, int r, Figure& fig) {
  std::unique_ptr<CShape> seg(sp.face2.GetKukanShapeDist(rightUpper, sp.s, sp.a, sp.b, 0.001 / std::sqrt(2.0)));
  if (!seg) return;
  std::unique_ptr<CShape> outer(seg->GetDistanceShape(t, ground));
  PolyLine2D poly;
  CHokyoPattern::GetHanryokuPoly(poly, seg.get(), outer.get());
  AddPoly(fig, poly, -1);
  if (!fig.anchors[r].IsValidPoint()) fig.anchors[r] = HigherEnd(outer.get());
}

// The elements laid along a range from its anchoring point: the base (or
// longitudinal beam), then one member at each pitch of the result's span.
// thickness gives t of a range (NO_VALUE: none); member draws one cross
// member at a point of the face.
template <class Thickness, class Member>
void SpannedElements(CCase* c, CHanResultArray* set, CShape* ground, Figure& fig, Thickness thickness,
                     Member member) {
  CStg2Engine* e = c->GetStg2EnginePtr();
  const bool rightUpper = c->IsRightUpper();
  for (int r = 0; r < kAreas && r < set->GetSize(); ++r) {
    CHanResult* result = set->GetAt(r);
    if (!result) continue;
    const double t = thickness(r, result);
    if (!IsSet(t)) continue;
    Span sp;
    if (!SpanOf(e, r, ground, result, rightUpper, sp)) continue;
    BaseOutline(sp, ground, t, rightUpper, r, fig);
    long count = 0;
    double pitch = 0, w1 = 0, w2 = 0;
    result->GetDrawSpan(&count, &pitch, &w1, &w2);
    for (long j = 0; j <= count; ++j) {
      const CDPoint at = sp.face2.GetKukanDistPoint(rightUpper, sp.s, false, j * pitch);
      if (at.IsValidPoint()) member(sp, at, t, w1, w2);
    }
  }
}

// The secondary products of the GTF method: a base plate and an arched plate
// at each pitch.
void GtfPlates(CCase* c, CHanResultArray* set, CShape* ground, double minT, Figure& fig) {
  const bool rightUpper = c->IsRightUpper();
  auto thickness = [&](int, CHanResult* result) {
    const double t = result->GetAtusa();
    if (!IsSet(t)) return NO_VALUE;
    return std::max(t / 1000.0, minT);
  };
  auto plate = [&](Span& sp, const CDPoint& at, double t, double, double w2) {
    std::unique_ptr<CShape> seg(sp.face2.GetKukanShapeDist(rightUpper, at, w2 / 2, w2 / 2, 1e-9));
    if (!seg || seg->GetSize() < 2) return;
    Outline arc;
    arc.arc = true;
    arc.points = {*seg->GetFirstPt(), ShiftOut(&sp.face2, at, t), *seg->GetLastPt()};
    if (arc.points[1].IsValidPoint()) fig.outlines.push_back(std::move(arc));
  };
  SpannedElements(c, set, ground, fig, thickness, plate);
}

void SprayedLayers(CHokyoPattern& p, CCase* c, CShape* ground, Figure& fig) {
  CStg2Engine* e = c->GetStg2EnginePtr();
  for (int r = 0; r < kAreas; ++r) {
    const CHokyoArea* area = e->GetAreaPtrFromID(r);
    std::unique_ptr<CShape> face(area ? area->GetNoriShape(ground) : nullptr);
    if (!face) continue;
    const double t = p.GetHanAtusa(r);
    if (!IsSet(t)) continue;
    std::unique_ptr<CShape> outer(face->GetDistanceShape(t, ground));
    PolyLine2D poly;
    CHokyoPattern::GetHanryokuPoly(poly, face.get(), outer.get());
    AddPoly(fig, poly, -1);
    if (!fig.anchors[r].IsValidPoint()) fig.anchors[r] = HigherEnd(outer.get());
  }
}

// Frames: the longitudinal beam and a cross beam at each pitch.
void Frames(CHokyoPattern& p, CCase* c, CHanResultArray* set, CShape* ground, Figure& fig) {
  const bool rightUpper = c->IsRightUpper();
  const double tol = 0.001 / std::sqrt(2.0);
  auto thickness = [&](int r, CHanResult*) { return p.GetHanAtusa(r); };
  auto beam = [&](Span& sp, const CDPoint& at, double t, double w1, double w2) {
    std::unique_ptr<CShape> wide(sp.face2.GetKukanShapeDist(rightUpper, at, w1 / 2, w1 / 2, tol));
    std::unique_ptr<CShape> narrow(sp.face2.GetKukanShapeDist(rightUpper, at, w2 / 2, w2 / 2, tol));
    if (!wide) return;
    std::unique_ptr<CShape> outer(wide->GetDistanceShape(t, ground));
    PolyLine2D poly;
    CHokyoPattern::GetHanryokuPoly(poly, outer.get(), narrow.get());
    AddPoly(fig, poly, -1);
  };
  SpannedElements(c, set, ground, fig, thickness, beam);
}

// The figure of the governing facing set; false when there is none.
bool Collect(CHokyoPattern& p, CCase* c, double minT, Figure& fig) {
  if (!c || !p.IsHan()) return false;
  const int governing = p.GetSuberiNum_MaxTd();
  CHanResultArray* set = p.GetHanResultArray(governing);
  if (!set || !set->m_pJouken) return false;
  CShape* ground = GroundOf(c);
  if (!ground) return false;
  const CHanJouken* j = set->m_pJouken;
  if (j->IsNiji()) {
    if (c->GetKohoType() == kGtf) GtfPlates(c, set, ground, minT, fig);
    else SecondaryPlates(p, c, ground, minT, fig);
  } else if (j->IsFuki() || j->IsCjm() || j->IsBask()) {
    SprayedLayers(p, c, ground, fig);
  } else if (j->IsWaku() || j->IsDaik() || j->IsRtf()) {
    Frames(p, c, set, ground, fig);
  }
  return true;
}

}  // namespace

void CHokyoPattern::GetHanryokuPoly(PolyLine2D& out, CShape* outer, CShape* inner) {
  out.Init();
  Point2D last;
  auto append = [&](const CDPoint& q) {
    if (IsSet(last.x) && std::hypot(q.x - last.x, q.y - last.y) < 1e-9) return;
    out.AddPoint(q.x, q.y);
    last = Point2D(q.x, q.y);
  };
  const int no = outer ? outer->GetSize() : 0;
  const int ni = inner ? inner->GetSize() : 0;
  for (int i = 0; i < no; ++i) append(*outer->GetAt(i));
  for (int i = ni - 1; i >= 0; --i) append(*inner->GetAt(i));
  if (no > 0 && ni > 0) out.AddPoint(outer->GetAt(0)->x, outer->GetAt(0)->y);
  else if (no > 0 || ni > 0) out.AddPoint(last.x, last.y);
}

void CHokyoPattern::DrawHanryoku(ViewInf* view, CCase* c, bool staggered, bool installedOnly) {
  if (!view || !view->m_pDC) return;
  Figure fig;
  if (!Collect(*this, c, 0.1, fig)) return;
  CDC* dc = view->m_pDC;
  // A row's plates take its pen; the alternate state moves on after each
  // row drawn.
  bool alternate = false;
  int lastRow = -1;
  for (const Outline& o : fig.outlines) {
    if (installedOnly) {
      const CHokyozai* row = o.row >= 0 ? GetHokyozaiPtr(o.row) : nullptr;
      if (!row || !row->GetUse() || !row->GetUse2()) continue;
    }
    CPen pen;
    CPen* old = nullptr;
    if (o.row >= 0) {
      if (lastRow >= 0 && o.row != lastRow && staggered) alternate = !alternate;
      lastRow = o.row;
      GetHokyozaiPtr(o.row)->SetHokyozaiPen(&pen, o.row == m_nCurSel, alternate, c);
      old = dc->SelectObject(&pen);
    }
    if (o.arc) {
      CArc arc;
      if (arc.Set3P(&o.points[0], &o.points[1], &o.points[2])) arc.Draw(view, false);
    } else {
      for (size_t i = 0; i + 1 < o.points.size(); ++i)
        view->Line(dc, o.points[i].x, o.points[i].y, o.points[i + 1].x, o.points[i + 1].y);
    }
    if (old) dc->SelectObject(old);
  }
}

void CHokyoPattern::GetHanryokuLines(CCase* c, PolyLineArray2D& outlines, PolyLineArray2D& arcs) {
  outlines.Init();
  arcs.Init();
  Figure fig;
  if (!Collect(*this, c, 0.001, fig)) return;
  for (const Outline& o : fig.outlines) {
    auto* poly = new PolyLine2D;
    for (const CDPoint& q : o.points) poly->AddPoint(q.x, q.y);
    (o.arc ? arcs : outlines).Add(poly);
  }
}

void CHokyoPattern::GetHanryokuTextPos(CCase* c, CShape* anchors) {
  if (!anchors) return;
  anchors->DeleteAll();
  for (int i = 0; i < kAreas; ++i) anchors->Add(new CDPoint);
  Figure fig;
  if (!Collect(*this, c, 0.001, fig)) return;
  for (int i = 0; i < kAreas; ++i) *anchors->GetAt(i) = fig.anchors[i];
}

void CHokyoPattern::DrawHanryokuPosOld() {
  CCase* c = m_pCase;
  if (!IsHan() || !c) return;
  CStg2Engine* e = c->GetStg2EnginePtr();
  for (CHanResultArray& set : m_aryHanResult) {
    const CHanJouken* j = set.m_pJouken;
    if (!j) continue;
    CHanSpanArray spans;
    for (int row = 0; row < GetSize(); ++row) {
      double d = NO_VALUE;
      const int id = e->GetHanAreaID(c, this, row, &d);
      if (id >= 0) spans.AddItem(id, row, d);
    }
    spans.Sort();
    const bool anchored = (j->IsNiji() && c->GetKohoType() == kGtf) || j->IsWaku() || j->IsDaik() || j->IsRtf();
    if (!anchored) continue;
    for (int r = 0; r < kAreas && r < set.GetSize(); ++r) {
      CHanResult* result = set.GetAt(r);
      if (!result || result->m_nReserve <= 0) continue;
      const HanSpanItem* item = spans.FindNth(r, result->m_nReserve);
      if (!item) continue;
      double a = 0, b = 0;
      result->GetDrawL(&a, &b);
      double offset = item->m_dDist - a;
      if (std::fabs(offset) < 0.001 / std::sqrt(2.0)) offset = 0.0;
      result->m_dDrawShift = offset;
    }
  }
}

#include "core/stability/circle/circle_calc.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/stratum_poly.h"
#include "core/stability/calc_base.h"
#include "core/stability/circle/slice_formulas.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"

namespace circle {

namespace sf = slice_formula;

namespace {

// A stratum polygon's values as the calculation reads them.
struct Poly {
  double gammaT = NO_VALUE, gammaSat = NO_VALUE;
  sf::StratumStrength strength;
  // The no-pass flag is read from the polygon when asked: the search sets
  // the flags of the run after its calculation objects are made.
  const CSpTisoPoly* polygon = nullptr;
};

// A shape the lines of the slices point at: its polygon (index, -1 for none)
// and whether it is a water line.
struct ShapeInfo {
  const CShape* shape = nullptr;
  int poly = -1;
  bool water = false;
};

// What each line of a slice is, worked out once per slice.
struct LineKind {
  int poly = -1;
  bool water = false;
};

// The lines of one slice record as the slice formulas read them.
struct RecordYs {
  const Line* lines;
  const LineKind* kinds;
  const Poly* polys;
  int n;
  double L(int k) const { return lines[k].left; }
  double R(int k) const { return lines[k].right; }
  bool Hang(int k) const { return lines[k].hang; }
  bool NoShape(int k) const { return !lines[k].shape; }
  bool IsWater(int k) const { return kinds[k].water; }
  const Poly* Stratum(int k) const { return kinds[k].poly >= 0 ? &polys[kinds[k].poly] : nullptr; }
  static double GammaT(const Poly* p) { return p->gammaT; }
  static double GammaSat(const Poly* p) { return p->gammaSat; }
};

// The mark of a line kind not worked out yet (no line points at it).
const char g_noKindMark = 0;
const CShape* const kNoKindShape = reinterpret_cast<const CShape*>(&g_noKindMark);

CShapeArray* PlannedStrata(CCase* c) {
  if (!c) return nullptr;
  auto* ground = dynamic_cast<CSpTikei*>(c->GetShape(SHAPE_PLANNED_GROUND, 0));
  return ground ? ground->GetPolyArray() : nullptr;
}

}  // namespace

struct Calc::Data {
  bool usable = false;
  bool strataPass = false;  // the engine's planned strata exist
  int stage = 0;
  // The case's constants.
  int formula = 0;
  bool suiatuStg = false;
  double suiatu = 0;  // the calculator's pore-water factor
  double gammaW = 0;
  double kh = NO_VALUE;
  bool quakeCase = false;  // IsQuake: the earthquake safety factor is kept
  bool quakeOut = false;   // the result point takes the earthquake values
  bool nu0 = false;
  bool divide = false;
  double fsp = NO_VALUE, fspe = NO_VALUE;
  sf::StrengthSource strength;
  bool temporary = false;
  std::vector<CSpKaju*> loads;
  // The shapes seen so far and the polygons among them (grows when a line
  // points at a shape not seen before).
  mutable std::vector<ShapeInfo> shapes;
  mutable std::vector<Poly> polys;
  mutable std::vector<LineKind> kinds;
  std::vector<double> gamma;
  // The last φ (radians) whose tangent was taken, and the tangent.
  double lastFai = NO_VALUE, lastTan = 0;

  int AddShape(const CShape* shape) const {
    ShapeInfo info;
    info.shape = shape;
    if (shape && shape != kSlipShape) {
      const int kind = shape->WhatKind();
      info.water = kind == SHAPE_WATER;
      if (kind == SHAPE_STRATUM_POLY) {
        const auto* p = static_cast<const CSpTisoPoly*>(shape);
        Poly poly;
        poly.gammaT = p->GetPropValue(TISO_PROP_GAMMA_T);
        poly.gammaSat = p->GetPropValue(TISO_PROP_GAMMA_SAT);
        poly.polygon = p;
        poly.strength = sf::StrengthOf(p);
        info.poly = static_cast<int>(polys.size());
        polys.push_back(poly);
      }
    }
    shapes.push_back(info);
    return static_cast<int>(shapes.size()) - 1;
  }

  const ShapeInfo& Find(const CShape* shape) const {
    for (const ShapeInfo& s : shapes)
      if (s.shape == shape) return s;
    return shapes[static_cast<size_t>(AddShape(shape))];
  }

  // The shapes by their address, one slot each, in front of Find.
  struct Slot {
    const CShape* shape = nullptr;
    int index = -1;  // into shapes; -1 empty
  };
  static constexpr size_t kSlots = 64;
  mutable Slot slots[kSlots];

  const ShapeInfo& Lookup(const CShape* shape) const {
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(shape) >> 4) % kSlots];
    if (slot.index >= 0 && slot.shape == shape) return shapes[static_cast<size_t>(slot.index)];
    const ShapeInfo& info = Find(shape);
    slot = {shape, static_cast<int>(&info - shapes.data())};
    return info;
  }

  // The kinds of the lines of one slice, into kinds. The shape of each kind
  // is kept beside it: neighbouring slices mostly have lines of the same
  // shapes, whose kinds are already there.
  mutable std::vector<const CShape*> kindShapes;
  RecordYs View(const Slices& s, const Slice& slice) const {
    const int n = slice.lineCount;
    if (kinds.size() < static_cast<size_t>(n)) {
      kinds.resize(static_cast<size_t>(n));
      kindShapes.resize(static_cast<size_t>(n), kNoKindShape);
    }
    const Line* lines = s.lines.data() + slice.firstLine;
    for (int k = 0; k < n; ++k) {
      const CShape* shape = lines[k].shape;
      if (shape == kindShapes[static_cast<size_t>(k)]) continue;
      const ShapeInfo& info = Lookup(shape);
      kinds[static_cast<size_t>(k)] = {info.poly, info.water};
      kindShapes[static_cast<size_t>(k)] = shape;
    }
    return {lines, kinds.data(), polys.data(), n};
  }
};

Calc::Calc(CCase* c, CRepEngine* engine, int stage) : m_data(new Data) {
  Data& d = *m_data;
  d.stage = stage;
  if (!c || !engine) return;
  d.formula = c->GetKeisanSiki();
  d.usable = d.formula >= 0 && d.formula <= 2 && !c->IsCanCalcKaiseki(stage);
  d.strataPass = PlannedStrata(engine->GetCasePtr()) != nullptr;
  d.suiatuStg = c->IsSuiatuStg() != 0;
  d.suiatu = d.suiatuStg ? 1.0 : 0.0;
  d.gammaW = CCase::GetGammaW();
  d.kh = c->GetKh();
  d.quakeCase = c->IsQuake() != 0;
  d.quakeOut = c->IsQuake(stage) && stage != 4 && !c->IsKasetu();
  d.nu0 = CCase::IsNU0() != 0;
  d.divide = CCase::IsSikiBunbo() != 0;
  int nqk = c->GetKentouNQK(stage);
  if (nqk == 1) nqk = 0;
  d.fsp = c->GetPFs(nqk);
  d.fspe = c->GetPFs(1);
  d.strength = sf::StrengthSourceOf(c);
  d.temporary = c->GetCurStage() == 4 ? c->GetStg4EnginePtr()->GetKasetu() != 0 : c->IsKasetu() != 0;
  if (CShapeArray* loads = c->GetSpArray(SHAPE_LOAD))
    for (CShape* s : *loads)
      if (auto* load = dynamic_cast<CSpKaju*>(s)) d.loads.push_back(load);
  // The shapes the lines point at: the slip surface, the strata and the
  // water line; any other is looked at when a line first points at it.
  d.AddShape(kSlipShape);
  d.AddShape(nullptr);
  for (CShapeArray* strata : {PlannedStrata(c), PlannedStrata(engine->GetCasePtr())})
    for (int k = 0; strata && k < strata->GetSize(); ++k)
      if (CShape* s = strata->GetAt(k)) d.Find(s);
  if (CShape* water = c->GetActiveShape(SHAPE_WATER)) d.Find(water);
  d.gamma.resize(16);
}

Calc::~Calc() = default;

bool Calc::Usable() const { return m_data->usable; }

bool Calc::PassesStrata(const Slices& s) const {
  const Data& d = *m_data;
  if (!d.strataPass) return false;
  // The stratum of each slice's base (StratumFrom of its last line): the
  // lines are looked up from the base upwards only as far as that stratum.
  for (const Slice& slice : s.slices) {
    const Line* lines = s.lines.data() + slice.firstLine;
    for (int k = slice.lineCount - 1; k >= 0; --k) {
      const int poly = d.Lookup(lines[k].shape).poly;
      if (poly < 0) continue;
      if (d.polys[static_cast<size_t>(poly)].polygon->m_prop.m_bNoPass) return false;
      break;
    }
  }
  return true;
}

void Calc::Fill(Slices& s, CRepPoint* out) {
  Data& d = *m_data;
  RESULTSLICE total;
  total.Fill(0);
  const bool rightUpper = s.rightUpper;
  const bool quake = d.kh != NO_VALUE;
  const int last = static_cast<int>(s.slices.size()) - 1;
  bool done = true, valid = true;
  Arc lastArc;
  sf::ArcEnd lastEnd;
  for (int i = 0; i <= last; ++i) {
    const Slice& slice = s.slices[static_cast<size_t>(i)];
    const RecordYs ys = d.View(s, slice);
    const int n = ys.n;
    if (d.gamma.size() < static_cast<size_t>(n)) d.gamma.resize(static_cast<size_t>(n));
    double* gamma = d.gamma.data();
    CArc arc;
    if (slice.hasArc) {
      arc.m_center = CDPoint(slice.arc.cx, slice.arc.cy);
      arc.m_radius = slice.arc.r;
      arc.m_start = slice.arc.start;
      arc.m_end = slice.arc.end;
    }
    const CArc* pa = slice.hasArc ? &arc : nullptr;
    // The ends of the base; the start is the last slice's end when the
    // slices stand on one arc.
    sf::ArcEnds ends;
    if (pa) {
      ends.start = i > 0 && sf::SameBits(slice.arc.start, lastArc.end) && sf::SameBits(slice.arc.cx, lastArc.cx) &&
                           sf::SameBits(slice.arc.cy, lastArc.cy) && sf::SameBits(slice.arc.r, lastArc.r)
                       ? lastEnd
                       : sf::ArcEndAt(arc, arc.m_start);
      ends.end = sf::ArcEndAt(arc, arc.m_end);
      lastArc = slice.arc;
      lastEnd = ends.end;
    } else {
      lastArc = Arc();
    }
    const double xL = slice.xL, xR = slice.xR;
    const double wL = slice.water.left, wR = slice.water.right;
    const double yBL = n > 0 ? ys.L(n - 1) : NO_VALUE, yBR = n > 0 ? ys.R(n - 1) : NO_VALUE;

    // Weight, centroid, pore water, inclination, loads and length.
    if (pa && !(arc.m_radius > 0)) {
      done = false;
      break;
    }
    RESULTSLICE r;
    sf::Gammas(ys, pa != nullptr, wL, wR, d.gammaW, gamma);
    const double koRaw = pa ? sf::ArcSegmentArea(arc) : 0;
    const double koArea = pa ? sf::KoArea<true>(koRaw) : 0;
    const double width = sf::Width<true>(xL, xR);
    sf::AreaAndWeight(ys, pa != nullptr, width, koArea, gamma, &r.A, &r.W);
    CDPoint centroid;
    bool hasCentroid = false;
    auto centroidX = [&] {
      if (!hasCentroid) centroid = sf::Centroid(ys, 0, xL, xR, pa, koRaw, gamma, &ends);
      hasCentroid = true;
      return centroid.x;
    };
    if (pa) centroidX();
    const double angle = pa ? sf::ArcBaseAngle(arc, centroid.x, ends) : sf::LineBaseAngle(xL, yBL, xR, yBR);
    const double length =
        pa ? sf::ArcBaseLength(arc) : n == 0 ? 0 : sf::LineBaseLength(xL, yBL, xR, yBR);
    double u = 0;
    if (width != 0) {
      const double h = n == 0 ? -1 : sf::DepthWtoS(wL, wR, yBL, yBR, xL, xR, pa != nullptr, koArea);
      if (h >= 0 && d.suiatuStg)
        u = sf::PoreWater(d.formula, d.gammaW, h, width, [&] { return length; }, [&] { return angle; });
    }
    r.U = u * d.suiatu;
    r.Alpha = rightUpper ? angle : -angle;
    for (int j = 0; j < 5; ++j) r.Kaju[j] = r.KajuQ[j] = 0;
    if (!d.loads.empty()) {
      double alpha = r.Alpha;
      if (alpha == NO_VALUE) alpha = rightUpper ? angle : -angle;
      for (CSpKaju* load : d.loads)
        sf::AddLoad(load, d.temporary, rightUpper, d.stage, xL, xR, width, alpha, false, r.Kaju, r.KajuQ);
      if (i == last)
        for (CSpKaju* load : d.loads)
          sf::AddLoad(load, d.temporary, rightUpper, d.stage, xR - 1e-7, xR + 1e-7, width, alpha, true, r.Kaju,
                      r.KajuQ);
    }
    r.L = length;
    const sf::Inclination inclination(r.Alpha);
    if (!sf::BaseForces(r, inclination)) {
      done = false;
      break;
    }

    // The strength of the base.
    const Poly* p = sf::StratumFrom(ys, n - 2);
    double C = NO_VALUE, fai = NO_VALUE;
    const bool known = sf::Strength(
        slice.strengthKind, d.strength, p ? p->strength : sf::StratumStrength(),
        [&] { return sf::BottomY(ys, pa, xL, xR, centroidX()); }, &C, &fai, nullptr);
    valid = valid && known;
    if (fai > NO_VALUE) fai = sf::Radians(fai);

    if (quake) {
      if (!sf::SeismicTerms(r, inclination, d.kh, pa != nullptr, arc.m_center.y, arc.m_radius, centroid.y)) {
        done = false;
        break;
      }
      total.Te += r.Te;
    }
    if (C != NO_VALUE && fai != NO_VALUE) {
      // The slices of one stratum share φ: its tangent is worked out once.
      if (std::bit_cast<std::uint64_t>(fai) != std::bit_cast<std::uint64_t>(d.lastFai)) {
        d.lastFai = fai;
        d.lastTan = std::tan(fai);
      }
      sf::ResistingForces(r, total, C, d.lastTan, quake, d.nu0);
    }
    sf::AddToTotals(r, total);
  }

  // The safety factors and the required forces.
  double fs = NO_VALUE, fse = NO_VALUE, pr = NO_VALUE, pre = NO_VALUE;
  if (done && valid) {
    if (sf::Slides(total.T)) fs = CCalcBase::DisplayedFs(total.S / total.T);
    const double t = total.Tq + total.Te;
    if (quake && sf::Slides(t)) fse = CCalcBase::DisplayedFs(total.Se / t);
  }
  if (!d.quakeCase) fse = NO_VALUE;
  if (fs != NO_VALUE && d.fsp > 0) pr = sf::RequiredForce(d.divide, total.T, total.S, d.fsp);
  if (fse != NO_VALUE && d.fspe > 0) pre = sf::RequiredForce(d.divide, total.Tq + total.Te, total.Se, d.fspe);

  out->m_S[0] = total.S;
  out->m_T[0] = total.T;
  out->m_Fs[0] = sf::ResultFs(fs);
  out->m_Pr[0] = sf::ResultPr(pr);
  if (d.quakeOut) {
    out->m_Fs[1] = sf::ResultFs(fse);
    out->m_Pr[1] = sf::ResultPr(pre);
    out->m_S[1] = total.Se;
    out->m_T[1] = total.Tq == NO_VALUE || total.Te == NO_VALUE ? NO_VALUE : total.Tq + total.Te;
  }
}

}  // namespace circle

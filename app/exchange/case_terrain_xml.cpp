// The case and the common terrain document, both ways.
#include "app/exchange/case_terrain_xml.h"

#include <memory>

#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/library_globals.h"
#include "core/geometry/shape_array.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/sketch.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/section/terrain_xml_document.h"
#include "core/stages/condition_limits.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"

namespace xchg {
namespace {

// Carries a design case to and from the common terrain document, one feature per shape. A read
// goes through ApplyTerrainXml, where a TerrainReader sets the site texts, walks the features in
// document order and fits the loads last; its result is then handed to FinishTerrainRead. A write
// goes through BuildTerrainXml, which adds the features in the order a read needs, ground lines
// before their polygons, and makes the vertices afterwards. The unit weight of water is static in
// CCase, so reading a water line changes it for every case.
constexpr COLORREF kBlack = 0x000000;
// COLORREF keeps its bytes as 0x00BBGGRR, so full blue is 0xFF0000 and full red 0x0000FF.
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGreen = 0x00B400;

// NO_VALUE is a marker compared exactly. Arithmetic on it would give a number that passes as set,
// so test a value before calculating with it.
bool IsSet(double v) { return v != NO_VALUE; }

// The n-th shape of a kind, appended (with an empty name) when missing.
CShape* NthShape(CCase& c, int kind, int n) {
  CShapeArray* a = c.GetSpArray(kind);
  // Null when the case has no array for the kind; callers must check the result.
  if (!a) return nullptr;
  while (a->GetSize() <= n) a->Add(CShape::CreateNewElement(kind));
  return a->GetAt(n);
}

// Walks the points of a feature: each shape whose vertex exists, in order.
// At most limit points are handed on (limit < 0: all); true when some were
// left out.
template <class F>
bool ForEachPoint(const CZCmnStructure& doc, const CZCmnFeature& f, int limit, F&& take) {
  // Counts the points handed on, not the shapes visited: a shape without a vertex uses up none of
  // the limit.
  int taken = 0;
  for (int i = 0; i < f.GetSizeShape(); ++i) {
    const CZCmnShape* s = f.GetAtShape(i);
    const CZCmnVertex* v = s ? doc.GetAtVertex(s->GetVertexNum()) : nullptr;
    if (!v) continue;
    // Tested only once a further valid point is found. With a limit of 1000, a line of exactly
    // 1000 points returns false, and one of 1001 hands on 1000 and returns true.
    if (limit >= 0 && taken >= limit) return true;
    take(*s, v->GetX(), v->GetY());
    ++taken;
  }
  return false;
}

// Serves one read: the counters and the "already read" flags start fresh with the object and are
// not reset by Run. It keeps references to the document and the case, so both must outlive it.
class TerrainReader {
 public:
  TerrainReader(const CZCmnStructure& doc, CCase& c, TerrainReadKind kind, int keepLoads, int stage)
      : doc_(doc), c_(c), kind_(kind), keepLoads_(keepLoads), stage_(stage) {}

  TerrainReadResult Run() {
    ReadSite();
    for (int i = 0; i < doc_.GetSizeFeature(); ++i) {
      if (const CZCmnFeature* f = doc_.GetAtFeature(i)) Feature(*f);
    }
    // Must wait until all features are read, because a load may stand before the ground line in
    // the document.
    FitLoads();
    return result_;
  }

 private:
  void Text(const CString& value, void (CCase::*set)(const CString&)) {
    // A direct read leaves the case's own text where the document has none; the other kinds
    // overwrite it, also with an empty one.
    if (kind_ == TerrainReadKind::Direct && value.IsEmpty()) return;
    (c_.*set)(value);
  }

  void ReadSite() {
    CZCmnJobSite site;
    doc_.GetSite(site);
    Text(site.GetSiteName(), &CCase::SetGenba);
    Text(site.GetCaseName(), &CCase::SetName);
    Text(site.GetSiteNote(), &CCase::SetBikou);
    for (int i = 0; i < CZCmnJobSite::kComments; ++i) {
      const CString comment = site.GetComment(i);
      // The same rule as in Text, repeated here because the setter takes an index.
      if (kind_ == TerrainReadKind::Direct && comment.IsEmpty()) continue;
      c_.SetComment(i, comment);
    }
    // An update keeps the case's area, grid and range setting; only the texts above are replaced.
    if (kind_ == TerrainReadKind::Update) return;
    double left, right, bottom, top;
    site.GetSiteArea(left, right, bottom, top);
    // The getter hands out bottom before top, while SetArea takes top before bottom. All four are
    // doubles, so a swap would compile unnoticed.
    c_.SetArea(left, right, top, bottom);
    double g0, g1, g2, g3;
    site.GetSiteGrid(g0, g1, g2, g3);
    c_.SetGrid(g0, g1, g2, g3);
    int autoFlag;
    double deltaY;
    site.GetSiteAutoGrid(autoFlag, deltaY);
    c_.SetAutoRange(autoFlag);
    c_.ChangeValidGrid();
  }

  // Sends each feature to its reader. Loads and sketches are picked out by type first, since they
  // are the only ones an update takes; the return after them keeps terrain, slip and water
  // untouched by an update.
  void Feature(const CZCmnFeature& f) {
    const bool update = kind_ == TerrainReadKind::Update;
    if (f.GetFeatureType() == CZCmnFeature::kLoad) {
      if (!update || keepLoads_ == 0) Load(f);
      return;
    }
    if (f.GetFeatureType() == CZCmnFeature::kCartoon) {
      Sketch(f);
      return;
    }
    if (update) return;
    if (f.IsGround()) {
      // The first ground line that finds its shape wins; later ones are ignored, so their points
      // are not appended to the same line.
      if (!planned_) planned_ = GroundLine(f, SHAPE_PLANNED_GROUND);
    } else if (f.IsGroundHara()) {
      if (!existing_) {
        existing_ = GroundLine(f, SHAPE_EXISTING_GROUND);
        // Tells FinishTerrainRead to switch the existing terrain on.
        result_.haraRead = true;
      }
    } else if (f.IsStratumLine()) {
      // Each stratum line takes the next shape of the case, starting at index 0 and appending when
      // the case has too few.
      if (CShape* s = NthShape(c_, SHAPE_STRATUM_LINE, stratumLines_++)) {
        s->SetName(f.GetName());
        Points(f, s, kTerrainPointLimit);
      }
    } else if (f.IsStratumPolygon()) {
      Polygon(f, planned_, plannedPolygons_);
    } else if (f.IsStratumPolygonHara()) {
      Polygon(f, existing_, existingPolygons_);
    } else if (f.IsSlide()) {
      // Only the first slip feature is read. A second would add its points behind those of the
      // first.
      if (!slipRead_) Slip(f);
      slipRead_ = true;
    } else if (f.IsWater()) {
      if (!waterRead_) Water(f);
      waterRead_ = true;
    }
  }

  void Points(const CZCmnFeature& f, CShape* s, int limit) {
    if (ForEachPoint(doc_, f, limit, [s](const CZCmnShape&, double x, double y) { s->Add(x, y); }))
      result_.cut = true;
  }

  // Appends the feature's points to the case's ground line and returns that line, which Polygon
  // and FitLoads use later. Null when the case has no such shape.
  CSpTikei* GroundLine(const CZCmnFeature& f, int kind) {
    auto* ground = dynamic_cast<CSpTikei*>(c_.GetShape(kind, 0));
    if (!ground) return nullptr;
    ground->SetName(f.GetName());
    // Labels are set by point index. This count matches the line's own indices only because the
    // caller has cleared the line beforehand.
    int i = 0;
    const bool labels = kind_ == TerrainReadKind::Dialog;
    const bool cut = ForEachPoint(doc_, f, kTerrainPointLimit, [&](const CZCmnShape& s, double x, double y) {
      ground->Add(x, y);
      if (labels) ground->SetHataage(i, s.GetText());
      ++i;
    });
    if (cut) result_.cut = true;
    return ground;
  }

  // Adds one stratum polygon to the ground line it belongs to. The ground line must have been read
  // already: with ground still null the polygon is dropped, as is one without shapes.
  void Polygon(const CZCmnFeature& f, CSpTikei* ground, bool& started) {
    if (!ground || f.GetSizeShape() < 1) return;
    // The first polygon of a ground line gives it a new list, so polygons held before do not mix
    // with those read; later polygons join that list. The flag is the caller's, one for each
    // ground line.
    if (!started) {
      ground->SetPolyArray(new CShapeArray);
      started = true;
    }
    auto poly = std::unique_ptr<CSpTisoPoly>(static_cast<CSpTisoPoly*>(CShape::CreateNewElement(SHAPE_STRATUM_POLY)));
    CString name, geology;
    COLORREF line, paint;
    f.GetStratumPolygon(name, geology, line, paint);
    CTisoProp& p = *poly->GetPropPtr();
    p.m_name = name;
    p.m_soilName = geology;
    p.m_color = paint;
    bool tauPOnly = false;
    // The document has a bool where the property keeps an int, so the flag passes through a local.
    // WritePolygons turns it back with a comparison to 1.
    f.GetStratumProp(p.m_gammaT, p.m_gammaSat, p.m_c, p.m_phi, p.m_tauPTable.m_nValue, p.m_tauP, tauPOnly);
    p.m_bNoPass = tauPOnly ? 1 : 0;
    // No point limit here: cutting a closed outline would change its area. A polygon therefore
    // never sets the cut flag.
    Points(f, poly.get(), -1);
    // Has to follow the points, as the inner point is worked out from the outline.
    poly->CalcInnerPoint();
    ground->GetPolyArray()->Add(poly.release());
  }

  void Slip(const CZCmnFeature& f) {
    auto* slip = dynamic_cast<CSpSuberi*>(c_.GetShape(SHAPE_SLIP, 0));
    if (!slip) return;
    slip->SetName(f.GetName());
    const bool cut = ForEachPoint(doc_, f, kTerrainPointLimit, [slip](const CZCmnShape& s, double x, double y) {
      // The index the new point will have, taken before Add; style and strength type are then set
      // on that same point.
      const int i = slip->GetSize();
      slip->Add(x, y);
      int arcType, strengthType;
      s.GetType(arcType, strengthType);
      // -1 means the document gives no type, and the point keeps what Add gave it.
      if (arcType != -1) slip->SetStyle(i, static_cast<UINT>(arcType));
      if (strengthType != -1) slip->SetStrengthType(i, static_cast<WORD>(strengthType));
      // Only the points that carry a centre give one: a point without its
      // arc must not wipe the centre another point gave.
      double cx, cy, r;
      s.GetArc(cx, cy, r);
      if (IsSet(cx) && IsSet(cy) && IsSet(r)) slip->SetOR(cx, cy, r);
    });
    if (cut) result_.cut = true;
  }

  void Water(const CZCmnFeature& f) {
    CShape* water = c_.GetShape(SHAPE_WATER, 0);
    if (!water) return;
    Points(f, water, kTerrainPointLimit);
    CString name;
    COLORREF colour;
    double gammaW;
    f.GetWater(name, colour, gammaW);
    // Sets the value for every case, not only this one. It is stored unchecked here;
    // FinishTerrainRead replaces one that is not zero or more.
    CCase::SetGammaW(gammaW);
  }

  void Load(const CZCmnFeature& f) {
    // Loads fill the case's array from index 0. Loads already there are overwritten in place, and
    // those beyond the number read stay as they are.
    auto* load = dynamic_cast<CSpKaju*>(NthShape(c_, SHAPE_LOAD, loads_++));
    if (!load) return;
    load->SetName(f.GetName());
    if (f.IsLoadDist()) {
      load->m_type = CSpKaju::TYPE_BUNPU;
      f.GetLoadDist(load->m_x1, load->m_x2, load->m_q1, load->m_q2);
    } else if (f.IsLoadConcent()) {
      load->m_type = CSpKaju::TYPE_SYUTYU;
      f.GetLoadConcent(load->m_x1, load->m_q1, load->m_angle);
      // The document knows a concentrated load's direction only as an angle, so the direction type
      // must be set to match it.
      load->m_dirType = CSpKaju::DIR_ANGLE;
    }
    bool m0, m1, m2;
    f.GetLoadModel(m0, m1, m2);
    load->m_bCase[0] = m0 ? 1 : 0;
    load->m_bCase[1] = m1 ? 1 : 0;
    load->m_bCase[2] = m2 ? 1 : 0;
    // Remembered for FitLoads, which needs the ground line and so cannot run here.
    readLoads_.push_back(load);
    ++result_.loadsRead;
  }

  void Sketch(const CZCmnFeature& f) {
    auto* sketch = dynamic_cast<CSpCartoon*>(NthShape(c_, SHAPE_SKETCH, sketches_++));
    if (!sketch) return;
    CString name;
    COLORREF colour;
    f.GetCartoon(name, colour);
    sketch->SetName(name);
    sketch->m_color = colour;
    if (f.IsCartoonCircle()) {
      sketch->m_type = CSpCartoon::TYPE_CIRCLE;
      double cx, cy, r;
      f.GetCartoonCircle(cx, cy, r);
      sketch->m_center = CDPoint(cx, cy);
      // The file gives the radius, the sketch keeps the diameter.
      sketch->m_diameter = IsSet(r) ? r * 2.0 : NO_VALUE;
    } else {
      sketch->m_type = CSpCartoon::TYPE_POLYLINE;
      Points(f, sketch, kTerrainPointLimit);
    }
  }

  void FitLoads() {
    if (kind_ == TerrainReadKind::Update) return;
    // The planned ground is preferred, but only if it has points. With an empty planned line and
    // an existing one of 20 points, the loads are fitted to the existing one.
    CSpTikei* ground = planned_ && planned_->GetSize() > 0 ? planned_ : existing_;
    if (!ground) return;
    for (CSpKaju* load : readLoads_) {
      if (load->IsShapeKaju(ground)) load->SetDrawingData(ground, 0.0, stage_);
    }
  }

  const CZCmnStructure& doc_;
  CCase& c_;
  TerrainReadKind kind_;
  int keepLoads_;
  int stage_;
  TerrainReadResult result_;
  // Ground lines owned by the case; null until their feature has been read, which also marks them
  // as still to be read.
  CSpTikei* planned_ = nullptr;
  CSpTikei* existing_ = nullptr;
  bool plannedPolygons_ = false;
  bool existingPolygons_ = false;
  bool slipRead_ = false;
  bool waterRead_ = false;
  int stratumLines_ = 0;
  int loads_ = 0;
  int sketches_ = 0;
  // Points at shapes in the case's load array, not owned here. Nothing may remove loads from that
  // array before FitLoads has run.
  std::vector<CSpKaju*> readLoads_;
};

// ---- Writing ----

void AddPoints(CZCmnFeature& f, CShape* s) {
  for (int i = 0; i < s->GetSize(); ++i) {
    CZCmnShape v;
    v.SetVertexXY(s->GetAt(i)->x, s->GetAt(i)->y);
    f.AddNewShape(v);
  }
}

bool HasPoints(CShape* s) { return s && s->GetSize() > 0; }

// Writes nothing for a missing or empty line. The kind decides which of the two ground features is
// made, and the read tells them apart by that alone.
void WriteGround(CCase& c, CZCmnStructure& doc, int kind, bool labels) {
  auto* ground = dynamic_cast<CSpTikei*>(c.GetShape(kind, 0));
  if (!HasPoints(ground)) return;
  CZCmnFeature f;
  if (kind == SHAPE_PLANNED_GROUND)
    f.SetGround(ground->GetName(), kBlack);
  else
    f.SetGroundHara(ground->GetName(), kBlack);
  for (int i = 0; i < ground->GetSize(); ++i) {
    CZCmnShape v;
    v.SetVertexXY(ground->GetAt(i)->x, ground->GetAt(i)->y);
    if (labels) v.SetText(ground->GetHataage(i));
    f.AddNewShape(v);
  }
  doc.AddNewFeature(f);
}

// Writes the polygons held by one ground line, tagged as belonging to the planned or the existing
// ground, so that the read can hang them on the same line again.
void WritePolygons(CCase& c, CZCmnStructure& doc, int kind) {
  auto* ground = dynamic_cast<CSpTikei*>(c.GetShape(kind, 0));
  CShapeArray* polygons = ground ? ground->GetPolyArray() : nullptr;
  if (!polygons) return;
  for (CShape* s : *polygons) {
    auto* poly = dynamic_cast<CSpTisoPoly*>(s);
    if (!poly) continue;
    const CTisoProp& p = *poly->GetPropPtr();
    CZCmnFeature f;
    if (kind == SHAPE_PLANNED_GROUND)
      f.SetStratumPolygon(poly->GetPropString(TISO_PROP_NAME), poly->GetPropString(TISO_PROP_SOIL_NAME), 0,
                          poly->GetPropColor());
    else
      f.SetStratumPolygonHara(poly->GetPropString(TISO_PROP_NAME), poly->GetPropString(TISO_PROP_SOIL_NAME), 0,
                              poly->GetPropColor());
    f.SetStratumProp(p.m_gammaT, p.m_gammaSat, p.m_c, p.m_phi, p.m_tauPTable.m_nValue, p.m_tauP, p.m_bNoPass == 1);
    AddPoints(f, poly);
    doc.AddNewFeature(f);
  }
}

void WriteSlipDialog(CSpSuberi* slip, CZCmnFeature& f) {
  for (int i = 0; i < slip->GetSize(); ++i) {
    CZCmnShape v;
    v.SetVertexXY(slip->GetAt(i)->x, slip->GetAt(i)->y);
    v.SetType(static_cast<int>(slip->GetStyle(i)), slip->GetStrengthType(i));
    // The centre is written once, on the first point, and only if that point has style 0 and all
    // three values are set. The read takes a centre from whichever point carries one.
    if (i == 0 && slip->GetStyle(0) == 0) {
      double cx, cy, r;
      slip->GetOR(&cx, &cy, &r);
      if (IsSet(cx) && IsSet(cy) && IsSet(r)) v.SetArc(cx, cy, r);
    }
    f.AddNewShape(v);
  }
}

// Writes the slip as the pieces left after fitting it to the active planned ground, each point
// with the arc it lies on, if there is one. The pieces' points follow one another in a single
// feature.
void WriteSlipDirect(CCase& c, CSpSuberi* slip, CZCmnFeature& f) {
  // The fitting works on a separate drawing object, and the unique_ptr frees it on every return.
  std::unique_ptr<CSpSuberiWork> work(slip->CreateDrawObj());
  auto* ground = dynamic_cast<CSpTikei*>(c.GetActiveShape(SHAPE_PLANNED_GROUND));
  if (!work || !ground) return;
  CShapeArray pieces;
  const int n = work->CorrectSlideObj(ground, &pieces, false);
  // Bounded both by the count returned and by the array's real size, so a count larger than the
  // array does not read past its end.
  for (int k = 0; k < n && k < pieces.GetSize(); ++k) {
    auto* piece = dynamic_cast<CSpSuberiWork*>(pieces.GetAt(k));
    if (!piece) continue;
    for (int j = 0; j < piece->GetSize(); ++j) {
      CZCmnShape v;
      v.SetVertexXY(piece->GetAt(j)->x, piece->GetAt(j)->y);
      v.SetType(static_cast<int>(slip->GetStyle(j)), slip->GetStrengthType(j));
      if (const CArc* arc = piece->GetArcFromPointIndex(j))
        v.SetArc(arc->m_center.x, arc->m_center.y, arc->m_radius, arc->m_start, arc->m_end);
      f.AddNewShape(v);
    }
  }
}

void WriteSlip(CCase& c, CZCmnStructure& doc, TerrainWriteKind kind, int stage) {
  auto* slip = dynamic_cast<CSpSuberi*>(c.GetShape(SHAPE_SLIP, 0));
  if (!HasPoints(slip)) return;
  if (kind == TerrainWriteKind::Direct && stage >= 3) return;
  CZCmnFeature f;
  f.SetSlide(slip->GetName(), kRed);
  if (kind == TerrainWriteKind::Dialog)
    WriteSlipDialog(slip, f);
  else
    WriteSlipDirect(c, slip, f);
  doc.AddNewFeature(f);
}

void WriteLoads(CCase& c, CZCmnStructure& doc) {
  CShapeArray* loads = c.GetSpArray(SHAPE_LOAD);
  auto* ground = c.GetShape(SHAPE_PLANNED_GROUND, 0);
  if (!loads) return;
  for (CShape* s : *loads) {
    auto* load = dynamic_cast<CSpKaju*>(s);
    if (!load || !load->IsValidSettings()) continue;
    CZCmnFeature f;
    f.SetLoad(load->GetName(), kGreen);
    // A load that is not distributed is written as concentrated. Its direction goes out as an
    // angle whatever way the case states it.
    if (load->IsBunpu())
      f.SetLoadDist(load->m_x1, load->m_x2, load->m_q1, load->m_q2);
    else
      f.SetLoadConcent(load->m_x1, load->m_q1, load->GetSyutyuAngle());
    f.SetLoadModel(load->m_bCase[0] != 0, load->m_bCase[1] != 0, load->m_bCase[2] != 0);
    // The outline is fitted on a copy, because SetDrawingData alters the load it is called on and
    // a write must leave the case as it was.
    std::unique_ptr<CShape> copy(load->Copy());
    if (auto* outline = dynamic_cast<CSpKaju*>(copy.get())) {
      // Without a planned ground shape the copy keeps the points it came with, and those are
      // written.
      if (ground) outline->SetDrawingData(ground, 0.0, -1);
      AddPoints(f, outline);
    }
    doc.AddNewFeature(f);
  }
}

void WriteSketches(CCase& c, CZCmnStructure& doc) {
  CShapeArray* sketches = c.GetSpArray(SHAPE_SKETCH);
  if (!sketches) return;
  for (CShape* s : *sketches) {
    auto* sketch = dynamic_cast<CSpCartoon*>(s);
    if (!sketch) continue;
    CZCmnFeature f;
    f.SetCartoon(sketch->GetName(), sketch->m_color);
    if (sketch->m_type == CSpCartoon::TYPE_POLYLINE) {
      f.SetCartoonLine();
      AddPoints(f, sketch);
    } else {
      const double d = sketch->m_diameter;
      // The reverse of the read: a diameter of 5.0 goes out as radius 2.5 and comes back as 5.0.
      // An unset diameter is passed on as NO_VALUE, since half of it would look like a real
      // radius.
      f.SetCartoonCircle(sketch->m_center.x, sketch->m_center.y, IsSet(d) ? d / 2.0 : NO_VALUE);
    }
    doc.AddNewFeature(f);
  }
}

}  // namespace

TerrainReadResult ApplyTerrainXml(const CZCmnStructure& doc, CCase& c, TerrainReadKind kind, int keepLoads,
                                  int stage) {
  // A new reader for each call, so shape counters begin at 0 and no flag is left over from an
  // earlier read.
  return TerrainReader(doc, c, kind, keepLoads, stage).Run();
}

void FinishTerrainRead(const CZCmnStructure& doc, CCase& c, TerrainReadKind kind, const TerrainReadResult& r) {
  // An update reads no terrain, so range, conditions and water weight stay as they are.
  if (kind == TerrainReadKind::Update) return;
  if (r.haraRead) c.SetEnableHaraTikei(1);
  if (c.IsAutoRange()) c.SetViewAutoRange();
  c.ChangeValidShape();
  if (kind == TerrainReadKind::Dialog) {
    CZCmnCondition cond;
    doc.GetCond(cond);
    c.SetQuake(cond.GetQuake());
    // Only values the conditions dialog allows are taken; any other leaves
    // the case's, and the user is told which were left.
    cond_limits::UnsetLog skipped;
    const double fsp = cond_limits::Held(cond.GetFsp(), cond_limits::kFs, cond_limits::PlannedFs(0));
    const double fspQuake = cond_limits::Held(cond.GetFspQ(), cond_limits::kFs, cond_limits::PlannedFs(1));
    const double kh = cond_limits::Held(cond.GetKh(), cond_limits::kKh, cond_limits::kKhUnset);
    if (IsSet(fsp)) c.SetPFs(fsp, 0);
    if (IsSet(fspQuake)) c.SetPFs(fspQuake, 1);
    if (IsSet(kh)) c.SetKh(kh);
    if (!skipped.Entries().empty()) {
      CString names;
      for (const cond_limits::Unset& u : skipped.Entries()) {
        if (!names.IsEmpty()) names += "、";
        names += u.name;
      }
      AfxMessageBox(CString("地形XMLファイルの次の条件は範囲外の値のため読み込みませんでした。\n　") + names +
                        "\n[安定計算の条件設定]で確認してください。",
                    MB_OK | MB_ICONWARNING);
    }
    if (cond.GetRRMethod() != 0) c.DefKouhouRR();
  }
  // Written as a negated >= so that a NaN is caught as well as a negative value; zero is kept.
  if (!(CCase::GetGammaW() >= 0)) CCase::SetGammaW(10.0);
}

// Works the value out without touching the case, for a caller that wants to know it before
// reading. It must keep to the rules of the read: loads and sketches ruled out by type, first
// water line only, same fallback.
double TerrainXmlGammaW(const CZCmnStructure& doc) {
  double gammaW = CCase::GetGammaW();
  for (int i = 0; i < doc.GetSizeFeature(); ++i) {
    const CZCmnFeature* f = doc.GetAtFeature(i);
    if (!f || f->GetFeatureType() == CZCmnFeature::kLoad || f->GetFeatureType() == CZCmnFeature::kCartoon ||
        !f->IsWater())
      continue;
    CString name;
    COLORREF colour;
    f->GetWater(name, colour, gammaW);
    break;
  }
  // A NaN fails the comparison too and gives 10.
  return gammaW >= 0 ? gammaW : 10.0;
}

// Fills the document in a fixed order: site, features, vertices, conditions. Moving a ground line
// behind its polygons would make the read drop those polygons.
void BuildTerrainXml(CCase& c, CZCmnStructure& doc, TerrainWriteKind kind, int stage) {
  doc.SetApp(GetAppTitleStr(), GetAppVersionStr(2), GetAppSubTitleStr(0));

  CZCmnJobSite site;
  site.SetSiteName(c.GetGenba());
  site.SetCaseName(c.GetName());
  site.SetSiteNote(c.GetBikou());
  for (int i = 0; i < CZCmnJobSite::kComments; ++i) site.SetComment(i, c.GetComment(i));
  site.SetSiteArea(c.GetAreaLeft(), c.GetAreaRight(), c.GetAreaBottom(), c.GetAreaTop());
  site.SetSiteGrid(c.GetGridPitchX(), c.GetGridPitchY(), c.GetLabelPitchX(), c.GetLabelPitchY());
  doc.SetSite(site);

  const bool labels = kind == TerrainWriteKind::Dialog;
  WriteGround(c, doc, SHAPE_PLANNED_GROUND, labels);
  // The existing ground line switches the existing terrain on when it is
  // read: it goes out only when the case uses it, so that a case comes back
  // as it was written.
  const bool existing = c.IsEnableHaraTikei() != 0;
  if (existing) WriteGround(c, doc, SHAPE_EXISTING_GROUND, labels);
  if (CShapeArray* lines = c.GetSpArray(SHAPE_STRATUM_LINE)) {
    for (CShape* line : *lines) {
      if (!HasPoints(line)) continue;
      CZCmnFeature f;
      f.SetStratumLine(line->GetName(), kBlack);
      AddPoints(f, line);
      doc.AddNewFeature(f);
    }
  }
  WritePolygons(c, doc, SHAPE_PLANNED_GROUND);
  if (existing) WritePolygons(c, doc, SHAPE_EXISTING_GROUND);
  WriteSlip(c, doc, kind, stage);
  if (CShape* water = c.GetShape(SHAPE_WATER, 0); HasPoints(water)) {
    CZCmnFeature f;
    f.SetWater(water->GetName(), kBlue, CCase::GetGammaW());
    AddPoints(f, water);
    doc.AddNewFeature(f);
  }
  WriteLoads(c, doc);
  WriteSketches(c, doc);
  // Until now the shapes hold only coordinates, while the read looks points up by vertex number.
  // This must therefore come after the last feature is added.
  doc.MakeVertex();

  // Written for both kinds, although only the dialog read takes the conditions back.
  CZCmnCondition cond;
  cond.SetQuake(c.IsQuake());
  cond.SetFsp(c.GetPFs(0));
  cond.SetFspQ(c.GetPFs(1));
  cond.SetKh(c.GetKh());
  doc.SetCond(cond);
}

}  // namespace xchg

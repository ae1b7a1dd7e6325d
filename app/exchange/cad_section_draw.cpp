// The redraw of the CAD export dialog and the drawers of the section layers:
// terrain, stratum boundaries, stratum polygons, slip surfaces, water lines,
// loads, tension cracks and sketches.
#include <cmath>
#include <memory>

#include "app/exchange/cad_export_dlg.h"
#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/section/crack.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/sketch.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/format.h"

namespace {

// Line-style rows in the order they are defined in every redraw.
struct CadStyleRow {
  const char* name;
  short type, width;
  COLORREF c1, c2;
};
// The row index is the index into m_lineStyles, which the drawers use as a literal: 0 staggered
// members, 1 arc radii, 2 terrain under construction, 3 unbuilt members, 4 dimensions. Reordering
// rows would silently swap their looks.
constexpr CadStyleRow kCadStyles[7] = {
    {"補強材(千鳥配置)", 2, 1, RGB(0, 0, 0), RGB(255, 255, 255)},
    {"円弧 R", 2, 1, RGB(255, 0, 255), RGB(255, 0, 255)},
    {"施工時", 1, 1, RGB(0, 0, 0), RGB(255, 255, 255)},
    {"補強材(未施工)", 2, 1, RGB(160, 160, 160), RGB(160, 160, 160)},
    {"寸法線", 0, 1, RGB(0, 200, 0), RGB(0, 200, 0)},
    {"枠線", 0, 4, RGB(255, 255, 0), RGB(255, 255, 0)},
    {"スライス情報", 0, 1, RGB(0, 0, 255), RGB(0, 0, 255)},
};

}  // namespace

// Adds the shape's points as one figure. The shape must not be null; callers test that, and those
// that need a minimum number of points check it too.
void CDv5ExportDlg::CadPolyline(CShape* s) {
  m_cad.BeginLine();
  for (int j = 0; j < s->GetSize(); ++j) m_cad.AddPoint(s->GetAt(j)->x, s->GetAt(j)->y);
  m_cad.EndFigure();
}

void CDv5ExportDlg::CadLine(double x1, double y1, double x2, double y2) {
  m_cad.BeginLine();
  m_cad.AddPoint(x1, y1);
  m_cad.AddPoint(x2, y2);
  m_cad.EndFigure();
}

// The stage and the case are tested first, so the stage 4 engine is touched only when both fit.
bool CDv5ExportDlg::Stage4DlgShown() { return m_nStage == 4 && m_pCase && m_pCase->GetStg4EnginePtr()->IsShowDlg(); }

// Works out the part of the ground the sheet covers, centred on the case's area. Half sizes are in
// drawing units: a paper width of 420 at 1:100 gives hw = 100 / 1000 * 420 / 2 = 21.
CDv5ExportDlg::Sheet CDv5ExportDlg::GetSheet() const {
  // Zeroes every field, so without a case the sheet is centred on the origin.
  Sheet s{};
  if (m_pCase) {
    s.L = m_pCase->GetAreaLeft();
    s.R = m_pCase->GetAreaRight();
    s.T = m_pCase->GetAreaTop();
    s.B = m_pCase->GetAreaBottom();
  }
  s.cx = (s.L + s.R) / 2;
  s.cy = (s.T + s.B) / 2;
  // m_nPaper has to be a valid index here; OnSelchangePaper replaces a missing selection for that
  // reason.
  const CadPaper& paper = CadPapers()[static_cast<size_t>(m_nPaper)];
  const double d = kScales[m_nScale];
  s.hw = d / 1000 * paper.width / 2;
  s.hh = d / 1000 * paper.height / 2;
  s.top = s.cy + s.hh - 2;
  s.f = TextFactor();
  return s;
}

// Rebuilds the drawing from nothing: sheet and view, then layers and line styles, then the figures
// of each enabled layer. The definitions come first because the drawers refer to layers and styles
// by number.
void CDv5ExportDlg::DrawSection(bool fit) {
  CZ_Dv5Gen6& cad = m_cad;
  const Sheet s = GetSheet();
  const CadPaper& paper = CadPapers()[static_cast<size_t>(m_nPaper)];
  cad.ClearDrawing();
  cad.SetPaper(static_cast<short>(m_nPaper), 1, 10.0, 0, 0);
  // Places the centre of the paper on the centre of the case's area.
  cad.SetView(1, paper.width / 2, paper.height / 2, s.cx, s.cy);
  cad.SetScale(static_cast<short>(kScales[m_nScale]));
  // All layers are defined, including those switched off, so that the layer numbers stay equal to
  // the table rows.
  for (int i = 0; i < kLayers; ++i) cad.DefineLayer(static_cast<short>(i), kLayerTable[i].cadName, kLayerTable[i].cadName);
  cad.EndLayerDefinition();
  for (int i = 0; i < 7; ++i)
    m_lineStyles[i] = cad.DefineLineStyle(kCadStyles[i].name, kCadStyles[i].type, kCadStyles[i].width,
                                          static_cast<long>(kCadStyles[i].c1), static_cast<long>(kCadStyles[i].c2));
  for (int i = 0; i < kLayers; ++i) cad.SetLayerProperty(static_cast<short>(i), kLayerTable[i].property);
  // Without a case the drawing keeps its sheet and definitions but gets no figures, which lets the
  // drawers use m_pCase without testing it.
  if (m_pCase) {
    using Drawer = void (CDv5ExportDlg::*)();
    // Entries line up with kLayerTable. The first three are null because DrawTikei takes arguments
    // and is called directly for them; a null entry at any higher index would be called and crash.
    static constexpr Drawer kDrawers[kLayers] = {
        nullptr, nullptr, nullptr, &CDv5ExportDlg::DrawTisoPolygon, &CDv5ExportDlg::DrawSuberiLayer,
        &CDv5ExportDlg::DrawSuii, &CDv5ExportDlg::DrawKaju, &CDv5ExportDlg::DrawKiretu, &CDv5ExportDlg::DrawCartoon,
        &CDv5ExportDlg::DrawHokyozai, &CDv5ExportDlg::DrawHokyozaiText, &CDv5ExportDlg::DrawNorimen,
        &CDv5ExportDlg::DrawNorimenText, &CDv5ExportDlg::DrawArcArea, &CDv5ExportDlg::DrawAsiba,
        &CDv5ExportDlg::DrawSlice, &CDv5ExportDlg::DrawSliceInfo, &CDv5ExportDlg::DrawTitle,
        &CDv5ExportDlg::DrawResultList, &CDv5ExportDlg::DrawDositu, &CDv5ExportDlg::DrawDLLine,
        &CDv5ExportDlg::DrawGreid, &CDv5ExportDlg::DrawPaper};
    for (int i = 0; i < kLayers; ++i) {
      if (m_layers[i] != 1) continue;
      // For these three layers the layer number is also the number of the shape array to draw.
      if (i <= 2) DrawTikei(i, i);
      else (this->*kDrawers[i])();
    }
  }
  // Done last, when the figures exist, and only if the caller asked for a new layout.
  if (fit) cad.UpdateLayout();
}

void CDv5ExportDlg::DrawTikei(int layer, int kind) {
  m_cad.SetLayer(static_cast<short>(layer));
  m_cad.SetLineStyle(-1);
  CShapeArray* a = m_pCase->GetSpArray(kind);
  for (int i = 0; a && i < a->GetSize(); ++i)
    if (CShape* s = a->GetAt(i)) CadPolyline(s);
}

// With the stage 4 dialog shown, first draws the backed-up terrain and labels the selected step's
// level; after that come the stratum polygons of the terrain arrays.
void CDv5ExportDlg::DrawTisoPolygon() {
  const double f = TextFactor();
  const bool shown = Stage4DlgShown();
  if (shown) {
    CStg4Engine* e = m_pCase->GetStg4EnginePtr();
    m_cad.SetLayer(3);
    m_cad.SetLineStyle(m_lineStyles[2]);
    if (CSpTikei* t = e->GetTikeiBackup()) CadPolyline(t);
    CStg4DanInfo* dan = e->GetSelDanInfoPtr();
    // NO_VALUE also stands for a missing step, so past the test below dan is known to be non-null.
    const double h = dan ? dan->Hyoukou : NO_VALUE;
    CShape* plan = m_pCase->GetShape(1, 0);
    if (h != NO_VALUE && plan) {
      int first = -1, last = -1;
      for (int j = 0; j < plan->GetSize(); ++j) {
        // Compares heights with a tolerance and remembers the first and the last match. For
        // heights 10, 12, 12, 15 and a level of 12, first is 1 and last is 2, and the label is
        // centred between them; a single match leaves last at -1 and gives no label.
        if (std::fabs(plan->GetAt(j)->y - h) >= 1e-6) continue;
        if (first < 0) first = j;
        else last = j;
      }
      if (first >= 0 && last >= 0) {
        const CDPoint p1 = *plan->GetAt(first), p2 = *plan->GetAt(last);
        const double fs = dan->MinFs;
        // The safety factor is left out of the label when it is zero or negative.
        const CString t = fs <= 0 ? Format("H=%.3lf", h) : Format("H=%.3lf Fs=%.3lf", h, fs);
        m_cad.Text(t, (p1.x + p2.x) / 2, p1.y, 5 * f, 5 * f, 0, 0, 14);
        m_cad.EndFigure();
      }
    }
  }
  for (int kind : {0, 1}) {
    CShapeArray* a = m_pCase->GetSpArray(kind);
    if (!a) break;
    // The polygons of array 0 are drawn only in stage 0 or in stage 4 without its dialog; in the
    // other situations just those of array 1 appear.
    if (kind == 0 && ((m_nStage >= 1 && m_nStage <= 3) || shown)) continue;
    m_cad.SetLayer(3);
    m_cad.SetLineStyle(-1);
    for (int i = 0; i < a->GetSize(); ++i) {
      // Only terrain shapes carry polygons; others yield null and are skipped.
      auto* t = dynamic_cast<CSpTikei*>(a->GetAt(i));
      CShapeArray* polys = t ? t->GetPolyArray() : nullptr;
      for (int k = 0; polys && k < polys->GetSize(); ++k)
        if (CShape* p = polys->GetAt(k)) CadPolyline(p);
    }
  }
}

void CDv5ExportDlg::DrawSuberiLayer() {
  m_cad.SetLayer(4);
  m_cad.SetLineStyle(-1);
  // Draws the search results listed by an engine, provided its key asks for them.
  const auto drawListed = [this](CRepEngine* eng) {
    if (!eng || !eng->GetRepKey() || !eng->GetRepKey()->m_bDrawListed) return;
    CPtrArray* list = eng->GetSerial(false);
    for (int i = 0; list && i < list->GetSize(); ++i) {
      CRepPoint* p = eng->GetSerialAt(i);
      CSpSuberiWork* w = p ? p->GetSlide() : nullptr;
      if (!w) continue;
      // The converted slip surface is a temporary owned here and freed after drawing. DrawSuberi
      // accepts null, so the result needs no test.
      std::unique_ptr<CSpSuberi> slip(w->TransSpSlide(static_cast<UINT>(-1)));
      DrawSuberi(slip.get(), true);
    }
  };
  switch (m_nStage) {
    case 0:
      DrawSuberi(dynamic_cast<CSpSuberi*>(m_pCase->GetShape(3, 0)), false);
      break;
    case 1:
    case 2:
      if (m_pCase->IsRepeatCase()) {
        // Stage 2 shows the same three surfaces as stage 1 but not the listed search results.
        if (m_nStage == 1) drawListed(m_pCase->GetStg1RepEng());
        for (int k = 0; k < 3; ++k) DrawSuberi(m_pCase->GetSuberiST1(k), true);
      } else {
        DrawSuberi(dynamic_cast<CSpSuberi*>(m_pCase->GetShape(3, 0)), false);
      }
      break;
    case 3:
      drawListed(m_pCase->GetStg3RepEng());
      // This method type has two surfaces, in slots 4 and 5, in place of the single one in slot 3.
      if (m_pCase->GetKohoType() == 3) {
        DrawSuberi(m_pCase->GetSuberiST3(4), true);
        DrawSuberi(m_pCase->GetSuberiST3(5), true);
      } else {
        DrawSuberi(m_pCase->GetSuberiST3(3), true);
      }
      break;
    case 4:
      if (Stage4DlgShown()) {
        CStg4DanInfo* dan = m_pCase->GetStg4EnginePtr()->GetSelDanInfoPtr();
        // Without a selected step, or if its surface is of another type, w is null and the layer
        // stays empty.
        if (auto* w = dan ? dynamic_cast<CSpSuberiWork*>(dan->MinSlip) : nullptr) {
          std::unique_ptr<CSpSuberi> slip(w->TransSpSlide(static_cast<UINT>(-1)));
          DrawSuberi(slip.get(), true);
        }
      }
      break;
    default:
      break;
  }
}

// A registered surface made only of lines is drawn directly, with near-duplicate points trimmed.
// Anything else is turned into a drawing object, corrected against the active terrain into pieces,
// and drawn piece by piece as polylines and arcs.
void CDv5ExportDlg::DrawSuberi(CSpSuberi* slip, bool registered) {
  if (!slip) return;
  if (registered && slip->IsAllLine()) {
    std::unique_ptr<CSpSuberi> trimmed(slip->CopySuberiAndTrimSameGroup(0.00005));
    if (trimmed) CadPolyline(trimmed.get());
    return;
  }
  std::unique_ptr<CSpSuberiWork> obj(slip->CreateDrawObj());
  auto* terrain = dynamic_cast<CSpTikei*>(m_pCase->GetActiveShape(1));
  // The correction needs the terrain, so without one these surfaces are not drawn.
  if (!obj || !terrain) return;
  CShapeArray pieces;
  obj->CorrectSlideObj(terrain, &pieces, false);
  for (int p = 0; p < pieces.GetSize(); ++p) {
    auto* piece = dynamic_cast<CSpSuberiWork*>(pieces.GetAt(p));
    if (!piece) continue;
    // Tracks the open figure: 0 nothing drawn yet, 1 a polyline is open, 2 an arc was drawn last.
    // A point without an arc begins a polyline unless one is already open.
    int state = 0;
    for (int i = 0; i < piece->GetSize(); ++i) {
      // Reset at each point, because the radius lines of an earlier arc leave their own style
      // selected.
      m_cad.SetLineStyle(-1);
      const CDPoint v = *piece->GetAt(i);
      CArc* arc = piece->GetArcFromPointIndex(i);
      if (!arc) {
        if (state == 2) m_cad.EndFigure();
        if (state == 0 || state == 2) m_cad.BeginLine();
        m_cad.AddPoint(v.x, v.y);
        state = 1;
        continue;
      }
      // The arc's point is added to the open polyline before it is closed, so the straight part
      // reaches the arc without a gap.
      if (state == 1) {
        m_cad.AddPoint(v.x, v.y);
        m_cad.EndFigure();
      }
      state = 2;
      m_cad.Arc(arc->m_center.x, arc->m_center.y, arc->m_radius, arc->m_start, arc->m_end);
      m_cad.EndFigure();
      // The two radii, from the centre to either end of the arc, use the radius style.
      m_cad.SetLineStyle(m_lineStyles[1]);
      const CDPoint a = arc->GetStart(), b = arc->GetEnd();
      CadLine(arc->m_center.x, arc->m_center.y, a.x, a.y);
      CadLine(arc->m_center.x, arc->m_center.y, b.x, b.y);
    }
    // Closes a polyline that runs to the end of the piece; after an arc the figure is already
    // ended.
    if (state == 1) m_cad.EndFigure();
  }
  // Frees the pieces, so it has to stay after the loop that uses them by pointer.
  pieces.DeleteAll();
}

void CDv5ExportDlg::DrawSuii() {
  m_cad.SetLayer(5);
  m_cad.SetLineStyle(-1);
  CShapeArray* a = m_pCase->GetSpArray(4);
  for (int i = 0; a && i < a->GetSize(); ++i)
    if (CShape* s = a->GetAt(i); s && s->GetSize() > 1) CadPolyline(s);
}

// Distributed loads become an outline 1.0 high with vertical ticks, concentrated ones a short
// leader at the load point. Both stand on the active terrain, so without it nothing is drawn.
void CDv5ExportDlg::DrawKaju() {
  m_cad.SetLayer(6);
  m_cad.SetLineStyle(-1);
  CShapeArray* a = m_pCase->GetSpArray(5);
  CShape* terrain = m_pCase->GetActiveShape(1);
  for (int i = 0; a && terrain && i < a->GetSize(); ++i) {
    auto* load = dynamic_cast<CSpKaju*>(a->GetAt(i));
    if (!load || !load->IsValidSettings()) continue;
    if (load->IsBunpu()) {
      // SetDrawingData reshapes the load to the terrain, so it is applied to a copy and the case's
      // own load stays as it was.
      std::unique_ptr<CShape> copyShape(load->Copy());
      if (auto* copy = dynamic_cast<CSpKaju*>(copyShape.get())) {
        copy->SetDrawingData(terrain, 0.0, -1);
        const int n = copy->GetSize();
        if (n > 0) {
          m_cad.BeginLine();
          // The outline starts on the ground, follows the points raised by 1.0 and returns to the
          // ground. Points (0, 5) and (4, 5) give (0, 5), (0, 6), (4, 6), (4, 5).
          m_cad.AddPoint(copy->GetAt(0)->x, copy->GetAt(0)->y);
          for (int j = 0; j < n; ++j) m_cad.AddPoint(copy->GetAt(j)->x, copy->GetAt(j)->y + 1.0);
          m_cad.AddPoint(copy->GetAt(n - 1)->x, copy->GetAt(n - 1)->y);
          m_cad.EndFigure();
        }
      }
      double x1 = load->m_x1, x2 = load->m_x2;
      // The ends may be entered in either order; only the local copies are swapped.
      if (x1 > x2) std::swap(x1, x2);
      // Ticks lie strictly inside the load, as the outline already draws its ends: from 2 to 5
      // they stand at 3 and 4.
      for (double x = x1 + 1.0; x < x2; x += 1.0) {
        const double y = terrain->GetY(x);
        // Where the terrain has no height at x, the tick is left out.
        if (y != NO_VALUE) CadLine(x, y, x, y + 1.0);
      }
    } else {
      // The position of a concentrated load may be in either field; the first is preferred when
      // set.
      const double x = load->m_x1 != NO_VALUE ? load->m_x1 : load->m_x2;
      const double y = terrain->GetY(x);
      // The load's angle is measured from the vertical, the leader's from the horizontal. An angle
      // of 0 gives 90 degrees, a leader straight up from the ground; 30 gives 60 degrees, which
      // leans towards larger x.
      const double a = (90.0 - load->GetSyutyuAngle()) / 180 * 3.1415926536;
      m_cad.BeginLeader("", 15.0, 15.0, 0);
      m_cad.AddPoint(x, y);
      m_cad.AddPoint(x + std::cos(a), y + std::sin(a));
      m_cad.EndFigure();
    }
  }
}

void CDv5ExportDlg::DrawKiretu() {
  m_cad.SetLayer(7);
  m_cad.SetLineStyle(-1);
  CShapeArray* a = m_pCase->GetSpArray(6);
  for (int i = 0; a && i < a->GetSize(); ++i) {
    auto* k = dynamic_cast<CSpKiretu*>(a->GetAt(i));
    // Cracks with incomplete settings are skipped.
    if (k && k->IsValidSetting()) CadLine(k->m_top.x, k->m_top.y, k->m_bottom.x, k->m_bottom.y);
  }
}

void CDv5ExportDlg::DrawCartoon() {
  m_cad.SetLayer(8);
  m_cad.SetLineStyle(-1);
  CShapeArray* a = m_pCase->GetSpArray(99);
  // Counts only the sketches actually drawn, so the style names run on without gaps.
  int n = 0;
  for (int i = 0; a && i < a->GetSize(); ++i) {
    auto* c = dynamic_cast<CSpCartoon*>(a->GetAt(i));
    if (!c) continue;
    // Each sketch has its own colour and therefore defines its own style. The name takes n by
    // reference, so this must run before n is raised; otherwise numbering would start at 1.
    const auto style = [&] {
      m_cad.SetLineStyle(m_cad.DefineLineStyle(Format("ポンチ絵%d", n), 0, 1, static_cast<long>(c->m_color),
                                               static_cast<long>(c->m_color)));
    };
    if (c->m_type == CSpCartoon::TYPE_POLYLINE) {
      if (c->GetSize() < 1) continue;
      style();
      m_cad.BeginLine();
      // Invalid points are dropped and their neighbours joined, without breaking the line.
      for (int j = 0; j < c->GetSize(); ++j)
        if (c->GetAt(j)->IsValidPoint()) m_cad.AddPoint(c->GetAt(j)->x, c->GetAt(j)->y);
      m_cad.EndFigure();
      ++n;
    } else if (c->m_center.x != NO_VALUE && c->m_center.y != NO_VALUE && c->m_diameter != NO_VALUE) {
      style();
      // The sketch stores a diameter and the drawing takes a radius: 3.0 is passed as 1.5.
      m_cad.Circle(c->m_center.x, c->m_center.y, c->m_diameter / 2);
      m_cad.EndFigure();
      ++n;
    }
  }
}

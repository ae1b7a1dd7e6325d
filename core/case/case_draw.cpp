// Drawing of a design case: the cross-section layer by layer for a stage, the
// temporary objects of the stage dialogs, the grid with its labels, the
// slice information of the current slip surface and the table of soil
// constants; and the repair of the grid settings.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/case/show_info.h"
#include "core/case/view_labels.h"
#include "core/case/slice_info_surface.h"
#include "core/geometry/arc.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stages/slip_labels.h"
#include "core/stages/condition_limits.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stability/slice_list.h"
#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"

namespace {

// The grid and label pitches as the grid dialog keeps them.
constexpr cond_limits::Range kGridPitch = {0.1, 9999.9, 0.1};

CSpTikei* GroundOf(CShape* s) { return dynamic_cast<CSpTikei*>(s); }

bool HasPolygons(CSpTikei* ground) {
  return ground && ground->GetPolyArray() && ground->GetPolyArray()->GetSize() > 0;
}

// Grid and label values run from the first multiple of the pitch at or after
// the start. A pitch that is not positive gives no value at all.
double FirstMultiple(double start, double pitch) {
  double v = RoundAnyValue(start, pitch);
  if (v < start) v += pitch;
  return v;
}

// Every grid or label value of one axis, from the first multiple of the
// pitch at or after start while within(v) holds. Bounded so that a pitch
// tiny against the range cannot hang the drawing.
template <class Within, class Fn>
void ForEachGridValue(double start, double pitch, Within within, Fn fn) {
  if (!(pitch > 0)) return;
  constexpr int kMaxLines = 100000;
  double v = FirstMultiple(start, pitch);
  for (int i = 0; i < kMaxLines && within(v); ++i, v += pitch) fn(v);
}

CPoint Device(const ViewInf* view, double x, double y) {
  CDPoint p(x, y);
  return view->LPtoDP(&p);
}

}  // namespace

// ---- The cross-section ----

void CCase::Draw(ViewInf* view, int stage, int mode) {
  if (!view) return;
  if (mode == 1) DrawGrid(view);
  UpdateKajuDrawing(stage);
  // What is told and drawn from here on is the section's own (the values of
  // the search meshes keep off it); the grid above is not.
  CSectionLinesMark section(view->m_pDC);

  const bool hilight = CShape::GetShowHilight() != 0;
  const bool stage4Dialog = m_stg4.IsShowDlg() != 0;
  CSpTikei* planned = GroundOf(GetActiveShape(SHAPE_PLANNED_GROUND));
  // The labels of the drawing (strata names, slip letters) keep off the
  // water line and the slip surfaces, drawn after the names, and off the
  // ground lines and the strata's outlines.
  if (view->m_pDC) {
    auto keepOff = [&](CShape* shape, bool closed) {
      if (!shape || shape->GetSize() < 2) return;
      std::vector<CPoint> points;
      for (int i = 0; i < shape->GetSize(); ++i) points.push_back(view->LPtoDP(shape->GetAt(i)));
      if (closed) points.push_back(points.front());
      AddViewLabelLine(view->m_pDC, points);
    };
    for (CShape* water : m_shapes[SHAPE_WATER]) keepOff(water, false);
    // The registered slip surfaces and those after reinforcement, drawn
    // over the section in the figures that show them, along their arcs (a
    // chord between two vertices of an arc passes well above its bottom).
    // The stage-3 figures draw the check surfaces after reinforcement, not
    // the registered ones: those are no lines to keep off there (the
    // members' numbers stood metres from their members, clear of three
    // arcs that were not drawn).
    // A device unit further off: the arc as drawn may lie a unit off the chords.
    auto keepOffSlip = [&](CSpSuberi* slip) { AddViewLabelLine(view->m_pDC, SlipOutline(view, slip), 1); };
    // A circle's radii to its ends as well, which the figures draw dotted
    // from its centre after the members' numbers: two device units further
    // off, so that they count as no line of the section's own (a search
    // mesh's values may stand over them).
    auto keepOffRadii = [&](CSpSuberi* slip) {
      if (!slip || slip->GetSize() < 2) return;
      const double x = (slip->GetAt(0)->x + slip->GetAt(slip->GetSize() - 1)->x) / 2;
      const std::unique_ptr<CArc> arc(slip->GetArc(x));
      if (!arc) return;
      CDPoint start = arc->GetStart(), centre = arc->m_center, end = arc->GetEnd();
      AddViewLabelLine(view->m_pDC, {view->LPtoDP(&start), view->LPtoDP(&centre), view->LPtoDP(&end)},
                       kRadiiMargin);
    };
    // The registered slips are drawn with their radii as well (the members'
    // numbers stood on them).
    if (stage != 3)
      for (int i = 0; i < 3; ++i) {
        keepOffSlip(m_stg1.GetEnkoABC(i));
        keepOffRadii(m_stg1.GetEnkoABC(i));
      }
    for (int kind = 3; kind <= 5; ++kind) {
      keepOffSlip(GetSuberiST3(kind));
      if (stage >= 3) keepOffRadii(GetSuberiST3(kind));
    }
    // While a search's result list is open its mesh draws the registered
    // surfaces of the stage's search too (CRepMesh::DrawArc), in the view
    // and in the figures printed or written from the list.
    if (CRepMesh::IsDrawEnko()) {
      CRepEngine* search = stage == 3 ? GetStg3RepEng() : stage == 4 ? GetStg4RepEng() : GetStg1RepEng();
      if (const CRepMesh* mesh = search ? search->GetResultMesh() : nullptr)
        for (int iy = 0; iy < mesh->GetSizeY(); ++iy)
          for (int ix = 0; ix < mesh->GetSizeX(); ++ix) {
            const CRepPoint* node = mesh->GetRepPoint(ix, iy);
            for (int i = 0; node && i < node->GetChildSize(); ++i) {
              const CRepPoint* child = node->GetChild(i);
              if (!child || !child->GetSlide() || child->GetABC() == -1) continue;
              const std::unique_ptr<CSpSuberi> slip(child->GetSlide()->TransSpSlide(0xFFFFFFFF));
              keepOffSlip(slip.get());
            }
          }
    }
    // Stage 4 draws the least safe slip of the step shown and the
    // representative slip (a printed step's own) over the section.
    if (stage == 4) {
      if (const CStg4DanInfo* step = m_stg4.GetSelDanInfoPtr(); step && step->MinSlip) {
        if (auto* work = dynamic_cast<CSpSuberiWork*>(step->MinSlip)) {
          const std::unique_ptr<CSpSuberi> slip(work->TransSpSlide(0xFFFFFFFF));
          keepOffSlip(slip.get());
        } else {
          keepOffSlip(dynamic_cast<CSpSuberi*>(step->MinSlip));
        }
      }
      keepOffSlip(GetSuberiRep());
    }
    // The members of the arrangements the stage's figures draw over the
    // section (the names stood across them, and a member's end inside a
    // name left its number no place), and beyond each member's end, where
    // its number goes, a text height of its line kept half a text height
    // clear (a name right beside an end left the number no place there).
    if (stage >= 2) {
      const int height = 12 * view->GetFontMultiple();
      for (const int selector : {2, 3, 4}) {
        const CHokyoPattern* pattern = GetHkPattern(selector);
        if (!pattern || (selector == 4 && stage != 4) || (selector == 2 && pattern == GetHkPattern(3))) continue;
        for (int i = 0; i < pattern->GetSize(); ++i) {
          const CHokyozai* row = pattern->GetHokyozaiPtr(i);
          if (!row) continue;
          CDPoint head = row->GetYotyoTopPoint(), end = row->GetBottomPoint();
          if (!head.IsValidPoint() || !end.IsValidPoint()) continue;
          const CPoint from = view->LPtoDP(&head), to = view->LPtoDP(&end);
          AddViewLabelLine(view->m_pDC, {from, to});
          const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
          if (len <= 0) continue;
          const CPoint beyond(to.x + static_cast<int>(std::lround(dx / len * height)),
                              to.y + static_cast<int>(std::lround(dy / len * height)));
          AddViewLabelLine(view->m_pDC, {to, beyond}, height / 2);
        }
      }
    }
    for (int kind : {SHAPE_PLANNED_GROUND, SHAPE_EXISTING_GROUND})
      for (CShape* line : m_shapes[kind]) {
        keepOff(line, false);
        if (CSpTikei* ground = GroundOf(line); ground && ground->GetPolyArray())
          for (CShape* stratum : *ground->GetPolyArray()) keepOff(stratum, true);
      }
  }
  for (int kind = 0; kind < SHAPE_KINDS; ++kind) {
    CShapeArray& shapes = m_shapes[kind];
    const bool highlighted = kind == m_curShapeKind && hilight;
    int last = mode;
    switch (kind) {
      case SHAPE_EXISTING_GROUND:
        if (!m_enableHaraTikei) continue;
        if (stage >= 1 && stage <= 3) continue;
        if (stage == 4 && stage4Dialog) continue;
        break;
      case SHAPE_PLANNED_GROUND:
        // Beside the existing ground the planned ground is only outlined.
        if (!highlighted && m_enableHaraTikei && (stage == 0 || (stage == 4 && !stage4Dialog))) {
          if (shapes.GetSize() > 0)
            if (CSpTikei* first = GroundOf(shapes.GetAt(0))) first->DrawHasen(view);
          continue;
        }
        break;
      case SHAPE_STRATUM_LINE:
        if (HasPolygons(planned) && !hilight) continue;
        break;
      case SHAPE_SLIP:
        if (stage == 3 || stage == 4) continue;
        if (IsRepeatCase() && stage != 0 && !highlighted) continue;
        if (!hilight) CSpSuberi::SetTopograph(planned);
        last = 1;
        break;
      case SHAPE_LOAD: {
        if (stage == 0 && m_drawKaju == -1) {
          last = 1;
          break;
        }
        int selector;
        if (stage == 4)
          selector = m_stg4.GetKasetu() ? 3 : 0;
        else if (IsKasetu())
          selector = 3;
        else if (m_drawKaju != -1)
          selector = m_drawKaju;
        else
          selector = IsQuake() ? 2 : 0;
        CShapeArray loads(0);
        GetKajuShapeArray(loads, selector);
        loads.Draw(view, highlighted, m_curPointId1, m_curPointId2, 1);
        loads.RemoveAll();
        continue;
      }
      default:
        break;
    }
    shapes.Draw(view, highlighted, m_curPointId1, m_curPointId2, last);
  }

  m_sketches.Draw(view, m_curShapeKind == SHAPE_SKETCH && hilight, m_curPointId1, m_curPointId2, mode);
  DrawTemporary(view);
  CSpSuberi::SetTopograph(nullptr);
}

void CCase::DrawTemporary(ViewInf* view) {
  if (!view || !view->m_pDC) return;
  CDC* dc = view->m_pDC;
  if (m_tmpShape) {
    CPen pen(PS_SOLID, 1, RGB(255, 128, 0));
    CPen* oldPen = dc->SelectObject(&pen);
    m_tmpShape->Draw(view, 1, -1, -1, 1);
    dc->SelectObject(oldPen);
  }
  if (m_tmpSimpleShape) {
    CPen pen(PS_SOLID, 3, RGB(128, 128, 128));
    CPen* oldPen = dc->SelectObject(&pen);
    m_tmpSimpleShape->DrawSimpleShape(view);
    dc->SelectObject(oldPen);
  }
  if (m_tmpPoint && m_tmpPoint->IsValidPoint()) {
    CPen pen(PS_SOLID, 2, m_tmpPointColor);
    CBrush brush(m_tmpPointColor);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    const CPoint p = view->LPtoDP(m_tmpPoint);
    dc->Ellipse(p.x - 4, p.y - 4, p.x + 4, p.y + 4);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
  }
  if (m_tmpPointSet) {
    CPen pen(PS_SOLID, 1, m_tmpPointSetColor);
    CBrush brush(m_tmpPointSetColor);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    for (int i = 0; i < m_tmpPointSet->GetSize(); ++i) {
      const CDPoint* v = m_tmpPointSet->GetAt(i);
      if (!v || !v->IsValidPoint()) continue;
      const CPoint p = view->LPtoDP(v);
      dc->Ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
    }
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
  }
}

// ---- Grid ----

void CCase::DrawGrid(ViewInf* view) {
  if (m_gridStyle == 0 || !view || !view->m_pDC) return;
  CDC* dc = view->m_pDC;
  const bool printing = view->IsPrinting();
  const bool full = m_gridStyle == 2;  // full grid lines, else ticks outside the frame
  const double left = view->m_left;
  const double right = view->m_right;
  const double top = view->m_top;
  const double bottom = view->m_bottom;

  dc->SetBkMode(TRANSPARENT);
  const COLORREF color = printing ? RGB(64, 64, 64) : RGB(200, 200, 200);
  CPen solid(PS_SOLID, 1, color);
  CPen dotted(PS_DOT, 1, color);
  CPen* oldPen = dc->SelectObject(full ? &dotted : &solid);

  ForEachGridValue(left, m_gridPitchX, [&](double x) { return x <= right; }, [&](double x) {
    dc->MoveTo(Device(view, x, bottom));
    dc->LineTo(Device(view, x, full ? top : bottom - 0.5));
  });
  ForEachGridValue(bottom, m_gridPitchY, [&](double y) { return y <= top; }, [&](double y) {
    dc->MoveTo(Device(view, left, y));
    dc->LineTo(Device(view, full ? right : left - 0.5, y));
  });

  dc->SelectObject(&solid);
  CBrush* oldBrush = static_cast<CBrush*>(dc->SelectStockObject(HOLLOW_BRUSH));
  if (full) {
    const CPoint a = Device(view, left, top);
    const CPoint b = Device(view, right, bottom);
    dc->Rectangle(a.x, a.y, b.x + 1, b.y + 1);
  } else {
    dc->MoveTo(Device(view, right, bottom));
    dc->LineTo(Device(view, left, bottom));
    dc->LineTo(Device(view, left, top));
  }

  // Labels: one decimal as soon as either label pitch has a fraction.
  const int m = view->GetFontMultiple();
  const bool fraction =
      RoundValue(m_labelPitchX, 0) != m_labelPitchX || RoundValue(m_labelPitchY, 0) != m_labelPitchY;
  const char* format = fraction ? "%6.1lf" : "%4.0lf";
  auto makeFont = [&](CFont& font, int escapement) {
    font.CreateFont(12 * m, 6 * m, escapement, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0,
                    "ＭＳ ゴシック");
  };
  CFont turned;
  CFont upright;
  makeFont(turned, printing ? 2700 : 900);
  makeFont(upright, 0);
  const UINT oldAlign = dc->SetTextAlign(TA_RIGHT);
  const int offset = 6 * m;

  CFont* oldFont = dc->SelectObject(&turned);
  // On paper the turned labels read downward, so they start at their point
  // below the frame: aligned right they would run back up over the frame's
  // bottom line and its ticks.
  if (printing) dc->SetTextAlign(TA_LEFT);
  // Where each label's digits stand, down the page (y grows downward).
  const int down = view->m_bPrint ? -1 : 1;
  std::vector<CRect> turnedDigits;
  ForEachGridValue(left, m_labelPitchX, [&](double x) { return x < right + 0.001; }, [&](double x) {
    CPoint p = Device(view, x, bottom - 0.5);
    p.x += printing ? offset : -offset;
    const CString label = Format(format, x);
    dc->TextOut(p.x, p.y, label);
    // The labels of the drawing (member numbers, names, letters) keep off it.
    KeepViewLabel(view, dc, p, label, true);
    // A quarter turn: its tops to the right on paper (reading down from the
    // point, the spaces it starts with first), to the left on the screen
    // (reading up to it).
    CString digits = label;
    const CSize full = dc->GetTextExtent(label), size = dc->GetTextExtent(digits.TrimLeft());
    const int from = p.y * down + (printing ? full.cx - size.cx : 0);
    turnedDigits.emplace_back(printing ? p.x - size.cy : p.x, from, printing ? p.x : p.x + size.cy, from + size.cx);
  });
  dc->SelectObject(&upright);
  dc->SetTextAlign(TA_RIGHT);
  ForEachGridValue(bottom, m_labelPitchY, [&](double y) { return y < top + 0.001; }, [&](double y) {
    CPoint p = Device(view, left - 0.5, y);
    p.y += printing ? offset : -offset;
    const CString label = Format(format, y);
    // Aligned right: the spaces it starts with stand left of its digits.
    CString digits = label;
    digits.TrimLeft();
    // On a small drawing the lowest one runs into the first label along the
    // bottom at the frame's corner: left out there, it read as one number.
    const CSize size = dc->GetTextExtent(digits);
    const CRect box(p.x - size.cx, p.y * down, p.x, p.y * down + size.cy);
    for (const CRect& turned : turnedDigits)
      if (box.left < turned.right && turned.left < box.right && box.top < turned.bottom && turned.top < box.bottom)
        return;
    dc->TextOut(p.x, p.y, label);
    KeepViewLabel(view, dc, p, digits, false);
  });

  dc->SetTextAlign(oldAlign);
  dc->SelectObject(oldFont);
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
}

void CCase::ChangeValidGrid() {
  auto outside = [](double v) { return !(v >= -9999.999 && v <= 9999.999); };
  if (outside(m_view.m_left) || outside(m_view.m_right) || outside(m_view.m_top) || outside(m_view.m_bottom)) {
    m_view.m_left = 0;
    m_view.m_right = 30;
    m_view.m_top = 30;
    m_view.m_bottom = 0;
    m_gridPitchX = m_gridPitchY = m_labelPitchX = m_labelPitchY = 10;
    return;
  }
  if (m_view.m_left > m_view.m_right) std::swap(m_view.m_left, m_view.m_right);
  if (m_view.m_bottom > m_view.m_top) std::swap(m_view.m_bottom, m_view.m_top);
  if (m_view.m_left == m_view.m_right) m_view.m_right += 30;
  if (m_view.m_bottom == m_view.m_top) m_view.m_top += 30;
  for (double* pitch : {&m_gridPitchX, &m_gridPitchY, &m_labelPitchX, &m_labelPitchY}) *pitch = HeldGridPitch(*pitch);
}

double CCase::HeldGridPitch(double pitch) {
  const double held = cond_limits::Held(pitch, kGridPitch);
  return held == NO_VALUE ? 10 : held;
}

// ---- Slice information ----

bool SliceInfoSurface(CCase* c, int stage, CSpSuberi*& surface) {
  surface = nullptr;
  if (!c) return false;
  switch (stage) {
    case 0:
      return !c->IsRepeatCase();
    case 1:
    case 2:
      if (!c->IsRepeatCase()) return true;
      surface = c->GetSuberiRep();
      for (int slot = 0; slot < 3 && !surface; ++slot) surface = c->GetStg1EnginePtr()->GetEnkoABC(slot);
      return surface != nullptr;
    case 3:
      surface = c->GetSuberiRep();
      for (int type = 3; type <= 5 && !surface; ++type) surface = c->GetSuberiST3(type);
      return surface != nullptr;
    case 4:
      return false;
    default:
      return true;
  }
}

void CCase::DrawSliceInfo(ViewInf* view, int stage, SHOWINFO* info) {
  if (!info || info->Show == 0) return;
  CSpSuberi* surface = nullptr;
  if (!SliceInfoSurface(this, stage, surface)) return;
  CSliceList slices;
  // An empty list has nothing to show.
  if (slices.CreateSlice(this, nullptr, nullptr, surface) > 0) slices.Draw(view, info);
}

// ---- Soil-constant table ----

void CCase::DrawDosituPropTable(ViewInf* view) {
  if (!view || !view->m_pDC) return;
  CShapeArray* polygons = GetTisoPolyArray();
  if (!polygons || polygons->GetSize() == 0) return;
  CDC* dc = view->m_pDC;

  CFont font;
  font.CreatePointFont(100, "ＭＳ Ｐゴシック");
  CFont* oldFont = dc->SelectObject(&font);
  const CSize digit = dc->GetTextExtent("0");
  const int cw = digit.cx;
  const int ch = digit.cy;
  const int kw = dc->GetTextExtent("土").cx;

  std::vector<CSpTisoPoly*> rows;
  int n = 10;  // name width in bytes
  for (CShape* s : *polygons) {
    auto* poly = dynamic_cast<CSpTisoPoly*>(s);
    if (!poly) continue;
    rows.push_back(poly);
    n = std::max(n, SjisLength(poly->m_prop.m_name.str()));
  }
  const int count = static_cast<int>(rows.size());

  // Columns: mark and name, then five values of 8 digits each.
  int x0 = 20;
  int x1 = x0 + 3 * cw;
  int col[8] = {};  // col[2] .. col[7] are the column ends
  col[2] = x1 + (n / 2 + 1) * kw;
  for (int k = 3; k <= 7; ++k) col[k] = col[2] + 8 * cw * (k - 2);
  const int headerY = ch / 2;
  const int unitY = ch / 2 + ch;
  const int r0 = unitY + (3 * ch) / 2;
  const int rowH = ch + 3;
  const int bottom = r0 + rowH * count - 1;

  // A slope falling to the right keeps its foot free on the right: the
  // table then sits at the right edge of the window.
  if (!IsRightUpper()) {
    int w = view->m_width;
    if (view->m_pWnd) {
      CRect client;
      view->m_pWnd->GetClientRect(&client);
      w = std::max(w, client.Width());
    }
    const int shift = (w - 20) - col[7];
    x0 += shift;
    x1 += shift;
    for (int k = 2; k <= 7; ++k) col[k] += shift;
  }

  CPen* oldPen = static_cast<CPen*>(dc->SelectStockObject(WHITE_PEN));
  dc->Rectangle(x0 - 3, headerY - 3, col[7] + 3, bottom + 3);
  dc->SelectStockObject(BLACK_PEN);

  const UINT oldAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
  const COLORREF oldColor = dc->GetTextColor();
  for (int i = 0; i < count; ++i) {
    const int ri = r0 + rowH * i;
    dc->SetTextColor(rows[static_cast<size_t>(i)]->GetPropColor());
    dc->TextOut(x0 + 2 + cw / 2, ri + 1, "■");
    dc->SetTextColor(RGB(0, 0, 0));
    dc->TextOut(x1, ri + 1, rows[static_cast<size_t>(i)]->m_prop.m_name);
  }

  static const char* const kHeads[5] = {"γt", "γsat", "φ", "C", "τp"};
  static const char* const kUnits[5] = {"(kN/m3)", "(kN/m3)", "(°)", "(kN/m2)", "(N/mm2)"};
  dc->SetTextAlign(TA_CENTER | TA_TOP);
  for (int k = 0; k < 5; ++k) {
    const int centre = (col[k + 2] + col[k + 3]) / 2;
    dc->TextOut(centre, headerY + 2, kHeads[k]);
    dc->TextOut(centre, unitY + 2, kUnits[k]);
  }
  dc->TextOut((x0 + col[2]) / 2, unitY + 2, "地層名");

  dc->SetTextAlign(TA_RIGHT | TA_TOP);
  for (int i = 0; i < count; ++i) {
    const int ri = r0 + rowH * i;
    const CTisoProp& p = rows[static_cast<size_t>(i)]->m_prop;
    const double values[5] = {p.m_gammaT, p.m_gammaSat, p.m_phi, p.m_c, p.m_tauP};
    static const int kKinds[5] = {16, 15, 10, 3, 45};
    for (int k = 0; k < 5; ++k) {
      const CString text = CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(values[k], kKinds[k]), kKinds[k]);
      dc->TextOut(col[k + 3] - 2, ri, text);
    }
  }

  for (int i = 0; i < count; ++i) {
    const int ri = r0 + rowH * i;
    dc->MoveTo(x0, ri - 1);
    dc->LineTo(col[7], ri - 1);
  }
  dc->MoveTo(x0, headerY);
  dc->LineTo(col[7], headerY);
  dc->MoveTo(x0, bottom);
  dc->LineTo(col[7], bottom);
  dc->MoveTo(x0, headerY);
  dc->LineTo(x0, bottom);
  for (int k = 2; k <= 7; ++k) {
    dc->MoveTo(col[k], headerY);
    dc->LineTo(col[k], bottom);
  }

  dc->SetTextAlign(oldAlign);
  dc->SetTextColor(oldColor);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldFont);
  font.DeleteObject();
}

void CCase::DrawStg1Engine(ViewInf* view) { m_stg1.Draw(view, 1); }

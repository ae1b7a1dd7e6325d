// The reinforcement layers of the CAD export: members, their numbers, length
// dimensions, area labels and angle notes, the slope-face works and the
// facing labels, the search values with the grid of trial centres and the
// scaffolding.
#include <cmath>

#include "app/exchange/cad_export_dlg.h"
#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/polylines.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/arc_set.h"
#include "core/stability/center_mesh.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg2_engine.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_res.h"
#include "estimate/model/jouken_gaisan.h"
#include "estimate/model/jouken_sekou.h"
#include "facing/check/han_res_frame.h"
#include "facing/check/han_result.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_frame.h"
#include "facing/check/han_result_niji.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/format.h"

namespace {

// Reinforcement patterns are looked up for stages 2 to 4 only; for other stages the callers get
// null and draw nothing. The case itself must not be null, which holds because DrawSection calls
// the drawers only with a case.
CHokyoPattern* CadStagePattern(CCase* c, int stage) {
  return (stage >= 2 && stage <= 4) ? c->GetHkPattern(stage) : nullptr;
}

}  // namespace

// Draws each member as a line from its head to its bottom point. The style is chosen by priority:
// a member not in use while the stage 4 dialog is shown gets the unbuilt style, then every second
// member of a staggered layout gets the staggered style, and the rest get style -1.
void CDv5ExportDlg::DrawHokyozai() {
  CHokyoPattern* pattern = CadStagePattern(m_pCase, m_nStage);
  if (!pattern) return;
  m_cad.SetLayer(9);
  m_cad.SetLineStyle(-1);
  const bool staggered = m_pCase->IsKohoTidoriA();
  const bool shown = Stage4DlgShown();
  bool alternate = false;
  for (int i = 0; i < pattern->GetSize(); ++i) {
    CHokyozai* m = pattern->GetHokyozaiPtr(i);
    if (!m) continue;
    if (shown && !m->GetUse()) m_cad.SetLineStyle(m_lineStyles[3]);
    else if (staggered && alternate) m_cad.SetLineStyle(m_lineStyles[0]);
    else m_cad.SetLineStyle(-1);
    const CDPoint h = m->GetYotyoTopPoint(), t = m->GetBottomPoint();
    CadLine(h.x, h.y, t.x, t.y);
    // Flips after each existing member, including unused ones, so that a member switched off does
    // not shift the staggering of those after it.
    if (staggered) alternate = !alternate;
  }
}

// The angle note of an area's members: the angle dimension, and with the
// members set perpendicular to the face (or, for the unit net, tilted upward
// from the perpendicular to the ground) a note of that direction; the
// dimension's flag is 0 with a direction setting, 1 without.
void CDv5ExportDlg::DrawHokyozaiText() {
  CHokyoPattern* pattern = CadStagePattern(m_pCase, m_nStage);
  if (!pattern) return;
  m_cad.SetLayer(10);
  m_cad.SetLineStyle(-1);
  // Text height follows the scale through TextFactor: 3.5 at 1:100, and 1.75 at 1:200, where the
  // factor is 100 / 200 = 0.5.
  const double h = 3.5 * TextFactor();
  // Sign that mirrors the horizontal offsets below, so one set of numbers serves slopes rising
  // either way.
  const double d = m_pCase->IsRightUpper() ? 1.0 : -1.0;
  CStg2Engine* stg2 = m_pCase->GetStg2EnginePtr();
  // Gives the area number of member i; the distance the engine also returns is not needed here.
  const auto areaOf = [&](int i) {
    double dist = 0;
    return stg2->GetHanAreaID(m_pCase, pattern, i, &dist, nullptr);
  };
  // The engine's direction settings, as the arrangement dialogs keep them:
  // the upward tilt counts only with the perpendicular rule.
  const bool perpendicular = stg2->KakudoChokkaku != 0;
  const bool upward = perpendicular && stg2->UtnKatamuki != 0;
  // The wording is prepared once for all areas but reaches the drawing only if a direction setting
  // is on, further down.
  CString note;
  if (m_pCase->GetKohoType() != 8)
    note = "のり面に直角 ";
  else if (upward)
    note = "地表面に対して直角から上向きに" + Format("%.2f", stg2->UtnKatamukiKakudo) + "(°) ";
  else
    note = "地表面に対して直角 ";
  // Starts below the area numbers so that the first member opens a label.
  int previous = -1;
  const int n = pattern->GetSize();
  for (int i = 0; i < n; ++i) {
    CHokyozai* m = pattern->GetHokyozaiPtr(i);
    if (!m) continue;
    const double th = m->GetAngleRad();
    const double ux = std::cos(th), uy = std::sin(th);
    // Turns the member's direction by a quarter circle so that the offset goes to the upper side
    // on both slopes: th = 0 with d = 1 and th = pi with d = -1 both give a normal of (0, 1).
    const double nth = d > 0 ? th + 1.5707963268 : th - 1.5707963268;
    const double nx = std::cos(nth), ny = std::sin(nth);
    const CDPoint H = m->GetYotyoTopPoint(), T = m->GetBottomPoint();
    // The number is the index in the pattern plus one, so an empty entry leaves a gap instead of
    // renumbering later members. It stands 0.5 beyond the bottom point, along the member.
    m_cad.Text(Format("%d", i + 1), T.x + 0.5 * ux, T.y + 0.5 * uy, h, h, 0, 0, 6);
    m_cad.EndFigure();
    // The length dimension is drawn 0.5 off the member along the normal, while the measured points
    // stay on the member.
    m_cad.Dimension(H.x + 0.5 * nx, H.y + 0.5 * ny, T.x + 0.5 * nx, T.y + 0.5 * ny, H.x, H.y, T.x, T.y, 0, 0, 67, 1.0,
                    2.0, 3.1, 10.0, h);
    m_cad.EndFigure();
    const int area = areaOf(i);
    // The area label is written only where the area changes from the previous member. Members of
    // one area are thus expected to be adjacent; an area that returns later would be labelled
    // again.
    if (area != previous) {
      previous = area;
      double maxLen = 0, minLen = 0;
      pattern->GetLengthHanArea(m_pCase, area, maxLen, minLen);
      const KikakuPac* spec = m->GetKikakuPacPtr();
      // A member without a specification still gets its label, with the diameter left empty.
      const CString diameter = spec ? spec->Kei.m_strName : CString();
      CString text;
      double L = 7.5;
      // Lengths are converted by a factor of 1000. Lengths from 3.0 to 4.5 read "3000～4500" and
      // get a longer leader shelf; equal lengths within the tolerance read as the single number.
      if (std::fabs(maxLen - minLen) >= 0.00001) {
        text = "鉄筋挿入工 (" + diameter + "×" + Format("%.0lf", minLen * 1000) + "～" + Format("%.0lf", maxLen * 1000) + ")";
        L = 8.5;
      } else {
        text = "鉄筋挿入工 (" + diameter + "×" + Format("%.0lf", maxLen * 1000) + ")";
      }
      text += Format(" ctc＝%.1fm", m->GetSuiheiKankaku());
      m_cad.BeginLeader(text, h, h, 0);
      m_cad.AddPoint(T.x, T.y);
      m_cad.AddPoint(T.x + d, T.y - 1.0);
      m_cad.AddPoint(T.x + d * L, T.y - 1.0);
      m_cad.EndFigure();
    }
    // The angle dimension is drawn once per area, at its last member. Testing for the last index
    // first keeps areaOf from being asked for a member past the end.
    if (i == n - 1 || areaOf(i + 1) != area) {
      const double vx = T.x + 0.5 * ux, vy = T.y + 0.5 * uy;
      // The vertex lies 0.5 beyond the bottom point, so points 2 and 4 along the member are 1.5
      // and 3.5 from it, matching the 1.5 and 3.5 used on the horizontal ray.
      const double a1x = T.x + 2 * ux, a1y = T.y + 2 * uy, a2x = T.x + 4 * ux, a2y = T.y + 4 * uy;
      const double b1x = vx + 1.5 * d, b2x = vx + 3.5 * d;
      const short flag = perpendicular || upward ? 0 : 1;
      // The two rays change places on the mirrored slope, because the member then lies on the
      // other side of the vertical.
      if (d > 0)
        m_cad.AngleDimension(vx, vy, a1x, a1y, b1x, vy, a2x, a2y, b2x, vy, 0, 2, flag, " ", h);
      else
        m_cad.AngleDimension(vx, vy, b1x, vy, a1x, a1y, b2x, vy, a2x, a2y, 0, 2, flag, " ", h);
      m_cad.EndFigure();
      if (perpendicular || upward) {
        const double psi = d > 0 ? th / 2 : (th - 3.1415926536) / 2;
        m_cad.Text(note, T.x + 4.2 * std::cos(psi), T.y + 4.2 * std::sin(psi), h, h, 0, 0, d > 0 ? 0 : 2);
        m_cad.EndFigure();
      }
    }
  }
}

void CDv5ExportDlg::DrawNorimen() {
  CHokyoPattern* pattern = CadStagePattern(m_pCase, m_nStage);
  // In stage 4 the facing is drawn only while that stage's dialog is shown; DrawNorimenText uses
  // the same condition, so lines and labels appear together.
  if (!pattern || (m_nStage == 4 && !Stage4DlgShown())) return;
  m_cad.SetLayer(11);
  m_cad.SetLineStyle(-1);
  PolyLineArray2D lines, arcs;
  pattern->GetHanryokuLines(m_pCase, lines, arcs);
  for (int i = 0; i < lines.GetSize(); ++i) {
    PolyLine2D* pl = lines.GetAt(i);
    if (!pl) continue;
    m_cad.BeginLine();
    for (int j = 0; j < pl->GetSize(); ++j) m_cad.AddPoint(pl->GetAt(j)->x, pl->GetAt(j)->y);
    m_cad.EndFigure();
  }
  for (int i = 0; i < arcs.GetSize(); ++i) {
    PolyLine2D* pl = arcs.GetAt(i);
    // Arcs arrive as polylines of exactly three points; entries of another length are skipped.
    if (!pl || pl->GetSize() != 3) continue;
    const CDPoint p1(pl->GetAt(0)->x, pl->GetAt(0)->y), p2(pl->GetAt(1)->x, pl->GetAt(1)->y),
        p3(pl->GetAt(2)->x, pl->GetAt(2)->y);
    CArc arc;
    // Three points that do not define an arc are left out.
    if (!arc.Set3P(&p1, &p2, &p3)) continue;
    m_cad.Arc(arc.m_center.x, arc.m_center.y, arc.m_radius, arc.m_start, arc.m_end);
    m_cad.EndFigure();
  }
}

CadFacingLabel CadFacingLabelOf(const CHanResult& r) {
  CadFacingLabel l;
  // Builds the size text of a frame, or an empty string if the result is not a frame type or has
  // no frame data, so the label then shows the name alone. Spans are multiplied by 1000: a span of
  // 2.0 prints as 2000. The second span is printed before the first.
  const auto frame = [&](bool trapezoid) {
    const auto* fr = dynamic_cast<const CHanResultFrame*>(&r);
    const CHanResFrame* f = fr ? fr->Frame() : nullptr;
    if (!f) return CString();
    const double l1 = f->m_dSpan[0] * 1000, l2 = f->m_dSpan[1] * 1000;
    return trapezoid ? Format(" (%.0lf・%.0lf×%.0lf×%.0lf×%.0lf)", f->Get_b1(), f->Get_b2(), f->Get_h(), l2, l1)
                     : Format(" (%.0lf×%.0lf×%.0lf×%.0lf)", f->Get_b(), f->Get_h(), l2, l1);
  };
  if (r.IsWaku()) {
    l = {"吹付のり枠工", frame(false), 8};
  } else if (r.IsDaik() || r.IsRtf()) {
    l = {r.GetHanName(), frame(true), 9};
  } else if (r.IsFuki() || r.IsCjm() || r.IsBask()) {
    l = {r.GetHanKikakuName(), CString(), 7};
  } else if (r.IsNijiGtf() || r.IsNijiHdn() || r.IsNijiKmn() || r.IsNijiLlh() || r.IsNijiPsn() || r.IsNijiSvl() ||
             r.IsNijiPwn() || r.IsNijiUtn() || r.IsNijiEsn() || r.IsNijiEgh() || r.IsNijiWds() || r.IsNijiHal()) {
    l = {r.GetHanName(), CString(), 5};
  } else {
    // Results matching none of the kinds above end here; the dimensions are added only if the
    // object really is a CHanResultNiji.
    const auto* niji = dynamic_cast<const CHanResultNiji*>(&r);
    l = {r.GetHanName(),
         niji ? Format(" (%.0lf×%.0lf×%.0lf)", niji->m_Res.Niji.Tate, niji->m_Res.Niji.Yoko, niji->m_Res.Niji.Atusa)
              : CString(),
         8};
  }
  return l;
}

void CDv5ExportDlg::DrawNorimenText() {
  CHokyoPattern* pattern = CadStagePattern(m_pCase, m_nStage);
  if (!pattern || (m_nStage == 4 && !Stage4DlgShown())) return;
  m_cad.SetLayer(12);
  m_cad.SetLineStyle(-1);
  // The labels come from the results of one slip surface, the one this call selects; a negative
  // number means there is none and nothing is labelled.
  const int slip = pattern->GetSuberiNum_MaxTd();
  if (slip < 0) return;
  CHanResultArray* results = pattern->GetHanResultArray(slip);
  if (!results) return;
  CShape anchors;
  pattern->GetHanryokuTextPos(m_pCase, &anchors);
  const double h = 3.5 * TextFactor();
  const double d = m_pCase->IsRightUpper() ? 1.0 : -1.0;
  // Anchor r belongs to result r, so the loop stops at the shorter list, and after ten labels at
  // most.
  for (int r = 0; r < 10 && r < anchors.GetSize() && r < results->GetSize(); ++r) {
    const CDPoint* p = anchors.GetAt(r);
    CHanResult* res = results->GetAt(r);
    if (!p || !p->IsValidPoint() || !res) continue;
    const CadFacingLabel l = CadFacingLabelOf(*res);
    m_cad.BeginLeader(l.name + l.size, h, h, 0);
    m_cad.AddPoint(p->x, p->y);
    // The leader rises 2.0 and runs against d, away from the slope side used by the member labels.
    // With d = 1 and a length of 8 the shelf goes from x - 1 to x - 8.
    m_cad.AddPoint(p->x - d, p->y + 2.0);
    m_cad.AddPoint(p->x - d * l.length, p->y + 2.0);
    m_cad.EndFigure();
  }
}

// Writes the value of each trial centre, then the lines of the selected centre grid. The engine
// depends on the stage, and in stage 1 only a repeat case has one to use; without an engine
// nothing is drawn.
void CDv5ExportDlg::DrawArcArea() {
  m_cad.SetLayer(13);
  m_cad.SetLineStyle(-1);
  CRepEngine* engine = nullptr;
  if (m_nStage == 1 && m_pCase->IsRepeatCase()) engine = m_pCase->GetStg1RepEng();
  else if (m_nStage == 3) engine = m_pCase->GetStg3RepEng();
  else if (m_nStage == 4) engine = m_pCase->GetStg4RepEng();
  if (!engine) return;
  const int selected = engine->GetSelArcSet();
  CRepMesh* mesh = engine->GetResultMesh();
  if (Stage4DlgShown()) {
    CStg4DanInfo* dan = m_pCase->GetStg4EnginePtr()->GetSelDanInfoPtr();
    // While the stage 4 dialog is open, the selected step's own mesh, if it has one, replaces the
    // engine's.
    if (dan && dan->ResultMesh) mesh = dan->ResultMesh;
  }
  // The key's contour item and load case stand for what its values show.
  CRepKey* key = engine->GetRepKey();
  const bool pr = key && key->m_nContourItem == 1;
  // The kind selects which value is read from a point and the code how it is rounded and
  // formatted, so the two have to be changed as a pair.
  const int kind = pr ? 8 : m_nStage == 1 ? 7 : 9;
  const int code = pr ? 25 : 13;
  const int condition = key ? key->m_nContourCase : 0;
  if (mesh) {
    const short j = (m_pCase->IsRightUpper() && m_pCase->IsRepeatLineCase()) ? 10 : 8;
    for (int ix = 0; ix < mesh->GetSizeX(); ++ix)
      for (int iy = 0; iy < mesh->GetSizeY(); ++iy) {
        CRepPoint* p = mesh->GetRepPoint(ix, iy);
        if (!p) continue;
        const double v = p->GetKeyValue(kind, condition);
        // Zero and negative values are left off the drawing.
        if (v <= 0) continue;
        const CDPoint at = p->GetPoint();
        m_cad.Text(CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(v, code), code), at.x, at.y, 4.0, 4.0, 0, 0, j);
        m_cad.EndFigure();
      }
  }
  // The values above are already drawn at this point; only the grid lines are dropped for these
  // selections and for line cases.
  if (selected == 3 || selected < 0 || m_pCase->IsRepeatLineCase()) return;
  CArcSetRadius* set = engine->GetArcSet(selected);
  // The validity of the arc set is checked for the current step in stage 4, and for step 0
  // elsewhere.
  const int step = m_nStage == 4 ? m_pCase->GetStg4EnginePtr()->GetKatan() : 0;
  if (!set || !set->IsSettingValid(step)) return;
  const CCenterMesh& cm = *set->GetCenterMesh();
  // The first line always, then every pitch up to the end (a pitch that
  // does not advance draws the first line alone).
  int guard = 0;
  // A start of 0, an end of 10 and a pitch of 2.5 give five lines, at 0, 2.5, 5, 7.5 and 10. The
  // guard also bounds the loop when the pitch is tiny.
  for (double x = cm.m_dXStart; guard == 0 || (x <= cm.m_dXEnd && cm.m_dXPitch > 0 && guard < 100000);
       x += cm.m_dXPitch, ++guard)
    CadLine(x, cm.m_dYStart, x, cm.m_dYEnd);
  guard = 0;
  for (double y = cm.m_dYStart; guard == 0 || (y <= cm.m_dYEnd && cm.m_dYPitch > 0 && guard < 100000);
       y += cm.m_dYPitch, ++guard)
    CadLine(cm.m_dXStart, y, cm.m_dXEnd, y);
}

void CDv5ExportDlg::DrawAsiba() {
  if (m_nStage != 2 && m_nStage != 3) return;
  CHokyoPattern* pattern = m_pCase->GetHkPattern(m_nStage);
  CShapeArray* shapes = pattern ? pattern->GetAsibaArray() : nullptr;
  if (!shapes || shapes->GetSize() == 0) return;
  m_cad.SetLayer(14);
  m_cad.SetLineStyle(-1);
  for (int i = 0; i < shapes->GetSize(); ++i) {
    CShape* s = shapes->GetAt(i);
    // Shapes without points are passed over so that no empty figure is begun.
    if (s && s->GetSize() >= 1) CadPolyline(s);
  }
  // The area of the pattern's construction conditions (0.00 while the
  // pattern has no estimate) and the width of the case's estimate conditions.
  m_cad.SetLineStyle(m_lineStyles[4]);
  const double h = 3.5 * TextFactor();
  const double d = m_pCase->IsRightUpper() ? 1.0 : -1.0;
  const CDPoint e = pattern->GetAsibaPointEdge();
  if (!e.IsValidPoint()) return;  // no outline of two points: nothing to label
  const CGaisanRes* res = pattern->GetGaisanRes();
  double area = res ? res->GetJoukenSekou().GetTotalAsibaArea() : NO_VALUE;
  // The total can itself be NO_VALUE even with an estimate, and the marker must not be printed as
  // an area.
  if (area == NO_VALUE) area = 0.0;
  m_cad.BeginLeader(Format("仮設足場 %.2lfm2", area), h, h, 0);
  m_cad.AddPoint(e.x, e.y);
  m_cad.AddPoint(e.x - d, e.y + 1.0);
  m_cad.AddPoint(e.x - 4.5 * d, e.y + 1.0);
  m_cad.EndFigure();
  const double width = m_pCase->GetEstyManager()->GetJoukenGaisan().AsibaHaba;
  // The far end of the scaffold width, measured level from the edge point towards the d side.
  const CDPoint f(e.x + d * width, e.y);
  // Orders the two ends from left to right for the dimension. With e.x = 10, a width of 3 and d =
  // -1, f.x is 7, so f becomes the left end.
  const CDPoint& left = d > 0 ? e : f;
  const CDPoint& right = d > 0 ? f : e;
  m_cad.Dimension(left.x, left.y + 1, right.x, right.y + 1, left.x, left.y, right.x, right.y, 0, 0, 67, 1.0, 2.0, 3.1,
                  10.0, h);
  m_cad.EndFigure();
}

/*
 * Builds and runs the arc dialog. Each way out closes it with a different result: a style button
 * only reports its number, the single arc is test-built from the typed circle, and the replacement
 * edits the borrowed slip surface in place before closing. The static CreateSingleArc does the
 * geometry, cutting the lower half of the circle with the terrain. SetShapes and SetStyle belong
 * before DoModal, because OnInitDialog reads what they store to fill the edits, enable the
 * replacement and choose the focus.
 */
#include "input/shapes/arc_type_dlg.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/geometry/arc.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape.h"
#include "core/geometry/unit_filter.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "platform/core/dc.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {
using D = CArcTypeDlg;
// Three decimals, the same precision that the replacement message prints.
constexpr NumSettings kMetres = {3, -99999.999, 99999.999};
const DialogTemplate kTemplate = {
    D::IDD,
    "円弧のタイプ",
    260,
    170,
    {
        {CtlKind::Static, 6001, "円弧の形状を選択、または数値を入力してください", 7, 5, 246, 10},
        {CtlKind::OwnerButton, D::IDC_STYLE_LINE, "ARCBUTTON6", 7, 18, 78, 40, WS_TABSTOP},
        {CtlKind::OwnerButton, D::IDC_STYLE_3P, "ARCBUTTON5", 91, 18, 78, 40, WS_TABSTOP},
        {CtlKind::OwnerButton, D::IDC_STYLE_TAN_END, "ARCBUTTON1", 175, 18, 78, 40, WS_TABSTOP},
        {CtlKind::OwnerButton, D::IDC_STYLE_TAN_START, "ARCBUTTON2", 7, 62, 78, 40, WS_TABSTOP},
        {CtlKind::OwnerButton, D::IDC_STYLE_FILLET_L, "ARCBUTTON3", 91, 62, 78, 40, WS_TABSTOP},
        {CtlKind::OwnerButton, D::IDC_STYLE_FILLET_R, "ARCBUTTON4", 175, 62, 78, 40, WS_TABSTOP},
        {CtlKind::GroupBox, 6002, "単円弧", 7, 106, 246, 34},
        {CtlKind::Static, 6003, "Ｘ", 13, 121, 10, 9},
        {CtlKind::NumEdit, D::IDC_X, "", 24, 119, 38, 12, WS_TABSTOP, kMetres},
        {CtlKind::Static, 6004, "Ｙ", 66, 121, 10, 9},
        {CtlKind::NumEdit, D::IDC_Y, "", 77, 119, 38, 12, WS_TABSTOP, kMetres},
        {CtlKind::Static, 6005, "半径", 119, 121, 18, 9},
        {CtlKind::NumEdit, D::IDC_R, "", 138, 119, 38, 12, WS_TABSTOP, kMetres},
        {CtlKind::Label, 6006, "(m)", 179, 121, 14, 9},
        {CtlKind::PushButton, D::IDC_SINGLE_ARC, "単円弧", 199, 118, 48, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_REPLACE_3P, "３点円弧に置換", 7, 148, 80, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "キャンセル", 203, 148, 50, 14, WS_TABSTOP},
    },
};
// Registered during static initialization, so the constructor has to pass only IDD.
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

// Buttons in the order of the styles 0-5.
constexpr int kButtons[6] = {D::IDC_STYLE_LINE,     D::IDC_STYLE_3P,      D::IDC_STYLE_TAN_END,
                             D::IDC_STYLE_TAN_START, D::IDC_STYLE_FILLET_L, D::IDC_STYLE_FILLET_R};

// "No angle yet" of the start (above every angle) and of the end (below every one).
constexpr double kNoStart = 9e32;
// A terrain vertex lying on the circle can be reported by both segments that share it; angles this
// close count as one crossing.
constexpr double kSameAngle = 1e-9;
constexpr double kTol = 0.0001;
// How far above the centre's height the vertical search for terrain over an end of the half circle
// reaches.
constexpr double kUp = 1000;

double AngleOf(const CDPoint& centre, const CDPoint& p) { return NormalizeAngle(MyAtan(&centre, &p)); }

bool HasTwoPoints(const CShape* s) { return s && s->GetSize() >= 2; }

// The four points of the button pictures; the pictured segment starts at the second.
const CDPoint kPicture[4] = {{0.2, 3.6}, {1.0, 1.6}, {2.6, 0.6}, {3.8, 1.4}};
// Side of the square, in picture units, that is stretched over a button's area inside the margins.
constexpr double kPictureSize = 4.0;
}  // namespace

CArcTypeDlg::CArcTypeDlg(CWnd* parent) : CDialog(IDD, parent) {}

// The fallback keeps m_nStyle within 0-5, so StyleButton(m_nStyle) in OnInitDialog always finds a
// button to focus.
void CArcTypeDlg::SetStyle(int style, int point) {
  m_nStyle = style < 0 || style > 5 ? 5 : style;
  m_nPoint = point;
}

int CArcTypeDlg::StyleButton(int style) { return style >= 0 && style <= 5 ? kButtons[style] : -1; }

int CArcTypeDlg::ButtonStyle(int id) {
  for (int s = 0; s < 6; ++s)
    if (kButtons[s] == id) return s;
  return -1;
}

BOOL CArcTypeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The ids run from 6101 to 6106 but not in style order, so the id is translated through
  // kButtons: 6105 is style 1 and closes the dialog with 101.
  OnRange(BN_CLICKED, IDC_STYLE_TAN_END, IDC_STYLE_LINE, [this](UINT id) { EndDialog(kStyleResult + ButtonStyle(id)); });
  On(BN_CLICKED, IDC_SINGLE_ARC, &CArcTypeDlg::OnSingleArc);
  On(BN_CLICKED, IDC_REPLACE_3P, &CArcTypeDlg::OnReplace3P);
  if (m_pSlip) {
    double x, y, r;
    m_pSlip->GetOR(&x, &y, &r);
    const int ids[3] = {IDC_X, IDC_Y, IDC_R};
    const double values[3] = {x, y, r};
    for (int k = 0; k < 3; ++k)
      if (values[k] != NO_VALUE) Item<CZ_Edit>(ids[k])->SetValue(values[k]);
  }
  // Only a tangent or fillet style (2-5) can be replaced, and the point must have a successor,
  // since the last point starts no segment.
  const bool tangent = m_nStyle >= 2 && m_nStyle <= 5 && m_pSlip && m_nPoint < m_pSlip->GetSize() - 1;
  GetDlgItem(IDC_REPLACE_3P)->EnableWindow(tangent ? TRUE : FALSE);
  GetDlgItem(StyleButton(m_nStyle))->SetFocus();
  // FALSE tells the dialog manager that the focus has already been set here.
  return FALSE;
}

// In the three number edits Enter moves on to the next control; elsewhere the base class handles
// it.
void CArcTypeDlg::OnEnterKey(CWnd* focus) {
  for (int id : {IDC_X, IDC_Y, IDC_R})
    if (focus == GetDlgItem(id)) {
      NextDlgCtrl();
      return;
    }
  CDialog::OnEnterKey(focus);
}

// The values go into members so that the CreateSingleArc without arguments can use them without
// reading the edits again.
void CArcTypeDlg::ReadCircle() {
  m_x = Item<CZ_Edit>(IDC_X)->GetValue();
  m_y = Item<CZ_Edit>(IDC_Y)->GetValue();
  m_r = Item<CZ_Edit>(IDC_R)->GetValue();
}

void CArcTypeDlg::OnSingleArc() {
  ReadCircle();
  if (!HasTwoPoints(m_pTerrain)) {
    AfxMessageBox("地形がないため、すべり面を作成できません。", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (m_x == NO_VALUE || m_y == NO_VALUE || m_r == NO_VALUE) {
    AfxMessageBox("項目を入力してください。", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Built only to prove that the circle works; the unique_ptr deletes it at the end of this
  // method.
  std::unique_ptr<CSpSuberi> made(CreateSingleArc());
  if (!made) {
    AfxMessageBox("すべり面が作成できません。\n入力値を確認してください。", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  EndDialog(IDC_SINGLE_ARC);
}

CSpSuberi* CArcTypeDlg::CreateSingleArc() const { return CreateSingleArc(m_x, m_y, m_r, m_pTerrain); }

CSpSuberi* CArcTypeDlg::CreateSingleArc(double x, double y, double r, CShape* terrain) {
  // Written as !(r > 0) so that a NaN radius is refused together with zero and negative ones.
  if (!HasTwoPoints(terrain) || x == NO_VALUE || y == NO_VALUE || r == NO_VALUE || !(r > 0)) return nullptr;
  const CDPoint centre(x, y), left(x - r, y), right(x + r, y);
  CArc half;
  half.SetParam(&centre, r, HALF_TURN, FULL_TURN);

  // The first and the last angle at which the lower half meets the terrain.
  double s = kNoStart, e = NO_VALUE;
  for (int k = 0; k + 1 < terrain->GetSize(); ++k) {
    const CDPoint* a = terrain->GetAt(k);
    const CDPoint* b = terrain->GetAt(k + 1);
    if (!a->IsValidPoint() || !b->IsValidPoint()) continue;
    CDPoint q1, q2;
    const int n = half.CrossAL(a, b, q1, q2, kTol);
    if (left == *a || left == *b) s = HALF_TURN;
    if (right == *a || right == *b) e = 0;
    if (n >= 1) {
      const double angle = AngleOf(centre, q1);
      s = std::min(s, angle);
      e = std::max(e, angle);
    }
    // The second crossing can only move the end; s is not compared with it, so q1 has to be the
    // one with the smaller angle.
    if (n == 2) e = std::max(e, AngleOf(centre, q2));
  }
  // One crossing only: it starts or ends the arc, by which end lies under the terrain.
  double only = NO_VALUE;
  // Both bounds came from the same crossing. They are cleared so that the searches below look
  // above both ends of the half circle.
  if (s != kNoStart && e != NO_VALUE && std::fabs(s - e) < kSameAngle) {
    only = s;
    s = kNoStart;
    e = NO_VALUE;
  }
  CDPoint above[2];
  bool found[2] = {false, false};
  if (s == kNoStart) {
    CDPoint top(left.x, y + kUp), from = left;
    found[0] = terrain->GetCrossPoint(&from, &top, &above[0], kTol);
  }
  if (e == NO_VALUE) {
    CDPoint top(right.x, y + kUp), from = right;
    found[1] = terrain->GetCrossPoint(&from, &top, &above[1], kTol);
  }
  // Terrain from (-10, 6) to (10, 14) meets the circle of the example above once, near 201.8
  // degrees. The right end (5, 10) has terrain over it at y = 12, so the arc starts at the
  // crossing, runs to the right end and rises to (5, 12).
  if (only != NO_VALUE) {
    if (found[1])
      s = only;
    else if (found[0])
      e = only;
  }
  // An end without a crossing is usable only if terrain was found above it; then the arc runs on
  // to the end of the half circle.
  if (e == NO_VALUE) {
    if (!found[1]) return nullptr;
    e = FULL_TURN;
  }
  if (s == kNoStart) {
    if (!found[0]) return nullptr;
    s = HALF_TURN;
  }

  CArc arc;
  arc.SetParam(&centre, r, s, e);
  // Points go in from left to right, the optional verticals outermost, so the slip surface has
  // three to five points.
  auto* slip = new CSpSuberi;
  if (found[0]) slip->Add(above[0]);
  slip->Add(arc.GetStart());
  slip->Add(arc.GetMid(0.5));
  slip->Add(arc.GetEnd());
  if (found[1]) slip->Add(above[1]);
  slip->SetStrengthSize(slip->GetSize());
  // The arc style belongs to the point where the arc starts, which is index 1 when a left vertical
  // comes first.
  slip->SetStyle(found[0] ? 1 : 0, SUBERI_ARC_3P);
  slip->SetOR(x, y, r);
  return slip;
}

void CArcTypeDlg::OnReplace3P() {
  if (!m_pSlip || m_nPoint < 0 || m_nPoint + 1 >= m_pSlip->GetSize()) return;
  const int i = m_nPoint;
  // The arc is looked up by x, and the middle of the segment keeps the lookup away from the
  // neighbouring segments.
  const double at = (m_pSlip->GetAt(i)->x + m_pSlip->GetAt(i + 1)->x) / 2;
  std::unique_ptr<CSpSuberiWork> work(m_pSlip->CreateDrawObj());
  const CArc* found = work ? work->GetArc(at) : nullptr;
  if (!found) {
    AfxMessageBox("この区間を３点に置換できませんでした。", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  const CArc arc = *found;
  const CDPoint a = arc.GetStart(), m = arc.GetMid(0.5), b = arc.GetEnd();
  const CString text = Format(
      "現在の円弧区間を３点に置換します。\n\n %d. x=%.3lf y=%.3lf \n %d. x=%.3lf y=%.3lf\n %d. x=%.3lf y=%.3lf", i + 1,
      a.x, a.y, i + 2, m.x, m.y, i + 3, b.x, b.y);
  if (AfxMessageBox(text, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK) return;
  // Only this middle point is stored, rounded by its own rule for x and for y; the points at both
  // ends of the segment are not changed.
  CDPoint middle(CUnitFilter::RoundUnit(m.x, 33), CUnitFilter::RoundUnit(m.y, 34));
  const WORD type = m_pSlip->GetStrengthType(i);
  // The insertion reads the old style of point i, so it must come before that style is
  // overwritten. With i = 2 the new point gets index 3, the former point 3 becomes 4, and the new
  // point takes over the segment's strength.
  m_pSlip->InsertPoint(i + 1, &middle, m_pSlip->GetStyle(i), type, m_pSlip->GetStrengthIndex(i));
  m_pSlip->SetStrengthType(i + 1, type);
  m_pSlip->SetStyle(i, SUBERI_ARC_3P);
  // The stored circle is cleared; while it is NO_VALUE, OnInitDialog leaves the X, Y and radius
  // edits unfilled.
  m_pSlip->SetOR(NO_VALUE, NO_VALUE, NO_VALUE);
  EndDialog(IDC_REPLACE_3P);
}

// Each style's picture is the figure the program itself builds for it from
// four points: the straight parts grey, the segment's arc red.
void CArcTypeDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  const int style = ButtonStyle(id);
  if (style < 0 || !dis->pDC) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  CDC* dc = dis->pDC;
  CRect rc = dis->rcItem;
  const bool pressed = dis->itemState & ODS_SELECTED;
  dc->FillSolidRect(&rc, pressed ? RGB(224, 224, 224) : RGB(255, 255, 255));
  CPen frame(PS_SOLID, (dis->itemState & ODS_FOCUS) ? 2 : 1,
             (dis->itemState & ODS_FOCUS) ? RGB(0, 0, 255) : RGB(128, 128, 128));
  CPen* oldPen = dc->SelectObject(&frame);
  CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
  dc->Rectangle(rc.left, rc.top, rc.right, rc.bottom);

  const int margin = 6, shift = pressed ? 1 : 0;
  // Width and height are scaled separately, so the figure fills the button. On 112 by 72 pixels sx
  // is 25 and sy is 15, which puts the point (1.0, 1.6) 31 pixels from the left and 30 above the
  // bottom.
  const double sx = (rc.Width() - 2.0 * margin) / kPictureSize, sy = (rc.Height() - 2.0 * margin) / kPictureSize;
  auto at = [&](const CDPoint& p) {
    return CPoint(rc.left + margin + shift + static_cast<int>(std::lround(p.x * sx)),
                  rc.bottom - margin + shift - static_cast<int>(std::lround(p.y * sy)));
  };
  CSpSuberi figure;
  for (const CDPoint& p : kPicture) figure.Add(p);
  figure.SetStyle(1, static_cast<UINT>(style));
  std::unique_ptr<CSpSuberiWork> work(figure.CreateDrawObj());
  CPen line(PS_SOLID, 1, RGB(96, 96, 96)), curve(PS_SOLID, 2, RGB(255, 0, 0));
  for (int k = 0; work && k + 1 < work->GetSize(); ++k) {
    if (const CArc* arc = work->GetArcFromPointIndex(k)) {
      dc->SelectObject(&curve);
      std::vector<CPoint> pts;
      // 25 points at equal steps from 0 to 1, both ends included, draw the arc as 24 chords.
      for (int t = 0; t <= 24; ++t) pts.push_back(at(arc->GetMid(t / 24.0)));
      dc->Polyline(pts.data(), static_cast<int>(pts.size()));
    } else {
      dc->SelectObject(&line);
      dc->MoveTo(at(*work->GetAt(k)));
      dc->LineTo(at(*work->GetAt(k + 1)));
    }
  }
  // The point whose segment the style sets.
  CBrush dot(RGB(0, 0, 0));
  dc->SelectObject(&line);
  dc->SelectObject(&dot);
  const CPoint p = at(kPicture[1]);
  // Ellipse leaves out the right and bottom edges, so -2 and +3 give a dot five pixels wide,
  // centred on the point.
  dc->Ellipse(p.x - 2, p.y - 2, p.x + 3, p.y + 3);
  // The local pens and brush must leave the device context before they are destroyed at the end of
  // this method.
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}

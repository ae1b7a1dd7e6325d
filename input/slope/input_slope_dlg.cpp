/*
 * Builds a ground line step by step, as slope faces and berms entered by gradient, height, width
 * and fall. Each step starts at the point in the start fields, which comes from the case's current
 * point or is typed in when there is none. The end point is calculated, checked for a crossing
 * with the existing ground and sent to the main window as a message; the shape is not changed here
 * directly. The window is hidden rather than closed, so it keeps its state between uses.
 */
#include "input/slope/input_slope_dlg.h"

#include <utility>

#include "core/case/case.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape.h"
#include "input/shapes/base_dlg.h"
#include "platform/core/dc.h"
#include "platform/core/desktop.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"

namespace {
using D = CInputSlopeDlg;

// Negative values are allowed in all four ranges, since the signs choose the direction: left or
// right, up or down.
constexpr NumSettings kCoord = {.decimals = 3, .lo = -9999.999, .hi = 9999.999};
constexpr NumSettings kGradient = {.decimals = 3, .lo = -100, .hi = 100};
constexpr NumSettings kLength = {.decimals = 3, .lo = -999.999, .hi = 999.999};
constexpr NumSettings kFall = {.decimals = 2, .lo = -100, .hi = 100};

const DialogTemplate kTemplate = {
    D::IDD,
    "勾配入力",
    236,
    150,
    {
        {CtlKind::GroupBox, -1, "始点", 6, 4, 112, 40},
        {CtlKind::Static, 1601, "X", 12, 16, 10, 9},
        {CtlKind::NumEdit, D::IDC_START_X, "", 24, 14, 60, 12, WS_TABSTOP, kCoord},
        {CtlKind::Static, 1602, "(m)", 88, 16, 20, 9},
        {CtlKind::Static, 1603, "Y", 12, 30, 10, 9},
        {CtlKind::NumEdit, D::IDC_START_Y, "", 24, 28, 60, 12, WS_TABSTOP, kCoord},
        {CtlKind::Static, 1604, "(m)", 88, 30, 20, 9},
        {CtlKind::GroupBox, -1, "のり面", 6, 48, 112, 44},
        {CtlKind::Static, 1605, "勾配  1：", 12, 60, 34, 9},
        {CtlKind::NumEdit, D::IDC_GRADIENT, "", 48, 58, 36, 12, WS_TABSTOP, kGradient},
        {CtlKind::Static, 1606, "高さ", 12, 76, 34, 9},
        {CtlKind::NumEdit, D::IDC_HEIGHT, "", 48, 74, 36, 12, WS_TABSTOP, kLength},
        {CtlKind::Static, 1607, "(m)", 88, 76, 20, 9},
        {CtlKind::GroupBox, -1, "小段", 6, 96, 112, 44},
        {CtlKind::Static, 1608, "幅", 12, 108, 34, 9},
        {CtlKind::NumEdit, D::IDC_BERM_WIDTH, "", 48, 106, 36, 12, WS_TABSTOP, kLength},
        {CtlKind::Static, 1609, "(m)", 88, 108, 20, 9},
        {CtlKind::Static, 1610, "勾配", 12, 124, 34, 9},
        {CtlKind::NumEdit, D::IDC_BERM_FALL, "", 48, 122, 36, 12, WS_TABSTOP, kFall},
        {CtlKind::Static, 1611, "(%)", 88, 124, 20, 9},
        {CtlKind::Picture, D::IDC_PICTURE, "", 124, 8, 106, 84},
        {CtlKind::PushButton, D::IDC_SLOPE, "のり面", 124, 100, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_BERM, "小段", 180, 100, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_BACK, "削除", 124, 122, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_CLOSE, "閉じる", 180, 122, 50, 14, WS_TABSTOP},
    },
    WS_HIDDEN,
};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

// The explanation of the quantities: a slope face H high at 1:n, then a
// berm W wide falling i %.
void DrawExplanation(CDC* dc, const CRect& rc) {
  dc->FillSolidRect(&rc, RGB(255, 255, 255));
  const int w = rc.Width(), h = rc.Height();
  // Turns fractions of the picture into pixels, with y growing downwards. In a picture 200 wide
  // and 100 high at the origin, at(0.08, 0.85) is (16, 85).
  auto at = [&](double fx, double fy) { return CPoint(rc.left + static_cast<int>(fx * w), rc.top + static_cast<int>(fy * h)); };
  // The berm's end lies a little above the crest (0.31 against 0.35), matching OnSmallstepButton,
  // where a positive i raises a berm that runs to the right.
  const CPoint toe = at(0.08, 0.85), crest = at(0.42, 0.35), bermEnd = at(0.72, 0.31), next = at(0.95, 0.05);
  CPen ground(PS_SOLID, 2, RGB(0, 0, 0));
  CPen guide(PS_DOT, 1, RGB(96, 96, 96));
  CPen* old = dc->SelectObject(&guide);
  dc->MoveTo(toe.x, toe.y);
  dc->LineTo(crest.x, toe.y);
  dc->LineTo(crest.x, crest.y);
  dc->MoveTo(crest.x, crest.y);
  dc->LineTo(bermEnd.x, crest.y);
  dc->SelectObject(&ground);
  dc->MoveTo(toe.x, toe.y);
  dc->LineTo(crest.x, crest.y);
  dc->LineTo(bermEnd.x, bermEnd.y);
  dc->LineTo(next.x, next.y);
  // The former pen goes back before ground and guide are destroyed, because a GDI object must not
  // be deleted while it is selected. The font below is handled the same way.
  dc->SelectObject(old);
  CFont font;
  font.CreatePointFont(90, "ＭＳ Ｐゴシック", dc);
  CFont* oldFont = dc->SelectObject(&font);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(RGB(0, 0, 160));
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  const CPoint mid = at(0.17, 0.5);
  dc->TextOut(mid.x, mid.y, "1：n");
  dc->TextOut(crest.x + 3, (crest.y + toe.y) / 2, "H");
  dc->TextOut((toe.x + crest.x) / 2, toe.y + 2, "H×n");
  dc->TextOut((crest.x + bermEnd.x) / 2 - 4, crest.y + 3, "W");
  dc->TextOut((crest.x + bermEnd.x) / 2 - 4, crest.y - 16, "i (%)");
  dc->SetTextColor(RGB(160, 0, 0));
  dc->TextOut(toe.x, toe.y - 14, "始点");
  dc->SelectObject(oldFont);
}
}  // namespace

CInputSlopeDlg::CInputSlopeDlg(CWnd* parent) : CMyDialog(IDD, parent) {
  On(BN_CLICKED, IDC_SLOPE, &D::OnPastesideButton);
  On(BN_CLICKED, IDC_BERM, &D::OnSmallstepButton);
  On(BN_CLICKED, IDC_BACK, &D::OnBack);
  m_pCase.WhenLetGo([this](CCase*) {
    // With the case gone there is no point to continue from, so the start fields are emptied and
    // opened for typing.
    if (IsCreated()) ShowStart(CDPoint(NO_VALUE, NO_VALUE));
  });
}

CInputSlopeDlg::~CInputSlopeDlg() {
  // The window is destroyed while this class's part of the object still exists.
  if (IsCreated()) DestroyWindow();
}

BOOL CInputSlopeDlg::Create(CWnd* parent) {
  if (!CDialog::Create(IDD, parent)) return FALSE;
  ShowWindow(SW_HIDE);  // the main frame shows it
  return TRUE;
}

BOOL CInputSlopeDlg::OnInitDialog() {
  CMyDialog::OnInitDialog();
  SetBasePoint();
  return TRUE;
}

// "閉じる" only hides the window: the main frame keeps it.
void CInputSlopeDlg::OnCancel() { ShowWindow(SW_HIDE); }

void CInputSlopeDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_PICTURE && dis->pDC) DrawExplanation(dis->pDC, dis->rcItem);
  else CDialog::OnDrawItem(id, dis);
}

double CInputSlopeDlg::Value(int id) const {
  const auto* e = Item<CZ_Edit>(id);
  return e ? e->GetValue() : NO_VALUE;
}

// Gives the case's current point, or an invalid point when there is no case, the current kind is
// not a ground line or the id does not fit the shape.
CDPoint CInputSlopeDlg::GetBasePoint() const {
  CDPoint none(NO_VALUE, NO_VALUE);
  if (!m_pCase) return none;
  const int kind = m_pCase->GetCurShapeKind();
  if (kind != SHAPE_EXISTING_GROUND && kind != SHAPE_PLANNED_GROUND) return none;
  const int p = m_pCase->GetCurPointId1();
  CShape* shape = m_pCase->GetActiveShape(-1);
  // Point ids count from 1, and zero or less means no point. Id 3 needs at least three points and
  // reads index 2.
  if (p <= 0 || !shape || shape->GetSize() < p) return none;
  const CDPoint* base = shape->GetAt(p - 1);
  return base ? CDPoint(base->x, base->y) : none;
}

CDPoint CInputSlopeDlg::GetEditBasePoint() const { return CDPoint(Value(IDC_START_X), Value(IDC_START_Y)); }

void CInputSlopeDlg::SetBasePoint() {
  if (!m_pCase || !IsCreated()) return;
  const int kind = m_pCase->GetCurShapeKind();
  // For other kinds the start fields stay as they are; calling ShowStart with the invalid point
  // would clear them.
  if (kind != SHAPE_EXISTING_GROUND && kind != SHAPE_PLANNED_GROUND) return;
  ShowStart(GetBasePoint());
}

// A point taken from the shape is shown locked, so that the step joins on to it. Without one the
// fields are open, and m_bNewStart records that the typed start is not yet part of the shape.
void CInputSlopeDlg::ShowStart(const CDPoint& base) {
  const bool offered = base.IsValidPoint();
  Item<CZ_Edit>(IDC_START_X)->SetValue(offered ? base.x : NO_VALUE);
  Item<CZ_Edit>(IDC_START_Y)->SetValue(offered ? base.y : NO_VALUE);
  GetDlgItem(IDC_START_X)->EnableWindow(offered ? FALSE : TRUE);
  GetDlgItem(IDC_START_Y)->EnableWindow(offered ? FALSE : TRUE);
  m_bNewStart = offered ? 0 : 1;
}

void CInputSlopeDlg::AppendStep(const CDPoint& end) {
  // Read once before anything is sent, so both calls below use the same start even if the fields
  // change meanwhile.
  const CDPoint start = GetEditBasePoint();
  // A typed start has to go in as a point of its own before the end. It has no line leading to it,
  // so null skips the crossing test.
  if (m_bNewStart) AddPoint(nullptr, &start);
  AddPoint(&start, &end);
}

void CInputSlopeDlg::OnPastesideButton() {
  const CDPoint start = GetEditBasePoint();
  if (!start.IsValidPoint()) return;
  const double h = Value(IDC_HEIGHT), n = Value(IDC_GRADIENT);
  if (h == NO_VALUE || n == NO_VALUE) return;
  // The gradient is 1 : n, so the horizontal run is h * n. From (10, 5) with h = 2 and n = 1.5 the
  // end is (13, 7). Going down to the right needs both values negative: h = -2 and n = -1.5 give
  // (13, 3).
  AppendStep(CDPoint(start.x + h * n, start.y + h));
}

void CInputSlopeDlg::OnSmallstepButton() {
  const CDPoint start = GetEditBasePoint();
  if (!start.IsValidPoint()) return;
  const double w = Value(IDC_BERM_WIDTH);
  double g = Value(IDC_BERM_FALL);
  if (w == NO_VALUE || g == NO_VALUE) return;
  // A berm to the left keeps its fall: the same rise for the same width.
  if (w < 0) g = -g;
  AppendStep(CDPoint(start.x + w, start.y + w * g / 100));
}

// The crossing is asked about before anything is sent, so the main window
// gets only the point the person chose.
int CInputSlopeDlg::AddPoint(const CDPoint* from, const CDPoint* to) {
  if (!to || !to->IsValidPoint()) return 0;
  CDPoint point(to->x, to->y);
  int crossed = 0;
  bool adopted = false;
  if (from) {
    CDPoint cross;
    crossed = GetCrossPoint(from, to, &cross);
    // A crossing equal to the start would add a step of no length, so it is not offered.
    if (crossed && !(cross == *from) &&
        AfxMessageBox("原地形に到達しました。交点座標を採用しますか？", MB_YESNO | MB_ICONQUESTION) == IDYES) {
      point = CDPoint(cross.x, cross.y);
      adopted = true;
    }
  }
  // The message carries the address of a local variable, so it has to be handled before this call
  // returns. Posting it instead would leave the receiver with a dead pointer.
  inp::SendToMain(UM_SET_POINT, reinterpret_cast<WPARAM>(&point), 0x111);
  if (adopted) inp::RedrawView();
  return crossed;
}

// Finds the crossing nearest to the start of the step, so the first contact with the terrain is
// the one offered. out is written only when the result is 1.
int CInputSlopeDlg::GetCrossPoint(const CDPoint* from, const CDPoint* to, CDPoint* out) const {
  CShape* ground = m_pCase ? m_pCase->GetActiveShape(SHAPE_EXISTING_GROUND) : nullptr;
  if (!ground || !from || !to || !out) return 0;
  double best = 9e32;
  int found = 0;
  for (int i = 0; i + 1 < ground->GetSize(); ++i) {
    const CDPoint* a = ground->GetAt(i);
    const CDPoint* b = ground->GetAt(i + 1);
    // An incomplete point takes out both segments that touch it, and the search goes on with the
    // rest.
    if (!a || !b || !a->IsValidPoint() || !b->IsValidPoint()) continue;
    CDPoint p;
    if (CrossLL(0.0001, from, to, a, b, p) != 3) continue;
    const double d = Hypot(from, &p);
    // A step often starts on the terrain itself, and that contact must not count as a crossing.
    // With crossings at distances 0, 7 and 4, the first is skipped, 7 is taken and then replaced
    // by 4.
    if (d <= 0.001 || d >= best) continue;
    best = d;
    *out = p;
    found = 1;
  }
  return found;
}

// Back one point: the terrain input dialog removes the last point (it asks
// first); the current point id follows only when a point went.
void CInputSlopeDlg::OnBack() {
  CShape* shape = m_pCase ? m_pCase->GetActiveShape(-1) : nullptr;
  // The size before and after the message shows whether a point was really removed, since the user
  // may decline.
  const int before = shape ? shape->GetSize() : 0;
  inp::SendToMain(UM_BACK_POINT);
  if (m_pCase && shape && shape->GetSize() < before) m_pCase->SetCurPointId1(m_pCase->GetCurPointId1() - 1);
  // Runs after the id has been lowered, so the start fields show the point from which the next
  // step continues.
  SetBasePoint();
}

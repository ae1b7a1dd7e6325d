/*
 * Edits the active crack of the case directly: each change in a control is written to the crack at
 * once, without an OK step. The handlers then go through AfterChange, which recalculates the
 * crack's bottom and refills the page from the crack through Fill. Y is never typed; it is derived
 * from the ground at X. The picture is a fixed sketch that explains the values and does not follow
 * them.
 */
#include "input/shapes/input_crack_dlg.h"

#include <cmath>

#include "core/case/case.h"
#include "core/geometry/dpoint.h"
#include "core/geometry/unit_filter.h"
#include "core/section/crack.h"
#include "input/dialogs/enter_moves_on.h"
#include "input/strength/kiretu_kyoudo_dlg.h"
#include "platform/core/dc.h"
#include "platform/core/ui.h"

namespace {
using D = CInputKiretuDlg;
// Numbers beyond any section, as in the point tables.
constexpr NumSettings kCoord = {.decimals = 3, .lo = -99999.999, .hi = 99999.999};
// Degrees from the horizontal, so 0 is a level crack and 90 a vertical one.
constexpr NumSettings kAngle = {.decimals = 2, .lo = 0.0, .hi = 90.0};
constexpr NumSettings kLength = {.decimals = 3, .lo = 0.0, .hi = 9999.999};
// The crack's height on the ground: rounded as a coordinate.
constexpr int kCoordRule = 33;

// The Y edit is read-only because its height is taken from the terrain.
const DialogTemplate kTemplate = {
    D::IDD, "", 230, 250,
    {
        {CtlKind::CheckBox, D::IDC_NONE, "亀裂なし", 8, 8, 60, 10, WS_TABSTOP},
        {CtlKind::Static, -1, "地形側", 8, 26, 30, 9},
        {CtlKind::Static, -1, "X =", 44, 26, 14, 9},
        {CtlKind::NumEdit, D::IDC_X, "", 60, 24, 60, 12, WS_TABSTOP, kCoord},
        {CtlKind::Static, -1, "(m)", 124, 26, 20, 9},
        {CtlKind::Static, -1, "Y =", 44, 42, 14, 9},
        {CtlKind::NumEdit, D::IDC_Y, "", 60, 40, 60, 12, ES_READONLY, kCoord},
        {CtlKind::Static, -1, "(m)", 124, 42, 20, 9},
        {CtlKind::Static, -1, "水平面からの傾斜角", 8, 60, 80, 9},
        {CtlKind::NumEdit, D::IDC_ANGLE, "", 92, 58, 50, 12, WS_TABSTOP, kAngle},
        {CtlKind::Static, -1, "(゜)", 146, 60, 20, 9},
        {CtlKind::Static, -1, "亀裂の長さ", 8, 76, 80, 9},
        {CtlKind::NumEdit, D::IDC_LENGTH, "", 92, 74, 50, 12, WS_TABSTOP, kLength},
        {CtlKind::Static, -1, "(m)", 146, 76, 20, 9},
        {CtlKind::PushButton, D::IDC_STRENGTH, "亀裂強度", 8, 92, 60, 14, WS_TABSTOP},
        {CtlKind::Static, D::IDC_STRENGTH_TEXT, "", 74, 95, 120, 9},
        {CtlKind::Picture, D::IDC_PICTURE, "", 8, 114, 214, 128},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

// Fill pairs these ids with its values by position, so both lists must keep the same order.
const int kEdits[4] = {D::IDC_X, D::IDC_Y, D::IDC_ANGLE, D::IDC_LENGTH};
}  // namespace

CInputKiretuDlg::CInputKiretuDlg(CWnd* parent) : CBaseDlg(IDD, parent) { m_nShapeKind = SHAPE_CRACK; }

BOOL CInputKiretuDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  On(EN_CHANGE, IDC_X, &D::OnChangeX);
  // Angle and length share one handler; the pointer to member says which field of the crack
  // receives the number.
  On(EN_CHANGE, IDC_ANGLE, [this] { OnChangeValue(IDC_ANGLE, &CSpKiretu::m_angle); });
  On(EN_CHANGE, IDC_LENGTH, [this] { OnChangeValue(IDC_LENGTH, &CSpKiretu::m_depth); });
  On(BN_CLICKED, IDC_NONE, &D::OnNone);
  On(BN_CLICKED, IDC_STRENGTH, &D::OnStrength);
  return TRUE;
}

// Null without a case or when the active crack shape is missing or of another type, so callers
// test the result each time.
CSpKiretu* CInputKiretuDlg::Crack() const {
  return m_pCase ? dynamic_cast<CSpKiretu*>(m_pCase->GetActiveShape(SHAPE_CRACK)) : nullptr;
}

// Codes other than 3, 4 and 5 give an empty text, which clears the caption.
CString CInputKiretuDlg::StrengthText(int code) {
  switch (code) {
    case 3: return "地層値 C=0.0";
    case 4: return "指定値１";
    case 5: return "指定値２";
    default: return "";
  }
}

void CInputKiretuDlg::UpdateFromCase() { Fill(0); }

// skipId names the edit being typed in. It is left alone, because rewriting it would replace the
// user's half-entered text with a formatted number; 0 matches no edit and refills all four.
void CInputKiretuDlg::Fill(int skipId) {
  CSpKiretu* k = Crack();
  const double values[4] = {k ? k->m_top.x : NO_VALUE, k ? k->m_top.y : NO_VALUE, k ? k->m_angle : NO_VALUE,
                            k ? k->m_depth : NO_VALUE};
  for (int i = 0; i < 4; ++i)
    if (kEdits[i] != skipId) Item<CZ_Edit>(kEdits[i])->SetValue(values[i]);
  SetDlgItemText(IDC_STRENGTH_TEXT, k ? StrengthText(k->m_strengthType) : CString());
  // A missing crack is shown like an unused one. The box must be set before EnableEdits, which
  // reads it to enable or disable the edits.
  CheckDlgButton(IDC_NONE, !k || !k->m_bUse ? 1 : 0);
  EnableEdits();
  GetDlgItem(IDC_PICTURE)->Invalidate();
}

void CInputKiretuDlg::EnableEdits() {
  const BOOL on = IsDlgButtonChecked(IDC_NONE) ? FALSE : TRUE;
  for (int id : kEdits) GetDlgItem(id)->EnableWindow(on);
}

// The bottom depends on top, angle, length and the side to which the slope rises, so it is
// recalculated after every change, before the page is refilled.
void CInputKiretuDlg::AfterChange(int typedId) {
  if (CSpKiretu* k = Crack()) k->CalcBottomPos(m_pCase->IsRightUpper() ? 1 : 0);
  Fill(typedId);
}

// A click supplies only the X; the clicked height is ignored and replaced by that of the terrain.
void CInputKiretuDlg::SetPointData(CDPoint* point, int, int) {
  CSpKiretu* k = Crack();
  if (!k || !point) return;
  // The ground at the clicked X: the planned terrain, else the original one.
  double y = NO_VALUE;
  for (int kind : {SHAPE_PLANNED_GROUND, SHAPE_EXISTING_GROUND}) {
    CShape* ground = m_pCase->GetActiveShape(kind);
    y = ground ? CUnitFilter::RoundUnit(ground->GetY(point->x), kCoordRule) : NO_VALUE;
    if (y != NO_VALUE) break;
  }
  // The top is stored even if neither terrain gave a height; Y is then NO_VALUE.
  k->m_top = CDPoint(point->x, y);
  AfterChange();
}

void CInputKiretuDlg::OnChangeX() {
  CSpKiretu* k = Crack();
  if (!k) return;
  const double x = Item<CZ_Edit>(IDC_X)->GetValue();
  CShape* planned = m_pCase->GetActiveShape(SHAPE_PLANNED_GROUND);
  // An emptied X is not looked up on the terrain, so both coordinates of the top become NO_VALUE.
  const double y = planned && x != NO_VALUE ? CUnitFilter::RoundUnit(planned->GetY(x), kCoordRule) : NO_VALUE;
  k->m_top = CDPoint(x, y);
  // Passing IDC_X refreshes the derived Y while the X being typed stays as it is.
  AfterChange(IDC_X);
  inp::RedrawView();
}

void CInputKiretuDlg::OnChangeValue(int id, double CSpKiretu::*field) {
  CSpKiretu* k = Crack();
  if (!k) return;
  k->*field = Item<CZ_Edit>(id)->GetValue();
  AfterChange(id);
  inp::RedrawView();
}

void CInputKiretuDlg::OnNone() {
  // Done first so that the edits follow the box even when there is no crack to update.
  EnableEdits();
  if (CSpKiretu* k = Crack()) {
    // The box means "no crack", so the flag is its opposite. It must be stored before AfterChange,
    // because Fill sets the box again from m_bUse.
    k->m_bUse = IsDlgButtonChecked(IDC_NONE) ? 0 : 1;
    AfterChange();
  }
  inp::RedrawView();
}

void CInputKiretuDlg::OnStrength() {
  if (!Crack()) return;
  CKiretuKyoudoDlg dlg(this);
  dlg.SetCase(m_pCase);
  if (dlg.DoModal() != IDOK) return;
  // The crack is fetched again because messages are still handled while the modal dialog runs, and
  // the active shape may no longer be the one tested before.
  if (CSpKiretu* k = Crack()) {
    k->m_strengthType = dlg.GetStrengthType();
    AfterChange();
  }
  inp::SetModified();
}

void CInputKiretuDlg::OnEnterKey(CWnd* focus) { inp::EnterPressesButtonOrMovesOn(*this, focus); }

// The picture of the crack's values: the ground, the crack from its top on
// the ground at the inclination θ from the horizontal, its length L.
void CInputKiretuDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id != IDC_PICTURE || !dis->pDC) {
    CBaseDlg::OnDrawItem(id, dis);
    return;
  }
  CDC* dc = dis->pDC;
  const CRect r = dis->rcItem;
  dc->FillSolidRect(&r, RGB(255, 255, 255));
  CPen frame(PS_SOLID, 1, RGB(128, 128, 128));
  CPen ground(PS_SOLID, 2, RGB(0, 128, 0));
  CPen crack(PS_SOLID, 2, RGB(255, 0, 0));
  CPen thin(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* old = dc->SelectObject(&frame);
  CBrush* oldBrush = static_cast<CBrush*>(dc->SelectStockObject(NULL_BRUSH));
  dc->Rectangle(r.left, r.top, r.right, r.bottom);
  // Positions below are percentages of this size. On 400 by 200 pixels the crest lies at (180, 60)
  // and the toe at (320, 150) from the top left corner.
  const int w = r.Width(), h = r.Height();
  // Crest on the left at 30 % of the height, the slope falling to the right.
  const CPoint crest(r.left + w * 45 / 100, r.top + h * 30 / 100);
  const CPoint toe(r.left + w * 80 / 100, r.top + h * 75 / 100);
  dc->SelectObject(&ground);
  dc->MoveTo(r.left + 6, crest.y);
  dc->LineTo(crest.x, crest.y);
  dc->LineTo(toe.x, toe.y);
  dc->LineTo(r.right - 6, toe.y);
  // The crack: from a top on the crest down at 65 degrees, away from the slope.
  const CPoint top(r.left + w * 30 / 100, crest.y);
  // Degrees to radians. Screen y grows downwards, so adding the sine leads down into the ground.
  const double a = 65.0 * 3.14159265358979 / 180.0;
  // For a height of 200 this is 90 pixels, so the bottom lies 38 to the right of the top and 82
  // below it.
  const int len = h * 45 / 100;
  const CPoint bottom(top.x + static_cast<int>(std::lround(len * std::cos(a))),
                      top.y + static_cast<int>(std::lround(len * std::sin(a))));
  dc->SelectObject(&crack);
  dc->MoveTo(top.x, top.y);
  dc->LineTo(bottom.x, bottom.y);
  // The horizontal through the top and the angle's arc.
  CPen dash(PS_DOT, 1, RGB(0, 0, 0));
  dc->SelectObject(&dash);
  dc->MoveTo(top.x, top.y);
  dc->LineTo(top.x + w * 18 / 100, top.y);
  dc->SelectObject(&thin);
  const int rad = h * 14 / 100;
  // Counter-clockwise on the screen: from the crack up to the horizontal.
  dc->Arc(top.x - rad, top.y - rad, top.x + rad, top.y + rad,
          top.x + static_cast<int>(std::lround(rad * std::cos(a))), top.y + static_cast<int>(std::lround(rad * std::sin(a))),
          top.x + rad, top.y);
  dc->SelectObject(&frame);
  dc->Ellipse(top.x - 3, top.y - 3, top.x + 4, top.y + 4);
  // The stock brush and the local pens are swapped back for the old ones here, before the pens go
  // out of scope; a pen still selected could not be deleted properly.
  dc->SelectObject(oldBrush);
  dc->SelectObject(old);
  CFont font;
  // The size is in tenths of a point, so 90 means 9 points; the device context supplies the
  // resolution for the conversion.
  font.CreatePointFont(90, "ＭＳ Ｐゴシック", dc);
  CFont* oldFont = dc->SelectObject(&font);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  dc->SetTextColor(RGB(0, 0, 0));
  dc->TextOut(top.x - 40, top.y - 18, "(X, Y)");
  dc->TextOut(top.x + rad + 4, top.y + 2, "θ");
  dc->SetTextColor(RGB(255, 0, 0));
  dc->TextOut((top.x + bottom.x) / 2 - 16, (top.y + bottom.y) / 2, "L");
  dc->SetTextColor(RGB(0, 0, 0));
  dc->TextOut(r.left + 8, r.bottom - 34, "θ：水平面からの傾斜角");
  dc->TextOut(r.left + 8, r.bottom - 18, "L：亀裂の長さ");
  // The old font goes back before the local one is destroyed.
  dc->SelectObject(oldFont);
}

/*
 * Edits the drawing range, axis display and grid intervals of one case through member copies.
 * ShowGridDlg hands the case in before DoModal, OnInitDialog reads it into the members, and OnOK
 * reads the controls back, lets Refusal check the members and only then writes to the case. While
 * the dialog is open, ShowWidth and SetEnableAreaControl work on the controls themselves, so the
 * members are stale until OnOK calls UpdateData. The automatic range and the typed range exclude
 * each other: the edits of one are greyed while the other is in force.
 */
#include "input/settings/show_grid_dlg.h"

#include <algorithm>
#include <cmath>

#include "core/case/case.h"
#include "input/shapes/base_dlg.h"
#include "platform/core/dc.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"

namespace {
using D = CShowGridDlg;
constexpr NumSettings kCoord = {.decimals = 1, .lo = -9999.9, .hi = 9999.9};
// The lower limit of 0 suits the margin ⊿Y, which may be 0. For the four intervals, which share
// these settings, Refusal turns 0 down on OK.
constexpr NumSettings kPitch = {.decimals = 1, .lo = 0, .hi = 9999.9};

// The labels of the range edits are numbered from IDC_RANGE_LABEL_FIRST to + 9, which is
// IDC_RANGE_LABEL_LAST; SetEnableAreaControl walks that span, so a label added here needs the end
// moved too. The three axis radios must stay in this order, as their position is the grid style
// stored in the case.
const DialogTemplate kTemplate = {
    D::IDD,
    "グリッドの設定",
    330,
    214,
    {
        {CtlKind::GroupBox, -1, "解析断面の表示範囲", 6, 4, 196, 96},
        {CtlKind::CheckBox, D::IDC_AUTO, "自動調整を有効にする", 12, 16, 120, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::Static, D::IDC_RANGE_LABEL_FIRST, "X 座標の範囲", 12, 32, 52, 9},
        {CtlKind::NumEdit, D::IDC_X_FROM, "", 66, 30, 44, 12, WS_TABSTOP, kCoord},
        {CtlKind::Static, D::IDC_RANGE_LABEL_FIRST + 1, "～", 112, 32, 8, 9},
        {CtlKind::NumEdit, D::IDC_X_TO, "", 122, 30, 44, 12, WS_TABSTOP, kCoord},
        {CtlKind::Static, D::IDC_RANGE_LABEL_FIRST + 2, "(m)", 170, 32, 20, 9},
        {CtlKind::Static, D::IDC_RANGE_LABEL_FIRST + 3, "幅", 110, 46, 10, 9},
        {CtlKind::Static, D::IDC_X_WIDTH, "", 122, 46, 44, 9, SS_RIGHT},
        {CtlKind::Static, D::IDC_RANGE_LABEL_FIRST + 4, "(m)", 170, 46, 20, 9},
        {CtlKind::Static, D::IDC_RANGE_LABEL_FIRST + 5, "Y 座標の範囲", 12, 60, 52, 9},
        {CtlKind::NumEdit, D::IDC_Y_FROM, "", 66, 58, 44, 12, WS_TABSTOP, kCoord},
        {CtlKind::Static, D::IDC_RANGE_LABEL_FIRST + 6, "～", 112, 60, 8, 9},
        {CtlKind::NumEdit, D::IDC_Y_TO, "", 122, 58, 44, 12, WS_TABSTOP, kCoord},
        {CtlKind::Static, D::IDC_RANGE_LABEL_FIRST + 7, "(m)", 170, 60, 20, 9},
        {CtlKind::Static, D::IDC_RANGE_LABEL_FIRST + 8, "幅", 110, 74, 10, 9},
        {CtlKind::Static, D::IDC_Y_WIDTH, "", 122, 74, 44, 9, SS_RIGHT},
        {CtlKind::Static, D::IDC_RANGE_LABEL_FIRST + 9, "(m)", 170, 74, 20, 9},
        {CtlKind::Static, D::IDC_MARGIN_LABEL, "Y座標に対する余裕高  ⊿Y =", 12, 88, 104, 9},
        {CtlKind::NumEdit, D::IDC_MARGIN, "", 122, 86, 44, 12, WS_TABSTOP, kPitch},
        {CtlKind::Static, D::IDC_MARGIN_UNIT, "(m)", 170, 88, 20, 9},
        {CtlKind::GroupBox, -1, "座標軸の表示", 6, 104, 196, 28},
        {CtlKind::RadioButton, D::IDC_AXIS_NONE, "表示しない", 10, 116, 50, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_AXIS_ONLY, "座標軸のみ", 60, 116, 54, 10},
        {CtlKind::RadioButton, D::IDC_AXIS_GRID, "座標軸とグリッド線", 116, 116, 84, 10},
        {CtlKind::GroupBox, -1, "グリッドの間隔", 6, 136, 96, 48},
        {CtlKind::Static, 1340, "X", 12, 150, 10, 9},
        {CtlKind::NumEdit, D::IDC_GRID_X, "", 24, 148, 44, 12, WS_TABSTOP | WS_GROUP, kPitch},
        {CtlKind::Static, 1341, "(m)", 72, 150, 20, 9},
        {CtlKind::Static, 1342, "Y", 12, 166, 10, 9},
        {CtlKind::NumEdit, D::IDC_GRID_Y, "", 24, 164, 44, 12, WS_TABSTOP, kPitch},
        {CtlKind::Static, 1343, "(m)", 72, 166, 20, 9},
        {CtlKind::GroupBox, -1, "数値の間隔", 106, 136, 96, 48},
        {CtlKind::Static, 1344, "X", 112, 150, 10, 9},
        {CtlKind::NumEdit, D::IDC_LABEL_X, "", 124, 148, 44, 12, WS_TABSTOP, kPitch},
        {CtlKind::Static, 1345, "(m)", 172, 150, 20, 9},
        {CtlKind::Static, 1346, "Y", 112, 166, 10, 9},
        {CtlKind::NumEdit, D::IDC_LABEL_Y, "", 124, 164, 44, 12, WS_TABSTOP, kPitch},
        {CtlKind::Static, 1347, "(m)", 172, 166, 20, 9},
        {CtlKind::Picture, D::IDC_PICTURE, "", 208, 8, 116, 176},
        {CtlKind::DefPushButton, IDOK, "OK", 214, 192, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 272, 192, 50, 14, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

// The four edits that are greyed under the automatic range and whose loss of focus refreshes the
// widths.
const int kRangeEdits[] = {D::IDC_X_FROM, D::IDC_X_TO, D::IDC_Y_FROM, D::IDC_Y_TO};

CString Width(double from, double to) {
  // A missing end gives an empty text, so that the NO_VALUE marker never enters the subtraction.
  if (from == NO_VALUE || to == NO_VALUE) return "";
  // The absolute difference lets the ends be typed in either order: 35.5 and -20.0 give 55.5, just
  // as -20.0 and 35.5 do.
  return Format("%.1lf", std::fabs(to - from));
}

// The explanation: the section in its frame, the grid and its numbers, the
// margin ⊿Y kept below the section when the range is automatic.
void DrawExplanation(CDC* dc, const CRect& rc) {
  dc->FillSolidRect(&rc, RGB(255, 255, 255));
  // Leaves room around the frame for the axis letters and numbers, the most at the left and below.
  const int l = rc.left + 22, r = rc.right - 8, t = rc.top + 12, b = rc.bottom - 24;
  CPen grid(PS_DOT, 1, RGB(160, 160, 160));
  CPen frame(PS_SOLID, 1, RGB(0, 0, 0));
  CPen ground(PS_SOLID, 2, RGB(0, 128, 0));
  // The pen selected before is kept, because the local pens must not be destroyed while one of
  // them is still selected in the DC.
  CPen* old = dc->SelectObject(&grid);
  const int nx = 4, ny = 6;
  for (int i = 1; i < nx; ++i) {
    // Multiplying before dividing keeps the integer positions even: with l = 30 and r = 108 the
    // lines fall at 49, 69 and 88. Dividing i by nx first would give 0 for each of them.
    const int x = l + (r - l) * i / nx;
    dc->MoveTo(x, t);
    dc->LineTo(x, b);
  }
  for (int j = 1; j < ny; ++j) {
    const int y = t + (b - t) * j / ny;
    dc->MoveTo(l, y);
    dc->LineTo(r, y);
  }
  dc->SelectObject(&frame);
  // Without the null brush the rectangle would be filled and would cover the grid lines just
  // drawn.
  CBrush* oldBrush = static_cast<CBrush*>(dc->SelectStockObject(NULL_BRUSH));
  // Rectangle leaves out its right and bottom edge, so 1 is added to make the frame pass through r
  // and b, where the lines end.
  dc->Rectangle(l, t, r + 1, b + 1);
  dc->SelectObject(oldBrush);
  // The low ground lies four of the six grid rows down, on a grid line; the two rows below it show
  // the margin.
  const int low = t + (b - t) * 4 / ny;
  dc->SelectObject(&ground);
  dc->MoveTo(l, low);
  // The ground runs level for a third of the width, climbs over the middle third and stays one row
  // below the top.
  dc->LineTo(l + (r - l) / 3, low);
  dc->LineTo(l + (r - l) * 2 / 3, t + (b - t) / ny);
  dc->LineTo(r, t + (b - t) / ny);
  dc->SelectObject(&frame);
  // The margin line stands in the middle of the level part, from the ground down to the frame.
  const int mx = l + (r - l) / 6;
  dc->MoveTo(mx, low);
  dc->LineTo(mx, b);
  dc->SelectObject(old);
  CFont font;
  font.CreatePointFont(80, "ＭＳ Ｐゴシック", dc);
  CFont* oldFont = dc->SelectObject(&font);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(RGB(0, 0, 160));
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  dc->TextOut(mx + 3, (low + b) / 2 - 6, "⊿Y");
  dc->TextOut(l + (r - l) * 3 / 4 - 4, b + 2, "X");
  dc->TextOut(rc.left + 4, t + (b - t) / 2 - 6, "Y");
  // Every second vertical line gets a number, so i = 0 and 2 write 0 and 20, shifted 4 pixels left
  // to sit about the line.
  for (int i = 0; i < nx; i += 2) dc->TextOut(l + (r - l) * i / nx - 4, b + 1, Format("%d", i * 10));
  dc->SelectObject(oldFont);
}
}  // namespace

CShowGridDlg::CShowGridDlg(CWnd* parent) : CDialog(IDD, parent) {
  m_pCase.EndsDialog(*this);
  On(BN_CLICKED, IDC_AUTO, &D::OnCheckAutoGrid);
  // The widths follow when the focus leaves an edit, not with every key typed.
  for (int id : kRangeEdits) On(EN_KILLFOCUS, id, &D::ShowWidth);
}

int ShowGridDlg(CCase* pCase) {
  CShowGridDlg dlg;
  dlg.SetData(pCase);
  // A case is written inside OnOK, so the result tells the caller no more than how the dialog
  // ended.
  return static_cast<int>(dlg.DoModal());
}

void CShowGridDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_GRID_X, m_gridX);
  DDX_Text(pDX, IDC_GRID_Y, m_gridY);
  DDX_Text(pDX, IDC_LABEL_X, m_labelX);
  DDX_Text(pDX, IDC_LABEL_Y, m_labelY);
  DDX_Text(pDX, IDC_X_FROM, m_xFrom);
  DDX_Text(pDX, IDC_X_TO, m_xTo);
  DDX_Text(pDX, IDC_Y_FROM, m_yFrom);
  DDX_Text(pDX, IDC_Y_TO, m_yTo);
  DDX_Text(pDX, IDC_MARGIN, m_margin);
  // The exchanged value is the position among the three radios, not an id; the ids 6050, 6049 and
  // 1090 are in no usable order.
  DDX_Radio(pDX, IDC_AXIS_NONE, m_nAxis);
  DDX_Check(pDX, IDC_AUTO, m_bAuto);
}

BOOL CShowGridDlg::OnInitDialog() {
  // With no case the members keep their zero defaults, and OnOK likewise skips the writing.
  if (m_pCase) {
    m_gridX = m_pCase->GetGridPitchX();
    m_gridY = m_pCase->GetGridPitchY();
    m_labelX = m_pCase->GetLabelPitchX();
    m_labelY = m_pCase->GetLabelPitchY();
    m_xFrom = m_pCase->GetAreaLeft();
    m_xTo = m_pCase->GetAreaRight();
    m_yFrom = m_pCase->GetAreaBottom();
    m_yTo = m_pCase->GetAreaTop();
    m_margin = m_pCase->GetAutoRangeMargin();
    m_nAxis = m_pCase->GetGridStyle();
    m_bAuto = m_pCase->IsAutoRange() ? 1 : 0;
  }
  // The members must be loaded first, since this call puts them into the controls. ShowWidth must
  // follow it, because it reads the edits.
  CDialog::OnInitDialog();
  SetEnableAreaControl(m_bAuto ? FALSE : TRUE);
  ShowWidth();
  return TRUE;
}

void CShowGridDlg::SetEnableAreaControl(BOOL area) {
  for (int id : kRangeEdits) GetDlgItem(id)->EnableWindow(area);
  for (int id : {static_cast<int>(IDC_X_WIDTH), static_cast<int>(IDC_Y_WIDTH)}) GetDlgItem(id)->EnableWindow(area);
  for (int id = IDC_RANGE_LABEL_FIRST; id <= IDC_RANGE_LABEL_LAST; ++id) GetDlgItem(id)->EnableWindow(area);
  // The margin takes the opposite state, as it has a meaning just for the automatic range.
  for (int id : {IDC_MARGIN_LABEL, IDC_MARGIN, IDC_MARGIN_UNIT}) GetDlgItem(id)->EnableWindow(area ? FALSE : TRUE);
}

void CShowGridDlg::ShowWidth() {
  // Values are taken from the edits because the members do not change while the user types.
  auto value = [this](int id) { return Item<CZ_Edit>(id)->GetValue(); };
  SetDlgItemText(IDC_X_WIDTH, Width(value(IDC_X_FROM), value(IDC_X_TO)));
  SetDlgItemText(IDC_Y_WIDTH, Width(value(IDC_Y_FROM), value(IDC_Y_TO)));
}

void CShowGridDlg::OnCheckAutoGrid() { SetEnableAreaControl(IsDlgButtonChecked(IDC_AUTO) ? FALSE : TRUE); }

// Enter moves on from everything but a push button (OK included).
void CShowGridDlg::OnEnterKey(CWnd* focus) {
  // The cast gives null for no focus and for a window that is not a CControl; both then move on
  // like an edit.
  const auto* c = dynamic_cast<const CControl*>(focus);
  if (c && (c->Kind() == CtlKind::PushButton || c->Kind() == CtlKind::DefPushButton)) {
    CDialog::OnEnterKey(focus);
    return;
  }
  NextDlgCtrl();
}

void CShowGridDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_PICTURE && dis->pDC) DrawExplanation(dis->pDC, dis->rcItem);
  else CDialog::OnDrawItem(id, dis);
}

CString CShowGridDlg::Refusal() const {
  // Written as a negated comparison, so that a NaN is refused together with zero and negative
  // values. The intervals are checked first because they are needed in both range modes.
  for (double v : {m_gridX, m_gridY, m_labelX, m_labelY})
    if (!(v > 0)) return "グリッドの間隔と数値の間隔には 0 より大きい値を入力してください。";
  // Under the automatic range the greyed ends are not checked, and the margin takes their place as
  // the required value.
  if (m_bAuto) {
    if (m_margin == NO_VALUE) return "余裕高 ⊿Y が入力されていません。";
    return CString();
  }
  if (m_xFrom == NO_VALUE || m_xTo == NO_VALUE || m_yFrom == NO_VALUE || m_yTo == NO_VALUE)
    return "座標軸の範囲が入力されていません。";
  // Equal ends are refused, while reversed ends pass because OnOK sorts them.
  if (m_xFrom == m_xTo || m_yFrom == m_yTo) return "座標軸の範囲の幅が 0 です。";
  return CString();
}

void CShowGridDlg::OnOK() {
  // An OK command that arrives while another control has the focus, as from Enter in an edit, just
  // moves the focus on. The dialog closes from the OK button itself.
  if (GetFocus() != GetDlgItem(IDOK)) {
    NextDlgCtrl();
    return;
  }
  // Refusal judges the members, so they must be read from the controls first.
  if (!UpdateData(TRUE)) return;
  if (const CString refusal = Refusal(); !refusal.IsEmpty()) {
    AfxMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (m_pCase) {
    m_pCase->SetGrid(m_gridX, m_gridY, m_labelX, m_labelY);
    // The ends are put in order as they are stored: an X range typed as 40 to -10 gives right 40
    // and left -10.
    m_pCase->SetAreaRight(std::max(m_xFrom, m_xTo));
    m_pCase->SetAreaLeft(std::min(m_xFrom, m_xTo));
    m_pCase->SetAreaTop(std::max(m_yFrom, m_yTo));
    m_pCase->SetAreaBottom(std::min(m_yFrom, m_yTo));
    m_pCase->SetAutoRange(m_bAuto);
    m_pCase->SetAutoRangeMargin(m_margin);
    // With no axis radio checked the index is -1, and the case keeps its style.
    if (m_nAxis >= 0) m_pCase->SetGridStyle(m_nAxis);
  }
  inp::SetModified();
  EndDialog(IDOK);
}

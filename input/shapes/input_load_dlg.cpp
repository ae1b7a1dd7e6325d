/*
 * Builds the loads page and keeps its controls in step with the active load of the case. The page
 * holds no copy of the load: the edit handlers look it up through ActiveLoad each time and do
 * nothing without one. UpdateFromCase carries the load into the controls; the handlers carry the
 * changed controls back and redraw the view. Captions, enabled state and picture follow from the
 * checked radio buttons, so these have to be set before ApplyLabels and ApplyAngleState run. A
 * static flag, shared by every instance of the page, picks the abscissa the next clicked point
 * sets.
 */
#include "input/shapes/input_load_dlg.h"

#include "core/case/case.h"
#include "core/geometry/dpoint.h"
#include "core/geometry/shape_array.h"
#include "core/section/load.h"
#include "input/shapes/input_pictures.h"
#include "input/shapes/shape_list.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {
using D = CInputKajuDlg;
// Numbers beyond any section or load; the edits refuse what lies outside.
constexpr double kCoordLimit = 99999.999;
constexpr double kLoadLimit = 99999.99;
const NumSettings kCoord = {3, -kCoordLimit, kCoordLimit};
const NumSettings kLoad = {2, -kLoadLimit, kLoadLimit};
const NumSettings kAngle = {2, -360.0, 360.0};

// Some controls share a place: IDC_Q_TILDE and IDC_Q_UNIT_POINT both stand at 109, 86, and
// ApplyLabels shows one of the two. The hidden stage group (146 to 186 from the top) lies under
// the picture (148 to 228), so it cannot be shown without moving the picture.
const DialogTemplate kTemplate = {
    D::IDD,
    "",
    230,
    250,
    {
        {CtlKind::ComboList, D::IDC_LOADS, "", 4, 4, 90, 80, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_ADD, "追加", 98, 4, 36, 13, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_RENAME, "名称変更", 136, 4, 46, 13, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_DELETE, "削除", 184, 4, 36, 13, WS_TABSTOP},
        {CtlKind::GroupBox, D::IDC_TYPE_GROUP, "種類選択", 4, 22, 100, 40, WS_GROUP},
        {CtlKind::RadioButton, D::IDC_BUNPU, "分布荷重", 10, 34, 46, 10, WS_GROUP | WS_TABSTOP},
        {CtlKind::RadioButton, D::IDC_SYUTYU, "集中荷重", 10, 47, 46, 10},
        {CtlKind::GroupBox, D::IDC_DIR_GROUP, "荷重角度", 108, 22, 118, 40, WS_GROUP},
        {CtlKind::RadioButton, D::IDC_DIR_VERTICAL, "鉛直", 114, 34, 34, 10, WS_GROUP | WS_TABSTOP},
        {CtlKind::RadioButton, D::IDC_DIR_RIGHT, "右方向", 150, 34, 36, 10},
        {CtlKind::RadioButton, D::IDC_DIR_LEFT, "左方向", 188, 34, 36, 10},
        {CtlKind::RadioButton, D::IDC_DIR_ANGLE, "角度入力", 114, 47, 44, 10},
        {CtlKind::NumEdit, D::IDC_ANGLE, "", 160, 46, 40, 12, WS_GROUP | WS_TABSTOP, kAngle},
        {CtlKind::Label, D::IDC_ANGLE_UNIT, "(°)", 203, 48, 16, 10},
        {CtlKind::Static, D::IDC_X_CAPTION, "作用範囲  X =", 6, 70, 54, 10},
        {CtlKind::NumEdit, D::IDC_X1, "", 60, 68, 46, 12, WS_TABSTOP, kCoord},
        {CtlKind::Static, D::IDC_X_TILDE, "～", 109, 70, 14, 10},
        {CtlKind::NumEdit, D::IDC_X2, "", 124, 68, 46, 12, WS_TABSTOP, kCoord},
        {CtlKind::Static, D::IDC_X_UNIT, "(m)", 173, 70, 20, 10},
        {CtlKind::Static, D::IDC_Q_CAPTION, "分布荷重  q =", 6, 86, 54, 10},
        {CtlKind::NumEdit, D::IDC_Q1, "", 60, 84, 46, 12, WS_TABSTOP, kLoad},
        {CtlKind::Static, D::IDC_Q_TILDE, "～", 109, 86, 14, 10},
        {CtlKind::Static, D::IDC_Q_UNIT_POINT, "(kN/m)", 109, 86, 30, 10, WS_HIDDEN},
        {CtlKind::NumEdit, D::IDC_Q2, "", 124, 84, 46, 12, WS_TABSTOP, kLoad},
        {CtlKind::Label, D::IDC_Q_UNIT, "(kN/m{^2})", 173, 86, 44, 10},
        {CtlKind::GroupBox, D::IDC_SUM_GROUP, "算出式", 4, 102, 108, 40, WS_GROUP},
        {CtlKind::CheckBox, D::IDC_ADD_T, "滑動力に加算", 10, 114, 90, 10, WS_TABSTOP},
        {CtlKind::CheckBox, D::IDC_ADD_S, "抵抗力に加算", 10, 127, 90, 10, WS_TABSTOP},
        {CtlKind::GroupBox, D::IDC_CASE_GROUP, "載荷条件", 118, 102, 108, 40, WS_GROUP},
        {CtlKind::CheckBox, D::IDC_NORMAL, "常時", 124, 114, 40, 10, WS_TABSTOP},
        {CtlKind::CheckBox, D::IDC_EARTHQUAKE, "地震時", 124, 127, 40, 10, WS_TABSTOP},
        {CtlKind::CheckBox, D::IDC_TEMPORARY, "仮設時", 170, 114, 40, 10, WS_TABSTOP},
        {CtlKind::GroupBox, D::IDC_STAGE_GROUP, "適用ステージ", 4, 146, 222, 40, WS_GROUP | WS_HIDDEN | WS_DISABLED},
        {CtlKind::CheckBox, D::IDC_STAGE_01, "1.安定解析、2.補強材の配置", 10, 158, 120, 10, WS_HIDDEN | WS_DISABLED},
        {CtlKind::CheckBox, D::IDC_STAGE_3, "3.補強後の安全率照査", 10, 171, 100, 10, WS_HIDDEN | WS_DISABLED},
        {CtlKind::CheckBox, D::IDC_STAGE_4, "4.施工中の安定解析", 124, 158, 90, 10, WS_HIDDEN | WS_DISABLED},
        {CtlKind::Picture, D::IDC_PICTURE, "", 4, 148, 222, 80},
        {CtlKind::PushButton, D::IDC_WAKU_AID, "のり枠重量の入力補助", 4, 232, 100, 13, WS_TABSTOP | WS_HIDDEN},
    },
    DS_CHILD,
};
// The constructor passes on only IDD, so the template has to be registered before a page is made;
// this static object does it at program start.
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

// Every control that shows or edits the active load.
constexpr int kLoadControls[] = {
    D::IDC_LOADS, D::IDC_RENAME, D::IDC_DELETE, D::IDC_BUNPU, D::IDC_SYUTYU, D::IDC_DIR_VERTICAL, D::IDC_DIR_RIGHT,
    D::IDC_DIR_LEFT, D::IDC_DIR_ANGLE, D::IDC_ANGLE, D::IDC_X1, D::IDC_X2, D::IDC_Q1, D::IDC_Q2, D::IDC_ADD_T,
    D::IDC_ADD_S, D::IDC_NORMAL, D::IDC_EARTHQUAKE, D::IDC_TEMPORARY,
};
// OnInitDialog hooks EN_CHANGE for this list, so an edit added here also needs its case in
// OnValueChanged.
constexpr int kNumEdits[] = {D::IDC_X1, D::IDC_X2, D::IDC_Q1, D::IDC_Q2, D::IDC_ANGLE};
// The position in this table is the code kept in m_dirType: 0 vertical, 1 right, 2 left, 3 typed
// angle. CheckedDirection and the picture table in PictureId rely on the same order.
constexpr int kDirections[] = {D::IDC_DIR_VERTICAL, D::IDC_DIR_RIGHT, D::IDC_DIR_LEFT, D::IDC_DIR_ANGLE};
}  // namespace

// Starts at X1, flips with each point taken, and is set outright when one of the X edits gets the
// focus.
bool CInputKajuDlg::s_bSetX2 = false;

CInputKajuDlg::CInputKajuDlg(CWnd* parent) : CBaseDlg(IDD, parent) { m_nShapeKind = SHAPE_LOAD; }

BOOL CInputKajuDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  // The id is captured by value, because the loop variable is gone by the time an edit changes.
  for (int id : kNumEdits) On(EN_CHANGE, id, [this, id] { OnValueChanged(id); });
  On(EN_SETFOCUS, IDC_X1, [] { s_bSetX2 = false; });
  On(EN_SETFOCUS, IDC_X2, [] { s_bSetX2 = true; });
  On(BN_CLICKED, IDC_BUNPU, &CInputKajuDlg::OnBunpu);
  On(BN_CLICKED, IDC_SYUTYU, &CInputKajuDlg::OnSyutyu);
  for (int id : kDirections) On(BN_CLICKED, id, &CInputKajuDlg::OnDirection);
  for (int id : {IDC_ADD_T, IDC_ADD_S, IDC_NORMAL, IDC_EARTHQUAKE, IDC_TEMPORARY})
    On(BN_CLICKED, id, [this, id] { OnFlag(id); });
  On(BN_CLICKED, IDC_ADD, &CInputKajuDlg::OnAddLoad);
  On(BN_CLICKED, IDC_RENAME, &CInputKajuDlg::OnRenameLoad);
  On(BN_CLICKED, IDC_DELETE, &CInputKajuDlg::OnDeleteLoad);
  On(CBN_SELCHANGE, IDC_LOADS, &CInputKajuDlg::OnSelectLoad);
  return TRUE;
}

// The cast gives null for a null shape as well as for one of another class, so callers need a
// single test.
CSpKaju* CInputKajuDlg::ActiveLoad() const {
  return m_pCase ? dynamic_cast<CSpKaju*>(m_pCase->GetActiveShape(SHAPE_LOAD)) : nullptr;
}

void CInputKajuDlg::SetCase(CCase* pCase) {
  CBaseDlg::SetCase(pCase);
  FillLoadNames();
  ApplyLabels();
  // UpdateFromCase returns early when there is no load, before its own calls of these two, so they
  // run here as well to bring captions, direction buttons and picture in line.
  ApplyAngleState();
  UpdateFromCase();
}

void CInputKajuDlg::FillLoadNames() { inp::FillShapeNames(*Item<CComboBox>(IDC_LOADS), m_pCase, SHAPE_LOAD); }

// IDC_ADD is not in the list, so a load can still be added to a case without one. Passing true
// also enables the direction buttons and the angle edit whatever the load type; ApplyAngleState
// has to run afterwards to narrow that down.
void CInputKajuDlg::EnableLoadControls(bool on) {
  for (int id : kLoadControls) GetDlgItem(id)->EnableWindow(on ? TRUE : FALSE);
}

void CInputKajuDlg::UpdateFromCase() {
  CSpKaju* k = ActiveLoad();
  if (!k) {
    EnableLoadControls(false);
    // The edits must not go on showing the numbers of a load that is no longer there.
    for (int id : kNumEdits) Item<CZ_Edit>(id)->SetValue(NO_VALUE);
    return;
  }
  Item<CZ_Edit>(IDC_Q1)->SetValue(k->m_q1);
  Item<CZ_Edit>(IDC_Q2)->SetValue(k->m_q2);
  Item<CZ_Edit>(IDC_X1)->SetValue(k->m_x1);
  Item<CZ_Edit>(IDC_X2)->SetValue(k->m_x2);
  Item<CZ_Edit>(IDC_ANGLE)->SetValue(k->m_angle);
  CheckRadioButton(IDC_BUNPU, IDC_SYUTYU, k->IsSyutyu() ? IDC_SYUTYU : IDC_BUNPU);
  // A code outside 0 to 3 is shown as vertical, but m_dirType keeps it until a type or direction
  // button writes a new one.
  const int dir = k->m_dirType >= 0 && k->m_dirType <= 3 ? k->m_dirType : 0;
  // Set one by one: the ids 6061 and 1005 to 1007 are no ascending run, which CheckRadioButton
  // would need.
  for (int i = 0; i < 4; ++i) CheckDlgButton(kDirections[i], i == dir ? 1 : 0);
  CheckDlgButton(IDC_ADD_T, k->m_bAddT ? 1 : 0);
  CheckDlgButton(IDC_ADD_S, k->m_bAddS ? 1 : 0);
  // The indices are 0 normal, 1 earthquake, 2 temporary; OnFlag writes them in the same order.
  CheckDlgButton(IDC_NORMAL, k->m_bCase[0] ? 1 : 0);
  CheckDlgButton(IDC_EARTHQUAKE, k->m_bCase[1] ? 1 : 0);
  CheckDlgButton(IDC_TEMPORARY, k->m_bCase[2] ? 1 : 0);
  // Enabling everything comes first; ApplyAngleState then turns the directions off again for a
  // distributed load. The other order would leave them on.
  EnableLoadControls(true);
  ApplyLabels();
  ApplyAngleState();
}

int CInputKajuDlg::CheckedDirection() const {
  for (int i = 0; i < 4; ++i)
    if (IsDlgButtonChecked(kDirections[i])) return i;
  // With no button checked the answer is vertical, so the result is a valid index in any case.
  return 0;
}

// Reads the type from the radio button and not from the load, so it also works without a load and
// before OnSyutyu has written m_type.
void CInputKajuDlg::ApplyLabels() {
  const bool point = IsDlgButtonChecked(IDC_SYUTYU) != 0;
  SetDlgItemText(IDC_X_CAPTION, point ? "作用点     X =" : "作用範囲  X =");
  // A single point has no range, so the control between X1 and X2 carries the unit instead of the
  // tilde.
  SetDlgItemText(IDC_X_TILDE, point ? "(m)" : "～");
  SetDlgItemText(IDC_Q_CAPTION, point ? "集中荷重  Q =" : "分布荷重  q =");
  for (int id : {IDC_X_UNIT, IDC_X2, IDC_Q_TILDE, IDC_Q2, IDC_Q_UNIT}) GetDlgItem(id)->ShowWindow(point ? SW_HIDE : SW_SHOW);
  GetDlgItem(IDC_Q_UNIT_POINT)->ShowWindow(point ? SW_SHOW : SW_HIDE);
  // The frame-weight aid suits a distributed load only.
  GetDlgItem(IDC_WAKU_AID)->EnableWindow(point ? FALSE : TRUE);
  GetDlgItem(IDC_PICTURE)->Invalidate(TRUE);
}

void CInputKajuDlg::ApplyAngleState() {
  const bool point = IsDlgButtonChecked(IDC_SYUTYU) != 0;
  const bool active = ActiveLoad() != nullptr;
  for (int id : kDirections) GetDlgItem(id)->EnableWindow(active && point ? TRUE : FALSE);
  // The angle can be typed only for a concentrated load whose direction is 3; the other directions
  // leave m_angle unchanged.
  GetDlgItem(IDC_ANGLE)->EnableWindow(active && point && CheckedDirection() == 3 ? TRUE : FALSE);
  GetDlgItem(IDC_PICTURE)->Invalidate(TRUE);
}

// The distributed type wins over the direction. For a concentrated load the direction is the
// index: 2, to the left, gives 6051.
int CInputKajuDlg::PictureId() const {
  if (!IsDlgButtonChecked(IDC_SYUTYU)) return inp::PIC_LOAD_BUNPU;
  constexpr int kByDirection[] = {inp::PIC_LOAD_VERTICAL, inp::PIC_LOAD_RIGHT, inp::PIC_LOAD_LEFT, inp::PIC_LOAD_ANGLE};
  return kByDirection[CheckedDirection()];
}

void CInputKajuDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_PICTURE) inp::DrawInputPicture(dis->pDC, dis->rcItem, PictureId());
  else CBaseDlg::OnDrawItem(id, dis);
}

void CInputKajuDlg::OnEnterKey(CWnd* focus) {
  // Check boxes and radio buttons are CButtons too: on them Enter neither clicks nor moves on.
  if (auto* b = dynamic_cast<CButton*>(focus)) {
    if (b->Kind() == CtlKind::PushButton || b->Kind() == CtlKind::DefPushButton) b->UserClick();
    return;
  }
  NextDlgCtrl();
}

void CInputKajuDlg::SetPointData(CDPoint* point, int row, int nextRow) {
  CSpKaju* k = ActiveLoad();
  if (!point || !k) return;
  // A concentrated load has no X2, so its point goes to X1 whatever the flag says.
  if (s_bSetX2 && !k->IsSyutyu()) {
    k->m_x2 = point->x;
    Item<CZ_Edit>(IDC_X2)->SetValue(point->x);
  } else {
    k->m_x1 = point->x;
    Item<CZ_Edit>(IDC_X1)->SetValue(point->x);
  }
  // Two clicks in a row give a distributed load both ends: starting from false, the first sets X1
  // and the second X2.
  s_bSetX2 = !s_bSetX2;
  inp::RedrawView();
}

// Runs at every change of the text, so the load and the view follow while a number is being typed.
// X1 and X2 are stored as they come, without being put in order.
void CInputKajuDlg::OnValueChanged(int id) {
  CSpKaju* k = ActiveLoad();
  if (!k) return;
  const double v = Item<CZ_Edit>(id)->GetValue();
  switch (id) {
    case IDC_X1: k->m_x1 = v; break;
    case IDC_X2: k->m_x2 = v; break;
    case IDC_Q1: k->m_q1 = v; break;
    case IDC_Q2: k->m_q2 = v; break;
    case IDC_ANGLE: k->m_angle = v; break;
    default: return;
  }
  inp::RedrawView();
}

void CInputKajuDlg::OnBunpu() {
  CSpKaju* k = ActiveLoad();
  if (!k) return;
  k->m_type = CSpKaju::TYPE_BUNPU;
  // A distributed load acts vertically.
  for (int i = 0; i < 4; ++i) CheckDlgButton(kDirections[i], i == 0 ? 1 : 0);
  // The buttons and the code are reset together, since ApplyAngleState and PictureId read the
  // buttons. m_angle is left alone, so the typed angle is there again if the load later becomes
  // concentrated at an angle.
  k->m_dirType = CSpKaju::DIR_VERTICAL;
  ApplyLabels();
  ApplyAngleState();
  inp::RedrawView();
}

void CInputKajuDlg::OnSyutyu() {
  CSpKaju* k = ActiveLoad();
  if (!k) return;
  ApplyLabels();
  k->m_type = CSpKaju::TYPE_SYUTYU;
  ApplyAngleState();
  inp::RedrawView();
}

void CInputKajuDlg::OnDirection() {
  CSpKaju* k = ActiveLoad();
  if (!k) return;
  ApplyAngleState();
  k->m_dirType = CheckedDirection();
  inp::RedrawView();
}

void CInputKajuDlg::OnFlag(int id) {
  CSpKaju* k = ActiveLoad();
  if (!k) return;
  // At least one of the two sums and one of the three conditions stays on.
  auto on = [this](int i) { return IsDlgButtonChecked(i) != 0; };
  // Clearing the last checked sum is not refused; the other one is turned on in its place.
  if (id == IDC_ADD_T && !on(IDC_ADD_T) && !on(IDC_ADD_S)) CheckDlgButton(IDC_ADD_S, 1);
  if (id == IDC_ADD_S && !on(IDC_ADD_S) && !on(IDC_ADD_T)) CheckDlgButton(IDC_ADD_T, 1);
  // The replacement is never the box just cleared: clearing IDC_NORMAL last turns on
  // IDC_EARTHQUAKE, clearing either of the others turns on IDC_NORMAL.
  if (!on(IDC_NORMAL) && !on(IDC_EARTHQUAKE) && !on(IDC_TEMPORARY))
    CheckDlgButton(id == IDC_NORMAL ? IDC_EARTHQUAKE : IDC_NORMAL, 1);
  // All five flags are written, not just that of id, because the corrections above may have
  // changed another box.
  k->m_bAddT = on(IDC_ADD_T) ? 1 : 0;
  k->m_bAddS = on(IDC_ADD_S) ? 1 : 0;
  k->m_bCase[0] = on(IDC_NORMAL) ? 1 : 0;
  k->m_bCase[1] = on(IDC_EARTHQUAKE) ? 1 : 0;
  k->m_bCase[2] = on(IDC_TEMPORARY) ? 1 : 0;
  inp::RedrawView();
}

void CInputKajuDlg::OnAddLoad() {
  CShapeArray* a = m_pCase ? m_pCase->GetSpArray(SHAPE_LOAD) : nullptr;
  // The proposed name counts on from the loads present: with two loads it is 荷重3.
  if (!a || !inp::AddNamedShape(m_pCase, SHAPE_LOAD, "荷重の追加", "荷重の名称", Format("荷重%d", a->GetSize() + 1)))
    return;
  try {
    FillLoadNames();
  } catch (...) {
    // The new load is the active one already: the page shows it however the
    // name list ends (memory run out), so that an edit goes into the load it
    // is seen in.
    UpdateFromCase();
    throw;
  }
  EnableLoadControls(true);
  UpdateFromCase();
  m_pCase->SetCurPointId1(0);
  m_pCase->SetCurPointId2(-1);
  inp::RedrawView();
}

void CInputKajuDlg::OnRenameLoad() {
  if (inp::RenameNamedShape(*Item<CComboBox>(IDC_LOADS), m_pCase, SHAPE_LOAD, "荷重の名称変更", "荷重の名称"))
    FillLoadNames();
}

void CInputKajuDlg::OnDeleteLoad() {
  if (!inp::DeleteActiveShape(m_pCase, SHAPE_LOAD, "この荷重は削除できません。", "「%s」を削除します。よろしいですか？",
                              MB_YESNO | MB_ICONWARNING, IDYES))
    return;
  // Setting the same case again refills the names and shows the load that is active now, or the
  // disabled page if none is left.
  SetCase(m_pCase);
  inp::RedrawView();
}

void CInputKajuDlg::OnSelectLoad() {
  // The active load changes in the case first; UpdateFromCase then reads the one picked.
  if (!inp::SelectShape(*Item<CComboBox>(IDC_LOADS), m_pCase, SHAPE_LOAD)) return;
  UpdateFromCase();
  inp::RedrawView();
}

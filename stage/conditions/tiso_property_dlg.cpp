/*
 * Edits the soil constants of one stratum at a time, chosen from a list, and shows the strata
 * names of both grounds in a second dialog. MakeWorkProp copies the property of each polygon, and
 * list position, m_work index and polygon index stay the same number, m_nId for the stratum shown.
 * MemToCtrl and CtrlToMem move that stratum between its copy and the controls, and CtrlToMem has
 * to run before m_nId changes. The polygons are written in OnOK, so Cancel drops the copies.
 */
#include "stage/conditions/tiso_property_dlg.h"

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/section/ground_line.h"
#include "core/section/stratum_poly.h"
#include "platform/core/common_dialogs.h"
#include "platform/core/dc.h"
#include "platform/core/ui.h"
#include "stage/conditions/condition_support.h"
#include "stage/conditions/sankouti_tiso_dlg.h"
#include "platform/core/sheet_helpers.h"
#include "stage/controller/stage_messages.h"

namespace {
using D = CTisoPropertyDlg;
constexpr NumSettings kText = {.textMode = true};
constexpr NumSettings kGamma = {.decimals = 2, .lo = 0, .hi = 99.99};
// The decimals of φ and C are just starting values: SetUnitFilter replaces them with the
// configured ones, while the ranges given here stay.
constexpr NumSettings kPhi = {.decimals = 1, .lo = 0, .hi = 84};
constexpr NumSettings kC = {.decimals = 1, .lo = 0, .hi = 9999};
constexpr NumSettings kAny = {.decimals = 3, .lo = -9999, .hi = 9999};
constexpr NumSettings kTau = {.decimals = 4, .lo = 0, .hi = 99};

// The colour frame is an owner-drawn button painted by OnDrawItem. The unit labels for γt, γsat
// and C are empty here and get their text in OnInitDialog. The button for the strata list is
// created with WS_HIDDEN.
const DialogTemplate kTemplate = {
    D::IDD, "土質定数設定", 330, 236,
    {
        {CtlKind::Static, -1, "地層名一覧", 7, 7, 60, 9},
        {CtlKind::ListBox, D::IDC_LIST, "", 7, 18, 100, 190, WS_TABSTOP},
        {CtlKind::Static, -1, "地層名", 114, 9, 30, 9},
        {CtlKind::Edit, D::IDC_NAME, "", 146, 7, 100, 12, WS_TABSTOP},
        {CtlKind::Static, -1, "表示色", 114, 25, 30, 9},
        {CtlKind::OwnerButton, D::IDC_COLOR_FRAME, "", 146, 23, 40, 12},
        {CtlKind::PushButton, D::IDC_COLOR_SET, "設定", 190, 22, 36, 14, WS_TABSTOP},
        {CtlKind::CheckBox, D::IDC_USE_K, "強度増加係数を考慮", 114, 42, 100, 10, WS_TABSTOP},
        {CtlKind::Static, -1, "土質名", 114, 60, 30, 9},
        {CtlKind::NumEdit, D::IDC_SOIL, "", 146, 58, 100, 12, WS_TABSTOP, kText},
        {CtlKind::PushButton, D::IDC_REF_SOIL, "参考値", 252, 57, 40, 14, WS_TABSTOP},
        {CtlKind::Static, -1, "湿潤重量", 114, 78, 44, 9},
        {CtlKind::Label, -1, "γ{_t} =", 160, 78, 30, 9},
        {CtlKind::NumEdit, D::IDC_GAMMA_T, "", 192, 76, 54, 12, WS_TABSTOP, kGamma},
        {CtlKind::Label, D::IDC_GAMMA_T_UNIT, "", 250, 78, 50, 9},
        {CtlKind::Static, -1, "飽和重量", 114, 94, 44, 9},
        {CtlKind::Label, -1, "γ{_sat} =", 160, 94, 30, 9},
        {CtlKind::NumEdit, D::IDC_GAMMA_SAT, "", 192, 92, 54, 12, WS_TABSTOP, kGamma},
        {CtlKind::Label, D::IDC_GAMMA_SAT_UNIT, "", 250, 94, 50, 9},
        {CtlKind::Static, D::IDC_C_CAPTION, "粘着力", 114, 110, 44, 9},
        {CtlKind::Label, D::IDC_C_SYMBOL, "C", 160, 110, 20, 9},
        {CtlKind::NumEdit, D::IDC_C, "", 192, 108, 54, 12, WS_TABSTOP, kC},
        {CtlKind::Label, D::IDC_C_UNIT, "", 250, 110, 50, 9},
        {CtlKind::Static, -1, "内部摩擦角", 114, 126, 44, 9},
        {CtlKind::Static, -1, "φ =", 160, 126, 20, 9},
        {CtlKind::NumEdit, D::IDC_PHI, "", 192, 124, 54, 12, WS_TABSTOP, kPhi},
        {CtlKind::Static, -1, "(°)", 250, 126, 20, 9},
        {CtlKind::Static, D::IDC_K_CAPTION, "強度増加係数", 114, 142, 50, 9},
        {CtlKind::Static, D::IDC_K_SYMBOL, "k = ", 166, 142, 20, 9},
        {CtlKind::NumEdit, D::IDC_K, "", 192, 140, 54, 12, WS_TABSTOP, kAny},
        {CtlKind::Static, D::IDC_H_CAPTION, "基準高標高", 114, 158, 46, 9},
        {CtlKind::Static, D::IDC_H_SYMBOL, "H =", 160, 158, 20, 9},
        {CtlKind::NumEdit, D::IDC_H, "", 192, 156, 54, 12, WS_TABSTOP, kAny},
        {CtlKind::Static, D::IDC_H_UNIT, "(m)", 250, 158, 20, 9},
        {CtlKind::GroupBox, -1, "極限周面摩擦抵抗", 114, 172, 209, 36},
        {CtlKind::Static, -1, "τp =", 120, 190, 22, 9},
        {CtlKind::NumEdit, D::IDC_TAUP, "", 146, 188, 54, 12, WS_TABSTOP, kTau},
        {CtlKind::Label, -1, "(N/mm{^2})", 204, 190, 44, 9},
        {CtlKind::PushButton, D::IDC_REF_TAUP, "参考値", 252, 187, 40, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_STRATA_LIST, "地層リスト", 7, 214, 60, 15, WS_HIDDEN},
        {CtlKind::DefPushButton, IDOK, "OK", 215, 214, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 273, 214, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

using L = CTisoListDlg;
// Both grids of the list dialog use this design. Its single row is a placeholder until
// OnInitDialog sets the number of strata.
const GridDesign kNames = {
    .rows = 1,
    .columns = {{.heading = "地層名", .width = 16, .type = GRID_TYPE_STATIC, .locked = true}},
};
const DialogTemplate kListTemplate = {
    L::IDD, "地層リスト", 250, 200,
    {
        {CtlKind::Static, -1, "原地形", 7, 7, 60, 9},
        {CtlKind::Grid, L::IDC_ORIGINAL, "", 7, 18, 115, 150, WS_TABSTOP, {}, &kNames},
        {CtlKind::Static, -1, "計画地形", 128, 7, 60, 9},
        {CtlKind::Grid, L::IDC_PLANNED, "", 128, 18, 115, 150, WS_TABSTOP, {}, &kNames},
        {CtlKind::DefPushButton, IDOK, "OK", 135, 178, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 193, 178, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kListRegistered(kListTemplate);

}  // namespace

CTisoPropertyDlg::CTisoPropertyDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_COLOR_SET, &D::OnColorSet);
  On(BN_CLICKED, IDC_COLOR_FRAME, &D::OnColorframe);
  On(BN_CLICKED, IDC_REF_SOIL, &D::OnSearchGeology);
  On(BN_CLICKED, IDC_USE_K, &D::OnCheck1JiKeisuu);
  On(LBN_SELCHANGE, IDC_LIST, &D::OnSelchangeListName);
  On(LBN_DBLCLK, IDC_LIST, &D::OnDblclkListName);
  On(EN_KILLFOCUS, IDC_NAME, &D::OnKillfocusEditName);
  On(BN_CLICKED, IDC_STRATA_LIST, &D::OnButton1);
  // The τp reference button of this dialog does nothing.
  On(BN_CLICKED, IDC_REF_TAUP, [] {});
}

void CTisoPropertyDlg::MakeWorkProp() {
  m_work.clear();
  CShapeArray* polys = m_pCase ? m_pCase->GetTisoPolyArray() : nullptr;
  for (int i = 0; polys && i < polys->GetSize(); ++i) {
    auto prop = std::make_unique<CTisoProp>();
    // A shape that is not a stratum polygon keeps a default property in its place, so that the
    // index still fits the polygon array when OnOK copies back.
    if (auto* poly = dynamic_cast<CSpTisoPoly*>(polys->GetAt(i))) prop->Copy(poly->GetPropPtr());
    m_work.push_back(std::move(prop));
  }
}

void CTisoPropertyDlg::SetUnitFilter() {
  Item<CZ_Edit>(IDC_C)->SetDecimals(CUnitFilter::ValidDigit(3));
  Item<CZ_Edit>(IDC_PHI)->SetDecimals(CUnitFilter::ValidDigit(10));
}

BOOL CTisoPropertyDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  MakeWorkProp();
  SetUnitFilter();
  // An index that does not fit falls back to the first stratum. Without strata 0 is out of range
  // as well, and MemToCtrl, CtrlToMem and OnKillfocusEditName return at their own check.
  if (m_nId < 0 || m_nId >= static_cast<int>(m_work.size())) m_nId = 0;
  // Loads m_bUseK from the stratum, which the SetEnableCtr call below needs.
  MemToCtrl();
  auto* list = Item<CListBox>(IDC_LIST);
  for (const auto& w : m_work) list->AddString(w->m_name);
  list->SetCurSel(m_nId);
  SetEnableCtr(m_bUseK);
  SetDlgItemText(IDC_GAMMA_T_UNIT, "(kN/m{^3})");
  SetDlgItemText(IDC_GAMMA_SAT_UNIT, "(kN/m{^3})");
  SetDlgItemText(IDC_C_UNIT, "(kN/m{^2})");
  return TRUE;
}

// Besides the controls this sets m_color and m_bUseK, which belong to the stratum shown and not to
// the dialog as a whole.
void CTisoPropertyDlg::MemToCtrl() {
  if (m_nId < 0 || m_nId >= static_cast<int>(m_work.size())) return;
  const CTisoProp* p = m_work[static_cast<size_t>(m_nId)].get();
  Item<CZ_Edit>(IDC_SOIL)->SetText(p->m_soilName);
  Item<CZ_Edit>(IDC_GAMMA_T)->SetValue(p->m_gammaT);
  Item<CZ_Edit>(IDC_GAMMA_SAT)->SetValue(p->m_gammaSat);
  Item<CZ_Edit>(IDC_PHI)->SetValue(p->m_phi);
  Item<CZ_Edit>(IDC_C)->SetValue(p->m_c);
  Item<CZ_Edit>(IDC_K)->SetValue(p->m_coefK);
  Item<CZ_Edit>(IDC_H)->SetValue(p->m_baseLevel);
  SetDlgItemText(IDC_NAME, p->m_name);
  m_color = p->m_color;
  Item<CZ_Edit>(IDC_TAUP)->SetValue(p->m_tauP);
  m_bUseK = p->m_bUseCoef;
  CheckDlgButton(IDC_USE_K, m_bUseK ? 1 : 0);
  SetEnableCtr(m_bUseK);
  // The colour has no control that holds it; the frame has to be repainted to show the new
  // m_color.
  GetDlgItem(IDC_COLOR_FRAME)->Invalidate();
}

// Stores the controls in the copy of stratum m_nId. The colour comes from m_color, where
// ChooseColor left it; the polygon is not touched yet.
void CTisoPropertyDlg::CtrlToMem() {
  if (m_nId < 0 || m_nId >= static_cast<int>(m_work.size())) return;
  CTisoProp* p = m_work[static_cast<size_t>(m_nId)].get();
  p->m_name = GetDlgItemText(IDC_NAME);
  p->m_soilName = Item<CZ_Edit>(IDC_SOIL)->GetText();
  p->m_gammaT = Item<CZ_Edit>(IDC_GAMMA_T)->GetValue();
  p->m_gammaSat = Item<CZ_Edit>(IDC_GAMMA_SAT)->GetValue();
  p->m_phi = Item<CZ_Edit>(IDC_PHI)->GetValue();
  p->m_c = Item<CZ_Edit>(IDC_C)->GetValue();
  p->m_coefK = Item<CZ_Edit>(IDC_K)->GetValue();
  p->m_baseLevel = Item<CZ_Edit>(IDC_H)->GetValue();
  p->m_color = m_color;
  p->m_tauP = Item<CZ_Edit>(IDC_TAUP)->GetValue();
  p->m_bUseCoef = IsDlgButtonChecked(IDC_USE_K) ? 1 : 0;
  // The cohesion edit also serves as the base value C0 when the strength increase is used, so both
  // members get the same number.
  p->m_c0 = p->m_c;
}

// Switches the controls for k and H and renames the cohesion to its base value C0. Disabled edits
// keep their numbers, and CtrlToMem still stores them, so turning the option off and on again
// loses nothing.
void CTisoPropertyDlg::SetEnableCtr(int on) {
  for (int id : {IDC_K_CAPTION, IDC_K_SYMBOL, IDC_K, IDC_H_CAPTION, IDC_H_SYMBOL, IDC_H, IDC_H_UNIT})
    GetDlgItem(id)->EnableWindow(on ? TRUE : FALSE);
  SetDlgItemText(IDC_C_CAPTION, on ? "粘着力基準値" : "粘着力");
  SetDlgItemText(IDC_C_SYMBOL, on ? "C{_0}" : "C");
}

void CTisoPropertyDlg::OnCheck1JiKeisuu() {
  m_bUseK = IsDlgButtonChecked(IDC_USE_K) ? 1 : 0;
  SetEnableCtr(m_bUseK);
}

void CTisoPropertyDlg::OnSelchangeListName() {
  // Saves under the old m_nId before it moves to the new selection; the other way round the old
  // stratum's values would overwrite the newly chosen one.
  CtrlToMem();
  const int sel = Item<CListBox>(IDC_LIST)->GetCurSel();
  // Without a selection the list returns a negative index, and the stratum shown stays.
  if (sel >= 0) m_nId = sel;
  MemToCtrl();
}

// Brings the list up to date when the name edit loses the focus. An unchanged name returns early
// and leaves the list alone.
void CTisoPropertyDlg::OnKillfocusEditName() {
  if (m_nId < 0 || m_nId >= static_cast<int>(m_work.size())) return;
  const CString name = GetDlgItemText(IDC_NAME);
  CTisoProp* p = m_work[static_cast<size_t>(m_nId)].get();
  if (name == p->m_name) return;
  p->m_name = name;
  auto* list = Item<CListBox>(IDC_LIST);
  // A list box cannot change the text of an entry, so the entry is deleted and inserted again at
  // the same position. Deleting it drops the selection, which is then set again.
  list->DeleteString(m_nId);
  list->InsertString(m_nId, name);
  list->SetCurSel(m_nId);
}

// Changes just m_color and the frame. The colour reaches the work copy with the next CtrlToMem,
// that is, on a change of stratum or on OK.
bool CTisoPropertyDlg::ChooseColor() {
  CColorDialog dlg(m_color);
  if (dlg.DoModal() != IDOK) return false;
  m_color = dlg.GetColor();
  GetDlgItem(IDC_COLOR_FRAME)->Invalidate();
  return true;
}

void CTisoPropertyDlg::OnColorSet() {
  if (ChooseColor()) stage::SendModified();
}

// A click on the frame picks a colour without reporting a change at once; OnOK reports one in any
// case.
void CTisoPropertyDlg::OnColorframe() { ChooseColor(); }

// Fills the frame with the current colour; other owner-drawn controls are left to the base class.
void CTisoPropertyDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_COLOR_FRAME) dis->pDC->FillSolidRect(&dis->rcItem, m_color);
  else CDialog::OnDrawItem(id, dis);
}

// Opens the colour choice and then the soil reference one after the other; cancelling the first
// does not skip the second.
void CTisoPropertyDlg::OnDblclkListName() {
  OnColorSet();
  OnSearchGeology();
}

// The chosen reference soil goes into the edits and not into the work copy, so it is stored with
// the next CtrlToMem. Name, colour, k, H and τp of the stratum stay as they are.
void CTisoPropertyDlg::OnSearchGeology() {
  CSankoutiTisoDlg dlg;
  dlg.SetAssignMode(TRUE);
  if (dlg.DoModal() != IDOK) return;
  Item<CZ_Edit>(IDC_SOIL)->SetText(dlg.m_strName);
  Item<CZ_Edit>(IDC_GAMMA_T)->SetValue(dlg.m_dMoist);
  Item<CZ_Edit>(IDC_GAMMA_SAT)->SetValue(dlg.m_dSaturate);
  Item<CZ_Edit>(IDC_PHI)->SetValue(dlg.m_dFai);
  Item<CZ_Edit>(IDC_C)->SetValue(dlg.m_dC);
  stage::SendModified();
}

void CTisoPropertyDlg::OnButton1() {
  CTisoListDlg dlg;
  dlg.SetCasePtr(m_pCase);
  dlg.DoModal();
}

void CTisoPropertyDlg::OnOK() {
  // The stratum on show may have edits that exist only in the controls; they have to reach its
  // copy before the copies go to the polygons.
  CtrlToMem();
  CShapeArray* polys = m_pCase ? m_pCase->GetTisoPolyArray() : nullptr;
  // Bounded by both sizes, so an array that changed length since MakeWorkProp does not lead past
  // the end of m_work.
  for (int i = 0; polys && i < polys->GetSize() && i < static_cast<int>(m_work.size()); ++i)
    if (auto* poly = dynamic_cast<CSpTisoPoly*>(polys->GetAt(i))) poly->GetPropPtr()->Copy(m_work[static_cast<size_t>(i)].get());
  stage::SendModified();
  EndDialog(IDOK);
}

void CTisoPropertyDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

// ---- The strata names of both grounds ----

void CTisoListDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_ORIGINAL, m_original);
  DDX_Control(pDX, IDC_PLANNED, m_planned);
}

BOOL CTisoListDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_pCase) return TRUE;
  // Kind 0 fills the grid of the original ground, kind 1 that of the planned ground. A missing
  // ground is skipped and its grid keeps the one empty row of the design.
  for (int kind : {0, 1}) {
    auto* ground = dynamic_cast<CSpTikei*>(m_pCase->GetActiveShape(kind));
    if (!ground) continue;
    CShapeArray* polys = ground->GetPolyArray();
    CSpreadSheet60& g = kind == 0 ? m_original : m_planned;
    g.SetMaxRows(polys ? polys->GetSize() : 0);
    // Polygons count from 0 and grid rows from 1. A shape of another type leaves its row empty, so
    // the row number still tells the position of the stratum.
    for (int i = 0; polys && i < polys->GetSize(); ++i)
      if (auto* poly = dynamic_cast<CSpTisoPoly*>(polys->GetAt(i))) sheet::SetText(g, 1, i + 1, poly->GetPropString(0));
  }
  return TRUE;
}

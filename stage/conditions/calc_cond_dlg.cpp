/*
 * Runs two dialogs on how stability is calculated. The first loads settings shared by all cases
 * from static functions of CCase and CSliceList, and on OK checks them, asks about results that
 * would be cleared, and only then writes them back. The second takes its start values from one
 * case and keeps the choice in its own members; it never writes to the case, so the caller reads
 * the style and shape after IDOK.
 */
#include "stage/conditions/calc_cond_dlg.h"

#include <vector>

#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/required_forces.h"
#include "core/case/result_inputs.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/slice_list.h"
#include "platform/core/ui.h"
#include "stage/conditions/condition_support.h"
#include "stage/controller/stage_messages.h"

namespace {
using D = CStage1_CalcCondDlg;
constexpr NumSettings kWidth = {.decimals = 2, .lo = -9999, .hi = 9999};
constexpr NumSettings kGamma = {.decimals = 2, .lo = -99.99, .hi = 99.99};

// The order of the radio buttons is part of the data: DDX_Radio numbers them from the one with
// WS_GROUP, and m_nSlice goes as that number to SetEnRegDist. The next control with WS_GROUP ends
// a group, so the flag on the edits matters too.
const DialogTemplate kTemplate = {
    D::IDD, "計算条件の詳細設定", 330, 262,
    {
        {CtlKind::GroupBox, -1, "スライス最大幅", 7, 7, 316, 70},
        {CtlKind::RadioButton, D::IDC_SLICE0, "スライス最大幅を適用しない", 14, 19, 160, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_SLICE1, "すべり面形状「円弧」区間のみ適用する", 14, 31, 160, 10},
        {CtlKind::RadioButton, D::IDC_SLICE2, "全ての区間でスライス最大幅を適用する", 14, 43, 160, 10},
        {CtlKind::Static, -1, "最大幅 =", 22, 59, 36, 9},
        {CtlKind::NumEdit, D::IDC_WIDTH, "", 60, 57, 44, 12, WS_TABSTOP | WS_GROUP, kWidth},
        {CtlKind::Static, -1, "(m)", 108, 59, 20, 9},
        {CtlKind::Picture, D::IDC_SLICE_PICTURE, "", 184, 17, 132, 54},
        {CtlKind::GroupBox, -1, "層厚 h", 7, 82, 316, 58},
        {CtlKind::Label, D::IDC_SOU_NOTE, "", 14, 94, 150, 9},
        {CtlKind::RadioButton, D::IDC_SOU_MAX, "h = 最大層厚", 14, 108, 100, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_SOU_AVE, "h = 平均層厚", 14, 120, 100, 10},
        {CtlKind::Picture, D::IDC_SOU_PICTURE, "", 184, 90, 132, 44},
        {CtlKind::GroupBox, -1, "N - U < 0.0 の場合", 7, 145, 150, 40},
        {CtlKind::RadioButton, D::IDC_NU_MINUS, "マイナスのまま", 14, 157, 100, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_NU_ZERO, "N - U = 0.0 とする", 14, 169, 100, 10},
        {CtlKind::GroupBox, -1, "必要抑止力の算定式", 163, 145, 160, 40},
        {CtlKind::RadioButton, D::IDC_SIKI_PLUS, "Fsp ＝ （ΣS + Pr ） / ΣT", 170, 157, 140, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_SIKI_BUNBO, "Fsp ＝ ΣS  / （ΣT - Pr ）", 170, 169, 140, 10},
        {CtlKind::GroupBox, -1, "水の単位体積重量", 7, 190, 150, 30},
        {CtlKind::Label, D::IDC_GAMMA_W_LABEL, "γ{_w} = ", 14, 204, 30, 9},
        {CtlKind::NumEdit, D::IDC_GAMMA_W, "", 46, 202, 44, 12, WS_TABSTOP | WS_GROUP, kGamma},
        {CtlKind::Label, D::IDC_GAMMA_W_UNIT, "", 94, 204, 50, 9},
        {CtlKind::Static, D::IDC_COMMON_NOTE, "※この設定はすべてのケースに共通です。", 7, 228, 200, 9},
        {CtlKind::DefPushButton, IDOK, "OK", 215, 240, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 273, 240, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

using K = CStage1_KeisanStyleDlg;
const DialogTemplate kStyleTemplate = {
    K::IDD, "安定計算の手法", 230, 130,
    {
        {CtlKind::GroupBox, -1, "計算ケース (第１・第２ステージ - 補強材配置まで)", 7, 7, 216, 42},
        {CtlKind::RadioButton, K::IDC_SITEI, "指定すべり計算", 14, 19, 120, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, K::IDC_REPEAT, "繰り返しすべり計算", 14, 31, 120, 10},
        {CtlKind::GroupBox, K::IDC_SHAPE_GROUP, "", 7, 54, 216, 42},
        {CtlKind::RadioButton, K::IDC_ARC, "繰り返し円弧すべり計算", 14, 66, 140, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, K::IDC_LINE, "繰り返し直線すべり計算", 14, 78, 140, 10},
        {CtlKind::DefPushButton, IDOK, "OK", 115, 106, 50, 15, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 173, 106, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kStyleRegistered(kStyleTemplate);
}  // namespace

CStage1_CalcCondDlg::CStage1_CalcCondDlg(CWnd* parent) : CDialog(IDD, parent) {
  // Only these two groups need handlers, as a picture or the width edit follows them; the other
  // radio buttons are read on OK.
  for (int id : {IDC_SLICE0, IDC_SLICE1, IDC_SLICE2}) On(BN_CLICKED, id, &D::OnRadioSlice);
  for (int id : {IDC_SOU_MAX, IDC_SOU_AVE}) On(BN_CLICKED, id, &D::OnRadioSouatu);
}

void CStage1_CalcCondDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Radio(pDX, IDC_SLICE0, m_nSlice);
  DDX_Radio(pDX, IDC_SOU_MAX, m_nSou);
  DDX_Radio(pDX, IDC_NU_MINUS, m_nNU);
  DDX_Radio(pDX, IDC_SIKI_PLUS, m_nSiki);
  DDX_Text(pDX, IDC_WIDTH, m_dWidth);
  DDX_Text(pDX, IDC_GAMMA_W, m_dGammaW);
}

BOOL CStage1_CalcCondDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The members are loaded after the base call and reach the controls by the UpdateData(FALSE)
  // below. m_nSou runs opposite to its flag: 0 is the greatest thickness, for which IsSouMaxh is
  // true.
  m_nSlice = CSliceList::GetEnRegDist();
  m_dWidth = CSliceList::GetRegDist();
  m_nSiki = CCase::IsSikiBunbo() ? 1 : 0;
  m_nNU = CCase::IsNU0() ? 1 : 0;
  m_nSou = CCase::IsSouMaxh() ? 0 : 1;
  m_dGammaW = CCase::GetGammaW();
  const bool si = CUnitFilter::IsEnableSIUnit() != 0;
  SetDlgItemText(IDC_GAMMA_W_UNIT, si ? "(kN/m{^3})" : "(tf/m{^3})");
  SetDlgItemText(IDC_SOU_NOTE, si ? "\"C = h\" に設定するとき" : "\"C = 1/10h\" に設定するとき");
  UpdateData(FALSE);
  GetDlgItem(IDC_WIDTH)->EnableWindow(m_nSlice != 0);
  return TRUE;
}

void CStage1_CalcCondDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  static const int kSlice[3] = {11161, 11162, 11163};
  // The range check guards the array index, since m_nSlice is -1 until OnInitDialog has loaded it;
  // picture number 0 is passed then.
  if (id == IDC_SLICE_PICTURE) cond::DrawPicture(dis->pDC, dis->rcItem, m_nSlice >= 0 && m_nSlice <= 2 ? kSlice[m_nSlice] : 0);
  else if (id == IDC_SOU_PICTURE) cond::DrawPicture(dis->pDC, dis->rcItem, m_nSou == 0 ? 11165 : 11164);
  else CDialog::OnDrawItem(id, dis);
}

void CStage1_CalcCondDlg::OnRadioSlice() {
  // Works only while the three ids are consecutive: IDC_SLICE1 gives 6042 - 6041 = 1. The member
  // is set before Invalidate because OnDrawItem picks the picture by it.
  m_nSlice = GetCheckedRadioButton(IDC_SLICE0, IDC_SLICE2) - IDC_SLICE0;
  GetDlgItem(IDC_WIDTH)->EnableWindow(m_nSlice != 0);
  GetDlgItem(IDC_SLICE_PICTURE)->Invalidate();
}

void CStage1_CalcCondDlg::OnRadioSouatu() {
  m_nSou = IsDlgButtonChecked(IDC_SOU_MAX) ? 0 : 1;
  GetDlgItem(IDC_SOU_PICTURE)->Invalidate();
}

void CStage1_CalcCondDlg::OnEnterKey(CWnd* focus) {
  if (focus == GetDlgItem(IDOK) || focus == GetDlgItem(IDCANCEL)) {
    CDialog::OnEnterKey(focus);
    return;
  }
  NextDlgCtrl();
}

namespace {
// Every case of the open project.
std::vector<CCase*> ProjectCases() {
  // Stays empty without a project, and null entries are left out, so callers may dereference each
  // pointer.
  std::vector<CCase*> out;
  if (CCaseArray* cases = CCaseArray::Project())
    for (int i = 0; i < cases->GetSize(); ++i)
      if (CCase* c = cases->GetCase(i)) out.push_back(c);
  return out;
}
}  // namespace

bool CStage1_CalcCondDlg::CheckChange() {
  // The width counts as changed only while a slice width is applied; with m_nSlice at 0 a new
  // width alone asks nothing. A change here is asked about first and settles the answer, so a
  // formula changed at the same time brings no second question.
  const bool forces = m_nNU != CCase::IsNU0() || (m_nSou == 0 ? 1 : 0) != CCase::IsSouMaxh() ||
                      m_dGammaW != CCase::GetGammaW() || m_nSlice != CSliceList::GetEnRegDist() ||
                      (m_nSlice != 0 && m_dWidth != CSliceList::GetRegDist());
  if (forces) return ConfirmClearAfterChange(ProjectCases(), "計算条件の詳細設定", 1);
  const bool formula = (m_nSiki == 1 ? 1 : 0) != CCase::IsSikiBunbo();
  return !formula || ConfirmClearAfterChange(ProjectCases(), "必要抑止力の算定式", 2);
}

void CStage1_CalcCondDlg::OnOK() {
  // Enter in an edit can arrive here through the default button; without the focus on OK it only
  // moves on to the next control.
  if (GetFocus() != GetDlgItem(IDOK)) {
    NextDlgCtrl();
    return;
  }
  UpdateData(TRUE);
  // An empty value is refused before any question and any write: the
  // dialog stays open and every setting stays as it was.
  const struct {
    double value;
    int id;
  } required[] = {{m_dGammaW, IDC_GAMMA_W}, {m_dWidth, IDC_WIDTH}};
  // The unit weight is tested first and gets the focus if both values fail. Zero passes the test.
  for (const auto& r : required)
    if (r.value < 0) {
      plat::Ui().MessageBox("値が未入力です。", "計算条件の詳細設定", MB_OK | MB_ICONWARNING);
      GetDlgItem(r.id)->SetFocus();
      return;
    }
  if (!CheckChange()) return;
  // Compared before SetSikiBunbo, after which the two sides would always be equal and the required
  // forces would not be renewed.
  const bool formula = (m_nSiki == 1 ? 1 : 0) != CCase::IsSikiBunbo();
  CCase::SetSikiBunbo(m_nSiki == 1 ? 1 : 0);
  CCase::SetNU0(m_nNU);
  CCase::SetSouMaxh(m_nSou == 0 ? 1 : 0);
  CCase::SetGammaW(m_dGammaW);
  CSliceList::SetRegDist(m_dWidth);
  CSliceList::SetEnRegDist(m_nSlice);
  // The search results kept under the new formula take its Pr.
  if (formula)
    for (CCase* c : ProjectCases()) RenewRequiredForces(*c);
  stage::SendModified();
  EndDialog(IDOK);
}

// ---- The calculation method ----

CStage1_KeisanStyleDlg::CStage1_KeisanStyleDlg(CWnd* parent) : CDialog(IDD, parent) {
  // UpdateData comes first because SetCaption reads m_nMethod, which still holds the former choice
  // at the click.
  On(BN_CLICKED, IDC_SITEI, [this] {
    UpdateData(TRUE);
    SetCaption();
  });
  On(BN_CLICKED, IDC_REPEAT, [this] {
    UpdateData(TRUE);
    SetCaption();
  });
}

void CStage1_KeisanStyleDlg::SetCasePtr(CCase* pCase) {
  m_pCase = pCase;
  if (!pCase) return;
  // Call before DoModal, as OnInitDialog shows these members. A repeated case that is not an arc
  // gets method 1, shape 1 and style 2, the same style OnOK works out as 1 + 1. Without a case all
  // values stay 0.
  m_nMethod = pCase->IsRepeatCase() ? 1 : 0;
  m_nStyle = !pCase->IsRepeatCase() ? 0 : pCase->IsRepeatEnkoCase() ? 1 : 2;
  m_nShape = pCase->IsRepeatEnkoCase() ? 0 : 1;
  m_nMethodOld = m_nMethod;
  m_nShapeOld = m_nShape;
  m_nStyleOld = m_nStyle;
}

void CStage1_KeisanStyleDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Radio(pDX, IDC_SITEI, m_nMethod);
  DDX_Radio(pDX, IDC_ARC, m_nShape);
}

BOOL CStage1_KeisanStyleDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(FALSE);
  SetCaption();
  return TRUE;
}

void CStage1_KeisanStyleDlg::SetCaption() {
  // The shape is used in stages 3 and 4 under either method; repeated calculation adds stage 1.
  SetDlgItemText(IDC_SHAPE_GROUP, m_nMethod == 1 ? "繰り返し計算の方法 (第１・第３・第４ステージ)"
                                                 : "繰り返し計算の方法 (第３・第４ステージ)");
}

void CStage1_KeisanStyleDlg::OnOK() {
  UpdateData(TRUE);
  // The shape is compared apart from the style, which is 0 for any shape under the specified
  // surface: going from arc to line there leaves the style at 0 but still ends with IDOK. With
  // nothing changed, OK answers IDCANCEL, so the caller has nothing to apply.
  m_nStyle = m_nMethod == 0 ? 0 : 1 + m_nShape;
  EndDialog(IsSameStyle() && IsSameRepeatShape() ? IDCANCEL : IDOK);
}

/*
 * Edits the stability conditions of one case: model, planned safety factors, formula, slip method,
 * shape and strength. OnInitDialog copies the case into controls and members, the click handlers
 * keep enabling and captions in step, and OnOK writes the conditions back. Before writing, OnOK
 * works out which stages lose their results and asks the user, so the comparisons with the case
 * must run while it still holds the old values. The reference dialogs and the Kh edit are
 * different: they store the origin of a value in the case or its engine at once.
 */
#include "stage/conditions/jouken_dlg.h"

#include <vector>

#include "core/case/case.h"
#include "core/case/required_forces.h"
#include "core/case/result_inputs.h"
#include "core/geometry/unit_filter.h"
#include "core/section/kyoudo.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg3_engine.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "platform/core/ui.h"
#include "stage/conditions/calc_cond_dlg.h"
#include "stage/conditions/condition_support.h"
#include "stage/conditions/kaisetu_dlg.h"
#include "stage/conditions/sankouti_fsp_kh_dlg.h"
#include "stage/conditions/sitei_cfai_dlg.h"
#include "stage/controller/stage_manage.h"
#include "stage/controller/stage_messages.h"
#include "stage/output/sekkei_point_dlg.h"

namespace {
using D = CStage1_JoukenDlg;
// The decimals given here are only a start; OnInitDialog replaces them with the digits of unit
// code 21.
constexpr NumSettings kKhNum = {.decimals = 3, .lo = 0, .hi = 1};
constexpr NumSettings kFsNum = {.decimals = 3, .lo = 0, .hi = 99};

// WS_GROUP on the first button of each radio set separates the sets, and the order inside a set
// gives the index that DDX_Radio exchanges. Reordering the buttons would therefore change the
// meaning of the members. C and φ are static texts, because their values come from the list dialog
// and are not typed.
const DialogTemplate kTemplate = {
    D::IDD, "安定計算の条件設定", 355, 316,
    {
        {CtlKind::GroupBox, -1, "解析モデル", 7, 7, 168, 150},
        {CtlKind::RadioButton, D::IDC_PERMANENT, "永久", 14, 19, 40, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_TEMPORARY, "仮設", 60, 19, 40, 10},
        {CtlKind::CheckBox, D::IDC_QUAKE, "地震時を検討する", 14, 33, 90, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, D::IDC_REF_KH, "参考値", 124, 31, 44, 13, WS_TABSTOP},
        {CtlKind::Static, D::IDC_KH_LABEL, "設計水平震度", 22, 49, 52, 9},
        {CtlKind::Static, D::IDC_KH_EQ, "Kh =", 76, 49, 20, 9},
        {CtlKind::NumEdit, D::IDC_KH, "", 98, 47, 50, 12, WS_TABSTOP, kKhNum},
        {CtlKind::GroupBox, -1, "計画安全率", 14, 64, 154, 86},
        {CtlKind::Static, D::IDC_FS_NORMAL_LABEL, "常時", 22, 78, 30, 9},
        {CtlKind::Static, D::IDC_FS_NORMAL_EQ, "Fsp =", 52, 78, 24, 9},
        {CtlKind::NumEdit, D::IDC_FS_NORMAL, "", 78, 76, 44, 12, WS_TABSTOP, kFsNum},
        {CtlKind::Static, D::IDC_FS_QUAKE_LABEL, "地震時", 22, 94, 30, 9},
        {CtlKind::Static, D::IDC_FS_QUAKE_EQ, "Fsp =", 52, 94, 24, 9},
        {CtlKind::NumEdit, D::IDC_FS_QUAKE, "", 78, 92, 44, 12, WS_TABSTOP, kFsNum},
        {CtlKind::Static, D::IDC_FS_TEMP_LABEL, "仮設", 22, 110, 30, 9},
        {CtlKind::Static, D::IDC_FS_TEMP_EQ, "Fsp =", 52, 110, 24, 9},
        {CtlKind::NumEdit, D::IDC_FS_TEMP, "", 78, 108, 44, 12, WS_TABSTOP, kFsNum},
        {CtlKind::PushButton, D::IDC_REF_FSP, "参考値", 78, 128, 44, 13, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "安定計算式の選択", 7, 162, 168, 92},
        {CtlKind::RadioButton, D::IDC_SIKI0, "Fellenius法（U = u･l）", 14, 174, 150, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_SIKI1, "修正Fellenius法（道路土工）", 14, 186, 150, 10},
        {CtlKind::RadioButton, D::IDC_SIKI2, "Fellenius法（U = u･b）", 14, 198, 150, 10},
        {CtlKind::PushButton, D::IDC_SIKI_HELP, "解説", 128, 212, 40, 13, WS_TABSTOP | WS_GROUP},
        {CtlKind::CheckBox, D::IDC_SUIATU, "間隙水圧を考慮する", 14, 214, 100, 10, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_CALC_COND, "条件の詳細設定", 14, 232, 80, 14, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "検討方法の選択", 182, 7, 166, 260},
        {CtlKind::GroupBox, -1, "すべり面の指定方法 (第１・第２ステージ)", 188, 19, 154, 48},
        {CtlKind::RadioButton, D::IDC_SITEI, "指定すべり計算", 194, 31, 140, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_REPEAT, "繰り返しすべり計算", 194, 43, 140, 10},
        {CtlKind::Static, D::IDC_SITEI_NOTE, "※[地形座標入力]にてすべり面を入力", 204, 55, 135, 9},
        {CtlKind::GroupBox, D::IDC_SHAPE_GROUP, "", 188, 72, 154, 92},
        {CtlKind::RadioButton, D::IDC_ARC, "円弧タイプ", 194, 84, 70, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_LINE, "直線タイプ", 270, 84, 66, 10},
        {CtlKind::OwnerButton, D::IDC_ARC_PICTURE, "", 194, 97, 66, 48, WS_GROUP},
        {CtlKind::OwnerButton, D::IDC_LINE_PICTURE, "", 270, 97, 66, 48},
        {CtlKind::PushButton, D::IDC_LINE_HELP, "解説", 296, 148, 40, 13, WS_TABSTOP},
        {CtlKind::GroupBox, D::IDC_STRENGTH_GROUP, "", 188, 168, 154, 92},
        {CtlKind::RadioButton, D::IDC_STRATA, "地層値", 194, 180, 60, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_SPECIFIED, "指定 C、φ", 194, 192, 60, 10},
        {CtlKind::PushButton, D::IDC_LIST, "指定ﾘｽﾄ 参照", 270, 190, 66, 13, WS_TABSTOP | WS_GROUP},
        {CtlKind::Static, D::IDC_C_LABEL, "C =", 202, 212, 20, 9},
        {CtlKind::Static, D::IDC_C, "", 222, 211, 52, 10, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Label, D::IDC_C_UNIT, "(kN/m{^2})", 278, 212, 50, 9},
        {CtlKind::Static, D::IDC_FAI_LABEL, "φ =", 202, 228, 20, 9},
        {CtlKind::Static, D::IDC_FAI, "", 222, 227, 52, 10, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Label, D::IDC_FAI_UNIT, "(°)", 278, 228, 50, 9},
        {CtlKind::OwnerButton, D::IDC_POINT, "Point", 7, 292, 50, 16, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 240, 292, 50, 16, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 298, 292, 50, 16, WS_TABSTOP},
    }};
// Runs during static initialisation and needs kTemplate to be constructed first, hence its place
// below it.
const plat::DialogTemplateRegistrar kRegistered(kTemplate);


// NO_VALUE becomes an empty text. Other values are rounded and formatted with the same unit code,
// so the text shows the digits valid for that unit.
CString UnitText(double v, int code) {
  return v == NO_VALUE ? CString() : CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(v, code), code);
}

// Types for which the temporary model is not offered; OnInitDialog then hides its radio button and
// its safety factor. Type 8 hides them, for example, while type 3 falls to the default and keeps
// them.
bool HidesTemporary(int kohoType) {
  switch (kohoType) {
    case 1: case 5: case 8: case 9: case 10: case 11: case 12: case 14: return true;
    default: return false;
  }
}
}  // namespace

CStage1_JoukenDlg::CStage1_JoukenDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_PERMANENT, &D::OnPermanent);
  On(BN_CLICKED, IDC_TEMPORARY, &D::OnTemporary);
  On(BN_CLICKED, IDC_QUAKE, &D::OnQuake);
  On(BN_CLICKED, IDC_SITEI, &D::OnMethod);
  On(BN_CLICKED, IDC_REPEAT, &D::OnMethod);
  On(BN_CLICKED, IDC_ARC, &D::OnShape);
  On(BN_CLICKED, IDC_LINE, &D::OnShape);
  // A click on the picture acts like a click on its radio button. The first UpdateData is needed
  // because m_nSiki and m_bSuiatu have no click handler: without it, the second one would put
  // their old values back over the user's choice.
  On(BN_CLICKED, IDC_ARC_PICTURE, [this] {
    UpdateData(TRUE);
    m_nShape = 0;
    UpdateData(FALSE);
    OnShape();
  });
  On(BN_CLICKED, IDC_LINE_PICTURE, [this] {
    UpdateData(TRUE);
    m_nShape = 1;
    UpdateData(FALSE);
    OnShape();
  });
  On(BN_CLICKED, IDC_STRATA, &D::OnStrength);
  On(BN_CLICKED, IDC_SPECIFIED, &D::OnStrength);
  On(BN_CLICKED, IDC_LIST, &D::OnList);
  On(BN_CLICKED, IDC_REF_FSP, &D::OnRefFsp);
  On(BN_CLICKED, IDC_REF_KH, &D::OnRefKh);
  On(EN_CHANGE, IDC_KH, &D::OnKhChange);
  On(BN_CLICKED, IDC_SIKI_HELP, &D::OnSikiHelp);
  On(BN_CLICKED, IDC_LINE_HELP, &D::OnLineHelp);
  On(BN_CLICKED, IDC_CALC_COND, &D::OnCalcCond);
  On(BN_CLICKED, IDC_POINT, &D::OnPoint);
}

// Only radio buttons and check boxes are exchanged. The numeric edits are read and set directly
// through Item, so UpdateData does not touch them.
void CStage1_JoukenDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Radio(pDX, IDC_PERMANENT, m_nModel);
  DDX_Check(pDX, IDC_QUAKE, m_bQuake);
  DDX_Check(pDX, IDC_SUIATU, m_bSuiatu);
  DDX_Radio(pDX, IDC_SIKI0, m_nSiki);
  DDX_Radio(pDX, IDC_SITEI, m_nMethod);
  DDX_Radio(pDX, IDC_ARC, m_nShape);
  DDX_Radio(pDX, IDC_STRATA, m_nStrength);
}

BOOL CStage1_JoukenDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  Item<CZ_Edit>(IDC_KH)->SetDecimals(CUnitFilter::ValidDigit(21));
  if (!m_pCase) return TRUE;
  m_nModel = m_pCase->GetModel();
  m_nSiki = m_pCase->GetKeisanSiki();
  m_bSuiatu = m_pCase->IsSuiatu1() ? 1 : 0;
  m_bQuake = m_pCase->IsQuake() ? 1 : 0;
  Item<CZ_Edit>(IDC_KH)->SetValue(m_pCase->GetKh());
  Item<CZ_Edit>(IDC_FS_NORMAL)->SetValue(m_pCase->GetPFs(0));
  Item<CZ_Edit>(IDC_FS_QUAKE)->SetValue(m_pCase->GetPFs(1));
  Item<CZ_Edit>(IDC_FS_TEMP)->SetValue(m_pCase->GetPFs(2));
  m_nMethod = m_pCase->IsRepeatCase() ? 1 : 0;
  m_nShape = m_pCase->IsRepeatEnkoCase() ? 0 : 1;
  m_btnPoint.SubclassDlgItem(IDC_POINT, this, 0xA0FFC4, 0xFF4000, 0x408040, 2);
  // 6 marks the specified C and φ; every other code is shown as the strata values. OnOK writes
  // back 6 or 2.
  m_nStrength = m_pCase->GetRepKyoudo() == 6 ? 1 : 0;
  m_pCase->GetRepCF(&m_dC, &m_dFai);
  ShowCF();
  UpdateData(FALSE);
  if (HidesTemporary(m_pCase->GetKohoType()))
    for (int id : {IDC_TEMPORARY, IDC_FS_TEMP_LABEL, IDC_FS_TEMP_EQ, IDC_FS_TEMP}) GetDlgItem(id)->ShowWindow(SW_HIDE);
  // These follow UpdateData(FALSE), because EnableModel ends in EnableQuake, which reads the check
  // box itself and not m_bQuake.
  EnableStrength();
  EnableModel();
  SetCaptions();
  // The state at opening. OnKhChange compares with m_dLastKh, AskMethodChange with the initial
  // method and shape, and OnOK with the initial NQK.
  m_dLastKh = m_pCase->GetKh();
  m_nInitNQK = m_pCase->GetKentouNQK(1);
  m_nInitMethod = m_nMethod;
  m_nInitShape = m_nShape;
  return TRUE;
}

// Only the text is rounded; m_dC and m_dFai keep the full values that OnOK compares and stores.
void CStage1_JoukenDlg::ShowCF() {
  SetDlgItemText(IDC_C, UnitText(m_dC, 3));
  SetDlgItemText(IDC_FAI, UnitText(m_dFai, 10));
}

// The seismic fields need both the permanent model and the ticked box. Switching to temporary
// disables them but leaves the tick, so it applies again on return to permanent.
void CStage1_JoukenDlg::EnableQuake() {
  const BOOL on = m_nModel == 0 && IsDlgButtonChecked(IDC_QUAKE);
  for (int id : {IDC_KH, IDC_KH_LABEL, IDC_KH_EQ, IDC_FS_QUAKE, IDC_FS_QUAKE_LABEL, IDC_FS_QUAKE_EQ})
    GetDlgItem(id)->EnableWindow(on);
}

// EnableQuake comes last, because the seismic fields depend on the model as well as on their own
// check box.
void CStage1_JoukenDlg::EnableModel() {
  const BOOL permanent = m_nModel == 0;
  for (int id : {IDC_QUAKE, IDC_FS_NORMAL, IDC_FS_NORMAL_LABEL, IDC_FS_NORMAL_EQ}) GetDlgItem(id)->EnableWindow(permanent);
  for (int id : {IDC_FS_TEMP, IDC_FS_TEMP_LABEL, IDC_FS_TEMP_EQ}) GetDlgItem(id)->EnableWindow(!permanent);
  EnableQuake();
}

// A strength can be chosen only for the repeated calculation, and the list and the C and φ fields
// also need the specified option. Disabling changes no value.
void CStage1_JoukenDlg::EnableStrength() {
  const BOOL repeated = m_nMethod == 1;
  for (int id : {IDC_STRENGTH_GROUP, IDC_STRATA, IDC_SPECIFIED}) GetDlgItem(id)->EnableWindow(repeated);
  const BOOL specified = repeated && m_nStrength == 1;
  for (int id : {IDC_LIST, IDC_C_LABEL, IDC_C, IDC_C_UNIT, IDC_FAI_LABEL, IDC_FAI, IDC_FAI_UNIT})
    GetDlgItem(id)->EnableWindow(specified);
}

void CStage1_JoukenDlg::SetCaptions() {
  SetDlgItemText(IDC_SHAPE_GROUP, m_nMethod == 1 ? "繰り返し計算のすべり形状(第１・第３・第４ステージ)"
                                                 : "繰り返し計算のすべり形状(第３・第４ステージ)");
  SetDlgItemText(IDC_STRENGTH_GROUP, m_nShape == 1 ? "繰り返し直線のすべり面強度" : "繰り返し円弧のすべり面強度");
  // The pictures show which shape is selected, and OnDrawItem takes that from m_nShape, so both
  // must be repainted when it changes.
  GetDlgItem(IDC_ARC_PICTURE)->Invalidate();
  GetDlgItem(IDC_LINE_PICTURE)->Invalidate();
}

// Exactly one picture is drawn as selected. Other owner-drawn controls go to the base class.
void CStage1_JoukenDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_ARC_PICTURE) cond::DrawPicture(dis->pDC, dis->rcItem, 13012, m_nShape == 0);
  else if (id == IDC_LINE_PICTURE) cond::DrawPicture(dis->pDC, dis->rcItem, 13011, m_nShape == 1);
  else CDialog::OnDrawItem(id, dis);
}

void CStage1_JoukenDlg::OnPermanent() {
  m_nModel = 0;
  EnableModel();
}

void CStage1_JoukenDlg::OnTemporary() {
  m_nModel = 1;
  EnableModel();
}

void CStage1_JoukenDlg::OnQuake() {
  m_bQuake = IsDlgButtonChecked(IDC_QUAKE) ? 1 : 0;
  EnableQuake();
}

// The method decides both what is enabled and the stage list in the shape caption, so both are
// refreshed once the members are up to date.
void CStage1_JoukenDlg::OnMethod() {
  UpdateData(TRUE);
  EnableStrength();
  SetCaptions();
}

void CStage1_JoukenDlg::OnShape() {
  UpdateData(TRUE);
  SetCaptions();
}

void CStage1_JoukenDlg::OnStrength() {
  UpdateData(TRUE);
  EnableStrength();
}

void CStage1_JoukenDlg::OnList() {
  CStage1_SiteiCFaiListDlg dlg;
  dlg.SetKyoudoArray(m_pKyoudo);
  if (dlg.DoModal() != IDOK || !m_pKyoudo) return;
  // The selection counts from one and the array from zero: selection 1 reads entry 0. A null entry
  // leaves the current pair unchanged.
  const CKyoudo* k = m_pKyoudo->GetKyoudo(dlg.GetSelect() - 1);
  if (!k) return;
  m_dC = k->GetC();
  m_dFai = k->GetFai();
  ShowCF();
}

void CStage1_JoukenDlg::OnRefFsp() {
  if (!m_pCase) return;
  int list[4];
  m_pCase->SetSyuttenFspList(list);
  CSankoutiFspDlg dlg;
  dlg.SetSyutten(m_pCase->GetSyuttenFsp(), list);
  if (dlg.DoModal() != IDOK) return;
  // The chosen source goes into the case immediately, while the factor only fills a field and
  // reaches the case in OnOK.
  m_pCase->SetSyuttenFsp(dlg.GetSyutten());
  UpdateData(TRUE);
  // The factor goes to the field of the current model, temporary or normal; the seismic field is
  // not filled from here.
  Item<CZ_Edit>(m_nModel == 1 ? IDC_FS_TEMP : IDC_FS_NORMAL)->SetValue(dlg.GetFsp());
}

void CStage1_JoukenDlg::OnRefKh() {
  if (!m_pCase) return;
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  int list[2];
  m_pCase->SetSyuttenKhList(list);
  CSankoutiKhDlg dlg;
  dlg.SetSyutten(stg1->CzIndex, stg1->Kh0Index, m_pCase->GetSyuttenKh(), list);
  if (dlg.DoModal() != IDOK) return;
  auto* kh = Item<CZ_Edit>(IDC_KH);
  kh->SetValue(CUnitFilter::RoundUnit(dlg.GetKh(), 21));
  // Read back from the edit, so that OnKhChange later compares with what the field really holds
  // after its own rounding.
  m_dLastKh = kh->GetValue();
  m_pCase->SetSyuttenKh(dlg.GetSyutten());
  stg1->CzIndex = dlg.GetCzIndex();
  stg1->Kh0Index = dlg.GetJibanIndex();
  // Set last: if SetValue above raises a change notice, OnKhChange may reset this flag, and the
  // assignment here restores it.
  stg1->KhFromMap = 1;
}

// A change that leaves the same number is ignored. A different number is the user's own entry, so
// Kh no longer counts as taken from the reference dialog.
void CStage1_JoukenDlg::OnKhChange() {
  const double v = Item<CZ_Edit>(IDC_KH)->GetValue();
  if (v == m_dLastKh) return;
  m_dLastKh = v;
  if (m_pCase) m_pCase->GetStg1EnginePtr()->KhFromMap = 0;
}

void CStage1_JoukenDlg::OnSikiHelp() {
  CKaisetuAnteiSikiDlg dlg;
  // -1 is passed when there is no case.
  dlg.SetKohoType(m_pCase ? m_pCase->GetKohoType() : -1);
  dlg.DoModal();
}

void CStage1_JoukenDlg::OnLineHelp() {
  CKaisetuLineModeDlg dlg;
  dlg.DoModal();
}

void CStage1_JoukenDlg::OnCalcCond() {
  CStage1_CalcCondDlg dlg;
  dlg.DoModal();
}

// The design points of the stability conditions: topic group 0.
void CStage1_JoukenDlg::OnPoint() { ShowSekkeiPoint(0); }

// Returns the first stage whose results must go, 0 when neither method nor shape changed, or -1
// when the user says No. From specified slip with arc, a new shape alone gives 3, the repeated
// method alone gives 2, and both together give 1. A new shape while the repeated method stays
// selected also gives 1, because the first stage then uses that shape.
int CStage1_JoukenDlg::AskMethodChange() {
  const bool a = m_nMethod != m_nInitMethod;
  const bool b = m_nShape != m_nInitShape;
  if (!a && !b) return 0;
  const char* question = "検討方法の変更により、第１ステージ以降の計算結果をクリアします。\nよろしいですか？";
  int fromStage = 1;
  if (m_nMethod == 0 && !a && b) {
    question = "繰り返し計算の手法変更により、第３ステージ以降の計算結果をクリアします。\nよろしいですか？";
    fromStage = 3;
  } else if (a && !b) {
    question = "検討方法の変更により、第２ステージ以降の計算結果をクリアします。\nよろしいですか？";
    fromStage = 2;
  }
  return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES ? fromStage : -1;
}

// Expects the user's consent already given; 0 means there is nothing to do. Stage 3 arises only
// when the method is unchanged, so leaving out SetRepeat there loses nothing.
void CStage1_JoukenDlg::ApplyMethodChange(int fromStage) {
  if (fromStage <= 0) return;
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  // Only the shape matters while the specified slip is examined.
  if (fromStage != 3) stg1->SetRepeat(m_nMethod == 1 ? 1 : 0);
  stg1->SetRepeatStyle(m_nShape);
  m_pCase->EmptyAllResult(fromStage);
  if (fromStage == 2) stage::SendRedraw();
}

// Compares only the factors in force: the normal one for permanent, the seismic one if its box is
// also ticked, the temporary one for temporary. An edit left in a disabled field does not count.
// It must run before SetPFs, since afterwards fields and case agree.
bool CStage1_JoukenDlg::FspChanged() {
  const bool quake = m_nModel == 0 && IsDlgButtonChecked(IDC_QUAKE);
  const struct {
    int id, index;
    bool inForce;
  } edits[] = {{IDC_FS_NORMAL, 0, m_nModel == 0}, {IDC_FS_QUAKE, 1, quake}, {IDC_FS_TEMP, 2, m_nModel == 1}};
  for (const auto& e : edits)
    if (e.inForce && Item<CZ_Edit>(e.id)->GetValue() != m_pCase->GetPFs(e.index)) return true;
  return false;
}

// Returns true when OnOK may go on. Changed conditions are collected by name for the question, and
// fromStage receives the first stage to clear. toClear stays empty unless AskClearAfterChange
// fills it, so a return before that call clears nothing here.
bool CStage1_JoukenDlg::AskConditionChange(int methodFrom, std::vector<CCase*>& toClear, int& fromStage) {
  CCase& c = *m_pCase;
  const bool quake = IsDlgButtonChecked(IDC_QUAKE) != 0;
  double repC = NO_VALUE, repFai = NO_VALUE;
  c.GetRepCF(&repC, &repFai);
  // With the specified option, a change means that the case used another strength or that C or φ
  // differs. With the strata option, it means that the case used the specified pair until now.
  const bool strength =
      m_nStrength == 1 ? c.GetRepKyoudo() != 6 || m_dC != repC || m_dFai != repFai : c.GetRepKyoudo() == 6;
  // Some entries count only where they have an effect: Kh needs the permanent model with the
  // seismic check, and the strength needs the repeated method.
  const struct {
    bool changed;
    const char* what;
  } forces[] = {
      {m_nModel != c.GetModel(), "解析モデル"},
      {quake != (c.IsQuake() != 0), "地震時の検討"},
      {m_nModel == 0 && quake && Item<CZ_Edit>(IDC_KH)->GetValue() != c.GetKh(), "設計水平震度Kh"},
      {m_nSiki != c.GetKeisanSiki(), "安定計算式"},
      {m_bSuiatu != (c.IsSuiatu1() != 0 ? 1 : 0), "間隙水圧の考慮"},
      {strength && m_nMethod == 1, "すべり面強度"},
  };
  CString what;
  for (const auto& f : forces) {
    if (!f.changed) continue;
    if (!what.IsEmpty()) what += "、";
    what += f.what;
  }
  const bool fsp = FspChanged();
  toClear.clear();
  // Any listed condition clears from stage 1; a changed safety factor alone clears from stage 2.
  fromStage = what.IsEmpty() ? 2 : 1;
  if (what.IsEmpty() && !fsp) return true;
  if (!what.IsEmpty() && fsp) what += "、計画安全率Fsp";
  if (what.IsEmpty()) what = "計画安全率Fsp";
  // What the method's change clears already takes these results with it.
  if (methodFrom > 0 && methodFrom <= fromStage) return true;
  return AskClearAfterChange({&c}, what, fromStage, toClear);
}

// Works in a fixed order: refuse, ask, clear, write, then adjust the values that depend on the new
// conditions. Moving a write ahead of the questions would make the comparisons see no change, and
// a No could no longer leave the case as it was.
void CStage1_JoukenDlg::OnOK() {
  UpdateData(TRUE);
  if (!m_pCase) {
    EndDialog(IDOK);
    return;
  }
  // A specified strength without its pair is refused before anything is
  // written or cleared.
  if (m_nStrength == 1 && (m_dC == NO_VALUE || m_dFai == NO_VALUE)) {
    AfxMessageBox("指定ｃ、φの値が未設定です。", MB_OK);
    return;
  }
  // Every question is asked before anything changes: a No keeps the dialog
  // open and the case as it was.
  const int methodFrom = AskMethodChange();
  if (methodFrom < 0) return;
  std::vector<CCase*> toClear;
  int conditionFrom = 1;
  if (!AskConditionChange(methodFrom, toClear, conditionFrom)) return;
  ApplyMethodChange(methodFrom);
  ClearResultsFrom(toClear, conditionFrom);
  // Taken before the SetPFs calls below overwrite the old factors; the result is used at the end
  // for the required forces.
  const bool fspChanged = FspChanged();
  m_pCase->SetModel(m_nModel);
  m_pCase->SetKeisanSiki(m_nSiki);
  m_pCase->SetSuiatu1(m_bSuiatu);
  m_pCase->SetQuake(IsDlgButtonChecked(IDC_QUAKE) ? 1 : 0);
  m_pCase->SetKh(Item<CZ_Edit>(IDC_KH)->GetValue());
  m_pCase->SetPFs(Item<CZ_Edit>(IDC_FS_NORMAL)->GetValue(), 0);
  m_pCase->SetPFs(Item<CZ_Edit>(IDC_FS_QUAKE)->GetValue(), 1);
  m_pCase->SetPFs(Item<CZ_Edit>(IDC_FS_TEMP)->GetValue(), 2);
  m_pCase->SetRepCF(m_dC, m_dFai);
  // The codes 2 and 6 match the test in OnInitDialog, so the same radio button is selected when
  // the dialog opens again.
  if (m_nStrength == 0) {
    m_pCase->SetRepKyoudo(2);
    m_pCase->SetRepeatStrengthType(2);
  } else {
    m_pCase->SetRepKyoudo(6);
    m_pCase->SetRepCF(m_dC, m_dFai);
    m_pCase->SetRepeatStrengthType(6);
  }
  // Read back from the case after the writes, so the steps below go by the state the case reports.
  const bool quake = m_pCase->IsQuake() != 0;
  if (m_pCase->GetKohoType() == 3 && (m_nModel == 1 || !quake))
    m_pCase->GetStg3EnginePtr()->ClearEnkoInfo(m_pCase, 5, true);
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  // Keeps the back analysis on a condition that still exists. IsKasetu forces 2. Otherwise 2 falls
  // back to 0, and so does 1 once the seismic check is off: a stored 1 with the box unticked
  // becomes 0, while a stored 0 stays. The case and the engine hold separate values, so both are
  // corrected.
  if (m_pCase->IsKasetu()) {
    m_pCase->SetGyakuType(m_pCase->GetGyakuType(), 2);
    stg1->GyakuRepNQK = 2;
  } else {
    const int nqk = m_pCase->GetGyakuNQK();
    if (nqk == 2 || (nqk == 1 && !quake)) m_pCase->SetGyakuType(m_pCase->GetGyakuType(), 0);
    if (stg1->GyakuRepNQK == 2 || (stg1->GyakuRepNQK == 1 && !quake)) stg1->GyakuRepNQK = 0;
  }
  const int examined = m_pCase->GetKentouNQK(1);
  // The print flag is reset only when the examined condition differs from the one at opening, so
  // an OK without such a change keeps the flag as it is.
  if (examined != m_nInitNQK) CStageManage::SetCommonPrnFlag(4, examined == 1 ? 2 : 0);
  cond::CopyRepeatStyleToKeys(m_pCase);
  // What is kept of the results was worked with the old planned safety
  // factor: its Pr follows the new one.
  if (fspChanged) RenewRequiredForces(*m_pCase);
  // Sent after every write, so that whoever reacts to these messages finds the finished case.
  stage::SendModified();
  stage::SendRedraw();
  EndDialog(IDOK);
}

void CStage1_JoukenDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

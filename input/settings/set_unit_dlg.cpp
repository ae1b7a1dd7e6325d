/*
 * Edits the program-wide rounding rules of CUnitFilter and carries a change on to the stored
 * cases. OnInitDialog turns the rules into check and radio values, each kept beside its start
 * value; DoDataExchange moves them between members and controls, and OnOK compares them with the
 * start values, asks before results are lost and writes the rules back. SetRoundingRules then
 * reads the two result flags from the dialog object, which outlives DoModal. The order matters:
 * the new rules are in CUnitFilter before a case is asked to round its data.
 */
#include "input/settings/set_unit_dlg.h"

#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/geometry/unit_filter.h"
#include "input/shapes/base_dlg.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"

namespace {
using D = CSetUnitDlg;
// Marks the first control of a radio group. A group runs on to the next control with WS_GROUP, so
// a first radio without it would join the choice before it.
constexpr UINT kFirst = WS_TABSTOP | WS_GROUP;

// The radios of one choice must stand together in the order of their values, because the position
// in the group is the value exchanged. The captions left empty here are filled by OnRdoUnit0 when
// the dialog opens.
const DialogTemplate kTemplate = {
    D::IDD,
    "数値の丸め設定",
    330,
    232,
    {
        {CtlKind::CheckBox, D::IDC_ROUND, "途中計算に丸めを用いる", 8, 6, 120, 10, kFirst},
        {CtlKind::GroupBox, D::IDC_MODE_GROUP, "計算の丸め", 6, 20, 150, 28},
        {CtlKind::RadioButton, D::IDC_MODE_UP, "切り上げ", 12, 32, 44, 10, kFirst},
        {CtlKind::RadioButton, D::IDC_MODE_DOWN, "切り捨て", 58, 32, 44, 10},
        {CtlKind::RadioButton, D::IDC_MODE_HALF, "四捨五入", 104, 32, 48, 10},
        {CtlKind::GroupBox, D::IDC_FSPR_MODE_GROUP, "計算の丸め", 6, 52, 150, 52},
        {CtlKind::Static, D::IDC_FS_MODE_LABEL, "安全率 Fs", 12, 64, 60, 9},
        {CtlKind::RadioButton, D::IDC_FS_MODE_UP, "切り上げ", 12, 74, 44, 10, kFirst},
        {CtlKind::RadioButton, D::IDC_FS_MODE_DOWN, "切り捨て", 58, 74, 44, 10},
        {CtlKind::RadioButton, D::IDC_FS_MODE_HALF, "四捨五入", 104, 74, 48, 10},
        {CtlKind::Static, D::IDC_PR_MODE_LABEL, "抑止力 Pr", 12, 86, 60, 9},
        {CtlKind::RadioButton, D::IDC_PR_MODE_UP, "切り上げ", 12, 94, 44, 10, kFirst},
        {CtlKind::RadioButton, D::IDC_PR_MODE_DOWN, "切り捨て", 58, 94, 44, 10},
        {CtlKind::RadioButton, D::IDC_PR_MODE_HALF, "四捨五入", 104, 94, 48, 10},
        {CtlKind::GroupBox, -1, "安全率 Fs の小数点以下有効桁数", 6, 110, 150, 26},
        {CtlKind::RadioButton, D::IDC_FS_2, "2桁", 12, 122, 40, 10, kFirst},
        {CtlKind::RadioButton, D::IDC_FS_3, "3桁", 58, 122, 40, 10},
        {CtlKind::RadioButton, D::IDC_FS_4, "4桁", 104, 122, 40, 10},
        {CtlKind::GroupBox, D::IDC_PR_GROUP, "", 6, 140, 150, 26},
        {CtlKind::RadioButton, D::IDC_PR_0, "", 12, 152, 40, 10, kFirst},
        {CtlKind::RadioButton, D::IDC_PR_1, "", 58, 152, 40, 10},
        {CtlKind::RadioButton, D::IDC_PR_2, "", 104, 152, 40, 10},
        {CtlKind::GroupBox, D::IDC_C_GROUP, "", 6, 170, 150, 26},
        {CtlKind::RadioButton, D::IDC_C_1, "", 12, 182, 40, 10, kFirst},
        {CtlKind::RadioButton, D::IDC_C_2, "", 58, 182, 40, 10},
        {CtlKind::RadioButton, D::IDC_C_3, "", 104, 182, 40, 10},
        {CtlKind::GroupBox, -1, "内部摩擦角 φ (°) の小数点以下有効桁数", 164, 20, 160, 40},
        {CtlKind::RadioButton, D::IDC_FAI_0, "0桁", 170, 32, 30, 10, kFirst},
        {CtlKind::RadioButton, D::IDC_FAI_1, "1桁", 202, 32, 30, 10},
        {CtlKind::RadioButton, D::IDC_FAI_2, "2桁", 234, 32, 30, 10},
        {CtlKind::RadioButton, D::IDC_FAI_3, "3桁", 266, 32, 30, 10},
        {CtlKind::RadioButton, D::IDC_FAI_4, "4桁", 170, 46, 30, 10},
        {CtlKind::GroupBox, -1, "設計水平震度 Kh の小数点以下有効桁数", 164, 64, 160, 26},
        {CtlKind::RadioButton, D::IDC_KH_2, "2桁", 170, 76, 30, 10, kFirst},
        {CtlKind::RadioButton, D::IDC_KH_3, "3桁", 202, 76, 30, 10},
        {CtlKind::GroupBox, -1, "マウス入力の小数点以下有効桁数", 164, 94, 160, 40},
        {CtlKind::RadioButton, D::IDC_MESH_0, "0桁", 170, 108, 30, 10, kFirst},
        {CtlKind::RadioButton, D::IDC_MESH_1, "1桁", 202, 108, 30, 10},
        {CtlKind::RadioButton, D::IDC_MESH_2, "2桁", 234, 108, 30, 10},
        {CtlKind::RadioButton, D::IDC_MESH_3, "3桁", 266, 108, 30, 10},
        {CtlKind::DefPushButton, IDOK, "OK", 214, 210, 50, 14, kFirst},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 272, 210, 50, 14, WS_TABSTOP},
    },
};
// A namespace-scope object, so the template is registered during static initialisation, before the
// program's commands can open the dialog.
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

// The nine mode radios that OnCkRound enables or greys together; a new mode radio must be added
// here too, or it stays usable while rounding is off.
constexpr int kModeRadios[] = {D::IDC_MODE_UP,    D::IDC_MODE_DOWN,    D::IDC_MODE_HALF,
                               D::IDC_FS_MODE_UP, D::IDC_FS_MODE_DOWN, D::IDC_FS_MODE_HALF,
                               D::IDC_PR_MODE_UP, D::IDC_PR_MODE_DOWN, D::IDC_PR_MODE_HALF};

// A setting read into the dialog, kept beside its start value.
template <class S>
void Start(S& s, int value) {
  // Equal values make Changed() false until the exchange with the controls stores a different one.
  s.value = s.start = value;
}
}  // namespace

CSetUnitDlg::CSetUnitDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_ROUND, &D::OnCkRound);
}

BOOL CSetUnitDlg::OnInitDialog() {
  // The switch is reduced to 1 or 0, the values a check box exchanges, so that the later
  // comparison with the start value is exact.
  Start(m_round, CUnitFilter::IsEnableRoundValue() ? 1 : 0);
  Start(m_mode, CUnitFilter::GetRoundType());
  Start(m_modeFs, CUnitFilter::GetRoundTypeFs());
  Start(m_modePr, CUnitFilter::GetRoundTypePr());
  // A radio index is the number of decimals less that of the group's first choice. Fs begins at 2
  // decimals, so 3 decimals give index 1, and OnOK adds the 2 again. C is shifted by 1 and Kh by
  // 2; Pr, φ and the mesh begin at 0 decimals and need no shift.
  Start(m_fs, CUnitFilter::ValidDigit(13) - 2);
  Start(m_pr, CUnitFilter::ValidDigit(25));
  Start(m_c, CUnitFilter::ValidDigit(3) - 1);
  Start(m_fai, CUnitFilter::ValidDigit(10));
  Start(m_kh, CUnitFilter::ValidDigit(21) - 2);
  Start(m_mesh, CUnitFilter::ValidDigit(60));
  // The base call fills the controls through DoDataExchange, so the settings must be loaded before
  // it. OnCkRound has to come after it, because it reads the check box and not the member.
  CDialog::OnInitDialog();
  OnRdoUnit0();
  OnCkRound();
  return TRUE;
}

void CSetUnitDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, IDC_ROUND, m_round.value);
  // DDX_Radio takes the first radio of a group and exchanges the position of the checked one, -1
  // for none. The position follows the template and not the ids: the φ radios run 1206, 1211,
  // 1212, 1213, 1214, and 2 decimals are still index 2.
  DDX_Radio(pDX, IDC_MODE_UP, m_mode.value);
  DDX_Radio(pDX, IDC_FS_MODE_UP, m_modeFs.value);
  DDX_Radio(pDX, IDC_PR_MODE_UP, m_modePr.value);
  DDX_Radio(pDX, IDC_FS_2, m_fs.value);
  DDX_Radio(pDX, IDC_PR_0, m_pr.value);
  DDX_Radio(pDX, IDC_C_1, m_c.value);
  DDX_Radio(pDX, IDC_FAI_0, m_fai.value);
  DDX_Radio(pDX, IDC_KH_2, m_kh.value);
  DDX_Radio(pDX, IDC_MESH_0, m_mesh.value);
}

// The SI captions: Pr offers 0-2 decimals, C 1-3.
void CSetUnitDlg::OnRdoUnit0() {
  // The ids and texts are paired by position, so both lists must keep the same order and the loop
  // bound of 6 their length.
  const int ids[] = {IDC_PR_0, IDC_PR_1, IDC_PR_2, IDC_C_1, IDC_C_2, IDC_C_3};
  const char* texts[] = {"0桁", "1桁", "2桁", "1桁", "2桁", "3桁"};
  for (int i = 0; i < 6; ++i) SetDlgItemText(ids[i], texts[i]);
  SetDlgItemText(IDC_PR_GROUP, "抑止力 Pr (kN/m)");
  SetDlgItemText(IDC_C_GROUP, "粘着力 C (kN/㎡) の小数点以下有効桁数");
}

void CSetUnitDlg::OnCkRound() {
  // The state comes from the control, since m_round keeps its old value until UpdateData runs.
  // Greyed radios keep their choice and are still exchanged on OK.
  const BOOL on = IsDlgButtonChecked(IDC_ROUND) ? TRUE : FALSE;
  for (int id : kModeRadios) GetDlgItem(id)->EnableWindow(on);
  for (int id : {IDC_MODE_GROUP, IDC_FSPR_MODE_GROUP, IDC_FS_MODE_LABEL, IDC_PR_MODE_LABEL})
    GetDlgItem(id)->EnableWindow(on);
}

int CSetUnitDlg::CheckDataRound() const {
  // The mesh decimals are left out on purpose of this test: changing them alone gives 0 here and
  // in CheckCalcClear, so OnOK asks nothing and the results stay.
  return m_fs.Changed() || m_pr.Changed() || m_fai.Changed() || m_c.Changed() || m_kh.Changed() ? 1 : 0;
}

int CSetUnitDlg::CheckCalcClear() const {
  // Builds on CheckDataRound, so rounding the data again always clears the results as well. A
  // changed mode or switch clears results but leaves the stored data as they are.
  return CheckDataRound() || m_round.Changed() || m_mode.Changed() || m_modeFs.Changed() || m_modePr.Changed() ? 1
                                                                                                            : 0;
}

void CSetUnitDlg::OnOK() {
  // Failed input keeps the dialog open with CUnitFilter untouched. The comparisons below need the
  // values this call reads in.
  if (!UpdateData(TRUE)) return;
  const int dataRound = CheckDataRound(), calcClear = CheckCalcClear();
  // Answering no returns to the open dialog before a flag or rule is written, so the user can
  // still correct the entries or cancel.
  if ((dataRound || calcClear) &&
      AfxMessageBox("設定の変更により、すべての計算結果をクリアします。\nよろしいですか？", MB_YESNO | MB_ICONQUESTION) !=
          IDYES)
    return;
  m_nDataRound = dataRound;
  m_nCalcClear = calcClear;
  // SI units are switched on with every OK, in keeping with the kN captions that OnRdoUnit0 sets.
  CUnitFilter::EnableSIUnit(1);
  CUnitFilter::EnableRoundValue(m_round.value);
  // A group that showed no choice (a rule outside the choices) keeps its rule.
  if (m_mode.value >= 0) CUnitFilter::SetRoundType(m_mode.value);
  if (m_modeFs.value >= 0) CUnitFilter::SetRoundTypeFs(m_modeFs.value);
  if (m_modePr.value >= 0) CUnitFilter::SetRoundTypePr(m_modePr.value);
  // The shift of OnInitDialog is undone here: index 2 of Fs is stored as 4 decimals. The two
  // places must change together. An index of -1 would otherwise be stored as 1 decimal, which the
  // dialog does not offer.
  if (m_fs.value >= 0) CUnitFilter::SetValidFs(m_fs.value + 2);
  if (m_pr.value >= 0) CUnitFilter::SetValidPr(m_pr.value);
  if (m_c.value >= 0) CUnitFilter::SetValidC(m_c.value + 1);
  if (m_fai.value >= 0) CUnitFilter::SetValidFAI(m_fai.value);
  if (m_kh.value >= 0) CUnitFilter::SetValidKh(m_kh.value + 2);
  if (m_mesh.value >= 0) CUnitFilter::SetValidMesh(m_mesh.value);
  inp::SetModified();
  EndDialog(IDOK);
}

void SetRoundingRules(CCaseArray& cases) {
  CSetUnitDlg dlg(AfxGetMainWnd());
  // After a cancel the rules are as before and no case is touched.
  if (dlg.DoModal() != IDOK) return;
  for (int i = 0; i < cases.GetSize(); ++i) {
    CCase* c = cases.GetCase(i);
    // The list may yield a null entry, which has to be tested before the case is asked whether it
    // is empty.
    if (!c || c->IsEmptyCase()) continue;
    // Results are cleared before the data they were computed from are rounded. Both flags are 0
    // when just the mesh decimals changed, and the loop then alters no case.
    if (dlg.m_nCalcClear == 1) c->EmptyAllResult(0);
    if (dlg.m_nDataRound == 1) c->UnitDataRound();
  }
  inp::RedrawView();
}

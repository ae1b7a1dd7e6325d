/*
 * Shows and edits the calculation conditions of the stage 4 engine in a modal dialog. The switches
 * travel between members and controls through DoDataExchange, while the numbers are written by
 * SetNumber and read directly from the edit controls. OnInitDialog loads the engine's values, and
 * the copy and reference buttons change only what the dialog shows. OnOK first lets
 * CheckConditionChange compare the dialog with the engine and ask about results that would no
 * longer hold, and stores the values only if that allows it.
 */
#include "stage/construction/jouken4_dlg.h"

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/controls.h"
#include "platform/core/ui.h"
#include "stage/conditions/sankouti_fsp_kh_dlg.h"
#include "stage/conditions/sankouti_futyaku_fsa_dlg.h"
#include "stage/conditions/sankouti_myu_dlg.h"
#include "stage/conditions/sankouti_sakkoukei_dlg.h"
#include "stage/controller/stage_messages.h"

namespace jouken4_layout {
using D = CStage4_JoukenDlg;
// Shared by Fsp and both Fsa fields, so a change of range or decimals here reaches all three.
constexpr NumSettings kFsNum = {.decimals = 2, .lo = 0, .hi = 9.99};
constexpr NumSettings kSckNum = {.decimals = 0, .lo = 0, .hi = 99};
// The lower limit is 0.1 and not 0, unlike the other ranges here.
constexpr NumSettings kTaucNum = {.decimals = 1, .lo = 0.1, .hi = 9.9};
// μ and λ are reduction factors, hence the upper limit of 1.0 for both.
constexpr NumSettings kMyuNum = {.decimals = 2, .lo = 0, .hi = 1.0};
constexpr NumSettings kRamdaNum = {.decimals = 1, .lo = 0, .hi = 1.0};

// WS_GROUP on the first radio button and again on the check box after the second closes the radio
// group, which the index in DoDataExchange relies on. The T1pa note lies on the same spot as its
// check box and starts hidden; OnInitDialog shows one or the other.
const DialogTemplate kTemplate = {
    D::IDD, "施工時の照査　設定", 300, 330,
    {
        {CtlKind::GroupBox, -1, "基本条件", 7, 7, 286, 70},
        {CtlKind::Static, -1, "施工時の計画安全率", 14, 20, 80, 9},
        {CtlKind::Static, -1, "Fsp =", 120, 20, 26, 9},
        {CtlKind::NumEdit, D::IDC_FSP, "", 148, 18, 44, 12, WS_TABSTOP, kFsNum},
        {CtlKind::PushButton, D::IDC_REF_FSP, "参考値", 240, 17, 44, 13, WS_TABSTOP},
        {CtlKind::Static, -1, "補強材の諸強度", 14, 38, 80, 9},
        {CtlKind::RadioButton, D::IDC_NORMAL, "常時", 120, 37, 40, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_TEMPORARY, "仮設", 166, 37, 40, 10},
        {CtlKind::CheckBox, D::IDC_NO_CORROSION, "腐食しろ設定は無効(考慮しない)にする", 120, 54, 166, 10,
         WS_TABSTOP | WS_GROUP},
        {CtlKind::GroupBox, -1, "間隙水圧", 7, 82, 286, 26},
        {CtlKind::CheckBox, D::IDC_SUIATU, "間隙水圧を考慮する", 14, 94, 120, 10, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "補強材の引張り耐久力の算出条件", 7, 114, 286, 190},
        {CtlKind::Static, -1, "注入材の設計基準強度", 14, 128, 100, 9},
        {CtlKind::Static, -1, "σck =", 120, 128, 26, 9},
        {CtlKind::NumEdit, D::IDC_SCK, "", 148, 126, 44, 12, WS_TABSTOP, kSckNum},
        {CtlKind::Label, D::IDC_SCK_UNIT, "(N/mm{^2})", 196, 128, 40, 9},
        {CtlKind::PushButton, D::IDC_REF_TAUC, "参考値", 240, 125, 44, 13, WS_TABSTOP},
        {CtlKind::Static, -1, "補強材と注入材の", 14, 146, 100, 9},
        {CtlKind::Static, -1, "許容付着応力", 14, 156, 100, 9},
        {CtlKind::Static, -1, "常時 τc =", 110, 146, 36, 9},
        {CtlKind::NumEdit, D::IDC_TAUC_NORMAL, "", 148, 144, 44, 12, WS_TABSTOP, kTaucNum},
        {CtlKind::Label, D::IDC_TAUC_NORMAL_UNIT, "(N/mm{^2})", 196, 146, 40, 9},
        {CtlKind::Static, -1, "仮設 τc =", 110, 162, 36, 9},
        {CtlKind::NumEdit, D::IDC_TAUC_TEMPORARY, "", 148, 160, 44, 12, WS_TABSTOP, kTaucNum},
        {CtlKind::Label, D::IDC_TAUC_TEMPORARY_UNIT, "(N/mm{^2})", 196, 162, 40, 9},
        {CtlKind::Static, -1, "周面摩擦抵抗の安全率", 14, 182, 100, 9},
        {CtlKind::Static, -1, "常時 Fsa  =", 106, 182, 40, 9},
        {CtlKind::NumEdit, D::IDC_FSA_NORMAL, "", 148, 180, 44, 12, WS_TABSTOP, kFsNum},
        {CtlKind::Static, -1, "仮設 Fsa  =", 106, 198, 40, 9},
        {CtlKind::NumEdit, D::IDC_FSA_TEMPORARY, "", 148, 196, 44, 12, WS_TABSTOP, kFsNum},
        {CtlKind::PushButton, D::IDC_REF_FSA, "参考値", 240, 179, 44, 13, WS_TABSTOP},
        {CtlKind::Static, D::IDC_MYU_TITLE, "のり面工の低減係数", 14, 218, 100, 9},
        {CtlKind::Static, D::IDC_MYU_EQ, "μ  =", 120, 218, 26, 9},
        {CtlKind::NumEdit, D::IDC_MYU, "", 148, 216, 44, 12, WS_TABSTOP, kMyuNum},
        {CtlKind::PushButton, D::IDC_REF_MYU, "参考値", 240, 215, 44, 13, WS_TABSTOP},
        {CtlKind::Static, -1, "補強材の引張り力の低減係数", 14, 236, 104, 9},
        {CtlKind::Static, -1, "λ  =", 120, 236, 26, 9},
        {CtlKind::NumEdit, D::IDC_RAMDA, "", 148, 234, 44, 12, WS_TABSTOP, kRamdaNum},
        {CtlKind::PushButton, D::IDC_REF_RAMDA, "参考値", 240, 233, 44, 13, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "引抜き抵抗力(T1pa)", 14, 254, 272, 44},
        {CtlKind::CheckBox, D::IDC_NO_T1PA, "T1paを考慮しない (※ μ=1.0 として計算)", 22, 268, 200, 10, WS_TABSTOP},
        {CtlKind::Static, D::IDC_T1PA_NOTE, "T1paは考慮しません", 22, 268, 200, 10, WS_HIDDEN},
        {CtlKind::PushButton, D::IDC_COPY, "前の条件をｺﾋﾟｰ", 7, 310, 70, 14, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 186, 310, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 242, 310, 50, 14, WS_TABSTOP},
    }};
// Must stay below kTemplate, because static objects of one file are built from top to bottom.
const plat::DialogTemplateRegistrar kRegistered(kTemplate);
}  // namespace jouken4_layout

CStage4_JoukenDlg::CStage4_JoukenDlg(CWnd* parent) : CMyDialog(IDD, parent) {
  using D = CStage4_JoukenDlg;
  On(BN_CLICKED, IDC_NORMAL, &D::OnSituation);
  On(BN_CLICKED, IDC_TEMPORARY, &D::OnSituation);
  On(BN_CLICKED, IDC_NO_T1PA, &D::OnNoT1pa);
  On(BN_CLICKED, IDC_COPY, &D::OnCopy);
  On(BN_CLICKED, IDC_REF_FSP, &D::OnRefFsp);
  On(BN_CLICKED, IDC_REF_TAUC, &D::OnRefTauc);
  On(BN_CLICKED, IDC_REF_FSA, &D::OnRefFsa);
  On(BN_CLICKED, IDC_REF_MYU, &D::OnRefMyu);
  On(BN_CLICKED, IDC_REF_RAMDA, &D::OnRefRamda);
}

// Takes the engines from the case once. It has to be called before the dialog is shown, as
// OnInitDialog loads from m_pStg4. A null case clears all three pointers, and the handlers then
// skip the engine's part.
void CStage4_JoukenDlg::SetCasePtr(CCase* pCase) {
  m_pCase = pCase;
  m_pStg2 = pCase ? pCase->GetStg2EnginePtr() : nullptr;
  m_pStg4 = pCase ? pCase->GetStg4EnginePtr() : nullptr;
}

// Covers the switches only, so UpdateData in either direction leaves the numbers in the edit
// fields alone. The radio group gives m_nSituation as 0 for normal and 1 for temporary.
void CStage4_JoukenDlg::DoDataExchange(CDataExchange* pDX) {
  CMyDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_SUIATU, m_bSuiatu);
  DDX_Radio(pDX, IDC_NORMAL, m_nSituation);
  DDX_Check(pDX, IDC_NO_T1PA, m_nNoT1pa);
  DDX_Check(pDX, IDC_NO_CORROSION, m_bNoCorrosion);
}

void CStage4_JoukenDlg::SetNumber(int id, double value) { Item<CZ_Edit>(id)->SetValue(value); }

// Loads the engine's conditions, then brings the enabled states into line. The order at the end
// matters, because the helpers differ in whether they look at members or controls.
BOOL CStage4_JoukenDlg::OnInitDialog() {
  CMyDialog::OnInitDialog();
  if (m_pCase && m_pCase->GetKohoType() == 9) {
    // The power-net method has no facing reduction and no T1pa.
    for (int id : {IDC_MYU_TITLE, IDC_MYU_EQ, IDC_MYU, IDC_REF_MYU, IDC_NO_T1PA}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_T1PA_NOTE)->ShowWindow(SW_SHOW);
  }
  // Without an engine the switches keep the members' values and the numbers are not filled.
  if (m_pStg4) {
    m_bSuiatu = m_pStg4->IsSuiatu();
    m_nSituation = m_pStg4->GetKasetu();
    m_bNoCorrosion = m_pStg4->GetFusyoku();
    SetNumber(IDC_FSP, m_pStg4->GetPfs());
    m_nNoT1pa = m_pStg4->GetHikinukiType();
    SetNumber(IDC_SCK, m_pStg4->GetKyodo());
    SetNumber(IDC_TAUC_NORMAL, m_pStg4->GetFutyaku(0));
    // The engine keeps τc and Fsa by an index in which 0 is normal and 2 is temporary. This is not
    // the radio index, where temporary is 1.
    SetNumber(IDC_TAUC_TEMPORARY, m_pStg4->GetFutyaku(2));
    SetNumber(IDC_FSA_NORMAL, m_pStg4->GetFsa(0));
    SetNumber(IDC_FSA_TEMPORARY, m_pStg4->GetFsa(2));
    SetNumber(IDC_MYU, m_pStg4->GetMyu(true));
    SetNumber(IDC_RAMDA, m_pStg4->GetRamda());
  }
  EnableSituation(m_nSituation);
  EnableMyu();
  // Must run before EnableCorrosion, which starts by reading the controls back into the members.
  // The other way round, the still unset controls would overwrite the switches just loaded.
  UpdateData(FALSE);
  EnableCorrosion();
  return TRUE;
}

// Opens τc and Fsa of the situation in force and closes the other pair. A closed field keeps its
// number, and OnOK still stores it.
void CStage4_JoukenDlg::EnableSituation(int situation) {
  const BOOL normal = situation == 0;
  const BOOL temporary = situation == 1;
  GetDlgItem(IDC_TAUC_NORMAL)->EnableWindow(normal);
  GetDlgItem(IDC_FSA_NORMAL)->EnableWindow(normal);
  GetDlgItem(IDC_TAUC_TEMPORARY)->EnableWindow(temporary);
  GetDlgItem(IDC_FSA_TEMPORARY)->EnableWindow(temporary);
}

// Works from the member, so callers have to bring m_nNoT1pa up to date first. μ can be edited only
// while T1pa is considered, that is at 0.
void CStage4_JoukenDlg::EnableMyu() { GetDlgItem(IDC_MYU)->EnableWindow(m_nNoT1pa == 0); }

// Reads all switches from the dialog before deciding, so members not yet shown in the controls are
// lost. The corrosion switch is open only in the temporary situation.
void CStage4_JoukenDlg::EnableCorrosion() {
  UpdateData(TRUE);
  GetDlgItem(IDC_NO_CORROSION)->EnableWindow(m_nSituation == 1);
}

void CStage4_JoukenDlg::OnSituation() {
  // Asks the radio button itself, because m_nSituation still holds the former choice until
  // EnableCorrosion reads the controls.
  EnableSituation(IsDlgButtonChecked(IDC_NORMAL) ? 0 : 1);
  EnableCorrosion();
}

void CStage4_JoukenDlg::OnNoT1pa() {
  UpdateData(TRUE);
  EnableMyu();
}

// Fills the dialog with the conditions of the stage 2 engine. Fsp, the situation and the corrosion
// switch are not copied. Nothing reaches the stage 4 engine before OK, so Cancel undoes the copy.
void CStage4_JoukenDlg::OnCopy() {
  // Picks up the user's present choice of situation and corrosion; the closing UpdateData(FALSE)
  // would otherwise put older member values back on the screen.
  UpdateData(TRUE);
  // The pore-pressure switch comes from the case and not from the stage 2 engine, so it is copied
  // even without that engine.
  if (m_pStg4 && m_pStg4->GetCasePtr()) m_bSuiatu = m_pStg4->GetCasePtr()->IsSuiatu1();
  if (m_pStg2) {
    m_nNoT1pa = m_pStg2->GetHikinukiType();
    SetNumber(IDC_SCK, m_pStg2->GetKyodo());
    SetNumber(IDC_TAUC_NORMAL, m_pStg2->GetFutyaku(0));
    SetNumber(IDC_TAUC_TEMPORARY, m_pStg2->GetFutyaku(2));
    SetNumber(IDC_FSA_NORMAL, m_pStg2->GetFsa(0));
    SetNumber(IDC_FSA_TEMPORARY, m_pStg2->GetFsa(2));
    SetNumber(IDC_MYU, m_pStg2->GetMyu(true));
    SetNumber(IDC_RAMDA, m_pStg2->GetRamda());
  }
  EnableSituation(m_nSituation);
  EnableMyu();
  // The numbers are already in their fields; this shows the copied switches.
  UpdateData(FALSE);
}

// Offers reference values for Fsp. The ids start at -1, so an entry the case does not fill reaches
// the dialog as -1. Only a confirmed choice changes the field.
void CStage4_JoukenDlg::OnRefFsp() {
  if (!m_pCase) return;
  int ids[CSankoutiFspDlg::kSources] = {-1, -1, -1, -1};
  m_pCase->SetSyuttenFspList(ids);
  CSankoutiFspDlg dlg;
  dlg.SetSyutten(m_pCase->GetSyuttenFsp(), ids);
  if (dlg.DoModal() == IDOK) SetNumber(IDC_FSP, dlg.GetFsp());
}

// One choice sets σck and both τc values, since the bond stress belongs to the strength of the
// grout. The field of the situation not in force is filled as well.
void CStage4_JoukenDlg::OnRefTauc() {
  if (!m_pCase) return;
  int ids[CSankoutiFutyakuDlg::kListSize] = {-1, -1, -1, -1, -1};
  m_pCase->SetSyuttenTaucList(ids);
  CSankoutiFutyakuDlg dlg;
  dlg.SetSyutten(m_pCase->GetSyuttenTauC(), ids);
  if (dlg.DoModal() != IDOK) return;
  SetNumber(IDC_SCK, dlg.GetSck());
  SetNumber(IDC_TAUC_NORMAL, dlg.GetFutyaku(0));
  SetNumber(IDC_TAUC_TEMPORARY, dlg.GetFutyaku(2));
}

// Sets Fsa for both situations from one reference choice, again with index 0 for normal and 2 for
// temporary.
void CStage4_JoukenDlg::OnRefFsa() {
  if (!m_pCase) return;
  int ids[CSankoutiFsaDlg::kListSize] = {-1, -1, -1, -1};
  m_pCase->SetSyuttenFsaList(ids);
  CSankoutiFsaDlg dlg;
  dlg.SetSyutten(m_pCase->GetSyuttenFsa(), ids);
  if (dlg.DoModal() != IDOK) return;
  SetNumber(IDC_FSA_NORMAL, dlg.GetFsa(0));
  SetNumber(IDC_FSA_TEMPORARY, dlg.GetFsa(2));
}

void CStage4_JoukenDlg::OnRefMyu() {
  CSankoutiMyu2Dlg dlg;
  dlg.SetCasePtr(m_pCase);
  if (dlg.DoModal() == IDOK) SetNumber(IDC_MYU, dlg.GetMyu());
}

// Needs no case, as the reference dialog is given nothing but its default state.
void CStage4_JoukenDlg::OnRefRamda() {
  CSankoutiTensileDlg dlg;
  if (dlg.DoModal() == IDOK) SetNumber(IDC_RAMDA, dlg.GetLambda());
}

namespace {
// Index of the result that rests on Fsp, as used by CheckConditionChange.
constexpr int kAutomaticMode = 3;
}  // namespace

// Returns true when OnOK may go on. It compares the dialog with what the engine still holds, so it
// must run after UpdateData(TRUE) and before the first setter. With no engine or case there is
// nothing to compare, and it agrees.
bool CStage4_JoukenDlg::CheckConditionChange() {
  if (!m_pStg4 || !m_pCase) return true;
  const CStg4Engine& e = *m_pStg4;
  // The numbers are not part of the data exchange, so they are read from the edit controls and not
  // from members.
  auto value = [this](int id) { return Item<CZ_Edit>(id)->GetValue(); };
  // τc and Fsa count for the situation in force, μ while T1pa is
  // considered and the corrosion switch in the temporary situation: the
  // others take no part in the calculation.
  const bool sameSituation = m_nSituation == e.GetKasetu();
  // Turns the radio index into the engine's index: 1 (temporary) becomes 2, and normal stays 0.
  const int q = m_nSituation == 1 ? 2 : 0;
  const int tauc = q == 2 ? IDC_TAUC_TEMPORARY : IDC_TAUC_NORMAL;
  const int fsa = q == 2 ? IDC_FSA_TEMPORARY : IDC_FSA_NORMAL;
  const bool sameT1pa = m_nNoT1pa == e.GetHikinukiType();
  // Each entry pairs a test with the name shown to the user. A changed situation is reported once
  // under its own name, and the tests for corrosion, τc and Fsa then stay quiet; μ does the same
  // when the T1pa switch changed.
  const struct {
    bool changed;
    const char* what;
  } forces[] = {
      {!sameSituation, "補強材の諸強度"},
      {sameSituation && q == 2 && m_bNoCorrosion != e.GetFusyoku(), "腐食しろ設定"},
      {m_bSuiatu != e.IsSuiatu(), "間隙水圧の考慮"},
      {value(IDC_SCK) != e.GetKyodo(), "注入材の設計基準強度σck"},
      {sameSituation && value(tauc) != e.GetFutyaku(q), "許容付着応力τc"},
      {sameSituation && value(fsa) != e.GetFsa(q), "周面摩擦抵抗の安全率Fsa"},
      {!sameT1pa, "引抜き抵抗力(T1pa)の考慮"},
      {sameT1pa && m_nNoT1pa == 0 && value(IDC_MYU) != e.GetMyu(true), "のり面工の低減係数μ"},
      {value(IDC_RAMDA) != e.GetRamda(), "補強材の引張り力の低減係数λ"},
  };
  CString what;
  // Joins the names of the changed conditions. If σck and λ differ, the text holds both with one
  // separator between them.
  for (const auto& f : forces) {
    if (!f.changed) continue;
    if (!what.IsEmpty()) what += "、";
    what += f.what;
  }
  // The safety factor of each step does not rest on Fsp, and the windows
  // and pages judge it by the Fsp in force; the automatic mode chose its
  // steps and members by it.
  const bool fsp = value(IDC_FSP) != e.GetPfs();
  // Any condition that enters the calculation leads to the question, and a changed Fsp is then
  // merely added to the list.
  if (!what.IsEmpty()) {
    if (fsp) what += "、施工時の計画安全率Fsp";
    return ConfirmClearAfterChange({m_pCase}, what, 4);
  }
  // With Fsp as the only change, the question is needed only if the automatic mode has results.
  // Going from 1.20 to 1.25 without them passes silently.
  if (!fsp || e.IsResultEmpty(kAutomaticMode)) return true;
  return ConfirmClearAfterChange({m_pCase}, "施工時の計画安全率Fsp", 4);
}

// The switches are read first, as the check compares the members with the engine.
void CStage4_JoukenDlg::OnOK() {
  UpdateData(TRUE);
  // Results worked with the old conditions go only after a Yes; a No keeps
  // the dialog open with what was typed.
  if (!CheckConditionChange()) return;
  // Without an engine nothing is stored, yet the dialog still closes with OK.
  if (m_pStg4) {
    auto value = [this](int id) { return Item<CZ_Edit>(id)->GetValue(); };
    m_pStg4->SetSuiatu(m_bSuiatu);
    m_pStg4->SetKasetu(m_nSituation);
    m_pStg4->SetFusyoku(m_bNoCorrosion);
    m_pStg4->SetPfs(value(IDC_FSP));
    m_pStg4->SetHikinukiType(m_nNoT1pa);
    m_pStg4->SetKyodo(value(IDC_SCK));
    // τc and Fsa are stored for both situations, including the pair that is closed for input, so
    // switching the situation later finds the values last shown.
    m_pStg4->SetFutyaku(0, value(IDC_TAUC_NORMAL));
    m_pStg4->SetFutyaku(2, value(IDC_TAUC_TEMPORARY));
    m_pStg4->SetFsa(0, value(IDC_FSA_NORMAL));
    m_pStg4->SetFsa(2, value(IDC_FSA_TEMPORARY));
    m_pStg4->SetMyu(value(IDC_MYU));
    m_pStg4->SetRamda(value(IDC_RAMDA));
  }
  // Sent after the engine has its new values, so that whoever reacts to the messages reads the new
  // conditions.
  stage::SendModified();
  stage::SendRedraw();
  EndDialog(IDOK);
}

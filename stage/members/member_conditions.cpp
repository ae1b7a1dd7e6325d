/*
 * Places the design conditions on a dialog and carries them between its controls and the stage-2
 * engine. ConditionControls supplies the controls for the template, Bind attaches the handlers,
 * and SetDataPtr must supply the case and engine before Load. Load and Save share the same
 * row-to-slot mapping, derived from the case's situation, so both must see the same case state.
 * Reference buttons put their results into the edits, which reach the engine at Save, whereas the
 * τp table acts on the case at once.
 */
#include "stage/members/member_conditions.h"

#include "core/case/case.h"
#include "core/geometry/shape_array.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/controls.h"
#include "platform/core/dialog.h"
#include "platform/core/ui.h"
#include "stage/conditions/reference_openers.h"
#include "stage/conditions/tiso_table_dlg.h"
#include "stage/controller/stage_messages.h"

namespace members {

namespace conditions_layout {
// The edit limits per quantity. The drill diameter and τc exclude 0, while σck, Fsa, μ and λ admit
// it; μ and λ end at 1.0, and the angle may be negative down to -90.
constexpr NumSettings kSakukouNum = {.decimals = 1, .lo = 1.0, .hi = 999.9};
constexpr NumSettings kSckNum = {.decimals = 0, .lo = 0, .hi = 99};
constexpr NumSettings kTaucNum = {.decimals = 1, .lo = 0.1, .hi = 9.9};
constexpr NumSettings kFsaNum = {.decimals = 2, .lo = 0, .hi = 9.99};
constexpr NumSettings kMyuNum = {.decimals = 2, .lo = 0, .hi = 1.0};
constexpr NumSettings kRamdaNum = {.decimals = 1, .lo = 0, .hi = 1.0};
constexpr NumSettings kAlfaNum = {.decimals = 2, .lo = -90, .hi = 90};
}  // namespace conditions_layout

// Temporary is tested before earthquake, so a case that is both gives 2. A null case counts as
// normal.
int Situation(CCase* pCase) {
  if (!pCase) return 0;
  if (pCase->IsKasetu()) return 2;
  return pCase->IsQuake() ? 1 : 0;
}

// The first row uses slot 0 or 2 and the second row slot 1. A seismic case therefore shows slots 0
// and 1 together, a temporary one slot 2 alone.
int FirstRowSlot(CCase* pCase) { return Situation(pCase) == 2 ? 2 : 0; }

// Returns false without a message for a null case, so callers may use the case pointer once this
// returns true.
bool RunTauPTable(CCase* pCase) {
  if (!pCase) return false;
  CShapeArray* polys = pCase->GetTisoPolyArray();
  if (!polys || polys->GetSize() == 0) {
    AfxMessageBox("先に [地層認識] を行ってください");
    return false;
  }
  CTisoTauPDlg dlg;
  dlg.SetCasePtr(pCase);
  return dlg.DoModal() == IDOK;
}

std::vector<ControlItem> ConditionControls(int x, int y) {
  using namespace conditions_layout;
  // Coordinates are relative to the block's corner. The two drill-diameter radios are hidden and
  // overlap, as the choice is fixed in Load; the T1pa note shares the place of its check box, and
  // ApplyMethodRules swaps them. WS_GROUP marks where a radio group starts and, on the control
  // after it, where it ends.
  std::vector<ControlItem> c = {
      {CtlKind::GroupBox, -1, "削孔径の設定", 0, 0, 150, 30},
      {CtlKind::RadioButton, IDC_SAKUKOU_STD, "補強材の基準に準じる", 6, 12, 80, 10, WS_TABSTOP | WS_GROUP | WS_HIDDEN},
      {CtlKind::RadioButton, IDC_SAKUKOU_SITEI, "指定", 6, 12, 30, 10, WS_HIDDEN},
      {CtlKind::NumEdit, IDC_SAKUKOU, "", 40, 11, 40, 12, WS_TABSTOP | WS_GROUP, kSakukouNum},
      {CtlKind::Static, -1, "(mm)", 84, 13, 20, 9},
      {CtlKind::PushButton, IDC_REF_SAKUKOU, "参考値", 106, 10, 40, 13, WS_TABSTOP},
      {CtlKind::PushButton, IDC_KIKAI, "削孔機械の情報", 156, 8, 70, 14, WS_TABSTOP},
      {CtlKind::Static, -1, "注入材の設計基準強度", 0, 38, 100, 9},
      {CtlKind::Static, -1, "σck =", 118, 38, 40, 9, SS_RIGHT},
      {CtlKind::NumEdit, IDC_SCK, "", 160, 36, 40, 12, WS_TABSTOP, kSckNum},
      {CtlKind::Label, IDC_SCK_UNIT, "(N/mm{^2})", 204, 38, 40, 9},
      {CtlKind::PushButton, IDC_REF_TAUC, "参考値", 250, 35, 40, 13, WS_TABSTOP},
      {CtlKind::Static, -1, "補強材と注入材の許容付着応力", 0, 54, 116, 9},
      {CtlKind::Static, IDC_TAUC_LABEL, "常時 τc =", 116, 54, 42, 9, SS_RIGHT},
      {CtlKind::NumEdit, IDC_TAUC, "", 160, 52, 40, 12, WS_TABSTOP, kTaucNum},
      {CtlKind::Label, IDC_TAUC_UNIT, "(N/mm{^2})", 204, 54, 40, 9},
      {CtlKind::Static, IDC_TAUC_Q_LABEL, "仮設・地震時 τc =", 90, 70, 68, 9, SS_RIGHT},
      {CtlKind::NumEdit, IDC_TAUC_Q, "", 160, 68, 40, 12, WS_TABSTOP | WS_DISABLED, kTaucNum},
      {CtlKind::Label, IDC_TAUC_Q_UNIT, "(N/mm{^2})", 204, 70, 40, 9},
      {CtlKind::Static, -1, "周面摩擦抵抗の安全率", 0, 88, 100, 9},
      {CtlKind::Static, IDC_FSA_LABEL, "常時 Fsa =", 116, 88, 42, 9, SS_RIGHT},
      {CtlKind::NumEdit, IDC_FSA, "", 160, 86, 40, 12, WS_TABSTOP, kFsaNum},
      {CtlKind::PushButton, IDC_REF_FSA, "参考値", 250, 85, 40, 13, WS_TABSTOP},
      {CtlKind::Static, IDC_FSA_Q_LABEL, "仮設・地震時 Fsa =", 90, 104, 68, 9, SS_RIGHT},
      {CtlKind::NumEdit, IDC_FSA_Q, "", 160, 102, 40, 12, WS_TABSTOP | WS_DISABLED, kFsaNum},
      {CtlKind::PushButton, IDC_TAUP, "極限周面摩擦抵抗", 204, 101, 86, 13, WS_TABSTOP},
      {CtlKind::Static, IDC_MYU_TITLE, "のり面工の低減係数", 0, 122, 100, 9},
      {CtlKind::Static, IDC_MYU_EQ, "μ  =", 118, 122, 40, 9, SS_RIGHT},
      {CtlKind::NumEdit, IDC_MYU, "", 160, 120, 40, 12, WS_TABSTOP, kMyuNum},
      {CtlKind::PushButton, IDC_REF_MYU, "参考値", 250, 119, 40, 13, WS_TABSTOP},
      {CtlKind::Static, -1, "補強材の引張り力の低減係数", 0, 138, 110, 9},
      {CtlKind::Static, -1, "λ  =", 118, 138, 40, 9, SS_RIGHT},
      {CtlKind::NumEdit, IDC_RAMDA, "", 160, 136, 40, 12, WS_TABSTOP, kRamdaNum},
      {CtlKind::PushButton, IDC_REF_RAMDA, "参考値", 250, 135, 40, 13, WS_TABSTOP},
      {CtlKind::GroupBox, -1, "すべり面傾斜角θ（β算出時）", 0, 154, 145, 70},
      {CtlKind::RadioButton, IDC_ALFA_EACH, "各補強材", 6, 166, 60, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, IDC_ALFA_MEAN, "単純平均", 6, 178, 60, 10},
      {CtlKind::RadioButton, IDC_ALFA_DRAWN, "作図平均", 6, 190, 60, 10},
      {CtlKind::RadioButton, IDC_ALFA_FIXED, "角度指定", 6, 202, 60, 10},
      {CtlKind::Static, -1, "θ=", 70, 203, 14, 9},
      {CtlKind::NumEdit, IDC_FIXED_ALFA, "", 84, 201, 36, 12, WS_TABSTOP | WS_GROUP, kAlfaNum},
      {CtlKind::Static, -1, "（°）", 122, 203, 20, 9},
      {CtlKind::GroupBox, -1, "補強材による抵抗力", 150, 154, 140, 46},
      {CtlKind::RadioButton, IDC_TEIKO_BOTH, "両方考慮", 156, 166, 100, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, IDC_TEIKO_SH, "引き止め力 Sh のみ", 156, 176, 100, 10},
      {CtlKind::RadioButton, IDC_TEIKO_SS, "締め付け力 Ss のみ", 156, 186, 100, 10},
      {CtlKind::GroupBox, -1, "引き止め力がマイナスの場合", 150, 202, 140, 22},
      {CtlKind::RadioButton, IDC_HIKITOME_AS_IS, "そのまま計算", 156, 212, 60, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, IDC_HIKITOME_ZERO, "0.0とする", 222, 212, 60, 10},
      {CtlKind::GroupBox, -1, "引抜き抵抗力（T1pa）", 0, 228, 180, 24},
      {CtlKind::CheckBox, IDC_NO_T1PA, "T1paを考慮しない (※ μ=1.0 として計算)", 6, 239, 170, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::Static, IDC_T1PA_NOTE, "T1paは考慮しません", 6, 239, 170, 10, WS_HIDDEN},
      {CtlKind::GroupBox, -1, "せん断応力度", 186, 228, 104, 24},
      {CtlKind::CheckBox, IDC_NO_SENDAN, "照査しない", 192, 239, 80, 10, WS_TABSTOP},
  };
  // Shifts the whole block: with x = 10 and y = 20 the σck edit moves from (160, 36) to (170, 56).
  for (ControlItem& item : c) {
    item.x += x;
    item.y += y;
  }
  return c;
}

// The handlers capture this block, so it must stay alive and in place as long as the dialog can
// call them. The radios and the T1pa check box share Enable because they decide which edits are
// open.
void ConditionBlock::Bind(CDialog* dlg) {
  m_pDlg = dlg;
  dlg->On(BN_CLICKED, IDC_REF_TAUC, [this] { OnRefTauc(); });
  dlg->On(BN_CLICKED, IDC_REF_FSA, [this] { OnRefFsa(); });
  dlg->On(BN_CLICKED, IDC_TAUP, [this] { OnTauP(); });
  dlg->On(BN_CLICKED, IDC_REF_MYU, [this] { OnRefMyu(); });
  dlg->On(BN_CLICKED, IDC_REF_RAMDA, [this] { OnRefRamda(); });
  dlg->On(BN_CLICKED, IDC_REF_SAKUKOU, [this] { OnRefSakukou(); });
  dlg->On(BN_CLICKED, IDC_KIKAI, [this] { OnKikai(); });
  for (int id : {IDC_SAKUKOU_STD, IDC_SAKUKOU_SITEI, IDC_ALFA_EACH, IDC_ALFA_MEAN, IDC_ALFA_DRAWN, IDC_ALFA_FIXED,
                 IDC_NO_T1PA})
    dlg->On(BN_CLICKED, id, [this] { Enable(); });
}

// A missing edit reads as NO_VALUE, which Save passes on to the engine like any other value.
double ConditionBlock::Value(int id) const {
  auto* edit = m_pDlg->Item<CZ_Edit>(id);
  return edit ? edit->GetValue() : NO_VALUE;
}

void ConditionBlock::SetValue(int id, double value) {
  if (auto* edit = m_pDlg->Item<CZ_Edit>(id)) edit->SetValue(value);
}

// Fills the controls from the engine, then adapts the rows to the situation. It needs the dialog's
// controls to exist, and does nothing without a dialog or an engine.
void ConditionBlock::Load() {
  if (!m_pDlg || !m_pEngine) return;
  CStg2Engine* e = m_pEngine;
  const int situation = Situation(m_pCase);
  const int slot = FirstRowSlot(m_pCase);
  // Selects 指定 whatever the engine holds, so the diameter edit is open and Save writes 1 as the
  // selection.
  m_pDlg->CheckRadioButton(IDC_SAKUKOU_STD, IDC_SAKUKOU_SITEI, IDC_SAKUKOU_SITEI);
  SetValue(IDC_SAKUKOU, e->GetSakukouVal());
  SetValue(IDC_SCK, e->GetKyodo());
  SetValue(IDC_TAUC, e->GetFutyaku(slot));
  SetValue(IDC_FSA, e->GetFsa(slot));
  // The second row is loaded even when it is about to be hidden, because Save writes slot 1 in any
  // case.
  SetValue(IDC_TAUC_Q, e->GetFutyaku(1));
  SetValue(IDC_FSA_Q, e->GetFsa(1));
  SetValue(IDC_MYU, e->GetMyu(true));
  SetValue(IDC_RAMDA, e->GetRamda());
  const int alfa = e->GetAlfaType();
  // Relies on the radio ids being consecutive: type 2 checks 11525 + 2 = 11527, 作図平均. A type
  // outside 0 to 3 leaves all four unchecked, which Save reads back as -1.
  for (int i = 0; i < 4; ++i) m_pDlg->CheckDlgButton(IDC_ALFA_EACH + i, alfa == i ? 1 : 0);
  SetValue(IDC_FIXED_ALFA, e->GetFixedAlfa());
  const int teiko = e->GetTeikoType();
  for (int i = 0; i < 3; ++i) m_pDlg->CheckDlgButton(IDC_TEIKO_BOTH + i, teiko == i ? 1 : 0);
  const int hikitome = e->GetHikitomeType();
  for (int i = 0; i < 2; ++i) m_pDlg->CheckDlgButton(IDC_HIKITOME_AS_IS + i, hikitome == i ? 1 : 0);
  m_pDlg->CheckDlgButton(IDC_NO_T1PA, e->GetHikinukiType() ? 1 : 0);
  m_pDlg->CheckDlgButton(IDC_NO_SENDAN, e->GetTypeSendan() ? 1 : 0);
  // The second row starts disabled in the template and is opened just for a seismic case. The
  // other situations hide it, and a temporary case also relabels the first row.
  if (situation == 1) {
    for (int id : {IDC_TAUC, IDC_TAUC_Q, IDC_FSA, IDC_FSA_Q}) m_pDlg->GetDlgItem(id)->EnableWindow(TRUE);
    m_pDlg->SetDlgItemText(IDC_TAUC_Q_LABEL, "地震時 τc =");
    m_pDlg->SetDlgItemText(IDC_FSA_Q_LABEL, "地震時 Fsa =");
  } else {
    if (situation == 2) {
      m_pDlg->SetDlgItemText(IDC_TAUC_LABEL, "仮設 τc =");
      m_pDlg->SetDlgItemText(IDC_FSA_LABEL, "仮設 Fsa =");
    }
    for (int id : {IDC_TAUC_Q_LABEL, IDC_FSA_Q_LABEL, IDC_TAUC_Q, IDC_FSA_Q, IDC_TAUC_Q_UNIT})
      m_pDlg->GetDlgItem(id)->ShowWindow(SW_HIDE);
  }
  // Comes last, as it reads the radios and the check box set above.
  Enable();
}

// Opens the diameter and angle edits only while their radio is checked, and closes μ while T1pa is
// ignored. Closed edits keep their values.
void ConditionBlock::Enable() {
  if (!m_pDlg) return;
  m_pDlg->GetDlgItem(IDC_SAKUKOU)->EnableWindow(m_pDlg->IsDlgButtonChecked(IDC_SAKUKOU_SITEI) ? TRUE : FALSE);
  m_pDlg->GetDlgItem(IDC_FIXED_ALFA)->EnableWindow(m_pDlg->IsDlgButtonChecked(IDC_ALFA_FIXED) ? TRUE : FALSE);
  m_pDlg->GetDlgItem(IDC_MYU)->EnableWindow(m_pDlg->IsDlgButtonChecked(IDC_NO_T1PA) ? FALSE : TRUE);
}

// In a temporary case this writes slots 2 and 1 and leaves 0 alone; in the others it writes 0 and
// 1 and leaves 2.
void ConditionBlock::Save() {
  if (!m_pDlg || !m_pEngine) return;
  CStg2Engine* e = m_pEngine;
  const int slot = FirstRowSlot(m_pCase);
  // Gives the offset of the first checked button from the first id, or -1 if none is checked; the
  // ids of a group must be consecutive.
  auto radio = [this](int first, int count) {
    for (int i = 0; i < count; ++i)
      if (m_pDlg->IsDlgButtonChecked(first + i)) return i;
    return -1;
  };
  e->SetSakukouSelect(radio(IDC_SAKUKOU_STD, 2));
  e->SetSakukouVal(Value(IDC_SAKUKOU));
  e->SetKyodo(Value(IDC_SCK));
  e->SetFutyaku(slot, Value(IDC_TAUC));
  e->SetFsa(slot, Value(IDC_FSA));
  e->SetFutyaku(1, Value(IDC_TAUC_Q));
  e->SetFsa(1, Value(IDC_FSA_Q));
  e->SetMyu(Value(IDC_MYU));
  e->SetRamda(Value(IDC_RAMDA));
  e->SetAlfaType(radio(IDC_ALFA_EACH, 4));
  e->SetFixedAlfa(Value(IDC_FIXED_ALFA));
  e->SetTeikoType(radio(IDC_TEIKO_BOTH, 3));
  e->SetHikitomeType(radio(IDC_HIKITOME_AS_IS, 2));
  e->SetHikinukiType(m_pDlg->IsDlgButtonChecked(IDC_NO_T1PA) ? 1 : 0);
  e->SetTypeSendan(m_pDlg->IsDlgButtonChecked(IDC_NO_SENDAN) ? 1 : 0);
}

// Only changes visibility, so the controls must already exist. Nothing here shows a hidden control
// again, so the dialog cannot switch to another method by calling this twice.
void ConditionBlock::ApplyMethodRules(int kohoType) {
  if (kohoType == 14) m_pDlg->GetDlgItem(IDC_KIKAI)->ShowWindow(SW_HIDE);
  if (kohoType == 9) {
    for (int id : {IDC_MYU_TITLE, IDC_MYU_EQ, IDC_MYU, IDC_REF_MYU, IDC_NO_T1PA})
      m_pDlg->GetDlgItem(id)->ShowWindow(SW_HIDE);
    m_pDlg->GetDlgItem(IDC_T1PA_NOTE)->ShowWindow(SW_SHOW);
  }
}

// A cancelled reference changes nothing. Otherwise σck is written as given, and τc too, unless all
// three conditions hold: keeping is on, the case is temporary and no τc came back.
void ConditionBlock::OnRefTauc() {
  double sck = NO_VALUE, tauc = NO_VALUE;
  if (!cond::ReferBondStress(m_pCase, &sck, &tauc)) return;
  SetValue(IDC_SCK, sck);
  if (!(m_bKeepTauc && Situation(m_pCase) == 2 && tauc == NO_VALUE)) SetValue(IDC_TAUC, tauc);
}

void ConditionBlock::OnRefFsa() {
  // The seismic factor only for a seismic case: the temporary one shows and
  // keeps the second row hidden.
  double fsa = Value(IDC_FSA), quake = Value(IDC_FSA_Q);
  // In a temporary case the null pointer leaves quake as it was read, so writing it back below
  // keeps the hidden value.
  if (!cond::ChooseFsa(m_pCase, &fsa, Situation(m_pCase) == 2 ? nullptr : &quake)) return;
  SetValue(IDC_FSA, fsa);
  SetValue(IDC_FSA_Q, quake);
}

// RunTauPTable is false for a null case, so m_pCase can be used after it. The accepted table is
// copied to the plan and redrawn at once, without waiting for Save.
void ConditionBlock::OnTauP() {
  if (!RunTauPTable(m_pCase)) return;
  m_pCase->CopyTisoPropToPlan();
  stage::SendRedraw();
}

// The current μ is handed in as the starting value, and the edit changes only if the chooser
// returns true. λ and the drill diameter below work the same way.
void ConditionBlock::OnRefMyu() {
  double mu = Value(IDC_MYU);
  if (cond::ChooseMyu(m_pCase, m_pStage, &mu)) SetValue(IDC_MYU, mu);
}

void ConditionBlock::OnRefRamda() {
  double lambda = Value(IDC_RAMDA);
  if (cond::ChooseLambda(&lambda)) SetValue(IDC_RAMDA, lambda);
}

// Writes the edit alone; the diameter reaches the engine with the next Save.
void ConditionBlock::OnRefSakukou() {
  double diameter = Value(IDC_SAKUKOU);
  if (cond::ChooseDrillDiameter(m_pCase, &diameter)) SetValue(IDC_SAKUKOU, diameter);
}

// The engine shows the machine information itself; without an engine the button does nothing.
void ConditionBlock::OnKikai() {
  if (m_pEngine) m_pEngine->KikaiJouhouDlgShow();
}

}  // namespace members

/*
 * Edits the spec, hole diameter, grout strength, bond stress, friction safety factor and slip
 * angle of one case in a modal dialog. SetDataPtr comes first; OnInitDialog then fits the fields
 * to the case's situation and loads them through TransferData, which OnOK uses again to write them
 * back. In between, the controls themselves hold the state, hidden ones included. The source
 * chosen in OnRefFpp goes into the case at once, without waiting for this dialog's OK.
 */
#include "stage/members/jouken_nnf_dlg.h"

#include <cstdlib>

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/enter_rules.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"
#include "stage/conditions/kaisetu_fixed_dlg.h"
#include "stage/conditions/reference_openers.h"
#include "stage/conditions/sankouti_futyaku_fsa_dlg.h"
#include "stage/controller/stage_messages.h"
#include "stage/members/member_conditions.h"
#include "stage/members/spec_editing.h"

namespace jouken_nnf_dlg_layout {
using D = CStage2_JoukenNnfDlg;
constexpr NumSettings kSckNum = {.decimals = 0, .lo = 0, .hi = 99};
constexpr NumSettings kTaucNum = {.decimals = 1, .lo = 0.1, .hi = 9.9};
constexpr NumSettings kFppNum = {.decimals = 2, .lo = 0, .hi = 9.99};
constexpr NumSettings kAlfaNum = {.decimals = 0, .lo = -90, .hi = 90};
// The three inclination fields share one rectangle, and UpdateAngleControls shows one of them at a
// time. The two second-row fields for τc and Fpp start disabled and are enabled by OnInitDialog in
// situation 1 alone.
const DialogTemplate kTemplate = {
    D::IDD, "補強材の規格・条件", 376, 392,
    {
        {CtlKind::Static, -1, "配置する補強材の規格", 7, 7, 100, 9},
        {CtlKind::Grid, members::IDC_SPEC_GRID, "", 7, 18, 362, 100, WS_TABSTOP, {}, &members::SpecGridDesign()},
        {CtlKind::PushButton, D::IDC_KIKAKU, "補強材の規格参照", 229, 122, 72, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_ZAIRYOU, "鋼材の説明", 307, 122, 62, 14, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "", 7, 138, 362, 44},
        {CtlKind::Static, -1, "異形棒鋼(NNS490ロッド)", 14, 148, 110, 9},
        {CtlKind::Static, -1, "・・・", 126, 148, 20, 9},
        {CtlKind::Static, -1, "孔壁が自立する場合", 148, 148, 100, 9},
        {CtlKind::Static, -1, "自穿孔ボルト(NNSロッド)", 14, 158, 110, 9},
        {CtlKind::Static, -1, "・・・", 126, 158, 20, 9},
        {CtlKind::Static, -1, "孔壁が自立しづらい場合", 148, 158, 100, 9},
        {CtlKind::Static, -1, "※孔壁の自立性を考慮して補強材を選択してください。", 14, 169, 240, 9},
        {CtlKind::GroupBox, -1, "削孔径の設定", 7, 186, 200, 28},
        {CtlKind::RadioButton, D::IDC_D50, "50mm", 14, 198, 40, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_D65, "65mm", 60, 198, 40, 10},
        {CtlKind::RadioButton, D::IDC_D90, "90mm", 106, 198, 40, 10},
        {CtlKind::PushButton, D::IDC_KIKAI, "削孔機械の情報", 214, 194, 70, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::Static, -1, "注入材の設計基準強度", 7, 222, 100, 9},
        {CtlKind::Static, -1, "σck =", 124, 222, 40, 9, SS_RIGHT},
        {CtlKind::NumEdit, D::IDC_SCK, "", 166, 220, 40, 12, WS_TABSTOP, kSckNum},
        {CtlKind::Label, D::IDC_SCK_UNIT, "(N/mm{^2})", 210, 222, 40, 9},
        {CtlKind::PushButton, D::IDC_REF_TAUC, "参考値", 256, 219, 40, 13, WS_TABSTOP},
        {CtlKind::Static, -1, "補強材と注入材の許容付着応力", 7, 238, 116, 9},
        {CtlKind::Static, D::IDC_TAUC_LABEL, "常時 τc =", 122, 238, 42, 9, SS_RIGHT},
        {CtlKind::NumEdit, D::IDC_TAUC, "", 166, 236, 40, 12, WS_TABSTOP, kTaucNum},
        {CtlKind::Label, D::IDC_TAUC_UNIT, "(N/mm{^2})", 210, 238, 40, 9},
        {CtlKind::Static, D::IDC_TAUC_Q_LABEL, "仮設・地震時 τc =", 96, 254, 68, 9, SS_RIGHT},
        {CtlKind::NumEdit, D::IDC_TAUC_Q, "", 166, 252, 40, 12, WS_TABSTOP | WS_DISABLED, kTaucNum},
        {CtlKind::Label, D::IDC_TAUC_Q_UNIT, "(N/mm{^2})", 210, 254, 40, 9},
        {CtlKind::Static, -1, "周面摩擦抵抗の安全率", 7, 272, 100, 9},
        {CtlKind::Static, D::IDC_FPP_LABEL, "常時 Fpp =", 122, 272, 42, 9, SS_RIGHT},
        {CtlKind::NumEdit, D::IDC_FPP, "", 166, 270, 40, 12, WS_TABSTOP, kFppNum},
        {CtlKind::PushButton, D::IDC_REF_FPP, "参考値", 256, 269, 40, 13, WS_TABSTOP},
        {CtlKind::Static, D::IDC_FPP_Q_LABEL, "仮設・地震時 Fpp =", 96, 288, 68, 9, SS_RIGHT},
        {CtlKind::NumEdit, D::IDC_FPP_Q, "", 166, 286, 40, 12, WS_TABSTOP | WS_DISABLED, kFppNum},
        {CtlKind::PushButton, D::IDC_TAUP, "極限周面摩擦抵抗", 210, 285, 86, 13, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "すべり面傾斜角θ", 7, 306, 362, 56},
        {CtlKind::RadioButton, D::IDC_COMPOSITE, "複合すべりとして検討", 14, 318, 100, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, D::IDC_CIRCLE, "円弧すべりとして検討", 120, 318, 100, 10},
        {CtlKind::CheckBox, D::IDC_SPECIFIED, "傾斜角を指定する", 226, 318, 80, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, D::IDC_SLIDE_INFO, "すべり面情報", 300, 316, 62, 14, WS_TABSTOP},
        {CtlKind::Static, -1, "θ=", 14, 340, 14, 9},
        {CtlKind::NumEdit, D::IDC_ALFA, "", 30, 338, 40, 12, WS_TABSTOP, kAlfaNum},
        {CtlKind::Edit, D::IDC_ALFA_CIRCLE, "", 30, 338, 40, 12, ES_READONLY},
        {CtlKind::Edit, D::IDC_ALFA_COMPOSITE, "", 30, 338, 40, 12, ES_READONLY},
        {CtlKind::Static, -1, "（°）", 74, 340, 20, 9},
        {CtlKind::PushButton, D::IDC_KAISETU, "解説", 300, 336, 62, 14, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 261, 370, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 319, 370, 50, 15, WS_TABSTOP},
    }};
// Has to stand after kTemplate, which must be set up before it is registered.
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

// The whole degrees of an inclination, empty for none.
CString AngleText(double angle) { return angle == NO_VALUE ? CString() : Format("%.0f", angle); }
// The number a read-only inclination shows; an empty one is none.
double AngleOf(const CString& text) { return text.IsEmpty() ? NO_VALUE : std::strtod(text.GetString(), nullptr); }
}  // namespace jouken_nnf_dlg_layout


CStage2_JoukenNnfDlg::CStage2_JoukenNnfDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_KIKAKU, [this] {
    if (members::EditSpecCatalogue(m_spec, m_pKikaku, m_pEngine)) {
      m_spec.Fill();
      // The edited spec may have another material, which decides the diameters that can be chosen.
      UpdateDiameterRadios();
    }
  });
  On(BN_CLICKED, IDC_ZAIRYOU, [this] {
    if (m_pEngine) m_pEngine->ZairyouDlgShow();
  });
  On(BN_CLICKED, IDC_KIKAI, [this] {
    if (m_pEngine) m_pEngine->KikaiJouhouDlgShow();
  });
  On(BN_CLICKED, IDC_CIRCLE, [this] { OnAngleModeChanged(); });
  On(BN_CLICKED, IDC_COMPOSITE, [this] { OnAngleModeChanged(); });
  On(BN_CLICKED, IDC_SPECIFIED, [this] { OnAngleModeChanged(); });
  On(BN_CLICKED, IDC_REF_TAUC, [this] { OnRefTauc(); });
  On(BN_CLICKED, IDC_REF_FPP, [this] { OnRefFpp(); });
  On(BN_CLICKED, IDC_TAUP, [this] { OnTauP(); });
  On(BN_CLICKED, IDC_KAISETU, [] { ShowFixedKaisetu(11400); });
}

void CStage2_JoukenNnfDlg::SetDataPtr(CCase* pCase, CKikaku* kikaku, CStage2*) {
  m_pCase = pCase;
  m_pKikaku = kikaku;
  // Without a case the engine is null, and TransferData then neither loads nor saves anything.
  m_pEngine = pCase ? pCase->GetStg2EnginePtr() : nullptr;
}

double CStage2_JoukenNnfDlg::Value(int id) const { return Item<CZ_Edit>(id)->GetValue(); }
void CStage2_JoukenNnfDlg::SetValue(int id, double value) { Item<CZ_Edit>(id)->SetValue(value); }

BOOL CStage2_JoukenNnfDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* grid = Item<CSpreadSheet60>(members::IDC_SPEC_GRID);
  // The callback lets the grid bring the diameter buttons in line with the working spec.
  m_spec.Attach(grid, m_pKikaku, 6, [this] { UpdateDiameterRadios(); });
  m_spec.TakeRange(m_pEngine);
  m_spec.Prepare();
  const int situation = members::Situation(m_pCase);
  // Situation 1 uses both rows, the first for the permanent state and the second for earthquake.
  // The other situations use the first row alone, which situation 2 relabels as temporary, and
  // hide the second.
  if (situation == 1) {
    for (int id : {IDC_TAUC, IDC_TAUC_Q, IDC_FPP, IDC_FPP_Q}) GetDlgItem(id)->EnableWindow(TRUE);
    SetDlgItemText(IDC_TAUC_Q_LABEL, "地震時 τc =");
    SetDlgItemText(IDC_FPP_Q_LABEL, "地震時 Fpp =");
  } else {
    if (situation == 2) {
      SetDlgItemText(IDC_TAUC_LABEL, "仮設 τc =");
      SetDlgItemText(IDC_FPP_LABEL, "仮設 Fpp =");
    }
    for (int id : {IDC_TAUC_Q_LABEL, IDC_FPP_Q_LABEL, IDC_TAUC_Q, IDC_FPP_Q, IDC_TAUC_Q_UNIT})
      GetDlgItem(id)->ShowWindow(SW_HIDE);
  }
  m_spec.Fill();
  // Loading also runs UpdateDiameterRadios, which reads the material of the working spec, so the
  // spec has to be attached and filled by now.
  TransferData(false);
  grid->SetActiveCell(members::SPEC_PICK, 1);
  GetDlgItem(IDC_SLIDE_INFO)->ShowWindow(SW_HIDE);
  // Reads the ticks that TransferData has just set, so it cannot come earlier.
  UpdateAngleControls();
  return TRUE;
}

void CStage2_JoukenNnfDlg::TransferData(bool save) {
  if (!m_pEngine) return;
  CStg2Engine* e = m_pEngine;
  // The first row belongs to the index that suits the situation; the second row uses index 1 in
  // both directions.
  const int slot = members::FirstRowSlot(m_pCase);
  if (!save) {
    const double d = e->GetSakukouVal();
    // The comparison is exact, and any diameter other than 90 or 65 shows as 50 and is saved as
    // 50. CheckRadioButton clears the ids between its first two arguments, so the three ids must
    // be consecutive, with IDC_D50 lowest and IDC_D90 highest.
    CheckRadioButton(IDC_D50, IDC_D90, d == 90.0 ? IDC_D90 : d == 65.0 ? IDC_D65 : IDC_D50);
    UpdateDiameterRadios();
    // Both start as NO_VALUE, so that without a case the circle's inclination shows empty. Of the
    // two results only the chord is used here.
    double chord = NO_VALUE, design = NO_VALUE;
    if (m_pCase) m_pCase->CalcSlideInfo(0, chord, design);
    SetDlgItemText(IDC_ALFA_CIRCLE, jouken_nnf_dlg_layout::AngleText(chord));
    SetValue(IDC_ALFA, e->GetFixedAlfa());
    // Type 0 is the circle and type 3 the composite slide. Any other type ticks neither, and
    // saving then stores 3 unless the circle has been chosen.
    CheckDlgButton(IDC_CIRCLE, e->GetAlfaType() == 0 ? 1 : 0);
    CheckDlgButton(IDC_COMPOSITE, e->GetAlfaType() == 3 ? 1 : 0);
    GetDlgItem(IDC_SPECIFIED)->ShowWindow(SW_HIDE);
    // The box is hidden but still ticked from the engine, so that UpdateAngleControls can follow
    // the setting and saving carries it back.
    CheckDlgButton(IDC_SPECIFIED, e->NnfUseFixedAlfa ? 1 : 0);
    SetDlgItemText(IDC_ALFA_COMPOSITE, jouken_nnf_dlg_layout::AngleText(e->GetFixedAlfaCenterSlide()));
    SetValue(IDC_SCK, e->GetKyodo());
    SetValue(IDC_FPP, e->GetFsa(slot));
    SetValue(IDC_TAUC, e->GetFutyaku(slot));
    SetValue(IDC_TAUC_Q, e->GetFutyaku(1));
    SetValue(IDC_FPP_Q, e->GetFsa(1));
    return;
  }
  e->SetSakukouVal(IsDlgButtonChecked(IDC_D90) ? 90.0 : IsDlgButtonChecked(IDC_D65) ? 65.0 : 50.0);
  // IDC_ALFA is saved in every angle mode, even while hidden; OnAngleModeChanged is what copies
  // the shown inclination into it.
  e->SetFixedAlfa(Value(IDC_ALFA));
  e->SetAlfaType(IsDlgButtonChecked(IDC_CIRCLE) ? 0 : 3);
  e->NnfUseFixedAlfa = IsDlgButtonChecked(IDC_SPECIFIED) ? 1 : 0;
  if (m_pCase) {
    double chord = NO_VALUE, design = NO_VALUE;
    m_pCase->CalcSlideInfo(0, chord, design);
  }
  e->SetKyodo(Value(IDC_SCK));
  e->SetFutyaku(slot, Value(IDC_TAUC));
  e->SetFsa(slot, Value(IDC_FPP));
  // The second row is written back even when its fields are hidden, so they must have been loaded
  // before a save.
  e->SetFutyaku(1, Value(IDC_TAUC_Q));
  e->SetFsa(1, Value(IDC_FPP_Q));
  m_spec.Save(e);
}

void CStage2_JoukenNnfDlg::UpdateDiameterRadios() {
  for (int id : {IDC_D50, IDC_D65, IDC_D90}) GetDlgItem(id)->EnableWindow(TRUE);
  // IDC_D50 stands in when no button is ticked.
  int ticked = IDC_D50;
  for (int id : {IDC_D50, IDC_D65, IDC_D90})
    if (IsDlgButtonChecked(id)) {
      ticked = id;
      break;
    }
  const CString& material = m_spec.Working().GetZaisitu();
  // A material that is still empty, or whose name contains NNS490 anywhere, allows all three
  // diameters; any other allows 50 alone.
  const BOOL large = material.IsEmpty() || material.Find("NNS490") >= 0;
  GetDlgItem(IDC_D65)->EnableWindow(large);
  GetDlgItem(IDC_D90)->EnableWindow(large);
  // A choice that has just become unavailable falls back: with 90 ticked and a material without
  // NNS490, 50 is ticked instead.
  if (!large && ticked != IDC_D50) CheckRadioButton(IDC_D50, IDC_D90, IDC_D50);
}

// Shows exactly one of the three overlaid fields. A specified angle wins over both models;
// otherwise the composite field shows when composite is ticked and the circle field in the
// remaining cases, enabled only if the circle is really ticked.
void CStage2_JoukenNnfDlg::UpdateAngleControls() {
  const bool specified = IsDlgButtonChecked(IDC_SPECIFIED) != 0;
  const bool composite = IsDlgButtonChecked(IDC_COMPOSITE) != 0;
  GetDlgItem(IDC_ALFA)->EnableWindow(specified);
  GetDlgItem(IDC_ALFA)->ShowWindow(specified ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_ALFA_CIRCLE)->EnableWindow(IsDlgButtonChecked(IDC_CIRCLE) ? TRUE : FALSE);
  GetDlgItem(IDC_ALFA_CIRCLE)->ShowWindow(!composite && !specified ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_ALFA_COMPOSITE)->EnableWindow(composite && !specified);
  GetDlgItem(IDC_ALFA_COMPOSITE)->ShowWindow(composite && !specified ? SW_SHOW : SW_HIDE);
}

void CStage2_JoukenNnfDlg::OnAngleModeChanged() {
  UpdateAngleControls();
  // With a specified angle the user's own number in IDC_ALFA is kept.
  if (IsDlgButtonChecked(IDC_SPECIFIED)) return;
  // The inclination of the model last clicked; an empty one stays empty
  // instead of becoming 0°.
  const int shown = IsDlgButtonChecked(IDC_COMPOSITE) ? IDC_ALFA_COMPOSITE : IDC_ALFA_CIRCLE;
  // The angle is taken from the displayed text and so in whole degrees: 34.6 shows as "35" and
  // becomes 35. It goes into the hidden IDC_ALFA because that is the field TransferData saves.
  SetValue(IDC_ALFA, jouken_nnf_dlg_layout::AngleOf(GetDlgItemText(shown)));
}

void CStage2_JoukenNnfDlg::OnRefTauc() {
  double sck = NO_VALUE, tauc = NO_VALUE;
  // When the reference gives no answer both fields keep their values. Otherwise strength and bond
  // stress are replaced together, while the second row's τc stays as it is.
  if (!cond::ReferBondStress(m_pCase, &sck, &tauc)) return;
  SetValue(IDC_SCK, sck);
  SetValue(IDC_TAUC, tauc);
}

void CStage2_JoukenNnfDlg::OnRefFpp() {
  if (!m_pCase) return;
  const int before = m_pCase->GetSyuttenFsa();
  // Entries beyond the four given here would start at 0 and not -1, so this initialiser has to
  // grow along with kListSize.
  int ids[CSankoutiFsaDlg::kListSize] = {-1, -1, -1, -1};
  m_pCase->SetSyuttenFsaList(ids);
  CSankoutiFsaDlg dlg;
  dlg.SetSyutten(before, ids);
  if (dlg.DoModal() != IDOK) return;
  // The safety factor and τp are given the same source. The τp values themselves are not touched
  // here, so when the source differs from before and the case has valid ones, the user is asked to
  // look at them again.
  m_pCase->SetSyuttenFsa(dlg.GetSyutten());
  m_pCase->SetSyuttenTauP(dlg.GetSyutten());
  if (dlg.GetSyutten() != before && m_pCase->IsValidTauP(false))
    AfxMessageBox("周面摩擦抵抗の安全率Fppの出典が変更されました。\n極限周面摩擦抵抗τpを見直してください", MB_OK);
  // Situation 2 takes the dialog's value 2 into the first row and leaves the second alone; the
  // others take value 0.
  if (members::Situation(m_pCase) == 2) {
    SetValue(IDC_FPP, dlg.GetFsa(2));
    return;
  }
  SetValue(IDC_FPP, dlg.GetFsa(0));
  // The second row changes only for a case with earthquake and a source that has such a value, so
  // a missing one does not wipe what was entered.
  if (m_pCase->IsQuake() && dlg.GetFsa(1) != NO_VALUE) SetValue(IDC_FPP_Q, dlg.GetFsa(1));
}

void CStage2_JoukenNnfDlg::OnTauP() {
  if (!m_pCase) return;
  // Must be read before the table runs, since the table can change the source. The reminder to
  // look at Fpp again appears only if the source did change and Fpp is filled in.
  const int before = m_pCase->GetSyuttenFsa();
  if (!members::RunTauPTable(m_pCase)) return;
  if (m_pCase->GetSyuttenFsa() != before && Value(IDC_FPP) != NO_VALUE)
    AfxMessageBox("極限周面摩擦抵抗τpの出典が変更されました。\n周面摩擦抵抗の安全率Fppを見直してください", MB_OK);
  // The case's values are copied to its plan and the main window redraws at once, not at this
  // dialog's OK.
  m_pCase->CopyTisoPropToPlan();
  stage::SendRedraw();
}

void CStage2_JoukenNnfDlg::OnOK() {
  // The grid is checked before anything is written, so a failed check leaves the engine as it was.
  if (!m_spec.Check()) return;
  // Has to be constructed before TransferData overwrites the engine's values.
  CStage2ConditionsKept kept(m_pCase, m_pEngine);
  TransferData(true);
  // A refusal keeps the dialog open and skips both the NnfChanged mark and the modified message.
  if (!kept.Confirm("補強材の規格・条件")) return;
  if (m_pEngine) m_pEngine->NnfChanged = 1;
  stage::SendModified();
  EndDialog(IDOK);
}

void CStage2_JoukenNnfDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

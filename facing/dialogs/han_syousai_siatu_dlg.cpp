/*
 * Provides the page that checks bearing stress, plate and ground bearing capacity for a frame
 * range, in three variants built from one template function. SetData looks up the frame result and
 * derives the forces, and UpdateCtrlData(FALSE) copies the stored inputs into the page's members
 * and controls. Edits run the other way: Store writes the whole page into the CHanResFrame, and
 * then a Refresh method calculates and shows one check. Store has to come first, because the
 * calculations receive just the force and take the other inputs from the result.
 */
#include "facing/dialogs/han_syousai_siatu_dlg.h"

#include "facing/check/han_res_frame.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_frame.h"
#include "facing/dialogs/han_facing_explain_dlgs.h"
#include "facing/dialogs/han_ref_frame_dlgs.h"
#include "facing/dialogs/han_ref_plate_dlg.h"
#include "facing/dialogs/han_sijiryoku_dlg.h"
#include "facing/dialogs/han_syousai_edit.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace {
using SiatuT = CHanSyousaiSiatuPage;
constexpr NumSettings kSiMm = {.decimals = 1, .lo = 0.0, .hi = 9999.0};
constexpr NumSettings kSiSigma = {.decimals = 0, .lo = 0.0, .hi = 9999.0};
constexpr NumSettings kSiQa = {.decimals = 0, .lo = 0.0, .hi = 99999.0};

// Builds the controls common to all variants, then appends the part at the bottom: hidden note
// lines for RT, the ground check for the others. groundGroup is the id of the ground group box and
// has no effect when rtf is true.
DialogTemplate SiTemplate(UINT idd, bool rtf, int groundGroup = -1) {
  std::vector<ControlItem> c = {
        {CtlKind::GroupBox, -1, "支圧応力度", 5, 3, 460, 100},
        {CtlKind::CheckBox, SiatuT::IDC_SIATU, "支圧応力度を検討する", 12, 14, 100, 10, WS_TABSTOP},
        {CtlKind::GroupBox, SiatuT::IDC_AREA_GROUP, "面の全面積の算出方法", 12, 27, 200, 36},
        {CtlKind::RadioButton, SiatuT::IDC_AREA0, "A ＝", 18, 38, 30, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::Label, SiatuT::IDC_FORMULA0, "b{^2}", 50, 38, 100, 9},
        {CtlKind::RadioButton, SiatuT::IDC_AREA1, "A ＝", 18, 50, 30, 10},
        {CtlKind::Label, SiatuT::IDC_FORMULA1, "b{^2}－π・D{^2} / 4", 50, 50, 100, 9},
        {CtlKind::GroupBox, SiatuT::IDC_SHAPE_GROUP, "プレート形状", 220, 27, 90, 24},
        {CtlKind::RadioButton, SiatuT::IDC_SQUARE, "角形", 226, 37, 35, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, SiatuT::IDC_CIRCLE, "円形", 264, 37, 35, 10},
        {CtlKind::Label, SiatuT::IDC_U_LABEL, "プレートの幅         u ＝", 220, 56, 90, 9},
        {CtlKind::NumEdit, SiatuT::IDC_U, "", 312, 54, 35, 12, WS_TABSTOP, kSiMm},
        {CtlKind::Label, SiatuT::IDC_U_UNIT, "(mm)", 350, 56, 20, 9},
        {CtlKind::PushButton, SiatuT::IDC_REF_PLATE, "参考値", 375, 53, 35, 13, WS_TABSTOP},
        {CtlKind::Label, SiatuT::IDC_SIGMA_BA_L, "許容支圧応力度 σba ＝", 18, 72, 90, 9},
        {CtlKind::Label, SiatuT::IDC_SIGMA_BA, "", 110, 72, 40, 9},
        {CtlKind::Label, SiatuT::IDC_SIGMA_B_L, "支圧応力度 σb ＝", 18, 86, 90, 9},
        {CtlKind::Label, SiatuT::IDC_SIGMA_B, "", 110, 86, 40, 9},
        {CtlKind::Label, SiatuT::IDC_SIATU_DOTS, "・・・", 155, 86, 20, 9},
        {CtlKind::Label, SiatuT::IDC_SIATU_JUDGE, "", 180, 86, 30, 9},
        {CtlKind::Picture, SiatuT::IDC_PIC_SQUARE, "", 380, 70, 80, 30},
        {CtlKind::Picture, SiatuT::IDC_PIC_CIRCLE, "", 380, 70, 80, 30},
        {CtlKind::GroupBox, -1, "プレート", 5, 106, 460, 80},
        {CtlKind::CheckBox, SiatuT::IDC_PLATE, "プレートの検討をする", 12, 117, 100, 10, WS_TABSTOP},
        {CtlKind::Label, SiatuT::IDC_SIGMA_SA_L, "許容曲げ応力度 σsa ＝", 18, 132, 90, 9},
        {CtlKind::NumEdit, SiatuT::IDC_SIGMA_SA, "", 110, 130, 35, 12, WS_TABSTOP, kSiSigma},
        {CtlKind::Label, SiatuT::IDC_SIGMA_SA_UNIT, "(N/mm{^2})", 148, 132, 35, 9},
        {CtlKind::PushButton, SiatuT::IDC_REF_SIGMA_SA, "参考値", 185, 129, 35, 13, WS_TABSTOP},
        {CtlKind::Label, SiatuT::IDC_T_L, "プレートの厚さ t ＝", 18, 148, 90, 9},
        {CtlKind::NumEdit, SiatuT::IDC_T, "", 110, 146, 35, 12, WS_TABSTOP, kSiMm},
        {CtlKind::Label, SiatuT::IDC_T_UNIT, "(mm)", 148, 148, 20, 9},
        {CtlKind::PushButton, SiatuT::IDC_EXPLAIN_T, "解説", 185, 145, 35, 13, WS_TABSTOP},
        {CtlKind::Label, SiatuT::IDC_D1_L, "孔径 D1 ＝", 18, 164, 90, 9},
        {CtlKind::NumEdit, SiatuT::IDC_D1, "", 110, 162, 35, 12, WS_TABSTOP, kSiMm},
        {CtlKind::Label, SiatuT::IDC_D1_UNIT, "(mm)", 148, 164, 20, 9},
        {CtlKind::PushButton, SiatuT::IDC_EXPLAIN_D1, "解説", 185, 161, 35, 13, WS_TABSTOP},
        {CtlKind::Label, SiatuT::IDC_M_L, "曲げモーメント M ＝", 240, 132, 80, 9},
        {CtlKind::Label, SiatuT::IDC_M, "", 322, 132, 50, 9},
        {CtlKind::Label, -1, "(N・mm)", 375, 132, 30, 9},
        {CtlKind::Label, SiatuT::IDC_TREQ_L, "必要板厚 t' ＝", 240, 148, 80, 9},
        {CtlKind::Label, SiatuT::IDC_TREQ, "", 322, 148, 50, 9},
        {CtlKind::Label, -1, "(mm)", 375, 148, 30, 9},
  };
  if (rtf) {
    // Index 2 is the area group box, counted from 0. A control inserted ahead of it would make
    // this line rename the wrong one.
    c[2].id = SiatuT::IDC_AREA_GROUP_RTF;
    c.push_back({CtlKind::GroupBox, SiatuT::IDC_RTF_NOTE_GROUP, "", 5, 189, 460, 60, WS_HIDDEN});
    // Lines are 11 units apart: id 5382 sits at y = 200 and id 5385 at y = 233.
    for (int id = 5382; id <= 5385; ++id) c.push_back({CtlKind::Static, id, "", 12, 200 + (id - 5382) * 11, 300, 9, WS_HIDDEN});
    // The RT page ends here without the ground controls, which is why UpdateCtrlData and OnShown
    // leave out RefreshJiban when m_bRtf is set.
    return {idd, "", 470, 270, std::move(c), DS_CHILD};
  }
  const std::vector<ControlItem> ground = {
        {CtlKind::GroupBox, groundGroup, "地盤の支持力", 5, 189, 460, 60},
        {CtlKind::CheckBox, SiatuT::IDC_JIBAN, "地盤の支持力を検討する", 12, 200, 110, 10, WS_TABSTOP},
        {CtlKind::Label, SiatuT::IDC_QA_L, "地盤の許容支持力 qa ＝", 18, 216, 90, 9},
        {CtlKind::NumEdit, SiatuT::IDC_QA, "", 110, 214, 35, 12, WS_TABSTOP, kSiQa},
        {CtlKind::Label, SiatuT::IDC_QA_UNIT, "(kN/m{^2})", 148, 216, 35, 9},
        {CtlKind::PushButton, SiatuT::IDC_REF_QA, "参考値", 185, 213, 35, 13, WS_TABSTOP},
        {CtlKind::Label, SiatuT::IDC_Q_L, "地盤反力度 q ＝", 18, 232, 90, 9},
        {CtlKind::Label, SiatuT::IDC_Q, "", 110, 232, 35, 9},
        {CtlKind::Label, SiatuT::IDC_Q_UNIT, "(kN/m{^2})", 148, 232, 35, 9},
        {CtlKind::Label, SiatuT::IDC_Q_DOTS, "・・・", 185, 232, 20, 9},
        {CtlKind::Label, SiatuT::IDC_JIBAN_JUDGE, "", 210, 232, 30, 9},
  };
  c.insert(c.end(), ground.begin(), ground.end());
  return {idd, "", 470, 270, std::move(c), DS_CHILD};
}
// SiTemplate runs once for each page type during static initialisation. The third call below is
// the one that gives its ground group box an id of its own.
const DialogTemplate kSiWakuTemplate = SiTemplate(CHanSyousaiWakuSiatuDlg::IDD, false);
const DialogTemplate kSiRtfTemplate = SiTemplate(CHanSyousaiRtfSiatuDlg::IDD, true);
const plat::DialogTemplateRegistrar kSiWakuRegistered(kSiWakuTemplate);
const plat::DialogTemplateRegistrar kSiRtfRegistered(kSiRtfTemplate);
const DialogTemplate kSiDaikTemplate = SiTemplate(CHanSyousaiDaikSiatuDlg::IDD, false, 5312);
const plat::DialogTemplateRegistrar kSiDaikRegistered(kSiDaikTemplate);
}  // namespace

CHanSyousaiSiatuPage::CHanSyousaiSiatuPage(UINT idd, bool rtf, CWnd* parent) : CHanFramePage(idd, parent), m_bRtf(rtf) {
  // The three check boxes share one order: Store brings the members up to date, SetEnable reads
  // those members, and the refresh then calculates from the stored values.
  On(BN_CLICKED, IDC_SIATU, [this] {
    Store();
    SetEnable();
    RefreshSiatu();
  });
  On(BN_CLICKED, IDC_PLATE, [this] {
    Store();
    SetEnable();
    RefreshPlate();
  });
  On(BN_CLICKED, IDC_JIBAN, [this] {
    Store();
    SetEnable();
    RefreshJiban();
  });
  for (int id : {static_cast<int>(IDC_AREA0), static_cast<int>(IDC_AREA1)})
    On(BN_CLICKED, id, [this] {
      Store();
      RefreshSiatu();
    });
  // The shape decides whether u is a width or a diameter, so the label and the picture change
  // along with the bearing stress.
  for (int id : {static_cast<int>(IDC_SQUARE), static_cast<int>(IDC_CIRCLE)})
    On(BN_CLICKED, id, [this] {
      Store();
      RelabelU();
      RefreshSiatu();
      ShowPictures();
    });
  // The five number fields share OnEdit, which picks the refresh by id; id is captured by value
  // because the loop variable is gone when the handler runs.
  for (int id : {static_cast<int>(IDC_U), static_cast<int>(IDC_SIGMA_SA), static_cast<int>(IDC_T),
                 static_cast<int>(IDC_D1), static_cast<int>(IDC_QA)})
    On(EN_CHANGE, id, [this, id] { OnEdit(id); });
  On(BN_CLICKED, IDC_REF_PLATE, &SiatuT::OnRefPlate);
  On(BN_CLICKED, IDC_REF_SIGMA_SA, [this] {
    CHanRefPlateOuryokuDlg dlg(this);
    if (dlg.DoModal() != IDOK) return;
    m_dSigmaSa = dlg.GetValue();
    // The picked value must reach the control before Store, which reads all controls back into the
    // members; without this line the old text would overwrite m_dSigmaSa.
    UpdateData(FALSE);
    Store();
    RefreshPlate();
  });
  On(BN_CLICKED, IDC_EXPLAIN_T, [this] {
    CHanKaisetuItaatuDlg dlg(this);
    dlg.DoModal();
  });
  On(BN_CLICKED, IDC_EXPLAIN_D1, [this] {
    CHanKaisetuAnakeiDlg dlg(this);
    // The explanation follows the plate shape, 1 for a round plate and 0 for a square one.
    dlg.SetKind(m_nShape == 1 ? 1 : 0);
    dlg.DoModal();
  });
  On(BN_CLICKED, IDC_REF_QA, [this] {
    CHanSijiryokuDlg dlg(this);
    // The dialog gets a null database when there is no frame result. The picked value then takes
    // the same path as above: member, control, Store, refresh.
    dlg.SetData(m_pResult ? m_pResult->m_pDBWaku : nullptr, TRUE, 0);
    if (dlg.DoModal() != IDOK) return;
    m_dQa = dlg.GetSijiryoku();
    UpdateData(FALSE);
    Store();
    RefreshJiban();
  });
}

void CHanSyousaiSiatuPage::SetData(CHanResultArray* array, CHanResult* result, double Td) {
  m_pArray = array;
  // A result that is not a frame leaves m_pResult null, and the refresh methods then return at
  // once.
  m_pResult = dynamic_cast<CHanResultFrame*>(result);
  m_pJouken = result ? result->m_pJouken : nullptr;
  // The forces are worked out once here and reused by each refresh, so a different Td needs
  // another SetData.
  hansyousai::Forces(result, Td, &m_dTo, &m_dTdDash);
}

// Null when there is no frame result; Store and UpdateCtrlData test this before doing anything.
CHanResFrame* CHanSyousaiSiatuPage::Geo() const { return m_pResult ? m_pResult->Frame() : nullptr; }

void CHanSyousaiSiatuPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, IDC_SIATU, m_bSiatu);
  // DDX_Radio treats the buttons from the WS_GROUP one onwards as a group and exchanges the index
  // of the checked one, so each pair must stay adjacent in the template.
  DDX_Radio(pDX, IDC_AREA0, m_nArea);
  DDX_Radio(pDX, IDC_SQUARE, m_nShape);
  DDX_Text(pDX, IDC_U, m_dU);
  DDX_Check(pDX, IDC_PLATE, m_bPlate);
  DDX_Text(pDX, IDC_SIGMA_SA, m_dSigmaSa);
  DDX_Text(pDX, IDC_T, m_dT);
  DDX_Text(pDX, IDC_D1, m_dD1);
  DDX_Check(pDX, IDC_JIBAN, m_bJiban);
  DDX_Text(pDX, IDC_QA, m_dQa);
}

BOOL CHanSyousaiSiatuPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // Both pictures occupy the same rectangle; ShowPictures makes one of them visible according to
  // the shape.
  ChangePic(this, IDC_PIC_SQUARE, 1080, 0, false);
  ChangePic(this, IDC_PIC_CIRCLE, 1282, 0, false);
  return TRUE;
}

// Transfers the whole page, not just the control that changed, so the controls must show valid
// data before it is called.
void CHanSyousaiSiatuPage::Store() {
  CHanResFrame* g = Geo();
  if (!g) return;
  UpdateData(TRUE);
  g->m_bSiatu = m_bSiatu;
  // The radio index doubles as the flag: 1 is the second formula, which subtracts the hole area
  // π・D^2 / 4.
  g->m_bHakonukiKoujo = m_nArea;
  g->m_nPlateShape = m_nShape;
  g->m_dPlateU = m_dU;
  g->m_bPlate = m_bPlate;
  g->m_dPlateSigma = m_dSigmaSa;
  g->m_dPlateT = m_dT;
  g->m_dPlateD1 = m_dD1;
  g->m_bJiban = m_bJiban;
  g->m_dQa = m_dQa;
}

void CHanSyousaiSiatuPage::UpdateCtrlData(BOOL save) {
  CHanResFrame* g = Geo();
  if (!g) return;
  if (save) {
    Store();
    return;
  }
  // Stored flags are reduced to 0 or 1 and a shape other than 1 becomes 0, as the check boxes and
  // radio groups need a valid index. A stored shape of 2, for example, is shown as square.
  m_bSiatu = g->m_bSiatu != 0 ? 1 : 0;
  m_nArea = g->m_bHakonukiKoujo != 0 ? 1 : 0;
  m_nShape = g->m_nPlateShape == 1 ? 1 : 0;
  m_dU = g->m_dPlateU;
  m_bPlate = g->m_bPlate != 0 ? 1 : 0;
  m_dSigmaSa = g->m_dPlateSigma;
  m_dT = g->m_dPlateT;
  m_dD1 = g->m_dPlateD1;
  m_bJiban = g->m_bJiban != 0 ? 1 : 0;
  m_dQa = g->m_dQa;
  // The controls are filled first; SetEnable and the relabelling work from the members just
  // loaded, and the refreshes from the result itself.
  UpdateData(FALSE);
  SetEnable();
  RelabelU();
  ShowPictures();
  RefreshSiatu();
  if (!m_bRtf) RefreshJiban();
  RefreshPlate();
}

// Called when the page comes into view. It calculates again because the result may have been
// edited on another page since the last refresh.
void CHanSyousaiSiatuPage::OnShown() {
  RelabelU();
  RefreshSiatu();
  if (m_bRtf)
    RefreshPlate();
  else
    RefreshJiban();
  const CHanJoukenFrm* f = Frm();
  // Without frame conditions the caption loses its leading material name but is still set.
  SetDlgItemText(AreaGroup(), (f ? f->GetWakuzaiName(false) : CString()) + "面の全面積の算出方法");
  // The area formulas by frame family.
  CString a = "b1{^2}";
  // The default b1^2 stays unless one of these two tests applies. The second formula is built from
  // the first, for example "b・b1－π・D{^2} / 4".
  if (m_pJouken && m_pJouken->IsWaku()) a = "b{^2}";
  if (m_pJouken && m_pJouken->IsDaik()) a = "b・b1";
  SetDlgItemText(IDC_FORMULA0, a);
  SetDlgItemText(IDC_FORMULA1, a + "－π・D{^2} / 4");
  // Set at the end, so that change events up to this point are ignored by OnEdit.
  m_bShown = true;
}

// Works from the members, not the controls, so they must be current when it is called.
void CHanSyousaiSiatuPage::SetEnable() {
  const bool siatu = m_bSiatu != 0, plate = m_bPlate != 0, jiban = m_bJiban != 0;
  // Plate shape and u are inputs to both checks, so either one keeps them open. With the bearing
  // check off and the plate check on, u can be edited while the area formulas are disabled.
  EnableIds({IDC_U_LABEL, IDC_U, IDC_U_UNIT, IDC_REF_PLATE, IDC_SHAPE_GROUP, IDC_SQUARE, IDC_CIRCLE}, siatu || plate);
  EnableIds({AreaGroup(), IDC_AREA0, IDC_AREA1, IDC_FORMULA0, IDC_FORMULA1, IDC_SIGMA_BA_L, IDC_SIGMA_BA,
             IDC_SIGMA_B_L, IDC_SIGMA_B, IDC_SIATU_DOTS, IDC_SIATU_JUDGE},
            siatu);
  EnableIds({IDC_SIGMA_SA_L, IDC_SIGMA_SA, IDC_SIGMA_SA_UNIT, IDC_T_L, IDC_T, IDC_T_UNIT, IDC_D1_L, IDC_D1,
             IDC_D1_UNIT, IDC_M_L, IDC_M, IDC_TREQ_L, IDC_TREQ, IDC_REF_SIGMA_SA, IDC_EXPLAIN_T, IDC_EXPLAIN_D1},
            plate);
  EnableIds({IDC_QA_L, IDC_QA, IDC_QA_UNIT, IDC_REF_QA, IDC_Q_L, IDC_Q, IDC_Q_UNIT, IDC_Q_DOTS, IDC_JIBAN_JUDGE},
            jiban);
}

void CHanSyousaiSiatuPage::ShowPictures() {
  ShowIds({IDC_PIC_SQUARE}, m_nShape == 0);
  ShowIds({IDC_PIC_CIRCLE}, m_nShape == 1);
}

// The variants differ in padding alone; the wording switches between width and diameter.
void CHanSyousaiSiatuPage::RelabelU() {
  if (m_bRtf)
    SetDlgItemText(IDC_U_LABEL, m_nShape == 1 ? "プレートの径                      u  ＝" : "プレートの幅                      u  ＝");
  else
    SetDlgItemText(IDC_U_LABEL, m_nShape == 1 ? "プレートの径         u ＝" : "プレートの幅         u ＝");
}

void CHanSyousaiSiatuPage::SetNumLabel(int id, double value, const char* format) {
  // A missing value is shown as blank, so the NO_VALUE marker does not appear as a number.
  SetDlgItemText(id, value == NO_VALUE ? CString() : Format(format, value));
}

// Has three outcomes: blank when there is nothing to judge, otherwise a blue OK or a red OUT. A
// template without the label is tolerated.
void CHanSyousaiSiatuPage::SetJudge(int id, bool empty, bool pass) {
  auto* label = Item<CZ_Label>(id);
  if (!label) return;
  if (empty) {
    label->SetCaption("");
    return;
  }
  label->SetForeColor(pass ? kBlue : kRed);
  label->SetCaption(pass ? "OK" : "OUT");
}

void CHanSyousaiSiatuPage::RefreshSiatu() {
  if (!m_pResult) return;
  // CalcSiatu runs just when CheckSiatu agrees to it; the labels are filled from the result object
  // in both cases.
  if (m_pResult->CheckSiatu(m_dTo)) m_pResult->CalcSiatu(m_dTo);
  const CHanResSiatu* s = m_pResult->GetResSiatu();
  SetNumLabel(IDC_SIGMA_BA, s->m_dSigmaBa, "%.2lf");
  SetNumLabel(IDC_SIGMA_B, s->m_dSigmaB, "%.2lf");
  // A verdict needs both the allowable and the actual stress, so the stored m_nJudge is not shown
  // if one of them is missing.
  SetJudge(IDC_SIATU_JUDGE, s->m_dSigmaBa == NO_VALUE || s->m_dSigmaB == NO_VALUE, s->m_nJudge != 0);
}

void CHanSyousaiSiatuPage::RefreshPlate() {
  if (!m_pResult) return;
  if (m_pResult->CheckPlate(m_dTo)) m_pResult->CalcPlate(m_dTo);
  const CHanResPlate* p = m_pResult->GetResPlate();
  SetNumLabel(IDC_M, p->m_dM, "%.0f");
  // p->m_dT is the required thickness t', not the thickness the user typed, which is kept in
  // m_dPlateT.
  SetNumLabel(IDC_TREQ, p->m_dT, "%.1f");
}

void CHanSyousaiSiatuPage::RefreshJiban() {
  if (!m_pResult) return;
  if (m_pResult->CheckJiban(m_dTo)) m_pResult->CalcJiban(m_dTo);
  const CHanResJiban* j = m_pResult->GetResJiban();
  SetNumLabel(IDC_Q, j->m_dQ, "%.0lf");
  const CHanResFrame* g = Geo();
  // q can be displayed on its own, but the verdict also needs the qa entered by the user.
  SetJudge(IDC_JIBAN_JUDGE, !g || g->m_dQa == NO_VALUE || j->m_dQ == NO_VALUE, j->m_nJudge != 0);
}

void CHanSyousaiSiatuPage::OnEdit(int id) {
  // Until OnShown has run, change events come from filling the fields; storing then could write
  // half-loaded controls into the result.
  if (!m_bShown) return;
  Store();
  switch (id) {
    // u enters both the bearing stress and the plate calculation, so both are refreshed; the cases
    // below touch one check each.
    case IDC_U:
      RefreshSiatu();
      RefreshPlate();
      break;
    case IDC_SIGMA_SA:
    case IDC_D1:
      RefreshPlate();
      break;
    case IDC_QA:
      RefreshJiban();
      break;
    default:  // t: the cast frame's plate values follow the next refresh
      if (m_bRtf) RefreshPlate();
      break;
  }
}

void CHanSyousaiSiatuPage::OnRefPlate() {
  CHanRefPlateDlg dlg(this);
  // The reference dialog is told the area number of this range, or -1 when there is no frame
  // result.
  dlg.SetData(m_pArray, m_pResult ? m_pResult->m_nAreaNo : -1);
  if (dlg.DoModal() != IDOK) return;
  m_nShape = dlg.GetShape() == 1 ? 1 : 0;
  m_dU = dlg.GetWidth();
  // Shape and width go to the controls before Store reads them back, as with the other reference
  // values. Both checks that depend on u are then refreshed.
  UpdateData(FALSE);
  Store();
  RelabelU();
  RefreshSiatu();
  RefreshPlate();
  ShowPictures();
}

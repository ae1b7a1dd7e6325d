/*
 * Turns the dimensions of a slope frame and its infill into a load per horizontal metre for one
 * distributed load. SetData must run before the dialog opens: it measures the slope length and
 * keeps a copy of the load's frame input. From then on every recalculation writes the controls
 * straight into the load's own record and derives both results from it. OK keeps the record and
 * marks the data modified if it differs from the copy, while Cancel writes the copy back.
 */
#include "input/shapes/waku_kaju_dlg.h"

#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/geometry/unit_filter.h"
#include "core/section/load.h"
#include "facing/check/han_manager.h"
#include "facing/products/data_waku.h"
#include "input/shapes/base_dlg.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"

namespace {
using D = CWakuKajuDlg;
// The values are decimals, lowest and highest: kMm takes 0 to 99999.9 with one decimal.
constexpr NumSettings kMm = {1, 0, 99999.9};
constexpr NumSettings kM = {3, 0, 999.999};
constexpr NumSettings kGamma = {2, 0, 999.99};
const DialogTemplate kTemplate = {
    D::IDD,
    "のり枠重量の入力補助",
    250,
    244,
    {
        {CtlKind::Static, 6140, "荷重名", 7, 7, 40, 9},
        {CtlKind::Static, D::IDC_NAME, "", 60, 7, 120, 9},
        {CtlKind::Static, 6141, "作用範囲 X1 =", 7, 20, 52, 9},
        {CtlKind::Static, D::IDC_X1, "", 60, 18, 40, 12, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Static, 6142, "X2 =", 106, 20, 18, 9},
        {CtlKind::Static, D::IDC_X2, "", 126, 18, 40, 12, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Label, 6143, "(m)", 170, 20, 16, 9},
        {CtlKind::Static, 6144, "のり面長 L =", 7, 33, 52, 9},
        {CtlKind::Static, D::IDC_L, "", 60, 31, 40, 12, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Label, 6145, "(m)", 104, 33, 16, 9},
        {CtlKind::GroupBox, 6146, "のり枠", 7, 46, 236, 84},
        {CtlKind::Static, 6147, "枠幅 b =", 13, 59, 60, 9},
        {CtlKind::NumEdit, D::IDC_B, "", 76, 57, 46, 12, WS_TABSTOP, kMm},
        {CtlKind::Label, 6148, "(mm)", 126, 59, 20, 9},
        {CtlKind::PushButton, D::IDC_REF_SECTION, "参考値", 190, 57, 46, 13, WS_TABSTOP},
        {CtlKind::Static, 6149, "枠高 h =", 13, 73, 60, 9},
        {CtlKind::NumEdit, D::IDC_H, "", 76, 71, 46, 12, WS_TABSTOP, kMm},
        {CtlKind::Label, 6150, "(mm)", 126, 73, 20, 9},
        {CtlKind::Static, 6151, "横枠間隔 lx =", 13, 87, 60, 9},
        {CtlKind::NumEdit, D::IDC_LX, "", 76, 85, 46, 12, WS_TABSTOP, kM},
        {CtlKind::Label, 6152, "(m)", 126, 87, 20, 9},
        {CtlKind::Static, 6153, "縦枠間隔 ly =", 13, 101, 60, 9},
        {CtlKind::NumEdit, D::IDC_LY, "", 76, 99, 46, 12, WS_TABSTOP, kM},
        {CtlKind::Label, 6154, "(m)", 126, 101, 20, 9},
        {CtlKind::Static, 6155, "γc =", 13, 115, 60, 9},
        {CtlKind::NumEdit, D::IDC_GAMMA_C, "", 76, 113, 46, 12, WS_TABSTOP, kGamma},
        {CtlKind::Label, D::IDC_GAMMA_C_UNIT, "(kN/m{^3})", 126, 115, 40, 9},
        {CtlKind::PushButton, D::IDC_REF_GAMMA_C, "参考値", 190, 113, 46, 13, WS_TABSTOP},
        {CtlKind::CheckBox, D::IDC_INFILL, "中詰材を考慮", 7, 135, 80, 10, WS_TABSTOP},
        {CtlKind::GroupBox, D::IDC_INFILL_GROUP, "中詰材", 7, 147, 236, 40},
        {CtlKind::Static, D::IDC_HE_CAPTION, "中詰材厚 he =", 13, 160, 60, 9},
        {CtlKind::NumEdit, D::IDC_HE, "", 76, 158, 46, 12, WS_TABSTOP, kMm},
        {CtlKind::Label, D::IDC_HE_UNIT, "(mm)", 126, 160, 20, 9},
        {CtlKind::Static, D::IDC_GAMMA_E_CAPTION, "γe =", 13, 174, 60, 9},
        {CtlKind::NumEdit, D::IDC_GAMMA_E, "", 76, 172, 46, 12, WS_TABSTOP, kGamma},
        {CtlKind::Label, D::IDC_GAMMA_E_UNIT, "(kN/m{^3})", 126, 174, 40, 9},
        {CtlKind::PushButton, D::IDC_REF_GAMMA_E, "参考値", 190, 172, 46, 13, WS_TABSTOP},
        {CtlKind::Static, 6156, "地盤線長当たり荷重 =", 7, 193, 82, 9},
        {CtlKind::Static, D::IDC_W, "", 92, 191, 46, 12, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Label, D::IDC_W_UNIT, "(kN/m{^2})", 142, 193, 40, 9},
        {CtlKind::Static, 6157, "水平長当たり荷重 q =", 7, 208, 82, 9},
        {CtlKind::Static, D::IDC_Q, "", 92, 206, 46, 12, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Label, D::IDC_Q_UNIT, "(kN/m{^2})", 142, 208, 40, 9},
        {CtlKind::PushButton, D::IDC_PRINT, "印刷", 7, 224, 40, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_WORD, "Word出力", 51, 224, 44, 14, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "代入", 143, 224, 48, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "閉じる", 195, 224, 48, 14, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

// The numeric edits and the record fields they show, in one table.
struct Field {
  int id;
  double sWakuInpKaju::*member;
};
// The same table fills the edits, reads them back and attaches the focus handlers. A numeric edit
// missing here would be neither shown, stored nor recalculated.
constexpr Field kFields[] = {
    {D::IDC_B, &sWakuInpKaju::B},        {D::IDC_H, &sWakuInpKaju::H},
    {D::IDC_HE, &sWakuInpKaju::He},      {D::IDC_LX, &sWakuInpKaju::spanX},
    {D::IDC_LY, &sWakuInpKaju::spanY},   {D::IDC_GAMMA_C, &sWakuInpKaju::gamma},
    {D::IDC_GAMMA_E, &sWakuInpKaju::gammaE},
};

CString Metres(double v) { return v == NO_VALUE ? CString() : Format("%.3lf", v); }
}  // namespace

CWakuKajuDlg::CWakuKajuDlg(CWnd* parent) : CDialog(IDD, parent) {
  // The load is the case's: it goes with the case's data.
  m_pCase.WhenLetGo([this](CCase*) {
    // Set to null before the dialog ends, because the other methods test this pointer before they
    // touch the load.
    m_pLoad = nullptr;
    if (IsCreated()) EndDialog(IDCANCEL);
  });
}

void CWakuKajuDlg::SetData(CCase* pCase, CSpKaju* load) {
  m_pCase = pCase;
  m_pLoad = load;
  // Stays 0 when there is no planned ground, when a range end is not entered or when an end lies
  // beyond the ground.
  double length = 0;
  CShape* ground = pCase ? pCase->GetActiveShape(SHAPE_PLANNED_GROUND) : nullptr;
  if (ground && load && load->m_x1 != NO_VALUE && load->m_x2 != NO_VALUE) {
    CDPoint p1(load->m_x1, ground->GetY(load->m_x1)), p2(load->m_x2, ground->GetY(load->m_x2));
    // A range end beyond the ground has no slope under it.
    if (p1.y != NO_VALUE && p2.y != NO_VALUE) {
      // The section between the two points is a new shape owned here, and it is freed once its
      // length is taken.
      std::unique_ptr<CShape> piece(ground->GetKukanShape(&p1, &p2));
      // The length follows the slope, not the horizontal: a straight slope 4 m wide and 3 m high
      // gives 5 m.
      if (piece) length = piece->GetShapeLength();
    }
  }
  m_dL = CUnitFilter::RoundUnit(length, 63);
  // The dialog edits m_waku in place, so this copy has to be taken before any control is read.
  if (load) m_backup = load->m_waku;
}

BOOL CWakuKajuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Leaving a numeric edit recalculates at once, so the results follow the input without a button.
  for (const Field& f : kFields) On(EN_KILLFOCUS, f.id, [this] { Recompute(); });
  On(BN_CLICKED, IDC_INFILL, [this] {
    Recompute();
    EnableInfill();
  });
  On(BN_CLICKED, IDC_REF_SECTION, &CWakuKajuDlg::OnRefSection);
  On(BN_CLICKED, IDC_REF_GAMMA_C, [this] { OnRefGamma(0); });
  On(BN_CLICKED, IDC_REF_GAMMA_E, [this] { OnRefGamma(1); });
  On(BN_CLICKED, IDC_PRINT, &CWakuKajuDlg::OnPrint);
  On(BN_CLICKED, IDC_WORD, &CWakuKajuDlg::OnWord);
  if (!m_pLoad) return TRUE;
  SetDlgItemText(IDC_NAME, m_pLoad->GetName());
  SetDlgItemText(IDC_X1, Metres(m_pLoad->m_x1));
  SetDlgItemText(IDC_X2, Metres(m_pLoad->m_x2));
  SetDlgItemText(IDC_L, Metres(m_dL));
  sWakuInpKaju& w = m_pLoad->m_waku;
  for (const Field& f : kFields) Item<CZ_Edit>(f.id)->SetValue(w.*f.member);
  CheckDlgButton(IDC_INFILL, w.bInfill ? 1 : 0);
  // The slope length is stored in the record as well. The backup is older than this, so Cancel
  // also brings back the former value.
  w.work = m_dL;
  // Must follow the filling of all the edits and the check box: it first reads the controls into
  // the record, and blank controls would overwrite the load's stored input.
  Recompute();
  EnableInfill();
  return TRUE;
}

// Reads all fields, including the infill edits while they are disabled, so switching the infill
// off does not lose its thickness and unit weight.
void CWakuKajuDlg::ReadControls() {
  if (!m_pLoad) return;
  sWakuInpKaju& w = m_pLoad->m_waku;
  for (const Field& f : kFields) w.*f.member = Item<CZ_Edit>(f.id)->GetValue();
  w.bInfill = IsDlgButtonChecked(IDC_INFILL) ? 1 : 0;
}

// Brings the record, the two result fields and m_dQ up to date together. It is also the first step
// of OK, printing and Word output, which need the values as they stand in the controls.
void CWakuKajuDlg::Recompute() {
  ReadControls();
  // Both results are blanked first, so each early return below leaves no figure from earlier input
  // on display and m_dQ at NO_VALUE.
  SetDlgItemText(IDC_W, "");
  SetDlgItemText(IDC_Q, "");
  m_dQ = NO_VALUE;
  if (!m_pLoad) return;
  const double w = m_pLoad->m_waku.GetQperLength();
  if (w == NO_VALUE) return;
  SetDlgItemText(IDC_W, Format("%.3lf", w));
  // The absolute value lets X1 and X2 be entered in either order.
  const double width = std::fabs(m_pLoad->m_x1 - m_pLoad->m_x2);
  // A range without width would divide by zero below. The load per ground length stays on display;
  // only q is missing.
  if (width == 0 || m_pLoad->m_x1 == NO_VALUE || m_pLoad->m_x2 == NO_VALUE) return;
  // The total along the slope is spread over the horizontal width. With w = 6, a slope length of 5
  // and a width of 4, q is 6 * 5 / 4 = 7.5 before rounding.
  m_dQ = CUnitFilter::RoundUnit(w * m_dL / width, 64);
  SetDlgItemText(IDC_Q, Format("%.2lf", m_dQ));
}

void CWakuKajuDlg::EnableInfill() {
  const BOOL on = IsDlgButtonChecked(IDC_INFILL) ? TRUE : FALSE;
  for (int id : {IDC_HE_CAPTION, IDC_GAMMA_E_CAPTION, IDC_HE_UNIT, IDC_INFILL_GROUP, IDC_REF_GAMMA_E, IDC_HE,
                 IDC_GAMMA_E, IDC_GAMMA_E_UNIT})
    GetDlgItem(id)->EnableWindow(on);
}

void CWakuKajuDlg::OnRefSection() {
  CHanManager* han = m_pCase ? m_pCase->GetHanManager() : nullptr;
  const CDataWaku* section = han ? han->HanReferenceSunpouDlgShow() : nullptr;
  // One known dimension is enough to take over both, so the other edit may receive NO_VALUE. When
  // neither is known, the edits keep their contents.
  if (section && (section->m_dB != NO_VALUE || section->m_dH != NO_VALUE)) {
    Item<CZ_Edit>(IDC_B)->SetValue(section->m_dB);
    Item<CZ_Edit>(IDC_H)->SetValue(section->m_dH);
  }
  Recompute();
}

void CWakuKajuDlg::OnRefGamma(int kind) {
  CHanManager* han = m_pCase ? m_pCase->GetHanManager() : nullptr;
  const double v = han ? han->HanReferenceGammaDlgShow(kind) : NO_VALUE;
  // Kind 0 fills the unit weight of the frame, γc, and kind 1 that of the infill, γe. NO_VALUE
  // leaves the edit as it was.
  if (v != NO_VALUE) Item<CZ_Edit>(kind == 0 ? IDC_GAMMA_C : IDC_GAMMA_E)->SetValue(v);
  Recompute();
}

void CWakuKajuDlg::OnPrint() {
  Recompute();
  // Without a complete q there is nothing to report, so no message goes to the main window.
  if (m_dQ == NO_VALUE) return;
  inp::SendToMain(UM_PRINT, kPrnKind, 0);
  // The print run enables the main window again: the dialog stays modal.
  if (CWnd* main = AfxGetMainWnd()) main->EnableWindow(FALSE);
  EnableWindow(TRUE);
}

void CWakuKajuDlg::OnWord() {
  Recompute();
  if (m_dQ == NO_VALUE) return;
  inp::SendToMain(UM_WORD, kPrnKind, 0);
}

void CWakuKajuDlg::OnOK() {
  // Enter can trigger OK while an edit still has the focus, before its focus handler has run.
  // Reading the controls again catches that last entry.
  Recompute();
  if (m_pLoad && !m_pLoad->m_waku.IsSame(&m_backup)) inp::SetModified();
  EndDialog(IDOK);
}

void CWakuKajuDlg::OnCancel() {
  // The button "閉じる" carries IDCANCEL, so it discards the edits too; only "代入" keeps them.
  if (m_pLoad) m_pLoad->m_waku = m_backup;
  CDialog::OnCancel();
}

int WakuKajuDlgShow(CCase* pCase, CSpKaju* load, double* q, CWnd* parent) {
  if (!load) return IDCANCEL;
  // The range is needed for both the slope length and the division by the width, so the dialog is
  // not opened without it.
  if (load->m_x1 == NO_VALUE || load->m_x2 == NO_VALUE) {
    AfxMessageBox("のり枠荷重のかかる作用範囲 X をあらかじめ入力してください。", MB_OK | MB_ICONEXCLAMATION);
    return IDCANCEL;
  }
  CWakuKajuDlg dlg(parent);
  dlg.SetData(pCase, load);
  const int answer = static_cast<int>(dlg.DoModal());
  // Written only after OK: on any other answer the caller's value is untouched. After OK it may be
  // NO_VALUE, which the caller has to test for.
  if (answer == IDOK && q) *q = dlg.GetQ();
  return answer;
}

/*
 * Edits two C and φ pairs in the dialog's own copies. SetCF fills the copies before the dialog
 * runs, OnInitDialog shows them with the limits and decimals of the current units, and OnOK reads
 * the edits back for GetCF. The copies change only in OnOK, so a cancelled dialog still returns
 * what it was given. Shown and Read translate between NO_VALUE and the -1 on screen.
 */
#include "input/strength/reserved_cfai_dlg.h"

#include "core/geometry/unit_filter.h"
#include "input/shapes/base_dlg.h"
#include "platform/core/ui.h"

namespace {
using D = CReserevedCFaiDlg;
// φ beyond a right angle has no meaning; the cohesion's upper limit follows the units.
constexpr NumSettings kFai = {.decimals = 1, .hi = 90.0};
constexpr NumSettings kC = {.decimals = 1};

const DialogTemplate kTemplate = {
    D::IDD, "指定強度の設定", 200, 142,
    {
        {CtlKind::Static, -1, "ケース名", 8, 9, 34, 9},
        {CtlKind::Static, D::IDC_CASE_NAME, "", 46, 9, 146, 9},
        {CtlKind::GroupBox, -1, "指定強度 1", 8, 24, 184, 40},
        {CtlKind::Static, -1, "C =", 16, 38, 16, 9},
        {CtlKind::NumEdit, D::IDC_C1, "", 34, 36, 50, 12, WS_TABSTOP, kC},
        {CtlKind::Label, D::IDC_C1_UNIT, "", 86, 38, 40, 9},
        {CtlKind::Static, -1, "φ =", 16, 52, 16, 9},
        {CtlKind::NumEdit, D::IDC_FAI1, "", 34, 50, 50, 12, WS_TABSTOP, kFai},
        {CtlKind::Static, -1, "(°)", 86, 52, 20, 9},
        {CtlKind::GroupBox, -1, "指定強度 2", 8, 68, 184, 40},
        {CtlKind::Static, -1, "C =", 16, 82, 16, 9},
        {CtlKind::NumEdit, D::IDC_C2, "", 34, 80, 50, 12, WS_TABSTOP, kC},
        {CtlKind::Label, D::IDC_C2_UNIT, "", 86, 82, 40, 9},
        {CtlKind::Static, -1, "φ =", 16, 96, 16, 9},
        {CtlKind::NumEdit, D::IDC_FAI2, "", 34, 94, 50, 12, WS_TABSTOP, kFai},
        {CtlKind::Static, -1, "(°)", 86, 96, 20, 9},
        {CtlKind::Static, -1, "※ -1 または空欄は未設定です。", 8, 112, 184, 9},
        {CtlKind::DefPushButton, IDOK, "OK", 86, 124, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 142, 124, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

// Index i in both tables belongs to m_cf[i], so the order must stay pair 1, pair 2.
const int kCIds[2] = {D::IDC_C1, D::IDC_C2};
const int kFaiIds[2] = {D::IDC_FAI1, D::IDC_FAI2};

// Shown: not set as -1. Read back: anything below zero, or empty, is not set.
double Shown(double v) { return v == NO_VALUE ? -1.0 : v; }
// Zero is a real strength and stays 0; -1 becomes NO_VALUE.
double Read(double v) { return v != NO_VALUE && v >= 0.0 ? v : NO_VALUE; }
}  // namespace

CReserevedCFaiDlg::CReserevedCFaiDlg(CWnd* parent) : CDialog(IDD, parent) {
  for (Ccf& cf : m_cf) cf.C = cf.Fai = NO_VALUE;
}

void CReserevedCFaiDlg::SetCF(const Ccf* pair1, const Ccf* pair2) {
  // A null pointer leaves that pair as it is, which is not set when it was never filled.
  if (pair1) m_cf[0] = *pair1;
  if (pair2) m_cf[1] = *pair2;
}

void CReserevedCFaiDlg::GetCF(Ccf* pair1, Ccf* pair2) const {
  if (pair1) *pair1 = m_cf[0];
  if (pair2) *pair2 = m_cf[1];
}

BOOL CReserevedCFaiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const bool si = CUnitFilter::IsEnableSIUnit() != 0;
  for (int i = 0; i < 2; ++i) {
    auto* c = Item<CZ_Edit>(kCIds[i]);
    auto* fai = Item<CZ_Edit>(kFaiIds[i]);
    // Rules 3 and 10 are the ones CohesionText and FrictionText use for the same quantities.
    c->SetDecimals(CUnitFilter::ValidDigit(3));
    fai->SetDecimals(CUnitFilter::ValidDigit(10));
    // The limit must be set here, not in the template, because it depends on the unit system:
    // 9999.0 in kN/m², 999.9 in tf/m².
    c->SetRange(NO_VALUE, si ? 9999.0 : 999.9);
    c->SetValue(Shown(m_cf[i].C));
    fai->SetValue(Shown(m_cf[i].Fai));
  }
  SetDlgItemText(IDC_C1_UNIT, si ? "(kN/m{^2})" : "(tf/m{^2})");
  SetDlgItemText(IDC_C2_UNIT, si ? "(kN/m{^2})" : "(tf/m{^2})");
  SetDlgItemText(IDC_CASE_NAME, m_caseName);
  return TRUE;
}

void CReserevedCFaiDlg::OnOK() {
  // Enter in an edit moves on; only the OK button itself ends the dialog.
  if (GetFocus() != GetDlgItem(IDOK)) {
    NextDlgCtrl();
    return;
  }
  for (int i = 0; i < 2; ++i) {
    // C and φ are read independently, so a pair can come back half set; IsPairSet then treats it
    // as not set.
    m_cf[i].C = Read(Item<CZ_Edit>(kCIds[i])->GetValue());
    m_cf[i].Fai = Read(Item<CZ_Edit>(kFaiIds[i])->GetValue());
  }
  inp::SetModified();
  EndDialog(IDOK);
}

/*
 * Edits eleven display switches through an int array, so that loading, storing, exchanging and
 * setting them are plain loops. The caller passes its record to SetShowInfo before the dialog runs
 * and fetches it with GetShowInfo afterwards; the dialog keeps no pointer to it. kIds and Field
 * tie a position in the array to a check box and a record field, and the two must keep the same
 * order.
 */
#include "input/settings/show_slice_info_dlg.h"

#include "input/shapes/base_dlg.h"
#include "platform/core/ui.h"

namespace {
using D = CShowSliceInfoDlg;

const DialogTemplate kTemplate = {
    D::IDD,
    "スライス情報　表示設定",
    236,
    120,
    {
        {CtlKind::GroupBox, -1, "地層", 6, 4, 108, 88},
        {CtlKind::CheckBox, D::IDC_AREA, "Ａ　地層面積", 12, 16, 96, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::CheckBox, D::IDC_GAMMA, "γ　単位体積重量", 12, 28, 96, 10, WS_TABSTOP},
        {CtlKind::CheckBox, D::IDC_WEIGHT, "Ｗ　地層重量", 12, 40, 96, 10, WS_TABSTOP},
        {CtlKind::CheckBox, D::IDC_NUMBER, "　　スライス番号", 12, 52, 96, 10, WS_TABSTOP},
        {CtlKind::CheckBox, D::IDC_CENTROID, "・　重心位置", 12, 64, 96, 10, WS_TABSTOP},
        {CtlKind::CheckBox, D::IDC_XY, "XY 座標", 12, 76, 96, 10, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "すべり面", 120, 4, 110, 88},
        {CtlKind::CheckBox, D::IDC_THETA, "θ　すべり面角度 (°）", 126, 16, 100, 10, WS_TABSTOP},
        {CtlKind::CheckBox, D::IDC_C, "Ｃ　粘着力", 126, 28, 100, 10, WS_TABSTOP},
        {CtlKind::CheckBox, D::IDC_FAI, "φ　内部摩擦角", 126, 40, 100, 10, WS_TABSTOP},
        {CtlKind::CheckBox, D::IDC_LENGTH, "Ｌ　すべり面長さ (m)", 126, 52, 100, 10, WS_TABSTOP},
        {CtlKind::CheckBox, D::IDC_U, "U 間隙水圧", 126, 64, 100, 10, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_ALL_ON, "すべて ON", 6, 100, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, D::IDC_ALL_OFF, "すべて OFF", 60, 100, 50, 14, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 124, 100, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 180, 100, 50, 14, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);

// The check boxes in the order of the record's fields 2-12.
constexpr int kIds[D::kFlags] = {D::IDC_AREA,     D::IDC_GAMMA,  D::IDC_WEIGHT, D::IDC_NUMBER,
                                 D::IDC_THETA,    D::IDC_C,      D::IDC_FAI,    D::IDC_CENTROID,
                                 D::IDC_LENGTH,   D::IDC_U,      D::IDC_XY};

// The record's flags 2-12 by position.
int* Field(SHOWINFO& s, int i) {
  // The pointers lead into the caller's record, so the one returned stays valid after this local
  // table is gone. The index must lie in 0 to kFlags - 1; it is not checked. A flag entered here
  // at another position than in kIds would be shown under the wrong check box.
  int* fields[D::kFlags] = {&s.Area, &s.Gamma, &s.Weight, &s.Number, &s.Theta, &s.C,
                            &s.Fai,  &s.Centroid, &s.Length, &s.U, &s.XY};
  return fields[i];
}
}  // namespace

CShowSliceInfoDlg::CShowSliceInfoDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_ALL_ON, &D::OnAllOn);
  On(BN_CLICKED, IDC_ALL_OFF, &D::OnAllOff);
}

void CShowSliceInfoDlg::SetShowInfo(const SHOWINFO* info) {
  if (!info) return;
  // Field needs a record it may write to, so the flags are read from a copy of the const one. Any
  // nonzero flag becomes 1, the value of a checked box.
  SHOWINFO copy = *info;
  for (int i = 0; i < kFlags; ++i) m_check[i] = *Field(copy, i) ? 1 : 0;
}

void CShowSliceInfoDlg::GetShowInfo(SHOWINFO* info) const {
  if (!info) return;
  // Show is cleared first because the loop ORs into it; a 1 left from before would survive with
  // every box off. With one box checked it ends as 1.
  info->Show = 0;
  for (int i = 0; i < kFlags; ++i) {
    *Field(*info, i) = m_check[i];
    info->Show |= m_check[i];
  }
}

void CShowSliceInfoDlg::DoDataExchange(CDataExchange* pDX) {
  for (int i = 0; i < kFlags; ++i) DDX_Check(pDX, kIds[i], m_check[i]);
}

void CShowSliceInfoDlg::SetAll(int on) {
  for (int& c : m_check) c = on;
  // Pushes the members out to the boxes. The caller's record is not involved, so a cancel after
  // "all on" costs nothing if the caller then does not fetch the flags.
  UpdateData(FALSE);
}

// Enter in a check box lands here: it moves on; only the OK button ends the dialog.
void CShowSliceInfoDlg::OnOK() {
  if (GetFocus() != GetDlgItem(IDOK)) {
    NextDlgCtrl();
    return;
  }
  // The flags must be in m_check before the dialog ends, as GetShowInfo reads them from there.
  if (!UpdateData(TRUE)) return;
  inp::SetModified();
  EndDialog(IDOK);
}

// A small dialog of the kit's test: a radio pair choosing between a height
// and a length, their two numeric edits (0-100 m, 2 decimals), a combo of
// round-down steps, OK and Cancel. OK refuses an empty value of the chosen
// kind with a warning; Enter in a field moves on to the next control.
#pragma once

#include <vector>

#include "platform/core/dialog.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace testdlg {

enum { IDD_FILL = 90001, IDC_USE_H = 11976, IDC_USE_L = 11977, IDC_H = 11282, IDC_L = 11283, IDC_STEP = 11975 };

inline const DialogTemplate kFill = {
    IDD_FILL, "補強材位置で代入", 180, 96,
    {
        {CtlKind::RadioButton, IDC_USE_H, "補強材との比高", 10, 8, 80, 10, WS_GROUP | WS_TABSTOP},
        {CtlKind::RadioButton, IDC_USE_L, "補強材からの斜長", 10, 24, 80, 10},
        {CtlKind::Label, -1, "H{_1} =", 94, 8, 20, 10},
        {CtlKind::NumEdit, IDC_H, "", 116, 6, 40, 12, WS_GROUP | WS_TABSTOP, {2, 0.0, 100.0}},
        {CtlKind::Label, -1, "L =", 94, 24, 20, 10},
        {CtlKind::NumEdit, IDC_L, "", 116, 22, 40, 12, WS_TABSTOP, {2, 0.0, 100.0}},
        {CtlKind::Static, -1, "切下げ丸め", 10, 44, 50, 10},
        {CtlKind::ComboList, IDC_STEP, "", 66, 42, 50, 80, WS_TABSTOP},
        {CtlKind::DefPushButton, 1, "OK", 66, 74, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, 2, "ｷｬﾝｾﾙ", 122, 74, 50, 15, WS_TABSTOP},
    }};
inline const plat::DialogTemplateRegistrar kFillRegistered(kFill);

class FillDlg : public CDialog {
 public:
  FillDlg() : CDialog(IDD_FILL) {
    On(BN_CLICKED, IDC_USE_H, &FillDlg::OnChoice);
    On(BN_CLICKED, IDC_USE_L, &FillDlg::OnChoice);
    On(EN_CHANGE, IDC_H, [this] { ++hChanged; });
    On(EN_KILLFOCUS, IDC_H, [this] { ++hLeft; });
  }
  BOOL OnInitDialog() override {
    CComboBox* combo = Item<CComboBox>(IDC_STEP);
    for (const char* s : {"なし", "1.0", "0.5", "0.2", "0.1", "0.05", "0.02", "0.01"}) combo->AddString(s);
    CDialog::OnInitDialog();
    OnChoice();
    return TRUE;
  }
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Radio(pDX, IDC_USE_H, choice);
    DDX_Text(pDX, IDC_H, h);
    DDX_Text(pDX, IDC_L, l);
    DDX_CBIndex(pDX, IDC_STEP, step);
  }
  void OnChoice() {
    const int c = IsDlgButtonChecked(IDC_USE_H) ? 0 : 1;
    GetDlgItem(IDC_H)->EnableWindow(c == 0);
    GetDlgItem(IDC_L)->EnableWindow(c == 1);
  }
  void OnOK() override {
    // Read into copies: the members change only when the dialog ends with OK.
    const int savedChoice = choice, savedStep = step;
    const double savedH = h, savedL = l;
    if (!UpdateData(TRUE)) return;
    const bool missing = (choice == 0 && h == NO_VALUE) || (choice == 1 && l == NO_VALUE);
    if (missing) {
      AfxMessageBox(choice == 0 ? "比高を入力してください。" : "斜長を入力してください。", MB_OK | MB_ICONWARNING);
      choice = savedChoice, step = savedStep, h = savedH, l = savedL;
      return;
    }
    EndDialog(IDOK);
  }
  // Enter in a field moves on; on a button it presses it.
  void OnEnterKey(CWnd* focus) override {
    auto* b = dynamic_cast<CButton*>(focus);
    if (b && (b->Kind() == CtlKind::PushButton || b->Kind() == CtlKind::DefPushButton)) return CDialog::OnEnterKey(focus);
    NextDlgCtrl();
  }

  int choice = 0;
  double h = NO_VALUE, l = NO_VALUE;
  int step = 4;
  int hChanged = 0, hLeft = 0;
};

}  // namespace testdlg

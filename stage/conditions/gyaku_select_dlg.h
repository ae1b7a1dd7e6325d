// The question which value a back-calculation gives (dialog 11056): the
// safety factor, the cohesion or the friction angle; the value just
// entered cannot be chosen.
#pragma once

#include "platform/core/dialog.h"

class CGyakuSelectDlg : public CDialog {
 public:
  enum { IDD = 11056, IDC_FS = 11168, IDC_C = 11158, IDC_FAI = 11169 };
  explicit CGyakuSelectDlg(CWnd* parent = nullptr);
  // The value just entered (0 Fs, 1 C, 2 φ; -1 none): its button is disabled.
  void SetEditItem(int item) { m_nEdit = item; }
  // The value whose button takes the focus (-1 none).
  void SetFocusItem(int item) { m_nFocus = item; }
  // 0 Fs, 1 C, 2 φ after IDOK.
  int GetGyakuItem() const { return m_nAnswer; }
  BOOL OnInitDialog() override;

 private:
  static int ButtonOf(int item);
  int m_nEdit = -1;
  int m_nFocus = -1;
  int m_nAnswer = -1;
};

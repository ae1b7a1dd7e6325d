// The material pictures (dialog 4179 "材料説明図"): the sketch of a
// reinforcing member's component materials or the kinds of member, chosen by
// two radio buttons, with the notes on materials some methods do not count.
#pragma once

#include "platform/core/dialog.h"

class CZairyouDlg : public CDialog {
 public:
  enum { IDD = 4179, IDC_KOUSEI = 2235, IDC_SYURUI = 2236, IDC_PICTURE = 2233 };
  // The pictures of the two choices.
  enum { kKouseiPicture = 4217, kSyuruiPicture = 4218 };
  explicit CZairyouDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  // 0 the component materials, 1 the kinds of member; -1 before the dialog runs.
  int GetSelect() const { return m_nSelect; }

 private:
  void OnRadio();
  void ShowPicture();
  int m_nSelect = -1;
};

// Runs the material pictures modally (always on the first picture).
void ZairyouPictureDlgShow();

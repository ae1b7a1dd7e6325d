// The water-line commentary "解説 ： 水位線" (dialog 6060): how slices are
// weighed when the water line lies above the ground, a picture and a text
// with one close button.
#pragma once

#include "platform/core/dialog.h"

class CKaisetuSuiiDlg : public CDialog {
 public:
  enum { IDD = 6060 };
  enum { IDC_PICTURE = 6062, IDC_TEXT = 6063 };
  explicit CKaisetuSuiiDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
};

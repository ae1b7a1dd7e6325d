// The version dialog of the Help menu.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/gdi.h"

class CAboutDlg : public CDialog {
 public:
  enum { IDD = 100 };
  enum { IDC_PICTURE = 1018, IDC_VERSION = 1019, IDC_README = 1069 };
  CAboutDlg();
  BOOL OnInitDialog() override;
  // The dialog and its texts on the dialog's grey.
  bool OnCtlColor(CWnd* ctl, COLORREF* background) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  // Copies the picture into the frame, leaving its one-pixel border.
  void DrawPicture(CDC* dc, const CRect& frame);
  void OnReadme();
  static constexpr COLORREF kBackground = RGB(212, 208, 200);

 private:
  CBrush brush_;
};

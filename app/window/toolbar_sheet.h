// The toolbar customisation (command 32832, caption "ｶｽﾀﾏｲｽﾞ"): the two
// toolbars with their entries; a toolbar can be shown or hidden.
#pragma once

#include <vector>

#include "platform/core/dialog.h"

class CFrameWnd;

class CToolbarSheet : public CDialog {
 public:
  enum { IDD = 32832 };
  enum { IDC_BARS = 1001, IDC_ENTRIES = 1002, IDC_VISIBLE = 1003 };
  explicit CToolbarSheet(CFrameWnd* frame);
  BOOL OnInitDialog() override;
  void OnOK() override;
  // The entry texts of a toolbar ("――" for a separator).
  std::vector<CString> Entries(int bar) const;

 private:
  void OnBarChanged();
  void OnVisibleClicked();
  CFrameWnd* m_pFrame;
  std::vector<bool> m_visible;
};

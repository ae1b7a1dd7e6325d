// The estimate conditions of one case (dialog 4000): a tab host with four or
// five pages chosen by the estimation standard. On OK every page writes into
// a copy of the conditions; the copy is checked and becomes the case's only
// when nothing the estimate needs is missing.
#pragma once

#include <memory>
#include <vector>

#include "estimate/dialogs/jouken_page.h"
#include "platform/core/dialog.h"

class CJoukenGaisan;

class CJoukenGaisanDlg : public CDialog {
 public:
  enum { IDD = 4000 };
  enum { IDC_TAB = 2150, IDC_FRAME = 2010 };
  explicit CJoukenGaisanDlg(CWnd* parent = nullptr);
  ~CJoukenGaisanDlg() override;
  // The conditions (edited in place), the current source document and the
  // seven-entry source list for the drilling pages.
  void SetJoukenPointer(CJoukenGaisan* jouken, int syutten, const int* syuttenList);

  BOOL OnInitDialog() override;
  void OnOK() override;
  // Shows the page of the selected tab and gives it the focus; hides the others.
  void ShowCurPage();
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CJoukenPageDlg* GetPage(int i) const { return i >= 0 && i < GetPageCount() ? m_pages[i].get() : nullptr; }

  // The caption of a standard ("" outside 0-10).
  static CString KijunName(int kijun);
  // The first failing check of the conditions: its message and the tab to
  // select; null when the estimate has all it needs.
  static const char* CheckMessage(const CJoukenGaisan& j, int* tab, bool* appBox);

 private:
  void DestroyPages();
  CJoukenGaisan* m_pJouken = nullptr;
  int m_nSyutten = 0;
  int m_syuttenList[7] = {-1, -1, -1, -1, -1, -1, -1};
  std::vector<std::unique_ptr<CJoukenPageDlg>> m_pages;
};

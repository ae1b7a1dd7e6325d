// The reference of the facing reduction coefficient μ: CSankoutiMyuDlg
// (dialog 11150) with the guide values of the case's method on tab 0 and, for
// most methods, the fa-μ calculation on tab 1, print and Word output of it;
// CSankoutiMyu2Dlg (11013) with the guide values only. Both hand the chosen μ
// back; only the first writes the case's μ source.
#pragma once

#include <memory>

#include "platform/core/dialog.h"

class CCase;
class CStage2;
class CSankoutiMyuPageDlg;
class CSankoutiMyuFaDlg;

class CSankoutiMyuDlg : public CDialog {
 public:
  enum { IDD = 11150, IDC_TAB = 11062, IDC_FRAME = 11410, IDC_PRINT = 11421, IDC_WORD = 11422 };
  // The report kind of the μ report in the print and Word requests.
  static constexpr WPARAM kReportKind = 4;

  explicit CSankoutiMyuDlg(CWnd* parent = nullptr);
  ~CSankoutiMyuDlg() override;
  void SetCasePtr(CCase* pCase) { m_pCase = pCase; }
  void SetStagePtr(CStage2* stage) { m_pStage = stage; }
  double GetMyu() const { return m_dMyu; }

  // Runs the dialog; when it ends the stage's fa-μ series and the pages go.
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  // The page of tab 0 for the method: 0 the general guide, 1 GTF, 2 ES net.
  static int GuidePageOf(int kohoType);
  // Whether the method has the fa-μ tab.
  static bool HasFaTab(int kohoType);
  CSankoutiMyuPageDlg* GuidePage(int index) const { return m_guide[index].get(); }
  CSankoutiMyuFaDlg* FaPage() const { return m_fa.get(); }

 private:
  void ShowPage();
  void OnOutput(UINT message);
  void DestroyPages();
  int KohoType() const;

  CCase* m_pCase = nullptr;
  CStage2* m_pStage = nullptr;
  double m_dMyu = NO_VALUE;
  std::unique_ptr<CSankoutiMyuPageDlg> m_guide[3];
  std::unique_ptr<CSankoutiMyuFaDlg> m_fa;
};

class CSankoutiMyu2Dlg : public CDialog {
 public:
  enum { IDD = 11013, IDC_FRAME = 11410 };
  explicit CSankoutiMyu2Dlg(CWnd* parent = nullptr);
  ~CSankoutiMyu2Dlg() override;
  void SetCasePtr(CCase* pCase) { m_pCase = pCase; }
  // 1 (the default): "代入" hands μ back; 0: view only.
  void SetDainyu(int dainyu) { m_nDainyu = dainyu; }
  double GetMyu() const { return m_dMyu; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  CSankoutiMyuPageDlg* GuidePage(int index) const { return m_guide[index].get(); }

 private:
  int KohoType() const;
  CCase* m_pCase = nullptr;
  int m_nDainyu = 1;
  double m_dMyu = NO_VALUE;
  std::unique_ptr<CSankoutiMyuPageDlg> m_guide[3];
};

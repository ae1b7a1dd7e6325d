// The print selection dialog (and, with Word pages and no header options,
// the Word output selection dialog): a tab per stage, each showing its
// selection page; header options and the load model; OK prepares the
// facing results the report needs.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/dialog.h"

class CCase;
class CStageManage;
class CInsatuPageDlg;

class CInsatuDlg : public CDialog {
 public:
  enum { IDD = 11107, IDC_TAB = 11062, IDC_FRAME = 11301, IDC_CASE_NAME = 11391, IDC_STAGE_NAME = 11392,
         IDC_PAGE_NO = 11393, IDC_MODEL = 11920, IDC_MODEL_QUAKE = 11921, IDC_MODEL_BOTH = 11922,
         IDC_MODEL_GROUP = 11923 };
  static constexpr int kPages = 5;

  explicit CInsatuDlg(CWnd* parent = nullptr);
  ~CInsatuDlg() override;
  void SetCasePtr(CCase* c) { m_pCase = c; }
  void SetStageManage(CStageManage* m) { m_pManage = m; }
  void SetPreview(int preview) { m_nPreview = preview; }
  int GetSelectStage() const { return TabToStage(m_nSelTab); }
  // After OK: the stage of every tab with a ticked chapter that prints, in tab order.
  const std::vector<int>& GetSelectStages() const { return m_stages; }
  // The page at that position (tab order; type 6 keeps three pages without a tab).
  CInsatuPageDlg* GetPage(int index) const { return m_pages[index].get(); }

  // Tab index and stage number of the case's method.
  int TabToStage(int tab) const;
  int StageToTab(int stage) const;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  CInsatuDlg(UINT idd, bool word, CWnd* parent);

 private:
  int KohoType() const;
  void ShowSelectedPage();
  void ApplyModelRule();
  void OnHeaderClick();
  void WriteHeader(int caseName, int stageName, int pageNo, int model);
  // The facing results of a chosen stage; false when the choice of ranges was cancelled.
  bool PrepareFacings(int stage);
  int TabCount();
  void DestroyPages();

  bool m_bWord;
  CCase* m_pCase = nullptr;
  CStageManage* m_pManage = nullptr;
  int m_nPreview = 0;
  int m_nSelTab = 0;
  int m_bCaseName = 0, m_bStageName = 0, m_bPageNo = 0;
  int m_nModel = -1;
  int m_nOpenCaseName = 0, m_nOpenStageName = 0, m_nOpenPageNo = 0, m_nOpenModel = -1;
  std::array<std::unique_ptr<CInsatuPageDlg>, kPages> m_pages;
  std::vector<int> m_stages;
};

class CWordDlg : public CInsatuDlg {
 public:
  enum { IDD = 11474 };
  explicit CWordDlg(CWnd* parent = nullptr) : CInsatuDlg(IDD, true, parent) {}
};

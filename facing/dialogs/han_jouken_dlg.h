// The facing-conditions dialog "のり面工の条件設定": a working copy of the
// case's facing conditions edited on the pages of a tab control whose tabs
// follow the facing kind; OK writes the copy back when a size is chosen.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "facing/check/han_jouken.h"
#include "facing/dialogs/han_confirm.h"
#include "platform/core/dialog.h"

class CHanTikei;

class CHanJoukenDlg : public CDialog {
 public:
  enum { IDD = 1029 };
  enum { IDC_CALC = 5024, IDC_TAB = 5050, IDC_FRAME = 5018 };
  static constexpr const char* kNoSelection = "のり面工の規格が選択されていません。";

  // One tab: its caption and the page (dialog id) it shows.
  struct TabItem {
    const char* caption;
    UINT page;
  };
  // How a tab set is put in: 0 the frames (tabs 0-2 kept, 3-6 rebuilt), 1 the
  // kinds sharing the first three tabs, 2 a set of its own (all rebuilt).
  struct TabSet {
    int style;
    std::vector<TabItem> tabs;
  };
  static TabSet TabSetOf(const CHanJouken& jouken);
  // Kinds bound to their construction method: the switch is greyed and no
  // "のり面工の選択" tab is offered.
  static bool IsBoundKind(int kind);

  explicit CHanJoukenDlg(CWnd* parent = nullptr);
  ~CHanJoukenDlg() override;
  void SetData(CHanJouken* jouken, CHanDBWaku* dbWaku, CHanDBNiji* dbNiji, CHanDBFuki* dbFuki, CHanDBCjm* dbCjm,
               CHanDBBask* dbBask, CHanTikei* tikei);
  void ResetTabItems();
  void UpdateCtrlData(BOOL save);
  void ShowPage();
  void SetEnableControl();
  UINT GetPageIndex() const;
  UINT CurrentPage() const { return m_nCurrent; }
  // The page of a dialog id (null when the table has none).
  CDialog* Page(UINT id) const;
  const CHanJouken& Working() const { return m_Jouken; }
  // Asked on OK before the conditions are written (see CHanConfirm).
  void SetConfirm(CHanConfirm confirm) { m_confirm = std::move(confirm); }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  struct PageSlot {
    UINT id;
    std::unique_ptr<CDialog> wnd;
    std::function<void(BOOL)> update;
    std::function<void(BOOL)> enable;
    std::function<void()> wire;
    std::function<void()> shown;  // when the page becomes current
  };
  template <class P>
  P& AddPage(std::function<void(P&)> wire);
  // A page whose slope edits convert once it has been shown.
  template <class P>
  void AddSlopePage(std::function<void(P&)> wire);
  PageSlot* Slot(UINT id);
  // The tab showing a page (-1 when none does).
  int TabOf(UINT page) const;
  // The page of the chosen tab filled and made the current one.
  void LoadChosenPage();
  void OnSelchangeTab();
  void OnCheckHan();
  void DestroyPages();

  int m_bCalc = 0;
  CHanJouken* m_pJouken = nullptr;
  CHanConfirm m_confirm;
  CHanJouken m_Jouken;
  CHanDBWaku* m_pDBWaku = nullptr;
  CHanDBNiji* m_pDBNiji = nullptr;
  CHanDBFuki* m_pDBFuki = nullptr;
  CHanDBCjm* m_pDBCjm = nullptr;
  CHanDBBask* m_pDBBask = nullptr;
  CHanTikei* m_pTikei = nullptr;
  std::vector<PageSlot> m_pages;
  UINT m_nCurrent = 0;
};

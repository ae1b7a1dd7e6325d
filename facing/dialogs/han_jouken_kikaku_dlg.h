// The page "検討規格" of the facing conditions: the section table of a frame
// or the product choice of any other facing on one of eight sub-pages, the
// box-out diameter of the frames and how the bar placement length is given.
#pragma once

#include <memory>

#include "facing/dialogs/han_frame_page.h"

class CHanDBNiji;
class CHanDBFuki;
class CHanDBCjm;
class CHanDBBask;
class CHanWakuDanmenDlg;
class CHanJoukenDaikDanmenDlg;
class CHanWakuRtfDlg;
class CHanJoukenHalDlg;
class CHanJoukenNijiDlg;
class CHanJoukenFukiDlg;
class CHanJoukenCjmDlg;
class CHanJoukenBaskDlg;

class CHanJoukenKikakuDlg : public CHanFramePage {
 public:
  enum { IDD = 1116 };
  enum {
    IDC_REF = 5217, IDC_HAITI_GROUP = 5287, IDC_HAITI0 = 5285, IDC_HAITI1 = 5286, IDC_EXPLAIN = 5218,
    IDC_HAKO_LABEL = 5104, IDC_HAKO = 5098, IDC_HAKO_UNIT = 5110, IDC_REF_HAKO = 5064, IDC_FRAME = 5018,
  };

  explicit CHanJoukenKikakuDlg(CWnd* parent = nullptr);
  ~CHanJoukenKikakuDlg() override;
  void SetData(CHanJouken* jouken, CHanDBWaku* dbWaku, CHanDBNiji* dbNiji, CHanDBFuki* dbFuki, CHanDBCjm* dbCjm,
               CHanDBBask* dbBask);
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);
  // Hides the sub-pages but the one of the facing kind, which is reloaded.
  void ShowSubPage();
  // The sub-page shown for the facing kind of the conditions.
  UINT SubPageId() const;
  CDialog* SubPage(UINT id) const;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnRef();
  void OnRadioHaiti();
  void OnExplain();
  void OnRefHakonuki();
  void ApplyHaiti();

  CHanDBWaku* m_pDBWaku = nullptr;
  CHanDBNiji* m_pDBNiji = nullptr;
  CHanDBFuki* m_pDBFuki = nullptr;
  CHanDBCjm* m_pDBCjm = nullptr;
  CHanDBBask* m_pDBBask = nullptr;
  int m_nHaiti = -1;
  double m_dHakonuki = NO_VALUE;
  std::unique_ptr<CHanWakuDanmenDlg> m_pWaku;
  std::unique_ptr<CHanJoukenDaikDanmenDlg> m_pDaik;
  std::unique_ptr<CHanWakuRtfDlg> m_pRtf;
  std::unique_ptr<CHanJoukenHalDlg> m_pHal;
  std::unique_ptr<CHanJoukenNijiDlg> m_pNiji;
  std::unique_ptr<CHanJoukenFukiDlg> m_pFuki;
  std::unique_ptr<CHanJoukenCjmDlg> m_pCjm;
  std::unique_ptr<CHanJoukenBaskDlg> m_pBask;
};

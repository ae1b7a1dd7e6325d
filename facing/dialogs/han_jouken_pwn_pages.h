// The power-net pages of the facing conditions: the in-between collapse
// (1308), the extent of the collapsing soil (1310) and the high-strength net
// with its wrap-in lengths (1312), all on the power-net row.
#pragma once

#include "facing/dialogs/han_net_slope_page.h"
#include "facing/products/data_pwn.h"

// Adds the angle δ to the slope and soil editing of its base class. The row is not owned; a click
// on a δ radio writes to it immediately.
class CHanJoukenPwnNakanukeDlg : public CHanNetRowPage<CDataPwn> {
 public:
  enum { IDD = 1308 };
  // Ids are unique only within one page: 5108 is IDC_TEIGEN here and IDC_NAME on page 1312.
  enum {
    IDC_START = 5438, IDC_END = 5440, IDC_PITCH = 5443, IDC_GAMMA = 5445, IDC_PHI = 5461, IDC_TEIGEN = 5108,
    IDC_DELTA_GROUP = 5416, IDC_DELTA_AVG = 5410, IDC_DELTA_SET = 5411, IDC_DELTA = 5407, IDC_FIGURE = 5462,
  };
  explicit CHanJoukenPwnNakanukeDlg(CWnd* parent = nullptr);
  void SetData(CDataPwn* row, CHanTikei* tikei) {
    m_pRow = row;
    m_pTikei = tikei;
  }
  void UpdateCtrlData(BOOL save) override;
  void SetEnableControl(BOOL enable);

  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  void EnableDelta();
  // -1 means no radio is selected, the state before the first load; 0 is the average, 1 the
  // specified angle.
  int m_nDelta = -1;
  double m_dDelta = NO_VALUE;
};

// Edits the angle δ1 and the thickness t of the sliding layer. Which source of t is offered
// depends on the repeat flag in m_pTikei, so that has to be set before loading.
class CHanJoukenPwnHaniDlg : public CHanFramePage {
 public:
  enum { IDD = 1310 };
  enum {
    IDC_DELTA1 = 5413, IDC_T_GROUP = 5417, IDC_T_DEPTH = 5408, IDC_T_SET = 5409, IDC_MARUME = 5012, IDC_T = 5405,
    IDC_EXPLAIN = 5511, IDC_FIGURE1 = 5463, IDC_FIGURE2 = 5464,
  };
  explicit CHanJoukenPwnHaniDlg(CWnd* parent = nullptr);
  // Neither pointer is owned. The repeat flag is read afresh at each load, save and enabling, so
  // call those again after it changes.
  void SetData(CDataPwn* row, CHanTikei* tikei) {
    m_pRow = row;
    m_pTikei = tikei;
  }
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);

  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  // True only for a flag of exactly 1.
  bool Repeats() const;
  void EnableT();
  CDataPwn* m_pRow = nullptr;
  CHanTikei* m_pTikei = nullptr;
  bool m_bEnable = true;
  // 0 takes t from the slip-circle depth, 1 from m_dT, and -1 is the unselected state before a
  // load.
  int m_nT = -1;
  double m_dDelta1 = NO_VALUE, m_dMarume = NO_VALUE, m_dT = NO_VALUE;
};

// Needs only the row, as none of its fields depends on the terrain data.
class CHanJoukenPwnNetDlg : public CHanFramePage {
 public:
  enum { IDD = 1312 };
  enum {
    IDC_NAME = 5108, IDC_DR = 5198, IDC_GAMMA_R = 5421, IDC_GAMMA_E = 5422, IDC_PR = 5423, IDC_ZR = 5424,
    IDC_GAMMA_ZD = 5425, IDC_KATA = 5139, IDC_JIRI = 5142, IDC_FIGURE = 5465,
  };
  explicit CHanJoukenPwnNetDlg(CWnd* parent = nullptr) : CHanFramePage(IDD, parent) {}
  void SetData(CDataPwn* row) { m_pRow = row; }
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  CDataPwn* m_pRow = nullptr;
  CString m_strName;
  // Start as NO_VALUE, the unset state, until UpdateCtrlData(FALSE) loads the row.
  double m_dDR = NO_VALUE, m_dGammaR = NO_VALUE, m_dGammaE = NO_VALUE, m_dPR = NO_VALUE, m_dZR = NO_VALUE,
         m_dGammaZd = NO_VALUE, m_dKata = NO_VALUE, m_dJiri = NO_VALUE;
};

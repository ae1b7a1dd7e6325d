// The GTF pressure-plate pages of the facing conditions: the GT frame's
// section and overhangs (1374), the in-between check with unit weights, slip
// depth, slope and vegetation base (1358), and the geogrid, improved soil,
// safety-factor increase and partial safety factors (1360). The detailed
// design reuses 1358 and 1360 on the GT-frame row of one range.
#pragma once

#include "facing/dialogs/han_frame_page.h"
#include "platform/core/grid.h"

class CDataGtf;
class CHanTikei;

class CHanJoukenGtfKeijouDlg : public CHanFramePage {
 public:
  enum { IDD = 1374 };
  enum {
    IDC_B = 5128, IDC_H = 5129, IDC_A = 5125, IDC_REF = 5533, IDC_UP_LINK = 5091, IDC_UP_FIXED = 5103,
    IDC_UP_RATIO = 5549, IDC_UP_LEN = 5550, IDC_DN_LINK = 5116, IDC_DN_FIXED = 5118, IDC_DN_RATIO = 5554,
    IDC_DN_LEN = 5556,
  };
  explicit CHanJoukenGtfKeijouDlg(CWnd* parent = nullptr);
  void SetData(CDataGtf* gtf) { m_pGtf = gtf; }
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);
  void EnableHariUp(BOOL b);
  void EnableHariDown(BOOL b);

  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CDataGtf* m_pGtf = nullptr;
  int m_nUp = -1, m_nDown = -1;
  double m_dB = NO_VALUE, m_dH = NO_VALUE, m_dA = NO_VALUE, m_dUpRatio = NO_VALUE, m_dUpLen = NO_VALUE,
         m_dDnRatio = NO_VALUE, m_dDnLen = NO_VALUE;
};

class CHanJoukenGtfNakanuke1Dlg : public CHanFramePage {
 public:
  enum { IDD = 1358 };
  enum {
    IDC_NAKANUKE = 5518, IDC_GRID = 5519, IDC_D = 5520, IDC_RATIO = 5290, IDC_ANGLE = 5291, IDC_N = 5099,
    IDC_THETA = 5298, IDC_NORIMEN = 5292, IDC_SPRAY = 5521, IDC_EXPLAIN = 5569, IDC_FIGURE = 5531,
  };
  explicit CHanJoukenGtfNakanuke1Dlg(CWnd* parent = nullptr);
  void SetData(CDataGtf* gtf, CHanTikei* tikei) {
    m_pGtf = gtf;
    m_pTikei = tikei;
  }
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);
  void EnableNakanuke(BOOL b);
  void EnableKoubai(BOOL b);
  // The page was shown: the grid buttons and slope edits act from now on.
  void OnShown() { m_bShown = true; }
  void OnEnterKey(CWnd* focus) override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  void OnRadioKoubai();
  void OnChangeKoubai();
  void OnNorimen();
  void OnGridButton(long col, long row);
  CDataGtf* m_pGtf = nullptr;
  CHanTikei* m_pTikei = nullptr;
  CSpreadSheet60 m_grid;
  bool m_bShown = false;
  bool m_bConverting = false;
  int m_bNakanuke = 0;
  int m_nKoubai = -1;
  double m_dD = NO_VALUE, m_dN = NO_VALUE, m_dTheta = NO_VALUE, m_dSpray = NO_VALUE;
};

class CHanJoukenGtfNakanuke2Dlg : public CHanFramePage {
 public:
  enum { IDD = 1360 };
  enum {
    IDC_KIND = 5536, IDC_WIDTH = 5132, IDC_STRENGTH = 5133, IDC_REF_GRID = 5567, IDC_COHESION = 5134,
    IDC_REF_SOIL = 5545, IDC_DFS = 5130, IDC_REF_DFS = 5548, IDC_GRID = 5519, IDC_REF_GAMMA = 5546,
  };
  explicit CHanJoukenGtfNakanuke2Dlg(CWnd* parent = nullptr);
  void SetData(CDataGtf* gtf) { m_pGtf = gtf; }
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);
  void EnableNakanuke(BOOL b);

  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void WriteFactors();
  CDataGtf* m_pGtf = nullptr;
  CSpreadSheet60 m_grid;
  CString m_strKind;
  double m_dWidth = NO_VALUE, m_dStrength = NO_VALUE, m_dC = NO_VALUE, m_dDFs = NO_VALUE;
};

// The reference values fixed in the program, from the products' design
// manuals: unit weights (1370), the GT frame's section (1379), geogrid (1381),
// partial safety factors (1384), the safety-factor increase (1387), the
// improved soil (1393) and the power net's tightening force (1316). Each hands
// its values back on "代入".
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "platform/core/no_value.h"

class CHanRefGammaDlg : public CDialog {
 public:
  enum { IDD = 1370, IDC_SOURCE = 5335, IDC_GRID = 5570 };
  explicit CHanRefGammaDlg(CWnd* parent = nullptr);
  // 0 the improved soil of the GT frame, 1 the frame and fill materials.
  void SetType(int type) { m_nType = type; }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  double m_dGamma = NO_VALUE;

 private:
  CSpreadSheet60 m_grid;
  int m_nType = 0;
};

class CHanRefGtfDanmenDlg : public CDialog {
 public:
  enum { IDD = 1379, IDC_GRID = 5182 };
  explicit CHanRefGtfDanmenDlg(CWnd* parent = nullptr);
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  double m_dB = NO_VALUE, m_dH = NO_VALUE, m_dA = NO_VALUE;

 private:
  CSpreadSheet60 m_grid;
};

class CHanRefGeogridDlg : public CDialog {
 public:
  enum { IDD = 1381, IDC_GRID = 5558 };
  explicit CHanRefGeogridDlg(CWnd* parent = nullptr);
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  CString m_strType;
  double m_dBgt = NO_VALUE, m_dTgt = NO_VALUE;

 private:
  CSpreadSheet60 m_grid;
};

class CHanRefBubunAnzenDlg : public CDialog {
 public:
  enum { IDD = 1384, IDC_GRID = 5519 };
  static constexpr int kFactors = 7;
  explicit CHanRefBubunAnzenDlg(CWnd* parent = nullptr);
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  // γmg, γms, γbg, γbs, γa, γf, γi.
  double m_dFactor[kFactors] = {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};

 private:
  CSpreadSheet60 m_grid;
};

class CHanRefDeltaFsDlg : public CDialog {
 public:
  enum { IDD = 1387 };
  explicit CHanRefDeltaFsDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void OnOK() override;
  double m_dDeltaFs = NO_VALUE;
};

class CHanRefKairyoDlg : public CDialog {
 public:
  enum { IDD = 1393, IDC_PICTURE = 1386 };
  explicit CHanRefKairyoDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void OnOK() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  double m_dC = NO_VALUE;
};

class CHanRefSimetukeDlg : public CDialog {
 public:
  enum { IDD = 1316, IDC_GRID = 5460 };
  explicit CHanRefSimetukeDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  double m_dV = NO_VALUE;

 private:
  CSpreadSheet60 m_grid;
};

// The drilling-machine pages of the estimate conditions (tab 1
// "削孔径・削孔機械" of standards 1-5): the machine, the working scaffold, the
// boring method or the borehole state; the photograph and notes of the
// machine and the warning when the case's diameter does not suit it.
#pragma once

#include "estimate/dialogs/jouken_page.h"

class CJoukenSakkouDlg : public CJoukenPageDlg {
 public:
  enum {
    // Machine radios (which exist depends on the page).
    IDC_M_2013 = 2013, IDC_M_1010 = 1010, IDC_M_2014 = 2014, IDC_M_1004 = 1004, IDC_M_1005 = 1005,
    IDC_M_1009 = 1009, IDC_M_1006 = 1006, IDC_M_2015 = 2015,
    IDC_NOTE = 2198, IDC_TEXT1 = 2101, IDC_TEXT2 = 2102, IDC_TEXT3 = 2103, IDC_TEXT4 = 2104,
    IDC_CREDIT_RB = 2202, IDC_CREDIT_DOBOKU = 2199,
    IDC_SCAFFOLD_GROUP = 2212, IDC_ROPE = 2109, IDC_PIPE = 2110,
    IDC_WALL_STANDS = 2108, IDC_WALL_FALLS = 2111,
    IDC_BORING_GROUP = 2105, IDC_SINGLE_TUBE = 2106, IDC_DOUBLE_TUBE = 2107,
    IDC_KIKAI_INFO = 2094
  };
  // The page kinds, by their standard.
  enum class Kind { Kensetusyou, RockBolt, DobokuTanka, SoilNails, AirGurauto };

  CJoukenSakkouDlg(UINT idd, Kind kind, CWnd* parent);
  void SetJoukenPointer(CJoukenGaisan* jouken) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void SaveJouken(CJoukenGaisan& into) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

  int GetMachine() const { return m_nKikai; }

 private:
  void OnMachine();
  void OnWall();
  void Refresh();
  int MachineCount() const;
  int& MachineField(CJoukenGaisan& j) const;
  Kind m_kind;
  int m_nKikai = -1;
  int m_nAsiba = -1;
  int m_nKoukabe = -1;
  int m_nBoring = -1;
  CString m_strNote, m_strText1, m_strText2, m_strText3, m_strText4, m_strCredit;
};

class CJoukenSakkouKensetusyouDlg : public CJoukenSakkouDlg {
 public:
  enum { IDD = 4100 };
  explicit CJoukenSakkouKensetusyouDlg(CWnd* parent = nullptr) : CJoukenSakkouDlg(IDD, Kind::Kensetusyou, parent) {}
};
class CJoukenSakkouRockBoltDlg : public CJoukenSakkouDlg {
 public:
  enum { IDD = 4101 };
  explicit CJoukenSakkouRockBoltDlg(CWnd* parent = nullptr) : CJoukenSakkouDlg(IDD, Kind::RockBolt, parent) {}
};
class CJoukenSakkouDobokuTankaDlg : public CJoukenSakkouDlg {
 public:
  enum { IDD = 4096 };
  explicit CJoukenSakkouDobokuTankaDlg(CWnd* parent = nullptr) : CJoukenSakkouDlg(IDD, Kind::DobokuTanka, parent) {}
};
class CJoukenSakkouSoilNailsDlg : public CJoukenSakkouDlg {
 public:
  enum { IDD = 4196 };
  explicit CJoukenSakkouSoilNailsDlg(CWnd* parent = nullptr) : CJoukenSakkouDlg(IDD, Kind::SoilNails, parent) {}
};
class CJoukenSakkouAirGurautoDlg : public CJoukenSakkouDlg {
 public:
  enum { IDD = 4187 };
  explicit CJoukenSakkouAirGurautoDlg(CWnd* parent = nullptr) : CJoukenSakkouDlg(IDD, Kind::AirGurauto, parent) {}
};

// The credit line of a photograph by supplier 1-3 ("" for none).
CString PhotoCredit(int supplier);

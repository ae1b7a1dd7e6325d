// The site-condition pages of the estimate conditions (tab 1 "現場条件" of
// standards 0 and 6-10): side-by-side ways of working, one radio group
// picking the column, the case's diameter and its warning.
#pragma once

#include "estimate/dialogs/jouken_page.h"

// One class carries the behaviour of six pages, and the classes derived from it below add only a
// dialog id and a Kind. Whatever differs from page to page therefore has to be decided by m_kind
// inside this class.
class CJoukenGenbaDlg : public CJoukenPageDlg {
 public:
  enum {
    IDC_ROPE = 2291, IDC_SIMPLE = 2292, IDC_COND1 = 2287, IDC_COND2 = 2288, IDC_COND3 = 2289, IDC_ROTARY = 2344,
    IDC_CASING_NO = 2372, IDC_CASING_YES = 2373, IDC_WALL_YES = 2397, IDC_WALL_NO = 2398,
    IDC_PIC_LEFT = 2336, IDC_PIC_MIDDLE = 2337, IDC_PIC_RIGHT1 = 2323, IDC_PIC_RIGHT2 = 2324, IDC_PIC_RIGHT3 = 2325,
    IDC_PIC_BORING = 2388, IDC_PIC_HAL = 2196, IDC_CREDIT = 2199, IDC_KIKAI_INFO = 2094,
    IDC_T2322 = 2322, IDC_T2334 = 2334,
    IDC_R2327 = 2327, IDC_R2329 = 2329, IDC_R2331 = 2331, IDC_R2333 = 2333, IDC_R2335 = 2335
  };
  // These values run from 0 to 5 and are not the numbers of the standards, so never cast one to
  // the other. Standard 6, for example, gets the Nnf page, whose Kind has the value 1.
  enum class Kind { SijoTanka, Nnf, Utn, Esn, Egh, Hal };

  CJoukenGenbaDlg(UINT idd, Kind kind, CWnd* parent);
  void SetJoukenPointer(CJoukenGaisan* jouken) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void SaveJouken(CJoukenGaisan& into) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  int GetChoice() const { return m_nChoice; }

 private:
  void OnChoice();
  void ApplyWarning();
  void ApplyRightColumn();
  // Takes the conditions as an argument, so the same lookup can serve both the edited case and a
  // copy handed to SaveJouken.
  int* ChoiceField(CJoukenGaisan& j) const;
  int FirstRadio() const;
  Kind m_kind;
  // Index of the chosen column's radio button, counted from 0; -1 means that none is chosen.
  int m_nChoice = -1;
};

class CJoukenGenbaSijoTankaDlg : public CJoukenGenbaDlg {
 public:
  // The base gets this number as the dialog id, so it has to equal the id of a registered
  // template.
  enum { IDD = 4204 };
  explicit CJoukenGenbaSijoTankaDlg(CWnd* parent = nullptr) : CJoukenGenbaDlg(IDD, Kind::SijoTanka, parent) {}
};
class CJoukenGenbaNnfDlg : public CJoukenGenbaDlg {
 public:
  enum { IDD = 4216 };
  explicit CJoukenGenbaNnfDlg(CWnd* parent = nullptr) : CJoukenGenbaDlg(IDD, Kind::Nnf, parent) {}
};
class CJoukenGenbaUtnDlg : public CJoukenGenbaDlg {
 public:
  enum { IDD = 4214 };
  explicit CJoukenGenbaUtnDlg(CWnd* parent = nullptr) : CJoukenGenbaDlg(IDD, Kind::Utn, parent) {}
};
class CJoukenGenbaEsnDlg : public CJoukenGenbaDlg {
 public:
  enum { IDD = 4252 };
  explicit CJoukenGenbaEsnDlg(CWnd* parent = nullptr) : CJoukenGenbaDlg(IDD, Kind::Esn, parent) {}
};
class CJoukenGenbaEghDlg : public CJoukenGenbaDlg {
 public:
  enum { IDD = 4303 };
  explicit CJoukenGenbaEghDlg(CWnd* parent = nullptr) : CJoukenGenbaDlg(IDD, Kind::Egh, parent) {}
};
class CJoukenGenbaHalDlg : public CJoukenGenbaDlg {
 public:
  enum { IDD = 4304 };
  explicit CJoukenGenbaHalDlg(CWnd* parent = nullptr) : CJoukenGenbaDlg(IDD, Kind::Hal, parent) {}
};

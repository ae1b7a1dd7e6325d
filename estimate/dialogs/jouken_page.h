// The base of the tab pages of the estimate-conditions dialog: the pointer to
// the conditions being edited, the write-back the host calls on OK, the show
// hook the host calls when a page's tab is selected, the Enter rule and the
// drilling-diameter header of the second pages.
#pragma once

#include <vector>

#include "platform/core/dialog.h"

class CJoukenGaisan;

class CJoukenPageDlg : public CDialog {
 public:
  // The drilling-diameter header of the second pages.
  enum { IDC_DIA_MESSAGE = 2022, IDC_DIA_TEXT = 2290, IDC_DIA_UNIT = 2023, IDC_DIA_WARNING = 2194 };

  CJoukenPageDlg(UINT idd, CWnd* parent) : CDialog(idd, parent) {}
  // Before the window exists: the conditions to edit (borrowed).
  virtual void SetJoukenPointer(CJoukenGaisan* jouken) { m_pJouken = jouken; }
  // The drilling pages also get the source document and its seven-entry list.
  void SetSyutten(int current, const int* list);
  // Reads the controls and writes the page's values into the conditions.
  void SaveJouken();
  // The same into other conditions (the host checks a copy before it writes the case's).
  virtual void SaveJouken(CJoukenGaisan& into) { (void)into; }
  // The page was shown (its tab selected).
  virtual void OnShowPage() {}
  // Enter moves the focus on from every control (the pages that keep the
  // dialog's own Enter say so).
  void OnEnterKey(CWnd* focus) override;

 protected:
  // The diameter text, its unit and the 2022 message by the uniform-diameter flag.
  void ApplyDiameterHeader();
  // The warning 2194: shown when the diameter is uniform, set and not fit.
  void ShowDiameterWarning(bool fits);
  // The case's drilling diameter; NO_VALUE when none or not uniform.
  double Diameter() const;
  // Opens the drilling-machine information with the page's source documents.
  void ShowKikaiJouhou();
  void Show(int id, bool show);
  void Enable(int id, bool enable);

  CJoukenGaisan* m_pJouken = nullptr;
  bool m_bEnterMovesOn = true;
  int m_nSyutten = 0;
  int m_syuttenList[7] = {-1, -1, -1, -1, -1, -1, -1};
};

// The diameter fits a range (both limits inside) or one of the values.
bool DiameterIn(double dia, double lo, double hi);
bool DiameterIs(double dia, double a, double b = -1.0);

// The header's controls at the top of a second page: the label "削孔径", the
// diameter text 2290 with its unit 2023, the message 2022 at the same place
// and the warning 2194 with its text.
std::vector<ControlItem> DiameterHeaderControls(const char* warning);
// A child page's template: caption-less, 295 x 240 dialog units.
DialogTemplate PageTemplate(UINT id, std::vector<ControlItem> controls);

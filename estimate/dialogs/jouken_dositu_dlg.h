// Tab 2 of the estimate conditions (page 4003 "土質条件"): the soil rows of
// the case with the soil class each is priced by, and the notes where the
// standard and its drilling do not price by soil class.
#pragma once

#include "estimate/dialogs/jouken_page.h"
#include "platform/core/grid.h"

class CJoukenDosituDlg : public CJoukenPageDlg {
 public:
  enum { IDD = 4003 };
  enum { IDC_GRID = 1008, IDC_NOTE = 2095, IDC_NOTE2 = 2096 };
  enum { COL_GEOLOGY = 1, COL_SOIL, COL_COLOR, COL_CLASS, COL_CLASS_UTN };

  explicit CJoukenDosituDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void SaveJouken(CJoukenGaisan& into) override;
  void OnShowPage() override;

 private:
  void InitGrid();
  int ClassColumn() const;
  CSpreadSheet60 m_grid;
};

// The SERAC panel the user enters: name, dimensions, bearing area, allowable
// stresses and the number of bars per panel, written into the conditions'
// panel record on OK.
#pragma once

#include <utility>

#include "facing/dialogs/han_confirm.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CHanJouken;

class CHanJoukenPanelDlg : public CDialog {
 public:
  enum { IDD = 1452, IDC_GRID = 5022 };
  explicit CHanJoukenPanelDlg(CWnd* parent = nullptr);
  void SetData(CHanJouken* jouken) { m_pJouken = jouken; }
  // Asked on OK before the panel is written (see CHanConfirm).
  void SetConfirm(CHanConfirm confirm) { m_confirm = std::move(confirm); }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  CSpreadSheet60 m_grid;
  CHanJouken* m_pJouken = nullptr;
  CHanConfirm m_confirm;
};

// The pickers of terrain values of the facing check: the gradient of a slope
// (1165), the soil constants of a stratum (1166) and its unit weights (1368).
// The row under the active cell is taken by "代入".
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "platform/core/no_value.h"

class CHanTikei;

class CHanRefKoubaiDlg : public CDialog {
 public:
  enum { IDD = 1165, IDC_GRID = 5307 };
  explicit CHanRefKoubaiDlg(CWnd* parent = nullptr);
  void SetData(CHanTikei* tikei) { m_pTikei = tikei; }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  double m_dN = NO_VALUE;
  double m_dTheta = NO_VALUE;

 private:
  CSpreadSheet60 m_grid;
  CHanTikei* m_pTikei = nullptr;
};

class CHanRefTisoDlg : public CDialog {
 public:
  enum { IDD = 1166, IDC_GRID = 5308 };
  explicit CHanRefTisoDlg(CWnd* parent = nullptr);
  void SetData(CHanTikei* tikei) { m_pTikei = tikei; }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  double m_dGammaT = NO_VALUE;
  double m_dC = NO_VALUE;
  double m_dFai = NO_VALUE;

 private:
  CSpreadSheet60 m_grid;
  CHanTikei* m_pTikei = nullptr;
};

class CHanRefTisoGammaDlg : public CDialog {
 public:
  enum { IDD = 1368, IDC_GRID = 5308, IDC_WET = 5560, IDC_SAT = 5561 };
  explicit CHanRefTisoGammaDlg(CWnd* parent = nullptr);
  void SetData(CHanTikei* tikei) { m_pTikei = tikei; }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  // 0 the wet unit weight, 1 the saturated one.
  int m_nSelect = 0;
  double m_dGammaT = NO_VALUE;
  double m_dGammaSat = NO_VALUE;

 private:
  CSpreadSheet60 m_grid;
  CHanTikei* m_pTikei = nullptr;
};

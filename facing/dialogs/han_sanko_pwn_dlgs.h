// The look-ups behind the power-net result: the collapse models of the largest
// push-out force Pmax ("Pmax参照"), the per-member values behind TRd and Tsa
// with the choice of the design load To ("T0、Tsa参照"), and T2pa, Tsa and Tpa
// per member ("Tpa参照"). Each shows one slip, chosen in a combo box when the
// result list of stage 2 shows the slips of a repeated search.
#pragma once

#include <array>

#include "platform/core/controls.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "platform/core/no_value.h"

class CHanResultArray;

class CHanSankoPwnDlg : public CDialog {
 public:
  enum { IDC_SLIP = 5471, IDC_SLIP_TEXT = 5514 };
  void SetData(int caller, int repeat, int repeatStyle, CHanResultArray* a, CHanResultArray* b, CHanResultArray* c);
  int ShownSlip() const { return m_nSlip; }

  BOOL OnInitDialog() override;
  void OnEnterKey(CWnd* focus) override;

 protected:
  CHanSankoPwnDlg(UINT idd, CWnd* parent);
  CHanResultArray* Slip(int i) const { return i >= 0 && i < 3 ? m_slips[static_cast<size_t>(i)] : nullptr; }
  CHanResultArray* Shown() const { return Slip(m_nSlip); }
  // Fills the values and grids of the shown slip.
  virtual void Fill() = 0;

  int m_nCaller = 0;
  int m_bRepeat = 0;
  int m_nRepeatStyle = 0;
  std::array<CHanResultArray*, 3> m_slips = {nullptr, nullptr, nullptr};
  int m_nSlip = 0;

 private:
  void OnSlipChange();
};

// 1327: the collapse models of Pmax.
class CHanSankoPmaxDlg : public CHanSankoPwnDlg {
 public:
  enum { IDD = 1327 };
  enum {
    IDC_BETA_A = 5477, IDC_BETA_B = 5478, IDC_PMAX = 5479, IDC_GRID_A = 5472, IDC_GRID_B = 5473, IDC_FIG_A = 5508,
    IDC_FIG_B = 5509, IDC_PICTURE = 5510,
  };
  explicit CHanSankoPmaxDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 protected:
  void Fill() override;

 private:
  void OnFigure(int type);

  CZ_Label m_betaA;
  CZ_Label m_betaB;
  CZ_Label m_pmax;
  CSpreadSheet60 m_gridA;
  CSpreadSheet60 m_gridB;
};

// 1323: TRd and Tsa per member and the choice of To.
class CHanSankoToDlg : public CHanSankoPwnDlg {
 public:
  enum { IDD = 1323 };
  enum {
    IDC_GRID = 5480, IDC_GRID_ADOPT = 5481, IDC_TO = 5483, IDC_VD = 5482, IDC_DESIGN = 5485, IDC_ANY = 5486,
    IDC_TO_ANY = 5487, IDC_DESIGN_TEXT = 5495, IDC_TO_LABEL = 5496, IDC_TO_UNIT = 5497,
  };
  explicit CHanSankoToDlg(CWnd* parent = nullptr);
  void SetData(int caller, int repeat, int repeatStyle, CHanResultArray* a, CHanResultArray* b, CHanResultArray* c);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 protected:
  void Fill() override;

 private:
  void OnRadio();

  CZ_Label m_to;
  CZ_Label m_vd;
  CSpreadSheet60 m_grid;
  CSpreadSheet60 m_gridAdopt;
  int m_nStage = 2;
  int m_nSelect = 0;
  double m_dTo = NO_VALUE;
};

// 1325: T2pa, Tsa and Tpa per member.
class CHanSankoTpaDlg : public CHanSankoPwnDlg {
 public:
  enum { IDD = 1325, IDC_GRID = 5480, IDC_GRID_ADOPT = 5481 };
  explicit CHanSankoTpaDlg(CWnd* parent = nullptr);

  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  void Fill() override;

 private:
  CSpreadSheet60 m_grid;
  CSpreadSheet60 m_gridAdopt;
};

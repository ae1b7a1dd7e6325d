// The detailed designs that only choose a product: "のり面工の詳細設計" with a
// grid of every product of the range's type in the database, one ticked; the
// result's product follows the tick. OK keeps it, Cancel puts back the
// result as it was.
#pragma once

#include "facing/check/han_result_fuki.h"
#include "facing/dialogs/han_syousai_edit.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

template <class R>
class CHanSyousaiProductDlgT : public CDialog {
 public:
  void SetData(R* result);
  int GetSelect() const { return m_nSelect; }
  int GridId() const { return m_nGrid; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  CHanSyousaiProductDlgT(UINT idd, int gridId, int decimals, CWnd* parent);

 private:
  void Fill();

  CSpreadSheet60 m_grid;
  CHanSyousaiBackup<R> m_backup;
  R* m_pResult = nullptr;
  int m_nGrid;
  int m_nDecimals;
  int m_nSelect = -1;
  bool m_bFilling = false;
};

// The Bask method (facing kind 35 and every kind without a design of its own).
class CHanSyousaiBaskDlg : public CHanSyousaiProductDlgT<CHanResultBask> {
 public:
  enum { IDD = 1449, IDC_GRID = 5611 };
  explicit CHanSyousaiBaskDlg(CWnd* parent = nullptr) : CHanSyousaiProductDlgT(IDD, IDC_GRID, 1, parent) {}
};

// Long-life reinforced soil (facing kinds 33, 34).
class CHanSyousaiCjmDlg : public CHanSyousaiProductDlgT<CHanResultCjm> {
 public:
  enum { IDD = 1439, IDC_GRID = 5584 };
  explicit CHanSyousaiCjmDlg(CWnd* parent = nullptr) : CHanSyousaiProductDlgT(IDD, IDC_GRID, 0, parent) {}
};

// Sprayed facings (facing kinds 12 to 14).
class CHanSyousaiFukiDlg : public CHanSyousaiProductDlgT<CHanResultFuki> {
 public:
  enum { IDD = 1202, IDC_GRID = 5320 };
  explicit CHanSyousaiFukiDlg(CWnd* parent = nullptr) : CHanSyousaiProductDlgT(IDD, IDC_GRID, 0, parent) {}
};

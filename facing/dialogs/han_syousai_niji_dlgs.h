// The detailed designs of the secondary products chosen from a product
// grid: every product of the range's kind with its bearing area, allowable
// design load and ground bearing pressure, one ticked; the ground check and
// qa can be changed. CHanSyousaiNijiDlg serves the kinds without a design of
// their own (the prest net lists only its conditions' type), CHanSyousaiUtnDlg
// the unit net, whose spacings change the products' figures.
#pragma once

#include <vector>

#include "facing/check/han_result_niji.h"
#include "facing/dialogs/han_syousai_edit.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CHanSyousaiNijiBase : public CDialog {
 public:
  enum {
    IDC_GRID = 5022, IDC_NAME = 5218, IDC_COUNT = 5216, IDC_JIBAN = 5185, IDC_QA = 5099, IDC_QA_L = 5105,
    IDC_QA_UNIT = 5184, IDC_REF_QA = 5065, IDC_PRINT = 5576, IDC_WORD = 5172, IDC_JIBAN_GROUP = 5624,
  };
  static constexpr COLORREF kBlue = RGB(0, 0, 255);
  static constexpr COLORREF kRed = RGB(255, 0, 0);

  void SetData(CHanResult* result, double Td);
  int GetSelect() const { return m_nSelect; }
  // Columns 1 to 5 of a product row: tick, name, A, TA, q (or "－").
  static void WriteProductRow(CSpreadSheet60& g, long row, const CHanResNiji& c, int kind, bool showQ, bool chosen);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

 protected:
  CHanSyousaiNijiBase(UINT idd, CWnd* parent);
  // The candidates written, in grid order (indices into the list).
  virtual std::vector<int> Rows() const;
  // Whether column 5 shows q (else "－").
  virtual bool ShowsQ() const { return m_pResult->m_bJiban != 0; }
  // The kind's order of the chosen copy and the recomputation.
  virtual bool CopyFirst() const { return false; }
  virtual void EnableJiban();
  void Fill();
  void Recompute();
  int Kind() const;

  CHanResultNiji* m_pResult = nullptr;
  CSpreadSheet60 m_grid;
  double m_dTo = NO_VALUE;
  double m_dTdDash = NO_VALUE;
  int m_nSelect = -1;
  int m_bJibanCheck = 0;
  double m_dQa = NO_VALUE;
  bool m_bFilling = false;

 private:
  CHanSyousaiBackup<CHanResultNiji> m_backup;
};

// Dialog 1087: secondary products without a design of their own.
class CHanSyousaiNijiDlg : public CHanSyousaiNijiBase {
 public:
  enum { IDD = 1087 };
  explicit CHanSyousaiNijiDlg(CWnd* parent = nullptr) : CHanSyousaiNijiBase(IDD, parent) {}

 protected:
  std::vector<int> Rows() const override;
  bool ShowsQ() const override;
  void EnableJiban() override;

 private:
  bool IsPsn() const;
  int PsnType() const;
};

// Dialog 1418: the unit net, with the spacings of its members.
class CHanSyousaiUtnDlg : public CHanSyousaiNijiBase {
 public:
  enum { IDD = 1418, IDC_SH = 5579, IDC_SV = 5580 };
  explicit CHanSyousaiUtnDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

 protected:
  bool CopyFirst() const override { return true; }

 private:
  void OnSpacing();
  double m_dSH = NO_VALUE;
  double m_dSV = NO_VALUE;
};

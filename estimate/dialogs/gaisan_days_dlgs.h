// The construction-days breakdown viewers of an estimate run: the days
// summary 4239 and one day table 4237 with drill-down, twins of the cost
// viewers; the scaffold quantity table 4218 serves both.
#pragma once

#include <vector>

#include "estimate/dialogs/gaisan_utiwake_dlgs.h"

// Dialog 4239 "施工日数(内訳)": the days summary per 10 m of construction.
class CGaisanSoukatuDaysDlg : public CDialog {
 public:
  enum { IDD = 4239 };
  explicit CGaisanSoukatuDaysDlg(CWnd* parent = nullptr);
  ~CGaisanSoukatuDaysDlg() override;
  void SetResPointer(CGaisanRes* res) { m_pRes = res; }
  // Runs the dialog; when it ends its own rows, the run's breakdown tables
  // and the run's record of the table to print go.
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  const CUtiwake& GetSoukatu() const { return m_Soukatu; }
  CString CopyText() const;

 private:
  void MakeSoukatu();
  void WriteRow(long row, const CKoujihiData& data);
  void OnRowButton(long row);
  void Report(UINT message);
  void OnErr();
  void ReleaseTables();

  CSpreadSheet60 m_grid;
  CGaisanRes* m_pRes = nullptr;
  CUtiwake m_Soukatu;
  bool m_bOpened = false;
};

// Dialog 4237 "施工日数(内訳)": one day table of the days summary.
class CGaisanTankaDaysDlg : public CGaisanTableViewerDlg {
 public:
  enum { IDD = 4237 };
  explicit CGaisanTankaDaysDlg(CWnd* parent = nullptr);
  CString CopyText() const override;

 private:
  void ShowTable() override;
  bool HasTable(const CKoujihiData& row) const override;
};

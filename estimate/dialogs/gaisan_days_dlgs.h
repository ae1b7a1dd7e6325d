// The construction-days breakdown viewers of an estimate run: the days
// summary 4239 and one day table 4237 with drill-down, twins of the cost
// viewers; the scaffold quantity table 4218 serves both.
#pragma once

#include <vector>

#include "estimate/dialogs/gaisan_utiwake_dlgs.h"

// Dialog 4239 "施工日数(内訳)": the days summary per 10 m of construction.
class CGaisanSoukatuDaysDlg : public CGaisanSoukatuViewerDlg {
 public:
  enum { IDD = 4239 };
  explicit CGaisanSoukatuDaysDlg(CWnd* parent = nullptr) : CGaisanSoukatuViewerDlg(IDD, parent) {}
  CString CopyText() const override;

 protected:
  void Rerun() override;
  void MakeSoukatu() override;
  bool HasErrors() const override;
  // The calendar-day rate.
  void ShowExtras() override;
  bool OpenTable(CKoujihiData& row) override;
  int ReportKind() const override;
  int ErrorMode() const override { return 1; }

 private:
  void WriteRow(long row, const CKoujihiData& data);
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

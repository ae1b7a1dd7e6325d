// The error list of an estimate run (dialog 4150 "概算工事費のエラー情報"):
// one row per raised error flag of the method estimate, in flag order, then
// the facing-works estimate's message. Mode 0 lists the cost errors, mode 1
// the construction-day errors. It edits nothing.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CGaisanBase;
class CGaisanHanBase;

class CGaisanErrDlg : public CDialog {
 public:
  enum { IDD = 4150 };
  enum { IDC_GRID = 2190 };

  explicit CGaisanErrDlg(CWnd* parent = nullptr);
  // The method estimate, the facing-works estimate (may be null) and the mode.
  void SetGaisanPointer(CGaisanBase* gaisan, CGaisanHanBase* han, int mode);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  // The messages the list shows, in order.
  static std::vector<CString> Messages(const CGaisanBase* gaisan, const CGaisanHanBase* han, int mode);

 private:
  CSpreadSheet60 m_grid;
  CGaisanBase* m_pGaisan = nullptr;
  CGaisanHanBase* m_pGaisanHan = nullptr;
  int m_nMode = 0;
};

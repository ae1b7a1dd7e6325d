// The details of one back-analysis result (dialog 11305 "詳細情報"): the
// assumed and reference safety factors, the decisive C and φ, the geometry
// of the slip circle or line, the slice sums and the C-φ values of the
// result. It only reads.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CCase;

class CStage1_GyakuSyousaiDlg : public CDialog {
 public:
  enum { IDD = 11305, IDC_GRID = 1161, ROWS = 25, COL_VALUE = 5 };
  explicit CStage1_GyakuSyousaiDlg(CWnd* parent = nullptr);
  // The result's position in the back-analysis list.
  void SetDataPtr(CCase* c, int index) {
    m_pCase = c;
    m_nIndex = index;
  }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void Put(long row, double v, int decimals);
  CCase* m_pCase = nullptr;
  int m_nIndex = 0;
  CSpreadSheet60 m_grid;
};

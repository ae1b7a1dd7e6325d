// The detailed information of one stability calculation (dialog 11158):
// Fs, Fsp and Pr, the back-calculated strength, the arc or straight-line
// geometry and the sums of the slices, for the normal (or temporary) and the
// earthquake case, of the specified slip surface or of one repeated-search
// result.
#pragma once

#include <functional>

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CCase;
class CSliceList;
class CSuberiLineInfo;

// The eight rows of a straight slip line from firstRow on: end x, y and
// inclination, the bend of two lines (x, y), the head (x, y; one line keeps
// its far crossing with the ground as its head) and the head inclination;
// put(row, value, unit rule) is called for the rows that have a value.
void PutSlipLineRows(const CSuberiLineInfo& info, long firstRow, const std::function<void(long, double, int)>& put);

class CStage1_SyousaiInfoDlg : public CDialog {
 public:
  enum { IDD = 11158, IDC_GRID = 1161, IDC_CLOSE = 11117 };
  // Value columns of the grid (after the four heading columns).
  enum { COL_NORMAL = 5, COL_QUAKE = 6, ROWS = 23 };
  static constexpr const char* kDash = "－      ";

  explicit CStage1_SyousaiInfoDlg(CWnd* parent = nullptr);
  // slip: -1 the specified slip surface, else the position of a result in
  // the stage-1 repeated-search list.
  void SetDataPtr(CCase* c, int slip) {
    m_pCase = c;
    m_nSlip = slip;
  }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void FillSitei();
  void FillRepeat();
  void SetValue(long col, long row, double v, int code);
  void HeadTemporary();
  // Rows 18-23: the sums of the slices, of the earthquake with quake.
  void WriteSums(long col, const CSliceList& list, bool quake);
  CCase* m_pCase = nullptr;
  int m_nSlip = -1;
  CSpreadSheet60 m_grid;
};

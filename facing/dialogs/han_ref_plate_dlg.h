// The width and shape of the bearing plate at a frame's member head, picked
// from five design models: the plain plate and four special head parts, each
// part pickable only when a member row of the facing range uses it.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "platform/core/no_value.h"

class CHanResultArray;

class CHanRefPlateDlg : public CDialog {
 public:
  enum { IDD = 1430, IDC_GRID = 5595 };
  static constexpr int kParts = 4;

  explicit CHanRefPlateDlg(CWnd* parent = nullptr);
  void SetData(CHanResultArray* array, int haniNo);
  // 0 square, 1 circular.
  int GetShape() const { return m_nShape; }
  double GetWidth() const { return m_dWidth; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  bool Pickable(long row) const { return row == 1 || (row >= 2 && row <= 5 && m_bParts[row - 2]); }

  CSpreadSheet60 m_grid;
  int m_nHaniNo = -1;
  CHanResultArray* m_pArray = nullptr;
  double m_dWidth = NO_VALUE;
  int m_nShape = 0;
  bool m_bParts[kParts] = {false, false, false, false};
};

// "配置位置の調整": where the drawing of a frame starts below the top of the
// placement range so that a ticked horizontal frame line lies on a ticked
// reinforcement of the facing range. "代入" returns the start position.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CHanResultArray;

class CHanHaitiTyouseiDlg : public CDialog {
 public:
  enum { IDD = 1440, IDC_LINES = 5232, IDC_MEMBERS = 5606, IDC_HARI = 5607 };

  explicit CHanHaitiTyouseiDlg(CWnd* parent = nullptr);
  // n + 1 frame lines spaced span apart, the first hariUe below the frame's top.
  void SetData(CHanResultArray* array, int range, int n, double span, double hariUe);
  double GetStartPos() const { return m_dStartPos; }
  int GetLine() const { return m_nLine; }
  int GetMember() const { return m_nMember; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  // Moves the single tick of the grid to the row; the choice follows.
  void Tick(CSpreadSheet60& g, long rows, long row, int* choice);

  CSpreadSheet60 m_lines;
  CSpreadSheet60 m_members;
  CHanResultArray* m_pArray = nullptr;
  int m_nRange = -1;
  int m_nLines = -1;
  double m_dSpan = NO_VALUE;
  double m_dHariUe = NO_VALUE;
  int m_nLine = -1;
  int m_nMember = -1;
  double m_dStartPos = 0.0;
};

// How the results of a repeated search are mapped on the drawing (dialog
// 11029): the value (minimum Fs or maximum Pr, normal or earthquake), the
// contour intervals, numbers and lines, line or paint display, and the
// colour gradation of five levels and colours for each value. Edits the key
// of one result engine; the key is written only by an OK whose levels pass.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/types.h"
#include "stage/dialogs/color_buttons.h"

class CRepKey;

class CStage1_ContourDlg : public CDialog {
 public:
  enum { IDD = 11029 };
  enum {
    IDC_NORMAL = 11208, IDC_QUAKE = 11209, IDC_FS_MIN = 11007, IDC_PR_MAX = 11008,
    IDC_FS_PITCH_LABEL = 11216, IDC_FS_PITCH = 11011, IDC_PR_PITCH_LABEL = 11217, IDC_PR_PITCH = 11012,
    IDC_PR_PITCH_UNIT = 11218, IDC_VALUES = 11210, IDC_LINES = 11211, IDC_LINE_MODE = 11737, IDC_PAINT_MODE = 11738,
    IDC_FS_LABEL = 11739, IDC_FS_BAR = 11735, IDC_FS_COLOR1 = 11728, IDC_FS_LEVEL1 = 11736, IDC_FS_LEVEL3 = 11278,
    IDC_FS_LEVEL5 = 11280, IDC_FS_EVEN = 11733, IDC_FS_RESET = 11734,
    IDC_PR_LABEL = 11740, IDC_PR_BAR = 11741, IDC_PR_COLOR1 = 11742, IDC_PR_LEVEL1 = 11277, IDC_PR_LEVEL3 = 11279,
    IDC_PR_LEVEL5 = 11281, IDC_PR_EVEN = 11747, IDC_PR_RESET = 11748,
  };

  explicit CStage1_ContourDlg(CWnd* parent = nullptr);
  void SetRepKey(CRepKey* key, int stage);
  // Nonzero for the results of a straight-line search: no contour-line options.
  void SetLineFlag(int line) { m_nLine = line; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;

  // Level 2 between levels 1 and 3, level 4 between 3 and 5; a level
  // without a value leaves its midpoints without one.
  static void FillMidLevels(double levels[5]);

 private:
  void EnableRule();
  void ReadLevels(int side);
  void WriteLevels(int side);
  void ResetColors(int side);
  CRepKey* m_pKey = nullptr;
  int m_nStage = 1;
  int m_nLine = 0;
  int m_nCase = 0;
  int m_nItem = 0;
  int m_bValues = 1;
  int m_bLines = 1;
  int m_nPaint = 1;
  double m_dLevel[2][5] = {};
  COLORREF m_color[2][5] = {};
  CSmoothColorBox m_bar[2];
  CColorButton m_buttons[2][5];
};

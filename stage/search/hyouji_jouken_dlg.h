// The display conditions of a repeated-search result list (dialog 11030):
// range filters on Fs before and after reinforcement, Pr, T and the depth
// (average layer thickness for straight lines), the two exclusions and
// which results of each mesh node are listed. Works on copies of the key's
// settings; the key changes only through GetRepKey after OK.
#pragma once

#include "platform/core/dialog.h"

class CRepKey;

class CStage1_HyoujiJoukenDlg : public CDialog {
 public:
  enum { IDD = 11030 };
  // Rows of the filters.
  enum { ROW_FS = 0, ROW_FS_AFTER = 1, ROW_PR = 2, ROW_T = 3, ROW_DEPTH = 4, ROWS = 5 };
  struct RowIds {
    int check, combo, lower, upper, left, name, right;
  };
  static const RowIds kRows[ROWS];
  enum { IDC_EXCL_OVERHANG = 11393, IDC_EXCL_ABNORMAL = 11859, IDC_SHOW_ALL = 11005, IDC_SHOW_MIN_FS = 11006,
         IDC_SHOW_MAX_PR = 11010, IDC_SHOW_BOTH = 11212, IDC_GROUP = 12066 };

  explicit CStage1_HyoujiJoukenDlg(CWnd* parent = nullptr);
  // Copies the key's settings for the stage (3: the after-reinforcement
  // row, else the restraining-force row).
  void SetRepKey(const CRepKey* key, int stage);
  // Writes the same settings back.
  void GetRepKey(CRepKey* key) const;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  void OnCheck(int row);
  void OnCombo(int row);
  void EnableRow(int row, bool enable);
  bool RowUsed(int row) const;
  int m_check[ROWS] = {};
  int m_op[ROWS] = {-1, -1, -1, -1, -1};
  double m_lower[ROWS];
  double m_upper[ROWS];
  int m_exclOverhang = 0;
  int m_exclAbnormal = 0;
  int m_showMode = -1;
  int m_stage = 1;
  int m_line = 0;
};

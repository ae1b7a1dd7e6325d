// The reference table of the allowable bearing capacity of the ground, two
// sources of ten rows each, kept in the frame database. Edit mode works on a
// copy written back by OK; pick mode hands the value of the active cell back
// ("代入"), doubled for the two net products that bear on two members.
#pragma once

#include "facing/products/han_db_waku.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "platform/core/no_value.h"

class CHanSijiryokuDlg : public CDialog {
 public:
  enum { IDD = 1005 };
  enum {
    IDC_EXPLAIN = 5356, IDC_NOTE = 5355, IDC_SOURCE = 5334, IDC_SOURCE_TEXT = 5335, IDC_GRID = 5004,
    IDC_RESET = 5001,
  };

  explicit CHanSijiryokuDlg(CWnd* parent = nullptr);
  void SetData(CHanDBWaku* db, BOOL select, int table);
  void SetNijiID(int id) { m_nNijiID = id; }
  // The chosen value times the factor; NO_VALUE when nothing was chosen.
  double GetSijiryoku() const { return m_dValue == NO_VALUE ? NO_VALUE : m_dValue * m_dFactor; }
  int GetTable() const { return m_nTable; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  void ApplySource();
  void LoadTable(int table);
  void SaveTable(int table);
  void OnSourceChange();
  void OnReset();
  void OnExplain();

  CSpreadSheet60 m_grid;
  CString m_strSource;
  CHanDBWaku* m_pDB = nullptr;
  CHanDBWaku m_DB;
  int m_nTable = 0;
  BOOL m_bSelect = FALSE;
  double m_dValue = NO_VALUE;
  int m_nNijiID = -1;
  double m_dFactor = 1.0;
};

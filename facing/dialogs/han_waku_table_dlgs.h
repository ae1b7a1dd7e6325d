// The design tables of the frame database: allowable stresses (1017),
// safety factors (1139), box-out pipes (1002) and deformed bars (1000). Each
// edits a working copy written back on OK; the first three also serve as
// pick lists ("代入") that never write the database.
#pragma once

#include "facing/products/han_db_waku.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "platform/core/no_value.h"

// Edits go to m_DB, a whole database held by value, so the caller's stays untouched until the copy
// is written back. SetData comes before the dialog opens, since m_pDB is null and pick mode off
// until then.
class CHanOuryokuDlg : public CDialog {
 public:
  // Control numbers need to be unique only within one dialog. IDC_GRID differs in each class here,
  // so use it through its own class.
  enum { IDD = 1017, IDC_SOURCE = 5334, IDC_CITATION = 5335, IDC_GRID = 5013, IDC_RESET = 5001 };
  explicit CHanOuryokuDlg(CWnd* parent = nullptr);
  void SetData(CHanDBWaku* db, BOOL select);
  void UpdateCtrlData(BOOL save);
  // The row chosen in pick mode (empty when none).
  const CDataOuryoku& GetSelect() const { return m_Select; }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  void ShowSource();
  void OnSourceChange();
  void OnReset();
  CSpreadSheet60 m_grid;
  // Not owned: no destructor here releases it, so the caller's database must outlive the dialog.
  CHanDBWaku* m_pDB = nullptr;
  CHanDBWaku m_DB;
  BOOL m_bSelect = FALSE;
  int m_nSource = 0;
  // Held by value, so the reference from GetSelect lasts only as long as the dialog object.
  CDataOuryoku m_Select;
};

class CHanAnzenDlg : public CDialog {
 public:
  enum { IDD = 1139, IDC_SOURCE = 5334, IDC_COMMENT_EDIT = 5283, IDC_COMMENT = 5284, IDC_GRID = 5265 };
  explicit CHanAnzenDlg(CWnd* parent = nullptr);
  void SetData(CHanDBWaku* db, BOOL select);
  void UpdateCtrlData(BOOL save);
  void OnEnterKey(CWnd* focus) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  // The chosen source's row after 代入.
  CDataAnzen m_Anzen;

 private:
  // Source 0 is locked even when editing, and pick mode locks every source. The initial source 1
  // without pick mode is editable.
  bool ReadOnly() const { return m_nSource == 0 || m_bSelect; }
  void ShowSource();
  void OnSourceChange();
  CSpreadSheet60 m_grid;
  CHanDBWaku* m_pDB = nullptr;
  CHanDBWaku m_DB;
  BOOL m_bSelect = FALSE;
  int m_nSource = 1;
};

class CHanHakonukiDlg : public CDialog {
 public:
  enum {
    IDD = 1002, IDC_VU = 5219, IDC_VP = 5220, IDC_VOID = 5221, IDC_GRID = 5002, IDC_NOTE = 5387, IDC_EXPLAIN = 5388,
    IDC_RESET = 5001, IDC_PICTURE = 1004,
  };
  explicit CHanHakonukiDlg(CWnd* parent = nullptr);
  void SetData(CHanDBWaku* db, BOOL kaisetu, BOOL select);
  void UpdateCtrlData(BOOL save);
  // NO_VALUE until an outer size has been set, so callers test for that before calculating with
  // it.
  double GetOuter() const { return m_dOuter; }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  void OnKind();
  void OnReset();
  CSpreadSheet60 m_grid;
  CHanDBWaku* m_pDB = nullptr;
  CHanDBWaku m_DB;
  BOOL m_bKaisetu = FALSE;
  BOOL m_bSelect = FALSE;
  int m_nKind = 0;
  double m_dOuter = NO_VALUE;
};

class CHanTekkinDlg : public CDialog {
 public:
  enum { IDD = 1000, IDC_GRID = 5000, IDC_RESET = 5001 };
  explicit CHanTekkinDlg(CWnd* parent = nullptr);
  // Stores only the pointer; m_DB is not filled here. There is no select flag, as this table has
  // no pick mode.
  void SetData(CHanDBWaku* db) { m_pDB = db; }
  void UpdateCtrlData(BOOL save);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  void OnReset();
  CSpreadSheet60 m_grid;
  CHanDBWaku* m_pDB = nullptr;
  CHanDBWaku m_DB;
};

// The editors of the sprayed-facing databases: sprayed facings (1197), the
// long-life reinforced soil (1428) and the Bask method (1441). Each shows one
// product table in a grid, switches tables with its combo, loads a database
// file, saves and closes, resets to the factory rows and shows the table's
// picture; the long-life and Bask editors also open the supplier contact and
// the cost breakdown. A load and a reset write the caller's database at
// once; "閉じる" drops what was typed since.
#pragma once

#include <vector>

#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

// What the three editors differ in.
struct SprayEditorTraits {
  struct Entry {
    const char* name;
    int table;
    int bitmap;
    UINT explanation;  // cost-breakdown dialog of the table (0 none)
  };
  UINT idd;
  int gridId, pictureId;
  std::vector<Entry> entries;
  int contactType;  // 0 no contact button
  const char* defaultFile;
  const char* ext;
  const char* filter;
  const char* resetQuestion;
};

class CHanSprayDbDlg : public CDialog {
 public:
  enum {
    IDC_PRODUCT = 5015, IDC_FILE_NAME = 2282, IDC_LOAD = 2033, IDC_GROUP = 5020, IDC_RESET = 5001, IDC_SAVE_CLOSE = 3,
    IDC_NOTE = 5019, IDC_CONTACT = 5222, IDC_EXPLAIN = 5602,
  };
  static constexpr const char* kEmptyFile = "ファイル内にデータが存在しません。このファイルは読み込めませんでした。";

  CHanSprayDbDlg(const SprayEditorTraits& traits, CWnd* parent);
  int CurrentTable() const { return m_nTable; }
  int CurrentBitmap() const;
  // The file the load and save dialogs propose.
  CString DefaultPath() const;
  const SprayEditorTraits& Traits() const { return m_traits; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Enter moves to the next control, or to the next cell in the grid; it
  // never closes the editor.
  void OnEnterKey(CWnd* focus) override;
  void OnOK() override {}
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 protected:
  virtual int RowCount(int table) const = 0;
  virtual void WriteRow(int table, int i, long r) = 0;
  // Reads one cell of grid row r into row i of the table.
  virtual void ReadCell(int table, int i, long col, long r) = 0;
  // The columns a cell change writes at once (name, thickness, costs).
  virtual long ImmediateCols() const = 0;
  virtual long Cols() const = 0;
  // The working copy: reading a file into a copy of it, writing it, and so on.
  virtual bool LoadInto(const CString& path) = 0;
  virtual void Save(const CString& path) = 0;
  virtual void ResetWorking() = 0;
  virtual void WriteBack() = 0;
  virtual CString& FileName() = 0;
  virtual CString& PathName() = 0;
  virtual const CString& SysPath() const = 0;
  CSpreadSheet60 m_grid;
  int m_nTable = 1;

 private:
  void FillGrid();
  void ReadGrid();
  void OnProduct();
  void OnLoad();
  void OnSaveClose();
  void OnReset();
  void OnContact();
  void OnExplain();
  const SprayEditorTraits& m_traits;
};

class CHanFukiDlg : public CHanSprayDbDlg {
 public:
  enum { IDD = 1197, IDC_GRID = 5320, IDC_PICTURE = 5319 };
  explicit CHanFukiDlg(CWnd* parent = nullptr);
  void SetData(CHanDBFuki* db, int table);

 protected:
  int RowCount(int table) const override;
  void WriteRow(int table, int i, long r) override;
  void ReadCell(int table, int i, long col, long r) override;
  long ImmediateCols() const override { return 4; }
  long Cols() const override { return 5; }
  bool LoadInto(const CString& path) override;
  void Save(const CString& path) override;
  void ResetWorking() override;
  void WriteBack() override;
  CString& FileName() override { return m_DB.m_strFileName; }
  CString& PathName() override { return m_DB.m_strPathName; }
  const CString& SysPath() const override { return m_DB.m_strSysPath; }

 private:
  CDataFuki* Table(int table, int& rows);
  CHanDBFuki* m_pDB = nullptr;
  CHanDBFuki m_DB;
};

// The long-life and Bask editors: rows of three costs and three daily rates.
class CHanCostRowsDlg : public CHanSprayDbDlg {
 public:
  using CHanSprayDbDlg::CHanSprayDbDlg;

 protected:
  virtual talverd::CostRow3* Row(int table, int i) = 0;
  virtual int AtusaDecimals() const = 0;
  void WriteRow(int table, int i, long r) override;
  void ReadCell(int table, int i, long col, long r) override;
  long ImmediateCols() const override { return 5; }
  long Cols() const override { return 8; }
};

class CHanCjmDlg : public CHanCostRowsDlg {
 public:
  enum { IDD = 1428, IDC_GRID = 5584, IDC_PICTURE = 5585 };
  explicit CHanCjmDlg(CWnd* parent = nullptr);
  void SetData(CHanDBCjm* db, int table);

 protected:
  int RowCount(int table) const override { return table == 2 ? 7 : 9; }
  talverd::CostRow3* Row(int table, int i) override;
  int AtusaDecimals() const override { return 0; }
  bool LoadInto(const CString& path) override;
  void Save(const CString& path) override;
  void ResetWorking() override;
  void WriteBack() override;
  CString& FileName() override { return m_DB.m_strFileName; }
  CString& PathName() override { return m_DB.m_strPathName; }
  const CString& SysPath() const override { return m_DB.m_strSysPath; }

 private:
  CHanDBCjm* m_pDB = nullptr;
  CHanDBCjm m_DB;
};

class CHanBaskDlg : public CHanCostRowsDlg {
 public:
  enum { IDD = 1441, IDC_GRID = 5611, IDC_PICTURE = 5612 };
  explicit CHanBaskDlg(CWnd* parent = nullptr);
  void SetData(CHanDBBask* db, int table);

 protected:
  int RowCount(int) const override { return 2; }
  talverd::CostRow3* Row(int table, int i) override;
  int AtusaDecimals() const override { return 1; }
  bool LoadInto(const CString& path) override;
  void Save(const CString& path) override;
  void ResetWorking() override;
  void WriteBack() override;
  CString& FileName() override { return m_DB.m_strFileName; }
  CString& PathName() override { return m_DB.m_strPathName; }
  const CString& SysPath() const override { return m_DB.m_strSysPath; }

 private:
  CHanDBBask* m_pDB = nullptr;
  CHanDBBask m_DB;
};

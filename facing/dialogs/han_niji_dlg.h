// The editor of the secondary-product database: one product at a time, its
// page above and its rows in the size table below, on a working copy that
// reaches the caller's database on "保存して閉じる" (with a file), after a
// file load and after a factory reset.
#pragma once

#include <array>
#include <memory>

#include "facing/products/han_db_niji.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CHanNijiPage;

class CHanNijiDlg : public CDialog {
 public:
  enum { IDD = 1022 };
  enum {
    IDC_PRODUCT = 5015, IDC_GRID = 5022, IDC_GRID_HAL = 5023, IDC_FILE_NAME = 2282, IDC_FRAME = 5197,
    IDC_NOTE = 5019, IDC_CONTACT = 5222, IDC_LOAD = 2033, IDC_RESET = 5001, IDC_SAVE_CLOSE = 3,
  };
  static constexpr int kEntries = 26;

  explicit CHanNijiDlg(CWnd* parent = nullptr);
  ~CHanNijiDlg() override;
  void SetData(CHanDBNiji* db, int product);
  void SelectLlhType(int type);
  void SelectPsnType(int type);
  int GetProduct() const { return m_nProduct; }
  // The combo position of a product (0 for one without an entry) and back.
  static int ProductEntry(int product);
  static int EntryProduct(int entry);
  CHanNijiPage* Page(int entry) { return m_pages[entry].get(); }
  CString DefaultPath() const;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  bool HasEntry() const;
  // The table rows the grid shows, in grid order.
  std::vector<CDataNiji*> ShownRows();
  void ShowProduct();
  void ReadBack();
  void OnProductChange();
  void OnCellChange(long col, long row);
  void OnLoad();
  void OnSaveClose();
  void OnReset();
  void OnContact();

  CHanDBNiji* m_pDB = nullptr;
  CHanDBNiji m_DB;
  int m_nProduct = 24;
  int m_nLlhType = 0;
  int m_nPsnType = 0;
  CSpreadSheet60 m_grid;
  CSpreadSheet60 m_gridHal;
  std::array<std::unique_ptr<CHanNijiPage>, kEntries> m_pages;
};

// The bearing area per reinforcing member from the secondary-product
// database: one product's sizes with their areas, the chosen row's area
// handed back on "代入" (halved for the LL product, whose areas are per two
// members).
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "platform/core/no_value.h"

class CHanDBNiji;

class CHanNijiRefZyuatuDlg : public CDialog {
 public:
  enum { IDD = 1207, IDC_PRODUCT = 5015, IDC_GRID = 5022, IDC_NOTE = 5284 };
  static constexpr int kEntries = 24;

  explicit CHanNijiRefZyuatuDlg(CWnd* parent = nullptr);
  void SetData(int kohoType, CHanDBNiji* db);
  double GetArea() const { return m_dArea; }
  int GetNijiID() const { return m_nNijiID; }
  // The product of a combo entry, and the entry of a product (0 for none).
  static int EntryProduct(int entry);
  static int ProductEntry(int productNo);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  void ShowProduct();
  void OnProductChange();

  CSpreadSheet60 m_grid;
  CHanDBNiji* m_pDB = nullptr;
  int m_nNijiID = 24;
  double m_dArea = NO_VALUE;
};

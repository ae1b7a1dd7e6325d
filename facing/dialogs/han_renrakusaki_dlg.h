// The contact card of a facing product's maker: product, firm, address,
// telephone, fax, web address and e-mail. A click on the web address opens
// it, a click on the e-mail address starts the mail program.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CHanRenrakusakiDlg : public CDialog {
 public:
  enum { IDD = 1100, IDC_GRID = 5223, IDC_URL_HINT = 5011, IDC_MAIL_HINT = 5012 };
  static constexpr int kFields = 7;

  explicit CHanRenrakusakiDlg(CWnd* parent = nullptr);
  // Family 1 with a secondary-product id 1-29, 6 the long-life reinforced
  // soil, 7 the Bask method; an entry not in the table leaves the card empty.
  void SetData(int type, int nijiId);
  const CString& Field(int i) const { return m_str[i]; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void OnCellClick(long col, long row);
  CSpreadSheet60 m_grid;
  CString m_str[kFields];
};

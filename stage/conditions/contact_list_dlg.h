// The suppliers of the member-spec pages: the bar suppliers (dialog 11514)
// and the special-part suppliers (11515). Each supplier takes two rows of the
// grid: name, telephone and web address, then address, fax and e-mail. A
// click on the link column opens the web address or starts a new mail.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CContactListBaseDlg : public CDialog {
 public:
  enum { IDC_GRID = 12023 };
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // The column of the web and mail addresses.
  virtual long LinkColumn() const = 0;
  // Whether a row holds the web address (else the e-mail address).
  virtual bool IsWebRow(long row) const = 0;
  // A click on a cell: only the link column acts.
  void OnCellClick(long col, long row);

 protected:
  CContactListBaseDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}
  CSpreadSheet60 m_grid;
};

class CContactListDlg : public CContactListBaseDlg {
 public:
  enum { IDD = 11514 };
  explicit CContactListDlg(CWnd* parent = nullptr) : CContactListBaseDlg(IDD, parent) {}
  long LinkColumn() const override { return 8; }
  // Odd rows up to row 16; from row 17 on (after the group of three rows) even rows.
  bool IsWebRow(long row) const override { return row <= 16 ? row % 2 == 1 : row % 2 == 0; }
};

class CContactList2Dlg : public CContactListBaseDlg {
 public:
  enum { IDD = 11515 };
  explicit CContactList2Dlg(CWnd* parent = nullptr) : CContactListBaseDlg(IDD, parent) {}
  long LinkColumn() const override { return 7; }
  bool IsWebRow(long row) const override { return row % 2 == 1; }
};

// The editor of the labour and machine-running prices (dialog 4089): the six
// labour day rates on page 4075 and the machine prices on pages 4199 to 4202,
// every grid row bound to its own price of the table.
#pragma once

#include "estimate/dialogs/tanka_editor.h"

// What one grid row shows and which price it holds: a labour grade (0-4 the
// table's labour rates, 5 the special operator) or a machine index.
struct TankaPriceRow {
  const char* name;
  const char* spec;  // nullptr on the labour page
  const char* unit;
  int index;
};

// A page of one price grid (control 2285).
class CTankaPricePage : public CTankaPageDlg {
 public:
  enum { IDC_GRID = 2285 };
  CTankaPricePage(UINT idd, CWnd* parent, bool labour);
  void TransferData(bool toTable) override;
  BOOL OnInitDialog() override;
  long PriceColumn() const { return m_labour ? 3 : 4; }

 private:
  bool m_labour;
};

class CTankaRoumuPage : public CTankaPricePage {
 public:
  enum { IDD = 4075 };
  explicit CTankaRoumuPage(CWnd* parent) : CTankaPricePage(IDD, parent, true) {}
};
class CTankaSakkouKikaiPage : public CTankaPricePage {
 public:
  enum { IDD = 4199 };
  explicit CTankaSakkouKikaiPage(CWnd* parent) : CTankaPricePage(IDD, parent, false) {}
};
class CTankaTyuunyuuKikaiPage : public CTankaPricePage {
 public:
  enum { IDD = 4200 };
  explicit CTankaTyuunyuuKikaiPage(CWnd* parent) : CTankaPricePage(IDD, parent, false) {}
};
class CTankaBackhowKikaiPage : public CTankaPricePage {
 public:
  enum { IDD = 4201 };
  explicit CTankaBackhowKikaiPage(CWnd* parent) : CTankaPricePage(IDD, parent, false) {}
};
class CTankaCraneKikaiPage : public CTankaPricePage {
 public:
  enum { IDD = 4202 };
  explicit CTankaCraneKikaiPage(CWnd* parent) : CTankaPricePage(IDD, parent, false) {}
};

class CTankaDlg : public CTankaEditorDlg {
 public:
  enum { IDD = 4089 };
  explicit CTankaDlg(CWnd* parent = nullptr);
};

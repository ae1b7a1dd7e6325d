// The cost breakdowns the long-life and Bask editors open with "解説": the
// Bask method (1442), the mortar-spray type (1438) and the vegetation type
// (1437) of the long-life reinforced soil. The tables are part of the
// templates; opening writes only their headings.
#pragma once

#include "facing/dialogs/han_explain_base.h"

class CHanKaisetuBaskDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1442, IDC_GRID_WASH = 5606, IDC_GRID_CRACK = 5605, IDC_GRID_BASE = 5604 };
  explicit CHanKaisetuBaskDlg(CWnd* parent = nullptr) : CHanExplainDlg(IDD, parent) {}
};

class CHanKaisetuCjmMortarDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1438, IDC_GRID_LAY = 5603, IDC_GRID_HEAD = 5556 };
  explicit CHanKaisetuCjmMortarDlg(CWnd* parent = nullptr) : CHanExplainDlg(IDD, parent) {}
};

class CHanKaisetuCjmSyokuseiDlg : public CHanExplainDlg {
 public:
  enum { IDD = 1437, IDC_GRID_LAY = 5603, IDC_GRID_HEAD = 5556 };
  explicit CHanKaisetuCjmSyokuseiDlg(CWnd* parent = nullptr) : CHanExplainDlg(IDD, parent) {}
};

// The editor of the drilling-tool wear prices (dialog 4167 "削孔ツールス損耗費"):
// six pages of item grids (name, specification, unit, price, every column
// open), each row bound to its own item of the table's tool-wear part; four
// lists carry a "選択" column whose one ticked row the estimates price.
#pragma once

#include "estimate/dialogs/tanka_editor.h"

// A page of tool-wear grids, described by a table per page.
class CTankaSonmouPage : public CTankaPageDlg {
 public:
  CTankaSonmouPage(UINT idd, CWnd* parent) : CTankaPageDlg(idd, parent) {}
  BOOL OnInitDialog() override;
  void TransferData(bool toTable) override;
};

class CTankaSonmouAnkaPage : public CTankaSonmouPage {
 public:
  enum { IDD = 4169, IDC_TANKAN = 2160, IDC_NIJUUKAN = 2161 };
  explicit CTankaSonmouAnkaPage(CWnd* parent) : CTankaSonmouPage(IDD, parent) {}
};
class CTankaSonmouSakuganPage : public CTankaSonmouPage {
 public:
  enum { IDD = 4129, IDC_BIT = 2149, IDC_ROD = 2155, IDC_SHANK = 2156 };
  explicit CTankaSonmouSakuganPage(CWnd* parent) : CTankaSonmouPage(IDD, parent) {}
};
class CTankaSonmouCrawlerPage : public CTankaSonmouPage {
 public:
  enum { IDD = 4131, IDC_ROD = 2157, IDC_STANDARD = 2158, IDC_SELF = 2159 };
  explicit CTankaSonmouCrawlerPage(CWnd* parent) : CTankaSonmouPage(IDD, parent) {}
};
class CTankaSonmouBoringLightPage : public CTankaSonmouPage {
 public:
  enum { IDD = 4133, IDC_TANKAN = 2158, IDC_NIJUUKAN = 2159 };
  explicit CTankaSonmouBoringLightPage(CWnd* parent) : CTankaSonmouPage(IDD, parent) {}
};
class CTankaSonmouRotaryPage : public CTankaSonmouPage {
 public:
  enum { IDD = 4135, IDC_TANKAN = 2160, IDC_NIJUUKAN = 2161 };
  explicit CTankaSonmouRotaryPage(CWnd* parent) : CTankaSonmouPage(IDD, parent) {}
};
class CTankaSonmouSoilNailsPage : public CTankaSonmouPage {
 public:
  enum { IDD = 4189, IDC_SOIL_NAIL = 2284, IDC_DUAL = 2232 };
  explicit CTankaSonmouSoilNailsPage(CWnd* parent) : CTankaSonmouPage(IDD, parent) {}
};

class CTankaSonmouDlg : public CTankaEditorDlg {
 public:
  enum { IDD = 4167 };
  explicit CTankaSonmouDlg(CWnd* parent = nullptr);
};

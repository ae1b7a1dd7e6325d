// The editor of the material prices (dialog 4168 "使用材料費"): the grout,
// grout-pipe, fuel and water prices on page 4126, and the twelve material
// lists of fifty items on six pages of two grids each (row n is item n-1 of
// its list, every column open). "材料説明図" opens the material pictures.
#pragma once

#include "estimate/dialogs/tanka_editor.h"

// Page 4126: the grouting consumables in numeric edits.
class CTankaZairyouTyuunyuuPage : public CTankaPageDlg {
 public:
  enum {
    IDD = 4126,
    IDC_TYUUNYUU_KIKAKU = 2030,
    IDC_TYUUNYUU_TANKA = 2027,
    IDC_PIPE_KIKAKU = 2031,
    IDC_PIPE_TANKA = 2032,
    IDC_PIPE_YOTYOU = 2036,
    IDC_NENRYOU = 2028,
    IDC_YOUSUI = 2034,
  };
  explicit CTankaZairyouTyuunyuuPage(CWnd* parent) : CTankaPageDlg(IDD, parent) {}
  BOOL OnInitDialog() override;
  void TransferData(bool toTable) override;
};

// A page of two material lists, the top and the bottom grid.
class CTankaZairyouListPage : public CTankaPageDlg {
 public:
  CTankaZairyouListPage(UINT idd, CWnd* parent) : CTankaPageDlg(idd, parent) {}
  BOOL OnInitDialog() override;
  void TransferData(bool toTable) override;
};

class CTankaZairyouRockBolt1Page : public CTankaZairyouListPage {
 public:
  enum { IDD = 4172, IDC_BIT = 2149, IDC_KAPPLER = 2150 };
  explicit CTankaZairyouRockBolt1Page(CWnd* parent) : CTankaZairyouListPage(IDD, parent) {}
};
class CTankaZairyouRockBolt2Page : public CTankaZairyouListPage {
 public:
  enum { IDD = 4173, IDC_SHEATH = 2141, IDC_SPACER = 2220 };
  explicit CTankaZairyouRockBolt2Page(CWnd* parent) : CTankaZairyouListPage(IDD, parent) {}
};
class CTankaZairyouSimetuke1Page : public CTankaZairyouListPage {
 public:
  enum { IDD = 4174, IDC_DAIZA = 2283, IDC_PLATE = 2153 };
  explicit CTankaZairyouSimetuke1Page(CWnd* parent) : CTankaZairyouListPage(IDD, parent) {}
};
class CTankaZairyouSimetuke2Page : public CTankaZairyouListPage {
 public:
  enum { IDD = 4117, IDC_BUHIN1 = 2144, IDC_BUHIN2 = 2231 };
  explicit CTankaZairyouSimetuke2Page(CWnd* parent) : CTankaZairyouListPage(IDD, parent) {}
};
class CTankaZairyouSimetuke3Page : public CTankaZairyouListPage {
 public:
  enum { IDD = 4175, IDC_BUHIN3 = 2145, IDC_NUT = 2151 };
  explicit CTankaZairyouSimetuke3Page(CWnd* parent) : CTankaZairyouListPage(IDD, parent) {}
};
class CTankaZairyouToubuSyoriPage : public CTankaZairyouListPage {
 public:
  enum { IDD = 4108, IDC_HEAD_CAP = 2142, IDC_BOUSEI = 2143 };
  explicit CTankaZairyouToubuSyoriPage(CWnd* parent) : CTankaZairyouListPage(IDD, parent) {}
};

class CTankaZairyouDlg : public CTankaEditorDlg {
 public:
  enum { IDD = 4168, IDC_PICTURES = 2213, IDC_BLANK_NOTE = 2166 };
  explicit CTankaZairyouDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
};

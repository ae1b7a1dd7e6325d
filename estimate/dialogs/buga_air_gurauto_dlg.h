// The editor of the AirGrout drill method's table (dialog 4180): working
// times, crew and tool wear, water and fuel, and the head treatment, head
// tightening and confirmation test pages.
#pragma once

#include "estimate/dialogs/buga_editor.h"

class CBugaAirGurautoSagyouPage : public CBugaPageDlg {
 public:
  enum { IDD = 4181 };
  enum {
    IDC_ROD_SET = 2068, IDC_SAKKOU = 2044, IDC_ROD_SETUZOKU = 2071, IDC_SAKKOU_WARIMASI = 2072,
    IDC_TYUUNYUU_WARIMASI = 2073, IDC_ROD_SETUDAN = 2074, IDC_SOUNYUU = 2075, IDC_TEKKIN_SETUZOKU = 2076,
    IDC_SENJOU = 2070,
  };
  explicit CBugaAirGurautoSagyouPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;
};

class CBugaAirGurautoRoumuPage : public CBugaPageDlg {
 public:
  enum { IDD = 4182, IDC_HENSEI = 2038, IDC_SYOUMOU = 2224 };
  explicit CBugaAirGurautoRoumuPage(CWnd* parent);
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaAirGurautoYousuiPage : public CBugaPageDlg {
 public:
  enum { IDD = 4183 };
  enum {
    IDC_SUIRYOU = 2225, IDC_SENJOU_YOUSUI = 2226, IDC_DRILL = 2227, IDC_COMP = 2182, IDC_GENE = 2228,
    IDC_ZATUHI = 2034, IDC_TOKKYO = 2071,
  };
  explicit CBugaAirGurautoYousuiPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;
};

// The three head-work pages share one layout: crew, output and sundries
// rate of their work (the test page adds the test counts).
class CBugaAirGurautoHeadPage : public CBugaPageDlg {
 public:
  enum { IDC_HENSEI = 2038, IDC_NOURITU = 2039, IDC_ZATUHI = 2034, IDC_MAX_RITU = 2390, IDC_MIN_HONSUU = 2036 };
  CBugaAirGurautoHeadPage(UINT idd, CWnd* parent) : CBugaPageDlg(idd, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
  // The crews by scaffold, the outputs by scaffold and the sundries rate of the page's work.
  struct HeadValues {
    int (*crew)[5];
    double* output;
    int* rate;
  };
  virtual HeadValues Values() = 0;
};

class CBugaAirGurautoSyoriPage : public CBugaAirGurautoHeadPage {
 public:
  enum { IDD = 4184 };
  explicit CBugaAirGurautoSyoriPage(CWnd* parent) : CBugaAirGurautoHeadPage(IDD, parent) {}

 protected:
  HeadValues Values() override;
};

class CBugaAirGurautoSimetukePage : public CBugaAirGurautoHeadPage {
 public:
  enum { IDD = 4185 };
  explicit CBugaAirGurautoSimetukePage(CWnd* parent) : CBugaAirGurautoHeadPage(IDD, parent) {}

 protected:
  HeadValues Values() override;
};

class CBugaAirGurautoSikenPage : public CBugaAirGurautoHeadPage {
 public:
  enum { IDD = 4186 };
  explicit CBugaAirGurautoSikenPage(CWnd* parent) : CBugaAirGurautoHeadPage(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  HeadValues Values() override;
};

class CBugaAirGurautoDlg : public CBugaEditorDlg {
 public:
  enum { IDD = 4180, IDC_FRAME = 2230 };
  explicit CBugaAirGurautoDlg(CWnd* parent = nullptr);
};

// The editor of the SP soil-nail method's table (dialog 4190): crews and
// machine running, drilling, grouting, head treatment and the tests,
// relocation and scaffold on five pages.
#pragma once

#include "estimate/dialogs/buga_editor.h"

class CBugaSoilNailsHenseiPage : public CBugaPageDlg {
 public:
  enum { IDD = 4191 };
  enum {
    IDC_HENSEI = 2038, IDC_GENE_NENRYOU = 2034, IDC_GENE_CHINRYOU = 2389, IDC_GENE_ZATUHI = 2046,
    IDC_COMP_NENRYOU = 2031, IDC_COMP_CHINRYOU = 2033, IDC_COMP_ZATUHI = 2045, IDC_BH_UNTENSYU = 2047,
    IDC_BH_NENRYOU = 2177, IDC_BH_CHINRYOU = 2237, IDC_BH_ZATUHI = 2238,
  };
  explicit CBugaSoilNailsHenseiPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaSoilNailsSakkouPage : public CBugaPageDlg {
 public:
  enum { IDD = 4192, IDC_NOURITU = 2239, IDC_SONMOU = 2224, IDC_ZATUHI = 2034 };
  explicit CBugaSoilNailsSakkouPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaSoilNailsTyuunyuuPage : public CBugaPageDlg {
 public:
  enum { IDD = 4193 };
  enum {
    IDC_HENSEI = 2381, IDC_NOURITU = 2039, IDC_WARIMASI_OI = 2240, IDC_WARIMASI_NIJUU = 2241, IDC_ZATUHI = 2242,
    IDC_ZATUHI_ZENTYOU = 2392, IDC_WEDGE = 2304, IDC_WEDGE_ZATUHI = 2305, IDC_WEDGE_NOURITU = 2306,
  };
  explicit CBugaSoilNailsTyuunyuuPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaSoilNailsSyoriPage : public CBugaPageDlg {
 public:
  enum { IDD = 4194 };
  enum { IDC_SIMETUKE = 2032, IDC_SIMETUKE_ZATUHI = 2244, IDC_SYORI = 2385, IDC_SYORI_ZATUHI = 2055, IDC_NOURITU = 2039 };
  explicit CBugaSoilNailsSyoriPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaSoilNailsSikenPage : public CBugaPageDlg {
 public:
  enum { IDD = 4195 };
  enum {
    IDC_HENSEI = 2382, IDC_NOURITU = 2347, IDC_MAX_RITU = 2206, IDC_MIN_HONSUU = 2071, IDC_ZATUHI = 2034,
    IDC_ISETU = 2030, IDC_ISETU_NOURITU = 2393, IDC_ASIBA = 2134, IDC_ASIBA_NOURITU = 2135,
  };
  explicit CBugaSoilNailsSikenPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaSoilNailsDlg : public CBugaEditorDlg {
 public:
  enum { IDD = 4190, IDC_FRAME = 2245 };
  explicit CBugaSoilNailsDlg(CWnd* parent = nullptr);
};

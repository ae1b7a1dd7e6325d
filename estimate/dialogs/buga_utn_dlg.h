// The editor of the unit-net method's table (dialog 4212): the unit prices on
// page 4241 "工事費" and the daily outputs on page 4243 "施工量", each control
// of the second in the place of the price it belongs to.
#pragma once

#include "estimate/dialogs/buga_editor.h"

class CBugaUtnKoujihiPage : public CBugaPageDlg {
 public:
  enum { IDD = 4241 };
  enum {
    IDC_SAKKOU = 2239, IDC_SOUNYUU = 2026, IDC_TYUUNYUU = 2381, IDC_SIMETUKE = 2032, IDC_SIJO = 2316,
    IDC_ZAIRYOU = 2042, IDC_ISETU = 2135, IDC_NET = 2030, IDC_SIATUBAN = 2039, IDC_SIKEN = 2382, IDC_ASIBA = 2134,
    IDC_ZATUHI = 2034,
  };
  explicit CBugaUtnKoujihiPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaUtnSekouryouPage : public CBugaPageDlg {
 public:
  enum { IDD = 4243 };
  enum {
    IDC_SAKKOU = 2349, IDC_SOUNYUU = 2350, IDC_TYUUNYUU = 2351, IDC_SIMETUKE = 2352, IDC_SIJO = 2353,
    IDC_ISETU = 2354, IDC_NET = 2355, IDC_SIATUBAN = 2356, IDC_SIKEN = 2347, IDC_ASIBA = 2135,
  };
  explicit CBugaUtnSekouryouPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaUtnDlg : public CBugaEditorDlg {
 public:
  enum { IDD = 4212, IDC_FRAME = 2348, IDC_NOTE1 = 2166, IDC_NOTE2 = 2167, IDC_NOTE3 = 2168 };
  explicit CBugaUtnDlg(CWnd* parent = nullptr);
};

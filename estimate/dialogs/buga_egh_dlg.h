// The editor of the Eagle Hold method's table (dialog 4296): the unit prices
// on page 4298 "工事費" and the daily outputs on page 4299 "施工量", each
// control of the second in the place of the price it belongs to.
#pragma once

#include "estimate/dialogs/buga_editor.h"

class CBugaEghKoujihiPage : public CBugaPageDlg {
 public:
  enum { IDD = 4298 };
  enum {
    IDC_SELF = 2376, IDC_OTHER = 2375, IDC_SOUNYUU = 2026, IDC_ISETU = 2363, IDC_TYUUNYUU = 2381, IDC_SIMETUKE = 2032,
    IDC_SIKEN = 2382, IDC_WARITUKE = 2389, IDC_SIATUBAN = 2390, IDC_NORIMEN = 2030, IDC_ASIBA = 2134,
  };
  explicit CBugaEghKoujihiPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaEghSekouryouPage : public CBugaPageDlg {
 public:
  enum { IDD = 4299 };
  enum {
    IDC_SELF = 2392, IDC_OTHER = 2393, IDC_SOUNYUU = 2350, IDC_ISETU = 2371, IDC_TYUUNYUU = 2351, IDC_SIMETUKE = 2352,
    IDC_SIKEN = 2347, IDC_WARITUKE = 2394, IDC_SIATUBAN = 2395, IDC_NORIMEN = 2355, IDC_ASIBA = 2135,
  };
  explicit CBugaEghSekouryouPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaEghDlg : public CBugaEditorDlg {
 public:
  enum { IDD = 4296, IDC_FRAME = 2396, IDC_NOTE1 = 2166, IDC_NOTE2 = 2167, IDC_NOTE3 = 2168 };
  explicit CBugaEghDlg(CWnd* parent = nullptr);
};

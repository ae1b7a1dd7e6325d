// The editor of the ES net method's table (dialog 4247): the unit prices on
// page 4249 "工事費" and the daily outputs on page 4251 "施工量", each control
// of the second in the place of the price it belongs to.
#pragma once

#include "estimate/dialogs/buga_editor.h"

class CBugaEsnKoujihiPage : public CBugaPageDlg {
 public:
  enum { IDD = 4249 };
  enum {
    IDC_SELF = 2376, IDC_OTHER = 2375, IDC_SOUNYUU = 2384, IDC_ISETU = 2363, IDC_TYUUNYUU = 2381, IDC_SINDASI = 2383,
    IDC_CABLE = 2380, IDC_SIKEN = 2382, IDC_PLATE = 2387, IDC_ASIBA = 2134,
  };
  explicit CBugaEsnKoujihiPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaEsnSekouryouPage : public CBugaPageDlg {
 public:
  enum { IDD = 4251 };
  enum {
    IDC_SELF = 2377, IDC_OTHER = 2378, IDC_SOUNYUU = 2368, IDC_ISETU = 2371, IDC_TYUUNYUU = 2351, IDC_SINDASI = 2367,
    IDC_CABLE = 2369, IDC_SIKEN = 2347, IDC_PLATE = 2370, IDC_ASIBA = 2135,
  };
  explicit CBugaEsnSekouryouPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaEsnDlg : public CBugaEditorDlg {
 public:
  enum { IDD = 4247, IDC_FRAME = 2374, IDC_NOTE1 = 2166, IDC_NOTE2 = 2167 };
  explicit CBugaEsnDlg(CWnd* parent = nullptr);
};

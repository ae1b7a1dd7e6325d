// The editor of the ministry civil-works standard's table (dialog 4012):
// crew and machine running, drilling, drilling tool wear and the other work
// types on four pages.
#pragma once

#include "estimate/dialogs/buga_editor.h"

// Has no InitPage, unlike the other three pages: its one grid needs no soil headings or tints
// beyond its design.
class CBugaKensetusyouHenseiPage : public CBugaPageDlg {
 public:
  enum { IDD = 4014 };
  enum {
    IDC_HENSEI = 2038, IDC_DRIFTER = 2042, IDC_DRIFTER_ZATUHI = 2043, IDC_COMP_NENRYOU = 2031,
    IDC_COMP_CHINRYOU = 2033, IDC_COMP_ZATUHI = 2045, IDC_BORING = 2032, IDC_BORING_ZATUHI = 2047,
  };
  explicit CBugaKensetusyouHenseiPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  // With toTable true the controls are read into the table, with false they are filled from it.
  void TransferData(bool toTable) override;
};

class CBugaKensetusyouSakkouPage : public CBugaPageDlg {
 public:
  // Ids need to be unique only within a page: 2026 is the crawler grid here and the bar insertion
  // grid on page 4017.
  enum { IDD = 4015, IDC_CRANE = 2024, IDC_SKID = 2039, IDC_CRAWLER = 2026, IDC_ZATUHI = 2027 };
  explicit CBugaKensetusyouSakkouPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaKensetusyouSonmouPage : public CBugaPageDlg {
 public:
  // Both grids have five soil columns, but five rows in the first and eight in the second.
  enum { IDD = 4016, IDC_TANKAN = 2056, IDC_NIJUUKAN = 2057 };
  explicit CBugaKensetusyouSonmouPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaKensetusyouKousyuPage : public CBugaPageDlg {
 public:
  enum { IDD = 4017 };
  enum {
    IDC_SOUNYUU = 2026, IDC_SOUNYUU_ZATUHI = 2053, IDC_TYUUNYUU = 2027, IDC_HOSEI = 2037, IDC_TYUUNYUU_ZATUHI = 2054,
    IDC_SYORI = 2028, IDC_SYORI_ZATUHI = 2055, IDC_ISETU = 2041, IDC_ISETU_ZATUHI = 2058, IDC_ASIBA = 2134,
    IDC_ZENTAI_ZATUHI = 2034,
  };
  explicit CBugaKensetusyouKousyuPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaKensetusyouDlg : public CBugaEditorDlg {
 public:
  // 2055 is also a sundry rate field on page 4017, so look the frame up in the host, not in a
  // page.
  enum { IDD = 4012, IDC_FRAME = 2055 };
  explicit CBugaKensetusyouDlg(CWnd* parent = nullptr);
};

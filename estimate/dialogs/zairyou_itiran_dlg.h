// The material list (dialog 4171 "材料一覧"): a picker over one of the twelve
// material lists of the unit-price table, shown read-only. 決定 (and Enter)
// takes the item of the active row, 未使用 takes no material, ｷｬﾝｾﾙ nothing.
#pragma once

#include "platform/core/dialog.h"

class CTanka;

class CZairyouItiranDlg : public CDialog {
 public:
  enum { IDD = 4171, IDC_GRID = 2219, IDC_KETTEI = 2213, IDC_MISIYOU = 2214 };
  explicit CZairyouItiranDlg(CWnd* parent = nullptr);
  // The table, the kind of material (1-12, in the order the steel and parts
  // editors present them) and the row to highlight (1-based; 0 or less none).
  void SetZairyouList(CTanka* tanka, int kind, int select);
  // After OK: the 0-based index of the chosen item, or -1 for no material.
  int GetSelectNo() const { return m_nSelect; }
  BOOL OnInitDialog() override;
  // Enter chooses the active row, as 決定 does.
  void OnOK() override { OnKettei(); }
  // The list a kind shows (-1 for a kind outside 1-12) and its caption.
  static int ListOfKind(int kind);

 private:
  void OnKettei();
  void OnMisiyou();
  CTanka* m_pTanka = nullptr;
  int m_nKind = 0;
  int m_nSelect = 0;
};

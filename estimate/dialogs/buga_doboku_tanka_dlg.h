// The editor of the civil-works standard unit prices (dialog 4010): a host
// without tabs holding every price of the table.
#pragma once

#include "estimate/dialogs/buga_editor.h"

class CBugaDobokuTanka;

class CBugaDobokuTankaDlg : public CBugaEditorDlg {
 public:
  enum { IDD = 4010 };
  enum {
    IDC_CRANE = 2024, IDC_BORING = 2025, IDC_SOUNYUU = 2026, IDC_TYUUNYUU = 2027, IDC_TYUUNYUU_UNIT = 2029,
    IDC_HOSEI = 2037, IDC_SYORI = 2028, IDC_ISETU = 2041, IDC_ISETU_NOURITU = 2388, IDC_ASIBA = 2134,
    IDC_ASIBA_UNIT = 2032, IDC_ZATUHI = 2034,
  };
  explicit CBugaDobokuTankaDlg(CWnd* parent = nullptr);

 protected:
  void InitHost() override;
  void TransferOwn(bool toTable) override;
};

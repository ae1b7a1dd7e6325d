// The editor of the market unit prices (dialog 4203): a host without tabs
// with the bar-insertion grid and the fields of moves, scaffold, grout
// correction and miscellaneous costs.
#pragma once

#include "estimate/dialogs/buga_editor.h"

class CBugaSijoTankaDlg : public CBugaEditorDlg {
 public:
  enum { IDD = 4203 };
  enum {
    IDC_GRID = 2286, IDC_JOUGE = 2041, IDC_JOUGE_NOURITU = 2393, IDC_ASIBA = 2134, IDC_ASIBA_NOURITU = 2135,
    IDC_HOSEI = 2037, IDC_ZATUHI = 2034, IDC_ASIBA_UNIT = 2251, IDC_ASIBA_NOURITU_UNIT = 2253,
  };
  enum { COL_PRICE = 7, COL_OUTPUT = 9 };
  explicit CBugaSijoTankaDlg(CWnd* parent = nullptr);

 protected:
  void InitHost() override;
  void TransferOwn(bool toTable) override;

 private:
  // Delete: the price or output cells of the selected block's rows.
  void EmptySelectedCells();
};

// The editor of the non-frame method's table (dialog 4215): a host without
// tabs holding its fifty prices and rate.
#pragma once

#include "estimate/dialogs/buga_editor.h"

class CBugaNnfDlg : public CBugaEditorDlg {
 public:
  enum { IDD = 4215 };
  enum {
    IDC_TANKAN = 2386, IDC_NIJUUKAN = 2050, IDC_SOUNYUU = 2343, IDC_SOUNYUU_NIJUU = 2027, IDC_JISENKOU = 2376,
    IDC_SEISOU = 2341, IDC_TYUUNYUU = 2381, IDC_SIKEN = 2382, IDC_ISETU = 2030, IDC_ICHIGIME = 2342,
    IDC_SIATUBAN = 2340, IDC_RENKETU = 2339, IDC_ASIBA = 2134, IDC_ZATUHI = 2034,
    IDC_NOTE1 = 2166, IDC_NOTE2 = 2167, IDC_NOTE3 = 2168,
  };
  explicit CBugaNnfDlg(CWnd* parent = nullptr);

 protected:
  void InitHost() override;
  void TransferOwn(bool toTable) override;
};

// The result page 1085 of the secondary products (all but the GTF plate and
// the HALU panel): count, specification, product size, area or net
// intersections, allowable load and, by kind, the in-between collapse or the
// ground bearing; the headings follow the facing kind.
#pragma once

#include "facing/dialogs/han_result_pages.h"
#include "platform/core/arrays.h"

class CHanResultNijiDlg : public CHanResultPage {
 public:
  enum { IDD = 1085, IDC_GRID = 5206, IDC_TO = 5207, IDC_NO = 5208 };
  explicit CHanResultNijiDlg(CWnd* owner = nullptr);

 protected:
  void BeforeRows() override;
  void FillRow(long row, CHanResult* result) override;

 private:
  void HideColumn(long col);
  int m_nKind = -1;
  CUIntArray m_aS;  // SERAC: members per range at 1.8 m (S type)
  CUIntArray m_aD;  // and at 0.9 m (D type)
};

// The choice of the facing range whose details a stage report prints
// "印刷するのり面工範囲の選択": the result page of the facing kind with caller
// code 5; OK stores the chosen range in the array, Cancel stores -1.
#pragma once

#include <array>
#include <memory>

#include "platform/core/dialog.h"

class CHanJouken;
class CHanResultArray;
class CHanResultPage;

class CHanResultPrintDlg : public CDialog {
 public:
  enum { IDD = 1090, IDC_FRAME = 5018 };
  // The page kinds of the frame and secondary-product pages; every other
  // facing (sprayed, long-life soil, Bask) uses the sprayed page, kind 2.
  static int PageKindOf(const CHanJouken& jouken);

  explicit CHanResultPrintDlg(CWnd* parent = nullptr);
  ~CHanResultPrintDlg() override;
  void SetData(CHanJouken* jouken, CHanResultArray* array);
  void SelectHani(int row);
  CHanResultPage* Page() const;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  bool CanChoose(int row) const;

  int m_nPageKind = 2;
  CHanResultArray* m_pArray = nullptr;
  int m_nSelect = -1;
  CHanJouken* m_pJouken = nullptr;
  std::array<std::unique_ptr<CHanResultPage>, 9> m_pages;
};

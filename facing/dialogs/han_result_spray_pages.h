// The result pages of the facings without a check per range: sprayed
// facings (1199), long-life reinforced soil (1423) and the Bask method
// (1443). Each range shows its member count, product name and sprayed slope
// length; there is no judgement and no Td button.
#pragma once

#include "facing/dialogs/han_result_pages.h"

class CHanResultSprayPage : public CHanResultPage {
 protected:
  using CHanResultPage::CHanResultPage;
  void FillRow(long row, CHanResult* result) override;
};

class CHanResultFukiDlg : public CHanResultSprayPage {
 public:
  enum { IDD = 1199, IDC_GRID = 5323, IDC_TO = 5324, IDC_NO = 5325 };
  explicit CHanResultFukiDlg(CWnd* owner = nullptr);
};

class CHanResultCjmDlg : public CHanResultSprayPage {
 public:
  enum { IDD = 1423, IDC_GRID = 5598, IDC_TO = 5599, IDC_NO = 5600 };
  explicit CHanResultCjmDlg(CWnd* owner = nullptr);
};

class CHanResultBaskDlg : public CHanResultSprayPage {
 public:
  enum { IDD = 1443, IDC_GRID = 5614, IDC_TO = 5599, IDC_NO = 5600, IDC_CONTACT = 5615, IDC_DETAILS = 5616 };
  // The method's information page opened by "詳細はこちら".
  static constexpr const char* kInfoAddress = "";
  explicit CHanResultBaskDlg(CWnd* owner = nullptr);

 private:
  void OnDetails();
};

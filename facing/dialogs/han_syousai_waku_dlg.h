// "のり面工の詳細設計" of a cast-frame range: the section, the bearing and
// ground checks and the bar results on three tabs over the range's result,
// edited in place. OK recomputes the range with the values on the pages;
// Cancel puts back the result as it was.
#pragma once

#include <memory>

#include "facing/check/han_result_waku.h"
#include "facing/dialogs/han_syousai_edit.h"
#include "platform/core/dialog.h"

class CHanResultArray;
class CHanSyousaiWakuBarPage;
class CHanSyousaiWakuDanmenDlg;
class CHanSyousaiWakuSiatuDlg;

class CHanSyousaiWakuDlg : public CDialog {
 public:
  enum { IDD = 1074 };
  enum { IDC_TAB = 5050, IDC_FRAME = 5018 };

  explicit CHanSyousaiWakuDlg(CWnd* parent = nullptr);
  ~CHanSyousaiWakuDlg() override;
  // Range rangeIndex of the array: the backup, Td, the pages.
  void SetData(CHanResultArray* array, int rangeIndex);

  CHanSyousaiWakuDanmenDlg* DanmenPage() const { return m_pDanmen.get(); }
  CHanSyousaiWakuSiatuDlg* SiatuPage() const { return m_pSiatu.get(); }
  CHanSyousaiWakuBarPage* BarPage() const { return m_pBars.get(); }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void ShowPage(int tab);
  void OnSelchange();

  CHanSyousaiBackup<CHanResultWaku> m_backup;
  CHanResultWaku* m_pResult = nullptr;
  double m_dTd = NO_VALUE;
  bool m_bSeinou = false;
  bool m_bNoMember = false;
  std::unique_ptr<CHanSyousaiWakuDanmenDlg> m_pDanmen;
  std::unique_ptr<CHanSyousaiWakuSiatuDlg> m_pSiatu;
  std::unique_ptr<CHanSyousaiWakuBarPage> m_pBars;
};

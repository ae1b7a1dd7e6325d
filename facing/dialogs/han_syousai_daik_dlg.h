// "のり面工の詳細設計" of a trapezoid-frame range: the section, the bearing
// and ground checks and the bar results on three tabs over the range's
// result, edited in place. OK recomputes the range with the values on the
// pages; Cancel puts back the result as it was.
#pragma once

#include <memory>

#include "facing/check/han_result_daik.h"
#include "facing/dialogs/han_syousai_edit.h"
#include "platform/core/dialog.h"

class CHanResultArray;
class CHanSyousaiDaikBarPage;
class CHanSyousaiDaikDanmenDlg;
class CHanSyousaiDaikSiatuDlg;

class CHanSyousaiDaikDlg : public CDialog {
 public:
  enum { IDD = 1228 };
  enum { IDC_TAB = 5050, IDC_FRAME = 5018 };

  explicit CHanSyousaiDaikDlg(CWnd* parent = nullptr);
  ~CHanSyousaiDaikDlg() override;
  void SetData(CHanResultArray* array, int rangeIndex);
  CHanSyousaiDaikDanmenDlg* DanmenPage() const { return m_pDanmen.get(); }
  CHanSyousaiDaikSiatuDlg* SiatuPage() const { return m_pSiatu.get(); }
  CHanSyousaiDaikBarPage* BarPage() const { return m_pBars.get(); }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void ShowPage(int tab);

  CHanSyousaiBackup<CHanResultDaik> m_backup;
  CHanResultDaik* m_pResult = nullptr;
  double m_dTd = NO_VALUE;
  bool m_bNoMember = false;
  std::unique_ptr<CHanSyousaiDaikDanmenDlg> m_pDanmen;
  std::unique_ptr<CHanSyousaiDaikSiatuDlg> m_pSiatu;
  std::unique_ptr<CHanSyousaiDaikBarPage> m_pBars;
};

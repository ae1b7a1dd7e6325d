// "のり面工の詳細設計" of a trapezoid-frame range: the section, the bearing
// and ground checks and the bar results on three tabs over the range's
// result, edited in place. OK recomputes the range with the values on the
// pages; Cancel puts back the result as it was.
#pragma once

#include <memory>

#include "facing/check/han_result_daik.h"
#include "facing/dialogs/han_syousai_edit.h"
#include "facing/dialogs/han_syousai_frame_host.h"

class CHanResultArray;
class CHanSyousaiDaikBarPage;
class CHanSyousaiDaikDanmenDlg;
class CHanSyousaiDaikSiatuDlg;

class CHanSyousaiDaikDlg
    : public CHanSyousaiFrameHost<CHanSyousaiDaikDanmenDlg, CHanSyousaiDaikSiatuDlg, CHanSyousaiDaikBarPage> {
 public:
  enum { IDD = 1228 };

  explicit CHanSyousaiDaikDlg(CWnd* parent = nullptr);
  ~CHanSyousaiDaikDlg() override;
  void SetData(CHanResultArray* array, int rangeIndex);
  void OnOK() override;
  void OnCancel() override;

 private:
  CHanSyousaiBackup<CHanResultDaik> m_backup;
  CHanResultDaik* m_pResult = nullptr;
  double m_dTd = NO_VALUE;
};

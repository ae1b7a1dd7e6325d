// "のり面工の詳細設計" of a cast-frame range: the section, the bearing and
// ground checks and the bar results on three tabs over the range's result,
// edited in place. OK recomputes the range with the values on the pages;
// Cancel puts back the result as it was.
#pragma once

#include <memory>

#include "facing/check/han_result_waku.h"
#include "facing/dialogs/han_syousai_edit.h"
#include "facing/dialogs/han_syousai_frame_host.h"

class CHanResultArray;
class CHanSyousaiWakuBarPage;
class CHanSyousaiWakuDanmenDlg;
class CHanSyousaiWakuSiatuDlg;

class CHanSyousaiWakuDlg
    : public CHanSyousaiFrameHost<CHanSyousaiWakuDanmenDlg, CHanSyousaiWakuSiatuDlg, CHanSyousaiWakuBarPage> {
 public:
  enum { IDD = 1074 };

  explicit CHanSyousaiWakuDlg(CWnd* parent = nullptr);
  ~CHanSyousaiWakuDlg() override;
  // Range rangeIndex of the array: the backup, Td, the pages.
  void SetData(CHanResultArray* array, int rangeIndex);

  void OnOK() override;
  void OnCancel() override;

 private:
  CHanSyousaiBackup<CHanResultWaku> m_backup;
  CHanResultWaku* m_pResult = nullptr;
  double m_dTd = NO_VALUE;
  bool m_bSeinou = false;
};

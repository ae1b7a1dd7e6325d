// "のり面工の詳細設計" of a GTF pressure-plate range: the GT frame's layout,
// the ground check and the plate on the first tab, the range's own
// in-between collapse conditions on the other two. OK recomputes the range;
// Cancel puts back the result (conditions included) as it was.
#pragma once

#include <memory>

#include "facing/check/han_result_niji.h"
#include "facing/dialogs/han_frame_page.h"
#include "facing/dialogs/han_syousai_edit.h"
#include "facing/dialogs/han_syousai_plate_page.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CHanResultArray;
class CHanTikei;
class CHanJoukenGtfNakanuke1Dlg;
class CHanJoukenGtfNakanuke2Dlg;

// Page 1377 "ＧＴＦ受圧板".
class CHanSyousaiGtfZyuatuDlg : public CHanSyousaiPlatePage {
 public:
  enum { IDD = 1377 };
  enum {
    IDC_LN = 5108, IDC_LX = 5100, IDC_LY = 5101, IDC_LA = 5103, IDC_LB = 5104,
    IDC_TOTAL = 5217, IDC_JIBAN = 5185, IDC_QA_L = 5105, IDC_QA = 5099, IDC_QA_UNIT = 5184, IDC_REF_QA = 5065,
    IDC_DRAW = 5102, IDC_ADJUST = 5219,
  };
  explicit CHanSyousaiGtfZyuatuDlg(CWnd* parent = nullptr);
  void SetData(CHanResultArray* array, int range, CHanResultNiji* result, double Td);
  void UpdateCtrlData(BOOL save);
  void Fill() override;

  BOOL OnInitDialog() override;

 private:
  void OnLayout();
  void EnableJiban();

  CHanResultArray* m_pArray = nullptr;
  int m_nRange = -1;
};

class CHanSyousaiGtfDlg : public CDialog {
 public:
  enum { IDD = 1376, IDC_TAB = 5050, IDC_FRAME = 5018, IDC_PRINT = 5576, IDC_WORD = 5172 };
  explicit CHanSyousaiGtfDlg(CWnd* parent = nullptr);
  ~CHanSyousaiGtfDlg() override;
  void SetData(CHanResultArray* array, int rangeIndex, CHanTikei* tikei);
  CHanSyousaiGtfZyuatuDlg* ZyuatuPage() const { return m_pZyuatu.get(); }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  CDialog* PageAt(int tab) const;
  void UpdatePage(int tab, BOOL save);
  void OnSelchange();
  // The current page saved and the range recomputed, the candidates kept.
  void Recompute();
  void OnOutput(UINT message);

  CHanSyousaiBackup<CHanResultNiji> m_backup;
  CHanResultNiji* m_pResult = nullptr;
  double m_dTd = NO_VALUE;
  int m_nCurrent = 0;
  std::unique_ptr<CHanSyousaiGtfZyuatuDlg> m_pZyuatu;
  std::unique_ptr<CHanJoukenGtfNakanuke1Dlg> m_pNaka1;
  std::unique_ptr<CHanJoukenGtfNakanuke2Dlg> m_pNaka2;
};

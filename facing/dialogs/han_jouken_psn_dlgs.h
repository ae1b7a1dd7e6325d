// The prest-net page "プレストネット" (1252: seal, pre-load, ground bearing,
// share ratio of the connecting bar) and the unit-net page "ユニットネット"
// (1251: ground bearing) of the facing conditions.
#pragma once

#include "facing/dialogs/han_frame_page.h"

// Edits its own members and touches the conditions only in UpdateCtrlData. The pointers given to
// SetData are not owned and must outlive their use by the page.
class CHanJoukenPsnDlg : public CHanFramePage {
 public:
  enum { IDD = 1252 };
  enum {
    IDC_SEAL_GROUP = 5298, IDC_SEAL = 5304, IDC_EXPLAIN_SEAL = 5068, IDC_TPR = 5347, IDC_REF_TPR = 5066,
    IDC_JIBAN_GROUP = 5352, IDC_JIBAN = 5353, IDC_QA = 5350, IDC_REF_QA = 5351, IDC_BAR_GROUP = 5299, IDC_F = 5348,
    IDC_REF_F = 5067, IDC_NOTE_TYPE = 5624, IDC_NOTE_WIRE1 = 5622, IDC_NOTE_WIRE2 = 5623,
  };

  explicit CHanJoukenPsnDlg(CWnd* parent = nullptr);
  // Only stores the pointers; UpdateCtrlData(FALSE) is what brings the values onto the page.
  void SetData(CHanJouken* jouken, CHanDBWaku* db) {
    m_pJouken = jouken;
    m_pDB = db;
  }
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);
  // Returns the page's current value, which can be ahead of the conditions until
  // UpdateCtrlData(TRUE) runs.
  double Tpr() const { return m_dTpr; }
  double FutanF() const { return m_dF; }

  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void ShowValues();
  void ApplyEnable();

  CHanDBWaku* m_pDB = nullptr;
  // Kept as int because DDX_Check exchanges an int.
  int m_bSeal = 0;
  int m_bJiban = 0;
  double m_dQa = NO_VALUE;
  double m_dTpr = NO_VALUE;
  double m_dF = NO_VALUE;
  // Remembers the last SetEnableControl, so a click on a check box cannot enable rows of a
  // disabled page.
  bool m_bEnable = true;
};

class CHanJoukenUtnDlg : public CHanFramePage {
 public:
  enum { IDD = 1251 };
  // The ids repeat those of the 1252 page, which is possible because each is looked up within its
  // own dialog.
  enum { IDC_JIBAN_GROUP = 5352, IDC_JIBAN = 5353, IDC_QA = 5350, IDC_REF_QA = 5351 };

  explicit CHanJoukenUtnDlg(CWnd* parent = nullptr);
  void SetData(CHanJouken* jouken, CHanDBWaku* db) {
    m_pJouken = jouken;
    m_pDB = db;
  }
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);

  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void ApplyEnable();

  // Read only by the bearing-capacity pick, which copies it first.
  CHanDBWaku* m_pDB = nullptr;
  int m_bJiban = 0;
  double m_dQa = NO_VALUE;
  bool m_bEnable = true;
};

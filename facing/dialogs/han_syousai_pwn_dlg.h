// The detailed design of the power net "のり面工の詳細設計": the spacings of
// the members under the spike plates (written into every facing range as they
// are typed) and the three groups of power-net conditions of the first range,
// which OK hands to every range before the whole array is recomputed. Cancel
// puts the array back as it was.
#pragma once

#include <memory>

#include "facing/check/han_result_array.h"
#include "platform/core/dialog.h"
#include "platform/core/no_value.h"

class CHanJoukenPwnHaniDlg;
class CHanJoukenPwnNakanukeDlg;
class CHanJoukenPwnNetDlg;
class CHanTikei;

// 1321: the spacings B and L and the number of installations.
class CHanSyousaiPwnHaitiDlg : public CDialog {
 public:
  enum { IDD = 1321, IDC_B = 5128, IDC_L = 5088, IDC_COUNT = 5216, IDC_PICTURE = 5357 };
  explicit CHanSyousaiPwnHaitiDlg(CWnd* parent = nullptr);
  void SetData(CHanResultArray* array);
  // Saving writes L and B into every range; loading shows those of range 0.
  void UpdateCtrlData(BOOL save);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  void OnEnterKey(CWnd* focus) override;

 private:
  void OnValueChanged();

  CHanResultArray* m_pArray = nullptr;
  CHanResultArray m_copy;
  bool m_bShown = false;
  double m_dB = NO_VALUE;
  double m_dL = NO_VALUE;
  CString m_strCount;
};

class CHanSyousaiPwnDlg : public CDialog {
 public:
  enum { IDD = 1320, IDC_TAB = 5050, IDC_FRAME = 5018 };
  explicit CHanSyousaiPwnDlg(CWnd* parent = nullptr);
  ~CHanSyousaiPwnDlg() override;
  void SetData(CHanResultArray* array, CHanTikei* tikei);
  // The stage of the command that opened the result (2 or 3): OK recomputes with it.
  void SetStage(int stage) { m_nStage = stage == 3 ? 3 : 2; }
  void UpdateCtrlData(BOOL save);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  CHanSyousaiPwnHaitiDlg* HaitiPage() const { return m_pHaiti.get(); }
  CHanJoukenPwnNakanukeDlg* NakanukePage() const { return m_pNakanuke.get(); }
  CHanJoukenPwnHaniDlg* HaniPage() const { return m_pHani.get(); }
  CHanJoukenPwnNetDlg* NetPage() const { return m_pNet.get(); }

 private:
  CDialog* PageAt(int index) const;
  void OnSelChange();
  void ShowPage(int index);

  std::unique_ptr<CHanSyousaiPwnHaitiDlg> m_pHaiti;
  std::unique_ptr<CHanJoukenPwnNakanukeDlg> m_pNakanuke;
  std::unique_ptr<CHanJoukenPwnHaniDlg> m_pHani;
  std::unique_ptr<CHanJoukenPwnNetDlg> m_pNet;
  CHanResultArray* m_pArray = nullptr;
  CHanResultArray m_backup;
  int m_nStage = 2;
};

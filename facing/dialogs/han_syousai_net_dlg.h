// "のり面工の詳細設計" of a spider-net (kind 9) or HD-net (kind 18) range: the
// member spacings and the plate, each plate with its allowable load and the
// safety factor against in-between collapse, on the first tab; the net's own
// condition pages on the other two. "結果一覧" lists the collapse shapes of
// the chosen plate ("中抜けの検討結果一覧").
#pragma once

#include <memory>

#include "facing/check/han_result_niji.h"
#include "facing/dialogs/han_frame_page.h"
#include "facing/dialogs/han_syousai_edit.h"
#include "facing/dialogs/han_syousai_plate_page.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CHanJoukenNetAmiDlg;
class CHanJoukenNetNakanukeDlg;
class CHanTikei;

// Page 1171: spacings B and L and the plate grid.
class CHanSyousaiNetPlateDlg : public CHanSyousaiPlatePage {
 public:
  enum { IDD = 1171 };
  enum {
    IDC_B = 5128, IDC_L = 5088, IDC_LIST = 5310,
    IDC_PIC_KMN = 5358, IDC_PIC_HDN = 5357,
  };
  explicit CHanSyousaiNetPlateDlg(CWnd* parent = nullptr);
  void SetData(CHanResultNiji* result, double Td);
  void UpdateCtrlData(BOOL save);
  void Fill() override;

  BOOL OnInitDialog() override;
};

// Dialog 1172: the collapse shapes of the chosen plate, the governing one yellow.
class CHanNakanukeListDlg : public CDialog {
 public:
  enum { IDD = 1172, IDC_GRID = 5311 };
  static constexpr COLORREF kYellow = RGB(255, 255, 0);
  explicit CHanNakanukeListDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void SetData(CHanResultNiji* result) { m_pResult = result; }
  // The highlighted row (0 none).
  long Marked() const { return m_nMarked; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CSpreadSheet60 m_grid;
  CHanResultNiji* m_pResult = nullptr;
  long m_nMarked = 0;
};

class CHanSyousaiNetDlg : public CDialog {
 public:
  enum { IDD = 1169, IDC_TAB = 5050, IDC_FRAME = 5018, IDC_PRINT = 5576, IDC_WORD = 5172 };
  explicit CHanSyousaiNetDlg(CWnd* parent = nullptr);
  ~CHanSyousaiNetDlg() override;
  void SetData(CHanResultNiji* result, double Td, CHanTikei* tikei = nullptr);
  CHanSyousaiNetPlateDlg* PlatePage() const { return m_pPlate.get(); }
  CDialog* ConditionPage(int i) const;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  bool IsHdn() const;
  void SaveConditions();
  void SaveAll();
  void Recompute();
  void OnSelchange();

  CHanSyousaiBackup<CHanResultNiji> m_backup;
  CHanResultNiji* m_pResult = nullptr;
  double m_dTd = NO_VALUE;
  std::unique_ptr<CHanSyousaiNetPlateDlg> m_pPlate;
  std::unique_ptr<CHanJoukenNetNakanukeDlg> m_pNaka;
  std::unique_ptr<CHanJoukenNetAmiDlg> m_pNet;
};

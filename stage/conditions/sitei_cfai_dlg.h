// The specified C-φ pairs of the program: the list with add, delete and edit
// (dialog 11081), and the entry of one pair with its duplicate check
// (dialog 11095).
#pragma once

#include "core/section/kyoudo.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CStage1_SiteiCFaiListDlg : public CDialog {
 public:
  enum { IDD = 11081 };
  enum { IDC_GRID = 11013, IDC_ADD = 11258, IDC_DELETE = 11259, IDC_EDIT = 11260 };
  explicit CStage1_SiteiCFaiListDlg(CWnd* parent = nullptr);
  void SetKyoudoArray(CKyoudoArray* list) { m_pList = list; }
  // The row the user is on (1-based), -1 for none.
  int GetSelect() const { return m_nSelect; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void Fill();
  void OnAdd();
  void OnDelete();
  void OnEdit();
  CKyoudoArray* m_pList = nullptr;
  int m_nSelect = -1;
  CSpreadSheet60 m_grid;
};

class CStage1_SiteiCFaiTourokuDlg : public CDialog {
 public:
  enum { IDD = 11095 };
  enum { IDC_C = 11089, IDC_TANFAI = 11090, IDC_FAI = 11091, IDC_BIKOU = 11281, IDC_C_UNIT = 11038 };
  explicit CStage1_SiteiCFaiTourokuDlg(CWnd* parent = nullptr);
  void SetKyoudo(double c, double tanFai, double fai, const CString& bikou);
  // Whether the pair may be added to the list: a pair of the same C, φ and
  // remark is added only when the user says so.
  bool IsAddable(const CKyoudoArray* list) const;
  // A new entry of the pair, owned by the caller.
  CKyoudo* CreateKyoudo() const;
  const CKyoudo& GetKyoudo() const { return m_kyoudo; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  void OnFaiChange();
  void OnTanFaiChange();
  CKyoudo m_kyoudo;
};

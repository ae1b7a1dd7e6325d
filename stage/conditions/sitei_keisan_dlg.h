// The stability of the case's specified slip surface (dialog 11020): Fs, Fsp
// and Pr of the normal (or temporary) and the earthquake condition, the
// sums of the slices or sums entered from an earlier analysis, the
// back-calculation of C or φ of the back-calculated parts from an assumed
// safety factor Fs0, the specified C-φ pairs and the C-tanφ relation graph.
// Every change is written into the case at once; one that changes what the
// arrangement and the later stages were worked with asks first whether
// their results go, and No puts it back. Opening works Fs and Pr out again:
// when they differ from the stored ones under results from stage 2 on, the
// same question is asked, and No keeps the stored ones.
#pragma once

#include <functional>

#include "core/stability/calc_driver.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "platform/core/no_value.h"

class CCase;
class CKyoudoArray;

class CStage1_SiteiKeisanDlg : public CDialog {
 public:
  enum { IDD = 11020 };
  enum {
    IDC_KAISEKI = 11645, IDC_FORCE = 11646, IDC_MOMENT = 11647, IDC_RESULT_GRID = 11088, IDC_KAISEKI_GRID = 11092,
    IDC_GYAKU_GROUP = 11919, IDC_GYAKU_NORMAL = 11913, IDC_GYAKU_QUAKE = 11914, IDC_NOTE = 11917,
    IDC_FS0_LABEL = 11748, IDC_FS0_NAME = 11985, IDC_FS0 = 11749, IDC_GYAKU_LABEL = 11915, IDC_RECALC = 12039,
    IDC_FS = 11187, IDC_FSP = 11156, IDC_PR = 11157, IDC_FS_QUAKE = 11196, IDC_FSP_QUAKE = 11161,
    IDC_PR_QUAKE = 11160, IDC_HEAD_NORMAL = 11916, IDC_HEAD_QUAKE = 11918,
    IDC_STRENGTH_GROUP = 11188, IDC_C_EQ_H = 11158, IDC_PICK = 11159, IDC_C = 11089, IDC_C_UNIT = 11038,
    IDC_TANFAI = 11090, IDC_FAI = 11091, IDC_FAI_UNIT = 11195, IDC_C_LABEL = 11190, IDC_C_NAME = 11192,
    IDC_TANFAI_NAME = 11193, IDC_FAI_LABEL = 11191, IDC_FAI_NAME = 11194, IDC_REGISTER = 11057,
    IDC_GRAPH_LABEL = 11189, IDC_GRAPH = 11095, IDC_DETAIL = 11140, IDC_PRINT = 11056, IDC_WORD = 11182,
    IDC_CLOSE = 11117,
  };

  explicit CStage1_SiteiKeisanDlg(CWnd* parent = nullptr);
  void SetDataPtr(CCase* c, CKyoudoArray* kyoudo) {
    m_pCase = c;
    m_pKyoudo = kyoudo;
  }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override { OnClose(); }
  void OnCancel() override { OnClose(); }
  void OnEnterKey(CWnd* focus) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

  // The condition of the first column: 2 for a temporary case, else 0.
  int NK() const;
  // The back-calculation condition: 2 for a temporary case, else the radio.
  int GyakuCondition() const;

 private:
  // ---- Changes ----
  // One change of the person's; every handler writes the values of the
  // slip through it. When it changed one of them and the case holds
  // results from stage 2 on, "<what>が変更されました。…第２ステージ以降…";
  // No puts every value back into the case and the controls. Asked once:
  // a change made inside another is part of it.
  void Change(const char* what, const std::function<void()>& change);
  // The controls as the case holds its values.
  void ShowCase();
  // ---- Results ----
  // The slip's Fs and Pr as the case's inputs give them now (the slice
  // list takes its sums on the way); nothing is stored.
  struct Worked {
    double fs = NO_VALUE, fse = NO_VALUE, pr = NO_VALUE, pre = NO_VALUE;
  };
  Worked Work();
  // Work, stored into the case.
  void Compute();
  // Compute at opening, through the question when it changes the case.
  void ComputeAtOpening();
  void ComputePrOnly();
  void Fill();
  void WriteResultGrid();
  void WriteKaisekiGrid();
  void ReadKaisekiGrid();
  void EnableRules();
  bool HasQuakeColumn() const;
  // ---- Back-calculation ----
  void BackCalc(int type);
  // Steps 5-8 for the unknown 0 Fs, 1 C, 2 φ.
  void SolveFor(int unknown);
  void OnFs0();
  void OnC();
  void OnFai();
  void OnTanFai();
  void OnFsp(int column);
  void OnRecalc();
  void OnGyakuCondition();
  void OnCEqH();
  void OnPick();
  void OnRegister();
  // ---- Options and the rest ----
  void OnKaisekiCheck();
  void OnInputKind();
  void OnKaisekiCell(long col, long row);
  void OnKaisekiKey(short* key);
  void OnDetail();
  void OnClose();
  void RedrawGraph();
  double EditValue(int id) const;
  void SetEditValue(int id, double v);

  CCase* m_pCase = nullptr;
  CKyoudoArray* m_pKyoudo = nullptr;
  CCalcDriver m_calc;
  int m_nInpKind = 0;
  int m_nGyakuNQK = 0;
  int m_bKaiseki = 0;
  bool m_bChanging = false;
  CSpreadSheet60 m_result;
  CSpreadSheet60 m_kaiseki;
};

namespace cond {
// The dialog as the stage command opens it: modal, without a parent.
int RunSiteiKeisanDlg(CCase* pCase, CKyoudoArray* kyoudo);
}  // namespace cond

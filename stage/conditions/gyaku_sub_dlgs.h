// The sub-dialogs of the back-analysis by repeated slip surfaces: the
// unknown strata (dialog 11299 "不明層の設定"), the known value and the
// registration of the decisive C and φ (dialog 11303 "C,φの設定"), and the
// display conditions of the result list (dialog 11301 "計算結果表示条件の設定").
#pragma once

#include "core/stability/rep_key.h"
#include "platform/core/dialog.h"

class CCase;
class CSpreadSheet60;
class CStg1Engine;

class CStage1_FumeiSouDlg : public CDialog {
 public:
  enum { IDD = 11299 };
  enum {
    IDC_GRID = 11104, IDC_NOTE = 11924, IDC_C_LABEL = 11255, IDC_C = 11192, IDC_C_UNIT = 1238, IDC_FAI_LABEL = 11256,
    IDC_FAI = 11194, IDC_FAI_UNIT = 1239,
  };
  explicit CStage1_FumeiSouDlg(CWnd* parent = nullptr);
  void SetCasePtr(CCase* pCase) { m_pCase = pCase; }
  BOOL OnInitDialog() override;
  // IDCANCEL when nothing changed; IDOK after the flags were written.
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  CSpreadSheet60& Grid() const;
  void PaintRow(long row, bool backAnalysed);
  CCase* m_pCase = nullptr;
};

class CStage1_GyakuCFaiDlg : public CDialog {
 public:
  enum { IDD = 11303 };
  enum {
    IDC_CHART = 11758, IDC_KNOWN_C = 11680, IDC_KNOWN_FAI = 11681, IDC_KNOWN_BOTH = 11671, IDC_C_LABEL = 11753,
    IDC_C = 11089, IDC_C_UNIT = 11255, IDC_FAI_LABEL = 11754, IDC_FAI = 11091, IDC_FAI_UNIT = 11756,
    IDC_TAN_LABEL = 11755, IDC_TANFAI = 11090, IDC_TOROKU = 11670, IDC_MIN_FS = 11752,
  };
  explicit CStage1_GyakuCFaiDlg(CWnd* parent = nullptr);
  void SetCasePtr(CCase* pCase);
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;
  // The decisive C and φ into every back-analysed stratum after the question.
  void OnToroku();
  // The C-φ chart of all results in its frame.
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  void ApplyEnabling();
  void OnKind(int kind);
  void OnC();
  void OnFai();
  void OnTanFai();
  void Recompute();
  void ShowMinFs();
  CCase* m_pCase = nullptr;
  CStg1Engine* m_pEngine = nullptr;
  int m_nKind = 1;
  int m_nSavedKind = 1;
  double m_dSavedC = 0, m_dSavedFai = 0, m_dSavedTan = 0;
};

class CStage1_GyakuHyoujiJoukenDlg : public CDialog {
 public:
  enum { IDD = 11301 };
  enum {
    IDC_C0_ON = 11676, IDC_C0_OP = 12017, IDC_C0_LO = 11089, IDC_C0_HI = 12001, IDC_C0_OP1 = 11192, IDC_C0_OP2 = 11255,
    IDC_C0_NAME = 11999, IDC_FAI0_ON = 11677, IDC_FAI0_OP = 12018, IDC_FAI0_LO = 11091, IDC_FAI0_HI = 12002,
    IDC_FAI0_OP1 = 11194, IDC_FAI0_OP2 = 11256, IDC_FAI0_NAME = 12000, IDC_DEPTH_ON = 11052, IDC_DEPTH_OP = 11283,
    IDC_DEPTH_LO = 11011, IDC_DEPTH_HI = 11013, IDC_DEPTH_OP1 = 11216, IDC_DEPTH_OP2 = 11224, IDC_DEPTH_NAME = 11227,
    IDC_OVERHANG = 11393,
  };
  explicit CStage1_GyakuHyoujiJoukenDlg(CWnd* parent = nullptr);
  void SetRepKey(const CRepKeyGyaku* key);
  void GetRepKey(CRepKeyGyaku* key) const;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  struct Filter {
    int on = 0, strict = 0;
    double lo, hi;
  };
  void ApplyFilter(int i);
  Filter m_f[3];
  int m_bOverhang = 0;
  int m_bAveH = 0;
};

// The reference ultimate skin friction τp of one stratum (dialog 11409),
// from one of four published manuals: a row of the manual's table directly
// ("指定"), or the ground kind and for gravel and sand the N value, which
// the stratum keeps.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CTisoTauP;

class CSankoutiTauPDlg : public CDialog {
 public:
  enum { IDD = 11409 };
  enum { IDC_SOURCE = 11766, IDC_CITATION = 11304, IDC_GRID = 11001, IDC_KIND = 11844, IDC_N = 11850, IDC_TAUP = 11517 };
  static constexpr int kSourceCount = 4;
  static constexpr long kRows = 15;

  explicit CSankoutiTauPDlg(CWnd* parent = nullptr);
  void SetSyutten(int current, const int ids[4]);
  void SetTauPPtr(CTisoTauP* tauP) { m_pTauP = tauP; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;

  // After OK: the chosen τp (a clay factor times c, c in N/mm2; NO_VALUE
  // when nothing was chosen or c is missing for clay), and the source id.
  double GetTauP(double c) const;
  int GetSyutten() const;

  // The table of a source as the grid shows it, row 1-15.
  static CString CellText(int source, long row);
  // The combo text, the citation and the column heading of a source.
  static CString SourceName(int source);
  static CString Citation(int source);

 private:
  void ApplySource();
  void ColorRows();
  void UpdateResult();
  void MoveActiveRow();
  void OnSourceChange();
  void OnKindChange();
  void OnNChange();
  void OnGridClick(long row);

  int m_nCurrent = 0;
  int m_ids[kSourceCount] = {-1, -1, -1, -1};
  int m_nComboIndex = -1;
  CString m_strCitation;
  CTisoTauP* m_pTauP = nullptr;
  double m_dValue = NO_VALUE;
  BOOL m_bFactor = FALSE;
  CSpreadSheet60 m_grid;
};

// The soil-constant tables of a case's strata: every constant of every
// stratum in one table with reordering and the two reference tables
// (dialog 11230), and its reduced twin for the ground kind, N value and
// ultimate skin friction τp alone (dialog 11423). Both edit copies of the
// strata's constants and write them into the case on OK.
#pragma once

#include <memory>
#include <vector>

#include "core/section/soil_props.h"
#include "platform/core/arrays.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CCase;
class CSpTisoPoly;

// What the two tables share: the work copies, the current row and the
// extent of the selection, the τp recomputation and its reference step.
class CTisoGridDlg : public CDialog {
 public:
  void SetCasePtr(CCase* pCase) { m_pCase = pCase; }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  int GetRowCount() const { return static_cast<int>(m_work.size()); }
  CTisoProp* GetWork(int index) { return m_work.at(static_cast<size_t>(index)).get(); }
  long GetCurRow() const { return m_nCurRow; }
  long GetExtent() const { return m_nExtent; }

 protected:
  CTisoGridDlg(UINT templateId, CWnd* parent, int gridId, long kindCol, long nCol, long tauCol);
  // The polygon of the case's stratum array at index (null outside).
  CSpTisoPoly* Polygon(int index) const;
  virtual void RowFromGrid(long row) = 0;
  virtual void RowToGrid(long row) = 0;
  virtual void ApplyLocks(long row);
  virtual void UpdateButtons() {}
  void ReadAllRows();
  void WriteAllRows();
  // The row's τp from its ground kind, N and cohesion by the case's source.
  void RecomputeTauP(long row);
  // The τp reference on the current row; true when it was confirmed.
  bool TauPReference(bool fromTable);
  // After OK wrote a new τp into a stratum: the arrangement and every check
  // after it take τp, so the person is asked whether to clear their results.
  void AskAfterNewTauP();
  void OnLeaveCell(long col, long row, long newCol, long newRow);
  void OnBlockSelected(long row, long row2);
  // Ground kind of a combo cell, 0 for none.
  int KindAt(long row);

  CCase* m_pCase = nullptr;
  std::vector<std::unique_ptr<CTisoProp>> m_work;
  long m_nCurRow = 1;
  long m_nExtent = 0;
  CSpreadSheet60 m_grid;
  const int m_gridId;
  const long m_kindCol, m_nCol, m_tauCol;
};

class CTisoTableDlg : public CTisoGridDlg {
 public:
  enum { IDD = 11230 };
  enum { IDC_GRID = 11403, IDC_UP = 12040, IDC_DOWN = 12041, IDC_REF_SOIL = 11571, IDC_REF_TAUP = 11572 };
  enum {
    COL_NAME = 1, COL_COLOR_CODE, COL_COLOR, COL_SOIL, COL_GAMMA_T, COL_GAMMA_SAT, COL_PHI, COL_C, COL_USE_K,
    COL_K, COL_H, COL_KIND, COL_N, COL_TAUP, COL_TAUP_ONLY,
  };
  explicit CTisoTableDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;
  // The row-order map: entry r is the case index of the stratum in row r + 1.
  const CUIntArray& GetOrder() const { return m_order; }

 protected:
  void RowFromGrid(long row) override;
  void RowToGrid(long row) override;
  void ApplyLocks(long row) override;
  void UpdateButtons() override;

 private:
  void OnUp() { Move(-1); }
  void OnDown() { Move(1); }
  void Move(int step);
  void OnRefSoil();
  void OnRefTauP() { TauPReference(true); }
  void OnButtonClicked(long col, long row);
  void OnClick(long col, long row);
  void OnChange(long col, long row);
  void OnKeyDown(short* key);

  CUIntArray m_order;
};

class CTisoTauPDlg : public CTisoGridDlg {
 public:
  enum { IDD = 11423 };
  enum { IDC_GRID = 11403, IDC_REF_TAUP = 11572 };
  enum { COL_NAME = 1, COL_COLOR, COL_KIND, COL_N, COL_TAUP };
  explicit CTisoTauPDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void RowFromGrid(long row) override;
  void RowToGrid(long row) override;

 private:
  void OnRefTauP() { TauPReference(false); }
  void OnKeyDown(short* key);
};

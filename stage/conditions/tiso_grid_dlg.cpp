/*
 * Supports dialogs that edit the soil constants of the strata in a grid, with the columns for
 * kind, N and τp given by the constructor. OnInitDialog copies the property of each stratum
 * polygon into m_work, and grid row r belongs to m_work[r - 1] from then on. Edits travel between
 * grid and copies by RowFromGrid and RowToGrid; leaving the kind column recalculates τp. The τp
 * source is different: TauPReference writes it straight to the case.
 */
#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/section/stratum_poly.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/ui.h"
#include "stage/conditions/sankouti_taup_dlg.h"
#include "stage/conditions/soil_limits.h"
#include "stage/conditions/tiso_table_dlg.h"
#include "platform/core/sheet_helpers.h"

CTisoGridDlg::CTisoGridDlg(UINT templateId, CWnd* parent, int gridId, long kindCol, long nCol, long tauCol)
    : CDialog(templateId, parent), m_gridId(gridId), m_kindCol(kindCol), m_nCol(nCol), m_tauCol(tauCol) {}

void CTisoGridDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, m_gridId, m_grid); }

// Returns null without a case, for an index out of range and for a shape that is not a stratum
// polygon.
CSpTisoPoly* CTisoGridDlg::Polygon(int index) const {
  CShapeArray* polys = m_pCase ? m_pCase->GetTisoPolyArray() : nullptr;
  if (!polys || index < 0 || index >= polys->GetSize()) return nullptr;
  return dynamic_cast<CSpTisoPoly*>(polys->GetAt(index));
}

BOOL CTisoGridDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_work.clear();
  CShapeArray* polys = m_pCase ? m_pCase->GetTisoPolyArray() : nullptr;
  const int count = polys ? polys->GetSize() : 0;
  for (int i = 0; i < count; ++i) {
    auto prop = std::make_unique<CTisoProp>();
    if (CSpTisoPoly* poly = Polygon(i)) prop->Copy(poly->GetPropPtr());
    // A shape without a stratum still gets a default property, or the later rows would point at
    // the wrong copy.
    m_work.push_back(std::move(prop));
  }
  m_grid.SetMaxRows(count);
  m_nCurRow = 1;
  m_nExtent = 0;
  GridEvents& e = m_grid.Events();
  e.leaveCell = [this](long col, long row, long newCol, long newRow, BOOL*) { OnLeaveCell(col, row, newCol, newRow); };
  e.blockSelected = [this](long, long row, long, long row2) { OnBlockSelected(row, row2); };
  cond::TellRefusedCells(m_grid);
  return TRUE;
}

// A combo without a selection reports a negative index, which counts as kind 0.
int CTisoGridDlg::KindAt(long row) {
  const int kind = sheet::GetValueCombo(m_grid, m_kindCol, row);
  return kind < 0 ? 0 : kind;
}

// τp can be typed only for TIBAN_DIRECT. Both branches set lock and colour, so a change of kind
// undoes the earlier state.
void CTisoGridDlg::ApplyLocks(long row) {
  if (KindAt(row) != TIBAN_DIRECT) {
    sheet::SetLock(m_grid, m_tauCol, row, true);
    sheet::SetBackColor(m_grid, m_tauCol, row, RGB(0xDC, 0xDC, 0xDC));
  } else {
    sheet::SetLock(m_grid, m_tauCol, row, false);
    sheet::SetBackColor(m_grid, m_tauCol, row, RGB(255, 255, 255));
  }
}

void CTisoGridDlg::ReadAllRows() {
  for (long r = 1; r <= GetRowCount(); ++r) RowFromGrid(r);
}

void CTisoGridDlg::WriteAllRows() {
  for (long r = 1; r <= GetRowCount(); ++r) RowToGrid(r);
}

void CTisoGridDlg::RecomputeTauP(long row) {
  if (row < 1 || row > GetRowCount()) return;
  // The row is read first, so that the kind just chosen decides about the lock and the formula.
  RowFromGrid(row);
  ApplyLocks(row);
  CTisoProp* p = GetWork(static_cast<int>(row - 1));
  const int kind = p->m_tauPTable.m_tiban;
  if (kind == TIBAN_DIRECT) return;
  double tau = p->m_tauPTable.GetTauP(m_pCase ? m_pCase->GetSyuttenTauP() : 0);
  // For cohesive ground the table gives a factor on c. Dividing by 1000 turns kN/m2 into N/mm2: c
  // = 50 with a factor of 0.8 gives 0.04. If either is missing, so is τp.
  if (kind == TIBAN_COHESIVE) tau = (p->m_c == NO_VALUE || tau == NO_VALUE) ? NO_VALUE : p->m_c / 1000 * tau;
  p->m_tauP = tau;
  RowToGrid(row);
}

bool CTisoGridDlg::TauPReference(bool fromTable) {
  const long row = m_nCurRow;
  if (!m_pCase || row < 1 || row > GetRowCount()) return false;
  // Both ways out rewrite the grid from the copies, so typed values have to be read into them
  // first.
  ReadAllRows();
  int list[4];
  m_pCase->SetSyuttenTaupList(list);
  const int before = m_pCase->GetSyuttenTauP();
  CTisoProp* p = GetWork(static_cast<int>(row - 1));
  CSankoutiTauPDlg dlg;
  dlg.SetSyutten(before, list);
  dlg.SetTauPPtr(&p->m_tauPTable);
  if (dlg.DoModal() != IDOK) {
    WriteAllRows();
    return false;
  }
  p->m_tauP = dlg.GetTauP(p->m_c == NO_VALUE ? NO_VALUE : p->m_c / 1000);
  const int chosen = dlg.GetSyutten();
  if (chosen != m_pCase->GetSyuttenTauP()) {
    m_pCase->SetSyuttenTauP(chosen);
    // The source holds for the whole case, so a new one recalculates τp of every stratum and not
    // just the current row.
    for (auto& w : m_work) w->CalcTauP(chosen);
  }
  if (!fromTable) m_pCase->SetSyuttenTauP(chosen);
  if (m_pCase->GetKohoType() == 6) {
    m_pCase->SetSyuttenFsa(m_pCase->GetSyuttenTauP());
    if (fromTable && m_pCase->GetSyuttenTauP() != before &&
        m_pCase->GetStg2EnginePtr()->GetFsa(m_pCase->IsKasetu() ? 2 : 0) != 0)
      AfxMessageBox("極限周面摩擦抵抗τpの出典が変更されました。\n[補強材の規格・条件]で周面摩擦抵抗の安全率Fppを見直してください",
                    MB_OK);
  }
  WriteAllRows();
  return true;
}

void CTisoGridDlg::AskAfterNewTauP() {
  if (m_pCase) AskClearResultsAfterChange(*m_pCase, "極限周面摩擦抵抗τp", 2);
}

void CTisoGridDlg::OnLeaveCell(long col, long row, long newCol, long newRow) {
  if (newRow > 0) {
    m_nCurRow = newRow;
    m_nExtent = 0;
  }
  m_grid.SetActiveCell(newCol, newRow);
  UpdateButtons();
  // The row being left is recalculated, not the one being entered.
  if (col == m_kindCol) RecomputeTauP(row);
}

void CTisoGridDlg::OnBlockSelected(long row, long row2) {
  // Signed distance from the current row to the other end of the block: for rows 3 to 6 it is 3
  // when the current row is 3, and -3 when it is 6.
  m_nExtent = row == m_nCurRow ? row2 - row : row - row2;
}

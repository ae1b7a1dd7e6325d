/*
 * Runs the stage-0 commands as modal dialogs on the current case and redraws after an OK.
 * Recognition of the strata leads straight into the soil-constant table, which needs the polygons
 * that recognition makes; a double click in the view reaches the same table.
 */
#include "stage/controller/stage0.h"

#include "core/case/case.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/conditions/condition_dialogs.h"
#include "stage/controller/stage_messages.h"

// The result says whether the number is known, so a cancelled dialog still gives 1.
int CStage0::DoCommand(int command) {
  switch (command) {
    case 1: Command0_Koho(); return 1;
    case 2: Command0_Genba(); return 1;
    case 4: Command0_Ninsiki(); return 1;
    case 5: Command0_Dositu(); return 1;
    default: return 0;
  }
}

int CStage0::Command0_Koho() {
  if (cond::RunKohoDlg(m_pCase, m_pKikaku) != IDOK) return 0;
  stage::SendRedraw();
  return 1;
}

int CStage0::Command0_Genba() {
  if (cond::RunGenbaDlg(m_pCase) != IDOK) return 0;
  stage::SendRedraw();
  stage::SendMain(UM_REFRESH_CASES);
  return 1;
}

int CStage0::Command0_Ninsiki() {
  if (!m_pCase) return 0;
  int count = 0, unnamed = 0;
  bool ok = m_pCase->CreateTisoPolyProc(count, unnamed);
  // Runs before the result is tested, so a failed recognition passes here too.
  m_pCase->SetModify1(0);
  if (!ok) return 0;
  if (cond::RunNinsikiDlg(count, m_pCase->IsRightUpper(), unnamed) != IDOK) return 0;
  return Command0_Dositu();
}

int CStage0::Command0_Dositu() {
  if (!m_pCase) return 0;
  if (!m_pCase->GetTisoPolyArray()) {
    AfxMessageBox("先に [地層認識] を行ってください");
    return 0;
  }
  return TisoTable();
}

int CStage0::TisoTable() {
  if (cond::RunTisoTableDlg(m_pCase) != IDOK) return 0;
  // Only an OK copies the table's soil properties to the plan, and the redraw follows the copy.
  m_pCase->CopyTisoPropToPlan();
  stage::SendRedraw();
  return 1;
}

void CStage0::EditTisoProp(CDPoint* point) {
  if (!m_pCase) return;
  CShapeArray* polys = m_pCase->GetTisoPolyArray();
  if (!polys) return;
  // A null point opens the table without looking up a polygon.
  if (point) polys->FindPolygon(point);
  TisoTable();
}

void CStage0::ShowTisoTable() { cond::RunSankoutiTisoDlg(); }

/*
 * Runs the five stage-3 commands on the current case and draws that stage on screen and for the
 * report. DoCommand makes sure there is a case, and the command methods then use it unchecked. Two
 * members link commands to drawing: the result list and the facing check set m_bKekkaOpen and
 * m_bNoriCheck, and Draw reads them to choose what it shows.
 */
#include "stage/controller/stage3.h"

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_value_labels.h"
#include "core/stability/search_drawn_area.h"
#include "platform/core/ui.h"
#include "platform/core/held_switch.h"
#include "stage/controller/result_window_mark.h"
#include "stage/controller/stage_manage.h"
#include "stage/report/circles_off.h"
#include "stage/results/syousai_dlg.h"
#include "stage/search/search_dialogs.h"
#include "stage/search/search_results_question.h"

// Returns 0 just for a number outside 1 to 5. The commands' own results are dropped, so a refused
// command, or one given without a case, still returns 1.
int CStage3::DoCommand(int command) {
  if (command < 1 || command > 5) return 0;
  if (!m_pCase) return 1;
  switch (command) {
    case 1: Command3_EnkoJouken(); break;
    case 2: Command3_EnkoKeisan(); break;
    case 3: Command3_EnkoKekka(); break;
    case 4: Command3_Syousai(); break;
    case 5: Command3_NoriSyousai(); break;
  }
  return 1;
}

// The && binds before the ?:, so a missing case gives 3 rather than a null access.
int CStage3::SuberiKey() const { return m_pCase && m_pCase->GetKohoType() == 3 ? 4 : 3; }

void CStage3::Draw(ViewInf* view) {
  if (!m_pCase) return;
  {
    // The search's values over the surfaces drawn after it.
    CRepEngine* search = m_pCase->GetStg3RepEng();
    CRepValueGather values(search ? search->GetRepKey() : nullptr);
    m_pCase->GetStg3EnginePtr()->Draw(view, true, m_bNoriCheck);
    auto drawSurface = [&](CSpSuberi* surface, int mode) {
      if (surface) surface->Draw(view, mode, -1, -1, 1);
    };
    if (m_bKekkaOpen) {
      drawSurface(m_pCase->GetSuberiRep(), 1);
    } else {
      drawSurface(m_pCase->GetSuberiST3(SuberiKey()), 0);
      // Type 3 has two surfaces: SuberiKey() gave 4 for the one above, and 5 is the other.
      if (m_pCase->GetKohoType() == 3) drawSurface(m_pCase->GetSuberiST3(5), 0);
    }
    values.Write(view);
  }
  DrawRangeDlg(view);
}

void CStage3::DrawForPrinting(ViewInf* view, int slip, bool mesh) {
  if (!m_pCase) return;
  CRepEngine* rep = m_pCase->GetStg3RepEng();
  // True only with an engine, so without one the arrangement is drawn first, at the earlier of its
  // two places.
  const bool all = rep && rep->GetRepKey() && rep->GetRepKey()->m_bDrawListed;
  CHokyoPattern* pattern = m_pCase->GetStg3EnginePtr()->GetSelectedHkPattern();
  const CirclesOff circles;
  // The arrangement lies under the surfaces, or over them when every
  // surface is shown; under them its numbers keep out of the search's grid
  // and bands.
  if (!all && pattern && rep && mesh) TellSearchDrawnArea(view, rep);
  if (!all && pattern) pattern->Draw(view, m_pCase, true, true);
  {
    // The search's values over the surfaces.
    CRepValueGather values(rep ? rep->GetRepKey() : nullptr);
    if (rep && mesh) rep->DrawMesh(view);
    if (rep && all) rep->DrawRepAll(view);
    if (CSpSuberi* surface = m_pCase->GetSuberi(slip)) surface->Draw(view, 1, -1, -1, 1);
    values.Write(view);
  }
  if (all && pattern) pattern->Draw(view, m_pCase, true, true);
}

int CStage3::Command3_EnkoJouken() {
  return OpenRangeByStyle();
}

int CStage3::Command3_EnkoKeisan() {
  // A search its settings refuse (the list's run says why) clears nothing.
  CRepEngine* rep = m_pCase->GetStg3RepEng();
  // The question comes only when there are results to lose. Its answer isn't read here: the result
  // list opens either way.
  if (rep && rep->GetTotalSize() > 0 && rep->SettingErrorText(m_pCase).IsEmpty())
    search::AskClearSearchResults(m_pCase, 3);
  return Command3_EnkoKekka();
}

int CStage3::Command3_EnkoKekka() {
  const HeldSwitch<bool> open(m_bKekkaOpen, true);
  const ResultWindowMark mark;
  return search::RunEnkoKekkaDlg(m_pCase, GetViewInfo(), 3);
}

// Callers use GetHkPattern(3) without a null check once this returns false, so the pattern test
// must stay. A missing slip surface is reported first, and only one message shows per call.
bool CStage3::RefuseWithoutArrangement() const {
  if (!m_pCase->GetSuberiST3(SuberiKey())) {
    AfxMessageBox("すべり面が登録されていません。安定計算結果一覧ですべり面を登録してください。");
    return true;
  }
  if (!m_pCase->GetHkPattern(3)) {
    AfxMessageBox("補強材が配置されていません。");
    return true;
  }
  return false;
}

int CStage3::Command3_Syousai() {
  if (RefuseWithoutArrangement()) return 0;
  CHokyoPattern* pattern = m_pCase->GetHkPattern(3);
  // A pattern with facing is calculated before the dialog is given the case.
  if (pattern->IsHan()) pattern->CalcHanOne(m_pCase, 3, 0, 0);
  CStage2_SyousaiDlg dlg;
  dlg.SetDataPtr(m_pCase, SuberiKey(), 3, m_pKikaku, m_pParts);
  dlg.DoModal();
  return 1;
}

int CStage3::Command3_NoriSyousai() {
  if (RefuseWithoutArrangement()) return 0;
  CHokyoPattern* pattern = m_pCase->GetHkPattern(3);
  // Both are needed: a pattern with facing, and a case that has the check enabled for stage 3.
  if (!pattern->IsHan() || !m_pCase->IsHanCalc(3, 0)) {
    AfxMessageBox("のり面工の検討は行われていません。");
    return 0;
  }
  // Declared before the call so that the flag covers the whole check, including the redraw
  // RunFacingCheck sends at its end.
  const HeldSwitch<bool> checking(m_bNoriCheck, true);
  RunFacingCheck(pattern, 3, 3, false);
  return 1;
}

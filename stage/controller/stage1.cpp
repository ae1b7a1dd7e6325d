/*
 * Runs the stage-1 commands and keeps the case in the calculation mode each one needs. The search
 * and calculation commands first check the mode, which may ask the user to switch the case and
 * clear its results; a refusal ends the command. The modeless range windows live in owning
 * pointers, receive the view's mouse events and draw over the stage. Each has a second pointer
 * that holds a closed window until it can be destroyed. Result dialogs run under a
 * ResultWindowMark, so that a report started from them reads their choices.
 */
#include "stage/controller/stage1.h"

#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/conditions/calc_cond_dlg.h"
#include "stage/conditions/condition_dialogs.h"
#include "stage/conditions/condition_support.h"
#include "stage/conditions/enko_gyaku_dlg.h"
#include "stage/conditions/sitei_keisan_dlg.h"
#include "platform/core/held_switch.h"
#include "stage/controller/result_window_mark.h"
#include "stage/controller/stage_manage.h"
#include "stage/controller/stage_messages.h"
#include "stage/search/enko_keijou_dlg.h"
#include "stage/search/line_keijou_dlg.h"
#include "stage/search/search_dialogs.h"
#include "stage/search/search_results_question.h"

// The commands' own results are dropped: 1 means that the number is known, even if the user
// cancelled.
int CStage1::DoCommand(int command) {
  switch (command) {
    case 1: Command1_Jouken(); return 1;
    case 2: Command1_SiteiKeisan(); return 1;
    case 3: Command1_EnkoJouken(); return 1;
    case 4: Command1_EnkoGyaku(); return 1;
    case 5: Command1_EnkoKeisan(); return 1;
    case 6: Command1_EnkoKekka(); return 1;
    default: return 0;
  }
}

CStage1::CStage1() = default;

CStage1::~CStage1() = default;

// The circle window comes first; the straight-line window gets the click only while no circle
// window is open.
void CStage1::OnLButtonDown(ViewInf* view, CDPoint* point) {
  if (m_pEnkoKeijouDlg) m_pEnkoKeijouDlg->OnViewLButtonDown(view, point);
  else if (m_pLineKeijouDlg) m_pLineKeijouDlg->OnViewLButtonDown(view, point);
}

void CStage1::OnMouseMove(ViewInf* view, CDPoint* point) {
  if (m_pEnkoKeijouDlg) m_pEnkoKeijouDlg->OnViewMouseMove(view, point);
  else if (m_pLineKeijouDlg) m_pLineKeijouDlg->OnViewMouseMove(view, point);
}

void CStage1::Draw(ViewInf* view) {
  // The engine draws the marked result under the search's values as well
  // (the window's kept picture has the mark drawn alone over it).
  if (m_pCase) m_pCase->GetStg1EnginePtr()->Draw(view, 1);
  DrawRangeDlg(view);
}

bool CStage1::DrawsMarkAlone() const { return m_pCase && m_pCase->GetStg1EnginePtr()->DrawsMarkAlone(); }

void CStage1::DrawUnderMark(ViewInf* view) {
  if (m_pCase) m_pCase->GetStg1EnginePtr()->DrawUnderMark(view, 1);
}

void CStage1::DrawMark(ViewInf* view) {
  if (m_pCase) m_pCase->GetStg1EnginePtr()->DrawMark(view);
  DrawRangeDlg(view);
}

void CStage1::DrawRangeDlg(ViewInf* view) {
  if (m_pEnkoKeijouDlg) m_pEnkoKeijouDlg->Draw(view);
  if (m_pLineKeijouDlg) m_pLineKeijouDlg->Draw(view);
}

// The call comes from the window's own handler, so destroying the object here would pull it away
// under running code. Moving it empties m_pEnkoKeijouDlg, and IsRangeDlgOpen no longer counts it.
void CStage1::ResetEnkoKeijouDlgHandle() { m_pClosedEnkoDlg = std::move(m_pEnkoKeijouDlg); }

void CStage1::ResetLineKeijouDlgHandle() { m_pClosedLineDlg = std::move(m_pLineKeijouDlg); }

// Destroys the open and the closed windows at once, so it must not be reached from a handler of
// one of them.
void CStage1::CloseCaseWindows() {
  m_pEnkoKeijouDlg.reset();
  m_pClosedEnkoDlg.reset();
  m_pLineKeijouDlg.reset();
  m_pClosedLineDlg.reset();
}

namespace {
// Switches the case to a repeated search of the style after the question;
// 1 when it is (or now is) in that mode.
int CheckRepeatMode(CCase* pCase, int style, const char* question) {
  if (!pCase) return 0;
  CStg1Engine* stg1 = pCase->GetStg1EnginePtr();
  // Style 1 stands for straight lines, any other value for circles. A case already in the wanted
  // mode returns 1 without a question and keeps its results.
  if (stg1->IsRepeat() && (style == 1 ? stg1->IsRepeatLine() : !stg1->IsRepeatLine())) return 1;
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
  // Read before the setters below, because it describes the mode being left: true only when one
  // repeated style replaces the other. A case coming from a specified slip surface gives false and
  // skips DeleteResultRepeatPart.
  bool otherStyle = stg1->IsRepeat() && (style == 1 ? !stg1->IsRepeatLine() : stg1->IsRepeatLine());
  stg1->SetRepeat(1);
  stg1->SetRepeatStyle(style);
  pCase->EmptyAllResult(2);
  if (otherStyle) stg1->DeleteResultRepeatPart();
  stage::SendModified();
  stage::SendRedraw();
  return 1;
}
}  // namespace

int CStage1::CheckRepEnkoCase() {
  return CheckRepeatMode(m_pCase, 0,
                         "繰り返し円弧すべりケースではありません。\nこのケースを繰り返し円弧用に変更しますか？");
}

int CStage1::CheckRepLineCase() {
  return CheckRepeatMode(m_pCase, 1,
                         "繰り返し直線すべりケースではありません。\nこのケースを繰り返し直線用に変更しますか？");
}

// The reverse switch, out of either repeated style. The style itself is not touched here;
// Command1_KeisanStyle sets it afterwards if the user chose another shape.
int CStage1::CheckNoneRepCase() {
  if (!m_pCase) return 0;
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  if (!stg1->IsRepeat()) return 1;
  if (AfxMessageBox("指定すべり用ケースではありません。\nこのケースを指定すべり用に変更しますか？",
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
    return 0;
  stg1->SetRepeat(0);
  m_pCase->EmptyAllResult(2);
  stage::SendModified();
  stage::SendRedraw();
  return 1;
}

// A result of 1 also tells the callers that m_pCase is not null, so they use it without a test of
// their own.
int CStage1::CheckStyle() {
  if (!m_pCase) return 0;
  return m_pCase->GetRepeatStyleCase() == 1 ? CheckRepLineCase() : CheckRepEnkoCase();
}

void CStage1::OpenRangeDlg(bool line) {
  if (!m_pCase) return;
  // No handler of a closed window is running any more when a new one is asked for, so both kept
  // windows can go now.
  m_pClosedEnkoDlg.reset();
  m_pClosedLineDlg.reset();
  const int stage = GetStageNum();
  // Stages 3 and 4 search with their own engine. Only stage 1 passes a second one, for the
  // back-analysis; the others pass null.
  CRepEngine* engine = stage == 3 ? m_pCase->GetStg3RepEng() : stage == 4 ? m_pCase->GetStg4RepEng() : m_pCase->GetStg1RepEng();
  CRepEngine* second = stage == 1 ? m_pCase->GetStg1RepGyakuEng() : nullptr;
  if (line) {
    m_pLineKeijouDlg = std::make_unique<CStage1_LineKeijouDlg>(engine, second);
    // The stage and case are set before Create, so that they are there when the window sets itself
    // up.
    m_pLineKeijouDlg->SetStagePtr(this);
    m_pLineKeijouDlg->SetCasePtr(m_pCase);
    m_pLineKeijouDlg->Create(CStage1_LineKeijouDlg::IDD, nullptr);
    m_pLineKeijouDlg->ShowWindow(SW_SHOWNORMAL);
    return;
  }
  m_pEnkoKeijouDlg = std::make_unique<CStage1_EnkoKeijouDlg>(engine, second);
  m_pEnkoKeijouDlg->SetStagePtr(this);
  m_pEnkoKeijouDlg->SetCasePtr(m_pCase);
  m_pEnkoKeijouDlg->Create(CStage1_EnkoKeijouDlg::IDD, nullptr);
  m_pEnkoKeijouDlg->ShowWindow(SW_SHOWNORMAL);
}

// Reads the case before OpenRangeDlg tests it, so a case must be set.
int CStage1::OpenRangeByStyle() {
  if (IsRangeDlgOpen()) return 0;
  OpenRangeDlg(m_pCase->GetRepeatStyleCase() != 0);
  return 1;
}

int CStage1::Command1_KeisanStyle() {
  if (!m_pCase) return 0;
  CStage1_KeisanStyleDlg dlg;
  dlg.SetCasePtr(m_pCase);
  if (dlg.DoModal() != IDOK) return 0;
  // Stays 0 when the user refuses the switch, and is 1 when the case was already in the chosen
  // mode.
  int converted = 0;
  switch (dlg.GetStyle()) {
    case 1: converted = CheckRepEnkoCase(); break;
    case 2: converted = CheckRepLineCase(); break;
    default: converted = CheckNoneRepCase(); break;
  }
  // The shape kept for a later repeated search changed under the specified
  // slip surface: the results from stage 3 on were made with the old one.
  if (dlg.GetStyle() == 0 && converted && !dlg.IsSameRepeatShape()) {
    m_pCase->GetStg1EnginePtr()->SetRepeatStyle(dlg.GetShape());
    m_pCase->EmptyAllResult(3);
    stage::SendModified();
  }
  // Reached after a refusal too, so the keys are copied from whatever style the case has then.
  cond::CopyRepeatStyleToKeys(m_pCase);
  return 1;
}

int CStage1::Command1_Jouken() { return cond::RunJoukenDlg(m_pCase, m_pKyoudo); }

int CStage1::Command1_SiteiKeisan() {
  // The mode check comes first because it also rules out a null case.
  if (!CheckNoneRepCase()) return 0;
  if (m_pCase->CheckCalcStabSitei() != 0) return 0;
  CShape* slip = m_pCase->GetActiveShape(3);
  // A case without an active shape passes this test; only a shape that exists and overhangs is
  // refused.
  if (slip && slip->IsOverHung()) {
    AfxMessageBox("オーバーハングなすべり面ではこの計算はできません。\nすべり面を修正してください。");
    return 0;
  }
  // Has to stay alive until the dialog returns, since its destructor puts the former mark back.
  const ResultWindowMark mark;
  return cond::RunSiteiKeisanDlg(m_pCase, m_pKyoudo);
}

int CStage1::Command1_EnkoJouken() {
  if (IsRangeDlgOpen()) return 0;
  if (!CheckStyle()) return 0;
  OpenRangeDlg(m_pCase->GetRepeatStyleCase() == 1);
  return 1;
}

int CStage1::Command1_EnkoGyaku() {
  if (!CheckStyle()) return 0;
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  const HeldSwitch<bool> open(stg1->GyakuShow, true);
  // Declared before the dialog, so the dialog is destroyed first and the mark is still raised
  // while that happens.
  const ResultWindowMark mark;
  CStage1_EnkoGyakuDlg dlg;
  dlg.SetDataPtr(m_pCase, m_pVif);
  return dlg.DoModal() == IDOK ? 1 : 0;
}

int CStage1::Command1_EnkoKeisan() {
  if (!CheckStyle()) return 0;
  if (m_pCase->GetKohoType() == 6) {
    double normal = 0, quake = 0;
    // A temporary case needs value 2 alone. Otherwise value 0 is needed, and value 1 only with
    // earthquake; when it is not needed, quake stays 0 and does not trigger the refusal.
    if (m_pCase->IsKasetu()) {
      normal = m_pCase->GetPFs(2);
    } else {
      normal = m_pCase->GetPFs(0);
      if (m_pCase->IsQuake()) quake = m_pCase->GetPFs(1);
    }
    if (normal == NO_VALUE || quake == NO_VALUE) {
      AfxMessageBox(CCase::GetErrorText(7));
      return 0;
    }
  }
  // A search its settings refuse (the list's run says why) clears nothing.
  CRepEngine* rep = m_pCase->GetStg1RepEng();
  // The question comes up only when there are results to lose and the settings can run. The answer
  // is not looked at here: the list opens either way.
  if (rep && rep->GetTotalSize() > 0 && rep->SettingErrorText(m_pCase).IsEmpty())
    search::AskClearSearchResults(m_pCase, 1);
  return Command1_EnkoKekka();
}

int CStage1::Command1_EnkoKekka() {
  // Coming from Command1_EnkoKeisan this passes without a second question, as the case is in the
  // right mode by then.
  if (!CheckStyle()) return 0;
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  const HeldSwitch<bool> open(stg1->EnkoShow, true);
  const ResultWindowMark mark;
  return search::RunEnkoKekkaDlg(m_pCase, GetViewInfo(), 1);
}

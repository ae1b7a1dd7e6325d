#include "stage/controller/stage4.h"

#include "core/case/case.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"
#include "stage/construction/jouken4_dlg.h"
#include "stage/construction/kekka4_dlgs.h"
#include "stage/construction/manual_kekka_dlg.h"
#include "stage/controller/result_window_mark.h"
#include "stage/controller/stage_manage.h"
#include "stage/controller/stage_messages.h"

CStage4::CStage4() = default;
CStage4::~CStage4() = default;

int CStage4::DoCommand(int command) {
  if (command < 0 || command > 10) return 0;
  if (!m_pCase) return 1;
  switch (command) {
    case 0: break;
    case 1: Command4_Jouken(); break;
    case 2: Command4_EnkoJouken(); break;
    case 3: Keisan(0); break;
    case 4: Kekka(0); break;
    case 5: Keisan(1); break;
    case 6: Kekka(1); break;
    case 7: Keisan(2); break;
    case 8: Command4_ManualKekka(); break;
    case 9: Keisan(3); break;
    case 10: Kekka(3); break;
  }
  return 1;
}

void CStage4::OnLButtonDown(ViewInf* view, CDPoint* point) {
  if (m_pManualDlg) {
    if (point) m_pManualDlg->OnViewLButtonDown(*point);
    return;
  }
  CStage1::OnLButtonDown(view, point);
}

void CStage4::Draw(ViewInf* view) {
  if (!m_pCase) return;
  m_pCase->GetStg4EnginePtr()->Draw(view, true, true);
  DrawRangeDlg(view);
}

void CStage4::EmptyDanInfo(int mode) {
  CStg4Engine* stg4 = m_pCase->GetStg4EnginePtr();
  if (stg4->GetDanSize(mode) <= 0) return;
  if (AfxMessageBox("前回の計算結果をクリアしますか？", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  stg4->EmptyDanInfo(mode);
  stage::SendModified();
  stage::SendRedraw();
}

int CStage4::CheckCase(int mode) {
  if (int base = CStageBase::CheckCase()) return base;
  static const char* const kModeNames[] = {"簡易照査", "基本照査", "マニュアルモード", "自動モード"};
  if (mode != 0 && !m_pCase->IsEnableHaraTikei()) {
    const char* name = mode >= 1 && mode <= 3 ? kModeNames[mode] : "";
    AfxMessageBox(Format("%sでは原地形が必要です。\n共通情報で原地形を入力してください。\n"
                         "原地形を入力しない場合、[簡易照査]のみ可能です。",
                         name));
    return 1;
  }
  if (mode != 0) {
    CShape* hara = m_pCase->GetActiveShape(0);
    if (!hara || hara->GetSize() < 2) {
      if (AfxMessageBox("原地形が入力されていません。\n原地形を使用しない[簡易照査]のみのモードに変更しますか？",
                        MB_YESNO) != IDYES)
        return 1;
      m_pCase->SetEnableHaraTikei(0);
      m_pCase->GetStg4EnginePtr()->SetCurSyousa(0);
      // The case changed: the project is to be saved.
      stage::SendModified();
      return 0;
    }
  }
  if (!m_pCase->GetHkPattern(3)) {
    AfxMessageBox("補強材が配置されていません。");
    return 1;
  }
  return 0;
}

int CStage4::Command4_Jouken() {
  CStage4_JoukenDlg dlg;
  dlg.SetCasePtr(m_pCase);
  dlg.DoModal();
  // Its OK may have cleared the steps' results under the open manual window.
  if (m_pManualDlg) m_pManualDlg->ShowStoredResults();
  return 1;
}

void CStage4::ResetEnkoKeijouDlgHandle() {
  CStage1::ResetEnkoKeijouDlgHandle();
  if (m_pManualDlg) m_pManualDlg->ShowStoredResults();
}

void CStage4::ResetLineKeijouDlgHandle() {
  CStage1::ResetLineKeijouDlgHandle();
  if (m_pManualDlg) m_pManualDlg->ShowStoredResults();
}

void CStage4::CloseCaseWindows() {
  CStage1::CloseCaseWindows();
  if (m_pManualDlg) m_pManualDlg->LetGoOfCase();
  if (m_pClosedManualDlg) m_pClosedManualDlg->LetGoOfCase();
  m_pManualDlg.reset();
  m_pClosedManualDlg.reset();
}

void CStage4::LetGoOfCasePart(const CaseLoss& loss) {
  if (m_pManualDlg) m_pManualDlg->LetGoOfPart(loss);
  if (m_pClosedManualDlg) m_pClosedManualDlg->LetGoOfPart(loss);
}

int CStage4::Command4_EnkoJouken() {
  return OpenRangeByStyle();
}

int CStage4::Keisan(int mode) {
  if (IsManualDlgOpen()) return 0;
  EmptyDanInfo(mode);
  return mode == 2 ? Command4_ManualKekka() : Kekka(mode);
}

namespace {
// A steps' result window run modally. One that fails (its memory runs out)
// gives the case back as its closing does: the window draws the case's own
// ground again, not the step's.
void RunStepsWindow(CStage4KekkaBase& dlg) {
  try {
    dlg.DoModal();
  } catch (...) {
    dlg.PutCaseBack();
    throw;
  }
}
}  // namespace

int CStage4::Kekka(int mode) {
  if (IsManualDlgOpen()) return 0;
  if (CheckCase(mode) != 0) return 0;
  {
    const ResultWindowMark mark;
    if (mode == 3) {
      CStage4_AutoKekkaDlg dlg;
      dlg.SetMode(3);
      dlg.SetDataPtr(m_pCase, GetViewInfo());
      RunStepsWindow(dlg);
    } else {
      CStage4_KaniKihonKekkaDlg dlg;
      dlg.SetMode(mode);
      dlg.SetDataPtr(m_pCase, GetViewInfo());
      RunStepsWindow(dlg);
    }
  }
  stage::SendRedraw();
  return 1;
}

int CStage4::Command4_ManualKekka() {
  if (CheckCase(2) != 0) return 0;
  if (IsManualDlgOpen()) return 0;
  // Open, the window marks the prints of stage 4's report as its own
  // (CStageManage's print mark), not the other stages' nor other cases'.
  m_pClosedManualDlg.reset();
  m_pManualDlg = std::make_unique<CStage4_ManualKekkaDlg>();
  m_pManualDlg->SetDataPtr(m_pCase, GetViewInfo());
  // Its closing comes back here, whichever case the main window shows.
  m_pManualDlg->SetOnClose([this] { CommandDirect_CloseManualDlg(); });
  m_pManualDlg->Create(CStage4_ManualKekkaDlg::IDD, nullptr);
  m_pManualDlg->ShowWindow(SW_SHOWNORMAL);
  stage::SendRedraw();
  return 1;
}

void CStage4::CommandDirect_CloseManualDlg() {
  if (!m_pManualDlg) return;
  // Sent from elsewhere than the window's 閉じる, the window closes as that
  // does: a step's ground lent to the case goes back to the step.
  m_pManualDlg->CloseFromMain();
  m_pManualDlg->ShowWindow(SW_HIDE);
  // The close message may come from inside the window's own handler.
  m_pClosedManualDlg = std::move(m_pManualDlg);
  stage::SendRedraw();
}

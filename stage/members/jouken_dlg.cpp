/*
 * Builds and runs a modal dialog out of the shared spec grid and the condition block. SetDataPtr
 * has to be called before the dialog opens, because OnInitDialog attaches the grid and loads the
 * fields from the pointers it stores. TransferData carries the values in both directions, and OnOK
 * checks, writes and then asks for confirmation. Without a case there is no engine either, and the
 * method type counts as 0.
 */
#include "stage/members/jouken_dlg.h"

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/enter_rules.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_messages.h"
#include "stage/members/spec_editing.h"

namespace jouken_dlg_layout {
using D = CStage2_JoukenDlg;
std::vector<ControlItem> Controls() {
  std::vector<ControlItem> c = {
      {CtlKind::Static, -1, "配置する補強材の規格", 7, 7, 100, 9},
      {CtlKind::Grid, members::IDC_SPEC_GRID, "", 7, 18, 362, 110, WS_TABSTOP, {}, &members::SpecGridDesign()},
      {CtlKind::PushButton, D::IDC_CONTACT, "連絡先一覧", 7, 132, 60, 14, WS_TABSTOP},
      {CtlKind::PushButton, D::IDC_KIKAKU, "補強材の規格参照", 229, 132, 72, 14, WS_TABSTOP},
      {CtlKind::PushButton, D::IDC_ZAIRYOU, "鋼材の説明", 307, 132, 62, 14, WS_TABSTOP},
  };
  for (const ControlItem& item : members::ConditionControls(40, 156)) c.push_back(item);
  c.push_back({CtlKind::DefPushButton, IDOK, "OK", 261, 416, 50, 15, WS_TABSTOP});
  c.push_back({CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 319, 416, 50, 15, WS_TABSTOP});
  return c;
}
// Objects at namespace scope are set up in the order they stand in the file, so the template has
// to come before the registrar that refers to it.
const DialogTemplate kTemplate = {D::IDD, "補強材の規格・条件", 376, 438, Controls()};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);
}  // namespace jouken_dlg_layout

CStage2_JoukenDlg::CStage2_JoukenDlg(CWnd* parent) : CDialog(IDD, parent) {
  m_block.Bind(this);
  m_block.SetKeepTaucWithoutValue(true);
  On(BN_CLICKED, IDC_KIKAKU, [this] {
    // The grid is filled again only when the catalogue editor answers true.
    if (members::EditSpecCatalogue(m_spec, m_pKikaku, m_pEngine)) m_spec.Fill();
  });
  On(BN_CLICKED, IDC_ZAIRYOU, [this] {
    if (m_pEngine) m_pEngine->ZairyouDlgShow();
  });
}

void CStage2_JoukenDlg::SetDataPtr(CCase* pCase, CKikaku* kikaku, CStage2* stage) {
  m_pCase = pCase;
  m_pKikaku = kikaku;
  m_pEngine = pCase ? pCase->GetStg2EnginePtr() : nullptr;
  m_block.SetDataPtr(pCase, m_pEngine, stage);
}

BOOL CStage2_JoukenDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* grid = Item<CSpreadSheet60>(members::IDC_SPEC_GRID);
  m_spec.Attach(grid, m_pKikaku, m_pCase ? m_pCase->GetKohoType() : 0);
  m_spec.Prepare();
  GetDlgItem(IDC_CONTACT)->ShowWindow(SW_HIDE);
  // The method's rules are applied before the values are loaded.
  m_block.ApplyMethodRules(m_pCase ? m_pCase->GetKohoType() : 0);
  m_spec.TakeRange(m_pEngine);
  m_spec.Fill();
  TransferData(false);
  grid->SetActiveCell(members::SPEC_PICK, 1);
  // These two are hidden last, whatever the method rules and the loading did with them.
  GetDlgItem(members::IDC_SAKUKOU_STD)->ShowWindow(SW_HIDE);
  GetDlgItem(members::IDC_SAKUKOU_SITEI)->ShowWindow(SW_HIDE);
  return TRUE;
}

void CStage2_JoukenDlg::TransferData(bool save) {
  if (!save) {
    m_block.Load();
    return;
  }
  m_block.Save();
  m_spec.Save(m_pEngine);
}

void CStage2_JoukenDlg::OnOK() {
  // A failed check returns before anything is written, and the dialog stays open.
  if (!m_spec.Check()) return;
  // Must be constructed before TransferData, while the engine still has its earlier values;
  // Confirm is asked after the new ones are written. A refusal keeps the dialog open and sends no
  // modified message.
  CStage2ConditionsKept kept(m_pCase, m_pEngine);
  TransferData(true);
  if (!kept.Confirm("補強材の規格・条件")) return;
  stage::SendModified();
  EndDialog(IDOK);
}

void CStage2_JoukenDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

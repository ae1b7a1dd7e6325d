/*
 * Edits three length limits of the stage-2 engine in a modeless dialog and stores the fixed extra
 * length beside them. SetDataPtr has to come before the window is initialised, as OnInitDialog
 * fills the edits from the engine found there. OK writes the engine first and asks for
 * confirmation afterwards; both OK and Cancel finish with a message to the main window instead of
 * closing the window here.
 */
#include "stage/arrangement/len_nnf_dlg.h"

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/arrangement/arrangement_common.h"
#include "stage/controller/stage_messages.h"

namespace len_nnf_layout {
using D = CStage2_LenNnfDlg;
constexpr NumSettings kMinNum = {.decimals = 1, .lo = 0, .hi = 9.9};
// The range starts at 0.01 and not at 0, as a rounding unit of zero has no multiples to round to.
constexpr NumSettings kMarumeNum = {.decimals = 2, .lo = 0.01, .hi = 9.99};
// The extra length is shown as the literal text 0.17, while OnOK stores kYocho: a change to one
// needs the same change to the other.
const DialogTemplate kLenNnfTemplate = {
    D::IDD, "補強材の長さ条件", 340, 196,
    {
        {CtlKind::GroupBox, -1, "補足条件", 7, 4, 170, 70},
        {CtlKind::Static, -1, "全長の最低長", 14, 18, 60, 9},
        {CtlKind::Static, -1, "Lmin =", 90, 18, 30, 9},
        {CtlKind::NumEdit, D::IDC_LMIN, "", 122, 16, 30, 12, WS_TABSTOP, kMinNum},
        {CtlKind::Static, -1, "（m）", 154, 18, 20, 9},
        {CtlKind::Static, -1, "定着長の最低長", 14, 36, 70, 9},
        {CtlKind::Static, -1, "L2min =", 90, 36, 30, 9},
        {CtlKind::NumEdit, D::IDC_L2MIN, "", 122, 34, 30, 12, WS_TABSTOP, kMinNum},
        {CtlKind::Static, -1, "（m）", 154, 36, 20, 9},
        {CtlKind::Static, D::IDC_NOTE, "※ 定着長は計算で設定されます。", 14, 54, 156, 9},
        {CtlKind::GroupBox, -1, "余長、丸め条件", 7, 80, 170, 56},
        {CtlKind::Static, -1, "余長 =", 14, 94, 70, 9},
        {CtlKind::Static, D::IDC_YOCHO, "0.17", 90, 94, 30, 9},
        {CtlKind::Static, -1, "（m）", 122, 94, 20, 9},
        {CtlKind::Static, -1, "全長の丸め単位 =", 14, 112, 72, 9},
        {CtlKind::NumEdit, D::IDC_MARUME, "", 90, 110, 30, 12, WS_TABSTOP, kMarumeNum},
        {CtlKind::Static, -1, "（m）", 122, 112, 20, 9},
        {CtlKind::Static, -1, "( 余長＋挿入長 )", 90, 124, 80, 9},
        {CtlKind::Picture, D::IDC_FIGURE1, "", 184, 7, 149, 80},
        {CtlKind::Picture, D::IDC_FIGURE2, "", 184, 92, 149, 80},
        {CtlKind::DefPushButton, IDOK, "OK", 227, 176, 50, 14, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 283, 176, 50, 14, WS_TABSTOP},
    }};
// Has to stay below kLenNnfTemplate, since the objects of one source file are initialised in the
// order of their definition.
const plat::DialogTemplateRegistrar kLenNnfRegistered(kLenNnfTemplate);
}  // namespace len_nnf_layout

void CStage2_LenNnfDlg::SetDataPtr(CCase* pCase, CKikaku* kikaku) {
  m_pCase = pCase;
  m_pKikaku = kikaku;
  m_pEngine = pCase ? pCase->GetStg2EnginePtr() : nullptr;
}

BOOL CStage2_LenNnfDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_pEngine) {
    arrange::SetEditValue(*this, IDC_L2MIN, m_pEngine->L2min);
    arrange::SetEditValue(*this, IDC_LMIN, m_pEngine->Lmin);
    arrange::SetEditValue(*this, IDC_MARUME, m_pEngine->MarumeTani);
  }
  ChangePic(this, IDC_FIGURE1, 11373, 0, true);
  ChangePic(this, IDC_FIGURE2, 11371, 0, true);
  return TRUE;
}

void CStage2_LenNnfDlg::OnOK() {
  // Constructed ahead of the writes, because after them the engine no longer holds the earlier
  // lengths. When Confirm answers false, no message is sent and the dialog is not closed from
  // here.
  CStage2ConditionsKept kept(m_pCase, m_pEngine);
  if (m_pEngine) {
    // The three values shown for editing are stored with the fixed extra
    // length: the method's arrangement reads all four.
    m_pEngine->L2min = arrange::EditValue(*this, IDC_L2MIN);
    m_pEngine->Lmin = arrange::EditValue(*this, IDC_LMIN);
    m_pEngine->MarumeTani = arrange::EditValue(*this, IDC_MARUME);
    m_pEngine->YochoVal = kYocho;
  }
  if (!kept.Confirm("補強材の長さ条件")) return;
  stage::SendModified();
  stage::SendMain(UM_CLOSE_LEN_DLG, 1, 0);
}

void CStage2_LenNnfDlg::OnCancel() { stage::SendMain(UM_CLOSE_LEN_DLG, 2, 0); }

void CStage2_LenNnfDlg::OnEnterKey(CWnd* focus) { arrange::EnterMovesUnlessOk(*this, focus); }

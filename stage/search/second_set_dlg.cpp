/*
 * Turns a set's outer count and inner-mesh flag into three switches and a number, and folds them
 * back on request. SetSecondSet has to run before the dialog is shown, because the first data
 * exchange copies the members into the controls. From then on the click handlers keep the switch
 * members in step with the check boxes, and enabling and the picture are derived from those
 * members. OnOK compares the result with the loaded values but does not write to the set; the
 * caller does that through GetSecondSet.
 */
#include "stage/search/second_set_dlg.h"

#include "platform/core/ui.h"

#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "stage/conditions/condition_support.h"
#include "stage/controller/stage_messages.h"
#include "stage/search/search_results_question.h"

namespace second_set_layout {
using D = CStage1_SecondSetDlg;
const DialogTemplate kSecondSetTemplate = {
    D::IDD,
    "２次追跡の設定",
    250,
    150,
    {
        {CtlKind::CheckBox, D::IDC_OUTER, "外周追跡をする", 8, 8, 100, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::GroupBox, D::IDC_GROUP, "外周追跡の回数", 16, 22, 96, 50},
        {CtlKind::CheckBox, D::IDC_NO_LIMIT, "回数制限なし", 24, 34, 80, 10, WS_TABSTOP},
        {CtlKind::Static, D::IDC_MAX_LABEL, "最大回数", 24, 52, 34, 10},
        {CtlKind::Edit, D::IDC_MAX, "", 60, 50, 30, 13, WS_TABSTOP | ES_RIGHT},
        {CtlKind::Spin, D::IDC_SPIN, "", 90, 50, 10, 13},
        {CtlKind::CheckBox, D::IDC_INNER, "内側にﾋﾟｯﾁ 1/2のﾒｯｼｭを作成", 8, 82, 110, 10, WS_TABSTOP},
        {CtlKind::Picture, D::IDC_PICTURE, "", 122, 8, 120, 110},
        {CtlKind::DefPushButton, IDOK, "OK", 122, 128, 56, 15, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 186, 128, 56, 15, WS_TABSTOP},
    },
};
const plat::DialogTemplateRegistrar kSecondSetRegistered(kSecondSetTemplate);
}  // namespace second_set_layout

CStage1_SecondSetDlg::CStage1_SecondSetDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_OUTER, [this] {
    m_bOuter = IsDlgButtonChecked(IDC_OUTER) ? 1 : 0;
    ApplyEnabling();
    GetDlgItem(IDC_PICTURE)->Invalidate();
  });
  On(BN_CLICKED, IDC_NO_LIMIT, [this] {
    m_bNoLimit = IsDlgButtonChecked(IDC_NO_LIMIT) ? 1 : 0;
    ApplyEnabling();
  });
  On(BN_CLICKED, IDC_INNER, [this] {
    m_bInner = IsDlgButtonChecked(IDC_INNER) ? 1 : 0;
    GetDlgItem(IDC_PICTURE)->Invalidate();
  });
}

// Splits the count into two switches and a maximum: 5 gives outer on, limited, maximum 5; -1 gives
// outer on without limit; 0 gives outer off. For 0 and -1 m_nMax keeps its earlier value, so the
// number field still has something to show.
void CStage1_SecondSetDlg::SetSecondSet(const CArcSetRadius* set) {
  if (!set) return;
  m_bInner = set->m_bInnerMesh != 0 ? 1 : 0;
  const int count = set->m_nOuterCount;
  m_bOuter = count != 0 ? 1 : 0;
  m_bNoLimit = count == -1 ? 1 : 0;
  if (count > 0) m_nMax = count;
  m_bInnerLoaded = m_bInner;
  m_nCountLoaded = count;
}

void CStage1_SecondSetDlg::GetSecondSet(CArcSetRadius* set) const {
  if (!set) return;
  set->m_bInnerMesh = m_bInner;
  set->m_nOuterCount = OuterCount();
}

// The switches take precedence over the number. With m_nMax at 5 the result is 0 when outer is
// off, -1 when there is no limit, and 5 otherwise.
int CStage1_SecondSetDlg::OuterCount() const { return !m_bOuter ? 0 : m_bNoLimit ? -1 : m_nMax; }

BOOL CStage1_SecondSetDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (auto* spin = Item<CSpinButtonCtrl>(IDC_SPIN)) {
    spin->SetRange32(1, 10);
    spin->SetBuddy(GetDlgItem(IDC_MAX));
    spin->SetPos32(m_nMax >= 1 && m_nMax <= 10 ? m_nMax : 1);
  }
  ApplyEnabling();
  return TRUE;
}

void CStage1_SecondSetDlg::DoDataExchange(CDataExchange* pDX) {
  // The switches are transferred before the count because the condition below reads their new
  // values. When loading, the count is written even if its field is going to be disabled.
  DDX_Check(pDX, IDC_OUTER, m_bOuter);
  DDX_Check(pDX, IDC_NO_LIMIT, m_bNoLimit);
  DDX_Check(pDX, IDC_INNER, m_bInner);
  // The count is checked only where it counts: outer tracking with a limit.
  if (!pDX->m_bSaveAndValidate || (m_bOuter && !m_bNoLimit)) {
    DDX_Text(pDX, IDC_MAX, m_nMax);
    DDV_MinMaxInt(pDX, m_nMax, 1, 10);
  }
}

void CStage1_SecondSetDlg::ApplyEnabling() {
  GetDlgItem(IDC_GROUP)->EnableWindow(m_bOuter);
  GetDlgItem(IDC_NO_LIMIT)->EnableWindow(m_bOuter);
  const BOOL count = m_bOuter && !m_bNoLimit;
  GetDlgItem(IDC_MAX_LABEL)->EnableWindow(count);
  GetDlgItem(IDC_MAX)->EnableWindow(count);
  GetDlgItem(IDC_SPIN)->EnableWindow(count);
}

// The choice rests on the members, not on the check boxes, so a handler must update its member
// before it invalidates the picture.
int CStage1_SecondSetDlg::PictureId() const {
  if (m_bInner) return m_bOuter ? 11166 : 11168;
  return m_bOuter ? 11167 : 11169;
}

// The comparison uses OuterCount, not the single members, so a different maximum hidden behind a
// cleared outer switch does not count as a change.
void CStage1_SecondSetDlg::OnOK() {
  // The count is checked before the project is marked modified, so that a
  // refused count leaves the mark as it was.
  if (!UpdateData(TRUE)) return;
  // The stored results were searched with the tracking as loaded.
  const bool changed = m_bInner != m_bInnerLoaded || OuterCount() != m_nCountLoaded;
  CCase* c = m_pEngine ? m_pEngine->GetCasePtr() : nullptr;
  const int stage = search::SearchStageOf(c, m_pEngine);
  // Reset before the question, so that answering No leaves no stage marked for clearing.
  m_nClearStage = 0;
  if (changed && stage != 0 && m_pEngine->GetTotalSize() > 0) {
    if (!search::AskYes(search::ConditionQuestion("２次追跡の設定が変更されました。", stage))) return;
    m_nClearStage = stage;
  }
  stage::SendModified();
  EndDialog(IDOK);
}

void CStage1_SecondSetDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_PICTURE) cond::DrawPicture(dis->pDC, dis->rcItem, PictureId());
  else CDialog::OnDrawItem(id, dis);
}

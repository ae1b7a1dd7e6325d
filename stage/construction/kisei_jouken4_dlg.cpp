/*
 * Builds the dialog of restriction conditions from a table of limit rows and moves the values
 * between a result key, the engine and the controls. SetEngine or ReadRepKey must fill the members
 * before the dialog opens, since OnInitDialog shows what they hold. OnOK brings the input back
 * into the members but passes only the choice about the slip's head to the engine; the rest
 * reaches a key through WriteRepKey. The row number links the table, the member arrays and the
 * handlers.
 */
#include "stage/construction/kisei_jouken4_dlg.h"

#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/controls.h"
#include "platform/core/ui.h"
#include "platform/core/enter_rules.h"
#include "stage/controller/stage_messages.h"

namespace kisei4_layout {
using D = CStage4_KiseiJoukenDlg;
constexpr NumSettings kBoundNum = {.decimals = 3, .lo = -9999.999, .hi = 99999.999};

// One row of limits: check box, lower bound, relation, quantity, relation, upper bound, combo.
struct KiseiRowIds {
  int on, lo, rel1, name, rel2, hi, combo;
  const char* check;
  const char* quantity;
};
// The order must match ROW_FS to ROW_DEPTH, because the same index picks the controls here and the
// values in m_bOn, m_nRel and m_dBound.
const KiseiRowIds kKiseiRows[D::ROWS] = {
    {D::IDC_FS_ON, D::IDC_FS_LO, D::IDC_FS_REL1, D::IDC_FS_NAME, D::IDC_FS_REL2, D::IDC_FS_HI, D::IDC_FS_REL,
     "安全率", "Fs"},
    {D::IDC_PR_ON, D::IDC_PR_LO, D::IDC_PR_REL1, D::IDC_PR_NAME, D::IDC_PR_REL2, D::IDC_PR_HI, D::IDC_PR_REL,
     "抑止力 (kN/m)", "Pr"},
    {D::IDC_T_ON, D::IDC_T_LO, D::IDC_T_REL1, D::IDC_T_NAME, D::IDC_T_REL2, D::IDC_T_HI, D::IDC_T_REL,
     "滑動力 (kN/m)", "Ｔ"},
    {D::IDC_DEPTH_ON, D::IDC_DEPTH_LO, D::IDC_DEPTH_REL1, D::IDC_DEPTH_NAME, D::IDC_DEPTH_REL2, D::IDC_DEPTH_HI,
     D::IDC_DEPTH_REL, "深度 (m)", "深度"},
};
// The position in this array is the value kept in m_nRel and in the key: 0 for ≦, 1 for ＜.
// Changing the order would change the meaning of stored conditions.
const char* const kRelationTexts[2] = {"≦", "＜"};

std::vector<ControlItem> KiseiControls() {
  std::vector<ControlItem> items = {
      {CtlKind::Static, -1, "掘削段階ごと最小安全率を求めるにあたっての\nすべり面規制条件。", 7, 7, 260, 20},
  };
  for (int r = 0; r < D::ROWS; ++r) {
    const KiseiRowIds& k = kKiseiRows[r];
    // Rows are 20 units apart: the first lies at y = 34 and the last at 94, so its edits end at
    // 106, above the group box at 118. A further row would need the lower controls moved down.
    const int y = 34 + r * 20;
    items.push_back({CtlKind::CheckBox, k.on, k.check, 7, y + 1, 70, 10, WS_TABSTOP | WS_GROUP});
    items.push_back({CtlKind::NumEdit, k.lo, "", 80, y, 48, 12, WS_TABSTOP, kBoundNum});
    items.push_back({CtlKind::Static, k.rel1, "≦", 130, y + 2, 10, 9});
    items.push_back({CtlKind::Static, k.name, k.quantity, 142, y + 2, 20, 9, SS_CENTER});
    items.push_back({CtlKind::Static, k.rel2, "≦", 164, y + 2, 10, 9});
    items.push_back({CtlKind::NumEdit, k.hi, "", 176, y, 48, 12, WS_TABSTOP, kBoundNum});
    // The height of 60 includes the opened list, not just the closed box.
    items.push_back({CtlKind::ComboList, k.combo, "", 230, y, 32, 60, WS_TABSTOP});
  }
  // WS_GROUP on IDC_TOP_KEEP and on IDC_EXCL_OVERHANG encloses the two radio buttons, so
  // m_nTopLevel is 0 for keeping and 1 for excluding.
  const std::vector<ControlItem> rest = {
      {CtlKind::GroupBox, D::IDC_TOP_GROUP, "すべり面頭部のY座標が、掘削標高以下の場合", 7, 118, 260, 28},
      {CtlKind::RadioButton, D::IDC_TOP_KEEP, "そのまま計算する", 14, 130, 100, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, D::IDC_TOP_EXCLUDE, "計算対象から除外", 130, 130, 100, 10},
      {CtlKind::CheckBox, D::IDC_EXCL_OVERHANG, "オーバーハングする円弧を除外", 7, 154, 200, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::CheckBox, D::IDC_EXCL_ABNORMAL, "異常値（Fs≦0， T≦0など） を除外", 7, 168, 200, 10, WS_TABSTOP},
      {CtlKind::DefPushButton, IDOK, "OK", 156, 186, 50, 14, WS_TABSTOP | WS_GROUP},
      {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 214, 186, 50, 14, WS_TABSTOP},
  };
  items.insert(items.end(), rest.begin(), rest.end());
  return items;
}
const DialogTemplate kKiseiTemplate = {D::IDD, "規制条件", 274, 208, KiseiControls()};
const plat::DialogTemplateRegistrar kKiseiRegistered(kKiseiTemplate);
}  // namespace kisei4_layout

using kisei4_layout::kKiseiRows;

CStage4_KiseiJoukenDlg::CStage4_KiseiJoukenDlg(CWnd* parent) : CDialog(IDD, parent) {
  for (int r = 0; r < ROWS; ++r) {
    // The row is captured by value so that each handler keeps its own number; a reference would
    // refer to a loop variable that is gone when the click comes.
    On(BN_CLICKED, kKiseiRows[r].on, [this, r] { OnRowCheck(r); });
    On(CBN_SELCHANGE, kKiseiRows[r].combo, [this, r] { ShowRelation(r); });
  }
}

// Without an engine or its result engine the members keep their earlier values, and the dialog can
// still open.
void CStage4_KiseiJoukenDlg::SetEngine(CStg4Engine* engine) {
  m_pEngine = engine;
  if (engine && engine->GetRepEngine()) ReadRepKey(engine->GetRepEngine()->GetRepKey(), 4);
}

void CStage4_KiseiJoukenDlg::ReadRepKey(const CRepKey* key, int stage) {
  m_nStage = stage;
  if (!key) return;
  m_nLine = key->m_bAveH;
  // For these rows the row number is also the index into the key's filter arrays, so renumbering
  // the rows would read and write other entries of the key. Depth is handled apart because it has
  // two possible places.
  for (int r : {ROW_FS, ROW_PR, ROW_T}) {
    m_bOn[r] = key->m_filtFlag[r][0];
    m_nRel[r] = key->m_filtFlag[r][1];
    m_dBound[r][0] = key->m_filtRange[r][0];
    m_dBound[r][1] = key->m_filtRange[r][1];
  }
  const int depth = m_nLine ? REPKEY_AVEH : REPKEY_DEPTH;
  m_bOn[ROW_DEPTH] = key->m_filtFlag[depth][0];
  m_nRel[ROW_DEPTH] = key->m_filtFlag[depth][1];
  m_dBound[ROW_DEPTH][0] = key->m_filtRange[depth][0];
  m_dBound[ROW_DEPTH][1] = key->m_filtRange[depth][1];
  m_bExclOverhang = key->m_bExclOverhang;
  m_bExclAbnormal = key->m_bExclAbnormal;
}

// Mirrors ReadRepKey. The depth row returns to the block it was read from, as m_nLine still holds
// the key's m_bAveH; a null key is ignored.
void CStage4_KiseiJoukenDlg::WriteRepKey(CRepKey* key) const {
  if (!key) return;
  for (int r : {ROW_FS, ROW_PR, ROW_T}) {
    key->m_filtFlag[r][0] = m_bOn[r];
    key->m_filtFlag[r][1] = m_nRel[r];
    key->m_filtRange[r][0] = m_dBound[r][0];
    key->m_filtRange[r][1] = m_dBound[r][1];
  }
  const int depth = m_nLine ? REPKEY_AVEH : REPKEY_DEPTH;
  key->m_filtFlag[depth][0] = m_bOn[ROW_DEPTH];
  key->m_filtFlag[depth][1] = m_nRel[ROW_DEPTH];
  key->m_filtRange[depth][0] = m_dBound[ROW_DEPTH][0];
  key->m_filtRange[depth][1] = m_dBound[ROW_DEPTH][1];
  key->m_bExclOverhang = m_bExclOverhang;
  key->m_bExclAbnormal = m_bExclAbnormal;
  key->m_bAveH = m_nLine;
}

// The bounds are not exchanged here: OnInitDialog and OnOK move them directly through the edit
// controls.
void CStage4_KiseiJoukenDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int r = 0; r < ROWS; ++r) {
    DDX_Check(pDX, kKiseiRows[r].on, m_bOn[r]);
    DDX_CBIndex(pDX, kKiseiRows[r].combo, m_nRel[r]);
  }
  DDX_Radio(pDX, IDC_TOP_KEEP, m_nTopLevel);
  DDX_Check(pDX, IDC_EXCL_OVERHANG, m_bExclOverhang);
  DDX_Check(pDX, IDC_EXCL_ABNORMAL, m_bExclAbnormal);
}

BOOL CStage4_KiseiJoukenDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // A straight-line search uses the layer thickness and the toe of the slip instead. Hiding the
  // overhang box does not reset its flag, which DoDataExchange still carries through.
  if (m_nLine == 1) {
    SetDlgItemText(IDC_TOP_GROUP, "すべり末端のY座標が、掘削標高未満の場合");
    SetDlgItemText(IDC_DEPTH_ON, "平均層厚 (m)");
    SetDlgItemText(IDC_DEPTH_NAME, "層厚");
    GetDlgItem(IDC_EXCL_OVERHANG)->ShowWindow(SW_HIDE);
    if (m_nMode == 0)
      for (int id : {IDC_TOP_GROUP, IDC_TOP_KEEP, IDC_TOP_EXCLUDE}) GetDlgItem(id)->ShowWindow(SW_HIDE);
  }
  // The lists must be filled before UpdateData below, which can only select an entry that exists.
  for (const auto& k : kKiseiRows) {
    CComboBox* combo = Item<CComboBox>(k.combo);
    combo->ResetContent();
    for (const char* text : kisei4_layout::kRelationTexts) combo->AddString(text);
    combo->SetCurSel(0);
  }
  for (int r : {ROW_FS, ROW_T, ROW_DEPTH}) {
    Item<CZ_Edit>(kKiseiRows[r].lo)->SetValue(m_dBound[r][0]);
    Item<CZ_Edit>(kKiseiRows[r].hi)->SetValue(m_dBound[r][1]);
  }
  // The restraining force takes no part during construction: off, its
  // bounds not shown, so that OK clears them.
  m_bOn[ROW_PR] = 0;
  GetDlgItem(IDC_PR_ON)->EnableWindow(FALSE);
  m_nTopLevel = m_pEngine && m_pEngine->IsLimitTopLevel() ? 1 : 0;
  UpdateData(FALSE);
  // ShowRelation reads the combo's selection, so it has to follow UpdateData. With no selection
  // the signs stay at the template's ≦.
  for (int r : {ROW_FS, ROW_T, ROW_DEPTH}) {
    ShowRelation(r);
    EnableRow(r);
  }
  EnableRow(ROW_PR);
  return TRUE;
}

// The check box itself is left out of the list; otherwise a row switched off could not be switched
// on again.
void CStage4_KiseiJoukenDlg::EnableRow(int row) {
  const kisei4_layout::KiseiRowIds& k = kKiseiRows[row];
  const BOOL on = m_bOn[row] != 0;
  for (int id : {k.combo, k.lo, k.hi, k.rel1, k.rel2, k.name}) GetDlgItem(id)->EnableWindow(on);
}

// One choice sets both signs of the row: index 1 on the first row shows ＜ Fs ＜ between the bounds.
void CStage4_KiseiJoukenDlg::ShowRelation(int row) {
  const int index = Item<CComboBox>(kKiseiRows[row].combo)->GetCurSel();
  if (index < 0 || index > 1) return;
  SetDlgItemText(kKiseiRows[row].rel1, kisei4_layout::kRelationTexts[index]);
  SetDlgItemText(kKiseiRows[row].rel2, kisei4_layout::kRelationTexts[index]);
}

void CStage4_KiseiJoukenDlg::OnRowCheck(int row) {
  // Flips the member instead of reading the box. This stays in step because UpdateData set the box
  // from the member at opening and each click changes both.
  m_bOn[row] = m_bOn[row] ? 0 : 1;
  EnableRow(row);
}

// Bounds are read for every row, including those switched off, so they are kept for later use. The
// modified message goes out on each OK, even when no value has changed.
void CStage4_KiseiJoukenDlg::OnOK() {
  for (int r = 0; r < ROWS; ++r) {
    m_dBound[r][0] = Item<CZ_Edit>(kKiseiRows[r].lo)->GetValue();
    m_dBound[r][1] = Item<CZ_Edit>(kKiseiRows[r].hi)->GetValue();
  }
  UpdateData(TRUE);
  if (m_pEngine) m_pEngine->EnLimitTopLevel(m_nTopLevel == 1 ? 1 : 0);
  stage::SendModified();
  EndDialog(IDOK);
}

void CStage4_KiseiJoukenDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

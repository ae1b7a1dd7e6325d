/*
 * Edits the filters, exclusions and display mode of a search result list on member copies.
 * SetRepKey loads them from a key, and the stage and line flag it stores decide which rows take
 * part and which key item the depth row stands for. OnInitDialog shows them, OnCheck and OnCombo
 * keep each row's controls in step, and OnOK collects the input. The caller then has GetRepKey
 * write the copies back, which relies on the stage and line flag from SetRepKey.
 */
#include "stage/search/hyouji_jouken_dlg.h"

#include "core/stability/rep_key.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/conditions/condition_support.h"
#include "stage/controller/stage_messages.h"

namespace {
using HyoujiD = CStage1_HyoujiJoukenDlg;
constexpr NumSettings kHyoujiBound = {.decimals = 3};

// Places a control in its filter row, 17 units apart from y = 22: row 2 lies at 22 + 2 * 17 = 56.
// A combo gets height 60 to leave room for its drop-down list, and the number settings go to the
// NumEdit controls alone.
ControlItem HyoujiRowItem(CtlKind kind, int id, const char* text, int x, int row, int cx, UINT style = 0) {
  return {kind, id, text, x, 22 + row * 17, cx, kind == CtlKind::ComboList ? 60 : 12, style,
          kind == CtlKind::NumEdit ? kHyoujiBound : NumSettings{}};
}

// Runs while the file's globals are being initialised, ahead of the definition of kRows further
// down. That works because kRows holds constants only and is therefore filled before any dynamic
// initialisation; entries computed at run time would still read as zero here.
DialogTemplate HyoujiTemplate() {
  DialogTemplate t{HyoujiD::IDD, "計算結果の表示条件", 300, 232, {}};
  t.controls.push_back({CtlKind::GroupBox, -1, "表示範囲", 7, 7, 286, 100});
  const char* const checks[HyoujiD::ROWS] = {"補強前安全率", "補強後安全率", "抑止力 (kN/m)", "滑動力 (kN/m)", "深度 (m)"};
  const char* const names[HyoujiD::ROWS] = {"Fs", "Fs", "Pr", "Ｔ", "深度"};
  for (int r = 0; r < HyoujiD::ROWS; ++r) {
    const HyoujiD::RowIds& ids = HyoujiD::kRows[r];
    t.controls.push_back(HyoujiRowItem(CtlKind::CheckBox, ids.check, checks[r], 14, r, 72, WS_TABSTOP));
    t.controls.push_back(HyoujiRowItem(CtlKind::NumEdit, ids.lower, "", 90, r, 50, WS_TABSTOP));
    t.controls.push_back(HyoujiRowItem(CtlKind::Label, ids.left, "≦", 144, r, 10));
    t.controls.push_back(HyoujiRowItem(CtlKind::Label, ids.name, names[r], 156, r, 20));
    t.controls.push_back(HyoujiRowItem(CtlKind::Label, ids.right, "≦", 178, r, 10));
    t.controls.push_back(HyoujiRowItem(CtlKind::NumEdit, ids.upper, "", 190, r, 50, WS_TABSTOP));
    t.controls.push_back(HyoujiRowItem(CtlKind::ComboList, ids.combo, "", 246, r, 38, WS_TABSTOP));
  }
  t.controls.push_back({CtlKind::CheckBox, HyoujiD::IDC_EXCL_OVERHANG, "オーバーハングする円弧を除外", 14, 112, 150, 10, WS_TABSTOP});
  t.controls.push_back({CtlKind::CheckBox, HyoujiD::IDC_EXCL_ABNORMAL, "異常値（Fs≦0， T≦0など） を除外", 14, 125, 150, 10, WS_TABSTOP});
  t.controls.push_back({CtlKind::GroupBox, HyoujiD::IDC_GROUP, "各メッシュごとの計算結果", 7, 140, 286, 64});
  t.controls.push_back({CtlKind::RadioButton, HyoujiD::IDC_SHOW_ALL, "すべて表示", 14, 153, 120, 10, WS_TABSTOP | WS_GROUP});
  t.controls.push_back({CtlKind::RadioButton, HyoujiD::IDC_SHOW_MIN_FS, "最小安全率のみ表示", 14, 165, 120, 10});
  t.controls.push_back({CtlKind::RadioButton, HyoujiD::IDC_SHOW_MAX_PR, "最大抑止力のみ表示", 14, 177, 120, 10});
  t.controls.push_back({CtlKind::RadioButton, HyoujiD::IDC_SHOW_BOTH, "最小安全率と最大抑止力", 14, 189, 120, 10});
  t.controls.push_back({CtlKind::DefPushButton, IDOK, "OK", 185, 210, 50, 15, WS_TABSTOP | WS_GROUP});
  t.controls.push_back({CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 243, 210, 50, 15, WS_TABSTOP});
  return t;
}
const DialogTemplate kHyoujiTemplate = HyoujiTemplate();
// Must stay below kHyoujiTemplate: globals of one file are initialised from top to bottom, and the
// registrar takes the finished template.
const plat::DialogTemplateRegistrar kHyoujiRegistered(kHyoujiTemplate);

// The key's filter item of a dialog row (the after-reinforcement row has none).
int HyoujiItem(int row, int line) {
  // The result indexes the key's filter arrays, so callers have to handle ROW_FS_AFTER first; its
  // -1 is no valid index.
  switch (row) {
    case HyoujiD::ROW_FS: return REPKEY_FS;
    case HyoujiD::ROW_PR: return REPKEY_PR;
    case HyoujiD::ROW_T: return REPKEY_T;
    case HyoujiD::ROW_DEPTH: return line ? REPKEY_AVEH : REPKEY_DEPTH;
    default: return -1;
  }
}
}  // namespace

// One line per ROW_ value in the order of that enum; the columns follow RowIds: check, combo,
// lower, upper, left, name, right. The template, the handlers and the data exchange all find their
// controls through this table.
const CStage1_HyoujiJoukenDlg::RowIds CStage1_HyoujiJoukenDlg::kRows[ROWS] = {
    {11003, 12014, 11155, 11158, 11213, 11219, 11218},
    {11004, 12015, 11156, 11159, 11217, 11221, 11220},
    {11035, 12016, 11157, 11160, 11214, 11225, 11222},
    {11051, 12017, 11009, 11012, 11215, 11226, 11223},
    {11052, 11283, 11011, 11013, 11216, 11227, 11224},
};

CStage1_HyoujiJoukenDlg::CStage1_HyoujiJoukenDlg(CWnd* parent) : CDialog(IDD, parent) {
  for (int r = 0; r < ROWS; ++r) {
    m_lower[r] = m_upper[r] = NO_VALUE;
    // The row is captured by value, since the handlers run long after the loop variable is gone.
    On(BN_CLICKED, kRows[r].check, [this, r] { OnCheck(r); });
    On(CBN_SELCHANGE, kRows[r].combo, [this, r] { OnCombo(r); });
  }
}

// Stage 3 swaps the Pr row for the after-reinforcement row, so four of the five rows are in use at
// any stage.
bool CStage1_HyoujiJoukenDlg::RowUsed(int row) const {
  if (row == ROW_FS_AFTER) return m_stage == 3;
  if (row == ROW_PR) return m_stage != 3;
  return true;
}

void CStage1_HyoujiJoukenDlg::SetRepKey(const CRepKey* key, int stage) {
  // Both must be set before the loop: RowUsed reads m_stage and HyoujiItem gets m_line. The key
  // must not be null.
  m_stage = stage;
  m_line = key->m_bAveH ? 1 : 0;
  for (int r = 0; r < ROWS; ++r) {
    if (!RowUsed(r)) continue;
    if (r == ROW_FS_AFTER) {
      // For a key of another type the row keeps the values it had.
      if (const auto* after = dynamic_cast<const CRepKeyHokyo*>(key)) {
        m_check[r] = after->m_afterFlag[0];
        m_op[r] = after->m_afterFlag[1];
        m_lower[r] = after->m_afterRange[0];
        m_upper[r] = after->m_afterRange[1];
      }
      continue;
    }
    const int item = HyoujiItem(r, m_line);
    m_check[r] = key->m_filtFlag[item][0];
    m_op[r] = key->m_filtFlag[item][1];
    m_lower[r] = key->m_filtRange[item][0];
    m_upper[r] = key->m_filtRange[item][1];
  }
  m_exclOverhang = key->m_bExclOverhang;
  m_exclAbnormal = key->m_bExclAbnormal;
  m_showMode = key->m_nShowMode;
}

void CStage1_HyoujiJoukenDlg::GetRepKey(CRepKey* key) const {
  for (int r = 0; r < ROWS; ++r) {
    // A row unused at this stage is not written, so the key keeps its own settings for it.
    if (!RowUsed(r)) continue;
    if (r == ROW_FS_AFTER) {
      if (auto* after = dynamic_cast<CRepKeyHokyo*>(key)) {
        after->m_afterFlag[0] = m_check[r];
        after->m_afterFlag[1] = m_op[r];
        after->m_afterRange[0] = m_lower[r];
        after->m_afterRange[1] = m_upper[r];
      }
      continue;
    }
    // Same mapping as in SetRepKey, taken from the stored m_line and not from this key: with
    // m_line = 1 the depth row goes to REPKEY_AVEH, otherwise to REPKEY_DEPTH.
    const int item = HyoujiItem(r, m_line);
    key->m_filtFlag[item][0] = m_check[r];
    key->m_filtFlag[item][1] = m_op[r];
    key->m_filtRange[item][0] = m_lower[r];
    key->m_filtRange[item][1] = m_upper[r];
  }
  key->m_bExclOverhang = m_exclOverhang;
  key->m_bExclAbnormal = m_exclAbnormal;
  key->m_nShowMode = m_showMode;
}

// Serves both directions, members to controls and back. The limits are not exchanged here;
// OnInitDialog writes them and OnOK reads them.
void CStage1_HyoujiJoukenDlg::DoDataExchange(CDataExchange* pDX) {
  for (int r = 0; r < ROWS; ++r) {
    DDX_Check(pDX, kRows[r].check, m_check[r]);
    DDX_CBIndex(pDX, kRows[r].combo, m_op[r]);
  }
  DDX_Check(pDX, IDC_EXCL_OVERHANG, m_exclOverhang);
  DDX_Check(pDX, IDC_EXCL_ABNORMAL, m_exclAbnormal);
  // The mode is the position in the radio group: 0 all, 1 minimum Fs, 2 maximum Pr, 3 both, -1
  // none. Reordering the buttons in the template would change its meaning.
  DDX_Radio(pDX, IDC_SHOW_ALL, m_showMode);
}

BOOL CStage1_HyoujiJoukenDlg::OnInitDialog() {
  // Operators outside 0 and 1, such as the initial -1, become 0 before the base class transfers
  // the members to the controls.
  for (int r = 0; r < ROWS; ++r)
    if (m_op[r] < 0 || m_op[r] > 1) m_op[r] = 0;
  CDialog::OnInitDialog();
  if (m_line) {
    SetDlgItemText(IDC_GROUP, "各すべり末端点ごとの計算結果");
    SetDlgItemText(kRows[ROW_DEPTH].check, "平均層厚 (m)");
    SetDlgItemText(kRows[ROW_DEPTH].name, "層厚");
    GetDlgItem(IDC_EXCL_OVERHANG)->ShowWindow(SW_HIDE);
  }
  for (int r = 0; r < ROWS; ++r) {
    auto* combo = Item<CComboBox>(kRows[r].combo);
    // Emptying the list drops the selection, so it is set again once both entries are in. Their
    // order defines m_op: 0 is "≦", 1 is "＜".
    combo->ResetContent();
    combo->AddString("≦");
    combo->AddString("＜");
    combo->SetCurSel(m_op[r]);
    // Called by hand because SetCurSel sends no CBN_SELCHANGE; without it the two signs beside the
    // name would not follow a stored "＜".
    OnCombo(r);
    Item<CZ_Edit>(kRows[r].lower)->SetValue(m_lower[r]);
    Item<CZ_Edit>(kRows[r].upper)->SetValue(m_upper[r]);
    const bool used = RowUsed(r);
    GetDlgItem(kRows[r].check)->EnableWindow(used);
    // A row that is unused at this stage stays disabled even if its check flag is set.
    EnableRow(r, used && m_check[r] != 0);
  }
  return TRUE;
}

// Leaves out the check box itself, as a row switched off could otherwise not be switched on again.
void CStage1_HyoujiJoukenDlg::EnableRow(int row, bool enable) {
  const RowIds& ids = kRows[row];
  for (int id : {ids.combo, ids.lower, ids.upper, ids.left, ids.name, ids.right}) GetDlgItem(id)->EnableWindow(enable);
}

void CStage1_HyoujiJoukenDlg::OnCheck(int row) {
  m_check[row] = IsDlgButtonChecked(kRows[row].check) ? 1 : 0;
  EnableRow(row, m_check[row] != 0);
}

void CStage1_HyoujiJoukenDlg::OnCombo(int row) {
  const int sel = Item<CComboBox>(kRows[row].combo)->GetCurSel();
  const CString text = sel == 1 ? "＜" : "≦";
  SetDlgItemText(kRows[row].left, text);
  SetDlgItemText(kRows[row].right, text);
}

void CStage1_HyoujiJoukenDlg::OnOK() {
  // Limits of unchecked rows are read as well, so their numbers survive switching a filter off.
  for (int r = 0; r < ROWS; ++r) {
    m_lower[r] = Item<CZ_Edit>(kRows[r].lower)->GetValue();
    m_upper[r] = Item<CZ_Edit>(kRows[r].upper)->GetValue();
  }
  // Sent on every OK, without comparing old and new settings.
  stage::SendModified();
  CDialog::OnOK();
}

void CStage1_HyoujiJoukenDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

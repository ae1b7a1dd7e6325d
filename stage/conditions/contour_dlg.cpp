/*
 * Edits the contour settings of one CRepKey through a working copy. SetRepKey must run before the
 * dialog opens and takes over the simple options; OnInitDialog then loads pitches, levels and
 * colours, which need the controls to exist. In the two-sided arrays index 0 is the safety factor
 * and index 1 the restraining force. While the dialog is open, colours live in the gradation bars
 * and levels in the edits, and EnableRule gathers both into the members. OnOK gathers them once
 * more, checks the levels and then writes the key.
 */
#include "stage/conditions/contour_dlg.h"

#include "core/stability/rep_key.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/conditions/condition_support.h"
#include "stage/controller/stage_messages.h"

namespace {
using ContourD = CStage1_ContourDlg;
constexpr NumSettings kContourFs = {.decimals = 3, .lo = 0, .hi = 100};
constexpr NumSettings kContourPr = {.decimals = 1, .lo = -99999, .hi = 99999};
// COLORREF keeps red in the low byte, so 0x0000FF is red and 0xFF0000 is blue. The first index is
// the side and the second the level, as in m_color.
constexpr COLORREF kContourDefault[2][5] = {{0x0000FF, 0x00FFFF, 0x00FFFF, 0x00FFFF, 0xFF0000},
                                            {0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000}};
// Level edits of each side: levels 1, 3 and 5.
constexpr int kContourLevelEdits[2][3] = {{ContourD::IDC_FS_LEVEL1, ContourD::IDC_FS_LEVEL3, ContourD::IDC_FS_LEVEL5},
                                   {ContourD::IDC_PR_LEVEL1, ContourD::IDC_PR_LEVEL3, ContourD::IDC_PR_LEVEL5}};

// One side of the gradation: the bar runs down from level 1 to level 5,
// with the colour button of each level beside it and the edits of levels
// 1, 3 and 5 beside their buttons.
void AddContourGradation(DialogTemplate& t, int side, int x) {
  const bool fs = side == 0;
  constexpr int top = 128, step = 25;
  t.controls.push_back({CtlKind::Static, fs ? ContourD::IDC_FS_LABEL : ContourD::IDC_PR_LABEL, fs ? "安全率" : "抑止力", x, 115, 40, 9});
  t.controls.push_back({CtlKind::OwnerButton, fs ? ContourD::IDC_FS_BAR : ContourD::IDC_PR_BAR, "", x + 4, top, 14, 4 * step});
  // The five button ids of a side must be consecutive: the loop below and DoDataExchange both add
  // i to the first one.
  const int first = fs ? ContourD::IDC_FS_COLOR1 : ContourD::IDC_PR_COLOR1;
  const char* const digits[5] = {"1", "2", "3", "4", "5"};
  // A button is 12 high and starts 6 above the height of its level, which centres it there: level
  // 3 starts at 128 + 50 - 6 = 172 and has its centre at 178, the middle of the bar from 128 to
  // 228.
  for (int i = 0; i < 5; ++i)
    t.controls.push_back({CtlKind::OwnerButton, first + i, digits[i], x + 20, top + i * step - 6, 14, 12, WS_TABSTOP});
  const NumSettings& n = fs ? kContourFs : kContourPr;
  for (int i = 0; i < 3; ++i)
    t.controls.push_back(
        {CtlKind::NumEdit, kContourLevelEdits[side][i], "", x + 38, top + i * 2 * step - 6, 40, 12, WS_TABSTOP, n});
  t.controls.push_back({CtlKind::PushButton, fs ? ContourD::IDC_FS_EVEN : ContourD::IDC_PR_EVEN, "均等配色", x + 84, top, 54, 14, WS_TABSTOP});
  t.controls.push_back({CtlKind::PushButton, fs ? ContourD::IDC_FS_RESET : ContourD::IDC_PR_RESET, "色を初期化", x + 84, top + 18, 54, 14, WS_TABSTOP});
}

DialogTemplate ContourTemplate() {
  DialogTemplate t{ContourD::IDD, "等値線の設定", 307, 269, {}};
  t.controls = {
      {CtlKind::GroupBox, -1, "図上に表示する値", 7, 7, 293, 44},
      {CtlKind::GroupBox, -1, "値", 14, 17, 90, 30},
      {CtlKind::RadioButton, ContourD::IDC_NORMAL, "常時の値", 20, 26, 70, 9, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, ContourD::IDC_QUAKE, "地震時の値", 20, 36, 70, 9},
      {CtlKind::GroupBox, -1, "項目", 112, 17, 180, 30},
      {CtlKind::RadioButton, ContourD::IDC_FS_MIN, "最小安全率 Fs min", 118, 26, 90, 9, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, ContourD::IDC_PR_MAX, "最大抑止力 Pr max", 118, 36, 90, 9},
      {CtlKind::GroupBox, -1, "等値線の間隔", 7, 55, 140, 44},
      {CtlKind::Static, ContourD::IDC_FS_PITCH_LABEL, "安全率線", 14, 68, 40, 9},
      {CtlKind::NumEdit, ContourD::IDC_FS_PITCH, "", 56, 66, 50, 12, WS_TABSTOP | WS_GROUP, kContourFs},
      {CtlKind::Static, ContourD::IDC_PR_PITCH_LABEL, "抑止力線", 14, 84, 40, 9},
      {CtlKind::NumEdit, ContourD::IDC_PR_PITCH, "", 56, 82, 50, 12, WS_TABSTOP, kContourPr},
      {CtlKind::Label, ContourD::IDC_PR_PITCH_UNIT, "(kN/m)", 110, 84, 32, 9},
      {CtlKind::GroupBox, -1, "画面上の表示設定", 153, 55, 147, 44},
      {CtlKind::CheckBox, ContourD::IDC_VALUES, "数値を表示", 160, 66, 60, 10, WS_TABSTOP},
      {CtlKind::CheckBox, ContourD::IDC_LINES, "等値線を表示", 160, 80, 60, 10, WS_TABSTOP},
      {CtlKind::RadioButton, ContourD::IDC_LINE_MODE, "線表示", 230, 66, 60, 10, WS_TABSTOP | WS_GROUP},
      {CtlKind::RadioButton, ContourD::IDC_PAINT_MODE, "ペイント表示", 230, 80, 64, 10},
      {CtlKind::GroupBox, -1, "グラデーション", 7, 103, 293, 137},
  };
  AddContourGradation(t, 0, 14);
  AddContourGradation(t, 1, 157);
  t.controls.push_back({CtlKind::DefPushButton, IDOK, "OK", 192, 247, 50, 15, WS_TABSTOP | WS_GROUP});
  t.controls.push_back({CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 250, 247, 50, 15, WS_TABSTOP});
  return t;
}
const DialogTemplate kContourTemplate = ContourTemplate();
const plat::DialogTemplateRegistrar kContourRegistered(kContourTemplate);
}  // namespace

CStage1_ContourDlg::CStage1_ContourDlg(CWnd* parent) : CDialog(IDD, parent) {
  // These three clicks change which controls are usable, so they rerun the rule; the other option
  // controls have no such effect and are read at the next exchange.
  for (int id : {IDC_FS_MIN, IDC_PR_MAX, IDC_LINES}) On(BN_CLICKED, id, [this] { EnableRule(); });
  On(BN_CLICKED, IDC_FS_EVEN, [this] { m_bar[0].ColorAverages(); });
  On(BN_CLICKED, IDC_PR_EVEN, [this] { m_bar[1].ColorAverages(); });
  On(BN_CLICKED, IDC_FS_RESET, [this] { ResetColors(0); });
  On(BN_CLICKED, IDC_PR_RESET, [this] { ResetColors(1); });
}

void CStage1_ContourDlg::SetRepKey(CRepKey* key, int stage) {
  m_pKey = key;
  m_nStage = stage;
  // Without a key the members keep their defaults, and OnInitDialog closes the dialog with
  // IDCANCEL.
  if (!key) return;
  m_nItem = key->m_nContourItem;
  m_nCase = key->m_nContourCase;
  m_bValues = key->m_bShowValue;
  m_bLines = key->m_bShowContour;
  m_nPaint = key->m_bPaint;
}

void CStage1_ContourDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_FS_BAR, m_bar[0]);
  DDX_Control(pDX, IDC_PR_BAR, m_bar[1]);
  for (int i = 0; i < 5; ++i) {
    DDX_Control(pDX, IDC_FS_COLOR1 + i, m_buttons[0][i]);
    DDX_Control(pDX, IDC_PR_COLOR1 + i, m_buttons[1][i]);
  }
  // DDX_Radio counts from the WS_GROUP button it is given, so IDC_NORMAL is 0 and IDC_QUAKE 1;
  // likewise 0 means Fs in m_nItem and line display in m_nPaint.
  DDX_Radio(pDX, IDC_NORMAL, m_nCase);
  DDX_Radio(pDX, IDC_FS_MIN, m_nItem);
  DDX_Check(pDX, IDC_VALUES, m_bValues);
  DDX_Check(pDX, IDC_LINES, m_bLines);
  DDX_Radio(pDX, IDC_LINE_MODE, m_nPaint);
}

BOOL CStage1_ContourDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_pKey) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  Item<CZ_Edit>(IDC_FS_PITCH)->SetValue(m_pKey->m_dPitch[0]);
  Item<CZ_Edit>(IDC_PR_PITCH)->SetValue(m_pKey->m_dPitch[1]);
  if (m_nStage == 3 || m_nStage == 4) GetDlgItem(IDC_PR_MAX)->EnableWindow(FALSE);
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < 5; ++i) {
      m_dLevel[side][i] = m_pKey->m_dLevel[side][i];
      m_color[side][i] = m_pKey->m_color[side][i];
      m_bar[side].AttachSelectButton(i, &m_buttons[side][i]);
      m_bar[side].SetColor(i, m_color[side][i]);
    }
    m_bar[side].SetColorByAttachedButton();
    WriteLevels(side);
  }
  // Comes last because it reads levels and colours back from the controls; run earlier, it would
  // replace the loaded members with whatever the edits and bars held before.
  EnableRule();
  return TRUE;
}

void CStage1_ContourDlg::FillMidLevels(double levels[5]) {
  // Levels 1.0, 1.2 and no value at 1, 3 and 5 give 1.1 for level 2 and leave level 4 without a
  // value; the test keeps NO_VALUE out of the average.
  auto mid = [](double a, double b) { return a == NO_VALUE || b == NO_VALUE ? NO_VALUE : (a + b) / 2; };
  levels[1] = mid(levels[0], levels[2]);
  levels[3] = mid(levels[2], levels[4]);
}

void CStage1_ContourDlg::ReadLevels(int side) {
  // Edits 0, 1 and 2 map to array places 0, 2 and 4. The places between are recomputed, so
  // midpoints stored in the key do not survive a read.
  for (int i = 0; i < 3; ++i) m_dLevel[side][i * 2] = Item<CZ_Edit>(kContourLevelEdits[side][i])->GetValue();
  FillMidLevels(m_dLevel[side]);
}

void CStage1_ContourDlg::WriteLevels(int side) {
  for (int i = 0; i < 3; ++i) Item<CZ_Edit>(kContourLevelEdits[side][i])->SetValue(m_dLevel[side][i * 2]);
}

// Brings members and controls into step and enables just the pitch and level fields of the chosen
// item. The other side is read as well, so both keep their values when the item changes.
void CStage1_ContourDlg::EnableRule() {
  UpdateData(TRUE);
  const bool fs = m_nItem == 0;
  for (int id : {IDC_FS_PITCH_LABEL, IDC_FS_LABEL, IDC_FS_PITCH, IDC_FS_LEVEL1, IDC_FS_LEVEL3, IDC_FS_LEVEL5})
    GetDlgItem(id)->EnableWindow(fs);
  for (int id : {IDC_PR_PITCH_LABEL, IDC_PR_LABEL, IDC_PR_PITCH_UNIT, IDC_PR_PITCH, IDC_PR_LEVEL1, IDC_PR_LEVEL3,
                 IDC_PR_LEVEL5})
    GetDlgItem(id)->EnableWindow(!fs);
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < 5; ++i) m_color[side][i] = m_bar[side].GetColor(i);
    ReadLevels(side);
    for (int i = 0; i < 5; ++i) m_bar[side].SetColor(i, m_color[side][i]);
    m_bar[side].SetColorByAttachedButton();
    m_bar[side].Invalidate();
    WriteLevels(side);
  }
  // For straight-line results the options are only hidden, so m_bLines and m_nPaint keep the
  // values of the key and go back unchanged on OK.
  if (m_nLine) {
    for (int id : {IDC_LINES, IDC_LINE_MODE, IDC_PAINT_MODE}) GetDlgItem(id)->ShowWindow(SW_HIDE);
  } else {
    for (int id : {IDC_LINE_MODE, IDC_PAINT_MODE}) GetDlgItem(id)->EnableWindow(m_bLines != 0);
  }
}

// Touches the bar only; m_color follows at the next EnableRule, at the latest in OnOK, so a
// cancelled dialog leaves the colours of the key alone.
void CStage1_ContourDlg::ResetColors(int side) {
  for (int i = 0; i < 5; ++i) m_bar[side].SetColor(i, kContourDefault[side][i]);
  m_bar[side].SetColorByAttachedButton();
  m_bar[side].Invalidate();
}

void CStage1_ContourDlg::OnOK() {
  // Fetches the latest input, since typing a level does not update the members by itself.
  EnableRule();
  const double fsPitch = Item<CZ_Edit>(IDC_FS_PITCH)->GetValue();
  const double prPitch = Item<CZ_Edit>(IDC_PR_PITCH)->GetValue();
  // The levels are checked before anything is written, so a refused OK
  // leaves the key as it was.
  CRepKey probe;
  // The probe gets just the item and both sets of levels; the message then names the quantity of
  // the chosen item.
  probe.m_nContourItem = m_nItem;
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 5; ++i) probe.m_dLevel[side][i] = m_dLevel[side][i];
  if (!probe.CheckContourColorVal()) {
    AfxMessageBox(m_nItem == 1 ? "抑止力の範囲が正しくありません" : "安全率の範囲が正しくありません");
    return;
  }
  m_pKey->m_nContourCase = m_nCase;
  m_pKey->m_nContourItem = m_nItem;
  m_pKey->m_dPitch[0] = fsPitch;
  m_pKey->m_dPitch[1] = prPitch;
  m_pKey->m_bShowValue = m_bValues;
  m_pKey->m_bShowContour = m_bLines;
  m_pKey->m_bPaint = m_nPaint;
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < 5; ++i) {
      m_pKey->m_dLevel[side][i] = m_dLevel[side][i];
      m_pKey->m_color[side][i] = m_color[side][i];
    }
  }
  stage::SendModified();
  EndDialog(IDOK);
}

void CStage1_ContourDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

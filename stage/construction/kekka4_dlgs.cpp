/*
 * Connects the result windows of the check during construction to the stage-4 engine: conditions
 * come from the engine when a window opens and go back before a calculation. Each OnInitDialog
 * runs the base class first, closes at once without a case, and loads the steps before the last
 * UpdateData. StoreConditions, RunLoop and Reload fill in what differs between the modes: taking
 * over the input, running the mode's loop and showing the outcome. The engine holds the
 * conditions, so the controls are only a working copy.
 */
#include "stage/construction/kekka4_dlgs.h"

#include "core/case/case.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/controls.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

namespace kekka4_text {
// Line 4 of the explanation names the search's shape.
CString ShapeWords(CCase* c, const char* text) {
  // Replace changes every occurrence, so すべての円弧を becomes すべての直線を for a straight-line search. A
  // null case keeps the wording for arcs.
  CString s = text;
  if (c && c->IsRepeatLineCase()) s.Replace("円弧", "直線");
  return s;
}
}  // namespace kekka4_text

// ---- Simple and basic check (11097) ----

CStage4_KaniKihonKekkaDlg::CStage4_KaniKihonKekkaDlg(CWnd* parent) : CStage4KekkaBase(IDD, parent) {
  // Both buttons share one handler, which asks the buttons for their state and so need not know
  // which was clicked.
  On(BN_CLICKED, IDC_BY_HEIGHT, &CStage4_KaniKihonKekkaDlg::OnHeightChoice);
  On(BN_CLICKED, IDC_BY_LENGTH, &CStage4_KaniKihonKekkaDlg::OnHeightChoice);
}

void CStage4_KaniKihonKekkaDlg::DoDataExchange(CDataExchange* pDX) {
  CStage4KekkaBase::DoDataExchange(pDX);
  // Only the first button of the group is named; the value is 0 for the height H and 1 for the
  // length L.
  DDX_Radio(pDX, IDC_BY_HEIGHT, m_nHeightChoice);
}

// Any mode other than 1 counts as simple. For example, mode 1 with arcs and choice 1 gives 11432,
// while mode 0 with straight lines and choice 0 gives 13016.
int CStage4_KaniKihonKekkaDlg::PictureId() const {
  const bool line = m_pCase && m_pCase->IsRepeatLineCase();
  const bool byL = m_nHeightChoice == 1;
  if (m_nMode == 1) return line ? (byL ? 13015 : 13017) : (byL ? 11432 : 11195);
  return line ? (byL ? 13020 : 13016) : (byL ? 11431 : 11197);
}

BOOL CStage4_KaniKihonKekkaDlg::OnInitDialog() {
  CStage4KekkaBase::OnInitDialog();
  if (!m_pCase) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  StartWindow({});
  KeepShapes();
  // Refresh fetches m_nHeightChoice from the engine, so it must come before the enabling and the
  // picture that depend on it. The closing UpdateData then sets the radio buttons from the same
  // member.
  Refresh();
  GetDlgItem(IDC_H)->EnableWindow(m_nHeightChoice == 0);
  GetDlgItem(IDC_L)->EnableWindow(m_nHeightChoice == 1);
  ChangePic(this, IDC_PICTURE, PictureId(), 0, true);
  UpdateData(FALSE);
  return TRUE;
}

void CStage4_KaniKihonKekkaDlg::Refresh() {
  if (m_nMode == 1) {
    SetDlgItemText(IDC_GROUP, "基本照査 の説明");
    SetDlgItemText(IDC_LINE1, "原地形と計画地形を合成して施工時地形を生成します。");
    SetDlgItemText(IDC_LINE4, kekka4_text::ShapeWords(m_pCase, "掘削標高に関係なく、すべての円弧を検討対象とします。"));
  } else {
    SetDlgItemText(IDC_GROUP, "簡易照査 の説明");
    SetDlgItemText(IDC_LINE1, "計画地形のみで検討します。");
    SetDlgItemText(IDC_LINE4, kekka4_text::ShapeWords(m_pCase, "掘削標高より上の円弧のみ検討対象とします。"));
  }
  CStg4Engine* e = Engine();
  // The engine keeps separate conditions under index 0 for the simple and 1 for the basic check;
  // StoreConditions uses the same mapping.
  const int m = m_nMode == 1 ? 1 : 0;
  m_nHeightChoice = e->GetTypeKussaku(m);
  Item<CZ_Edit>(IDC_H)->SetValue(e->GetHikou(m));
  Item<CZ_Edit>(IDC_L)->SetValue(e->GetSyanaga(m));
  LendPattern();
  LoadSteps();
}

void CStage4_KaniKihonKekkaDlg::OnHeightChoice() {
  // The member is updated here without UpdateData because StoreConditions and PictureId read the
  // member, not the buttons.
  m_nHeightChoice = IsDlgButtonChecked(IDC_BY_LENGTH) ? 1 : 0;
  GetDlgItem(IDC_H)->EnableWindow(m_nHeightChoice == 0);
  GetDlgItem(IDC_L)->EnableWindow(m_nHeightChoice == 1);
  ChangePic(this, IDC_PICTURE, PictureId(), 0, true);
}

// Stores H and L together, including the disabled one, so the value not in use is kept for a later
// switch. It never refuses the input.
bool CStage4_KaniKihonKekkaDlg::StoreConditions() {
  CStg4Engine* e = Engine();
  const int m = m_nMode == 1 ? 1 : 0;
  e->SetTypeKussaku(m, m_nHeightChoice);
  e->SetHikou(m, Item<CZ_Edit>(IDC_H)->GetValue());
  e->SetSyanaga(m, Item<CZ_Edit>(IDC_L)->GetValue());
  return true;
}

void CStage4_KaniKihonKekkaDlg::RunLoop() {
  if (m_nMode == 1)
    Engine()->CalcLoopBasic(m_pView, m_pCase);
  else
    Engine()->CalcLoopEasy(m_pView, m_pCase);
}

void CStage4_KaniKihonKekkaDlg::Reload() {
  Refresh();
  UpdateData(FALSE);
}

void CStage4_KaniKihonKekkaDlg::OnCancel() {
  if (m_pCase) CloseCommon();
  EndDialog(IDCANCEL);
}

// ---- Automatic mode (11079) ----

CStage4_AutoKekkaDlg::CStage4_AutoKekkaDlg(CWnd* parent) : CStage4KekkaBase(IDD, parent) { m_nMode = 3; }

BOOL CStage4_AutoKekkaDlg::OnInitDialog() {
  CStage4KekkaBase::OnInitDialog();
  if (!m_pCase) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  StartWindow({});
  SetDlgItemText(IDC_GROUP, "自動モード の説明");
  SetDlgItemText(IDC_LINE1, "原地形と計画地形を合成して施工時地形を生成します。");
  SetDlgItemText(IDC_LINE2, "切土の頭部から等ピッチで掘削標高を設定します。");
  SetDlgItemText(IDC_LINE3, "計画安全率を満足するよう補強材を自動配置します。");
  SetDlgItemText(IDC_LINE4, kekka4_text::ShapeWords(m_pCase, "掘削標高に関係なく、すべての円弧を検討対象とします。"));
  KeepShapes();
  CStg4Engine* e = Engine();
  Item<CZ_Edit>(IDC_FIRST_LEVEL)->SetValue(e->GetfirstLev());
  Item<CZ_Edit>(IDC_PITCH)->SetValue(e->GetPitch4());
  LendPattern();
  LoadSteps();
  ChangePic(this, IDC_PICTURE, m_pCase->IsRepeatLineCase() ? 13019 : 11194, 0, true);
  UpdateData(FALSE);
  return TRUE;
}

// Marks a step with ※ when its HkCount differs from that of the step before; the first step is
// compared with 0. Counts of 0, 1, 1, 2 therefore mark the second and fourth steps. A missing step
// or one without an elevation gives an empty text.
CString CStage4_AutoKekkaDlg::LevelText(int index) const {
  const CStg4Engine* e = Engine();
  const CStg4DanInfo* step = e->GetDanInfo(index, m_nMode);
  if (!step || step->Hyoukou == NO_VALUE) return CString();
  const CStg4DanInfo* before = index > 0 ? e->GetDanInfo(index - 1, m_nMode) : nullptr;
  const int previous = before ? before->HkCount : 0;
  return Format(step->HkCount != previous ? "※ %.3lf" : "%.3lf", step->Hyoukou);
}

bool CStage4_AutoKekkaDlg::StoreConditions() {
  const double first = Item<CZ_Edit>(IDC_FIRST_LEVEL)->GetValue();
  const double pitch = Item<CZ_Edit>(IDC_PITCH)->GetValue();
  // Both fields are tested before either is stored, so a refusal leaves the engine's first level
  // and pitch as they were.
  if (first == NO_VALUE) {
    AfxMessageBox("最初の掘削標高を入力してください。");
    return false;
  }
  if (pitch == NO_VALUE) {
    AfxMessageBox("照査ピッチを入力してください。");
    return false;
  }
  Engine()->SetfirstLev(first);
  Engine()->SetPitch4(pitch);
  return true;
}

void CStage4_AutoKekkaDlg::RunLoop() { Engine()->CalcLoopAuto(m_pView, m_pCase); }

void CStage4_AutoKekkaDlg::Reload() {
  LendPattern();
  LoadSteps();
  UpdateData(FALSE);
}

void CStage4_AutoKekkaDlg::OnCancel() {
  if (m_pCase) CloseCommon();
  EndDialog(IDCANCEL);
}

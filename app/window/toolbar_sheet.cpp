/*
 * Shows the frame's toolbars in one list and the entries of the selected one in another, with a
 * check box for its visibility. The ticks are held in m_visible, filled from the frame when the
 * dialog opens and indexed like both the frame's toolbars and the rows of the bar list. Only OnOK
 * writes them back, so the frame's flags stay untouched until then.
 */
#include "app/window/toolbar_sheet.h"

#include "platform/core/frame_wnd.h"

namespace {
const DialogTemplate kSheet = {
    CToolbarSheet::IDD, "ｶｽﾀﾏｲｽﾞ", 260, 170,
    {
        {CtlKind::Static, -1, "ツールバー", 7, 7, 80, 10},
        {CtlKind::ListBox, CToolbarSheet::IDC_BARS, "", 7, 19, 80, 100, WS_TABSTOP},
        {CtlKind::CheckBox, CToolbarSheet::IDC_VISIBLE, "表示する", 7, 124, 80, 12, WS_TABSTOP},
        {CtlKind::Static, -1, "ボタン", 95, 7, 158, 10},
        {CtlKind::ListBox, CToolbarSheet::IDC_ENTRIES, "", 95, 19, 158, 117, WS_TABSTOP},
        {CtlKind::DefPushButton, 1, "OK", 139, 148, 55, 15, WS_TABSTOP | WS_GROUP},
        {CtlKind::PushButton, 2, "キャンセル", 198, 148, 55, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kRegister(kSheet);
}  // namespace

CToolbarSheet::CToolbarSheet(CFrameWnd* frame) : CDialog(IDD), m_pFrame(frame) {
  On(LBN_SELCHANGE, IDC_BARS, &CToolbarSheet::OnBarChanged);
  On(BN_CLICKED, IDC_VISIBLE, &CToolbarSheet::OnVisibleClicked);
}

std::vector<CString> CToolbarSheet::Entries(int bar) const {
  std::vector<CString> out;
  // A list box without a selection reports -1, which ends here as an empty list.
  if (!m_pFrame || bar < 0 || bar >= static_cast<int>(m_pFrame->ToolBars().size())) return out;
  const ToolBarDef& def = m_pFrame->ToolBars()[static_cast<size_t>(bar)];
  for (size_t i = 0; i < def.buttons.size(); ++i) {
    const UINT id = def.buttons[i];
    if (id == 0) {
      out.emplace_back("――");
    } else if (id == def.comboButton) {
      out.emplace_back("ケース名の選択");
    } else {
      const MenuItem* m = FindMenuItem(m_pFrame->GetMenu(), id);
      // A button with no menu item takes the tip at its own index, or an empty text when the tips
      // run out, so each button still gets its row.
      out.push_back(m ? m->Label() : (i < def.tips.size() ? def.tips[i] : CString()));
    }
  }
  return out;
}

BOOL CToolbarSheet::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* bars = Item<CListBox>(IDC_BARS);
  if (m_pFrame && bars) {
    for (const ToolBarDef& def : m_pFrame->ToolBars()) {
      bars->AddString(def.title);
      m_visible.push_back(def.visible);
    }
    bars->SetCurSel(0);
  }
  // Windows sends no LBN_SELCHANGE for a selection made from code, so the first toolbar's entries
  // and tick are filled in by this call.
  OnBarChanged();
  return TRUE;
}

void CToolbarSheet::OnBarChanged() {
  auto* bars = Item<CListBox>(IDC_BARS);
  auto* entries = Item<CListBox>(IDC_ENTRIES);
  if (!bars || !entries) return;
  const int bar = bars->GetCurSel();
  entries->ResetContent();
  for (const CString& e : Entries(bar)) entries->AddString(e);
  if (auto* check = Item<CButton>(IDC_VISIBLE); check && bar >= 0 && bar < static_cast<int>(m_visible.size()))
    check->SetCheck(m_visible[static_cast<size_t>(bar)] ? 1 : 0);
}

void CToolbarSheet::OnVisibleClicked() {
  auto* bars = Item<CListBox>(IDC_BARS);
  auto* check = Item<CButton>(IDC_VISIBLE);
  if (!bars || !check) return;
  const int bar = bars->GetCurSel();
  if (bar >= 0 && bar < static_cast<int>(m_visible.size())) m_visible[static_cast<size_t>(bar)] = check->GetCheck() == 1;
}

void CToolbarSheet::OnOK() {
  // Both sizes bound the copy, as m_visible keeps the count from the dialog's opening.
  if (m_pFrame)
    for (size_t i = 0; i < m_visible.size() && i < m_pFrame->ToolBars().size(); ++i)
      m_pFrame->ToolBars()[i].visible = m_visible[i];
  CDialog::OnOK();
}

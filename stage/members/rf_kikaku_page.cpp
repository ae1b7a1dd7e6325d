/*
 * Lets the user tick the reinforcement specs, choose at most one special part and limit it to a
 * range of Y, with the limits typed or picked in the view. OnInitDialog fills both tables and
 * LoadParts sets the part controls from the engine; nothing in those controls returns to the
 * engine until TransferData(true), which the owner calls after the checks. UpdatePartsControls
 * derives visibility, enabling and position from the check box, radios and range kind.
 * m_nMouseTarget links the view to a limit field, while m_rubber and m_bRubber track the guide
 * line that follows the mouse.
 */
#include "stage/members/rf_kikaku_page.h"

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/reinforcement/parts_peculiar.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/dc.h"
#include "platform/core/enter_rules.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/conditions/contact_list_dlg.h"
#include "stage/conditions/kaisetu_fixed_dlg.h"
#include "stage/controller/stage_messages.h"
#include "stage/members/parts_dlg.h"
#include "stage/members/spec_editing.h"

namespace rf_kikaku_page_layout {
using P = CStage2_RfKikakuPage;
constexpr NumSettings kYNum = {.decimals = 3, .lo = -9999.999, .hi = 9999.999};
const GridDesign kPartsGrid = {
    .rows = 4,
    .columns = {{.heading = "選択", .width = 4, .type = GRID_TYPE_CHECK},
                {.heading = "部品名", .width = 14, .type = GRID_TYPE_STATIC, .locked = true},
                {.heading = "企業名", .width = 18, .type = GRID_TYPE_STATIC, .locked = true},
                {.heading = "備考", .width = 37, .type = GRID_TYPE_STATIC, .locked = true}},
    .rowHeaderCols = 0,
    .rowNumbers = false,
};
// IDC_Y2_UNIT and IDC_BETWEEN share one position, and UpdatePartsControls shows at most one of
// them: the unit text for a single lower limit, the joining word for a range.
const DialogTemplate kTemplate = {
    P::IDD, "", 372, 360,
    {
        {CtlKind::Static, -1, "配置する補強材の規格", 6, 6, 100, 9},
        {CtlKind::Grid, members::IDC_SPEC_GRID, "", 6, 17, 360, 120, WS_TABSTOP, {}, &members::SpecGridDesign()},
        {CtlKind::PushButton, P::IDC_CONTACT, "連絡先一覧", 6, 141, 60, 14, WS_TABSTOP},
        {CtlKind::PushButton, P::IDC_KIKAKU, "補強材の規格参照", 226, 141, 72, 14, WS_TABSTOP},
        {CtlKind::PushButton, P::IDC_ZAIRYOU, "鋼材の説明", 304, 141, 62, 14, WS_TABSTOP},
        {CtlKind::CheckBox, P::IDC_USE_PARTS, "特殊部品を使用する", 6, 164, 100, 10, WS_TABSTOP},
        {CtlKind::Grid, P::IDC_PARTS_GRID, "", 6, 177, 360, 72, WS_TABSTOP, {}, &kPartsGrid},
        {CtlKind::PushButton, P::IDC_CONTACT_PARTS, "連絡先一覧", 6, 253, 60, 14, WS_TABSTOP},
        {CtlKind::PushButton, P::IDC_PARTS, "特殊部品の規格参照", 226, 253, 80, 14, WS_TABSTOP},
        {CtlKind::PushButton, P::IDC_KAISETU, "解説", 312, 253, 54, 14, WS_TABSTOP},
        {CtlKind::GroupBox, P::IDC_RANGE_GROUP, "適用範囲", 6, 272, 360, 76},
        {CtlKind::RadioButton, P::IDC_RANGE_ALL, "補強材全段に使用", 14, 286, 100, 10, WS_TABSTOP | WS_GROUP},
        {CtlKind::RadioButton, P::IDC_RANGE_Y, "範囲指定(Y座標)：", 14, 302, 80, 10},
        {CtlKind::ComboList, P::IDC_RANGE_KIND, "", 96, 300, 90, 60, WS_TABSTOP | WS_GROUP},
        {CtlKind::Static, P::IDC_Y_LABEL, "Y座標", 24, 322, 26, 9},
        {CtlKind::NumEdit, P::IDC_Y2, "", 52, 320, 50, 12, WS_TABSTOP, kYNum},
        {CtlKind::Static, P::IDC_Y2_UNIT, "(m)以上の補強材に使用", 106, 322, 96, 9},
        {CtlKind::Static, P::IDC_BETWEEN, "以上～", 106, 322, 28, 9},
        {CtlKind::NumEdit, P::IDC_Y1, "", 136, 320, 50, 12, WS_TABSTOP, kYNum},
        {CtlKind::Static, P::IDC_Y1_UNIT, "(m)以下の補強材に使用", 190, 322, 96, 9},
        {CtlKind::Static, P::IDC_HINT, "※入力欄にカーソルを合わせてマウス入力", 24, 336, 200, 9},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kRegistered(kTemplate);
}  // namespace rf_kikaku_page_layout

CStage2_RfKikakuPage::CStage2_RfKikakuPage(CWnd* parent) : CDialog(IDD, parent) {
  using P = CStage2_RfKikakuPage;
  On(BN_CLICKED, IDC_USE_PARTS, &P::OnRangeControl);
  On(BN_CLICKED, IDC_RANGE_ALL, &P::OnRangeControl);
  On(BN_CLICKED, IDC_RANGE_Y, &P::OnRangeControl);
  On(CBN_SELCHANGE, IDC_RANGE_KIND, &P::OnRangeControl);
  // The page is the window's own area on its tab: a move over it removes the rubber line.
  OnMessage(WM_MOUSEMOVE, [this](WPARAM, LPARAM) -> LRESULT {
    OnDialogMouseMove();
    return 0;
  });
  // The last limit field entered is remembered, because clicking in the view can take the focus
  // away and the click must still know which field to fill.
  On(EN_SETFOCUS, IDC_Y1, [this] { m_nMouseTarget = 1; });
  On(EN_SETFOCUS, IDC_Y2, [this] { m_nMouseTarget = 2; });
  On(EN_CHANGE, IDC_Y1, [] { stage::SendRedraw(); });
  On(EN_CHANGE, IDC_Y2, [] { stage::SendRedraw(); });
  On(BN_CLICKED, IDC_KIKAKU, &P::OnKikaku);
  On(BN_CLICKED, IDC_PARTS, &P::OnParts);
  On(BN_CLICKED, IDC_ZAIRYOU, [this] {
    if (m_pEngine) m_pEngine->ZairyouDlgShow();
  });
  On(BN_CLICKED, IDC_CONTACT, [] {
    CContactListDlg dlg;
    dlg.DoModal();
  });
  On(BN_CLICKED, IDC_CONTACT_PARTS, [] {
    CContactList2Dlg dlg;
    dlg.DoModal();
  });
  On(BN_CLICKED, IDC_KAISETU, [] { ShowFixedKaisetu(11526); });
}

void CStage2_RfKikakuPage::SetDataPtr(CCase* pCase, CStg2Engine* engine, CKikaku* kikaku, CPartsPeculiar* parts) {
  m_pCase = pCase;
  m_pEngine = engine;
  m_pKikaku = kikaku;
  m_pParts = parts;
}

BOOL CStage2_RfKikakuPage::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* grid = Item<CSpreadSheet60>(members::IDC_SPEC_GRID);
  m_spec.Attach(grid, m_pKikaku, m_pCase ? m_pCase->GetKohoType() : 0);
  m_spec.Prepare();
  auto* kind = Item<CComboBox>(IDC_RANGE_KIND);
  for (const char* text : {"指定値以下に適用", "指定値以上に適用", "指定範囲に適用"}) kind->AddString(text);
  // The design positions of the upper limit and its unit text are recorded before TransferData,
  // which may move both onto the place of the lower limit.
  GetDlgItem(IDC_Y1)->GetWindowRect(&m_homeY1);
  ScreenToClient(&m_homeY1);
  GetDlgItem(IDC_Y1_UNIT)->GetWindowRect(&m_homeY1Unit);
  ScreenToClient(&m_homeY1Unit);
  m_spec.TakeRange(m_pEngine);
  m_spec.Fill();
  CSpreadSheet60& parts = *Item<CSpreadSheet60>(IDC_PARTS_GRID);
  for (long r = 1; r <= 4; ++r) {
    CPartsPeculiarZai* zai = m_pParts ? m_pParts->GetPartsPeculiarZai(static_cast<int>(r - 1)) : nullptr;
    if (!zai) continue;
    sheet::SetText(parts, PARTS_NAME, r, zai->m_strName);
    sheet::SetText(parts, PARTS_MAKER, r, zai->m_strMaker);
    sheet::SetText(parts, PARTS_REMARKS, r, zai->m_strFeature);
  }
  parts.Events().buttonClicked = [this](long col, long row, short state) { OnPartsClicked(col, row, state); };
  // Only the tick column may hold the active cell; the others are for display.
  sheet::GuardActiveCell(parts, [](long& col, long&) { return col == PARTS_PICK; });
  TransferData(false);
  grid->SetActiveCell(members::SPEC_PICK, 1);
  // The view has to be redrawn for limits that came from the engine to appear at once.
  if (UseParts() && RangeMode()) stage::SendRedraw();
  return TRUE;
}

void CStage2_RfKikakuPage::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

bool CStage2_RfKikakuPage::UseParts() const { return IsDlgButtonChecked(IDC_USE_PARTS) != 0; }
bool CStage2_RfKikakuPage::RangeMode() const { return IsDlgButtonChecked(IDC_RANGE_Y) != 0; }
int CStage2_RfKikakuPage::RangeKind() const { return Item<CComboBox>(IDC_RANGE_KIND)->GetCurSel(); }
double CStage2_RfKikakuPage::Y1() const { return Item<CZ_Edit>(IDC_Y1)->GetValue(); }
double CStage2_RfKikakuPage::Y2() const { return Item<CZ_Edit>(IDC_Y2)->GetValue(); }

// Gives a zero-based part, so a tick in row 3 returns 2, and -1 when no row is ticked. The first
// ticked row wins.
int CStage2_RfKikakuPage::ChosenPart() const {
  CSpreadSheet60& parts = *Item<CSpreadSheet60>(IDC_PARTS_GRID);
  for (long r = 1; r <= 4; ++r)
    if (sheet::GetTextInt(parts, PARTS_PICK, r, 0) > 0) return static_cast<int>(r - 1);
  return -1;
}

void CStage2_RfKikakuPage::TransferData(bool save) {
  if (save) {
    m_spec.Save(m_pEngine);
    SaveParts();
  } else {
    LoadParts();
  }
}

void CStage2_RfKikakuPage::LoadParts() {
  if (!m_pEngine) return;
  // Keeps OnPartsClicked from treating the ticks written below as clicks by the user.
  m_bLoading = true;
  CheckDlgButton(IDC_USE_PARTS, m_pEngine->GetUseParts() ? 1 : 0);
  CSpreadSheet60& parts = *Item<CSpreadSheet60>(IDC_PARTS_GRID);
  const int chosen = m_pEngine->GetPartsSelect();
  for (long r = 1; r <= 4; ++r) sheet::SetText(parts, PARTS_PICK, r, CString(r == chosen + 1 ? "1" : "0"));
  int mode = 0, kind = 0;
  // The engine's code and the list order differ: 1 is the lower limit only (entry 1), 2 a range
  // (entry 2), 3 the upper limit only (entry 0). Any other code means all rows. SaveParts holds
  // the inverse table, so both must change together.
  switch (m_pEngine->GetPartsHani()) {
    case 1: mode = 1, kind = 1; break;
    case 2: mode = 1, kind = 2; break;
    case 3: mode = 1, kind = 0; break;
    default: break;
  }
  CheckRadioButton(IDC_RANGE_ALL, IDC_RANGE_Y, mode ? IDC_RANGE_Y : IDC_RANGE_ALL);
  Item<CComboBox>(IDC_RANGE_KIND)->SetCurSel(kind);
  Item<CZ_Edit>(IDC_Y1)->SetValue(m_pEngine->GetPartsHaniY1());
  Item<CZ_Edit>(IDC_Y2)->SetValue(m_pEngine->GetPartsHaniY2());
  UpdatePartsControls();
  m_bLoading = false;
}

void CStage2_RfKikakuPage::SaveParts() {
  if (!m_pEngine) return;
  m_pEngine->SetUseParts(UseParts() ? 1 : 0);
  m_pEngine->SetPartsSelect(ChosenPart());
  // Indexed by list entry: entry 0 saves as 3, entry 1 as 1 and entry 2 as 2. An empty selection
  // gives -1, which the bounds test turns into 0. The two Y values are saved whatever the mode, so
  // they return at the next load.
  static const int kHani[3] = {3, 1, 2};
  const int kind = RangeKind();
  m_pEngine->SetPartsHani(RangeMode() && kind >= 0 && kind < 3 ? kHani[kind] : 0);
  m_pEngine->SetPartsHaniY1(Y1());
  m_pEngine->SetPartsHaniY2(Y2());
}

void CStage2_RfKikakuPage::UpdatePartsControls() {
  const bool use = UseParts(), range = use && RangeMode();
  const bool rangeMode = RangeMode();
  const int kind = RangeKind();
  CSpreadSheet60& parts = *Item<CSpreadSheet60>(IDC_PARTS_GRID);
  // All four rows are repainted first and the chosen one after, so its highlight is not covered.
  sheet::SetBackColorBlock(parts, PARTS_PICK, 1, PARTS_REMARKS, 4, use ? members::kPlainRow : RGB(208, 208, 208));
  const int chosen = ChosenPart();
  if (use && chosen >= 0)
    sheet::SetBackColorBlock(parts, PARTS_NAME, chosen + 1, PARTS_REMARKS, chosen + 1, members::kChosenRow);
  for (int id : {IDC_PARTS_GRID, IDC_CONTACT_PARTS, IDC_PARTS, IDC_RANGE_GROUP, IDC_RANGE_ALL, IDC_RANGE_Y})
    GetDlgItem(id)->EnableWindow(use);
  GetDlgItem(IDC_RANGE_KIND)->EnableWindow(range);
  GetDlgItem(IDC_Y_LABEL)->EnableWindow(range);
  // Y1 is the upper limit and Y2 the lower one. Visibility follows the kind alone, while enabling
  // also needs the part in use and the range radio: kind 2 with the radio off shows both fields
  // greyed out.
  const bool upper = kind == 0 || kind == 2, lower = kind == 1 || kind == 2;
  for (int id : {IDC_Y1, IDC_Y1_UNIT}) {
    GetDlgItem(id)->EnableWindow(range && upper);
    GetDlgItem(id)->ShowWindow(upper ? SW_SHOW : SW_HIDE);
  }
  GetDlgItem(IDC_Y2)->EnableWindow(range && lower);
  GetDlgItem(IDC_Y2)->ShowWindow(lower ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_Y2_UNIT)->EnableWindow(range && kind == 1);
  GetDlgItem(IDC_Y2_UNIT)->ShowWindow(kind == 1 ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_BETWEEN)->EnableWindow(range && kind == 2);
  GetDlgItem(IDC_BETWEEN)->ShowWindow(kind == 2 ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_HINT)->ShowWindow(rangeMode ? SW_SHOW : SW_HIDE);
  // With only an upper limit, Y1 and its unit text move into the place of the hidden Y2 fields. Y2
  // itself is not moved, so its rectangle can be read again each time; the other kinds send Y1
  // back to its recorded position.
  if (kind == 0) {
    CRect y2, y2Unit;
    GetDlgItem(IDC_Y2)->GetWindowRect(&y2);
    ScreenToClient(&y2);
    GetDlgItem(IDC_Y2_UNIT)->GetWindowRect(&y2Unit);
    ScreenToClient(&y2Unit);
    GetDlgItem(IDC_Y1)->MoveWindow(y2);
    GetDlgItem(IDC_Y1_UNIT)->MoveWindow(y2Unit);
  } else {
    GetDlgItem(IDC_Y1)->MoveWindow(m_homeY1);
    GetDlgItem(IDC_Y1_UNIT)->MoveWindow(m_homeY1Unit);
  }
}

void CStage2_RfKikakuPage::OnRangeControl() {
  // Must precede SetFocus, since the field to receive the focus may still be hidden or disabled
  // from the previous kind.
  UpdatePartsControls();
  if (RangeMode()) {
    const int kind = RangeKind();
    // A range starts at its lower limit, so every kind but 0 goes to Y2.
    if (kind != 0) {
      m_nMouseTarget = 2;
      GetDlgItem(IDC_Y2)->SetFocus();
    } else {
      m_nMouseTarget = 1;
      GetDlgItem(IDC_Y1)->SetFocus();
    }
  }
  stage::SendRedraw();
}

void CStage2_RfKikakuPage::OnPartsClicked(long col, long row, short state) {
  if (m_spec.IsFilling() || m_bLoading || col != PARTS_PICK || row < 1 || row > 4) return;
  CSpreadSheet60& parts = *Item<CSpreadSheet60>(IDC_PARTS_GRID);
  if (state) {
    // Makes the check boxes act as a single choice by clearing the other rows. Unticking the
    // chosen row leaves none, ChosenPart then returns -1, and CheckPartsSelected refuses that
    // while a part is in use.
    for (long r = 1; r <= 4; ++r) {
      if (r == row) continue;
      sheet::SetText(parts, PARTS_PICK, r, CString("0"));
      sheet::SetBackColorBlock(parts, PARTS_NAME, r, PARTS_REMARKS, r, members::kPlainRow);
    }
    sheet::SetBackColorBlock(parts, PARTS_NAME, row, PARTS_REMARKS, row, members::kChosenRow);
  } else {
    sheet::SetBackColorBlock(parts, PARTS_NAME, row, PARTS_REMARKS, row, members::kPlainRow);
  }
}

bool CStage2_RfKikakuPage::CheckPartsSelected() const {
  if (!UseParts() || ChosenPart() >= 0) return true;
  AfxMessageBox("特殊部品が選択されていません。", MB_OK);
  return false;
}

bool CStage2_RfKikakuPage::CheckPartsRange() const {
  if (!RangeMode()) return true;
  const int kind = RangeKind();
  const double y1 = Y1(), y2 = Y2();
  // With a special part in use, a missing limit of the kind below the limit
  // (kind 0) or above it (kind 1) would give the part to no member row or to
  // every one.
  const bool missing = UseParts() && ((kind == 0 && y1 == NO_VALUE) || (kind == 1 && y2 == NO_VALUE));
  // For a range the upper limit may not lie below the lower one: Y1 = 5 with Y2 = 8 is refused, Y1
  // = 8 with Y2 = 5 passes, and so do equal values.
  if (missing || (kind == 2 && y1 < y2)) {
    AfxMessageBox("特殊部品の範囲指定で、Y座標の入力が正しくありません。\n確認してください。", MB_OK);
    return false;
  }
  return true;
}

void CStage2_RfKikakuPage::OnViewLButtonDown(CDPoint* point) {
  if (!point || !RangeMode()) return;
  const int kind = RangeKind();
  // The target can be left over from an earlier kind, so it is checked against the fields in use;
  // otherwise a click could fill a hidden field.
  if (m_nMouseTarget == 1 && (kind == 0 || kind == 2))
    Item<CZ_Edit>(IDC_Y1)->SetValue(point->y);
  else if (m_nMouseTarget == 2 && (kind == 1 || kind == 2))
    Item<CZ_Edit>(IDC_Y2)->SetValue(point->y);
  // The redraw removes the guide line, so the next move must not try to erase it by drawing over
  // it.
  m_bRubber = false;
  stage::SendRedraw();
}

void CStage2_RfKikakuPage::OnViewMouseMove(ViewInf* view, CDPoint* point) {
  if (!UseParts() || !RangeMode() || m_nMouseTarget == 0 || !point || !point->IsValidPoint()) return;
  CDC* dc = view ? view->m_pDC : nullptr;
  if (!dc) {
    m_rubber = *point;
    m_bRubber = true;
    return;
  }
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = dc->SelectObject(&pen);
  // Drawing the same line twice in this mode restores the pixels beneath. Each move therefore
  // draws the old line again to erase it and then draws the new one, without a full redraw.
  const int oldRop = dc->SetROP2(R2_NOTXORPEN);
  // The erasing pass is skipped at the height of either limit, where Draw puts its dotted line.
  if (m_rubber.IsValidPoint() && m_bRubber && m_rubber.y != Y1() && m_rubber.y != Y2())
    view->Line(dc, view->m_left, m_rubber.y, view->m_right, m_rubber.y);
  view->Line(dc, view->m_left, point->y, view->m_right, point->y);
  m_rubber = *point;
  m_bRubber = true;
  dc->SetROP2(oldRop);
  dc->SelectObject(oldPen);
}

void CStage2_RfKikakuPage::OnDialogMouseMove() {
  // Without a recorded line there is nothing to remove, so moves over the window do not each cause
  // a redraw.
  if (!m_rubber.IsValidPoint()) return;
  m_rubber = CDPoint();
  m_bRubber = false;
  stage::SendRedraw();
}

void CStage2_RfKikakuPage::Draw(ViewInf* view) {
  if (!UseParts() || !RangeMode() || !view || !view->m_pDC) return;
  CDC* dc = view->m_pDC;
  CPen pen(PS_DOT, 1, RGB(0, 128, 0));
  CPen* old = dc->SelectObject(&pen);
  const int kind = RangeKind();
  if ((kind == 0 || kind == 2) && Y1() != NO_VALUE) view->Line(dc, view->m_left, Y1(), view->m_right, Y1());
  if ((kind == 1 || kind == 2) && Y2() != NO_VALUE) view->Line(dc, view->m_left, Y2(), view->m_right, Y2());
  // A pen must not be deleted while selected into a device context, so the old one goes back
  // before pen leaves scope.
  dc->SelectObject(old);
}

void CStage2_RfKikakuPage::OnKikaku() {
  // The table is refilled only when the catalogue editor reports true.
  if (members::EditSpecCatalogue(m_spec, m_pKikaku, m_pEngine)) m_spec.Fill();
}

void CStage2_RfKikakuPage::OnParts() {
  const int chosen = ChosenPart();
  // The ticked part's name makes the editor open on that part; with none ticked the empty name
  // selects its first entry. The editor works directly on m_pParts, so its changes do not wait for
  // this window's OK.
  CPartsPeculiarZai* zai = m_pParts && chosen >= 0 ? m_pParts->GetPartsPeculiarZai(chosen) : nullptr;
  CStage2_PartsDlg dlg;
  dlg.GetPartsPointer(m_pParts, zai ? zai->m_strName : CString());
  dlg.GetStg2EngPointer(m_pEngine);
  dlg.DoModal();
}

/*
 * Runs the editing of one GTF range's result on three tab pages. SetData finds the result, takes
 * the backup and builds the pages, which write straight into the live result. Changing tabs saves
 * the page being left, then loads the one chosen, so the first page is refilled with the latest
 * conditions. Fill copies the ticked candidate into the result, calls CalcNiji and writes the
 * grid. OK and the output buttons save the current page and recompute; Cancel restores the backup.
 * SetData has to come before the dialog is opened, because the pages' windows are created in
 * OnInitDialog.
 */
#include "facing/dialogs/han_syousai_gtf_dlg.h"

#include "facing/check/han_jouken.h"
#include "facing/check/han_res_gtf.h"
#include "facing/check/han_result_array.h"
#include "facing/dialogs/han_haiti_tyousei_dlg.h"
#include "facing/dialogs/han_jouken_gtf_pages.h"
#include "facing/dialogs/han_sijiryoku_dlg.h"
#include "facing/dialogs/han_syousai_niji_dlgs.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/format.h"
#include "platform/core/held_switch.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using GtfPageT = CHanSyousaiGtfZyuatuDlg;
using GtfHostT = CHanSyousaiGtfDlg;
GridColumn GzStatic(double width, long align) {
  return {.width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}
// Starts with no rows, since Fill sets the count from m_aryRes. The six columns have to stay in
// step with the headings in OnInitDialog and with the fixed column 6 in Fill.
const GridDesign kGzGrid = {
    .rows = 0,
    .columns = {{.width = 3, .type = GRID_TYPE_CHECK, .hAlign = GRID_ALIGN_CENTER}, GzStatic(18, GRID_ALIGN_LEFT),
                GzStatic(8, GRID_ALIGN_RIGHT), GzStatic(8, GRID_ALIGN_RIGHT), GzStatic(8, GRID_ALIGN_RIGHT),
                GzStatic(8, GRID_ALIGN_RIGHT)},
    .rowHeaderWidth = 3,
};
constexpr NumSettings kGzCount = {.decimals = 0, .lo = 0.0, .hi = 100.0, .integer = true};
constexpr NumSettings kGzM = {.decimals = 3, .lo = 0.0, .hi = 99.0};
constexpr NumSettings kGzDraw = {.decimals = 3, .lo = -99.0, .hi = 99.0};
constexpr NumSettings kGzQa = {.decimals = 0, .lo = 0.0, .hi = 99999.0};

const DialogTemplate kGzTemplate = {
    GtfPageT::IDD, "", 470, 270,
    {
        {CtlKind::GroupBox, -1, "配置", 5, 3, 230, 118},
        {CtlKind::Label, GtfPageT::IDC_NAME, "", 12, 14, 120, 9},
        {CtlKind::Label, -1, "設置数", 140, 14, 30, 9},
        {CtlKind::Label, GtfPageT::IDC_COUNT, "", 172, 14, 25, 9},
        {CtlKind::Label, -1, "(基)", 200, 14, 20, 9},
        {CtlKind::Label, -1, "GTフレーム工の縦スパン数", 12, 30, 100, 9},
        {CtlKind::Label, -1, "ln   =", 115, 30, 40, 9},
        {CtlKind::NumEdit, GtfPageT::IDC_LN, "", 160, 28, 35, 12, WS_TABSTOP, kGzCount},
        {CtlKind::Label, -1, "補強材の水平間隔", 12, 46, 100, 9},
        {CtlKind::Label, -1, "(縦枠間隔)   lx   =", 80, 46, 78, 9},
        {CtlKind::NumEdit, GtfPageT::IDC_LX, "", 160, 44, 35, 12, WS_TABSTOP, kGzM},
        {CtlKind::Label, -1, "(m)", 198, 46, 20, 9},
        {CtlKind::Label, -1, "縦間隔", 12, 62, 60, 9},
        {CtlKind::Label, -1, "(横枠間隔)   ly   =", 80, 62, 78, 9},
        {CtlKind::NumEdit, GtfPageT::IDC_LY, "", 160, 60, 35, 12, WS_TABSTOP, kGzM},
        {CtlKind::Label, -1, "(m)", 198, 62, 20, 9},
        {CtlKind::Label, -1, "縦枠の上張出し長", 12, 78, 100, 9},
        {CtlKind::Label, -1, "la   =", 115, 78, 40, 9},
        {CtlKind::NumEdit, GtfPageT::IDC_LA, "", 160, 76, 35, 12, WS_TABSTOP, kGzM},
        {CtlKind::Label, -1, "(m)", 198, 78, 20, 9},
        {CtlKind::Label, -1, "縦枠の下張出し長", 12, 94, 100, 9},
        {CtlKind::Label, -1, "lb   =", 115, 94, 40, 9},
        {CtlKind::NumEdit, GtfPageT::IDC_LB, "", 160, 92, 35, 12, WS_TABSTOP, kGzM},
        {CtlKind::Label, -1, "(m)", 198, 94, 20, 9},
        {CtlKind::Label, -1, "縦枠の全長", 12, 108, 100, 9},
        {CtlKind::Label, -1, "L   =", 115, 108, 40, 9},
        {CtlKind::Label, GtfPageT::IDC_TOTAL, "", 160, 108, 35, 9},
        {CtlKind::Label, -1, "(m)", 198, 108, 20, 9},
        {CtlKind::GroupBox, -1, "地盤の支持力", 240, 3, 225, 52},
        {CtlKind::CheckBox, GtfPageT::IDC_JIBAN, "地盤の支持力を検討する", 247, 14, 110, 10, WS_TABSTOP},
        {CtlKind::Label, GtfPageT::IDC_QA_L, "地盤の許容支持力 qa ＝", 247, 32, 90, 9},
        {CtlKind::NumEdit, GtfPageT::IDC_QA, "", 338, 30, 40, 12, WS_TABSTOP, kGzQa},
        {CtlKind::Label, GtfPageT::IDC_QA_UNIT, "(kN/m{^2})", 381, 32, 35, 9},
        {CtlKind::PushButton, GtfPageT::IDC_REF_QA, "参考値", 420, 29, 35, 13, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "のり枠の描画開始位置", 240, 60, 225, 30},
        {CtlKind::Label, -1, "配置範囲の上から", 247, 74, 70, 9},
        {CtlKind::NumEdit, GtfPageT::IDC_DRAW, "", 320, 72, 40, 12, WS_TABSTOP, kGzDraw},
        {CtlKind::Label, -1, "(m)", 363, 74, 20, 9},
        {CtlKind::PushButton, GtfPageT::IDC_ADJUST, "調整", 390, 71, 35, 13, WS_TABSTOP},
        {CtlKind::Grid, GtfPageT::IDC_GRID, "", 5, 126, 460, 138, WS_TABSTOP, {}, &kGzGrid},
    },
    DS_CHILD};
// Registers the template while static objects are set up. It has to stay below kGzTemplate,
// because objects in one source file are initialised in order of definition.
const plat::DialogTemplateRegistrar kGzRegistered(kGzTemplate);

const DialogTemplate kGhTemplate = {
    GtfHostT::IDD, "のり面工の詳細設計", 486, 318,
    {
        {CtlKind::Tab, GtfHostT::IDC_TAB, "", 4, 4, 478, 290, WS_TABSTOP},
        {CtlKind::Static, GtfHostT::IDC_FRAME, "", 6, 20, 472, 272, WS_HIDDEN},
        {CtlKind::PushButton, GtfHostT::IDC_PRINT, "報告書印刷", 4, 299, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, GtfHostT::IDC_WORD, "Word出力", 58, 299, 50, 15, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 376, 299, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 430, 299, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kGhRegistered(kGhTemplate);

CHanResGtf* GzGtf(CHanResultNiji* r) { return r ? r->m_pResGtf : nullptr; }
// A blank span count is stored as -1, and UpdateCtrlData turns a negative count back into a blank
// box, so NO_VALUE survives the round trip through an int. Other values are cut to whole numbers:
// 4.0 gives 4.
int GzInt(double v) { return v == NO_VALUE ? -1 : static_cast<int>(v); }
}  // namespace

// ---- page 1377

CHanSyousaiGtfZyuatuDlg::CHanSyousaiGtfZyuatuDlg(CWnd* parent) : CHanSyousaiPlatePage(IDD, parent) {
  for (int id : {static_cast<int>(IDC_LN), static_cast<int>(IDC_LX), static_cast<int>(IDC_LY), static_cast<int>(IDC_LA),
                 static_cast<int>(IDC_LB)})
    On(EN_CHANGE, id, &GtfPageT::OnLayout);
  On(EN_CHANGE, IDC_QA, [this] {
    if (!m_bShown || m_bLoading || !m_pResult) return;
    m_pResult->m_dQa = Item<CZ_Edit>(IDC_QA)->GetValue();
    Fill();
  });
  On(BN_CLICKED, IDC_JIBAN, [this] {
    if (!m_pResult) return;
    m_pResult->m_bJiban = IsDlgButtonChecked(IDC_JIBAN) ? 1 : 0;
    EnableJiban();
    Fill();
  });
  On(BN_CLICKED, IDC_REF_QA, [this] {
    if (!m_pResult) return;
    CHanSijiryokuDlg dlg(this);
    dlg.SetData(m_pResult->m_pDBWaku, TRUE, 0);
    dlg.SetNijiID(CHanDBNiji::GetNijiID(m_pJouken ? m_pJouken->m_nKindHan : 25));
    if (dlg.DoModal() != IDOK) return;
    m_pResult->m_dQa = dlg.GetSijiryoku();
    Item<CZ_Edit>(IDC_QA)->SetValue(m_pResult->m_dQa);
    Fill();
  });
  On(BN_CLICKED, IDC_ADJUST, [this] {
    const CHanResGtf* g = GzGtf(m_pResult);
    if (!g) return;
    CHanHaitiTyouseiDlg dlg(this);
    // The spacing and the upper overhang come from the result, which OnLayout keeps equal to the
    // boxes, so the adjustment starts from the values on screen. The new shift is stored and
    // shown; no Fill follows.
    dlg.SetData(m_pArray, m_nRange, m_pResult->m_nHokyoNum - 1, m_pResult->m_dTateKankaku, g->HariUp);
    if (dlg.DoModal() != IDOK) return;
    m_pResult->m_dDrawShift = dlg.GetStartPos();
    Item<CZ_Edit>(IDC_DRAW)->SetValue(m_pResult->m_dDrawShift);
  });
}

void CHanSyousaiGtfZyuatuDlg::SetData(CHanResultArray* array, int range, CHanResultNiji* result, double Td) {
  m_pArray = array;
  m_nRange = range;
  SetResult(result, Td);
}

BOOL CHanSyousaiGtfZyuatuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  InitPlates({{1, -1000, "選\n択"},
              {2, -1000, "呼び名"},
              {3, -1000, "受圧面積\nA(m2)"},
              {4, -1000, "許容設計\n荷重\nTA(kN)"},
              {5, -1000, "地盤\n支持力\nq(kN/m2)"},
              {6, -1000, "中抜照査\n(≦1.0)"}});
  return TRUE;
}

void CHanSyousaiGtfZyuatuDlg::EnableJiban() {
  EnableIds({IDC_QA_L, IDC_QA, IDC_QA_UNIT, IDC_REF_QA}, m_pResult && m_pResult->m_bJiban != 0);
}

void CHanSyousaiGtfZyuatuDlg::UpdateCtrlData(BOOL save) {
  CHanResGtf* g = GzGtf(m_pResult);
  if (!m_pResult || !g) return;
  if (save) {
    // Neither qa nor the ground-check flag is saved here: their own handlers have already put them
    // into the result.
    g->SpanTate = GzInt(Item<CZ_Edit>(IDC_LN)->GetValue());
    m_pResult->m_dSuiheiKankaku = Item<CZ_Edit>(IDC_LX)->GetValue();
    m_pResult->m_dTateKankaku = Item<CZ_Edit>(IDC_LY)->GetValue();
    g->HariUp = Item<CZ_Edit>(IDC_LA)->GetValue();
    g->HariDown = Item<CZ_Edit>(IDC_LB)->GetValue();
    // An empty start box counts as no shift, so NO_VALUE does not get into m_dDrawShift here.
    const double draw = Item<CZ_Edit>(IDC_DRAW)->GetValue();
    m_pResult->m_dDrawShift = draw == NO_VALUE ? 0.0 : draw;
    return;
  }
  // The setters below can raise EN_CHANGE; the flag makes those handlers return at once. Without
  // it OnLayout would save boxes not yet loaded over the result and call back into this method.
  m_bLoading = true;
  Item<CZ_Edit>(IDC_LN)->SetValue(g->SpanTate < 0 ? NO_VALUE : g->SpanTate);
  Item<CZ_Edit>(IDC_LX)->SetValue(m_pResult->m_dSuiheiKankaku);
  Item<CZ_Edit>(IDC_LY)->SetValue(m_pResult->m_dTateKankaku);
  Item<CZ_Edit>(IDC_LA)->SetValue(g->HariUp);
  Item<CZ_Edit>(IDC_LB)->SetValue(g->HariDown);
  const double total = g->CalcTotalLengRealTate(m_pResult->m_dTateKankaku);
  SetDlgItemText(IDC_TOTAL, total == NO_VALUE ? CString() : Format("%.3f", total));
  Item<CZ_Edit>(IDC_DRAW)->SetValue(m_pResult->m_dDrawShift);
  CheckDlgButton(IDC_JIBAN, m_pResult->m_bJiban != 0 ? 1 : 0);
  Item<CZ_Edit>(IDC_QA)->SetValue(m_pResult->m_dQa);
  m_bLoading = false;
  EnableJiban();
  Fill();
}

// Stores the boxes, then reloads them, which brings the total length up to date and ends in Fill.
// The m_bLoading test stops the reload from starting this again.
void CHanSyousaiGtfZyuatuDlg::OnLayout() {
  if (!m_bShown || m_bLoading) return;
  UpdateCtrlData(TRUE);
  UpdateCtrlData(FALSE);
}

void CHanSyousaiGtfZyuatuDlg::Fill() {
  if (!m_pResult || m_pResult->m_aryRes.empty()) return;
  // The ticked candidate has to be in m_Res before CalcNiji runs, because the calculation works on
  // the result itself. With m_nSelect at -1 or past the end, m_Res stays as it was.
  if (m_nSelect >= 0 && m_nSelect < static_cast<int>(m_pResult->m_aryRes.size()))
    m_pResult->m_Res = *m_pResult->m_aryRes[static_cast<size_t>(m_nSelect)];
  m_pResult->CalcNiji(m_dTo, m_dTdDash, 0, 1);
  const HeldSwitch<bool> filling(m_bFilling, true);
  const CHanResGtf* g = GzGtf(m_pResult);
  const int kind = m_pJouken ? m_pJouken->m_nKindHan : 25;
  const long rows = static_cast<long>(m_pResult->m_aryRes.size());
  m_grid.SetMaxRows(rows);
  for (long r = 1; r <= rows; ++r) {
    // Grid rows count from 1 and candidates from 0, so row 3 shows m_aryRes[2] and is ticked when
    // m_nSelect is 2.
    CHanSyousaiNijiBase::WriteProductRow(m_grid, r, *m_pResult->m_aryRes[static_cast<size_t>(r - 1)], kind,
                                         m_pResult->m_bJiban != 0, r - 1 == m_nSelect);
    // The in-between ratio belongs to the range's frame, not to a candidate, so the same figure
    // and colour stand in each row; a dash replaces it when the check is off.
    if (g && g->GtfRow.NakanukeOn != 0)
      sheet::SetTextAndColor(m_grid, 6, r, g->IsJudge() ? CHanSyousaiNijiBase::kBlue : CHanSyousaiNijiBase::kRed,
                             g->GtfNakanuke.RatioSR, 3);
    else
      sheet::SetTextAndColor(m_grid, 6, r, RGB(0, 0, 0), CString("－"));
  }
}

// ---- host 1376

CHanSyousaiGtfDlg::CHanSyousaiGtfDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(TCN_SELCHANGE, IDC_TAB, &GtfHostT::OnSelchange);
  On(BN_CLICKED, IDC_PRINT, [this] { OnOutput(UM_PRINT); });
  On(BN_CLICKED, IDC_WORD, [this] { OnOutput(UM_WORD); });
}

CHanSyousaiGtfDlg::~CHanSyousaiGtfDlg() {
  // The page windows go before the unique_ptr members free their objects. Pages are null if
  // SetData found no GTF result, and have no window if the dialog was not opened.
  for (int t = 0; t < 3; ++t)
    if (CDialog* p = PageAt(t); p && p->IsCreated()) p->DestroyWindow();
}

void CHanSyousaiGtfDlg::SetData(CHanResultArray* array, int rangeIndex, CHanTikei* tikei) {
  m_pResult = array && rangeIndex >= 0 && rangeIndex < array->GetSize()
                  ? dynamic_cast<CHanResultNiji*>(array->GetAt(rangeIndex))
                  : nullptr;
  // Taken before the pages exist, so no edit can be in the backup.
  m_backup.Take(m_pResult);
  m_dTd = array ? array->GetTd(0) : NO_VALUE;
  CHanResGtf* g = GzGtf(m_pResult);
  // Without GTF data no page is made; the other methods test m_pZyuatu to know whether the three
  // exist.
  if (!g) return;
  m_pZyuatu = std::make_unique<CHanSyousaiGtfZyuatuDlg>();
  m_pNaka1 = std::make_unique<CHanJoukenGtfNakanuke1Dlg>();
  m_pNaka2 = std::make_unique<CHanJoukenGtfNakanuke2Dlg>();
  m_pZyuatu->SetData(array, rangeIndex, m_pResult, m_dTd);
  // Both condition pages edit this one GtfRow inside the live result, so the backup covers their
  // changes as well.
  m_pNaka1->SetData(&g->GtfRow, tikei);
  m_pNaka2->SetData(&g->GtfRow);
}

CDialog* CHanSyousaiGtfDlg::PageAt(int tab) const {
  switch (tab) {
    case 0: return m_pZyuatu.get();
    case 1: return m_pNaka1.get();
    case 2: return m_pNaka2.get();
    default: return nullptr;
  }
}

void CHanSyousaiGtfDlg::UpdatePage(int tab, BOOL save) {
  if (!m_pZyuatu) return;
  if (tab == 0) m_pZyuatu->UpdateCtrlData(save);
  if (tab == 1) m_pNaka1->UpdateCtrlData(save);
  if (tab == 2) m_pNaka2->UpdateCtrlData(save);
}

BOOL CHanSyousaiGtfDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* tab = Item<CTabCtrl>(IDC_TAB);
  tab->InsertItem(0, "ＧＴＦ受圧板");
  tab->InsertItem(1, "中抜け条件1");
  tab->InsertItem(2, "中抜け条件2");
  if (m_pZyuatu) {
    CRect frame;
    GetDlgItem(IDC_FRAME)->GetWindowRect(&frame);
    ScreenToClient(&frame);
    for (int t = 0; t < 3; ++t) {
      CDialog* p = PageAt(t);
      p->Create(p->GetTemplateId(), this);
      p->MoveWindow(frame);
      p->ShowWindow(t == 0 ? SW_SHOW : SW_HIDE);
    }
    // The first page alone is filled here. The others are filled when chosen, and as the host
    // saves just the current page, boxes not yet filled cannot overwrite the result.
    m_pZyuatu->UpdateCtrlData(FALSE);
    m_pZyuatu->OnShown();
    m_pNaka1->SetEnableControl(TRUE);
    m_pNaka2->SetEnableControl(TRUE);
  }
  tab->SetCurSel(0);
  m_nCurrent = 0;
  return TRUE;
}

void CHanSyousaiGtfDlg::OnSelchange() {
  const int sel = Item<CTabCtrl>(IDC_TAB)->GetCurSel();
  if (!m_pZyuatu || sel < 0 || sel > 2) return;
  // The page being left is saved first, since the next one may depend on it: going from tab 1 to
  // tab 0, the conditions reach GtfRow before Fill recalculates with them.
  UpdatePage(m_nCurrent, TRUE);
  try {
    UpdatePage(sel, FALSE);
  } catch (...) {
    // The page shown before stays current, its tab chosen again: OK would
    // recompute the range from the boxes of a page whose filling failed
    // (memory run out).
    Item<CTabCtrl>(IDC_TAB)->SetCurSel(m_nCurrent);
    throw;
  }
  m_nCurrent = sel;
  for (int t = 0; t < 3; ++t)
    if (t != sel) PageAt(t)->ShowWindow(SW_HIDE);
  PageAt(sel)->ShowWindow(SW_SHOW);
  PageAt(sel)->SetFocus();
  m_pNaka1->SetEnableControl(TRUE);
  m_pNaka2->SetEnableControl(TRUE);
}

void CHanSyousaiGtfDlg::Recompute() {
  if (!m_pResult) return;
  // Saving the current page is enough, as OnSelchange saved the others when they were left.
  UpdatePage(m_nCurrent, TRUE);
  double To = NO_VALUE, TdDash = NO_VALUE;
  hansyousai::Forces(m_pResult, m_dTd, &To, &TdDash);
  m_pResult->CalcNiji(To, TdDash, 0, 1);
}

void CHanSyousaiGtfDlg::OnOutput(UINT message) {
  // The recomputed values are in the live result before the message goes out. The candidates
  // remain, so editing can go on, and a later Cancel still puts back the backup.
  Recompute();
  hansyousai::SendOutput(message, 5);
}

void CHanSyousaiGtfDlg::OnOK() {
  Recompute();
  // Comes after the recompute, which still has the candidates in place; nothing in the dialog
  // reads the list after this.
  if (m_pResult) m_pResult->RemoveAll();
  EndDialog(IDOK);
}

void CHanSyousaiGtfDlg::OnCancel() {
  m_backup.Restore();
  EndDialog(IDCANCEL);
}

/*
 * Edits the result of a range with a net, of either the Hdn or the Kmn kind, on a plate page and
 * two condition pages. SetData picks the kind once and binds both condition pages to the NetRow of
 * the matching part. The plate page stores its spacings at each change and recalculates in Fill,
 * while the condition boxes reach the result when the user returns to the plate tab, prints or
 * presses OK. The list dialog shows the collapse shapes of the chosen plate. These are worked out
 * on scratch copies, as are the Fs values in the plate grid.
 */
#include "facing/dialogs/han_syousai_net_dlg.h"

#include "facing/check/han_jouken.h"
#include "facing/check/han_res_net.h"
#include "facing/dialogs/han_jouken_net_pages.h"
#include "facing/dialogs/han_syousai_niji_dlgs.h"
#include "platform/core/format.h"
#include "platform/core/held_switch.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using NetPlateT = CHanSyousaiNetPlateDlg;
using NetHostT = CHanSyousaiNetDlg;
GridColumn SnetStatic(double width, long align) {
  return {.width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}
const GridDesign kSnetGrid = {
    .rows = 0,
    .columns = {{.width = 3, .type = GRID_TYPE_CHECK, .hAlign = GRID_ALIGN_CENTER}, SnetStatic(20, GRID_ALIGN_LEFT),
                SnetStatic(9, GRID_ALIGN_RIGHT), SnetStatic(8, GRID_ALIGN_RIGHT), SnetStatic(8, GRID_ALIGN_RIGHT)},
    .rowHeaderWidth = 3,
};
// Two heading rows, -1000 above -999. A span reads column, row, columns, rows: {1, -1000, 3, 1}
// puts one title over columns 1 to 3, which keep their own headings below, and {4, -1000, 1, 2}
// makes one cell of both rows.
const GridDesign kSnetList = {
    .rows = 0,
    .columns = {SnetStatic(8, GRID_ALIGN_RIGHT), SnetStatic(8, GRID_ALIGN_RIGHT), SnetStatic(8, GRID_ALIGN_RIGHT),
                SnetStatic(8, GRID_ALIGN_RIGHT), SnetStatic(8, GRID_ALIGN_RIGHT), SnetStatic(8, GRID_ALIGN_RIGHT)},
    .headerRows = 2,
    .rowHeaderWidth = 3,
    .spans = {{1, -1000, 3, 1}, {4, -1000, 1, 2}, {5, -1000, 1, 2}, {6, -1000, 1, 2}},
};
constexpr NumSettings kSnetM = {.decimals = 3, .lo = 0.0, .hi = 99.0};

const DialogTemplate kSnetPlateTemplate = {
    NetPlateT::IDD, "", 470, 270,
    {
        {CtlKind::GroupBox, -1, "配置", 5, 3, 300, 70},
        {CtlKind::Label, NetPlateT::IDC_NAME, "", 12, 14, 150, 9},
        {CtlKind::Label, -1, "設置数", 170, 14, 30, 9},
        {CtlKind::Label, NetPlateT::IDC_COUNT, "", 202, 14, 25, 9},
        {CtlKind::Label, -1, "(基)", 230, 14, 20, 9},
        {CtlKind::Label, -1, "補強材の水平間隔                    B = ", 12, 32, 150, 9},
        {CtlKind::NumEdit, NetPlateT::IDC_B, "", 165, 30, 40, 12, WS_TABSTOP, kSnetM},
        {CtlKind::Label, -1, "(m)", 208, 32, 20, 9},
        {CtlKind::Label, -1, "            縦間隔                       L = ", 12, 50, 150, 9},
        {CtlKind::NumEdit, NetPlateT::IDC_L, "", 165, 48, 40, 12, WS_TABSTOP, kSnetM},
        {CtlKind::Label, -1, "(m)", 208, 50, 20, 9},
        {CtlKind::PushButton, NetPlateT::IDC_LIST, "結果一覧", 250, 47, 50, 14, WS_TABSTOP},
        {CtlKind::Picture, NetPlateT::IDC_PIC_KMN, "", 320, 3, 145, 70},
        {CtlKind::Picture, NetPlateT::IDC_PIC_HDN, "", 320, 3, 145, 70, WS_HIDDEN},
        {CtlKind::Grid, NetPlateT::IDC_GRID, "", 5, 80, 460, 184, WS_TABSTOP, {}, &kSnetGrid},
    },
    DS_CHILD};
const plat::DialogTemplateRegistrar kSnetPlateRegistered(kSnetPlateTemplate);

const DialogTemplate kSnetListTemplate = {
    CHanNakanukeListDlg::IDD, "中抜けの検討結果一覧", 260, 200,
    {
        {CtlKind::Grid, CHanNakanukeListDlg::IDC_GRID, "", 7, 7, 246, 166, WS_TABSTOP, {}, &kSnetList},
        {CtlKind::DefPushButton, IDOK, "閉じる", 203, 178, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSnetListRegistered(kSnetListTemplate);

const DialogTemplate kSnetHostTemplate = {
    NetHostT::IDD, "のり面工の詳細設計", 486, 318,
    {
        {CtlKind::Tab, NetHostT::IDC_TAB, "", 4, 4, 478, 290, WS_TABSTOP},
        {CtlKind::Static, NetHostT::IDC_FRAME, "", 6, 20, 472, 272, WS_HIDDEN},
        {CtlKind::PushButton, NetHostT::IDC_PRINT, "報告書印刷", 4, 299, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, NetHostT::IDC_WORD, "Word出力", 58, 299, 50, 15, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 376, 299, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 430, 299, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSnetHostRegistered(kSnetHostTemplate);

// The in-between check of one plate on a copy of the range's net conditions.
template <class Net>
const CDataNetNakanuke* SnetFs(const Net* part, Net& scratch, const CDataNiji& product, double L, double B,
                               bool* judge) {
  // judge is left untouched here, so the caller has to set it beforehand.
  if (!part) return nullptr;
  // Copying the conditions keeps the range's own check result unchanged while other candidates are
  // tried.
  scratch.NetRow = part->NetRow;
  scratch.CalcNakanuke(&product, L, B);
  *judge = scratch.IsJudge();
  // Points into scratch, so it holds until the next call with the same scratch; the caller reads
  // Fs before moving to the next row.
  return &scratch.MinNakanuke;
}
// The collapse shapes of the chosen plate into the list grid; the row of the
// smallest positive Fs (1-based, 0 none).
template <class Net>
long SnetList(CSpreadSheet60& g, const Net* part, const CDataNiji& product, double L, double B) {
  if (!part) return 0;
  Net scratch;
  scratch.NetRow = part->NetRow;
  scratch.NetRow.m_Ami.Calc();
  scratch.CreateAryNakanuke(&product, L, B);
  const long rows = scratch.GetResSize();
  g.SetMaxRows(rows);
  for (long r = 1; r <= rows; ++r) {
    const auto* e = scratch.GetAtRes(static_cast<int>(r - 1));
    sheet::SetText(g, 1, r, e->Alpha, 1);
    sheet::SetText(g, 2, r, e->Hz, 3);
    sheet::SetText(g, 3, r, e->Hn, 3);
    sheet::SetText(g, 4, r, e->SlideS, 3);
    sheet::SetText(g, 5, r, e->ResistR, 3);
    sheet::SetText(g, 6, r, e->Fs, 2);
  }
  // The row is found by address, not by comparing Fs, so when two shapes have equal Fs just the
  // one SmallestFs picked is marked. This has to come before RemoveAll, which empties the list the
  // pointers come from.
  long marked = 0;
  if (const auto* best = talverd::SmallestFs(scratch.AryNakanuke))
    for (long r = 1; r <= rows; ++r)
      if (scratch.GetAtRes(static_cast<int>(r - 1)) == best) marked = r;
  scratch.RemoveAll();
  return marked;
}
}  // namespace

// ---- page 1171

CHanSyousaiNetPlateDlg::CHanSyousaiNetPlateDlg(CWnd* parent) : CHanSyousaiPlatePage(IDD, parent) {
  for (int id : {static_cast<int>(IDC_B), static_cast<int>(IDC_L)})
    On(EN_CHANGE, id, [this] {
      // The reload sets the two boxes with m_bLoading on, so their change events end here instead
      // of looping.
      if (!m_bShown || m_bLoading) return;
      UpdateCtrlData(TRUE);
      UpdateCtrlData(FALSE);
    });
  On(BN_CLICKED, IDC_LIST, [this] {
    CHanNakanukeListDlg dlg(this);
    dlg.SetData(m_pResult);
    dlg.DoModal();
  });
}

void CHanSyousaiNetPlateDlg::SetData(CHanResultNiji* result, double Td) { SetResult(result, Td); }

BOOL CHanSyousaiNetPlateDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!InitPlates({{1, -1000, "選\n択"},
                   {2, -1000, "呼び名"},
                   {3, -1000, "ネットとの\n交点数\nn1(箇所)"},
                   {4, -1000, "許容設計\n荷重\nTA(kN)"},
                   {5, -1000, "中抜け\n安全率\nFs"}}))
    return TRUE;
  const bool hdn = m_pResult->IsNijiHdn() != 0;
  ShowIds({IDC_PIC_KMN}, !hdn);
  ShowIds({IDC_PIC_HDN}, hdn);
  return TRUE;
}

void CHanSyousaiNetPlateDlg::UpdateCtrlData(BOOL save) {
  if (!m_pResult) return;
  if (save) {
    m_pResult->m_dSuiheiKankaku = Item<CZ_Edit>(IDC_B)->GetValue();
    m_pResult->m_dTateKankaku = Item<CZ_Edit>(IDC_L)->GetValue();
    return;
  }
  m_bLoading = true;
  Item<CZ_Edit>(IDC_B)->SetValue(m_pResult->m_dSuiheiKankaku);
  Item<CZ_Edit>(IDC_L)->SetValue(m_pResult->m_dTateKankaku);
  m_bLoading = false;
  Fill();
}

void CHanSyousaiNetPlateDlg::Fill() {
  if (!m_pResult) return;
  // The ticked candidate becomes the range's plate before CalcNiji, so the recalculated result is
  // for that plate. An index outside the list leaves the present plate in place.
  if (m_nSelect >= 0 && m_nSelect < static_cast<int>(m_pResult->m_aryRes.size()))
    m_pResult->m_Res = *m_pResult->m_aryRes[static_cast<size_t>(m_nSelect)];
  m_pResult->CalcNiji(m_dTo, m_dTdDash, 0, 1);
  const HeldSwitch<bool> filling(m_bFilling, true);
  const long rows = static_cast<long>(m_pResult->m_aryRes.size());
  m_grid.SetMaxRows(rows);
  const double L = m_pResult->m_dTateKankaku, B = m_pResult->m_dSuiheiKankaku;
  CHanResKmn kmn;
  CHanResHdn hdn;
  for (long r = 1; r <= rows; ++r) {
    const CHanResNiji& c = *m_pResult->m_aryRes[static_cast<size_t>(r - 1)];
    sheet::SetText(m_grid, 1, r, CString(r - 1 == m_nSelect ? "1" : "0"));
    sheet::SetText(m_grid, 2, r, c.Niji.KikakuName);
    // INT_MIN marks a count that is not set and shows as blank, not as a large negative number.
    sheet::SetText(m_grid, 3, r, c.Niji.IntPrm == INT_MIN ? CString() : Format("%d", c.Niji.IntPrm));
    sheet::SetTextAndColor(m_grid, 4, r, c.Judge ? CHanSyousaiNijiBase::kBlue : CHanSyousaiNijiBase::kRed,
                           c.Niji.TA[0], 1);
    // Set anew in each row, because SnetFs does not write it without a net part; such a row gets
    // red and NO_VALUE.
    bool judge = false;
    // Both arms use the candidate's own plate data with the common spacings, so the Fs column
    // compares the candidates under equal conditions.
    const CDataNetNakanuke* m = m_pResult->IsNijiHdn() ? SnetFs(m_pResult->m_pResHdn, hdn, c.Niji, L, B, &judge)
                                                       : SnetFs(m_pResult->m_pResKmn, kmn, c.Niji, L, B, &judge);
    sheet::SetTextAndColor(m_grid, 5, r, judge ? CHanSyousaiNijiBase::kBlue : CHanSyousaiNijiBase::kRed,
                           m ? m->Fs : NO_VALUE, 2);
  }
}

// ---- list 1172

void CHanNakanukeListDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

BOOL CHanNakanukeListDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const GridText& t : std::initializer_list<GridText>{{1, -1000, "中抜け形状"},
                                                           {1, -999, "崩壊土塊\nの勾配\nα(°)"},
                                                           {2, -999, "崩壊土塊\n部の高さ\nh(m)"},
                                                           {3, -999, "崩壊土塊\n部の厚さ\nD(m)"},
                                                           {4, -1000, "滑動力\nS(kN)"},
                                                           {5, -1000, "抵抗力\nR(kN)"},
                                                           {6, -1000, "安全率\nFs"}})
    sheet::SetText(m_grid, t.col, t.row, t.text);
  if (!m_pResult) return TRUE;
  const double L = m_pResult->m_dTateKankaku, B = m_pResult->m_dSuiheiKankaku;
  m_nMarked = m_pResult->IsNijiHdn() ? SnetList(m_grid, m_pResult->m_pResHdn, m_pResult->m_Res.Niji, L, B)
                                     : SnetList(m_grid, m_pResult->m_pResKmn, m_pResult->m_Res.Niji, L, B);
  if (m_nMarked > 0) {
    sheet::SetBackColorBlock(m_grid, 1, m_nMarked, 6, m_nMarked, kYellow);
    // Leaves ten rows above the marked one: 15 gives 15 - 1 - 9 = 5, so rows 5 to 14 come before
    // it. Up to row 10 the sum is 0 or less and the list starts at row 1.
    const long top = (m_nMarked - 1) - 9;
    m_grid.SetTopRow(top > 0 ? top : 1);
  }
  return TRUE;
}

// ---- host 1169

CHanSyousaiNetDlg::CHanSyousaiNetDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(TCN_SELCHANGE, IDC_TAB, &NetHostT::OnSelchange);
  On(BN_CLICKED, IDC_PRINT, [this] {
    // The host does not track the current tab, so it saves the three pages before recomputing,
    // whichever is in front.
    SaveAll();
    Recompute();
    hansyousai::SendOutput(UM_PRINT, 5);
  });
  On(BN_CLICKED, IDC_WORD, [this] {
    SaveAll();
    Recompute();
    hansyousai::SendOutput(UM_WORD, 5);
  });
}

CHanSyousaiNetDlg::~CHanSyousaiNetDlg() {
  // ConditionPage gives null when SetData made no pages, hence the test. The windows are closed
  // while the page objects still exist.
  for (CDialog* p : {static_cast<CDialog*>(m_pPlate.get()), ConditionPage(0), ConditionPage(1)})
    if (p && p->IsCreated()) p->DestroyWindow();
}

CDialog* CHanSyousaiNetDlg::ConditionPage(int i) const {
  return i == 0 ? static_cast<CDialog*>(m_pNaka.get()) : static_cast<CDialog*>(m_pNet.get());
}

bool CHanSyousaiNetDlg::IsHdn() const { return m_pResult && m_pResult->IsNijiHdn() != 0; }

void CHanSyousaiNetDlg::SetData(CHanResultNiji* result, double Td, CHanTikei* tikei) {
  m_pResult = result;
  m_backup.Take(result);
  m_dTd = Td;
  // The part that matches the kind must exist, or no page is made. The three pages are made
  // together, so the other methods test m_pPlate alone.
  if (!result || !(IsHdn() ? static_cast<bool>(result->m_pResHdn) : static_cast<bool>(result->m_pResKmn))) return;
  m_pPlate = std::make_unique<CHanSyousaiNetPlateDlg>();
  m_pPlate->SetData(result, Td);
  if (IsHdn()) {
    // SetData is called through the page's own class, before the pointer moves into the member
    // shared by both kinds.
    auto naka = std::make_unique<CHanJoukenHdnNakanukeDlg>();
    auto net = std::make_unique<CHanJoukenHdnNetDlg>();
    naka->SetData(&result->m_pResHdn->NetRow, tikei);
    net->SetData(&result->m_pResHdn->NetRow);
    m_pNaka = std::move(naka);
    m_pNet = std::move(net);
  } else {
    auto naka = std::make_unique<CHanJoukenKmnNakanukeDlg>();
    auto net = std::make_unique<CHanJoukenKmnNetDlg>();
    naka->SetData(&result->m_pResKmn->NetRow, tikei);
    net->SetData(&result->m_pResKmn->NetRow);
    m_pNaka = std::move(naka);
    m_pNet = std::move(net);
  }
}

BOOL CHanSyousaiNetDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* tab = Item<CTabCtrl>(IDC_TAB);
  tab->InsertItem(0, IsHdn() ? "HDプレート" : "クモ用プレート");
  tab->InsertItem(1, "崩壊土の中抜け");
  tab->InsertItem(2, IsHdn() ? "HDネット" : "高強度ネット");
  if (m_pPlate) {
    CRect frame;
    GetDlgItem(IDC_FRAME)->GetWindowRect(&frame);
    ScreenToClient(&frame);
    for (CDialog* p : {static_cast<CDialog*>(m_pPlate.get()), ConditionPage(0), ConditionPage(1)}) {
      p->Create(p->GetTemplateId(), this);
      p->MoveWindow(frame);
      p->ShowWindow(p == m_pPlate.get() ? SW_SHOW : SW_HIDE);
    }
    // Filled here even while hidden, because SaveAll reads all three pages whether or not the user
    // has opened them; unfilled boxes would overwrite the conditions.
    m_pNaka->UpdateCtrlData(FALSE);
    m_pNet->UpdateCtrlData(FALSE);
    m_pNaka->SetEnableControl(TRUE);
    m_pNet->SetEnableControl(TRUE);
    m_pPlate->UpdateCtrlData(FALSE);
    m_pPlate->OnShown();
  }
  tab->SetCurSel(0);
  return TRUE;
}

void CHanSyousaiNetDlg::SaveConditions() {
  if (!m_pPlate) return;
  m_pNaka->UpdateCtrlData(TRUE);
  m_pNet->UpdateCtrlData(TRUE);
}

void CHanSyousaiNetDlg::SaveAll() {
  if (!m_pPlate) return;
  m_pPlate->UpdateCtrlData(TRUE);
  SaveConditions();
}

// Works on what is already in the result, so callers run SaveAll first. Without Td or conditions
// both forces are NO_VALUE and go to CalcNiji as such.
void CHanSyousaiNetDlg::Recompute() {
  if (!m_pResult) return;
  double To = NO_VALUE, TdDash = NO_VALUE;
  hansyousai::Forces(m_pResult, m_dTd, &To, &TdDash);
  m_pResult->CalcNiji(To, TdDash, 0, 1);
}

void CHanSyousaiNetDlg::OnSelchange() {
  const int sel = Item<CTabCtrl>(IDC_TAB)->GetCurSel();
  if (!m_pPlate || sel < 0 || sel > 2) return;
  // The net conditions have to be in NetRow before the Fill at the end, or the plate's Fs would
  // come from the old ones. Going to a condition tab saves nothing: the plate page has stored its
  // spacings already, and hidden condition boxes keep their contents.
  if (sel == 0) SaveConditions();
  CDialog* pages[3] = {m_pPlate.get(), ConditionPage(0), ConditionPage(1)};
  for (int i = 0; i < 3; ++i)
    if (i != sel) pages[i]->ShowWindow(SW_HIDE);
  pages[sel]->ShowWindow(SW_SHOW);
  pages[sel]->SetFocus();
  if (sel == 0) m_pPlate->Fill();
}

void CHanSyousaiNetDlg::OnOK() {
  SaveAll();
  Recompute();
  // RemoveAll waits until the final calculation is done; print and Word skip it, as the dialog
  // stays open with its candidates on show.
  if (m_pResult) m_pResult->RemoveAll();
  EndDialog(IDOK);
}

void CHanSyousaiNetDlg::OnCancel() {
  // Undoes the spacings, the conditions and the chosen plate together, also after a print, because
  // the pages wrote straight into the result.
  m_backup.Restore();
  EndDialog(IDCANCEL);
}

/*
 * Lays out and fills the cast, trapezoid and RT frame pages, one grid row per facing range. The
 * window has to be created first, because SetResult writes straight to the grid that the data
 * exchange attaches. SetResult clears the grid, sets the mode, lets the page prepare in
 * BeforeRows, hands the results to the page's FillRow and then writes To and the member number. A
 * choice made behind the Td button recalculates the array and runs the same fill again. The page
 * keeps the array pointer and the caller code between fills but does not own the array.
 */
#include "facing/dialogs/han_result_pages.h"

#include <algorithm>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_rtf.h"
#include "facing/check/han_result_waku.h"
#include "facing/dialogs/han_select_td_dlg.h"
#include "platform/core/format.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
// Result cells are locked static text, so the grid is for reading only; numbers keep the
// right-aligned default.
GridColumn ResultPageColumn(const char* heading, double width, long align = GRID_ALIGN_RIGHT) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}
GridColumn ResultPageText(const char* heading, double width) {
  return ResultPageColumn(heading, width, GRID_ALIGN_CENTER);
}
// Twelve columns, the same count the page passes as its columns to clear; a column added here has
// to be added there and in FillRow too. An empty heading belongs to the span that starts on its
// left: {3, -1000, 2, 1} lays スパン長 over columns 3 and 4, and their second-line headings 縦枠 and 横枠
// come from the texts.
const GridDesign kWakuResultGrid = {
    .rows = CHanResultPage::kRanges,
    .columns = {ResultPageText("判定", 4.5), ResultPageColumn("縦スパン\n数", 6), ResultPageColumn("スパン長 (m)", 4.5),
                ResultPageColumn("", 4.5), ResultPageColumn("張出し長 (m)", 4.5), ResultPageColumn("", 4.5),
                ResultPageColumn("枠幅\n(mm)", 4), ResultPageColumn("枠高\n(mm)", 4), ResultPageText("主鉄筋", 4.5),
                ResultPageColumn("", 4), ResultPageText("スターラップ", 4.5), ResultPageColumn("", 7)},
    .headerRows = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 5.0,
    .texts = CHanResultPage::RangeRows({{3, -999, "縦枠"}, {4, -999, "横枠"}, {5, -999, "上側"}, {6, -999, "下側"},
                                  {9, -999, "呼び径"}, {10, -999, "本数"}, {11, -999, "呼び径"}, {12, -999, "間隔(mm)"}}),
    .spans = {{1, -1000, 1, 2}, {2, -1000, 1, 2}, {3, -1000, 2, 1}, {5, -1000, 2, 1}, {7, -1000, 1, 2},
              {8, -1000, 1, 2}, {9, -1000, 2, 1}, {11, -1000, 2, 1}},
    .operationMode = GRID_OP_ROW,
};
// The cross frame has a top and a bottom width here, in columns 8 and 9 under one heading, which
// moves the height to 10 and the main bars to 11 and 12. There are no stirrup columns.
const GridDesign kDaikResultGrid = {
    .rows = CHanResultPage::kRanges,
    .columns = {ResultPageText("判定", 4.5), ResultPageColumn("縦スパン\n数", 6), ResultPageColumn("スパン長 (m)", 4.5),
                ResultPageColumn("", 4.5), ResultPageColumn("張出し長 (m)", 4.5), ResultPageColumn("", 4.5),
                ResultPageColumn("縦枠幅\n(mm)", 4), ResultPageColumn("横枠幅 (mm)", 4), ResultPageColumn("", 4),
                ResultPageColumn("枠高\n(mm)", 4), ResultPageText("主鉄筋", 4.5), ResultPageColumn("", 4)},
    .headerRows = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 5.0,
    .texts = CHanResultPage::RangeRows({{3, -999, "縦枠"}, {4, -999, "横枠"}, {5, -999, "上側"}, {6, -999, "下側"},
                                  {8, -999, "上面"}, {9, -999, "下面"}, {11, -999, "呼び径"}, {12, -999, "本数"}}),
    .spans = {{1, -1000, 1, 2}, {2, -1000, 1, 2}, {3, -1000, 2, 1}, {5, -1000, 2, 1}, {7, -1000, 1, 2},
              {8, -1000, 2, 1}, {10, -1000, 1, 2}, {11, -1000, 2, 1}},
    .operationMode = GRID_OP_ROW,
};
// Thirteen columns: the frame width is split over 7 and 8, and both main bars and stirrups follow.
// The page therefore clears 13 columns, not 12.
const GridDesign kRtfResultGrid = {
    .rows = CHanResultPage::kRanges,
    .columns = {ResultPageText("判定", 4.5), ResultPageColumn("縦スパン\n数", 6), ResultPageColumn("スパン長 (m)", 4),
                ResultPageColumn("", 4), ResultPageColumn("張出し長 (m)", 4), ResultPageColumn("", 4),
                ResultPageColumn("枠幅(mm)", 4), ResultPageColumn("", 4), ResultPageColumn("枠高\n(mm)", 4),
                ResultPageText("主鉄筋", 4), ResultPageColumn("", 4), ResultPageText("スターラップ", 4),
                ResultPageColumn("", 4.5)},
    .headerRows = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 5.0,
    .texts = CHanResultPage::RangeRows({{3, -999, "縦枠"}, {4, -999, "横枠"}, {5, -999, "上側"}, {6, -999, "下側"},
                                  {7, -999, "上面"}, {8, -999, "下面"}, {10, -999, "径"}, {11, -999, "本数"},
                                  {12, -999, "径"}, {13, -999, "間隔(mm)"}}),
    .spans = {{1, -1000, 1, 2}, {2, -1000, 1, 2}, {3, -1000, 2, 1}, {5, -1000, 2, 1}, {7, -1000, 2, 1},
              {9, -1000, 1, 2}, {10, -1000, 2, 1}, {12, -1000, 2, 1}},
    .operationMode = GRID_OP_ROW,
};

}  // namespace

UINT CHanResultPage::PageId(int pageKind) {
  // Indexed by page kind, so the order is fixed: kind 3 gives 1225, the trapezoid page. A kind
  // outside 0 to 8 gives 0 instead of reading past the table.
  static constexpr UINT kIds[9] = {1064, 1085, 1199, 1225, 1276, 1372, 1423, 1443, 1471};
  return pageKind >= 0 && pageKind < 9 ? kIds[pageKind] : 0;
}

std::vector<GridText> CHanResultPage::RangeRows(std::vector<GridText> texts) {
  // The headings go into column 0. Range 10 drops the blank before its number, which keeps it as
  // long as "範囲 9".
  for (int i = 1; i <= kRanges; ++i) texts.push_back({0, i, i < 10 ? Format("範囲 %d", i) : CString("範囲10")});
  return texts;
}

// The dialog id comes from pageKind and not from the object, so the caller has to pass the kind
// this page was built for. The frame's rectangle arrives in screen coordinates while a child
// window is placed in its parent's client coordinates, hence the conversion before MoveWindow.
void CHanResultPage::CreateOn(CDialog& owner, int pageKind, UINT frameId) {
  Create(PageId(pageKind), &owner);
  CRect frame;
  owner.GetDlgItem(static_cast<int>(frameId))->GetWindowRect(&frame);
  owner.ScreenToClient(&frame);
  MoveWindow(frame);
  ShowWindow(SW_SHOW);
}

// Without gridCx the grid takes the page width less 7 units on either side: cx 370 gives 356. It
// starts at 24 and is 124 high, so it ends at 148 and leaves 7 units below it in the page height
// of 155.
DialogTemplate CHanResultPage::PageTemplate(UINT idd, int cx, UINT grid, UINT to, UINT no, const GridDesign* design,
                                            bool tdButton, int gridCx) {
  DialogTemplate t{idd, "", cx, 155,
                   {
                       {CtlKind::Static, -1, "のり面工に作用する補強材引張り力    To = ", 7, 8, 150, 10},
                       {CtlKind::Static, static_cast<int>(to), "", 157, 8, 45, 10, SS_RIGHT},
                       {CtlKind::Static, -1, "(kN/本)", 205, 8, 30, 10},
                       {CtlKind::Static, static_cast<int>(no), "[ 補強材 No.?? ]", 238, 8, 70, 10},
                       {CtlKind::Grid, static_cast<int>(grid), "", 7, 24, gridCx > 0 ? gridCx : cx - 14, 124,
                        WS_TABSTOP, {}, design},
                   },
                   DS_CHILD};
  if (tdButton)
    t.controls.push_back({CtlKind::PushButton, IDC_TD_BUTTON, "任意入力", 313, 5, 50, 14, WS_TABSTOP});
  return t;
}

namespace {
// Objects in one source file are built in the order of their definition. Each grid design
// therefore stands above the template that points to it, and each template above its registrar.
const DialogTemplate kWakuResultTemplate =
    CHanResultPage::PageTemplate(CHanResultWakuDlg::IDD, 370, CHanResultWakuDlg::IDC_GRID, CHanResultWakuDlg::IDC_TO,
                       CHanResultWakuDlg::IDC_NO, &kWakuResultGrid);
const plat::DialogTemplateRegistrar kWakuResultRegistered(kWakuResultTemplate);
const DialogTemplate kDaikResultTemplate =
    CHanResultPage::PageTemplate(CHanResultDaikDlg::IDD, 370, CHanResultDaikDlg::IDC_GRID, CHanResultDaikDlg::IDC_TO,
                       CHanResultDaikDlg::IDC_NO, &kDaikResultGrid);
const plat::DialogTemplateRegistrar kDaikResultRegistered(kDaikResultTemplate);
const DialogTemplate kRtfResultTemplate =
    CHanResultPage::PageTemplate(CHanResultRtfDlg::IDD, 371, CHanResultRtfDlg::IDC_GRID, CHanResultRtfDlg::IDC_TO,
                       CHanResultRtfDlg::IDC_NO, &kRtfResultGrid);
const plat::DialogTemplateRegistrar kRtfResultRegistered(kRtfResultTemplate);
}  // namespace

// The click handler is bound for every page, also for one laid out without the button, where no
// click arrives.
CHanResultPage::CHanResultPage(UINT idd, Ids ids, CWnd* owner) : CDialog(idd, owner), m_ids(ids) {
  On(BN_CLICKED, IDC_TD_BUTTON, &CHanResultPage::OnTdButton);
}

void CHanResultPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, static_cast<int>(m_ids.grid), m_grid);
  DDX_Text(pDX, static_cast<int>(m_ids.to), m_strTo);
  DDX_Text(pDX, static_cast<int>(m_ids.no), m_strNo);
}

BOOL CHanResultPage::OnInitDialog() {
  // Comes first because its data exchange attaches m_grid to the control before the grid is used.
  CDialog::OnInitDialog();
  m_strNo = "[ 補強材 No.?? ]";
  // The event is raised on leaving a row, so the row to report is the new one. The handler
  // captures this; the grid is a member, so it does not outlive the page.
  m_grid.Events().leaveRow = [this](long, long newRow, BOOL*) { ReportRow(newRow); };
  UpdateData(FALSE);
  return TRUE;
}

// Owners count in ranges, not in grid rows: on a page with two rows per range, grid rows 3 and 4
// both report 2. Without a listener nothing happens.
void CHanResultPage::ReportRow(long row) {
  if (m_onSelect) m_onSelect(static_cast<int>(RangeRowOf(row)));
}

void CHanResultPage::DashBlack(long col, long row) { sheet::SetTextAndColor(m_grid, col, row, kBlack, CString("－")); }
void CHanResultPage::Dash(long col, long row) { sheet::SetText(m_grid, col, row, CString("－")); }

// Needs m_pArray, which holds because SetResult calls FillRow only with an array. The order of the
// tests matters: a missing Td leaves nothing to judge, and the arrangement is looked at only after
// the overall check has failed, to tell OUT from 配置×.
void CHanResultPage::Judge(long row, CHanResult* result) {
  if (m_pArray->GetTd(0) == NO_VALUE) DashBlack(1, row);
  else if (result->GetAllJudge(&m_pArray->m_aHokyo)) sheet::SetTextAndColor(m_grid, 1, row, kBlue, CString("OK"));
  else if (result->CheckInHan(&m_pArray->m_aHokyo)) sheet::SetTextAndColor(m_grid, 1, row, kRed, CString("OUT"));
  else sheet::SetTextAndColor(m_grid, 1, row, kRed, CString("配置×"));
}

// Accepts a null array: the grid is cleared, To and the member number are emptied and the Td
// button is disabled. Array and caller are stored first because BeforeRows and FillRow read them
// from the page.
void CHanResultPage::SetResult(CHanResultArray* array, int caller) {
  m_pArray = array;
  m_nCaller = caller;
  m_grid.ClearData(1, 1, m_ids.columns, GridRows());
  CHanJouken* jouken = array ? array->m_pJouken : nullptr;
  const bool viewOnly = caller == 0 || caller == 2;
  int saved[2][2] = {{0, 0}, {0, 0}};  // [stage 2, 3][load set]
  if (viewOnly) {
    // A view shows the largest Td whatever the user chose; the choices of
    // both load sets are only set aside for the fill.
    if (jouken) {
      // Index s stands for stage 2 + s, so saved[1][0] keeps the choice of stage 3, load set 0.
      // The code runs with choice 0 until the matching loop near the end, so an early return in
      // between would lose the user's choices.
      for (int s = 0; s < 2; ++s)
        for (int set = 0; set < 2; ++set) {
          saved[s][set] = jouken->GetSenTd(2 + s, set);
          jouken->SetSenTd(0, 2 + s, set);
        }
    }
    m_grid.EnableWindow(FALSE);
    m_grid.SetOperationMode(GRID_OP_READ);
    if (CWnd* b = GetDlgItem(IDC_TD_BUTTON)) b->SetWindowText("Td参照");
  } else {
    // Callers 1 and 3 keep the button; the print-range choice, 5, gets it hidden.
    if (caller != 1 && caller != 3)
      if (CWnd* b = GetDlgItem(IDC_TD_BUTTON)) b->ShowWindow(SW_HIDE);
    // No row change has been raised by this fill, so the owner is told the current row directly.
    // The print dialog relies on it to set its OK button.
    ReportRow(m_grid.GetActiveRow());
  }
  // Runs with the new array in place and before the rows are written, so a page can prepare values
  // that its FillRow looks up.
  BeforeRows();
  if (array) {
    // Results beyond the tenth are not shown. With 3 results ranges 1 to 3 are filled and the
    // others stay cleared; a null entry leaves its range blank.
    const int n = std::min(static_cast<int>(array->GetSize()), kRanges);
    for (int i = 0; i < n; ++i)
      if (CHanResult* r = array->GetAt(i)) FillRow(i + 1, r);
  }
  // Calculated while a view's choices are still set aside, so To belongs to the same state as the
  // rows above.
  const double to = array ? array->CalcTo(0) : NO_VALUE;
  // A null array also ends up here, which is why the other branch can use array without testing
  // it.
  if (to == NO_VALUE) {
    m_strTo.Empty();
    m_strNo.Empty();
    if (CWnd* b = GetDlgItem(IDC_TD_BUTTON)) b->EnableWindow(FALSE);
  } else {
    m_strTo = Format("%.3lf", to);
    m_strNo = array->GetNo("[ 補強材 No.%d ]", 0);
    if (CWnd* b = GetDlgItem(IDC_TD_BUTTON)) b->EnableWindow(TRUE);
  }
  // Same condition as the saving, since saved holds only zeros when nothing was set aside.
  if (viewOnly && jouken)
    for (int s = 0; s < 2; ++s)
      for (int set = 0; set < 2; ++set) jouken->SetSenTd(saved[s][set], 2 + s, set);
  // Carries the two strings to their controls; the grid cells were written directly.
  UpdateData(FALSE);
}

void CHanResultPage::OnTdButton() {
  if (!m_pArray) return;
  // Callers 0 and 1 work on stage 2, the others on stage 3.
  const int stage = (m_nCaller == 0 || m_nCaller == 1) ? 2 : 3;
  CHanSelectTdDlg dlg(this);
  dlg.SetData(m_pArray, stage, m_nCaller, 0);
  if (dlg.DoModal() != IDOK) return;
  // Has to come before the refill, which reads its rows from the array. After a cancel neither of
  // the two runs.
  m_pArray->CalcOne(stage, 0, 0);
  SetResult(m_pArray, m_nCaller);
}

// ---- 1064: cast frame ----

CHanResultWakuDlg::CHanResultWakuDlg(CWnd* owner)
    : CHanResultPage(IDD, {IDC_GRID, IDC_TO, IDC_NO, 12}, owner) {}

// Goes from the poorest state to the fullest: no frame, frame without reinforcement, no bar data,
// bars without stirrups, bars with stirrups. A result of another class leaves the row cleared.
void CHanResultWakuDlg::FillRow(long row, CHanResult* result) {
  auto* r = dynamic_cast<CHanResultWaku*>(result);
  if (!r) return;
  const CHanResWaku& f = r->m_ResWaku;
  if (f.GetSpan(0) == -1) {
    // Columns 1, 10 and 12 may still carry the red or blue of an earlier fill, so their dash
    // resets the colour as well.
    for (long c = 1; c <= 12; ++c) (c == 1 || c == 10 || c == 12) ? DashBlack(c, row) : Dash(c, row);
    return;
  }
  auto shape = [&] {
    sheet::SetText(m_grid, 3, row, f.m_dSpan[0], 3);
    sheet::SetText(m_grid, 4, row, f.m_dSpan[1], 3);
    sheet::SetText(m_grid, 7, row, f.Get_b(), 0);
    sheet::SetText(m_grid, 8, row, f.Get_h(), 0);
  };
  // With no reinforcement in the range there is nothing to judge: 枠のみ takes the place of the
  // verdict and only the frame's own dimensions are shown.
  if (r->m_nHokyoNum == 0) {
    sheet::SetTextAndColor(m_grid, 1, row, kBlack, CString("枠のみ"));
    for (long c : {2, 5, 6, 9, 11}) Dash(c, row);
    DashBlack(10, row);
    DashBlack(12, row);
    shape();
    return;
  }
  Judge(row, r);
  sheet::SetText(m_grid, 2, row, f.GetSpan(0));
  shape();
  sheet::SetText(m_grid, 5, row, f.Getla(0), 3);
  sheet::SetText(m_grid, 6, row, f.Getlb(0), 3);
  const CString bar = r->GetTekkinName();
  const CHanResTekkin* t = r->GetResTekkin(-1);
  if (bar.IsEmpty() || !t) {
    Dash(9, row);
    DashBlack(10, row);
    Dash(11, row);
    DashBlack(12, row);
    return;
  }
  sheet::SetText(m_grid, 9, row, bar);
  // More bars than the maximum turn the count red, for example 5 against 4; an equal count stays
  // black.
  sheet::SetTextAndColor(m_grid, 10, row, t->m_nHonsu > t->m_nHonsuMax ? kRed : kBlack, t->m_nHonsu);
  const CString stirrup = r->GetStirrupName();
  // Stirrups are listed only beside at least one main bar.
  if (t->m_nHonsu < 1 || stirrup.IsEmpty()) {
    Dash(11, row);
    DashBlack(12, row);
    return;
  }
  sheet::SetText(m_grid, 11, row, stirrup);
  if (!t->IsStarrapHaiti()) sheet::SetTextAndColor(m_grid, 12, row, kRed, CString("配置不可"));
  else sheet::SetTextAndColor(m_grid, 12, row, kBlack, t->m_dKankaku, 0);
}

// ---- 1225: trapezoid frame ----

CHanResultDaikDlg::CHanResultDaikDlg(CWnd* owner)
    : CHanResultPage(IDD, {IDC_GRID, IDC_TO, IDC_NO, 12}, owner) {}

// Same sequence as the cast frame, but only the verdict in column 1 is coloured, so the other
// columns can use the plain dash.
void CHanResultDaikDlg::FillRow(long row, CHanResult* result) {
  auto* r = dynamic_cast<CHanResultDaik*>(result);
  if (!r) return;
  const CHanResDaik& f = r->m_ResDaik;
  if (f.GetSpan(0) == -1) {
    DashBlack(1, row);
    for (long c = 2; c <= 12; ++c) Dash(c, row);
    return;
  }
  auto shape = [&] {
    sheet::SetText(m_grid, 3, row, f.m_dSpan[0], 3);
    sheet::SetText(m_grid, 4, row, f.m_dSpan[1], 3);
    sheet::SetText(m_grid, 7, row, f.Get_b(), 0);
    sheet::SetText(m_grid, 8, row, f.Get_b1(), 0);
    sheet::SetText(m_grid, 9, row, f.Get_b2(), 0);
  };
  if (r->m_nHokyoNum == 0) {
    sheet::SetTextAndColor(m_grid, 1, row, kBlack, CString("枠のみ"));
    for (long c : {2, 5, 6, 10, 11, 12}) Dash(c, row);
    shape();
    return;
  }
  Judge(row, r);
  sheet::SetText(m_grid, 2, row, f.GetSpan(0));
  shape();
  sheet::SetText(m_grid, 5, row, f.Getla(0), 3);
  sheet::SetText(m_grid, 6, row, f.Getlb(0), 3);
  sheet::SetText(m_grid, 10, row, f.Get_h(), 0);
  const CString bar = r->GetTekkinName();
  const auto* t = r->GetResTekkin(-1);
  // Without a bar name or a bar result both bar columns are dashed; the verdict and dimensions
  // already written stay.
  if (bar.IsEmpty() || !t) {
    Dash(11, row);
    Dash(12, row);
    return;
  }
  sheet::SetText(m_grid, 11, row, bar);
  sheet::SetText(m_grid, 12, row, t->m_nHonsu);
}

// ---- 1276: RT frame ----

CHanResultRtfDlg::CHanResultRtfDlg(CWnd* owner)
    : CHanResultPage(IDD, {IDC_GRID, IDC_TO, IDC_NO, 13}, owner) {}

// Follows the cast frame's sequence over 13 columns; bar count and stirrup spacing are written
// without a colour of their own.
void CHanResultRtfDlg::FillRow(long row, CHanResult* result) {
  auto* r = dynamic_cast<CHanResultRtf*>(result);
  if (!r) return;
  const CHanResRtf& f = r->m_ResRtf;
  if (f.GetSpan(0) == -1) {
    DashBlack(1, row);
    for (long c = 2; c <= 13; ++c) Dash(c, row);
    return;
  }
  // Shared by the frame-only row and the judged row, so both show the same dimensions.
  auto shape = [&] {
    sheet::SetText(m_grid, 3, row, f.m_dSpan[0], 3);
    sheet::SetText(m_grid, 4, row, f.m_dSpan[1], 3);
    sheet::SetText(m_grid, 7, row, f.Get_b1(), 0);
    sheet::SetText(m_grid, 8, row, f.Get_b2(), 0);
    sheet::SetText(m_grid, 9, row, f.Get_h(), 0);
  };
  if (r->m_nHokyoNum == 0) {
    sheet::SetTextAndColor(m_grid, 1, row, kBlack, CString("枠のみ"));
    for (long c : {2, 5, 6, 10, 11, 12, 13}) Dash(c, row);
    shape();
    return;
  }
  Judge(row, r);
  sheet::SetText(m_grid, 2, row, f.GetSpan(0));
  shape();
  sheet::SetText(m_grid, 5, row, f.Getla(0), 3);
  sheet::SetText(m_grid, 6, row, f.Getlb(0), 3);
  const CString bar = r->GetTekkinName();
  const auto* t = r->GetResTekkin(-1);
  if (bar.IsEmpty() || !t) {
    for (long c = 10; c <= 13; ++c) Dash(c, row);
    return;
  }
  sheet::SetText(m_grid, 10, row, bar);
  sheet::SetText(m_grid, 11, row, t->m_nHonsu);
  const CString stirrup = r->GetStirrupName();
  // A bar count below 1 dashes the stirrups even when they have a name.
  if (t->m_nHonsu < 1 || stirrup.IsEmpty()) {
    Dash(12, row);
    Dash(13, row);
    return;
  }
  sheet::SetText(m_grid, 12, row, stirrup);
  sheet::SetText(m_grid, 13, row, t->m_dKankaku, 0);
}

/*
 * Fills the two grids of the bar pages from a CHanResultWaku: up to twelve candidate bars with a
 * limits row under them, and one decision row. The base page drives the flow and leaves headings,
 * member forces, column count and check columns to the two derived pages. SetData has to come
 * before the dialog is initialised, because the bar lists are read from the result there. OnShown
 * recomputes the range before filling. An edit in the decision row is stored in result -1,
 * recalculated and redrawn, while m_bBusy keeps the page's own writes from counting as edits.
 */
#include "facing/dialogs/han_syousai_waku_bar_pages.h"

#include "facing/check/han_jouken_waku.h"
#include "facing/check/han_result_waku.h"
#include "facing/dialogs/grid_headings.h"
#include "facing/dialogs/han_syousai_edit.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/format.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/held_switch.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using BarPageT = CHanSyousaiWakuBarPage;

// A locked, right-aligned text cell. The check columns use it, since they are written by code and
// never typed into.
GridColumn WbStatic(double width) {
  return {.width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}
GridColumn WbTick() { return {.width = 3, .type = GRID_TYPE_CHECK, .hAlign = GRID_ALIGN_CENTER}; }

// Builds the common shape of both grids: a narrow first column, a 6-wide bar column, then 7-wide
// columns. Grid columns count from 1 but d.columns from 0, so columns[1] is grid column 2 and
// columns[2] is column 3. The decision flag turns those two into the bar combo and the count, and
// replaces the tick of column 1 by a plain cell.
GridDesign WbGrid(long cols, long rows, long headerRows, bool decision, std::vector<GridSpan> spans) {
  GridDesign d;
  d.spans = std::move(spans);
  d.rows = rows;
  d.headerRows = headerRows;
  d.rowHeaderWidth = 3;
  d.columns.push_back(decision ? WbStatic(3) : WbTick());
  for (long c = 2; c <= cols; ++c) d.columns.push_back(WbStatic(c == 2 ? 6 : 7));
  if (decision) {
    d.columns[1] = {.width = 6, .type = GRID_TYPE_COMBO};
    d.columns[2] = {.width = 7, .type = GRID_TYPE_NUMBER, .decimals = 0, .min = 0, .max = 99, .hAlign = GRID_ALIGN_RIGHT};
    d.rowNumbers = false;
    d.texts.push_back({-1000, 1, "※"});
  }
  return d;
}
// Each span reads column, heading row, columns covered, rows covered: {5, -1000, 4, 1} puts one
// heading over columns 5 to 8. It must stay above the designs that copy it, because objects at
// namespace scope in one file are initialised from top to bottom.
const std::vector<GridSpan> kWbKyoyouSpans = {{1, -1000, 1, 2}, {2, -1000, 2, 1}, {4, -1000, 1, 2},
                                              {5, -1000, 4, 1}, {9, -1000, 3, 1}, {12, -1000, 1, 2}};
// The allowable-stress decision row also decides the stirrup bar and count.
GridDesign WbKyoyouDecision() {
  GridDesign d = WbGrid(12, 1, 2, true, kWbKyoyouSpans);
  // Grid columns 9 and 10. FillDecision locks and unlocks the same pair and TakeDecision reads it,
  // so the three have to move together.
  d.columns[8] = {.width = 6, .type = GRID_TYPE_COMBO};
  d.columns[9] = {.width = 5, .type = GRID_TYPE_NUMBER, .decimals = 0, .min = 0, .max = 99, .hAlign = GRID_ALIGN_RIGHT};
  return d;
}
// Thirteen rows: 1 to 12 for candidates and 13 for the values they are checked against.
const GridDesign kWbKyoyouCands = WbGrid(12, 13, 2, false, kWbKyoyouSpans);
const GridDesign kWbKyoyouDecision = WbKyoyouDecision();
// This page needs a third heading row among the candidates, while its decision grid below makes do
// with two. That is why the spans are not shared as they are on the other page.
const GridDesign kWbSeinouCands =
    WbGrid(11, 13, 3, false,
           {{1, -1000, 1, 3}, {2, -1000, 2, 1}, {2, -999, 1, 2}, {3, -999, 1, 2}, {4, -1000, 3, 1}, {4, -999, 1, 2},
            {5, -999, 1, 2}, {6, -999, 1, 2}, {7, -1000, 4, 1}, {7, -999, 2, 1}, {9, -999, 2, 1}, {11, -1000, 1, 3}});
const GridDesign kWbSeinouDecision = WbGrid(
    11, 1, 2, true, {{1, -1000, 1, 2}, {2, -1000, 2, 1}, {4, -1000, 3, 1}, {7, -1000, 2, 1}, {9, -1000, 2, 1}, {11, -1000, 1, 2}});

// Both pages have the same layout and differ in the two force captions and the grid designs. The
// designs are passed by address, so they have to live as long as the template; here all are
// namespace constants.
DialogTemplate WbTemplate(UINT idd, const char* m, const char* s, const GridDesign* cands, const GridDesign* decide) {
  return {idd, "", 470, 270,
          {
              {CtlKind::Label, -1, m, 10, 8, 110, 9},
              {CtlKind::Label, BarPageT::IDC_M, "", 122, 8, 40, 9},
              {CtlKind::Label, -1, "(kN･m)", 165, 8, 30, 9},
              {CtlKind::Label, -1, s, 210, 8, 110, 9},
              {CtlKind::Label, BarPageT::IDC_S, "", 322, 8, 40, 9},
              {CtlKind::Label, -1, "(kN)", 365, 8, 30, 9},
              {CtlKind::Grid, BarPageT::IDC_CANDIDATES, "", 5, 22, 460, 150, WS_TABSTOP, {}, cands},
              {CtlKind::PushButton, BarPageT::IDC_LIST_PRINT, "一覧表印刷", 250, 175, 50, 14, WS_TABSTOP},
              {CtlKind::PushButton, BarPageT::IDC_LIST_WORD, "Word出力", 302, 175, 50, 14, WS_TABSTOP},
              {CtlKind::PushButton, BarPageT::IDC_CALC_PRINT, "報告書印刷", 360, 175, 50, 14, WS_TABSTOP},
              {CtlKind::PushButton, BarPageT::IDC_CALC_WORD, "Word出力", 412, 175, 50, 14, WS_TABSTOP},
              {CtlKind::Static, -1, "主鉄筋の配置決定", 5, 194, 100, 9},
              {CtlKind::Grid, BarPageT::IDC_DECISION, "", 5, 205, 460, 54, WS_TABSTOP, {}, decide},
          },
          DS_CHILD};
}
const DialogTemplate kWbKyoyouTemplate = WbTemplate(CHanSyousaiWakuKyoyouDlg::IDD, "最大曲げモーメント  Mmax ＝",
                                                    "最大せん断力  Smax ＝", &kWbKyoyouCands, &kWbKyoyouDecision);
const DialogTemplate kWbSeinouTemplate = WbTemplate(CHanSyousaiWakuSeinouDlg::IDD, "設計曲げモーメント  Md ＝",
                                                    "設計せん断力  Vd ＝", &kWbSeinouCands, &kWbSeinouDecision);
const plat::DialogTemplateRegistrar kWbKyoyouRegistered(kWbKyoyouTemplate);
const plat::DialogTemplateRegistrar kWbSeinouRegistered(kWbSeinouTemplate);

// Colours a judged value: black when it passes, red when it does not.
COLORREF WbPass(bool pass) { return pass ? BarPageT::kBlack : BarPageT::kRed; }
// A stress against its allowable value: red only when both are there and it is above.
COLORREF WbStress(double v, double allowable) {
  // Equal to the allowable value still passes. The unrounded numbers are compared, so a stress of
  // 0.4003 against 0.4 is red although three decimals show it as 0.400.
  return v != NO_VALUE && allowable != NO_VALUE && v > allowable ? BarPageT::kRed : BarPageT::kBlack;
}
}  // namespace

// The message selects printing or Word, the number selects the document: 3 for the two list
// buttons, 4 for the two report buttons.
CHanSyousaiWakuBarPage::CHanSyousaiWakuBarPage(UINT idd, CWnd* parent) : CHanFramePage(idd, parent) {
  On(BN_CLICKED, IDC_LIST_PRINT, [] { hansyousai::SendOutput(UM_PRINT, 3); });
  On(BN_CLICKED, IDC_LIST_WORD, [] { hansyousai::SendOutput(UM_WORD, 3); });
  On(BN_CLICKED, IDC_CALC_PRINT, [] { hansyousai::SendOutput(UM_PRINT, 4); });
  On(BN_CLICKED, IDC_CALC_WORD, [] { hansyousai::SendOutput(UM_WORD, 4); });
}

void CHanSyousaiWakuBarPage::SetData(CHanResult* result, double Td) {
  // A null result or one of another kind leaves m_pResult null, and the page then shows nothing.
  // m_pJouken is taken from the uncast pointer, so it can be set while m_pResult is null; test
  // m_pResult before working with either.
  m_pResult = dynamic_cast<CHanResultWaku*>(result);
  m_pJouken = result ? result->m_pJouken : nullptr;
  m_dTd = Td;
}

void CHanSyousaiWakuBarPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_CANDIDATES, m_cands);
  DDX_Control(pDX, IDC_DECISION, m_decide);
}

BOOL CHanSyousaiWakuBarPage::OnInitDialog() {
  // Runs the data exchange that attaches both grids, so it has to precede the headings and lists
  // written into them.
  CDialog::OnInitDialog();
  SetHeadings();
  for (long col : ComboCols()) FillBarLists(m_decide, m_pResult ? m_pResult->m_pDBWaku : nullptr, {col});
  BindCandidateTicks(m_cands, m_pResult, [this] { FillDecision(false); });
  // Writes made by FillDecision must not come back here as edits, or the row would be stored and
  // recalculated while half filled; m_bBusy stops that. Result -1 is the decision row, and a
  // refused value leaves the row as it is.
  m_decide.Events().change = [this](long col, long) {
    if (m_bBusy || !m_pResult) return;
    CHanResTekkin* t = m_pResult->GetResTekkin(-1);
    if (t && TakeDecision(col, t)) FillDecision(true);
  };
  return TRUE;
}

// Handles the main bar and its count. The allowable-stress page takes its stirrup columns first
// and passes the rest on to this one.
bool CHanSyousaiWakuBarPage::TakeDecision(long col, CHanResTekkin* t) {
  return TakeBarDecision(m_decide, col, t->m_nTekkin, t->m_nHonsu);
}

// A force without a value gives an empty label instead of the NO_VALUE number. The decision row is
// shown from its stored result, without a new calculation.
void CHanSyousaiWakuBarPage::UpdateCtrlData(BOOL save) {
  if (save || !m_pResult) return;
  SetDlgItemText(IDC_M, ForceM() == NO_VALUE ? CString() : Format("%.2lf", ForceM()));
  SetDlgItemText(IDC_S, ForceS() == NO_VALUE ? CString() : Format("%.2lf", ForceS()));
  FillCandidates();
  FillDecision(false);
}

void CHanSyousaiWakuBarPage::OnShown() {
  if (!m_pResult) return;
  double To = NO_VALUE, TdDash = NO_VALUE;
  hansyousai::Forces(m_pResult, m_dTd, &To, &TdDash);
  // The calculation comes before UpdateCtrlData because the labels and rows are read from the
  // result it fills.
  m_pResult->CalcWaku(To, TdDash, 0, 1);
  UpdateCtrlData(FALSE);
  // The messages come after the page is filled, and at most one appears: the check with true is
  // tried only once the check with false has passed.
  if (!m_pResult->m_ResWaku.CheckWaku(false))
    AfxMessageBox(kInvalidSection, MB_OK);
  else if (!m_pResult->m_ResWaku.CheckWaku(true))
    AfxMessageBox(kContradiction, MB_OK);
}

// Writes one bar result in either grid. With a count of 1 or less, including the -1 of an
// undecided count, the check columns are not written; they stay blank because both callers clear
// them beforehand.
void CHanSyousaiWakuBarPage::WriteRow(CSpreadSheet60& g, long row, CHanResTekkin* t) {
  sheet::SetText(g, 2, row, t->GetTekkinName(m_pResult->m_pDBWaku));
  WriteBarCount(g, row, t->m_nHonsu, t->m_nHonsuMax, &g == &m_cands);
  if (t->m_nHonsu > 1) WriteChecks(g, row, t);
}

void CHanSyousaiWakuBarPage::FillCandidates() {
  // Held to the end of the function, as are the paint lock and the cleared cells' follow-up
  // writes, so the grid is redrawn once instead of cell by cell.
  const HeldSwitch<bool> busy(m_bBusy, true);
  const GridPaintHeld paintHeld(m_cands);
  for (long r = 1; r <= 12; ++r)
    for (long c = 2; c <= Cols(); ++c) sheet::SetText(m_cands, c, r, CString());
  const int n = m_pResult->GetAryTekkinSize();
  // Rows count from 1 and results from 0, so row 1 shows result 0. With nine results, rows 10 to
  // 12 get no result: their tick is locked and grey. Each refill also resets the ticks to 0.
  for (long r = 1; r <= 12; ++r) {
    CHanResTekkin* t = r <= n ? m_pResult->GetResTekkin(static_cast<int>(r - 1)) : nullptr;
    sheet::SetText(m_cands, 1, r, CString("0"));
    sheet::SetLock(m_cands, 1, r, t == nullptr);
    sheet::SetBackColor(m_cands, 1, r, t ? RGB(255, 255, 255) : kGrey);
    if (t) WriteRow(m_cands, r, t);
  }
  // A null bar asks the derived page for its limits, which belong in row 13.
  WriteChecks(m_cands, 13, nullptr);
  m_cands.SetReDraw(TRUE);
  EnableIds({IDC_LIST_PRINT, IDC_LIST_WORD, IDC_CALC_PRINT, IDC_CALC_WORD}, n > 0);
}

// Shows the decision row and, on request, recalculates it first. m_pResult is not tested here, so
// the caller must have done so, as UpdateCtrlData and the change handler do.
void CHanSyousaiWakuBarPage::FillDecision(bool recompute) {
  CHanResTekkin* t = m_pResult->GetResTekkin(-1);
  if (!t) return;
  const HeldSwitch<bool> busy(m_bBusy, true);
  // Old check values go first, since WriteRow may write none. Columns 2 and 3 are left alone
  // because they hold the input.
  for (long c = 4; c <= Cols(); ++c) sheet::SetText(m_decide, c, 1, CString());
  if (recompute && t->m_nTekkin >= 0) {
    if (t->m_nHonsu < 0) {
      // No count: the row stays undecided rather than checking a count of nothing.
      t->InitKekkaData();
    } else {
      // Checks this single bar and count against the member forces and judgement data of the
      // result, without touching the candidates.
      t->CalcOne(m_pJouken, m_pResult->m_pDBWaku, &m_pResult->m_ResWaku, &m_pResult->m_MV, &m_pResult->m_Judge);
    }
  }
  const std::vector<long> combos = ComboCols();
  // Without a valid bar index the row is blanked and its input cells are locked. Columns 9 and 10
  // are included only on a page with a second combo, which means the one with stirrup input.
  if (!IsTekkinIndex(t->m_nTekkin)) {
    for (long c : {2L, 3L}) sheet::SetLock(m_decide, c, 1, true);
    if (combos.size() > 1) sheet::SetLock(m_decide, 9, 1, 10, 1, true);
    for (long c = 2; c <= Cols(); ++c) sheet::SetText(m_decide, c, 1, CString());
    sheet::SetValueCombo(m_decide, 2, 1, -1);
  } else {
    for (long c : {2L, 3L}) sheet::SetLock(m_decide, c, 1, false);
    if (combos.size() > 1) sheet::SetLock(m_decide, 9, 1, 10, 1, false);
    sheet::SetValueCombo(m_decide, 2, 1, t->m_nTekkin);
    WriteRow(m_decide, 1, t);
  }
}

// ---- allowable stresses

void CHanSyousaiWakuKyoyouDlg::SetHeadings() {
  // The number before each text is the heading row: -1000 is the top one and -999 the one below.
  // Both grids have the same two rows here, so one list serves both.
  const std::initializer_list<GridText> texts = {
      {1, -1000, "対\n象"}, {2, -1000, "主鉄筋"}, {2, -999, "呼び径"}, {3, -999, "本数"}, {4, -1000, "鉄筋量\nAs(mm2)"},
      {5, -1000, "応力度 (N/mm2)"}, {5, -999, "引張σs"}, {6, -999, "圧縮σc"}, {7, -999, "せん断τc"}, {8, -999, "付着τo"},
      {9, -1000, "スターラップ"}, {9, -999, "呼び径"}, {10, -999, "本数"}, {11, -999, "間隔(mm)"}};
  facing_dlg::SetHeadings(m_cands, texts);
  facing_dlg::SetHeadings(m_decide, texts);
  sheet::SetText(m_cands, 1, 13, CString("許容応力度"));
  sheet::SetLock(m_cands, 1, 13, true);
}

// Both forces read m_pResult directly; UpdateCtrlData tests it before calling them.
double CHanSyousaiWakuKyoyouDlg::ForceM() const { return m_pResult->m_MV.GetMmax(0); }
double CHanSyousaiWakuKyoyouDlg::ForceS() const { return m_pResult->m_MV.GetSmax(0); }

// Returning true makes the change handler recalculate the row. An empty stirrup choice returns
// false and keeps the stored bar, while an emptied count is stored as -1 and does trigger the
// recalculation.
bool CHanSyousaiWakuKyoyouDlg::TakeDecision(long col, CHanResTekkin* t) {
  if (col == 9) {
    const int bar = sheet::GetValueCombo(m_decide, 9, 1);
    if (bar < 0) return false;
    t->m_nStirrup = bar;
    return true;
  }
  if (col == 10) {
    t->m_nStirrupHonsu = sheet::GetTextInt(m_decide, 10, 1, -1);
    return true;
  }
  return CHanSyousaiWakuBarPage::TakeDecision(col, t);
}

void CHanSyousaiWakuKyoyouDlg::WriteChecks(CSpreadSheet60& g, long row, CHanResTekkin* bars) {
  // Without frame conditions a default CDataOuryoku stands in, so the code below needs no null
  // test of its own.
  const CHanJoukenFrm* f = Frm();
  const CDataOuryoku o = f ? f->m_Ouryoku : CDataOuryoku();
  if (!bars) {  // the allowable stresses
    sheet::SetText(g, 5, row, o.m_dSigmaSa, 1);
    sheet::SetText(g, 6, row, o.m_dSigmaCa, 2);
    sheet::SetText(g, 7, row, o.m_dTauCa, 3);
    sheet::SetText(g, 8, row, o.m_dTauOa, 2);
    return;
  }
  // The steel area belongs to the common bar result, so it is written before the cast; the
  // stresses need the allowable-stress kind. Their decimals match those of the limits row (1, 2,
  // 3, 2), so the two can be compared by eye.
  sheet::SetTextAndColor(g, 4, row, kBlack, bars->m_dAs, 1);
  const auto* t = dynamic_cast<const CHanResTekkinKyoyou*>(bars);
  if (!t) return;
  sheet::SetTextAndColor(g, 5, row, WbStress(t->m_dSigmaS, o.m_dSigmaSa), t->m_dSigmaS, 1);
  sheet::SetTextAndColor(g, 6, row, WbStress(t->m_dSigmaC, o.m_dSigmaCa), t->m_dSigmaC, 2);
  sheet::SetTextAndColor(g, 7, row, WbStress(t->m_dTau, o.m_dTauCa), t->m_dTau, 3);
  sheet::SetTextAndColor(g, 8, row, WbStress(t->m_dTauO, o.m_dTauOa), t->m_dTauO, 2);
  // The decision row keeps its stirrup bar and count cells editable.
  const bool decision = &g == &m_decide;
  // Stirrups are shown only if this bar has them and the result uses them at all. In the decision
  // row the bar goes in as a combo index, elsewhere as a name.
  if (t->m_bStirrup != 0 && m_pResult->IsUseStirrup() != 0) {
    if (decision)
      sheet::SetValueCombo(g, 9, row, IsTekkinIndex(t->m_nStirrup) ? t->m_nStirrup : -1);
    else
      sheet::SetTextAndColor(g, 9, row, kBlack, t->GetStirrupName(m_pResult->m_pDBWaku));
    if (t->IsStarrapHaiti()) {
      sheet::SetTextAndColor(g, 10, row, kBlack, t->m_nStirrupHonsu);
      const bool pass = t->IsStarrapJudge() != 0;
      sheet::SetTextAndColor(g, 11, row, pass ? kBlack : kRed, t->m_dKankaku, 0);
      // Must follow the first write of column 7: a shear stress that was red above its allowable
      // value turns green once the stirrup spacing passes. A required spacing of 250 then appears
      // as [250] in column 12.
      if (pass) sheet::SetTextAndColor(g, 7, row, kGreen, t->m_dTau, 3);
      sheet::SetTextAndColor(g, 12, row, kBlack,
                             t->m_dKankakuNeed == NO_VALUE ? CString() : Format("[%.0lf]", t->m_dKankakuNeed));
    } else {
      // The stirrups cannot be arranged; the notice is split over columns 11 and 12 and no spacing
      // is shown.
      sheet::SetTextAndColor(g, 10, row, kRed, t->m_nStirrupHonsu);
      sheet::SetTextAndColor(g, 11, row, kRed, CString("配置"));
      sheet::SetTextAndColor(g, 12, row, kRed, CString("不可"));
    }
  } else if (decision) {
    // Columns 9 and 10 are input cells in this grid, so they are emptied, and only the two result
    // columns get a hyphen.
    sheet::SetValueCombo(g, 9, row, -1);
    sheet::SetText(g, 10, row, CString());
    for (long c = 11; c <= 12; ++c) sheet::SetHyphen(g, c, row);
  } else {
    for (long c = 9; c <= 12; ++c) sheet::SetHyphen(g, c, row);
  }
}

// ---- limit states

void CHanSyousaiWakuSeinouDlg::SetHeadings() {
  // The candidates have a heading row more (-998) than the decision row, so each grid gets its own
  // list.
  facing_dlg::SetHeadings(m_cands, {{1, -1000, "対\n象"}, {2, -1000, "主鉄筋"}, {2, -999, "呼び径"}, {3, -999, "本数"},
                                    {4, -1000, "スターラップ"}, {4, -999, "呼び径"}, {5, -999, "本数"}, {6, -999, "間隔\n(mm)"},
                                    {7, -1000, "終局限界状態"}, {7, -999, "曲げモーメント"}, {7, -998, "鉄筋比"},
                                    {8, -998, "安全性"}, {9, -999, "せん断力"}, {9, -998, "斜め圧縮破壊"},
                                    {10, -998, "安全性"}, {11, -1000, "判定"}});
  facing_dlg::SetHeadings(m_decide, {{1, -1000, "対\n象"}, {2, -1000, "主鉄筋"}, {2, -999, "呼び径"}, {3, -999, "本数"},
                                     {4, -1000, "スターラップ"}, {4, -999, "呼び径"}, {5, -999, "本数"}, {6, -999, "間隔"},
                                     {7, -1000, "曲げモーメント"}, {7, -999, "鉄筋比"}, {8, -999, "安全性"},
                                     {9, -1000, "せん断力"}, {9, -999, "斜め圧縮破壊"}, {10, -999, "安全性"},
                                     {11, -1000, "判定"}});
  sheet::SetText(m_cands, 1, 13, CString("判定条件"));
  sheet::SetLock(m_cands, 1, 13, true);
}

double CHanSyousaiWakuSeinouDlg::ForceM() const { return m_pResult->m_MV.GetMd(0); }
double CHanSyousaiWakuSeinouDlg::ForceS() const { return m_pResult->m_MV.GetVd(0); }

// Writes the checks in stages, where a failed stage replaces the one depending on it by a dash or
// ends the row.
void CHanSyousaiWakuSeinouDlg::WriteChecks(CSpreadSheet60& g, long row, CHanResTekkin* bars) {
  const CDataSeinouJudge* judge = &m_pResult->m_Judge;
  const bool stirrups = m_pResult->IsUseStirrup() != 0;
  if (!bars) {  // the limits
    sheet::SetText(g, 7, row, Format("≦ %.5lf", judge->Get_075pb()));
    sheet::SetText(g, 8, row, Format("≦ %.2lf", judge->GetSyousaMud()));
    sheet::SetText(g, 9, row, stirrups ? Format("≦ %.2lf", judge->GetSyousaVwcd()) : CString("－        "));
    sheet::SetText(g, 10, row, Format("≦ %.2lf", judge->GetSyousaVyd()));
    return;
  }
  const auto* t = dynamic_cast<const CHanResTekkinSeinou*>(bars);
  if (!t) return;
  // This page only displays the stirrups. If they cannot be arranged the row ends here, and
  // columns 7 to 11 keep the blanks set by the caller.
  if (t->m_bStirrup != 0) {
    sheet::SetTextAndColor(g, 4, row, kBlack, t->GetStirrupName(m_pResult->m_pDBWaku));
    if (!t->IsStarrapHaiti()) {
      sheet::SetTextAndColor(g, 5, row, kRed, CString("配置"));
      sheet::SetTextAndColor(g, 6, row, kRed, CString("不可"));
      return;
    }
    sheet::SetTextAndColor(g, 5, row, kBlack, t->m_nStirrupHonsu);
    sheet::SetTextAndColor(g, 6, row, kBlack, t->m_dKankaku, 0);
  } else {
    for (long c = 4; c <= 6; ++c) sheet::SetHyphen(g, c, row);
  }
  // The moment ratio is judged only when the reinforcement ratio passes; otherwise column 8 gets a
  // dash. Shear is judged in either case.
  const bool p = t->IsJudge_p(judge);
  sheet::SetTextAndColor(g, 7, row, WbPass(p), t->m_M.Get_p(0), 5);
  if (p)
    sheet::SetTextAndColor(g, 8, row, WbPass(t->IsJudge_Mud(judge)), t->m_M.Get_syousaMud(0), 2);
  else
    sheet::SetTextAndColor(g, 8, row, kBlack, CString("－   "));
  // Starts true so that without stirrups, when column 9 has only a dash, column 10 is still
  // judged. With stirrups, a failed column 9 puts a dash in column 10.
  bool shear = true;
  if (stirrups) {
    shear = t->IsJudge_Vwcd(judge);
    sheet::SetTextAndColor(g, 9, row, WbPass(shear), t->m_V.Get_Vyd(0), 2);
  } else {
    sheet::SetTextAndColor(g, 9, row, kBlack, CString("－        "));
  }
  if (shear)
    sheet::SetTextAndColor(g, 10, row, WbPass(t->IsJudge_Vyd(judge)), t->m_V.Get_syousaVyd(0), 2);
  else
    sheet::SetTextAndColor(g, 10, row, kBlack, CString("－   "));
  // The verdict is the one stored by the calculation; it is not put together from the colours of
  // the row.
  const bool ok = t->m_nJudge != 0;
  sheet::SetTextAndColor(g, 11, row, ok ? kBlue : kRed, CString(ok ? "OK" : "OUT"));
}

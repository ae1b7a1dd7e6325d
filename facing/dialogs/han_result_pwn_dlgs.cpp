/*
 * Shows the power-net results of up to three slips in two grids, one column per slip, for two
 * dialogs that share the pwnres functions. SetData hands over raw pointers to the slip arrays and
 * has to run before the dialog opens, since OnInitDialog already reads them. The result dialog
 * lets its sub-dialogs work on the first slip's array itself: OK then only spreads that array to
 * the other slips, while Cancel writes a backup back. The choice dialog leaves its result in
 * m_nSelect, to be read with GetSelect after it closes.
 */
#include "facing/dialogs/han_result_pwn_dlgs.h"

#include "facing/check/han_jouken.h"
#include "facing/check/han_res_pwn.h"
#include "facing/check/han_result_niji.h"
#include "facing/dialogs/han_sanko_pwn_dlgs.h"
#include "facing/dialogs/han_syousai_pwn_dlg.h"
#include "platform/core/enter_rules.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
constexpr COLORREF kPwnBlack = RGB(0, 0, 0);
constexpr COLORREF kPwnRed = RGB(255, 0, 0);
constexpr COLORREF kPwnBlue = RGB(0, 0, 255);
constexpr COLORREF kPwnWhite = RGB(255, 255, 255);
constexpr COLORREF kPwnGrey = RGB(128, 128, 128);
// The row counts also bound the shading in ShadeSlip, so a row added to a grid design has to be
// counted here.
constexpr long kMoveRows = 7;
constexpr long kLocalRows = 6;

GridColumn PwnSlipColumn(const char* heading) {
  return {.heading = heading, .width = 10, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}
// Columns -1000 and -999 are the two row header columns, for symbol and unit. Each judgement row
// stands directly under the value it colours (4 under 3, 7 under 6), an order PwnGridVerdict
// depends on.
const GridDesign kPwnMoveGrid = {
    .rows = kMoveRows,
    .columns = {PwnSlipColumn("円弧A"), PwnSlipColumn("円弧B"), PwnSlipColumn("円弧C")},
    .rowHeaderCols = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 11,
    .texts = {{-1000, 1, "必要抑止力 Pr"}, {-999, 1, "(kN/m)"}, {-1000, 2, "γe・To"}, {-999, 2, "(kN)"},
              {-1000, 3, "DR/γR"}, {-999, 3, "(kN)"}, {-1000, 4, "判定(γe・To≦DR/γR)"}, {-1000, 5, "To"},
              {-999, 5, "(kN)"}, {-1000, 6, "Tsa"}, {-999, 6, "(kN)"}, {-1000, 7, "判定(To≦Tsa)"}},
    .operationMode = GRID_OP_READ,
};
// Judgement rows 4 and 6 follow the value rows 3 and 5 for the same reason as in the grid above.
// FillSlip addresses the rows by number, so moving a text here means moving its value there.
const GridDesign kPwnLocalGrid = {
    .rows = kLocalRows,
    .columns = {PwnSlipColumn("円弧A"), PwnSlipColumn("円弧B"), PwnSlipColumn("円弧C")},
    .rowHeaderCols = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 11,
    .texts = {{-1000, 1, "すべり層厚 t"}, {-999, 1, "(m)"}, {-1000, 2, "Pmax"}, {-999, 2, "(kN)"},
              {-1000, 3, "PR/γR"}, {-999, 3, "(kN)"}, {-1000, 4, "判定(Pmax≦PR/γR)"}, {-1000, 5, "Tpa"},
              {-999, 5, "(kN)"}, {-1000, 6, "判定(Pmax≦Tpa)"}},
    .operationMode = GRID_OP_READ,
};

using PwnResultT = CHanResultPwnDlg;
using PwnSelectT = CHanResultPwnSelectDlg;

// The registrar below takes this template during static initialisation. Within one source file
// that runs in order of definition, so the template has to stay above its registrar.
const DialogTemplate kPwnResultTemplate = {
    PwnResultT::IDD, "のり面工の結果情報", 330, 296,
    {
        {CtlKind::GroupBox, -1, "移動土塊部に対する検討", 7, 5, 316, 132},
        {CtlKind::Grid, PwnResultT::IDC_GRID_MOVE, "", 14, 17, 302, 114, WS_TABSTOP, {}, &kPwnMoveGrid},
        {CtlKind::GroupBox, -1, "局部的な崩壊に対する中抜けの検討", 7, 141, 316, 116},
        {CtlKind::Grid, PwnResultT::IDC_GRID_LOCAL, "", 14, 153, 302, 98, WS_TABSTOP, {}, &kPwnLocalGrid},
        {CtlKind::PushButton, PwnResultT::IDC_REF_TO, "To、Tsa参照", 7, 262, 55, 14, WS_TABSTOP},
        {CtlKind::PushButton, PwnResultT::IDC_REF_PMAX, "Pmax参照", 65, 262, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, PwnResultT::IDC_REF_TPA, "Tpa参照", 118, 262, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, PwnResultT::IDC_DETAIL, "詳細設計", 171, 262, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, PwnResultT::IDC_PRINT, "報告書印刷", 7, 277, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, PwnResultT::IDC_WORD, "Word出力", 60, 277, 50, 14, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "OK", 215, 277, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 273, 277, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kPwnResultRegistered(kPwnResultTemplate);

const DialogTemplate kPwnSelectTemplate = {
    PwnSelectT::IDD, "のり面工登録する円弧の選択", 330, 298,
    {
        {CtlKind::Label, PwnSelectT::IDC_LABEL, "のり面工登録(詳細設計)する円弧を選択してください", 7, 7, 220, 10},
        {CtlKind::ComboList, PwnSelectT::IDC_COMBO, "", 230, 5, 60, 80, WS_TABSTOP},
        {CtlKind::GroupBox, -1, "移動土塊部に対する検討", 7, 22, 316, 132},
        {CtlKind::Grid, PwnSelectT::IDC_GRID_MOVE, "", 14, 34, 302, 114, WS_TABSTOP, {}, &kPwnMoveGrid},
        {CtlKind::GroupBox, -1, "局部的な崩壊に対する中抜けの検討", 7, 158, 316, 116},
        {CtlKind::Grid, PwnSelectT::IDC_GRID_LOCAL, "", 14, 170, 302, 98, WS_TABSTOP, {}, &kPwnLocalGrid},
        {CtlKind::DefPushButton, IDOK, "OK", 215, 279, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 273, 279, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kPwnSelectRegistered(kPwnSelectTemplate);

// A judgement cell: "OK" blue turns the value row above black, "OUT" red
// turns it red.
void PwnGridVerdict(CSpreadSheet60& g, long col, long row, bool ok) {
  sheet::SetTextAndColor(g, col, row, ok ? kPwnBlue : kPwnRed, CString(ok ? "OK" : "OUT"));
  // A verdict in row 4 recolours row 3. Black is set explicitly on OK because a refill may find
  // the value still red from an earlier OUT.
  sheet::SetForeColor(g, col, row - 1, ok ? kPwnBlack : kPwnRed);
}

// Fills the corner cells above the two row header columns and widens the symbol column, which
// holds the long judgement texts.
void PwnHeaderCells(CSpreadSheet60& move, CSpreadSheet60& local) {
  for (CSpreadSheet60* g : {&move, &local}) {
    sheet::SetText(*g, -1000, -1000, CString("記号"));
    sheet::SetText(*g, -999, -1000, CString("単位"));
    g->SetColWidth(-1000, 17);
    g->SetColWidth(-999, 7);
  }
}

// For the layouts with a single result: column 1 gets the first text, and columns 2 and 3 share
// the other.
void PwnColumnCaptions(CSpreadSheet60& move, CSpreadSheet60& local, const char* first, const char* rest) {
  for (CSpreadSheet60* g : {&move, &local}) {
    sheet::SetText(*g, 1, -1000, CString(first));
    sheet::SetText(*g, 2, -1000, CString(rest));
    sheet::SetText(*g, 3, -1000, CString(rest));
  }
}
}  // namespace

// ---- shared by both dialogs ----

bool pwnres::IsValidSlip(const CHanResultArray* array) {
  return array && array->GetSize() > 0 && array->m_nDansuu > 0;
}

// Looks at the first range only. The cast gives null for a result of another kind, so callers have
// to expect null even from an array that holds results.
CHanResPwn* pwnres::PwnOf(const CHanResultArray* array) {
  if (!array || array->GetSize() == 0) return nullptr;
  const auto* r = dynamic_cast<const CHanResultNiji*>(array->GetAt(0));
  return r ? r->m_pResPwn : nullptr;
}

// Without a power-net part nothing is written and the column keeps its former contents. Slip 0
// goes to column 1, slip 2 to column 3.
void pwnres::FillSlip(CSpreadSheet60& move, CSpreadSheet60& local, int slip, CHanResultArray* array, double to) {
  CHanResPwn* pwn = PwnOf(array);
  if (!pwn) return;
  const long col = slip + 1;
  const CDataPwnAmi& ami = pwn->PwnRow.m_Ami;
  sheet::SetText(move, col, 1, array->m_dPr, 4);
  // NO_VALUE is a marker, not a force, so it is passed on as it is instead of going through the
  // γe·To calculation.
  sheet::SetText(move, col, 2, to == NO_VALUE ? NO_VALUE : ami.GetGammae_To(to), 4);
  sheet::SetText(move, col, 3, ami.GetGammaR_DR(), 4);
  PwnGridVerdict(move, col, 4, ami.DROk);
  sheet::SetText(move, col, 5, to, 4);
  sheet::SetText(move, col, 6, array->m_dTsaMin, 4);
  // Element 0 exists here, because PwnOf returns null for an empty array.
  CHanResult* first = array->GetAt(0);
  // The order of the cases matters: GetAllJudge settles OK by itself, JudgeTsa counts only when
  // CheckInHan holds, and otherwise the cell reports the placement instead of a force comparison.
  if (first->GetAllJudge(&array->m_aHokyo)) {
    PwnGridVerdict(move, col, 7, true);
  } else if (first->CheckInHan(&array->m_aHokyo)) {
    PwnGridVerdict(move, col, 7, pwn->JudgeTsa);
  } else {
    sheet::SetTextAndColor(move, col, 7, kPwnRed, CString("配置×"));
    // No comparison with Tsa is reported in this case, so the value goes back to black in case an
    // earlier fill had turned it red.
    sheet::SetForeColor(move, col, 6, kPwnBlack);
  }
  sheet::SetText(local, col, 1, pwn->Get_t(), 4);
  sheet::SetText(local, col, 2, pwn->GetPMax(), 4);
  sheet::SetText(local, col, 3, ami.GetGammaR_PR(), 4);
  PwnGridVerdict(local, col, 4, pwn->JudgePR);
  sheet::SetText(local, col, 5, array->m_dTpaMin, 4);
  PwnGridVerdict(local, col, 6, pwn->JudgeTpa);
}

// Style 0 needs no work, since the grid designs already carry the arc captions.
void pwnres::SetSlipCaptions(CSpreadSheet60& move, CSpreadSheet60& local, int repeatStyle) {
  if (repeatStyle == 0) return;
  for (CSpreadSheet60* g : {&move, &local}) {
    sheet::SetText(*g, 1, -1000, CString("直線A"));
    sheet::SetText(*g, 2, -1000, CString("直線B"));
    sheet::SetText(*g, 3, -1000, CString("直線C"));
  }
}

// The block runs from row 1 to the last data row, so the header cells keep their colour.
void pwnres::ShadeSlip(CSpreadSheet60& move, CSpreadSheet60& local, int slip, bool shown) {
  const long col = slip + 1;
  const COLORREF c = shown ? kPwnWhite : kPwnGrey;
  sheet::SetBackColorBlock(move, col, 1, col, kMoveRows, c);
  sheet::SetBackColorBlock(local, col, 1, col, kLocalRows, c);
}

// The letters here are full-width while the grid captions use half-width ones, so a grid caption
// would not be recognised by SlipOfText. A slip outside 0 to 2 gives an empty text.
CString pwnres::SlipText(int slip, int repeatStyle) {
  static const char* const kArcs[3] = {"円弧Ａ", "円弧Ｂ", "円弧Ｃ"};
  static const char* const kLines[3] = {"直線Ａ", "直線Ｂ", "直線Ｃ"};
  if (slip < 0 || slip > 2) return {};
  return repeatStyle == 0 ? kArcs[slip] : kLines[slip];
}

// Tries both wordings, so the caller need not know the repeat style: "直線Ｂ" fails for slip 0 and
// matches the second wording of slip 1, giving 1.
int pwnres::SlipOfText(const CString& text) {
  for (int s = 0; s < 3; ++s)
    if (text == SlipText(s, 0) || text == SlipText(s, 1)) return s;
  return -1;
}

// ---- 1318: the power-net result ----

CHanResultPwnDlg::CHanResultPwnDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_DETAIL, &PwnResultT::OnDetail);
  On(BN_CLICKED, IDC_REF_TO, &PwnResultT::OnRefTo);
  On(BN_CLICKED, IDC_REF_PMAX, &PwnResultT::OnRefPmax);
  On(BN_CLICKED, IDC_REF_TPA, &PwnResultT::OnRefTpa);
  On(BN_CLICKED, IDC_PRINT, &PwnResultT::OnPrint);
  On(BN_CLICKED, IDC_WORD, &PwnResultT::OnWord);
}

// The caller code steers the whole dialog: 1 and 3 keep changes (Keeps), 0 and 1 work on stage 2
// and the others on stage 3. Only caller 0 with repeat set shows three slips.
void CHanResultPwnDlg::SetData(int caller, int repeat, int repeatStyle, CHanResultArray* a, CHanResultArray* b,
                               CHanResultArray* c, CHanTikei* tikei) {
  m_nCaller = caller;
  m_bRepeat = repeat;
  m_nRepeatStyle = repeatStyle;
  m_slips = {a, b, c};
  m_pTikei = tikei;
}

void CHanResultPwnDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID_MOVE, m_gridMove);
  DDX_Control(pDX, IDC_GRID_LOCAL, m_gridLocal);
}

BOOL CHanResultPwnDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  PwnHeaderCells(m_gridMove, m_gridLocal);
  // Has to come before SetGridHeader, which replaces these captions when a single result is shown
  // and otherwise leaves them standing.
  pwnres::SetSlipCaptions(m_gridMove, m_gridLocal, m_nRepeatStyle);
  // These callers only look at results, so the buttons for design, output and OK disappear and
  // Cancel serves as the close button.
  if (m_nCaller == 0 || m_nCaller == 2) {
    for (int id : {static_cast<int>(IDC_DETAIL), static_cast<int>(IDOK), static_cast<int>(IDC_PRINT),
                   static_cast<int>(IDC_WORD)})
      GetDlgItem(id)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDCANCEL, "閉じる");
  }
  // The state is saved before any sub-dialog can change the array. The SenTo value is held by the
  // condition object, not by the array, so it is read separately for the current stage and
  // OnCancel puts it back.
  if (Keeps()) {
    if (CHanResultArray* a = Slip(0)) {
      m_backup.CopyPtrDB(a);
      m_backup = *a;
      if (a->m_pJouken) m_nSenTo = a->m_pJouken->GetSenTo(Stage());
    }
  }
  SetGridHeader();
  SetResult();
  return TRUE;
}

// With one column per slip the captions stay and a slip without results turns grey. In the single
// layouts column 1 is white and the other two are always grey; a caller code outside 0 to 3
// changes nothing.
void CHanResultPwnDlg::SetGridHeader() {
  const bool eachSlip = m_nCaller == 0 && m_bRepeat;
  if (eachSlip) {
    for (int s = 0; s < 3; ++s) pwnres::ShadeSlip(m_gridMove, m_gridLocal, s, pwnres::IsValidSlip(Slip(s)));
    return;
  }
  if (m_nCaller == 0) PwnColumnCaptions(m_gridMove, m_gridLocal, "指定すべり", "－");
  else if (m_nCaller >= 1 && m_nCaller <= 3) PwnColumnCaptions(m_gridMove, m_gridLocal, "結果", "－");
  else return;
  for (int s = 0; s < 3; ++s) pwnres::ShadeSlip(m_gridMove, m_gridLocal, s, s == 0);
}

void CHanResultPwnDlg::SetResult() {
  // The same condition as eachSlip in SetGridHeader; the two have to change together, or values
  // would land in grey columns.
  const int shown = m_nCaller == 0 && m_bRepeat ? 3 : 1;
  for (int s = 0; s < shown; ++s) {
    CHanResultArray* a = Slip(s);
    // A slip that is not valid is skipped, not cleared.
    if (pwnres::IsValidSlip(a)) pwnres::FillSlip(m_gridMove, m_gridLocal, s, a, a->GetTo());
  }
}

void CHanResultPwnDlg::OnDetail() {
  CHanResultArray* a = Slip(0);
  // The detailed design needs at least one facing range to work on.
  if (!a || a->GetSize() < 1) return;
  CHanSyousaiPwnDlg dlg(this);
  dlg.SetData(a, m_pTikei);
  dlg.SetStage(Stage());
  // The design dialog was given the array itself, so filling the grids again is enough to show
  // what it changed.
  if (dlg.DoModal() == IDOK) SetResult();
}

void CHanResultPwnDlg::OnRefTo() {
  CHanSankoToDlg dlg(this);
  dlg.SetData(m_nCaller, m_bRepeat, m_nRepeatStyle, Slip(0), Slip(1), Slip(2));
  // Closing this look-up with OK also refills the grids, unlike the Pmax and Tpa look-ups, whose
  // outcome is ignored.
  if (dlg.DoModal() == IDOK) SetResult();
}

void CHanResultPwnDlg::OnRefPmax() {
  CHanSankoPmaxDlg dlg(this);
  dlg.SetData(m_nCaller, m_bRepeat, m_nRepeatStyle, Slip(0), Slip(1), Slip(2));
  dlg.DoModal();
}

void CHanResultPwnDlg::OnRefTpa() {
  CHanSankoTpaDlg dlg(this);
  dlg.SetData(m_nCaller, m_bRepeat, m_nRepeatStyle, Slip(0), Slip(1), Slip(2));
  dlg.DoModal();
}

void CHanResultPwnDlg::OnPrint() {
  // SendMessage returns only when the main window has handled the request, and this dialog stays
  // open throughout.
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(UM_PRINT, 5, 9);
}

void CHanResultPwnDlg::OnWord() {
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(UM_WORD, 5, 9);
}

void CHanResultPwnDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

void CHanResultPwnDlg::OnOK() {
  if (Keeps()) {
    CHanResultArray* a = Slip(0);
    // Slip 0 is the one worked on, and its facing data goes to the other slips. The test against a
    // prevents copying an array onto itself when the same one was passed twice; slips without
    // results are left out.
    for (int s = 1; s <= 2; ++s) {
      CHanResultArray* other = Slip(s);
      if (a && other && other != a && other->GetSize() > 0) other->CopyHanData(a);
    }
    // The results kept are a change of the project, as in the other result dialogs.
    if (CWnd* main = AfxGetMainWnd()) main->SendMessage(UM_SET_MODIFIED, 1, 0);
  }
  EndDialog(IDOK);
}

void CHanResultPwnDlg::OnCancel() {
  if (Keeps()) {
    if (CHanResultArray* a = Slip(0)) {
      *a = m_backup;
      // Done after the array is restored, so that the condition object used is the one the
      // restored array points to.
      if (a->m_pJouken) a->m_pJouken->SetSenTo(m_nSenTo, Stage());
    }
  }
  EndDialog(IDCANCEL);
}

// ---- 1329: the slip the power net is registered for ----

CHanResultPwnSelectDlg::CHanResultPwnSelectDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_COMBO, &PwnSelectT::OnSelChange);
}

// The arrays are kept as pointers in the order A, B, C; this position is the slip number GetSelect
// reports.
void CHanResultPwnSelectDlg::SetData(int repeatStyle, CHanResultArray* a, CHanResultArray* b, CHanResultArray* c) {
  m_nRepeatStyle = repeatStyle;
  m_slips = {a, b, c};
}

void CHanResultPwnSelectDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_LABEL, m_label);
  DDX_Control(pDX, IDC_COMBO, m_combo);
  DDX_Control(pDX, IDC_GRID_MOVE, m_gridMove);
  DDX_Control(pDX, IDC_GRID_LOCAL, m_gridLocal);
}

BOOL CHanResultPwnSelectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  PwnHeaderCells(m_gridMove, m_gridLocal);
  // Only the wording changes for straight slips: the grid captions, the window title and the
  // prompt are switched from arc to line.
  if (m_nRepeatStyle != 0) {
    pwnres::SetSlipCaptions(m_gridMove, m_gridLocal, m_nRepeatStyle);
    CString caption = GetWindowText();
    caption.Replace("円弧", "直線");
    SetWindowText(caption);
    CString text = m_label.GetCaption();
    text.Replace("円弧", "直線");
    m_label.SetCaption(text);
  }
  m_nSelect = 0;
  // Only valid slips enter the combo box, so a position in it is not a slip number.
  for (int s = 0; s < 3; ++s)
    if (pwnres::IsValidSlip(Slip(s))) m_combo.AddString(pwnres::SlipText(s, m_nRepeatStyle));
  // Moves the preselection to the first valid slip, to match combo entry 0. With only C valid it
  // goes from 0 to 1 to 2, while the combo box shows just "円弧Ｃ".
  if (!pwnres::IsValidSlip(Slip(0))) m_nSelect = 1;
  if (!pwnres::IsValidSlip(Slip(1)) && m_nSelect == 1) m_nSelect = 2;
  m_combo.SetCurSel(0);
  SetGridColor();
  SetResult();
  return TRUE;
}

void CHanResultPwnSelectDlg::SetGridColor() {
  for (int s = 0; s < 3; ++s) pwnres::ShadeSlip(m_gridMove, m_gridLocal, s, pwnres::IsValidSlip(Slip(s)));
}

void CHanResultPwnSelectDlg::SetResult() {
  for (int s = 0; s < 3; ++s) {
    CHanResultArray* a = Slip(s);
    if (!pwnres::IsValidSlip(a)) continue;
    const CHanResPwn* pwn = pwnres::PwnOf(a);
    // To is worked out here from the array's m_dTRdMax, whereas the result dialog shows the
    // array's own GetTo().
    pwnres::FillSlip(m_gridMove, m_gridLocal, s, a, pwn ? pwn->GetTo(a->m_dTRdMax) : NO_VALUE);
  }
}

void CHanResultPwnSelectDlg::OnSelChange() {
  const int sel = m_combo.GetCurSel();
  // Goes through the text because the combo box leaves slips out: with A missing, entry 0 is "円弧Ｂ"
  // and has to give slip 1. No selection or an unknown text keeps the previous choice.
  const int slip = sel >= 0 ? pwnres::SlipOfText(m_combo.GetLBText(sel)) : -1;
  if (slip >= 0) m_nSelect = slip;
}

void CHanResultPwnSelectDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

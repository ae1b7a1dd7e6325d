// The member details of one candidate (dialog 11062) and the chart of its
// allowable member forces (dialog 11319).
#include "stage/results/kekka_syousai_dlg.h"

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/stability/calc_driver.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/enter_rules.h"
#include "platform/core/format.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/no_value.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_messages.h"
#include "stage/output/sekkei_point_dlg.h"
#include "stage/results/result_texts.h"

namespace {
using SD = CStage2_KekkaSyousaiDlg;

// Picks the stage 3 surface that belongs to the displayed load. For kMethodSerac with model 1 the
// result is 5 if surface 5 is registered; without it, or with model 0, the result is 4. Other
// methods use 3 under either load.
int SyousaiStage3Slip(CCase* c, int model) {
  if (c->GetKohoType() != results::kMethodSerac) return 3;
  return model == 1 && c->GetSuberiST3(5) ? 5 : 4;
}

// Written with three decimals, or emptied.
void SyousaiForce(CSpreadSheet60& g, long col, long row, double v, bool shown, COLORREF colour) {
  if (shown) sheet::SetTextAndColor(g, col, row, colour, v, 3);
  else sheet::SetText(g, col, row, CString());
}
}  // namespace

void CKekkaDetailBase::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Control(pDX, IDC_FS_GRID, m_fsGrid);
}

void CKekkaDetailBase::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

// Checks both pointers before any control is touched. After a false result the caller has to leave
// OnInitDialog at once, because its next steps dereference the case.
bool CKekkaDetailBase::StartDetail(int extraWidth) {
  if (!m_pCase || !m_pPattern) {
    EndDialog(IDCANCEL);
    return false;
  }
  CRect rc;
  GetWindowRect(&rc);
  m_resize.Init(rc.left, rc.top, rc.right, rc.bottom, 550, 300, rc.Width() + extraWidth, 1000);
  m_resize.AddCtrl(this, &m_grid, false, false, true, true, true);
  GetDlgItem(IDC_MODE_SWITCH)->SetToolTipText("結果の表示切り替え");
  GetDlgItem(IDC_COPY)->SetToolTipText("結果をクリップボードへコピー");
  return true;
}

CStage2_KekkaSyousaiDlg::CStage2_KekkaSyousaiDlg(CWnd* parent) : CKekkaDetailBase(IDD, parent) {
  On(BN_CLICKED, IDC_MODE_SWITCH, &SD::OnModeSwitch);
  On(BN_CLICKED, IDC_TPA_GRAPH, &SD::OnTpaGraph);
  On(BN_CLICKED, IDC_CLOSE, &SD::OnClose);
  On(BN_CLICKED, IDC_COPY, [this] { SetClipboardText(ClipText()); });
  On(BN_CLICKED, IDC_POINT, [] { ShowSekkeiPoint(5); });
  On(CBN_SELCHANGE, IDC_SLIP, &SD::FillMembers);
}

BOOL CStage2_KekkaSyousaiDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_grid and m_fsGrid to their controls. Grid
  // calls therefore have to come after it.
  CDialog::OnInitDialog();
  if (!StartDetail(0)) return TRUE;
  auto* combo = Item<CComboBox>(IDC_SLIP);
  const bool line = m_pCase->GetRepeatStyleCase() == 1;
  const char* const names[3] = {line ? "直線A" : "円弧A", line ? "直線B" : "円弧B", line ? "直線C" : "円弧C"};
  combo->ResetContent();
  for (int i = 0; i < 3; ++i) {
    // One index ties three things together: list entry i, column i + 1 of the safety-factor grid
    // and m_slips[i], the surface behind them.
    combo->AddString(names[i]);
    sheet::SetText(m_fsGrid, i + 1, 0, CString(names[i]));
  }
  for (int id : {static_cast<int>(IDC_COPY), static_cast<int>(IDC_POINT)}) m_resize.AddCtrl(this, GetDlgItem(id), false, true, false, false, false);
  m_resize.AddCtrl(this, GetDlgItem(IDC_NOTE), false, true, true, false, false);
  m_resize.AddCtrl(this, GetDlgItem(IDC_CLOSE), true, true, false, false, false);
  m_resize.AddCtrl(this, GetDlgItem(IDC_TPA_GRAPH), true, false, false, false, false);

  const int stage = m_pCase->GetCurStage();
  const bool temporary = m_pCase->GetKentouNQK(2) == 2;
  const bool quake = m_pCase->IsQuake(stage) != 0;
  m_nDispModel = 0;
  SetDlgItemText(IDC_MODE_LABEL, temporary ? "仮設表示" : "常時表示");
  // Switching is offered only when the stage has an earthquake case and the check is not the
  // temporary one; otherwise the display stays on model 0.
  GetDlgItem(IDC_MODE_SWITCH)->EnableWindow(quake && !temporary);
  const int type = m_pCase->GetKohoType();
  if (stage != 2) {
    combo->ShowWindow(SW_HIDE);
    // The list is hidden but still gets selection 0 below, so SelectedSlip reads this first entry
    // in the single-surface cases too.
    m_slips[0] = type == results::kMethodSerac ? 4 : 3;
  } else if (m_pCase->IsRepeatCase()) {
    for (int i = 0; i < 3; ++i) m_slips[i] = i;
    // With surface 0 registered and surface 1 absent, the second entry shows the members against
    // surface 0. Without this, FillMembers would find no surface for that entry and empty the
    // table.
    if (type == results::kMethodSerac && quake && !temporary && m_pCase->GetSuberiST1(0) && !m_pCase->GetSuberiST1(1))
      m_slips[1] = 0;
  } else {
    combo->ShowWindow(SW_HIDE);
    m_slips[0] = 0;
  }
  sheet::SetText(m_fsGrid, 0, 0, CString("安全率"));
  FillFsTable();
  // FillMembers asks the list for its selection through SelectedSlip, so the selection is set
  // first.
  combo->SetCurSel(0);
  FillMembers();
  const bool sealed = type == results::kMethodSeal && CHokyozai::GetNoEffectZone() != 0;
  SetDlgItemText(IDC_NOTE, sealed ? "※ シール材(L=1.0)の区間は定着長として考慮しない。" : "");
  m_point.SubclassDlgItem(IDC_POINT, this, RGB(0xC4, 0xFF, 0xA0), RGB(0x00, 0x40, 0xFF), RGB(0x40, 0x80, 0x40), 2);
  // The load index given to the case follows the display: 0 here, m_nDispModel after a switch, and
  // -1 again in OnClose.
  if (m_pCase->GetKentouNQK(stage) == 1 && !m_pCase->IsKasetu()) m_pCase->SetDrawKaju(0);
  stage::SendRedraw();
  return TRUE;
}

// A list without a selection returns -1, which falls back to the first entry, so the index stays
// within the three elements.
int CStage2_KekkaSyousaiDlg::SelectedSlip() {
  const int i = Item<CComboBox>(IDC_SLIP)->GetCurSel();
  return m_slips[i >= 0 && i < 3 ? i : 0];
}

void CStage2_KekkaSyousaiDlg::FillFsTable() {
  const bool temporary = m_pCase->GetKentouNQK(2) == 2;
  // The factors before placement are held by the case under index 2 for a temporary check, while
  // those of the candidate are read under m_nDispModel. With a temporary check and display 0, row
  // 1 comes from index 2 and row 2 from index 0.
  const int m = m_nDispModel == 0 && temporary ? 2 : m_nDispModel;
  for (long c = 1; c <= 3; ++c)
    for (long r = 1; r <= 2; ++r) sheet::SetText(m_fsGrid, c, r, CString());
  bool single = true;
  if (m_pCase->GetCurStage() == 3) {
    sheet::SetText(m_fsGrid, 1, 0, CString("円弧すべり"));
    const int id = SyousaiStage3Slip(m_pCase, m_nDispModel);
    const int k = m_pCase->IsKasetu() ? 2 : 0;
    // At stage 3 the factors are calculated here instead of being read from stored values. They
    // start as NO_VALUE and keep it if the slice list cannot be built, so the cells below still
    // receive a defined value.
    double fs = NO_VALUE, fse = NO_VALUE, fsR = NO_VALUE, fseR = NO_VALUE;
    m_pCase->SetCurABC(id);
    CCalcDriver driver;
    driver.CreateCalc(m_pCase);
    if (driver.CreateSliceList(id))
      driver.KeisanFsPr(&fs, &fse, nullptr, nullptr, m_pCase->GetPFs(k), m_pCase->GetPFs(1), nullptr, m_pPattern, &fsR,
                        &fseR, 3);
    // Row 1 is the state before placement, row 2 the one after. Only m == 1 takes the earthquake
    // results; 0 and the temporary 2 both take the first of each pair.
    results::SetValueCell(m_fsGrid, 1, 1, m == 1 ? fse : fs, 13, 1e300);
    results::SetValueCell(m_fsGrid, 1, 2, m == 1 ? fseR : fsR, 13, 1e300);
  } else if (m_pCase->IsRepeatCase()) {
    single = false;
    for (int i = 0; i < 3; ++i) {
      results::SetValueCell(m_fsGrid, i + 1, 1, m_pCase->GetRegFs(m, i), 13, 1e300);
      results::SetValueCell(m_fsGrid, i + 1, 2, m_pPattern->GetFs(m_nDispModel, i), 13, 1e300);
    }
  } else {
    sheet::SetText(m_fsGrid, 1, 0, CString("指定すべり面"));
    results::SetValueCell(m_fsGrid, 1, 1, m_pCase->GetSiteiFs(m), 13, 1e300);
    results::SetValueCell(m_fsGrid, 1, 2, m_pPattern->GetFs(m_nDispModel, 0), 13, 1e300);
  }
  sheet::SetColHidden(m_fsGrid, 2, single);
  sheet::SetColHidden(m_fsGrid, 3, single);
}

// Rebuilds the whole member table for the selected surface and displayed load. It runs on opening,
// on a change of surface and after a mode switch, and it relies on m_slips and m_nDispModel being
// up to date.
void CStage2_KekkaSyousaiDlg::FillMembers() {
  const int s = SelectedSlip();
  // An unregistered surface counts as no members, which empties the table before any force is
  // calculated for it.
  const int n = m_pCase->GetSuberi(s) ? m_pPattern->GetSize() : 0;
  const GridPaintHeld paintHeld(m_grid);
  // One row per member plus the total: 5 members give 6 rows, with the total in row 6. An empty
  // table has no total row.
  m_grid.SetMaxRows(n > 0 ? n + 1 : 0);
  if (n == 0) {
    m_grid.SetReDraw(TRUE);
    return;
  }
  m_grid.ClearData(1, 1, COL_COUNT, n + 1);
  int q = m_pCase->GetKentouNQK(2);
  // A check type of 1 covers both loads, so the displayed one replaces it: 0 for normal, 1 for
  // earthquake. The values 0 and 2 go to the calculations unchanged.
  if (q == 1) q = m_nDispModel;
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  // Zero means that no grey is wanted; T1pa is then coloured by the governing test like the other
  // two forces.
  const COLORREF t1Grey = e->GetHikinukiType() == 1 ? results::kGrey : 0;
  const COLORREF shColour = e->GetTeikoType() == 2 ? results::kGrey : results::kBlack;
  const COLORREF ssColour = e->GetTeikoType() == 1 ? results::kGrey : results::kBlack;
  const COLORREF tauColour = e->GetTypeSendan() != 0 ? results::kGrey : results::kBlack;
  for (int i = 0; i < n; ++i) {
    const long r = i + 1;
    const CHokyozai* m = m_pPattern->GetHokyozaiPtr(i);
    sheet::SetText(m_grid, 0, r, Format("[%d]", i + 1));
    // A missing member keeps its numbered row, with the other cells left blank, so the rows below
    // stay aligned with their indexes.
    if (!m) continue;
    const double l1 = m->GetMoveLength(s), l2 = m->GetBaseLength(s);
    sheet::SetText(m_grid, COL_SH, r, m->GetSuiheiKankaku(), 2);
    sheet::SetText(m_grid, COL_L, r, m->GetTotalLength(), 3);
    sheet::SetText(m_grid, COL_LB, r, m->GetLength(), 3);
    sheet::SetText(m_grid, COL_L1, r, l1, 3);
    sheet::SetText(m_grid, COL_L2, r, l2, 3);
    sheet::SetText(m_grid, COL_BETA, r, m_pPattern->Calc_Beta(i, s, m_pCase), 2);
    const double tpa = m->Calc_Tpa(s, m_pCase, q);
    const double t1 = m->Calc_T1pa(s, q, m_pCase), t2 = m->Calc_T2pa(s, q, m_pCase), tsa = m->Calc_Tsa(q, m_pCase);
    // The comparison is exact: a force turns orange when Calc_Tpa returned that very value. With
    // T1pa 42.5, T2pa 30 and Tsa 55 and a Tpa of 30, only T2pa is orange; if two forces equal Tpa,
    // both are.
    auto governing = [tpa](double v) { return tpa == v ? results::kOrange : results::kBlack; };
    // A positive anchorage length is enough to show the force, so a zero resistance over a real
    // length reads 0.000, while a blank cell means neither length nor force.
    SyousaiForce(m_grid, COL_T1PA, r, t1, t1 > 0 || l1 > 0, t1Grey ? t1Grey : governing(t1));
    SyousaiForce(m_grid, COL_T2PA, r, t2, t2 > 0 || l2 > 0, governing(t2));
    SyousaiForce(m_grid, COL_TSA, r, tsa, true, governing(tsa));
    const bool anchored = t1 > 0 || t2 > 0 || l1 > 0 || l2 > 0;
    SyousaiForce(m_grid, COL_TD, r, m->Calc_Td(s, m_pCase, q), anchored, results::kBlack);
    SyousaiForce(m_grid, COL_TM, r, m->Calc_Tm(s, m_pCase, q), anchored, results::kBlack);
    SyousaiForce(m_grid, COL_SH_FORCE, r, m->Calc_Sh(s, m_pCase, q), true, shColour);
    SyousaiForce(m_grid, COL_SS, r, m->Calc_Ss(s, m_pCase, q), true, ssColour);
    SyousaiForce(m_grid, COL_TAU, r, m->Calc_tau(s, m_pCase, q), true, tauColour);
  }
  const long total = n + 1;
  // The Calc_Sigma methods below take no surface argument, unlike the calls for single members, so
  // the case is first set to the displayed surface.
  m_pCase->SetCurABC(s);
  sheet::SetText(m_grid, 0, total, CString("合計"));
  sheet::SetBackColor(m_grid, COL_SH, total, results::kTotalBack);
  sheet::SetText(m_grid, COL_L, total, m_pPattern->GetTotalLengthTotal(), 3);
  sheet::SetText(m_grid, COL_LB, total, m_pPattern->GetLengthTotal(), 3);
  sheet::SetBackColorBlock(m_grid, COL_L1, total, COL_TM, total, results::kTotalBack);
  SyousaiForce(m_grid, COL_SH_FORCE, total, m_pPattern->Calc_SigmaSh(q, m_pCase), true, shColour);
  SyousaiForce(m_grid, COL_SS, total, m_pPattern->Calc_SigmaSs(q, m_pCase), true, ssColour);
  SyousaiForce(m_grid, COL_TAU, total, m_pPattern->Calc_SigmaTau(q, m_pCase), true, tauColour);
  m_grid.SetReDraw(TRUE);
}

// Copies the texts as the grid shows them, with the total row and the rounding to display
// decimals. Blank cells still give their tab, so each line has 15 fields like the heading: the row
// label and 14 columns.
CString CStage2_KekkaSyousaiDlg::ClipText() {
  CString text =
      "補強材No.\t水平間隔 SH(m)\t補強材全長 L(m)\t挿入長(削孔長) LB(m)\t移動土塊の有効定着長 L1(m)\t不動地山の有効定着長 L2(m)\t"
      "β(°)\t移動土塊から受ける引抜き抵抗力 T1pa(kN/本)\t不動地山から受ける引抜き抵抗力 T2pa(kN/本)\t許容引抜き力 Tsa(kN/本)\t"
      "設計引張り力 Td(kN/本)\t設計引張り力 Tm(kN/m)\t引き止め力 Sh(kN/m)\t締め付け力 Ss(kN/m)\tせん断抵抗力 τ(kN/m)\n";
  for (long r = 1; r <= m_grid.GetMaxRows(); ++r) {
    text += sheet::GetTextStr(m_grid, 0, r);
    for (long c = 1; c <= COL_COUNT; ++c) text += "\t" + sheet::GetTextStr(m_grid, c, r);
    text += "\n";
  }
  return text;
}

void CStage2_KekkaSyousaiDlg::OnModeSwitch() {
  m_nDispModel = 1 - m_nDispModel;
  const bool temporary = m_pCase->GetKentouNQK(2) == 2;
  SetDlgItemText(IDC_MODE_LABEL, m_nDispModel == 1 ? "地震時表示" : temporary ? "仮設表示" : "常時表示");
  // FillFsTable finds its own stage 3 surface, but FillMembers goes through m_slips. Changing the
  // entry before both calls keeps the two tables on the same surface.
  if (m_pCase->GetCurStage() == 3 && m_pCase->GetKohoType() == results::kMethodSerac &&
      m_pCase->GetKentouNQK(3) == 1 && !m_pCase->IsKasetu() && m_pCase->GetSuberiST3(5))
    m_slips[0] = m_nDispModel == 1 ? 5 : 4;
  FillFsTable();
  FillMembers();
  m_pCase->SetDrawKaju(m_nDispModel);
  stage::SendRedraw();
}

void CStage2_KekkaSyousaiDlg::OnTpaGraph() {
  CStage2_KyoyouRyokuDlg dlg(this);
  dlg.SetCase(m_pCase);
  dlg.SetPattern(m_pPattern);
  dlg.SetSlide(SelectedSlip());
  dlg.SetModel(m_pCase->IsKasetu() ? 2 : m_nDispModel);
  dlg.DoModal();
}

void CStage2_KekkaSyousaiDlg::OnClose() {
  EndDialog(0);
  if (m_pCase) m_pCase->SetDrawKaju(-1);
}

// ---- The chart of the allowable member forces ----

CStage2_KyoyouRyokuDlg::CStage2_KyoyouRyokuDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_CLOSE, [this] { EndDialog(0); });
}

// Both the layout of the chart and its drawing depend on this test; when it fails the frame stays
// empty.
bool CStage2_KyoyouRyokuDlg::HasSlip() const { return m_pCase && m_pPattern && m_pCase->GetSuberi(m_nSlip); }

BOOL CStage2_KyoyouRyokuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect rc;
  GetDlgItem(IDC_FRAME)->GetClientRect(&rc);
  m_figure.m_rect = rc;
  if (HasSlip()) m_pPattern->SetTpaGraphArea(&m_figure, m_pCase, m_nModel, m_nSlip);
  return TRUE;
}

void CStage2_KyoyouRyokuDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id != IDC_FRAME) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  m_figure.m_rect = dis->rcItem;
  // The device context is valid only while this message is handled, so the figure is given it, and
  // the current rectangle, at each repaint.
  m_figure.SetObjectDC(dis->pDC, GetDlgItem(IDC_FRAME));
  if (HasSlip()) m_pPattern->DrawTpaGraph(&m_figure, m_pCase, m_nModel, m_nSlip, 1);
}

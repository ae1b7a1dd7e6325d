/*
 * Runs a repeated back analysis of C and φ for a case and shows its results in a sortable grid.
 * SetDataPtr must come before the dialog opens; the engine it finds holds the result list, and
 * grid row r shows list entry r - 1. Handlers that recalculate, sort or drop results therefore
 * refill the grid with SetSheetData. Switch, mode and assumed safety factor are stored in the
 * stage engine, and the drawing is kept in step through SendRedraw.
 */
#include "stage/conditions/enko_gyaku_dlg.h"

#include <cmath>

#include "core/case/case.h"
#include "core/geometry/shape_array.h"
#include "core/geometry/unit_filter.h"
#include "core/section/stratum_poly.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stages/back_analysis_marks.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/clipboard.h"
#include "platform/core/controls.h"
#include "platform/core/format.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/main_messages.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/conditions/gyaku_sub_dlgs.h"
#include "stage/conditions/gyaku_syousai_dlg.h"
#include "stage/controller/stage_messages.h"
#include "platform/core/sheet_helpers.h"
#include "stage/output/sekkei_point_dlg.h"

namespace enko_gyaku_detail {
// Headings of one grid column: arc and line for an unsorted column, sorted and sortedLine for the
// text below the sort arrow, and key as the number SetSortNum gets for it.
struct GyakuColumn {
  const char* arc;
  const char* line;
  const char* sorted;
  const char* sortedLine;
  int key;
};
// Entry c stands for grid column c + 1, and SetSheetData writes its values in the same order. The
// keys follow no such order: column 10 has key 20.
const GyakuColumn kGyakuColumns[11] = {
    {"表\n示", "表\n示", "表\n示", "表\n示", 0},
    {"中心\nX(m)", "末端\nX(m)", "中心\nX(m)", "末端\nX(m)", 1},
    {"中心\nY(m)", "末端\nY(m)", "中心\nY(m)", "末端\nY(m)", 2},
    {"半径\nｒ(m)", "傾斜角\n(°)", "半径\nｒ(m)", "傾斜角\n(°)", 3},
    {"深度\n(m)", "平均\n層厚\n(m)", "深度\n(m)", "平均\n層厚(m)", 4},
    {"φ=0 時\nC\n(kN/m2)", "φ=0 時\nC\n(kN/m2)", "φ=0 時\nC", "φ=0 時\nC", 16},
    {"C=0 時\nφ(°)", "C=0 時\nφ(°)", "C=0 時\nφ(°)", "C=0 時\nφ(°)", 18},
    {"C=0 時\ntanφ", "C=0 時\ntanφ", "C=0 時\ntanφ", "C=0 時\ntanφ", 19},
    {"粘着力\nC\n(kN/m2)", "粘着力\nC\n(kN/m2)", "C\n(kN/m2)", "C\n(kN/m2)", 17},
    {"内部\n摩擦角\nφ(°)", "内部\n摩擦角\nφ(°)", "摩擦角\nφ(°)", "摩擦角\nφ(°)", 20},
    {"登録C,φ\nによる\n参考Fs", "登録C,φ\nによる\n参考Fs", "参考\nFs", "参考\nFs", 7},
};
const COLORREF kGyakuRed = RGB(255, 0, 0);
CRepPointGyaku* GyakuAt(CPtrArray* list, int i) { return static_cast<CRepPointGyaku*>(list->GetAt(i)); }
}  // namespace enko_gyaku_detail

using namespace enko_gyaku_detail;

CStage1_EnkoGyakuDlg::CStage1_EnkoGyakuDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_SWITCH, &CStage1_EnkoGyakuDlg::OnSwitch);
  On(BN_CLICKED, IDC_NORMAL, &CStage1_EnkoGyakuDlg::OnMode);
  On(BN_CLICKED, IDC_QUAKE, &CStage1_EnkoGyakuDlg::OnMode);
  On(BN_CLICKED, IDC_RUN, &CStage1_EnkoGyakuDlg::OnRun);
  On(BN_CLICKED, IDC_FUMEI, &CStage1_EnkoGyakuDlg::OnFumeiSou);
  On(BN_CLICKED, IDC_CFAI, &CStage1_EnkoGyakuDlg::OnCFai);
  On(BN_CLICKED, IDC_CONDITIONS, &CStage1_EnkoGyakuDlg::OnConditions);
  On(BN_CLICKED, IDC_ALL_ON, [this] { OnShowAll(true); });
  On(BN_CLICKED, IDC_ALL_OFF, [this] { OnShowAll(false); });
  On(BN_CLICKED, IDC_DETAIL, [this] {
    CStage1_GyakuSyousaiDlg dlg(this);
    dlg.SetDataPtr(m_pCase, static_cast<int>(Grid().GetActiveRow() - 1));
    dlg.DoModal();
  });
  On(BN_CLICKED, IDC_POINT, [] { ShowSekkeiPoint(2); });
  On(BN_CLICKED, IDC_PRINT, [this] { OnPrint(ID_PRINT_REPORT); });
  On(BN_CLICKED, IDC_WORD, [this] { OnPrint(ID_WORD_REPORT); });
  On(BN_CLICKED, IDC_COPY, [this] {
    if (Engine()) plat::PutClipboardText(Engine()->GetStrResultGyaku(m_pCase->GetRepeatStyleCase()));
  });
  On(BN_CLICKED, IDC_CLOSE, &CStage1_EnkoGyakuDlg::OnOK);
  m_resize.Bind(this);
}

CStage1_EnkoGyakuDlg::~CStage1_EnkoGyakuDlg() {
  // Undoes the call in OnInitDialog; the flag is cleared first so that the redraw already finds it
  // off.
  CRepMesh::SetDrawEnko(0);
  stage::SendRedraw();
}

CRepEngine* CStage1_EnkoGyakuDlg::SetDataPtr(CCase* pCase, ViewInf* view) {
  m_pCase = pCase;
  m_pView = view;
  m_pRep = pCase ? pCase->GetStg1RepGyakuEng() : nullptr;
  return m_pRep;
}

CStg1Engine* CStage1_EnkoGyakuDlg::Engine() const { return m_pCase ? m_pCase->GetStg1EnginePtr() : nullptr; }
CSpreadSheet60& CStage1_EnkoGyakuDlg::Grid() const { return *Item<CSpreadSheet60>(IDC_GRID); }

// Gives 2 for a case where IsKasetu holds, whatever the radios say, else 1 with the earthquake
// radio checked and 0 otherwise. Before the window exists there is no radio to ask, hence
// IsCreated.
int CStage1_EnkoGyakuDlg::CurrentMode() const {
  if (m_pCase && m_pCase->IsKasetu()) return 2;
  return IsCreated() && IsDlgButtonChecked(IDC_QUAKE) ? 1 : 0;
}

BOOL CStage1_EnkoGyakuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_pCase && m_pCase->GetRepeatStyleCase() == 1) {
    SetWindowText("繰り返し直線すべりによる逆算");
    SetDlgItemText(IDC_SWITCH, "繰り返し直線すべりによる逆算を行う");
  }
  CRepMesh::SetDrawEnko(1);
  m_btnPoint.SubclassDlgItem(IDC_POINT, this, RGB(196, 255, 160), RGB(0, 64, 255), RGB(64, 128, 64), 2);
  GridEvents& e = Grid().Events();
  e.click = [this](long col, long row) { OnGridClick(col, row); };
  // Moving to row 3 selects result 2; the heading row 0 and negative rows select nothing.
  e.leaveCell = [this](long, long, long, long newRow, BOOL*) {
    if (newRow > 0) SelectResult(static_cast<int>(newRow - 1));
  };
  InitGyakuDisp();
  // Taken after InitGyakuDisp has filled the controls, since OnOK compares with these values to
  // decide whether to report a modification.
  m_nSwitchAtOpening = IsDlgButtonChecked(IDC_SWITCH) ? 1 : 0;
  m_nRadioAtOpening = IsDlgButtonChecked(IDC_QUAKE) ? 1 : 0;
  m_dFs0AtOpening = Item<CZ_Edit>(IDC_FS0)->GetValue();
  SetupResize();
  return TRUE;
}

// The list grows with the window; the window never gets wider than it
// opened, nor smaller than 550 x 330.
void CStage1_EnkoGyakuDlg::SetupResize() {
  CRect rc;
  GetWindowRect(&rc);
  m_resize.Init(rc.left, rc.top, rc.right, rc.bottom, 550, 330, rc.Width(), 1000);
  // The first four flags say whether a control moves or grows with the window, across and down:
  // the buttons below the grid move down, the grid grows both ways and the close button follows
  // the corner.
  auto add = [&](int id, bool moveX, bool moveY, bool growX, bool growY, bool partial) {
    m_resize.AddCtrl(this, GetDlgItem(id), moveX, moveY, growX, growY, partial);
  };
  for (int id : {IDC_CONDITIONS_GROUP, IDC_FUMEI_TEXT, IDC_CONDITIONS_TEXT}) add(id, false, false, true, false, false);
  for (int id : {IDC_RUN, IDC_COUNT}) add(id, true, false, false, false, false);
  add(IDC_GRID, false, false, true, true, true);
  for (int id : {IDC_DETAIL, IDC_CFAI, IDC_PRINT, IDC_WORD, IDC_POINT, IDC_COPY}) add(id, false, true, false, false, false);
  add(IDC_CLOSE, true, true, false, false, false);
}

void CStage1_EnkoGyakuDlg::InitGyakuDisp() {
  CStg1Engine* e = Engine();
  if (!e || !m_pRep) return;
  CheckDlgButton(IDC_SWITCH, e->GyakuRepeat ? 1 : 0);
  Item<CZ_Edit>(IDC_FS0)->SetValue(e->GyakuRepFs);
  SetDlgItemText(IDC_FUMEI_TEXT, e->GetStrSouGyaku());
  SetDlgItemText(IDC_CONDITIONS_TEXT, m_pRep->GetRepKey() ? m_pRep->GetRepKey()->GetHyoujiMoji() : CString());
  // The radio pair knows only normal and earthquake, so a case where IsKasetu holds gets the first
  // button, relabelled below, and a stored mode other than 1 falls back to it too.
  const int radio = m_pCase->IsKasetu() ? 0 : (e->GyakuRepNQK == 1 ? 1 : 0);
  CheckRadioButton(IDC_NORMAL, IDC_QUAKE, radio ? IDC_QUAKE : IDC_NORMAL);
  SetSheetHeader();
  SetSheetData();
  EnableGyakuCtrls();
  if (m_pCase->IsKasetu()) {
    SetDlgItemText(IDC_NORMAL, "仮設");
    GetDlgItem(IDC_QUAKE)->ShowWindow(SW_HIDE);
  } else if (!m_pCase->IsQuake()) {
    GetDlgItem(IDC_QUAKE)->ShowWindow(SW_HIDE);
  }
  SelectResult(0);
}

void CStage1_EnkoGyakuDlg::SetSheetHeader() {
  CSpreadSheet60& g = Grid();
  const bool line = m_pCase && m_pCase->GetRepeatStyleCase() == 1;
  const int key = m_pRep ? m_pRep->GetSortNum() : -1;
  for (int c = 0; c < 11; ++c) {
    const GyakuColumn& col = kGyakuColumns[c];
    CString text = line ? col.line : col.arc;
    if (key == col.key) {
      // With sort key 7 and flag 0 the last column of an arc case reads ▲ above 参考 Fs; a nonzero
      // flag gives ▼.
      text = CString(m_pRep->GetSortFlg() ? "▼\n" : "▲\n") + (line ? col.sortedLine : col.sorted);
    }
    sheet::SetText(g, c + 1, 0, text);
  }
}

void CStage1_EnkoGyakuDlg::SetSheetData() {
  CStg1Engine* e = Engine();
  if (!e || !m_pRep) return;
  CPtrArray* list = m_pRep->GetSerial(false);
  SetDlgItemText(IDC_COUNT, m_pRep->GetHyoujiKensuuMoji());
  CSpreadSheet60& g = Grid();
  const int n = list ? list->GetSize() : 0;
  g.SetMaxRows(n);
  if (n == 0) return;
  const bool line = m_pCase->GetRepeatStyleCase() == 1;
  const int mode = CurrentMode();
  const GridPaintHeld paintHeld(g);
  for (int i = 0; i < n; ++i) {
    const CRepPointGyaku* p = GyakuAt(list, i);
    const long r = i + 1;
    // m_nABC carries the shown mark of a result: -1 is hidden and gives 0, other values give 1.
    sheet::SetText(g, 1, r, p->m_nABC == -1 ? "0" : "1");
    sheet::SetText(g, 2, r, p->m_center.x, 3);
    sheet::SetText(g, 3, r, p->m_center.y, 3);
    // For a straight line this field holds the slope angle, as the heading says, and gets 2
    // decimals instead of 3.
    sheet::SetText(g, 4, r, p->m_radius, line ? 2 : 3);
    sheet::SetText(g, 5, r, p->m_depth, 3);
    sheet::SetText(g, 6, r, p->m_C0, 3);
    sheet::SetText(g, 7, r, p->m_Fai0, 3);
    sheet::SetText(g, 8, r, p->m_TanFai0, 6);
    sheet::SetText(g, 9, r, p->m_C, CUnitFilter::ValidDigit(3));
    sheet::SetText(g, 10, r, p->m_Fai, CUnitFilter::ValidDigit(10));
    const double fs = p->GetFs(mode);
    sheet::SetText(g, 11, r, fs, CUnitFilter::ValidDigit(13));
    // A row is decisive when its Fs lies within 1e-6 of the engine's minimum: 1.2000004 against
    // 1.2 counts, 1.200002 does not. The NO_VALUE tests keep two missing values from counting as
    // equal.
    const bool decisive = fs != NO_VALUE && e->GyakuMinFs != NO_VALUE && std::fabs(fs - e->GyakuMinFs) < 1e-6;
    // C turns red only while IsGyakuKoteiFai holds, φ only while IsGyakuKoteiC holds, and the
    // value must also equal the engine's result exactly.
    const bool cRed = e->IsGyakuKoteiFai() && p->m_C == e->GyakuOutC && decisive;
    const bool faiRed = e->IsGyakuKoteiC() && p->m_Fai == e->GyakuOutFai && decisive;
    // Black is written as well as red, since after a sort the same cell may show another result
    // and would keep the old colour.
    sheet::SetForeColor(g, 9, r, cRed ? kGyakuRed : RGB(0, 0, 0));
    sheet::SetForeColor(g, 10, r, faiRed ? kGyakuRed : RGB(0, 0, 0));
    sheet::SetForeColor(g, 11, r, decisive ? kGyakuRed : RGB(0, 0, 0));
  }
  g.SetReDraw(TRUE);
}

// Two conditions rule here, the GyakuRepeat switch and the presence of results. The run inputs
// need the switch, the output buttons need both, and the list with its controls is hidden while
// the switch is off.
void CStage1_EnkoGyakuDlg::EnableGyakuCtrls() {
  CStg1Engine* e = Engine();
  const bool on = e && e->GyakuRepeat != 0;
  const bool results = m_pRep && m_pRep->GetSerialSize() > 0;
  for (int id : {int(IDC_MODE_LABEL), int(IDC_NORMAL), int(IDC_QUAKE), int(IDC_NOTE), int(IDC_FS0_LABEL), int(IDC_FS0),
                 int(IDC_FUMEI), int(IDC_FUMEI_TEXT), int(IDC_RUN)})
    GetDlgItem(id)->EnableWindow(on);
  for (int id : {int(IDC_DETAIL), int(IDC_CFAI), int(IDC_PRINT), int(IDC_WORD), int(IDC_COPY)})
    GetDlgItem(id)->EnableWindow(on && results);
  for (int id : {int(IDC_CONDITIONS), int(IDC_CONDITIONS_TEXT), int(IDC_SHOW_LABEL), int(IDC_ALL_ON), int(IDC_ALL_OFF),
                 int(IDC_COUNT), int(IDC_GRID)})
    GetDlgItem(id)->ShowWindow(on ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_ALL_ON)->EnableWindow(results);
  GetDlgItem(IDC_ALL_OFF)->EnableWindow(results);
}

void CStage1_EnkoGyakuDlg::SelectResult(int index) {
  CPtrArray* list = m_pRep ? m_pRep->GetSerial(false) : nullptr;
  // An index outside the list, such as 0 with no results, keeps the engine's selection, but the
  // redraw still goes out.
  if (list && index >= 0 && index < list->GetSize()) m_pRep->SetRepPointSelect(static_cast<CRepPoint*>(list->GetAt(index)));
  stage::SendRedraw();
}

void CStage1_EnkoGyakuDlg::OnSwitch() {
  if (CStg1Engine* e = Engine()) e->GyakuRepeat = IsDlgButtonChecked(IDC_SWITCH) ? 1 : 0;
  EnableGyakuCtrls();
}

void CStage1_EnkoGyakuDlg::OnMode() {
  if (CStg1Engine* e = Engine()) e->GyakuRepNQK = CurrentMode();
}

// Stops at the first failed test, and OnRun then returns before it touches the existing results.
// The first two tests show no message of their own here.
bool CStage1_EnkoGyakuDlg::CheckKeisanJouken() {
  CStg1Engine* e = Engine();
  if (!e || !m_pRep) return false;
  if (m_pCase->CheckCalcStabRep() != 0) return false;
  const bool line = m_pCase->IsRepeatLineCase();
  CArcSetRadius* set = m_pRep->GetArcSet(line ? 6 : m_pRep->GetSelArcSet());
  if (!set || !set->IsSettingValid(0) || set->IsSettingNormal() != 0) {
    AfxMessageBox(line ? "繰り返し直線の設定が十分ではありません。\n[すべり位置・傾斜角の設定]を行ってください。"
                       : "繰り返し円弧の設定が十分ではありません。\n[中心範囲の設定、検討範囲の設定]を行ってください。");
    return false;
  }
  if (e->GyakuRepFs == NO_VALUE) {
    AfxMessageBox("仮定安全率が設定されていないため計算できません。");
    return false;
  }
  CShapeArray* strata = m_pCase->GetBaseTiso();
  const int n = strata ? strata->GetSize() : 0;
  int counted = 0;
  for (int i = 0; i < n; ++i) {
    auto* poly = dynamic_cast<CSpTisoPoly*>(strata->GetAt(i));
    // The no-pass list may be shorter than the strata; a stratum beyond its end counts as
    // passable.
    const bool noPass = i < m_pRep->GetAryFutuukaSou()->GetSize() && m_pRep->GetFutuukaSou(i) != 0;
    if (e->GetSouGyaku(i)) {
      ++counted;
      if (noPass) {
        AfxMessageBox("逆算する層 が 不通過層 になっているため計算できません。[不明層の設定] にて確認してください。");
        return false;
      }
    } else if (!noPass && poly && (poly->GetPropValue(5) == NO_VALUE || poly->GetPropValue(4) == NO_VALUE) &&
               m_pCase->GetRepKyoudo() != 6) {
      // Reached for a passable stratum that is not under back analysis and lacks property 5 or 4;
      // with GetRepKyoudo() at 6 these values are not demanded.
      AfxMessageBox("逆算する層 以外で C、φが設定されていない層があります。[不明層の設定] にて確認してください。");
      return false;
    }
  }
  if (counted == 0) {
    AfxMessageBox("逆算する層 が設定されていません。[不明層の設定] にて確認してください。");
    return false;
  }
  return true;
}

void CStage1_EnkoGyakuDlg::OnRun() {
  CStg1Engine* e = Engine();
  if (!e || !m_pRep) return;
  // Stored before the check, because CheckKeisanJouken tests GyakuRepFs of the engine and not the
  // edit.
  e->GyakuRepFs = Item<CZ_Edit>(IDC_FS0)->GetValue();
  if (!CheckKeisanJouken()) return;
  if (!m_pRep->ConfirmSearchSize(m_pCase)) return;
  {
    // The inner block ends the life of these marks before OnCFai, which sets up its own for the
    // result dialog.
    const BackAnalysisMarks marks(e);
    ShowWindow(SW_MINIMIZE);
    if (m_pCase->IsRepeatLineCase()) m_pRep->CalcLineLoop(m_pView, m_pCase);
    else m_pRep->CalcLoop(m_pView, m_pCase);
    // C and φ come before the sort and the sort before the grid, since rows are written by list
    // position; SelectResult(0) then picks the first result of the sorted order.
    e->CalcGyakuCFai();
    m_pRep->SortSerial(CurrentMode());
    SetSheetData();
    EnableGyakuCtrls();
    SelectResult(0);
    stage::SendModified();
    ShowWindow(SW_SHOWNORMAL);
  }
  OnCFai();
}

void CStage1_EnkoGyakuDlg::OnFumeiSou() {
  CStage1_FumeiSouDlg dlg(this);
  dlg.SetCasePtr(m_pCase);
  if (dlg.DoModal() != IDOK) return;
  // The existing results were found with the earlier choice of strata, so they are dropped, and
  // text, grid and buttons are then refreshed to match.
  Engine()->DeleteResultAll();
  SetDlgItemText(IDC_FUMEI_TEXT, Engine()->GetStrSouGyaku());
  SetSheetHeader();
  SetSheetData();
  EnableGyakuCtrls();
}

void CStage1_EnkoGyakuDlg::OnCFai() {
  CStg1Engine* e = Engine();
  if (!e) return;
  const BackAnalysisMarks marks(e);
  CStage1_GyakuCFaiDlg dlg(this);
  dlg.SetCasePtr(m_pCase);
  if (dlg.DoModal() == IDOK) {
    m_pRep->SortSerial(CurrentMode());
    SetSheetData();
  }
}

void CStage1_EnkoGyakuDlg::OnConditions() {
  auto* key = m_pRep ? dynamic_cast<CRepKeyGyaku*>(m_pRep->GetRepKey()) : nullptr;
  if (!key) return;
  CStage1_GyakuHyoujiJoukenDlg dlg(this);
  dlg.SetRepKey(key);
  if (dlg.DoModal() != IDOK) return;
  CSpreadSheet60& g = Grid();
  CPtrArray* before = m_pRep->GetSerial(false);
  const long active = g.GetActiveRow();
  // The result itself is remembered, not its row, because the new conditions and the sort may move
  // it. The pointer is only compared later; if the result has left the list, nothing matches.
  const void* remembered = before && active >= 1 && active <= before->GetSize() ? before->GetAt(active - 1) : nullptr;
  dlg.GetRepKey(key);
  SetDlgItemText(IDC_CONDITIONS_TEXT, key->GetHyoujiMoji());
  m_pRep->GetSerial(true);
  Engine()->CalcGyakuCFai();
  m_pRep->SortSerial(CurrentMode());
  SetSheetData();
  EnableGyakuCtrls();
  CPtrArray* list = m_pRep->GetSerial(false);
  for (int i = 0; remembered && list && i < list->GetSize(); ++i)
    if (list->GetAt(i) == remembered) g.SetActiveCell(0, i + 1);
  stage::SendRedraw();
}

// Changes the marks in grid and results together, text 1 going with 0 and text 0 with -1, the
// pairing SetSheetData reads.
void CStage1_EnkoGyakuDlg::OnShowAll(bool on) {
  CPtrArray* list = m_pRep ? m_pRep->GetSerial(false) : nullptr;
  CSpreadSheet60& g = Grid();
  for (long r = 1; r <= g.GetMaxRows(); ++r) {
    sheet::SetText(g, 1, r, on ? "1" : "0");
    if (list && r - 1 < list->GetSize()) GyakuAt(list, static_cast<int>(r - 1))->m_nABC = on ? 0 : -1;
  }
  stage::SendRedraw();
}

void CStage1_EnkoGyakuDlg::OnGridClick(long col, long row) {
  CPtrArray* list = m_pRep ? m_pRep->GetSerial(false) : nullptr;
  if (!list || list->GetSize() == 0 || col < 1 || col > 11) return;
  CSpreadSheet60& g = Grid();
  if (row < 1) {
    int sortedCol = 0;
    for (int c = 0; c < 11; ++c)
      if (kGyakuColumns[c].key == m_pRep->GetSortNum()) sortedCol = c + 1;
    // A click on the sorted column turns the direction round, while another column keeps it: with
    // key 7 and flag 0, column 11 gives flag 1 and column 2 leaves it 0.
    const int flag = sortedCol == col ? (m_pRep->GetSortFlg() ? 0 : 1) : m_pRep->GetSortFlg();
    const long active = g.GetActiveRow();
    const void* remembered = active >= 1 && active <= list->GetSize() ? list->GetAt(active - 1) : nullptr;
    m_pRep->SetSortNum(kGyakuColumns[col - 1].key);
    m_pRep->SetSortFlg(flag);
    m_pRep->SortSerial(CurrentMode());
    SetSheetHeader();
    SetSheetData();
    // Fetched again after the sort and searched for the remembered result, so that the active row
    // follows it to its new place.
    list = m_pRep->GetSerial(false);
    for (int i = 0; remembered && i < list->GetSize(); ++i)
      if (list->GetAt(i) == remembered) g.SetActiveCell(col, i + 1);
    return;
  }
  if (col == 1 && row <= list->GetSize()) {
    const bool shown = sheet::GetTextStr(g, 1, row) == "1";
    sheet::SetText(g, 1, row, shown ? "0" : "1");
    GyakuAt(list, static_cast<int>(row - 1))->m_nABC = shown ? -1 : 0;
    stage::SendRedraw();
  }
}

void CStage1_EnkoGyakuDlg::OnPrint(UINT command) {
  if (!m_pRep) {
    AfxMessageBox("印刷できる情報がありません。");
    return;
  }
  stage::SendMain(WM_COMMAND, command, 0);
}

void CStage1_EnkoGyakuDlg::OnOK() {
  const double fs0 = Item<CZ_Edit>(IDC_FS0)->GetValue();
  // OnSwitch and OnMode have already stored their values, so only the safety factor remains to be
  // stored. Comparing with the opening values means that a change taken back before closing is not
  // reported here.
  if ((IsDlgButtonChecked(IDC_SWITCH) ? 1 : 0) != m_nSwitchAtOpening || (IsDlgButtonChecked(IDC_QUAKE) ? 1 : 0) != m_nRadioAtOpening ||
      fs0 != m_dFs0AtOpening)
    stage::SendModified();
  if (CStg1Engine* e = Engine()) e->GyakuRepFs = fs0;
  EndDialog(IDOK);
}

void CStage1_EnkoGyakuDlg::OnEnterKey(CWnd* focus) {
  // A focused button keeps the base class's handling of Enter; from other controls Enter moves on
  // to the next one.
  if (dynamic_cast<CButton*>(focus)) {
    CDialog::OnEnterKey(focus);
    return;
  }
  NextDlgCtrl();
}

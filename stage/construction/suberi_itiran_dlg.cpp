/*
 * Shows the slip results of one excavation step in a grid that can be sorted, selected from and
 * copied. MakeList fills m_list with pointers to points that stay in the step's meshes, and finds
 * the smallest Fs; ShowHeadings and ShowRows then paint from that list and the sort state, so
 * MakeList has to run before them. A heading click repeats the three steps, while a row change
 * sends the point's slip to the case and asks for a redraw. The case, step, key and condition must
 * be set before the dialog opens, as OnInitDialog reads them.
 */
#include "stage/construction/suberi_itiran_dlg.h"

#include <cmath>

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/unit_filter.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg4_dan_info.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/construction/step_results.h"
#include "stage/controller/stage_messages.h"

namespace suberi_itiran_layout {
using D = CSuberiItiranDlg;
GridColumn ItiranValueColumn(double width) {
  return {.heading = "", .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}
// Starts with no rows because ShowRows sets the count from the list. The eight columns have to
// match COLUMNS and the order of kItiranColumns.
const GridDesign kItiranGrid = {
    .rows = 0,
    .columns = {ItiranValueColumn(8), ItiranValueColumn(8), ItiranValueColumn(8), ItiranValueColumn(8),
                ItiranValueColumn(9), ItiranValueColumn(9), ItiranValueColumn(9), ItiranValueColumn(8)},
    .rowHeaderWidth = 5,
};
const DialogTemplate kItiranTemplate = {
    D::IDD, "すべり面一覧", 360, 250,
    {
        {CtlKind::Static, -1, "掘削標高  H =", 7, 9, 56, 9},
        {CtlKind::Static, D::IDC_LEVEL, "", 64, 8, 50, 10, SS_RIGHT | SS_SUNKEN},
        {CtlKind::Static, -1, "m", 118, 9, 10, 9},
        {CtlKind::Static, -1, "規制条件", 7, 24, 60, 9},
        {CtlKind::Static, D::IDC_KEY_TEXT, "", 7, 34, 346, 9},
        {CtlKind::Static, D::IDC_COUNTS, "表示件数 000000 / 全データ件数 000000", 200, 9, 153, 9, SS_RIGHT},
        {CtlKind::Grid, D::IDC_GRID, "", 7, 46, 346, 176, WS_TABSTOP, {}, &kItiranGrid},
        {CtlKind::PushButton, D::IDC_COPY, "ｺﾋﾟｰ", 7, 229, 26, 14, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "閉じる", 303, 229, 50, 14, WS_TABSTOP},
    },
    DS_RESIZE};
const plat::DialogTemplateRegistrar kItiranRegistered(kItiranTemplate);

// One grid column: its heading for arc slips, its heading for line slips, and the kind number
// handed to GetKeyValue or to the engine's sort.
struct ItiranColumn {
  const char* arc;
  const char* line;
  int kind;
};
const ItiranColumn kItiranColumns[D::COLUMNS] = {
    {"中心\nX(m)", "末端\nX(m)", 1},
    {"中心\nY(m)", "末端\nY(m)", 2},
    {"半径\nr(m)", "傾斜角\n(°)", 3},
    {"深度\n(m)", "平均層厚\n(m)", 4},
    {"すべり\n抵抗力\nS(kN/m)", "すべり\n抵抗力\nS(kN/m)", 5},
    {"滑動力\nT(kN/m)", "滑動力\nT(kN/m)", 6},
    {"補強材\n抵抗力\nSr(kN/m)", "補強材\n抵抗力\nSr(kN/m)", 10},
    {"安全率\nFs", "安全率\nFs", 9},
};
}  // namespace suberi_itiran_layout

CSuberiItiranDlg::CSuberiItiranDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_COPY, [this] { SetClipboardText(ListText()); });
  m_resize.Bind(this);
}

void CSuberiItiranDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

// Grid columns count from 1 and the kinds do not run in step with them: column 7 gives 10 and
// column 8 gives 9. The corner (0) or a column past 8 gives -1.
int CSuberiItiranDlg::SortKind(int column) {
  return column >= 1 && column <= COLUMNS ? suberi_itiran_layout::kItiranColumns[column - 1].kind : -1;
}

// Without a case the arc headings and formats are used.
bool CSuberiItiranDlg::IsLine() const { return m_pCase && m_pCase->GetRepeatStyleCase() != 0; }

CRepPoint* CSuberiItiranDlg::PointAt(int index) const {
  return index >= 0 && index < m_list.GetSize() ? static_cast<CRepPoint*>(m_list.GetAt(index)) : nullptr;
}

BOOL CSuberiItiranDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_grid; the grid cannot be used before it.
  CDialog::OnInitDialog();
  GetDlgItem(IDC_COPY)->SetToolTipText("結果をクリップボードへコピー");
  // Taller up to 1000 pixels, never wider than designed.
  CRect rc;
  GetWindowRect(&rc);
  m_resize.Init(rc.left, rc.top, rc.right, rc.bottom, rc.Width(), rc.Height(), rc.Width(), 1000);
  m_resize.AddCtrl(this, GetDlgItem(IDC_COPY), false, true, false, false, false);
  m_resize.AddCtrl(this, &m_grid, false, false, true, true, true);
  m_resize.AddCtrl(this, GetDlgItem(IDOK), true, true, false, false, false);
  // Row 0 is the heading row. Column 0 is let through as well, since the corner cell brings back
  // the engine order.
  m_grid.Events().click = [this](long col, long row) {
    if (row == 0 && col >= 0) OnHeadingClick(col);
  };
  // Grid row 1 is list index 0, hence the minus one; a move into the heading row selects nothing.
  m_grid.Events().leaveCell = [this](long, long, long, long newRow, BOOL*) {
    if (newRow > 0) SelectPoint(static_cast<int>(newRow) - 1);
  };
  MakeList(-1);
  ShowHeadings();
  ShowRows();
  const double level = m_pStep ? m_pStep->Hyoukou : NO_VALUE;
  SetDlgItemText(IDC_LEVEL, level == NO_VALUE ? CString() : Format("%.3lf", level));
  SetDlgItemText(IDC_KEY_TEXT, m_pKey ? m_pKey->GetHyoujiMoji() : CString());
  if (m_list.GetSize() > 0) SelectPoint(0);
  return TRUE;
}

// Column -1 takes the engine order and leaves the sort state alone, 0 returns to that order after
// a sort, and 1 to 8 sort by the column's kind. The scratch engine ends with this method, but the
// pointers in m_list stay valid as long as the step keeps its meshes.
void CSuberiItiranDlg::MakeList(int column) {
  stage4::StepRepEngine scratch(m_pStep, m_pKey);
  CRepEngine& rep = scratch.Get();
  if (column >= 0) {
    // The direction flips at every click, whichever column is hit: from the initial 0, a click on
    // column 3 gives 1 and a following click on column 5 gives 0.
    m_nSortFlag = m_nSortFlag == 1 ? 0 : 1;
    // The sort kind and direction have to be in place before SortSerial runs.
    rep.SetSortNum(column != 0 ? SortKind(column) : -1);
    rep.SetSortFlg(column != 0 ? m_nSortFlag : 0);
    rep.SerialCurrent();
    rep.SortSerial(0);
    m_nSortColumn = column;
  } else {
    rep.SerialCurrent();
  }
  m_list.RemoveAll();
  rep.ReceiveCurrentSerial(&m_list);
  SetDlgItemText(IDC_COUNTS, rep.GetHyoujiKensuuMoji());
  // The minimum is taken over the listed points only, so it follows the key and the chosen
  // condition. With an empty list it stays at 9e32.
  m_dMinFs = 9e32;
  for (int i = 0; i < m_list.GetSize(); ++i) {
    const double fs = PointAt(i)->GetKeyValue(9, m_nCondition);
    if (fs < m_dMinFs) m_dMinFs = fs;
  }
}

void CSuberiItiranDlg::ShowHeadings() {
  const bool line = IsLine();
  for (int c = 1; c <= COLUMNS; ++c) {
    const auto& col = suberi_itiran_layout::kItiranColumns[c - 1];
    CString heading = line ? col.line : col.arc;
    // Neither the start value -1 nor the corner's 0 gets an arrow.
    if (c == m_nSortColumn && m_nSortColumn > 0) {
      CString arrow = m_nSortFlag == 1 ? "▼" : "▲";
      // Columns 5 and 7 already have three heading lines, so their arrow shares the first one. The
      // others have two and give the arrow a line of its own, which keeps every heading within
      // three lines.
      if (c != 5 && c != 7) arrow += "\n";
      heading = arrow + heading;
    }
    m_grid.SetCol(c);
    m_grid.SetRow(0);
    m_grid.SetText(heading);
  }
}

void CSuberiItiranDlg::ShowRows() {
  const bool line = IsLine();
  const int n = m_list.GetSize();
  m_grid.SetMaxRows(n);
  for (int i = 0; i < n; ++i) {
    const CRepPoint* p = PointAt(i);
    const long row = i + 1;
    const int cs = m_nCondition;
    sheet::SetText(m_grid, 1, row, p->GetKeyValue(1, cs), 3);
    sheet::SetText(m_grid, 2, row, p->GetKeyValue(2, cs), 3);
    // Column 3 is an angle in degrees for line slips, shown with 2 decimals, and a radius in
    // metres for arcs, shown with 3.
    sheet::SetText(m_grid, 3, row, p->GetKeyValue(3, cs), line ? 2 : 3);
    sheet::SetText(m_grid, 4, row, p->GetKeyValue(4, cs), 3);
    sheet::SetText(m_grid, 5, row, p->GetS(cs), 2);
    sheet::SetText(m_grid, 6, row, p->GetT(cs), 2);
    // Only points of the reinforced type carry Sr; for the others the cell is given NO_VALUE.
    const auto* hokyo = dynamic_cast<const CRepPointHokyo*>(p);
    sheet::SetText(m_grid, 7, row, hokyo ? hokyo->GetSr(cs) : NO_VALUE, 3);
    const double fs = p->GetKeyValue(9, cs);
    // A very large Fs would not fit the narrow column, so anything beyond 100000 in size is
    // written in exponent form.
    if (fs != NO_VALUE && std::abs(fs) > 100000)
      sheet::SetText(m_grid, 8, row, ExpStr(fs, 2, false));
    else
      sheet::SetText(m_grid, 8, row, fs, CUnitFilter::ValidDigit(13));
    // The exact comparison works because m_dMinFs came from the same GetKeyValue call. Rows that
    // tie for the minimum all turn red.
    sheet::SetForeColor(m_grid, 8, row, fs == m_dMinFs ? RGB(255, 0, 0) : RGB(0, 0, 0));
  }
}

// An index outside the list or a missing case changes nothing. A point without a slide passes null
// to the case, so the slip of the row chosen before is not left standing.
void CSuberiItiranDlg::SelectPoint(int index) {
  CRepPoint* p = PointAt(index);
  if (!p || !m_pCase) return;
  CSpSuberiWork* work = p->GetSlide();
  m_pCase->SetSuberiRep(work ? work->TransSpSlide(static_cast<UINT>(-1)) : nullptr);
  stage::SendRedraw();
}

void CSuberiItiranDlg::OnHeadingClick(long column) {
  CWaitCursor wait;
  const long activeRow = m_grid.GetActiveRow();
  // The point itself is remembered, not its row number, because sorting moves it. Comparing
  // pointers after MakeList works since the new list refers to the same objects in the step's
  // meshes.
  CRepPoint* remembered = activeRow > 0 ? PointAt(static_cast<int>(activeRow) - 1) : nullptr;
  MakeList(static_cast<int>(column));
  // Clears the old cells while the grid still has its former row count; ShowRows sets the new one.
  m_grid.ClearData(1, 1, COLUMNS, m_grid.GetMaxRows());
  ShowHeadings();
  ShowRows();
  for (int i = 0; i < m_list.GetSize(); ++i)
    if (PointAt(i) == remembered) {
      m_grid.SetActiveCell(1, i + 1);
      return;
    }
  // Reached when the remembered point is no longer listed: the point now at the same row is
  // selected instead, or none if the list has become shorter.
  if (activeRow > 0) SelectPoint(static_cast<int>(activeRow) - 1);
}

// Rows follow the current sort order, and No is the position in it, not a fixed number of the
// result.
CString CSuberiItiranDlg::ListText() const {
  CString text = IsLine() ? "No\t末端 X(m)\t末端 Y(m)\t傾斜角 (°)\t平均層厚 (m)\tすべり抵抗力 S(kN/m)\t滑動力 "
                            "T(kN/m)\t補強材抵抗力 Sr(kN/m)\t安全率 Fs\n"
                          : "No\t中心 X(m)\t中心 Y(m)\t半径 r(m)\t深度 (m)\tすべり抵抗力 S(kN/m)\t滑動力 "
                            "T(kN/m)\t補強材抵抗力 Sr(kN/m)\t安全率 Fs\n";
  const int cs = m_nCondition;
  for (int i = 0; i < m_list.GetSize(); ++i) {
    const CRepPoint* p = PointAt(i);
    const auto* hokyo = dynamic_cast<const CRepPointHokyo*>(p);
    text += Format("%d\t%.3lf", i + 1, p->GetKeyValue(1, cs));
    text += Format("\t%.3lf", p->GetKeyValue(2, cs));
    text += Format("\t%.3lf", p->GetKeyValue(3, cs));
    text += Format("\t%.3lf", p->GetKeyValue(4, cs));
    text += Format("\t%.2lf", p->GetS(cs));
    text += Format("\t%.2lf", p->GetT(cs));
    text += Format("\t%.3lf", hokyo ? hokyo->GetSr(cs) : NO_VALUE);
    const double fs = p->GetKeyValue(9, cs);
    // A missing Fs still writes its tab, so the row keeps its nine fields.
    text += fs == NO_VALUE ? CString("\t") : Format("\t%.3lf", fs);
    text += "\n";
  }
  return text;
}

/*
 * Shows the figures of one stability calculation in a locked grid and fits the dialog to the rows
 * that remain. OnInitDialog writes the row headings, puts a dash into the value cells and then
 * lets FillRepeat or FillSitei overwrite the dashes. Both build a slice list from the stage-1
 * engine, hide the geometry rows that do not apply and fill one column per load case. Values pass
 * through SetValue, which leaves the dash standing where there is none. The size is worked out
 * last, because it depends on the hidden rows.
 */
#include "stage/conditions/syousai_info_dlg.h"

#include <cmath>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/stages/stg1_engine.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "platform/core/sheet_helpers.h"

namespace {
using SyousaiD = CStage1_SyousaiInfoDlg;
constexpr double kSyousaiPi = 3.1415926536;

GridColumn SyousaiText(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true};
}
GridColumn SyousaiValue(const char* heading) {
  return {.heading = heading, .width = 8.5, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT};
}

// Spans are {column, row, columns, rows}: {1, 10, 1, 8} joins rows 10 to 17 of the first column
// into one cell for the straight line. The texts here cover the geometry rows 7 to 17; the other
// rows get theirs from kSyousaiHeads.
const GridDesign kSyousaiGrid = {
    .rows = SyousaiD::ROWS,
    .columns = {SyousaiText("項目", 9), SyousaiText("説明", 8.5), SyousaiText("記号", 3.5), SyousaiText("単位", 5),
                SyousaiValue("常時"), SyousaiValue("地震時")},
    .rowHeaderCols = 0,
    .rowNumbers = false,
    .texts =
        {
            {1, 7, "円弧"}, {2, 7, "中心座標"}, {3, 7, "X"}, {4, 7, "m"}, {3, 8, "Y"}, {4, 8, "m"},
            {2, 9, "半径"}, {3, 9, "R"}, {4, 9, "m"},
            {1, 10, "直線"}, {2, 10, "末端座標"}, {3, 10, "X"}, {4, 10, "m"}, {3, 11, "Y"}, {4, 11, "m"},
            {2, 12, "末端傾斜角"}, {3, 12, "θ"}, {4, 12, "°"},
            {2, 13, "2直線中点"}, {3, 13, "X"}, {4, 13, "m"}, {3, 14, "Y"}, {4, 14, "m"},
            {2, 15, "頭部座標"}, {3, 15, "X"}, {4, 15, "m"}, {3, 16, "Y"}, {4, 16, "m"},
            {2, 17, "頭部傾斜角"}, {3, 17, "θ"}, {4, 17, "°"},
        },
    .spans = {{1, 2, 1, 2}, {1, 4, 1, 3}, {1, 7, 1, 3}, {1, 10, 1, 8}, {1, 18, 1, 6},
              {2, 7, 1, 2}, {2, 10, 1, 2}, {2, 13, 1, 2}, {2, 15, 1, 2}},
};

const DialogTemplate kSyousaiTemplate = {
    SyousaiD::IDD, "安定計算の詳細情報", 262, 251,
    {
        {CtlKind::Grid, SyousaiD::IDC_GRID, "", 7, 7, 248, 214, WS_TABSTOP, {}, &kSyousaiGrid},
        {CtlKind::DefPushButton, SyousaiD::IDC_CLOSE, "閉じる", 205, 229, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSyousaiRegistered(kSyousaiTemplate);

struct SyousaiHead {
  long row;
  const char *item, *text, *symbol, *unit;
};
// An empty item belongs to a row whose first cell is covered by a span of kSyousaiGrid, such as
// row 3 under the item of row 2. Moving a row means changing the table and the spans together.
const SyousaiHead kSyousaiHeads[] = {
    {1, "安全率", "安全率", "Fs", "－"},        {2, "抑止力", "計画安全率", "Fsp", "－"},
    {3, "", "必要抑止力", "Pr", "kN/m"},         {4, "逆算区間の\nすべり面強度", "粘着力", "C", "kN/m2"},
    {5, "", "内部摩擦角", "φ", "°"},           {6, "", "", "tanφ", "－"},
    {18, "計算要素", "すべり抵抗力", "S", "kN/m"}, {19, "", "滑動力", "T", "kN/m"},
    {20, "", "法線力", "N", "kN/m"},             {21, "", "間隙水圧", "U", "kN/m"},
    {22, "", "すべり面長", "l", "m"},            {23, "", "面積", "A", "m2"},
};
}  // namespace

// With firstRow 10 the rows are 10 to 17: end point 10 and 11, its angle 12, bend 13 and 14, head
// 15 and 16, head angle 17. The offsets are fixed, so a skipped pair leaves its rows as they were
// and does not move the later ones up.
void PutSlipLineRows(const CSuberiLineInfo& info, long firstRow, const std::function<void(long, double, int)>& put) {
  put(firstRow, info.m_pt1.x, 33);
  put(firstRow + 1, info.m_pt1.y, 34);
  put(firstRow + 2, info.m_angle1, 64);
  // The two-line midpoint is the bend; the head of one line is its far
  // crossing with the ground.
  if (info.IsTwoLines()) {
    put(firstRow + 3, info.BendPoint().x, 33);
    put(firstRow + 4, info.BendPoint().y, 34);
  }
  const CDPoint& head = info.HeadPoint();
  // Without a valid head point its two rows are not put, but the angle below still is.
  if (head.IsValidPoint()) {
    put(firstRow + 5, head.x, 33);
    put(firstRow + 6, head.y, 34);
  }
  put(firstRow + 7, info.m_angle2, 64);
}

CStage1_SyousaiInfoDlg::CStage1_SyousaiInfoDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_CLOSE, [this] { EndDialog(IDOK); });
}

void CStage1_SyousaiInfoDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

// A missing value writes nothing, so the dash set by OnInitDialog stays. The code selects the
// number of decimals, not a conversion of the value.
void CStage1_SyousaiInfoDlg::SetValue(long col, long row, double v, int code) {
  if (v != NO_VALUE) sheet::SetText(m_grid, col, row, v, CUnitFilter::ValidDigit(code));
}

BOOL CStage1_SyousaiInfoDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which binds m_grid to its window; the grid cannot be used
  // before it.
  CDialog::OnInitDialog();
  for (const SyousaiHead& h : kSyousaiHeads) {
    sheet::SetText(m_grid, 1, h.row, CString(h.item));
    sheet::SetText(m_grid, 2, h.row, CString(h.text));
    sheet::SetText(m_grid, 3, h.row, CString(h.symbol));
    sheet::SetText(m_grid, 4, h.row, CString(h.unit));
  }
  // Without a case the dialog keeps its designed size and shows the headings with empty value
  // cells.
  if (!m_pCase) return TRUE;
  const GridPaintHeld paintHeld(m_grid);
  // The dashes have to come before the Fill methods, which write just the cells that have a value.
  for (long r = 1; r <= ROWS; ++r)
    for (long c = COL_NORMAL; c <= COL_QUAKE; ++c) sheet::SetText(m_grid, c, r, CString(kDash));
  if (m_pCase->IsRepeatCase()) FillRepeat();
  else FillSitei();
  m_grid.SetReDraw(TRUE);
  // The grid is as high as its shown rows, the close button sits below it
  // and the dialog ends below the button.
  CRect grid, button, dialog;
  GetDlgItem(IDC_GRID)->GetWindowRect(&grid);
  GetDlgItem(IDC_CLOSE)->GetWindowRect(&button);
  ScreenToClient(&grid);
  ScreenToClient(&button);
  // Rows as the grid measures them, with room for the frame and the
  // desktop's larger rows.
  int rowsHeight = 6;
  // Row 0 is the heading row. Multiplying before dividing keeps the integer result close: a row of
  // 17 pixels counts as 17 * 9 / 8 = 19.
  for (long r = 0; r <= ROWS; ++r) rowsHeight += m_grid.RowHeightPixels(r) * 9 / 8;
  // The grid is made smaller but not larger; if the rows need more room, it keeps its designed
  // height.
  if (rowsHeight < grid.Height()) {
    grid.bottom = grid.top + rowsHeight;
    GetDlgItem(IDC_GRID)->MoveWindow(grid);
  }
  GetDlgItem(IDC_CLOSE)->MoveWindow(button.left, grid.bottom + 8, button.Width(), button.Height());
  GetWindowRect(&dialog);
  // grid.bottom is a client coordinate while the window height includes caption and frame. The 48
  // pixels cover the gap of 8 above the button and leave 40 for the margin, caption and frame: a
  // grid ending at 300 with a button of 24 gives 372.
  MoveWindow(dialog.left, dialog.top, dialog.Width(), grid.bottom + button.Height() + 48);
  return TRUE;
}

// The specified slip surface has no geometry rows here, so 7 to 17 are hidden. Load case 0 is
// normal, 1 earthquake and 2 temporary; a temporary case takes over the normal column and rules
// out the earthquake column.
void CStage1_SyousaiInfoDlg::FillSitei() {
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  CSliceList list;
  stg1->SetSliceListParamSitei(&list);
  for (long r = 7; r <= 17; ++r) sheet::SetRowHidden(m_grid, r, true);
  const int nk = m_pCase->IsKasetu() ? 2 : 0;
  const bool quake = nk == 0 && m_pCase->IsQuake() != 0;
  if (nk == 2) HeadTemporary();
  const bool rev = m_pCase->IsIncludeRev();
  auto column = [&](long col, int cs, double t) {
    SetValue(col, 1, m_pCase->GetSiteiFs(cs), 13);
    // Fsp and Pr are shown when a planned factor is set and the driving force t of this load case
    // is not zero; otherwise both keep their dash.
    if (m_pCase->GetPFs(cs) != NO_VALUE && t != 0) {
      SetValue(col, 2, m_pCase->GetPFs(cs), 13);
      SetValue(col, 3, m_pCase->GetSiteiPr(cs), 25);
    }
    WriteSums(col, list, col == COL_QUAKE);
    if (!rev) return;
    // The back-calculated strength is read at index 0 for both columns, so the earthquake column
    // repeats the normal one. The angle is in degrees: 30 gives a tan φ of about 0.577.
    const double fai = m_pCase->GetGyakuFai(0);
    SetValue(col, 4, m_pCase->GetGyakuC(0), 3);
    SetValue(col, 5, fai, 10);
    if (fai != NO_VALUE) SetValue(col, 6, std::tan(fai * kSyousaiPi / 180), 11);
  };
  column(COL_NORMAL, nk, list.GetTotalT(0));
  if (quake) column(COL_QUAKE, 1, list.GetTotalTTe());
}

void CStage1_SyousaiInfoDlg::FillRepeat() {
  CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
  CRepEngine* rep = m_pCase->GetStg1RepEng();
  // A position outside the result list, including the default -1, leaves the dashes and hides no
  // row.
  if (m_nSlip < 0 || m_nSlip >= rep->GetSerialSize()) return;
  CRepPoint* p = rep->GetSerialAt(m_nSlip);
  CSliceList list;
  stg1->SetSliceListParamEnko(&list, m_nSlip);
  const bool line = m_pCase->GetRepeatStyleCase() == 1;
  // A straight line hides the arc rows 7 to 9, an arc hides the line rows 10 to 17.
  for (long r = line ? 7 : 10; r <= (line ? 9 : 17); ++r) sheet::SetRowHidden(m_grid, r, true);
  const int nk = m_pCase->IsKasetu() ? 2 : 0;
  const bool quake = nk == 0 && m_pCase->IsQuake(1) != 0;
  if (nk == 2) HeadTemporary();
  auto column = [&](long col, int cs) {
    SetValue(col, 1, p->GetFs(cs), 13);
    SetValue(col, 2, m_pCase->GetPFs(cs), 13);
    SetValue(col, 3, p->GetPr(cs), 25);
    if (line) {
      // The geometry does not depend on the load case, so both columns receive the same values.
      PutSlipLineRows(p->m_lineInfo, 10, [&](long row, double v, int code) { SetValue(col, row, v, code); });
    } else {
      SetValue(col, 7, p->GetPoint().x, 33);
      SetValue(col, 8, p->GetPoint().y, 34);
      SetValue(col, 9, p->GetRadius(), 33);
    }
    WriteSums(col, list, col == COL_QUAKE);
  };
  column(COL_NORMAL, nk);
  if (quake) column(COL_QUAKE, 1);
}

// The second heading becomes a dash because the earthquake column is not filled for a temporary
// case.
void CStage1_SyousaiInfoDlg::HeadTemporary() {
  sheet::SetText(m_grid, COL_NORMAL, 0, CString("仮設"));
  sheet::SetText(m_grid, COL_QUAKE, 0, CString("－"));
}

// S, T and N have separate earthquake sums. U, L and A are read from the same totals for both
// columns.
void CStage1_SyousaiInfoDlg::WriteSums(long col, const CSliceList& list, bool quake) {
  SetValue(col, 18, quake ? list.GetTotalSe() : list.GetTotalS(), 28);
  SetValue(col, 19, quake ? list.GetTotalTTe() : list.GetTotalT(0), 29);
  SetValue(col, 20, quake ? list.GetTotalNNe() : list.GetTotalN(0), 24);
  SetValue(col, 21, list.GetTotalU(), 31);
  SetValue(col, 22, list.GetTotalL(), 57);
  SetValue(col, 23, list.GetTotalA(), 1);
}

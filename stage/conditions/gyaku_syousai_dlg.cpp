/*
 * Fills a locked five-column grid with the figures of one back-analysis result. The grid design
 * carries the geometry labels, a head table supplies the other labels, and OnInitDialog then
 * writes the figures through Put into the value column. They come from the engine's back-analysis
 * settings, the result point at the given index, and a slice list that the engine fills for that
 * same index. SetDataPtr has to run before the dialog opens, because all reading happens in
 * OnInitDialog.
 */
#include "stage/conditions/gyaku_syousai_dlg.h"

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/conditions/syousai_info_dlg.h"
#include "platform/core/sheet_helpers.h"

namespace gyaku_syousai_detail {
using GS = CStage1_GyakuSyousaiDlg;
GridColumn GyakuSyousaiText(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true};
}
// The texts are {column, row, text}. Rows 6 to 8 describe the circle and rows 9 to 16 the line;
// both sets are laid out here, and OnInitDialog hides the one that does not apply.
const GridDesign kGyakuSyousaiGrid = {
    .rows = GS::ROWS,
    .columns = {GyakuSyousaiText("項目", 9), GyakuSyousaiText("説明", 10), GyakuSyousaiText("記号", 3.5),
                GyakuSyousaiText("単位", 5),
                {.heading = "値", .width = 9, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_RIGHT}},
    .rowHeaderCols = 0,
    .rowNumbers = false,
    .texts =
        {
            {1, 6, "円弧"}, {2, 6, "中心座標"}, {3, 6, "X"}, {4, 6, "m"}, {3, 7, "Y"}, {4, 7, "m"},
            {2, 8, "半径"}, {3, 8, "R"}, {4, 8, "m"},
            {1, 9, "直線"}, {2, 9, "末端座標"}, {3, 9, "X"}, {4, 9, "m"}, {3, 10, "Y"}, {4, 10, "m"},
            {2, 11, "末端傾斜角"}, {3, 11, "θ"}, {4, 11, "°"},
            {2, 12, "2直線中点"}, {3, 12, "X"}, {4, 12, "m"}, {3, 13, "Y"}, {4, 13, "m"},
            {2, 14, "頭部座標"}, {3, 14, "X"}, {4, 14, "m"}, {3, 15, "Y"}, {4, 15, "m"},
            {2, 16, "頭部傾斜角"}, {3, 16, "θ"}, {4, 16, "°"},
        },
};
const DialogTemplate kGyakuSyousaiTemplate = {
    GS::IDD, "詳細情報", 236, 300,
    {
        {CtlKind::Grid, GS::IDC_GRID, "", 7, 7, 222, 262, WS_TABSTOP, {}, &kGyakuSyousaiGrid},
        {CtlKind::DefPushButton, IDOK, "閉じる", 179, 277, 50, 15, WS_TABSTOP},
    }};
// Registered during static initialisation, so the template must stay defined above this line.
const plat::DialogTemplateRegistrar kGyakuSyousaiRegistered(kGyakuSyousaiTemplate);

// Labels of the rows outside the geometry block. An empty item or text means that the row
// continues the group above it.
struct GyakuSyousaiHead {
  long row;
  const char *item, *text, *symbol, *unit;
};
const GyakuSyousaiHead kGyakuSyousaiHeads[] = {
    {1, "安全率", "仮定安全率", "Fs0", "－"},      {2, "", "参考安全率", "Fs", "－"},
    {3, "計算結果\n(決定値)", "粘着力", "C", "kN/m2"}, {4, "", "内部摩擦角", "φ", "°"},
    {5, "", "", "tanφ", "－"},                    {17, "計算要素", "すべり抵抗力", "S", "kN/m"},
    {18, "", "滑動力", "T", "kN/m"},              {19, "", "法線力", "N", "kN/m"},
    {20, "", "間隙水圧", "U", "kN/m"},            {21, "", "すべり面長", "l", "m"},
    {22, "", "面積", "A", "m2"},                  {23, "Cφ関係図", "φ=0時の粘着力", "C0", "kN/m2"},
    {24, "", "C=0時の\n内部摩擦角", "φ0", "°"},    {25, "", "", "tanφ0", "－"},
};
const char* const kGyakuDash = "－      ";
}  // namespace gyaku_syousai_detail

using namespace gyaku_syousai_detail;

CStage1_GyakuSyousaiDlg::CStage1_GyakuSyousaiDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CStage1_GyakuSyousaiDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_GRID, m_grid); }

// NO_VALUE leaves the cell as it is, so a blank stays blank and a dash written earlier stays
// visible.
void CStage1_GyakuSyousaiDlg::Put(long row, double v, int decimals) {
  if (v != NO_VALUE) sheet::SetText(m_grid, COL_VALUE, row, v, decimals);
}

BOOL CStage1_GyakuSyousaiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const GyakuSyousaiHead& h : kGyakuSyousaiHeads) {
    sheet::SetText(m_grid, 1, h.row, CString(h.item));
    sheet::SetText(m_grid, 2, h.row, CString(h.text));
    sheet::SetText(m_grid, 3, h.row, CString(h.symbol));
    sheet::SetText(m_grid, 4, h.row, CString(h.unit));
  }
  CRepEngine* rep = m_pCase ? m_pCase->GetStg1RepGyakuEng() : nullptr;
  // The cast gives null for a point of another kind; the dialog then shows its labels without
  // figures.
  const auto* p = rep ? dynamic_cast<const CRepPointGyaku*>(rep->GetSerialAt(m_nIndex)) : nullptr;
  if (!p) return TRUE;
  CStg1Engine* e = m_pCase->GetStg1EnginePtr();
  // Only 1 selects the second set of results. Both 0 and 2 read set 0.
  const int mode = e->GyakuRepNQK == 1 ? 1 : 0;
  const bool arc = e->IsRepeatEnko();
  // An arc keeps rows 6 to 8 and hides 9 to 16; a line does the reverse.
  for (long r = 6; r <= 16; ++r) sheet::SetRowHidden(m_grid, r, arc ? r >= 9 : r <= 8);
  auto digits = [](int code) { return CUnitFilter::ValidDigit(code); };
  // These four do not depend on the result having a safety factor, so they are written before that
  // test.
  Put(1, e->GyakuRepFs, 3);
  Put(23, p->m_C0, 3);
  Put(24, p->m_Fai0, 3);
  Put(25, p->m_TanFai0, 6);
  // Without a safety factor no slice list is built, and rows 2 to 22 get no figures.
  if (p->GetFs(mode) == NO_VALUE) return TRUE;
  CSliceList list;
  e->SetSliceListParamGyaku(&list, m_nIndex);
  Put(2, p->GetFs(mode), digits(13));
  Put(3, e->GyakuInC, digits(3));
  Put(4, e->GyakuInFai, digits(10));
  Put(5, e->GyakuInTanFai, digits(11));
  if (arc) {
    Put(6, p->GetPoint().x, digits(33));
    Put(7, p->GetPoint().y, digits(34));
    Put(8, p->GetRadius(), digits(33));
  } else {
    // Rows the line has no value for read "－".
    for (long r : {12L, 13L, 16L}) sheet::SetText(m_grid, COL_VALUE, r, CString(kGyakuDash));
    // The callback turns each unit code into its number of decimals. It goes through Put, so a
    // real value replaces a dash written above, while NO_VALUE leaves the dash.
    PutSlipLineRows(p->m_lineInfo, 9, [&](long row, double v, int code) { Put(row, v, digits(code)); });
  }
  // S, T and N have separate sums for mode 1; U, l and A are read the same way in both modes.
  Put(17, mode == 1 ? list.GetTotalSe() : list.GetTotalS(), digits(28));
  Put(18, mode == 1 ? list.GetTotalTTe() : list.GetTotalT(0), digits(29));
  Put(19, mode == 1 ? list.GetTotalNNe() : list.GetTotalN(0), digits(24));
  Put(20, list.GetTotalU(), digits(31));
  Put(21, list.GetTotalL(), digits(57));
  Put(22, list.GetTotalA(), digits(1));
  return TRUE;
}

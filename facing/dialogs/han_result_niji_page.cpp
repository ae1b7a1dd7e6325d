/*
 * Lists the secondary product of each facing range, with columns whose meaning changes by product
 * kind. BeforeRows reads the kind, rewrites the headings and hides unused columns; FillRow then
 * writes the cells by the same kind. It relies on m_nKind and, for kind 22, on the counts in m_aS
 * and m_aD, so BeforeRows must run first. A kind with columns of its own needs a matching case in
 * both methods.
 */
#include "facing/dialogs/han_result_niji_page.h"

#include <climits>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/format.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
GridColumn NijiResultColumn(const char* heading, double width, long align = GRID_ALIGN_RIGHT) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = align};
}
// The headings here suit the general case and BeforeRows replaces some of them. The product size
// heading in column 4 spans three columns, with L1, L2 and h below it; the others cover both
// header rows.
const GridDesign kNijiResultGrid = {
    .rows = CHanResultPage::kRanges,
    .columns = {NijiResultColumn("判定", 6, GRID_ALIGN_CENTER), NijiResultColumn("設置数", 6),
                NijiResultColumn("規格", 14, GRID_ALIGN_LEFT), NijiResultColumn("製品寸法(mm)", 6),
                NijiResultColumn("", 6), NijiResultColumn("", 6), NijiResultColumn("受圧面積\nA(m2)", 8),
                NijiResultColumn("許容荷重\nTA(kN)", 8), NijiResultColumn("中抜け\nFs", 6)},
    .headerRows = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 6.0,
    .texts = CHanResultPage::RangeRows({{4, -999, "縦 L1"}, {5, -999, "横 L2"}, {6, -999, "厚さ h"}}),
    .spans = {{1, -1000, 1, 2}, {2, -1000, 1, 2}, {3, -1000, 1, 2}, {4, -1000, 3, 1}, {7, -1000, 1, 2},
              {8, -1000, 1, 2}, {9, -1000, 1, 2}},
    .operationMode = GRID_OP_ROW,
};
const DialogTemplate kNijiResultTemplate =
    CHanResultPage::PageTemplate(CHanResultNijiDlg::IDD, 370, CHanResultNijiDlg::IDC_GRID, CHanResultNijiDlg::IDC_TO,
                                 CHanResultNijiDlg::IDC_NO, &kNijiResultGrid);
const plat::DialogTemplateRegistrar kNijiResultRegistered(kNijiResultTemplate);

// An index outside the list gives 0, so a range without a count shows 0.
UINT NijiCountAt(const CUIntArray& counts, int range) {
  return range >= 0 && range < counts.GetSize() ? counts.GetAt(range) : 0;
}
}  // namespace

CHanResultNijiDlg::CHanResultNijiDlg(CWnd* owner) : CHanResultPage(IDD, {IDC_GRID, IDC_TO, IDC_NO, 9}, owner) {}

// Row -1 addresses the whole column, which makes the hidden flag apply to the column and not to
// one cell.
void CHanResultNijiDlg::HideColumn(long col) {
  m_grid.SetCol(col);
  m_grid.SetRow(-1);
  m_grid.SetColHidden(TRUE);
}

void CHanResultNijiDlg::BeforeRows() {
  CHanResultArray* a = Array();
  // Drops the kind of an earlier fill; with -1 FillRow takes its default branch.
  m_nKind = -1;
  if (!a || !a->m_pJouken) return;
  m_nKind = a->m_pJouken->m_nKindHan;
  switch (m_nKind) {
    case 9:
    case 18:
      sheet::SetText(m_grid, 7, -1000, CString("ネットとの交点数 n1"));
      break;
    case 8:
      sheet::SetText(m_grid, 4, -1000, CString("枠形状(mm)"));
      HideColumn(9);
      break;
    case 19:
    case 20:
    case 28:
      sheet::SetText(m_grid, 9, -1000, CString("地盤\n支持力"));
      break;
    case 22: {
      sheet::SetText(m_grid, 2, -1000, CString("Sタイプ\n設置数"));
      sheet::SetText(m_grid, 3, -1000, CString("Dタイプ\n設置数"));
      // Column 3 now holds a count in place of the product name, so it shrinks from the 14 of the
      // design to the 6 of column 2.
      m_grid.SetColWidth(3, m_grid.GetColWidth(2));
      HideColumn(8);
      HideColumn(9);
      CUIntArray other;
      // Counts for all ranges are fetched once here and looked up row by row in FillRow; the third
      // list is needed only for the call.
      a->GetDanCountBySuihei(1.8, 0.9, NO_VALUE, m_aS, m_aD, other);
      break;
    }
    default:
      HideColumn(9);
      break;
  }
}

void CHanResultNijiDlg::FillRow(long row, CHanResult* result) {
  auto* r = dynamic_cast<CHanResultNiji*>(result);
  if (!r) return;
  // A range without any reinforcement gets dashes in all nine columns and no judgement.
  if (r->m_nHokyoNum < 1) {
    DashBlack(1, row);
    for (long c = 2; c <= 9; ++c) Dash(c, row);
    return;
  }
  Judge(row, r);
  const CDataNiji& n = r->m_Res.Niji;
  // For kind 22 these two columns hold the S and D counts, which the switch below writes.
  if (m_nKind != 22) {
    sheet::SetText(m_grid, 2, row, r->m_nHokyoNum);
    sheet::SetText(m_grid, 3, row, n.KikakuName);
  }
  sheet::SetText(m_grid, 4, row, n.Tate, 0);
  sheet::SetText(m_grid, 5, row, n.Yoko, 0);
  sheet::SetText(m_grid, 6, row, n.Atusa, 0);
  const double area = r->m_Res.GetA(m_nKind);
  // Writes the bearing capacity in column 9, blue when it passes and red when it fails. If it
  // doesn't apply, or the result has no ground check, a black dash is written.
  auto ground = [&](bool shown) {
    if (shown && r->m_bJiban)
      sheet::SetTextAndColor(m_grid, 9, row, r->m_Res.JibanOk ? kBlue : kRed, r->m_Res.JibanQ, 0);
    else
      DashBlack(9, row);
  };
  switch (m_nKind) {
    case 9:
    case 18: {
      // Both 0 and INT_MIN mean that there is no intersection count to show, so the cell is left
      // alone.
      if (n.IntPrm != 0 && n.IntPrm != INT_MIN) sheet::SetText(m_grid, 7, row, n.IntPrm);
      // Kinds 9 and 18 keep their smallest Fs in different result objects, and either may be null;
      // the cell then receives NO_VALUE.
      const double fs = m_nKind == 9 ? (r->m_pResKmn ? r->m_pResKmn->MinNakanuke.Fs : NO_VALUE)
                                     : (r->m_pResHdn ? r->m_pResHdn->MinNakanuke.Fs : NO_VALUE);
      sheet::SetText(m_grid, 9, row, fs, 2);
      break;
    }
    case 19:
      sheet::SetText(m_grid, 7, row, area, 3);
      // For kind 19 the wire type decides too: type 1 gets the dash even if a ground check exists.
      ground(Array()->m_pJouken->m_Niji.m_Psn.WireType != 1);
      break;
    case 20:
    case 28:
      sheet::SetText(m_grid, 7, row, area, 3);
      ground(true);
      break;
    case 22: {
      // Grid rows start at 1 and the count lists at 0, so row 3 reads entry 2.
      const int range = static_cast<int>(row) - 1;
      sheet::SetText(m_grid, 2, row, static_cast<int>(NijiCountAt(m_aS, range)));
      sheet::SetText(m_grid, 3, row, static_cast<int>(NijiCountAt(m_aD, range)));
      sheet::SetText(m_grid, 7, row, area, 3);
      break;
    }
    default:
      sheet::SetText(m_grid, 7, row, area, 3);
      break;
  }
  // Shared by all kinds; for kind 22 BeforeRows has hidden this column.
  sheet::SetText(m_grid, 8, row, r->m_Res.GetTA(m_nKind), 1);
}

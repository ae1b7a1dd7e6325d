/*
 * Shows one cost breakdown table and gives its clipboard text. The base class decides which table
 * is current and calls ShowTable after each change, while this class supplies the columns and,
 * through HasTable, the rows that lead further down. Both ShowTable and CopyText read the table in
 * m_pUtiwake, so what is copied follows the drill-down.
 */
#include "estimate/dialogs/gaisan_utiwake_dlgs.h"
#include "estimate/dialogs/gaisan_viewer_common.h"
#include "estimate/dialogs/moji.h"
#include "estimate/model/gaisan_print.h"
#include "estimate/model/gaisan_res.h"
#include "estimate/model/koujihi_data.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"

using namespace gaisanview;

CGaisanTankaDlg::CGaisanTankaDlg(CWnd* parent) : CGaisanTableViewerDlg(IDD, parent, kReportGaisan) {}

bool CGaisanTankaDlg::HasTable(const CKoujihiData& row) const { return row.IsUtiwake != 0; }

void CGaisanTankaDlg::ShowTable() {
  // The dialog can open without a table; the grid then keeps the state its layout gives it.
  if (!m_pUtiwake) return;
  const CUtiwake& t = *m_pUtiwake;
  SetDlgItemText(IDC_GAISAN_LABEL, t.Label);
  SetDlgItemText(IDC_GAISAN_JOUKEN, JoinPart(t.Jouken1, t.Jouken2, "、"));
  Invalidate();
  // Holds painting during the rewrite, which passes through an empty grid; SetReDraw(TRUE) below
  // ends it.
  const GridPaintHeld paintHeld(m_grid);
  // Emptied first so that no row of a longer table shown before stays under a shorter one.
  m_grid.SetMaxRows(0);
  sheet::SetText(m_grid, 1, GRID_HEADER, ShownUnitText(t.Title));
  const long n = t.GetSize();
  // The row count is the table's size or the minimum, whichever is larger, so short tables end in
  // blank rows.
  m_grid.SetMaxRows(std::max(n, kTankaMinRows));
  for (long i = 0; i < n; ++i) {
    const CKoujihiData& d = *t.GetAt(static_cast<int>(i));
    // The caption depends on the same flag as HasTable; change the two together, or a captioned
    // button would do nothing. Rows without a table get an empty caption, which also covers the
    // case of going back to a table with other rows.
    SetRowButton(m_grid, i + 1, d.IsUtiwake ? CaptionByTitle(d.Utiwake.Title, {"単価表", "内訳書"}) : CString());
    // Seven texts for columns 2 to 8, after the button column.
    const CString texts[7] = {d.Meisyou,
                              ShownUnitText(JoinPart(d.Kikaku[0], d.Kikaku[1], "\n")),
                              ShownUnitText(d.Tani),
                              GetValueMoji(d.Suuryou, 3, talcost::NO_VALUE),
                              GetKingakuMoji(d.Tanka, -1),
                              GetKingakuMoji(d.Kingaku, -1),
                              JoinPart(d.Bikou[0], d.Bikou[1], "\n")};
    for (int c = 0; c < 7; ++c) sheet::SetText(m_grid, c + 2, i + 1, texts[c]);
  }
  m_grid.SetReDraw(TRUE);
}

CString CGaisanTankaDlg::CopyText() const {
  if (!m_pUtiwake) return CString();
  const CUtiwake& t = *m_pUtiwake;
  // The five tabs after the title put the conditions in the seventh field, above the remarks.
  CString out = GetDlgItemText(IDC_GAISAN_LABEL) + "\t" + ShownUnitText(t.Title) + "\t\t\t\t\t" + GetDlgItemText(IDC_GAISAN_JOUKEN) + "\n";
  out += "名称\t規格\t単位\t数量\t単価\t金額\t摘要\n";
  for (int i = 0; i < t.GetSize(); ++i) {
    const CKoujihiData& d = *t.GetAt(i);
    // Two-part specifications and remarks are joined with "、" to keep each table row on a single
    // line of text.
    out += d.Meisyou + "\t" + ShownUnitText(JoinPart(d.Kikaku[0], d.Kikaku[1], "、")) + "\t" + ShownUnitText(d.Tani) + "\t" +
           QuantityText(d.Suuryou) + "\t" + GetKingakuMoji(d.Tanka, -1) + "\t" + GetKingakuMoji(d.Kingaku, -1) +
           "\t" + JoinPart(d.Bikou[0], d.Bikou[1], "、") + "\n";
  }
  return out;
}

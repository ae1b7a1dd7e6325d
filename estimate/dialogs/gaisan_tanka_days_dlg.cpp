/*
 * Shows one construction-day table and gives its clipboard text. The base class keeps the
 * drill-down path and calls ShowTable for each table entered or returned to, so ShowTable rewrites
 * heading, rate and rows completely. HasTable and the row captions both go by IsDays, which keeps
 * the buttons in step with what can be opened.
 */
#include <algorithm>

#include "estimate/dialogs/gaisan_days_dlgs.h"
#include "estimate/dialogs/gaisan_viewer_common.h"
#include "estimate/dialogs/moji.h"
#include "estimate/model/gaisan_print.h"
#include "estimate/model/gaisan_res.h"
#include "estimate/model/jouken_gaisan.h"
#include "estimate/model/koujihi_data.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"

using namespace gaisanview;

CGaisanTankaDaysDlg::CGaisanTankaDaysDlg(CWnd* parent) : CGaisanTableViewerDlg(IDD, parent, kReportDays) {}

bool CGaisanTankaDaysDlg::HasTable(const CKoujihiData& row) const { return row.IsDays != 0; }

void CGaisanTankaDaysDlg::ShowTable() {
  if (!m_pUtiwake) return;
  const CUtiwake& t = *m_pUtiwake;
  SetDlgItemText(IDC_GAISAN_LABEL, t.Label);
  SetDlgItemText(IDC_GAISAN_JOUKEN, JoinPart(t.Jouken1, t.Jouken2, "、"));
  ShowKoyomiRate(*this, IDC_GAISAN_RATE, m_pRes);
  Invalidate();
  // Painting is held while the grid is emptied and refilled, so the half-written table is not
  // drawn; SetReDraw(TRUE) at the end shows the result.
  const GridPaintHeld paintHeld(m_grid);
  m_grid.SetMaxRows(0);
  // The title cell is column 1 of the top header row, which the layout spreads over the full
  // width.
  sheet::SetText(m_grid, 1, GRID_HEADER, ShownUnitText(t.TitleDays));
  const long n = t.GetSize();
  // Tables shorter than the minimum are filled up with empty rows; the base class ignores clicks
  // on those.
  m_grid.SetMaxRows(std::max(n, kTankaMinRows));
  for (long i = 0; i < n; ++i) {
    const CKoujihiData& d = *t.GetAt(static_cast<int>(i));
    SetRowButton(m_grid, i + 1,
                 d.IsDays ? CaptionByTitle(d.Utiwake.TitleDays, {"日数表", "単価表", "内訳書"}) : CString());
    CString days[3];
    DayTexts(d, days);
    // Eight texts for columns 2 to 9. Without a work type column they start one column further
    // left than in the summary.
    const CString texts[8] = {d.Meisyou, ShownUnitText(JoinPart(d.Kikaku[0], d.Kikaku[1], "\n")), ShownUnitText(d.DaysTani),
                              GetValueMoji(d.DaysSuuryou, 3, talcost::NO_VALUE), days[0], days[1], days[2],
                              DayRemarks(d, d.IsDays != 0, "\n")};
    for (int c = 0; c < 8; ++c) sheet::SetText(m_grid, c + 2, i + 1, texts[c]);
  }
  m_grid.SetReDraw(TRUE);
}

// The label and the conditions are read back from the controls, so the dialog window must exist.
// Without a table the text is empty.
CString CGaisanTankaDaysDlg::CopyText() const {
  if (!m_pUtiwake) return CString();
  const CUtiwake& t = *m_pUtiwake;
  CString out =
      GetDlgItemText(IDC_GAISAN_LABEL) + "\t" + ShownUnitText(t.TitleDays) + "\t\t\t\t\t" + GetDlgItemText(IDC_GAISAN_JOUKEN) + "\n";
  out += "名称\t規格\t単位\t数量\t単位日数\t施工日数\t\t摘要\n";
  out += "\t\t\t\t\t稼動日数\t暦日数\t\n";
  for (int i = 0; i < t.GetSize(); ++i) {
    const CKoujihiData& d = *t.GetAt(i);
    CString days[3];
    DayTexts(d, days);
    out += d.Meisyou + "\t" + ShownUnitText(JoinPart(d.Kikaku[0], d.Kikaku[1], "、")) + "\t" + ShownUnitText(d.DaysTani) + "\t" +
           QuantityText(d.DaysSuuryou) + "\t" + days[0] + "\t" + days[1] + "\t" + days[2];
    const CString remarks = DayRemarks(d, d.IsDays != 0, "、");
    // Empty remarks leave out their tab as well.
    if (!remarks.IsEmpty()) out += "\t" + remarks;
    out += "\n";
  }
  // Five tabs here, one fewer than in the summary's text, because there is no work type field; the
  // rate again lands under the calendar days.
  if (m_pRes && m_pRes->GetJoukenGaisan())
    out += "\t\t\t\t\t暦日換算率：\t" + GetValueMoji(m_pRes->GetJoukenGaisan()->GetKoyomiRate(), 3, talcost::NO_VALUE);
  return out;
}

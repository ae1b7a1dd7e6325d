/*
 * Builds the construction-days summary of an estimate run for the grid and the clipboard. Rerun
 * calculates the run again, MakeSoukatu collects the rows in m_Soukatu and writes them out through
 * WriteRow, and OpenTable leads from a row to its own day table. CopyText works from m_Soukatu and
 * not from the grid, so it has no rows to give until MakeSoukatu has run.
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
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"

using namespace gaisanview;

namespace {
// Rows with their own day table, a quantity table or a work type show both
// remarks parts; the other rows the second part alone.
bool SoukatuDaysFullRemarks(const CKoujihiData& d) { return d.IsDays || d.IsSuuryou || !d.Kousyu.IsEmpty(); }
}  // namespace

// The second argument asks for the days; this summary needs them whether or not the run had them
// before.
void CGaisanSoukatuDaysDlg::Rerun() { m_pRes->Keisan(1, 1); }

bool CGaisanSoukatuDaysDlg::HasErrors() const { return m_pRes->IsGaisanDaysErr() == 1; }

void CGaisanSoukatuDaysDlg::ShowExtras() { ShowKoyomiRate(*this, IDC_GAISAN_RATE, m_pRes); }

int CGaisanSoukatuDaysDlg::ReportKind() const { return kReportDays; }

// The order is fixed: a head row with the method's totals, its detail rows, the same for the
// facing works when there are any, and the grand total last.
void CGaisanSoukatuDaysDlg::MakeSoukatu() {
  m_Soukatu.Clear();
  m_Soukatu.Title = "施工日数 総括表（施工10m当たり）";
  m_Soukatu.TitleDays = m_Soukatu.Title;
  const CGaisanBase* gaisan = m_pRes->GetGaisan();
  const CUtiwake& method = gaisan->m_Soukatu;
  CKoujihiData* head =
      m_Soukatu.AddSoukatuDays("鉄筋挿入工", method.Label, method.Jouken1, gaisan->GetGoukei(),
                               gaisan->GetDaysGoukei(), gaisan->GetKoyomiGoukei(), Format("全%d段", gaisan->GetDansuu()));
  // AddSoukatuDays takes only the first condition, so the second is written into the row it
  // returns.
  head->Kikaku[1] = method.Jouken2;
  // The last row of the method's table is its total and is left out, as the head row already
  // carries those sums: of 5 rows the first 4 are copied, and a table of one row or none adds
  // nothing.
  for (int i = 0; i + 1 < method.GetSize(); ++i) m_Soukatu.AddCopy(*method.GetAt(i));
  const CGaisanHanBase* han = m_pRes->GetGaisanHan();
  if (m_pRes->IsHan() && han) {
    const CUtiwake& facing = han->m_Soukatu;
    CKoujihiData* hanHead =
        m_Soukatu.AddSoukatuDays("のり面工", facing.Label, facing.Jouken1, han->GetGoukei(), han->GetDaysGoukei(),
                                 han->GetKoyomiGoukei(), Format("全%d段", han->GetHanDansuu()));
    hanHead->Kikaku[1] = facing.Jouken2;
    for (int i = 0; i + 1 < facing.GetSize(); ++i) m_Soukatu.AddCopy(*facing.GetAt(i));
  }
  m_Soukatu.AddSoukatuDays("施工日数計", "", "", m_pRes->GetGoukei(), m_pRes->GetDaysGoukei(),
                           m_pRes->GetKoyomiGoukei(), "");

  // Going through zero rows drops what an earlier showing left. The new count is never below the
  // summary's own size, so each row written below exists; a short summary is filled up with empty
  // rows.
  m_grid.SetMaxRows(0);
  m_grid.SetMaxRows(std::max<long>({m_pRes->GetDataRows(), m_Soukatu.GetSize(), kSoukatuMinRows}));
  for (int i = 0; i < m_Soukatu.GetSize(); ++i) WriteRow(i + 1, *m_Soukatu.GetAt(i));
}

void CGaisanSoukatuDaysDlg::WriteRow(long row, const CKoujihiData& d) {
  CString caption;
  // A day table takes precedence over a quantity table when a row has both, which matches
  // OpenTable being asked first. A row with neither gets an empty caption.
  if (d.IsDays) caption = CaptionByTitle(d.Utiwake.TitleDays, {"日数表", "集計表", "単価表", "内訳書"});
  else if (d.IsSuuryou) caption = "数量表";
  SetRowButton(m_grid, row, caption);
  const COLORREF color = d.Kousyu.IsEmpty() ? RGB(0, 0, 0) : kKousyuBlue;
  CString days[3];
  DayTexts(d, days);
  // Nine texts for columns 2 to 10, in the order of the summary grid's layout.
  const CString texts[9] = {d.Kousyu, d.Meisyou, ShownUnitText(JoinPart(d.Kikaku[0], d.Kikaku[1], "\n")), ShownUnitText(d.DaysTani),
                            GetValueMoji(d.DaysSuuryou, 3, talcost::NO_VALUE), days[0], days[1], days[2],
                            DayRemarks(d, SoukatuDaysFullRemarks(d), "\n")};
  for (int c = 0; c < 9; ++c) sheet::SetTextAndColor(m_grid, c + 2, row, color, texts[c]);
}

bool CGaisanSoukatuDaysDlg::OpenTable(CKoujihiData& row) {
  if (!row.IsDays) return false;
  CGaisanTankaDaysDlg dlg(this);
  // The viewer gets the table inside the row itself, not a copy. That holds because DoModal
  // returns before the row can go out of use here.
  dlg.SetUtiwakePointer(m_pRes, &row.Utiwake);
  dlg.DoModal();
  return true;
}

// Parts that the grid puts on separate lines are joined with "、" here, so that a row stays on one
// line when pasted.
CString CGaisanSoukatuDaysDlg::CopyText() const {
  CString out("施工日数 総括表（施工10m当たり）\n");
  out += "工種\t名称\t規格\t単位\t数量\t単位日数\t施工日数\t\t摘要\n";
  out += "\t\t\t\t\t\t稼動日数\t暦日数\t\n";
  for (int i = 0; i < m_Soukatu.GetSize(); ++i) {
    const CKoujihiData& d = *m_Soukatu.GetAt(i);
    CString days[3];
    DayTexts(d, days);
    out += d.Kousyu + "\t" + d.Meisyou + "\t" + ShownUnitText(JoinPart(d.Kikaku[0], d.Kikaku[1], "、")) + "\t" + ShownUnitText(d.DaysTani) + "\t" +
           QuantityText(d.DaysSuuryou) + "\t" + days[0] + "\t" + days[1] + "\t" + days[2];
    const bool full = SoukatuDaysFullRemarks(d);
    // A row with nothing to say in its remarks ends after the calendar days, without a trailing
    // tab.
    if (full || !d.Bikou[1].IsEmpty()) out += "\t" + DayRemarks(d, full, "、");
    out += "\n";
  }
  // Six tabs put the caption under the working days and the rate itself under the calendar days.
  if (m_pRes && m_pRes->GetJoukenGaisan())
    out += "\t\t\t\t\t\t暦日換算率：\t" + GetValueMoji(m_pRes->GetJoukenGaisan()->GetKoyomiRate(), 3, talcost::NO_VALUE);
  return out;
}

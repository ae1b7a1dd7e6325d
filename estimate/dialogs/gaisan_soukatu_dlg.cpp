/*
 * Builds the cost summary of an estimate run for the grid and the clipboard. Rerun refreshes the
 * run, MakeSoukatu gathers the rows in m_Soukatu and hands each to WriteRow, and OpenTable shows
 * the breakdown table held in a row. CopyText reads m_Soukatu too, so grid and clipboard list the
 * same rows in the same order.
 */
#include <algorithm>

#include "estimate/dialogs/gaisan_utiwake_dlgs.h"
#include "estimate/dialogs/gaisan_viewer_common.h"
#include "estimate/dialogs/moji.h"
#include "estimate/model/gaisan_print.h"
#include "estimate/model/gaisan_res.h"
#include "estimate/model/koujihi_data.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"

using namespace gaisanview;

void CGaisanSoukatuDlg::Rerun() {
  // Whether the run has days is read from its present result, before Keisan calculates anew; a
  // days total of NO_VALUE means it has none. Passing 0 regardless would ask for a run without the
  // days it had.
  const bool days = m_pRes->GetDaysGoukei() != talcost::NO_VALUE;
  m_pRes->Keisan(1, days ? 1 : 0);
}

bool CGaisanSoukatuDlg::HasErrors() const { return m_pRes->IsGaisanErr() == 1; }

int CGaisanSoukatuDlg::ReportKind() const { return kReportGaisan; }

// The method's head row and details come first, then those of the facing works if the run includes
// them, then the total of the whole run.
void CGaisanSoukatuDlg::MakeSoukatu() {
  m_Soukatu.Clear();
  m_Soukatu.Title = "概算工事費 総括表（施工10m当たり）";
  const CGaisanBase* gaisan = m_pRes->GetGaisan();
  const CUtiwake& method = gaisan->m_Soukatu;
  CKoujihiData* head = m_Soukatu.AddSoukatu("鉄筋挿入工", method.Label, method.Jouken1, gaisan->GetGoukei(),
                                            Format("全%d段", gaisan->GetDansuu()));
  // The second condition is not an argument of AddSoukatu, so it is added to the returned row.
  head->Kikaku[1] = method.Jouken2;
  // Stops one short of the end: the last row is the method's total, already shown in the head row,
  // and copying it would list the sum twice. With 4 rows, rows 0 to 2 are copied.
  for (int i = 0; i + 1 < method.GetSize(); ++i) m_Soukatu.AddCopy(*method.GetAt(i));
  const CGaisanHanBase* han = m_pRes->GetGaisanHan();
  if (m_pRes->IsHan() && han) {
    const CUtiwake& facing = han->m_Soukatu;
    CKoujihiData* hanHead = m_Soukatu.AddSoukatu("のり面工", facing.Label, facing.Jouken1, han->GetGoukei(),
                                                 Format("全%d段", han->GetHanDansuu()));
    hanHead->Kikaku[1] = facing.Jouken2;
    for (int i = 0; i + 1 < facing.GetSize(); ++i) m_Soukatu.AddCopy(*facing.GetAt(i));
  }
  m_Soukatu.AddSoukatu("工事費計", "", "", m_pRes->GetGoukei(), "");

  m_grid.SetMaxRows(0);
  // The largest of the three counts, so the grid always has room for each summary row and never
  // falls below the minimum height.
  const long rows = std::max<long>({m_pRes->GetDataRows(), m_Soukatu.GetSize(), kSoukatuMinRows});
  m_grid.SetMaxRows(rows);
  for (int i = 0; i < m_Soukatu.GetSize(); ++i) WriteRow(i + 1, *m_Soukatu.GetAt(i));
}

void CGaisanSoukatuDlg::WriteRow(long row, const CKoujihiData& d) {
  CString caption;
  // The breakdown table wins over the quantity table when a row has both; the caption stays empty
  // when it has neither.
  if (d.IsUtiwake) caption = CaptionByTitle(d.Utiwake.Title, {"集計表", "単価表", "内訳書"});
  else if (d.IsSuuryou) caption = "数量表";
  SetRowButton(m_grid, row, caption);
  // Rows that name a work type stand out in blue, the detail rows beneath them are black.
  const COLORREF color = d.Kousyu.IsEmpty() ? RGB(0, 0, 0) : kKousyuBlue;
  // Eight texts for columns 2 to 9; column 1 is left to the row button.
  const CString texts[8] = {d.Kousyu,
                            d.Meisyou,
                            ShownUnitText(JoinPart(d.Kikaku[0], d.Kikaku[1], "\n")),
                            ShownUnitText(d.Tani),
                            GetValueMoji(d.Suuryou, 3, talcost::NO_VALUE),
                            GetKingakuMoji(d.Tanka, -1),
                            GetKingakuMoji(d.Kingaku, -1),
                            JoinPart(d.Bikou[0], d.Bikou[1], "\n")};
  for (int c = 0; c < 8; ++c) sheet::SetTextAndColor(m_grid, c + 2, row, color, texts[c]);
}

bool CGaisanSoukatuDlg::OpenTable(CKoujihiData& row) {
  // Only a breakdown table is handled here; false tells the caller that the row was not opened.
  if (!row.IsUtiwake) return false;
  CGaisanTankaDlg dlg(this);
  dlg.SetUtiwakePointer(m_pRes, &row.Utiwake);
  dlg.DoModal();
  return true;
}

// Joins two-part cells with "、" where the grid uses a line break, which would split a pasted row.
// The remarks field is written even when it is empty, so each row has eight fields.
CString CGaisanSoukatuDlg::CopyText() const {
  CString out("概算工事費 総括表（施工10m当たり）\n");
  out += "工種\t名称\t規格\t単位\t数量\t単価\t金額\t摘要\n";
  for (int i = 0; i < m_Soukatu.GetSize(); ++i) {
    const CKoujihiData& d = *m_Soukatu.GetAt(i);
    out += d.Kousyu + "\t" + d.Meisyou + "\t" + ShownUnitText(JoinPart(d.Kikaku[0], d.Kikaku[1], "、")) + "\t" + ShownUnitText(d.Tani) + "\t" +
           QuantityText(d.Suuryou) + "\t" + GetKingakuMoji(d.Tanka, -1) + "\t" + GetKingakuMoji(d.Kingaku, -1) +
           "\t" + JoinPart(d.Bikou[0], d.Bikou[1], "、") + "\n";
  }
  return out;
}

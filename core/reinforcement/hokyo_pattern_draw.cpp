// Drawing a reinforcement pattern on the section: every row's axis with its
// pen (alternating in a staggered arrangement), the row numbers at the
// bottom points, and with the extended drawing the bearing elements at the
// heads and the scaffolding.
#include <algorithm>
#include <vector>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "platform/core/dc.h"
#include "platform/core/format.h"
#include "platform/core/gdi.h"

namespace {

// The number font: "ＭＳ ゴシック", 12 by 6 units times the view's font
// multiple, proof quality, fixed pitch.
void CreateNumberFont(CFont& font, int multiple) {
  constexpr BYTE kOutPrecision = 6, kClipPrecision = 0x30, kProofQuality = 2, kFixedRoman = 0x01 | 0x10;
  font.CreateFont(12 * multiple, 6 * multiple, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, kOutPrecision,
                  kClipPrecision, kProofQuality, kFixedRoman, "ＭＳ ゴシック");
}

}  // namespace

void CHokyoPattern::Draw(ViewInf* view, CCase* c, bool numbers, bool extended, bool installedOnly) {
  if (!view || !view->m_pDC) return;
  CDC* dc = view->m_pDC;
  dc->SetTextColor(RGB(0, 0, 0));
  const bool staggered = c && c->IsKohoTidoriA();
  bool alternate = false;
  for (int i = 0; i < GetSize(); ++i) {
    const CHokyozai* row = m_aryHokyozai.GetAt(i);
    if (installedOnly && !(row->GetUse() && row->GetUse2())) {
      if (staggered) alternate = !alternate;
      continue;
    }
    const CDPoint from = extended ? row->GetYotyoTopPoint() : row->GetTopPoint();
    const CDPoint to = row->GetBottomPoint();
    if (from.IsValidPoint() && to.IsValidPoint()) {
      CPen pen;
      row->SetHokyozaiPen(&pen, i == m_nCurSel, alternate, nullptr);
      CPen* old = dc->SelectObject(&pen);
      view->Line(dc, from.x, from.y, to.x, to.y);
      dc->SelectObject(old);
      // The slip letters written after the members keep off them.
      AddViewLabelLine(dc, {view->LPtoDP(&from), view->LPtoDP(&to)});
    }
    if (staggered) alternate = !alternate;
  }

  if (CHokyozai::IsShowNumber() && numbers) {
    CFont font;
    CreateNumberFont(font, view->GetFontMultiple());
    CFont* oldFont = dc->SelectObject(&font);
    const UINT oldAlign = dc->SetTextAlign(TA_LEFT);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    // Each number at its own member's end, clear of the other labels and
    // of the lines and clearly nearer that end than any other member, or
    // joined to its end by a short line (CViewLabels::PlaceNumber).
    std::vector<std::vector<CPoint>> members(static_cast<size_t>(std::max(0, GetSize())));
    for (int i = 0; i < GetSize(); ++i) {
      const CHokyozai* row = m_aryHokyozai.GetAt(i);
      const CDPoint from = extended ? row->GetYotyoTopPoint() : row->GetTopPoint();
      const CDPoint to = row->GetBottomPoint();
      if (from.IsValidPoint() && to.IsValidPoint()) members[static_cast<size_t>(i)] = {view->LPtoDP(&from), view->LPtoDP(&to)};
    }
    for (int i = 0; i < GetSize(); ++i) {
      const CHokyozai* row = m_aryHokyozai.GetAt(i);
      CDPoint bottom = row->GetBottomPoint();
      if (!bottom.IsValidPoint() || (installedOnly && !(row->GetUse() && row->GetUse2()))) continue;
      dc->SetTextColor(row->GetUse2() ? RGB(0, 0, 0) : RGB(204, 204, 204));
      const CPoint at = view->LPtoDP(&bottom);
      std::vector<std::vector<CPoint>> others;
      for (size_t k = 0; k < members.size(); ++k)
        if (k != static_cast<size_t>(i) && !members[k].empty()) others.push_back(members[k]);
      const std::vector<CPoint>& own = members[static_cast<size_t>(i)];
      WriteViewLabel(view, dc, at, Format("%d", i + 1), own.empty() ? nullptr : &own, &others);
    }
    dc->SetBkMode(oldMode);
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
    dc->SetTextColor(RGB(0, 0, 0));
  }

  if (extended && CHokyozai::IsShowHanryoku()) DrawHanryoku(view, c, staggered, installedOnly);
  if (CHokyozai::IsShowAsiba() && c && c->GetCurStage() != 4) DrawAsiba(view);
}

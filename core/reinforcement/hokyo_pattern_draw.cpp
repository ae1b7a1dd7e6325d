// Drawing a reinforcement pattern on the section: every row's axis with its
// pen (alternating in a staggered arrangement), the row numbers at the
// bottom points, and with the extended drawing the bearing elements at the
// heads and the scaffolding.
#include <algorithm>
#include <vector>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/geometry/polylines.h"
#include "core/geometry/vector_records.h"
#include "core/geometry/shape.h"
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
    // The bearing elements and the scaffolding drawn after the numbers,
    // told ahead: the numbers beyond the heads keep off them.
    if (HasViewLabels(dc)) {
      auto keepOff = [&](const std::vector<CDPoint>& points) {
        std::vector<CPoint> device;
        for (CDPoint p : points) device.push_back(view->LPtoDP(&p));
        AddViewLabelLine(dc, device);
      };
      if (extended && CHokyozai::IsShowHanryoku()) {
        PolyLineArray2D outlines, arcs;
        GetHanryokuLines(c, outlines, arcs);
        for (PolyLineArray2D* lines : {&outlines, &arcs})
          for (int k = 0; k < lines->GetSize(); ++k) {
            std::vector<CDPoint> points;
            const PolyLine2D* line = lines->GetAt(k);
            for (int j = 0; line && j < line->GetSize(); ++j)
              if (const Point2D* q = line->GetAt(j)) points.push_back(CDPoint(q->x, q->y));
            keepOff(points);
          }
      }
      if (CHokyozai::IsShowAsiba() && c && c->GetCurStage() != 4)
        for (CShape* s : m_aryAsiba) {
          std::vector<CDPoint> points;
          for (int j = 0; s && j < s->GetSize(); ++j) points.push_back(*s->GetAt(j));
          keepOff(points);
        }
    }
    CFont font;
    CreateNumberFont(font, view->GetFontMultiple());
    CFont* oldFont = dc->SelectObject(&font);
    const UINT oldAlign = dc->SetTextAlign(TA_LEFT);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    // Each number its own member's beyond doubt: at the members' ends, or
    // in order beyond their heads (CViewLabels::WriteNumbers).
    std::vector<std::vector<CPoint>> members(static_cast<size_t>(std::max(0, GetSize())));
    for (int i = 0; i < GetSize(); ++i) {
      const CHokyozai* row = m_aryHokyozai.GetAt(i);
      const CDPoint from = extended ? row->GetYotyoTopPoint() : row->GetTopPoint();
      const CDPoint to = row->GetBottomPoint();
      if (from.IsValidPoint() && to.IsValidPoint()) members[static_cast<size_t>(i)] = {view->LPtoDP(&from), view->LPtoDP(&to)};
    }
    std::vector<MemberNumber> written;
    for (int i = 0; i < GetSize(); ++i) {
      const CHokyozai* row = m_aryHokyozai.GetAt(i);
      if (members[static_cast<size_t>(i)].empty() || (installedOnly && !(row->GetUse() && row->GetUse2()))) continue;
      written.push_back({Format("%d", i + 1), row->GetUse2() ? RGB(0, 0, 0) : RGB(204, 204, 204), static_cast<size_t>(i)});
    }
    WriteViewMemberNumbers(view, dc, written, members);
    dc->SetBkMode(oldMode);
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
    dc->SetTextColor(RGB(0, 0, 0));
  }

  if (extended && CHokyozai::IsShowHanryoku()) DrawHanryoku(view, c, staggered, installedOnly);
  if (CHokyozai::IsShowAsiba() && c && c->GetCurStage() != 4) DrawAsiba(view);
}

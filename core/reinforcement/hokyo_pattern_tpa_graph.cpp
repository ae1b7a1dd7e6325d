// The Tpa graph of a reinforcement pattern: for one condition and slip, the
// pull-out resistances T1pa and T2pa, the member strength Tsa (lines and
// dots) and the allowable force Tpa (hollow squares) of every row, against
// the row number.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/case/case.h"
#include "core/case/draw_figure_object.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "platform/core/gdi.h"
#include "platform/core/numfix.h"

namespace {

bool IsSet(double v) { return v != NO_VALUE; }

// A font of the graph in points: the screen size on the screen, the print
// size on paper, in the context's logical units (a printed frame is drawn in
// twips, y up, so the height never comes from the frame's signed extent).
void CreateGraphFont(CFont& font, const CDrawFigureObject& fig, double points, double printPoints) {
  CDC* dc = fig.m_pDC;
  const int caps = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 0;
  const int dpi = caps > 0 ? caps : 96;
  // Logical units per inch: the device's pixels on the screen, 1440 in twips.
  CPoint inch[2] = {{0, 0}, {0, dpi}};
  if (dc) dc->DPtoLP(inch, 2);
  const int perInch = std::abs(inch[1].y - inch[0].y);
  const int height = static_cast<int>((fig.m_bPrint ? printPoints : points) * perInch / 72.0);
  font.CreateFont(-std::max(height, 1), 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ 明朝");
}

// One series of the graph.
struct Series {
  const char* name;
  COLORREF color;
  double legendY;
};

}  // namespace

double CHokyoPattern::GetMaxTp(CCase* c, int condition, int slip) const {
  double best = NO_VALUE;
  const bool pullOut = c && c->GetHikinukiType() != 0;
  for (const CHokyozai* row : m_aryHokyozai) {
    if (!row->IsUseable()) continue;
    const double t1 = row->Calc_T1pa(slip, condition, c);
    const double t2 = row->Calc_T2pa(slip, condition, c);
    const double tsa = row->Calc_Tsa(condition, c);
    if (!IsSet(t1) && !IsSet(t2) && !IsSet(tsa)) continue;
    double v = std::max(t2, tsa);
    if (!pullOut) v = std::max(v, t1);
    best = std::max(best, v);
  }
  return best;
}

void CHokyoPattern::SetTpaGraphArea(CDrawFigureObject* fig, CCase* c, int condition, int slip) const {
  if (!fig) return;
  double tp = GetMaxTp(c, condition, slip);
  // Without a force the axis starts and ends at 0.
  if (!IsSet(tp)) tp = 0.0;
  GridInfo grid;
  // The forces are rounded to 0.001: a largest force that shows as 500 is
  // 500, whatever its last binary digit.
  if (tp > 500 + 1e-9) {
    grid.SetRangeX(0, RoundUp(tp, 100));
    grid.SetPitch(100, 1);
  } else {
    grid.SetRangeX(0, RoundUp(tp, 50));
    grid.SetPitch(50, 1);
  }
  if (GetSize() == 1) grid.SetRangeY(0, 2);
  else grid.SetRangeY(1, GetSize());
  fig->SetRange(grid);
  fig->SetGraphArea(10, 90, 16, 94, false);
  fig->m_dMainPitch = fig->GetStandardMemoriSize(2 * grid.GetWidthX());
  fig->m_dSubPitch = fig->m_dMainPitch / 5;
  fig->m_subGridColor = RGB(255, 255, 255);
  fig->m_bRoundGrid = false;
}

void CHokyoPattern::DrawTpaGraph(CDrawFigureObject* fig, CCase* c, int condition, int slip, int /*unused*/) const {
  if (!fig || !fig->m_pDC) return;
  CDC* dc = fig->m_pDC;
  CPen framePen(PS_SOLID, 1, RGB(192, 192, 192));
  CPen* oldPen = dc->SelectObject(&framePen);
  CGdiObject* oldBrush = dc->SelectStockObject(HOLLOW_BRUSH);
  fig->DrawOnlyFrame();
  CFont titleFont, legendFont;
  CreateGraphFont(titleFont, *fig, 11, 11.0);
  CreateGraphFont(legendFont, *fig, 8, 10.0);
  CFont* oldFont = dc->SelectObject(&titleFont);
  fig->DrawGridLines(false, true);

  dc->SelectObject(&titleFont);
  // The force axis with its unit, as every force of the reports is given.
  fig->DrawTextA(fig->dpX(40), fig->dpY(3), "許容補強材力 Tpa (kN/本)", false);
  fig->DrawTextA(fig->dpX(3), fig->dpY(40), "補強材No", true);
  dc->SelectObject(&legendFont);

  const int n = GetSize();
  auto valuesOf = [&](int kind) {
    std::vector<double> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      const CHokyozai* row = m_aryHokyozai.GetAt(i);
      double x = NO_VALUE;
      if (kind == 0) x = row->Calc_T1pa(slip, condition, c);
      else if (kind == 1) x = row->Calc_T2pa(slip, condition, c);
      else if (kind == 2) x = row->Calc_Tsa(condition, c);
      else x = row->Calc_Tpa(slip, c, condition);
      v[static_cast<size_t>(i)] = x;
    }
    return v;
  };

  const Series lines[3] = {{"T1pa", RGB(200, 0, 250), 40}, {"T2pa", RGB(0, 0, 250), 45}, {"Tsa", RGB(0, 180, 0), 50}};
  for (int k = 0; k < 3; ++k) {
    CPen pen(PS_SOLID, 1, lines[k].color);
    CBrush brush(lines[k].color);
    dc->SelectObject(&pen);
    dc->SelectObject(&brush);
    fig->DrawLineType(92.5, lines[k].legendY, lines[k].name, false);
    const std::vector<double> v = valuesOf(k);
    for (int i = 0; i + 1 < n; ++i) {
      const double a = v[static_cast<size_t>(i)], b = v[static_cast<size_t>(i + 1)];
      if (a > 0 && b > 0) fig->DrawLines(a, i + 1, b, i + 2);
    }
    for (int i = 0; i < n; ++i)
      if (v[static_cast<size_t>(i)] > 0) fig->DrawPointDot(v[static_cast<size_t>(i)], i + 1, false);
    dc->SelectObject(&framePen);
    dc->SelectStockObject(HOLLOW_BRUSH);
  }

  CPen tpaPen(PS_SOLID, 1, RGB(250, 0, 0));
  dc->SelectObject(&tpaPen);
  dc->SelectStockObject(HOLLOW_BRUSH);
  fig->DrawLineType(92.5, 55, "Tpa", true);
  const std::vector<double> tpa = valuesOf(3);
  for (int i = 0; i < n; ++i)
    if (tpa[static_cast<size_t>(i)] > 0) fig->DrawPointDot(tpa[static_cast<size_t>(i)], i + 1, true);
  fig->DrawRectangleFrame(Point2D(91, 37), Point2D(98, 58));

  dc->SelectObject(oldFont);
  dc->SelectObject(oldPen);
  if (oldBrush) dc->SelectObject(oldBrush);
}

// The graph of the reinforcement effect coefficient α of the non-frame
// method over the N value of the moving layer, with the curves of the
// moving-layer thickness L = 1, 2, 3 m and the reading lines of the
// arrangement; drawn into a printed frame and into the Word output.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/case/case.h"
#include "core/case/draw_figure_object.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/gdi.h"
#include "platform/core/no_value.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"

namespace {

// The axes of the graph by the moving layer's soil: N from, to, α from, to,
// the grid pitches of N and α.
struct NnfAlphaAxes {
  double n0, n1, a0, a1, pn, pa;
};

NnfAlphaAxes NnfAlphaAxesOf(int soil, int fai) {
  if (soil == 0) return {5, 30, 0, 18, 5, 2};
  if (fai == 0) return {5, 15, 0, 30, 2, 5};
  if (fai == 1) return {5, 15, 0, 16, 2, 2};
  return {5, 15, 0, 12, 2, 2};
}

// A curve value that can be drawn: set and within a sane distance of the
// graph (device coordinates stay integers).
bool NnfAlphaUsable(double a) { return a != NO_VALUE && std::isfinite(a) && std::fabs(a) < 1e6; }

// A font size of the graph in tenths of a point: p per cent of the frame's
// width counted in pixels of a 96-dpi picture. A picture's context counts in
// those pixels; a printed frame counts in twips, fifteen to such a pixel, so
// that its texts are as large beside its frame as a picture's (counted in
// twips they came out fifteen times larger, the axis title over the graph).
int NnfAlphaFontTenths(const CDrawFigureObject& fig, CDC* dc, double p) {
  const int caps = dc->GetDeviceCaps(LOGPIXELSY);
  CPoint inch[2] = {{0, 0}, {0, caps > 0 ? caps : 96}};
  dc->DPtoLP(inch, 2);
  const int perInch = std::max(1, std::abs(inch[1].y - inch[0].y));
  return static_cast<int>(std::lround(static_cast<double>(fig.szX(p)) * 96.0 / perInch));
}

}  // namespace

void CStage2::PaintHokyoKokaKeisu(CDC* dc, ViewInf* /*view*/, CRect frame, bool print) {
  if (!dc || !m_pCase) return;
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  CHokyoPattern* P = m_pCase->GetHkPattern(CStageManage::IsPrintFromDlg() ? 2 : 3);
  const NnfAlphaAxes ax = NnfAlphaAxesOf(e->NnfSoilType, e->NnfFaiIndex);
  GridInfo range;
  range.SetRangeX(ax.n0, ax.n1);
  range.SetRangeY(ax.a0, ax.a1);
  range.SetPitch(ax.pn, ax.pa);
  range.SetMeshCount(static_cast<long>((ax.n1 - ax.n0) / ax.pn + 0.5), static_cast<long>((ax.a1 - ax.a0) / ax.pa + 0.5));
  CDrawFigureObject fig;
  fig.Init();
  fig.m_rect = frame;
  fig.m_pDC = dc;
  fig.m_bPrint = print;
  fig.SetRange(range);
  fig.SetGraphArea(11, 93, 8, 86, false);
  fig.m_dMainPitch = fig.GetStandardMemoriSize(ax.n1 - ax.n0);
  fig.m_dSubPitch = fig.m_dMainPitch / 5;
  fig.m_frameColor = print ? RGB(0, 0, 0) : RGB(255, 255, 255);
  fig.DrawGridLines(false, false);

  CFont title, label;
  title.CreatePointFont(NnfAlphaFontTenths(fig, dc, 20), "ＭＳ 明朝", dc);
  label.CreatePointFont(NnfAlphaFontTenths(fig, dc, 15), "ＭＳ 明朝", dc);
  CFont* oldFont = dc->SelectObject(&title);
  fig.DrawTextA(fig.dpX(45), fig.dpY(94), "移動層の N値", false);
  fig.DrawTextA(fig.dpX(2.5), fig.dpY(30), "補強効果係数α", true);

  CPen dash(PS_DASH, 1, RGB(0, 0, 0));
  CPen curve(PS_SOLID, 1, RGB(255, 128, 128));
  CPen* oldPen = dc->SelectObject(&dash);
  // The reading lines of the arrangement's α, unless the coefficient is
  // specified directly.
  if (P && !e->NnfSiteiKeisu) {
    double N = e->NnfNValue;
    if (N > 0 && N < 5) N = 5;
    const double alpha = P->GetHokyoKoka(1);
    if (alpha != NO_VALUE) {
      fig.DrawLines(N, ax.a0, N, alpha);
      fig.DrawLines(ax.n0, alpha, N, alpha);
    }
  }

  dc->SelectObject(&curve);
  dc->SelectObject(&label);
  double y[4] = {-100, 0, 0, 0};
  for (int L = 1; L <= 3; ++L) {
    double a1, b1, a2, b2;
    e->GetHokyoKokaFunction(a1, b1, a2, b2, L);
    double last = NO_VALUE;
    for (double x = ax.n0; x <= ax.n1 + 0.1 + 1e-9; x += 0.1) {
      const double from = CStg2Engine::GetHokyoKokaAlpha(a1, b1, a2, b2, x);
      last = CStg2Engine::GetHokyoKokaAlpha(a1, b1, a2, b2, x + 0.1);
      if (NnfAlphaUsable(from) && NnfAlphaUsable(last)) fig.DrawLines(x, from, x + 0.1, last);
    }
    // A curve without values puts its label at the foot of the graph.
    y[L] = NnfAlphaUsable(last) ? last : ax.a0;
  }
  // The labels beside the curves' ends, kept one text height apart.
  const long th = dc->GetTextExtent("0").cy;
  const double h = std::fabs(fig.wpY_1(fig.wpY(0) + th) - fig.wpY_1(fig.wpY(0))) * (print ? 1 : -1);
  for (int L = 1; L <= 3; ++L) y[L] += h / 2;
  for (int L = 1; L <= 3; ++L)
    if (std::labs(fig.wpY(y[L]) - fig.wpY(y[L - 1])) < th) y[L] = y[L - 1] - h;
  for (int L = 1; L <= 3; ++L) fig.DrawTextA(fig.wpX(ax.n1) + fig.szX(1.5), fig.wpY(y[L]), ::Format("L=%dm", L), false);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldFont);
}

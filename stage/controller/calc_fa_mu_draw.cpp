// The fa-μ chart: μ against fa on a logarithmic fa axis (1 to 1000, 25
// chart units a decade), the design line, the band of μ the rows reach, the
// lines of their highest and lowest μ and a marker a row.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/dc.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "stage/controller/calc_fa_mu.h"

namespace {
// The plot area in chart units.
constexpr double kLeft = 18;
constexpr double kRight = 93;
constexpr double kBottom = 20;
constexpr double kTop = 95;
// Where the design line meets the right edge of the plot (fa = 1000).
constexpr double kDesignMuAt1000 = 0.03591;
constexpr double kDesignYAt1000 = 22.69325;

double XOfFa(double fa) { return kLeft + 25 * std::log10(fa); }
double YOfMu(double mu) { return kBottom + 75 * mu; }
// The design line's x at a μ, capped at the right edge of the plot.
double DesignX(double mu) { return kLeft + 25 * std::min((1.401 - mu) / 0.45503, 3.0); }

CRect Normalized(CPoint a, CPoint b) {
  CRect rc(a, b);
  rc.NormalizeRect();
  return rc;
}

// The characters of a UTF-8 text, one string each.
std::vector<CString> Characters(const CString& text) {
  std::vector<CString> out;
  const std::string& s = text.str();
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    n = std::min(n, s.size() - i);
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}
}  // namespace

void CCalcFaMu::Draw(CDC* dc) const {
  if (!dc) return;
  auto line = [&](double x1, double y1, double x2, double y2) {
    dc->MoveTo(pP(x1, y1));
    dc->LineTo(pP(x2, y2));
  };
  CPen textPen(PS_SOLID, pW(0.3), RGB(0, 0, 0));
  CPen designPen(PS_SOLID, pW(0.7), RGB(64, 64, 64));
  CPen gridPen(PS_SOLID, pW(0.3), RGB(192, 192, 192));
  CPen lowPen(PS_SOLID, pW(0.7), RGB(255, 0, 0));
  CPen highPen(PS_SOLID, pW(0.7), RGB(0, 0, 255));
  CPen plotPen(PS_SOLID, pW(0.3), RGB(224, 255, 255));
  CPen markerPen(PS_SOLID, pW(0.3), RGB(0, 160, 0));
  CPen bandPen(PS_SOLID, pW(0.3), RGB(224, 224, 0));
  CBrush whiteBrush(RGB(255, 255, 255));
  CBrush plotBrush(RGB(224, 255, 255));
  CBrush markerBrush(RGB(0, 160, 0));
  CBrush bandBrush(RGB(224, 224, 0));
  CFont font;
  font.CreatePointFont(pW(27), "ＭＳ 明朝");

  // The frame and the plot area.
  CPen* oldPen = dc->SelectObject(&gridPen);
  CFont* oldFont = dc->SelectObject(&font);
  CBrush* oldBrush = dc->SelectObject(&whiteBrush);
  CRect frame = Normalized(pP(0, 0), pP(100, 100));
  dc->Rectangle(&frame);
  dc->SelectObject(&plotPen);
  dc->SelectObject(&plotBrush);
  CRect plot = Normalized(pP(kLeft, kTop), pP(kRight, kBottom));
  dc->Rectangle(&plot);

  // The highest and lowest μ of the rows.
  const bool hasMu = m_bArrays;
  const long rows = UsableCount();
  double highest = -9e32, lowest = 9e32;
  for (long i = 0; hasMu && i < rows; ++i) {
    double mu = m_mu[static_cast<size_t>(i)];
    if (mu == NO_VALUE || std::isnan(mu)) continue;
    highest = std::max(highest, mu);
    lowest = std::min(lowest, mu);
  }

  // The band of μ the rows reach, clipped to the plot.
  dc->SelectObject(&bandPen);
  dc->SelectObject(&bandBrush);
  if (hasMu && highest >= 0 && lowest <= 1) {
    double hi = std::min(highest, 1.0), lo = std::max(lowest, 0.0);
    std::vector<CPoint> band = {pP(kLeft, YOfMu(lo)), pP(DesignX(lo), YOfMu(lo))};
    if (highest > kDesignMuAt1000 && lowest < kDesignMuAt1000) band.push_back(pP(kRight, kDesignYAt1000));
    band.push_back(pP(DesignX(hi), YOfMu(hi)));
    band.push_back(pP(kLeft, YOfMu(hi)));
    dc->Polygon(band.data(), static_cast<int>(band.size()));
  }

  // The lines of the highest and the lowest μ, each inside the plot only.
  dc->SelectObject(&whiteBrush);
  if (hasMu) {
    auto extreme = [&](double mu, CPen* pen) {
      if (mu < 0 || mu > 1) return;
      dc->SelectObject(pen);
      dc->MoveTo(pP(18.5, YOfMu(mu)));
      dc->LineTo(pP(DesignX(mu), YOfMu(mu)));
      dc->LineTo(pP(DesignX(mu), 20.7));
    };
    extreme(highest, &highPen);
    extreme(lowest, &lowPen);
  }

  // The grid.
  dc->SelectObject(&gridPen);
  for (double x : {18.0, 43.0, 68.0, 93.0}) line(x, kBottom, x, kTop);
  for (double y : {20.0, 35.0, 50.0, 65.0, 80.0, 95.0}) line(kLeft, y, kRight, y);

  // The texts.
  dc->SelectObject(&textPen);
  dc->TextOut(pX(43), pY(9), "のり面工係数 fa");
  for (int i = 0; i <= 3; ++i) dc->TextOut(pX(15 + 25 * i), pY(18), Format("%3.0f", std::pow(10.0, i)));
  for (int i = 0; i <= 5; ++i) dc->TextOut(pX(11), pY(22.7 + 15 * i), Format("%.1f", 0.2 * i));
  std::vector<CString> title = Characters("のり面工低減係数μ");
  for (size_t i = 0; i < title.size(); ++i) dc->TextOut(pX(5), pY(91 - 7.7 * static_cast<double>(i)), title[i]);

  // The design line.
  dc->SelectObject(&designPen);
  line(kLeft + 25 * 0.401 / 0.45503, kTop, kRight, kDesignYAt1000);

  // The ticks of both axes.
  dc->SelectObject(&gridPen);
  for (int c = 0; c <= 2; ++c) {
    for (int i = 1; i <= 9; ++i) {
      double x = kLeft + 25 * (c + std::log10(static_cast<double>(i)));
      line(x, kBottom, x, 23);
    }
  }
  for (int i = 0; i <= 20; ++i) {
    double y = kBottom + (75 * i) / 20;
    line(kLeft, y, 20, y);
  }

  // A marker a row, inside the chart.
  if (m_bArrays) {
    dc->SelectObject(&markerPen);
    dc->SelectObject(&markerBrush);
    for (long i = 0; i < rows; ++i) {
      double fa = m_fa[static_cast<size_t>(i)];
      if (fa == NO_VALUE || fa == 0) continue;
      double x = XOfFa(fa), y = YOfMu(m_mu[static_cast<size_t>(i)]);
      if (!(x >= 2 && x <= 98 && y >= 2 && y <= 98)) continue;
      CRect marker = Normalized(pP(x + 2, y + 2), pP(x - 2, y - 2));
      dc->Ellipse(&marker);
    }
  }

  dc->SelectObject(oldPen);
  dc->SelectObject(oldFont);
  dc->SelectObject(oldBrush);
}

// The sheet annotations of the CAD export: title, stage-3 result table, soil
// table with the stratum names, datum-level marks, scale marks and paper frame.
#include <algorithm>
#include <cmath>

#include "app/exchange/cad_export_dlg.h"
#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/ground_line.h"
#include "core/section/soil_props.h"
#include "core/section/stratum_poly.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "platform/core/format.h"

namespace {

// Ends each text as a figure of its own before the caller places the next, and passes h for both
// size arguments.
void CadSheetText(CZ_Dv5Gen6& cad, const CString& t, double x, double y, double h, short justify) {
  cad.Text(t, x, y, h, h, 0, 0, justify);
  cad.EndFigure();
}

// NO_VALUE becomes an empty string, so a missing soil constant leaves its cell blank instead of
// printing the marker number.
CString CadValueText(double v, const char* format) { return v == NO_VALUE ? CString() : Format(format, v); }

// The soil table's columns: width, the header's three lines, justification.
struct DosituColumn {
  // The eight widths add up to 23, the figure DrawDositu subtracts to place the table at the right
  // edge; a changed width needs that number changed too.
  double width;
  const char* line1;
  const char* line2;
  const char* line3;
  // Also selects the x anchor in DrawDositu: 6 takes the column centre, 0 the left border plus
  // 0.2, and the remaining value 2 the right border minus 0.2.
  short justify;
};
// The last two columns leave their first header line empty because DrawDositu writes one shared
// heading across both.
constexpr DosituColumn kDosituColumns[8] = {
    {2.0, "No.", "", "", 6},           {5.5, "土質名", "", "", 0},
    {2.5, "湿潤重量", "γt", "(kN/m3)", 2}, {2.5, "飽和重量", "γsat", "(kN/m3)", 2},
    {2.5, "粘着力", "C", "(kN/m2)", 2},    {3.0, "内部摩擦角", "φ", "(°)", 2},
    {2.5, "", "地盤種類", "", 6},        {2.5, "", "τp", "(N/mm2)", 2},
};

}  // namespace

void CDv5ExportDlg::DrawTitle() {
  // Copies the dialog controls into the members, so m_strTitle holds what is in the edit field
  // now.
  UpdateData(TRUE);
  const Sheet s = GetSheet();
  m_cad.SetLayer(17);
  m_cad.SetLineStyle(-1);
  // s.cy + s.hh is the upper edge of the frame DrawPaper draws; the title hangs 2 units below it,
  // centred on the sheet.
  m_cad.Text(m_strTitle, s.cx, s.cy + s.hh - 2.0, 20 * s.f, 20 * s.f, 0, 0, 6);
  m_cad.EndFigure();
}

// Draws a table of three rows: required force, safety factor before and safety factor after
// reinforcement. It needs stage 3, the governing slip, a pattern and the stage-3 engine; if one is
// missing nothing is drawn, though layer 18 is already selected.
void CDv5ExportDlg::DrawResultList() {
  UpdateData(TRUE);
  m_cad.SetLayer(18);
  m_cad.SetLineStyle(-1);
  if (m_nStage != 3) return;
  CCase* c = m_pCase;
  const int method3 = c->GetKohoType() == 3;
  CSpSuberi* slip = c->GetSuberiST3(method3 ? 4 : 3);
  if (!slip) return;
  // Condition index for the getters below: 0 normal, 2 temporary; the earthquake values are read
  // with index 1.
  const int cond = c->IsKasetu() ? 2 : 0;
  const bool quake = c->IsQuake() != 0;
  // Starting values for the search over the registered slips: the smallest Fs and the largest Pr
  // win independently. Slips with Fs 1.05 and 0.98 and Pr 150 and 120 give 0.98 and 150, taken
  // from two different slips.
  double fs = 9.999, pr = 0, fsQ = 9.999, prQ = 0;
  if (c->IsRepeatCase()) {
    for (int k = 0; k < 3; ++k) {
      if (!c->GetSuberiST1(k)) continue;
      fs = std::min(fs, c->GetRegFs(cond, k));
      pr = std::max(pr, c->GetRegPr(cond, k));
      if (quake) {
        fsQ = std::min(fsQ, c->GetRegFs(1, k));
        prQ = std::max(prQ, c->GetRegPr(1, k));
      }
    }
  } else {
    fs = c->GetSiteiFs(cond);
    pr = c->GetSiteiPr(cond);
    if (quake) fsQ = c->GetSiteiFs(1), prQ = c->GetSiteiPr(1);
  }
  CHokyoPattern* pattern = c->GetHkPattern(3);
  CRepEngine* engine = c->GetStg3RepEng();
  if (!pattern || !engine) return;
  const int a = method3 ? 4 : 3;
  int b = method3 ? 5 : 3;
  CRepPointHokyo point;
  engine->KeisanSinglePoint(&point, c->GetSuberiST3(a), c, pattern, 3, a);
  const double fa = point.GetFsAfter(cond);
  double faQ = 0;
  if (quake) {
    // Without an earthquake slip of its own, the earthquake check runs on the slip already used
    // for the normal one.
    if (!c->GetSuberiST3(b)) b = a;
    CRepPointHokyo second;
    engine->KeisanSinglePoint(&second, c->GetSuberiST3(b), c, pattern, 3, b);
    faQ = second.GetFsAfter(1);
  }
  const Sheet s = GetSheet();
  // e is half the width of the value column. With earthquake values the cell holds two numbers, so
  // the column grows from 4 to 8 units, and the text centre s.cx + e and right border s.cx + 2 * e
  // follow.
  const double e = quake ? 4.0 : 2.0, h = 5 * s.f;
  const CString prText = quake ? Format("%.1f(%.1f)kN/m", pr, prQ) : Format("%.1fkN/m", pr);
  const CString fsText = quake ? Format("%.3f(%.3f)", fs, fsQ) : Format("%.3f", fs);
  const CString faText = quake ? Format("%.3f(%.3f)", fa, faQ) : Format("%.3f", fa);
  const struct {
    const char* label;
    CString value;
  } rows[3] = {{"必要抑止力(kN/m)", "Pr＝" + prText}, {"補強前安全率", "Fs＝" + fsText}, {"補強後安全率", "Fs＝" + faText}};
  for (int i = 0; i < 3; ++i) {
    // The rules lie at s.top - 4 - i, so each text sits 0.3 under the upper rule of its row.
    const double y = s.top - 4.3 - i;
    CadSheetText(m_cad, rows[i].label, s.cx - 2, y, h, 6);
    CadSheetText(m_cad, rows[i].value, s.cx + e, y, h, 6);
  }
  const double xs[3] = {s.cx - 4, s.cx, s.cx + 2 * e};
  for (int i = 0; i < 4; ++i) {
    CadLine(s.cx - 4, s.top - 4 - i, s.cx + 2 * e, s.top - 4 - i);
    if (i < 3) CadLine(xs[i], s.top - 4, xs[i], s.top - 7);
  }
}

// Draws the soil table first and then the stratum names inside the section. An empty stratum array
// ends the method before either.
void CDv5ExportDlg::DrawDositu() {
  UpdateData(TRUE);
  CShapeArray* strata = m_pCase->GetTisoPolyArray();
  if (!strata || strata->GetSize() == 0) return;
  m_cad.SetLayer(19);
  m_cad.SetLineStyle(-1);
  const Sheet s = GetSheet();
  const int n = strata->GetSize();
  // Either way the table keeps 2 units from the paper edge: on the right, x0 + 23 comes to s.cx +
  // s.hw - 2.
  const double x0 = m_nSoilSide == 0 ? s.cx - s.hw + 2 : s.cx + s.hw - 2 - 23;
  const double Y = s.top - 5.5, h = 5 * s.f;
  CadSheetText(m_cad, "土質定数", x0 + 12, s.top - 4.3, 7 * s.f, 6);
  double starts[9];
  starts[0] = x0;
  // Running sum of the widths: the borders lie at x0 plus 0, 2, 7.5, 10, 12.5, 15, 18, 20.5 and
  // 23, and starts[8] is the right edge.
  for (int k = 0; k < 8; ++k) starts[k + 1] = starts[k] + kDosituColumns[k].width;
  const auto centre = [&](int k) { return (starts[k] + starts[k + 1]) / 2; };
  for (int k = 0; k < 8; ++k) {
    const DosituColumn& col = kDosituColumns[k];
    const char* lines[3] = {col.line1, col.line2, col.line3};
    for (int l = 0; l < 3; ++l)
      if (*lines[l]) CadSheetText(m_cad, lines[l], centre(k), Y - 0.3 - l, h, 6);
    // The shared heading is centred on the border between the last two columns.
    if (k == 6) CadSheetText(m_cad, "極限周面摩擦抵抗", starts[7], Y - 0.3, h, 6);
  }
  for (int i = 0; i < n; ++i) {
    auto* poly = dynamic_cast<CSpTisoPoly*>(strata->GetAt(i));
    // A shape that is no stratum polygon, or has no properties, still gets its numbered row with
    // the other cells blank, so the numbers keep matching the array positions.
    const CTisoProp* p = poly ? poly->GetPropPtr() : nullptr;
    const double y = Y - 3.3 - i;
    const CString cells[8] = {Format("%d", i + 1),
                              p ? p->m_name : CString(),
                              p ? CadValueText(p->m_gammaT, "%.2f") : CString(),
                              p ? CadValueText(p->m_gammaSat, "%.2f") : CString(),
                              p ? CadValueText(p->m_c, "%.2f") : CString(),
                              p ? CadValueText(p->m_phi, "%.4f") : CString(),
                              p ? p->m_tauPTable.GetTibanNameStr() : CString(),
                              p ? CadValueText(p->m_tauP, "%.3f") : CString()};
    for (int k = 0; k < 8; ++k) {
      const short j = kDosituColumns[k].justify;
      const double x = j == 6 ? centre(k) : j == 0 ? starts[k] + 0.2 : starts[k + 1] - 0.2;
      CadSheetText(m_cad, cells[k], x, y, h, j);
    }
  }
  // Three header lines and n soil rows, each one unit high.
  const double bottom = Y - (n + 3);
  CadLine(x0, Y, x0, bottom);
  // The border between the last two columns starts one unit lower, so that it does not cut through
  // their shared heading; the short rule at Y - 1 closes that heading from below.
  for (int k = 0; k < 8; ++k) CadLine(starts[k + 1], k == 6 ? Y - 1 : Y, starts[k + 1], bottom);
  CadLine(x0, Y, starts[8], Y);
  CadLine(x0, Y - 3, starts[8], Y - 3);
  CadLine(starts[6], Y - 1, starts[8], Y - 1);
  for (int i = 0; i < n; ++i) CadLine(x0, Y - 4 - i, starts[8], Y - 4 - i);
  // The stratum names in the section, by the rule of the polygon layer.
  for (int kind : {0, 1}) {
    CShapeArray* a = m_pCase->GetSpArray(kind);
    if (!a) break;
    // In stages 1 to 3, and while the stage-4 dialog is shown, the names come from array 1 alone;
    // otherwise both arrays are labelled.
    if (kind == 0 && ((m_nStage >= 1 && m_nStage <= 3) || Stage4DlgShown())) continue;
    for (int i = 0; i < a->GetSize(); ++i) {
      auto* t = dynamic_cast<CSpTikei*>(a->GetAt(i));
      CShapeArray* polys = t ? t->GetPolyArray() : nullptr;
      for (int k = 0; polys && k < polys->GetSize(); ++k) {
        auto* poly = dynamic_cast<CSpTisoPoly*>(polys->GetAt(k));
        if (!poly) continue;
        const CDPoint at = poly->GetInnerPoint();
        m_cad.Text(poly->GetPropString(0), at.x, at.y, h, h, 0, 0, 22);
        m_cad.EndFigure();
      }
    }
  }
}

void CDv5ExportDlg::DrawDLLine() {
  // Read straight from the control, so no UpdateData is needed here. An empty level leaves the
  // drawing and the current layer untouched.
  const double dl = Item<CZ_Edit>(IDC_DL)->GetValue();
  if (dl == NO_VALUE) return;
  const Sheet s = GetSheet();
  m_cad.SetLayer(20);
  m_cad.SetLineStyle(-1);
  const CString text = Format("DL＝%.2f", dl);
  // A mark of 4 units runs inward from each side of the frame, with the same text over the middle
  // of both.
  CadLine(s.L, dl, s.L + 4, dl);
  CadSheetText(m_cad, text, s.L + 2, dl, 3.5 * s.f, 14);
  CadLine(s.R, dl, s.R - 4, dl);
  CadSheetText(m_cad, text, s.R - 2, dl, 3.5 * s.f, 14);
}

void CDv5ExportDlg::DrawGreid() {
  const Sheet s = GetSheet();
  m_cad.SetLayer(21);
  m_cad.SetLineStyle(-1);
  m_cad.BeginLine();
  m_cad.AddPoint(s.L, s.T);
  m_cad.AddPoint(s.L, s.B);
  m_cad.AddPoint(s.R, s.B);
  m_cad.EndFigure();
  const double lx = m_pCase->GetLabelPitchX(), ly = m_pCase->GetLabelPitchY();
  // The label pitch decides just the number of decimals, for both axes together: a pitch of 2.5 in
  // either direction gives "%.1f". The ticks themselves stay 10 apart.
  const char* format = (lx != RoundValue(lx, 0) || ly != RoundValue(ly, 0)) ? "%.1f" : "%.0f";
  double x = RoundAnyValue(s.L, 10);
  // Rounding may land left of the frame, as 10 would for s.L = 12; one more step puts the first
  // tick at 20, inside.
  if (x < s.L) x += 10;
  for (; x <= s.R; x += 10) {
    CadLine(x, s.B, x, s.B - 3);
    // The angle is π/2, which turns the labels of the x axis by a quarter; those of the y axis
    // stay level.
    m_cad.Text(Format(format, x), x, s.B - 3.5, 3.5, 3.5, 0, 1.5707963267948966, 18);
    m_cad.EndFigure();
  }
  double y = RoundAnyValue(s.B, 10);
  if (y < s.B) y += 10;
  for (; y <= s.T; y += 10) {
    CadLine(s.L, y, s.L - 3, y);
    CadSheetText(m_cad, Format(format, y), s.L - 3.5, y, 3.5, 18);
  }
}

void CDv5ExportDlg::DrawPaper() {
  const Sheet s = GetSheet();
  m_cad.SetLayer(22);
  m_cad.SetLineStyle(-1);
  m_cad.BeginLine();
  m_cad.AddPoint(s.cx + s.hw, s.cy + s.hh);
  m_cad.AddPoint(s.cx - s.hw, s.cy + s.hh);
  m_cad.AddPoint(s.cx - s.hw, s.cy - s.hh);
  m_cad.AddPoint(s.cx + s.hw, s.cy - s.hh);
  // Repeats the first corner to close the outline.
  m_cad.AddPoint(s.cx + s.hw, s.cy + s.hh);
  m_cad.EndFigure();
}

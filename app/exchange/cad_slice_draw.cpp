// The slice layers of the CAD export: the slices of the slip surface that
// governs the stage with their numbers, and the values of each slice as the
// view's slice-information flags ask for them.
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/exchange/cad_export_dlg.h"
#include "core/case/case.h"
#include "core/geometry/arc.h"
#include "core/geometry/unit_filter.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/slice.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/format.h"

// Picks the slip for the current stage, or null when there is none to show. owned tells the caller
// who deletes it: it is true just for the stage-4 slip, which is converted for this call, while
// the others belong to the case.
CSpSuberi* CDv5ExportDlg::SliceSuberi(bool& owned) {
  owned = false;
  CCase* c = m_pCase;
  switch (m_nStage) {
    case 0:
      // A repeat case has no single designated slip at this stage, so no slices are drawn.
      return c->IsRepeatCase() ? nullptr : dynamic_cast<CSpSuberi*>(c->GetShape(3, 0));
    case 1:
    case 2:
      if (!c->IsRepeatCase()) return dynamic_cast<CSpSuberi*>(c->GetShape(3, 0));
      // The first registered slip in index order is taken, without comparing safety factors.
      for (int k = 0; k < 3; ++k)
        if (CSpSuberi* s = c->GetSuberiST1(k)) return s;
      return nullptr;
    case 3:
      // For method 3, slip 4 has priority and slip 5 stands in when it is missing.
      if (c->GetKohoType() == 3) return c->GetSuberiST3(4) ? c->GetSuberiST3(4) : c->GetSuberiST3(5);
      return c->GetSuberiST3(3);
    case 4: {
      if (!Stage4DlgShown()) return nullptr;
      CStg4DanInfo* dan = c->GetStg4EnginePtr()->GetSelDanInfoPtr();
      auto* w = dan ? dynamic_cast<CSpSuberiWork*>(dan->MinSlip) : nullptr;
      if (!w) return nullptr;
      owned = true;
      return w->TransSpSlide(static_cast<UINT>(-1));
    }
    default:
      return nullptr;
  }
}

// Builds the slices of the chosen slip and selects the layer. On false both the list and the layer
// are left as they were, and the callers stop.
bool CDv5ExportDlg::MakeSliceList(CSliceList& list, short layer) {
  bool owned = false;
  CSpSuberi* raw = SliceSuberi(owned);
  // Holds the pointer just when it is owned; a slip of the case must not be deleted here.
  std::unique_ptr<CSpSuberi> keep(owned ? raw : nullptr);
  if (!raw) return false;
  m_cad.SetLayer(layer);
  m_cad.SetLineStyle(-1);
  list.CreateSlice(m_pCase, nullptr, nullptr, raw);
  return true;
}

void CDv5ExportDlg::DrawSlice() {
  CSliceList list;
  if (!MakeSliceList(list, 15)) return;
  const int first = list.GetRangeFirst(), last = list.GetRangeLast();
  const double s = 2.5 * TextFactor();
  const int n = list.GetSize();
  for (int r = 0; r < n; ++r) {
    CSlice* sl = list.GetSlicePtr(r);
    if (!sl) continue;
    // Slices first to last are shown as one: those after first up to last get no left edge and no
    // number. With first = 2 and last = 4, edges are drawn at r = 0, 1, 2 and 5 onward.
    if (r <= first || r > last) CadLine(sl->GetLeftX(), sl->GetLeftTopY(), sl->GetLeftX(), sl->GetLeftBottomY());
    // Each slice draws its left edge, so the right end of the section needs this extra line.
    if (r == n - 1) CadLine(sl->GetRightX(), sl->GetRightTopY(), sl->GetRightX(), sl->GetRightBottomY());
    // Numbering closes the gap left by the joined slices: with first = 2 and last = 4, r = 2 gets
    // 3, r = 3 and 4 stay blank, and r = 5 gets 5 + 2 - 4 + 1 = 4.
    const CString number = r <= first ? Format("%d", r + 1) : r > last ? Format("%d", r + first - last + 1) : CString();
    m_cad.Text(number, (sl->GetLeftX() + sl->GetRightX()) / 2, (sl->GetLeftTopY() + sl->GetRightTopY()) / 2, s, s, 0,
               0, 14);
    m_cad.EndFigure();
  }
}

namespace {

bool CadAnyDetail(const SHOWINFO& i) {
  return i.Area || i.Gamma || i.Weight || i.Theta || i.C || i.Fai || i.Centroid || i.Length || i.U || i.XY;
}

}  // namespace

// Writes values at two places per slice: those of each soil part under the part's centroid, then
// those of the whole slice in a block beside its base. With no flag set it returns before building
// slices.
void CDv5ExportDlg::DrawSliceInfo() {
  const SHOWINFO& info = m_showInfo;
  if (!CadAnyDetail(info)) return;
  CSliceList list;
  if (!MakeSliceList(list, 16)) return;
  const bool ru = list.IsRightUpper();
  const double s = 2.5 * TextFactor();
  const int n = list.GetSize();
  const auto text = [&](const CString& t, double x, double y) {
    m_cad.Text(t, x, y, s, s, 0, 0, 0);
    m_cad.EndFigure();
  };
  for (int r = 0; r < n; ++r) {
    CSlice* sl = list.GetSlicePtr(r);
    if (!sl) continue;
    // The label block and its leader change the line style, so each slice starts by setting it
    // back.
    m_cad.SetLineStyle(-1);
    CDPoint p0;
    if (sl->m_pArc) {
      p0 = sl->m_pArc->GetMid(0.25);
    } else {
      // A quarter of the way along the base, where the leader starts: a base from (10, 4) to (14,
      // 2) gives (11, 3.5).
      p0 = CDPoint(sl->GetLeftX() + 0.25 * (sl->GetRightX() - sl->GetLeftX()),
                   sl->GetLeftBottomY() + 0.25 * (sl->GetRightBottomY() - sl->GetLeftBottomY()));
    }
    const CDPoint g = sl->TotalJuushin(m_pCase, 0);
    // Vertical offsets of the next text line, each stepping down by 0.25: u below a part's
    // centroid, t within the block beside the base.
    double u = 0, t = 0;
    const int parts = sl->GetTisoCount();
    for (int k = 0; k < parts; ++k) {
      if (info.XY) {
        text(Format("X%.3lf", sl->GetLeftX()), sl->GetLeftX(), sl->GetLeftY(k));
        text(Format("Y%.3lf", sl->GetLeftY(k)), sl->GetLeftX(), sl->GetLeftY(k) - 0.25);
        if (r == n - 1) {
          text(Format("X%.3lf", sl->GetRightX()), sl->GetRightX(), sl->GetRightY(k));
          text(Format("Y%.3lf", sl->GetRightY(k)), sl->GetRightX(), sl->GetRightY(k) - 0.25);
        }
      }
      if (!sl->m_pArc && k == parts - 1) break;  // a straight base: the last part gets coordinates only
      const CDPoint c = sl->Juushin(k);
      u = 0;
      // A part whose centroid nearly coincides with that of the whole slice starts its lines
      // lower, by 0.375 if it lies above and 0.25 if not, clear of the centroid mark.
      if (std::hypot(c.x - g.x, c.y - g.y) < 0.25) u = c.y > g.y ? -0.375 : -0.25;
      if (info.Centroid) {
        m_cad.Circle(c.x, c.y, 0.05);
        m_cad.EndFigure();
      }
      if (info.Area) {
        text(Format("A %.2lf", sl->GetArea(k)), c.x, c.y + u);
        u -= 0.25;
      }
      if (info.Gamma) {
        const double gm = sl->GetGamma(m_pCase, k, 0);
        text(gm == NO_VALUE ? CString("γ?") : Format("γ%.2lf", gm), c.x, c.y + u);
        u -= 0.25;
      }
      if (info.Weight) {
        const double w = sl->GetWeight(m_pCase, k);
        text(w == NO_VALUE ? CString("W ?") : Format("W %.2lf", w), c.x, c.y + u);
        u -= 0.25;
      }
    }
    if (info.Centroid) {
      m_cad.Circle(g.x, g.y, 0.1);
      m_cad.EndFigure();
      text(Format("Y %.3lf", g.y), g.x, g.y - 0.1);
    }
    m_cad.SetLineStyle(m_lineStyles[6]);
    const double shift = std::trunc(0.5 * std::fabs(u));
    // The block is 1.5 wide and stands on the right of the base point if the slope rises to the
    // right, otherwise on the left; there the 1.5 is subtracted so that its near end is 0.25 from
    // the point.
    const double bx = ru ? p0.x + 0.25 + shift : p0.x - 0.25 - shift - 1.5;
    const double by = p0.y + u;
    const auto side = [&](const CString& str) {
      text(str, bx, by + t);
      t -= 0.25;
    };
    double c = NO_VALUE, fai = NO_VALUE;
    if (list.GetCF(r, &c, &fai)) {
      // Stored in the slice even when neither value is to be shown.
      sl->m_C = c;
      sl->m_Fai = fai;
      if (info.C) side(c == NO_VALUE ? CString("Ｃ?") : Format("Ｃ%.3lf", c));
      if (info.Fai) side(fai == NO_VALUE ? CString("φ?") : Format("φ%.3lf", fai));
    }
    double a = sl->GetBottomAngle(g.x);
    // Turns the sign for the opposite slope direction. The cosine used for the pore pressure below
    // is the same for either sign.
    if (!ru) a = -a;
    if (info.Theta) side(Format("α%.3lf", a * 180 / 3.1415926536));
    if (info.Length) side(Format("L %.3lf", sl->GetLength()));
    if (info.U) {
      double pore = sl->GetU(m_pCase);
      // In this mode the pore pressure is capped at the weight times the cosine of the base angle:
      // weight 100 at 60° caps a value of 62 at 50.
      if (CCase::IsNU0() == 1)
        pore = std::min(pore, CUnitFilter::RoundUnit(std::cos(a) * sl->GetWeight(m_pCase, -1), 24));
      side(Format("U%.3lf", pore));
    }
    // Drawn last because t must have its final value: the leader runs from the base to a rule
    // under the lowest line of the block. No line in the block means no leader.
    if (t != 0 && u != 0) {
      m_cad.SetLineStyle(3);
      m_cad.BeginLine();
      m_cad.AddPoint(p0.x, p0.y);
      // The near end of the rule comes first, so the leader does not cross the text.
      if (ru) {
        m_cad.AddPoint(bx, by + t);
        m_cad.AddPoint(bx + 1.5, by + t);
      } else {
        m_cad.AddPoint(bx + 1.5, by + t);
        m_cad.AddPoint(bx, by + t);
      }
      m_cad.EndFigure();
    }
  }
}

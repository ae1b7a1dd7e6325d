// The figure adapters of the Word report: each draws one named figure with
// the program's own drawing of the case, its search results, slices,
// arrangements and graphs, choosing the stage, the load set, the isoline
// model and the registered arcs shown, and puts back every display setting
// it changed (the load set goes back to the case's own choice, -1).
#include <memory>

#include "core/case/case.h"
#include "core/case/draw_figure_object.h"
#include "core/case/graph_c_fai.h"
#include "core/case/show_info.h"
#include "core/case/view_labels.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/ground_line.h"
#include "core/section/water_line.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_value_labels.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stability/search_drawn_area.h"
#include "core/stages/slip_labels.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg3_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/no_value.h"
#include "stage/controller/calc_fa_mu.h"
#include "stage/controller/stage1.h"
#include "stage/controller/stage2.h"
#include "platform/core/held_switch.h"
#include "stage/report/cfai_graph.h"
#include "stage/report/circles_off.h"
#include "stage/report/contour_shown.h"
#include "stage/word/stage_print_word.h"

namespace {
// Compared with GetKohoType wherever the normal and the earthquake case have slip surfaces of
// their own under this method.
constexpr int kAdapterSerac = 3;  // the SERAC construction method

// The load set of the case while a figure is drawn; -1 (the case's own
// choice) afterwards. -2 leaves the load set alone.
struct AdapterLoadSet {
  // Used without a null test, so the drawing methods return on a missing case before they create
  // the guard.
  CCase* c;
  bool set;
  AdapterLoadSet(CCase* cs, int loads) : c(cs), set(loads != -2) {
    if (set) c->SetDrawKaju(loads);
  }
  ~AdapterLoadSet() {
    // This sets -1 and not the value found at the start. A second guard inside the life of another
    // would therefore end the outer figure's load set too early.
    if (set) c->SetDrawKaju(-1);
  }
  AdapterLoadSet(const AdapterLoadSet&) = delete;
  AdapterLoadSet& operator=(const AdapterLoadSet&) = delete;
};

// The contour of the figure's model shown while a search's figure is drawn
// (SetReContour1, or SetReContour3 for stage 3), and the one shown before
// put back (ContourShown).
class AdapterContour {
 public:
  // The function is called with true to show the figure's contour and with false to put the former
  // one back, and the stage decides which of the two setters is used. It holds the word object by
  // reference, so the guard must not outlive it. With on false the contour is meant to stay as it
  // is.
  AdapterContour(CStagePrintWord& word, bool stage3, int model, bool on = true)
      : m_shown(
            [&word, stage3, model](bool figure) {
              if (stage3)
                word.SetReContour3(figure ? 1 : 0, model);
              else
                word.SetReContour1(figure ? 1 : 0, model);
            },
            on) {}
  // The drawing methods call this as their last step, while the figure's load set and hidden slips
  // are still in force; those are given back afterwards by the destructors, in reverse order of
  // declaration.
  void Restore() { m_shown.Restore(); }

 private:
  ContourShown m_shown;
};

// The scaffolding display, off while an arrangement is drawn.
struct AdapterNoScaffold {
  // Read before the constructor body switches the display off, so it holds the earlier state. The
  // switch belongs to the class and not to one member or case, so leaving it off would affect
  // other drawings too.
  int saved = CHokyozai::IsShowAsiba();
  AdapterNoScaffold() { CHokyozai::SetShowAsiba(0); }
  ~AdapterNoScaffold() { CHokyozai::SetShowAsiba(saved); }
  AdapterNoScaffold(const AdapterNoScaffold&) = delete;
  AdapterNoScaffold& operator=(const AdapterNoScaffold&) = delete;
};

// The case's grid display, off in the slice figures.
struct AdapterNoGrid {
  CCase* c;
  int saved;
  // The earlier style is read from the case before it is set to 0, so the case must not be null
  // here.
  explicit AdapterNoGrid(CCase* cs) : c(cs), saved(cs->GetGridStyle()) { c->SetGridStyle(0); }
  ~AdapterNoGrid() { c->SetGridStyle(saved); }
  AdapterNoGrid(const AdapterNoGrid&) = delete;
  AdapterNoGrid& operator=(const AdapterNoGrid&) = delete;
};

// The registered slips but the one kept (-1: none) hidden while a figure is
// drawn (with hide set), given back however the figure ends.
struct AdapterHiddenSlips {
  CStagePrintWord& word;
  bool hide;
  int keep;
  AdapterHiddenSlips(CStagePrintWord& w, bool h, int k) : word(w), hide(h), keep(k) {
    // The three flags say which of the arcs 0, 1 and 2 stays: keep 1 gives false, true, false, and
    // keep -1 gives three times false. The destructor passes the same flags with 0 in front to
    // undo it.
    if (hide) word.SetBackupABC(1, keep == 0, keep == 1, keep == 2);
  }
  ~AdapterHiddenSlips() {
    if (hide) word.SetBackupABC(0, keep == 0, keep == 1, keep == 2);
  }
  AdapterHiddenSlips(const AdapterHiddenSlips&) = delete;
  AdapterHiddenSlips& operator=(const AdapterHiddenSlips&) = delete;
};

// The slice information of the figures: the slice numbers alone.
SHOWINFO AdapterSliceNumbers() {
  SHOWINFO info;
  info.Show = 1;
  info.Number = 1;
  return info;
}

// A slip surface drawn plain (highlighted: with the wide pen).
void AdapterDrawSlip(CSpSuberi* s, ViewInf* view, int highlighted) {
  // A null slip draws nothing, which lets the callers go through the three registered places
  // without asking which are filled.
  if (s) s->Draw(view, highlighted, -1, -1, 1);
}
}  // namespace

// ---- Families ----

void CStagePrintWord::DrawSpecifSection(ViewInf* view, CRect rect) {
  if (!m_pCase) return;
  SetFigureArea(view, rect);
  AdapterLoadSet loads(m_pCase, m_nModel);
  m_pCase->Draw(view, 1, 1);
  // The slice numbers depend on the print setting of stage 1 and are drawn after the section so
  // that they stand over it.
  if (m_pStage1 && m_pStage1->IsPrnSlice()) {
    SHOWINFO info = AdapterSliceNumbers();
    m_pCase->DrawSliceInfo(view, 1, &info);
  }
}

// Load set and isoline model are separate arguments because they do not always match: the callers
// pass 0 with 0, 1 with 1, but load set 3 with model 0.
void CStagePrintWord::DrawIsolineSection(ViewInf* view, CRect rect, int loadSet, int model) {
  if (!m_pCase) return;
  SetFigureArea(view, rect);
  AdapterLoadSet loads(m_pCase, loadSet);
  AdapterContour contour(*this, false, model);
  m_pCase->Draw(view, 1, 1);
  CStg1Engine* e = m_pCase->GetStg1EnginePtr();
  {
    // EnkoShow is held false only while the engine draws. The block ends the hold before the
    // contour is put back.
    const HeldSwitch<bool> listClosed(e->EnkoShow, false);
    e->Draw(view, 1);
  }
  contour.Restore();
}

// Draws the section and the search with one registered slip left visible, or none with keep -1.
// The model is chosen by the caller, apart from the load set, which is always m_nModel.
void CStagePrintWord::DrawRegisteredArc(ViewInf* view, CRect rect, int keep, int model, bool circlesOff) {
  if (!m_pCase) return;
  SetFigureArea(view, rect);
  AdapterLoadSet loads(m_pCase, m_nModel);
  const AdapterHiddenSlips hidden(*this, true, keep);
  AdapterContour contour(*this, false, model);
  {
    // The block limits the circle switch to the two drawings below, so it is back before the
    // contour is restored. With circlesOff false the circles are meant to stay as set.
    const CirclesOff circles(circlesOff);
    m_pCase->Draw(view, 1, 1);
    m_pCase->GetStg1EnginePtr()->Draw(view, 1);
  }
  contour.Restore();
}

// Hides the three registered slips, since only the grid of the back-analysis and one of its slips
// are to appear over the section.
void CStagePrintWord::DrawRepRevSection(ViewInf* view, CRect rect) {
  if (!m_pCase) return;
  SetFigureArea(view, rect);
  AdapterLoadSet loads(m_pCase, m_nModel);
  const AdapterHiddenSlips hidden(*this, true, -1);
  m_pCase->Draw(view, 1, 1);
  CStg1Engine* e = m_pCase->GetStg1EnginePtr();
  // The grid needs both a repeated search and its back-analysis engine; without either, the
  // section and the selected slip are still drawn.
  if (e->IsRepeatEnko() && m_pCase->GetStg1RepGyakuEng()) m_pCase->GetStg1RepGyakuEng()->DrawGridOnly(view);
  // With GyakuShow set the slip chosen there is drawn, otherwise the one with the lowest safety
  // factor.
  e->DrawGyakuSelect(view, e->GyakuShow ? e->GetGyakuSelectID() : e->GetGyakuMinFsID());
}

void CStagePrintWord::DrawCFaiSpecif(ViewInf* view, CRect rect) {
  if (!m_pCase || !view->m_pDC) return;
  SetFigureArea(view, rect);
  CCFaiRelationGraph graph;
  const int m = m_pCase->GetGyakuNQK();
  // The driver owns the slice list made below, so it has to live until the reverse calculation has
  // used it.
  CCalcDriver driver;
  driver.CreateCalc(m_pCase);
  CSliceList* slices = driver.CreateSliceList(-1);  // the driver keeps it
  graph.m_dC = m_pCase->GetGyakuC(0);
  graph.m_dTanFai = m_pCase->GetGyakuTanFai(0);
  // Both start as NO_VALUE so that the graph finds a defined value when no slices could be made
  // and the calculation is skipped.
  graph.m_dC0 = NO_VALUE;
  graph.m_dTanFai0 = NO_VALUE;
  // Solves for the graph's two end values, c and tan φ, at the safety factor set for the case m;
  // the last argument marks m == 1.
  if (slices) driver.KeisanReverse(slices, &graph.m_dC0, &graph.m_dTanFai0, m_pCase->GetSiteiFs(m), m == 1 ? 1 : 0);
  graph.SetClientArea2(view->m_pDC, rect);
  graph.Paint();
}

void CStagePrintWord::DrawCFaiRepRev(ViewInf* view, CRect rect) {
  if (!m_pCase || !view->m_pDC) return;
  SetFigureArea(view, rect);
  // -9e32 stands for "nothing found yet". The two maxima are sought separately and may come from
  // different points.
  double cMax = -9e32;
  double tanMax = -9e32;
  CPtrArray* serial = m_pCase->GetStg1EnginePtr()->GetGyakuSerial();
  for (int i = 0; serial && i < serial->GetSize(); ++i) {
    // The array holds untyped pointers, so each is first taken as the base class it was stored as,
    // and only then tested for the back-analysis type. Null entries and other kinds of point are
    // skipped.
    auto* p = dynamic_cast<CRepPointGyaku*>(static_cast<CRepPoint*>(serial->GetAt(i)));
    if (!p) continue;
    // Values marked as missing, with either sign, are left out because they would spoil the scale.
    // The first real value is taken whatever it is and later ones only when larger: 5, 3, 8 leaves
    // 5, 5, 8.
    if (p->m_C0 != NO_VALUE && p->m_C0 != -NO_VALUE && !(cMax != -9e32 && cMax >= p->m_C0)) cMax = p->m_C0;
    if (p->m_TanFai0 != NO_VALUE && p->m_TanFai0 != -NO_VALUE && !(tanMax != -9e32 && tanMax >= p->m_TanFai0))
      tanMax = p->m_TanFai0;
  }
  // Without a maximum for both axes there is no scale, so nothing is drawn. This also covers a
  // missing or empty list.
  if (cMax == -9e32 || tanMax == -9e32) return;
  CGraphCFai graph;
  graph.SetClientArea2(view->m_pDC, rect, tanMax, cMax);
  graph.PaintFrame(view->m_pDC);
  graph.PaintData(view->m_pDC, m_pCase);
}

void CStagePrintWord::DrawArrangeSection(ViewInf* view, CRect rect, int loadSet, int margins, bool areas, int code,
                                         bool letters) {
  if (!m_pCase) return;
  // The margins are set before SetFigureArea, so that they are already in the view when the
  // figure's area is laid out.
  view->m_marginX = view->m_marginY = margins;
  SetFigureArea(view, rect);
  AdapterLoadSet loads(m_pCase, loadSet);
  AdapterNoScaffold scaffold;
  m_pCase->Draw(view, 2, 1);
  // The registered slips and their letters belong only to a case with a repeated search; otherwise
  // the figure shows the section, areas and members alone.
  const bool repeat = m_pCase->IsRepeatCase();
  if (repeat) {
    CStg1Engine* e = m_pCase->GetStg1EnginePtr();
    for (int i = 0; i < 3; ++i) AdapterDrawSlip(e->GetEnkoABC(i), view, 0);
  }
  if (areas) m_pCase->GetStg2EnginePtr()->DrawArea(view, false);
  // The code names the arrangement to draw: the stage-0 figures pass 3, those of stage 2 the
  // arrangement chosen in the dialog. Without one the section is drawn with no members.
  if (CHokyoPattern* p = m_pCase->GetHkPattern(code)) p->Draw(view, m_pCase, true, true);
  // The letters last, clear of the members and areas drawn.
  if (repeat && letters) SetRepeatABC(view);
}

void CStagePrintWord::DrawResistanceSection(ViewInf* view, CRect rect, int loadSet, int arc, bool onlyRepeat) {
  if (!m_pCase) return;
  SetFigureArea(view, rect);
  AdapterLoadSet loads(m_pCase, loadSet);
  AdapterNoScaffold scaffold;
  CHokyoPattern* p = m_pCase->GetHkPattern(DialogArrangementCode());
  // Only the figures of arc 0 pass onlyRepeat. In a case without a repeated search they then show
  // the members with no slip and hide nothing, while the figures of arcs 1 and 2 treat their slip
  // as present in either case.
  const bool slip = !onlyRepeat || m_pCase->IsRepeatCase();
  // The other registered slips hidden while the section is drawn too: the
  // labels keep off the lines the figure draws, not off slips it leaves out
  // (the members' numbers found no place among three arcs of which one showed).
  const AdapterHiddenSlips hidden(*this, slip, arc);
  m_pCase->Draw(view, 2, 1);
  if (slip) {
    AdapterDrawSlip(m_pCase->GetStg1EnginePtr()->GetEnkoABC(arc), view, 0);
    // The letter after the members, clear of them.
    if (p) p->Draw(view, m_pCase, true, true);
    SetRepeatABC(view);
  } else if (p) {
    p->Draw(view, m_pCase, true, true);
  }
}

// The callers have tested the case already. Members normally come first, under the search and the
// slip; when the search lists its circles they come last, since the circles would otherwise cover
// them.
void CStagePrintWord::DrawStage3Overlay(ViewInf* view, CSpSuberi* slip, bool mesh) {
  CRepEngine* search = m_pCase->GetStg3RepEng();
  const bool all = search && search->GetRepKey() && search->GetRepKey()->m_bDrawListed;
  const CirclesOff circles;
  CHokyoPattern* p = m_pCase->GetStg3EnginePtr()->GetSelectedHkPattern();
  // Under the search its numbers keep out of the grid and bands.
  if (!all && p && search && mesh) TellSearchDrawnArea(view, search);
  if (!all && p) p->Draw(view, m_pCase, true, true);
  {
    // The search's values over the slip.
    CRepValueGather values(search ? search->GetRepKey() : nullptr);
    if (search && mesh) search->DrawMesh(view);
    if (search && all) search->DrawRepAll(view);
    AdapterDrawSlip(slip, view, 1);
    // Written after mesh, circles and slip so that the values stand over them. The gatherer has to
    // exist before those drawings start, and the block ends it before any members drawn last.
    values.Write(view);
  }
  if (all && p) p->Draw(view, m_pCase, true, true);
}

// The stage-3 counterpart of DrawIsolineSection, with the isolines taken from the stage-3 contour.
// A null slip is allowed: the section and the search still appear.
void CStagePrintWord::DrawStage3Section(ViewInf* view, CRect rect, int loadSet, int model, CSpSuberi* slip,
                                        int margins) {
  if (!m_pCase) return;
  view->m_marginX = view->m_marginY = margins;
  SetFigureArea(view, rect);
  AdapterLoadSet loads(m_pCase, loadSet);
  AdapterContour contour(*this, true, model);
  {
    // The block gives the scaffolding display back before the contour is restored.
    AdapterNoScaffold scaffold;
    m_pCase->Draw(view, 3, 1);
    DrawStage3Overlay(view, slip);
  }
  contour.Restore();
}

// Three arguments have a value that leaves a setting alone: loadSet -2, keep -2 and model -1. A
// keep of -1 is different and hides the three registered slips. The slip is chosen first, sliced,
// used to frame the view, and only then is the section drawn, with the overlay suited to the kind
// of figure.
void CStagePrintWord::DrawSliceFigure(ViewInf* view, CRect rect, int stage, int loadSet, int keep, int model,
                                      bool circlesOff, SliceFigure which, int arc) {
  if (!m_pCase) return;
  AdapterNoGrid grid(m_pCase);
  AdapterLoadSet loads(m_pCase, loadSet);
  const bool hide = keep != -2;
  const AdapterHiddenSlips hidden(*this, hide, keep);
  AdapterContour contour(*this, false, model, model != -1);
  {
    const CirclesOff circles(circlesOff);
    // The slip surface, made anew for the back-analysis.
    std::unique_ptr<CSpSuberi> made;
    // A plain pointer that does not own the slip. Only the back-analysis slip is freed here,
    // through made, which lives until the slices have been drawn.
    CSpSuberi* slip = nullptr;
    switch (which) {
      case SliceFigure::Specified: slip = m_pCase->GetSuberiST1(0); break;
      // These three kinds show the same slip and part only in the second switch, where each gets
      // its own overlay.
      case SliceFigure::Selected:
      case SliceFigure::Stage3Sel:
      case SliceFigure::Stage4: slip = m_pCase->GetSuberiRep(); break;
      case SliceFigure::Arc: slip = m_pCase->GetSuberi(arc); break;
      case SliceFigure::RepRev:
        made.reset(NewRepRevSlip());
        slip = made.get();
        break;
      case SliceFigure::Stage3N: slip = m_pCase->GetSuberi(m_nSuberiN); break;
      case SliceFigure::Stage3Q: slip = m_pCase->GetSuberi(m_nSuberiQ); break;
    }
    // A slip needs two points to enclose slices. Without such a slip the figure stays empty, not
    // even the section is drawn, but the settings are still given back.
    if (slip && slip->GetSize() >= 2) {
      CSliceList list;
      list.CreateSlice(m_pCase, nullptr, nullptr, slip);
      double left = 0, top = 0, right = 0, bottom = 0;
      list.GetRect(&left, &top, &right, &bottom);
      // The view is framed on the slices only if their rectangle has a real width and height, with
      // top above bottom in section coordinates. Otherwise the bounds already in the view stay.
      // This must come before SetFigureArea, which works from the view.
      if (right > left && top > bottom) {
        view->m_left = left;
        view->m_top = top;
        view->m_right = right;
        view->m_bottom = bottom;
      }
      SetFigureArea(view, rect);
      // The slip is drawn over the section: the strata names keep off it.
      AddViewLabelLine(view->m_pDC, SlipOutline(view, slip), 1);
      m_pCase->Draw(view, stage, 1);
      switch (which) {
        case SliceFigure::RepRev: AdapterDrawSlip(slip, view, 1); break;
        case SliceFigure::Stage3N:
        case SliceFigure::Stage3Q:
        // The mesh is switched off here, since the figure is framed on the slices and a search
        // grid would be cut off at its edges.
        case SliceFigure::Stage3Sel: DrawStage3Overlay(view, slip, false); break;
        case SliceFigure::Stage4:
          m_pCase->GetStg4EnginePtr()->Draw(view, false, false);
          AdapterDrawSlip(slip, view, 0);
          break;
        default: {
          // The registered slips with their letters; the search's grid and
          // values belong to the section figure (framed on the slices, they
          // stood cut along the frame and over the slice numbers).
          CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
          // Reached by the specified, selected and registered slips. The slips hidden above are
          // still hidden, so a figure of one arc does not show the other two.
          if (stg1->IsRepeat()) stg1->DrawEnkoABC(view, -1, true);
          break;
        }
      }
      // Drawn last so that the numbers stay readable over section and slip. Unlike in
      // DrawSpecifSection, they do not depend on the print setting of stage 1.
      SHOWINFO info = AdapterSliceNumbers();
      list.Draw(view, &info);
    }
  }
  contour.Restore();
}

// Kind 1 is the earthquake graph; the normal one passes 0, or 2 when m_bKasetu is set. The last
// index is one of the three arcs in stage 2, but the number of the slip in stage 3. Without an
// arrangement nothing is plotted.
void CStagePrintWord::DrawResistanceGraph(ViewInf* view, CRect rect, int stage, int kind, int arc) {
  if (!m_pCase || !view->m_pDC) return;
  SetFigureArea(view, rect);
  CHokyoPattern* p = m_pCase->GetHkPattern(stage == 2 ? 2 : 3);
  if (!p) return;
  CDrawFigureObject plot;
  plot.m_rect = rect;
  plot.m_pDC = view->m_pDC;
  // The graph's area is worked out with the same case, kind and arc as the drawing that follows;
  // if they differed, the curve would not fit its axes.
  p->SetTpaGraphArea(&plot, m_pCase, kind, arc);
  p->DrawTpaGraph(&plot, m_pCase, kind, arc, 1);
}

// Other methods use surface 3 for both cases. SERAC has 4 for the normal case and 5 for the
// earthquake, falling back to 4 when 5 is missing. The result can be null.
CSpSuberi* CStagePrintWord::Stage3Slip(bool quake) const {
  if (!m_pCase) return nullptr;
  if (m_pCase->GetKohoType() != kAdapterSerac) return m_pCase->GetSuberiST3(3);
  if (!quake) return m_pCase->GetSuberiST3(4);
  CSpSuberi* s = m_pCase->GetSuberiST3(5);
  return s ? s : m_pCase->GetSuberiST3(4);
}

// ---- Stage 0 ----

void CStagePrintWord::DrawStage0DanmenFlow(ViewInf* view, CRect rect) {
  if (!m_pCase) return;
  // The existence of a stage-3 slip decides whether the flow figure shows the stage-3 design or
  // the arrangement of stage 2.
  if (Stage3Slip(false)) {
    DrawStage0DanmenFlowSubSt3(view, rect);
  } else {
    DrawStage0DanmenFlowSubSt2(view, rect);
  }
}
void CStagePrintWord::DrawStage0DanmenFlowSubSt2(ViewInf* view, CRect rect) {
  DrawArrangeSection(view, rect, m_nModel, 20, true, 3, true);
}
void CStagePrintWord::DrawStage0DanmenFlowSubSt3(ViewInf* view, CRect rect) {
  // Only load set 1 takes the earthquake isolines: m_nModel 3 draws load set 3 with model 0.
  DrawStage3Section(view, rect, m_nModel, m_nModel == 1 ? 1 : 0, Stage3Slip(false), 20);
}
void CStagePrintWord::DrawStage0DanmenSoil(ViewInf* view, CRect rect) { DrawPlainSection(view, rect); }
void CStagePrintWord::DrawStage0DanmenSpecif(ViewInf* view, CRect rect) { DrawSpecifSection(view, rect); }
void CStagePrintWord::DrawStage0DanmenRepeatN(ViewInf* view, CRect rect) { DrawIsolineSection(view, rect, 0, 0); }
void CStagePrintWord::DrawStage0DanmenRepeatQ(ViewInf* view, CRect rect) { DrawIsolineSection(view, rect, 1, 1); }
void CStagePrintWord::DrawStage0DanmenRepeatK(ViewInf* view, CRect rect) { DrawIsolineSection(view, rect, 3, 0); }
void CStagePrintWord::DrawStage0DiagramSpecifCfai(ViewInf* view, CRect rect) { DrawCFaiSpecif(view, rect); }
void CStagePrintWord::DrawStage0DanmenArea(ViewInf* view, CRect rect) {
  if (!m_pCase) return;
  SetFigureArea(view, rect);
  // The load set is fixed at 3 here, whatever m_nModel says, and the areas are drawn without any
  // members.
  AdapterLoadSet loads(m_pCase, 3);
  m_pCase->Draw(view, 2, 1);
  m_pCase->GetStg2EnginePtr()->DrawArea(view, true);
}
void CStagePrintWord::DrawStage0DanmenResultN(ViewInf* view, CRect rect) {
  // The result figures differ from the arrangement figure only in their fixed load set and in
  // leaving out the areas.
  DrawArrangeSection(view, rect, 0, 50, false, 3, true);
}
void CStagePrintWord::DrawStage0DanmenResultQ(ViewInf* view, CRect rect) {
  DrawArrangeSection(view, rect, 1, 50, false, 3, true);
}
void CStagePrintWord::DrawStage0DanmenResultK(ViewInf* view, CRect rect) {
  DrawArrangeSection(view, rect, 3, 50, false, 3, true);
}
void CStagePrintWord::DrawStage0DanmenArrange(ViewInf* view, CRect rect) {
  DrawArrangeSection(view, rect, m_nModel, 50, true, 3, true);
}
void CStagePrintWord::DrawStage0DanmenResultSt3N(ViewInf* view, CRect rect) {
  DrawStage3Section(view, rect, 0, 0, Stage3Slip(false), 50);
}
void CStagePrintWord::DrawStage0DanmenResultSt3Q(ViewInf* view, CRect rect) {
  DrawStage3Section(view, rect, 1, 1, Stage3Slip(true), 50);
}
void CStagePrintWord::DrawStage0DanmenResultSt3K(ViewInf* view, CRect rect) {
  DrawStage3Section(view, rect, 3, 2, Stage3Slip(false), 50);
}

// ---- Stage 1 ----

namespace {
// The isoline model of a registered arc's figure: earthquake for model 1;
// SERAC ties arc A to the normal case and arc B to the earthquake case.
int AdapterArcModel(CCase* c, int model, int arc) {
  // The null test is needed because this runs while the arguments are being made, before the
  // drawing method checks the case. Under SERAC arc 0 gives model 0 even when the model passed is
  // 1, while arc 2 follows that model.
  if (c && c->GetKohoType() == kAdapterSerac) {
    if (arc == 0) return 0;
    if (arc == 1) return 1;
  }
  return model == 1 ? 1 : 0;
}
}  // namespace

void CStagePrintWord::DrawStage1DanmenCoord(ViewInf* view, CRect rect) { DrawPlainSection(view, rect); }
void CStagePrintWord::DrawStage1DanmenSoil(ViewInf* view, CRect rect) { DrawPlainSection(view, rect); }
void CStagePrintWord::DrawStage1DanmenSpecif(ViewInf* view, CRect rect) { DrawSpecifSection(view, rect); }
void CStagePrintWord::DrawStage1DanmenArcSel(ViewInf* view, CRect rect) {
  // Keep -1 hides the three registered slips, and the search's circles are off as well, so that
  // the selected slip is not lost among them.
  DrawRegisteredArc(view, rect, -1, m_nModel == 1 ? 1 : 0, true);
}
void CStagePrintWord::DrawStage1DanmenArcA(ViewInf* view, CRect rect) {
  DrawRegisteredArc(view, rect, 0, AdapterArcModel(m_pCase, m_nModel, 0), false);
}
void CStagePrintWord::DrawStage1DanmenArcB(ViewInf* view, CRect rect) {
  DrawRegisteredArc(view, rect, 1, AdapterArcModel(m_pCase, m_nModel, 1), false);
}
void CStagePrintWord::DrawStage1DanmenArcC(ViewInf* view, CRect rect) {
  DrawRegisteredArc(view, rect, 2, AdapterArcModel(m_pCase, m_nModel, 2), false);
}
void CStagePrintWord::DrawStage1DanmenRepRev(ViewInf* view, CRect rect) { DrawRepRevSection(view, rect); }
void CStagePrintWord::DrawStage1DiagramSpecifCFai(ViewInf* view, CRect rect) { DrawCFaiSpecif(view, rect); }
void CStagePrintWord::DrawStage1DiagramRepRevCFai(ViewInf* view, CRect rect) { DrawCFaiRepRev(view, rect); }
void CStagePrintWord::DrawStage1DanmenIsolineN(ViewInf* view, CRect rect) { DrawIsolineSection(view, rect, 0, 0); }
void CStagePrintWord::DrawStage1DanmenIsolineQ(ViewInf* view, CRect rect) { DrawIsolineSection(view, rect, 1, 1); }
void CStagePrintWord::DrawStage1DanmenIsolineK(ViewInf* view, CRect rect) { DrawIsolineSection(view, rect, 3, 0); }
void CStagePrintWord::DrawStage1DanmenSlice(ViewInf* view, CRect rect) {
  // Hides no slips and leaves the contour alone (-2 and -1), because the specified slip does not
  // come from a search.
  DrawSliceFigure(view, rect, 1, m_nModel, -2, -1, false, SliceFigure::Specified, 0);
}
void CStagePrintWord::DrawStage1DanmenSliceSel(ViewInf* view, CRect rect) {
  DrawSliceFigure(view, rect, 1, m_nModel, -1, m_nModel == 1 ? 1 : 0, true, SliceFigure::Selected, 0);
}
void CStagePrintWord::DrawStage1DanmenSliceA(ViewInf* view, CRect rect) {
  DrawSliceFigure(view, rect, 1, m_nModel, 0, AdapterArcModel(m_pCase, m_nModel, 0), false, SliceFigure::Arc, 0);
}
void CStagePrintWord::DrawStage1DanmenSliceB(ViewInf* view, CRect rect) {
  DrawSliceFigure(view, rect, 1, m_nModel, 1, AdapterArcModel(m_pCase, m_nModel, 1), false, SliceFigure::Arc, 1);
}
void CStagePrintWord::DrawStage1DanmenSliceC(ViewInf* view, CRect rect) {
  DrawSliceFigure(view, rect, 1, m_nModel, 2, AdapterArcModel(m_pCase, m_nModel, 2), false, SliceFigure::Arc, 2);
}
void CStagePrintWord::DrawStage1DanmenSliceRepRev(ViewInf* view, CRect rect) {
  // The registered slips are hidden but the contour is left alone: the slip is built anew for this
  // figure and has no isolines of its own.
  DrawSliceFigure(view, rect, 1, m_nModel, -1, -1, false, SliceFigure::RepRev, 0);
}

// ---- Stage 2 ----

namespace {
// The load set of a normal-case resistance figure: temporary or normal.
int AdapterNormalLoads(CCase* c) { return c && c->GetKentouNQK(2) == 2 ? 3 : 0; }
}  // namespace

void CStagePrintWord::DrawStage2DanmenSpecif(ViewInf* view, CRect rect) { DrawSpecifSection(view, rect); }
void CStagePrintWord::DrawStage2DanmenRepeatN(ViewInf* view, CRect rect) {
  if (!m_pCase) return;
  SetFigureArea(view, rect);
  AdapterLoadSet loads(m_pCase, 0);
  m_pCase->Draw(view, 1, 1);
  // Only the slips and their letters are drawn, without the search and its isolines, which is how
  // these figures differ from the stage-0 ones of similar name. Places with no slip are skipped.
  for (int i = 0; i < 3; ++i) AdapterDrawSlip(m_pCase->GetStg1EnginePtr()->GetEnkoABC(i), view, 0);
  SetRepeatABC(view);
}
void CStagePrintWord::DrawStage2DanmenRepeatQ(ViewInf* view, CRect rect) {
  if (!m_pCase) return;
  SetFigureArea(view, rect);
  AdapterLoadSet loads(m_pCase, 1);
  m_pCase->Draw(view, 1, 1);
  for (int i = 0; i < 3; ++i) AdapterDrawSlip(m_pCase->GetStg1EnginePtr()->GetEnkoABC(i), view, 0);
  SetRepeatABC(view);
}
void CStagePrintWord::DrawStage2DanmenRepeatK(ViewInf* view, CRect rect) {
  if (!m_pCase) return;
  SetFigureArea(view, rect);
  AdapterLoadSet loads(m_pCase, 3);
  m_pCase->Draw(view, 1, 1);
  for (int i = 0; i < 3; ++i) AdapterDrawSlip(m_pCase->GetStg1EnginePtr()->GetEnkoABC(i), view, 0);
  SetRepeatABC(view);
}
void CStagePrintWord::DrawStage2DanmenArrange(ViewInf* view, CRect rect) {
  DrawArrangeSection(view, rect, m_nModel, 50, true, DialogArrangementCode(), true);
}
void CStagePrintWord::DrawStage2DanmenResistanceNA(ViewInf* view, CRect rect) {
  // The section takes its temporary loads from the case's own setting, while the graph of the same
  // arc takes them from m_bKasetu. Both must say the same for the pair to match.
  DrawResistanceSection(view, rect, AdapterNormalLoads(m_pCase), 0, true);
}
void CStagePrintWord::DrawStage2DanmenResistanceNB(ViewInf* view, CRect rect) {
  DrawResistanceSection(view, rect, AdapterNormalLoads(m_pCase), 1, false);
}
void CStagePrintWord::DrawStage2DanmenResistanceNC(ViewInf* view, CRect rect) {
  DrawResistanceSection(view, rect, AdapterNormalLoads(m_pCase), 2, false);
}
void CStagePrintWord::DrawStage2DanmenResistanceQA(ViewInf* view, CRect rect) {
  DrawResistanceSection(view, rect, 1, 0, true);
}
void CStagePrintWord::DrawStage2DanmenResistanceQB(ViewInf* view, CRect rect) {
  DrawResistanceSection(view, rect, 1, 1, false);
}
void CStagePrintWord::DrawStage2DanmenResistanceQC(ViewInf* view, CRect rect) {
  DrawResistanceSection(view, rect, 1, 2, false);
}
void CStagePrintWord::DrawStage2GraphResistanceNA(ViewInf* view, CRect rect) {
  DrawResistanceGraph(view, rect, 2, m_bKasetu ? 2 : 0, 0);
}
void CStagePrintWord::DrawStage2GraphResistanceNB(ViewInf* view, CRect rect) {
  DrawResistanceGraph(view, rect, 2, m_bKasetu ? 2 : 0, 1);
}
void CStagePrintWord::DrawStage2GraphResistanceNC(ViewInf* view, CRect rect) {
  DrawResistanceGraph(view, rect, 2, m_bKasetu ? 2 : 0, 2);
}
void CStagePrintWord::DrawStage2GraphResistanceQA(ViewInf* view, CRect rect) { DrawResistanceGraph(view, rect, 2, 1, 0); }
void CStagePrintWord::DrawStage2GraphResistanceQB(ViewInf* view, CRect rect) { DrawResistanceGraph(view, rect, 2, 1, 1); }
void CStagePrintWord::DrawStage2GraphResistanceQC(ViewInf* view, CRect rect) { DrawResistanceGraph(view, rect, 2, 1, 2); }
void CStagePrintWord::DrawStage2DanmenResultN(ViewInf* view, CRect rect) {
  DrawArrangeSection(view, rect, 0, 50, false, DialogArrangementCode(), true);
}
void CStagePrintWord::DrawStage2DanmenResultQ(ViewInf* view, CRect rect) {
  DrawArrangeSection(view, rect, 1, 50, false, DialogArrangementCode(), true);
}
void CStagePrintWord::DrawStage2DanmenResultK(ViewInf* view, CRect rect) {
  DrawArrangeSection(view, rect, 3, 50, false, DialogArrangementCode(), true);
}
void CStagePrintWord::DrawStage2GraphMyu(ViewInf* view, CRect rect) {
  if (!m_pStage2 || !view->m_pDC) return;
  SetFigureArea(view, rect);
  CCalcFaMu* mu = m_pStage2->GetFaMuPointer();
  if (!mu) return;
  // FaMuDraw gets only the device context, so the rectangle has to be set on the graph object
  // beforehand.
  mu->SetDrawRect(rect);
  m_pStage2->FaMuDraw(view->m_pDC);
}
void CStagePrintWord::DrawStage2NnfDanmenSoil(ViewInf* view, CRect rect) {
  // A missing case goes to the second branch, where the section drawing returns without drawing.
  if (m_pCase && m_pCase->IsRepeatCase()) {
    DrawStage2NnfDanmenRepeat(view, rect);
  } else {
    DrawStage2DanmenSpecif(view, rect);
  }
}
// The graph of the non-frame method's effect, drawn by the stage-2 report's
// painter for the Word output.
void CStagePrintWord::DrawStage2NnfGraphEffect(ViewInf* view, CRect rect) {
  SetFigureArea(view, rect);
  if (m_pStage2 && view->m_pDC) m_pStage2->PaintHokyoKokaKeisu(view->m_pDC, view, rect, false);
}
void CStagePrintWord::DrawStage2NnfDanmenRepeat(ViewInf* view, CRect rect) {
  if (!m_pCase) return;
  SetFigureArea(view, rect);
  AdapterLoadSet loads(m_pCase, m_nModel);
  m_pCase->Draw(view, 1, 1);
  // The slips are drawn without letters, and the other figures of this method pass letters as
  // false too.
  for (int i = 0; i < 3; ++i) AdapterDrawSlip(m_pCase->GetStg1EnginePtr()->GetEnkoABC(i), view, 0);
}
void CStagePrintWord::DrawStage2NnfDiagramSpecifCFai(ViewInf* view, CRect rect) {
  DrawStage1DiagramSpecifCFai(view, rect);
}
void CStagePrintWord::DrawStage2NnfDanmenArrange(ViewInf* view, CRect rect) {
  DrawArrangeSection(view, rect, m_nModel, 50, true, DialogArrangementCode(), false);
}
void CStagePrintWord::DrawStage2NnfDanmenResultN(ViewInf* view, CRect rect) {
  DrawArrangeSection(view, rect, 0, 50, false, DialogArrangementCode(), false);
}
void CStagePrintWord::DrawStage2NnfDanmenResultQ(ViewInf* view, CRect rect) {
  DrawArrangeSection(view, rect, 1, 50, false, DialogArrangementCode(), false);
}
void CStagePrintWord::DrawStage2NnfDanmenResultK(ViewInf* view, CRect rect) {
  DrawArrangeSection(view, rect, 3, 50, false, DialogArrangementCode(), false);
}

// ---- Stage 3 ----

void CStagePrintWord::DrawStage3DanmenResultN(ViewInf* view, CRect rect) {
  // The case is tested here as well, because the slip is looked up before DrawStage3Section can
  // make its own test.
  DrawStage3Section(view, rect, 0, 0, m_pCase ? m_pCase->GetSuberi(m_nSuberiN) : nullptr, 50);
}
void CStagePrintWord::DrawStage3DanmenResultQ(ViewInf* view, CRect rect) {
  DrawStage3Section(view, rect, 1, 1, m_pCase ? m_pCase->GetSuberi(m_nSuberiQ) : nullptr, 50);
}
void CStagePrintWord::DrawStage3DanmenResultK(ViewInf* view, CRect rect) {
  DrawStage3Section(view, rect, 3, 0, m_pCase ? m_pCase->GetSuberi(m_nSuberiN) : nullptr, 50);
}
void CStagePrintWord::DrawStage3DanmenArrange(ViewInf* view, CRect rect) {
  // The slip has to follow the load set: m_nModel 1 shows the earthquake slip with the earthquake
  // isolines, any other value the normal slip with model 0.
  const int slip = m_nModel == 1 ? m_nSuberiQ : m_nSuberiN;
  DrawStage3Section(view, rect, m_nModel, m_nModel == 1 ? 1 : 0, m_pCase ? m_pCase->GetSuberi(slip) : nullptr, 50);
}
void CStagePrintWord::DrawStage3DanmenResistanceN(ViewInf* view, CRect rect) {
  // An m_nModel of 2 is drawn with load set 0; other values are passed on as they are. The
  // isolines stay those of model 0.
  DrawStage3Section(view, rect, m_nModel == 2 ? 0 : m_nModel, 0, m_pCase ? m_pCase->GetSuberi(m_nSuberiN) : nullptr, 50);
}
void CStagePrintWord::DrawStage3DanmenResistanceQ(ViewInf* view, CRect rect) {
  DrawStage3Section(view, rect, 1, 1, m_pCase ? m_pCase->GetSuberi(m_nSuberiQ) : nullptr, 50);
}
void CStagePrintWord::DrawStage3GraphResistanceN(ViewInf* view, CRect rect) {
  DrawResistanceGraph(view, rect, 3, m_bKasetu ? 2 : 0, m_nSuberiN);
}
void CStagePrintWord::DrawStage3GraphResistanceQ(ViewInf* view, CRect rect) {
  DrawResistanceGraph(view, rect, 3, 1, m_nSuberiQ);
}
// The stage-3 result figure already shows the contour of its model, so the isoline figures are the
// same drawing.
void CStagePrintWord::DrawStage3DanmenIsolineN(ViewInf* view, CRect rect) { DrawStage3DanmenResultN(view, rect); }
void CStagePrintWord::DrawStage3DanmenIsolineQ(ViewInf* view, CRect rect) { DrawStage3DanmenResultQ(view, rect); }
void CStagePrintWord::DrawStage3DanmenIsolineK(ViewInf* view, CRect rect) { DrawStage3DanmenResultK(view, rect); }
void CStagePrintWord::DrawStage3DanmenSliceN(ViewInf* view, CRect rect) {
  // The normal slice figure uses load set 3 when m_bKasetu is set and 0 otherwise. Slips and
  // contour are left alone.
  DrawSliceFigure(view, rect, 3, m_bKasetu ? 3 : 0, -2, -1, false, SliceFigure::Stage3N, 0);
}
void CStagePrintWord::DrawStage3DanmenSliceQ(ViewInf* view, CRect rect) {
  DrawSliceFigure(view, rect, 3, 1, -2, -1, false, SliceFigure::Stage3Q, 0);
}
void CStagePrintWord::DrawStage3DanmenSliceSel(ViewInf* view, CRect rect) {
  DrawSliceFigure(view, rect, 3, m_nModel, -2, -1, false, SliceFigure::Stage3Sel, 0);
}

// ---- Stage 4 ----

namespace {
// The working arrangement of the stage-4 engine, made from the stage-2
// arrangement when there is none (the engine keeps it).
CHokyoPattern* AdapterWorkPattern(CCase* c) {
  CStg4Engine* e = c->GetStg4EnginePtr();
  CHokyoPattern* work = e->GetWorkHkPattern();
  if (!work) {
    if (CHokyoPattern* decided = c->GetHkPattern(2)) {
      // The copy is tied to the case before the engine receives it, and it stays there: later
      // figures find it and do not copy again. The flags set on it therefore do not touch the
      // stage-2 arrangement. With no arrangement to copy the result is null, which the callers
      // test.
      work = decided->CopyObject(false);
      work->SetCasePtr(c);
      e->SetWorkHkPattern(work);
    }
  }
  return work;
}

// A shape of the case put in the first place of its kind for one drawing
// and the former one put back (nothing is deleted).
struct AdapterFirstShape {
  CCase* c;
  int kind;
  CShape* saved = nullptr;
  // Kept apart from saved, so that putting back depends on whether the exchange took place and not
  // on what was found in the first place.
  bool swapped = false;
  AdapterFirstShape(CCase* cs, int k, CShape* shape) : c(cs), kind(k) {
    CShapeArray* shapes = c->GetSpArray(kind);
    // Without a new shape, or without a first place to exchange, the case's own shape stays and
    // the destructor does nothing.
    if (!shape || !shapes || shapes->GetSize() == 0) return;
    saved = shapes->GetAt(0);
    c->SetShape(kind, shape, 0, false);
    swapped = true;
  }
  ~AdapterFirstShape() {
    if (swapped) c->SetShape(kind, saved, 0, false);
  }
  AdapterFirstShape(const AdapterFirstShape&) = delete;
  AdapterFirstShape& operator=(const AdapterFirstShape&) = delete;
};
}  // namespace

void CStagePrintWord::DrawStage4Danmen(ViewInf* view, CRect rect) {
  // An index of -1 means that no step is chosen; then, and for a step without information, the
  // figure stays empty.
  if (!m_pCase || m_nStage4Dan == -1) return;
  SetFigureArea(view, rect);
  CStg4Engine* e = m_pCase->GetStg4EnginePtr();
  CStg4DanInfo* dan = e->GetDanInfo(m_nStage4Dan, -1);
  if (!dan) return;
  // The engine's display as for a step's figure, given back however the
  // picture ends.
  struct StepFigure {
    CStg4Engine* e;
    // Initialised from e, which must therefore stay declared before it. It is read before
    // SetShowDlg(1) below, so the destructor gives back the earlier state.
    int shown = e->IsShowDlg();
    ~StepFigure() {
      e->SetStepFigure(0);
      e->SetShowDlg(shown);
    }
  } figure{e};
  // The ground as cut at the step and only the members installed at it.
  std::unique_ptr<CSpTikei> cut(e->CreateStepFigureTikei(dan));
  e->SetShowDlg(1);
  e->SetStepFigure(1);
  e->SetSelDanInfoPtr(dan, m_nStage4Dan);
  {
    // The cut ground is used if one was made, otherwise the step's own. The unique_ptr is declared
    // outside this block so that the former ground is back in the case before the cut one is
    // freed.
    AdapterFirstShape ground(m_pCase, 1, cut ? cut.get() : dan->Tikei);
    AdapterFirstShape water(m_pCase, 4, dan->Suii);
    // Limits the working arrangement to the step's members, by its count and its list of
    // exclusions. It must come before the drawing, which reads these flags.
    if (CHokyoPattern* work = AdapterWorkPattern(m_pCase)) work->SetUseFlag(dan->HkCount, &dan->ExcludeHk);
    m_pCase->Draw(view, 4, 1);
    e->Draw(view, true, true);
  }
}

void CStagePrintWord::DrawStage4DanmenIsoline(ViewInf* view, CRect rect) {
  if (!m_pCase) return;
  SetFigureArea(view, rect);
  CStg4Engine* e = m_pCase->GetStg4EnginePtr();
  CStg4DanInfo* dan = e->GetDanInfo(m_nStage4Dan, -1);
  CHokyoPattern* work = AdapterWorkPattern(m_pCase);
  // Unlike DrawStage4Danmen, a missing step does not end the figure: the section is drawn with the
  // members as last set. The ground and water of the case are not exchanged, and the load set is
  // fixed at 0.
  if (dan && work) work->SetUseFlag(dan->HkCount, &dan->ExcludeHk);
  AdapterLoadSet loads(m_pCase, 0);
  m_pCase->Draw(view, 4, 1);
  e->Draw(view, true, true);
}

void CStagePrintWord::DrawStage4DanmenSlice(ViewInf* view, CRect rect) {
  // The values -2, -2 and -1 leave load set, slips and contour as they are; only the grid is
  // switched off for this figure.
  DrawSliceFigure(view, rect, 4, -2, -2, -1, false, SliceFigure::Stage4, 0);
}

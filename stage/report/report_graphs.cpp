// The graphs of the printed report (the C-tanφ relation of the specified
// slip, the back-analysis over the repeated arcs, the allowable member
// forces) and the slice sums grouped by strength.
#include "core/case/case.h"
#include "core/case/draw_figure_object.h"
#include "core/case/graph_c_fai.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/cfai_graph.h"

// Draws the report's graphs and prints slice sums by strength, working from the stage's current
// case or a slice list passed in. The graph methods return without drawing when the case or device
// context is null; otherwise they give the drawing object its rectangle first and paint
// afterwards. The grouping method rebuilds m_arCFaiGroup, then prints one row per group by filling
// numbered slots and placing a form block.
void CStageBase::CFGraph(CDC* dc, CRect rect) {
  if (!m_pCase || !dc) return;
  const int q = m_pCase->GetGyakuNQK() == 1 ? 1 : 0;
  CCalcDriver driver;
  driver.CreateCalc(m_pCase);
  CSliceList* list = driver.CreateSliceList(-1);
  CCFaiRelationGraph graph;
  graph.m_dC = m_pCase->GetGyakuC(0);
  graph.m_dTanFai = CUnitFilter::RoundUnit(m_pCase->GetGyakuTanFai(0), 11);
  // Short-circuiting keeps the reverse calculation from running on a null or empty list. If it is
  // skipped or fails, both results become NO_VALUE and the graph is still painted.
  if (!list || list->GetSize() == 0 ||
      !driver.KeisanReverse(list, &graph.m_dC0, &graph.m_dTanFai0, m_pCase->GetSiteiFs(q), q)) {
    graph.m_dC0 = graph.m_dTanFai0 = NO_VALUE;
  }
  graph.SetClientArea(dc, rect);
  graph.Paint();
}

void CStageBase::CFGyakuGraph(CDC* dc, CRect rect) {
  if (!m_pCase || !dc) return;
  CPtrArray* serial = m_pCase->GetStg1EnginePtr()->GetGyakuSerial();
  double c0 = NO_VALUE, tan0 = NO_VALUE;
  for (int i = 0; serial && i < serial->GetSize(); ++i) {
    auto* p = static_cast<CRepPointGyaku*>(serial->GetAt(i));
    if (!p) continue;
    // The two maxima are independent and may come from different points: (10, 0.5) and (8, 0.7)
    // give c0 = 10 and tan0 = 0.7. The NO_VALUE tests keep the marker out of the numeric
    // comparison.
    if (p->GetC0() != NO_VALUE && (c0 == NO_VALUE || p->GetC0() > c0)) c0 = p->GetC0();
    if (p->GetTanfai0() != NO_VALUE && (tan0 == NO_VALUE || p->GetTanfai0() > tan0)) tan0 = p->GetTanfai0();
  }
  if (c0 == NO_VALUE || tan0 == NO_VALUE) return;
  CGraphCFai graph;
  graph.SetClientArea(dc, rect, tan0, c0);
  graph.PaintFrame(dc);
  graph.PaintData(dc, m_pCase);
}

void CStageBase::TpaGraph(CDC* dc, CRect rect, int model, int surface, int stage) {
  if (!m_pCase || !dc) return;
  CHokyoPattern* pattern = m_pCase->GetHkPattern(stage);
  if (!pattern) return;
  if (stage == 3 && surface == 6) pattern->MakeHkKukan(6, m_pCase);
  CDrawFigureObject figure;
  figure.m_rect = rect;
  figure.m_pDC = dc;
  figure.m_bPrint = true;
  figure.m_dFontScale = 0.6;
  pattern->SetTpaGraphArea(&figure, m_pCase, model, surface);
  pattern->DrawTpaGraph(&figure, m_pCase, model, surface, 1);
}

void CStageBase::PrintCFaiSliceSyukei(CSliceList* list, bool quake, bool) {
  m_arCFaiGroup.clear();
  if (!list) return;
  for (int i = 0; i < list->GetSize(); ++i) {
    CSlice* s = list->GetSlicePtr(i);
    bool found = false;
    for (auto& group : m_arCFaiGroup) {
      // Both doubles must match exactly. Slices with C/Fai of 10/30, 5/30 and 10/30 give two
      // groups in first-seen order, the first summing two results.
      if (group->C == s->m_C && group->Fai == s->m_Fai) {
        group->Add(s->m_result);
        found = true;
      }
    }
    if (found) continue;
    // The copy already holds this slice's result, so it is not added again. The key goes in before
    // later slices are compared with the group.
    auto group = std::make_shared<RESULTSLICE>(s->m_result);
    group->SetCFKey(s->m_C, s->m_Fai);
    m_arCFaiGroup.push_back(group);
  }
  // Without a print job the groups are still left in m_arCFaiGroup; only the printing is skipped.
  if (!m_pInsAll || m_arCFaiGroup.empty()) return;
  const int d10 = CUnitFilter::ValidDigit(10), d3 = CUnitFilter::ValidDigit(3);
  // NO_VALUE passes through unchanged, so SetPrintValue receives the marker and not a tangent
  // computed from it.
  auto tanFai = [](double fai) { return fai == NO_VALUE ? fai : CUnitFilter::RoundUnit(TanFai(fai), 11); };
  if (quake) {
    const char* form = "ST1_Antei_Zisin.gfm";
    m_pInsAll->SetPage(form, 1, "4");
    for (const auto& g : m_arCFaiGroup) {
      SetPrintValue(0, g->Fai, d10 + 3, 10);
      SetPrintValue(1, tanFai(g->Fai), 8, 11);
      SetPrintValue(2, g->C, d3 + 4, 3);
      SetPrintValue(3, g->L, 7, 22);
      SetPrintValue(4, g->Nq, 8, 24);
      SetPrintValue(5, g->Ne, 7, 24);
      SetPrintValue(6, g->U, 7, 31);
      SetPrintValue(7, g->Tq, 8, 29);
      SetPrintValue(8, g->Te, 8, 29);
      SetPrintValue(9, g->Se, 8, 28);
      m_pInsAll->SetPage(form, 1, "5");
    }
    m_pInsAll->SetPage(form, 1, "6");
  } else {
    const char* form = "Enko_Gyaku_Keisan2.gfm";
    m_pInsAll->SetPage(form, 1, "5");
    for (const auto& g : m_arCFaiGroup) {
      SetPrintValue(0, g->Fai, d10 + 5, 10);
      SetPrintValue(1, tanFai(g->Fai), 11, 11);
      SetPrintValue(2, g->C, d3 + 5, 3);
      SetPrintValue(3, g->L, 8, 22);
      SetPrintValue(4, g->N, 8, 24);
      SetPrintValue(5, g->U, 7, 31);
      SetPrintValue(6, g->T, 8, 29);
      SetPrintValue(7, g->S, 8, 28);
      m_pInsAll->SetPage(form, 1, "6");
    }
    m_pInsAll->SetPage(form, 1, "7");
  }
}

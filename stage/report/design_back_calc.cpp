// Chapter 4 of the design-method report: the back-calculation of the soil
// constants on the specified slip surface (C and φ from the assumed safety
// factor, then the safety factor and restraining force with them, and the
// same for the earthquake state).
#include "core/case/case.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/report_text.h"

namespace {
constexpr const char* kBackForm = "PlanAccount8_CFai.gfm";
constexpr const char* kBackResultForm = "PlanAccount8_2_CFai.gfm";
constexpr const char* kBackQuakeForm = "PlanAccount8_CFai_Quake.gfm";

// The first block by whether the whole surface is back-calculated, the
// back-calculated quantity and the state (earthquake before temporary).
const char* BackCalcFirstBlock(bool whole, int quantity, bool quake, bool temporary) {
  static const char* const kBlocks[2][2][3] = {
      {{"14", "8", "4"}, {"13", "7", "3"}},  // part of the surface: quantity 1, 2
      {{"12", "6", "2"}, {"11", "5", "1"}},  // the whole surface
  };
  const int state = quake ? 0 : temporary ? 1 : 2;
  return kBlocks[whole ? 1 : 0][quantity == 2 ? 1 : 0][state];
}
}  // namespace

void CStageBase::PrintSekkeiGyaku() {
  if (!m_pInsAll || !m_pCase) return;
  CCase* c = m_pCase;
  CStg1Engine* e1 = c->GetStg1EnginePtr();
  const int quantity = e1->GyakuType;
  if ((quantity != 1 && quantity != 2) || !c->IsIncludeRev()) return;
  CSliceList list;
  e1->SetSliceListParamSitei(&list);
  Ccf common;
  const bool matches = c->IsSliceListDouitu(&list, &common);
  const int i = e1->GetModelNK();
  const int q = c->GetGyakuNQK() == 1 ? 1 : 0;
  const bool whole = c->IsIncludeRevOnly();
  const RESULTSLICE& t = list.GetTotal();
  const int dC = report::Digits(3, 4);

  m_pInsAll->SetReturn();
  SetPrintValue(181, e1->SiteiFs0, report::Digits(13, 2), 13);
  SetPrintValue(182, c->GetGyakuC(0), dC, 3);
  SetPrintValue(183, t.GetTTe(q), 8, 29);
  SetPrintValue(184, t.GyakuL, 7, 57);
  SetPrintValue(185, t.GyakuNU, 8, 24);
  SetPrintValue(186, c->GetGyakuTanFai(0), 8, 11);
  if (!whole) SetPrintValue(187, t.GyakuS, 8, 28);
  m_pInsAll->SetPage(kBackForm, 1, BackCalcFirstBlock(whole, quantity, q == 1, i == 2));
  if (matches) SetPrintValue(182, common.C, dC, 3);
  SetPrintValue(191, c->GetGyakuFai(0), report::Digits(10, 3), 10);
  m_pInsAll->SetPage(kBackForm, 1, "9");
  m_pInsAll->SetReturn();

  // The safety factor with the back-calculated constants.
  const bool bunbo = CCase::IsSikiBunbo() != 0;
  auto results = [&](const char* form, int state, bool quake) {
    if (whole && matches) {
      SetPrintValue(192, quake ? t.GetN(1) : t.N, 8, 24);
      SetPrintValue(193, t.U, 8, 31);
      SetPrintValue(194, t.L, 7, 57);
      SetPrintValue(195, quake ? t.Tq : t.T, 8, 29);
      if (quake) {
        SetPrintValue(199, t.Ne, 8, 24);
        SetPrintValue(200, t.Te, 8, 29);
      }
    } else {
      SetPrintValue(190, quake ? t.GetS(1) : t.S, 8, 28);
      SetPrintValue(195, quake ? t.GetTTe(1) : t.T, 8, 29);
    }
    SetPrintValue(196, c->GetSiteiFs(state), report::Digits(13, 3), 13);
    SetPrintValue(197, c->GetPFs(state), report::Digits(13, 2), 13);
    SetPrintValue(198, c->GetSiteiPr(state), report::Digits(25, 6), 25);
    const bool variant = whole && matches;
    m_pInsAll->SetPage(form, 1, variant ? (bunbo ? "4" : "2") : (bunbo ? "5" : "3"));
  };
  m_pInsAll->SetPage(kBackResultForm, 1, i == 2 ? "1" : "0");
  results(kBackResultForm, i, false);
  report::SetPoreTerm(*this, *c, 201, 1);
  m_pInsAll->SetPage(kBackResultForm, 1, "7");
  if (!whole) m_pInsAll->SetPage(kBackResultForm, 1, "10");

  if (c->IsQuake() && !c->IsKasetu()) {
    m_pInsAll->SetReturn();
    results(kBackQuakeForm, 1, true);
    m_pInsAll->SetPage(kBackQuakeForm, 1, "11");
    if (!whole) m_pInsAll->SetPage(kBackQuakeForm, 1, "14");
    m_pInsAll->SetPage(kBackQuakeForm, 1, "15");
  }
}

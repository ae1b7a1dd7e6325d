// The stage-2 chapter of the conditions of the tensile and pull-out
// resistance: the allowable stresses of each spec, the bond, the safety
// factor, μ and λ, and the skin friction of each soil layer, per model.
#include <cmath>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/soil_props.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage2.h"

void CStage2::SetInsatu2_6() {
  CHokyoPattern* P = ReportPattern();
  if (!m_pInsAll || !m_pCase || !P) return;
  const char* form = "st2_06.gfm";
  m_arPrnValue.RemoveAll();
  m_arPrnValue.SetSize(220);
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  const bool nonFrame = m_pCase->GetKohoType() == 6;
  ModelPasses passes = GetModelPasses();
  // The non-frame method's report shows both models of an earthquake case.
  if (nonFrame && m_pCase->GetKentouNQK(2) == 1 && m_pCase->IsQuake(2)) passes.first = 0, passes.end = 2;
  const char* head = nonFrame ? "15" : "0";
  const bool reduced = P->IsHokyozaiTaupTeigen() != 0;
  bool printed = false;
  for (int p = passes.first; p < passes.end; ++p) {
    const int m = passes.model[p];
    if (p == 1 && printed) {
      if (nonFrame) {
        if (CheckPrintBottomOver(500 * m_pCase->GetTisoPropCount() + 3100)) {
          KaiPage(false);
          PrintGyokan(5);
        } else {
          PrintGyokan(1);
        }
      } else {
        KaiPage(false);
      }
    }
    printed = true;
    SetPrintStr(0, ModelLabel(m));
    m_pInsAll->SetPage(form, 1, head);

    // The allowable stresses of the specs, under a table head that is
    // printed again after a page break.
    auto specTable = [&](const char* tableHead, bool shear) {
      m_pInsAll->SetPage(form, 0, tableHead);
      for (int j = 0; P->GetKikakuPacPtr(j); ++j) {
        if (CheckPrintBottomOver(1380)) {
          m_pInsAll->SetPage(form, 0, "5");
          KaiPage(false);
          PrintGyokan(5);
          m_pInsAll->SetPage(form, 1, head);
          m_pInsAll->SetPage(form, 0, tableHead);
        }
        const KikakuPac* pac = P->GetKikakuPacPtr(j);
        if (shear)
          SetPrintValue(7, pac->Zai.GetTauSa(m), 9, 41);
        else
          SetPrintValue(7, pac->Zai.GetSigmaSa(m), 9, 40);
        SetPrintStr(8, pac->Zai.m_strName + " " + pac->Kei.m_strName);
        m_pInsAll->SetPage(form, 1, "4");
      }
    };
    specTable("1", false);
    if (P->GetTypeSendan() == 0) specTable("2", true);

    SetPrintValue(3, e->GetFutyaku(m), 9, 42);
    SetPrintValue(4, e->GetFsa(m), 9, 59);
    SetPrintValue(5, e->GetMyu(false), 9, 43);
    SetPrintValue(6, e->GetRamda(), 9, 44);
    // An unset strength prints nothing (and is never cast to an integer).
    const double kyodo = e->GetKyodo();
    SetPrintStr(9, kyodo == NO_VALUE || !(std::fabs(kyodo) < 1e9) ? CString()
                                                                   : ::Format("σck = %d", static_cast<int>(kyodo)));
    if (nonFrame) {
      m_pInsAll->SetPage(form, 1, "14");
    } else {
      m_pInsAll->SetPage(form, 1, "6");
      m_pInsAll->SetPage(form, 1, "7");
    }

    // The skin friction of the soil layers.
    const int layers = m_pCase->GetBaseTisoPropCount();
    for (int k = 0; k < layers; ++k) {
      if (CheckPrintBottomOver(1380)) {
        m_pInsAll->SetPage(form, 0, "5");
        if (reduced) m_pInsAll->SetPage(form, 0, "8");
        KaiPage(false);
        PrintGyokan(5);
        m_pInsAll->SetPage(form, 1, head);
        m_pInsAll->SetPage(form, 0, "3");
      } else if (k == 0) {
        m_pInsAll->SetPage(form, 0, "3");
      }
      CTisoProp* layer = m_pCase->GetBaseTisoProp(k);
      if (!layer) continue;
      SetPrintValue(7, layer->m_tauP, 9, 45);
      SetPrintStr(8, layer->m_name);
      m_pInsAll->SetPage(form, 1, "4");
    }
    m_pInsAll->SetPage(form, 1, "5");
    if (reduced) m_pInsAll->SetPage(form, 0, "8");
  }
}

// The slope-face part of the design flow chart: the design tensile force,
// the force the facing is checked for, the reduction coefficient and the
// facing chosen (SERAC panels by spacing, frames by section and bars,
// secondary products by name and size).
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/stg1_engine.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage0.h"
#include "stage/report/flow_texts.h"

namespace {
constexpr int kNoriKohoSerac = 3;
constexpr int kNoriKohoPowerNet = 9;
}  // namespace

void CStage0::PrintKohoFlowNori() {
  CCase* c = m_pCase;
  const int koho = c->GetKohoType();
  const bool serac = koho == kNoriKohoSerac;
  const CString form = serac ? "Koho_Flow_Svl.gfm" : koho == kNoriKohoPowerNet ? "Koho_Flow2.gfm" : "Koho_Flow.gfm";
  const bool stage3 = c->GetSuberiST3(serac ? 4 : 3) != nullptr;
  CStg1Engine* e = c->GetStg1EnginePtr();
  int has[3] = {0, 0, 0};
  const int n = e->GetEnkoSizeABC(&has[0], &has[1], &has[2]);
  const bool two = c->GetKentouNQK(2) == 1;
  const CString extra = two && !stage3 && !serac ? ",15" : "";
  CHokyoPattern* P2 = c->GetHkPattern(2);
  if (!P2) return;
  CHanResultArray* R = P2->GetHanResultArray(flowtexts::FacingSlip(c));
  CHanJouken& J = c->GetHanManager()->m_JoukenCalc;
  if (!R) return;
  const double td = R->GetTd(0);
  const double to = J.CalcTo(J.CalcTd_Dash(td));
  if (koho == kNoriKohoPowerNet) {
    SetPrintValue(82, R->GetTo(), 7, 47);
  } else {
    SetPrintValue(81, td, 7, 47);
    SetPrintValue(82, to, 7, 47);
    SetPrintValue(83, J.m_dMyu, 4, 43);
  }
  CString block = J.m_bToTd ? "14" : "12";

  if (serac) {
    if (!stage3 && e->IsRepeat() && two && n == 2) {
      if (CHanResultArray* R2 = P2->GetHanResultArray(1)) {
        const double td2 = R2->GetTd(0);
        SetPrintValue(91, td2, 6, 47);
        SetPrintValue(92, J.CalcTo(J.CalcTd_Dash(td2)), 6, 47);
        SetPrintValue(93, J.m_dMyu, 4, 43);
        // With To set equal to Td the two-slip box shows no μ beside To.
        block = J.m_bToTd ? "16" : "13";
      }
    }
    CString panels[2];
    flowtexts::SeracPanelTexts(c, P2, panels);
    SetPrintStr(84, panels[0]);
    SetPrintStr(85, panels[1]);
    if (!stage3 && P2->IsHokyozaiTaupTeigen()) block += ",15";
    m_pInsAll->SetPage(form, 1, block);
    return;
  }

  SetPrintStr(84, flowtexts::FacingText(c, R));
  if (koho == kNoriKohoPowerNet) {
    const double pmax = flowtexts::PowerNetPmax(R);
    if (pmax != NO_VALUE) SetPrintValue(83, pmax, 7, 47);
  }
  if (!P2->IsHanSame()) block += ",13";
  m_pInsAll->SetPage(form, 1, block + extra);
}

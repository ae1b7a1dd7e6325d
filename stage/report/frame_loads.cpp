// The frame-load report: the weight of one cell of a slope frame (beams and
// infill) and the load per metre that it puts on the slope, for the case's
// active load.
#include <cmath>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/geometry/unit_filter.h"
#include "core/section/load.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage1.h"

// Fills numbered print slots from the active load and then emits the form's blocks in a fixed
// order: 11, then 12 with infill or 13 without, then 14. The given output object stands in for
// m_pInsAll during the job, and the earlier pointer is put back as the last step. If the active
// shape is no CSpKaju the blocks are still emitted, without load values.
void CStage1::PrintWakuKaju(CInsAll3* insAll) {
  if (!insAll || !m_pCase) return;
  CInsAll3* saved = m_pInsAll;
  m_pInsAll = insAll;
  m_strPrnPath = CCase::GetPrintFormPath();
  insAll->SetFormFolder(m_strPrnPath);
  m_arPrnValue.RemoveAll();
  m_arPrnValue.SetSize(30);
  insAll->SetStart(&m_arPrnValue, m_strPrnPath);
  m_strMidasi = "のり枠荷重計算書";
  PrintTitle(false);

  auto* load = dynamic_cast<CSpKaju*>(m_pCase->GetActiveShape(5));
  const char* form = "st0_Kajyu.gfm";
  bool infill = false;
  if (load) {
    const sWakuInpKaju& w = load->m_waku;
    infill = w.bInfill != 0;
    // Both ends must be set. The order of the ends does not matter: X1 = 5 and X2 = 2 give a span
    // of 3.
    const bool ends = load->m_x1 != NO_VALUE && load->m_x2 != NO_VALUE;
    const double span = ends ? std::fabs(load->m_x2 - load->m_x1) : NO_VALUE;
    const double one = w.CalcWakuOneSpan();
    // The unset value goes round the rounding, so it is still recognisable as NO_VALUE afterwards.
    const double weight = one == NO_VALUE ? NO_VALUE : CUnitFilter::RoundUnit(one, 63);
    // q applies along the working length w.work; q × work / span spreads the same total over the
    // horizontal span. With q = 2, work = 5 and span = 4, qh is 2.5.
    const double q = w.GetQperLength();
    // Without a span (X1 = X2) the load per horizontal metre has no value.
    const double qh = q == NO_VALUE || w.work == NO_VALUE || span == NO_VALUE || span <= 0 ? NO_VALUE
                                                                                         : q * w.work / span;
    SetPrintStr(20, load->GetName());
    SetPrintValue(1, load->m_x1, 8, 33);
    SetPrintValue(2, load->m_x2, 8, 33);
    SetPrintValue(3, span, 8, 33);
    SetPrintValue(4, w.work, 8, 33);
    SetPrintValue(25, w.B, 5, 61);
    SetPrintValue(26, w.H, 5, 61);
    SetPrintValue(5, w.meterB(), 5, 33);
    SetPrintValue(6, w.meterH(), 5, 33);
    SetPrintValue(8, w.spanX, 5, 33);
    SetPrintValue(9, w.spanY, 5, 33);
    SetPrintValue(10, w.gamma, 5, 62);
    if (infill) {
      SetPrintValue(27, w.He, 5, 61);
      SetPrintValue(7, w.meterHe(), 5, 33);
      SetPrintValue(11, w.gammaE, 5, 62);
    } else {
      SetPrintStr(27, "  -");
      SetPrintStr(11, "  -");
    }
    SetPrintValue(15, weight, 8, 63);
    SetPrintValue(16, q, 8, 63);
    SetPrintValue(17, qh, 7, 64);
  }
  insAll->SetPage(form, 1, "11");
  insAll->SetPage(form, 1, infill ? "12" : "13");
  insAll->SetPage(form, 1, "14");
  insAll->SetEnd();
  m_pInsAll = saved;
}

// The report of the slope-work reduction coefficient μ: the conditions of the
// fa-μ chart, the chart itself (drawn into the frame "のり面工の低減係数" when
// the page prints) and the list of its rows, 35 to a page. A job of its own,
// on the print object it is given, with a slot list of its own.
#include "core/case/case.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/calc_fa_mu.h"
#include "stage/controller/stage2.h"

namespace {

constexpr const char* kFaMuForm = "Han_11_keisuu.gfm";
constexpr int kFaMuSlots = 235;
constexpr int kFaMuRowsPerPage = 35;

// A value in the report's format; an unset value prints blank.
CString FaMuText(const char* fmt, double value) { return value == NO_VALUE ? CString() : ::Format(fmt, value); }

}  // namespace

void CStage2::FaMuPrint(CInsAll3* insAll) {
  const CCalcFaMu* f = GetFaMuPointer();
  // Without a chart there is nothing to report: the job stays empty.
  if (!insAll || !f) return;
  const CString folder = CCase::GetPrintFormPath();
  insAll->SetFormFolder(folder);
  CStringArray slots;
  slots.SetSize(kFaMuSlots);
  insAll->SetStart(&slots, folder);

  const long type = f->GetCalcType();
  if (type == 0) {
    slots[220] = FaMuText("%4.1f", f->GetLStart());
    slots[221] = FaMuText("%4.1f", f->GetLEnd());
    slots[222] = FaMuText("%4.1f", f->GetLPitti());
    slots[223] = FaMuText("%6.3f", f->GetArea());
    slots[224] = FaMuText("%5.2f", f->GetSStart());
    insAll->SetPage(kFaMuForm, 1, "0");
  } else if (type == 1) {
    slots[220] = FaMuText("%4.1f", f->GetLStart());
    slots[223] = FaMuText("%6.3f", f->GetArea());
    slots[224] = FaMuText("%5.2f", f->GetSStart());
    slots[225] = FaMuText("%5.2f", f->GetSEnd());
    slots[226] = FaMuText("%5.2f", f->GetSPitti());
    insAll->SetPage(kFaMuForm, 1, "1");
  }
  insAll->SetPage(kFaMuForm, 1, "2");
  insAll->SetReturn();

  if (type == 0 || type == 1) {
    // Only the rows the arrays hold: a count beyond them prints no more.
    const long rows = f->UsableCount();
    int k = 0;
    for (long r = 0; r < rows; ++r) {
      if (k == kFaMuRowsPerPage) {
        k = 0;
        insAll->SetPage(kFaMuForm, 1, "7");
        insAll->SetReturn();
      }
      if (r == 0 || k == 0) insAll->SetPage(kFaMuForm, 1, type == 0 ? "3" : "5");
      slots[230] = ::Format("%2d", static_cast<int>(r + 1));
      if (type == 0)
        slots[231] = FaMuText("%4.1f", f->GetValue(r));
      else
        slots[234] = FaMuText("%5.2f", f->GetValue(r));
      slots[232] = FaMuText("%7.4f", f->GetFa(r));
      slots[233] = FaMuText("%7.4f", f->GetMu(r));
      insAll->SetPage(kFaMuForm, 1, type == 0 ? "4" : "6");
      ++k;
    }
    if (k != 0) insAll->SetPage(kFaMuForm, 1, "7");
  }
  insAll->SetEnd();
}

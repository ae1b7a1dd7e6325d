/*
 * Turns safety factors and forces into text, blank for no value, and writes that text into grid
 * cells.
 */
#include "stage/results/result_texts.h"

#include <cmath>

#include "core/geometry/numeric_text.h"
#include "core/geometry/unit_filter.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/sheet_helpers.h"

namespace results {

CString ValueText(double v, int code, double limit) {
  if (v == NO_VALUE) return CString();
  if (std::fabs(v) >= limit) return ExpStr(v, 2, false);
  // The inner Format builds the pattern: 3 digits give "%.3lf", which the outer one applies to v.
  return Format(Format("%%.%dlf", CUnitFilter::ValidDigit(code)).c_str(), v);
}

void SetValueCell(CSpreadSheet60& g, long col, long row, double v, int code, double limit) {
  sheet::SetText(g, col, row, ValueText(v, code, limit));
}

}  // namespace results

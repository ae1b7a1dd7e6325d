/*
 * Turns values and codes into the texts that report tables print. Each number helper lends a local
 * buffer to a formatter and returns a CString, so callers never handle the buffer; the Blank forms
 * also pass NO_VALUE as the value to leave empty. SetPoreTerm fills the term and its symbols from
 * the same case, which keeps formula and legend in step.
 */
#include "stage/report/report_text.h"

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "platform/core/no_value.h"
#include "platform/core/numfix.h"
#include "stage/controller/stage_base.h"

namespace report {

CString Half(double value, int width, int kind) {
  char buffer[256];
  return CStageBase::AdjustPointNum45(value, width, kind, buffer, true);
}

CString HalfBlank(double value, int width, int kind) {
  char buffer[256];
  return CStageBase::AdjustPointNumBlank45(value, width, kind, NO_VALUE, buffer, true);
}

CString Cut(double value, int width, int kind) {
  char buffer[256];
  return CStageBase::AdjustPointNumFloor(value, width, kind, buffer, true);
}

CString CutBlank(double value, int width, int kind) {
  char buffer[256];
  return CStageBase::AdjustPointNumBlankFloor(value, width, kind, NO_VALUE, buffer, true);
}

int Digits(int kind, int extra) { return CUnitFilter::ValidDigit(kind) + extra; }

CString Count(int value, int width) {
  char buffer[256];
  return AdjustPointInt(value, width, 0, buffer);
}

CString PoreTerm(const CCase& c, int variant) {
  CString term = c.GetSikiTextU(variant);
  term.Replace("cosθ", "cosα");
  return term;
}

CString PoreTermSymbols(const CCase& c) {
  static const char* const kSymbols[3] = {
      "u : 間隙水圧、l : スライス底面の長さ",
      "u : 間隙水圧、b : スライス幅、α : スライス底面の傾斜角",
      "u : 間隙水圧、b : スライス幅",
  };
  // Formulas 0 to 2 index the table; another value gives an empty text.
  const int formula = c.GetKeisanSiki();
  return formula >= 0 && formula <= 2 ? CString(kSymbols[formula]) : CString();
}

void SetPoreTerm(CStageBase& s, const CCase& c, int slot, int variant) {
  s.SetPrintStr(slot, PoreTerm(c, variant));
  s.SetPrintStr(kPoreSymbolsSlot, PoreTermSymbols(c));
}

CString ArrangementLine(const CCase& c) {
  const CString name = c.GetKohoHaitiText(1);
  return name.IsEmpty() ? CString() : "補強材の配置 : " + name;
}

CString StrengthText(int type) {
  static const char* const kTexts[] = {"逆算", "逆算C=0", "地層値", "地層値C=0", "指定1", "指定2", "指定ﾘｽﾄ", "指定C=0"};
  if (type < 0 || type > 7) return "  -";
  return kTexts[type];
}

// With the run 2..4, indices 0 and 1 print 1 and 2, indices 2 to 4 all print 3, and index 5 prints
// 5 + 1 + 2 - 4 = 4. Without a run of at least two slices the number is i + 1.
int SliceNumber(int i, int first, int last) {
  if (first < 0 || last <= first || i <= first) return i + 1;
  if (i <= last) return first + 1;
  return i + 1 + first - last;
}

}  // namespace report

#include "stage/report/report_text.h"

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

CString StrengthText(int type) {
  static const char* const kTexts[] = {"逆算", "逆算C=0", "地層値", "地層値C=0", "指定1", "指定2", "指定ﾘｽﾄ", "指定C=0"};
  if (type < 0 || type > 7) return "  -";
  return kTexts[type];
}

int SliceNumber(int i, int first, int last) {
  if (first < 0 || last <= first || i <= first) return i + 1;
  if (i <= last) return first + 1;
  return i + 1 + first - last;
}

}  // namespace report

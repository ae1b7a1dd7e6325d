// The field texts of the Word report: numbers by unit code, integers with
// and without digit grouping, free texts, full-width digits.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/geometry/numeric_text.h"
#include "core/geometry/unit_filter.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "stage/controller/stage_base.h"
#include "stage/word/stage_print_word.h"

CString CStagePrintWord::SetWordDbl(double value, int unitCode) {
  return FixedStr(value, std::min(CUnitFilter::ValidDigit(unitCode), 7));
}

CString CStagePrintWord::SetWordInt(int value, int blank) {
  if (value == INT_MIN || value == blank) return CString();
  return Format("%d", value);
}

CString CStagePrintWord::SetWordIntCut(double value) {
  // Cut toward zero; an unset or unrepresentable value is never cast.
  if (value == NO_VALUE || !(std::fabs(value) < 1e9)) return CString();
  return Format("%d", static_cast<int>(value));
}

CString CStagePrintWord::SetWordComma3(int value, int blank) {
  if (value == INT_MIN || value == blank) return CString();
  // Groups of three digits from the right; the sign stays in front of them.
  const std::string digits = Format("%d", std::abs(value)).str();
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return CString(value < 0 ? "-" + out : out);
}

CString CStagePrintWord::SetWordStr(const CString& text) {
  // Every markup character is written as its entity, the ampersand too, so
  // that the module reads each back exactly once.
  CString out = text;
  out.Replace("&", "&amp;");
  out.Replace("<", "&lt;");
  out.Replace(">", "&gt;");
  return out;
}

CString CStagePrintWord::GetFullCharNum(int n) {
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  const std::string digits = Format("%d", n).str();
  std::string out;
  for (char c : digits) {
    if (c >= '0' && c <= '9') {
      out += kDigits[c - '0'];
    } else {
      out += c;
    }
  }
  return CString(out);
}

double CStagePrintWord::TanFai(double degrees) { return CStageBase::TanFai(degrees); }

CString CStagePrintWord::StrengthKindText(int kind) {
  static const char* const kTexts[] = {"逆算", "逆算C=0", "地層値", "地層値C=0", "指定1", "指定2", "指定ﾘｽﾄ", "指定C=0"};
  return kind >= 0 && kind < 8 ? CString(kTexts[kind]) : CString();
}

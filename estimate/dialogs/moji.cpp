#include "estimate/dialogs/moji.h"

#include <string>

#include "platform/core/format.h"

CString GetKingakuMoji(int value, int blank) {
  if (value == blank) return CString();
  const long long v = value;
  const std::string digits = std::to_string(v < 0 ? -v : v);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return CString(v < 0 ? "-" + out : out);
}

CString GetValueMoji(double value, int decimals, double blank) {
  if (value == blank) return CString();
  if (decimals < 0) decimals = 0;
  const std::string fmt = "%" + std::to_string(decimals + 1) + "." + std::to_string(decimals) + "lf";
  return Format(fmt.c_str(), value);
}

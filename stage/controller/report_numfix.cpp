/*
 * Writes a double into a report field of fixed width: the number is rounded and printed, then
 * padded on the left or replaced by '#', and copied into the caller's buffer.
 */
#include "stage/controller/report_numfix.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/format.h"
#include "platform/core/numfix.h"

namespace stagefix {

namespace {
constexpr size_t kBufferSize = 256;

void Put(const std::string& text, char* buffer) {
  size_t n = std::min(text.size(), kBufferSize - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}
}  // namespace

char* AdjustPointNum(double value, int width, int points, char* buffer) {
  // points 3 gives 2 decimals; 15 is the ceiling.
  int decimals = points > 1 ? std::min(points - 1, 15) : 0;
  std::string text;
  if (std::isfinite(value)) {
    double step = std::pow(10.0, -decimals);
    double rounded = f8_45(value, step);
    text = Format("%.*f", decimals, rounded).str();
    // A value that rounds to "-0.00" loses its sign, while "-0.50" keeps it because a digit other
    // than 0 is found.
    if (text == "-0" || text.rfind("-0.", 0) == 0) {
      if (text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    }
    if (points == 1) text += ".";
  } else {
    text = "#";
  }
  int field = std::clamp(width, 0, static_cast<int>(kBufferSize) - 1);
  // "123.4" in a field of 4 becomes "####". Past this test the padding length cannot go below
  // zero.
  if (text[0] == '#' || static_cast<int>(text.size()) > field) {
    text.assign(static_cast<size_t>(std::max(field, 1)), '#');
  } else {
    text.insert(0, static_cast<size_t>(field) - text.size(), ' ');
  }
  Put(text, buffer);
  return buffer;
}

char* AdjustPointNumBlank(double value, int width, int points, double blank, char* buffer) {
  if (value == blank) {
    buffer[0] = '\0';
    return buffer;
  }
  return AdjustPointNum(value, width, points, buffer);
}

}  // namespace stagefix

/*
 * Prints through Format, then removes the sign when nothing but zeros and the point follow it.
 */
#include "platform/core/fixed_text.h"

#include <string>

#include "platform/core/format.h"

CString FixedText(double v, int decimals) {
  std::string text = Format("%.*f", decimals < 0 ? 0 : decimals, v).str();
  if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
  return CString(text);
}

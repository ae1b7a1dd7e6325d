/*
 * Scans numbers from text by hand or with strtod_l, and builds the node and field readers on top
 * of those scanners. The target is assigned as the last step of a successful scan, which is what
 * lets callers pass a member holding its default and ignore the result.
 */
#include "core/section/terrain_xml_fields.h"

#include <locale.h>
#include <stdlib.h>

#include <climits>
#include <cmath>
#include <cstdint>

#include "core/geometry/dpoint.h"
#include "platform/core/xml_node.h"
#include "platform/core/format.h"

namespace terrain_xml {

namespace {

// Created on first use and kept for the life of the program. With a process locale that uses a
// decimal comma, plain strtod would stop at the point and read "1.5" as 1.
locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

// White space as the C locale's isspace knows it.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

const char* SkipSpace(const char* p) {
  while (IsSpace(*p)) ++p;
  return p;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// "12abc" gives 12, while "-" and "abc" are refused.
bool ScanInt(const CString& text, int& value) {
  const char* p = SkipSpace(text.c_str());
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  if (*p < '0' || *p > '9') return false;
  std::int64_t v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    v = v * 10 + (*p - '0');
    // Checked at each digit, so v cannot overflow however long the text is. The limit lets
    // 2147483648 through because "-2147483648" is valid; the range test below refuses it without
    // the minus sign.
    if (v > static_cast<std::int64_t>(INT_MAX) + 1) return false;
  }
  if (negative) v = -v;
  if (v > INT_MAX || v < INT_MIN) return false;
  value = static_cast<int>(v);
  return true;
}

bool ScanDouble(const CString& text, double& value) {
  const char* start = SkipSpace(text.c_str());
  char* end = nullptr;
  const double v = strtod_l(start, &end, CLocale());
  // No characters used means no number; "1e999" becomes infinity and is refused here.
  if (end == start || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool ScanHex(const CString& text, COLORREF& value) {
  const char* p = SkipSpace(text.c_str());
  if (*p == '+') ++p;
  // The prefix is skipped only if a hex digit follows: "0x1F" gives 31, while "0xg" is read as the
  // single digit 0.
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && HexDigit(p[2]) >= 0) p += 2;
  if (HexDigit(*p) < 0) return false;
  std::uint64_t v = 0;
  for (int d; (d = HexDigit(*p)) >= 0; ++p) {
    v = v * 16 + static_cast<std::uint64_t>(d);
    if (v > 0xFFFFFFFFull) return false;
  }
  value = static_cast<COLORREF>(v);
  return true;
}

bool ScanIntField(const CStringArray& fields, int index, int& value) {
  return index >= 0 && index < fields.GetSize() && ScanInt(fields[index], value);
}

bool ScanDoubleField(const CStringArray& fields, int index, double& value) {
  return index >= 0 && index < fields.GetSize() && ScanDouble(fields[index], value);
}

// The node must not be null; a missing tag is fine and returns false.
bool ReadIntData(CXmlNode* node, const char* tag, int& value) {
  CString text;
  return node->FindData(tag, &text) != nullptr && ScanInt(text, value);
}

bool ReadDoubleData(CXmlNode* node, const char* tag, double& value) {
  CString text;
  return node->FindData(tag, &text) != nullptr && ScanDouble(text, value);
}

bool ReadHexData(CXmlNode* node, const char* tag, COLORREF& value) {
  CString text;
  return node->FindData(tag, &text) != nullptr && ScanHex(text, value);
}

CString FieldOrEmpty(double value, const char* format) {
  if (value == NO_VALUE) return CString();
  return Format(format, value);
}

// Goes through text so the result matches a written value: 1.23456 becomes 1.235. A value whose
// text cannot be scanned back, such as infinity, is returned unchanged.
double RoundTo3(double value) {
  double rounded = value;
  return ScanDouble(Format("%.3lf", value), rounded) ? rounded : value;
}

}  // namespace terrain_xml

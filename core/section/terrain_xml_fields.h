// Number fields of the common terrain file: reading a number from the start of
// a text as the C conversions "%d", "%lf" and "%x" read it (leading white space
// skipped, anything after the number ignored, C locale), and writing a number
// or an empty field for an unset one. A text that does not begin with a number,
// or whose number does not fit the target, is refused and the caller keeps its
// value: the file comes from outside the program.
#pragma once

#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CXmlNode;

namespace terrain_xml {

// "%d": an optional sign and decimal digits; refused outside the int range.
bool ScanInt(const CString& text, int& value);
// "%lf": a decimal (or hexadecimal) floating-point number; NaN, infinities and
// numbers too large for a double are refused.
bool ScanDouble(const CString& text, double& value);
// "%x": hexadecimal digits with an optional "0x"; refused above 0xFFFFFFFF
// and with a minus sign.
bool ScanHex(const CString& text, COLORREF& value);

// The field at index (or nothing when the array is shorter) scanned into value;
// true when the value was taken.
bool ScanIntField(const CStringArray& fields, int index, int& value);
bool ScanDoubleField(const CStringArray& fields, int index, double& value);

// The first element named tag inside node (node itself first): its text
// scanned into value when the element is there and holds a number.
bool ReadIntData(CXmlNode* node, const char* tag, int& value);
bool ReadDoubleData(CXmlNode* node, const char* tag, double& value);
bool ReadHexData(CXmlNode* node, const char* tag, COLORREF& value);

// The value formatted with format, or an empty text when it is the no-value
// double.
CString FieldOrEmpty(double value, const char* format);

// value rounded as the format "%.3lf" writes it and read back.
double RoundTo3(double value);

}  // namespace terrain_xml
